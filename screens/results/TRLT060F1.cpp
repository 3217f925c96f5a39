/*
 * Lists visits by the filters on screen and, for the chosen visit, shows one tab per applicable
 * topic with its answers, score and category, which can be saved or deleted. Picking a row, by
 * mouse, search or reload, decides which tabs are visible and then loads only the tab in front;
 * the others load when they are opened. The grid row, rows_, the tab pages and groups_ are tied
 * together by position alone, so their orders must stay in step. Saving and deleting work on the
 * current row and the front tab, then run the list query again.
 */
#include "screens/results/TRLT060F1.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/Radios.h"
#include "app/kit/Search.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "ui_TRLT060F1.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTabBar>
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "screens/results/LifeVisitList.h"

namespace {

// The factory ignores the parent it is handed and builds the screen without one.
const qvs::ScreenRegistrar rlt060Screen("RLT060F1", [](QWidget*) -> QWidget* { return new TRLT060F1(nullptr); });

}  // namespace

TRLT060F1::TRLT060F1(QWidget* parent) : QWidget(parent), ui(new Ui::TRLT060F1)
{
    ui->setupUi(this);
    // Closing the screen, by bbt_Exit too, also destroys it, so no pointer to it may be kept past
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    kit::PrepareListGrid(ui->AdvStringGrid1, lifelist::Heading(), lifelist::Widths(), VisitColumns);
    kit::NumberedRadios(ui->rg_status, 0);
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TRLT060F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TRLT060F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TRLT060F1::bbt_cstClick);
    // Any edit of the code empties the name beside it, so a name never stands next to a code it
    // was not looked up for.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    connect(ui->bbt_insert, &QPushButton::clicked, this, &TRLT060F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TRLT060F1::bbt_deleteClick);
    kit::OnF5(this, [this] { bbt_SelectClick(); });
    kit::WireGridMouse(this, ui->AdvStringGrid1,
                       {.click =
                            [this](int row, int col) {
                                // Row 0 is the heading, where a click sorts; any other row picks a
                                // visit.
                                if (row == 0)
                                    headerClick(col);
                                else
                                    AdvStringGrid1Click();
                            },
                        .press =
                            [this](int button, int, int, int) {
                                if (button == Qt::RightButton)
                                    findExaminee();
                            }});
    // AdvStringGrid1Click raises picking_ while it rearranges the tabs, and the page changes that
    // causes must not each load an assessment.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (!picking_)
            PageControl1Change();
    });

    // Binds each topic to its widgets by object name: for question 3 the radio box is "rg_qus",
    // the topic code, then "03". Renaming a widget in the form breaks this without a compile
    // error.
    for (const lifetx::Topic& t : lifetx::Topics()) {
        std::vector<QButtonGroup*> groups;
        for (size_t k = 1; k <= t.questions.size(); ++k) {
            const QString name = QStringLiteral("rg_qus%1%2").arg(t.code).arg(k, 2, 10, QLatin1Char('0'));
            auto* box = findChild<QGroupBox*>(name);
            QButtonGroup* g = kit::NumberedRadios(box, name);
            groups.push_back(g);
            // A press on any caption line of the question takes its answer away.
            const QString caption = QStringLiteral("lb_qus") + name.mid(6);
            // name.mid(6) has cut off "rg_qus", so the caption shares the code and number of its
            // box. A caption of several lines uses the same name with an underscore suffix, and
            // every such label clears the question.
            for (QLabel* label : findChildren<QLabel*>())
                if (label->objectName() == caption || label->objectName().startsWith(caption + u'_'))
                    kit::OnPress(this, label, [g] { kit::ClearRadios(g); });
        }
        // One entry is added per topic, in the order of Topics(), because pageOf() is later used
        // as the index into groups_.
        groups_.push_back(std::move(groups));
        for (const char* panel : {"pn_jugvl", "pn_jugnm"})
            if (auto* p = findChild<QLabel*>(QLatin1String(panel) + t.code)) {
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
                p->setAutoFillBackground(true);
                p->setStyleSheet(QString::fromLatin1(panel) == u"pn_jugvl" ? QStringLiteral("background: yellow;")
                                                                          : QStringLiteral("background: silver;"));
            }
    }
    auto* hold = new lifelist::HoldFullHeight(this);
    for (QScrollArea* area : ui->PageControl1->findChildren<QScrollArea*>())
        area->widget()->installEventFilter(hold);
    ui->ed_bmival->setStyleSheet(QStringLiteral("background: silver;"));
    const QList<QLineEdit*> measures = {ui->ed_height, ui->ed_weight, ui->ed_waistv, ui->ed_bmival};
    // Enter walks from height to weight to waist to body mass index; the loop stops one short
    // because the last field has no successor.
    for (int i = 0; i + 1 < measures.size(); ++i)
        connect(measures[i], &QLineEdit::returnPressed, this, [next = measures[i + 1]] {
            next->setFocus();
            next->selectAll();
        });
    connect(ui->ed_height, &QLineEdit::editingFinished, this, &TRLT060F1::ed_heightExit);
    connect(ui->ed_weight, &QLineEdit::editingFinished, this, &TRLT060F1::ed_heightExit);
    // Both buttons stay off until AdvStringGrid1Click finds a visit.
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    kit::OnFirstShow(this, [this] { FormShow(); });
}

