/*
 * Runs the cashier's payment screen: a daily tab lists owed and paid receipts side by side, and a
 * period tab lists money received between two dates. bbt_SelectClick is the hub: it reads the
 * lists, fills the grids and then replays a row click, which fills the payment panel and sets key_
 * on the daily tab. Payments and cancels work on that key_, check that the receipt is still as
 * listed, and end in another reading. The label pn_seltyp carries the state between these steps: N
 * means the unpaid list drives the panel, another value the paid list. paid_ and period_ hold the
 * records behind grids 2 and 3 and must stay in step with their rows.
 */
#include "screens/reception/TIMD070F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/OnceEach.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD070F1.h"
#include <QDialog>
#include <QHash>

#include "app/card/CardRequest.h"
#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/WonEdit.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/PaymentExport.h"
#include "screens/reception/PaymentPanel.h"
#include "screens/reception/ReceptionLists.h"
#include "screens/reception/TIMD015F2.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace {

// Runs during static initialisation and hands the registry a factory under this name; the screen
// itself is built when that factory is called.
const qvs::ScreenRegistrar paymentScreenRegistration("IMD070F1", [](QWidget* parent) -> QWidget* {
    return new TIMD070F1(parent);
});

// The order of these headings is the order in which bbt_SelectClick writes the first values of a
// row, so the two change together. Their number also decides which columns imd070Grid hides:
// columns beyond these nine are not shown.
const QStringList kImd070Unpaid = {"순번",     "수진번호", "수진자명", "주민번호(0)", "수납할금액",
                                   "사업장명", "묶음명",   "검진종류", "검진차수"};
const QStringList kImd070Paid = {"순번",     "수납일자", "수진번호", "수진자명", "주민번호(0)", "수납총액", "현금수납",
                                 "카드수납", "미납금액", "사업장명", "묶음명",   "검진종류",    "검진차수"};
const QStringList kImd070Period = {"순번",     "입금일자", "검진종류", "주민등록번호(0)", "수진번호", "수진자명",
                                   "검진일자", "입금액",   "수수료",   "수납형태",        "수납단말기"};

QString imd070Day(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }
// Puts the dash after the sixth digit, so 1234561234567 becomes 123456-1234567; an empty number
// stays empty instead of becoming a lone dash. The click handlers take the dash out again before
// they fill pn_resno.
QString imd070Resno(const QString& r) { return r.isEmpty() ? QString() : r.left(6) + u'-' + r.mid(6, 7); }

// The holder must already have a layout from setupUi, because the grid is added to it here. The
// grid starts with two rows, the heading and one blank row.
StringGrid* imd070Grid(QWidget* holder, const char* name, int cols, const QStringList& heading)
{
    auto* g = new StringGrid(cols, 2, holder);
    g->setObjectName(QString::fromLatin1(name));
    g->setFixedRows(1);
    holder->layout()->addWidget(g);
    // Columns without a heading are hidden but still hold values. The unpaid grid keeps its
    // receipt key and raw amounts that way, and c1 reads them back.
    for (int c = heading.size(); c < cols; ++c)
        g->setColumnHidden(c, true);
    g->resetTo(heading);
    return g;
}

// Columns up to centredTo, and from centredAgainFrom on, are centred; rightFrom to rightTo are set
// right; the rest keep their alignment. The default of 99 lies beyond the loop's limit of 14
// columns, so without that argument there is no second centred block.
void imd070Align(StringGrid* g, int row, int centredTo, int rightFrom, int rightTo, int centredAgainFrom = 99)
{
    for (int c = 0; c < g->colCount() && c < 14; ++c)
        if (GridItem* it = g->item(row, c)) {
            if (c <= centredTo || c >= centredAgainFrom)
                it->setTextAlignment(Qt::AlignCenter);
            else if (c >= rightFrom && c <= rightTo)
                it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
}

// Empties every cell below the heading; the row count stays.
void imd070Empty(StringGrid* g)
{
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, QString());
}

}  // namespace

TIMD070F1::TIMD070F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD070F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Closing the window destroys the screen along with its timer and grids, so a pointer to it
    // must not be used after close.
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = imd070Grid(ui->gridHolder1, "AdvStringGrid1", UnpaidColumns, kImd070Unpaid);
    grid2_ = imd070Grid(ui->gridHolder2, "AdvStringGrid2", PaidColumns, kImd070Paid);
    grid3_ = imd070Grid(ui->gridHolder3, "AdvStringGrid3", PeriodColumns, kImd070Period);
    panel_ = std::make_unique<pay::PaymentPanel>(this);
    // These three labels are working state, not just display: the list in use, the sort column and
    // the sort direction. LoadPeriodList is given the last two as they stand here until a heading
    // is clicked.
    ui->pn_seltyp->setText(QStringLiteral("N"));
    ui->pn_sortyp->setText(QStringLiteral("REC"));
    ui->pn_sortp2->setText(QStringLiteral("D"));
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    // In milliseconds: 90000 is a refresh every 90 seconds. The timer is started by the first
    // showEvent, not here.
    timer_->setInterval(90000);
    connect(timer_, &QTimer::timeout, this, &TIMD070F1::Timer1Timer);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD070F1::bbt_SelectClick);
    // clicked comes from the user, not from setChecked, so setting the box in code would not read
    // the lists again.
    connect(ui->cbx_userip, &QCheckBox::clicked, this, &TIMD070F1::bbt_SelectClick);
    connect(ui->bbt_recsav, &QPushButton::clicked, this, &TIMD070F1::bbt_recsavClick);
    connect(ui->bbt_recdel, &QPushButton::clicked, this, &TIMD070F1::bbt_recdelClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TIMD070F1::bbt_printClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD070F1::bbt_excelClick);
    connect(ui->bbt_cardrq, &QPushButton::clicked, this, &TIMD070F1::bbt_cardrqClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD070F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD070F1::bbt_cstClick);
    // Typing a code clears the workplace name beside it, which would belong to the former code.
    // textEdited is not sent by setText, so the name that bbt_cstClick puts in after a search
    // survives.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(grid1_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(grid1_, &StringGrid::cellDoubleClicked, this, [this] { bbt_recsavClick(); });
    connect(grid2_, &StringGrid::cellClicked, this, [this] { AdvStringGrid2Click(); });
    // Row 0 is the heading, where a click sorts; a click on a row below it only decides whether
    // printing is offered.
    connect(grid3_, &StringGrid::cellClicked, this, [this](int row, int col) {
        if (row == 0)
            AdvStringGrid3HeaderClick(col);
        else
            AdvStringGrid3Click();
    });
    connect(grid3_, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid3DblClick(); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] { tabSwitch(); });
    // A user's hand on the payment panel holds the timer's refresh back.
    connect(panel_->recamt, &QLineEdit::textEdited, this, [this] { entering_ = true; });
    // idClicked, like textEdited and activated, is not sent when code sets the value. Filling the
    // panel from a row therefore does not count as the user entering something.
    connect(panel_->rcptyp, &QButtonGroup::idClicked, this, [this] { entering_ = true; });
    connect(panel_->cadcod, &QComboBox::activated, this, [this] { entering_ = true; });
}

