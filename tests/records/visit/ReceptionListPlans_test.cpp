// The period and day lists of the reception section find their rows through
// indexes on both engines: a plan that reads a whole table fails.
#include "ReceptionListFixture.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/master/RIMMANAMT.h"
#include "records/visit/RIMRESVPT.h"
#include "support/PlanCheck.h"
#include <QRegularExpression>
#include <functional>

// Checks how the statements reach their rows, not what they return. The tests need tables large
// enough for an index to pay off, which the few rows of the parent fixture are not.
class ReceptionListPlans : public ReceptionListTest {
protected:
    // Some hundreds of visits over a month with their items, receipts, findings,
    // questionnaires, package lines and notices, among the examinees and workplaces
    // of a site, with the engine's statistics, so that the planner prices the
    // statements as on a site's tables.
    void SetUp() override
    {
        ReceptionListTest::SetUp();
        if (!ready())
            return;
        // One transaction: the rows are written with plain statements, which join no scope.
        db::Session& s = db::Databases::session("QVSOCSD");
        s.begin();
        // Adds examinees Q0400 to Q5999 and workplaces C0400 to C2999, none of which gets a visit.
        // Their two notices each lie in 2024: for i = 400 on 20240510 and 20240511, with types 01
        // and 02. That makes 11200 notices outside March 2025, so a period's notices are a small
        // part of the table.
        for (int i = 400; i < 6000; ++i) {
            // Padded to four digits, which keeps the patient numbers equally long and the resident
            // number at 2 + 4 + 7 = 13 characters.
            const QString n = QString::number(i).rightJustified(4, '0');
            examinee("Q" + n, "77" + n + "1234567", "이름" + n);
            if (i < 3000)
                workplace("C" + n, "1", "회사" + n);
            // Notices given in the year before.
            for (int k = 0; k < 2; ++k)
                putRow(IMMANAMTRow{
                    .PATNUM = "Q" + n,
                    .EXMKND = "01",
                    .ORDDAT = QStringLiteral("2024%1%2").arg(i % 12 + 1, 2, 10, QLatin1Char('0')).arg(k + 10),
                    .ORDTYP = "0" + QString::number((i + k) % 4 + 1)});
        }
        // The 400 examinees with a visit, Q0000 to Q0399, one visit each. Their numbers join up
        // with the first loop without overlapping, so no examinee or workplace is written twice.
        for (int i = 0; i < 400; ++i) {
            const QString n = QString::number(i).rightJustified(4, '0');
            const QString pat = "Q" + n;
            // Spreads the visits over the 1st to the 28th. The day 20250310 used by the tests is
            // hit by i = 9, 37, 65 and so on up to 373, which makes 14 visits.
            const QString day = QStringLiteral("202503%1").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            // The visits share the workplaces C0000 to C0039, ten visits each. The workplace has
            // its row by then or gets it in this pass, as i % 40 is never above i.
            const QString cust = "C" + QString::number(i % 40).rightJustified(4, '0');
            workplace("C" + n, "1", "회사" + n);
            examinee(pat, "77" + n + "1234567", "이름" + n);
            // Every third visit, starting with the first, gets status D and the others B: 134
            // against 266. Both states are thus present when a list filters by status.
            visit(pat, day, {{"STATUS", i % 3 ? "B" : "D"}, {"CUSTCD", cust}, {"REQDAT", day}, {"JUGTYP", "Y"}});
            // Three items per visit, 1200 in all. The tests below ask for two of these codes by
            // name, L0FB2570 and E6541.
            for (const char* code : {"L0FB2570", "G2101", "E6541"})
                item(pat, day, code, {{"RESLT1", "250"}, {"SPCNO1", "S" + n}});
            putRow(receiptRow(pat, day, "1", {{"EXMDAT", day}, {"RCPTYP", "Y"}}));
            // A charge row with money in it, booked to the receipt above. The test of the day
            // figures adds rows without money next to these.
            putRow(IMMAGAMTRow{.PATNUM = pat, .EXMDAT = day, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01",
                               .EXMSEQ = "1", .ORDDAT = day, .ORDNUM = "1", .CASAMT = "1000", .CARAMT = "0",
                               .RECDAT = day, .RECNUM = "1"});
            // From here on the rows repeat the key values that visitOn gives a visit: form 1, kind
            // 01, round 1 and the same day. With other values they would belong to no visit, and
            // the joins would have nothing to find.
            putRow(IMEXRAYTRow{.PATNUM = pat,
                               .ORDDAT = day,
                               .EXMCOD = "G2101",
                               .JUGCOD = "X04",
                               .EXMDAT = day,
                               .EXMSBK = "1",
                               .EXMTYP = "1",
                               .EXMKND = "01",
                               .EXMSEQ = "1"});
            putRow(IMPOLTOTRow{.PATNUM = pat,
                               .EXMDAT = day,
                               .EXMSBK = "1",
                               .EXMTYP = "1",
                               .EXMKND = "01",
                               .EXMSEQ = "1",
                               .ORDDAT = day,
                               .DOCTOR = "DN1"});
            putRow(IMRESVPTRow{.PATNUM = pat,
                               .EXMDAT = day,
                               .EXMSBK = "1",
                               .EXMTYP = "1",
                               .EXMKND = "01",
                               .EXMSEQ = "1",
                               .PKGCOD = "PK1",
                               .PKGAMT = "0",
                               .ORDDAT = day,
                               .EXAMYY = "2025"});
            putRow(IMJUDGMTRow{.PATNUM = pat,
                               .EXMDAT = day,
                               .EXMSBK = "1",
                               .EXMTYP = "1",
                               .EXMKND = "01",
                               .EXMSEQ = "1",
                               .ORDDAT = day,
                               .JUGCOD = "J1",
                               .JUGTYP = "R"});
            // The notice type runs through 01 to 04, so each of the four types has 100 notices in
            // March.
            putRow(
                IMMANAMTRow{.PATNUM = pat, .EXMKND = "01", .ORDDAT = day, .ORDTYP = "0" + QString::number(i % 4 + 1)});
        }
        // Committed before the statistics are taken, so that they cover the new rows.
        s.commit();
        // Only PostgreSQL is given fresh statistics here; on SQLite the plans are made without
        // this step.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

TEST_P(ReceptionListPlans, PeriodAndDayListsFindTheirRowsThroughAnIndex)
{
    // A window of three days. It holds 42 of the 400 visits, 14 a day, few enough that reading
    // through an index is the cheaper way. Several operations capture both dates by reference, so
    // they must outlive the list.
    const QString f = "20250310", t = "20250312";
    // Each entry pairs a name with a call of the list. Most optional filters are left empty, since
    // an unfiltered period or day leaves the planner the least to narrow the rows by. A new list
    // of the reception section belongs here as well if its plan is to be checked.
    const std::vector<PlannedOperation> ops = {
        {"an examinee's visits",
         [] {
             RIMRESVMT().ListPatientVisits({"Q0001", "", "", "", "", ""}, "", "KND");
         }},
        {"any visit of an examinee", [] { RIMRESVMT().AnyVisitOfExaminee("Q0001"); }},
        {"an examinee's keys", [&] { RIMRESVMT().ListPatientVisitKeys("Q0001", f, t, ""); }},
        {"an examinee's history", [&] { RIMRESVMT().ListPatientHistory("Q0001", f, t, "", "", "", ""); }},
        {"an examinee's packages", [] { RIMRESVMT().ListPackagesUpToDate("Q0001", "", "", "", "", "", ""); }},
        {"the rounds of an employee file's examinees",
         [] {
             // These are the resident numbers that SetUp gave Q0001 and Q0002: 77, the four
             // digits, then 1234567.
             RIMRESVMT().ListRoundsOfResidents({{"7700011234567", "01"}, {"7700021234567", "02"}}, "1", "A", "1",
                                               "2025");
         }},
        {"an examinee's round held", [] { RIMRESVMT().HoldRoundVisits("Q0001", "1", "A", "01", "1", "2025"); }},
        {"an examinee's rounds", [&] { RIMRESVMT().ListPatientAllVisits("Q0001", "", "20250101", "20251231"); }},
        {"day visits", [] { RIMRESVMT().ListDayVisits("20250310", "", "B", ""); }},
        {"day visit counts", [] { RIMRESVMT().CountDayVisitClasses("20250310", "", ""); }},
        {"day sums per workplace", [] { RIMRESVMT().SumDayByCompany("20250310", "", "", ""); }},
        {"day sum rows per workplace", [] { RIMRESVMT().CountDayByCompany("20250310", "", "", ""); }},
        {"day counts per doctor", [] { RIMRESVMT().CountByDoctor("20250310", "B", "", ""); }},
        {"calendar day", [] { RIMRESVMT().ListDayByStatus("20250310", ""); }},
        {"calendar month", [&] { RIMRESVMT().CountDaysByStatus(f, t); }},
        {"calendar day's visits", [] { RIMRESVMT().ListDayByCompanyPackage("20250310", "", "", "", "", "", "", ""); }},
        {"day amounts", [] { RIMRESVMT().SumDayAmounts("20250310", ""); }},
        {"day figures after a save", [] { RIMRESVMT().SumDayFigures("20250310", "", true, true); }},
        {"day figures and doctors after a save", [] { RIMRESVMT().SumDayFigures("20250310", "", true, true, "B"); }},
        {"reception status",
         [&] { RIMRESVMT().ListForReception(f, t, "", "", "", "", "", "", "", "AM", "1300", "", "PNM", "A"); }},
        {"status list's first tab",
         [&] {
             // This overload names the set of columns to read first. It is listed apart from the
             // plain call because other columns can lead to another plan.
             RIMRESVMT().ListForReception(RIMRESVMT::ReceptionColumns::StatusTab, f, t, "", "", "", "", "", "", "",
                                          "AM", "1300", "", "ORD", "D");
         }},
        {"status list's third tab",
         [&] {
             // Another column set, with the filters and the sort order changed too.
             RIMRESVMT().ListForReception(RIMRESVMT::ReceptionColumns::ClassTab, f, t, "", "", "", "", "B", "", "1",
                                          "", "", "", "INT", "A");
         }},
        {"bulk reservation",
         [&] { RIMRESVMT().ListForBatchReservation(f, t, "", "", "", "", "A", "C0001", "", "ORD", "D"); }},
        {"bulk reservation remarks",
         [&] { RIMRESVMT().ListRemarksForBatchReservation(f, t, "", "", "", "", "A", "C0001"); }},
        {"receipts of the exam days", [&] { RIMRESVMT().ListWithReceipts(f, t, "", "", "", "", "", "Y", "x"); }},
        {"first and later rounds", [] { RIMRESVMT().FirstAndSecondRoundDates("Q0001", "20250302", "1", "1", "01"); }},
        {"previous rounds", [] { RIMRESVMT().PreviousThreeRoundDates("Q0001", "20250310"); }},
        {"specimen items", [&] { RIMRESVMT().ListWithSpecimenItems(f, t, "", "", "", "", "B", "", "L", "", "", "Y"); }},
        {"specimen item",
         [&] { RIMRESVMT().ListWithSpecimenItem(f, t, "", "", "", "", "B", "", "", "", "", "", "L0FB2570"); }},
        {"exchange", [&] { RIMRESVMT().ListForDownload(f, t, "", "", "", "", "", "", "", "", "", "", "", "ASD"); }},
        {"specimen numbers", [&] { RIMRESVMT().ListWithSpecimenNumbers(f, t, "", "", "", "", "", "", "", ""); }},
        {"re-examinations", [&] { RIMRESVMT().ListForReexamRegistration(f, t, "", "", "", "", ""); }},
        {"unclaimed", [&] { RIMRESVMT().ListUnclaimed(f, t, "", "", "", "", "", "", "", "", "CST"); }},
        {"by doctor", [&] { RIMRESVMT().ListByDoctorForCorrection(f, t, "", "", "", "", "", "", ""); }},
        {"by consent", [&] { RIMRESVMT().ListByAgreementForCorrection(f, t, "", "", "", "", "", "", "Y"); }},
        {"by dentist", [&] { RIMRESVMT().ListOralExamForCorrection(f, t, "", "", "", "", "", "", "DN1"); }},
        {"state funding", [] { RIMRESVMT().ListForEdiCorrection("20250101", "20251231", "C0001", "2025", "N"); }},
        {"bulk item", [&] { RIMRESVMT().ListAged40ForItem(f, t, "", "", "", "1", "", "E6541", "", "ADD"); }},
        {"chest X-ray notices", [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "01", "N"); }},
        {"liver notices", [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "02", "Y"); }},
        {"kidney notices", [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "03", ""); }},
        {"blood notices", [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", "04", ""); }},
        {"notice counts", [&] { RIMRESVMT().CountImmediateNotifications(f, t); }},
        {"not sent for judgement", [&] { RIMRESVMT().CountJudgementPending(f, t, "", "JGN"); }},
        {"not judged", [&] { RIMRESVMT().CountJudgementPending(f, t, "", "JGY"); }},
        {"pending visits", [] { RIMRESVMT().ListJudgementPending("20250310", "", "", "JGY"); }},
    };
    // The operations are checked in one go, and the failure message lists what was found, so
    // several bad plans show in a single run.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

// The day figures after every save read the day's payments without the day's
// receptions' charge rows, which carry no money: on a busy day those are most of
// the day's rows.
TEST_P(ReceptionListPlans, DayFiguresReadThePaymentsWithoutTheReceptionsRows)
{
    db::Session& s = db::Databases::session("QVSOCSD");
    s.begin();
    // Adds 600 charge rows without money to the 14 paid ones that SetUp wrote for this day. If the
    // statement read all rows of the day, it would go through over forty times as many as it
    // needs. The Z numbers have no visit or examinee, which does not matter here, as only the
    // charge table has to grow.
    for (int i = 0; i < 600; ++i)
        putRow(IMMAGAMTRow{.PATNUM = "Z" + QString::number(i).rightJustified(4, '0'),
                           .EXMDAT = "20250310",
                           .EXMSBK = "1",
                           .EXMTYP = "1",
                           .EXMKND = "01",
                           .EXMSEQ = "1",
                           .ORDDAT = "20250310",
                           .ORDNUM = "1",
                           .CASAMT = "0",
                           .CARAMT = "0"});
    s.commit();
    // The statistics taken in SetUp do not know these rows, so they are taken again. Otherwise
    // PostgreSQL would plan for a day of 14 rows.
    if (engine() == db::Engine::PostgreSQL)
        analyze("QVSOCSD");
    // Both flags are off here, unlike in the other calls of SumDayFigures, and the steps are
    // joined into one text so that the index name can be sought in it.
    const QString steps =
        planSteps("QVSOCSD", {"day figures", [] { RIMRESVMT().SumDayFigures("20250310", "", false, false); }})
            .join(" | ");
    // The case is ignored because PostgreSQL folds unquoted names to lower case, while the index
    // name is written in capitals here.
    EXPECT_TRUE(steps.contains("IMMAGAMT_PAY", Qt::CaseInsensitive)) << steps.toStdString();
}

// The correction lists of every workplace read the period's visits by their date
// on SQLite (left to itself it fetches each workplace's visits of the period in
// turn); a workplace's list seeks that workplace's visits.
TEST_P(ReceptionListPlans, CorrectionListsOfEveryWorkplaceReadTheVisitsByDate)
{
    // The checks below compare the wording of SQLite's plan, which PostgreSQL does not share.
    // GTEST_SKIP also leaves the test body.
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    // The whole month, and with it every visit SetUp wrote. The date range thus narrows little,
    // which makes a detour through the workplaces tempting for the planner.
    const QString f = "20250301", t = "20250331";
    struct Case {
        const char* name;
        // The workplace is left open as the only parameter, so the same list can be planned for
        // every workplace and for a single one.
        std::function<void(const QString& custcd)> list;
    };
    // The doctor list appears twice, with a doctor and with an empty one, because the two calls
    // may be planned differently.
    const std::vector<Case> cases = {
        {"by doctor", [&](const QString& c) { RIMRESVMT().ListByDoctorForCorrection(f, t, "", "", "", "", c, "", "D1"); }},
        {"without a doctor", [&](const QString& c) { RIMRESVMT().ListByDoctorForCorrection(f, t, "", "", "", "", c, "", ""); }},
        {"by consent", [&](const QString& c) { RIMRESVMT().ListByAgreementForCorrection(f, t, "", "", "", "", c, "", "Y"); }},
    };
    for (const Case& c : cases) {
        // The empty braces make an empty text, which stands for every workplace.
        const QString every = planSteps("QVSOCSD", {c.name, [&] { c.list({}); }}).join(" | ");
        // A is the alias of the visit table in the statement. SQLite writes a range as > and <
        // even where the bounds are included, so this text also fits a period with both ends.
        EXPECT_TRUE(every.contains("SEARCH A USING INDEX IMRESVMT_ORD (ORDDAT>? AND ORDDAT<?)"))
            << c.name << ": " << every.toStdString();
        const QString one = planSteps("QVSOCSD", {c.name, [&] { c.list("C0001"); }}).join(" | ");
        // With one workplace given, the step that seeks by workplace and period is expected
        // instead. Its text comes from workplacePeriodStep, shared with the specimen number test
        // below.
        EXPECT_TRUE(one.contains(workplacePeriodStep())) << c.name << ": " << one.toStdString();
    }
}

// The desk reads the day's figures after every save: its two counts of sum rows
// read the day's entries of IMRESVMT_ORD once, in their order, not the visit rows
// nor a sort of them.
TEST_P(ReceptionListPlans, DayFigureCountsReadTheDayIndexAlone)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    // Both flags are on, so both counts are part of the plan. The steps are kept as a list because
    // they are counted one by one below.
    const QStringList steps =
        planSteps("QVSOCSD", {"day figures", [] { RIMRESVMT().SumDayFigures("20250310", "2", true, true); }});
    const QString plan = steps.join(" | ");
    // COVERING means that SQLite answers from the index alone and does not fetch the visit rows.
    // Exactly one such step is allowed: two would mean that the day is read once for each count,
    // none that the visit rows are fetched after all.
    EXPECT_EQ(steps.filter(QRegularExpression("^SEARCH A USING COVERING INDEX IMRESVMT_ORD \\(ORDDAT=\\?")).size(), 1)
        << plan.toStdString();
    // SQLite builds such a tree when rows do not arrive in the order of their groups. Its absence
    // shows that the order of the index is used.
    EXPECT_TRUE(steps.filter("TEMP B-TREE FOR GROUP BY").isEmpty()) << plan.toStdString();
}

// A notice list reads the period's item rows of its class's codes first and then
// seeks each of their visits by its key, not every visit of the period.
TEST_P(ReceptionListPlans, NoticeClassesReadThePeriodsItemRowsFirst)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    const QString f = "20250301", t = "20250331";
    // The four classes look for different item codes, so each gets a plan of its own and is
    // checked by itself.
    for (const char* cls : {"01", "02", "03", "04"}) {
        const QStringList steps = planSteps(
            "QVSOCSD", {cls, [&] { RIMRESVMT().ListImmediateNotifications(f, t, "", "", "", "", "", cls, ""); }});
        const QString plan = steps.join(" | ");
        // E is the alias of the item rows. The index has to be entered by code first and then by a
        // range of dates; whether it also covers the statement is left open.
        const QStringList items =
            steps.filter(QRegularExpression("^SEARCH E USING (COVERING )?INDEX IMEXAMMT_ITEM \\(EXMCOD=\\? AND ORDDAT>"));
        EXPECT_EQ(items.size(), 1) << cls << ": " << plan.toStdString();
        // The name of the index is left open. What counts is that a visit is sought by patient
        // number and examination date, one at a time.
        const QStringList visits = steps.filter(QRegularExpression("^SEARCH A USING INDEX \\S+ \\(PATNUM=\\? AND EXMDAT=\\?"));
        EXPECT_EQ(visits.size(), 1) << cls << ": " << plan.toStdString();
        // SQLite lists the steps from the outer loop to the inner one, so the items standing first
        // means that they lead to the visits. A missing step would give position -1, which is why
        // the two counts above are needed for this comparison to mean something.
        EXPECT_LT(plan.indexOf(QRegularExpression("SEARCH E ")), plan.indexOf(QRegularExpression("SEARCH A ")))
            << cls << ": " << plan.toStdString();
    }
}

