/*
 * Lists examinees by judgement code on the first tab and their finding lines on the second, both
 * for a span of dates. bbt_SelectClick loads the list of the open tab; changing tabs loads
 * nothing. The sort order is kept as text in two panels, written by a click on a heading and read
 * back by filters(). The judgement dates have no column in the grid and are held in
 * judgementDates_, in step with the first grid's rows, until PrintForm joins them again. Export
 * and print work from the loaded grids.
 */
#include "screens/statistics/TTNG060F1.h"

#include "app/common/Utilities.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "screens/statistics/TTNG060F2.h"
#include "ui_TTNG060F1.h"

namespace {

const qvs::ScreenRegistrar tng060Screen("TNG060F1", [](QWidget*) -> QWidget* { return new TTNG060F1(nullptr); });

// Sixteen captions in the order of the cells of an examinee row. setHeadingCount later deals with
// the count in the findings caption.
const QStringList& tng060ExamineeHeading()
{
    static const QStringList h = {"순번",     "검진일자", "수진번호",   "수진자명",     "주민등록번호", "성별",
                                  "나이",     "사원번호", "입사일자",   "부서명",       "판정소견(0)",  "조치사항",
                                  "업무적합성", "사후관리", "사업장명", "소재지"};
    return h;
}

// Eleven captions; compared with the examinee list, the hire date, fitness, follow-up and
// workplace columns are absent.
const QStringList& tng060LineHeading()
{
    static const QStringList h = {"순번",     "검진일자", "수진번호", "수진자명", "주민등록번호", "성별",
                                  "나이",     "사원번호", "부서명",   "소견명(0)", "조치사항"};
    return h;
}

// Brings a grid back to its bare heading and is used both at start and before each load. `widths`
// must not have more entries than `heading`, since its length drives the loop.
void tng060Reset(StringGrid* g, const QStringList& heading, const QList<int>& widths)
{
    g->setColCount(heading.size());
    g->clearContents();
    g->resetTo(heading);
    g->setFixedRows(1);
    for (int c = 0; c < widths.size(); ++c)
        g->setColumnWidth(c, widths[c]);
    tng::FitHeadings(g, 1);
}

// One width per caption, 16 here and 11 below; a new column needs an entry in both lists.
const QList<int> kTng060ExamineeWidths = {34, 70, 58, 60, 100, 34, 34, 58, 70, 120, 150, 200, 70, 100, 150, 199};
const QList<int> kTng060LineWidths = {34, 70, 58, 60, 100, 34, 34, 58, 120, 150, 302};

}  // namespace

TTNG060F1::TTNG060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG060F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
    }
    tng060Reset(ui->AdvStringGrid1, tng060ExamineeHeading(), kTng060ExamineeWidths);
    tng060Reset(ui->AdvStringGrid2, tng060LineHeading(), kTng060LineWidths);
    kit::WireWorkplaceListStrip(this, ui.get());
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TTNG060F1::AdvStringGrid1ClickCell);
    // PrintForm reads the first grid alone, so the print controls are hidden on the other tab.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int tab) {
        ui->bbt_print->setVisible(tab == 0);
        ui->cbx_prntyp->setVisible(tab == 0);
    });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Needs the complete Ui type, which is known here and not in the header.
TTNG060F1::~TTNG060F1() = default;

// The code boxes have to be filled before "D1" can be selected, and both come before the first
// load, which uses that selection.
void TTNG060F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"},
                          {ui->cbx_jug, "JGC"}},
                         kit::NoCodes::Keep);
    kit::SelectCode(ui->cbx_jug, QStringLiteral("D1"));
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

tng060::Filters TTNG060F1::filters() const
{
    tng060::Filters f{.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                      .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                      .sbk = kit::ComboCode(ui->cbx_sbk),
                      .typ = kit::ComboCode(ui->cbx_typ),
                      .knd = kit::ComboCode(ui->cbx_knd),
                      .seq = kit::ComboCode(ui->cbx_seq),
                      .cust = ui->ed_cst->text().trimmed(),
                      .jug = kit::ComboCode(ui->cbx_jug)};
    f.withType = ui->cbx_jugtyp->isChecked();
    // The key first, then the direction, the same pair that the heading click stores.
    f.sort = {ui->pn_sortyp->text(), ui->pn_sortp2->text()};
    return f;
}

