// The oral claim records and the oral "생성" run: records by hand, and a claim
// with and without an examination row on both engines.
#include "ClaimFixture.h"
#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "screens/claims/ClaimBuild.h"
#include "screens/claims/OralRecords.h"

#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ110F1.h"
#include "support/ScreenDriver.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

using namespace insclaim;

// Both sides become std::string, so a mismatch prints as readable text. `want` goes through
// QString first and may be a literal or a joined expression, while `got` must already be a
// QString. As a macro it reports the line of the calling test and still accepts a trailing <<.
#define EXPECT_ORAL(got, want) EXPECT_EQ((got).toStdString(), QString(want).toStdString())

QString spaces(int n)
{
    return QString(n, u' ');
}

TEST(OralClaimRecords, TheHeaderByHand)
{
    // Each value is shorter than its field, so the expected text shows the padding: the
    // institution is right-aligned with spaces in 8 bytes, counts take 4 digits, the claimed
    // amount 10 and the two part amounts 9, all filled with leading zeros.
    const QString got = oralHeaderRecord({.businessYear = "2025",
                                          .institution = "123456",
                                          .urqnum = "25033101",
                                          .claimDate = "20250331",
                                          .count = "2",
                                          .amount = "30000",
                                          .cnt101 = "2",
                                          .amt101 = "20000",
                                          .cnt102 = "1",
                                          .amt102 = "10000"});
    EXPECT_EQ(cp949::byteLength(got), 500);
    // The fields up to the "2" after the claim date take 55 bytes and the two count and amount
    // pairs 26. With 418 spaces and the closing "E" that makes 81 + 418 + 1 = 500, so a change to
    // one width has to be made up in the filler.
    EXPECT_ORAL(got, "1" "2025" "  123456" "06" "T" "25033101" + spaces(8) + "0002" "0000030000" "20250331" "2" +
                         "0002" "000020000" "0001" "000010000" + spaces(418) + "E");
}

// One QUE211 value as stored and the 11 bytes expected for it in the result record.
struct BlockCase {
    QString que211, block;
};

TEST(OralClaimRecords, TheFindingBlockReordersAndTranslates)
{
    // The letters make the reordering visible: a to e stay in place, then come the translated
    // sixth byte, g, k, and last h, i, j. "12345312345" combines both rules: "3" turns into "2",
    // then 1, 5 and 234 follow.
    const BlockCase cases[] = {
        {"abcdefghijk", "abcdeNgkhij"},  // a sixth byte outside 1-3 is "N"
        {"11111211111", "11111311111"},  // "2" at the sixth byte is written "3"
        {"12345312345", "12345215234"},  // "3" is written "2"; t7, t11, then t8-t10
        {"1001", "1NN11111111"},         // every "0" as "N", "1" up to 11 bytes
        {"", "11111111111"},
    };
    for (const BlockCase& c : cases)
        EXPECT_ORAL(oralFindingBlock(c.que211), c.block) << c.que211.toStdString();
    // Short input is filled up with "1", but a twelfth byte is an error and is not cut off.
    EXPECT_THROW(oralFindingBlock("123456789012"), cp949::FieldError);
}

// A fully filled visit that the record tests copy and then alter in one respect, so each of them
// depends on these values. Changing one here changes the expected records below. The answers are
// keyed by column name.
OralInput oralVisit()
{
    OralInput in;
    in.head = {"2025", "8001011234561", "12-34"};
    in.orddat = "20250305";
    in.exmtyp = "A";
    in.agrtyp = "Y";
    in.telno1 = "021234567";
    in.telno2 = "01012345678";
    in.email = "a@b.kr";
    in.examination = true;
    // QUE021 and QUE071 are "0" to show a zero answer written as "N". QUE221 and QUE051 have one
    // digit to show the leading zero of a two-byte answer.
    in.answers = {{"QUE211", "11111211111"}, {"QUE221", "3"},  {"QUE231", "12"}, {"QUE311", "NNNYNNNNNN"},
                  {"QUE011", "1"},  {"QUE021", "0"},  {"QUE031", "2"},  {"QUE041", "1"},  {"QUE051", "3"},
                  {"QUE061", "1"},  {"QUE071", "0"},  {"QUE081", "1"},  {"QUE091", "1"},  {"QUE101", "1"},
                  {"QUE111", "1"},  {"QUE121", "1"},  {"QUE131", "1"},  {"QUE141", "1"},  {"QUE151", "1"},
                  {"QUE171", "1"},  {"QUE181", "1"},  {"QUE191", "1"},  {"QUE162", "2"}};
    in.liceno = "D123";
    in.usernm = "김치과";
    in.dentistResno = "7001011234567";
    return in;
}

