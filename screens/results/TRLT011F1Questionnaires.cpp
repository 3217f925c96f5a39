/*
 * Builds the questionnaire pages from the format tables and moves answers between their controls
 * and the stored rows of the current visit. The controls are made once in the constructor and kept
 * by name in controls_, through which rules, caption clicks, loading and saving all find them.
 * setVisit must come before ShowQuestionnairePages, which picks the tabs and the oral layout and
 * loads the active page. Loading clears a page before it unpacks the row; saving packs the
 * controls into columns, writes them and loads again. The special page, TAB08, works on a grid of
 * its own instead. Changes depend on writable().
 */
#include "screens/results/TRLT011F1Questionnaires.h"
#include "app/kit/BusyCursor.h"
#include "ui_TRLT011F1.h"

#include "app/common/Utilities.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/results/QuestionnaireView.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>
#include <optional>

namespace rlt011 {

namespace {

// The follow-up rules the viewer's table does not hold (pages of the newer forms).
const std::vector<qview::Rule>& rlt011qRules()
{
    // An entry holds the source control, the controls opened by each answer, and further controls
    // to close. For rg_qu4411, answer 1 opens ed_qu4431 and ed_qu4432, answer 2 opens ed_qu4421
    // and ed_qu4422. Rules can chain: rg_qu36681 opens cbx_qu36685, which is itself the source
    // that opens ed_qu36685. The table is static because rlt011qRuleOf hands out pointers into it.
    static const std::vector<qview::Rule> r{
        {"rg_qu4411", {{1, {"ed_qu4431", "ed_qu4432"}}, {2, {"ed_qu4421", "ed_qu4422"}}}, {}},
        {"cbx_qu59710", {{1, {"ed_qu59710"}}}, {}},
        {"rg_qu36611", {{1, {"ed_qu36612", "ed_qu36613"}}}, {}},
        {"rg_qu36621", {{1, {"ed_qu36622", "ed_qu36623"}}}, {}},
        {"rg_qu36631", {{1, {"ed_qu36632", "ed_qu36633"}}}, {}},
        {"rg_qu36641", {{1, {"ed_qu36642"}}}, {}},
        {"rg_qu36671", {{1, {"ed_qu36672"}}}, {}},
        {"rg_qu36681", {{1, {"cbx_qu36682", "cbx_qu36683", "cbx_qu36684", "cbx_qu36685"}}}, {}},
        {"cbx_qu36685", {{1, {"ed_qu36685"}}}, {}},
        {"rg_qu36711", {{1, {"ed_qu36712"}}}, {}},
    };
    return r;
}

// The local table is searched first, so an entry there takes precedence over a viewer rule for the
// same source. Callers test the result for null, which means that the control has no rule.
const qview::Rule* rlt011qRuleOf(const QString& source)
{
    for (const qview::Rule& r : rlt011qRules())
        if (r.source == source)
            return &r;
    return qview::RuleOf(source);
}

// Caption clicks: labels = the groups they clear; "+" runs the groups' rules after.
const char* const rlt011qCaptionClicks =
    "Label104=rg_qu5011;Label115,Label130=rg_qu5021;Label131=rg_qu5031;Label132=rg_qu5041;"
    "Label133=rg_qu5051;Label134=rg_qu5061;Label129=rg_qu5081;Label135=rg_qu5091;Label136=rg_qu5101;"
    "Label138=rg_qu5111;Label137=rg_qu5121;Label139,Label140=rg_qu5131;Label142=rg_qu5141;"
    "Label141=rg_qu5151;Label146=rg_qu5511+;Label144=rg_qu5521+;Label145=rg_qu5531+;Label147=rg_qu5541+;"
    "Label148=rg_qu5551;Label149=rg_qu5561;Label150=rg_qu5571;Label151=rg_qu5581;Label152=rg_qu5591+;"
    "Label160=rg_qu3031+;Label164=rg_qu3041;Label165=rg_qu3051;Label167,Label169=rg_qu3061;"
    "Label177=rg_qu3071+;Label178=rg_qu3081;Label179=rg_qu3091+;Label168,Label180=rg_qu3101;"
    "Label181,Label182=rg_qu3111;Label206=rg_qu7011+;Label208=rg_qu7012+;Label188=rg_qu7013+;"
    "Label211=rg_qu7014+;Label210=rg_qu7015+;Label209=rg_qu7016+;Label212=rg_qu7021;Label213=rg_qu7022;"
    "Label214=rg_qu7023;Label215=rg_qu7024;Label216=rg_qu7025;Label197,Label199=rg_qu7031;"
    "Label219=rg_qu7041+;Label252,Label253=rg_qu7061;Label254,Label255,Label256,Label257=rg_qu7062;"
    "Label258,Label259,Label260,Label261=rg_qu7063;Label367=rg_q70711;Label360=rg_q70712;"
    "Label362=rg_q70713;Label359,Label365=rg_qu7081;Label361,Label363=rg_qu7082;"
    "Label266,Label272=rg_qu7071;Label270=rg_qu7072;Label271,Label273,Label274=rg_qu7073;"
    "Label275=rg_qu7074;Label366,Label369=rg_qu7083;Label370=rg_qu7084;Label371,Label372=rg_qu7085;"
    "Label374,Label375=rg_qu7091;Label376=rg_qu7092;Label377,Label378=rg_qu7093;Label368=rg_qu7094;"
    "Label379=rg_qu7095;Label380,Label381=rg_qu7096;Label382=rg_qu7101;Label383,Label384=rg_qu7111;"
    "Label185=rg_qu4111,rg_qu4112,rg_qu4113,rg_qu4114,rg_qu4115,rg_qu4116,rg_qu4117;"
    "Label186=rg_qu4121,rg_qu4122,rg_qu4123,rg_qu4124,rg_qu4125,rg_qu4126,rg_qu4127;"
    "Label289,Label290=rg_qu4111,rg_qu4121;Label291,Label292=rg_qu4112,rg_qu4122;"
    "Label293=rg_qu4113,rg_qu4123;Label294=rg_qu4114,rg_qu4124;Label295=rg_qu4115,rg_qu4125;"
    "Label296=rg_qu4116,rg_qu4126;Label280=rg_qu4211,rg_qu4212,rg_qu4213,rg_qu4214,rg_qu4215;"
    "Label282,Label283=rg_qu4211;Label284,Label285=rg_qu4212;Label286=rg_qu4213;Label287=rg_qu4214;"
    "Label298=rg_qu4215;Label297=rg_qu4301;Label89=rg_qu4117,rg_qu4127;Label300=rg_qu4411;"
    "Label312=rg_qu4511;Label316,Label317=rg_qu4611;Label318,Label319=rg_qu4612;"
    "Label322,Label323=rg_qu4613;Label321,Label325=rg_qu4711;Label324,Label326=rg_qu4712;"
    "Label327,Label328=rg_qu4713;Label329,Label331=rg_qu4714;Label330,Label332=rg_qu4715;"
    "Label350=rg_qu4811;Label351=rg_qu4812;Label352,Label354=rg_qu4813;Label353=rg_qu4814;"
    "Label356=rg_qu4911;Label395=rg_qu4921;Label396=rg_qu4922;Label397=rg_qu4923;Label398=rg_qu4924;"
    "Label399=rg_qu4925;Label400,Label401=rg_qu4926;Label403=rg_qu4931;Label404=rg_qu4932;"
    "Label405=rg_qu4933;Label406=rg_qu4941;Label407=rg_qu4951;Label408=rg_qu5901;Label415=rg_qu5902;"
    "Label409=rg_qu5903;Label410=rg_qu5904;Label412=rg_qu5906;Label413=rg_qu5907;Label416=rg_qu5908;"
    "Label414=rg_qu5909;Label417=rg_qu5910;Label418=rg_qu5911;Label419=rg_qu5912;Label420=rg_qu5913;"
    "Label421=rg_qu5914;Label422=rg_qu5915;Label423=rg_qu5916;Label424=rg_qu5917;Label425=rg_qu5918;"
    "Label426=rg_qu5919;Label428=rg_qu59601;Label429,Label430=rg_qu59602;Label432=rg_qu59603;"
    "Label438=rg_qu59604;Label433,Label434=rg_qu59605;Label441=rg_qu59606;Label444=rg_qu59608;"
    "Label445,Label446=rg_qu59609;Label448=rg_qu59610;Label442=rg_qu59607,rg_qu596071;Label87=rg_qu59607;"
    "Label88=rg_qu596071;Label475=rg_qu36611+;Label479,Label482=rg_qu36621+;"
    "Label483,Label486,Label487=rg_qu36631+;Label488,Label489=rg_qu36641+;Label491=rg_qu36651;"
    "Label492,Label493=rg_qu36661;Label494,Label495=rg_qu36671+;Label496=rg_qu36681+;"
    "Label497,Label498=rg_qu36691;Label500=rg_qu36701;Label501,Label502=rg_qu36711+;Label3=rg_qu6011+;"
    "Label5=rg_qu6021+;Label8=rg_qu6031+;Label9=rg_qu6032+;Label20=rg_qu6033+;Label23=rg_qu6034+;"
    "Label21=rg_qu6035+;Label22=rg_qu6036+;Label37=rg_qu60411,rg_qu60412;Label28=rg_qu60411;"
    "Label41=rg_qu60412;Label38,Label33=rg_qu60421;Label39=rg_qu60431,rg_qu60432,rg_qu60433;"
    "Label43=rg_qu60431;Label34=rg_qu60432;Label44=rg_qu60433;Label40,Label35=rg_qu60441;"
    "Label42,Label54=rg_qu60451;Label56=rg_qu6051,rg_qu6052,rg_qu6053,rg_qu6054,rg_qu6055;"
    "Label58=rg_qu6051;Label61=rg_qu6052;Label62=rg_qu6053;Label63=rg_qu6054;Label64=rg_qu6055;"
    "Label60=rg_qu6061,rg_qu6062,rg_qu6063,rg_qu6064,rg_qu6065;Label66=rg_qu6061;Label67=rg_qu6062;"
    "Label68=rg_qu6063;Label69=rg_qu6064;Label70=rg_qu6065;"
    "Label72=rg_qu6071,rg_qu6072,rg_qu6073,rg_qu6074,rg_qu6075;Label74,Label79=rg_qu6071;"
    "Label75=rg_qu6072;Label76=rg_qu6073;Label77=rg_qu6074;Label78=rg_qu6075;Label80=rg_qu6081+;"
    "Label81=rg_qu6091+;Label82=rg_qu61011,rg_qu61012,rg_qu61013,rg_qu61014,rg_qu61015;Label83=rg_qu6111;"
    "Label84=rg_qu6121;Label85=rg_qu6131;Label86=rg_qu6141;";

// Controls whose change rebuilds the student opinion.
const QStringList rlt011qOpinionSources{"rg_qu36611", "rg_qu36621", "rg_qu36651", "rg_qu36671", "rg_qu36681",
                                        "cbx_qu36683"};

// Years before the examination year by the item of the smoking duration.
const int rlt011qSmokingYears[] = {3, 25, 7, 30, 15};

// Reads one visit's row into a map from column name to text, whatever the record type, by walking
// the row's member list. Members without a field of that name are skipped. An empty optional means
// that no row was found, which LoadQuestionnaire shows as a cleared page.
template <class R>
std::optional<Columns> rlt011qRead(const VisitDay& v)
{
    R r;
    if (r.SelectByKey(v) < 1)
        return std::nullopt;
    Columns c;
    for (const auto& m : R::Row::members())
        if (const db::Field* f = r.field(QLatin1String(m.name)))
            c.insert(QLatin1String(m.name), f->text());
    return c;
}

// One record type for each page that keeps its answers in a single row. TAB08 is not among them:
// its answers are a list of rows, read by loadSpecial.
std::optional<Columns> rlt011qReadRow(const VisitDay& v, const QString& code)
{
    if (code == u"TAB03")
        return rlt011qRead<RIMPOL02T>(v);
    if (code == u"TAB04")
        return rlt011qRead<RIMPOL00T>(v);
    if (code == u"TAB05")
        return rlt011qRead<RIMPOLTOT>(v);
    if (code == u"TAB06")
        return rlt011qRead<RIMPOL04T>(v);
    if (code == u"TAB07")
        return rlt011qRead<RIMPOL07T>(v);
    return std::nullopt;
}

struct rlt011qTexts {
    const char* code;
    const char* inserted;
    const char* updated;
    const char* deleted;
};
// The texts are narrow UTF-8 literals, so they must go through QString::fromUtf8 when shown. The
// deleted text of TAB08 is empty because bbt_deleteClick returns before it would use it.
const rlt011qTexts rlt011qPageTexts[] = {
    {.code = "TAB03",
     .inserted = "일반검진 문진 자료가 저장 되었습니다.",
     .updated = "일반검진 문진 자료가 수정 되었습니다.",
     .deleted = "일반검진 문진 자료가 삭제 되었습니다."},
    {.code = "TAB04",
     .inserted = "건강검진 문진 자료가 저장 되었습니다.",
     .updated = "건강검진 문진 자료가 수정 되었습니다.",
     .deleted = "건강검진 문진 자료가 삭제 되었습니다."},
    {.code = "TAB05",
     .inserted = "구강검진 문진 자료가 저장 되었습니다.",
     .updated = "구강검진 문진 자료가 수정 되었습니다.",
     .deleted = "구강검진 문진 자료가 삭제 되었습니다."},
    {.code = "TAB06",
     .inserted = "암검진 문진 자료가 저장 되었습니다.",
     .updated = "암검진 문진 자료가 수정 되었습니다.",
     .deleted = "암검진 문진 자료가 삭제 되었습니다."},
    {.code = "TAB07",
     .inserted = "생애전환기 검진 문진 자료가 저장 되었습니다.",
     .updated = "생애전환기 검진 문진 자료가 수정 되었습니다.",
     .deleted = "생애전환기 검진 문진 삭제가 저장 되었습니다."},
    {.code = "TAB08",
     .inserted = "특수검진 문진 자료가 저장 되었습니다.",
     .updated = "특수검진 문진 자료가 수정 되었습니다.",
     .deleted = ""},
};
// Null for a code without an entry. A new page code needs its entry here before the save and
// delete slots can report on it, since they use the pointer without a test.
const rlt011qTexts* rlt011qTextsOf(const QString& code)
{
    for (const rlt011qTexts& t : rlt011qPageTexts)
        if (code == QLatin1String(t.code))
            return &t;
    return nullptr;
}

const QString rlt011qJudgedText = QStringLiteral("판정 완료된 자료는 수정할 수 없습니다.");
// Shows the chosen column of a special answer. saveSpecial looks for any non-blank text in the
// column, not for this character.
const QString rlt011qMark = QStringLiteral("○");

}  // namespace

// The order matters: build() creates the controls, buildCaptions() then places labels before them,
// and the loops after that look up the rules of the finished controls. The final clear relies on
// closedAtReset_ being complete. reloadVisit is called after the special answers have been
// rebuilt.
QuestionnairePages::QuestionnairePages(QWidget* screen, Ui::TRLT011F1* u, std::function<void()> reloadVisit)
    : QObject(screen), screen_(screen), ui(u), reload_(std::move(reloadVisit))
{
    // The special page sits between the two general pages and the oral one.
    QTabWidget* tabs = ui->PageControl1;
    // The title is read before the tab is removed, as it goes with the tab; the page widget itself
    // survives removeTab. Index 4 is part of a fixed order: the page numbers 2 to 7 used in
    // ShowQuestionnairePages and pageChanged depend on it.
    const int at = tabs->indexOf(ui->TabSheet8);
    const QString title = tabs->tabText(at);
    tabs->removeTab(at);
    tabs->insertTab(4, ui->TabSheet8, title);
    build();
    buildCaptions();
    conver_ = new QPushButton(QStringLiteral("특수설문"), screen_);
    conver_->setObjectName(QStringLiteral("bbt_conver"));
    conver_->setAutoDefault(false);
    conver_->hide();
    ui->rowFoot->insertWidget(ui->rowFoot->indexOf(ui->bbt_quesav) + 1, conver_);
    connect(conver_, &QPushButton::clicked, this, &QuestionnairePages::bbt_converClick);
    connect(ui->bbt_quesav, &QPushButton::clicked, this, &QuestionnairePages::bbt_quesavClick);
    connect(ui->bbt_delete, &QPushButton::clicked, this, &QuestionnairePages::bbt_deleteClick);
    screen_->installEventFilter(this);
    // Collects the controls that some rule may open or close. ClearQuestionnaire can then close
    // them by name, as resetting a group to no item does not run its rule.
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
        if (const qview::Rule* r = rlt011qRuleOf(it.key())) {
            closedAtReset_ += QSet<QString>(r->alsoClose.begin(), r->alsoClose.end());
            for (const QStringList& l : r->opens)
                closedAtReset_ += QSet<QString>(l.begin(), l.end());
        }
    // ed_qu59611 to ed_qu59617 are opened by age in LoadQuestionnaire, so they are added here by
    // hand.
    for (int k = 1; k <= 7; ++k)
        closedAtReset_.insert(QStringLiteral("ed_qu5961%1").arg(k));
    // Every dependent starts closed.
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
        if (rlt011qRuleOf(it.key()))
            applyRule(it.key());
    ClearQuestionnaire({});
}

void QuestionnairePages::build()
{
    const QHash<QString, QWidget*> holders{{"TAB03", ui->TabSheet3}, {"TAB04", ui->TabSheet4},
                                           {"TAB05", ui->TabSheet5}, {"TAB06", ui->TabSheet6},
                                           {"TAB07", ui->TabSheet7}};
    // Pages by object name, shared by all formats, so an answer finds its page by the name in the
    // table.
    QHash<QString, QVBoxLayout*> pages;
    for (const Format& f : Formats()) {
        // Several formats can carry the same code, as the oral layouts do under TAB05. The inner
        // tab widget is made for the first of them and the later ones add their pages to it;
        // ShowQuestionnairePages then hides the pages of the other layouts.
        QTabWidget* inner = inner_.value(f.code);
        if (!inner) {
            inner = new QTabWidget(holders.value(f.code));
            inner->setObjectName(f.pageControl);
            holders.value(f.code)->layout()->addWidget(inner);
            inner_.insert(f.code, inner);
        }
        for (const auto& [name, caption] : f.inner) {
            auto* page = new QWidget;
            page->setObjectName(name);
            auto* outer = new QVBoxLayout(page);
            auto* scroll = new QScrollArea(page);
            scroll->setWidgetResizable(true);
            auto* content = new QWidget;
            pages.insert(name, new QVBoxLayout(content));
            scroll->setWidget(content);
            outer->addWidget(scroll);
            inner->addTab(page, caption);
        }
        for (const Answer& a : f.answers) {
            QVBoxLayout* to = pages.value(a.inner);
            // An answer may name a place that is not an inner page. A group box is then made on
            // first use, inside TabSheet53, so that page must already have been created. The box
            // goes into controls_ too, which lets ShowQuestionnairePages show or hide it by name.
            if (!to) {
                // A panel of the mood questions inside the physical-activity page.
                auto* panel = new QGroupBox;
                panel->setObjectName(a.inner);
                pages.insert(a.inner, new QVBoxLayout(panel));
                pages.value(QStringLiteral("TabSheet53"))->addWidget(panel);
                controls_.insert(a.inner, panel);
                to = pages.value(a.inner);
            }
            to->addWidget(buildControl(a, to->parentWidget()));
        }
    }
    // One dentist box for each oral layout. They are filled by fillDentists, and bbt_updateClick
    // reads the one that belongs to the layout in use.
    auto combo = [&](const char* page, const char* name) {
        auto* row = new QHBoxLayout;
        row->addWidget(new QLabel(QStringLiteral("의사명")));
        auto* c = new QComboBox;
        c->setObjectName(QLatin1String(name));
        row->addWidget(c, 1);
        pages.value(QLatin1String(page))->addLayout(row);
        controls_.insert(QLatin1String(name), c);
    };
    combo("TabSheet33", "cbx_dentor");
    combo("TabSheet37", "cbx_dentor2");
    combo("TabSheet39", "cbx_dentor3");
    // A name ending in 2 marks a read-only memo, whose text rebuildStudentOpinion writes. The
    // other two hold text typed by the user.
    for (const char* name : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"}) {
        auto* m = new QPlainTextEdit;
        m->setObjectName(QLatin1String(name));
        m->setReadOnly(QLatin1String(name).endsWith(u'2'));
        pages.value(QStringLiteral("TabSheet39"))->addWidget(m);
        controls_.insert(QLatin1String(name), m);
    }
    // The stretch keeps the questions at the top of a tall page. The panels inside a page, whose
    // names begin with pn_, get none and take just the height of their questions.
    for (QVBoxLayout* l : pages)
        if (!l->parentWidget()->objectName().startsWith(u"pn_"))
            l->addStretch(1);

    // The special answers: a list with its heading panels.
    auto* head = new QHBoxLayout;
    // The headings are labels with this object as event filter, because a release on pn_answer or
    // Panel70 answers the whole list. They are registered in controls_ so that loadSpecial can put
    // the count into pn_answer.
    for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
             {"pn_answer", "설문내용(0)"}, {"Panel67", "순번"}, {"Panel70", "심하다 / 약간 있다 / 없다"}}) {
        auto* p = new QLabel(QString::fromUtf8(text));
        p->setObjectName(QLatin1String(name));
        p->setFrameShape(QFrame::Panel);
        p->installEventFilter(this);
        head->addWidget(p);
        controls_.insert(QLatin1String(name), p);
    }
    static_cast<QVBoxLayout*>(ui->TabSheet8->layout())->addLayout(head);
    // The first SpecialShown columns are visible and the rest are hidden, so that a row carries
    // its codes without showing them. The widths below must have an entry for each shown column.
    // There is no heading row: answer i sits in row i.
    special_ = new StringGrid(SpecialColumns, 1, ui->TabSheet8);
    special_->setObjectName(QStringLiteral("AdvStringGrid4"));
    special_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int widths[] = {35, 100, 379, 51, 50, 50};
    for (int c = 0; c < SpecialShown; ++c)
        special_->setColumnWidth(c, widths[c]);
    for (int c = SpecialShown; c < SpecialColumns; ++c)
        special_->setColumnHidden(c, true);
    special_->verticalHeader()->setDefaultSectionSize(18);
    ui->TabSheet8->layout()->addWidget(special_);
    connect(special_, &StringGrid::cellClicked, this, &QuestionnairePages::AdvStringGrid4ClickCell);
}

