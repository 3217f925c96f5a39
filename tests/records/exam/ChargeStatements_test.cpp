// The charge statements as the server engines receive them: the in-house form on
// every engine, emptiness tests that take the empty text on Transact-SQL.
#include <functional>
#include "ChargeFixture.h"
#include "platform/core/Settings.h"
#include "records/exam/RIMMAGAOT.h"
#include "support/RecordingSession.h"

TEST(ChargeStatements, ServerDialectsKeepTheInHouseForm)
{
    const std::vector<RenderedCase> cases = {
        // No condition on the charge row's own status, on any engine.
        {db::Engine::TSql,
         "payments",
         [] { RIMMAGAMT().ListPayments("20250301", "20250331", "", "", "", "", "", "", "REC", "A"); },
         {"B.RESNO  > ' '"},
         {"A.STATUS"}},
        {db::Engine::Oracle,
         "payments",
         [] { RIMMAGAMT().ListPayments("20250301", "20250331", "", "", "", "", "", "", "TYP", "D"); },
         {"CASE WHEN A.CASAMT <> 0 THEN 1 ELSE 0 END DESC"},
         {"A.STATUS"}},
        {db::Engine::TSql,
         "open closing rows",
         [] { RIMMAGAMT().ListReceiptsForClosing("20250301", "20250331", "", "N"); },
         {"(A.MAGDAT IS NULL OR A.MAGDAT = '')", "LEFT JOIN IMCUSTMT C ON C.CUSTCD = Z.CUSTCD AND C.CUSTYP = '1'"},
         {}},
        {db::Engine::TSql,
         "standing receipts",
         [] { RIMMAGAMT().ListReceiptsAndPayments("20250301", "20250331", "", "N", "REC", "A"); },
         {"(A.DELDAT IS NULL OR A.DELDAT = '')"},
         {"UNION"}},
        {db::Engine::TSql,
         "closing a workplace's day",
         [] { RIMMAGAOT().UpdateClosingByCompany("1", "01", "20250310", "", "20250310", "U", "I"); },
         {"(MAGDAT IS NULL OR MAGDAT = '')"},
         {"CUSTCD"}},
        {db::Engine::Oracle,
         "closing a visit day",
         [] { RIMMAGAMT().UpdateClosing({CHARGE_DAY}, "20250310", "U", "I"); },
         {"MAGDAT IS NULL"},
         {}},
    };
    expectRendered(cases);
}
