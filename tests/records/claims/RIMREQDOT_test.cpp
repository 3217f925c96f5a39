// The cancer-claim sums of a unit worked out by hand: one visit for each cancer
// type and health-centre case in the headers, and the examinees' amounts,
// health-centre shares and check totals over the items of the first round.
#include "records/claims/RIMREQDOT.h"
#include "CancerFixture.h"
#include "support/RecordingSession.h"

using namespace claimtest;

// Stores cancer visits whose amounts can be added up by hand and compares them with what the sums
// of RIMREQDOT return. SetUp sets the item prices first, then gives each visit its kinds and
// mostly its items, spread over three units of one claim. The two header sums fill columns per
// cancer type as well as the totals in CNT101 and AMT101; the examinee sums are checked through
// those totals. A last test runs without stored rows and compares the SQL text for four engines.
class CancerClaimSums : public CancerClaimTest {
protected:
    void SetUp() override
    {
        CancerClaimTest::SetUp();
        if (!ready())
            return;
        // The first element spells out std::pair so that the type of the list can be deduced; the
        // plain braces after it take that type.
        for (auto [code, amount] : {std::pair{"Y1012", "10005"},
                                    {"HA010", "20000"},
                                    {"G2702BT", "1005"},
                                    {"C5920A", "3000"},
                                    {"US02", "10000"},
                                    {"C4802", "2003"},
                                    {"LD15B0651", "5000"},
                                    {"L555483", "35000"},
                                    {"L757639", "4000"}})
            price(code, amount);
        // "1" in all five columns is the starting point of a visit, so a call to kinds names just
        // the columns that differ. P06 names none and falls under no cancer type.
        const ColumnTexts none = {{"CANTP1", "1"}, {"CANTP2", "1"}, {"CANTP3", "1"}, {"CANTP4", "1"}, {"CANTP5", "1"}};
        auto kinds = [&](const QString& p, ColumnTexts given, const QString& day = kDay, const QString& round = "1",
                         const QString& unit = kSumUnit) {
            IMRESVMTRow r = rowOf<IMRESVMTRow>({});
            setColumns(r, none);
            // The order matters: the given kinds must overwrite the defaults set just before.
            setColumns(r, given);
            ColumnTexts all = {{"CANTP1", r.CANTP1}, {"CANTP2", r.CANTP2}, {"CANTP3", r.CANTP3}, {"CANTP4", r.CANTP4},
                               {"CANTP5", r.CANTP5}, {"HEALCD", r.HEALCD}, {"HEALTP", r.HEALTP}};
            cancerVisit(p, all, day, round, unit);
        };
        // Visits with items.
        kinds("P01", {{"CANTP1", "3"}, {"CANTP2", "2"}});
        items("P01", {"HA010", "G2702BT", "Y1012"});
        // The two rounds of P01 tell lines and examinees apart: the header prices both rounds but
        // counts P01 once.
        kinds("P01", {{"CANTP1", "3"}, {"CANTP2", "2"}}, kDay, "2");  // its second round
        items("P01", {"HA010", "Y1012"}, kDay, "2");
        kinds("P02", {{"CANTP1", "2"}, {"CANTP3", "3"}, {"CANTP5", "2"}});
        items("P02", {"HA010", "LD15B0651", "C5920A", "Y1012", "SE7611"});  // SE7611 has no master row
        kinds("P03", {{"HEALCD", "H1"}, {"HEALTP", "Y"}, {"CANTP2", "3"}, {"CANTP4", "2"}});
        items("P03", {"G2702BT", "US02", "C4802", "Y1012"});
        kinds("P04", {{"HEALCD", "H1"}, {"HEALTP", "N"}, {"CANTP1", "3"}, {"CANTP2", "2"}, {"CANTP5", "2"}});
        items("P04", {"HA010", "G2702BT", "C5920A", "Y1012"});
        kinds("P05", {{"HEALCD", "H1"}, {"CANTP1", "2"}}, kTierBefore);  // HEALTP empty
        items("P05", {"L555483", "L757639", "Y1012"}, kTierBefore);
        addedItem("P05", "L555483", "2", kTierBefore);
        kinds("P06", {});
        items("P06", {"Y1012"});
        // Header-only visits: the other cancer types and health-centre cases.
        kinds("P09", {{"CANTP5", "2"}});
        kinds("P10", {{"HEALCD", "H1"}, {"HEALTP", "N"}, {"CANTP5", "2"}});
        kinds("P11", {{"CANTP4", "3"}});
        kinds("P12", {{"CANTP3", "2"}});
        kinds("P13", {{"CANTP2", "2"}});
        kinds("P14", {{"HEALCD", "H1"}, {"HEALTP", "Y"}, {"CANTP4", "2"}});
        kinds("P15", {{"CANTP5", "3"}});  // no type
        kinds("P16", {{"CANTP1", "2"}});
        // Another unit of the claim.
        kinds("P08", {{"CANTP2", "2"}}, kDay, "1", "25031002");
        // P08 shows up only where the unit is left empty: it adds 1005 to the claim and 1005 +
        // 10005 = 11010 to the sums with Y1012.
        items("P08", {"G2702BT", "Y1012"});
        // A unit whose one item has no master row: its examinee is neither counted nor summed.
        kinds("P07", {{"CANTP1", "2"}}, kDay, "1", "25031003");
        items("P07", {"SE7611"});
    }
    static QString totals(const RIMREQDOT& r) { return r.CNT101.text() + "/" + r.AMT101.text(); }
};

