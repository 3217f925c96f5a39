#include "screens/reception/TIMD071F1.h"
#include "platform/core/Today.h"
#include "ui_TIMD071F1.h"

#include "app/card/CardTerminal.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/WonEdit.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "records/visit/RIMRECEMT.h"
#include "screens/reception/PaymentPanel.h"
#include "screens/reception/PaymentRules.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace {

const qvs::DialogRegistrar cardDialogRegistration("IMD071F1", [](QWidget* parent) -> QDialog* {
    return new TIMD071F1(parent);
});

const char* const kCardMonths[] = {"00", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};

void cardPump() { QCoreApplication::processEvents(); }

}  // namespace

TIMD071F1::TIMD071F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD071F1)
{
    ui->setupUi(this);
    for (const char* m : kCardMonths)
        ui->cbx_cardhb->addItem(QString::fromLatin1(m));
    ui->pn_cardtp->setText(QStringLiteral("K"));
    connect(ui->bbt_signcl, &QPushButton::clicked, this, &TIMD071F1::bbt_signclClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TIMD071F1::bbt_recsavClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD071F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ed_cardtx, &QLineEdit::textChanged, this, &TIMD071F1::ed_cardtxChange);
    connect(ui->ed_cardtx, &QLineEdit::returnPressed, this, [this] { takeTypedNumber(ui->ed_cardtx->text(), 13); });
    connect(ui->ed_cardno, &QLineEdit::editingFinished, this, [this] { takeTypedNumber(ui->ed_cardno->text(), 13); });
}

bool TIMD071F1::takeTypedNumber(const QString& text, int fewest)
{
    // A number keyed as the card prints it ("5555 5555 5555 4444"): its digits are
    // kept, the number field shows it masked.
    QString digits = text.trimmed();
    digits.remove(QRegularExpression(QStringLiteral("[ -]")));
    if (!QRegularExpression(QStringLiteral("^[0-9]{%1,16}$").arg(fewest)).match(digits).hasMatch())
        return false;
    readNumber_ = digits;
    ui->ed_cardno->setText(card::MaskCardNumber(digits));
    return true;
}

TIMD071F1::~TIMD071F1() = default;

QString TIMD071F1::prop(const char* name) const { return property(name).toString(); }

bool TIMD071F1::cancelling() const { return ui->pn_seltyp->text() != QLatin1String("N"); }

void TIMD071F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    ui->pn_seltyp->setText(property("SelType").isValid() ? prop("SelType") : QStringLiteral("N"));
    ui->pn_patnum->setText(prop("PATNUM"));
    ui->pn_patnme->setText(prop("PatName"));
    ui->pn_resno->setText(prop("ResNo"));
    ui->pn_sex->setText(prop("Sex"));
    ui->pn_age->setText(prop("Age"));
    ui->pn_exmknd->setText(prop("KindName"));
    ui->pn_custnm->setText(prop("CustName"));
    ui->pn_exmseq->setText(prop("SeqName"));
    ui->pn_pkgnme->setText(prop("PkgName"));
    ui->dtp_recdat->setDate(property("PayDate").isValid() ? property("PayDate").toDate() : qvs::today());
    ui->ned_recamt->setValue(double(property("Amount").toLongLong()));
    // A cancel reverses the approval whole: its amount is the receipt's card amount.
    ui->ned_recamt->setReadOnly(cancelling());
    ui->ed_cardtx->setFocus();
    ui->ed_cardtx->selectAll();
    ui->bbt_recsav->setEnabled(false);
    seen_ = pay::Seen::fromMap(property("Seen").toMap());
    if (!cancelling())
        pay::GuardAmount(ui->ned_recamt, [this] {
            return property("Owed").isValid() ? property("Owed").toLongLong() : property("Amount").toLongLong();
        });
    bbt_SelectClick();
}

void TIMD071F1::emptyReader()
{
    const QSignalBlocker quiet(ui->ed_cardtx);
    ui->ed_cardtx->clear();
}

pay::CardEvent TIMD071F1::event() const
{
    pay::CardEvent ev;
    ev.key = {{.PATNUM = prop("PATNUM"),
               .EXMDAT = prop("EXMDAT"),
               .EXMSBK = prop("EXMSBK"),
               .EXMTYP = prop("EXMTYP"),
               .EXMKND = prop("EXMKND"),
               .EXMSEQ = prop("EXMSEQ")},
              prop("RECDAT"),
              prop("RECNUM")};
    ev.cancel = cancelling();
    ev.date = ui->dtp_recdat->date().toString(QStringLiteral("yyyyMMdd"));
    ev.today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    ev.amount = kit::TypedWon(ui->ned_recamt).value_or(0);
    ev.seen = seen_;
    return ev;
}

