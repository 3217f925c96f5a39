#pragma once
// What the benchmarks fill and time: a fresh database, the year of visits most
// of them run on (its days, examinees and workplaces numbered alike), the rows
// beside a visit with its key, the master rows of the list benchmarks, plain
// statements, and timed calls.
#include "bench/BenchFiles.h"
#include "platform/core/Settings.h"
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <initializer_list>

namespace bench {

// A year of visits: `days` working days spread over 365 from `first`,
// `visitsPerDay` a day; visit v is of examinee v % examinees, in round
// 1 + v / examinees, at workplace v % workplaces.
struct Year {
    int days = 250;
    int visitsPerDay = 240;
    int examinees = 20000;
    int workplaces = 40;
    QDate first = QDate(2025, 1, 2);

    QDate date(int d) const { return first.addDays(d * 365 / days); }
    QString day(int d) const { return date(d).toString(QStringLiteral("yyyyMMdd")); }
    int visits() const { return days * visitsPerDay; }
};

inline QString patient(int p)
{
    return QStringLiteral("P%1").arg(p, 6, 10, QLatin1Char('0'));
}
inline QString workplace(int w)
{
    return QStringLiteral("H%1").arg(w, 4, 10, QLatin1Char('0'));
}

// Examinees 0 .. n-1: number patient(p), resident number "80" and p in 11
// digits, name "수검자p"; `adjust` changes a row before it is written.
inline void fillExaminees(int n, const std::function<void(IMPATBATRow&, int p)>& adjust = {})
{
    for (int p = 0; p < n; ++p) {
        IMPATBATRow e;
        e.RESNO = QStringLiteral("80%1").arg(p, 11, 10, QLatin1Char('0'));
        e.PATNUM = patient(p);
        e.PATNME = QStringLiteral("수검자%1").arg(p);
        if (adjust)
            adjust(e, p);
        RIMPATBAT().Insert(e);
    }
}

// Every visit of the year, day by day: its key set (kind "01", book and type
// "1", examined and ordered on its day), completed by `adjust`, written, then
// handed to `beside` for the rows that go with it.
inline void fillVisits(const Year& y, const std::function<void(IMRESVMTRow&, int d, int i, int v)>& adjust,
                       const std::function<void(const IMRESVMTRow&, int d, int i, int v)>& beside = {})
{
    int v = 0;
    for (int d = 0; d < y.days; ++d)
        for (int i = 0; i < y.visitsPerDay; ++i, ++v) {
            IMRESVMTRow r;
            r.PATNUM = patient(v % y.examinees);
            r.EXMDAT = r.ORDDAT = y.day(d);
            r.EXMSBK = r.EXMTYP = QStringLiteral("1");
            r.EXMKND = QStringLiteral("01");
            r.EXMSEQ = QString::number(1 + v / y.examinees);
            if (adjust)
                adjust(r, d, i, v);
            RIMRESVMT().Insert(r);
            if (beside)
                beside(r, d, i, v);
        }
}

// A row of a visit's table with the visit's six key columns.
template <class Row>
Row keyedBy(const IMRESVMTRow& r)
{
    Row k;
    k.PATNUM = r.PATNUM;
    k.EXMDAT = r.EXMDAT;
    k.EXMSBK = r.EXMSBK;
    k.EXMTYP = r.EXMTYP;
    k.EXMKND = r.EXMKND;
    k.EXMSEQ = r.EXMSEQ;
    return k;
}

// A visit examined ("D") at workplace "H0001" in 2025, both kinds "1", no amounts.
inline void examinedVisit(IMRESVMTRow& r)
{
    r.EXMSB2 = r.EXMTY2 = QStringLiteral("1");
    r.STATUS = QStringLiteral("D");
    r.PKGAMT = r.CSTAMT = r.INSAMT = r.CADAMT = r.PADAMT = r.IADAMT = r.CRQAMT = r.URQAMT = QStringLiteral("0");
    r.CUSTCD = QStringLiteral("H0001");
    r.EXAMYY = QStringLiteral("2025");
    r.NATITP = r.CUSTYP = QStringLiteral("N");
}

// Laboratory item i: "L" and four digits.
inline QString labItem(int i)
{
    return QStringLiteral("L%1").arg(i, 4, 10, QLatin1Char('0'));
}

// Item row `n` of a visit: ordered on the visit's day, number n + 1, item
// `code` of slip "L20", a basic item of 2025 in use.
inline IMEXAMMTRow itemRowOf(const IMRESVMTRow& r, int n, const QString& code)
{
    IMEXAMMTRow e = keyedBy<IMEXAMMTRow>(r);
    e.ORDDAT = r.ORDDAT;
    e.ORDNUM = QString::number(n + 1);
    e.EXMCOD = code;
    e.SLIPCD = QStringLiteral("L20");
    e.ADDTYP = QStringLiteral("N");
    e.KNDTYP = QStringLiteral("01");
    e.USETYP = QStringLiteral("Y");
    e.EXAMYY = QStringLiteral("2025");
    e.CUSTCD = r.CUSTCD;
    return e;
}

// The receipt most benchmarks give a visit of day `d`, number `no`: 50,000
// package, 20,000 insurer, 5,000 examinee; paid in cash (35,000) that day, or unpaid.
inline IMRECEMTRow receiptOf(const IMRESVMTRow& r, const QString& day, int no, bool paid)
{
    IMRECEMTRow c = keyedBy<IMRECEMTRow>(r);
    c.RECDAT = day;
    c.RCPDAT = paid ? day : QString();
    c.RECNUM = QString::number(no);
    c.RCPTYP = paid ? QStringLiteral("Y") : QStringLiteral("N");
    c.STATUS = QStringLiteral("B");
    c.CUSTCD = r.CUSTCD;
    c.PKGAMT = QStringLiteral("50000");
    c.CSTAMT = c.CADAMT = QStringLiteral("0");
    c.INSAMT = QStringLiteral("20000");
    c.PADAMT = QStringLiteral("5000");
    c.CASAMT = paid ? QStringLiteral("35000") : QStringLiteral("0");
    c.CARAMT = QStringLiteral("0");
    return c;
}

// The cash payment row of such a paid receipt.
inline IMMAGAMTRow paymentOf(const IMRESVMTRow& r, const IMRECEMTRow& c, const QString& day)
{
    IMMAGAMTRow m = keyedBy<IMMAGAMTRow>(r);
    m.ORDDAT = m.RECDAT = day;
    m.ORDNUM = QStringLiteral("1");
    m.STATUS = QStringLiteral("B");
    m.PKGCOD = r.PKGCOD;
    m.PKGAMT = m.CSTAMT = m.INSAMT = m.CADAMT = m.PADAMT = m.CARAMT = m.IADAMT = QStringLiteral("0");
    m.CASAMT = QStringLiteral("35000");
    m.RECNUM = c.RECNUM;
    m.CUSTCD = r.CUSTCD;
    m.REMARK = QStringLiteral("현금수납자료");
    m.RCPTYP = QStringLiteral("Y");
    return m;
}

// One row written with plain SQL, in the open transaction; `numeric` names the
// columns bound as numbers, the others are bound as text.
inline void put(const QString& table, const QStringList& cols, const QStringList& values,
                const QStringList& numeric = {})
{
    QStringList marks;
    db::Params params;
    for (int i = 0; i < cols.size(); ++i) {
        marks << QLatin1Char(':') + cols[i];
        params.push_back({cols[i], numeric.contains(cols[i]) ? db::Value::numeric(values[i])
                                                             : db::Value::fromText(values[i])});
    }
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    db::TransactionScope::enlist(s);
    s.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(u','), marks.join(u',')),
              params);
}

