// Claim lines: the row and its detail records, the lists and sums per unit, and
// the deletes of a claim's or a unit's lines.
#include <functional>
#include "ClaimFixture.h"

using namespace claimtest;

namespace {

// Builds one claim line from texts. The two defaulted arguments place it in claim 202503100001 of
// group 3, so a test spells out another claim or group just where it matters. The amount stays
// text until it is written, which lets the tests pass "" or "abc" and watch the write refuse it.
IMREQUDTRow lineRow(const QString& urqnum, const QString& patnum, const QString& exmseq, const QString& reqamt,
                    const QString& reqnum = "202503100001", const QString& reqknd = "3")
{
    return rowOf<IMREQUDTRow>({{"REQKND", reqknd},
                               {"REQNUM", reqnum},
                               {"URQNUM", urqnum},
                               {"PATNUM", patnum},
                               {"REQAMT", reqamt},
                               {"EXMDAT", kDay},
                               {"EXMSBK", "1"},
                               {"EXMTYP", "1"},
                               {"EXMKND", "04"},
                               {"EXMSEQ", exmseq}});
}

// Same order as the columns in lineRow. The joined row text expected from ListLines depends on
// that order, so change the two together.
const QStringList kLineFields = {"REQKND", "REQNUM", "URQNUM", "PATNUM", "REQAMT",
                                 "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"};

}  // namespace

class Lines : public ClaimTest {
protected:
    // The base set-up runs first, and nothing is inserted when ready() is false. The tests below
    // count on exactly these eight lines and four examinees.
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        // Two units of the cancer claim: P01 in both rounds of the first, P02 and P03
        // in the first round, P04 in the second unit; P05 has no examinee row. A line
        // of another claim and one of another group.
        examinee("P01", "8001011000001", "가나다");
        // Resident numbers run against the patient numbers: P04 has the lowest, then P02, P01 and
        // P03. A list sorted by PATNUM would therefore fail the order checks.
        examinee("P02", "7001011000002", "라마바");
        examinee("P03", "9001011000003", "사아자");
        examinee("P04", "6001011000004", "차카타");
        // The last two rows repeat the key of P01's first-round line except for the claim number
        // or the group. Their amounts, 999 and 888, would show up in a sum that filtered on too
        // few key columns.
        for (const IMREQUDTRow& r : {lineRow("25031001", "P01", "1", "10000"), lineRow("25031001", "P01", "2", "3000"),
                                     lineRow("25031001", "P02", "1", "12000"), lineRow("25031001", "P03", "1", "8000"),
                                     lineRow("25031002", "P04", "1", "5000"), lineRow("25031002", "P05", "2", "700"),
                                     lineRow("25031001", "P01", "1", "999", "202503100002"),
                                     lineRow("25031001", "P01", "1", "888", "202503100001", "1")})
            RIMREQUDT().Insert(r);
    }
};

