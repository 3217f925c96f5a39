/*
 * Lists examination visits by filter, loads the chosen one, evaluates it and shows answers,
 * results, risk classes and guidance on tabs, from where it is saved, deleted or printed.
 * bbt_SelectClick fills listed_; AdvStringGrid1Click takes listed_[row - 1] as visit_, clears the
 * tabs and lets showLoad fill them. The widgets hold the working state: saving and printing read
 * labels, memos and boxes back, so their object names matter. filling_ keeps row changes made by
 * the code itself from starting a load, and loadedRow_ tells whether the current row is already
 * loaded.
 */
#include "screens/outpatient/TQVC080F1.h"
#include "app/common/Utilities.h"
#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "app/kit/ListGrid.h"
#include "app/kit/ListStatus.h"
#include "app/kit/Radios.h"
#include "app/kit/RowMarks.h"
#include "app/kit/Search.h"
#include "app/shell/Messages.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Today.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "records/master/ROCSCODMT.h"
#include "screens/outpatient/CareBarChart.h"
#include "screens/outpatient/CareEvaluation.h"
#include "screens/outpatient/CareFindings.h"
#include "screens/outpatient/CareJudgement.h"
#include "screens/outpatient/CarePrint.h"
#include "ui_TQVC080F1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using namespace vc080;

namespace {

// Registers the screen under its code during static initialisation. The factory ignores the parent
// it is given; the screen deletes itself when closed, as the constructor sets WA_DeleteOnClose.
const qvs::ScreenRegistrar vc080Screen("QVC080F1", [](QWidget*) -> QWidget* { return new TQVC080F1(nullptr); });

const QStringList& vc080ListHeading()
{
    static const QStringList h = {"순번", "검진일(0)", "수진번호", "수진자명", "판정", "묶음명", "사업장명"};
    return h;
}
const QStringList& vc080ResultHeading()
{
    static const QStringList h = {"순번", "검사항목(0)", "결과값", "참고치", "판정"};
    return h;
}
const QStringList& vc080TextHeading()
{
    static const QStringList h = {"순번", "검사항목(0)", "결과값"};
    return h;
}
const QStringList& vc080FindingHeading()
{
    static const QStringList h = {"순번", "판정", "소견명(0)", "조치명", "유해인자",
                                  "업무적합성", "사후관리", "질병소견", "관련질환", "표적장기"};
    return h;
}

// The target-organ panels of the KOSHA tab with the captions they start with.
const QList<std::pair<const char*, const char*>>& vc080OrganPanels()
{
    // ClearExamineeFields puts these captions back for every visit, and showLoad then replaces
    // those for which the evaluation has a text. A panel without a finding therefore keeps its
    // empty brackets.
    static const QList<std::pair<const char*, const char*>> p = {
        {"pn_rst835", "좌심실비대(   )"},   {"pn_rst836", "단백뇨(   )"},
        {"pn_rst837", "죽상동맥경화증(   )"}, {"pn_rst838", "고혈압성망막증(   )"},
        {"pn_rst839", "당뇨병(   )"},       {"pn_rst840", "뇌·심혈관질환(   )"},
        {"pn_rst841", "신장질환(   )"},     {"pn_rst842", "말초혈관질환(   )"}};
    return p;
}

// The digits after "RSLT" also name the label that holds the value to be saved: "RSLT11" belongs
// to pn_save11. RSLT61 is missing because onsetRiskOnScreen takes it from pn_rskval.
const char* const vc080SaveColumns[] = {"RSLT11", "RSLT21", "RSLT31", "RSLT41", "RSLT42", "RSLT43", "RSLT44",
                                        "RSLT51", "RSLT71", "RSLT81", "RSLT82", "RSLT83", "RSLT84"};

// Enables a control, or disables, greys and empties it.
void vc080Enable(QWidget* w, bool on)
{
    // Enabling leaves the content as it is, but disabling loses it for good. Code that loads a
    // visit therefore sets the deciding answer first and the dependent edits after it.
    w->setEnabled(on);
    if (on)
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->clear();
    else if (auto* c = qobject_cast<QCheckBox*>(w))
        c->setChecked(false);
}

// Sex and age of a resident number at a date; empty for a number without a readable birth date.
QString vc080SexAge(const QString& resno, const QDate& on, int kind, bool fullYears)
{
    // The conversions throw for a number they cannot read. The empty text returned instead becomes
    // age 0 where showLoad calls toInt on it. Kind 0 asks for the sex and kind 1 for the age;
    // fullYears chooses between the two ways of counting the age.
    try {
        const QString no = QString(resno).remove(u'-').trimmed();
        return fullYears ? SexFullAgeFromResidentNoOn(no, kind, on)
                         : SexAgeFromResidentNoAt(no, on.toString(QStringLiteral("yyyy-MM-dd")), kind);
    } catch (const std::exception&) {
        return {};
    }
}

void vc080AddLine(QPlainTextEdit* m, const QString& text) { m->appendPlainText(QStringLiteral("◈ ") + text); }

// The lines after the memo's own, an empty last line kept as a line.
void vc080AddLines(QPlainTextEdit* m, const QStringList& lines)
{
    // Setting the whole text keeps the line breaks exactly as joined: a memo "a" with the lines
    // "b" and "" becomes "a", "b" and an empty line. An empty memo gets no leading line break.
    const QString text = lines.join(u'\n');
    m->setPlainText(m->toPlainText().isEmpty() ? text : m->toPlainText() + u'\n' + text);
}

// The design captions of the factor group boxes, gb_view01..gb_view22.
QString vc080FactorCaption(int n)
{
    // The caption for n is entry n - 1. Nothing checks the range, so n must be 1 to 22, as in the
    // loop of ClearExamineeFields.
    static const char* const captions[22] = {
        "◈ 연령 ◈", "◈ 복부비만 ◈", "◈ 뇌심가족력 ◈", "◈ 비만도 ◈", "◈ 고혈압 ◈", "◈ 공복혈당 ◈", "◈ 식후혈당 ◈",
        "◈ 총콜레스테롤◈", "◈ 중성지방 ◈", "◈ LDL-콜레스테롤 ◈", "◈ 동맥경화유발 식이 ◈", "◈ HDL-콜레스테롤 ◈",
        "◈ 신사구체여과율(GFR) ◈", "◈ 대사증후군 ◈", "◈ 흡연 ◈", "◈ 운동 ◈", "◈ 음주 ◈",
        "◈ 표적장기손상 : 좌심실 비대(방사선검사) ◈", "◈ 표적장기손상 : 좌심실 비대(심장초음파검사) ◈",
        "◈ 표적장기손상 : 좌심실 비대(심전도검사) ◈", "◈ 무작위혈당 ◈", "◈ 폐경 ◈"};
    return QString::fromUtf8(captions[n - 1]);
}

}  // namespace

