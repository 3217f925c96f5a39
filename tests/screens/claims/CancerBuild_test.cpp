// "생성" of the cancer claim screen without a window: the examinees' records in
// their three pieces, the two unit headers over the sections' sums, and a run
// that stops storing nothing.
#include "ClaimFixture.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "screens/claims/CancerRecords.h"
#include "screens/claims/ClaimBuild.h"

#include "app/shell/Messages.h"
#include "platform/core/Config.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "screens/claims/TREQ110F1.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

using namespace insclaim;

// The key of P1's visit, and with its examination date.
#define P1_VISIT                                                                                              \
    {"PATNUM", "P1"}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}
// A macro and not a constant, because its pairs have to spread into the braces of the surrounding
// row. It brings P1_VISIT along, so a row takes one of the two, not both.
#define P1_DAY P1_VISIT, {"ORDDAT", kListDay}

// Names the claim in the rows SetUp writes and in the reads of the tests. The visits of P1 and P2
// are tied to it through IMRESVMT.URQNUM.
const QString kCancerClaim = "202503100005";

// Sets up one claim with two visits. The tests run the build over these rows and compare the
// stored texts with records made from inputs filled by hand through visit(). That checks how the
// build reads its tables; the bytes of the records are pinned separately by the tests that write
// them out by hand.
class CancerBuildTest : public ClaimScreenData {
protected:
    // Adds to the base's list instead of replacing it, because the tests still use tables that are
    // not named here, such as IMRESVMT, IMOCODMT and IMREQUDT.
    QStringList tables() const override
    {
        return ClaimScreenData::tables() + QStringList{"IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT", "IMCANHMT",
                                                       "IMCANHNT", "IMCANMAT", "IMCANMNT", "IMCANUMT", "IMPOL04T",
                                                       "IMUSERMT", "IMRESVPT", "IMPAKGMT", "IMEXAMAT"};
    }
    void SetUp() override
    {
        // The base has to run first, since the updates below change visits that it has written.
        ClaimScreenData::SetUp();
        if (!ready())
            return;
        // visit() holds the same three examination codes, IXR/GCJ, GCJ/A and GC1/G01. A type
        // changed here has to be changed there too, or the expected records no longer match the
        // built ones. The type of HOS/H01 is the institution number 123456 expected in the
        // headers.
        for (auto [g, c, t] : {std::tuple{"HOS", "H01", "123456"}, {"IXR", "GCJ", "5"}, {"GCJ", "A", "1"},
                               {"GC1", "G01", "2"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", c}, {"DTLTYP", t}, {"USETYP", "Y"}});
        put("IMUSERMT", {{"USERID", "D1"}, {"USERNM", "김의사"}, {"LICENO", "54321"}, {"RESNO", "7001011234567"}});
        // The expected amounts all go back to these two prices: 35000 in full, 31500 at nine
        // tenths and 3500 at one tenth.
        for (auto [code, amount] : {std::pair{"Y1012", "5000"}, {"HA010", "30000"}})
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", code}, {"INSAMT", amount}});
        put("IMREQUMT", {{"REQGRP", "3"}, {"REQNUM", kCancerClaim}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                         {"CSTAMT", "35000"}, {"REQAMT", "35000"}, {"REQCNT", "2"}, {"EXMKND", "04"},
                         {"PKGCOD", "N"}, {"TAXTYP", "N"}, {"TOOTYP", "N"}, {"TRQAMT", "0"}, {"DOCTOR", "D1"}});
        // URQAMT is filled from INSAMT because a visit without an amount stops the build, as one
        // of the stop cases shows by setting it to null.
        exec("QVSOCSD", "UPDATE IMRESVMT SET PKGCOD = '0104', URQNUM = '" + kCancerClaim +
                            "', URQDAT = '20250331', URQAMT = INSAMT WHERE PATNUM IN ('P1', 'P2')");
        // y1012Section() takes the first "2" among the five values of a visit when no "3" is
        // there, so P1's "Y1012" falls to the stomach section.
        exec("QVSOCSD", "UPDATE IMRESVMT SET CANTP1 = '2' WHERE PATNUM = 'P1'");
        // P1: a stomach endoscopy with one finding and the questionnaire; P2 nothing read.
        put("IMRESVPT", {P1_VISIT, {"PKGCOD", "G1"}, {"EXAMYY", "2025"}, {"PKGTYP", "04"}});
        put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "G1"}, {"ORDTYP", "1"}});
        put("IMEXAMMT", {P1_DAY, {"ORDNUM", "1"}, {"EXMCOD", "HA010"}, {"KNDTYP", "04"}, {"USETYP", "Y"},
                              {"EXAMYY", "2025"}});
        // The CANTP1 here is a column of the stomach row, not the CANTP1 of the visit set above.
        // The tests expect the first in stomach.row and the second in cantp[0].
        put("IMCANGMT", {P1_DAY, {"CANDT1", kListDay}, {"CANTP1", "1"}, {"JUGTYP", "A"}, {"JUGDAT", kListDay},
                              {"JUGDOT", "D1"}, {"REQTYP", "Y"}, {"JUGTXT", "위 판정"}});
        // The lesion code "C02" is expected as "01000000", the second of eight flags.
        put("IMCANGNT", {P1_DAY, {"ORDTYP", "1"}, {"JUGCOD", "G01"}, {"LESCOD", "C02"}, {"CANDAT", kListDay},
                              {"JUGNME", "위염"}});
        put("IMPOL04T", {P1_DAY, {"QUE011", "1"}, {"QUE031", "YNNNNN"}});
    }
    // healcd stays empty, so this is a claim without a health centre. The share test sets healcd
    // and healtp on its own copy.
    static ClaimRow claim()
    {
        ClaimRow c;
        c.reqnum = kCancerClaim;
        c.reqtyp = "1";
        c.exmknd = "04";
        c.healtp = "N";
        return c;
    }
    // The dates and the year are the ones the screen test types into its fields, so both ways into
    // the build lead to unit 25033101.
    static BuildChoice choice(bool withY1012 = false)
    {
        BuildChoice c{
            .businessYear = "2025", .claimDate = "20250331", .closingDate = "20251215", .corporationCode = "CORP1"};
        c.withY1012 = withY1012;
        return c;
    }
    // The input of a visit of the fixture with nothing read.
    static CancerExamineeInput visit(const QString& patnum, const QString& insuno)
    {
        CancerExamineeInput in;
        // The last digit of the resident number comes from the patient number: P1 ends in 1 and P2
        // in 2, so a mix-up of the two visits shows in the records.
        in.head = {"2025", "800101123456" + patnum.right(1), insuno};
        in.exmtyp = "1";
        in.orddat = in.jugdat = kListDay;
        in.agrtyp = "Y";
        // The five places have to exist before a test assigns cantp[0]; indexing an empty list
        // would be out of range.
        in.cantp = QStringList{"", "", "", "", ""};
        const QHash<QString, QString> codes{{"IXR/GCJ", "5"}, {"GCJ/A", "1"}, {"GC1/G01", "2"}};
        // The lambda copies the table because it leaves this function inside the returned input,
        // when the local table is gone. A pair that is not listed gives no value, which differs
        // from a listed empty text.
        in.codes = [codes](const QString& g, const QString& c) -> std::optional<QString> {
            const auto it = codes.find(g + u'/' + c);
            return it == codes.end() ? std::nullopt : std::optional<QString>(*it);
        };
        return in;
    }
    // Reads one text column of an examinee's stored row. The unit number is written in, so a run
    // has to be dated 2025-03-31 and get the first number of that day.
    static QString stored(const QString& patnum, const char* text)
    {
        return ReadTextIMREQUDT("3", kCancerClaim, "25033101", patnum, text);
    }
};

