/*
 * Runs the judgement screen: it queries a visit list, loads the chosen visit's results, finding
 * lines and memos, and confirms or withdraws judgements singly or for marked rows. bbt_SelectClick
 * fills the list, whose further cells hold the visit keys and the state as queried.
 * AdvStringGrid1Click copies the current row into visit_ and refills the other grids, so a row has
 * to be loaded before the edit handlers can work. After a save the grid concerned is reloaded or
 * patched in place. Row marks are kept in a cell of the row, apart from the grid's own selection.
 */
#include "screens/results/TJUG011F1.h"
#include "app/kit/Radios.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/XrayReadings.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ResultRows.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "screens/results/ResultScreenParts.h"
#include "ui_TJUG011F1.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/dialogs/TQVSCOMF1.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/ListStatus.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMCLINMT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMJUDGAT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A static object, so the screen is registered under its name before any window is created; the
// function builds a new instance on request.
const qvs::ScreenRegistrar jug011Registration("JUG011F1", [](QWidget* parent) -> QWidget* {
    return new TJUG011F1(parent);
});


// Caption of the first entry in the filter combos. Its data is an empty string, which the query
// receives as the value for "nothing chosen".
const QString kJug011Empty = QStringLiteral("선택하세요!!!");



// Leaves the heading and one blank row. Handlers recognise an empty list by the blank cells of row
// 1, so that row must stay. Colours are not touched here; callers that paint rows call
// jug011Unpaint as well.
void jug011Clear(StringGrid* g)
{
    g->setRowCount(2);
    for (int c = 0; c < g->colCount(); ++c)
        g->setCells(c, 1, {});
}

void jug011Paint(StringGrid* g, int row, const QColor& fg, const QColor& bg)
{
    for (int c = 0; c < g->colCount(); ++c) {
        GridItem* item = g->item(row, c);
        // A cell that was never filled may have no item, and a colour needs an item to be stored
        // in, so one is created to keep the whole row evenly coloured.
        if (!item) {
            item = new GridItem;
            g->setItem(row, c, item);
        }
        item->setForeground(fg);
        item->setBackground(bg);
    }
}

// Removes the colour data instead of painting white, so the cells return to the grid's own default
// colours. Cells without an item have nothing to reset and are skipped.
void jug011Unpaint(StringGrid* g, int row)
{
    for (int c = 0; c < g->colCount(); ++c)
        if (GridItem* item = g->item(row, c)) {
            item->setData(Qt::ForegroundRole, {});
            item->setData(Qt::BackgroundRole, {});
        }
}

// Row backgrounds: light for marked rows, money green for a marked row that is also the current
// one, grey for results and finding lines that stand out.
const QColor kJug011Light(0xFE, 0xF4, 0xE2);
const QColor kJug011MoneyGreen(0xC0, 0xDC, 0xC0);
const QColor kJug011Grey(0xE3, 0xE3, 0xE3);

// Agent (type "1") and follow-up (type "2") names of finding lines, by finding code.
struct Jug011Agents {
    QHash<QString, QString> agents, followUps;
};

// Collects the names of the first `n` rows of `r` per finding code and joins several names with
// "+": two type "1" rows of one code named A and B give "A+B". The order is that of the rows read.
// With n = 0 both maps are empty, and a later value() lookup yields an empty string.
Jug011Agents jug011Agents(RIMJUDGNT& r, int n)
{
    Jug011Agents a;
    for (int i = 0; i < n; ++i) {
        QHash<QString, QString>& to = r.NOXTYP[i] == u"1" ? a.agents : a.followUps;
        // Rows of another type belong in neither map. The reference above already points at
        // followUps for them, so this check has to come before anything is written.
        if (r.NOXTYP[i] != u"1" && r.NOXTYP[i] != u"2")
            continue;
        // Follow-up names lose their blanks before they are joined; agent names are kept as
        // stored.
        const QString name = r.NOXTYP[i] == u"2" ? QString(r.NOXNME[i]).remove(u' ') : r.NOXNME[i];
        QString& s = to[r.JUGCOD[i]];
        s += (s.isEmpty() ? QString() : QStringLiteral("+")) + name;
    }
    return a;
}

}  // namespace

