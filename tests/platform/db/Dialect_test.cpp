/*
 * Pins the SQL text that each of four engines gets for the same request, comparing strings without
 * running them. Each table row pairs a small function that calls a Dialect with the four texts
 * expected of it, and the parameterized test renders that row once for each engine. A separate
 * test covers db::toPositional, which turns named parameters into numbered or question-mark ones
 * and reports the order in which their values are to be bound.
 */
#include "platform/db/Dialect.h"
#include "platform/db/Session.h"
#include <gtest/gtest.h>

using db::Dialect;
using db::Engine;

// One request and its four renderings. Rows are filled by position, and the four texts share a
// type, so two engines' texts put in the wrong order still compile and show up only as failing
// comparisons.
struct Rendering {
    // Also becomes the test's name through the generator at the end of the suite, so it has to be
    // unique and made of characters GoogleTest accepts in a name, without spaces.
    const char* what;
    // A plain function pointer: the lambdas can capture nothing, so each writes its arguments in
    // its own body.
    QString (*render)(const Dialect&);
    // Compared whole, so spaces and line breaks count; an empty text means the engine needs no
    // such clause.
    const char* sqlite;
    const char* postgresql;
    const char* oracle;
    const char* tsql;
};

class DialectRenderings : public ::testing::TestWithParam<Rendering> {};

TEST_P(DialectRenderings, RendersEachEngine)
{
    // The four checks are EXPECTs, so one engine's difference does not hide the others'.
    const Rendering& r = GetParam();
    EXPECT_EQ(r.render(Dialect(Engine::SQLite)), r.sqlite) << r.what;
    EXPECT_EQ(r.render(Dialect(Engine::PostgreSQL)), r.postgresql) << r.what;
    EXPECT_EQ(r.render(Dialect(Engine::Oracle)), r.oracle) << r.what;
    EXPECT_EQ(r.render(Dialect(Engine::TSql)), r.tsql) << r.what;
}

