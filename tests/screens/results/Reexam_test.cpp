/*
 * Checks how the cost of a second examination round is split, how its texts are built, and how
 * reservations, cancels, confirmations and judgement lines are stored. The split and the texts are
 * plain function calls on fixed inputs. The rest works on a database in which the fixture stores
 * one judged first round with a finding that asks for a second. Those tests call a write and then
 * read the columns back with SQL, so both the reported outcome and the stored rows are held to.
 * Several change rows by SQL between two calls, to give the code a state its caller has not seen.
 */
#include "JudgementFixture.h"
#include "platform/db/Errors.h"
#include "screens/results/JudgementLine.h"
#include "screens/results/Reexam.h"
#include "support/TwoWorkstations.h"

#include <QMessageBox>

using reexam::ChargeLine;
using reexam::ChargeRule;

// ---- The charge split, both variants, without a database ----

struct SplitCase {
    // Also becomes the suffix of the generated test name, so it must be unique among the cases and
    // hold only letters, digits and underscores.
    const char* name;
    ChargeRule rule;
    QList<ChargeLine> lines;
    // When set, the insurer's share moves to the workplace: a line of 2000 with 1000 insured gives
    // 3000 and 0 instead of 2000 and 1000.
    bool workplacePays;
    // A percentage, taken off before the amount is brought to whole tens: 12345 less 10 percent is
    // 11110.5, which is stored as 11110.
    double discount;
    qint64 workplace;
    qint64 insurer;
};

class ChargeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(ChargeSplit, SharesAsTheRuleGives)
{
    const SplitCase& c = GetParam();
    const reexam::Charges got = reexam::SplitCharges(c.rule, c.lines, c.workplacePays, c.discount);
    EXPECT_EQ(got.workplace, c.workplace);
    EXPECT_EQ(got.insurer, c.insurer);
    // An amount that goes to neither share must not turn up in the total either: in the first case
    // the 5000 of A2 is left out and the total is 13000.
    EXPECT_EQ(got.total(), c.workplace + c.insurer);
}

