/*
 * Runs the fee estimates of a workplace through their writers and readers: group rows in IMESTIMT,
 * the package lines under them in IMESTIPT, and the item prices the fee sums are drawn from. Tests
 * build rows with group() and line(), write them through RIMESTIMT and RIMESTIPT, and compare what
 * comes back with the same builders or with lists worked out by hand. priceFixture() seeds the
 * data shared by the two pricing tests. A reader returns its row count, or -1 when nothing
 * matches, and leaves the rows in its own column lists, so a test that looks at columns keeps the
 * object in a variable.
 */
#include "AppraisalFixture.h"
#include "platform/db/Errors.h"
#include "records/clinical/RIMESTIMT.h"
#include "records/clinical/RIMESTIPT.h"

namespace {

// A group row of year 2025 and workplace H0001, complete enough to be written as it is; given
// replaces single columns, the key included. The amounts default to "0" and not to an empty text
// because the writers refuse a number column that is empty.
IMESTIMTRow group(const QString& grpcod, const QString& name, ColumnTexts given = {})
{
    // Designated initializers must follow the order in which the row type declares its members.
    IMESTIMTRow r{.EXAMYY = "2025",
                  .CUSTCD = "H0001",
                  .GRPCOD = grpcod,
                  .GRPNME = name,
                  .PKGAMT = "0",
                  .CSTAMT = "0",
                  .INSAMT = "0",
                  .CADAMT = "0",
                  .PATCNT = "1",
                  .REMARK = ""};
    return setColumns(r, given);
}

// The matching package line. The kind goes into PKGTYP, which is what the pricing and the listings
// rank by; it is not part of the line's key.
IMESTIPTRow line(const QString& grpcod, const QString& pkgcod, const QString& kind, ColumnTexts given = {})
{
    IMESTIPTRow r{.EXAMYY = "2025",
                  .CUSTCD = "H0001",
                  .GRPCOD = grpcod,
                  .PKGCOD = pkgcod,
                  .PKGAMT = "0",
                  .CSTAMT = "0",
                  .INSAMT = "0",
                  .PKGTYP = kind,
                  .REMARK = ""};
    return setColumns(r, given);
}

}  // namespace

