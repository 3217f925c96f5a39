// The codes a finding line may still take, and the rankings of judgement classes
// that the personal result sheets print.
#include "AgentFixture.h"

// Stores finding lines, their attached codes and the packages of a visit, lets RIMJUDGNT select
// from them, and compares its columns, joined by "/", with the expected rows in order. A JudgeDay
// holds the key of one visit; a test starts from its defaults and overrides only the parts that
// should differ. The first suite subtracts what a line already carries from what could be offered,
// the second ranks classes through substituted keys or order numbers. Both suites run on both
// engines, so one expected order has to hold for each.
class AgentCandidates : public AgentRowTest {
protected:
    JudgeDay v;
    // A negative count means that no row matched and becomes an empty list. The columns are not
    // read in that case, because a selection without rows leaves them as they were.
    static QStringList offered(RIMJUDGNT& r, int n) { return n < 0 ? QStringList() : elements({&r.NOXCOD, &r.NOXNME}); }
    // A package line of the visit and its package of 2025 with the agent code.
    void package(const QString& pkgcod, const QString& noxcod, const QString& noxnme, const QString& round = "1")
    {
        put("IMRESVPT", {{"PATNUM", v.PATNUM},
                         {"EXMDAT", v.EXMDAT},
                         {"EXMSBK", v.EXMSBK},
                         {"EXMTYP", v.EXMTYP},
                         {"EXMKND", v.EXMKND},
                         {"EXMSEQ", round},
                         {"PKGCOD", pkgcod},
                         {"ORDDAT", v.ORDDAT},
                         {"EXAMYY", "2025"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"},
                         {"EXMSEQ", round},
                         {"PKGCOD", pkgcod},
                         {"PKGNME", "package " + pkgcod},
                         {"NOXCOD", noxcod},
                         {"NOXNME", noxnme}});
    }
    static void tag(const QString& pkgcod, const QString& tagcod)
    {
        put("IMPAKGNT", {{"GRPCOD", "NTG"}, {"EXAMYY", "2025"}, {"PKGCOD", pkgcod}, {"TAGCOD", tagcod}});
    }
};

// Candidates come by DTLSEQ, then by name: M2 has 1, M1 has 2, and Advice (M4) precedes Care (M3)
// because both have 3. The blank heading row and the row of group WOK must not appear in any list.
TEST_P(AgentCandidates, CodesOfAGroupNotYetAttached)
{
    code("MAN", " ", "group heading");  // a blank code heads the group
    code("MAN", "M1", "Rest", {{"DTLSEQ", "2"}});
    code("MAN", "M2", "Retest", {{"DTLSEQ", "1"}});
    code("MAN", "M3", "Care", {{"DTLSEQ", "3"}});
    code("MAN", "M4", "Advice", {{"DTLSEQ", "3"}});
    code("WOK", "W1", "Fit");
    // These three rows separate the conditions of the exclusion: M1 is taken on J1 as kind "2", M3
    // on J2 as kind "1" only, and M2 by another examinee, which must not withhold it here.
    agent(v, "J1", "2", "M1");
    agent(v, "J2", "1", "M3");  // the same code as another kind
    agent(JudgeDay{.PATNUM = "P0002"}, "J1", "2", "M2");
    struct Case {
        const char* what;
        QString exmseq, orddat, jugcod, noxtyp;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"the line's measures are left out", "1", v.ORDDAT, "J1", "2", {"M2/Retest", "M4/Advice", "M3/Care"}},
        {"another line still takes them all",
         "1",
         v.ORDDAT,
         "J3",
         "2",
         {"M2/Retest", "M1/Rest", "M4/Advice", "M3/Care"}},
        {"a code of another kind does not count",
         "1",
         v.ORDDAT,
         "J2",
         "2",
         {"M2/Retest", "M1/Rest", "M4/Advice", "M3/Care"}},
        {"with the optional parts empty: the codes no row of the visit carries",
         "",
         "",
         "",
         "",
         {"M2/Retest", "M4/Advice"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RIMJUDGNT r;
        const int n = r.ListCodesNotRecorded({v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, c.exmseq, c.orddat},
                                             c.jugcod, c.noxtyp, "MAN");
        EXPECT_EQ(offered(r, n), c.expected);
    }
    // A group without codes yields -1, not 0.
    RIMJUDGNT none;
    EXPECT_EQ(none.ListCodesNotRecorded({QVS_DAY(v)}, "J1", "2", "XXX"), -1);
}

// The agents come by name, not by code, so N2/Dust stands before N1/Noise. What is attached to J1
// shortens the list of J1 only; J2 is still offered N2.
TEST_P(AgentCandidates, AgentsOfTheVisitsPackagesNotYetAttached)
{
    package("P1", "N1", "Noise");
    package("P2", "N1", "Noise");  // the same agent twice: offered once
    package("P3", "", "");         // a package without an agent
    package("P4", "N2", "Dust");
    package("P5", "N3", "Lead", "2");  // a package line of the second round
    tag("P1", "T1");
    tag("P4", "T2");
    tag("P3", "T2");
    agent(v, "J1", "1", "N2");
    // The order date is given in every call. Emptying the round alone is what adds N3 of package
    // P5, which shares that date.
    const auto list = [&](const QString& exmseq, const QString& jugcod) {
        RIMJUDGNT r;
        return offered(r, r.ListPackageNoxNotRecorded(
                              {v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, exmseq, v.ORDDAT}, jugcod, "1"));
    };
    EXPECT_EQ(list("1", "J1"), QStringList({"N1/Noise"}));
    EXPECT_EQ(list("1", "J2"), QStringList({"N2/Dust", "N1/Noise"}));
    EXPECT_EQ(list("", "J2"), QStringList({"N2/Dust", "N3/Lead", "N1/Noise"}));  // every round's packages

    // A tag reaches an agent through the package that carries it: T1 leads over P1 to N1, T2 over
    // P4 to N2. An unknown tag and a tag whose agent is already attached both end in an empty
    // list.
    const auto tagged = [&](const QString& jugcod, const QString& tagcod) {
        RIMJUDGNT r;
        return offered(r, r.ListTagNoxNotRecorded({QVS_DAY(v)}, jugcod, "1", tagcod));
    };
    EXPECT_EQ(tagged("J2", "T1"), QStringList({"N1/Noise"}));
    EXPECT_EQ(tagged("J2", "T2"), QStringList({"N2/Dust"}));  // P3 carries the tag but no agent
    EXPECT_EQ(tagged("J1", "T2"), QStringList());             // attached already
    EXPECT_EQ(tagged("J2", "T9"), QStringList());
}

// The source is every first-round line of the examinee and kind whose class starts with R, here R1
// and R; N6 hangs on a class C line and stays out. The visit asked for is the second round of
// 2024, yet N7 of the visit v is offered too, so the visit's dates do not narrow the source.
TEST_P(AgentCandidates, AgentsOfEarlierFirstRoundReexaminationLines)
{
    const JudgeDay lastYear{.EXMDAT = "20240310", .ORDDAT = "20240311"};
    const JudgeDay reexam{.EXMDAT = "20240310", .EXMSEQ = "2", .ORDDAT = "20240420"};
    line(lastYear, "JR", {{"JUGTYP", "R1"}});
    agent(lastYear, "JR", "1", "N5", "Lead");
    agent(lastYear, "JR", "2", "M1", "Rest");
    line(lastYear, "JC", {{"JUGTYP", "C"}});
    agent(lastYear, "JC", "1", "N6", "Dust");
    line(v, "JR2", {{"JUGTYP", "R"}});  // this year's first round
    agent(v, "JR2", "1", "N7", "Noise");
    line(JudgeDay{.PATNUM = "P0002"}, "JR", {{"JUGTYP", "R"}});
    agent(JudgeDay{.PATNUM = "P0002"}, "JR", "1", "N8", "Other");
    line(JudgeDay{.EXMKND = "02"}, "JR", {{"JUGTYP", "R"}});  // another kind
    agent(JudgeDay{.EXMKND = "02"}, "JR", "1", "N9", "Kind");

    const auto list = [&](const QString& jugcod, const QString& noxtyp) {
        RIMJUDGNT r;
        return offered(r, r.ListReexamNoxNotRecorded({QVS_DAY(reexam)}, jugcod, noxtyp));
    };
    EXPECT_EQ(list("JX", "1"), QStringList({"N5/Lead", "N7/Noise"}));
    // Without a kind the measure M1, attached as kind "2", joins the agents of kind "1".
    EXPECT_EQ(list("JX", ""), QStringList({"N5/Lead", "N7/Noise", "M1/Rest"}));
    // The exclusion looks at the line of the re-examination round itself. Once JX carries N5 it
    // loses that offer, while JY keeps it.
    agent(reexam, "JX", "1", "N5", "Lead");
    EXPECT_EQ(list("JX", "1"), QStringList({"N7/Noise"}));
    EXPECT_EQ(list("JY", "1"), QStringList({"N5/Lead", "N7/Noise"}));  // attached to another line only
}

class ClassRankings : public AgentRowTest {};

// The result is a sort key, not the stored class: D1 counts as DX, C1 as CY and C as CX, the
// others as they are, and the greatest text wins. So {C, C2} gives CX, since X sorts after 2, and
// {B, D1} gives DX. MaxJudgeClassByRelation uses other keys: there C1 becomes CX and C stays C, so
// {C, C2} gives C2.
TEST_P(ClassRankings, HighestClassOfTheLinesThatCarryAMeasure)
{
    struct Case {
        QStringList classes;  // of the lines that carry the measure
        QString highest;      // as substituted
    };
    const std::vector<Case> cases = {
        {{"D1", "R"}, "R"},   {{"C", "C1"}, "CY"},  {{"C", "C2"}, "CX"},       {{"C2"}, "C2"},      {{"A", "B"}, "B"},
        {{"D2", "C1"}, "D2"}, {{"D1", "D2"}, "DX"}, {{"R1", "R2", "R"}, "R2"}, {{"B", "D1"}, "DX"}, {{"A"}, "A"},
    };
    const JudgeDay v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.classes.join(",").toStdString());
        // Each case numbers its lines from J1 again, so both the lines and their attached codes of
        // the previous case have to go first.
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        exec("QVSOCSD", "DELETE FROM IMJUDGNT");
        int i = 0;
        for (const QString& cls : c.classes) {
            const QString j = QStringLiteral("J%1").arg(++i);
            line(v, j, {{"JUGTYP", cls}});
            agent(v, j, "2", "M1", "Rest");
        }
        // Case {A} shows the effect: if kind "1" counted, this D1 line would lift the result from
        // A to DX.
        line(v, "JD", {{"JUGTYP", "D1"}});
        agent(v, "JD", "1", "M1", "Rest");  // another kind does not rank
        RIMJUDGNT r;
        ASSERT_EQ(r.MaxJudgeClassByNox({QVS_DAY(v)}, "2"), 1);
        EXPECT_EQ(elements({&r.NOXCOD, &r.NOXNME, &r.NOXTYP}), QStringList({"M1/Rest/" + c.highest}));
    }
}

