/*
 * Lists visits for consultation and lets the user enter text results, findings, disease answers
 * and the consultation flag for one of them. bbt_SelectClick fills the visit list from the filters
 * and ends in AdvStringGrid1Click, which copies the current row's key into visit_ and loads the
 * header, texts, buttons and result grids from it. The entry actions store through con010 and
 * jug011 functions keyed by visit_, then reload the grid they touched, so the screen shows what is
 * stored. The consultation flag instead works on the current list row and updates its cells in
 * place. Columns past the titled ones carry keys and marks, so the order in which a row is written
 * must agree with the column constants.
 */
#include "screens/results/TCON010F1.h"
#include "app/kit/Radios.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "screens/results/XrayReadings.h"
#include "screens/results/ResultScreenParts.h"
#include "app/kit/ListGrid.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ResultRows.h"
#include "app/kit/Search.h"
#include "app/kit/ScreenHost.h"
#include "app/kit/Codes.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/SaveOrTell.h"
#include "ui_TCON010F1.h"

#include "app/common/Utilities.h"
#include "app/dialogs/TQVPATSF1.h"
#include "app/kit/ListPeriod.h"
#include "app/kit/ListStatus.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMCLINMT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/TJUG011F1Rules.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <optional>

namespace {

// Constructing this constant during static initialisation registers the factory under the screen's
// name. Nothing else here refers to it, and the screen itself is created only when the lambda is
// called.
const qvs::ScreenRegistrar con010sRegistration("CON010F1", [](QWidget* parent) -> QWidget* {
    return new TCON010F1(parent);
});


const QString kCon010sChoose = QStringLiteral("선택하세요!!!");
const QColor kCon010sLight(0xFE, 0xF4, 0xE2);
const QColor kCon010sMoneyGreen(0xC0, 0xDC, 0xC0);
const QColor kCon010s3DLight(0xE3, 0xE3, 0xE3);


// Keeps the first four characters and puts a colon in the middle: "093015" gives "09:30". Anything
// shorter than four characters comes back as it is, so "930" stays "930" and an empty time stays
// empty.
QString con010sTime(const QString& hhmm)
{
    const QString t = hhmm.left(4);
    return t.size() == 4 ? t.left(2) + u':' + t.mid(2) : t;
}


// Rows 1.. emptied and uncoloured; at least one data row stays.
void con010sClear(StringGrid* g, int rows = 1)
{
    // Callers pass the count of a listing straight in, so zero or a negative count must still
    // leave the header and one empty row: 0 gives 2 rows, 5 gives 6. Later code recognises that
    // empty row by its empty number or name cell.
    g->setRowCount(std::max(rows, 1) + 1);
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c) {
            g->setCells(c, r, {});
            if (GridItem* item = g->item(r, c)) {
                // Emptying the text leaves the item and its colours in place, so a row marked for
                // the previous visit would keep its look. An invalid value removes the item's own
                // setting and lets the grid's default show again.
                item->setData(Qt::ForegroundRole, {});
                item->setData(Qt::BackgroundRole, {});
                item->setData(Qt::FontRole, {});
            }
        }
}

void con010sCentre(StringGrid* g, int row, std::initializer_list<int> cols)
{
    // The alignment belongs to the item, and a cell without one is skipped, so the row has to be
    // filled before it is centred.
    for (int c : cols)
        if (GridItem* item = g->item(row, c))
            item->setTextAlignment(Qt::AlignCenter);
}

// A text result is marked unless it is empty or a normal text.
bool con010sTextMarked(const QString& text)
{
    // The comparison is exact: an empty text, "정상" and "특이소견없음" stay unmarked, while "정상" with
    // anything added, even a space, is marked.
    return !text.isEmpty() && text != u"정상" && text != u"특이소견없음";
}

// Image 0 marks the active page, image 4 the other.
QIcon con010sTabIcon(bool active)
{
    QPixmap pm(12, 12);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setBrush(active ? QColor(0, 128, 0) : QColor(160, 160, 160));
    p.setPen(Qt::NoPen);
    p.drawEllipse(2, 2, 8, 8);
    return QIcon(pm);
}

// Checks the button whose id is the answer, 0 or 1 in the disease groups. Any other index, such as
// -1 for no answer, goes to ClearRadios, because an exclusive group does not let its checked
// button be unchecked directly.
void con010sSetAnswer(QButtonGroup* g, int index)
{
    if (index >= 0 && g->button(index)) {
        g->button(index)->setChecked(true);
        return;
    }
    kit::ClearRadios(g);
}

}  // namespace

