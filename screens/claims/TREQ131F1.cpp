/*
 * Builds the claims dialog for one visit's cancer results and moves data between its widgets, the
 * organ tabs and the req131 functions. The visit arrives as dynamic properties, read at the first
 * show; bbt_SelectClick() then resets the panels, fills the header and loads the questionnaire
 * tab. Later tab changes go through PageControl1Change(), where the distance from TabSheet3 gives
 * the organ number 1..5 that also indexes organs_ and the order types. Saving follows the current
 * tab: the questionnaire is written with the cancer classes and amounts, an organ tab saves
 * itself. The health centre is saved separately by its own button.
 */
#include "screens/claims/TREQ131F1.h"
#include "platform/core/Today.h"
#include "ui_TREQ131F1.h"

#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "app/shell/Application.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ131F1Rules.h"
#include "screens/results/CancerQuestionnaire.h"
#include "screens/results/CancerTabParts.h"
#include "screens/results/CancerTabs.h"
#include "screens/results/TRLT014F1Rules.h"

#include <QButtonGroup>
#include <QDate>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QStatusBar>

namespace {

// The factory passes nothing but a parent, so the visit cannot come through the constructor;
// takeOpenerTexts() reads it from properties instead.
const qvs::DialogRegistrar req131Registration("REQ131F1",
                                              [](QWidget* parent) -> QDialog* { return new TREQ131F1(parent); });

// The length of this list also decides what is visible: the constructor hides the columns from
// index 6 on, which keeps RsMark out of sight.
const QStringList req131ResultHead{"순번", "검사항목(0)", "검사결과", "참고치", "단위", "구분"};
// In the order of the organ numbers, so organ 3 takes index 2, 대장암.
const QStringList req131OrganNames{"위암", "유방암", "대장암", "간암", "자궁경부암"};

// A property that was not set reads as an empty string, so a missing text needs no check of its
// own.
QString req131Prop(const QObject* o, const char* name) { return o->property(name).toString().trimmed(); }

}  // namespace

TREQ131F1::TREQ131F1(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TREQ131F1>())
{
    ui->setupUi(this);
    ui->StatusBar1->setSizeGripEnabled(false);
    QGroupBox* const boxes[5] = {ui->rg_cantp1, ui->rg_cantp2, ui->rg_cantp3, ui->rg_cantp4, ui->rg_cantp5};
    for (int i = 0; i < 5; ++i)
        classGroups_[size_t(i)] = kit::RadioGroup(boxes[i], 0);

    StringGrid* g = ui->AdvStringGrid18;
    g->setColCount(ResultColumns);
    g->setRowCount(2);
    g->setFixedRows(1);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->resetTo(req131ResultHead);
    for (int c = 0; c < ResultColumns; ++c)
        g->setColumnHidden(c, c >= req131ResultHead.size());
    // The widths belong to the six visible columns, RsNumber to RsWord.
    for (const auto& [c, w] : {std::pair{0, 36}, {1, 96}, {2, 56}, {3, 56}, {4, 36}, {5, 34}})
        g->setColumnWidth(c, w);

    questionnaire_ = new canq::CancerQuestionnaire(ui->TabSheet3);
    ui->TabSheet3->layout()->addWidget(questionnaire_);
    connect(questionnaire_, &canq::CancerQuestionnaire::saveRequested, this, &TREQ131F1::bbt_updateClick);
    connect(questionnaire_, &canq::CancerQuestionnaire::status, ui->StatusBar1,
            [this](const QString& t) { ui->StatusBar1->showMessage(t); });
    // The order here must match the sheets below and the order types 1..5, because organTab()
    // finds a tab by its position alone. The sheets own the widgets, organs_ just points to them.
    organs_ = {new cantab::StomachTab(ui->TabSheet4), new cantab::BreastTab(ui->TabSheet5),
               new cantab::ColorectalTab(ui->TabSheet6), new cantab::LiverTab(ui->TabSheet7),
               new cantab::CervixTab(ui->TabSheet8)};
    QWidget* const sheets[5] = {ui->TabSheet4, ui->TabSheet5, ui->TabSheet6, ui->TabSheet7, ui->TabSheet8};
    for (int i = 0; i < 5; ++i) {
        sheets[i]->layout()->addWidget(organs_[size_t(i)]);
        organs_[size_t(i)]->setJudging(true);
        organs_[size_t(i)]->setClaims(true);
        connect(organs_[size_t(i)], &cantab::OrganTab::status, ui->StatusBar1,
                [this](const QString& t) { ui->StatusBar1->showMessage(t); });
    }

    connect(ui->bbt_Select, &QPushButton::clicked, this, [this] { qvs::guarded([this] { bbt_SelectClick(); }); });
    connect(ui->bbt_update, &QPushButton::clicked, this, [this] { qvs::guarded([this] { bbt_updateClick(); }); });
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QDialog::close);
    connect(ui->bbt_heacod, &QPushButton::clicked, this, [this] { bbt_heacodClick(); });
    connect(ui->bbt_insave, &QPushButton::clicked, this, [this] { qvs::guarded([this] { bbt_insaveClick(); }); });
    connect(ui->ed_healcd, &QLineEdit::textEdited, ui->pn_healnm, [this] { ui->pn_healnm->clear(); });
    connect(ui->ed_healcd, &QLineEdit::returnPressed, this, [this] { bbt_heacodClick(); });
    ui->ed_healcd->installEventFilter(this);
    ui->Panel1->installEventFilter(this);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    f5->setContext(Qt::WindowShortcut);
    connect(f5, &QShortcut::activated, this, [this] { qvs::guarded([this] { bbt_SelectClick(); }); });
    // The signal also comes when code switches or hides a page. The page marks follow at once, but
    // the load waits while loading_ is set, so that a search does not load tabs it is only passing
    // through.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this](int) {
        cantab::part::markPages(ui->PageControl1);
        if (!loading_)
            qvs::guarded([this] { PageControl1Change(); });
    });
    cantab::part::markPages(ui->PageControl1);
    // The shown questionnaire page is marked as the organs' sub-pages are.
    if (auto* pages = questionnaire_->findChild<QTabWidget*>(QStringLiteral("PageControl2"))) {
        connect(pages, &QTabWidget::currentChanged, pages, [pages](int) { cantab::part::markPages(pages); });
        cantab::part::markPages(pages);
    }
    // Bound to the current cell and not to a click, so moving with the arrow keys refreshes the
    // result text as well.
    connect(g, &StringGrid::currentCellChanged, this, [this] { AdvStringGrid18Click(); });
}

