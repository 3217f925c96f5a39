/*
 * Maintains two lists on two tabs that share one set of buttons, one date range and one status
 * bar: dated notices, split by a kind chosen with radios, and review schedules of workplaces. The
 * buttons look at the current tab and act on that tab's grid. Loading a row fills the tab's entry
 * fields from the grid, and raw values in the later columns supply the keys for changing or
 * deleting. A successful save, change or deletion lists the tab again, which loads its first row.
 * The update and delete buttons are switched by whichever grid loaded a row last, so their
 * handlers check their own row again.
 */
#include "screens/tools/THEL020F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Today.h"
#include "ui_THEL020F1.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPLANPT.h"
#include "records/master/RIMVIEWMT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <iterator>

namespace {

// Registers the factory during static initialization, so the form can be opened by name.
const qvs::ScreenRegistrar hel020Registration("HEL020F1", [](QWidget* parent) -> QWidget* {
    return new THEL020F1(parent);
});

// Indexed by the id of the checked radio in rg_memtyp, so the order must match the radios. kind()
// reads it and bounds the index by the literal 6, which has to change along with the table.
const char* const hel020Kinds[] = {"MEM", "DOT", "JUG", "MEA", "XRA", "CST"};
// These four captions head the shown columns. listNotices writes four raw values after them
// without captions.
const QStringList hel020NoticeHeader = {"순번", "등록일자", "종료일자", "상세내용(0)"};
// Fifteen captions, in the order of the cells list built in listReviews.
const QStringList hel020ReviewHeader = {"순번",     "검진차수",  "사업장명(0)", "검진기간", "의뢰일자",
                                        "판정일자", "발송일자",  "의무완료일",  "담당의사1", "담당의사2",
                                        "당담자",   "X선결과",   "특수결과",    "검진형태", "비고"};
// The stored values a review row carries, in column order from RevCustcd on.
const char* const hel020Carried[] = {"CUSTCD", "EXMTYP", "EXMSEQ", "STADAT", "ENDDAT", "PRNDAT", "XRADAT",
                                     "SPCDAT", "EXEDAT", "JUGDAT", "CHKDAT", "DOCTOR", "DOCTO2", "USERID"};

// Selects by the stored code, not the visible name. findData gives -1 for a code that is not in
// the box, and the current choice then stays.
void hel020SelectCode(QComboBox* box, const QString& code)
{
    const int i = box->findData(code);
    if (i >= 0)
        box->setCurrentIndex(i);
}

}  // namespace

