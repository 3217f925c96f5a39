#pragma once
// The result check screen's rules without a window: the doubt mark of a number
// result, the reference column and the reduced handling of Enter (the
// blood-pressure relation, then seven derived items).
#include "screens/results/TRLT011F1Rules.h"

namespace rlt012 {

inline const QString kDoubt = QStringLiteral("●");

// "●" for a number item ("D") whose result holds "*" or "-"; nothing otherwise.
QString DoubtMark(const QString& RSLTYP, const QString& result);
// "숫자" for "D", "문자" for "W", any other type as it is.
QString TypeWord(const QString& RSLTYP);

inline const QStringList kDerivedItems = {"HA003", "HA006", "LT006", "OHA50", "OHA99", "OB004", "OY102"};

struct Entry {
    QString refused;         // the message when the diastolic is above the systolic
    rlt011::Items cells;     // the seven derived items, "" where inputs are missing
    QStringList notNumbers;  // input codes whose value is no number
};
// Enter on a row that has a row below it. Blood pressures absent count as 0; one
// that is no number is named and takes no part in the relation.
Entry EnterResult(const rlt011::Items& items, const QString& sex, const QString& age);

}  // namespace rlt012
