/*
 * Checks the list reads of RIMRESVPT: which package lines and items come back, in which order and
 * from which columns. A test seeds reservations, lines, masters and items with the fixture's
 * helpers, calls a read, which fills the fields of the record and returns the number of rows, and
 * compares the fields row by row. A read that finds nothing returns -1, except where an aggregate
 * yields one empty row. The first suite pins single reads; the second checks that one combined
 * read gives the same rows as the separate reads it stands for.
 */
#include "PackageLineFixture.h"
#include "platform/core/Settings.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCITEMT.h"

namespace {

// "a/b/c" of the i-th element of the fields.
QStringList joined(std::initializer_list<const db::Field*> fields)
{
    QStringList out;
    // The first field sets the number of rows, so the list must not be empty and the other fields
    // must come from the same read.
    const int n = (*fields.begin())->count();
    for (int i = 0; i < n; ++i) {
        QStringList parts;
        for (const db::Field* f : fields)
            parts << (*f)[i];
        out << parts.join("/");
    }
    return out;
}

}  // namespace

class PackageLists : public PackageLineTest {};

TEST_P(PackageLists, PackageListFollowsOrderTypeKindRankKindRoundGroupAndName)
{
    struct Line {
        QString pkg, type, round, ordtyp, grptyp;
    };
    // Masters of round "1" (and "2" for the round-2 lines) of the given order and group type.
    const std::vector<Line> cases = {
        {"P10", "01", "1", "1", ""}, {"P20", "02", "1", "1", ""}, {"P30", "07", "1", "1", ""},
        {"P40", "10", "1", "1", ""}, {"P50", "01", "1", "2", ""}, {"P60", "01", "1", "1", "N01"},
        {"P11", "01", "2", "1", ""}, {"P41", "09", "1", "1", ""},
    };
    // Sorting by code alone would fail here: P20 of kind "02" comes before P10 of kind "01", and
    // P60 comes before P10 because its group type "N01" precedes an empty one.
    for (const Line& l : cases) {
        line(l.pkg, l.type, {{"EXMSEQ", l.round}});
        master(l.pkg, {{"EXMSEQ", l.round}, {"ORDTYP", l.ordtyp}, {"GRPTYP", l.grptyp}});
    }
    master("P10", {{"EXMSEQ", "2"}});  // agrees with its round-1 row: listed once
    line("P70", "01");                 // rounds that differ in order type: listed twice
    master("P70", {{"ORDTYP", "1"}, {"GRPTYP", "N01"}});
    // The line of P70 is of round "1", yet "P70/1/3" is expected below: the listed round is the
    // line's, and the master row is found without comparing its round.
    master("P70", {{"EXMSEQ", "2"}, {"ORDTYP", "3"}});
    // Reads that take the order type from the master drop this line; ListPackagesByType below
    // still counts it.
    line("P80", "01", {{"EXAMYY", "2024"}});   // no master row of its year
    line("P90", "01", {{"PATNUM", "P0002"}});  // another examinee

    RIMRESVPT all;
    all.EXAMYY.setText("kept");
    // Empty key parts are not compared. The eight lines of the table, with P70 counted twice, give
    // 10; P80 and P90 fall out.
    ASSERT_EQ(all.ListPackages({"P0001", "", "", "", "", ""}, ""), 10);
    EXPECT_EQ(joined({&all.PKGCOD, &all.EXMSEQ, &all.ORDTYP}),
              QStringList({"P20/1/1", "P30/1/1", "P40/1/1", "P41/1/1", "P60/1/1", "P70/1/1", "P10/1/1", "P11/2/1",
                           "P50/1/2", "P70/1/3"}));
    EXPECT_EQ(all.PKGNME[0], "패키지 P20");
    EXPECT_EQ(all.INSAMT[0], "10000");
    EXPECT_EQ(all.EXAMYY.text(), "kept");  // not selected

    RIMRESVPT visit;
    // The full key drops P11, whose round is "2": 10 - 1 = 9.
    ASSERT_EQ(visit.ListPackages({VISIT}, ""), 9);
    EXPECT_FALSE(visit.PKGCOD.list().contains("P11"));
    ASSERT_EQ(visit.ListPackages({VISIT}, "P70"), 2);
    EXPECT_EQ(visit.ORDTYP.list(), QStringList({"1", "3"}));
    EXPECT_EQ(RIMRESVPT().ListPackages({"P0003", "", "", "", "", ""}, ""), -1);

    RIMRESVPT byType;
    // P10, P50, P60, P70 and P80: this read needs no master row, so P70 counts once and P80 stays
    // in.
    ASSERT_EQ(byType.ListPackagesByType({VISIT}, "01"), 5);
    EXPECT_TRUE(byType.PKGCOD.list().contains("P80"));

    RIMRESVPT withOrder;
    ASSERT_EQ(withOrder.ListPackagesWithOrderType({VISIT}, kDay), 9);
    EXPECT_FALSE(withOrder.PKGCOD.list().contains("P80"));
    // Seven rows of order type "1" come first, so mid(7) holds the last two.
    EXPECT_EQ(withOrder.ORDTYP.list().mid(7), QStringList({"2", "3"}));
    EXPECT_EQ(withOrder.PKGNME[withOrder.PKGCOD.list().indexOf("P20")], "표시 P20");  // the display name
    // The date is compared too: with the same visit but the next day, nothing is found.
    EXPECT_EQ(RIMRESVPT().ListPackagesWithOrderType({VISIT}, "20250311"), -1);
}

