// The lists over the planned items, added items and laboratory rows use their
// indexes on both engines: a plan that reads a whole table fails.
#include "ExamFixture.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMDT.h"
#include "records/exam/RIMEXAMET.h"
#include "records/exam/RIMEXAMOT.h"
#include "support/PlanCheck.h"

// The outcome depends on the data as much as on the calls: the visit and the periods asked for
// below exist in the fill and are only a part of it. Against an empty or tiny table a planner may
// rightly prefer to read everything.
class ItemTablesIndexedLists : public ExamTest {
protected:
    QStringList tables() const override
    {
        // Adds to the base list instead of replacing it, because the fill also writes tables not
        // named here, such as IMEXAMMT and IMRESVMT.
        return ExamTest::tables() + QStringList{"IMEXAMDT", "IMEXAMAT", "IMEXAMET", "IMCUSTMT", "IMPAKGNT", "IMJUDGNT"};
    }
    // Some hundreds of visits over a month, each with planned, added and laboratory
    // rows, with the engine's statistics, so that the planner prices the statements
    // as it will on a site's tables.
    void SetUp() override
    {
        ExamTest::SetUp();
        if (!ready())
            return;
        // One transaction for the fill: the rows go straight to the session.
        db::Session& fill = db::Databases::session("QVSOCSD");
        // About 7,100 single inserts follow, 14 for each of the 400 visits and 15 more for each of
        // the first 100; in one transaction they cost one commit instead of one each.
        fill.begin();
        for (int i = 0; i < 400; ++i) {
            const QString p = "P" + QString::number(i).rightJustified(4, '0');
            // The remainder by 28 keeps every day valid and spreads the visits evenly: i = 7 gives
            // examinee P0007 on 20250308, the visit that the operations below ask for. A week such
            // as 20250301 to 20250307 holds 105 of the 400 visits.
            const QString day = "202503" + QString::number(1 + i % 28).rightJustified(2, '0');
            // Reception and analysis fall in the month after the visit, so a laboratory period in
            // April matches no order date.
            const QString lab = "202504" + QString::number(1 + i % 28).rightJustified(2, '0');
            // Puts the six key columns of this visit before the columns of the row. It reads p and
            // day by reference, so it is valid only within the current turn of the loop.
            const auto key = [&](std::vector<std::pair<const char*, QString>> more) {
                std::vector<std::pair<const char*, QString>> cols = {{"PATNUM", p},    {"EXMDAT", day},
                                                                     {"EXMSBK", "1"},  {"EXMTYP", "1"},
                                                                     {"EXMKND", "01"}, {"EXMSEQ", "1"}};
                cols.insert(cols.end(), more.begin(), more.end());
                return cols;
            };
            const auto row = [](const char* table, const std::vector<std::pair<const char*, QString>>& cols) {
                QStringList names, marks;
                db::Params params;
                // The schema tells which columns are numeric, so that each value is bound with its
                // column's type; the table name must therefore be one the schema knows.
                const db::Table* t = db::Schema::find(table);
                for (const auto& [name, value] : cols) {
                    names << name;
                    marks << QStringLiteral(":%1").arg(name);
                    params.push_back(
                        {name, t->isNumeric(name) ? db::Value::numeric(value) : db::Value::fromText(value)});
                }
                exec("QVSOCSD",
                     QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
                     params);
            };
            row("IMRESVMT", key({{"ORDDAT", day}, {"STATUS", "B"}, {"CUSTCD", "H0001"}}));
            row("IMPATBAT", {{"RESNO", "R" + p}, {"PATNUM", p}, {"PATNME", "이름" + p}});
            int ordnum = 0;
            // Three items for each visit give 1,200 rows in each of the ordered, planned and added
            // tables. ORDNUM counts from 1 within the visit.
            for (const QString& code : QStringList{"A1", "A2", "L1"}) {
                row("IMEXAMMT", key({{"ORDDAT", day},
                                     {"ORDNUM", QString::number(++ordnum)},
                                     {"EXMCOD", code},
                                     {"RESLT1", "1"},
                                     {"USETYP", "Y"}}));
                row("IMEXAMDT", key({{"EXMCOD", code}, {"ORDDAT", day}, {"EXAMYY", "2025"}, {"KNDTYP", "01"}}));
                row("IMEXAMAT", key({{"EXMCOD", code},
                                     {"ORDDAT", day},
                                     {"EXMAMT", "1"},
                                     {"INSAMT", "0"},
                                     {"EXAMYY", "2025"},
                                     {"USETYP", "Y"}}));
            }
            row("IMEXAMET", key({{"ORDDAT", day}, {"EXMCOD", "L1"}, {"ACPDAT", lab}, {"MEDDAT", lab}}));
            // Forty package codes over 400 visits: ten visits share each package, so a package
            // code alone does not single out a visit.
            const QString pkg = "PK" + QString::number(i % 40);
            row("IMRESVPT", key({{"PKGCOD", pkg}, {"PKGTYP", "01"}, {"ORDDAT", day}, {"EXAMYY", "2025"}}));
            row("IMJUDGNT", key({{"ORDDAT", day},
                                 {"JUGCOD", "J" + p.right(2)},
                                 {"NOXTYP", "1"},
                                 {"NOXCOD", pkg},
                                 {"EXAMYY", "2025"}}));
            if (i < 100) {
                // Master rows of two years: items, package items, rules and patterns.
                for (const QString& year : QStringList{"2024", "2025"}) {
                    // The master items are IP0000 to IP0099, apart from the A1, A2 and L1 of the
                    // visits.
                    const QString code = "I" + p;
                    row("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMAMT", "1"}, {"INSAMT", "1"}});
                    for (const QString& seq : QStringList{"1", "2"})
                        row("IMPAKGDT", {{"EXAMYY", year},
                                         {"EXMSEQ", seq},
                                         {"PKGCOD", "PK" + QString::number(i % 40)},
                                         {"EXMCOD", code},
                                         {"ORDTYP", "1"},
                                         {"USETYP", "Y"}});
                    for (const QString& kind : QStringList{"01", "02"})
                        row("IMJUDGAT", {{"EXAMYY", year},
                                         {"CUSTCD", "H0000"},
                                         {"EXMKND", kind},
                                         {"EXMSEQ", "1"},
                                         {"EXMCOD", code},
                                         {"JUGTYP", "A"},
                                         {"JUGCOD", "J" + p.right(2)},
                                         {"JUGNUM", "1"},
                                         {"MALELP", "0"},
                                         {"MALEHP", "9"}});
                    // The last digit makes ten groups, ORG0 to ORG9; ORG1, which the operations
                    // ask for, tags ten items in each year.
                    row("IMPAKGNT",
                        {{"GRPCOD", "TGE"}, {"EXAMYY", year}, {"PKGCOD", "ORG" + p.right(1)}, {"TAGCOD", code}});
                }
                row("IMJUDGPT", {{"JUGCOD", "J" + p}});
                row("IMCUSTMT", {{"CUSTCD", "C" + p}, {"CUSTYP", "1"}, {"CUSTNM", "회사"}});
                row("IMOCODMT", {{"GRPCOD", "JM2"}, {"DTLCOD", "I" + p}});
            }
        }
        fill.commit();
        // The statistics are taken after the commit, when all rows are in; taken earlier they
        // would not describe the filled tables. This step runs on PostgreSQL only.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(ItemTablesIndexedLists, PeriodAndVisitListsFindTheirRowsThroughAnIndex)
{
// Macros, because the parts must stand as separate initializers between the braces. KEY7 adds the
// order date, which in the fill is the visit's own day.
#define KEY6 "P0007", "20250308", "1", "1", "01", "1"
#define KEY7 KEY6, "20250308"
    const std::vector<PlannedOperation> ops = {
        {"laboratory rows by reception date",
         [] { RIMEXAMET().ListForSending("20250401", "20250407", "", "", "", "", "ACP", "STA", "ORD", "A"); }},
        {"laboratory rows by analysis date",
         [] { RIMEXAMET().ListForSending("20250401", "20250407", "", "", "", "", "MED", "SND", "PNM", "D"); }},
        {"laboratory row", [] { RIMEXAMET().SelectByItem({KEY7}, "L1"); }},
        {"laboratory items of a period",
         [] { RIMEXAMOT().ListLabItems("20250301", "20250307", "", "", "", "", "STA", "ORD", "A"); }},
        {"added items of an examinee",
         [] {
             // With only the examinee given, the index must serve a search that has no visit date
             // to narrow it.
             RIMEXAMAT().ListChargedItems({"P0007", "", "", "", "", ""}, "Y", "");
         }},
        {"added items of a visit", [] { RIMEXAMAT().ListVisitRows({KEY6}, ""); }},
        {"added item", [] { RIMEXAMAT().SelectByItem({KEY6}, "A1"); }},
        {"added amounts of a visit", [] { RIMEXAMAT().SumAmountsByAddType({KEY6}, ""); }},
        {"started added items", [] { RIMEXAMAT().ListStartedItems({KEY6}, "", ""); }},
        {"planned item", [] { RIMEXAMDT().SelectByKey({KEY6}, "A1"); }},
        {"planned items of a visit", [] { RIMEXAMDT().ListVisitItems({KEY6}, "NME", "A"); }},
        {"package types of a visit", [] { RIMEXAMDT().ListPackageTypes({KEY6}); }},
        {"items to order", [] { RIMEXAMDT().ListItemsToOrder({KEY6}); }},
        {"charge sums of a reserved round", [] { RIMEXAMDT().SumChargesByPackage({KEY6}, ""); }},
        {"target items to add",
         [] {
             RIMEXAMDT().ListTargetItemsToAdd({"P0007", "20250308", "1", "1", "01", "1"}, "20250308", "", "ORG1");
         }},
        {"range look-up of a later round",
         [] {
             RIMEXAMDT().LookupRangeJudgements({"P0007", "20250308", "1", "1", "01", "1"}, "20250308", "M", "", "", "",
                                               "H0000");
         }},
        {"carried group results", [] { RIMEXAMOT().ListPackageGroupResultsByJudgement({KEY7}, "BLO"); }},
        {"item flags per package", [] { RIMEXAMOT().ListItemJudgementFlags({KEY7}, "A1"); }},
        {"group range look-up", [] { RIMEXAMOT().LookupGroupRangeJudgements({KEY7}, "M", "", "", "BLO"); }},
    };
#undef KEY7
#undef KEY6
    // All operations are planned before anything is judged. An empty list means success; otherwise
    // its lines are printed with the failure, so one run shows every whole-table read that was
    // found.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(ItemTablesIndexedLists);
