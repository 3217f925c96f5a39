// Times the payment screens' lists on a year of data: 60,000 visits of 20,000
// examinees over 250 days, each with its receipt (every other one paid) and the
// charge row of each payment; the record calls alone and the payment management
// screen's whole query (grids filled) for a day and for the year, on an SQLite
// file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_payments [rounds]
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
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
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

// Fills visits, receipts and payments on each engine, then runs a table of named calls, some
// straight to the records and some through the IMD070F1 screen, and holds each time against a
// target. This one description of the year is shared by the fill, the queries and the printed
// counts, so they agree on days and visits. A missed target does not stop the run but ends in a
// non-zero exit code.
const bench::Year kYear;

// The date editors take a QDate and the record calls take text, so the same day index has two
// forms, this one and day().
QDate benchDate(int d)
{
    return kYear.date(d);
}
QString day(int d)
{
    return kYear.day(d);
}

void fill()
{
    db::TransactionScope tx;
    // Columns not named in these initializers keep the defaults of their row type.
    for (const char* k : {"01", "02", "07"})
        RIMOCODMT().Insert({.GRPCOD = "KND", .DTLCOD = k, .DTLNME = "일반검진", .USETYP = "Y"});
    RIMOCODMT().Insert({.GRPCOD = "SEQ", .DTLCOD = "1", .DTLNME = "1차", .USETYP = "Y"});
    for (int c = 0; c < kYear.workplaces; ++c)
        RIMCUSTMT().Insert(
            {.CUSTCD = bench::workplace(c), .CUSTYP = "1", .CUSTNM = QStringLiteral("사업장%1").arg(c), .CADAMT = "0"});
    bench::fillExaminees(kYear.examinees);
    bench::fillVisits(
        kYear,
        [](IMRESVMTRow& r, int, int, int v) {
            r.STATUS = QStringLiteral("B");
            r.PKGCOD = QStringLiteral("P0102");
            r.PKGNME = QStringLiteral("일반검진");
            // The package amount is the sum of the two shares below, 30000 and 20000, and the
            // remaining amounts are "0".
            r.PKGAMT = QStringLiteral("50000");
            r.CSTAMT = QStringLiteral("30000");
            r.INSAMT = QStringLiteral("20000");
            r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = r.TRQAMT = r.NRQAMT = QStringLiteral("0");
            r.CUSTCD = bench::workplace(v % kYear.workplaces);
        },
        [](const IMRESVMTRow& r, int d, int i, int) {
            // Even i is paid: 0 and 2 get a receipt and a payment row, 1 only a receipt. The
            // receipt number is i + 1, so it starts at 1.
            const bool paid = i % 2 == 0;
            const IMRECEMTRow c = bench::receiptOf(r, day(d), i + 1, paid);
            RIMRECEMT().Insert(c);
            // The payment is built from both the visit and its receipt, so it uses the same c that
            // was just inserted.
            if (paid)
                RIMMAGAMT().Insert(bench::paymentOf(r, c, day(d)));
        });
    tx.commit();
}

constexpr double kDayTargetMs = 1000;
constexpr double kYearTargetMs = 500;  // a list over the whole year

// Expects an empty schema and a defined session. Returns true only if each line met its target.
bool runOn(const QString& engine, int rounds)
{
    QElapsedTimer filling;
    filling.start();
    fill();
    // The fill's timer is read in the print below, so the seconds shown include this step.
    bench::analyze();
    std::printf(
        "%s: %d visits with receipts, %d payments, of %d examinees over %d days, filled in %.1f s; "
        "ms per call, best of 3, and target:\n",
        qPrintable(engine), kYear.visits(), kYear.visits() / 2, kYear.examinees, kYear.days,
        double(filling.elapsed()) / 1000);

    // Collects what the record calls return, so that their results are used.
    long long sink = 0;
    QWidget* screen = qvs::ScreenRegistry::factory(QStringLiteral("IMD070F1"))(nullptr);
    screen->show();
    auto* from = screen->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"));
    auto* to = screen->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"));
    auto* tabs = screen->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // The name is more than a label, since the word "year" in it selects the target.
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    const std::vector<Line> lines = {
        {"RIMRESVMT.ListWithReceipts (a day, unpaid)",
         [&](int i) {
             // Steps of 7 go round the 250 days without repeating one within 250 calls, as the two
             // share no factor: call 1 reads day 7 and call 36 reads day 252 - 250 = 2. The calls
             // thus do not keep reading the same day.
             sink += RIMRESVMT().ListWithReceipts(day(i * 7 % kYear.days), day(i * 7 % kYear.days), "", "", "", "", "",
                                                  "N", "");
         }},
        {"RIMRESVMT.ListWithReceipts (a day, paid, this workstation)",
         [&](int i) {
             sink += RIMRESVMT().ListWithReceipts(day(i * 7 % kYear.days), day(i * 7 % kYear.days), "", "", "", "", "",
                                                  "Y", "Y");
         }},
        {"RIMMAGAMT.ListPayments (the year, by receipt date)",
         [&](int) {
             sink += RIMMAGAMT().ListPayments(day(0), day(kYear.days - 1), "", "", "", "", "", "", "REC", "D");
         }},
        {"RIMMAGAMT.ListPayments (the year, by form)",
         [&](int) {
             sink += RIMMAGAMT().ListPayments(day(0), day(kYear.days - 1), "", "", "", "", "", "", "TYP", "A");
         }},
        {"IMD070F1 daily tab query (a day, both lists)",
         [&](int i) {
             // Setting the tab and the dates is part of the timed call, so any work they set off
             // is counted as well.
             tabs->setCurrentIndex(0);
             from->setDate(benchDate(i * 7 % kYear.days));
             to->setDate(benchDate(i * 7 % kYear.days));
             QMetaObject::invokeMethod(screen, "bbt_SelectClick");
         }},
        {"IMD070F1 period tab query (the year, list filled)",
         [&](int) {
             tabs->setCurrentIndex(1);
             // The end is moved first, so the start does not lie after it at any moment.
             to->setDate(benchDate(kYear.days - 1));
             from->setDate(benchDate(0));
             QMetaObject::invokeMethod(screen, "bbt_SelectClick");
         }},
    };
    bool met = true;
    for (const Line& l : lines) {
        const double ms = bench::best(rounds, l.call);
        // "RIMMAGAMT.ListPayments (the year, by form)" gets 500 ms, a line with "a day" gets 1000
        // ms. A new line over the year needs the word in its name to be held to the shorter time.
        const double target = QByteArray(l.name).contains("year") ? kYearTargetMs : kDayTargetMs;
        std::printf("  %-58s %8.2f %8.0f%s\n", l.name, ms, target, ms <= target ? "" : "  NOT met");
        met = met && ms <= target;
    }
    // Deleted here because the caller clears the databases right after this returns.
    delete screen;
    return met && sink >= 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Without an argument there are 3 rounds. Text that is no number reads as 0 and is raised to
    // 1, as are negative values.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    // The name has to be the one defined for each engine below.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    G_EditIp = QStringLiteral("10.1.2.3");
    bool met = true;
    onEachEngine(QStringLiteral("payments"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        db::Databases::clear();
        db::Databases::define(QStringLiteral("QVSOCSD"), connection);
        db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")),
                           {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMMAGAMT"});
        // runOn stands on the left of && so that it still runs when an earlier engine has missed a
        // target.
        met = runOn(engine, rounds) && met;
        db::Databases::clear();
    });
    std::printf("targets: %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
