// The in-house form of the planned-item, added-item, laboratory and item-copy
// statements on the server dialects: an empty judgement flag reads "1", numbers
// are read with the safe conversion, a waiting laboratory row is an empty stamp
// (NULL or the empty text), and the new row's stamp is bound, not written.
#include <functional>
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/exam/RIMEXAMET.h"
#include "records/exam/RIMEXAMOT.h"
#include "support/RecordingSession.h"

// Each case runs one call on the named dialect and looks at the text of the recorded statement, so
// a changed space inside an expected piece fails the test as surely as a changed condition.
TEST(ItemStatementDialects, ServerDialectsKeepTheInHouseForm)
{
    // The first list of a case holds pieces the statement must contain, the second pieces it must
    // not. The space that opens " CAST(A.RESLT1" matters: without it the piece would also be found
    // inside the required TRY_CAST(A.RESLT1. A laboratory item counts as waiting when no row has a
    // filled stamp, and NULL > '' is not true, so NULL rows count as waiting too. Oracle compares
    // with ' ' instead, since it treats '' as NULL and SENDAT > '' would never hold there.
    const std::vector<RenderedCase> cases = {
        {db::Engine::TSql,
         "group flag",
         [] { RIMEXAMOT().ListGroupResultsByJudgement({VISIT}, "BLO"); },
         {"ISNULL(CASE WHEN A.KNDTYP IN ('01', '09', '10', '11') THEN A.JUGTP2 ELSE A.JUGTYP END, '1') AS JUGTYP"},
         {}},
        {db::Engine::Oracle,
         "carried flag",
         [] { RIMEXAMOT().ListPackageGroupResultsByJudgement({VISIT}, "COL"); },
         {"NVL(CASE WHEN Z.PKGTYP IN ('01', '09', '10', '11') THEN A.JUGTP2 ELSE A.JUGTYP END, '1') AS JUGTYP"},
         {}},
        {db::Engine::TSql,
         "hearing flag",
         [] { RIMEXAMOT().ListAudiometryJudgements({VISIT}, "LEF"); },
         {"ISNULL(CASE WHEN A.KNDTYP IN"},
         {}},
        {db::Engine::TSql,
         "group range",
         [] { RIMEXAMOT().LookupGroupRangeJudgements({VISIT}, "M", "", "", "BLO"); },
         {"TRY_CAST(A.RESLT1 AS FLOAT)", "TRY_CAST(CASE :SEXTYP WHEN 'M' THEN B.MALELP ELSE B.FELELP END AS FLOAT)"},
         {" CAST(A.RESLT1"}},
        {db::Engine::Oracle,
         "later round range",
         [] {
             // Oracle's plain TO_NUMBER raises an error on a result such as "abc" and would end
             // the whole look-up; with DEFAULT NULL that row just fails the range condition.
             RIMEXAMDT().LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "", "", "", "H0000");
         },
         {"TO_NUMBER(A.RESLT1 DEFAULT NULL ON CONVERSION ERROR)"},
         {}},
        {db::Engine::TSql,
         "waiting laboratory rows",
         [] { RIMEXAMET().ListForSending(kDay, kDay, "", "", "", "", "ACP", "STA", "", ""); },
         {"(F.SENDAT IS NULL OR F.SENDAT = '')", "F.ACPDAT   BETWEEN :ORDDAT AND :ORDDT2"},
         {}},
        {db::Engine::TSql,
         "waiting laboratory items",
         [] { RIMEXAMOT().ListLabItems(kDay, kDay, "", "", "", "", "STA", "", ""); },
         {"NOT EXISTS (", "SELECT TOP 1 1", "F.SENDAT > ''"},
         {}},
        {db::Engine::Oracle,
         "confirmed laboratory items",
         [] { RIMEXAMOT().ListLabItems(kDay, kDay, "", "", "", "", "SND", "", ""); },
         {"AND EXISTS (", "AND ROWNUM = 1", "F.SENDAT   > ' '"},
         {}},
        {db::Engine::TSql,
         "addable items",
         [] {
             RIMEXAMAT().ListAddableItems({kPat, kDay, "1", "1", "01", "1"}, "", "", "2025");
         },
         {"NOT EXISTS (", "SELECT TOP 1 1"},
         {}},
        {db::Engine::Oracle,
         "target items",
         [] {
             // The Oracle counterpart of SELECT TOP 1 1: ROWNUM = 1 ends the inner search at the
             // first match.
             RIMEXAMDT().ListTargetItemsToAdd({kPat, kDay, "1", "1", "01", "1"}, kDay, "", "ORG1");
         },
         {"NOT EXISTS (", "AND ROWNUM = 1"},
         {}},
        {db::Engine::TSql,
         "new laboratory row",
         [] {
             // The stamp "x" given here must not reach the row: Insert binds its own value for
             // SENDAT.
             RIMEXAMET().Insert({.PATNUM = kPat,
                                 .EXMDAT = kDay,
                                 .EXMSBK = "1",
                                 .EXMTYP = "1",
                                 .EXMKND = "01",
                                 .EXMSEQ = "1",
                                 .ORDDAT = kDay,
                                 .EXMCOD = "L1",
                                 .SENDAT = "x"});
         },
         {":SENDAT"},
         {"''"}},
    };
    expectRendered(cases, [](const RenderedCase& c, const RecordedStatement& st) {
        if (QLatin1String(c.name) == QLatin1String("new laboratory row"))
            for (const db::Param& p : st.params)
                if (p.name == "SENDAT") {
                    // Whatever the caller set, a new row starts with a null stamp and so counts as
                    // waiting.
                    EXPECT_TRUE(p.value.isNull());
                }
    });
}
