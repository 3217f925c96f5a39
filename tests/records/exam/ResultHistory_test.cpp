/*
 * Checks the RIMEXAMMT reads that set an examinee's results from several rounds or dates side by
 * side, list them by date, or pick out flagged ones. The tests store masters, visits and item
 * rows, then call a list method on a fresh object, which holds the rows found as columns to
 * compare. The call returns the row count, or -1 when nothing matches. Rows that must stay out are
 * stored beside those that must come back, so a lost condition shows as an extra row or a wrong
 * value.
 */
#include "ExamFixture.h"

namespace {

const QString kD1 = "20250310", kD2 = "20250410", kD3 = "20240310", kD4 = "20240410";

}  // namespace

class ResultHistory : public ExamTest {
protected:
    void SetUp() override
    {
        ExamTest::SetUp();
        if (!ready())
            return;
        // The round lists return this group's code in PRNGRP and its name in GRPNME, so their
        // expected values depend on this row.
        printGroup("01", "혈액", "1");
    }
    // An item row of round `round` examined on `date`, with a result.
    void result(const QString& exmcod, const QString& round, const QString& date, const QString& reslt1,
                ColumnTexts given = {})
    {
        // The given columns are laid over the row last, so a test can replace defaults such as
        // ORDNUM or EXMKND as well as the columns set here.
        IMEXAMMTRow r = itemRow(exmcod, {{"EXMSEQ", round}, {"ORDDAT", date}, {"RESLT1", reslt1}});
        putRow(setColumns(r, given));
    }
    // Each row's texts of the given fields, joined by "|".
    static QStringList lines(const RIMEXAMMT& r, const QStringList& fields)
    {
        QStringList out;
        // A read may leave EXMCOD unfilled, so the longest of three columns decides how many lines
        // there are.
        for (int i = 0; i < r.EXMCOD.count() || i < r.EXMTYP.count() || i < r.RESLT1.count(); ++i) {
            QStringList cells;
            for (const QString& f : fields)
                cells << r.field(f)->at(i);
            out << cells.join("|");
        }
        return out;
    }
};

TEST_P(ResultHistory, RecheckItemsAreTheFlaggedNumericAndWordResultsUpToTheDate)
{
    for (const QString& c : QStringList{"A1", "A2", "A3", "A4", "A5", "A6", "A7"})
        master(c, {{"MALELP", "1"}, {"FELEHP", "9"}});
    // Only A1 and A2 qualify. "R1" counts as a flag like "R", and the flag may stand in JUGTYP or
    // JUGTP2. A3 has no R flag, A4 is a text result, A5 is blank and A7 is not in use.
    result("A1", "1", kD1, "5", {{"JUGTYP", "R1"}});
    result("A2", "1", kD1, "10", {{"JUGTP2", "R"}, {"RSLTYP", "W"}});
    result("A3", "1", kD1, "4", {{"JUGTYP", "A"}, {"JUGTP2", "B"}});
    result("A4", "1", kD1, "4", {{"JUGTYP", "R"}, {"RSLTYP", "T"}});
    result("A5", "1", kD1, " ", {{"JUGTYP", "R"}});
    // Too late for the call dated kD1, but the third row once the date is left empty.
    result("A6", "1", kD2, "3", {{"JUGTYP", "R"}});
    result("A7", "1", kD1, "2", {{"JUGTYP", "R"}, {"USETYP", "N"}});
    RIMEXAMMT r;
    ASSERT_EQ(r.ListRecheckResults({kPat, "", "", "", "", "", kD1}), 2);
    // A2 comes before A1, so the rows are not in item code order.
    EXPECT_EQ(lines(r, {"EXMCOD", "RESLT1", "JUGTYP", "JUGTP2", "EXMNME", "MALELP", "FELEHP"}),
              QStringList({"A2|10||R|k-A2|1|9", "A1|5|R1||k-A1|1|9"}));
    EXPECT_TRUE(r.PRNGRP.isNull());
    // Without the date every visit of the examinee; other key parts narrow.
    EXPECT_EQ(RIMEXAMMT().ListRecheckResults({kPat, "", "", "", "", "", ""}), 3);
    EXPECT_EQ(RIMEXAMMT().ListRecheckResults({kPat, "", "", "", "", "2", ""}), -1);
    EXPECT_EQ(RIMEXAMMT().ListRecheckResults({"P0009", "", "", "", "", "", ""}), -1);
}

