/*
 * Shows checkup results and questionnaire answers for a period, one tab for the extract and three
 * grids for questionnaires. The current tabs decide which list a search loads, which grid an
 * export reads and which title it gets. The extract builds its columns at run time from the items
 * and judgements found, whereas the questionnaire grids take their headings from
 * tng030::SheetHeaders. Sort key and direction of each questionnaire grid live in a pair of
 * labels, which a heading click changes before it searches again.
 */
#include "screens/statistics/TTNG030F1.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDate>
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/statistics/StatisticsRules.h"
#include "ui_TTNG030F1.h"

namespace {

const qvs::ScreenRegistrar tng030Screen("TNG030F1", [](QWidget*) -> QWidget* { return new TTNG030F1(nullptr); });

const QStringList kTng030Heading = {"순번",   "진료일자", "수진번호", "수진자명", "주민등록번호", "성별",   "연령",
                                    "검진종류", "묶음명(0)", "사원번호", "부서명",   "판정의사",     "2차일자"};
const QList<int> kTng030Widths = {34, 70, 58, 64, 100, 34, 34, 80, 200, 58, 150, 64, 64};
// Widths of the seven leading questionnaire columns; the answer columns after them start at 64 and
// are widened to their text after a load.
const QList<int> kTng030SheetWidths = {34, 70, 58, 60, 100, 58, 150};

QString tng030Progress(int n, int i, const QString& patnum, const QString& patnme, const QString& orddat)
{
    // The two numbers fill %1 and %2 one after the other. The texts go in with a single call, so a
    // percent sign followed by a digit inside a name is not taken for a placeholder.
    return QStringLiteral("%1 ==> %2 : %3 %4님의 %5 자료가 처리 되었습니다.")
        .arg(n)
        .arg(i)
        .arg(patnum, patnme, fmt::Dashed(orddat));
}

void tng030PrepareSheet(StringGrid* g, tng030::Sheet sheet)
{
    const QStringList h = tng030::SheetHeaders(sheet, 0);
    // The column count follows the sheet's own headings, so it is set before the headings are
    // written and the widths assigned.
    g->setColCount(h.size());
    g->resetTo(h);
    for (int c = 0; c < h.size(); ++c)
        g->setColumnWidth(c, c < kTng030SheetWidths.size() ? kTng030SheetWidths[c] : 64);
    tng::FitHeadings(g, 1);
}

}  // namespace

TTNG030F1::TTNG030F1(QWidget* parent) : QWidget(parent), ui(new Ui::TTNG030F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4}) {
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(g == ui->AdvStringGrid1 ? QAbstractItemView::SelectItems
                                                         : QAbstractItemView::SelectRows);
    }
    // ResetExtract sets widths for the columns that exist at that moment, so the count has to be
    // set first.
    ui->AdvStringGrid1->setColCount(ExtractColumns);
    ResetExtract();
    tng030PrepareSheet(ui->AdvStringGrid2, tng030::Sheet::Health);
    tng030PrepareSheet(ui->AdvStringGrid3, tng030::Sheet::General);
    tng030PrepareSheet(ui->AdvStringGrid4, tng030::Sheet::LifeTransition);
    // The buttons are numbered from 0, and filter() casts the checked number straight to
    // tng030::Mode, so their order must match that enum.
    modes_ = kit::NumberedRadios(ui->rg_seltyp, 0);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    // The user cannot change the round here, yet filter() still reads the combo's code.
    ui->cbx_seq->setEnabled(false);
    ui->Panel20->setCursor(Qt::PointingHandCursor);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TTNG030F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TTNG030F1::bbt_excelClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TTNG030F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TTNG030F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TTNG030F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TTNG030F1::bbt_patClick);
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age});
    kit::UpperCaseAsTyped({ui->ed_cst});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_pat});
    kit::OnPress(this, ui->Panel20, [this] { Panel20Click(); });
    // The checkbox for the code row concerns only the extract's sheet, so it is hidden on the
    // other tabs.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this,
            [this](int index) { ui->cbx_codtyp->setVisible(index == 0); });
    // The grid is captured by value, so one handler serves the three grids and knows which one was
    // clicked.
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4})
        connect(g, &StringGrid::cellClicked, this, [this, g](int row, int col) { QuestionnaireClickCell(g, row, col); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TTNG030F1::~TTNG030F1() = default;

void TTNG030F1::FormShow()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}}, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TTNG030F1::ResetExtract()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Old spans go first, since the heading layout is laid anew below. The column count is left
    // alone, so after a wide result the extra columns remain until SelectExtract sets the new
    // count.
    g->clearSpans();
    g->clearContents();
    g->setRowCount(kHeadingRows + 1);
    g->setFixedRows(kHeadingRows);
    g->setRow(0, kTng030Heading);
    // The fixed columns have one heading over both heading rows. Item columns stay unmerged
    // because they show the code in row 0 and the name in row 1.
    for (int c = ExNumber; c < ExFirstItem; ++c)
        g->setSpan(0, c, 2, 1);
    for (int c = 0; c < g->colCount(); ++c)
        g->setColumnWidth(c, c < kTng030Widths.size() ? kTng030Widths[c] : 64);
}