TQVC080F1::TQVC080F1(QWidget* parent)
    : QWidget(parent), ui(new Ui::TQVC080F1), copies_(std::make_unique<vc080::ControlTexts>())
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);

    StringGrid* list = ui->AdvStringGrid1;
    kit::PrepareListGrid(list, vc080ListHeading(), {34, 80, 58, 61, 34, 200, 150}, VisitColumns);
    list->setSelectionMode(QAbstractItemView::ContiguousSelection);
    kit::PrepareListGrid(ui->AdvStringGrid2, vc080ResultHeading(), {34, 120, 70, 80, 34}, ResultColumns);
    kit::PrepareListGrid(ui->AdvStringGrid3, vc080TextHeading(), {34, 150, 300}, TextColumns);
    kit::PrepareListGrid(ui->AdvStringGrid4, vc080FindingHeading(), {34, 34, 150, 150, 100, 80, 100, 80, 80, 80},
                         FindingColumns);

    // Each answer group is kept under its box's object name, by which item and setItem find it.
    // rg_rslt04 is left out because FillCodeCombos makes its buttons later. This has to come
    // before wireQuestionnaire, which connects to the groups found here.
    for (QGroupBox* box : findChildren<QGroupBox*>())
        if (box->objectName().startsWith(u"rg_") && box != ui->rg_rslt04)
            radios_.insert(box->objectName(), kit::NumberedRadios(box));

    kit::WireDateRange(this, ui->dtp_FromDate, ui->dtp_ToDate);
    connect(ui->bbt_Select, &QPushButton::clicked, this, &TQVC080F1::bbt_SelectClick);
    connect(ui->bbt_Exit, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bbt_cst, &QPushButton::clicked, this, &TQVC080F1::bbt_cstClick);
    connect(ui->ed_cst, &QLineEdit::returnPressed, this, &TQVC080F1::bbt_cstClick);
    // Any change of the code empties the name beside it, so that a name does not stay next to a
    // code it does not belong to.
    connect(ui->ed_cst, &QLineEdit::textChanged, ui->pn_cst, &QLabel::clear);
    kit::UpperCaseAsTyped({ui->ed_cst, ui->ed_que223});
    connect(ui->bbt_pat, &QPushButton::clicked, this, &TQVC080F1::bbt_patClick);
    connect(ui->ed_pat, &QLineEdit::returnPressed, this, &TQVC080F1::bbt_patClick);
    kit::ClearWhenBlank(this, ui->ed_pat, {ui->pn_pat, ui->pn_sex, ui->pn_age});
    kit::SelectAllOnClick(this, {ui->ed_cst, ui->ed_pat});
    kit::OnF5(this, [this] { bbt_SelectClick(); });

    auto* marks = new kit::RowMarker(list, VcMark, false);
    // A change of marks can come with a new current row, so the visit is loaded unless it is the
    // one already shown.
    connect(marks, &kit::RowMarker::marksChanged, this, [this, list] {
        if (list->currentRow() != loadedRow_)
            AdvStringGrid1Click();
    });
    connect(list, &StringGrid::cellClicked, this, &TQVC080F1::AdvStringGrid1ClickCell);
    // Loads when the user moves to another row, for example with the arrow keys. While the list is
    // being filled, filling_ stops this; otherwise resetting and selecting rows would load visits
    // in the middle of the fill. Row 0 is the heading and a move within one row loads nothing.
    connect(list, &StringGrid::currentCellChanged, this, [this](int row, int, int before, int) {
        if (!filling_ && row != before && row >= 1 && row != loadedRow_)
            AdvStringGrid1Click();
    });
    // The signal does not say which button was pressed, so the application's current button state
    // is asked.
    connect(list, &StringGrid::cellPressed, this, [this] {
        if (QGuiApplication::mouseButtons() & Qt::RightButton)
            AdvStringGrid1RightClick();
    });

    connect(ui->bbt_insert, &QPushButton::clicked, this, &TQVC080F1::bbt_insertClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &TQVC080F1::bbt_deleteClick);
    connect(ui->bbt_conver, &QPushButton::clicked, this, &TQVC080F1::bbt_converClick);
    connect(ui->bbt_print, &QPushButton::clicked, this, &TQVC080F1::bbt_printClick);

    // The picture pages, always previewed.
    for (QPushButton* b : findChildren<QPushButton*>())
        if (FlowPictureOf(b->objectName()).page)
            connect(b, &QPushButton::clicked, this,
                    [this, name = b->objectName()] { showPictures(MakeFlowPage(FlowPictureOf(name))); });
    // The five buttons bbt_vie501 to bbt_vie505 must exist, because the result of findChild goes
    // straight into connect.
    for (int n = 1; n <= 5; ++n)
        connect(findChild<QPushButton*>(QStringLiteral("bbt_vie50%1").arg(n)), &QPushButton::clicked, this,
                [this, n] { showPictures(MakeLifestylePage(n)); });
    // The risk-factor panels float over the screen while shown.
    for (QWidget* p : {static_cast<QWidget*>(ui->pn_view01), static_cast<QWidget*>(ui->pn_view02)}) {
        // Making the screen itself the parent puts the panels in screen coordinates, on which
        // showRiskPanel relies, and outside the tabs. This is why the clearing code names both
        // panels next to the tab sheets.
        p->setParent(this);
        p->hide();
    }
    for (QPushButton* b : {ui->bbt_view33, ui->FlatButton6, ui->FlatButton20})
        connect(b, &QPushButton::clicked, this, [this] { showRiskPanel(ui->pn_view01); });
    for (QPushButton* b : {ui->bbt_view44, ui->FlatButton8, ui->FlatButton23})
        connect(b, &QPushButton::clicked, this, [this] { showRiskPanel(ui->pn_view02); });
    connect(ui->FlatButton18, &QPushButton::clicked, this, [this] { hideRiskPanel(ui->pn_view02); });
    connect(ui->FlatButton19, &QPushButton::clicked, this, [this] { hideRiskPanel(ui->pn_view01); });
    // "[조치사항]" empties the guidance memo of its tab; the work-fitness caption clears the verdict.
    const std::pair<QLabel*, QPlainTextEdit*> actions[] = {{ui->Label116, ui->mm_jug411}, {ui->Label121, ui->mm_jug421},
                                                           {ui->Label128, ui->mm_jug431}, {ui->Label139, ui->mm_jug441}};
    // The memo is copied into the capture under its own name because a structured binding could
    // not be captured directly before C++20.
    for (const auto& [label, memo] : actions)
        kit::OnPress(this, label, [memo = memo] { memo->clear(); });
    kit::OnPress(this, ui->Label35, [this] {
        setItem(QStringLiteral("rg_rslt04"), -1);
        fitnessChosen();
    });
    connect(ui->PageControl4, &QTabWidget::currentChanged, this, &TQVC080F1::PageControl4Change);
    // The button for the automatic judgement is shown or hidden by a double click on this panel.
    kit::OnDoubleClick(this, ui->Panel39, [this] { ui->bbt_conver->setVisible(!ui->bbt_conver->isVisible()); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TQVC080F1::tabChanged);

    // The ten-year risk: Enter recomputes and moves on; leaving an edit or a
    // click on a box recomputes once the tab has been shown after the load.
    const QList<std::pair<TNumEdit*, TNumEdit*>> riskEdits = {
        {ui->ne_choltc4, ui->ne_chohdl4}, {ui->ne_chohdl4, ui->ne_bodhg4}, {ui->ne_bodhg4, nullptr}};
    for (const auto& [edit, next] : riskEdits) {
        // Enter recomputes whatever pn_caltyp says. The third edit has no successor, so there the
        // focus stays where it is.
        connect(edit, &QLineEdit::returnPressed, this, [this, next = next] {
            CalcTenYearRisk();
            if (next) {
                next->setFocus();
                next->selectAll();
            }
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] {
            if (ui->pn_caltyp->text() == u"Y")
                CalcTenYearRisk();
        });
        kit::SelectAllOnClick(this, {edit});
    }
    // The clicked signal comes from the user alone, unlike toggled. When showLoad ticks these
    // boxes, no extra calculation starts; it calls CalcTenYearRisk itself once the inputs are
    // complete.
    for (QCheckBox* box : {ui->cbx_drgtyp, ui->cbx_smoktp})
        connect(box, &QCheckBox::clicked, this, [this] {
            if (ui->pn_caltyp->text() == u"Y")
                CalcTenYearRisk();
        });
    // Accepting the trend dates reloads the whole visit, which calls CalcTenYearRisk and with it
    // reads the trends for the new dates. Input that has not been saved is replaced by the stored
    // data.
    connect(ui->bbt_acept, &QPushButton::clicked, this, &TQVC080F1::AdvStringGrid1Click);
    kit::WireDateRange(this, ui->dtp_stadat, ui->dtp_enddat);
    wireQuestionnaire();
    kit::OnFirstShow(this, [this] { FormShow(); });
}

TQVC080F1::~TQVC080F1() = default;

QButtonGroup* TQVC080F1::group(const QString& name) const { return radios_.value(name); }

QLabel* TQVC080F1::panel(const char* name) const { return findChild<QLabel*>(QLatin1String(name)); }

const vc080::ControlTexts& TQVC080F1::reportCopies() const { return *copies_; }

// Gives the chosen position of an answer group, or -1 for no choice and for an unknown name. The
// work-fitness box is counted by the order of its buttons, which is the order in which
// FillCodeCombos made them; the other groups use the ids of their button group.
int TQVC080F1::item(const QString& name) const
{
    if (name == u"rg_rslt04") {
        const auto buttons = ui->rg_rslt04->findChildren<QRadioButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return i;
        return -1;
    }
    const QButtonGroup* g = group(name);
    return g ? g->checkedId() : -1;
}

// Chooses an item without the user; a number that has no button, such as -1, clears the group.
// Changing a group emits its toggle signals unless they are blocked, so the questionnaire rules
// run from here too and can empty dependent edits.
void TQVC080F1::setItem(const QString& name, int chosen)
{
    QList<QAbstractButton*> buttons;
    if (name == u"rg_rslt04") {
        for (QRadioButton* b : ui->rg_rslt04->findChildren<QRadioButton*>())
            buttons << b;
    } else if (QButtonGroup* g = group(name)) {
        if (QAbstractButton* b = g->button(chosen)) {
            b->setChecked(true);
            return;
        }
        kit::ClearRadios(g);
        return;
    }
    // The work-fitness items are made per code row: one exclusive set by position.
    for (int i = 0; i < buttons.size(); ++i) {
        auto* r = static_cast<QRadioButton*>(buttons[i]);
        // Qt refuses to uncheck the checked button of an auto-exclusive set, so exclusivity is
        // lifted for each button while it is set. Going from item 3 to item 1, button 1 is checked
        // while 3 is still on; item returns the first checked one, so fitnessChosen already sees
        // 1.
        r->setAutoExclusive(false);
        r->setChecked(i == chosen);
        r->setAutoExclusive(true);
    }
    // With a valid choice the newly checked button's toggled signal fills the memo. When nothing
    // is checked no button reports true, so the memo has to be emptied by this call.
    if (chosen < 0 || chosen >= buttons.size())
        fitnessChosen();
}

