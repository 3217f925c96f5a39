/*
 * Runs the search window for findings by related disease. The inputs become a filter set,
 * LoadRelated turns that into items and rows, and the grid shows them with one extra column per
 * item; the export then reads the grid, not the database. The current sort lives in the texts of
 * two panels, which a heading click changes before searching again. Each search first resets the
 * grid, because the number of columns and their headings depend on the previous result.
 */
#include "screens/statistics/TTNG070F1.h"

#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/ScreenRegistry.h"
#include "screens/statistics/StatisticsRules.h"
#include "ui_TTNG070F1.h"

namespace {

const qvs::ScreenRegistrar tng070Screen("TNG070F1", [](QWidget*) -> QWidget* { return new TTNG070F1(nullptr); });

const QStringList& tng070Heading()
{
    static const QStringList h = {"순번",     "1차검진일자", "2차검진일자", "3차검진일자", "수진번호",
                                  "수진자명", "주민등록번호", "사원번호",   "부서명(0)",   "소견명",
                                  "조치사항", "업무적합성",  "사후관리"};
    return h;
}

// Widths of the 13 fixed columns; ResetGrid gives the item columns behind them 64 each.
const QList<int> kTng070Widths = {34, 76, 76, 76, 60, 58, 100, 58, 120, 150, 200, 70, 110};

}  // namespace

TTNG070F1::TTNG070F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG070F1)
{
    ui->setupUi(this);
    // Closing the window deletes it, so a pointer to it must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to precede ResetGrid, which sets the widths for the columns present at that moment.
    g->setColCount(RelatedColumns);
    ResetGrid();
    kit::WireWorkplaceListStrip(this, ui.get());
    connect(g, &StringGrid::cellClicked, this, &TTNG070F1::AdvStringGrid1ClickCell);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG070F1::~TTNG070F1() = default;

void TTNG070F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}},
                         kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_rel, QStringLiteral("REL"), kit::FirstEntry::None, kit::NoCodes::Keep);
    // Preselects the second entry; with fewer than two entries the combo is left as it was filled.
    if (ui->cbx_rel->count() > 1)
        ui->cbx_rel->setCurrentIndex(1);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG070F1::ResetGrid()
{
    StringGrid* g = ui->AdvStringGrid1;
    g->clearSpans();
    g->clearContents();
    // One empty data row stays below the headings, so row 2 exists even without a result and
    // bbt_excelClick can read it.
    g->setRowCount(kHeadingRows + 1);
    g->setFixedRows(kHeadingRows);
    g->setRow(0, tng070Heading());
    // The fixed columns merge both heading rows into one cell; the item columns keep them apart
    // for code and label.
    for (int c = RlNumber; c < RlFirstItem; ++c)
        g->setSpan(0, c, 2, 1);
    for (int c = 0; c < g->colCount(); ++c)
        g->setColumnWidth(c, c < kTng070Widths.size() ? kTng070Widths[c] : 64);
    tng::FitHeadings(g, 1);
}

tng070::Filters TTNG070F1::filters() const
{
    tng070::Filters f{.from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd")),
                      .to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd")),
                      .sbk = kit::ComboCode(ui->cbx_sbk),
                      .typ = kit::ComboCode(ui->cbx_typ),
                      .knd = kit::ComboCode(ui->cbx_knd),
                      .seq = kit::ComboCode(ui->cbx_seq),
                      .cust = ui->ed_cst->text().trimmed(),
                      .rel = kit::ComboCode(ui->cbx_rel)};
    // Taken from the panels, so every new search keeps the sort chosen last.
    f.sort = {ui->pn_sortyp->text(), ui->pn_sortp2->text()};
    return f;
}

void TTNG070F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Clearing before the load means that a search without a result leaves an empty list instead
    // of the previous one.
    ResetGrid();
    kit::BusyCursor busy;
    const tng070::Related related = tng070::LoadRelated(filters());
    busy.release();
    // Without items the columns stay as they were, their headings empty.
    if (!related.items.isEmpty())
        g->setColCount(RlFirstItem + related.items.size());
    // Items follow the fixed columns in list order: item 0 goes to column 13, item 1 to column 14.
    // LoadRelated appends the result cells of a row in the same order, so headings and values line
    // up.
    for (int k = 0; k < related.items.size(); ++k) {
        g->setCells(RlFirstItem + k, 0, related.items[k].code);
        g->setCells(RlFirstItem + k, 1, related.items[k].label);
    }
    tng::FitHeadings(g, kHeadingRows);
    // Items can be present without examinees; their headings are then shown above the empty row.
    if (related.rows.isEmpty())
        return;
    g->setRowCount(kHeadingRows + related.rows.size());
    for (int i = 0; i < related.rows.size(); ++i)
        g->setRow(kHeadingRows + i, related.rows[i]);
    // ResetGrid puts this heading back to a count of 0, which therefore stays when the search
    // finds nobody.
    g->setHeadingCount(RlDeptnm, related.rows.size());
}

void TTNG070F1::AdvStringGrid1ClickCell(int row, int col)
{
    static const QHash<int, QString> keys = {{RlOrddat, "ORD"}, {RlOrddt3, "PNO"}, {RlPatnum, "PNM"}, {RlEmpnum, "DPT"}};
    if (row != 0 || !keys.contains(col))
        return;
    const tng::Sort next = tng::SortAfterClick({ui->pn_sortyp->text(), ui->pn_sortp2->text()}, keys.value(col));
    // Both panels must be set before the search, since filters() reads the sort from them.
    ui->pn_sortyp->setText(next.key);
    ui->pn_sortp2->setText(next.direction);
    bbt_SelectClick();
}

void TTNG070F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

QString TTNG070F1::SheetTitle() const
{
    // The first entry, or no selection, counts as no choice and adds no text, though the blank
    // between the parts remains.
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + name(ui->cbx_sbk) + u' ' +
           name(ui->cbx_typ) + u' ' + name(ui->cbx_knd) + u' ' + name(ui->cbx_seq) + u' ' + ui->pn_cst->text() +
           " 관련질환별 소견현황 - " + ui->cbx_rel->currentText();
}

QList<excel::SheetCell> TTNG070F1::SheetCells() const
{
    // The item labels of heading row 1 are the sheet's first row; no running number.
    const StringGrid& g = *ui->AdvStringGrid1;
    QList<excel::SheetCell> cells = tng::GridSheet(SheetTitle(), g, 1, 1, g.colCount() - 1, 3, 0);
    // Masking changes the copied cells alone; the grid on screen keeps its resident numbers.
    excel::MaskResidents(cells, RlResno, kHeadingRows + 3);  // the workplace's list
    return cells;
}

void TTNG070F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    // Tests the number cell of the current row. A current row of -1 or inside the headings is
    // raised to row 2, the first data row, which is blank when the list is empty.
    if (g->cells(RlNumber, qMax(kHeadingRows, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<excel::SheetCell> cells = SheetCells();
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
