/*
 * Checks how package item rows are listed, summed, updated, moved, deleted and copied to a second
 * place. SetUp seeds four master items, each test adds package rows through item(), and the
 * outcome is read from the record's columns or by plain SQL. The package rows hold other values
 * than the master, so a result shows which table it came from. Reads that match nothing return -1.
 * An empty argument can mean no filter, a literal value or a refusal, depending on the call, and
 * the tests pin down which.
 */
#include "PackageFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMPAKGDT.h"
#include <utility>

class PackageItems : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"IMPAKGDT", "QVSITEMT", "IMOCODMT"}; }
    static void item(const QString& round, const QString& pkg, const QString& code, const QString& year = "2024",
                     const QString& ordtyp = "1")
    {
        // Name, amounts and result type differ from the master: amount "1" against 1000 for I1,
        // and result type "W" against the "D" that the joined list returns. A query reading the
        // wrong table shows up at once.
        RIMPAKGDT().Insert({.EXAMYY = year,
                            .EXMSEQ = round,
                            .PKGCOD = pkg,
                            .EXMCOD = code,
                            .EXMNME = "copy " + code,
                            .EXMAMT = "1",
                            .INSAMT = "1",
                            .RSLTYP = "W",
                            .REQTYP = "N",
                            .ORDTYP = ordtyp,
                            .USETYP = "Y"});
    }
    void SetUp() override
    {
        PackageRecordTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so this one has to stop by
        // itself before it writes to the tables.
        if (IsSkipped())
            return;
        addCode("EPG", "G1", "Blood");
        addCode("EPG", "G2", "Urine");
        // The amounts 1000, 2000, 4000 and 8000 make every sum unambiguous: 3000 can only be I1
        // plus I2.
        addItem({"2024", "I1", "i1", "i1", 1000, 600, "G2", "001"});
        addItem({"2024", "I2", "i2", "i2", 2000, 500, "G1", "002"});
        addItem({"2024", "I3", "i3", "i3", 4000, 0, "G1", "001", "N"});
        addItem({"2024", "I4", "i4", "i4", 8000, 0, "GX", "001"});  // print group without a code row
    }
};

TEST_P(PackageItems, ItemsWithGroupShowRoundsOneAndTwoInPrintOrder)
{
    item("1", "P1", "I1");
    item("2", "P1", "I2");
    item("1", "P1", "I3");
    item("3", "P1", "I1");
    item("1", "P1", "I4");  // no "EPG" row for its print group
    item("1", "P1", "I9");  // no item-master row
    RIMPAKGDT r;
    // An empty round stands for rounds 1 and 2 here, so the round 3 row of I1 is left out. Of the
    // five other rows I4 and I9 fail the joins, which leaves three.
    ASSERT_EQ(r.ListItemsWithGroup("2024", "", "P1", "", ""), 3);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"I3", "I1", "I2"}));  // round, order type, group name, sequence
    EXPECT_EQ(r.GRPNME.list(), QStringList({"Blood", "Urine", "Blood"}));
    EXPECT_EQ(r.EXMNME[0], "i3");  // the master's name, not the copy
    EXPECT_EQ(r.RSLTYP[0], "D");
    RIMPAKGDT third;
    ASSERT_EQ(third.ListItemsWithGroup("2024", "3", "P1", "", ""), 1);
    EXPECT_EQ(third.EXMCOD[0], "I1");
    // The claim flag filters the package item's own copy ("N" here), the master's is "Y".
    EXPECT_EQ(RIMPAKGDT().ListItemsWithGroup("2024", "", "P1", "I2", "Y"), -1);
    EXPECT_EQ(RIMPAKGDT().ListItemsWithGroup("2024", "", "P1", "I2", "N"), 1);
}

TEST_P(PackageItems, SelectableItemsAreTheYearsItemsMissingFromTheRound)
{
    item("1", "P1", "I1");
    item("2", "P1", "I2");
    RIMPAKGDT r;
    // Round 1 already holds I1. I4 stays on offer although its print group has no code row, which
    // drops it from ListItemsWithGroup.
    ASSERT_EQ(r.ListSelectableItems("2024", "1", "P1", "", "", ""), 3);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"I3", "I2", "I4"}));  // out-of-use I3 offered, ordered by group, sequence
    EXPECT_EQ(r.EXMNME[1], "i2");
    EXPECT_EQ(RIMPAKGDT().ListSelectableItems("2024", "", "P1", "", "", ""), 4);  // no item has an empty round
    EXPECT_EQ(RIMPAKGDT().ListSelectableItems("2024", "2", "P1", "", "", "G1"), 1);
}