// Runs once, at the first show. The code combos and work-fitness buttons are filled here rather
// than in the constructor, and the date controls get their starting values. No list is read until
// the user asks for one.
void TQVC080F1::FormShow()
{
    kit::ResetListGrid(ui->AdvStringGrid1, vc080ListHeading(), VisitColumns);
    ClearExamineeFields();
    FillCodeCombos();
    ui->PageControl1->setCurrentWidget(ui->TabSheet1);
    ui->PageControl6->setCurrentIndex(0);
    ui->PageControl4->setCurrentIndex(0);
    PageControl4Change();
    const QDate today = qvs::today();
    ui->dtp_FromDate->setDate(today);
    ui->dtp_ToDate->setDate(today);
    ui->dtp_orddat->setDate(today);
    // The trend period covers 365 days with both ends counted: for 31 December 2023 it starts on 1
    // January 2023.
    ui->dtp_stadat->setDate(today.addDays(-364));
    ui->dtp_enddat->setDate(today);
    ui->ed_cst->setFocus();
    ui->ed_cst->selectAll();
}

void TQVC080F1::FillCodeCombos()
{
    kit::FillCodes(ui->cbx_sbk, QStringLiteral("SBK"), kit::FirstEntry::Choose, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_typ, QStringLiteral("TYP"), kit::FirstEntry::Choose, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_knd, QStringLiteral("KND"), kit::FirstEntry::Choose, kit::NoCodes::Keep);
    kit::FillCodes(ui->cbx_seq, QStringLiteral("SEQ"), kit::FirstEntry::None, kit::NoCodes::Keep);
    ui->cbx_seq->setEnabled(false);

    // The work-fitness choices: one item per "JOB" code of type "1", by code.
    for (QRadioButton* b : ui->rg_rslt04->findChildren<QRadioButton*>())
        delete b;
    // The old buttons are deleted before the new ones are made, since positions are counted over
    // all radio buttons in the box and a leftover would shift every one of them.
    ROCSCODMT jobs;
    const int n = jobs.ListByValueRange(QStringLiteral("JOB"), QStringLiteral("1"), {}, {});
    for (int i = 0; i < n; ++i) {
        auto* b = new QRadioButton(jobs.DTLNME.at(i), ui->rg_rslt04);
        b->setObjectName(QStringLiteral("rg_rslt04_%1").arg(i));
        ui->rg_rslt04Layout->addWidget(b);
        // A switch of choice toggles two buttons, one off and one on. Only the one going on fills
        // the memo, so its text is read once.
        connect(b, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                fitnessChosen();
        });
    }
}

void TQVC080F1::fitnessChosen()
{
    // The memo is emptied first, so no choice, or a position above 3, leaves it blank. The text is
    // found by position and not by the code the button was made from: position 2 reads the text of
    // "J0003".
    ui->mm_rslt04->clear();
    const int chosen = item(QStringLiteral("rg_rslt04"));
    if (chosen < 0 || chosen > 3)
        return;
    const QString code = QStringLiteral("J000%1").arg(chosen + 1);
    ui->mm_rslt04->setPlainText(ReadTextOCSCODMT(QStringLiteral("JOB"), code, QStringLiteral("TXT1")));
}

// ---- Questionnaire rules ----

void TQVC080F1::wireQuestionnaire()
{
    // Runs a rule when an answer in the named group changes. One change can call it for the button
    // going off and again for the one going on; the rules read the answer afresh, so the last call
    // settles the state.
    auto onChange = [this](const char* name, void (TQVC080F1::*rule)()) {
        connect(group(QLatin1String(name)), &QButtonGroup::idToggled, this, [this, rule] { (this->*rule)(); });
    };
    onChange("rg_qu4411", &TQVC080F1::smokingRule);
    onChange("rg_que471", &TQVC080F1::pastDiseaseRule);
    onChange("rg_que483", &TQVC080F1::menopauseRule);
    onChange("rg_que484", &TQVC080F1::menopauseCauseRule);
    connect(ui->cbx_qu4737, &QCheckBox::toggled, this, &TQVC080F1::otherDiseaseRule);
    connect(ui->ed_que223, &QLineEdit::textChanged, this,
            [this](const QString& t) { ui->cbx_que223->setChecked(!t.trimmed().isEmpty()); });

    // A question's caption clears its answer.
    const QList<std::pair<QStringList, QStringList>> captions = {
        {{"Label3"}, {"rg_qu4111", "rg_qu4112", "rg_qu4113", "rg_qu4114", "rg_qu4115", "rg_qu4116", "rg_qu4117"}},
        {{"Label4"}, {"rg_qu4121", "rg_qu4122", "rg_qu4123", "rg_qu4124", "rg_qu4125", "rg_qu4126", "rg_qu4127"}},
        {{"Label7"}, {"rg_qu4211", "rg_qu4212", "rg_qu4213", "rg_qu4214", "rg_qu4215"}},
        {{"Label21", "Label22"}, {"rg_qu4211"}},
        {{"Label26", "Label24"}, {"rg_qu4212"}},
        {{"Label27"}, {"rg_qu4213"}},
        {{"Label28"}, {"rg_qu4214"}},
        {{"Label38"}, {"rg_qu4215"}},
        {{"Label9"}, {"rg_qu4301"}},
        {{"Label134"}, {"rg_qu4411"}},
        {{"Label61"}, {"rg_qu4511"}},
        {{"Label143", "Label317"}, {"rg_qu4611"}},
        {{"Label318", "Label319"}, {"rg_qu4612"}},
        {{"Label322", "Label323"}, {"rg_qu4613"}},
        {{"Label326"}, {"rg_que471"}},
        {{"Label337"}, {"rg_que481"}},
        {{"Label338"}, {"rg_que482"}},
        {{"Label339"}, {"rg_que483", "rg_que484"}},
        {{"Label169", "Label170"}, {"rg_qus901"}},
        {{"Label171", "Label172"}, {"rg_qus902"}},
        {{"Label173"}, {"rg_qus903"}},
        {{"Label174"}, {"rg_qus904"}},
        {{"Label175"}, {"rg_qus905"}},
        {{"Label176", "Label177"}, {"rg_qus906"}},
        {{"Label178", "Label179"}, {"rg_qus907"}},
        {{"Label214"}, {"rg_qus908"}},
        {{"Label320"}, {"rg_qus909"}},
        {{"Label321", "Label324", "Label342"}, {"rg_qus910"}},
        {{"Label343", "Label344"}, {"rg_qus911"}},
    };
    for (const auto& [labels, groups] : captions)
        for (const QString& l : labels)
            if (QLabel* caption = findChild<QLabel*>(l))
                kit::OnPress(this, caption, [this, groups = groups, l] {
                    // The smoking caption clears the answer only: its edits keep their state.
                    const bool keepEdits = l == u"Label134";
                    // With the group's signals blocked, smokingRule does not run and the smoking
                    // edits keep their text and state. For the other captions the blocker gets a
                    // null pointer and blocks nothing.
                    QSignalBlocker block(keepEdits ? group(QStringLiteral("rg_qu4411")) : nullptr);
                    for (const QString& g : groups)
                        setItem(g, -1);
                    // If the menopause question was already empty, clearing it changes nothing and
                    // menopauseRule may not run. The cause group and its edit are therefore
                    // disabled here directly.
                    if (l == u"Label339") {
                        ui->rg_que484->setEnabled(false);
                        vc080Enable(ui->ed_que484, false);
                    }
                });

    // Every questionnaire edit selects its text when clicked; Enter moves on.
    kit::SelectAllOnClick(this, ui->TabSheet1->findChildren<QLineEdit*>());
    // Where Enter leads from each edit. The edits for years and amounts of both smoking answers
    // end at the same remark, ed_qu4441, because smokingRule leaves at most one of the two pairs
    // enabled.
    const QList<std::pair<QLineEdit*, QLineEdit*>> next = {
        {ui->ed_qu4131, ui->ed_qu4221}, {ui->ed_qu4421, ui->ed_qu4422}, {ui->ed_qu4422, ui->ed_qu4441},
        {ui->ed_qu4431, ui->ed_qu4432}, {ui->ed_qu4432, ui->ed_qu4441}, {ui->ed_qu4512, ui->ed_qu4521},
        {ui->ed_qu4521, ui->ed_qu4621}, {ui->ed_qu4737, ui->ed_qu4741}, {ui->ed_que484, ui->ed_que485}};
    for (const auto& [from, to] : next)
        connect(from, &QLineEdit::returnPressed, this, [this, to = to] {
            // The activity remark lies on the next page: that page is shown first.
            for (QWidget* p = to->parentWidget(); p; p = p->parentWidget())
                if (ui->PageControl6->indexOf(p) >= 0)
                    ui->PageControl6->setCurrentWidget(p);
            to->setFocus();
            to->selectAll();
        });
    // No answer has been given yet, so no signal has run the rules. Calling them once brings the
    // dependent controls into the state that fits empty answers.
    smokingRule();
    pastDiseaseRule();
    menopauseRule();
}

// Answer 2 opens the two edits for those who quit and answer 1 the two for those who smoke; any
// other answer, -1 included, closes and empties all four. Changing from 2 to 1 therefore loses
// what was typed for 2.
void TQVC080F1::smokingRule()
{
    const int smoking = item(QStringLiteral("rg_qu4411"));
    vc080Enable(ui->ed_qu4421, smoking == 2);
    vc080Enable(ui->ed_qu4422, smoking == 2);
    vc080Enable(ui->ed_qu4431, smoking == 1);
    vc080Enable(ui->ed_qu4432, smoking == 1);
}