TEST_P(PackageLists, TypeAndDateListsOfAVisit)
{
    reserve("P0001");                                      // reserved
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "B"}});  // received
    line("P01", "01");
    line("P02", "02");
    line("P03", "01", {{"EXMSEQ", "2"}});
    line("P04", "09", {{"EXMDAT", "20250305"}});
    master("P01", {{"EXMTRM", "24"}, {"EXMTM2", "6"}});
    master("P02", {{"EXMTRM", "12"}, {"EXMTM2", "36"}});

    RIMRESVPT reserved;
    // P04 falls out by its date. P03 has no master row and is listed all the same; its ORDDT2 is
    // empty because the visit of its round has status "B".
    ASSERT_EQ(reserved.ListPackagesWithReservedDate({"P0001", kDay, "", "", "", ""}, ""), 3);
    EXPECT_EQ(joined({&reserved.PKGCOD, &reserved.ORDDT2}), QStringList({"P02/20250310", "P01/20250310", "P03/"}));

    RIMRESVPT types;
    // Without a date, P04 of 20250305 brings in kind "09"; P03 is of round "2" and adds nothing.
    // With the date given, "09" goes and two kinds remain.
    ASSERT_EQ(types.ListPackageTypes({"P0001", "", "1", "1", "01", "1"}), 3);
    EXPECT_EQ(types.PKGTYP.list(), QStringList({"01", "02", "09"}));
    ASSERT_EQ(types.ListPackageTypes({"P0001", kDay, "1", "1", "01", "1"}), 2);
    EXPECT_EQ(RIMRESVPT().ListPackageTypes({"P0001", "", "", "1", "01", "1"}), -1);  // EXMSBK is always compared

    RIMRESVPT main;
    // Of the visit's lines P01 (kind "01") and P02 (kind "02"), only the first counts as a main
    // package.
    ASSERT_EQ(main.ListMainPackages({VISIT}), 1);
    EXPECT_EQ(main.PKGCOD.list(), QStringList({"P01"}));

    RIMRESVPT term;
    // The smaller of the first terms, "24" of P01 and "12" of P02.
    ASSERT_EQ(term.MinExamTerm({VISIT}, kDay), 1);
    EXPECT_EQ(term.EXMTRM.list(), QStringList({"12"}));
    ASSERT_EQ(term.MinExamTerm({"P0001", kDay, "1", "1", "09", "1"}, kDay), 1);  // kind "09": the second term
    EXPECT_EQ(term.EXMTRM.list(), QStringList({""}));                          // the visit of kind "09" has no lines
    // Moves both lines to the visit of kind "09", so the same call now finds their second terms,
    // "6" and "36". Compared as text, "36" sorts before "6".
    exec("QVSOCSD", "UPDATE IMRESVPT SET EXMKND = '09' WHERE PKGCOD IN ('P01', 'P02')");
    ASSERT_EQ(term.MinExamTerm({"P0001", kDay, "1", "1", "09", "1"}, kDay), 1);
    EXPECT_EQ(term.EXMTRM.list(), QStringList({"36"}));  // the smallest text
    // A minimum over no rows is still one row with an empty value, so this read gives 1 where a
    // list would give -1.
    ASSERT_EQ(term.MinExamTerm({VISIT}, "20250311"), 1);
    EXPECT_EQ(term.EXMTRM.list(), QStringList({""}));
}

TEST_P(PackageLists, WorkplaceClaimListsTheGeneralAndSpecialPackagesOfItsReceivedVisits)
{
    struct Visit {
        QString patnum, status, custcd, crqnum, pkg, type;
    };
    // Status "B" and "D" count, "A" and "C" do not; kinds "01", "09" and "10" count, "02" does
    // not. P0007 has another workplace and P0008 another claim. P0009 repeats P01, which must be
    // listed once, so three codes remain.
    const std::vector<Visit> visits = {
        {"P0001", "B", "H0001", "C1", "P01", "01"}, {"P0002", "D", "H0001", "C1", "P09", "09"},
        {"P0003", "B", "H0001", "C1", "P10", "10"}, {"P0004", "B", "H0001", "C1", "P02", "02"},
        {"P0005", "A", "H0001", "C1", "P11", "01"}, {"P0006", "C", "H0001", "C1", "P12", "01"},
        {"P0007", "B", "H0002", "C1", "P13", "01"}, {"P0008", "B", "H0001", "C2", "P14", "01"},
        {"P0009", "D", "H0001", "C1", "P01", "01"},
    };
    for (const Visit& v : visits) {
        reserve(v.patnum, {{"STATUS", v.status}, {"CUSTCD", v.custcd}, {"CRQNUM", v.crqnum}});
        line(v.pkg, v.type, {{"PATNUM", v.patnum}});
    }
    RIMRESVPT r;
    ASSERT_EQ(r.ListPackagesOfCompanyClaim("C1", "H0001"), 3);
    // The order of the codes is not part of the check, so they are sorted before the comparison.
    QStringList codes = r.PKGCOD.list();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"P01", "P09", "P10"}));
    EXPECT_EQ(RIMRESVPT().ListPackagesOfCompanyClaim("C3", "H0001"), -1);
}

