/*
 * Lists visits by filter and lets one of them be judged over five lifestyle tabs and a sixth,
 * overall tab. A search refills rows_, and choosing a row clears the tabs and loads them again:
 * the visit's lifestyle tabs first, then the sixth, which is built with the summary_ that saved
 * lifestyle tabs have added to. Save and print work on the tab in front, as delete does unless
 * told to take everything; a successful save and each confirmed delete run the row click again so
 * that the tabs show what is stored. Most controls are reached by object name, so the tables here,
 * the form and the names in jug040's states have to agree. bad_ gathers unreadable stored values
 * over one such load for a single message.
 */
#include "screens/results/TJUG040F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TJUG040F1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QPointer>
#include <QEvent>
#include <QGroupBox>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "records/master/RIMOCODMT.h"
#include "screens/results/LifeVisitList.h"

namespace {

// The factory ignores the parent it is given and builds the screen without one, so no parent frees
// it; WA_DeleteOnClose, set in the constructor, does so on closing.
const qvs::ScreenRegistrar jug040Screen("JUG040F1", [](QWidget*) -> QWidget* { return new TJUG040F1(nullptr); });

// The lifestyle tabs: kind (ANSTYP and topic), place and the item they need.
struct Jug040Tab {
    // kind is matched against the visit's topic codes, place selects the tab in ClearAdviceTabs,
    // and sheet is the object name of the page.
    const char *kind, *place, *sheet;
};
// The kinds must follow the page order. Save, delete and print don't read this table but take the
// page index plus one, so TabSheet3 at index 2 has to be kind "3".
const Jug040Tab kJug040Tabs[] = {{"1", "TAB01", "TabSheet1"},
                                 {"2", "TAB02", "TabSheet2"},
                                 {"3", "TAB03", "TabSheet3"},
                                 {"4", "TAB04", "TabSheet4"},
                                 {"5", "TAB05", "TabSheet5"}};

// The edits a box opens and closes.
const QHash<QString, QStringList>& jug040OpenedBy()
{
    // Each name must exist on the form, because the constructor and syncOpenEdits use the widgets
    // they find without a null test. A box may open more than one edit, as cbx_an2202 does.
    static const QHash<QString, QStringList> m = {
        {"cbx_ans135", {"ed_ans135"}}, {"cbx_ans159", {"ed_ans159"}}, {"cbx_ans223", {"ed_ans223"}},
        {"cbx_ans243", {"ed_ans243"}}, {"cbx_ans321", {"ed_ans321"}}, {"cbx_ans342", {"ed_ans342"}},
        {"cbx_ans440", {"ed_ans440"}}, {"cbx_ans559", {"ed_ans559"}}, {"cbx_ans581", {"ed_ans581"}},
        {"cbx_an2201", {"ed_an2211"}}, {"cbx_an2203", {"ed_an2214"}}, {"cbx_an2202", {"ed_an2212", "ed_an2213"}}};
    return m;
}

// The memos a box makes writable.
const QHash<QString, QString>& jug040MemoOf()
{
    // One memo to a box. The names are used without a null test here too.
    static const QHash<QString, QString> m = {
        {"cbx_ans132", "mm_ans132"}, {"cbx_ans133", "mm_ans133"}, {"cbx_ans222", "mm_ans222"}};
    return m;
}

// True for mm_rema61 to mm_rema65 only: eight fixed characters and one digit. mm_rema66 and
// mm_rema67 fail the digit test and are therefore cleared with the sixth tab itself.
bool jug040SummaryMemo(const QString& name)
{
    return name.size() == 9 && name.startsWith(u"mm_rema6") && name[8] >= u'1' && name[8] <= u'5';
}

}  // namespace

