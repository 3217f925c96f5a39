// "생성" of the general claim screen without a window: units, lines, records and
// headers of a claim, written in one transaction.
#include "ClaimFixture.h"
#include "screens/claims/ClaimBuild.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "screens/claims/GeneralRecords.h"
#include "screens/claims/InstitutionCode.h"
#include "screens/claims/ClaimUnits.h"

#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/claims/TREQ110F1.h"
#include "support/ScreenDriver.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

namespace {

using namespace insclaim;

// The claim that claim(), stamp() and the list helpers all refer to. Tests that need a rival claim
// on the same date use other numbers, 202503100002 and 202503100009.
const QString kBuildClaim = "202503100001";

// Seeds one general claim of two visits, P1 and P2, which a build should turn into one unit of two
// lines. The tests change those rows first, run the build, then read the stored lines and units
// back through the record classes.
class ClaimBuildTest : public ClaimScreenData {
protected:
    // Adds to the base's list instead of replacing it: the rows below go both to base tables such
    // as IMRESVMT and to IMPOL00T and IMUSERMT from here.
    QStringList tables() const override
    {
        return ClaimScreenData::tables() + QStringList{"IMPOL00T", "IMJUDGMT", "IMJUDGPT", "IMJUDGNT", "IMEXRAYT",
                                                       "IMUSERMT", "IMPOLO7T", "IMPOLL7T", "IMJUDG7T"};
    }
    void SetUp() override
    {
        // The base runs first because the statements below update visits that must already be
        // there; when it does not get ready, nothing more is written.
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        // DTLTYP is the institution's code: 123456 comes back in the unit header and at the start
        // of the claim file's name.
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"DTLTYP", "123456"},
                         {"USETYP", "Y"}});
        // D1's name, licence and resident number are repeated by hand in the expected records, so
        // a change here must be made there too.
        put("IMUSERMT", {{"USERID", "D1"}, {"USERNM", "김의사"}, {"LICENO", "54321"}, {"RESNO", "7001011234567"}});
        // The claim's amount and count agree with its two visits: 35000 over P1 and P2.
        put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", kBuildClaim}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                         {"CSTAMT", "35000"}, {"REQAMT", "35000"}, {"REQCNT", "2"}, {"EXMKND", "02"},
                         {"TAXTYP", "N"}, {"TOOTYP", "N"}, {"TRQAMT", "0"}, {"DOCTOR", "D1"}});
        // P1 first round with a questionnaire; P2 a later round of the life-transition checkup.
        stamp("PATNUM IN ('P1', 'P2')");
        // Only P2 changes round and package, which is why its expected record is a second-round
        // one with transition set.
        exec("QVSOCSD", "UPDATE IMRESVMT SET EXMSEQ = '2', PKGCOD = 'P0207' WHERE PATNUM = 'P2'");
        // P1 alone gets a questionnaire row, so P1 has a TXT2 and P2's is expected empty.
        put("IMPOL00T", {{"PATNUM", "P1"}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", kListDay}, {"QUE011", "0000000"}, {"QUE012", "0000000"},
                         {"QUE021", "11111"}, {"QUE031", "1"}, {"QUE041", "1"}, {"QUE051", "0"}, {"QUE052", "0"},
                         {"QUE061", "111"}});
    }
    // Ties the visits matching the condition to the claim, the state a build starts from. URQAMT
    // is copied from INSAMT, so calling it again also repairs an amount that a test has set to
    // NULL. The condition is pasted into the SQL as it stands.
    static void stamp(const QString& where)
    {
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = '" + kBuildClaim +
                            "', URQDAT = '20250331', URQAMT = INSAMT WHERE " + where);
    }
    // Must agree with the IMREQUMT row put in SetUp, as the build gets its claim from here and not
    // from a screen.
    static ClaimRow claim()
    {
        ClaimRow c;
        c.reqnum = kBuildClaim;
        c.reqtyp = "1";
        c.exmknd = "02";
        return c;
    }
    // The claim date gives the unit numbers their first six digits: 20250331 becomes 250331, and
    // the day's first unit 25033101. The screen tests enter the same three dates by hand.
    static BuildChoice choice()
    {
        return {.businessYear = "2025", .claimDate = "20250331", .closingDate = "20251215", .corporationCode = "CORP1"};
    }
    // Every line of the claim as unit|patient|round.
    static QStringList linesOfClaim()
    {
        // The columns come back as parallel lists, so index i is one line across all three.
        // Sorting makes the comparison independent of the order the database returns; a claim
        // without lines gives an empty list.
        RIMREQUDT l;
        const int n = l.ListLines("1", kBuildClaim, {}, {}, {});
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << l.URQNUM.list().value(i) + u'|' + l.PATNUM.list().value(i) + u'|' + l.EXMSEQ.list().value(i);
        out.sort();
        return out;
    }
    // The column is read only when rows were found, so a claim without units gives an empty list
    // whatever the record object holds.
    static QStringList unitsOfClaim()
    {
        RIMREQUET u;
        const int n = u.ListUnits("1", kBuildClaim, {});
        QStringList out = n > 0 ? u.URQNUM.list() : QStringList();
        out.sort();
        return out;
    }
    // Builds the resident number from the patient's last digit: P1 gives 8001011234561, P2 gives
    // 8001011234562. It fits only those seeded patients; a test that changes RESNO must overwrite
    // head.resno as well.
    static RecordHead head(const QString& patnum, const QString& insuno)
    {
        return {"2025", "800101123456" + patnum.right(1), insuno};
    }
    // P1's first round as the fixture's run writes it: a 1980 birth, 45 on its day.
    static FirstRoundInput firstOfP1()
    {
        FirstRoundInput first;
        first.head = head("P1", "INS-1");
        first.sex = "M";
        first.age = 45;
        first.orddat = first.jugdat = kListDay;
        first.exmtyp = first.instp1 = "1";
        first.questionnaire = true;
        // Six of the eight answers in P1's row. QUE021 and QUE031 are left out here and appear
        // only in the questionnaire record's input.
        first.answers = {{"QUE011", "0000000"}, {"QUE012", "0000000"}, {"QUE041", "1"}, {"QUE051", "0"},
                         {"QUE052", "0"},       {"QUE061", "111"}};
        first.liceno = "54321";
        first.usernm = "김의사";
        first.doctorResno = "7001011234567";
        return first;
    }
};

