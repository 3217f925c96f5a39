// The insurer-claim summaries per doctor, their candidate lists, the totals of a
// general claim and the examinees of a claim, each against a small fixture of
// visits whose figures are worked out by hand.
#include "ClaimFixture.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"

using namespace claimtest;

namespace {

// The order of these columns fixes how the general and oral summary rows read below.
// "1||D1|김의사|1|1|32000|0|3|3" is EXMKND 1, an empty REQNUM, doctor D1, both classes 1, INSAMT
// 32000, URQAMT 0 and the two counts. Reordering the list breaks the expected literals.
const QStringList kSumFields = {"EXMKND", "REQNUM", "JUGDOT", "DOCTOR", "INSTP1",
                                "INSTP2", "INSAMT", "URQAMT", "PATNUM", "PATNO2"};
// Same text as O1. A general or cancer claim is stamped in a visit's URQNUM and an oral one in
// TRQNUM, so equal numbers do not collide.
const QString G1 = QStringLiteral("202503100001");  // a general claim
const QString O1 = QStringLiteral("202503100001");  // an oral claim
const QString O2 = QStringLiteral("202503100002");
const QString kCancerClaim = QStringLiteral("202503100003");  // a cancer claim

// "P01" gives "01", padded to "000001", so the number is 8001011000001. "P1" gives the same
// number, which does no harm because no fixture stores both.
QString resno(const QString& patnum) { return "8001011" + patnum.mid(1).rightJustified(6, '0'); }

// Puts expected rows in plain text order so that summaries compare without relying on the order
// the query returns. "|" sorts after the digits, so a claimed row "1|2025..." comes before an
// unclaimed "1||D1...".
QStringList claimsSorted(QStringList rows)
{
    rows.sort();
    return rows;
}

}  // namespace

// General checkups: visits P01 to P20 of March, judged by D1 unless said.
class GeneralClaims : public ClaimTest {
protected:
    void SetUp() override
    {
        ClaimTest::SetUp();
        // The base set-up has to run first, and when it does not end up ready no fixture rows are
        // stored.
        if (!ready())
            return;
        code("DOT", "D1", "김의사");
        code("DOT", "D2", "이의사");
        workplace("C001", "한국상사");
        price("OY0071", "3000");
        price("OY0072", "500");
        price("OY0076", "6000");
        // Oral items of kind types "02", "03", "07" are deducted; "01" is not, nor an
        // item without a master row.
        visit("P01");
        // P01 keeps the default insurer amount of 20000. Only this item has both a deducted kind
        // type and a price, so the summary counts 20000 - 3000 = 17000.
        item("P01", "OY0071", "02");
        item("P01", "OY0072", "01");
        item("P01", "C0001", "02");
        visit("P02", {{"URQNUM", G1}, {"URQAMT", "30000"}, {"INSAMT", "30000"}});
        visit("P03", {{"INSAMT", "10000"}});
        // The kind type is a deducted one, but OY0073 has no price here, so the 10000 stands in
        // full.
        item("P03", "OY0073", "03");
        // The second class is part of the grouping, so this visit gets a D1 row of its own instead
        // of joining the others.
        visit("P04", {{"INSTP2", "2"}, {"INSAMT", "15000"}});
        visit("P05", {{"JUGDOT", "D2"}, {"URQNUM", G1}, {"URQAMT", "25000"}, {"INSAMT", "25000"}, {"PKGCOD", "0701"}});
        visit("P06", {{"JUGDOT", "D9"}});                        // no doctor row
        visit("P07", {{"INSUNO", ""}});                          // no insurance number
        // P07 and P08 add nothing to the summary, yet both are listed as claim candidates. The two
        // queries do not select the same visits.
        visit("P08", {{"PKAGRP", "G01"}});                       // in a package group
        visit("P09", {{"CUSTYP", "Y"}});                         // the workplace pays
        visit("P10", {{"CUSTYP", ""}});
        visit("P11", {{"STATUS", "B"}});                         // not judged
        visit("P12", {{"ORDDAT", "20250401"}});                  // outside the period
        // P13 to P15 each miss one condition: the year, the round and a nonzero amount. If the
        // year or round condition were lost, a sum would grow by 20000; for P15 only the examinee
        // count would move.
        visit("P13", {{"EXAMYY", "2024"}});
        visit("P14", {{"EXMSEQ", "2"}});
        visit("P15", {{"INSAMT", "0"}});
        // Its package is the default 0201, so P16 stays out when no kind is asked for but comes in
        // when kind "02" is.
        visit("P16", {{"EXMKND", "11"}});                        // a kind outside the general ones
        visit("P17", {{"PKGCOD", "0401"}});                      // a package outside the general ones
        visit("P18", {{"INSAMT", "5000"}});                      // examinee without a resident number
        // The summary counts P19 all the same, while the candidate lists drop it because they need
        // the workplace row.
        visit("P19", {{"JUGDOT", "D2"}, {"CUSTCD", "C999"}, {"INSAMT", "1000"}});  // no workplace row
        // Status B keeps P20 out of the summary, the candidates and the claim's examinees. The
        // claim's totals still count it, since they go by the stamped number.
        visit("P20", {{"STATUS", "B"}, {"URQNUM", G1}, {"URQAMT", "4000"}, {"INSAMT", "14000"}});
        item("P20", "OY0071", "02");
        item("P20", "OY0076", "07");
        for (int i = 1; i <= 20; ++i) {
            const QString p = QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'));
            // P18's resident number is a single space. The general candidate lists treat that as
            // missing and drop the visit, while the summary still counts its 5000.
            examinee(p, p == "P18" ? " " : resno(p), "이름" + p);
        }
    }
    static QStringList summary(const QString& exmknd, const QString& exmseq, const QString& claimed,
                               const QString& jugdot = {})
    {
        RIMREQUMT r;
        // The year is fixed at 2025 for each call through this helper, which is what keeps P13
        // out.
        const int n = r.SumGeneralClaimByDoctor(kFrom, kTo, "", "", exmknd, exmseq, "", claimed, jugdot, "2025");
        const QStringList rows = sortedRowsOf(r, kSumFields);
        // A query that finds nothing returns -1, not 0, so an empty result has to be mapped before
        // the count is compared.
        EXPECT_EQ(n, rows.isEmpty() ? -1 : rows.size());
        return rows;
    }
};

