/*
 * Checks which packages are offered, listed, deleted and exchanged under a kind. Package rows come
 * from package() and kind rows from assign(); the two are stored separately, so a test can leave
 * either side out. Joined lists need both rows, while key reads see the assignment alone. The
 * kinds found by ListPackageNames are also compared with OfferedPackageKinds, so query and rule
 * have to change together.
 */
#include "PackageFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/PackageRules.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGMT.h"

class PackageKinds : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"IMPAKGKT", "IMPAKGMT"}; }
    // The default end date keeps a package current, while 20231231 makes it count as ended. NOXCOD
    // is built from the code, so a joined read shows which package it belongs to.
    static void package(const QString& round, const QString& code, const QString& name,
                        const QString& end = "99999999", const QString& sex = "A")
    {
        RIMPAKGMT().Insert({.EXAMYY = "2024",
                            .EXMSEQ = round,
                            .PKGCOD = code,
                            .PKGNME = name,
                            .PKGNM2 = name,
                            .PKGAMT = "100",
                            .CSTAMT = "40",
                            .INSAMT = "60",
                            .PKGTYP = sex,
                            .REQTYP = "N",
                            .ORDTYP = "0",
                            .NOXCOD = "N" + code,
                            .NOXNME = "nox " + name,
                            .STADAT = "20240101",
                            .ENDDAT = end});
    }
    static void assign(const QString& kind, const QString& round, const QString& code)
    {
        RIMPAKGKT().Insert({.EXAMYY = "2024", .EXMKND = kind, .EXMSEQ = round, .PKGCOD = code});
    }
};

TEST_P(PackageKinds, PackageNamesWidenKind01ByAgeAndRound)
{
    // Code and name both carry kind and round: K07R2 is named n072 and is assigned to kind 07 in
    // round 2. Each kind has one package per round.
    for (const char* round : {"1", "2"})
        for (const char* kind : {"01", "02", "07", "09"})
            assign(kind, round, QStringLiteral("K%1R%2").arg(kind, round));
    for (const char* round : {"1", "2"})
        for (const char* kind : {"01", "02", "07", "09"})
            package(round, QStringLiteral("K%1R%2").arg(kind, round), QStringLiteral("n%1%2").arg(kind, round));

    struct Case {
        const char *kind, *age, *round;
        QStringList kinds;  // distinct kinds returned, in order
        int rows;
    };
    // The row count is kinds times rounds: kind 01 at age 40 offers 01, 02 and 07, and without a
    // round that makes 3 x 2 = 6. At 66, kind 02 drops out in round 1 but stays in round 2.
    const Case cases[] = {
        {"01", "45", "", {"01", "02"}, 4},
        {"01", "45", "2", {"01", "02"}, 2},
        {"01", "40", "", {"01", "02", "07"}, 6},
        {"01", "66", "1", {"01", "07"}, 2},
        {"01", "66", "2", {"01", "02", "07"}, 3},
        {"01", " 40", "", {"01", "02"}, 4},  // texts compare exactly
        {"01", "040", "", {"01", "02"}, 4},
        {"02", "40", "", {"02"}, 2},
        {"09", "66", "1", {"09"}, 1},
    };
    for (const Case& c : cases) {
        RIMPAKGKT r;
        const int n = r.ListPackageNames("2024", c.kind, c.round, "", c.age, "COD");
        EXPECT_EQ(n, c.rows) << c.kind << "/" << c.age << "/" << c.round;
        // Without a round filter a kind comes back once per round, so the list is sorted and
        // reduced to distinct kinds before the comparison.
        QStringList kinds = r.EXMKND.list();
        kinds.sort();
        kinds.removeDuplicates();
        EXPECT_EQ(kinds, c.kinds) << c.kind << "/" << c.age << "/" << c.round;
        EXPECT_EQ(OfferedPackageKinds(c.kind, c.age, c.round), c.kinds);
    }
    RIMPAKGKT one;
    // K07R2 is found under kind 01 only because age 40 adds kind 07.
    ASSERT_EQ(one.ListPackageNames("2024", "01", "", "K07R2", "40", ""), 1);
    EXPECT_EQ(one.PKGNME[0], "n072");
}

TEST_P(PackageKinds, UnassignedPackagesAreCurrentPackagesWithoutTheKind)
{
    package("1", "P1", "Beta");
    package("1", "P2", "Alpha");
    package("2", "P1", "Beta");
    package("1", "P3", "Ended", "20231231");
    assign("02", "1", "P1");
    RIMPAKGKT none;
    // Nothing is assigned to kind 07, so all three current rows qualify and only the ended P3 is
    // missing. EXMKND stays null, as there is no assignment to report.
    ASSERT_EQ(none.ListUnassignedPackages("2024", "07", "", "", "", "", ""), 3);
    EXPECT_EQ(none.PKGCOD.list(), QStringList({"P2", "P1", "P1"}));  // round, name, code
    EXPECT_EQ(none.EXMSEQ.list(), QStringList({"1", "1", "2"}));
    EXPECT_EQ(none.NOXNME[0], "nox Alpha");
    EXPECT_TRUE(none.EXMKND.isNull());
    RIMPAKGKT some;
    // Assignments count per round: P1 is taken in round 1 but still free in round 2. Round sorts
    // first even with "COD", which puts P2 of round 1 before P1 of round 2.
    ASSERT_EQ(some.ListUnassignedPackages("2024", "02", "", "", "", "", "COD"), 2);
    EXPECT_EQ(some.PKGCOD.list(), QStringList({"P2", "P1"}));
    assign("02", "1", "P2");
    assign("02", "2", "P1");
    EXPECT_EQ(RIMPAKGKT().ListUnassignedPackages("2024", "02", "", "", "", "", ""), -1);
    EXPECT_EQ(RIMPAKGKT().ListUnassignedPackages("2024", "", "", "", "", "", ""), 3);  // empty kind bound: no match
}

