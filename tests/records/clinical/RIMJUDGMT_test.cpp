// The finding line: its key read and its writers.
#include <functional>
#include "JudgementFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

// An empty subclass gives these tests a suite name of their own, which TEST_P and the
// instantiation at the end both use.
class FindingLine : public JudgementTest {};

TEST_P(FindingLine, InsertAndKeyReadCarryTheTwentyOneColumnsButNotTheTransmissionRemark)
{
    IMJUDGMTRow written = sampleRow<IMJUDGMTRow>(
        "1", {{"PATNUM", "P0001"}, {"EXMDAT", jf::kDay}, {"EXMSEQ", "1"}, {"ORDDAT", jf::kDay}, {"JUGCOD", "J1"}});
    RIMJUDGMT().Insert(written);
    EXPECT_EQ(lineColumns("J1", {"REMAK2", "ENTEID", "EDITID", "EDITIP"}),
              QStringList({"", "TESTER", "TESTER", "10.1.2.3"}));

    RIMJUDGMT r;
    // Marks fields that the key read must not assign. If it cleared them or loaded the stored
    // value, "kept" would be gone after the call.
    r.REMAK2.setText("kept");
    r.JUGDAT.setText("kept");
    r.RSLTYP.setText("kept");
    ASSERT_EQ(r.SelectByKey(VisitDay::of(written), "J1"), 1);
    IMJUDGMTRow expected = written;
    // REMAK2 is the one column of the row where the result differs from what was written, since
    // the reader's own field value survives.
    expected.REMAK2 = "kept";
    EXPECT_EQ(texts(r.row()), texts(expected));
    EXPECT_EQ(r.JUGDAT.text(), "kept");
    EXPECT_EQ(r.RSLTYP.text(), "kept");

    // Another finding code, or an empty key part: no line, the fields as they were.
    EXPECT_EQ(r.SelectByKey(VisitDay::of(written), "J2"), -1);
    EXPECT_EQ(
        r.SelectByKey(
            {written.PATNUM, written.EXMDAT, written.EXMSBK, written.EXMTYP, written.EXMKND, "", written.ORDDAT}, "J1"),
        -1);
    // Two misses have run since the successful read, so this shows that a miss neither clears nor
    // partly overwrites the fields.
    EXPECT_EQ(texts(r.row()), texts(expected));
}

// The manual judgement dialog re-saves an existing line with an empty remark; the
// remark typed on the after-care opinion report stays.
TEST_P(FindingLine, UpdateRewritesTheDialogsColumnsAndKeepsARemarkItIsNotGiven)
{
    struct Case {
        const char* name;
        QString remark;
        QString remarkAfter;
    };
    // A given remark replaces the stored one. An empty one leaves '사후 소견' in place, because Update
    // treats an empty remark as not given.
    for (const Case& c : {Case{"remark given", "새 소견", "새 소견"}, Case{"empty remark", "", "사후 소견"}}) {
        SCOPED_TRACE(c.name);
        // Both passes insert the same keys, so the lines of the previous pass have to go first.
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        putLine(line("J1", {{"REMARK", "사후 소견"}, {"REMAK2", "전송"}, {"TAGCOD", "T01"}, {"JUGCNT", "3"}}));
        putLine(line("J2", {{"REMARK", "사후 소견"}}));
        // Sets known one-letter stamps, so that any stamp column a writer touches stands out from
        // one it leaves alone.
        exec("QVSOCSD", "UPDATE IMJUDGMT SET ENTDAT = 'e', ENTEID = 'E', EDTDAT = 'd', EDITID = 'D', EDITIP = 'i'");
        G_UserId = "DOCTOR";
        // The last four values are ones Update must not write. EXAMYY stays "2025" and not "2030",
        // TAGCOD "T01", JUGCNT "3" and REMAK2 '전송'.
        IMJUDGMTRow changed = line("J1", {{"JUGNME", "변경"},
                                          {"JUGTXT", "변경 내용"},
                                          {"JUGTYP", "D2"},
                                          {"WOKCOD", "W2"},
                                          {"MANCOD", "M2"},
                                          {"DISCOD", "DIS123"},
                                          {"RELCOD", "REL02"},
                                          {"PKGCOD", "P02"},
                                          {"PKGTYP", "02"},
                                          {"REMARK", c.remark},
                                          {"EXAMYY", "2030"},
                                          {"TAGCOD", "T99"},
                                          {"JUGCNT", "9"},
                                          {"REMAK2", "무시"}});
        RIMJUDGMT().Update(changed);
        EXPECT_EQ(lineColumns("J1", {"JUGNME", "JUGTXT", "JUGTYP", "WOKCOD", "MANCOD", "DISCOD", "RELCOD", "PKGCOD",
                                     "PKGTYP", "REMARK", "EXAMYY", "TAGCOD", "JUGCNT", "REMAK2", "ENTDAT", "EDITID"}),
                  QStringList({"변경", "변경 내용", "D2", "W2", "M2", "DIS123", "REL02", "P02", "02", c.remarkAfter,
                               "2025", "T01", "3", "전송", "e", "DOCTOR"}));
        // The edit time depends on the clock, so it is checked with isStamp and not against a
        // fixed value.
        EXPECT_TRUE(isStamp(lineColumns("J1", {"EDTDAT"})[0]));
        // J2 belongs to the same visit and date, so its untouched name and editor show that the
        // finding code is part of the update's condition.
        EXPECT_EQ(lineColumns("J2", {"JUGNME", "REMARK", "EDITID"}), QStringList({"소견 J2", "사후 소견", "D"}));
        // Restores the user so that the second case sets up its lines under the same one as the
        // first.
        G_UserId = "TESTER";
    }
}