TEST(OralClaimRecords, ResultAndQuestionnaireByHand)
{
    const OralInput in = oralVisit();
    const QString result = oralResultRecord(in);
    EXPECT_EQ(cp949::byteLength(result), 491);
    // The insurance number "12-34" loses its hyphen and is right-aligned in 11 bytes. QUE221 "3"
    // becomes "03". The opinion flags are written as digits, so the "Y" in fourth place gives
    // "0001000000". The dentist's name takes 6 bytes in CP949 and gets 6 spaces to fill its 12,
    // which is why lengths are checked in bytes and not in characters.
    EXPECT_ORAL(result, "2" "2025" "8001011234561" "       1234" "11111311111" "03" "12" "NNNNNNNN" + spaces(150) +
                            "0001000000" + spaces(181) + "20250305" "2" "D123      " "김치과      " "7001011234567" "1" +
                            "20250305" + spaces(44) + "E");
    const QString answers = oralQuestionnaireRecord(in);
    EXPECT_EQ(cp949::byteLength(answers), 500);
    // The answers start at byte 95: QUE011 to QUE041 give "1N21", QUE051 gives "03", the thirteen
    // one-byte answers from QUE061 to QUE191 without QUE162 give "1N" and eleven "1", and QUE162
    // comes last as "2", out of its numeric order.
    EXPECT_ORAL(answers, "4" "2025" "8001011234561" "       1234" "002102340567" "001012345678" "a@b.kr" + spaces(34) +
                             "1" "1N21" "03" "1N11111111111" "2" + spaces(385) + "E");
}

TEST(OralClaimRecords, WithoutAnExaminationRowAndWithAnAnswerThatDoesNotFit)
{
    OralInput in = oralVisit();
    in.examination = false;
    in.answers.clear();
    in.liceno = in.usernm = in.dentistResno = QString();
    const QString result = oralResultRecord(in);
    // Positions count from 1. Bytes 30 to 52 hold the finding block and the answers after it, 11 +
    // 2 + 2 + 8 = 23. A missing examination row fills them with "N", unlike an empty QUE211 passed
    // to oralFindingBlock, which gives eleven "1".
    EXPECT_EQ(cp949::midBytes(result, 30, 23), QString(23, u'N'));
    EXPECT_EQ(cp949::midBytes(result, 203, 10), QString(10, u'N'));
    // Licence 10, name 12 and resident number 13 bytes: the dentist's fields stay blank and do not
    // take the "N" of the answers.
    EXPECT_EQ(cp949::midBytes(result, 403, 35), spaces(35));
    const QString answers = oralQuestionnaireRecord(in);
    // The two-byte QUE051 is the exception among the missing answers: it is written "00", not
    // "NN".
    EXPECT_EQ(cp949::midBytes(answers, 95, 20), "NNNN" "00" + QString(14, u'N'));
    in = oralVisit();
    // This answer has one byte in the record. Cutting "12" to "1" would report a different answer,
    // so the record is refused.
    in.answers["QUE031"] = "12";
    EXPECT_THROW(oralQuestionnaireRecord(in), cp949::FieldError);
    // The opinion flags: a shorter row's missing flags are not ticked; more than ten do not fit.
    in = oralVisit();
    in.answers["QUE311"] = "YN";
    EXPECT_EQ(cp949::midBytes(oralResultRecord(in), 203, 10), "1000000000");
    in.answers["QUE311"] = "NNNNNNNNNNNY";
    EXPECT_THROW(oralResultRecord(in), cp949::FieldError);
    in = oralVisit();
    // A name is treated differently from an answer: seven syllables are 14 bytes, and the 12-byte
    // field keeps the first six without an error.
    in.usernm = "가나다라마바사";
    EXPECT_EQ(cp949::midBytes(oralResultRecord(in), 413, 12), "가나다라마바");
}

// ---- the run ----------------------------------------------------------------------

const QString kOralClaim = "202503100003";

