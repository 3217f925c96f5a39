/*
 * Takes and cancels payments on the receipts of one visit or one day. The opener sets the visit as
 * properties; the first show reads them and runs bbt_SelectClick, which fills the grid and the
 * parallel list rows_. That leads to AdvStringGrid1Click, which copies the chosen receipt's key
 * into key_, fills the PaymentPanel and enables the buttons the receipt allows. Paying and
 * cancelling work on that state, in cash through RunEvent or by card through the card dialog, and
 * reload the list afterwards. A successful payment also goes on to the receipt print.
 */
#include "screens/reception/TIMD015F1.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD015F1.h"

#include "app/card/CardRequest.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/WonEdit.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "screens/reception/PaymentPanel.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD015F2.h"

#include <QGuiApplication>
#include <algorithm>
#include <QKeyEvent>

namespace {

const qvs::DialogRegistrar paymentDialogRegistration("IMD015F1", [](QWidget* parent) -> QDialog* {
    return new TIMD015F1(parent);
});

const QStringList kImd015Heading = {"순번",     "수납일자", "수납총액", "현금수납", "카드수납",
                                    "미납금액", "현재상태", "검진종류", "검진차수"};

QString imd015Day(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

void imd015Align(StringGrid* g, int row)
{
    for (int c = 0; c <= 13 && c < g->colCount(); ++c)
        if (GridItem* it = g->item(row, c))
            it->setTextAlignment(c <= 4 ? Qt::AlignCenter : (Qt::AlignRight | Qt::AlignVCenter));
}

// Gives the cash column its own yellow on each row; where acquired is set, the other cells get the
// button colour. The cash test comes first, so cash cells stay yellow on those rows too.
void imd015Paint(StringGrid* g, int row, bool acquired)
{
    for (int c = 0; c < TIMD015F1::ReceiptColumns; ++c)
        if (GridItem* it = g->item(row, c)) {
            if (c == TIMD015F1::RcCash)
                it->setBackground(QColor(255, 255, 172));
            else if (acquired)
                it->setBackground(g->palette().button());
        }
}

}  // namespace

TIMD015F1::TIMD015F1(QWidget* parent) : QDialog(parent), ui(new Ui::TIMD015F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // The object outlives its closing, so properties set on it, such as DoneText, can still be
    // read afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    grid_ = new StringGrid(ReceiptColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    ui->gridHolder->layout()->addWidget(grid_);
    panel_ = std::make_unique<pay::PaymentPanel>(this);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD015F1::bbt_SelectClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TIMD015F1::bbt_recsavClick);
    connect(ui->bbt_recdel, &QPushButton::clicked, this, &TIMD015F1::bbt_recdelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD015F1::bbt_printClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(grid_, &StringGrid::cellClicked, this, [this](int, int) { AdvStringGrid1Click(); });
}

TIMD015F1::~TIMD015F1() = default;

// Reads the chosen row; with the heading current, or no row at all, it reads row 1. receipt() uses
// the same fallback, which keeps the cell texts and the stored row in step.
QString TIMD015F1::cell(ReceiptColumn col) const
{
    return grid_->cells(col, grid_->currentRow() < 1 ? 1 : grid_->currentRow());
}

// Grid row 1 belongs to rows_[0], row 2 to rows_[1] and so on. Past the end an empty static row is
// returned in place of an invalid reference. The reference otherwise points into rows_, which
// bbt_SelectClick clears, so code that can trigger a reload needs a copy.
const TIMD015F1::ReceiptRow& TIMD015F1::receipt() const
{
    static const ReceiptRow none;
    const int row = grid_->currentRow() < 1 ? 1 : grid_->currentRow();
    return row <= int(rows_.size()) ? rows_[size_t(row - 1)] : none;
}

// Turns the opener's properties into the visit key, the day and the header texts. Each key field
// is looked up under its plain name first, and under its Cur name only when the first was never
// set.
void TIMD015F1::applyOpenerProperties()
{
    auto text = [this](const char* name, const char* alias = nullptr) {
        QVariant v = property(name);
        if (!v.isValid() && alias)
            v = property(alias);
        return v.toString();
    };
    key_.PATNUM = text("PATNUM", "CurPatnum");
    key_.EXMDAT = text("EXMDAT", "CurExmdat");
    key_.EXMSBK = text("EXMSBK", "CurExmsbk");
    key_.EXMTYP = text("EXMTYP", "CurExmtyp");
    key_.EXMKND = text("EXMKND", "CurExmknd");
    key_.EXMSEQ = text("EXMSEQ", "CurExmseq");
    // visit_ keeps the visit the dialog was opened on, while key_ later moves to whichever receipt
    // is chosen. bbt_SelectClick queries with visit_, so choosing a row does not change which
    // visit a reload lists.
    visit_ = VisitKey::of(key_);
    QVariant day = property("SelDate");
    if (!day.isValid())
        day = property("InquiryDate");
    if (!day.isValid())
        day = property("dtp_seldat");
    // The day may come as a QDate or as yyyyMMdd text; a value that gives no valid date falls back
    // to today.
    QDate d = day.typeId() == QMetaType::QDate ? day.toDate() : QDate::fromString(day.toString(), QStringLiteral("yyyyMMdd"));
    ui->dtp_seldat->setDate(d.isValid() ? d : qvs::today());
    ui->pn_patnum->setText(key_.PATNUM);
    // A header text given as a property; a panel the opener filled itself keeps its text.
    const std::pair<QLabel*, const char*> panels[] = {
        {ui->pn_patnme, "PatName"},   {ui->pn_resno, "ResNo"},     {ui->pn_sex, "Sex"},
        {ui->pn_age, "Age"},          {ui->pn_custnm, "CustName"}, {ui->pn_pkgnme, "PkgName"},
        {ui->pn_exmknd, "KindName"},  {ui->pn_exmseq, "SeqName"}};
    for (const auto& [panel, name] : panels)
        if (property(name).isValid())
            panel->setText(property(name).toString());
    // Only a name or resident number still missing after the properties is read from the record; a
    // text already present is not overwritten.
    if (!key_.PATNUM.isEmpty() && (ui->pn_patnme->text().isEmpty() || ui->pn_resno->text().isEmpty())) {
        RIMPATBAT p;
        if (p.SelectByKey(key_.PATNUM, QStringLiteral("3")) > 0) {
            if (ui->pn_patnme->text().isEmpty())
                ui->pn_patnme->setText(p.PATNME.text());
            if (ui->pn_resno->text().isEmpty())
                ui->pn_resno->setText(p.RESNO.text());
        }
    }
}

void TIMD015F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // The setup runs once per object: without shown_, a later show, such as restoring the window,
    // would read the properties again and clear the panel.
    if (shown_)
        return;
    shown_ = true;
    applyOpenerProperties();
    panel_->checkAdministrator();
    grid_->resetTo(kImd015Heading);
    rows_.clear();
    panel_->clear();
    panel_->loadCardKinds();
    ui->dtp_recdat->setDate(qvs::today());
    bbt_SelectClick();
}

