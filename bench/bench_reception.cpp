// Times the reception of one visit with a package of 100 items on a year of
// data: 60,000 visits of 20,000 examinees over 250 days with 25 item rows each
// (1.5 million rows). Each round receives the visit, then cancels the
// reception outside the timing; the target is under a second a reception.
//
//   build/qvs_bench_reception [file] [rounds]
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include "bench/BenchData.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/reception/Reception.h"

namespace {

// The fill builds the item master, one package, one workplace and a year of visits, then adds one
// reserved visit holding the package. The main function addresses that visit through the key in
// its reception input, so the key values in the two places must stay equal. The loop alternates
// Receive and CancelVisit on this one visit, and each later round starts from what the previous
// cancel left. The slowest round decides the exit code.
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kItemsPerVisit = 25;
constexpr int kItems = 100;

// The item master, the package detail and the visits' item rows all take their codes from here, so
// an index names the same item in all three.
QString benchItem(int i) { return bench::labItem(i); }
void benchRun(const QString& sql) { db::Databases::session(QStringLiteral("QVSOCSD")).run(sql); }

void benchFill()
{
    db::TransactionScope tx;
    for (int i = 0; i < kItems; ++i) {
        benchRun(QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, EXMNME, SLIPCD, EXMAMT, INSAMT, "
                                "RSLTYP, USETYP, PRNGRP, PRNSEQ) VALUES ('2025', '%1', '항목', '항목', 'L20', "
                                "1000, 700, 'D', 'Y', '01', '%2')")
                     .arg(benchItem(i))
                     .arg(i, 3, 10, QLatin1Char('0')));
        benchRun(QStringLiteral("INSERT INTO IMPAKGDT (EXAMYY, EXMSEQ, PKGCOD, EXMCOD, EXMAMT, INSAMT, ORDTYP, "
                                "USETYP) VALUES ('2025', '1', 'PK100', '%1', 1000, 700, '1', 'Y')")
                     .arg(benchItem(i)));
    }
    benchRun("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT, ORDTYP) "
             "VALUES ('2025', '1', 'PK100', '종합', 100000, 100000, 0, '1')");
    benchRun("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, DISRAT) VALUES ('H0001', '1', '사업장', '0')");
    bench::fillVisits(
        bench::Year{},
        [](IMRESVMTRow& r, int, int, int) { bench::examinedVisit(r); },
        [](const IMRESVMTRow& r, int, int, int v) {
            // With 100 items, n * 4 runs from 0 to 96, so the 25 indexes of a visit differ. For v
            // = 98 they are 98, 2, 6 and so on up to 94. More than 25 rows a visit would repeat an
            // item.
            for (int n = 0; n < kItemsPerVisit; ++n)
                RIMEXAMMT().Insert(bench::itemRowOf(r, n, benchItem((v + n * 4) % kItems)));
        });
    // The visit to receive: reserved, one package of 100 items.
    benchRun("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS, CUSTCD, "
             "PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT, CRQAMT, URQAMT, EXAMYY) VALUES ('R000001', "
             "'20251230', '1', '1', '01', '1', '20251230', 'A', 'H0001', 0, 0, 0, 0, 0, 0, 0, 0, '2025')");
    // Attaches the package by repeating the visit's key columns; PK100 leads on to the 100 detail
    // rows inserted in the loop above.
    benchRun("INSERT INTO IMRESVPT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGCOD, PKGNME, PKGTYP, "
             "PKGAMT, CSTAMT, INSAMT, EXAMYY) VALUES ('R000001', '20251230', '1', '1', '01', '1', 'PK100', '종합', "
             "'01', 100000, 100000, 0, '2025')");
    tx.commit();
    // Runs after the commit, so the planner's statistics come from the full tables. Its time
    // counts in the printed fill time.
    benchRun("ANALYZE");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-reception.sqlite");
    // Text that is not a number gives 0, which becomes one round, as do negative counts, so the
    // loop runs at least once.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::freshDatabase(
        file, {"IMEXAMMT", "IMRESVMT", "IMRESVPT", "IMPAKGDT", "IMPAKGMT", "QVSITEMT", "IMOCODMT", "IMEXRAYT",
               "IMEXAMAT", "IMEXAMDT", "IMMAGAMT", "IMRECEMT", "IMPOLL1T", "IMPOL01T", "IMPOL02T", "IMPOL04T",
               "IMPOL07T", "IMPOLTOT", "IMCUSTMT", "IMCITEMT", "IMCCODMT", "IMCUSTAT", "IMPATBAT"});
    QElapsedTimer filling;
    filling.start();
    benchFill();
    std::printf("%d visits with %d item rows, filled in %.1f s\n", kDays * kVisitsPerDay,
                kDays * kVisitsPerDay * kItemsPerVisit, double(filling.elapsed()) / 1000);

    rcpt::ReceptionInput in;
    in.key = {"R000001", "20251230", "1", "1", "01", "1", "20251230"};
    in.EXMSB2 = in.EXMTY2 = "1";
    in.ORDTIM = "0900";
    in.year4 = "2025";
    in.today = "20251230";
    in.HEPTYP = in.EKGTYP = in.PAPTYP = "2";
    in.PAPTP2 = in.INSTP1 = in.INSTP2 = "1";
    in.CUSTCD = "H0001";
    in.CANTP = {{"1", "1", "1", "1", "1"}};
    in.CUSTYP = in.RCPTYP = in.NATITP = "N";
    rcpt::CancelInput cancel;
    cancel.key = in.key;
    // Differs from the 'A' the visit was inserted with, because each cancel follows a reception.
    cancel.loadedStatus = "B";
    cancel.today = in.today;
    cancel.PKGCOD = "P01";
    double best = 1e300, worst = 0;
    int rows = 0;
    for (int r = 0; r < rounds; ++r) {
        QElapsedTimer t;
        t.start();
        rows = rcpt::Receive(in).itemRows;
        const double ms = double(t.nsecsElapsed()) / 1e6;
        best = std::min(best, ms);
        worst = std::max(worst, ms);
        rcpt::CancelVisit(cancel);
    }
    std::printf("reception of %d item rows: best %.1f ms, worst %.1f ms over %d rounds (target under 1000 ms)\n",
                rows, best, worst, rounds);
    // Rounds of 400, 450 and 1,100 ms exit with 1 although the best is well under the target;
    // exactly 1,000 ms fails too.
    return worst < 1000 ? 0 : 1;
}