// Defined here because the unique_ptr needs the complete Ui::TREQ131F1 to delete it, and the
// header just declares that type.
TREQ131F1::~TREQ131F1() = default;

// Must run before the first search, since bbt_SelectClick() stops on an empty PATNUM and
// PageControl1Change() hands the sex, age and dates from here to the tabs.
void TREQ131F1::takeOpenerTexts()
{
    visit_ = VisitDay(req131Prop(this, "PATNUM"), req131Prop(this, "EXMDAT"), req131Prop(this, "EXMSBK"),
                      req131Prop(this, "EXMTYP"), req131Prop(this, "EXMKND"), req131Prop(this, "EXMSEQ"),
                      req131Prop(this, "ORDDAT"));
    EXAMYY_ = req131Prop(this, "EXAMYY");
    JUGDAT_ = req131Prop(this, "JUGDAT");
    PRNDAT_ = req131Prop(this, "PRNDAT");
    ui->pn_patnum->setText(visit_.PATNUM);
    ui->pn_patnme->setText(req131Prop(this, "PATNME"));
    // A number without a birth date shows no sex and age.
    const auto [sex, age] = SexAgeOnVisitDay(req131Prop(this, "RESNO"), visit_.ORDDAT);
    ui->pn_sextyp->setText(sex);
    ui->pn_agetyp->setText(age);
    ui->pn_custcd->setText(req131Prop(this, "CUSTCD"));
    ui->pn_custnm->setText(req131Prop(this, "CUSTNM"));
    ui->pn_pkgnme->setText(req131Prop(this, "PKGNME"));
    ui->pn_insuno->setText(req131Prop(this, "INSUNO"));
    ui->pn_orddat->setText(fmt::Dashed(visit_.ORDDAT));
}

// The properties are read here because the opener can set them between construction and showing.
// shown_ keeps a dialog that is hidden and shown again from repeating the set-up and dropping what
// was entered.
void TREQ131F1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (shown_)
        return;
    shown_ = true;
    takeOpenerTexts();
    qvs::guarded([this] {
        // The code lists and advice grids once per opening.
        for (cantab::OrganTab* t : organs_) {
            // The lists are filled before the search below, so they are ready when a tab first
            // loads its visit.
            t->clear();
            t->fillCodeLists();
            t->loadAdvice({});
        }
        bbt_SelectClick();
    });
}

// Watches two widgets: a double click on Panel1 toggles pn_vietyp and is consumed, while the code
// field's mouse release is passed on after its text is selected.
bool TREQ131F1::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->Panel1 && e->type() == QEvent::MouseButtonDblClick) {
        ui->pn_vietyp->setVisible(!ui->pn_vietyp->isVisible());
        return true;
    }
    // Done on release because the press places the cursor and would undo a selection made earlier.
    if (o == ui->ed_healcd && e->type() == QEvent::MouseButtonRelease)
        ui->ed_healcd->selectAll();
    return QDialog::eventFilter(o, e);
}

