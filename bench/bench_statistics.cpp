// Times the statistics queries on a year of data: 240 visits a day over 250 days
// (60,000 visits in 40 workplaces, one in nine of the second round), 25 item rows
// each (1.5 million), two findings with after-care and harmful-factor rows each.
// Every operation runs for one workplace over the year and prints its row count,
// its first rows and its time. Then the lists of the statistics screens as they
// fill their grids, for every workplace unless said, and the aggregate tables of
// one workplace (under 3 s) with their disease page. Times are the median of
// five beside the same statements through the engine's own interface. More days
// pack more visits into the year (750: three years' rows), so a list's time
// shows how it grows with its rows; "--three-years" runs again over three times
// the days and prints each time beside the first's. Runs on an SQLite file and,
// when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_statistics [days] [--three-years]
#include "bench/BenchData.h"
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/statistics/TIMRESVMT.h"
#include "platform/report/Layout.h"
#include "reports/TPRN030F1Print.h"
#include "screens/statistics/TTNG010F1Rules.h"
#include "screens/statistics/TTNG050F1Rules.h"
#include "screens/statistics/TTNG060F1Rules.h"
#include "screens/statistics/TTNG070F1Rules.h"
#include "screens/statistics/TTNG030F1Rules.h"
#include "screens/statistics/TTNG020F1Rules.h"