bool TIMD015F1::checkExaminee()
{
    if (ui->pn_patnum->text().isEmpty() || key_.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return false;
    }
    if (ui->pn_patnme->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return false;
    }
    return true;
}

void TIMD015F1::bbt_SelectClick()
{
    if (!checkExaminee())
        return;
    key_.RECDAT = imd015Day(ui->dtp_seldat->date());
    const int keepRow = grid_->currentRow();
    grid_->resetTo(kImd015Heading);
    rows_.clear();
    kit::BusyCursor busy;
    RIMRECEMT r;
    // The desk lists a visit on its booking day, while its receipts carry the day
    // it was received or given items.
    const int n = visit_.EXMKND.trimmed().isEmpty() || visit_.EXMSEQ.trimmed().isEmpty()
                      ? r.ListDayReceipts(key_.PATNUM, key_.RECDAT)
                      : r.ListDayAndVisitReceipts(visit_, key_.RECDAT);
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        busy.release();
        // Called on the empty grid too: it finds no number in row 1, clears the panel and leaves
        // pay, cancel and print disabled.
        AdvStringGrid1Click();
        // Opened on a visit whose reception was cancelled since its opener read it.
        const QString gone = pay::NothingToPay(VisitKey::of(key_), ui->pn_patnme->text());
        if (!gone.isEmpty()) {
            ui->StatusBar1->showMessage(gone.section(QStringLiteral("\r\n"), 0, 0));
            qvs::showMessage(this, gone);
        }
        return;
    }
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    int row = 0;
    for (int i = 0; i < n; ++i) {
        // Rows without a kind or sequence code are skipped. row counts only those kept, so it, not
        // i, gives the grid row and the place in rows_: if record 1 of records 0 to 2 is skipped,
        // records 0 and 2 become grid rows 1 and 2.
        if (r.EXMKND[i].trimmed().isEmpty() || r.EXMSEQ[i].trimmed().isEmpty())
            continue;
        ++row;
        grid_->setRowCount(row + 1);
        const qint64 cas = fmt::Whole(r.CASAMT[i]), car = fmt::Whole(r.CARAMT[i]);
        // The state text below is decided in order: a DELDAT gives 수납취소 whatever the amounts;
        // otherwise an RCPTYP other than Y, or a balance above 0, gives 미수납. A receipt marked Y
        // with 20000 open is 미수납, with 0 open 수납완료.
        const qint64 unpaid = pay::UnpaidBalance(fmt::Whole(r.PKGAMT[i]), fmt::Whole(r.PADAMT[i]),
                                                 fmt::Whole(r.CSTAMT[i]), fmt::Whole(r.INSAMT[i]), cas, car);
        // A receipt paid in part is still owed: 미수납 until nothing is left.
        const QStringList cols = {QString::number(row),
                                fmt::Dashed(r.RCPDAT[i]),
                                fmt::Money(cas + car),
                                fmt::Money(cas),
                                fmt::Money(car),
                                fmt::Money(unpaid),
                                !r.DELDAT[i].isEmpty()                           ? QStringLiteral("수납취소")
                                : r.RCPTYP[i] != QLatin1String("Y") || unpaid > 0 ? QStringLiteral("미수납")
                                                                                   : QStringLiteral("수납완료"),
                                pay::ShortKindName(kinds.value(r.EXMKND[i])),
                                r.EXMSEQ[i]};
        grid_->setRow(row, cols);
        ReceiptRow rc{.RCPTYP = r.RCPTYP[i],
                      .STATUS = r.STATUS[i],
                      .INSUNO = r.INSUNO[i],
                      .RECEID = r.RECEID[i],
                      .PKGCOD = r.PKGCOD[i],
                      .PKGAMT = r.PKGAMT[i],
                      .CSTAMT = r.CSTAMT[i],
                      .INSAMT = r.INSAMT[i],
                      .CADAMT = r.CADAMT[i],
                      .PADAMT = r.PADAMT[i],
                      .CASAMT = r.CASAMT[i],
                      .CARAMT = r.CARAMT[i],
                      .ADDTYP = r.ADDTYP[i],
                      .CARDCD = r.CARDCD[i],
                      .CARDNO = r.CARDNO[i],
                      .CARDNM = r.CARDNM[i],
                      .CARDYM = r.CARDYM[i],
                      .CARDHB = r.CARDHB[i],
                      .CARDAP = r.CARDAP[i],
                      .CARDAT = r.CARDAT[i],
                      .JNPYNO = r.JNPYNO[i],
                      .MEIPCD = r.MEIPCD[i],
                      .MEIPNM = r.MEIPNM[i],
                      .MEIPNO = r.MEIPNO[i],
                      .GAMGNO = r.GAMGNO[i],
                      .ANSCOD = r.ANSCOD[i],
                      .ANSMSG = r.ANSMSG[i],
                      .CUSTCD = r.CUSTCD[i],
                      .MAGDAT = r.MAGDAT[i],
                      .MAGAID = r.MAGAID[i],
                      .DELDAT = r.DELDAT[i],
                      .DELEID = r.DELEID[i]};
        // The initialiser above names only ReceiptRow's own members, so the base part with the
        // visit, RECDAT and RECNUM is assigned here. AdvStringGrid1Click needs it when it sets
        // key_.
        static_cast<pay::ReceiptKey&>(rc) = {VisitKey::at(r, i), r.RECDAT[i], r.RECNUM[i]};
        rows_.push_back(std::move(rc));
        imd015Align(grid_, row);
        imd015Paint(grid_, row, !rows_.back().MEIPNO.isEmpty());
    }
    busy.release();
    ui->StatusBar1->showMessage(QString::number(row) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    // keepRow was read before the grid was reset, so the user stays on the same row after a
    // payment or cancel. If that row is gone, row 1 is chosen: with 5 kept and 3 rows found, 5 <=
    // 3 fails.
    grid_->setCurrentCell(keepRow >= 1 && keepRow <= row ? keepRow : 1, 0);
    AdvStringGrid1Click();
}