class OralBuildTest : public ClaimScreenData {
protected:
    // The run also reads the examination rows and the dentist's user row, so their tables join
    // those of the base fixture.
    QStringList tables() const override { return ClaimScreenData::tables() + QStringList{"IMPOLTOT", "IMUSERMT"}; }
    void SetUp() override
    {
        ClaimScreenData::SetUp();
        // A return inside the base SetUp leaves only that function, so readiness has to be asked
        // again before any row is written.
        if (!ready())
            return;
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"DTLTYP", "123456"},
                         {"USETYP", "Y"}});
        // T1 is the DOCTOR of P1's examination row. The licence, name and resident number expected
        // in P1's result record come from here.
        put("IMUSERMT", {{"USERID", "T1"}, {"USERNM", "김치과"}, {"LICENO", "D123"}, {"RESNO", "7001011234567"}});
        put("IMREQUMT", {{"REQGRP", "5"}, {"REQNUM", kOralClaim}, {"REQDAT", "20250331"}, {"REQTYP", "1"},
                         {"CSTAMT", "3000"}, {"REQAMT", "3000"}, {"REQCNT", "2"}, {"TAXTYP", "N"}, {"TOOTYP", "N"},
                         {"TRQAMT", "3000"}, {"DOCTOR", "T1"}});
        // Two visits of 1,500 make up the 3,000 / 2 stored in the claim's head above. The amounts
        // expected in the tests below all follow from this.
        exec("QVSOCSD", "UPDATE IMRESVMT SET TRQNUM = '" + kOralClaim +
                            "', TRQDAT = '20250331', TRQAMT = 1500 WHERE PATNUM IN ('P1', 'P2')");
        for (const char* p : {"P1", "P2"})
            put("IMEXAMMT", {{"PATNUM", p}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                             {"EXMSEQ", "1"}, {"ORDDAT", kListDay}, {"ORDNUM", "1"}, {"EXMCOD", "OY007"}});
        // P1 examined; P2 without its examination row.
        put("IMPOLTOT", {{"PATNUM", "P1"}, {"EXMDAT", kListDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", kListDay}, {"DOCTOR", "T1"}, {"QUE211", "1111121"},
                         {"QUE221", "3"}, {"QUE311", "N"}, {"QUE011", "1"}, {"QUE051", "2"}});
    }
    // Names the claim for direct calls of buildOralClaim. The screen tests pick it from the list
    // instead.
    static ClaimRow claim()
    {
        ClaimRow c;
        c.reqnum = kOralClaim;
        c.reqtyp = "1";
        return c;
    }
    // The oral screen on its claims tab at the claim's day; its claim list.
    static StringGrid* openClaims(drive::Screen<TREQ110F1>& screen)
    {
        screen.open([](QWidget*) -> QWidget* { return new TREQ110F1(Kind::Oral); }, QSize(1200, 720));
        // Both ends of the range are the claim's REQDAT, which leaves this one claim in the list.
        // Callers read the grid as soon as the tab has changed, so the dates and the year are set
        // first.
        screen.get<QDateEdit>("dtp_reqdat")->setDate(QDate(2025, 3, 31));
        screen.get<QDateEdit>("dtp_reqdt2")->setDate(QDate(2025, 3, 31));
        screen.get<QLineEdit>("ed_curryy")->setText("2025");
        screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        return screen.get<StringGrid>("AdvStringGrid3");
    }
};

