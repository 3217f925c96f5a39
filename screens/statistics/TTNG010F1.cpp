/*
 * Four tabs list workplace examinations, measured workplaces, the examinations of measured
 * workplaces and special examination costs, each in its own grid. A query checks the year, then
 * the tab index selects the heading, loader and column counts before the rows are filled and the
 * layout is redone. The same index selects the active grid and the sheet title, so the order of
 * the tabs, the grid array and the switch branches must agree. Export takes its cells from the
 * active grid and does not query again.
 */
#include "screens/statistics/TTNG010F1.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Today.h"
#include "screens/statistics/StatisticsRules.h"
#include "ui_TTNG010F1.h"

namespace {

// Registration happens during static initialisation. The factory ignores the parent it is given:
// the screen is created without one and deletes itself on close.
const qvs::ScreenRegistrar tng010Screen("TNG010F1", [](QWidget*) -> QWidget* { return new TTNG010F1(nullptr); });

const QStringList& tng010ExamHeading()
{
    static const QStringList h = {"순번",     "사업장명(0)", "소재지",   "전화번호",       "대표자명",
                                  "업종",     "근로자수",    "남자",     "여자",           "사업자등록번호",
                                  "관리번호", "특검주기",    "지방노동관서", "담당자명", "검진기간"};
    return h;
}

const QStringList& tng010MeasuredHeading()
{
    static const QStringList h = {"순번",     "사업장명(0)", "소재지",         "전화번호",    "대표자명",
                                  "업종",     "측정기간",    "사업자등록번호", "지방노동관서"};
    return h;
}

// Columns past the end of the list, such as package columns added by a query, get the width
// `rest`.
void tng010Widths(StringGrid* g, const QList<int>& widths, int rest)
{
    for (int c = 0; c < g->colCount(); ++c)
        g->setColumnWidth(c, c < widths.size() ? widths[c] : rest);
}

// Widths go by position and match the heading lists above entry for entry; a column added to one
// must be added to the other.
const QList<int> kTng010ExamWidths = {34, 120, 150, 120, 58, 132, 60, 60, 60, 94, 70, 58, 82, 58, 150};
const QList<int> kTng010MeasuredWidths = {34, 120, 150, 120, 58, 132, 150, 100, 99};

// The order matters: the column count comes before the heading that fills it, and FitHeadings
// comes last because the fixed widths would undo its widening.
void tng010Reset(StringGrid* g, const QStringList& heading, int cols, const QList<int>& widths)
{
    g->setColCount(cols);
    g->clearContents();
    g->resetTo(heading);
    g->setFixedRows(1);
    tng010Widths(g, widths, 60);
    tng::FitHeadings(g, 1);
}

// The alignment of the columns' cells, heading included.
void tng010Align(StringGrid* g, const QList<int>& centred, const QList<int>& right)
{
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            if (GridItem* item = g->item(r, c))
                item->setTextAlignment((centred.contains(c) ? Qt::AlignHCenter
                                        : right.contains(c) ? Qt::AlignRight
                                                            : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
}

}  // namespace

TTNG010F1::TTNG010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG010F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    tng010Reset(ui->AdvStringGrid1, tng010ExamHeading(), ExamColumns, kTng010ExamWidths);
    tng010Reset(ui->AdvStringGrid2, tng010MeasuredHeading(), MeFirstPackage, kTng010MeasuredWidths);
    tng010Reset(ui->AdvStringGrid3, tng010MeasuredHeading(), MeasuredColumns, kTng010MeasuredWidths);
    StringGrid* g4 = ui->AdvStringGrid4;
    g4->setColCount(CostColumns);
    // The cost grid has no heading row, so its data starts at row 0; Panel23 carries the count
    // that the other grids show in their heading.
    g4->setFixedRows(0);
    g4->setRowCount(1);
    tng010Widths(g4, {33, 40, 60, 90, 90, 70, 60, 100, 60, 90, 60, 90, 60, 60}, 60);
    ui->ed_curryy->setText(QString::number(qvs::today().year()));
    kit::WireWorkplaceListStrip(this, ui.get());
    kit::UpperCaseAsTyped({ui->ed_curryy});
    // The code lists and the focus wait for the first show, not the construction.
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG010F1::~TTNG010F1() = default;

void TTNG010F1::FormShow()
{
    LoadFilterCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG010F1::LoadFilterCombos()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}}, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
}

tng010::Filters TTNG010F1::filters() const
{
    // All values are read fresh from the controls on each call. Dates as yyyyMMdd sort as text in
    // calendar order.
    return {.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
            .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
            .sbk = kit::ComboCode(ui->cbx_sbk),
            .typ = kit::ComboCode(ui->cbx_typ),
            .knd = kit::ComboCode(ui->cbx_knd),
            .seq = kit::ComboCode(ui->cbx_seq),
            .cust = ui->ed_cst->text().trimmed(),
            .year = ui->ed_curryy->text().trimmed()};
}

StringGrid* TTNG010F1::activeGrid() const
{
    StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4};
    // The bound keeps the index inside the array even when the tab control reports -1 for no page;
    // the first grid is then used.
    return grids[qBound(0, ui->PageControl1->currentIndex(), 3)];
}

