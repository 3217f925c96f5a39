/*
 * Lists a period's payments, company amounts, deposits and claims, and closes them under a chosen
 * date or reopens them. bbt_SelectClick refills every tab in a fixed order, because later steps
 * read the totals earlier ones put into the labels. Payments are closed from listed_, while claims
 * and deposits are rebuilt from their grids, whose hidden columns carry keys and raw amounts. A
 * closing or cancel that runs ends in tellRun, which reports and then queries again. The cash
 * panel keeps one stored row per closing date, and its opening balance comes from
 * closing::CarriedForward.
 */
#include "screens/exchange/TCLO010F1.h"
#include "app/kit/Radios.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TCLO010F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/WonEdit.h"
#include "app/link/HospitalLink.h"
#include "app/login/TZORLOGIN.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/exam/CashBook.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/exchange/ClosingRules.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QRadioButton>
#include <cmath>

namespace {

const qvs::ScreenRegistrar clo010Registration("CLO010F1", [](QWidget* parent) { return new TCLO010F1(parent); });

// Shown in the closed column. clo010Claims and clo010Deposits take any text in that column as
// closed, so nothing else may be written there.
const QString kClo010Mark = QStringLiteral("○");
const QString kClo010Break = QStringLiteral("\r\n\r\n");

// The texts cover the first columns from left to right; the hidden ones after them get no heading.
// The (0) is overwritten with the row count when rows are filled in.
const QStringList kClo010PaymentHeader = {"순번",     "입금일자", "수진번호", "수진자명", "수납금액", "구분",
                                          "마감",     "묶음명(0)", "검진일자", "검진종류", "사업장명"};
const QStringList kClo010CompanyHeader = {"순번", "사업장명(0)", "검진종류", "인원", "묶음금액", "사업장금액", "공단금액", "마감"};
const QStringList kClo010DepositHeader = {"순번",     "영수증번호", "입금일자", "사업장번호", "사업장명(0)",
                                          "매출금액", "입금총액",   "입금액",   "감면금액",   "미수금액",
                                          "입금형태", "마감",       "메모",     "사업장소재지"};
const QStringList kClo010ClaimHeader = {"순번",     "작성일자", "사업장번호", "사업장명(0)", "실시기간",
                                        "검진종류", "매출금액", "미수금액",   "마감",        "사업장소재지"};
// These five stand over the closing date and the four amounts FillCashPanel sums.
const QStringList kClo010MonthHeader = {"마감일자", "이월금액", "수입총액", "입금총액", "금일잔액"};


// Groups ten digits as 3-2-5: 1234567890 becomes 123-45-67890. An empty number stays empty instead
// of turning into two hyphens. The hyphens are taken out again when rows are rebuilt from the
// grids.
QString clo010Saupno(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? t : t.left(3) + u'-' + t.mid(3, 2) + u'-' + t.mid(5, 5);
}

// A group code missing from the table gives an empty label rather than the bare code.
QString clo010GroupLabel(const QString& g)
{
    static const QHash<QString, QString> labels = {{"1", "건보공단"}, {"2", "건강진단"}, {"3", "암공단"},
                                                   {"5", "건보공단(구강)"}, {"7", "대행"}, {"8", "측정"},
                                                   {"A", "10인미만"}, {"C", "암공단(이전)"}};
    return labels.value(g.trimmed());
}

// Cuts two recurring words out of the kind's name to keep the column short, so 일반검진 shows as 일반.
// An unknown code yields an empty text.
QString clo010KindName(const QHash<QString, QString>& kinds, const QString& code)
{
    return ReplaceAll(ReplaceAll(kinds.value(code), QStringLiteral("검진"), {}), QStringLiteral("전환기"), {});
}

// Names of the kinds at characters 4-5 and 2-3 of a package code, joined by "+".
QString clo010PackageKinds(const QHash<QString, QString>& kinds, const QString& pkgcod)
{
    QStringList names;
    // The later pair of characters comes first in the result: for X1122 the name of 22 precedes
    // that of 11. Blank or unknown codes are passed over, so there is no stray plus sign.
    for (const QString& code : {pkgcod.mid(3, 2).trimmed(), pkgcod.mid(1, 2).trimmed()})
        if (!code.isEmpty() && kinds.contains(code))
            names << clo010KindName(kinds, code);
    return names.join(u'+');
}

// Starts with the heading and one blank row, and hides the columns from visible on, which hold
// keys and raw values. The holder owns the grid and must already have a layout.
StringGrid* clo010Grid(QWidget* holder, const char* name, int cols, int visible)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QLatin1String(name));
    g->setFixedRows(1);
    for (int c = visible; c < cols; ++c)
        g->setColumnHidden(c, true);
    holder->layout()->addWidget(g);
    return g;
}

// Writing the heading again also brings a count such as 묶음명(12) back to 묶음명(0).
void clo010Reset(StringGrid* g, const QStringList& header)
{
    ClearGrid(g);
    for (int c = 0; c < header.size(); ++c)
        g->setCells(c, 0, header.at(c));
}

// Alignment sits on the cell items, so this has to run after the rows are filled; cells without an
// item are skipped.
void clo010Align(StringGrid* g, std::initializer_list<int> centred, std::initializer_list<int> right)
{
    for (int r = 1; r < g->rowCount(); ++r) {
        for (int c : centred)
            if (auto* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignCenter);
        for (int c : right)
            if (auto* it = g->item(r, c))
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
}

// A column widened to its longest text (a claim file's name), never narrowed.
void clo010Widen(StringGrid* g, int col)
{
    // Remembered because resizeColumnToContents can also make the column narrower; the old width
    // is put back in that case.
    const int width = g->columnWidth(col);
    g->resizeColumnToContents(col);
    if (g->columnWidth(col) < width)
        g->setColumnWidth(col, width);
}

// A charge row with a cash and a card amount.
bool clo010Both(double cash, double card) { return cash != 0 && card != 0; }

// Rebuilds the claims from what the grid shows. The amount comes from the hidden raw column, not
// the formatted one, and the label names the row for messages: number, date, company and group.
std::vector<closing::ClaimRow> clo010Claims(StringGrid* g)
{
    std::vector<closing::ClaimRow> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        auto c = [&](TCLO010F1::ClaimCol col) { return g->cells(col, r).trimmed(); };
        // The total row fills just the group name and the two amounts, so both of these hidden
        // keys are blank there. A blank row of an empty list is dropped by the same test.
        if (c(TCLO010F1::ClGroup).isEmpty() && c(TCLO010F1::ClTaxdat).isEmpty())
            continue;  // the total row
        rows.push_back({.saupno = ReplaceChar(c(TCLO010F1::ClSaupno), QStringLiteral("-"), QString()),
                        .reqknd = c(TCLO010F1::ClReqknd),
                        .taxdat = c(TCLO010F1::ClTaxdat),
                        .taxnum = c(TCLO010F1::ClTaxnum),
                        .reqnum = c(TCLO010F1::ClReqnum),
                        .amount = c(TCLO010F1::ClTaxValue),
                        .group = c(TCLO010F1::ClGroup),
                        .closed = !c(TCLO010F1::ClMark).isEmpty(),
                        .label = c(TCLO010F1::ClNumber) + QStringLiteral("번 ") + c(TCLO010F1::ClShownTaxdat) + u' ' +
                                 c(TCLO010F1::ClCustnm) + u' ' + c(TCLO010F1::ClGroupName)});
    }
    return rows;
}

