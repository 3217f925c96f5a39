/*
 * Runs the reservation calendar screen: a month grid, the list of one day's visits and a panel
 * with one reservation. The month text in pn_curmon decides what bbt_SelectClick reads into
 * month_; it then paints the grid and lists the selected day. A click on a list row copies the
 * hidden key columns into key_, and LoadSelectedVisit fills the panel from that key. Cancelling
 * builds the key from the panel's fields again, leaves the write to cal::CancelReservation and
 * then reads the month anew.
 */
#include "screens/reception/TIMD001F1.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD001F1.h"

#include "app/common/Utilities.h"
#include "app/kit/FilterStrip.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/reception/ReceptionLists.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

// Runs while static objects are set up, so the screen can be created by its name without any
// caller including this class.
const qvs::ScreenRegistrar imd001Registration("IMD001F1", [](QWidget* parent) -> QWidget* {
    return new TIMD001F1(parent);
});

// The titles stand in the order of the cells ListDay writes. Their number also marks where the
// hidden columns begin, so a new title needs a cell in ListDay and a place in DayColumn.
const QStringList kImd001DayHeader = {"순번",     "진료일자(0)", "수진번호",   "수진자명",   "상태",
                                      "상하구분", "검진형태",    "검진종류",   "검진차수",   "묶음명",
                                      "묶음금액", "거래처금액",  "공단금액",   "개인추가",   "거래처추가",
                                      "거래처명"};
const QColor kImd001Selected(0xD8, 0xEB, 0xEB);
const QColor kImd001BlockLine(0xE7, 0xCD, 0xCD);

// The line under each week block of the calendar.
class Imd001CalendarDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::paint(p, option, index);
        // A week block is three rows, so its last rows are 2, 5, 8 and so on up to 17. The line is
        // drawn after the base paint, which would otherwise cover it with the background.
        if (index.row() % 3 != 2)
            return;
        // The painter is shared with the cells painted next, so its pen is put back afterwards.
        const QPen pen = p->pen();
        p->setPen(kImd001BlockLine);
        const int y = option.rect.bottom() - 1;
        p->drawLine(option.rect.left(), y, option.rect.right(), y);
        p->setPen(pen);
    }
};

StringGrid* imd001Grid(QWidget* holder, const char* name, int cols, int rows)
{
    // The holder must come without a layout of its own; it owns the grid, and the grid fills it to
    // the edges.
    auto* g = new StringGrid(cols, rows, holder);
    g->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(g);
    return g;
}

// Chooses item `index`; below the first leaves the group without choice, past the last chooses the last.
void imd001Choose(QButtonGroup* g, int index)
{
    const QList<QAbstractButton*> buttons = g->buttons();
    if (buttons.isEmpty())
        return;
    if (index < 0) {
        // An exclusive group does not let its checked button be unchecked with setChecked(false),
        // hence the helper.
        kit::ClearRadios(g);
        return;
    }
    // button() takes an id, so the ids have to run from 0 to count - 1. Index 5 in a group of two
    // chooses id 1.
    g->button(std::min(index, int(buttons.size()) - 1))->setChecked(true);
}

// A stored "1", "2" ... as the item before it; anything else as no choice.
int imd001Item(const QString& stored)
{
    // "1" gives 0 and "3" gives 2; an empty or non-numeric text gives -1, and so does "0".
    // imd001Choose turns -1 into no choice.
    bool ok = false;
    const int v = stored.trimmed().toInt(&ok);
    return ok ? v - 1 : -1;
}

void imd001SelectCode(QComboBox* c, const QString& code)
{
    // A code the list does not hold leaves the present choice standing, which after
    // ClearReservationPanel is the first entry.
    for (int i = 0; i < c->count(); ++i)
        if (c->itemData(i).toString() == code) {
            c->setCurrentIndex(i);
            return;
        }
}

QString imd001Date(const QDateEdit* e) { return e->date().toString(QStringLiteral("yyyyMMdd")); }

}  // namespace