// Item 0 is the yes. Without it the boxes on the page are unticked and disabled, along with the
// edit for another disease. With a yes that edit is not opened here; otherDiseaseRule does so when
// its own box is ticked.
void TQVC080F1::pastDiseaseRule()
{
    const bool yes = item(QStringLiteral("rg_que471")) == 0;
    for (QCheckBox* c : ui->TabSheet15->findChildren<QCheckBox*>())
        vc080Enable(c, yes);
    if (!yes)
        vc080Enable(ui->ed_qu4737, false);
}

void TQVC080F1::otherDiseaseRule() { vc080Enable(ui->ed_qu4737, ui->cbx_qu4737->isChecked()); }

// Any change of the menopause answer drops the cause and its text, even from yes to yes by way of
// another item. The cause can then be chosen only for item 0. Loading code must set this question
// before the cause, or the cause would be lost.
void TQVC080F1::menopauseRule()
{
    {
        // Blocking the group keeps menopauseCauseRule from running for this clearing; the edit it
        // governs is closed by the last line of the method.
        QSignalBlocker block(group(QStringLiteral("rg_que484")));
        setItem(QStringLiteral("rg_que484"), -1);
    }
    ui->rg_que484->setEnabled(item(QStringLiteral("rg_que483")) == 0);
    vc080Enable(ui->ed_que484, false);
}

void TQVC080F1::menopauseCauseRule() { vc080Enable(ui->ed_que484, item(QStringLiteral("rg_que484")) == 3); }

void TQVC080F1::tabChanged()
{
    QWidget* shown = ui->PageControl1->currentWidget();
    ui->bbt_print->setEnabled(shown != ui->TabSheet5);
    // These tabs open scrolled to the top, whatever position they were left in.
    for (QWidget* t : {ui->TabSheet4, ui->TabSheet5, ui->TabSheet6, ui->TabSheet8, ui->TabSheet9, ui->TabSheet10})
        if (t == shown)
            for (QScrollArea* s : t->findChildren<QScrollArea*>())
                s->verticalScrollBar()->setValue(0);
    // From now on, leaving a risk edit or clicking a risk box recomputes. AdvStringGrid1Click sets
    // the flag back to "N" at each load, so after a load those edits wait until this tab is
    // entered again.
    if (shown == ui->TabSheet7)
        ui->pn_caltyp->setText(QStringLiteral("Y"));
    ui->ed_cst->setFocus();
}

// ---- Clearing ----

void TQVC080F1::ClearExamineeFields()
{
    // The earlier value is kept and put back at the end because the method is also called while a
    // load is running. Setting plain false would end the caller's protection too early.
    const bool wasFilling = filling_;
    filling_ = true;
    *copies_ = {};
    // The choice of what to print, rg_prntyp, is the user's setting and not part of the visit, so
    // it survives a change of row.
    for (auto g = radios_.cbegin(); g != radios_.cend(); ++g)
        if (g.key() != u"rg_prntyp")
            setItem(g.key(), -1);
    setItem(QStringLiteral("rg_rslt04"), -1);
    for (QWidget* tab : {ui->TabSheet1, ui->TabSheet3})
        for (QCheckBox* c : tab->findChildren<QCheckBox*>())
            c->setChecked(false);
    for (QLineEdit* e : ui->TabSheet1->findChildren<QLineEdit*>())
        e->clear();
    // Clearing a group that is already empty need not emit a signal, so the rules are called
    // directly to bring the dependent controls into their empty state.
    smokingRule();
    pastDiseaseRule();
    menopauseRule();
    ui->ed_que223->clear();
    ui->cbx_que223->setChecked(false);
    for (TNumEdit* n : {ui->ne_choltc4, ui->ne_chohdl4, ui->ne_bodhg4})
        n->setValue(0);
    ui->cbx_drgtyp->setChecked(false);
    ui->cbx_smoktp->setChecked(false);
    // Clears labels by the "pn_" prefix alone, so a new value label on these tabs needs that
    // prefix to be emptied between visits. pn_sortyp and pn_sortp2 are spared: they hold the
    // list's sort key and direction, which bbt_SelectClick reads.
    for (QWidget* tab : std::initializer_list<QWidget*>{ui->TabSheet1, ui->TabSheet3, ui->TabSheet4, ui->TabSheet5, ui->TabSheet6, ui->TabSheet7,
                         ui->TabSheet8, ui->TabSheet9, ui->TabSheet10, ui->pn_view01, ui->pn_view02, ui->Panel39})
        for (QLabel* p : tab->findChildren<QLabel*>())
            if (p->objectName().startsWith(u"pn_") && p != ui->pn_sortyp && p != ui->pn_sortp2)
                p->clear();
    for (QWidget* tab : std::initializer_list<QWidget*>{ui->TabSheet3, ui->TabSheet4, ui->TabSheet5, ui->TabSheet6, ui->TabSheet7, ui->TabSheet8,
                         ui->TabSheet9, ui->TabSheet10, ui->pn_view01, ui->pn_view02})
        for (QPlainTextEdit* m : tab->findChildren<QPlainTextEdit*>())
            m->clear();
    for (const auto& [name, caption] : vc080OrganPanels())
        panel(name)->setText(QString::fromUtf8(caption));
    // The factor group hidden, each factor panel visible at 15 with its design caption.
    ui->pn_group->setVisible(false);
    // Two digits with a leading zero build the names, from pn_jviw01 to pn_jviw22. Both widgets of
    // each number must exist, as the results are used without a test.
    for (int n = 1; n <= 22; ++n) {
        const QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar(u'0'));
        QWidget* p = findChild<QWidget*>(QStringLiteral("pn_jviw") + nn);
        p->setVisible(true);
        p->setFixedHeight(15);
        findChild<QGroupBox*>(QStringLiteral("gb_view") + nn)->setTitle(vc080FactorCaption(n));
    }
    filling_ = wasFilling;
}

// ---- Visit list ----

void TQVC080F1::bbt_SelectClick()
{
    // The current row is noted before the grid is reset, as RowAfterSearch needs it at the end to
    // choose the row for the new list.
    StringGrid* g = ui->AdvStringGrid1;
    const int before = g->currentRow();
    const QString patnum = ui->ed_pat->text().trimmed();
    ListFilter f;
    f.fromDate = ListFromDate(ui->dtp_FromDate->date(), patnum);
    f.toDate = ui->dtp_ToDate->date().toString(QStringLiteral("yyyyMMdd"));
    f.PATNUM = patnum;
    f.EXMSBK = kit::ComboCode(ui->cbx_sbk);
    f.EXMTYP = kit::ComboCode(ui->cbx_typ);
    f.EXMKND = kit::ComboCode(ui->cbx_knd);
    f.EXMSEQ = kit::ComboCode(ui->cbx_seq);
    f.partner = ui->cbx_cst3->isChecked();
    // With the partner box ticked the filter takes the partner code found by the last workplace
    // search, in place of the code in the edit.
    f.CUSTCD = f.partner ? ui->pn_cst3->text() : ui->ed_cst->text().trimmed();
    f.sortKey = ui->pn_sortyp->text();
    f.direction = ui->pn_sortp2->text();

    // From here to the end of the fill, changes of the current cell do not load anything.
    // loadedRow_ is set to -1 because the row numbers now stand for other visits.
    filling_ = true;
    kit::ResetListGrid(g, vc080ListHeading(), VisitColumns);
    kit::BusyCursor busy;
    listed_ = ListCareVisits(f);
    busy.release();
    loadedRow_ = -1;
    // An empty list leaves no visit: visit_ is reset, and the save and the deletion return at once
    // without an examinee number.
    if (kit::NoneListed(ui->StatusBar1, listed_.isEmpty())) {
        filling_ = false;
        ClearExamineeFields();
        ui->bbt_delete->setEnabled(false);
        visit_ = {};
        return;
    }
    const int n = int(listed_.size());
    // One row more than the visits, for the heading. Grid row r is listed_[r - 1] throughout this
    // code, so the grid must not be reordered without listed_.
    g->setRowCount(n + 1);
    // The rows written in one pass, the view told once.
    std::vector<QStringList> rows;
    rows.reserve(size_t(n));
    for (const ListRow& r : listed_)
        rows.push_back({QString(), fmt::Dashed(r.ORDDAT), r.key.PATNUM, r.PATNME, QString(), r.PKGNME, r.CUSTNM});
    kit::FillListRows(g, rows, kit::ColumnAlignment({VcNumber, VcOrddat}, Qt::AlignCenter));
    g->setHeadingCount(VcOrddat, n);
    // The cell is set while filling_ still holds, so the row change starts no load; the explicit
    // call below then loads the row exactly once, even when the row number has not changed.
    g->setCurrentCell(RowAfterSearch(before, n), VcOrddat);
    filling_ = false;
    AdvStringGrid1Click();
}

void TQVC080F1::AdvStringGrid1ClickCell(int row, int col)
{
    // A click on a new row has usually been loaded by the change of the current cell, so it is
    // loaded here only if it was not. A click on row 0 sorts: the new key and direction go into
    // two labels, from where the search takes them.
    if (row > 0) {
        if (row != loadedRow_)
            AdvStringGrid1Click();
        return;
    }
    QString key = ui->pn_sortyp->text(), direction = ui->pn_sortp2->text();
    if (!SortByHeader(col, key, direction))
        return;
    ui->pn_sortyp->setText(key);
    ui->pn_sortp2->setText(direction);
    bbt_SelectClick();
}

