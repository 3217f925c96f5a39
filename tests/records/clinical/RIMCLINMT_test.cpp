// The memo rows of an examination date.
#include "records/clinical/RIMCLINMT.h"
#include "JudgementFixture.h"
#include "platform/core/Settings.h"

class MemoRows : public JudgementTest {
protected:
    // Sets the text of an existing row, so the memo must have been inserted first; without a row
    // nothing is stored and no insert takes place. It writes to QVSOCSD whatever the global
    // database names say.
    static void screenWrites(const QString& orddat, const QString& ordtyp, const QString& text)
    {
        exec(
            "QVSOCSD", "UPDATE IMCLINMT SET REMARK = :R WHERE ORDDAT = :D AND ORDTYP = :T",
            {{"R", db::Value::fromText(text)}, {"D", db::Value::fromText(orddat)}, {"T", db::Value::fromText(ordtyp)}});
    }
    // Gives entries such as "20250310/0", sorted, so the expected lists do not depend on the order
    // of writing.
    static QStringList kinds(const QString& database = "QVSOCSD")
    {
        return column(database, "SELECT ORDDAT || '/' || ORDTYP FROM IMCLINMT ORDER BY 1");
    }
};

TEST_P(MemoRows, AMemoRowIsFoundByItsKindAndStartsWithoutText)
{
    RIMCLINMT().Insert({QVS_JUDG_DAY}, "0");
    RIMCLINMT r;
    EXPECT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "1"), -1);
    EXPECT_EQ(r.ORDTYP.text(), "");
    ASSERT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "0"), 1);
    EXPECT_EQ(texts(r.row()), QStringList({"P0001", jf::kDay, "1", "1", "01", "1", jf::kDay, "0", ""}));
    EXPECT_EQ(ReadTextIMCLINMT({QVS_JUDG_DAY}, "0"), "");
    const QStringList stamps = column("QVSOCSD", "SELECT ENTEID || EDITID || EDITIP FROM IMCLINMT");
    // Joining the three columns checks them at once: entered by TESTER, edited by TESTER, from
    // 10.1.2.3.
    EXPECT_EQ(stamps, QStringList({"TESTERTESTER10.1.2.3"}));

    // A memo of any length, as the screen stores it.
    const QString memo = QString(3000, QChar(u'메')) + "\n끝";
    // The memo has 3002 characters, which is 9004 bytes in UTF-8, and includes a line break.
    screenWrites(jf::kDay, "0", memo);
    EXPECT_EQ(ReadTextIMCLINMT({QVS_JUDG_DAY}, "0"), memo);
    EXPECT_EQ(ReadTextIMCLINMT({QVS_JUDG_DAY}, "1"), "");
}

TEST_P(MemoRows, DeleteTakesTheKindGivenOrBothOfTheDate)
{
    // Of the three rows, kind "0" removes one, an empty kind removes both of 20250310, and the
    // unknown kind "2" removes none.
    struct Case {
        QString ordtyp;
        QStringList left;
    };
    for (const Case& c : {Case{"0", {"20250310/1", "20250311/0"}}, Case{"", {"20250311/0"}},
                          Case{"2", {"20250310/0", "20250310/1", "20250311/0"}}}) {
        exec("QVSOCSD", "DELETE FROM IMCLINMT");
        RIMCLINMT().Insert({QVS_JUDG_DAY}, "0");
        RIMCLINMT().Insert({QVS_JUDG_DAY}, "1");
        RIMCLINMT().Insert({QVS_JUDG_VISIT, "20250311"}, "0");
        // The result is 0 in all three cases, so it does not tell how many rows went.
        EXPECT_EQ(RIMCLINMT().Delete({QVS_JUDG_DAY}, c.ordtyp), 0);
        EXPECT_EQ(kinds(), c.left) << c.ordtyp.toStdString();
    }
}

// The key read follows "DO" and "DN"; the insert and the delete "DN" only; the
// reader of the text "DO" only.
TEST_P(MemoRows, DataPathsOfTheMemoOperations)
{
    G_DbName = "QVSOCSC";
    G_DbName2 = "QVSOCS";
    RIMCLINMT().Insert({QVS_JUDG_DAY}, "0", "DN");  // in-house
    RIMCLINMT().Insert({QVS_JUDG_DAY}, "1", "DO");  // field
    EXPECT_EQ(kinds("QVSOCSD"), QStringList({"20250310/0"}));
    EXPECT_EQ(kinds("QVSOCSC"), QStringList({"20250310/1"}));
    RIMCLINMT r;
    EXPECT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "0", "DO"), 1);
    EXPECT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "0", "DN"), 1);
    // With an empty path the read goes to QVSOCSC, where only kind "1" was stored.
    EXPECT_EQ(r.SelectByKey({QVS_JUDG_DAY}, "0", ""), -1);
    screenWrites(jf::kDay, "0", "사내 메모");
    EXPECT_EQ(ReadTextIMCLINMT({QVS_JUDG_DAY}, "0", "DO"), "사내 메모");
    // The reader does not follow "DN", so it looks in QVSOCSC and finds no row of kind "0".
    EXPECT_EQ(ReadTextIMCLINMT({QVS_JUDG_DAY}, "0", "DN"), "");
    // "DO" does not redirect the delete: it clears QVSOCSC, and the row in QVSOCSD stays until the
    // call with "DN".
    RIMCLINMT().Delete({QVS_JUDG_DAY}, "", "DO");
    EXPECT_EQ(kinds("QVSOCSC"), QStringList());
    RIMCLINMT().Delete({QVS_JUDG_DAY}, "", "DN");
    EXPECT_EQ(kinds("QVSOCSD"), QStringList());
}

QVS_BOTH_ENGINES(MemoRows);
