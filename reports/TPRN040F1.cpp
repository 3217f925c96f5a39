/*
 * Shows the after-care targets of a workplace, loads the finding lines of the chosen target and
 * lets a remark be typed onto a line. A query fills targets_, a click on a target fills findings_,
 * and row r of either grid stands for index r - 1 of its list, so grid and list have to change
 * together. One line editor floats over the remark cell of the current finding and saves through
 * StoreRemark. Print and workbook do not use these lists: BuildRows reads the filter again and
 * builds its own document, which reaches the workbook by way of workGrid_.
 */
#include "reports/TPRN040F1.h"

#include "app/excel/ExcelExport.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Institution.h"
#include "app/kit/Radios.h"
#include "app/kit/ScreenHost.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "reports/OpinionForms.h"
#include "reports/OpinionSheet.h"
#include "reports/StampPicture.h"
#include "ui_TPRN040F1.h"

#include <QButtonGroup>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

const qvs::ScreenRegistrar prn040Registration("PRN040F1", [](QWidget* parent) -> QWidget* {
    return new TPRN040F1(parent);
});

// The caption ending in (0) stands until a query, when the loader's heading replaces it; resetting
// the grid with this list brings it back. The order has to match TargetColumn.
const QStringList kPrn040Targets = {"순번", "수진번호", "수진자명(0)", "주민번호", "성별",
                                    "나이", "사원번호", "부서명",     "근무년수", "검진종류"};
const QStringList kPrn040Findings = {"순번",     "판정",       "1차소견명(0)", "2차소견명", "조치사항",
                                     "미실시사유", "유해인자", "사후관리",     "업무적합성"};

// Gives a grid one fixed heading row, so data starts at row 1, and makes it read-only with
// whole-row selection.
void prn040Shape(StringGrid* g, int columns, const QStringList& heading)
{
    g->setColCount(columns);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    printlist::ResetGrid(g, heading);
}

QString prn040Ymd(const QDateEdit* d)
{
    return d->date().toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace

TPRN040F1::TPRN040F1(QWidget* parent) : printlist::ListScreen<QWidget>(parent), ui(new Ui::TPRN040F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    targetGrid_ = ui->AdvStringGrid1;
    findingGrid_ = ui->AdvStringGrid2;
    workGrid_ = ui->AdvStringGrid3;
    prn040Shape(targetGrid_, TgColumns, kPrn040Targets);
    for (int c = opinion::ColumnCount; c < TgColumns; ++c)
        targetGrid_->setColumnHidden(c, true);
    // TgKinds is 9, so columns 10 to 14, which have no caption and are never filled, are hidden.
    for (int c = TgKinds + 1; c < TgColumns; ++c)
        targetGrid_->setColumnHidden(c, true);
    prn040Shape(findingGrid_, FnColumns, kPrn040Findings);
    prn040Shape(workGrid_, opinion::ColumnCount, opinion::WorkHeading(0));
    findingGrid_->setColumnWidth(FnRemark, 160);

    // The remark editor lies on the remark cell of the findings list.
    ed_result = new QLineEdit(findingGrid_->viewport());
    // As a child of the viewport the editor shares the coordinates that visualRect returns, so
    // PlaceRemarkEditor can use that rectangle unchanged.
    ed_result->setObjectName(QStringLiteral("ed_result"));
    ed_result->hide();
    // Both filters end in eventFilter: this one for the keys typed in the editor, the next for
    // right clicks on the findings list.
    ed_result->installEventFilter(this);
    findingGrid_->viewport()->installEventFilter(this);

    exltyp_ = kit::NumberedRadios(ui->rg_exltyp, 0);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_cstm});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_cstm, ui->ed_curryy});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::OnDoubleClick(this, ui->Panel1, [this] { Panel1DblClick(); });
    // Typing a code drops the name of the previous workplace, so WorkplaceGiven refuses until a
    // workplace is picked again. textEdited fires for typing only; with textChanged, a code set by
    // the program would clear the name as well.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->ed_cstm, [this] { ui->ed_cstm->clear(); });
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN040F1::bbt_cstClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN040F1::bbt_cstClick);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN040F1::bbt_SelectClick);
    connect(ui->bbt_rexmvw, &QPushButton::clicked, this, &TPRN040F1::bbt_rexmvwClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN040F1::bbt_printClick);
    connect(ui->bbt_excel2, &QPushButton::clicked, this, &TPRN040F1::bbt_excel2Click);
    connect(targetGrid_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(targetGrid_, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid1DblClick(); });
    connect(findingGrid_, &StringGrid::cellClicked, this, [this] { AdvStringGrid2Click(); });
}

