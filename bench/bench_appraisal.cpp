// Times the period lists of the appraisal and onset-risk results on a year of
// data: 60,000 visits of 20,000 examinees over 250 days at 40 workplaces, each
// with an appraisal row and an onset-risk row (three in four assessed).
//
//   build/qvs_bench_appraisal [file] [rounds]
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include "bench/BenchData.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMORESLT.h"
#include "records/clinical/RIMRHRAMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// Builds a synthetic year in one database and times five reads on it. main empties the tables,
// fill() writes masters, examinees, visits and result rows in one transaction, and the lists then
// run one after another on the same data. These constants size both the fill and the arguments of
// the reads, so 250 days of 240 visits give 60,000 visits. The day() and workplace() helpers turn
// plain counters into the dates and codes the lists are asked for.
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kWorkplaces = 40;
const bench::Year kYear{
    .days = kDays, .visitsPerDay = kVisitsPerDay, .examinees = kExaminees, .workplaces = kWorkplaces};

// Spreads the day index over the calendar by integer division, so the 250 indexes fall on distinct
// dates with gaps between some of them. Index 0 gives 20250102, 2 gives 20250104, 3 gives 20250106
// and 249 gives 20251231. An index of 250 or more runs on into 2026.
QString day(int d)
{
    return QDate(2025, 1, 2).addDays(d * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
}
// Wraps the counter, so a visit number or a round number can be passed as it is: 1 and 41 both
// give H0001. The codes run from H0000 to H0039.
QString workplace(int v)
{
    return QStringLiteral("H%1").arg(v % kWorkplaces, 4, 10, QLatin1Char('0'));
}

void fill()
{
    // One transaction spans the whole fill, since on SQLite each insert outside a transaction is a
    // commit of its own.
    db::TransactionScope tx;
    for (int w = 0; w < kWorkplaces; ++w)
        RIMCUSTMT().Insert({.CUSTCD = workplace(w),
                            .CUSTYP = QStringLiteral("1"),
                            .CUSTNM = QStringLiteral("사업장%1").arg(w),
                            .CADAMT = QStringLiteral("0")});
    bench::fillExaminees(kExaminees, [](IMPATBATRow& e, int p) { e.DEPTNM = QStringLiteral("부서%1").arg(p % 12); });
    bench::fillVisits(
        kYear,
        [&](IMRESVMTRow& r, int, int i, int v) {
            // Indexes 0, 10, 20 and so on get A and the rest B, so both states are present in the
            // data.
            r.STATUS = i % 10 == 0 ? QStringLiteral("A") : QStringLiteral("B");
            r.PKGCOD = QStringLiteral("P0101");
            r.PKGNME = QStringLiteral("일반검진");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = QStringLiteral("0");
            r.CRQAMT = r.URQAMT = r.TRQAMT = r.NRQAMT = QStringLiteral("0");
            // The same helper made the master codes above, so each visit's workplace has a master
            // row.
            r.CUSTCD = workplace(v);
        },
        [&](const IMRESVMTRow& r, int, int i, int) {
            // The key columns are copied from the visit just built, which ties the result row to
            // that visit. The values are the same for each visit.
            RIMRHRAMT().Insert({.PATNUM = r.PATNUM,
                                .EXMDAT = r.EXMDAT,
                                .EXMSBK = r.EXMSBK,
                                .EXMTYP = r.EXMTYP,
                                .EXMKND = r.EXMKND,
                                .EXMSEQ = r.EXMSEQ,
                                .ORDDAT = r.ORDDAT,
                                .HRATYP = "1",
                                .VALU01 = "0.5",
                                .VALU02 = "0.2",
                                .VALU03 = "0",
                                .VALU04 = "0.1",
                                .VALU05 = "1.3",
                                .VALU06 = "0.4",
                                .VALU07 = "0",
                                .VALU08 = "0.2"});
            // Every fourth index leaves RSLT51 null: 0, 4 and 8 have none, while 1, 2 and 3 carry
            // a value. RSLT61 is filled in either case.
            RIMORESLT().Insert({.PATNUM = r.PATNUM,
                                .EXMDAT = r.EXMDAT,
                                .EXMSBK = r.EXMSBK,
                                .EXMTYP = r.EXMTYP,
                                .EXMKND = r.EXMKND,
                                .EXMSEQ = r.EXMSEQ,
                                .ORDDAT = r.ORDDAT,
                                .RSLT51 = i % 4 == 0 ? QString() : QStringLiteral("저위험"),
                                .RSLT61 = "5.2"});
        });
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-appraisal.sqlite");
    // Text that is not a number reads as 0 and is raised to 1, so at least one round is asked for.
    // Without the argument it is 5.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::freshDatabase(file, {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMRHRAMT", "IMORESLT"});
    QElapsedTimer filling;
    filling.start();
    fill();
    // Runs after the fill, when the rows are there to be analyzed. The timer is read later, so the
    // printed filling time includes this step.
    bench::analyze();
    std::printf(
        "%d visits of %d examinees over %d days with their results, filled in %.1f s; ms per call, best of 5:\n",
        kDays * kVisitsPerDay, kExaminees, kDays, double(filling.elapsed()) / 1000);

    const QString first = day(0), last = day(kDays - 1);
    // Collects what the calls return, so their results are used. It must outlive the lambdas
    // below, which hold it by reference.
    long long sink = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMRHRAMT.ListForStatistics (a month)",
         [&](int i) {
             // The start moves 20 indexes a round and wraps at 250: round 0 asks for 20250102 to
             // 20250131, round 13 starts again at index 10. The end is not wrapped, so it stays
             // after the start.
             sink += RIMRHRAMT().ListForStatistics(day(i * 20 % kDays), day(i * 20 % kDays + 20), "", "", "", "", "",
                                                   "", "1", "ORD", "");
         }},
        {"RIMRHRAMT.ListForStatistics (a year, one workplace)",
         [&](int i) {
             sink += RIMRHRAMT().ListForStatistics(first, last, "", "", "", "", "", workplace(i), "1", "CST", "A");
         }},
        {"RIMORESLT.CountByWorkplace (a year)",
         [&](int) { sink += RIMORESLT().CountByWorkplace(first, last, "", "", "", "", "", ""); }},
        {"RIMORESLT.SelectDateRange (a year, one workplace)",
         [&](int i) { sink += RIMORESLT().SelectDateRange(first, last, "", "", "", "", workplace(i)); }},
        {"RIMORESLT.ListByWorkplace (a year, one workplace)",
         [&](int i) { sink += RIMORESLT().ListByWorkplace(first, last, "", "", "", "", workplace(i), "ORD", ""); }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call, 5);
        std::printf("  %-58s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // A missed target is printed but leaves the exit code alone; a negative sum alone turns it to
    // 1.
    return sink < 0;
}
