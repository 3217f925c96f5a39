/*
 * Drives the payment fields of a host window: it shows the amounts, switches between the three
 * payment forms, gathers the values of a cash event and runs the card dialog. The widgets hold
 * most of the state; beside them shown_ keeps the last amounts handed in and giveBackKey_ the
 * receipt that may be cancelled. The balance is read back from misamt, so showAmounts has to run
 * before applyForm fills the form's fields. The free functions at the end check amounts and run an
 * event with its messages.
 */
#include "screens/reception/PaymentPanel.h"

#include "app/card/CardRequest.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/WonEdit.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "records/master/RIMOCODMT.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <algorithm>
#include <memory>
#include <stdexcept>

namespace pay {

namespace {

// Looks the widget up by name and by class, so a field of the right name but another type is
// missing too. Throwing here stops a mismatched window while it is being built, instead of at the
// first use of a null pointer.
template <class W>
W* panelChild(QWidget* root, const char* name)
{
    W* w = root->findChild<W*>(QString::fromLatin1(name));
    if (!w)
        throw std::logic_error(std::string("payment panel without ") + name);
    return w;
}

}  // namespace

// The panel stores plain pointers; the widgets and the button group belong to root. The lambdas
// below hold this panel's address, so it must stay alive as long as root can send signals.
PaymentPanel::PaymentPanel(QWidget* root)
{
    pkgamt = panelChild<TNumEdit>(root, "ned_pkgamt");
    cstamt = panelChild<TNumEdit>(root, "ned_cstamt");
    insamt = panelChild<TNumEdit>(root, "ned_insamt");
    indamt = panelChild<TNumEdit>(root, "ned_indamt");
    padamt = panelChild<TNumEdit>(root, "ned_padamt");
    cadamt = panelChild<TNumEdit>(root, "ned_cadamt");
    rptamt = panelChild<TNumEdit>(root, "ned_rptamt");
    rcpamt = panelChild<TNumEdit>(root, "ned_rcpamt");
    misamt = panelChild<TNumEdit>(root, "ned_misamt");
    casamt = panelChild<TNumEdit>(root, "ned_casamt");
    caramt = panelChild<TNumEdit>(root, "ned_caramt");
    recamt = panelChild<TNumEdit>(root, "ned_recamt");
    cardno = panelChild<QLabel>(root, "pn_cardno");
    cardym = panelChild<QLabel>(root, "pn_cardym");
    cardhb = panelChild<QLabel>(root, "pn_cardhb");
    anscod = panelChild<QLabel>(root, "pn_anscod");
    ansmsg = panelChild<QLabel>(root, "pn_ansmsg");
    cardnm = panelChild<QLabel>(root, "pn_cardnm");
    gamgno = panelChild<QLabel>(root, "pn_gamgno");
    meipnm = panelChild<QLabel>(root, "pn_meipnm");
    meipcd = panelChild<QLabel>(root, "pn_meipcd");
    cardap = panelChild<QLabel>(root, "pn_cardap");
    cardat = panelChild<QLabel>(root, "pn_cardat");
    caramtText = panelChild<QLabel>(root, "pn_caramt");
    magdat = panelChild<QLabel>(root, "pn_magdat");
    deldat = panelChild<QLabel>(root, "pn_deldat");
    btntyp = panelChild<QLabel>(root, "pn_btntyp");
    recdat = panelChild<QDateEdit>(root, "dtp_recdat");
    cadcod = panelChild<QComboBox>(root, "cbx_cadcod");
    prntyp = panelChild<QCheckBox>(root, "cbx_prntyp");
    recsav = panelChild<QPushButton>(root, "bbt_recsav");
    rcptyp = new QButtonGroup(root);
    // The id given here is the payment form itself: form() returns it and applyForm switches on
    // it, so the button order must agree with Cash, Card and EasyCheck.
    for (int i = 0; i < 3; ++i)
        rcptyp->addButton(panelChild<QRadioButton>(root, i == 0 ? "rg_rcptyp_0" : i == 1 ? "rg_rcptyp_1" : "rg_rcptyp_2"),
                          i);
    rcptyp->button(Cash)->setChecked(true);
    casamt->setReadOnly(false);  // the form shown: cash, taken as 현금수납 shows it
    // idClicked comes from a user's click and not from setChecked, which is why chooseForm calls
    // applyForm itself. The give-back state is refreshed as well because the closed day depends on
    // the form.
    QObject::connect(rcptyp, &QButtonGroup::idClicked, root, [this](int) {
        applyForm();
        tellGiveBack();
    });
    cadcod->setEnabled(false);
    // Passed as a function, so the guards test against the balance shown at that moment and not
    // the one at construction.
    const auto owed = [this] { return kit::TypedWon(misamt).value_or(0); };
    GuardAmount(recamt, owed);
    GuardAmount(casamt, owed, QStringLiteral("현금수납"));
}

// Empties the panel for the next receipt. The chosen form, the card kind and the receipt date stay
// as they are.
void PaymentPanel::clear()
{
    // Without a key tellGiveBack returns at once, so a later click on a form cannot bring back the
    // old receipt's state.
    giveBackKey_.reset();
    if (giveBack_)
        giveBack_->setToolTip(QString());
    for (TNumEdit* e : {pkgamt, cstamt, insamt, indamt, padamt, cadamt, rptamt, rcpamt, misamt, casamt, caramt, recamt})
        e->setValue(0);
    shown_ = {};
    for (QLabel* l : {cardno, cardym, cardhb, anscod, ansmsg, cardnm, gamgno, meipnm, meipcd, cardap, cardat,
                      caramtText, magdat, deldat})
        l->clear();
    // Searched in the whole window and optional, unlike the fields bound in the constructor: a
    // window without it is left alone.
    if (QWidget* remark = recsav->window()->findChild<QLineEdit*>(QStringLiteral("ed_remark")))
        static_cast<QLineEdit*>(remark)->clear();
}

// Starts from the receipt's own package amount, which no panel shows, and adds the two typed
// fields, an unreadable one as 0. 50,000 with 10,000 in padamt and 0 in cadamt gives 60,000.
qint64 PaymentPanel::receiptCharge() const
{
    return shown_.receiptPKGAMT + kit::TypedWon(padamt).value_or(0) + kit::TypedWon(cadamt).value_or(0);
}

// Keeps the whole set because cashEvent and receiptCharge need receipt amounts that have no field
// here. The cash and card fields are not filled: that is up to applyForm, which chooseForm skips
// when the form does not change.
void PaymentPanel::showAmounts(const Panels& p)
{
    shown_ = p;
    pkgamt->setValue(double(p.pkgamt));
    cstamt->setValue(double(p.cstamt));
    insamt->setValue(double(p.insamt));
    indamt->setValue(double(p.indamt));
    padamt->setValue(double(p.padamt));
    cadamt->setValue(double(p.cadamt));
    rptamt->setValue(double(p.rptamt));
    rcpamt->setValue(double(p.rcpamt));
    misamt->setValue(double(p.misamt));
}

void PaymentPanel::loadCardKinds()
{
    cadcod->clear();
    RIMOCODMT r;
    const int n = r.ListCodes(QStringLiteral("CAD"), QString(), QStringLiteral("COD"));
    // The name is what the user sees; the code travels as item data, by which selectCardKind finds
    // an entry and cardKindCode reads it.
    for (int i = 0; i < n; ++i)
        cadcod->addItem(r.DTLNME[i], r.DTLCOD[i]);
    if (n > 0)
        cadcod->setCurrentIndex(0);
}

// An empty or unknown code leaves the present choice untouched.
void PaymentPanel::selectCardKind(const QString& code)
{
    const int i = cadcod->findData(code);
    if (i >= 0 && !code.isEmpty())
        cadcod->setCurrentIndex(i);
}

QString PaymentPanel::cardKindCode() const { return cadcod->currentIndex() >= 0 ? cadcod->currentData().toString() : QString(); }
QString PaymentPanel::cardKindName() const { return cadcod->currentIndex() >= 0 ? cadcod->currentText() : QString(); }

// No checked button gives a negative id, which counts as cash.
int PaymentPanel::form() const { return rcptyp->checkedId() < 0 ? Cash : rcptyp->checkedId(); }

// Choosing the present form again does nothing, so amounts already in its fields survive. The
// give-back state is not refreshed here, so showGiveBack belongs after this call.
void PaymentPanel::chooseForm(int f)
{
    if (form() == f)
        return;
    rcptyp->button(f)->setChecked(true);
    applyForm();
}

// Puts the balance into the fields of the chosen form and zeroes the others. With 30,000 owed,
// cash fills casamt, card fills caramt and an editable recamt, and the last form fills caramt
// alone and opens the card kinds. Amounts typed before are overwritten.
void PaymentPanel::applyForm()
{
    const double balance = double(kit::TypedWon(misamt).value_or(0));
    switch (form()) {
    case Cash:
        casamt->setValue(balance);
        casamt->setReadOnly(false);
        caramt->setValue(0);
        recamt->setValue(0);
        recamt->setReadOnly(true);
        // No selection makes cardKindCode return an empty text, so a kind chosen earlier does not
        // linger.
        cadcod->setCurrentIndex(-1);
        cadcod->setEnabled(false);
        recsav->setText(QStringLiteral("승인"));
        break;
    case Card:
        casamt->setValue(0);
        casamt->setReadOnly(true);
        caramt->setValue(balance);
        recamt->setValue(balance);
        recamt->setReadOnly(false);
        cadcod->setCurrentIndex(-1);
        cadcod->setEnabled(false);
        recsav->setText(QStringLiteral("카드"));
        break;
    default:
        casamt->setValue(0);
        casamt->setReadOnly(true);
        caramt->setValue(balance);
        recamt->setValue(0);
        recamt->setReadOnly(true);
        cadcod->setCurrentIndex(cadcod->count() > 0 ? 0 : -1);
        cadcod->setEnabled(true);
        recsav->setText(QStringLiteral("카드"));
        break;
    }
}

void PaymentPanel::putIntoForm(qint64 amount)
{
    if (form() == Cash)
        casamt->setValue(double(amount));
    else
        caramt->setValue(double(amount));
}

// Remembers the button, the status bar and the key so that a later change of form can repeat the
// test; both widgets must outlive that use.
void PaymentPanel::showGiveBack(QPushButton* cancel, QStatusBar* status, const ReceiptKey& key)
{
    giveBack_ = cancel;
    giveBackStatus_ = status;
    giveBackKey_ = key;
    tellGiveBack();
}

void PaymentPanel::tellGiveBack()
{
    if (!giveBackKey_ || !giveBack_)
        return;
    // An empty day means that no closed day stands in the way: the button is enabled and its tip
    // emptied.
    const QString day = GiveBackClosedDay(*giveBackKey_, form() == Card);
    magdat->setText(fmt::Dashed(day));
    giveBack_->setEnabled(day.isEmpty());
    // Said, not only greyed, in the words the cancel itself would be refused with.
    const QString why = day.isEmpty()
                            ? QString()
                            : ClosedMoneyRefusal(day).words.replace(QStringLiteral("\r\n\r\n"), QStringLiteral(" "));
    giveBack_->setToolTip(why);
    if (giveBackStatus_ && !why.isEmpty())
        giveBackStatus_->showMessage(why);
}

void PaymentPanel::checkAdministrator()
{
    const QString admin = qvs::administratorId();
    // The user's id is trimmed and put in capitals before comparing, while the administrator's is
    // taken as returned. The empty test matters: otherwise an empty user id would match an unset
    // administrator.
    prntyp->setChecked(!admin.isEmpty() && G_UserId.trimmed().toUpper() == admin);
}

bool PaymentPanel::preview() const { return prntyp->isChecked(); }

// Also sets the card name field as a side effect: the chosen kind for EasyCheck, empty for the
// other forms. Just EasyCheck can fail here, when no kind is selected.
bool PaymentPanel::readyForCash(QWidget* parent)
{
    const bool easy = form() == EasyCheck;
    if (easy && cardKindCode().isEmpty()) {
        qvs::showMessage(parent, QStringLiteral("카드종류가 없습니다."));
        cadcod->setFocus();
        return false;
    }
    cardnm->setText(easy ? cardKindName() : QString());
    return true;
}

bool PaymentPanel::cashAmountTaken(QWidget* parent) const
{
    const qint64 balance = kit::TypedWon(misamt).value_or(0);
    // With nothing owed there is no amount to check, and AmountRefusal would refuse every one. The
    // other forms do not take their amount from casamt.
    if (form() != Cash || balance < 1)
        return true;
    const std::optional<qvs::Refused> refused =
        AmountRefusal(kit::TypedWon(casamt).value_or(0), balance, QStringLiteral("현금수납"));
    if (!refused)
        return true;
    qvs::showMessage(parent, refused->words);
    casamt->setFocus();
    casamt->selectAll();
    return false;
}

bool PaymentPanel::dayOpen(QWidget* parent, bool cancel) const
{
    QStringList dates{recdat->date().toString(QStringLiteral("yyyyMMdd"))};
    // A card payment tests today as well, so a receipt dated on an open day is still refused when
    // today is closed.
    if (form() == Card)
        dates << qvs::today().toString(QStringLiteral("yyyyMMdd"));
    const std::optional<qvs::Refused> refused = ClosedDayRefusal(dates, cancel);
    if (!refused)
        return true;
    qvs::showMessage(parent, refused->words);
    return false;
}

// Collects the event from the visit, the fields and the stored amounts. When it is not a payment,
// the amounts keep the defaults of CashEvent, while key, visit values, date and card kind are
// still filled.
CashEvent PaymentPanel::cashEvent(const ReceiptKey& key, const VisitValues& visit, bool payment, const Seen& seen) const
{
    CashEvent ev;
    ev.key = key;
    ev.seen = seen;
    ev.STATUS = visit.STATUS;
    ev.INSUNO = visit.INSUNO;
    ev.PKGCOD = visit.PKGCOD;
    ev.ADDTYP = visit.ADDTYP;
    ev.CUSTCD = visit.CUSTCD;
    if (payment) {
        // The receipt's own amounts, not the visit's the panels show; the
        // workplace's share is never taken at the desk.
        ev.PKGAMT = shown_.receiptPKGAMT;
        ev.CSTAMT = 0;
        ev.INSAMT = shown_.receiptINSAMT;
        ev.CADAMT = kit::TypedWon(cadamt).value_or(0);
        ev.PADAMT = kit::TypedWon(padamt).value_or(0);
        // What the form's panel shows, never more than the balance; the rest stays owed.
        const qint64 balance = std::max<qint64>(0, kit::TypedWon(misamt).value_or(0));
        const qint64 shown = kit::TypedWon(form() == Cash ? casamt : caramt).value_or(0);
        // With a balance of 30,000, a shown 50,000 is taken as 30,000 and a shown 20,000 as it is,
        // leaving 10,000 owed. A negative balance was raised to 0 above, so nothing is taken then.
        const qint64 taken = balance < 1 ? balance : std::clamp<qint64>(shown, 0, balance);
        ev.CASAMT = form() == Cash ? taken : 0;
        ev.CARAMT = form() == Cash ? 0 : taken;
    }
    ev.date = recdat->date().toString(QStringLiteral("yyyyMMdd"));
    if (form() == EasyCheck) {
        ev.CARDCD = cardKindCode();
        ev.CARDNM = cardKindName();
    }
    return ev;
}

void PaymentPanel::showCardReply(const CardReply& reply, qint64 paidCard)
{
    cardno->setText(card::MaskCardNumber(reply.CARDNO));
    // Without a card number the amount decides: below 1 it was cash, otherwise EasyCheck.
    if (reply.CARDNO.isEmpty()) {
        chooseForm(paidCard < 1 ? Cash : EasyCheck);
        return;
    }
    // Must come before the fields below: a change of form makes applyForm write the balance into
    // recamt and unlock it, which would undo the paid amount and its lock.
    chooseForm(Card);
    cardnm->setText(reply.CARDNM);
    cardym->setText(reply.CARDYM);
    // The card's own amount: what a cancel of the approval reverses.
    recamt->setValue(double(paidCard));
    recamt->setReadOnly(true);
    cardhb->setText(reply.CARDHB);
    anscod->setText(reply.ANSCOD);
    ansmsg->setText(reply.ANSMSG);
    gamgno->setText(reply.GAMGNO);
    meipnm->setText(reply.MEIPNM);
    cardap->setText(reply.CARDAP);
    cardat->setText(reply.CARDAT);
    // The approval's amount (the card panel is refilled with the balance afterwards).
    caramtText->setText(fmt::Money(paidCard));
}

// Returns nothing when the amount is refused or the dialog cannot be created; otherwise whatever
// outcome the dialog left. The amount is checked just for "N", since in other cases recamt need
// not fit the balance.
std::optional<PaymentPanel::CardDialogOutcome> PaymentPanel::runCardDialog(QWidget* parent,
                                                                          const CardDialogInput& in) const
{
    const bool paying = in.selType == QLatin1String("N");
    if (paying) {
        if (const std::optional<qvs::Refused> refused =
                AmountRefusal(kit::TypedWon(recamt).value_or(0), kit::TypedWon(misamt).value_or(0))) {
            qvs::showMessage(parent, refused->words);
            recamt->setFocus();
            recamt->selectAll();
            return std::nullopt;
        }
    }
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("IMD071F1"), parent);
    if (!d)
        return std::nullopt;
    const ReceiptKey& k = in.key;
    const QString values[][2] = {{"PATNUM", k.PATNUM},     {"EXMDAT", k.EXMDAT},       {"EXMSBK", k.EXMSBK},
                                 {"EXMTYP", k.EXMTYP},     {"EXMKND", k.EXMKND},       {"EXMSEQ", k.EXMSEQ},
                                 {"RECDAT", k.RECDAT},     {"RECNUM", k.RECNUM},       {"SelType", in.selType},
                                 {"PatName", in.patName},  {"ResNo", in.resNo},        {"Sex", in.sex},
                                 {"Age", in.age},          {"KindName", in.kindName},  {"CustName", in.custName},
                                 {"SeqName", in.seqName},  {"PkgName", in.pkgName}};
    // The dialog is known by its registry name alone, so values go in and out as dynamic
    // properties; the names here must match those it reads and sets.
    for (const auto& v : values)
        d->setProperty(v[0].toLatin1().constData(), v[1]);
    d->setProperty("PayDate", in.payDate);
    d->setProperty("Amount", qlonglong(kit::TypedWon(recamt).value_or(0)));
    if (paying)
        d->setProperty("Owed", qlonglong(kit::TypedWon(misamt).value_or(0)));
    d->setProperty("Seen", in.seen.toMap());
    d->exec();
    // The result of exec() is not used; the outcome is read from the properties, which has to
    // happen before the dialog is deleted.
    CardDialogOutcome out{.outcome = d->property("Outcome").toString(),
                          .ORDDAT = d->property("ChargeDate").toString(),
                          .ORDNUM = d->property("ChargeNumber").toString(),
                          .done = d->property("DoneText").toString()};
    delete d;
    return out;
}