QWidget* QuestionnairePages::buildControl(const Answer& a, QWidget* parent)
{
    // Auto-exclusion is switched off because Qt does not let the checked button of an exclusive
    // set be unchecked by code, which ClearQuestionnaire and captionClick need. The click handler
    // keeps one choice instead, by unchecking the others among rg_qu61011 to rg_qu61015. It
    // listens to clicked, so setting the buttons from a stored row does not set it off.
    if (a.coding == Coding::Check && qview::KindOf(a.control) == qview::Kind::Radio) {
        // One choice among the hormone buttons, stored one flag each.
        auto* r = new QRadioButton(a.caption, parent);
        r->setAutoExclusive(false);
        connect(r, &QRadioButton::clicked, this, [this, r](bool on) {
            if (!on)
                return;
            for (int k = 1; k <= 5; ++k)
                if (auto* other = qobject_cast<QRadioButton*>(control(QStringLiteral("rg_qu6101%1").arg(k))))
                    if (other != r)
                        other->setChecked(false);
        });
        r->setObjectName(a.control);
        controls_.insert(a.control, r);
        return r;
    }
    // The widget to place in the layout and the control that holds the answer may differ, so the
    // control is registered and the placed one returned. The callback runs the control's rule
    // under its name.
    const AnswerControl c = BuildAnswerControl(a, parent, this, [this](const QString& name) { applyRule(name); });
    controls_.insert(a.control, c.control);
    return c.placed;
}

