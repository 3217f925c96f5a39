/*
 * Lists workplace checkup schedule entries for a date range and edits one of them in a panel.
 * bbt_SelectClick fills the grid, writing display text to the first sixteen columns and the raw
 * stored values to the columns after them, then loads the first row. AdvStringGrid1Click copies a
 * row's values into the panel, and saving and deleting take what they need from the panel, not
 * from the grid. Both query again afterwards, so the list shows the stored state. The sort column
 * and direction are kept as text in two labels that the query reads.
 */
#include "screens/tools/THEL011F1.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/Today.h"
#include "ui_THEL011F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPLANMT.h"
#include "screens/tools/HelpRules.h"
#include "screens/tools/HelpScreens.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// Runs during static initialization, so the form can be opened by this name without any caller
// including the class header.
const qvs::ScreenRegistrar hel011Registration("HEL011F1", [](QWidget* parent) -> QWidget* {
    return new THEL011F1(parent);
});

// Sixteen captions, one for each column below SchShown and in ScheduleCol order. The stored-value
// columns from SchCustcd on have no caption here.
const QStringList hel011Header = {"순번",        "실시일자",   "요일",       "명단",    "출발",     "시작",
                                  "사업장명(0)", "소재지",     "전화번호",   "담당자",  "대상현황", "출장의사",
                                  "비고",        "문진표발송", "결과지발송", "판정의뢰"};

}  // namespace

THEL011F1::THEL011F1(QWidget* parent) : QWidget(parent), ui(new Ui::THEL011F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMPLANMT, {ui->ed_ordtxt, ui->ed_doctor});
    // These two inputs are named differently from their columns, so the pairs are spelled out.
    qvs::LimitToColumns(IMCUSTMT, {{"CONTA1", ui->ed_contnm}, {"CTTEN1", ui->ed_contel}});
    // Closing deletes the widget, so a pointer kept by an opener dangles once the user presses the
    // exit button.
    setAttribute(Qt::WA_DeleteOnClose);
    // Button ids count from 0. Id 0 is saved as "Y" and id 1 as "N".
    rcetyp_ = kit::NumberedRadios(ui->rg_rcetyp, 0);
    kit::ResetListGrid(ui->AdvStringGrid1, hel011Header, SchColumns);
    ui->bbt_delete->setEnabled(false);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &THEL011F1::bbt_SelectClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &THEL011F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &THEL011F1::bbt_deleteClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &THEL011F1::bbt_excelClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    // Row 0 is the header: a click there sorts, a click on any other row loads it into the panel.
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, [this](int r, int c) {
        if (r == 0)
            AdvStringGrid1ClickCell(r, c);
        else
            AdvStringGrid1Click();
    });
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->dtp_orddat, &QDateEdit::dateChanged, this, [this] { SyncDateRange(ui->dtp_orddat, ui->dtp_ToDate, 0); });
    // The text field is what gets saved; the picker just writes into it. A date edit always holds
    // some date, while the text may stay blank for "not sent yet".
    connect(ui->dtp_sendat, &QDateEdit::dateChanged, this, [this](const QDate& d) { ui->me_sendat->setText(hel::Ymd(d)); });
    connect(ui->dtp_rltdat, &QDateEdit::dateChanged, this, [this](const QDate& d) { ui->me_rltdat->setText(hel::Ymd(d)); });
    connect(ui->bbt_custcd, &QPushButton::clicked, this, &THEL011F1::bbt_custcdClick);
    connect(ui->ed_custcd, &QLineEdit::returnPressed, this, &THEL011F1::bbt_custcdClick);
    // textChanged also fires when code sets the text, so emptying the code clears the dependent
    // fields however it happens. ClearScheduleFields leaves ed_custcd alone, so this can't call
    // itself again.
    connect(ui->ed_custcd, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.trimmed().isEmpty())
            ClearScheduleFields();
    });
    connect(ui->bbt_cst, &QPushButton::clicked, this, &THEL011F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &THEL011F1::bbt_cstClick);
    // textEdited fires for typing but not for setText, so bbt_cstClick can write the found code
    // without wiping the name beside it. Typing a new code drops the old name at once.
    connect(ui->ed_cst, &QLineEdit::textEdited, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_userid, &QPushButton::clicked, this, &THEL011F1::bbt_useridClick);
    connect(ui->ed_userid, &QLineEdit::returnPressed, this, &THEL011F1::bbt_useridClick);
    connect(ui->ed_userid, &QLineEdit::textEdited, ui->pn_usernm, &QLabel::clear);
    QLineEdit* chain[] = {ui->ed_doctor, ui->me_statim, ui->me_ordtim, ui->ed_ordtxt, ui->ed_contnm};
    for (int i = 0; i + 1 < 5; ++i)
        connect(chain[i], &QLineEdit::returnPressed, chain[i + 1], qOverload<>(&QWidget::setFocus));
    connect(ui->ed_contnm, &QLineEdit::returnPressed, ui->ed_contel, qOverload<>(&QWidget::setFocus));
    // Enter stops at the user field while that is blank and skips it once a user is filled in.
    connect(ui->ed_contel, &QLineEdit::returnPressed, this, [this] {
        (ui->ed_userid->text().trimmed().isEmpty() ? static_cast<QWidget*>(ui->ed_userid) : ui->me_sendat)->setFocus();
    });
    connect(ui->me_sendat, &QLineEdit::returnPressed, ui->me_rltdat, qOverload<>(&QWidget::setFocus));
    connect(ui->me_rltdat, &QLineEdit::returnPressed, ui->mm_remark, qOverload<>(&QWidget::setFocus));

    // Opening: empty list and panel, the current week, today in the entry pickers.
    ClearScheduleFields();
    const QDate today = qvs::today();
    const auto [sunday, saturday] = hel::WeekOf(today);
    ui->dtp_ToDate->setDate(saturday);
    ui->dtp_FromDate->setDate(sunday);
    for (QDateEdit* d : {ui->dtp_orddat, ui->dtp_sendat, ui->dtp_rltdat}) {
        // Without the blocker, setting today would fire dateChanged and copy today into me_sendat
        // and me_rltdat, so a new entry would start with both dispatch dates filled.
        const QSignalBlocker quiet(d);
        d->setDate(today);
    }
}

