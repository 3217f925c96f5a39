// The result set over the two-round window with its judgement flag and the limits
// of the examinee's sex, the item-answer and questionnaire sets, and the refusal
// of results, limits, sex digits and size types the database cannot read.
#include "TransmissionFixture.h"
#include "platform/db/Errors.h"
#include "records/claims/TransmissionSql.h"
#include "records/clinical/RIMPOLL1T.h"

using namespace claimtest;

// The tests store item rows of several result types for P01, a man of C001, and P02, a woman of
// C002, and check which of them the transmission reads return and how each result is flagged.
// SetUp builds the common rows, and coded() and answer() store item master rows and questionnaire
// answers. Later tests change single columns with plain updates and read again, so within a test
// the order of the statements matters. One test also compares the set with a single SQL statement
// that does the judging in the database.
class TransmissionResults : public TransmissionTest {
protected:
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        // The items cover the result types: R01 is a number with limits for each sex, R02 a word
        // compared with its limit, R03 a text that needs no result, R05 a type the set does not
        // take, and R06 a number without limits.
        coded("R01", "D", {{"MALELP", "10"}, {"MALEHP", "20"}, {"FELELP", "5"}, {"FELEHP", "8"}});
        coded("R02", "W", {{"MALELP", "음성"}, {"FELELP", "음성"}});
        coded("R03", "T");
        coded("R05", "X");
        coded("R06", "D");
        masterItem("R04", "100", {{"RSLTYP", "D"}});  // no corporation code
        // Of these eleven rows six are expected. R04 drops out for want of a corporation code, R05
        // for its type, P01's R06 for want of a result, the second-round R02 for its item kind
        // "02", and one of P02's two equal R01 rows as a duplicate.
        examItem("P01", "1", "R01", "01", {{"RESLT1", "20*"}});
        examItem("P01", "1", "R02", "01", {{"RESLT1", "양성"}});
        examItem("P01", "1", "R03", "01");
        examItem("P01", "1", "R04", "01", {{"RESLT1", "15"}});
        examItem("P01", "1", "R05", "01", {{"RESLT1", "x"}});
        examItem("P01", "1", "R06", "01");  // a number item without result
        examItem("P01", "2", "R01", "01", {{"RESLT1", "25"}});
        examItem("P01", "2", "R02", "02", {{"RESLT1", "음성"}});  // second round, other item kind
        examItem("P02", "1", "R01", "01", {{"RESLT1", "<7.5"}});
        examItem("P02", "1", "R06", "01", {{"RESLT1", "0"}});
        examItem("P02", "1", "R01", "01", {{"RESLT1", "<7.5"}});  // the same result twice: one row
    }
    static void coded(const QString& exmcod, const QString& rsltyp, ColumnTexts given = {})
    {
        // The codes are built from the item code, so R01 is expected back as INSCOD "IR01", RLTCOD
        // "KR01" and name "item R01". Limits come only from the given columns, and an item without
        // them is judged with none.
        QVSITEMTRow r = rowOf<QVSITEMTRow>({{"EXAMYY", "2025"},
                                            {"EXMCOD", exmcod},
                                            {"EXMNMK", "item " + exmcod},
                                            {"NATAMT", "100"},
                                            {"INSCOD", "I" + exmcod},
                                            {"RSLTYP", rsltyp},
                                            {"RLTCOD", "K" + exmcod}});
        store(setColumns(r, given));
    }
    static void answer(const QString& patnum, const QString& exmseq, const QString& quecod, const QString& queval)
    {
        // As with the other second-round rows, the examination date stays kDay and only EXMSEQ and
        // ORDDAT tell the rounds apart.
        store(rowOf<IMPOLL1TRow>({{"PATNUM", patnum},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", exmseq},
                                  {"ORDDAT", exmseq == "1" ? kDay : kSecond},
                                  {"QUECOD", quecod},
                                  {"QUEVAL", queval}}));
    }
    static QString refusal(const std::function<int()>& read)
    {
        // Only a DbError is turned into text, and another exception fails the test. A read that
        // succeeds gives an empty string, so a caller looking for a name in the message notices a
        // missing refusal.
        try {
            read();
        } catch (const db::DbError& e) {
            return e.message();
        }
        return {};
    }
};

