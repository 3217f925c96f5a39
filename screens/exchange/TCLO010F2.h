#pragma once
// The daily closing report form: page QuickRep3, the field daily income
// summary, fed from the rows of the field closing screen's grid. The caller
// sets the header, summary and footer labels and lays the page out.
#include "platform/report/Form.h"
#include <memory>

namespace clo010f2 {

// The form "TCLO010F2" with its report "QuickRep3".
std::unique_ptr<report::Form> MakeForm();

// A source cell read as a whole number; a blank or non-numeric cell counts as 0.
qint64 WholeNumber(const QString& cell);

// The summary labels of QuickRep3, each shown with thousands commas.
struct Summary {
    QString closingDate;  // "YYYY-MM-DD"
    QString count, arising, workplace, corporation, cash, card;
    QString institution;  // the footer's institution label
};
void FillSummary(report::Form& form, const Summary& s);

}  // namespace clo010f2