// Starts from an empty panel and three disabled buttons, then enables what the receipt allows:
// paying when it is cancelled or not marked Y; cancelling, and paying any rest, when it is marked
// Y. An empty row stops right after the reset, so nothing of the former choice stays usable.
void TIMD015F1::AdvStringGrid1Click()
{
    pay::PaymentPanel& p = *panel_;
    p.clear();
    ui->bbt_recsav->setEnabled(false);
    ui->bbt_recdel->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (cell(RcNumber).isEmpty())
        return;
    const ReceiptRow& rc = receipt();
    if (!rc.DELDAT.isEmpty()) {
        ui->bbt_recsav->setEnabled(true);
    } else if (rc.RCPTYP != QLatin1String("Y")) {
        ui->bbt_recsav->setEnabled(true);
    } else {
        // Paid in part: the rest can be taken, or what was paid cancelled.
        ui->bbt_recsav->setEnabled(fmt::Whole(cell(RcUnpaid)) > 0);
        ui->bbt_recdel->setEnabled(true);
    }
    ui->bbt_print->setEnabled(true);
    // Moves key_ to the chosen receipt. This has to come before the sum and the charge below,
    // which are read for key_, as are a later payment, cancel or card dialog.
    key_ = rc;
    // Money is dated the day it moves: the rest of a receipt paid on an earlier day,
    // and a cancel, land on today (the list shows when the receipt was paid).
    ui->dtp_recdat->setDate(qvs::today());
    p.selectCardKind(rc.CARDCD);
    RIMRECEMT sum;
    // The panel takes what was paid from this sum, not from the CASAMT and CARAMT kept in the list
    // row.
    sum.SumPaidReceipts(VisitKey::of(key_), key_.RECDAT, key_.RECNUM, QString());
    const qint64 paidCar = fmt::Whole(sum.CARAMT.text());
    p.showAmounts(
        pay::ChargedPanels(pay::PanelAmounts(fmt::Whole(rc.PKGAMT), fmt::Whole(rc.INSAMT), fmt::Whole(rc.PADAMT),
                                             fmt::Whole(rc.CADAMT), fmt::Whole(sum.CASAMT.text()), paidCar),
                           pay::ReadVisitCharge(VisitKey::of(key_))));
    p.showCardReply({.CARDNO = rc.CARDNO,
                     .CARDNM = rc.CARDNM,
                     .CARDYM = rc.CARDYM,
                     .CARDHB = rc.CARDHB,
                     .ANSCOD = rc.ANSCOD,
                     .ANSMSG = rc.ANSMSG,
                     .GAMGNO = rc.GAMGNO,
                     .MEIPNM = rc.MEIPNM,
                     .CARDAP = rc.CARDAP,
                     .CARDAT = rc.CARDAT},
                    paidCar);
    // A receipt holding an approval shows what the card took, as 결재금액 does; what
    // is left of it is taken in cash.
    if (pay::HoldsCardApproval(rc.RCPTYP, rc.CARDNO)) {
        p.caramt->setValue(double(paidCar));
        p.casamt->setValue(double(std::max<qint64>(0, kit::TypedWon(p.misamt).value_or(0))));
    } else {
        p.putIntoForm(kit::TypedWon(p.misamt).value_or(0));
    }
    // A paid receipt's cancel is held by the money it would give back, as on 수납관리.
    if (ui->bbt_recdel->isEnabled())
        p.showGiveBack(ui->bbt_recdel, ui->StatusBar1, key_);
}