// The expected texts come from the same record functions the program offers, fed with input
// written by hand. What is checked is therefore that the build gathers the right values from the
// tables; a change of layout would move both sides together and go unnoticed here.
TEST_P(ClaimBuildTest, ARunStoresEachVisitsRecordsAndOneHeaderOverAllTheUnitsLines)
{
    QStringList statuses;
    const BuildRun run = buildGeneralClaim(claim(), choice(),
                                           [&](int, int, const QString& s) { statuses << s; });
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    EXPECT_EQ(run.newUnits, QStringList{"25033101"});
    EXPECT_EQ(linesOfClaim(), QStringList({"25033101|P1|1", "25033101|P2|2"}));
    // The second report, for P2. value() yields an empty string if fewer reports came, so the test
    // fails instead of reading past the list.
    EXPECT_EQ(statuses.value(1), "2 ==> 2 P2 김P2 청구 자료가 처리 되었습니다.");

    const FirstRoundInput first = firstOfP1();
    QuestionnaireInput answers;
    answers.head = first.head;
    answers.age = 45;
    answers.answers = {{"QUE011", "0000000"}, {"QUE012", "0000000"}, {"QUE021", "11111"}, {"QUE031", "1"},
                       {"QUE041", "1"},       {"QUE051", "0"},       {"QUE052", "0"},     {"QUE061", "111"}};
    // Neither age nor answers are set for P2: the later round's input here is the doctor, the
    // dates and the transition mark.
    SecondRoundInput later;
    later.head = head("P2", "INS-2");
    later.orddat = later.jugdat = kListDay;
    later.exmtyp = "1";
    later.transition = true;
    later.liceno = "54321";
    later.usernm = "김의사";
    later.doctorResno = "7001011234567";
    // Compared as std::string so that a mismatch prints both records readably.
    EXPECT_EQ(ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P1", "TXT1").toStdString(),
              firstRoundRecord(first).toStdString());
    EXPECT_EQ(ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P1", "TXT2").toStdString(),
              questionnaireRecord(answers).toStdString());
    EXPECT_EQ(ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P2", "TXT1").toStdString(),
              secondRoundRecord(later).toStdString());
    // P2 has no IMPOL00T row, so no second text may be stored for that line.
    EXPECT_TRUE(ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P2", "TXT2").isEmpty());

    // One header over both rounds; the unit's amount and count are its totals.
    UnitHeaderInput h{.businessYear = "2025",
                      .institution = "123456",
                      .urqnum = "25033101",
                      .claimDate = "20250331",
                      .closingDate = "20251215",
                      .count = "2",
                      .amount = "35000",
                      .sums = {}};
    EXPECT_EQ(ReadTextIMREQUET("1", kBuildClaim, "25033101", "TXT1").toStdString(),
              unitHeaderRecord(h).toStdString());
    RIMREQUET u;
    ASSERT_EQ(u.SelectByKey("1", kBuildClaim, "25033101"), 1);
    // Compared as a number, so the way an engine writes out the amount does not matter; the count
    // is trimmed for a similar reason.
    EXPECT_EQ(u.REQAMT.text().toDouble(), 35000);
    EXPECT_EQ(u.REQCNT.text().trimmed(), "2");
    EXPECT_EQ(u.CUSTCD.text(), "CORP1");
    // The unit's REQTYP is a value of its own, not the claim's reqtyp, which is 1.
    EXPECT_EQ(u.REQTYP.text(), "N");
}

// The two candidate ages must differ for this to prove anything. Born on 1 January 1985, P1 is 40
// on 5 March 2025 but already 41 on 12 January 2026, so an age taken from the day of the run would
// show up in the records.
TEST_P(ClaimBuildTest, AClaimBuiltInALaterYearCarriesTheAgeOnTheExaminationDay)
{
    // Born 1985: 40 on the 2025 examination day, which the questionnaire record
    // writes apart from any other age; the run is made in 2026.
    const QString resno = "8501011234561";
    exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '" + resno + "' WHERE PATNUM = 'P1'");
    // Replaces the day the fixture runs on; from here the build takes place in 2026 while the
    // visits and the claim date stay in 2025.
    day_.reset();
    day_.emplace(QDate(2026, 1, 12));
    ASSERT_TRUE(buildGeneralClaim(claim(), choice()).ok);
    QString unit;
    // Finds P1's unit from the stored line, field 1 being the patient and field 0 the unit, so the
    // test rests on no particular unit number.
    for (const QString& line : linesOfClaim())
        if (line.section(u'|', 1, 1) == u"P1")
            unit = line.section(u'|', 0, 0);
    ASSERT_FALSE(unit.isEmpty());
    // Everything but the resident number and the age must be as in a run made in 2025.
    FirstRoundInput first = firstOfP1();
    first.head.resno = resno;
    first.age = 40;
    QuestionnaireInput answers;
    answers.head = first.head;
    answers.age = 40;
    answers.answers = {{"QUE011", "0000000"}, {"QUE012", "0000000"}, {"QUE021", "11111"}, {"QUE031", "1"},
                       {"QUE041", "1"},       {"QUE051", "0"},       {"QUE052", "0"},     {"QUE061", "111"}};
    EXPECT_EQ(ReadTextIMREQUDT("1", kBuildClaim, unit, "P1", "TXT1").toStdString(),
              firstRoundRecord(first).toStdString());
    EXPECT_EQ(ReadTextIMREQUDT("1", kBuildClaim, unit, "P1", "TXT2").toStdString(),
              questionnaireRecord(answers).toStdString());
}

// Numbers already given must survive a rerun even when the day's next number has meanwhile gone to
// another claim. P4 has to land in 25033101 beside P1 and P2, not in a unit numbered after
// 25033102.
TEST_P(ClaimBuildTest, ARerunKeepsEveryUnitAndAVisitAddedJoinsTheUnitBeforeIt)
{
    ASSERT_TRUE(buildGeneralClaim(claim(), choice()).ok);
    // A unit of another general claim on the same date takes the next number.
    put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202503100002"}, {"URQNUM", "25033102"}, {"REQAMT", "0"},
                     {"REDAMT", "0"}, {"RECAMT", "0"}, {"USETYP", "Y"}});
    stamp("PATNUM = 'P4'");
    const BuildRun again = buildGeneralClaim(claim(), choice());
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    // newUnits names only what this run opened, so it is empty although the claim still has its
    // unit.
    EXPECT_TRUE(again.newUnits.isEmpty());
    EXPECT_EQ(unitsOfClaim(), QStringList{"25033101"});
    EXPECT_EQ(linesOfClaim(), QStringList({"25033101|P1|1", "25033101|P2|2", "25033101|P4|1"}));
    RIMREQUET u;
    u.SelectByKey("1", kBuildClaim, "25033101");
    // 35000 from the first run plus P4's 7000. The stored totals are thus renewed on a rerun, not
    // left as first written.
    EXPECT_EQ(u.REQAMT.text().toDouble(), 42000);
    EXPECT_EQ(u.REQCNT.text().trimmed(), "3");
}

