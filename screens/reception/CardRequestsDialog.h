#pragma once
// The card requests whose outcome the receipts do not hold (pay::OpenCardRequests):
// shown after a login when there are any, and from the cashier's screen. A clerk
// settles each from the terminal's own record: [기록] writes the kept answer on the
// receipt, [정리] closes it with nothing written. Opened by form name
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

    // Reads the open requests again; their number.
    int load();
    void settle(bool record);

private:
    std::unique_ptr<Ui::CardRequestsDialog> ui;
    std::vector<pay::OpenCardRequest> rows_;
};