TPRN040F1::~TPRN040F1() = default;

void TPRN040F1::FirstShown()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_seq, "SEQ"}}, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"), kit::FirstEntry::None, kit::NoCodes::Keep);
    // The box cannot be changed by the user, yet Filter still reads its code.
    ui->cbx_seq->setEnabled(false);
    kit::FillDoctors(ui->cbx_doctor, 1);
    const QDate today = qvs::today();
    ui->ed_curryy->setText(today.toString(QStringLiteral("yyyy")));
    ui->dtp_FromDate->setDate(QDate(today.year(), 1, 1));
    ui->dtp_ToDate->setDate(today);
    ui->dtp_orddat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Reads the controls at each call, so the print and the workbook follow what the controls show at
// that moment, not what the list was last loaded with.
opinion::OpinionFilter TPRN040F1::Filter() const
{
    opinion::OpinionFilter f;
    f.fromDate = prn040Ymd(ui->dtp_FromDate);
    f.toDate = prn040Ymd(ui->dtp_ToDate);
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.EXAMYY = ui->ed_curryy->text().trimmed();
    f.afterPlacement = ui->cbx_kndtyp->isChecked();
    f.before2010 = ui->cbx_prntp2->isChecked();
    f.factorsByPackage = ui->cbx_noxtyp->isChecked();
    // This value comes from the configuration; no control of the screen changes it.
    f.specialSuitabilityWorkplace = qvs::Config::value(QStringLiteral("SpecialSuitabilityWorkplace")).trimmed();
    return f;
}

// Checks the code, then the name, then the year, and stops at the first that fails. The message
// comes first, then the focus goes to the field at fault with its text selected, ready to be
// overtyped.
bool TPRN040F1::WorkplaceGiven()
{
    const auto refuse = [this](QLineEdit* e, const QString& text) {
        qvs::showMessage(this, text);
        e->setFocus();
        e->selectAll();
        return false;
    };
    if (ui->ed_cst->text().trimmed().isEmpty())
        return refuse(ui->ed_cst, QStringLiteral("사업장 정보가 없습니다."));
    if (ui->ed_cstm->text().trimmed().isEmpty())
        return refuse(ui->ed_cstm, QStringLiteral("사업장명이 없습니다."));
    if (const std::optional<qvs::Refused> refused = opinion::YearRefusal(ui->ed_curryy->text()))
        return refuse(ui->ed_curryy, refused->words);
    return true;
}

void TPRN040F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->ed_cstm))
        bbt_SelectClick();
}

