#pragma once
// The payment panel that the payment dialog and the payment management screen
// share: the amount and card panels, the payment form switch ("현금결제",
// "카드결제", "이지체크") and the card kinds, found by object name in the
// screen's form.
#include "screens/reception/PaymentRules.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;
class TNumEdit;

namespace pay {

enum PayForm { Cash = 0, Card = 1, EasyCheck = 2 };

class PaymentPanel {
public:
    explicit PaymentPanel(QWidget* root);

    // Every amount panel 0, every card panel and the closing date empty, the
    // cancel's why (showGiveBack) gone.
    void clear();
    void showAmounts(const Panels& p);
    // What the receipt shown charges: its package amount and what is added to it.
    qint64 receiptCharge() const;
    // The card kinds of code group "CAD" by code; the first selected.
    void loadCardKinds();
    // The kind of that code; the selection stays when none matches.
    void selectCardKind(const QString& code);
    QString cardKindCode() const;
    QString cardKindName() const;

    int form() const;
    // Chooses a form; a form that differs from the current one is applied at once.
    void chooseForm(int form);
    // The switch: the balance into cash or card, the field that takes the amount
    // (현금수납 for cash, 결재금액 for the card), the kinds.
    void applyForm();
    // The balance into the cash panel for cash, into the card panel otherwise.
    void putIntoForm(qint64 amount);

    // A cash or "이지체크" event may go on: the card kind of "이지체크" chosen
    // (else "카드종류가 없습니다." and the kinds get the focus); its name shown.
    bool readyForCash(QWidget* parent);
    // A cash payment takes what 현금수납 shows, 1 won up to the balance: otherwise
    // says what the field takes, gives it the focus and refuses (false). A receipt
    // that owes nothing is paid with 0, as before.
    bool cashAmountTaken(QWidget* parent) const;
    // The cash event of the form shown, dated by the payment date, on the receipt
    // as the screen showed it: a payment carries the panels' amounts and takes what
    // 현금수납 (cash) or 카드수납 ("이지체크") shows, the rest left owed; a cancel
    // none; "이지체크" its card kind.
    CashEvent cashEvent(const ReceiptKey& key, const VisitValues& visit, bool payment, const Seen& seen) const;
    // Refuses (says why, false) a money event of the form shown on the visit while
    // its day is closed, before anything is asked: the payment date, and for the
    // card the day of its charge row, today (pay::ClosedDayRefusal).
    bool dayOpen(QWidget* parent, bool cancel) const;

    // A paid receipt's card reply into the card panels: a receipt with a card
    // number shows the card form with the reply, its amount fixed; one without
    // shows cash, or "이지체크" when card money was paid.
    struct CardReply {
        QString CARDNO, CARDNM, CARDYM, CARDHB, ANSCOD, ANSMSG, GAMGNO, MEIPNM, CARDAP, CARDAT;
    };
    void showCardReply(const CardReply& reply, qint64 paidCard);

    // The card dialog "IMD071F1" for the receipt (RECNUM the list row's), with the
    // list's selection type, the header texts, the payment date and the amount
    // to take; its outcome ("Y", "N", empty), or none while it is not built.
    struct CardDialogInput {
        ReceiptKey key;
        QString selType, patName, resNo, sex, age, kindName, custName, seqName, pkgName;
        QDate payDate;
        Seen seen;
    };
    struct CardDialogOutcome {
        QString outcome;          // "Y" approval stored, "N" cancel stored, empty nothing
        QString ORDDAT, ORDNUM;   // the charge row stored
        QString done;             // its status text
    };
    std::optional<CardDialogOutcome> runCardDialog(QWidget* parent, const CardDialogInput& in) const;

    // The cancel of the paid receipt `key` in the form chosen: off while money it
    // would give back stands closed, saying why (pay::ClosedMoneyRefusal) on the
    // button and in the status bar, 마감일자 that closing; on otherwise. Told again
    // when another form is chosen, until clear().
    void showGiveBack(QPushButton* cancel, QStatusBar* status, const ReceiptKey& key);

    // Administrator logins preview instead of printing.
    void checkAdministrator();
    bool preview() const;

    TNumEdit *pkgamt, *cstamt, *insamt, *indamt, *padamt, *cadamt, *rptamt, *rcpamt, *misamt, *casamt, *caramt,
        *recamt;
    QLabel *cardno, *cardym, *cardhb, *anscod, *ansmsg, *cardnm, *gamgno, *meipnm, *meipcd, *cardap, *cardat,
        *caramtText, *magdat, *deldat, *btntyp;
    QDateEdit* recdat;
    QComboBox* cadcod;
    QCheckBox* prntyp;
    QPushButton* recsav;
    QButtonGroup* rcptyp;

private:
    void tellGiveBack();
    Panels shown_;  // the receipt's amounts behind the panels
    // The paid receipt whose cancel showGiveBack holds, and where it tells why.
    std::optional<ReceiptKey> giveBackKey_;
    QPushButton* giveBack_ = nullptr;
    QStatusBar* giveBackStatus_ = nullptr;
};

// An amount field of the payment screens takes whole won, 1 to `most()`, by the
// kit's rule of a typed amount (kit::WholeWonOnly): a minus, a card swiped into it
// by mistake, letters or a larger sum, typed or pasted, are refused at once in the
// words of what was wrong, the field named by its caption, and leave it empty
// rather than at the balance.
void GuardAmount(TNumEdit* field, std::function<qint64()> most, const QString& caption = QStringLiteral("결재금액"));
// Why an amount to take now is refused (none when it is 1 to `most` won).
std::optional<qvs::Refused> AmountRefusal(qint64 amount, qint64 most,
                                          const QString& caption = QStringLiteral("결재금액"));

// Runs a money event under the busy cursor. A failure shows `failure` ("ERROR :
// 자료가 등록되지 않았습니다." when empty) with its text, a refusal its message (and
// runs `stale`, the screen's query, when the receipt had changed since it was read);
// none then. The message of a recorded event otherwise.
std::optional<QString> RunEvent(QWidget* parent, const std::function<EventResult()>& event,
                                const std::function<void()>& stale = {}, const QString& failure = {});

}  // namespace pay