TEST_P(TransmissionResults, ResultsOfBothRoundsJudgedAgainstTheLimitsOfTheExamineesSex)
{
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimResults(period()), 6);
    // The seventh character of the number picks the limits: 1 for P01 gives 10 to 20, 2 for P02
    // gives 5 to 8. So "20*" is read as 20 and passes, 25 fails, and "<7.5" passes as 7.5. R06 has
    // no limits, which count as 0 to 0, so its result 0 passes. The word limit is compared as
    // text.
    EXPECT_EQ(rowsOf(r, {"PATNUM", "EXMSEQ", "ORDDAT", "EXMCOD", "INSCOD", "RSLTYP", "RESLT1", "JUGTYP", "MALELP",
                         "MALEHP", "RLTCOD", "EXMNME"}),
              QStringList({"P01|1|20250310|R01|IR01|D|20*|1|10|20|KR01|item R01",
                           "P01|1|20250310|R02|IR02|W|양성|2|음성||KR02|item R02",
                           "P01|1|20250310|R03|IR03|T||1|||KR03|item R03",
                           "P01|2|20250405|R01|IR01|D|25|2|10|20|KR01|item R01",
                           "P02|1|20250310|R01|IR01|D|<7.5|1|5|8|KR01|item R01",
                           "P02|1|20250310|R06|IR06|D|0|1|||KR06|item R06"}));

    // Without a judged second round the window holds the first round alone.
    exec("QVSOCSD", "DELETE FROM IMJUDGMT");
    IIMRESVMT first;
    ASSERT_EQ(first.SelectClaimResults(period({{"PATNUM", "P01"}})), 3);
    EXPECT_EQ(first.EXMSEQ.list(), QStringList({"1", "1", "1"}));
}

// A year is read in parts of it at once; a window that runs over the end of a
// part (a first round on 30 June, its second round on 15 July) comes whole from
// the part of its first round, and the rows are those of one read.
TEST_P(TransmissionResults, AYearReadInPartsGivesTheRowsOfOneRead)
{
    const QString june = "20250630", july = "20250715", october = "20251020";
    person("P05", "7707071234567", "최오");
    visit("P05", "C001", {{"EXMDAT", june}, {"ORDDAT", june}});
    visit("P05", "C001", {{"EXMDAT", june}, {"EXMSEQ", "2"}, {"ORDDAT", july}, {"PKGCOD", "S02"}});
    // Without this finding the second round would not belong to the window, as the deletion in the
    // test above shows, and the July row would be missing.
    finding("P05", "2", july, "J01", {{"EXMDAT", june}, {"PKGTYP", "01"}});
    examItem("P05", "1", "R01", "01", {{"EXMDAT", june}, {"ORDDAT", june}, {"RESLT1", "12"}});
    examItem("P05", "2", "R01", "01", {{"EXMDAT", june}, {"ORDDAT", july}, {"RESLT1", "30"}});
    person("P06", "8808082234567", "정육");
    visit("P06", "C002", {{"EXMDAT", october}, {"ORDDAT", october}});
    examItem("P06", "1", "R02", "01", {{"EXMDAT", october}, {"ORDDAT", october}, {"RESLT1", "음성"}});
    const TransmissionFilter year{.ORDDAT = "20250101", .ORDDT2 = "20251231", .EXAMYY = "2025"};

    IIMRESVMT parted;
    // Nine rows are the six of the shared data, P05's two rounds and P06's one. A window read by
    // two parts, or by none, would change the count.
    ASSERT_EQ(parted.SelectClaimResults(year), 9);
    // The set is declared outside the block so that its rows can still be compared after the
    // transaction scope has ended.
    IIMRESVMT whole;
    {
        db::TransactionScope one;  // inside a transaction the period is read at once
        ASSERT_EQ(whole.SelectClaimResults(year), 9);
    }
    // Rows are compared unsorted, so the joined parts must also keep the order of the single read.
    EXPECT_EQ(everyRow(parted), everyRow(whole));
    EXPECT_TRUE(rowsOf(parted, {"PATNUM", "EXMSEQ", "ORDDAT", "RESLT1"}).contains("P05|2|20250715|30"));
}

TEST_P(TransmissionResults, FlagsAtTheLimitsOfANumberItem)
{
    struct Case {
        const char* result;
        const char* flag;
    };
    // The man's limits 10..20, both ends included; "*" and "<" are no part of the number.
    const Case cases[] = {{"10", "1"}, {"20", "1"}, {"<10", "1"}, {"9.99", "2"}, {"20.5*", "2"}, {"*", "2"}};
    for (const Case& c : cases) {
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = :R WHERE PATNUM = 'P01' AND EXMSEQ = '1' AND EXMCOD = 'R01'",
             {{"R", db::Value::fromText(c.result)}});
        IIMRESVMT r;
        ASSERT_GT(r.SelectClaimResults(period({{"PATNUM", "P01"}})), 0) << c.result;
        // R01 is the first of P01's rows in the set's order, so row 0 is the one just changed.
        EXPECT_EQ(r.JUGTYP.at(0), c.flag) << c.result;
    }
}

