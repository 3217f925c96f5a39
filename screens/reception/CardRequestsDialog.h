#pragma once
// The card requests whose outcome the receipts do not hold (pay::OpenCardRequests):
// shown after a login when there are any, and from the cashier's screen. A clerk
// settles each from the terminal's own record: [기록] writes the terminal's answer
// on the receipt (the kept one, or the approval number typed from the terminal's
// slip into ed_cardap), [정리] closes it with nothing written where that can be
// true. The note says what is known of the selected request. Opened by form name
// ("CardRequests"); the property "Open" is the number of open requests it listed.
#include "screens/reception/PaymentRules.h"

#include <QDialog>
#include <memory>
#include <vector>

namespace Ui {
class CardRequestsDialog;
}

class CardRequestsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CardRequestsDialog(QWidget* parent = nullptr);
    ~CardRequestsDialog() override;

    // Reads the open requests again, `chosen` (a REQNUM) kept chosen while it is
    // listed; their number.
    int load(const QString& chosen = {});
    void settle(bool record);

private:
    void showRow(int row);
    std::unique_ptr<Ui::CardRequestsDialog> ui;
    std::vector<pay::OpenCardRequest> rows_;
};