// The special codes interact, so a line's share depends on which others are present. Under
// Preview, OY001 with 4000 insured lowers OY211 from 9000 to 5000, and A1 adds 1000, which makes
// 6000. Under Reservation the same pair drops OY211 entirely, leaving the 2000 of EXMSUM and 4000
// + 1000 for the insurer. OY0004 counts alone but not beside OY211, and OY007 with 2000 insured
// lowers OY0071 from 5000 to 3000.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChargeSplit,
    ::testing::Values(SplitCase{"PreviewKindsSplitWorkplaceAndInsurer",
                                ChargeRule::Preview,
                                {{.EXMCOD = "A1", .PKGTYP = "01", .EXMAMT = 10000, .INSAMT = 0},
                                 {.EXMCOD = "A2", .PKGTYP = "02", .EXMAMT = 5000, .INSAMT = 3000}},
                                false,
                                0,
                                10000,
                                3000},
                      SplitCase{"PreviewOy001AndOy211",
                                ChargeRule::Preview,
                                {{.EXMCOD = "OY001", .PKGTYP = "02", .EXMAMT = 0, .INSAMT = 4000},
                                 {.EXMCOD = "OY211", .PKGTYP = "15", .EXMAMT = 9000, .INSAMT = 0},
                                 {.EXMCOD = "A1", .PKGTYP = "09", .EXMAMT = 1000, .INSAMT = 0}},
                                false,
                                0,
                                6000,
                                4000},
                      SplitCase{"PreviewOnlyOy211",
                                ChargeRule::Preview,
                                {{.EXMCOD = "OY211", .PKGTYP = "15", .EXMAMT = 9000, .INSAMT = 0}},
                                false,
                                0,
                                9000,
                                0},
                      SplitCase{"ReservationOy001KeepsOy211Out",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "OY001", .PKGTYP = {}, .EXMAMT = 0, .INSAMT = 4000},
                                 {.EXMCOD = "OY211", .PKGTYP = {}, .EXMAMT = 9000, .INSAMT = 0},
                                 {.EXMCOD = "EXMSUM", .PKGTYP = {}, .EXMAMT = 2000, .INSAMT = 1000}},
                                false,
                                0,
                                2000,
                                5000},
                      SplitCase{"ReservationOnlyOy211",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "OY211", .PKGTYP = {}, .EXMAMT = 9000, .INSAMT = 0}},
                                false,
                                0,
                                9000,
                                0},
                      SplitCase{"ReservationOy0004AloneCounts",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "OY0004", .PKGTYP = {}, .EXMAMT = 3000, .INSAMT = 0}},
                                false,
                                0,
                                3000,
                                0},
                      SplitCase{"ReservationOy0004WithOy211DoesNot",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "OY0004", .PKGTYP = {}, .EXMAMT = 3000, .INSAMT = 0},
                                 {.EXMCOD = "OY211", .PKGTYP = {}, .EXMAMT = 9000, .INSAMT = 0}},
                                false,
                                0,
                                9000,
                                0},
                      SplitCase{"ReservationOy007AndOy0071",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "OY007", .PKGTYP = {}, .EXMAMT = 0, .INSAMT = 2000},
                                 {.EXMCOD = "OY0071", .PKGTYP = {}, .EXMAMT = 5000, .INSAMT = 0}},
                                false,
                                0,
                                3000,
                                2000},
                      SplitCase{"WorkplacePaysAll",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "EXMSUM", .PKGTYP = {}, .EXMAMT = 2000, .INSAMT = 1000}},
                                true,
                                0,
                                3000,
                                0},
                      SplitCase{"DiscountThenTens",
                                ChargeRule::Reservation,
                                {{.EXMCOD = "EXMSUM", .PKGTYP = {}, .EXMAMT = 12345, .INSAMT = 0}},
                                false,
                                10,
                                11110,
                                0},
                      SplitCase{"NothingPriced", ChargeRule::Reservation, {}, false, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReexamTexts, PackageCodeNameKindAndRegister)
{
    // The kinds are sorted and repeats dropped before they are joined behind the P, so 09, 01, 09
    // gives P0109. The second argument is what an empty list falls back on.
    EXPECT_EQ(reexam::PackageCode({"09", "01", "09"}, "01"), "P0109");
    EXPECT_EQ(reexam::PackageCode({}, "02"), "P02");
    QStringList names;
    for (int i = 1; i <= 23; ++i)
        names << QStringLiteral("묶 음%1").arg(i);
    // Blanks inside a name are removed before joining, and the list is cut short: 23 names go in
    // and 21 come out, the first still in front.
    const QStringList parts = reexam::PackageName(names).split('+');
    EXPECT_EQ(parts.size(), 21);
    EXPECT_EQ(parts.first(), "묶음1");

    auto kind = [](const QString& c) { return c == u"01" ? QStringLiteral("일반검진") : QStringLiteral("생애전환기검진"); };
    // The digits after the P are read in pairs, here 01 and 07. The 07 part is put first although
    // it stands last in the code, and both names are shortened.
    EXPECT_EQ(reexam::KindText("P0107", kind), "생애+일반");
    EXPECT_EQ(reexam::KindText("P01", kind), "일반");

    const QList<reexam::FindingItems> f = {{"고혈압", {"혈압: 150", "수축기: "}, {"150", ""}}, {"당뇨", {}, {}},
                                           {"간장질환", {}, {}}};
    // A finding with items gets its heading, a line for each item even when the result is empty,
    // and one blank line to close it. Findings without items give the heading alone, so the count
    // is 4 + 1 + 1 = 6.
    EXPECT_EQ(reexam::RegisterMemoLines(f),
              QStringList({"⊙ 고혈압", "혈압: 150", "수축기: ", "", "⊙ 당뇨", "⊙ 간장질환"}));
    EXPECT_EQ(reexam::RegisterLineCount(f), 6);
    // Unlike the register memo, this text has no marks or blank lines and leaves out an item whose
    // result is empty, so the second item of the first finding is missing.
    EXPECT_EQ(reexam::TargetDiseaseText(f), "고혈압\n혈압: 150\n당뇨\n간장질환");
}

// ---- The writes, on both engines ----