TJUG011F1::TJUG011F1(QWidget* parent) : QWidget(parent), ui(new Ui::TJUG011F1)
{
    ui->setupUi(this);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    setAttribute(Qt::WA_DeleteOnClose);
    // The checked id of this group is read in bbt_SelectClick, where 1 and 2 select a state and
    // other ids ask for both.
    status_ = kit::NumberedRadios(this, QStringLiteral("rg_status"), 0);
    jugtyp_ = kit::NumberedRadios(this, QStringLiteral("rg_jugtyp"), 0);
    // Joins the two radios so that one excludes the other. rg_kndtp1 directs a picked class to the
    // general column, rg_kndtp2 to the special one.
    auto* kndtp = new QButtonGroup(this);
    kndtp->addButton(ui->rg_kndtp1, 0);
    kndtp->addButton(ui->rg_kndtp2, 1);
    ui->rg_kndtp1->setChecked(true);

    // Some of these widgets are hidden but still in use: pn_sortyp and pn_sortp2 hold the list's
    // sort key and direction, and pn_seltyp remembers whether the last mark-all run set or removed
    // the marks.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui->pn_sortyp, ui->pn_sortp2, ui->pn_seltyp, ui->pn_resno, ui->pn_custcd, ui->Panel19, ui->ed_pat,
             ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age, ui->bbt_jugalc, ui->bbt_conver, ui->rg_jugtyp,
             ui->pn_viwtyp, ui->pn_viwtp3, ui->pn_viwtp4, ui->pn_viwtp5, ui->pn_viwtp6, ui->pn_viwtp7, ui->pn_remrk2,
             ui->AdvStringGrid8})
        hidden->setVisible(false);
    // The count panel: 30 pixels with the counts, 55 with the judgement date row below them.
    ui->viwtp2Lay->setContentsMargins(2, 2, 2, 2);
    ui->viwtp2Lay->setSpacing(2);
    ui->pn_viwtp2->setFixedHeight(30);
    ui->lb_jugdat->hide();
    ui->dtp_jugdat->hide();
    ui->ed_cst->installEventFilter(this);
    ui->pn_viwtp2->installEventFilter(this);
    ui->Panel6->installEventFilter(this);
    ui->bbt_jugall->installEventFilter(this);
    // The mouse events of an item view arrive at its viewport, not at the grid, so the filter is
    // installed there and eventFilter compares against viewport().
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4})
        g->viewport()->installEventFilter(this);

    kit::HeadGrid(
        ui->AdvStringGrid1,
        {"순번", "검진일자(0)", "수진번호", "수진자명", "판정", "추가", "추후", "묶음명", "사업장명", "판정일자"},
        kJ1Cols);
    kit::HeadGrid(ui->AdvStringGrid2, {"순번", "검사항목(0)", "검사결과", "일반", "특수", "참고치", "단위"},
                  ResColumns);
    kit::HeadGrid(ui->AdvStringGrid3, {"순번", "검사항목(0)", "검사결과"}, TextColumns);
    kit::HeadGrid(ui->AdvStringGrid8, {"순번", "1차 검사항목(0)", "검사결과", "일반", "특수", "참고치"}, ResMark + 1);
    kit::HeadGrid(
        ui->AdvStringGrid4,
        {"순번", "판정", "소견명", "조치명", "유해인자", "업무적합성", "사후관리", "질병소견", "관련질환", "표적장기"},
        LineColumns);
    kit::HeadGrid(ui->AdvStringGrid10,
                  {"순번", "차수", "판정", "소견명", "조치명", "유해인자", "업무적합성", "사후관리", "질병소견",
                   "관련질환", "표적장기"},
                  PreviousColumns);
    kit::HeadGrid(ui->AdvStringGrid11, {"순번", "진찰일자", "묶음명(0)"}, ConsultColumns);
    kit::HeadGrid(ui->AdvStringGrid5, {"판정", "판정명"}, ChoiceColumns);
    kit::HeadGrid(ui->AdvStringGrid6, {"코드", "판정명"}, ChoiceColumns);
    kit::HeadGrid(ui->AdvStringGrid7, {"소견", "소견명"}, PickColumns);
    // Whole rows are selected in the two grids that support marks, because marking takes over the
    // selected rows.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid4})
        g->setSelectionBehavior(QAbstractItemView::SelectRows);

    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_jugdat->setDate(today);
    // The strip's buttons and the grids are connected before FormShow runs the first query, so the
    // screen already reacts when the list appears.
    kit::WireResultScreenStrip(this, ui.get());
    connect(status_, &QButtonGroup::idClicked, this, &TJUG011F1::rg_statusClick);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TJUG011F1::AdvStringGrid1ClickCell);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TJUG011F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TJUG011F1::AdvStringGrid3Click);
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, &TJUG011F1::AdvStringGrid4Click);
    connect(ui->AdvStringGrid4, &StringGrid::cellDoubleClicked, this, &TJUG011F1::AdvStringGrid4DblClick);
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, &TJUG011F1::AdvStringGrid5DblClick);
    connect(ui->AdvStringGrid6, &StringGrid::cellDoubleClicked, this, &TJUG011F1::AdvStringGrid6DblClick);
    connect(ui->AdvStringGrid7, &StringGrid::cellDoubleClicked, this, &TJUG011F1::AdvStringGrid7DblClick);
    connect(ui->AdvStringGrid11, &StringGrid::cellClicked, this, &TJUG011F1::AdvStringGrid11Click);
    connect(ui->bbt_reslty, &QPushButton::clicked, this, &TJUG011F1::bbt_resltyClick);
    connect(ui->bbt_resltn, &QPushButton::clicked, this, &TJUG011F1::bbt_resltnClick);
    connect(ui->bbt_jugall, &QPushButton::clicked, this, &TJUG011F1::bbt_jugallClick);
    connect(ui->bbt_jugalc, &QPushButton::clicked, this, &TJUG011F1::bbt_jugalcClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TJUG011F1::bbt_converClick);
    connect(ui->bbt_history, &QPushButton::clicked, this, &TJUG011F1::bbt_historyClick);
    connect(ui->bbt_answer, &QPushButton::clicked, this, &TJUG011F1::bbt_answerClick);
    connect(ui->bbt_modify, &QPushButton::clicked, this, &TJUG011F1::bbt_modifyClick);
    connect(ui->bbt_addsav, &QPushButton::clicked, this, &TJUG011F1::bbt_addsavClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TJUG011F1::bbt_updateClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TJUG011F1::bbt_deleteClick);
    connect(ui->bbt_undosa, &QPushButton::clicked, this, &TJUG011F1::bbt_undosaClick);
    connect(ui->bbt_insave, &QPushButton::clicked, this, &TJUG011F1::bbt_insaveClick);
    connect(ui->bbt_insave2, &QPushButton::clicked, this, &TJUG011F1::bbt_insaveClick);
    connect(ui->bbt_basviw, &QPushButton::clicked, this, &TJUG011F1::bbt_basviwClick);
    // The finding picker belongs to the text result that was clicked, so changing the tab hides
    // it.
    connect(ui->PageControl1, &QTabWidget::currentChanged, ui->pn_viwtp4, &QWidget::hide);

    // Must precede the first query, which reads the filter values from the current entries of
    // these combos.
    FillFilterCombos();
    SetButtons(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Defined here, where Ui::TJUG011F1 is a complete type, as the owning pointer needs that to delete
// it.
TJUG011F1::~TJUG011F1() = default;

// Runs once, on the first show. The query is skipped when one was already made before the window
// appeared, so a list prepared by a caller is not read twice.
void TJUG011F1::FormShow()
{
    ui->PageControl1->setCurrentIndex(0);
    ui->PageControl2->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    if (!queried_)
        bbt_SelectClick();
}

// Returning true swallows the event; returning false lets the widget handle it as usual. Besides
// the four grids it serves the count panel, Panel6 and the right button on bbt_jugall, and
// whatever matches none of them goes to QWidget.
bool TJUG011F1::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease ||
        e->type() == QEvent::MouseButtonDblClick) {
        auto* me = static_cast<QMouseEvent*>(e);
        const bool ctrl = me->modifiers() & Qt::ControlModifier;
        if (watched == ui->pn_viwtp2 && e->type() == QEvent::MouseButtonDblClick) {
            // The height itself tells whether the panel is open: 30 or less means closed, so a
            // double click goes to 55 and shows the date row, and the next one goes back to 30.
            const bool open = ui->pn_viwtp2->height() <= 30;
            ui->pn_viwtp2->setFixedHeight(open ? 55 : 30);
            ui->lb_jugdat->setVisible(open);
            ui->dtp_jugdat->setVisible(open);
            return true;
        }
        if (watched == ui->Panel6 && e->type() == QEvent::MouseButtonPress) {
            Panel6MouseDown(me->button(), me->modifiers());
            return false;
        }
        if (watched == ui->bbt_jugall && e->type() == QEvent::MouseButtonPress && me->button() == Qt::RightButton) {
            bbt_jugallRightClick();
            return true;
        }
        StringGrid* grids[] = {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4};
        for (StringGrid* g : grids) {
            if (watched != g->viewport())
                continue;
            const int row = g->rowAt(me->position().toPoint().y());
            if (me->button() == Qt::RightButton && e->type() == QEvent::MouseButtonPress) {
                // A right click on a filled visit list opens the examinee lookup, which leaves the
                // chosen number in the global G_RetCode. It is cleared first, so a number left
                // from an earlier lookup cannot count as a choice.
                if (g == ui->AdvStringGrid1 && !ui->AdvStringGrid1->cells(kJ1Number, 1).isEmpty()) {
                    G_RetCode.clear();
                    TQVPATSF1::Lookup({});
                    // Stops at the first row with the chosen number. An empty return code ends the
                    // loop before it starts, and the message below then appears just as it does
                    // for a number that is not listed.
                    for (int r = 1; !G_RetCode.isEmpty() && r < g->rowCount(); ++r)
                        if (g->cells(kJ1Patnum, r) == G_RetCode) {
                            g->setCurrentCell(r, 0);
                            return true;
                        }
                    qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
                } else if (g == ui->AdvStringGrid2 && row > 0 && !g->cells(ResItem, row).isEmpty()) {
                    ui->pn_viwtp3->setVisible(!ui->pn_viwtp3->isVisible());
                } else if (g == ui->AdvStringGrid3) {
                    ui->pn_viwtp5->setVisible(!ui->pn_viwtp5->isVisible());
                } else if (g == ui->AdvStringGrid4) {
                    ui->pn_jugviw->setVisible(!ui->pn_jugviw->isVisible());
                }
                return true;
            }
            // Marks exist in the visit list and the finding lines alone; clicks in the other two
            // grids go on to the grid unchanged.
            if (me->button() != Qt::LeftButton || (g != ui->AdvStringGrid1 && g != ui->AdvStringGrid4))
                return false;
            const int markCol = g == ui->AdvStringGrid1 ? kJ1Mark : kJ4Mark;
            if (e->type() == QEvent::MouseButtonPress && ctrl && row > 0) {
                MarkClick(g, markCol, row, true);
                return true;  // the current row stays
            }
            // The release is handled from the event queue, after the grid has processed the event
            // itself, so MarkRelease sees the final selection. Row and Ctrl state are captured now
            // because they may differ by then.
            if (e->type() == QEvent::MouseButtonRelease) {
                QMetaObject::invokeMethod(
                    this, [this, g, markCol, row, ctrl] { MarkRelease(g, markCol, row, ctrl); }, Qt::QueuedConnection);
            }
            return false;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// ---- Filter and list ----

void TJUG011F1::FillFilterCombos()
{
    // Fills one combo from `n` code rows below the empty entry. With `withText` the code's text is
    // stored as well, one role above the code, so currentData() still returns the code.
    auto fill = [](QComboBox* combo, RIMOCODMT& r, int n, bool withText) {
        combo->clear();
        combo->addItem(kJug011Empty, QString());
        for (int i = 0; i < n; ++i) {
            combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
            if (withText)
                combo->setItemData(combo->count() - 1, r.DTLTXT[i], Qt::UserRole + 1);
        }
        combo->setCurrentIndex(0);
    };
    const std::pair<QComboBox*, const char*> groups[] = {
        {ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}};
    for (const auto& [combo, group] : groups) {
        RIMOCODMT r;
        fill(combo, r, r.ListCodes(QLatin1String(group), {}, QStringLiteral("COD")), false);
    }
    RIMOCODMT jgc;
    // One read serves two places: the judgement filter combo and the class picker AdvStringGrid6.
    // The picker keeps at least one blank row below its heading when no code is found.
    const int n = jgc.ListUsed(QStringLiteral("JGC"), {}, QStringLiteral("COD"));
    fill(ui->cbx_jug, jgc, n, false);
    StringGrid* picker = ui->AdvStringGrid6;
    picker->setRowCount(std::max(n, 1) + 1);
    for (int i = 0; i < n; ++i) {
        picker->setCells(ChoiceCode, i + 1, jgc.DTLCOD[i]);
        picker->setCells(ChoiceName, i + 1, jgc.DTLNME[i]);
    }
    RIMOCODMT dot;
    fill(ui->cbx_doctor, dot, dot.ListUsedInSequence(QStringLiteral("DOT"), {}, {}, {}), true);
}

int TJUG011F1::currentRow() const { return results::CurrentDataRow(ui->AdvStringGrid1); }

::VisitDay TJUG011F1::rowVisit(int row) const
{
    // The key cells run from kJ1Key in the order bbt_SelectClick writes them; offset 5 is ORDDAT,
    // which follows the five cells EXMDAT to EXMSEQ.
    return results::RowVisit(ui->AdvStringGrid1, row, kJ1Patnum, kJ1Key, kJ1Key + 5);
}

void TJUG011F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// Anything but Yes counts as a refusal, including closing the box.
bool TJUG011F1::ask(const QString& text)
{
    return QMessageBox::warning(this, windowTitle(), text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

// Empties the grids that depend on the chosen visit. Colours are removed separately, since
// jug011Clear resets text and the surviving row 1 would otherwise keep its paint.
void TJUG011F1::ClearVisitGrids()
{
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid3, ui->AdvStringGrid4, ui->AdvStringGrid8,
                          ui->AdvStringGrid10, ui->AdvStringGrid11}) {
        jug011Clear(g);
        for (int r = 1; r < g->rowCount(); ++r)
            jug011Unpaint(g, r);
    }
}

// Counts from the grid and not from the database, so it can follow a confirmation or withdrawal
// without a new query. The status cell decides: "D" is confirmed, anything else is waiting, and
// blank rows are left out.
void TJUG011F1::CountConfirmed()
{
    const StringGrid* g = ui->AdvStringGrid1;
    int confirmed = 0, waiting = 0;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(kJ1Number, row).trimmed().isEmpty())
            continue;
        ++(g->cells(kJ1Status, row) == u"D" ? confirmed : waiting);
    }
    ui->pn_County->setText(QString::number(confirmed));
    ui->pn_Countn->setText(QString::number(waiting));
}

