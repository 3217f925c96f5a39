/*
 * Queries received visits for the filter in the controls and runs the exchange for the rows the
 * user has marked. bbt_SelectClick fills one vector of listed_ per tab and shows element i at grid
 * row i + 1, and later steps go from a grid row back to its visit by that offset. On the first two
 * tabs the current row then loads its order or result items into a second grid. Uploads, downloads
 * and deletes go through runWithProgress, while result corrections and the text files are written
 * directly. FormShow has to connect the hospital link and fill the code combos before the first
 * query reads them.
 */
#include "screens/exchange/TCHL020F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TCHL020F1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>
#include "app/common/SqlScript.h"
#include "app/kit/ListStatus.h"
#include "app/link/HospitalLink.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"

namespace {

// The parent handed in is ignored, so the screen starts without one; WA_DeleteOnClose, set in the
// constructor, deletes it when it is closed.
const qvs::ScreenRegistrar chl020Screen("CHL020F1", [](QWidget*) -> QWidget* { return new TCHL020F1(nullptr); });

// markedVisits compares the VcMark cell with this exact text, so it has to stay the same character
// the row marker writes there.
const QString kChl020Mark = QStringLiteral("◀");

// The texts follow VisitColumn from VcNumber on. The item tab leaves out the sixth, so its VcCount
// column has no heading, and VcMark has none on any tab.
QStringList chl020VisitHeading(bool withCount)
{
    QStringList h = {"순번", "검진일자", "수진번호", "수진자명", "묶음명(0)"};
    if (withCount)
        h << QStringLiteral("검사");
    return h;
}

// The order of the texts must follow OrderColumn, because the heading and the rows are both placed
// by position.
const QStringList& chl020OrderHeading()
{
    static const QStringList h = {"순번", "검사항목(0)", "검체번호", "검사구분", "검체명", "용기명", "검사실"};
    return h;
}

// The order must follow ResultColumn; bbt_updateClick later reads the name and first result back
// from those columns.
const QStringList& chl020ResultHeading()
{
    static const QStringList h = {"순번", "검사항목(0)", "검사결과Ⅰ", "검사결과Ⅱ", "검체번호"};
    return h;
}

// Handed to the upload and file functions as a function, not as a text, so they can read the clock
// while they run instead of using the time of the click.
QString chl020Now()
{
    return qvs::now().time().toString(QStringLiteral("HH:mm"));
}

}  // namespace