tng030::ExtractFilter TTNG030F1::filter() const
{
    // checkedId() is -1 when no button is checked; qMax turns that into mode 0 before the cast.
    return tng030::MakeFilter(ui->dtp_FromDate->date(), ui->dtp_ToDate->date(), ui->ed_pat->text(),
                              kit::ComboCode(ui->cbx_sbk), kit::ComboCode(ui->cbx_typ), kit::ComboCode(ui->cbx_knd),
                              kit::ComboCode(ui->cbx_seq), ui->ed_cst->text(), ui->cbx_agrtyp->isChecked(),
                              static_cast<tng030::Mode>(qMax(0, modes_->checkedId())));
}

StringGrid* TTNG030F1::questionnaireGrid() const
{
    // Null stands for the extract tab, and the export methods use it to tell the two kinds of grid
    // apart.
    switch (ui->PageControl1->currentIndex()) {
    case 0: return nullptr;
    case 1: return ui->AdvStringGrid2;
    default: break;
    }
    return ui->PageControl2->currentIndex() == 0 ? ui->AdvStringGrid3 : ui->AdvStringGrid4;
}

void TTNG030F1::bbt_SelectClick()
{
    switch (ui->PageControl1->currentIndex()) {
    case 0: SelectExtract(); return;
    case 1: SelectQuestionnaires(tng030::Sheet::Health, ui->AdvStringGrid2, ui->pn_sortyp, ui->pn_sortp2); return;
    default: break;
    }
    // The third tab holds two questionnaires, so its inner tab decides between them. Each call
    // passes the grid with its own pair of sort labels.
    if (ui->PageControl2->currentIndex() == 0)
        SelectQuestionnaires(tng030::Sheet::General, ui->AdvStringGrid3, ui->pn_sortp3, ui->pn_sortp4);
    else
        SelectQuestionnaires(tng030::Sheet::LifeTransition, ui->AdvStringGrid4, ui->pn_sortp5, ui->pn_sortp6);
}

