#include "support/DbFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Schema.h"
#include <QRandomGenerator>
#include <QAtomicInt>
#include <QCoreApplication>
#include <QRegularExpression>
#include <unistd.h>

namespace {
QAtomicInt schemaCounter;

// PostgreSQL: a test's pair of schemas, emptied, waits for the next test of the
// same tables in this process, so that each is made once and not for every test.
// Creating and dropping a fixture's tables was most of the server's work.
struct PooledPair {
    QString tables;       // the fixture's tables, sorted: what a test asks for
    QStringList schemas;  // in-house, field
    QString shape;        // the catalog as it was made: a test that changed it drops the pair
    QString indexSizes;
};
QList<PooledPair>& pool()
{
    static QList<PooledPair> p;
    return p;
}
constexpr int kPoolSize = 4;

db::Session& adminSession()
{
    db::ConnectionSpec admin;
    admin.engine = db::Engine::PostgreSQL;
    admin.conninfo = qEnvironmentVariable("QVS_TEST_PG");
    db::Databases::define(QStringLiteral("ADMIN"), admin);
    return db::Databases::session(QStringLiteral("ADMIN"));
}

void dropSchemas(db::Session& admin, const QStringList& schemas)
{
    if (schemas.isEmpty())
        return;
    QStringList quoted;
    for (const QString& s : schemas)
        quoted << QLatin1Char('"') + s + QLatin1Char('"');
    admin.run(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(quoted.join(QStringLiteral(", "))));
}

// The pair's two schema names, bound as :A and :B.
db::Params pairNames(const QStringList& schemas)
{
    return {{QStringLiteral("A"), db::Value::fromText(schemas.value(0))},
            {QStringLiteral("B"), db::Value::fromText(schemas.value(1))}};
}

// The relations of the schemas of "ns": its tables, views and sequences (each
// depends on its schema) and their indexes. Found through the catalog's indexes: a
// search of pg_class by schema reads the whole of it, which the tests' churn swells.
const QString kSchemaRelations = QStringLiteral(
    " tab AS MATERIALIZED (SELECT c.oid FROM pg_depend d JOIN pg_class c ON c.oid = d.objid"
    "   WHERE d.classid = 'pg_class'::regclass AND d.refclassid = 'pg_namespace'::regclass"
    "   AND d.refobjid IN (SELECT oid FROM ns) AND d.objsubid = 0),"
    " rel AS MATERIALIZED (SELECT c.oid, c.relname, c.relnamespace, c.relkind, c.relpersistence, c.relnatts,"
    "   c.relhastriggers, c.relacl, c.reloptions, c.relpages, c.reltuples FROM pg_class c"
    "   WHERE c.oid IN (SELECT oid FROM tab UNION ALL SELECT i.indexrelid FROM pg_index i"
    "   WHERE i.indrelid IN (SELECT oid FROM tab)))");

// What the tests may change of a pair besides its rows: its tables, columns,
// indexes, triggers, functions, rights and the planner's statistics and sizes of
// the tables; and, apart, the sizes of the indexes, which TRUNCATE resets.
struct Shape {
    QString made;
    QString indexSizes;  // "(oid, pages, tuples), ..."
};

Shape shapeOf(db::Session& s, const QStringList& schemas)
{
    const QString sql =
        QStringLiteral("WITH ns AS MATERIALIZED (SELECT oid, nspname, nspacl FROM pg_namespace WHERE nspname IN (:A, :B)),") +
        kSchemaRelations + QStringLiteral(
        " SELECT md5(string_agg(x, ',' ORDER BY x)) AS F,"
        "  (SELECT string_agg(format('(%s, %s, %s)', oid, relpages, reltuples), ', ') FROM rel WHERE relkind = 'i') AS I"
        " FROM ("
        " SELECT concat('n', nspname, nspacl) AS x FROM ns"
        " UNION ALL SELECT concat_ws(':', 'c', relnamespace, relname, relkind, relpersistence, relnatts,"
        "   relhastriggers, relacl, reloptions, CASE WHEN relkind <> 'i' THEN concat(relpages, '/', reltuples) END)"
        "   FROM rel"
        " UNION ALL SELECT concat_ws(':', 'a', rel.relname, a.attname, a.atttypid, a.atttypmod, a.attnotnull,"
        "   a.attisdropped, a.atthasdef) FROM rel JOIN pg_attribute a ON a.attrelid = rel.oid AND a.attnum > 0"
        " UNION ALL SELECT concat_ws(':', 't', rel.relname, t.tgname, t.tgenabled)"
        "   FROM rel JOIN pg_trigger t ON t.tgrelid = rel.oid"
        " UNION ALL SELECT concat_ws(':', 'k', conname, contype) FROM pg_constraint"
        "   WHERE conrelid IN (SELECT oid FROM rel)"
        " UNION ALL SELECT concat_ws(':', 'p', p.proname, md5(p.prosrc)) FROM pg_depend d"
        "   JOIN pg_proc p ON p.oid = d.objid AND d.classid = 'pg_proc'::regclass"
        "   WHERE d.refclassid = 'pg_namespace'::regclass AND d.refobjid IN (SELECT oid FROM ns)"
        " UNION ALL SELECT DISTINCT concat_ws(':', 's', rel.relname)"
        "   FROM rel JOIN pg_statistic st ON st.starelid = rel.oid"
        ") z");
    db::ResultSet r;
    s.query(sql, pairNames(schemas), r);
    if (r.rows == 0)
        return {};
    return {.made = r.at(0, 0), .indexSizes = r.at(1, 0)};
}

// Empties the pair's tables that were written. TRUNCATE leaves a table as it was
// made: its rows in the order they are written, and the planner taking it for one
// never counted.
void emptyPair(db::Session& s, const QStringList& schemas, const QString& indexSizes)
{
    db::ResultSet r;
    s.query(QStringLiteral("WITH ns AS MATERIALIZED (SELECT oid, nspname FROM pg_namespace WHERE nspname IN (:A, :B)),")
                + kSchemaRelations +
                QStringLiteral(" SELECT quote_ident(ns.nspname) || '.' || quote_ident(rel.relname) AS T FROM rel"
                               " JOIN ns ON ns.oid = rel.relnamespace"
                               " WHERE rel.relkind IN ('r', 'p') AND pg_relation_size(rel.oid) > 0"),
            pairNames(schemas), r);
    if (r.rows == 0)
        return;
    s.begin();
    try {
        s.run(QStringLiteral("TRUNCATE ") + r.column(0).join(QStringLiteral(", ")));
        // The planner reads an index's size as its creation left it (the server's own user may).
        if (!indexSizes.isEmpty())
            s.run(QStringLiteral("UPDATE pg_class c SET relpages = v.p, reltuples = v.t FROM (VALUES %1) AS v(o, p, t)"
                                 " WHERE c.oid = v.o AND (c.relpages <> v.p OR c.reltuples <> v.t)")
                      .arg(indexSizes));
        s.commit();
    } catch (...) {
        s.rollback();
        throw;
    }
}

// Drops the pairs left waiting when the test program ends.
class SchemaPoolCleanup : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (pool().isEmpty())
            return;
        QStringList all;
        for (const PooledPair& p : pool())
            all << p.schemas;
        pool().clear();
        try {
            dropSchemas(adminSession(), all);
        } catch (const std::exception&) {
        }
        db::Databases::clear();
    }
};
[[maybe_unused]] ::testing::Environment* const schemaPoolCleanup =
    ::testing::AddGlobalTestEnvironment(new SchemaPoolCleanup);
}  // namespace