void QuestionnairePages::buildCaptions()
{
    QHash<QString, QString> captions;
    for (const Format& f : Formats())
        for (const Answer& a : f.answers)
            captions.insert(a.control, a.caption);
    // An entry reads labels=groups. "Label146=rg_qu5511+" ends in a plus, which is cut off and
    // sets `rule`, so a click clears rg_qu5511 and then runs its rule.
    // "Label115,Label130=rg_qu5021" gives two labels that clear the same group;
    // "Label37=rg_qu60411,rg_qu60412" gives one label that clears two.
    for (const QString& entry : QString::fromUtf8(rlt011qCaptionClicks).split(u';', Qt::SkipEmptyParts)) {
        const QStringList sides = entry.split(u'=');
        QString right = sides.value(1);
        const bool rule = right.endsWith(u'+');
        if (rule)
            right.chop(1);
        const QStringList groups = right.split(u',');
        for (const QString& name : sides.value(0).split(u',')) {
            captions_.insert(name, {groups, rule});
            // A question's words show once: the first caption before a control
            // carries them and the control's own title gives way; a further
            // caption before it is only a place to click.
            QWidget* first = control(groups.value(0));
            const bool worded = first && !first->property("captioned").toBool();
            if (QLabel* label = PlaceCaption(first, name, worded ? captions.value(groups.value(0)) : QString(), this)) {
                label->setCursor(Qt::PointingHandCursor);
                if (worded) {
                    first->setProperty("captioned", true);
                    if (auto* box = qobject_cast<QGroupBox*>(first))
                        box->setTitle(QString());
                }
            }
        }
    }
    // The line edits report to eventFilter for selecting on a click and for stepping on with
    // Enter. This loop leaves ed_qu5541 out.
    for (QWidget* w : std::as_const(controls_))
        if (qobject_cast<QLineEdit*>(w) && w->objectName() != u"ed_qu5541")
            w->installEventFilter(this);
}