TEST_P(PackageLists, AStatementReadsTheLinesOfEveryClaimedVisitOfTheWorkplaceAtOnce)
{
    struct Visit {
        QString patnum, status, custcd, crqnum, crqamt, orddat;
    };
    // P0001 and P0002 qualify in March. P0003 has status "A", P0004 another workplace and P0005 a
    // claimed amount of "0"; P0006 is dated in April.
    const std::vector<Visit> visits = {
        {"P0001", "B", "H0001", "C1", "1000", kDay},       {"P0002", "D", "H0001", "C2", "2000", kDay},
        {"P0003", "A", "H0001", "C1", "1000", kDay},       {"P0004", "B", "H0002", "C1", "1000", kDay},
        {"P0005", "B", "H0001", "C1", "0", kDay},          {"P0006", "B", "H0001", "C1", "1000", "20250401"},
    };
    // The line helper writes kDay as ORDDAT even for P0006, so leaving that visit out of March
    // shows that the reservation's date decides, not the line's.
    for (const Visit& v : visits) {
        reserve(v.patnum, {{"STATUS", v.status}, {"CUSTCD", v.custcd}, {"CRQNUM", v.crqnum},
                           {"CRQAMT", v.crqamt}, {"ORDDAT", v.orddat}});
        line("P07", "07", {{"PATNUM", v.patnum}});
        line("P01", "01", {{"PATNUM", v.patnum}});
    }
    master("P01");
    master("P07");
    RIMRESVPT all;
    // Two visits with two lines each. The empty claim number is not compared, nor is the empty
    // period of the second read, which therefore takes in P0006 and leaves out P0002 of claim
    // "C2".
    ASSERT_EQ(all.ListPackagesOfStatement("", "20250301", "20250331", "H0001"), 4);
    // Each visit's lines in the order of its own list: kind "07" ranks before "01".
    EXPECT_EQ(all.PATNUM.list(), QStringList({"P0001", "P0001", "P0002", "P0002"}));
    // P07 would follow P01 by code, so finding it first in both visits shows that the kind rank
    // decides.
    EXPECT_EQ(all.PKGCOD.list(), QStringList({"P07", "P01", "P07", "P01"}));
    RIMRESVPT one;
    ASSERT_EQ(one.ListPackagesOfStatement("C1", "", "", "H0001"), 4);
    EXPECT_EQ(one.PATNUM.list(), QStringList({"P0001", "P0001", "P0006", "P0006"}));
    EXPECT_EQ(RIMRESVPT().ListPackagesOfStatement("C9", "", "", "H0001"), -1);
}

TEST_P(PackageLists, TheRoundsOfTheWorkplacesClaimedFirstRoundsAreReadAtOnce)
{
    struct Visit {
        QString patnum, exmknd, custcd, crqnum, orddat, examyy;
    };
    // P0001 and P0002 are read; P0003 unclaimed, P0004 another workplace, P0005
    // outside the period, P0006 another exam year, P0007 of kind "02".
    const std::vector<Visit> visits = {
        {"P0001", "01", "H0001", "C1", kDay, "2025"},  {"P0002", "09", "H0001", "C1", kDay, "2025"},
        {"P0003", "01", "H0001", "", kDay, "2025"},    {"P0004", "01", "H0002", "C1", kDay, "2025"},
        {"P0005", "01", "H0001", "C1", "20250401", "2025"}, {"P0006", "01", "H0001", "C1", kDay, "2024"},
        {"P0007", "02", "H0001", "C1", kDay, "2025"},
    };
    // The period and the exam year are put on the reservation alone. The lines keep the fixture's
    // kDay and "2025", so P0005 and P0006 can drop out only through their reservations.
    for (const Visit& v : visits) {
        reserve(v.patnum, {{"STATUS", "B"}, {"EXMKND", v.exmknd}, {"CUSTCD", v.custcd}, {"CRQNUM", v.crqnum},
                           {"ORDDAT", v.orddat}, {"EXAMYY", v.examyy}});
        // Each visit gets one reservation but lines of four rounds; the expected rows stop at
        // round "3".
        for (const char* round : {"1", "2", "3", "4"})
            line("P01", "01", {{"PATNUM", v.patnum}, {"EXMKND", v.exmknd}, {"EXMSEQ", round}});
    }
    line("P07", "07", {{"PATNUM", "P0001"}, {"EXMSEQ", "2"}});
    master("P01");
    master("P07");
    RIMRESVPT r;
    // Two visits of three rounds each make 6, and P07 in round "2" of P0001 makes 7. There it
    // comes before P01 by its kind.
    ASSERT_EQ(r.ListPackagesOfClaimedRounds("20250301", "20250331", "H0001", "2025"), 7);
    // By visit and round, each round's lines in the order of its own list.
    EXPECT_EQ(r.PATNUM.list(), QStringList({"P0001", "P0001", "P0001", "P0001", "P0002", "P0002", "P0002"}));
    EXPECT_EQ(r.EXMSEQ.list(), QStringList({"1", "2", "2", "3", "1", "2", "3"}));
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"P01", "P07", "P01", "P01", "P01", "P01", "P01"}));
    EXPECT_EQ(RIMRESVPT().ListPackagesOfClaimedRounds("20250301", "20250331", "H0009", "2025"), -1);
}