// One row comes per measure, ordered by name, so Care precedes Rest whatever their classes. M2
// hangs on a C1 and a B line and takes the higher, CY.
TEST_P(ClassRankings, ClassPerMeasureOverTheKeyPartsGiven)
{
    const JudgeDay v;
    const JudgeDay later{.EXMDAT = "20250917", .ORDDAT = "20250918"};
    line(v, "J1", {{"JUGTYP", "C1"}});
    agent(v, "J1", "2", "M1", "Rest");
    agent(v, "J1", "2", "M2", "Care");
    line(v, "J2", {{"JUGTYP", "B"}});
    agent(v, "J2", "2", "M2", "Care");
    // The same line code in a later visit. For the day of v, M1 must stay CY, which needs the
    // whole visit key when codes are matched to lines; with only the examinee given, this D1
    // raises M1 to DX.
    line(later, "J1", {{"JUGTYP", "D1"}});
    agent(later, "J1", "2", "M1", "Rest");
    agent(v, "J9", "2", "M3", "No line");  // a row without its line does not count
    RIMJUDGNT r;
    ASSERT_EQ(r.MaxJudgeClassByNox({QVS_DAY(v)}, "2"), 2);
    EXPECT_EQ(elements({&r.NOXCOD, &r.NOXNME, &r.NOXTYP}), QStringList({"M2/Care/CY", "M1/Rest/CY"}));
    RIMJUDGNT examinee;
    ASSERT_EQ(examinee.MaxJudgeClassByNox({"P0001", "", "", "", "", "", ""}, "2"), 2);
    EXPECT_EQ(elements({&examinee.NOXCOD, &examinee.NOXTYP}), QStringList({"M2/CY", "M1/DX"}));
    RIMJUDGNT none;
    // A selection without rows returns -1 and leaves the columns untouched, so a caller that
    // ignores the count would read the old value.
    none.NOXTYP.setText("kept");
    EXPECT_EQ(none.MaxJudgeClassByNox({QVS_DAY(v)}, "1"), -1);
    EXPECT_EQ(none.NOXTYP.text(), "kept");
}

