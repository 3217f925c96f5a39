/*
 * Builds the questionnaire pages from their format tables, keeps dependent controls open or closed
 * as the answers change, and moves answers between the controls and storage. Lookup tables at the
 * top say which answer opens which controls and which captions clear their groups;
 * QuestionnairePages acts on them through controls_, a map from control name to widget that build
 * fills and the other methods rely on. A load clears the page, sets the stored answers and derives
 * the school texts, while a save reads the same controls back. Both choose the layout from visit_,
 * which must therefore hold the visit beforehand.
 */
#include "screens/claims/TREQ021F1Questionnaires.h"

#include "app/kit/BusyCursor.h"
#include "app/kit/Codes.h"
#include "app/kit/FilterStrip.h"
#include "screens/results/QuestionnaireView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

namespace req021 {

namespace {

// Makes a run of numbered names with both ends included: prefix "ed_qu704" from 1 to 5 gives
// ed_qu7041 up to ed_qu7045. The list is empty when from is above to.
QStringList req021pNames(const char* prefix, int from, int to)
{
    QStringList out;
    for (int k = from; k <= to; ++k)
        out << QString::fromLatin1(prefix) + QString::number(k);
    return out;
}

// Each entry holds a source control, the controls each of its answers opens, and a list closed in
// addition when the answer opens nothing. coupleOnly carries the entries out.
std::vector<Coupling> req021pCouplings()
{
    std::vector<Coupling> c;
    for (int k = 1; k <= 7; ++k)
        c.push_back({QStringLiteral("cbx_qu301%1").arg(k),
                     {{1, {QStringLiteral("ed_qu301%1").arg(k), QStringLiteral("rg_qu301%1").arg(k)}}}, {}});
    // Kept out of the loop above because the eighth box opens one more edit, ed_qu3010, than the
    // other seven.
    c.push_back({"cbx_qu3018", {{1, {"ed_qu3010", "ed_qu3018", "rg_qu3018"}}}, {}});
    c.push_back({"rg_qu3031", {{1, {"ed_qu3031"}}}, {}});
    c.push_back({"rg_qu3071", {{1, {"ed_qu3071"}}}, {}});
    for (int k = 1; k <= 6; ++k)
        c.push_back({QStringLiteral("rg_qu701%1").arg(k),
                     {{1, {QStringLiteral("ed_qu701%1").arg(k), QStringLiteral("rg_q7011%1").arg(k)}}}, {}});
    // Two answers with separate sets: answer 1 opens ed_qu7041 to ed_qu7045 and answer 2 opens
    // ed_qu7046 to ed_qu7049. Switching between them closes the set of the other.
    c.push_back({"rg_qu7041", {{1, req021pNames("ed_qu704", 1, 5)}, {2, req021pNames("ed_qu704", 6, 9)}}, {}});
    c.push_back({"rg_qu4411", {{1, {"ed_qu4431", "ed_qu4432"}}, {2, {"ed_qu4421", "ed_qu4422"}}}, {}});
    for (int q : {551, 552, 553})
        c.push_back({QStringLiteral("rg_qu%11").arg(q),
                     {{1, {QStringLiteral("cbx_qu%11").arg(q), QStringLiteral("cbx_qu%12").arg(q)}}},
                     {QStringLiteral("rg_qu%13").arg(q), QStringLiteral("rg_qu%14").arg(q)}});
    // ed_qu5541 is not opened by this group but by cbx_qu5544 below, itself one of the boxes
    // opened here. It is listed as an extra to close, so that it does not stay open once the boxes
    // above it are closed.
    c.push_back({"rg_qu5541", {{1, req021pNames("cbx_qu554", 1, 4)}}, {"ed_qu5541"}});
    c.push_back({"cbx_qu5544", {{1, {"ed_qu5541"}}}, {}});
    c.push_back({"cbx_qu5607", {{1, {"ed_qu5601"}}}, {}});
    c.push_back({"cbx_qu5622", {{1, {"eb_qu5611"}}}, {}});
    c.push_back({"cbx_qu59710", {{1, {"ed_qu59710"}}}, {}});
    c.push_back({"rg_qu5591", {{1, {"cbx_qu5591", "cbx_qu5592"}}, {2, {"cbx_qu5593", "cbx_qu5594"}}}, {}});
    for (int q : {3661, 3662, 3663})
        c.push_back({QStringLiteral("rg_qu%11").arg(q),
                     {{1, {QStringLiteral("ed_qu%12").arg(q), QStringLiteral("ed_qu%13").arg(q)}}}, {}});
    c.push_back({"rg_qu36641", {{1, {"ed_qu36642"}}}, {}});
    c.push_back({"rg_qu36671", {{1, {"ed_qu36672"}}}, {}});
    c.push_back({"rg_qu36681", {{1, req021pNames("cbx_qu3668", 2, 5)}}, {}});
    c.push_back({"rg_qu36711", {{1, {"ed_qu36712"}}}, {}});
    return c;
}

// Shown as stored, never opened by a user.
const QStringList req021pAlwaysClosed{"ed_qu36685"};

}  // namespace

// Built on the first call and kept for the life of the program, which is why CouplingOf can hand
// out pointers into it.
const std::vector<Coupling>& Couplings()
{
    static const std::vector<Coupling> c = req021pCouplings();
    return c;
}

// Searches in table order and returns the first entry for the source, or null for a control that
// governs no others. Callers use the null as the test for whether a control is a source.
const Coupling* CouplingOf(const QString& source)
{
    for (const Coupling& c : Couplings())
        if (c.source == source)
            return &c;
    return nullptr;
}

// Tells which groups a press on a group's caption clears, and whether the coupling must run again
// afterwards. Names in "plain" clear just themselves; names in "coupled" also have dependents to
// bring into line. A name outside the table gives no value, and the press is then left to the
// widget.
std::optional<CaptionClick> CaptionClickOf(const QString& group)
{
    static const QHash<QString, CaptionClick> table = [] {
        QHash<QString, CaptionClick> t;
        auto plain = [&](const QStringList& names) {
            for (const QString& n : names)
                t.insert(n, {{n}, false});
        };
        auto coupled = [&](const QStringList& names) {
            for (const QString& n : names)
                t.insert(n, {{n}, true});
        };
        // rg_qu3091 belongs here although Couplings() has no entry for it, because coupleOnly
        // treats it as a case of its own.
        coupled({"rg_qu3031", "rg_qu3071", "rg_qu3091"});
        plain({"rg_qu3041", "rg_qu3051", "rg_qu3061", "rg_qu3081", "rg_qu3101", "rg_qu3111"});
        coupled(req021pNames("rg_qu701", 1, 6));
        plain(req021pNames("rg_qu702", 1, 5));
        plain({"rg_qu7031", "rg_qu7061", "rg_qu7062", "rg_qu7063"});
        coupled({"rg_qu7041"});
        plain(req021pNames("rg_qu707", 1, 4) + req021pNames("rg_q7071", 1, 3) + req021pNames("rg_qu708", 1, 5) +
              req021pNames("rg_qu709", 1, 6) + QStringList{"rg_qu7101", "rg_qu7111"});
        // A disease of the new general page: its diagnosis and its medication.
        for (int k = 1; k <= 7; ++k) {
            // Both names of the pair map to the same two groups, so a press on either caption
            // clears both: for k = 3, rg_qu4113 and rg_qu4123.
            const QStringList pair{QStringLiteral("rg_qu411%1").arg(k), QStringLiteral("rg_qu412%1").arg(k)};
            for (const QString& n : pair)
                t.insert(n, {pair, false});
        }
        plain(req021pNames("rg_qu421", 1, 5) + QStringList{"rg_qu4301", "rg_qu4411", "ed_qu4511"});
        plain(req021pNames("ed_qu461", 1, 3) + req021pNames("ed_qu471", 1, 5) + req021pNames("ed_qu481", 1, 4));
        plain(QStringList{"ed_qu4911", "ed_qu4941", "ed_qu4951"} + req021pNames("ed_qu492", 1, 6) +
              req021pNames("ed_qu493", 1, 3));
        plain({"rg_qu5011", "rg_qu5021", "rg_qu5031", "rg_qu5041", "rg_qu5051", "rg_qu5061", "rg_qu5081"});
        plain(QStringList{"rg_qu5091", "rg_qu5101", "rg_qu5111", "rg_qu5121", "rg_qu5131",
                                                           "rg_qu5141", "rg_qu5151"});
        coupled({"rg_qu5511", "rg_qu5521", "rg_qu5531", "rg_qu5541", "rg_qu5591"});
        plain({"rg_qu5551", "rg_qu5561", "rg_qu5571", "rg_qu5581"});
        plain({"rg_qu5901", "rg_qu5902", "rg_qu5903", "rg_qu5904", "rg_qu5906", "rg_qu5907", "rg_qu5908",
               "rg_qu5909"});
        plain(req021pNames("rg_qu59", 10, 19));
        plain(req021pNames("rg_qu5960", 1, 9) + QStringList{"rg_qu59610", "rg_qu596071"});
        coupled({"rg_qu36611", "rg_qu36621", "rg_qu36631", "rg_qu36641", "rg_qu36671", "rg_qu36681", "rg_qu36711"});
        plain({"rg_qu36651", "rg_qu36661", "rg_qu36691", "rg_qu36701"});
        return t;
    }();
    const auto it = table.constFind(group);
    if (it == table.constEnd())
        return std::nullopt;
    return *it;
}

// One label standing for several groups. The first group in each list is the one build places the
// label against, so the order of the names counts; a press on the label clears every group listed.
const std::vector<SharedCaption>& SharedCaptions()
{
    static const std::vector<SharedCaption> captions{
        {"Label185", "진단여부", req021pNames("rg_qu411", 1, 7)},
        {"Label186", "약물치료여부", req021pNames("rg_qu412", 1, 7)},
        {"Label280", "진단여부", req021pNames("rg_qu421", 1, 5)},
        {"Label442", "치석", {"rg_qu59607", "rg_qu596071"}}};
    return captions;
}

// Edits whose whole text is selected on a click, so that typing replaces the old value. The
// constructor skips names that have no line edit behind them.
const QStringList& SelectingEdits()
{
    static const QStringList edits = req021pNames("ed_qu301", 0, 8) + req021pNames("ed_qu701", 0, 6) +
                                     QStringList{"ed_qu7020"} + req021pNames("ed_qu704", 1, 9) +
                                     req021pNames("ed_qu705", 1, 3) +
                                     QStringList{"ed_qu4421", "ed_qu4422", "ed_qu4431", "ed_qu4432", "ed_qu4512",
                                                 "ed_qu5905", "ed_qu5161", "ed_qu5541", "ed_qu5601", "eb_qu5611"} +
                                     req021pNames("ed_qu5961", 1, 7) +
                                     QStringList{"ed_qu59710", "ed_qu36612", "ed_qu36613", "ed_qu36622", "ed_qu36623",
                                                 "ed_qu36632", "ed_qu36633", "ed_qu36642", "ed_qu36672", "ed_qu36685",
                                                 "ed_qu36712"};
    return edits;
}

// Turns a duration choice into a year by taking a typical length off the order year: item 1 with
// an order date starting with 2024 gives 2024 - 25 = 1999. No selection (-1), an item past the
// list or a date without a leading year gives an empty text.
QString SmokingStartYear(int item, const QString& orddat)
{
    // The items as listed: 5년 미만, 20~29년, 5~9년, 30년이상, 10~19년.
    static const int years[] = {3, 25, 7, 30, 15};
    bool ok = false;
    const int year = orddat.left(4).toInt(&ok);
    if (item < 0 || item >= int(std::size(years)) || !ok)
        return {};
    return QString::number(year - years[item]);
}

QuestionnairePages::QuestionnairePages(QWidget* screen, const QHash<QString, QTabWidget*>& pageControls)
    : QObject(screen), screen_(screen), pageControls_(pageControls)
{
    // Must come first, since everything below finds its widgets through controls_.
    build();
    for (const QString& code : QStringList{"TAB03", "TAB05", "TAB06"})
        clear(code);
    // clear reaches only the one TAB07 layout that the visit calls for, and all three exist side
    // by side. Each source in each layout is therefore coupled here, which puts its dependents in
    // line with the initial answers.
    for (const QString& layout : QStringList{"old", "adult", "student"})
        for (const rlt011::Answer& a : QuestionnaireFormat("TAB07", layout)->answers)
            if (CouplingOf(a.control))
                couple(a.control);
    // Not covered by any coupling, so closing them once here is enough for them to stay closed as
    // far as the coupling table goes.
    for (const QString& name : req021pAlwaysClosed)
        setOpen(name, false);
    QList<QLineEdit*> selecting;
    for (const QString& name : SelectingEdits())
        if (auto* e = qobject_cast<QLineEdit*>(control(name)))
            selecting << e;
    kit::SelectAllOnClick(this, selecting);
    // Only widgets that the filter can act on are watched: groups with a caption entry, and edits
    // where Enter leads somewhere. ed_qu7053 is named separately because its Enter changes the
    // page and not the focus.
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
        if ((qobject_cast<qview::QuestionGroup*>(it.value()) && CaptionClickOf(it.key())) ||
            (qobject_cast<QLineEdit*>(it.value()) && (!NextEdit(it.key()).isEmpty() || it.key() == u"ed_qu7053")))
            it.value()->installEventFilter(this);
}

// Handles Enter in the edits, presses on shared captions and presses on group captions. Returning
// true swallows the event, so whatever is not acted on has to return false to reach the widget.
bool QuestionnairePages::eventFilter(QObject* o, QEvent* e)
{
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return false;
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        // Enter in this edit turns the TAB05 page control to TabSheet53. It is swallowed even when
        // the page is not found, so it does not go on to the dialog.
        if (w->objectName() == u"ed_qu7053") {
            if (auto* page = screen_->findChild<QWidget*>(QStringLiteral("TabSheet53")))
                pageControls_.value(QStringLiteral("TAB05"))->setCurrentWidget(page);
            return true;
        }
        // Selecting the text of the next edit lets a value be typed over without deleting it
        // first. If there is no next line edit the key goes on as usual.
        if (auto* next = qobject_cast<QLineEdit*>(control(NextEdit(w->objectName())))) {
            next->setFocus();
            next->selectAll();
            return true;
        }
        return false;
    }
    // Labels are tested before the group case below, since that case would look the label up as a
    // group name. The groups are cleared without running any coupling.
    if (e->type() == QEvent::MouseButtonPress && qobject_cast<QLabel*>(w)) {
        for (const SharedCaption& c : SharedCaptions())
            if (c.label == w->objectName())
                for (const QString& name : c.groups)
                    if (auto* g = qobject_cast<qview::QuestionGroup*>(control(name)))
                        g->setItemIndex(-1);
        return true;
    }
    if (e->type() == QEvent::MouseButtonPress) {
        // A press on the question's caption, above its answers.
        const QPoint at = static_cast<QMouseEvent*>(e)->position().toPoint();
        // Only the strip at the top of the group counts as its caption, with no child widget under
        // the pointer. With a font height of 16 that is y up to 20; a press lower down or on an
        // answer goes through to the group.
        if (w->childAt(at) || at.y() > w->fontMetrics().height() + 4)
            return false;
        const std::optional<CaptionClick> c = CaptionClickOf(w->objectName());
        if (!c)
            return false;
        for (const QString& name : c->groups)
            if (auto* g = qobject_cast<qview::QuestionGroup*>(control(name))) {
                // The group is emptied before coupling, because couple reads its current answer to
                // decide what stays open.
                g->setItemIndex(-1);
                if (c->couples)
                    couple(name);
            }
        return true;
    }
    return false;
}