TCON010F1::TCON010F1(QWidget* parent) : QWidget(parent), ui(new Ui::TCON010F1)
{
    ui->setupUi(this);
    // close(), which bbt_ExitClick calls too, therefore also destroys the screen.
    setAttribute(Qt::WA_DeleteOnClose);
    status_ = kit::NumberedRadios(this, QStringLiteral("rg_status"), 0);
    contp2_ = kit::NumberedRadios(this, QStringLiteral("rg_contp2"), 1);
    for (int d = 0; d < 7; ++d) {
        for (int kind = 1; kind <= 2; ++kind) {
            // The first digit added is the kind and the second the disease from 1: kind 1 with d =
            // 0 gives "rg_qu4111" and its buttons "rg_qu4111_0" and "rg_qu4111_1". The array index
            // stays zero-based. The ids 0 and 1 given to the buttons are the values checkedId
            // later returns to SaveDiseaseAnswers.
            const QString name = QStringLiteral("rg_qu41%1%2").arg(kind).arg(d + 1);
            auto* g = new QButtonGroup(this);
            g->addButton(findChild<QAbstractButton*>(name + "_0"), 0);
            g->addButton(findChild<QAbstractButton*>(name + "_1"), 1);
            (kind == 1 ? diagnosed_ : treated_)[d] = g;
            // A user's answer only: setting the answers from storage stores nothing.
            connect(g, &QButtonGroup::idClicked, this, &TCON010F1::SaveDiseaseAnswers);
        }
    }
    // Has to follow the loop, since it goes through the fourteen groups created there.
    ResetDiseaseAnswers();

    // Several of these stay in use while hidden. pn_sortyp and pn_sortp2 hold the sort key and
    // direction that bbt_SelectClick reads, and pn_resno holds the number examinee() hands to
    // other screens.
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ui->pn_sortyp, ui->pn_sortp2, ui->pn_resno, ui->Panel19, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex,
             ui->pn_age, ui->mm_remrk2, ui->pn_viwtyp, ui->pn_OY051, ui->AdvStringGrid8, ui->bbt_answer,
             ui->mm_remak5})
        hidden->setVisible(false);
    for (QPushButton* b : {ui->bbt_jugtpy, ui->bbt_jugtpn, ui->bbt_history, ui->bbt_exmadd, ui->bbt_answer,
                           ui->bbt_update})
        b->setEnabled(false);

    // The titles cover the shown columns only; the "(0)" in a title is a row count that is
    // rewritten at each load.
    kit::ResetListGrid(ui->AdvStringGrid1,
                       {"순번", "검진일자(0)", "시간", "수진번호", "수진자명", "진찰", "상하구분", "검진형태",
                        "검진종류", "검진차수", "묶음명", "사업장명", "판정일자"},
                       kC1Cols);
    kit::ResetListGrid(ui->AdvStringGrid2, {"순번", "검사항목(0)", "검사결과", "판정", "참고치"}, ResColumns);
    kit::ResetListGrid(ui->AdvStringGrid8, {"순번", "1차 검사항목(0)", "검사결과", "판정", "참고치"},
                       FirstRoundColumns);
    kit::ResetListGrid(ui->AdvStringGrid3, {"순번", "검사항목(0)", "검사결과"}, TextColumns);
    kit::ResetListGrid(ui->AdvStringGrid4, {"순번", "진찰일자", "묶음명(0)"}, ConsultColumns);
    kit::ResetListGrid(ui->AdvStringGrid5, {"소견", "소견명"}, PickColumns);

    ui->ed_cst->installEventFilter(this);
    ui->ed_pat->installEventFilter(this);
    // Mouse presses over the cells arrive at the viewport, not at the grid widget, which is why
    // eventFilter compares with the viewports. Installing the same filter again in the loop below
    // only moves it to the front and does not make it run twice.
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid3})
        g->viewport()->installEventFilter(this);
    // The form sees the keys first.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    kit::WireResultScreenStrip(this, ui.get());
    connect(status_, &QButtonGroup::idClicked, this, &TCON010F1::bbt_SelectClick);
    // idClicked comes from a user's click and not from setChecked, so showing a stored follow-up
    // choice in AdvStringGrid1Click does not run rg_contp2Click.
    connect(contp2_, &QButtonGroup::idClicked, this, &TCON010F1::rg_contp2Click);
    connect(ui->AdvStringGrid1, &StringGrid::cellClicked, this, &TCON010F1::AdvStringGrid1ClickCell);
    connect(ui->AdvStringGrid2, &StringGrid::cellClicked, this, &TCON010F1::AdvStringGrid2Click);
    connect(ui->AdvStringGrid8, &StringGrid::cellClicked, this, &TCON010F1::AdvStringGrid8Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellClicked, this, &TCON010F1::AdvStringGrid3Click);
    connect(ui->AdvStringGrid3, &StringGrid::cellDoubleClicked, this, &TCON010F1::AdvStringGrid3DblClick);
    connect(ui->AdvStringGrid4, &StringGrid::cellClicked, this, &TCON010F1::AdvStringGrid4Click);
    connect(ui->AdvStringGrid5, &StringGrid::cellDoubleClicked, this, &TCON010F1::AdvStringGrid5DblClick);
    // The current row's background differs from that of the other marked rows, so each move of the
    // current cell needs a repaint, whether by mouse, key or setCurrentCell.
    for (StringGrid* g : {ui->AdvStringGrid2, ui->AdvStringGrid8, ui->AdvStringGrid3, ui->AdvStringGrid5})
        connect(g, &StringGrid::currentCellChanged, this, [this, g] { PaintMarks(g); });
    connect(ui->bbt_jugtpy, &QPushButton::clicked, this, &TCON010F1::bbt_jugtpyClick);
    connect(ui->bbt_jugtpn, &QPushButton::clicked, this, &TCON010F1::bbt_jugtpnClick);
    connect(ui->bbt_update, &QPushButton::clicked, this, &TCON010F1::bbt_updateClick);
    connect(ui->bbt_history, &QPushButton::clicked, this, &TCON010F1::bbt_historyClick);
    connect(ui->bbt_answer, &QPushButton::clicked, this, &TCON010F1::bbt_answerClick);
    connect(ui->bbt_exmadd, &QPushButton::clicked, this, &TCON010F1::bbt_exmaddClick);
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int page) {
        for (int i = 0; i < ui->PageControl1->count(); ++i)
            ui->PageControl1->setTabIcon(i, con010sTabIcon(i == page));
        // Going to the second page closes the disease answers. Coming back does not reopen them; a
        // click on the OY051 row does.
        if (page == 1)
            ui->pn_OY051->setVisible(false);
    });
    // currentChanged reports changes only, so the icons of the page that is open at the start are
    // set by hand.
    for (int i = 0; i < ui->PageControl1->count(); ++i)
        ui->PageControl1->setTabIcon(i, con010sTabIcon(i == 0));

    // The combos must be filled before FormShow runs, because its first listing reads their
    // current data.
    FillFilterCombos();
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TCON010F1::~TCON010F1() = default;

