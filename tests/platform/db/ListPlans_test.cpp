// How the server plans a statement run again and again: a list for the values
// of each run, a short read once for any values.
#include "platform/db/Transaction.h"
#include "support/DbFixture.h"

namespace {

class ListPlans : public DbTest {
protected:
    QStringList tables() const override { return {}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        if (engine() != db::Engine::PostgreSQL)
            GTEST_SKIP() << "the embedded file plans a statement once whatever its values";
        // Three thousand rows over three thousand days.
        exec("QVSOCSD", "CREATE TABLE QVSPLANT (KEYCOL TEXT PRIMARY KEY, DAY TEXT)");
        exec("QVSOCSD", "CREATE INDEX QVSPLANT_DAY ON QVSPLANT (DAY)");
        exec("QVSOCSD", "INSERT INTO QVSPLANT SELECT 'K' || LPAD(I::TEXT, 5, '0'), TO_CHAR(DATE '2020-01-01' + I, "
                        "'YYYYMMDD') FROM GENERATE_SERIES(1, 3000) I");
        exec("QVSOCSD", "ANALYZE QVSPLANT");
    }
    static int list(const QString& from, const QString& to)
    {
        return select("QVSOCSD", "SELECT KEYCOL FROM QVSPLANT WHERE DAY >= :FROM AND DAY <= :TO",
                      {{"FROM", db::Value::fromText(from)}, {"TO", db::Value::fromText(to)}})
            .rows;
    }
    static int one(const QString& key)
    {
        return select("QVSOCSD", "SELECT DAY FROM QVSPLANT WHERE KEYCOL = :KEY", {{"KEY", db::Value::fromText(key)}})
            .rows;
    }
    // The plans the server made of this session's kept statement ending in the
    // condition (as prepared, "$1" for the first value), generic and custom.
    static std::pair<int, int> plansOf(const QString& condition)
    {
        const db::ResultSet r =
            select("QVSOCSD",
                   "SELECT GENERIC_PLANS, CUSTOM_PLANS FROM PG_PREPARED_STATEMENTS WHERE STATEMENT LIKE :TEXT",
                   {{"TEXT", db::Value::fromText("%FROM QVSPLANT WHERE " + condition)}});
        if (r.rows != 1)
            return {-1, -1};
        return {r.at(0, 0).toInt(), r.at(1, 0).toInt()};
    }
};

// Planned once for any values, a range is guessed to take a small share of the
// rows: a list of years would be read as the few rows of a day.
TEST_P(ListPlans, AListOfManyRowsIsPlannedForItsValuesAndAShortReadOnceForAny)
{
    for (int run = 0; run < 8; ++run) {
        ASSERT_EQ(list("20200101", "20281231"), 3000);
        ASSERT_EQ(one("K00010"), 1);
    }
    // The list ran once as kept, then with its values each time.
    EXPECT_EQ(plansOf("DAY >= $1 AND DAY <= $2"), std::make_pair(0, 1));
    const auto [generic, custom] = plansOf("KEYCOL = $1");
    EXPECT_GT(generic, 0);
    EXPECT_EQ(generic + custom, 8);
    // A day's list, once known as a list, is planned for its values too.
    EXPECT_EQ(list("20200105", "20200105"), 1);
    EXPECT_EQ(plansOf("DAY >= $1 AND DAY <= $2"), std::make_pair(0, 1));
}

// Inside a transaction the kept statement serves, planned as the transaction
// asks (db::planOnceInTransaction).
TEST_P(ListPlans, InsideATransactionAListKeepsItsPreparedStatement)
{
    ASSERT_EQ(list("20200101", "20281231"), 3000);
    {
        db::TransactionScope tx;
        db::planOnceInTransaction(db::Handling::None);
        for (int run = 0; run < 3; ++run)
            ASSERT_EQ(list("20200101", "20281231"), 3000);
        tx.commit();
    }
    EXPECT_EQ(plansOf("DAY >= $1 AND DAY <= $2"), std::make_pair(3, 1));
    // A list first met inside a transaction is known as one by its first run
    // outside it; the runs after plan for their values.
    {
        db::TransactionScope tx;
        db::TransactionScope::enlist(db::Databases::session("QVSOCSD"));
        ASSERT_EQ(select("QVSOCSD", "SELECT KEYCOL FROM QVSPLANT WHERE DAY > :FROM",
                         {{"FROM", db::Value::fromText("20200101")}})
                      .rows,
                  3000);
        tx.commit();
    }
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(select("QVSOCSD", "SELECT KEYCOL FROM QVSPLANT WHERE DAY > :FROM",
                         {{"FROM", db::Value::fromText("20200101")}})
                      .rows,
                  3000);
    EXPECT_EQ(plansOf("DAY > $1"), std::make_pair(0, 2));
}

// A read whose estimate is far too low is planned without nested loops while the
// scope lasts; the session's setting comes back after it.
TEST_P(ListPlans, AHashJoinScopePlansWithoutNestedLoopsWhileItLasts)
{
    const auto setting = [] { return select("QVSOCSD", "SELECT CURRENT_SETTING('enable_nestloop')", {}).at(0, 0); };
    const auto joins = [] {
        const db::ResultSet r = select("QVSOCSD",
                                       "EXPLAIN SELECT A.KEYCOL FROM QVSPLANT A, QVSPLANT B "
                                       "WHERE B.KEYCOL = A.KEYCOL AND A.DAY = '20200105'",
                                       {});
        return r.column(0).join(u'\n');
    };
    EXPECT_TRUE(joins().contains("Nested Loop"));
    {
        const db::HashJoinScope hash;
        EXPECT_EQ(setting(), "off");
        EXPECT_FALSE(joins().contains("Nested Loop")) << qPrintable(joins());
    }
    EXPECT_EQ(setting(), "on");
    EXPECT_TRUE(joins().contains("Nested Loop"));
}

// While the scope lasts, a table is read through an index that serves and rows are
// grouped by hashing; the session's settings come back after it.
TEST_P(ListPlans, AnIndexLookupScopePlansByIndexesAndHashesGroupsWhileItLasts)
{
    const auto settings = [] {
        return select("QVSOCSD", "SELECT CURRENT_SETTING('enable_seqscan') || CURRENT_SETTING('enable_sort')", {})
            .at(0, 0);
    };
    const auto plan = [] {
        const db::ResultSet r =
            select("QVSOCSD", "EXPLAIN SELECT KEYCOL, COUNT(*) FROM QVSPLANT WHERE DAY > '2020' GROUP BY KEYCOL", {});
        return r.column(0).join(u'\n');
    };
    EXPECT_TRUE(plan().contains("Seq Scan")) << qPrintable(plan());
    {
        const db::IndexLookupScope byKeys;
        EXPECT_EQ(settings(), "offoff");
        EXPECT_FALSE(plan().contains("Seq Scan")) << qPrintable(plan());
        EXPECT_FALSE(plan().contains("Sort")) << qPrintable(plan());
    }
    EXPECT_EQ(settings(), "onon");
    EXPECT_TRUE(plan().contains("Seq Scan"));
}

// JIT compilation is chosen by the estimated cost: a year's list estimated above
// the server's threshold would compile for longer than it runs.
TEST_P(ListPlans, AStatementEstimatedCostlyIsNotCompiled)
{
    const QString jit = select("QVSOCSD", "SELECT CURRENT_SETTING('jit', TRUE)", {}).at(0, 0);
    EXPECT_TRUE(jit.isEmpty() || jit == "off") << qPrintable(jit);
    exec("QVSOCSD", "SET jit_above_cost = 0");
    const db::ResultSet plan =
        select("QVSOCSD", "EXPLAIN SELECT COUNT(*) FROM QVSPLANT A, QVSPLANT B "
                          "WHERE A.DAY < B.DAY",
               {});
    QStringList lines;
    for (int i = 0; i < plan.rows; ++i)
        lines << plan.at(0, i);
    EXPECT_FALSE(lines.join('\n').contains("JIT:")) << qPrintable(lines.join('\n'));
}

// A year's list sorts some 10 MB of rows: in memory, not through temporary files.
TEST_P(ListPlans, AYearsSortStaysInMemory)
{
    const db::ResultSet plan = select("QVSOCSD",
                                      "EXPLAIN (ANALYZE, COSTS OFF, TIMING OFF) SELECT I, REPEAT('가', 40) AS NAME "
                                      "FROM GENERATE_SERIES(1, 60000) I ORDER BY NAME, I DESC",
                                      {});
    const QString lines = plan.column(0).join(u'\n');
    EXPECT_TRUE(lines.contains("Sort Method: quicksort")) << qPrintable(lines);
    EXPECT_FALSE(lines.contains("Disk:")) << qPrintable(lines);
}

// After a run that wrote many rows the tables filled before the server's autovacuum
// came to them are analyzed; an empty one is left so.
TEST_P(ListPlans, ARunThatWroteManyRowsLeavesTheFilledTablesAnalyzed)
{
    for (const char* t : {"QVSPLANF", "QVSPLANE"})
        exec("QVSOCSD", QString("CREATE TABLE %1 (K TEXT, V TEXT) WITH (autovacuum_enabled = false)").arg(t));
    exec("QVSOCSD", "INSERT INTO QVSPLANF SELECT 'K' || (I % 50), 'V' || I FROM GENERATE_SERIES(1, 2000) I");
    const auto analyzed = [](const char* table) {
        return select("QVSOCSD",
                      "SELECT COUNT(*) FROM PG_STATS WHERE SCHEMANAME = CURRENT_SCHEMA() AND TABLENAME = :T",
                      {{"T", db::Value::fromText(QString(table).toLower())}})
            .at(0, 0);
    };
    EXPECT_EQ(analyzed("qvsplanf"), "0");
    db::Databases::optimizeThreadSessions();
    EXPECT_EQ(analyzed("qvsplanf"), "2");  // both columns
    EXPECT_EQ(analyzed("qvsplane"), "0");
}

QVS_BOTH_ENGINES(ListPlans);

}  // namespace
