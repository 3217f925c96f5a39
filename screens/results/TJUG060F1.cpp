/*
 * Lists the visits that carry a consultation text and shows the full text of the current row in a
 * memo. A search empties the grid and notes_ together, loads rows through jug060::LoadNotes and
 * writes notes_.rows[r] to grid row r + 1; the row click relies on that pairing to find its text
 * without another query. The first showing fills the filters and runs the first search, and a
 * choice in the workplace or examinee picker runs it again. The export reads the cells back from
 * the grid, so the sheet holds what is displayed.
 */
#include "screens/results/TJUG060F1.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TJUG060F1.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/excel/ExcelExport.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"

namespace {

// The parent handed in is ignored and the screen is built without one, so whoever opens it has to
// place it; WA_DeleteOnClose, set in the constructor, frees it on closing.
const qvs::ScreenRegistrar jug060Screen("JUG060F1", [](QWidget*) -> QWidget* { return new TJUG060F1(nullptr); });

const QStringList& jug060Heading()
{
    static const QStringList h = {"순번", "검진일자(0)", "수진번호", "수진자명", "성별", "연령", "상담의사",
                                  "상담내용(0)", "묶음명", "부서명", "사업장명"};
    return h;
}

}  // namespace

namespace jug060 {

QList<rlists::SheetCell> NotesSheet(const QString& title, const StringGrid& grid)
{
    QList<rlists::SheetCell> cells{{1, 4, title}};
    // Grid row 0 is the heading row, so the headings land in sheet row 4 and the first visit in
    // row 5; rows 2 and 3 get no cells.
    for (int r = 0; r < grid.rowCount(); ++r)
        for (int c = 0; c < TJUG060F1::ShownColumns; ++c)
            cells.append({r + 4, c + 1, grid.cells(c, r)});
    return cells;
}

}  // namespace jug060

TJUG060F1::TJUG060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TJUG060F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    StringGrid* g = ui->AdvStringGrid1;
    g->setColCount(ShownColumns);
    rlists::ResetGrid(g, jug060Heading());
    g->setCells(NtOrddat, 0, QStringLiteral("진료일자"));
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireJudgementListStrip(this, ui.get());
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TJUG060F1::bbt_excelClick);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TJUG060F1::~TJUG060F1() = default;

void TJUG060F1::FormShow()
{
    kit::FillVisitFilters(ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq, ui->cbx_doctor);
    ui->mm_remark->clear();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    // Comes last because the search reads the filter codes filled above.
    bbt_SelectClick();
}

void TJUG060F1::Panel20Click()
{
    kit::SwapExamineeRow(ui->ed_pat, {ui->Panel21, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age}, {ui->cbx_doctor});
}

void TJUG060F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TJUG060F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TJUG060F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    rlists::ResetGrid(g, jug060Heading());
    // Emptied together with the grid, so that a search without a result leaves no earlier text for
    // AdvStringGrid1Click to show.
    notes_ = {};
    kit::BusyCursor busy;
    const QString patnum = ui->ed_pat->text().trimmed();
    const kit::ListPeriod period = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    notes_ = jug060::LoadNotes({.from = period.from,
                                .to = period.to,
                                .PATNUM = patnum,
                                .EXMSBK = kit::ComboCode(ui->cbx_sbk),
                                .EXMTYP = kit::ComboCode(ui->cbx_typ),
                                .EXMKND = kit::ComboCode(ui->cbx_knd),
                                .EXMSEQ = kit::ComboCode(ui->cbx_seq),
                                .CUSTCD = ui->ed_cst->text().trimmed(),
                                .JUGDOT = kit::ComboCode(ui->cbx_doctor)});
    const int n = int(notes_.rows.size());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        AdvStringGrid1Click();
        return;
    }
    g->setRowCount(n + 1);
    // Declared outside the lambda because the lambda returns it by reference; a list local to the
    // lambda would be gone by the time it is read. Each row overwrites the one before.
    QStringList cells;
    kit::FillListRows(g, n, [&](int i) -> const QStringList& {
        const jug060::NoteRow& r = notes_.rows[size_t(i)];
        cells = QStringList(ShownColumns);  // NtNumber: the running number
        cells[NtOrddat] = fmt::Dashed(r.ORDDAT);
        cells[NtPatnum] = r.key.PATNUM;
        cells[NtPatnme] = r.PATNME;
        cells[NtSex] = r.sex;
        cells[NtAge] = r.age;
        cells[NtDoctor] = r.doctor;
        cells[NtText] = r.REMAK2;
        cells[NtPkgnme] = r.PKGNME;
        cells[NtDeptnm] = r.DEPTNM;
        cells[NtCustnm] = r.CUSTNM;
        return cells;
    });
    g->setCells(NtOrddat, 0, rlists::CountHeading(jug060Heading()[NtOrddat], n));
    g->setCells(NtText, 0, rlists::CountHeading(jug060Heading()[NtText], n));
    busy.release();
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TJUG060F1::AdvStringGrid1Click()
{
    ui->mm_remark->clear();
    // A current row of 0 (the heading) or -1 (none) falls back to row 1. With three visits, row 3
    // reads rows[2], while row 4 returns with the memo already cleared.
    const int row = qMax(1, ui->AdvStringGrid1->currentRow());
    if (row > int(notes_.rows.size()))
        return;
    ui->mm_remark->setPlainText(notes_.rows[size_t(row - 1)].REMAK2.trimmed());
}

QString TJUG060F1::SheetTitle() const
{
    // The title takes the texts displayed in the combo boxes, where the search takes their codes,
    // and it reads the controls as they stand at export, not as they were at the last search.
    return ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
           ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ' + ui->cbx_sbk->currentText() + u' ' +
           ui->cbx_typ->currentText() + u' ' + ui->cbx_knd->currentText() + u' ' + ui->cbx_seq->currentText() +
           u' ' + ui->pn_cst->text() + QStringLiteral(" 사업장별 참고사항");
}

void TJUG060F1::bbt_excelClick()
{
    const StringGrid* g = ui->AdvStringGrid1;
    // The date cell of the current row stands for whether anything is listed. Without qMax the
    // heading row, whose cell has text, would pass for a visit.
    if (g->cells(NtOrddat, qMax(1, g->currentRow())).isEmpty())
        return kit::NothingToExport(this);
    const QList<rlists::SheetCell> cells = jug060::NotesSheet(SheetTitle(), *g);
    ExportWorkbook(this, [&](const QString& file) { return rlists::WriteSheet(file, cells); });
}