// Grid and targets_ are emptied before the checks, so a refused query leaves no old targets on
// screen.
void TPRN040F1::bbt_SelectClick()
{
    printlist::ResetGrid(targetGrid_, kPrn040Targets);
    targets_.clear();
    if (!WorkplaceGiven())
        return;
    kit::BusyCursor busy;
    opinion::RecordSource source;
    const opinion::TargetList list = opinion::LoadTargets(Filter(), source);
    if (list.rows.isEmpty()) {
        busy.release();
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        // Without targets there is no finding to show either, so the second list goes with the
        // first and the editor is hidden, as it would otherwise float over an empty row.
        printlist::ResetGrid(findingGrid_, kPrn040Findings);
        findings_.clear();
        ed_result->hide();
        return;
    }
    targets_ = list.rows;
    // One row more than the targets, for the heading: three targets give four rows, with
    // targets_[0] in row 1.
    targetGrid_->setRowCount(int(targets_.size()) + 1);
    for (int i = 0; i < targets_.size(); ++i) {
        const opinion::TargetRow& t = targets_[i];
        // The values follow the order of TargetColumn; a new column has to be added to the enum,
        // the captions and this list alike.
        targetGrid_->setRow(i + 1, {QString::number(i + 1), t.target.visit.PATNUM, t.target.PATNME, t.resident, t.sex,
                                    t.age, t.target.EMPNUM, t.target.DEPTNM, t.workYears, t.kinds});
        // item takes the row first, while cells and setCells take the column first.
        for (int c : {TgNumber, TgPatnum, TgPatnme, TgResno, TgSex, TgAge, TgEmpnum, TgYears})
            if (GridItem* item = targetGrid_->item(i + 1, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    targetGrid_->setCells(TgPatnme, 0, list.heading);
    busy.release();
    // Setting the current cell by program does not raise cellClicked, so the click handler is
    // called directly to load the findings of the first target. The busy cursor is released
    // before, since that handler sets its own.
    targetGrid_->setCurrentCell(1, TgNumber);
    AdvStringGrid1Click();
}

// Empties the findings first, so a click that leads nowhere leaves an empty list and not the lines
// of another target. The guard turns away the heading (row 0), no selection (row -1) and rows
// beyond targets_; a target without ORDDAT has its findings left empty too.
void TPRN040F1::AdvStringGrid1Click()
{
    printlist::ResetGrid(findingGrid_, kPrn040Findings);
    findings_.clear();
    const int row = targetGrid_->currentRow();
    if (row < 1 || row > targets_.size() || targetGrid_->cells(TgNumber, row).trimmed().isEmpty())
        return;
    const opinion::OpinionTarget& t = targets_[row - 1].target;
    if (t.ORDDAT.isEmpty())
        return;
    // With the box checked, the kind of the target's own visit decides, since the list may then
    // hold a kind other than the one in the combo box.
    const QString kind = ui->cbx_kndtyp->isChecked() ? t.visit.EXMKND : kit::ComboCode(ui->cbx_knd);
    kit::BusyCursor busy;
    opinion::RecordSource source;
    const opinion::FindingList list = opinion::LoadFindingLines(t, kind, source);
    findings_ = list.rows;
    findingGrid_->setRowCount(int(findings_.size()) + 1);
    for (int i = 0; i < findings_.size(); ++i) {
        const opinion::FindingRow& f = findings_[i];
        findingGrid_->setRow(i + 1, {f.no, f.type, f.name1, f.name2, f.measures, f.remark, f.factors, f.afterCare,
                                     f.suitability});
    }
    findingGrid_->setCells(FnName1, 0, list.heading);
    busy.release();
    // The remark column of the first finding becomes current, so the editor, if it is shown, is
    // ready there at once.
    findingGrid_->setCurrentCell(1, FnRemark);
    PlaceRemarkEditor();
}

// Opens the dialog registered as PRN031F1 for the target under the cursor. Its controls are filled
// by object name, so renaming one over there breaks the hand-over without a compile error. Neither
// list is reloaded after the dialog closes.
void TPRN040F1::AdvStringGrid1DblClick()
{
    const int row = targetGrid_->currentRow();
    if (row < 1 || row > targets_.size() || targetGrid_->cells(TgNumber, row).trimmed().isEmpty())
        return;
    const VisitKey& v = targets_[row - 1].target.visit;
    QDialog* dlg = qvs::DialogRegistry::create(QStringLiteral("PRN031F1"), this);
    if (!dlg)
        return;
    kit::SetChildText(dlg, "ed_pat", v.PATNUM.trimmed());
    kit::SetChildText(dlg, "pn_exmknd", v.EXMKND);
    kit::SetChildText(dlg, "pn_exmseq", v.EXMSEQ);
    // The period is passed on only if the dialog has a date edit of this name; otherwise the
    // dialog keeps its own.
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate")))
        d->setDate(ui->dtp_FromDate->date());
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate")))
        d->setDate(ui->dtp_ToDate->date());
    // exec returns when the dialog is closed, so it can be deleted right after.
    dlg->exec();
    delete dlg;
}

void TPRN040F1::AdvStringGrid2Click()
{
    PlaceRemarkEditor();
}

// Lays the editor over the remark cell of the current finding and loads the text from the grid
// cell, not from findings_, so text that MoveRemarkEditor left in a cell appears again. A hidden
// editor is placed and filled as well, but takes no focus.
void TPRN040F1::PlaceRemarkEditor()
{
    const int row = findingGrid_->currentRow();
    if (row < 1 || findingGrid_->cells(FnNumber, row).trimmed().isEmpty())
        return;
    const QModelIndex at = findingGrid_->model()->index(row, FnRemark);
    ed_result->setGeometry(findingGrid_->visualRect(at));
    ed_result->setText(findingGrid_->cells(FnRemark, row).trimmed());
    if (!ed_result->isHidden()) {
        ed_result->setFocus();
        ed_result->selectAll();
    }
}

void TPRN040F1::ToggleRemarkEditor()
{
    // isHidden tells whether the editor itself was hidden; isVisible would also be false while a
    // parent is not shown, and the toggle would then go wrong.
    ed_result->setVisible(ed_result->isHidden());
    if (!ed_result->isHidden())
        PlaceRemarkEditor();
}

void TPRN040F1::StoreCurrentRemark()
{
    const int target = targetGrid_->currentRow();
    const int row = findingGrid_->currentRow();
    if (target < 1 || targetGrid_->cells(TgNumber, target).trimmed().isEmpty() || row < 1 || row > findings_.size())
        return;
    // A reference, not a copy, so that the assignment to line.remark below reaches findings_.
    opinion::FindingRow& line = findings_[row - 1];
    const QString text = ed_result->text().trimmed();
    if (!opinion::StoreRemark(line.key, text)) {
        // Nothing was stored, so cell and editor both go back to the last stored text before the
        // message appears.
        findingGrid_->setCells(FnRemark, row, line.remark);
        ed_result->setText(line.remark);
        qvs::showMessage(this, QStringLiteral("저장된 소견이 없는 줄이라 미실시사유를 저장할 수 없습니다."));
        return;
    }
    line.remark = text;
    findingGrid_->setCells(FnRemark, row, text);
    // With three findings the grid has four rows: Enter on row 2 moves to row 3, as 3 < 4, while
    // Enter on row 3 finds 4 < 4 false and hides the editor.
    if (row + 1 < findingGrid_->rowCount() && !findingGrid_->cells(FnNumber, row + 1).trimmed().isEmpty()) {
        findingGrid_->setCurrentCell(row + 1, FnRemark);
        PlaceRemarkEditor();
    } else {
        ed_result->hide();
    }
}

// Moves the editor up or down one line without saving. The typed text goes into the grid cell
// only; findings_ and the database change with Enter. A step onto the heading or past the last row
// does nothing, and the text stays in the editor.
void TPRN040F1::MoveRemarkEditor(int step)
{
    const int row = findingGrid_->currentRow();
    const int to = row + step;
    if (row < 1 || to < 1 || to >= findingGrid_->rowCount())
        return;
    // This has to come before the current cell changes, because PlaceRemarkEditor then replaces
    // the editor's text with that of the new row.
    findingGrid_->setCells(FnRemark, row, ed_result->text().trimmed());
    ed_result->clear();
    findingGrid_->setCurrentCell(to, FnRemark);
    PlaceRemarkEditor();
}

bool TPRN040F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == findingGrid_->viewport() && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
        // Returning true keeps the press from the grid, so a right click does not change the
        // current row: the editor opens on the finding that was current before.
        ToggleRemarkEditor();
        return true;
    }
    if (watched == ed_result && e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
            // Return is the main key and Enter the one on the keypad. Keys not listed fall through
            // to the base class and are typed as usual.
            case Qt::Key_Return:
            case Qt::Key_Enter:
                StoreCurrentRemark();
                return true;
            case Qt::Key_Up:
                MoveRemarkEditor(-1);
                return true;
            case Qt::Key_Down:
                MoveRemarkEditor(1);
                return true;
            default:
                break;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TPRN040F1::Panel1DblClick()
{
    ui->pn_viwtyp->setVisible(ui->pn_viwtyp->isHidden());
}

// Opens IMD030F1 with the period and workplace of this screen, handed over as dynamic properties
// whose names the receiver has to read exactly as written here.
void TPRN040F1::bbt_rexmvwClick()
{
    const QString from = prn040Ymd(ui->dtp_FromDate), to = prn040Ymd(ui->dtp_ToDate);
    const QString code = ui->ed_cst->text().trimmed(), name = ui->ed_cstm->text().trimmed();
    // Captures by value, so the function stays valid if the host calls it after this method has
    // returned.
    const auto prepare = [=](QWidget* w) {
        w->setProperty("FromDate", from);
        w->setProperty("ToDate", to);
        w->setProperty("CustCd", code);
        w->setProperty("CustNm", name);
    };
    // The screen's own host is preferred, then the main one. With neither, the child is created
    // here and gets its properties before it is shown.
    if (kit::ScreenHost* host = kit::HostOf(this) ? kit::HostOf(this) : kit::MainHost()) {
        host->openPreparedChild(QStringLiteral("IMD030F1"), 5, prepare);
        return;
    }
    if (QWidget* w = kit::MakeChildScreen(this, QStringLiteral("IMD030F1"))) {
        prepare(w);
        kit::ShowChildScreen(this, w);
    }
}

std::optional<opinion::OpinionDocument> TPRN040F1::BuildRows(opinion::Build build)
{
    if (!WorkplaceGiven())
        return std::nullopt;
    kit::BusyCursor busy;
    opinion::RecordSource source;
    opinion::OpinionDocument doc = opinion::BuildOpinion(Filter(), source, build);
    workGrid_->setRowCount(int(doc.rows.size()) + 1);
    // The heading is rebuilt each time because it depends on the target count of this document.
    workGrid_->setRow(0, opinion::WorkHeading(doc.targetCount));
    for (int i = 0; i < doc.rows.size(); ++i)
        workGrid_->setRow(i + 1, doc.rows[i].cells());
    return doc;
}

void TPRN040F1::bbt_printClick()
{
    const auto doc = BuildRows(opinion::Build::Print);
    if (!doc)
        return;
    opinion::OpinionPrint p;
    // The layout depends on two controls, the cbx_prntp2 box and the chosen kind.
    p.layout = opinion::LayoutFor(ui->cbx_prntp2->isChecked(), kit::ComboCode(ui->cbx_knd));
    p.workplace = ui->ed_cstm->text().trimmed();
    p.firstDate = doc->firstDate;
    p.lastDate = doc->lastDate;
    p.issueDate = ui->dtp_orddat->date();
    p.institution = kit::InstitutionName();
    const QString doctor = kit::ComboCode(ui->cbx_doctor);
    p.doctor = ui->cbx_doctor->currentData(kit::DoctorNameRole).toString();
    p.logoFile = G_LogoImage;
    // Unless the box is checked, sealFile is left as OpinionPrint sets it up.
    if (ui->cbx_signtp->isChecked())
        p.sealFile = stamppicture::PathOf(doctor);
    std::unique_ptr<report::Form> form;
    report::Document pages;
    {
        // The busy cursor lasts for building and layout only and ends before a preview can open;
        // form is declared outside the block and so lives until the output has run.
        kit::BusyCursor busy;
        form = opinion::MakeOpinionForm(p, *doc);
        pages = report::layout(*form);
    }
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = QStringLiteral("사후관리 소견서 ") + p.workplace;
    // The output shows no messages itself; its result is shown below, once, and an empty text
    // means there is nothing to report.
    out.showMessages = false;
    if (const QString message = out.run(pages).message(); !message.isEmpty())
        qvs::showMessage(this, message);
}

bool TPRN040F1::WriteWorkbook(const QString& fileName)
{
    // Radio 1 selects SheetEach; any other id, including the -1 of a group with nothing checked,
    // gives SheetAll.
    const bool perExaminee = exltyp_->checkedId() != 1;
    const auto doc = BuildRows(perExaminee ? opinion::Build::SheetAll : opinion::Build::SheetEach);
    if (!doc)
        return false;
    // An entry without a code gives an empty string, so its caption stays out of the title.
    const auto chosenName = [](const QComboBox* c) {
        return kit::ComboCode(c).trimmed().isEmpty() ? QString() : c->currentText();
    };
    const QString title = opinion::SheetTitle(ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                                              ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")),
                                              chosenName(ui->cbx_typ), chosenName(ui->cbx_knd),
                                              ui->ed_cstm->text().trimmed());
    QList<QStringList> rows;
    // Starts at row 0, so the heading goes into the workbook too. BuildRows has just refilled this
    // grid; reading it without that call would export the rows of an earlier run.
    for (int r = 0; r < workGrid_->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < workGrid_->colCount(); ++c)
            cells << workGrid_->cells(c, r);
        rows << cells;
    }
    const bool split = !perExaminee && !ui->cbx_prntp2->isChecked();
    return excel::WriteSheet(fileName, opinion::SheetCells(title, rows, split));
}

void TPRN040F1::bbt_excel2Click()
{
    // Refuses before the export begins. BuildRows checks again, since WriteWorkbook is public and
    // can be called without this slot.
    if (!WorkplaceGiven())
        return;
    ExportWorkbook(this, [this](const QString& file) { return WriteWorkbook(file); });
}
