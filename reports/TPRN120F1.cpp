/*
 * Keeps training records in three linked places: the grid, rows_ behind it, and the entry fields
 * that show the current record. Selecting fills rows_ and the grid together, and each change of
 * row reloads the fields through AdvStringGrid1Click. Saving goes the other way: entry() gathers
 * the fields, CheckEntry may refuse them, SaveTraining stores them and the list is read again.
 * Grid row r stands for rows_[r - 1] throughout, so the two must be refilled together.
 */
#include "reports/TPRN120F1.h"

#include "ui_TPRN120F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/Masks.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Output.h"
#include "reports/ReportFilterStrip.h"
#include "reports/FrameScreen.h"
#include "reports/ResultReportRules.h"


namespace {

// The registrar is built during static initialisation, so the code PRN120F1 is tied to this
// factory before any screen is asked for.
const qvs::ScreenRegistrar prn120Registration("PRN120F1", [](QWidget* parent) -> QWidget* {
    return new TPRN120F1(parent);
});

const QStringList kPrn120Header = {"순번",      "전공의",   "사전지도일", "사업장명(0)", "현장지도 검진기간",
                                   "문진인원", "지도전문의"};

const reportframe::Frame& prn120Frame() { return reportframe::FrameOf(QStringLiteral("PRN120F1")); }

// The eight digits of a masked date edit.
QString prn120Digits(const QLineEdit* e) { return QString(e->text()).remove(u'-').trimmed(); }

}  // namespace

TPRN120F1::TPRN120F1(QWidget* parent) : ListScreen(parent), ui(new Ui::TPRN120F1)
{
    namespace tr = training;
    ui->setupUi(this);
    // Closing destroys the screen, the Exit button included, so a pointer to it must not be used
    // after close().
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = printlist::MakeGrid(ui->gridHolder,
                                {.columns = tr::TrainColumns,
                                 .heading = kPrn120Header,
                                 .shown = tr::TrainShown,
                                 .rowHeight = 18,
                                 .delegate = [](StringGrid* g) {
                                     return new filterstrip::MarkDelegate(g, tr::TrainMark, {3, 0, 3, 0},
                                                                          Qt::AlignLeft | Qt::AlignVCenter);
                                 }});
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TPRN120F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TPRN120F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TPRN120F1::bbt_cstClick);
    // A changed code drops the name beside it, so the label does not go on naming the workplace of
    // an earlier code.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TPRN120F1::bbt_printClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TPRN120F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TPRN120F1::bbt_deleteClick);
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &TPRN120F1::bbt_custcdClick);
    // textEdited fires for typing only, not for setText, so loading a record into ed_custcd does
    // not wipe the workplace labels through this handler.
    connect(ui->ed_custcd, &QLineEdit::textEdited, this, [this] {
        for (QLabel* l : {ui->pn_custnm, ui->pn_empcnt, ui->pn_telno1, ui->pn_addres})
            l->clear();
    });
    connect(ui->me_exedt2, &QLineEdit::editingFinished, this, &TPRN120F1::me_exedt2Exit);
    const std::pair<QDateEdit*, QLineEdit*> pickers[] = {
        {ui->dtp_orddat, ui->me_orddat}, {ui->dtp_exedat, ui->me_exedat}, {ui->dtp_exedt2, ui->me_exedt2}};
    // A picked date goes into the record's edit as eight digits, 5 March 2024 as 20240305. The
    // edit, not the picker, is what entry() reads.
    for (const auto& [picker, edit] : pickers)
        connect(picker, &QDateEdit::dateChanged, edit,
                [edit](const QDate& d) { edit->setText(d.toString(QStringLiteral("yyyyMMdd"))); });
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_custcd});
    for (QLineEdit* e : textEdits())
        kit::UpperCaseAsTyped({e});
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::GridMouse mouse;
    mouse.click = [this](int, int) { AdvStringGrid1Click(); };
    mouse.press = [this](int b, int k, int row, int col) {
        filterstrip::MarkOnPress(grid_, training::TrainMark, b, k, row, col);
    };
    mouse.release = [this](int b, int k, int row) { filterstrip::MarkOnRelease(grid_, training::TrainMark, b, k, row); };
    kit::WireGridMouse(this, grid_, mouse);
    // Covers moves made with the keyboard, which bring no click. A move along the same row is
    // ignored here, so it does not overwrite what has been typed into the entry fields.
    connect(grid_, &StringGrid::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            AdvStringGrid1Click();
    });
    reportframe::OnEnter(this, QList<QLineEdit*>{ui->me_orddat, ui->ed_custcd, ui->me_exedat, ui->me_exedt2} + textEdits(),
                         [this](QLineEdit* edit) { enterFrom(edit); });
    // After the Enter hook: a date that does not exist is refused before Enter moves on.
    for (QLineEdit* e : {ui->me_orddat, ui->me_exedat, ui->me_exedt2})
        kit::SetMask(e, kit::Mask::Date);
}

