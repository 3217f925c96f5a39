/*
 * Runs the automatic judgement in two layers: plain functions that normalise words, pick an
 * excluded item and build texts, and whole runs over database tables. A database test first writes
 * a visit with its results and, where it needs them, packages, rules and earlier rows, then starts
 * the run and reads back finding lines, agent rows and item flags. The setup has to come before
 * the run, because the outcome is worked out from the stored rows. Several tests run again on the
 * same rows, to show that the result is stable or to change one thing and watch what follows.
 */
#include "JudgementFixture.h"
#include "platform/core/Settings.h"
#include "screens/results/AutoJudgement.h"

namespace {

// Both ends of the date range get the same day, so a plain call covers 10 March 2025. The other
// fields keep their defaults; second-round tests set EXMSEQ on the returned filter.
judge::Filter ajtDay(const QString& day = "20250310")
{
    judge::Filter f;
    f.fromDate = f.toDate = day;
    return f;
}

// The judging tests start their runs here, so that a call names only what its test is about. Left
// alone, it judges all result kinds at site "hosp"; the site matters for the hearing test below.
judge::RunResult ajtRun(const judge::Filter& f = ajtDay(), judge::ResultKinds kinds = judge::ResultKinds::All,
                        const QString& site = "hosp")
{
    judge::Options o;
    o.kinds = kinds;
    o.siteCode = site;
    return judge::RunAutoJudgement(f, o);
}

}  // namespace

