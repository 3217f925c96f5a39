#pragma once
// The fee sheet: a cover page and a fee table with one block per group (its
// packages, items and prices, the workplace amount per person, the head count
// and the group total) and the grand total. Made anew for every print.
#include "screens/reception/FeeTableRules.h"

#include <QString>
#include <memory>
#include <vector>

namespace report {
class Form;
}

namespace fee {

struct SheetGroup {
    QString packages;      // the package names joined by " + "
    SheetLines lines;      // item names and prices, the consultation line last
    QString amount;        // workplace amount per person, as shown
    QString headCount;     // as shown
    QString total;         // as shown
};

struct SheetValues {
    QString workplace, address, date, institution, grandTotal;
    // The site text of the cover ([Site] Motto).
    QString motto;
};

std::unique_ptr<report::Form> makeFeeSheet();
void FillFeeSheet(report::Form& form, const SheetValues& v, std::vector<SheetGroup> groups);

}  // namespace fee
