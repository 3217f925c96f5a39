// Times the company lists of the questionnaire statistics on a year of data:
// 60,000 received visits of 20,000 examinees over 250 days, each with its
// health-checkup and life-transition questionnaire.
//
//   build/qvs_bench_questionnaires [file] [rounds]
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
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL07T.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// Fills one database file with visits and two questionnaires for each, then times the company
// lists of both over a year and a month, for one workplace and for all. The helpers below turn
// plain indexes into keys, and the fill and the queries both use them, so a queried workplace or
// date exists in the data. Times over the target are marked in the output and do not change the
// exit code.
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kWorkplaces = 40;

// Spreads 250 days over the year by whole-number division: d = 3 gives 1095 / 250 = 4, so 6
// January, and d = 249 gives 363, so 31 December. The step is above one day, so no two indexes
// share a date.
QString day(int d)
{
    return QDate(2025, 1, 2).addDays(d * 365 / kDays).toString(QStringLiteral("yyyyMMdd"));
}
QString patient(int p)
{
    return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
}
// Takes an examinee's number, not a workplace's: 41 gives "H0001". With 20,000 examinees each
// workplace has 500.
QString workplace(int p)
{
    return QStringLiteral("H%1").arg(p % kWorkplaces, 4, 10, QLatin1Char('0'));
}

void fill()
{
    db::TransactionScope tx;
    for (int p = 0; p < kExaminees; ++p) {
        IMPATBATRow e;
        e.RESNO = QStringLiteral("80%1").arg(p, 11, 10, QLatin1Char('0'));
        e.PATNUM = patient(p);
        // Names repeat after 5,000, so four examinees share each one and a sort by name meets
        // ties.
        e.PATNME = QStringLiteral("수검자%1").arg(p % 5000);
        e.DEPTNM = QStringLiteral("부서%1").arg(p % 30);
        e.CUSTCD = workplace(p);
        RIMPATBAT().Insert(e);
    }
    // Runs on across the days, up to 59,999, and is not reset with i.
    int v = 0;
    for (int d = 0; d < kDays; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            // Each examinee comes three times: v = 5, 20005 and 40005 are all examinee 5, with
            // EXMSEQ 1, 2 and 3.
            const int p = v % kExaminees;
            IMRESVMTRow r;
            r.PATNUM = patient(p);
            r.EXMDAT = r.ORDDAT = day(d);
            r.EXMSBK = r.EXMTYP = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QString::number(1 + v / kExaminees);
            // One visit in ten has status "A", 6,000 of the 60,000.
            r.STATUS = v % 10 == 0 ? QStringLiteral("A") : QStringLiteral("B");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.TRQAMT = r.NRQAMT = QStringLiteral("0");
            // The same workplace as in the examinee's own row, as both come from p.
            r.CUSTCD = workplace(p);
            RIMRESVMT().Insert(r);
            IMPOL00TRow q = bench::keyedBy<IMPOL00TRow>(r);
            q.ORDDAT = r.ORDDAT;
            // The answers are the same on each questionnaire, so the lists differ only by visit
            // and examinee.
            q.QUE001 = QStringLiteral("1");
            q.QUE011 = q.QUE012 = QStringLiteral("2222222");
            q.QUE021 = QStringLiteral("22222");
            q.QUE061 = QStringLiteral("123");
            q.QUE071 = QStringLiteral("11111");
            RIMPOL00T().Insert(q);
            IMPOL07TRow l;
            // The key is copied from the first questionnaire, so both belong to the same visit.
            l.PATNUM = q.PATNUM;
            l.EXMDAT = q.EXMDAT;
            l.EXMSBK = q.EXMSBK;
            l.EXMTYP = q.EXMTYP;
            l.EXMKND = q.EXMKND;
            l.EXMSEQ = q.EXMSEQ;
            l.ORDDAT = q.ORDDAT;
            l.QUE000 = QStringLiteral("1");
            l.QUE001 = l.QUE002 = QStringLiteral("111111");
            RIMPOL07T().Insert(l);
        }
    // One commit for about 200,000 rows, as a commit for each row would make the fill far slower.
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-questionnaires.sqlite");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    bench::freshDatabase(file, {"IMRESVMT", "IMPATBAT", "IMPOL00T", "IMPOL07T"});
    QElapsedTimer filling;
    filling.start();
    fill();
    bench::analyze();
    std::printf(
        "%d visits with two questionnaires each, %d examinees, %d days, filled in %.1f s; "
        "ms per call, best of 5:\n",
        kDays * kVisitsPerDay, kExaminees, kDays, double(filling.elapsed()) / 1000);

    long long sink = 0;
    // Day 21 is 1 February, so the month covers 22 visit days, 5,280 visits.
    const QString first = day(0), last = day(kDays - 1), month = day(21);
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    // The round number i picks the workplace, so successive calls ask for different ones. One
    // workplace has 1,500 visits in the year.
    const std::vector<Line> lines = {
        {"RIMPOL00T.ListByCompany, a year, every workplace",
         [&](int) { sink += RIMPOL00T().ListByCompany(first, last, "", "", "", "", "", "", "DPT", "A"); }},
        {"RIMPOL00T.ListByCompany, a year, one workplace",
         [&](int i) { sink += RIMPOL00T().ListByCompany(first, last, "", "", "", "", workplace(i), "", "PNM", "D"); }},
        {"RIMPOL00T.ListByCompany, a month, one workplace",
         [&](int i) { sink += RIMPOL00T().ListByCompany(first, month, "", "", "", "", workplace(i), "", "ORD", "A"); }},
        {"RIMPOL07T.ListByCompany, a year, every workplace",
         [&](int) { sink += RIMPOL07T().ListByCompany(first, last, "1", "1", "01", "", "", "", "DPT", "A"); }},
        {"RIMPOL07T.ListByCompany, a month, one workplace",
         [&](int i) { sink += RIMPOL07T().ListByCompany(first, month, "", "", "", "", workplace(i), "", "PNO", "A"); }},
    };
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call, 5);
        std::printf("  %-52s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // The sum of the returned values is used here so that the calls count for something; a sum of
    // zero or more gives exit code 0.
    return sink < 0;
}