namespace {

// With 250 days this makes 60,000 visits. The fill takes its modulo patterns from the row number
// I, which restarts at 0 each day, so every day has the same mix of workplaces, kinds and rounds.
constexpr int kVisitsPerDay = 240;
constexpr int kItemsPerVisit = 25;
// Every table statFill leaves rows in. The list goes to filledDatabase together with the fill, so
// a table newly filled there belongs here too. The helper tables BENCHN and BENCHI are left out
// because the fill drops them itself.
const QStringList kTables = {"IMRESVMT", "IMRESVPT", "IMPATBAT", "IMEXAMMT", "IMEXRAYT", "QVSITEMT", "IMJUDGMT",
                             "IMJUDGPT", "IMJUDGNT", "IMJUDG7T", "IMPAKGMT", "IMOCODMT", "IMCUSTMT",
                             "MEAREPMT", "IMPITEMT"};

// Fills the tables with set-based inserts: the visits day by day, then the dependent rows selected
// from the finished visits, then the code and master rows. That order matters, since a dependent
// insert run before the visit loop would find IMRESVMT empty and write nothing. The codes are
// built so that the joins and filters of the benchmark find them again.
void statFill(int days)
{
    // One transaction holds the whole fill, so the engine does not commit after each of the many
    // inserts, which would dominate the fill time on an SQLite file.
    db::TransactionScope tx;
    bench::numbers(kVisitsPerDay);
    // Kind "01" one in three, "07" about one in ten, else "02"; 40 workplaces.
    const QString kind = QStringLiteral("CASE WHEN I % 3 = 0 THEN '01' WHEN I % 7 = 5 THEN '07' ELSE '02' END");
    for (int d = 0; d < days; ++d) {
        const QString day = bench::Year().day(d);
        // An SQL expression, not a value: day 2 gives 'P' || CAST(100480 + I AS TEXT), so its
        // patients run from P100480 to P100719. Days never overlap, so each visit has its own
        // patient. The X-ray insert below counts on the six digits.
        const QString patnum = QStringLiteral("'P' || CAST(%1 + I AS TEXT)").arg(100000 + d * kVisitsPerDay);
        // The blank after the modulo sign in "I % 9" keeps QString::arg() from taking it for a
        // place marker. Patient, day and kind go in with one arg() call, which does not search the
        // inserted text for markers again. The doctor follows I % 3 just as kind "01" does, so DR0
        // has all the "01" visits.
        bench::run(
            QStringLiteral("INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS,"
                           " CUSTCD, EXAMYY, PKGCOD, JUGDOT, JUGDAT, PKGAMT, PADAMT, CRQNUM, CRQAMT)"
                           " SELECT %1, '%2', '1', '1', %3, CASE WHEN I % 9 = 5 THEN '2' ELSE '1' END, '%2',"
                           " CASE WHEN I % 17 = 0 THEN 'A' ELSE 'D' END,"
                           " 'W' || CAST(10 + I % 40 AS TEXT), '2025', %3 || 'PK',"
                           " 'DR' || CAST(I % 3 AS TEXT), '%2', 30000, 5000, 'Q%2', 20000 FROM BENCHN")
                .arg(patnum, day, kind));
        // One examinee per visit, joined by the same patient expression. Sex alternates with I,
        // and job type "1" falls on I % 3 = 0, the same visits that have kind "01".
        bench::run(QStringLiteral("INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME, SEXTYP, JOBTYP, IPSADT)"
                                  " SELECT '8001011' || CAST(%1 + I AS TEXT), %2, 'name',"
                                  " CASE WHEN I % 2 = 0 THEN 'M' ELSE 'F' END,"
                                  " CASE WHEN I % 3 = 0 THEN '1' ELSE '2' END, '20150301' FROM BENCHN")
                       .arg(100000 + d * kVisitsPerDay)
                       .arg(patnum));
    }
    // The six columns that identify a visit. Each dependent insert names them as its target
    // columns and most also select them under the same names from IMRESVMT, so the keys agree by
    // construction.
    const QString key = QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ");
    // Type "01" package lines on the special kind "01", else the kind as type.
    bench::run(QStringLiteral("INSERT INTO IMRESVPT (%1, PKGCOD, PKGNME, PKGTYP, ORDDAT, EXAMYY)"
                              " SELECT %1, 'K' || EXMKND, 'K' || EXMKND, EXMKND, ORDDAT, EXAMYY FROM IMRESVMT")
                   .arg(key));
    // A visit's item rows are written together, as reception writes them.
    bench::run(QStringLiteral("CREATE TABLE BENCHI (N INTEGER, CODE TEXT, RESULT TEXT)"));
    // Item 1 is G2101, the code the X-ray rows also use; the others are L0002 to L0025. The first
    // arg() replaces both %1 markers, so item 3 becomes (3, 'L0003', '13').
    for (int n = 1; n <= kItemsPerVisit; ++n)
        bench::run(QStringLiteral("INSERT INTO BENCHI (N, CODE, RESULT) VALUES (%1, '%2', '1%1')")
                       .arg(n)
                       .arg(n == 1 ? QStringLiteral("G2101") : QStringLiteral("L%1").arg(n, 4, 10, QLatin1Char('0'))));
    // Joins every visit with every BENCHI row, 25 rows a visit. The ORDER BY keeps a visit's rows
    // next to each other in the table; without it the engine could write them item by item, and
    // reading one visit would touch far more pages.
    bench::run(QStringLiteral("INSERT INTO IMEXAMMT (%1, ORDDAT, ORDNUM, EXMCOD, RESLT1, USETYP, EXAMYY)"
                              " SELECT V.PATNUM, V.EXMDAT, V.EXMSBK, V.EXMTYP, V.EXMKND, V.EXMSEQ, V.ORDDAT, I.N,"
                              " I.CODE, I.RESULT, 'Y', '2025' FROM IMRESVMT V, BENCHI I"
                              " ORDER BY V.ORDDAT, V.PATNUM, V.EXMSEQ, I.N")
                   .arg(key));
    // The helper goes before the commit, so the finished database never shows it.
    bench::run(QStringLiteral("DROP TABLE BENCHI"));
    // The item master is derived from the rows just written, so it has to come after them. One
    // year and 25 codes leave 25 rows.
    bench::run(
        QStringLiteral("INSERT INTO QVSITEMT (EXAMYY, EXMCOD, EXMNMK, PRNGRP, PRNSEQ)"
                       " SELECT DISTINCT EXAMYY, EXMCOD, EXMCOD, '1', '1' FROM IMEXAMMT"));
    // Characters 6 and 7 of a number such as P100600 are its last two digits, so one visit in a
    // hundred gets a reading: 600 of 60,000. A seventh digit in the number would shift the
    // positions and change that share.
    bench::run(
        QStringLiteral("INSERT INTO IMEXRAYT (%1, ORDDAT, EXMCOD, JUGCOD, JUGNME)"
                       " SELECT %1, ORDDAT, 'G2101', 'XR1', 'reading' FROM IMRESVMT WHERE SUBSTR(PATNUM, 6, 2) = '00'")
            .arg(key));
    // Gives every visit both findings, J01 of type D2 and J02 of type C1, so 60,000 visits have
    // 120,000 finding rows. J01 is tied to items L0002 to L0005 and J02 to L0006 to L0009.
    for (const auto& [code, type] : {std::pair{"J01", "D2"}, std::pair{"J02", "C1"}}) {
        bench::run(QStringLiteral("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, SELTYP) VALUES ('%1', '%1', 'Y')")
                       .arg(QLatin1String(code)));
        // For kind "01" and J01 this writes disease code K01E11 and relation code RJ01. The
        // disease code must match the DIS rows written further down, and RJ01 is what the
        // related-disease queries ask for.
        bench::run(QStringLiteral("INSERT INTO IMJUDGMT (%1, ORDDAT, JUGCOD, JUGNME, JUGTYP, PKGTYP, DISCOD, RELCOD,"
                                  " EXAMYY)"
                                  " SELECT %1, ORDDAT, '%2', '%2', '%3', EXMKND, 'K' || EXMKND || 'E11', 'R' || '%2',"
                                  " '2025' FROM IMRESVMT")
                       .arg(key, QLatin1String(code), QLatin1String(type)));
        // Four items behind each finding code.
        for (int n = 2; n <= 5; ++n)
            bench::run(QStringLiteral("INSERT INTO IMPITEMT (GRPCOD, JUGCOD, EXMCOD) VALUES ('EXM', '%1', 'L%2')")
                           .arg(QLatin1String(code))
                           .arg(n + (QLatin1String(code) == QLatin1String("J01") ? 0 : 4), 4, 10, QLatin1Char('0')));
        // Each text fills two columns: it closes the quote around %3 and opens another. The first
        // becomes '2', 'MAN03'; the second becomes '1', 'K' || EXMKND || '', which is K01 for kind
        // "01". With two findings a visit gets four of these rows.
        for (const char* nox : {"2', 'MAN03", "1', 'K' || EXMKND || '"})
            bench::run(QStringLiteral("INSERT INTO IMJUDGNT (%1, ORDDAT, JUGCOD, NOXTYP, NOXCOD, EXAMYY)"
                                      " SELECT %1, ORDDAT, '%2', '%3', '2025' FROM IMRESVMT")
                           .arg(key, QLatin1String(code), QLatin1String(nox)));
    }
    // Takes visits that are both kind "07" and second round. Those are I = 5, 68, 131 and 194, so
    // four a day and 1,000 over 250 days.
    bench::run(QStringLiteral("INSERT INTO IMJUDG7T (%1, ORDDAT, JUGTYP, MANCOD, DISCOD)"
                              " SELECT %1, ORDDAT, 'D2', 'MAN03', 'K07E11' FROM IMRESVMT"
                              " WHERE EXMKND = '07' AND EXMSEQ = '2'")
                   .arg(key));
    // One package and one disease per kind. K01, K02 and K07 are the codes the package lines got
    // from 'K' || EXMKND, so a kind added to the visits needs its rows here as well.
    for (const char* kind : {"01", "02", "07"}) {
        // The package master is keyed by round too, so both rounds get a row and a second-round
        // visit also finds its package.
        for (const char* seq : {"1", "2"})
            bench::run(QStringLiteral("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME, GRPTYP)"
                                      " VALUES ('2025', '%1', 'K%2', 'K%2', '%3')")
                           .arg(QLatin1String(seq), QLatin1String(kind),
                                QLatin1String(QLatin1String(kind) == QLatin1String("01") ? "11" : "15")));
        // K01E11, K02E11 and K07E11 are the disease codes the finding rows carry.
        bench::run(QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTYP)"
                                  " VALUES ('DIS', 'K%1E11', 'diabetes', '%1')")
                       .arg(QLatin1String(kind)));
    }
    // Codes "01" to "17", padded to two digits.
    for (int g = 1; g <= 17; ++g)
        bench::run(QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME) VALUES ('NOX', '%1', 'factor')")
                       .arg(g, 2, 10, QLatin1Char('0')));
    // XR1 is the reading code of the X-ray rows; this row gives it a name and a type.
    bench::run(
        QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLTYP) VALUES ('XRA', 'XR1', 'XR1', 'D-A')"));
    // W10 to W49, the same forty codes the visits get from 10 + I % 40. The two ranges must change
    // together, or visits would point at workplaces without a master row. Even numbers get 3010
    // and odd ones 3020.
    for (int w = 10; w < 50; ++w)
        bench::run(QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, JBGSCD, STADAT)"
                                  " VALUES ('W%1', '1', 'workplace %1', '%2', '20200101')")
                       .arg(w)
                       .arg(QLatin1String(w % 2 ? "3020" : "3010")));
    // One row per workplace for the year, M10 for W10 and so on, so a join on workplace and year
    // does not multiply the visits.
    for (int w = 10; w < 50; ++w)
        bench::run(QStringLiteral("INSERT INTO MEAREPMT (REPCOD, CUSTCD, EXAMYY, STADAT, ENDDAT)"
                                  " VALUES ('M%1', 'W%1', '2025', '20250310', '20250320')")
                       .arg(w));
    // BENCHN is needed up to the end of the visit loop only; dropping it here keeps it out of the
    // committed data.
    bench::run(QStringLiteral("DROP TABLE BENCHN"));
    tx.commit();
    // Refreshes the planner's statistics once the rows are committed. Without them the engine
    // would plan the timed queries on guesses about freshly filled tables, and the times would say
    // little about normal use.
    bench::run(QStringLiteral("ANALYZE"));
}