TEST_P(OralBuildTest, ARunStoresTheRecordsOfVisitsWithAndWithoutAnExaminationRow)
{
    const BuildRun run = buildOralClaim(
        claim(), {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = "CORP1"});
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    // The unit number starts with the claim date, 250331, and not with the 250310 found in the
    // claim number.
    EXPECT_EQ(run.newUnits, QStringList{"25033101"});
    // The expected inputs are written by hand and passed through the same record functions the
    // tests above pin byte by byte. What is checked here is therefore what the run gathers from
    // the tables, not the layout.
    OralInput p1;
    p1.head = {"2025", "8001011234561", "INS-1"};
    p1.orddat = kListDay;
    p1.exmtyp = "1";
    p1.agrtyp = "Y";
    p1.examination = true;
    p1.answers = {{"QUE211", "1111121"}, {"QUE221", "3"}, {"QUE311", "N"}, {"QUE011", "1"}, {"QUE051", "2"}};
    p1.liceno = "D123";
    p1.usernm = "김치과";
    p1.dentistResno = "7001011234567";
    // P2 gets no examination flag, answers or dentist, matching its missing IMPOLTOT row. Such a
    // visit is still stored with both records.
    OralInput p2;
    p2.head = {"2025", "8001011234562", "INS-2"};
    p2.orddat = kListDay;
    p2.exmtyp = "1";
    p2.agrtyp = "Y";
    EXPECT_ORAL(ReadTextIMREQUDT("5", kOralClaim, "25033101", "P1", "TXT1"), oralResultRecord(p1));
    EXPECT_ORAL(ReadTextIMREQUDT("5", kOralClaim, "25033101", "P1", "TXT2"), oralQuestionnaireRecord(p1));
    EXPECT_ORAL(ReadTextIMREQUDT("5", kOralClaim, "25033101", "P2", "TXT1"), oralResultRecord(p2));
    EXPECT_ORAL(ReadTextIMREQUDT("5", kOralClaim, "25033101", "P2", "TXT2"), oralQuestionnaireRecord(p2));
    RIMREQUET u;
    ASSERT_EQ(u.SelectByKey("5", kOralClaim, "25033101"), 1);
    EXPECT_EQ(u.REQAMT.text().toDouble(), 3000);
    EXPECT_EQ(u.REQCNT.text().trimmed(), "2");
    // The unit's CUSTCD stays empty although the run was given a corporation code.
    EXPECT_TRUE(u.CUSTCD.text().isEmpty());
    const QString header = ReadTextIMREQUET("5", kOralClaim, "25033101", "TXT1");
    EXPECT_EQ(cp949::byteLength(header), 500);
    // The first 55 bytes end just before the first count and amount pair. They carry the
    // institution 123456 from the hospital's code row and the totals 0002 and 0000003000.
    EXPECT_ORAL(cp949::leftBytes(header, 55), "12025  12345606T25033101" + spaces(8) + "00020000003000202503312");
    // A second run keeps the unit.
    const BuildRun again = buildOralClaim(
        claim(), {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""});
    ASSERT_TRUE(again.ok) << again.message.toStdString();
    EXPECT_TRUE(again.newUnits.isEmpty());
}

// A visit whose judgement was withdrawn after the claim is left out of the units,
// and the claim's head counts what its units count: 1,500 / 1, not 3,000 / 2.
TEST_P(OralBuildTest, AVisitLeftOutOfTheUnitsIsLeftOutOfTheClaimsHead)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B', JUGDAT = NULL WHERE PATNUM = 'P2'");
    const BuildRun run = buildOralClaim(
        claim(), {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""});
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    EXPECT_EQ(run.lines, 1);
    // Gives the claim's head first and then the sum over its units, each as "amount/count", so two
    // equal entries mean they agree. The casts drop decimals from the amounts and let the count,
    // stored as text, be summed. It is a lambda because it has to read again after the second
    // build.
    const auto heads = [] {
        return column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '/' || REQCNT FROM IMREQUMT") +
               column("QVSOCSD",
                      "SELECT CAST(SUM(REQAMT) AS INTEGER) || '/' || SUM(CAST(REQCNT AS INTEGER)) "
                      "FROM IMREQUET");
    };
    EXPECT_EQ(heads(), QStringList({"1500/1", "1500/1"}));
    // Judged again and built again: the visit is back in the units and the head.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D', JUGDAT = '20250320' WHERE PATNUM = 'P2'");
    ASSERT_TRUE(
        buildOralClaim(claim(),
                       {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""})
            .ok);
    EXPECT_EQ(heads(), QStringList({"3000/2", "3000/2"}));
}

// A visit withdrawn after its unit was built keeps its line (a run covers the
// lines of earlier runs): its unit and the claim's head go on counting it, alike.
TEST_P(OralBuildTest, AVisitWithdrawnAfterItsUnitWasBuiltCountsInTheUnitAndTheHeadAlike)
{
    ASSERT_TRUE(
        buildOralClaim(claim(),
                       {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""})
            .ok);
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B', JUGDAT = NULL WHERE PATNUM = 'P2'");
    const BuildRun run = buildOralClaim(
        claim(), {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""});
    ASSERT_TRUE(run.ok) << run.message.toStdString();
    // `lines` counts what this run built, which is P1 alone. P2's line from the first run still
    // stands, so the totals below remain 3000/2.
    EXPECT_EQ(run.lines, 1);
    // The units are not summed here, so the two-entry list also shows that the second run added no
    // further unit.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '/' || REQCNT FROM IMREQUMT") +
                  column("QVSOCSD", "SELECT CAST(REQAMT AS INTEGER) || '/' || REQCNT FROM IMREQUET"),
              QStringList({"3000/2", "3000/2"}));
}