// Creates every control of all layouts once, inside the pages that already exist on the form.
// Later loads only fill, open or hide these controls.
void QuestionnairePages::build()
{
    // Remembers the layout made for each page or panel name, so answers that share a name land in
    // the same container and a page gets a single scroll area.
    QHash<QString, QVBoxLayout*> contents;
    auto pageContent = [&](const QString& name) -> QVBoxLayout* {
        if (QVBoxLayout* l = contents.value(name))
            return l;
        auto* page = screen_->findChild<QWidget*>(name);
        // Null tells the caller that the name is not a page with a layout; the loop below then
        // makes a panel for it.
        if (!page || !page->layout())
            return nullptr;
        auto* scroll = new QScrollArea(page);
        scroll->setWidgetResizable(true);
        auto* content = new QWidget;
        auto* l = new QVBoxLayout(content);
        scroll->setWidget(content);
        // Inserted at the top with stretch 1, so the questions take the free height and whatever
        // the page already held stays beneath them. The page's layout has to be a box layout for
        // this.
        qobject_cast<QBoxLayout*>(page->layout())->insertWidget(0, scroll, 1);
        contents.insert(name, l);
        return l;
    };
    std::vector<const rlt011::Format*> formats{QuestionnaireFormat("TAB03"), QuestionnaireFormat("TAB05"),
                                               QuestionnaireFormat("TAB06")};
    for (const char* layout : {"old", "adult", "student"})
        formats.push_back(QuestionnaireFormat("TAB07", QLatin1String(layout)));
    for (const rlt011::Format* f : formats) {
        for (const rlt011::Answer& a : f->answers) {
            QVBoxLayout* to = pageContent(a.inner);
            if (!to) {
                // The age panels of the life-transition page.
                auto* panel = new QGroupBox;
                panel->setObjectName(a.inner);
                to = new QVBoxLayout(panel);
                // Entered under its own name so that the next answer of the same panel finds it
                // through pageContent and does not create a second one.
                contents.insert(a.inner, to);
                pageContent(QStringLiteral("TabSheet53"))->addWidget(panel);
                // Registered like an answer control, which lets arrangeAgePanels find the panel by
                // name to show or hide it.
                controls_.insert(a.inner, panel);
            }
            to->addWidget(buildControl(a, to->parentWidget()));
        }
    }
    if (QVBoxLayout* school = pageContent(QStringLiteral("TabSheet39")))
        for (const char* name : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"}) {
            auto* m = new QPlainTextEdit;
            m->setObjectName(QLatin1String(name));
            // The two boxes whose names end in 2 are filled by rebuildSchoolSummary, so the user
            // cannot type in them. The other two stay editable.
            m->setReadOnly(QLatin1String(name).endsWith(u'2'));
            school->addWidget(m);
            controls_.insert(QLatin1String(name), m);
        }
    // Runs after the answers are built, because each label is positioned by the control of its
    // first group.
    for (const SharedCaption& c : SharedCaptions())
        if (QLabel* label = rlt011::PlaceCaption(control(c.groups.value(0)), c.label, c.caption, this, Qt::AlignLeft)) {
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Raised);
            controls_.insert(c.label, label);
        }
    // These lists come from the form and are not built here. A list that is not found is stored as
    // null, so its readers test the pointer first.
    for (const char* name : {"cbx_dentor", "cbx_dentor2", "cbx_dentor3"})
        controls_.insert(QLatin1String(name), screen_->findChild<QComboBox*>(QLatin1String(name)));
    // The stretch at the end keeps a page's questions together at the top. Panels named "pn_" sit
    // inside a page and are left at their natural height.
    for (QVBoxLayout* l : contents)
        if (!l->parentWidget()->objectName().startsWith(u"pn_"))
            l->addStretch(1);
}