void TCON010F1::FormShow()
{
    for (StringGrid* g : {ui->AdvStringGrid1, ui->AdvStringGrid2, ui->AdvStringGrid8, ui->AdvStringGrid3,
                          ui->AdvStringGrid4, ui->AdvStringGrid5})
        con010sClear(g);
    ui->mm_result->clear();
    ui->mm_remrk2->clear();
    ui->mm_remrk3->clear();
    ui->PageControl1->setCurrentIndex(0);
    // The period has to be set before bbt_SelectClick below reads it for the opening list.
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

// F5 lists; Ctrl+F, Ctrl+C and Ctrl+S act only while their button is usable, so
// a judged visit is never marked consulted through a key.
bool TCON010F1::FormKeyDown(QKeyEvent* e)
{
    // True means the key was used and goes no further; false lets the focused widget have it. The
    // modifiers must match exactly, so Shift+F5 does not list and Ctrl+Shift+S does not save.
    if (e->key() == Qt::Key_F5 && e->modifiers() == Qt::NoModifier) {
        bbt_SelectClick();
        return true;
    }
    if (e->modifiers() != Qt::ControlModifier)
        return false;
    QPushButton* b = e->key() == Qt::Key_F ? ui->bbt_jugtpy
                   : e->key() == Qt::Key_C ? ui->bbt_jugtpn
                   : e->key() == Qt::Key_S ? ui->bbt_update
                                           : nullptr;
    // With its button disabled the key is passed on, so Ctrl+C still copies in a text box. While
    // bbt_jugtpn is usable, the same key asks about cancelling the consultation, even from a text
    // box.
    if (!b || !b->isEnabled())
        return false;
    // Clicking the button keeps one path for mouse and key, with the same checks and questions.
    b->click();
    return true;
}

void TCON010F1::keyPressEvent(QKeyEvent* e)
{
    if (!FormKeyDown(e))
        QWidget::keyPressEvent(e);
}

bool TCON010F1::eventFilter(QObject* watched, QEvent* e)
{
    // The filter sits on the child widgets, so a shortcut is taken before a focused edit can use
    // it. Keys sent to the form itself are left to keyPressEvent, which keeps one press from being
    // handled twice.
    if (e->type() == QEvent::KeyPress && watched != this && FormKeyDown(static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(e);
        if ((watched == ui->ed_cst || watched == ui->ed_pat) && me->button() == Qt::LeftButton) {
            auto* edit = static_cast<QLineEdit*>(watched);
            // The edit handles the press after this filter returns and would then place the cursor
            // and drop a selection made here. Queued, selectAll runs after that.
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (me->button() == Qt::RightButton && watched == ui->AdvStringGrid1->viewport()) {
            AdvStringGrid1RightClick();
            return true;
        } else if (me->button() == Qt::RightButton && watched == ui->AdvStringGrid3->viewport()) {
            // Returning true below keeps the press from the grid, so the row under the pointer
            // does not become current and the action starts from the row that already was.
            AdvStringGrid3RightClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TCON010F1::status(const QString& text) { ui->StatusBar1->showMessage(text); }

// With nothing selected this is row 1, which may be the empty row of an empty list. Callers
// therefore test the number cell before they use the row.
int TCON010F1::currentRow() const { return results::CurrentDataRow(ui->AdvStringGrid1); }

::VisitDay TCON010F1::rowVisit(int row) const
{
    return results::RowVisit(ui->AdvStringGrid1, row, kC1Patnum, kC1Key, kC1Orddat);
}

// ---- Filters and the visit list ----

void TCON010F1::FillFilterCombos()
{
    const std::pair<QComboBox*, const char*> groups[] = {
        {ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}, {ui->cbx_seq, "SEQ"}};
    for (const auto& [combo, group] : groups) {
        RIMOCODMT r;
        const int n = r.ListCodes(QLatin1String(group), {}, QStringLiteral("COD"));
        // A group without codes leaves its combo as it stands; the others are rebuilt with the
        // choose entry first. That entry carries an empty code, which bbt_SelectClick passes on
        // like any other.
        if (n <= 0)
            continue;
        combo->clear();
        combo->addItem(kCon010sChoose, QString());
        for (int i = 0; i < n; ++i)
            combo->addItem(r.DTLNME[i], r.DTLCOD[i]);
        combo->setCurrentIndex(0);
    }
    RIMOCODMT dot;
    const int n = dot.ListUsedInSequence(QStringLiteral("DOT"), {}, {}, {});
    ui->cbx_doctor->clear();
    ui->cbx_doctor->addItem(kCon010sChoose, QString());
    for (int i = 0; i < n; ++i) {
        ui->cbx_doctor->addItem(dot.DTLNME[i], dot.DTLCOD[i]);
        // The choose entry takes position 0, so doctor i sits at i + 1. The item's normal data is
        // already its code, hence the text goes into the next role.
        ui->cbx_doctor->setItemData(i + 1, dot.DTLTXT[i], Qt::UserRole + 1);
    }
    ui->cbx_doctor->setCurrentIndex(0);
}

void TCON010F1::bbt_SelectClick()
{
    const QString patnum = ui->ed_pat->text().trimmed();
    const auto [from, to] = kit::VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, patnum);
    const int st = status_->checkedId();
    // Button 1 asks for consulted visits and button 2 for the rest; button 0, or none checked,
    // gives an empty text.
    const QString contyp = st == 1 ? QStringLiteral("Y") : st == 2 ? QStringLiteral("N") : QString();
    ui->pn_County->setText(QStringLiteral("0"));
    ui->pn_Countn->setText(QStringLiteral("0"));
    StringGrid* g = ui->AdvStringGrid1;
    // The old rows are emptied before the query, so a listing without rows leaves nothing of the
    // previous one behind when the grid shrinks to its single empty row.
    for (int r = 1; r < g->rowCount(); ++r)
        for (int c = 0; c < g->colCount(); ++c)
            g->setCells(c, r, {});
    g->setCells(kC1Date, 0, QStringLiteral("검진일자(0)"));
    kit::BusyCursor busy;
    RIMRESVMT r;
    const int n = r.ListForConsultation(from, to, patnum, ui->cbx_sbk->currentData().toString(),
                                        ui->cbx_typ->currentData().toString(), ui->cbx_knd->currentData().toString(),
                                        ui->cbx_seq->currentData().toString(), {}, ui->ed_cst->text().trimmed(), {},
                                        contyp, ui->cbx_doctor->currentData().toString(), {}, ui->pn_sortyp->text(),
                                        ui->pn_sortp2->text());
    if (kit::NoneListed(ui->StatusBar1, n <= 0)) {
        busy.release();
        g->setRowCount(2);
        return;
    }
    // The code names are read once and looked up for each row; a code without a name gives an
    // empty cell.
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    g->setRowCount(n + 1);
    g->setCells(kC1Date, 0, QStringLiteral("검진일자(%1)").arg(n));
    // Counts the consulted visits, and the others follow by subtraction: 5 visits with 2 consulted
    // show 2 and 3.
    int done = 0;
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const bool consulted = r.CONTYP[i] == u"Y";
        done += consulted ? 1 : 0;
        // In the order of the shown columns, kC1Number .. kC1Jugdat.
        const QStringList cells = {QString::number(row),
                                   fmt::Dashed(r.ORDDAT[i]),
                                   con010sTime(r.ORDTIM[i]),
                                   r.PATNUM[i],
                                   r.PATNME[i],
                                   consulted ? QStringLiteral("○") : QString(),
                                   sbk.value(r.EXMSBK[i]),
                                   typ.value(r.EXMTYP[i]),
                                   knd.value(r.EXMKND[i]),
                                   seq.value(r.EXMSEQ[i]),
                                   r.PKGNME[i],
                                   r.CUSTNM[i],
                                   fmt::Dashed(QString(r.JUGDAT[i]).trimmed())};
        for (int c = 0; c < cells.size(); ++c)
            g->setCells(c, row, cells[c]);
        // Written from kC1Key on, in the order the column constants expect. rowVisit takes the
        // five key parts from the front, and kC1Status, kC1Contyp and the others are read by fixed
        // column, so an entry inserted or moved here shifts what they find.
        const QStringList hidden = {r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                                    r.ORDDAT[i], r.STATUS[i], r.RESNO[i],  r.JUGTYP[i], r.CONTYP[i],
                                    r.REQDAT[i], r.CUSTCD[i], r.PKGCOD[i], r.EXAMYY[i]};
        for (int c = 0; c < hidden.size(); ++c)
            g->setCells(kC1Key + c, row, hidden[c]);
        g->setCells(kC1Contp2, row, r.CONTP2[i]);
        con010sCentre(g, row,
                      {kC1Number, kC1Date, kC1Time, kC1Patnum, kC1Name, kC1Done, kC1Sbk, kC1Typ, kC1Knd, kC1Seq,
                       kC1Jugdat});
    }
    ui->pn_County->setText(QString::number(done));
    ui->pn_Countn->setText(QString::number(n - done));
    busy.release();
    // A current row that still lies within the new list is kept by its number, whichever visit now
    // stands there; otherwise the first is taken. With 3 visits listed, row 5 falls back to row 1.
    // Setting the cell emits no click, so the visit is loaded explicitly below.
    if (g->currentRow() < 1 || g->currentRow() > n)
        g->setCurrentCell(1, 0);
    AdvStringGrid1Click();
}

void TCON010F1::bbt_ExitClick() { close(); }

void TCON010F1::bbt_cstClick()
{
    kit::Search(this, kit::SearchKind::Workplace, {.text = ui->ed_cst->text().trimmed(), .code1 = QStringLiteral("1")});
    // The search returns its choice in the globals G_RetCode and G_RetName. An empty code ends
    // here and leaves the filter and the list unchanged.
    if (G_RetCode.isEmpty())
        return;
    ui->ed_cst->setText(G_RetCode);
    ui->pn_cst->setText(G_RetName);
    bbt_SelectClick();
}

void TCON010F1::bbt_patClick()
{
    if (!kit::PickExaminee(this, ui->ed_pat, {.name = ui->pn_pat, .sex = ui->pn_sex, .age = ui->pn_age}, false))
        return;
    bbt_SelectClick();
}

void TCON010F1::Panel20Click()
{
    // Swaps the examinee filter with the doctor combo, taking the present state from the
    // visibility of ed_pat. Hiding the examinee number also clears it, so it cannot restrict the
    // next listing unseen. The doctor choice is kept while hidden, and bbt_SelectClick still
    // passes it. The list itself is not read again here.
    const bool show = !ui->ed_pat->isVisible();
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->Panel19, ui->ed_pat, ui->bbt_pat, ui->pn_pat, ui->pn_sex, ui->pn_age})
        w->setVisible(show);
    ui->lb_doctor->setVisible(!show);
    ui->cbx_doctor->setVisible(!show);
    if (show)
        ui->ed_pat->setFocus();
    else
        ui->ed_pat->clear();
}

void TCON010F1::AdvStringGrid1ClickCell(int row, int col)
{
    if (row != 0) {
        AdvStringGrid1Click();
        return;
    }
    // Indexed by column, with an empty entry for the number column 0.
    static const QString keys[] = {{}, QStringLiteral("ORD"), QStringLiteral("TIM"), QStringLiteral("PNO"),
                                   QStringLiteral("PNM")};
    if (col >= 1 && col <= 4) {
        ui->pn_sortyp->setText(keys[col]);
        // The direction flips at each click on a sortable title, also when the column changes:
        // from "A", a click on the date sorts by ORD with "D", and a following click on the name
        // sorts by PNM with "A". Anything but "A", an empty text included, becomes "A". Other
        // titles just list again.
        ui->pn_sortp2->setText(ui->pn_sortp2->text() == u"A" ? QStringLiteral("D") : QStringLiteral("A"));
    }
    bbt_SelectClick();
}

void TCON010F1::AdvStringGrid1RightClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // The global may still hold the code of an earlier search, so it is emptied first; a code
    // found after the lookup is then the one chosen in it.
    G_RetCode.clear();
    TQVPATSF1::Lookup({});
    // The first row with the chosen number is loaded, even if the examinee has several visits in
    // the list. An empty choice skips the loop and ends in the same message as a number that is
    // not listed.
    for (int r = 1; !G_RetCode.isEmpty() && r < g->rowCount(); ++r)
        if (g->cells(kC1Patnum, r) == G_RetCode) {
            g->setCurrentCell(r, 0);
            AdvStringGrid1Click();
            return;
        }
    qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
}

// ---- Loading a visit ----

void TCON010F1::ClearHeader()
{
    for (QLabel* p : {ui->pn_patnum, ui->pn_patnme, ui->pn_sextyp, ui->pn_agetyp, ui->pn_exmtyp, ui->pn_exmknd,
                      ui->pn_pkgnme, ui->pn_custnm, ui->pn_resno})
        p->clear();
}

void TCON010F1::HideEntryPanels()
{
    ui->pn_viwtyp->setVisible(false);
    ui->pn_OY051->setVisible(false);
}

void TCON010F1::ResetDiseaseAnswers()
{
    // Checks button 1 of both questions for the seven diseases, the state shown until stored
    // answers are read.
    for (int d = 0; d < 7; ++d) {
        con010sSetAnswer(diagnosed_[d], 1);
        con010sSetAnswer(treated_[d], 1);
    }
}

void TCON010F1::AdvStringGrid1Click()
{
    // Buttons, header, texts and panels are cleared before the row is tested, so an empty row does
    // not keep showing the details of the visit loaded before.
    for (QPushButton* b : {ui->bbt_jugtpy, ui->bbt_jugtpn, ui->bbt_update, ui->bbt_history, ui->bbt_answer,
                           ui->bbt_exmadd})
        b->setEnabled(false);
    ClearHeader();
    for (QPlainTextEdit* m : {ui->mm_result, ui->mm_remrk2, ui->mm_remrk3, ui->mm_remrk5})
        m->clear();
    ui->mm_remrk2->setVisible(false);
    HideEntryPanels();
    ResetDiseaseAnswers();
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kC1Number, row).isEmpty())
        return;
    ui->bbt_history->setEnabled(true);
    ui->bbt_answer->setEnabled(true);
    // Only the VisitDay part of visit_ can come from rowVisit. STATUS belongs to the wider type
    // and is taken from its own column, so both lines are needed to move to another visit.
    static_cast<::VisitDay&>(visit_) = rowVisit(row);
    visit_.STATUS = g->cells(kC1Status, row);
    examyy_ = g->cells(kC1Examyy, row);
    const Visit& v = visit_;
    const QString resno = g->cells(kC1Resno, row);
    const QString contyp = g->cells(kC1Contyp, row);

    // The sex decides the bounds of both result grids, the first-round one included.
    // An unreadable resident number shows no sex and age; the female bounds apply.
    const auto [sex, age] = SexAgeOnVisitDay(resno, v.ORDDAT);

    StringGrid* g8 = ui->AdvStringGrid8;
    con010sClear(g8);
    g8->setCells(ResItem, 0, QStringLiteral("1차 검사항목(0)"));
    g8->setVisible(false);
    // A second-round visit also shows the first round: the same key is asked for with EXMSEQ "1".
    // The grid was hidden above and appears only when that gives rows.
    if (v.EXMSEQ == u"2") {
        RIMEXAMMT r;
        const int n =
            r.ListRecheckResults({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, QStringLiteral("1"), v.ORDDAT});
        if (n > 0) {
            con010sClear(g8, n);
            g8->setCells(ResItem, 0, QStringLiteral("1차 검사항목(%1)").arg(n));
            const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, sex == u"M");
            for (int i = 0; i < n; ++i) {
                // Inside this loop row is the result and hides the list row number of the same
                // name outside.
                const kit::ResultRow& row = rows[size_t(i)];
                g8->setRow(i + 1, {QString::number(i + 1), row.EXMNME, row.RESLT1, row.JUGTYP,
                                   kit::RangeText(row, kit::RangeStyle::Judged)});
                // The mark has to be in its column before PaintMarks runs below, as the colouring
                // looks at nothing else.
                g8->setCells(ResMark, i + 1,
                             con010::ResultMark(row.RSLTYP, row.RESLT1, row.low, row.high, row.JUGTYP, false));
                con010sCentre(g8, i + 1, {ResNumber, ResResult, ResJudgement, ResRange});
            }
            PaintMarks(g8);
            g8->setVisible(true);
        }
    }

    ui->pn_patnum->setText(v.PATNUM);
    ui->pn_patnme->setText(g->cells(kC1Name, row));
    // Kept hidden for the screens this one opens.
    ui->pn_resno->setText(resno);
    // LoadResultGrid reads the sex back from this label to choose the bounds. Filled after the
    // grids, it would still be empty from ClearHeader, and a man's results would be measured
    // against the female bounds.
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    ui->pn_exmtyp->setText(g->cells(kC1Sbk, row) + u'/' + g->cells(kC1Typ, row));
    ui->pn_exmknd->setText(g->cells(kC1Knd, row) + u'/' + g->cells(kC1Seq, row));
    ui->pn_pkgnme->setText(g->cells(kC1Package, row));
    ui->pn_custnm->setText(g->cells(kC1Workplace, row));

    // The follow-up choice as stored; its memo is read with the texts below.
    const bool followUp = g->cells(kC1Contp2, row) == u"Y";
    (followUp ? ui->rg_contp2_0 : ui->rg_contp2_1)->setChecked(true);
    // setChecked does not run rg_contp2Click, so the memo box is shown or hidden here.
    ui->mm_remak5->setVisible(followUp);

    // The TXT1 text has a box of its own that appears only when there is something in it; it was
    // hidden with the other details at the start.
    const QString remark = ReadTextIMRESVMT(::VisitKey::of(v), "TXT1");
    if (!remark.isEmpty()) {
        ui->mm_remrk2->setVisible(true);
        ui->mm_remrk2->setPlainText(remark);
    }
    ui->mm_remrk3->setPlainText(ReadTextIMRESVMT(::VisitKey::of(v), QStringLiteral("TXT2")));
    // Read even while the box is hidden, since both save paths pass its text on together with the
    // follow-up flag.
    ui->mm_remak5->setPlainText(ReadTextIMCLINMT(v, QStringLiteral("0")));

    // At status "B" exactly one of the two consultation buttons opens. Whatever is not "Y", an
    // empty flag included, counts as not consulted and offers completion.
    if (v.STATUS == u"B") {
        (contyp != u"Y" ? ui->bbt_jugtpy : ui->bbt_jugtpn)->setEnabled(true);
        ui->bbt_update->setEnabled(true);
        ui->bbt_exmadd->setEnabled(true);
    }
    // The three loads depend on visit_ and the sex label being set. The last one makes row 1 of
    // the consultation list current without a click, so AdvStringGrid4Click is called afterwards
    // to show its text.
    LoadResultGrid(QStringLiteral("ASG02"));
    LoadResultGrid(QStringLiteral("ASG03"));
    LoadResultGrid(QStringLiteral("ASG04"));
    AdvStringGrid4Click();
}

