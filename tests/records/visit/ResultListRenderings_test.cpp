// The statements of the result lists as the two server engines get them: the
// engine-dependent pieces (existence probes, empty columns, one-row limits, number
// tests, sorted DISTINCT lists) in each engine's own form.
#include "ResultListFixture.h"
#include "support/RecordingSession.h"

// Checks the SQL text that the list operations produce for Oracle and Transact-SQL. For each case
// a recording log is set up for the engine, the settings are reset and one operation is called;
// the recorded statement must then contain some pieces and lack others. The same operation often
// appears once for each engine, so that a piece of one dialect turning up in the other is noticed.
TEST(ResultListRenderings, ServerFormsOfTheEngineDependentPieces)
{
    struct Case {
        const char* name;
        db::Engine engine;
        std::function<void()> call;
        QStringList present, absent;
    };
    const auto oracle = db::Engine::Oracle, tsql = db::Engine::TSql;
    // Several pairs rest on differences between the engines. Oracle stores an empty text as NULL,
    // so "not judged" must be IS NULL there, while Transact-SQL can compare with ''. TOP and
    // ROWNUM limit rows in one dialect each. Both number conversions give NULL for a text that is
    // no number, so such a row fails the test instead of the statement.
    const std::vector<Case> cases = {
        {"existence probe, Oracle",
         oracle,
         [] { RIMRESVMT().ListWithXrayItem(kFrom, kTo, "", "", "", "", "", "", "E0", ""); },
         {"AND EXISTS (\n       SELECT *\n         FROM IMEXAMMT Z", "AND ROWNUM = 1\n       )"},
         {"TOP 1"}},
        {"existence probe, Transact-SQL",
         tsql,
         [] { RIMRESVMT().ListWithXrayItem(kFrom, kTo, "", "", "", "", "", "", "E0", ""); },
         {"AND EXISTS (\n       SELECT TOP 1 1\n         FROM IMEXAMMT Z"},
         {"ROWNUM"}},
        {"not judged, Oracle",
         oracle,
         [] { RIMRESVMT().ListForConsultation(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "ST", "", ""); },
         {"AND A.JUGDAT IS NULL"},
         {"ORDER BY"}},
        {"not judged, Transact-SQL",
         tsql,
         [] { RIMRESVMT().ListForConsultation(kFrom, kTo, "", "", "", "", "", "", "", "", "", "", "ST", "", ""); },
         {"A.JUGDAT = ''"},
         {}},
        {"unclaimed, Transact-SQL",
         tsql,
         [] { RIMRESVMT().ListForClaimConversion("", "", "", "", "", kFrom, kTo, "", "", ""); },
         {"A.CRQNUM = ''", "A.URQNUM = ''"},
         {}},
        {"finding class, Transact-SQL",
         tsql,
         [] { RIMRESVMT().ListForReexamNotice(kFrom, kTo, "", "", "", "", "", "", "", "", ""); },
         {"SUBSTRING(Z.JUGTYP, 1, 1) = 'R'"},
         {}},
        {"earlier visit, Oracle",
         oracle,
         [] { RIMRESVMT().AnyVisitBefore("P0001", kFrom); },
         {"WHERE ROWNUM <= 1"},
         {}},
        {"earlier visit, Transact-SQL",
         tsql,
         [] { RIMRESVMT().AnyVisitBefore("P0001", kFrom); },
         {"SELECT TOP 1 A.PATNUM"},
         {}},
        {"size class, Transact-SQL",
         tsql,
         [] { RIMRESVMT().ListForInsurerClaim(kFrom, kTo, "", "", "", "", "", "", "2025", ""); },
         {"TRY_CAST(C.SIZTYP AS FLOAT) < 2", ") L\nORDER BY CASE WHEN L.PATNUM IS NULL"},
         {}},
        {"size class, Oracle",
         oracle,
         [] { RIMRESVMT().ListForInsurerClaim(kFrom, kTo, "", "", "", "", "", "", "2025", ""); },
         {"TO_NUMBER(C.SIZTYP DEFAULT NULL ON CONVERSION ERROR) < 2"},
         {}},
        {"claim total, Transact-SQL",
         tsql,
         [] { RIMRESVMT().SumClaimAmount(kFrom, kTo, "1", "U1", "INS"); },
         {"SELECT ISNULL(SUM(A.URQAMT), 0) REQAMT", "A.STATUS  <> 'C'"},
         {}},
        {"closing read, Transact-SQL",
         tsql,
         [] {
             RIMRESVMT().ListForClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "I");
         },
         {"LEFT JOIN IMPATBAT B", "(A.MAGDAT IS NULL OR A.MAGDAT = '')"},
         {"C.CUSTYP   = '1'"}},
    };
    for (const Case& c : cases) {
        // The log has to exist before the call to catch its statement, and it is made anew for
        // each case, so the count below starts from zero.
        const auto log = recordStatements(c.engine);
        resetTestSettings();
        c.call();
        // Exactly one statement is required, so last() is surely the one under test. ASSERT ends
        // the test here, because without a statement there is no text to examine.
        ASSERT_EQ(log->statements.size(), 1u) << c.name;
        const QString sql = log->last().sql;
        for (const QString& p : c.present)
            EXPECT_TRUE(sql.contains(p)) << c.name << ": no " << p.toStdString() << " in\n" << sql.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(sql.contains(a)) << c.name << ": " << a.toStdString() << " in\n" << sql.toStdString();
    }
}
