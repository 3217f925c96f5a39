#pragma once
// The sales ledger over a period: tax invoices and claim units by write date with
// the receipt desk, receipts by receipt date with their display flags, and the
// hand-registered cancer and small-workplace units.
#include "screens/claims/TREQ060F1Rules.h"
#include "screens/claims/TREQ060F2.h"

#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class TREQ060F1;
}
class StringGrid;
class QKeyEvent;

class TREQ060F1 : public QWidget {
    Q_OBJECT
public:
    explicit TREQ060F1(QWidget* parent = nullptr);
    ~TREQ060F1() override;

    // The ledger by write date.
    enum LedgerColumn { LgNumber, LgTaxdat, LgSaupno, LgName, LgPeriod, LgKind, LgMisamt, LgRecamt, LgMemo,
                        LgAddress, LgTelno, LgUpjonm, LgCeonme, LgRecnum, LgClodat, LgPrndat, LgDueDate, LgTaxamt,
                        LgRecdat, LgVatamt, LgRedamt, LedgerColumns };
    // The receipts of the row chosen in the ledger.
    enum DeskColumn { DkNumber, DkRecdat, DkRecamt, DkMisamt, DkVatamt, DkUser, DkMethod, DeskColumns };
    // The receipts by receipt date; RcMark the hidden row mark.
    enum ReceiptColumn { RcNumber, RcRecno2, RcRecdat, RcSaupno, RcName, RcTaxamt, RcGross, RcRecamt, RcVatamt,
                         RcMisamt, RcMethod, RcMemo, RcAddress, RcTelno, RcUpjonm, RcCeonme, RcRegdat, RcKind,
                         RcPeriod, RcDueDate, RcTaxdat, RcClodat, RcMark, ReceiptColumns };
    // The invoiced workplaces of tab 3, their invoice lines and the visits billed.
    enum WorkplaceColumn { WpNumber, WpRecnum, WpCustnm, WpTelno, WpSaupno, WpCeonme, WpAddress, WorkplaceColumns };
    enum InvoiceColumn { IvNumber, IvPeriod, IvPrndat, IvKind, IvMemo, IvMisamt, IvRecamt, IvVatamt, IvTaxdat,
                         InvoiceColumns };
    enum VisitColumn { VsNumber, VsOrddat, VsResno, VsPatnme, VsKind, VsFactors, VsAmount, VisitColumns };
    // The examinees' receipts and payments of tab 4.
    enum PersonColumn { PsNumber, PsRecdat, PsPatnum, PsPatnme, PsResno, PsAmount, PsPaid, PsReduced,
                        PsOutstanding, PsRecovered, PsType, PsAddress, PsTelno, PsOrddat, PsKind, PersonColumns };
    // The receipts of workplace invoices by workplace of tab 5.
    enum WorkplaceReceiptColumn { WrNumber, WrRecnum, WrRecdat, WrKind, WrPrndat, WrSaupno, WrCustnm, WrTaxamt,
                                  WrRecamt, WrVatamt, WrMisamt, WrRedamt, WrMethod, WorkplaceReceiptColumns };
    // The hand-registered units of tabs 6 and 7.
    enum UnitColumn { UnNumber, UnReqnum, UnReqcnt, UnReqamt, UnRecdat, UnRecamt, UnFilenm, UnRemark, UnitColumns };

    // The typed rows beside the grids.
    const std::vector<req060::LedgerRow>& ledgerRows() const { return ledger_.rows; }
    const req060::ReceiptLedger& receiptLedger() const { return receipts_; }
    // The report form of the prints, filled from the grids and panels.
    std::unique_ptr<report::Form> ledgerForm() const;

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid8Click();
    void AdvStringGrid3Click();
    void AdvStringGrid4Click();
    void bbt_insert3Click();
    void bbt_delete3Click();
    void AdvStringGrid9Click();
    void AdvStringGrid10Click();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_remarkClick();
    void bbt_insert2Click();
    void bbt_insert6Click();
    void bbt_update6Click();
    void bbt_delete6Click();
    void bbt_insert7Click();
    void bbt_update7Click();
    void bbt_delete7Click();
    void bbt_cstClick();
    void bbt_printClick();
    void bbt_print2Click();
    void bbt_excel2Click();
    void bbt_cstcd7Click();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    req060::LedgerFilter filter() const;
    void fillWriteLedger();
    void fillReceiptLedger();
    void fillUnits(bool small);
    void fillWorkplaces();
    void fillPersons();
    void fillWorkplaceReceipts();
    const req060::InvoicedWorkplace* workplace() const;
    void fillReceiptMethods();
    const req060::LedgerRow* ledgerRow() const;
    req060::LedgerReportValues reportValues() const;
    const req060::UnitRow* unitRow(bool small) const;
    // The cancel of the unit selected in the list unitRow(small) reads.
    void cancelListedUnit(bool small);
    req060::UnitEntry unitEntry(bool small) const;
    void status(const QString& text);
    // The status text of a unit written, or the message that nothing was.
    void req060Report(bool written, const QString& text);
    void recomputeAmount();
    // The most 입 금 액 takes: what the row shows outstanding less the fee and the
    // recovery typed, never below 0.
    qint64 mostNow() const;
    void sortBy(StringGrid* grid, int col);

    std::unique_ptr<Ui::TREQ060F1> ui;
    req060::WriteLedger ledger_;
    req060::ReceiptLedger receipts_;
    std::vector<req060::DeskReceipt> desk_;
    // The ledger row the receipt panel was loaded from, as it was listed.
    std::optional<req060::LedgerRow> deskRow_;
    req060::UnitList cancer_, small_;
    std::vector<req060::InvoicedWorkplace> workplaces_;
    req060::WorkplaceInvoices invoices_;
    bool started_ = false;
    bool filling_ = false;
};