TEST_P(FindingLine, RemarkColumnChoosesTheRemarkOrTheTransmissionRemark)
{
    struct Case {
        QString column;
        QString remark, remak2;
    };
    // Exactly "RM1" selects REMARK. The comparison is case-sensitive, so "rm1" goes to REMAK2, as
    // do "RM2" and an empty name.
    for (const Case& c : {Case{"RM1", "새 글", "전송"}, Case{"rm1", "사후", "새 글"}, Case{"RM2", "사후", "새 글"},
                          Case{"", "사후", "새 글"}}) {
        SCOPED_TRACE(c.column.toStdString());
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        putLine(line("J1", {{"REMARK", "사후"}, {"REMAK2", "전송"}}));
        putLine(line("J2", {{"REMARK", "사후"}, {"REMAK2", "전송"}}));
        RIMJUDGMT().UpdateRemark({QVS_JUDG_DAY}, "J1", "새 글", c.column);
        EXPECT_EQ(lineColumns("J1", {"REMARK", "REMAK2", "EDITID"}), QStringList({c.remark, c.remak2, "TESTER"}));
        // The neighbouring line keeps both remarks and an empty EDITID, whereas J1 was stamped
        // with TESTER.
        EXPECT_EQ(lineColumns("J2", {"REMARK", "REMAK2", "EDITID"}), QStringList({"사후", "전송", ""}));
    }
    // "RM1" with an empty text is how a remark is cleared.
    RIMJUDGMT().UpdateRemark({QVS_JUDG_DAY}, "J1", "", "RM1");
    EXPECT_EQ(lineColumns("J1", {"REMARK"}), QStringList({""}));
}

