/*
 * Checks which packages can still be added to a visit, as offered by the list methods of
 * RIMRESVPT: from the yearly kind table, a company's contract, a contract group and the cancer
 * lists. The fixture's writers fill these tables first, then a list method gets the visit's key
 * and leaves its offers in the record's fields, where the tests compare kinds, codes, order and
 * amounts. The methods with Round in their name ask for items of the visit's round and price a
 * package by them; the company list without it takes the amounts of the contract. The last test
 * holds those prices against RoundPackageAmounts and RecalcPackageAmounts.
 */
#include <functional>
#include "PackageLineFixture.h"

namespace {

// Kind and code together identify an offer, since one package may be offered under two kinds, as
// PA is under "01" and "02". PKGCOD sets the number of rows.
QStringList pairs(const RIMRESVPT& r)
{
    QStringList out;
    for (int i = 0; i < r.PKGCOD.count(); ++i)
        out << r.EXMKND[i] + "/" + r.PKGCOD[i];
    return out;
}

}  // namespace

class AddablePackages : public PackageLineTest {
protected:
    static void kindOffer(const QString& kind, const QString& round, const QString& pkg)
    {
        putRow(IMPAKGKTRow{.EXAMYY = "2025", .EXMKND = kind, .EXMSEQ = round, .PKGCOD = pkg});
    }
    static void contract(const QString& kind, const QString& round, const QString& pkg, ColumnTexts given = {})
    {
        // A contract without an end, valid from 1 January 2025. Its 41000 is 21000 plus 20000, a
        // total that no items here add up to, so a result shows whether it came from the contract.
        IMPAKCMTRow r{.CUSTCD = "H0001",
                      .EXMKND = kind,
                      .EXMSEQ = round,
                      .PKGCOD = pkg,
                      .STADAT = "20250101",
                      .ENDDAT = "99999999",
                      .PKGNME = "계약 " + pkg,
                      .PKGAMT = "41000",
                      .CSTAMT = "21000",
                      .INSAMT = "20000",
                      .PKGTYP = kind,
                      .USETYP = "Y"};
        putRow(setColumns(r, given));
    }
    static void group(const QString& custcd, const QString& kind, const QString& round, const QString& pkg)
    {
        putRow(IMPAKCDTRow{
            .CUSTCD = custcd, .GRPCOD = "G1", .EXMKND = kind, .EXMSEQ = round, .PKGCOD = pkg, .USETYP = "Y"});
    }
    // The package master of pkg with items for each round.
    static void offerable(const QString& pkg, const QStringList& rounds, ColumnTexts given = {})
    {
        for (const QString& round : rounds) {
            master(pkg, {{"EXMSEQ", round}});
            packageItem(pkg, "I1", {{"EXMSEQ", round}});
        }
        // Runs after the insert loop because it updates the rows written there. With no columns
        // given the SET list would be empty and the statement invalid, hence the check.
        if (given.size() > 0)
            for (const QString& round : rounds) {
                QStringList sets;
                db::Params params;
                for (const auto& [c, v] : given) {
                    // The column name doubles as the parameter name: arg fills both places, giving
                    // PKGNM2 = :PKGNM2.
                    sets << QStringLiteral("%1 = :%1").arg(c);
                    params.push_back({c, db::Value::fromText(v)});
                }
                exec("QVSOCSD",
                     QStringLiteral("UPDATE IMPAKGMT SET %1 WHERE PKGCOD = '%2' AND EXMSEQ = '%3'")
                         .arg(sets.join(", "), pkg, round),
                     params);
            }
    }
};