// Sets up grids, editor and signals but queries nothing; the first query waits for FormShow on
// first show.
TCHL020F1::TCHL020F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCHL020F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    seltyp_ = kit::NumberedRadios(ui->rg_seltyp, 0);
    daytim_ = kit::NumberedRadios(ui->rg_daytim, 0);
    seltp2_ = kit::NumberedRadios(ui->rg_seltp2, 0);
    for (Tab t : {Tab::Orders, Tab::Results, Tab::Item}) {
        StringGrid* g = visitGrid(t);
        kit::ResetListGrid(g, chl020VisitHeading(t != Tab::Item), VisitColumns);
        new kit::RowMarker(g, VcMark, true);
    }
    kit::ResetListGrid(ui->AdvStringGrid2, chl020OrderHeading(), OrderColumns, true);
    kit::ResetListGrid(ui->AdvStringGrid4, chl020ResultHeading(), ResultColumns, true);
    // The editor is a child of the viewport, so the rectangle visualRect gives for a cell can be
    // used as its geometry without converting coordinates.
    ed_result = new QLineEdit(ui->AdvStringGrid4->viewport());
    ed_result->setObjectName(QStringLiteral("ed_result"));
    ed_result->hide();
    ed_result->installEventFilter(this);
    // The viewport is watched for the right mouse button and the editor for its keys; eventFilter
    // tells the two apart by the watched object.
    ui->AdvStringGrid4->viewport()->installEventFilter(this);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_code});
    // A name belongs to the code it was looked up for, so typing a different code wipes it until
    // the next search.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_code, &QLineEdit::textChanged, ui->pn_code, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TCHL020F1::bbt_cstClick);
    connect(ui->ed_code, &QLineEdit::returnPressed, this, &TCHL020F1::bbt_codeClick);
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_code, ui->ed_daytim, ed_result});
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TCHL020F1::bbt_cstClick);
    connect(ui->bbt_code, &QPushButton::clicked, this, &TCHL020F1::bbt_codeClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TCHL020F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TCHL020F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TCHL020F1::bbt_updateClick);
    connect(ui->bbt_dntxt, &QPushButton::clicked, this, &TCHL020F1::bbt_dntxtClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TCHL020F1::bbt_converClick);
    // idClicked comes from the user's click and not from setChecked in code, so setting a radio by
    // program starts no query.
    connect(seltyp_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    connect(daytim_, &QButtonGroup::idClicked, this, [this] { bbt_SelectClick(); });
    // The button's caption names the action chosen here; bbt_insertClick reads the same group's id
    // to pick what it runs.
    connect(seltp2_, &QButtonGroup::idClicked, this,
            [this](int id) { ui->bbt_insert->setText(seltp2_->button(id)->text()); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TCHL020F1::PageControl1Change);
    // currentCellChanged also fires for keyboard moves and for setCurrentCell, so the detail
    // follows the row however it was reached.
    connect(ui->AdvStringGrid1, &StringGrid::currentCellChanged, this, [this] { AdvStringGrid1Click(); });
    connect(ui->AdvStringGrid3, &StringGrid::currentCellChanged, this, [this] { AdvStringGrid3Click(); });
    // This grid reacts to clicks alone, so code that moves its current cell has to call
    // AdvStringGrid4Click itself, as eventFilter does.
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, [this] { AdvStringGrid4Click(); });
    // The two buttons that write text files are shown or hidden together by a double click on this
    // panel.
    kit::OnDoubleClick(this, ui->Panel2, [this] {
        const bool show = !ui->bbt_dntxt->isVisible();
        ui->bbt_dntxt->setVisible(show);
        ui->bbt_conver->setVisible(show);
    });
    kit::OnDoubleClick(this, ui->Panel1, [this] { ui->ed_daytim->setVisible(!ui->ed_daytim->isVisible()); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TCHL020F1::~TCHL020F1() = default;

StringGrid* TCHL020F1::visitGrid(Tab tab) const
{
    switch (tab) {
    case Tab::Orders:
        return ui->AdvStringGrid1;
    case Tab::Results:
        return ui->AdvStringGrid3;
    case Tab::Item:
        break;
    }
    return ui->AdvStringGrid5;
}

// setCurrentIndex emits nothing when the index is already 0, so PageControl1Change is called
// outright to set the caption and the visible controls. The dates are set before the query because
// Filter reads them.
void TCHL020F1::FormShow()
{
    his::Connect();
    ui->mm_pkgtxt->clear();
    ui->mm_pkgtx2->clear();
    kit::FillCodeGroupCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, kit::NoCodes::Keep);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->PageControl1->setCurrentIndex(0);
    PageControl1Change();
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

// The cast holds as long as the pages stand in the order of Tab: 0 orders, 1 results, 2 item.
// listed_ is indexed by the same number.
TCHL020F1::Tab TCHL020F1::ActiveTab() const
{
    return static_cast<Tab>(ui->PageControl1->currentIndex());
}

// Reads the controls afresh at each call, so a run uses what they show at that moment, not what
// the list was queried with.
specx::SpecimenFilter TCHL020F1::Filter() const
{
    specx::SpecimenFilter f;
    f.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    // checkedId is -1 when no button is checked; qMax turns that into slip 0.
    f.slip = qMax(0, seltyp_->checkedId());
    const int half = daytim_->checkedId();
    f.halfDay = half == 1 ? QStringLiteral("AM") : half == 2 ? QStringLiteral("PM") : QString();
    // Two zeros are appended to the typed time: 1200 becomes 120000, and an empty field gives 00.
    f.boundary = ui->ed_daytim->text().trimmed() + QStringLiteral("00");
    return f;
}

void TCHL020F1::PageControl1Change()
{
    const Tab tab = ActiveTab();
    for (int t = 0; t < 3; ++t)
        ui->PageControl1->setTabIcon(t, t == static_cast<int>(tab) ? style()->standardIcon(QStyle::SP_ArrowRight)
                                                                   : QIcon());
    // On the item tab the caption is copied from the checked radio, so one of seltp2_ must be
    // checked by the time that tab opens.
    ui->bbt_insert->setText(tab == Tab::Results ? QStringLiteral("Download")
                            : tab == Tab::Item  ? seltp2_->checkedButton()->text()
                                                : QStringLiteral("Upload"));
    ui->rg_seltp2->setVisible(tab == Tab::Item);
    ui->bbt_update->setVisible(tab == Tab::Results);
}

// Leaves before clearing anything when the item tab has no code, so the earlier list and its
// vector stay in step.
void TCHL020F1::bbt_SelectClick()
{
    const Tab tab = ActiveTab();
    StringGrid* g = visitGrid(tab);
    auto& rows = listed_[static_cast<int>(tab)];
    const QString code = ui->ed_code->text().trimmed();
    if (tab == Tab::Item && code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("검사코드가 없습니다."));
        ui->ed_code->setFocus();
        return;
    }
    rows.clear();
    {
        kit::BusyCursor busy;
        rows = specx::ListVisits(Filter(), tab == Tab::Item ? code : QString());
    }
    // With no rows the filling is skipped; the calls at the end still run and empty the detail
    // grid.
    if (!kit::NoneListed(ui->StatusBar1,
                         !kit::SizeListGrid(g, VcPkgnme, QStringLiteral("묶음명("), static_cast<int>(rows.size())))) {
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            const specx::SpecimenCandidate& c = rows[i];
            QStringList cells = {QString::number(i + 1), fmt::Dashed(c.visit.day.ORDDAT), c.visit.day.PATNUM,
                                 c.visit.PATNME, c.PKGNME};
            // The item tab has no count column, so its rows carry five cells instead of six.
            if (tab != Tab::Item)
                cells << c.items;
            g->setRow(i + 1, cells);
        }
        QList<int> centred = {VcNumber, VcOrddat, VcPatnum, VcPatnme};
        if (tab != Tab::Item)
            centred << VcCount;
        kit::AlignColumns(g, centred, Qt::AlignCenter);
        g->setCurrentCell(1, 0);
    }
    // Called outright as well as by signal, because an empty list may move no cell and the detail
    // of the previous visit would otherwise stay.
    if (tab == Tab::Orders)
        AdvStringGrid1Click();
    else if (tab == Tab::Results)
        AdvStringGrid3Click();
}

void TCHL020F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TCHL020F1::bbt_codeClick()
{
    if (kit::SearchInto(this, kit::SearchKind::Item, ui->ed_code, ui->pn_code,
                        {.code2 = qvs::today().toString(QStringLiteral("yyyy"))}))
        bbt_SelectClick();
}

// Guards every step that indexes listed_ by the grid's row. With three visits, rows 1 to 3 pass,
// while 0 (the heading), -1 (no current cell) and 4 fail. The number cell is checked too, so a
// blank row does not count as a visit.
bool TCHL020F1::hasCurrentVisit(Tab tab) const
{
    const StringGrid* g = visitGrid(tab);
    const int row = g->currentRow();
    return row >= 1 && row <= static_cast<int>(listed_[static_cast<int>(tab)].size()) &&
           !g->cells(VcNumber, row).isEmpty();
}

// The grid is reset before the check, so losing the current visit leaves an empty item list
// instead of the last visit's items.
void TCHL020F1::AdvStringGrid1Click()
{
    StringGrid* items = ui->AdvStringGrid2;
    kit::ResetListGrid(items, chl020OrderHeading(), OrderColumns, true);
    if (!hasCurrentVisit(Tab::Orders))
        return;
    const specx::SpecimenCandidate& c = listed_[0][size_t(ui->AdvStringGrid1->currentRow() - 1)];
    ui->mm_pkgtxt->setPlainText(c.PKGNME);
    const std::vector<specx::OrderItem> rows = specx::ListOrderItems(c.visit.day, specx::SlipGroup(Filter().slip));
    if (!kit::SizeListGrid(items, OcName, QStringLiteral("검사항목("), static_cast<int>(rows.size())))
        return;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const specx::OrderItem& r = rows[i];
        items->setRow(i + 1, {QString::number(i + 1), r.EXMNME, r.SPCNO1, r.SLPCD3, r.ROMCD3, r.SPCOD3, r.TUBCD3});
    }
    kit::AlignColumns(items, {OcNumber}, Qt::AlignCenter);
}

