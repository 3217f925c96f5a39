/*
 * Checks reading, listing, linking and writing of finding patterns. One helper stores patterns
 * that differ in name, use flag, package, relation and tag, and the tests select them by these
 * fields. Links to items live in a second table, which ListUsed consults and which deleting a
 * pattern leaves alone. The methods fill different sets of fields, so several checks look for a
 * field that stays null although the row has a value.
 */
#include "platform/db/Errors.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMPITEMT.h"
#include "support/DbFixture.h"

namespace {

void putPattern(const QString& code, const QString& name, const QString& use = "Y", const QString& pkg = "P1",
             const QString& rel = "REL01", const QString& tag = "T1")
{
    // JUGCD2 is filled here so that the writer test can see an update without it blank the column.
    RIMJUDGPT().Insert({.JUGCOD = code,
                        .JUGNME = name,
                        .JUGTXT = "조치 " + name,
                        .PKGCOD = pkg,
                        .WOKCOD = "W1",
                        .MANCOD = "M1",
                        .DISCOD = "DIS001",
                        .RELCOD = rel,
                        .NOXCOD = "N1",
                        .INSCD1 = "I1",
                        .INSCD2 = "K1",
                        .TAGCOD = tag,
                        .RSLTYP = "R",
                        .JUGTYP = "B",
                        .SELTYP = "Y",
                        .USETYP = use,
                        .PRNTYP = "N",
                        .JUGCD2 = "J0000"});
}

}  // namespace

class FindingPatterns : public DbTest {
protected:
    QStringList tables() const override { return {"IMJUDGPT", "IMPITEMT"}; }
};

TEST_P(FindingPatterns, SelectByKeyFillsAllButTheResultBasis)
{
    putPattern("J0001", "고혈압");
    RIMJUDGPT r;
    EXPECT_EQ(r.SelectByKey("J0002"), -1);
    EXPECT_TRUE(r.JUGNME.isNull());
    ASSERT_EQ(r.SelectByKey("J0001"), 1);
    EXPECT_EQ(r.JUGTXT.text(), "조치 고혈압");
    EXPECT_EQ(r.JUGCD2.text(), "J0000");
    EXPECT_EQ(r.PRNTYP.text(), "N");
    // The stored value is "R", but SelectByKey does not read this column. List does, as the next
    // test shows.
    EXPECT_TRUE(r.RSLTYP.isNull());
}

TEST_P(FindingPatterns, ListsSkipBlankCodesAndSortByName)
{
    putPattern("J0003", "가");
    putPattern("J0001", "나", "N", "P2", "REL02", "T2");
    putPattern("J0002", "가");
    // Written with direct SQL. The row is in use and its name "0" would sort ahead of the others,
    // so it would show up first in the lists if blank codes were not skipped.
    exec("QVSOCSD", "INSERT INTO IMJUDGPT (JUGCOD, JUGNME, USETYP) VALUES (' ', '0', 'Y')");
    RIMJUDGPT r;
    ASSERT_EQ(r.List("", "", "", "", ""), 3);
    // Sorted by name and then by code: the two patterns named "가" come as J0002, J0003, although
    // J0003 was stored first.
    EXPECT_EQ(r.JUGCOD.list(), QStringList({"J0002", "J0003", "J0001"}));
    EXPECT_EQ(r.RSLTYP[0], "R");
    EXPECT_EQ(RIMJUDGPT().List("", "P2", "", "", ""), 1);
    EXPECT_EQ(RIMJUDGPT().List("", "", "REL02", "T2", "N"), 1);
    // Tag T2 belongs to J0001 alone, which is not in use, so the filters combined leave nothing
    // and the result is -1.
    EXPECT_EQ(RIMJUDGPT().List("", "", "", "T2", "Y"), -1);
    RIMJUDGPT s;
    ASSERT_EQ(s.ListByNameOrCode(""), 2);  // patterns in use
    EXPECT_EQ(s.JUGCOD.list(), QStringList({"J0002", "J0003"}));
    EXPECT_TRUE(s.PRNTYP.isNull());
    putPattern("J0004", "만성 신장병");
    // The search text may stand in the middle of the name. The second call on the same object
    // replaces the earlier list.
    ASSERT_EQ(s.ListByNameOrCode("신장"), 1);
    EXPECT_EQ(s.JUGCOD[0], "J0004");
    EXPECT_EQ(RIMJUDGPT().ListByNameOrCode("0003"), 1);
}