// Defaulted here rather than in a header because deleting ui needs the complete type from
// ui_TRLT060F1.h.
TRLT060F1::~TRLT060F1() = default;

void TRLT060F1::FormShow()
{
    // An empty place clears every topic.
    ClearEvaluationTabs({});
    kit::FillCodeFilters({{ui->cbx_sbk, "SBK"}, {ui->cbx_typ, "TYP"}, {ui->cbx_knd, "KND"}}, kit::NoCodes::Keep);
    // The round filter is always the group's second code.
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    if (ui->cbx_seq->count() > 1)
        ui->cbx_seq->setCurrentIndex(1);
    ui->PageControl1->setCurrentIndex(0);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
    // Runs last, since the query takes its filter from the widgets filled above.
    bbt_SelectClick();
}

void TRLT060F1::bbt_cstClick()
{
    if (kit::PickWorkplace(this, ui->ed_cst, ui->pn_cst))
        bbt_SelectClick();
}

void TRLT060F1::headerClick(int col)
{
    // Sorting runs the query again instead of reordering the grid, which keeps rows_ in the same
    // order as the rows shown.
    lifelist::SortByHeading(col, ui->pn_sortyp, ui->pn_sortp2);
    bbt_SelectClick();
}

void TRLT060F1::findExaminee()
{
    const std::optional<kit::Pick> pick = kit::SearchExaminee({});
    // A cancelled search and a pick without a code end in the same message.
    if (!pick || pick->code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    const int row = ui->AdvStringGrid1->findRow(VcPatnum, pick->code);
    if (row < 1)
        return;
    // Moving the current cell from code is not a mouse click, so the click handler is called by
    // hand afterwards.
    ui->AdvStringGrid1->setCurrentCell(row, VcPatnum);
    AdvStringGrid1Click();
}

void TRLT060F1::bbt_SelectClick()
{
    StringGrid* g = ui->AdvStringGrid1;
    // Must be read before ShowVisits refills the grid.
    const int wasRow = g->currentRow();
    // Indexed by radio number; with radio 0 checked the loop matches nothing and jugtyp stays
    // empty.
    static const QString flags[] = {{}, QStringLiteral("Y"), QStringLiteral("N")};
    QString jugtyp;
    for (int i = 1; i <= 2; ++i)
        if (auto* b = findChild<QAbstractButton*>(QStringLiteral("rg_status_%1").arg(i)); b && b->isChecked())
            jugtyp = flags[i];
    const rlt060::ListFilter f = lifelist::FilterOf(ui.get(), jugtyp);
    if (!lifelist::ShowVisits(g, ui->pn_County, ui->pn_Countn, ui->StatusBar1, rows_,
                              [&f] { return rlt060::LoadVisitList(f); })) {
        // No visit to act on; the tabs keep what they showed.
        ui->bbt_insert->setEnabled(false);
        ui->bbt_delete->setEnabled(false);
        return;
    }
    // Keeps the row number, not the visit: row 8 of a list that now has 5 rows becomes row 5, and
    // no current row (-1) becomes row 1. After a change of filter or sort this may be another
    // visit.
    g->setCurrentCell(qBound(1, wasRow, int(rows_.size())), VcNumber);
    AdvStringGrid1Click();
}

// The visit of the current grid row, or none on the heading or outside the list. Grid row 1 is
// rows_[0].
std::optional<VisitDay> TRLT060F1::chosen() const
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || row > int(rows_.size()))
        return std::nullopt;
    return rows_[size_t(row - 1)].day;
}