// Refills one grid for visit_, picked by the selector, which lets a save reload just the grid it
// changed: ReselectTextRow asks for ASG03, bbt_updateClick for ASG04. An unknown selector changes
// nothing.
void TCON010F1::LoadResultGrid(const QString& selector)
{
    const Visit& v = visit_;
    kit::BusyCursor busy;
    if (selector == u"ASG02") {
        StringGrid* g = ui->AdvStringGrid2;
        // Emptied once before the query, so the previous visit's results are gone while it runs,
        // and once more below to get the right number of rows.
        con010sClear(g);
        g->setCells(ResItem, 0, QStringLiteral("검사항목(0)"));
        RIMEXAMMT r;
        const int n = r.ListResults(v, {}, {}, {});
        con010sClear(g, n);
        g->setCells(ResItem, 0, QStringLiteral("검사항목(%1)").arg(std::max(n, 0)));
        // Carries the OB002 value forward to a later L0MC3711 row, whose name gets a suffix from
        // it. This depends on the order of the listing: without an OB002 row above it, the name
        // stays plain.
        std::optional<QString> ob002;
        const std::vector<kit::ResultRow> rows = kit::ResultRows(r, n, ui->pn_sextyp->text() == u"M");
        for (int i = 0; i < n; ++i) {
            const kit::ResultRow& item = rows[size_t(i)];
            QString name = item.EXMNME;
            if (item.EXMCOD == u"OB002")
                ob002 = item.RESLT1;
            if (item.EXMCOD == u"L0MC3711" && ob002)
                name += con010::MealSuffix(*ob002);
            const int row = i + 1;
            g->setRow(row, {QString::number(row), name, item.RESLT1, item.JUGTYP,
                            kit::RangeText(item, kit::RangeStyle::Judged)});
            // A second write into the same row, starting at ResMark. The order of the values must
            // follow the column constants from there on.
            g->setRow(row,
                      {con010::ResultMark(item.RSLTYP, item.RESLT1, item.low, item.high, item.JUGTYP), item.ORDNUM,
                       item.PROTYP, item.EXMCOD, item.RSLTYP, item.RESLT1, item.ADDTYP, item.REQCOD, item.RSTUNT},
                      ResMark);
            con010sCentre(g, row, {ResNumber, ResResult, ResJudgement, ResRange});
        }
        PaintMarks(g);
    } else if (selector == u"ASG03") {
        StringGrid* g = ui->AdvStringGrid3;
        con010sClear(g);
        g->setCells(TextItem, 0, QStringLiteral("검사항목(0)"));
        RIMEXAMMT r;
        const int n = r.ListResults(v, QStringLiteral("T"), {}, {});
        con010sClear(g, n);
        g->setCells(TextItem, 0, QStringLiteral("검사항목(%1)").arg(std::max(n, 0)));
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            const QString text = ReadTextIMEXAMMT(v, r.ORDNUM[i], {}, QStringLiteral("TXT2"));
            g->setRow(row, {QString::number(row), r.EXMNME[i], text});
            // The text goes into the shown column and once more into TextStored. The mark comes
            // right after it, in the column where PaintMarks looks.
            g->setRow(row,
                      {text, con010sTextMarked(text) ? jug011::kMark : QString(), r.ORDNUM[i], r.PROTYP[i],
                       r.EXMCOD[i], r.RSLTYP[i]},
                      TextStored);
            g->setRow(row, {r.ADDTYP[i], r.REQCOD[i]}, TextAddtyp);
            con010sCentre(g, row, {TextNumber});
        }
        PaintMarks(g);
    } else if (selector == u"ASG04") {
        StringGrid* g = ui->AdvStringGrid4;
        ui->PageControl1->setTabText(1, QStringLiteral("진찰내용(0)"));
        con010sClear(g);
        g->setCells(ConsultPackage, 0, QStringLiteral("묶음명(0)"));
        ui->mm_remrk4->clear();
        RIMRESVMT r;
        const int n = r.ListWithRemark2ByPatient(v.PATNUM, v.ORDDAT);
        con010sClear(g, n);
        ui->PageControl1->setTabText(1, QStringLiteral("진찰내용(%1)").arg(std::max(n, 0)));
        g->setCells(ConsultPackage, 0, QStringLiteral("묶음명(%1)").arg(std::max(n, 0)));
        QString all;
        for (int i = 0; i < n; ++i) {
            const int row = i + 1;
            g->setRow(row, {QString::number(row), fmt::Dashed(r.ORDDAT[i]), r.PKGNME[i]});
            g->setRow(row, {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i], r.ORDDAT[i]},
                      ConsultKey);
            // A visit without this text keeps its row in the list but is left out of the joined
            // text, where each entry has its date in brackets above it and an empty line below.
            const QString text = ReadTextIMRESVMT(VisitKey::at(r, i), QStringLiteral("TXT2"));
            if (!text.isEmpty())
                all += QStringLiteral("[진찰일자: ") + g->cells(ConsultDate, row) + QStringLiteral("]\n") + text +
                       QStringLiteral("\n\n");
        }
        ui->mm_remrk4->setPlainText(all);
        g->setCurrentCell(1, 0);
    }
    busy.release();
}

