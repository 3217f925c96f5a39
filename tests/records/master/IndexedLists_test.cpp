// The look-ups and lists of the examinee and workplace tables use their indexes
// on both engines: a plan that reads a whole table fails.
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMPATBAT.h"
#include "support/DbFixture.h"
#include "support/PlanCheck.h"
#include "platform/db/Transaction.h"

class IndexedLists : public DbTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMCUSTMT"}; }
    // Some hundreds of rows with the engine's statistics, so that the planner prices
    // the statements as it will on a site's tables, not on empty ones.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        db::TransactionScope fill;
        for (int i = 0; i < 400; ++i) {
            const QString n = QString::number(i).rightJustified(4, '0');
            put("IMCUSTMT", {{"CUSTCD", "C" + n}, {"CUSTYP", "1"}, {"CUSTNM", "회사" + n}, {"USETYP", "Y"}});
            put("IMPATBAT", {{"RESNO", "80010112" + n + "0"}, {"PATNME", "이름" + n}, {"PATNUM", "P0000" + n},
                             {"CUSTCD", "C" + n}, {"USETYP", "Y"}});
        }
        fill.commit();
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(IndexedLists, ExamineeAndWorkplaceListsFindTheirRowsThroughAnIndex)
{
    std::vector<PlannedOperation> ops = {
        {"examinee by number", [] { RIMPATBAT().SelectByKey("P00000001", "3"); }},
        {"examinee by resident number", [] { RIMPATBAT().SelectByResidentNumber("8001011234567"); }},
        {"highest examinee number", [] { RIMPATBAT().MaxPatientNumber(); }},
        {"examinees of a workplace", [] { RIMPATBAT().ListByWorkplace("C0001", ""); }},
        {"examinee search by name", [] { RIMPATBAT().ListByNameOrNumber("홍길동", ""); }},
        {"examinee search by number", [] { RIMPATBAT().ListByNameOrNumber("0000123", ""); }},
        {"examinees of an import file", [] { RIMPATBAT().ListByResidentNumbers({"8001011200010", "8001011200020"}); }},
        {"workplace by key", [] { RIMCUSTMT().SelectByKey("C0001", "1"); }},
    };
    // A few thousand workplaces: PostgreSQL rightly reads them through the key; SQLite
    // would scan the table without its search index.
    if (engine() == db::Engine::SQLite) {
        ops.push_back({"workplace search", [] { RIMCUSTMT().ListForSearchDialog("한국상사", "1", "Y"); }});
        ops.push_back({"workplace list by name", [] { RIMCUSTMT().ListByNameOrCode("상사공업", "1", "", "", "Y"); }});
    }
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(IndexedLists);