TEST_P(AddablePackages, TheVisitsKindAdmitsTheKindsOfEachList)
{
    const QStringList kinds = {"01", "02", "03", "04", "06", "07", "09", "10", "14", "15"};
    // Each kind has one package of its own, entered for the kind table, the contract and both
    // groups, so a kind missing from a result was refused by the list and not for want of data.
    for (const QString& k : kinds) {
        offerable("K" + k, {"1"});
        kindOffer(k, "1", "K" + k);
        contract(k, "1", "K" + k);
        group("H0001", k, "1", "K" + k);
        group("H0000", k, "1", "K" + k);
    }
    // listI holds for the kind, company and group lists, listII for the company's round list,
    // listIII for the plain round list. They differ in kind "15": a visit of kind "06" is offered
    // it by listII alone.
    struct Case {
        QString kind;
        QStringList listI, listII, listIII;
    };
    // Kind "02" first, then "07", then the other kinds from the highest code down.
    const std::vector<Case> cases = {
        {"01", {"02", "07", "06", "01"}, {"02", "07", "15", "06", "01"}, {"02", "07", "15", "06", "01"}},
        {"10", {"02", "07", "10", "06"}, {"02", "07", "15", "10", "06"}, {"02", "07", "15", "10", "06"}},
        {"02", {"02"}, {"02", "15"}, {"02", "15"}},
        {"06", {"06"}, {"15", "06"}, {"06"}},
        {"07", {"07"}, {"07", "15"}, {"07", "15"}},
        {"03", {"03"}, {"03"}, {"03"}},
    };
    for (const Case& c : cases) {
        const std::string name = "visit kind " + c.kind.toStdString();
        auto offered = [&](const std::function<int(RIMRESVPT&)>& list) {
            RIMRESVPT r;
            list(r);
            return r.EXMKND.list();
        };
        // A call through a member pointer has no default arguments, so even the trailing empty
        // ones are written out here, unlike in the direct calls further down.
        const auto key = [&](RIMRESVPT& r, auto member, auto... rest) {
            return (r.*member)({"P0001", kDay, "1", "1", c.kind, "1"}, rest...);
        };
        EXPECT_EQ(offered([&](RIMRESVPT& r) { return key(r, &RIMRESVPT::ListAddableKindPackages, "2025", ""); }),
                  c.listI)
            << name;
        EXPECT_EQ(offered([&](RIMRESVPT& r) {
                      return key(r, &RIMRESVPT::ListAddableCompanyPackages, "H0001", "40", "2025", "");
                  }),
                  c.listI)
            << name;
        EXPECT_EQ(offered([&](RIMRESVPT& r) {
                      return key(r, &RIMRESVPT::ListAddableCompanyRoundPackages, "H0001", "40", "2025", "");
                  }),
                  c.listII)
            << name;
        EXPECT_EQ(offered([&](RIMRESVPT& r) { return key(r, &RIMRESVPT::ListAddableRoundPackages, "2025", ""); }),
                  c.listIII)
            << name;
        // The group list is ordered by round and name only.
        QStringList group = offered(
            [&](RIMRESVPT& r) { return key(r, &RIMRESVPT::ListAddableGroupPackages, "H0001", "G1", "2025", ""); });
        QStringList want = c.listI;
        group.sort();
        want.sort();
        EXPECT_EQ(group, want) << name;
        // Under H0000 the group offers all ten kinds, whatever the kind of the visit.
        EXPECT_EQ(offered([&](RIMRESVPT& r) {
                      return key(r, &RIMRESVPT::ListAddableGroupPackages, "H0000", "G1", "2025", "");
                  }).size(),
                  kinds.size())
            << name;
        // The cancer lists offer kinds "04" and "14" whatever the visit's kind.
        EXPECT_EQ(
            offered([&](RIMRESVPT& r) { return key(r, &RIMRESVPT::ListAddableCancerKindPackages, "2025", "", ""); }),
            QStringList({"14", "04"}))
            << name;
        EXPECT_EQ(offered([&](RIMRESVPT& r) {
                      return key(r, &RIMRESVPT::ListAddableCompanyCancerPackages, "H0001", "2025", "", "", "");
                  }),
                  QStringList({"14", "04"}))
            << name;
    }
    EXPECT_EQ(RIMRESVPT().ListAddableKindPackages({VISIT}, "2024"), -1);
    EXPECT_EQ(RIMRESVPT().ListAddableCompanyPackages({VISIT}, "H0001", "", "2024", ""), -1);
}