// Defined here because destroying panel_ through its unique_ptr needs the full PaymentPanel type.
TIMD070F1::~TIMD070F1() = default;

bool TIMD070F1::dailyTab() const { return ui->PageControl1->currentIndex() == 0; }
// With no current row (-1) or the heading current (0), c1, c2 and c3 read row 1. On an empty list
// that row is blank, so callers test a cell for being empty to learn whether a record is selected.
QString TIMD070F1::c1(int col) const { return grid1_->cells(col, qMax(1, grid1_->currentRow())); }
QString TIMD070F1::c2(int col) const { return grid2_->cells(col, qMax(1, grid2_->currentRow())); }
QString TIMD070F1::c3(int col) const { return grid3_->cells(col, qMax(1, grid3_->currentRow())); }
// Grid row r shows paid_[r - 1]. With three receipts the rows are 1 to 3 and the total is row 4,
// whose index 3 is past the end and gives the empty record. The reference points into paid_ and
// must not be kept across a reading of the daily lists, which replaces it.
const cashier::PaidRow& TIMD070F1::paid() const
{
    static const cashier::PaidRow none;
    const size_t i = size_t(qMax(1, grid2_->currentRow()) - 1);
    return i < paid_.size() ? paid_[i] : none;
}
// Works as paid() does, for period_: the three total rows below the records, or a blank list, give
// the empty record.
const cashier::PeriodRow& TIMD070F1::period() const
{
    static const cashier::PeriodRow none;
    const size_t i = size_t(qMax(1, grid3_->currentRow()) - 1);
    return i < period_.size() ? period_[i] : none;
}

void TIMD070F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    // Set up once: a window hidden and shown again keeps its dates, tab and selected row. The flag
    // is set before the tab is chosen below, because tabSwitch reads the lists only when it is
    // true.
    shown_ = true;
    panel_->checkAdministrator();
    clearPanels();
    panel_->loadCardKinds();
    ui->PageControl1->setCurrentIndex(0);
    // The dates have to be set before the reading at the end, which takes its range from them.
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_recdat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    timer_->start();
    bbt_SelectClick();
}

// Shows the number of open card requests on the button. A reading that throws leaves the count at
// 0 and does not stop the lists from being read.
void TIMD070F1::showOpenCardRequests()
{
    size_t open = 0;
    try {
        open = pay::OpenCardRequests().size();
    } catch (const std::exception&) {
    }
    ui->bbt_cardrq->setText(QStringLiteral("미결카드(%1)").arg(open));
}

void TIMD070F1::bbt_cardrqClick()
{
    // The dialog is made by its registered name, and nothing happens if none comes back. It is
    // deleted by hand after exec, and the lists are read again however it was closed.
    QDialog* d = qvs::DialogRegistry::create(QStringLiteral("CardRequests"), this);
    if (!d)
        return;
    d->exec();
    delete d;
    bbt_SelectClick();
}

// Called first by both daily click handlers, so that a blank or total row leaves nothing of the
// former patient on display.
void TIMD070F1::clearPanels()
{
    panel_->clear();
    for (QLabel* l : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmknd, ui->pn_custnm,
                      ui->pn_exmseq, ui->pn_pkgnme, ui->pn_resno})
        l->clear();
}

// The search answers through the globals G_RetCode and G_RetName. An empty code ends here and
// leaves the workplace filter and the lists as they were.
void TIMD070F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

