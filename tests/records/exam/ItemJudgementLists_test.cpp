#include <algorithm>
#include <tuple>
#include "ExamFixture.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/master/RIMJUDGAT.h"

class ItemJudgementLists : public ExamTest {
protected:
    QStringList tables() const override { return ExamTest::tables() + QStringList{"IMEXAMDT", "IMEXAMAT"}; }

    // A package line of the standard visit of type pkgtyp and its items (code, order
    // type, round of the package item).
    static void package(const QString& pkgcod, const QString& pkgtyp,
                        std::initializer_list<std::tuple<QString, QString, QString>> items)
    {
        visitLine("IMRESVPT", {{"PKGCOD", pkgcod}, {"PKGTYP", pkgtyp}, {"EXAMYY", "2025"}});
        for (const auto& [exmcod, ordtyp, exmseq] : items)
            put("IMPAKGDT",
                {{"EXAMYY", "2025"}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}, {"ORDTYP", ordtyp}});
    }
    // A planned item (IMEXAMDT) or an added item (IMEXAMAT) of the standard visit.
    static void carried(const QString& table, const QString& exmcod, const QString& kndtyp)
    {
        if (table == "IMEXAMAT")
            visitLine(table, {{"EXMCOD", exmcod},
                              {"KNDTYP", kndtyp},
                              {"EXAMYY", "2025"},
                              {"EXMAMT", "0"},
                              {"INSAMT", "0"},
                              {"USETYP", "Y"}});
        else
            visitLine(table, {{"EXMCOD", exmcod}, {"KNDTYP", kndtyp}, {"EXAMYY", "2025"}, {"USETYP", "Y"}});
    }
    // A rule of 2025, round "1", set "H0000" unless given.
    void rule(const QString& exmcod, const QString& kind, const QString& jugcod, const QString& low,
              const QString& high, const QString& custcd = "H0000")
    {
        put("IMJUDGAT", {{"EXAMYY", "2025"},
                         {"CUSTCD", custcd},
                         {"EXMKND", kind},
                         {"EXMSEQ", "1"},
                         {"EXMCOD", exmcod},
                         {"JUGTYP", "T" + jugcod.right(1)},
                         {"JUGCOD", jugcod},
                         {"JUGNUM", QString::number(rule_++)},
                         {"MALELP", low},
                         {"MALEHP", high},
                         {"FELELP", low},
                         {"FELEHP", high}});
    }
    // "kind/item/flag" per row.
    static QStringList rows(const RIMEXAMOT& r)
    {
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << r.EXMKND[i] + "/" + r.EXMCOD[i] + "/" + r.JUGTYP[i];
        return out;
    }

    int rule_ = 1;
};

TEST_P(ItemJudgementLists, GroupResultsComeByFlagThenByTheGroupsOrderNumber)
{
    // Kind "01" keeps its flag in JUGTP2, kind "02" in JUGTYP.
    item("HB001", {{"RESLT1", "12"}, {"JUGTYP", "9"}, {"JUGTP2", "2"}});
    item("HB002", {{"RESLT1", "13"}, {"JUGTP2", "3"}});
    item("HB004", {{"RESLT1", "14"}, {"JUGTYP", "3"}, {"KNDTYP", "02"}});
    item("HB005", {{"RESLT1", ""}, {"JUGTP2", "9"}});  // no result: not listed
    item("L0MC3711", {{"RESLT1", "1"}, {"JUGTP2", "9"}});
    RIMEXAMOT r;
    ASSERT_EQ(r.ListGroupResultsByJudgement({VISIT}, "BLO"), 3);
    // Two flags "3": HB002 (number 2) before HB004 (99).
    EXPECT_EQ(rows(r), QStringList({"01/HB002/3", "02/HB004/3", "01/HB001/2"}));
    EXPECT_EQ(r.RESLT1.list(), QStringList({"13", "14", "12"}));

    // With the flags cleared every flag reads "1" and the order number decides, on
    // every engine.
    RIMEXAMOT().UpdateJudgementFlags({VISIT});
    RIMEXAMOT cleared;
    ASSERT_EQ(cleared.ListGroupResultsByJudgement({VISIT}, "BLO"), 3);
    EXPECT_EQ(rows(cleared), QStringList({"01/HB001/1", "01/HB002/1", "02/HB004/1"}));

    // Each group's items in the order of their numbers.
    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    const std::vector<std::pair<QString, QStringList>> groups = {
        {"HMO", {"L13B1010", "C2490"}},
        {"COL", {"L0UC2430", "L0LC2443", "L0KC2411", "L0VC2420"}},
        {"BLS", {"LCC3711B", "L0MC3711"}},
        {"LFT", {"L0GB2580", "B2710", "L0FB2570", "L0JC3721", "L0IC3720", "L0CC2210"}},
        {"", {"L0GB2580", "B2710", "L0FB2570", "L0JC3721", "L0IC3720", "L0CC2210"}},
    };
    QStringList all;
    for (const auto& [selector, items] : groups)
        for (const QString& code : items)
            if (!all.contains(code))
                all.prepend(code);  // entered against the expected order
    for (const QString& code : all)
        item(code, {{"RESLT1", "1"}});
    for (const auto& [selector, items] : groups) {
        RIMEXAMOT g;
        ASSERT_EQ(g.ListGroupResultsByJudgement({VISIT}, selector), int(items.size())) << selector.toStdString();
        EXPECT_EQ(g.EXMCOD.list(), items) << selector.toStdString();
    }

    RIMEXAMOT none;
    none.EXMCOD.setText("kept");
    EXPECT_EQ(none.ListGroupResultsByJudgement({VISIT}, "BLO"), -1);
    EXPECT_EQ(none.ListPackageGroupResultsByJudgement({VISIT}, "BLO"), -1);
    EXPECT_EQ(none.EXMCOD.text(), "kept");
}