THEL020F1::THEL020F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL020F1)
{
    ui->setupUi(this);
    // The notices are queried at the first show rather than during construction.
    kit::OnFirstShow(this, [this] { listNotices(); });
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMVIEWMT, {ui->ed_remark});
    setAttribute(Qt::WA_DeleteOnClose);
    // All three groups number their buttons from 0. The save code turns those ids into stored
    // values, and AdvStringGrid2Click turns them back.
    memtyp_ = kit::NumberedRadios(ui->rg_memtyp, 0);
    exmtyp_ = kit::NumberedRadios(ui->rg_exmtyp, 0);
    exmseq_ = kit::NumberedRadios(ui->rg_exmseq, 0);
    kit::ResetListGrid(ui->AdvStringGrid1, hel020NoticeHeader, NoteColumns);
    kit::ResetListGrid(ui->AdvStringGrid2, hel020ReviewHeader, RevColumns);
    // This default is no calendar date, since its month would be 99, so it is kept in the text
    // field and not in the picker beside it. AdvStringGrid1Click restores it whenever no notice is
    // loaded.
    ui->me_enddat->setText(QStringLiteral("99999999"));
    // Nothing is loaded yet. The row handlers enable both buttons when they find a filled row.
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL020F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL020F1::bbt_insertClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &THEL020F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &THEL020F1::bbt_deleteClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &THEL020F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // idClicked comes from user clicks, not from setChecked, so checking a radio in code starts no
    // query.
    connect(memtyp_, &QButtonGroup::idClicked, this, &THEL020F1::bbt_SelectClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &THEL020F1::PageControl1Change);
    // Selection changes also come from the keyboard and from code that refills the grid, so the
    // handler must cope with a blank row. The review grid below reacts to clicks instead.
    connect(ui->AdvStringGrid1, &StringGrid::itemSelectionChanged, this, &THEL020F1::AdvStringGrid1Click);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            AdvStringGrid2ClickCell(r, c);
        else
            AdvStringGrid2Click();
    });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->dtp_enddat, &QDateEdit::dateChanged, this, [this](const QDate& d) { ui->me_enddat->setText(hel::Ymd(d)); });
    connect(ui->me_enddat, &QLineEdit::returnPressed, ui->mm_remak2, qOverload<>(&QWidget::setFocus));
    // The order of this table is also the order in which Enter walks through the fields.
    const std::pair<QLineEdit*, QDateEdit*> dates[] = {
        {ui->ed_exedat, ui->dtp_exedat}, {ui->ed_jugdat, ui->dtp_jugdat}, {ui->ed_prndat, ui->dtp_prndat},
        {ui->ed_stadat, ui->dtp_stadat}, {ui->ed_enddat, ui->dtp_endat2}, {ui->ed_chkdat, ui->dtp_chkdat},
        {ui->ed_xradat, ui->dtp_xradat}, {ui->ed_spcdat, ui->dtp_spcdat}};
    for (int i = 0; i < 8; ++i) {
        auto [field, picker] = dates[i];
        // The lambda copies both pointers, since the loop variables are gone by the time the
        // signal fires.
        connect(picker, &QDateEdit::dateChanged, this, [this, field, picker](const QDate& d) {
            field->setText(hel::Ymd(d));
            // Picking an end date also derives the due date and overwrites ed_chkdat. Typing the
            // end date by hand does not, because the picker's signal drives this.
            if (picker == ui->dtp_endat2)
                ui->ed_chkdat->setText(hel::Ymd(hel::DueDate(d)));
        });
        // The first seven fields lead to the next one in the table, and the eighth leads to the
        // remark.
        if (i < 7)
            connect(field, &QLineEdit::returnPressed, dates[i + 1].first, qOverload<>(&QWidget::setFocus));
        else
            connect(field, &QLineEdit::returnPressed, ui->ed_remark, qOverload<>(&QWidget::setFocus));
    }
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &THEL020F1::bbt_custcdClick);
    connect(ui->ed_custcd, &QLineEdit::returnPressed, this, &THEL020F1::bbt_custcdClick);
    // Typing a code clears the name found for the previous one. reviewChecks insists on a name, so
    // a changed code can't be saved until it has been looked up again. The user field works the
    // same way.
    connect(ui->ed_custcd, &QLineEdit::textEdited, ui->pn_custnm, &QLabel::clear);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &THEL020F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &THEL020F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_userid, &QPushButton::clicked, this, &THEL020F1::bbt_useridClick);
    connect(ui->ed_userid, &QLineEdit::returnPressed, this, &THEL020F1::bbt_useridClick);
    connect(ui->ed_userid, &QLineEdit::textEdited, ui->pn_usernm, &QLabel::clear);

    // Opening: empty lists, first tab, this month, today in every picker.
    const QDate today = qvs::today();
    ui->PageControl1->setCurrentIndex(0);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_FromDate->setDate(QDate(today.year(), today.month(), 1));
    // Covers the date pickers anywhere below this widget, so one added to the form gets today as
    // well.
    for (QDateEdit* d : findChildren<QDateEdit*>())
        if (d != ui->dtp_FromDate && d != ui->dtp_ToDate) {
            // Without the blocker, today would be copied into the date texts and would replace the
            // default end date of a notice.
            const QSignalBlocker quiet(d);
            d->setDate(today);
        }
    ClearReviewFields();
    FillDoctorCombos();
    // Setting index 0 on a tab that is already at 0 emits no currentChanged, so the filter
    // visibility is set by hand.
    PageControl1Change();
}

THEL020F1::~THEL020F1() = default;

void THEL020F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// With no radio checked, checkedId is -1 and the first kind is used. Id 2 gives "JUG".
QString THEL020F1::kind() const
{
    const int i = memtyp_->checkedId();
    return QLatin1String(hel020Kinds[i >= 0 && i < 6 ? i : 0]);
}

// Turns "no selection" (-1) and the header row (0) into row 1. That row may be blank, so callers
// test a cell before using it.
int THEL020F1::current(int gridNo) const
{
    const StringGrid* g = gridNo == 1 ? ui->AdvStringGrid1 : ui->AdvStringGrid2;
    return std::max(g->currentRow(), 1);
}