TIMD001F1::TIMD001F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD001F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Closing destroys the screen, so nothing may keep a pointer to it past close().
    setAttribute(Qt::WA_DeleteOnClose);

    calendar_ = imd001Grid(ui->calendarHolder, "AdvStringGrid3", cal::kColumns, cal::kRows);
    // Without a header row, a grid row number is also the row number in month_.
    calendar_->setFixedRows(0);
    // setItemDelegate does not take ownership, so the delegate gets the grid as its parent.
    calendar_->setItemDelegate(new Imd001CalendarDelegate(calendar_));
    calendar_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int r = 0; r < cal::kRows; ++r)
        calendar_->setRowHeight(r, 25);
    days_ = imd001Grid(ui->dayListHolder, "AdvStringGrid1", DayColumns, 2);
    days_->setFixedRows(1);
    // The columns past the titles hold the raw key, resident number and status code of each visit
    // for AdvStringGrid1Click.
    for (int c = kImd001DayHeader.size(); c < days_->colCount(); ++c)
        days_->setColumnHidden(c, true);
    packages_ = imd001Grid(ui->packageHolder, "AdvStringGrid8", PkgColumns, 2);
    packages_->setFixedRows(1);

    heptyp_ = kit::NumberedRadios(this, QStringLiteral("rg_heptyp"), -1, 2);
    ekgtyp_ = kit::NumberedRadios(this, QStringLiteral("rg_ekgtyp"), -1, 2);
    paptyp_ = kit::NumberedRadios(this, QStringLiteral("rg_paptyp"), -1, 2);
    paptp2_ = kit::NumberedRadios(this, QStringLiteral("rg_paptp2"), -1, 3);
    instp1_ = kit::NumberedRadios(this, QStringLiteral("rg_instp1"), -1, 4);
    instp2_ = kit::NumberedRadios(this, QStringLiteral("rg_instp2"), -1, 3);
    // A QLabel has no clicked signal; the click is caught in eventFilter.
    ui->pn_curmon->installEventFilter(this);

    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD001F1::bbt_SelectClick);
    connect(ui->bbt_rsview, &QPushButton::clicked, this, &TIMD001F1::bbt_rsviewClick);
    connect(ui->bbt_before, &QPushButton::clicked, this, &TIMD001F1::bbt_beforeClick);
    connect(ui->bbt_after, &QPushButton::clicked, this, &TIMD001F1::bbt_afterClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(calendar_, &StringGrid::cellClicked, this, &TIMD001F1::AdvStringGrid3ClickCell);
    connect(days_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    connect(days_, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid1DblClick(); });
    connect(packages_, &StringGrid::cellDoubleClicked, this, [this] { AdvStringGrid8DblClick(); });
    // Emptying the number resets the whole panel, also when AdvStringGrid1Click empties it from
    // code. The signal comes only on a real change, so clearing an already empty field does
    // nothing here.
    connect(ui->ed_patnum, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (!t.isEmpty())
            return;
        ui->bbt_insert->setEnabled(true);
        ui->bbt_delete->setEnabled(false);
        ClearReservationPanel();
        for (QLabel* l : {ui->pn_patnme, ui->pn_resno, ui->pn_sex, ui->pn_age})
            l->clear();
    });
    connect(ui->ed_patnum, &QLineEdit::returnPressed, this, &TIMD001F1::bbt_patnoClick);
    connect(ui->bbt_patno, &QPushButton::clicked, this, &TIMD001F1::bbt_patnoClick);
    // Any change of a code, typed or set from code, wipes the name beside it. Code that fills both
    // must therefore set the code first and the name second.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->ed_custcd, &QLineEdit::textChanged, ui->pn_custnm, &QLabel::clear);
    connect(ui->ed_inscod, &QLineEdit::textChanged, ui->pn_insnme, &QLabel::clear);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD001F1::bbt_cstClick);
    connect(ui->ed_custcd, &QLineEdit::returnPressed, this, &TIMD001F1::bbt_custClick);
    connect(ui->ed_inscod, &QLineEdit::returnPressed, this, &TIMD001F1::bbt_insClick);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD001F1::bbt_cstClick);
    connect(ui->bbt_cust, &QPushButton::clicked, this, &TIMD001F1::bbt_custClick);
    connect(ui->bbt_ins, &QPushButton::clicked, this, &TIMD001F1::bbt_insClick);
    connect(ui->ed_insuno, &QLineEdit::returnPressed, ui->mm_remark, qOverload<>(&QWidget::setFocus));
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD001F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TIMD001F1::bbt_deleteClick);
    for (QLineEdit* e : {ui->ed_cst, ui->ed_custcd, ui->ed_inscod, ui->ed_insuno, ui->ed_patnum})
        e->installEventFilter(this);
    // The first load waits until the screen is shown, and later shows do not repeat it.
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TIMD001F1::~TIMD001F1() = default;