// Lines and examinees are counted differently: three lines here, but two people. The amount still
// adds up all three lines, 35000 and 7000.
TEST_P(ClaimBuildTest, AnExamineeOfBothRoundsInAUnitCountsOnceInItsHeaderAndCount)
{
    // P1's second round joins the claim beside its first one.
    put("IMRESVMT", {{"PATNUM", "P1"},     {"EXMDAT", "20250320"}, {"EXMSBK", "1"},      {"EXMTYP", "1"},
                     {"EXMKND", "01"},     {"EXMSEQ", "2"},        {"ORDDAT", "20250320"}, {"STATUS", "D"},
                     {"INSUNO", "INS-1"},  {"PKGCOD", "P0201"},    {"INSAMT", "7000"},   {"INSTP1", "1"},
                     {"INSTP2", "1"},      {"URQAMT", "0"},        {"TRQAMT", "0"},      {"CUSTCD", "C001"},
                     {"JUGDAT", "20250320"}, {"JUGDOT", "D1"},     {"EXAMYY", "2025"}});
    // The round is part of the condition so that only the new row is touched; it was put with
    // URQAMT 0 and now takes its INSAMT of 7000.
    stamp("PATNUM = 'P1' AND EXMSEQ = '2'");
    const BuildRun run = buildGeneralClaim(claim(), choice());
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    EXPECT_EQ(linesOfClaim(), QStringList({"25033101|P1|1", "25033101|P1|2", "25033101|P2|2"}));
    RIMREQUET u;
    ASSERT_EQ(u.SelectByKey("1", kBuildClaim, "25033101"), 1);
    EXPECT_EQ(u.REQCNT.text().trimmed(), "2");
    EXPECT_EQ(u.REQAMT.text().toDouble(), 42000);
    // Bytes 25-28 the examinees, 29-38 the amount of every line.
    const QByteArray header = cp949::encode(ReadTextIMREQUET("1", kBuildClaim, "25033101", "TXT1"));
    // Positions in the record are bytes, hence the encoding to CP949 first: a Hangul syllable is
    // one QChar but two bytes there. mid() counts from 0, so byte 25 is index 24.
    EXPECT_EQ(header.mid(24, 4), "0002");
    EXPECT_EQ(header.mid(28, 10), "0000042000");
}

