/*
 * Checks the two amount sums of RIMRESVPT against small visits whose totals can be worked out by
 * hand. Each case empties the tables, stores one visit with its package lines, package items and
 * prices through fill, runs the sum and compares the result columns as short texts. SumItemAmounts
 * is tested for the choice of price, the folding of items into billing codes and its filters;
 * SumInsuranceAmounts for its split by order type.
 */
#include <tuple>
#include "PackageLineFixture.h"

namespace {

using Pairs = std::vector<std::pair<QString, QString>>;
using Prices = std::vector<std::tuple<QString, QString, QString>>;  // item, EXMAMT, INSAMT

// The rows as "EXMCOD/EXMAMT/INSAMT", sorted (the sums come in no fixed order).
QStringList sums(const RIMRESVPT& r)
{
    QStringList out;
    for (int i = 0; i < r.EXMCOD.count(); ++i)
        out << r.EXMCOD[i] + "/" + r.EXMAMT[i] + "/" + r.INSAMT[i];
    out.sort();
    return out;
}

}  // namespace

// Adds a one-call set-up to the package-line fixture, so a case table can describe a visit as
// plain lists.
class PackageSums : public PackageLineTest {
protected:
    // A fresh visit with its lines (package, kind), package items (package, item) and
    // item prices.
    void fill(const Pairs& lines, const Pairs& packageItems, const Prices& prices, const QString& custyp = "N",
              const QString& status = "A")
    {
        // The cases of one test share a database. Without this, lines and prices of the previous
        // case would enter the next sum, and the visit P0001 would be stored a second time.
        emptyTables({"IMRESVMT", "IMRESVPT", "IMPAKGDT", "QVSITEMT", "IMPAKGMT"});
        reserve("P0001", {{"CUSTYP", custyp}, {"STATUS", status}});
        for (const auto& [pkg, kind] : lines)
            line(pkg, kind);
        for (const auto& [pkg, code] : packageItems)
            packageItem(pkg, code);
        for (const auto& [code, exmamt, insamt] : prices)
            item(code, exmamt, insamt);
    }
};