// The first rows of a result: the filled fields, up to eight, of up to three rows.
void statPrintRows(const db::Record& r)
{
    // Keeps the record's own field order and skips fields without values, so a query that fills
    // only a few of many columns still prints compactly.
    std::vector<const db::Field*> filled;
    for (const db::Field* f : r.fields())
        if (f->count() > 0 && filled.size() < 8)
            filled.push_back(f);
    // No filled field means no rows, so not even a header is printed. It also guards the front()
    // call below.
    if (filled.empty())
        return;
    QStringList names;
    for (const db::Field* f : filled)
        names << f->name();
    std::printf("      %s\n", qPrintable(names.join(QLatin1Char('|'))));
    // The first filled field's count stands for the row count of all the columns printed, so the
    // filled fields are expected to be equally long.
    for (int i = 0; i < std::min(3, filled.front()->count()); ++i) {
        QStringList row;
        for (const db::Field* f : filled)
            row << f->at(i);
        std::printf("      %s\n", qPrintable(row.join(QLatin1Char('|'))));
    }
}

// The record an operation runs on.
enum class StatTable { Visits, Judgements, Statistics };

// The lists are written with designated initializers, which must follow the order of these
// members. fill runs several times per measurement, so it has to give the same result each time.
struct StatList {
    const char* name;
    std::function<int()> fill;  // the rows of the list
    double target;              // seconds
    bool reads = true;          // false: a page laid out, no statement
};

