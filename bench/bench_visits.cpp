// Times the day, claim and closing statements of the visit record store on a
// year of data: 60,000 visits of 20,000 examinees over 250 days, one receipt and
// two package lines each, with a package master of 300 packages of 30 items.
//
//   build/qvs_bench_visits [file] [rounds]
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
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

namespace {

// The visit store is filled through its own record classes, row by row, and its statements are
// then timed by round number. main makes the database anew, runs fill, gathers statistics and goes
// through a table of named calls, in that order. The small functions that turn a number into a
// date or code are used by both the fill and the calls, which is how a call finds rows that exist.
// Changing one of their formats therefore changes both sides at once, while literals such as P0101
// have to be followed by hand.
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
const bench::Year kYear{.days = kDays, .visitsPerDay = kVisitsPerDay, .examinees = kExaminees, .workplaces = 40};
// 60,000 visits in blocks of 500 make 120 claims. A block is larger than a day's 240 visits, so a
// claim runs over several days.
constexpr int kVisitsPerClaim = 500;
constexpr int kPackages = 300;
constexpr int kItemsPerPackage = 30;
constexpr int kItems = 600;

// Spreads the 250 day numbers over 2025 by whole-number arithmetic, multiplying before dividing.
// Numbers 0, 1, 2 and 3 give 2, 3, 4 and 6 January, and 249 gives 31 December. The step is above
// one day, so no two numbers share a date.
QString day(int d)
{
    return QDate(2025, 1, 2).addDays(d * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
}
QString patient(int p)
{
    return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
}
QString workplace(int v)
{
    return QStringLiteral("H%1").arg(v % 40, 4, 10, QLatin1Char('0'));
}
// Integer division puts neighbouring visits in one claim: 499 gives U00000 and 500 gives U00001.
QString claim(int v)
{
    return QStringLiteral("U%1").arg(v / kVisitsPerClaim, 5, 10, QLatin1Char('0'));
}
// Uses the same blocks as claim() under another prefix, so a visit's two claim numbers end in the
// same digits.
QString workplaceClaim(int v)
{
    return QStringLiteral("C%1").arg(v / kVisitsPerClaim, 5, 10, QLatin1Char('0'));
}
// The remainder lets callers pass a number beyond the master: 302 gives P0002. The fixed P0101 on
// the visit rows is package(101).
QString package(int p)
{
    return QStringLiteral("P%1").arg(p % kPackages, 4, 10, QLatin1Char('0'));
}

// The package master of 2025: packages in hazard groups, their items, the items' prices.
void fillMaster()
{
    // G0 to G9 are the codes that the packages below take as GRPTYP from p % 10.
    for (int g = 0; g < 10; ++g)
        RIMOCODMT().Insert(
            {.GRPCOD = "NOX", .DTLCOD = QStringLiteral("G%1").arg(g), .DTLNME = "유해인자", .USETYP = "Y"});
    for (int i = 0; i < kItems; ++i)
        RQVSITEMT().Insert({.EXAMYY = "2025",
                            .EXMCOD = QStringLiteral("I%1").arg(i, 4, 10, QLatin1Char('0')),
                            .EXMNME = "검사",
                            .EXMAMT = "1000",
                            .INSAMT = "800",
                            .NATAMT = "0",
                            .USETYP = "Y",
                            .ADDTYP = "Y"});
    for (int p = 0; p < kPackages; ++p) {
        // Package 13 gets ORDTYP 4 and GRPTYP G3. Ten is a multiple of five, so the packages of
        // one group share one ORDTYP.
        RIMPAKGMT().Insert({.EXAMYY = "2025",
                            .EXMSEQ = "1",
                            .PKGCOD = package(p),
                            .PKGNME = "검진",
                            .PKGNM2 = "검진",
                            .PKGAMT = "50000",
                            .CSTAMT = "30000",
                            .INSAMT = "20000",
                            .PKGTYP = "A",
                            .ORDTYP = QString::number(1 + p % 5),
                            .GRPTYP = QStringLiteral("G%1").arg(p % 10),
                            .ENDDAT = "99999999"});
        // A package takes 30 consecutive items and starts 7 after the one before, so neighbours
        // share 23. The remainder wraps at the end of the list: package 85 takes I0595 to I0599
        // and then I0000 to I0024, without a repeat.
        for (int i = 0; i < kItemsPerPackage; ++i)
            RIMPAKGDT().Insert({.EXAMYY = "2025",
                                .EXMSEQ = "1",
                                .PKGCOD = package(p),
                                .EXMCOD = QStringLiteral("I%1").arg((p * 7 + i) % kItems, 4, 10, QLatin1Char('0')),
                                .EXMAMT = "0",
                                .INSAMT = "0",
                                .ORDTYP = "1",
                                .USETYP = "Y"});
    }
}

void fill()
{
    // Holds the master, the examinees and the visits with their lines and receipts in one
    // transaction; a commit for each inserted row would make the fill far slower.
    db::TransactionScope tx;
    fillMaster();
    bench::fillExaminees(kExaminees);
    // The first callback completes the visit's row; the second receives that row as const and
    // inserts what hangs on it, copying its key.
    bench::fillVisits(
        kYear,
        [&](IMRESVMTRow& r, int d, int, int v) {
            r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
            r.STATUS = QStringLiteral("B");
            r.PKGCOD = QStringLiteral("P0101");
            r.PKGNME = QStringLiteral("일반검진");
            r.PKGAMT = QStringLiteral("50000");
            r.CSTAMT = QStringLiteral("30000");
            r.INSAMT = QStringLiteral("20000");
            r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = QStringLiteral("0");
            r.URQNUM = claim(v);
            r.URQDAT = day(d);
            r.URQAMT = QStringLiteral("20000");
            r.CRQNUM = workplaceClaim(v);
            r.CRQDAT = day(d);
            r.CUSTCD = workplace(v);
            r.NATITP = QStringLiteral("N");
        },
        [&](const IMRESVMTRow& r, int d, int i, int v) {
            // The second line's package lies 7 further on, so a visit never lists one package
            // twice, and its two lines fall in different hazard groups. Visit 295 gets P0295 and
            // P0002.
            for (int k = 0; k < 2; ++k)
                RIMRESVPT().Insert({.PATNUM = r.PATNUM,
                                    .EXMDAT = r.EXMDAT,
                                    .EXMSBK = r.EXMSBK,
                                    .EXMTYP = r.EXMTYP,
                                    .EXMKND = r.EXMKND,
                                    .EXMSEQ = r.EXMSEQ,
                                    .PKGCOD = package(v + k * 7),
                                    .PKGNME = QStringLiteral("검진"),
                                    .PKGTYP = k == 0 ? QStringLiteral("01") : QStringLiteral("02"),
                                    .PKGAMT = QStringLiteral("30000"),
                                    .CSTAMT = QStringLiteral("20000"),
                                    .INSAMT = QStringLiteral("10000"),
                                    .ORDDAT = r.ORDDAT,
                                    .EXAMYY = QStringLiteral("2025")});
            // The receipt takes its key from the visit, so only its own fields are set here.
            // RECNUM is i + 1, so i = 0 gives receipt number 1.
            IMRECEMTRow c = bench::keyedBy<IMRECEMTRow>(r);
            c.RECDAT = c.RCPDAT = day(d);
            c.RECNUM = QString::number(i + 1);
            c.RCPTYP = QStringLiteral("Y");
            c.PKGAMT = c.CSTAMT = c.INSAMT = c.CADAMT = QStringLiteral("0");
            c.PADAMT = c.CASAMT = QStringLiteral("10000");
            c.CARAMT = QStringLiteral("0");
            RIMRECEMT().Insert(c);
        });
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-visits.sqlite");
    // Text that is not a number reads as 0 and is raised to 1, so at least one round is asked for.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    bench::freshDatabase(
        file, {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT", "IMOCODMT"});
    // The clock is read only in the printf below, so the seconds shown include bench::analyze() as
    // well as the fill.
    QElapsedTimer filling;
    filling.start();
    fill();
    bench::analyze();
    std::printf(
        "%d visits, receipts and twice as many package lines of %d examinees over %d days, filled in %.1f s; "
        "ms per call, best of 5:\n",
        kDays * kVisitsPerDay, kExaminees, kDays, double(filling.elapsed()) / 1000);

    // The calls that read add their results here and main returns a value made from the sum, so
    // the results count as used.
    long long sink = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    // The round number i picks the day, examinee or claim, so that rounds do not all ask for the
    // same rows. The remainders keep it in range: the month case uses day numbers up to 219, and
    // its 20 steps from 0 run from 2 to 31 January.
    const std::vector<Line> lines = {
        {"RIMRECEMT.ListDayReceiptsByPatient",
         [&](int i) { sink += RIMRECEMT().ListDayReceiptsByPatient(day(i % kDays), "", "Y"); }},
        {"RIMRECEMT.SumDayPayments", [&](int i) { sink += RIMRECEMT().SumDayPayments(day(i % kDays), "", ""); }},
        {"RIMRECEMT.MaxReceiptNumber",
         [&](int i) {
             sink += RIMRECEMT().MaxReceiptNumber(
                 {.PATNUM = "", .EXMDAT = "", .EXMSBK = "", .EXMTYP = "", .EXMKND = "", .EXMSEQ = ""}, day(i % kDays));
         }},
        {"RIMRECEMT.ListReceipts",
         [&](int i) {
             // Steps of 7 through 20,000 examinees reach them all before one repeats, since the
             // two numbers share no factor.
             sink += RIMRECEMT().ListReceipts({.PATNUM = patient(i * 7 % kExaminees),
                                               .EXMDAT = "",
                                               .EXMSBK = "",
                                               .EXMTYP = "",
                                               .EXMKND = "",
                                               .EXMSEQ = ""},
                                              "", "Y", "", "");
         }},
        {"RIMRESVMT.UpdateClosingByCompany (close and reopen a day)",
         [&](int i) {
             // Closing and reopening belong to one call: the next time the day comes up it is open
             // again, and the time printed covers both updates.
             RIMRESVMT().UpdateClosingByCompany("1", "01", day(i % kDays), "", day(i % kDays), "BENCH", "I");
             RIMRESVMT().UpdateClosingByCompany("1", "01", day(i % kDays), "", "", "", "D");
         }},
        {"RIMRESVMT.UpdateClosingByClaim (close and reopen a claim)",
         [&](int i) {
             // Multiplying by 500 undoes the division in claim(), so i = 3 gives U00003.
             const QString number = claim(i * kVisitsPerClaim);
             RIMRESVMT().UpdateClosingByClaim(number, "1", day(0), "BENCH", "I");
             RIMRESVMT().UpdateClosingByClaim(number, "1", "", "", "D");
         }},
        {"RIMRESVPT.ListPackagesOfCompanyClaim",
         [&](int i) {
             // v is the first visit of a claim, so the claim and the workplace belong together.
             // For i = 1, v is 500: C00001 and H0020, a pair shared by 13 of the visits 500 to
             // 999. The remainder returns to visit 0 at i = 120.
             const int v = i * kVisitsPerClaim % (kDays * kVisitsPerDay);
             sink += RIMRESVPT().ListPackagesOfCompanyClaim(workplaceClaim(v), workplace(v));
         }},
        {"RIMRESVPT.ListNoxGroupsOfCompany (a month)",
         [&](int i) { sink += RIMRESVPT().ListNoxGroupsOfCompany(day(i % 200), day(i % 200 + 20), workplace(i)); }},
        {"RIMRESVPT.ListNoxGroupsOfCompany (the year)",
         [&](int i) { sink += RIMRESVPT().ListNoxGroupsOfCompany(day(0), day(kDays - 1), workplace(i)); }},
        {"RIMRESVPT.ListPackages (an examinee)",
         [&](int i) {
             sink += RIMRESVPT().ListPackages({.PATNUM = patient(i * 7 % kExaminees),
                                               .EXMDAT = "",
                                               .EXMSBK = "",
                                               .EXMTYP = "",
                                               .EXMKND = "",
                                               .EXMSEQ = ""},
                                              "");
         }},
        {"RIMRESVPT.SumInsuranceAmounts (a visit)",
         [&](int i) {
             // The key is written out by hand, so it finds a visit only as long as
             // bench::fillVisits gives day 0's visits these same values.
             sink += RIMRESVPT().SumInsuranceAmounts({.PATNUM = patient(i % kVisitsPerDay),
                                                      .EXMDAT = day(0),
                                                      .EXMSBK = "1",
                                                      .EXMTYP = "1",
                                                      .EXMKND = "01",
                                                      .EXMSEQ = "1"},
                                                     "");
         }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call, 5);
        // A time of exactly 500 ms still meets the target. A miss is only printed and does not
        // change the exit status.
        std::printf("  %-58s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // The status is 0 unless the sum is negative.
    return sink < 0;
}