namespace {

QString payAmountWords(qint64 most, const QString& caption)
{
    return fmt::AtMostWonWords(caption, most);
}

}  // namespace

// Nothing owed is tested first, so the range message is not given with a limit below 1. With a
// limit of 30,000, both 1 and 30,000 pass, while 0 and 30,001 are refused.
std::optional<qvs::Refused> AmountRefusal(qint64 amount, qint64 most, const QString& caption)
{
    if (most < 1)
        return QStringLiteral("수납할 금액이 없습니다.");
    if (amount < 1 || amount > most)
        return payAmountWords(most, caption);
    return std::nullopt;
}

void GuardAmount(TNumEdit* field, std::function<qint64()> most, const QString& caption)
{
    // The limit is asked again for the message, so the words name the balance of that moment.
    kit::WholeWonOnly(field, caption, {most, [most, caption] { return payAmountWords(most(), caption); }});
}

// Runs the event under a busy cursor and reports its failure itself, so the caller need not show
// one. An empty optional means failure; success returns the event's words, so test the optional
// and not its text.
std::optional<QString> RunEvent(QWidget* parent, const std::function<EventResult()>& event,
                                const std::function<void()>& stale, const QString& failure)
{
    kit::BusyCursor busy;
    EventResult res;
    try {
        res = event();
    } catch (const std::exception& e) {
        // Released before the message box, which waits for the user and would otherwise show the
        // busy cursor.
        busy.release();
        qvs::showError(parent, failure.isEmpty() ? QStringLiteral("ERROR : 자료가 등록되지 않았습니다.") : failure, e);
        return std::nullopt;
    }
    busy.release();
    if (!res.ok) {
        qvs::showMessage(parent, res.message());
        // Called after the message is closed, and just when the event failed because its data was
        // stale.
        if (res.stale && stale)
            stale();
        return std::nullopt;
    }
    return res.said;
}

}  // namespace pay