// A statement run as it is on the session "QVSOCSD", in the open transaction if any.
inline void run(const QString& sql)
{
    db::Databases::session(QStringLiteral("QVSOCSD")).run(sql);
}

// The benchmark's own tables on the server (its schema's), quoted: the server's
// other schemas (other runs at once) are left to their own.
inline QStringList serverTables(db::Session& s)
{
    db::ResultSet r;
    s.query(QStringLiteral("SELECT quote_ident(tablename) FROM pg_tables WHERE schemaname = current_schema()"), {},
            r);
    QStringList tables;
    for (int i = 0; i < r.rows; ++i)
        tables << r.at(0, i);
    return tables;
}

// Keeps the server's autovacuum from the benchmark's tables until analyze(), so
// that lists timed before it run without statistics; nothing on the embedded
// file, which gathers them only when asked (analyze, a session's close).
inline void withoutAutovacuum()
{
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    if (s.engine() != db::Engine::PostgreSQL)
        return;
    for (const QString& t : serverTables(s))
        s.run(QStringLiteral("ALTER TABLE %1 SET (autovacuum_enabled = off)").arg(t));
}

// How many of the benchmark's tables the planner has statistics of: on the
// server, column statistics or a row count an analyze or vacuum left (a table
// never analyzed counts -1 rows); on the embedded file, rows of sqlite_stat1.
inline int tablesWithStatistics()
{
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    db::ResultSet r;
    if (s.engine() == db::Engine::PostgreSQL) {
        s.query(QStringLiteral("SELECT COUNT(*) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
                               " WHERE n.nspname = current_schema() AND c.relkind = 'r'"
                               "   AND (c.reltuples >= 0 OR EXISTS (SELECT 1 FROM pg_statistic p"
                               "                                     WHERE p.starelid = c.oid))"),
                {}, r);
        return r.rows > 0 ? r.at(0, 0).toInt() : -1;
    }
    s.query(QStringLiteral("SELECT COUNT(*) FROM sqlite_schema WHERE name = 'sqlite_stat1'"), {}, r);
    if (r.rows == 0 || r.at(0, 0).toInt() == 0)
        return 0;
    s.query(QStringLiteral("SELECT COUNT(DISTINCT tbl) FROM sqlite_stat1"), {}, r);
    return r.rows > 0 ? r.at(0, 0).toInt() : -1;
}