// Keeps the workplace code, the radios and the doctor boxes. The workplace name is cleared, so
// reviewChecks asks for a new lookup before this code can be saved.
void THEL020F1::ClearReviewFields()
{
    for (QLabel* l : {ui->pn_custnm, ui->pn_usernm})
        l->clear();
    for (QLineEdit* e : {ui->ed_userid, ui->ed_exedat, ui->ed_jugdat, ui->ed_prndat, ui->ed_stadat, ui->ed_enddat,
                         ui->ed_chkdat, ui->ed_xradat, ui->ed_spcdat, ui->ed_remark})
        e->clear();
}

void THEL020F1::FillDoctorCombos()
{
    RIMOCODMT r;
    const int n = r.ListUsedInSequence(QStringLiteral("DOT"), QString(), QString(), QString());
    // With no doctors found, the boxes keep their present entries.
    if (n < 1)
        return;
    for (QComboBox* box : {ui->cbx_doc, ui->cbx_doctor, ui->cbx_docto2}) {
        box->clear();
        // The filter and the second doctor may stay unchosen, so they get a first entry with empty
        // data, which reads back as a blank code. cbx_doctor has no such entry and starts on the
        // first doctor.
        if (box != ui->cbx_doctor)
            box->addItem(QStringLiteral("선택하세요!!!"), QString());
        for (int i = 0; i < n; ++i)
            box->addItem(r.DTLNME[i], r.DTLCOD[i]);
        box->setCurrentIndex(0);
    }
}

// The kind radios belong to the notices, and the workplace and doctor filters to the reviews.
// Switching tabs changes visibility but runs no query and leaves the update and delete buttons as
// they were.
void THEL020F1::PageControl1Change()
{
    const bool first = ui->PageControl1->currentIndex() == 0;
    ui->rg_memtyp->setVisible(first);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->lb_cst, ui->ed_cst, ui->bbt_cst, ui->pn_cst, ui->lb_doc,
                                                      ui->cbx_doc})
        w->setVisible(!first);
}

void THEL020F1::bbt_SelectClick()
{
    if (ui->PageControl1->currentIndex() == 0)
        listNotices();
    else
        listReviews();
}

void THEL020F1::listNotices()
{
    // The grid and the count in its caption are reset first, so a query without results shows 0
    // and no old rows.
    StringGrid* g = ui->AdvStringGrid1;
    hel::EmptyRows(g);
    g->setCells(NoteText, 0, QStringLiteral("상세내용(0)"));
    kit::BusyCursor busy;
    RIMPLANPT r;
    const int n = r.ListByDateRangeWithText(kind(), hel::Ymd(ui->dtp_FromDate->date()), hel::Ymd(ui->dtp_ToDate->date()));
    busy.release();
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        return;
    }
    g->setRowCount(n + 1);
    g->setCells(NoteText, 0, QStringLiteral("상세내용(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        // The four shown values come first, then the raw ones in the order of the Note columns.
        // ORDDAT and ORDNUM among them, together with the kind, identify a notice for update and
        // delete.
        g->setRow(i + 1, {QString::number(i + 1), hel::ListDate(r.ORDDAT[i]), hel::ListDate(r.ENDDAT[i]), r.REMARK[i],
                          r.GRPCOD[i], r.ORDDAT[i], r.ORDNUM[i], r.ENDDAT[i]});
    }
    g->setCurrentCell(1, 0);
    // Called directly because setCurrentCell emits no selection change if that cell was already
    // selected. A second run in the other case just loads the same row again.
    AdvStringGrid1Click();
}

// Resets the entry fields and buttons before looking at the row, so a blank row ends in a clean
// state for a new notice.
void THEL020F1::AdvStringGrid1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->mm_remak2->clear();
    ui->me_enddat->setText(QStringLiteral("99999999"));
    const int row = current(1);
    if (g->cells(NoteStart, row).isEmpty())
        return;
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    {
        const QSignalBlocker quiet(ui->dtp_orddat);
        ui->dtp_orddat->setDate(QDate::fromString(g->cells(NoteOrddat, row), QStringLiteral("yyyyMMdd")));
    }
    // The stored text goes straight into the field because it may hold the default that no picker
    // can show.
    ui->me_enddat->setText(g->cells(NoteEnddat, row));
    ui->mm_remak2->setPlainText(g->cells(NoteText, row).trimmed());
}

