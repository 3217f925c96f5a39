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

// Refuses a delete whose key parts are not all given: an empty part would drop its
// condition and widen the delete to a whole group. Throws db::DbError naming the
// operation and the missing part; nothing runs.
void requireKeyParts(const char* operation, std::initializer_list<std::pair<const char*, QString>> parts);

// The number after an aggregate maximum read as text; an empty maximum counts as 0.
qint64 nextAfter(const QString& maximum);

}  // namespace master
