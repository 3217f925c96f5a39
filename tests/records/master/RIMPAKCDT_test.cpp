/*
 * Checks the package groups of a workplace: the amounts summed per result code, the lists of
 * grouped and still ungrouped packages, deletion by partial key, and the copy to the field
 * database. A group row points to a package, the package to its items, and the items to two
 * amounts, one for the workplace and one for the corporation. The summing call follows that chain
 * for one year, given with two digits though the tables store four. Helpers write one link of the
 * chain each, so a test can build just the combination it needs.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "WorkplaceFixture.h"
#include <map>

class PackageGroups : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMPAKCDT", "IMPAKCMT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT"}; }
    // The group name is derived from the group code, so a test can tell from the text alone which
    // group a row belongs to. The sequence is fixed at 1, which the calls below rely on.
    static void member(const QString& group, const QString& kind, const QString& pkg, const QString& cust = "C1")
    {
        RIMPAKCDT().Insert({.CUSTCD = cust,
                            .GRPCOD = group,
                            .EXMKND = kind,
                            .EXMSEQ = "1",
                            .PKGCOD = pkg,
                            .GRPNME = "그룹 " + group,
                            .USETYP = "Y"});
    }
    // An item of a package in the four-digit year of the package tables.
    static void packageItem(const QString& pkg, const QString& item, const QString& orderType = "1")
    {
        put("IMPAKGDT", {{"EXAMYY", "2023"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", item}, {"ORDTYP", orderType}});
    }
    using Sums = std::map<QString, std::pair<QString, QString>>;  // result code: workplace, corporation
    // Turns the result arrays into a map, so the order of the rows does not matter. The row count
    // goes out separately because it tells what the map hides: -1 for no rows, or two rows with
    // the same result code.
    static Sums sums(const QString& group, int& rows)
    {
        RIMPAKCDT r;
        rows = r.SumGroupItemAmounts("C1", group, "1", "23");
        Sums out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out[r.EXMCOD[i]] = {r.EXMAMT[i], r.INSAMT[i]};
        return out;
    }
};

TEST_P(PackageGroups, ItemSumsFoldDistinctItemsIntoResultCodesBySide)
{
    // The last two arguments are the workplace amount and the corporation amount. They differ for
    // each item that has an amount in 2023, so a sum taken from the wrong side shows up.
    item("2023", "X1", "혈액", "1000", "500");
    item("2023", "OY001", "구강", "3000", "100");
    item("2023", "Y0008", "구강2", "2000", "50");
    item("2023", "Y1009", "구강3", "100", "10");
    item("2023", "Y1011", "구강4", "50", "5");
    item("2023", "HE002", "간", "999", "0");
    item("2023", "HE003", "간2", "700", "0");
    item("2023", "OY007", "치석", "0", "300");
    item("2023", "Z0", "무료", "0", "0");
    // X2 exists only in 2022 and X3 is stored under a two-digit year. Both are put into P8, and
    // neither amount of 100 may appear in the sums of G6.
    item("2022", "X2", "지난해", "100", "100");
    item("23", "X3", "두 자리 해", "100", "100");
    packageItem("P1", "X1");
    packageItem("P2", "X1");
    packageItem("P3", "X1");
    packageItem("P6", "OY001");
    packageItem("P6", "Y0008");
    packageItem("P7", "HE002");
    packageItem("P7", "HE003");
    packageItem("P8", "Z0");
    packageItem("P8", "OY007");
    packageItem("P8", "X2");
    packageItem("P8", "X3");
    // The same item as in P1, but with order type 2. It does not count, so G7 finds no rows and
    // returns -1.
    packageItem("P9", "X1", "2");
    for (const char* i : {"OY001", "Y1009", "Y1011", "X1"})
        packageItem("P10", QLatin1String(i));
    member("G1", "01", "P1");  // one item in two packages counts once
    member("G1", "01", "P2");
    member("G2", "01", "P1");  // general and special: the corporation's
    member("G2", "02", "P3");
    member("G3", "06", "P1");  // with a life-transition package: the corporation's
    member("G3", "07", "P3");
    member("G4", "15", "P6");
    member("G5", "01", "P7");
    member("G6", "01", "P8");
    member("G7", "01", "P9");
    member("G8", "01", "P10");

    // The expected pairs are workplace, then corporation; the side that does not pay is "0". G4
    // adds 3000 and 2000 under OY211. In G5 the 999 of HE002 is left out beside HE003. In G6 the
    // free Z0 yields no row, yet OY007 keeps one even at 0, its 300 being on the other side. G8
    // splits into OY001 with 3000 + 100, OY0004 with 50 and the rest, 1000, under EXMSUM.
    struct Case {
        const char* group;
        int rows;
        Sums expected;
    };
    const Case cases[] = {
        {"G1", 1, {{"EXMSUM", {"1000", "0"}}}},
        {"G2", 1, {{"EXMSUM", {"0", "500"}}}},
        {"G3", 1, {{"EXMSUM", {"0", "500"}}}},
        {"G4", 1, {{"OY211", {"5000", "0"}}}},
        {"G5", 1, {{"EXMSUM", {"700", "0"}}}},
        {"G6", 1, {{"OY007", {"0", "0"}}}},
        {"G7", -1, {}},
        {"G8", 3, {{"OY001", {"3100", "0"}}, {"OY0004", {"50", "0"}}, {"EXMSUM", {"1000", "0"}}}},
    };
    for (const Case& c : cases) {
        int rows = 0;
        const Sums got = sums(QLatin1String(c.group), rows);
        EXPECT_EQ(rows, c.rows) << c.group;
        EXPECT_EQ(got, c.expected) << c.group;
    }
}

TEST_P(PackageGroups, KindFifteenFoldsTheOralItemsOtherKindsKeepThem)
{
    item("2023", "OY001", "구강", "3000", "100");
    item("2023", "Y0008", "구강2", "2000", "50");
    item("2023", "OY211", "구강3", "10", "1");
    packageItem("P1", "OY001");
    packageItem("P1", "Y0008");
    packageItem("P1", "OY211");
    member("G1", "99", "P1");
    member("G2", "02", "P1");
    int rows = 0;
    // Kind 99 folds the oral items into OY211 as well: 3000 + 2000 + 10 = 5010 for the workplace.
    // Under kind 02 the corporation pays and the codes stay apart: OY001 takes 100 + 50 = 150 and
    // OY211 keeps its own 1.
    EXPECT_EQ(sums("G1", rows), (Sums{{"OY211", {"5010", "0"}}}));
    EXPECT_EQ(sums("G2", rows), (Sums{{"OY001", {"0", "150"}}, {"OY211", {"0", "1"}}}));
}

TEST_P(PackageGroups, GroupListsNameThePackagesOfTheYearAndOfferTheOthers)
{
    // P1 ended with 2023 and is still expected in the list: the named list goes by the package
    // year, not by the end date.
    put("IMPAKGMT", {{"EXAMYY", "2023"}, {"EXMSEQ", "1"}, {"PKGCOD", "P1"}, {"PKGNME", "나 묶음"}, {"ENDDAT", "20231231"}});
    put("IMPAKGMT", {{"EXAMYY", "2023"}, {"EXMSEQ", "1"}, {"PKGCOD", "P2"}, {"PKGNME", "가 묶음"}, {"ENDDAT", "99999999"}});
    put("IMPAKGMT", {{"EXAMYY", "2022"}, {"EXMSEQ", "1"}, {"PKGCOD", "P3"}, {"PKGNME", "지난해"}, {"ENDDAT", "99999999"}});
    member("G1", "01", "P1");
    member("G1", "01", "P2");
    member("G1", "02", "P3");  // no package of the year: left out
    member("G2", "01", "P4");
    RIMPAKCDT r;
    ASSERT_EQ(r.ListWithPackageNames("C1", "G1", "", "23", ""), 2);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"P2", "P1"}));
    EXPECT_EQ(r.PKGNME.list(), QStringList({"가 묶음", "나 묶음"}));
    EXPECT_EQ(r.GRPNME[0], "그룹 G1");
    ASSERT_EQ(r.ListWithPackageNames("C1", "G1", "01", "23", "COD"), 2);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"P1", "P2"}));
    // The only member of kind 02 is P3, whose package row is of 2022, so the kind filter leaves
    // nothing.
    EXPECT_EQ(RIMPAKCDT().ListWithPackageNames("C1", "G1", "02", "23", ""), -1);

    // The amounts are fillers, but they have to be numbers: the contract record refuses an empty
    // amount with a conversion error.
    auto contract = [](const QString& kind, const QString& pkg, const QString& name, const QString& start,
                       const QString& end) {
        RIMPAKCMT().Insert({.CUSTCD = "C1",
                            .EXMKND = kind,
                            .EXMSEQ = "1",
                            .PKGCOD = pkg,
                            .STADAT = start,
                            .ENDDAT = end,
                            .PKGNME = name,
                            .PKGAMT = "1",
                            .CSTAMT = "1",
                            .INSAMT = "0",
                            .PKGTYP = "1",
                            .USETYP = "Y"});
    };
    contract("01", "P1", "계약 P1", "20240101", "99999999");
    contract("01", "P5", "계약 P5", "20230101", "99999999");
    contract("01", "P5", "계약 P5", "20240101", "99999999");  // two current periods: offered once
    contract("01", "P6", "끝난 계약", "20230101", "20231231");
    contract("02", "P7", "가 특수", "20240101", "99999999");
    RIMPAKCDT u;
    // Of the contracts of kind 01, P1 is already in G1 and P6 has expired. P5 remains.
    ASSERT_EQ(u.ListUngroupedPackages("C1", "G1", "01", ""), 1);
    EXPECT_EQ(u.PKGCOD.list(), QStringList({"P5"}));
    // An empty kind lifts the filter, so P7 of kind 02 joins P5. Ordering by code puts P5 first.
    ASSERT_EQ(u.ListUngroupedPackages("C1", "G1", "", "COD"), 2);
    EXPECT_EQ(u.EXMKND.list(), QStringList({"01", "02"}));
    EXPECT_EQ(u.PKGNME.list(), QStringList({"계약 P5", "가 특수"}));
    // The offer is built from contracts and does not fill the workplace field, so a caller has to
    // supply it when adding the package to a group.
    EXPECT_TRUE(u.CUSTCD.isNull());
    EXPECT_EQ(RIMPAKCDT().ListUngroupedPackages("C1", "G2", "01", ""), 2);  // P1 is in another group only
}

TEST_P(PackageGroups, DeleteTakesAPackageAGroupOrTheWorkplaceAndRefusesOtherGaps)
{
    member("G1", "01", "P1");
    member("G1", "02", "P2");
    member("G2", "01", "P1");
    member("G1", "01", "P1", "C2");
    // Three shapes are accepted: the full key, workplace with group, and workplace alone. Anything
    // else has a gap, such as a kind without its package, and must raise an error instead of
    // deleting more than was named.
    for (const auto& key : std::vector<QStringList>{{"", "", "", "", ""},
                                                   {"", "G1", "", "", ""},
                                                   {"C1", "", "01", "1", "P1"},
                                                   {"C1", "G1", "01", "", ""},
                                                   {"C1", "G1", "01", "1", ""}})
        EXPECT_THROW(RIMPAKCDT().Delete(key[0], key[1], key[2], key[3], key[4]), db::DbError)
            << key.join("|").toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMPAKCDT"), 4);
    RIMPAKCDT().Delete("C1", "G1", "02", "1", "P2");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCDT"), 3);
    RIMPAKCDT().Delete("C1", "G1", "", "", "");
    // G1 of C1 is gone as a whole, while the G1 row of C2 survives, as the last check shows: the
    // workplace bounds each of the wider deletes.
    EXPECT_EQ(column("QVSOCSD", "SELECT GRPCOD FROM IMPAKCDT WHERE CUSTCD = 'C1'"), QStringList({"G2"}));
    RIMPAKCDT().Delete("C1", "", "", "", "");
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD FROM IMPAKCDT"), QStringList({"C2"}));
}

TEST_P(PackageGroups, ExchangeCopyCarriesEveryColumnOnTheFullKey)
{
    member("G1", "02", "P2");
    member("G1", "01", "P1");
    member("G2", "01", "P1", "C2");
    G_DbName = "QVSOCS";
    RIMPAKCDT src;
    ASSERT_EQ(src.ListForExchange("", "", "", ""), 3);
    // Sorting by workplace first would give 01, 02, 01. The kinds come out grouped instead, with
    // the row of C2 ahead of the second row of C1.
    EXPECT_EQ(src.EXMKND.list(), QStringList({"01", "01", "02"}));
    for (int i = 0; i < 3; ++i) {
        RIMPACDOT o;
        // The full key is looked up on the field side before each insert, so a row that had been
        // written there by mistake would be noticed.
        ASSERT_EQ(o.SelectByKey(src.CUSTCD[i], src.GRPCOD[i], src.EXMKND[i], src.EXMSEQ[i], src.PKGCOD[i], "DN"), -1);
        o.Insert(src.row(i), "DN");
    }
    const QString sql = "SELECT CUSTCD, GRPCOD, EXMKND, EXMSEQ, PKGCOD, GRPNME, USETYP FROM IMPAKCDT "
                        "ORDER BY CUSTCD, GRPCOD, PKGCOD";
    EXPECT_EQ(select("QVSOCSD", sql).cells(), select("QVSOCSC", sql).cells());
    RIMPACDOT o;
    // Changes the field copy only. The read with an empty place further down goes to the current
    // database and must still find the old group name.
    o.Update({.CUSTCD = "C1",
              .GRPCOD = "G1",
              .EXMKND = "01",
              .EXMSEQ = "1",
              .PKGCOD = "P1",
              .GRPNME = "새 이름",
              .USETYP = "N"},
             "DN");
    ASSERT_EQ(o.SelectByKey("C1", "G1", "01", "1", "P1", "DN"), 1);
    EXPECT_EQ(o.GRPNME.text(), "새 이름");
    EXPECT_EQ(o.USETYP.text(), "N");
    ASSERT_EQ(o.SelectByKey("C1", "G1", "01", "1", "P1", ""), 1);
    EXPECT_EQ(o.GRPNME.text(), "그룹 G1");
    EXPECT_EQ(RIMPAKCDT().ListForExchange("C1", "G1", "02", "DN"), 1);
    // The place applies to deletes as well: the field side drops from 3 rows to 2 and the in-house
    // side keeps its 3.
    RIMPAKCDT().Delete("C2", "", "", "", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMPAKCDT"), 2);
    EXPECT_EQ(count("QVSOCS", "IMPAKCDT"), 3);
}

QVS_BOTH_ENGINES(PackageGroups);