// Reads the filters, refills the visit list and then loads the current row. The old rows are
// emptied before the query, and their marks go with them because a mark is a cell too. When
// nothing is found, one blank row remains and the dependent grids, the panels and visit_ are
// cleared.
void TJUG011F1::bbt_SelectClick()
{
    queried_ = true;
    const QString patnum = ui->ed_pat->text().trimmed();
    // The examinee number is passed along with the two dates, so the period used for the query may
    // depend on it.
    const auto [from, to] = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    const int st = status_->checkedId();
    const QString state = st == 1 ? QStringLiteral("OK") : st == 2 ? QStringLiteral("ST") : QString();
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    StringGrid* g = ui->AdvStringGrid1;
    for (int r = 1; r < g->rowCount(); ++r) {
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, {});
        jug011Unpaint(g, r);
    }
    g->setCells(kJ1Date, 0, QStringLiteral("검진일자(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListForJudgement(from, to, patnum, ui->cbx_sbk->currentData().toString(),
                                     ui->cbx_typ->currentData().toString(), ui->cbx_knd->currentData().toString(),
                                     ui->cbx_seq->currentData().toString(), {}, ui->ed_cst->text().trimmed(),
                                     ui->cbx_doctor->currentData().toString(), QStringLiteral("Y"), {},
                                     ui->cbx_jug->currentData().toString(), QStringLiteral("01"), state,
                                     ui->pn_sortyp->text(), ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        g->setRowCount(2);
        ClearVisitGrids();
        ClearPanels();
        SetButtons(false);
        return;
    }
    // Names for the four visit codes, looked up once for the whole list instead of once per row.
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    g->setRowCount(n + 1);
    g->setCells(kJ1Date, 0, QStringLiteral("검진일자(%1)").arg(n));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The circle needs both a judgement date and status "D"; a row with one of the two is
        // shown as not confirmed.
        const bool done = !r.JUGDAT[i].trimmed().isEmpty() && r.STATUS[i] == u"D";
        const QString o = QStringLiteral("○");
        const QStringList cells = {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                                   done ? o : QString(), r.CUSTP2[i] == u"Y" ? o : QString(),
                                   r.CONTP2[i] == u"Y" ? o : QString(), r.PKGNME[i], r.CUSTNM[i],
                                   fmt::Dashed(r.JUGDAT[i].trimmed())};
        for (int c = 0; c < cells.size(); ++c)
            g->setCells(c, row, cells[c]);
        g->setCells(kJ1Sbk, row, sbk.value(r.EXMSBK[i]));
        g->setCells(kJ1Typ, row, typ.value(r.EXMTY2[i]));
        g->setCells(kJ1Kinds, row, jug011::KindNames(r.PKGCOD[i], knd));
        g->setCells(kJ1Seq, row, seq.value(r.EXMSEQ[i]));
        g->setCells(kJ1Dept, row, r.DEPTNM[i]);
        // The order is fixed, since other methods read these cells by offset from kJ1Key: 3 is
        // EXMKND, 4 is EXMSEQ, 5 is ORDDAT and 16 is CONTP2. A new value belongs at the end, and
        // inserting one in the middle would shift the visit key.
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i],
                                    r.STATUS[i], r.RESNO[i],  r.JUGTYP[i], r.CUSTCD[i], r.CONTYP[i], r.PKGCOD[i],
                                    r.COUNT1[i], r.EXAMYY[i], r.JUGDOT[i], r.CUSTP2[i], r.CONTP2[i]};
        for (int c = 0; c < hidden.size(); ++c)
            g->setCells(kJ1Key + c, row, hidden[c]);
        g->setCells(kJ1Crqnum, row, r.CRQNUM[i]);
        g->setCells(kJ1Urqnum, row, r.URQNUM[i]);
        g->setCells(kJ1Trqnum, row, r.TRQNUM[i]);
        if (r.CONTP2[i] == u"Y")
            g->item(row, kJ1Number)->setBackground(Qt::yellow);
        for (int c : {kJ1Number, kJ1Date, kJ1Patnum, kJ1Name, kJ1Confirmed, kJ1Workplace})
            if (GridItem* item = g->item(row, c))
                item->setTextAlignment(Qt::AlignCenter);
    }
    CountConfirmed();
    busy.release();
    status(QStringLiteral("%1 건의 자료가 조회되었습니다.").arg(n));
    // The current row is kept when it still exists in the new list. After a query that shrinks the
    // list from 20 rows to 5, a current row of 12 falls outside and row 1 is taken.
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    // Called directly because moving the current cell in code does not emit cellClicked.
    AdvStringGrid1Click();
}

void TJUG011F1::bbt_ExitClick() { close(); }

void TJUG011F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TJUG011F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = nullptr, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

// Switches between two sets of filters in the same strip: the examinee entry, or the doctor and
// judgement combos. Hiding the entry also clears it, so a number that can no longer be seen does
// not go on limiting the list.
void TJUG011F1::Panel20Click()
{
    const bool show = !ui->ed_pat->isVisible();
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Panel19, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex,
                                                      ui->pn_age})
        w->setVisible(show);
    ui->cbx_doctor->setVisible(!show);
    ui->cbx_jug->setVisible(!show);
    if (show)
        ui->ed_pat->setFocus();
    else
        ui->ed_pat->clear();
}

// A change of state repeats the query when the current row holds a visit; on an empty list it
// waits for the next search.
void TJUG011F1::rg_statusClick()
{
    if (!ui->AdvStringGrid1->cells(kJ1Number, currentRow()).isEmpty())
        bbt_SelectClick();
}

// A click on the heading sorts, a click on a data row marks and loads it. Date, number and name
// are the headings with a sort key, and they run the query again. Other headings still turn the
// stored direction, which takes effect with the next query.
void TJUG011F1::AdvStringGrid1ClickCell(int row, int col)
{
    StringGrid* g = ui->AdvStringGrid1;
    if (row == 0) {
        const QString key = col == kJ1Date ? QStringLiteral("ORD") : col == kJ1Patnum ? QStringLiteral("PNO")
                          : col == kJ1Name ? QStringLiteral("PNM") : QString();
        if (!key.isEmpty())
            ui->pn_sortyp->setText(key);
        // Anything other than "A" becomes "A", so the first click on a fresh screen gives "A"
        // unless that is already set, and the next one gives "D".
        ui->pn_sortp2->setText(ui->pn_sortp2->text() != u"A" ? QStringLiteral("A") : QStringLiteral("D"));
        if (!key.isEmpty())
            bbt_SelectClick();
        return;
    }
    if (g->cells(kJ1Number, 1).isEmpty())
        return;
    // With Ctrl held the mark was already changed by the event filter; marking the selection here
    // would undo that.
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        MarkSelectedGridRows(g, kJ1Mark);
        PaintMarks(g, kJ1Mark);
    }
    AdvStringGrid1Click();
}

// ---- Row marks ----

void TJUG011F1::MarkClick(StringGrid* g, int markCol, int row, bool ctrl)
{
    if (g->cells(kNumberCol, 1).isEmpty() || row < 1)
        return;
    if (!ctrl) {
        MarkSelectedGridRows(g, markCol);
    } else if (g->cells(markCol, row).isEmpty()) {
        SetGridMark(g, markCol, row, true);
    } else if (CountGridColumnY(g, markCol) > 1) {
        SetGridMark(g, markCol, row, false);
    }
    // Row 0 is the heading. A selection that reaches into it must not leave a mark there, as it
    // would be counted with the rest.
    SetGridMark(g, markCol, 0, false);
    PaintMarks(g, markCol);
}

// Completes what the press began. After Ctrl it deals with a row that has just lost its mark;
// without Ctrl it turns a dragged selection into marks. A plain click on one row is left to the
// cell click handlers.
void TJUG011F1::MarkRelease(StringGrid* g, int markCol, int row, bool ctrl)
{
    if (g->cells(kNumberCol, 1).isEmpty())
        return;
    if (ctrl) {
        // With rows 2 and 5 marked, Ctrl and a click on 5 leave row 2 alone. That row then becomes
        // the current one and its visit is loaded, so the screen shows the visit that is still
        // marked.
        if (CountGridColumnY(g, markCol) == 1 && g->cells(markCol, row).isEmpty()) {
            for (int r = 1; r < g->rowCount(); ++r)
                if (!g->cells(markCol, r).isEmpty()) {
                    g->setCurrentCell(r, 0);
                    if (g == ui->AdvStringGrid1)
                        AdvStringGrid1Click();
                    break;
                }
        }
        return;
    }
    const GridRect sel = g->selectionRect();
    // True when the drag covered at least two rows.
    if (sel.bottom > sel.top) {
        MarkSelectedGridRows(g, markCol);
        SetGridMark(g, markCol, 0, false);
        PaintMarks(g, markCol);
    }
}

// Repaints all data rows from their marks, so it can be called after any change. A mark wins over
// the grey and red of finding lines whose type starts with "Z", and rows with neither go back to
// the default colours.
void TJUG011F1::PaintMarks(StringGrid* g, int markCol)
{
    for (int r = 1; r < g->rowCount(); ++r) {
        if (!g->cells(markCol, r).isEmpty())
            jug011Paint(g, r, Qt::blue, r == g->currentRow() ? kJug011MoneyGreen : kJug011Light);
        else if (g == ui->AdvStringGrid4 && g->cells(LineJugtyp, r).startsWith(u'Z'))
            jug011Paint(g, r, Qt::red, kJug011Grey);
        else
            jug011Unpaint(g, r);
    }
    // The yellow number cell of rows with CONTP2 "Y" is restored last, because painting or
    // unpainting a row overwrites all its cells.
    if (g == ui->AdvStringGrid1)
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(kJ1Key + 16, r) == u"Y" && g->item(r, 0))
                g->item(r, 0)->setBackground(Qt::yellow);
}

// Marks all rows, or clears them when the previous run marked them. The hidden pn_seltyp remembers
// which it was: anything but "Y" leads to marking. Marks changed by hand in between do not alter
// this state.
void TJUG011F1::bbt_jugallRightClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(kJ1Number, 1).isEmpty())
        return;
    const bool all = ui->pn_seltyp->text() != u"Y";
    for (int r = 1; r < g->rowCount(); ++r)
        SetGridMark(g, kJ1Mark, r, all);
    ui->pn_seltyp->setText(all ? QStringLiteral("Y") : QStringLiteral("N"));
    PaintMarks(g, kJ1Mark);
}

// Ctrl with the right button reveals the judgement run button and its type radios; other clicks on
// the panel change nothing.
void TJUG011F1::Panel6MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    if (button != Qt::RightButton || !(modifiers & Qt::ControlModifier))
        return;
    ui->bbt_conver->setVisible(true);
    ui->rg_jugtyp->setVisible(true);
    ui->bbt_jugalc->setVisible(false);
}

// ---- Loading a visit ----

void TJUG011F1::ClearPanels()
{
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_resno, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp,
                      ui->pn_exmknd, ui->pn_pkgnme, ui->pn_custcd, ui->pn_custnm, ui->pn_tagnme})
        p->clear();
    for (QPlainTextEdit* m : {ui->mm_result, ui->mm_reslt2, ui->mm_diagt1, ui->mm_diagt2, ui->mm_remrk2, ui->mm_remrk3,
                              ui->mm_remrk4, ui->mm_remak5, ui->mm_clintx})
        m->clear();
    // Emptying the key is what disables the edit handlers: several of them return at once when
    // PATNUM is empty.
    visit_ = {};
}

