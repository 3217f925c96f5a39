/*
 * Checks the two readers of a single result text and the two writers of RESLT2 against the same
 * few rows. The fixture stores two items of one visit and one of them again in a second round, and
 * the tests read through ReadTextIMEXAMMT or ReadTextIMEXAMMT2 to see which row was reached. The
 * writers are checked through a reader, so a reader failure shows up in the writer tests too. A
 * last test needs no data: it records the statement text and shows which calls run nothing.
 */
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/RecordingSession.h"

// The result texts of the item rows, read one at a time by their key.
class ItemTextReaders : public ExamTest {
protected:
    void SetUp() override
    {
        ExamTest::SetUp();
        if (!ready())
            return;
        item("A1", {{"ORDNUM", "1"}, {"RESLT2", "흉부 정상"}, {"RESLT3", "소견 없음"}});
        item("A2", {{"ORDNUM", "2"}, {"RESLT2", "간 기능\n재검 요망"}});
        // The same item in a second round of the day: only a given round tells them apart.
        item("A2", {{"ORDNUM", "3"}, {"EXMSEQ", "2"}, {"RESLT2", "2차"}});
    }
};

TEST_P(ItemTextReaders, ReadsTheSelectedTextOfTheRowTheGivenPartsName)
{
    // An empty part sets no condition, so the key may be given in pieces. TXT2 selects RESLT2 and
    // TXT3 selects RESLT3; a selector outside the list, even the column's own name, yields the
    // empty text. The order number is compared as a number: "2.0" finds the row with ORDNUM 2.
    const struct {
        const char* name;
        QStringList key;  // PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ORDNUM, EXMCOD
        const char* selector;
        QString text;
    } cases[] = {
        {"whole key", {kPat, kDay, "1", "1", "01", "1", kDay, "1", "A1"}, "TXT2", "흉부 정상"},
        {"second text", {kPat, kDay, "1", "1", "01", "1", kDay, "1", "A1"}, "TXT3", "소견 없음"},
        {"five parts", {kPat, "", "", "", "01", "1", kDay, "", "A2"}, "TXT2", "간 기능\n재검 요망"},
        {"round tells", {kPat, "", "", "", "01", "2", kDay, "", "A2"}, "TXT2", "2차"},
        {"number as written", {kPat, "", "", "", "", "", "", "2.0", ""}, "TXT2", "간 기능\n재검 요망"},
        {"empty text", {kPat, kDay, "1", "1", "01", "1", kDay, "2", "A2"}, "TXT3", ""},
        {"no such row", {kPat, kDay, "1", "1", "01", "1", kDay, "2", "A1"}, "TXT2", ""},
        {"other examinee", {"P0002", "", "", "", "", "", "", "", "A1"}, "TXT2", ""},
        {"not in its list", {kPat, kDay, "1", "1", "01", "1", kDay, "1", "A1"}, "TXT1", ""},
        {"a column name", {kPat, kDay, "1", "1", "01", "1", kDay, "1", "A1"}, "RESLT2", ""},
    };
    for (const auto& c : cases) {
        const QStringList& k = c.key;
        EXPECT_EQ(ReadTextIMEXAMMT({k[0], k[1], k[2], k[3], k[4], k[5], k[6]}, k[7], k[8], c.selector), c.text)
            << c.name;
        EXPECT_EQ(ReadTextIMEXAMMT2({k[0], k[1], k[2], k[3], k[4], k[5], k[6]}, k[7], k[8], c.selector), c.text)
            << c.name;
    }
    // Unlike an unknown selector, a bad order number is not answered with an empty text: it
    // throws.
    EXPECT_THROW(ReadTextIMEXAMMT({kPat, "", "", "", "", "", ""}, "1x", "", "TXT2"), db::ConversionError);
}

TEST_P(ItemTextReaders, PlacesReachTheFieldDatabaseOnlyWhereTheReaderHonoursThem)
{
    item("A1", {{"ORDNUM", "1"}, {"RESLT2", "현장"}}, "QVSOCSC");
    G_DbName = "QVSOCS";
    EXPECT_EQ(ReadTextIMEXAMMT({VISIT}, "1", "A1", "TXT2", "DN"), "현장");
    EXPECT_EQ(ReadTextIMEXAMMT({VISIT}, "1", "A1", "TXT2", "DO"), "흉부 정상");
    // The second reader accepts the same place argument but stays with the row the fixture stored.
    EXPECT_EQ(ReadTextIMEXAMMT2({VISIT}, "1", "A1", "TXT2", "DN"), "흉부 정상");
    // "DN" led to QVSOCSC while G_DbName was "QVSOCS"; with this name the same call finds the
    // fixture's row again.
    G_DbName = "QVSOCSD";
    EXPECT_EQ(ReadTextIMEXAMMT({VISIT}, "1", "A1", "TXT2", "DN"), "흉부 정상");
}

