/*
 * Lists a school's visits, lets an allowed user correct eight results of the current one, and
 * prints sheets for the marked rows. A grid click fills the edits and keeps the results as read in
 * loaded_; saving passes both on and then runs the click handler again. Printing works from the
 * cells of the marked rows, not from the edits above the grid.
 */
#include "reports/TPRN200F1.h"

#include "ui_TPRN200F1.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/login/MenuRights.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/DormSheet.h"
#include "reports/ReportFilterStrip.h"

namespace ss = schoolsheet;

namespace {

const qvs::ScreenRegistrar prn200Registration("PRN200F1", [](QWidget* parent) -> QWidget* {
    return new TPRN200F1(parent);
});

const QStringList kPrn200Header = {"순번",      "진료일자", "수진번호", "수진자명", "성별",     "연령",    "상태",
                                   "묶음명(0)", "학과",     "학년",     "학교명",   "판정일자", "통보일자"};

}  // namespace

TPRN200F1::TPRN200F1(QWidget* parent) : FrameScreen(parent, QStringLiteral("PRN200F1")), ui(new Ui::TPRN200F1)
{
    ui->setupUi(this);
    SetUpList(this, ui.get(), {.columns = ss::DormColumns, .count = ss::DormPackageName, .heading = kPrn200Header});
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TPRN200F1::bbt_insertClick);
    // Enter goes through department and year first, then the eight results; the save is handed
    // over too.
    reportframe::EnterMoves(this, QList<QLineEdit*>{ui->ed_deptnm, ui->ed_class1} + resultEdits(),
                            [this] { bbt_insertClick(); });
    // Only a user who may enter results corrects them here.
    mayEdit_ = qvs::currentUserMayOpen(QStringLiteral("qv_RLT011F1"));
    // Without the right the results can be read but not typed in, and the save button stays off.
    for (QLineEdit* e : resultEdits())
        e->setReadOnly(!mayEdit_);
    ui->bbt_insert->setEnabled(mayEdit_);
}

TPRN200F1::~TPRN200F1() = default;

QList<QLineEdit*> TPRN200F1::resultEdits() const
{
    return {ui->ed_valu01, ui->ed_valu02, ui->ed_valu03, ui->ed_valu04,
            ui->ed_valu05, ui->ed_valu06, ui->ed_valu07, ui->ed_valu08};
}

QList<QStringList> TPRN200F1::ListRows()
{
    return ss::ListDormVisits(StripFilter<ss::CivilFilter>());
}

void TPRN200F1::AdvStringGrid1Click()
{
    // Without a visit in the row only printing is switched off. The fields keep their texts, and
    // saving is refused by the row test in bbt_insertClick.
    ui->bbt_print->setEnabled(false);
    if (!currentIsData())
        return;
    ui->bbt_print->setEnabled(true);
    const int row = grid_->currentRow();
    ui->pn_patnum->setText(grid_->cells(ss::DormPatnum, row));
    ui->pn_patnme->setText(grid_->cells(ss::DormName, row));
    ui->pn_sextyp->setText(grid_->cells(ss::DormSex, row));
    ui->pn_agetyp->setText(grid_->cells(ss::DormAge, row));
    ui->pn_custnm->setText(grid_->cells(ss::DormSchool, row));
    ui->ed_deptnm->setText(grid_->cells(ss::DormDepartment, row));
    ui->ed_class1->setText(grid_->cells(ss::DormYear, row));
    kit::BusyCursor busy;
    // Keeps the results as read, so a save can tell which edits differ from them.
    loaded_ = ss::LoadDormResults(ss::DormVisitOf(rows_.value(row - 1)));
    const QStringList texts = ss::DormEditTexts(loaded_);
    const QList<QLineEdit*> edits = resultEdits();
    // Edits without a matching text are emptied.
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(texts.value(i));
}

void TPRN200F1::bbt_insertClick()
{
    if (!mayEdit_ || !currentIsData())
        return;
    QStringList edits;
    for (QLineEdit* e : resultEdits())
        edits << e->text();
    int written = 0;
    {
        kit::BusyCursor busy;
        // The edits are passed by position in the order of resultEdits. The department and year
        // are not passed, so changes to them are not saved here.
        written = ss::SaveDormResults(ss::DormVisitOf(rows_.value(grid_->currentRow() - 1)), loaded_, edits);
    }
    // Reloads so that loaded_ holds the values now stored; a second save then starts from those.
    AdvStringGrid1Click();
    // Zero means no edit differed, and the user is told that nothing was saved.
    ui->StatusBar1->showMessage(written > 0 ? QStringLiteral("%1 건의 검사결과가 수정 되었습니다.").arg(written)
                                            : QStringLiteral("바뀐 검사결과가 없어 저장하지 않았습니다."));
}

void TPRN200F1::bbt_printClick()
{
    if (!currentIsData())
        return;
    QList<dormsheet::SheetRow> marked;
    // The grid row travels with the cells, so each sheet knows the row it came from.
    for (const auto& [row, cells] : markedRows())
        marked << dormsheet::RowOf(cells, row);
    // A current visit is not enough: with no marked row nothing is printed.
    if (marked.isEmpty())
        return;
    dormsheet::SheetOptions o;
    o.issueDate = ui->dtp_prndat->date().toString(QStringLiteral("yyyyMMdd"));
    o.doctorCode = kit::ComboCode(ui->cbx_doctor);
    o.doctorStamp = ui->cbx_signtp->isChecked();
    const bool preview = ui->cbx_prntyp->isChecked();
    const dormsheet::Send send = [this, preview](const report::Document& doc, const dormsheet::SheetRow& row) {
        return printlist::Send(this, doc, row.visit.PATNUM + u' ' + row.name, preview);
    };
    printlist::RunPrint(this, [&] { return dormsheet::PrintDormSheets(marked, o, send); });
}