bool TIMD071F1::stillAsShown()
{
    pay::EventResult checked;
    try {
        checked = pay::CheckCardEvent(event());
    } catch (const std::exception& e) {
        qvs::showError(this, QStringLiteral("ERROR : 수납 자료를 읽지 못했습니다."), e);
        return false;
    }
    if (checked.ok)
        return true;
    emptyReader();
    qvs::showMessage(this, checked.message());
    if (checked.stale)
        reject();  // the opener reads its list again
    return false;
}

void TIMD071F1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F4) {
        bbt_signclClick();
        return;
    }
    if (e->key() == Qt::Key_F2) {
        bbt_recsavClick();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TIMD071F1::ed_cardtxChange()
{
    ui->cbx_cardhb->setCurrentIndex(0);
    const QString t = ui->ed_cardtx->text().trimmed();
    if (t.size() == 21) {
        // The whole number stays in memory; the field shows it masked from the first.
        readNumber_ = t.section(u'=', 0, 0);
        ui->ed_cardno->setText(card::MaskCardNumber(readNumber_));
        ui->ed_cardym->setText(t.section(u'=', 1).left(4));
    } else if (!t.contains(u'=')) {
        takeTypedNumber(t, 16);
    }
    ui->pn_cardtp->setText(t.size() > 21 ? QStringLiteral("S") : QStringLiteral("K"));
}

void TIMD071F1::bbt_SelectClick()
{
    keptCard_ = {};
    readNumber_.clear();
    ui->ed_cardno->clear();
    ui->ed_cardym->clear();
    ui->cbx_cardhb->setCurrentIndex(0);
    for (QLabel* p : {ui->pn_cardnm, ui->pn_meipcd, ui->pn_meipnm, ui->pn_gamgno, ui->pn_cardap, ui->pn_cardat,
                      ui->pn_caramt, ui->pn_anscod, ui->pn_ansmsg})
        p->clear();
    if (prop("RECNUM").isEmpty())
        return;
    RIMRECEMT r;
    if (r.SelectByKey({.PATNUM = prop("PATNUM"),
                       .EXMDAT = prop("EXMDAT"),
                       .EXMSBK = prop("EXMSBK"),
                       .EXMTYP = prop("EXMTYP"),
                       .EXMKND = prop("EXMKND"),
                       .EXMSEQ = prop("EXMSEQ")},
                      prop("RECDAT"), prop("RECNUM")) < 1)
        return;
    // Opened without the opener's reading: the receipt as read here is what the event goes on.
    if (!seen_.known)
        seen_ = pay::Seen::of(r.RCPTYP.text(), r.PKGAMT.text(), r.PADAMT.text(), r.CASAMT.text(), r.CARAMT.text(),
                              r.DELDAT.text());
    const int hb = ui->cbx_cardhb->findText(r.CARDHB.text());
    if (hb >= 0)
        ui->cbx_cardhb->setCurrentIndex(hb);
    // The terminal's answer shows while the receipt holds the card money it approved;
    // that of an approval cancelled since stays off a new approval's window.
    if (fmt::Whole(r.CARAMT.text()) != 0) {
        ui->ned_recamt->setValue(double(fmt::Whole(r.CARAMT.text())));
        ui->pn_cardnm->setText(r.CARDNM.text());
        ui->pn_meipcd->setText(r.MEIPCD.text());
        ui->pn_meipnm->setText(r.MEIPNM.text());
        ui->pn_gamgno->setText(r.GAMGNO.text());
        ui->pn_cardap->setText(r.CARDAP.text());
        ui->pn_cardat->setText(r.CARDAT.text());
        ui->pn_caramt->setText(fmt::Money(fmt::Whole(r.CARAMT.text())));
        ui->pn_anscod->setText(r.ANSCOD.text());
        ui->pn_ansmsg->setText(r.ANSMSG.text());
    }
    if (r.RCPTYP.text() != QLatin1String("N")) {
        // A receipt keeps the masked number only (an older one may hold it whole):
        // a cancel reads the card again.
        ui->ed_cardno->setText(card::MaskCardNumber(r.CARDNO.text()));
        ui->ed_cardym->setText(r.CARDYM.text());
    }
}

bool TIMD071F1::checkCardFields()
{
    if (ui->ed_cardno->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("카드번호가 없습니다."));
        ui->ed_cardno->setFocus();
        ui->ed_cardno->selectAll();
        return false;
    }
    if (ui->ed_cardym->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("유효기간이 없습니다."));
        ui->ed_cardym->setFocus();
        ui->ed_cardym->selectAll();
        return false;
    }
    if (ui->cbx_cardhb->currentText().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("할부개월이 없습니다."));
        ui->cbx_cardhb->setFocus();
        return false;
    }
    return true;
}