// Switches the buttons that depend on a loaded visit as a group. Callers turn them off first and
// then enable those that suit the row. The memo, undo and text save buttons are not in the group;
// their handlers test the loaded data themselves.
void TJUG011F1::SetButtons(bool enabled)
{
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugalc, ui->bbt_reslty, ui->bbt_resltn, ui->bbt_addsav,
                           ui->bbt_update, ui->bbt_delete, ui->bbt_conver, ui->bbt_history, ui->bbt_answer})
        b->setEnabled(enabled);
}

// Loads the visit of the current list row into visit_, the panels and the grids. All is cleared
// first, so a blank row leaves an empty screen with the buttons off. It is also the way to refresh
// after batch runs.
void TJUG011F1::AdvStringGrid1Click()
{
    SetButtons(false);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->pn_viwtyp, ui->pn_viwtp4, ui->pn_viwtp5, ui->pn_viwtp6,
                                                      ui->pn_remrk2, ui->AdvStringGrid8})
        w->setVisible(false);
    ClearPanels();
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kJ1Number, row).isEmpty())
        return;
    for (QPushButton* b : {ui->bbt_jugall, ui->bbt_jugalc, ui->bbt_history, ui->bbt_answer})
        b->setEnabled(true);
    ui->PageControl1->setCurrentIndex(0);
    ui->bbt_conver->setEnabled(g->cells(kJ1Confirmed, row).isEmpty());
    // Assigns the key part alone, through the base class; STATUS is an addition of Visit and comes
    // from its own cell. Both are values as listed, not a fresh read.
    static_cast<::VisitDay&>(visit_) = rowVisit(row);
    visit_.STATUS = g->cells(kJ1Status, row);
    resno_ = g->cells(kJ1Resno, row);
    pkgcod_ = g->cells(kJ1Pkgcod, row);
    jugcnt_ = g->cells(kJ1Jugcnt, row);
    examyy_ = g->cells(kJ1Examyy, row);
    const Visit& v = visit_;
    // An open visit can be confirmed and gets new lines; a confirmed one can be withdrawn, and its
    // lines are editable just while bbt_jugalc is visible. Changing and deleting wait for a click
    // on a finding line, since SetButtons has switched both off.
    if (v.STATUS != u"D") {
        ui->bbt_reslty->setEnabled(true);
        ui->bbt_addsav->setEnabled(true);
    } else {
        ui->bbt_resltn->setEnabled(true);
        ui->bbt_update->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        ui->bbt_addsav->setEnabled(ui->bbt_jugalc->isVisible());
    }
    // The history button works when the examinee has a visit before this ORDDAT, and its colour
    // shows the same.
    const bool before = RIMRESVMT().AnyVisitBefore(v.PATNUM, v.ORDDAT) >= 1;
    ui->bbt_history->setEnabled(before);
    ui->bbt_history->setStyleSheet(before ? QStringLiteral("background-color: fuchsia")
                                          : QStringLiteral("background-color: #C0DCC0"));
    // First-round results of a second round with re-examination findings.
    if (v.EXMSEQ == u"2" && ui->PageControl1->currentIndex() == 0 && jugcnt_ != u"0" && !jugcnt_.isEmpty()) {
        // The key is that of the current visit with the round replaced by "1", so the first
        // round's results appear beside the second round.
        RIMEXAMMT r;
        const int n =
            r.ListRecheckResults({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, QStringLiteral("1"), v.ORDDAT});
        StringGrid* g8 = ui->AdvStringGrid8;
        g8->setRowCount(std::max(n, 1) + 1);
        g8->setCells(ResItem, 0, QStringLiteral("1차 검사항목(%1)").arg(std::max(n, 0)));
        const bool male = SexAgeFromResidentNoAt(resno_, fmt::Dashed(v.ORDDAT), 0) == u"M";
        const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, male);
        for (int i = 0; i < n; ++i) {
            const kit::ResultRow& row = rows[size_t(i)];
            g8->setRow(i + 1, {QString::number(i + 1), row.EXMNME, row.RESLT1, row.JUGTYP, row.JUGTP2,
                               kit::RangeText(row, kit::RangeStyle::Judged)});
            g8->setCells(ResMark, i + 1, kit::BoundMark(row));
        }
        g8->setVisible(true);
    }
    // Header.
    ui->pn_patnum->setText(v.PATNUM);
    ui->pn_patnme->setText(g->cells(kJ1Name, row));
    ui->pn_resno->setText(resno_);
    const QString examDate = g->cells(kJ1Date, row);
    try {
        ui->pn_sextyp->setText(SexAgeFromResidentNoAt(resno_, examDate, 0));
        ui->pn_agetyp->setText(SexAgeFromResidentNoAt(resno_, examDate, 1));
    } catch (const std::exception&) {
        // An unreadable resident number or date shows no sex and age.
    }
    ui->pn_exmtyp->setText(g->cells(kJ1Sbk, row) + u'/' + g->cells(kJ1Typ, row));
    ui->pn_exmknd->setText(g->cells(kJ1Seq, row) + u'/' + g->cells(kJ1Kinds, row));
    ui->pn_pkgnme->setText(g->cells(kJ1Package, row));
    ui->pn_custcd->setText(g->cells(kJ1Custcd, row));
    ui->pn_custnm->setText(g->cells(kJ1Workplace, row));
    {
        // Tags are read under round "1" whatever the round of the visit on screen.
        RIMRESVPT tags;
        const int n = tags.ListTags({.PATNUM = v.PATNUM,
                                     .EXMDAT = v.EXMDAT,
                                     .EXMSBK = v.EXMSBK,
                                     .EXMTYP = v.EXMTYP,
                                     .EXMKND = v.EXMKND,
                                     .EXMSEQ = QStringLiteral("1")});
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << tags.TAGNME[i];
        ui->pn_tagnme->setText(names.join(QStringLiteral(", ")));
    }
    const QString remark = ReadTextIMRESVMT(::VisitKey::of(v), "TXT1");
    if (!remark.isEmpty()) {
        ui->pn_remrk2->setVisible(true);
        ui->mm_remrk2->setPlainText(remark);
    }
    // The two memos differ in the type code alone: "1" is the additional judgement, "0" the
    // follow-up care. The tab captions show (1) or (0) so that the user can see a memo exists
    // without opening the tab. bbt_insaveClick uses the same codes.
    const QString add = ReadTextIMCLINMT(VisitDay::of(v), QStringLiteral("1"));
    ui->mm_clintx->setPlainText(add);
    ui->PageControl3->setTabText(0, add.isEmpty() ? QStringLiteral("추가판정(0)") : QStringLiteral("추가판정(1)"));
    const QString follow = ReadTextIMCLINMT(VisitDay::of(v), QStringLiteral("0"));
    ui->mm_remak5->setPlainText(follow);
    ui->PageControl3->setTabText(1, follow.isEmpty() ? QStringLiteral("추후관리(0)") : QStringLiteral("추후관리(1)"));

    // Comes after the header, because the result grid takes the sex for its reference ranges from
    // pn_sextyp.
    LoadResultGrid(examyy_, QStringLiteral("ASG02"));
    LoadResultGrid(examyy_, QStringLiteral("ASG03"));
    LoadJudgementGrid(QStringLiteral("ASG04"));
    LoadJudgementGrid(QStringLiteral("ASG10"));
    LoadResultGrid(examyy_, QStringLiteral("ASG11"));
    // Loading ASG11 has set the consultation grid to its first row; this shows that row's text.
    AdvStringGrid11Click();
    PaintMarks(g, kJ1Mark);
}