// The status list's specimen numbers of the whole period: the distinct numbers of
// each visit from the item rows' own index, with no temporary tree for them, and
// each visit then sought by its key; a workplace's from its visits of the period.
TEST_P(ReceptionListPlans, SpecimenNumbersOfThePeriodComeFromTheItemRowsIndex)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    // Again the whole month, so the period itself hardly limits the rows.
    const QString f = "20250301", t = "20250331";
    const QString every =
        planSteps("QVSOCSD", {"every workplace", [&] {
                                  RIMRESVMT().ListWithSpecimenNumbers(f, t, "", "", "", "", "", "", "", "");
                              }}).join(" | ");
    // The distinct numbers come from the index entries of the period alone, without reading the
    // item rows themselves.
    EXPECT_TRUE(every.contains("SEARCH E USING COVERING INDEX IMEXAMMT_SPC (ORDDAT>? AND ORDDAT<?)"))
        << every.toStdString();
    // Without this tree the duplicates must fall out by the order of the index, where equal
    // numbers of a visit lie next to each other.
    EXPECT_FALSE(every.contains("TEMP B-TREE FOR DISTINCT")) << every.toStdString();
    // The visits follow from the items found: each is sought by its key, and the period's visits
    // are not read as a whole.
    EXPECT_TRUE(every.contains(QRegularExpression("SEARCH A USING INDEX \\S+ \\(PATNUM=\\? AND EXMDAT=\\?")))
        << every.toStdString();
    // C0001 has ten of the 400 visits, so starting from its visits of the period is the shorter
    // way, and the plan has to turn round.
    const QString one =
        planSteps("QVSOCSD", {"one workplace", [&] {
                                  RIMRESVMT().ListWithSpecimenNumbers(f, t, "", "", "", "", "", "C0001", "", "");
                              }}).join(" | ");
    EXPECT_TRUE(one.contains(workplacePeriodStep())) << one.toStdString();
}

// Without this instantiation GoogleTest would run none of the tests above. The tests that read
// SQLite's wording skip themselves on the other engine.
QVS_BOTH_ENGINES(ReceptionListPlans);
