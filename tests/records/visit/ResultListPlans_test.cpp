// The result, report, claim and closing lists over a year of visits reach their
// rows through the visit table's date index (or a key or claim index) and the key
// indexes of the tables their sub-selects read, on both engines: a plan that reads
// a whole table fails.
#include <QDate>
#include "ResultListFixture.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/RIMJUDG7T.h"
#include "records/exam/RIMEXAMMT.h"
#include "support/PlanCheck.h"

// Fills a year of visits and checks, for each list operation, the plan the database engine chooses
// rather than the rows it returns. SetUp adds the bulk rows to the base fixture's visits and
// commits them before any statistics are gathered. The tests then hand named calls to fullScans,
// which must report nothing, or to planSteps, whose joined text must contain given index steps.
// Tests that look for exact step texts run on SQLite alone, because those texts are its planner's
// wording. A second fixture repeats the fill without claim numbers, so that the statistics of the
// claim columns mislead the planner as far as they can.
class ResultListPlans : public ResultListTest {
protected:
    QStringList tables() const override
    {
        // The names are appended to the base list, so the base fixture's own rows still find their
        // tables. SetUp below fills IMJUDG7T; the other four get no rows from it.
        return ResultListTest::tables() << "IMREQTMT" << "IMREQUMT" << "IMREQEMT" << "IMJUDG7T" << "QVSITEMT";
    }
    // Some hundreds of visits over a year with their items, findings, package lines
    // and questionnaires, with the engine's statistics, so that the planner prices
    // the statements as on a site's tables.
    void SetUp() override
    {
        // A return inside the base SetUp leaves that function only, so ready() has to be asked
        // again here before any row is written.
        ResultListTest::SetUp();
        if (!ready())
            return;
        // The whole fill is one transaction. It must be committed before analyze() below, so that
        // the statistics describe the filled tables.
        db::TransactionScope fill;
        // Creates W0000 to W0199, but the visits below use i % 20 and so fall on W0000 to W0019,
        // 30 visits each. A filter on W0001 therefore keeps 30 of the 600 visits.
        for (int w = 0; w < 200; ++w)
            workplace(QStringLiteral("W%1").arg(w, 4, 10, QLatin1Char('0')), "1", QStringLiteral("회사%1").arg(w));
        for (int i = 0; i < 600; ++i) {
            // Visits i and i + 300 belong to one examinee: i = 1 and i = 301 both give Q0001. Each
            // of the 300 examinees thus has two visits, and a search by examinee is far narrower
            // than one by a long period.
            const QString patnum = QStringLiteral("Q%1").arg(i % 300, 4, 10, QLatin1Char('0'));
            // The examinee is added in the first half only; visit i + 300 would insert the same
            // number a second time.
            if (i < 300)
                examinee(patnum, QStringLiteral("90%1").arg(i, 11, 10, QLatin1Char('0')), "이름" + patnum);
            // The days run from 20250101 (i % 360 = 0) to 20251226 (359). Visits 360 to 599 start
            // again at 20250101, so the first 240 days hold two visits each and the remaining 120
            // days one.
            const QString day = QDate(2025, 1, 1).addDays(i % 360).toString("yyyyMMdd");
            const QString label = QStringLiteral("L%1").arg(i);
            // The modulus of each column sets how selective it is: a third of the visits are "D",
            // and each claim number U0 to U49 and C0 to C49 is shared by twelve visits. An
            // examinee's two visits differ in the round as well as the date.
            visit(label, {{"PATNUM", patnum},
                          {"EXMDAT", day},
                          {"EXMSEQ", i < 300 ? "1" : "2"},
                          {"ORDDAT", day},
                          {"STATUS", i % 3 ? "B" : "D"},
                          {"CUSTCD", QStringLiteral("W%1").arg(i % 20, 4, 10, QLatin1Char('0'))},
                          {"URQNUM", QStringLiteral("U%1").arg(i % 50)},
                          {"CRQNUM", QStringLiteral("C%1").arg(i % 50)},
                          {"CRQAMT", "100"}});
            // Three item rows a visit make 1800 in all. E0 holds "*" and the other two "5"; E0 is
            // also the item the X-ray lists are asked for.
            for (int k = 0; k < 3; ++k)
                item(label, QStringLiteral("E%1").arg(k), {{"RESLT1", k ? "5" : "*"}});
            // Odd visits get a finding of class R and even ones B, so a filter on the class keeps
            // about half. The rows that follow give each visit one line in each joined table, with
            // the codes the operations below ask for, such as P0055.
            finding(label, "J1", i % 2 ? "R" : "B");
            measure(label, "J1", "2", "M1");
            packageLine(label, "P0055", "07");
            xray(label, "E0", "X02");
            questionnaire(label);
            // The same i % 3 test as for STATUS "D" above, so the judgement rows belong to the 200
            // judged visits. key() looks the label up with at(), so visit() must come first for
            // that label.
            if (i % 3 == 0) {
                const Key k = key(label);
                RIMJUDG7T().Insert({.PATNUM = k.PATNUM, .EXMDAT = k.EXMDAT, .EXMSBK = k.EXMSBK, .EXMTYP = k.EXMTYP,
                                    .EXMKND = k.EXMKND, .EXMSEQ = k.EXMSEQ, .ORDDAT = k.ORDDAT, .JUGDAT = day});
            }
        }
        fill.commit();
        // PostgreSQL estimates row counts from gathered statistics; straight after a bulk load it
        // could still be planning with defaults.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
    }
};

