/*
 * Lists the visits of a period in one grid, stores a single reason code for the marked rows, and
 * writes the list to a workbook. The grid is also the working store: hidden columns keep each
 * row's plain key codes and its mark, and clicks, storing and export read them there instead of
 * querying again. Marks are changed in the event filter on the grid's viewport and made visible by
 * PaintMarks. Filters set before the first show wait in the pending fields until the opening list
 * has run; later ones go straight into the controls.
 */
#include "screens/reception/TIMD030F1.h"
#include "app/kit/Search.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TIMD030F1.h"

#include "app/common/Utilities.h"
#include "app/excel/ExcelExport.h"
#include "app/excel/ListExport.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListStatus.h"
#include "app/kit/RowMarks.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/NotExamined.h"
#include "screens/reception/ReceptionLists.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

// Runs as a static initialiser, before any screen is opened by its id. The factory returns a bare
// pointer; the widget deletes itself on close because the constructor sets WA_DeleteOnClose.
const qvs::ScreenRegistrar imd030Registration("IMD030F1", [](QWidget* parent) -> QWidget* {
    return new TIMD030F1(parent);
});

// One caption per shown column, in the order of VsNumber to VsSeq, 14 in all to match
// ShownColumns. The "(0)" is a placeholder that a listing overwrites with its row count.
const QStringList kImd030Header = {"순번",     "진료일자", "수진번호",    "수진자명", "성별",     "연령",     "상태",
                                   "미수검사유", "묶음명(0)", "사업장명", "상하구분", "검진형태", "검진종류", "검진차수"};
// Background of a marked row that is also the current one; other marked rows take VsMarked. An
// unmarked current row gets neither.
const QColor kImd030Current(0xC0, 0xDC, 0xC0);
const QColor VsMarked(0xFE, 0xF4, 0xE2);

// Eight digits without separators, the same form the FromDate and ToDate properties take: 5 March
// 2024 gives "20240305".
QString imd030Date(const QDateEdit* e) { return e->date().toString(QStringLiteral("yyyyMMdd")); }

void imd030Heading(StringGrid* g) { g->setRow(0, kImd030Header); }

}  // namespace

TIMD030F1::TIMD030F1(QWidget* parent) : QWidget(parent), ui(new Ui::TIMD030F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new StringGrid(TIMD030F1::VisitColumns, 2, ui->gridHolder);
    grid_->setObjectName(QStringLiteral("AdvStringGrid1"));
    grid_->setFixedRows(1);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* layout = new QVBoxLayout(ui->gridHolder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    // Hides columns 14 to 26: the mark in 19, the plain key codes and reason code in 20 to 26.
    // Code further down reads them by their enumerators, so hiding must not turn into removing.
    for (int c = ShownColumns; c < grid_->colCount(); ++c)
        grid_->setColumnHidden(c, true);
    imd030Heading(grid_);
    // Mouse events of an item view arrive at its viewport, not at the view itself, so the filter
    // has to sit there to see them.
    grid_->viewport()->installEventFilter(this);
    ui->ed_cst->installEventFilter(this);

    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TIMD030F1::bbt_SelectClick);
    connect(ui->bbt_excel, &QPushButton::clicked, this, &TIMD030F1::bbt_excelClick);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TIMD030F1::bbt_insertClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TIMD030F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TIMD030F1::bbt_cstClick);
    // Any change of the code drops the name, so the name of the former workplace does not stay
    // beside a new code. Whoever sets both must therefore set the code first and the name second.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(grid_, &StringGrid::cellClicked, this, [this] { AdvStringGrid1Click(); });
    // The current marked row has a colour of its own, so moving the current cell, by keyboard too,
    // needs a repaint.
    connect(grid_, &StringGrid::currentCellChanged, this, [this] { PaintMarks(); });
}

TIMD030F1::~TIMD030F1() = default;

// The getters read the controls. A value handed over before the first show is therefore not
// visible through its property until applyHandOver has run.
QString TIMD030F1::fromDate() const { return imd030Date(ui->dtp_FromDate); }
QString TIMD030F1::toDate() const { return imd030Date(ui->dtp_ToDate); }
QString TIMD030F1::custCd() const { return ui->ed_cst->text(); }
QString TIMD030F1::custNm() const { return ui->pn_cst->text(); }