// Takes an answer back, which a radio group does not offer by itself: groups go to no item and
// single buttons are unchecked. A name without a matching control is passed over.
void QuestionnairePages::captionClick(const QString& label)
{
    const auto it = captions_.constFind(label);
    if (it == captions_.constEnd())
        return;
    for (const QString& g : it->first) {
        if (auto* group = qobject_cast<qview::QuestionGroup*>(control(g)))
            group->setItemIndex(-1);
        else if (auto* b = qobject_cast<QAbstractButton*>(control(g)))
            b->setChecked(false);
    }
    // Setting no item runs no rule: the caption runs it for the groups that have one.
    if (it->second)
        for (const QString& g : it->first)
            applyRule(g);
}

// A missing control gives -1, the same as a group without a choice.
int QuestionnairePages::itemOf(const QString& group) const
{
    auto* g = qobject_cast<qview::QuestionGroup*>(control(group));
    return g ? g->itemIndex() : -1;
}

void QuestionnairePages::applyRule(const QString& source)
{
    if (const qview::Rule* r = rlt011qRuleOf(source)) {
        // Controls are closed before others are opened, so one that stands in both lists ends up
        // open.
        const qview::Effect e = qview::Apply(*r, RuleAnswer(control(source)));
        for (const QString& c : e.close)
            SetAnswerOpen(control(c), false, screen_);
        for (const QString& c : e.open)
            SetAnswerOpen(control(c), true, screen_);
    }
    // Turns the chosen duration into a starting year. With an ORDDAT beginning 2015, item 0 gives
    // 2015 - 3 = 2012 and item 1 gives 2015 - 25 = 1990. The range test keeps the index inside the
    // five entries of the table; no choice, -1, leaves the edit alone.
    if (source == u"rg_qu3091") {
        const int item = itemOf(source);
        if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("ed_qu3091"))); e && item >= 0 && item < 5)
            e->setText(QString::number(visit_.ORDDAT.left(4).toInt() - rlt011qSmokingYears[item]));
    } else if (source == u"rg_qu59607" || source == u"rg_qu596071") {
        if (auto* b = qobject_cast<QCheckBox*>(control(QStringLiteral("cbx_qu59704"))))
            b->setChecked(itemOf(QStringLiteral("rg_qu59607")) != 0);
    }
    if (rlt011qOpinionSources.contains(source) && source != u"cbx_qu36683")
        rebuildStudentOpinion();
}

