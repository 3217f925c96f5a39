#pragma once
// Rules shared by the workplace, contract and schedule record classes.
#include "platform/db/Query.h"
#include <QString>
#include <initializer_list>
#include <utility>

namespace master {

// The screens and the workplace tables (extra items, yearly amounts) keep the
// application year in two digits ("00" to "23"); the package tables and the item
// master key it in four. Joins and arguments that cross over convert here.
QString packageYear(const QString& applicationYear);
// The same conversion as SQL, for a join on a two-digit year column.
QString packageYearOf(const db::Dialect& d, const QString& column);

// ORDER BY items of a sort selector with a direction: "A" sorts every key
// ascending, any other value the first key descending and the others ascending.
QString keysInDirection(const QString& keys, const QString& direction);

// Key conditions of a delete whose trailing key parts may arrive empty.
// The first `required` parts are always bound (an empty one matches no row);
// each further part adds its condition only when given. The given parts must
// form a leading run whose length is one of `widths` (the groups that callers
// really delete); any other pattern throws db::DbError before anything runs.
// `opening` is the open first condition ("CUSTCD   > ' '"), or null.
using KeyPart = std::pair<const char*, QString>;
void whereKeyRun(db::Query& q, const char* table, const char* opening, std::initializer_list<KeyPart> parts,
                 int required, std::initializer_list<int> widths);

}  // namespace master