std::string engineParamName(const ::testing::TestParamInfo<db::Engine>& info)
{
    return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL";
}

QStringList allDeclaredTables()
{
    QStringList names;
    for (const db::Table* t : db::Schema::tables())
        names << t->name();
    return names;
}

void resetTestSettings()
{
    ResetSessionSettings();
    G_DbName = QStringLiteral("QVSOCSD");
    G_DbName2 = QStringLiteral("QVSOCSC");
    G_DbNameCopy = QStringLiteral("QVSOCSD");
    G_OraSession = QStringLiteral("QVSOCSD");
    G_UserId = QStringLiteral("TESTER");
    G_EditIp = QStringLiteral("10.1.2.3");
}

QString DbTest::pgConninfo() { return qEnvironmentVariable("QVS_TEST_PG"); }

void DbTest::defineDatabases()
{
    db::Databases::clear();
    if (engine() == db::Engine::SQLite) {
        db::ConnectionSpec in, field;
        in.file = dir_->filePath(QStringLiteral("inhouse.sqlite"));
        field.file = dir_->filePath(QStringLiteral("field.sqlite"));
        db::Databases::define(QStringLiteral("QVSOCSD"), in);
        db::Databases::define(QStringLiteral("QVSOCS"), in);
        db::Databases::define(QStringLiteral("QVSOCSC"), field);
        return;
    }
    if (schemas_.isEmpty()) {
        // The process id alone repeats over a long run, and a run that was killed
        // leaves its schemas behind: a random part keeps each test's own.
        const QString base = QStringLiteral("t%1_%2_%3")
                                 .arg(getpid())
                                 .arg(schemaCounter.fetchAndAddRelaxed(1))
                                 .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        schemas_ << base + QStringLiteral("_in") << base + QStringLiteral("_fd");
    }
    db::ConnectionSpec in, field;
    in.engine = field.engine = db::Engine::PostgreSQL;
    in.conninfo = field.conninfo = pgConninfo();
    in.schema = schemas_[0];
    field.schema = schemas_[1];
    db::Databases::define(QStringLiteral("QVSOCSD"), in);
    db::Databases::define(QStringLiteral("QVSOCS"), in);
    db::Databases::define(QStringLiteral("QVSOCSC"), field);
}

