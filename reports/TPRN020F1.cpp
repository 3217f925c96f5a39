/*
 * Lists the visits of a period in a grid, then prints or exports the rows the grid holds without
 * querying again. A search builds a query and a read callback, and ListIntoGrid() turns the
 * records into rows through prn020Cells(). Printing copies the option controls into PrintOptions,
 * has ResultReportPrint check them and only then starts the run. One class serves both report
 * layouts; the layout is fixed at construction and affects the print, the resident number panel
 * and the number of exported columns.
 */
#include "reports/TPRN020F1.h"

#include "ui_TPRN020F1.h"

#include "app/excel/ListExport.h"
#include "app/kit/Codes.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ResultList.h"
#include "reports/ResultReportPrint.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>

using namespace resultreport;

namespace {

const qvs::ScreenRegistrar prn020Registration("PRN020F1", [](QWidget* parent) -> QWidget* {
    return new TPRN020F1(parent);
});
const qvs::ScreenRegistrar prn021Registration("PRN021F1", [](QWidget* parent) -> QWidget* {
    return new TPRN021F1(parent);
});

// The texts stand in column order, one for each of the 16 shown columns. Column numbers elsewhere
// count on these positions: ColAgreed = 6 is the seventh text, 동의.
const QStringList kPrn020Header = {"순번",     "진료일자", "수진번호", "수진자명", "성별",     "연령",
                                   "동의",     "묶음명(0)", "부서명",  "사업장명", "판정의사", "상하구분",
                                   "검진형태", "검진종류", "검진차수", "통보일자"};
constexpr int kPrn020Visible = 16;

// A visit's cells; the doctor names are the list's own code names.
QStringList prn020Cells(const RIMRESVMT& r, int i, const ListedVisit& v, const ListNames& names)
{
    // The assignments below index into this list, so it must already reach the highest column they
    // write.
    QStringList cells = ListedCells(r, i, v, names.visit,
                                    {.sbk = TPRN020F1::ColSbkName,
                                     .typ = TPRN020F1::ColTypName,
                                     .knd = TPRN020F1::ColKndName,
                                     .seq = TPRN020F1::ColSeqName});
    cells[ColExamDate] = fmt::Dashed(r.ORDDAT[i]);
    cells[TPRN020F1::ColAgreed] = r.AGRTYP[i] == u"Y" ? QStringLiteral("○") : QString();
    cells[TPRN020F1::ColDoctorName] = names.own.value(r.JUGDOT[i]);
    // Trimmed first, so that a date of blanks reaches the formatter as an empty text.
    cells[ColPrintDate] = fmt::Dashed(r.PRNDAT[i].trimmed());
    cells[ColKindNames] = PackageKindNames(v.package, names.visit.knd);
    cells[ColCustcd] = r.CUSTCD[i];
    cells[ColPkgcod] = r.PKGCOD[i];
    cells[ColVisitPackage] = r.PKGCOD[i];
    return cells;
}

}  // namespace

TPRN020F1::TPRN020F1(QWidget* parent, Layout layout)
    : ResultListScreen(parent), ui(new Ui::TPRN020F1), layout_(layout)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // The grid gets GridColumns columns but shows only the first kPrn020Visible, so a row can
    // carry codes that have no heading, such as the workplace code.
    SetUpList(this, ui.get(),
              {.columns = GridColumns,
               .heading = kPrn020Header,
               .shown = kPrn020Visible,
               .rowHeight = 18,
               .delegate = [](StringGrid* g) {
                   return new filterstrip::MarkDelegate(g, ColMark, {2, 0, 2, 0}, Qt::AlignLeft | Qt::AlignVCenter);
               }},
              0);

    printKind_ = new QButtonGroup(this);
    QRadioButton* radios[] = {ui->rg_prntp2_0, ui->rg_prntp2_1, ui->rg_prntp2_2, ui->rg_prntp2_3};
    // The ids 0 to 3 given here come back from checkedId() as the print kind, so the order of the
    // radios is part of their meaning.
    for (int i = 0; i < 4; ++i)
        printKind_->addButton(radios[i], i);
    ui->rg_prntp2_0->setChecked(true);

    connect(ui->bbt_excel, &QPushButton::clicked, this, &TPRN020F1::bbt_excelClick);
    // clicked() comes from the user's click and not from setChecked(), so setting the box in code
    // starts no search.
    connect(ui->cbx_agrtyp, &QCheckBox::clicked, this, &TPRN020F1::bbt_SelectClick);
}

// Defined here because the header only declares Ui::TPRN020F1, and unique_ptr needs the full type
// to delete it.
TPRN020F1::~TPRN020F1() = default;

TPRN021F1::TPRN021F1(QWidget* parent) : TPRN020F1(parent, Layout::Older)
{
    setWindowTitle(QStringLiteral("사업장 결과지(이전) - PRN020F1"));
}