TEST_P(CancerBuildTest, ARunStoresEachExamineesRecordsAndTheUnitsTwoHeaders)
{
    QStringList trace;
    // The build reports its steps through this callback. A fresh step clears the list, so the
    // trace compared below begins at the last fresh start; empty steps are left out.
    const BuildRun run = buildCancerClaim(claim(), choice(), {}, [&](const QString& step, bool fresh) {
        if (fresh)
            trace.clear();
        if (!step.isEmpty())
            trace << step;
    });
    // The checks below read stored rows, so a failed run ends the test here and shows its message.
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    // The number is the claim date as yymmdd, 250331, followed by a running number of two digits.
    EXPECT_EQ(run.newUnits, QStringList{"25033101"});
    EXPECT_EQ(trace, QStringList({"위암OK", "대장암", "간암", "유방암", "자궁경부암", "공단청구번호별 검진비", "101",
                                  "201", "301", "401", "501", "601", "1001", "2001", "3001", "4001", "5001", "6001"}));

    // The expected input is filled by hand with the values of SetUp's rows. If the build puts a
    // column into the wrong field, the texts differ even when the record function is right.
    CancerExamineeInput p1 = visit("P1", "INS-1");
    p1.cantp[0] = "2";
    p1.orderTypes = "1";
    p1.stomach.present = true;
    p1.stomach.row = {{"CANDT1", kListDay}, {"CANTP1", "1"}, {"JUGTYP", "A"}, {"JUGDAT", kListDay}, {"JUGDOT", "D1"}};
    p1.stomach.text = "위 판정";
    p1.stomach.doctor = {"54321", "김의사", "7001011234567"};
    p1.stomach.findings = {{.jugcod = "G01",
                            .jugnme = "위염",
                            .flags = "01000000",
                            .lesnme = "",
                            .flags2 = "",
                            .lesnme2 = "",
                            .candat = kListDay}};
    p1.questionnaire = true;
    p1.answers = {{"QUE011", "1"}, {"QUE031", "YNNNNN"}};
    const CancerExamineeRecords want1 = cancerExamineeRecords(p1);
    EXPECT_EQ(stored("P1", "TXT1").toStdString(), want1.result1.toStdString());
    EXPECT_EQ(stored("P1", "TXT3").toStdString(), want1.result3.toStdString());
    EXPECT_EQ(stored("P1", "TXT4").toStdString(), want1.result4.toStdString());
    // The column numbers do not follow the result record: the questionnaire lies in TXT2, between
    // the first and the second piece of the result.
    EXPECT_EQ(stored("P1", "TXT2").toStdString(), want1.answers.toStdString());
    const CancerExamineeRecords want2 = cancerExamineeRecords(visit("P2", "INS-2"));
    EXPECT_EQ(stored("P2", "TXT1").toStdString(), want2.result1.toStdString());
    EXPECT_EQ(stored("P2", "TXT4").toStdString(), want2.result4.toStdString());
    EXPECT_TRUE(stored("P2", "TXT2").isEmpty());

    // P1's endoscopy at full share and its one "Y1012" in the stomach section:
    // 30000 + 5000 for the one examinee charged.
    CancerHeaderInput h;
    h.businessYear = "2025";
    h.institution = "123456";
    h.urqnum = "25033101";
    h.claimDate = "20250331";
    h.closingDate = "20251215";
    h.count = "1";
    h.amount = "35000";
    // A count and an amount share one number: 111 is "Y1012" in full and 121 the endoscopy in
    // full. In the share test the same items at nine tenths end in 2.
    h.sums = {{"CNT111", "1"}, {"AMT111", "5000"}, {"CNT121", "1"}, {"AMT121", "30000"}};
    EXPECT_EQ(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT1").toStdString(),
              cancerHeaderRecord(h).toStdString());
    // Without a health centre the sections hold no share; the totals are the
    // query's, which takes a tenth of every visit not of medical aid.
    CancerHeaderInput c = h;
    // 3000 is a tenth of the 30000 for the endoscopy, with no share of the 5000. The count stays 0
    // although an amount stands beside it.
    c.count = "0";
    c.amount = "3000";
    c.sums = {};
    EXPECT_EQ(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT3").toStdString(),
              healthCentreHeaderRecord(c).toStdString());
    RIMREQUET u;
    ASSERT_EQ(u.SelectByKey("3", kCancerClaim, "25033101"), 1);
    // Both visits of the unit are counted here, while the header text above counts 1, the one
    // examinee charged.
    EXPECT_EQ(u.REQCNT.text().trimmed(), "2");
    EXPECT_EQ(u.CUSTCD.text(), "CORP1");

    // Ticked, "Y1012" counts only where it was done: P1 had none.
    const BuildRun ticked = buildCancerClaim(claim(), choice(true));
    ASSERT_TRUE(ticked.ok) << ticked.message.toStdString();
    // The second run finds the unit of the first one, so it takes no new number and writes its
    // texts over the old ones. They are read again below under 25033101.
    EXPECT_TRUE(ticked.newUnits.isEmpty());
    // 35000 - 5000 = 30000. Pair 111 has to leave the sums as well, since a pair without a sum
    // prints as zeros.
    h.amount = "30000";
    h.sums = {{"CNT121", "1"}, {"AMT121", "30000"}};
    EXPECT_EQ(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT1").toStdString(),
              cancerHeaderRecord(h).toStdString());
}

