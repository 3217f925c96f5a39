/*
 * Checks the lists that attach items or codes to a group and an owner code, on both database
 * engines, and then the SQL text that each engine is sent. The fixture supplies items of two
 * years; the tests add list rows through throwaway records and read them back through separate
 * ones, so a value seen in a read did not linger from the write. A list call returns the row count
 * and fills one array per column, or returns -1 when nothing matches.
 */
#include "PackageFixture.h"
#include "platform/core/Settings.h"
#include "records/master/RIMOCODET.h"
#include "support/RecordingSession.h"

class CodeDetails : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"IMOCODET", "IMOCODMT", "QVSITEMT"}; }
    void SetUp() override
    {
        // The base set-up can mark the test as skipped, but that does not leave this function, so
        // the check has to stand between it and the inserts.
        PackageRecordTest::SetUp();
        if (IsSkipped())
            return;
        addItem({"2024", "A1", "Alpha", "alpha long", 1000, 800, "G1", "001"});
        addItem({"2024", "A2", "Beta", "beta long", 2000, 0, "G1", "002", "N"});
        addItem({"2024", "B1", "Gamma", "gamma long", 3000, 100, "G2", "001"});
        addItem({"2023", "C9", "Old", "old", 1, 1, "G1", "001"});
    }
};

TEST_P(CodeDetails, ItemListsSplitTheYearBetweenSelectedAndAvailable)
{
    RIMOCODET().Insert({.GRPCOD = "MNT", .DTLCOD = "R1", .DTLCD2 = "A1", .DTLNME = "Alpha", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "MNT",
                        .DTLCOD = "R1",
                        .DTLCD2 = "C9",
                        .DTLNME = "Old",
                        .USETYP = "Y"});  // no item row in 2024: not listed
    RIMOCODET().Insert({.GRPCOD = "MNT", .DTLCOD = "R2", .DTLCD2 = "B1", .DTLNME = "Gamma", .USETYP = "Y"});

    RIMOCODET chosen;
    ASSERT_EQ(chosen.ListItemsOfCode("MNT", "R1", "2024", ""), 1);
    EXPECT_EQ(chosen.EXMCOD.list(), QStringList({"A1"}));
    EXPECT_EQ(chosen.EXMNME[0], "Alpha");  // the short name
    EXPECT_EQ(chosen.EXMAMT[0], "1000");
    EXPECT_EQ(chosen.RSTUNT[0], "mg");

    // Out-of-use items are offered; the other room's list does not matter.
    RIMOCODET free;
    ASSERT_EQ(free.ListSelectableItems("MNT", "R1", "", "2024", "COD"), 2);
    EXPECT_EQ(free.EXMCOD.list(), QStringList({"A2", "B1"}));
    // G1 holds A1 and A2 in 2024. A1 is already on R1, which leaves A2; B1 drops out by its group.
    ASSERT_EQ(free.ListSelectableItems("MNT", "R1", "G1", "2024", "COD"), 1);
    EXPECT_EQ(free.EXMCOD[0], "A2");

    RIMOCODET none;
    EXPECT_EQ(none.ListItemsOfCode("MNT", "R9", "2024", ""), -1);
    EXPECT_TRUE(none.EXMCOD.isNull());
    // R9 has no list rows, so nothing is subtracted and all three items of 2024 are offered. C9
    // stays out because its item row is of 2023.
    ASSERT_EQ(none.ListSelectableItems("MNT", "R9", "", "2024", ""), 3);
    EXPECT_EQ(none.EXMNME.list(), QStringList({"Alpha", "Beta", "Gamma"}));
}

TEST_P(CodeDetails, DetailListFiltersAndOrders)
{
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O2", .DTLCD2 = "Q1", .DTLTXT = "b", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q3", .DTLNME = "x", .DTLTXT = "a", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q2", .DTLNME = "y", .DTLTXT = "c", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "NXP", .DTLCOD = "O1", .DTLCD2 = "Q4", .DTLTXT = "d", .USETYP = "Y"});
    RIMOCODET r;
    // "COD" orders by owner, then name, not by the detail code.
    ASSERT_EQ(r.ListDetails("ORG", "", "", "COD"), 3);
    // Both O1 rows come before O2. Within O1 the name x (Q3) precedes y (Q2), the reverse of their
    // detail codes.
    EXPECT_EQ(r.DTLCD2.list(), QStringList({"Q3", "Q2", "Q1"}));
    ASSERT_EQ(r.ListDetails("", "O1", "", "COD"), 3);  // every group
    ASSERT_EQ(r.ListDetails("ORG", "O1", "Q2", ""), 1);
    EXPECT_EQ(r.DTLTXT[0], "c");
    EXPECT_EQ(r.ListDetails("ORG", "O1", "2", ""), -1);  // a prefix, not a containment
}