TEST_P(ItemJudgementLists, PackageGroupResultsTakeTheKindOfThePackagePlannedOrAddedItem)
{
    for (const QString& code : QStringList{"HB001", "HB004", "HB005"})
        master(code);
    package("P1", "01", {{"HB001", "1", "1"}, {"HB002", "2", "1"}});  // HB002 is not to order
    carried("IMEXAMDT", "HB004", "02");
    carried("IMEXAMDT", "HB002", "01");  // no master row of its year: not a candidate
    carried("IMEXAMAT", "HB005", "11");
    // The item row's own kind type plays no part; the carrying kind picks the flag.
    item("HB001", {{"RESLT1", "5"}, {"JUGTYP", "2"}, {"JUGTP2", "4"}, {"KNDTYP", "02"}});
    item("HB002", {{"RESLT1", "6"}, {"JUGTYP", "9"}, {"JUGTP2", "9"}});
    item("HB004", {{"RESLT1", "7"}, {"JUGTYP", "3"}});
    item("HB005", {{"RESLT1", "8"}, {"JUGTYP", "7"}});
    RIMEXAMOT r;
    ASSERT_EQ(r.ListPackageGroupResultsByJudgement({VISIT}, "BLO"), 3);
    EXPECT_EQ(rows(r), QStringList({"01/HB001/4", "02/HB004/3", "11/HB005/1"}));

    // The same carried items without a group: every item, or the one asked for.
    item("X1", {{"RESLT1", "1"}, {"JUGTYP", "8"}});
    master("X1");
    carried("IMEXAMDT", "X1", "07");
    RIMEXAMOT every;
    ASSERT_EQ(every.ListPackageItemJudgementFlags({VISIT}, ""), 4);
    EXPECT_EQ(rows(every), QStringList({"07/X1/8", "01/HB001/4", "02/HB004/3", "11/HB005/1"}));
    RIMEXAMOT one;
    ASSERT_EQ(one.ListPackageItemJudgementFlags({VISIT}, "HB004"), 1);
    EXPECT_EQ(rows(one), QStringList{"02/HB004/3"});
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = NULL");
    EXPECT_EQ(RIMEXAMOT().ListPackageItemJudgementFlags({VISIT}, ""), -1);
}

TEST_P(ItemJudgementLists, ItemFlagsPerPackageTypeOfTheLineAndOfTheRowsOutsideThePackages)
{
    package("P1", "01", {{"X1", "1", "1"}});
    package("P2", "02", {{"X1", "1", "1"}});
    package("P3", "07", {{"X1", "2", "1"}});  // not to order
    package("P4", "09", {{"X1", "1", "2"}});  // of another round than the line
    item("X1", {{"RESLT1", "5"}, {"JUGTYP", "5"}, {"KNDTYP", "97"}});
    item("X2", {{"RESLT1", "5"}, {"JUGTYP", "6"}, {"KNDTYP", "97"}});
    RIMEXAMOT r;
    ASSERT_EQ(r.ListItemJudgementFlags({VISIT}, "X1"), 3);
    QStringList got = rows(r);
    EXPECT_EQ(got.last(), "01/X1/1");  // an empty flag reads "1" and comes last
    got.sort();
    EXPECT_EQ(got, QStringList({"01/X1/1", "02/X1/5", "97/X1/5"}));
    EXPECT_EQ(RIMEXAMOT().ListItemJudgementFlags({VISIT}, "X3"), -1);
}