// Pays the chosen receipt. After the day check a card payment leaves for the card dialog; cash has
// its amount checked, is confirmed by the user, and passes two more checks before it is recorded.
void TIMD015F1::bbt_recsavClick()
{
    if (cell(RcNumber).isEmpty())
        return;
    const ReceiptRow rc = receipt();  // a copy: the questions below run their own event loops
    pay::PaymentPanel& p = *panel_;
    // Set before the card branch, because openCardDialog reads this mark to tell a payment, I,
    // from a cancel, D.
    p.btntyp->setText(QStringLiteral("I"));
    if (!p.dayOpen(this, false))
        return;
    if (p.form() == pay::Card) {
        // The receipt keeps one terminal approval: the rest of a card-paid one is taken in cash.
        if (const std::optional<qvs::Refused> refused = pay::CardPaymentRefusal(rc.RCPTYP, rc.CARDNO, rc.CARAMT)) {
            qvs::showMessage(this, refused->words);
            return;
        }
        openCardDialog();
        return;
    }
    // What 현금수납 shows is what is taken: refused before the question when it is no amount to take.
    if (!p.cashAmountTaken(this))
        return;
    if (!pay::Ask(this, ui->pn_patnme->text() + u'(' + key_.PATNUM + QStringLiteral(")님의 자료를 수납 하시겠습니까?.")))
        return;
    if (!checkExaminee())
        return;
    if (!p.readyForCash(this))
        return;
    // A cash payment carries no card reply, so what the chosen receipt showed in these labels is
    // emptied before cashEvent builds the event from the panel.
    for (QLabel* l : {p.cardno, p.cardym, p.cardhb, p.anscod, p.ansmsg, p.gamgno, p.meipnm, p.cardap, p.cardat})
        l->clear();
    p.caramtText->setText(p.recamt->text().trimmed());
    const pay::CashEvent ev = p.cashEvent(
        key_, {.STATUS = rc.STATUS, .INSUNO = rc.INSUNO, .PKGCOD = rc.PKGCOD, .ADDTYP = rc.ADDTYP, .CUSTCD = rc.CUSTCD},
        true, seen(rc));
    const std::optional<QString> done =
        pay::RunEvent(this, [&ev] { return pay::RecordCashPayment(ev); }, [this] { bbt_SelectClick(); });
    if (!done)
        return;
    // The reload comes first: it writes its own count into the status bar, which told() then
    // replaces, and the receipt is printed from the reloaded row.
    bbt_SelectClick();
    told(*done);
    bbt_printClick();
}

