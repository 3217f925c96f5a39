/*
 * Checks the questionnaire rules that turn stored columns into control values and back, along with
 * page choice, oral opinion texts and default answers. Most tests need no widget: Unpack turns
 * columns into settings, a map keyed by control name stands in for the screen, and Pack reads that
 * map through a function to build the columns again. The last test builds real controls on a plain
 * widget and follows their change notices, their answers and the effect of closing them.
 */
#include "screens/results/ResultQuestionnaires.h"
#include "screens/results/QuestionnaireView.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rlt011;

namespace {

// Control values by name, read back as the screen's controls would be.
struct rlt011qPanel {
    // A control that was never set reads back as a default-built Value, so a test fills in only
    // the controls it is about.
    QHash<QString, Value> values;
    // The returned function keeps a pointer to this panel, so the panel must live for as long as
    // the function is called.
    std::function<Value(const Answer&)> reader() const
    {
        return [this](const Answer& a) { return values.value(a.control); };
    }
    // Inserting replaces the value of a control already in the map and leaves the others alone, so
    // a second Unpack into the same panel overwrites just the controls it names.
    void set(const std::vector<Setting>& settings)
    {
        for (const Setting& s : settings)
            values.insert(s.answer->control, s.value);
    }
};

// Each row is one visit with the page in front before the call, followed by the whole expected
// choice. The year decides the form: P07 gets page 7 in 2008 but page 3 in 2009.
TEST(ResultQuestionnaires, PagesFollowThePackageKindsYearAndOralItems)
{
    struct Case {
        const char* PKGCOD;
        const char* EXAMYY;
        const char* EXMKND;
        const char* age;
        bool oral;
        // The page in front before the call. Page 0 is in no shown list, yet it stays active when
        // it was in front, as the P11 row and the adult P02 row show. Being shown is not enough to
        // stay: P14 starts on page 5, which it has, and still moves to 6.
        int before;
        QList<int> shown;
        int active;
        // Set in the rows that show page 5 and empty in the others.
        const char* layout;
        // Two separate answers: P07 of 2009 at age 66 has the extra page without the panel, while
        // P0107 of 2008 at the same age has both.
        bool extra, panel66;
    };
    const Case cases[] = {
        // A second kind: the special page with one general page.
        {"P0102", "2025", "01", "50", false, 6, {3, 4}, 3, "", false, false},
        {"P0102", "2008", "01", "50", false, 3, {2, 4}, 2, "", false, false},
        {"P0107", "2008", "01", "66", false, 2, {4, 7}, 7, "", true, true},
        // Special kinds alone.
        {"P01", "2025", "01", "50", false, 3, {4}, 4, "", false, false},
        {"P11", "2008", "11", "50", false, 0, {4}, 0, "", false, false},
        // Cancer screening.
        {"P04", "2025", "04", "50", false, 3, {6}, 6, "", false, false},
        {"P14", "2025", "14", "50", true, 5, {5, 6}, 6, "adult", false, false},
        // Life transition: old form by year, the extra page only over 65.
        {"P07", "2008", "07", "40", false, 2, {7}, 7, "", false, false},
        {"P07", "2009", "07", "66", false, 7, {3}, 3, "", true, false},
        {"P07", "2009", "07", "40", false, 7, {3}, 3, "", false, false},
        // Any other kind: the general page of its year; the oral page by layout.
        {"P02", "2008", "02", "50", true, 3, {2, 5}, 2, "old", false, false},
        {"P02", "2025", "08", "12", true, 5, {3, 5}, 5, "student", false, false},
        {"P02", "2025", "02", "50", true, 0, {3, 5}, 0, "adult", false, false},
        // A page the visit does not get is not left in front.
        {"P02", "2025", "02", "50", false, 5, {3}, 0, "", false, false},
    };
    for (const Case& c : cases) {
        // All rows run through the same checks, so a failure message needs the package, the year
        // and the starting page to point at its row.
        SCOPED_TRACE(std::string(c.PKGCOD) + " " + c.EXAMYY + " p" + std::to_string(c.before));
        const PageChoice p = ChoosePages(c.PKGCOD, c.EXAMYY, c.EXMKND, c.age, c.oral, c.before);
        EXPECT_EQ(p.shown, c.shown);
        EXPECT_EQ(p.active, c.active);
        EXPECT_EQ(p.oralLayout, QLatin1String(c.layout));
        EXPECT_EQ(p.extraPage, c.extra);
        EXPECT_EQ(p.panel66, c.panel66);
    }
}

// Stored digits count from one and items from zero, so "1" is item 0 and "0" is no item. What a
// missing position means differs from format to format, which is why each format has its own case
// here.
TEST(ResultQuestionnaires, LoadPaddingAndCodingFollowTheStoredFormat)
{
    // Adult oral: missing positions of QUE211 show the first item.
    rlt011qPanel oral;
    oral.set(Unpack(*FormatOf("TAB05", "adult"), {{"QUE211", "1011"}}, "50"));
    EXPECT_EQ(oral.values.value("rg_qu59601").item, 0);
    // The second character of "1011" is a real "0": the position is present and unanswered, so it
    // does not take the first item as a missing one does.
    EXPECT_EQ(oral.values.value("rg_qu59602").item, -1);
    EXPECT_EQ(oral.values.value("rg_qu59604").item, 0);
    EXPECT_EQ(oral.values.value("rg_qu596071").item, 0);

    // Health checkup: two diagnosis characters, the rest padded with "0".
    rlt011qPanel checkup;
    checkup.set(Unpack(*FormatOf("TAB04"), {{"QUE011", "12"}}, "50"));
    EXPECT_EQ(checkup.values.value("rg_qu4111").item, 0);
    EXPECT_EQ(checkup.values.value("rg_qu4112").item, 1);
    EXPECT_EQ(checkup.values.value("rg_qu4113").item, -1);

    // Student counts: "0" shown empty, empty stored "0".
    rlt011qPanel student;
    student.set(Unpack(*FormatOf("TAB05", "student"), {{"QUE221", "100"}}, "12"));
    EXPECT_EQ(student.values.value("ed_qu36622").text, "");
    // The way back: the empty text is stored as "0" again, so a row that is loaded and saved
    // untouched keeps its three characters.
    EXPECT_EQ(Pack(*FormatOf("TAB05", "student"), student.reader(), "12").value("QUE221"), "100");

    // A character that is no digit: no item and named; an empty position says nothing.
    QStringList bad;
    rlt011qPanel general;
    // QUE002 has eight positions and gets one character here. The seven missing ones must not be
    // reported, or every short row would raise a warning.
    general.set(Unpack(*FormatOf("TAB03"), {{"QUE061", "x"}, {"QUE002", "1"}}, "50", &bad));
    EXPECT_EQ(general.values.value("rg_qu3061").item, -1);
    // The column is named, not the control, and the unreadable character does not stop the rest of
    // the row from loading.
    EXPECT_EQ(bad, QStringList{"QUE061"});
    // A stored "3" is the third listed item, "②소주 한병".
    general.set(Unpack(*FormatOf("TAB03"), {{"QUE061", "3"}}, "50"));
    const Answer* drink = nullptr;
    // The pointer refers into the format's own list, so it relies on FormatOf handing out a format
    // that outlives this loop.
    for (const Answer& a : FormatOf("TAB03")->answers)
        if (a.control == u"rg_qu3061")
            drink = &a;
    ASSERT_TRUE(drink);
    EXPECT_EQ(drink->items.value(general.values.value("rg_qu3061").item), QStringLiteral("②소주 한병"));
}

// Pack decides what is stored from three things: the answer, whether its control is enabled, and
// the age. The panels below hold answers that must not reach the columns, so an empty or zero
// result shows that Pack dropped them.
TEST(ResultQuestionnaires, SaveConditionsAndAgeAnswers)
{
    // A dependent answer of a closed control is not stored.
    rlt011qPanel general;
    general.values.insert("rg_qu3031", {.item = 0});
    // The text is there but the control is disabled, so QUE032 must come out empty although QUE031
    // keeps its "1".
    general.values.insert("ed_qu3031", {.text = "위염", .enabled = false});
    general.values.insert("cbx_qu3012", {.checked = true});
    general.values.insert("rg_qu3012", {.item = 1});
    const Columns g = Pack(*FormatOf("TAB03"), general.reader(), "50");
    EXPECT_EQ(g.value("QUE031") + "|" + g.value("QUE032"), "1|");
    // Boxes pack as one Y or N for each position and groups as the item plus one, with "0" for no
    // item. The ticked second box gives "NY..." and item 1 in the second group gives "02...".
    EXPECT_EQ(g.value("QUE001"), "NYNNNNNN");
    EXPECT_EQ(g.value("QUE002"), "02000000");

    // Health checkup: no drinking day forces no glasses; the extra page only at 66, 70, 74.
    rlt011qPanel checkup;
    checkup.values.insert("rg_qu4511", {.item = 0});
    checkup.values.insert("ed_qu4512", {.text = "3"});
    checkup.values.insert("rg_qu4911", {.item = 0});
    checkup.values.insert("rg_qu4921", {.item = 1});
    // The same panel is packed for both ages, so the age alone can change the result: at 50 the
    // answers of the extra page become zeros, at 70 they are stored.
    for (const char* age : {"50", "70"}) {
        SCOPED_TRACE(age);
        const Columns c = Pack(*FormatOf("TAB04"), checkup.reader(), age);
        // Item 0 packs as "1", and the typed "3" glasses are replaced by "0".
        EXPECT_EQ(c.value("QUE051") + c.value("QUE052"), "10");
        EXPECT_EQ(c.value("QUE091") + "|" + c.value("QUE092"), QLatin1String(age) == u"50" ? "0|000000" : "1|200000");
    }

    // Life transition: the mood column by the age text.
    rlt011qPanel life;
    // Both sets of mood groups are answered at once, four for one age and three for the other, so
    // the length of QUE071 tells which set was packed.
    for (const char* g : {"rg_qu7071", "rg_qu7072", "rg_qu7073", "rg_qu7074", "rg_q70711", "rg_q70712", "rg_q70713"})
        life.values.insert(g, {.item = 1});
    const Format& f = *FormatOf("TAB07");
    EXPECT_EQ(Pack(f, life.reader(), "40").value("QUE071"), "2222");
    EXPECT_EQ(Pack(f, life.reader(), "40").value("QUE081"), "");
    EXPECT_EQ(Pack(f, life.reader(), "66").value("QUE071"), "222");
    // At 66 the column applies but nothing was picked, so it is five zeros. At 40 it does not
    // apply and stays empty.
    EXPECT_EQ(Pack(f, life.reader(), "66").value("QUE081"), "00000");
    // At 41 neither set applies, so nothing is stored although all seven groups hold an answer.
    EXPECT_EQ(Pack(f, life.reader(), "41").value("QUE071"), "");
    // A row of a 66-year-old read for another age shows none of those answers.
    rlt011qPanel other;
    other.set(Unpack(f, {{"QUE071", "121"}, {"QUE081", "12312"}}, "41"));
    // Asked with contains because value() would return a default Value for a missing control as
    // well: Unpack must leave these controls out altogether.
    EXPECT_FALSE(other.values.contains("rg_q70711"));
    EXPECT_FALSE(other.values.contains("rg_qu7081"));

    // Oral layouts write the columns they do not use empty.
    const Columns adult = Pack(*FormatOf("TAB05", "adult"), rlt011qPanel{}.reader(), "50");
    for (const char* c : {"QUE161", "QUE242", "QUE291", "QUE301", "QUE302", "QUE303"})
        EXPECT_EQ(adult.value(c), "") << c;
    EXPECT_EQ(adult.value("QUE211"), "00000000000");
    // An empty column and an absent one look the same through value(). DOCTOR must be absent, so
    // that Pack has no say over it.
    EXPECT_FALSE(adult.contains("DOCTOR"));
}

// The builders start from the normal text and replace it once there is something to report. The
// cases cover nothing found, several findings at once, and ticks that must not count.
TEST(ResultQuestionnaires, OralOpinionTexts)
{
    const StudentOpinion none = BuildStudentOralOpinion(0, 0, 0, -1, 0, true);
    EXPECT_EQ(none.findings, QStringLiteral("정상입니다."));
    EXPECT_EQ(none.actions, QStringLiteral("정기검진 요합니다."));
    // Findings drop the normal sentence, while the regular check stays first among the actions and
    // the treatments follow it. The remaining milk teeth add a finding but no action of their own,
    // hence three findings and two added actions.
    const StudentOpinion both = BuildStudentOralOpinion(1, 0, 0, 2, 1, true);
    EXPECT_EQ(both.findings,
              QStringLiteral("치아우식증 소견이 있습니다.\r\n유치 잔존이 있습니다.\r\n치석 소견이 있습니다."));
    EXPECT_EQ(both.actions, QStringLiteral("정기검진 요합니다.\r\n우식증 치료 요합니다.\r\n스케일링 요합니다."));
    // Gums without the calculus box give no calculus finding.
    EXPECT_EQ(BuildStudentOralOpinion(0, 0, 0, -1, 1, false).findings, QStringLiteral("정상입니다."));

    EXPECT_EQ(AdultOralOpinion("NYNYNNNNNN", {}),
              QStringLiteral("바르게 이 닦는 방법을 교육받아야 합니다., 치석제거(스케일링)를 받아야 합니다."));
    // The first position stands for normal and wins over the second, which is ticked too.
    EXPECT_EQ(AdultOralOpinion("YYNNNNNNNN", {}), QStringLiteral("정상"));
    // The last position brings in the free text, trimmed of its blanks.
    EXPECT_EQ(AdultOralOpinion("NNNNNNNNNY", " 금연 "), QStringLiteral("금연"));
    EXPECT_EQ(AdultOralOpinion("NNNNNNNNNN", {}), QStringLiteral("정상"));

    // Knows a single code, so a ticked position other than the second has no name and must be left
    // out of the text.
    const auto names = [](const QString& c) { return c == u"T02" ? QStringLiteral("충치") : QString(); };
    EXPECT_EQ(OldOralOpinion("NYYNNNNNNNNY", "구취", names), QStringLiteral("충치, 기타(구취)"));
    // The third position has no name and the free text is blank, so nothing is left to list and
    // the text falls back to normal.
    EXPECT_EQ(OldOralOpinion("NNYNNNNNNNNY", " ", names), QStringLiteral("정상"));
}

// Ages are chosen on both sides of a change: the QUE211 defaults differ between 54 and 55, and
// QUE091 is "0" at 70 although Pack stores that page's answers at 70.
TEST(ResultQuestionnaires, DefaultAnswersByAge)
{
    EXPECT_EQ(DefaultAnswers("TAB05", "54").value("QUE211"), "1011112301");
    EXPECT_EQ(DefaultAnswers("TAB05", "55").value("QUE211"), "1111012331");
    EXPECT_EQ(DefaultAnswers("TAB04", "40").value("QUE081"), "1111");
    const Columns old = DefaultAnswers("TAB04", "66");
    EXPECT_EQ(old.value("QUE071") + old.value("QUE091") + old.value("QUE092") + old.value("QUE093"), "111111111111222");
    EXPECT_EQ(DefaultAnswers("TAB04", "70").value("QUE091"), "0");
    const Columns general = DefaultAnswers("TAB03", "50");
    EXPECT_EQ(general.value("QUE001") + general.value("QUE111") + general.value("QUE032"), "NNNNNNNN3");
}

TEST(ResultQuestionnaires, AnswerControlsTellTheirChangeAndAClosedOneLosesItsAnswer)
{
    QWidget page;
    QStringList changed;
    // Each change notice adds the control's name to the list, so the list shows both which
    // controls reported and in what order.
    const auto built = [&](const Answer& a) {
        return BuildAnswerControl(a, &page, &page, [&](const QString& name) { changed << name; });
    };
    const AnswerControl group = built({.column = "QUE001",
                                       .pos = 1,
                                       .control = "rg_qu0011",
                                       .coding = Coding::Group,
                                       .items = {"예", "아니오"},
                                       .caption = "흡연"});
    const AnswerControl box = built({.column = "QUE002",
                                     .pos = 1,
                                     .control = "cbx_qu0021",
                                     .coding = Coding::Check,
                                     .items = {},
                                     .caption = "고혈압"});
    const AnswerControl edit = built({.column = "QUE003",
                                      .pos = 0,
                                      .control = "ed_qu0031",
                                      .coding = Coding::Edit,
                                      .items = {},
                                      .caption = {},
                                      .inner = {},
                                      .whileEnabled = false,
                                      .age = {},
                                      .cols = 1,
                                      .maxLength = 4});
    auto* g = qobject_cast<qview::QuestionGroup*>(group.control);
    auto* b = qobject_cast<QCheckBox*>(box.control);
    auto* e = qobject_cast<QLineEdit*>(edit.control);
    // A cast gives null when a control has another type, and stopping here keeps the lines below
    // from using it.
    ASSERT_TRUE(g && b && e);
    // The control holds the answer and placed is what goes into the layout. For a group they are
    // the same widget; an edit is wrapped in a row, so they differ.
    EXPECT_EQ(group.placed, group.control);
    // The edit sits in its row, named and held to its length.
    EXPECT_EQ(edit.placed, e->parentWidget());
    EXPECT_EQ(e->objectName(), "ed_qu0031");
    EXPECT_EQ(e->maxLength(), 4);

    g->setItemIndex(1);
    b->setChecked(true);
    e->setText("12");
    // The edit's new text is missing from the list: setting it from code reports no change.
    EXPECT_EQ(changed, QStringList({"rg_qu0011", "cbx_qu0021"}));
    EXPECT_EQ(RuleAnswer(g), 1);
    EXPECT_EQ(RuleAnswer(b), 1);
    // An edit gives -1 even with "12" in it, so a text cannot be taken for a chosen item.
    EXPECT_EQ(RuleAnswer(e), -1);

    // All three controls hold an answer at this point, so the empty values read below come from
    // closing them.
    for (const AnswerControl& c : {group, box, edit})
        SetAnswerOpen(c.control, false, &page);
    // Taking an item back raises no pick; unticking is a toggle.
    EXPECT_EQ(changed, QStringList({"rg_qu0011", "cbx_qu0021", "cbx_qu0021"}));
    // Each control is checked for all three parts of a Value, including those its type does not
    // use, which must read as unanswered.
    for (const AnswerControl& c : {group, box, edit}) {
        const Value v = ReadAnswer(c.control);
        EXPECT_FALSE(c.control->isEnabled()) << c.control->objectName().toStdString();
        EXPECT_EQ(v.item, -1);
        EXPECT_FALSE(v.checked);
        EXPECT_TRUE(v.text.isEmpty());
    }
    EXPECT_NE(e->palette().color(QPalette::Base), page.palette().color(QPalette::Base));
    SetAnswerOpen(e, true, &page);
    EXPECT_TRUE(e->isEnabled());
    EXPECT_EQ(e->palette().color(QPalette::Base), page.palette().color(QPalette::Base));
}

}  // namespace