void THEL020F1::bbt_insertClick()
{
    if (ui->PageControl1->currentIndex() == 0) {
        const QString enddat = ui->me_enddat->text().trimmed();
        // The extra true sets this check apart from the one on review dates, since a notice's end
        // date field starts with 99999999.
        if (!hel::IsDateText(enddat, true)) {
            status(QStringLiteral("종료일자가 올바른 날짜가 아닙니다."));
            ui->me_enddat->setFocus();
            ui->me_enddat->selectAll();
            return;
        }
        // If SaveOrTell returns false the method stops here, with the entered text and the list
        // untouched, so the user can correct it and try again.
        if (!kit::SaveOrTell(this, QStringLiteral("공지 자료를"), [&] {
                hel::PostNotice(kind(), hel::Ymd(ui->dtp_orddat->date()), enddat,
                                ui->mm_remak2->toPlainText().trimmed());
            }))
            return;
        status(QStringLiteral("자료가 저장 되었습니다."));
        listNotices();
        return;
    }
    if (!reviewChecks())
        return;
    // Members must be listed in the order IMVIEWMTRow declares them. bbt_updateClick builds the
    // same row, so a new field has to be added in both places.
    IMVIEWMTRow row{.CUSTCD = ui->ed_custcd->text().trimmed(),
                    .EXMTYP = exmtyp_->checkedId() == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                    .EXMSEQ = QString::number(std::max(exmseq_->checkedId(), 0) + 1),
                    .DOCTOR = ui->cbx_doctor->currentData().toString(),
                    .STADAT = ui->ed_stadat->text().trimmed(),
                    .ENDDAT = ui->ed_enddat->text().trimmed(),
                    .DOCTO2 = ui->cbx_docto2->currentData().toString(),
                    .USERID = ui->ed_userid->text().trimmed(),
                    .JUGDAT = ui->ed_jugdat->text().trimmed(),
                    .CHKDAT = ui->ed_chkdat->text().trimmed(),
                    .EXEDAT = ui->ed_exedat->text().trimmed(),
                    .XRADAT = ui->ed_xradat->text().trimmed(),
                    .SPCDAT = ui->ed_spcdat->text().trimmed(),
                    .PRNDAT = ui->ed_prndat->text().trimmed(),
                    .REMARK = ui->ed_remark->text().trimmed()};
    if (!kit::SaveOrTell(this, QStringLiteral("검진일정 자료를"), [&] { RIMVIEWMT().Insert(row); }))
        return;
    // The message is put together before listReviews runs, because that reloads pn_usernm from the
    // first row.
    status(row.USERID + u' ' + ui->pn_usernm->text() + QStringLiteral(" 자료가 저장 되었습니다."));
    listReviews();
}

// Shared by insert and update. It stops at the first problem, shows it, puts the focus on that
// field and returns false.
bool THEL020F1::reviewChecks()
{
    auto fail = [this](QLineEdit* field, const QString& text) {
        qvs::showMessage(this, text);
        field->setFocus();
        field->selectAll();
        return false;
    };
    // The name must be present as well as the code. It is filled by a lookup or a loaded row and
    // cleared by typing, so it shows that the code was matched.
    if (ui->ed_custcd->text().trimmed().isEmpty() || ui->pn_custnm->text().isEmpty())
        return fail(ui->ed_custcd, QStringLiteral("사업장명이 없습니다."));
    if (ui->ed_userid->text().trimmed().isEmpty() || ui->pn_usernm->text().isEmpty())
        return fail(ui->ed_userid, QStringLiteral("담당자가 없습니다."));
    if (ui->ed_stadat->text().trimmed().isEmpty())
        return fail(ui->ed_stadat, QStringLiteral("검진시작이 없습니다."));
    // The table order decides which bad date is reported first. The labels are UTF-8 literals,
    // hence fromUtf8 below.
    const std::pair<QLineEdit*, const char*> dates[] = {
        {ui->ed_exedat, "의뢰일자"}, {ui->ed_jugdat, "판정일자"}, {ui->ed_prndat, "발송일자"}, {ui->ed_stadat, "검진시작"},
        {ui->ed_enddat, "검진종료"}, {ui->ed_chkdat, "의무완료"}, {ui->ed_xradat, "X선결과"}, {ui->ed_spcdat, "특수결과"}};
    for (auto [field, label] : dates) {
        const QString t = field->text().trimmed();
        // A blank date is accepted here. The start date alone was required above.
        if (!t.isEmpty() && !hel::IsDateText(t))
            return fail(field, QString::fromUtf8(label) + QStringLiteral("가 올바른 날짜가 아닙니다."));
    }
    return true;
}