TEST_P(CancerClaimSums, TheHeaderPutsEachLineOfEveryRoundUnderOneCancerTypeAndPricesY1012)
{
    RIMREQDOT r;
    ASSERT_EQ(r.SumUnitHeader("3", kSumClaim, kSumUnit), 1);
    // Y1012 costs 10005, and nine tenths of it are 9004.5. Column 112 holds four lines for three
    // examinees, 4 x 9004.5 = 36018, because P01 has two rounds. A type without visits shows 0/0
    // as long as the unit has others.
    EXPECT_EQ(pairs(r, {111, 112, 211, 212, 311, 312, 411, 412, 511, 512}),
              "111:1/10005 112:3/36018 211:2/20010 212:0/0 311:1/10005 312:1/9004.5 411:1/10005 412:1/9004.5 "
              "511:1/10005 512:1/9004.5");
    // The unit has 14 examinees; P06 and P15 fall under no type, which leaves 12.
    EXPECT_EQ(totals(r), "12/123061.5");
}

TEST_P(CancerClaimSums, TheHealthCentreHeaderTakesATenthUnderTheFirstKindOfTypeTwo)
{
    RIMREQDOT r;
    ASSERT_EQ(r.SumUnitHealthCentreHeader("3", kSumClaim, kSumUnit), 1);
    // P04 as breast, P05 (HEALTP empty) as stomach, P10 as cervix.
    EXPECT_EQ(pairs(r, {111, 211, 311, 411, 511}), "111:1/1000.5 211:1/1000.5 311:0/0 411:0/0 511:1/1000.5");
    // Three visits at a tenth of 10005, 1000.5 each. P03 and P14 also have a HEALCD, but their
    // HEALTP is "Y" and they stay out.
    EXPECT_EQ(totals(r), "3/3001.5");
    // The columns of the second kind are not set to zero by this sum; they stay null.
    EXPECT_TRUE(r.CNT112.isNull() && r.AMT512.isNull());
}

// For P04 the claim is 18000 + 904.5 + 3000 = 21904.5. With Y1012 once for each of the three
// examinations, 9004.5 + 9004.5 + 10005, it is 49918.5, cut to 49910.
TEST_P(CancerClaimSums, ExamineeSumsOfAUnitAClaimAndAnExamineeTruncateOnceWhereAsked)
{
    using Call = int (RIMREQDOT::*)(const QString&, const QString&, const QString&, const QString&, const QString&);
    struct Case {
        const char* what;
        Call call;
        QString unit, patnum, expected;
    };
    // The comments beside the rows give the sums before they are cut to tens; SumExamineeClaim
    // alone keeps its fraction. The cut comes once, after adding up: the unit loses 3, from 216683
    // to 216680, while P04 cut by itself already loses 8.5.
    const std::vector<Case> cases = {
        {"claim", &RIMREQDOT::SumExamineeClaim, kSumUnit, "", "5/111630.5"},
        {"claim+", &RIMREQDOT::SumExamineeClaimWithY1012, kSumUnit, "", "5/216680"},  // 216683
        {"claim, whole", &RIMREQDOT::SumExamineeClaim, "", "", "6/112635.5"},
        {"claim+, whole", &RIMREQDOT::SumExamineeClaimWithY1012, "", "", "6/227690"},  // 227693
        {"claim, P04", &RIMREQDOT::SumExamineeClaim, kSumUnit, "P04", "1/21904.5"},
        {"claim+, P04", &RIMREQDOT::SumExamineeClaimWithY1012, "", "P04", "1/49910"},                   // 49918.5
        {"share", &RIMREQDOT::SumExamineeHealthCentreShare, kSumUnit, "", "5/10050"},                   // 10058
        {"share+", &RIMREQDOT::SumExamineeHealthCentreShareWithY1012, kSumUnit, "", "5/17060"},         // 17061.5
        {"share, P03", &RIMREQDOT::SumExamineeHealthCentreShare, kSumUnit, "P03", "1/0"},               // HEALTP "Y"
        {"share+, P05", &RIMREQDOT::SumExamineeHealthCentreShareWithY1012, kSumUnit, "P05", "1/4350"},  // 4357.5
        {"totals", &RIMREQDOT::SumUnitTotals, kSumUnit, "", "6/172440"},                                // 172445.5
        {"totals+", &RIMREQDOT::SumUnitTotalsWithY1012, kSumUnit, "", "5/221040"},                      // 221040.5
        {"totals, P06", &RIMREQDOT::SumUnitTotals, kSumUnit, "P06", "1/10000"},  // "Y1012" of no kind, 10005
        {"totals, P05", &RIMREQDOT::SumUnitTotals, "", "P05", "1/45000"},        // 45005: the tier at its master price
        {"totals+, P05", &RIMREQDOT::SumUnitTotalsWithY1012, kSumUnit, "P05", "1/43570"},  // 43575: the fixed price
        {"totals+, whole", &RIMREQDOT::SumUnitTotalsWithY1012, "", "", "6/232050"},        // + 11010
        {"claim, unpriced", &RIMREQDOT::SumExamineeClaim, "25031003", "", "0/"},
        {"totals, unpriced", &RIMREQDOT::SumUnitTotals, "25031003", "", "0/"},
    };
    for (const Case& c : cases) {
        RIMREQDOT r;
        // A call through a member pointer cannot use default arguments, so the fifth argument is
        // written out here, although a direct call may leave it off.
        EXPECT_EQ((r.*c.call)("3", kSumClaim, c.unit, c.patnum, {}), 1) << c.what;
        // The two unpriced cases expect "0/": a count of zero beside an empty amount, not an
        // amount of zero.
        EXPECT_EQ(totals(r), c.expected) << c.what;
        EXPECT_TRUE(r.CNT111.isNull()) << c.what;
    }
}