void TQVC080F1::bbt_cstClick()
{
    const std::optional<kit::Pick> pick =
        kit::SearchInto(this, kit::SearchKind::Workplace, ui->ed_cst, ui->pn_cst, {.code1 = QStringLiteral("1")});
    // A search given up without a pick leaves the former partner code in place.
    if (pick)
        ui->pn_cst3->setText(PartnerCodeOf(pick->code));
}

void TQVC080F1::bbt_patClick()
{
    if (kit::PickExaminee(this, ui->ed_pat,
                          {.name = ui->pn_pat, .residentNo = nullptr, .sex = ui->pn_sex, .age = ui->pn_age}))
        bbt_SelectClick();
}

void TQVC080F1::AdvStringGrid1RightClick()
{
    const std::optional<kit::Pick> pick = kit::SearchExaminee(QString());
    if (!pick || pick->code.isEmpty()) {
        qvs::showMessage(this, QStringLiteral("수진자정보가 없습니다."));
        return;
    }
    // Goes to the first listed visit of the picked examinee, further visits being ignored. Setting
    // the cell triggers the load if that row is not the current one. An examinee who is not in the
    // list changes nothing.
    for (int i = 0; i < listed_.size(); ++i)
        if (listed_[i].key.PATNUM == pick->code.trimmed()) {
            ui->AdvStringGrid1->setCurrentCell(i + 1, VcPatnum);
            return;
        }
}

// ---- Loading ----

void TQVC080F1::AdvStringGrid1Click()
{
    filling_ = true;
    ClearExamineeFields();
    ui->bbt_delete->setEnabled(false);
    ui->pn_caltyp->setText(QStringLiteral("N"));
    const int row = ui->AdvStringGrid1->currentRow();
    loadedRow_ = row;
    // The heading row, a row beyond the list or an unnumbered row leaves the tabs cleared. visit_
    // is emptied as well, so that a save cannot reach the visit shown before.
    if (row < 1 || row > listed_.size() || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty()) {
        visit_ = {};
        filling_ = false;
        return;
    }
    const ListRow& r = listed_[row - 1];
    // The key and date kept here identify the visit for every later save, deletion, trend and
    // print.
    visit_ = {r.key, r.ORDDAT.trimmed(), r.RESNO.trimmed()};
    ui->bbt_delete->setEnabled(true);
    const QDate examined = QDate::fromString(visit_.ORDDAT, QStringLiteral("yyyyMMdd"));
    ui->pn_patnum->setText(visit_.key.PATNUM);
    ui->pn_patnme->setText(r.PATNME);
    ui->pn_sextyp->setText(vc080SexAge(visit_.RESNO, examined, 0, false));
    ui->pn_agetyp->setText(vc080SexAge(visit_.RESNO, examined, 1, false));
    ui->pn_exmtyp->setText(r.sbkName + u'/' + r.typName);
    ui->pn_exmknd->setText(r.kndName + u'/' + r.seqName);
    ui->pn_pkgnme->setText(r.PKGNME);
    ui->pn_custnm->setText(r.CUSTNM);
    ui->pn_deptnm->setText(r.DEPTNM);
    if (examined.isValid())
        ui->dtp_orddat->setDate(examined);

    // The evaluation uses the age in full years on the examination day, while the labels above
    // show the other way of counting. The two can differ, so they are computed apart.
    const QString sex = vc080SexAge(visit_.RESNO, examined, 0, true);
    const QString age = vc080SexAge(visit_.RESNO, examined, 1, true);
    kit::BusyCursor busy;
    const CareLoad l = LoadCareVisit(visit_, sex, age);
    // LoadTextResults fills composed_ as a second result, and bbt_insertClick hands it on
    // unchanged with the save. Clearing it first keeps the previous visit's texts out.
    composed_.clear();
    const QList<TextResultLine> texts = LoadTextResults(visit_, composed_);
    const QList<FindingLine> findings = LoadFindings(visit_);
    busy.release();
    showLoad(l, sex, age);

    StringGrid* g3 = ui->AdvStringGrid3;
    if (kit::SizeListGrid(g3, TcName, QStringLiteral("검사항목("), int(texts.size())))
        for (int i = 0; i < texts.size(); ++i)
            g3->setRow(i + 1, {QString::number(i + 1), texts[i].name, texts[i].text});
    StringGrid* g4 = ui->AdvStringGrid4;
    if (kit::SizeListGrid(g4, FcName, QStringLiteral("소견명("), int(findings.size())))
        for (int i = 0; i < findings.size(); ++i) {
            const FindingLine& f = findings[i];
            g4->setRow(i + 1, {QString::number(i + 1), f.grade, f.name, f.action, f.agents, f.fitness, f.afterCare,
                               f.disease, f.related, f.organ});
        }
    // Faults from the load and from the risk tables share the status bar, parted by a slash.
    // Without any, the empty message removes what stood there. riskFaults_ is set by showLoad, so
    // this must follow it.
    QStringList notes;
    if (!l.faults.isEmpty())
        notes << FaultText(l.faults);
    if (!riskFaults_.isEmpty())
        notes << QStringLiteral("위험도 표에 숫자가 아닌 값이 있어 더하지 않은 행이 있습니다: ") + riskFaults_.join(QStringLiteral(", "));
    ui->StatusBar1->showMessage(notes.join(QStringLiteral(" / ")));
    filling_ = false;
}

// Writes texts to widgets by name, the evaluation's first and the risk findings' second. Memo
// lines add up, whereas a panel named in both keeps the second text. A name can belong to a label
// or to a group box, whose title is then set; a name matching neither is passed over.
void TQVC080F1::showFindings(const ControlTexts& classes, const RiskFindings& f)
{
    for (const ControlTexts* x : {&classes, &f.texts}) {
        for (auto m = x->memos.cbegin(); m != x->memos.cend(); ++m)
            if (auto* memo = findChild<QPlainTextEdit*>(m.key()))
                vc080AddLines(memo, m.value());
        for (auto p = x->panels.cbegin(); p != x->panels.cend(); ++p) {
            if (QLabel* target = findChild<QLabel*>(p.key()))
                target->setText(p.value());
            else if (auto* box = findChild<QGroupBox*>(p.key()))
                box->setTitle(p.value());
        }
    }
    // Every step panel is decided anew: those with a finding open to a height of 110, the others
    // are hidden. printSource passes the same visibility on for the panels of the factor group.
    for (const QString& name : StepPanels()) {
        QWidget* p = findChild<QWidget*>(name);
        const bool shown = f.shown.contains(name);
        p->setVisible(shown);
        if (shown)
            p->setFixedHeight(110);
    }
    ui->pn_group->setFixedHeight(f.groupHeight());
}