TEST(AutoJudgementRules, WordsAreComparedInTheirNormalForm)
{
    // The plus may stand on either side of the digit: +1 and 1+ both shrink to a plain +, while +2
    // to +4 turn into 2+ to 4+. A word outside the known set comes back exactly as typed, which is
    // why WEAK keeps its capitals and +5 is not turned round.
    const std::vector<std::pair<QString, QString>> cases = {
        {"양성", "+"},    {"pos", "+"},       {"Positive", "+"}, {"+1", "+"},   {"1+", "+"},
        {"±", "+/-"},     {"-/+", "+/-"},     {"-+", "+/-"},     {"trace", "+/-"}, {"음성", "-"},
        {"neg", "-"},     {"NEGATIVE", "-"},  {"+2", "2+"},      {"+3", "3+"},  {"+4", "4+"},
        {"weak", "weak"}, {"WEAK", "WEAK"},   {"+5", "+5"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(judge::NormaliseWord(in), out) << in.toStdString();
}

TEST(AutoJudgementRules, OnlyAWholeNumberOneToThreeExcludesTheSugarItem)
{
    // The answer is the code of the excluded item, or an empty string if nothing is excluded.
    // Blanks around the number do not matter and -2 counts like 2, but 2.5 is no whole number and
    // 0 and 4 lie outside the range.
    const std::vector<std::pair<QString, bool>> cases = {{"1", true},   {"2", true},  {"3", true},  {"0", false},
                                                         {"4", false},  {"-", false}, {"", false},  {"abc", false},
                                                         {"2.5", false}, {"-2", true}, {" 2 ", true}};
    for (const auto& [ob002, excludes] : cases)
        EXPECT_EQ(judge::ExcludedItemFor(ob002), excludes ? "L0MC3711" : "") << ob002.toStdString();
}

TEST(AutoJudgementRules, QuestionAndProgressTexts)
{
    // Dates go in as eight digits and come out with hyphens. The blank before the line break after
    // the date and after the workplace is part of the expected text.
    EXPECT_EQ(judge::ConfirmationText("20250301", "20250310", "사업장C1"),
              "2025-03-01 ~ 2025-03-10 \n사업장C1 \n\n이전 판정이 모두 취소됩니다.\n자동판정을 진행하시겠습니까?");
    judge::Visit v;
    v.key.PATNUM = "P1";
    v.PATNME = "홍길동";
    v.ORDDAT = "20250310";
    // The total stands before the position, so index 2 of 5 reads "5 ==> 2". Between the two calls
    // only done differs, and it changes just the word for waiting into the one for finished.
    EXPECT_EQ(judge::ProgressText({.index = 2, .count = 5, .visit = &v, .done = false}),
              "5 ==> 2 : P1 홍길동님의 2025-03-10 자료가 자동판정 대기 되었습니다.");
    EXPECT_EQ(judge::ProgressText({.index = 2, .count = 5, .visit = &v, .done = true}),
              "5 ==> 2 : P1 홍길동님의 2025-03-10 자료가 자동판정 완료 되었습니다.");
}

class AutoJudgement : public JudgementTest {};

// One visit takes each kind of result through to its finding. N1 with 150 falls in 100 to 200 and
// gives JN1 of type B; W1 with "trace" is normalised to +/- and so meets the rule for JW1; X1 is
// judged by a code kept in another table. A line left from an earlier judgement must be gone
// afterwards.
TEST_P(AutoJudgement, NumericWordAndTextResultsGiveLinesAgentsAndFlags)
{
    const JudgedVisit v{"P1"};
    visit(v);
    package(v, "P01", "01", {"N1:D", "N2:D", "N3:D", "N4:D", "W1:W", "X1:T"}, "NX1");
    // The tag T1 links hazard NX1 of the package to the rule of N1, which carries the same tag.
    // JN1 therefore gets NX1 as an agent of type 1, while JW1 and JX1, whose rules have no tag,
    // get none.
    hazardTag("NX1", "T1");
    item(v, "N1", "D", "150");
    item(v, "N2", "D", "50");
    item(v, "N3", "D", "170");  // same finding as N1: one line
    item(v, "N4", "D", "abc");  // no number: judged by nothing
    item(v, "W1", "W", "trace");
    item(v, "X1", "T", "");
    // The text item itself has an empty result. Its finding code X05 stands in JUGCOD of this row,
    // and that is what the rule of X1 is compared with.
    put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", v.ORDDAT}, {"EXMCOD", "X1"}, {"JUGCOD", "X05"},
                     {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}});
    // The arguments are item, kind, round, judgement type, finding, lower and upper bound, then
    // workplace and tag. Word and text rules put the value to match in the lower bound and leave
    // the upper one empty.
    rule("N1", "01", "1", "B", "JN1", "100", "200", "H0000", "T1");
    // 50 lies in 0 to 99, so N2 is flagged A, yet no line for AAA111 is expected: this normal
    // result marks the item and nothing more.
    rule("N2", "01", "1", "A", "AAA111", "0", "99");
    // 170 meets this rule, but the finding JN1 already has its line from N1 with type B. N3 is
    // still flagged C, the type of its own rule, so flag and line may differ.
    rule("N3", "01", "1", "C", "JN1", "160", "999");
    rule("N4", "01", "1", "B", "JN4", "0", "999");
    rule("W1", "01", "1", "B", "JW1", "+/-", "");
    rule("X1", "01", "1", "C", "JX1", "X05", "");
    management("JN1", "M1");
    management("JN1", "M2");
    management("JW1", "M1");
    // Earlier judgement of the visit: replaced.
    put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"JUGCOD", "OLD"}, {"JUGTYP", "R"}});
    put("IMJUDGNT", {{"PATNUM", "P1"}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"JUGCOD", "OLD"}, {"NOXTYP", "2"}, {"NOXCOD", "M1"}});
    // N4 has the result "abc" and matches no rule. Old flags are planted on it so that the
    // expected empty flags prove that the run clears them, and not that they were empty all along.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET JUGTYP = 'Z', JUGTP2 = 'Z' WHERE EXMCOD = 'N4'");

    const judge::RunResult r = ajtRun();
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.judged, 1);
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    const QStringList expectedLines = {"JN1 B 01 1", "JW1 B 01 1", "JX1 C 01 1"};
    const QStringList expectedAgents = {"JN1/1/NX1/유해NX1", "JN1/2/M1/관리M1", "JN1/2/M2/관리M2", "JW1/2/M1/관리M1"};
    // After the slash stands JUGTP2, which takes the type of the matched rule for these items.
    // Before it stands JUGTYP, which stays empty here and is used by the kind "08" visit further
    // down.
    const QStringList expectedFlags = {"N1=/B", "N2=/A", "N3=/C", "N4=/", "W1=/B", "X1=/C"};
    EXPECT_EQ(lines(v), expectedLines);
    EXPECT_EQ(agents(v), expectedAgents);
    EXPECT_EQ(flags(v), expectedFlags);
    // The first rule that names a finding decides its line.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGNME FROM IMJUDGMT WHERE JUGCOD = 'JN1'"), QStringList{"소견JN1"});

    // A second run gives the same rows.
    ajtRun();
    EXPECT_EQ(lines(v), expectedLines);
    EXPECT_EQ(agents(v), expectedAgents);
    EXPECT_EQ(flags(v), expectedFlags);
}