// Only rows with a mark are coloured: the current one on the money green, the
// others on the light grey (the picker on its cream), in "굴림체" 9.
void TCON010F1::PaintMarks(StringGrid* g)
{
    const bool picker = g == ui->AdvStringGrid5;
    // The result and text grids share one mark column and the picker has its own. A grid that
    // keeps its mark elsewhere would stay uncoloured.
    const int markCol = picker ? int(PickMark) : kMarkCol;
    QFont font(QStringLiteral("굴림체"));
    font.setPointSize(9);
    for (int r = 1; r < g->rowCount(); ++r) {
        const QString mark = g->cells(markCol, r);
        for (int c = 0; c < g->colCount(); ++c) {
            GridItem* item = g->item(r, c);
            // An unmarked cell without an item has nothing to reset. In a marked row the missing
            // items are created below, so the colour covers the whole row and not just the filled
            // cells.
            if (!item && mark.isEmpty())
                continue;
            if (!item) {
                item = new GridItem;
                g->setItem(r, c, item);
            }
            if (mark.isEmpty()) {
                // A row can lose its mark between two paints, as when another finding is picked,
                // so the earlier colours have to be taken off.
                item->setData(Qt::ForegroundRole, {});
                item->setData(Qt::BackgroundRole, {});
                item->setData(Qt::FontRole, {});
                continue;
            }
            // The picker's marks are blue. In the two result grids kMark is blue and any other
            // mark red, while in AdvStringGrid3 even kMark is red.
            const bool blue = picker || (g != ui->AdvStringGrid3 && mark == jug011::kMark);
            item->setForeground(blue ? Qt::blue : Qt::red);
            item->setBackground(r == g->currentRow() ? kCon010sMoneyGreen : picker ? kCon010sLight : kCon010s3DLight);
            item->setFont(font);
        }
    }
}