// Prepares and wires the controls only. The code lists and the first search wait for FormShow,
// which runs at the first show.
TJUG040F1::TJUG040F1(QWidget* parent) : QWidget(parent), ui(new Ui::TJUG040F1)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    kit::PrepareListGrid(ui->AdvStringGrid1, lifelist::Heading(), lifelist::Widths(), VisitColumns);
    kit::AlignColumns(ui->AdvStringGrid1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11}, Qt::AlignCenter);
    kit::PrepareListGrid(ui->AdvStringGrid5, {"판정명"}, {150}, KindColumns);
    kit::PrepareListGrid(ui->AdvStringGrid6, {"순번", "사후관리소견(0)"}, {34, 150}, FollowColumns);
    kit::PrepareListGrid(ui->AdvStringGrid2, {"순번", "질병코드(0)"}, {34, 150}, DiseaseColumns);
    ui->AdvStringGrid2->setItemDelegate(
        new kit::MarkDelegate(ui->AdvStringGrid2, DcMark, QMargins(2, 5, 0, 0), Qt::AlignLeft | Qt::AlignTop));
    // groups_ is keyed by the group box's object name, and the group boxes that count are those
    // named rg_ and something. An id of -1 is QButtonGroup's "nothing checked", which tabState and
    // the save treat as no answer.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (box->objectName().startsWith(u"rg_"))
            groups_.insert(box->objectName(), kit::NumberedRadios(box, box->objectName() == u"rg_status" ||
                                                                         box->objectName() == u"rg_prntyp"
                                                                     ? 0
                                                                     : -1));
    // The day is read once, so the four date fields agree even if midnight passes in between.
    const QDate today = qvs::today();
    for (QDateEdit* d : {ui->dtp_FromDate, ui->dtp_ToDate, ui->dtp_jugdat, ui->dtp_prndat})
        d->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    kit::UpperCaseAsTyped({ui->ed_cst});
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TJUG040F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TJUG040F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TJUG040F1::bbt_cstClick);
    // The name belongs to the code it was picked with, so any change of the code wipes it.
    // textChanged also fires for setText; code that fills both has to set the code first.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_jugnme});
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TJUG040F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TJUG040F1::bbt_deleteClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TJUG040F1::bbt_printClick);
    // idClicked comes from the user's clicks and not from setChecked, so setting the status in
    // code starts no search.
    connect(group("rg_status"), &QButtonGroup::idClicked, this, &TJUG040F1::bbt_SelectClick);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    // Row 0 is the heading and sorts; the other rows open a visit.
    kit::WireGridMouse(this, ui->AdvStringGrid1, {.click = [this](int row, int col) {
                           if (row == 0)
                               headerClick(col);
                           else
                               AdvStringGrid1Click();
                       }});
    kit::WireGridMouse(this, ui->AdvStringGrid5, {.doubleClick = [this] { AdvStringGrid5DblClick(); }});
    kit::WireGridMouse(this, ui->AdvStringGrid6, {.doubleClick = [this] { AdvStringGrid6DblClick(); }});
    kit::WireGridMouse(this, ui->AdvStringGrid2, {.doubleClick = [this] { AdvStringGrid2DblClick(); }});
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TJUG040F1::markActiveTab);

    // The code pop-ups.
    kit::OnPress(this, ui->pn_jugtyp, [this] { pn_jugtypClick(); });
    for (QLabel* p : {ui->pn_mannme, ui->pn_discd1, ui->pn_discd2, ui->pn_discd3})
        kit::OnPress(this, p, [this] { pn_mannmeClick(); });
    // A checked radio normally can't be clicked off again, so a press on the label is the way back
    // to no answer.
    kit::OnPress(this, ui->Label38, [this] { kit::ClearRadios(group("rg_bolv21")); });
    kit::OnPress(this, ui->Label41, [this] { kit::ClearRadios(group("rg_pulv21")); });
    connect(ui->ed_jugnme, &QLineEdit::returnPressed, this, [this] { ui->mm_jugtxt->setFocus(); });
    // The footer shows the judgement date on a double click, and hides it on the next.
    ui->dtp_jugdat->setVisible(false);
    ui->lb_jugdat->setVisible(false);
    kit::OnDoubleClick(this, ui->pn_viwtp2, [this] {
        // Hiding the date doesn't take it out of use: a save on the judgement tab stores
        // dtp_jugdat whether it is visible or not.
        const bool show = !ui->dtp_jugdat->isVisible();
        ui->dtp_jugdat->setVisible(show);
        ui->lb_jugdat->setVisible(show);
    });

    // Boxes open their edits and memos; the exercise time opens its own with "기타:".
    for (auto it = jug040OpenedBy().begin(); it != jug040OpenedBy().end(); ++it) {
        auto* box = findChild<QCheckBox*>(it.key());
        QList<QLineEdit*> edits;
        for (const QString& e : it.value())
            edits << findChild<QLineEdit*>(e);
        // The handler holds its own copy of the pointer list, since edits ends with this pass of
        // the loop. Closing a box also empties its edits, so an answer typed under it isn't left
        // behind in a disabled field.
        connect(box, &QCheckBox::toggled, this, [edits](bool on) {
            for (QLineEdit* e : edits) {
                e->setEnabled(on);
                if (!on)
                    e->clear();
            }
        });
    }
    for (auto it = jug040MemoOf().begin(); it != jug040MemoOf().end(); ++it) {
        QTextEdit* memo = findChild<QTextEdit*>(it.value());
        // Unlike the edits above, a memo keeps its text when its box goes off; it only stops being
        // writable.
        connect(findChild<QCheckBox*>(it.key()), &QCheckBox::toggled, this, [memo](bool on) {
            memo->setEnabled(on);
            memo->setReadOnly(!on);
        });
    }
    // idToggled comes for the radio going off as well as for the one coming on, so the handler
    // ignores its arguments and asks the group. Id 3 opens the edit; another choice, or none,
    // closes and empties it.
    connect(group("rg_ans322"), &QButtonGroup::idToggled, this, [this](int, bool) {
        const bool other = group("rg_ans322")->checkedId() == 3;
        ui->ed_ans322->setEnabled(other);
        if (!other)
            ui->ed_ans322->clear();
    });
    // One filter object, owned by the screen, serves the content widgets of the scroll areas on
    // the tabs.
    auto* hold = new lifelist::HoldFullHeight(this);
    for (QScrollArea* area : ui->PageControl1->findChildren<QScrollArea*>())
        area->widget()->installEventFilter(hold);
    // The handlers above run only on a change, so the starting state of the boxes has to be
    // applied once by hand.
    syncOpenEdits();
    // Nothing is chosen yet. AdvStringGrid1Click enables the three buttons once a row is current.
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    ui->bbt_print->setEnabled(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Defined here because ui_TJUG040F1.h makes the Ui type complete, which the smart pointer needs in
// order to delete it.
TJUG040F1::~TJUG040F1() = default;

// The code lists are filled before the search, because the search hands this form to FilterOf to
// build its filter.
void TJUG040F1::FormShow()
{
    ui->AdvStringGrid1->resetTo(lifelist::Heading());
    ClearAdviceTabs({});
    FillCodeLists();
    ui->PageControl1->setCurrentWidget(ui->TabSheet6);
    // setCurrentWidget gives no currentChanged when the page is in front already, so the colour is
    // set by an explicit call.
    markActiveTab();
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    bbt_SelectClick();
}

void TJUG040F1::FillCodeLists()
{
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}}, kit::NoCodes::Keep);
    // The round filter is always the group's second code.
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    if (ui->cbx_seq->count() > 1)
        ui->cbx_seq->setCurrentIndex(1);
    StringGrid* kinds = ui->AdvStringGrid5;
    kit::ResetListGrid(kinds, {"판정명"}, KindColumns);
    RIMOCODMT codes;
    const int n = codes.ListCodes(QStringLiteral("JG7"), {}, QStringLiteral("COD"));
    if (n > 0) {
        // Row 0 holds the heading, so code i goes to row i + 1. With n at zero or below the grid
        // keeps its heading only.
        kinds->setRowCount(n + 1);
        for (int i = 0; i < n; ++i) {
            kinds->setCells(KcName, i + 1, codes.DTLNME[i]);
            kinds->setCells(KcCode, i + 1, codes.DTLCOD[i]);
        }
    }
    kit::FillDoctors(ui->cbx_doctor, 1);
}

