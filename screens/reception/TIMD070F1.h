#pragma once
// The cashier's screen: the unpaid and paid visits of a range of examination
// dates, paid and cancelled like the payment dialog (with the card dialog
// "IMD071F1"), refreshed every 90 seconds; and every cash and card money event
// of a range of dates with totals, its receipts, report and export.
#include "screens/reception/PaymentRules.h"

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
    void bbt_cstClick();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool dailyTab() const;
    QString c1(int col) const;  // current row of the unpaid list
    QString c2(int col) const;  // of the paid list
    QString c3(int col) const;  // of the period list
    void clearPanels();
    void dailyReceipt();
    void periodReport();
    void openCardDialog();
    void tabSwitch();
    void runEvent(const std::function<pay::EventResult()>& event, const QString& after);

    std::unique_ptr<Ui::TIMD070F1> ui;
    std::unique_ptr<pay::PaymentPanel> panel_;
    StringGrid* grid1_ = nullptr;
    StringGrid* grid2_ = nullptr;
    StringGrid* grid3_ = nullptr;
    QTimer* timer_ = nullptr;
    pay::ReceiptKey key_;
    bool entering_ = false;  // the user has touched the payment panel since the last query
    bool shown_ = false;
};
