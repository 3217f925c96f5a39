/*
 * Checks the health appraisal and the notice rules against numbers worked out by hand. A small set
 * of bands feeds BandTable, Appraise turns an Input and that table into sums, shares, lists and
 * signal rows, and Totals turns such a result into the texts that are stored. Two database
 * fixtures check that the in-memory lookup agrees with the record class, and that an appraisal's
 * three rows are written together or not at all. The notice tests compare scores, boxes and lines,
 * partly against the evaluation tool's own scoring.
 */
#include "screens/results/LifeTransition.h"
#include "records/clinical/RIMOHRAMT.h"
#include "records/clinical/RIMRHRAMT.h"
#include "reports/Appraisal.h"
#include "reports/NoticeRules.h"
#include "reports/ResultNotices.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace hra;

namespace {

// A small band table: every factor of the groups it names, with a few ranges.
QList<Band> hraFixtureBands()
{
    // VALUE1 is the risk. Mode SEL1 compares a value with the range VALUE2 to VALUE3, SEL2 with
    // VALUE4 to VALUE5, and SEL3 looks for exactly VALUE2. There are fourteen rows, and the one
    // with HRASEQ 0 is there to be ignored, so a change here also changes the expected size of 13
    // in the database test.
    return {
        // Smoking by band type, no value.
        {.GRPCOD = "HRA",
         .HRACOD = "H05",
         .HRASEQ = "1",
         .HRATYP = "1",
         .VALUE1 = "1.0",
         .VALUE2 = "",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRA",
         .HRACOD = "H05",
         .HRASEQ = "2",
         .HRATYP = "2",
         .VALUE1 = "1.5",
         .VALUE2 = "",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRA",
         .HRACOD = "H05",
         .HRASEQ = "3",
         .HRATYP = "3",
         .VALUE1 = "2.0",
         .VALUE2 = "",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRA",
         .HRACOD = "H05",
         .HRASEQ = "4",
         .HRATYP = "3",
         .VALUE1 = "2.5",
         .VALUE2 = "0",
         .VALUE3 = "20",
         .VALUE4 = "",
         .VALUE5 = ""},  // current smoker with a count
        {.GRPCOD = "HRB",
         .HRACOD = "H05",
         .HRASEQ = "1",
         .HRATYP = "3",
         .VALUE1 = "1.8",
         .VALUE2 = "",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRE",
         .HRACOD = "H05",
         .HRASEQ = "1",
         .HRATYP = "3",
         .VALUE1 = "3.0",
         .VALUE2 = "",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        // Pressure: first and second range.
        {.GRPCOD = "HRA",
         .HRACOD = "H02",
         .HRASEQ = "1",
         .HRATYP = "1",
         .VALUE1 = "1.2",
         .VALUE2 = "130",
         .VALUE3 = "139",
         .VALUE4 = "85",
         .VALUE5 = "89"},
        {.GRPCOD = "HRB",
         .HRACOD = "H02",
         .HRASEQ = "1",
         .HRATYP = "",
         .VALUE1 = "1.4",
         .VALUE2 = "140",
         .VALUE3 = "159",
         .VALUE4 = "90",
         .VALUE5 = "99"},
        // Glucose, overlapping bands: band 1 wins.
        {.GRPCOD = "HRB",
         .HRACOD = "H03",
         .HRASEQ = "1",
         .HRATYP = "",
         .VALUE1 = "1.3",
         .VALUE2 = "100",
         .VALUE3 = "125",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRB",
         .HRACOD = "H03",
         .HRASEQ = "2",
         .HRATYP = "",
         .VALUE1 = "9.9",
         .VALUE2 = "110",
         .VALUE3 = "200",
         .VALUE4 = "",
         .VALUE5 = ""},
        // A band below 1 and one that is no number.
        {.GRPCOD = "HRG",
         .HRACOD = "H04",
         .HRASEQ = "1",
         .HRATYP = "",
         .VALUE1 = "0.5",
         .VALUE2 = "18.5",
         .VALUE3 = "40",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRH",
         .HRACOD = "H04",
         .HRASEQ = "1",
         .HRATYP = "",
         .VALUE1 = "x",
         .VALUE2 = "18.5",
         .VALUE3 = "40",
         .VALUE4 = "",
         .VALUE5 = ""},
        // Hepatitis B by exact value; a band numbered 0 never matches.
        {.GRPCOD = "HRG",
         .HRACOD = "H10",
         .HRASEQ = "1",
         .HRATYP = "",
         .VALUE1 = "3.0",
         .VALUE2 = "+",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
        {.GRPCOD = "HRG",
         .HRACOD = "H10",
         .HRASEQ = "0",
         .HRATYP = "",
         .VALUE1 = "7.0",
         .VALUE2 = "+",
         .VALUE3 = "",
         .VALUE4 = "",
         .VALUE5 = ""},
    };
}

Input hraSmoker()
{
    // QUE041 "2" is the answer that the appraisal names 현재흡연 and looks up as band type 3. Seven 2s
    // in QUE012 stand for no history, so nothing but smoking and the results a test adds can raise
    // a signal.
    Input in;
    in.questionnaire = true;
    in.results = true;
    in.sex = "M";
    in.age = 45;
    in.answers.QUE041 = "2";
    in.answers.QUE012 = "2222222";
    return in;
}

}  // namespace

TEST(AppraisalFactors, DerivedValues)
{
    // LDL is computed as cholesterol - HDL - triglycerides / 5 when no measured value is given:
    // 200 - 50 - 150 / 5 = 120, and 151 gives 119.8. The measured 95 in the third row takes
    // precedence over the formula. An HDL of "0" counts as no result, so the last row has no LDL,
    // although the formula would yield 170. For the answers "451" the active days are 4 + 5 + 1 -
    // 3 = 7.
    struct Case {
        const char *q51, *q52, *q61, *tc, *hdl, *tg, *ldl;
        const char *daily, *score, *days, *ldlOut;
    } cases[] = {
        {"2", "3", "451", "200", "50", "150", "", "10", "960", "7", "120"},
        {"7", "5", "041", "200", "50", "151", "", "60", "360", "2", "119.8"},
        {"1", "1", "111", "200", "50", "150", "95", "1", "0", "0", "95"},
        {"1", "1", "111", "180", "50", "0.25", "", "1", "0", "0", "130"},  // 129.95 exactly: the half rounds up
        {"1", "x", "4a1", "200", "0", "150", "", "", "", "", ""},  // no numbers: the factors are missing
    };
    for (const Case& c : cases) {
        Input in;
        in.answers.QUE051 = c.q51;
        in.answers.QUE052 = c.q52;
        in.answers.QUE061 = c.q61;
        in.fixed = {{"L0KC2411", c.tc}, {"L0VC2420", c.hdl}, {"L0LC2443", c.tg}, {"L0UC2430", c.ldl}};
        const FactorValues f = DeriveFactors(in);
        EXPECT_EQ(f.dailyAlcohol, c.daily) << c.q51 << "*" << c.q52;
        EXPECT_EQ(f.activityScore, c.score) << c.q61;
        EXPECT_EQ(f.activeDays, c.days) << c.q61;
        EXPECT_EQ(f.ldl, c.ldlOut) << c.tg;
    }
}

TEST(AppraisalBands, MemoryLookupFollowsTheBandRules)
{
    const BandTable t(hraFixtureBands());
    // Two type 3 bands exist for smoking. Without a value and mode, the lower band number gives
    // 2.0.
    EXPECT_EQ(t.risk("HRA", "H05", "3", "", ""), 2.0);
    // Band 3 has no bounds and so does not match a counted lookup, which leaves band 4 with its
    // range 0 to 20.
    EXPECT_EQ(t.risk("HRA", "H05", "3", "20", "SEL1"), 2.5);  // bounds included
    EXPECT_FALSE(t.risk("HRA", "H05", "3", "21", "SEL1"));
    // 88 lies in VALUE4 to VALUE5, 85 to 89. Under SEL1 the same band would be compared with 130
    // to 139 and would not match.
    EXPECT_EQ(t.risk("HRA", "H02", "1", "88", "SEL2"), 1.2);
    EXPECT_FALSE(t.risk("HRA", "H02", "2", "135", "SEL1"));   // another band type
    EXPECT_EQ(t.risk("HRB", "H02", "", "150", "SEL1"), 1.4);  // no type: every type
    EXPECT_EQ(t.risk("HRB", "H03", "", "120", "SEL1"), 1.3);  // overlapping: band number order
    // 120 lies in both 100 to 125 and 110 to 200. matches returns every hit in band order, while
    // risk takes the first.
    EXPECT_EQ(t.matches("HRB", "H03", "", "120", "SEL1"), QStringList({"1.3", "9.9"}));
    EXPECT_FALSE(t.risk("HRB", "H03", "", "abc", "SEL1"));    // a value that is no number matches nothing
    // 22 does lie in the range 18.5 to 40, so the band is found, and the empty result comes from
    // its VALUE1 "x" alone.
    EXPECT_FALSE(t.risk("HRH", "H04", "", "22", "SEL1"));     // VALUE1 that is no number: no risk
    EXPECT_EQ(t.risk("HRG", "H10", "", "+", "SEL3"), 3.0);     // band 0 is never matched
}

class AppraisalBandsDb : public DbTest {
protected:
    QStringList tables() const override { return {"IMOHRAMT", "IMRHRAMT", "IMPOL00T", "IMEXAMMT"}; }
};

TEST_P(AppraisalBandsDb, MemoryLookupAgreesWithTheRecordOperation)
{
    // The body ends here when the fixture has no database ready for this engine, before anything
    // is written.
    if (!ready())
        return;
    for (const Band& b : hraFixtureBands())
        put("IMOHRAMT", {{"GRPCOD", b.GRPCOD}, {"HRACOD", b.HRACOD}, {"HRASEQ", b.HRASEQ}, {"HRATYP", b.HRATYP},
                         {"VALUE1", b.VALUE1}, {"VALUE2", b.VALUE2}, {"VALUE3", b.VALUE3}, {"VALUE4", b.VALUE4},
                         {"VALUE5", b.VALUE5}});
    const BandTable t = resultreport::ReadBandTable();
    EXPECT_EQ(t.size(), 13);  // the band numbered 0 is never read
    // The values sit on the edges where two implementations could drift apart: 20 and 21 around an
    // upper bound, 139 as an upper and 18.5 as a lower bound, an empty band type, a value that is
    // no number, and an exact text that hits or misses.
    struct Case {
        const char *g, *f, *type, *value, *mode;
    } cases[] = {{"HRA", "H05", "3", "", ""},       {"HRA", "H05", "3", "20", "SEL1"}, {"HRA", "H05", "3", "21", "SEL1"},
                 {"HRA", "H05", "", "", ""},        {"HRA", "H02", "1", "88", "SEL2"}, {"HRA", "H02", "1", "139", "SEL1"},
                 {"HRB", "H02", "", "150", "SEL1"}, {"HRB", "H03", "", "120", "SEL1"}, {"HRB", "H03", "", "x", "SEL1"},
                 {"HRG", "H10", "", "+", "SEL3"},   {"HRG", "H10", "", "-", "SEL3"},   {"HRG", "H04", "", "18.5", "SEL1"}};
    for (const Case& c : cases) {
        RIMOHRAMT r;
        const int n = r.LookupRisk(c.g, c.f, c.type, c.value, c.mode);
        // LookupRisk returns a row count. A count of 0 or less becomes an empty list, so a miss
        // compares equal to an empty matches().
        const QStringList db = n > 0 ? r.VALUE1.list() : QStringList();
        // Whole lists are compared, so the order of overlapping bands matters too: glucose 120 has
        // to give 1.3 and then 9.9 from both sides.
        EXPECT_EQ(t.matches(c.g, c.f, c.type, c.value, c.mode), db) << c.g << c.f << c.type << c.value << c.mode;
    }
}

TEST(Appraisal, SumsSharesAndListsOfACurrentSmoker)
{
    Input in = hraSmoker();
    in.fixed = {{"HB001", "150"}, {"HB002", "95"}, {"L0MC3711", "120"}};
    // Each factor adds its risk less 1 to the sum of its group, so smoking with 2.0 adds 1.0 to
    // HRA. A factor's share is its part divided by that group's sum, and the shares of several
    // groups are added up.
    const Result r = Appraise(in, BandTable(hraFixtureBands()));
    // HRA: smoking 2.0 (type 3, no count); pressure class 3 against 3 -> systolic, type 1: no band.
    EXPECT_DOUBLE_EQ(r.riskSums[0], 1.0);
    // HRB: smoking 1.8, pressure 1.4 (150), glucose 1.3.
    EXPECT_NEAR(r.riskSums[1], 0.8 + 0.4 + 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(r.riskSums[4], 2.0);  // HRE smoking 3.0
    // Smoking is all of HRA, 1.0 of 1.0, and 0.8 of the 1.5 in HRB, about 1.533 together. The
    // share is not limited to 1 at this stage.
    EXPECT_NEAR(r.cvShares[5], 1.0 / 1.0 + 0.8 / 1.5, 1e-12);
    EXPECT_NEAR(r.cvShares[2], 0.4 / 1.5, 1e-12);
    EXPECT_NEAR(r.cvShares[3], 0.3 / 1.5, 1e-12);
    // Smoking is the only factor in HRE, so its share there is 2.0 / 2.0.
    EXPECT_NEAR(r.cancerShares[3], 1.0, 1e-12);
    // 혈압 stands in all three lists although only HRB has a band that fits this pressure. Being
    // listed and adding to a sum are separate results.
    EXPECT_EQ(r.factorLists[0], "현재흡연, 혈압");
    EXPECT_EQ(r.factorLists[1], "현재흡연, 혈압, 혈당");
    EXPECT_EQ(r.factorLists[2], "현재흡연, 혈압");
    EXPECT_EQ(r.signalRows[2].state, "현재흡연");
    EXPECT_EQ(r.signalRows[2].signal, 3);
    EXPECT_EQ(r.signalRows[4].state, "150/95");
    EXPECT_EQ(r.signalRows[4].signal, 3);
    EXPECT_EQ(r.signalRows[5].signal, 2);
    EXPECT_EQ(r.marks, QSet<QString>({"105", "108"}));
}

TEST(Appraisal, FaultsNeitherStopNorPoisonTheTotals)
{
    // A group whose sum is 0 adds no share: +0.5 and -0.5 cancel in HRG.
    QList<Band> bands = hraFixtureBands();
    // This band gives smoking 1.5 in HRG, which adds +0.5. The fixture's H04 band gives a value of
    // 22 the risk 0.5, which adds -0.5, and the two meet at a sum of exactly 0.
    bands << Band{.GRPCOD = "HRG",
                  .HRACOD = "H05",
                  .HRASEQ = "1",
                  .HRATYP = "3",
                  .VALUE1 = "1.5",
                  .VALUE2 = "",
                  .VALUE3 = "",
                  .VALUE4 = "",
                  .VALUE5 = ""};
    Input in = hraSmoker();
    in.fixed = {{"HA003", "22"}};
    Result r = Appraise(in, BandTable(bands));
    EXPECT_DOUBLE_EQ(r.riskSums[6], 0.0);
    // Dividing a part by the sum of 0 would give an infinity, which would spread into each total
    // it is added to.
    for (double s : r.cancerShares)
        EXPECT_TRUE(std::isfinite(s));
    EXPECT_DOUBLE_EQ(r.cancerShares[3], 1.0);  // smoking's share of HRE only
    // Answers and results that are no numbers count as missing, the rest goes on.
    in.answers.QUE041 = "x";
    in.answers.QUE051 = "a";
    in.answers.QUE052 = "3";
    // The diastolic 80 is a valid number, but pressure needs both values, so the unreadable
    // systolic one drops the whole factor and its signal stays 0.
    in.fixed = {{"HB001", "abc"}, {"HB002", "80"}, {"L0MC3711", "120"}};
    r = Appraise(in, BandTable(bands));
    EXPECT_TRUE(r.factorLists[0].isEmpty());
    EXPECT_EQ(r.signalRows[2].signal, 0);
    EXPECT_EQ(r.signalRows[4].signal, 0);
    // Only glucose is left in HRB: 120 lies in the band with risk 1.3, which adds 0.3.
    EXPECT_NEAR(r.riskSums[1], 0.3, 1e-12);
    // Without a questionnaire nothing is computed.
    in.questionnaire = false;
    // The results and answers are still set here, so the all-zero sums come from the questionnaire
    // flag alone.
    r = Appraise(in, BandTable(bands));
    EXPECT_EQ(r.riskSums, (std::array<double, 8>{}));
}

TEST(Appraisal, SignalClasses)
{
    // Each case fills the fields for one signal row and checks that row only; row is the index
    // into signalRows. For pressure the worse of the two values decides: 125/70 is class 2 through
    // the systolic and 110/85 through the diastolic value. Glucose changes class at 126 and LDL at
    // 130 and 160. The fifth digit of QUE012 set to 1 lifts an LDL of 90 from class 1 to 2.
    struct Case {
        const char *sex;
        int age;
        const char *q012, *q051, *q052, *q061, *sbp, *dbp, *glu, *ldl, *bmi, *waist;
        int row, signal;
        const char* state;
    } cases[] = {
        {"M", 40, "2222222", "5", "3", "", "", "", "", "", "", "", 1, 2, "경계"},  // q=3 before w=15
        {"M", 40, "2222222", "1", "5", "", "", "", "", "", "", "", 1, 3, "위험"},
        {"F", 70, "2222222", "9", "1", "", "", "", "", "", "", "", 1, 1, "안전"},
        {"F", 70, "2222222", "1", "2", "", "", "", "", "", "", "", 1, 3, "위험"},
        {"M", 40, "2222222", "", "", "848", "", "", "", "", "", "", 3, 2, "경계"},
        {"M", 40, "2222222", "", "", "111", "", "", "", "", "", "", 3, 3, "부족"},
        {"M", 40, "2222222", "", "", "", "125", "70", "", "", "", "", 4, 2, "125/70"},
        {"M", 40, "2222222", "", "", "", "110", "85", "", "", "", "", 4, 2, "110/85"},
        {"M", 40, "2222222", "", "", "", "150", "75", "", "", "", "", 4, 3, "150/75"},
        {"M", 40, "2222222", "", "", "", "118", "78", "", "", "", "", 4, 1, "118/78"},
        {"M", 40, "2221222", "", "", "", "", "", "125", "", "", "", 5, 2, "125"},
        {"M", 40, "2222222", "", "", "", "", "", "126", "", "", "", 5, 3, "126"},
        {"M", 40, "2222222", "", "", "", "", "", "99", "", "", "", 5, 1, "99"},
        {"M", 40, "2222222", "", "", "", "", "", "", "129", "", "", 6, 1, "129"},
        {"M", 40, "2222222", "", "", "", "", "", "", "130", "", "", 6, 2, "130"},
        {"M", 40, "2222222", "", "", "", "", "", "", "160", "", "", 6, 3, "160"},
        {"M", 40, "2222122", "", "", "", "", "", "", "90", "", "", 6, 2, "90"},
        {"M", 40, "2222222", "", "", "", "", "", "", "", "22", "92", 0, 2, "정상체중/복부미만"},
        {"M", 40, "2222222", "", "", "", "", "", "", "", "17", "80", 0, 2, "저체중/정상"},
        {"F", 40, "2222222", "", "", "", "", "", "", "", "31", "80", 0, 3, "고도비만/정상"},
    };
    for (const Case& c : cases) {
        // A new Input for each case keeps the answers of one case out of the next. Fields left as
        // "" count as not given.
        Input in;
        in.questionnaire = in.results = true;
        in.sex = c.sex;
        in.age = c.age;
        in.answers.QUE012 = c.q012;
        in.answers.QUE051 = c.q051;
        in.answers.QUE052 = c.q052;
        in.answers.QUE061 = c.q061;
        in.fixed = {{"HB001", c.sbp}, {"HB002", c.dbp}, {"L0MC3711", c.glu}, {"L0UC2430", c.ldl},
                    {"HA003", c.bmi}, {"CIRABD", c.waist}, {"HA002", "70"}};
        // The table is empty on purpose: signals and state texts come from the answers and results
        // and need no band.
        const Result r = Appraise(in, BandTable());
        EXPECT_EQ(r.signalRows[c.row].signal, c.signal) << c.state;
        EXPECT_EQ(r.signalRows[c.row].state, QString::fromUtf8(c.state));
    }
}

TEST(AppraisalTotals, StoredTextsBarsAndGraphs)
{
    Result r;
    // Sums are stored relative to a fixed figure per group: 5.45 * 0.125 comes back as 0.125 and
    // is stored as "0.13", while 8.19 and 1.55 both give "1". There are eight sums but at least
    // nine stored risks, and risks[8] has no sum behind it, so it stays empty.
    r.riskSums = {{8.19, 0, 5.45 * 0.125, 1.55, 0, 0, 0, 0}};
    r.cvShares[5] = 0.5;
    r.cancerShares[1] = 1;
    StoredValues s = Totals(r, "M", true);
    EXPECT_EQ(s.risks[0], "1");
    EXPECT_EQ(s.risks[1], "0");
    EXPECT_EQ(s.risks[2], "0.13");  // 0.125 rounded half up
    EXPECT_EQ(s.risks[3], "1");
    EXPECT_EQ(s.risks[8], "");
    // The stored position differs from the computed one: cvShares[5] is stored at index 4, halved
    // from 0.5 to 0.25, and cancerShares[1] is stored at index 2.
    EXPECT_EQ(s.cvShares[4], "0.25");
    EXPECT_EQ(s.cancerShares[2], "0.25");  // a man's cancer shares by 4
    // For a woman the divisor is 5, so the same share of 1 becomes 0.2.
    EXPECT_EQ(Totals(r, "F", true).cancerShares[2], "0.2");
    EXPECT_EQ(Totals(r, "M", false).risks[3], "0");  // without kind "07" no cancer risks
    EXPECT_EQ(BarWidth(1), 350);
    EXPECT_EQ(BarWidth(0), 0);

    // The weights add up to 21 and the bar is 550 wide, so the first part is 550 * 6 / 21 = 157.
    // Only four factors keep a part of their own. The fifth and sixth, 2 + 1 = 3, share 기타, which
    // therefore gets 79, the same as the fourth.
    const QList<RiskRow> six = {{"흡연", 6, "5"}, {"혈압", 5, "2"}, {"혈당", 4, "3"},
                                {"체중", 3, "4"}, {"신기능", 2, "9"}, {"음주", 1, "6"}};
    const Graph g = CardioGraph(six, "홍길동", "2", 100);
    EXPECT_EQ(g.headline, "홍길동 님의 건강위험을 높이는 요인 중 중요한 위험요인은 현재흡연입니다.");
    EXPECT_EQ(g.action, "위험요인(현재흡연)을 줄이기 위한 실천노력이 필요합니다.");
    // The 기타 heading stands on a line without text, and advice for the factors behind it follows
    // on an indented line. 신기능 is one of them but adds no advice here.
    EXPECT_EQ(g.adviceLines,
              QStringList({"1. 현재흡연 : 금연을 하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.",
                           "2. 혈압 : 혈압을 잘 관리하면 뇌졸중, 심근경색, 치매의 위험을 줄일 수 있습니다.",
                           "3. 혈당 : 혈당을 잘 관리하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.",
                           "4. 체중 : 체중을 줄이면 뇌졸중, 치매, 암의 위험을 줄일 수 있습니다.", "5. 기타 : ",
                           "          절주를 하면 암의 위험을 줄일 수 있습니다."}));
    EXPECT_EQ(g.captions[4], "기타");
    EXPECT_EQ(g.widths, (std::array<int, 5>{{157, 131, 105, 79, 79}}));
    EXPECT_EQ(g.lefts[0], 100);
    // Each part starts one unit after the end of the one before it.
    EXPECT_EQ(g.lefts[1], 100 + 157 + 1);
    // With no factors there is no total to divide by, and the headline changes to the healthy
    // wording.
    EXPECT_EQ(CardioGraph({}, "홍길동", "", 100).headline, "홍길동 님은 현재 건강한 생활을 하고 계십니다.");
    // A single factor fills the whole width whatever its weight is: 0.4 / 0.4 * 550.
    const Graph one = CancerGraph({{"B형간염", 0.4, "10"}}, "", 100);
    EXPECT_EQ(one.widths[0], 550);
}

TEST(AppraisalMarks, AssessmentBoxes)
{
    // The same answers "21312" tick ql_que072 at age 70 in a plain visit but other boxes in a life
    // transition visit, and at 69 a plain visit gets none. Both the left and the right value are
    // needed: "1.0" with "" ticks nothing. One input can tick two boxes, as in the last case,
    // where LT001 is the only result given.
    struct Case {
        bool life;
        int age;
        const char *sex, *q071, *q081, *q091, *q092, *q093, *hc341, *lt001, *left, *right;
        QStringList marks;
    } cases[] = {
        {false, 70, "M", "21312", "", "", "", "", "", "", "", "", {"ql_que072"}},
        {false, 70, "M", "00000", "", "", "", "", "", "", "", "", {}},
        {false, 69, "M", "33333", "", "", "", "", "", "", "", "", {}},
        {true, 40, "M", "", "1300", "", "", "", "", "", "", "", {"ql_que074"}},
        {true, 40, "M", "", "0000", "0", "000000", "", "", "", "", "", {}},
        {true, 40, "M", "", "", "", "", "", "", "", "1.0", "0.7", {"ql_que1462"}},
        {true, 40, "M", "", "", "", "", "", "", "", "1.0", "", {}},
        {true, 40, "F", "", "", "2", "222220", "", "-1", "", "", "", {"ql_que1412", "ql_que1441", "ql_que1454"}},
        {true, 40, "M", "", "", "1", "221111", "", "0", "", "", "", {"ql_que1411", "ql_que1452"}},
        {true, 66, "M", "21312", "", "", "", "21", "", "20", "", "", {"ql_que142", "ql_que144", "ql_que1482"}},
        {true, 66, "M", "", "", "", "", "", "", "21", "", "", {"ql_que141", "ql_que1483"}},
    };
    for (const Case& c : cases) {
        Input in;
        in.questionnaire = true;
        in.lifeTransition = c.life;
        in.age = c.age;
        in.sex = c.sex;
        in.answers.QUE071 = c.q071;
        in.answers.QUE081 = c.q081;
        in.answers.QUE091 = c.q091;
        in.answers.QUE092 = c.q092;
        in.answers.QUE093 = c.q093;
        in.fixed = {{"HC341", c.hc341}, {"LT001", c.lt001}, {"HC001", c.left}, {"HC002", c.right}};
        // Both lists are sorted because the order of the marks does not matter. A mark given twice
        // would still make them differ.
        QStringList got = AssessmentMarks(in), want = c.marks;
        got.sort();
        want.sort();
        EXPECT_EQ(got, want) << c.q071 << c.q091 << c.q092;
    }
}

// The notices print the score the evaluation tool shows, from the same answers.
TEST(NoticeRules, TopicScoresAreTheEvaluationToolsScores)
{
    // Scores are worked out per answer. In topic 3 each digit counts one less than itself, so
    // "888" gives 3 * 7 = 21 and "111" gives 0. For eleven 1s topics 4 and 9 both reach 35, and
    // changing the last answer to 3 under topic 9 adds 4 points, which makes 39.
    struct Case {
        const char *topic, *queval;
        int score;
    } cases[] = {
        {"1", "31111111", 7},
        {"1", "11242111", 3},
        {"2", "1111111111", 0},
        {"2", "5555555555", 23},  // the injury questions have three answers: a 5 scores nothing
        {"2", "1111111103", 4},   // no answer to question 9 scores nothing
        {"3", "111", 0},
        {"3", "888", 21},
        {"4", "11111111111", 5 * 4 + 1 + 1 + 1 + 5 + 1 + 1 + 5},
        // The eleventh nutrition answer counts (weekly: 1, 3, 5 points).
        {"9", "11111111111", 5 * 4 + 1 + 1 + 1 + 1 + 5 + 5 + 1},
        {"9", "11111111113", 5 * 4 + 1 + 1 + 1 + 1 + 5 + 5 + 5},
        {"6", "11111111111111111111", 9},
        {"7", "211121211112222", 11},
        {"5", "123", 0},
    };
    for (const Case& c : cases) {
        const lifetx::Topic* t = lifetx::TopicOf(QLatin1String(c.topic));
        ASSERT_NE(t, nullptr) << c.topic;
        // The tool's score goes through ReadAnswers and Score, the notice's through TopicScore.
        // Both are held to the same number, so a scoring rule changed on one side only makes a
        // case fail.
        const int tool = lifetx::Score(*t, lifetx::ReadAnswers(*t, QLatin1String(c.queval)).digits);
        EXPECT_EQ(notice::TopicScore(QLatin1String(c.topic), QLatin1String(c.queval)), c.score)
            << c.topic << " " << c.queval;
        EXPECT_EQ(tool, c.score) << c.topic << " " << c.queval;
    }
    EXPECT_EQ(notice::Depression20Score("11111111111111111111"), 9);
    EXPECT_EQ(notice::Depression15Score("211121211112222"), 11);
}

TEST(NoticeRules, ScoresClassesAndGrades)
{
    // The years 2008 and 2009 lead to the topic codes "4" and "9", whose eleven answers are scored
    // by different rules.
    EXPECT_EQ(notice::NutritionAnswerType("2008"), "4");
    EXPECT_EQ(notice::NutritionAnswerType("2009"), "9");
    EXPECT_EQ(notice::Depression20Score("11111111111111111111"), 9);
    // 20 is the last score of the first box and 21 the first of the second.
    EXPECT_EQ(notice::Depression20Box(20), 1);
    EXPECT_EQ(notice::Depression20Box(21), 2);
    EXPECT_EQ(notice::Depression20Box(25), 3);
    EXPECT_EQ(notice::Depression15Box(11), 2);

    // Values are compared as decimals and not rounded first: 99.9 stays in class 1 and 125.9 in
    // class 2. A text that is no number gives no class at all, which is different from a low
    // class.
    struct Glu {
        const char* v;
        std::optional<int> cls;
    } glu[] = {{"99.9", 1}, {"100", 2}, {"125.9", 2}, {"126", 3}, {"", std::nullopt}, {"high", std::nullopt}};
    for (const Glu& g : glu)
        EXPECT_EQ(notice::GlucoseClass(g.v), g.cls) << g.v;
    // The third argument of PressureBox sets the class from which box 3 is ticked. 150/85 is box 2
    // by default and box 3 when hypertension starts at class 3. Both values have to be numbers, so
    // 150 with an empty diastolic gives no box, but a "0" is accepted as a number: 120/0 still
    // gives box 2.
    struct Bp {
        const char *s, *d;
        std::optional<int> box;
        std::optional<int> judgementBox;  // hypertension from class 3
    } bp[] = {{"150", "85", 2, 3}, {"160", "70", 3, 3}, {"119", "79", 1, 1}, {"120", "0", 2, 2},
              {"150", "", std::nullopt, std::nullopt}, {"129.5", "70", 2, 2}, {"x", "70", std::nullopt, std::nullopt},
              {"135", "95", 2, 3}, {"139", "89", 2, 2}, {"0", "82", 2, 2}, {"118", "90", 2, 3},
              // Between two ranges: the range below the next bound.
              {"159.5", "70", 2, 3}, {"119.5", "79.5", 1, 1}, {"179.5", "109.5", 3, 3}, {"139.5", "70", 2, 2}};
    for (const Bp& b : bp) {
        EXPECT_EQ(notice::PressureBox(b.s, b.d), b.box) << b.s << "/" << b.d;
        EXPECT_EQ(notice::PressureBox(b.s, b.d, 3), b.judgementBox) << b.s << "/" << b.d;
    }

    using L = notice::JudgementLine;
    // With no finding at all the only box is "a". A D2 line without a result type replaces it with
    // "c" and "d2".
    EXPECT_EQ(notice::GradeBoxes({}), QStringList({"a"}));
    EXPECT_EQ(notice::GradeBoxes({L{.JUGTYP = "D2", .JUGNME = "x", .JUGTXT = "", .RSLTYP = ""}}),
              QStringList({"c", "d2"}));
    EXPECT_EQ(notice::GradeBoxes({L{.JUGTYP = "R1", .JUGNME = "x", .JUGTXT = "", .RSLTYP = ""}}), QStringList());
    // The README's 판정코드: a general finding that calls a second round is R2, and ticks its box.
    EXPECT_EQ(notice::GradeBoxes({L{.JUGTYP = "R2", .JUGNME = "질환의심", .JUGTXT = "", .RSLTYP = ""}}),
              QStringList({"r"}));
    EXPECT_EQ(notice::GradeBoxes({L{.JUGTYP = "R", .JUGNME = "질환의심", .JUGTXT = "", .RSLTYP = ""}}), QStringList());
    // Lines with RSLTYP "Q" tick their own boxes but leave "a" in place beside them, unlike the D2
    // line above.
    EXPECT_EQ(notice::GradeBoxes({L{.JUGTYP = "B", .JUGNME = "x", .JUGTXT = "", .RSLTYP = "Q"},
                                  L{.JUGTYP = "C", .JUGNME = "y", .JUGTXT = "", .RSLTYP = "Q"}}),
              QStringList({"a", "b", "c"}));
    EXPECT_EQ(notice::NoticeLine(L{.JUGTYP = "B", .JUGNME = "고지혈증", .JUGTXT = "식이조절", .RSLTYP = ""}),
              "[B] ▷ 고지혈증  ▶ 식이조절");
    // A "Q" line starts with ◈ and shows neither its grade nor the ▷ sign.
    EXPECT_EQ(notice::NoticeLine(L{.JUGTYP = "B", .JUGNME = "소견", .JUGTXT = "", .RSLTYP = "Q"}), "◈ 소견");
    // The older form puts D2 under "r1", where the current one uses "c".
    EXPECT_EQ(notice::OlderGradeBoxes({L{.JUGTYP = "D2", .JUGNME = "x", .JUGTXT = "", .RSLTYP = ""}}),
              QStringList({"r1", "d2"}));
    // Only a 1 in the digits counts as history: both all 2s and all 0s give 무. The second argument
    // gives 유 on its own, whatever the digits say.
    EXPECT_EQ(notice::HistoryFlag("2222222", false), "무");
    EXPECT_EQ(notice::HistoryFlag("0000000", false), "무");
    EXPECT_EQ(notice::HistoryFlag("2212222", false), "유");
    EXPECT_EQ(notice::HistoryFlag("0000000", true), "유");

    notice::TopicSheet s;
    // The letters are read by position, and the boxes are not numbered after the positions: Y in
    // places 1, 4 and 11 ticks 1331, 1332 and 1337.
    s.ANS120 = "YNNYNNNNNNY";
    s.ANS125 = "탁구";
    const notice::TopicMarks m = notice::LifestyleMarks("3", s);
    EXPECT_EQ(m.boxes, QStringList({"ql_ord1331", "ql_ord1332", "ql_ord1337"}));
    EXPECT_EQ(m.texts.value(0).second, "탁구");
    s = {};
    s.ANS110 = "4";
    EXPECT_EQ(notice::LifestyleMarks("2", s).boxes, QStringList({"ql_jug1323", "ql_ord1321", "ql_ord1322"}));
    // ANS110 still holds "4" from the step before, and topic 4 ticks no box for it.
    s.ANS120 = "NNYNNNNNNN";
    EXPECT_EQ(notice::LifestyleMarks("4", s).boxes, QStringList({"ql_ord1341", "ql_ord13413"}));
}

class AppraisalStore : public DbTest {
protected:
    QStringList tables() const override { return {"IMRHRAMT"}; }
    static resultreport::VisitValues visit()
    {
        resultreport::VisitValues v;
        // The key is fixed, so each StoreAppraisal in the test aims at the same three rows.
        v.key = {"P1", "20240105", "1", "A", "02", "1"};
        v.ORDDAT = "20240105";
        return v;
    }
    static QStringList rows()
    {
        // Joining with || gives NULL in standard SQL as soon as one part is NULL, so the empty
        // columns are replaced first. A row reads "type:VALU01:VALU10", as in "1:0.5:".
        return column("QVSOCSD", "SELECT HRATYP || ':' || COALESCE(VALU01, '') || ':' || COALESCE(VALU10, '') "
                                 "FROM IMRHRAMT ORDER BY HRATYP");
    }
};

TEST_P(AppraisalStore, ThreeRowsInOneTransactionThenUpdated)
{
    if (!ready())
        return;
    StoredValues s;
    // The three arrays become the rows of type 1, 2 and 3, and index 0 lands in VALU01 and index 9
    // in VALU10.
    s.risks[0] = "0.5";
    s.cvShares[0] = "0.25";
    s.cancerShares[9] = "0.1";
    resultreport::StoreAppraisal(visit(), s);
    EXPECT_EQ(rows(), QStringList({"1:0.5:", "2:0.25:", "3::0.1"}));
    s.risks[0] = "0.75";
    resultreport::StoreAppraisal(visit(), s);  // a reprint updates the same rows
    EXPECT_EQ(rows(), QStringList({"1:0.75:", "2:0.25:", "3::0.1"}));

    // The third row cannot be written: none of the three changes.
    exec("QVSOCSD", "DELETE FROM IMRHRAMT");
    // The text that does not fit belongs to the type 3 row, so the first two rows could be written
    // without trouble. The table was emptied before, and any row found afterwards would show that
    // a part of the failed store was kept.
    s.cancerShares[9] = QString(25, '9');  // wider than the column
    EXPECT_ANY_THROW(resultreport::StoreAppraisal(visit(), s));
    EXPECT_TRUE(rows().isEmpty());
}

// A TEST_P body runs only for fixtures that are instantiated with parameters, so a new database
// fixture needs such a line as well.
QVS_BOTH_ENGINES(AppraisalBandsDb);
QVS_BOTH_ENGINES(AppraisalStore);