// A unit holds 100 lines. The 99 visits added here and the two seeded ones make 101, one more than
// fits.
TEST_P(ClaimBuildTest, OneVisitMoreThanAUnitHoldsGivesAFullUnitAndAUnitOfOne)
{
    for (int i = 0; i < 99; ++i) {
        // Pads to three digits, Q000 to Q098, giving distinct patients that one LIKE condition can
        // stamp. The six-digit padding of the resident number likewise makes 13 digits for each.
        const QString p = QStringLiteral("Q%1").arg(i, 3, 10, QLatin1Char('0'));
        put("IMPATBAT", {{"PATNUM", p}, {"PATNME", "이" + p}, {"RESNO", QStringLiteral("8502021%1").arg(i, 6, 10, QLatin1Char('0'))}});
        put("IMRESVMT", {{"PATNUM", p},      {"EXMDAT", kListDay}, {"EXMSBK", "1"},      {"EXMTYP", "1"},
                         {"EXMKND", "01"},   {"EXMSEQ", "1"},      {"ORDDAT", kListDay}, {"STATUS", "D"},
                         {"INSUNO", "I" + p}, {"PKGCOD", "P0201"}, {"INSAMT", "1000"},   {"INSTP1", "1"},
                         {"INSTP2", "1"},    {"URQAMT", "0"},      {"TRQAMT", "0"},      {"CUSTCD", "C001"},
                         {"JUGDAT", kListDay}, {"JUGDOT", "D1"},   {"EXAMYY", "2025"}});
    }
    stamp("PATNUM LIKE 'Q%'");
    const BuildRun run = buildGeneralClaim(claim(), choice());
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    EXPECT_EQ(run.lines, 101);
    EXPECT_EQ(run.newUnits, QStringList({"25033101", "25033102"}));
    RIMREQUDT t;
    // Totals summed by unit, one entry for each; the counts come out in unit order, 100 and then
    // 1.
    ASSERT_EQ(t.SumUnitTotals("1", kBuildClaim), 2);
    EXPECT_EQ(t.REQCNT.list().value(0).trimmed(), "100");
    EXPECT_EQ(t.REQCNT.list().value(1).trimmed(), "1");
    // A visit added after the last of the full unit opens a unit of its own
    // rather than make a 101st line there.
    put("IMPATBAT", {{"PATNUM", "R1"}, {"PATNME", "박R1"}, {"RESNO", "8502021000500"}});
    put("IMRESVMT", {{"PATNUM", "R1"}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", kListDay}, {"STATUS", "D"}, {"INSUNO", "IR1"}, {"PKGCOD", "P0201"},
                     {"INSAMT", "1000"}, {"INSTP1", "1"}, {"INSTP2", "1"}, {"URQAMT", "0"}, {"TRQAMT", "0"},
                     {"CUSTCD", "C001"}, {"JUGDAT", kListDay}, {"JUGDOT", "D1"}, {"EXAMYY", "2025"}});
    stamp("PATNUM = 'R1'");
    const BuildRun again = buildGeneralClaim(claim(), choice());
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    // The new visit goes into neither the full unit nor the unit of one: a third number is opened
    // and the two existing units keep their 100 and 1 lines.
    EXPECT_EQ(again.newUnits, QStringList{"25033103"});
    EXPECT_EQ(unitsOfClaim(), QStringList({"25033101", "25033102", "25033103"}));
    ASSERT_EQ(t.SumUnitTotals("1", kBuildClaim), 3);
    EXPECT_EQ(t.REQCNT.list(), QStringList({"100", "1", "1"}));
}