TEST_P(GeneralClaims, TheSummaryGivesADoctorsRowPerClaimNumberAndClassesForEachClaimedFlag)
{
    const QStringList claimed = claimsSorted({"1|" + G1 + "|D1|김의사|1|1|30000|30000|1|1",
                                        "1|" + G1 + "|D2|이의사|1|1|25000|25000|1|1"});
    // D1's 32000 is P01 17000, P03 10000 and P18 5000. The 15000 is P04 in its own class, and D2's
    // 1000 is P19.
    const QStringList unclaimed =
        claimsSorted({"1||D1|김의사|1|1|32000|0|3|3", "1||D1|김의사|1|2|15000|0|1|1", "1||D2|이의사|1|1|1000|0|1|1"});
    const QStringList both = claimsSorted(claimed + unclaimed);
    EXPECT_EQ(summary("", "1", ""), both);
    // Any flag text is not a filter: "X" gives the same rows as no flag, while "Y" and "N" each
    // select one side.
    EXPECT_EQ(summary("", "1", "X"), both);
    EXPECT_EQ(summary("", "1", "Y"), claimed);
    EXPECT_EQ(summary("", "1", "N"), unclaimed);
    EXPECT_EQ(summary("", "1", "", "D2"),
              claimsSorted({"1|" + G1 + "|D2|이의사|1|1|25000|25000|1|1", "1||D2|이의사|1|1|1000|0|1|1"}));
    // The round is always compared.
    EXPECT_EQ(summary("", "", ""), QStringList());
    // With a kind the package code decides, whatever the visit's kind.
    EXPECT_EQ(summary("04", "1", ""), QStringList({"1||D1|김의사|1|1|20000|0|1|1"}));
    // The package 0201 now lets P16 in, so D1's unclaimed sum grows from 32000 to 52000 and the
    // count from 3 to 4. P05 drops out because its package is 0701, and D2's claimed row goes with
    // it.
    EXPECT_EQ(summary("02", "1", ""), claimsSorted({"1|" + G1 + "|D1|김의사|1|1|30000|30000|1|1", "1||D1|김의사|1|1|52000|0|4|4",
                                             "1||D1|김의사|1|2|15000|0|1|1", "1||D2|이의사|1|1|1000|0|1|1"}));
    RIMREQUMT r;
    // No visit matches "2" here, and the columns are then null. The same record is used again for
    // the next query, so a fetch has to replace what the last one left.
    EXPECT_EQ(r.SumGeneralClaimByDoctor(kFrom, kTo, "2", "", "", "1", "", "", "", "2025"), -1);
    EXPECT_TRUE(r.INSAMT.isNull());
    // Narrowed to workplace C999, only P19 remains, which shows that the summary does not need a
    // workplace row.
    EXPECT_EQ(r.SumGeneralClaimByDoctor(kFrom, kTo, "1", "1", "", "1", "C999", "", "", "2025"), 1);
    EXPECT_EQ(r.INSAMT.list(), QStringList({"1000"}));
}