// Fills the tabs from one load. The order matters: stored answers come first, then the evaluation
// computed from them, then the risk that reads the filled edits and boxes, then stored texts over
// computed ones, and last the copies for printing. The method adds to memos, so it relies on
// ClearExamineeFields having run.
void TQVC080F1::showLoad(const CareLoad& l, const QString& sex, const QString& age)
{
    for (QLabel* p : {ui->pn_sex8, ui->pn_sex10})
        p->setText(sex);
    for (QLabel* p : {ui->pn_age8, ui->pn_age10})
        p->setText(age);

    if (l.hasGeneral) {
        const GeneralAnswers& a = l.general;
        for (int i = 0; i < 7; ++i) {
            setItem(QStringLiteral("rg_qu411%1").arg(i + 1), a.diagnosed[size_t(i)]);
            setItem(QStringLiteral("rg_qu412%1").arg(i + 1), a.medication[size_t(i)]);
        }
        for (int i = 0; i < 5; ++i)
            setItem(QStringLiteral("rg_qu421%1").arg(i + 1), a.family[size_t(i)]);
        setItem(QStringLiteral("rg_qu4301"), a.hepatitisB);
        // Set before the four smoking edits, because the change runs smokingRule, which empties
        // the edits that do not fit the answer.
        setItem(QStringLiteral("rg_qu4411"), a.smoking);
        ui->ed_qu4421->setText(a.quitYears);
        ui->ed_qu4422->setText(a.quitPerDay);
        ui->ed_qu4431->setText(a.smokeYears);
        ui->ed_qu4432->setText(a.smokePerDay);
        setItem(QStringLiteral("rg_qu4511"), a.drinkingDays);
        ui->ed_qu4512->setText(a.glasses);
        for (int i = 0; i < 3; ++i)
            setItem(QStringLiteral("rg_qu461%1").arg(i + 1), a.activity[size_t(i)]);
    }
    if (l.general.diabetesInFamily) {
        ui->pn_rlt915->setText(QStringLiteral("당뇨병 가족력"));
        vc080AddLine(ui->mm_jug401, QStringLiteral("당뇨병 가족력"));
    }

    if (l.hasOutpatient) {
        const OutpatientAnswers& a = l.outpatient;
        ui->ed_qu4131->setText(a.remark1);
        ui->ed_qu4221->setText(a.remark2);
        ui->ed_qu4441->setText(a.smokingRemark);
        ui->ed_qu4521->setText(a.drinkingRemark);
        ui->ed_qu4621->setText(a.activityRemark);
        // Set before the history boxes and the text of the other disease, since an answer other
        // than yes unticks and empties them through pastDiseaseRule.
        setItem(QStringLiteral("rg_que471"), a.pastDisease);
        const QList<QCheckBox*> history = {ui->cbx_qu4711, ui->cbx_qu4712, ui->cbx_qu4713, ui->cbx_qu4714,
                                           ui->cbx_qu4715, ui->cbx_qu4721, ui->cbx_qu4722, ui->cbx_qu4731,
                                           ui->cbx_qu4732, ui->cbx_qu4733, ui->cbx_qu4734, ui->cbx_qu4735,
                                           ui->cbx_qu4736, ui->cbx_qu4737};
        for (int i = 0; i < history.size(); ++i)
            history[i]->setChecked(a.history[size_t(i)]);
        ui->ed_qu4737->setText(a.otherDisease);
        ui->ed_qu4741->setText(a.pastRemark);
        // Ascending order is needed here: rg_que483 runs menopauseRule, which clears rg_que484, so
        // the cause must be set after it. The free text for the cause follows the loop for the
        // same reason.
        for (int i = 0; i < 4; ++i)
            setItem(QStringLiteral("rg_que48%1").arg(i + 1), a.obstetric[size_t(i)]);
        ui->ed_que484->setText(a.menopauseOther);
        ui->ed_que485->setText(a.obstetricRemark);
        // The padded number gives rg_qus901 for the first answer and rg_qus911 for the last.
        for (int i = 0; i < 11; ++i)
            setItem(QStringLiteral("rg_qus9%1").arg(i + 1, 2, 10, QChar(u'0')), a.nutrition[size_t(i)]);
        const int score = NutritionScore(a.nutrition);
        ui->pn_jugvl9->setText(QString::number(score));
        ui->pn_jugnm9->setText(NutritionName(score));
        for (int i = 0; i < 9; ++i)
            findChild<QCheckBox*>(QStringLiteral("cbx_qu681%1").arg(i + 1))->setChecked(a.workConditions[size_t(i)]);
        ui->pn_manthe->setText(a.storedAdvice);
        for (int i = 0; i < 3; ++i)
            findChild<QCheckBox*>(QStringLiteral("cbx_que22%1").arg(i + 1))->setChecked(a.treatment[size_t(i)]);
        ui->ed_que223->setText(a.treatmentOther);
        setItem(QStringLiteral("rg_rslt04"), a.fitness);
    }
    ui->mm_remrk2->setPlainText(l.physicianRemark);

    StringGrid* g2 = ui->AdvStringGrid2;
    if (kit::SizeListGrid(g2, RcName, QStringLiteral("검사항목("), int(l.results.lines.size())))
        for (int i = 0; i < l.results.lines.size(); ++i) {
            const ResultLine& line = l.results.lines[i];
            g2->setRow(i + 1, {QString::number(i + 1), line.name, line.result, line.reference, line.mark, line.code});
        }
    const ResultValues& v = l.results.values;
    // One of the three values is enough to fill all the risk edits, and a missing one then becomes
    // 0. With none of them the edits keep the zeros from the clearing.
    if (!v.totalCholesterol.isEmpty() || !v.hdl.isEmpty() || !v.systolic.isEmpty()) {
        ui->ne_choltc4->setValue(v.totalCholesterol.toDouble());
        ui->ne_chohdl4->setValue(v.hdl.toDouble());
        ui->ne_bodhg4->setValue(v.systolic.toDouble());
    }
    ui->pn_rst504->setText(v.glycatedHaemoglobin);

    const Evaluation e = Evaluate(l, sex, age.toInt());
    // Diagnosis answer 0 at index 2 and smoking answer 1 tick the boxes. Without general answers
    // both stay unticked, as an unset answer must not count as a yes.
    ui->cbx_drgtyp->setChecked(l.hasGeneral && l.general.diagnosed[2] == 0);
    ui->cbx_smoktp->setChecked(l.hasGeneral && l.general.smoking == 1);
    // CalcTenYearRisk takes sex and age from these members, so they are set before the call; it
    // also runs later from the risk edits, when this load's parameters are gone.
    sex_ = sex;
    age_ = age.toInt();
    CalcTenYearRisk();
    // The advice reads the risk back from pn_rskval, which the call before has just written. Moved
    // above that call, it would see the label as cleared.
    ui->mm_judg04->setPlainText(AdviceBlocks(LipidManagement(ui->pn_rskval->text(), e.counts, sex, v.ldl,
                                                             v.triglyceride, v.hdl, e.metabolic)));
    ui->pn_rst206->setText(e.hypertensionHistory);
    ui->pn_rst207->setText(e.dyslipidaemiaHistory);
    ui->pn_rst208->setText(e.diabetesHistory);
    ui->pn_jugnme->setText(e.metabolic);
    ui->pn_rslt01->setText(e.pressure.jnc);
    ui->pn_rslt24->setText(e.pressure.esh);
    ui->pn_rslt31->setText(e.glucose.combined);
    ui->pn_rslt41->setText(e.cholesterol);
    ui->pn_rslt42->setText(e.triglyceride);
    ui->pn_rslt43->setText(e.hdl);
    ui->pn_rslt44->setText(e.ldl);
    // These lines are added to memos that may already hold some, for instance the family history
    // of diabetes in mm_jug401.
    for (const QString& line : e.diseaseState)
        ui->mm_jug403->appendPlainText(line);
    for (const QString& line : e.lifestyle)
        ui->mm_jug402->appendPlainText(line);
    for (const QString& line : e.organs)
        ui->mm_jug404->appendPlainText(line);
    for (auto p = e.organPanels.cbegin(); p != e.organPanels.cend(); ++p)
        if (QLabel* target = panel(p.key().toLatin1().constData()))
            target->setText(p.value());
    ui->pn_rst831->setText(e.smokingText);
    const QList<QPlainTextEdit*> riskMemos = {ui->mm_rest01, ui->mm_rest02, ui->mm_rest03, ui->mm_rest04,
                                              ui->mm_rest05, ui->mm_rest06, ui->mm_rest07};
    for (int i = 0; i < 7; ++i)
        riskMemos[i]->setPlainText(e.riskMemos[size_t(i)].join(u'\n'));
    const StoredClasses& stored = e.stored;
    // These labels carry the classes to be saved, and onsetRiskOnScreen reads them back. A class
    // that does not reach its pn_save label is stored as empty text.
    const std::pair<QLabel*, QString> saves[] = {
        {ui->pn_save11, stored.RSLT11}, {ui->pn_save21, stored.RSLT21}, {ui->pn_save31, stored.RSLT31},
        {ui->pn_save41, stored.RSLT41}, {ui->pn_save42, stored.RSLT42}, {ui->pn_save43, stored.RSLT43},
        {ui->pn_save44, stored.RSLT44}};
    for (const auto& [p, value] : saves)
        p->setText(value);

    const RiskClassNames names = ReadRiskClassNames(e.koshaCode, e.eshCode);
    ui->pn_rslt03->setText(names.kosha);
    // The stored class has its spaces removed while the shown one keeps them: "A B" on screen is
    // saved as "AB".
    ui->pn_save51->setText(QString(names.kosha).remove(u' '));
    ui->pn_rslt10->setText(names.esh);
    ui->pn_judg10->setText(names.eshVerdict);
    ui->pn_save71->setText(QString(names.esh).remove(u' '));

    const Appraisal appraisal = Appraise(AppraisalInputOf(l, e, age.toInt()));
    for (auto p = appraisal.panels.cbegin(); p != appraisal.panels.cend(); ++p)
        if (QLabel* target = panel(p.key().toLatin1().constData()))
            target->setText(p.value());
    // Each total is written twice, to the label on view and to the label from which the save takes
    // RSLT81 to RSLT84.
    const QList<QLabel*> totals = {ui->pn_hra910, ui->pn_hra920, ui->pn_hra930, ui->pn_hra940};
    const QList<QLabel*> stores = {ui->pn_save81, ui->pn_save82, ui->pn_save83, ui->pn_save84};
    for (int i = 0; i < 4; ++i) {
        totals[i]->setText(appraisal.totals[size_t(i)]);
        stores[i]->setText(appraisal.totals[size_t(i)]);
    }
    riskFaults_ = appraisal.faults;
    // The findings come after the appraisal, and append to memos that the steps above may have
    // filled.
    showFindings(e.texts, FindRiskFactors(FindingInputOf(l, e, sex, age.toInt())));
    const char* diseases[] = {"뇌혈관 질환", "허혈성 심장질환", "혈압성 질환", "당뇨병"};
    const QColor colours[] = {Qt::red, QColor(255, 160, 0), Qt::darkGreen, Qt::blue};
    QList<ChartBar> bars;
    // The bars show the totals times one hundred, so "0.35" is drawn as 35. A total that is not a
    // number gives a bar of 0.
    for (int i = 0; i < 4; ++i)
        bars << ChartBar{QString::fromUtf8(diseases[i]), appraisal.totals[size_t(i)].toDouble() * 100, colours[i]};
    ui->DBChart9->setBars(bars);

    const Measures& m = l.measures;
    ui->pn_rst833->setText(m.bmi);
    // The advice boxes come from the rules at each load and not from stored ticks. The stored
    // advice appears apart, in pn_manthe, while a save takes the state of these boxes.
    const std::array<bool, 7> boxes = AdviceBoxes(AdviceInputOf(l, sex));
    for (int i = 0; i < 7; ++i)
        findChild<QCheckBox*>(QStringLiteral("cbx_que21%1").arg(i + 1))->setChecked(boxes[size_t(i)]);
    ui->pn_rst201->setText(m.waist);
    ui->pn_rst2011->setText(m.waistInches);
    // Without a joint pressure text the pressure labels stay as the clearing left them, even if
    // one of the two values is present.
    if (!m.pressure.isEmpty()) {
        ui->pn_rslt14->setText(m.pressure + QStringLiteral(" mmHg"));
        for (QLabel* p : {ui->pn_rst202, ui->pn_rst834})
            p->setText(v.systolic.trimmed());
        for (QLabel* p : {ui->pn_rst2021, ui->pn_rst8341})
            p->setText(v.diastolic.trimmed());
    }

    const QList<QPlainTextEdit*> sheets = {ui->mm_jug411, ui->mm_jug421, ui->mm_jug431, ui->mm_jug441};
    // A stored guidance text replaces what the memo holds; an empty one leaves the memo alone.
    for (int i = 0; i < 4; ++i)
        if (!l.sheetTexts[size_t(i)].isEmpty())
            sheets[i]->setPlainText(l.sheetTexts[size_t(i)]);
    const QList<QPlainTextEdit*> risks = {ui->mm_rest01, ui->mm_rest02, ui->mm_rest03, ui->mm_rest04,
                                          ui->mm_rest05, ui->mm_rest06, ui->mm_rest07};
    // The same precedence for the seven risk memos: the computed lines set above stand only where
    // no text was stored.
    for (int i = 0; i < 7; ++i)
        if (!l.riskTexts[size_t(i)].isEmpty())
            risks[i]->setPlainText(l.riskTexts[size_t(i)]);

    // Taken last, so that the copies hold the final memo texts, stored ones included. They are not
    // renewed when the user types; the next load does that, and a save brings one about.
    QHash<QString, QString> shown;
    for (const QString& name : ReportCopySources())
        shown.insert(name, findChild<QPlainTextEdit*>(name)->toPlainText());
    *copies_ = ReportCopies(shown, l.ecgText);
}

