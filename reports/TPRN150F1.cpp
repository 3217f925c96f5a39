/*
 * Runs two registers side by side, the dispatch register on the first tab and the
 * second-examination register on the other, each with its own grid, columns and sort labels. The
 * open tab decides which query a selection runs, which grid it fills, which report prints and
 * which list goes to Excel. Sort key and direction live in labels on the form: a heading click
 * changes them and selects again. Printing and export take their rows from the grid, so a
 * selection has to come first.
 */
#include "reports/TPRN150F1.h"

#include "app/kit/BusyCursor.h"
#include "ui_TPRN150F1.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/excel/ListExport.h"
#include "app/kit/Codes.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/NoticeRegister.h"
#include "reports/ReportFilterStrip.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>

using namespace noticeregister;

namespace {

const qvs::ScreenRegistrar prn150Registration("PRN150F1", [](QWidget* parent) -> QWidget* {
    return new TPRN150F1(parent);
});

// Besides limiting the columns a grid shows, these two limit the columns that go to Excel.
constexpr int kPrn150Visible1 = 14;
constexpr int kPrn150Visible2 = 18;

// Right clicks on a grid's cells, told to the screen with the grid's number.
class prn150RightClick : public QObject {
public:
    prn150RightClick(QObject* parent, std::function<void()> act) : QObject(parent), act_(std::move(act)) {}
    // Returning true consumes the right press, so the grid does not handle it as a press of its
    // own. Other events pass through untouched.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
            act_();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> act_;
};

}  // namespace

TPRN150F1::TPRN150F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN150F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    grid1_ = printlist::MakeGrid(ui->TabSheet1, {.name = "AdvStringGrid1",
                                                .columns = DcColumns,
                                                .heading = DispatchHeader(),
                                                .shown = kPrn150Visible1,
                                                .selection = -1});
    grid2_ = printlist::MakeGrid(ui->TabSheet2, {.name = "AdvStringGrid2",
                                                .columns = RcColumns,
                                                .heading = ReexamHeader(),
                                                .shown = kPrn150Visible2,
                                                .selection = -1});
    // Set on the viewport because a scroll area's mouse events arrive there and not at the grid
    // itself. The filter is a child of the screen and is deleted with it.
    grid1_->viewport()->installEventFilter(new prn150RightClick(this, [this] { AdvStringGridRightClick(1); }));
    grid2_->viewport()->installEventFilter(new prn150RightClick(this, [this] { AdvStringGridRightClick(2); }));

    filterstrip::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN150F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN150F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TPRN150F1::bbt_patClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN150F1::bbt_printClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TPRN150F1::bbt_excelClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN150F1::bbt_cstClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TPRN150F1::bbt_patClick);
    filterstrip::UpperCaseAsTyped({ui->ed_cst});
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    filterstrip::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age, ui->pn_res});
    filterstrip::OnF5(this, [this] { bbt_SelectClick(); });
    filterstrip::GridMouse mouse1, mouse2;
    // The print button is brought up to date first, for the row clicked; the second call acts only
    // on the heading row.
    mouse1.click = [this](int row, int col) {
        AdvStringGrid1Click();
        AdvStringGridClickCell(1, row, col);
    };
    mouse2.click = [this](int row, int col) {
        AdvStringGrid2Click();
        AdvStringGridClickCell(2, row, col);
    };
    filterstrip::WireGridMouse(this, grid1_, mouse1);
    filterstrip::WireGridMouse(this, grid2_, mouse2);
}

TPRN150F1::~TPRN150F1() = default;

void TPRN150F1::FirstShown()
{
    ClearGrid(grid1_);
    ClearGrid(grid2_);
    filterstrip::FillCodeGroupCombos(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq);
    ui->PageControl1->setCurrentIndex(0);
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate}, ui->ed_cst);
}

void TPRN150F1::ClearGrid(StringGrid* g)
{
    printlist::ResetGrid(g, g == grid1_ ? DispatchHeader() : ReexamHeader());
}

StringGrid* TPRN150F1::shownGrid() const
{
    // Index 1 is the second-examination tab; any other index counts as the dispatch tab.
    return ui->PageControl1->currentIndex() == 1 ? grid2_ : grid1_;
}