class ReexamWrites : public JudgementTest {
protected:
    QStringList tables() const override
    {
        // Extends the base list instead of replacing it, because the inherited fixture steps still
        // need their own tables.
        return JudgementTest::tables() + QStringList{"IMRECEMT", "IMPAKGKT", "IMJUDG7T", "IMCCODMT"};
    }
    void SetUp() override
    {
        JudgementTest::SetUp();
        if (!ready())
            return;
        visit(first_);
        // A re-examination finding carrying its second-round package, priced by one item.
        put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", first_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", first_.ORDDAT}, {"JUGCOD", "R01"},
                         {"JUGNME", "고혈압"}, {"JUGTYP", "R"}, {"PKGCOD", "K2"}, {"PKGTYP", "01"}});
        // The package, its one item and the item's price belong together: the finding names K2, K2
        // leads to BP1, and BP1 costs 20000 with nothing insured. The tests that expect
        // 20000/20000/0 rest on these rows.
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "K2"}, {"PKGNME", "재검 혈압"},
                         {"PKGTYP", "1"}, {"PKGAMT", "20000"}, {"ENDDAT", "99999999"}});
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", "2"}, {"PKGCOD", "K2"}, {"EXMCOD", "BP1"}, {"ORDTYP", "1"},
                         {"RSLTYP", "D"}});
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "BP1"}, {"RSLTYP", "D"}, {"EXMAMT", "20000"},
                         {"INSAMT", "0"}, {"USETYP", "Y"}});
    }
    // Leaves the seen state unset, so a test that needs the comparison with an earlier reading has
    // to fill it in itself. The date is that of the second round, while the first round is named
    // by its own key and order date.
    reexam::Reservation reservation(const QString& date = "20250401") const
    {
        return {.first = {"P1", first_.EXMDAT(), "1", "1", "01", "1"},
                .firstORDDAT = first_.ORDDAT,
                .ORDDAT = date,
                .CUSTCD = "C1",
                .EXAMYY = "2025"};
    }
    // Takes an SQL expression, so several columns can be compared as one text. It gives an empty
    // string when no second round is stored, which differs from any expected value here.
    static QString second(const QString& cols)
    {
        const QStringList v = column("QVSOCSD", "SELECT " + cols + " FROM IMRESVMT WHERE EXMSEQ = '2'");
        return v.isEmpty() ? QString() : v.first();
    }
    // The second round keeps the examination date of the first and differs only in the last part
    // of the key. Its own day is held in ORDDAT.
    VisitKey secondKey() const { return {"P1", first_.EXMDAT(), "1", "1", "01", "2"}; }
    JudgedVisit first_{"P1"};
};

TEST_P(ReexamWrites, BulkRowWritesLinesAndAPricedVisitAtTheFirstReservation)
{
    ASSERT_EQ(reexam::ReserveFromFindings(reservation()).outcome, reexam::BulkRow::Reserved);
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD || '/' || ORDDAT FROM IMRESVPT WHERE EXMSEQ = '2'"),
              QStringList({"K2/20250401"}));
    // The visit carries the code built from the kind, P01, and the package name without its blank,
    // while the line read above keeps the real package code K2.
    EXPECT_EQ(second("STATUS || ' ' || PKGCOD || ' ' || PKGNME || ' ' || ORDDAT"), "A P01 재검혈압 20250401");
    // Priced from its package lines already at the first reservation.
    EXPECT_EQ(second("CAST(PKGAMT AS INTEGER) || '/' || CAST(CSTAMT AS INTEGER) || '/' || CAST(INSAMT AS INTEGER)"),
              "20000/20000/0");
    EXPECT_EQ(second("JUGTYP || CONTYP || RSLTYP || RCPTYP || CADAMT"), "NNNN0");
}

