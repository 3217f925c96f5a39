#pragma once
// The cashier's screen: the unpaid and paid visits of a range of examination
// dates, paid and cancelled like the payment dialog (with the card dialog
// "IMD071F1"), refreshed every 90 seconds; and every cash and card money event
// of a range of dates with totals, its receipts, report and export.
#include "screens/reception/PaymentRules.h"
#include "screens/reception/TIMD070F1Rules.h"
#include "screens/reception/TIMD015F2.h"

#include <QDateTime>
#include <QWidget>
#include <memory>

namespace Ui {
class TIMD070F1;
}
class QTimer;
class StringGrid;

namespace pay {
class PaymentPanel;
}

class TIMD070F1 : public QWidget {
    Q_OBJECT
public:
    // The unpaid list (AdvStringGrid1): shown columns, then the receipt's hidden values.
    enum UnpaidColumn {
        UnpaidNumber = 0, UnpaidPatnum = 1, UnpaidName = 2, UnpaidResno = 3, UnpaidBalance = 4,
        UnpaidWorkplace = 5, UnpaidPackage = 6, UnpaidKind = 7, UnpaidRound = 8, UnpaidShown = 9,
        UnpaidExmdat = 15, UnpaidExmsbk, UnpaidExmtyp, UnpaidExmknd, UnpaidExmseq, UnpaidRecdat, UnpaidRecnum,
        UnpaidReceid, UnpaidPkgcod, UnpaidPkgamt, UnpaidCstamt, UnpaidInsamt, UnpaidPadamt, UnpaidCadamt,
        UnpaidCasamt, UnpaidCaramt, UnpaidStatus, UnpaidInsuno, UnpaidAddtyp, UnpaidCustcd, UnpaidKindNames,
        UnpaidRcptyp, UnpaidColumns
    };
    // The paid list (AdvStringGrid2); each row's receipt is in the paid rows beside it.
    enum PaidColumn {
        PaidNumber = 0, PaidDate = 1, PaidPatnum = 2, PaidName = 3, PaidResno = 4, PaidReceived = 5, PaidCash = 6,
        PaidCard = 7, PaidOpen = 8, PaidWorkplace = 9, PaidPackage = 10, PaidKind = 11, PaidRound = 12,
        PaidColumns
    };
    // The period list (AdvStringGrid3); each row's money event is in the period rows beside it.
    enum PeriodColumn {
        PeriodNumber = 0, PeriodDate = 1, PeriodKind = 2, PeriodResno = 3, PeriodPatnum = 4, PeriodName = 5,
        PeriodExamDate = 6, PeriodAmount = 7, PeriodFee = 8, PeriodForm = 9, PeriodWorkstation = 10,
        PeriodColumns
    };

    explicit TIMD070F1(QWidget* parent = nullptr);
    ~TIMD070F1() override;

public slots:
    void bbt_SelectClick();
    void AdvStringGrid1Click();
    void AdvStringGrid2Click();
    void AdvStringGrid3Click();
    void AdvStringGrid3DblClick();
    void AdvStringGrid3HeaderClick(int col);
    void bbt_recsavClick();
    void bbt_recdelClick();
    void bbt_printClick();
    void bbt_excelClick();
    // The card requests whose outcome the receipts do not hold, to be settled.
    void bbt_cardrqClick();
    void bbt_cstClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void showOpenCardRequests();
    bool dailyTab() const;
    QString c1(int col) const;  // current row of the unpaid list
    QString c2(int col) const;  // of the paid list
    const cashier::PaidRow& paid() const;  // the receipt of the paid list's current row
    QString c3(int col) const;  // of the period list
    const cashier::PeriodRow& period() const;  // the money event of the period list's current row
    void clearPanels();
    // The chosen row's sex and age from the resident number panel; blank for one without a birth date.
    void showSexAge();
    void dailyReceipt();
    void periodReport();
    void openCardDialog();
    pay::Seen unpaidSeen() const;  // the unpaid list's current receipt as shown
    pay::Seen paidSeen() const;    // the paid list's
    // The chosen receipt changed since the lists were read: said, and the lists read again.
    bool changedSinceListed(const pay::Seen& seen);
    // "최종 조회시간" of the lists shown.
    void showReadTime();
    void printReceipt(receipt::DailyValues v);
    void tabSwitch();
    void runEvent(const std::function<pay::EventResult()>& event, const QString& after);

    std::unique_ptr<Ui::TIMD070F1> ui;
    std::unique_ptr<pay::PaymentPanel> panel_;
    StringGrid* grid1_ = nullptr;
    StringGrid* grid2_ = nullptr;
    StringGrid* grid3_ = nullptr;
    QTimer* timer_ = nullptr;
    std::vector<cashier::PaidRow> paid_;  // the paid list's rows from row 1 on
    std::vector<cashier::PeriodRow> period_;  // the period list's rows from row 1 on
    pay::ReceiptKey key_;
    bool entering_ = false;  // the user has touched the payment panel since the last query
    bool shown_ = false;
    QDateTime readAt_;  // when the daily lists shown were read
};