// Follows the steps of bbt_recsavClick with the mark D, but without the check of the cash amount
// and without a print at the end.
void TIMD015F1::bbt_recdelClick()
{
    if (cell(RcRecdat).isEmpty())
        return;
    const ReceiptRow rc = receipt();  // a copy: the questions below run their own event loops
    pay::PaymentPanel& p = *panel_;
    p.btntyp->setText(QStringLiteral("D"));
    if (!p.dayOpen(this, true))
        return;
    if (p.form() == pay::Card) {
        openCardDialog();
        return;
    }
    if (!pay::Ask(this, ui->pn_patnme->text() + u'(' + key_.PATNUM + QStringLiteral(")님의 수납 자료를 취소 하시겠습니까?.")))
        return;
    if (!checkExaminee())
        return;
    if (!p.readyForCash(this))
        return;
    for (QLabel* l : {p.cardno, p.cardym, p.cardhb, p.anscod, p.ansmsg, p.gamgno, p.meipnm, p.cardap, p.cardat})
        l->clear();
    const qint64 cas = fmt::Whole(rc.CASAMT), car = fmt::Whole(rc.CARAMT);
    // Cash is looked at first: with CASAMT 0 and CARAMT 50000 the card amount is shown, and with
    // neither above 0 the text is 0.
    p.caramtText->setText(cas > 0 ? fmt::Money(cas) : car > 0 ? fmt::Money(car) : QStringLiteral("0"));
    const pay::CashEvent ev = p.cashEvent(
        key_, {.STATUS = rc.STATUS, .INSUNO = rc.INSUNO, .PKGCOD = rc.PKGCOD, .ADDTYP = rc.ADDTYP, .CUSTCD = rc.CUSTCD},
        false, seen(rc));
    const std::optional<QString> done =
        pay::RunEvent(this, [&ev] { return pay::RecordCashCancel(ev); }, [this] { bbt_SelectClick(); });
    if (!done)
        return;
    bbt_SelectClick();
    told(*done);
}