// "ASG02" fills the disease grid and any other value the follow-up grid; pn_mannmeClick passes
// "ASG06" for the latter. The diseases depend on pn_jugtyp at the time of the call: "D1" asks for
// type "01", anything else for "02".
void TJUG040F1::FillJudgementCodeGrids(const QString& which)
{
    RIMOCODMT codes;
    StringGrid* g = which == u"ASG02" ? ui->AdvStringGrid2 : ui->AdvStringGrid6;
    const QString caption = which == u"ASG02" ? QStringLiteral("질병코드") : QStringLiteral("사후관리소견");
    const int cols = which == u"ASG02" ? int(DiseaseColumns) : int(FollowColumns);
    const QStringList heading = {"순번", caption + QStringLiteral("(0)")};
    kit::ResetListGrid(g, heading, cols, true);
    const int n = which == u"ASG02"
                      ? codes.ListUsedByType(QStringLiteral("DIS"),
                                             ui->pn_jugtyp->text() == u"D1" ? QStringLiteral("01") : QStringLiteral("02"), {})
                      : codes.ListCodes(QStringLiteral("MAN"), {}, {});
    // With no codes to show, the heading keeps the "(0)" it was given above.
    if (n <= 0)
        return;
    g->setRowCount(n + 1);
    for (int i = 0; i < n; ++i) {
        // The two visible cells are the running number and the name. The code goes to a column of
        // its own, from which the double-click handlers read it.
        g->setRow(i + 1, {QString::number(i + 1), codes.DTLNME[i]});
        g->setCells(which == u"ASG02" ? int(DcCode) : int(FcCode), i + 1, codes.DTLCOD[i]);
    }
    g->setHeadingCount(1, n);
}

void TJUG040F1::bbt_cstClick()
{
    // The list is searched again only when PickWorkplace returns true; otherwise the rows stay as
    // they are.
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

// Sorting goes through a new search and doesn't move grid rows. Grid row r therefore stays on
// rows_[r - 1], the link that chosenRow and the updates after save and delete rest on.
void TJUG040F1::headerClick(int col)
{
    lifelist::SortByHeading(col, ui->pn_sortyp, ui->pn_sortp2);
    bbt_SelectClick();
}

// Refills the list and then loads the visit at the row number that was current before. The row is
// kept by position and not by visit, so after a change of filter or sorting it can be a different
// visit.
void TJUG040F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    const int wasRow = g->currentRow();
    // Indexed by the status radio: 0 gives no flag, 1 "Y" and 2 "N". The range test below also
    // turns -1, nothing checked, into no flag.
    static const QString flags[] = {{}, QStringLiteral("Y"), QStringLiteral("N")};
    const int status = group("rg_status")->checkedId();
    const rlt060::ListFilter f = lifelist::FilterOf(ui.get(), status >= 1 && status <= 2 ? flags[status] : QString());
    if (!lifelist::ShowVisits(g, ui->pn_County, ui->pn_Countn, ui->StatusBar1, rows_,
                              [&f] { return jug040::LoadVisitList(f); })) {
        // No visit to act on; the tabs keep the visit shown last.
        ui->bbt_insert->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        ui->bbt_print->setEnabled(false);
        return;
    }
    // Brings the old row into the new list: with 5 visits, a former row 8 becomes 5, and row 0 or
    // -1 becomes 1.
    g->setCurrentCell(qBound(1, wasRow, int(rows_.size())), VcNumber);
    // Setting the current cell in code is no mouse click, so the tabs have to be loaded by a
    // direct call.
    AdvStringGrid1Click();
}

// Gives null for the heading row, for no current row and for a row beyond rows_. The pointer leads
// into rows_ itself, so it must not be kept across a search, which refills that vector.
const rlt060::VisitRow* TJUG040F1::chosenRow() const
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(rows_.size()))
        return nullptr;
    return &rows_[size_t(row - 1)];
}

// Returns a copy of the visit's key, which, unlike chosenRow's pointer, doesn't depend on rows_
// staying unchanged. Save and delete use it.
std::optional<VisitDay> TJUG040F1::chosen() const
{
    if (const rlt060::VisitRow* v = chosenRow())
        return v->day;
    return std::nullopt;
}

void TJUG040F1::markActiveTab()
{
    QTabBar* bar = ui->PageControl1->tabBar();
    // An invalid QColor gives a tab back its default text colour, so the tab marked before needs
    // no separate reset.
    for (int i = 0; i < bar->count(); ++i)
        bar->setTabTextColor(i, i == ui->PageControl1->currentIndex() ? QColor(Qt::blue) : QColor());
}