class Estimates : public AppraisalTest {
protected:
    QStringList tables() const override
    {
        return {"IMESTIMT", "IMESTIPT", "IMCUSTMT", "IMPAKGDT", "IMPAKGMT", "IMPAKGKT", "QVSITEMT"};
    }
    // One price row of 2025: EXMAMT is the full price and INSAMT the insurer's, the two figures
    // the fee sums choose between.
    static void item(const QString& code, const QString& name, const QString& price, const QString& insurer)
    {
        put("QVSITEMT",
            {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMAMT", price}, {"INSAMT", insurer}});
    }
    // Puts items into one round of a package. Round "1" is the default because the sums take their
    // items from it.
    static void packageItems(const QString& pkgcod, const QStringList& codes, const QString& round = "1")
    {
        for (const QString& c : codes)
            put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", round}, {"PKGCOD", pkgcod}, {"EXMCOD", c}});
    }
    // Names one round of a package and gives its end date; "99999999" stands for a package still
    // current.
    static void package(const QString& pkgcod, const QString& round, const QString& name, const QString& enddat)
    {
        put("IMPAKGMT",
            {{"EXAMYY", "2025"}, {"EXMSEQ", round}, {"PKGCOD", pkgcod}, {"PKGNM2", name}, {"ENDDAT", enddat}});
    }
    // The group G000001: packages A (kind "01"), B ("02"), C ("15"), D ("07") over the
    // item prices below; G000002 holds A alone, G000003 C4802 under "07" and OY001 under "15".
    static void priceFixture()
    {
        item("OY001", "진찰", "10000", "8000");
        item("Y0008", "상담", "3000", "2000");
        item("OY211", "특수진찰", "12000", "9000");
        item("C4802", "흉부", "5000", "4000");
        item("C4812", "흉부2", "6000", "4500");
        item("C4514591U1", "혈액A", "7000", "0");
        item("C4514592U1", "혈액B", "99999", "99999");  // folded into C4514591U1
        // HE002, held by package A, has no price row of its own and is priced through this one.
        item("HE003", "간염", "0", "3000");
        item("B0001", "혈압", "2000", "1000");
        item("Z0000", "무가격", "0", "0");
        item("Y1011", "특수", "1500", "1000");
        // C4802 and B0001 are also in package B below, so group G000001 holds them under two kinds
        // and the ranking has to choose one.
        packageItems("A", {"OY001", "C4802", "C4514592U1", "HE002", "B0001", "Z0000"});
        // Under G000002 this item would add 12000 if it were counted; the expected 14000 there
        // shows that the second round stays out.
        packageItems("A", {"OY211"}, "2");  // a second-round item
        packageItems("B", {"C4802", "C4812", "B0001"});
        packageItems("C", {"Y0008", "C4514591U1", "Y1011"});
        packageItems("D", {"OY211"});
        packageItems("E", {"C4802"});
        packageItems("F", {"OY001"});
        for (const char* g : {"G000001", "G000002", "G000003"})
            RIMESTIMT().Insert(group(g, g));
        // The kind belongs to the line and not to the package, so the same package may be priced
        // differently in another group.
        for (const auto& [g, p, kind] :
             std::vector<std::tuple<const char*, const char*, const char*>>{{"G000001", "A", "01"},
                                                                            {"G000001", "B", "02"},
                                                                            {"G000001", "C", "15"},
                                                                            {"G000001", "D", "07"},
                                                                            {"G000002", "A", "01"},
                                                                            {"G000003", "E", "07"},
                                                                            {"G000003", "F", "15"}})
            RIMESTIPT().Insert(line(g, p, kind));
    }
    // Renders each sum as "code workplace-amount insurer-amount" in the order the reader gives. n
    // receives the raw row count, which lets a caller tell -1 from a plain empty list.
    static QStringList sums(const QString& grpcod, int* n = nullptr)
    {
        RIMESTIMT r;
        const int rows = r.SumItemAmounts("2025", "H0001", grpcod, "");
        if (n)
            *n = rows;
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << r.EXMCOD[i] + " " + r.EXMAMT[i] + " " + r.INSAMT[i];
        return out;
    }
};

// Hand-computed: OY001 (kind "01") 10000 to the workplace; C4802 and C4812 ranked
// "999" by package B give 2730 and 3270 to the insurer, B0001 (in A and B) its 1000;
// C4514592U1 is C4514591U1, ranked "15" by package C: 7000; HE002 is HE003 (price 0,
// insurer 3000) adding 0 under kind "01"; Y0008 under "15" is OY211: 3000; Y1011 is
// OY0004: 1500; OY211 of D ("07") 9000 to the insurer; Z0000 has no price.
TEST_P(Estimates, FeeSumsOfAGroupEqualTheHandComputedOnes)
{
    priceFixture();
    // EXMSUM gathers the items without a line of their own: 7000 to the workplace from C4514591U1,
    // and 2730 + 3270 + 1000 = 7000 to the insurer. OY211 joins two sources, 3000 from Y0008 and
    // 9000 from package D.
    EXPECT_EQ(sums("G000001"), (QStringList{"EXMSUM 7000 7000", "OY0004 1500 0", "OY001 10000 0", "OY211 3000 9000"}));
    // With package A alone nothing is ranked higher, so the workplace pays 5000 for C4802, 7000
    // for C4514591U1 and 2000 for B0001, which makes 14000.
    EXPECT_EQ(sums("G000002"), (QStringList{"EXMSUM 14000 0", "OY001 10000 0"}));  // every item of kind "01"
    // C4802 under "07" goes to the insurer at INSAMT, 4000; OY001 under "15" is reported as OY211
    // at its full price.
    EXPECT_EQ(sums("G000003"), (QStringList{"EXMSUM 0 4000", "OY211 10000 0"}));
    int n = 0;
    RIMESTIMT().Insert(group("G000004", "빈 묶음"));
    EXPECT_TRUE(sums("G000004", &n).isEmpty());
    EXPECT_EQ(n, -1);
    RIMESTIPT().Insert(line("G000009", "A", "01"));  // lines without their group row
    EXPECT_TRUE(sums("G000009", &n).isEmpty());
    EXPECT_EQ(n, -1);
}

TEST_P(Estimates, PricedItemsOfAGroupByRankedKind)
{
    priceFixture();
    RIMESTIMT r;
    // Eight items remain of the group's packages: C4802 and B0001 are listed once each, C4514592U1
    // is folded away, and HE002 and Z0000 drop out for want of a price.
    ASSERT_EQ(r.ListItems("2025", "H0001", "G000001", ""), 8);
    QStringList items;
    for (int i = 0; i < r.EXMCOD.count(); ++i)
        items << QStringList{r.EXMKND[i], r.EXMCOD[i], r.EXMNME[i], r.EXMAMT[i], r.INSAMT[i]}.join(" ");
    // Kind "02" shows as 999 and "07" as 998, and the ranked kinds come first, then 15, then 01.
    // The prices are the plain ones of QVSITEMT: C4802 keeps 5000 and 4000 here, while the sums
    // turn it into 2730.
    EXPECT_EQ(items, (QStringList{"999 B0001 혈압 2000 1000", "999 C4802 흉부 5000 4000", "999 C4812 흉부2 6000 4500",
                                  "998 OY211 특수진찰 12000 9000", "15 Y0008 상담 3000 2000", "15 Y1011 특수 1500 1000",
                                  "15 C4514591U1 혈액A 7000 0", "01 OY001 진찰 10000 8000"}));
    EXPECT_EQ(RIMESTIMT().ListItems("2025", "H0001", "G000005", ""), -1);
}

TEST_P(Estimates, GroupsAreReadListedAndWritten)
{
    workplace("H0001", "1", "가나상사");
    workplace("H0001", "2", "가나 측정");
    workplace("H0002", "1", "다라전자");
    RIMESTIMT().Insert(group("G000002", "나 묶음", {{"PKGAMT", "50000"}, {"CSTAMT", "30000"}, {"INSAMT", "20000"}}));
    RIMESTIMT().Insert(group("G000001", "나 묶음"));
    RIMESTIMT().Insert(group("G000003", "가 묶음", {{"CUSTCD", "H0002"}}));
    RIMESTIMT().Insert(group("G000004", "가 묶음", {{"EXAMYY", "2024"}}));
    RIMESTIMT r;
    ASSERT_EQ(r.SelectByKey("2025", "H0001", "G000002"), 1);
    EXPECT_EQ(r.row(), group("G000002", "나 묶음", {{"PKGAMT", "50000"}, {"CSTAMT", "30000"}, {"INSAMT", "20000"}}));
    // The group code exists under H0001, so finding nothing here shows that the workplace is part
    // of the key.
    EXPECT_EQ(RIMESTIMT().SelectByKey("2025", "H0002", "G000002"), -1);

    RIMESTIMT w;
    ASSERT_EQ(w.ListWorkplaces("2025", "", ""), 3);  // a code with two names is listed twice
    EXPECT_EQ(w.CUSTCD.list(), (QStringList{"H0001", "H0001", "H0002"}));
    EXPECT_EQ(w.CUSTNM.list(), (QStringList{"가나 측정", "가나상사", "다라전자"}));
    EXPECT_EQ(RIMESTIMT().ListWorkplaces("2025", "H0002", ""), 1);
    RIMESTIMT g;
    // The 2024 group stays out. The order is by group name and then by code: G000003 leads
    // although it belongs to the later workplace, and G000001 precedes G000002 under their shared
    // name.
    ASSERT_EQ(g.ListGroups("2025", "", ""), 3);
    EXPECT_EQ(g.GRPCOD.list(), (QStringList{"G000003", "G000001", "G000002"}));
    EXPECT_EQ(RIMESTIMT().ListGroups("2025", "H0002", ""), 1);

    // Three writers in a row on one group. The two narrow ones must leave the name, CADAMT and
    // REMARK of the full update alone, while PATCNT goes from 12 to 30.
    RIMESTIMT().Update(group("G000001", "다 묶음", {{"PATCNT", "12"}, {"CADAMT", "5"}, {"REMARK", "비고"}}));
    RIMESTIMT().UpdateAmounts("2025", "H0001", "G000001", "47000", "27000", "20000");
    RIMESTIMT().UpdatePatientCount("2025", "H0001", "G000001", "30");
    RIMESTIMT().UpdatePatientCount("2025", "H0001", "G000009", "30");  // no such group
    RIMESTIMT u;
    u.SelectByKey("2025", "H0001", "G000001");
    EXPECT_EQ(u.row(), group("G000001", "다 묶음",
                             {{"PKGAMT", "47000"},
                              {"CSTAMT", "27000"},
                              {"INSAMT", "20000"},
                              {"CADAMT", "5"},
                              {"PATCNT", "30"},
                              {"REMARK", "비고"}}));
    // The update of the unknown G000009 added no row: the four are those inserted above, the 2024
    // one included.
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 4);
}

TEST_P(Estimates, AmountsThatAreNoNumbersAreRefusedBeforeAnythingRuns)
{
    RIMESTIMT().Insert(group("G000001", "묶음", {{"CSTAMT", "1000"}, {"PATCNT", "3"}}));
    // An empty text, letters, a thousands separator, a lone blank and a number with its unit: each
    // is refused and none is read as 0 or cut down to its digits.
    for (const QString& bad : {QString(), QString("abc"), QString("1,000"), QString(" "), QString("12원")}) {
        const std::string name = ("'" + bad + "'").toStdString();
        // Each writer gets the bad text in one number column while its other values are good, so
        // the exception can come from that column alone.
        EXPECT_THROW(RIMESTIMT().Insert(group("G000002", "묶음", {{"PATCNT", bad}})), db::ConversionError) << name;
        EXPECT_THROW(RIMESTIMT().Update(group("G000001", "바뀜", {{"INSAMT", bad}})), db::ConversionError) << name;
        EXPECT_THROW(RIMESTIMT().UpdateAmounts("2025", "H0001", "G000001", "1", bad, "1"), db::ConversionError) << name;
        EXPECT_THROW(RIMESTIMT().UpdatePatientCount("2025", "H0001", "G000001", bad), db::ConversionError) << name;
    }
    // The first row still has its old name and amounts and is still the only one, so none of the
    // refused calls wrote a part of its values.
    RIMESTIMT r;
    r.SelectByKey("2025", "H0001", "G000001");
    EXPECT_EQ(r.row(), group("G000001", "묶음", {{"CSTAMT", "1000"}, {"PATCNT", "3"}}));
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 1);
    try {
        RIMESTIMT().UpdatePatientCount("2025", "H0001", "G000001", "세 명");
        FAIL();
    } catch (const db::ConversionError& e) {
        // The message has to name the column, so that the user can be told which entry to correct.
        EXPECT_TRUE(e.detail().contains("PATCNT")) << e.detail().toStdString();
    }
}