// Reads the lists for the current filters and rebuilds the visible tab. Both branches end by
// calling a click handler, so after this returns on the daily tab key_, the panel and the buttons
// belong to the newly selected row. Callers must take what they need from the old row before
// calling it.
void TIMD070F1::bbt_SelectClick()
{
    const QString from = imd070Day(ui->dtp_FromDate->date()), to = imd070Day(ui->dtp_ToDate->date());
    const QString cust = ui->ed_cst->text().trimmed();
    const bool own = ui->cbx_userip->isChecked();
    // The totals go to 0 before the reading, so an empty list, which skips the filling below, does
    // not keep the sums of the former one.
    for (QLabel* l : {ui->pn_casamt, ui->pn_caram2, ui->pn_totamt})
        l->setText(QStringLiteral("0"));
    // The panel is about to be refilled, so whatever was being typed is gone and the timer may
    // refresh again.
    entering_ = false;
    // The open card requests as of this reading, with the lists.
    showOpenCardRequests();
    if (dailyTab()) {
        // The current row of the unpaid list is kept.
        const int keep1 = grid1_->currentRow();
        // Cells are emptied without changing the row count here; the count is set once the new
        // number of receipts is known.
        imd070Empty(grid1_);
        grid1_->setCells(UnpaidResno, 0, QStringLiteral("주민번호(0)"));
        kit::BusyCursor busy;
        const cashier::DailyLists lists = cashier::LoadDailyLists(from, to, cust, own);
        // Taken after the lists have come back, and used by showReadTime. Another message in the
        // status bar, such as the result of a payment, is not overwritten below.
        readAt_ = qvs::now();
        // The read time in the status bar is that of the lists shown.
        if (ui->StatusBar1->currentMessage().startsWith(QStringLiteral("최종 조회시간")))
            showReadTime();
        const int n = int(lists.unpaid.size());
        if (n < 1) {
            grid1_->resetTo(kImd070Unpaid);
        } else {
            // One row for the heading, n for the receipts and one for the total: with 3 receipts
            // there are 5 rows and the total is row 4.
            grid1_->setRowCount(n + 2);
            grid1_->setHeadingCount(UnpaidResno, n);
            for (int i = 0; i < n; ++i) {
                const cashier::UnpaidRow& u = lists.unpaid[size_t(i)];
                const int row = i + 1;
                grid1_->setRow(row, {QString::number(row), u.key.PATNUM, u.PATNME, imd070Resno(u.RESNO),
                                     fmt::Money(u.balance), u.CUSTNM, u.PKGNME, u.kindName, u.roundName});
                // Written from column UnpaidExmdat on, in the order of the column constants. These
                // cells are the unpaid list's only store, as no vector is kept for it as for the
                // paid list: c1 takes the receipt key, the raw amounts and the status from them,
                // so a value moved here changes what is paid.
                grid1_->setRow(row, {u.key.EXMDAT, u.key.EXMSBK, u.key.EXMTYP, u.key.EXMKND, u.key.EXMSEQ, u.RECDAT,
                                     u.RECNUM,     u.RECEID,     u.PKGCOD,     u.PKGAMT,     u.CSTAMT,     u.INSAMT,
                                     u.PADAMT,     u.CADAMT,     u.CASAMT,     u.CARAMT,     u.STATUS,     u.INSUNO,
                                     u.ADDTYP,     u.CUSTCD,     u.kindNames,  u.RCPTYP},
                               UnpaidExmdat);
                imd070Align(grid1_, row, UnpaidResno, UnpaidBalance, UnpaidBalance);
            }
            grid1_->setCells(UnpaidName, n + 1, QStringLiteral("합계"));
            grid1_->setCells(UnpaidBalance, n + 1, fmt::Money(lists.unpaidTotal));
            imd070Align(grid1_, n + 1, UnpaidResno, UnpaidBalance, UnpaidBalance);
        }
        // The row number is kept, not the patient: after a receipt leaves the list, the same
        // number may show another one. If the list has shrunk to 2 receipts it has 4 rows, so a
        // former row 5 falls back to row 1. The total row can stay current, and then the click
        // handler finds no patient and leaves the buttons disabled.
        grid1_->setCurrentCell(keep1 >= 1 && keep1 < grid1_->rowCount() ? keep1 : 1, 0);

        grid2_->resetTo(kImd070Paid);
        // The records are kept in list order so that paid() can find them by row; the grid must
        // not be sorted or filtered on its own.
        paid_ = lists.paid;
        const int m = int(paid_.size());
        if (m >= 1) {
            grid2_->setRowCount(m + 2);
            grid2_->setHeadingCount(PaidResno, m);
            for (int i = 0; i < m; ++i) {
                const cashier::PaidRow& p = paid_[size_t(i)];
                const int row = i + 1;
                grid2_->setRow(
                    row, {QString::number(row), fmt::Dashed(p.RCPDAT), p.key.PATNUM, p.PATNME, imd070Resno(p.RESNO),
                          fmt::Money(p.cash + p.card), fmt::Money(p.cash), fmt::Money(p.card), fmt::Money(p.open),
                          p.CUSTNM, p.PKGNME, p.kindName, p.roundName});
                imd070Align(grid2_, row, PaidResno, PaidReceived, PaidOpen);
            }
            ui->pn_casamt->setText(fmt::Money(lists.cash));
            ui->pn_caram2->setText(fmt::Money(lists.card));
            ui->pn_totamt->setText(fmt::Money(lists.cash + lists.card));
            // Written from PaidResno on, so the word lands under the resident number and the four
            // sums under the received, cash, card and open amounts. PaidDate stays empty in this
            // row, which is how the handlers know it is no receipt.
            grid2_->setRow(m + 1, {QStringLiteral("합계"), fmt::Money(lists.cash + lists.card), fmt::Money(lists.cash),
                                   fmt::Money(lists.card), fmt::Money(lists.open)},
                           PaidResno);
            imd070Align(grid2_, m + 1, PaidResno, PaidReceived, PaidOpen);
        }
        // Unlike the unpaid list, the paid list goes back to its first row at each reading.
        grid2_->setCurrentCell(1, 0);
        busy.release();
        // Whoever calls this after a payment or cancel sets pn_seltyp first, and so chooses which
        // list's row fills the panel.
        if (ui->pn_seltyp->text() != QLatin1String("N"))
            AdvStringGrid2Click();
        else
            AdvStringGrid1Click();
        return;
    }

    grid3_->setRowCount(1);  // drops the old rows at once instead of emptying each cell
    grid3_->setRowCount(2);
    grid3_->setCells(PeriodResno, 0, QStringLiteral("주민번호(0)"));
    // Emptied before the reading: if that throws, period() answers with the empty record instead
    // of one from the former list.
    period_.clear();
    kit::BusyCursor busy;
    // The address of this workstation limits the list when the box is ticked; otherwise an empty
    // text is passed in its place.
    cashier::PeriodList list = cashier::LoadPeriodList(from, to, cust, own ? G_EditIp : QString(),
                                                       ui->pn_sortyp->text(), ui->pn_sortp2->text());
    const int n = int(list.rows.size());
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        grid3_->resetTo(kImd070Period);
        grid3_->setCells(PeriodResno, 0, QStringLiteral("주민번호(0)"));
        busy.release();
        AdvStringGrid3Click();
        return;
    }
    // A year holds tens of thousands of rows: they go in in one pass, the grid
    // told of them once.
    grid3_->setRowCount(n + 4);
    grid3_->setHeadingCount(PeriodResno, n);
    static const QHash<int, Qt::Alignment> align = kit::ColumnAlignment(
        {PeriodAmount, PeriodFee}, Qt::AlignRight,
        kit::ColumnAlignment({PeriodNumber, PeriodDate, PeriodKind, PeriodResno, PeriodPatnum, PeriodName,
                              PeriodExamDate, PeriodForm, PeriodWorkstation},
                             Qt::AlignCenter));
    // Dates, amounts and workstations repeat down the year: each text made once.
    kit::OnceEach<QString> dashed([](const QString& d) { return fmt::Dashed(d); });
    kit::OnceEach<QString, qint64> commas([](qint64 v) { return fmt::Money(v); });
    kit::OnceEach<QString> workstation([](const QString& ip) { return pay::AfterSecondDot(ip); });
    const QString cash = QStringLiteral("현금"), card = QStringLiteral("카드");
    QStringList cells;
    kit::FillListRows(
        grid3_, n,
        [&](int i) -> const QStringList& {
            const cashier::PeriodRow& r = list.rows[size_t(i)];
            // The date is left blank on a line marked sameDay. A line marked as cash shows the
            // cash amount, even if it is marked as card too; one with neither mark shows no amount
            // and no form. The one list is reused for each row, so the returned reference holds
            // good only until the next row is asked for.
            cells = {QString(),
                     r.sameDay ? QString() : dashed(r.RECDAT),
                     r.kindNames,
                     imd070Resno(r.RESNO),
                     r.key.PATNUM,
                     r.PATNME,
                     dashed(r.ORDDAT),
                     r.cashRow ? commas(r.cash) : r.cardRow ? commas(r.card) : QString(),
                     QString(),
                     r.cashRow ? cash : r.cardRow ? card : QString(),
                     workstation(r.EDITIP)};
            return cells;
        },
        align);
    // Moved only after the grid is filled, since the function above reads list.rows. The order is
    // unchanged, so row r still matches period_[r - 1].
    period_ = std::move(list.rows);
    const QString names[] = {QStringLiteral("현금"), QStringLiteral("카드"), QStringLiteral("합계")};
    const qint64 sums[] = {list.cash, list.card, list.cash + list.card};
    for (int k = 0; k < 3; ++k) {
        // The name goes under the examination date and the sum under the amount beside it.
        // PeriodKind stays empty in these rows, which keeps printing disabled when one of them is
        // selected.
        grid3_->setRow(n + 1 + k, {names[k], fmt::Money(sums[k])}, PeriodExamDate);
        imd070Align(grid3_, n + 1 + k, PeriodExamDate, PeriodAmount, PeriodFee, PeriodForm);
    }
    ui->pn_casamt->setText(fmt::Money(list.cash));
    ui->pn_caram2->setText(fmt::Money(list.card));
    ui->pn_totamt->setText(fmt::Money(list.cash + list.card));
    grid3_->setCurrentCell(1, 0);
    busy.release();
    AdvStringGrid3Click();
}