// Loads the screen for the current row from empty tabs, so entries not saved yet are replaced. The
// buttons go off first and come back only if there is a row to act on.
void TJUG040F1::AdvStringGrid1Click()
{
    for (QPushButton* b : {ui->bbt_insert, ui->bbt_delete, ui->bbt_print})
        b->setEnabled(false);
    ClearAdviceTabs({});
    // Must be emptied before the tabs load, because they append to it; otherwise the previous
    // visit's summary would run on into this one.
    summary_.clear();
    const rlt060::VisitRow* v = chosenRow();
    if (!v)
        return;
    for (QPushButton* b : {ui->bbt_insert, ui->bbt_delete, ui->bbt_print})
        b->setEnabled(true);
    ui->pn_patnum->setText(v->day.PATNUM);
    ui->pn_patnme->setText(v->PATNME);
    ui->pn_sextyp->setText(v->sex);
    ui->pn_agetyp->setText(v->age);
    ui->pn_exmtyp->setText(v->sbk + u'/' + v->typ);
    ui->pn_exmknd->setText(v->knd + u'/' + v->seq);
    ui->pn_pkgnme->setText(v->PKGNME);
    ui->pn_custnm->setText(v->CUSTNM);
    const QDate judged = QDate::fromString(v->JUGDAT, QStringLiteral("yyyyMMdd"));
    // An empty or malformed JUGDAT parses to an invalid date and gives today, which a save would
    // then store as the judgement date.
    ui->dtp_jugdat->setDate(judged.isValid() ? judged : qvs::today());
    // Reset here and not in BuildTransitionAdvice, since the tabs only add to it and the message
    // waits until they have all loaded.
    bad_ = false;
    const VisitDay day = v->day;
    const QString examYear = v->EXAMYY;
    rlt060::VisitTopics topics;
    {
        kit::BusyCursor busy;
        topics = rlt060::TopicsOfVisit(day, examYear);
    }
    for (const Jug040Tab& t : kJug040Tabs) {
        const QString kind = QLatin1String(t.kind);
        // A tab shows if the visit has its topic. Tab 4 also shows for topic "9" or when yearBad
        // is set: with the codes "1" and "9", tabs 1 and 4 appear and 2, 3 and 5 are hidden.
        const bool has = topics.codes.contains(kind) ||
                         (kind == u"4" && (topics.codes.contains(QStringLiteral("9")) || topics.yearBad));
        QWidget* sheet = findChild<QWidget*>(QLatin1String(t.sheet));
        // A hidden tab isn't loaded and keeps the cleared state from above; the notice leaves it
        // out as well.
        ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(sheet), has);
        if (has)
            BuildTransitionAdvice(kind, QLatin1String(t.place));
    }
    // The sixth tab is loaded whatever the topics are. Ahead of the loop, LoadOverall would be
    // given an empty summary_.
    BuildTransitionAdvice(QStringLiteral("6"), QStringLiteral("TAB06"));
    if (bad_)
        qvs::showMessage(this, QStringLiteral("저장된 값 중 숫자가 아닌 값이 있어 그 항목은 비워 두었습니다."));
}

// Appends to what the memo holds, so a caller that loads afresh has to clear it first or the lines
// would double. A name without a memo is ignored.
void TJUG040F1::addLines(const QString& memo, const QStringList& lines)
{
    auto* m = findChild<QTextEdit*>(memo);
    if (!m)
        return;
    // The newline is put in only after existing text: "B" and "C" added to "A" give three lines,
    // while an empty memo starts with "B" and no blank line.
    for (const QString& line : lines)
        m->setPlainText(m->toPlainText().isEmpty() ? line : m->toPlainText() + u'\n' + line);
}

// Fills a tab that has no saved row. Only the named controls change, so the defaults set by
// ClearAdviceTabs stand for the rest. Names without a control and ids without a button are passed
// over, and memo lines are added to the text, not put in its place.
void TJUG040F1::showProposal(const jug040::Proposal& p)
{
    for (auto it = p.boxes.begin(); it != p.boxes.end(); ++it)
        if (auto* b = findChild<QCheckBox*>(it.key()))
            b->setChecked(it.value());
    for (auto it = p.radios.begin(); it != p.radios.end(); ++it)
        if (QButtonGroup* g = group(it.key()); g && g->button(it.value()))
            g->button(it.value())->setChecked(true);
    for (auto it = p.memos.begin(); it != p.memos.end(); ++it)
        addLines(it.key(), it.value());
}

void TJUG040F1::showState(const jug040::TabState& s)
{
    // A stored false matters as much as a true, because ClearAdviceTabs leaves some boxes ticked
    // by default.
    for (auto it = s.boxes.begin(); it != s.boxes.end(); ++it)
        if (auto* b = findChild<QCheckBox*>(it.key()))
            b->setChecked(it.value());
    for (auto it = s.radios.begin(); it != s.radios.end(); ++it)
        if (QButtonGroup* g = group(it.key()); g && g->button(it.value()))
            g->button(it.value())->setChecked(true);
    // Texts go last. A box going off empties its edits, and rg_ans322 empties ed_ans322 for a
    // choice other than 3, so a text set earlier could be wiped by those handlers.
    for (auto it = s.texts.begin(); it != s.texts.end(); ++it) {
        if (auto* e = findChild<QLineEdit*>(it.key()))
            e->setText(it.value());
        else if (auto* m = findChild<QTextEdit*>(it.key()))
            m->setPlainText(it.value());
    }
}