TEST_P(GeneralClaims, CandidatesListTheVisitsOfARowWithoutInsuranceNumberFirst)
{
    const QStringList fields = {"PATNUM", "INSUNO", "INSAMT", "TOOAMT", "RESNO", "CUSTNM", "REQNUM", "URQAMT", "STATUS"};
    RIMREQUMT r;
    ASSERT_EQ(r.ListGeneralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", "1", "D1", "2025"), 4);
    // After P07 the rows run downwards by number. P01 shows its full 20000 with the oral 3000
    // beside it in TOOAMT, whereas the summary has already deducted it. TOOAMT is empty, not 0,
    // where no priced item applies, as for P03.
    EXPECT_EQ(rowsOf(r, fields), QStringList({"P07||20000||" + resno("P07") + "|한국상사||0|D",
                                              "P08|INS-P08|20000||" + resno("P08") + "|한국상사||0|D",
                                              "P03|INS-P03|10000||" + resno("P03") + "|한국상사||0|D",
                                              "P01|INS-P01|20000|3000|" + resno("P01") + "|한국상사||0|D"}));
    // Row 3 is P01, which was stored without overrides, so this also pins the values a plain visit
    // gets: kind 01, round 1, package 0201, workplace C001. Other expectations here lean on them.
    EXPECT_EQ(rowsOf(r, {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD", "PKGNME", "INSTP1",
                         "CUSTCD", "EXAMYY", "PATNME"})
                  .value(3),
              "20250310|1|1|01|1|20250310|0201|일반검진|1|C001|2025|이름P01");

    struct Case {
        const char* name;
        QString exmknd, reqnum, claimed, jugdot;
        QStringList patients;
    };
    // P06 is listed although its doctor D9 has no row, which the summary requires. P04 is missing
    // because the call asks for second class 1. A claim number together with flag "N" contradicts
    // itself and finds nothing.
    const std::vector<Case> cases = {
        {"every doctor", "", "", "N", "", {"P07", "P08", "P06", "P03", "P01"}},
        {"the claim's visits", "", G1, "Y", "", {"P05", "P02"}},
        {"a claim number with unclaimed", "", G1, "N", "", {}},
        {"a kind: the package decides", "04", "", "N", "D1", {"P17"}},
    };
    for (const Case& c : cases) {
        // Each case takes a fresh record, so rows of one case cannot pass for the result of the
        // next.
        RIMREQUMT l;
        const int n = l.ListGeneralClaimCandidates(kFrom, kTo, "", c.exmknd, "1", "", c.reqnum, c.claimed, "1", "1",
                                                   c.jugdot, "2025");
        EXPECT_EQ(n, c.patients.isEmpty() ? -1 : c.patients.size()) << c.name;
        EXPECT_EQ(l.PATNUM.list(), c.patients) << c.name;
    }
    // The classes and the year are compared even when empty.
    EXPECT_EQ(RIMREQUMT().ListGeneralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", "", "D1", "2025"), -1);
    EXPECT_EQ(RIMREQUMT().ListGeneralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", "1", "D1", ""), -1);
}

// The card numbers' list takes every class and, without a doctor, every doctor.
TEST_P(GeneralClaims, CardCandidatesAreTheUnclaimedVisitsOfEveryClass)
{
    struct Case {
        const char* name;
        QString jugdot;
        QStringList patients;
    };
    // Compared with the claim candidates, P04 of second class 2 comes in. P18 and P19 stay out,
    // for want of a resident number and a workplace row.
    const std::vector<Case> cases = {
        {"every doctor", "", {"P07", "P08", "P06", "P04", "P03", "P01"}},
        {"one doctor", "D1", {"P07", "P08", "P04", "P03", "P01"}},
    };
    for (const Case& c : cases) {
        RIMREQUMT l;
        // The size is compared directly because neither case is empty. A case without patients
        // would have to expect -1 instead.
        EXPECT_EQ(l.ListGeneralCardCandidates(kFrom, kTo, "", "", "1", "", c.jugdot, "2025"), c.patients.size())
            << c.name;
        EXPECT_EQ(l.PATNUM.list(), c.patients) << c.name;
    }
}

TEST_P(GeneralClaims, AClaimsTotalsTakeEveryVisitStampedWithIt)
{
    RIMREQUMT r;
    ASSERT_EQ(r.SumGeneralClaimAmounts(G1), 1);
    // P02 30000, P05 25000, P20 14000 less both oral items (3000 and 6000).
    EXPECT_EQ(rowsOf(r, {"INSAMT", "URQAMT", "PATNUM"}), QStringList({"60000|59000|3"}));
    RIMREQUMT none;
    // A total without grouping yields one row even when nothing matches, so the result is 1 and
    // not -1. The sums are then null, shown as empty text, while the count is 0.
    ASSERT_EQ(none.SumGeneralClaimAmounts("202503109999"), 1);
    EXPECT_EQ(rowsOf(none, {"INSAMT", "URQAMT", "PATNUM"}), QStringList({"||0"}));
}

TEST_P(GeneralClaims, TheClaimsExamineesCarryTheirClaimUnit)
{
    // The line's URQNUM comes back as TAXNUM in the examinee list. Line and visit are matched on
    // the patient and the visit's key, so these fields must equal those of the stored P02 visit.
    RIMREQUDT().Insert(rowOf<IMREQUDTRow>({{"REQKND", "1"}, {"REQNUM", G1}, {"URQNUM", "25031001"}, {"PATNUM", "P02"},
                                            {"REQAMT", "30000"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                            {"EXMKND", "01"}, {"EXMSEQ", "1"}}));
    // A line of another round of the examinee is not the visit's.
    RIMREQUDT().Insert(rowOf<IMREQUDTRow>({{"REQKND", "1"}, {"REQNUM", G1}, {"URQNUM", "25031009"}, {"PATNUM", "P05"},
                                            {"REQAMT", "1"}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                            {"EXMKND", "01"}, {"EXMSEQ", "2"}}));
    const QStringList fields = {"PATNUM", "REQNUM", "INSAMT", "URQAMT", "JUGDOT", "TAXNUM", "RESNO", "TELNO2", "CUSTNM"};
    RIMREQUMT r;
    // Three visits carry G1, but P20 is not judged, so two are listed. P05 is kept with an empty
    // TAXNUM even though its line does not match: a missing line must not drop the visit.
    ASSERT_EQ(r.ListGeneralClaimExaminees("1", G1, ""), 2);
    EXPECT_EQ(rowsOf(r, fields), QStringList({"P02|" + G1 + "|30000|30000|D1|25031001|" + resno("P02") + "|010-P02|한국상사",
                                              "P05|" + G1 + "|25000|25000|D2||" + resno("P05") + "|010-P05|한국상사"}));
    EXPECT_EQ(rowsOf(r, {"HEPTYP", "INSTP2", "JUGDAT", "AGRTYP", "TELNO1", "EMAIL", "PATNME"}).value(0),
              "N|1|20250310|Y|02-1P02|P02@mail|이름P02");
    // Another group's lines are not this claim's: no unit, the same visits.
    RIMREQUMT g;
    ASSERT_EQ(g.ListGeneralClaimExaminees("3", G1, ""), 2);
    EXPECT_EQ(g.TAXNUM.list(), QStringList({"", ""}));
    RIMREQUMT k;
    // The kind is matched in the package code: P05 has visit kind 01 but package 0701.
    ASSERT_EQ(k.ListGeneralClaimExaminees("1", G1, "07"), 1);
    EXPECT_EQ(k.PATNUM.list(), QStringList({"P05"}));
    EXPECT_EQ(RIMREQUMT().ListGeneralClaimExaminees("1", "", ""), -1);
}

// Oral checkups of March: dentists T1 and T2 of the oral questionnaire.
class OralClaims : public ClaimTest {
protected:
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        workplace("C001", "한국상사");
        price("OY0071", "4000");
        price("OY0072", "6000");
        price("OY0074", "100");
        // Stores a visit and, when a dentist is given, its questionnaire, which is where the oral
        // queries take the dentist from. The questionnaire gets default key fields, so a visit
        // with another round or kind, such as P30, is built by hand.
        auto oral = [](const QString& p, const QString& dentist, ColumnTexts given = {}) {
            visit(p, given);
            if (!dentist.isEmpty())
                oralQuestionnaire(p, dentist, dentist == "T1" ? "박치과" : "최치과");
        };
        oral("P21", "T1");
        item("P21", "OY0071", "02");
        oral("P22", "T1");
        item("P22", "OY0071", "02");
        item("P22", "OY0072", "07");
        // The same examinee's second round, in the same group.
        visit("P22", {{"EXMSEQ", "2"}});
        // The round has to be repeated on the questionnaire and the item. Left at the default,
        // they would belong to P22's first round and the second would add nothing.
        oralQuestionnaire("P22", "T1", "박치과", {{"EXMSEQ", "2"}});
        item("P22", "OY0071", "02", {{"EXMSEQ", "2"}});
        // Claimed, with two oral items of the claim and one of kind type "01".
        oral("P23", "T1", {{"TRQNUM", O1}, {"TRQAMT", "8000"}});
        item("P23", "OY0072", "07");
        item("P23", "OY0071", "02");
        item("P23", "OY0074", "01");
        oral("P24", "T2", {{"TRQNUM", O2}, {"TRQAMT", "5000"}, {"PKGCOD", "0701"}});
        item("P24", "OY0071", "02");
        oral("P25", "");  // no questionnaire
        // P25 to P27 each lack one link: the questionnaire, an item in use, and a price. Any of
        // these alone keeps a visit out of both the summary and the candidates.
        item("P25", "OY0071", "02");
        oral("P26", "T1");
        item("P26", "OY0071", "02", {{"USETYP", "N"}});
        oral("P27", "T1");
        item("P27", "OY0075", "02");  // no master row
        // P28 has no judging doctor and P29 has package 0301. Both are missing from the summary
        // asked without a kind, but both are claim candidates.
        oral("P28", "T1", {{"JUGDOT", ""}});
        item("P28", "OY0071", "02");
        oral("P29", "T1", {{"PKGCOD", "0301"}});
        item("P29", "OY0071", "02");
        // P30 is the other way round: the summary counts its 4000, while the candidate list asked
        // without a kind leaves it out.
        visit("P30", {{"EXMKND", "04"}});
        oralQuestionnaire("P30", "T1", "박치과", {{"EXMKND", "04"}});
        item("P30", "OY0071", "02", {{"EXMKND", "04"}});
        // Stamped with the claim: without an oral item; with one, outside the oral packages.
        oral("P31", "T1", {{"TRQNUM", O1}});
        oral("P32", "T1", {{"TRQNUM", O1}, {"PKGCOD", "0301"}});
        item("P32", "OY0079", "01");
        // Never in the summary: no insurance number, in a package group, paid by the workplace.
        oral("P33", "T1", {{"INSUNO", ""}});
        item("P33", "OY0071", "02");
        oral("P34", "T1", {{"PKAGRP", "G01"}});
        item("P34", "OY0071", "02");
        oral("P35", "T1", {{"CUSTYP", "Y"}});
        item("P35", "OY0071", "02");
        for (int i = 21; i <= 35; ++i) {
            const QString p = QStringLiteral("P%1").arg(i);
            examinee(p, p == "P22" ? " " : resno(p), "이름" + p);
        }
    }
    static QStringList summary(const QString& exmknd, const QString& exmseq, const QString& claimed,
                               const QString& dentist = {})
    {
        RIMREQUMT r;
        const int n = r.SumOralClaimByDoctor(kFrom, kTo, "", "", exmknd, exmseq, "", claimed, dentist);
        const QStringList rows = sortedRowsOf(r, kSumFields);
        EXPECT_EQ(n, rows.isEmpty() ? -1 : rows.size());
        return rows;
    }
};

TEST_P(OralClaims, TheSummaryGivesOneRowPerDentistWithExamineesCountedOncePerGroup)
{
    // INSAMT comes from the item's price, 4000, and URQAMT from the stored TRQAMT, 5000. The two
    // need not agree.
    const QString t2 = "5|" + O2 + "|T2|최치과|1|1|4000|5000|1|1";
    // T1: unclaimed P21 4000, P22 10000 and 4000 (two rounds, one examinee), P30 4000;
    // claimed P23 6000 and 4000, its claimed amount once (its item of kind type "01"
    // is not the claim's).
    EXPECT_EQ(summary("", "", ""), claimsSorted({"5|" + O1 + "|T1|박치과|1|1|32000|8000|4|4", t2}));
    // Without a flag, T1's claimed and unclaimed visits share one row under O1, unlike the general
    // summary. The flag splits it: 22000 for 3 examinees here and 10000 for 1 below make up the
    // 32000 for 4.
    EXPECT_EQ(summary("", "", "N"), QStringList({"5||T1|박치과|1|1|22000|0|3|3"}));
    EXPECT_EQ(summary("", "", "Y"), claimsSorted({"5|" + O1 + "|T1|박치과|1|1|10000|8000|1|1", t2}));
    // Round 1 alone leaves out the 4000 of P22's second round, yet the count stays 3 because P22
    // was counted once before.
    EXPECT_EQ(summary("", "1", "N"), QStringList({"5||T1|박치과|1|1|18000|0|3|3"}));
    EXPECT_EQ(summary("", "", "", "T2"), QStringList({t2}));
    EXPECT_EQ(summary("07", "", ""), QStringList({t2}));
    // A kind given is matched in the package code, whatever the oral packages.
    EXPECT_EQ(summary("03", "", ""), QStringList({"5||T1|박치과|1|1|4000|0|1|1"}));
}

TEST_P(OralClaims, CandidatesAreTheDentistsVisitsWithTheirOralItemsPrices)
{
    const QStringList fields = {"PATNUM", "INSAMT", "REQNUM", "URQAMT", "RESNO", "STATUS", "PKGCOD", "TOOAMT"};
    RIMREQUMT r;
    ASSERT_EQ(r.ListOralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", "T1"), 6);
    // INSAMT is the sum of the oral prices, 4000 + 6000 for P22, not the visit's own 20000.
    // STATUS, PKGCOD and TOOAMT are left empty by this list. P22 stays despite its blank resident
    // number, which would drop it from the general list.
    EXPECT_EQ(rowsOf(r, fields), QStringList({"P33|4000||0|" + resno("P33") + "|||", "P34|4000||0|" + resno("P34") + "|||",
                                              "P29|4000||0|" + resno("P29") + "|||", "P28|4000||0|" + resno("P28") + "|||",
                                              "P22|10000||0| |||", "P21|4000||0|" + resno("P21") + "|||"}));
    RIMREQUMT c;
    ASSERT_EQ(c.ListOralClaimCandidates(kFrom, kTo, "", "", "1", "", O1, "Y", "1", "T1"), 1);
    EXPECT_EQ(rowsOf(c, fields), QStringList({"P23|10000|" + O1 + "|8000|" + resno("P23") + "|||"}));
    EXPECT_EQ(RIMREQUMT().ListOralClaimCandidates(kFrom, kTo, "", "", "1", "", O1, "N", "1", "T1"), -1);
    // The dentist is required here, whereas the summary reads an empty one as every dentist.
    EXPECT_EQ(RIMREQUMT().ListOralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", ""), -1);
    RIMREQUMT k;
    ASSERT_EQ(k.ListOralClaimCandidates(kFrom, kTo, "", "03", "1", "", "", "", "1", "T1"), 1);
    EXPECT_EQ(k.PATNUM.list(), QStringList({"P29"}));
}

TEST_P(OralClaims, TheClaimsExamineesHaveAnOralItemAndAnOralPackage)
{
    RIMREQUMT r;
    ASSERT_EQ(r.ListOralClaimExaminees("5", O1, ""), 1);
    // Here INSAMT is the visit's own 20000, not the 10000 of item prices that the candidate list
    // gives. TAXNUM is empty because this fixture stores no claim line for P23.
    EXPECT_EQ(rowsOf(r, {"PATNUM", "REQNUM", "URQAMT", "INSAMT", "TAXNUM"}),
              QStringList({"P23|" + O1 + "|8000|20000|"}));
    RIMREQUMT k;
    // No package here matches "99" and P23 is still returned, so the last argument does not narrow
    // the oral list as it does the general one.
    EXPECT_EQ(k.ListOralClaimExaminees("5", O1, "99"), 1);
    EXPECT_EQ(RIMREQUMT().ListOralClaimExaminees("5", O2 + "9", ""), -1);
}

// Cancer screenings of March, judged by D1.
class CancerClaims : public ClaimTest {
protected:
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        code("DOT", "D1", "김의사");
        workplace("C001", "한국상사");
        // A cancer visit's insurer amount is INSAMT plus IADAMT, here 10000 + 2000 = 12000.
        visit("P41", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "10000"}, {"IADAMT", "2000"}});
        visit("P42", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "5000"}, {"HEALCD", "H1"}});
        // INSAMT is 0, but the added 3000 keeps the visit in. P47 has no such amount and drops out
        // of both the summary and the candidates.
        visit("P43", {{"EXMKND", "14"}, {"PKGCOD", "1401"}, {"INSAMT", "0"}, {"IADAMT", "3000"}, {"HEALCD", "H1"},
                      {"HEALTP", "N"}});
        visit("P44", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "7000"}, {"HEALCD", "H1"}, {"HEALTP", "Y"}});
        visit("P45", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "7000"}, {"URQNUM", kCancerClaim}, {"URQAMT", "7000"},
                      {"CANTP1", "1"}, {"CANTP5", "2"}, {"PRNDAT", "20250320"}});
        // The visit's kind decides for cancer claims: kind 01 stays out even with the cancer
        // package 0401.
        visit("P46", {{"EXMKND", "01"}, {"PKGCOD", "0401"}});
        visit("P47", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "0"}});
        visit("P48", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"JUGDOT", "D9"}});
        // No insurer added amount stored at all.
        visit("P49", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "6000"}, {"IADAMT", ""}, {"HEALCD", "H2"},
                      {"HEALTP", "Y"}});
        visit("P50", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"URQNUM", kCancerClaim}, {"STATUS", "B"}});
        // Never in the summary: no insurance number, in a package group, paid by the workplace.
        visit("P51", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSUNO", ""}});
        visit("P52", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"PKAGRP", "G01"}});
        visit("P53", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"CUSTYP", "Y"}});
        for (int i = 41; i <= 53; ++i) {
            const QString p = QStringLiteral("P%1").arg(i);
            examinee(p, p == "P41" ? " " : resno(p), "이름" + p);
        }
    }
};