// The item-code writer sets RESLT2 of that item's row of that visit only.
TEST_P(ItemTextReaders, TextWriterByItemTouchesOnlyItsItemAndRound)
{
    // The text holds percent signs and brackets, which must come back unchanged.
    RIMEXAMMT().UpdateTextByItem({kPat, kDay, "1", "1", "01", "1", kDay}, "A2", "소음(93.8%), 분진(40%)");
    EXPECT_EQ(ReadTextIMEXAMMT2({kPat, kDay, "1", "1", "01", "1", kDay}, "2", "A2", "TXT2"), "소음(93.8%), 분진(40%)");
    EXPECT_EQ(ReadTextIMEXAMMT2({kPat, kDay, "1", "1", "01", "1", kDay}, "1", "A1", "TXT2"), "흉부 정상");
    EXPECT_EQ(ReadTextIMEXAMMT2({kPat, "", "", "", "01", "2", kDay}, "", "A2", "TXT2"), "2차");
    // An empty text is a valid value here: it clears the column instead of being ignored.
    RIMEXAMMT().UpdateTextByItem({kPat, kDay, "1", "1", "01", "1", kDay}, "A2", "");
    EXPECT_EQ(ReadTextIMEXAMMT2({kPat, kDay, "1", "1", "01", "1", kDay}, "2", "A2", "TXT2"), "");
}

// The prefix writer sets RESLT2 of every item of the visit whose code begins with it.
TEST_P(ItemTextReaders, TextWriterByPrefixTouchesTheItemsThatBeginWithIt)
{
    const VisitDay first{kPat, kDay, "1", "1", "01", "1", kDay};
    RIMEXAMMT().UpdateTextByItemPrefix(first, "A", "요약");
    EXPECT_EQ(ReadTextIMEXAMMT2(first, "1", "A1", "TXT2"), "요약");
    EXPECT_EQ(ReadTextIMEXAMMT2(first, "2", "A2", "TXT2"), "요약");
    EXPECT_EQ(ReadTextIMEXAMMT2({kPat, "", "", "", "01", "2", kDay}, "", "A2", "TXT2"), "2차");
    RIMEXAMMT().UpdateTextByItemPrefix(first, "A2", "둘째");
    EXPECT_EQ(ReadTextIMEXAMMT2(first, "1", "A1", "TXT2"), "요약");
    EXPECT_EQ(ReadTextIMEXAMMT2(first, "2", "A2", "TXT2"), "둘째");
    // Every code begins with the empty prefix, so it would overwrite the texts of the whole visit;
    // the writer refuses it with an exception.
    EXPECT_THROW(RIMEXAMMT().UpdateTextByItemPrefix(first, "", "x"), db::DbError);
}

QVS_BOTH_ENGINES(ItemTextReaders);

// The statement holds a condition for exactly the parts given; a selector outside
// the list, or an order number that is no number, runs nothing.
TEST(ItemTextReaderStatements, ConditionsOnlyForTheGivenParts)
{
    const auto log = recordStatements(db::Engine::Oracle);
    // A plain TEST has no fixture SetUp, so the settings are reset here.
    resetTestSettings();
    ReadTextIMEXAMMT({kPat, "", "", "", "01", "1", kDay}, "", "A2", "TXT3");
    ASSERT_EQ(log->statements.size(), 1u);
    const QString sql = log->last().sql;
    EXPECT_TRUE(sql.startsWith("SELECT RESLT3 REMARK\n  FROM IMEXAMMT\n")) << sql.toStdString();
    for (const char* present : {"PATNUM", "EXMKND", "EXMSEQ", "ORDDAT", "EXMCOD"})
        EXPECT_TRUE(sql.contains(QStringLiteral("%1   = :%1").arg(present))) << present;
    for (const char* absent : {"EXMDAT", "EXMSBK", "EXMTYP", "ORDNUM"})
        EXPECT_FALSE(sql.contains(absent)) << absent;
    // Five conditions need four joins; a fifth AND would mean a condition that no given part asked
    // for.
    EXPECT_EQ(sql.count(" AND "), 4);

    EXPECT_EQ(ReadTextIMEXAMMT({kPat, "", "", "", "", "", ""}, "", "", "TXT9"), "");
    EXPECT_THROW(ReadTextIMEXAMMT({kPat, "", "", "", "", "", ""}, "one", "", "TXT2"), db::ConversionError);
    // Still the one statement of the first call: neither the unknown selector nor the bad number
    // reached the session.
    EXPECT_EQ(log->statements.size(), 1u);
    // Takes the recording session away, so that later tests do not run into it.
    db::Databases::clear();
}
