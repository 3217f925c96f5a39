/*
 * Checks two kinds of link held under a pattern code JUGCOD: RIMPITEMT ties it to examination
 * items, RIMJUDGQT to codes of the code table group MAN. Both follow the same plan: links are
 * stored, the name lists join them to their master rows, and the selectable lists return the
 * master rows not yet linked. A link without a master row stays stored but does not show in the
 * joined lists.
 */
#include "platform/db/Errors.h"
#include "records/master/RIMJUDGQT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPITEMT.h"
#include "support/DbFixture.h"

class PatternLinks : public DbTest {
protected:
    QStringList tables() const override { return {"IMPITEMT", "IMJUDGQT", "QVSITEMT", "IMOCODMT"}; }
    static void item(const QString& year, const QString& code, const QString& name, const QString& group,
                     const QString& rsltyp = "D")
    {
        exec("QVSOCSD", "INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, PRNGRP, RSLTYP) VALUES (:Y, :C, :N, :G, :R)",
             {{"Y", db::Value::fromText(year)}, {"C", db::Value::fromText(code)}, {"N", db::Value::fromText(name)},
              {"G", db::Value::fromText(group)}, {"R", db::Value::fromText(rsltyp)}});
    }
};

// EXMNME comes from the join with the items of the given year: A3 exists in 2023 alone and drops
// out, and the key read leaves EXMNME null. Group and pattern are optional filters, so A2 is found
// with both empty; without a year nothing is listed.
TEST_P(PatternLinks, ItemLinksListWithTheItemsOfTheYear)
{
    item("2024", "A1", "혈색소", "G1");
    item("2024", "A2", "요단백", "G2", "W");
    item("2023", "A3", "old", "G1");
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = "A1"});
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = "A2"});
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = "A3"});  // no row in 2024
    RIMPITEMT r;
    ASSERT_EQ(r.ListWithItemNames("EXM", "J0001", "", "2024"), 2);
    QStringList names = r.EXMNME.list();
    names.sort();
    EXPECT_EQ(names, QStringList({"요단백", "혈색소"}));
    EXPECT_EQ(RIMPITEMT().ListWithItemNames("", "", "A2", "2024"), 1);
    EXPECT_EQ(RIMPITEMT().ListWithItemNames("", "", "", ""), -1);
    RIMPITEMT k;
    EXPECT_EQ(k.SelectByKey("EXM", "J0001", "A9"), -1);
    ASSERT_EQ(k.SelectByKey("EXM", "J0001", "A2"), 1);
    EXPECT_TRUE(k.EXMNME.isNull());
}

// Only links of the same group and pattern take an item out: A1 is linked under EXM and goes, A2
// is linked under XYZ and stays. The item with a blank code is not listed either, which leaves A2
// and A3, or A2 alone within G1.
TEST_P(PatternLinks, SelectableItemsAreTheComplementWithinYearAndGroup)
{
    item("2024", "A1", "a", "G1");
    item("2024", "A2", "b", "G1");
    item("2024", "A3", "c", "G2");
    item("2023", "A1", "a", "G1");
    item("2024", " ", "blank", "G1");
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = "A1"});
    RIMPITEMT().Insert(
        {.GRPCOD = "XYZ", .JUGCOD = "J0001", .EXMCOD = "A2"});  // other group: still selectable for "EXM"
    RIMPITEMT r;
    ASSERT_EQ(r.ListSelectableItems("EXM", "J0001", "", "2024"), 2);
    QStringList codes = r.EXMCOD.list();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"A2", "A3"}));
    ASSERT_EQ(r.ListSelectableItems("EXM", "J0001", "G1", "2024"), 1);
    EXPECT_EQ(r.EXMCOD[0], "A2");
    EXPECT_EQ(r.RSLTYP[0], "D");
}