TEST_P(ReexamWrites, CancelRefusedWithAReceiptOrAStartedItemAndOtherwiseEmptiesTheRound)
{
    ASSERT_EQ(reexam::ReserveFromFindings(reservation()).outcome, reexam::BulkRow::Reserved);
    const VisitKey s = secondKey();
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", first_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"RECDAT", "20250401"}, {"RECNUM", "1"}, {"RCPTYP", "Y"}});
    reexam::CancelResult r = reexam::Cancel(s, "20250401", "C1", "2025");
    EXPECT_EQ(r.refusal, "수납내역이 있습니다.\n\n수납 취소를 하신 후 예약 취소를 하실 수 있습니다.");
    // A refusal must leave everything as it was, so both the status and the package line are read
    // again after it.
    EXPECT_EQ(second("STATUS"), "A");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1 + 0);  // first round has no line in this fixture

    exec("QVSOCSD", "DELETE FROM IMRECEMT");
    put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", first_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "2"}, {"ORDDAT", "20250401"}, {"ORDNUM", "9"}, {"EXMCOD", "BP1"},
                     {"USETYP", "Y"}, {"PROTYP", "1"}});
    r = reexam::Cancel(s, "20250401", "C1", "2025");
    // The receipt is gone by now, so this refusal comes from the item alone, whose PROTYP of 1
    // counts as started. Clearing that column further down is enough to let the cancel through.
    EXPECT_TRUE(r.refusal.startsWith("이미 진행된 검사 내역이 있습니다."));
    EXPECT_EQ(second("STATUS"), "A");

    exec("QVSOCSD", "UPDATE IMEXAMMT SET PROTYP = NULL WHERE EXMSEQ = '2'");
    r = reexam::Cancel(s, "20250401", "C1", "2025");
    EXPECT_TRUE(r.refusal.isEmpty());
    EXPECT_TRUE(r.found);
    // The visit row itself stays, marked C and without its package code, while its package lines
    // and examination items are deleted.
    EXPECT_EQ(second("STATUS"), "C");
    EXPECT_EQ(second("COALESCE(PKGCOD, '-')"), "-");
    EXPECT_TRUE(column("QVSOCSD", "SELECT PKGCOD FROM IMRESVPT WHERE EXMSEQ = '2'").isEmpty());
    EXPECT_TRUE(column("QVSOCSD", "SELECT EXMCOD FROM IMEXAMMT WHERE EXMSEQ = '2'").isEmpty());

    // A later reservation reuses the cancelled row.
    reexam::AddPackageLines(
        s, "2025",
        {{.PKGCOD = "K2", .PKGNME = "재검 혈압", .PKGTYP = "01", .PKGAMT = "20000", .CSTAMT = "0", .INSAMT = "0"}});
    // The package lines have to be there first, since the visit takes its price from them and the
    // cancel removed the old ones. The query below returns one row, which shows that no second
    // visit row was added beside the cancelled one.
    reexam::Reserve(reservation("20250410"));
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS || ORDDAT FROM IMRESVMT WHERE EXMSEQ = '2'"),
              QStringList({"A20250410"}));
    EXPECT_EQ(second("CAST(PKGAMT AS INTEGER)"), "20000");
}

TEST_P(ReexamWrites, BulkRowWithoutAReexamFindingWritesNothing)
{
    exec("QVSOCSD", "UPDATE IMJUDGMT SET JUGTYP = 'B'");
    EXPECT_EQ(reexam::ReserveFromFindings(reservation()).outcome, reexam::BulkRow::NoFinding);
    // The one remaining row is the first round from the fixture.
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
}

TEST_P(ReexamWrites, AFailingPackageWriteLeavesNoLine)
{
    const QString tooLong(30, u'X');  // wider than PKGCOD
    EXPECT_THROW(reexam::AddPackageLines(
                     secondKey(), "2025",
                     {{.PKGCOD = "K2", .PKGNME = "재검", .PKGTYP = "01", .PKGAMT = "0", .CSTAMT = "0", .INSAMT = "0"},
                      {.PKGCOD = tooLong, .PKGNME = "x", .PKGTYP = "01", .PKGAMT = "0", .CSTAMT = "0", .INSAMT = "0"}}),
                 db::DbError);
    // The first line, K2, is valid and would be stored on its own. A count of 0 shows that all
    // lines of one call are written together or not at all.
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0);
}

