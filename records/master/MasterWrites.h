#pragma once
// Plumbing shared by the item, finding and mapping records.
#include "platform/db/Value.h"
#include <QString>
#include <initializer_list>
#include <utility>

namespace master {

// A whole amount from its text ("0", "15000", "-300"); anything else, the empty
// text, a fraction or a thousands separator included, throws db::ConversionError.
db::Value wholeAmount(const QString& text, const char* column);

// The number after an aggregate maximum read as text; an empty maximum counts as 0.
qint64 nextAfter(const QString& maximum);

}  // namespace master