TEST_P(CodeDetails, SelectableCodesAreTheGroupsCodesInUseNotYetListed)
{
    // Four codes, one left over: Q1 is already on the ORG/O1 list, Q3 is out of use and Q4 belongs
    // to another code group. Q2 is listed too, but under NXP, so ORG/O1 can still take it.
    addCode("QUS", "Q1", "first");
    addCode("QUS", "Q2", "second");
    addCode("QUS", "Q3", "third", "N");
    addCode("ORG", "Q4", "other group");
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q1", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "NXP", .DTLCOD = "O1", .DTLCD2 = "Q2", .USETYP = "Y"});  // another list
    RIMOCODET r;
    ASSERT_EQ(r.ListSelectableCodes("ORG", "O1", "QUS", "COD"), 1);
    EXPECT_EQ(r.DTLCOD[0], "Q2");
    EXPECT_EQ(r.DTLNME[0], "second");
}

TEST_P(CodeDetails, DeleteTakesOneFullKeyOnly)
{
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q1", .USETYP = "Y"});
    RIMOCODET().Insert({.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q2", .USETYP = "Y"});
    // An empty last key part neither raises an error nor widens to the whole ORG/O1 list: both
    // rows survive.
    RIMOCODET().Delete("ORG", "O1", "");
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 2);
    RIMOCODET().Delete("ORG", "O1", "Q1");
    EXPECT_EQ(RIMOCODET().SelectByKey("ORG", "O1", "Q1"), -1);
    EXPECT_EQ(RIMOCODET().SelectByKey("ORG", "O1", "Q2"), 1);
}

TEST_P(CodeDetails, ExchangeCopiesRowsToTheFieldDatabase)
{
    // Under this name "DN" reaches the separate field database QVSOCSC, so the switch has to come
    // before the first "DN" write.
    G_DbName = "QVSOCS";
    RIMOCODET().Insert(
        {.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q1", .DTLNME = "n1", .DTLTXT = "t1", .USETYP = "Y"});
    RIMOCODET().Insert(
        {.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q2", .DTLNME = "n2", .DTLTXT = "t2", .USETYP = "Y"});
    // Q2 already exists on the target with stale text and Q1 does not, so the loop below takes its
    // update branch once and its insert branch once.
    RIMOCOEOT().Insert(
        {.GRPCOD = "ORG", .DTLCOD = "O1", .DTLCD2 = "Q2", .DTLNME = "old", .DTLTXT = "old", .USETYP = "N"}, "DN");

    RIMOCODET src;
    ASSERT_EQ(src.ListForExchange("", "", "", "DO"), 2);
    for (int i = 0; i < 2; ++i) {
        RIMOCOEOT target;
        if (target.SelectByKey(src.GRPCOD[i], src.DTLCOD[i], src.DTLCD2[i], "DN") < 0)
            RIMOCOEOT().Insert(src.row(i), "DN");
        else
            RIMOCOEOT().Update(src.row(i), "DN");
    }
    RIMOCOEOT field;
    ASSERT_EQ(field.SelectByKey("ORG", "O1", "Q2", "DN"), 1);
    EXPECT_EQ(field.DTLNME.text(), "n2");
    EXPECT_EQ(field.DTLTXT.text(), "t2");
    EXPECT_EQ(field.USETYP.text(), "Y");
    // row() gathers the fields into one struct, so a single comparison covers each column it
    // holds. Index 1 has to be Q2, which relies on the order of the exchange list.
    EXPECT_EQ(field.row(), src.row(1));
    EXPECT_EQ(count("QVSOCSC", "IMOCODET"), 2);
}

QVS_BOTH_ENGINES(CodeDetails);

// The existence probe of the two "still missing" lists in the server dialects.
TEST(CodeDetailsText, SelectableListsUseEachServersExistenceProbe)
{
    resetTestSettings();
    for (db::Engine e : {db::Engine::Oracle, db::Engine::TSql}) {
        auto log = recordStatements(e);
        RIMOCODET().ListSelectableCodes("ORG", "O1", "QUS", "");
        const QString sql = log->last().sql;
        if (e == db::Engine::Oracle) {
            EXPECT_TRUE(sql.contains("SELECT *")) << sql.toStdString();
            EXPECT_TRUE(sql.contains("AND ROWNUM = 1")) << sql.toStdString();
        } else {
            EXPECT_TRUE(sql.contains("SELECT TOP 1 1")) << sql.toStdString();
            EXPECT_FALSE(sql.contains("ROWNUM")) << sql.toStdString();
        }
        EXPECT_TRUE(sql.contains("Z.DTLCD2   = A.DTLCOD"));
        // Two groups go into the statement, QUS for the codes and ORG for the list, so one bind
        // name could not serve both.
        EXPECT_TRUE(sql.contains(":GRPCD2"));
    }
    db::Databases::clear();
}