THEL011F1::~THEL011F1() = default;

void THEL011F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again when a window is hidden and shown, and the focus must not jump back
    // to the filter then.
    if (shown_)
        return;
    shown_ = true;
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void THEL011F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// Shows the message, then puts the focus on the field at fault and selects its text if it is a
// line edit. The result is always false; callers here discard it through void() to leave in one
// statement.
bool THEL011F1::fail(QWidget* field, const QString& text)
{
    qvs::showMessage(this, text);
    field->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(field))
        e->selectAll();
    return false;
}

// Leaves the workplace code, the entry date, both times and the user as they are. Radio 1, saved
// as "N", becomes the default.
void THEL011F1::ClearScheduleFields()
{
    for (QLabel* l : {ui->pn_custnm, ui->pn_addres})
        l->clear();
    for (QLineEdit* e : {ui->ed_doctor, ui->ed_ordtxt, ui->ed_contnm, ui->ed_contel, ui->me_sendat, ui->me_rltdat})
        e->clear();
    ui->mm_remark->clear();
    rcetyp_->button(1)->setChecked(true);
}

void THEL011F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const QString from = hel::Ymd(ui->dtp_FromDate->date());
    // The checkbox stretches the search by 365 days past the To date. That is 52 weeks and one
    // day, so a range ending on a Saturday then ends on a Sunday. The picker itself is not
    // changed.
    const QDate last = ui->dtp_ToDate->date().addDays(ui->cbx_seltyp->isChecked() ? 365 : 0);
    // Rows and the count in the caption are reset before the query, so an empty result leaves no
    // old rows and a count of 0.
    hel::EmptyRows(g);
    g->setCells(SchWorkplace, 0, QStringLiteral("사업장명(0)"));
    kit::BusyCursor busy;
    RIMPLANMT r;
    // A trimmed workplace code, the two dates as text and the current sort labels form the whole
    // query. The result is the number of rows, and r holds one array per column.
    const int n = r.ListWithWorkplaceAndText(ui->ed_cst->text().trimmed(), from, hel::Ymd(last), ui->pn_sortyp->text(),
                                             ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n < 1)) {
        busy.release();
        return;
    }
    // Weekday names are fetched once for the whole list rather than per row.
    const QHash<QString, QString> weekdays = kit::CodeNames(QStringLiteral("DOW"));
    g->setRowCount(n + 1);
    g->setCells(SchWorkplace, 0, QStringLiteral("사업장명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // A stored date that does not parse gives an invalid QDate, and the weekday cell is then
        // left blank.
        const QDate day = QDate::fromString(r.ORDDAT[i], QStringLiteral("yyyyMMdd"));
        const QString address = r.ADDRS1[i] + u' ' + r.ADDRS2[i];
        // The values must follow ScheduleCol exactly: sixteen formatted ones, then eight raw ones
        // from SchCustcd to SchUserid, 24 in all, which is SchColumns. Inserting a value in the
        // middle shifts everything AdvStringGrid1Click reads.
        g->setRow(row, {QString::number(row),
                        hel::ListDate(r.ORDDAT[i]),
                        day.isValid() ? weekdays.value(QString::number(hel::WeekdayNumber(day))) : QString(),
                        r.RECTYP[i] == QLatin1String("Y") ? QStringLiteral("○") : QString(),
                        hel::ListTime(r.STATIM[i]),
                        hel::ListTime(r.ORDTIM[i]),
                        r.CUSTNM[i],
                        address,
                        r.CTTEN1[i],
                        r.CONTA1[i],
                        r.ORDTXT[i],
                        r.DOCTOR[i],
                        r.REMARK[i],
                        hel::ListDate(r.SENDAT[i]),
                        hel::ListDate(r.RLTDAT[i]),
                        r.USERNM[i],
                        r.CUSTCD[i],
                        r.ORDDAT[i],
                        r.STATIM[i],
                        r.ORDTIM[i],
                        r.RECTYP[i],
                        r.SENDAT[i],
                        r.RLTDAT[i],
                        r.USERID[i]});
        // Columns 0 to 5 and 12 to 14 are centred, and the texts in 6 to 11 and 15 are
        // left-aligned. The stored-value columns are not touched.
        for (int c = SchNumber; c < SchShown; ++c)
            if (GridItem* it = g->item(row, c))
                it->setTextAlignment(c <= SchStart || (c >= SchRemark && c <= SchResults)
                                         ? Qt::AlignCenter
                                         : Qt::AlignLeft | Qt::AlignVCenter);
    }
    busy.release();
    // Moving the current cell from code does not emit cellClicked, so the row has to be loaded by
    // an explicit call.
    g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void THEL011F1::AdvStringGrid1Click()
{
    StringGrid* g = ui->AdvStringGrid1;
    ClearScheduleFields();
    ui->bbt_delete->setEnabled(false);
    // currentRow is -1 with no selection and 0 on the header. Both become row 1, the first data
    // row.
    const int row = std::max(g->currentRow(), 1);
    // A blank date marks an empty row. The panel has already been cleared and delete switched off
    // by then.
    if (g->cells(SchDate, row).isEmpty())
        return;
    ui->bbt_delete->setEnabled(true);
    auto cell = [&](ScheduleCol c) { return g->cells(c, row); };
    // The code goes in first: were it blank, its textChanged handler would clear the panel, and
    // the lines below would still fill it afterwards.
    ui->ed_custcd->setText(cell(SchCustcd));
    ui->pn_custnm->setText(cell(SchWorkplace));
    ui->pn_addres->setText(cell(SchAddress));
    ui->ed_doctor->setText(cell(SchDoctor));
    {
        // Keeps the loaded date from running SyncDateRange, which would bring the filter's To date
        // into play just because a row was picked.
        const QSignalBlocker quiet(ui->dtp_orddat);
        ui->dtp_orddat->setDate(QDate::fromString(cell(SchOrddat), QStringLiteral("yyyyMMdd")));
    }
    // The raw times are used, not the formatted ones in the visible columns, because
    // bbt_insertClick saves this text as it stands.
    ui->me_statim->setText(cell(SchStatim));
    ui->me_ordtim->setText(cell(SchOrdtim));
    ui->ed_ordtxt->setText(cell(SchTargets));
    ui->ed_contnm->setText(cell(SchContact));
    ui->ed_contel->setText(cell(SchPhone));
    // Any value other than "Y", including a blank, selects the second radio.
    rcetyp_->button(cell(SchRectyp) == QLatin1String("Y") ? 0 : 1)->setChecked(true);
    ui->me_sendat->setText(cell(SchSendat));
    ui->me_rltdat->setText(cell(SchRltdat));
    ui->ed_userid->setText(cell(SchUserid));
    ui->pn_usernm->setText(cell(SchUserName));
    ui->mm_remark->setPlainText(cell(SchRemark));
}

// Sorts by querying again, not by reordering the grid rows.
void THEL011F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0)
        return;
    const QString key = hel::ScheduleSortKey(col, 15);
    // A column without a sort key keeps the current order, and the list is still refreshed. The
    // direction flips on each sortable click, even when the column differs from the last one, so a
    // new column does not restart in a fixed direction.
    if (!key.isEmpty()) {
        ui->pn_sortyp->setText(key);
        ui->pn_sortp2->setText(hel::FlipDirection(ui->pn_sortp2->text()));
    }
    bbt_SelectClick();
}