// Runs each operation once with arguments that some index can serve. The scans are collected
// before the one expectation, so a single run reports each offending operation instead of stopping
// at the first.
TEST_P(ResultListPlans, PeriodAndKeyListsUseTheirIndexes)
{
    // Two days hold four of the filled visits (i = 59, 60, 419 and 420). With so few rows wanted,
    // reading a whole table has no excuse.
    const QString from = "20250301", to = "20250302";
    const std::vector<PlannedOperation> ops = {
        {"consultation list",
         [&] { RIMRESVMT().ListForConsultation(from, to, "", "", "", "", "", "", "", "", "", "", "", "ORD", "D"); }},
        {"consultation list of an examinee",
         [&] {
             // The long period is deliberate: from 20230101 to 20250302 it takes in 122 of the
             // filled visits, while Q0001 has two in the whole year. The examinee's number, not
             // the date, is the narrow way in.
             RIMRESVMT().ListForConsultation("20230101", to, "Q0001", "", "", "", "", "", "", "", "", "", "OK", "PNM",
                                             "A");
         }},
        {"cancer-screening entry list",
         [&] { RIMRESVMT().ListForCancerEntry(from, to, "", "", "", "", "", "", "", "Y", "", "", "", "ORD", "D"); }},
        {"cancer-screening entry list of an examinee",
         [&] {
             RIMRESVMT().ListForCancerEntry("20230101", to, "Q0001", "", "", "", "", "", "", "", "", "", "", "PNM",
                                            "A");
         }},
        {"cancer-screening judgement list",
         [&] {
             RIMRESVMT().ListForCancerJudgement(from, to, "", "", "", "", "", "", "", "", "Y", "", "", "04", "", "ORD",
                                                "D");
         }},
        {"abnormal results", [&] { RIMRESVMT().ListAbnormalResults(from, to, "", "", "", "", ""); }},
        {"an examinee's rounds", [&] { RIMRESVMT().ListPatientRounds("Q0001", from, to); }},
        {"an examinee's exam year", [] { RIMRESVMT().ListByExamYear("Q0001", "", "1", "2025"); }},
        {"round-one visits of an import's examinees",
         [] {
             RIMRESVMT().ListRoundOneByExamYear({"Q0001", "Q0002", "Q0003"}, "2025");
         }},
        {"X-ray readings and findings of a period", [&] { RIMEXRAYT().ListReadingsForPeriod(from, to, "", "E0"); }},
        {"X-ray readings of an examinee", [&] { RIMEXRAYT().ListReadingsForPeriod("20230101", to, "Q0001", "E0"); }},
        {"X-ray reading with findings",
         [&] { RIMRESVMT().ListWithXrayItem(from, to, "", "", "", "", "", "", "E0", "A"); }},
        {"X-ray reading visits", [&] { RIMRESVMT().ListForXrayReading(from, to, "", "", "", "", "", ""); }},
        {"X-ray reading visits of an examinee",
         [&] { RIMRESVMT().ListForXrayReading("20230101", to, "", "", "", "", "", "Q0001"); }},
        {"judgement list without findings",
         [&] {
             RIMRESVMT().ListForJudgement(from, to, "", "", "", "", "", "", "", "", "Y", "", "A", "01", "ST", "ORD",
                                          "D");
         }},
        {"judgement list of a class",
         [&] {
             RIMRESVMT().ListForJudgement(from, to, "", "", "", "", "", "", "", "", "", "", "R", "", "", "PNO", "A");
         }},
        {"judgement status", [&] { RIMRESVMT().ListWithJudgementClass(from, to, "", "", "01", "", "", "", ""); }},
        {"second remarks", [&] { RIMRESVMT().ListWithRemark2(from, to, "", "", "", "", "", "", "", "DPT", "D"); }},
        {"an examinee's remarks", [] { RIMRESVMT().ListWithRemark2ByPatient("Q0001", "20250310"); }},
        {"an earlier visit", [] { RIMRESVMT().AnyVisitBefore("Q0001", "20250310"); }},
        {"automatic judgement", [&] { RIMRESVMT().ListAutoJudgeCandidates("", "", "", "", "", from, to, ""); }},
        {"open follow-ups", [&] { RIMRESVMT().ListAutoJudgeOpen("", "", "", "", "", from, to, "", "R"); }},
        {"life transition",
         [&] { RIMRESVMT().ListLifeTransition(from, to, "", "", "", "", "", "", "", "", "", "", "PNM", "D"); }},
        {"life transition with judgement dates",
         [&] { RIMRESVMT().ListLifeTransitionJudged(from, to, "", "", "", "", "", "", "", "", "ORD", "D"); }},
        {"life transition of a workplace with judgement dates",
         [&] { RIMRESVMT().ListLifeTransitionJudged(from, to, "", "", "", "", "", "W0001", "", "", "PNM", "A"); }},
        {"received visit of a key",
         [] {
             // Q0001's first-round visit was filled with the date 20250102, so this key finds no
             // row. What is checked is how the statement would search, which does not need a
             // match.
             RIMRESVMT().SelectReceivedByKey({"Q0001", "20250101", "1", "1", "01", "1"}, "", "");
         }},
        {"questionnaires",
         [&] { RIMRESVMT().ListWithHealthQuestionnaire(from, to, "", "", "", "", "", "", "", "TIM", "D"); }},
        // With the group flag the workplace rows are found by their parent code, which
        // the workplace table does not declare (nor index) yet: not checked here.
        {"re-examination",
         [&] { RIMRESVMT().ListForReexamination(from, to, "", "", "", "", "", "", "", "Y", "N", "ENM"); }},
        {"re-examination notices",
         [&] { RIMRESVMT().ListForReexamNotice(from, to, "", "", "", "", "", "", "", "DPT", "A"); }},
        {"printed reports", [&] { RIMRESVMT().ListPrinted(from, to, "", "", "", "", "", "", "CST", "D"); }},
        {"period of a package pattern",
         [&] { RIMRESVMT().DateRangeByPackagePattern(from, to, "", "", "01", "1", ""); }},
        {"result reports",
         [&] { RIMRESVMT().ListForResultReport(from, to, "", "", "", "", "", "", "", "Y", "DOT", "D"); }},
        {"student reports", [&] { RIMRESVMT().ListForReport(from, to, "", "", "", "", "", "", "", "", "DPT", "A"); }},
        {"first and later rounds",
         [] { RIMRESVMT().FirstAndLaterRoundDates("Q0001", "20250101", "1", "1", "01", "2"); }},
        {"first rounds of a period", [&] { RIMRESVMT().ListFirstRoundsOfPeriod(from, to, "", "", "", "W0001", ""); }},
        {"previous rounds", [] { RIMRESVMT().PreviousRoundDates("Q0001", "", "", "", "", "1", "20250310"); }},
        {"latest examination",
         [] {
             RIMRESVMT().LatestExamDate({"Q0001", "", "1", "1", "01", "1"});
         }},
        {"by package", [&] { RIMRESVMT().ListByPackage(from, to, "", "", "", "", "", "", "", "P0055", "PKG", "D"); }},
        {"by item", [&] { RIMRESVMT().ListForItemReport(from, to, "", "", "", "", "", "", "TOO"); }},
        {"by package pattern",
         [&] { RIMRESVMT().ListByPackagePattern(from, to, "", "", "01", "", "", "", "", "ORD", "D"); }},
        {"kind group counts", [&] { RIMRESVMT().CountByKindGroup(from, to, "W0001"); }},
        {"claim conversion", [&] { RIMRESVMT().ListForClaimConversion("", "", "", "", "", from, to, "", "", ""); }},
        {"completed without insurer claim",
         [&] { RIMRESVMT().ListCompletedWithoutInsurerClaim("", "", "", "", "", from, to, "", ""); }},
        {"by insurer claim", [&] { RIMRESVMT().ListByInsurerClaim("", "", "", "", "", from, to, "", "U1"); }},
        {"judgeable, not requested", [&] { RIMRESVMT().ListJudgeableNotRequested("", "", "", "", "", from, to, ""); }},
        {"companion packages", [&] { RIMRESVMT().ListWithCompanionPackages("", "", "", "", "", from, to, ""); }},
        {"insurer transmission",
         [&] { RIMRESVMT().ListForInsurerClaim(from, to, "", "", "", "", "", "W0001", "2025", "Y"); }},
        {"insurer claim total", [&] { RIMRESVMT().SumClaimAmount(from, to, "1", "U1", "INS"); }},
        {"oral claim total", [&] { RIMRESVMT().SumClaimAmount(from, to, "1", "T1", "TOO"); }},
        {"workplace claim period", [] { RIMRESVMT().ClaimDateRange("C1", "CRQ"); }},
        {"insurer claim period", [] { RIMRESVMT().ClaimDateRange("U1", ""); }},
        {"tax invoice visits", [] { RIMRESVMT().TaxInvoiceDateRange("20250320", "0001", "2", "CST"); }},
        {"tax invoice claim periods", [] { RIMRESVMT().TaxInvoicePeriod("20250320", "0001"); }},
        {"workplace claim lines", [] { RIMRESVMT().ListByCompanyClaim("C1", "", "", ""); }},
        {"workplace claim lines of a period", [&] { RIMRESVMT().ListByCompanyClaim("", from, to, "W0001"); }},
        {"visit to close",
         [] {
             RIMRESVMT().ListForClosing({"Q0001", "20250101", "1", "1", "01", "1"}, "20250101", "I");
         }},
    };
    // One line for each whole-table read found; joined by line breaks they form the failure
    // message.
    const QStringList scans = fullScans("QVSOCSD", ops);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

// A list of every workplace's visits by date reads the period's visits in date
// order and sorts each day's only; one workplace's are sought by its code.
TEST_P(ResultListPlans, EveryWorkplacesListByDateReadsThePeriodInDateOrder)
{
    // The expected texts below are literal SQLite plan steps. PostgreSQL words its plans
    // differently, so this test cannot read them there.
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the steps are read as the embedded file's planner words them";
    // The period covers the whole year on purpose. It excludes none of the filled visits, so the
    // planner gains nothing from the range itself, and the index has to be worth using for its
    // date order.
    const QString from = "20250101", to = "20251231";
    // Both calls of a case differ in the workplace argument alone, so a different plan can be put
    // down to that filter.
    struct Case {
        const char* name;
        std::function<void()> every, one;
    };
    const std::vector<Case> cases = {
        {"life transition",
         [&] { RIMRESVMT().ListLifeTransition(from, to, "", "", "", "", "", "", "", "", "", "", "ORD", "D"); },
         [&] { RIMRESVMT().ListLifeTransition(from, to, "", "", "", "", "", "W0001", "", "", "", "", "ORD", "D"); }},
        {"life transition with judgement dates",
         [&] { RIMRESVMT().ListLifeTransitionJudged(from, to, "", "", "", "", "", "", "", "", "ORD", "D"); },
         [&] { RIMRESVMT().ListLifeTransitionJudged(from, to, "", "", "", "", "", "W0001", "", "", "ORD", "D"); }},
        {"questionnaires",
         [&] { RIMRESVMT().ListWithHealthQuestionnaire(from, to, "", "", "", "", "", "", "", "ORD", "D"); },
         [&] { RIMRESVMT().ListWithHealthQuestionnaire(from, to, "", "", "", "", "", "W0001", "", "ORD", "D"); }},
        {"consultation",
         [&] { RIMRESVMT().ListForConsultation(from, to, "", "", "", "", "", "", "", "", "", "", "", "ORD", "A"); },
         [&] {
             RIMRESVMT().ListForConsultation(from, to, "", "", "", "", "", "", "W0001", "", "", "", "", "ORD", "A");
         }},
        {"cancer-screening entry",
         [&] { RIMRESVMT().ListForCancerEntry(from, to, "", "", "", "", "", "", "", "Y", "", "", "", "ORD", "D"); },
         [&] {
             RIMRESVMT().ListForCancerEntry(from, to, "", "", "", "", "", "", "W0001", "Y", "", "", "", "ORD", "D");
         }},
        {"cancer-screening judgement",
         [&] {
             RIMRESVMT().ListForCancerJudgement(from, to, "", "", "", "", "", "", "", "", "Y", "", "", "04", "", "ORD",
                                                "D");
         },
         [&] {
             RIMRESVMT().ListForCancerJudgement(from, to, "", "", "", "", "", "", "W0001", "", "Y", "", "", "04", "",
                                                "ORD", "D");
         }},
        {"judgement",
         [&] {
             RIMRESVMT().ListForJudgement(from, to, "", "", "", "", "", "", "", "", "Y", "", "", "04", "", "ORD", "D");
         },
         [&] {
             RIMRESVMT().ListForJudgement(from, to, "", "", "", "", "", "", "W0001", "", "Y", "", "", "04", "", "ORD",
                                          "D");
         }},
    };
    for (const Case& c : cases) {
        const QString every = planSteps("QVSOCSD", {c.name, c.every}).join(" | ");
        // A is the alias of the visit table. SQLite prints > and < for these range limits even
        // where the condition is >= or <=, so the text does not mean that the first and last day
        // are left out.
        EXPECT_TRUE(every.contains("SEARCH A USING INDEX IMRESVMT_ORD (ORDDAT>? AND ORDDAT<?)")) << every.toStdString();
        // "RIGHT PART" tells that the index already delivers the first sort column and that the
        // remaining ones are sorted within each date. If the date order came from a sort too,
        // SQLite would word the step "FOR ORDER BY", and this check would fail.
        EXPECT_TRUE(every.contains("USE TEMP B-TREE FOR RIGHT PART OF ORDER BY")) << every.toStdString();
        const QString one = planSteps("QVSOCSD", {c.name, c.one}).join(" | ");
        // With a workplace given, its 30 visits are the narrower start. The expected step text
        // comes from workplacePeriodStep(), so a change of that index is followed up there.
        EXPECT_TRUE(one.contains(workplacePeriodStep())) << one.toStdString();
    }
}

// The same operation is planned twice, without and with an examinee, because the best index
// changes with the filter. For January the date index leads to 186 filled item rows (62 visits of
// three items); Q0001 has six in the whole year.
TEST_P(ResultListPlans, APeriodsMissingResultsReadItsItemRowsInDateAndVisitOrder)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the index is the embedded file's";
    const QString every =
        planSteps("QVSOCSD", {"missing results", [] { RIMEXAMMT().ListMissingResultsInPeriod("20250101", "20250131", ""); }})
            .join(" | ");
    // Alias A is the item table here, not the visit table as in the test before.
    EXPECT_TRUE(every.contains("SEARCH A USING INDEX IMEXAMMT_USE (ORDDAT>? AND ORDDAT<?)")) << every.toStdString();
    const QString one = planSteps("QVSOCSD", {"missing results of an examinee", [] {
                                                  RIMEXAMMT().ListMissingResultsInPeriod("20250101", "20250131", "Q0001");
                                              }})
                            .join(" | ");
    // The text stops after the first column, so the step may go on to name further columns of the
    // index without failing the check.
    EXPECT_TRUE(one.contains("IMEXAMMT_PAT (PATNUM=?")) << one.toStdString();
}

