// The period lists of the charge journal, the cash book and the closing use their
// indexes on both engines: a plan that reads a whole table fails.
#include "ChargeFixture.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMMACAST.h"
#include "records/exam/RIMMAGAOT.h"
#include "records/visit/RIMRECEMT.h"
#include "support/PlanCheck.h"

class ChargePlans : public ChargeTest {
protected:
    // Some hundreds of visits over a month with their receipts and charge rows, with
    // the engine's statistics, so that the planner prices the statements as on a
    // site's tables.
    void SetUp() override
    {
        ChargeTest::SetUp();
        if (!ready())
            return;
        db::TransactionScope fill;
        for (int i = 0; i < 400; ++i) {
            const QString n = QString::number(i).rightJustified(4, '0');
            const QString pat = "P" + n;
            const QString day = QStringLiteral("202503%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            const QString cust = "C" + QString::number(i % 40).rightJustified(4, '0');
            if (i < 40)
                workplace(cust, "1", "회사" + n);
            examinee(pat, "이름" + n);
            visit({{"PATNUM", pat}, {"EXMDAT", day}, {"ORDDAT", day}, {"CUSTCD", cust}});
            receipt({{"PATNUM", pat}, {"EXMDAT", day}, {"RECDAT", day}, {"CUSTCD", cust}});
            putCharge({{"PATNUM", pat}, {"EXMDAT", day}, {"ORDDAT", day}, {"CUSTCD", cust}});
            putCharge({{"PATNUM", pat},
                       {"EXMDAT", day},
                       {"ORDDAT", day},
                       {"ORDNUM", "2"},
                       {"CUSTCD", cust},
                       {"CASAMT", "1000"},
                       {"RECDAT", day},
                       {"RECNUM", "1"},
                       {"RCPTYP", "Y"}});
            put("IMMACAST", {{"MAGDAT", day}, {"EXMTYP", i < 28 ? QStringLiteral("A") : n}, {"CARAMT", "0"}});
        }
        fill.commit();
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(ChargePlans, PeriodListsFindTheirRowsThroughAnIndex)
{
    const QString from = "20250310", to = "20250312";
    const std::vector<PlannedOperation> ops = {
        {"highest number of a visit day",
         [] {
             RIMMAGAMT().MaxOrderNumber({"P0001", kChargeDay, "1", "1", "01", "1", kChargeDay});
         }},
        {"an examinee's rows",
         [] {
             RIMMAGAMT().ListVisitRows({"P0001", "", "", "", "", "", ""});
         }},
        {"receipts and payments for closing", [&] { RIMMAGAMT().ListReceiptsForClosing(from, to, "", "N"); }},
        {"closing sums per workplace", [&] { RIMMAGAMT().SumVisitsByCompany(from, to, "", "", "ORD"); }},
        {"payments of a period", [&] { RIMMAGAMT().ListPayments(from, to, "", "", "", "", "", "", "REC", "D"); }},
        {"sales ledger", [&] { RIMMAGAMT().ListReceiptsAndPayments(from, to, "", "", "TYP", "D"); }},
        {"sales ledger, payments", [&] { RIMMAGAMT().ListReceiptsAndPayments(from, to, "C0001", "Y", "REC", "A"); }},
        {"a workplace's day for closing", [] { RIMMAGAOT().ListDayRowsByClosing("1", "01", kChargeDay, "", "I"); }},
        {"closing a workplace's day",
         [] { RIMMAGAOT().UpdateClosingByCompany("1", "01", kChargeDay, "C0001", kChargeDay, "CLOSER", "I"); }},
        {"cash book of a month", [] { RIMMACAST().ListByDateRange("20250301", "20250310", "A"); }},
        // From the day's charge rows, not from every open receipt: a closing runs this once a day.
        {"receipts closed with a day's payments",
         [&] { RIMRECEMT().UpdateClosingOfPayments(from, to, "", kChargeDay, kChargeDay, "CLOSER", "I"); }},
        {"receipts reopened with a day's payments",
         [&] { RIMRECEMT().UpdateClosingOfPayments(from, to, "", kChargeDay, "", "", "D"); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(ChargePlans);