// Serves for both adding and changing: SaveSchedule decides which applies and reports it. It is
// given the panel's values and nothing about the row they were loaded from.
void THEL011F1::bbt_insertClick()
{
    const QString custcd = ui->ed_custcd->text().trimmed();
    const QString statim = ui->me_statim->text().trimmed(), ordtim = ui->me_ordtim->text().trimmed();
    // Required fields are tested for blanks before their format, so an empty time gets the
    // "missing" message and not the "invalid" one. The first failure ends the save.
    if (custcd.isEmpty())
        return void(fail(ui->ed_custcd, QStringLiteral("사업장정보가 없습니다.")));
    if (statim.isEmpty())
        return void(fail(ui->me_statim, QStringLiteral("출발시간이 없습니다.")));
    if (ordtim.isEmpty())
        return void(fail(ui->me_ordtim, QStringLiteral("시작시간이 없습니다.")));
    if (!hel::IsTimeText(statim))
        return void(fail(ui->me_statim, QStringLiteral("출발시간이 올바른 시각이 아닙니다.")));
    if (!hel::IsTimeText(ordtim))
        return void(fail(ui->me_ordtim, QStringLiteral("시작시간이 올바른 시각이 아닙니다.")));
    // Both dispatch dates are optional, and a blank one passes. The field being checked picks the
    // label in the message.
    for (QLineEdit* e : {ui->me_sendat, ui->me_rltdat})
        if (!e->text().trimmed().isEmpty() && !hel::IsDateText(e->text().trimmed()))
            return void(fail(e, (e == ui->me_sendat ? QStringLiteral("문진표발송") : QStringLiteral("결과지발송")) +
                                    QStringLiteral("일자가 올바른 날짜가 아닙니다.")));
    // Designated initializers must follow the order in which IMPLANMTRow declares its members, so
    // these lines can't be reordered freely.
    const IMPLANMTRow row{.CUSTCD = custcd,
                          .ORDDAT = hel::Ymd(ui->dtp_orddat->date()),
                          .STATIM = statim,
                          .ORDTIM = ordtim,
                          .ORDTXT = ui->ed_ordtxt->text().trimmed(),
                          .RECTYP = rcetyp_->checkedId() == 0 ? QStringLiteral("Y") : QStringLiteral("N"),
                          .SENDAT = ui->me_sendat->text().trimmed(),
                          .RLTDAT = ui->me_rltdat->text().trimmed(),
                          .USERID = ui->ed_userid->text().trimmed(),
                          .DOCTOR = ui->ed_doctor->text().trimmed(),
                          .REMARK = ui->mm_remark->toPlainText().trimmed()};
    kit::BusyCursor busy;
    hel::ScheduleSave outcome;
    try {
        // The contact's name and phone travel as separate arguments because they are not part of
        // the schedule row.
        outcome = hel::SaveSchedule(row, ui->ed_contnm->text().trimmed(), ui->ed_contel->text().trimmed());
    } catch (...) {
        // The cursor is restored before the exception goes on, so nothing that handles it runs
        // under a busy cursor.
        busy.release();
        throw;
    }
    busy.release();
    status(outcome == hel::ScheduleSave::Inserted ? QStringLiteral("자료가 저장 되었습니다.")
                                                  : QStringLiteral("자료가 수정 되었습니다."));
    // After the new query the first row is current, which need not be the saved entry. An entry
    // dated outside the range does not appear.
    bbt_SelectClick();
}