// Reads pn_resno and key_.RECDAT, so both click handlers set these two before calling it.
void TIMD070F1::showSexAge()
{
    // A receipt is dated its visit's examination day.
    const auto [sex, age] = SexAgeOnVisitDay(ui->pn_resno->text(), key_.RECDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
}

// Makes the selected owed receipt the one to be paid: it sets key_, fills the labels and the
// panel, and allows payment but not cancelling or printing. Everything is cleared and disabled
// first, so a blank or total row ends with no action offered.
void TIMD070F1::AdvStringGrid1Click()
{
    clearPanels();
    for (QPushButton* b : {ui->bbt_recsav, ui->bbt_recdel})
        b->setToolTip(QString());
    ui->bbt_recsav->setEnabled(false);
    ui->bbt_recdel->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (c1(UnpaidPatnum).isEmpty())
        return;
    ui->bbt_recsav->setEnabled(true);
    // A click on either list switches the state, so the next reading refills the panel from the
    // list last used.
    ui->pn_seltyp->setText(QStringLiteral("N"));
    key_ = {{.PATNUM = c1(UnpaidPatnum),
             .EXMDAT = c1(UnpaidExmdat),
             .EXMSBK = c1(UnpaidExmsbk),
             .EXMTYP = c1(UnpaidExmtyp),
             .EXMKND = c1(UnpaidExmknd),
             .EXMSEQ = c1(UnpaidExmseq)},
            c1(UnpaidRecdat),
            c1(UnpaidRecnum)};
    ui->pn_patnum->setText(c1(UnpaidPatnum));
    ui->pn_patnme->setText(c1(UnpaidName));
    ui->pn_resno->setText(QString(c1(UnpaidResno)).remove(u'-'));
    showSexAge();
    ui->pn_exmknd->setText(c1(UnpaidKindNames));
    ui->pn_exmseq->setText(c1(UnpaidRound));
    ui->pn_custnm->setText(c1(UnpaidWorkplace));
    ui->pn_pkgnme->setText(c1(UnpaidPackage));
    // Taken today, whatever day the receipt was raised on (a balance owed from an earlier day).
    ui->dtp_recdat->setDate(qvs::today());
    // The cash and card already taken are summed from the stored receipts for this key, not taken
    // from the amounts in the list row.
    RIMRECEMT sum;
    sum.SumPaidReceipts(VisitKey::of(key_), key_.RECDAT,
                        key_.RECNUM, QString());
    panel_->showAmounts(pay::ChargedPanels(
        pay::PanelAmounts(fmt::Whole(c1(UnpaidPkgamt)), fmt::Whole(c1(UnpaidInsamt)), fmt::Whole(c1(UnpaidPadamt)),
                          fmt::Whole(c1(UnpaidCadamt)), fmt::Whole(sum.CASAMT.text()), fmt::Whole(sum.CARAMT.text())),
        pay::ReadVisitCharge(VisitKey::of(key_))));
    // An owed row is taken in cash unless the clerk chooses otherwise: the form a
    // paid row showed is not carried over.
    panel_->chooseForm(pay::Cash);
    // The amount offered is misamt as it stands after showAmounts, so this has to follow it. A
    // text that is no amount counts as 0.
    panel_->putIntoForm(kit::TypedWon(panel_->misamt).value_or(0));
    panel_->applyForm();
}

// The counterpart of AdvStringGrid1Click for a paid receipt: it allows cancelling and printing but
// not payment. Texts shown in the list come from the grid; the key, card details and raw amounts
// come from paid().
void TIMD070F1::AdvStringGrid2Click()
{
    clearPanels();
    for (QPushButton* b : {ui->bbt_recsav, ui->bbt_recdel})
        b->setToolTip(QString());
    ui->bbt_recsav->setEnabled(false);
    ui->bbt_recdel->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (c2(PaidDate).isEmpty())
        return;
    ui->bbt_recdel->setEnabled(true);
    ui->bbt_print->setEnabled(true);
    ui->pn_seltyp->setText(QStringLiteral("Y"));
    const cashier::PaidRow& r = paid();
    // Unlike the unpaid row, the key comes from the record, as the paid grid holds display texts
    // only.
    key_ = {r.key, r.RECDAT, r.RECNUM};
    ui->pn_patnum->setText(c2(PaidPatnum));
    ui->pn_patnme->setText(c2(PaidName));
    ui->pn_resno->setText(QString(c2(PaidResno)).remove(u'-'));
    showSexAge();
    ui->pn_exmknd->setText(r.kindNames);
    ui->pn_exmseq->setText(c2(PaidRound));
    ui->pn_custnm->setText(c2(PaidWorkplace));
    ui->pn_pkgnme->setText(c2(PaidPackage));
    // A cancel gives the money back today, not on the day it was paid.
    ui->dtp_recdat->setDate(qvs::today());
    panel_->selectCardKind(r.CARDCD);
    RIMRECEMT sum;
    sum.SumPaidReceipts(VisitKey::of(key_), key_.RECDAT, key_.RECNUM, QString());
    // Kept in a variable because the same card sum goes to the panel amounts, the card reply and
    // the card field, which must agree.
    const qint64 paidCar = fmt::Whole(sum.CARAMT.text());
    panel_->showAmounts(
        pay::ChargedPanels(pay::PanelAmounts(fmt::Whole(r.PKGAMT), fmt::Whole(r.INSAMT), fmt::Whole(r.PADAMT),
                                             fmt::Whole(r.CADAMT), fmt::Whole(sum.CASAMT.text()), paidCar, false),
                           pay::ReadVisitCharge(VisitKey::of(key_))));
    pay::PaymentPanel& p = *panel_;
    p.showCardReply({.CARDNO = r.CARDNO,
                     .CARDNM = r.CARDNM,
                     .CARDYM = r.CARDYM,
                     .CARDHB = r.CARDHB,
                     .ANSCOD = r.ANSCOD,
                     .ANSMSG = r.ANSMSG,
                     .GAMGNO = r.GAMGNO,
                     .MEIPNM = r.MEIPNM,
                     .CARDAP = r.CARDAP,
                     .CARDAT = r.CARDAT},
                    paidCar);
    // What was received, each form in its own panel: a receipt paid partly in cash
    // and partly by card shows both.
    p.casamt->setValue(double(fmt::Whole(sum.CASAMT.text())));
    p.caramt->setValue(double(paidCar));
    p.casamt->setReadOnly(true);  // what was received: nothing to type on the paid list
    // The money the cancel would give back decides, not the visit's closing stamp.
    p.showGiveBack(ui->bbt_recdel, ui->StatusBar1, key_);
}

// Runs a payment or cancel and shows its result. An empty answer from RunEvent means nothing more
// is to be done. Otherwise pn_seltyp is set before the reading: after a payment it is Y, so the
// panel is refilled from the paid list, and dailyReceipt then prints the row left current there,
// which is row 1.
void TIMD070F1::runEvent(const std::function<pay::EventResult()>& event, const QString& after)
{
    // A receipt changed since the lists were read is refused; the lists are read again.
    const std::optional<QString> done = pay::RunEvent(this, event, [this] { bbt_SelectClick(); });
    if (!done)
        return;
    ui->pn_seltyp->setText(after);
    bbt_SelectClick();
    // What was done, over what the row read again says of itself.
    ui->StatusBar1->showMessage(*done);
    if (after == QLatin1String("Y"))
        dailyReceipt();
}

// Takes payment for the selected owed receipt. The checks run before the clerk is asked: the day
// must be open and the receipt unchanged since it was listed. Card payments then go to the card
// dialog, and cash goes through the question and runEvent.
void TIMD070F1::bbt_recsavClick()
{
    if (grid1_->currentRow() < 1 || c1(UnpaidPatnum).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    // Marks the action as a payment, D being a cancel. openCardDialog compares this mark with the
    // dialog's outcome, so it has to be set before the card branch.
    p.btntyp->setText(QStringLiteral("I"));
    if (!p.dayOpen(this, false) || changedSinceListed(unpaidSeen()))
        return;
    if (p.form() == pay::Card) {
        // The receipt keeps one terminal approval: the rest of a card-paid one is
        // taken in cash, said before the card window opens.
        if (pay::CardPaymentRefusal(c1(UnpaidRcptyp), QString(), c1(UnpaidCaramt))) {
            // The list row has no card number: the receipt as stored tells an approval.
            RIMRECEMT r;
            // A receipt that is not found leaves the card number empty, as in the first test.
            const QString cardno =
                r.SelectByKey(VisitKey::of(key_), key_.RECDAT, key_.RECNUM) > 0 ? r.CARDNO.text() : QString();
            qvs::showMessage(this, pay::CardPaymentRefusal(c1(UnpaidRcptyp), cardno, c1(UnpaidCaramt))->words);
            return;
        }
        openCardDialog();
        return;
    }
    // What 현금수납 shows is what is taken: refused before the question when it is no amount to take.
    if (!p.cashAmountTaken(this))
        return;
    if (!pay::Ask(this, c1(UnpaidName) + u'(' + key_.PATNUM + QStringLiteral(")님의 자료를 수납 하시겠습니까?.")))
        return;
    if (key_.PATNUM.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자 정보가 없습니다."));
        return;
    }
    if (c1(UnpaidName).isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        return;
    }
    if (!p.readyForCash(this))
        return;
    // Filled before cashEvent is called, here as in the cancel.
    p.caramtText->setText(p.recamt->text().trimmed());
    // The true near the end marks a payment where bbt_recdelClick passes false. unpaidSeen goes
    // along, so the event carries the amounts the clerk saw in the list.
    const pay::CashEvent ev = p.cashEvent(key_,
                                          {.STATUS = c1(UnpaidStatus),
                                           .INSUNO = c1(UnpaidInsuno),
                                           .PKGCOD = c1(UnpaidPkgcod),
                                           .ADDTYP = c1(UnpaidAddtyp),
                                           .CUSTCD = c1(UnpaidCustcd)},
                                          true, unpaidSeen());
    // The event is captured by value: it was built from the grid's cells, and those are rewritten
    // when the lists are read again.
    runEvent([ev] { return pay::RecordCashPayment(ev); }, QStringLiteral("Y"));
}

// Cancels the selected paid receipt, with the same order of checks as a payment. The form shown in
// the panel decides whether it goes through the card dialog or is recorded as cash.
void TIMD070F1::bbt_recdelClick()
{
    if (grid2_->currentRow() < 1 || c2(PaidDate).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    p.btntyp->setText(QStringLiteral("D"));
    if (!p.dayOpen(this, true) || changedSinceListed(paidSeen()))
        return;
    if (p.form() == pay::Card) {
        openCardDialog();
        return;
    }
    if (!pay::Ask(this, c2(PaidName) + u'(' + key_.PATNUM + QStringLiteral(")님의 수납 자료를 취소 하시겠습니까?.")))
        return;
    if (!p.readyForCash(this))
        return;
    // This reference points into paid_, which the reading inside runEvent replaces. All that is
    // needed from it goes into ev before that.
    const cashier::PaidRow& r = paid();
    const qint64 cas = fmt::Whole(r.CASAMT), car = fmt::Whole(r.CARAMT);
    // Shows the cash part if there is one, else the card part, else 0: with 30000 in cash and
    // 20000 by card the field gets the 30000.
    p.caramtText->setText(cas > 0 ? fmt::Money(cas) : car > 0 ? fmt::Money(car) : QStringLiteral("0"));
    const pay::CashEvent ev = p.cashEvent(
        key_, {.STATUS = r.STATUS, .INSUNO = r.INSUNO, .PKGCOD = r.PKGCOD, .ADDTYP = r.ADDTYP, .CUSTCD = r.CUSTCD},
        false, paidSeen());
    runEvent([ev] { return pay::RecordCashCancel(ev); }, QStringLiteral("N"));
}

// Returns true when the caller must stop. By then the lists have been read again, so key_ and the
// current row may belong to another receipt, and going on would act on that one.
bool TIMD070F1::changedSinceListed(const pay::Seen& seen)
{
    const std::optional<pay::EventResult> changed = pay::ChangedSinceSeen(key_, seen);
    if (!changed)
        return false;
    qvs::showMessage(this, changed->message());
    bbt_SelectClick();
    return true;
}

// Collects what the list showed for the receipt, for comparison with its stored state. The values
// come from the grid's raw columns, not from the panel, where the clerk can type.
pay::Seen TIMD070F1::unpaidSeen() const
{
    // A receipt paid in part is owed too, and listed under its own type.
    return pay::Seen::of(c1(UnpaidRcptyp), c1(UnpaidPkgamt), c1(UnpaidPadamt), c1(UnpaidCasamt),
                         c1(UnpaidCaramt));
}

pay::Seen TIMD070F1::paidSeen() const
{
    // The type is fixed to Y here, while the unpaid list uses the type held in its row.
    const cashier::PaidRow& r = paid();
    return pay::Seen::of(QStringLiteral("Y"), r.PKGAMT, r.PADAMT, r.CASAMT, r.CARAMT);
}

// Runs the card dialog for a payment or a cancel and brings the screen up to date afterwards. No
// result at all leaves the screen untouched; an empty outcome still reads the lists again but
// keeps the list in use.
void TIMD070F1::openCardDialog()
{
    pay::PaymentPanel& p = *panel_;
    const bool paidList = ui->pn_seltyp->text() != QLatin1String("N");
    pay::ReceiptKey k = key_;
    // The receipt number is taken from the row of the list in use, the rest of the key from key_.
    k.RECNUM = paidList ? paid().RECNUM : c1(UnpaidRecnum);
    const std::optional<pay::PaymentPanel::CardDialogOutcome> done =
        p.runCardDialog(this, {.key = k,
                               .selType = ui->pn_seltyp->text(),
                               .patName = ui->pn_patnme->text(),
                               .resNo = ui->pn_resno->text(),
                               .sex = ui->pn_sextyp->text(),
                               .age = ui->pn_agetyp->text(),
                               .kindName = ui->pn_exmknd->text(),
                               .custName = ui->pn_custnm->text(),
                               .seqName = ui->pn_exmseq->text(),
                               .pkgName = ui->pn_pkgnme->text(),
                               .payDate = ui->dtp_recdat->date(),
                               .seen = paidList ? paidSeen() : unpaidSeen()});
    if (!done)
        return;
    const QString outcome = done->outcome;
    if (!outcome.isEmpty())
        ui->pn_seltyp->setText(outcome);
    // An outcome counts only if it fits the action asked for: Y for a payment (I) or N for a
    // cancel (D). A payment that ends with N gives neither message nor receipt. Both are worked
    // out before the reading below, which clears the panel btntyp belongs to.
    const bool approvedPayment = outcome == QLatin1String("Y") && p.btntyp->text() == QLatin1String("I");
    const bool approvedCancel = outcome == QLatin1String("N") && p.btntyp->text() == QLatin1String("D");
    bbt_SelectClick();
    if (approvedPayment || approvedCancel)
        ui->StatusBar1->showMessage(done->done);
    // A cancel prints nothing, in cash or by card; it is told in the status bar.
    if (approvedPayment)
        dailyReceipt();
}

// Prints the receipt for the current row of the paid list. It mixes that row with the panel's
// values, so the panel must have been filled from the same row, as bbt_SelectClick and a click on
// the list both do.
void TIMD070F1::dailyReceipt()
{
    if (grid2_->currentRow() < 1 || c2(PaidDate).isEmpty())
        return;
    pay::PaymentPanel& p = *panel_;
    receipt::DailyValues v;
    v.payDate = c2(PaidDate);
    v.printDate = qvs::today().toString(QStringLiteral("yyyy-MM-dd"));
    v.received = c2(PaidReceived);
    // The cells hold text made by fmt::Money, so a form that took no money is recognised by the
    // text 0. A change in how zero is written would make both forms look used.
    v.payForm = receipt::PayFormText(c2(PaidCash) != QLatin1String("0"), c2(PaidCard) != QLatin1String("0"),
                                     p.form() != pay::Cash);
    v.kind = paid().kindNames;
    v.resno = c2(PaidResno);
    v.chargeTotal = fmt::Money(p.receiptCharge());
    v.toCollect = fmt::Money(kit::TypedWon(p.rptamt).value_or(0));
    v.patnum = ui->pn_patnum->text();
    v.patnme = ui->pn_patnme->text();
    v.editIp = G_EditIp;
    if (p.form() != pay::Cash) {
        v.cardGroups = v.saleBlock = true;
        // A card slip of the card's own money when cash was paid too.
        if (c2(PaidCash) != QLatin1String("0") && c2(PaidCard) != QLatin1String("0")) {
            // With 30000 in cash and 20000 by card, the slip part states the 20000 only. A receipt
            // paid in one form leaves these two values unset.
            v.saleAmount = c2(PaidCard);
            v.saleForm = QStringLiteral("카드");
        }
        v.cardnm = p.cardnm->text();
        v.cardno = p.cardno->text();
        v.cardym = p.cardym->text();
        v.gamgno = p.gamgno->text();
        v.cardap = p.cardap->text();
        v.cardhb = p.cardhb->text();
        v.ansmsg = p.ansmsg->text();
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    // The form has to be filled before report::layout is called on it.
    receipt::FillDailyReceipt(*form, v);
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep3"))), p.preview(), QStringLiteral("영수증"));
}

// The kind is empty on the three total rows and on a blank list, so nothing can be printed from
// them.
void TIMD070F1::AdvStringGrid3Click() { ui->bbt_print->setEnabled(!c3(PeriodKind).isEmpty()); }

// Clicking one of three headings sets the sort column and turns the direction round, even when the
// column changes. From REC and D, a click on PeriodForm gives TYP and A, and a click on
// PeriodWorkstation then gives RIP and D. Other headings keep the order and just read the list
// again.
void TIMD070F1::AdvStringGrid3HeaderClick(int col)
{
    const char* key = col == PeriodDate ? "REC" : col == PeriodForm ? "TYP" : col == PeriodWorkstation ? "RIP" : nullptr;
    if (key) {
        ui->pn_sortyp->setText(QLatin1String(key));
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A"));
    }
    bbt_SelectClick();
}

// Prints a receipt for one line of the period list, after asking. The first test stops at total
// rows and blank lists, the second at rows with no record behind them.
void TIMD070F1::AdvStringGrid3DblClick()
{
    if (grid3_->currentRow() < 1 || c3(PeriodResno).isEmpty())
        return;
    const cashier::PeriodRow& r = period();
    if (r.key.PATNUM.isEmpty())
        return;
    if (!pay::Ask(this,
                  c3(PeriodName) + u'(' + r.key.PATNUM + QStringLiteral(")님의 수납 영수증을 발행 하시겠습니까?.")))
        return;
    receipt::DailyValues v;
    // Taken from the record, because the list's own date cell is blank on lines marked sameDay.
    v.payDate = fmt::Dashed(r.RECDAT);
    // All three start as the line's amount, before ChargeReceipt is given the values to work on.
    v.received = v.chargeTotal = v.toCollect = c3(PeriodAmount);
    v.kind = c3(PeriodKind);
    v.resno = c3(PeriodResno);
    v.payForm = c3(PeriodForm);
    v.patnme = c3(PeriodName);
    v.patnum = r.key.PATNUM;
    // The line's own money: the cash line of a row carrying both shows no card.
    pay::ChargeReceipt(v, r.key, r.ORDDT2, r.ORDNUM, r.cardRow);
    printReceipt(v);
}

// Takes the values as its own copy, so the print date and workstation added here do not reach the
// caller's.
void TIMD070F1::printReceipt(receipt::DailyValues v)
{
    v.printDate = qvs::today().toString(QStringLiteral("yyyy-MM-dd"));
    v.editIp = G_EditIp;
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, v);
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep3"))), panel_->preview(),
                    QStringLiteral("영수증"));
}

// Prints the whole period list, not just the selected line. The current row still has to be a
// record: on a total row or a blank list nothing is printed.
void TIMD070F1::periodReport()
{
    if (c3(PeriodKind).isEmpty())
        return;
    const QString period = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" ~ ") +
                           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    if (!pay::Ask(this, period + QStringLiteral(" 기간별 입금조회 내역을 발행 하시겠습니까?.")))
        return;
    QList<QStringList> rows;
    // Starts below the heading and runs to the end, so the three total rows are passed on as
    // ordinary rows along with the records.
    for (int r = 1; r < grid3_->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < grid3_->colCount(); ++c)
            row << grid3_->cells(c, r);
        rows << row;
    }
    std::unique_ptr<report::Form> form = receipt::makeReceiptForm();
    receipt::FillPeriodReport(*form,
                              {.period = period,
                               .editIp = G_EditIp,
                               .cardTotal = ui->pn_caram2->text(),
                               .cashTotal = ui->pn_casamt->text(),
                               .grandTotal = ui->pn_totamt->text()},
                              report::RowSource::fromRows(rows));
    receipt::Output(this, report::layout(form->report(QStringLiteral("QuickRep2"))), panel_->preview(),
                    QStringLiteral("기간별 입금 조회"));
}