// The planner's statistics after a fill, as a server's autovacuum (or, on the
// embedded file, the optimize of a session's close) leaves them for the lists; on
// the server the fill's rows are vacuumed too, as autovacuum would soon after, so
// that no list pays for marking them seen the first time it reads them, and the
// autovacuum is let back to them (withoutAutovacuum).
inline void analyze()
{
    db::Session& s = db::Databases::session(QStringLiteral("QVSOCSD"));
    if (s.engine() != db::Engine::PostgreSQL) {
        s.run(QStringLiteral("ANALYZE"));
        return;
    }
    const QStringList tables = serverTables(s);
    if (tables.isEmpty())
        return;
    s.run(QStringLiteral("VACUUM ANALYZE ") + tables.join(QStringLiteral(", ")));
    for (const QString& t : tables)
        s.run(QStringLiteral("ALTER TABLE %1 RESET (autovacuum_enabled)").arg(t));
}

// A table BENCHN of the numbers 0 .. n-1, for fills that write a day's rows in
// one INSERT ... SELECT; the fill drops it when it is done.
inline void numbers(int n)
{
    run(QStringLiteral("CREATE TABLE BENCHN (I INTEGER)"));
    for (int i = 0; i < n; ++i)
        run(QStringLiteral("INSERT INTO BENCHN (I) VALUES (%1)").arg(i));
}

// The list benchmarks (calendar, status lists) run on every calendar day from
// 2025-01-01, with examinee v numbered "P" and six digits.
inline QString listingDay(int d)
{
    return QDate(2025, 1, 1).addDays(d).toString(QStringLiteral("yyyyMMdd"));
}
inline QString listingPatient(int v)
{
    return QStringLiteral("P%1").arg(v, 6, 10, QLatin1Char('0'));
}
// Examinee v as a row of VALUES for IMPATBAT (PATNUM, RESNO, PATNME): resident
// number "8" and 501011000000 + v, name "수진" and the number.
inline QString listingExaminee(int v)
{
    return QStringLiteral("('%1', '8%2', '수진%1')").arg(listingPatient(v)).arg(v + 501011000000LL);
}
// Workplace w of the 20 ("C000" .. "C019") the list benchmarks' visits take in turn.
inline QString listingWorkplace(int w)
{
    return QStringLiteral("C%1").arg(w % 20, 3, 10, QLatin1Char('0'));
}

// The master rows of the list benchmarks: the 20 workplaces of type "1", named
// "사업장000" ..; the codes of kind "01", book and type "1", round "1" and the
// four states A .. D; then `extra` codes.
struct Code {
    const char* group;
    const char* code;
    const char* name;
};
inline void listingMasters(std::initializer_list<Code> extra = {})
{
    for (int w = 0; w < 20; ++w) {
        const QString code = listingWorkplace(w);
        run(QStringLiteral("INSERT INTO IMCUSTMT (CUSTCD, CUSTYP, CUSTNM) VALUES ('%1', '1', '사업장%2')")
                .arg(code, code.mid(1)));
    }
    const auto write = [](const Code& c) {
        run(QStringLiteral("INSERT INTO IMOCODMT (GRPCOD, DTLCOD, DTLNME, USETYP) VALUES ('%1', '%2', '%3', 'Y')")
                .arg(QLatin1String(c.group), QLatin1String(c.code), QString::fromUtf8(c.name)));
    };
    for (const Code& c : {Code{"KND", "01", "일반검진"},
                          {"SBK", "1", "상"},
                          {"TYP", "1", "출장"},
                          {"SEQ", "1", "1차"},
                          {"STU", "A", "예약"},
                          {"STU", "B", "접수"},
                          {"STU", "C", "취소"},
                          {"STU", "D", "완료"}})
        write(c);
    for (const Code& c : extra)
        write(c);
}

// Seconds one call of `f` takes.
inline double seconds(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Milliseconds per call of `f(0 .. rounds-1)`, the best of `repeats` runs.
inline double best(int rounds, const std::function<void(int)>& f, int repeats = 3)
{
    double t = 1e300;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < rounds; ++i)
            f(i);
        t = std::min(t, double(timer.nsecsElapsed()) / 1e6 / rounds);
    }
    return t;
}

// An empty embedded database file as the session "QVSOCSD" with the tables,
// used as user "BENCH"; removed when the benchmark ends (bench::MadeFiles).
inline void freshDatabase(const QString& file, const QStringList& tables)
{
    madeDatabaseFile(file);
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("BENCH");
    db::ConnectionSpec definition;
    definition.file = file;
    db::Databases::define(QStringLiteral("QVSOCSD"), definition);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), tables);
}

// The connection as the only session "QVSOCSD" with the tables, filled by `fill`;
// the seconds the fill took.
inline double filledDatabase(const db::ConnectionSpec& connection, const QStringList& tables,
                             const std::function<void()>& fill)
{
    db::Databases::clear();
    db::Databases::define(QStringLiteral("QVSOCSD"), connection);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), tables);
    QElapsedTimer filling;
    filling.start();
    fill();
    return double(filling.elapsed()) / 1000;
}

}  // namespace bench