void THEL020F1::bbt_updateClick()
{
    if (ui->PageControl1->currentIndex() == 0) {
        StringGrid* g = ui->AdvStringGrid1;
        const int row = current(1);
        // The buttons may still be enabled from the other tab, so the row is checked again.
        if (g->cells(NoteStart, row).isEmpty())
            return;
        const QString enddat = ui->me_enddat->text().trimmed();
        if (!hel::IsDateText(enddat, true)) {
            status(QStringLiteral("종료일자가 올바른 날짜가 아닙니다."));
            ui->me_enddat->setFocus();
            ui->me_enddat->selectAll();
            return;
        }
        bool changed = false;
        if (!kit::SaveOrTell(this, QStringLiteral("공지 자료를"), [&] {
                // The key comes from the row's stored date and number, not from dtp_orddat. Moving
                // that picker does not redate a notice; the end date and the text are what change.
                changed = hel::ChangeNotice(kind(), g->cells(NoteOrddat, row), g->cells(NoteOrdnum, row), enddat,
                                            ui->mm_remak2->toPlainText().trimmed());
            }))
            return;
        // changed stays false when the call succeeds but alters no record, and the message tells
        // the two cases apart.
        status(changed ? QStringLiteral("자료가 수정 되었습니다.") : QStringLiteral("수정할 자료가 없습니다."));
        listNotices();
        return;
    }
    StringGrid* g = ui->AdvStringGrid2;
    // The row is tested before the checks, so with nothing selected the button does nothing and
    // shows no message.
    if (g->cells(RevRound, current(2)).isEmpty() || !reviewChecks())
        return;
    IMVIEWMTRow row{.CUSTCD = ui->ed_custcd->text().trimmed(),
                    .EXMTYP = exmtyp_->checkedId() == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                    .EXMSEQ = QString::number(std::max(exmseq_->checkedId(), 0) + 1),
                    .DOCTOR = ui->cbx_doctor->currentData().toString(),
                    .STADAT = ui->ed_stadat->text().trimmed(),
                    .ENDDAT = ui->ed_enddat->text().trimmed(),
                    .DOCTO2 = ui->cbx_docto2->currentData().toString(),
                    .USERID = ui->ed_userid->text().trimmed(),
                    .JUGDAT = ui->ed_jugdat->text().trimmed(),
                    .CHKDAT = ui->ed_chkdat->text().trimmed(),
                    .EXEDAT = ui->ed_exedat->text().trimmed(),
                    .XRADAT = ui->ed_xradat->text().trimmed(),
                    .SPCDAT = ui->ed_spcdat->text().trimmed(),
                    .PRNDAT = ui->ed_prndat->text().trimmed(),
                    .REMARK = ui->ed_remark->text().trimmed()};
    bool changed = false;
    // ChangeReview is given the panel's values alone, so it finds its record by what the fields
    // hold now, not by the grid row.
    if (!kit::SaveOrTell(this, QStringLiteral("검진일정 자료를"), [&] { changed = hel::ChangeReview(row); }))
        return;
    status(changed ? QStringLiteral("자료가 수정 되었습니다.") : QStringLiteral("수정할 자료가 없습니다."));
    listReviews();
}

void THEL020F1::bbt_deleteClick()
{
    // One question covers both tabs and comes before the row is tested.
    if (!hel::AskDelete(this))
        return;
    if (ui->PageControl1->currentIndex() == 0) {
        StringGrid* g = ui->AdvStringGrid1;
        const int row = current(1);
        if (g->cells(NoteStart, row).isEmpty())
            return;
        bool gone = false;
        if (!kit::DeleteOrTell(this, QStringLiteral("공지 자료를"), [&] {
                gone = hel::DeleteNotice(kind(), g->cells(NoteOrddat, row), g->cells(NoteOrdnum, row));
            }))
            return;
        status(gone ? QStringLiteral("자료가 삭제 되었습니다.") : QStringLiteral("삭제할 자료가 없습니다."));
        listNotices();
        return;
    }
    StringGrid* g = ui->AdvStringGrid2;
    const int row = current(2);
    if (g->cells(RevRound, row).isEmpty())
        return;
    if (!kit::DeleteOrTell(this, QStringLiteral("검진일정 자료를"), [&] {
            // All five key values are read from the row's stored columns, so edits made in the
            // panel can't redirect the deletion.
            RIMVIEWMT().Delete(g->cells(RevCustcd, row), g->cells(RevExmtyp, row), g->cells(RevExmseq, row),
                               g->cells(RevDoctor, row), g->cells(RevStadat, row));
        }))
        return;
    status(QStringLiteral("자료가 삭제 되었습니다."));
    listReviews();
}