// Two different closings are read here: closed is the deposit's own mark, while claimClosed comes
// from the hidden closing date of the claim it was paid on, which QueryDeposits fills from REQMAG.
std::vector<closing::DepositRow> clo010Deposits(StringGrid* g)
{
    std::vector<closing::DepositRow> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        auto c = [&](TCLO010F1::DepositCol col) { return g->cells(col, r).trimmed(); };
        rows.push_back({.saupno = ReplaceChar(c(TCLO010F1::DeSaupno), QStringLiteral("-"), QString()),
                        .reqknd = c(TCLO010F1::DeReqknd),
                        .group = c(TCLO010F1::DeTaxtyp),
                        .taxdat = c(TCLO010F1::DeTaxdat),
                        .taxnum = c(TCLO010F1::DeTaxnum),
                        .recnum = c(TCLO010F1::DeRecnum),
                        .amount = c(TCLO010F1::DeRecValue),
                        .recdat = c(TCLO010F1::DeRecdatKey),
                        .closed = !c(TCLO010F1::DeMark).isEmpty(),
                        .label = c(TCLO010F1::DeCustnm) + u' ' + c(TCLO010F1::DeRecdat) + u' ' + c(TCLO010F1::DeRecamt),
                        .claimClosed = !c(TCLO010F1::DeClaimMagdat).isEmpty()});
    }
    return rows;
}

// The end of a closing or its cancel: what stopped it or changed meanwhile, else
// what it did, or that there was nothing to do.
void clo010Tell(QWidget* parent, const closing::RunResult& result, const QString& date, const QString& done,
                const QString& nothing)
{
    // Starts with what was done when at least one row changed, and otherwise with the text saying
    // there was nothing to do.
    const QString what = date + (result.changed > 0 ? done : nothing);
    // A stop or an unsent row outranks a refusal, so such a run is shown as an error with its
    // details even if rows were refused as well.
    const bool failed = !result.stoppedAt.isEmpty() || !result.unsent.isEmpty();
    if (result.refusal && !failed)  // rows handled beside a row-by-row run's refused rows keep what was done
        qvs::showMessage(parent,
                         result.changed > 0 ? what + QStringLiteral("\r\n\r\n") + result.Message() : result.Message());
    else if (failed)
        qvs::showError(parent, result.Message(), result.details);
    else if (!result.Message().isEmpty())  // rows closed or reopened elsewhere meanwhile
        qvs::showMessage(parent, what + QStringLiteral("\r\n\r\n") + result.Message());
    else
        qvs::showMessage(parent, what);
}

// The days listed: "2025-03-10" or "2025-03-01 ~ 2025-03-10".
QString clo010Days(const QString& from, const QString& to)
{
    return from == to ? fmt::Dashed(from) : fmt::Dashed(from) + QStringLiteral(" ~ ") + fmt::Dashed(to);
}

// What a closing or its cancel did, for the status line: the closing date, the
// tab's subject over the days listed, and how many rows it closed or reopened.
QString clo010Done(const QString& date, const QString& from, const QString& to, const QString& subject, int count,
                   bool close)
{
    // Four claims closed on 2025-03-10 for a longer period read: 2025-03-10 마감: 2025-03-01 ~
    // 2025-03-10 청구 4, followed by the closed or cancelled ending.
    return fmt::Dashed(date) + QStringLiteral(" 마감: ") + clo010Days(from, to) + u' ' + subject + u' ' +
           QString::number(count) +
           (close ? QStringLiteral("건의 자료가 마감처리 되었습니다.") : QStringLiteral("건의 자료가 마감이 취소처리 되었습니다."));
}

}  // namespace

// Builds the six grids in their holders and connects the controls. No data is read here; showEvent
// does the first query.
TCLO010F1::TCLO010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCLO010F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMMACAST, {ui->ed_remark});
    setAttribute(Qt::WA_DeleteOnClose);
    // The first and fifth grids share one column set because FillPayments fills both from the same
    // list.
    grid1_ = clo010Grid(ui->gridHolder1, "AdvStringGrid1", PcCount, PcShown);
    grid2_ = clo010Grid(ui->gridHolder2, "AdvStringGrid2", CoCount, CoShown);
    grid3_ = clo010Grid(ui->gridHolder3, "AdvStringGrid3", MoCount, MoShown);
    grid4_ = clo010Grid(ui->gridHolder4, "AdvStringGrid4", DeCount, DeShown);
    grid5_ = clo010Grid(ui->gridHolder5, "AdvStringGrid5", PcCount, PcShown);
    grid6_ = clo010Grid(ui->gridHolder6, "AdvStringGrid6", ClCount, ClShown);
    typ_ = kit::NumberedRadios(ui->rg_typ, QStringLiteral("rg_typ"), 0, 3);
    mag_ = kit::NumberedRadios(ui->rg_mag, QStringLiteral("rg_mag"), 2, 3);
    seltyp_ = kit::NumberedRadios(ui->rg_seltyp, QStringLiteral("rg_seltyp"), 0, 3);
    // Watched so that eventFilter can turn a double click on this panel into Panel4DblClick.
    ui->Panel4->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TCLO010F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TCLO010F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TCLO010F1::bbt_deleteClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TCLO010F1::bbt_recsavClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TCLO010F1::bbt_converClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TCLO010F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TCLO010F1::PageControl1Change);
    // Changing any of the three choices queries again at once; idClicked does not fire when a
    // button is checked by code.
    for (QButtonGroup* g : {typ_, mag_, seltyp_})
        connect(g, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::WholeWonOnly(ui->ne_recamt, QStringLiteral("입금총액"));
    // textEdited comes from typing and not from setValue, so filling the panel with a stored row
    // does not recompute its stored balance.
    connect(ui->ne_recamt, &QLineEdit::textEdited, this, &TCLO010F1::ne_recamtChange);
    connect(ui->ne_recamt, &QLineEdit::returnPressed, this, &TCLO010F1::ne_recamtChange);
}