TEST_P(ReexamWrites, ConfirmationPassesOverConfirmedAndOpenLifeTransitionVisits)
{
    jug030::Visit v{.key = {"P1", first_.EXMDAT(), "1", "1", "01", "1"},
                    .ORDDAT = first_.ORDDAT,
                    .PKGCOD = "P01",
                    .JUGDOT = "DR1",
                    .CONTYP = "N"};
    // The struct v is filled once and not refreshed between the calls, so the changing outcomes
    // below follow the stored row and not what the caller last read.
    EXPECT_EQ(jug030::Withdraw(v), jug030::Outcome::NotConfirmed);
    EXPECT_EQ(jug030::Confirm(v, "20250320"), jug030::Outcome::Done);
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS || JUGDAT || JUGDOT FROM IMRESVMT"), QStringList({"D20250320DR1"}));
    // A second confirmation keeps the first date.
    EXPECT_EQ(jug030::Confirm(v, "20250321"), jug030::Outcome::AlreadyConfirmed);
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGDAT FROM IMRESVMT"), QStringList({"20250320"}));
    EXPECT_EQ(jug030::Withdraw(v), jug030::Outcome::Done);
    // Withdrawing puts the status back to B and empties the date, but the doctor stays on the
    // visit.
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS || COALESCE(JUGDAT, '-') || JUGDOT FROM IMRESVMT"),
              QStringList({"B-DR1"}));

    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = 'P0107'");
    put("IMJUDG7T", {{"PATNUM", "P1"}, {"EXMDAT", first_.EXMDAT()}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", first_.ORDDAT}});
    // The IMJUDG7T row has nothing but its key filled in, which leaves that part open and holds
    // back the confirmation. The stored package code now includes 07, while v still says P01.
    EXPECT_EQ(jug030::Confirm(v, "20250320"), jug030::Outcome::LifeTransitionOpen);
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS FROM IMRESVMT"), QStringList({"B"}));

    EXPECT_EQ(jug030::WithdrawRequest(v), jug030::Outcome::Done);
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGTYP || CONTYP FROM IMRESVMT"), QStringList({"NN"}));
}

TEST_P(ReexamWrites, LineSaveAddsAutomaticRowsAndReplacesTheOpeningLine)
{
    package(first_, "P01", "01", {"N1:D"}, "NX1");
    // Sets up two sources of automatic rows for J1: the tag T1 leads to the hazard NX1 of the
    // visit's package, and the management entry leads to M1. They are expected in that order,
    // numbered 1 and 2.
    hazardTag("NX1", "T1");
    code("MAN", "M1", "관리1");
    pattern("J1", "B");
    management("J1", "M1");
    jug014::Line l{.key = {"P1", first_.EXMDAT(), "1", "1", "01", "1", first_.ORDDAT},
                   .EXAMYY = "2025",
                   .JUGCOD = "J1",
                   .JUGNME = "소견1",
                   .JUGTXT = "조치",
                   .JUGTYP = "B",
                   .WOKCOD = "",
                   .DISCOD = "",
                   .RELCOD = "",
                   .PKGCOD = "P01",
                   .PKGTYP = "01",
                   .TAGCOD = "T1"};
    EXPECT_EQ(jug014::SaveLine(l, {}), jug014::Saved::Added);
    EXPECT_EQ(agents(first_), QStringList({"J1/1/NX1/유해NX1", "J1/2/M1/관리1"}));

    // The saved code is now the opening code: a change of code replaces the line.
    l.JUGCOD = "J2";
    // With no tag, and with no pattern or management entry for J2 and J3, nothing automatic is due
    // for them. The empty agent list at the end therefore also shows that the rows of J1 went with
    // its line.
    l.TAGCOD.clear();
    EXPECT_EQ(jug014::SaveLine(l, "J1"), jug014::Saved::Added);
    l.JUGCOD = "J3";
    EXPECT_EQ(jug014::SaveLine(l, "J2"), jug014::Saved::Added);
    // The filter passes over R01, the finding the fixture stores for the same visit.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMJUDGMT WHERE JUGCOD LIKE 'J%'"), QStringList({"J3"}));
    EXPECT_TRUE(agents(first_).isEmpty());

    // A change clears the remark and keeps the stored organ.
    exec("QVSOCSD", "UPDATE IMJUDGMT SET REMARK = 'x', MANCOD = 'M1', TAGCOD = 'T9' WHERE JUGCOD = 'J3'");
    l.TAGCOD = "T1";
    // The code equals the opening code, so the row is updated in place. REMARK and MANCOD are
    // emptied, while the stored T9 wins over the T1 passed in.
    EXPECT_EQ(jug014::SaveLine(l, "J3"), jug014::Saved::Changed);
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(REMARK, '-') || COALESCE(MANCOD, '-') || TAGCOD || PKGCOD FROM "
                                "IMJUDGMT WHERE JUGCOD = 'J3'"),
              QStringList({"--T9P01"}));
}