// One way to make a build stop: a label for the trace, the change to the data, and the opening
// words of the message. Only the opening is held, as the closing sentence is the same for all
// cases and is checked in the loop.
struct StopCase {
    const char* what;
    std::function<void()> arrange;
    QString says;
};

// Several cases break P2 and leave P1 sound, so the run has work behind it when it stops. That no
// line or unit remains shows that the transaction is undone as a whole.
TEST_P(ClaimBuildTest, ARunThatStopsStoresNothingAndSaysWhy)
{
    const StopCase cases[] = {
        {"the day's 99 units used up",
         [] {
             // Another claim holds number 99 of 250331. The running number has two digits and is
             // shared by the claims of a date, so no further unit can be numbered.
             put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202503100009"}, {"URQNUM", "25033199"},
                              {"REQAMT", "0"}, {"REDAMT", "0"}, {"RECAMT", "0"}, {"USETYP", "Y"}});
         },
         "공단청구는 하루 99건을 초과할 수 없습니다."},
        {"a visit without its amount",
         [] { exec("QVSOCSD", "UPDATE IMRESVMT SET URQAMT = NULL WHERE PATNUM = 'P2'"); },
         "수진자 P2 김P2: 청구금액이 없습니다."},
        {"an answer read as a number that is none",
         [] { exec("QVSOCSD", "UPDATE IMPOL00T SET QUE041 = 'x' WHERE PATNUM = 'P1'"); },
         "수진자 P1 김P1: 흡연 \"x\": 숫자가 아닙니다."},
        {"a resident number without a birth date",
         [] { exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '8013011234561' WHERE PATNUM = 'P1'"); },
         "수진자 P1 김P1: 주민등록번호 \"8013011234561\": 나이를 알 수 없습니다."},
        {"a value that does not fit its field",
         [] { exec("QVSOCSD", "UPDATE IMPOL00T SET QUE021 = '111' WHERE PATNUM = 'P1'"); },
         "수진자 P1 김P1: 가족력 \"111\""},
        // Last: its second visit stays for the cases after it.
        {"two visits of one examinee in one round, whose lines would be one",
         [] {
             // Same patient and same EXMSEQ on another day. A line is told apart by unit, patient
             // and round, not by date, so both visits would claim the same line.
             put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250325"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                              {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250325"}, {"STATUS", "D"},
                              {"INSUNO", "INS-1"}, {"PKGCOD", "0201"}, {"INSAMT", "20000"}, {"INSTP1", "1"},
                              {"INSTP2", "1"}, {"CUSTCD", "C001"}, {"JUGDAT", "20250325"}, {"JUGDOT", "D1"},
                              {"EXAMYY", "2025"}});
             stamp("PATNUM = 'P1'");
         },
         "같은 수진자의 같은 차수 검진이 두 번 이상 있어 한 청구로 청구할 수 없습니다.\n\n"
         "수진자 P1 김P1 1차: 2025-03-05, 2025-03-25\n\n청구를 취소한 후"},
    };
    // The cases share one database, so each pass first puts back what an earlier one may have
    // changed: lines, units, amounts, answers and P1's resident number. A new case that changes
    // another column needs its own repair here, or must come last.
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.what);
        exec("QVSOCSD", "DELETE FROM IMREQUDT");
        exec("QVSOCSD", "DELETE FROM IMREQUET");
        // Also undoes the NULL amount, since stamp() copies INSAMT into URQAMT again.
        stamp("PATNUM IN ('P1', 'P2')");
        exec("QVSOCSD", "UPDATE IMPOL00T SET QUE041 = '1', QUE021 = '11111'");
        exec("QVSOCSD", "UPDATE IMPATBAT SET RESNO = '8001011234561' WHERE PATNUM = 'P1'");
        // Must follow the repairs, which would otherwise overwrite the very value the case breaks.
        c.arrange();
        const BuildRun run = buildGeneralClaim(claim(), choice());
        EXPECT_FALSE(run.ok);
        EXPECT_TRUE(run.message.startsWith(c.says)) << run.message.toStdString();
        EXPECT_TRUE(run.message.endsWith("저장된 자료는 없습니다.")) << run.message.toStdString();
        EXPECT_TRUE(linesOfClaim().isEmpty());
        EXPECT_TRUE(unitsOfClaim().isEmpty());
    }
}

