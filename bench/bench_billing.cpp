// Times the workplace billing reads on a year of data: 60,000 examined visits of
// 20,000 examinees at 40 workplaces, each with a package line, every visit of a
// workplace's month claimed under one workplace claim. Prints the billing lists
// (a month and the whole year), one row's examinees, the overview of the year
// and the statement of one claim (about 125 visits with their package names).
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_billing [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"

#include <QCoreApplication>
#include <cstdio>
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/visit/RIMRESVPT.h"
#include "screens/claims/TREQ010F1Rules.h"

namespace {

// Fills one database per engine with claimed visits, then times the billing screen's own read
// functions on it. billingBench does this for one connection: fill, analyze, one untimed read of
// the month, then the timed lines. The first row of that untimed read supplies the claim and
// workplace for the narrower reads. This list names the tables handed to the database setup.
const QStringList kBillingTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVPT", "IMPAKGMT", "IMREQUMT"};

// The visit's month followed by the workplace number from 1, padded to six digits: day 20250315
// and workplace 4 give 202503000005. All days of a month give the same number for a workplace,
// which gathers its visits under one claim.
QString billingClaim(const QString& day, int w)
{
    return day.left(6) + QStringLiteral("%1").arg(w + 1, 6, 10, QLatin1Char('0'));
}

void billingFill(const bench::Year& y)
{
    db::TransactionScope tx;
    for (const char* k : {"01", "02"}) {
        IMOCODMTRow c;
        c.GRPCOD = QStringLiteral("KND");
        c.DTLCOD = QLatin1String(k);
        c.DTLNME = QStringLiteral("일반검진");
        c.USETYP = QStringLiteral("Y");
        RIMOCODMT().Insert(c);
    }
    for (int w = 0; w < y.workplaces; ++w) {
        IMCUSTMTRow c;
        c.CUSTCD = bench::workplace(w);
        c.CUSTYP = QStringLiteral("1");
        c.CUSTNM = QStringLiteral("사업장%1").arg(w);
        c.SAUPNO = QString::number(1000000000LL + w);
        c.USETYP = QStringLiteral("Y");
        RIMCUSTMT().Insert(c);
    }
    // The end date of nines sorts after any real date written as yyyymmdd, so the package stays
    // open-ended.
    RIMPAKGMT().Insert({.EXAMYY = "2025",
                        .EXMSEQ = "1",
                        .PKGCOD = "00102",
                        .PKGNME = "일반+특수",
                        .PKGAMT = "30000",
                        .CSTAMT = "30000",
                        .INSAMT = "0",
                        .PKGTYP = "A",
                        .ORDTYP = "1",
                        .STADAT = "20250101",
                        .ENDDAT = "99999999"});
    bench::fillExaminees(y.examinees);
    bench::fillVisits(
        y,
        [&](IMRESVMTRow& r, int d, int, int v) {
            // Called first, so the assignments below have the last word on the fields they set.
            bench::examinedVisit(r);
            // One index picks both the workplace and the claim number, so a claim cannot mix
            // workplaces. With 40 workplaces, visit 41 goes to index 1.
            const int w = v % y.workplaces;
            r.CUSTCD = bench::workplace(w);
            r.PKGCOD = QStringLiteral("00102");
            r.PKGNME = QStringLiteral("일반+특수");
            r.CSTAMT = QStringLiteral("30000");
            r.CRQAMT = QStringLiteral("28000");
            r.CRQNUM = billingClaim(y.day(d), w);
            // The visit's own day, so visits sharing a claim number can differ in this date.
            r.CRQDAT = y.day(d);
        },
        [](const IMRESVMTRow& r, int, int, int) {
            // Takes its key from the visit. The line has the visit's package code and amount, but
            // a package name of its own.
            IMRESVPTRow line = bench::keyedBy<IMRESVPTRow>(r);
            line.PKGCOD = r.PKGCOD;
            line.PKGNME = QStringLiteral("소음");
            line.PKGTYP = QStringLiteral("02");
            line.PKGAMT = line.CSTAMT = QStringLiteral("30000");
            line.INSAMT = QStringLiteral("0");
            line.ORDDAT = r.ORDDAT;
            line.EXAMYY = QStringLiteral("2025");
            RIMRESVPT().Insert(line);
        });
    tx.commit();
}

void billingBench(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    bench::Year y;
    y.days = days;
    // The returned time is taken before analyze() runs, so the printed filling time leaves that
    // step out.
    const double filled = bench::filledDatabase(connection, kBillingTables, [&] { billingFill(y); });
    bench::analyze();
    std::printf("%s: %d visits at %d workplaces, filled in %.1f s; ms per call, best of 3:\n", qPrintable(engine),
                y.visits(), y.workplaces, filled);
    req010::BillingFilters month;
    month.ORDDAT = QStringLiteral("20250301");
    month.ORDDT2 = QStringLiteral("20250331");
    // Copied from the month, so the two filters differ in their dates alone.
    req010::BillingFilters year = month;
    year.ORDDAT = QStringLiteral("20250101");
    year.ORDDT2 = QStringLiteral("20251231");
    const std::vector<req010::WorkplaceRow> rows = req010::loadWorkplaces(month);
    // The examinee list and the statement need a real row to ask about. If the month has no
    // billing rows, an empty row stands in, since front() on an empty vector is undefined; those
    // two reads then run with blank keys.
    const req010::WorkplaceRow row = rows.empty() ? req010::WorkplaceRow{} : rows.front();
    const req010::KindNames kinds = {{"01", "일반검진"}, {"02", "특수검진"}};
    // Set by the statement lambda on each run and printed after the loop, so it holds the size
    // from the last run.
    size_t statementRows = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    // The round number is ignored, so each round repeats the same read with the same arguments.
    const std::vector<Line> lines = {
        {"billing list of a month", [&](int) { req010::loadWorkplaces(month); }},
        {"billing list of the year", [&](int) { req010::loadWorkplaces(year); }},
        {"examinees of one billing row", [&](int) { req010::loadExaminees(month, row); }},
        {"overview of the year", [&](int) { req010::loadExamStatus(year); }},
        {"statement of one claim",
         [&](int) { statementRows = req010::statementRows(row.REQNUM, true, row.CUSTCD, kinds).size(); }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(3, l.call);
        std::printf("  %-40s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    std::printf("  (%zu billing rows in the month; the statement held %zu visits)\n", rows.size(), statementRows);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering shows each result as soon as it is measured, even when the output goes to a
    // pipe. It has to be set before anything is printed.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int days = benchDays(argc, argv);
    // Set before the engines run, because the fill and the reads are given no database name in
    // their calls.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    onEachEngine(QStringLiteral("billing"),
                 [&](const QString& engine, const db::ConnectionSpec& c) { billingBench(engine, c, days); });
    // The exit code is 0 even when a line reports its target as not met.
    return 0;
}
