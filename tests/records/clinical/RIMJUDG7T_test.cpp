// The life-transition judgement of a visit.
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "JudgementFixture.h"
#include "platform/core/Settings.h"

class LifeTransitionJudgement : public JudgementTest {
protected:
    // The long-text test also writes IMPOLO7T rows, so that table joins the ones the base fixture
    // lists.
    QStringList tables() const override { return JudgementTest::tables() << "IMPOLO7T"; }
    static IMJUDG7TRow judgement(const QString& orddat, ColumnTexts given = {})
    {
        IMJUDG7TRow r{.PATNUM = "P0001",
                      .EXMDAT = jf::kDay,
                      .EXMSBK = "1",
                      .EXMTYP = "1",
                      .EXMKND = "01",
                      .EXMSEQ = "2",
                      .ORDDAT = orddat,
                      .DOCTOR = "DR01",
                      .JUGDAT = "20250320",
                      .JUDG01 = "2",
                      .JUDG02 = "NYN",
                      .JUDG11 = "3",
                      .JUDG12 = "YYN",
                      .JUGTYP = "B",
                      .MANCOD = "MAN01",
                      .DISCOD = "DISE11",
                      .DISCD2 = "",
                      .DISCD3 = "DISI10",
                      .JUGNME = "생활습관 개선 필요"};
        return setColumns(r, given);
    }
    // Reads columns straight from the table, past the record class, so a test can see what the key
    // read does not carry. The filter is ORDDAT alone and the first row found is used, so a caller
    // must have one row at most per order date. A missing row gives "<no row>" for each column,
    // which keeps it apart from a row whose columns are empty.
    static QStringList judgementColumns(const QStringList& cols, const QString& orddat = jf::kDay)
    {
        const db::ResultSet r =
            select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMJUDG7T WHERE ORDDAT = :D").arg(cols.join(", ")),
                   {{"D", db::Value::fromText(orddat)}});
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
};

// The six key parts before the order date, matching the defaults of judgement(). The caller
// appends the date, or an empty string to see how an operation treats a missing one.
#define QVS_ROUND2 "P0001", jf::kDay, "1", "1", "01", "2"

TEST_P(LifeTransitionJudgement, SaveReadAndUpdateLeaveTheLongTextsToTheScreen)
{
    const IMJUDG7TRow first = judgement(jf::kDay, {{"JUGTXT", "무시"}});
    RIMJUDG7T().Insert(first);
    // The screen writes its texts after each save.
    exec("QVSOCSD", "UPDATE IMJUDG7T SET JUGTXT = '소견 1', JUGTX5 = '소견 5', ENTDAT = 'e', ENTEID = 'E'");

    RIMJUDG7T r;
    ASSERT_EQ(r.SelectByKey({QVS_ROUND2, jf::kDay}), 1);
    // The table holds '소견 1' in JUGTXT by now, so an empty field after the read shows that the key
    // read leaves the long text out.
    IMJUDG7TRow expected = first;
    expected.JUGTXT.clear();
    EXPECT_EQ(texts(r.row()), texts(expected));
    EXPECT_EQ(r.JUGTXT.text(), "");

    // A different user from here on lets EDITID show that the update stamped the row, while ENTEID
    // must keep the 'E' set above.
    G_UserId = "DOCTOR";
    const IMJUDG7TRow changed = judgement(jf::kDay, {{"DOCTOR", "DR02"},
                                                     {"JUGDAT", "20250321"},
                                                     {"JUDG01", "0"},
                                                     {"JUDG02", "NNN"},
                                                     {"JUDG11", "1"},
                                                     {"JUDG12", "NNY"},
                                                     {"JUGTYP", "C"},
                                                     {"MANCOD", ""},
                                                     {"DISCOD", ""},
                                                     {"DISCD2", "DISK70"},
                                                     {"DISCD3", ""},
                                                     {"JUGNME", "약물치료"},
                                                     {"JUGTX2", "무시"}});
    RIMJUDG7T().Update(changed);
    ASSERT_EQ(r.SelectByKey({QVS_ROUND2, jf::kDay}), 1);
    expected = changed;
    expected.JUGTX2.clear();
    EXPECT_EQ(texts(r.row()), texts(expected));
    // JUGTX2 stays empty although the row given to Update carried a text for it, and the two texts
    // written by the screen survive. A change that made Update send the long texts would wipe them
    // at each save.
    EXPECT_EQ(judgementColumns({"JUGTXT", "JUGTX2", "JUGTX5", "ENTDAT", "ENTEID", "EDITID"}),
              QStringList({"소견 1", "", "소견 5", "e", "E", "DOCTOR"}));

    // No row: -1, the fields as they were; an update changes nothing.
    EXPECT_EQ(r.SelectByKey({QVS_ROUND2, "20250311"}), -1);
    EXPECT_EQ(r.JUGNME.text(), "약물치료");
    // An update on a missing key must not turn into an insert, so the count stays at one.
    RIMJUDG7T().Update(judgement("20250311"));
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 1);
}

