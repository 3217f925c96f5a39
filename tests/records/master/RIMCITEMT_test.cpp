/*
 * Covers the extra items that a workplace adds to its examinations for a year and kind: the joined
 * lists, the items still open for selection, deletion and the copy to the field database. IMCITEMT
 * holds the year with two digits and the item master QVSITEMT with four, so the lists that show
 * item names have to match "23" with "2023". SetUp fills the item master, and the tests then add
 * their own IMCITEMT rows. RIMCITEMT lists the rows to copy, and RIMCITEOT looks up and inserts
 * them at a given place.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMCITEMT.h"
#include "WorkplaceFixture.h"

class ExtraItems : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMCITEMT", "QVSITEMT", "IMCUSTMT"}; }
    void SetUp() override
    {
        WorkplaceTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one must stop by
        // itself before it touches a database.
        if (IsSkipped())
            return;
        // Name order (가, 나, 다) is E02, E01, E03, so sorting by name is visible in the codes. E01
        // exists in two years under different names, which shows up a join that ignores the year.
        item("2023", "E01", "나 검사", "1000", "0");
        item("2023", "E02", "가 검사", "2000", "500");
        item("2023", "E03", "다 검사", "0", "0");
        item("2022", "E01", "지난해", "900", "0");
    }
};

TEST_P(ExtraItems, ItemsOfTheTwoDigitYearTakeTheItemMasterOfTheSameYear)
{
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E02"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "02", .EXMCOD = "E03"});
    RIMCITEMT().Insert(
        {.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E99"});  // not in the item master: left out
    RIMCITEMT().Insert({.EXAMYY = "22", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT r;
    ASSERT_EQ(r.ListItems("23", "C1", "01", ""), 2);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"E02", "E01"}));  // by item name
    EXPECT_EQ(r.EXMNME.list(), QStringList({"가 검사", "나 검사"}));
    EXPECT_EQ(r.EXMAMT.list(), QStringList({"2000", "1000"}));
    EXPECT_EQ(r.INSAMT[0], "500");
    EXPECT_EQ(r.ROMCOD[0], "RE02");
    EXPECT_EQ(r.TUBCOD[1], "TB");
    EXPECT_TRUE(r.EXAMYY.isNull());
    // An empty kind or item code switches that filter off. E01, E02 and E03 remain, while E99
    // still falls out for want of an item row.
    EXPECT_EQ(r.ListItems("23", "C1", "", ""), 3);
    EXPECT_EQ(r.ListItems("23", "C1", "", "E03"), 1);
    ASSERT_EQ(r.ListItems("22", "C1", "", ""), 1);
    EXPECT_EQ(r.EXMNME[0], "지난해");
    EXPECT_EQ(RIMCITEMT().ListItems("2023", "C1", "", ""), -1);  // the key keeps two digits

    RIMCITEMT k;
    EXPECT_EQ(k.SelectByKey("23", "C1", "02", "E01"), -1);
    // Reading by key does not need the item master, so E99, which the lists leave out, is found
    // here.
    ASSERT_EQ(k.SelectByKey("23", "C1", "01", "E99"), 1);
    EXPECT_EQ(k.EXMCOD.text(), "E99");
    EXPECT_TRUE(k.EXAMYY.isNull());
}

TEST_P(ExtraItems, SelectableItemsHideTheWorkplacesItemsOfTheKindOrOfAnyKind)
{
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "02", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C2", .EXMKND = "01", .EXMCOD = "E02"});
    RIMCITEMT r;
    ASSERT_EQ(r.ListSelectableItems("23", "C1", "01", ""), 3);  // E01 is an extra item of another kind
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"E02", "E01", "E03"}));
    // Without a kind, an extra item of whichever kind hides the item, so E01 goes as well. E02
    // stays on offer because it was added by C2, not C1.
    ASSERT_EQ(r.ListSelectableItems("23", "C1", "", ""), 2);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"E02", "E03"}));
    EXPECT_EQ(r.EXMAMT[0], "2000");
    EXPECT_TRUE(r.CUSTCD.isNull());
    EXPECT_EQ(r.ListSelectableItems("23", "C1", "", "E03"), 1);
    EXPECT_EQ(RIMCITEMT().ListSelectableItems("21", "C1", "", ""), -1);
}

TEST_P(ExtraItems, YearListNamesWorkplaceAndItemAndExchangeListTakesKeysOnly)
{
    workplace("C1", "가 회사");
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "22", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C9", .EXMKND = "01", .EXMCOD = "E01"});  // no workplace row
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E77"});  // no item row
    RIMCITEMT r;
    // Three rows belong to year 23, but only C1 with E01 has both a workplace row and an item row.
    ASSERT_EQ(r.ListByYear("23"), 1);
    EXPECT_EQ(r.CUSTNM[0], "가 회사");
    EXPECT_EQ(r.EXMNME[0], "나 검사");
    EXPECT_EQ(r.EXAMYY[0], "23");
    ASSERT_EQ(r.ListByYear(""), 2);
    QStringList names = r.EXMNME.list();
    // Sorting here keeps the test free of the order in which the list returns the two years.
    names.sort();
    EXPECT_EQ(names, QStringList({"나 검사", "지난해"}));

    RIMCITEMT x;
    // No names are joined in, so the rows with the unknown workplace C9 and the unknown item E77
    // are kept and would be copied too.
    ASSERT_EQ(x.ListForExchange("23", ""), 3);
    EXPECT_EQ(x.EXAMYY.list(), QStringList({"23", "23", "23"}));
    EXPECT_TRUE(x.EXMNME.isNull());
}

TEST_P(ExtraItems, DeleteTakesOneItemOrTheWorkplacesYearAndRefusesOtherGaps)
{
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "02", .EXMCOD = "E02"});
    RIMCITEMT().Insert({.EXAMYY = "22", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C2", .EXMKND = "01", .EXMCOD = "E01"});
    // Kind and item code must be given together or left empty together. One without the other is
    // refused, so a half-filled key cannot delete more than was meant.
    EXPECT_THROW(RIMCITEMT().Delete("23", "C1", "01", ""), db::DbError);
    EXPECT_THROW(RIMCITEMT().Delete("23", "C1", "", "E01"), db::DbError);
    EXPECT_EQ(RIMCITEMT().Delete("", "C1", "", ""), 0);  // the year is always bound: no row has none
    EXPECT_EQ(count("QVSOCSD", "IMCITEMT"), 4);
    RIMCITEMT().Delete("23", "C1", "02", "E02");
    EXPECT_EQ(count("QVSOCSD", "IMCITEMT"), 3);
    RIMCITEMT().Delete("23", "C1", "", "");
    // Leaving kind and item empty clears the workplace for that year only: its row of 22 survives,
    // and so does the row of C2.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXAMYY FROM IMCITEMT WHERE CUSTCD = 'C1'"), QStringList({"22"}));
    EXPECT_EQ(count("QVSOCSD", "IMCITEMT"), 2);
}

TEST_P(ExtraItems, ExchangeCopyCarriesAndReadsBackTheWholeKey)
{
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .EXMCOD = "E01"});
    RIMCITEMT().Insert({.EXAMYY = "23", .CUSTCD = "C2", .EXMKND = "02", .EXMCOD = "E02"});
    // QVSOCSD and QVSOCS reach the same in-house rows: both inserted above are still listed after
    // the switch. "DN" now means QVSOCSC.
    G_DbName = "QVSOCS";
    G_UserId = "MOVER";
    RIMCITEMT src;
    ASSERT_EQ(src.ListForExchange("23", ""), 2);
    for (int i = 0; i < 2; ++i) {
        RIMCITEOT o;
        ASSERT_EQ(o.SelectByKey(src.EXAMYY[i], src.CUSTCD[i], src.EXMKND[i], src.EXMCOD[i], "DN"), -1);
        o.Insert(src.row(i), "DN");
    }
    const QString sql = "SELECT EXAMYY, CUSTCD, EXMKND, EXMCOD FROM IMCITEMT ORDER BY CUSTCD";
    EXPECT_EQ(select("QVSOCSD", sql).cells(), select("QVSOCSC", sql).cells());
    // The copy is stamped with the user who runs it, so G_UserId has to be set before the inserts.
    EXPECT_EQ(column("QVSOCSC", "SELECT EDITID FROM IMCITEMT"), QStringList({"MOVER", "MOVER"}));
    RIMCITEOT o;
    ASSERT_EQ(o.SelectByKey("23", "C2", "02", "E02", "DN"), 1);
    EXPECT_EQ(o.EXAMYY.text(), "23");
    EXPECT_EQ(o.CUSTCD.text(), "C2");
    EXPECT_EQ(o.EXMKND.text(), "02");
    EXPECT_EQ(o.EXMCOD.text(), "E02");
    RIMCITEMT().Delete("23", "C2", "02", "E02", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMCITEMT"), 1);
    EXPECT_EQ(count("QVSOCS", "IMCITEMT"), 2);
    G_DbName = "QVSOCSC";
    // This row was deleted from QVSOCSC above, so finding it proves that "DO" reads in-house even
    // when G_DbName names the field database.
    EXPECT_EQ(RIMCITEOT().SelectByKey("23", "C2", "02", "E02", "DO"), 1);  // the in-house server
}

QVS_BOTH_ENGINES(ExtraItems);