// Runs the whole path through the screen: choose the claim, build, see the unit in the grid, write
// the file, then compare the file's bytes with the stored records.
TEST_P(ClaimBuildTest, TheScreensBuildFillsTheUnitsAndTheClaimFileCarriesItsRecords)
{
    QTemporaryDir data;
    // The claim files go under this folder, so the test writes into a temporary one; the setting
    // is emptied again at the end, before the folder is gone.
    qvs::Config::setValue("DataFolder", data.path());
    QStringList questions, messages;
    // Stands in for the user, saying yes to everything but the offer to print. The sinks hold
    // references to the local lists, so they must be taken out before the test returns.
    qvs::setQuestionSink([&](const QString& q) {
        questions << q;
        return !q.contains("인쇄하시겠습니까");
    });
    qvs::setMessageSink([&](qvs::MessageKind, const QString& m) { messages << m; });
    {
        drive::Screen<TREQ110F1> screen;
        screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); }, QSize(1200, 720));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_examyy")->setText("2025");
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_orddt2")->setDate(QDate(2025, 12, 15));
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
        // The heading and one claim.
        ASSERT_EQ(claims->rowCount(), 2);
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        StringGrid* units = screen.get<StringGrid>("AdvStringGrid5");
        // Already two rows before any unit exists, the heading and an empty one. The row count
        // therefore says nothing about the build, and the cells of row 1 are checked after it.
        EXPECT_EQ(units->rowCount(), 2);
        ASSERT_TRUE(screen.get<QPushButton>("bbt_savrty")->isEnabled());
        screen.click("bbt_savrty");
        // Looked at before the file is written, so exactly the build's own question may have come
        // up by now.
        EXPECT_EQ(questions, QStringList{kBuildQuestion});
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        ASSERT_EQ(units->rowCount(), 2);
        EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "25033101");
        EXPECT_EQ(units->cells(TREQ110F1::UcReqamt, 1), "35,000");
        EXPECT_EQ(screen.get<QLabel>("pn_reqamt")->text(), "35,000");
        screen.click("bbt_savins");
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    }
    const QStringList files = QDir(data.filePath("InsFiles")).entryList(QDir::Files);
    ASSERT_EQ(files, QStringList({"123456_501T_0112_250331_01"}));
    // Resident numbers: the folders and the files are the program's account's only.
    for (const QString& folder : {QStringLiteral("InsFiles"), QStringLiteral("BackFiles")}) {
        // In Qt's permission flags the hex digits are, from the left, owner, user, group and
        // others. 0x0777 drops the owner digit and keeps the rest, so any right for group or
        // others makes the comparison fail.
        EXPECT_EQ(QFileInfo(data.filePath(folder)).permissions() & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
            << folder.toStdString();
        EXPECT_EQ(QFileInfo(data.filePath(folder + "/" + files[0])).permissions() & 0x0777,
                  QFileDevice::ReadUser | QFileDevice::WriteUser)
            << folder.toStdString();
    }
    QFile f(data.filePath("InsFiles") + "/" + files[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString header = ReadTextIMREQUET("1", kBuildClaim, "25033101", "TXT1");
    const QString p1 = ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P1", "TXT1");
    const QString p2 = ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P2", "TXT1");
    const QString answers = ReadTextIMREQUDT("1", kBuildClaim, "25033101", "P1", "TXT2");
    // The order matters: the header, then the round records of P1 and P2, and only after them P1's
    // questionnaire. A line break follows every record, the last one included.
    EXPECT_EQ(f.readAll(), cp949::encode(header + "\r\n" + p1 + "\r\n" + p2 + "\r\n" + answers + "\r\n"));
    // After the leading 1 come the year 2025, two blanks, the institution 123456 and 01, the
    // running number of unit 25033101.
    EXPECT_TRUE(header.startsWith("12025  12345601")) << header.toStdString();
    qvs::setQuestionSink(nullptr);
    qvs::setMessageSink(nullptr);
    qvs::Config::setValue("DataFolder", QString());
}

// A build that stops at its second visit keeps nothing of the first: the status
// line says nothing was stored while the box says why, never that a visit was done.
TEST_P(ClaimBuildTest, AScreensBuildThatStopsIsToldOnce)
{
    // P2 is the second visit, so P1 has been processed and reported by the time the run stops.
    exec("QVSOCSD", "UPDATE IMRESVMT SET URQAMT = NULL WHERE PATNUM = 'P2'");
    qvs::setQuestionSink([](const QString&) { return true; });
    drive::Screen<TREQ110F1> screen;
    screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); }, QSize(1200, 720));
    screen.get<QLineEdit>("ed_examyy")->setText("2025");
    screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
    screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
    screen.get<QDateEdit>("dtp_orddt2")->setDate(QDate(2025, 12, 15));
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(claims->rowCount(), 2);
    drive::clickCell(claims, 1, TREQ110F1::CcNumber);
    QStatusBar* status = screen.get<QStatusBar>("StatusBar1");
    {
        // Has to be in place before the click, as it records the progress texts, the boxes and
        // what the status line showed while a box was up.
        drive::ToldWatch watch(status);
        screen.click("bbt_savrty");
        qvs::setQuestionSink(nullptr);
        // The progress for P1 did appear; the checks below make sure that it was replaced before
        // the user was told of the stop.
        EXPECT_TRUE(watch.progress.join('|').contains("청구 자료가 처리 되었습니다."))
            << watch.progress.join('|').toStdString();
        ASSERT_EQ(watch.told.size(), 1);
        EXPECT_TRUE(watch.told[0].startsWith("수진자 P2 김P2: 청구금액이 없습니다.")) << watch.told[0].toStdString();
        EXPECT_EQ(watch.statusWhileTold, QStringList({"저장된 자료는 없습니다."}));
    }
    // The text must still be there after the box is closed, not just while it is shown.
    EXPECT_EQ(status->currentMessage(), "저장된 자료는 없습니다.");
    EXPECT_TRUE(linesOfClaim().isEmpty());
}

