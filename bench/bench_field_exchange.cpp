// The field exchange over real files: 300 received visits of the field database,
// each with its examinee, charge, 25 item rows and questionnaires, uploaded into
// an empty in-house database, then uploaded again over the copies.
#include "BenchData.h"
#include "BenchEngines.h"
#include "screens/exchange/FieldExchange.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

// Times an upload between two databases, once into empty tables and once over the rows that the
// first run left. fieldxFill writes the visits through the session named in G_DbName and returns
// the list that the exchange works from. fieldxBench then swaps the global names, so that the
// in-house database comes first and the field database second, and runs the exchange twice. main
// chooses where the in-house side lives: a file of its own, or a second schema on the same
// PostgreSQL server.
const QStringList kFieldxTables = {"IMRESVMT", "IMPATBAT", "IMMAGAMT", "IMRESVPT", "IMEXAMMT", "IMEXAMAT",
                                   "IMPOLL1T", "IMPOL00T", "IMPOL02T", "IMPOL07T", "IMPOLTOT", "IMJUDGMT",
                                   "IMJUDGPT", "IMJUDGNT", "IMOCODMT", "IMRECEMT", "IMCUSTMT"};
const int kFieldxVisits = 300;
const int kFieldxItems = 25;

std::vector<fieldx::ListedVisit> fieldxFill()
{
    std::vector<fieldx::ListedVisit> listed;
    db::TransactionScope tx;
    bench::fillExaminees(kFieldxVisits);
    bench::Year y;
    // One day with as many visits as examinees, so each examinee is uploaded with a single visit.
    y.days = 1;
    y.visitsPerDay = kFieldxVisits;
    y.examinees = kFieldxVisits;
    bench::fillVisits(
        y,
        [](IMRESVMTRow& r, int, int, int) {
            bench::examinedVisit(r);
            // Set after examinedVisit, so this status is the one stored whatever that call put
            // there.
            r.STATUS = QStringLiteral("B");
        },
        [&](const IMRESVMTRow& r, int, int, int v) {
            for (int n = 0; n < kFieldxItems; ++n) {
                IMEXAMMTRow e = bench::itemRowOf(r, n, bench::labItem(n));
                e.RSLTYP = QStringLiteral("D");
                // Results run from 0 to 29 and differ between visits: row 24 of visit 10 gets 34 %
                // 30 = 4.
                e.RESLT1 = QString::number((v + n) % 30);
                RIMEXAMMT().Insert(e);
            }
            // The resident number is provisional until the loop below, and row counts from one.
            listed.push_back({.day = VisitDay::of(r),
                              .name = QStringLiteral("수검자"),
                              .RESNO = QStringLiteral("80010112%1").arg(v, 5, 10, QLatin1Char('0')),
                              .EXAMYY = QStringLiteral("2025"),
                              .row = v + 1});
        });
    tx.commit();
    // The list's resident numbers are the examinees' own.
    RIMPATBAT p;
    // Runs once the visits are stored. An entry whose examinee is not found keeps its provisional
    // number.
    for (fieldx::ListedVisit& l : listed)
        if (p.SelectByKey(l.day.PATNUM, {}) > 0)
            l.RESNO = p.RESNO.text();
    return listed;
}

void fieldxBench(const QString& engine, const db::ConnectionSpec& field, const db::ConnectionSpec& inHouse)
{
    db::Databases::define(QStringLiteral("QVSOCSD"), field);
    db::Databases::define(QStringLiteral("QVSOCS"), inHouse);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCSD")), kFieldxTables);
    db::Schema::create(db::Databases::session(QStringLiteral("QVSOCS")), kFieldxTables);
    // The fill needs the field database as the current one; the name is changed only after it.
    G_DbName = G_OraSession = QStringLiteral("QVSOCSD");
    const std::vector<fieldx::ListedVisit> listed = fieldxFill();
    db::Databases::session(QStringLiteral("QVSOCSD")).run(QStringLiteral("ANALYZE"));
    db::Databases::session(QStringLiteral("QVSOCS")).run(QStringLiteral("ANALYZE"));
    // The in-house installation, the field database second.
    G_DbName = QStringLiteral("QVSOCS");
    G_DbName2 = QStringLiteral("QVSOCSD");
    // Takes no arguments, so both global names have to be set before this call.
    const fieldx::Sides sides = fieldx::WorkOutSides();
    // The order matters: the second round measures the upload over existing copies only because
    // the first has made them.
    for (const char* round : {"first upload", "second upload"}) {
        QElapsedTimer t;
        t.start();
        const fieldx::ExchangeOutcome out =
            fieldx::Exchange(fieldx::Run::Upload, listed, int(listed.size()), {}, sides, QStringLiteral("20250102"));
        std::printf("%-10s %-14s %d visits of %d items: %.2f s (%d copied, %d skipped, %d failed; goal < 60 s)\n",
                    qPrintable(engine), round, kFieldxVisits, kFieldxItems, double(t.elapsed()) / 1000, out.copied,
                    int(out.skipped.size()), int(out.failed.size()));
    }
    // Forgets every defined connection, including ADMIN, which main therefore defines again before
    // its last statement.
    db::Databases::clear();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    G_UserId = QStringLiteral("BENCH");
    G_MobileTeam = QStringLiteral("A");
    db::ConnectionSpec inHouse;
    inHouse.file = QStringLiteral("/tmp/qvs-bench-fieldx-inhouse.sqlite");
    bench::madeDatabaseFile(inHouse.file);
    onEachEngine(QStringLiteral("fieldx"), [&](const QString& engine, const db::ConnectionSpec& field) {
        // A copy for each engine, so the PostgreSQL changes below do not reach the shared file
        // setting.
        db::ConnectionSpec target = inHouse;
        if (engine == QLatin1String("postgresql")) {
            target = field;
            target.schema = field.schema + QStringLiteral("_in");
            // Clears a schema left by a run that did not finish, as CREATE SCHEMA fails when the
            // name exists.
            db::Databases::session(QStringLiteral("ADMIN")).run("DROP SCHEMA IF EXISTS " + target.schema + " CASCADE");
            db::Databases::session(QStringLiteral("ADMIN")).run("CREATE SCHEMA " + target.schema);
        }
        fieldxBench(engine, field, target);
        if (engine == QLatin1String("postgresql")) {
            db::ConnectionSpec admin = field;
            // The administering connection names no schema, since it drops one rather than working
            // inside it.
            admin.schema.clear();
            db::Databases::define(QStringLiteral("ADMIN"), admin);
            db::Databases::session(QStringLiteral("ADMIN")).run("DROP SCHEMA IF EXISTS " + target.schema + " CASCADE");
        }
    });
    return 0;
}