// The widget that holds the answer and the widget that goes into the layout are returned
// separately and may differ. controls_ gets the first, the caller places the second. The callback
// leads an answer's change back into couple.
QWidget* QuestionnairePages::buildControl(const rlt011::Answer& a, QWidget* parent)
{
    const rlt011::AnswerControl c =
        rlt011::BuildAnswerControl(a, parent, this, [this](const QString& name) { couple(name); });
    controls_.insert(a.control, c.control);
    return c.placed;
}

void QuestionnairePages::setOpen(const QString& name, bool open)
{
    rlt011::SetAnswerOpen(control(name), open, screen_);
}

// Entry point for a changed answer. The groups listed here also feed the school summary, so their
// texts are rebuilt after the coupling. rg_qu36651 has no coupling entry, and for it the rebuild
// is the only effect.
void QuestionnairePages::couple(const QString& source)
{
    static const QStringList summarySources{"rg_qu36611", "rg_qu36621", "rg_qu36651", "rg_qu36671", "rg_qu36681"};
    if (summarySources.contains(source)) {
        coupleOnly(source);
        rebuildSchoolSummary();
        return;
    }
    coupleOnly(source);
}

// Derives the two read-only texts from the current answers and replaces them completely. A group
// that is not found counts as unanswered (-1). The two boxes are used without a test, so build
// must have created them on TabSheet39.
void QuestionnairePages::rebuildSchoolSummary()
{
    auto item = [this](const char* name) {
        auto* g = qobject_cast<qview::QuestionGroup*>(control(QLatin1String(name)));
        return g ? g->itemIndex() : -1;
    };
    auto* calculus = qobject_cast<QCheckBox*>(control(QStringLiteral("cbx_qu36683")));
    const rlt011::StudentOpinion o =
        rlt011::BuildStudentOralOpinion(item("rg_qu36611"), item("rg_qu36621"), item("rg_qu36651"),
                                        item("rg_qu36671"), item("rg_qu36681"), calculus && calculus->isChecked());
    qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_tooju2")))->setPlainText(o.findings);
    qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_tootx2")))->setPlainText(o.actions);
}