bool TIMD001F1::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sees the release before the line edit does. Queuing selectAll lets the edit
    // finish its own mouse handling first, which could otherwise undo the selection. The event is
    // passed on in either case.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (watched == ui->pn_curmon)
            pn_curmonClick();
        else if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, e);
}

void TIMD001F1::FormShow()
{
    // Must come before bbt_SelectClick, which takes year and month from this text.
    ui->pn_curmon->setText(qvs::today().toString(QStringLiteral("yyyy-MM")));
    ClearGrid(days_);
    days_->setRow(0, kImd001DayHeader);
    // The row count has to stay at the calendar's 18 rows, since they are filled by fixed index.
    ClearGridAndHeaderKeepRowCount(calendar_);
    ClearReservationPanel();
    // Loaded before the first search because ListDay reads the filter boxes, and after the panel
    // clear, which finds the boxes still without codes.
    LoadCombos();
    ui->dtp_exmdat->setDate(qvs::today());
    ui->dtp_orddat->setDate(qvs::today());
    ui->ed_cst->setFocus();
    bbt_SelectClick();
}

void TIMD001F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

void TIMD001F1::LoadCombos()
{
    // Pairs and group names are matched by index, so both arrays must keep the same order.
    const std::pair<QComboBox*, QComboBox*> combos[] = {{ui->cbx_sbk, ui->cbx_exmsbk},
                                                        {ui->cbx_typ, ui->cbx_exmtyp},
                                                        {ui->cbx_knd, ui->cbx_exmknd},
                                                        {ui->cbx_seq, ui->cbx_exmseq}};
    const char* groups[] = {"SBK", "TYP", "KND", "SEQ"};
    for (int k = 0; k < 4; ++k) {
        RIMOCODMT r;
        const int n = r.ListCodes(QLatin1String(groups[k]), {}, QStringLiteral("COD"));
        // A group without codes leaves both of its boxes as they were.
        if (n <= 0)
            continue;
        auto [filter, panel] = combos[k];
        filter->clear();
        panel->clear();
        // Only the filter box gets this entry, with an empty code as its data. The panel box
        // starts on a real code, which bbt_deleteClick later reads as part of the key.
        filter->addItem(QStringLiteral("선택하세요!!!"), QString());
        for (int i = 0; i < n; ++i) {
            filter->addItem(r.DTLNME[i], r.DTLCOD[i]);
            panel->addItem(r.DTLNME[i], r.DTLCOD[i]);
        }
        filter->setCurrentIndex(0);
        panel->setCurrentIndex(0);
    }
}

void TIMD001F1::ClearReservationPanel()
{
    // Leaves patient number, name, resident number, sex and age alone, because LoadSelectedVisit
    // calls this after those were filled. The insert and delete buttons are not touched either;
    // the callers set them.
    ui->dtp_exmdat->setDate(qvs::today());
    ui->dtp_orddat->setDate(qvs::today());
    // An empty box gets -1, as it has no entry 0 to choose.
    for (QComboBox* c : {ui->cbx_exmsbk, ui->cbx_exmtyp, ui->cbx_exmknd, ui->cbx_exmseq})
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    for (QLabel* l : {ui->pn_status, ui->pn_statnm, ui->pn_custnm, ui->pn_pkgnme, ui->pn_insnme})
        l->clear();
    for (QLineEdit* e : {ui->ed_custcd, ui->ed_pkgcod, ui->ed_inscod, ui->ed_insuno})
        e->clear();
    ui->mm_remark->clear();
    // Indexes count from 0: the first three groups fall back to their second item, the other three
    // to their first.
    imd001Choose(heptyp_, 1);
    imd001Choose(ekgtyp_, 1);
    imd001Choose(paptyp_, 1);
    imd001Choose(paptp2_, 0);
    imd001Choose(instp1_, 0);
    imd001Choose(instp2_, 0);
    ClearGrid(packages_);
    packages_->setRow(0, {QStringLiteral("순번"), QStringLiteral("유해인자(0)")});
}

