// Times the re-examination lists on a year of data: 240 visits a day over 250
// days (60,000 visits), one in ten with two re-examination findings carrying a
// second-round package, a third of those with a reserved second round, every
// visit with an ordinary finding. Opens the target list EXM020F1 and the
// reservation screen RLT050F1 offscreen over the whole year and prints the time
// of each query from the button to the filled grid: the first, then the median
// of five beside the same statements through the engine's own interface.
// Runs on an SQLite file and, when $QVS_TEST_PG names a server, on PostgreSQL;
// "--three-years" runs again over three times the days.
//
//   build/qvs_bench_reexam [days] [--three-years]
#include "bench/BenchEngines.h"
#include "bench/BenchFloor.h"
#include <QApplication>
#include <QDate>
#include <QDateEdit>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RIMRESVMT.h"

namespace {

// Fills a database with visits and findings, then measures the listing at two levels: the record
// class's visit query by itself, and two whole screens driven through their own query slot. Each
// call of benchReexam defines the connection, creates the tables and fills them before it
// measures. A running number v decides the make-up of each visit, so the mix of rows is the same
// on every run. Widgets are looked up by object name, so renaming one in a form breaks the
// benchmark.
constexpr int kVisitsPerDay = 240;

const QStringList kTables = {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMJUDGMT", "IMJUDGNT", "IMRESVPT",
                             "IMPAKGMT", "IMPAKGDT", "IMPAKGNT", "IMEXAMMT", "IMEXAMDT", "QVSITEMT", "IMPITEMT",
                             "IMOITEMT", "IMRECEMT", "IMJUDG7T", "IMCCODMT", "IMPAKGKT"};

// Day 0 is 20250102 and day 249 is 20250908. Text with the year first sorts in date order.
QString day(int d) { return QDate(2025, 1, 2).addDays(d).toString(QStringLiteral("yyyyMMdd")); }

void run(const QString& sql) { db::Databases::session(QStringLiteral("QVSOCSD")).run(sql); }

// Adds one finding to a visit. The values go in through one arg call, so a percent sign inside a
// value is not taken for a placeholder; %2 fills both EXMDAT and ORDDAT.
void line(const QString& p, const QString& date, const QString& seq, const char* code, const char* cls,
          const char* pkg)
{
    run(QStringLiteral("INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, JUGNME, "
                       "JUGTYP, PKGCOD, PKGTYP, EXAMYY) VALUES ('%1', '%2', '1', '1', '01', '%3', '%2', '%4', "
                       "'소견%4', '%5', '%6', '01', '2025')")
            .arg(p, date, seq, QLatin1String(code), QLatin1String(cls), QLatin1String(pkg)));
}

void fill(int days)
{
    db::TransactionScope tx;
    // Makes C000 to C019, the codes that v % 20 gives the visits below, so each visit has its
    // workplace row.
    for (int c = 0; c < 20; ++c)
        run(QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM, JUGTYP) VALUES ('C%1', '1', '사업장%1', 'N')")
                .arg(c, 3, 10, QLatin1Char('0')));
    for (auto [g, c, n] : {std::tuple{"KND", "01", "일반검진"}, {"SBK", "1", "상"}, {"TYP", "1", "출장"},
                           {"SEQ", "1", "1차"}, {"SEQ", "2", "2차"}})
        run(QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, DTLSEQ, USETYP) VALUES ('%1', '%2', '%3', "
                           "'1', 'Y')")
                .arg(QLatin1String(g), QLatin1String(c), QLatin1String(n)));
    run("INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, PKGNME, PKGTYP, PKGAMT, ENDDAT) VALUES "
        "('2025', '2', 'K2', '재검 혈압', '1', '20000', '99999999')");
    // Not reset between days: day d holds visits 240d to 240d + 239. As 240 is a multiple of 30,
    // each day gets the same mix, 24 visits with re-examination findings and 8 of those with a
    // second round.
    int v = 0;
    for (int d = 0; d < days; ++d)
        for (int i = 0; i < kVisitsPerDay; ++i, ++v) {
            const QString p = QStringLiteral("P%1").arg(v, 6, 10, QLatin1Char('0'));
            const QString date = day(d);
            // The sum needs 64 bits. For v = 7 the RESNO is 8501011000007, distinct for each
            // visit.
            run(QStringLiteral("INSERT INTO IMPATBAT (PATNUM, RESNO, PATNME, DEPTNM, TELNO1) VALUES ('%1', '8%2', "
                               "'수진%1', '생산', '02-000')")
                    .arg(p)
                    .arg(v + 501011000000LL));
            IMRESVMTRow r;
            r.PATNUM = p;
            r.EXMDAT = r.ORDDAT = date;
            r.EXMSBK = r.EXMTYP = r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QStringLiteral("1");
            // Visits with re-examination findings have v divisible by 10, hence even, so all of
            // their first rounds are D. Changing either rule shifts which statuses the lists meet.
            r.STATUS = v % 2 ? QStringLiteral("B") : QStringLiteral("D");
            r.JUGTYP = QStringLiteral("Y");
            r.PKGCOD = QStringLiteral("P01");
            r.PKGNME = QStringLiteral("일반");
            r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
            r.CUSTCD = QStringLiteral("C%1").arg(v % 20, 3, 10, QLatin1Char('0'));
            r.EXAMYY = QStringLiteral("2025");
            r.NATITP = r.CUSTYP = QStringLiteral("N");
            RIMRESVMT().Insert(r);
            line(p, date, QStringLiteral("1"), "B0001", "B", "");
            if (v % 10 == 0) {
                line(p, date, QStringLiteral("1"), "R0001", "R", "K2");
                line(p, date, QStringLiteral("1"), "R0002", "R2", "K2");
                if (v % 30 == 0) {
                    // The first round is already inserted, so r can be reused with three fields
                    // changed. EXMDAT stays the same in both rounds: for v = 30 it remains
                    // 20250102 while ORDDAT becomes 20250116.
                    r.EXMSEQ = QStringLiteral("2");
                    r.STATUS = QStringLiteral("A");
                    r.ORDDAT = day(d + 14);
                    RIMRESVMT().Insert(r);
                }
            }
        }
    tx.commit();
    run("ANALYZE");
}

