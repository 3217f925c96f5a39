#pragma once
// The card dialog: takes or reverses the card payment of one receipt through
// the card terminal (app/card), and on an approved reply stores the money event.
//
// Its opener creates it by form name ("IMD071F1") and sets, before exec(), the
// dynamic properties
//   PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, RECDAT, RECNUM  the receipt key
//   SelType   "N" take a payment (approval), anything else cancel the approval
//   PayDate   QDate, the payment date
//   Amount    qlonglong, the amount in won
//   PatName, ResNo, Sex, Age, KindName, CustName, SeqName, PkgName  header texts
//   Seen      QVariantMap, the receipt as the opener showed it (pay::Seen);
//             without it, the receipt as the dialog reads it when shown
//   Owed      qlonglong, the most an approval may take (without it, Amount)
// After exec() the property "Outcome" is "Y" when an approval was stored, "N"
// when a cancel was stored, and empty when nothing was; "ChargeDate" and
// "ChargeNumber" are the key of the charge row stored, "DoneText" the status
// text of what was stored.
#include "app/card/CardRequest.h"
#include "screens/reception/PaymentRules.h"

#include <QByteArray>
#include <QDialog>
#include <memory>

namespace Ui {
class TIMD071F1;
}

class TIMD071F1 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD071F1(QWidget* parent = nullptr);
    ~TIMD071F1() override;

public slots:
    void bbt_signclClick();
    void bbt_recsavClick();
    void bbt_SelectClick();
    void ed_cardtxChange();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString prop(const char* name) const;
    bool checkCardFields();
    void setApprovalPanels(const card::Reply& r, const QString& amount);
    bool cancelling() const;
    pay::CardEvent event() const;
    // Refused before the card is asked for (a receipt changed since the opener read
    // it, a cancel already made elsewhere): the clerk is told; true when it goes on.
    bool stillAsShown();
    void emptyReader();
    // Takes a keyed number of `fewest` to 16 digits, blanks and dashes aside; false when it is none.
    bool takeTypedNumber(const QString& text, int fewest);

    // The card as read for the request: the whole number, the reader text and the
    // entry kind. Kept in memory only, for a second signature request.
    struct Card {
        QString number, reader, kind;
    };

    std::unique_ptr<Ui::TIMD071F1> ui;
    QByteArray request_;  // kept from the signature request until it is sent
    Card keptCard_;
    QString readNumber_;  // the whole number read or keyed, shown masked
    card::RequestInput asked_;  // what the request was built from, for its cancel
    int signDataLen_ = 0;
    pay::Seen seen_;
    bool shown_ = false;
};
