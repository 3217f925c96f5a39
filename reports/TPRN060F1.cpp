/*
 * Lists the judged visits of a period in a grid and prints the marked ones as result sheets, in a
 * sealed or a kept form fixed by the copy given to the constructor. Both screens share one form
 * and this code; copy_ decides the mark offset, the sort by heading and the doctor and workplace
 * overrides. Selecting reads the filter controls into the grid, and printing hands the grid's rows
 * to SealedSheetPrint. A print therefore works on the list as last read, but with the options as
 * they stand at the click.
 */
#include "reports/TPRN060F1.h"

#include "ui_TPRN060F1.h"

#include "app/kit/Codes.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ReportFilterStrip.h"
#include "reports/ResultList.h"
#include "reports/ResultReportPrint.h"
#include "reports/SealedSheetPrint.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>

using namespace resultreport;
using sealedsheet::Copy;

namespace {

// A registrar is a namespace constant, so its constructor runs while the program loads, before any
// screen exists. The lambda only builds the widget when it is called.
const qvs::ScreenRegistrar prn060Registration("PRN060F1", [](QWidget* parent) -> QWidget* {
    return new TPRN060F1(parent);
});
const qvs::ScreenRegistrar prn080Registration("PRN080F1", [](QWidget* parent) -> QWidget* {
    return new TPRN080F1(parent);
});

const QStringList kPrn060Header = {"순번",     "진료일자", "수진번호", "수진자명", "성별",     "연령",    "상태",
                                   "묶음명(0)", "부서명",  "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};
// Equals the number of headings above, so the last shown column is ColSeqName at index 13. A new
// heading needs this count and the ListColumn values changed with it.
constexpr int kPrn060Visible = 14;

}  // namespace

TPRN060F1::TPRN060F1(QWidget* parent, Copy copy) : ResultListScreen(parent), ui(new Ui::TPRN060F1), copy_(copy)
{
    ui->setupUi(this);
    // Closing the screen deletes it, so no pointer to it may be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);
    // Marked text sits at the copy's offset.
    const QMargins markAt = copy == Copy::Sealed ? QMargins(2, 5, 0, 0) : QMargins(3, 3, 0, 0);
    SetUpList(this, ui.get(),
              {.columns = GridColumns,
               .heading = kPrn060Header,
               .shown = kPrn060Visible,
               .rowHeight = 18,
               .delegate = [markAt](StringGrid* g) {
                   return new filterstrip::MarkDelegate(g, ColMark, markAt, Qt::AlignLeft | Qt::AlignTop);
               }},
              1);
    // The printed workplace belongs to the kept copy.
    SetWorkplaceOverrideShown(copy == Copy::Kept);
    // Comes after the override call and runs for both copies, so these four widgets leave the
    // constructor hidden on the kept screen too.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel3, ui->ed_custcd, ui->bbt_custcd, ui->ed_custnm})
        w->setVisible(false);
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
TPRN060F1::~TPRN060F1() = default;

// Differs from the sealed screen only by its copy, object name and title. The last two are set
// after the base constructor has run setupUi, so they are the ones that remain.
TPRN080F1::TPRN080F1(QWidget* parent) : TPRN060F1(parent, Copy::Kept)
{
    setObjectName(QStringLiteral("TPRN080F1"));
    setWindowTitle(QStringLiteral("보관용 결과지 - PRN080F1"));
}

void TPRN060F1::bbt_SelectClick()
{
    const QString cst = ui->ed_cst->text().trimmed(), pat = ui->ed_pat->text().trimmed();
    // With an examinee entered, the search starts 365 days before the date shown: 2024-03-01
    // becomes 2023-03-02. The date control itself is left alone.
    const QDate from = pat.isEmpty() ? ui->dtp_FromDate->date() : ui->dtp_FromDate->date().addDays(-365);
    const QDate to = ui->dtp_ToDate->date();
    // A list over several days needs an examinee or a workplace whose name has been resolved; a
    // single day may be listed without either.
    if (from != to && pat.isEmpty() && (cst.isEmpty() || ui->pn_cst->text().isEmpty())) {
        qvs::showMessage(this, cst.isEmpty() ? QStringLiteral("사업장 정보가 없습니다.") : QStringLiteral("사업장명이 없습니다."));
        ui->ed_cst->setFocus();
        ui->ed_cst->selectAll();
        return;
    }
    const ListQuery q = QueryOf(ui.get(), from);
    const auto read = [&](RIMRESVMT& r) {
        return r.ListByPackage(q.from, q.to, q.EXMSBK, q.EXMTYP, q.EXMKND, q.EXMSEQ, QStringLiteral("D"), cst, pat, {},
                               ui->pn_sortyp->text(), ui->pn_sortp2->text());
    };
    const auto cells = [this](const RIMRESVMT& r, int i, const ListedVisit& v, const ListNames& names) {
        QStringList c = ListedCells(r, i, v, names.visit,
                                    {.sbk = ColSbkName, .typ = ColTypName, .knd = ColKndName, .seq = ColSeqName});
        c[ColExamDate] = sealedsheet::SheetDate(r.ORDDAT[i]);
        c[ColStatus] = names.own.value(r.STATUS[i]);
        c[ColKindNames] = sealedsheet::SheetKindNames(v.package, names.visit.knd, copy_);
        // These two codes are filled in for the kept copy only.
        if (copy_ == Copy::Kept) {
            c[ColCustcd] = r.CUSTCD[i];
            c[ColPkgcod] = r.PKGCOD[i];
        }
        c[ColVisitPackage] = v.package;
        return c;
    };
    if (ListIntoGrid(grid_, kPrn060Header, ui->StatusBar1, q, QStringLiteral("STU"), read, cells, ColStatus))
        AdvStringGrid1Click();
}

void TPRN060F1::AdvStringGrid1ClickCell(int row, int col)
{
    // Only a click on the heading row of the kept copy sorts.
    if (row != 0 || copy_ != Copy::Kept)
        return;
    // A column without an entry, such as 4, passes an empty key to SortBy.
    static const QHash<int, QString> keys = {{1, QStringLiteral("ORD")}, {2, QStringLiteral("PNO")},
                                             {3, QStringLiteral("PNM")}, {8, QStringLiteral("DPT")},
                                             {9, QStringLiteral("CST")}};
    SortBy(keys.value(col));
}

void TPRN060F1::bbt_patClick()
{
    if (filterstrip::PickExaminee(this, ui->ed_pat,
                                  {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TPRN060F1::bbt_printClick()
{
    const int current = grid_->currentRow();
    // Row 0 is the heading, and a blank number marks the placeholder row of an empty list; neither
    // starts a print.
    if (current <= 0 || grid_->cells(ColNumber, current).isEmpty())
        return;
    sealedsheet::SheetOptions o;
    o.copy = copy_;
    o.workplaceCode = ui->ed_cst->text().trimmed();
    if (copy_ == Copy::Kept) {
        o.overrideCode = ui->ed_custcd->text().trimmed();
        o.overrideName = ui->ed_custnm->text().trimmed();
        // Entry 0 and no selection (-1) both leave the doctor fields empty.
        if (ui->cbx_doctor->currentIndex() > 0) {
            o.doctorCode = ui->cbx_doctor->currentData().toString();
            o.doctorName = ui->cbx_doctor->currentData(filterstrip::DoctorNameRole).toString();
            o.doctorText = ui->cbx_doctor->currentData(filterstrip::DoctorTextRole).toString();
        }
    }
    o.noticeDate = ui->dtp_prndat->date();
    o.noticeDayOffset = ui->ed_prndat->text().trimmed();
    o.workFitness = ui->cbx_woktyp->isChecked();
    o.preview = ui->cbx_prntyp->isChecked();
    sealedsheet::SealedSheetPrint print(o);
    // The options are checked before the rows are gathered, so a refusal leaves the grid and the
    // printer untouched.
    if (const QString refusal = print.check(); !refusal.isEmpty()) {
        qvs::showMessage(this, refusal);
        return;
    }
    const QList<QStringList> rows = GridRows();
    if (copy_ == Copy::Kept)
        print.setProgress([this](const QString& text) { ui->StatusBar1->showMessage(text); });
    // A failed read ends the run; sheets already stamped stay so.
    printlist::RunPrint(
        this,
        [&] {
            print.begin();
            return print.print(rows);
        },
        &sealedsheet::SheetRunMessage);
}
