#pragma once
// Plumbing shared by the item, finding and mapping records.
#include <QString>
#include <initializer_list>
#include <utility>
#include "platform/db/Query.h"
#include "platform/db/Value.h"

namespace master {

// A whole amount from its text ("0", "15000", "-300"); anything else, the empty
// text, a fraction or a thousands separator included, throws db::ConversionError.
db::Value wholeAmount(const QString& text, const char* column);

// The number after an aggregate maximum read as text; an empty maximum counts as 0.
qint64 nextAfter(const QString& maximum);

// One long text column of the row of the key, aliased REMARK as every long-text
// reader does; empty when there is no row (an empty key part matches none).
QString readText(db::Handling handling, const QString& place, const char* table, const char* column,
                 const std::vector<db::Col>& key);

}  // namespace master
