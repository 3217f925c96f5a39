// The result sets of the transmission and of the corporation file that judge
// their rows in the program find a workplace's visits, their item rows, package
// lines and item master rows through indexes on both engines.
#include "TransmissionFixture.h"
#include "records/claims/RIMTONGMT2.h"
#include "support/PlanCheck.h"

class TransmissionPlans : public TransmissionTest {
protected:
    QStringList tables() const override
    {
        return TransmissionTest::tables() + QStringList{"MEANOXMT", "IMPAKGDT", "IMEXRAYT", "IMPOLTOT"};
    }
    // Two hundred more visits, ten of them of C001 in the period, each with a
    // finding line and five coded items in a package line of type "01", planned
    // with their statistics.
    void SetUp() override
    {
        TransmissionTest::SetUp();
        if (!ready())
            return;
        twoWorkplaces();
        const QString numbers = "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 200) ";
        const QString patnum = "'Q' || CAST(I + 1000 AS TEXT)";
        // One in twenty of C001 on the period's day, the others of other workplaces and months.
        const QString day = "CASE WHEN I % 20 = 0 THEN :D ELSE '20250' || CAST(I % 9 + 1 AS TEXT) || '15' END";
        exec("QVSOCSD", numbers +
                            "INSERT INTO IMRESVMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, STATUS,"
                            " EXAMYY, CUSTCD, PKGCOD, NATITP) SELECT " + patnum + ", " + day + ", '1', '1', '01', '1', " +
                            day + ", 'D', '2025', CASE WHEN I % 20 = 0 THEN 'C001' ELSE 'W' || CAST(I % 30 AS TEXT) END,"
                            " 'S01', 'Y' FROM N",
             {{"D", db::Value::fromText(claimtest::kDay)}});
        exec("QVSOCSD", numbers + "INSERT INTO IMPATBAT (RESNO, PATNUM, PATNME) SELECT '9001011' || CAST(I + 100000 AS TEXT), " +
                            patnum + ", 'x' FROM N");
        exec("QVSOCSD", numbers +
                            "INSERT INTO IMRESVPT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, PKGCOD, PKGTYP,"
                            " ORDDAT, EXAMYY) SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, 'S01', '01',"
                            " ORDDAT, EXAMYY FROM IMRESVMT WHERE PATNUM LIKE 'Q%'");
        exec("QVSOCSD", "INSERT INTO IMJUDGMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, PKGTYP)"
                        " SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, 'J1', '01' FROM IMRESVMT"
                        " WHERE PATNUM LIKE 'Q%'");
        for (int n = 1; n <= 5; ++n) {
            const QString item = QStringLiteral("B%1").arg(n);
            masterItem(item, "100", {{"INSCOD", "I" + item}, {"RSLTYP", "D"}, {"MALELP", "1"}, {"MALEHP", "9"}});
            exec("QVSOCSD", "INSERT INTO IMPAKGDT (EXAMYY, EXMSEQ, PKGCOD, EXMCOD) VALUES ('2025', '1', 'S01', :C)",
                 {{"C", db::Value::fromText(item)}});
            exec("QVSOCSD",
                 "INSERT INTO IMEXAMMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD, KNDTYP,"
                 " RSLTYP, RESLT1, EXAMYY) SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, :N, :C, '01',"
                 " 'D', '5', EXAMYY FROM IMRESVMT WHERE PATNUM LIKE 'Q%'",
                 {{"N", db::Value::fromNumber(100 + n)}, {"C", db::Value::fromText(item)}});
        }
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(TransmissionPlans, TheResultSetsReadThroughIndexes)
{
    const std::vector<PlannedOperation> ops = {
        {"transmission results", [] { IIMRESVMT().SelectClaimResults(period({{"CUSTCD", "C001"}})); }},
        {"corporation results",
         [] { RIMTONGMT2().SelectCorporationResults("2025", "20250301", "20250331", "", "C001"); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(TransmissionPlans);