// Drops the grid rows, results_ and the editor together before looking for a visit;
// bbt_updateClick pairs them by index, so they must not come from different visits.
void TCHL020F1::AdvStringGrid3Click()
{
    StringGrid* grid = ui->AdvStringGrid4;
    kit::ResetListGrid(grid, chl020ResultHeading(), ResultColumns, true);
    results_.clear();
    ed_result->hide();
    ui->mm_result->clear();
    if (!hasCurrentVisit(Tab::Results))
        return;
    const specx::SpecimenCandidate& c = listed_[1][size_t(ui->AdvStringGrid3->currentRow() - 1)];
    ui->mm_pkgtx2->setPlainText(c.PKGNME);
    // Kept in a member because saving needs each item's ORDNUM, which the grid does not show.
    results_ = specx::ListResultItems(c.visit.day, specx::SlipGroup(Filter().slip));
    if (!kit::SizeListGrid(grid, RcName, QStringLiteral("검사항목("), static_cast<int>(results_.size())))
        return;
    for (int i = 0; i < static_cast<int>(results_.size()); ++i) {
        const specx::ResultItem& r = results_[i];
        grid->setRow(i + 1, {QString::number(i + 1), r.EXMNME, r.RESLT1, r.RESLT2, r.SPCNO1});
    }
    kit::AlignColumns(grid, {RcNumber}, Qt::AlignCenter);
    grid->setCurrentCell(1, RcResult1);
}