void TIMD001F1::bbt_beforeClick()
{
    // The label text is the only record of the shown month: "2025-01" becomes "2024-12", and the
    // search reads it back.
    ui->pn_curmon->setText(cal::ShiftMonth(ui->pn_curmon->text(), -1));
    bbt_SelectClick();
}

void TIMD001F1::bbt_afterClick()
{
    ui->pn_curmon->setText(cal::ShiftMonth(ui->pn_curmon->text(), 1));
    bbt_SelectClick();
}

void TIMD001F1::pn_curmonClick()
{
    ui->pn_curmon->setText(qvs::today().toString(QStringLiteral("yyyy-MM")));
    bbt_SelectClick();
}

void TIMD001F1::bbt_SelectClick()
{
    const QString shown = ui->pn_curmon->text();
    // "2025-03" is split by position into 2025 and 3, so the text has to keep the form "yyyy-MM".
    const int year = shown.left(4).toInt(), month = shown.mid(5, 2).toInt();
    kit::BusyCursor busy;
    // Repainting is held back while all 126 cells (7 x 18) get their text and colours.
    calendar_->setUpdatesEnabled(false);
    // Only today's day number is passed, so on the 15th each month that is paged to opens with its
    // own 15th selected.
    month_ = cal::BuildMonth(year, month, cal::CountMonth(year, month), qvs::today().day());
    // In a month without today's day number the selected cell stays where it was.
    if (month_.todayCol >= 0) {
        selCol_ = month_.todayCol;
        selRow_ = month_.todayRow;
    }
    for (int c = 0; c < cal::kColumns; ++c)
        for (int r = 0; r < cal::kRows; ++r)
            calendar_->setCells(c, r, month_.at(c, r).text);
    // Needs selCol_ and selRow_ as set above, since it shades the block they point to.
    PaintCalendar();
    // Takes row before column, the reverse of setCells and Month::at.
    calendar_->setCurrentCell(selRow_, selCol_);
    calendar_->setUpdatesEnabled(true);
    busy.release();
    // Setting the current cell is not a click, so the day list has to be loaded by a call of its
    // own.
    ListSelectedDay();
}

void TIMD001F1::PaintCalendar()
{
    QFont bold = calendar_->font();
    bold.setBold(true);
    bold.setPointSize(10);
    const QColor window = calendar_->palette().color(QPalette::Base);
    for (int c = 0; c < cal::kColumns; ++c)
        for (int r = 0; r < cal::kRows; ++r) {
            // A cell can still be without an item; one is made so that colour, font and alignment
            // have something to hold them.
            GridItem* it = calendar_->item(r, c);
            if (!it) {
                it = new GridItem;
                calendar_->setItem(r, c, it);
            }
            it->setForeground(c == 0 ? QColor(Qt::red) : c == 6 ? QColor(Qt::blue) : QColor(Qt::black));
            // The rows 0, 3, 6 up to 15 hold day numbers; the two rows below each hold its counts.
            const bool dayRow = r % 3 == 0;
            it->setFont(dayRow ? bold : calendar_->font());
            it->setTextAlignment(Qt::AlignVCenter | (dayRow ? Qt::AlignRight : Qt::AlignLeft));
            // selRow_ is the day row of a block, so with selRow_ = 6 the rows 6, 7 and 8 are
            // shaded.
            const bool selected = c == selCol_ && r >= selRow_ && r < selRow_ + 3;
            it->setBackground(selected ? kImd001Selected : window);
        }
}

// The signal gives row before column, while DateOfCell wants column first. The click lists a day
// without moving selCol_ and selRow_, so the shading stays and the next search returns to the
// selected day.
void TIMD001F1::AdvStringGrid3ClickCell(int row, int col)
{
    ui->pn_rsv->hide();
    if (col == 0) {
        qvs::showMessage(this, QStringLiteral("예약할 수 있는 요일이 아닙니다."));
        return;
    }
    const QString day = cal::DateOfCell(month_, col, row);
    if (day.isEmpty())
        return;
    ListDay(day);
}