void TIMD070F1::bbt_printClick()
{
    if (dailyTab())
        dailyReceipt();
    else
        periodReport();
}

// Payment and cancelling belong to the daily tab, so their buttons are hidden on the other. Before
// the first showing nothing is read, as the date range has not been set yet.
void TIMD070F1::tabSwitch()
{
    const bool daily = dailyTab();
    ui->bbt_print->setText(daily ? QStringLiteral("영수증") : QStringLiteral("인쇄"));
    ui->bbt_recsav->setVisible(daily);
    ui->bbt_recdel->setVisible(daily);
    if (shown_)
        bbt_SelectClick();
}

// Refreshes the daily tab only; the period list stays as it was read. Since entering_ is cleared
// by bbt_SelectClick alone, a half-typed payment holds the refresh back until the lists are read
// for another reason, such as F5 or the end of the payment.
void TIMD070F1::Timer1Timer()
{
    if (!dailyTab())
        return;
    // A refresh rebuilds the lists and the payment panel: it waits while a dialog
    // is open or the user is entering a payment.
    if (QApplication::activeModalWidget() || entering_)
        return;
    bbt_SelectClick();
    showReadTime();
}

// The opening words must match those bbt_SelectClick looks for in the status bar; otherwise the
// time shown would stay behind when the lists are read again.
void TIMD070F1::showReadTime()
{
    ui->StatusBar1->showMessage(QStringLiteral("최종 조회시간 : ") + readAt_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                                QStringLiteral("입니다."));
}