// The selector names the grid to fill: ASG02 the result items, ASG03 the text results, ASG11 the
// earlier consultations. Other values do nothing. Each branch unmarks its old rows where it paints
// any, and keeps a blank row when nothing is found, while the heading shows the count as 0.
void TJUG011F1::LoadResultGrid(const QString& examYear, const QString& selector)
{
    const Visit& v = visit_;
    if (selector == u"ASG02") {
        StringGrid* g = ui->AdvStringGrid2;
        RIMEXAMMT r;
        const int n = r.ListResults(VisitDay::of(v), {}, {}, QStringLiteral("JUG"));
        for (int row = 1; row < g->rowCount(); ++row)
            jug011Unpaint(g, row);
        jug011Clear(g);
        g->setRowCount(std::max(n, 1) + 1);
        g->setCells(ResItem, 0, QStringLiteral("검사항목(%1)").arg(std::max(n, 0)));
        const bool male = ui->pn_sextyp->text() == u"M";
        std::optional<int> hours;
        std::optional<RQVSITEMT> afterMeal;
        bool afterMealFound = false;
        std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, male);
        for (int i = 0; i < n; ++i) {
            kit::ResultRow& item = rows[size_t(i)];
            // A copy, as a suffix may be added for display while the row keeps its own name.
            QString name = item.EXMNME;
            // The hours since the meal come from item OB002 and are used for the glucose item
            // further down. This relies on the list order: if OB002 came after L0MC3711, the
            // glucose row would get neither the suffix nor the other range.
            if (item.EXMCOD == u"OB002")
                hours = jug011::MealHours(item.RESLT1);
            if (item.EXMCOD == u"L0MC3711" && hours) {
                name += jug011::GlucoseSuffix(*hours);
                if (jug011::GlucoseAfterMeal(*hours)) {
                    // The after-meal item is read from the master at the first need and kept for
                    // the rest of the loop. If it has no entry for the year, the ordinary range
                    // stays in place.
                    if (!afterMeal) {
                        afterMeal.emplace();
                        afterMealFound = afterMeal->SelectByKey(examYear, QStringLiteral("LCC3711B")) > 0;
                    }
                    if (afterMealFound) {
                        item.low = male ? afterMeal->MALELP.text() : afterMeal->FELELP.text();
                        item.high = male ? afterMeal->MALEHP.text() : afterMeal->FELEHP.text();
                    }
                }
            }
            // Computed after a possible exchange of the range, so that the mark and the printed
            // range rest on the same limits.
            const QString mark = kit::ClassMark(kit::BoundMark(item), item.JUGTYP, item.JUGTP2);
            const int row = i + 1;
            g->setRow(row, {QString::number(row), name, item.RESLT1, item.JUGTYP, item.JUGTP2,
                            kit::RangeText(item, kit::RangeStyle::Judged), item.RSTUNT});
            // The second call continues the same row at ResMark with the values that later
            // handlers need, such as the item code and the normal result that AdvStringGrid2Click
            // uses to find the rules.
            g->setRow(row, {mark, item.ORDNUM, item.PROTYP, item.EXMCOD, item.RSLTYP, kit::NormalResult(item),
                            item.ADDTYP, item.REQCOD, item.RSTUNT, item.KNDTYP},
                      ResMark);
            // The general mark gives blue text, any other mark red; rows without a mark keep the
            // default colours removed above.
            if (!mark.isEmpty())
                jug011Paint(g, row, mark == jug011::kMark ? Qt::blue : Qt::red, kJug011Grey);
        }
        return;
    }
    if (selector == u"ASG03") {
        StringGrid* g = ui->AdvStringGrid3;
        RIMEXAMMT r;
        const int n = r.ListResults(VisitDay::of(v), QStringLiteral("T"), {}, QStringLiteral("JGT"));
        for (int row = 1; row < g->rowCount(); ++row)
            jug011Unpaint(g, row);
        jug011Clear(g);
        g->setRowCount(std::max(n, 1) + 1);
        g->setCells(TextItem, 0, QStringLiteral("검사항목(%1)").arg(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            // The text itself is read separately for each row by its order number, then checked
            // for a mark together with the item code.
            const QString text = ReadTextIMEXAMMT(VisitDay::of(v), r.ORDNUM[i], {}, QStringLiteral("TXT2"));
            const bool marked = jug011::TextResultMarked(text, r.EXMCOD[i]);
            const QStringList cells = {QString::number(row), r.EXMNME[i], text};
            for (int c = 0; c < cells.size(); ++c)
                g->setCells(c, row, cells[c]);
            // A second copy of the text as loaded, next to the cell that is shown.
            g->setCells(TextStored, row, text);
            g->setCells(TextMark, row, marked ? jug011::kMark : QString());
            g->setCells(TextOrdnum, row, r.ORDNUM[i]);
            g->setCells(TextProtyp, row, r.PROTYP[i]);
            g->setCells(TextExmcod, row, r.EXMCOD[i]);
            g->setCells(TextRsltyp, row, r.RSLTYP[i]);
            g->setCells(TextAddtyp, row, r.ADDTYP[i]);
            g->setCells(TextReqcod, row, r.REQCOD[i]);
            if (marked)
                jug011Paint(g, row, Qt::red, kJug011Grey);
        }
        return;
    }
    if (selector == u"ASG11") {
        StringGrid* g = ui->AdvStringGrid11;
        RIMRESVMT r;
        const int n = r.ListWithRemark2ByPatient(v.PATNUM, v.ORDDAT);
        jug011Clear(g);
        g->setRowCount(std::max(n, 1) + 1);
        g->setCells(ConsultPackage, 0, QStringLiteral("묶음명(%1)").arg(std::max(n, 0)));
        ui->PageControl1->setTabText(1, QStringLiteral("진찰내용(%1)").arg(std::max(n, 0)));
        QString all;
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            g->setCells(ConsultNumber, row, QString::number(row));
            g->setCells(ConsultDate, row, fmt::Dashed(r.ORDDAT[i]));
            g->setCells(ConsultPackage, row, r.PKGNME[i]);
            const QStringList key = {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i],
                                     r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]};
            // Seven key cells from ConsultKey on, PATNUM first. AdvStringGrid11Click and
            // bbt_updateClick address the first six of them by offset, so the order has to stay.
            for (int c = 0; c < key.size(); ++c)
                g->setCells(ConsultKey + c, row, key[c]);
            // Visits with a text are joined into one readable history for mm_remrk4, each under
            // its date; visits without a text get a row in the grid but no entry in the history.
            const QString text = ReadTextIMRESVMT(VisitKey::at(r, i), QStringLiteral("TXT2"));
            if (!text.isEmpty())
                all += QStringLiteral("[진찰일자: ") + fmt::Dashed(r.ORDDAT[i]) + QStringLiteral("]\n") + text +
                       QStringLiteral("\n\n");
        }
        ui->mm_remrk4->setPlainText(all);
        g->setCurrentCell(1, 0);
    }
}

// ASG04 fills the finding lines of the visit on screen, ASG10 those of earlier rounds. Codes are
// turned into names through four lookup maps, and a code that is not in its map shows as an empty
// cell.
void TJUG011F1::LoadJudgementGrid(const QString& selector)
{
    const Visit& v = visit_;
    const QHash<QString, QString> wok = kit::CodeNames("WOK"), dis = kit::CodeNames("DIS"), rel = kit::CodeNames("REL"),
                                  tag = kit::CodeNames("TAG");
    if (selector == u"ASG04") {
        StringGrid* g = ui->AdvStringGrid4;
        RIMJUDGMT r;
        const int n = r.ListForJudgementForm(VisitDay::of(v), {});
        RIMJUDGNT nox;
        // The agent rows are read when there are finding lines to attach them to; with none, the
        // count of 0 leaves the maps empty.
        const Jug011Agents a = jug011Agents(nox, n > 0 ? nox.ListFullRows(VisitDay::of(v), {}, {}, {}) : 0);
        for (int row = 1; row < g->rowCount(); ++row)
            jug011Unpaint(g, row);
        jug011Clear(g);
        g->setRowCount(std::max(n, 1) + 1);
        ui->PageControl2->setTabText(0, QStringLiteral("판정현황(%1)").arg(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            const QStringList cells = {QString::number(row),       r.JUGTYP[i],           r.JUGNME[i],
                                       r.JUGTXT[i],                a.agents.value(r.JUGCOD[i]),
                                       wok.value(r.WOKCOD[i]),     a.followUps.value(r.JUGCOD[i]),
                                       dis.value(r.DISCOD[i]),     rel.value(r.RELCOD[i]),
                                       tag.value(r.TAGCOD[i])};
            for (int c = 0; c < cells.size(); ++c)
                g->setCells(c, row, cells[c]);
            // The codes behind the displayed names. LineJugcod also serves as the test for a
            // filled line and as the key for deleting and changing.
            g->setCells(LineJugcod, row, r.JUGCOD[i]);
            g->setCells(LineWokcod, row, r.WOKCOD[i]);
            g->setCells(LineDiscod, row, r.DISCOD[i]);
            g->setCells(LineRelcod, row, r.RELCOD[i]);
            g->setCells(LineTagcod, row, r.TAGCOD[i]);
        }
        // Clearing the grid has removed the marks, so this mainly colours the "Z" lines again.
        PaintMarks(g, kJ4Mark);
        return;
    }
    if (selector == u"ASG10") {
        StringGrid* g = ui->AdvStringGrid10;
        jug011Clear(g);
        ui->PageControl2->setTabText(1, QStringLiteral("이전판정(0)"));
        if (v.ORDDAT.isEmpty())
            return;
        RIMRESVMT d;
        if (d.PreviousThreeRoundDates(v.PATNUM, v.ORDDAT) < 1)
            return;
        // Index 0 to 2 stands for round 1 to 3, here and in the agent maps below. An empty date
        // means that there is no such round.
        const QString dates[3] = {d.ORDDAT.text(), d.ORDDT2.text(), d.ORDDT3.text()};
        if (dates[0].isEmpty() && dates[1].isEmpty() && dates[2].isEmpty())
            return;
        RIMJUDGMT r;
        const int n = r.ListRoundJudgements(v.PATNUM, {}, {}, dates[0], dates[1], dates[2]);
        if (n <= 0)
            return;
        // Agent names of each earlier round, one read per round.
        Jug011Agents rounds[3];
        for (int k = 0; k < 3; ++k) {
            if (dates[k].isEmpty())
                continue;
            RIMJUDGNT nox;
            rounds[k] = jug011Agents(
                nox, nox.ListFullRows({v.PATNUM, {}, {}, {}, v.EXMKND, QString::number(k + 1), dates[k]}, {}, {}, {}));
        }
        g->setRowCount(n + 1);
        ui->PageControl2->setTabText(1, QStringLiteral("이전판정(%1)").arg(n));
        for (int i = 0; i < n; ++i) {
            // Picks the agent map of the line's own round, since the same finding code can carry
            // other agents in another round: "2" gives index 1, "3" gives index 2, anything else
            // index 0.
            const int k = r.EXMSEQ[i] == u"2" ? 1 : r.EXMSEQ[i] == u"3" ? 2 : 0;
            const QStringList cells = {QString::number(i + 1),  r.EXMSEQ[i],
                                       r.JUGTYP[i],             r.JUGNME[i],
                                       r.JUGTXT[i],             rounds[k].agents.value(r.JUGCOD[i]),
                                       wok.value(r.WOKCOD[i]),  rounds[k].followUps.value(r.JUGCOD[i]),
                                       dis.value(r.DISCOD[i]),  rel.value(r.RELCOD[i]),
                                       tag.value(r.TAGCOD[i])};
            for (int c = 0; c < cells.size(); ++c)
                g->setCells(c, i + 1, cells[c]);
        }
    }
}

// Shows the consultation text of the selected earlier visit. Without a selection the first row is
// used, and a blank row leaves the memo empty.
void TJUG011F1::AdvStringGrid11Click()
{
    StringGrid* g = ui->AdvStringGrid11;
    const int row = std::max(g->currentRow(), 1);
    ui->mm_remrk3->clear();
    if (g->cells(ConsultKey, row).isEmpty())
        return;
    ui->mm_remrk3->setPlainText(ReadTextIMRESVMT({.PATNUM = g->cells(ConsultKey, row),
                                                  .EXMDAT = g->cells(ConsultKey + 1, row),
                                                  .EXMSBK = g->cells(ConsultKey + 2, row),
                                                  .EXMTYP = g->cells(ConsultKey + 3, row),
                                                  .EXMKND = g->cells(ConsultKey + 4, row),
                                                  .EXMSEQ = g->cells(ConsultKey + 5, row)},
                                                 QStringLiteral("TXT2")));
}

// Shows the texts of the clicked finding line and decides whether it can be changed. Both buttons
// are switched off first, so a click on a blank row leaves them off.
void TJUG011F1::AdvStringGrid4Click()
{
    ui->pn_viwtyp->setVisible(false);
    ui->mm_diagt1->clear();
    ui->mm_diagt2->clear();
    ui->bbt_update->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    StringGrid* g = ui->AdvStringGrid4;
    const int row = g->currentRow();
    if (row < 1 || g->cells(LineJugcod, row).isEmpty())
        return;
    if (!(QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        MarkSelectedGridRows(g, kJ4Mark);
        SetGridMark(g, kJ4Mark, 0, false);
        PaintMarks(g, kJ4Mark);
    }
    // The same rule as for new lines in AdvStringGrid1Click: the visit is open, or bbt_jugalc is
    // visible.
    const bool editable = visit_.STATUS != u"D" || ui->bbt_jugalc->isVisible();
    ui->bbt_update->setEnabled(editable);
    ui->bbt_delete->setEnabled(editable);
    ui->mm_diagt1->setPlainText(g->cells(LineName, row));
    ui->mm_diagt2->setPlainText(g->cells(LineText, row));
}

void TJUG011F1::bbt_basviwClick()
{
    const bool show = !ui->pn_viwtp7->isVisible();
    ui->pn_viwtp7->setVisible(show);
    ui->bbt_basviw->setText(show ? QStringLiteral("▶") : QStringLiteral("◀"));
}

// ---- Item classes and text findings ----

void TJUG011F1::AdvStringGrid2Click()
{
    ui->pn_viwtyp->setVisible(false);
    ui->pn_viwtp4->setVisible(false);
    StringGrid* g = ui->AdvStringGrid2;
    const int row = g->currentRow();
    if (visit_.PATNUM.isEmpty() || row < 1 || g->cells(ResRsltyp, row) != u"D")
        return;
    if (g->cells(ResGeneral, row) == u"A" || g->cells(ResSpecial, row) == u"A")
        return;
    (g->cells(ResGeneral, row).isEmpty() ? ui->rg_kndtp2 : ui->rg_kndtp1)->setChecked(true);
    const int listRow = currentRow();
    QString workplace = ui->AdvStringGrid1->cells(kJ1Custcd, listRow);
    RIMCUSTMT cust;
    // A workplace has rules of its own only when its master record says "Y"; otherwise, or when
    // the record is missing, the rules filed under H0000 apply.
    if (cust.SelectByKey(workplace, QStringLiteral("1")) < 1 || cust.JUGTYP.text() != u"Y")
        workplace = QStringLiteral("H0000");
    RIMJUDGAT rules;
    const int n = rules.MatchAllRules(ui->AdvStringGrid1->cells(kJ1Examyy, listRow), workplace,
                                      g->cells(ResKndtyp, row), visit_.EXMSEQ, g->cells(ResExmcod, row),
                                      g->cells(ResNormal, row), ui->pn_sextyp->text());
    if (n < 1)
        return;
    // Every match sits below the popup's heading, so a single match can be picked too.
    StringGrid* p = ui->AdvStringGrid5;
    p->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        p->setCells(ChoiceCode, i + 1, rules.JUGTYP[i]);
        p->setCells(ChoiceName, i + 1, rules.JUGNME[i]);
    }
    ui->pn_viwtyp->setVisible(true);
}

// Stores the class picked in the popup and shows it in the general column. The result row is the
// one still current in AdvStringGrid2, so that grid must keep its current row while the popup is
// open.
void TJUG011F1::AdvStringGrid5DblClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    StringGrid* p = ui->AdvStringGrid5;
    const int row = g->currentRow(), pick = p->currentRow();
    if (row < 1 || pick < 1 || g->cells(ResExmcod, row).isEmpty() || p->cells(ChoiceCode, pick).isEmpty())
        return;
    const Visit& v = visit_;
    RIMEXAMOT().UpdateJudgementFlag(VisitDay::of(v),
                                    g->cells(ResExmcod, row), p->cells(ChoiceCode, pick), {});
    g->setCells(ResGeneral, row, p->cells(ChoiceCode, pick));
    ui->pn_viwtyp->setVisible(false);
}