TEST_P(FindingPatterns, ListUsedSplitsPatternsByTheirItemLinks)
{
    putPattern("J0001", "a");
    putPattern("J0002", "b");
    putPattern("J0003", "c");
    // Not in use, so it must be missing from both halves, even though it gets a link below.
    putPattern("J0004", "d", "N");
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0002", .EXMCOD = "C4872"});
    RIMPITEMT().Insert({.GRPCOD = "XYZ", .JUGCOD = "J0003", .EXMCOD = "C4872"});  // any group counts
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0004", .EXMCOD = "C4872"});
    RIMJUDGPT with, without;
    ASSERT_EQ(with.ListUsed("", "", "", "Y"), 2);
    EXPECT_EQ(with.JUGCOD.list(), QStringList({"J0002", "J0003"}));
    ASSERT_EQ(without.ListUsed("", "", "", "N"), 1);
    EXPECT_EQ(without.JUGCOD.list(), QStringList({"J0001"}));
    // An empty flag yields one pattern, the same count as "N", and not the three patterns in use.
    EXPECT_EQ(RIMJUDGPT().ListUsed("", "", "", ""), 1);
    EXPECT_EQ(RIMJUDGPT().ListUsed("J0002", "", "", "Y"), 1);
}

TEST_P(FindingPatterns, WritersKeepTheirColumnsAndDeleteLeavesTheLinks)
{
    putPattern("J0001", "a");
    RIMJUDGPT().Update({.JUGCOD = "J0001",
                        .JUGNME = "new",
                        .JUGTXT = "t",
                        .PKGCOD = "P9",
                        .WOKCOD = "W9",
                        .MANCOD = "M9",
                        .DISCOD = "D9",
                        .RELCOD = "R9",
                        .NOXCOD = "N9",
                        .INSCD1 = "X1",
                        .INSCD2 = "X2",
                        .TAGCOD = "T9",
                        .RSLTYP = "Q",
                        .JUGTYP = "C",
                        .SELTYP = "N",
                        .USETYP = "Y",
                        .PRNTYP = "Y"});
    // Has to follow the full update, which has just set these two columns to X1 and X2. The other
    // columns keep what the update wrote.
    RIMJUDGPT().UpdateInsuranceCodes("J0001", "E1", "E2");
    RIMJUDGPT r;
    ASSERT_EQ(r.List("J0001", "", "", "", ""), 1);
    EXPECT_EQ(r.JUGNME[0], "new");
    EXPECT_EQ(r.RSLTYP[0], "Q");
    EXPECT_EQ(r.INSCD1[0], "E1");
    EXPECT_EQ(r.INSCD2[0], "E2");
    // The update row did not name JUGCD2, and the column went from "J0000" to empty. A caller that
    // wants to keep the value must pass it.
    EXPECT_EQ(r.JUGCD2[0], "");
    EXPECT_THROW(putPattern("J0001", "dup"), db::DbError);
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = "C4872"});
    RIMJUDGPT().Delete("J0001");
    EXPECT_EQ(RIMJUDGPT().SelectByKey("J0001"), -1);
    // The link outlives its pattern, so removing links is a separate step for the caller.
    EXPECT_EQ(RIMPITEMT().SelectByKey("EXM", "J0001", "C4872"), 1);
}

QVS_BOTH_ENGINES(FindingPatterns);
