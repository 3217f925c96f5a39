// Times the workplace screen on a site's data: 3,000 workplaces (each with ten
// contract packages, a package group with its members and counter, extra items
// and yearly amounts of two years), 100,000 examinees and a year of 60,000
// visits of the first 2,000 workplaces, with 500 of their claims. Prints the
// workplace search (record call and the filled screen), the check of visits and
// claims before a delete, and a whole delete of a workplace.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   QT_QPA_PLATFORM=offscreen build/qvs_bench_workplaces [rounds]
#include "bench/BenchEngines.h"
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <functional>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMCUSTMT.h"
#include "screens/master/TIMA060F1.h"
#include "screens/master/TIMA060F1Rules.h"

namespace {

// The sizes depend on each other: 250 days of 240 visits make 60,000, which is 30 for each of the
// 2,000 visited workplaces. kVisited must stay below kWorkplaces, because the deletes and the
// check "without" take their workplaces from the rest.
constexpr int kWorkplaces = 3000;
constexpr int kVisited = 2000;  // workplaces 0 .. 1999 have visits, the others none
constexpr int kExaminees = 100000;
constexpr int kDays = 250;
constexpr int kVisitsPerDay = 240;
constexpr int kClaims = 500;

const QStringList kTables = {"IMCUSTMT", "IMPATBAT", "IMRESVMT", "IMREQUMT", "IMPAKCMT", "IMPAKCDT", "IMCCODMT",
                             "IMCITEMT", "IMCUSTAT", "IMOCODMT", "IMPAKGKT", "IMPAKGMT", "QVSZIPMT"};

// Padded to four digits: 7 gives "H0007". The codes in all filled tables come from here, which is
// what ties their rows together.
QString wpCode(int w) { return QStringLiteral("H%1").arg(w, 4, 10, QLatin1Char('0')); }
// Spreads the 250 visit days over the year by whole division: day 0 is 20250102, day 1 is 20250103
// (365 / 250 = 1), and day 249 adds 363 days and gives 20251231.
QString wpDay(int d) { return QDate(2025, 1, 2).addDays(d * 365 / kDays).toString(QStringLiteral("yyyyMMdd")); }

void wpRun(const QString& sql) { db::Databases::session(QStringLiteral("QVSOCSD")).run(sql); }

void wpFill()
{
    // One transaction holds the whole fill; several hundred thousand inserts committed one at a
    // time would take far longer.
    db::TransactionScope tx;
    db::TransactionScope::enlist(db::Databases::session(QStringLiteral("QVSOCSD")));  // the plain runs join it
    wpRun("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES ('SIZ', '1', '소규모', 'Y')");
    for (int w = 0; w < kWorkplaces; ++w) {
        const QString c = wpCode(w);
        wpRun(QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, SAUPNO, CEONME, EXMTYP, DISRAT, CADAMT, "
                             "USETYP, JUGTYP) VALUES ('%1', '1', '사업장%2상사', '%3', '대표%2', 'YNY', '0', 0, "
                             "'Y', 'N')")
                  .arg(c)
                  .arg(w)
                  .arg(1000000000LL + w * 7919LL));
        // Ten packages, P0000 to P0009, whose examination kind goes round 01, 02, 03.
        for (int p = 0; p < 10; ++p)
            wpRun(QStringLiteral("INSERT INTO IMPAKCMT (CUSTCD, EXMKND, EXMSEQ, PKGCOD, STADAT, ENDDAT, PKGNME, "
                                 "PKGAMT, CSTAMT, INSAMT, USETYP) VALUES ('%1', '0%2', '1', 'P%3', '20250101', "
                                 "'99999999', '묶음', 10000, 5000, 5000, 'Y')")
                      .arg(c)
                      .arg(p % 3 + 1)
                      .arg(p, 4, 10, QLatin1Char('0')));
        // The members use the same formulas for kind and package code as the loop above, so each
        // of the five matches one of the first five packages. Changing one loop alone would leave
        // members without a package.
        for (int p = 0; p < 5; ++p)
            wpRun(QStringLiteral("INSERT INTO IMPAKCDT (CUSTCD, GRPCOD, EXMKND, EXMSEQ, PKGCOD, GRPNME, USETYP) "
                                 "VALUES ('%1', 'P0001', '0%2', '1', 'P%3', '묶음그룹', 'Y')")
                      .arg(c)
                      .arg(p % 3 + 1)
                      .arg(p, 4, 10, QLatin1Char('0')));
        for (const char* g : {"PKG", "PK1"})
            wpRun(QStringLiteral("INSERT INTO IMCCODMT (CUSTCD, GRPCOD, DTLCOD, DTLNME, PKGAMT, CSTAMT, INSAMT, "
                                 "USETYP) VALUES ('%1', '%2', '1', '묶음그룹', 0, 0, 0, 'Y')")
                      .arg(c, QLatin1String(g)));
        for (const char* year : {"2024", "2025"}) {
            for (int i = 0; i < 5; ++i)
                wpRun(QStringLiteral("INSERT INTO IMCITEMT (EXAMYY, CUSTCD, EXMKND, EXMCOD) VALUES ('%1', '%2', "
                                     "'01', 'I%3')")
                          .arg(QLatin1String(year), c)
                          .arg(i));
            wpRun(QStringLiteral("INSERT INTO IMCUSTAT (EXAMYY, CUSTCD, EXMKND, CADAMT) VALUES ('%1', '%2', '01', "
                                 "3000)")
                      .arg(QLatin1String(year), c));
        }
    }
    // Examinees are dealt out in turn over all 3,000 workplaces, 33 or 34 to each, so workplaces
    // without visits have examinees too.
    for (int p = 0; p < kExaminees; ++p)
        wpRun(QStringLiteral("INSERT INTO IMPATBAT (PATNUM, RESNO, PATNME, CUSTCD, USETYP) VALUES ('P%1', '%2', "
                             "'수진%1', '%3', 'Y')")
                  .arg(p, 7, 10, QLatin1Char('0'))
                  .arg(8001011000000LL + p)
                  .arg(wpCode(p % kWorkplaces)));
    // v runs on across the days. It stays below the 100,000 examinees, so each of the 60,000
    // visits belongs to a different examinee.
    int v = 0;
    for (int d = 0; d < kDays; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v)
            wpRun(QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, "
                                 "CUSTCD, STATUS, EXAMYY) VALUES ('P%1', '%2', '1', '1', '01', '1', '%2', '%3', 'B', "
                                 "'2025')")
                      .arg(v % kExaminees, 7, 10, QLatin1Char('0'))
                      .arg(wpDay(d), wpCode(v % kVisited)));
    // Every fourth visited workplace gets one claim: c = 0, 1, 2 gives H0000, H0004, H0008, and c
    // = 499 gives H1996.
    for (int c = 0; c < kClaims; ++c)
        wpRun(QStringLiteral("INSERT INTO IMREQUMT (REQGRP, REQNUM, REQDAT, CUSTCD, CSTAMT, REQAMT, TRQAMT) VALUES "
                             "('2', '20250601%1', '20250601', '%2', 0, 0, 0)")
                  .arg(c, 4, 10, QLatin1Char('0'))
                  .arg(wpCode(c * 4 % kVisited)));
    tx.commit();
    // Run after the commit, so the planner's statistics are taken from the complete, committed
    // tables before anything is timed.
    wpRun("ANALYZE");
}