// Writes the rows below the heading and puts their number into one caption: 25 rows under 묶음명 read
// 묶음명(25). The caller clears the grid beforehand and passes at least one row.
void TPRN150F1::FillGrid(StringGrid* g, const QList<QStringList>& rows, int countColumn, const QString& caption)
{
    g->setRowCount(int(rows.size()) + 1);
    g->setCells(countColumn, 0, caption + QStringLiteral("(%1)").arg(rows.size()));
    const QList<int> centred =
        g == grid1_
            ? QList<int>{DcNumber, DcDate, DcKinds, DcRound, DcPatnum, DcName, DcSex, DcAge, DcInsurance, DcSent}
            : QList<int>{RcNumber, RcFirstDate, RcSecondDate, RcPatnum, RcName,  RcSex,
                         RcAge,    RcInsurance, RcCard,       RcNotice, RcPhone, RcManageNo};
    for (int i = 0; i < rows.size(); ++i) {
        g->setRow(i + 1, rows[i]);
        for (int c : centred)
            if (GridItem* item = g->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    // Moves the current cell off the heading without selecting anything. The print button's test
    // needs a current row above 0, so without this it would stay disabled after a fill.
    if (g->currentRow() < 1)
        g->setCurrentCell(1, 0, QItemSelectionModel::NoUpdate);
}

void TPRN150F1::bbt_SelectClick()
{
    const QString cst = ui->ed_cst->text().trimmed(), pat = ui->ed_pat->text().trimmed();
    // An examinee number is enough by itself. Without one, the workplace needs both its code and
    // the name found for it, since a code typed but not looked up has no name beside it.
    if (pat.isEmpty() && (cst.isEmpty() || ui->pn_cst->text().isEmpty())) {
        qvs::showMessage(this, cst.isEmpty() ? QStringLiteral("사업장 정보가 없습니다.") : QStringLiteral("사업장명이 없습니다."));
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    // A search for one examinee reaches 365 days further back than the date shown: 2025-03-10 is
    // read from 20240310. The end date stays as it is.
    const QString from =
        (pat.isEmpty() ? ui->dtp_FromDate->date() : ui->dtp_FromDate->date().addDays(-365)).toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString sbk = ui->cbx_sbk->currentData().toString(), typ = ui->cbx_typ->currentData().toString(),
                  knd = ui->cbx_knd->currentData().toString(), seq = ui->cbx_seq->currentData().toString();
    // Taken once, so the query, the grid and the final button update all follow the same tab.
    const bool second = ui->PageControl1->currentIndex() == 1;
    StringGrid* g = second ? grid2_ : grid1_;
    ClearGrid(g);
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = second ? r.ListForReexamNotice(from, to, sbk, typ, knd, seq, {}, cst, pat, ui->pn_sortp3->text(),
                                                 ui->pn_sortp4->text())
                         : r.ListPrinted(from, to, sbk, typ, knd, seq, cst, pat, ui->pn_sortyp->text(),
                                         ui->pn_sortp2->text());
    // Zero and negative results end alike, with the grid already cleared above.
    if (n <= 0) {
        busy.release();
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    if (second) {
        // This register needs a second read, the judgement lines of the same period and filter,
        // which ReexamRows combines with the visits into rows.
        RIMJUDGMT lines;
        const int m = lines.ListReexamLinesOfPeriod(from, to, sbk, typ, knd, seq, cst, pat);
        FillGrid(g, ReexamRows(r, n, lines, m), RcFindings, QStringLiteral("2차검진 대상질환"));
    } else {
        FillGrid(g, DispatchRows(r, n, kit::CodeNames(QStringLiteral("KND"))), DcPackage, QStringLiteral("묶음명"));
    }
    busy.release();
    second ? AdvStringGrid2Click() : AdvStringGrid1Click();
}

void TPRN150F1::AdvStringGrid1Click()
{
    const int row = grid1_->currentRow();
    ui->bbt_print->setEnabled(row > 0 && !grid1_->cells(DcNumber, row).isEmpty());
}

void TPRN150F1::AdvStringGrid2Click()
{
    const int row = grid2_->currentRow();
    ui->bbt_print->setEnabled(row > 0 && !grid2_->cells(RcNumber, row).isEmpty());
}

// Sorting by heading: only row 0 counts, and only columns that have a key. The direction flips at
// each such click, even when the column changes. With A in place, a click on column 5 of the first
// grid sets PNM and D and lists again.
void TPRN150F1::AdvStringGridClickCell(int grid, int row, int col)
{
    if (row != 0)
        return;
    // The numbers are grid column positions, so moving a column means renumbering its entry.
    static const QHash<int, QString> keys1 = {{1, "ORD"}, {2, "PKG"}, {4, "PNO"}, {5, "PNM"}};
    static const QHash<int, QString> keys2 = {{1, "ORD"}, {3, "PNO"}, {4, "PNM"}};
    const QHash<int, QString>& keys = grid == 1 ? keys1 : keys2;
    if (!keys.contains(col))
        return;
    QLabel* key = grid == 1 ? ui->pn_sortyp : ui->pn_sortp3;
    QLabel* direction = grid == 1 ? ui->pn_sortp2 : ui->pn_sortp4;
    key->setText(keys.value(col));
    direction->setText(direction->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    bbt_SelectClick();
}

void TPRN150F1::AdvStringGridRightClick(int grid)
{
    // Emptied first, because the lookup reports through this shared variable and a code left from
    // an earlier lookup would pass for a new answer.
    G_RetCode.clear();
    TQVPATSF1::Lookup({});
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    StringGrid* g = grid == 1 ? grid1_ : grid2_;
    const int col = grid == 1 ? int(DcPatnum) : int(RcPatnum);
    // Goes to the first row with the chosen number. If no row holds it, the current cell stays
    // where it was.
    for (int r = 1; r < g->rowCount(); ++r)
        if (g->cells(col, r) == G_RetCode) {
            g->setCurrentCell(r, 0);
            return;
        }
}

void TPRN150F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN150F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat,
                                  {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TPRN150F1::bbt_printClick()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    const RegisterHeader h = ReadRegisterHeader(from, to, ui->cbx_sbk->currentData().toString(),
                                                ui->cbx_typ->currentData().toString(),
                                                ui->cbx_knd->currentData().toString(),
                                                ui->cbx_seq->currentData().toString(), ui->ed_cst->text().trimmed(),
                                                ui->pn_cst->text());
    const bool second = ui->PageControl1->currentIndex() == 1;
    StringGrid* g = second ? grid2_ : grid1_;
    QList<QStringList> rows;
    for (int r = 1; r < g->rowCount(); ++r) {
        // A blank number cell marks a row without a record, so a cleared grid contributes nothing.
        if (g->cells(0, r).isEmpty())
            continue;
        QStringList cells;
        // Takes every column, the ones beyond the visible limit included, so the fill functions
        // can rely on full rows in the grid's column order.
        for (int c = 0; c < g->colCount(); ++c)
            cells << g->cells(c, r);
        rows << cells;
    }
    std::unique_ptr<report::Form> form = MakeNoticeRegisterForm();
    // The fill and the report name below have to stay paired: FillReexam with QuickRep2,
    // FillDispatch with QuickRep1.
    second ? FillReexam(*form, h, rows) : FillDispatch(*form, h, rows);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    const report::OutputResult result =
        out.run(report::layout(form->report(second ? QStringLiteral("QuickRep2") : QStringLiteral("QuickRep1"))));
    ui->StatusBar1->showMessage(result.summary());
}

QString TPRN150F1::ExcelTitle() const
{
    return (ui->PageControl1->currentIndex() == 1 ? QStringLiteral(" 2차 검진대상자 관리대장 - ")
                                                  : QStringLiteral(" 건강검진 결과통보서 발송대장 - ")) +
           ui->pn_cst->text();
}

// Limits the export to the first 14 columns of the dispatch grid or the first 18 of the other.
report::RowSource TPRN150F1::ExcelList() const
{
    const StringGrid* g = shownGrid();
    return filterstrip::GridExcelList(g, g == grid1_ ? kPrn150Visible1 : kPrn150Visible2);
}

void TPRN150F1::bbt_excelClick()
{
    const StringGrid* g = shownGrid();
    // Column 1 of the current row tells whether there is a list. With the heading current, or no
    // current row at all, max() makes it row 1: -1 and 0 both become 1.
    if (g->cells(1, std::max(g->currentRow(), 1)).isEmpty())
        return kit::NothingToExport(this);
    ExportListToExcel(this, ExcelList(), {.title = ExcelTitle()});
}