void TTNG030F1::SelectExtract()
{
    StringGrid* g = ui->AdvStringGrid1;
    ResetExtract();
    kit::BusyCursor busy;
    ui->ProgressBar1->setValue(0);
    ui->pn_progrs->show();
    int shown = 0;
    // Called for each row while the extract loads. The maximum is set before the value because a
    // progress bar ignores values outside its range.
    const tng030::Extract x = tng030::LoadExtract(filter(), [&](int i, int n, const tng030::ExtractRow& row) {
        ui->ProgressBar1->setMaximum(n);
        ui->ProgressBar1->setValue(i + 1);
        ui->StatusBar1->showMessage(tng030Progress(n, i + 1, row.PATNUM, row.PATNME, row.ORDDAT));
        // Repaints after rows 50, 100 and so on. User input stays excluded, so a click or F5
        // cannot start another search inside this one.
        if (++shown % 50 == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    ui->pn_progrs->hide();
    // Rows can carry different numbers of judgements, so the widest row sets the column count and
    // shorter rows leave their last cells empty.
    int judgements = 0;
    for (const tng030::ExtractRow& r : x.rows)
        judgements = qMax(judgements, int(r.judgements.size()));
    // Judgement columns start right after the items: with 20 items and at most 3 judgements, first
    // is ExFirstItem + 20 and ExFirstItem + 23 columns are needed. The count never falls below
    // ExtractColumns.
    const int first = ExFirstItem + int(x.items.size());
    g->setColCount(qMax(int(ExtractColumns), first + judgements));
    for (int k = 0; k < x.items.size(); ++k) {
        g->setCells(ExFirstItem + k, 0, x.items[k].code);
        g->setCells(ExFirstItem + k, 1, x.items[k].header());
    }
    // Without rows the item headings are still shown and fitted, above the single blank row that
    // ResetExtract left.
    if (x.rows.isEmpty()) {
        tng::FitHeadings(g, kHeadingRows);
        return;
    }
    g->setRowCount(kHeadingRows + x.rows.size());
    g->setHeadingCount(ExPkgnme, x.rows.size());
    for (int i = 0; i < x.rows.size(); ++i) {
        const tng030::ExtractRow& r = x.rows[i];
        // Cells are placed by position, so r.fixed must fill the columns up to ExFirstItem and
        // r.items must follow the order of x.items.
        g->setRow(kHeadingRows + i, r.fixed + r.items);
        for (int j = 0; j < r.judgements.size(); ++j) {
            // Judgement headings are shared by position and written again by each row, so rows
            // must agree on the header of position j.
            g->setCells(first + j, 1, r.judgements[j].header);
            g->setCells(first + j, kHeadingRows + i, r.judgements[j].value);
        }
    }
    tng::FitHeadings(g, kHeadingRows);
    // The findings' texts are read whole: their columns follow their longest text.
    for (int c = first; c < first + judgements; ++c) {
        // The width fitted to the heading is the lower limit and 320 the upper. From a width of
        // 90, contents needing 60 keep 90, 200 gives 200 and 500 gives 320.
        const int before = g->columnWidth(c);
        g->resizeColumnToContents(c);
        g->setColumnWidth(c, qBound(before, g->columnWidth(c), 320));
    }
}

void TTNG030F1::SelectQuestionnaires(tng030::Sheet sheet, StringGrid* grid, QLabel* sort, QLabel* direction)
{
    const tng030::ExtractFilter f = filter();
    // Headings are put back before the read, so an empty result does not leave the previous
    // answers on screen.
    grid->resetTo(tng030::SheetHeaders(sheet, 0));
    kit::BusyCursor busy;
    // Only the period, the four codes and the workplace are passed on; the examinee, the mode and
    // the cbx_agrtyp choice do not narrow the questionnaires.
    const std::vector<tng030::QuestionnaireRow> rows = tng030::LoadQuestionnaires(sheet,
                                                                                  {.ORDDAT = f.ORDDAT,
                                                                                   .ORDDT2 = f.ORDDT2,
                                                                                   .EXMSBK = f.EXMSBK,
                                                                                   .EXMTYP = f.EXMTYP,
                                                                                   .EXMKND = f.EXMKND,
                                                                                   .EXMSEQ = f.EXMSEQ,
                                                                                   .CUSTCD = f.CUSTCD},
                                                                                  sort->text(), direction->text());
    if (kit::NoneListed(ui->StatusBar1, rows.empty())) {
        busy.release();
        return;
    }
    const int n = int(rows.size());
    ui->ProgressBar1->setMaximum(n);
    ui->pn_progrs->show();
    grid->setRowCount(n + 1);
    // Column 6 is the last one before the answers, and its heading carries the row count.
    grid->setHeadingCount(6, n);
    for (int r = 0; r < n; ++r) {
        grid->setRow(r + 1, rows[r].cells);
        ui->ProgressBar1->setValue(r + 1);
        ui->StatusBar1->showMessage(tng030Progress(n, r + 1, rows[r].PATNUM, rows[r].PATNME, rows[r].ORDDAT));
    }
    // Decoded answers are read whole, as wide as their heading or their longest text.
    for (int c = 7; c < grid->colCount(); ++c) {
        const int before = grid->columnWidth(c);
        grid->resizeColumnToContents(c);
        grid->setColumnWidth(c, qBound(before, grid->columnWidth(c), 320));
    }
    ui->pn_progrs->hide();
}

void TTNG030F1::QuestionnaireClickCell(StringGrid* grid, int row, int col)
{
    // Only the heading row sorts; clicks on data rows have no effect here.
    if (row != 0)
        return;
    // The label pairs must match those that bbt_SelectClick passes for the same grid, or a click
    // would change the order of another list.
    QLabel* sort = grid == ui->AdvStringGrid2 ? ui->pn_sortyp : grid == ui->AdvStringGrid3 ? ui->pn_sortp3 : ui->pn_sortp5;
    QLabel* direction =
        grid == ui->AdvStringGrid2 ? ui->pn_sortp2 : grid == ui->AdvStringGrid3 ? ui->pn_sortp4 : ui->pn_sortp6;
    QString key = sort->text(), dir = direction->text();
    // Works out the new key and direction in the local copies. When it returns false, the labels
    // and the list stay unchanged.
    if (!tng030::QuestionnaireSortAfterClick(col, key, dir))
        return;
    sort->setText(key);
    direction->setText(dir);
    // The search reads the sort from the labels, so both must be set by now. It reloads the grid
    // of the current tab, which is the one that was clicked.
    bbt_SelectClick();
}

void TTNG030F1::Panel20Click()
{
    // The examinee row and the mode take turns; a hidden examinee still filters.
    const bool showExaminee = ui->rg_seltyp->isVisible();
    // A visible mode group means that the examinee row is hidden, so each press swaps the two.
    // Only showing the examinee moves the focus.
    ui->rg_seltyp->setVisible(!showExaminee);
    for (QWidget* w : {static_cast<QWidget*>(ui->Panel6), static_cast<QWidget*>(ui->ed_pat),
                       static_cast<QWidget*>(ui->bbt_pat), static_cast<QWidget*>(ui->pn_pat),
                       static_cast<QWidget*>(ui->pn_sex), static_cast<QWidget*>(ui->pn_age)})
        w->setVisible(showExaminee);
    if (showExaminee) {
        ui->ed_pat->setFocus();
        ui->ed_pat->selectAll();
    }
}

void TTNG030F1::bbt_cstClick()
{
    kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst);
}

void TTNG030F1::bbt_patClick()
{
    kit::PickExaminee(this, ui->ed_pat, {.name = ui->pn_pat, .sex = ui->pn_sex, .age = ui->pn_age});
}

QString TTNG030F1::SheetTitle() const
{
    auto name = [](const QComboBox* c) { return c->currentIndex() > 0 ? c->currentText() : QString(); };
    QString tail = QStringLiteral(" 검진현황 ");
    // The ending names the list on screen: the extract keeps the default, the other tabs replace
    // it.
    if (ui->PageControl1->currentIndex() == 1)
        tail = QStringLiteral("  설문현황 ");
    else if (ui->PageControl1->currentIndex() == 2)
        tail = ui->PageControl2->currentIndex() == 0 ? QStringLiteral("  일반설문현황 ")
                                                     : QStringLiteral("  생애전환기설문현황 ");
    return tng030::ExtractTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                                ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                                {name(ui->cbx_sbk), name(ui->cbx_typ), name(ui->cbx_knd), name(ui->cbx_seq)},
                                ui->pn_cst->text(), tail);
}

QList<excel::SheetCell> TTNG030F1::SheetCells() const
{
    // The workplace's lists: the resident numbers masked below the headings.
    if (const StringGrid* q = questionnaireGrid()) {
        // Heading row 0 lands on sheet row 4 and grid column 0 on sheet column 1. The resident
        // numbers in grid column 4 are therefore masked in sheet column 5, from row 5 on.
        QList<excel::SheetCell> cells = tng::GridSheet(SheetTitle(), *q, 0, 0, q->colCount() - 1, 4, 1);
        const int residentColumn = 4;  // "주민번호" of every questionnaire sheet
        excel::MaskResidents(cells, residentColumn + 1, 5);
        return cells;
    }
    const StringGrid& g = *ui->AdvStringGrid1;
    // Up to the last column with a heading: the spare columns stay out of the sheet.
    int last = g.colCount() - 1;
    // A column counts as spare only if both heading rows are empty. The search from the right
    // stops at ExOrddt2, so the fixed columns are always kept.
    while (last > ExOrddt2 && g.cells(last, 0).isEmpty() && g.cells(last, 1).isEmpty())
        --last;
    const bool codes = ui->cbx_codtyp->isChecked();
    // Headings begin at sheet row 4 either way: with codes, grid row 0 plus 4; without them, grid
    // row 1 plus 3. The masking below uses the same offset to start at the first data row.
    const int rowOffset = codes ? 4 : 3;
    // The running number is left out by starting at column 1 with no column offset, so grid and
    // sheet columns agree and ExResno is passed unchanged.
    QList<excel::SheetCell> cells = tng::GridSheet(SheetTitle(), g, codes ? 0 : 1, 1, last, rowOffset, 0);
    excel::MaskResidents(cells, ExResno, kHeadingRows + rowOffset);
    return cells;
}

void TTNG030F1::bbt_excelClick()
{
    StringGrid* q = questionnaireGrid();
    StringGrid* g = q ? q : ui->AdvStringGrid1;
    const int firstData = q ? 1 : kHeadingRows;
    // A current row inside the headings, or -1, is moved to the first data row. An empty date cell
    // there means nothing is listed; the same column index is used for the questionnaire grids.
    if (g->cells(ExOrddat, qMax(firstData, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    // With cbx_exctyp checked, the extract goes out straight from the grid, with ExResno handed
    // over as a listed column, and skips SheetCells and its trimming.
    if (!q && ui->cbx_exctyp->isChecked()) {
        ExportGridToExcel(g, SheetTitle(), {ExResno});
        return;
    }
    const QList<excel::SheetCell> cells = SheetCells();
    // The lambda refers to the local cells, so the write has to happen before this method returns.
    ExportWorkbook(this, [&](const QString& file) { return excel::WriteSheet(file, cells); });
}