TCLO010F1::~TCLO010F1() = default;

// Runs at every show made by the program, and each time it returns the screen to the receipts tab
// and today's dates.
void TCLO010F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Spontaneous shows come from the window system, for example when a minimised window is
    // restored; leaving here keeps the user's tab, dates and typed amounts.
    if (e->spontaneous())
        return;
    his::Connect();
    ClearAll();
    // Keeps PageControl1Change from running while the tab is set, which is why the target choice
    // is hidden by hand below. bbt_SelectClick refreshes the status line at the end.
    const QSignalBlocker block(ui->PageControl1);
    ui->PageControl1->setCurrentIndex(ReceiptsTab);
    ui->rg_seltyp->setVisible(false);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_magdat->setDate(today);
    bbt_SelectClick();
}

bool TCLO010F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->Panel4 && e->type() == QEvent::MouseButtonDblClick) {
        Panel4DblClick();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

// Switches the closing date between locked and open. Opening it also reveals the conversion
// button, but just for the administrator; locking it hides the button for everyone.
void TCLO010F1::Panel4DblClick()
{
    if (ui->dtp_magdat->isEnabled()) {
        ui->dtp_magdat->setEnabled(false);
        ui->bbt_conver->setVisible(false);
        return;
    }
    ui->dtp_magdat->setEnabled(true);
    const QString admin = qvs::administratorId();
    // An empty administrator id would equal an empty user id, so it is ruled out first. The user
    // id is trimmed and upper-cased before the comparison.
    if (!admin.isEmpty() && G_UserId.trimmed().toUpper() == admin)
        ui->bbt_conver->setVisible(true);
}

// Switching tabs reads nothing from the database. The target choice appears on the deposits and
// claims tabs, whose queries are the two that use seltypTarget.
void TCLO010F1::PageControl1Change(int index)
{
    const bool receipts = index == ReceiptsTab;
    ui->bbt_insert->setEnabled(!receipts);
    ui->bbt_delete->setEnabled(!receipts);
    ui->rg_seltyp->setVisible(index == DepositsTab || index == ClaimsTab);
    showListed();
}

void TCLO010F1::showListed()
{
    // The status line speaks of the tab in view: one status bar serves the four tabs.
    auto listed = [](const StringGrid* g) {
        int n = 0;
        // Counts rows with a number in the first column, because an empty grid may still hold a
        // blank row and the claims grid ends in a total row without a number.
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).trimmed().isEmpty())
                ++n;
        return n;
    };
    int n = 0;
    switch (ui->PageControl1->currentIndex()) {
    case OverviewTab: n = listed(grid1_) + listed(grid2_); break;
    case ReceiptsTab: n = listed(grid5_); break;
    case DepositsTab: n = listed(grid4_); break;
    case ClaimsTab: n = listed(grid6_); break;
    }
    // The count is written when something is listed; otherwise the line is left to NoneListed.
    if (!kit::NoneListed(ui->StatusBar1, n < 1))
        status(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
}

// Id 1 gives CST and 2 gives INS. Id 0 gives an empty text, and so does -1 for no checked button,
// since value() returns an empty string outside the list.
QString TCLO010F1::seltypTarget() const { return QStringList{QString(), "CST", "INS"}.value(seltyp_->checkedId()); }

// The date rows are closed under and the key of the cash row; it is independent of the period
// listed.
QString TCLO010F1::closingDate() const { return ui->dtp_magdat->date().toString(QStringLiteral("yyyyMMdd")); }

void TCLO010F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

void TCLO010F1::ClearAll()
{
    clo010Reset(grid1_, kClo010PaymentHeader);
    clo010Reset(grid5_, kClo010PaymentHeader);
    clo010Reset(grid2_, kClo010CompanyHeader);
    clo010Reset(grid3_, kClo010MonthHeader);
    clo010Reset(grid4_, kClo010DepositHeader);
    clo010Reset(grid6_, kClo010ClaimHeader);
    // Finds the amount labels by their name prefix, so a new label starting with pn_ is zeroed as
    // well unless it is excluded here like pn_month.
    for (QLabel* p : findChildren<QLabel*>())
        if (p->objectName().startsWith(QLatin1String("pn_")) && p != ui->pn_month)
            p->setText(QStringLiteral("0"));
    for (TNumEdit* n : {ui->ne_caramt, ui->ne_casamt, ui->ne_recamt, ui->ne_balamt})
        n->setValue(0);
}

// The order of the steps matters. FillPayments for the first grid writes the pn_patamt labels,
// QueryCompanies adds them into the overall totals, and FillCashPanel takes the cash total as the
// day's income. Moving either one ahead of FillPayments would make it work with old figures.
void TCLO010F1::bbt_SelectClick()
{
    for (QLabel* p : {ui->pn_totcnt1, ui->pn_totamt1, ui->pn_totamt2, ui->pn_totamt3, ui->pn_totamt4, ui->pn_totamt5,
                      ui->pn_totamt6})
        p->setText(QStringLiteral("0"));
    for (TNumEdit* n : {ui->ne_caramt, ui->ne_casamt, ui->ne_recamt, ui->ne_balamt})
        n->setValue(0);
    // The overview and the receipts tab show one list: read once, filled into both.
    QueryPayments();
    FillPayments(listed_.rows, grid1_, {"pn_patamt1", "pn_patamt2", "pn_patamt3", "pn_patamt4"});
    QueryCompanies();
    FillCashPanel(fmt::Whole(ui->pn_patamt2->text()));
    FillPayments(listed_.rows, grid5_, {"pn_patam41", "pn_patam42", "pn_patam43", "pn_patam44"});
    QueryDeposits();
    QueryClaims();
    showListed();
}