TEST_P(ResultHistory, ResultsAcrossRoundsSideBySide)
{
    master("A1", {{"MALELB", "2"}});
    master("A2", {{"PRNSEQ", "002"}});
    master("HC001", {{"PRNSEQ", "003"}});
    master("B1", {{"EXMTYP", "N"}});
    master("C1", {{"PRNSEQ", "004"}});
    master("T1", {{"PRNSEQ", "005"}, {"RSLTYP", "T"}});
    result("A1", "1", kD1, "5");
    // HC003 has no master of its own here. Its result is expected on the HC001 line, under that
    // item's name.
    result("HC003", "1", kD1, "7");
    result("B1", "1", kD1, "1");
    result("T1", "1", kD1, "", {{"RSLTYP", "T"}});
    result("A1", "2", kD2, "6");
    result("A2", "2", kD2, "8");
    result("A1", "1", kD3, "4");  // the latest earlier first round
    result("A1", "2", kD4, "3");  // and its second round
    result("A1", "1", kD4, "2");  // a first-round row on that date
    result("C1", "3", kD1, "9");
    result("C1", "4", kD2, "11");
    result("A1", "2", kD2, "99", {{"EXMKND", "02"}});  // another kind

    const QStringList fields = {"EXMCOD", "EXMNME", "RSLTYP", "RESLT1", "RESLT2", "RESLT3", "RESLT4"};
    RIMEXAMMT r;
    // The four dates fill RESLT1 to RESLT4: round "1" on kD1, "2" on kD2, "1" on kD3 and "2" on
    // kD4, which gives A1 the values 5, 6, 4, 3. B1 drops out through its master's EXMTYP "N",
    // while T1 keeps its line without a value.
    ASSERT_EQ(r.ListResultsAcrossRounds(kPat, "01", "1", kD1, kD2, kD3, kD4, ""), 4);
    EXPECT_EQ(lines(r, fields),
              QStringList({"A1|n-A1|D|5|6|4|3", "A2|n-A2|D||8||", "HC001|n-HC001|D|7|||", "T1|n-T1|T||||"}));
    EXPECT_EQ(r.MALELB[0], "2");
    EXPECT_EQ(r.PRNGRP[0], "01");
    EXPECT_EQ(r.GRPNME[0], "혈액");

    // The first round only: RESLT4 from the first-round rows on ORDDT4.
    RIMEXAMMT first;
    // A2 has a row on kD2 alone, so it goes when that date is empty, and T1 goes through the type
    // "D".
    ASSERT_EQ(first.ListResultsAcrossRounds(kPat, "01", "", kD1, "", kD3, kD4, "D"), 2);
    EXPECT_EQ(lines(first, fields), QStringList({"A1|n-A1|D|5||4|2", "HC001|n-HC001|D|7|||"}));

    // Round "3" reads the pair "3" and "4".
    RIMEXAMMT later;
    ASSERT_EQ(later.ListResultsAcrossRounds(kPat, "01", "3", kD1, kD2, "", "", ""), 1);
    EXPECT_EQ(lines(later, fields), QStringList({"C1|n-C1|D|9|11||"}));
    EXPECT_EQ(RIMEXAMMT().ListResultsAcrossRounds(kPat, "01", "1", kD1, "", "", "", "W"), -1);
}