// Stores a class picked from the complete code list. The radio chosen decides the target:
// rg_kndtp1 writes under "02" and updates the general column, rg_kndtp2 writes under "01" and
// updates the special column. The cell is patched without a reload.
void TJUG011F1::AdvStringGrid6DblClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    StringGrid* p = ui->AdvStringGrid6;
    const int row = g->currentRow(), pick = p->currentRow();
    if (visit_.PATNUM.isEmpty() || row < 1 || pick < 1 || g->cells(ResExmcod, row).isEmpty() ||
        p->cells(ChoiceCode, pick).isEmpty())
        return;
    const bool general = ui->rg_kndtp1->isChecked();
    const Visit& v = visit_;
    RIMEXAMPT().UpdateJudgementFlag(VisitDay::of(v),
                                    g->cells(ResExmcod, row), p->cells(ChoiceCode, pick),
                                    general ? QStringLiteral("02") : QStringLiteral("01"), {});
    g->setCells(general ? ResGeneral : ResSpecial, row, p->cells(ChoiceCode, pick));
}

// Shows the clicked text result together with its reading. For items that belong to a finding code
// group it also opens the picker with the codes of that group; for others the picker stays hidden.
void TJUG011F1::AdvStringGrid3Click()
{
    ui->pn_viwtp4->setVisible(false);
    ui->mm_result->clear();
    ui->mm_reslt2->clear();
    StringGrid* g = ui->AdvStringGrid3;
    const int row = g->currentRow();
    if (row < 1 || g->cells(TextExmcod, row).isEmpty())
        return;
    if (!g->cells(TextResult, row).isEmpty())
        ui->mm_result->setPlainText(g->cells(TextResult, row));
    const QString code = g->cells(TextExmcod, row);
    const QString group = jug011::FindingCodeGroup(code);
    if (!group.isEmpty()) {
        LoadFindingCodes(group, code);
        ui->pn_viwtp4->setVisible(true);
        ui->pn_viwtp5->setVisible(true);
    }
    const Visit& v = visit_;
    const QString reading = ReadTextIMEXAMMT(VisitDay::of(v), {}, code, "TXT3");
    if (!reading.isEmpty())
        ui->mm_reslt2->appendPlainText(reading);
}

void TJUG011F1::LoadFindingCodes(const QString& group, const QString& EXMCOD)
{
    StringGrid* g = ui->AdvStringGrid7;
    for (int r = 1; r < g->rowCount(); ++r)
        jug011Unpaint(g, r);
    jug011Clear(g);
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, {});
    if (n <= 0)
        return;
    // The findings already stored for this item are read once, and their codes are marked in the
    // list below.
    const QSet<QString> found = xray::StoredFindings(visit_, EXMCOD);
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        g->setCells(PickType, row, r.DTLTYP[i]);
        g->setCells(PickName, row, r.DTLNME[i]);
        g->setCells(PickCode, row, r.DTLCOD[i]);
        const bool mark = found.contains(r.DTLCOD[i]);
        g->setCells(PickMark, row, mark ? jug011::kMark : QString());
        g->setCells(PickStored, row, mark ? jug011::kMark : QString());
        if (mark)
            jug011Paint(g, row, Qt::blue, kJug011Light);
    }
}

// Makes the picked code the single finding of the text item: it replaces the stored one, and its
// name becomes the result text. The name goes into mm_result first because bbt_modifyClick saves
// whatever stands there.
void TJUG011F1::AdvStringGrid7DblClick()
{
    StringGrid* p = ui->AdvStringGrid7;
    StringGrid* t = ui->AdvStringGrid3;
    const int pick = p->currentRow(), row = t->currentRow();
    if (pick < 1 || p->cells(PickType, pick).isEmpty() || row < 1 || visit_.PATNUM.isEmpty())
        return;
    for (int r = 1; r < p->rowCount(); ++r) {
        p->setCells(PickMark, r, r == pick ? jug011::kMark : QString());
        if (r == pick)
            jug011Paint(p, r, Qt::blue, kJug011Light);
        else
            jug011Unpaint(p, r);
    }
    const QString name = p->cells(PickName, pick), code = p->cells(PickCode, pick), item = t->cells(TextExmcod, row);
    ui->mm_result->setPlainText(name);
    ui->mm_reslt2->clear();
    if (!code.isEmpty()) {
        QString value = p->cells(PickType, pick);
        // For these two items the stored value is the text of the TPM code, when there is one, and
        // not the type shown in the picker.
        if (item == u"OHT01" || item == u"OHT02") {
            RIMOCODMT tpm;
            if (tpm.SelectByKey(QStringLiteral("TPM"), code) > 0)
                value = tpm.DTLTXT.text();
        }
        const Visit& v = visit_;
        // Deleting the old finding and inserting the new one are committed together. A pick
        // without a name deletes without inserting.
        db::TransactionScope tx;
        RIMEXRAYT().Delete(VisitDay::of(v), item, {});
        if (!name.isEmpty())
            RIMEXRAYT().Insert(
                dayKeyed(v, IMEXRAYTRow{.EXMCOD = item, .JUGCOD = code, .JUGTYP = value, .JUGNME = name}));
        tx.commit();
    }
    // Saves the text and reloads the grid, which also fills the reading cleared above with the
    // stored one.
    bbt_modifyClick();
}

void TJUG011F1::bbt_modifyClick()
{
    StringGrid* t = ui->AdvStringGrid3;
    const int row = t->currentRow();
    if (row < 1 || t->cells(TextOrdnum, row).isEmpty())
        return;
    // Copied before the save, because the reload below empties the cell it comes from.
    const QString name = t->cells(TextItem, row);
    if (!jug011::SaveResultText(visit_, t->cells(TextOrdnum, row), ui->mm_result->toPlainText().trimmed()))
        return;
    status(name + QStringLiteral(" 자료가 저장 되었습니다."));
    LoadResultGrid(examyy_, QStringLiteral("ASG03"));
    // Reloading has reset the grid, so the row is selected again before its panel is refreshed.
    t->setCurrentCell(row, 0);
    AdvStringGrid3Click();
}

