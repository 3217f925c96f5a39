// Times the item statements of a visit and the daily and period lists on a year
// of data: 60,000 received visits of 20,000 examinees over 250 days with 25 item
// rows each (1.5 million rows), 100 items in the master.
//
//   build/qvs_bench_exam [file] [rounds]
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
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// Fills a database file with one repeatable year of visits and item rows, then times single
// RIMEXAMMT calls on it. No keys are read back after the fill: the timed calls work out a visit's
// key from its number, so day, patient, examineeOf and roundOf have to number visits the way
// bench::fillVisits stores them. main makes the database, fills it, and then hands each entry of a
// table of calls to bench::best and prints the time. A missed target is printed but does not
// change the exit code.
constexpr int kDays = 250;
// With 250 days this gives visits 0 to 59,999, three for each of the 20,000 examinees.
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
// Four times this equals kItems, which lets fill step through the master by four without giving a
// visit the same item twice.
constexpr int kItemsPerVisit = 25;
constexpr int kItems = 100;

// Spreads the day indexes over the year by integer division: 0 gives 20250102, 3 gives 3 * 365 /
// 250 = 4 days later, 20250106, and 249 gives 20251231. The step is longer than one day, so no two
// indexes share a date.
QString day(int d)
{
    return QDate(2025, 1, 2).addDays(d * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
}
QString patient(int p)
{
    return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
}
QString itemCode(int i)
{
    return bench::labItem(i);
}
// The visit number v's examinee, round and the first of its items.
int examineeOf(int v)
{
    return v % kExaminees;
}
// The examinees start over after 20,000 visits, so visit 45,000 is examinee 5,000 in round 3.
QString roundOf(int v)
{
    return QString::number(1 + v / kExaminees);
}

void run(const QString& sql)
{
    db::Databases::session(QStringLiteral("QVSOCSD")).run(sql);
}

void fill()
{
    db::TransactionScope tx;
    run("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLSEQ) VALUES ('EPG', '01', '혈액', '1')");
    for (int i = 0; i < kItems; ++i)
        run(QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, EXMNME, SLIPCD, EXMAMT, INSAMT, MALELP, "
                           "MALEHP, FELELP, FELEHP, RSLTYP, CHATYP, PRNGRP, PRNSEQ, EXMTYP) VALUES ('2025', '%1', "
                           "'항목%2', '항목%2', 'L20', 1000, 700, '10', '20', '5', '15', 'D', 'Y', '01', '%3', 'Y')")
                .arg(itemCode(i))
                .arg(i)
                .arg(i, 3, 10, QLatin1Char('0')));
    bench::fillVisits(
        bench::Year{},
        [](IMRESVMTRow& r, int, int, int) { bench::examinedVisit(r); },
        [](const IMRESVMTRow& r, int, int, int v) {
            for (int n = 0; n < kItemsPerVisit; ++n) {
                // Visit 3 gets items 3, 7 and so on up to 99; visit 98 gets 98, 2, 6 and on to 94.
                // A visit therefore holds exactly the item indexes with the same remainder by four
                // as v.
                IMEXAMMTRow e = bench::itemRowOf(r, n, itemCode((v + n * 4) % kItems));
                e.RSLTYP = QStringLiteral("D");
                e.RESLT1 = QString::number((v + n) % 30);
                // Rows 0, 7, 14 and 21 of a visit carry the judgement, four of its 25.
                e.JUGTYP = n % 7 == 0 ? QStringLiteral("R") : QString();
                RIMEXAMMT().Insert(e);
            }
        });
    tx.commit();
    // Runs after the commit, so the planner's statistics are taken from the filled tables.
    run("ANALYZE");
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-exam.sqlite");
    // atoi gives 0 for text that is not a number, and max raises that to one round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    bench::freshDatabase(file, {"IMEXAMMT", "IMRESVMT", "QVSITEMT", "IMOCODMT"});
    QElapsedTimer filling;
    filling.start();
    fill();
    std::printf(
        "%d visits of %d examinees over %d days with %d item rows, filled in %.1f s; ms per call, best of "
        "5:\n",
        kDays * kVisitsPerDay, kExaminees, kDays, kDays * kVisitsPerDay * kItemsPerVisit,
        double(filling.elapsed()) / 1000);

    // The visit number i's key and examination date.
    const auto visitOf = [](int i) {
        // 7919 shares no factor with 60,000, so successive i jump about the year without soon
        // repeating a visit. For i = 3, v is 23,757: examinee 3,757, day index 98 (20250525),
        // round 2.
        const int v = (i * 7919) % (kDays * kVisitsPerDay);
        return std::make_tuple(patient(examineeOf(v)), day(v / kVisitsPerDay), roundOf(v));
    };
    long long sink = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMEXAMMT.SelectByItem",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             // Only an even i asks for an item the visit has: i = 2 asks visit 15,838 for item 2,
             // which it holds, while i = 1 asks visit 7,919 for item 1, which it does not.
             sink += RIMEXAMMT().SelectByItem({p, d, "1", "1", "01", s, d}, itemCode(i % kItems), "Y");
         }},
        {"RIMEXAMMT.MaxOrderNumber",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             sink += RIMEXAMMT().MaxOrderNumber({p, d, "1", "1", "01", s, d});
         }},
        {"RIMEXAMMT.InsertWithNextOrderNumber and Delete",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             IMEXAMMTRow e;
             e.PATNUM = p;
             e.EXMDAT = e.ORDDAT = d;
             e.EXMSBK = e.EXMTYP = QStringLiteral("1");
             e.EXMKND = QStringLiteral("01");
             e.EXMSEQ = s;
             e.EXMCOD = QStringLiteral("ADD1");
             e.USETYP = e.ADDTYP = QStringLiteral("Y");
             RIMEXAMMT r;
             r.InsertWithNextOrderNumber(e);
             // The order number comes from the record object that did the insert, so both calls
             // must share r. Deleting the row again keeps the visit at its filled size for the
             // calls timed later.
             r.Delete({p, d, "1", "1", "01", s, d}, r.ORDNUM.text(), "", "");
         }},
        {"RIMEXAMMT.ListResults (visit)",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             sink += RIMEXAMMT().ListResults({p, d, "1", "1", "01", s, d}, "A", "", "JUG");
         }},
        {"RIMEXAMMT.SumChargesByPackage",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             sink += RIMEXAMMT().SumChargesByPackage({p, d, "1", "1", "01", s, d});
         }},
        {"RIMEXAMMT.ListRecheckResults (examinee)",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             sink += RIMEXAMMT().ListRecheckResults({p, "", "", "", "", "", ""});
         }},
        {"RIMEXAMMT.ListPreviousResults (a year)",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             sink += RIMEXAMMT().ListPreviousResults(p, "01", s, day(0), day(kDays - 1), itemCode(i % kItems));
         }},
        {"RIMEXAMMT.CountExamineesByItem (a day)",
         [&](int i) {
             sink += RIMEXAMMT().CountExamineesByItem("01", "1", day(i % kDays), itemCode(i % kItems), "", "", "");
         }},
        {"RIMEXAMMT.UpdateResultByItem",
         [&](int i) {
             const auto [p, d, s] = visitOf(i);
             // Item and visit pair up as in SelectByItem, so an odd i names an item that the visit
             // lacks.
             sink += RIMEXAMMT().UpdateResultByItem({p, d, "1", "1", "01", s, d}, itemCode(i % kItems), "12");
         }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call, 5);
        std::printf("  %-58s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // Returning a test of the sum gives the calls' results a use; the exit code is 0 unless the
    // sum is negative.
    return sink < 0;
}