TEST_P(ReexamWrites, LineWithoutFirstRoundPackagesTakesTheKindPackageAndAFailedSaveWritesNothing)
{
    jug014::Line l{.key = {"P1", first_.EXMDAT(), "1", "1", "01", "1", first_.ORDDAT},
                   .EXAMYY = "2025",
                   .JUGCOD = "J1",
                   .JUGNME = "소견1",
                   .JUGTXT = "",
                   .JUGTYP = "B",
                   .WOKCOD = "",
                   .DISCOD = "",
                   .RELCOD = "",
                   .PKGCOD = "HIDDEN",
                   .PKGTYP = "01",
                   .TAGCOD = ""};
    jug014::SaveLine(l, {});
    // The code HIDDEN passed in with the line is not stored. P01 matches the kind 01 in PKGTYP.
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGCOD FROM IMJUDGMT WHERE JUGCOD = 'J1'"), QStringList({"P01"}));

    // The new line fails (name too wide): the opening line stays.
    l.JUGCOD = "J2";
    l.JUGNME = QString(300, u'가');
    EXPECT_THROW(jug014::SaveLine(l, "J1"), db::DbError);
    // Replacing a line removes the old one and adds the new one as a unit. Were the removal kept
    // when the insert fails, the visit would lose its judgement.
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMJUDGMT WHERE JUGCOD LIKE 'J%'"), QStringList({"J1"}));
}

TEST_P(ReexamWrites, PlannedItemsBringY1008AndRemoveOnlyTheMarked)
{
    const VisitDay k{"P1", first_.EXMDAT(), "1", "1", "01", "1", first_.ORDDAT};
    // The return value lists what was really added, including Y1008, which comes along unasked.
    // The same call again adds nothing and returns an empty list, as both are already planned.
    EXPECT_EQ(jug014::AddPlannedItems(k, "2025", "01", {"BP1"}), QStringList({"BP1", "Y1008"}));
    EXPECT_TRUE(jug014::AddPlannedItems(k, "2025", "01", {"BP1"}).isEmpty());
    EXPECT_EQ(jug014::RemovePlannedItems(k, {"BP1"}), QStringList({"BP1"}));
    // Reads as Y1008, 2 and Y: the key names the first round, but planned items are stored under
    // the second. Removing BP1 does not take along the item it brought.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMCOD || EXMSEQ || USETYP FROM IMEXAMDT"), QStringList({"Y10082Y"}));
}