TEST_P(CancerClaims, TheSummarySplitsADoctorsVisitsByHealthCentreWithAnEmptyFlagReadAsN)
{
    const QStringList fields = {"REQNUM", "JUGDOT", "DOCTOR", "HEALCD", "HEALTP", "INSAMT", "URQAMT", "PATNUM",
                                "PATNO2", "EXMKND"};
    RIMREQUMT r;
    // Unlike the general summary, an empty round matches here. H1 with flag N joins P42 5000 and
    // P43 3000 across kinds 04 and 14, P42 having no flag of its own. EXMKND reads 3 in each row,
    // whatever the visit's kind.
    ASSERT_EQ(r.SumCancerClaimByDoctor(kFrom, kTo, "", "", "", "", "", "", ""), 5);
    EXPECT_EQ(sortedRowsOf(r, fields),
              claimsSorted({"202503100003|D1|김의사||N|7000|7000|1|1|3", "|D1|김의사||N|12000|0|1|1|3",
                      "|D1|김의사|H1|N|8000|0|2|2|3", "|D1|김의사|H1|Y|7000|0|1|1|3", "|D1|김의사|H2|Y|6000|0|1|1|3"}));
    RIMREQUMT k;
    ASSERT_EQ(k.SumCancerClaimByDoctor(kFrom, kTo, "", "", "14", "1", "", "N", "D1"), 1);
    EXPECT_EQ(rowsOf(k, fields), QStringList({"|D1|김의사|H1|N|3000|0|1|1|3"}));
    RIMREQUMT y;
    ASSERT_EQ(y.SumCancerClaimByDoctor(kFrom, kTo, "", "", "", "", "", "Y", ""), 1);
    EXPECT_EQ(y.REQNUM.list(), QStringList({kCancerClaim}));
    EXPECT_EQ(RIMREQUMT().SumCancerClaimByDoctor(kFrom, kTo, "", "", "", "2", "", "", ""), -1);
}