// Each narrow writer sets its columns on its line only, and stamps where it should.
TEST_P(FindingLine, NarrowWritersTouchTheirColumnsOfTheirLineOnly)
{
    // Pairs one writer call with the columns it should set and with whether it should also renew
    // the edit stamp.
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList cols, values;
        bool stamps;
    };
    const std::vector<Case> cases = {
        {"package",
         [] { RIMJUDGMT().UpdatePackage({QVS_JUDG_DAY}, "J1", "P77", "07"); },
         {"PKGCOD", "PKGTYP"},
         {"P77", "07"},
         true},
        {"count", [] { RIMJUDGMT().UpdateCount({QVS_JUDG_DAY}, "J1", "1"); }, {"JUGCNT"}, {"1"}, false},
        {"class and package type",
         [] { RIMJUDGMT().UpdateTypeAndPackageType({QVS_JUDG_DAY}, "J1", "R1", "03"); },
         {"JUGTYP", "PKGTYP"},
         {"R1", "03"},
         true},
    };
    // Covers the columns written by all three cases, so one comparison of J2 before and after
    // serves each of them.
    const QStringList others = {"JUGNME", "JUGTYP", "PKGCOD", "PKGTYP", "JUGCNT", "REMARK"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        putLine(line("J1", {{"JUGCNT", "5"}, {"REMARK", "사후"}}));
        putLine(line("J2", {{"JUGCNT", "5"}, {"REMARK", "사후"}}));
        // The same finding code in another round, which a writer that dropped EXMSEQ from its
        // condition would also change.
        putLine(line("J1", {{"EXMSEQ", "2"}, {"JUGCNT", "5"}}));
        exec("QVSOCSD", "UPDATE IMJUDGMT SET EDTDAT = 'd', EDITID = 'D', EDITIP = 'i'");
        const QStringList j2Before = lineColumns("J2", others);
        c.call();
        EXPECT_EQ(lineColumns("J1", c.cols), c.values);
        const QStringList stamp = lineColumns("J1", {"EDTDAT", "EDITID", "EDITIP"});
        if (c.stamps) {
            EXPECT_TRUE(isStamp(stamp[0]));
            EXPECT_EQ(stamp.mid(1), QStringList({"TESTER", "10.1.2.3"}));
        } else {
            // The values set by hand before the call must still be there when the writer does not
            // stamp.
            EXPECT_EQ(stamp, QStringList({"d", "D", "i"}));
        }
        EXPECT_EQ(lineColumns("J2", others), j2Before);
        // This bites in the count case, which writes "1": the line of the other round must still
        // hold "5".
        EXPECT_EQ(column("QVSOCSD", "SELECT JUGCNT FROM IMJUDGMT WHERE EXMSEQ = '2'"), QStringList({"5"}));
    }
}

TEST_P(FindingLine, ReexaminationRemarkGoesToTheReexaminationLinesOfTheDateOnly)
{
    // J1 (R1) and J2 (R) are the lines expected to match. J3 has a D1 type, J4 keeps the default
    // type, and J5 has type R but lies on another order date.
    putLines({line("J1", {{"JUGTYP", "R1"}}), line("J2", {{"JUGTYP", "R"}}), line("J3", {{"JUGTYP", "D1"}}), line("J4"),
              line("J5", {{"JUGTYP", "R"}, {"ORDDAT", "20250311"}})});
    exec("QVSOCSD", "UPDATE IMJUDGMT SET EDTDAT = 'd', EDITID = 'D', EDITIP = 'i'");
    RIMJUDGMT().UpdateReexamRemark({QVS_JUDG_DAY}, "", "재검 미실시");
    EXPECT_EQ(column("QVSOCSD", "SELECT JUGCOD FROM IMJUDGMT WHERE REMARK = '재검 미실시' ORDER BY JUGCOD"),
              QStringList({"J1", "J2"}));
    // DISTINCT folds the five lines into one value, so a single 'dDi' shows that the remark was
    // written without stamping any line.
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT EDTDAT || EDITID || EDITIP FROM IMJUDGMT"), QStringList({"dDi"}));
}

// The reservation-date conversion moves one visit's lines of an examination date;
// another visit of the examinee on the same examination date keeps its lines.
TEST_P(FindingLine, KeyDateMoveTakesTheLinesOfTheCurrentReservationOnly)
{
    putLines({line("J1"), line("J2"), line("J1", {{"EXMDAT", "20250101"}}), line("J3", {{"ORDDAT", "20250311"}})});
    // The key carries the new examination date, 20250201, and the last argument the current one.
    // J1 and J2 match the current date and the order date and move. The J1 line of 20250101 has
    // another examination date and J3 another order date, so both stay.
    RIMJUDGMT().UpdateKeyDate({"P0001", "20250201", "1", "1", "01", "1", jf::kDay}, jf::kDay);
    EXPECT_EQ(
        column("QVSOCSD", "SELECT EXMDAT || ' ' || JUGCOD || ' ' || ORDDAT FROM IMJUDGMT ORDER BY 1"),
        QStringList({"20250101 J1 20250310", "20250201 J1 20250310", "20250201 J2 20250310", "20250310 J3 20250311"}));

    // Without the current or the new date nothing moves.
    for (const auto& [now, current] : {std::pair<QString, QString>{"20250401", ""}, {"", "20250201"}}) {
        EXPECT_THROW(RIMJUDGMT().UpdateKeyDate({"P0001", now, "1", "1", "01", "1", jf::kDay}, current), db::DbError);
    }
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMDAT FROM IMJUDGMT WHERE JUGCOD = 'J2'"), QStringList({"20250201"}));
}

