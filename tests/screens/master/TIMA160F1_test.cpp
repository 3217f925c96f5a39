// The cancer finding-pattern screen offscreen on both engines: patterns per organ
// with their detail texts, codes drawn from the organ's counter when saved, a
// save without an organ refused, the import checked whole before it writes, and
// the sheet.
#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"
#include "screens/master/FindingPatterns.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/TIMA160F1.h"
#include "support/BadFiles.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"
#include "support/Workbook.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// The sheet's cells by reference ("D1" -> text).
QMap<QString, QString> ima160SheetCells(const QString& file)
{
    // Keeps the text of the cells the reader returned and drops the rest of xlsx::Cell. A
    // reference that is not in the sheet stays out of the map, so value() gives an empty string
    // for it and contains() tells it apart from a cell that is there without text.
    QMap<QString, QString> cells;
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    for (auto it = sheet.cbegin(); it != sheet.cend(); ++it)
        cells[it.key()] = it->text;
    return cells;
}

// Fixture for the tests below: it seeds the code table, opens the screen and collects what the
// screen says or asks. The message and question sinks take the place of a user at a dialog, and
// the answer member decides each question.
class TIMA160F1Test : public DbTest {
protected:
    // IMCJUGPT holds the patterns. IMOCODMT serves three purposes at once: the organs, the types
    // of each organ, and the "JC1" counters.
    QStringList tables() const override { return {"IMCJUGPT", "IMOCODMT"}; }
    void SetUp() override
    {
        // The base set-up comes first because the rows below need its tables. A return inside the
        // base does not end this method, hence the separate check of ready().
        DbTest::SetUp();
        if (!ready())
            return;
        // Two levels in one table: a "CAN" row names an organ, and its DTLCOD is the GRPCOD of
        // that organ's type rows. DTLTYP of the organ picks its counter: "3" makes GCJ draw from
        // JC1/3, while MAJ, left empty, draws from JC1/1.
        for (const auto& [group, code, name, type, seq] :
             std::initializer_list<std::array<const char*, 5>>{{{"CAN", "GCJ", "위암", "3", "1"}},
                                                               {{"CAN", "MAJ", "유방암", "", "2"}},
                                                               {{"GCJ", "1", "이상소견없음", "", ""}},
                                                               {{"GCJ", "2", "위염", "", ""}},
                                                               {{"MAJ", "1", "양성", "", ""}}})
            put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"DTLTYP", type},
                             {"DTLSEQ", seq}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The screen is closed before the base tears down, so no widget outlives the database
        // state it was opened on.
        screen.reset();
        DbTest::TearDown();
    }
    // The row must be there before the detail text is written, since the text lives in the JUGTXT
    // column of the same IMCJUGPT row.
    static void pattern(const QString& organ, const QString& code, const QString& text, const QString& type,
                        const QString& detail)
    {
        put("IMCJUGPT", {{"GRPCOD", organ}, {"JUGCOD", code}, {"JUGNME", text}, {"JUGTYP", type}, {"USETYP", "Y"}});
        fpat::WriteCancerText(organ, code, detail);
    }
    TIMA160F1* open() { return screen.open({1200, 760}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    StringGrid* list() const { return get<StringGrid>("AdvStringGrid1"); }
    // Sets the organ in the editor and then calls the change handler directly, so the reaction to
    // the choice has run when this returns.
    void chooseOrgan(const QString& organ) const
    {
        get<mst::CodeCombo>("cbx_grpcod")->setCode(organ);
        screen->cbx_grpcodChange();
    }
    // Reads one column from row 1 down, as row 0 holds the headings. A row with an empty first
    // cell is skipped as filler, but an empty value in the wanted column is kept, so a pattern
    // without detail text still takes its place in the result.
    static QStringList gridColumn(const StringGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // One string per pattern, sorted by organ and code, so a test can pick a row by position. The
    // detail text is not part of it; text() reads that.
    static QStringList stored()
    {
        return rows("SELECT GRPCOD || '|' || JUGCOD || '|' || JUGNME || '|' || JUGTYP || '|' || USETYP FROM IMCJUGPT "
                    "ORDER BY GRPCOD, JUGCOD");
    }
    static QString text(const QString& organ, const QString& code) { return ReadTextIMCJUGPT(organ, code); }
    // Takes UTF-8 literals and writes them in code page 949. The name is the same on each call, so
    // Truncate is needed to replace a longer file of an earlier case. The QFile closes when it
    // goes out of scope, which puts the bytes on disk before the caller loads them.
    QString importFile(const QByteArray& utf8)
    {
        const QString name = dir.filePath("import.csv");
        QFile f(name);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(cp949::encode(QString::fromUtf8(utf8)));
        return name;
    }

    QTemporaryDir dir;
    drive::Screen<TIMA160F1> screen;
    // Declared before the sinks that keep pointers to them, so they are built earlier and
    // destroyed later than the sinks.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    // The answer member is declared after this sink and is not yet initialised here, so the sink's
    // constructor may keep the address but must not read it.
    drive::QuestionSink questionSink_{&questions, &answer};
    bool answer = true;
};

// Follows one list through filter, row click, update and delete. The steps build on each other:
// the row picked after filtering by MAJ is the one later changed and deleted.
TEST_P(TIMA160F1Test, ListShowsPatternsPerOrganWithTheirDetailTexts)
{
    pattern("GCJ", "G0001", "정기 검진", "1", "1년 뒤 위내시경");
    pattern("GCJ", "G0002", "치료 요망", "2", "");
    pattern("MAJ", "M0001", "추적", "1", "6개월 뒤\n초음파");
    // Stored but not listed: MAJ's group has just type "1", so type "9" finds no partner. That is
    // why the list shows 3 rows while the table counts 4.
    pattern("MAJ", "M0002", "분류 없음", "9", "보이지 않음");  // its type has no row of the organ's group
    open();
    StringGrid* g = list();
    EXPECT_EQ(gridColumn(g, 11), QStringList({"G0001", "G0002", "M0001"}));
    // The heading carries the number of listed rows, here 3.
    EXPECT_EQ(g->cells(3, 0), "권고사항(3)");
    EXPECT_EQ(status(), "3 건의 자료가 조회되었습니다.");
    EXPECT_EQ(gridColumn(g, 1), QStringList({"위암", "위암", "유방암"}));
    EXPECT_EQ(gridColumn(g, 2), QStringList({"이상소견없음", "위염", "양성"}));
    EXPECT_EQ(gridColumn(g, 4), QStringList({"1년 뒤 위내시경", "", "6개월 뒤\n초음파"}));

    // cbx_can filters the list; cbx_grpcod, checked further down, belongs to the editor.
    get<mst::CodeCombo>("cbx_can")->setCode("MAJ");
    click("bbt_Select");
    EXPECT_EQ(gridColumn(g, 11), QStringList({"M0001"}));

    // The row click fills the editor without reloading the type list.
    g->setCurrentCell(1, 0);
    // setCurrentCell takes row then column, while cells() takes column then row, so the first data
    // row is selected here. The click handler is then called directly.
    screen->AdvStringGrid1Click();
    EXPECT_EQ(get<mst::CodeCombo>("cbx_grpcod")->code(), "MAJ");
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "M0001");
    EXPECT_EQ(get<QPlainTextEdit>("mm_jugtxt")->toPlainText(), "6개월 뒤\n초음파");
    EXPECT_EQ(get<mst::CodeCombo>("cbx_jugtyp")->code(), "1");
    EXPECT_TRUE(get<QPushButton>("bbt_delete")->isEnabled());

    // Saving the row changes its text and detail text, nothing else.
    get<QLineEdit>("ed_jugnme")->setText("추적 관찰");
    // The blanks around the text are there to be trimmed: "3개월 뒤" is what gets stored.
    get<QPlainTextEdit>("mm_jugtxt")->setPlainText(" 3개월 뒤 ");
    // The same button inserts and updates. Here the code came from an existing row, so the status
    // line reports a change and the number of rows stays at 4.
    click("bbt_insert");
    EXPECT_EQ(status(), "M0001 추적 관찰 자료가 수정 되었습니다.");
    EXPECT_EQ(text("MAJ", "M0001"), "3개월 뒤");
    EXPECT_EQ(stored().value(2), "MAJ|M0001|추적 관찰|1|Y");

    // Declining the question must leave the row in place. The questions are compared before the
    // second click adds another one.
    answer = false;
    click("bbt_delete");
    EXPECT_EQ(questions, QStringList({"자료가 영구히 삭제됩니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 4);
    answer = true;
    click("bbt_delete");
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 3);
    EXPECT_EQ(status(), "M0001 추적 관찰 자료가 삭제 되었습니다.");
}

// A proposed code is just a preview of the next number. The counter moves when the pattern is
// saved, so the stored code can differ from the one shown.
TEST_P(TIMA160F1Test, NewCodesComeFromTheOrgansCounterAndAreDrawnWhenSaved)
{
    put("IMOCODMT", {{"GRPCOD", "JC1"}, {"DTLCOD", "3"}, {"DTLNME", "41"}, {"USETYP", "Y"}});
    open();
    // GCJ reads JC1/3, which stands at 41, and is offered 42 as "G0042". MAJ reads JC1/1, which
    // has no row yet, and starts at 1. Without an organ there is no leading letter, just the four
    // digits.
    const struct {
        const char* organ;
        const char* code;
    } proposals[] = {{"GCJ", "G0042"}, {"MAJ", "M0001"}, {"", "0001"}};
    for (const auto& k : proposals) {
        chooseOrgan(k.organ);
        click("bbt_newcd1");
        EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), k.code) << k.organ;
    }
    // After three proposals the counter still reads 41 and no JC1/1 row has appeared: proposing
    // writes nothing.
    EXPECT_EQ(rows("SELECT DTLCOD || '=' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'JC1'"), QStringList({"3=41"}));

    // Another workstation saves under the proposal first: this save takes the next code.
    chooseOrgan("GCJ");
    click("bbt_newcd1");
    ASSERT_EQ(get<QLineEdit>("ed_jugcod")->text(), "G0042");
    // Calls the save function past the screen, so the editor goes on showing G0042 after that code
    // has been used.
    const fpat::Saved other =
        fpat::SaveCancerPattern({.organ = "GCJ", .text = "다른 권고", .type = "1", .use = "Y"}, true);
    EXPECT_EQ(other.code, "G0042");
    get<QLineEdit>("ed_jugnme")->setText("권고사항");
    get<mst::CodeCombo>("cbx_jugtyp")->setCode("2");
    get<QPlainTextEdit>("mm_jugtxt")->setPlainText("상세 설명, 쉼표");
    click("bbt_insert");
    // Both patterns are there: the save drew 43 and did not overwrite the other workstation's
    // G0042.
    EXPECT_EQ(stored(), QStringList({"GCJ|G0042|다른 권고|1|Y", "GCJ|G0043|권고사항|2|Y"}));
    EXPECT_EQ(text("GCJ", "G0043"), "상세 설명, 쉼표");
    EXPECT_EQ(CurrentNumber("JC1", "3"), 43);
    EXPECT_EQ(status(), "G0043 권고사항 자료가 저장 되었습니다.");
    // The user was shown G0042, so one message has to name the code that was stored in its place.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("G0043"));

    // An organ without a type draws from "JC1"/"1".
    chooseOrgan("MAJ");
    click("bbt_newcd1");
    get<QLineEdit>("ed_jugnme")->setText("유방 권고");
    click("bbt_insert");
    // No type was set in this step; the pattern is stored with "1", the one type in MAJ's group.
    EXPECT_EQ(stored().value(2), "MAJ|M0001|유방 권고|1|Y");
    EXPECT_EQ(CurrentNumber("JC1", "1"), 1);
}

// Goes from refusals before anything is drawn to failures in the middle of a save. In each case
// both the pattern table and the counter must be as before.
TEST_P(TIMA160F1Test, SaveRefusesBadInputAndAFailedStepKeepsNothing)
{
    open();
    // The case without a code comes first, while the code field of the freshly opened screen is
    // still empty. In the last case a code is proposed, yet the missing organ stops the save.
    const struct {
        const char* organ;
        bool newCode;
        const char* text;
        const char* message;
    } cases[] = {
        {"GCJ", false, "권고", "권고사항 코드가 없습니다."},
        {"GCJ", true, "  ", "권고사항이 없습니다."},
        {"", true, "권고", "암검진 구분을 선택하세요."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.message);
        messages.clear();
        chooseOrgan(k.organ);
        if (k.newCode)
            click("bbt_newcd1");
        get<QLineEdit>("ed_jugnme")->setText(k.text);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
        EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
        // -1 stands for a counter without a row: a refused save has not even created it.
        EXPECT_EQ(CurrentNumber("JC1", "1"), -1);
    }

    // A counter that holds no number: no code proposed, none drawn.
    put("IMOCODMT", {{"GRPCOD", "JC1"}, {"DTLCOD", "3"}, {"DTLNME", "3a"}, {"USETYP", "Y"}});
    messages.clear();
    chooseOrgan("GCJ");
    click("bbt_newcd1");
    EXPECT_EQ(get<QLineEdit>("ed_jugcod")->text(), "");
    ASSERT_EQ(messages.size(), 1);
    // The message names the counter as group and code, so a user can find the row to correct.
    EXPECT_TRUE(messages[0].contains("JC1/3")) << messages[0].toStdString();

    // The insert fails after the number was drawn: the counter goes back with it.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '5' WHERE GRPCOD = 'JC1'");
    // A text of 300 syllables does not fit its column. Drawing the number and inserting the row
    // share one transaction, so the counter goes from 5 to 6 and back to 5.
    EXPECT_THROW(fpat::SaveCancerPattern({.organ = "GCJ", .text = QString(300, u'가'), .use = "Y"}, true),
                 db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
    EXPECT_EQ(CurrentNumber("JC1", "3"), 5);

    // The detail text cannot be stored: neither the pattern nor its number stays.
    exec("QVSOCSD", "ALTER TABLE IMCJUGPT DROP COLUMN JUGTXT");
    chooseOrgan("GCJ");
    click("bbt_newcd1");
    // The proposal still works, 5 + 1, since it reads the code table and not the dropped JUGTXT
    // column. The failure comes later, when the detail text is written.
    ASSERT_EQ(get<QLineEdit>("ed_jugcod")->text(), "G0006");
    get<QLineEdit>("ed_jugnme")->setText("권고");
    messages.clear();
    click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("바뀐 자료는 없습니다")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
    EXPECT_EQ(CurrentNumber("JC1", "3"), 5);
}

// Both stations start with no JC1/3 row, so they compete for creating the counter as well as for
// raising it.
TEST_P(TIMA160F1Test, TwoWorkstationsDrawingCodesAtOnceStoreEveryPattern)
{
    constexpr int perStation = 10;
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        fpat::SaveCancerPattern({.organ = "GCJ", .text = "WS" + QString::number(w), .type = "1", .use = "Y",
                                 .detail = "상세"},
                                true);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT JUGCOD FROM IMCJUGPT");
    EXPECT_EQ(codes.size(), 2 * perStation);
    // A set drops duplicates, so equal sizes show that no code was given out twice.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    // The "10" is perStation written out; change both together.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMCJUGPT WHERE JUGNME = 'WS0'"), QStringList({"10"}));
    // 20 saves leave the counter at 20, so no number was lost or skipped.
    EXPECT_EQ(CurrentNumber("JC1", "3"), 2 * perStation);
}

// Runs the import in its three steps: load fills the grid, check normalises the texts, save
// writes. A pattern that exists keeps its text and type and takes just the new detail text.
TEST_P(TIMA160F1Test, ImportStoresEveryLineAndKeepsExistingPatternsButTheirText)
{
    pattern("GCJ", "G0001", "기존 권고", "2", "옛 설명");
    open();
    // The lines differ on purpose: blanks around fields, one CRLF among LF ends, "///" inside a
    // text, an empty recommendation, and blank lines at the end, which are not counted.
    ASSERT_TRUE(screen->LoadImportFile(importFile("그룹,코드,구분,판정명,권고사항,상세설명\n"
                                                  "GCJ , G0001,1,새 이름,새 권고,새 설명///둘째\r\n"
                                                  "GCJ,G0002,1,정상///양성,,설명 없음\n"
                                                  "MAJ,M0001,1,양성,추적,\n\n")));
    StringGrid* g = get<StringGrid>("AdvStringGrid2");
    EXPECT_EQ(g->cells(0, 0), "그룹");
    EXPECT_EQ(g->cells(4, 0), "권고사항(3)");
    EXPECT_EQ(status(), "3건의 자료가 조회되었습니다.");
    EXPECT_EQ(g->cells(0, 1), "GCJ");
    EXPECT_EQ(g->cells(5, 1), "새 설명///둘째");  // as the file holds it until checked
    g->setCurrentCell(1, 0);
    click("bbt_search");
    // The check turns "///" into a comma.
    EXPECT_EQ(g->cells(5, 1), "새 설명,둘째");
    EXPECT_EQ(g->cells(3, 2), "정상,양성");
    // The recommendation was empty in the file, so the check fills it from the pattern name in the
    // column before it.
    EXPECT_EQ(g->cells(4, 2), "정상,양성");
    EXPECT_EQ(status(), "3 ==> 3 양성 추적 자료가 검사 되었습니다.");

    click("bbt_exmsav");
    // G0001 keeps "기존 권고" and type 2 although the file brought "새 권고" and type 1; the other two
    // codes are new and are inserted.
    EXPECT_EQ(stored(), QStringList({"GCJ|G0001|기존 권고|2|Y", "GCJ|G0002|정상,양성|1|Y", "MAJ|M0001|추적|1|Y"}));
    EXPECT_EQ(text("GCJ", "G0001"), "새 설명,둘째");
    EXPECT_EQ(text("GCJ", "G0002"), "설명 없음");
    EXPECT_EQ(status(), "3 ==> 3 : M0001 추적 자료가 처리 되었습니다.");
    // Imported codes come from the file, so no counter is created or moved.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = 'JC1'"), QStringList({"0"}));
}

TEST_P(TIMA160F1Test, ABadImportFileIsRefusedWithItsLineAndNothingIsWritten)
{
    open();
    const struct {
        const char* file;
        const char* line;
    } cases[] = {
        {"a,b,c,d,e,f\nGCJ,G0001,1,x,y,z\nGCJ,G0002,1,x,y\n", "3번째 줄"},
        {"a,b,c,d,e,f\nGCJ,G0001,1,x,y,z,w\n", "2번째 줄"},
        {"a,b,c,d,e,f\nGCJ,G0001,1,x,y,z\n ,G0002,1,x,y,z\n", "3번째 줄: 그룹코드가 없습니다."},
        {"a,b,c,d,e,f\nGCJ,,1,x,y,z\n", "2번째 줄: 판정코드가 없습니다."},
        {"a,b,c\nGCJ,G0001,1,x,y,z\n", "1번째 줄"},
        {"", "1번째 줄: 자료가 없습니다."},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        messages.clear();
        EXPECT_FALSE(screen->LoadImportFile(importFile(k.file)));
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(QString::fromUtf8(k.line))) << messages[0].toStdString();
        StringGrid* g = get<StringGrid>("AdvStringGrid2");
        // Data lines read before the bad one must not stay in the grid, otherwise the save click
        // below would store them.
        EXPECT_EQ(g->cells(0, 1), "");
        click("bbt_exmsav");
        EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
    }

    // A line the table cannot take undoes the lines before it.
    ASSERT_TRUE(
        screen->LoadImportFile(importFile("a,b,c,d,e,f\nGCJ,G0001,1,x,y,z\nGCJ,G0002-FAR-TOO-LONG-CODE,1,x,y,z\n")));
    // The overlong code passes the loader, which checks the form of a line and not column widths.
    // The database rejects it, and G0001, already written in the same transaction, goes with it.
    get<StringGrid>("AdvStringGrid2")->setCurrentCell(1, 0);
    messages.clear();
    click("bbt_exmsav");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
}

// Covers files that are damaged or in the wrong encoding rather than badly filled in. Again
// nothing may reach the grid or the table.
TEST_P(TIMA160F1Test, AnImportFileNotTextOrNotReadWholeIsRefusedAndNothingIsWritten)
{
    open();
    QString text = QStringLiteral("그룹,코드,구분,판정명,권고사항,상세설명\n");
    for (int i = 1; i <= 40; ++i)
        text += QStringLiteral("GCJ,G%1,1,정상,정기 검진,1년 뒤 다시 검사\n").arg(i, 4, 10, QLatin1Char('0'));
    // The intact file, 40 lines from G0001 to G0040, from which the partly read files are made
    // below.
    const QByteArray good = cp949::encode(text);

    // The file in code page 949 or in UTF-8 reads alike.
    for (const QByteArray& bytes : {good, text.toUtf8()}) {
        std::unique_ptr<BadReads> none;
        ASSERT_TRUE(screen->LoadImportFile(placeBadFile({"good", BadFile::Content, bytes, {}}, dir.path(), "import.csv", &none)));
        EXPECT_EQ(get<StringGrid>("AdvStringGrid2")->cells(4, 1), "정기 검진");
    }

    QList<BadFile> cases = {
        {"empty", BadFile::Content, "", "1번째 줄: 자료가 없습니다."},
        {"binary", BadFile::Content, binaryNoise(), "CSV 텍스트 파일이 아니거나 다른 코드로 저장된 파일입니다."},
        {"another code (UTF-16)", BadFile::Content, utf16(text), "1번째 줄: 글자로 읽을 수 없는 내용이 있습니다."},
        {"a line of a million characters", BadFile::Content, "a,b,c,d,e,f\n" + QByteArray(1'000'000, 'x') + "\n",
         "2번째 줄: 항목이 6개가 아니고 1개입니다."},
    };
    cases << filesNotReadWhole(good);
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        messages.clear();
        // Holds whatever makes the reads fail, so it has to live through the load and is released
        // right after it.
        std::unique_ptr<BadReads> bad;
        const QString path = placeBadFile(c, dir.path(), "import.csv", &bad);
        EXPECT_FALSE(screen->LoadImportFile(path));
        bad.reset();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains(c.said)) << messages[0].left(300).toStdString();
        // The bound keeps the file's content out of the message: the case with a million
        // characters would otherwise fill the dialog.
        EXPECT_LT(messages[0].size(), 400);
        StringGrid* g = get<StringGrid>("AdvStringGrid2");
        EXPECT_EQ(g->cells(0, 1), "");
        g->setCurrentCell(1, 0);
        click("bbt_exmsav");
        EXPECT_EQ(count("QVSOCSD", "IMCJUGPT"), 0);
    }
}