void TCON010F1::AdvStringGrid4Click()
{
    ui->bbt_update->setEnabled(true);
    ui->mm_remrk5->clear();
    StringGrid* g = ui->AdvStringGrid4;
    // With no current row, or the header, the first data row is used. If its key is empty, the
    // list is empty and the text box stays cleared.
    const int row = std::max(g->currentRow(), 1);
    if (g->cells(ConsultKey, row).isEmpty())
        return;
    // The key parts are read at offsets 0 to 5 from ConsultKey, in the order LoadResultGrid wrote
    // them; the exam date behind them is not needed.
    ui->mm_remrk5->setPlainText(ReadTextIMRESVMT({.PATNUM = g->cells(ConsultKey, row),
                                                  .EXMDAT = g->cells(ConsultKey + 1, row),
                                                  .EXMSBK = g->cells(ConsultKey + 2, row),
                                                  .EXMTYP = g->cells(ConsultKey + 3, row),
                                                  .EXMKND = g->cells(ConsultKey + 4, row),
                                                  .EXMSEQ = g->cells(ConsultKey + 5, row)},
                                                 QStringLiteral("TXT2")));
}

void TCON010F1::AdvStringGrid2Click() { HideEntryPanels(); }

void TCON010F1::AdvStringGrid8Click() { ui->pn_OY051->setVisible(false); }

// ---- Text results, findings and disease answers ----

void TCON010F1::AdvStringGrid3Click()
{
    ui->mm_result->clear();
    // Saving is closed and the entry box emptied first, so a click on an empty row leaves nothing
    // from the row before to be stored.
    ui->bbt_update->setEnabled(false);
    HideEntryPanels();
    StringGrid* g = ui->AdvStringGrid3;
    const int row = g->currentRow();
    if (row < 1 || g->cells(TextNumber, row).isEmpty())
        return;
    ui->bbt_update->setEnabled(true);
    if (!g->cells(TextResult, row).isEmpty())
        ui->mm_result->setPlainText(g->cells(TextResult, row));
    const QString code = g->cells(TextExmcod, row);
    if (code == u"OY051") {
        // The answers are reset before reading, so a visit without a stored questionnaire shows
        // the defaults and not those of the last visit. Stored answers then replace them disease
        // by disease, and one that matches no button leaves its question blank.
        ResetDiseaseAnswers();
        const Visit& v = visit_;
        RIMPOL00T q;
        if (q.SelectByKey(v) > 0) {
            const con010::Answers d = con010::ReadDiseaseDigits(q.QUE011.text());
            const con010::Answers t = con010::ReadDiseaseDigits(q.QUE012.text());
            for (int i = 0; i < 7; ++i) {
                con010sSetAnswer(diagnosed_[i], d[i]);
                con010sSetAnswer(treated_[i], t[i]);
            }
        }
        ui->pn_OY051->setVisible(true);
        return;
    }
    const QString group = con010::FindingGroup(code);
    // An item without a finding group is entered as plain text, and the picker stays hidden.
    if (group.isEmpty())
        return;
    LoadFindingCodes(group, code);
    ui->pn_viwtyp->setVisible(true);
}

void TCON010F1::LoadFindingCodes(const QString& group, const QString& EXMCOD)
{
    StringGrid* g = ui->AdvStringGrid5;
    con010sClear(g);
    RIMOCODMT r;
    const int n = r.ListCodes(group, {}, {});
    if (n <= 0) {
        PaintMarks(g);
        return;
    }
    // The item's stored findings, read once for the whole list.
    const QSet<QString> found = xray::StoredFindings(visit_, EXMCOD);
    con010sClear(g, n);
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        const bool mark = found.contains(r.DTLCOD[i]);
        g->setRow(row, {r.DTLTYP[i], r.DTLNME[i]});
        // From PickMark on stand the mark, the code and the mark again. AdvStringGrid5DblClick
        // moves only the first, so the last keeps what was stored when the list was read.
        g->setRow(row, {mark ? jug011::kMark : QString(), r.DTLCOD[i], mark ? jug011::kMark : QString()}, PickMark);
        con010sCentre(g, row, {PickType});
    }
    PaintMarks(g);
}