TEST_P(FindingLine, DeleteNarrowsByDateAndCodeOnlyWhenGiven)
{
    struct Case {
        QString orddat, jugcod;
        QStringList left;
    };
    // An empty date or code drops that condition. With neither, the visit key still holds, so J4,
    // which belongs to round 2, remains. With J3 alone, the line goes although its date was not
    // named.
    const std::vector<Case> cases = {
        {jf::kDay, "J1", {"J2", "J3", "J4"}},
        {jf::kDay, "", {"J3", "J4"}},
        {"", "", {"J4"}},
        {"", "J3", {"J1", "J2", "J4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.orddat + "/" + c.jugcod).toStdString());
        exec("QVSOCSD", "DELETE FROM IMJUDGMT");
        putLines({line("J1"), line("J2"), line("J3", {{"ORDDAT", "20250311"}}), line("J4", {{"EXMSEQ", "2"}})});
        RIMJUDGMT().Delete({QVS_JUDG_VISIT, c.orddat}, c.jugcod);
        EXPECT_EQ(codes(), c.left);
    }
    // An empty part of the visit key deletes nothing.
    RIMJUDGMT().Delete({"P0001", jf::kDay, "1", "1", "", "1", ""}, "");
    EXPECT_EQ(codes(), QStringList({"J1", "J2", "J4"}));
}

// Under another database name "DN" takes the insert and the delete to the field
// database; the other operations stay on the current one whatever they are given.
TEST_P(FindingLine, OnlyInsertAndDeleteFollowTheFieldDatabase)
{
    G_DbName = "QVSOCS";
    RIMJUDGMT().Insert(line("J1"), "DN");
    RIMJUDGMT().Insert(line("J2"), "DO");
    EXPECT_EQ(codes("1 = 1", "QVSOCSC"), QStringList({"J1"}));
    EXPECT_EQ(codes("1 = 1", "QVSOCSD"), QStringList({"J2"}));
    RIMJUDGMT r;
    // J1 exists in the field database alone, so the miss shows that the key read looked in the
    // current one.
    EXPECT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "J1"), -1);
    RIMJUDGMT().Delete({QVS_JUDG_DAY}, "J1", "DN");
    EXPECT_EQ(codes("1 = 1", "QVSOCSC"), QStringList());
    RIMJUDGMT().Delete({QVS_JUDG_DAY}, "J2", "DO");
    EXPECT_EQ(codes("1 = 1", "QVSOCSD"), QStringList());
}

// A value wider than its column is refused before anything runs.
TEST_P(FindingLine, AWriteThatIsRefusedLeavesTheLinesAsTheyWere)
{
    putLine(line("J1", {{"REMARK", "사후"}}));
    // One string of 201 characters serves both the insert and the update, as it is too wide for
    // JUGNME.
    const QString wide(201, QChar(u'가'));
    EXPECT_THROW(RIMJUDGMT().Insert(line("J2", {{"JUGNME", wide}})), db::WidthError);
    // The remark '새' would fit by itself. It must not be stored either, because the refusal covers
    // the whole write and not just the wide column.
    EXPECT_THROW(RIMJUDGMT().Update(line("J1", {{"JUGNME", wide}, {"REMARK", "새"}})), db::WidthError);
    // PKGTYP is the column that refuses here: "123" is too wide for it, while "P02" fits PKGCOD.
    EXPECT_THROW(RIMJUDGMT().UpdatePackage({QVS_JUDG_DAY}, "J1", "P02", "123"), db::WidthError);
    EXPECT_EQ(codes(), QStringList({"J1"}));
    EXPECT_EQ(lineColumns("J1", {"JUGNME", "REMARK", "PKGTYP"}), QStringList({"소견 J1", "사후", "01"}));
}

QVS_BOTH_ENGINES(FindingLine);
