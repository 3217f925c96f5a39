/*
 * Serves three tabs from one set of filter controls: a status list, counts per doctor with the
 * examinees behind a chosen doctor, and a table of fixed layout with a printed cover sheet. The
 * select button reads data for the active tab only. The constructor shapes the grids and connects
 * the controls, and FirstShown later fills in the codes and default dates. The cover sheet and the
 * workbook take their cells from the grids rather than from a new read, so a bulk edit of the
 * status list reaches the workbook.
 */
#include "reports/TPRN070F1.h"

#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/RowMarks.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "reports/OpinionRows.h"
#include "ui_TPRN070F1.h"

#include <QKeyEvent>

namespace ws = wstatus;

namespace {

const qvs::ScreenRegistrar prn070Registration("PRN070F1", [](QWidget* parent) -> QWidget* {
    return new TPRN070F1(parent);
});

const QStringList kPrn070Examinees = {"순번", "검진일자", "수진번호", "수진자명", "사업장명(0)"};

// The row count includes the heading rows: 3 rows with 2 fixed leave one for data. Typing into
// cells is switched off, so they change through code only.
void prn070Shape(StringGrid* g, int columns, int rows, int fixedRows)
{
    g->setColCount(columns);
    g->setRowCount(rows);
    g->setFixedRows(fixedRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The argument first is the number of heading rows. One row stays below them even without data: no
// rows with first 1 give 2 grid rows, 5 rows with first 2 give 7. Old cells are not cleared here,
// so the callers reset the grid beforehand.
void prn070Rows(StringGrid* g, const QList<QStringList>& rows, int first)
{
    g->setRowCount(first + std::max(1, int(rows.size())));
    for (int r = 0; r < rows.size(); ++r)
        g->setRow(first + r, rows[r]);
}

}  // namespace

TPRN070F1::TPRN070F1(QWidget* parent) : printlist::ListScreen<QWidget>(parent), ui(new Ui::TPRN070F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The four grids belong to the form; these pointers are shortcuts and must not be deleted.
    status_ = ui->AdvStringGrid1;
    doctors_ = ui->AdvStringGrid2;
    examinees_ = ui->AdvStringGrid3;
    submission_ = ui->AdvStringGrid4;
    prn070Shape(status_, ws::StColumns, 2, 1);
    status_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Hidden columns still hold their cells for the code to read, while the workbook stops at
    // StShown and leaves them out.
    for (int c = ws::StShown; c < ws::StColumns; ++c)
        status_->setColumnHidden(c, true);
    printlist::ResetGrid(status_, ws::StatusHeading(0));
    status_->resizeColumnsToContents();
    // Marks are kept in the StMark column, where eventFilter looks for the rows to change.
    new kit::RowMarker(status_, ws::StMark, true);

    prn070Shape(doctors_, ws::DcColumns, 3, 2);
    doctors_->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int c = ws::DcShown; c < ws::DcColumns; ++c)
        doctors_->setColumnHidden(c, true);
    ResetDoctorGrid();
    prn070Shape(examinees_, ws::ExColumns, 2, 1);
    examinees_->setSelectionBehavior(QAbstractItemView::SelectRows);
    printlist::ResetGrid(examinees_, kPrn070Examinees);
    // The counts take columns 4 to 16 and rows 4 to 20, that is 13 by 17, with the labels above
    // and to the left. Hence 17 columns and 21 rows, set before the layout places its spans.
    prn070Shape(submission_, 17, 21, 1);
    submission_->setWordWrap(true);
    BuildSubmissionGridLayout();

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_hosp, ui->ed_trm});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_hosp, ui->ed_trm, ui->ed_curryy});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Any change of the code clears the name, so a name never stays beside another code. Whoever
    // fills both must write the name last.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN070F1::bbt_cstClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN070F1::bbt_cstClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN070F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN070F1::bbt_printClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TPRN070F1::bbt_excel2Click);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TPRN070F1::PageControl1Change);
    connect(doctors_, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid2DblClick(); });
    ui->ed_hosp->installEventFilter(this);
    ui->ed_trm->installEventFilter(this);
    // Called by hand because currentChanged only fires when the tab changes, and the controls must
    // suit the first tab from the start.
    PageControl1Change();
}

TPRN070F1::~TPRN070F1() = default;

void TPRN070F1::BuildSubmissionGridLayout()
{
    for (const ws::SubmissionSpan& s : ws::SubmissionLayout()) {
        // Qt rejects a span of a single cell with a warning, so only real spans are set. Note that
        // setSpan takes the row first and setCells the column first.
        if (s.cols > 1 || s.rows > 1)
            submission_->setSpan(s.row, s.col, s.rows, s.cols);
        submission_->setCells(s.col, s.row, QString::fromUtf8(s.text));
        if (GridItem* item = submission_->item(s.row, s.col))
            item->setTextAlignment(Qt::AlignCenter);
    }
    // The count cells hold items from the start so the numbers filled in later stay right-aligned.
    for (int r = 4; r <= 20; ++r)
        for (int c = 4; c <= 16; ++c) {
            // The grid takes ownership of the item and drops the one it replaces. This runs after
            // the labels, so a label placed inside the count area would be lost.
            auto* item = new GridItem;
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            submission_->setItem(r, c, item);
        }
    for (int c = 4; c <= 16; ++c)
        submission_->setColumnWidth(c, 52);
}