TEST_P(TransmissionResults, UnreadableValuesStopTheSetNamingTheVisitAndTheItem)
{
    struct Case {
        const char* what;
        const char* change;
        const char* undo;
        QStringList named;
    };
    // Each case names what its message must contain. The ">" is not among the signs removed, so
    // ">100" stays unreadable. The broken limit is a woman's, so the message must name P02
    // although P01 has R01 too. The hyphen puts "-" in the seventh place, where a sex digit is
    // expected.
    const Case cases[] = {
        {"a result with \">\"", "UPDATE IMEXAMMT SET RESLT1 = '>100' WHERE PATNUM = 'P02' AND EXMCOD = 'R01'",
         "UPDATE IMEXAMMT SET RESLT1 = '<7.5' WHERE PATNUM = 'P02' AND EXMCOD = 'R01'", {"P02", "R01", "결과"}},
        {"a limit that is no number", "UPDATE QVSITEMT SET FELEHP = 'abc' WHERE EXMCOD = 'R01'",
         "UPDATE QVSITEMT SET FELEHP = '8' WHERE EXMCOD = 'R01'", {"P02", "R01", "참고치"}},
        {"a sex digit that is none", "UPDATE IMPATBAT SET RESNO = '800101-1234567' WHERE PATNUM = 'P01'",
         "UPDATE IMPATBAT SET RESNO = '8001011234567' WHERE PATNUM = 'P01'", {"P01", "주민등록번호"}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", c.change);
        IIMRESVMT r;
        const QString message = refusal([&] { return r.SelectClaimResults(period()); });
        for (const QString& n : c.named)
            EXPECT_TRUE(message.contains(n)) << c.what << ": " << message.toStdString();
        // The refusal must leave no partly filled set behind.
        EXPECT_TRUE(r.PATNUM.isNull()) << c.what;
        // Undoing the change keeps the next case from being stopped by this one's value, and the
        // read after the loop relies on all six rows being back.
        exec("QVSOCSD", c.undo);
    }
    EXPECT_EQ(IIMRESVMT().SelectClaimResults(period()), 6);

    // A number too short for a seventh character is judged against the men's limits.
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '850202' WHERE PATNUM = 'P02'");
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimResults(period({{"PATNUM", "P02"}})), 2);
    // The limits are now 10 to 20, so P02's 7.5, which passed as a woman's result, gets flag 2.
    EXPECT_EQ(rowsOf(r, {"EXMCOD", "JUGTYP", "MALELP", "MALEHP"}), QStringList({"R01|2|10|20", "R06|1||"}));
}