// The second tab's 취소 of a claim whose file is written: the file leaves the
// folder to send for its Cancelled folder, and the status line says so.
TEST_P(ClaimBuildTest, TheSecondTabsCancelMovesTheClaimsFileAsideAndSaysSo)
{
    QTemporaryDir data;
    qvs::Config::setValue("DataFolder", data.path());
    QStringList messages;
    // Yes to the questions of building, writing and cancelling; only printing is refused.
    qvs::setQuestionSink([&](const QString& q) { return !q.contains("인쇄하시겠습니까"); });
    qvs::setMessageSink([&](qvs::MessageKind, const QString& m) { messages << m; });
    {
        drive::Screen<TREQ110F1> screen;
        screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::General); }, QSize(1200, 720));
        screen.get<QLineEdit>("ed_examyy")->setText("2025");
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_orddt2")->setDate(QDate(2025, 12, 15));
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
        ASSERT_EQ(claims->rowCount(), 2);
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        screen.click("bbt_savrty");
        screen.click("bbt_savins");
        // Makes sure there is a file to move; otherwise the empty folders checked below would
        // prove nothing.
        ASSERT_EQ(QDir(data.filePath("InsFiles")).entryList(QDir::Files), QStringList({"123456_501T_0112_250331_01"}));
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        screen.click("bbt_delete2");
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        // The message counts one file although a copy lies in each of the two folders.
        EXPECT_EQ(screen.get<QStatusBar>("StatusBar1")->currentMessage(),
                  "취소된 청구의 공단파일 1개를 InsFiles, BackFiles 안의 Cancelled 폴더로 옮겼습니다.");
    }
    // QDir::Files leaves subfolders out, so the Cancelled folder itself does not upset the empty
    // list.
    for (const QString& folder : {QStringLiteral("InsFiles"), QStringLiteral("BackFiles")}) {
        EXPECT_EQ(QDir(data.filePath(folder)).entryList(QDir::Files), QStringList()) << folder.toStdString();
        EXPECT_EQ(QDir(data.filePath(folder + "/Cancelled")).entryList(QDir::Files),
                  QStringList({"123456_501T_0112_250331_01"}))
            << folder.toStdString();
    }
    // The claim's row is kept and marked with a deletion date, which is not the claim date
    // 20250331.
    EXPECT_EQ(column("QVSOCSD", "SELECT DELDAT FROM IMREQUMT"), QStringList({"20250310"}));
    qvs::setQuestionSink(nullptr);
    qvs::setMessageSink(nullptr);
    qvs::Config::setValue("DataFolder", QString());
}