// The counterpart of a click for calls from code: a Sunday ends it without the message a user's
// click gets.
void TIMD001F1::ListSelectedDay()
{
    ui->pn_rsv->hide();
    if (selCol_ == 0)
        return;
    const QString day = cal::DateOfCell(month_, selCol_, selRow_);
    if (!day.isEmpty())
        ListDay(day);
}

void TIMD001F1::ListDay(const QString& day)
{
    ClearGrid(days_);
    // The title shows 0 until rows are found, so an empty day needs no further step.
    days_->setCells(DayOrddat, 0, QStringLiteral("검진일자(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    // The filter boxes and the workplace code are read at this moment; changing them has no effect
    // on the list until a day is listed again.
    const int n = r.ListDayByCompanyPackage(day, ui->cbx_sbk->currentData().toString(),
                                            ui->cbx_typ->currentData().toString(),
                                            ui->cbx_knd->currentData().toString(),
                                            ui->cbx_seq->currentData().toString(), {}, ui->ed_cst->text().trimmed(),
                                            {});
    if (n > 0) {
        // The code names are fetched only when there are rows to show. A code without a name shows
        // as an empty cell.
        const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU"));
        const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
        // One row more than the visits, because row 0 holds the titles; visit i goes to row i + 1.
        days_->setRowCount(n + 1);
        days_->setCells(DayOrddat, 0, QStringLiteral("검진일자(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            const QStringList cells = {QString::number(row),
                                       fmt::Dashed(r.ORDDAT[i]),
                                       r.PATNUM[i],
                                       r.PATNME[i],
                                       stu.value(r.STATUS[i]),
                                       sbk.value(r.EXMSBK[i]),
                                       typ.value(r.EXMTYP[i]),
                                       knd.value(r.EXMKND[i]),
                                       seq.value(r.EXMSEQ[i]),
                                       r.PKGNME[i],
                                       fmt::Money(r.PKGAMT[i]),
                                       fmt::Money(r.CSTAMT[i]),
                                       fmt::Money(r.INSAMT[i]),
                                       fmt::Money(r.PADAMT[i]),
                                       fmt::Money(r.CADAMT[i]),
                                       r.CUSTNM[i]};
            days_->setRow(row, cells);
            // Written from column DayKeyPatnum on, behind the visible cells. Those show names and
            // dashed dates, so the raw values are kept here; their order has to follow the columns
            // of DayColumn.
            days_->setRow(row,
                          {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                           r.ORDDAT[i], r.RESNO[i], r.STATUS[i]},
                          DayKeyPatnum);
        }
    }
    busy.release();
}

void TIMD001F1::AdvStringGrid1Click()
{
    for (QLabel* l : {ui->pn_patnme, ui->pn_resno, ui->pn_sex, ui->pn_age})
        l->clear();
    // Sets off the textChanged handler, which clears the panel and disables the delete button
    // before the new row is read.
    ui->ed_patnum->clear();
    const int row = days_->currentRow();
    // The title row and the blank row of an empty list end here, with key_ still holding the
    // previous visit.
    if (row < 1 || days_->cells(DayNumber, row).isEmpty())
        return;
    auto cell = [&](DayColumn c) { return days_->cells(c, row); };
    // The values are assigned by position, so their order must match the members of VisitDay; a
    // swap between two texts would still compile.
    key_ = {cell(DayKeyPatnum), cell(DayKeyExmdat), cell(DayKeyExmsbk), cell(DayKeyExmtyp),
            cell(DayKeyExmknd), cell(DayKeyExmseq), cell(DayKeyOrddat)};
    const QString resno = cell(DayResno), status = cell(DayStatusCode);
    ui->ed_patnum->setText(key_.PATNUM);
    ui->pn_status->setText(status);
    ui->pn_patnme->setText(cell(DayPatnme));
    ui->pn_resno->setText(resno);
    const auto [sex, age] = SexAgeOnVisitDay(resno, key_.ORDDAT);
    ui->pn_sex->setText(sex);
    ui->pn_age->setText(age);
    ui->pn_statnm->setText(cal::StatusName(status));
    // Visits in other states show only number, name, sex, age and status; the panel is loaded for
    // "A" alone.
    if (status == QLatin1String("A"))
        LoadSelectedVisit();
}

void TIMD001F1::LoadSelectedVisit()
{
    // Also clears the status, which is then taken from the new read instead of the list, so a
    // change made since the list was loaded shows up. key_ must be set before the call.
    ClearReservationPanel();
    RIMRESVMT r;
    if (r.ListPatientVisits(VisitKey::of(key_), key_.ORDDAT, {}) <= 0) {
        // The name is still there because the panel clear leaves it alone.
        status(ui->pn_patnme->text() + QStringLiteral("님의 자료가 없습니다."));
        ui->bbt_insert->setEnabled(true);
        ui->bbt_delete->setEnabled(false);
        return;
    }
    ui->dtp_exmdat->setDate(QDate::fromString(key_.EXMDAT, QStringLiteral("yyyyMMdd")));
    ui->dtp_orddat->setDate(QDate::fromString(r.ORDDAT[0], QStringLiteral("yyyyMMdd")));
    imd001SelectCode(ui->cbx_exmsbk, key_.EXMSBK);
    imd001SelectCode(ui->cbx_exmtyp, key_.EXMTYP);
    imd001SelectCode(ui->cbx_exmknd, key_.EXMKND);
    imd001SelectCode(ui->cbx_exmseq, key_.EXMSEQ);
    ui->pn_status->setText(r.STATUS[0]);
    ui->pn_statnm->setText(cal::StatusName(r.STATUS[0]));
    // Set before the name, since a changed code empties pn_custnm.
    ui->ed_custcd->setText(r.CUSTCD[0]);
    ui->pn_custnm->setText(r.CUSTNM[0]);
    // The package code is derived from the patient number: "1001" gives "P1001".
    ui->ed_pkgcod->setText(QStringLiteral("P") + key_.PATNUM);
    ui->pn_pkgnme->setText(r.PKGNME[0]);
    RIMRESVPT lines;
    const int n = lines.ListPackages(VisitKey::of(key_), {});
    if (n > 0) {
        packages_->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            packages_->setRow(i + 1, {QString::number(i + 1), lines.PKGNME[i]});
        }
    }
    // A result below zero would otherwise appear in the title, so it is shown as 0.
    packages_->setCells(PkgName, 0, QStringLiteral("유해인자(%1)").arg(std::max(n, 0)));
    ui->ed_inscod->setText(r.INSCOD[0]);
    // Stored values count from 1 and the items from 0; a visit without a stored value ends with no
    // choice instead of the default set by the clear.
    imd001Choose(heptyp_, imd001Item(r.HEPTYP[0]));
    imd001Choose(ekgtyp_, imd001Item(r.EKGTYP[0]));
    imd001Choose(paptyp_, imd001Item(r.PAPTYP[0]));
    imd001Choose(instp1_, imd001Item(r.INSTP1[0]));
    imd001Choose(instp2_, imd001Item(r.INSTP2[0]));
    ui->ed_insuno->setText(r.INSUNO[0]);
    ui->mm_remark->setPlainText(ReadTextIMRESVMT(VisitKey::of(key_), QStringLiteral("TXT1")));
    // A reservation loaded into the panel is what the cancel acts on.
    ui->bbt_delete->setEnabled(r.STATUS[0] == QLatin1String("A"));
}

void TIMD001F1::AdvStringGrid1DblClick()
{
    // The first click of the pair has already run AdvStringGrid1Click, so pn_status belongs to the
    // row under the mouse.
    if (ui->pn_status->text() == QLatin1String("A"))
        bbt_rsviewClick();
}

void TIMD001F1::bbt_rsviewClick()
{
    // Works as a switch: a second call hides the panel again. ListDay's callers hide it as well
    // when the day changes.
    if (ui->pn_rsv->isVisible()) {
        ui->pn_rsv->hide();
        return;
    }
    ui->pn_rsv->setGeometry(539, 187, 453, 420);
    // The panel overlaps other widgets of the screen and has to be lifted above them.
    ui->pn_rsv->raise();
    ui->pn_rsv->show();
}

void TIMD001F1::bbt_patnoClick()
{
    // Without a pick the panel stays as it is.
    if (!kit::PickExaminee(this, ui->ed_patnum,
                           {.name = ui->pn_patnme, .residentNo = ui->pn_resno, .sex = ui->pn_sex, .age = ui->pn_age},
                           false))
        return;
    // G_RetItems is shared by the searches, so it is read right after the pick, before another
    // search can replace it. It must hold at least 12 entries, as index 11 is read.
    ui->ed_custcd->setText(G_RetItems[10]);
    ui->pn_custnm->setText(G_RetItems[11]);
    ui->ed_insuno->setText(G_RetItems[2]);
    ui->ed_pkgcod->setText(QStringLiteral("P") + ui->ed_patnum->text());
}

bool TIMD001F1::workplaceSearch(const QString& text)
{
    // The result comes back through the globals G_RetCode and G_RetName; an empty code counts as
    // nothing chosen, and the callers then leave their fields alone.
    kit::Search(this, kit::SearchKind::Workplace, {.text = text, .code1 = QStringLiteral("1")});
    return !G_RetCode.isEmpty();
}

void TIMD001F1::bbt_cstClick()
{
    if (!workplaceSearch(ui->ed_cst->text().trimmed()))
        return;
    // This code filters the day list and takes effect the next time a day is listed. It is set
    // before the name, which its change clears.
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
}

void TIMD001F1::bbt_custClick()
{
    if (!workplaceSearch(ui->ed_custcd->text().trimmed()))
        return;
    // The same search as for the filter, but for the panel's own workplace, which the cancel and
    // the package dialog require.
    ui->ed_custcd->setText(G_RetCode);
    ui->pn_custnm->setText(G_RetName);
}

void TIMD001F1::bbt_insClick()
{
    // No insurer search of its own: it takes what the last search handed back.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_inscod->setText(G_RetCode);
    ui->pn_insnme->setText(G_RetName);
    ui->ed_insuno->setFocus();
}

void TIMD001F1::bbt_insertClick() {}

void TIMD001F1::AdvStringGrid8DblClick()
{
    // The status is empty until a visit has been picked, and without one key_ does not describe a
    // visit to open the dialog for.
    if (ui->pn_status->text().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("예약을 하신 후 이용하실 수 있습니다."));
        return;
    }
    if (ui->ed_custcd->text().trimmed().isEmpty()) {
        qvs::showMessage(this, QStringLiteral("사업장 정보가 없습니다."));
        ui->ed_custcd->setFocus();
        return;
    }
    // The QPointer turns null if the dialog is destroyed while exec() runs, and deleting null does
    // nothing.
    QPointer<QDialog> d = qvs::DialogRegistry::create(QStringLiteral("IMD017F1"), this);
    if (!d)
        return;
    const std::pair<const char*, QString> fields[] = {
        {"PatNum", key_.PATNUM},           {"ExmDat", key_.EXMDAT},
        {"ExmSbk", key_.EXMSBK},           {"ExmTyp", key_.EXMTYP},
        {"ExmKnd", key_.EXMKND},           {"ExmSeq", key_.EXMSEQ},
        {"OrdDat", imd001Date(ui->dtp_orddat)}, {"VisitStatus", ui->pn_status->text()},
        {"CustCd", ui->ed_custcd->text().trimmed()}, {"PkgCod", ui->ed_pkgcod->text().trimmed()}};
    // setProperty accepts a name the dialog does not declare and stores it as a dynamic property,
    // so a misspelt name raises no error. The names must match what the dialog reads.
    for (const auto& [name, value] : fields)
        d->setProperty(name, value);
    // Tries a label first, then a line edit of that name; when the dialog has neither, the value
    // is dropped without notice.
    auto put = [&d](const char* name, const QString& value) {
        if (auto* l = d->findChild<QLabel*>(QLatin1String(name)))
            l->setText(value);
        else if (auto* e = d->findChild<QLineEdit*>(QLatin1String(name)))
            e->setText(value);
    };
    if (auto* day = d->findChild<QDateEdit*>(QStringLiteral("dtp_seldat")))
        day->setDate(ui->dtp_orddat->date());
    put("pn_patnum", key_.PATNUM);
    put("pn_patnme", ui->pn_patnme->text());
    put("pn_resno", ui->pn_resno->text());
    put("pn_sex", ui->pn_sex->text());
    put("pn_age", ui->pn_age->text());
    put("pn_statnm", ui->pn_statnm->text());
    put("pn_exmsbk", ui->cbx_exmsbk->currentText());
    put("pn_exmtyp", ui->cbx_exmtyp->currentText());
    put("pn_exmknd", ui->cbx_exmknd->currentText());
    put("pn_exmseq", ui->cbx_exmseq->currentText());
    d->exec();
    delete d.data();
    // Reads the visit again by key_, since its package may have changed in the dialog. Unsaved
    // entries in the panel are replaced.
    LoadSelectedVisit();
}