// The work-fitness code is read from the line itself, so no attached codes are stored here. NOXTYP
// receives the code's name and NOXNME its text, unlike the class rankings, where NOXTYP holds the
// class key. Rows come by the order number of the class, then by name descending.
TEST_P(ClassRankings, WorkFitnessByTheOrderNumberOfTheLinesClass)
{
    code("WOK", "W1", "Fit", {{"DTLTXT", "work as before"}});
    code("WOK", "W2", "Limited", {{"DTLTXT", "lighter work"}});
    code("WOK", "W3", "Unfit", {{"DTLTXT", "no work"}});
    struct Case {
        const char* what;
        std::vector<std::pair<QString, QString>> lines;  // class, work-fitness code
        QStringList expected;                            // name/text, in order
    };
    const std::vector<Case> cases = {
        {"D1 before every other class",
         {{"B", "W1"}, {"D1", "W2"}, {"C1", "W3"}},
         {"Limited/lighter work", "Unfit/no work", "Fit/work as before"}},
        {"D2 before C1, C1 before C",
         {{"C", "W1"}, {"C1", "W2"}, {"D2", "W3"}},
         {"Unfit/no work", "Limited/lighter work", "Fit/work as before"}},
        {"C and C2 rank alike: name descending", {{"C2", "W1"}, {"C", "W3"}}, {"Unfit/no work", "Fit/work as before"}},
        {"R before B, B before A",
         {{"A", "W1"}, {"B", "W2"}, {"R2", "W3"}},
         {"Unfit/no work", "Limited/lighter work", "Fit/work as before"}},
        {"one code through two order numbers comes twice",
         {{"D1", "W1"}, {"B", "W1"}},
         {"Fit/work as before", "Fit/work as before"}},
        {"one code through two lines of one number comes once", {{"R", "W2"}, {"R1", "W2"}}, {"Limited/lighter work"}},
        {"lines without a code are skipped", {{"D1", ""}, {"A", "W1"}}, {"Fit/work as before"}},
        {"a code without its code row is skipped", {{"D1", "W9"}}, {}},
    };
    const JudgeDay v;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        int i = 0;
        for (const auto& [cls, wok] : c.lines)
            line(v, QStringLiteral("J%1").arg(++i), {{"JUGTYP", cls}, {"WOKCOD", wok}});
        RIMJUDGNT r;
        const int n = r.ListWorkFitness("P0001", "01", "1");
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size()));
        if (n > 0) {
            EXPECT_EQ(elements({&r.NOXTYP, &r.NOXNME}), c.expected);
        }
    }
}