TEST_P(PackageKinds, JoinedListsNeedACurrentPackageRowWhileKeysDoNot)
{
    package("1", "P1", "Zeta");
    package("1", "P2", "Alpha", "99999999", "F");
    package("1", "P3", "Ended", "20231231");
    assign("01", "1", "P1");
    assign("01", "1", "P2");
    assign("01", "1", "P3");
    assign("01", "1", "P4");  // no package at all
    struct Case {
        const char* sort;
        QStringList codes;
    };
    // The sort text is compared exactly: "cod" falls back to the name order just like the empty
    // text, and there Alpha (P2) precedes Zeta (P1).
    for (const Case& c : {Case{"COD", {"P1", "P2"}}, Case{"cod", {"P2", "P1"}}, Case{"", {"P2", "P1"}}}) {
        RIMPAKGKT r;
        ASSERT_EQ(r.ListWithPackage("2024", "01", "", "", "", "", c.sort), 2);
        EXPECT_EQ(r.PKGCOD.list(), c.codes) << c.sort;
        EXPECT_EQ(r.PKGAMT.list(), QStringList({"100", "100"}));
    }
    EXPECT_EQ(RIMPAKGKT().ListWithPackage("2024", "01", "", "", "", "F", ""), 1);
    RIMPAKGKT hazard;
    ASSERT_EQ(hazard.ListWithHazard("2024", "01", "", "", "", "", "COD"), 2);
    EXPECT_EQ(hazard.NOXCOD.list(), QStringList({"NP1", "NP2"}));
    // There is no join here, so the ended P3 and the missing P4 count as well.
    EXPECT_EQ(RIMPAKGKT().ListKeys("2024", "", "", "", ""), 4);
    EXPECT_EQ(RIMPAKGKT().ListByYear("2024"), 3);  // ended rows too, but a package row is needed
}

TEST_P(PackageKinds, DeleteRemovesAPackageUnderEveryKindButRefusesToWiden)
{
    for (const char* kind : {"01", "02", "07"})
        assign(kind, "1", "P1");
    assign("01", "2", "P1");
    assign("01", "1", "P2");
    // Round and package are both required, and each refused call lacks at least one of them. The
    // count of 5 afterwards shows that a refusal deletes nothing.
    EXPECT_THROW(RIMPAKGKT().Delete("2024", "", "1", ""), db::DbError);
    EXPECT_THROW(RIMPAKGKT().Delete("2024", "", "", "P1"), db::DbError);
    EXPECT_THROW(RIMPAKGKT().Delete("2024", "", "", ""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMPAKGKT"), 5);
    RIMPAKGKT().Delete("2024", "02", "1", "P1");
    EXPECT_EQ(RIMPAKGKT().SelectByKey("2024", "02", "1", "P1"), -1);
    // Kind 02 is already gone, so the empty kind removes 01 and 07 of P1 in round 1. Its round 2
    // row and P2 stay.
    RIMPAKGKT().Delete("2024", "", "1", "P1");
    RIMPAKGKT left;
    ASSERT_EQ(left.ListKeys("2024", "", "", "", ""), 2);
    EXPECT_EQ(left.PKGCOD.list(), QStringList({"P2", "P1"}));
    EXPECT_EQ(left.EXMSEQ.list(), QStringList({"1", "2"}));
}

TEST_P(PackageKinds, ExchangeInsertsOnlyMissingAssignments)
{
    G_DbName = "QVSOCS";
    assign("01", "1", "P1");
    assign("02", "1", "P1");
    RIMPAKKOT().Insert({.EXAMYY = "2024", .EXMKND = "01", .EXMSEQ = "1", .PKGCOD = "P1"}, "DN");
    RIMPAKKOT().Insert({.EXAMYY = "2024", .EXMKND = "09", .EXMSEQ = "1", .PKGCOD = "P9"},
                       "DN");  // removed on the in-house side long ago
    // Marking the existing rows lets ENTEID tell them from rows the loop inserts, which carry
    // TESTER.
    exec("QVSOCSC", "UPDATE IMPAKGKT SET ENTEID = 'FIELD'");
    RIMPAKGKT src;
    const int n = src.ListKeys("2024", "", "", "", "DO");
    ASSERT_EQ(n, 2);
    // A missing key gives -1, so 02 is inserted while 01 is left untouched. Kind 09 has no source
    // row and is never visited: this loop adds but does not remove.
    for (int i = 0; i < n; ++i)
        if (RIMPAKKOT().SelectByKey("2024", src.EXMKND[i], src.EXMSEQ[i], src.PKGCOD[i], "DN") < 0)
            RIMPAKKOT().Insert(
                {.EXAMYY = "2024", .EXMKND = src.EXMKND[i], .EXMSEQ = src.EXMSEQ[i], .PKGCOD = src.PKGCOD[i]}, "DN");
    auto rs = select("QVSOCSC", "SELECT EXMKND, ENTEID FROM IMPAKGKT ORDER BY EXMKND");
    ASSERT_EQ(rs.rows, 3);
    EXPECT_EQ(rs.column(0), QStringList({"01", "02", "09"}));
    EXPECT_EQ(rs.column(1), QStringList({"FIELD", "TESTER", "FIELD"}));
}

QVS_BOTH_ENGINES(PackageKinds);
