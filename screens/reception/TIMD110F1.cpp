/*
 * Lists the requests of a period and keeps an entry panel in step with the selected one. A search
 * fills the grid and, beside it, rows_ with the values the grid does not show; grid row n belongs
 * to rows_[n - 1], so both are emptied and filled together. Selecting a row copies it into the
 * panel. Saving and deleting take their values from the panel, not from the grid, and then run the
 * search again, so that the screen shows what is stored.
 */
#include "screens/reception/TIMD110F1.h"
#include "app/kit/Search.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD110F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/ColumnWidth.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMREQUST.h"
#include "screens/reception/DepartmentRequests.h"
#include "screens/reception/ReceptionLists.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Constructing this object at start-up enters the screen in the registry, so nothing has to call
// it. The widget itself is made only when the lambda is run.
const qvs::ScreenRegistrar imd110Registration("IMD110F1", [](QWidget* parent) -> QWidget* {
    return new TIMD110F1(parent);
});

// In the order of RequestColumn. The 0 in the content heading is replaced by the number of
// requests after a search.
const QStringList kImd110Header = {"순번",         "의뢰일자", "수진번호", "수진자명", "의뢰과",
                                   "의뢰내용(0)", "통화자",   "통보자",   "사업장명"};

// Called after every clearing of the grid; it also sets the count in the content heading back to
// 0.
void imd110Heading(StringGrid* g) { g->setRow(0, kImd110Header); }

}  // namespace

TIMD110F1::TIMD110F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD110F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    qvs::LimitToColumns(IMREQUST, {ui->ed_deptnm, ui->ed_calnme});
    // The screen deletes itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(RequestColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    auto* layout = new QVBoxLayout(ui->gridHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    imd110Heading(grid_);

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD110F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD110F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD110F1::bbt_cstClick);
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TIMD110F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TIMD110F1::bbt_patClick);
    connect(ui->bbt_patnum, &QPushButton::clicked, this, &TIMD110F1::bbt_patnumClick);
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TIMD110F1::bbt_patnumClick);
    // Any change of the code, by typing or by setText, drops the name found for the former one.
    // Code that sets both has to set the code first.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_pat, &QLineEdit::textChanged, this, [this] {
        for (QLabel* l : {ui->pn_pat, ui->pn_res, ui->pn_sex, ui->pn_age})
            l->clear();
    });
    // The workplace code in pn_custcd is stored with the request, so it must not outlive the
    // examinee number it was found for.
    connect(ui->ed_patnum, &QLineEdit::textChanged, this, [this] {
        for (QLabel* l : {ui->pn_patnme, ui->pn_resnum, ui->pn_sextyp, ui->pn_agetyp, ui->pn_custcd, ui->pn_custnm})
            l->clear();
    });
    connect(ui->ed_deptnm, &QLineEdit::returnPressed, ui->mm_remark, qOverload<>(&QWidget::setFocus));
    // Enter in the last field saves and returns to the examinee number, selected so that the next
    // one can be typed over it.
    connect(ui->ed_calnme, &QLineEdit::returnPressed, this, [this] {
        bbt_insertClick();
        ui->ed_patnum->setFocus();
        ui->ed_patnum->selectAll();
    });
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD110F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMD110F1::bbt_deleteClick);
    connect(grid_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    for (QLineEdit* e : {ui->ed_cst, ui->ed_pat, ui->ed_patnum, ui->ed_deptnm, ui->ed_calnme})
        e->installEventFilter(this);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TIMD110F1::~TIMD110F1() = default;

bool TIMD110F1::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sees the release before the edit does. The selection is queued so that it comes
    // after the edit's own handling of the click, which could otherwise undo it.
    if (e->type() == QEvent::MouseButtonRelease)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, e);
}