// The radio ids are turned into query values: 0 is an empty text, 1 is A or Y, and 2 is B or N.
// The result stays in listed_, which later supplies the rows, the period and the closing days for
// closing and cancelling.
void TCLO010F1::QueryPayments()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString form = QStringList{QString(), "A", "B"}.value(typ_->checkedId());
    const QString filter = QStringList{QString(), "Y", "N"}.value(mag_->checkedId());
    listed_ = closing::ListPayments(from, to, form, filter);
}

// Fills one grid and four labels from the given lines. The label names must come in the order
// total, cash, card, unpaid, matching sums below.
void TCLO010F1::FillPayments(const std::vector<closing::PaymentRow>& lines, StringGrid* g, const QStringList& panels)
{
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    clo010Reset(g, kClo010PaymentHeader);
    qint64 total = 0, cash = 0, card = 0, unpaid = 0;
    if (!lines.empty()) {
        g->setRowCount(int(lines.size()) + 1);
        g->setCells(PcPkgnme, 0, QStringLiteral("묶음명(%1)").arg(lines.size()));
        int row = 0;
        for (const closing::PaymentRow& p : lines) {
            ++row;
            // A line that is no payment and carries no money is an amount still owed. One owing
            // 50,000 adds 50,000 to both total and unpaid and shows a blank paid amount.
            const bool notPaid = !p.payment() && p.money == 0;
            if (notPaid) {
                total += p.owed;
                unpaid += p.owed;
            } else {
                // A payment goes to the card sum when its kind is 카드 and to cash for any other
                // kind. Total is therefore cash plus card plus unpaid: 20,000 cash, 30,000 card
                // and 50,000 owed make 100,000.
                total += p.money;
                (p.kind == u"카드" ? card : cash) += p.money;
            }
            g->setRow(row, {QString::number(row), fmt::Dashed(p.rcpdat), p.key.PATNUM, p.patnme,
                            notPaid ? QString() : fmt::Money(p.money), p.kind, p.closed ? kClo010Mark : QString(),
                            p.pkgnme, fmt::Dashed(p.visdat), clo010PackageKinds(kinds, p.pkgcod), p.custnm});
            // The second setRow begins at PcAmount and fills the hidden columns; its values must
            // keep the order of the column enum.
            g->setRow(row,
                      {p.amount, p.saupno, p.custcd, p.key.EXMDAT, p.key.EXMSBK, p.key.EXMTYP, p.key.EXMKND,
                       p.key.EXMSEQ, p.orddat, p.ordnum, p.recdat, p.recnum, p.resno},
                      PcAmount);
        }
        clo010Align(g, {PcNumber, PcRcpdat, PcPatnum, PcPatnme, PcPayKind, PcMark, PcShownOrddat}, {PcShownAmount});
    }
    const qint64 sums[] = {total, cash, card, unpaid};
    for (int i = 0; i < 4; ++i)
        if (auto* p = findChild<QLabel*>(panels.at(i)))
            p->setText(fmt::Money(sums[i]));
}

// Sums the visits by company for the second overview grid, then builds the overall totals from
// these sums and the payment labels. It therefore has to follow FillPayments for grid1_.
void TCLO010F1::QueryCompanies()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString form = QStringList{QString(), "A", "B"}.value(typ_->checkedId());
    const QString filter = QStringList{QString(), "Y", "N"}.value(mag_->checkedId());
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    clo010Reset(grid2_, kClo010CompanyHeader);
    RIMMAGAMT r;
    const int n = r.SumVisitsByCompany(from, to, form, filter, QString());
    qint64 count = 0, pkg = 0, cst = 0, ins = 0;
    if (n > 0) {
        grid2_->setRowCount(n + 1);
        grid2_->setCells(CoCustnm, 0, QStringLiteral("사업장명(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            // CADAMT is added to both the package and the company amount, not to the insurer's.
            // With 100 for the package, 60 for the company, 40 for the insurer and 20 in CADAMT,
            // the row shows 120, 80 and 40.
            const qint64 p = fmt::Whole(r.PKGAMT[i]), c = fmt::Whole(r.CSTAMT[i]), s = fmt::Whole(r.INSAMT[i]),
                         ca = fmt::Whole(r.CADAMT[i]);
            grid2_->setRow(
                row, {QString::number(row), r.CUSTNM[i], kinds.value(r.EXMKND[i]), r.PATNUM[i], fmt::Money(p + ca),
                      fmt::Money(c + ca), fmt::Money(s), r.MAGDAT[i].trimmed().isEmpty() ? QString() : kClo010Mark});
            // The unformatted values go into the hidden columns from CoSaupno on, in the order of
            // the column enum.
            grid2_->setRow(row,
                           {r.SAUPNO[i], r.CUSTCD[i], r.EXMTYP[i], r.EXMKND[i], r.ORDDAT[i], r.PKGAMT[i], r.CSTAMT[i],
                            r.INSAMT[i], r.CADAMT[i], r.PADAMT[i], r.PATNUM[i], r.MAGDAT[i]},
                           CoSaupno);
            // PATNUM holds the number of people here, not a patient number.
            count += fmt::Whole(r.PATNUM[i]);
            pkg += p + ca;
            cst += c + ca;
            ins += s;
        }
        clo010Align(grid2_, {CoNumber, CoKind, CoMark}, {CoPeople, CoPkgamt, CoCstamt, CoInsamt});
    }
    ui->pn_cstamt1->setText(fmt::Money(count));
    ui->pn_cstamt2->setText(fmt::Money(pkg));
    ui->pn_cstamt3->setText(fmt::Money(cst));
    ui->pn_cstamt4->setText(fmt::Money(ins));
    // Adds the payment lines to the people counted above. Four payments make five grid rows and so
    // count as 4; a blank first number cell means an empty list and counts as 0.
    ui->pn_totcnt1->setText(fmt::Money(
        (grid1_->rowCount() > 1 && !grid1_->cells(PcNumber, 1).isEmpty() ? grid1_->rowCount() - 1 : 0) + count));
    // The payment figures are read back from the label texts, so the labels have to hold this
    // query's amounts by now.
    ui->pn_totamt1->setText(fmt::Money(fmt::Whole(ui->pn_patamt1->text()) + pkg));
    ui->pn_totamt2->setText(ui->pn_patamt2->text());
    ui->pn_totamt3->setText(ui->pn_patamt3->text());
    ui->pn_totamt4->setText(ui->pn_patamt4->text());
    ui->pn_totamt5->setText(fmt::Money(cst));
    ui->pn_totamt6->setText(fmt::Money(ins));
}

