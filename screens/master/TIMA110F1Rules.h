#pragma once
// The automatic-judgement rules without a window: the result-code groups of the
// text items, the writes of the rule screen (each one call in one transaction),
// a workplace's own rule set, and the rule exports (worksheet and scripts).
#include "app/common/SqlScript.h"
#include "app/excel/ExcelExport.h"
#include "records/master/RIMJUDGAT.h"

#include <QList>
#include <QString>

namespace ima110 {

// The default rule set every workplace without an own set uses.
inline const QString kDefaultSet = QStringLiteral("H0000");

// The code group whose codes are the result codes of a text item; empty for an
// item outside the table.
QString ResultCodeGroup(const QString& EXMCOD);

// Adds a rule numbered 1 + the highest number of its group (year, set, kind,
// round, item, class, finding), the number drawn and the row inserted under the
// table's lock in one transaction; the row's JUGNUM is not used. Returns the
// number given.
QString SaveRule(const IMJUDGATRow& row);

// The key parts a change or delete takes from the entry against those of the
// rule chosen in the list. Both must name the same rule.
bool SameRule(const IMJUDGATRow& entry, const IMJUDGATRow& chosen);

// Sets the limits and USETYP of the rule with the row's key; false, with nothing
// written, when no such rule is stored.
bool ChangeRule(const IMJUDGATRow& row);

// Gives the workplace (type "1") its own rule set: sets its flag JUGTYP "Y" and,
// when it has no rule in the year, copies the year's default rules under its
// code; both or neither. False, with nothing written, when the workplace is missing.
bool AddOwnSet(const QString& EXAMYY, const QString& CUSTCD);

// Takes the own set away: the flag "N" and the workplace's rules of the year
// deleted, both or neither. False, with nothing written, when the workplace is missing.
bool RemoveOwnSet(const QString& EXAMYY, const QString& CUSTCD);

using excel::SheetCell;

// The worksheet of every rule of the year of every set: the title in row 1,
// column 4, the heading in row 3, a rule a row from row 4.
QList<SheetCell> RuleSheetCells(const QString& EXAMYY);

// The scripts: the default set of the year, then every finding pattern.
sqlscript::Table RuleScript(const QString& EXAMYY);
sqlscript::Table PatternScript();

}  // namespace ima110