void TIMD110F1::FormShow()
{
    ClearGrid(grid_);
    imd110Heading(grid_);
    ClearEntryPanel();
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_orddat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

// Leaves the examinee number and the request date as they are; only what was looked up or typed
// for them is emptied.
void TIMD110F1::ClearEntryPanel()
{
    for (QLabel* l : {ui->pn_patnme, ui->pn_resnum, ui->pn_sextyp, ui->pn_agetyp, ui->pn_custcd, ui->pn_custnm})
        l->clear();
    ui->ed_deptnm->clear();
    ui->mm_remark->clear();
    ui->ed_calnme->clear();
}

void TIMD110F1::bbt_SelectClick()
{
    const QString from = ui->dtp_FromDate->date().toString(QStringLiteral("yyyyMMdd"));
    const QString to = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    // Without the tick an empty user id goes to the query, so that the list is not held to the
    // user's own requests.
    const QString user = ui->cbx_userid->isChecked() ? G_UserId : QString();
    ClearGridKeepRowCount(grid_);
    // Emptied with the grid, so that a search that finds nothing leaves no hidden values behind
    // for a click to pick up.
    rows_.clear();
    imd110Heading(grid_);
    kit::BusyCursor busy;
    RIMREQUST r;
    const int n = r.ListRequests(from, to, ui->ed_pat->text().trimmed(), ui->ed_cst->text().trimmed(), user);
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        ClearGrid(grid_);
        imd110Heading(grid_);
        ClearEntryPanel();
        ui->bbt_delete->setEnabled(false);
        return;
    }
    grid_->setRowCount(n + 1);
    grid_->setCells(RqRemark, 0, QStringLiteral("의뢰내용(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The text and the entering user's name come with the list, read once for all rows.
        const QStringList cells = {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                                   r.DEPTNM[i],          r.REMARK[i],                 r.CALNME[i], r.USERNM[i],
                                   r.CUSTNM[i]};
        grid_->setRow(row, cells);
        // Same order as the grid: request i stands in grid row i + 1 and in rows_[i].
        rows_.push_back({r.ORDDAT[i], r.RESNUM[i], r.CUSTCD[i]});
    }
    busy.release();
    ui->StatusBar1->showMessage(QString::number(n) + QStringLiteral(" 건의 자료가 조회되었습니다."));
    // The former selection may lie outside the new list: with row 8 selected and 3 requests found,
    // row 1 is taken. The panel is then loaded by a direct call, so it is refreshed even if the
    // current row stayed the same.
    if (grid_->currentRow() < 1 || grid_->currentRow() > n)
        grid_->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TIMD110F1::AdvStringGrid1Click()
{
    ClearEntryPanel();
    ui->bbt_delete->setEnabled(false);
    const int row = grid_->currentRow();
    // Turns away the heading row, rows without kept values and the blank row of an empty grid; the
    // panel is already empty and deleting disabled by then.
    if (row < 1 || row > int(rows_.size()) || grid_->cells(RqNumber, row).isEmpty())
        return;
    const RequestRow& kept = rows_[row - 1];
    ui->bbt_delete->setEnabled(true);
    // Taken from the kept value, because the grid shows the date with dashes and this format would
    // not parse it.
    ui->dtp_orddat->setDate(QDate::fromString(kept.ORDDAT, QStringLiteral("yyyyMMdd")));
    ui->ed_patnum->setText(grid_->cells(RqPatnum, row));  // first: its change empties the panels below
    ui->pn_patnme->setText(grid_->cells(RqPatnme, row));
    const QString resno = kept.RESNUM;
    ui->pn_resnum->setText(resno);
    // The age is reckoned for the day of the request, not for today, so an old request keeps the
    // age of its time.
    const auto [sex, age] = SexAgeOnVisitDay(resno, kept.ORDDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    ui->ed_deptnm->setText(grid_->cells(RqDeptnm, row));
    ui->mm_remark->setPlainText(grid_->cells(RqRemark, row));
    ui->ed_calnme->setText(grid_->cells(RqCalnme, row));
    ui->pn_custcd->setText(kept.CUSTCD);
    ui->pn_custnm->setText(grid_->cells(RqCustnm, row));
}

void TIMD110F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // The search leaves its result in globals; an empty code means nothing was chosen, and the
    // list stays as it is.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

void TIMD110F1::bbt_patClick()
{
    if (!kit::PickExaminee(this, ui->ed_pat,
                           {.name = ui->pn_pat, .residentNo = ui->pn_res, .sex = ui->pn_sex, .age = ui->pn_age}))
        return;
    bbt_SelectClick();
}

void TIMD110F1::bbt_patnumClick()
{
    if (!kit::PickExaminee(
            this, ui->ed_patnum,
            {.name = ui->pn_patnme, .residentNo = ui->pn_resnum, .sex = ui->pn_sextyp, .age = ui->pn_agetyp}))
        return;
    // The workplace of the examinee just picked, still in the search's shared result list. It is
    // set after the number, whose change has emptied these labels.
    ui->pn_custcd->setText(G_RetItems[10]);
    ui->pn_custnm->setText(G_RetItems[11]);
    ui->ed_deptnm->setFocus();
    ui->ed_deptnm->selectAll();
}

// The required fields are checked one by one; the first empty one is named, gets the focus and
// ends the save before anything is written.
void TIMD110F1::bbt_insertClick()
{
    const QString patnum = ui->ed_patnum->text().trimmed();
    const QString orddat = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    const QString deptnm = ui->ed_deptnm->text().trimmed();
    const QString text = ui->mm_remark->toPlainText();
    if (patnum.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        return;
    }
    if (deptnm.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("부서명이 없습니다."));
        ui->ed_deptnm->setFocus();
        return;
    }
    if (text.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("의뢰내용이 없습니다."));
        ui->mm_remark->setFocus();
        return;
    }
    // The time is stored as four digits, 14:05 as "1405", and the request day serves as the
    // examination day too. Designated initialisers have to follow the order in which the row
    // declares its fields.
    const IMREQUSTRow row{.PATNUM = patnum,
                          .ORDDAT = orddat,
                          .ORDTIM = qvs::now().time().toString(QStringLiteral("HHmm")),
                          .EXMDAT = orddat,
                          .EXMDOT = {},
                          .CUSTCD = ui->pn_custcd->text(),
                          .DEPTNM = deptnm,
                          .CALNME = ui->ed_calnme->text()};
    bool inserted = false;
    // SaveRequest reports whether the request was new or replaced a stored one, which picks the
    // message below. If the write fails, the panel keeps its entries for another try.
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 등록되지 않았습니다."),
                          [&] { inserted = deptreq::SaveRequest(row, text); }))
        return;
    // The search writes its own count into the status bar, so the save message has to come after
    // it.
    bbt_SelectClick();
    ui->StatusBar1->showMessage(inserted ? QStringLiteral("자료가 저장 되었습니다.") : QStringLiteral("자료가 수정 되었습니다."));
}

void TIMD110F1::bbt_deleteClick()
{
    const int row = grid_->currentRow();
    if (row < 1 || grid_->cells(RqNumber, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    // The request is found by the examinee number and date in the panel. The grid row only has to
    // be a filled one.
    const QString patnum = ui->ed_patnum->text().trimmed();
    const QString orddat = ui->dtp_orddat->date().toString(QStringLiteral("yyyyMMdd"));
    if (patnum.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자명이 없습니다."));
        ui->ed_patnum->setFocus();
        return;
    }
    bool deleted = false;
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."),
                          [&] { deleted = deptreq::DeleteRequest(patnum, orddat); }))
        return;
    bbt_SelectClick();
    // If nothing was deleted, the message of the search just run is left standing.
    if (deleted)
        ui->StatusBar1->showMessage(QStringLiteral("자료가 삭제 되었습니다."));
}