// Lines are replaced as a whole by each run: JW1 is gone after the numeric run although that run
// judges no words. Flags behave differently in the two directions. The word run leaves the Z of N1
// alone, but the numeric run also empties the C that the word run had set on W1.
TEST_P(AutoJudgement, ResultKindsLimitWhatIsJudgedAndCleared)
{
    const JudgedVisit v{"P1"};
    visit(v);
    package(v, "P01", "01", {"N1:D", "W1:W"});
    item(v, "N1", "D", "150", {{"JUGTP2", "Z"}});
    item(v, "W1", "W", "양성");
    rule("N1", "01", "1", "B", "JN1", "100", "200");
    rule("W1", "01", "1", "C", "JW1", "+", "");
    ajtRun(ajtDay(), judge::ResultKinds::Word);
    EXPECT_EQ(lines(v), QStringList({"JW1 C 01 1"}));
    EXPECT_EQ(flags(v), QStringList({"N1=/Z", "W1=/C"}));  // numeric flags untouched
    ajtRun(ajtDay(), judge::ResultKinds::Numeric);
    EXPECT_EQ(lines(v), QStringList({"JN1 B 01 1"}));
    EXPECT_EQ(flags(v), QStringList({"N1=/B", "W1=/"}));
}

// 150 meets the rule for JBP1 (B) and 95 the one for JBP2 (C). The two items form a group, so only
// the worse finding becomes a line, while both items keep their own flags. With QUE012 "00100"
// HB002 is judged by the rule of HB007 instead: 95 lies in 90 to 999, which gives JBP7 and the
// flag D on HB002.
TEST_P(AutoJudgement, TheWorstGroupItemDecidesAndCompanionRulesApply)
{
    struct Case {
        const char* name;
        QString que012;
        QStringList lines, flags;
    };
    const std::vector<Case> cases = {
        {"own rules", "00000", {"JBP2 C 01 1"}, {"HB001=/B", "HB002=/C"}},
        {"companion rules of the questionnaire", "00100", {"JBP7 D 01 1"}, {"HB001=/B", "HB002=/D"}},
    };
    for (const Case& c : cases) {
        // Both cases use the same patient and visit key, so the rows of the case before have to go
        // before they are written again.
        emptyTables({"IMRESVMT", "IMPATBAT", "IMEXAMMT", "IMRESVPT", "IMPOL00T", "IMJUDGMT", "IMJUDGNT"});
        const JudgedVisit v{"P1"};
        visit(v);
        package(v, "P01", "01", {"HB001:D", "HB002:D"});
        item(v, "HB001", "D", "150");
        item(v, "HB002", "D", "95");
        put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"QUE012", c.que012}});
        // The rules serve both cases. They are added only while patterns_ is still empty, so that
        // a later pass does not add them twice once it is filled.
        if (patterns_.isEmpty()) {
            rule("HB001", "01", "1", "B", "JBP1", "140", "999");
            rule("HB002", "01", "1", "C", "JBP2", "90", "999");
            rule("HB007", "01", "1", "D", "JBP7", "90", "999");
        }
        ajtRun();
        EXPECT_EQ(lines(v), c.lines) << c.name;
        EXPECT_EQ(flags(v), c.flags) << c.name;
    }
}

