#pragma once
// The receipt forms of the payment screens: the daily receipt (two copies of one
// payment side by side and a card-sale block, A4 landscape) and the period
// deposit report (the payment management screen's period list with totals).
// A form is made anew for every print and filled by name.
#include "platform/report/RowSource.h"

#include <QString>
#include <memory>

namespace report {
class Form;
}

namespace receipt {

std::unique_ptr<report::Form> makeReceiptForm();

// What both copies of the daily receipt show; the resident number is given
// whole and printed masked, as the examinee takes the receipt away.
struct DailyValues {
    QString patnme, patnum, payDate, printDate, resno, payForm;
    QString chargeTotal, toCollect, received, kind, editIp;
    // Both card groups; the card number already masked.
    bool cardGroups = false;
    QString cardnm, cardno, cardym, gamgno, cardap, cardhb, ansmsg;
    // The card-sale block and the "전자" mark; of a receipt paid partly in cash its
    // amount and form are the card's (empty: the amount received and the form).
    bool saleBlock = false;
    QString saleAmount, saleForm;
};

// The payment form its heading names (DailyValues::payForm) of a receipt holding
// cash and card money as told: "카드" when it prints the card's slip, else the
// form it holds ("현금" before "카드"), empty when it holds neither.
QString PayFormText(bool cash, bool card, bool cardSlip);

// Empties every label of the daily receipt, then fills it; only the daily
// receipt is enabled for layout. The institution's name (title and foot) and
// telephone come from app/kit/Institution.h, so every caller prints the same.
void FillDailyReceipt(report::Form& form, const DailyValues& v);

struct PeriodValues {
    QString period, editIp, cardTotal, cashTotal, grandTotal;
};
// The period list's rows below its heading, total rows included, are the detail lines.
void FillPeriodReport(report::Form& form, const PeriodValues& v, const report::RowSource& periodRows);

}  // namespace receipt

namespace report {
struct Document;
}
class QWidget;
#include <functional>

namespace receipt {

// Previews or prints a laid-out receipt or report; a test installs a sink that
// receives the document instead (an empty one restores the output).
void Output(QWidget* parent, const report::Document& doc, bool preview, const QString& job);
void setOutputSink(std::function<void(const report::Document& doc, bool preview)> sink);

}  // namespace receipt
