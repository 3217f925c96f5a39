// Times the sales ledger's lists on a year of data: 60,000 examined visits of
// 20,000 examinees at 40 workplaces (billed to 10 parents), every visit of a
// workplace's month claimed under one workplace claim and billed by one tax
// invoice with a print and a receipt, and a corporation claim unit with a
// receipt for every working day. Prints every tab's list over the year and over
// a month, before the planner's statistics and after (target 500 ms). More days
// pack more visits into the year (750: three years' rows), so a list's time shows
// how it grows with its rows.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_ledger [days]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>
#include <cstdio>
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/TREQ060F1Rules.h"

namespace {

const QStringList kLedgerTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRESVPT", "IMPAKGMT",
                                   "IMREQUMT", "IMREQTMT", "IMREQTAT", "IMREQTDT", "IMREQUET", "IMREQUFT",
                                   "IMREQEMT", "IMMEMOTT", "IMUSERMT", "IMMAGAMT", "IMRECEMT"};

QString ledgerClaim(const QString& day, int w)
{
    return day.left(6) + QStringLiteral("%1").arg(w + 1, 6, 10, QLatin1Char('0'));
}

void ledgerFill(const bench::Year& y)
{
    db::TransactionScope tx;
    for (const char* k : {"1", "2", "5"}) {
        IMOCODMTRow c;
        c.GRPCOD = QStringLiteral("RET");
        c.DTLCOD = QLatin1String(k);
        c.DTLNME = QStringLiteral("현금");
        c.USETYP = QStringLiteral("Y");
        RIMOCODMT().Insert(c);
    }
    for (int w = 0; w < y.workplaces + 1; ++w) {
        IMCUSTMTRow c;
        c.CUSTCD = w < y.workplaces ? bench::workplace(w) : G_CorpCustCode;
        c.CUSTYP = QStringLiteral("1");
        c.CUSTNM = QStringLiteral("사업장%1").arg(w);
        c.SAUPNO = QString::number(1000000000LL + w);
        c.CSTCD2 = w < y.workplaces ? bench::workplace(w % 10) : G_CorpCustCode;
        c.RECNUM = QString::number(w);
        c.USETYP = QStringLiteral("Y");
        RIMCUSTMT().Insert(c);
    }
    bench::fillExaminees(y.examinees);
    QSet<QString> claims;
    bench::fillVisits(
        y,
        [&](IMRESVMTRow& r, int d, int, int v) {
            bench::examinedVisit(r);
            const int w = v % y.workplaces;
            r.CUSTCD = bench::workplace(w);
            r.PKGCOD = QStringLiteral("00102");
            r.CRQAMT = QStringLiteral("28000");
            r.CRQNUM = ledgerClaim(y.day(d), w);
            r.CRQDAT = y.day(d);
            claims.insert(r.CRQNUM + QLatin1Char('|') + r.CUSTCD);
        },
        [](const IMRESVMTRow&, int, int, int) {});
    int serial = 0;
    for (const QString& c : claims) {
        const QString reqnum = c.section(QLatin1Char('|'), 0, 0);
        const QString custcd = c.section(QLatin1Char('|'), 1, 1);
        const QString taxdat = reqnum.left(6) + QStringLiteral("28");
        const QString taxnum = QStringLiteral("%1").arg(++serial, 4, 10, QLatin1Char('0'));
        bench::put("IMREQUMT", {"REQGRP", "REQNUM", "REQDAT", "CUSTCD", "REQAMT", "REQCNT", "PKGCOD", "TAXNUM"},
                   {"2", reqnum, taxdat, custcd, "4000000", "140", "00102", taxdat + taxnum}, {"REQAMT"});
        bench::put("IMREQTMT",
                   {"TAXDAT", "TAXNUM", "SAUPNO", "REQNUM", "CUSTCD", "REQAMT", "TAXAMT", "VATAMT", "RECAMT",
                    "RECTYP", "TAXNO2", "SAVTYP", "REQGRP", "PRNDAT"},
                   {taxdat, taxnum, "1000000000", reqnum, custcd, "4000000", "4000000", "0", "1000000", "1",
                    taxdat + taxnum, "1", "2", taxdat},
                   {"REQAMT", "TAXAMT", "VATAMT", "RECAMT"});
        bench::put("IMREQTDT", {"TAXDAT", "TAXNUM", "PRNDAT", "PRNNUM", "LSTDAT"},
                   {taxdat, taxnum, taxdat, "1", taxdat.left(6) + "30"}, {"PRNNUM"});
        bench::put("IMREQTAT",
                   {"TAXDAT", "TAXNUM", "RECNUM", "VATAMT", "RECAMT", "MISAMT", "RECDAT", "RECPID", "RECTYP",
                    "USETYP"},
                   {taxdat, taxnum, "1", "0", "1000000", "3000000", taxdat.left(6) + "29", "BENCH", "1", "Y"},
                   {"RECNUM", "VATAMT", "RECAMT", "MISAMT"});
    }
    // More working days than the year has share a date: each its own unit of that date.
    QHash<QString, int> units;
    for (int d = 0; d < y.days; ++d) {
        const QString day = y.day(d);
        const QString reqnum = day + QStringLiteral("%1").arg(++units[day], 4, 10, QLatin1Char('0'));
        bench::put("IMREQUET",
                   {"REQKND", "REQNUM", "URQNUM", "REQAMT", "REQCNT", "FILENM", "REDAMT", "RECAMT", "CUSTCD",
                    "USETYP"},
                   {"1", reqnum, day.mid(2) + "01", "500000", "50", "F" + day, "0", "400000", G_CorpCustCode, "Y"},
                   {"REQAMT", "REDAMT", "RECAMT"});
        bench::put("IMREQUFT",
                   {"REQKND", "REQNUM", "URQNUM", "RECNUM", "VATAMT", "RECAMT", "MISAMT", "RECDAT", "RECPID",
                    "RECTYP", "USETYP"},
                   {"1", reqnum, day.mid(2) + "01", "1", "0", "400000", "100000", day, "BENCH", "1", "Y"},
                   {"RECNUM", "VATAMT", "RECAMT", "MISAMT"});
    }
    tx.commit();
}