namespace {

// The result set as one statement once read it, judging, ordering and making its
// rows unique in the database: the reference the set's rows are compared with.
QStringList resultsAsOneStatement(const TransmissionFilter& f, const QStringList& columns)
{
    db::Query q(db::Handling::None);
    const db::Dialect& d = q.d();
    // These expressions choose the limit by the sex digit and are used three ways: as text for
    // word items, as numbers for number items, and as the MALELP and MALEHP columns themselves.
    const QString low = trans::limitOfSex(d, "B.RESNO", "E.MALELP", "E.FELELP");
    const QString high = trans::limitOfSex(d, "B.RESNO", "E.MALEHP", "E.FELEHP");
    const QString value = d.safeNumber("REPLACE(REPLACE(D.RESLT1, '*', ''), '<', '')");
    // A missing limit becomes 0, but an unreadable result stays null. Comparisons with null are
    // not true in SQL, so such a result falls to the ELSE branch and is flagged 2.
    const QString lowNum = d.nvl(d.safeNumber(low), "0"), highNum = d.nvl(d.safeNumber(high), "0");
    q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.SIZTYP, C.CUSTNO,"
      << "       D.EXMCOD, D.KNDTYP, E.EXMNMK AS EXMNME, E.NATAMT AS INSAMT, E.INSCOD, E.RSLTYP, E.INSCD2,"
      << "       D.RESLT1,"
      << "       CASE WHEN E.RSLTYP = 'T' THEN '1'"
      << "            WHEN E.RSLTYP = 'D' THEN CASE WHEN " + lowNum + " <= " + value + " AND " + value + " <= " +
             highNum + " THEN '1' ELSE '2' END"
      << "            WHEN D.RESLT1 = " + low + " THEN '1' ELSE '2' END AS JUGTYP,"
      << "       " + low + " AS MALELP, " + high + " AS MALEHP, E.RLTCOD";
    // This call supplies the FROM clause with the aliases A and C that the column list already
    // uses, so the further tables must follow it with a comma.
    trans::addWindowFrom(q, f);
    // The condition on PATNUM opens the WHERE clause, which lets the window conditions and the
    // joins below follow with AND.
    q << ",      IMPATBAT B, IMEXAMMT D, QVSITEMT E"
      << " WHERE A.PATNUM   > ' '";
    trans::addWindowConditions(q);
    // Items are joined by the year on the item row, not by the visit's. The first round takes each
    // item kind, a later one only "01" and "11". INSCOD > ' ' drops blank and null codes alike,
    // and only type "T" may come without a result.
    q << "   AND B.PATNUM = A.PATNUM AND D.PATNUM = A.PATNUM AND D.EXMDAT = A.EXMDAT AND D.EXMSBK = A.EXMSBK"
      << "   AND D.EXMTYP = A.EXMTYP AND D.EXMKND = A.EXMKND AND D.EXMSEQ = A.EXMSEQ AND D.ORDDAT = A.ORDDAT"
      << "   AND (D.EXMSEQ = '1' OR D.KNDTYP IN ('01', '11'))"
      << "   AND E.EXAMYY = D.EXAMYY AND E.EXMCOD = D.EXMCOD AND E.INSCOD > ' '"
      << "   AND ((E.RSLTYP IN ('D', 'W') AND D.RESLT1 > ' ') OR E.RSLTYP = 'T')";
    // The parameters are bound once the statement text is complete and before it is opened.
    trans::bindFirstRounds(q, f, true);
    q.open();
    const db::ResultSet& r = q.result();
    QStringList rows;
    for (int row = 0; row < r.rows; ++row) {
        QStringList cells;
        for (const QString& c : columns)
            cells << r.at(r.indexOf(c), row);
        rows << cells.join('|');
    }
    // Both sides are sorted in the program, so a difference in the engines' text ordering cannot
    // make equal sets look different.
    rows.sort();
    return rows;
}

}  // namespace

TEST_P(TransmissionResults, TheSetHoldsTheRowsOfTheSingleStatementItReplaces)
{
    const QStringList columns = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "PKGCOD",
                                 "CUSTCD", "RESNUM", "PATNME", "OPENNO", "MANANO", "SIZTYP", "CUSTNO", "EXMCOD",
                                 "KNDTYP", "EXMNME", "INSAMT", "INSCOD", "RSLTYP", "INSCD2", "RESLT1", "JUGTYP",
                                 "MALELP", "MALEHP", "RLTCOD"};
    // Each state adds to the ones before: women's and men's limits, a result equal
    // to a word limit, a text item, results outside, at and without limits, a row
    // twice, a number too short for the sex digit, limits with blanks, an item row
    // of another year.
    const char* const states[] = {
        "",
        "UPDATE IMEXAMMT SET RESLT1 = '음성' WHERE PATNUM = 'P01' AND EXMSEQ = '1' AND EXMCOD = 'R02'",
        "UPDATE IMEXAMMT SET RESLT1 = '8' WHERE PATNUM = 'P02' AND EXMCOD = 'R01'",
        "UPDATE QVSITEMT SET MALELP = ' 10 ', FELEHP = NULL WHERE EXMCOD = 'R01'",
        "UPDATE IMPATBAT SET RESNO = '850202' WHERE PATNUM = 'P02'",
        "UPDATE IMEXAMMT SET RESLT1 = '-1.5e1' WHERE PATNUM = 'P01' AND EXMSEQ = '2' AND EXMCOD = 'R01'",
        // An item row of another year: its item is that year's.
        "INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, NATAMT, INSCOD, RSLTYP, RLTCOD)"
        " VALUES ('2024', 'R01', 'item R01 of 2024', 90, 'J01', 'W', 'L01')",
        "UPDATE IMEXAMMT SET EXAMYY = '2024' WHERE PATNUM = 'P01' AND EXMSEQ = '2' AND EXMCOD = 'R01'",
    };
    // The changes are never undone. After the third, P02's missing upper limit counts as 0 and her
    // 8 fails, and after the fourth she is judged by the men's 10 to 20. "-1.5e1" is -15 and lies
    // below them. The 2024 item has no effect until the last state moves P01's second-round row to
    // that year, which turns it into a word item with code J01.
    for (const char* change : states) {
        if (*change)
            exec("QVSOCSD", change);
        IIMRESVMT r;
        // Requiring at least one row keeps two empty lists from passing as equal.
        ASSERT_GT(r.SelectClaimResults(period()), 0) << change;
        QStringList rows = rowsOf(r, columns);
        rows.sort();
        EXPECT_EQ(rows, resultsAsOneStatement(period(), columns)) << change;
    }
}

