/*
 * Checks the code table record against both engines: keyed read, the differently filtered lists,
 * the highest sequence, the audit stamps and the choice of database. Rows go in through a helper
 * and come back through fresh records or plain SQL. The reads share one convention: a positive
 * count on success, -1 with the fields untouched when nothing matches. The user, the address and
 * the current database are globals, so a test sets them before the call that should pick them up.
 */
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMOCODMT.h"
#include "support/DbFixture.h"
#include <QRegularExpression>

class CodeTable : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
    static void add(const QString& grp, const QString& cod, const QString& nme, const QString& seq = {},
                    const QString& use = "Y", const QString& typ = {}, const QString& place = {})
    {
        RIMOCODMT().Insert({.GRPCOD = grp, .DTLCOD = cod, .DTLNME = nme, .DTLTYP = typ, .DTLSEQ = seq, .USETYP = use}, place);
    }
};

TEST_P(CodeTable, SelectByKeyFillsFieldsAndMissingKeyLeavesThem)
{
    add("KND", "01", "일반", "001", "N");
    RIMOCODMT r;
    // The miss has to come first: on a fresh record the null name proves that a failed read
    // assigns nothing, which could not be seen once the second read had filled it.
    EXPECT_EQ(r.SelectByKey("KND", "99"), -1);
    EXPECT_TRUE(r.DTLNME.isNull());
    ASSERT_EQ(r.SelectByKey("KND", "01"), 1);
    EXPECT_EQ(r.DTLNME.text(), "일반");
    EXPECT_EQ(r.USETYP.text(), "N");
    EXPECT_EQ(r.DTLTXT.text(), "");  // NULL reads back as the empty text
}

TEST_P(CodeTable, ListsGiveZeroBasedArraysInStatementOrder)
{
    add("KND", "02", "나", "002");
    add("KND", "01", "다", "003");
    add("KND", "03", "가", "001");
    RIMOCODMT r;
    ASSERT_EQ(r.ListCodes("KND", "", "COD"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"01", "02", "03"}));
    ASSERT_EQ(r.ListCodes("KND", "", "NME"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"03", "02", "01"}));
    ASSERT_EQ(r.ListCodes("KND", "", ""), 3);
    EXPECT_EQ(r.DTLSEQ.list(), QStringList({"001", "002", "003"}));
    // Index 3 is one past the last row. Reading it yields empty text, not an error.
    EXPECT_EQ(r.DTLCOD[3], "");
}

TEST_P(CodeTable, ListNoMatchReturnsMinusOneAndKeepsFields)
{
    RIMOCODMT r;
    EXPECT_EQ(r.ListCodes("XXX", "", "COD"), -1);
    EXPECT_TRUE(r.GRPCOD.isNull());
    EXPECT_FALSE(r.GRPCOD.isArray());
}

TEST_P(CodeTable, ListUsedSkipsT12AndUnusedAndMatchesAnywhere)
{
    add("DOT", "T12", "x1");
    add("DOT", "A1B", "x2");
    add("DOT", "C1", "x3", {}, "N");
    add("DOT", "D2", "x4");
    RIMOCODMT r;
    // T12, A1B and C1 all contain a 1. T12 is skipped by its code and C1 is out of use, so A1B
    // alone is left; D2 has no 1 at all.
    ASSERT_EQ(r.ListUsed("DOT", "1", "COD"), 1);
    EXPECT_EQ(r.DTLCOD[0], "A1B");
    ASSERT_EQ(r.ListCodes("DOT", "T", "COD"), 1);  // prefix only
    EXPECT_EQ(r.ListCodes("DOT", "1", "COD"), -1);
}

TEST_P(CodeTable, LevelListIsTextOrderFromTheGivenLevel)
{
    for (const char* lv : {"1", "2", "3", "9", "A", "10"})
        add("LVL", lv, lv);
    RIMOCODMT r;
    // Levels compare as text, so "10" falls below "3" together with "1" and "2", while "A" sorts
    // above "9". That leaves 3, 9 and A.
    ASSERT_EQ(r.ListUsedByCode("LVL", "3", "COD"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"3", "9", "A"}));
    ASSERT_EQ(r.ListUsedByCode("KND", "", "COD"), -1);
    add("KND", "3", "k");
    add("KND", "9", "k");
    // Both KND rows would pass a "from 3 on" comparison, yet one comes back: the level rule of LVL
    // does not apply to this group.
    EXPECT_EQ(r.ListUsedByCode("KND", "3", "COD"), 1);
}

