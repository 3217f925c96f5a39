// Times the automatic judgement on a year of data: 300 received visits a day sent
// to judgement, each with its package line and 15 numeric item rows against 30
// items of two rules each (normal and abnormal, half of them tagged to a target
// organ of the package's harmful agent, with two management codes). Prints the
// time of one day's run and the statements it sends per judged visit (targets:
// at most 0.5 s and 5 statements), the median of five runs, and, with --year, the
// time of the whole year.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL.
//
//   build/qvs_bench_judgement [days] [--year]
#include "bench/BenchEngines.h"
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/AutoJudgement.h"

namespace {

// Builds a fresh schema on each engine, fills it in one transaction, then runs the automatic
// judgement over chosen days and prints timings. The steps share one named session, which is
// redefined for each engine, so the fill, the judgement and the statement counter meet on the same
// database. Order matters: a judged day keeps its findings, so the runs on unjudged days come
// before the repeated one, and the optional run over the whole period comes last. The sizes below
// shape the data: 200 days give 60,000 visits and 900,000 item rows.
constexpr int kVisitsPerDay = 300;
constexpr int kItemsPerVisit = 15;
constexpr int kItems = 30;

// Every table the run needs must be listed, as the schema is created from this list alone. Eight
// of them, such as IMJUDGMT and IMEXAMDT, get no rows from fill() and start empty.
const QStringList kTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMEXAMMT", "IMJUDGAT", "IMJUDGPT", "IMJUDGQT",
                             "IMOCODMT", "IMJUDGMT", "IMJUDGNT", "IMRESVPT", "IMPAKGDT", "IMPAKGMT", "IMPAKGNT",
                             "IMEXAMDT", "IMEXAMAT", "QVSITEMT", "IMEXRAYT", "IMPOL00T", "IMOCODST"};

// Counts calendar days, weekends included: 0 gives 20250102 and 30 gives 20250201. The fixed-width
// text sorts in date order, so it can serve as a range bound.
QString day(int d) { return QDate(2025, 1, 2).addDays(d).toString(QStringLiteral("yyyyMMdd")); }
QString item(int i) { return QStringLiteral("N%1").arg(i, 3, 10, QLatin1Char('0')); }

// Looks the session up by name on each call, so the same helper reaches whichever engine
// benchJudgement() defined last.
void run(const QString& sql) { db::Databases::session(QStringLiteral("QVSOCSD")).run(sql); }