// The managed targets read the period's item rows from the result index alone,
// each visit once in its order, and then seek each such visit by its key.
TEST_P(ResultListPlans, AbnormalResultsStartFromThePeriodsItemRows)
{
    if (engine() != db::Engine::SQLite)
        GTEST_SKIP() << "the index is the embedded file's";
    // The steps are kept as a list as well as joined: the last check filters single steps, while
    // the messages show the whole plan.
    const QStringList steps = planSteps(
        "QVSOCSD",
        {"abnormal results", [] { RIMRESVMT().ListAbnormalResults("20250101", "20251231", "", "", "", "", ""); }});
    const QString plan = steps.join(" | ");
    // A covering index holds each column the statement needs from Z, so SQLite does not go on to
    // the table rows. Adding a column of Z to the statement that the index lacks would turn this
    // step into a plain index search.
    EXPECT_TRUE(plan.contains("SEARCH Z USING COVERING INDEX IMEXAMMT_RES (ORDDAT>? AND ORDDAT<?)"))
        << plan.toStdString();
    // SQLite itself gives the name sqlite_autoindex_..._1 to the index behind a primary key or
    // unique constraint, so this step is the seek by the visit's key.
    EXPECT_TRUE(plan.contains("SEARCH A USING INDEX sqlite_autoindex_IMRESVMT_1 (PATNUM=? AND EXMDAT=?"))
        << plan.toStdString();
    // Rows read in index order bring the item rows of one visit together, so duplicates can be
    // dropped in passing. A temporary tree for DISTINCT would mean that this order was lost.
    EXPECT_TRUE(steps.filter("TEMP B-TREE FOR DISTINCT").isEmpty()) << plan.toStdString();
}