// ---- Save and delete ----

OutpatientAnswers TQVC080F1::answersOnScreen() const
{
    // Collects the part of the questionnaire that is stored with the outpatient record, the
    // counterpart of the outpatient block in showLoad. An unanswered group is passed on as -1.
    OutpatientAnswers a;
    a.remark1 = ui->ed_qu4131->text();
    a.remark2 = ui->ed_qu4221->text();
    a.smokingRemark = ui->ed_qu4441->text();
    a.drinkingRemark = ui->ed_qu4521->text();
    a.activityRemark = ui->ed_qu4621->text();
    a.pastDisease = item(QStringLiteral("rg_que471"));
    // The same boxes in the same order as in showLoad, since an answer is known by its position
    // alone. A change in one list must be made in the other too.
    const QList<QCheckBox*> history = {ui->cbx_qu4711, ui->cbx_qu4712, ui->cbx_qu4713, ui->cbx_qu4714,
                                       ui->cbx_qu4715, ui->cbx_qu4721, ui->cbx_qu4722, ui->cbx_qu4731,
                                       ui->cbx_qu4732, ui->cbx_qu4733, ui->cbx_qu4734, ui->cbx_qu4735,
                                       ui->cbx_qu4736, ui->cbx_qu4737};
    for (int i = 0; i < history.size(); ++i)
        a.history[size_t(i)] = history[i]->isChecked();
    a.otherDisease = ui->ed_qu4737->text();
    a.pastRemark = ui->ed_qu4741->text();
    for (int i = 0; i < 4; ++i)
        a.obstetric[size_t(i)] = item(QStringLiteral("rg_que48%1").arg(i + 1));
    a.menopauseOther = ui->ed_que484->text();
    a.obstetricRemark = ui->ed_que485->text();
    for (int i = 0; i < 11; ++i)
        a.nutrition[size_t(i)] = item(QStringLiteral("rg_qus9%1").arg(i + 1, 2, 10, QChar(u'0')));
    for (int i = 0; i < 9; ++i)
        a.workConditions[size_t(i)] = findChild<QCheckBox*>(QStringLiteral("cbx_qu681%1").arg(i + 1))->isChecked();
    for (int i = 0; i < 7; ++i)
        a.advice[size_t(i)] = findChild<QCheckBox*>(QStringLiteral("cbx_que21%1").arg(i + 1))->isChecked();
    for (int i = 0; i < 3; ++i)
        a.treatment[size_t(i)] = findChild<QCheckBox*>(QStringLiteral("cbx_que22%1").arg(i + 1))->isChecked();
    a.treatmentOther = ui->ed_que223->text();
    a.fitness = item(QStringLiteral("rg_rslt04"));
    return a;
}

IMORESLTRow TQVC080F1::onsetRiskOnScreen() const
{
    IMORESLTRow r;
    QHash<QString, QString> values;
    // Cutting the first four characters leaves the number: "RSLT83" gives "83" and so the label
    // pn_save83. Each name must lead to a label, as the result of panel is used without a test.
    for (const char* column : vc080SaveColumns)
        values.insert(QLatin1String(column),
                      panel(("pn_save" + QByteArray(column).mid(4)).constData())->text().trimmed());
    r.RSLT11 = values.value("RSLT11");
    r.RSLT21 = values.value("RSLT21");
    r.RSLT31 = values.value("RSLT31");
    r.RSLT41 = values.value("RSLT41");
    r.RSLT42 = values.value("RSLT42");
    r.RSLT43 = values.value("RSLT43");
    r.RSLT44 = values.value("RSLT44");
    r.RSLT51 = values.value("RSLT51");
    // The ten-year risk has no pn_save label; the value last computed by CalcTenYearRisk is
    // stored, including a recalculation the user made after the load.
    r.RSLT61 = ui->pn_rskval->text().trimmed();
    r.RSLT71 = values.value("RSLT71");
    r.RSLT81 = values.value("RSLT81");
    r.RSLT82 = values.value("RSLT82");
    r.RSLT83 = values.value("RSLT83");
    r.RSLT84 = values.value("RSLT84");
    return r;
}

// Saves the loaded visit from what the tabs show and loads it again. Of the general answers only
// the three on activity are handed over; the others shown are not part of the save.
void TQVC080F1::bbt_insertClick()
{
    const int row = ui->AdvStringGrid1->currentRow();
    // The number cell is empty in a list without visits, and visit_ has no examinee number when no
    // visit is loaded. Either one ends the save before anything is written.
    if (row < 1 || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty() || visit_.key.PATNUM.isEmpty())
        return;
    CareSave s;
    s.answers = answersOnScreen();
    s.activity = {
        {item(QStringLiteral("rg_qu4611")), item(QStringLiteral("rg_qu4612")), item(QStringLiteral("rg_qu4613"))}};
    s.physicianRemark = ui->mm_remrk2->toPlainText();
    QWidget* shown = ui->PageControl1->currentWidget();
    // The risk memos are handed over only while their tab is the one on view. On another tab
    // riskTexts stays unset, so changes made there before switching tabs are not included.
    if (shown == ui->TabSheet4)
        s.riskTexts = std::array<QString, 7>{{ui->mm_rest01->toPlainText(), ui->mm_rest02->toPlainText(),
                                              ui->mm_rest03->toPlainText(), ui->mm_rest04->toPlainText(),
                                              ui->mm_rest05->toPlainText(), ui->mm_rest06->toPlainText(),
                                              ui->mm_rest07->toPlainText()}};
    if (shown == ui->TabSheet5) {
        const QList<QPlainTextEdit*> sheets = {ui->mm_jug411, ui->mm_jug421, ui->mm_jug431, ui->mm_jug441};
        // The inner tab decides which single guidance sheet is saved: index 2 gives sheet number 3
        // and the text of mm_jug431. The lookup by value gives null for an index outside the list,
        // and the text is then empty.
        s.sheetNumber = ui->PageControl4->currentIndex() + 1;
        s.sheetText = sheets.value(s.sheetNumber - 1) ? sheets[s.sheetNumber - 1]->toPlainText() : QString();
    }
    s.onsetRisk = onsetRiskOnScreen();
    s.composedTexts = composed_;
    {
        kit::BusyCursor busy;
        SaveCareVisit(visit_, s);
    }
    // Shows the visit as it is now stored. The message must come after this, because the load
    // writes its own text, or an empty one, to the status bar.
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(ui->pn_patnme->text() + u'(' + visit_.key.PATNUM + QStringLiteral(") 자료가 저장 되었습니다."));
}