TEST_P(PackageLists, PackageItemsRankTheKindsOfTheirLinesAndAddTheVisitsAddedItems)
{
    // I1 in kinds 01 and 02, I2 in 01 and 07, I3 in 06 and 01, I4 in 01 and added,
    // I5 of order type 2, I6 without a master row, I7 added only.
    line("P01", "01");
    line("P02", "02");
    line("P07", "07");
    line("P06", "06");
    for (const QString& i : QStringList{"I1", "I2", "I3", "I4", "I6"})
        packageItem("P01", i);
    packageItem("P02", "I1");
    packageItem("P07", "I2");
    packageItem("P06", "I3");
    packageItem("P01", "I5", {{"ORDTYP", "2"}});
    // PRNSEQ follows the digit of the code, so the read in print order at the end of the test
    // lists I1 to I4 in turn.
    for (const QString& i : QStringList{"I1", "I2", "I3", "I4", "I5", "I7"})
        item(i, "1000", "800", {{"ADDTYP", i == "I7" ? "Y" : "N"}, {"PRNSEQ", "00" + i.right(1)}});
    // The day after the visit: this row is listed as long as no date is asked for, and drops out
    // of the read limited to kDay.
    added("I4", {{"ORDDAT", "20250311"}});
    added("I7");

    RIMRESVPT r;
    // I1 to I4 from the packages, then I4 and I7 as added items: 6. An item in several packages
    // comes once, with its highest-ranked kind: I1 in "01" and "02" shows "999", I2 in "01" and
    // "07" shows "998". An added item shows "99".
    ASSERT_EQ(r.ListPackageItems({VISIT}, "", "", ""), 6);
    // The master's add flag first ("Y" for I7), then the name, then the code; I4 comes
    // twice with the same keys, so its two rows are compared as a set.
    EXPECT_EQ(joined({&r.EXMCOD, &r.PKGTYP, &r.ADDTYP}).mid(0, 4),
              QStringList({"I7/99/Y", "I1/999/N", "I2/998/N", "I3/06/N"}));
    // The flag of I4's added row reads "Y" though its master row says "N": the column marks the
    // row as added, while the sort goes by the master.
    QStringList i4 = joined({&r.EXMCOD, &r.PKGTYP, &r.ADDTYP}).mid(4);
    i4.sort();
    EXPECT_EQ(i4, QStringList({"I4/01/N", "I4/99/Y"}));
    // The package rows hold amounts of "0", so 1000 and 800 come from the item master.
    EXPECT_EQ(joined({&r.EXMNME, &r.RSLTYP, &r.EXMAMT, &r.INSAMT})[1], "item I1/D/1000/800");

    RIMRESVPT onePackage;
    // I7 stays although it belongs to no package. I4 goes twice over: its package row by the
    // package code, its added row by the date 20250311.
    ASSERT_EQ(onePackage.ListPackageItems({VISIT}, kDay, "P07", ""), 2);  // the date narrows the added items only
    EXPECT_EQ(joined({&onePackage.EXMCOD, &onePackage.PKGTYP}), QStringList({"I7/99", "I2/998"}));

    RIMRESVPT master;
    // Added items are not read here, so I7 is missing. The kind goes into EXMKND, and kind "06" is
    // ranked "997", where the read above showed it as "06".
    ASSERT_EQ(master.ListPackageItemsWithMaster({"P0001", "", "", "", "", ""}, "", "1"), 4);
    EXPECT_EQ(joined({&master.EXMCOD, &master.EXMKND}), QStringList({"I1/999", "I2/998", "I3/997", "I4/01"}));
}