// Before the first show the value is only parked, because showEvent sets both dates to today and
// would overwrite it. Afterwards it goes into the control at once, but no new list is started.
void TIMD030F1::setFromDate(const QString& d)
{
    if (!shown_)
        pendingFrom_ = d;
    else
        ui->dtp_FromDate->setDate(QDate::fromString(d, QStringLiteral("yyyyMMdd")));
}

void TIMD030F1::setToDate(const QString& d)
{
    if (!shown_)
        pendingTo_ = d;
    else
        ui->dtp_ToDate->setDate(QDate::fromString(d, QStringLiteral("yyyyMMdd")));
}

// The flag is kept apart from the text because an empty code is a valid hand-over too: it empties
// the workplace filter. After the first show, call this before setCustNm, since a changed code
// clears the name.
void TIMD030F1::setCustCd(const QString& code)
{
    if (!shown_) {
        pendingCustCd_ = code.trimmed();
        pendingCust_ = true;
    } else {
        ui->ed_cst->setText(code.trimmed());
    }
}

void TIMD030F1::setCustNm(const QString& name)
{
    if (!shown_) {
        pendingCustNm_ = name.trimmed();
        pendingCust_ = true;
    } else {
        ui->pn_cst->setText(name.trimmed());
    }
}

void TIMD030F1::applyHandOver()
{
    // The period is set to-date first, so that the range check keeps both as given.
    if (!pendingTo_.isEmpty())
        ui->dtp_ToDate->setDate(QDate::fromString(pendingTo_, QStringLiteral("yyyyMMdd")));
    // The from-date can be placed now that the to-date is already in its final position; an empty
    // string means that this end was not handed over and stays at today.
    if (!pendingFrom_.isEmpty())
        ui->dtp_FromDate->setDate(QDate::fromString(pendingFrom_, QStringLiteral("yyyyMMdd")));
    // Set a second time in case the range check moved it while the from-date changed.
    if (!pendingTo_.isEmpty())
        ui->dtp_ToDate->setDate(QDate::fromString(pendingTo_, QStringLiteral("yyyyMMdd")));
    // Code before name again, as the code's textChanged clears the name label. If only one of the
    // two was handed over, the other is applied as empty.
    if (pendingCust_) {
        ui->ed_cst->setText(pendingCustCd_);
        ui->pn_cst->setText(pendingCustNm_);
    }
    pendingFrom_.clear();
    pendingTo_.clear();
    // Dropping the flag is enough to retire the parked code and name; they are read only while it
    // is set.
    pendingCust_ = false;
}

// A widget can be shown many times, for instance after being hidden, but the set-up belongs to the
// first show only. The flag is raised before the work starts, so from here on the setters write to
// the controls.
void TIMD030F1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    ClearGrid(grid_);
    LoadCombos();
    ui->dtp_FromDate->setDate(qvs::today());
    ui->dtp_ToDate->setDate(qvs::today());
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    // An opener's filters wait for the next list: the first list is always today's.
    bbt_SelectClick();
    applyHandOver();
}

bool TIMD030F1::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == ui->ed_cst) {
        // Queued, so that the selection is made after the line edit has dealt with the release
        // itself, which could otherwise undo it.
        if (e->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(ui->ed_cst, &QLineEdit::selectAll, Qt::QueuedConnection);
        return QWidget::eventFilter(watched, e);
    }
    if (watched != grid_->viewport())
        return QWidget::eventFilter(watched, e);
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        // A right press acts on the marks of the whole list and is swallowed, so the grid changes
        // neither its selection nor its current row for it.
        if (me->button() == Qt::RightButton) {
            kit::MarkAll(grid_, VsMark, true);
            PaintMarks();
            return true;
        }
    } else if (e->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (me->button() == Qt::LeftButton) {
            // The grid has made its selection by now; the marks follow it.
            const int row = grid_->rowAt(int(me->position().y()));
            const GridRect sel = grid_->selectionRect();
            Qt::KeyboardModifiers keys = me->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
            // A drag over several rows without Ctrl counts as a Shift click on the row where the
            // button is released. Dragging from row 2 to row 5 gives top 2 and bottom 5, so row 5
            // is passed on with Shift.
            if (!(keys & Qt::ControlModifier) && sel.bottom > sel.top)
                keys = Qt::ShiftModifier;
            const int current = grid_->currentRow();
            // Needs a filled current row, which rules out the blank row of an empty list, and a
            // release on a data row: rowAt gives -1 below the last row.
            if (current >= 1 && !grid_->cells(VsNumber, current).isEmpty() && row >= 1)
                kit::MarkOnClick(grid_, VsMark, row, keys);
            PaintMarks();
        }
    }
    return QWidget::eventFilter(watched, e);
}