TEST_P(Estimates, DeletingAGroupWithItsLinesIsOneStep)
{
    for (const char* g : {"G000001", "G000002"}) {
        RIMESTIMT().Insert(group(g, g));
        RIMESTIPT().Insert(line(g, "A", "01"));
        RIMESTIPT().Insert(line(g, "B", "02"));
    }
    // Delete leaves the package lines behind: all four remain, two of them now without a group
    // row.
    RIMESTIMT().Delete("2025", "H0001", "G000002");  // the group row alone
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 4);

    RIMESTIMT().DeleteWithPackageLines("2025", "H0001", "G000001");
    EXPECT_EQ(count("QVSOCSD", "IMESTIMT"), 0);
    // The two lines left belong to G000002, so the deletion went by group and not by workplace.
    EXPECT_EQ(column("QVSOCSD", "SELECT GRPCOD FROM IMESTIPT ORDER BY PKGCOD"), (QStringList{"G000002", "G000002"}));

    // The lines cannot be deleted: the group stays too.
    RIMESTIMT().Insert(group("G000003", "G000003"));
    exec("QVSOCSD", "DROP TABLE IMESTIPT");
    EXPECT_THROW(RIMESTIMT().DeleteWithPackageLines("2025", "H0001", "G000003"), db::DbError);
    EXPECT_EQ(RIMESTIMT().SelectByKey("2025", "H0001", "G000003"), 1);
}

