/*
 * Runs a window of four statistics lists on tabs: one month per package, the months of a year, and
 * the workplaces with their package counts for the month and for the year up to it. filters()
 * packs up the strip's controls, bbt_SelectClick picks the loader by tab index, and the text rows
 * that come back go into that tab's grid. Export and print take their rows from the grid without a
 * new query, so they repeat what was last loaded, while their titles come from the controls as
 * they stand at that moment. The two heading rows of a grid stay out of the data loops through
 * kHeadingRows.
 */
#include "screens/statistics/TTNG050F1.h"

#include <QDate>
#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "screens/statistics/StatisticsRules.h"
#include "screens/statistics/TTNG050F2.h"
#include "ui_TTNG050F1.h"

namespace {

// Registers the window under its name during static initialisation. The factory ignores the parent
// it is given; the window is created without one and frees itself on close.
const qvs::ScreenRegistrar tng050Screen("TNG050F1", [](QWidget*) -> QWidget* { return new TTNG050F1(nullptr); });

// One caption per column from WpNumber to WpLines, in the order LoadWorkplacePackages builds its
// rows. The "(0)" is a starting count that SelectWorkplaces overwrites.
const QStringList& tng050WorkplaceHeading()
{
    static const QStringList h = {"순번", "사업장", "사업장명(0)", "소재지", "전화번호", "명수", "건수"};
    return h;
}

// A grid emptied to its two heading rows over one blank row.
void tng050Clear(StringGrid* g)
{
    // Shrinking to three rows drops the old data but keeps the headings; the one data row left
    // still holds old text and is blanked cell by cell. setCells takes the column first, then the
    // row.
    g->setRowCount(TTNG050F1::kHeadingRows + 1);
    for (int c = 0; c < g->colCount(); ++c)
        g->setCells(c, TTNG050F1::kHeadingRows, QString());
    g->setFixedRows(TTNG050F1::kHeadingRows);
}

// Columns beyond the end of `widths` get `rest`: with {34, 149} and 65, columns 0 and 1 take the
// listed widths and the twelve months 65 each.
void tng050Widths(StringGrid* g, const QList<int>& widths, int rest)
{
    for (int c = 0; c < g->colCount(); ++c)
        g->setColumnWidth(c, c < widths.size() ? widths[c] : rest);
}

// An item exists only where a cell was filled, hence the null check. Alignment sits on the items,
// so call this after the rows are set. Note that item() takes the row first, unlike cells().
void tng050Align(StringGrid* g, const QList<int>& cols, Qt::Alignment a, int fromRow = TTNG050F1::kHeadingRows)
{
    for (int r = fromRow; r < g->rowCount(); ++r)
        for (int c : cols)
            if (GridItem* item = g->item(r, c))
                item->setTextAlignment(a | Qt::AlignVCenter);
}

}  // namespace

// The order matters: column counts come before the clearing, which walks the columns, and the year
// and month boxes are filled before BuildMonthHeaders reads them.
TTNG050F1::TTNG050F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG050F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->AdvStringGrid1->setColCount(PerformanceColumns);
    ui->AdvStringGrid2->setColCount(MonthColumns);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        tng050Clear(g);
    }
    tng050Widths(ui->AdvStringGrid1, {34, 227, 90, 110, 91, 120, 90, 90, 110}, 90);
    tng050Widths(ui->AdvStringGrid2, {34, 149}, 65);
    ResetWorkplaceGrid(ui->AdvStringGrid3);
    ResetWorkplaceGrid(ui->AdvStringGrid4);
    const QDate today = qvs::today();
    // The years run downwards from next year, so index 1 is the current year: in 2024 the list
    // starts 2025, 2024. Without a configured first year it ends at 2008.
    for (int y = today.year() + 1; y >= (G_FirstYear > 0 ? G_FirstYear : 2008); --y)
        ui->cbx_examyy->addItem(QString::number(y));
    ui->cbx_examyy->setCurrentIndex(1);
    for (int m = 1; m <= 12; ++m)
        ui->cbx_examon->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
    ui->cbx_examon->setCurrentIndex(today.month() - 1);
    BuildMonthHeaders();
    ui->pn_progrs->setVisible(false);
    ui->cbx_prntyp->setChecked(true);

    kit::WireWorkplaceListStrip(this, ui.get());
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TTNG050F1::PageControl1Change);
    // `activated` fires on a user's choice and not on setCurrentIndex, so code that changes these
    // boxes has to rebuild the headings itself, as PageControl1Change does.
    for (QComboBox* c : {ui->cbx_examyy, ui->cbx_examon})
        connect(c, &QComboBox::activated, this, [this] {
            BuildMonthHeaders();
            bbt_SelectClick();
        });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Defined here because the unique_ptr member needs the complete Ui type, which the header only