TEST_P(LifeTransitionJudgement, LongTextsAreWrittenByTheirOwnOperationOnTheKeyedRowOnly)
{
    RIMJUDG7T().Insert(judgement(jf::kDay));
    // A second date of the same visit, there to show that UpdateTexts compares ORDDAT as well.
    RIMJUDG7T().Insert(judgement("20250311"));
    exec("QVSOCSD", "UPDATE IMJUDG7T SET EDITID = 'before'");
    G_UserId = "AFTER";
    // 3000 Hangul characters take 9000 bytes in UTF-8, so the round trip also covers a text far
    // longer in bytes than in characters.
    const QString longText = QString(3000, u'가');
    RIMJUDG7T().UpdateTexts(judgement(jf::kDay, {{"JUGTXT", longText}, {"JUGTX3", "위험"}, {"JUGNME", "무시"}}));
    // JUGNME keeps its inserted value although the row passed in had another, and EDITID stays
    // 'before': UpdateTexts writes the long texts and does not stamp the editor.
    EXPECT_EQ(judgementColumns({"JUGTXT", "JUGTX2", "JUGTX3", "JUGTX5", "JUGNME", "EDITID"}),
              QStringList({longText, "", "위험", "", "생활습관 개선 필요", "before"}));
    EXPECT_EQ(judgementColumns({"JUGTXT", "JUGTX3"}, "20250311"), QStringList({"", ""}));

    IMPOLO7TRow sheet{.PATNUM = "P0001", .EXMDAT = jf::kDay, .EXMSBK = "1", .EXMTYP = "1", .EXMKND = "01",
                      .EXMSEQ = "2", .ORDDAT = jf::kDay, .ANSTYP = "1", .ANS110 = "2"};
    RIMPOLO7T().Insert(sheet);
    // The two sheets differ in ANSTYP alone, so the text update has to compare it to reach the
    // second and spare the first.
    sheet.ANSTYP = "2";
    RIMPOLO7T().Insert(sheet);
    sheet.QUETXT = "니코틴";
    sheet.REMARK = longText;
    sheet.ANS110 = "무시";
    RIMPOLO7T().UpdateTexts(sheet);
    // COALESCE is needed because joining a null QUETXT would, under standard SQL, make the whole
    // string null. ANS110 stays "2" in both rows, so the text update left the answer column alone.
    EXPECT_EQ(column("QVSOCSD", "SELECT ANSTYP || ':' || ANS110 || ':' || COALESCE(QUETXT, '') FROM IMPOLO7T ORDER BY ANSTYP"),
              QStringList({"1:2:", "2:2:니코틴"}));
    // The text was stored through REMARK, and "TXT2" is the selector that reads it back.
    EXPECT_EQ(ReadTextIMPOLO7T({QVS_ROUND2, jf::kDay}, "2", "TXT2"), longText);
}

TEST_P(LifeTransitionJudgement, JudgementDatesOfAPeriodInOneRead)
{
    RIMJUDG7T().Insert(judgement("20250310", {{"JUGDAT", "20250312"}}));
    RIMJUDG7T().Insert(judgement("20250311", {{"JUGDAT", "20250313"}}));
    RIMJUDG7T().Insert(judgement("20250320", {{"JUGDAT", "20250321"}}));
    RIMJUDG7T r;
    // The judgement dates of the two matches, 20250312 and 20250313, lie outside the range, so the
    // period is compared with ORDDAT. The third row, ordered on 20250320, falls out.
    ASSERT_EQ(r.ListJudgementDates("20250310", "20250311"), 2);
    QStringList got;
    for (int i = 0; i < 2; ++i)
        got << r.ORDDAT[i] + u':' + r.JUGDAT[i] + u':' + r.EXMSEQ[i];
    // The order of the list is not part of what is checked, so the entries are sorted before the
    // comparison.
    got.sort();
    EXPECT_EQ(got, QStringList({"20250310:20250312:2", "20250311:20250313:2"}));
    // The range ends one day before the first row. An empty result is reported as -1, not as 0.
    EXPECT_EQ(r.ListJudgementDates("20250301", "20250309"), -1);
}