TEST_P(PackageSums, ItemAmountsSplitByTheHighestKindAndFoldIntoBillingCodes)
{
    // One visit and the rows expected from it. An empty want means that the method finds nothing,
    // which the loop checks differently from a list of rows.
    struct Case {
        const char* name;
        Pairs lines, packageItems;
        Prices prices;
        QString custyp, status;
        QStringList want;
    };
    // Prices chosen so that the fixed amounts show. With kind 02 and no charge to the workplace,
    // C4802 and C4812 together give 6000, whereas their INSAMT would give 16000, as kind 07 does,
    // and their EXMAMT 18000.
    const Prices kindFixed = {
        {"C4802", "9000", "8000"}, {"C4812", "9000", "8000"}, {"Y1009", "100", "50"}, {"OY0071", "10", "5"}};
    const Pairs fixedItems = {{"P", "C4802"}, {"P", "C4812"}, {"P", "Y1009"}, {"P", "OY0071"}};
    // Expected rows read code/price part/insurance part, and one of the two parts is always 0.
    // Equivalents: HE002 and HE003 count once at HE003's 300, C4514592U1 is priced as C4514591U1
    // at 40 and C4514593U2 as C4514593U1 at 5, giving 345. The billing-code case uses powers of
    // two, so a total names its items: OY001/7 is 1 + 2 + 4, from OY001, Y0008 and Y1010, and
    // OY211/24 is Y1008's 8 plus 16.
    const std::vector<Case> cases = {
        {"kind 02 decides over 01: insurance part, once",
         {{"P01", "01"}, {"P02", "02"}},
         {{"P01", "X1"}, {"P02", "X1"}},
         {{"X1", "1000", "700"}},
         "N",
         "A",
         {"EXMSUM/0/700"}},
        {"charged to the workplace: the item's price",
         {{"P01", "01"}, {"P02", "02"}},
         {{"P01", "X1"}, {"P02", "X1"}},
         {{"X1", "1000", "700"}},
         "Y",
         "A",
         {"EXMSUM/0/1000"}},
        {"kinds 07 and 99: kind 07 decides",
         {{"P07", "07"}, {"P99", "99"}},
         {{"P07", "X1"}, {"P99", "X1"}},
         {{"X1", "1000", "700"}},
         "N",
         "A",
         {"EXMSUM/0/700"}},
        {"kinds 01 and 15: kind 15, price part, OY001 and Y0008 into OY211",
         {{"P01", "01"}, {"P15", "15"}},
         {{"P01", "OY001"}, {"P15", "OY001"}, {"P15", "Y0008"}, {"P01", "X1"}},
         {{"OY001", "1000", "700"}, {"Y0008", "500", "300"}, {"X1", "200", "100"}},
         "N",
         "A",
         {"EXMSUM/200/0", "OY211/1500/0"}},
        {"fixed insurance amounts of kind 02",
         {{"P", "02"}},
         fixedItems,
         kindFixed,
         "N",
         "A",
         {"EXMSUM/0/6000", "OY001/0/50", "OY0071/0/5"}},
        {"kind 02 charged to the workplace: the prices, not the fixed amounts",
         {{"P", "02"}},
         fixedItems,
         kindFixed,
         "Y",
         "A",
         {"EXMSUM/0/18000", "OY001/0/100", "OY0071/0/10"}},
        {"kind 07: the item master's insurance amounts",
         {{"P", "07"}},
         fixedItems,
         kindFixed,
         "N",
         "A",
         {"EXMSUM/0/16000", "OY001/0/50", "OY0071/0/5"}},
        {"equivalent items count once, priced as the merged code",
         {{"P01", "01"}},
         {{"P01", "HE002"}, {"P01", "HE003"}, {"P01", "C4514592U1"}, {"P01", "C4514593U2"}},
         {{"HE002", "999", "999"}, {"HE003", "300", "100"}, {"C4514591U1", "40", "0"}, {"C4514593U1", "5", "0"}},
         "N",
         "A",
         {"EXMSUM/345/0"}},
        {"billing codes of a general kind",
         {{"P01", "01"}},
         {{"P01", "OY001"},
          {"P01", "Y0008"},
          {"P01", "Y1010"},
          {"P01", "Y1008"},
          {"P01", "OY211"},
          {"P01", "OY0004"},
          {"P01", "Y1011"},
          {"P01", "OY007"}},
         {{"OY001", "1", "0"},
          {"Y0008", "2", "0"},
          {"Y1010", "4", "0"},
          {"Y1008", "8", "0"},
          {"OY211", "16", "0"},
          {"OY0004", "32", "0"},
          {"Y1011", "64", "0"},
          {"OY007", "128", "0"}},
         "N",
         "A",
         {"OY0004/96/0", "OY001/7/0", "OY007/128/0", "OY211/24/0"}},
        {"prices of 0 and items without a master row add nothing",
         {{"P01", "01"}},
         {{"P01", "Z0"}, {"P01", "Z9"}},
         {{"Z0", "0", "0"}},
         "N",
         "A",
         {}},
        {"a cancelled visit counts",
         {{"P01", "01"}},
         {{"P01", "X1"}},
         {{"X1", "1000", "700"}},
         "N",
         "C",
         {"EXMSUM/1000/0"}},
        {"a received visit does not", {{"P01", "01"}}, {{"P01", "X1"}}, {{"X1", "1000", "700"}}, "N", "B", {}},
        {"a judged visit does not", {{"P01", "01"}}, {{"P01", "X1"}}, {{"X1", "1000", "700"}}, "N", "D", {}},
    };
    for (const Case& c : cases) {
        fill(c.lines, c.packageItems, c.prices, c.custyp, c.status);
        RIMRESVPT r;
        // A value no query would return. When nothing is found the method gives -1 and must leave
        // the result columns as they were, so this text has to survive the call.
        r.EXMCOD.setText("kept");
        const int n = r.SumItemAmounts({VISIT}, "", "1");
        EXPECT_EQ(n, c.want.isEmpty() ? -1 : int(c.want.size())) << c.name;
        if (c.want.isEmpty())
            EXPECT_EQ(r.EXMCOD.text(), "kept") << c.name;
        else
            EXPECT_EQ(sums(r), c.want) << c.name;
    }
}