// declares ahead.
TTNG050F1::~TTNG050F1() = default;

void TTNG050F1::FormShow()
{
    LoadFilterCombos();
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG050F1::LoadFilterCombos()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
}

tng050::Filters TTNG050F1::filters() const
{
    return {.year = ui->cbx_examyy->currentText().trimmed(),
            .month = ui->cbx_examon->currentText(),
            .sbk = kit::ComboCode(ui->cbx_sbk),
            .typ = kit::ComboCode(ui->cbx_typ),
            .knd = kit::ComboCode(ui->cbx_knd),
            .seq = kit::ComboCode(ui->cbx_seq),
            .cust = ui->ed_cst->text().trimmed()};
}

// Writes the chosen year and month into the headings of the first two grids; with 2024 and 05 the
// comparison columns read "2023년05월". The old spans are cleared first because the same cells are
// merged again below.
void TTNG050F1::BuildMonthHeaders()
{
    const QString y = ui->cbx_examyy->currentText().trimmed();
    const QString m = ui->cbx_examon->currentText();
    const QString before = QString::number(y.toInt() - 1);
    StringGrid* g1 = ui->AdvStringGrid1;
    g1->clearSpans();
    g1->setRow(0, {"순번", "검  진  종  류", "본                    원", "", "", "", "", "", ""});
    g1->setRow(1, {"", "", y + "년" + m + "월실적", y + "년" + m + "월금액", y + "누계", y + "금액", "(%)",
                   before + "년" + m + "월실적", before + "년" + m + "월금액"});
    // The number and kind captions cover both heading rows; the group caption covers the seven
    // columns from PfVisits to the last one.
    g1->setSpan(0, PfNumber, 2, 1);
    g1->setSpan(0, PfKind, 2, 1);
    g1->setSpan(0, PfVisits, 1, PerformanceColumns - PfVisits);
    StringGrid* g2 = ui->AdvStringGrid2;
    g2->clearSpans();
    QStringList top = {"순번", "검  진  종  류", y + "년 월별실적"}, months = {"", ""};
    for (int i = 1; i <= 12; ++i) {
        if (i > 1)
            top << QString();
        months << QStringLiteral("%1월").arg(i, 2, 10, QLatin1Char('0'));
    }
    g2->setRow(0, top);
    g2->setRow(1, months);
    g2->setSpan(0, MoNumber, 2, 1);
    g2->setSpan(0, MoKind, 2, 1);
    g2->setSpan(0, MoJanuary, 1, 12);
    tng050Align(g1, {0, 1, 2, 3, 4, 5, 6, 7, 8}, Qt::AlignHCenter, 0);
    tng050Align(g2, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, Qt::AlignHCenter, 0);
    tng::FitHeadings(g1, kHeadingRows);
    tng::FitHeadings(g2, kHeadingRows);
}

// Returns a workplace grid to its empty state of 30 columns, whatever number the last list's
// packages left it with.
void TTNG050F1::ResetWorkplaceGrid(StringGrid* g)
{
    g->clearSpans();
    g->setColCount(WorkplaceColumns);
    tng050Clear(g);
    // tng050Clear leaves the heading rows alone, so the package codes and names of the previous
    // period have to be blanked here.
    for (int r = 0; r < kHeadingRows; ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, QString());
    g->setRow(0, tng050WorkplaceHeading());
    for (int c = WpNumber; c < WpFirstPackage; ++c)
        g->setSpan(0, c, 2, 1);
    tng050Widths(g, {34, 46, 150, 200, 120, 60, 60}, 75);
}

StringGrid* TTNG050F1::activeGrid() const
{
    StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4};
    // currentIndex() is -1 for a tab widget without pages; the clamp keeps the array access in
    // range.
    return grids[qBound(0, ui->PageControl1->currentIndex(), 3)];
}