TEST_P(CancerClaims, CandidatesOfAHealthCentreTakeAnEmptyFlagAsN)
{
    struct Case {
        const char* name;
        QString exmknd, reqnum, claimed, jugdot, healcd, healtp;
        QStringList rows;  // PATNUM|INSAMT|REQNUM|JUGDAT|PRNDAT
    };
    // An empty flag is read as N in the stored visit but not in the argument: H1 with no flag
    // finds nothing, so a caller must pass "N" to get P42. P51 and P52 are candidates although the
    // summary leaves them out.
    const std::vector<Case> cases = {
        {"health centre, flag N", "04", "", "N", "D1", "H1", "N", {"P42|5000||20250310|"}},
        {"health centre, flag Y", "04", "", "N", "D1", "H1", "Y", {"P44|7000||20250310|"}},
        {"health centre, no flag", "04", "", "N", "D1", "H1", "", {}},
        {"the other kind", "14", "", "N", "D1", "H1", "N", {"P43|3000||20250310|"}},
        {"no health centre",
         "04",
         "",
         "N",
         "D1",
         "",
         "",
         {"P51|20000||20250310|", "P52|20000||20250310|", "P41|12000||20250310|"}},
        {"no health centre, every doctor",
         "04",
         "",
         "N",
         "",
         "",
         "",
         {"P51|20000||20250310|", "P52|20000||20250310|", "P48|20000||20250310|", "P41|12000||20250310|"}},
        {"the claim's visits", "04", kCancerClaim, "Y", "D1", "", "", {"P45|7000|" + kCancerClaim + "|20250310|20250320"}},
        {"a kind is required", "", "", "N", "D1", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQUMT r;
        const int n =
            r.ListCancerClaimCandidates(kFrom, kTo, c.exmknd, "1", "", c.reqnum, c.claimed, "1", "1", c.jugdot,
                                        c.healcd, c.healtp);
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, {"PATNUM", "INSAMT", "REQNUM", "JUGDAT", "PRNDAT"}), c.rows) << c.name;
    }
}