// The counterpart of showState: collects the controls that PrescriptionControls names for this
// kind, for saving and for printing.
jug040::TabState TJUG040F1::tabState(const QString& anstyp) const
{
    jug040::TabState s;
    for (const QString& name : jug040::PrescriptionControls(anstyp)) {
        // Each name is tried as a radio group, a box, an edit and then a memo. A group with
        // nothing checked gets no entry, while boxes and texts are entered even when off or empty.
        if (QButtonGroup* g = group(name)) {
            if (g->checkedId() >= 0)
                s.radios.insert(name, g->checkedId());
        } else if (auto* b = findChild<QCheckBox*>(name)) {
            s.boxes.insert(name, b->isChecked());
        } else if (auto* e = findChild<QLineEdit*>(name)) {
            s.texts.insert(name, e->text());
        } else if (auto* m = findChild<QTextEdit*>(name)) {
            s.texts.insert(name, m->toPlainText());
        }
    }
    return s;
}

void TJUG040F1::BuildTransitionAdvice(const QString& kind, const QString& place)
{
    // For TAB06 this leaves mm_rema61 to mm_rema65 alone, which the lifestyle tabs loaded just
    // before have filled.
    ClearAdviceTabs(place);
    const rlt060::VisitRow* v = chosenRow();
    if (!v)
        return;
    if (kind == u"6") {
        jug040::OverallTab t;
        {
            kit::BusyCursor busy;
            t = jug040::LoadOverall(v->day, v->age, summary_);
        }
        // Only ever added to, so that a later tab without bad values doesn't hide what an earlier
        // one found.
        bad_ = bad_ || t.bad;
        addLines(QStringLiteral("mm_rema66"), t.depression);
        addLines(QStringLiteral("mm_rema67"), t.cognition);
        ui->ed_bolval->setText(t.glucose);
        ui->ed_pulvl1->setText(t.systolic);
        ui->ed_pulvl2->setText(t.diastolic);
        // Without a value the group stays unanswered, and an id that has no button is ignored.
        if (t.bolv21)
            if (QAbstractButton* b = group("rg_bolv21")->button(*t.bolv21))
                b->setChecked(true);
        if (t.pulv21)
            if (QAbstractButton* b = group("rg_pulv21")->button(*t.pulv21))
                b->setChecked(true);
        // The position in the list is the link to the stored flags: cbx_bolv31 belongs to
        // bolv3[0]. bbt_insertClick uses the same order, and the two have to be changed together.
        const QList<QCheckBox*> bolv = {ui->cbx_bolv31, ui->cbx_bolv32, ui->cbx_bolv33};
        const QList<QCheckBox*> pulv = {ui->cbx_pulv31, ui->cbx_pulv32, ui->cbx_pulv33};
        for (int i = 0; i < 3; ++i) {
            bolv[i]->setChecked(t.bolv3[i]);
            pulv[i]->setChecked(t.pulv3[i]);
        }
        // Without a saved judgement these fields stay empty from the clearing above. The texts
        // further down are set in either case.
        if (t.saved) {
            ui->pn_jugtyp->setText(t.JUGTYP);
            ui->pn_mancod->setText(t.MANCOD);
            ui->pn_mannme->setText(t.mannme);
            ui->pn_discd1->setText(t.discd[0]);
            ui->pn_discd2->setText(t.discd[1]);
            ui->pn_discd3->setText(t.discd[2]);
            ui->ed_jugnme->setText(t.JUGNME);
        }
        ui->mm_jugtxt->setPlainText(t.jugtxt);
        ui->mm_jugtx2->setPlainText(t.jugtx2);
        ui->mm_jugtx3->setPlainText(t.jugtx3);
        ui->mm_jugtx4->setPlainText(t.jugtx4);
        ui->mm_jugtx5->setPlainText(t.jugtx5);
        ui->mm_jugtx6->setPlainText(t.jugtx6);
        return;
    }
    jug040::AdviceTab a;
    {
        kit::BusyCursor busy;
        a = jug040::LoadAdvice(v->day, kind, v->EXAMYY, v->sex);
    }
    bad_ = bad_ || a.bad;
    if (kind == u"5") {
        ui->ed_height->setText(a.HEIGHT);
        ui->ed_weight->setText(a.WEIGHT);
        ui->ed_waistv->setText(a.WAISTV);
        ui->ed_bmival->setText(a.BMIVAL);
    }
    // Kind "3" gives mm_rema63, the memo on the judgement tab that repeats this tab's advice.
    const QString summaryMemo = QStringLiteral("mm_rema6") + kind;
    // Only saved answers reach the summary memo and summary_. A proposal fills its own tab but
    // stays out of the overall judgement until it is saved and the visit is loaded again.
    if (a.saved) {
        bool wrong = false;
        showState(jug040::StateOf(a.row, &wrong));
        bad_ = bad_ || wrong;
        addLines(summaryMemo, a.summary.lines);
        jug040::AppendSummary(summary_, a.summary.parts);
    } else {
        showProposal(a.proposal);
    }
}

// Sets what is open from the boxes as they stand. It is needed because setChecked with an
// unchanged value gives no signal; unlike the toggle handlers it leaves the texts alone.
void TJUG040F1::syncOpenEdits()
{
    for (auto it = jug040OpenedBy().begin(); it != jug040OpenedBy().end(); ++it) {
        const bool on = findChild<QCheckBox*>(it.key())->isChecked();
        for (const QString& e : it.value())
            findChild<QLineEdit*>(e)->setEnabled(on);
    }
    for (auto it = jug040MemoOf().begin(); it != jug040MemoOf().end(); ++it) {
        const bool on = findChild<QCheckBox*>(it.key())->isChecked();
        QTextEdit* memo = findChild<QTextEdit*>(it.value());
        memo->setEnabled(on);
        memo->setReadOnly(!on);
    }
    ui->ed_ans322->setEnabled(group("rg_ans322")->checkedId() == 3);
}