// Covers the filters: a blank package takes all lines of the visit, 100 + 20 = 120, and "P02" only
// its own 20. X3 has order type "2" and so appears only when that type is asked for.
TEST_P(PackageSums, ItemAmountsTakeTheOrderTypeAndThePackageAsked)
{
    fill({{"P01", "01"}, {"P02", "01"}}, {{"P01", "X1"}, {"P02", "X2"}}, {{"X1", "100", "0"}, {"X2", "20", "0"}});
    packageItem("P01", "X3", {{"ORDTYP", "2"}});
    item("X3", "3", "0");
    RIMRESVPT r;
    ASSERT_EQ(r.SumItemAmounts({VISIT}, "", "1"), 1);
    EXPECT_EQ(sums(r), QStringList({"EXMSUM/120/0"}));
    ASSERT_EQ(r.SumItemAmounts({VISIT}, "P02", "1"), 1);
    EXPECT_EQ(sums(r), QStringList({"EXMSUM/20/0"}));
    ASSERT_EQ(r.SumItemAmounts({VISIT}, "", "2"), 1);
    EXPECT_EQ(sums(r), QStringList({"EXMSUM/3/0"}));
    EXPECT_EQ(r.SumItemAmounts({VISIT}, "", ""), -1);  // the order type is always compared
    // A burden given prices the items for it, whatever the visit holds.
    fill({{"P01", "02"}}, {{"P01", "X4"}}, {{"X4", "5000", "3000"}}, "N");
    // The visit is stored with CUSTYP "N", yet passing "Y" yields the full price 5000. Passing "N"
    // gives the insurance amount 3000, the same as the visit's own setting would.
    ASSERT_EQ(r.SumItemAmounts({VISIT}, "", "1", "Y"), 1);
    EXPECT_EQ(sums(r), QStringList({"EXMSUM/0/5000"}));
    ASSERT_EQ(r.SumItemAmounts({VISIT}, "", "1", "N"), 1);
    EXPECT_EQ(sums(r), QStringList({"EXMSUM/0/3000"}));
    // The same examinee and day but EXMSEQ "2", for which no visit is stored: the whole key has to
    // match.
    EXPECT_EQ(RIMRESVPT().SumItemAmounts({"P0001", kDay, "1", "1", "01", "2"}, "", "1"), -1);
}

TEST_P(PackageSums, InsuranceAmountsPerOrderTypeWithItemY1012Apart)
{
    // A received visit: this sum reads no status. P3's master is of round "2": its
    // items are that round's.
    fill({{"P1", "04"}, {"P2", "04"}, {"P3", "04"}},
         {{"P1", "Y1012"}, {"P1", "A1"}, {"P2", "A1"}, {"P2", "A2"}, {"P2", "A0"}},
         {{"Y1012", "0", "100"}, {"A1", "0", "10"}, {"A2", "0", "20.5"}, {"A3", "0", "4"}, {"A0", "0", "0"}}, "N", "B");
    master("P1", {{"ORDTYP", "1"}});
    master("P2", {{"ORDTYP", "2"}});
    master("P3", {{"ORDTYP", "2"}, {"EXMSEQ", "2"}});
    packageItem("P3", "A2", {{"EXMSEQ", "2"}});
    packageItem("P3", "A3", {{"EXMSEQ", "2"}});
    packageItem("P3", "A1");  // of round "1": not an item of P3's master round
    struct Case {
        QString ordtyp;
        QStringList rows;  // "ORDTYP/EXMCOD/INSAMT" in the order returned
    };
    // Type "1" has Y1012 in a row of its own with 100, ahead of A1's 10. For type "2" the sum is
    // A1 10 + A2 20.5 + A3 4 = 34.5: A2 is in both P2 and P3 but counts once. A1 counts under both
    // types, so duplicates are dropped within an order type, not across the visit.
    const std::vector<Case> cases = {
        {"", {"1/Y1012/100", "1/EXMSUM/10", "2/EXMSUM/34.5"}},
        {"2", {"2/EXMSUM/34.5"}},
        {"5", {}},
    };
    for (const Case& c : cases) {
        RIMRESVPT r;
        const int n = r.SumInsuranceAmounts({VISIT}, c.ordtyp);
        EXPECT_EQ(n, c.rows.isEmpty() ? -1 : int(c.rows.size())) << c.ordtyp.toStdString();
        // Not sorted, unlike the item sums: here the order of the rows is part of what is
        // promised.
        QStringList rows;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            rows << r.ORDTYP[i] + "/" + r.EXMCOD[i] + "/" + r.INSAMT[i];
        EXPECT_EQ(rows, c.rows) << c.ordtyp.toStdString();
    }
}

// The TEST_P bodies above run only through this instantiation, so a new one in this class is
// picked up without further registration.
QVS_BOTH_ENGINES(PackageSums);