// Both branches reset their grid before reading, so an empty result does not leave old rows on the
// screen.
void TTNG060F1::bbt_SelectClick()
{
    const tng060::Filters f = filters();
    if (ui->PageControl1->currentIndex() == 0) {
        StringGrid* g = ui->AdvStringGrid1;
        tng060Reset(g, tng060ExamineeHeading(), kTng060ExamineeWidths);
        // Has to be cleared together with the grid; dates left from the former list would be
        // printed beside the wrong examinees.
        judgementDates_.clear();
        kit::BusyCursor busy;
        const QList<tng060::ExamineeRow> rows = tng060::LoadExaminees(f);
        busy.release();
        if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
            return;
        }
        g->setRowCount(rows.size() + 1);
        // Entry i of judgementDates_ belongs to grid row i + 1, because row 0 is the heading.
        for (int i = 0; i < rows.size(); ++i) {
            g->setRow(i + 1, rows[i].cells);
            judgementDates_ << rows[i].jugdat;
        }
        // The heading text changes with the count, so the headings are fitted once more.
        g->setHeadingCount(EeFindings, rows.size());
        tng::FitHeadings(g, 1);
        // Centres the columns from the number to the resident number; the rest keep their default
        // alignment.
        for (int r = 1; r < g->rowCount(); ++r)
            for (int c = EeNumber; c <= EeResno; ++c)
                if (GridItem* item = g->item(r, c))
                    item->setTextAlignment(Qt::AlignCenter);
        return;
    }
    // Reached when the tab is not the first. These rows are plain text lists with no dates to keep
    // beside them.
    StringGrid* g = ui->AdvStringGrid2;
    tng060Reset(g, tng060LineHeading(), kTng060LineWidths);
    kit::BusyCursor busy;
    const QList<QStringList> rows = tng060::LoadFindingLines(f);
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, rows.isEmpty())) {
        return;
    }
    g->setRowCount(rows.size() + 1);
    for (int i = 0; i < rows.size(); ++i)
        g->setRow(i + 1, rows[i]);
    g->setHeadingCount(LnJugnme, rows.size());
    tng::FitHeadings(g, 1);
}

// Sorting is done by a new read and not in the grid: both panels are updated first, since
// bbt_SelectClick picks them up through filters().
void TTNG060F1::AdvStringGrid1ClickCell(int row, int col)
{
    static const QHash<int, QString> keys = {{EeOrddat, "ORD"}, {EePatnum, "PNO"}, {EePatnme, "PNM"}, {EeIpsadt, "CST"}};
    // Clicks on data rows and on headings without a sort key do nothing.
    if (row != 0 || !keys.contains(col))
        return;
    const tng::Sort next = tng::SortAfterClick({ui->pn_sortyp->text(), ui->pn_sortp2->text()}, keys.value(col));
    ui->pn_sortyp->setText(next.key);
    ui->pn_sortp2->setText(next.direction);
    bbt_SelectClick();
}

void TTNG060F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

// A filter box at index 0 contributes no name, though its space remains. The dates are written
// with hyphens here, while filters() passes them without.
QString TTNG060F1::SheetTitle() const
{
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    const QString head = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                         ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + name(ui->cbx_sbk) +
                         u' ' + name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' + name(ui->cbx_seq) + u' ' +
                         ui->pn_cst->text();
    return ui->PageControl1->currentIndex() == 0 ? head + " 년도별 직업병 유소견자현황 - " + ui->cbx_jug->currentText()
                                                 : head + " 년별 질환별 수진자현황";
}

QList<excel::SheetCell> TTNG060F1::SheetCells() const
{
    const bool first = ui->PageControl1->currentIndex() == 0;
    const StringGrid& g = first ? *ui->AdvStringGrid1 : *ui->AdvStringGrid2;
    // The casts give the two enums a common type for the conditional. The count less one is the
    // last column to export.
    QList<excel::SheetCell> cells =
        tng::GridSheet(SheetTitle(), g, 0, 0, (first ? int(ExamineeColumns) : int(LineColumns)) - 1, 4, 1);
    // The resident numbers are masked in the copied cells before they are returned, so the
    // workbook receives the masked form and the grid is not changed. The + 1 turns the grid's
    // zero-based column into the sheet's, which counts from 1.
    excel::MaskResidents(cells, (first ? int(EeResno) : int(LnResno)) + 1, 5);  // the workplace's list
    return cells;
}

void TTNG060F1::bbt_excelClick()
{
    const StringGrid* g =
        ui->PageControl1->currentIndex() == 0 ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    // The number is the first column of both lists, so EeNumber serves either grid. Without a
    // selected row the test falls on row 1.
    if (g->cells(EeNumber, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}

// Collects the ten values of a printed line from the first grid, with the resident number masked
// and the judgement date put in after it. The order is the one FillFindingsForm receives.
std::unique_ptr<report::Form> TTNG060F1::PrintForm() const
{
    const StringGrid* g = ui->AdvStringGrid1;
    QList<QStringList> lines;
    // The second condition stops at the last kept date, so a blank row of an empty grid, for which
    // no date exists, produces no line.
    for (int r = 1; r < g->rowCount() && r - 1 < judgementDates_.size(); ++r)
        lines.append({g->cells(EeNumber, r), g->cells(EeOrddat, r), g->cells(EePatnum, r), g->cells(EePatnme, r),
                      ResidentNoMasked(g->cells(EeResno, r)), judgementDates_[r - 1], g->cells(EeDeptnm, r), g->cells(EeFindings, r),
                      g->cells(EeCustnm, r), g->cells(EeAddress, r)});
    auto form = tng060::MakeFindingsForm();
    tng060::FillFindingsForm(*form, "년도별 " + ui->cbx_jug->currentText() + " 현황", G_LogoImage, lines);
    return form;
}

// Returns quietly when the examination date of the current row, or of row 1 if none is selected,
// is blank. The check box decides between a preview and direct output.
void TTNG060F1::bbt_printClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(EeOrddat, qMax(1, g->currentRow())).trimmed().isEmpty())
        return;
    const std::unique_ptr<report::Form> form = PrintForm();
    // A logo that cannot be read is left out; the output names it.
    const report::Document doc = report::layout(*form);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.run(doc);
}