void TTNG010F1::fill(StringGrid* g, const tng010::Rows& rows, int firstRow, int minColumns, int packageFrom)
{
    // A workplace with more packages than the spare columns widens the grid.
    g->setColCount(qMax(minColumns, packageFrom + rows.packageCells));
    // The row count is set exactly, so no rows of a longer earlier list remain. As an example of
    // the width, packageFrom 10, minColumns 20 and 13 package cells give 23 columns.
    g->setRowCount(firstRow + rows.rows.size());
    for (int i = 0; i < rows.rows.size(); ++i)
        g->setRow(firstRow + i, rows.rows[i]);
}

void TTNG010F1::bbt_SelectClick()
{
    const tng010::Filters f = filters();
    const int tab = ui->PageControl1->currentIndex();
    // The check comes before any grid is cleared, so a mistyped year leaves the previous list on
    // the screen.
    if (!tng::IsYear(f.year)) {
        qvs::showMessage(this, tng::kYearMessage);
        ui->ed_curryy->setFocus();
        ui->ed_curryy->selectAll();
        return;
    }
    StringGrid* g = activeGrid();
    kit::BusyCursor busy;
    tng010::Rows rows;
    switch (tab) {
    case 0:
        // The grid is reset before loading, so a query without results leaves an empty list with
        // "(0)" in its heading instead of the old rows.
        tng010Reset(g, tng010ExamHeading(), ExamColumns, kTng010ExamWidths);
        rows = tng010::LoadWorkplaceExams(f);
        break;
    case 1:
        tng010Reset(g, tng010MeasuredHeading(), MeFirstPackage, kTng010MeasuredWidths);
        rows = tng010::LoadMeasuredWorkplaces(f, false);
        break;
    case 2:
        tng010Reset(g, tng010MeasuredHeading(), MeasuredColumns, kTng010MeasuredWidths);
        rows = tng010::LoadMeasuredWorkplaces(f, true);
        break;
    case 3:
        g->clearContents();
        g->setRowCount(1);
        ui->Panel23->setText(QStringLiteral("부서명(0)"));
        rows = tng010::LoadSpecialCosts(f);
        break;
    default: return;
    }
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.rows.isEmpty())) {
        return;
    }
    const int n = rows.rows.size();
    // The cost list has no package columns to place: passing CostColumns as both the minimum and
    // the package start keeps that width when packageCells is 0.
    if (tab == 3) {
        fill(g, rows, 0, CostColumns, CostColumns);
        ui->Panel23->setText(QStringLiteral("부서명(%1)").arg(n));
        tng010Align(g, {0, 1, 2, 5, 6}, {8, 10, 12, 13});
        return;
    }
    // The minimum differs by tab: the second starts at MeFirstPackage and so shows package columns
    // only when the rows bring some, while the first and third keep their spare columns. Row 0 is
    // left to the heading.
    fill(g, rows, 1, tab == 0 ? int(ExamColumns) : tab == 1 ? int(MeFirstPackage) : int(MeasuredColumns),
         tab == 0 ? int(ExFirstPackage) : int(MeFirstPackage));
    // fill may have added columns that have no width yet, so the widths are applied again.
    tng010Widths(g, tab == 0 ? kTng010ExamWidths : kTng010MeasuredWidths, 60);
    // The count goes in before FitHeadings measures the text, because "사업장명(120)" needs more room
    // than "사업장명(0)".
    g->setCells(1, 0, QStringLiteral("사업장명(%1)").arg(n));
    tng::FitHeadings(g, 1);
    if (tab == 0)
        tng010Align(g, {0, 4, 9, 10, 11, 13}, {6, 7, 8});
    else
        tng010Align(g, {0, 4, 6, 7}, {});
}

void TTNG010F1::bbt_cstClick() { kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst); }

QString TTNG010F1::SheetTitle() const
{
    // The first entry, or no selection, adds no name to the title. The spaces between the names
    // stay, so unused filters leave several in a row.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    const tng010::Filters f = filters();
    const QString period = f.from + " ~ " + f.to + u' ';
    switch (ui->PageControl1->currentIndex()) {
    case 0:
        return period + name(ui->cbx_sbk) + u' ' + name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' +
               name(ui->cbx_seq) + u' ' + ui->pn_cst->text() + " 사업장별 검진실시현황";
    case 1: return period + ui->pn_cst->text() + " 작업환경측정 실시사업장현황";
    case 2: return period + ui->pn_cst->text() + " 작업환경측정 실시사업장 검진현황";
    default: return period + ui->pn_cst->text() + " 특수건강진단 개인별 실적비용 청구내역";
    }
}

QList<excel::SheetCell> TTNG010F1::SheetCells() const
{
    const StringGrid& g = *activeGrid();
    QList<excel::SheetCell> cells = tng::GridSheet(SheetTitle(), g, 0, 0, g.colCount() - 1, 4, 1);
    // Masking changes only the copied cells; the grid on the screen keeps the full resident
    // numbers.
    if (&g == ui->AdvStringGrid4)  // the workplace's cost list, every row a person
        excel::MaskResidents(cells, CoResidentNo + 1, 4);
    return cells;
}

void TTNG010F1::bbt_excelClick()
{
    // The cells are collected once, before the export begins, and the writer only passes them on.
    // It holds them by reference, so it must not be kept beyond this call.
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