void QuestionnairePages::coupleOnly(const QString& source)
{
    // This edit opens for any chosen item and its text depends on which one, so the table cannot
    // express it. The year is rewritten on each run, replacing a typed value, and becomes empty
    // when the group is cleared.
    if (source == u"rg_qu3091") {
        const int item = qobject_cast<qview::QuestionGroup*>(control(source))->itemIndex();
        setOpen(QStringLiteral("ed_qu3091"), item >= 0);
        if (auto* e = qobject_cast<QLineEdit*>(control(QStringLiteral("ed_qu3091"))))
            e->setText(SmokingStartYear(item, visit_.day.ORDDAT));
        return;
    }
    const Coupling* c = CouplingOf(source);
    if (!c)
        return;
    // An answer with no entry gives an empty list, which means that nothing is to be opened.
    const QStringList opened = c->opens.value(rlt011::RuleAnswer(control(source)));
    // Closes what the other answers had opened but skips names the current answer opens as well,
    // so a shared control is not closed and opened again. For rg_qu7041 on answer 2 this closes
    // ed_qu7041 to ed_qu7045.
    for (auto it = c->opens.cbegin(); it != c->opens.cend(); ++it)
        for (const QString& name : it.value())
            if (!opened.contains(name))
                setOpen(name, false);
    // The extra names are closed only when the answer opens nothing. Otherwise they are left as
    // they are, for instance ed_qu5541, whose state then rests with cbx_qu5544.
    if (opened.isEmpty())
        for (const QString& name : c->alsoClose)
            setOpen(name, false);
    for (const QString& name : opened)
        setOpen(name, true);
}