void TIMD071F1::bbt_signclClick()
{
    const std::shared_ptr<card::Terminal> terminal = card::currentTerminal();
    if (!terminal) {
        qvs::showMessage(this, card::NotConfiguredMessage());
        return;
    }
    if (!stillAsShown())
        return;
    ui->lb_sign->setText(QStringLiteral(" 싸인을 해주세요 "));
    ui->lb_sign->show();
    if (!checkCardFields())
        return;
    if (ui->cbx_cardhb->currentText().toInt() < 2)
        ui->cbx_cardhb->setCurrentIndex(0);
    // The card the terminal has already, shown masked, is asked again as it was read;
    // a number typed as the card prints it ("5555 5555 5555 4444") is sent as its digits.
    Card read{ui->ed_cardno->text().trimmed(), ui->ed_cardtx->text(), ui->pn_cardtp->text()};
    if (!readNumber_.isEmpty() && read.number == card::MaskCardNumber(readNumber_))
        read.number = readNumber_;
    if (!keptCard_.number.isEmpty() && read.number == card::MaskCardNumber(keptCard_.number)) {
        read.number = keptCard_.number;
        if (read.reader.trimmed().isEmpty()) {
            read.reader = keptCard_.reader;
            read.kind = keptCard_.kind;
        }
    }
    if (QRegularExpression(QStringLiteral("^[0-9][0-9 -]*$")).match(read.number).hasMatch())
        read.number.remove(QRegularExpression(QStringLiteral("[ -]")));
    // A masked number (a paid receipt's) cannot be sent: a cancel reads the card again.
    if (read.kind != QLatin1String("S") && read.number.contains(u'*')) {
        ui->lb_sign->hide();
        emptyReader();
        qvs::showMessage(this, QStringLiteral("카드번호가 없습니다.") + QStringLiteral("\r\n\r\n") +
                                   QStringLiteral("카드를 다시 읽히거나 카드번호를 입력하십시오."));
        ui->ed_cardtx->setFocus();
        ui->ed_cardtx->selectAll();
        return;
    }
    if (!cancelling()) {
        const qint64 most =
            property("Owed").isValid() ? property("Owed").toLongLong() : property("Amount").toLongLong();
        if (const std::optional<qvs::Refused> refused =
                pay::AmountRefusal(kit::TypedWon(ui->ned_recamt).value_or(0), most)) {
            ui->lb_sign->hide();
            emptyReader();
            qvs::showMessage(this, refused->words);
            return;
        }
    }
    card::RequestInput in;
    in.cancel = cancelling();
    in.entryKind = read.kind;
    in.readerText = read.reader;
    in.cardNumber = read.number;
    in.expiry = ui->ed_cardym->text();
    in.installment = ui->cbx_cardhb->currentText();
    in.amount = kit::TypedWon(ui->ned_recamt).value_or(0);
    in.terminalId = terminal->terminalId();
    in.patnum = prop("PATNUM");
    in.editIp = G_EditIp;
    in.approvalDateTime = ui->pn_cardat->text();
    in.approvalNumber = ui->pn_cardap->text();
    QString why;
    const QByteArray request = card::BuildRequest(in, &why);
    if (request.isEmpty()) {
        ui->lb_sign->hide();
        emptyReader();
        qvs::showMessage(this, why);
        return;
    }
    try {
        terminal->open();
        cardPump();
        terminal->captureSignature(in.amount, request);
    } catch (const card::TerminalError& e) {
        ui->lb_sign->hide();
        emptyReader();
        qvs::showError(this, {}, e);
        return;
    }
    request_ = request;
    asked_ = in;
    signDataLen_ = int(request.size());
    // The terminal has the card: the reader box is emptied and the number shown masked.
    keptCard_ = read;
    emptyReader();
    ui->ed_cardno->setText(card::MaskCardNumber(read.number));
    ui->lb_sign->setText(QStringLiteral(" 승인을 해주세요 "));
    ui->bbt_recsav->setEnabled(true);
}

void TIMD071F1::setApprovalPanels(const card::Reply& r, const QString& amount)
{
    ui->pn_cardnm->setText(r.CARDNM);
    ui->pn_anscod->setText(r.ANSCOD);
    ui->pn_ansmsg->setText(r.ANSMSG);
    ui->pn_gamgno->setText(r.GAMGNO);
    ui->pn_meipcd->setText(r.MEIPCD);
    ui->pn_meipnm->setText(r.MEIPNM);
    ui->pn_cardap->setText(r.CARDAP);
    ui->pn_cardat->setText(r.CARDAT);
    ui->pn_caramt->setText(amount);
}