TEST_P(ItemJudgementLists, HearingResultsOfOneEarWithAFlagSet)
{
    item("OHA01", {{"RESLT1", "10"}, {"JUGTP2", "2"}});
    item("OHA02", {{"RESLT1", "9"}, {"JUGTP2", "2"}});
    item("OHA04", {{"RESLT1", "40"}, {"JUGTP2", "3"}});
    item("OHA06", {{"RESLT1", "50"}});                   // no flag: not listed
    item("OHA08", {{"RESLT1", "55"}, {"JUGTYP", "4"}});  // a flag, but not the kind's: reads "1"
    item("OHA51", {{"RESLT1", "20"}, {"JUGTYP", "5"}, {"KNDTYP", "02"}});
    RIMEXAMOT left;
    ASSERT_EQ(left.ListAudiometryJudgements({VISIT}, "LEF"), 4);
    // By flag, then by result as text: "9" before "10".
    EXPECT_EQ(left.EXMCOD.list(), QStringList({"OHA04", "OHA02", "OHA01", "OHA08"}));
    EXPECT_EQ(left.JUGTYP.list(), QStringList({"3", "2", "2", "1"}));
    RIMEXAMOT right;
    ASSERT_EQ(right.ListAudiometryJudgements({VISIT}, "RIG"), 1);
    EXPECT_EQ(rows(right), QStringList{"02/OHA51/5"});
    RIMEXAMOT().UpdateJudgementFlags({VISIT});
    EXPECT_EQ(RIMEXAMOT().ListAudiometryJudgements({VISIT}, "LEF"), -1);
}

TEST_P(ItemJudgementLists, GroupRangeLookupJudgesByTheCompanionCriteria)
{
    rule("HB006", "01", "J1", "5", "7");
    rule("HB006", "01", "J0", "0", "100");
    rule("HB007", "01", "J2", "5", "7");
    rule("HB006", "01", "JC", "0", "100", "H0001");
    rule("HB006", "01", "JX", "x", "7");  // a lower limit that is no number
    rule("HB006", "02", "JK", "0", "100");
    rule("L0LC2444", "01", "L1", "0", "100");
    rule("L0MC3712", "01", "S1", "0", "100");
    struct Case {
        QString item, result, company, kind, selector;
        QStringList found;  // item/finding
    };
    const std::vector<Case> cases = {
        {"HB001", "5.0", "", "", "BLO", {"HB001/J0", "HB001/J1"}},
        {"HB001", "7", "", "", "BLO", {"HB001/J0", "HB001/J1"}},
        {"HB001", "7.01", "", "", "BLO", {"HB001/J0"}},
        {"HB004", "6", "", "", "BLO", {"HB004/J0", "HB004/J1"}},
        {"HB002", "6", "", "", "BLO", {"HB002/J2"}},
        {"HB005", "4", "", "", "BLO", {}},
        {"HB001", "6", "Y", "", "BLO", {"HB001/JC"}},
        {"HB001", "6", "", "02", "BLO", {}},
        {"HB001", "-", "", "", "BLO", {}},
        {"HB001", "*6", "", "", "BLO", {}},
        {"HB001", "<6", "", "", "BLO", {}},
        // Results that pass the text tests but are no number match nothing and fail nothing.
        {"HB001", ">100", "", "", "BLO", {}},
        {"HB001", "양성", "", "", "BLO", {}},
        {"HB001", "6", "", "", "COL", {}},
        {"L0LC2443", "6", "", "", "COL", {"L0LC2443/L1"}},
        {"L0MC3711", "6", "", "", "BLS", {"L0MC3711/S1"}},
        // Another selector: every item of the visit against every rule of its kind.
        {"Q1", "6", "", "", "LFT", {"Q1/J0", "Q1/J1", "Q1/J2", "Q1/L1", "Q1/S1"}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        item(c.item, {{"RESLT1", c.result}});
        RIMEXAMOT r;
        const int n = r.LookupGroupRangeJudgements({VISIT}, "M", c.company, c.kind, c.selector);
        QStringList found;
        for (int i = 0; i < n; ++i)
            found << r.EXMCOD[i] + "/" + r.JUGCOD[i];
        EXPECT_EQ(found, c.found) << c.item.toStdString() << " " << c.result.toStdString() << " "
                                  << c.selector.toStdString();
        if (n > 0) {
            EXPECT_EQ(r.EXMKND[0], "01");
        }
    }
    // Women's limits for any other sex; an item row out of use is not judged.
    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    exec("QVSOCSD", "UPDATE IMJUDGAT SET FELELP = '8', FELEHP = '9' WHERE JUGCOD = 'J1'");
    item("HB001", {{"RESLT1", "8.5"}});
    RIMEXAMOT f;
    ASSERT_EQ(f.LookupGroupRangeJudgements({VISIT}, "F", "", "", "BLO"), 2);
    EXPECT_EQ(f.JUGCOD.list(), QStringList({"J0", "J1"}));
    EXPECT_EQ(f.JUGTYP.list(), QStringList({"T0", "T1"}));
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N'");
    EXPECT_EQ(RIMEXAMOT().LookupGroupRangeJudgements({VISIT}, "F", "", "", "BLO"), -1);
}

QVS_BOTH_ENGINES(ItemJudgementLists);