// The selection takes no date, so the line of 2024 counts. Each other line differs from it in one
// filter: the first in kind, the second in round, and the first call must leave out both.
TEST_P(ClassRankings, WorkFitnessOfEveryDateOfTheRound)
{
    code("WOK", "W1", "Fit");
    code("WOK", "W2", "Limited");
    line(JudgeDay{.EXMDAT = "20240310", .ORDDAT = "20240310"}, "J1", {{"JUGTYP", "D2"}, {"WOKCOD", "W1"}});
    line(JudgeDay{.EXMKND = "02"}, "J1", {{"JUGTYP", "D1"}, {"WOKCOD", "W2"}});
    line(JudgeDay{.EXMSEQ = "2"}, "J1", {{"JUGTYP", "D1"}, {"WOKCOD", "W2"}});
    RIMJUDGNT kind;
    ASSERT_EQ(kind.ListWorkFitness("P0001", "01", "1"), 1);
    EXPECT_EQ(kind.NOXTYP[0], "Fit");
    RIMJUDGNT anyKind;
    // Without a kind the D1 line of kind "02" joins and precedes the D2 line, although it was
    // stored later.
    ASSERT_EQ(anyKind.ListWorkFitness("P0001", "", "1"), 2);
    EXPECT_EQ(anyKind.NOXTYP.list(), QStringList({"Limited", "Fit"}));
}