// A row already stored for the closing date takes precedence: its income, deposit, balance and
// remark are shown as saved. Without one, income is the cash total passed in, the deposit is 0 and
// the balance is worked out from the amount carried forward.
void TCLO010F1::FillCashPanel(qint64 income)
{
    const QString date = closingDate();
    // Worked out anew on each call, so the amount carried forward is shown from the earlier
    // closings even when the day has its own stored row.
    carried_ = closing::CarriedForward(date);
    ui->ne_caramt->setValue(double(carried_));
    RIMMACAST cash;
    if (cash.SelectByKey(date, QStringLiteral("A")) > 0) {
        ui->ne_casamt->setValue(fmt::Whole(cash.CAHAMT.text()));
        ui->ne_recamt->setValue(fmt::Whole(cash.RECAMT.text()));
        ui->ne_balamt->setValue(fmt::Whole(cash.BALAMT.text()));
        ui->ed_remark->setText(cash.REMARK);
    } else {
        ui->ne_casamt->setValue(double(income));
        ui->ne_recamt->setValue(0);
        ui->ne_balamt->setValue(double(closing::Balance(carried_, income, 0)));
    }
    clo010Reset(grid3_, kClo010MonthHeader);
    RIMMACAST month;
    // Lists from the first of the closing date's month up to that date: for 20250310 that is
    // 20250301 to 20250310.
    const int n = month.ListByDateRange(date.left(6) + QStringLiteral("01"), date, QStringLiteral("A"));
    qint64 sums[4] = {0, 0, 0, 0};
    if (n > 0) {
        grid3_->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            const qint64 v[4] = {fmt::Whole(month.CARAMT[i]), fmt::Whole(month.CAHAMT[i]), fmt::Whole(month.RECAMT[i]),
                                 fmt::Whole(month.BALAMT[i])};
            grid3_->setRow(i + 1, {fmt::Dashed(month.MAGDAT[i]), fmt::Money(v[0]), fmt::Money(v[1]),
                                   fmt::Money(v[2]), fmt::Money(v[3]), month.REMARK[i]});
            // Adds the four columns up over the listed days; the sums stay 0 when the month has no
            // row yet.
            for (int k = 0; k < 4; ++k)
                sums[k] += v[k];
        }
    }
    ui->pn_totcar->setText(fmt::Money(sums[0]));
    ui->pn_totcah->setText(fmt::Money(sums[1]));
    ui->pn_totrec->setText(fmt::Money(sums[2]));
    ui->pn_totbal->setText(fmt::Money(sums[3]));
}

void TCLO010F1::ne_recamtChange()
{
    // A deposit typed with a fraction is refused by the field; until then the balance
    // reads it as nothing deposited.
    auto won = [](const TNumEdit* field) { return kit::TypedWon(field).value_or(0); };
    // Works on what the three fields show, so a changed deposit gives its new balance before
    // anything is stored.
    ui->ne_balamt->setValue(double(closing::Balance(won(ui->ne_caramt), won(ui->ne_casamt), won(ui->ne_recamt))));
}

// The totals are zeroed before the query, because the method returns early when there are no
// deposits and the previous period's sums would otherwise remain.
void TCLO010F1::QueryDeposits()
{
    for (QLabel* p : {ui->pn_misto2, ui->pn_vatto2, ui->pn_redto2, ui->pn_recto2, ui->pn_misam2, ui->pn_vatam2,
                      ui->pn_redam2, ui->pn_recam2})
        p->setText(QStringLiteral("0"));
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString filter = QStringList{QString(), "Y", "N"}.value(mag_->checkedId());
    clo010Reset(grid4_, kClo010DepositHeader);
    RIMREQTMT r;
    const int n = r.ListReceiptsForClosing(from, to, filter, seltypTarget());
    if (n <= 0)
        return;
    const QHash<QString, QString> methods = kit::CodeNames(QStringLiteral("RET"));
    qint64 mis = 0, vat = 0, rec = 0;
    grid4_->setRowCount(n + 1);
    grid4_->setCells(DeCustnm, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The tax group decides where a row's name and memo come from: an invoice uses the company
        // name and the invoice memo, other claims use the claim file's name and their own memo
        // text.
        const bool invoice = closing::IsInvoiceGroup(r.TAXTYP[i]);
        const qint64 recamt = fmt::Whole(r.RECAMT[i]), vatamt = fmt::Whole(r.VATAMT[i]),
                     misamt = fmt::Whole(r.MISAMT[i]);
        const QString memo = invoice ? ReadTextIMREQTMT(r.TAXDAT[i], r.TAXNUM[i])
                                     : ReadTextIMREQUET(r.REQKND[i], r.TAXDAT[i], r.TAXNUM[i], QStringLiteral("TXT2"));
        // The total shown is the deposit plus VATAMT: 90,000 and 10,000 show as 100,000, followed
        // by the two parts on their own. The memo's line breaks are turned into slashes to keep it
        // on one line.
        grid4_->setRow(row,
                       {QString::number(row), r.RECNO2[i], fmt::Dashed(r.RECDAT[i]), clo010Saupno(r.SAUPNO[i]),
                        invoice ? r.CUSTNM[i] : r.FILENM[i], fmt::Money(fmt::Whole(r.TAXAMT[i])),
                        fmt::Money(recamt + vatamt), fmt::Money(recamt), fmt::Money(vatamt), fmt::Money(misamt),
                        r.RECTYP[i].trimmed().isEmpty() ? QString() : methods.value(r.RECTYP[i]),
                        r.MAGDAT[i].trimmed().isEmpty() ? QString() : kClo010Mark, LineBreaksToSlash(memo),
                        r.ADDRS1[i] + u' ' + r.ADDRS2[i]});
        // Hidden keys from DeReqknd on, which clo010Deposits reads back when closing; changing
        // their order would mix up the keys of the rows.
        grid4_->setRow(row,
                       {r.REQKND[i], r.TAXTYP[i], r.TAXDAT[i], r.TAXNUM[i], r.RECNUM[i], r.RECAMT[i], r.REQNUM[i],
                        r.RECDAT[i], r.REQMAG[i]},
                       DeReqknd);
        mis += misamt;
        vat += vatamt;
        rec += recamt;
    }
    clo010Align(grid4_, {DeNumber, DeRecno2, DeRecdat, DeSaupno, DeMethod, DeMark},
                {DeTaxamt, DeTotal, DeRecamt, DeVatamt, DeMisamt});
    // Claim files put long names into this column, so it is widened after filling.
    clo010Widen(grid4_, DeCustnm);
    ui->pn_misto2->setText(fmt::Money(mis));
    ui->pn_vatto2->setText(fmt::Money(vat));
    ui->pn_redto2->setText(QStringLiteral("0"));
    ui->pn_recto2->setText(fmt::Money(rec));
}