// Derives the look of each shown cell from the mark column alone and resets unmarked rows as well,
// so a removed mark loses its colours and font. Call it after each change of marks; it changes
// none itself.
void TIMD030F1::PaintMarks()
{
    const int current = grid_->currentRow();
    const QColor base = grid_->palette().color(QPalette::Base);
    const QColor text = grid_->palette().color(QPalette::Text);
    QFont marked(QStringLiteral("굴림체"), 9);
    for (int r = 1; r < grid_->rowCount(); ++r) {
        const bool on = kit::IsMarked(grid_, VsMark, r);
        for (int c = 0; c < ShownColumns; ++c) {
            GridItem* it = grid_->item(r, c);
            if (!it)
                continue;
            it->setForeground(on ? QColor(Qt::blue) : text);
            it->setBackground(on ? (r == current ? kImd030Current : VsMarked) : base);
            it->setFont(on ? marked : grid_->font());
        }
    }
}

void TIMD030F1::LoadCombos()
{
    // Four of these combos filter the list. cbx_rexmcd is not part of the query: it holds the
    // reason that bbt_insertClick stores.
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"},
                           {ui->cbx_typ, "TYP"},
                           {ui->cbx_knd, "KND"},
                           {ui->cbx_seq, "SEQ"},
                           {ui->cbx_rexmcd, "REM"}});
}

void TIMD030F1::bbt_SelectClick()
{
    const QString from = imd030Date(ui->dtp_FromDate), to = imd030Date(ui->dtp_ToDate);
    ClearGrid(grid_);
    // Puts the caption back to "(0)", so an empty result does not keep the count of the previous
    // list.
    imd030Heading(grid_);
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListForReexamRegistration(from, to, ui->cbx_sbk->currentData().toString(),
                                              ui->cbx_typ->currentData().toString(),
                                              ui->cbx_knd->currentData().toString(),
                                              ui->cbx_seq->currentData().toString(), ui->ed_cst->text().trimmed());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        return;
    }
    // Code names are fetched before the loop, so that rows are filled from memory rather than with
    // a lookup in the database for each one.
    const QHash<QString, QString> stu = kit::CodeNames(QStringLiteral("STU")),
                                  rem = kit::CodeNames(QStringLiteral("REM"));
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    // Row 0 is the heading, so record i goes to row i + 1 and n records need n + 1 rows.
    grid_->setRowCount(n + 1);
    grid_->setCells(VsPkgnme, 0, QStringLiteral("묶음명(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const auto sexAge = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        const QStringList cells = {QString::number(row),
                                   fmt::Dashed(r.ORDDAT[i]),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   sexAge.first,
                                   sexAge.second,
                                   stu.value(r.STATUS[i]),
                                   rem.value(r.REXMCD[i]),
                                   r.PKGNME[i],
                                   r.CUSTNM[i],
                                   sbk.value(r.EXMSBK[i]),
                                   typ.value(r.EXMTYP[i]),
                                   knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i])};
        grid_->setRow(row, cells);
        for (int c = VsNumber; c <= VsStatus; ++c)
            if (GridItem* it = grid_->item(row, c))
                it->setTextAlignment(Qt::AlignCenter);
        // The plain values behind the row, from VsExmdat to VsRexmcd. Their order must follow the
        // enum. VsKeyOrddat repeats the date without the dashes of VsOrddat, as the key needs it.
        grid_->setRow(row,
                      {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i], r.REXMCD[i]},
                      VsExmdat);
    }
    busy.release();
}

// Moves the reason combo to the reason already stored for the clicked row; a row without one finds
// the prompt, and a code the combo lacks leaves it alone. As a click changes the combo, the reason
// to store has to be chosen after the rows are marked.
void TIMD030F1::AdvStringGrid1Click()
{
    const int row = grid_->currentRow();
    if (row < 1 || grid_->cells(VsNumber, row).isEmpty())
        return;
    const QString code = grid_->cells(VsRexmcd, row);
    for (int i = 0; i < ui->cbx_rexmcd->count(); ++i)
        if (ui->cbx_rexmcd->itemData(i).toString() == code) {
            ui->cbx_rexmcd->setCurrentIndex(i);
            return;
        }
}