// Only TAB07 has several layouts; other codes use the empty name. An exam year that is not a
// number is passed as 0.
QString QuestionnairePages::layoutOf(const QString& code) const
{
    if (code != u"TAB07")
        return {};
    bool ok = false;
    const int year = visit_.examYear.trimmed().toInt(&ok);
    return OralLayout(ok ? year : 0, visit_.day.EXMKND);
}

// Blanks one page for the layout of the current visit and closes its dependent controls. Controls
// of the other TAB07 layouts are not touched. A code without a format does nothing.
void QuestionnairePages::clear(const QString& code)
{
    const rlt011::Format* f = QuestionnaireFormat(code, layoutOf(code));
    if (!f)
        return;
    for (const rlt011::Answer& a : f->answers) {
        QWidget* w = control(a.control);
        if (auto* g = qobject_cast<qview::QuestionGroup*>(w))
            g->setItemIndex(-1);
        else if (auto* b = qobject_cast<QCheckBox*>(w))
            b->setChecked(false);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
    }
    // A second pass, run after all values are blank, closes every dependent directly from the
    // table, whatever the answers were. It does not go through coupleOnly, so no start year is
    // written here.
    for (const rlt011::Answer& a : f->answers)
        if (const Coupling* c = CouplingOf(a.control)) {
            for (const QStringList& names : c->opens)
                for (const QString& name : names)
                    setOpen(name, false);
            for (const QString& name : c->alsoClose)
                setOpen(name, false);
        }
    // Closed by name because this edit has no entry in the coupling table.
    if (code == u"TAB03")
        setOpen(QStringLiteral("ed_qu3091"), false);
    // In the student layout these groups start on their first item instead of unanswered; stored
    // answers set later by load replace that.
    if (code == u"TAB07" && layoutOf(code) == u"student")
        for (const char* name : {"rg_qu36611", "rg_qu36621", "rg_qu36631", "rg_qu36641", "rg_qu36651", "rg_qu36661",
                                 "rg_qu36681", "rg_qu36691", "rg_qu36701", "rg_qu36711"})
            if (auto* g = qobject_cast<qview::QuestionGroup*>(control(QLatin1String(name))))
                g->setItemIndex(0);
    if (code == u"TAB07") {
        // Closed for every layout. load opens these edits again where the adult layout and the age
        // allow it, so it has to do so after calling clear.
        for (int k = 1; k <= 7; ++k)
            setOpen(QStringLiteral("ed_qu5961%1").arg(k), false);
        for (const char* name : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"})
            qobject_cast<QPlainTextEdit*>(control(QLatin1String(name)))->clear();
    }
}

// Shows either the "66" panel with its extra page TabSheet54 or the other panel, going by the age
// class that AnswerAge gives for the visit. Hidden panels keep their controls, so switching visits
// needs no rebuilding.
void QuestionnairePages::arrangeAgePanels()
{
    const bool older = AnswerAge(QStringLiteral("TAB05"), visit_.age) == u"66";
    if (QWidget* p = control(QStringLiteral("pn_agrtp6")))
        p->setVisible(older);
    if (QWidget* p = control(QStringLiteral("pn_agrtp4")))
        p->setVisible(!older);
    QTabWidget* pc = pageControls_.value(QStringLiteral("TAB05"));
    if (QWidget* page = screen_->findChild<QWidget*>(QStringLiteral("TabSheet54")); pc && page)
        pc->setTabVisible(pc->indexOf(page), older);
}

// Fills a page for the current visit. The result is false when some stored values could not be
// used; the usable ones have been set all the same.
bool QuestionnairePages::load(const QString& code)
{
    const QString layout = layoutOf(code);
    // Clearing first keeps answers of the previously shown visit from remaining where the new one
    // has nothing stored.
    clear(code);
    if (code == u"TAB05")
        arrangeAgePanels();
    if (code == u"TAB07" && layout == u"adult") {
        bool ok = false;
        const int years = visit_.age.trimmed().toInt(&ok);
        // Open for an age up to 65; at 66 or with an unreadable age they stay closed, as clear
        // left them.
        for (int k = 1; k <= 7; ++k)
            setOpen(QStringLiteral("ed_qu5961%1").arg(k), ok && years < 66);
    }
    kit::BusyCursor busy;
    const LoadedQuestionnaire l = LoadQuestionnaire(visit_.day, code, layout, visit_.age);
    for (const rlt011::Setting& s : l.settings)
        rlt011::SetAnswer(control(s.answer->control), s.value);
    if (code == u"TAB07" && l.found) {
        // All three lists get the dentist, whichever layout is in use, so they agree with each
        // other. A blank code leaves the selections alone.
        for (const char* list : {"cbx_dentor", "cbx_dentor2", "cbx_dentor3"})
            if (auto* c = qobject_cast<QComboBox*>(control(QLatin1String(list))); c && !l.dentist.isEmpty())
                kit::SelectCode(c, l.dentist);
        // The two editable texts; the other two are built from the answers.
        if (layoutOf(code) == u"student") {
            // Positions 0 and 2 follow the order in which save appends the four texts; 1 and 3 are
            // the built ones and are not taken from storage.
            qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_toojug")))->setPlainText(l.schoolTexts.value(0));
            qobject_cast<QPlainTextEdit*>(control(QStringLiteral("mm_tootxt")))->setPlainText(l.schoolTexts.value(2));
        }
    }
    // The built texts follow the answers as loaded, whether or not a group changed.
    if (code == u"TAB07" && layout == u"student")
        rebuildSchoolSummary();
    return l.bad.isEmpty();
}

// A control that is not found gives a default Value, so packing goes on without it.
rlt011::Value QuestionnairePages::read(const rlt011::Answer& a) const
{
    const QWidget* w = control(a.control);
    if (!w)
        return {};
    rlt011::Value v = rlt011::ReadAnswer(w);
    // Counted with its ancestors: a control on a disabled page reads as closed.
    v.enabled = w->isEnabled();
    return v;
}

// Packs the answers on the page and stores them under the layout that load would choose for the
// same visit. The returned text is what StoredText makes of the outcome.
QString QuestionnairePages::save(const QString& code, const Insurance& insurance)
{
    const QString layout = layoutOf(code);
    QuestionnaireSave s;
    // The packer decides which answers it needs and fetches each through the callback, so the
    // values are those on screen at this moment.
    s.columns = PackQuestionnaire(code, layout, visit_.age, [this](const rlt011::Answer& a) { return read(a); });
    s.sex = visit_.sex;
    s.age = visit_.age;
    if (code == u"TAB07") {
        // Each layout has its own dentist list, and only the list of the layout being saved is
        // read.
        const char* list = layout == u"old" ? "cbx_dentor" : layout == u"adult" ? "cbx_dentor2" : "cbx_dentor3";
        if (auto* c = qobject_cast<QComboBox*>(control(QLatin1String(list)))) {
            s.dentist = kit::ComboCode(c);
            s.dentistName = c->currentText();
        }
        if (layout == u"student")
            for (const char* name : {"mm_toojug", "mm_tooju2", "mm_tootxt", "mm_tootx2"})
                s.schoolTexts << qobject_cast<QPlainTextEdit*>(control(QLatin1String(name)))->toPlainText();
    }
    kit::BusyCursor busy;
    return StoredText(code, SaveQuestionnaire(visit_.day, code, layout, insurance, s));
}

}  // namespace req021
