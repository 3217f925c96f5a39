/*
 * Checks the mapping between a hospital's own order codes and the examination items, on both
 * engines. Mappings are written through the record, while the items they join to are inserted with
 * plain SQL. Reads and writes go either by the full key of hospital and item, or by the source
 * code, which several items may share. The last test carries a mapping to the field database and
 * back through the exchange record, with the place argument choosing the side.
 */
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMOITEMT.h"
#include "support/DbFixture.h"

class OrderItemMapping : public DbTest {
protected:
    QStringList tables() const override { return {"IMOITEMT", "QVSITEMT"}; }
    static void item(const QString& year, const QString& code, const QString& name, const QString& group,
                     const QString& seq)
    {
        exec("QVSOCSD", "INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, PRNGRP, PRNSEQ) VALUES (:Y, :C, :N, :G, :S)",
             {{"Y", db::Value::fromText(year)}, {"C", db::Value::fromText(code)}, {"N", db::Value::fromText(name)},
              {"G", db::Value::fromText(group)}, {"S", db::Value::fromText(seq)}});
    }
    // Slip, room, specimen and tube get the same fixed values in each mapping, so a later change
    // to one of them shows which rows an update reached.
    static void map(const QString& hos, const QString& exm, const QString& sou, const QString& nme,
                    const QString& spctyp = "1", const QString& place = {})
    {
        RIMOITEMT().Insert({.HOSCOD = hos,
                            .EXMCOD = exm,
                            .SOUCOD = sou,
                            .SOUNME = nme,
                            .SLIPCD = "SL",
                            .ROOMCD = "RM",
                            .SPCCOD = "SP",
                            .TUBCOD = "TB",
                            .SPCTYP = spctyp},
                           place);
    }
    static int rows() { return select("QVSOCSD", "SELECT * FROM IMOITEMT").rows; }
};

TEST_P(OrderItemMapping, ListByHospitalJoinsTheItemsOfTheYearInTheChosenOrder)
{
    item("2024", "A1", "혈당", "G1", "002");
    item("2024", "A2", "혈색소", "G1", "001");
    item("2024", "A3", "요단백", "G2", "001");
    map("H01", "A1", "L300", "나");
    map("H01", "A2", "L100", "다");
    map("H01", "A3", "L200", "가");
    map("H01", "A9", "L999", "no item row");
    map("H02", "A1", "X", "other hospital");
    RIMOITEMT r;
    // Without an order the list follows the item's group and sequence: A2 (G1, 001), A1 (G1, 002),
    // A3 (G2, 001). A9 has no item row in 2024, so the join drops it.
    ASSERT_EQ(r.ListByHospital("H01", "", "2024", "", ""), 3);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"A2", "A1", "A3"}));
    EXPECT_EQ(r.EXMNME.list(), QStringList({"혈색소", "혈당", "요단백"}));
    EXPECT_EQ(r.SPCTYP[0], "1");
    ASSERT_EQ(r.ListByHospital("H01", "", "2024", "", "NME"), 3);
    EXPECT_EQ(r.SOUNME.list(), QStringList({"가", "나", "다"}));
    ASSERT_EQ(r.ListByHospital("H01", "", "2024", "", "COD"), 3);
    EXPECT_EQ(r.SOUCOD.list(), QStringList({"L100", "L200", "L300"}));
    EXPECT_EQ(RIMOITEMT().ListByHospital("H01", "", "2024", "G2", ""), 1);
    EXPECT_EQ(RIMOITEMT().ListByHospital("H01", "A1", "2024", "", ""), 1);
    // An empty year matches nothing. It is not read as "all years", unlike the empty item and
    // group, which switch their filters off.
    EXPECT_EQ(RIMOITEMT().ListByHospital("H01", "", "", "", ""), -1);
    EXPECT_EQ(RIMOITEMT().ListByHospital("H01", "", "2023", "", ""), -1);
}