void TIMD070F1::bbt_excelClick()
{
    const QString base = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                         ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->pn_cst->text();
    QList<PaymentSheet> sheets;
    if (dailyTab()) {
        // The daily tab gives two sheets, one for each list. The unpaid one ends at UnpaidRound,
        // which leaves out the raw key and amount columns that follow it.
        sheets << PaymentSheet{.title = base + QStringLiteral(" 미수현황"),
                               .grid = grid1_,
                               .lastColumn = UnpaidRound,
                               .residentColumns = {UnpaidResno},
                               .textColumns = {UnpaidPatnum}}
               << PaymentSheet{.title = base + QStringLiteral(" 수납현황"),
                               .grid = grid2_,
                               .lastColumn = PaidColumns,
                               .residentColumns = {PaidResno},
                               .textColumns = {PaidPatnum}};
    } else {
        sheets << PaymentSheet{.title = base + QStringLiteral(" 기간별 입금현황"),
                               .grid = grid3_,
                               .lastColumn = PeriodWorkstation,
                               .residentColumns = {PeriodResno},
                               .textColumns = {PeriodPatnum, PeriodWorkstation}};
    }
    kit::BusyCursor busy;
    // The function refers to the local list of sheets, so it has to be called before
    // ExportWorkbook returns and must not be stored.
    ExportWorkbook(this, [&sheets](const QString& file) { return WritePaymentSheets(sheets, file); });
    busy.release();
}