TPRN120F1::~TPRN120F1() = default;

// The order matters: AdvStringGrid1Click pairs these edits by index with its columns array. Index
// 2 is ed_remak2 here and TrainRemak2 there. An edit added here needs its column added at the same
// place, or the loop there reads past the array.
QList<QLineEdit*> TPRN120F1::textEdits() const
{
    return {ui->ed_woknme, ui->ed_comtxt, ui->ed_remak2, ui->ed_remak3, ui->ed_distxt,
            ui->ed_woktxt, ui->ed_remark, ui->ed_distx2, ui->ed_comtx2};
}

void TPRN120F1::FirstShown()
{
    printlist::ResetGrid(grid_, kPrn120Header);
    ClearEntryFields();
    reportframe::FillFrameCombos(prn120Frame(), this);
    // Opening on today types nothing into the record's dates.
    const QSignalBlocker quiet1(ui->dtp_orddat), quiet2(ui->dtp_exedat), quiet3(ui->dtp_exedt2);
    // Has to run while the three blockers are in scope, since a dateChanged from a picker would
    // copy today into the masked edits.
    printlist::OpenOnToday({ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_orddat, ui->dtp_exedat, ui->dtp_exedt2},
                           ui->ed_cst);
}

// Enter walks the form in the order of entry. Three stops do more than move on: the workplace code
// opens its lookup, the second period date counts the period, and the last text saves the record.
void TPRN120F1::enterFrom(QLineEdit* edit)
{
    const auto go = [](QLineEdit* next) {
        next->setFocus();
        next->selectAll();
    };
    if (edit == ui->me_orddat) {
        // A code that is already filled in is skipped, so Enter on the order date goes straight to
        // the first text.
        go(ui->ed_custcd->text().trimmed().isEmpty() ? ui->ed_custcd : ui->ed_woknme);
    } else if (edit == ui->ed_custcd) {
        bbt_custcdClick();
    } else if (edit == ui->ed_woknme) {
        go(ui->ed_comtxt);
    } else if (edit == ui->ed_comtxt) {
        go(ui->me_exedat);
    } else if (edit == ui->me_exedat) {
        go(ui->me_exedt2);
    } else if (edit == ui->me_exedt2) {
        me_exedt2Exit();
    } else if (edit == ui->ed_comtx2) {
        bbt_insertClick();
    } else {
        // The remaining texts simply follow one another. ed_comtx2 ends the list only as the
        // target of ed_distx2; its own Enter was taken by the branch above.
        const QList<QLineEdit*> order = {ui->ed_remak2, ui->ed_remak3, ui->ed_distxt, ui->ed_woktxt,
                                         ui->ed_remark, ui->ed_distx2, ui->ed_comtx2};
        const int at = int(order.indexOf(edit));
        if (at >= 0 && at + 1 < order.size())
            go(order[at + 1]);
    }
}

// Guards every use of rows_[row - 1]. Row 0 is the heading, the size test keeps the index in
// range, and a blank number cell marks a row without a record. With three records listed, rows 1
// to 3 pass.
bool TPRN120F1::currentIsData() const
{
    const int row = grid_->currentRow();
    return row > 0 && row <= rows_.size() && !grid_->cells(training::TrainNumber, row).isEmpty();
}