TEST_P(Lines, ALineIsStoredAndUpdatedWithoutItsDetailRecords)
{
    RIMREQUDT r;
    // SelectByKey gives 1 when the line exists and -1 when it doesn't. The second call differs in
    // the unit number alone, since P01 has no line in unit 25031002.
    ASSERT_EQ(r.SelectByKey("3", "202503100001", "25031001", "P01", "2"), 1);
    EXPECT_EQ(texts(r.row()).mid(0, 10), texts(lineRow("25031001", "P01", "2", "3000")).mid(0, 10));
    EXPECT_EQ(RIMREQUDT().SelectByKey("3", "202503100001", "25031002", "P01", "2"), -1);
    EXPECT_TRUE(isStamp(col("SELECT ENTDAT FROM IMREQUDT WHERE PATNUM = 'P04'").value(0)));

    // Fills the four record columns of the round-2 line before the plain update, so that the later
    // look at RESLT3 can tell whether Update overwrote them.
    IMREQUDTRow records = lineRow("25031001", "P01", "2", "0");
    RIMREQUDT().UpdateCancerDetailRecords(
        setColumns(records, {{"RESLT1", "A"}, {"RESLT2", "B"}, {"RESLT3", "C"}, {"RESLT4", "D"}}));
    // Takes the amount from 3000 to 4500 with a row that carries no records. RESLT3 still has to
    // read "C" further down, so Update must leave the record columns alone.
    EXPECT_EQ(RIMREQUDT().Update(lineRow("25031001", "P01", "2", "4500")), 0);
    ASSERT_EQ(r.SelectByKey("3", "202503100001", "25031001", "P01", "2"), 1);
    EXPECT_EQ(r.REQAMT.text(), "4500");
    // The reader takes the examinee's first round: P01's round-1 line has no records yet.
    for (const char* selector : {"TXT1", "TXT2", "TXT3", "TXT4"})
        EXPECT_EQ(ReadTextIMREQUDT("3", "202503100001", "25031001", "P01", selector), "") << selector;
    // Writes the round-1 line, which the reader does see: the first text comes back as TXT1 and
    // the second as TXT2.
    RIMREQUDT().UpdateDetailRecords("3", "202503100001", "25031001", "P01", "1", "R1-1", "R1-2");
    // An empty unit number leaves the unit open, and the examinee's line is still found within the
    // claim. Naming a unit where P01 has no line gives an empty text, not an error.
    EXPECT_EQ(ReadTextIMREQUDT("3", "202503100001", "", "P01", "TXT1"), "R1-1");
    EXPECT_EQ(ReadTextIMREQUDT("3", "202503100001", "25031001", "P01", "TXT2"), "R1-2");
    EXPECT_EQ(ReadTextIMREQUDT("3", "202503100001", "25031002", "P01", "TXT1"), "");
    EXPECT_EQ(col("SELECT RESLT3 FROM IMREQUDT WHERE REQKND = '3' AND REQNUM = '202503100001' AND PATNUM = 'P01' "
                  "AND EXMSEQ = '2'"),
              QStringList({"C"}));
    // A selector outside TXT1 to TXT4 raises an error, unlike a missing line, which reads as
    // empty.
    EXPECT_THROW(ReadTextIMREQUDT("3", "202503100001", "", "P01", "TXT5"), db::DbError);

    // An amount that isn't a number fails as a ConversionError, while an empty unit number fails
    // as a DbError. The count of eight afterwards shows that neither refused insert left a row.
    EXPECT_THROW(RIMREQUDT().Insert(lineRow("25031003", "P09", "1", "")), db::ConversionError);
    EXPECT_THROW(RIMREQUDT().Insert(lineRow("", "P09", "1", "1")), db::DbError);
    EXPECT_THROW(RIMREQUDT().Update(lineRow("25031001", "P01", "2", "abc")), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 8);
}

TEST_P(Lines, ListsGiveTheClaimsLinesInRoundResidentNumberOrder)
{
    // An empty unit, examinee or round means no filter on that column.
    struct Case {
        const char* name;
        QString urqnum, patnum, exmseq;
        QStringList rows;  // URQNUM|PATNUM|EXMSEQ|RESNO
    };
    // Rows sort by round, then by resident number, and the unit has no part in it: P04 of the
    // second unit comes first because 6001011000004 is the lowest number of round 1. The claim has
    // six lines but lists five, as P05 has no examinee row to join.
    const std::vector<Case> cases = {
        {"the claim: first rounds first; no examinee row, no line",
         "",
         "",
         "",
         {"25031002|P04|1|6001011000004", "25031001|P02|1|7001011000002", "25031001|P01|1|8001011000001",
          "25031001|P03|1|9001011000003", "25031001|P01|2|8001011000001"}},
        {"one unit", "25031002", "", "", {"25031002|P04|1|6001011000004"}},
        {"one examinee", "", "P01", "", {"25031001|P01|1|8001011000001", "25031001|P01|2|8001011000001"}},
        {"the first round of a unit",
         "25031001",
         "",
         "1",
         {"25031001|P02|1|7001011000002", "25031001|P01|1|8001011000001", "25031001|P03|1|9001011000003"}},
    };
    // The return value is the number of rows, so it is checked against the expected list before
    // the contents are.
    for (const Case& c : cases) {
        RIMREQUDT r;
        EXPECT_EQ(r.ListLines("3", "202503100001", c.urqnum, c.patnum, c.exmseq), c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, {"URQNUM", "PATNUM", "EXMSEQ", "RESNO"}), c.rows) << c.name;
    }
    RIMREQUDT r;
    // Checks every line field once, plus the name that comes from the examinee row.
    ASSERT_EQ(r.ListLines("3", "202503100001", "25031002", "P04", "1"), 1);
    EXPECT_EQ(rowsOf(r, kLineFields + QStringList{"PATNME"}),
              QStringList({"3|202503100001|25031002|P04|5000|20250310|1|1|04|1|차카타"}));
    // No match gives -1, not 0, so callers can't treat the result as a plain count.
    EXPECT_EQ(RIMREQUDT().ListLines("3", "202503100003", "", "", ""), -1);
}