// Empties one tab, or all six for an empty place, and then puts in the default ticks and texts.
void TJUG040F1::ClearAdviceTabs(const QString& place)
{
    static const QHash<QString, QStringList> checkedByDefault = {
        {"TAB02", {"cbx_an2202", "cbx_an2203", "cbx_an2205"}},
        {"TAB03", {"cbx_ans311", "cbx_ans313", "cbx_ans314"}},
        {"TAB04", {"cbx_an4211"}}};
    static const QHash<QString, QString> textByDefault = {{"ed_an2212", "2"}, {"ed_an2213", "5"}, {"ed_an2214", "5"}};
    for (int i = 1; i <= 6; ++i) {
        const QString tab = QStringLiteral("TAB0%1").arg(i);
        if (!place.isEmpty() && place != tab)
            continue;
        QWidget* sheet = findChild<QWidget*>(QStringLiteral("TabSheet%1").arg(i));
        for (QCheckBox* b : sheet->findChildren<QCheckBox*>())
            b->setChecked(false);
        // groups_ covers the whole screen; a group counts to the tab on which its first button
        // lies.
        for (auto it = groups_.begin(); it != groups_.end(); ++it)
            if (sheet->isAncestorOf(it.value()->buttons().value(0)))
                kit::ClearRadios(it.value());
        // The judgement tab shows each lifestyle tab's summary memo; that tab clears it.
        for (QTextEdit* m : sheet->findChildren<QTextEdit*>())
            if (i < 6 || !jug040SummaryMemo(m->objectName()))
                m->clear();
        // Looked up from the screen, not from the sheet, because the memo lies on another page:
        // clearing TAB02 empties mm_rema62, clearing TAB06 does not.
        if (i < 6)
            findChild<QTextEdit*>(QStringLiteral("mm_rema6%1").arg(i))->clear();
        for (QLineEdit* e : sheet->findChildren<QLineEdit*>())
            e->clear();
        // Only the pn_ labels carry values; the others are captions and must keep their text.
        for (QLabel* p : sheet->findChildren<QLabel*>())
            if (p->objectName().startsWith(u"pn_"))
                p->clear();
        // The defaults have to follow the clearing, which would wipe them.
        for (const QString& b : checkedByDefault.value(tab))
            findChild<QCheckBox*>(b)->setChecked(true);
        // The table isn't split by tab, so the ancestor test keeps the clearing of one tab from
        // overwriting entries on another.
        for (auto it = textByDefault.begin(); it != textByDefault.end(); ++it)
            if (auto* e = findChild<QLineEdit*>(it.key()); sheet->isAncestorOf(e))
                e->setText(it.value());
    }
    syncOpenEdits();
}

// A second press closes the pop-up again. raise() is needed to bring it in front of sibling
// controls that overlap it.
void TJUG040F1::pn_jugtypClick()
{
    QWidget* pop = ui->pn_viwtyp;
    if (pop->isVisible()) {
        pop->hide();
        return;
    }
    pop->setGeometry(685, 382, 180, 120);
    pop->raise();
    pop->show();
}

// Name and code are taken together. The name goes to an edit and can be reworded there, while the
// code in pn_jugtyp also decides which diseases are offered.
void TJUG040F1::AdvStringGrid5DblClick()
{
    StringGrid* g = ui->AdvStringGrid5;
    const int row = g->currentRow();
    if (row < 1 || g->cells(KcName, row).isEmpty())
        return;
    ui->ed_jugnme->setText(g->cells(KcName, row));
    ui->pn_jugtyp->setText(g->cells(KcCode, row));
    ui->pn_viwtyp->hide();
}

// Does nothing until a judgement kind is set, since the disease list is chosen by it. Both lists
// are filled at each opening, so a kind changed in between takes effect.
void TJUG040F1::pn_mannmeClick()
{
    if (ui->pn_jugtyp->text().isEmpty())
        return;
    QWidget* pop = ui->pn_viwtp3;
    if (pop->isVisible()) {
        pop->hide();
        return;
    }
    FillJudgementCodeGrids(QStringLiteral("ASG02"));
    FillJudgementCodeGrids(QStringLiteral("ASG06"));
    pop->setGeometry(550, 145, 423, 213);
    pop->raise();
    pop->show();
}

// pn_mancod is what a save stores; pn_mannme only shows the name. The pop-up isn't hidden here,
// unlike the one for the kind.
void TJUG040F1::AdvStringGrid6DblClick()
{
    StringGrid* g = ui->AdvStringGrid6;
    const int row = g->currentRow();
    if (row < 1 || g->cells(FcNumber, row).isEmpty())
        return;
    ui->pn_mancod->setText(g->cells(FcCode, row));
    ui->pn_mannme->setText(g->cells(FcName, row));
}