// Fills the claims grid and adds a total row that later readers have to skip. Without claims it
// returns early with the two sums already at zero.
void TCLO010F1::QueryClaims()
{
    ui->pn_patam31->setText(QStringLiteral("0"));
    ui->pn_patam32->setText(QStringLiteral("0"));
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString filter = QStringList{QString(), "Y", "N"}.value(mag_->checkedId());
    clo010Reset(grid6_, kClo010ClaimHeader);
    RIMREQTMT r;
    const int n = r.ListForClosing(from, to, filter, seltypTarget());
    if (n <= 0)
        return;
    qint64 sales = 0, outstanding = 0;
    // One row for the heading, n for the claims and one for the total: three claims need five
    // rows.
    grid6_->setRowCount(n + 2);
    grid6_->setCells(ClCustnm, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const QString group = r.TAXTYP[i].trimmed();
        const bool invoice = closing::IsInvoiceGroup(group);
        // Agency and measurement invoices bill claim periods; the others their visits.
        RIMRESVMT period;
        const int found = group == QLatin1String("7") || group == QLatin1String("8")
                              ? period.TaxInvoicePeriod(r.TAXDAT[i], r.TAXNUM[i])
                              : period.TaxInvoiceDateRange(r.TAXDAT[i], r.TAXNUM[i], group,
                                                           group == QLatin1String("2") ? QStringLiteral("CST")
                                                                                       : QStringLiteral("INS"));
        QString span;
        // The period stays blank unless both its first and last day are known, so no half range
        // such as a lone ~ is shown.
        if (found > 0 && !period.ORDDAT[0].trimmed().isEmpty() && !period.ORDDT2[0].trimmed().isEmpty())
            span = fmt::Dashed(period.ORDDAT[0]) + QStringLiteral(" ~ ") + fmt::Dashed(period.ORDDT2[0]);
        const qint64 taxamt = fmt::Whole(r.TAXAMT[i]), misamt = fmt::Whole(r.MISAMT[i]);
        // The first eight characters of TAXDAT are shown as the date; the full value is kept in
        // the hidden columns because the closing needs it as a key.
        grid6_->setRow(row, {QString::number(row), fmt::Dashed(r.TAXDAT[i].left(8)), clo010Saupno(r.SAUPNO[i]),
                             invoice ? r.CUSTNM[i] : r.FILENM[i], span, clo010GroupLabel(group), fmt::Money(taxamt),
                             fmt::Money(misamt), r.MAGDAT[i].trimmed().isEmpty() ? QString() : kClo010Mark,
                             r.ADDRS1[i] + u' ' + r.ADDRS2[i]});
        // The hidden columns start at ClReqknd. Amounts are stored here as plain digits, so
        // clo010Claims does not have to undo the thousands formatting.
        grid6_->setRow(row,
                       {r.REQKND[i], r.TAXDAT[i], r.TAXNUM[i], r.REQNUM[i], r.CUSTCD[i],
                        QString::number(qint64(taxamt)), QString::number(qint64(misamt)), group, r.MAGDAT[i]},
                       ClReqknd);
        sales += taxamt;
        outstanding += misamt;
    }
    // Written from ClGroupName on, which leaves the number and the hidden keys blank; showListed
    // and clo010Claims recognise the total row by those blanks.
    grid6_->setRow(n + 1, {QStringLiteral("총액"), fmt::Money(sales), fmt::Money(outstanding)}, ClGroupName);
    clo010Align(grid6_, {ClNumber, ClShownTaxdat, ClSaupno, ClPeriod, ClMark}, {ClTaxamt, ClMisamt});
    clo010Widen(grid6_, ClCustnm);
    ui->pn_patam31->setText(fmt::Money(sales));
    ui->pn_patam32->setText(fmt::Money(outstanding));
}

// Builds the sheets for the tab in view: two for the overview, one for the others. The title
// carries the closing date, not the listed period. An unknown tab gives no sheet, and
// bbt_excelClick then exports nothing.
std::vector<ListPart> TCLO010F1::ExcelSheets() const
{
    const QString date = ui->dtp_magdat->date().toString(QStringLiteral("yyyy-MM-dd"));
    auto part = [&](const StringGrid* g, const char* title) {
        return ListPart{report::RowSource::fromGrid(*g), {.title = date + QString::fromUtf8(title)}};
    };
    switch (ui->PageControl1->currentIndex()) {
    case OverviewTab:
        return {part(grid1_, " 일일마감현황"), part(grid2_, " 사업장및공단 발생금현황")};
    case ReceiptsTab: return {part(grid5_, " 일일마감현황")};
    case DepositsTab: return {part(grid4_, " 기간별매출대장 입금일자별 마감")};
    case ClaimsTab: return {part(grid6_, " 사업장 및 공단청구 마감")};
    }
    return {};
}

void TCLO010F1::bbt_excelClick()
{
    const std::vector<ListPart> sheets = ExcelSheets();
    if (!sheets.empty())
        ExportListToExcel(this, sheets);
}