// A TEST_P body runs only for the parameters it is instantiated with. Both engines are passed, and
// the tests tied to SQLite's wording skip themselves on the other one.
QVS_BOTH_ENGINES(ResultListPlans);

// Statistics gathered before a site claims its visits (or at a site that bills no
// workplace claims) count every visit under one empty claim number: an invoice's
// period must still seek its visits by their claim number, not scan the visits.
class UnclaimedVisitPlans : public ResultListTest {
protected:
    QStringList tables() const override { return ResultListTest::tables() << "IMREQTMT" << "IMREQUMT" << "IMREQEMT"; }
    void SetUp() override
    {
        ResultListTest::SetUp();
        if (!ready())
            return;
        db::TransactionScope fill;
        // No claim number is given, unlike in the fill above where twelve visits share one. To the
        // planner, an equality on the claim number then seems to keep all 600 visits, which makes
        // a scan look as cheap as a seek.
        for (int i = 0; i < 600; ++i) {
            const QString day = QDate(2025, 1, 1).addDays(i % 360).toString("yyyyMMdd");
            visit(QStringLiteral("L%1").arg(i), {{"PATNUM", QStringLiteral("Q%1").arg(i, 4, 10, QLatin1Char('0'))},
                                                 {"EXMDAT", day},
                                                 {"ORDDAT", day},
                                                 {"STATUS", "D"}});
        }
        fill.commit();
        // Here both engines get statistics, since the misleading counts are the point of the test.
        // They have to be gathered after the commit, or they would not describe the unclaimed
        // visits.
        if (engine() == db::Engine::PostgreSQL)
            analyze("QVSOCSD");
        else
            exec("QVSOCSD", "ANALYZE");
    }
};

// Asks for both kinds of claim, since each is matched to the visits by a claim number of its own,
// and an index on one would not help the other.
TEST_P(UnclaimedVisitPlans, AnInvoicesVisitsAreSoughtByTheirClaimNumber)
{
    const std::vector<PlannedOperation> ops = {
        {"workplace claims of a tax invoice", [] { RIMRESVMT().TaxInvoiceDateRange("20250320", "0001", "2", "CST"); }},
        {"insurer claims of a tax invoice", [] { RIMRESVMT().TaxInvoiceDateRange("20250320", "0001", "1", "INS"); }},
    };
    const QStringList scans = fullScans("QVSOCSD", ops, true);
    EXPECT_TRUE(scans.isEmpty()) << scans.join("\n").toStdString();
}

QVS_BOTH_ENGINES(UnclaimedVisitPlans);