void TIMD030F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // The search answers through the globals G_RetCode and G_RetName; an empty code means nothing
    // was chosen, and the present filter stays.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
}

// Stores the chosen reason for each marked row. The check of the current row only makes sure that
// there is a list to work on; which rows are written depends on the marks alone.
void TIMD030F1::bbt_insertClick()
{
    const int current = grid_->currentRow();
    if (current < 1 || grid_->cells(VsNumber, current).trimmed().isEmpty())
        return;
    const QString code = ui->cbx_rexmcd->currentData().toString();
    // The first item is the prompt: its name would become the findings' remark.
    if (code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("미수검사유를 선택하세요."));
        ui->cbx_rexmcd->setFocus();
        return;
    }
    const QString name = ui->cbx_rexmcd->currentText();
    const int total = grid_->rowCount() - 1;
    kit::BusyCursor busy;
    for (int r = 1; r < grid_->rowCount(); ++r) {
        if (!kit::IsMarked(grid_, VsMark, r))
            continue;
        // Taken from the hidden columns, since the shown cells hold dashed dates and code names
        // that would not match a key. The values are positional, with ORDDAT last.
        const VisitDay key = {grid_->cells(VsPatnum, r),  grid_->cells(VsExmdat, r),
                                    grid_->cells(VsExmsbk, r),  grid_->cells(VsExmtyp, r),
                                    grid_->cells(VsExmknd, r),  grid_->cells(VsExmseq, r),
                                    grid_->cells(VsKeyOrddat, r)};
        // Each row is written by a call of its own. The first failure names the examinee and date
        // and ends the run without a new listing, so the marks stay in the grid.
        if (!kit::WriteOrTell(this,
                              QStringLiteral("ERROR : 자료가 등록되지 않았습니다. - %1 %2")
                                  .arg(grid_->cells(VsPatnme, r), fmt::Dashed(key.ORDDAT)),
                              [&] { notexam::StoreReason(key, code, name); }))
            return;
        // The first number is the count of listed rows, the second the row just stored: "40 ==> 7"
        // for row 7 of 40. The last three texts go in through one arg call, so a percent sign in a
        // name is not taken for a placeholder.
        ui->StatusBar1->showMessage(QStringLiteral("%1 ==> %2 : %3님의 %4 %5 자료가 처리 되었습니다.")
                                        .arg(total)
                                        .arg(r)
                                        .arg(grid_->cells(VsPatnme, r), fmt::Dashed(key.ORDDAT), name));
    }
    busy.release();
    bbt_SelectClick();
}

QString TIMD030F1::ExcelTitle() const
{
    QString title = ui->dtp_FromDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u'~' +
                    ui->dtp_ToDate->date().toString(QStringLiteral("yyyy-MM-dd")) + u' ';
    // Index 0 is the prompt, so an unset filter adds no name, but its blank is still written: with
    // no filter set, five blanks stand between the period and the workplace name.
    for (const QComboBox* c : {ui->cbx_sbk, ui->cbx_typ, ui->cbx_knd, ui->cbx_seq})
        title += (c->currentIndex() > 0 ? c->currentText() : QString()) + u' ';
    return title + ui->pn_cst->text() + QStringLiteral(" 미수검현황");
}

bool TIMD030F1::WriteWorkbook(const QString& fileName) const
{
    report::RowSource rows = report::RowSource::fromGrid(*grid_);
    QList<int> shown;
    // Limits the export to columns 0 to 13, which keeps the mark and the plain codes out of the
    // workbook.
    for (int c = 0; c < ShownColumns; ++c)
        shown << c;
    rows.setShownColumns(shown);
    return WriteListWorkbook(rows, ListSheet{.title = ExcelTitle()}, fileName);
}

void TIMD030F1::bbt_excelClick()
{
    // currentRow is -1 without a current cell and 0 on the heading; both fall back to row 1. A
    // blank date there means that nothing is listed.
    const int row = std::max(grid_->currentRow(), 1);
    if (grid_->cells(VsOrddat, row).isEmpty())
        return kit::NothingToExport(this);
    ExportWorkbook(this, [this](const QString& fileName) { return WriteWorkbook(fileName); });
}