// Works in three steps: look for open card requests, run the closing of the tab in view, then
// report. A refusal found in the first step skips the run, so nothing has been closed by then.
void TCLO010F1::bbt_insertClick()
{
    const QString date = closingDate();
    const int tab = ui->PageControl1->currentIndex();
    auto progress = [this](const QString& t) { status(t); };
    closing::RunResult result;
    // A card request whose outcome is not recorded holds the days open: said
    // before anything is asked.
    if (tab == ReceiptsTab)
        result.refusal = closing::RefuseOpenCards(closing::OpenCardRequests(listed_));
    else if (tab == ClaimsTab)
        result.refusal = closing::RefuseOpenCards(closing::OpenCardRequestsOfClaims(clo010Claims(grid6_)));
    if (!result.refusal) {
        if (tab == ReceiptsTab) {
            // Reads the unpaid sum of the receipts tab from its label. Above 0 the user is told
            // that those lines are left out of the closing and may stop here.
            if (fmt::Whole(ui->pn_patam44->text()) > 0 &&
                !qvs::askWarning(this, QStringLiteral("수납되지 않은 자료가 있습니다.") + kClo010Break +
                                           QStringLiteral("수납되지 않은 자료는 마감에서 제외됩니다.") + kClo010Break +
                                           QStringLiteral("마감 작업을 계속 진행하시겠습니까?")))
                return;
            result = closing::ClosePayments(listed_, true, date, G_UserId, progress);
        } else if (tab == ClaimsTab) {
            result = closing::CloseClaims(clo010Claims(grid6_), true, date, G_UserId, progress);
        } else if (tab == DepositsTab) {
            result = closing::CloseDeposits(clo010Deposits(grid4_), true, date, G_UserId, progress);
        }
    }
    // Tests the result for the card rule whether the refusal came from the check above or from the
    // run itself. This path shows its own message and leaves, so tellRun is not called as well.
    if (!result.refusedBy(closing::RuleRefused::Rule::OpenCardRequest).isEmpty()) {
        qvs::showMessage(this, result.Message());
        bbt_SelectClick();
        // Requests all on their way leave the window nothing to settle yet.
        if (result.refusal->count > 0)
            openCardRequests();
        return;
    }
    tellRun(result, true, date);
}

// Reports a finished closing or cancel and then queries again. The texts must be built before
// bbt_SelectClick, which replaces listed_ and with it the period they name.
void TCLO010F1::tellRun(const closing::RunResult& result, bool close, const QString& date)
{
    const int tab = ui->PageControl1->currentIndex();
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    // The receipts tab's payments are closed under their own days: those are named.
    QStringList days;
    // On the receipts tab the days come from the result when it has any; otherwise the date passed
    // in is named.
    for (const QString& d : tab == ReceiptsTab && !result.days.isEmpty() ? result.days : QStringList{date})
        days << fmt::Dashed(d);
    const QString named = days.join(QStringLiteral(", "));
    QString done;
    // Said of what this run did, also when it stopped part way or passed over rows
    // handled elsewhere.
    if (result.changed > 0) {
        if (tab == ReceiptsTab)
            done = named + QStringLiteral(" 마감: ") + clo010Days(listed_.from, listed_.to) + QStringLiteral(" 수납 ") +
                   QString::number(result.changed) +
                   (close ? QStringLiteral("건의 자료가 마감처리 되었습니다.")
                          : QStringLiteral("건의 자료가 마감이 취소처리 되었습니다."));
        else if (tab == ClaimsTab)
            done = clo010Done(date, from, to, QStringLiteral("청구"), result.changed, close);
        else if (tab == DepositsTab)
            done = clo010Done(date, from, to, QStringLiteral("입금"), result.changed, close);
        status(done);
    }
    if (close)
        clo010Tell(this, result, named, QStringLiteral(" 마감 자료가 처리 되었습니다.!!!"),
                   QStringLiteral(" 마감할 자료가 없습니다."));
    else
        clo010Tell(this, result, named, QStringLiteral(" 마감 자료가 취소 되었습니다.!!!"),
                   QStringLiteral(" 취소할 마감 자료가 없습니다."));
    bbt_SelectClick();
    // The list read again speaks of what is left; the line keeps what was done.
    if (!done.isEmpty())
        status(done);
}

// Offers the window for settling card requests. open() returns at once, so nothing after the call
// may count on the requests being settled; the list is read again when the dialog finishes.
void TCLO010F1::openCardRequests()
{
    if (!qvs::askWarning(this, QStringLiteral("미결 카드요청 창을 열어 정리하시겠습니까?")))
        return;
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("CardRequests"), this);
    // create can return null, in which case the method ends quietly.
    if (!d)
        return;
    // The closing stays in view: the clerk settles the requests and closes again.
    d->setAttribute(Qt::WA_DeleteOnClose);
    connect(d, &QDialog::finished, this, [this] { bbt_SelectClick(); });
    d->open();
}

// Asks before anything is reopened. On the receipts tab the date comes from the closed lines
// themselves and can differ from the date field; claims and deposits use the closing date and the
// rows listed.
void TCLO010F1::bbt_deleteClick()
{
    const int tab = ui->PageControl1->currentIndex();
    const QString today = closingDate();
    // The receipts tab cancels the closing its listed lines carry (another day's when
    // that day is listed); the other tabs reopen the closed rows of the period listed.
    QString date = today, day;
    if (tab == ReceiptsTab) {
        const QStringList closedOn = closing::ClosedOn(listed_);
        // Lines closed on two or more days cannot be cancelled in one go, since a run takes a
        // single date; the user is told to list one day and try again.
        if (closedOn.size() > 1) {
            QStringList days;
            for (const QString& d : closedOn)
                days << fmt::Dashed(d);
            qvs::showMessage(this, QStringLiteral("조회한 자료에 %1 마감된 자료가 함께 있습니다.").arg(days.join(u", ")) +
                                       kClo010Break +
                                       QStringLiteral("취소할 마감일자의 자료만 조회하여 다시 작업하세요."));
            return;
        }
        // If none of the listed lines is closed, the date from the field stays in place.
        if (!closedOn.isEmpty())
            date = closedOn.front();
        day = date == today ? QStringLiteral("금일") : fmt::Dashed(date);
    } else {
        const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
        const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
        day = from == today && to == today ? QStringLiteral("금일") : clo010Days(from, to);
    }
    if (!qvs::askWarning(this, day + QStringLiteral(" 마감자료가 영구히 삭제됩니다.") + kClo010Break +
                                   QStringLiteral("마감자료를 취소 하시겠습니까?")))
        return;
    auto progress = [this](const QString& t) { status(t); };
    closing::RunResult result;
    if (tab == ReceiptsTab) {
        // A payment closing is not cancelled while a later one exists, so closings are undone from
        // the newest back: with the 10th and 11th closed, the 11th has to go first.
        if (!closing::LaterClosing(date).isEmpty()) {
            qvs::showMessage(this, day + QStringLiteral(" 이후 마감된 자료가 있습니다.") + kClo010Break +
                                       day + QStringLiteral(" 이후 마감된 자료를 취소 후 다시 작업하세요!!!"));
            return;
        }
        result = closing::ClosePayments(listed_, false, date, G_UserId, progress);
    } else if (tab == ClaimsTab) {
        result = closing::CloseClaims(clo010Claims(grid6_), false, date, G_UserId, progress);
    } else if (tab == DepositsTab) {
        result = closing::CloseDeposits(clo010Deposits(grid4_), false, date, G_UserId, progress);
    }
    tellRun(result, false, date);
}