// 40 and 30 both lie in 25 to 100, so both items are flagged B at either site. At "hosp" just the
// first of them yields a line, JH1; at "vemar" JH1 and JH2 both do.
TEST_P(AutoJudgement, SecondRoundHearingOneItemPerSideWithTheFirstRoundsAgents)
{
    struct Case {
        QString site;
        QStringList lines, agents;
    };
    const std::vector<Case> cases = {
        {"hosp", {"JH1 B 01 1"}, {"JH1/1/NX1/소음"}},
        {"vemar", {"JH1 B 01 1", "JH2 B 01 1"}, {"JH1/1/NX1/소음", "JH2/1/NX1/소음"}},
    };
    const JudgedVisit first{"P1", "01", "1", "20250301"};
    const JudgedVisit second{"P1", "01", "2", "20250310"};
    visit(first);
    visit(second);
    // The agent of the second round comes from this row of the first. Its name shows the source:
    // it reads 소음, where a name taken through the hazard tag would read 유해NX1 as in the first
    // test. The package of the second round names no hazard at all.
    put("IMJUDGNT", {{"PATNUM", "P1"}, {"EXMDAT", first.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", first.ORDDAT}, {"JUGCOD", "R1"}, {"NOXTYP", "1"}, {"NOXCOD", "NX1"},
                     {"NOXNME", "소음"}, {"EXAMYY", "2025"}});
    hazardTag("NX1", "T1");
    package(second, "P02", "01", {"OHA01:D", "OHA02:D"});
    // The second round is reserved on the first round's date.
    exec("QVSOCSD", "UPDATE IMRESVMT SET EXMDAT = '20250301' WHERE EXMSEQ = '2'");
    // EXMDAT and ORDDAT of the second round now differ, 20250301 against 20250310. A run that took
    // the two dates for the same would not find these rows.
    exec("QVSOCSD", "UPDATE IMRESVPT SET EXMDAT = '20250301'");
    const JudgedVisit key{"P1", "01", "2", "20250310"};
    // The result rows are written column by column so that EXMDAT can be set apart from ORDDAT.
    // order_ counts up to give each row its own ORDNUM.
    for (auto [c, r] : {std::pair{"OHA01", "40"}, {"OHA02", "30"}})
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "2"}, {"ORDDAT", "20250310"}, {"ORDNUM", QString::number(order_++)},
                         {"EXMCOD", c}, {"RSLTYP", "D"}, {"RESLT1", r}, {"KNDTYP", "01"}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
    rule("OHA01", "01", "2", "B", "JH1", "25", "100", "H0000", "T1");
    rule("OHA02", "01", "2", "B", "JH2", "25", "100", "H0000", "T1");
    // The sites run one after the other on the same rows, so the second expectation also relies on
    // the run replacing what the first one left.
    for (const Case& c : cases) {
        judge::Filter f = ajtDay();
        f.EXMSEQ = "2";
        const judge::RunResult r = ajtRun(f, judge::ResultKinds::All, c.site);
        EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(lines(key), c.lines) << c.site.toStdString();
        EXPECT_EQ(agents(key), c.agents) << c.site.toStdString();
        EXPECT_EQ(flags(key), QStringList({"OHA01=/B", "OHA02=/B"}));
    }
}

TEST_P(AutoJudgement, ASecondRoundTakesItsTextFindingsWithoutATextItemRow)
{
    // The package orders a text item; the finding code is on the X-ray row alone.
    const JudgedVisit second{"P1", "01", "2", "20250310"};
    visit(second);
    package(second, "P02", "01", {"N1:D", "X1:T"});
    item(second, "N1", "D", "150");
    put("IMEXRAYT", {{"PATNUM", "P1"}, {"ORDDAT", second.ORDDAT}, {"EXMCOD", "X1"}, {"JUGCOD", "X05"},
                     {"EXMDAT", second.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "2"}});
    rule("N1", "01", "2", "B", "JN1", "100", "200");
    rule("X1", "01", "2", "C", "JX1", "X05", "");
    judge::Filter f = ajtDay();
    f.EXMSEQ = "2";
    const judge::RunResult r = ajtRun(f);
    // Numeric and text findings must appear side by side: 150 in 100 to 200 gives JN1, and X05 on
    // the X-ray row gives JX1.
    EXPECT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_EQ(lines(second), QStringList({"JN1 B 01 1", "JX1 C 01 1"}));
}

