#pragma once
// A worked example of a form: the result list of one visit. Its page header
// holds the logo, the examinee block with a Code 39 barcode of the examinee
// number and the column heads; one detail row per result (a text result as a
// taller row with a memo); rules between groups, a dotted rule inside a group,
// the bottom rule under the last row only; "n / m" in the page footer.
#include "platform/report/Form.h"

#include <memory>

namespace report::samples {

struct ResultListHeader {
    QString patnum;
    QString name;
    QString residentNo;
    QString examDate;
    QString institution;
    QString logo;  // picture file, or empty for none
};

// Row columns: 0 group name (on a group's first row only), 1 item, 2 first
// round, 3 second round, 4 previous result, 5 unit, 6 and 7 the reference
// ranges, 8 result type ("T" a text result).
enum ResultColumn { Group, Item, First, Second, Previous, Unit, RangeA, RangeB, Type };

std::unique_ptr<Form> makeResultList();
void fillResultList(Form& form, const ResultListHeader& header, RowSource rows);

}  // namespace report::samples