TEST_P(PackageItems, SumsComeFromTheItemMasterAndAreEmptyWithoutItems)
{
    item("1", "P1", "I1");
    item("3", "P1", "I2");
    item("1", "P1", "I3", "2024", "2");
    item("1", "P1", "I9");
    RIMPAKGDT all;
    // Unlike the item list, an empty round also reaches round 3 here. I1 and I2 give 1000 + 2000 =
    // 3000 and 600 + 500 = 1100; I3 has order type 2 and I9 has no master row to take amounts
    // from.
    EXPECT_EQ(all.SumItemAmounts("2024", "", "P1", "1"), 1);
    EXPECT_EQ(all.EXMAMT.text().toDouble(), 3000);
    EXPECT_EQ(all.INSAMT.text().toDouble(), 1100);
    RIMPAKGDT one;
    one.SumItemAmounts("2024", "1", "P1", "1");
    EXPECT_EQ(one.EXMAMT.text().toDouble(), 1000);
    RIMPAKGDT none;
    // An aggregate over no rows still yields one row, so a return of 1 does not mean that items
    // exist. The sums are then empty texts, not "0".
    EXPECT_EQ(none.SumItemAmounts("2024", "", "P2", "1"), 1);
    EXPECT_EQ(none.EXMAMT.text(), "");
    EXPECT_EQ(none.INSAMT.text(), "");
}

TEST_P(PackageItems, ItemScreenUpdateReachesEveryPackageOfTheYearOnly)
{
    item("1", "P1", "I1");
    item("2", "P2", "I1");
    item("1", "P1", "I2");
    item("1", "P1", "I1", "2023");
    // Empty round and package widen the update to every 2024 row of I1. Year and item code still
    // bind, so the 2023 row and I2 keep their names.
    RIMPAKGDT().Update("2024", "", "", "I1", "renamed", "T", "Y");
    auto rs = select("QVSOCSD", "SELECT EXAMYY, EXMSEQ, PKGCOD, EXMCOD, EXMNME, RSLTYP, REQTYP FROM IMPAKGDT "
                                "ORDER BY EXAMYY, EXMSEQ, PKGCOD, EXMCOD");
    ASSERT_EQ(rs.rows, 4);
    // at() takes the column first, then the row. In the ORDER BY sequence row 0 is 2023, rows 1
    // and 2 are P1's I1 and I2, and row 3 is P2's I1.
    EXPECT_EQ(rs.at(4, 0), "copy I1");  // 2023
    EXPECT_EQ(rs.at(4, 1), "renamed");
    EXPECT_EQ(rs.at(5, 1), "T");
    EXPECT_EQ(rs.at(4, 2), "copy I2");
    EXPECT_EQ(rs.at(4, 3), "renamed");
    RIMPAKGDT().Update("2024", "2", "P2", "I1", "only P2", "D", "N");
    RIMPAKGDT p1;
    p1.SelectByKey("2024", "1", "P1", "I1");
    EXPECT_EQ(p1.EXMNME.text(), "renamed");
}

TEST_P(PackageItems, RoundMoveKeepsAuditAndBreaksOnAnOccupiedRound)
{
    item("1", "P1", "I1");
    item("2", "P1", "I2");
    exec("QVSOCSD", "UPDATE IMPAKGDT SET EDTDAT = '20000101 000000'");
    RIMPAKGDT().UpdateRound("2024", "1", "P1", "I1", "3");
    RIMPAKGDT r;
    EXPECT_EQ(r.SelectByKey("2024", "1", "P1", "I1"), -1);
    ASSERT_EQ(r.SelectByKey("2024", "3", "P1", "I1"), 1);
    EXPECT_EQ(select("QVSOCSD", "SELECT EDTDAT FROM IMPAKGDT WHERE EXMCOD = 'I1'").at(0, 0), "20000101 000000");
    item("1", "P1", "I2");
    // I2 already has a row in round 2, so the move would duplicate its key. The error reaches the
    // caller and neither row replaces the other.
    EXPECT_THROW(RIMPAKGDT().UpdateRound("2024", "1", "P1", "I2", "2"), db::DbError);
}