TEST_P(AutoJudgement, ChildBloodPressureByHeightPercentileAndAgeClass)
{
    // A boy of five: percentile by his age, pressure classes by age 7.
    const JudgedVisit v{"P1", "08"};
    // The leading 200101 and the seventh digit 3 make him a boy born on 1 January 2020, hence five
    // years old on 10 March 2025.
    visit(v, "2001013234567");
    package(v, "P08", "08", {"HB001:D", "HB002:D", "HA001:D"});
    item(v, "HA001", "D", "110", {{"KNDTYP", "08"}});
    item(v, "HB001", "D", "120", {{"KNDTYP", "08"}});
    item(v, "HB002", "D", "80", {{"KNDTYP", "08"}});
    // Rules of HB001 hold two sorts of range. 100 to 200 is a pressure: 120 meets it and sets the
    // flag A, which for this kind stands before the slash. 3 to 3 and 2 to 2 are pressure classes,
    // and the class found decides the line without leaving a flag.
    rule("HB001", "08", "1", "A", "AAA111", "100", "200");
    rule("HB001", "08", "1", "C", "JCBP", "3", "3");
    rule("HB001", "08", "1", "B", "JCB2", "2", "2");
    // JCBP has a management entry, yet no agent row is expected: the class finding of this child
    // visit brings none with it.
    management("JCBP", "M1");
    // First step: at age 5 the height 110 lies in 100 to 120, which leads to the percentile 97.
    // Without this row the chain ends here, as the second run shows.
    put("IMOCODST", {{"GRPCOD", "HBP"}, {"DTLCOD", "1"}, {"SEXTYP", "M"}, {"DTLNME", "p"}, {"VALU01", "97"},
                     {"VALU02", "5"}, {"VALU04", "100"}, {"VALU05", "120"}});
    // Second step: 120 lies in 110 to 130 and gives class 2, and in the next row 80 lies in 70 to
    // 90 and gives class 3. The higher class wins, so the line is JCBP and not JCB2.
    put("IMOCODST", {{"GRPCOD", "SBP"}, {"DTLCOD", "1"}, {"SEXTYP", "M"}, {"DTLNME", "2"}, {"VALU01", "95"},
                     {"VALU02", "7"}, {"VALU03", "8"}, {"VALU04", "110"}, {"VALU05", "130"}});
    put("IMOCODST", {{"GRPCOD", "DBP"}, {"DTLCOD", "1"}, {"SEXTYP", "M"}, {"DTLNME", "3"}, {"VALU01", "95"},
                     {"VALU02", "7"}, {"VALU03", "8"}, {"VALU04", "70"}, {"VALU05", "90"}});
    ajtRun();
    EXPECT_EQ(lines(v), QStringList({"JCBP C 08 1"}));
    EXPECT_TRUE(agents(v).isEmpty());
    EXPECT_EQ(flags(v), QStringList({"HA001=/", "HB001=A/", "HB002=/"}));

    // Without a percentile row no class is found and nothing is written.
    exec("QVSOCSD", "DELETE FROM IMOCODST WHERE GRPCOD = 'HBP'");
    ajtRun();
    EXPECT_TRUE(lines(v).isEmpty());
}

TEST_P(AutoJudgement, LifeTransitionTextsAndPatternsAtForty)
{
    const JudgedVisit v{"P1"};
    visit(v, {}, "C1", "P0701");
    // The texts start out empty, so whatever is read back from these items was written by the run.
    for (const char* c : {"LT002", "LT004", "LT008", "LT010", "LT011"})
        item(v, c, "T", "");
    item(v, "HA003", "D", "26");
    put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"QUE012", "00000"}, {"QUE041", "2"}, {"QUE051", "3"},
                     {"QUE052", "5"}, {"QUE061", "111"}, {"QUE081", "1300"}});
    // Patterns exist for all codes from LTS502 to LTS509, but LTS503 and LTS504 get no line. A
    // pattern row only makes a finding possible; the answers and results decide whether it is
    // written.
    for (const char* c : {"LTS502", "LTS503", "LTS504", "LTS505", "LTS506", "LTS507", "LTS509"})
        pattern(c, "X");
    // This pattern carries a management code. The agent row of LTS508 takes M9 from here and its
    // name from the code entry below.
    pattern("LTS508", "X", {}, "M9");
    code("MAN", "M9", "생활습관관리");
    ajtRun();
    EXPECT_EQ(result(v, "LT002"), "현재흡연자");
    EXPECT_EQ(result(v, "LT004"), "위험");  // w = 15 is not above 15, b = 5 is
    EXPECT_EQ(result(v, "LT008"), "부족");
    EXPECT_EQ(result(v, "LT010"), "2차정밀대상");
    EXPECT_EQ(result(v, "LT011"), "");  // the 66-year-old's item
    EXPECT_EQ(lines(v), QStringList({"LTS502 R 07 1", "LTS505 R 07 1", "LTS506 R 07 1", "LTS507 R 07 1",
                                     "LTS508 R 07 1", "LTS509 R 07 1"}));
    EXPECT_EQ(agents(v), QStringList({"LTS508/2/M9/생활습관관리"}));

    // At 41 nothing of it runs.
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '8401011234561'");
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = NULL WHERE EXMCOD LIKE 'LT%'");
    ajtRun();
    EXPECT_TRUE(lines(v).isEmpty());
    EXPECT_EQ(result(v, "LT002"), "");
}