void fill(int days)
{
    // One transaction around all inserts spares a commit per row, which would dominate the filling
    // time.
    db::TransactionScope tx;
    run("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, JUGTYP) VALUES ('H0001', '1', '사업장', 'N')");
    run("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME, PKGTYP, NOXCOD, NOXNME, ENDDAT) VALUES "
        "('2025', '1', 'P01', '일반', '1', 'NX1', '소음', '99999999')");
    run("INSERT INTO IMPAKGNT (GRPCOD, EXAMYY, PKGCOD, TAGCOD) VALUES ('NTG', '2025', 'NX1', 'T1')");
    run("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLSEQ, USETYP) VALUES ('MAN', 'M1', '관리1', '1', 'Y')");
    run("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLSEQ, USETYP) VALUES ('MAN', 'M2', '관리2', '2', 'Y')");
    // Numbers the rules across all items, so no JUGNUM repeats: item 0 gets 1 and 2, item 1 gets 3
    // and 4, up to 60.
    int rule = 1;
    for (int i = 0; i < kItems; ++i) {
        run(QStringLiteral("INSERT INTO IMPAKGDT (EXAMYY, EXMSEQ, PKGCOD, EXMCOD, ORDTYP, RSLTYP) VALUES "
                           "('2025', '1', 'P01', '%1', '1', 'D')").arg(item(i)));
        const QString code = QStringLiteral("J%1").arg(i, 3, 10, QLatin1Char('0'));
        // The two ranges meet without gap or overlap over 0 to 29, the values the item rows can
        // hold: 19 falls under the shared normal code, 20 under the item's own code. The
        // three-argument arg() fills %1 to %3 together; the later calls then take the lowest
        // markers left, so their order must stay.
        for (const auto& [type, jugcod, low, high] :
             {std::tuple{"A", QStringLiteral("AAA111"), "0", "19"}, {"B", code, "20", "29"}})
            run(QStringLiteral("INSERT INTO IMJUDGAT (EXAMYY, CUSTCD, EXMKND, EXMSEQ, EXMCOD, JUGTYP, JUGCOD, JUGNUM, "
                               "MALELP, MALEHP, FELELP, FELEHP, USETYP) VALUES ('2025', 'H0000', '01', '1', '%1', "
                               "'%2', '%3', %4, '%5', '%6', '%5', '%6', 'Y')")
                    .arg(item(i), QLatin1String(type), jugcod)
                    .arg(rule++)
                    .arg(QLatin1String(low), QLatin1String(high)));
        // Odd items carry the tag T1 and even ones an empty tag. T1 is also the tag given to the
        // package's NX1 above.
        run(QStringLiteral("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, JUGTXT, PKGCOD, TAGCOD, JUGTYP, USETYP) VALUES "
                           "('%1', '소견%1', '내용%1', 'K1', '%2', 'B', 'Y')")
                .arg(code, i % 2 ? QStringLiteral("T1") : QString()));
        run(QStringLiteral("INSERT INTO IMJUDGQT (JUGCOD, MANCOD) VALUES ('%1', 'M1')").arg(code));
        run(QStringLiteral("INSERT INTO IMJUDGQT (JUGCOD, MANCOD) VALUES ('%1', 'M2')").arg(code));
    }
    // Stands outside the loop because all 30 normal rules share this one code.
    run("INSERT INTO IMJUDGPT (JUGCOD, JUGNME, JUGTYP, USETYP) VALUES ('AAA111', '정상', 'A', 'Y')");
    // Runs on across the days, so each visit has an examinee of its own: the first visit of the
    // second day is v = 300, P000300.
    int v = 0;
    for (int d = 0; d < days; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            const QString p = QStringLiteral("P%1").arg(v, 6, 10, QLatin1Char('0'));
            // The long long constant keeps the sum in 64 bits, as it does not fit a 32-bit int.
            // Visit 0 gets 8501011000000, always 13 digits.
            run(QStringLiteral("INSERT INTO IMPATBAT (PATNUM, RESNO, PATNME) VALUES ('%1', '8%2', '수진%1')")
                    .arg(p)
                    .arg(v + 501011000000LL));
            IMRESVMTRow r;
            r.PATNUM = p;
            r.EXMDAT = r.ORDDAT = day(d);
            r.EXMSBK = r.EXMTYP = r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QStringLiteral("1");
            r.STATUS = QStringLiteral("B");
            r.JUGTYP = QStringLiteral("Y");
            r.PKGCOD = QStringLiteral("P01");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.CUSTCD = QStringLiteral("H0001");
            r.EXAMYY = QStringLiteral("2025");
            r.NATITP = r.CUSTYP = QStringLiteral("N");
            RIMRESVMT().Insert(r);
            // Repeats the visit's key values, which tie the package line to its visit; the item
            // rows below do the same.
            run(QStringLiteral("INSERT INTO IMRESVPT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGCOD, PKGTYP, "
                               "ORDDAT, EXAMYY) VALUES ('%1', '%2', '1', '1', '01', '1', 'P01', '01', '%2', '2025')")
                    .arg(p, r.ORDDAT));
            for (int n = 0; n < kItemsPerVisit; ++n) {
                IMEXAMMTRow e;
                e.PATNUM = p;
                e.EXMDAT = e.ORDDAT = r.ORDDAT;
                e.EXMSBK = e.EXMTYP = QStringLiteral("1");
                e.EXMKND = QStringLiteral("01");
                e.EXMSEQ = QStringLiteral("1");
                e.ORDNUM = QString::number(n + 1);
                // Steps by two through the 30 items, so 15 rows never repeat an item: visit 0
                // takes N000, N002 up to N028, visit 1 the odd ones. More than 15 rows per visit
                // would bring duplicates.
                e.EXMCOD = item((v + n * 2) % kItems);
                e.RSLTYP = QStringLiteral("D");
                // Spreads results over 0 to 29 so that visits mix normal and abnormal values.
                // Visit 0 gets 0, 3, 6 up to 27, then 0 to 12 again: three of its 15 values (21,
                // 24, 27) reach the abnormal range.
                e.RESLT1 = QString::number((v * 7 + n * 3) % 30);
                e.ADDTYP = QStringLiteral("N");
                e.KNDTYP = QStringLiteral("01");
                e.USETYP = QStringLiteral("Y");
                e.EXAMYY = QStringLiteral("2025");
                e.CUSTCD = r.CUSTCD;
                RIMEXAMMT().Insert(e);
            }
        }
    tx.commit();
    // Follows the commit, so the planner's statistics describe the complete data before any run is
    // timed.
    run("ANALYZE");
}