TEST_P(PackageItems, DeleteTakesAnItemOrAPackagesRoundButNeverMore)
{
    item("1", "P1", "I1");
    item("1", "P1", "I2");
    item("2", "P1", "I1");
    item("1", "P2", "I1");
    RIMPAKGDT().Delete("2024", "1", "P1", "I2");
    EXPECT_EQ(count("QVSOCSD", "IMPAKGDT"), 3);
    // Removing a package: every item of its round, nothing of other rounds or packages.
    RIMPAKGDT().Delete("2024", "1", "P1", "");
    EXPECT_EQ(count("QVSOCSD", "IMPAKGDT"), 2);
    EXPECT_EQ(RIMPAKGDT().SelectByKey("2024", "2", "P1", "I1"), 1);
    using Parts = std::initializer_list<std::pair<QString, QString>>;
    // Only the item code may be empty. A missing round or package is refused even with an item
    // named, since the delete would otherwise spread to other rounds or packages.
    for (const auto& [round, pkg] : Parts{{"", "P2"}, {"1", ""}, {"", ""}})
        EXPECT_THROW(RIMPAKGDT().Delete("2024", round, pkg, "I1"), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMPAKGDT"), 2);
}

TEST_P(PackageItems, ExchangeCopyCarriesTheResultTypeTheMainReadLeavesOut)
{
    G_DbName = "QVSOCS";
    item("1", "P1", "I1");
    RIMPAKGDT main;
    ASSERT_EQ(main.SelectByKey("2024", "1", "P1", "I1"), 1);
    // The key read leaves RSLTYP null, so the row to copy has to come from ListItems, which fills
    // it together with the year.
    EXPECT_TRUE(main.RSLTYP.isNull());

    RIMPAKGDT src;
    ASSERT_EQ(src.ListItems("2024", "", "", "", "DO"), 1);
    ASSERT_EQ(RIMPAKDOT().SelectByKey("2024", "1", "P1", "I1", "DN"), -1);
    RIMPAKDOT().Insert(src.row(0), "DN");
    RIMPAKDOT field;
    ASSERT_EQ(field.SelectByKey("2024", "1", "P1", "I1", "DN"), 1);
    EXPECT_EQ(field.RSLTYP.text(), "W");
    EXPECT_EQ(field.EXAMYY.text(), "2024");
    EXPECT_EQ(field.EXMNME.text(), "copy I1");

    RIMPAKDOT().Update({.EXAMYY = "2024",
                        .EXMSEQ = "1",
                        .PKGCOD = "P1",
                        .EXMCOD = "I1",
                        .EXMNME = "new",
                        .EXMAMT = "5",
                        .INSAMT = "4",
                        .RSLTYP = "T",
                        .REQTYP = "Y",
                        .ORDTYP = "2",
                        .USETYP = "N"},
                       "DN");
    RIMPAKDOT after;
    after.SelectByKey("2024", "1", "P1", "I1", "DN");
    EXPECT_EQ(QStringList({after.EXMNME.text(), after.EXMAMT.text(), after.INSAMT.text(), after.RSLTYP.text(),
                           after.REQTYP.text(), after.ORDTYP.text(), after.USETYP.text()}),
              QStringList({"new", "5", "4", "T", "Y", "2", "N"}));
    // EXMAMT is left out here: an unset amount fails the number conversion instead of being stored
    // as zero.
    EXPECT_THROW(RIMPAKDOT().Update({.EXAMYY = "2024",
                                     .EXMSEQ = "1",
                                     .PKGCOD = "P1",
                                     .EXMCOD = "I1",
                                     .EXMNME = "x",
                                     .INSAMT = "4",
                                     .RSLTYP = "T",
                                     .REQTYP = "Y",
                                     .ORDTYP = "2",
                                     .USETYP = "N"},
                                    "DN"),
                 db::ConversionError);
}

QVS_BOTH_ENGINES(PackageItems);