TEST_P(TransmissionResults, ItemAnswersWithTheCodeStoredOnTheItemRow)
{
    examItem("P01", "1", "OY001", "01", {{"SPCOD2", "S1"}});
    examItem("P01", "1", "OY051", "01", {{"SPCOD2", "H1"}});
    examItem("P01", "2", "OY051", "01", {{"SPCOD2", "H2"}});  // the second round is never read
    examItem("P02", "1", "OY051", "01", {{"SPCOD2", "H3"}});
    masterItem("OY001", "0", {{"RLTCOD", "K1"}});
    masterItem("OY051", "0");
    // No helper here stores OY211, so this changes the row the fixture already holds. Its S2 shows
    // which row the second line of the first read comes from.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET SPCOD2 = 'S2' WHERE EXMCOD = 'OY211'");

    IIMRESVMT symptoms;
    ASSERT_EQ(symptoms.SelectClaimItemExaminees(period(), "OY001"), 2);
    // Asking for OY001 also brings the OY211 row. INSCOD is the SPCOD2 of the item row, RLTCOD
    // comes from the item master, and EXMCOD stays empty in this set.
    EXPECT_EQ(rowsOf(symptoms, {"PATNUM", "INSCOD", "RLTCOD", "SIZTYP", "EXMCOD"}),
              QStringList({"P01|S1|K1|1|", "P01|S2||1|"}));
    IIMRESVMT history;
    ASSERT_EQ(history.SelectClaimItemExaminees(period(), "OY051"), 2);
    EXPECT_EQ(rowsOf(history, {"PATNUM", "INSCOD", "SIZTYP", "MANANO"}), QStringList({"P01|H1|1|M001", "P02|H3||"}));
    // An empty item code selects nothing and answers -1.
    EXPECT_EQ(IIMRESVMT().SelectClaimItemExaminees(period(), ""), -1);

    exec("QVSOCSD", "UPDATE IMCUSTMT SET SIZTYP = '2' WHERE CUSTCD = 'C001'");
    IIMRESVMT large;
    ASSERT_EQ(large.SelectClaimItemExaminees(period({{"PATNUM", "P01"}}), "OY051"), 1);
    // Size type "1" was reported as it stands, but "2" comes back blank. A letter is refused
    // below, with P02 and the size named in the message.
    EXPECT_EQ(large.SIZTYP.at(0), "");
    exec("QVSOCSD", "UPDATE IMCUSTMT SET SIZTYP = 'A' WHERE CUSTCD = 'C002'");
    const QString message = refusal([] { return IIMRESVMT().SelectClaimItemExaminees(period(), "OY051"); });
    EXPECT_TRUE(message.contains("P02") && message.contains("사업장 규모")) << message.toStdString();
}

TEST_P(TransmissionResults, QuestionnaireAnswersOfQuestionsWithACorporationCode)
{
    code("QUS", "Q1", "질문1", {{"DTLTYP", "0101"}});
    code("QUS", "Q2", "질문2");
    code("QUS", "Q4", "질문4", {{"DTLTYP", "0101"}});
    code("QUS", "Q5", "질문5", {{"DTLTYP", "0203"}});
    answer("P01", "1", "Q1", "1");
    answer("P01", "1", "Q2", "1");  // no corporation code
    answer("P01", "1", "Q3", "1");  // no question row
    answer("P01", "1", "Q4", "1");  // same code and value as Q1: one row
    answer("P01", "1", "Q5", "3");
    answer("P01", "2", "Q5", "4");  // second round
    answer("P02", "1", "Q1", "2");
    IIMRESVMT r;
    ASSERT_EQ(r.SelectClaimQuestionnaire(period()), 3);
    // INSCOD is the question's DTLTYP. Of P01's answers only 0101 with value 1 and 0203 with value
    // 3 remain, because Q1 and Q4 fall together, Q2 and Q3 have no code to report, and the
    // second-round value 4 is not read.
    EXPECT_EQ(rowsOf(r, {"RESNUM", "EXMSEQ", "CUSTCD", "INSCOD", "QUEVAL", "PATNUM"}),
              QStringList({"8001011234567|1|C001|0101|1|P01", "8001011234567|1|C001|0203|3|P01",
                           "8502022345678|1|C002|0101|2|P02"}));
}

QVS_BOTH_ENGINES(TransmissionResults);