void QuestionnairePages::rebuildStudentOpinion()
{
    // Both memos are written anew from the current choices, -1 standing for a group without one.
    // Text in them does not survive the next run, which is why they are read-only.
    auto* calculus = qobject_cast<QCheckBox*>(control(QStringLiteral("cbx_qu36683")));
    const StudentOpinion o =
        BuildStudentOralOpinion(itemOf("rg_qu36611"), itemOf("rg_qu36621"), itemOf("rg_qu36651"),
                                itemOf("rg_qu36671"), itemOf("rg_qu36681"), calculus && calculus->isChecked());
    if (auto* m = qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_tooju2"))))
        m->setPlainText(o.findings);
    if (auto* m = qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_tootx2"))))
        m->setPlainText(o.actions);
}

bool QuestionnairePages::eventFilter(QObject* o, QEvent* e)
{
    // Caption labels are recognised by object name, so the name given to the label must be the one
    // used in the caption table. The release ends here and does not reach the label.
    if (e->type() == QEvent::MouseButtonRelease && captions_.contains(o->objectName())) {
        captionClick(o->objectName());
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(o)) {
        // Selecting on release works because the press has already placed the cursor by then. The
        // event is not consumed and still reaches the edit.
        if (e->type() == QEvent::MouseButtonRelease && o->objectName() != u"ed_qu5541") {
            edit->selectAll();
        } else if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter in ed_qu7053 turns to the inner page TabSheet53 instead of moving to a
                // next edit.
                if (o->objectName() == u"ed_qu7053") {
                    inner_.value(QStringLiteral("TAB07"))->setCurrentWidget(ui->TabSheet7->findChild<QWidget*>(QStringLiteral("TabSheet53")));
                    return true;
                }
                // NextEdit names the follower. When that is no line edit among the controls, Enter
                // goes on to the edit as an ordinary key.
                if (auto* next = qobject_cast<QLineEdit*>(control(NextEdit(o->objectName())))) {
                    next->setFocus();
                    next->selectAll();
                    return true;
                }
            }
        }
    }
    // Panel67 has the same filter but matches neither name, so a click on it does nothing here.
    if (e->type() == QEvent::MouseButtonRelease &&
        (o->objectName() == u"pn_answer" || o->objectName() == u"Panel70")) {
        pn_answerClick();
        return true;
    }
    // A double-click on the bare action bar below the pages.
    if (o == screen_ && e->type() == QEvent::MouseButtonDblClick) {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The bar has no widget of its own to watch, so it is found by position: from 4 pixels
        // above the top of bbt_update downwards, in the coordinates of the screen.
        if (m->position().y() >= ui->bbt_update->mapTo(screen_, QPoint(0, 0)).y() - 4)
            Panel6DblClick();
    }
    return QObject::eventFilter(o, e);
}

// Only stores the visit; nothing on the pages changes until ShowQuestionnairePages or pageChanged
// runs. STATUS decides writable(), while EXAMYY and PKGCOD go into the choice of pages, so all
// four values must belong to the same visit.
void QuestionnairePages::setVisit(const VisitDay& v, const QString& STATUS, const QString& EXAMYY,
                                  const QString& PKGCOD)
{
    visit_ = v;
    STATUS_ = STATUS;
    EXAMYY_ = EXAMYY;
    PKGCOD_ = PKGCOD;
}

// The empty PATNUM is what counts: it makes writable() false, and later loads stop after clearing
// the page. The answers on the screen are not touched here.
void QuestionnairePages::clearVisit()
{
    visit_ = {};
    STATUS_.clear();
    conver_->setEnabled(false);
}

// Status B is the one state in which answers may change. It was read when the visit was set, so
// the write calls can still answer Judged, and their callers handle that as well.
bool QuestionnairePages::writable() const { return !visit_.PATNUM.isEmpty() && STATUS_ == u"B"; }

int QuestionnairePages::page() const { return ui->PageControl1->currentIndex(); }

// Adult stands in while no layout has been chosen, so that loading and saving pick the same
// format.
QString QuestionnairePages::oralLayout() const { return layout_.isEmpty() ? QStringLiteral("adult") : layout_; }

// The three boxes get the same list. The item data holds code and name as a pair, which
// bbt_updateClick takes apart for the save. Filling selects the first dentist; with an empty list
// nothing is selected and the pair comes out blank.
void QuestionnairePages::fillDentists()
{
    RIMOCODMT c;
    const int n = c.ListCodes(QStringLiteral("DET"), {}, QStringLiteral("COD"));
    for (const char* name : {"cbx_dentor", "cbx_dentor2", "cbx_dentor3"}) {
        auto* box = qobject_cast<QComboBox*>(control(QLatin1String(name)));
        box->clear();
        for (int i = 0; i < n; ++i)
            box->addItem(c.DTLCOD[i] + u' ' + c.DTLNME[i], QStringList{c.DTLCOD[i], c.DTLNME[i]});
        box->setCurrentIndex(n > 0 ? 0 : -1);
    }
}