// Both rules cover 0 to 99 and both results are 10. P1 meets both rules and keeps just NHL501, and
// the management row of AAC201 goes with its line. P2 has no result for N1 and keeps AAC201 with
// that row, which shows that the drop depends on the other finding.
TEST_P(AutoJudgement, TheLymphomaFindingDropsTheAnaemiaFindingWithItsRows)
{
    const JudgedVisit both{"P1"}, alone{"P2"};
    for (const JudgedVisit& v : {both, alone}) {
        visit(v);
        package(v, "P01", "01", {"N1:D", "N2:D"});
        item(v, "N2", "D", "10");
    }
    item(both, "N1", "D", "10");
    rule("N1", "01", "1", "C", "NHL501", "0", "99");
    rule("N2", "01", "1", "B", "AAC201", "0", "99");
    management("AAC201", "M1");
    ajtRun();
    EXPECT_EQ(lines(both), QStringList({"NHL501 C 01 1"}));
    EXPECT_TRUE(agents(both).isEmpty());
    EXPECT_EQ(lines(alone), QStringList({"AAC201 B 01 1"}));
    EXPECT_EQ(agents(alone), QStringList({"AAC201/2/M1/관리M1"}));
}

TEST_P(AutoJudgement, AWorkplaceWithoutItsOwnRulesIsPassedOverAndNamed)
{
    // "Y" marks C2 as a workplace judged by its own rules. It has none yet, so P1 is passed over
    // even though his 150 would meet the common rule.
    workplace("C2", "Y");
    const JudgedVisit own{"P1"}, common{"P2"};
    visit(own, {}, "C2");
    visit(common);
    for (const JudgedVisit& v : {own, common}) {
        package(v, "P01", "01", {"N1:D"});
        // The old flag here and the old line below tell a visit that was passed over from one that
        // was judged without a finding: in the first case both must survive.
        item(v, "N1", "D", "150", {{"JUGTP2", "Z"}, {"CUSTCD", v.PATNUM == "P1" ? "C2" : "C1"}});
        put("IMJUDGMT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"JUGCOD", "OLD"}, {"JUGTYP", "R"}});
    }
    rule("N1", "01", "1", "B", "JN1", "100", "200");
    const judge::RunResult r = ajtRun();
    EXPECT_EQ(r.judged, 1);
    ASSERT_EQ(r.notJudged.size(), 1);
    EXPECT_EQ(r.notJudged[0], "P1 수진P1님의 2025-03-10 (C2)");
    EXPECT_TRUE(judge::NotJudgedText(r).contains("P1 수진P1님의 2025-03-10 (C2)"));
    // OLD was stored without values for the last two columns, hence the blanks at the end of the
    // expected text.
    EXPECT_EQ(lines(own), QStringList({"OLD R  "}));
    EXPECT_EQ(flags(own), QStringList({"N1=/Z"}));
    EXPECT_EQ(lines(common), QStringList({"JN1 B 01 1"}));

    // With rules of its own for the year it is judged by them.
    rule("N1", "01", "1", "C", "JC2", "100", "200", "C2");
    EXPECT_TRUE(ajtRun().notJudged.isEmpty());
    EXPECT_EQ(lines(own), QStringList({"JC2 C 01 1"}));
}

TEST_P(AutoJudgement, ARunWithoutRulesForTheYearSaysWhereTheyAreWritten)
{
    const JudgedVisit v{"P1"};
    visit(v);
    package(v, "P01", "01", {"N1:D"});
    item(v, "N1", "D", "150");
    judge::RunResult r = ajtRun();
    // A visit without rules still counts as judged and ends up with no lines. The year is reported
    // separately, since the count alone would look like success.
    EXPECT_EQ(r.judged, 1);
    EXPECT_EQ(r.yearsWithoutRules, QStringList{"2025"});
    EXPECT_EQ(judge::NoRulesText(r), "2025년 자동판정기준이 없어 판정소견을 만들지 못했습니다.\n"
                                     "코드 메뉴의 자동판정에서 자동판정기준을 등록하세요.");
    EXPECT_TRUE(lines(v).isEmpty());

    rule("N1", "01", "1", "B", "JN1", "100", "200");
    r = ajtRun();
    EXPECT_TRUE(r.yearsWithoutRules.isEmpty());
    EXPECT_TRUE(judge::NoRulesText(r).isEmpty());
    EXPECT_EQ(lines(v), QStringList({"JN1 B 01 1"}));
}

TEST_P(AutoJudgement, AFailureLeavesTheVisitAsItWasAndStopsTheRun)
{
    const JudgedVisit a{"P1"}, b{"P2"};
    for (const JudgedVisit& v : {a, b}) {
        visit(v);
        package(v, "P01", "01", {"N1:D"});
        item(v, "N1", "D", "150", {{"JUGTP2", "Z"}});
    }
    rule("N1", "01", "1", "B", "JN1", "100", "200");
    // The table is dropped after the setup, so the failure comes while the first visit is being
    // written. His Z flag and missing lines show that his changes were undone; the untouched flag
    // of P2 shows that the run did not go on.
    exec("QVSOCSD", "DROP TABLE IMJUDGNT");
    const judge::RunResult r = ajtRun();
    EXPECT_EQ(r.judged, 0);
    EXPECT_TRUE(r.error.startsWith("ERROR : 자료가 등록되지 않았습니다.\nP1 수진P1님의 2025-03-10")) << r.error.toStdString();
    EXPECT_EQ(flags(a), QStringList({"N1=/Z"}));
    EXPECT_EQ(flags(b), QStringList({"N1=/Z"}));
    EXPECT_TRUE(lines(a).isEmpty());
}

TEST_P(AutoJudgement, NoCandidateWritesNothing)
{
    const JudgedVisit v{"P1"};
    // JUGTYP "N" keeps the visit out of the candidates. With an empty list count is -1 rather than
    // 0, and the old flag stays because clearing is part of judging a visit.
    visit(v, {}, "C1", "P01", {{"JUGTYP", "N"}});
    item(v, "N1", "D", "150", {{"JUGTP2", "Z"}});
    EXPECT_EQ(ajtRun().count, -1);
    EXPECT_EQ(flags(v), QStringList({"N1=/Z"}));
}

// Three visits share the lines JB1 and JA. P1 has STATUS "D" and no agent rows, so both management
// entries of JB1 are added. P2 already has one agent row and is left as it is. P3 lacks the status
// and is not listed.
TEST_P(AutoJudgement, BackfillAddsMissingManagementRowsToConfirmedVisits)
{
    const JudgedVisit open{"P1"}, started{"P2"}, received{"P3"};
    visit(open, {}, "C1", "P01", {{"STATUS", "D"}});
    visit(started, {}, "C1", "P01", {{"STATUS", "D"}});
    visit(received);
    auto line = [](const JudgedVisit& v, const char* code, const char* type) {
        put("IMJUDGMT", {{"PATNUM", v.PATNUM}, {"EXMDAT", v.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", v.ORDDAT}, {"JUGCOD", code},
                         {"JUGTYP", type}});
    };
    for (const JudgedVisit& v : {open, started, received}) {
        line(v, "JB1", "B");
        // The type A line has the management entry M3, but no row for it is expected: the backfill
        // passes this normal finding over.
        line(v, "JA", "A");
    }
    line(started, "JC1", "C");
    // A single agent row takes the whole visit out of the backfill, so JB1 of this visit stays
    // without M1 and M2.
    put("IMJUDGNT", {{"PATNUM", "P2"}, {"EXMDAT", started.ORDDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", started.ORDDAT}, {"JUGCOD", "JC1"},
                     {"NOXTYP", "2"}, {"NOXCOD", "M1"}, {"NOXNME", "관리M1"}});
    management("JB1", "M1");
    management("JB1", "M2");
    management("JA", "M3");
    management("JC1", "M1");
    judge::Options o;
    const judge::RunResult r = judge::RunManagementBackfill(ajtDay(), {}, o);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(agents(open), QStringList({"JB1/2/M1/관리M1", "JB1/2/M2/관리M2"}));
    EXPECT_EQ(agents(started), QStringList({"JC1/2/M1/관리M1"}));
    EXPECT_TRUE(agents(received).isEmpty());
    // Nothing is missing any more: a second run lists no visit.
    EXPECT_EQ(judge::RunManagementBackfill(ajtDay(), {}, o).count, -1);
}

QVS_BOTH_ENGINES(AutoJudgement);