// Brings the grid back to its two heading rows and one blank row. Every cell is blanked, hidden
// columns included, so no doctor code of an earlier list survives in the remaining rows.
void TPRN070F1::ResetDoctorGrid()
{
    doctors_->clearSpans();
    doctors_->setRowCount(3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < ws::DcColumns; ++c)
            doctors_->setCells(c, r, {});
    doctors_->setRow(0, {"순번", "진료의사", "계", "", "관할 지방관서(duru)", "", "그 외 지방관서", ""});
    doctors_->setRow(1, {"", "", "사업장수", "근로자수", "사업장수", "근로자수", "사업장수", "근로자수"});
    // The number and the doctor reach over both heading rows, while each title in columns 2, 4 and
    // 6 covers its pair of workplace and worker counts. The empty texts above lie under these
    // spans.
    doctors_->setSpan(0, 0, 2, 1);
    doctors_->setSpan(0, 1, 2, 1);
    for (int c : {2, 4, 6})
        doctors_->setSpan(0, c, 1, 2);
}

void TPRN070F1::FirstShown()
{
    printlist::ResetGrid(status_, ws::StatusHeading(0));
    printlist::ResetGrid(examinees_, kPrn070Examinees);
    ResetDoctorGrid();
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"), kit::FirstEntry::Choose, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"), kit::FirstEntry::None, kit::NoCodes::Keep);
    const QHash<QString, QString> hos = kit::CodeNames(QStringLiteral("HOS"));
    // Without an H01 entry among the codes, the edit keeps the text it has.
    if (hos.contains(QStringLiteral("H01")))
        ui->ed_hosp->setText(hos.value(QStringLiteral("H01")));
    kit::FillDoctors(ui->cbx_doctor, 1);
    ui->ed_trm->setText(QStringLiteral("1년"));
    // Read once, so the year, the range and the print date agree even around midnight. The range
    // runs from 1 January to today.
    const QDate today = qvs::today();
    ui->ed_curryy->setText(today.toString(QStringLiteral("yyyy")));
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->dtp_prndat->setDate(today);
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Reads the controls anew at each call, with dates as text: 5 March 2024 becomes 20240305. A
// double click on a doctor thus uses the controls as they stand at that moment.
ws::StatusFilter TPRN070F1::Filter() const
{
    ws::StatusFilter f;
    f.fromDate = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.EXAMYY = ui->ed_curryy->text().trimmed();
    f.hospital = ui->ed_hosp->text();
    f.cycle = ui->ed_trm->text();
    return f;
}

void TPRN070F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN070F1::bbt_SelectClick()
{
    const ws::StatusFilter f = Filter();
    const int tab = ui->PageControl1->currentIndex();
    // The examination year is checked for the first two tabs only; the third goes straight to its
    // read.
    if (tab < 2) {
        if (const std::optional<qvs::Refused> refused = opinion::YearRefusal(f.EXAMYY)) {
            qvs::showMessage(this, refused->words);
            ui->ed_curryy->setFocus();
            ui->ed_curryy->selectAll();
            return;
        }
    }
    if (tab == 0)
        SelectStatus(f);
    else if (tab == 1)
        SelectDoctors(f);
    else
        SelectSubmission(f);
}

void TPRN070F1::SelectStatus(const ws::StatusFilter& f)
{
    printlist::ResetGrid(status_, ws::StatusHeading(0));
    kit::BusyCursor busy;
    const QList<QStringList> rows = ws::LoadWorkplaceStatus(f);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    prn070Rows(status_, rows, 1);
    // Only this heading is rewritten, because it carries the number of rows; the reset had shown
    // it with 0.
    status_->setCells(ws::StHospital, 0, ws::StatusHeading(int(rows.size()))[ws::StHospital]);
    status_->resizeColumnsToContents();
}

void TPRN070F1::SelectDoctors(const ws::StatusFilter& f)
{
    ResetDoctorGrid();
    kit::BusyCursor busy;
    const QList<QStringList> rows = ws::LoadDoctorCounts(f);
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        return;
    }
    prn070Rows(doctors_, rows, 2);
    // Alignment belongs to the single item, so it can only be set once the rows have been filled.
    // Data starts at row 2, below the double heading.
    for (int r = 2; r < doctors_->rowCount(); ++r)
        for (int c = 0; c < ws::DcShown; ++c)
            if (GridItem* item = doctors_->item(r, c))
                item->setTextAlignment(Qt::AlignCenter);
    // Selecting the first doctor and running the double click handler shows that doctor's
    // examinees at once. The handler reads the current row, so the order matters.
    doctors_->setCurrentCell(2, 0);
    AdvStringGrid2DblClick();
}