void QuestionnairePages::ShowQuestionnairePages()
{
    const QString age = ui->pn_agetyp->text().trimmed();
    // The visit counts as having an oral examination when it has at least one result of the TOO
    // code set.
    const bool oral = RIMEXAMMT().ListResultsOfCallerCodeSet(VisitDay::of(visit_), QStringLiteral("TOO")) > 0;
    const PageChoice c = ChoosePages(PKGCOD_, EXAMYY_, visit_.EXMKND, age, oral, page());
    layout_ = c.oralLayout;
    QTabWidget* tabs = ui->PageControl1;
    {
        // Changing the visibility of tabs can move the current one, and its signal would load
        // pages halfway through. It stays blocked to the end of this block; the one load follows
        // below.
        const QSignalBlocker quiet(tabs);
        for (int i = 2; i < 8; ++i)
            tabs->setTabVisible(i, c.shown.contains(i));
        // The extra life-transition page has two homes, divided at 2009. For 2009 it is TabSheet65
        // in the check-up questionnaire, for 2008 it is TabSheet54 in the life-transition one.
        // Both calls run each time, so the page of the previous visit is hidden again.
        const bool isNew = EXAMYY_.trimmed().toInt() >= 2009;
        QTabWidget* checkup = inner_.value(QStringLiteral("TAB04"));
        checkup->setTabVisible(checkup->indexOf(ui->TabSheet4->findChild<QWidget*>(QStringLiteral("TabSheet65"))),
                               c.lifeTransition && isNew && c.extraPage);
        QTabWidget* transition = inner_.value(QStringLiteral("TAB07"));
        transition->setTabVisible(transition->indexOf(ui->TabSheet7->findChild<QWidget*>("TabSheet54")),
                                  c.lifeTransition && !isNew && c.extraPage);
        control(QStringLiteral("pn_agrtp6"))->setVisible(c.panel66);
        control(QStringLiteral("pn_agrtp4"))->setVisible(!c.panel66);
        // The oral layouts share one inner tab widget, so just the pages of the chosen layout stay
        // visible and its first one is opened. Without a layout the inner pages stay as they were.
        if (!layout_.isEmpty()) {
            static const QHash<QString, QStringList> innerOf{
                {"old", {"TabSheet31", "TabSheet32", "TabSheet33"}},
                {"adult", {"TabSheet34", "TabSheet35", "TabSheet36", "TabSheet37"}},
                {"student", {"TabSheet38", "TabSheet39"}}};
            QTabWidget* oralTabs = inner_.value(QStringLiteral("TAB05"));
            for (int i = 0; i < oralTabs->count(); ++i)
                oralTabs->setTabVisible(i, innerOf.value(layout_).contains(oralTabs->widget(i)->objectName()));
            oralTabs->setCurrentWidget(ui->TabSheet5->findChild<QWidget*>(innerOf.value(layout_).first()));
            tabs->setTabText(tabs->indexOf(ui->TabSheet5),
                             layout_ == u"student" ? QStringLiteral("학생구강") : QStringLiteral("구강"));
        }
        tabs->setCurrentIndex(c.active);
    }
    // The old general, cancer and life-transition pages open on their first inner page.
    for (const char* code : {"TAB03", "TAB06", "TAB07"})
        if (TabCodeOf(c.active) == QLatin1String(code))
            inner_.value(QLatin1String(code))->setCurrentIndex(0);
    // Indexes 0 and 1 are not questionnaire pages and load nothing here. The button for default
    // answers is shown at 2, 3 and 5, the positions of the pages that bbt_quesavClick accepts.
    if (c.active >= 2) {
        ui->bbt_quesav->setVisible(c.active == 2 || c.active == 3 || c.active == 5);
        ui->bbt_quesav->setEnabled(writable());
        ui->bbt_delete->setEnabled(writable());
        conver_->setEnabled(writable());
        LoadQuestionnaire(TabCodeOf(c.active));
    } else {
        ui->bbt_quesav->hide();
    }
}

void QuestionnairePages::pageChanged(int p)
{
    ui->bbt_quesav->setVisible(p == 2 || p == 3 || p == 5);
    ui->bbt_quesav->setEnabled(writable());
    conver_->setEnabled(writable());
    // The first two pages stop here, so the state of bbt_update, which they share with the
    // questionnaires, is left to the screen.
    if (p < 2 || visit_.PATNUM.isEmpty())
        return;
    // A judged visit is read-only on every questionnaire page.
    ui->bbt_update->setEnabled(writable());
    ui->bbt_delete->setEnabled(writable());
    LoadQuestionnaire(TabCodeOf(p));
}

// An empty code clears the pages of all formats except TAB08, which has its own grid. TAB05 clears
// the controls of each oral layout, not just of the one in use. The result edit and the two memos
// of the screen are emptied on each call.
void QuestionnairePages::ClearQuestionnaire(const QString& code)
{
    ui->ed_result->clear();
    ui->mm_result->clear();
    ui->mm_remark->clear();
    for (const Format& f : Formats()) {
        if (f.code == u"TAB08" || (!code.isEmpty() && f.code != code))
            continue;
        for (const Answer& a : f.answers) {
            QWidget* w = control(a.control);
            if (auto* g = qobject_cast<qview::QuestionGroup*>(w)) {
                // Most groups start without a choice. The exceptions begin at their first item:
                // rg_qu59607 and rg_qu596071 in the adult layout, and in the student layout the
                // groups other than rg_qu36671.
                const bool first = (f.layout == u"adult" && (a.control == u"rg_qu59607" || a.control == u"rg_qu596071")) ||
                                   (f.layout == u"student" && a.control != u"rg_qu36671");
                g->setItemIndex(first ? 0 : -1);
            } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                b->setChecked(false);
            } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
                e->clear();
            }
        }
        if (f.code == u"TAB05")
            for (const char* m : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"})
                qobject_cast<QPlainTextEdit*>(control(QLatin1String(m)))->clear();
        // The edits a rule opens start closed.
        for (const Answer& a : f.answers)
            if (auto* e = qobject_cast<QLineEdit*>(control(a.control)); e && closedAtReset_.contains(a.control))
                SetEditOpen(e, false, screen_);
        // rg_qu3011 to rg_qu3018 start disabled. readControl passes that state on to Pack, so it
        // bears on saving as well as on the display.
        if (f.code == u"TAB03")
            for (int k = 1; k <= 8; ++k)
                control(QStringLiteral("rg_qu301%1").arg(k))->setEnabled(false);
    }
}