TEST_P(Estimates, PackageLinesAreListedInRankedOrder)
{
    package("A", "1", "일반", "99999999");
    package("A", "2", "일반", "99999999");  // the same name in a second round: listed once
    package("B", "1", "특수", "99999999");
    package("B", "2", "특수 2차", "99999999");  // another name: listed again
    package("C", "1", "구강", "99999999");
    package("D", " ", "라운드 없음", "99999999");  // no round: not listed
    package("E", "1", "배치전", "20241231");
    // Both A and D have kind "01", and E's package ended in 2024. The end date does not matter in
    // this listing, so E is expected in it.
    for (const auto& [p, kind] : std::vector<std::pair<const char*, const char*>>{
             {"A", "01"}, {"B", "07"}, {"C", "02"}, {"D", "01"}, {"E", "11"}})
        RIMESTIPT().Insert(line("G000001", p, kind));
    // Two lines to be kept out when G000001 of H0001 is asked for: one of another group, and one
    // with the same group and package codes under another workplace.
    RIMESTIPT().Insert(line("G000002", "A", "09"));
    RIMESTIPT().Insert(line("G000001", "A", "01", {{"CUSTCD", "H0002"}}));
    RIMESTIPT r;
    ASSERT_EQ(r.ListPackages("2025", "H0001", "G000001", ""), 5);
    QStringList rows;
    for (int i = 0; i < r.PKGCOD.count(); ++i)
        rows << r.PKGCOD[i] + " " + r.PKGTYP[i] + " " + r.PKGNME[i];
    // The rank order is 02, 07, 11 and then 01, which is neither the order of the kinds' codes nor
    // that of the packages.
    EXPECT_EQ(rows, (QStringList{"C 02 구강", "B 07 특수", "B 07 특수 2차", "E 11 배치전", "A 01 일반"}));
    EXPECT_EQ(r.row(0), line("G000001", "C", "02"));
    ASSERT_EQ(r.ListPackages("2025", "H0001", "", ""), 6);  // every group of the workplace and year
    EXPECT_EQ(r.GRPCOD[4], "G000002");
    RIMESTIPT t;
    // Five lines give four kinds, since A and D share "01". The kinds come in plain code order
    // here, without the ranking of ListPackages.
    ASSERT_EQ(t.ListPackageTypes("2025", "H0001", "G000001", ""), 4);
    EXPECT_EQ(t.PKGTYP.list(), (QStringList{"01", "02", "07", "11"}));
    RIMESTIPT all;
    EXPECT_EQ(all.ListPackageTypes("2025", "H0001", "", ""), 5);
    EXPECT_EQ(all.PKGTYP.list(), (QStringList{"01", "02", "07", "09", "11"}));
}