// The sheet is built from the list on the screen, so the screen has to be opened and filled first.
TEST_P(TIMA160F1Test, SheetHoldsTheListBelowItsTitle)
{
    pattern("GCJ", "G0001", "정기 검진", "1", "1년 뒤");
    open();
    QTemporaryDir out;
    const QString file = out.filePath("cancer.xlsx");
    ASSERT_TRUE(excel::WriteSheet(file, fpat::CancerSheet(*list())));
    const QMap<QString, QString> cells = ima160SheetCells(file);
    // The layout is fixed: title in row 1, headings in row 4, patterns from row 5.
    EXPECT_EQ(cells.value("D1"), " 판정소견정보-암검진");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("D4"), "권고사항(1)");
    EXPECT_EQ(cells.value("E4"), "상세설명");
    const QStringList row5 = {cells.value("A5"), cells.value("B5"), cells.value("C5"), cells.value("D5"),
                              cells.value("E5")};
    EXPECT_EQ(row5, QStringList({"1", "위암", "이상소견없음", "정기 검진", "1년 뒤"}));
    // The list has more columns than the sheet, the code in column 11 among them; nothing beyond E
    // is exported.
    EXPECT_FALSE(cells.contains("F5"));
    EXPECT_FALSE(cells.contains("A6"));
}

// TEST_P cases run through this instantiation, once per database engine.
QVS_BOTH_ENGINES(TIMA160F1Test);

}  // namespace