void QuestionnairePages::LoadQuestionnaire(const QString& code)
{
    if (code.isEmpty())
        return;
    // Cleared before the visit is tested and the row is read, so answers of the previous visit do
    // not stay behind when there is no visit or no stored row.
    ClearQuestionnaire(code);
    if (visit_.PATNUM.isEmpty())
        return;
    kit::BusyCursor busy;
    if (code == u"TAB08") {
        loadSpecial();
        busy.release();
        return;
    }
    const QString age = ui->pn_agetyp->text().trimmed();
    // The format must fit the layout on show. bbt_updateClick picks it in the same way, which
    // keeps reading and writing in step.
    const Format* f = FormatOf(code, oralLayout());
    const std::optional<Columns> row = rlt011qReadRow(visit_, code);
    QStringList bad;
    if (f && row) {
        // Answers that cannot be read as numbers are left unset and collected in `bad`. They are
        // reported in one message at the end, once the busy cursor is gone.
        for (const Setting& s : Unpack(*f, *row, age, &bad))
            SetAnswer(control(s.answer->control), s.value);
        // The typed student texts are stored apart from the answer columns, under TXT1 and TXT3.
        // The two read-only memos are not read back here.
        if (code == u"TAB05" && oralLayout() == u"student") {
            const VisitDay& v = visit_;
            qobject_cast<QPlainTextEdit*>(control("mm_toojug"))
                ->setPlainText(ReadTextIMPOLTOT(v, QStringLiteral("TXT1")));
            qobject_cast<QPlainTextEdit*>(control("mm_tootxt"))
                ->setPlainText(ReadTextIMPOLTOT(v, QStringLiteral("TXT3")));
        }
    }
    // Runs after the clear, which closes these edits, and also when no row is stored. They open
    // for the age text 40 and stay closed for any other.
    if (code == u"TAB05")
        for (int k = 1; k <= 7; ++k)
            SetEditOpen(qobject_cast<QLineEdit*>(control(QStringLiteral("ed_qu5961%1").arg(k))), age == u"40", screen_);
    busy.release();
    if (!bad.isEmpty())
        qvs::showMessage(screen_, QStringLiteral("숫자가 아닌 문진 답은 선택하지 않았습니다.\r\n\r\n") +
                                      bad.join(QStringLiteral(", ")));
}

void QuestionnairePages::loadSpecial()
{
    ClearGridAndHeaderKeepRowCount(special_);
    auto* caption = qobject_cast<QLabel*>(control("pn_answer"));
    caption->setText(QStringLiteral("설문내용(0)"));
    const VisitDay& v = visit_;
    RIMPOLL1T r;
    const int n = r.ListAnswers(v, {});
    // Without answers the grid loses its extra rows as well, and the caption keeps the count 0 set
    // above.
    if (n <= 0) {
        ClearGridAndHeader(special_);
        return;
    }
    special_->setRowCount(n);
    caption->setText(QStringLiteral("설문내용(%1)").arg(n));
    QString group;
    for (int i = 0; i < n; ++i) {
        special_->setCells(SpecialNumber, i, QString::number(i + 1));
        // The group name is written on the first row of a run: the groups A, A, B show as A,
        // blank, B. The comparison is with the row before, so a group that comes back later is
        // named again.
        const QString g = r.GRPNME[i];
        if (i == 0 || g != group)
            special_->setCells(SpecialGroup, i, g);
        group = g;
        special_->setCells(SpecialQuestion, i, r.QUENME[i]);
        // Value 3 is marked under severe, 2 under some and 1 under none. A blank value counts as
        // 3, and any other text leaves the row without a mark. saveSpecial uses the same numbers
        // in reverse.
        const QString value = r.QUEVAL[i].trimmed().isEmpty() ? QStringLiteral("3") : r.QUEVAL[i].trimmed();
        const int col = value == u"3"   ? SpecialSevere
                        : value == u"2" ? SpecialSome
                        : value == u"1" ? SpecialNone
                                        : -1;
        if (col > 0)
            special_->setCells(col, i, rlt011qMark);
        // The codes travel in hidden columns, and saveSpecial takes QUECOD from there to name the
        // answer.
        special_->setCells(SpecialQuecod, i, r.QUECOD[i]);
        special_->setCells(SpecialInscod, i, r.INSCOD[i]);
    }
}

// The old mark goes whichever column was clicked, so a row holds one mark at most. A click on the
// number or the question therefore takes the answer away.
void QuestionnairePages::AdvStringGrid4ClickCell(int row, int col)
{
    if (row < 0 || row >= special_->rowCount())
        return;
    for (int c = SpecialSevere; c <= SpecialNone; ++c)
        special_->setCells(c, row, QString());
    if (col >= SpecialSevere && col <= SpecialNone)
        special_->setCells(col, row, rlt011qMark);
}

// Marks the whole list as none, replacing single answers already given. This changes just the
// grid; nothing is stored until the save.
void QuestionnairePages::pn_answerClick()
{
    for (int r = 0; r < special_->rowCount(); ++r) {
        special_->setCells(SpecialSevere, r, QString());
        special_->setCells(SpecialSome, r, QString());
        special_->setCells(SpecialNone, r, rlt011qMark);
    }
}

Value QuestionnairePages::readControl(const Answer& a) const
{
    const QWidget* w = control(a.control);
    // A control that does not exist is read as a default Value instead of stopping the save.
    if (!w)
        return {};
    Value v = ReadAnswer(w);
    // The control's own state, a rule's, whatever page it is on.
    v.enabled = !w->testAttribute(Qt::WA_Disabled);
    return v;
}