// Milliseconds per call, best of five runs of `rounds` calls.
double wpBest(int rounds, const std::function<void(int)>& f)
{
    // Larger than any measured time, so the first run always replaces it.
    double t = 1e300;
    for (int repeat = 0; repeat < 5; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            f(repeat * rounds + i);
        // Nanoseconds to milliseconds, then divided by the calls. The lowest of the five runs is
        // kept because other load on the machine can only make a run slower.
        t = std::min(t, double(timer.nsecsElapsed()) / 1e6 / rounds);
    }
    return t;
}

// Each engine is filled and measured under the same database name, so the previous definition is
// cleared before the new one is made. The fill is timed apart from the calls.
void wpBench(const QString& name, const db::ConnectionSpec& connection, int rounds)
{
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kTables);
    QElapsedTimer filling;
    filling.start();
    wpFill();
    std::printf("%s: %d workplaces, %d examinees, %d visits, filled in %.1f s; ms per call, best of 5:\n",
                qPrintable(name), kWorkplaces, kExaminees, kDays * kVisitsPerDay, double(filling.elapsed()) / 1000);

    TIMA060F1 screen;
    screen.setLookup([](int, const QString&, const QString&, QString&, QString&) { return false; });
    screen.show();
    // Both widgets are found by object name, and findChild gives null for a name that is not
    // there. Renaming either on the screen means changing it here as well.
    auto* text = screen.findChild<QLineEdit*>(QStringLiteral("ed_cst"));
    auto* grid = screen.findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"));
    // Captured by reference and raised at each call, so no delete meets a workplace already gone.
    // Five runs of 3 rounds delete 15 workplaces, H2000 to H2014.
    int deleted = kVisited;  // workplaces without visits, deleted one by one
    struct Line {
        const char* name;
        std::function<void(int)> call;
    };
    // The order matters: the deletes come last, so the searches and checks before them work on all
    // 3,000 workplaces. The name part "사업장12" occurs in 111 of the filled names: number 12,
    // numbers 120 to 129 and numbers 1200 to 1299.
    const std::vector<Line> lines = {
        {"search of a name part (record call)",
         [](int) { RIMCUSTMT().ListByNameOrCode(QStringLiteral("사업장12"), QStringLiteral("1"), {}, {}, {}); }},
        {"search of a name part (screen)",
         [&](int) {
             text->setText(QStringLiteral("사업장12"));
             screen.bbt_SelectClick();
         }},
        {"every workplace listed (screen)",
         [&](int) {
             text->clear();
             screen.bbt_SelectClick();
         }},
        {"visit and claim check, a visited workplace",
         [](int i) { ima060::DeleteRefusal(wpCode(i % kVisited)); }},
        {"visit and claim check, a workplace without",
         [](int i) { ima060::DeleteRefusal(wpCode(kVisited + i % (kWorkplaces - kVisited))); }},
        {"whole delete of a workplace (screen's call)",
         [&](int) { ima060::DeleteWorkplace(wpCode(deleted++)); }},
    };
    for (const Line& l : lines) {
        const double ms = wpBest(rounds, l.call);
        std::printf("  %-46s %8.2f  (target 500 ms)%s\n", l.name, ms, ms <= 500 ? "" : "  NOT met");
    }
    // No search runs after "every workplace listed", so the grid still holds the rows of that
    // search although deletes followed it.
    std::printf("  (the whole list showed %d rows)\n", grid->rowCount() - 1);
}

}  // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, since that is when Qt picks its platform
    // plugin. A value the caller set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Line buffering shows each result as soon as it is measured, also when the output goes to a
    // file or a pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Without an argument there are 3 rounds. atoi gives 0 for a text that is no number, and max
    // lifts 0 and negative values to 1, so wpBest never divides by 0.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");

    onEachEngine(QStringLiteral("workplaces"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        wpBench(engine, connection, rounds);
    });
    return 0;
}