void TTNG050F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case 0: SelectPerformance(); break;
    case 1: SelectMonths(); break;
    case 2:
    case 3: SelectWorkplaces(ui->PageControl1->currentIndex()); break;
    default: break;
    }
}

// Fills the month list. The grid is cleared before the read, so an empty result leaves the blank
// row and no figures of the former filters.
void TTNG050F1::SelectPerformance()
{
    StringGrid* g = ui->AdvStringGrid1;
    tng050Clear(g);
    kit::BusyCursor busy;
    const QList<QStringList> rows = tng050::LoadPerformance(filters());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    g->setRowCount(kHeadingRows + rows.size());
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(kHeadingRows + i, rows[i]);
    tng050Align(g, {PfNumber, PfKind}, Qt::AlignHCenter);
    tng050Align(g, {2, 3, 4, 5, 6, 7, 8}, Qt::AlignRight);
    // Shades columns 6 to 8, the ratio and the two comparison figures, on the total row as well.
    // The colour is set on the items and therefore follows setRow.
    for (int r = kHeadingRows; r < g->rowCount(); ++r)
        for (int c = PfRatio; c <= PfCompareAmount; ++c)
            if (GridItem* item = g->item(r, c))
                item->setBackground(palette().button());
}

// Works like SelectPerformance, but centres all fourteen columns.
void TTNG050F1::SelectMonths()
{
    StringGrid* g = ui->AdvStringGrid2;
    tng050Clear(g);
    kit::BusyCursor busy;
    const QList<QStringList> rows = tng050::LoadMonthlyCounts(filters());
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    g->setRowCount(kHeadingRows + rows.size());
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(kHeadingRows + i, rows[i]);
    QList<int> all;
    for (int c = 0; c < MonthColumns; ++c)
        all << c;
    tng050Align(g, all, Qt::AlignHCenter);
}

// Serves both workplace tabs: tab 2 reads one month, tab 3 January up to the chosen month and
// shows the progress panel. Any way out of this method has to hide that panel again.
void TTNG050F1::SelectWorkplaces(int tab)
{
    StringGrid* g = tab == 2 ? ui->AdvStringGrid3 : ui->AdvStringGrid4;
    ResetWorkplaceGrid(g);
    const tng050::Filters f = filters();
    const auto [from, to] = tab == 2 ? tng050::MonthPeriod(f) : tng050::YearPeriod(f);
    const bool progress = tab == 3;
    if (progress) {
        ui->ProgressBar1->setValue(0);
        ui->pn_progrs->setVisible(true);
    }
    kit::BusyCursor busy;
    const tng050::WorkplacePackages w = tng050::LoadWorkplacePackages(from, to, f);
    // The grid is cut to seven fixed columns plus one per package, code above name; three packages
    // give ten columns. This comes before the check for rows, so packages without workplaces still
    // get their headings. Without packages the 30 columns stay.
    if (!w.codes.isEmpty()) {
        g->setColCount(WpFirstPackage + w.codes.size());
        for (int j = 0; j < w.codes.size(); ++j) {
            g->setCells(WpFirstPackage + j, 0, w.codes[j]);
            g->setCells(WpFirstPackage + j, 1, w.names[j]);
        }
        tng050Widths(g, {34, 46, 150, 200, 120, 60, 60}, 75);
        tng::FitHeadings(g, kHeadingRows);
    }
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, w.rows.isEmpty())) {
        ui->pn_progrs->setVisible(false);
        return;
    }
    const int n = w.rows.size();
    // The maximum is set before the loop because QProgressBar ignores values outside its range.
    ui->ProgressBar1->setMaximum(n);
    g->setRowCount(kHeadingRows + n);
    // Puts the number of workplaces into the name heading, for example "사업장명(12)", which then has
    // to be fitted again.
    g->setCells(WpName, 0, QStringLiteral("사업장명(%1)").arg(n));
    tng::FitHeadings(g, kHeadingRows);
    for (int r = 0; r < n; ++r) {
        g->setRow(kHeadingRows + r, w.rows[r]);
        if (progress) {
            ui->ProgressBar1->setValue(r + 1);
            ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : %3 자료가 처리 되었습니다.")
                                            .arg(n)
                                            .arg(r + 1)
                                            .arg(w.workplaceNames[r]));
        }
    }
    tng050Align(g, {WpNumber, WpCode, WpExaminees, WpLines}, Qt::AlignHCenter);
    ui->pn_progrs->setVisible(false);
}