void QuestionnairePages::bbt_updateClick()
{
    const QString code = TabCodeOf(page());
    // The code is empty on pages without a questionnaire, so a save there does nothing in this
    // object.
    if (code.isEmpty() || visit_.PATNUM.isEmpty())
        return;
    if (!writable()) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    if (code == u"TAB08") {
        saveSpecial();
        return;
    }
    const QString layout = oralLayout();
    const Format* f = FormatOf(code, layout);
    const QString age = ui->pn_agetyp->text().trimmed();
    // Pack calls back for the control of each answer it needs, so the format decides which column
    // a control fills. The age goes in just as it does for Unpack when loading.
    const Columns columns = Pack(*f, [this](const Answer& a) { return readControl(a); }, age);
    Dentist dentist;
    QStringList student;
    QString opinion;
    if (code == u"TAB05") {
        // Each layout has its own dentist box. value() gives an empty string for a missing entry,
        // so a box without a selection yields a blank dentist; the Refused answer below asks for a
        // choice.
        const char* name = layout == u"old" ? "cbx_dentor" : layout == u"student" ? "cbx_dentor3" : "cbx_dentor2";
        auto* box = qobject_cast<QComboBox*>(control(QLatin1String(name)));
        const QStringList entry = box->currentData().toStringList();
        dentist = {entry.value(0), entry.value(1)};
        // The four texts are passed by position, so their order is part of the call to
        // SaveQuestionnaire. A memo gives plain \n, which is widened to \r\n here.
        if (layout == u"student") {
            // Stored with the line breaks of the form's memos.
            for (const char* m : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"})
                student << qobject_cast<QPlainTextEdit*>(control(QLatin1String(m)))
                               ->toPlainText()
                               .replace(u'\n', QStringLiteral("\r\n"));
        } else if (layout == u"adult") {
            // The opinion is drawn from the packed columns QUE311 and QUE312, so it agrees with
            // what is about to be written.
            opinion = AdultOralOpinion(columns.value("QUE311"), columns.value("QUE312"));
        } else {
            // The older layout words its opinion with names from the TOJ code set, looked up
            // through the callback. An unknown code gives an empty name.
            opinion = OldOralOpinion(columns.value("QUE311"), columns.value("QUE312"), [](const QString& c) {
                RIMOCODMT m;
                return m.SelectByKey(QStringLiteral("TOJ"), c) > 0 ? m.DTLNME.text() : QString();
            });
        }
    }
    kit::BusyCursor busy;
    const Written w = SaveQuestionnaire({visit_, age, ui->pn_sextyp->text().trimmed()}, code, columns, dentist,
                                        student, opinion);
    busy.release();
    const rlt011qTexts* t = rlt011qTextsOf(code);
    // The three refusals return without loading again, because a load would clear the page and
    // lose what the user has entered. Inserted and Updated go on to the load, which shows the
    // stored answers.
    switch (w) {
    case Written::Inserted:
        ui->StatusBar1->showMessage(QString::fromUtf8(t->inserted));
        break;
    case Written::Updated:
        ui->StatusBar1->showMessage(QString::fromUtf8(t->updated));
        break;
    case Written::Judged:
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    case Written::Refused:
        qvs::showMessage(screen_, QStringLiteral("의사명을 선택하세요."));
        return;
    case Written::NotNumber:
        qvs::showMessage(screen_, QStringLiteral("음주 일수와 음주량은 숫자로 입력하세요."));
        return;
    }
    LoadQuestionnaire(code);
}

void QuestionnairePages::saveSpecial()
{
    std::vector<SpecialAnswer> rows;
    for (int r = 0; r < special_->rowCount(); ++r) {
        // The first marked column wins, from severe down to none. A row without a mark is sent
        // along too, with an empty value, so the vector keeps one entry per grid row.
        const QString value = !special_->cells(SpecialSevere, r).trimmed().isEmpty() ? QStringLiteral("3")
                              : !special_->cells(SpecialSome, r).trimmed().isEmpty() ? QStringLiteral("2")
                              : !special_->cells(SpecialNone, r).trimmed().isEmpty() ? QStringLiteral("1")
                                                                                     : QString();
        rows.push_back({special_->cells(SpecialQuecod, r).trimmed(), special_->cells(SpecialQuestion, r).trimmed(), value});
    }
    const rlt011qTexts* t = rlt011qTextsOf(QStringLiteral("TAB08"));
    kit::BusyCursor busy;
    // The callback reports whether a row was inserted or updated, and the status bar keeps the
    // last report. A negative result means that the visit has been judged; the grid then stays as
    // the user left it.
    const int n = SaveSpecialAnswers(visit_, rows, [&](const SpecialAnswer&, bool inserted) {
        ui->StatusBar1->showMessage(QString::fromUtf8(inserted ? t->inserted : t->updated));
    });
    busy.release();
    if (n < 0) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    LoadQuestionnaire(QStringLiteral("TAB08"));
}

void QuestionnairePages::bbt_quesavClick()
{
    const QString code = TabCodeOf(page());
    // Default answers exist for these three pages, the same ones on which the button is shown.
    if ((code != u"TAB03" && code != u"TAB04" && code != u"TAB05") || visit_.PATNUM.isEmpty())
        return;
    // Tested before the question, so the user is not asked about replacing answers that may not be
    // changed.
    if (!writable()) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    // Stored answers are replaced only when the user says so.
    if (QuestionnaireStored(visit_, code) &&
        !qvs::askWarning(screen_, QStringLiteral("저장된 문진 자료를 기본문진으로 바꾸시겠습니까?.")))
        return;
    kit::BusyCursor busy;
    const Written w =
        SaveDefaultAnswers({visit_, ui->pn_agetyp->text().trimmed(), ui->pn_sextyp->text().trimmed()}, code);
    busy.release();
    if (w == Written::Judged) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    const bool inserted = w == Written::Inserted;
    // The oral page has its own wording here, different from the text that the ordinary save takes
    // from the table.
    if (code == u"TAB05")
        ui->StatusBar1->showMessage(inserted ? QStringLiteral("구강문진 자료가 저장 되었습니다.")
                                             : QStringLiteral("구강문진 자료가 수정 되었습니다."));
    else if (const rlt011qTexts* t = rlt011qTextsOf(code))
        ui->StatusBar1->showMessage(QString::fromUtf8(inserted ? t->inserted : t->updated));
    // The defaults go straight to the store, so the page has to be loaded to show them.
    LoadQuestionnaire(code);
}

void QuestionnairePages::bbt_deleteClick()
{
    const QString code = TabCodeOf(page());
    if (code.isEmpty() || visit_.PATNUM.isEmpty())
        return;
    if (!qvs::askWarning(screen_, QStringLiteral("자료가 영구히 삭제됩니다.")))
        return;
    if (code == u"TAB08")
        return;
    if (!writable()) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    kit::BusyCursor busy;
    const Removed r = DeleteQuestionnaire(visit_, code);
    busy.release();
    // The visit may have been judged after its status was read, which the delete reports itself.
    // The page then keeps its answers.
    if (r == Removed::Judged) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    // A message appears only when something was deleted. The load runs in either case and leaves
    // the page empty when no row is left.
    if (r == Removed::Deleted)
        ui->StatusBar1->showMessage(QString::fromUtf8(rlt011qTextsOf(code)->deleted));
    LoadQuestionnaire(code);
}

void QuestionnairePages::Panel6DblClick()
{
    // The button is offered for the first sequence of these four kinds of examination. A
    // double-click on the bar shows it and another hides it; for other visits it is hidden
    // whatever its state. bbt_converClick tests the same kinds, so the two lists must stay alike.
    static const QStringList kinds{"01", "09", "10", "11"};
    if (!visit_.PATNUM.isEmpty() && kinds.contains(visit_.EXMKND) && visit_.EXMSEQ == u"1")
        conver_->setVisible(!conver_->isVisible());
    else
        conver_->hide();
    // Showing and enabling are separate: for a judged visit the button can be seen but not used.
    conver_->setEnabled(writable());
}

void QuestionnairePages::bbt_converClick()
{
    static const QStringList kinds{"01", "09", "10", "11"};
    // Tested again here because the button can stay visible when the page or the visit changes
    // after it was shown.
    if (TabCodeOf(page()) != u"TAB08" || !kinds.contains(visit_.EXMKND) || visit_.EXMSEQ != u"1")
        return;
    if (!writable()) {
        qvs::showMessage(screen_, rlt011qJudgedText);
        return;
    }
    kit::BusyCursor busy;
    RebuildSpecialAnswers(visit_);
    busy.release();
    // The screen loads the visit again through this callback, which may be empty; nothing in this
    // method refreshes the grid itself.
    if (reload_)
        reload_();
}

}  // namespace rlt011