TEST_P(ResultHistory, RoundResultsOfReceivedAndJudgedVisits)
{
    master("A1");
    master("A2", {{"PRNSEQ", "002"}});
    master("T1", {{"PRNSEQ", "003"}, {"RSLTYP", "T"}});
    visit({{"EXMSEQ", "1"}, {"ORDDAT", kD1}, {"STATUS", "B"}});
    visit({{"EXMSEQ", "2"}, {"ORDDAT", kD2}, {"STATUS", "D"}});
    visit({{"EXMSEQ", "3"}, {"ORDDAT", kD3}, {"STATUS", "A"}});
    result("A1", "1", kD1, "5");
    result("T1", "1", kD1, "", {{"RSLTYP", "T"}});
    result("A1", "2", kD2, "6");
    result("A2", "2", kD2, "8");
    result("A1", "3", kD3, "7");  // its visit is only reserved
    result("A2", "1", kD2, "1");  // no visit of round "1" on that date

    const QStringList fields = {"EXMCOD", "EXMNME", "RSLTYP", "RESLT1", "RESLT2", "RESLT3"};
    RIMEXAMMT r;
    // With an empty type the text item T1 stays out, unlike in the list across rounds; it has to
    // be asked for with "T". RESLT3 is empty because the visit on kD3 has status "A".
    ASSERT_EQ(r.ListRoundResults(kPat, "01", kD1, kD2, kD3, ""), 2);
    EXPECT_EQ(lines(r, fields), QStringList({"A1|n-A1|D|5|6|", "A2|n-A2|D||8|"}));
    EXPECT_EQ(r.GRPNME.list(), QStringList({"혈액", "혈액"}));
    RIMEXAMMT t;
    ASSERT_EQ(t.ListRoundResults(kPat, "01", kD1, "", "", "T"), 1);
    EXPECT_EQ(t.EXMCOD[0], "T1");
    RIMEXAMMT one;
    ASSERT_EQ(one.ListRoundResults(kPat, "01", kD1, "", "", ""), 1);
    EXPECT_EQ(lines(one, fields), QStringList({"A1|n-A1|D|5||"}));
    EXPECT_EQ(RIMEXAMMT().ListRoundResults(kPat, "02", kD1, kD2, "", ""), -1);
}

TEST_P(ResultHistory, AudiogramLinesCarryTheirFrequenciesInOrder)
{
    result("OHA00", "1", kD1, "10");
    result("OHA13", "1", kD1, "20");
    result("OHB49", "1", kD1, "30");
    result("OHB63", "1", kD1, "35");
    result("OHA01", "1", kD1, "99", {{"ORDNUM", "0"}});  // not a numbered row
    result("OHA02", "1", kD1, "");
    result("OHA00", "2", kD1, "9");  // the same date in round "2"
    const QStringList fields = {"EXMTYP", "EXMTP2", "EXMTP3", "RESLT1", "RESLT2", "RESLT3",
                                "RESLT4", "RESLT5", "RESLT6", "RESLT7", "RESLT8", "RESLT9"};
    RIMEXAMMT r;
    ASSERT_EQ(r.ListAudiogramRows(kPat, "01", "1", kD1), 2);
    EXPECT_EQ(lines(r, fields), QStringList({"좌|기도|1|10||||||||20", "우|골도|4|30||||||||35"}));
    // Values of several rounds meet in one line, the greater text winning.
    RIMEXAMMT all;
    ASSERT_EQ(all.ListAudiogramRows(kPat, "", "", ""), 2);
    // Compared as text "9" is greater than "10", so round "2" wins over round "1" here.
    EXPECT_EQ(all.RESLT1[0], "9");
    EXPECT_EQ(RIMEXAMMT().ListAudiogramRows(kPat, "01", "1", kD2), -1);
}

TEST_P(ResultHistory, PreviousResultsOfJudgedVisitsNewestFirst)
{
    master("A1");
    const std::vector<std::tuple<QString, QString, QString>> visits = {
        {"20240310", "D", "5"}, {"20250310", "D", "6"}, {"20250101", "B", "7"}, {"20250311", "D", "8"}};
    for (const auto& [date, status, value] : visits) {
        visit({{"EXMDAT", date}, {"ORDDAT", date}, {"STATUS", status}});
        result("A1", "1", date, value, {{"EXMDAT", date}});
    }
    RIMEXAMMT r;
    // Both ends of the date range count. The value 7 is left out by its visit's status "B", and 8
    // lies one day past the end.
    ASSERT_EQ(r.ListPreviousResults(kPat, "01", "1", "20240310", "20250310", "A1"), 2);
    EXPECT_EQ(r.RESLT1.list(), QStringList({"6", "5"}));
    EXPECT_EQ(r.RSLTYP.list(), QStringList({"D", "D"}));
    EXPECT_TRUE(r.EXMCOD.isNull());
    EXPECT_EQ(RIMEXAMMT().ListPreviousResults(kPat, "01", "2", "20240310", "20250310", "A1"), -1);
    // An empty item code matches nothing; it does not mean every item.
    EXPECT_EQ(RIMEXAMMT().ListPreviousResults(kPat, "01", "1", "20240310", "20250310", ""), -1);
}

QVS_BOTH_ENGINES(ResultHistory);
