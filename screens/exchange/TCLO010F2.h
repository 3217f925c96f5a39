#pragma once
// The daily closing report form: page QuickRep1, the in-house daily income
// summary; QuickRep2, the income deposit slip; QuickRep3, the field daily income
// summary. Each is fed from the rows of a closing screen's grid (QuickRep3 from
// the field closing screen's, the other two from the in-house screen's). The
// caller sets the header, summary and footer labels and lays a page out.
#include "platform/report/Form.h"
#include <memory>

namespace clo010f2 {

// The form "TCLO010F2" with its reports "QuickRep1", "QuickRep2" and "QuickRep3".
std::unique_ptr<report::Form> MakeForm();

// The two daily income summaries, laid out alike under their own label names.
enum class SummaryPage {
    InHouse,  // QuickRep1
    Field,    // QuickRep3
};

// The summary labels of a daily income summary, each shown as given.
struct Summary {
    QString closingDate;  // "YYYY-MM-DD"
    QString count, arising, workplace, corporation, cash, card;
    QString institution;  // the footer's institution label
};
void FillSummary(report::Form& form, const Summary& s, SummaryPage page = SummaryPage::Field);

// The labels of the deposit slip QuickRep2.
struct Deposit {
    QString closingDate;  // "YYYY-MM-DD"
    QString carried, income, deposited, balance;
    QString institution;
};
void FillDeposit(report::Form& form, const Deposit& d);

}  // namespace clo010f2
