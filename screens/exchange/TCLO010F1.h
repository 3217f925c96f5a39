#pragma once
// The daily closing screen: the day's payments and unpaid receipts, the amounts
// arising per workplace, the receipts against tax invoices and claim units, and
// the invoices and units themselves, each with its closed mark and totals; the
// closing and its cancel of the active tab, the hidden cash-receipt panel and
// the administrator's range conversion. The writes are closing:: functions.
#include "app/excel/ListExport.h"

#include <QWidget>
#include <memory>
#include <vector>

namespace Ui {
class TCLO010F1;
}
class StringGrid;
class QButtonGroup;

class TCLO010F1 : public QWidget {
    Q_OBJECT
public:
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
    void ne_recamtChange();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void ClearAll();
    void QueryPayments(StringGrid* grid, const QStringList& panels);
    void QueryCompanies();
    void QueryDeposits();
    void QueryClaims();
    void FillCashPanel(double income);
    QString closingDate() const;
    void status(const QString& text);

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
    double carried_ = 0;
};