void THEL020F1::listReviews()
{
    StringGrid* g = ui->AdvStringGrid2;
    hel::EmptyRows(g);
    g->setCells(RevWorkplace, 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    RIMVIEWMT r;
    // Both filters may be blank. The doctor is passed as the code behind the combo entry, and the
    // sort column and direction come from the two labels.
    const int n = r.ListByPeriod(hel::Ymd(ui->dtp_FromDate->date()), hel::Ymd(ui->dtp_ToDate->date()),
                                 ui->ed_cst->text().trimmed(), ui->cbx_doc->currentData().toString(),
                                 ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        busy.release();
        return;
    }
    // Both name tables are fetched once before the loop. The query supplies the first doctor's
    // name, while the second doctor and the form are resolved from codes.
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("DOT"));
    const QHash<QString, QString> forms = kit::CodeNames(QStringLiteral("TYP"));
    const QString today = hel::Ymd(qvs::today());
    g->setRowCount(n + 1);
    g->setCells(RevWorkplace, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // Built in column order, and its size of 15 bounds the alignment and colouring loops, so
        // the columns behind the shown ones are left out of both.
        const QStringList cells = {QString::number(row),
                                   r.EXMSEQ[i] + QStringLiteral("차"),
                                   r.CUSTNM[i],
                                   hel::ListDate(r.STADAT[i]) + QStringLiteral(" ~ ") + hel::ListDate(r.ENDDAT[i]),
                                   hel::ListDate(r.EXEDAT[i]),
                                   hel::ListDate(r.JUGDAT[i]),
                                   hel::ListDate(r.PRNDAT[i]),
                                   hel::ListDate(r.CHKDAT[i]),
                                   r.DOCTNM[i],
                                   r.DOCTO2[i].isEmpty() ? QString() : doctors.value(r.DOCTO2[i]),
                                   r.USERNM[i],
                                   hel::ListDate(r.XRADAT[i]),
                                   hel::ListDate(r.SPCDAT[i]),
                                   forms.value(r.EXMTYP[i]),
                                   r.REMARK[i]};
        for (int c = 0; c < cells.size(); ++c) {
            g->setCells(c, row, cells[c]);
            if (GridItem* it = g->item(row, c))
                it->setTextAlignment(c == RevWorkplace || c == RevRemark ? Qt::AlignLeft | Qt::AlignVCenter
                                                                         : Qt::AlignCenter);
        }
        // Worked out on each listing from the due date, the judgement date and today's date, so a
        // row can change colour overnight without being edited.
        const bool overdue = hel::IsOverdue(r.CHKDAT[i], r.JUGDAT[i], today);
        g->setCells(RevMark, row, overdue ? GridMark : QString());
        // Value k goes to column RevCustcd + k, so "STADAT" at k = 3 lands three columns after the
        // code. The array and the ReviewCol values must stay in step. The field pointer is used at
        // once, so each name must be one the record knows.
        for (int k = 0; k < int(std::size(hel020Carried)); ++k)
            g->setCells(RevCustcd + k, row, r.field(QLatin1String(hel020Carried[k]))->operator[](i));
        if (overdue)
            for (int c = 0; c < cells.size(); ++c)
                if (GridItem* it = g->item(row, c)) {
                    it->setForeground(Qt::red);
                    it->setBackground(QColor(254, 244, 226));
                }
    }
    busy.release();
    g->setCurrentCell(1, 0);
    // This grid loads rows on clicks, which setCurrentCell does not emit, so the first row is
    // loaded here.
    AdvStringGrid2Click();
}