void TCHL020F1::AdvStringGrid4Click()
{
    const StringGrid* g = ui->AdvStringGrid4;
    const int row = g->currentRow();
    if (row < 1)
        return;
    ui->mm_result->setPlainText(g->cells(RcResult2, row));
    moveResultEdit(row);
}

// Position and text are set even while the editor is hidden; focus and selection are taken when it
// is visible, so an ordinary click on a row does not move the focus into a hidden field.
void TCHL020F1::moveResultEdit(int row)
{
    StringGrid* g = ui->AdvStringGrid4;
    const QRect cell = g->visualRect(g->model()->index(row, RcResult1));
    ed_result->setGeometry(cell);
    ed_result->setText(g->cells(RcResult1, row));
    if (ed_result->isVisible()) {
        ed_result->setFocus();
        ed_result->selectAll();
    }
}

// Writes to the grid cell and not to the database; bbt_updateClick does the saving. The target is
// the current row, so it must be called before that row changes.
void TCHL020F1::storeResultEdit()
{
    StringGrid* g = ui->AdvStringGrid4;
    const int row = g->currentRow();
    if (row >= 1)
        g->setCells(RcResult1, row, ed_result->text().trimmed());
}

bool TCHL020F1::eventFilter(QObject* watched, QEvent* e)
{
    StringGrid* g = ui->AdvStringGrid4;
    if (watched == g->viewport() && e->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // The right button switches the editor on and off. Returning true swallows the press, so
        // the grid does not also treat it as a cell selection.
        ed_result->setVisible(!ed_result->isVisible());
        if (ed_result->isVisible() && g->currentRow() >= 1)
            moveResultEdit(g->currentRow());
        return true;
    }
    if (watched == ed_result && e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const int row = g->currentRow();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            storeResultEdit();
            // With three items, Enter on row 2 moves to row 3, and Enter on row 3 stores the text
            // and hides the editor.
            if (row + 1 < g->rowCount() && !g->cells(RcNumber, row + 1).isEmpty()) {
                g->setCurrentCell(row + 1, RcResult1);
                AdvStringGrid4Click();
            } else {
                ed_result->hide();
            }
            return true;
        }
        // row > 1 keeps Up off the heading row, and the count check stops Down at the last row; a
        // key beyond these limits falls through to the default handling.
        if ((key == Qt::Key_Up && row > 1) || (key == Qt::Key_Down && row + 1 < g->rowCount())) {
            storeResultEdit();
            ed_result->clear();
            g->setCurrentCell(key == Qt::Key_Up ? row - 1 : row + 1, RcResult1);
            AdvStringGrid4Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Reads the marks from the grid but returns the visits from listed_, in list order. The result is
// empty when no row is marked.
std::vector<specx::SpecimenVisit> TCHL020F1::markedVisits(Tab tab) const
{
    std::vector<specx::SpecimenVisit> out;
    const StringGrid* g = visitGrid(tab);
    const auto& rows = listed_[static_cast<int>(tab)];
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        if (g->cells(VcMark, i + 1) == kChl020Mark)
            out.push_back(rows[i].visit);
    return out;
}

void TCHL020F1::runWithProgress(Tab tab, const std::function<specx::RunOutcome(int, const specx::Shown&)>& run)
{
    const int listed = static_cast<int>(listed_[static_cast<int>(tab)].size());
    // A range of 0 to 0 would make the bar a busy indicator, so an empty list still gets a maximum
    // of 1.
    ui->ProgressBar1->setRange(0, qMax(1, listed));
    ui->ProgressBar1->setValue(0);
    ui->pn_progrs->setVisible(true);
    specx::RunOutcome outcome;
    {
        kit::BusyCursor busy;
        outcome = run(listed, [this](int row, const QString& text) {
            ui->ProgressBar1->setValue(row);
            ui->StatusBar1->showMessage(text);
            // Lets the bar and the status text repaint during the run, while clicks and keys are
            // held back so that no second run can start inside this one.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    }
    ui->pn_progrs->setVisible(false);
    if (!outcome.failed.isEmpty())
        qvs::showInformation(this, QStringLiteral("처리된 자료 %1건, 처리되지 않은 자료 %2건:\r\n")
                                           .arg(outcome.items)
                                           .arg(outcome.failed.size()) +
                                       outcome.failed.join(QStringLiteral("\r\n")));
}

// Needs a current visit, yet works on the marked ones. Filter and marks are read once before the
// run, and the lambdas may capture them by reference because runWithProgress calls them before it
// returns.
void TCHL020F1::bbt_insertClick()
{
    const Tab tab = ActiveTab();
    if (!hasCurrentVisit(tab))
        return;
    const specx::SpecimenFilter f = Filter();
    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    const std::vector<specx::SpecimenVisit> visits = markedVisits(tab);
    if (tab == Tab::Orders) {
        runWithProgress(tab, [&](int listed, const specx::Shown& shown) {
            return specx::UploadOrders(visits, specx::SlipGroup(f.slip), listed, today, chl020Now, shown);
        });
        AdvStringGrid1Click();
        return;
    }
    if (tab == Tab::Results) {
        runWithProgress(tab, [&](int listed, const specx::Shown& shown) {
            return specx::DownloadResults(visits, specx::SlipGroup(f.slip), listed, shown);
        });
        AdvStringGrid3Click();
        return;
    }
    const QString code = ui->ed_code->text().trimmed();
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("검사코드가 없습니다."));
        ui->ed_code->setFocus();
        return;
    }
    const int mode = seltp2_->checkedId();
    runWithProgress(tab, [&](int listed, const specx::Shown& shown) {
        // Mode 1 downloads and 2 deletes the item's specimens; any other id uploads, so a new
        // radio needs its own branch here.
        if (mode == 1)
            return specx::DownloadItem(visits, code, listed, shown);
        if (mode == 2)
            return specx::DeleteItemSpecimens(visits, code, listed, shown);
        return specx::UploadItem(visits, code, listed, today, chl020Now, shown);
    });
}

void TCHL020F1::bbt_updateClick()
{
    const StringGrid* g = ui->AdvStringGrid4;
    const int current = g->currentRow();
    if (current < 1 || g->cells(RcName, current).isEmpty() || !hasCurrentVisit(Tab::Results))
        return;
    // Text still in the open editor has not reached the grid yet; storing it first puts the last
    // correction among the saved rows.
    if (ed_result->isVisible())
        storeResultEdit();
    std::vector<specx::CorrectedResult> rows;
    // Sends every item of the visit, changed or not. results_[i] supplies the order number for the
    // name and result at grid row i + 1.
    for (int i = 0; i < static_cast<int>(results_.size()); ++i)
        rows.push_back({results_[i].ORDNUM, g->cells(RcName, i + 1), g->cells(RcResult1, i + 1)});
    const VisitDay day = listed_[1][size_t(ui->AdvStringGrid3->currentRow() - 1)].visit.day;
    kit::BusyCursor busy;
    specx::SaveResults(day, rows, [this](int, const QString& text) { ui->StatusBar1->showMessage(text); });
}

namespace {

// Takes the whole list without looking at marks and skips visits whose order date is blank.
std::vector<specx::SpecimenVisit> chl020Listed(const std::vector<specx::SpecimenCandidate>& rows)
{
    std::vector<specx::SpecimenVisit> out;
    for (const specx::SpecimenCandidate& c : rows)
        if (!c.visit.day.ORDDAT.trimmed().isEmpty())
            out.push_back(c.visit);
    return out;
}

}  // namespace

// The patient file is written before the order file; a ScriptError in either ends the work and is
// shown, so a failure in the second leaves the first already written.
void TCHL020F1::bbt_dntxtClick()
{
    if (!hasCurrentVisit(Tab::Orders))
        return;
    const std::vector<specx::SpecimenVisit> visits = chl020Listed(listed_[0]);
    const int listed = static_cast<int>(listed_[0].size());
    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    auto shown = [this](int, const QString& text) { ui->StatusBar1->showMessage(text); };
    try {
        kit::BusyCursor busy;
        specx::WriteHandOverFile(QStringLiteral("OSBQUE01.txt"), specx::PatientLines(visits), true);
        for (const specx::SpecimenVisit& v : visits)
            shown(v.row, QStringLiteral("%1 ==> %2 : ").arg(listed).arg(v.row) + v.PATNME +
                             QStringLiteral(" 자료가 처리되었습니다."));
        specx::WriteHandOverFile(QStringLiteral("OSBQUE02.txt"),
                                 specx::OrderLines(visits, specx::FileSlipGroup(Filter().slip), today, chl020Now, shown));
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    }
}

void TCHL020F1::bbt_converClick()
{
    if (ActiveTab() != Tab::Orders)
        return;
    const std::vector<specx::SpecimenVisit> visits = chl020Listed(listed_[0]);
    // The year for the mapping and extra item scripts comes from the last visit of the list, and
    // is empty when nothing is listed.
    const QString year = visits.empty() ? QString() : visits.back().EXAMYY;
    auto shown = [this](int, const QString& text) { ui->StatusBar1->showMessage(text); };
    try {
        kit::BusyCursor busy;
        specx::WriteHandOverFile(QStringLiteral("IMEXAMMT.txt"), specx::ItemRowScript(visits, shown), true);
        specx::WriteHandOverFile(QStringLiteral("IMOITEMT.txt"), specx::MappingScript(year));
        specx::WriteHandOverFile(QStringLiteral("IMCITEMT.txt"), specx::ExtraItemScript(year));
    } catch (const sqlscript::ScriptError& e) {
        qvs::showError(this, e.text(), e.detail());
    }
}