TEST_P(CodeTable, TextSortsInCodePointOrderWithEmptiesLast)
{
    add("SRT", "9", "b", "9");
    add("SRT", "10", "a", "10");
    add("SRT", "E", "");
    RIMOCODMT r;
    ASSERT_EQ(r.ListCodes("SRT", "", "COD"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"10", "9", "E"}));
    ASSERT_EQ(r.ListCodes("SRT", "", "NME"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"10", "9", "E"}));  // empty name last
    ASSERT_EQ(r.ListCodes("SRT", "", ""), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"10", "9", "E"}));  // "10" < "9", empty sequence last
}

TEST_P(CodeTable, MaxSequenceIsNumericAndAlwaysOne)
{
    RIMOCODMT r;
    // With no rows the call still returns 1 and the sequence is empty text, so a caller has to
    // look at the field, not at the count, to spot an empty group.
    EXPECT_EQ(r.MaxSequence("GRP", ""), 1);
    EXPECT_EQ(r.DTLSEQ.text(), "");
    add("GRP", "A", "a", "009");
    add("GRP", "B", "b", "010");
    RIMOCODMT m;
    EXPECT_EQ(m.MaxSequence("GRP", ""), 1);
    // The maximum is taken as a number, so "010" comes back as "10" without its leading zero.
    EXPECT_EQ(m.DTLSEQ.text(), "10");
}

TEST_P(CodeTable, UpdateKeepsSequenceAndStampsAudit)
{
    add("GRP", "A", "a", "005");
    G_UserId = "NURSE1";
    G_EditIp = "192.0.2.7";
    // No sequence is given here, and the stored 005 must survive: this update leaves that column
    // alone, and UpdateSequence below is what changes it.
    RIMOCODMT().Update({.GRPCOD = "GRP", .DTLCOD = "A", .DTLNME = "new", .USETYP = "Y"});
    RIMOCODMT().Update({.GRPCOD = "GRP", .DTLCOD = "NONE", .DTLNME = "x", .USETYP = "Y"});  // no row: nothing happens
    auto rs = select("QVSOCSD", "SELECT DTLNME, DTLSEQ, EDITID, EDITIP, EDTDAT FROM IMOCODMT");
    ASSERT_EQ(rs.rows, 1);
    EXPECT_EQ(rs.at(0, 0), "new");
    EXPECT_EQ(rs.at(1, 0), "005");
    EXPECT_EQ(rs.at(2, 0), "NURSE1");
    EXPECT_EQ(rs.at(3, 0), "192.0.2.7");
    EXPECT_TRUE(QRegularExpression("^\\d{8} \\d{6}$").match(rs.at(4, 0)).hasMatch()) << rs.at(4, 0).toStdString();
    RIMOCODMT().UpdateSequence("GRP", "A", "007");
    RIMOCODMT r;
    r.SelectByKey("GRP", "A");
    EXPECT_EQ(r.DTLSEQ.text(), "007");
    RIMOCODMT().Delete("GRP", "A");
    EXPECT_EQ(RIMOCODMT().SelectByKey("GRP", "A"), -1);
}

TEST_P(CodeTable, PlaceDNWritesTheFieldDatabaseOnlyOffTheInHouseServer)
{
    // On the in-house server every operation runs there, "DN" included.
    add("GRP", "A", "in", {}, "Y", {}, "DN");
    EXPECT_EQ(select("QVSOCSD", "SELECT DTLCOD FROM IMOCODMT").rows, 1);
    EXPECT_EQ(select("QVSOCSC", "SELECT DTLCOD FROM IMOCODMT").rows, 0);
    // Off the in-house server the same "DN" argument now lands in QVSOCSC. The row A written above
    // stays in-house, so each side holds one code the other lacks.
    G_DbName = "QVSOCS";
    add("GRP", "B", "field", {}, "Y", {}, "DN");
    EXPECT_EQ(select("QVSOCSC", "SELECT DTLCOD FROM IMOCODMT").rows, 1);
    // The exchange copy reads either side.
    RIMOCODOT o;
    EXPECT_EQ(o.SelectByKey("GRP", "B", "DN"), 1);
    EXPECT_EQ(o.SelectByKey("GRP", "B", "DO"), -1);
    EXPECT_EQ(o.SelectByKey("GRP", "A", "DO"), 1);
}

QVS_BOTH_ENGINES(CodeTable);