// Confirmation asks whether the overall judgement is still open: an empty type
// saved by the screen must count as open.
TEST_P(LifeTransitionJudgement, OpenListFindsTheRowOnlyWhileItsOverallJudgementIsEmpty)
{
    struct Case {
        QString jugtyp, openOnly;
        int rows;
    };
    // With "JUG" the type decides: an empty one gives 1 row and "B" gives -1. Without it the same
    // row is found whichever type it has.
    for (const Case& c : {Case{"", "JUG", 1}, Case{"B", "JUG", -1}, Case{"B", "", 1}, Case{"", "", 1}}) {
        exec("QVSOCSD", "DELETE FROM IMJUDG7T");
        RIMJUDG7T().Insert(judgement(jf::kDay, {{"JUGTYP", c.jugtyp}}));
        RIMJUDG7T r;
        EXPECT_EQ(r.ListOpen({QVS_ROUND2, jf::kDay}, c.openOnly, ""), c.rows) << c.jugtyp.toStdString();
        if (c.rows > 0) {
            EXPECT_EQ(r.JUGNME.list(), QStringList({"생활습관 개선 필요"}));
        }
    }
    RIMJUDG7T r;
    // The row left by the last case is still there. With a single row this checks that each sort
    // code, in either letter case, gives a statement that runs and still finds the row, not how
    // rows are ordered.
    for (const QString& sort : QStringList{"KND", "knd", "ORD"})
        EXPECT_EQ(r.ListOpen({QVS_ROUND2, jf::kDay}, "", sort), 1);
    // Here an empty order date is compared and matches nothing, unlike in Delete, where it stands
    // for every date of the visit.
    EXPECT_EQ(r.ListOpen({QVS_ROUND2, ""}, "", ""), -1);
}

TEST_P(LifeTransitionJudgement, DeleteTakesOneDateOrEveryDateOfTheVisit)
{
    // Sets up two dates of round 2 and one date of round 1. It clears the table first because the
    // test calls it twice with the same keys.
    const auto fill = [] {
        exec("QVSOCSD", "DELETE FROM IMJUDG7T");
        for (const QString& d : {jf::kDay, QString("20250311")})
            RIMJUDG7T().Insert(judgement(d));
        RIMJUDG7T().Insert(judgement(jf::kDay, {{"EXMSEQ", "1"}}));
    };
    fill();
    RIMJUDG7T().Delete({QVS_ROUND2, jf::kDay});
    // Each entry is EXMSEQ followed by ORDDAT: "120250310" is round 1 on the given day, which
    // Delete must spare, and "220250311" is the other date of round 2.
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMSEQ || ORDDAT FROM IMJUDG7T ORDER BY 1"),
              QStringList({"120250310", "220250311"}));
    fill();
    // The empty date drops that condition, so both dates of round 2 go. The six visit parts still
    // hold, which is why round 1 remains.
    RIMJUDG7T().Delete({QVS_ROUND2, ""});
    EXPECT_EQ(column("QVSOCSD", "SELECT EXMSEQ || ORDDAT FROM IMJUDG7T ORDER BY 1"), QStringList({"120250310"}));
}

// "DN" reaches the field database on the key read, the insert and the delete.
TEST_P(LifeTransitionJudgement, FieldDatabaseForTheKeyReadInsertAndDelete)
{
    G_DbName = "QVSOCS";
    RIMJUDG7T().Insert(judgement(jf::kDay), "DN");
    // The same key goes into both databases without a clash, and the differing JUGNME tells which
    // one answered a read.
    RIMJUDG7T().Insert(judgement(jf::kDay, {{"JUGNME", "사내"}}), "DO");
    RIMJUDG7T r;
    ASSERT_EQ(r.SelectByKey({QVS_ROUND2, jf::kDay}, "DN"), 1);
    EXPECT_EQ(r.JUGNME.text(), "생활습관 개선 필요");
    ASSERT_EQ(r.SelectByKey({QVS_ROUND2, jf::kDay}, "DO"), 1);
    EXPECT_EQ(r.JUGNME.text(), "사내");
    RIMJUDG7T().Delete({QVS_ROUND2, jf::kDay}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMJUDG7T"), 0);
    // The row with the same key in the other database must outlive the "DN" delete.
    EXPECT_EQ(count("QVSOCSD", "IMJUDG7T"), 1);
}

QVS_BOTH_ENGINES(LifeTransitionJudgement);
