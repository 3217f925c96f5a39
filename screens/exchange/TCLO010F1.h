#pragma once
// The daily closing screen: the day's payments and unpaid receipts, the amounts
// arising per workplace, the receipts against tax invoices and claim units, and
// the invoices and units themselves, each with its closed mark and totals; the
// closing and its cancel of the active tab, the hidden cash-receipt panel and
// the administrator's range conversion. The writes are closing:: functions.
#include "app/excel/ListExport.h"
#include "screens/exchange/ClosingRules.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TCLO010F1;
}
class StringGrid;
class RIMMAGAMT;
class QButtonGroup;

class TCLO010F1 : public QWidget {
    Q_OBJECT
public:
    // The payments (the overview's left grid and the receipts tab); from PcCustnm on
    // only the workplace name is shown.
    enum PaymentCol {
        PcNumber = 0, PcRcpdat = 1, PcPatnum = 2, PcPatnme = 3, PcShownAmount = 4, PcPayKind = 5, PcMark = 6,
        PcPkgnme = 7, PcShownOrddat = 8, PcKinds = 9, PcCustnm = 10, PcAmount = 13, PcSaupno = 14, PcCustcd = 15,
        PcExmdat = 16, PcExmsbk = 17, PcExmtyp = 18, PcExmknd = 19, PcExmseq = 20, PcOrddat = 21, PcOrdnum = 22,
        PcRecdat = 23, PcRecnum = 24, PcResno = 25, PcCount = 26, PcShown = 11
    };

    // The amounts per workplace (the overview's right grid); the record values from CoSaupno on are not shown.
    enum CompanyCol {
        CoNumber = 0, CoCustnm = 1, CoKind = 2, CoPeople = 3, CoPkgamt = 4, CoCstamt = 5, CoInsamt = 6, CoMark = 7,
        CoSaupno = 14, CoCustcd = 15, CoExmtyp = 16, CoExmknd = 17, CoOrddat = 18, CoPkgValue = 19, CoCstValue = 20,
        CoInsValue = 21, CoCadamt = 22, CoPadamt = 23, CoPatnum = 24, CoMagdat = 25, CoCount = 26, CoShown = 8
    };

    // The month's cash closings; the remark is not shown.
    enum MonthCol {
        MoDate = 0, MoCarried = 1, MoIncome = 2, MoDeposit = 3, MoBalance = 4, MoRemark = 5, MoCount = 6, MoShown = 5
    };

    // The receipts against invoices and claim units; the keys from DeReqknd on are not shown
    // (DeClaimMagdat: the closing stamp of the invoice or unit as listed).
    enum DepositCol {
        DeNumber = 0, DeRecno2 = 1, DeRecdat = 2, DeSaupno = 3, DeCustnm = 4, DeTaxamt = 5, DeTotal = 6, DeRecamt = 7,
        DeVatamt = 8, DeMisamt = 9, DeMethod = 10, DeMark = 11, DeMemo = 12, DeAddress = 13, DeReqknd = 20,
        DeTaxtyp = 21, DeTaxdat = 22, DeTaxnum = 23, DeRecnum = 24, DeRecValue = 25, DeReqnum = 26, DeRecdatKey = 27,
        DeClaimMagdat = 28, DeCount = 29, DeShown = 14
    };

    // The invoices and claim units, over a total row; the keys from ClReqknd on are not shown.
    enum ClaimCol {
        ClNumber = 0, ClShownTaxdat = 1, ClSaupno = 2, ClCustnm = 3, ClPeriod = 4, ClGroupName = 5, ClTaxamt = 6,
        ClMisamt = 7, ClMark = 8, ClAddress = 9, ClReqknd = 19, ClTaxdat = 20, ClTaxnum = 21, ClReqnum = 22,
        ClCustcd = 23, ClTaxValue = 24, ClMisValue = 25, ClGroup = 26, ClMagdat = 27, ClCount = 28, ClShown = 10
    };

    // Tab indexes of PageControl1.
    enum Tab { OverviewTab = 0, ReceiptsTab = 1, DepositsTab = 2, ClaimsTab = 3 };

    explicit TCLO010F1(QWidget* parent = nullptr);
    ~TCLO010F1() override;

    // The sheets the Excel export writes for the active tab: its grid under the
    // closing date and the tab's title; the overview writes both its grids.
    std::vector<ListPart> ExcelSheets() const;

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void bbt_deleteClick();
    void bbt_recsavClick();
    void bbt_converClick();
    void bbt_excelClick();
    void Panel4DblClick();
    void PageControl1Change(int index);
    // The status line: how many rows the tab in view lists, or that it lists none.
    void showListed();
    void ne_recamtChange();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearAll();
    // The receipts tab's list with the screen's choices, kept as listed_.
    void QueryPayments();
    void FillPayments(const std::vector<closing::PaymentRow>& lines, StringGrid* grid, const QStringList& panels);
    void QueryCompanies();
    void QueryDeposits();
    void QueryClaims();
    void FillCashPanel(qint64 income);
    QString closingDate() const;
    // The claim target of rg_seltyp: "CST" the workplaces' invoices, "INS" the insurer's units, else both.
    QString seltypTarget() const;
    // The end of a closing (close) or its cancel: the status line says what was
    // done, the box how it ended, and the tabs are read again.
    // `date`: the closing run or cancelled.
    void tellRun(const closing::RunResult& result, bool close, const QString& date);
    void status(const QString& text);
    // The window of the open card requests, when the clerk wants to settle them now.
    void openCardRequests();

    std::unique_ptr<Ui::TCLO010F1> ui;
    StringGrid* grid1_ = nullptr;  // overview, left
    StringGrid* grid2_ = nullptr;  // overview, right
    StringGrid* grid3_ = nullptr;  // month list of the cash book
    StringGrid* grid4_ = nullptr;  // receipts by date
    StringGrid* grid5_ = nullptr;  // receipts
    StringGrid* grid6_ = nullptr;  // claims
    QButtonGroup* typ_ = nullptr;
    QButtonGroup* mag_ = nullptr;
    QButtonGroup* seltyp_ = nullptr;
    qint64 carried_ = 0;
    // What the receipts tab's last query listed: the closing and its cancel compare
    // the day's money with it and stamp only its lines.
    closing::PaymentList listed_;
};