// Each line brings its own records: an examinee in both rounds of one unit is not
// given the first round's records twice.
TEST_P(Lines, LineRecordsComeWithEachLineInListOrder)
{
    // The two rounds of P01 get different texts, so records attached by examinee instead of by
    // line would show. UpdateDetailRecords supplies RESLT1 and RESLT2; the cancer variant below
    // supplies four, with RESLT2 left empty so that a shifted column is noticed.
    RIMREQUDT().UpdateDetailRecords("3", "202503100001", "25031001", "P01", "1", "P01-1 result", "P01-1 answers");
    IMREQUDTRow second = lineRow("25031001", "P01", "2", "0");
    RIMREQUDT().UpdateCancerDetailRecords(
        setColumns(second, {{"RESLT1", "P01-2 a"}, {"RESLT2", ""}, {"RESLT3", "P01-2 b"}, {"RESLT4", "P01-2 c"}}));
    RIMREQUDT().UpdateDetailRecords("3", "202503100001", "25031002", "P04", "1", "P04-1 result", "");
    struct Case {
        const char* name;
        QString urqnum;
        QStringList rows;  // URQNUM|PATNUM|EXMSEQ|RESLT1|RESLT2|RESLT3|RESLT4|PATNME
    };
    const std::vector<Case> cases = {
        {"one unit",
         "25031001",
         {"25031001|P02|1|||||라마바", "25031001|P01|1|P01-1 result|P01-1 answers|||가나다",
          "25031001|P03|1|||||사아자", "25031001|P01|2|P01-2 a||P01-2 b|P01-2 c|가나다"}},
        {"the claim", "", {"25031002|P04|1|P04-1 result||||차카타", "25031001|P02|1|||||라마바",
                           "25031001|P01|1|P01-1 result|P01-1 answers|||가나다", "25031001|P03|1|||||사아자",
                           "25031001|P01|2|P01-2 a||P01-2 b|P01-2 c|가나다"}},
    };
    // Lines without records still appear, with empty texts, in the same order that ListLines
    // gives.
    for (const Case& c : cases) {
        RIMREQUDT r;
        EXPECT_EQ(r.ListLineRecords("3", "202503100001", c.urqnum), c.rows.size()) << c.name;
        EXPECT_EQ(rowsOf(r, {"URQNUM", "PATNUM", "EXMSEQ", "RESLT1", "RESLT2", "RESLT3", "RESLT4", "PATNME"}), c.rows)
            << c.name;
    }
    EXPECT_EQ(RIMREQUDT().ListLineRecords("3", "202503100003", ""), -1);
}

TEST_P(Lines, SumsPerUnitAndRoundAndPerUnitOverAllRounds)
{
    // For round 1 of unit 25031001 the sum is 10000 + 12000 + 8000 = 30000 over three examinees.
    // P05's 700 is included although the lists drop that line, so the sums don't depend on an
    // examinee row.
    RIMREQUDT s;
    ASSERT_EQ(s.SumByUnit("3", "202503100001"), 4);
    // The unit number comes in REQNUM; an examinee counts once per unit and round.
    EXPECT_EQ(rowsOf(s, {"REQNUM", "EXMSEQ", "REQAMT", "REQCNT"}),
              QStringList({"25031001|1|30000|3", "25031001|2|3000|1", "25031002|1|5000|1", "25031002|2|700|1"}));
    // What a unit carries: every round's lines together, P01 of both rounds one examinee.
    RIMREQUDT t;
    // Unit 25031001 adds up to 30000 + 3000 = 33000. REQCNT is 3 because P01 counts once, while
    // LINCNT is 4 because both of P01's lines count.
    ASSERT_EQ(t.SumUnitTotals("3", "202503100001"), 2);
    EXPECT_EQ(rowsOf(t, {"URQNUM", "REQAMT", "REQCNT", "LINCNT"}),
              QStringList({"25031001|33000|3|4", "25031002|5700|2|2"}));
    EXPECT_EQ(RIMREQUDT().SumByUnit("3", "202503100003"), -1);
    EXPECT_EQ(RIMREQUDT().SumUnitTotals("5", "202503100001"), -1);
}