void TJUG040F1::AdvStringGrid2DblClick()
{
    StringGrid* g = ui->AdvStringGrid2;
    QLabel* panels[] = {ui->pn_discd1, ui->pn_discd2, ui->pn_discd3};
    for (QLabel* p : panels)
        p->clear();
    const int row = g->currentRow();
    if (row < 1 || g->cells(DcNumber, row).trimmed().isEmpty())
        return;
    // A double click sets the mark or takes it away again; an empty cell means not marked.
    g->setCells(DcMark, row, g->cells(DcMark, row).isEmpty() ? QStringLiteral("◀") : QString());
    if (kit::MarkedCount(g, DcMark) > 3) {
        qvs::showMessage(this, QStringLiteral("질병코드는 3개까지 선택이 가능합니다."));
        g->viewport()->update();
        return;
    }
    // The panels fill in grid order, not in the order of marking: row 7 marked first and row 2
    // second puts row 2 in pn_discd1 and row 7 in pn_discd2. A save takes the panels' text, not
    // the marks.
    int next = 0;
    for (int r = 1; r < g->rowCount() && next < 3; ++r)
        if (!g->cells(DcMark, r).isEmpty())
            panels[next++]->setText(jug040::DiseasePanelText(g->cells(DcCode, r)));
    g->viewport()->update();
}

// Stores only the tab in front: the sixth as the judgement, one of the others as the prescription
// of its kind.
void TJUG040F1::bbt_insertClick()
{
    const std::optional<VisitDay> day = chosen();
    if (!day)
        return;
    const QString doctor = kit::ComboCode(ui->cbx_doctor);
    QWidget* page = ui->PageControl1->currentWidget();
    jug040::Outcome o;
    if (page == ui->TabSheet6) {
        jug040::JudgementEntry e{.doctor = doctor,
                                 .jugdat = ui->dtp_jugdat->date().toString(QStringLiteral("yyyyMMdd")),
                                 .JUGTYP = ui->pn_jugtyp->text(),
                                 .MANCOD = ui->pn_mancod->text(),
                                 .JUGNME = ui->ed_jugnme->text(),
                                 .jugtxt = ui->mm_jugtxt->toPlainText(),
                                 .jugtx2 = ui->mm_jugtx2->toPlainText(),
                                 .jugtx3 = ui->mm_jugtx3->toPlainText(),
                                 .jugtx4 = ui->mm_jugtx4->toPlainText(),
                                 .jugtx5 = ui->mm_jugtx5->toPlainText()};
        // With nothing checked the id is -1; the entry's field is then left as it is, so that -1
        // doesn't pass for an answer.
        if (const int b = group("rg_bolv21")->checkedId(); b >= 0)
            e.bolv21 = b;
        if (const int p = group("rg_pulv21")->checkedId(); p >= 0)
            e.pulv21 = p;
        const QCheckBox* bolv[] = {ui->cbx_bolv31, ui->cbx_bolv32, ui->cbx_bolv33};
        const QCheckBox* pulv[] = {ui->cbx_pulv31, ui->cbx_pulv32, ui->cbx_pulv33};
        for (int i = 0; i < 3; ++i) {
            e.bolv3[i] = bolv[i]->isChecked();
            e.pulv3[i] = pulv[i]->isChecked();
        }
        e.discd[0] = ui->pn_discd1->text();
        e.discd[1] = ui->pn_discd2->text();
        e.discd[2] = ui->pn_discd3->text();
        {
            kit::BusyCursor busy;
            o = jug040::SaveJudgement(jug040::JudgementRow(*day, e), G_UserId);
        }
        if (o.written) {
            // The list isn't searched again, so the new date goes into rows_ and the grid by hand.
            // rows_ needs the plain yyyyMMdd form, because the reload below parses it; only the
            // cell gets the dashed one. The row is at least 1, as chosen() gave a visit.
            const int row = ui->AdvStringGrid1->currentRow();
            rows_[size_t(row - 1)].JUGDAT = e.jugdat;
            ui->AdvStringGrid1->setCells(VcJugdat, row, fmt::Dashed(e.jugdat));
        }
    } else {
        // Index 0 to 4 becomes kind "1" to "5"; a page outside that range has no prescription and
        // nothing is saved.
        const int tab = ui->PageControl1->indexOf(page);
        if (tab < 0 || tab > 4)
            return;
        const QString anstyp = QString::number(tab + 1);
        kit::BusyCursor busy;
        o = jug040::SavePrescription(jug040::PrescriptionRow(*day, anstyp, tabState(anstyp)));
    }
    // A failed save returns before the reload, so the entries stay on screen for another try.
    if (!o.written) {
        qvs::showMessage(this, o.message);
        return;
    }
    ui->StatusBar1->showMessage(o.message);
    AdvStringGrid1Click();
}

// Asks first, then deletes either the front tab's row or, with cbx_deltyp ticked, everything
// stored for the visit, whichever tab is in front.
void TJUG040F1::bbt_deleteClick()
{
    const std::optional<VisitDay> day = chosen();
    if (!day)
        return;
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    QWidget* page = ui->PageControl1->currentWidget();
    const bool everything = ui->cbx_deltyp->isChecked();
    jug040::Outcome o;
    {
        kit::BusyCursor busy;
        if (everything)
            o = jug040::DeleteEverything(*day);
        else if (page == ui->TabSheet6)
            o = jug040::DeleteJudgement(*day);
        else
            o = jug040::DeletePrescription(*day, QString::number(ui->PageControl1->indexOf(page) + 1));
    }
    if (o.written)
        ui->StatusBar1->showMessage(o.message);
    // The judgement date goes with the judgement row only.
    if (o.written && (everything || page == ui->TabSheet6)) {
        // The date is emptied in both places before the reload, which then finds no valid date and
        // offers today.
        const int row = ui->AdvStringGrid1->currentRow();
        rows_[size_t(row - 1)].JUGDAT.clear();
        ui->AdvStringGrid1->setCells(VcJugdat, row, {});
    }
    AdvStringGrid1Click();
}