// Without the institution's code (no row, or a row whose code type is empty)
// neither the records nor the files are made, and the message says where the
// code is registered.
TEST_P(ClaimBuildTest, WithoutTheInstitutionsCodeNoRecordAndNoFileIsMade)
{
    QTemporaryDir data;
    qvs::Config::setValue("DataFolder", data.path());
    const struct {
        const char* what;
        const char* change;
    } cases[] = {
        {"no code row", "DELETE FROM IMOCODMT WHERE GRPCOD = 'HOS'"},
        {"an empty code type", "UPDATE IMOCODMT SET DTLTYP = ' ' WHERE GRPCOD = 'HOS'"},
    };
    // Both steps give the same reason but end differently: the build says that nothing was stored,
    // the file step that no file was made.
    const QString notBuilt = claims::kNoInstitutionCodeMessage + "\n\n저장된 자료는 없습니다.";
    const QString noFile = claims::kNoInstitutionCodeMessage + "\n\n파일을 만들지 않았습니다.";
    EXPECT_TRUE(notBuilt.contains("코드 > 기초코드")) << notBuilt.toStdString();
    // Deletes before inserting so that it serves both cases, the missing row and the row with a
    // blank code, without leaving two rows.
    const auto restore = [] {
        exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'HOS'");
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"DTLTYP", "123456"},
                         {"USETYP", "Y"}});
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before has built a claim successfully, so its lines and units must go before
        // nothing stored can be checked.
        exec("QVSOCSD", "DELETE FROM IMREQUDT");
        exec("QVSOCSD", "DELETE FROM IMREQUET");
        exec("QVSOCSD", c.change);
        // The list is complete before the loop starts, so all three builds have run by the first
        // check. The missing code must stop each family with the same message.
        for (const BuildRun& run : {buildGeneralClaim(claim(), choice()), buildOralClaim(claim(), choice()),
                                    buildCancerClaim(claim(), choice())}) {
            EXPECT_FALSE(run.ok);
            EXPECT_EQ(run.message, notBuilt);
        }
        EXPECT_TRUE(linesOfClaim().isEmpty());
        EXPECT_TRUE(unitsOfClaim().isEmpty());

        // Records made while the code was there, the files asked for without it.
        restore();
        ASSERT_TRUE(buildGeneralClaim(claim(), choice()).ok);
        exec("QVSOCSD", c.change);
        const FilePlan plan = planClaimFiles(familyOf(Kind::General), claim(), "2025");
        EXPECT_EQ(plan.message, noFile);
        // The refused plan is handed on regardless, to show that the writer stops too and does not
        // rely on its caller to read plan.message.
        EXPECT_FALSE(writeClaimFiles(familyOf(Kind::General), claim(), plan).ok);
        // Not even the folders may have been created, which is why the check is on the folders and
        // not on their contents.
        EXPECT_FALSE(QDir(data.filePath("InsFiles")).exists());
        EXPECT_FALSE(QDir(data.filePath("BackFiles")).exists());
        // A file name that is NULL or blank does not count as greater than a space, so 0 means
        // that no unit was marked as written.
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE FILENM > ' '"), QStringList({"0"}));
        restore();
    }
    qvs::Config::setValue("DataFolder", QString());
}

// TEST_P only defines the tests; this instantiates them, so that each one runs against both
// database engines.
QVS_BOTH_ENGINES(ClaimBuildTest);

}  // namespace