// Also called after a questionnaire save to show the recomputed amounts. When the visit row is not
// found the amounts are 0 and each group returns to its first item.
void TREQ131F1::showHeader()
{
    const req131::Header h = req131::LoadHeader(visit_);
    ui->pn_pkgamt->setText(fmt::Money(h.package));
    ui->pn_cstamt->setText(fmt::Money(h.workplace));
    ui->pn_cadamt->setText(fmt::Money(h.workplaceAdded));
    ui->pn_insamt->setText(fmt::Money(h.insurer));
    ui->pn_iadamt->setText(fmt::Money(h.insurerAdded));
    ui->pn_padamt->setText(fmt::Money(h.personalAdded));
    for (int i = 0; i < 5; ++i) {
        QButtonGroup* g = classGroups_[size_t(i)];
        // A found visit with class index -1 has no matching button, so the group is cleared and no
        // item stays checked by mistake. A stored "3" arrives as index 2 and checks the third
        // item.
        if (QAbstractButton* b = h.found ? g->button(h.classes[size_t(i)]) : g->button(0))
            b->setChecked(true);
        else
            kit::ClearRadios(g);
    }
    if (h.found) {
        ui->ed_healcd->setText(h.HEALCD);
        ui->cbx_healtp->setChecked(h.HEALTP);
        ui->pn_healnm->setText(h.healthName);
    }
    QTabWidget* pc = ui->PageControl1;
    QWidget* const sheets[5] = {ui->TabSheet4, ui->TabSheet5, ui->TabSheet6, ui->TabSheet7, ui->TabSheet8};
    // Organs {1, 3} leave the stomach and colorectal sheets visible and hide the other three.
    // Hidden tabs keep their index, so the organ number computed from the index stays right.
    for (int i = 0; i < 5; ++i)
        pc->setTabVisible(pc->indexOf(sheets[i]), h.organs.contains(i + 1));
}

// Everything is reset before the patient check, so an empty PATNUM leaves a blank screen and no
// remains of an earlier visit.
void TREQ131F1::bbt_SelectClick()
{
    for (QLabel* p : {ui->pn_pkgamt, ui->pn_cstamt, ui->pn_cadamt, ui->pn_insamt, ui->pn_iadamt, ui->pn_padamt})
        p->setText(QStringLiteral("0"));
    for (QButtonGroup* g : classGroups_)
        if (QAbstractButton* b = g->button(0))
            b->setChecked(true);
    ui->mm_reslt2->clear();
    for (cantab::OrganTab* t : organs_)
        t->clear();
    if (visit_.PATNUM.isEmpty())
        return;
    // Hiding tabs and switching to the questionnaire can both emit currentChanged; the flag holds
    // those loads back.
    loading_ = true;
    showHeader();
    ui->PageControl1->setCurrentWidget(ui->TabSheet3);
    loading_ = false;
    // Called directly because setCurrentWidget() emits nothing when the questionnaire is already
    // the current page.
    PageControl1Change();
}

