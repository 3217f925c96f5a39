// The claim reads, sums and lists find their rows through indexes on both engines:
// the visits by examination date or claim number, the items and questionnaires by
// their visit, the units and lines by claim and unit. A plan that reads a whole
// table fails.
#include <QDate>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQDOT.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMPAKGMT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVPT.h"
#include "records/visit/RIMRESVMT.h"
#include "support/PlanCheck.h"

using namespace claimtest;

// Fills the claim tables with enough rows for index use to pay off, then asks the engine for the
// plan of each claim read. On near-empty tables a planner may rightly choose a full read, and the
// check would say nothing about the indexes.
class IndexedLists : public ClaimTest {
protected:
    // A year of a few hundred visits with their items, added items, findings,
    // questionnaires and claims,
    // with the engine's statistics, so that the planner prices the statements as on
    // a site's tables.
    void SetUp() override
    {
        ClaimTest::SetUp();
        // Without this check the thousands of inserts below would run on a fixture that is not
        // ready.
        if (!ready())
            return;
        // Holds all the inserts in one transaction, which spares a commit for each of several
        // thousand rows. The scope must stay open until the commit at the end of the filling.
        db::TransactionScope fill;
        // Master tables of a site's size: their keys, not a read of a few rows, serve the joins.
        for (int i = 0; i < 300; ++i) {
            // Three digits with leading zeros, 000 to 299, so the codes have equal length and sort
            // as text in the order of their numbers.
            const QString n = QString::number(i).rightJustified(3, QLatin1Char('0'));
            // The first row is D1 instead of D000, because the visits and claims below name D1 as
            // their doctor. The first workplace and the first price, C001 and OY0071, are chosen
            // in the same way, so that the joins meet real rows among 299 others.
            code("DOT", i ? "D" + n : "D1", "의사" + n);
            code("DET", "T" + n, "치과" + n);
            workplace(i ? "W" + n : "C001", "회사" + n);
            price(i ? "OY" + n : "OY0071", "3000");
            // The item master holds a row per year.
            for (const char* year : {"2021", "2022", "2023", "2024"})
                store(rowOf<QVSITEMTRow>({{"EXAMYY", year}, {"EXMCOD", i ? "OY" + n : "OY0071"}, {"INSAMT", "2900"}}));
            // All 300 findings share one RELCOD, so that column narrows nothing; JUGCOD is what
            // tells the rows apart.
            store(rowOf<IMJUDGPTRow>({{"JUGCOD", "J" + n}, {"JUGNME", "소견" + n}, {"RELCOD", "REL10"}, {"RSLTYP", "R"}}));
            // One package in five gets ORDTYP "1", which makes 60 of 300.
            store(rowOf<IMPAKGMTRow>({{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "K" + n},
                                      {"ORDTYP", i % 5 ? "0" : "1"}, {"ENDDAT", "99999999"}}));
        }
        for (int i = 0; i < 600; ++i) {
            // P0000 to P0599, one visit each. Calls below that read a single examinee use P0001,
            // which is among them.
            const QString p = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            // Spreads the visits over 300 days, from 20250101 to 20251027, two a day. A month such
            // as March is then about a tenth of the table, few enough rows for an index range to
            // be worth using.
            const QString day = QDate(2025, 1, 1).addDays(i % 300).toString("yyyyMMdd");
            // Visits i and i + 300 fall on the same day, and since 300 is a multiple of 12 also in
            // the same claim. This suffix keeps their units apart: visits 5 and 305 share 20250106
            // and claim 202506010001 but get units 25010600 and 25010601.
            const QString unit = QString::number(i / 300).rightJustified(2, QLatin1Char('0'));
            // Twelve claim numbers, one for each month, with 50 visits apiece. The month follows i
            // and not the day of the visit, so a claim's visits are spread over the whole period.
            const QString claim = QStringLiteral("2025%1%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg("010001");
            // Every third visit is of kind "04" with a cancer package, 200 of the 600. URQNUM is
            // filled on every second visit and TRQNUM on every fifth, so both columns hold many
            // empty values beside the claim numbers.
            store(rowOf<IMRESVMTRow>({{"PATNUM", p}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", i % 3 ? "01" : "04"}, {"EXMSEQ", "1"}, {"ORDDAT", day},
                                      {"STATUS", "D"}, {"INSUNO", "N" + p}, {"PKGCOD", i % 3 ? "0201" : "0401"},
                                      {"INSAMT", "20000"}, {"IADAMT", "0"}, {"URQAMT", "0"}, {"TRQAMT", "0"},
                                      {"INSTP1", "1"}, {"INSTP2", "1"}, {"CUSTCD", "C001"}, {"CUSTYP", "N"},
                                      {"JUGDOT", "D1"}, {"EXAMYY", "2025"}, {"URQNUM", i % 2 ? claim : ""},
                                      {"TRQNUM", i % 5 ? "" : claim}}));
            // The item row repeats the visit's key columns exactly, as do the added item, the
            // finding and the package lines below. Reads that go from a visit to its items match
            // on these columns, so a change to one copy has to be made in all.
            store(rowOf<IMEXAMMTRow>({{"PATNUM", p}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", i % 3 ? "01" : "04"}, {"EXMSEQ", "1"}, {"ORDDAT", day},
                                      {"ORDNUM", "1"}, {"EXMCOD", "OY0071"}, {"KNDTYP", "02"}, {"USETYP", "Y"},
                                      {"EXAMYY", "2025"}}));
            store(rowOf<IMEXAMATRow>({{"PATNUM", p}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", i % 3 ? "01" : "04"}, {"EXMSEQ", "1"}, {"EXMCOD", "L555481"},
                                      {"ORDDAT", day}, {"ADDTYP", "2"}, {"USETYP", "Y"}}));
            // Each finding code is used by two visits, i and i + 300, so a lookup by code is
            // selective as well.
            store(rowOf<IMJUDGMTRow>({{"PATNUM", p}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                      {"EXMKND", i % 3 ? "01" : "04"}, {"EXMSEQ", "1"}, {"ORDDAT", day},
                                      {"JUGCOD", "J" + QString::number(i % 300).rightJustified(3, QLatin1Char('0'))},
                                      {"JUGTYP", "B"}, {"RELCOD", "REL10"}, {"PKGTYP", "02"}}));
            // The package lines: a general one, and a cancer one on the cancer visits.
            for (const QString& type : i % 3 ? QStringList{"02"} : QStringList{"02", "04"})
                store(rowOf<IMRESVPTRow>({{"PATNUM", p}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                                          {"EXMKND", i % 3 ? "01" : "04"}, {"EXMSEQ", "1"},
                                          {"PKGCOD", "K" + QString::number(i % 300).rightJustified(3, '0') + type},
                                          {"PKGTYP", type}, {"PKGAMT", "10000"}, {"CSTAMT", "0"},
                                          {"INSAMT", "10000"}, {"ORDDAT", day}, {"EXAMYY", "2025"}}));
            // The helper takes no date or kind, so the update that follows moves the questionnaire
            // onto this visit.
            oralQuestionnaire(p, "T1", "박치과");
            // PATNUM alone is enough to find the row, because each examinee has one questionnaire
            // here. EXMDAT and ORDDAT share the parameter D, since visit and order fall on the
            // same day.
            exec("QVSOCSD", "UPDATE IMPOLTOT SET EXMDAT = :D, ORDDAT = :D, EXMKND = :K WHERE PATNUM = :P",
                 {{"D", db::Value::fromText(day)},
                  {"K", db::Value::fromText(i % 3 ? "01" : "04")},
                  {"P", db::Value::fromText(p)}});
            // The examinee's four digits are padded to seven, so the resident numbers differ:
            // P0001 gets 8001010000001.
            examinee(p, "800101" + p.mid(1).rightJustified(7, '0'), "이름" + p);
            // The claim number repeats after twelve visits, so the claim header is stored for the
            // first twelve alone; going on would store the same header again. Odd visits make
            // claims of group 1, even ones of group 3.
            if (i < 12) {
                store(rowOf<IMREQUMTRow>({{"REQGRP", i % 2 ? "1" : "3"}, {"REQNUM", claim}, {"REQDAT", day},
                                          {"CSTAMT", "0"}, {"REQAMT", "0"}, {"DOCTOR", "D1"}}));
            }
            // One unit per visit, 600 in all. Its number is the day without the century plus the
            // suffix from above, which keeps claim and unit number unique together.
            store(rowOf<IMREQUETRow>({{"REQKND", "1"}, {"REQNUM", claim}, {"URQNUM", day.mid(2) + unit},
                                      {"REQAMT", "0"}, {"FILENM", "F" + p}}));
            // One line per unit, under the same claim and unit number, so looking up a unit's
            // lines should touch a single row of the 600.
            store(rowOf<IMREQUDTRow>({{"REQKND", "1"}, {"REQNUM", claim}, {"URQNUM", day.mid(2) + unit},
                                      {"PATNUM", p}, {"EXMSEQ", "1"}, {"REQAMT", "100"}, {"EXMDAT", day},
                                      {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}}));
        }
        // Has to come before the statistics: rows not yet committed may not be counted, and the
        // planner would then price the tables as nearly empty.
        fill.commit();
        // PostgreSQL gathers statistics in the background at a time of its own choosing, so the
        // test asks for them here instead of depending on that.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

// Runs each claim read, sum and list once and looks at how the engine would find the rows, not at
// what comes back. The values returned by the calls are ignored, so wrong results have to be
// caught by other tests.
TEST_P(IndexedLists, ClaimReadsSumsAndListsFindTheirRowsThroughAnIndex)
{
    // One month of the filled period and one of the twelve claim numbers. The lambdas capture
    // these by reference, which holds because fullScans is called while they are still in scope.
    const QString from = "20250301", to = "20250331", claim = "202503010001";
    // Each entry pairs a label, for the failure message, with a call. Several operations appear
    // twice with different filters filled in, because an optional filter can change the plan. A
    // new claim read is covered once it has an entry here.
    const std::vector<PlannedOperation> ops = {
        {"claim by key", [&] { RIMREQUMT().SelectByKey("1", claim); }},
        {"highest claim number", [] { RIMREQUMT().MaxClaimNumber("1", "20250310"); }},
        {"claim list", [&] { RIMREQUMT().ListClaims("1", from, to, "", "DOT"); }},
        {"oral claim list", [&] { RIMREQUMT().ListClaims("5", from, to, "C001", "DET"); }},
        {"claim files", [&] { RIMREQUMT().ListClaimFiles("1", "", from, to, "", "1"); }},
        {"general summary",
         [&] { RIMREQUMT().SumGeneralClaimByDoctor(from, to, "", "", "", "1", "", "", "", "2025"); }},
        {"general summary, a kind",
         [&] { RIMREQUMT().SumGeneralClaimByDoctor(from, to, "1", "1", "02", "1", "C001", "Y", "D1", "2025"); }},
        {"oral summary", [&] { RIMREQUMT().SumOralClaimByDoctor(from, to, "", "", "", "", "", "N", ""); }},
        {"cancer summary", [&] { RIMREQUMT().SumCancerClaimByDoctor(from, to, "", "", "", "", "", "", ""); }},
        {"general candidates",
         [&] { RIMREQUMT().ListGeneralClaimCandidates(from, to, "", "", "1", "", "", "N", "1", "1", "D1", "2025"); }},
        {"general candidates of a claim",
         [&] { RIMREQUMT().ListGeneralClaimCandidates(from, to, "", "", "1", "", claim, "Y", "1", "1", "", "2025"); }},
        {"card candidates", [&] { RIMREQUMT().ListGeneralCardCandidates(from, to, "", "", "1", "", "", "2025"); }},
        {"oral candidates",
         [&] { RIMREQUMT().ListOralClaimCandidates(from, to, "", "", "1", "", claim, "Y", "1", "T1"); }},
        {"cancer candidates",
         [&] { RIMREQUMT().ListCancerClaimCandidates(from, to, "04", "1", "", "", "N", "1", "1", "D1", "H1", "N"); }},
        {"general claim totals", [&] { RIMREQUMT().SumGeneralClaimAmounts(claim); }},
        {"general examinees", [&] { RIMREQUMT().ListGeneralClaimExaminees("1", claim, ""); }},
        {"oral examinees", [&] { RIMREQUMT().ListOralClaimExaminees("5", claim, ""); }},
        {"cancer examinees", [&] { RIMREQUMT().ListCancerClaimExaminees("3", claim, ""); }},
        {"unit by key", [&] { RIMREQUET().SelectByKey("1", claim, "25031001"); }},
        {"highest unit number", [] { RIMREQUET().MaxUnitNumber("1", "250310"); }},
        {"highest claim number of a day", [] { RIMREQUET().MaxClaimNumberOfDay("20250310"); }},
        {"units of a claim", [&] { RIMREQUET().ListUnits("1", claim, ""); }},
        {"received sums", [&] { RIMREQUET().SumReceived("1", claim, "25031001"); }},
        {"unit text", [&] { ReadTextIMREQUET("1", claim, "25031001", "TXT1"); }},
        {"line by key", [&] { RIMREQUDT().SelectByKey("1", claim, "25031001", "P0001", "1"); }},
        {"lines of a unit", [&] { RIMREQUDT().ListLines("1", claim, "25031001", "", ""); }},
        {"lines of an examinee", [&] { RIMREQUDT().ListLines("1", claim, "", "P0001", ""); }},
        {"sums per unit and round", [&] { RIMREQUDT().SumByUnit("1", claim); }},
        {"unit totals", [&] { RIMREQUDT().SumUnitTotals("1", claim); }},
        {"cervix lines", [&] { RIMREQUDT().ListCervixLines("1", claim, "25031001"); }},
        {"line text", [&] { ReadTextIMREQUDT("1", claim, "", "P0001", "TXT1"); }},
        {"general results", [] { RIMREQUMT().SelectGeneralCheckupResults("P0001", "01", "1", "20250101"); }},
        {"second-round results", [] { RIMREQUMT().SelectSecondRoundResults("P0001", "01", "2", "20250101"); }},
        {"judgement flags",
         [] {
             // The braces build the visit key in the column order of the tables above: examinee,
             // examination day, book, type, kind and round. The last argument is passed separately
             // and is the order day.
             RIMREQUMT().SelectJudgementFlags({"P0001", "20250101", "1", "1", "01", "1"}, "20250101");
         }},
        {"other judgement flags",
         [] {
             // Takes the same key as the entry before it, so the two flag reads are checked for
             // the same visit.
             RIMREQUMT().SelectOtherJudgementFlags({"P0001", "20250101", "1", "1", "01", "1"}, "20250101");
         }},
        {"general unit sums", [&] { RIMREQUMT().SumGeneralClaimUnit("1", claim, "25031001"); }},
        {"general unit totals", [&] { RIMREQUMT().SumGeneralClaimUnitTotals("1", claim, "25031001"); }},
        {"oral unit sums", [&] { RIMREQUMT().SumOralClaimUnit("5", claim, "25031001"); }},
        {"stomach section", [&] { RIMREQUMT().SumStomachCancerClaim("3", claim, "25031001", "4000"); }},
        {"stomach section with Y1012",
         [&] { RIMREQUMT().SumStomachCancerClaimWithY1012("3", claim, "25031001", "4000"); }},
        {"colon section", [&] { RIMREQUMT().SumColonCancerClaim("3", claim, "25031001", "4000"); }},
        {"colon section with Y1012", [&] { RIMREQUMT().SumColonCancerClaimWithY1012("3", claim, "25031001", "0"); }},
        {"breast section", [&] { RIMREQUMT().SumBreastCancerClaim("3", claim, "25031001"); }},
        {"breast section with Y1012", [&] { RIMREQUMT().SumBreastCancerClaimWithY1012("3", claim, "25031001"); }},
        {"cervix section", [&] { RIMREQUMT().SumCervixCancerClaim("3", claim, "25031001"); }},
        {"cervix section with Y1012", [&] { RIMREQUMT().SumCervixCancerClaimWithY1012("3", claim, "25031001"); }},
        {"liver section", [&] { RIMREQUMT().SumLiverCancerClaim("3", claim, "25031001"); }},
        {"liver section with Y1012", [&] { RIMREQUMT().SumLiverCancerClaimWithY1012("3", claim, "25031001"); }},
        {"stomach health-centre share",
         [&] { RIMREQUMT().SumStomachCancerHealthCentreShare("3", claim, "25031001", "4000"); }},
        {"stomach health-centre share with Y1012",
         [&] { RIMREQUMT().SumStomachCancerHealthCentreShareWithY1012("3", claim, "25031001", "4000"); }},
        {"breast health-centre share", [&] { RIMREQUMT().SumBreastCancerHealthCentreShare("3", claim, "25031001"); }},
        {"breast health-centre share with Y1012",
         [&] { RIMREQUMT().SumBreastCancerHealthCentreShareWithY1012("3", claim, "25031001"); }},
        {"colon health-centre share",
         [&] { RIMREQUMT().SumColonCancerHealthCentreShare("3", claim, "25031001", "4000"); }},
        {"colon health-centre share with Y1012",
         [&] { RIMREQUMT().SumColonCancerHealthCentreShareWithY1012("3", claim, "25031001", "4000"); }},
        {"liver health-centre share", [&] { RIMREQUMT().SumLiverCancerHealthCentreShare("3", claim, "25031001"); }},
        {"liver health-centre share with Y1012",
         [&] { RIMREQUMT().SumLiverCancerHealthCentreShareWithY1012("3", claim, "25031001"); }},
        {"cancer unit header", [&] { RIMREQDOT().SumUnitHeader("3", claim, "25031001"); }},
        {"cancer health-centre header", [&] { RIMREQDOT().SumUnitHealthCentreHeader("3", claim, "25031001"); }},
        {"cancer examinee claim", [&] { RIMREQDOT().SumExamineeClaim("3", claim, "25031001", ""); }},
        {"cancer examinee claim of a claim", [&] { RIMREQDOT().SumExamineeClaim("3", claim, "", ""); }},
        {"cancer examinee claim with Y1012",
         [&] { RIMREQDOT().SumExamineeClaimWithY1012("3", claim, "25031001", "P0001"); }},
        {"cancer examinee share", [&] { RIMREQDOT().SumExamineeHealthCentreShare("3", claim, "25031001", ""); }},
        {"cancer examinee share with Y1012",
         [&] { RIMREQDOT().SumExamineeHealthCentreShareWithY1012("3", claim, "", "P0001"); }},
        {"cancer unit totals", [&] { RIMREQDOT().SumUnitTotals("3", claim, "25031001", ""); }},
        {"cancer unit totals with Y1012", [&] { RIMREQDOT().SumUnitTotalsWithY1012("3", claim, "", ""); }},
    };
    // Runs the operations and collects the plans that read a whole table. They are gathered before
    // the check, so one run reports all the offenders and not just the first.
    const QStringList scans = fullScans("QVSOCSD", ops);
    // An empty list is the pass. Otherwise the scans are printed one per line.
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

// The two engines plan on their own, so an index that serves a statement on one is no proof for
// the other.
QVS_BOTH_ENGINES(IndexedLists);