// The month box is usable on the two month tabs. On the year tabs it is disabled, yet its value
// still ends the period that is read.
void TTNG050F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    const bool monthly = tab == 0 || tab == 2;
    ui->cbx_examon->setEnabled(monthly);
    ui->bbt_print->setVisible(tab <= 1);
    ui->cbx_prntyp->setVisible(tab <= 1);
    // A past year is shown whole, so the month moves to December: choosing 2023 during 2024
    // selects index 11. The current year keeps its month.
    if (!monthly && ui->cbx_examyy->currentText().toInt() < qvs::today().year()) {
        ui->cbx_examon->setCurrentIndex(11);
        BuildMonthHeaders();
    }
    // An empty number cell means that no list is loaded, so the grid is reset. With no current
    // row, currentRow() is -1 and qMax falls back to the first data row.
    if (tab >= 2) {
        StringGrid* g = activeGrid();
        if (g->cells(WpNumber, qMax(kHeadingRows, g->currentRow())).isEmpty())
            ResetWorkplaceGrid(g);
    }
}

// Reloads only when the picker reports a choice; a cancelled one leaves the list as it is.
void TTNG050F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

// Index 0 of a filter box adds no name, but its separating space remains, so unset filters leave
// several spaces in a row.
QString TTNG050F1::SheetTitle() const
{
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    const QString y = ui->cbx_examyy->currentText().trimmed(), m = ui->cbx_examon->currentText();
    const int tab = ui->PageControl1->currentIndex();
    const QString prefix = tab == 0 || tab == 2 ? y + "년 " + m + "월" : y + "년";
    static const char* const suffixes[] = {" 월간실적", " 월별실적", " 사업장별 특수유해인자현황",
                                           " 사업장별 특수유해인자현황"};
    return prefix + u' ' + name(ui->cbx_sbk) + u' ' + name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' +
           name(ui->cbx_seq) + u' ' + ui->pn_cst->text() + QString::fromUtf8(suffixes[qBound(0, tab, 3)]);
}

QList<excel::SheetCell> TTNG050F1::SheetCells() const
{
    const int tab = ui->PageControl1->currentIndex();
    const StringGrid& g = *activeGrid();
    return tng::GridSheet(SheetTitle(), g, tab <= 1 ? 0 : 1, 0, g.colCount() - 1, 4, 1);
}

void TTNG050F1::bbt_excelClick()
{
    const StringGrid* g = activeGrid();
    // Column 1 holds the kind label or the workplace code, depending on the tab; if it is empty
    // there is no list to write.
    if (g->cells(1, qMax(kHeadingRows, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

// Copies the data rows, total included, in grid column order, because the print callbacks address
// cells by column number. An unloaded list passes on its one blank row.
std::unique_ptr<report::Form> TTNG050F1::PrintForm() const
{
    const int tab = ui->PageControl1->currentIndex();
    if (tab > 1)
        return nullptr;
    const StringGrid* g = activeGrid();
    QList<QStringList> rows;
    for (int r = kHeadingRows; r < g->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->colCount(); ++c)
            row << g->cells(c, r);
        rows << row;
    }
    auto form = tng050::MakeMonthlyForm();
    const QString y = ui->cbx_examyy->currentText().trimmed();
    if (tab == 0)
        tng050::FillMonthReport(*form, y + "년 " + ui->cbx_examon->currentText() + "월",
                                QString::number(y.toInt() - 1), rows);
    else
        tng050::FillYearReport(*form, " " + y + "년 월별실적 ", rows);
    return form;
}

void TTNG050F1::bbt_printClick()
{
    std::unique_ptr<report::Form> form = PrintForm();
    if (!form)
        return;
    // The form holds both reports but PrintForm filled just the one of this tab, so that one alone
    // is laid out. `r` belongs to `form`, which must outlive it.
    report::Report& r = form->report(ui->PageControl1->currentIndex() == 0 ? QStringLiteral("QuickRep1")
                                                                            : QStringLiteral("QuickRep2"));
    const report::Document doc = report::layout(r);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.jobName = QStringLiteral("월간실적 - TNG050F2");
    out.parent = this;
    out.run(doc);
}