struct Run {
    int visits = 0;
    double seconds = 0;
    double statementsPerVisit = 0;
};

// Judges the visits from one day to another, both given as yyyyMMdd, and measures the call.
// Statements are the growth of the session's counter divided by the visits judged: 900 statements
// for 300 visits give 3.00. With no visit judged the ratio stays 0 instead of dividing by zero. An
// error is printed, and the figures are still returned.
Run judge(const QString& from, const QString& to)
{
    judge::Filter f;
    f.fromDate = from;
    f.toDate = to;
    judge::Options o;
    const db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    const long long before = s.statementCount();
    QElapsedTimer t;
    t.start();
    const judge::RunResult r = judge::RunAutoJudgement(f, o);
    Run out;
    out.seconds = double(t.elapsed()) / 1000;
    out.visits = r.judged;
    out.statementsPerVisit = r.judged > 0 ? double(s.statementCount() - before) / r.judged : 0;
    if (!r.error.isEmpty())
        std::printf("  failed: %s\n", qPrintable(r.error));
    return out;
}

// The median of the runs by time; its statements per visit.
Run median(std::vector<Run> runs)
{
    // Sorts its own copy, so the caller's order stays. Of five runs index 2 is taken; the list
    // must not be empty.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

void report(const char* what, const Run& r)
{
    // Both limits must hold, and a value exactly on a limit still counts as met.
    const bool met = r.seconds <= 0.5 && r.statementsPerVisit <= 5.0;
    std::printf("  %s: %d visits in %.2f s, %.2f statements per visit (median of 5; targets 0.5 s, 5)%s\n", what,
                r.visits, r.seconds, r.statementsPerVisit, met ? "" : "  NOT met");
}

void benchJudgement(const QString& name, const db::ConnectionSpec& connection, int days, bool year)
{
    // Drops the previous engine's definitions before the name is defined again; the session can
    // only be asked for after that.
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kTables);
    QElapsedTimer filling;
    filling.start();
    fill(days);
    std::printf("%s: %d visits over %d days with %d item rows, filled in %.1f s\n", qPrintable(name),
                days * kVisitsPerDay, days, days * kVisitsPerDay * kItemsPerVisit, double(filling.elapsed()) / 1000);
    // A first run on five days without findings, then one of them again five times
    // (its findings replaced).
    std::vector<Run> first, again;
    // Each run takes a different day, since a judged day is no longer without findings. With 200
    // days these are indices 100 to 104, 20250412 to 20250416. At least 9 days must be filled for
    // all five to have visits.
    for (int k = 0; k < 5; ++k)
        first.push_back(judge(day(days / 2 + k), day(days / 2 + k)));
    for (int k = 0; k < 5; ++k)
        again.push_back(judge(day(days / 2), day(days / 2)));
    report("a day's run", median(first));
    report("the same day again (old findings replaced)", median(again));
    if (year) {
        // Covers the days already judged above as well, so a few of them have their findings
        // replaced while the rest are judged for the first time.
        const Run all = judge(day(0), day(days - 1));
        std::printf("  the whole period: %d visits in %.1f s\n", all.visits, all.seconds);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int days = 200;
    bool year = false;
    // Arguments may come in either order. Text that is no positive number converts to 0 or less
    // and is ignored, and the last valid number wins.
    for (int i = 1; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--year"))
            year = true;
        else if (a.toInt() > 0)
            days = a.toInt();
    }
    // Set before any engine runs, and with the same session name that benchJudgement() defines.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    G_SiteCode = QStringLiteral("bench");

    onEachEngine(QStringLiteral("judgement"), [&](const QString& engine, const db::ConnectionSpec& connection) {
        benchJudgement(engine, connection, days, year);
    });
    // A missed target shows only in the printed text, not in the exit status.
    return 0;
}