TEST_P(CancerClaimSums, NothingToCountGivesNoExamineesAndEmptySums)
{
    struct Key {
        const char *reqknd, *unit, *patnum;
    };
    // Three ways to match nothing: an unknown unit, an empty request kind and an unknown examinee.
    // An empty unit or examinee means all of them, but an empty request kind does not.
    for (const Key& k : {Key{"3", "25039999", ""}, Key{"", "", ""}, Key{"3", "", "P99"}}) {
        RIMREQDOT r;
        // The header sums take no examinee, so they run only for the keys that name none.
        if (QString(k.patnum).isEmpty()) {
            ASSERT_EQ(r.SumUnitHeader(k.reqknd, kSumClaim, k.unit), 1);
            EXPECT_EQ(totals(r), "0/");
            // With no visit at all the type columns are empty, unlike the 0/0 of a single type
            // without visits, while the total count still reads 0.
            EXPECT_EQ(pairs(r, {111, 112, 512}), "111:/ 112:/ 512:/");
            ASSERT_EQ(r.SumUnitHealthCentreHeader(k.reqknd, kSumClaim, k.unit), 1);
            EXPECT_EQ(totals(r), "0/");
        }
        for (auto call : {&RIMREQDOT::SumExamineeClaim, &RIMREQDOT::SumExamineeClaimWithY1012,
                          &RIMREQDOT::SumExamineeHealthCentreShare, &RIMREQDOT::SumExamineeHealthCentreShareWithY1012,
                          &RIMREQDOT::SumUnitTotals, &RIMREQDOT::SumUnitTotalsWithY1012}) {
            ASSERT_EQ((r.*call)(k.reqknd, kSumClaim, k.unit, k.patnum, {}), 1);
            EXPECT_EQ(totals(r), "0/") << k.reqknd << k.unit << k.patnum;
        }
    }
}

QVS_BOTH_ENGINES(CancerClaimSums);

// The examinee count as each engine receives it: an IN of row values, which
// SQLite and PostgreSQL answer from the priced groups gathered once, and the
// EXISTS form for Oracle and Transact-SQL, which has no row values.
TEST(CancerClaimSumRenderings, TheExamineeCountTakesRowValuesOnlyWhereTheEngineHasThem)
{
    const QString rowIn = "(Z.EXAMYY, Z.EXMCOD) IN (SELECT P.EXAMYY, P.EXMCOD FROM P)";
    // The fragment starts after the select list because that part differs: Oracle gets * and
    // Transact-SQL gets TOP 1 1.
    const QString exists = " FROM P WHERE P.EXAMYY = Z.EXAMYY AND P.EXMCOD = Z.EXMCOD)";
    const auto totals = [] { RIMREQDOT().SumUnitTotals("3", kSumClaim, "", ""); };
    const auto claim = [] { RIMREQDOT().SumExamineeClaimWithY1012("3", kSumClaim, "U1", "P01"); };
    // Each case lists the text its SQL must contain and then the text it must not, so an engine
    // that receives both forms fails as well.
    const std::vector<RenderedCase> cases = {
        {db::Engine::SQLite, "totals", totals, {rowIn}, {exists}},
        {db::Engine::PostgreSQL, "claim", claim, {rowIn}, {exists}},
        {db::Engine::Oracle, "totals", totals, {"EXISTS (SELECT *" + exists, "GROUP BY Z.PATNUM"}, {rowIn}},
        {db::Engine::TSql, "claim", claim, {"EXISTS (SELECT TOP 1 1" + exists, "GROUP BY Z.PATNUM"}, {rowIn}},
    };
    expectRendered(cases);
}