// Finds the index by pointer distance, so t must be a reference to the element inside Topics()
// itself; a copy of a topic would give a meaningless number.
int TRLT060F1::pageOf(const lifetx::Topic& t) const
{
    const auto& all = lifetx::Topics();
    return int(&t - all.data());
}

const lifetx::Topic* TRLT060F1::activeTopic() const
{
    if (!chosen())
        return nullptr;
    const int page = ui->PageControl1->currentIndex();
    // When a visit has no topics every tab is hidden, yet the current index may still name a page,
    // hence the visibility test.
    if (page < 0 || page >= int(lifetx::Topics().size()) || !ui->PageControl1->isTabVisible(page))
        return nullptr;
    return &lifetx::Topics()[size_t(page)];
}

void TRLT060F1::AdvStringGrid1Click()
{
    ui->bbt_insert->setEnabled(false);
    ui->bbt_delete->setEnabled(false);
    const std::optional<VisitDay> day = chosen();
    QTabWidget* tabs = ui->PageControl1;
    if (!day) {
        ClearEvaluationTabs({});
        return;
    }
    ui->bbt_insert->setEnabled(true);
    ui->bbt_delete->setEnabled(true);
    // chosen() has already checked that the current row lies within rows_.
    const rlt060::VisitRow& v = rows_[size_t(ui->AdvStringGrid1->currentRow() - 1)];
    const rlt060::VisitTopics shown = rlt060::TopicsOfVisit(*day, v.EXAMYY);
    int first = -1;
    // Hiding the current tab makes the tab widget move to another one and emit currentChanged; the
    // flag holds those back until the final page is set.
    picking_ = true;
    for (const lifetx::Topic& t : lifetx::Topics()) {
        const int page = pageOf(t);
        const bool on = shown.codes.contains(t.code);
        tabs->setTabVisible(page, on);
        if (on && first < 0)
            first = page;
    }
    if (shown.yearBad)
        ui->StatusBar1->showMessage(QStringLiteral("검진년도가 숫자가 아니어서 영양 평가를 표시하지 않습니다."));
    if (first >= 0)
        tabs->setCurrentIndex(first);
    picking_ = false;
    // Called directly because the signal was suppressed, and would not come anyway if the page
    // number stayed the same for the new visit.
    PageControl1Change();
}

void TRLT060F1::markActiveTab()
{
    QTabBar* bar = ui->PageControl1->tabBar();
    // An invalid QColor gives a tab back its default text colour.
    for (int i = 0; i < bar->count(); ++i)
        bar->setTabTextColor(i, i == ui->PageControl1->currentIndex() ? QColor(Qt::blue) : QColor());
}

void TRLT060F1::PageControl1Change()
{
    markActiveTab();
    ComputeEvaluationScores(activeTopic());
}

// Empties the answers, score and category of the topics that share the given place, and the body
// measures if one of them uses body mass.
void TRLT060F1::ClearEvaluationTabs(const QString& place)
{
    for (const lifetx::Topic& t : lifetx::Topics()) {
        if (!place.isEmpty() && place != t.place)
            continue;
        for (QButtonGroup* g : groups_[size_t(pageOf(t))])
            kit::ClearRadios(g);
        for (const char* panel : {"pn_jugvl", "pn_jugnm"})
            if (auto* p = findChild<QLabel*>(QLatin1String(panel) + t.code))
                p->clear();
        if (t.byBodyMass())
            for (QLineEdit* e : {ui->ed_height, ui->ed_weight, ui->ed_waistv, ui->ed_bmival})
                e->clear();
    }
}