TEST_P(AddablePackages, AHeldPackageIsLeftOutByItsKindCodeAndWhereTheListSaysRound)
{
    // The visit (kind "01", round "1") holds PA as a line of kind "01".
    line("PA", "01");
    offerable("PA", {"1", "2"});
    for (const auto& [kind, round] : std::vector<std::pair<QString, QString>>{{"01", "1"}, {"01", "2"}, {"02", "1"}}) {
        kindOffer(kind, round, "PA");
        contract(kind, round, "PA");
    }
    // PB has items for round "2" only; PC's contract row is no longer current.
    master("PB");
    master("PB", {{"EXMSEQ", "2"}});
    packageItem("PB", "I1", {{"EXMSEQ", "2"}});
    kindOffer("01", "1", "PB");
    contract("01", "1", "PB");
    // PC has a master row and items, so its ended contract alone keeps it out of the contract
    // lists.
    offerable("PC", {"1"});
    contract("01", "1", "PC", {{"ENDDAT", "20241231"}});

    struct Case {
        const char* member;
        std::function<int(RIMRESVPT&)> call;
        QStringList offers;
    };
    // The held 01/PA is missing from three of the lists. ListAddableRoundPackages still offers it,
    // from the kind-table row of round "2", a round not held. 01/PB appears where items are not
    // asked for, and 02/PA everywhere, as PA is held under "01" only.
    const std::vector<Case> cases = {
        {"kind, same round",
         [](RIMRESVPT& r) { return r.ListAddableKindPackages({VISIT}, "2025"); },
         {"02/PA", "01/PB"}},
        {"kind, items for the round",
         [](RIMRESVPT& r) { return r.ListAddableRoundPackages({VISIT}, "2025"); },
         {"02/PA", "01/PA"}},
        {"contract, same round",
         [](RIMRESVPT& r) { return r.ListAddableCompanyPackages({VISIT}, "H0001", "", "2025", ""); },
         {"02/PA", "01/PB"}},
        {"contract, items for the round",
         [](RIMRESVPT& r) { return r.ListAddableCompanyRoundPackages({VISIT}, "H0001", "", "2025", ""); },
         {"02/PA"}},
    };
    for (const Case& c : cases) {
        RIMRESVPT r;
        // A marker that tells the two permitted outcomes apart: a list either fills EXMSEQ with
        // one "1" per offer or leaves it untouched.
        r.EXMSEQ.setText("kept");
        EXPECT_EQ(c.call(r), int(c.offers.size())) << c.member;
        EXPECT_EQ(pairs(r), c.offers) << c.member;
        if (r.EXMSEQ.isArray())
            EXPECT_EQ(r.EXMSEQ.list(), QStringList(c.offers.size(), "1")) << c.member;
        else
            EXPECT_EQ(r.EXMSEQ.text(), "kept") << c.member;
    }
}

TEST_P(AddablePackages, AmountsSortKeysGroupsAndTheCancerConditions)
{
    // The names sort against the codes, PB before PA, so the order reveals whether name or "COD"
    // was the sort key. They also show that the name comes from the master's PKGNM2, not from the
    // contract.
    offerable("PB", {"1"}, {{"PKGNM2", "가 검진"}});
    offerable("PA", {"1"}, {{"PKGNM2", "나 검진"}});
    for (const QString& pkg : QStringList{"PA", "PB"})
        contract("01", "1", pkg);
    RIMRESVPT own;
    ASSERT_EQ(own.ListAddableCompanyPackages({VISIT}, "H0001", "", "2025", ""), 2);
    EXPECT_EQ(own.PKGCOD.list(), QStringList({"PB", "PA"}));  // by name
    EXPECT_EQ(own.PKGNME.list(), QStringList({"가 검진", "나 검진"}));
    EXPECT_EQ(own.PKGAMT[0] + "/" + own.CSTAMT[0] + "/" + own.INSAMT[0], "41000/21000/20000");  // the contract's
    ASSERT_EQ(own.ListAddableCompanyPackages({VISIT}, "H0001", "", "2025", "COD"), 2);
    EXPECT_EQ(own.PKGCOD.list(), QStringList({"PA", "PB"}));
    // Priced only now, for the round list: 50000 less the 20000 of INSAMT leaves 30000 as CSTAMT,
    // where the contract would have given 41000.
    item("I1", "50000", "20000");
    RIMRESVPT round;
    ASSERT_EQ(round.ListAddableCompanyRoundPackages({VISIT}, "H0001", "", "2025", "COD"), 2);
    EXPECT_EQ(round.PKGCOD.list(), QStringList({"PA", "PB"}));
    // The sums of its items of the visit's round.
    EXPECT_EQ(round.PKGAMT[0] + "/" + round.CSTAMT[0] + "/" + round.INSAMT[0], "50000/30000/20000");

    // A group row of another round is offered to a round-1 visit, with its round.
    offerable("PG", {"2"});
    group("H0001", "01", "2", "PG");
    RIMRESVPT g;
    ASSERT_EQ(g.ListAddableGroupPackages({VISIT}, "H0001", "G1", "2025"), 1);
    EXPECT_EQ(g.PKGCOD[0] + "/" + g.EXMSEQ[0], "PG/2");

    struct Cancer {
        QString pkg, kind, sex, ordtyp;
    };
    for (const Cancer& c : std::vector<Cancer>{
             {"C1", "04", "F", "2"}, {"C2", "14", "A", "1"}, {"C3", "04", "M", "5"}, {"C4", "01", "A", "1"}}) {
        offerable(c.pkg, {"1"}, {{"PKGTYP", c.sex}, {"ORDTYP", c.ordtyp}});
        contract(c.kind, "1", c.pkg);
    }
    struct Case {
        QString classes, sex;
        QStringList offers;
    };
    // classes is a set of one-digit ORDTYP values, so "12" admits C2 and C1. Sex "F" admits F and
    // A, but not C3's M. An empty condition admits every value. C4 is absent throughout, its kind
    // "01" being no cancer kind.
    const std::vector<Case> cases = {
        {"", "", {"14/C2", "04/C1", "04/C3"}},
        {"", "F", {"14/C2", "04/C1"}},
        {"12", "", {"14/C2", "04/C1"}},
        {"345", "M", {"04/C3"}},
        {"3", "", {}},
    };
    for (const Case& c : cases) {
        RIMRESVPT r;
        const int n = r.ListAddableCompanyCancerPackages({VISIT}, "H0001", "2025", c.classes, c.sex, "COD");
        EXPECT_EQ(n, c.offers.isEmpty() ? -1 : int(c.offers.size())) << c.classes.toStdString() << c.sex.toStdString();
        EXPECT_EQ(pairs(r), c.offers) << c.classes.toStdString() << c.sex.toStdString();
    }
}

