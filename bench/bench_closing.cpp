// Times the daily closing on a year of data: 60,000 visits of 20,000 examinees
// over 250 days, each with its receipt (every other one paid) and the charge row
// of each payment, every visit claimed under its workplace's claim of the month,
// and a tax invoice of that claim with one receipt per workplace and month; the
// record lists and the closing screen's whole query for a day and a month (target
// 500 ms), then 300 payments closed and cancelled with postings to a scripted
// hospital system. More days pack more visits into the year (750: three years'
// rows), so a list's time shows how it grows with its rows. Runs on an SQLite
// file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_closing [rounds] [days]
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>
#include "app/link/FakeHospitalLink.h"
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/exchange/TCLO010F1.h"

namespace {

constexpr int kWorkplaces = 40;
bench::Year kYear{.days = 250, .visitsPerDay = 240, .examinees = 20000, .workplaces = kWorkplaces};

QDate benchDate(int d) { return kYear.date(d); }
QString day(int d) { return kYear.day(d); }
QString workplace(int v) { return QStringLiteral("H%1").arg(v % kWorkplaces, 4, 10, QLatin1Char('0')); }

// The claim of workplace c in a month, billed by the tax invoice of the same number.
QString claimOf(int month, int c)
{
    return QDate(2025, month, 1 + c % 28).toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("%1").arg(c + 1, 4, 10, QLatin1Char('0'));
}

void fillVisits()
{
    bench::fillExaminees(kYear.examinees);
    bench::fillVisits(
        kYear,
        [&](IMRESVMTRow& r, int d, int, int v) {
            r.STATUS = QStringLiteral("B");
            r.PKGCOD = QStringLiteral("P0102");
            r.PKGNME = QStringLiteral("일반검진");
            r.PKGAMT = QStringLiteral("50000");
            r.CSTAMT = QStringLiteral("30000");
            r.INSAMT = QStringLiteral("20000");
            r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = r.TRQAMT = r.NRQAMT = QStringLiteral("0");
            r.CUSTCD = workplace(v);
            r.CRQNUM = claimOf(benchDate(d).month(), v % kWorkplaces);
            r.CRQDAT = day(d);
        },
        [&](const IMRESVMTRow& r, int d, int i, int) {
            const bool paid = i % 2 == 0;
            const IMRECEMTRow c = bench::receiptOf(r, day(d), i + 1, paid);
            RIMRECEMT().Insert(c);
            if (!paid)
                return;
            IMMAGAMTRow m = bench::paymentOf(r, c, day(d));
            m.REMARK.clear();
            RIMMAGAMT().Insert(m);
        });
}

// One workplace claim, its tax invoice (closed) and one receipt per workplace and month.
void fillInvoices()
{
    for (int month = 1; month <= 12; ++month)
        for (int c = 0; c < kWorkplaces; ++c) {
            const QString reqnum = claimOf(month, c);
            const QString date = reqnum.left(8);
            const QString serial = reqnum.mid(8);
            IMREQUMTRow claim;
            claim.REQGRP = QStringLiteral("2");
            claim.REQNUM = reqnum;
            claim.REQDAT = date;
            claim.CUSTCD = workplace(c);
            claim.CSTAMT = claim.REQAMT = QStringLiteral("900000");
            claim.TRQAMT = QStringLiteral("0");
            claim.TAXNUM = date + serial;
            RIMREQUMT().Insert(claim);
            IMREQTMTRow t;
            t.TAXDAT = date;
            t.TAXNUM = serial;
            t.REQNUM = reqnum;
            t.CUSTCD = workplace(c);
            t.REQAMT = t.TAXAMT = QStringLiteral("900000");
            t.VATAMT = t.RECAMT = QStringLiteral("0");
            t.TAXNO2 = date + serial;
            t.REQGRP = QStringLiteral("2");
            t.MAGDAT = date;
            RIMREQTMT().Insert(t);
            IMREQTATRow r;
            r.TAXDAT = date;
            r.TAXNUM = serial;
            r.RECNUM = QStringLiteral("1");
            r.VATAMT = QStringLiteral("0");
            r.RECAMT = QStringLiteral("500000");
            r.MISAMT = QStringLiteral("400000");
            r.RECDAT = QDate::fromString(date, QStringLiteral("yyyyMMdd")).addDays(10).toString(QStringLiteral("yyyyMMdd"));
            r.RECTYP = QStringLiteral("1");
            r.USETYP = QStringLiteral("Y");
            RIMREQTAT().Insert(r);
        }
}

void fill()
{
    db::TransactionScope tx;
    for (const char* k : {"01", "02", "07"})
        RIMOCODMT().Insert({.GRPCOD = "KND", .DTLCOD = k, .DTLNME = "일반검진", .USETYP = "Y"});
    for (int c = 0; c < kWorkplaces; ++c)
        RIMCUSTMT().Insert({.CUSTCD = workplace(c), .CUSTYP = "1", .CUSTNM = QStringLiteral("사업장%1").arg(c),
                            .SAUPNO = QStringLiteral("%1").arg(1000000000 + c), .CADAMT = "0",
                            .CSTCD2 = workplace(c)});
    fillVisits();
    fillInvoices();
    tx.commit();
}

// The lists and the screen's query, then a close and a cancel; false when a run stopped.
bool closingBench(const QString& engine, const db::ConnectionSpec& connection, his::FakeHospitalLink* link)
{
    constexpr int rounds = 3;
    const double filled = bench::filledDatabase(
        connection,
        {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMMAGAMT", "IMMACAST", "IMMASUMT", "IMREQTMT",
         "IMREQTAT", "IMREQUET", "IMREQUFT", "IMREQUMT", "QVSPOSTQ", "QVSCARDQ"},
        fill);
    bench::analyze();
    link->calls.clear();
    std::printf("%s: %d visits with receipts, %d payments, %d tax invoices with a receipt each, over %d days, "
                "filled in %.1f s; ms per call, best of %d (target: 500):\n",
                qPrintable(engine), kYear.visits(), kYear.visits() / 2, 12 * kWorkplaces, kYear.days, filled, rounds);

    const QString monthFrom = QStringLiteral("20250601"), monthTo = QStringLiteral("20250630");
    long long sink = 0;
    auto* screen = new TCLO010F1;
    screen->show();
    auto* from = screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"));
    auto* to = screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"));
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMMAGAMT.ListReceiptsForClosing (a day)",
         [&](int i) { sink += RIMMAGAMT().ListReceiptsForClosing(day(i * 7 % kYear.days), day(i * 7 % kYear.days), "", ""); }},
        {"RIMMAGAMT.ListReceiptsForClosing (a month)",
         [&](int) { sink += RIMMAGAMT().ListReceiptsForClosing(monthFrom, monthTo, "", ""); }},
        {"RIMMAGAMT.SumVisitsByCompany (a day)",
         [&](int i) { sink += RIMMAGAMT().SumVisitsByCompany(day(i * 7 % kYear.days), day(i * 7 % kYear.days), "", "", ""); }},
        {"RIMMAGAMT.SumVisitsByCompany (a month)",
         [&](int) { sink += RIMMAGAMT().SumVisitsByCompany(monthFrom, monthTo, "", "", ""); }},
        {"RIMREQTMT.ListForClosing (a month)", [&](int) { sink += RIMREQTMT().ListForClosing(monthFrom, monthTo, ""); }},
        {"RIMREQTMT.ListReceiptsForClosing (a month)",
         [&](int) { sink += RIMREQTMT().ListReceiptsForClosing(monthFrom, monthTo, ""); }},
        {"TCLO010F1 query (a day, every tab filled)",
         [&](int i) {
             from->setDate(benchDate(i * 7 % kYear.days));
             to->setDate(benchDate(i * 7 % kYear.days));
             screen->bbt_SelectClick();
         }},
        {"TCLO010F1 query (a month, every tab filled)",
         [&](int) {
             to->setDate(QDate::fromString(monthTo, QStringLiteral("yyyyMMdd")));
             from->setDate(QDate::fromString(monthFrom, QStringLiteral("yyyyMMdd")));
             screen->bbt_SelectClick();
         }},
    };
    for (const Line& l : lines)
        std::printf("  %-58s %8.2f\n", l.name, bench::best(rounds, l.call));
    delete screen;

    // The payments of three days as the receipts tab lists them: closed, then cancelled, each line posted.
    // The days before are closed first (not timed): a day is closed only after the earlier ones.
    closing::ClosePayments(closing::ListPayments(day(0), day(9), QString(), QStringLiteral("N")), true, day(9), G_UserId);
    const std::size_t before = link->calls.size();
    const closing::PaymentList open = closing::ListPayments(day(10), day(12), QString(), QStringLiteral("N"));
    int payments = 0;
    for (const closing::PaymentRow& r : open.rows)
        payments += r.payment() ? 1 : 0;
    QElapsedTimer timer;
    timer.start();
    const closing::RunResult closed = closing::ClosePayments(open, true, day(12), G_UserId);
    const double closeMs = double(timer.nsecsElapsed()) / 1e6;
    const std::size_t postings = link->calls.size() - before;
    // A cancel reopens one day, the newest first.
    closing::RunResult reopened;
    double cancelMs = 0;
    for (int d = 12; d >= 10; --d) {
        const closing::PaymentList shut = closing::ListPayments(day(d), day(d), QString(), QString());
        timer.restart();
        const closing::RunResult one = closing::ClosePayments(shut, false, day(d), G_UserId);
        cancelMs += double(timer.nsecsElapsed()) / 1e6;
        reopened.changed += one.changed;
        if (!one.Message().isEmpty())
            reopened.error += one.Message();
    }
    const QString closing = QStringLiteral("closing %1 payments (ms for the run)").arg(payments);
    std::printf("  %-58s %8.2f  (%d rows, %zu commands)\n", qPrintable(closing), closeMs, closed.changed, postings);
    std::printf("  %-58s %8.2f  (%d rows)\n", "cancelling them (ms for the run)", cancelMs, reopened.changed);
    if (!closed.Message().isEmpty() || !reopened.error.isEmpty())
        std::printf("  stopped: %s\n", qPrintable(closed.Message() + reopened.error));
    return sink >= 0 && payments > 0 && closed.changed == payments && reopened.changed == payments;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    kYear.days = benchDays(argc, argv);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    G_SiteCode = QStringLiteral("vemar");
    G_EditIp = QStringLiteral("10.1.2.3");
    his::FakeHospitalLink* link = his::FakeHospitalLink::install();
    bool ok = true;
    onEachEngine(QStringLiteral("closing"), [&](const QString& engine, const db::ConnectionSpec& c) {
        ok = closingBench(engine, c, link) && ok;
    });
    return ok ? 0 : 1;
}