// Puts the text in the status bar for the user and in the property DoneText for code that holds
// the dialog. It is called on success only, so the property stays unset while nothing has been
// paid or cancelled here.
void TIMD015F1::told(const QString& done)
{
    ui->StatusBar1->showMessage(done);
    setProperty("DoneText", done);
}

// Packs the receipt's state and amounts as they were read for the list, so what is passed on with
// a payment or cancel is what the user had on screen.
pay::Seen TIMD015F1::seen(const ReceiptRow& rc)
{
    return pay::Seen::of(rc.RCPTYP, rc.PKGAMT, rc.PADAMT, rc.CASAMT, rc.CARAMT, rc.DELDAT);
}

void TIMD015F1::openCardDialog()
{
    pay::PaymentPanel& p = *panel_;
    const bool paying = p.btntyp->text() == QLatin1String("I");
    pay::ReceiptKey k = key_;
    k.RECNUM = receipt().RECNUM;
    const std::optional<pay::PaymentPanel::CardDialogOutcome> outcome =
        p.runCardDialog(this, {.key = k,
                               .selType = paying ? QStringLiteral("N") : QStringLiteral("Y"),
                               .patName = ui->pn_patnme->text(),
                               .resNo = ui->pn_resno->text(),
                               .sex = ui->pn_sex->text(),
                               .age = ui->pn_age->text(),
                               .kindName = ui->pn_exmknd->text(),
                               .custName = ui->pn_custnm->text(),
                               .seqName = ui->pn_exmseq->text(),
                               .pkgName = ui->pn_pkgnme->text(),
                               .payDate = ui->dtp_recdat->date(),
                               .seen = seen(receipt())});
    if (!outcome)
        return;
    // Each returned outcome reloads the list, declined ones too. Success is Y after a payment but
    // N after a cancel, so the two tests below cannot be merged into one.
    bbt_SelectClick();
    // A receipt only for a payment the VAN approved: a declined or abandoned one
    // has nothing to show.
    if (paying && outcome->outcome == QLatin1String("Y")) {
        told(outcome->done);
        bbt_printClick();
    }
    // A cancel prints nothing, in cash or by card; it is told in the status bar.
    if (!paying && outcome->outcome == QLatin1String("N"))
        told(outcome->done);
}

// Fills the daily receipt from the chosen grid row, the header labels and the payment panel.
// Called after a payment, it relies on the reload having set both the row and the panel.
void TIMD015F1::bbt_printClick()
{
    if (cell(RcRecdat).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    receipt::DailyValues v;
    v.payDate = cell(RcRecdat);
    v.printDate = qvs::today().toString(QStringLiteral("yyyy-MM-dd"));
    v.received = cell(RcTotal);
    // A zero amount is recognised by the cell text being exactly 0, so another way of writing zero
    // in the list would make the slip name a payment form that was not used.
    v.payForm = receipt::PayFormText(cell(RcCash) != QLatin1String("0"), cell(RcCard) != QLatin1String("0"),
                                     p.form() != pay::Cash);
    v.kind = cell(RcKind);
    v.resno = ui->pn_resno->text();
    v.chargeTotal = fmt::Money(p.receiptCharge());
    v.toCollect = fmt::Money(kit::TypedWon(p.rptamt).value_or(0));
    v.patnum = ui->pn_patnum->text();
    v.patnme = ui->pn_patnme->text();
    v.editIp = G_EditIp;
    // With 30000 in cash and 50000 by card, received stays at the total of 80000 while saleAmount
    // becomes the card's 50000. With card money only, saleAmount and saleForm are not set here.
    if (p.form() != pay::Cash) {
        v.cardGroups = v.saleBlock = true;
        // A card slip of the card's own money when cash was paid too.
        if (cell(RcCash) != QLatin1String("0") && cell(RcCard) != QLatin1String("0")) {
            v.saleAmount = cell(RcCard);
            v.saleForm = QStringLiteral("카드");
        }
        v.cardnm = p.cardnm->text();
        v.cardno = p.cardno->text();  // masked when it was shown
        v.cardym = p.cardym->text();
        v.gamgno = p.gamgno->text();
        v.cardap = p.cardap->text();
        v.cardhb = p.cardhb->text();
        v.ansmsg = p.ansmsg->text();
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, v);
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep3"))), p.preview(),
                    QStringLiteral("영수증"));
}