// A package with items in two rounds costs each round its own items: a first-round
// visit is not offered the second round's items, nor a second-round visit the first's.
TEST_P(AddablePackages, EachRoundIsPricedByItsOwnItems)
{
    item("A1", "5000", "3000");
    item("A2", "4000", "1000");
    item("A3", "700", "700");
    // 9700 is all three items together, 5000 + 4000 + 700, so a list that read this row instead of
    // summing the round's items would be noticed.
    master("PR", {{"PKGAMT", "9700"}, {"CSTAMT", "5000"}, {"INSAMT", "4700"}});  // a row of the earlier rule
    packageItem("PR", "A1");
    packageItem("PR", "A2", {{"EXMSEQ", "2"}});
    packageItem("PR", "A3", {{"EXMSEQ", "2"}, {"ORDTYP", "2"}});  // not the package's own item
    kindOffer("01", "1", "PR");
    contract("01", "1", "PR");
    struct Case {
        QString round, amounts;
    };
    for (const Case& c : std::vector<Case>{{"1", "5000/2000/3000"}, {"2", "4000/3000/1000"}}) {
        // The offer and the contract are rows of round 1; a round-2 visit still gets them, priced
        // by A2 alone: 4000, of which 1000 is INSAMT.
        const VisitKey visit{"P0001", kDay, "1", "1", "01", c.round};
        RIMRESVPT kindTable, company;
        ASSERT_EQ(kindTable.ListAddableRoundPackages(visit, "2025"), 1) << c.round.toStdString();
        EXPECT_EQ(kindTable.PKGAMT[0] + "/" + kindTable.CSTAMT[0] + "/" + kindTable.INSAMT[0], c.amounts)
            << "round " << c.round.toStdString();
        ASSERT_EQ(company.ListAddableCompanyRoundPackages(visit, "H0001", "", "2025", ""), 1);
        EXPECT_EQ(company.PKGAMT[0] + "/" + company.CSTAMT[0] + "/" + company.INSAMT[0], c.amounts)
            << "round " << c.round.toStdString();
        const PackageAmounts stored = RoundPackageAmounts("2025", c.round, "PR");
        EXPECT_EQ(stored.PKGAMT + "/" + stored.CSTAMT + "/" + stored.INSAMT, c.amounts) << c.round.toStdString();
    }
    // The package row of the first round, recomputed, agrees with its offers.
    RecalcPackageAmounts("2025", "PR");
    // Reads back the round-1 row after the recalculation, which has replaced the 9700 written at
    // the start.
    RIMPAKGMT row;
    ASSERT_EQ(row.SelectByKey("2025", "1", "PR"), 1);
    EXPECT_EQ(row.PKGAMT.text() + "/" + row.CSTAMT.text() + "/" + row.INSAMT.text(), "5000/2000/3000");
}

QVS_BOTH_ENGINES(AddablePackages);