double timeQuery(QWidget* w, int* rows)
{
    QElapsedTimer t;
    t.start();
    // The widget lives on the calling thread, so the slot finishes before invokeMethod returns and
    // the clock covers its whole run. The row count is read after the time is taken and leaves out
    // one row for the header.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    const double s = double(t.elapsed()) / 1000;
    *rows = w->findChild<StringGrid*>(QStringLiteral("AdvStringGrid1"))->rowCount() - 1;
    return s;
}

void benchReexam(const QString& name, const db::ConnectionSpec& connection, int days)
{
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kTables);
    QElapsedTimer filling;
    filling.start();
    fill(days);
    std::printf("%s: %d visits over %d days, filled in %.1f s\n", qPrintable(name), days * kVisitsPerDay, days,
                double(filling.elapsed()) / 1000);
    {
        int n = 0;
        bench::printWithFloor("the target list's visits alone", bench::timeWithFloor(connection, [&] {
                                  n = RIMRESVMT().ListForReexamNotice(day(0), day(days - 1), {}, {}, {}, {}, {}, {},
                                                                      {}, QStringLiteral("PNM"), QStringLiteral("A"));
                              }));
        std::printf("    (%d rows)\n", n);
    }
    for (const char* form : {"EXM020F1", "RLT050F1"}) {
        QWidget* w = qvs::ScreenRegistry::factory(QLatin1String(form))(nullptr);
        w->show();
        // Both dates are set before the first query so that it covers exactly the filled days, not
        // whatever period the screen opened with.
        w->findChild<QDateEdit*>(QStringLiteral("dtp_ToDate"))->setDate(QDate(2025, 1, 2).addDays(days - 1));
        w->findChild<QDateEdit*>(QStringLiteral("dtp_FromDate"))->setDate(QDate(2025, 1, 2));
        int rows = 0;
        // Timed apart, so that work done only for the first list stays out of the repeated figure.
        const double first = timeQuery(w, &rows);
        // The temporary label lives until the end of this statement, so the pointer from
        // qPrintable holds during the call.
        bench::printWithFloor(qPrintable(QStringLiteral("%1 over the whole period").arg(QLatin1String(form))),
                              bench::timeWithFloor(connection, [&] { timeQuery(w, &rows); }));
        std::printf("    (%d rows; the first list %.0f ms)\n", rows, first * 1000);
        // Created without a parent, so it has to be deleted here.
        delete w;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    G_SiteCode = QStringLiteral("bench");
    return runDaysOnEachEngine(QStringLiteral("reexam"), argc, argv, benchReexam);
}