// Loads the current page anew from the stored visit, so entries not yet saved on that page are
// replaced.
void TREQ131F1::PageControl1Change()
{
    ui->mm_reslt2->clear();
    // Relies on the organ sheets following TabSheet3 in order: with TabSheet3 at index 0,
    // TabSheet6 at index 3 gives organ 3.
    const int organ = ui->PageControl1->currentIndex() - ui->PageControl1->indexOf(ui->TabSheet3);
    if (organ == 0) {
        questionnaire_->load(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
        // The questionnaire has no organ items, so the rows of the organ shown before must not
        // stay beside it.
        ClearGrid(ui->AdvStringGrid18);
        ui->AdvStringGrid18->resetTo(req131ResultHead);
        return;
    }
    if (cantab::OrganTab* t = organTab(organ)) {
        ui->pn_titnme->setText(req131OrganNames.value(organ - 1));
        t->load(visit_,
                {.PRNDAT = PRNDAT_, .JUGDAT = JUGDAT_, .JUGDOT = {}, .EXAMYY = EXAMYY_, .sex = ui->pn_sextyp->text()});
        t->setWritable(true);
        loadResultGrid(organ);
    }
}

// Returns nullptr outside 1..5, which the callers use as their test for an organ page.
cantab::OrganTab* TREQ131F1::organTab(int organ) const
{
    return organ >= 1 && organ <= int(organs_.size()) ? organs_[size_t(organ - 1)] : nullptr;
}

void TREQ131F1::loadResultGrid(int organ)
{
    StringGrid* g = ui->AdvStringGrid18;
    // Rebuilding the grid can move the current cell, which would run AdvStringGrid18Click() on
    // half-filled rows.
    const QSignalBlocker quiet(g);
    g->resetTo(req131ResultHead);
    const auto lines = rlt014::LabLines(visit_, QString::number(organ), ui->pn_sextyp->text());
    if (lines.empty())
        return;
    // One row more than the lines, for the fixed heading row; line i therefore sits in row i + 1.
    g->setRowCount(int(lines.size()) + 1);
    g->setHeadingCount(RsName, int(lines.size()));
    for (int i = 0; i < int(lines.size()); ++i) {
        const rlt014::LabLine& l = lines[size_t(i)];
        g->setRow(i + 1, {QString::number(i + 1), l.name, l.result, l.range, l.unit, l.word});
        g->setCells(RsMark, i + 1, l.mark);
        // A flagged row: blue for low, red for high, on a light grey ground.
        const QColor text = l.mark.isEmpty() ? QColor(Qt::black) : l.mark == u"◀" ? QColor(Qt::blue) : QColor(Qt::red);
        for (int c = RsNumber; c <= RsWord; ++c)
            if (GridItem* it = g->item(i + 1, c)) {
                it->setForeground(text);
                it->setBackground(l.mark.isEmpty() ? QBrush() : QBrush(QColor(0xE3, 0xE3, 0xE3)));
            }
    }
}

// The text is cleared first, so a heading, an empty row or no current cell (row -1) leaves it
// blank.
void TREQ131F1::AdvStringGrid18Click()
{
    ui->mm_reslt2->clear();
    StringGrid* g = ui->AdvStringGrid18;
    const int r = g->currentRow();
    if (r < 1 || g->cells(RsNumber, r).trimmed().isEmpty())
        return;
    ui->mm_reslt2->setPlainText(g->cells(RsResult, r).trimmed());
}

// Undoes the shift made by req131::ClassItem(): the third item has id 2 and is stored as "3", and
// a group with nothing checked has id -1 and gives "0".
std::array<QString, 5> TREQ131F1::classes() const
{
    std::array<QString, 5> c;
    for (int i = 0; i < 5; ++i)
        c[size_t(i)] = QString::number(classGroups_[size_t(i)]->checkedId() + 1);
    return c;
}

// Serves both the save button and the questionnaire's own save request. The cancer classes are
// written with the questionnaire alone, so a class changed while an organ tab is open is not
// stored by saving that tab.
void TREQ131F1::bbt_updateClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    const int organ = ui->PageControl1->currentIndex() - ui->PageControl1->indexOf(ui->TabSheet3);
    if (organ == 0) {
        kit::BusyCursor busy;
        const req131::Saved s =
            req131::SaveQuestionnaire(visit_, questionnaire_->columns(), classes(), ui->pn_custcd->text());
        // Released before the message box, which would otherwise wait for the user under a busy
        // cursor.
        busy.release();
        if (s == req131::Saved::Missing) {
            qvs::showMessage(this, req131::SavedMessage(s));
            return;
        }
        ui->StatusBar1->showMessage(req131::SavedMessage(s));
        // The save recomputes amounts from the classes, so the panels are read back from the visit
        // and not worked out here.
        showHeader();
        questionnaire_->load(visit_, ui->pn_sextyp->text(), ui->pn_agetyp->text());
        return;
    }
    if (cantab::OrganTab* t = organTab(organ)) {
        const cantab::OrganTab::Outcome o = t->save(qvs::today().toString(QStringLiteral("yyyyMMdd")));
        // A refusal opens a message that must be answered; any other outcome goes to the status
        // bar.
        if (o.refused)
            qvs::showMessage(this, o.message);
        else
            ui->StatusBar1->showMessage(o.message);
        // The grid is read apart from the tab, so it would show old results if the save wrote
        // items.
        if (o.itemsWritten)
            loadResultGrid(organ);
    }
}

// Searches the "HLC" codes, the same group in which LoadHeader() looks up the stored centre's
// name.
void TREQ131F1::bbt_heacodClick()
{
    kit::SearchInto(this, kit::SearchKind::Code, ui->ed_healcd, ui->pn_healnm,
                    {.text = {}, .code1 = QStringLiteral("HLC"), .code2 = {}, .code3 = {}});
}

// Writes the centre and its flag at once, without the questionnaire, the classes or the amounts.
void TREQ131F1::bbt_insaveClick()
{
    if (visit_.PATNUM.isEmpty())
        return;
    if (req131::SaveHealthCentre(VisitKey::of(visit_), ui->ed_healcd->text(), ui->cbx_healtp->isChecked()))
        ui->StatusBar1->showMessage(QStringLiteral("보건소 자료가 수정 되었습니다."));
}