TEST_P(Estimates, AvailablePackagesAreCurrentOnesTheGroupDoesNotHold)
{
    package("A", "1", "일반", "99999999");
    package("B", "1", "특수", "99999999");
    package("B", "2", "특수", "99999999");
    package("C", "1", "구강", "20241231");  // ended
    package("D", "1", "가 검진", "99999999");
    for (const auto& [p, round] :
         std::vector<std::pair<const char*, const char*>>{{"A", "1"}, {"B", "1"}, {"B", "2"}, {"C", "1"}, {"D", "1"}})
        put("IMPAKGKT", {{"EXAMYY", "2025"}, {"EXMKND", "02"}, {"EXMSEQ", round}, {"PKGCOD", p}});
    // Package A is offered under kind "01" as well, for the call below that asks for that kind.
    put("IMPAKGKT", {{"EXAMYY", "2025"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "A"}});
    RIMESTIPT().Insert(line("G000001", "A", "01"));  // held under another kind
    RIMESTIPT().Insert(line("G000002", "D", "02"));  // held by another group
    RIMESTIPT r;
    // D and B remain: A is held already, even though under another kind, and C has ended. B is
    // listed once for its two rounds of the same name, and the order is by name.
    ASSERT_EQ(r.ListAvailablePackages("2025", "H0001", "G000001", "02", ""), 2);
    EXPECT_EQ(r.PKGCOD.list(), (QStringList{"D", "B"}));
    EXPECT_EQ(r.PKGNME.list(), (QStringList{"가 검진", "특수"}));
    // The one package offered under "01" is A, which the group holds, so there is nothing to list.
    EXPECT_EQ(RIMESTIPT().ListAvailablePackages("2025", "H0001", "G000001", "01", ""), -1);
    // A group without lines is offered every current package of the kind: A, B and D.
    EXPECT_EQ(RIMESTIPT().ListAvailablePackages("2025", "H0001", "G000003", "02", ""), 3);
}

