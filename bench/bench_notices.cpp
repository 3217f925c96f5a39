// Times the notice window that opens after login on a year of data: 60,000
// visits (those of the last two months waiting to be sent for judgement or to
// be judged), 3,000 workplaces, 4,380 notices of the six kinds with their
// texts, a schedule of three entries a day with remarks and 2,000 review
// assignments, 200 of them the user's. The window is opened (both counts, the
// first page and the review panel), and every page is listed again.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_notices [file] [rounds]
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <functional>
#include "app/shell/ScreenRegistry.h"
#include "bench/BenchData.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"

namespace {

// Fills a database with dates counted back from today, then opens the notice window through the
// screen registry, as a user's login would show it, and times it. The first opening is measured by
// the statements it prepares and its window is kept; further windows are opened and deleted for
// the timing, and the kept one then has each of its pages listed. Filling and gathering statistics
// must come before the first opening. The sizes below are shared by the fill, the key helpers and
// the printed summary.
constexpr int kDays = 365;
constexpr int kVisits = 60000;
constexpr int kExaminees = 20000;
constexpr int kWorkplaces = 3000;
constexpr int kDoctors = 20;

// Counts back from the current date, so the data stays recent whenever the program runs. A
// negative argument gives a coming day: -30 is 30 days ahead.
QString benchDay(int back) { return QDate::currentDate().addDays(-back).toString(QStringLiteral("yyyyMMdd")); }
// Wraps at the number of workplaces, so callers may pass any non-negative number and still get an
// existing key: 3005 gives C00005.
QString benchWorkplace(int w) { return QStringLiteral("C%1").arg(w % kWorkplaces, 5, 10, QLatin1Char('0')); }
QString benchPatient(int p) { return QStringLiteral("P%1").arg(p % kExaminees, 6, 10, QLatin1Char('0')); }

void benchFill()
{
    db::TransactionScope tx;
    for (int w = 0; w < kWorkplaces; ++w)
        bench::put("IMCUSTMT", {"CUSTCD", "CUSTYP", "CUSTNM", "ADDRS1", "ADDRS2", "CONTA1", "CTTEN1", "USETYP"},
                 {benchWorkplace(w), "1", QStringLiteral("사업장%1").arg(w), "서울시", QStringLiteral("%1번지").arg(w),
                  "담당", "02-000-0000", "Y"});
    // User 0 is BENCH and the others are U1 to U49, the range the assignments below draw from.
    for (int u = 0; u < 50; ++u)
        bench::put("IMUSERMT", {"USERID", "USERNM", "USERLV", "USETYP"},
                 {u == 0 ? QStringLiteral("BENCH") : QStringLiteral("U%1").arg(u), QStringLiteral("직원%1").arg(u), "3",
                  "Y"});
    for (int d = 0; d < kDoctors; ++d)
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "USETYP"},
                 {"DOT", QStringLiteral("D%1").arg(d), QStringLiteral("의사%1").arg(d), "Y"});
    for (int k = 1; k <= 7; ++k)
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "USETYP"},
                 {"DOW", QString::number(k), QStringLiteral("요일%1").arg(k), "Y"});
    for (const char* k : {"01", "02", "03"})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "USETYP"},
                 {"KND", k, QStringLiteral("일반검진%1").arg(k), "Y"});
    for (const char* t : {"A", "B"})
        bench::put("IMOCODMT", {"GRPCOD", "DTLCOD", "DTLNME", "USETYP"}, {"TYP", t, "형태", "Y"});
    for (int p = 0; p < kExaminees; ++p)
        bench::put("IMPATBAT", {"PATNUM", "RESNO", "PATNME", "CUSTCD"},
                 {benchPatient(p), QStringLiteral("8001011%1").arg(p, 6, 10, QLatin1Char('0')),
                  QStringLiteral("수검자%1").arg(p), benchWorkplace(p)});
    // Visits over the year, a group of 12 examinees per workplace and day; the
    // last 60 days partly not sent, partly sent and not judged.
    for (int v = 0; v < kVisits; ++v) {
        // Spreads the visits evenly, about 164 a day, from today (v = 0) to 364 days back (v =
        // 59999). The multiplication must come first; kDays / kVisits alone would be 0 in
        // integers.
        const int back = v * kDays / kVisits;
        const QString day = benchDay(back), patnum = benchPatient(v);
        const bool recent = back <= 60;
        // Recent visits rotate through three states by v % 3: 0 is not sent and has neither date,
        // 1 is sent but has no judgement date, 2 has both. Older visits have both dates.
        const QString jugtyp = recent && v % 3 == 0 ? QStringLiteral("N") : QStringLiteral("Y");
        // A visit is sent two days after its day, but never later than today: 10 days back gives 8
        // days back, and yesterday gives today.
        const QString reqdat = jugtyp == QLatin1String("Y") ? benchDay(std::max(0, back - 2)) : QString();
        const QString jugdat = recent && v % 3 == 1 ? QString() : reqdat;
        // An examinee returns every 20,000 visits, and the sequence rises each time: v = 5, 20005
        // and 40005 are all P000005, with 1, 2 and 3.
        const QString seq = QString::number(1 + v / kExaminees);
        // Twelve consecutive visits share a workplace through v / 12. The 5,000 groups wrap around
        // the 3,000 workplaces, so v = 36000 is back at C00000.
        bench::put("IMRESVMT",
                 {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "STATUS", "JUGTYP", "REQDAT",
                  "JUGDAT", "CUSTCD", "PKGCOD", "PKGNME", "EXAMYY"},
                 {patnum, day, "1", "1", "01", seq, day, "B", jugtyp, reqdat, jugdat, benchWorkplace(v / 12), "A0102",
                  "일반묶음", day.left(4)});
        bench::put("IMRESVPT",
                 {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "PKGCOD", "ORDDAT", "EXAMYY"},
                 {patnum, day, "1", "1", "01", seq, "A0102", day, day.left(4)});
    }
    const char* kinds[] = {"MEM", "DOT", "JUG", "MEA", "XRA", "CST"};
    // Gives 6 kinds x 365 days x 2 = 4,380 notices. The first of each pair ends on 99999999, which
    // sorts after every real date; the second ends 30 days after its own day, so one written 30
    // days ago ends today and one written 31 days ago ended yesterday.
    for (int d = 0; d < kDays; ++d)
        for (int k = 0; k < 6; ++k)
            for (int n = 1; n <= 2; ++n)
                bench::put("IMPLANPT", {"GRPCOD", "ORDDAT", "ORDNUM", "ENDDAT", "REMARK"},
                         {kinds[k], benchDay(d), QString::number(n), n == 1 ? QStringLiteral("99999999") : benchDay(d - 30),
                          QStringLiteral("공지 %1 %2: 오늘 오후 회의가 있습니다.").arg(d).arg(n)},
                         {"ORDNUM"});
    // Runs from 182 days ahead (d = -182) to 181 days back. Adding 2000 keeps the workplace number
    // positive, as % would keep a negative sign: the first entry gets 1454 and the last 2545, with
    // no workplace used twice.
    for (int d = -kDays / 2; d < kDays / 2; ++d)
        for (int n = 0; n < 3; ++n)
            bench::put("IMPLANMT",
                     {"CUSTCD", "ORDDAT", "STATIM", "ORDTIM", "ORDTXT", "RECTYP", "USERID", "DOCTOR", "REMARK"},
                     {benchWorkplace(d * 3 + n + 2000), benchDay(d), "0730", "0830", "120명", n ? "Y" : "N",
                      QStringLiteral("U%1").arg(n + 1), "김의사", QStringLiteral("버스 %1대").arg(n + 1)});
    // Every tenth assignment goes to BENCH, which makes 200. Every fourth has a judgement date, so
    // half of BENCH's own (a = 0, 20, 40 and so on) are judged and half are open. The second
    // doctor is the next one along, and D19 is followed by D0.
    for (int a = 0; a < 2000; ++a)
        bench::put("IMVIEWMT",
                 {"CUSTCD", "EXMTYP", "EXMSEQ", "DOCTOR", "STADAT", "ENDDAT", "DOCTO2", "USERID", "CHKDAT", "JUGDAT",
                  "REMARK"},
                 {benchWorkplace(a), a % 2 ? "A" : "B", "1", QStringLiteral("D%1").arg(a % kDoctors),
                  benchDay(a % kDays), benchDay(a % kDays), QStringLiteral("D%1").arg((a + 1) % kDoctors),
                  a % 10 == 0 ? QStringLiteral("BENCH") : QStringLiteral("U%1").arg(a % 49 + 1), benchDay(a % kDays - 13),
                  a % 4 ? QString() : benchDay(0), "비고"});
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin when constructed. A value
    // already set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString file = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/qvs-bench-notices.sqlite");
    // Text that is no number gives 0 from atoi, which is raised to 1 so that at least one round
    // runs.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    bench::freshDatabase(file, {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMUSERMT", "IMPLANPT",
                                "IMPLANMT", "IMVIEWMT"});
    G_UserLevel = QStringLiteral("3");
    QElapsedTimer filling;
    filling.start();
    benchFill();
    bench::analyze();
    // The schedule count repeats the loop's integer halves: 365 / 2 * 2 * 3 is 1,092, not 1,095.
    std::printf("%d visits, %d workplaces, %d notices, %d schedule entries, 2000 assignments, filled in %.1f s\n",
                kVisits, kWorkplaces, kDays * 12, kDays / 2 * 2 * 3, double(filling.elapsed()) / 1000);

    const qvs::ScreenFactory make = qvs::ScreenRegistry::factory(QStringLiteral("HEL031F1"));
    // The window has no parent, so whoever calls this must delete it.
    auto openWindow = [&] {
        QWidget* w = make(nullptr);
        w->show();
        return w;
    };
    db::Session& session = db::Databases::session(QStringLiteral("QVSOCSD"));
    // Read before the first opening, so the difference leaves out whatever the session prepared
    // until now.
    const long long before = session.prepareCount();
    QWidget* window = openWindow();
    std::printf("statements prepared by the first opening: %lld\n", session.prepareCount() - before);
    std::printf("ms per call, best of 5 (target: open and every list under 500 ms):\n");
    // Each timed call also deletes its window, so closing is part of the figure and windows do not
    // pile up.
    std::printf("  %-44s %8.2f\n", "open the window (counts, first page, review)",
                bench::best(
                    rounds, [&](int) { delete openWindow(); }, 5));
    auto* pages = window->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // Takes the pages from the window itself, so the loop follows their number and captions.
    for (int p = 0; p < pages->count(); ++p) {
        const QString caption = pages->tabText(p);
        const double ms = bench::best(
            rounds,
            [&](int) {
                // Selecting a page that is already current signals no change, so repeated calls
                // would list nothing by this alone. The query method is therefore invoked each
                // time. It is found by name and must remain a slot or invokable; in the same
                // thread it runs directly, so the timing includes it.
                pages->setCurrentIndex(p);
                QMetaObject::invokeMethod(window, "bbt_SelectClick");
            },
            5);
        std::printf("  list page %-34s %8.2f\n", caption.toLocal8Bit().constData(), ms);
    }
    // Must go before main returns, as widgets may not outlive the QApplication.
    delete window;
    return 0;
}