// ---- Finding lines ----

void TJUG011F1::OpenLineDialog(bool change)
{
    StringGrid* g = ui->AdvStringGrid4;
    const int line = g->currentRow();
    if (visit_.PATNUM.isEmpty() || (change && (line < 1 || g->cells(LineJugcod, line).isEmpty())))
        return;
    // A QPointer becomes null if the dialog deletes itself while exec() runs, so the check before
    // the delete further down prevents a double delete.
    QPointer<QDialog> dlg = qvs::DialogRegistry::create(QStringLiteral("JUG014F1"), this);
    if (!dlg)
        return;
    const Visit& v = visit_;
    const int row = currentRow();
    const StringGrid* list = ui->AdvStringGrid1;
    // Sets a control's text by its object name through the property system, so the dialog's class
    // need not be known here. A name that is not found is passed over silently, which means a
    // renamed control stays empty without an error.
    auto text = [&](const char* name, const QString& t) {
        if (QObject* o = dlg->findChild<QObject*>(QLatin1String(name)))
            o->setProperty("text", t);
    };
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_seldat")))
        d->setDate(QDate::fromString(v.ORDDAT, QStringLiteral("yyyyMMdd")));
    // The seven key parts go over as one list in this order, and Mode tells the dialog whether to
    // insert ("I") or update ("U").
    dlg->setProperty("VisitKey", QStringList{v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, v.ORDDAT});
    dlg->setProperty("STATUS", v.STATUS);
    dlg->setProperty("CUSTCD", list->cells(kJ1Custcd, row));
    dlg->setProperty("EXAMYY", list->cells(kJ1Examyy, row));
    dlg->setProperty("JUGTYP", change ? g->cells(LineJugtyp, line) : QString());
    dlg->setProperty("Mode", change ? QStringLiteral("U") : QStringLiteral("I"));
    text("pn_patnum", ui->pn_patnum->text());
    text("pn_patnme", ui->pn_patnme->text());
    text("pn_resno", ui->pn_resno->text());
    text("pn_sex", ui->pn_sextyp->text());
    text("pn_age", ui->pn_agetyp->text());
    text("pn_exmsbk", list->cells(kJ1Sbk, row));
    text("pn_exmtyp", list->cells(kJ1Typ, row));
    text("pn_exmknd", list->cells(kJ1Kinds, row));
    text("pn_exmseq", list->cells(kJ1Seq, row));
    text("pn_jugcod", change ? g->cells(LineJugcod, line) : QString());
    if (change)
        text("ed_jugcod", g->cells(LineJugcod, line));
    dlg->exec();
    if (dlg)
        delete dlg.data();
    LoadJudgementGrid(QStringLiteral("ASG04"));
}

void TJUG011F1::bbt_addsavClick() { OpenLineDialog(false); }

void TJUG011F1::bbt_updateClick()
{
    // The button has two duties: on the second tab it saves the consultation text, otherwise it
    // opens the current finding line.
    if (ui->PageControl1->currentIndex() == 1) {
        // The consultation text is the chosen earlier visit's: it is stored back on
        // that visit, never copied onto the visit on screen.
        StringGrid* c = ui->AdvStringGrid11;
        const int row = std::max(c->currentRow(), 1);
        if (jug011::SaveConsultation(c->cells(ConsultKey, row), c->cells(ConsultKey + 1, row),
                                     c->cells(ConsultKey + 2, row), c->cells(ConsultKey + 3, row),
                                     c->cells(ConsultKey + 4, row), c->cells(ConsultKey + 5, row), ui->mm_remrk3->toPlainText().trimmed()))
            LoadResultGrid(examyy_, QStringLiteral("ASG11"));
        c->setCurrentCell(row, 0);
        return;
    }
    OpenLineDialog(true);
}

void TJUG011F1::AdvStringGrid4DblClick()
{
    // A confirmed visit's lines are not changed: only while "판정수정" is usable.
    if (!ui->bbt_update->isEnabled())
        return;
    OpenLineDialog(true);
}

// Deletes the marked finding lines, not simply the current one, though a filled current line is
// required to start. The codes are collected before the question is asked, and the lines are
// reloaded even when nothing was deleted.
void TJUG011F1::bbt_deleteClick()
{
    StringGrid* g = ui->AdvStringGrid4;
    if (visit_.PATNUM.isEmpty() || g->currentRow() < 1 || g->cells(LineJugcod, g->currentRow()).isEmpty())
        return;
    QStringList codes;
    QString last;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(kJ4Mark, r).isEmpty() && !g->cells(LineJugcod, r).isEmpty()) {
            codes << g->cells(LineJugcod, r);
            // Overwritten for each marked line, so the status text names the last of them.
            last = g->cells(LineJugcod, r) + u' ' + g->cells(LineName, r);
        }
    if (codes.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    if (!ask(QStringLiteral("선택된 소견 자료가 영구히 삭제됩니다.")))
        return;
    if (findings::DeleteWithBackup(visit_, codes) > 0)
        status(last + QStringLiteral(" 자료가 처리 되었습니다."));
    LoadJudgementGrid(QStringLiteral("ASG04"));
}

// Brings back the lines kept by the backup that findings::DeleteWithBackup makes, then reloads the
// grid. It needs a loaded visit but no current line.
void TJUG011F1::bbt_undosaClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    if (!ask(QStringLiteral("이전 소견자료를 복구 하시겠습니까?")))
        return;
    findings::RestoreBackup(visit_);
    LoadJudgementGrid(QStringLiteral("ASG04"));
}

// Serves both save buttons; the open tab decides which memo is meant. The caption follows the
// helper's result, (1) when a memo is kept and (0) when not.
void TJUG011F1::bbt_insaveClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    const bool additional = ui->PageControl3->currentIndex() == 0;
    const QString text = (additional ? ui->mm_clintx : ui->mm_remak5)->toPlainText().trimmed();
    const bool kept = jug011::SaveMemo(visit_, additional ? QStringLiteral("1") : QStringLiteral("0"), text);
    ui->PageControl3->setTabText(additional ? 0 : 1, (additional ? QStringLiteral("추가판정") : QStringLiteral("추후관리")) +
                                                         (kept ? QStringLiteral("(1)") : QStringLiteral("(0)")));
}

// ---- Confirmation, withdrawal and runs ----

void TJUG011F1::bbt_resltyClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kJ1Number, row).isEmpty())
        return;
    const QString name = g->cells(kJ1Name, row);
    if (!ask(name + QStringLiteral("님의 판정확정을 하시겠습니까?.")))
        return;
    const QString jugdat = ui->dtp_jugdat->date().toString(QStringLiteral("yyyyMMdd"));
    kit::BusyCursor busy;
    QString changed;
    const jug011::Confirm c = jug011::ConfirmVisit(rowVisit(row), g->cells(kJ1Pkgcod, row), jugdat,
                                                   g->cells(kJ1Jugdot, row), rowAsListed(row), &changed);
    busy.release();
    if (c == jug011::Confirm::Changed) {
        // The list is read again before the message appears, so the user already sees the current
        // state behind it.
        bbt_SelectClick();
        qvs::showMessage(this, changed);
        return;
    }
    if (c == jug011::Confirm::LifeTransitionOpen) {
        qvs::showMessage(this, QStringLiteral("생애전환기 판정이 되지 않았습니다.\r\n\r\n다시 확인하세요"));
        return;
    }
    if (c == jug011::Confirm::Missing)
        return;
    status(name + QStringLiteral("님의 ") + g->cells(kJ1Date, row) + QStringLiteral(" 자료가 판정확정 되었습니다."));
    g->setCells(kJ1Confirmed, row, QStringLiteral("○"));
    g->setCells(kJ1Jugdat, row, fmt::Dashed(jugdat));
    g->setCells(kJ1Status, row, QStringLiteral("D"));
    visit_.STATUS = QStringLiteral("D");
    ui->bbt_reslty->setEnabled(false);
    ui->bbt_resltn->setEnabled(true);
    CountConfirmed();
}

// The counterpart of bbt_resltyClick. A visit with a claim number can still be withdrawn, but the
// question then warns of it. On success the status goes to "B" in the row and in visit_.
void TJUG011F1::bbt_resltnClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kJ1Number, row).isEmpty())
        return;
    const QString name = g->cells(kJ1Name, row);
    const bool claimed = rowClaimed(row);
    const QString question = claimed ? QStringLiteral("이미 청구가 완료된 자료입니다.\r\n\r\n그래도 ") + name +
                                           QStringLiteral("님의 판정확정을 취소하시겠습니까?") +
                                           QStringLiteral("반드시 청구 담당자에게 통보바랍니다.")
                                     : name + QStringLiteral("님의 판정확정을 취소하시겠습니까?");
    if (!ask(question))
        return;
    QString changed;
    if (!jug011::WithdrawVisit(rowVisit(row), g->cells(kJ1Jugdot, row), rowAsListed(row), &changed)) {
        // Failure with a text means that the visit was changed elsewhere; failure without one ends
        // quietly and leaves the row as it is.
        if (!changed.isEmpty()) {
            bbt_SelectClick();
            qvs::showMessage(this, changed);
        }
        return;
    }
    status(name + QStringLiteral("님의 ") + g->cells(kJ1Date, row) + QStringLiteral(" 자료가 판정확정취소 되었습니다."));
    g->setCells(kJ1Confirmed, row, {});
    g->setCells(kJ1Jugdat, row, {});
    g->setCells(kJ1Status, row, QStringLiteral("B"));
    visit_.STATUS = QStringLiteral("B");
    ui->bbt_reslty->setEnabled(true);
    ui->bbt_resltn->setEnabled(false);
    CountConfirmed();
}