TEST_P(OralBuildTest, AnAnswerThatDoesNotFitStopsTheRunAndStoresNothing)
{
    // P1's answer is too long for its one byte, while P2's records would fit. The empty lists
    // below thus show that one bad visit keeps the good one from being stored as well.
    exec("QVSOCSD", "UPDATE IMPOLTOT SET QUE011 = '12' WHERE PATNUM = 'P1'");
    const BuildRun run = buildOralClaim(
        claim(), {.businessYear = "2025", .claimDate = "20250331", .closingDate = "", .corporationCode = ""});
    EXPECT_FALSE(run.ok);
    // The message has to lead the clerk to the answer: patient number and name, the question's
    // number and the value found.
    EXPECT_TRUE(run.message.startsWith("수진자 P1 김P1: 구강문진 1번 \"12\"")) << run.message.toStdString();
    RIMREQUDT l;
    EXPECT_LE(l.ListLines("5", kOralClaim, {}, {}, {}), 0);
    RIMREQUET u;
    EXPECT_LE(u.ListUnits("5", kOralClaim, {}), 0);
}

TEST_P(OralBuildTest, TheOralScreensBuildFillsItsUnits)
{
    QStringList questions, messages;
    // Returning true answers the build question with yes. The sinks hold references to the local
    // lists, so they are taken down at the end of the test, after the inner block has destroyed
    // the screen.
    qvs::setQuestionSink([&](const QString& q) {
        questions << q;
        return true;
    });
    qvs::setMessageSink([&](qvs::MessageKind, const QString& m) { messages << m; });
    {
        drive::Screen<TREQ110F1> screen;
        StringGrid* claims = openClaims(screen);
        // The heading row counts too: 2 means one claim, listed in row 1.
        ASSERT_EQ(claims->rowCount(), 2);
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        ASSERT_TRUE(screen.get<QPushButton>("bbt_savrty")->isVisible());
        screen.click("bbt_savrty");
        EXPECT_EQ(questions, QStringList{kBuildQuestion});
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        StringGrid* units = screen.get<StringGrid>("AdvStringGrid5");
        ASSERT_EQ(units->rowCount(), 2);
        EXPECT_EQ(units->cells(TREQ110F1::UcUrqnum, 1), "25033101");
        EXPECT_EQ(units->cells(TREQ110F1::UcReqamt, 1), "3,000");
    }
    qvs::setQuestionSink(nullptr);
    qvs::setMessageSink(nullptr);
}

// The run sets the head to its units: the claim's row then shows them, and the
// next run compares with them rather than refusing its own change as another's.
TEST_P(OralBuildTest, AfterARunTheClaimsRowShowsItsUnitsAndTheNextRunGoesThrough)
{
    // Withdrawn before the first build, so the stored head still says 3,000 / 2 while the units
    // will come to 1,500 / 1.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B', JUGDAT = NULL WHERE PATNUM = 'P2'");
    QStringList messages;
    qvs::setQuestionSink([](const QString&) { return true; });
    qvs::setMessageSink([&](qvs::MessageKind, const QString& m) { messages << m; });
    {
        drive::Screen<TREQ110F1> screen;
        StringGrid* claims = openClaims(screen);
        ASSERT_EQ(claims->rowCount(), 2);
        EXPECT_EQ(claims->cells(TREQ110F1::CcReqamt, 1) + " / " + claims->cells(TREQ110F1::CcReqcnt, 1), "3,000 / 2");
        drive::clickCell(claims, 1, TREQ110F1::CcNumber);
        // The claim is neither listed nor clicked again between the two runs. The second passes
        // only if the first has brought the selected row up to the new head; a row still holding
        // 3,000 / 2 would differ from the stored claim and be refused with a message.
        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            screen.click("bbt_savrty");
            EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
            EXPECT_EQ(claims->cells(TREQ110F1::CcReqamt, 1) + " / " + claims->cells(TREQ110F1::CcReqcnt, 1),
                      "1,500 / 1");
            EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid5")->cells(TREQ110F1::UcReqamt, 1), "1,500");
        }
    }
    qvs::setQuestionSink(nullptr);
    qvs::setMessageSink(nullptr);
}

// The TEST_P cases need this instantiation to run at all. The OralClaimRecords tests are plain
// TEST cases without a database and do not depend on it.
QVS_BOTH_ENGINES(OralBuildTest);

}  // namespace