TEST_P(CancerBuildTest, TheClaimFileCarriesTheHeaderAndEachExamineesWholeRecords)
{
    // The plan works on the texts stored with the unit, so a build has to come before it.
    ASSERT_TRUE(buildCancerClaim(claim(), choice()).ok);
    const FilePlan plan = planClaimFiles(familyOf(Kind::Cancer), claim(), "2025");
    ASSERT_TRUE(plan.ok()) << plan.message.toStdString();
    ASSERT_EQ(plan.files.size(), 1u);
    const QStringList& lines = plan.files[0].lines;
    // The header, two results and P1's questionnaire make at least four lines, and lines[0] is
    // read below.
    ASSERT_GE(lines.size(), 4);
    // The length is counted in CP949 bytes, where a Hangul syllable takes two. A line with Korean
    // text therefore has fewer than 4200 characters.
    for (const QString& l : lines)
        EXPECT_EQ(cp949::byteLength(l), 4200);
    EXPECT_TRUE(lines[0].startsWith(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT1")));
    // The three pieces make 1910 + 1587 + 703 = 4200 bytes and bring their own closing "E", so
    // this line needs no filling.
    const QString p1 = stored("P1", "TXT1") + stored("P1", "TXT3") + stored("P1", "TXT4");
    EXPECT_TRUE(lines.contains(p1));
    // The questionnaire record has 231 bytes. It is filled up to 4199 so that the closing "E"
    // becomes byte 4200.
    EXPECT_TRUE(lines.contains(cp949::padRight(stored("P1", "TXT2"), 4199) + u'E'));
}

// The share rule over a claim of a health centre: its examinees not of medical
// aid pay nine tenths, the centre a tenth; medical aid is paid in full.
TEST_P(CancerBuildTest, AHealthCentresClaimSplitsItsSharesByTheMedicalAidFlag)
{
    struct Case {
        const char* healtp;
        QString classes, count, amount, centreCount, centreAmount;
        QHash<QString, QString> sums, centreSums;
    };
    // Nine tenths of 5000 and 30000 are 4500 and 27000, together 31500; the tenths are 500 and
    // 3000, together 3500. The nine tenths go under numbers ending in 2, but the centre's own
    // header puts its tenths under 111 and 121.
    const Case cases[] = {
        {"N", "20000", "1", "31500", "1", "3500",
         {{"CNT112", "1"}, {"AMT112", "4500"}, {"CNT122", "1"}, {"AMT122", "27000"}},
         {{"CNT111", "1"}, {"AMT111", "500"}, {"CNT121", "1"}, {"AMT121", "3000"}}},
        {"Y", "30000", "1", "35000", "0", "0",
         {{"CNT111", "1"}, {"AMT111", "5000"}, {"CNT121", "1"}, {"AMT121", "30000"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.healtp);
        // Both cases run on one database, so the flag is set anew for the whole table and the same
        // unit is built again.
        exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET HEALCD = 'HC000001', HEALTP = '%1'").arg(c.healtp));
        ClaimRow centre = claim();
        // The claim row gets the same centre and flag as the visits, so the two sources agree.
        centre.healcd = "HC000001";
        centre.healtp = c.healtp;
        const BuildRun run = buildCancerClaim(centre, choice());
        ASSERT_TRUE(run.ok) << run.message.toStdString();
        const QString result = stored("P1", "TXT1");
        // Kind, year, resident number and insurance number take 1 + 4 + 13 + 11 = 29 bytes, so the
        // five class digits start at 30 and the centre at 35. The stomach digit is 2 for a centre
        // and 3 when medical aid is added.
        EXPECT_EQ(cp949::midBytes(result, 30, 13), c.classes + "HC000001");

        CancerHeaderInput h;
        h.businessYear = "2025";
        h.institution = "123456";
        h.urqnum = "25033101";
        h.claimDate = "20250331";
        h.closingDate = "20251215";
        h.medicalAid = QString(c.healtp) == "Y";
        h.healthCentre = "HC000001";
        h.count = c.count;
        h.amount = c.amount;
        h.sums = c.sums;
        EXPECT_EQ(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT1").toStdString(),
                  cancerHeaderRecord(h).toStdString());
        // The other values are common to both headers, so the same input serves again with the
        // centre's count, amount and sums.
        h.count = c.centreCount;
        h.amount = c.centreAmount;
        h.sums = c.centreSums;
        EXPECT_EQ(ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT3").toStdString(),
                  healthCentreHeaderRecord(h).toStdString());
    }
}

// what names the case in the output, arrange is the SQL that spoils the data, and says is the
// beginning of the expected message.
struct CancerStopCase {
    const char* what;
    const char* arrange;
    QString says;
};

TEST_P(CancerBuildTest, ARunThatStopsStoresNothingAndSaysWhy)
{
    // The first row belongs to another claim, yet its number 25033199 uses up the day: the two
    // running digits are counted by day and not by claim. The liver row is new for P2, who has
    // nothing read in SetUp.
    const CancerStopCase cases[] = {
        {"the day's 99 units used up",
         "INSERT INTO IMREQUET (REQKND, REQNUM, URQNUM, REQAMT, REDAMT, RECAMT, USETYP) "
         "VALUES ('3', '202503100009', '25033199', 0, 0, 0, 'Y')",
         "공단청구는 하루 99건을 초과할 수 없습니다."},
        {"a liver value read as a number that is none",
         "INSERT INTO IMCANHMT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, HBSRLT, REQTYP) "
         "VALUES ('P2', '20250305', '1', '1', '01', '1', '20250305', '양성', 'Y')",
         "수진자 P2 김P2: B형간염 수치 \"양성\": 숫자가 아닙니다."},
        {"a date that does not fit its field",
         "UPDATE IMCANGMT SET CANDT1 = '2025-03-05'", "수진자 P1 김P1: 위장조영 일자 \"2025-03-05\""},
        {"a visit without its amount", "UPDATE IMRESVMT SET URQAMT = NULL WHERE PATNUM = 'P2'",
         "수진자 P2 김P2: 청구금액이 없습니다."},
    };
    for (const CancerStopCase& c : cases) {
        SCOPED_TRACE(c.what);
        exec("QVSOCSD", c.arrange);
        const BuildRun run = buildCancerClaim(claim(), choice());
        EXPECT_FALSE(run.ok);
        // The beginning and the end are compared separately, so a message may carry further detail
        // between the two.
        EXPECT_TRUE(run.message.startsWith(c.says)) << run.message.toStdString();
        EXPECT_TRUE(run.message.endsWith("저장된 자료는 없습니다.")) << run.message.toStdString();
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUDT"), QStringList{"0"});
        // The count is limited to this claim, because the first case has put a row of another
        // claim into the same table.
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE REQNUM = '" + kCancerClaim + "'"),
                  QStringList{"0"});
        // These four statements undo whichever case has just run, as the cases share one database.
        // Those that do not apply change nothing. A new case needs its undo here as well.
        exec("QVSOCSD", "DELETE FROM IMREQUET");
        exec("QVSOCSD", "DELETE FROM IMCANHMT");
        exec("QVSOCSD", "UPDATE IMCANGMT SET CANDT1 = '20250305'");
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQAMT = INSAMT");
    }
}

TEST_P(CancerBuildTest, TheScreensBuildFillsTheUnitsWithItsTraceAndTheFilesFollow)
{
    QTemporaryDir data;
    // The folder is a global setting. It has to name the temporary folder before the file is
    // written, and it is emptied again at the end.
    qvs::Config::setValue("DataFolder", data.path());
    QStringList questions, messages;
    // Answers yes unless the question is about printing, so the build and the file run go on
    // without a printout. The wording is kept for the check after the build.
    qvs::setQuestionSink([&](const QString& q) {
        questions << q;
        return !q.contains("인쇄하시겠습니까");
    });
    qvs::setMessageSink([&](qvs::MessageKind, const QString& m) { messages << m; });
    {
        // The screen has a block of its own, so it is gone before the written file is read.
        drive::Screen<TREQ110F1> screen;
        screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Cancer); }, QSize(1200, 720));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_curryy")->setText("2025");
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_orddt2")->setDate(QDate(2025, 12, 15));
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        EXPECT_FALSE(screen.get<QCheckBox>("cbx_cretyp")->isChecked());
        StringGrid* claims = screen.get<StringGrid>("AdvStringGrid3");
        ASSERT_EQ(claims->rowCount(), 2);
        // The click picks the claim, and the button is checked after it because the build works on
        // the picked row.
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        QPushButton* build = screen.get<QPushButton>("bbt_savrty");
        EXPECT_TRUE(build->isVisible());
        ASSERT_TRUE(build->isEnabled());
        screen.click("bbt_savrty");
        // Checked at this point because the click on bbt_savins further down may add questions to
        // the same list.
        EXPECT_EQ(questions, QStringList{kBuildQuestion});
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        StringGrid* units = screen.get<StringGrid>("AdvStringGrid5");
        ASSERT_EQ(units->rowCount(), 2);
        EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "25033101");
        QPlainTextEdit* memo = screen.get<QPlainTextEdit>("Memo1");
        EXPECT_FALSE(memo->isVisible());
        // The trace is written while the box is hidden, and it ends with the same step as the run
        // without a window.
        EXPECT_TRUE(memo->toPlainText().endsWith("6001")) << memo->toPlainText().toStdString();
        QWidget* panel = screen.get<QWidget>("Panel2");
        // The double click is made by hand and sent straight to the panel; it is what brings up
        // the hidden trace.
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(2, 2), panel->mapToGlobal(QPointF(2, 2)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(panel, &twice);
        EXPECT_TRUE(memo->isVisible());
        screen.click("bbt_savins");
    }
    const QStringList files = QDir(data.filePath("InsFiles")).entryList(QDir::Files);
    ASSERT_EQ(files, QStringList{"123456_501T_0430_250331_01"}) << messages.join("|").toStdString();
    // Line by line: the header, each examinee's whole result, each first-round
    // questionnaire (P2's empty), every line 4200 bytes with CRLF.
    const auto line = [](const QString& text) { return cp949::padRight(text, 4199) + u'E'; };
    const QString header = ReadTextIMREQUET("3", kCancerClaim, "25033101", "TXT1");
    QStringList want{line(header)};
    // The results of both examinees come before the first questionnaire, so the file is grouped by
    // record kind and not by person.
    for (const char* p : {"P1", "P2"})
        want << stored(p, "TXT1") + stored(p, "TXT3") + stored(p, "TXT4");
    // P2's questionnaire text is empty but still gets a line of full length, so the file has as
    // many questionnaires as results.
    want << line(stored("P1", "TXT2")) << line({});
    QFile written(data.filePath("InsFiles") + "/" + files[0]);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Bytes are compared and not text, which also pins the encoding and the line end after the
    // last record.
    EXPECT_EQ(written.readAll(), cp949::encode(want.join("\r\n") + "\r\n"));
    // The head reads kind 1, year 2025, the institution right aligned in eight bytes, 04, T and
    // the unit number.
    EXPECT_TRUE(header.startsWith("12025  12345604T25033101")) << header.toStdString();
    // Both sinks hold references to lists of this function, so they have to be taken out before it
    // returns.
    qvs::setQuestionSink(nullptr);
    qvs::setMessageSink(nullptr);
    qvs::Config::setValue("DataFolder", QString());
}

// A TEST_P body runs only once its suite is instantiated with parameters, so the tests above
// depend on this line.
QVS_BOTH_ENGINES(CancerBuildTest);

#undef P1_DAY
#undef P1_VISIT

}  // namespace