void TIMD001F1::bbt_deleteClick()
{
    // The key comes from what the panel shows, not from the row clicked, so a date or code changed
    // there points to a different visit.
    const VisitDay k = {ui->ed_patnum->text().trimmed(),
                        imd001Date(ui->dtp_exmdat),
                        ui->cbx_exmsbk->currentData().toString(),
                        ui->cbx_exmtyp->currentData().toString(),
                        ui->cbx_exmknd->currentData().toString(),
                        ui->cbx_exmseq->currentData().toString(),
                        imd001Date(ui->dtp_orddat)};
    // Kept even when the question is answered with no, so key_ then follows the panel.
    key_ = k;
    if (!qvs::askWarning(this, ui->pn_patnme->text() + QStringLiteral("(") + k.PATNUM +
                                   QStringLiteral(")님의 예약 자료를 취소하시겠습니까?")))
        return;
    // Returns nothing, so `return refuse(...)` shows the message, moves the focus and leaves the
    // method in one statement.
    auto refuse = [this](const char* text, QWidget* focus) {
        qvs::showMessage(this, QString::fromUtf8(text));
        if (focus)
            focus->setFocus();
    };
    if (k.PATNUM.isEmpty())
        return refuse("수진자 정보가 없습니다.", ui->ed_patnum);
    if (ui->pn_patnme->text().isEmpty())
        return refuse("수진자명이 없습니다.", ui->ed_patnum);
    if (ui->ed_custcd->text().trimmed().isEmpty())
        return refuse("거래처 정보가 없습니다.", ui->ed_custcd);
    if (ui->pn_custnm->text().isEmpty())
        return refuse("거래처명이 없습니다.", ui->ed_custcd);
    if (ui->ed_pkgcod->text().trimmed().isEmpty())
        return refuse("패키지 정보가 없습니다.", nullptr);
    cal::CancelOutcome out;
    // `out` is filled inside the callback by reference and is meaningful only when the write
    // succeeded; otherwise the method ends with the screen unchanged.
    if (!kit::WriteOrTell(this, QStringLiteral("ERROR : 자료가 삭제되지 않았습니다."), [&] { out = cal::CancelReservation(k); }))
        return;
    // A refused cancel returns and leaves the panel open as it was. The other two results go on to
    // the refresh below.
    switch (out.result) {
    case cal::CancelResult::Paid:
        qvs::showMessage(this, QStringLiteral("수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 예약 취소를 하실 수 있습니다."));
        return;
    case cal::CancelResult::NotReserved:
        qvs::showMessage(this, QStringLiteral("예약 상태가 아닌 자료는 취소할 수 없습니다.\r\n\r\n(현재 상태: %1)")
                                   .arg(cal::StatusName(out.STATUS)));
        return;
    case cal::CancelResult::Cancelled:
        status(ui->pn_patnme->text() + QStringLiteral("(") + k.PATNUM + QStringLiteral(")님의 ") +
               fmt::Dashed(k.ORDDAT) + QStringLiteral(" 예약 자료가 취소 되었습니다."));
        break;
    // Gives no message; the refresh brings the list in line with what is stored.
    case cal::CancelResult::NotFound:
        break;
    }
    ui->pn_rsv->hide();
    // The cancel changes the day's counts by status, so the whole month is counted and painted
    // again.
    bbt_SelectClick();
    ListSelectedDay();
}