// Confirms the marked rows one after the other, each through its own call of ConfirmVisit. A row
// that cannot be confirmed does not stop the rest; its name is collected and reported after the
// loop. The visit on screen is loaded again at the end, because it may be among the rows changed.
void TJUG011F1::bbt_jugallClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(kJ1Number, currentRow()).isEmpty())
        return;
    if (CountGridColumnY(g, kJ1Mark) == 0) {
        qvs::showMessage(this, QStringLiteral("선택된 자료가 없습니다."));
        return;
    }
    if (!ask(QStringLiteral("판정을 일괄확정 하시겠습니까?.")))
        return;
    const QString jugdat = ui->dtp_jugdat->date().toString(QStringLiteral("yyyyMMdd"));
    const int n = g->rowCount() - 1;
    QStringList passedOver, changedRows;
    kit::BusyCursor busy;
    for (int row = 1; row < g->rowCount(); ++row) {
        // Rows already confirmed are passed over even when marked, so their judgement date is not
        // replaced.
        if (!g->cells(kJ1Confirmed, row).isEmpty() || g->cells(kJ1Mark, row).isEmpty())
            continue;
        const QString name = g->cells(kJ1Name, row);
        // The single confirmation's life-transition guard holds here too.
        QString changed;
        const jug011::Confirm c = jug011::ConfirmVisit(rowVisit(row), g->cells(kJ1Pkgcod, row), jugdat,
                                                       g->cells(kJ1Jugdot, row), rowAsListed(row), &changed);
        if (c == jug011::Confirm::LifeTransitionOpen)
            passedOver << name;
        if (c == jug011::Confirm::Changed)
            changedRows << rowAsListed(row).shownAs;
        if (c != jug011::Confirm::Done)
            continue;
        // The first number is the count of listed rows, the second the current row: "30 ==> 4" is
        // row 4 of a list of 30.
        status(QStringLiteral("%1 ==> %2 : ").arg(n).arg(row) + name + QStringLiteral("님의 ") + g->cells(kJ1Date, row) +
               QStringLiteral(" 자료가 판정확정 되었습니다."));
        g->setCells(kJ1Confirmed, row, QStringLiteral("○"));
        g->setCells(kJ1Jugdat, row, fmt::Dashed(jugdat));
        g->setCells(kJ1Status, row, QStringLiteral("D"));
    }
    busy.release();
    CountConfirmed();
    if (!passedOver.isEmpty())
        qvs::showMessage(this, QStringLiteral("생애전환기 판정이 되지 않았습니다.\r\n\r\n") +
                                   passedOver.join(QStringLiteral(", ")) + QStringLiteral("\r\n다시 확인하세요"));
    tellChangedRows(changedRows, QStringLiteral("판정확정하지 않았습니다"));
    AdvStringGrid1Click();
}

// The state the user saw in the list: status and the three claim numbers, with number and name as
// the text for messages. ConfirmVisit and WithdrawVisit receive it along with the key.
kit::ListedVisit TJUG011F1::rowAsListed(int row) const
{
    const StringGrid* g = ui->AdvStringGrid1;
    return jug011::JudgedAsListed(
        rowVisit(row), g->cells(kJ1Patnum, row).trimmed() + u' ' + g->cells(kJ1Name, row).trimmed(),
        g->cells(kJ1Status, row), g->cells(kJ1Urqnum, row), g->cells(kJ1Trqnum, row), g->cells(kJ1Crqnum, row));
}

// One filled claim number out of the three is enough; cells with nothing but blanks count as
// empty.
bool TJUG011F1::rowClaimed(int row) const
{
    const StringGrid* g = ui->AdvStringGrid1;
    for (const int c : {kJ1Crqnum, kJ1Urqnum, kJ1Trqnum})
        if (!g->cells(c, row).trimmed().isEmpty())
            return true;
    return false;
}

// Reports the rows that a batch run left out because they had changed since the query. An empty
// list gives no message; `notDone` supplies the words for what was not done.
void TJUG011F1::tellChangedRows(const QStringList& rows, const QString& notDone)
{
    if (rows.isEmpty())
        return;
    qvs::showMessage(this, QStringLiteral("조회한 뒤에 다른 곳에서 바뀐 자료는 %1:\r\n\r\n").arg(notDone) +
                               rows.join(QStringLiteral("\r\n")) +
                               QStringLiteral("\r\n\r\n나머지 자료는 처리되었습니다. 다시 조회한 뒤 확인하십시오."));
}

// The batch form of bbt_resltnClick: withdraws the rows that are both confirmed and marked, and
// goes on after a row that fails. Rows that changed elsewhere are listed at the end.
void TJUG011F1::bbt_jugalcClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    if (g->cells(kJ1Number, currentRow()).isEmpty())
        return;
    int claimed = 0;
    for (int row = 1; row < g->rowCount(); ++row)
        if (rowClaimed(row))
            ++claimed;
    const QString question = claimed > 0 ? QStringLiteral("%1건의 청구가 완료된 자료가 있습니다.\r\n\r\n").arg(claimed) +
                                               QStringLiteral("그래도 판정을 일괄취소 하시겠습니까?") +
                                               QStringLiteral("반드시 청구 담당자에게 통보바랍니다.")
                                         : QStringLiteral("판정을 일괄취소 하시겠습니까?");
    if (!ask(question))
        return;
    const int n = g->rowCount() - 1;
    QStringList changedRows;
    for (int row = 1; row < g->rowCount(); ++row) {
        if (g->cells(kJ1Confirmed, row).isEmpty() || g->cells(kJ1Mark, row).isEmpty())
            continue;
        QString changed;
        if (!jug011::WithdrawVisit(rowVisit(row), g->cells(kJ1Jugdot, row), rowAsListed(row), &changed)) {
            if (!changed.isEmpty())
                changedRows << rowAsListed(row).shownAs;
            continue;
        }
        status(QStringLiteral("%1 ==> %2 : ").arg(n).arg(row) + g->cells(kJ1Name, row) + QStringLiteral("님의 ") +
               g->cells(kJ1Date, row) + QStringLiteral(" 자료가 판정취소 되었습니다."));
        g->setCells(kJ1Confirmed, row, {});
        g->setCells(kJ1Jugdat, row, {});
        g->setCells(kJ1Status, row, QStringLiteral("B"));
    }
    CountConfirmed();
    tellChangedRows(changedRows, QStringLiteral("판정취소하지 않았습니다"));
    AdvStringGrid1Click();
}

// Starts the judgement run. Type 1 opens the run dialog for the period and workplace of the
// filter; the other type runs without the dialog, for the visit on screen or for the marked rows.
void TJUG011F1::bbt_converClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int current = currentRow();
    if (g->cells(kJ1Number, current).isEmpty())
        return;
    const bool byPatient = !ui->ed_pat->text().trimmed().isEmpty();
    // With an examinee in the filter, the run starts at the row's own examination date; otherwise
    // it starts at the first date of the filter.
    auto examDate = [&](int row) {
        return byPatient ? QDate::fromString(g->cells(kJ1Date, row), QStringLiteral("yyyy-MM-dd")) : ui->dtp_FromDate->date();
    };
    if (jugtyp_->checkedId() == 1) {
        QPointer<QDialog> dlg = qvs::DialogRegistry::create(QStringLiteral("JUG013F1"), this);
        if (!dlg)
            return;
        jug011::FillRunDialog(dlg, {.from = ui->dtp_FromDate->date(), .to = ui->dtp_ToDate->date(),
                                    .ed_cst = ui->ed_cst->text(), .pn_cst = ui->pn_cst->text(),
                                    .p_run = QStringLiteral("1")});
        dlg->exec();
        if (dlg)
            delete dlg.data();
    } else {
        std::vector<int> marked;
        for (int row = 1; row < g->rowCount(); ++row)
            if (!g->cells(kJ1Mark, row).isEmpty())
                marked.push_back(row);
        // With no mark or one mark the visit on screen is used, taken from the panels and visit_.
        // From two marks on, the rows are run in list order with the values of their own cells.
        if (marked.size() < 2) {
            jug011::RunJudgementUnseen(
                this, {.from = examDate(current), .to = ui->dtp_ToDate->date(), .ed_cst = ui->ed_cst->text(),
                       .pn_cst = ui->pn_cst->text(), .ed_pat = ui->pn_patnum->text(),
                       .pn_pat = ui->pn_patnme->text(), .pn_res = ui->pn_resno->text(),
                       .pn_sex = ui->pn_sextyp->text(), .pn_age = ui->pn_agetyp->text(), .p_knd = visit_.EXMKND,
                       .p_seq = visit_.EXMSEQ, .p_run = QStringLiteral("1")});
        } else {
            // The run number counts up from 1 across the marked rows. The first run that returns
            // false ends the loop, so the remaining rows are not run.
            int run = 0;
            for (int row : marked) {
                const QString resno = g->cells(kJ1Resno, row);
                const auto [sex, age] = SexAgeOnVisitDay(resno, g->cells(kJ1Date, row));
                if (!jug011::RunJudgementUnseen(
                        this, {.from = examDate(row), .to = ui->dtp_ToDate->date(), .ed_cst = ui->ed_cst->text(),
                               .pn_cst = ui->pn_cst->text(), .ed_pat = g->cells(kJ1Patnum, row), .pn_pat = g->cells(kJ1Name, row),
                               .pn_res = resno, .pn_sex = sex,
                               .pn_age = age, .p_knd = g->cells(kJ1Key + 3, row),
                               .p_seq = g->cells(kJ1Key + 4, row), .p_run = QString::number(++run)}))
                    break;
            }
        }
    }
    AdvStringGrid1Click();
}

// Collected from the header panels, so it describes the visit loaded last and is empty when none
// is loaded.
kit::ChildExaminee TJUG011F1::examinee() const
{
    return {.patnum = ui->pn_patnum->text(), .name = ui->pn_patnme->text(), .resno = ui->pn_resno->text(),
            .sex = ui->pn_sextyp->text(), .age = ui->pn_agetyp->text()};
}

void TJUG011F1::bbt_historyClick()
{
    kit::ChildExaminee e = examinee();
    e.custcd = ui->pn_custcd->text();
    e.custnm = ui->pn_custnm->text();
    kit::OpenExamineeChild(this, QStringLiteral("IMD040F1"), e);
}

void TJUG011F1::bbt_answerClick()
{
    kit::ChildExaminee e = examinee();
    const Visit& v = visit_;
    // The seven key parts in the same order as the VisitKey property in OpenLineDialog, so the
    // child screen can open on exactly this visit.
    e.visitKey = {v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, v.ORDDAT};
    kit::OpenExamineeChild(this, QStringLiteral("RLT040F1"), e);
}