// Rows come by round descending, then by class key descending, with the same keys as
// MaxJudgeClassByNox: in the first round R precedes CY (C1), and CY precedes CX (C).
TEST_P(ClassRankings, RoundClassesOfAnAgentLatestRoundFirst)
{
    const JudgeDay r1{.EXMDAT = "20250310", .ORDDAT = "20250311"};
    const JudgeDay r2{.EXMDAT = "20250310", .EXMSEQ = "2", .ORDDAT = "20250420"};
    const JudgeDay r3{.EXMDAT = "20250310", .EXMSEQ = "3", .ORDDAT = "20250601"};
    // If its status did not exclude it, this visit would put R2 ahead of R in the first round once
    // the kind is left empty.
    const JudgeDay cancelled{.EXMDAT = "20250310", .EXMKND = "02", .ORDDAT = "20250312"};
    const JudgeDay lastYear{.EXMDAT = "20240310", .ORDDAT = "20240311"};
    visit(r1, "D");
    visit(r2, "B");
    visit(r3, "A");  // reserved only
    visit(cancelled, "C");
    visit(lastYear, "D");
    line(r1, "J1", {{"JUGTYP", "C"}, {"RELCOD", "REL1"}});
    line(r1, "J2", {{"JUGTYP", "R"}, {"RELCOD", "REL2"}});
    line(r1, "J3", {{"JUGTYP", "D1"}, {"RELCOD", "REL3"}});
    line(r2, "J1", {{"JUGTYP", "B"}, {"RELCOD", "REL4"}});
    line(r3, "J1", {{"JUGTYP", "D1"}, {"RELCOD", "REL5"}});
    line(cancelled, "J1", {{"JUGTYP", "R2"}, {"RELCOD", "REL6"}});
    line(lastYear, "J1", {{"JUGTYP", "C1"}, {"RELCOD", "REL7"}});
    for (const JudgeDay* d : {&r1, &r2, &r3, &cancelled, &lastYear})
        agent(*d, "J1", "1", "N1");
    agent(r1, "J2", "1", "N1");
    agent(r1, "J3", "1", "N2");  // another agent
    // If this row counted, the lists for N1 would gain 1/REL3/DX; J3 may appear only where the
    // agent is left empty, through N2.
    agent(r1, "J3", "2", "N1");  // another kind

    struct Case {
        const char* what;
        QString exmdat, exmkind, exmseq, orddat, noxcod;
        QStringList expected;  // round/related code/class
    };
    // Round and order date are upper bounds, not exact matches: round "3" still returns rounds 2
    // and 1, and the date 20250419 cuts off the second round of 20250420. An empty value lifts its
    // bound.
    const std::vector<Case> cases = {
        {"the later round first, whatever its class; received and judged visits only",
         "20250310",
         "01",
         "3",
         "20250601",
         "N1",
         {"2/REL4/B", "1/REL2/R", "1/REL1/CX"}},
        {"up to the first round", "20250310", "01", "1", "20250601", "N1", {"1/REL2/R", "1/REL1/CX"}},
        {"up to a date before the second round", "20250310", "01", "", "20250419", "N1", {"1/REL2/R", "1/REL1/CX"}},
        {"every agent of the kind", "20250310", "01", "", "", "", {"2/REL4/B", "1/REL2/R", "1/REL3/DX", "1/REL1/CX"}},
        {"every visit of the examinee", "", "", "", "", "N1", {"2/REL4/B", "1/REL2/R", "1/REL7/CY", "1/REL1/CX"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RIMJUDGNT r;
        const int n = r.ListRoundNoxClasses({"P0001", c.exmdat, c.exmdat.isEmpty() ? "" : "1",
                                             c.exmdat.isEmpty() ? "" : "1", c.exmkind, c.exmseq, c.orddat},
                                            c.noxcod, "1");
        ASSERT_EQ(n, c.expected.size());
        EXPECT_EQ(elements({&r.EXMSEQ, &r.RELCOD, &r.NOXTYP}), c.expected);
    }
    // N2 is attached only as kind "1", so asking for it as kind "2" finds nothing.
    RIMJUDGNT none;
    EXPECT_EQ(none.ListRoundNoxClasses({"P0001", "", "", "", "", "", ""}, "N2", "2"), -1);
}

QVS_BOTH_ENGINES(AgentCandidates);
QVS_BOTH_ENGINES(ClassRankings);