void TCON010F1::AdvStringGrid5DblClick()
{
    StringGrid* p = ui->AdvStringGrid5;
    StringGrid* t = ui->AdvStringGrid3;
    const int pick = p->currentRow(), row = t->currentRow();
    // The empty row of an empty list has neither name nor code; a finding with just one of them
    // can still be picked.
    if (pick < 1 || (p->cells(PickName, pick).isEmpty() && p->cells(PickCode, pick).isEmpty()))
        return;
    if (row < 1 || t->cells(TextItem, row).isEmpty() || visit_.PATNUM.isEmpty())
        return;
    // The picked row takes the mark from all others, even if several findings were stored before.
    for (int r = 1; r < p->rowCount(); ++r)
        p->setCells(PickMark, r, r == pick ? jug011::kMark : QString());
    PaintMarks(p);
    const QString name = p->cells(PickName, pick), code = p->cells(PickCode, pick), item = t->cells(TextExmcod, row);
    ui->mm_result->setPlainText(name);
    QString type = p->cells(PickType, pick);
    // For OHT01 and OHT02 the type comes from the text of group "TPM" under the picked code.
    // Without such a row, the type shown in the picker is kept.
    if (!code.isEmpty() && (item == u"OHT01" || item == u"OHT02")) {
        RIMOCODMT tpm;
        if (tpm.SelectByKey(QStringLiteral("TPM"), code) > 0)
            type = tpm.DTLTXT.text();
    }
    const QString memo = ui->mm_remak5->toPlainText().trimmed();
    if (con010::ChooseFinding(visit_, {.EXMCOD = item, .JUGCOD = code, .JUGTYP = type, .JUGNME = name},
                              t->cells(TextOrdnum, row), ui->rg_contp2_0->isChecked(), memo))
        status(t->cells(TextItem, row) + QStringLiteral(" 자료가 저장 되었습니다."));
    // Runs whether or not something was stored: it refills the text, the picker and its marks from
    // storage and so replaces the provisional mark and name set above. The status line reads the
    // item name before this refill.
    ReselectTextRow(row);
}

// Each click on an answer passes on all fourteen, not just the one clicked. checkedId gives 0 or
// 1, or -1 for a question with nothing checked.
void TCON010F1::SaveDiseaseAnswers()
{
    StringGrid* t = ui->AdvStringGrid3;
    const int row = t->currentRow();
    if (visit_.PATNUM.isEmpty() || row < 1 || t->cells(TCON010F1::TextNumber, row).isEmpty())
        return;
    con010::Answers d{}, tr{};
    for (int i = 0; i < 7; ++i) {
        d[i] = diagnosed_[i]->checkedId();
        tr[i] = treated_[i]->checkedId();
    }
    kit::BusyCursor busy;
    con010::SaveDiseaseAnswers(visit_, d, tr);
    busy.release();
    // Only the entry box receives the summary. The grid is not reloaded, so the answer panel stays
    // open for the next click.
    ui->mm_result->setPlainText(con010::DiseaseSummary(d, tr));
}

void TCON010F1::ReselectTextRow(int row)
{
    LoadResultGrid(QStringLiteral("ASG03"));
    StringGrid* t = ui->AdvStringGrid3;
    // The list may be shorter after the reload: from row 5 with 4 items left, row 4 is taken, and
    // the clear leaves at least row 1. Setting the cell emits no click, so the row's entry state
    // is restored by the call below.
    t->setCurrentCell(std::min(row, t->rowCount() - 1), 0);
    AdvStringGrid3Click();
}

namespace {
// Copies the rows out of the grid, the empty one of an empty list included, so callers first check
// that the current row has an item.
std::vector<con010::TextRow> con010sTextRows(const StringGrid* t)
{
    std::vector<con010::TextRow> rows;
    for (int r = 1; r < t->rowCount(); ++r)
        rows.push_back({.ORDNUM = t->cells(TCON010F1::TextOrdnum, r),
                        .EXMCOD = t->cells(TCON010F1::TextExmcod, r),
                        .name = t->cells(TCON010F1::TextItem, r),
                        .text = t->cells(TCON010F1::TextResult, r)});
    return rows;
}

// "3 흉부촬영 자료가 저장 되었습니다." for the last row written.
QString con010sRowSaved(const StringGrid* t, const QStringList& written)
{
    // Takes the order number written last and looks for its row from the bottom up. With nothing
    // written, or no row for that number, the text is empty.
    for (int r = t->rowCount() - 1; r >= 1 && !written.isEmpty(); --r)
        if (t->cells(TCON010F1::TextOrdnum, r) == written.last())
            return t->cells(TCON010F1::TextNumber, r) + u' ' + t->cells(TCON010F1::TextItem, r) +
                   QStringLiteral(" 자료가 저장 되었습니다.");
    return {};
}
}  // namespace

void TCON010F1::AdvStringGrid3DblClick()
{
    StringGrid* t = ui->AdvStringGrid3;
    const int row = t->currentRow();
    if (visit_.PATNUM.isEmpty() || row < 1 || t->cells(TextItem, row).isEmpty())
        return;
    kit::BusyCursor busy;
    // The double click works on the whole grid: every row is handed over, and the current one
    // serves only as a check and as the place to return to.
    const QStringList written = con010::FillDefaults(visit_, con010sTextRows(t));
    busy.release();
    // The message is put together from the grid's cells, so it comes before the reload.
    if (!written.isEmpty())
        status(con010sRowSaved(t, written));
    ReselectTextRow(row);
}

void TCON010F1::AdvStringGrid3RightClick()
{
    StringGrid* t = ui->AdvStringGrid3;
    const int row = t->currentRow();
    if (visit_.PATNUM.isEmpty() || row < 1 || t->cells(TextItem, row).isEmpty())
        return;
    // Asked first because, as with the double click, all rows are handed over and not only the
    // current one.
    if (!qvs::askWarning(this, QStringLiteral("결과결과를 취소하시겠습니까?.")))
        return;
    kit::BusyCursor busy;
    const QStringList written = con010::ClearDefaults(visit_, con010sTextRows(t));
    busy.release();
    if (!written.isEmpty())
        status(con010sRowSaved(t, written));
    ReselectTextRow(row);
}

// ---- Consultation and follow-up flags, saving ----

void TCON010F1::bbt_jugtpyClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kC1Number, row).isEmpty())
        return;
    const QString name = g->cells(kC1Name, row);
    if (!qvs::askWarning(this, name + QStringLiteral("님의 진찰을 완료 하시겠습니까?.")))
        return;
    // If storing fails, the row and the buttons stay as they were. After success they are changed
    // in place without a new listing; kC1Contyp must change along with the shown circle, since
    // AdvStringGrid1Click chooses the usable button by it.
    if (!con010::SetConsulted(rowVisit(row), QStringLiteral("Y")))
        return;
    status(name + QStringLiteral("님의 ") + g->cells(kC1Date, row) + QStringLiteral(" 자료가 진찰완료 되었습니다."));
    g->setCells(kC1Done, row, QStringLiteral("○"));
    g->setCells(kC1Contyp, row, QStringLiteral("Y"));
    ui->bbt_jugtpy->setEnabled(false);
    ui->bbt_jugtpn->setEnabled(true);
}

