// Monthly performance: per package, per month, per workplace and package.
#include "TongFixture.h"
#include "records/statistics/RIMTONGMT.h"

using tongtest::tongRows;

class TongMonthly : public TongTest {};

TEST_P(TongMonthly, MonthBesideComparisonMonthAndYearToDate)
{
    struct Case {
        const char* name;
        const char* month;
        const char* compare;
        TongFilter filter;
        QStringList rows;  // PKGCOD|CONT01|CONT02|CONT03|SUMAMT|SUMAM2|SUMAM3
    };
    // The later rounds and P3's first round without package share the last row;
    // a blank amount adds nothing; P2's February visit counts in the cumulative only.
    const QStringList all = {"G0200|3|0|4|200|0|500", "S0110|2|1|2|210|500|210", "|4|0|4|40|0|40"};
    const Case cases[] = {
        {"March", "202503", "202403", {}, all},
        {"a round changes nothing", "202503", "202403", {.EXMSEQ = "2"}, all},
        {"kind 01", "202503", "202403", {.EXMKND = "01"}, {"S0110|2|1|2|210|500|210", "|3|0|3|0|0|0"}},
        {"workplace", "202503", "202403", {.CUSTCD = "C002"}, {"S0110|1|0|1|100|0|100", "|1|0|1|40|0|40"}},
        {"a year without visits", "202606", "202506", {}, {"|0|0|0|0|0|0"}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectMonthlyPerformance(c.month, c.compare, c.filter), c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"PKGCOD", "CONT01", "CONT02", "CONT03", "SUMAMT", "SUMAM2", "SUMAM3"}), c.rows)
            << c.name;
    }
}

// Last year's packages examined in January: the visits of January, in the month and
// the year so far, and in the comparison month a year later.
TEST_P(TongMonthly, AVisitOfLastYearsCheckupExaminedInJanuaryCountsInJanuary)
{
    put("IMRESVMT", {{"PATNUM", "P2"}, {"EXMDAT", "20260105"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20260105"}, {"STATUS", "D"}, {"CUSTCD", "C001"},
                     {"PKGCOD", "G0200"}, {"PKGAMT", "300"}, {"EXAMYY", "2025"}});
    const struct {
        const char *month, *compare;
        QStringList rows;  // PKGCOD|CONT01|CONT02|CONT03|SUMAMT|SUMAM2|SUMAM3
    } cases[] = {
        {"202601", "202501", {"G0200|1|0|1|300|0|300", "|0|0|0|0|0|0"}},
        {"202602", "202502", {"G0200|0|1|1|0|300|300", "|0|0|0|0|0|0"}},
        {"202701", "202601", {"G0200|0|1|0|0|300|0", "|0|0|0|0|0|0"}},
    };
    for (const auto& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectMonthlyPerformance(c.month, c.compare, {}), c.rows.size()) << c.month;
        EXPECT_EQ(tongRows(r, {"PKGCOD", "CONT01", "CONT02", "CONT03", "SUMAMT", "SUMAM2", "SUMAM3"}), c.rows)
            << c.month;
    }
}

TEST_P(TongMonthly, CountsPerKindPackageAndMonth)
{
    struct Case {
        const char* name;
        TongFilter filter;
        QStringList rows;  // EXMKND|PKGCOD|CONT02|CONT03|CONT12
    };
    const Case cases[] = {
        {"first quarter", {.ORDDAT = "20250101", .ORDDT2 = "20250331"},
         {"01|S0110|0|2|0", "02|G0200|1|3|0", "09||0|1|0", "99||0|3|0"}},
        // Longer than a year: March of both years in one column, whatever the year.
        {"thirteen months", {.ORDDAT = "20240301", .ORDDT2 = "20250331"},
         {"01|S0110|0|3|0", "02|G0200|1|3|0", "09||0|1|0", "99||0|3|0"}},
        // No later round in February: no folded row.
        {"February", {.ORDDAT = "20250201", .ORDDT2 = "20250231"}, {"02|G0200|1|0|0"}},
        {"nothing", {.ORDDAT = "20250601", .ORDDT2 = "20250631"}, {}},
    };
    for (const Case& c : cases) {
        RIMTONGMT r;
        EXPECT_EQ(r.SelectMonthlyCounts(c.filter), c.rows.isEmpty() ? -1 : c.rows.size()) << c.name;
        EXPECT_EQ(tongRows(r, {"EXMKND", "PKGCOD", "CONT02", "CONT03", "CONT12"}), c.rows) << c.name;
    }
}

TEST_P(TongMonthly, PackagesAndWorkplacesOfTypeOnePackages)
{
    const TongFilter march{.ORDDAT = "20250301", .ORDDT2 = "20250331"};
    RIMTONGMT packages;
    EXPECT_EQ(packages.SelectPackagesInPeriod(march), 3);
    EXPECT_EQ(tongRows(packages, {"PKGCOD", "PKGNME"}), QStringList({"G0200|일반", "S0110|특수A", "S0120|특수B"}));

    // P1's visit has two type-"01" lines: one examinee, two lines.
    RIMTONGMT workplaces;
    EXPECT_EQ(workplaces.SelectWorkplaceCounts(march), 3);
    EXPECT_EQ(tongRows(workplaces, {"CUSTCD", "CUSTNM", "ADDRS1", "PATCNT", "PATCNM"}),
              QStringList({"C001|가나상사|서울|3|4", "C002|다라공업|부산|1|1", "C003|마바학교||1|1"}));
    EXPECT_EQ(RIMTONGMT().SelectWorkplaceCounts({.ORDDAT = "20250601", .ORDDT2 = "20250631"}), -1);

    RIMTONGOT grouped;
    grouped.CountPackagesOfWorkplaces(march);
    const QStringList cells = tongRows(grouped, {"CUSTCD", "EXMKND", "PATCNT"});
    EXPECT_EQ(cells, QStringList({"C001|G0200|2", "C001|S0110|1", "C001|S0120|1", "C002|S0110|1", "C003|G0200|1"}));
    // Each grouped cell is the one-cell count; a package the workplace lacks is "0".
    for (const QString& cell : cells) {
        const QStringList parts = cell.split('|');
        TongFilter one = march;
        one.CUSTCD = parts[0];
        RIMTONGOT r;
        EXPECT_EQ(r.CountExamineesOfPackage(one, parts[1]), 1);
        EXPECT_EQ(r.PATCNT[0], parts[2]) << cell.toStdString();
    }
    RIMTONGOT none;
    EXPECT_EQ(none.CountExamineesOfPackage({.ORDDAT = "20250301", .ORDDT2 = "20250331", .CUSTCD = "C002"}, "G0200"),
              1);
    EXPECT_EQ(none.PATCNT[0], "0");
}

QVS_BOTH_ENGINES(TongMonthly);
