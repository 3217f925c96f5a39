/*
 * Checks how entered results, their interpretations and the request for a judgement are stored for
 * a visit, and when they are refused. Each test first stores a visit with received(), then adds
 * its items with entered(), calls the function under test and reads the columns back. A visit with
 * status D counts as judged and takes no more changes, except that cancelling a request can undo a
 * D which the request itself set.
 */
#include "JudgementFixture.h"
#include "screens/results/ResultEntry.h"

#include <gtest/gtest.h>

using namespace rlt011;

namespace {

class ResultEntryWrites : public JudgementTest {
protected:
    // A received visit, not yet requested, with its items entered on the screen.
    VisitDay received(const JudgedVisit& v, const QString& status = "B")
    {
        // The caller may pass D to start from a judged visit. The request flag is N either way, so
        // a refusal then comes from the status.
        visit(v, {}, "C1", "P01", {{"JUGTYP", "N"}, {"STATUS", status}, {"RSLTYP", "N"}, {"JUGDOT", "DR1"}});
        return {v.PATNUM, v.EXMDAT(), "1", "1", v.EXMKND, v.EXMSEQ, v.ORDDAT};
    }
    void entered(const JudgedVisit& v, const QString& code, const QString& result, const QString& rsltyp = "D")
    {
        // The item's master row is shared between visits. Two patients with HC001 would otherwise
        // insert it twice.
        if (column("QVSOCSD", "SELECT EXMCOD FROM QVSITEMT WHERE EXMCOD = '" + code + "'").isEmpty())
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"RSLTYP", rsltyp}, {"CHATYP", "Y"}});
        item(v, code, rsltyp, result);
    }
    static QString visitColumns(const JudgedVisit& v)
    {
        // Gives request flag, request date, status, judgement date and result flag, parted by
        // slashes. An empty date leaves its place blank, so N//B//N is a received visit without a
        // request. The filter is the patient alone, which works because each has one visit here.
        const QStringList c = column("QVSOCSD", "SELECT JUGTYP || '/' || COALESCE(REQDAT, '') || '/' || STATUS || '/' "
                                                "|| COALESCE(JUGDAT, '') || '/' || COALESCE(RSLTYP, '') "
                                                "FROM IMRESVMT WHERE PATNUM = '" + v.PATNUM + "'");
        return c.value(0);
    }
    static QString text2(const JudgedVisit& v, const QString& code)
    {
        return column("QVSOCSD", "SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE PATNUM = '" + v.PATNUM +
                                     "' AND EXMCOD = '" + code + "'")
            .value(0);
    }
};

TEST_P(ResultEntryWrites, MissingMarkReadsTheVisitsEmptyItems)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1"}, b{"P2"};
    const VisitDay va = received(a), vb = received(b);
    entered(a, "HC001", "1");
    entered(a, "HC002", "");
    entered(a, "HA001", "170");
    entered(b, "HC001", "");
    entered(b, "HC004", "");
    // HC002 is empty here and the visit still gets no mark, so a single empty item need not count
    // as missing. The second visit has no result at all and is marked.
    EXPECT_EQ(MissingMarkOf(va), "");
    EXPECT_EQ(MissingMarkOf(vb), QStringLiteral("◀"));
}

TEST_P(ResultEntryWrites, SaveWritesResultsAndInterpretationsTogether)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1"};
    const VisitDay v = received(a);
    entered(a, "HA001", "170");
    entered(a, "L0MC3711", "99");
    entered(a, "HH006", "", "T");
    entered(a, "OY104", "", "T");
    // Results are saved by order number, so the numbers have to follow the order in which the
    // items were entered: ord[0] is HA001 and ord[1] is L0MC3711.
    const QStringList ord = column("QVSOCSD", "SELECT ORDNUM FROM IMEXAMMT WHERE PATNUM = 'P1' ORDER BY ORDNUM");
    ASSERT_EQ(ord.size(), 4);
    const Save s = SaveResults(v, {{ord[0], "171"}, {ord[1], ""}},
                               {.lungCode = "MIX01", .lungText = "혼합성", .lungType = "B", .hepatitis = "보균자"});
    EXPECT_EQ(s, Save::Done);
    EXPECT_EQ(result(a, "HA001"), "171");
    EXPECT_EQ(result(a, "L0MC3711"), "");  // a cleared result saves empty
    EXPECT_EQ(MissingMarkOf(v), QStringLiteral("◀"));
    // The interpretations go to the second result column of fixed items, the lung text to HH006
    // and the hepatitis text to OY104. The lung finding is also kept with its code in IMEXRAYT.
    EXPECT_EQ(text2(a, "HH006"), QStringLiteral("혼합성"));
    EXPECT_EQ(text2(a, "OY104"), QStringLiteral("보균자"));
    EXPECT_TRUE(isStamp(column("QVSOCSD", "SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD = 'OY104'").value(0)));
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD || '/' || JUGNME FROM IMEXRAYT WHERE EXMCOD = 'HH006'"),
              QStringList{QStringLiteral("MIX01/혼합성")});
    // A second save replaces the finding row, never adds one.
    SaveResults(v, {}, {.lungCode = "NORM", .lungText = "정상", .lungType = "A"});
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMEXRAYT WHERE EXMCOD = 'HH006'"), QStringList{"NORM"});
}