// Of five links the first call removes A2; the second, with an empty item, removes A1 and A3 of
// EXM/J0001, so the links of J0002 and of XYZ remain.
TEST_P(PatternLinks, ItemDeleteWithoutAnItemDropsEveryItemOfThePattern)
{
    for (const char* c : {"A1", "A2", "A3"})
        RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0001", .EXMCOD = c});
    RIMPITEMT().Insert({.GRPCOD = "EXM", .JUGCOD = "J0002", .EXMCOD = "A1"});
    RIMPITEMT().Insert({.GRPCOD = "XYZ", .JUGCOD = "J0001", .EXMCOD = "A1"});
    RIMPITEMT().Delete("EXM", "J0001", "A2");
    EXPECT_EQ(select("QVSOCSD", "SELECT * FROM IMPITEMT").rows, 4);
    RIMPITEMT().Delete("EXM", "J0001", "");
    EXPECT_EQ(select("QVSOCSD", "SELECT * FROM IMPITEMT WHERE JUGCOD = 'J0001' AND GRPCOD = 'EXM'").rows, 0);
    EXPECT_EQ(select("QVSOCSD", "SELECT * FROM IMPITEMT").rows, 2);
    RIMPITEMT().Delete("", "", "");  // an empty group and pattern match nothing
    EXPECT_EQ(select("QVSOCSD", "SELECT * FROM IMPITEMT").rows, 2);
}

// Order follows DTLSEQ, not the code: M2 has 001 and comes before M1 with 002. M4 belongs to group
// DIS, so its link is not shown. M3 is offered although its USETYP is 'N', so that flag does not
// filter the selectable list.
TEST_P(PatternLinks, ManagementCodesComeInCodeOrderAndNeedTheirCodeRow)
{
    RIMOCODMT().Insert({.GRPCOD = "MAN", .DTLCOD = "M1", .DTLNME = "운동", .DTLSEQ = "002", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "MAN", .DTLCOD = "M2", .DTLNME = "식이", .DTLSEQ = "001", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "MAN", .DTLCOD = "M3", .DTLNME = "금연", .DTLSEQ = "003", .USETYP = "N"});
    RIMOCODMT().Insert({.GRPCOD = "DIS", .DTLCOD = "M4", .DTLNME = "other group", .DTLSEQ = "001", .USETYP = "Y"});
    RIMJUDGQT q;
    EXPECT_EQ(q.ListWithNames("J0001"), -1);
    for (const char* c : {"M1", "M2", "M4"})
        RIMJUDGQT().Insert({.JUGCOD = "J0001", .MANCOD = c});
    ASSERT_EQ(q.ListWithNames("J0001"), 2);
    EXPECT_EQ(q.MANCOD.list(), QStringList({"M2", "M1"}));
    EXPECT_EQ(q.MANNME.list(), QStringList({"식이", "운동"}));
    RIMJUDGQT s;
    ASSERT_EQ(s.ListSelectableCodes("J0001"), 1);
    EXPECT_EQ(s.MANCOD[0], "M3");
    RIMJUDGQT().Insert({.JUGCOD = "J0001", .MANCOD = "M3"});
    EXPECT_EQ(RIMJUDGQT().ListSelectableCodes("J0001"), -1);
    EXPECT_EQ(RIMJUDGQT().ListSelectableCodes("J0002"), 3);
    // Links to M1, M2, M3 and M4 exist at this point; with the code row of M1 gone, only M2 and M3
    // still join.
    RIMOCODMT().Delete("MAN", "M1");
    EXPECT_EQ(RIMJUDGQT().ListWithNames("J0001"), 2);
    EXPECT_EQ(RIMJUDGQT().ListWithNames(), 2);
    EXPECT_EQ(RIMJUDGQT().SelectByKey("J0001", "M1"), 1);  // the link itself stays
}

// Unlike the item delete, an empty code throws here rather than clearing the whole pattern. A
// second link with the same pattern and code is refused, so two rows remain.
TEST_P(PatternLinks, ManagementDeleteRemovesOneCodeAndRefusesAnEmptyOne)
{
    RIMJUDGQT().Insert({.JUGCOD = "J0001", .MANCOD = "M1"});
    RIMJUDGQT().Insert({.JUGCOD = "J0001", .MANCOD = "M2"});
    EXPECT_THROW(RIMJUDGQT().Insert({.JUGCOD = "J0001", .MANCOD = "M2"}), db::DbError);
    EXPECT_THROW(RIMJUDGQT().Delete("J0001", ""), db::DbError);
    EXPECT_EQ(select("QVSOCSD", "SELECT * FROM IMJUDGQT").rows, 2);
    RIMJUDGQT().Delete("J0001", "M1");
    EXPECT_EQ(RIMJUDGQT().SelectByKey("J0001", "M1"), -1);
    EXPECT_EQ(RIMJUDGQT().SelectByKey("J0001", "M2"), 1);
}

QVS_BOTH_ENGINES(PatternLinks);
