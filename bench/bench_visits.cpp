// Times the day, claim and closing statements of the visit record store on a
// year of data: 60,000 visits of 20,000 examinees over 250 days, one receipt each.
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
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;
constexpr int kVisitsPerClaim = 500;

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
QString claim(int v)
{
    return QStringLiteral("U%1").arg(v / kVisitsPerClaim, 5, 10, QLatin1Char('0'));
}

void fill()
{
    db::TransactionScope tx;
    for (int p = 0; p < kExaminees; ++p) {
        IMPATBATRow e;
        e.RESNO = QStringLiteral("80%1").arg(p, 11, 10, QLatin1Char('0'));
        e.PATNUM = patient(p);
        e.PATNME = QStringLiteral("수검자%1").arg(p);
        RIMPATBAT().Insert(e);
    }
    int v = 0;
    for (int d = 0; d < kDays; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            IMRESVMTRow r;
            r.PATNUM = patient(v % kExaminees);
            r.EXMDAT = r.ORDDAT = day(d);
            r.EXMSBK = r.EXMTYP = r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QString::number(1 + v / kExaminees);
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
            r.CUSTCD = workplace(v);
            r.NATITP = QStringLiteral("N");
            RIMRESVMT().Insert(r);
            IMRECEMTRow c;
            c.PATNUM = r.PATNUM;
            c.EXMDAT = r.EXMDAT;
            c.EXMSBK = r.EXMSBK;
            c.EXMTYP = r.EXMTYP;
            c.EXMKND = r.EXMKND;
            c.EXMSEQ = r.EXMSEQ;
            c.RECDAT = c.RCPDAT = day(d);
            c.RECNUM = QString::number(i + 1);
            c.RCPTYP = QStringLiteral("Y");
            c.PKGAMT = c.CSTAMT = c.INSAMT = c.CADAMT = QStringLiteral("0");
            c.PADAMT = c.CASAMT = QStringLiteral("10000");
            c.CARAMT = QStringLiteral("0");
            RIMRECEMT().Insert(c);
        }
    tx.commit();
}

double best(int rounds, const std::function<void(int)>& f)
{
    double t = 1e300;
    for (int repeat = 0; repeat < 5; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            f(i);
        t = std::min(t, double(timer.nsecsElapsed()) / 1e6 / rounds);
    }
    return t;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-visits.sqlite");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
    for (const QString& f : {file, file + "-wal", file + "-shm"})
        QFile::remove(f);

    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    db::ConnectionSpec definition;
    definition.file = file;
    db::Databases::define(QStringLiteral("QVSOCSD"), definition);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), {"IMRESVMT", "IMRECEMT", "IMPATBAT"});
    QElapsedTimer filling;
    filling.start();
    fill();
    std::printf("%d visits and receipts of %d examinees over %d days, filled in %.1f s; ms per call, best of 5:\n",
                kDays * kVisitsPerDay, kExaminees, kDays, double(filling.elapsed()) / 1000);

    long long sink = 0;
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMRECEMT.ListDayReceiptsByPatient",
         [&](int i) { sink += RIMRECEMT().ListDayReceiptsByPatient(day(i % kDays), "", "Y"); }},
        {"RIMRECEMT.SumDayPayments", [&](int i) { sink += RIMRECEMT().SumDayPayments(day(i % kDays), "", ""); }},
        {"RIMRECEMT.MaxReceiptNumber",
         [&](int i) { sink += RIMRECEMT().MaxReceiptNumber("", "", "", "", "", "", day(i % kDays)); }},
        {"RIMRECEMT.ListReceipts",
         [&](int i) {
             sink += RIMRECEMT().ListReceipts(patient(i * 7 % kExaminees), "", "", "", "", "", "", "Y", "", "");
         }},
        {"RIMRESVMT.UpdateClosingByCompany (close and reopen a day)",
         [&](int i) {
             RIMRESVMT().UpdateClosingByCompany("1", "01", day(i % kDays), "", day(i % kDays), "BENCH", "I");
             RIMRESVMT().UpdateClosingByCompany("1", "01", day(i % kDays), "", "", "", "D");
         }},
        {"RIMRESVMT.UpdateClosingByClaim (close and reopen a claim)",
         [&](int i) {
             const QString number = claim(i * kVisitsPerClaim);
             RIMRESVMT().UpdateClosingByClaim(number, "1", day(0), "BENCH", "I");
             RIMRESVMT().UpdateClosingByClaim(number, "1", "", "", "D");
         }},
    };
    for (const Line& l : lines)
        std::printf("  %-58s %8.2f\n", l.name, best(rounds, l.call));
    return sink < 0;
}