void TPRN020F1::bbt_SelectClick()
{
    const QString cst = ui->ed_cst->text().trimmed(), pat = ui->ed_pat->text().trimmed();
    // An examinee number is enough by itself. Without one, both the workplace code and its name
    // must be there, and the message says which of the two is missing.
    if (pat.isEmpty()) {
        if (cst.isEmpty() || ui->pn_cst->text().isEmpty()) {
            qvs::showMessage(this, cst.isEmpty() ? QStringLiteral("사업장 정보가 없습니다.")
                                                 : QStringLiteral("사업장명이 없습니다."));
            ui->ed_cst->setFocus();
            return;
        }
    }
    // For a single examinee the search starts 365 days earlier than the date shown: 2023-06-01
    // reads from 2022-06-01. The date control itself is not changed.
    const QDate from = pat.isEmpty() ? ui->dtp_FromDate->date() : ui->dtp_FromDate->date().addDays(-365);
    const ListQuery q = QueryOf(ui.get(), from);
    const QString agreed = ui->cbx_agrtyp->isChecked() ? QStringLiteral("Y") : QString();
    // Holds q and agreed by reference, so it must not be kept beyond this call.
    const auto read = [&](RIMRESVMT& r) {
        return r.ListForResultReport(q.from, q.to, q.EXMSBK, q.EXMTYP, q.EXMKND, q.EXMSEQ, QStringLiteral("D"), q.CUSTCD,
                                     q.PATNUM, agreed, ui->pn_sortyp->text(), ui->pn_sortp2->text());
    };
    if (ListIntoGrid(grid_, kPrn020Header, ui->StatusBar1, q, QStringLiteral("DOT"), read, &prn020Cells, ColAgreed))
        AdvStringGrid1Click();
}

void TPRN020F1::AdvStringGrid1ClickCell(int row, int col)
{
    // Only a click on the heading row sorts.
    if (row != 0)
        return;
    // The numbers are positions in kPrn020Header, 9 being 사업장명, so moving a column means changing
    // them too. A column without an entry, such as 성별 at 4, ignores the click.
    static const QHash<int, QString> keys = {{1, QStringLiteral("ORD")}, {2, QStringLiteral("PNO")},
                                             {3, QStringLiteral("PNM")}, {8, QStringLiteral("DPT")},
                                             {9, QStringLiteral("CST")}, {10, QStringLiteral("DOT")}};
    if (keys.contains(col))
        SortBy(keys.value(col));
}

void TPRN020F1::bbt_patClick()
{
    // The resident number is shown on the older layout only.
    const filterstrip::ExamineePanels panels{.name = ui->pn_pat,
                                             .residentNo = layout_ == Layout::Older ? ui->pn_res : nullptr,
                                             .sex = ui->pn_sex,
                                             .age = ui->pn_age};
    // A successful pick searches at once; otherwise the list stays as it is.
    if (filterstrip::PickExaminee(this, ui->ed_pat, panels, false))
        bbt_SelectClick();
}

void TPRN020F1::bbt_printClick()
{
    // Row 0 is the heading and -1 means no current row. A row with an empty number cell holds no
    // visit, so there is nothing to print from it.
    const int current = grid_->currentRow();
    if (current <= 0 || grid_->cells(ColNumber, current).isEmpty())
        return;
    PrintOptions o;
    o.layout = layout_;
    o.noticeDayOffset = ui->ed_prndat->text().trimmed();
    o.noticeDate = ui->dtp_prndat->date();
    // Entry 0 stands for no choice and leaves the three doctor fields as PrintOptions sets them
    // up.
    if (ui->cbx_doctor->currentIndex() > 0) {
        o.doctorCode = ui->cbx_doctor->currentData().toString();
        o.doctorName = ui->cbx_doctor->currentData(filterstrip::DoctorNameRole).toString();
        o.doctorText = ui->cbx_doctor->currentData(filterstrip::DoctorTextRole).toString();
    }
    o.doctorStamp = ui->cbx_signtp->isChecked();
    o.leaveOutEarlier = ui->cbx_oldtyp->isChecked();
    // checkedId() is -1 when no radio is checked; that counts as kind 0.
    o.printKind = std::max(printKind_->checkedId(), 0);
    o.preview = ui->cbx_prntyp->isChecked();
    o.workplaceCode = ui->ed_cst->text().trimmed();
    o.overrideCode = ui->ed_custcd->text().trimmed();
    o.overrideName = ui->ed_custnm->text();
    ResultReportPrint print(o);
    // Checked before begin(), so refused options end here with no visit printed, and the focus
    // goes to the notice day field.
    if (const QString refusal = print.check(); !refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        ui->ed_prndat->setFocus();
        return;
    }
    const QList<QStringList> rows = GridRows();
    print.setProgress([this](const QString& text) { ui->StatusBar1->showMessage(text); });
    print.begin();
    // A failed read ends the run; visits already stamped stay so.
    printlist::RunPrint(this, [&] { return print.print(rows); }, &RunMessage);
}

QString TPRN020F1::ExcelTitle() const
{
    QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                    ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ';
    // A filter that is not chosen still adds its space. With none chosen, the dates and the
    // workplace name stand five spaces apart: one after the dates and one for each filter.
    for (const QComboBox* combo : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += (combo->currentIndex() > 0 ? combo->currentText() : QString()) + u' ';
    return title + ui->pn_cst->text() + QStringLiteral(" 검진현황 ");
}

report::RowSource TPRN020F1::ExcelList() const
{
    // The older layout exports 15 columns, which leaves out the last one, 통보일자.
    return filterstrip::GridExcelList(grid_, layout_ == Layout::Older ? kPrn020Visible - 1 : kPrn020Visible);
}

void TPRN020F1::bbt_excelClick()
{
    // With the heading or no row current, row 1 is tested instead; an empty examination date there
    // means an empty list.
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(ColExamDate, row).isEmpty())
        return kit::NothingToExport(this);
    ExportListToExcel(this, ExcelList(), {.title = ExcelTitle()});
}