// The aggregate tables of one workplace over the year, every kind.
prn030::Loaded statAggregate(const QString& F, const QString& T, const QString& Y, const QString& W)
{
    // Used in two ways: once untimed, to supply the disease page with data, and once as a timed
    // list of its own.
    prn030::RecordSource src;
    prn030::Filters f;
    f.from = F;
    f.to = T;
    f.CUSTCD = W;
    f.EXAMYY = Y;
    return prn030::Load(f, {T, QStringLiteral("doctor")}, src);
}

// The screens' lists over the year: every workplace, or the workplace W where said.
void statScreenLists(const db::ConnectionSpec& connection, const QString& F, const QString& T, const QString& Y,
                     const QString& W)
{
    // Loaded once, outside any timing, so that the page entry below measures filling and layout
    // alone and not the queries behind them.
    const prn030::Loaded aggregate = statAggregate(F, T, Y, W);
    // No workplace is set, so tabs 1 to 3 run over all forty; tab 4 narrows a copy.
    const tng010::Filters workplaces{.from = F, .to = T, .seq = QStringLiteral("1"), .year = Y};
    const tng050::Filters monthly{.year = Y, .month = QStringLiteral("12")};
    // Tabs 3 and 4 share one loader and differ only in the period handed to it, the year's here
    // and the month's on the next line.
    const auto [yearFrom, yearTo] = tng050::YearPeriod(monthly);
    const auto [monthFrom, monthTo] = tng050::MonthPeriod(monthly);
    const QDate today(2026, 1, 15);
    // D2 is the type of finding J01, which every filled visit has, so all visits of W are
    // candidates.
    const tng060::Filters findings{.from = F, .to = T, .cust = W, .jug = QStringLiteral("D2")};
    // RJ01 is the relation code the fill builds as 'R' || 'J01'.
    const tng070::Filters related{.from = F, .to = T, .cust = W, .rel = QStringLiteral("RJ01")};
    // The lambdas capture by reference the filters and periods above. That holds because the lists
    // are run and dropped within this function; they must not be stored beyond it.
    const std::vector<StatList> lists = {
        {.name = "workplace checkups, tab 1",
         .fill = [&] { return int(tng010::LoadWorkplaceExams(workplaces).rows.size()); },
         .target = 0.3},
        {.name = "measured workplaces, tab 2",
         .fill = [&] { return int(tng010::LoadMeasuredWorkplaces(workplaces, false).rows.size()); },
         .target = 0.3},
        {.name = "measured workplaces per package, tab 3",
         .fill = [&] { return int(tng010::LoadMeasuredWorkplaces(workplaces, true).rows.size()); },
         .target = 0.3},
        {.name = "billed special checkups, tab 4, W10",
         .fill =
             [&] {
                 // Works on a copy, since the shared filter also serves the first three tabs and
                 // would otherwise stay limited to one workplace.
                 tng010::Filters one = workplaces;
                 one.cust = W;
                 return int(tng010::LoadSpecialCosts(one).rows.size());
             },
         .target = 0.3},
        {.name = "monthly performance, tab 1",
         .fill = [&] { return int(tng050::LoadPerformance(monthly).size()); },
         .target = 0.3},
        {.name = "visits per month, tab 2",
         .fill = [&] { return int(tng050::LoadMonthlyCounts(monthly).size()); },
         .target = 0.3},
        {.name = "workplace packages of the month, tab 3",
         .fill = [&] { return int(tng050::LoadWorkplacePackages(monthFrom, monthTo, monthly).rows.size()); },
         .target = 0.3},
        {.name = "workplace packages of the year, tab 4",
         .fill = [&] { return int(tng050::LoadWorkplacePackages(yearFrom, yearTo, monthly).rows.size()); },
         .target = 0.3},
        {.name = "examinees with findings, W10",
         .fill = [&] { return int(tng060::LoadExaminees(findings).size()); },
         .target = 0.3},
        {.name = "finding lines, W10",
         .fill = [&] { return int(tng060::LoadFindingLines(findings).size()); },
         .target = 0.3},
        {.name = "related disease with item results, W10",
         .fill = [&] { return int(tng070::LoadRelated(related).rows.size()); },
         .target = 0.3},
        {.name = "aggregate tables, W10",
         .fill = [&] { return int(statAggregate(F, T, Y, W).tables.diseases.rows()); },
         .target = 3},
        {.name = "aggregate disease page filled and laid out, W10",
         .fill =
             [&] {
                 // Input and form are built anew in each run, so the time covers making the form,
                 // filling it and breaking it into pages. The count returned is pages, although it
                 // is printed as rows.
                 prn030::PrintInput in;
                 in.custnm = W;
                 in.pages = prn030::PrintInput::Special;
                 in.diseases = aggregate.tables.diseases;
                 const std::unique_ptr<report::Form> form = prn030::MakeDiseaseTable();
                 prn030::FillDiseasePage(*form, in);
                 return report::layout(*form).pageCount();
             },
         .target = 0.5,
         .reads = false},
        {.name = "examinees per item, a month of every workplace",
         .fill =
             [&] {
                 // The same loader as the next entry with a one-month period, so the two times
                 // show how the cost follows the length of the period.
                 return int(tng020::LoadItemCounts({.ORDDAT = F, .ORDDT2 = QStringLiteral("20250131")}, {}).size());
             },
         .target = 0.3},
        {.name = "examinees per item, the year of every workplace",
         .fill = [&] { return int(tng020::LoadItemCounts({.ORDDAT = F, .ORDDT2 = T}, {}).size()); },
         .target = 0.3},
        {.name = "workplace extract with findings, W10",
         .fill =
             [&] {
                 tng030::ExtractFilter x;
                 x.ORDDAT = F;
                 x.ORDDT2 = T;
                 x.CUSTCD = W;
                 return int(tng030::LoadExtract(x).rows.size());
             },
         .target = 0.3},
        {.name = "workplace extract, findings per package group, W10",
         .fill =
             [&] {
                 // Differs from the previous entry only in the mode, so the two times can be
                 // compared directly.
                 tng030::ExtractFilter x;
                 x.ORDDAT = F;
                 x.ORDDT2 = T;
                 x.CUSTCD = W;
                 x.mode = tng030::Mode::Excel;
                 return int(tng030::LoadExtract(x).rows.size());
             },
         .target = 0.3},
    };
    for (const StatList& list : lists) {
        // Declared outside the lambda because the measurement calls it several times; afterwards
        // it holds the count of the last run.
        int n = 0;
        // Lists that read the database are timed beside the bare statements on the same
        // connection. The laid-out page runs no statement, so there is nothing to compare it with
        // and it takes the other branch.
        if (list.reads) {
            bench::printWithFloor(list.name, bench::timeWithFloor(connection, [&] { n = list.fill(); }),
                                  list.target * 1000);
        } else {
            // Targets are kept in seconds and times in milliseconds, hence the factor: 0.5 becomes
            // 500 ms. A time equal to the target still counts as met.
            const double ms = bench::medianMs([&] { n = list.fill(); });
            std::printf("  %-52s %8.1f ms  (target %.0f ms)%s\n", list.name, ms, list.target * 1000,
                        ms <= list.target * 1000 ? "" : "  NOT met");
        }
        std::printf("    (%d rows)\n", n);
    }
}