TEST_P(PackageLists, ItemListsOfTheMasterGoInPrintOrder)
{
    line("P01", "01");
    const std::vector<std::pair<QString, QString>> order = {
        {"I1", "G2/001"}, {"I2", "G1/002"}, {"I3", "G1/001"}, {"I4", "G1/003"}};
    // The position holds print group and sequence: "G2/001" is cut into "G2" and "001".
    for (const auto& [code, position] : order) {
        packageItem("P01", code);
        item(code, "100", "50", {{"PRNGRP", position.left(2)}, {"PRNSEQ", position.mid(3)}});
    }
    // Takes I4 out of use in the package alone; its item master row stays in use.
    exec("QVSOCSD", "UPDATE IMPAKGDT SET USETYP = 'N' WHERE EXMCOD = 'I4'");
    RIMRESVPT r;
    // The group goes before the sequence: G1/001, G1/002, then G2/001, so I3, I2, I1.
    ASSERT_EQ(r.ListPackageItemsWithMaster({VISIT}, "", "1"), 3);
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"I3", "I2", "I1"}));
    EXPECT_EQ(joined({&r.ROMCOD, &r.SLIPCD, &r.SPCCOD, &r.TUBCOD})[0], "RI3/SI3/SP/TB");
    EXPECT_EQ(RIMRESVPT().ListPackageItemsWithMaster({VISIT}, "", ""), -1);  // the order type is always compared

    // The item in use or not, but the visit's added item left out, whatever its date.
    added("I2", {{"ORDDAT", "20250401"}});
    RIMRESVPT notYet;
    ASSERT_EQ(notYet.ListItemsNotYetOrdered({VISIT}, "P01", "1"), 3);
    EXPECT_EQ(notYet.EXMCOD.list(), QStringList({"I3", "I4", "I1"}));
    // The amounts are the item master's 100 and 50, not the "0" of the package row; the limits and
    // the unit are the fixture's defaults.
    EXPECT_EQ(joined({&notYet.EXMAMT, &notYet.INSAMT, &notYet.MALELP, &notYet.FELEHP, &notYet.RSTUNT})[0],
              "100/50/1/8/mg");
    EXPECT_EQ(RIMRESVPT().ListItemsNotYetOrdered({VISIT}, "P01", "2"), -1);

    struct Fixed {
        QString kind;
        QStringList codes;
    };
    // Group "G3" places these after I1 to I4, and the last three characters order them among
    // themselves: 104, 801, 802, 812.
    for (const QString& code : QStringList{"C4802", "C4812", "C4801", "OY104"})
        item(code, "100", "50", {{"PRNGRP", "G3"}, {"PRNSEQ", code.right(3)}});
    const std::vector<Fixed> fixed = {{"07", {"OY104", "C4802", "C4812"}},
                                      {"09", {"OY104", "C4801"}},
                                      {"", {"I3", "I2", "I4", "I1", "OY104", "C4801", "C4802", "C4812"}}};
    // A kind picks its own short set of codes; the empty kind lists all eight items of the year.
    for (const Fixed& f : fixed) {
        RIMRESVPT r2;
        EXPECT_EQ(r2.ListFixedItems("2025", f.kind), f.codes.size()) << f.kind.toStdString();
        EXPECT_EQ(r2.EXMCOD.list(), f.codes) << f.kind.toStdString();
    }
    EXPECT_EQ(RIMRESVPT().ListFixedItems("2024", "07"), -1);
}

TEST_P(PackageLists, ItemsByOrderTypeTakeThePackagesOrderTypeAndTheAddedItemsClass)
{
    line("P01", "04");
    line("P02", "04");
    // The order type sits on the package: I1 counts as "1" through P01, I2 and I3 as "3" through
    // P02. Added items go by CELTYP instead.
    master("P01", {{"ORDTYP", "1"}});
    master("P02", {{"ORDTYP", "3"}});
    packageItem("P01", "I1", {{"ORDTYP", "9"}});  // the item's own order type is not read
    packageItem("P02", "I2");
    packageItem("P02", "I3");
    added("I3", {{"CELTYP", "3"}});
    added("I4", {{"CELTYP", "1"}});
    for (const QString& i : QStringList{"I1", "I2", "I3", "I4"})
        item(i, "100", "50", {{"EXMNMK", "검사 " + i}});

    RIMRESVPT r;
    // I2 and I3 of P02 and the added I3: an item that comes both ways is listed twice.
    ASSERT_EQ(r.ListItemsByOrderType({VISIT}, "3"), 3);
    QStringList rows = joined({&r.ORDTYP, &r.EXMCOD, &r.EXMNME, &r.ORDDAT});
    EXPECT_EQ(rows.mid(0, 1), QStringList({"3/I2/검사 I2/20250310"}));
    rows = rows.mid(1);
    rows.sort();
    EXPECT_EQ(rows, QStringList({"3/I3/검사 I3/20250310", "3/I3/검사 I3/20250310"}));  // a package's and an added item
    // Without an order type all five rows come: I1 and I4 under "1", then I2 once and I3 twice
    // under "3".
    ASSERT_EQ(r.ListItemsByOrderType({VISIT}, ""), 5);
    EXPECT_EQ(r.ORDTYP.list(), QStringList({"1", "1", "3", "3", "3"}));
    EXPECT_EQ(r.EXMCOD.list().mid(0, 2), QStringList({"I1", "I4"}));

    // "DN" reads the second database, "DO" the in-house one.
    G_DbName = "QVSOCS";
    // The rows were put into the first database alone, so -1 shows that the other one, with its
    // empty tables, was read.
    EXPECT_EQ(RIMRESVPT().ListItemsByOrderType({VISIT}, "", "DN"), -1);
    EXPECT_EQ(RIMRESVPT().ListItemsByOrderType({VISIT}, "", "DO"), 5);
}