TEST_P(Estimates, PackageLineWritersAndPaths)
{
    RIMESTIPT().Insert(line("G000001", "A", "01"));
    RIMESTIPT().Insert(line("G000001", "B", "02"));
    RIMESTIPT().Insert(line("G000002", "A", "01"));
    // The line is found by its package code, and its kind changes from "01" to "07" with the
    // update.
    RIMESTIPT().Update(line("G000001", "A", "07", {{"PKGAMT", "10"}, {"REMARK", "추가"}}));
    RIMESTIPT r;
    ASSERT_EQ(r.SelectByKey("2025", "H0001", "G000001", "A"), 1);
    EXPECT_EQ(r.row(), line("G000001", "A", "07", {{"PKGAMT", "10"}, {"REMARK", "추가"}}));
    RIMESTIPT().Delete("2025", "H0001", "G000001", "B");
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 2);
    RIMESTIPT().Delete("2025", "H0001", "G000001", "");  // every line of the group, no other
    EXPECT_EQ(column("QVSOCSD", "SELECT GRPCOD FROM IMESTIPT"), QStringList{"G000002"});
    RIMESTIPT().Delete("2025", "H0001", "", "");  // no group given: nothing goes
    EXPECT_EQ(count("QVSOCSD", "IMESTIPT"), 1);

    // From QVSOCS, "DN" sends the writers to QVSOCSC.
    G_DbName = "QVSOCS";
    RIMESTIMT().Insert(group("G000001", "현장"), "DN");
    RIMESTIPT().Insert(line("G000001", "A", "01"), "DN");
    EXPECT_EQ(count("QVSOCSC", "IMESTIMT") + count("QVSOCSC", "IMESTIPT"), 2);
    // The reader does not follow "DN" there: the group just written to QVSOCSC is not found.
    EXPECT_EQ(RIMESTIMT().SelectByKey("2025", "H0001", "G000001", "DN"), -1);
    RIMESTIMT().DeleteWithPackageLines("2025", "H0001", "G000001", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMESTIMT") + count("QVSOCSC", "IMESTIPT"), 0);
    // The deletion with "DN" kept to QVSOCSC; the line of G000002 left from above is still there.
    EXPECT_EQ(count("QVSOCS", "IMESTIPT"), 1);
}

QVS_BOTH_ENGINES(Estimates);