void THEL020F1::AdvStringGrid2Click()
{
    StringGrid* g = ui->AdvStringGrid2;
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    // Clearing first means a blank row leaves no values of the previous review in the text fields.
    ClearReviewFields();
    const int row = current(2);
    if (g->cells(RevRound, row).isEmpty())
        return;
    ui->bbt_update->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    auto v = [&](ReviewCol c) { return g->cells(c, row); };
    ui->ed_custcd->setText(v(RevCustcd));
    // The workplace and user names are taken from the shown columns, since the stored columns
    // carry just their codes. setText emits no textEdited, so setting a code does not clear its
    // name.
    ui->pn_custnm->setText(g->cells(RevWorkplace, row));
    hel020SelectCode(ui->cbx_doctor, v(RevDoctor));
    hel020SelectCode(ui->cbx_docto2, v(RevDocto2));
    ui->ed_userid->setText(v(RevUserid));
    ui->pn_usernm->setText(g->cells(RevClerk, row));
    ui->ed_exedat->setText(v(RevExedat));
    ui->ed_jugdat->setText(v(RevJugdat));
    ui->ed_prndat->setText(v(RevPrndat));
    ui->ed_stadat->setText(v(RevStadat));
    ui->ed_enddat->setText(v(RevEnddat));
    // The stored due date is shown as saved. Filling ed_enddat as text bypasses the picker, so
    // nothing is derived from the end date here.
    ui->ed_chkdat->setText(v(RevChkdat));
    ui->ed_xradat->setText(v(RevXradat));
    ui->ed_spcdat->setText(v(RevSpcdat));
    ui->ed_remark->setText(g->cells(RevRemark, row));
    exmtyp_->button(v(RevExmtyp) == QLatin1String("A") ? 0 : 1)->setChecked(true);
    // Reverses the numbering used on saving: "2" selects button 1. A blank converts to 0 and asks
    // for button -1, which does not exist, so the null test leaves the radios alone.
    if (QAbstractButton* b = exmseq_->button(v(RevExmseq).toInt() - 1))
        b->setChecked(true);
}

void THEL020F1::AdvStringGrid2ClickCell(int row, int col)
{
    if (row != 0)
        return;
    ui->pn_sortp2->setText(hel::FlipDirection(ui->pn_sortp2->text()));
    const QString key = hel::ReviewSortKey(col);
    // A column without a sort key starts no query and keeps the stored key.
    if (key.isEmpty())
        return;
    ui->pn_sortyp->setText(key);
    listReviews();
}

void THEL020F1::bbt_excelClick()
{
    // The current tab decides both which grid is exported and which title it gets.
    const bool first = ui->PageControl1->currentIndex() == 0;
    // The title in row 1, column 4; the header row in row 4, the rows below it; shown columns only.
    ExportListToExcel(this, report::RowSource::fromGrid(first ? *ui->AdvStringGrid1 : *ui->AdvStringGrid2),
                      ListSheet{.title = first ? QStringLiteral("전달사항") : QStringLiteral("검진현황")});
}

void THEL020F1::bbt_custcdClick()
{
    if (!hel::SearchWorkplace(this, ui->ed_custcd->text().trimmed()))
        return;
    // Fills in the code and the name together, which is what reviewChecks needs to accept the
    // workplace.
    ui->ed_custcd->setText(G_RetCode);
    ui->pn_custnm->setText(G_RetName);
    ui->ed_userid->setFocus();
}

void THEL020F1::bbt_cstClick()
{
    if (!hel::SearchWorkplace(this, ui->ed_cst->text().trimmed()))
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    // Runs the query of the current tab. The filter is visible on the review tab, so that is the
    // list it refreshes.
    bbt_SelectClick();
}

void THEL020F1::bbt_useridClick()
{
    const QString text = ui->ed_userid->text().trimmed();
    if (text.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("담당자명이 없습니다."));
        ui->ed_userid->setFocus();
        return;
    }
    // The lookup's outcome is judged by G_RetCode alone, so a code left over from an earlier
    // search would pass as a hit if the globals were not emptied first.
    G_RetCode.clear();
    G_RetName.clear();
    TQVPATSF1::Lookup(text, QStringLiteral("USER"));
    // Still empty means no user was chosen or found. The typed text stays in the field.
    if (G_RetCode.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사원정보가 없습니다."));
        return;
    }
    ui->ed_userid->setText(G_RetCode);
    ui->pn_usernm->setText(G_RetName);
    ui->ed_jugdat->setFocus();
}