void DbTest::SetUp()
{
    resetTestSettings();
    if (engine() == db::Engine::PostgreSQL && pgConninfo().isEmpty()) {
        if (!qEnvironmentVariable("CI").isEmpty())
            FAIL() << "QVS_TEST_PG is not set: the test command starts the PostgreSQL server";
        GTEST_SKIP() << "no PostgreSQL test server (set QVS_TEST_PG)";
    }
    dir_ = std::make_unique<QTemporaryDir>();
    defineDatabases();
    // Every money event on a receipt first asks whether a card request of it is open.
    QStringList wanted = tables();
    wanted.removeDuplicates();  // a fixture adds tables its base may already name
    if (wanted.contains(QStringLiteral("IMRECEMT")) && !wanted.contains(QStringLiteral("QVSCARDQ")))
        wanted << QStringLiteral("QVSCARDQ");
    if (engine() == db::Engine::PostgreSQL) {
        QStringList sorted = wanted;
        sorted.sort();
        tablesKey_ = sorted.join(QLatin1Char(','));
        for (qsizetype i = 0; i < pool().size(); ++i)
            if (pool()[i].tables == tablesKey_) {
                PooledPair p = pool().takeAt(i);
                schemas_ = p.schemas;
                shape_ = p.shape;
                indexSizes_ = p.indexSizes;
                defineDatabases();
                return;
            }
    }
    for (const QString& name : {QStringLiteral("QVSOCSD"), QStringLiteral("QVSOCSC")})
        db::Schema::create(db::Databases::session(name), wanted);
    if (!tablesKey_.isEmpty()) {
        const Shape made = shapeOf(db::Databases::session(QStringLiteral("QVSOCSD")), schemas_);
        shape_ = made.made;
        indexSizes_ = made.indexSizes;
    }
}

void DbTest::TearDown()
{
    if (engine() == db::Engine::PostgreSQL && !schemas_.isEmpty()) {
        db::Databases::closeThreadSessions();
        db::Session& admin = adminSession();
        const QStringList pair = schemas_.mid(0, 2);
        QStringList drop = schemas_.mid(2);  // schemas a test added
        bool kept = false;
        if (!tablesKey_.isEmpty() && pair.size() == 2) {
            const QString now = shape_.isEmpty() ? QString() : shapeOf(admin, pair).made;
            if (!now.isEmpty() && now == shape_) {
                emptyPair(admin, pair, indexSizes_);
                pool().append(
                    PooledPair{.tables = tablesKey_, .schemas = pair, .shape = shape_, .indexSizes = indexSizes_});
                kept = true;
                while (pool().size() > kPoolSize)
                    drop << pool().takeFirst().schemas;
            }
        }
        if (!kept)
            drop << pair;
        dropSchemas(admin, drop);
    }
    db::Databases::clear();
    dir_.reset();
}

void DbTest::analyze(const QString& database) const
{
    QStringList names = tables();
    names.removeDuplicates();
    exec(database, QStringLiteral("ANALYZE ") + names.join(QStringLiteral(", ")));
}

void DbTest::exec(const QString& database, const QString& sql, const db::Params& params)
{
    db::Databases::session(database).execute(sql, params);
}

void DbTest::emptyTables(const QStringList& tables, const QString& database)
{
    for (const QString& t : tables)
        exec(database, QStringLiteral("DELETE FROM ") + t);
}

void DbTest::put(const QString& table, ColumnValues cols, const QString& database)
{
    const db::Table* t = db::Schema::find(table);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        names << QLatin1String(name);
        marks << QLatin1Char(':') + QLatin1String(name);
        params.push_back({QLatin1String(name).toString().toUpper(), t && t->isNumeric(QLatin1String(name))
                                                                        ? db::Value::numeric(value)
                                                                        : db::Value::fromText(value)});
    }
    exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
         params);
}

int DbTest::count(const QString& database, const QString& table)
{
    return select(database, "SELECT COUNT(*) AS N FROM " + table).at(0, 0).toInt();
}

QStringList DbTest::column(const QString& database, const QString& sql)
{
    const db::ResultSet r = select(database, sql);
    return r.rows > 0 ? r.column(0) : QStringList();
}

bool DbTest::isStamp(const QString& s)
{
    return QRegularExpression(QStringLiteral("^\\d{8} \\d{6}$")).match(s).hasMatch();
}

db::ResultSet DbTest::select(const QString& database, const QString& sql, const db::Params& params)
{
    db::ResultSet r;
    db::Databases::session(database).query(sql, params, r);
    return r;
}