TEST_P(CancerClaims, TheClaimsExamineesCarryTheirCancerClasses)
{
    // P45 is of kind 04 and is returned for "01" as well, so the kind argument does not narrow
    // this list.
    for (const QString& kind : {QString(), QStringLiteral("01")}) {
        RIMREQUMT r;
        ASSERT_EQ(r.ListCancerClaimExaminees("3", kCancerClaim, kind), 1);
        EXPECT_EQ(rowsOf(r, {"PATNUM", "CANTP1", "CANTP5", "PRNDAT", "URQAMT", "TAXNUM"}),
                  QStringList({"P45|1|2|20250320|7000|"}));
    }
}

// A cancer package on a general visit is the cancer claim's: the general claim's
// sums and totals take the visit's insurer amount without it, and a visit with no
// other insurer money not at all. A package is a cancer one when taken for a cancer kind or
// when its 암구분 names an organ.
class GeneralClaimsWithCancerPackages : public ClaimTest {
protected:
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        code("DOT", "D1", "김의사");
        workplace("C001", "한국상사");
        pkg("G01", "0");  // 암구분 일반
        pkg("S01", "1");  // 위
        pkg("S04", "0");  // taken for kind 04 below
        // The general package and the gastroscopy, both taken for 일반.
        generalVisit("P1", "43000", {{"G01", "02", "3000"}, {"S01", "02", "40000"}});
        // The cancer-kind package beside the general one.
        generalVisit("P2", "43000", {{"G01", "02", "3000"}, {"S04", "04", "40000"}});
        // Its general share is 40000 - 40000 = 0, the case where a visit must vanish from the
        // summary.
        generalVisit("P3", "40000", {{"S01", "02", "40000"}});  // nothing but the cancer package
        generalVisit("P4", "5000", {{"G01", "02", "5000"}});
        for (const char* p : {"P1", "P2", "P3", "P4"})
            examinee(p, resno(p), QStringLiteral("이름") + p);
    }
    // Stores a package of 2025, round 1, with the organ in ORDTYP. Year and round agree with the
    // lines generalVisit() writes, so that a line can find its package.
    static void pkg(const QString& code, const QString& organ)
    {
        store(rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", code}, {"PKGNME", code},
                                  {"ORDTYP", organ}, {"ENDDAT", "99999999"}}));
    }
    struct Line {
        QString pkgcod, pkgtyp, insamt;
    };
    // Stores a visit and one line per package taken. The caller keeps insamt equal to the sum of
    // the lines, such as 3000 + 40000 = 43000 for P1. The lines' key fields must match the
    // visit's, kind 02 included.
    static void generalVisit(const QString& patnum, const QString& insamt, const QList<Line>& lines)
    {
        // Builds the visit's package code from the distinct types of its lines: P1, with two lines
        // of type 02, gets "P02", and P2 gets "P0204".
        QString types = "P";
        for (const Line& l : lines)
            if (!types.contains(l.pkgtyp))
                types += l.pkgtyp;
        visit(patnum, {{"EXMKND", "02"}, {"PKGCOD", types}, {"INSAMT", insamt}, {"PKGAMT", insamt}});
        for (const Line& l : lines)
            store(rowOf<IMRESVPTRow>({{"PATNUM", patnum}, {"EXMDAT", kDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"PKGCOD", l.pkgcod}, {"PKGTYP", l.pkgtyp},
                                      {"PKGAMT", l.insamt}, {"CSTAMT", "0"}, {"INSAMT", l.insamt},
                                      {"ORDDAT", kDay}, {"EXAMYY", "2025"}}));
    }
};