// Clears first, so a visit with nothing stored shows an empty tab instead of the previous visit's
// answers. Without a topic the place is empty and all tabs are cleared; otherwise topics of
// another place keep their contents until their own tab is opened.
void TRLT060F1::ComputeEvaluationScores(const lifetx::Topic* topic)
{
    ClearEvaluationTabs(topic ? topic->place : QString());
    const std::optional<VisitDay> day = chosen();
    if (!topic || !day)
        return;
    kit::BusyCursor busy;
    const rlt060::Assessment a = rlt060::LoadAssessment(*day, *topic);
    // Released before the messages below, so that they do not appear under a wait cursor.
    busy.release();
    if (!a.found)
        return;
    if (topic->byBodyMass()) {
        ui->ed_height->setText(a.HEIGHT);
        ui->ed_weight->setText(a.WEIGHT);
        ui->ed_waistv->setText(a.WAISTV);
        ui->ed_bmival->setText(a.BMIVAL);
    }
    const std::vector<QButtonGroup*>& groups = groups_[size_t(pageOf(*topic))];
    for (size_t k = 0; k < groups.size(); ++k)
        if (QAbstractButton* b = groups[k]->button(a.answers.digits[k] - 1))
            b->setChecked(true);
    if (auto* score = findChild<QLabel*>(QStringLiteral("pn_jugvl") + topic->code))
        score->setText(QString::number(a.score));
    findChild<QLabel*>(QStringLiteral("pn_jugnm") + topic->code)->setText(a.category);
    if (a.answers.bad)
        qvs::showMessage(this, QStringLiteral("저장된 응답 중 숫자가 아닌 값이 있어 그 문항은 응답 없음으로 불러왔습니다."));
    if (a.bmiBad)
        qvs::showMessage(this, QStringLiteral("저장된 체질량지수가 숫자가 아니어서 판정을 표시하지 않습니다."));
}

// The reverse of the loading step, in question order: checked button 2 becomes answer 3, and an
// open question becomes 0.
std::vector<int> TRLT060F1::answersOf(const lifetx::Topic& t) const
{
    std::vector<int> digits;
    for (QButtonGroup* g : groups_[size_t(pageOf(t))])
        digits.push_back(g->checkedId() + 1);  // none: -1 + 1
    return digits;
}

// Recomputes the index when height or weight is left or confirmed with Enter. If no index results,
// the field keeps its present value.
void TRLT060F1::ed_heightExit()
{
    bool bad = false;
    const std::optional<double> bmi = lifetx::BodyMassIndex(ui->ed_height->text(), ui->ed_weight->text(), &bad);
    if (bad) {
        qvs::showMessage(this, QStringLiteral("신장과 체중은 숫자로 입력하십시오."));
        return;
    }
    if (bmi)
        ui->ed_bmival->setText(lifetx::BodyMassText(*bmi));
}

void TRLT060F1::bbt_insertClick()
{
    const std::optional<VisitDay> day = chosen();
    const lifetx::Topic* topic = activeTopic();
    if (!day || !topic)
        return;
    const rlt060::Entry e{.digits = answersOf(*topic),
                          .HEIGHT = ui->ed_height->text(),
                          .WEIGHT = ui->ed_weight->text(),
                          .WAISTV = ui->ed_waistv->text(),
                          .BMIVAL = ui->ed_bmival->text()};
    rlt060::Outcome o;
    {
        kit::BusyCursor busy;
        // The measures go along only for a body mass topic; for others the entry carries the
        // answers alone, so text left on the body mass tab is not passed on.
        o = rlt060::SaveAssessment(*day, *topic, topic->byBodyMass() ? e : rlt060::Entry{.digits = e.digits});
    }
    // A refused save returns without reloading, which leaves the user's input on screen to be
    // corrected.
    if (!o.written) {
        qvs::showMessage(this, o.message);
        return;
    }
    ui->StatusBar1->showMessage(o.message);
    // Reloads the list and the visit's assessment; the row number is kept, but the first visible
    // tab comes to the front again.
    bbt_SelectClick();
}

void TRLT060F1::bbt_deleteClick()
{
    const std::optional<VisitDay> day = chosen();
    const lifetx::Topic* topic = activeTopic();
    if (!day || !topic)
        return;
    // Nothing is deleted unless the user confirms.
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    rlt060::Outcome o;
    {
        kit::BusyCursor busy;
        o = rlt060::DeleteAssessment(*day, *topic);
    }
    ui->StatusBar1->showMessage(o.message);
    bbt_SelectClick();
}