TEST_P(Lines, CervixLinesAreThoseWhoseVisitHasAClassAboveOne)
{
    // One class per examinee, in the order of the patients below: 2 and 3 qualify, 1 and an empty
    // class don't.
    const QStringList classes = {"2", "1", "", "3"};
    const QStringList patients = {"P01", "P02", "P03", "P04"};
    for (int i = 0; i < patients.size(); ++i)
        visit(patients[i], {{"EXMKND", "04"}, {"CANTP5", classes[i]}});
    // P01's line of round 2 has no visit.
    RIMREQUDT r;
    // P01 has two lines in this unit but is listed once. The list fills the patient number and
    // leaves the amount null.
    ASSERT_EQ(r.ListCervixLines("3", "202503100001", "25031001"), 1);
    EXPECT_EQ(r.PATNUM.list(), QStringList({"P01"}));
    EXPECT_TRUE(r.REQAMT.isNull());
    ASSERT_EQ(r.ListCervixLines("3", "202503100001", "25031002"), 1);
    EXPECT_EQ(r.PATNUM.list(), QStringList({"P04"}));
    // A class that isn't a number must neither qualify nor raise an error, and with P04 out the
    // unit has no cervix line left.
    exec("QVSOCSD", "UPDATE IMRESVMT SET CANTP5 = '-' WHERE PATNUM = 'P04'");
    EXPECT_EQ(RIMREQUDT().ListCervixLines("3", "202503100001", "25031002"), -1);
}

TEST_P(Lines, DeletesReachTheClaimsOrTheUnitsLinesAndNeverAnotherClaims)
{
    // Snapshot of the remaining keys in a fixed order, so that two calls can be compared directly.
    auto left = [] { return col("SELECT REQKND || '/' || REQNUM || '/' || URQNUM || '/' || PATNUM || '/' || EXMSEQ "
                                "FROM IMREQUDT ORDER BY REQKND, REQNUM, URQNUM, PATNUM, EXMSEQ"); };
    const QStringList all = left();
    // Group and claim number are both required. Each case leaves out one or both, and the snapshot
    // must stay the same after the refusal.
    struct Refused {
        const char* name;
        QString reqknd, reqnum, urqnum;
    };
    for (const Refused& c : std::vector<Refused>{{"no group", "", "202503100001", ""},
                                                 {"no claim number", "3", "", "25031001"},
                                                 {"neither", "", "", ""}}) {
        EXPECT_THROW(RIMREQUDT().Delete(c.reqknd, c.reqnum, c.urqnum, "", ""), db::DbError) << c.name;
        EXPECT_EQ(left(), all) << c.name;
    }
    // The arguments narrow step by step. The full key removes one line of eight, the unit alone
    // removes P04 and P05, and an empty unit removes what is left of the claim. The lines of group
    // 1 and of claim 202503100002 survive each step.
    RIMREQUDT().Delete("3", "202503100001", "25031001", "P01", "2");
    EXPECT_EQ(left().size(), 7);
    RIMREQUDT().Delete("3", "202503100001", "25031002", "", "");
    EXPECT_EQ(left(), QStringList({"1/202503100001/25031001/P01/1", "3/202503100001/25031001/P01/1",
                                   "3/202503100001/25031001/P02/1", "3/202503100001/25031001/P03/1",
                                   "3/202503100002/25031001/P01/1"}));
    RIMREQUDT().Delete("3", "202503100001", "", "", "");
    EXPECT_EQ(left(), QStringList({"1/202503100001/25031001/P01/1", "3/202503100002/25031001/P01/1"}));
}

QVS_BOTH_ENGINES(Lines);