// The sixth tab prints the notice through JUG041F2, the others their own sheet through JUG041F1.
// Both dialogs get their input as dynamic properties, so the property names used here are the
// agreement with them.
void TJUG040F1::bbt_printClick()
{
    const rlt060::VisitRow* v = chosenRow();
    if (!v)
        return;
    QWidget* page = ui->PageControl1->currentWidget();
    const bool notice = page == ui->TabSheet6;
    // exec() runs its own event loop, during which the dialog can be destroyed, for instance along
    // with its parent. The QPointer then turns null, the results read as empty and the delete does
    // nothing.
    QPointer<QDialog> holder =
        qvs::DialogRegistry::create(notice ? QStringLiteral("JUG041F2") : QStringLiteral("JUG041F1"), this);
    if (!holder)
        return;
    holder->setProperty("patnme", v->PATNME);
    holder->setProperty("sextyp", v->sex);
    holder->setProperty("doctor", kit::ComboCode(ui->cbx_doctor));
    holder->setProperty("preview", ui->cbx_prntyp->isChecked());
    // The tabs' controls as they stand; the older notice prints from them.
    auto controlsOf = [this](const QStringList& anstyps, std::initializer_list<QWidget*> more) {
        // One flat map from object name to value: a number for radios, true or false for boxes,
        // text for the rest. A name met again replaces the earlier value.
        QVariantMap m;
        for (const QString& anstyp : anstyps) {
            const jug040::TabState s = tabState(anstyp);
            for (auto it = s.radios.begin(); it != s.radios.end(); ++it)
                m.insert(it.key(), it.value());
            for (auto it = s.boxes.begin(); it != s.boxes.end(); ++it)
                m.insert(it.key(), it.value());
            for (auto it = s.texts.begin(); it != s.texts.end(); ++it)
                m.insert(it.key(), it.value());
        }
        // Adds controls from outside the tabs' own lists. A group box must be one held in groups_,
        // as its group is used without a null test; unanswered groups are left out, as in
        // tabState.
        for (QWidget* w : more) {
            if (auto* e = qobject_cast<QLineEdit*>(w))
                m.insert(e->objectName(), e->text());
            else if (auto* t = qobject_cast<QTextEdit*>(w))
                m.insert(t->objectName(), t->toPlainText());
            else if (auto* b = qobject_cast<QCheckBox*>(w))
                m.insert(b->objectName(), b->isChecked());
            else if (auto* g = qobject_cast<QGroupBox*>(w); g && group(g->objectName())->checkedId() >= 0)
                m.insert(g->objectName(), group(g->objectName())->checkedId());
        }
        return m;
    };
    if (notice) {
        const VisitDay& d = v->day;
        // judgeDate is the date in the list row, not the one in dtp_jugdat, so a date changed but
        // not saved isn't printed.
        for (const auto& [name, value] : {std::pair<const char*, QString>{"PATNUM", d.PATNUM}, {"EXMDAT", d.EXMDAT},
                                          {"EXMSBK", d.EXMSBK}, {"EXMTYP", d.EXMTYP}, {"EXMKND", d.EXMKND},
                                          {"EXMSEQ", d.EXMSEQ}, {"ORDDAT", d.ORDDAT}, {"agetyp", v->age},
                                          {"examYear", v->EXAMYY}, {"judgeDate", v->JUGDAT}, {"custnm", v->CUSTNM},
                                          {"resno", v->RESNO}})
            holder->setProperty(name, value);
        holder->setProperty("noticeDate", ui->dtp_prndat->date());
        // Kinds of the visible lifestyle tabs only: with tabs 1 and 4 showing this is "1", "4",
        // and the controls of hidden tabs aren't collected.
        QStringList shown;
        for (int i = 0; i < 5; ++i)
            if (ui->PageControl1->isTabVisible(i))
                shown << QString::number(i + 1);
        holder->setProperty("shownTabs", shown);
        holder->setProperty(
            "controls",
            controlsOf(shown, {ui->ed_bolval, ui->ed_pulvl1, ui->ed_pulvl2, ui->rg_bolv21, ui->rg_pulv21, ui->cbx_bolv31,
                               ui->cbx_bolv32, ui->cbx_bolv33, ui->cbx_pulv31, ui->cbx_pulv32, ui->cbx_pulv33,
                               ui->mm_jugtxt, ui->ed_jugnme, ui->mm_jugtx2, ui->mm_jugtx3, ui->mm_jugtx4, ui->mm_jugtx5,
                               ui->mm_jugtx6}));
    } else {
        const QString anstyp = QString::number(ui->PageControl1->indexOf(page) + 1);
        holder->setProperty("anstyp", anstyp);
        holder->setProperty("blank", group("rg_prntyp")->checkedId() == 1);
        holder->setProperty("orddat", fmt::Dashed(v->day.ORDDAT));
        // The obesity sheet prints the measurements shown beside its answers.
        holder->setProperty("controls",
                            controlsOf({anstyp}, {ui->ed_height, ui->ed_weight, ui->ed_waistv, ui->ed_bmival}));
    }
    holder->exec();
    // The dialog reports back through its own properties, which must be read before the delete. An
    // error takes precedence over the summary.
    const QString error = holder ? holder->property("error").toString() : QString();
    const QString summary = holder ? holder->property("summary").toString() : QString();
    delete holder;
    if (!error.isEmpty())
        qvs::showMessage(this, error);
    else if (!summary.isEmpty())
        ui->StatusBar1->showMessage(summary);
}