// table and call belong together: table decides which record class is created, and call casts the
// base reference to that class without a check. A mismatch compiles and is undefined behaviour at
// run time.
struct StatOperation {
    const char* name;
    std::function<int(db::Record&)> call;
    StatTable table;
};

// Fills the database, times each query method on a record of its own class, then times the screen
// lists on the same data. The caller runs it once per engine and number of days.
void statBench(const QString& name, const db::ConnectionSpec& connection, int days)
{
    // The fill is passed as a function, so its time is measured apart from the queries and comes
    // back in seconds.
    const double filled = bench::filledDatabase(connection, kTables, [days] { statFill(days); });
    std::printf("%s: %d visits over %d days, %d item rows, filled in %.1f s\n", qPrintable(name),
                days * kVisitsPerDay, days, days * kVisitsPerDay * kItemsPerVisit, filled);
    // The period spans the whole filled year, and Y equals the EXAMYY value the fill writes;
    // changing one without the other would leave the queries with nothing to find.
    const QString F = QStringLiteral("20250101"), T = QStringLiteral("20251231"), Y = QStringLiteral("2025");
    // W10 gets I = 0, 40, 80, 120, 160 and 200 of each day: two visits of kind "01", one of "07"
    // and three of "02". Over 250 days that is 1,500 visits.
    const QString W = QStringLiteral("W10");
    // Judgement lines of the first day's first examinee (kind "01") and of a kind "07" one.
    const QString P1 = QStringLiteral("P100000"), P7 = QStringLiteral("P100040"), D0 = bench::Year().day(0);
    // The filter of the one-workplace statistics. Entries meant for every workplace build their
    // own and leave CUSTCD out.
    const TongFilter tongYear{.ORDDAT = F, .ORDDT2 = T, .CUSTCD = W};
    const std::vector<StatOperation> ops = {
        {"period dates per kind",
         [=](db::Record& rec) {
             // The cast is valid because this entry names StatTable::Visits, for which the loop
             // below creates a TIMRESVMT. The entries that follow rely on the same pairing.
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectExamKindSeqDates(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"period dates",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectExamDates(F, T, "", "", "01", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"examinees by kind",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByKindSex(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"examinees by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJobTypeSex(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"examinees by package code",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByKindSexLike(F, T, "", "", "01", "", W, "", "");
         },
         StatTable::Visits},
        {"examinees, workplace status",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByKindSexSpecial(F, T, "", "", W, Y, "");
         },
         StatTable::Visits},
        {"finding lines by kind",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountFindingsByKindSex(F, T, "", "", "", "1", W, Y, "");
         },
         StatTable::Visits},
        {"finding lines by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountFindingsByJobTypeSex(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"life-transition findings",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountFindingsByKindSex7(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"life-transition findings by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountFindingsByJobTypeSex7(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"grades",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // Each filled visit has a D2 and a C1 finding, so a query that grades visits meets
             // two finding rows for each.
             return r.CountByJudgementGrade(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"grades by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgementGradeJobType(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"life-transition grades",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgementGrade7(F, T, "", "", "", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"life-transition grades by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgementGradeJobType7(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"grades, workplace status",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgementGradePatient(F, T, "", "", W, Y, "");
         },
         StatTable::Visits},
        {"rechecks not done",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountRecheckNotDoneByKindSex(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"rechecks not done by job type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountRecheckNotDoneByJobTypeSex(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"diseases",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // The fill has one disease code per kind, so the findings hold just three codes,
             // however many days are filled.
             return r.CountByDiseaseWorkYearsAge(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"life-transition diseases",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByDiseaseWorkYearsAge7(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"disease classes",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByDiseaseSex(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"diseases by judgement class",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgementDiseaseWorkYearsAge(F, T, "", "", "", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"harmful factors",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // Four IMJUDGNT rows per visit make 6,000 for W10 over 250 days, so this reads
             // several times more rows than a count of visits.
             return r.CountByHarmfulFactor(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"harmful factors, workplace status",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByHarmfulFactorSex(F, T, "", "", W, Y, "");
         },
         StatTable::Visits},
        {"harmful-factor grades",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByHarmfulFactorGrade(F, T, "", "", "", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"harmful-factor grades, workplace status",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByHarmfulFactorGrade2(F, T, "", "", W, Y, "");
         },
         StatTable::Visits},
        {"after-care measures",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByFollowUpMeasure(F, T, "", "", "", "", W, "10", Y, "");
         },
         StatTable::Visits},
        {"after-care measures, type 02",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByFollowUpMeasure2(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"after-care measures, life transition",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByFollowUpMeasure7(F, T, "", "", "", "", W, Y, "");
         },
         StatTable::Visits},
        {"after-care examinees",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectFollowUpExaminees(F, T, "", "", "02", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"after-care examinees, life transition",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectFollowUpExaminees7(F, T, "", "", "07", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"examinees of a workplace",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectExamineesOfWorkplace(F, T, "", "", "", "", W, "", Y, "");
         },
         StatTable::Visits},
        {"chest films",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // Readings are sparse. For W10 and kind "01" they fall on every 600th patient number,
             // P100000, P100600 and so on, which is 100 over 250 days.
             return r.CountChestXrayFilms(F, T, "", "", "01", "1", W, "10", "");
         },
         StatTable::Visits},
        {"chest readings",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectChestXrayReadings(F, T, "", "", "01", "1", W, "10", "");
         },
         StatTable::Visits},
        {"workplace header",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectWorkplaceHeader(F, T, "", "01", W, Y, "");
         },
         StatTable::Visits},
        {"per judging doctor",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.CountByJudgingDoctor(F, T, "01", W, Y, "");
         },
         StatTable::Visits},
        {"examinees of a doctor",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // DR0 is the doctor of every kind "01" visit, so this is the doctor's largest
             // possible list here: two visits a day for W10, 500 over 250 days.
             return r.SelectExamineesByDoctor(F, T, "01", W, Y, "DR0", "", "");
         },
         StatTable::Visits},
        {"items of a workplace",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             // Selects by year and workplace instead of a period. Each visit has 25 item rows, so
             // W10 brings 37,500 of them over 250 days.
             return r.SelectExamItemsOfWorkplace(Y, "", "", "01", "", W, "");
         },
         StatTable::Visits},
        {"visits by consent",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMRESVMT&>(rec);
             return r.SelectExamineesByAgreement(F, T, "", "", "", "01", "", W, "", "");
         },
         StatTable::Visits},
        {"observation cases",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.SelectExamineesWithC(F, T, "01", W, "");
         },
         StatTable::Judgements},
        {"status counts",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.CountByStatus(F, T, "01", W, "");
         },
         StatTable::Judgements},
        {"factor columns",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.CountByFactorGroup(F, T, "01", W, "");
         },
         StatTable::Judgements},
        {"factor columns with C1",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.CountByFactorGroupC1(F, T, "01", W, "");
         },
         StatTable::Judgements},
        {"factor columns with D1",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.CountByFactorGroupD1(F, T, "01", W, "");
         },
         StatTable::Judgements},
        {"judgement lines",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             // P100000 is I = 0 on the first day, and 0 % 3 = 0 makes it kind "01". A single
             // examinee on a single day shows the cost of a lookup by key, not of a scan over the
             // year.
             return r.SelectJudgementsOfExaminee(P1, "01", "", D0, "", "", "R");
         },
         StatTable::Judgements},
        {"life-transition judgement lines",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             // P100040 is I = 40: 40 % 3 = 1 rules out kind "01" and 40 % 7 = 5 gives "07". If the
             // kind pattern in the fill changes, this number has to be chosen again.
             return r.SelectJudgementsOfExaminee7(P7, "07", "", D0, "", "R");
         },
         StatTable::Judgements},
        {"second-round judgements",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.SelectSecondJudgements7(P7, "", "", "", D0, "");
         },
         StatTable::Judgements},
        {"judgement lines by relation",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.SelectJudgementsByRelation(P1, "01", "", D0, "", "", "", "01", "R");
         },
         StatTable::Judgements},
        {"judgement lines of every type",
         [=](db::Record& rec) {
             auto& r = static_cast<TIMJUDGMT&>(rec);
             return r.SelectJudgementsOfExaminee3(P1, D0, "", "", "");
         },
         StatTable::Judgements},
        {"billed special checkups",
         [=](db::Record& rec) { return static_cast<RIMTONGMT&>(rec).SelectSpecialExamCosts(F, T, W, Y); },
         StatTable::Statistics},
        {"examinees with findings of a type",
         [=](db::Record& rec) {
             // The type given is that of J01, so every visit of the workplace has a matching
             // finding and the list is as long as it can get.
             return static_cast<RIMTONGMT&>(rec).SelectExamineesWithFindings(tongYear, "D2", "ORD", "D");
         },
         StatTable::Statistics},
        {"first rounds of a related disease",
         [=](db::Record& rec) {
             return static_cast<RIMTONGMT&>(rec).SelectExamineesByRelatedDisease(tongYear, "RJ01", "ORD", "D");
         },
         StatTable::Statistics},
        {"examinees per item",
         [=](db::Record& rec) { return static_cast<RIMTONGMT&>(rec).CountExamineesByItem(tongYear, ""); },
         StatTable::Statistics},
        {"examinees per item, every workplace",
         [=](db::Record& rec) {
             // The same count as the entry before, without a workplace: forty times the visits,
             // and up to 1.5 million item rows at 250 days.
             return static_cast<RIMTONGMT&>(rec).CountExamineesByItem({.ORDDAT = F, .ORDDT2 = T}, "");
         },
         StatTable::Statistics},
        {"status board per workplace and round",
         [=](db::Record& rec) {
             return static_cast<RIMTONGMT&>(rec).SelectWorkplaceProgress({.ORDDAT = F, .ORDDT2 = T, .EXAMYY = Y});
         },
         StatTable::Statistics},
        {"package counts per date and workplace",
         [=](db::Record& rec) {
             return static_cast<RIMTONGMT&>(rec).SelectPackageCountsByWorkplace({.ORDDAT = F, .ORDDT2 = T}, "", "ORD",
                                                                                "A");
         },
         StatTable::Statistics},
        {"examinees of a package row",
         [=](db::Record& rec) {
             // K01 is the package code the fill gives to kind "01", so two of W10's six daily
             // visits carry it.
             return static_cast<RIMTONGMT&>(rec).SelectExamineesOfPackage(tongYear, "D", "K01", "ORD", "A");
         },
         StatTable::Statistics},
        {"item results of an extract",
         [=](db::Record& rec) { return static_cast<RIMTONGMT&>(rec).SelectItemResultsOfExtract(tongYear, "", ""); },
         StatTable::Statistics},
        {"item results of a related disease",
         [=](db::Record& rec) {
             // L0002 to L0005 are the four items the fill ties to J01, the finding behind RJ01.
             // They have to follow any change to the item loop there.
             return static_cast<RIMTONGMT&>(rec).SelectItemResultsOfRelated(tongYear, "RJ01",
                                                                            {"L0002", "L0003", "L0004", "L0005"});
         },
         StatTable::Statistics},
    };
    for (const StatOperation& op : ops) {
        // Kept outside the lambda so that the record of the last run is still there when its rows
        // are printed after the timing.
        std::unique_ptr<db::Record> r;
        int n = 0;
        bench::printWithFloor(op.name, bench::timeWithFloor(connection, [&] {
                                  // Each run gets a new record, so no rows carry over from the run
                                  // before. Types other than the two tested become TIMRESVMT, so a
                                  // new StatTable value needs its own arm here. The object is
                                  // deleted through db::Record, whose destructor therefore has to
                                  // be virtual.
                                  r = op.table == StatTable::Judgements   ? std::unique_ptr<db::Record>(new TIMJUDGMT)
                                      : op.table == StatTable::Statistics ? std::unique_ptr<db::Record>(new RIMTONGMT)
                                                                          : std::unique_ptr<db::Record>(new TIMRESVMT);
                                  n = op.call(*r);
                              }));
        std::printf("    (%d rows)\n", n);
        // Printing comes after the timing, so console output does not count towards it.
        statPrintRows(*r);
    }
    // Runs last, on the same filled data, so the screens' times can be set against those of the
    // single queries above.
    statScreenLists(connection, F, T, Y, W);
}

}  // namespace

// Qt reads the platform name when the application object is constructed, so the variable must be
// set before that. The offscreen platform lets the benchmark run without a display, and a platform
// already chosen in the environment is kept.
int main(int argc, char** argv)
{
    // The disease page is laid out with the fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the first layout, because Qt's font classes need a running GUI
    // application.
    QApplication app(argc, argv);
    // statBench is handed over as a callback; the arguments go along unparsed, since nothing here
    // reads the number of days or the option.
    return runDaysOnEachEngine(QStringLiteral("statistics"), argc, argv, statBench);
}