void TQVC080F1::bbt_deleteClick()
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty() || visit_.key.PATNUM.isEmpty())
        return;
    // The deletion cannot be undone, so nothing happens before the user agrees.
    if (!qvs::askWarning(this, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    {
        kit::BusyCursor busy;
        DeleteCareVisit(visit_);
    }
    // The list is not read again: the visit keeps its row, and its tabs are rebuilt from what is
    // left in the database. The message follows for the same reason as after a save.
    AdvStringGrid1Click();
    ui->StatusBar1->showMessage(ui->pn_patnme->text() + u'(' + visit_.key.PATNUM + QStringLiteral(") 자료가 삭제 되었습니다."));
}

// ---- Automatic judgement ----

void TQVC080F1::bbt_converClick()
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty())
        return;
    if (!qvs::askWarning(this, QStringLiteral("자동판정을 진행하시겠습니까?")))
        return;
    JudgeRun run;
    {
        kit::BusyCursor busy;
        // The whole list is judged, not just the current row, which merely has to exist. The
        // callback puts each progress line on the status bar while the run goes on.
        run = JudgeVisits(listed_, [this](const QString& line) { ui->StatusBar1->showMessage(line); });
    }
    qvs::showInformation(this, JudgeSummary(run));
}

// ---- Printing ----

vc080::PrintSource TQVC080F1::printSource() const
{
    PrintSource s;
    for (const QLabel* l : findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            s.texts.insert(l->objectName(), l->text());
    for (const QPlainTextEdit* m : findChildren<QPlainTextEdit*>())
        s.texts.insert(m->objectName(), m->toPlainText());
    for (const QCheckBox* c : findChildren<QCheckBox*>())
        s.checked.insert(c->objectName(), c->isChecked());
    for (const QGroupBox* g : findChildren<QGroupBox*>())
        if (g->objectName().startsWith(u"gb_"))
            s.texts.insert(g->objectName(), g->title());
    // The panel's own hidden flag is asked, not isVisible, which is also false when a parent or
    // the tab is not on view. A page printed from another tab would otherwise lose its factor
    // panels.
    for (int i = 1; i <= 22; ++i)
        if (const QWidget* p = findChild<QWidget*>(QStringLiteral("pn_jviw%1").arg(i, 2, 10, QChar(u'0'))))
            s.visible.insert(p->objectName(), !p->isHidden());
    // The hidden copies, and the memos the pages count by the lines they show at their widths.
    for (auto m = copies_->memos.cbegin(); m != copies_->memos.cend(); ++m)
        s.texts.insert(m.key(), m.value().join(u'\n'));
    // The copies go in after the widgets' own texts, so a copy replaces a widget's text of the
    // same name.
    for (auto p = copies_->panels.cbegin(); p != copies_->panels.cend(); ++p)
        s.texts.insert(p.key(), p.value());
    // Reads the texts gathered above, so the copies must already be inserted. The pages need the
    // text broken into lines at a given width, here 505, to know how much room it takes.
    for (int i = 1; i <= 4; ++i) {
        const QString name = QStringLiteral("mm_view4%1").arg(i);
        s.lines.insert(name, WrapLines(s.texts.value(name), font(), 505));
    }
    for (int i = 1; i <= 22; ++i)
        if (const auto* m = findChild<QPlainTextEdit*>(QStringLiteral("mm_view%1").arg(i, 2, 10, QChar(u'0'))))
            s.lines.insert(m->objectName(), WrapLines(m->toPlainText(), m->font(), 700));
    // The first three memos are wrapped at 400 and the other four at 390, each with its own font;
    // a changed width or font alters the number of lines the pages reckon with.
    for (int i = 1; i <= 7; ++i)
        if (const auto* m = findChild<QPlainTextEdit*>(QStringLiteral("mm_rest0%1").arg(i)))
            s.lines.insert(m->objectName(), WrapLines(m->toPlainText(), m->font(), i <= 3 ? 400 : 390));
    s.fitness = item(QStringLiteral("rg_rslt04"));
    s.tenYear = ui->ch_rsk->bars();
    s.appraisal = ui->DBChart9->bars();
    s.examined = visit_.ORDDAT;
    // The doctor belongs to the list row and is not part of visit_, so the row is checked against
    // the list before it is used.
    const int row = ui->AdvStringGrid1->currentRow();
    if (row >= 1 && row <= listed_.size())
        s.doctor = listed_[row - 1].doctorName;
    return s;
}

void TQVC080F1::bbt_printClick()
{
    const int row = ui->AdvStringGrid1->currentRow();
    if (row < 1 || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty())
        return;
    // Item 1 of rg_prntyp and the caption of the current tab together choose the page. Since the
    // visible caption is used, rewording a tab must be matched in PageToPrint.
    const PrintPage page = PageToPrint(item(QStringLiteral("rg_prntyp")) == 1,
                                       ui->PageControl1->tabText(ui->PageControl1->currentIndex()));
    std::unique_ptr<report::Form> form;
    if (page == PrintPage::ResultSheet) {
        form = MakeResultSheet();
        // The source is gathered at this moment, so the page shows the tabs as they are now,
        // without a new load.
        FillResultSheet(*form, printSource());
    } else if (page != PrintPage::None) {
        form = MakeTabPage(page);
        FillTabPage(*form, page, printSource());
    }
    // A choice without a page leaves the form null, and nothing is printed or reported.
    if (!form)
        return;
    report::Output out;
    out.preview = ui->cbx_prntyp->isChecked();
    out.parent = this;
    out.jobName = form->name();
    out.showMessages = false;
    // What did not print as designed (a missing logo or picture), and a failure, in one message.
    if (const QString m = out.run(report::layout(*form)).message(); !m.isEmpty())
        qvs::showMessage(this, m);
}

void TQVC080F1::showPictures(std::unique_ptr<report::Form> form)
{
    // Takes over the form, which is released on return, and does nothing for a null one. Unlike
    // bbt_printClick it ignores the preview box.
    if (!form)
        return;
    report::Output out;
    out.preview = true;
    out.parent = this;
    out.jobName = form->name();
    out.showMessages = false;
    // What did not print as designed (a missing logo or picture), and a failure, in one message.
    if (const QString m = out.run(report::layout(*form)).message(); !m.isEmpty())
        qvs::showMessage(this, m);
}

void TQVC080F1::showRiskPanel(QWidget* panel)
{
    // The position is relative to the screen, the panel's parent since the constructor. Raising it
    // puts it above the tabs, which would otherwise cover it.
    panel->setGeometry(245, 135, 745, 465);
    panel->raise();
    panel->show();
}

void TQVC080F1::hideRiskPanel(QWidget* panel)
{
    panel->hide();
    panel->setGeometry(10, 615, 745, 40);
}

void TQVC080F1::PageControl4Change()
{
    // The guideline glyph of the inner tab; without its picture the button shows its name.
    const QPixmap glyph(PicturePath(GuidelineGlyph(ui->PageControl4->currentIndex())));
    ui->bbt_vie512->setIcon(glyph.isNull() ? QIcon() : QIcon(glyph));
    ui->bbt_vie512->setIconSize(glyph.isNull() ? QSize() : glyph.size().boundedTo(QSize(120, 40)));
    ui->bbt_vie512->setText(glyph.isNull() ? QStringLiteral("진료지침") : QString());
}

// ---- Ten-year risk ----

void TQVC080F1::CalcTenYearRisk()
{
    const int row = ui->AdvStringGrid1->currentRow();
    // Without a loaded visit the labels and charts are left as they are; the examinee number is
    // also needed for the trends.
    if (row < 1 || ui->AdvStringGrid1->cells(VcNumber, row).trimmed().isEmpty() || visit_.key.PATNUM.isEmpty())
        return;
    const TenYearRisk t = vc080::CalcTenYearRisk(sex_, age_, ui->ne_choltc4->Value(), ui->ne_chohdl4->Value(),
                                                 ui->ne_bodhg4->Value(), ui->cbx_drgtyp->isChecked(),
                                                 ui->cbx_smoktp->isChecked());
    // An empty text leaves the label's previous content, whereas the risk text and value below are
    // written even when empty, so an old risk does not remain for the save.
    if (!t.age.isEmpty())
        ui->pn_rslt11->setText(t.age);
    if (!t.appropriate.isEmpty())
        ui->pn_rslt17->setText(t.appropriate);
    if (!t.optimal.isEmpty())
        ui->pn_rslt28->setText(t.optimal);
    ui->pn_rslt27->setText(t.riskText);
    ui->pn_rskval->setText(t.value);
    // The same bars again at the top of the lipid sheet.
    for (CareBarChart* chart : {ui->ch_rsk, ui->ch_rsklp})
        chart->setBars({{QStringLiteral("Risk"), double(t.chartRisk), Qt::red},
                        {QStringLiteral("Lowest"), double(t.chartLowest), Qt::yellow},
                        {QStringLiteral("Low"), double(t.chartLow), Qt::green}},
                       35);
    // The trends depend on the examinee and the chosen period, not on the risk inputs, yet they
    // are read again at every calculation.
    const QString from = ui->dtp_stadat->date().toString(QStringLiteral("yyyyMMdd")),
                  to = ui->dtp_enddat->date().toString(QStringLiteral("yyyyMMdd"));
    ui->ch_trdbp->setTrend(ReadTrend(TrendKind::BloodPressure, visit_.key.PATNUM, from, to));
    ui->ch_trdlp->setTrend(ReadTrend(TrendKind::Lipids, visit_.key.PATNUM, from, to));
    ui->ch_trdgl->setTrend(ReadTrend(TrendKind::Glucose, visit_.key.PATNUM, from, to));
}
