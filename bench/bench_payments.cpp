// Times the payment screens' lists on a year of data: 60,000 visits of 20,000
// examinees over 250 days, each with its receipt (every other one paid) and the
// charge row of each payment; the record calls alone and the payment management
// screen's whole query (grids filled) for a day and for the year.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_payments [file] [rounds]
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"

namespace {

constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kExaminees = 20000;

QDate benchDate(int d) { return QDate(2025, 1, 2).addDays(d * 365 / kDays); }
QString day(int d) { return benchDate(d).toString(QStringLiteral("yyyyMMdd")); }
QString patient(int p) { return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0')); }
QString workplace(int v) { return QStringLiteral("H%1").arg(v % 40, 4, 10, QLatin1Char('0')); }

void fill()
{
    db::TransactionScope tx;
    for (const char* k : {"01", "02", "07"})
        RIMOCODMT().Insert({.GRPCOD = "KND", .DTLCOD = k, .DTLNME = "일반검진", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "SEQ", .DTLCOD = "1", .DTLNME = "1차", .USETYP = "Y"});
    for (int c = 0; c < 40; ++c)
        RIMCUSTMT().Insert({.CUSTCD = workplace(c), .CUSTYP = "1", .CUSTNM = QStringLiteral("사업장%1").arg(c), .CADAMT = "0"});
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
            r.EXMSBK = r.EXMTYP = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QString::number(1 + v / kExaminees);
            r.STATUS = QStringLiteral("B");
            r.PKGCOD = QStringLiteral("P0102");
            r.PKGNME = QStringLiteral("일반검진");
            r.PKGAMT = QStringLiteral("50000");
            r.CSTAMT = QStringLiteral("30000");
            r.INSAMT = QStringLiteral("20000");
            r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = r.TRQAMT = r.NRQAMT = QStringLiteral("0");
            r.CUSTCD = workplace(v);
            RIMRESVMT().Insert(r);
            const bool paid = i % 2 == 0;
            IMRECEMTRow c;
            c.PATNUM = r.PATNUM;
            c.EXMDAT = r.EXMDAT;
            c.EXMSBK = r.EXMSBK;
            c.EXMTYP = r.EXMTYP;
            c.EXMKND = r.EXMKND;
            c.EXMSEQ = r.EXMSEQ;
            c.RECDAT = day(d);
            c.RCPDAT = paid ? day(d) : QString();
            c.RECNUM = QString::number(i + 1);
            c.RCPTYP = paid ? QStringLiteral("Y") : QStringLiteral("N");
            c.STATUS = QStringLiteral("B");
            c.CUSTCD = r.CUSTCD;
            c.PKGAMT = QStringLiteral("50000");
            c.CSTAMT = c.CADAMT = QStringLiteral("0");
            c.INSAMT = QStringLiteral("20000");
            c.PADAMT = QStringLiteral("5000");
            c.CASAMT = paid ? QStringLiteral("35000") : QStringLiteral("0");
            c.CARAMT = QStringLiteral("0");
            RIMRECEMT().Insert(c);
            if (paid) {
                IMMAGAMTRow m;
                m.PATNUM = r.PATNUM;
                m.EXMDAT = r.EXMDAT;
                m.EXMSBK = r.EXMSBK;
                m.EXMTYP = r.EXMTYP;
                m.EXMKND = r.EXMKND;
                m.EXMSEQ = r.EXMSEQ;
                m.ORDDAT = m.RECDAT = day(d);
                m.ORDNUM = QStringLiteral("1");
                m.STATUS = QStringLiteral("B");
                m.PKGCOD = r.PKGCOD;
                m.PKGAMT = m.CSTAMT = m.INSAMT = m.CADAMT = m.PADAMT = m.CARAMT = m.IADAMT = QStringLiteral("0");
                m.CASAMT = QStringLiteral("35000");
                m.RECNUM = c.RECNUM;
                m.CUSTCD = r.CUSTCD;
                m.REMARK = QStringLiteral("현금수납자료");
                m.RCPTYP = QStringLiteral("Y");
                RIMMAGAMT().Insert(m);
            }
        }
    tx.commit();
}

double best(int rounds, const std::function<void(int)>& f)
{
    double t = 1e300;
    for (int repeat = 0; repeat < 3; ++repeat) {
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
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-payments.sqlite");
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    for (const QString& f : {file, file + "-wal", file + "-shm"})
        QFile::remove(f);

    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    G_EditIp = QStringLiteral("10.1.2.3");
    db::ConnectionSpec definition;
    definition.file = file;
    db::Databases::define(QStringLiteral("QVSOCSD"), definition);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")),
                       {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMMAGAMT"});
    QElapsedTimer filling;
    filling.start();
    fill();
    std::printf("%d visits with receipts, %d payments, of %d examinees over %d days, filled in %.1f s; "
                "ms per call, best of 3 (target: under 1000):\n",
                kDays * kVisitsPerDay, kDays * kVisitsPerDay / 2, kExaminees, kDays,
                double(filling.elapsed()) / 1000);

    long long sink = 0;
    QWidget* screen = qvs::ScreenRegistry::factory(QStringLiteral("IMD070F1"))(nullptr);
    screen->show();
    auto* from = screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"));
    auto* to = screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"));
    auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMRESVMT.ListWithReceipts (a day, unpaid)",
         [&](int i) { sink += RIMRESVMT().ListWithReceipts(day(i * 7 % kDays), day(i * 7 % kDays), "", "", "", "", "", "N", ""); }},
        {"RIMRESVMT.ListWithReceipts (a day, paid, this workstation)",
         [&](int i) { sink += RIMRESVMT().ListWithReceipts(day(i * 7 % kDays), day(i * 7 % kDays), "", "", "", "", "", "Y", "Y"); }},
        {"RIMMAGAMT.ListPayments (the year, by receipt date)",
         [&](int) { sink += RIMMAGAMT().ListPayments(day(0), day(kDays - 1), "", "", "", "", "", "", "REC", "D"); }},
        {"RIMMAGAMT.ListPayments (the year, by form)",
         [&](int) { sink += RIMMAGAMT().ListPayments(day(0), day(kDays - 1), "", "", "", "", "", "", "TYP", "A"); }},
        {"IMD070F1 daily tab query (a day, both lists)",
         [&](int i) {
             tabs->setCurrentIndex(0);
             from->setDate(benchDate(i * 7 % kDays));
             to->setDate(benchDate(i * 7 % kDays));
             QMetaObject::invokeMethod(screen, "bbt_SelectClick");
         }},
        {"IMD070F1 period tab query (the year, list filled)",
         [&](int) {
             tabs->setCurrentIndex(1);
             to->setDate(benchDate(kDays - 1));
             from->setDate(benchDate(0));
             QMetaObject::invokeMethod(screen, "bbt_SelectClick");
         }},
    };
    for (const Line& l : lines)
        std::printf("  %-58s %8.2f\n", l.name, best(rounds, l.call));
    delete screen;
    return sink < 0;
}
