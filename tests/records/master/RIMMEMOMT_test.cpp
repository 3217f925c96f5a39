/*
 * Tests the remark tables, where a row is created by key and its long text is written in a
 * separate step, unless Store does both. Reads differ in whether they return the text and whether
 * they fill single values or arrays. The place argument is tried under several global database
 * names, so those assignments must stay between the calls they separate. A final test looks at the
 * recorded SQL for one engine without using stored rows.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMMEMOCT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMMEMOTT.h"
#include "support/RecordingSession.h"
#include "WorkplaceFixture.h"

class RemarkRows : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMMEMOMT", "IMMEMOCT", "IMMEMOTT"}; }
};

TEST_P(RemarkRows, KeyRowsAreCreatedWithoutTextAndMissingKeysLeaveFields)
{
    RIMMEMOMT m;
    EXPECT_EQ(m.SelectByKey("TAX"), -1);
    EXPECT_TRUE(m.GRPCOD.isNull());
    // The remark passed in is ignored, and the direct query below finds the column empty. Text has
    // to be written by another call.
    EXPECT_EQ(m.Insert({.GRPCOD = "TAX", .REMARK = "not written"}), 0);
    ASSERT_EQ(m.SelectByKey("TAX"), 1);
    EXPECT_EQ(m.GRPCOD.list(), QStringList({"TAX"}));
    const auto rs = select("QVSOCSD", "SELECT REMARK, EDITID, EDITIP, EDTDAT FROM IMMEMOMT");
    EXPECT_EQ(rs.at(0, 0), "");
    EXPECT_EQ(rs.at(1, 0), "TESTER");
    EXPECT_EQ(rs.at(2, 0), "10.1.2.3");
    EXPECT_TRUE(isStamp(rs.at(3, 0)));

    RIMMEMOCT c;
    EXPECT_EQ(c.SelectExists("C001"), -1);
    c.Insert({.CUSTCD = "C001"});
    // Puts the text in with a bound value, line break included, because the insert above named
    // just the key.
    exec("QVSOCSD", "UPDATE IMMEMOCT SET REMARK = :R WHERE CUSTCD = 'C001'",
         {{"R", db::Value::fromText("첫 줄\n둘째 줄")}});
    ASSERT_EQ(c.SelectByKey("C001"), 1);
    EXPECT_EQ(c.CUSTCD.text(), "C001");
    EXPECT_FALSE(c.CUSTCD.isArray());
    EXPECT_EQ(c.REMARK.text(), "첫 줄\n둘째 줄");
    // A fresh object, so that the null REMARK below comes from SelectExists itself and not from an
    // earlier read. SelectExists also fills the key as an array, where SelectByKey gives a single
    // value.
    RIMMEMOCT e;
    ASSERT_EQ(e.SelectExists("C001"), 1);
    EXPECT_TRUE(e.CUSTCD.isArray());
    EXPECT_TRUE(e.REMARK.isNull());

    RIMMEMOTT t;
    EXPECT_EQ(t.Delete("NONE"), 0);
    t.Insert({.CUSTCD = "C001"});
    t.Insert({.CUSTCD = "C002"});
    ASSERT_EQ(t.SelectByKey("C002"), 1);
    EXPECT_EQ(t.CUSTCD.text(), "C002");
    t.Delete("C002");
    EXPECT_EQ(RIMMEMOTT().SelectByKey("C002"), -1);
    EXPECT_EQ(RIMMEMOTT().SelectByKey("C001"), 1);
}

TEST_P(RemarkRows, AStoredWorkplaceNoteKeepsOneRowWithItsText)
{
    // UpdateText does not create a missing row and still returns 0, so the result cannot show
    // whether text was saved. Store creates the row when needed.
    EXPECT_EQ(RIMMEMOTT().UpdateText("C001", "없는 행"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMMEMOTT"), 0);
    RIMMEMOTT().Store("C001", "첫 메모\n둘째 줄");
    EXPECT_EQ(ReadTextIMMEMOTT("C001"), "첫 메모\n둘째 줄");
    // Storing an empty text clears the note but keeps its row; it does not act as a delete.
    RIMMEMOTT().Store("C001", "");
    EXPECT_EQ(count("QVSOCSD", "IMMEMOTT"), 1);
    EXPECT_EQ(ReadTextIMMEMOTT("C001"), "");
    EXPECT_EQ(column("QVSOCSD", "SELECT EDITID FROM IMMEMOTT"), QStringList({"TESTER"}));
    EXPECT_THROW(RIMMEMOTT().Store("", "x"), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMMEMOTT"), 1);
}

TEST_P(RemarkRows, PlaceReachesTheFieldDatabaseOnlyOffTheInHouseServer)
{
    RIMMEMOMT().Insert({.GRPCOD = "MEM"}, "DN");  // in-house server: "DN" is not consulted
    EXPECT_EQ(count("QVSOCSD", "IMMEMOMT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMMEMOMT"), 0);
    EXPECT_EQ(RIMMEMOMT().SelectForExchange("MEM", "DN"), 1);

    // The row inserted above went to QVSOCSD, so after the switch the same key is not yet found
    // through "DN".
    G_DbName = "QVSOCS";
    RIMMEMOOT o;
    EXPECT_EQ(o.SelectByKey("MEM", "DN"), -1);
    o.Insert({.GRPCOD = "MEM"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMEMOMT"), 1);
    ASSERT_EQ(o.SelectByKey("MEM", "DN"), 1);
    EXPECT_EQ(o.GRPCOD.text(), "MEM");
    EXPECT_EQ(RIMMEMOMT().SelectForExchange("MEM", "DN"), 1);
    RIMMEMOTT().Insert({.CUSTCD = "C1"}, "DN");
    RIMMEMOCT().Insert({.CUSTCD = "C1"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMEMOTT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMMEMOCT"), 1);
    RIMMEMOTT().Delete("C1", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMMEMOTT"), 0);

    RIMMEMOOT().UpdateText("MEM", "첫 줄\r\n둘째 줄", "DN");
    EXPECT_EQ(ReadTextIMMEMOMT("MEM", "DN"), "첫 줄\r\n둘째 줄");
    EXPECT_EQ(ReadTextIMMEMOMT("MEM"), "");  // the own database's row keeps its text

    // The copy's place tells only "DN" apart: "DO" stays on the current database.
    G_DbName = "QVSOCSC";
    // QVSOCSC already holds MEM, so TAX must raise its count to 2. If "DO" were followed to this
    // second database, the count would stay at 1.
    G_DbName2 = "QVSOCS";
    RIMMEMOOT().Insert({.GRPCOD = "TAX"}, "DO");
    EXPECT_EQ(count("QVSOCSC", "IMMEMOMT"), 2);
    EXPECT_EQ(count("QVSOCSD", "IMMEMOMT"), 1);
}

QVS_BOTH_ENGINES(RemarkRows);

TEST(RemarkRowsRendering, WorkplaceNoteLeavesTheLongTextOutOnTransactSql)
{
    resetTestSettings();
    auto log = recordStatements(db::Engine::TSql);
    // Prepares a one-row answer, so SelectByKey can report 1 without a database behind it.
    log->nextResult.names = QStringList{"CUSTCD"};
    log->nextResult.append("C001");
    log->nextResult.rows = 1;
    RIMMEMOCT c;
    EXPECT_EQ(c.SelectByKey("C001"), 1);
    // On this engine the statement does not ask for the text, so a found row still leaves REMARK
    // null and the result 1 says nothing about the text.
    EXPECT_FALSE(log->last().sql.contains("REMARK"));
    EXPECT_TRUE(c.REMARK.isNull());
    recordStatements(db::Engine::Oracle);
    RIMMEMOCT().SelectByKey("C001");
    db::Databases::clear();
}
