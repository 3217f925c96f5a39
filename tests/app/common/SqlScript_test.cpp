// The master tables' scripts: line forms, quoting, code page and line ends, and
// the file rules (replaced whole, untouched without rows, refused when a value
// cannot be held).
#include "app/common/SqlScript.h"
#include "platform/text/Cp949.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

sqlscript::Table codeTable()
{
    // keyFields gives the position in a row of each key column's value, in the order of
    // keyColumns. columnList is left out, which makes an INSERT without column names.
    return {.name = "IMOCODMT", .keyColumns = {"GRPCOD", "DTLCOD"}, .keyFields = {0, 1}, .end = ";"};
}

QByteArray scriptFile(const QString& table)
{
    QFile f(QDir(sqlscript::Folder()).filePath(table + ".SQL"));
    // A file that cannot be opened gives a marker text, so a missing script is not mistaken for an
    // empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

}  // namespace

TEST(SqlScript, LineForms)
{
    const QStringList row{"KND", "01", "일반", "", "", "001", "Y", "", "", ""};
    EXPECT_EQ(sqlscript::DeleteLine(codeTable(), row),
              "DELETE FROM IMOCODMT       WHERE GRPCOD = 'KND'   AND DTLCOD = '01';");
    EXPECT_EQ(sqlscript::InsertLine(codeTable(), row),
              "INSERT INTO IMOCODMT VALUES('KND','01','일반','','','001','Y','','','');");

    // A five-letter key column is padded to six; no statement end.
    const sqlscript::Table patients{.name = "IMPATBAT", .keyColumns = {"RESNO"}, .keyFields = {1}};
    // keyFields is {1}, so the condition takes the second value of the row and not "P1".
    EXPECT_EQ(sqlscript::DeleteLine(patients, {"P1", "8001011234567"}),
              "DELETE FROM IMPATBAT       WHERE RESNO  = '8001011234567'");

    // Named columns; an apostrophe doubled; a key written as in its INSERT, blanks kept.
    const sqlscript::Table items{.name = "QVSITEMT", .keyColumns = {"EXAMYY", "EXMCOD"}, .keyFields = {0, 1},
                                 .end = ";", .columnList = "EXAMYY,EXMCOD,EXMNMK"};
    const QStringList item{"2026", "A1 ", "O'Brien"};
    EXPECT_EQ(sqlscript::InsertLine(items, item), "INSERT INTO QVSITEMT (EXAMYY,EXMCOD,EXMNMK)VALUES('2026','A1 ','O''Brien');");
    EXPECT_EQ(sqlscript::DeleteLine(items, item), "DELETE FROM QVSITEMT       WHERE EXAMYY = '2026'   AND EXMCOD = 'A1 ';");

    // The total comes first and the count done second. A third argument is added at the end after
    // a dash.
    EXPECT_EQ(sqlscript::ProgressText(120, 120), "120 ==> 120 : 건의 자료가 처리되었습니다.");
    EXPECT_EQ(sqlscript::ProgressText(3, 1, "IMJUDGAT"), "3 ==> 1 : 건의 자료가 처리되었습니다. - IMJUDGAT");
}

TEST(SqlScript, FileIsReplacedWholeAndKeptWithoutRows)
{
    sqlscript::Table t = codeTable();
    t.rows = {{"KND", "01", "일반"}, {"KND", "02", "특수"}};
    // The callback runs once after each row with the total and the rows done so far: (2, 1), then
    // (2, 2).
    std::vector<std::pair<int, int>> seen;
    EXPECT_EQ(sqlscript::Write(t, [&](int total, int done) { seen.emplace_back(total, done); }), 2);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {2, 2}}));

    t.rows = {{"KND", "03", "암"}};
    sqlscript::Write(t);
    // Only the row of the second write is expected: nothing of the first two rows may remain. Each
    // row gives its DELETE line and then its INSERT line, each ended by CR LF, with the whole text
    // in code page 949.
    const QByteArray expected =
        cp949::encode("DELETE FROM IMOCODMT       WHERE GRPCOD = 'KND'   AND DTLCOD = '03';\r\n"
                      "INSERT INTO IMOCODMT VALUES('KND','03','암');\r\n");
    EXPECT_EQ(scriptFile("IMOCODMT"), expected);

    t.rows.clear();
    // Without rows the count is 0 and the file is not opened for replacement, so the script of the
    // earlier write is still there.
    EXPECT_EQ(sqlscript::Write(t), 0);
    EXPECT_EQ(scriptFile("IMOCODMT"), expected);
}

TEST(SqlScript, AValueTheCodePageCannotHoldWritesNothing)
{
    sqlscript::Table t = codeTable();
    t.name = "IMOCODST";
    // A file left by an earlier run would make the last expectation fail, so it is removed first.
    QFile::remove(QDir(sqlscript::Folder()).filePath("IMOCODST.SQL"));
    // The first row can be encoded and the second cannot. The error must name row 2, and the good
    // first row must not reach the disk either.
    t.rows = {{"K", "01", "정상"}, {"K", "02", "smile \U0001F600"}};
    try {
        sqlscript::Write(t);
        ADD_FAILURE() << "no error";
    } catch (const sqlscript::ScriptError& e) {
        EXPECT_TRUE(e.text().contains("2번째")) << e.text().toStdString();
    }
    EXPECT_EQ(scriptFile("IMOCODST"), "<missing>");
}

// A full disk: the script is refused naming the file and why; the older script stays.
TEST(SqlScript, AFullDiskKeepsTheOlderFile)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    sqlscript::Table t = codeTable();
    t.name = "IMOCODFT";
    t.rows = {{"KND", "01", "일반"}};
    // This write must succeed, as its file is the older script that the failed write is compared
    // with.
    ASSERT_EQ(sqlscript::Write(t), 1);
    const QByteArray older = scriptFile("IMOCODFT");
    // Together with the first row this makes 501 rows, whose DELETE lines alone take over 30,000
    // bytes.
    for (int i = 0; i < 500; ++i)
        t.rows.append({"KND", QString::number(i), "새 이름"});
    {
        // The inner block ends this object's life before the folder is read again below.
        FullDisk full(sqlscript::Folder(), 4096);
        try {
            sqlscript::Write(t);
            ADD_FAILURE() << "a full disk was reported written";
        } catch (const sqlscript::ScriptError& e) {
            EXPECT_TRUE(e.text().contains("IMOCODFT.SQL")) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains("디스크에 남은 공간이 없습니다.")) << e.text().toStdString();
            // The reason the user sees is in text, and the system's own wording is kept apart in
            // detail.
            EXPECT_TRUE(e.detail().contains("No space left on device")) << e.detail().toStdString();
        }
    }
    EXPECT_EQ(scriptFile("IMOCODFT"), older);
    // Hidden files are listed too, so a temporary file left behind by the failed write would raise
    // the count above one.
    EXPECT_TRUE(QDir(sqlscript::Folder()).entryList(QDir::Files | QDir::Hidden).filter("IMOCODFT").size() == 1);
    QFile::remove(QDir(sqlscript::Folder()).filePath("IMOCODFT.SQL"));
}