TEST_P(PackageLists, CompanionItemsComeFromTheCompanionPackagesOnly)
{
    line("P0055", "01");
    line("P0056", "01");
    line("P01", "01");
    for (const auto& [pkg, code] : std::vector<std::pair<QString, QString>>{
             {"P0055", "G2101"}, {"P0055", "OY017"}, {"P0056", "L454580"}, {"P0056", "OY018"}, {"P01", "OY017"}}) {
        // Order type "5" and out of use: the rows are listed all the same, so neither column is
        // compared.
        packageItem(pkg, code, {{"ORDTYP", "5"}, {"USETYP", "N"}});
        // P01 repeats OY017, whose item row was already put in with P0055.
        if (pkg != "P01")
            item(code, "100", "50");
    }
    RIMRESVPT r;
    // G2101 and OY017 of P0055, and L454580 of P0056. OY018 stays out although its package is a
    // companion; the OY017 of P01 stays out because its package is not.
    ASSERT_EQ(r.ListCompanionItems({VISIT}), 3);
    QStringList rows = joined({&r.PKGCOD, &r.EXMCOD, &r.EXMNME, &r.RSLTYP});
    rows.sort();
    EXPECT_EQ(rows,
              QStringList({"P0055/G2101/short G2101/D", "P0055/OY017/short OY017/D", "P0056/L454580/short L454580/D"}));
    RIMRESVPT none;
    none.PKGCOD.setText("kept");
    // A read without rows leaves the fields as they were, even a column that it would otherwise
    // fill.
    EXPECT_EQ(none.ListCompanionItems({"P0001", kDay, "1", "1", "01", "2"}), -1);
    EXPECT_EQ(none.PKGCOD.text(), "kept");
}

// Tests written with TEST_P run only for a suite that is instantiated, so each of the two suites
// has its own line of this macro.
QVS_BOTH_ENGINES(PackageLists);

// Needs two tables more than the fixture: the contract items, and the numbered item rows that the
// last part of the test compares.
class DeskLists : public PackageLineTest {
protected:
    QStringList tables() const override
    {
        return PackageLineTest::tables() << "IMCITEMT"
                                         << "IMEXAMMT";
    }
};