// Where texts differ, the meaning is kept. In roundToTens, -15 takes the ELSE branch: 5 + 15 is
// 20, less 20 % 10, negated to -20, so halves go away from zero. In orderBy, NULLs come last
// ascending and first descending, which PostgreSQL and Oracle do unasked and the other two must be
// told; the comma inside SUBSTR does not split a sort key. In notEmpty, T-SQL's X > '' turns away
// NULL as well as the empty text.
INSTANTIATE_TEST_SUITE_P(
    Pairs, DialectRenderings,
    ::testing::Values(
        Rendering{"substr", [](const Dialect& d) { return d.substr("X", "1", "4"); }, "SUBSTR(X, 1, 4)",
                  "SUBSTR(X, 1, 4)", "SUBSTR(X, 1, 4)", "SUBSTRING(X, 1, 4)"},
        Rendering{"nvl", [](const Dialect& d) { return d.nvl("X", "'0'"); }, "COALESCE(X, '0')", "COALESCE(X, '0')",
                  "NVL(X, '0')", "ISNULL(X, '0')"},
        Rendering{"concat",
                  [](const Dialect& d) {
                      // NULL joined to a text gives NULL in three of the engines, so columns are
                      // wrapped there while the quoted literal is left bare. Oracle takes NULL as
                      // an empty text and needs no wrapping.
                      return d.concat({"A", "'-'", "B"});
                  },
                  "COALESCE(A, '') || '-' || COALESCE(B, '')", "COALESCE(A, '') || '-' || COALESCE(B, '')",
                  "A || '-' || B", "ISNULL(A, '') + '-' + ISNULL(B, '')"},
        Rendering{"castInteger", [](const Dialect& d) { return d.castInteger("DTLSEQ"); }, "CAST(DTLSEQ AS INTEGER)",
                  "CAST(DTLSEQ AS BIGINT)", "CAST(DTLSEQ AS INTEGER)", "CAST(DTLSEQ AS BIGINT)"},
        Rendering{"castFloat", [](const Dialect& d) { return d.castFloat("X"); }, "CAST(X AS REAL)",
                  "CAST(X AS DOUBLE PRECISION)", "CAST(X AS FLOAT)", "CAST(CAST(X AS SQL_VARIANT) AS FLOAT)"},
        Rendering{"existsSelect", [](const Dialect& d) { return d.existsSelect(); }, "SELECT 1", "SELECT 1", "SELECT *",
                  "SELECT TOP 1 1"},
        Rendering{"existsLimitLine", [](const Dialect& d) { return d.existsLimitLine(); }, "", "", "AND ROWNUM = 1",
                  ""},
        Rendering{"returning", [](const Dialect& d) { return d.returning("DTLNME"); }, " RETURNING DTLNME",
                  " RETURNING DTLNME", "", ""},
        Rendering{"limit", [](const Dialect& d) { return d.limitStatement("SELECT A FROM T\nORDER BY A", 5); },
                  "SELECT A FROM T\nORDER BY A\nLIMIT 5", "SELECT A FROM T\nORDER BY A\nLIMIT 5",
                  "SELECT * FROM (\nSELECT A FROM T\nORDER BY A\n) WHERE ROWNUM <= 5",
                  "SELECT TOP 5 A FROM T\nORDER BY A"},
        Rendering{"indexedBy", [](const Dialect& d) { return d.indexedBy("IMEXAMMT B", "IMEXAMMT_USE"); },
                  "IMEXAMMT B INDEXED BY IMEXAMMT_USE", "IMEXAMMT B", "IMEXAMMT B", "IMEXAMMT B"},
        Rendering{"filterOnly", [](const Dialect& d) { return d.filterOnly("A.REQGRP"); }, "(A.REQGRP || '')",
                  "(A.REQGRP || '')", "(A.REQGRP || '')", "(A.REQGRP + '')"},
        Rendering{"heldTable", [](const Dialect& d) { return d.heldTable("IMRESVMT"); }, "IMRESVMT", "IMRESVMT",
                  "IMRESVMT", "IMRESVMT WITH (UPDLOCK, ROWLOCK)"},
        Rendering{"holdLine", [](const Dialect& d) { return d.holdLine(); }, "", " FOR UPDATE", " FOR UPDATE", ""},
        Rendering{"holdLineOf", [](const Dialect& d) { return d.holdLine("A.PATNUM"); }, "", " FOR UPDATE OF A",
                  " FOR UPDATE OF A.PATNUM", ""},
        Rendering{"materializedAs", [](const Dialect& d) { return d.materializedAs("K"); }, "K AS MATERIALIZED",
                  "K AS MATERIALIZED", "K AS", "K AS"},
        Rendering{"withRows",
                  [](const Dialect& d) {
                      // Column names first, then one list of SQL expressions for each row, in the
                      // same order as the names. Oracle builds the rows from DUAL with UNION ALL;
                      // T-SQL puts VALUES in a derived table, which needs an alias and column
                      // names of its own.
                      return d.withRows("K", {"KEYNUM", "PATNUM"}, {{"0", ":K0"}, {"1", ":K1"}});
                  },
                  "WITH K (KEYNUM, PATNUM) AS (VALUES (0, :K0), (1, :K1))",
                  "WITH K (KEYNUM, PATNUM) AS (VALUES (0, :K0), (1, :K1))",
                  "WITH K (KEYNUM, PATNUM) AS (SELECT 0, :K0 FROM DUAL UNION ALL SELECT 1, :K1 FROM DUAL)",
                  "WITH K (KEYNUM, PATNUM) AS (SELECT * FROM (VALUES (0, :K0), (1, :K1)) AS K_ROWS (KEYNUM, PATNUM))"},
        Rendering{"isEmpty", [](const Dialect& d) { return d.isEmpty("X"); }, "X IS NULL", "X IS NULL", "X IS NULL",
                  "(X IS NULL OR X = '')"},
        Rendering{"notEmpty", [](const Dialect& d) { return d.notEmpty("X"); }, "X IS NOT NULL", "X IS NOT NULL",
                  "X IS NOT NULL", "X > ''"},
        Rendering{"decode", [](const Dialect& d) { return d.decode("T", "'D'", "'D2'"); },
                  "CASE WHEN T = 'D' THEN 'D2' ELSE T END", "CASE WHEN T = 'D' THEN 'D2' ELSE T END",
                  "DECODE(T, 'D', 'D2', T)", "CASE WHEN T = 'D' THEN 'D2' ELSE T END"},
        Rendering{"charIndex", [](const Dialect& d) { return d.charIndex("'*'", "X"); }, "INSTR(X, '*')",
                  "STRPOS(X, '*')", "INSTR(X, '*')", "CHARINDEX('*', X)"},
        Rendering{"notContains", [](const Dialect& d) { return d.notContains("X", "*"); }, "X NOT LIKE '%*%'",
                  "X NOT LIKE '%*%'", "X NOT LIKE '%*%'", "CHARINDEX('*', X) < 1"},
        Rendering{"mod", [](const Dialect& d) { return d.mod("N", "2"); }, "(N % 2)", "MOD(N, 2)", "MOD(N, 2)",
                  "(N % 2)"},
        Rendering{"truncateToMultiple", [](const Dialect& d) { return d.truncateToMultiple("SUM(X)", "100"); },
                  "(SUM(X) - (SUM(X) % 100))", "(SUM(X) - MOD(SUM(X), 100))", "(SUM(X) - MOD(SUM(X), 100))",
                  "(SUM(X) - (SUM(X) % 100))"},
        Rendering{"roundToTens", [](const Dialect& d) { return d.roundToTens("X"); },
                  "CASE WHEN X >= 0 THEN ((X + 5) - ((X + 5) % 10)) ELSE -((5 - X) - ((5 - X) % 10)) END",
                  "ROUND(X, -1)",
                  "CASE WHEN X >= 0 THEN ((X + 5) - MOD((X + 5), 10)) ELSE -((5 - X) - MOD((5 - X), 10)) END",
                  "CASE WHEN X >= 0 THEN ((X + 5) - ((X + 5) % 10)) ELSE -((5 - X) - ((5 - X) % 10)) END"},
        Rendering{
            "orderBy", [](const Dialect& d) { return d.orderBy("A, SUBSTR(B, 1, 2) DESC"); },
            "ORDER BY A NULLS LAST, SUBSTR(B, 1, 2) DESC NULLS FIRST", "ORDER BY A, SUBSTR(B, 1, 2) DESC",
            "ORDER BY A, SUBSTR(B, 1, 2) DESC",
            "ORDER BY CASE WHEN A IS NULL THEN 1 ELSE 0 END, A, CASE WHEN SUBSTR(B, 1, 2) IS NULL THEN 0 ELSE 1 END, "
            "SUBSTR(B, 1, 2) DESC"}),
    [](const ::testing::TestParamInfo<Rendering>& i) { return std::string(i.param.what); });

TEST(PositionalParameters, NumbersEachNameOnceAndSkipsQuotedText)
{
    // Three things must not be mistaken or counted twice: ':X' within quotes is text, the double
    // colon of D::text is a cast, and the second :A is the first one again.
    const auto p = db::toPositional("SELECT ':X' FROM T WHERE A = :A AND B = :b OR C = :A AND D::text = 'x'", true);
    EXPECT_EQ(p.sql, "SELECT ':X' FROM T WHERE A = $1 AND B = $2 OR C = $1 AND D::text = 'x'");
    // One entry for each number, so $1 takes A and $2 takes B, though A stands twice in the
    // statement. The lower-case :b is reported as B.
    EXPECT_EQ(p.order, QStringList({"A", "B"}));
    // With false the marks are plain question marks, which carry no number. Each occurrence then
    // takes a value of its own, and A is listed twice.
    const auto q = db::toPositional("A = :A AND C = :A", false);
    EXPECT_EQ(q.sql, "A = ? AND C = ?");
    EXPECT_EQ(q.order, QStringList({"A", "A"}));
}