void TCON010F1::bbt_jugtpnClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kC1Number, row).isEmpty())
        return;
    // A visit with status "D" is refused before the question is asked. The status is the one read
    // when the list was filled.
    if (g->cells(kC1Status, row) == u"D") {
        qvs::showMessage(this, QStringLiteral("진찰완료 취소를 할 수 없습니다.\r\n\r\n이미 판정 완료된 자료입니다."));
        return;
    }
    const QString name = g->cells(kC1Name, row);
    if (!qvs::askWarning(this, name + QStringLiteral("님의 진찰완료를 취소하시겠습니까?.")))
        return;
    if (!con010::SetConsulted(rowVisit(row), QStringLiteral("N")))
        return;
    status(name + QStringLiteral("님의 ") + g->cells(kC1Date, row) + QStringLiteral(" 자료가 진찰완료취소 되었습니다."));
    g->setCells(kC1Done, row, {});
    g->setCells(kC1Contyp, row, QStringLiteral("N"));
    ui->bbt_jugtpy->setEnabled(true);
    ui->bbt_jugtpn->setEnabled(false);
}

void TCON010F1::rg_contp2Click()
{
    // Either choice drops what was typed in the memo, and a yes brings the stored one back.
    // Nothing is written here: flag and memo are passed on when a result is saved or a finding is
    // picked.
    ui->mm_remak5->clear();
    const bool yes = ui->rg_contp2_0->isChecked();
    ui->mm_remak5->setVisible(yes);
    if (!yes || visit_.PATNUM.isEmpty())
        return;
    const Visit& v = visit_;
    ui->mm_remak5->setPlainText(ReadTextIMCLINMT(v, QStringLiteral("0")));
}

void TCON010F1::bbt_updateClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    // The open page decides what is saved: on the second the consultation text of the visit,
    // otherwise the result of the current text row.
    if (ui->PageControl1->currentIndex() == 1) {
        const Visit& v = visit_;
        // If this gives false the method ends before any reload, so what the user typed stays in
        // the box.
        if (!kit::SaveOrTell(this, QStringLiteral("상담 내용을"), [&] {
                jug011::SaveConsultation(v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ,
                                         ui->mm_remrk3->toPlainText().trimmed());
            }))
            return;
        LoadResultGrid(QStringLiteral("ASG04"));
        AdvStringGrid4Click();
        return;
    }
    StringGrid* t = ui->AdvStringGrid3;
    const int row = t->currentRow();
    if (row < 1 || t->cells(TextItem, row).isEmpty())
        return;
    // Two separate answers: the one of SaveOrTell decides whether to go on, while saved decides
    // only whether the status line reports it. The row is reloaded in both of the latter cases.
    bool saved = false;
    if (!kit::SaveOrTell(this, t->cells(TextItem, row) + QStringLiteral(" 결과를"), [&] {
            saved = con010::SaveResultPage(visit_, t->cells(TextOrdnum, row), ui->mm_result->toPlainText().trimmed(),
                                           ui->rg_contp2_0->isChecked(), ui->mm_remak5->toPlainText().trimmed());
        }))
        return;
    if (saved)
        status(t->cells(TextItem, row) + QStringLiteral(" 자료가 저장 되었습니다."));
    ReselectTextRow(row);
}

// ---- Screens opened from a visit ----

kit::ChildExaminee TCON010F1::examinee() const
{
    // Taken from the header labels, so the examinee is the one whose visit is loaded.
    return {.patnum = ui->pn_patnum->text(), .name = ui->pn_patnme->text(), .resno = ui->pn_resno->text(),
            .sex = ui->pn_sextyp->text(), .age = ui->pn_agetyp->text()};
}

void TCON010F1::bbt_historyClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    kit::OpenExamineeChild(this, QStringLiteral("IMD040F1"), examinee());
}

void TCON010F1::bbt_answerClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    kit::ChildExaminee e = examinee();
    const Visit& v = visit_;
    // Unlike the history, the answer screen is tied to one visit and gets its full key, with the
    // exam date last.
    e.visitKey = {v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ, v.ORDDAT};
    kit::OpenExamineeChild(this, QStringLiteral("RLT040F1"), e);
}

void TCON010F1::bbt_exmaddClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int row = currentRow();
    if (g->cells(kC1Number, row).isEmpty())
        return;
    // The guarded pointer turns null if the dialog is destroyed while it runs, so the deletion
    // after exec cannot hit it a second time.
    QPointer<QDialog> dlg = qvs::DialogRegistry::create(QStringLiteral("IMD016F1"), this);
    if (!dlg)
        return;
    // The date goes in only if the dialog has such a field. The cell's text is dashed, hence the
    // format; one that does not parse gives an invalid date, which the field ignores.
    if (auto* d = dlg->findChild<QDateEdit*>(QStringLiteral("dtp_seldat")))
        d->setDate(QDate::fromString(g->cells(kC1Date, row), QStringLiteral("yyyy-MM-dd")));
    const ::VisitDay v = rowVisit(row);
    const std::pair<const char*, QString> props[] = {
        {"PatNum", v.PATNUM},   {"ExmDat", v.EXMDAT},
        {"ExmSbk", v.EXMSBK},   {"ExmTyp", v.EXMTYP},
        {"ExmKnd", v.EXMKND},   {"ExmSeq", v.EXMSEQ},
        {"VisitStatus", g->cells(kC1Status, row)}, {"CustCd", g->cells(kC1Custcd, row)},
        {"PkgCod", g->cells(kC1Pkgcod, row)},      {"ExamYear", g->cells(kC1Examyy, row)}};
    // Handed over by name before exec, as the dialog runs to its end inside that call. The
    // property and label names are matched as text, so renaming one side breaks the link without a
    // compile error.
    for (const auto& [name, value] : props)
        dlg->setProperty(name, value);
    kit::SetChildText(dlg, "pn_patnum", ui->pn_patnum->text());
    kit::SetChildText(dlg, "pn_patnme", ui->pn_patnme->text());
    kit::SetChildText(dlg, "pn_resno", ui->pn_resno->text());
    kit::SetChildText(dlg, "pn_sex", ui->pn_sextyp->text());
    kit::SetChildText(dlg, "pn_age", ui->pn_agetyp->text());
    kit::SetChildText(dlg, "pn_exmsbk", g->cells(kC1Sbk, row));
    kit::SetChildText(dlg, "pn_exmtyp", g->cells(kC1Typ, row));
    kit::SetChildText(dlg, "pn_exmknd", g->cells(kC1Knd, row));
    kit::SetChildText(dlg, "pn_exmseq", g->cells(kC1Seq, row));
    dlg->exec();
    if (dlg)
        delete dlg.data();
    // Reloads the visit however the dialog was closed, so changes to its exams show up in the
    // grids.
    AdvStringGrid1Click();
}
