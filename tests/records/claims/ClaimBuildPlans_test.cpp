// The reads the claim build runs over a chunk of examinees at once find each
// visit day's rows through the tables' keys on both engines: a plan that reads a
// whole table fails.
#include <QDate>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQUDT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOL04T.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/RIMRESVPT.h"
#include "support/PlanCheck.h"

using namespace claimtest;

// Fills the claim tables with two hundred visit days and checks that the chunk reads of the claim
// build avoid scanning whole tables, and that a chunk of claim lines is written with one statement
// per call. SetUp stores the rows, commits them and, on PostgreSQL, calls analyze before a plan is
// looked at. dayOf() makes a visit day from a number alone, so the tests can name stored visits
// again without reading them back. dayRow() serves the tables that are filled from column names
// instead of row types.
class ClaimBuildPlans : public ClaimTest {
protected:
    QStringList tables() const override
    {
        // SetUp below fills these tables besides those of the base list, so a further table filled
        // there belongs here too.
        return ClaimTest::tables() + QStringList{"IMPOL00T", "IMPOL04T", "IMEXRAYT", "IMJUDGNT", "IMRESVPT",
                                                 "IMPAKGMT", "IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT",
                                                 "IMCANHMT", "IMCANHNT", "IMCANMAT", "IMCANMNT", "IMCANUMT"};
    }
    // Two hundred visits of a year with their items, findings, questionnaires and
    // cancer rows.
    void SetUp() override
    {
        ClaimTest::SetUp();
        if (!ready())
            return;
        // The fill is 200 x 27 rows and 50 packages, 5450 inserts, kept in one transaction so that
        // they are committed once.
        db::TransactionScope fill;
        for (int i = 0; i < 200; ++i) {
            // Below 250 the day does not repeat, so the 200 visits differ in examinee and in date,
            // from 20250101 to 20250719.
            const VisitDay d = dayOf(i);
            store(rowOf<IMRESVMTRow>({{"PATNUM", d.PATNUM}, {"EXMDAT", d.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", d.ORDDAT}, {"STATUS", "D"},
                                      {"PKGCOD", "0201"}, {"INSAMT", "20000"}, {"EXAMYY", "2025"}}));
            // Numbers the items of a visit from 1 to 7 and starts again with the next visit.
            int ordnum = 0;
            for (const char* code : {"HA001", "HA002", "HB001", "HB002", "L0MC3711", "G2101", "OY071"})
                store(rowOf<IMEXAMMTRow>({{"PATNUM", d.PATNUM}, {"EXMDAT", d.EXMDAT}, {"EXMSBK", "1"},
                                          {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", d.ORDDAT},
                                          {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", code}, {"KNDTYP", "02"}, {"USETYP", "Y"},
                                          {"EXAMYY", "2025"}}));
            store(rowOf<IMEXRAYTRow>({{"PATNUM", d.PATNUM}, {"ORDDAT", d.ORDDAT}, {"EXMCOD", "G2101"}, {"JUGCOD", "X1"},
                                      {"JUGTYP", "1"}, {"EXMDAT", d.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "01"}, {"EXMSEQ", "1"}}));
            // REQTYP is offered to the seven tables alike; dayRow() drops it where the schema
            // knows the table but has no such column in it.
            for (const char* t : {"IMCANGMT", "IMCANCCT", "IMCANHMT", "IMCANMAT", "IMCANUMT", "IMPOL00T", "IMPOL04T"})
                dayRow(t, d, {{"REQTYP", "Y"}});
            // Two rows per table and visit, so that the reads asking for order type "1" or "2"
            // have to pick between them.
            for (const char* t : {"IMCANGNT", "IMCANCNT", "IMCANHNT", "IMCANMNT"})
                for (const char* ordtyp : {"1", "2"})
                    dayRow(t, d, {{"ORDTYP", ordtyp}, {"JUGCOD", "F1"}, {"LESCOD", "C01"}, {"CANDAT", d.ORDDAT}});
            // NOXTYP "2" is the type the hazard digits read asks for below, and J1 is also the
            // code of the finding stored in IMJUDGMT.
            dayRow("IMJUDGNT", d, {{"JUGCOD", "J1"}, {"NOXTYP", "2"}, {"NOXCOD", "N0012"}});
            // The visits are spread over the packages K0 to K49 stored below, four to each: visits
            // 0, 50, 100 and 150 take K0.
            dayRow("IMRESVPT", d, {{"PKGCOD", QStringLiteral("K%1").arg(i % 50)}, {"EXAMYY", "2025"}});
            store(rowOf<IMJUDGMTRow>({{"PATNUM", d.PATNUM}, {"EXMDAT", d.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", d.ORDDAT}, {"JUGCOD", "J1"},
                                      {"JUGTYP", "B"}, {"RELCOD", "REL10"}, {"PKGTYP", "02"}}));
        }
        for (int k = 0; k < 50; ++k)
            exec("QVSOCSD", "INSERT INTO IMPAKGMT (EXAMYY, EXMSEQ, PKGCOD, ORDTYP) VALUES ('2025', '1', :P, '1')",
                 {{"P", db::Value::fromText(QStringLiteral("K%1").arg(k))}});
        // The commit comes before analyze so that the statistics cover rows already in place.
        // PostgreSQL chooses between an index and a table scan by its statistics; without them the
        // plans would rest on rough estimates.
        fill.commit();
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
    // A row of the table for the visit day with those of the named columns it has.
    static void dayRow(const QString& table, const VisitDay& d, std::initializer_list<std::pair<const char*, QString>> more)
    {
        // These seven columns go in unchecked, so a table passed here must have them all.
        QStringList names{"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
        db::Params params;
        // The name is picked by the number of parameters already stored, so the values must stand
        // in the order of names: at the third value two are stored, and the name taken is the
        // third, EXMSBK.
        for (const QString& v : {d.PATNUM, d.EXMDAT, d.EXMSBK, d.EXMTYP, d.EXMKND, d.EXMSEQ, d.ORDDAT})
            params.push_back({names.at(int(params.size())), db::Value::fromText(v)});
        // A table the schema does not know takes the given columns as they are; a known one takes
        // those it has and leaves out the others without an error. Name and parameter are added
        // together, which keeps the two lists in step.
        for (const auto& [c, v] : more)
            if (const db::Table* t = db::Schema::find(table); !t || t->column(QLatin1String(c))) {
                names << QLatin1String(c);
                params.push_back({QLatin1String(c), db::Value::fromText(v)});
            }
        QStringList marks;
        for (const QString& n : names)
            marks << ":" + n;
        // Table and column names cannot be bound as parameters, so they go into the statement
        // text, while the values are bound under the column names.
        exec("QVSOCSD", QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
    static VisitDay dayOf(int i)
    {
        // dayOf(7) is P0007 on 20250108. The padding to four digits makes PATNUM sort as text in
        // the order of i.
        const QString day = QDate(2025, 1, 1).addDays(i % 250).toString("yyyyMMdd");
        return {QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')), day, "1", "1", "01", "1", day};
    }
};

TEST_P(ClaimBuildPlans, TheReadsOfAChunkOfVisitDaysFindEachDaysRowsThroughAnIndex)
{
    // Every second visit, P0000 to P0198: the chunk is half of the stored visits and leaves as
    // many outside it.
    std::vector<VisitDay> days;
    for (int i = 0; i < 100; ++i)
        days.push_back(dayOf(i * 2));
    // The lambdas hold days by reference, so the vector must live until fullScans() is done. What
    // the reads return is ignored, since only their plans matter here, and a read missing from
    // this list is not checked.
    const std::vector<PlannedOperation> ops = {
        {"general results", [&] { RIMREQUMT().ListGeneralCheckupResultsOfVisits(days); }},
        {"second-round results", [&] { RIMREQUMT().ListSecondRoundResultsOfVisits(days); }},
        {"judgement flags", [&] { RIMREQUMT().ListJudgementFlagsOfVisits(days); }},
        {"other judgement flags", [&] { RIMREQUMT().ListOtherJudgementFlagsOfVisits(days); }},
        {"questionnaires", [&] { RIMPOL00T().ListOfVisits(days); }},
        {"x-ray texts", [&] { RIMEXRAYT().FindingTextsOfVisits(days, "G2101"); }},
        {"item texts", [&] { RIMEXAMMT().ListTextsOfVisits(days, {"OY071", "OY081"}); }},
        {"special judgements", [&] { RIMJUDGMT().ListSpecialJudgementsOfVisits(days); }},
        {"judge types", [&] { RIMJUDGMT().ListClaimJudgeTypesOfVisits(days); }},
        {"disease codes C and D2", [&] { RIMJUDGMT().ListDiseaseCodesCD2OfVisits(days); }},
        {"top disease codes", [&] { RIMJUDGMT().TopDiseaseCodesOfVisits(days); }},
        {"hazard digits", [&] { RIMJUDGMT().ListHazardDigitsOfVisits(days, "2"); }},
        {"findings for the claim", [&] { RIMJUDGMT().ListForClaimReportOfVisits(days, "02"); }},
        {"package order types", [&] { RIMRESVPT().ListByOrderTypeOfVisits(days); }},
        {"cancer questionnaires", [&] { RIMPOL04T().ListOfVisits(days); }},
        {"stomach rows", [&] { RIMCANGMT().ListClaimedOfVisits(days); }},
        {"colorectal rows", [&] { RIMCANCCT().ListClaimedOfVisits(days); }},
        {"liver rows", [&] { RIMCANHMT().ListClaimedOfVisits(days); }},
        {"breast rows", [&] { RIMCANMAT().ListClaimedOfVisits(days); }},
        {"cervix rows", [&] { RIMCANUMT().ListClaimedOfVisits(days); }},
        {"stomach texts", [&] { cancer::readTextsOfVisits(IMCANGMT, days); }},
        {"stomach findings", [&] { RIMCANGNT().ListClaimedFindingsOfVisits(days, "1"); }},
        {"colorectal findings", [&] { RIMCANCNT().ListFindingsOfVisits(days, "1"); }},
        {"breast findings", [&] { RIMCANMNT().ListFindingsOfVisits(days, {}); }},
        {"stomach lesion flags", [&] { RIMCANGOT().SelectLesionFlagsOfVisits(days, "1"); }},
        {"liver lesion flags", [&] { RIMCANHOT().SelectLesionFlagsOfVisits(days, "1"); }},
        {"breast lesion flags", [&] { RIMCANMOT().SelectLesionFlagsOfVisits(days, "2"); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

TEST_P(ClaimBuildPlans, TheLinesOfAChunkAreWrittenOrWrittenAnewInOneStatement)
{
    std::vector<IMREQUDTRow> rows;
    for (int i = 0; i < 3; ++i) {
        IMREQUDTRow r;
        r.REQKND = "1";
        r.REQNUM = "202503010001";
        r.URQNUM = "25031001";
        r.PATNUM = dayOf(i).PATNUM;
        r.EXMSEQ = "1";
        r.REQAMT = QString::number(1000 * (i + 1));
        r.RESLT1 = "first " + r.PATNUM;
        r.RESLT3 = "kept";
        rows.push_back(r);
    }
    const db::Session& s = db::Databases::session("QVSOCSD");
    // The counter is read before the first write and again before the select, so the difference is
    // the writes alone: one for the three lines and one for the rewrite.
    const long long before = s.statementCount();
    RIMREQUDT().WriteLines(rows, true);
    // Written anew: the second run updates the lines it finds; RESLT3 and RESLT4 only with all records.
    rows[0].REQAMT = "5000";
    rows[0].RESLT1 = "second";
    rows[0].RESLT3 = "changed";
    // With false, REQAMT and RESLT1 are rewritten but RESLT3 is not; "changed" would show up in
    // the select if it had reached the table.
    RIMREQUDT().WriteLines({rows[0]}, false);
    EXPECT_EQ(s.statementCount() - before, 2);
    const db::ResultSet r = select("QVSOCSD", "SELECT PATNUM, REQAMT, RESLT1, RESLT3 FROM IMREQUDT ORDER BY PATNUM");
    // Three rows, not four: the second write found the line of P0000 and did not add another. The
    // test stops here otherwise, because the checks below need these rows.
    ASSERT_EQ(r.rows, 3);
    // The amount is compared as a number, so the text form an engine gives it does not matter.
    EXPECT_EQ(r.at(1, 0).toDouble(), 5000);
    EXPECT_EQ(r.at(2, 0), "second");
    EXPECT_EQ(r.at(3, 0), "kept");
    // The line of P0001 was not in the second call and keeps its first text.
    EXPECT_EQ(r.at(2, 1), "first P0001");
    // A line with nothing set is refused with an error instead of being stored.
    EXPECT_THROW(RIMREQUDT().WriteLines({IMREQUDTRow{}}, false), db::DbError);
}

QVS_BOTH_ENGINES(ClaimBuildPlans);