// Stores the cash row for the closing date from the four amount fields and the remark.
void TCLO010F1::bbt_recsavClick()
{
    const QString date = closingDate();
    // The amounts are taken in a chain: once one gives no value, the following fields are not read
    // and balance ends up empty. Testing balance alone therefore covers all four, and the
    // dereferences below are valid.
    const std::optional<qint64> carried = kit::TakeWon(ui->ne_caramt, QStringLiteral("이월금액"));
    const std::optional<qint64> income =
        carried ? kit::TakeWon(ui->ne_casamt, QStringLiteral("수입총액")) : std::nullopt;
    const std::optional<qint64> deposit =
        income ? kit::TakeWon(ui->ne_recamt, QStringLiteral("입금총액")) : std::nullopt;
    const std::optional<qint64> balance =
        deposit ? kit::TakeWon(ui->ne_balamt, QStringLiteral("금일잔액")) : std::nullopt;
    if (!balance)
        return;
    try {
        // A failed store is shown and ends the method, so the success text appears after a real
        // save and the typed amounts stay in the fields.
        closing::StoreCashRow(date, *carried, *income, *deposit, *balance, ui->ed_remark->text().trimmed(), G_UserId);
    } catch (const std::exception& e) {
        qvs::showError(this, QString(), e);
        return;
    }
    status(fmt::Dashed(date) + u' ' + QStringLiteral("현금수납 자료가 처리 되었습니다."));
    // Reads the panel back from the database, so the month's list and its sums include the row
    // just stored.
    FillCashPanel(*income);
}

// Converts the rows of the current filter on the overview and receipts tabs. They are queried
// afresh, so the grids are not used. On the other tabs result stays empty and no message appears.
void TCLO010F1::bbt_converClick()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString form = QStringList{QString(), "A", "B"}.value(typ_->checkedId());
    const QString filter = QStringList{QString(), "Y", "N"}.value(mag_->checkedId());
    auto progress = [this](const QString& t) { status(t); };
    closing::RunResult result;
    const int tab = ui->PageControl1->currentIndex();
    if (tab == OverviewTab) {
        RIMMAGAMT r;
        // The same query as the overview's company list, but with ORD as the last argument where
        // QueryCompanies passes an empty text.
        const int n = r.SumVisitsByCompany(from, to, form, filter, QStringLiteral("ORD"));
        std::vector<closing::CompanyGroup> groups;
        for (int i = 0; i < n; ++i)
            groups.push_back({.custcd = r.CUSTCD[i],
                              .custnm = r.CUSTNM[i],
                              .saupno = r.SAUPNO[i],
                              .orddat = r.ORDDAT[i],
                              .exmtyp = r.EXMTYP[i],
                              .exmknd = r.EXMKND[i],
                              .magdat = r.MAGDAT[i],
                              .patcnt = r.PATNUM[i],
                              .pkgamt = r.PKGAMT[i],
                              .cstamt = r.CSTAMT[i],
                              .insamt = r.INSAMT[i],
                              .cadamt = r.CADAMT[i],
                              .padamt = r.PADAMT[i]});
        result = closing::ConvertGroups(groups, G_UserId, progress);
    } else if (tab == ReceiptsTab) {
        RIMMAGAMT r;
        const int n = r.ListReceiptsForClosing(from, to, form, QStringLiteral("I"));
        std::vector<closing::PaymentRow> rows;
        for (int i = 0; i < n; ++i) {
            const qint64 cas = fmt::Whole(r.CASAMT[i]), car = fmt::Whole(r.CARAMT[i]);
            // Cash comes first: the amount is the cash if there is any, otherwise the card amount,
            // and empty when both are 0.
            const QString amount = cas != 0 ? QString::number(qint64(cas)) : car != 0 ? QString::number(qint64(car)) : QString();
            closing::PaymentRow p{.key = VisitKey::at(r, i),
                                  .rcpdat = r.RCPDAT[i].trimmed(),
                                  .patnme = r.PATNME[i],
                                  .custnm = r.CUSTNM[i],
                                  .amount = amount,
                                  .saupno = r.SAUPNO[i].trimmed(),
                                  .orddat = r.ORDDAT[i],
                                  .recdat = r.RECDAT[i],
                                  .recnum = r.RECNUM[i],
                                  .resno = r.RESNUM[i].trimmed(),
                                  .closed = !r.MAGDAT[i].trimmed().isEmpty()};
            rows.push_back(p);
            // A receipt paid in both ways becomes two rows: with 10,000 cash and 5,000 card, the
            // first carries 10,000 and the second 5,000. push_back copied p, so changing its
            // amount leaves the first row as it was.
            if (clo010Both(cas, car)) {
                p.amount = QString::number(qint64(car));
                rows.push_back(p);
            }
        }
        result = closing::ConvertPayments(rows, G_UserId, progress);
    }
    if (!result.Message().isEmpty())
        qvs::showError(this, result.Message(), result.details);
}