// Empties the edits and labels but leaves the two doctor combos on their last choice. The judged
// period goes back to zero dates instead of a blank.
void TPRN120F1::ClearEntryFields()
{
    for (QLineEdit* e : QList<QLineEdit*>{ui->me_orddat, ui->ed_custcd, ui->me_exedat, ui->me_exedt2} + textEdits())
        e->clear();
    for (QLabel* l : {ui->pn_custnm, ui->pn_empcnt, ui->pn_telno1, ui->pn_addres, ui->pn_exmcnt, ui->pn_exmcn2,
                      ui->pn_jugtc1, ui->pn_jugtd1, ui->pn_jugtc2, ui->pn_jugtd2})
        l->clear();
    ui->pn_jugdat->setText(QStringLiteral("0000-00-00 ~ 0000-00-00"));
}

void TPRN120F1::bbt_SelectClick()
{
    namespace tr = training;
    // The old list goes before the read starts, grid and rows_ alike, so no row of the earlier
    // selection remains if the new one finds nothing.
    printlist::ResetGrid(grid_, kPrn120Header);
    grid_->setCells(tr::TrainWorkplace, 0, QStringLiteral("사업장명(0 건)"));
    rows_.clear();
    kit::BusyCursor busy;
    const QList<QStringList> rows =
        tr::ListTrainingRecords(ui->dtp_FromDate->date(), ui->dtp_ToDate->date(), ui->ed_cst->text());
    busy.release();
    if (rows.isEmpty()) {
        ui->StatusBar1->showMessage(QStringLiteral("등록된 자료가 없습니다."));
        printlist::ResetGrid(grid_, kPrn120Header);
        ClearEntryFields();
        // With rows_ empty this finds no data row, which leaves the delete and print buttons
        // disabled.
        AdvStringGrid1Click();
        return;
    }
    rows_ = rows;
    {
        // Filling the grid and placing the current cell would otherwise emit currentCellChanged
        // and load a record in the middle of the fill. The call at the end loads row 1 once, after
        // everything is in place.
        const QSignalBlocker quiet(grid_);
        // One row more than the records, for the heading: 12 records make 13 rows, and the caption
        // reads 사업장명(12).
        grid_->setRowCount(int(rows.size()) + 1);
        grid_->setCells(tr::TrainWorkplace, 0, QStringLiteral("사업장명(%1)").arg(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            grid_->setRow(i + 1, rows[i]);
        grid_->setCurrentCell(1, 1);
    }
    ui->StatusBar1->showMessage(QString::number(rows.size()) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    AdvStringGrid1Click();
}

// Shared by a record loaded from the list and by a workplace just looked up, so both fill the same
// four labels.
void TPRN120F1::showWorkplace(const training::Workplace& w)
{
    ui->pn_custnm->setText(w.name);
    ui->pn_empcnt->setText(w.workers);
    ui->pn_telno1->setText(w.phone);
    ui->pn_addres->setText(w.address);
}

// The flag touches only the four judgement counts. A c1 of 1234 shows as 1,234 for a listed record
// and as 1234 after a fresh count, while the examinee, special and general counts get commas
// either way.
void TPRN120F1::showCounts(const training::PeriodCounts& c, bool separators)
{
    const auto n = [separators](const QString& v) { return separators ? AddThousandsCommas(v) : v; };
    ui->pn_exmcnt->setText(AddThousandsCommas(c.examinees));
    ui->pn_exmcn2->setText(QStringLiteral("특수: ") + AddThousandsCommas(c.special) + QStringLiteral(" / ") +
                           QStringLiteral("일반: ") + AddThousandsCommas(c.general));
    ui->pn_jugdat->setText(training::PeriodText(c.judgedFrom, c.judgedTo));
    ui->pn_jugtc1->setText(n(c.c1));
    ui->pn_jugtd1->setText(n(c.d1));
    ui->pn_jugtc2->setText(n(c.c2));
    ui->pn_jugtd2->setText(n(c.d2));
}

void TPRN120F1::AdvStringGrid1Click()
{
    namespace tr = training;
    // Clearing and disabling come first, so a row without a record ends with blank fields and with
    // neither delete nor print on offer.
    ClearEntryFields();
    ui->bbt_delete->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    if (!currentIsData())
        return;
    ui->bbt_delete->setEnabled(true);
    ui->bbt_print->setEnabled(true);
    const QStringList& c = rows_[grid_->currentRow() - 1];
    kit::SelectCode(ui->cbx_doctor, c.value(tr::TrainResino));
    kit::SelectCode(ui->cbx_docto2, c.value(tr::TrainDoctor));
    ui->me_orddat->setText(c.value(tr::TrainOrddat));
    ui->ed_custcd->setText(c.value(tr::TrainCustcd));
    tr::Workplace w;
    w.name = c.value(tr::TrainWorkplace);
    w.workers = tr::WorkerCount(c.value(tr::TrainCustcd), c.value(tr::TrainMancnt), c.value(tr::TrainWomcnt));
    w.phone = c.value(tr::TrainTelno1);
    w.address = c.value(tr::TrainAddrs1) + u' ' + c.value(tr::TrainAddrs2);
    showWorkplace(w);
    const QList<QLineEdit*> texts = textEdits();
    // Must run parallel to textEdits(), entry for entry; the loop below trusts the two lengths to
    // match.
    const int columns[] = {tr::TrainWoknme, tr::TrainComtxt, tr::TrainRemak2, tr::TrainRemak3, tr::TrainDistxt,
                           tr::TrainWoktxt, tr::TrainRemark, tr::TrainDistx2, tr::TrainComtx2};
    for (int i = 0; i < texts.size(); ++i)
        texts[i]->setText(c.value(columns[i]));
    ui->me_exedat->setText(c.value(tr::TrainExedat));
    ui->me_exedt2->setText(c.value(tr::TrainExedt2));
    // These counts were listed with the record, so CountPeriod is not called. Setting me_exedt2
    // from code does not start it either, because editingFinished comes only from Enter or from
    // leaving the field.
    tr::PeriodCounts counts;
    counts.examinees = c.value(tr::TrainCountAll);
    counts.special = c.value(tr::TrainCountSpecial);
    counts.general = c.value(tr::TrainCountGeneral);
    counts.judgedFrom = c.value(tr::TrainJudgedFrom);
    counts.judgedTo = c.value(tr::TrainJudgedTo);
    counts.c1 = c.value(tr::TrainC1);
    counts.d1 = c.value(tr::TrainD1);
    counts.c2 = c.value(tr::TrainC2);
    counts.d2 = c.value(tr::TrainD2);
    showCounts(counts, true);
}

// Recounts the checkup period for the code and dates now in the fields. Old figures go first, so a
// period that is not complete shows blanks instead of the counts of another one. Focus moves on to
// ed_remak2 whether or not a count was made.
void TPRN120F1::me_exedt2Exit()
{
    for (QLabel* l : {ui->pn_exmcnt, ui->pn_exmcn2, ui->pn_jugdat, ui->pn_jugtc1, ui->pn_jugtd1, ui->pn_jugtc2,
                      ui->pn_jugtd2})
        l->clear();
    // The dashes are stripped before the test: 2024-03-05 becomes 20240305, and an edit holding
    // nothing but dashes becomes empty and stops the count.
    const QString custcd = ui->ed_custcd->text().trimmed(), from = prn120Digits(ui->me_exedat),
                  to = prn120Digits(ui->me_exedt2);
    if (!custcd.isEmpty() && !from.isEmpty() && !to.isEmpty()) {
        kit::BusyCursor busy;
        showCounts(training::CountPeriod(custcd, from, to), false);
    }
    ui->ed_remak2->setFocus();
    ui->ed_remak2->selectAll();
}

void TPRN120F1::bbt_cstClick()
{
    if (filterstrip::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TPRN120F1::bbt_custcdClick()
{
    // A throwaway label that takes the name found by the lookup. It serves as the fallback when
    // ReadWorkplace returns no name of its own.
    QLabel name;
    if (!filterstrip::PickWorkplace(this, ui->ed_custcd, &name))
        return;
    training::Workplace w = training::ReadWorkplace(ui->ed_custcd->text());
    if (w.name.isEmpty())
        w.name = name.text();
    showWorkplace(w);
    ui->ed_woknme->setFocus();
    ui->ed_woknme->selectAll();
}

// Snapshot of the form for checking and saving. The workplace code is trimmed and the dates are
// reduced to digits; the free texts are taken exactly as typed.
training::Entry TPRN120F1::entry() const
{
    training::Entry e;
    e.CUSTCD = ui->ed_custcd->text().trimmed();
    e.workplaceName = ui->pn_custnm->text();
    e.ORDDAT = prn120Digits(ui->me_orddat);
    e.RESINO = kit::ComboCode(ui->cbx_doctor);
    e.WOKNME = ui->ed_woknme->text();
    e.COMTXT = ui->ed_comtxt->text();
    e.EXEDAT = prn120Digits(ui->me_exedat);
    e.EXEDT2 = prn120Digits(ui->me_exedt2);
    e.REMAK2 = ui->ed_remak2->text();
    e.REMAK3 = ui->ed_remak3->text();
    e.DISTXT = ui->ed_distxt->text();
    e.WOKTXT = ui->ed_woktxt->text();
    e.REMARK = ui->ed_remark->text();
    e.DISTX2 = ui->ed_distx2->text();
    e.COMTX2 = ui->ed_comtx2->text();
    e.DOCTOR = kit::ComboCode(ui->cbx_docto2);
    return e;
}

void TPRN120F1::bbt_insertClick()
{
    const training::Entry e = entry();
    // A refusal carries its message and the object name of the field at fault. findChild looks
    // that name up in the form, so a renamed widget would still give the message but no longer
    // receive the focus.
    if (const std::optional<qvs::Refused> r = training::CheckEntry(e)) {
        qvs::showMessage(this, r->words);
        if (auto* w = findChild<QWidget*>(r->focus)) {
            w->setFocus();
            if (auto* edit = qobject_cast<QLineEdit*>(w))
                edit->selectAll();
        }
        return;
    }
    training::Saved saved;
    {
        kit::BusyCursor busy;
        saved = training::SaveTraining(e);
    }
    // The date range shrinks to the saved record's own day, so the new list is read for that day.
    // An order date of 20240305 sets both ends to 5 March 2024; a code in ed_cst still narrows the
    // list.
    const QDate day = QDate::fromString(e.ORDDAT, QStringLiteral("yyyyMMdd"));
    ui->dtp_ToDate->setDate(day);
    ui->dtp_FromDate->setDate(day);
    bbt_SelectClick();
    // Comes after the selection, which writes its own line to the status bar and would replace
    // this one.
    ui->StatusBar1->showMessage(saved == training::Saved::Inserted ? QStringLiteral("자료가 저장 되었습니다. - IMTRANMT")
                                                                   : QStringLiteral("자료가 수정 되었습니다. - IMTRANMT"));
}

void TPRN120F1::bbt_deleteClick()
{
    // Clicking reaches this only with the button enabled, but the slot is public and can be called
    // without it.
    if (!currentIsData())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    const QString custcd = ui->ed_custcd->text().trimmed();
    if (custcd.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장명이 없습니다."));
        ui->ed_custcd->setFocus();
        return;
    }
    {
        kit::BusyCursor busy;
        training::DeleteTraining(custcd, prn120Digits(ui->me_orddat), kit::ComboCode(ui->cbx_doctor));
    }
    bbt_SelectClick();
    ui->StatusBar1->showMessage(QStringLiteral("자료가 삭제 되었습니다. - IMTRANMT"));
}

void TPRN120F1::bbt_printClick()
{
    // The current row must hold a record even though what prints is decided by the marks alone.
    if (!currentIsData())
        return;
    QList<QPair<int, QStringList>> marked;
    // Each marked record travels with its grid row: marks on rows 2 and 5 give {2, rows_[1]} and
    // {5, rows_[4]}. Rows with a blank number are passed over.
    for (int r = 1; r < grid_->rowCount() && r <= rows_.size(); ++r)
        if (!grid_->cells(training::TrainNumber, r).isEmpty() && !grid_->cells(training::TrainMark, r).isEmpty())
            marked.append({r, rows_[r - 1]});
    if (marked.isEmpty())
        return;
    // Read once and captured by value, so every document of the run is sent with the same preview
    // setting.
    const bool preview = ui->cbx_prntyp->isChecked();
    const training::Send send = [this, preview](const report::Document& doc, const QStringList& row) {
        return printlist::Send(this, doc, row.value(training::TrainWorkplace), preview);
    };
    printlist::RunPrint(this, [&] { return training::PrintTrainingRecords(marked, send); });
}
