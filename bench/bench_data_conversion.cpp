// Times the lists of the batch data conversion on a year of judged general visits
// (240 a day over 250 days, 60,000 visits, one in ten with a health-certificate
// package): each kind's list of the whole year and
// the second conversion's (target under 1 s each). Runs on an SQLite file and,
// when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_data_conversion [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "screens/claims/DataConversion.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const QStringList kConversionTables = {"IMRESVMT", "IMPATBAT", "IMRESVPT"};

void conversionFill(const bench::Year& y)
{
    db::TransactionScope tx;
    bench::fillExaminees(y.examinees);
    bench::fillVisits(y, [](IMRESVMTRow& r, int, int, int v) {
        bench::examinedVisit(r);
        r.JUGTYP = QStringLiteral("Y");
        if (v % 4 == 0)
            r.STATUS = QStringLiteral("B");
    }, [](const IMRESVMTRow& r, int, int, int v) {
        if (v % 10 == 0)
            bench::put("IMRESVPT", {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "PKGCOD", "ORDDAT"},
                       {r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, "P0055", r.ORDDAT});
    });
    tx.commit();
    db::Databases::session(QStringLiteral("QVSOCSD")).run(QStringLiteral("ANALYZE"));
}

void benchConversion(const QString& name, const db::ConnectionSpec& connection, int days)
{
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kConversionTables);
    bench::Year y;
    y.days = days;
    QElapsedTimer filling;
    filling.start();
    conversionFill(y);
    std::printf("%s: %d visits over %d days, filled in %.1f s\n", qPrintable(name), y.visits(), days,
                double(filling.elapsed()) / 1000);
    req090::Filter f;
    f.from = y.day(0);
    f.to = y.day(days - 1);
    struct Line {
        const char* what;
        std::function<std::vector<req090::ListedVisit>()> list;
    };
    const Line lines[] = {
        {"closing data, costs, additions", [&] { return req090::ListVisits(req090::Kind::Costs, f); }},
        {"order types, lung function", [&] { return req090::ListVisits(req090::Kind::OrderTypes, f); }},
        {"request dates", [&] { return req090::ListVisits(req090::Kind::RequestDate, f); }},
        {"health certificates", [&] { return req090::ListVisits(req090::Kind::HealthCertificate, f); }},
        {"second conversion", [&] { return req090::ListSecondConversion(f); }},
    };
    for (const Line& l : lines) {
        size_t rows = 0;
        const double ms = bench::best(3, [&](int) { rows = l.list().size(); });
        std::printf("  %-40s %.3f s (target under 1 s), %zu visits\n", l.what, ms / 1e3, rows);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int days = benchDays(argc, argv);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    onEachEngine(QStringLiteral("data_conversion"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        benchConversion(engine, connection, days);
    });
    return 0;
}