// Two workstations from one list that showed no second round: at once and one
// after the other, one reservation (single or the bulk row) is stored and the
// other is told in words, writing nothing; never a database text.
TEST_P(ReexamWrites, OfTwoReservationsFromOneListOneIsStoredAndTheOtherTold)
{
    enum class Way { Single, Bulk };
    struct Case {
        const char* name;
        Way way;
        bool atOnce;
    };
    const Case cases[] = {{"single at once", Way::Single, true},
                          {"single after the other", Way::Single, false},
                          {"bulk at once", Way::Bulk, true},
                          {"bulk after the other", Way::Bulk, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The outcome of a simultaneous run depends on timing, so it is repeated three times. The
        // sequential run has a fixed order and needs one pass.
        for (int round = 0; round < (c.atOnce ? 3 : 1); ++round) {
            exec("QVSOCSD", "DELETE FROM IMRESVMT WHERE EXMSEQ = '2'");
            exec("QVSOCSD", "DELETE FROM IMRESVPT");
            // A single reservation expects its package lines to be stored already, whereas the
            // bulk row writes its own from the finding.
            if (c.way == Way::Single)
                reexam::AddPackageLines(secondKey(), "2025",
                                        {{.PKGCOD = "K2",
                                          .PKGNME = "재검 혈압",
                                          .PKGTYP = "01",
                                          .PKGAMT = "20000",
                                          .CSTAMT = "20000",
                                          .INSAMT = "0"}});
            std::vector<QString> refusal(2);
            std::vector<bool> stored(2, false);
            const auto reserve = [&](int w) {
                // The two dates differ so that the stored ORDDAT tells whose reservation was kept.
                reexam::Reservation r = reservation(w == 0 ? "20250401" : "20250405");
                // Both workstations claim to have seen no second round. This is what lets the
                // later one notice that a row has appeared since.
                r.seen = kit::VisitSeen::none(secondKey());
                if (c.way == Way::Single) {
                    const std::optional<QString> told = reexam::Reserve(r);
                    stored[size_t(w)] = !told;
                    refusal[size_t(w)] = told.value_or(QString());
                } else {
                    const reexam::BulkRow row = reexam::ReserveFromFindings(r);
                    stored[size_t(w)] = row.outcome == reexam::BulkRow::Reserved;
                    refusal[size_t(w)] = row.refusal;
                }
            };
            // At once means one step in which both reserve. Otherwise there are two steps and each
            // workstation acts only in the one with its own number: 0 first, then 1.
            const QStringList errors = inLockstep(2, c.atOnce ? 1 : 2, [&](int w, int step) {
                if (c.atOnce || w == step)
                    reserve(w);
            });
            ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
            ASSERT_NE(stored[0], stored[1]);
            const int winner = stored[0] ? 0 : 1;
            const QString& told = refusal[size_t(1 - winner)];
            EXPECT_TRUE(told.startsWith("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.")) << told.toStdString();
            EXPECT_TRUE(told.contains("진행상태: 없음 → 예약")) << told.toStdString();
            EXPECT_EQ(second("STATUS || ORDDAT"), winner == 0 ? "A20250401" : "A20250405");
            // For the bulk row this shows that the refused side left no package line behind. For
            // the single way it is the line added before the race.
            EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
            EXPECT_EQ(second("CAST(PKGAMT AS INTEGER)"), "20000");
        }
    }
}

// A list that showed no second round may take up one cancelled since; one
// received meanwhile is refused.
TEST_P(ReexamWrites, AReservationTakesUpACancelledSecondRoundButNotAReceivedOne)
{
    ASSERT_EQ(reexam::ReserveFromFindings(reservation()).outcome, reexam::BulkRow::Reserved);
    reexam::Reservation r = reservation("20250410");
    r.seen = kit::VisitSeen::none(secondKey());
    // Sets only the status, so the package line stays and the row can be reserved again without
    // adding one. An empty return value means the reservation was stored.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C' WHERE EXMSEQ = '2'");
    EXPECT_EQ(reexam::Reserve(r), std::nullopt);
    EXPECT_EQ(second("STATUS || ORDDAT"), "A20250410");
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE EXMSEQ = '2'");
    r.ORDDAT = "20250420";
    const std::optional<QString> told = reexam::Reserve(r);
    ASSERT_TRUE(told.has_value());
    EXPECT_TRUE(told->contains("진행상태: 없음 → 접수")) << told->toStdString();
    // The date is still the one from the reservation before, not 20250420, so the refused call
    // changed nothing.
    EXPECT_EQ(second("STATUS || ORDDAT"), "B20250410");
}

// A cancel from the reservation as the screen read it: a second round received
// or cancelled elsewhere since is refused and kept; two cancels at once cancel once.
TEST_P(ReexamWrites, ACancelFromAStaleReadingIsRefusedAndOfTwoAtOnceOneCancels)
{
    ASSERT_EQ(reexam::ReserveFromFindings(reservation()).outcome, reexam::BulkRow::Reserved);
    // Has to be read before the status is changed below. The refusal names both states, the one in
    // this reading and the one stored now.
    const kit::VisitSeen shown = kit::ReadVisitSeen(secondKey());
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE EXMSEQ = '2'");
    reexam::CancelResult r = reexam::Cancel(secondKey(), "20250401", "C1", "2025", shown);
    EXPECT_TRUE(r.stale);
    EXPECT_TRUE(r.refusal.contains("진행상태: 예약 → 접수")) << r.refusal.toStdString();
    EXPECT_EQ(second("STATUS"), "B");
    EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 1);
    // Without a reading the stored state decides: only a reservation is cancelled.
    r = reexam::Cancel(secondKey(), "20250401", "C1", "2025");
    EXPECT_TRUE(r.refusal.startsWith("재검 자료가 이미 접수 상태입니다.")) << r.refusal.toStdString();
    EXPECT_EQ(second("STATUS"), "B");

    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'A' WHERE EXMSEQ = '2'");
    const kit::VisitSeen reserved = kit::ReadVisitSeen(secondKey());
    std::vector<reexam::CancelResult> out(2);
    const QStringList errors = inLockstep(2, 1, [&](int w, int) {
        out[size_t(w)] = reexam::Cancel(secondKey(), "20250401", "C1", "2025", reserved);
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    // Exactly one call may report that it found a reservation to cancel. The other must be told of
    // the change from reserved to cancelled, although both passed the same reading.
    EXPECT_NE(out[0].found, out[1].found);
    const reexam::CancelResult& told = out[0].found ? out[1] : out[0];
    EXPECT_TRUE(told.refusal.contains("진행상태: 예약 → 취소")) << told.refusal.toStdString();
    EXPECT_EQ(second("STATUS"), "C");
}

// Parameterised tests run only once their suite is instantiated, so without this line none of the
// database tests above would be executed.
QVS_BOTH_ENGINES(ReexamWrites);