TEST_P(ResultEntryWrites, JudgedVisitIsReadOnly)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1"};
    const VisitDay v = received(a, "D");
    entered(a, "HA001", "170");
    entered(a, "OY116", "", "T");
    const QString ord = column("QVSOCSD", "SELECT ORDNUM FROM IMEXAMMT WHERE EXMCOD = 'HA001'").value(0);
    // The result and the interpretation are refused together, and the value read back is still the
    // old 170.
    EXPECT_EQ(SaveResults(v, {{ord, "180"}}, {.hepatitis = "면역자"}), Save::Judged);
    EXPECT_EQ(result(a, "HA001"), "170");
    EXPECT_FALSE(StoreScoreText(v, "OY116", QStringLiteral("소음(75%)")));
    EXPECT_EQ(text2(a, "OY116"), "");
    EXPECT_EQ(RequestJudgement(v, "20250311", "DR1"), Request::Judged);
}

TEST_P(ResultEntryWrites, ScoreTextStoredOnlyWhenItChanges)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1"};
    const VisitDay v = received(a);
    entered(a, "OY116", "", "T");
    EXPECT_TRUE(StoreScoreText(v, "OY116", QStringLiteral("소음(75%)")));
    EXPECT_EQ(text2(a, "OY116"), QStringLiteral("소음(75%)"));
    EXPECT_TRUE(isStamp(column("QVSOCSD", "SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD = 'OY116'").value(0)));
    // False means nothing was written. The same answer comes for a judged visit, so a caller
    // cannot tell the two apart from it.
    EXPECT_FALSE(StoreScoreText(v, "OY116", QStringLiteral("소음(75%)")));
}

TEST_P(ResultEntryWrites, RequestAndCancelOfAnImmediateKind)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1", "95"};
    const VisitDay v = received(a);
    EXPECT_EQ(RequestJudgement(v, "20250311", "DR1"), Request::Done);
    // For kind 95 the request also judges the visit: the status goes straight to D, and the
    // judgement date equals the request date.
    EXPECT_EQ(visitColumns(a), "Y/20250311/D/20250311/N");
    EXPECT_EQ(CancelRequest(v, "Y", "DR1"), Request::Done);  // the stored "D" was set by the request
    EXPECT_EQ(visitColumns(a), "N//B//N");
}

TEST_P(ResultEntryWrites, CancelRefusesAVisitJudgedMeanwhile)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit a{"P1"};
    const VisitDay v = received(a);
    EXPECT_EQ(RequestJudgement(v, "20250311", "DR1"), Request::Done);
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = 'P1'");
    // Here the D was set after the request by someone else, so the cancel must not undo it, and
    // flag and request date stay in place.
    EXPECT_EQ(CancelRequest(v, "Y", "DR1"), Request::Judged);
    EXPECT_EQ(visitColumns(a), "Y/20250311/D//N");
}

TEST_P(ResultEntryWrites, RequestAllTakesReceivedCompleteRowsOnly)
{
    if (!ready())
        GTEST_SKIP();
    const JudgedVisit ok{"P1"}, marked{"P2"}, judged{"P3"}, asked{"P4"};
    std::vector<ListedVisit> rows = {
        {.key = received(ok), .STATUS = "B", .JUGTYP = "N", .mark = ""},
        {.key = received(marked), .STATUS = "B", .JUGTYP = "N", .mark = QStringLiteral("◀")},
        {.key = received(judged, "D"), .STATUS = "D", .JUGTYP = "N", .mark = ""},
        {.key = received(asked), .STATUS = "B", .JUGTYP = "Y", .mark = ""}};
    // The result holds the positions of the rows requested, here only position 0. The decision
    // uses the list row: the fourth visit is stored with N, but its row says Y and is skipped.
    EXPECT_EQ(RequestAll(rows, "20250311"), std::vector<int>{0});
    // Requesting from the list sets the last flag to Y, whereas the single request above leaves it
    // at N.
    EXPECT_EQ(visitColumns(ok), "Y/20250311/B//Y");
    EXPECT_EQ(visitColumns(marked), "N//B//N");
    EXPECT_EQ(visitColumns(judged), "N//D//N");
}

QVS_BOTH_ENGINES(ResultEntryWrites);

}  // namespace