void TIMD071F1::bbt_recsavClick()
{
    ui->lb_sign->hide();
    if (signDataLen_ == 0) {
        qvs::showMessage(this, QStringLiteral("싸인요청이 되지않았습니다.") + QStringLiteral("\r\n\r\n") +
                                   QStringLiteral("싸인요청을 하신 후 승인을 하실 수 있습니다."));
        return;
    }
    const QString patnum = prop("PATNUM");
    if (patnum.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    const bool cancel = cancelling();
    const QString question = ui->pn_patnme->text() + u'(' + patnum +
                             (cancel ? QStringLiteral(")님의 자료를 카드승인을 취소 하시겠습니까?.")
                                     : QStringLiteral(")님의 자료를 카드승인을 요청 하시겠습니까?."));
    if (!pay::Ask(this, question))
        return;
    // What the request asks the terminal for is what is recorded, whatever the field
    // shows since the signature request.
    const qint64 amount = asked_.amount;
    ui->ned_recamt->setValue(double(amount));
    if (!checkCardFields())
        return;
    const std::shared_ptr<card::Terminal> terminal = card::currentTerminal();
    if (!terminal) {
        qvs::showMessage(this, card::NotConfiguredMessage());
        return;
    }
    pay::CardEvent ev = event();
    ev.amount = amount;
    // Only the masked number is stored, also where the VAN's reply repeats it.
    const QString whole = keptCard_.number;
    ev.CARDNO = card::MaskCardNumber(whole.isEmpty() ? ui->ed_cardno->text() : whole);
    ev.CARDYM = ui->ed_cardym->text().trimmed();
    ev.CARDHB = ui->cbx_cardhb->currentText();
    // Its request is on its way as long as the terminal may take.
    ev.waitMs = terminal->answerWithinMs();
    // The request is recorded before the terminal is asked, nothing is held while it
    // answers, and an approval whose record fails is cancelled at the terminal at once.
    pay::CardRun run;
    const auto masked = [&](card::Reply r) {
        if (!whole.isEmpty())
            r.text.replace(whole, ev.CARDNO);
        return r;
    };
    try {
        kit::BusyCursor busy;
        run = pay::RunCardEvent(
            ev,
            [&] {
                cardPump();
                const QByteArray replyText = terminal->send(request_);
                cardPump();
                terminal->close();
                cardPump();
                return masked(card::ParseReply(replyText, cancel));
            },
            [&](const card::Reply& approved) { return card::CancelApproval(*terminal, asked_, approved); });
    } catch (const card::TerminalError& e) {
        emptyReader();
        if (e.mayHaveReached()) {
            // The card may have been charged: the request stays listed to be settled.
            qvs::showError(this, e.message() + QStringLiteral("\r\n\r\n") + QString::fromUtf8(pay::kUnansweredRequest),
                           e.detail());
            reject();
            return;
        }
        qvs::showError(this, {}, e);
        return;
    } catch (const std::exception& e) {
        // Nothing was asked of the terminal: the request could not be recorded.
        qvs::showError(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."), e);
        return;
    }
    if (!run.reply) {
        // Refused before the terminal was asked.
        try {
            terminal->close();
        } catch (const card::TerminalError&) {
        }
        emptyReader();
        qvs::showMessage(this, run.result.message());
        if (run.result.stale)
            reject();  // the opener reads its list again
        return;
    }
    if (run.recordedElsewhere) {
        // Recorded from the open requests' window meanwhile: the opener reads it again.
        setApprovalPanels(*run.reply, fmt::Money(amount));
        qvs::showMessage(this, run.result.message());
        reject();
        return;
    }
    if (run.unrecorded) {
        // The approval the terminal gave is not on the receipt: the clerk is told which,
        // and whether the terminal took it back.
        setApprovalPanels(*run.reply, fmt::Money(amount));
        qvs::showError(this, run.result.message(), run.failure);
        reject();
        return;
    }
    const card::Reply& reply = *run.reply;
    if (!reply.approved()) {
        emptyReader();
        qvs::showMessage(this, QStringLiteral("승인실패 : ") + reply.ANSMSG.trimmed());
        return;
    }
    qvs::showMessage(this, QStringLiteral("정상승인 : ") + reply.ANSMSG.trimmed());
    setApprovalPanels(reply, fmt::Money(amount));
    if (!run.result.ok) {
        qvs::showMessage(this, run.result.message());
        return;
    }
    ui->StatusBar1->showMessage(run.result.message());
    setProperty("Outcome", cancel ? QStringLiteral("N") : QStringLiteral("Y"));
    setProperty("ChargeDate", ev.today);
    setProperty("ChargeNumber", run.result.ORDNUM);
    setProperty("DoneText", run.result.message());
    accept();
}