void TPRN070F1::AdvStringGrid2DblClick()
{
    printlist::ResetGrid(examinees_, kPrn070Examinees);
    const int row = doctors_->currentRow();
    // Leaves the examinees empty for a heading row, for no current row (-1) and for the blank row
    // of an empty list.
    if (row < 2 || doctors_->cells(ws::DcNumber, row).trimmed().isEmpty())
        return;
    kit::BusyCursor busy;
    const QList<QStringList> rows = ws::LoadDoctorExaminees(Filter(), doctors_->cells(ws::DcDoctorCode, row));
    busy.release();
    if (rows.isEmpty())
        return;
    prn070Rows(examinees_, rows, 1);
    // The heading carries the count: 12 examinees give 사업장명(12).
    examinees_->setCells(ws::ExCustnm, 0, QStringLiteral("사업장명(%1)").arg(rows.size()));
}

void TPRN070F1::SelectSubmission(const ws::StatusFilter& f)
{
    kit::BusyCursor busy;
    const ws::Submission table = ws::LoadSubmission(f);
    // Entry [0][0] goes to row 4, column 4, and entry [16][12] to row 20, column 16. Cells are not
    // cleared first, so the table must bring all 17 rows of 13 texts, and no more.
    for (int r = 0; r < table.size(); ++r)
        for (int c = 0; c < table[r].size(); ++c)
            submission_->setCells(4 + c, 4 + r, table[r][c]);
}

// Reverses the offset of SelectSubmission. Blank cells come back as empty texts, so the result has
// 17 rows of 13 even before a read.
ws::Submission TPRN070F1::ShownSubmission() const
{
    ws::Submission out;
    for (int r = 4; r <= 20; ++r) {
        QStringList row;
        for (int c = 4; c <= 16; ++c)
            row << submission_->cells(c, r);
        out << row;
    }
    return out;
}

bool TPRN070F1::eventFilter(QObject* watched, QEvent* e)
{
    // Each key in the institution or cycle edit writes its text as it stood into the marked rows.
    if ((watched == ui->ed_hosp || watched == ui->ed_trm) && e->type() == QEvent::KeyPress) {
        const int col = watched == ui->ed_hosp ? ws::StHospital : ws::StCycle;
        // The filter runs before the edit handles the key: after typing AB the marked rows hold A,
        // and one more key writes AB.
        const QString text = static_cast<QLineEdit*>(watched)->text().trimmed();
        // A blank number in row 1 means an empty list, whose placeholder row must not be filled.
        if (!status_->cells(ws::StNumber, 1).trimmed().isEmpty())
            for (int r = 1; r < status_->rowCount(); ++r)
                if (!status_->cells(ws::StMark, r).isEmpty())
                    status_->setCells(col, r, text);
    }
    // Passes the key on; returning true instead would keep it from reaching the edit.
    return QWidget::eventFilter(watched, e);
}

void TPRN070F1::PageControl1Change()
{
    const int tab = ui->PageControl1->currentIndex();
    ui->cbx_exltyp->setVisible(tab == 1);
    ui->Panel17->setVisible(tab == 2);
    ui->bbt_print->setEnabled(tab == 2);
}

void TPRN070F1::bbt_printClick()
{
    ws::CoverSheet sheet;
    sheet.institution = kit::InstitutionName();
    sheet.issueDate = ui->dtp_prndat->date();
    sheet.person = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    sheet.faxNumber = qvs::Config::value(QStringLiteral("SubmissionFaxNumber"));
    sheet.table = ShownSubmission();
    std::unique_ptr<report::Form> form = ws::MakeCoverSheet(sheet);
    const report::Document pages = report::layout(*form);
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = QStringLiteral("특수검진 전산자료 송부현황");
    // The output stays silent because its message is shown just below; otherwise the user could
    // see it twice.
    out.showMessages = false;
    if (const QString message = out.run(pages).message(); !message.isEmpty())
        qvs::showMessage(this, message);
}

bool TPRN070F1::WriteWorkbook(const QString& fileName)
{
    const int tab = ui->PageControl1->currentIndex();
    QList<excel::SheetCell> cells;
    const auto gridCells = [&cells](const StringGrid* g, int columns) {
        // Sheet positions count from 1 and the title sits in row 1, so the grid's heading row 0
        // lands in sheet row 4 and its first data cell, column 0 of row 1, in row 5, column 1.
        for (int r = 0; r < g->rowCount(); ++r)
            for (int c = 0; c < columns; ++c)
                cells.append({r + 4, c + 1, g->cells(c, r)});
    };
    if (tab == 0) {
        cells.append({1, 4, QStringLiteral("특수검진사업장현황")});
        gridCells(status_, ws::StShown);
    } else if (tab == 1) {
        // This box is visible on the doctor tab only and chooses which of its two grids is
        // written.
        const bool examinees = ui->cbx_exltyp->isChecked();
        cells.append({1, 4, examinees ? QStringLiteral("수진자별검진현황") : QStringLiteral("의사별검진현황")});
        if (examinees)
            gridCells(examinees_, ws::ExColumns);
        else
            gridCells(doctors_, ws::DcShown);
    }
    return excel::WriteSheet(fileName, cells);
}

void TPRN070F1::bbt_excel2Click()
{
    ExportWorkbook(this, [this](const QString& file) { return WriteWorkbook(file); });
}