TEST_P(GeneralClaimsWithCancerPackages, TheGeneralClaimLeavesTheCancerPackagesOut)
{
    RIMREQUMT sums;
    ASSERT_EQ(sums.SumGeneralClaimByDoctor(kFrom, kTo, "", "", "", "1", "", "N", "", "2025"), 1);
    // P1 and P2 leave 3000 each and P4 its 5000, so 11000. P3 has nothing left and is not counted
    // either, hence 3.
    EXPECT_EQ(rowsOf(sums, {"INSAMT", "PATNUM"}), QStringList({"11000|3"}));

    // The candidates carry the cancer shares, which the claim screen takes off.
    RIMREQUMT list;
    ASSERT_EQ(list.ListGeneralClaimCandidates(kFrom, kTo, "", "", "1", "", "", "N", "1", "1", "D1", "2025"), 4);
    // All four visits are listed with their full amounts, P3 included. CANAMT is empty for P4, not
    // 0, so a reader of the list has to cope with a missing share.
    EXPECT_EQ(sortedRowsOf(list, {"PATNUM", "INSAMT", "CANAMT"}),
              QStringList({"P1|43000|40000", "P2|43000|40000", "P3|40000|40000", "P4|5000|"}));

    // Stamped with a claim, its totals are the general shares.
    for (const char* p : {"P1", "P2", "P3", "P4"})
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET URQNUM = '%1' WHERE PATNUM = '%2'").arg(G1, p));
    RIMREQUMT totals;
    ASSERT_EQ(totals.SumGeneralClaimAmounts(G1), 1);
    // The sum equals the summary's, but the count is 4: the totals count every stamped visit, even
    // P3, which adds nothing.
    EXPECT_EQ(rowsOf(totals, {"INSAMT", "PATNUM"}), QStringList({"11000|4"}));
}

// A TEST_P body runs only once its suite is instantiated, so a new fixture class needs a line here
// too.
QVS_BOTH_ENGINES(GeneralClaims);
QVS_BOTH_ENGINES(GeneralClaimsWithCancerPackages);
QVS_BOTH_ENGINES(OralClaims);
QVS_BOTH_ENGINES(CancerClaims);