// The desk's one read of a visit's lines and items gives each list as its own read
// does: the same rows, columns and order, whichever lists are asked for.
TEST_P(DeskLists, TheLinesAndItemsReadTogetherAsTheirOwnReadsGiveThem)
{
    // Lines of ranked kinds, one without a group type and one without a name; an
    // order type of its own; another examinee's line.
    line("P01", "01");
    line("P02", "02", {{"PKGNME", ""}});
    line("P07", "07");
    line("P09", "09", {{"EXMSEQ", "1"}});
    line("P99", "01", {{"PATNUM", "P0002"}});
    master("P01", {{"GRPTYP", "N01"}});
    master("P02");
    // Order type "2" concerns the line of P07 only. Its item I3 keeps "1" in the package row,
    // which is what the item read selects by, so I3 is still among the package items.
    master("P07", {{"ORDTYP", "2"}});
    master("P09", {{"GRPTYP", "A01"}});
    master("P99");
    // Package items in and out of print order, one in two lines, one not in use.
    for (const auto& [pkg, code] : std::vector<std::pair<QString, QString>>{
             {"P01", "I1"}, {"P01", "I2"}, {"P02", "I2"}, {"P07", "I3"}, {"P09", "I4"}, {"P99", "I5"}})
        packageItem(pkg, code);
    // Out of use in its package, I6 drops from the package items, but it has an item master row
    // and can still be an added item and a contract item.
    packageItem("P01", "I6", {{"USETYP", "N"}});
    item("I1", "100", "50", {{"PRNGRP", "G2"}, {"PRNSEQ", "001"}});
    item("I2", "200", "0", {{"PRNGRP", "G1"}, {"PRNSEQ", "002"}, {"SPCCOD", ""}});
    item("I3", "300", "0", {{"PRNGRP", "G1"}, {"PRNSEQ", "001"}});
    item("I4", "400", "0", {{"PRNGRP", "G1"}, {"PRNSEQ", "003"}, {"EXMNME", "가 항목"}});
    item("I6", "600", "0");
    // Added items: newest first, then by name and code; one without an amount, one
    // without an entry time, another examinee's.
    struct Added {
        QString patnum, code, entdat, addtyp, exmamt, kndtyp;
    };
    // The order this leads to: I6 without an entry time, I4 of 2 March, then I1 and I3, which
    // share their entry time and are split by name.
    for (const Added& a : std::vector<Added>{{"P0001", "I1", "20250301090000", "1", "1500", "01"},
                                             {"P0001", "I4", "20250302090000", "2", "2500", "97"},
                                             {"P0001", "I3", "20250301090000", "1", "", "01"},
                                             {"P0001", "I6", "", "1", "0", ""},
                                             {"P0002", "I2", "20250301090000", "1", "100", "01"}}) {
        putRow(IMEXAMATRow{.PATNUM = a.patnum,
                           .EXMDAT = kDay,
                           .EXMSBK = "1",
                           .EXMTYP = "1",
                           .EXMKND = "01",
                           .EXMSEQ = "1",
                           .EXMCOD = a.code,
                           .ORDDAT = kDay,
                           .ADDTYP = a.addtyp,
                           .CELTYP = "1",
                           .EXMAMT = a.exmamt,
                           .KNDTYP = a.kndtyp,
                           .USETYP = "Y",
                           .EXAMYY = "2025"});
        if (!a.entdat.isEmpty())
            exec("QVSOCSD", QStringLiteral("UPDATE IMEXAMAT SET ENTDAT = '%1' WHERE PATNUM = '%2' AND EXMCOD = '%3'")
                                .arg(a.entdat, a.patnum, a.code));
    }
    // Contract items of the workplace and kind: by short name and code; another
    // kind's and another workplace's left out.
    for (const auto& [custcd, kind, code] : std::vector<std::tuple<QString, QString, QString>>{
             {"W1", "01", "I4"}, {"W1", "01", "I2"}, {"W1", "01", "I6"}, {"W1", "02", "I1"}, {"W2", "01", "I3"}})
        putRow(IMCITEMTRow{.EXAMYY = "25", .CUSTCD = custcd, .EXMKND = kind, .EXMCOD = code});

    // The columns of the rows of one list.
    auto rowsOf = [](const RIMRESVPT& r, int n, const QString& list, std::initializer_list<const db::Field*> fields) {
        // The desk's read returns several lists in the same fields, told apart by LSTTYP: "1"
        // lines, "2" package items, "3" added items, "4" contract items, "5" item rows of the
        // visit. A count of -1 runs no loop and gives an empty list.
        QStringList out;
        for (int i = 0; i < n; ++i) {
            if (r.LSTTYP[i] != list)
                continue;
            QStringList cells;
            for (const db::Field* f : fields)
                cells << (*f)[i];
            out << cells.join("/");
        }
        return out;
    };
    const VisitKey key{VISIT};
    RIMRESVPT lines;
    // An empty read's -1 becomes 0, so that the counts can be added up below.
    const int lineRows = qMax(lines.ListPackages(key, {}), 0);
    RIMRESVPT items;
    const int itemRows = qMax(items.ListPackageItemsWithMaster(key, {}, "1"), 0);
    RIMEXAMAT added;
    const int addedRows = qMax(added.ListChargedItems(key, {}, {}), 0);
    RIMCITEMT contract;
    const int contractRows = qMax(contract.ListItems("25", "W1", "01", {}), 0);
    // Fixed counts keep the comparisons below from passing on two empty lists.
    ASSERT_EQ(lineRows, 4);
    ASSERT_EQ(itemRows, 4);
    ASSERT_EQ(addedRows, 4);
    ASSERT_EQ(contractRows, 3);

    struct Case {
        bool packageItems, addedItems, contract;
    };
    // Over the four cases each optional list is both left out and asked for at least once.
    for (const Case c :
         {Case{false, false, false}, Case{false, true, false}, Case{true, true, true}, Case{true, false, true}}) {
        SCOPED_TRACE(QStringLiteral("items %1, added %2, contract %3")
                         .arg(c.packageItems)
                         .arg(c.addedItems)
                         .arg(c.contract)
                         .toStdString());
        RIMRESVPT r;
        // An empty CUSTCD leaves the contract list out; the other two lists have a flag. The
        // contract rows carry the year as "25" and the item master as "2025", so the read takes
        // both forms.
        const int n = r.ListDeskLinesAndItems(key, {.packageItems = c.packageItems,
                                                    .addedItems = c.addedItems,
                                                    .CUSTCD = c.contract ? QString("W1") : QString(),
                                                    .EXAMYY = "25",
                                                    .ITEMYY = "2025"});
        // With all lists on, 4 + 4 + 4 + 3 = 15 rows; with none, just the 4 lines.
        ASSERT_EQ(n, lineRows + (c.packageItems ? itemRows : 0) + (c.addedItems ? addedRows : 0) +
                         (c.contract ? contractRows : 0));
        // The lines first, so that the list's first rows are the lines.
        EXPECT_EQ(rowsOf(r, n, "1",
                         {&r.PATNUM, &r.EXMDAT, &r.EXMSBK, &r.EXMTYP, &r.EXMKND, &r.EXMSEQ, &r.PKGCOD, &r.PKGNME,
                          &r.PKGTYP, &r.PKGAMT, &r.CSTAMT, &r.INSAMT, &r.ORDDAT, &r.ORDTYP}),
                  joined({&lines.PATNUM, &lines.EXMDAT, &lines.EXMSBK, &lines.EXMTYP, &lines.EXMKND, &lines.EXMSEQ,
                          &lines.PKGCOD, &lines.PKGNME, &lines.PKGTYP, &lines.PKGAMT, &lines.CSTAMT, &lines.INSAMT,
                          &lines.ORDDAT, &lines.ORDTYP}));
        // The filter in rowsOf would hide lines mixed in among the items, so their place at the
        // front is checked on the raw column.
        EXPECT_EQ(r.LSTTYP.list().mid(0, lineRows), QStringList(lineRows, "1"));
        EXPECT_EQ(
            rowsOf(r, n, "2", {&r.EXMKND, &r.EXMCOD, &r.EXMNME, &r.ROMCOD, &r.SLIPCD, &r.RSLTYP, &r.SPCCOD, &r.TUBCOD}),
            c.packageItems ? joined({&items.EXMKND, &items.EXMCOD, &items.EXMNME, &items.ROMCOD, &items.SLIPCD,
                                     &items.RSLTYP, &items.SPCCOD, &items.TUBCOD})
                           : QStringList());
        // The added items' own record names two columns differently: its KNDTYP is compared with
        // EXMKND and its ROOMCD with ROMCOD.
        EXPECT_EQ(
            rowsOf(r, n, "3", {&r.EXMKND, &r.EXMCOD, &r.EXMNME, &r.ROMCOD, &r.SLIPCD, &r.RSLTYP, &r.ADDTYP, &r.EXMAMT}),
            c.addedItems ? joined({&added.KNDTYP, &added.EXMCOD, &added.EXMNME, &added.ROOMCD, &added.SLIPCD,
                                   &added.RSLTYP, &added.ADDTYP, &added.EXMAMT})
                         : QStringList());
        EXPECT_EQ(
            rowsOf(r, n, "4", {&r.EXMKND, &r.EXMCOD, &r.EXMNME, &r.ROMCOD, &r.SLIPCD, &r.RSLTYP, &r.SPCCOD, &r.TUBCOD}),
            c.contract ? joined({&contract.EXMKND, &contract.EXMCOD, &contract.EXMNME, &contract.ROMCOD,
                                 &contract.SLIPCD, &contract.RSLTYP, &contract.SPCCOD, &contract.TUBCOD})
                       : QStringList());
    }
    // The orders the reads give, seen once: the lists' own orders hold.
    EXPECT_EQ(items.EXMCOD.list(), QStringList({"I3", "I2", "I4", "I1"}));
    EXPECT_EQ(added.EXMCOD.list(), QStringList({"I6", "I4", "I1", "I3"}));  // no entry time first
    EXPECT_EQ(contract.EXMCOD.list(), QStringList({"I2", "I4", "I6"}));

    // Without lines, the items still come; without anything, no row.
    RIMRESVPT other;
    const int m = other.ListDeskLinesAndItems(
        {"P0003", kDay, "1", "1", "01", "1"},
        {.packageItems = true, .addedItems = true, .CUSTCD = "W1", .EXAMYY = "25", .ITEMYY = "2025"});
    // Contract items hang on the workplace and kind, not on the visit, so all 3 come even for an
    // examinee without lines.
    EXPECT_EQ(m, contractRows);
    EXPECT_EQ(RIMRESVPT().ListDeskLinesAndItems({"P0003", kDay, "1", "1", "01", "1"}, {.addedItems = true}), -1);

    // The visit's item rows in use with the examinee's highest number of the day,
    // as their own read gives them: none yet, then one in use, one not and the
    // highest number on another visit of the day.
    const VisitDay day{key, kDay};
    auto visitItemRows = [&] {
        RIMRESVPT r;
        // This read brings the visit's lines as well; rowsOf keeps just the rows of list "5".
        const int n = r.ListDeskLinesAndItems(key, {.itemRowsOn = kDay});
        QStringList got = rowsOf(r, n, "5", {&r.EXMCOD, &r.SLIPCD, &r.ORDNUM, &r.MAXNUM});
        RIMEXAMMT own;
        const int k = own.ListVisitRowsWithHighestNumber(day);
        QStringList expected;
        for (int i = 0; i < k; ++i)
            expected << QStringList{own.EXMCOD[i], own.SLIPCD[i], own.ORDNUM[i], own.MAXNUM[i]}.join("/");
        // A number may come as "1.0" or as "1"; cutting ".0" on both sides makes the two forms
        // equal. The codes used here contain no ".0" that could be lost.
        return std::pair{got.replaceInStrings(".0", ""), expected.replaceInStrings(".0", "")};
    };
    const auto [noneGot, noneExpected] = visitItemRows();
    EXPECT_EQ(noneGot, noneExpected);
    // Without item rows there is still one row, with its four cells empty, hence the three
    // slashes.
    EXPECT_EQ(noneGot, QStringList{"///"});
    for (const auto& [ordnum, exmcod, usetyp, exmseq] :
         {std::tuple{"1", "I1", "Y", "1"}, std::tuple{"2", "I2", "N", "1"}, std::tuple{"7", "I3", "Y", "2"}})
        putRow(IMEXAMMTRow{.PATNUM = "P0001",
                           .EXMDAT = kDay,
                           .EXMSBK = "1",
                           .EXMTYP = "1",
                           .EXMKND = "01",
                           .EXMSEQ = exmseq,
                           .ORDDAT = kDay,
                           .ORDNUM = ordnum,
                           .EXMCOD = exmcod,
                           .SLIPCD = "S1",
                           .USETYP = usetyp});
    const auto [got, expected] = visitItemRows();
    EXPECT_EQ(got, expected);
    // I1 is the one row of this visit in use: I2 is out of use and I3 belongs to round "2". The 7
    // still comes from I3, because the highest number is taken over the examinee's whole day.
    EXPECT_EQ(got, QStringList{"I1/S1/1/7"});
}

QVS_BOTH_ENGINES(DeskLists);