TEST_P(OrderItemMapping, SourceCodeWritesReachEveryItemSharingTheCode)
{
    map("H01", "A1", "L100", "a", "1");
    map("H01", "A2", "L100", "b", "2");
    map("H01", "A3", "L200", "c", "3");
    RIMOITEMT s;
    // The return value counts the rows sharing the code, here 2, although the fields are then read
    // as single values.
    EXPECT_EQ(s.SelectBySourceCode("H01", "L100"), 2);
    EXPECT_EQ(s.SOUCOD.text(), "L100");
    EXPECT_EQ(RIMOITEMT().SelectBySourceCode("H02", "L100"), -1);
    // Hospital and source code select the rows, so A1 and A2 both change and A3 with L200 does
    // not. The specimen division is not given and keeps its values 1 and 2.
    RIMOITEMT().UpdateBySourceCode({.HOSCOD = "H01",
                                    .SOUCOD = "L100",
                                    .SOUNME = "new",
                                    .SLIPCD = "S2",
                                    .ROOMCD = "R2",
                                    .SPCCOD = "P2",
                                    .TUBCOD = "T2"});
    auto rs = select("QVSOCSD", "SELECT EXMCOD, SOUNME, TUBCOD, SPCTYP FROM IMOITEMT ORDER BY EXMCOD");
    EXPECT_EQ(rs.column(0), QStringList({"A1", "A2", "A3"}));
    EXPECT_EQ(rs.column(1), QStringList({"new", "new", "c"}));
    EXPECT_EQ(rs.column(2), QStringList({"T2", "T2", "TB"}));
    EXPECT_EQ(rs.column(3), QStringList({"1", "2", "3"}));
    // The keyed update writes the omitted columns too: the slip goes from SL to empty. Callers
    // have to pass the whole row, not just the changed fields.
    RIMOITEMT().Update({.HOSCOD = "H01", .EXMCOD = "A3", .SOUCOD = "L300", .SOUNME = "d", .SPCTYP = "9"});
    RIMOITEMT k;
    ASSERT_EQ(k.SelectByKey("H01", "A3"), 1);
    EXPECT_EQ(k.SOUCOD.text(), "L300");
    EXPECT_EQ(k.SLIPCD.text(), "");
    EXPECT_EQ(k.SPCTYP.text(), "9");
    // The item name comes from the join in the hospital list; a keyed read does not fetch it.
    EXPECT_TRUE(k.EXMNME.isNull());
    EXPECT_THROW(map("H01", "A3", "x", "dup"), db::DbError);
}

TEST_P(OrderItemMapping, DeleteRemovesOneMappingAndRefusesAnEmptyKeyPart)
{
    map("H01", "A1", "L1", "a");
    map("H01", "A2", "L2", "b");
    map("H02", "A1", "L1", "c");
    // Each incomplete key raises an error before anything is removed. The row count after the loop
    // shows that no wider delete slipped through.
    for (auto [hos, exm] : {std::pair{"H01", ""}, std::pair{"", "A1"}, std::pair{"", ""}}) {
        SCOPED_TRACE(std::string(hos) + "/" + exm);
        EXPECT_THROW(RIMOITEMT().Delete(hos, exm), db::DbError);
    }
    EXPECT_EQ(rows(), 3);
    RIMOITEMT().Delete("H01", "A1");
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(RIMOITEMT().SelectByKey("H02", "A1"), 1);
}

// The field-database exchange: list on one side, look up and write on the other.
TEST_P(OrderItemMapping, ExchangeCopyCarriesTheSpecimenDivision)
{
    G_DbName = "QVSOCS";
    item("2024", "A1", "혈당", "G1", "001");
    map("H01", "A1", "L1", "a", "7", "DO");
    RIMOITEMT l;
    ASSERT_EQ(l.ListByHospital("H01", "", "2024", "", "", "DO"), 1);
    RIMOITEOT o;
    // The in-house row written with "DO" must not be visible on the field side yet, or the insert
    // that follows would prove nothing.
    ASSERT_EQ(o.SelectByKey("H01", "A1", "DN"), -1);
    o.Insert(l.row(0), "DN");
    ASSERT_EQ(o.SelectByKey("H01", "A1", "DN"), 1);
    EXPECT_EQ(o.SPCTYP.text(), "7");
    EXPECT_EQ(o.row(), l.row(0));  // every column
    // A round trip through the copy's own read keeps the division too.
    RIMOITEOT back;
    IMOITEMTRow renamed = o.row();
    renamed.SOUNME = "renamed";
    // The row read from the field side is written in-house with only its name changed. Any column
    // the read had missed would be blanked here, the division first of all.
    back.Update(renamed, "DO");
    RIMOITEOT in;
    ASSERT_EQ(in.SelectByKey("H01", "A1", "DO"), 1);
    EXPECT_EQ(in.SOUNME.text(), "renamed");
    EXPECT_EQ(in.SPCTYP.text(), "7");
    EXPECT_EQ(select("QVSOCSC", "SELECT ENTEID FROM IMOITEMT").at(0, 0), "TESTER");
}

QVS_BOTH_ENGINES(OrderItemMapping);
