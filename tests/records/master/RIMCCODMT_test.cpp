/*
 * Exercises the package groups of a workplace: listing them, converting their amounts, issuing the
 * next code and writing to another database. Groups are stored under GRPCOD "PKG", while the
 * counter behind InsertNextGroup is an ordinary row of the same table, GRPCOD "PK1" with DTLCOD
 * "1", whose DTLNME holds the last number issued. Row counts of IMCCODMT therefore include one
 * counter row for each workplace that has been issued a code. Tests write through one record
 * object and read back through another or through direct SQL, so a value left in memory cannot
 * pass for a stored one.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMCCODMT.h"
#include "WorkplaceFixture.h"
#include <QSet>

class WorkplaceCodes : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMCCODMT"}; }
    // Stores a group under a code chosen by the caller and leaves the "PK1" counter alone, so such
    // a row stands for one numbered by hand.
    static void group(const QString& code, const QString& name, const QString& use = "Y", const QString& cust = "C1")
    {
        RIMCCODMT().Insert({.CUSTCD = cust,
                            .GRPCOD = "PKG",
                            .DTLCOD = code,
                            .DTLNME = name,
                            .PKGAMT = "30000",
                            .CSTAMT = "10000",
                            .INSAMT = "20000",
                            .USETYP = use});
    }
};

TEST_P(WorkplaceCodes, ListsMatchByPrefixOrAnywhereAndSortByTheExactSelector)
{
    group("P0002", "나 묶음");
    group("P0001", "다 묶음");
    group("P0010", "가 묶음", "N");
    group("P0003", "라 묶음", "Y", "C2");
    // This is shaped like a counter row. It belongs to C1 too, so the counts of 3 below show that
    // the group code is compared whole and "PK1" stays out of a "PKG" list.
    RIMCCODMT().Insert({.CUSTCD = "C1",
                        .GRPCOD = "PK1",
                        .DTLCOD = "1",
                        .DTLNME = "10",
                        .PKGAMT = "0",
                        .CSTAMT = "0",
                        .INSAMT = "0",
                        .USETYP = "Y"});
    RIMCCODMT r;
    ASSERT_EQ(r.List("C1", "PKG", "", "COD"), 3);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"P0001", "P0002", "P0010"}));
    ASSERT_EQ(r.List("C1", "PKG", "", "cod"), 3);  // not the selector: by name
    // The names sort 가, 나, 다, which gives P0010, P0002, P0001. That differs from the code order,
    // so the two sorts cannot be confused.
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"P0010", "P0002", "P0001"}));
    // Only P0010 begins with "P001"; P0001 begins with "P000".
    ASSERT_EQ(r.List("C1", "PKG", "P001", ""), 1);
    EXPECT_EQ(r.List("C1", "PKG", "001", ""), -1);  // prefix only
    // Both P0001 and P0010 contain "001", but P0010 has the use flag "N" and drops out.
    ASSERT_EQ(r.ListUsed("C1", "PKG", "001", "COD"), 1);  // anywhere, in use only
    EXPECT_EQ(r.DTLCOD[0], "P0001");
    ASSERT_EQ(r.ListUsed("C1", "PKG", "", "COD"), 2);
    EXPECT_EQ(r.DTLCOD.list(), QStringList({"P0001", "P0002"}));
}

TEST_P(WorkplaceCodes, AmountsConvertBeforeWritingAndReadBackAsTheirText)
{
    RIMCCODMT().Insert({.CUSTCD = "C1",
                        .GRPCOD = "PKG",
                        .DTLCOD = "P0001",
                        .DTLNME = "묶음",
                        .PKGAMT = "1234.5",
                        .CSTAMT = "0",
                        .INSAMT = "1234.5",
                        .USETYP = "Y"});
    RIMCCODMT r;
    ASSERT_EQ(r.SelectByKey("C1", "PKG", "P0001"), 1);
    EXPECT_EQ(r.PKGAMT.text(), "1234.5");
    EXPECT_EQ(r.CSTAMT.text(), "0");
    EXPECT_EQ(r.GRPCOD.text(), "PKG");
    // PKGAMT is left out here. A missing amount is refused instead of being stored as zero, so
    // callers must pass "0" when they mean zero.
    EXPECT_THROW(RIMCCODMT().Update({.CUSTCD = "C1",
                                     .GRPCOD = "PKG",
                                     .DTLCOD = "P0001",
                                     .DTLNME = "x",
                                     .CSTAMT = "0",
                                     .INSAMT = "0",
                                     .USETYP = "Y"}),
                 db::ConversionError);
    // "12a" is refused as a whole; the leading 12 is not taken as the amount.
    EXPECT_THROW(RIMCCODMT().Insert({.CUSTCD = "C1",
                                     .GRPCOD = "PKG",
                                     .DTLCOD = "P0002",
                                     .DTLNME = "x",
                                     .PKGAMT = "12a",
                                     .CSTAMT = "0",
                                     .INSAMT = "0",
                                     .USETYP = "Y"}),
                 db::ConversionError);
    RIMCCODMT().Update({.CUSTCD = "C1",
                        .GRPCOD = "PKG",
                        .DTLCOD = "P0001",
                        .DTLNME = "새 이름",
                        .DTLTXT = "t",
                        .PKGAMT = "50000",
                        .CSTAMT = "20000",
                        .INSAMT = "30000",
                        .USETYP = "N"});
    RIMCCODMT().Update({.CUSTCD = "C1",
                        .GRPCOD = "PKG",
                        .DTLCOD = "P0999",
                        .DTLNME = "x",
                        .PKGAMT = "1",
                        .CSTAMT = "1",
                        .INSAMT = "1",
                        .USETYP = "Y"});  // no row: nothing
    RIMCCODMT u;
    ASSERT_EQ(u.SelectByKey("C1", "PKG", "P0001"), 1);
    EXPECT_EQ(u.DTLNME.text(), "새 이름");
    EXPECT_EQ(u.INSAMT.text(), "30000");
    EXPECT_EQ(u.USETYP.text(), "N");
    // One row is left, so neither the refused insert of P0002 nor the update of the absent P0999
    // created anything.
    EXPECT_EQ(count("QVSOCSD", "IMCCODMT"), 1);
    RIMCCODMT().Delete("C1", "PKG", "P0001");
    EXPECT_EQ(count("QVSOCSD", "IMCCODMT"), 0);
}

TEST_P(WorkplaceCodes, NextGroupTakesTheCounterPlusOneAndWritesTheCounterBack)
{
    RIMCCODMT r;
    // GRPCOD and DTLCOD are left out because the method supplies both. With no counter row yet,
    // numbering starts at 1, and the counter row is created along with the group.
    r.InsertNextGroup(
        {.CUSTCD = "C1", .DTLNME = "첫 묶음", .PKGAMT = "30000", .CSTAMT = "10000", .INSAMT = "20000", .USETYP = "Y"});
    EXPECT_EQ(r.DTLCOD.text(), "P0001");
    RIMCCODMT c;
    ASSERT_EQ(c.SelectByKey("C1", "PK1", "1"), 1);
    EXPECT_EQ(c.DTLNME.text(), "1");
    EXPECT_EQ(c.PKGAMT.text(), "0");
    EXPECT_EQ(c.USETYP.text(), "Y");

    // Moving the counter to 41 while the greatest stored code is P0001 shows where the number
    // comes from: 41 + 1 = 42, padded to four digits as P0042.
    RIMCCODMT().Update({.CUSTCD = "C1",
                        .GRPCOD = "PK1",
                        .DTLCOD = "1",
                        .DTLNME = "41",
                        .PKGAMT = "0",
                        .CSTAMT = "0",
                        .INSAMT = "0",
                        .USETYP = "Y"});
    RIMCCODMT n;
    n.InsertNextGroup({.CUSTCD = "C1", .DTLNME = "둘째", .PKGAMT = "1", .CSTAMT = "1", .INSAMT = "0", .USETYP = "Y"});
    EXPECT_EQ(n.DTLCOD.text(), "P0042");
    ASSERT_EQ(c.SelectByKey("C1", "PK1", "1"), 1);
    EXPECT_EQ(c.DTLNME.text(), "42");
    ASSERT_EQ(c.SelectByKey("C1", "PKG", "P0042"), 1);
    EXPECT_EQ(c.DTLNME.text(), "둘째");
    // Another workplace counts on its own.
    RIMCCODMT o;
    o.InsertNextGroup(
        {.CUSTCD = "C2", .DTLNME = "다른 곳", .PKGAMT = "1", .CSTAMT = "1", .INSAMT = "0", .USETYP = "Y"});
    EXPECT_EQ(o.DTLCOD.text(), "P0001");

    // A bad amount writes neither the group nor the counter.
    EXPECT_THROW(
        RIMCCODMT().InsertNextGroup({.CUSTCD = "C1", .DTLNME = "x", .CSTAMT = "0", .INSAMT = "0", .USETYP = "Y"}),
        db::ConversionError);
    ASSERT_EQ(c.SelectByKey("C1", "PK1", "1"), 1);
    EXPECT_EQ(c.DTLNME.text(), "42");
    // C1 has P0001, P0042 and its counter, C2 has P0001 and its counter: 3 + 2 = 5.
    EXPECT_EQ(count("QVSOCSD", "IMCCODMT"), 5);
}

TEST_P(WorkplaceCodes, NextGroupPassesOverACodeStoredByHand)
{
    group("P0001", "수기 1");
    group("P0002", "수기 2");
    RIMCCODMT r;
    // There is no counter yet, so 1 is tried first. P0001 and P0002 are taken, which makes 3 the
    // first free number.
    r.InsertNextGroup({.CUSTCD = "C1", .DTLNME = "새 묶음", .PKGAMT = "1", .CSTAMT = "1", .INSAMT = "0", .USETYP = "Y"});
    EXPECT_EQ(r.DTLCOD.text(), "P0003");
    RIMCCODMT c;
    ASSERT_EQ(c.SelectByKey("C1", "PKG", "P0001"), 1);
    EXPECT_EQ(c.DTLNME.text(), "수기 1");
    ASSERT_EQ(c.SelectByKey("C1", "PK1", "1"), 1);
    // The counter keeps the number really used, 3, and not the first one tried, so the next call
    // does not walk over the same codes again.
    EXPECT_EQ(c.DTLNME.text(), "3");
}

TEST_P(WorkplaceCodes, TwoWorkstationsNeverIssueTheSameGroupCode)
{
    const int times = 10;
    const QStringList errors = fromTwoWorkstations(times, [](int w) {
        RIMCCODMT().InsertNextGroup({.CUSTCD = "C1",
                                     .DTLNME = QStringLiteral("ws%1").arg(w),
                                     .PKGAMT = "100",
                                     .CSTAMT = "0",
                                     .INSAMT = "100",
                                     .USETYP = "Y"});
    });
    // A clash between the two workstations must be settled inside InsertNextGroup; an error
    // reaching the caller fails the test.
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes =
        column("QVSOCSD", "SELECT DTLCOD FROM IMCCODMT WHERE GRPCOD = 'PKG' ORDER BY DTLCOD");
    EXPECT_EQ(codes.size(), 2 * times);
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * times);
    // Twenty distinct codes with P0020 as the greatest can only be 1 to 20, so no number was
    // skipped either. Taking the last one works because zero padding makes text order equal number
    // order.
    EXPECT_EQ(codes.value(2 * times - 1), "P0020");
    RIMCCODMT c;
    ASSERT_EQ(c.SelectByKey("C1", "PK1", "1"), 1);
    EXPECT_EQ(c.DTLNME.text(), "20");
}

TEST_P(WorkplaceCodes, PlaceDNWritesAndDeletesOnTheFieldDatabase)
{
    // With this name set, a call without a place works on QVSOCS and a call with "DN" works on
    // QVSOCSC.
    G_DbName = "QVSOCS";
    group("P0001", "a");
    RIMCCODMT().Insert({.CUSTCD = "C1",
                        .GRPCOD = "PKG",
                        .DTLCOD = "P0009",
                        .DTLNME = "field",
                        .PKGAMT = "1",
                        .CSTAMT = "1",
                        .INSAMT = "0",
                        .USETYP = "Y"},
                       "DN");
    RIMCCODMT r;
    r.InsertNextGroup({.CUSTCD = "C1", .DTLNME = "field 2", .PKGAMT = "1", .CSTAMT = "1", .INSAMT = "0", .USETYP = "Y"},
                      "DN");
    EXPECT_EQ(r.DTLCOD.text(), "P0001");  // the field database has no counter yet
    // The three rows are P0009, the newly issued P0001 and the counter row that came with it.
    EXPECT_EQ(count("QVSOCSC", "IMCCODMT"), 3);
    RIMCCODMT().Delete("C1", "PKG", "P0009", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMCCODMT"), 2);
    // The in-house P0001 is untouched, although the field database issued the same code: each
    // database numbers for itself.
    EXPECT_EQ(count("QVSOCS", "IMCCODMT"), 1);
}

QVS_BOTH_ENGINES(WorkplaceCodes);