void THEL011F1::bbt_deleteClick()
{
    if (!hel::AskDelete(this))
        return;
    // The key is the workplace code and entry date now in the panel. The question has been
    // answered by then, so a blank code is reported after it.
    const QString custcd = ui->ed_custcd->text().trimmed();
    if (custcd.isEmpty())
        return void(fail(ui->ed_custcd, QStringLiteral("사업장정보가 없습니다.")));
    const bool gone = hel::DeleteSchedule(custcd, hel::Ymd(ui->dtp_orddat->date()));
    status(gone ? QStringLiteral("자료가 삭제 되었습니다.") : QStringLiteral("삭제할 자료가 없습니다."));
    bbt_SelectClick();
}

void THEL011F1::bbt_excelClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // With no current row, row 1 stands in. A blank date there means there is nothing to export.
    if (g->cells(SchDate, std::max(g->currentRow(), 1)).isEmpty())
        return kit::NothingToExport(this);
    const QString title = ui->pn_cst->text() + u' ' + ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" ~ ") + ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) +
                          QStringLiteral(" 검진일정현황");
    // Every cell as text; the title in row 1, column 4, the header row in row 4; shown columns only.
    ExportListToExcel(this, report::RowSource::fromGrid(*g), ListSheet{.title = title});
}

void THEL011F1::bbt_custcdClick()
{
    // The search hands its result over in the globals G_RetCode and G_RetName. They are read right
    // after it returns true, and a false result leaves the panel as it was.
    if (!hel::SearchWorkplace(this, ui->ed_custcd->text().trimmed()))
        return;
    ui->ed_custcd->setText(G_RetCode);
    ui->pn_custnm->setText(G_RetName);
    RIMCUSTMT c;
    // The address and contact are replaced only if the workplace record is found. Otherwise the
    // fields keep what they had.
    if (c.SelectByKey(G_RetCode, QStringLiteral("1")) > 0) {
        ui->pn_addres->setText(c.ADDRS1.text() + u' ' + c.ADDRS2.text());
        ui->ed_contnm->setText(c.CONTA1.text());
        ui->ed_contel->setText(c.CTTEN1.text());
    }
    ui->ed_doctor->setFocus();
}

void THEL011F1::bbt_cstClick()
{
    if (!hel::SearchWorkplace(this, ui->ed_cst->text().trimmed()))
        return;
    // Code and name are set together, then the list is queried at once with the new filter.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

void THEL011F1::bbt_useridClick()
{
    if (!hel::SearchUser(this, ui->ed_userid->text().trimmed()))
        return;
    // The fields are overwritten only after a successful search, and the focus moves on to the
    // remark.
    ui->ed_userid->setText(G_RetCode);
    ui->pn_usernm->setText(G_RetName);
    ui->mm_remark->setFocus();
}