void ledgerBench(const QString& engine, const db::ConnectionSpec& connection, int days)
{
    bench::Year y;
    y.days = days;
    const double filled = bench::filledDatabase(connection, kLedgerTables, [&] {
        bench::withoutAutovacuum();
        ledgerFill(y);
    });
    std::printf("%s: %d visits at %d workplaces, filled in %.1f s; ms per call, best of 3 (target: 500):\n",
                qPrintable(engine), y.visits(), y.workplaces, filled);
    req060::LedgerFilter year{.from = "20250101", .to = "20251231", .REQGRP = "2"};
    req060::LedgerFilter month = year;
    month.from = QStringLiteral("20250301");
    month.to = QStringLiteral("20250331");
    size_t written = 0, received = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"ledger by write date, year", [&](int) { written = req060::loadWriteLedger(year).rows.size(); }},
        {"ledger by write date, month", [&](int) { req060::loadWriteLedger(month); }},
        {"ledger by receipt date, year", [&](int) { received = req060::loadReceiptLedger(year).lines.size(); }},
        {"ledger by receipt date, month", [&](int) { req060::loadReceiptLedger(month); }},
        {"invoiced workplaces, year", [&](int) { req060::loadInvoicedWorkplaces(year); }},
        {"one workplace's invoices",
         [&](int) { req060::loadWorkplaceInvoices(bench::workplace(0), QDate(2025, 1, 1), QDate(2025, 12, 31), true); }},
        {"personal ledger, year", [&](int) { req060::loadPersonLedger(year, "REC", "D"); }},
        {"receipts by workplace, year", [&](int) { req060::loadWorkplaceReceipts(year); }},
        {"receipts by workplace, month", [&](int) { req060::loadWorkplaceReceipts(month); }},
        {"hand units, year", [&](int) { req060::loadUnits(year.from, year.to, QString(), "C"); }},
    };
    // As filled, before any statistics (as on a server just made or restored, before
    // its autovacuum came), then with them. Statistics gathered by then, where the
    // autovacuum could not be kept away, are counted after the first timings.
    std::vector<double> before;
    for (const Line& l : lines)
        before.push_back(bench::best(3, l.call));
    const int gathered = bench::tablesWithStatistics();
    bench::analyze();
    std::printf("  %-40s %8s %8s\n", "", "no stats", "analyzed");
    for (size_t i = 0; i < lines.size(); ++i)
        std::printf("  %-40s %8.2f %8.2f\n", lines[i].name, before[i], bench::best(3, lines[i].call));
    std::printf("  (%zu rows by write date, %zu lines by receipt date over the year)\n", written, received);
    if (gathered == 0)
        std::printf("  (no stats: timed while no table had statistics)\n");
    else if (gathered > 0)
        std::printf("  (no stats NOT without statistics: %d tables had them when timed)\n", gathered);
    else
        std::printf("  (no stats: whether the tables had statistics could not be read)\n");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const int days = benchDays(argc, argv);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    G_CorpCustCode = QStringLiteral("H0613");
    onEachEngine(QStringLiteral("ledger"),
                 [&](const QString& engine, const db::ConnectionSpec& c) { ledgerBench(engine, c, days); });
    return 0;
}
