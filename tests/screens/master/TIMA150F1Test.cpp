// The student-checkup code screen offscreen on both engines: bands per group and
// sex with codes drawn from each group's counter when saved, refused input, two
// workstations drawing at once, and the table script.
#include "app/common/SqlScript.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"
#include "screens/master/CounterCodes.h"
#include "screens/master/TIMA150F1.h"
#include "screens/master/TIMA150F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>

#include <memory>

namespace {

// Fixture for the code screen. Besides the widgets it checks two tables: IMOCODST holds the bands,
// and IMOCODMT holds each group's last drawn number. Most checks look at both, since a band and
// its counter have to move together.
class TIMA150F1Test : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT", "IMOCODST"}; }
    // Seeds nothing. A test that needs a counter calls counter(), and a missing counter row is
    // itself a case: numbering then starts at 1.
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
    }
    void TearDown() override
    {
        // Closes the screen while the base fixture is still up; as a plain member it would be
        // destroyed only after DbTest::TearDown.
        screen.reset();
        DbTest::TearDown();
    }
    // The last number drawn is kept as text in the name column of a code row. That is why a test
    // can store "1a" and get a counter that is not a number.
    static void counter(const QString& group, const QString& last)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", "1"}, {"DTLNME", last}, {"USETYP", "Y"}});
    }
    TIMA150F1* open() { return screen.open({992, 626}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    void type(const char* name, const QString& text) const { screen.type(name, text); }
    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    // The tab index is also the first argument of screen->grid(), whose second argument is the
    // sex: 0 for boys, 1 for girls.
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    // Name, values 2-3, 1 and 4-5 in the order of the strip.
    void fill(const QString& name, const QStringList& values) const
    {
        type("ed_dtlnme", name);
        // The list follows the strip and not the column numbers: {"2", "3", "5", "0", "14.5"} puts
        // 5 into ed_value1 and is stored as 5/2/3/0/14.5 in VALU01 to VALU05.
        const char* edits[] = {"ed_value2", "ed_value3", "ed_value1", "ed_value4", "ed_value5"};
        // QStringList::value gives an empty string past the end, so a short list clears the
        // remaining fields instead of failing.
        for (int i = 0; i < 5; ++i)
            type(edits[i], values.value(i));
    }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    // In standard SQL one NULL column turns the whole joined text into NULL, so this suits rows
    // with every column filled. The check on an empty name further down uses COALESCE instead.
    static QStringList bands()
    {
        return rows(
            "SELECT GRPCOD || '/' || DTLCOD || '/' || SEXTYP || '/' || DTLNME || '/' || VALU01 || '/' || "
            "VALU02 || '/' || VALU03 || '/' || VALU04 || '/' || VALU05 || '/' || USETYP FROM IMOCODST ORDER BY "
            "GRPCOD, DTLCOD");
    }

    drive::Screen<TIMA150F1> screen;
    // Must stay above the sinks, which keep pointers to these lists and are destroyed first.
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions};
};

// A single session over one counter at a time; the codes and counter values expected later depend
// on every save made before them.
TEST_P(TIMA150F1Test, BandsPerGroupAndSexTakeTheirCodesFromTheGroupsCounterWhenSaved)
{
    counter("PE1", "9");
    open();
    EXPECT_EQ(get<QLabel>("Panel3")->text(), "체질량지수");
    click("bbt_newcod");
    // The counter stands at 9, so the next number is 10, padded to four digits behind the group's
    // letter.
    EXPECT_EQ(text("ed_dtlcod"), "P0010");
    EXPECT_TRUE(get<QLineEdit>("ed_dtlcod")->isEnabled());
    click("bbt_newcod");
    EXPECT_EQ(text("ed_dtlcod"), "P0010");  // a proposal writes nothing
    EXPECT_EQ(CurrentNumber("PE1", "1"), 9);
    fill(" 저체중 ", {"2", "3", "5", "0", "14.5"});
    click("bbt_insert");
    // The blanks typed around the name are gone, and the row carries sex M, the boys, without any
    // click on the sex buttons.
    EXPECT_EQ(bands(), QStringList({"PER/P0010/M/저체중/5/2/3/0/14.5/Y"}));
    // The counter moves with the save and not with the proposal: it was still 9 after two clicks
    // on the new-code button.
    EXPECT_EQ(CurrentNumber("PE1", "1"), 10);
    EXPECT_EQ(status(), "자료가 저장 되었습니다.");
    StringGrid* boys = screen->grid(0, 0);
    EXPECT_EQ(boys->cells(1, 0), "코드명(1)");
    EXPECT_EQ(boys->cells(4, 1), "5");
    EXPECT_EQ(screen->grid(0, 1)->cells(1, 0), "코드명(0)");
    EXPECT_EQ(text("ed_dtlcod"), "P0010");  // the last row of the boys is loaded
    // One button serves for both adding and changing. Its caption turns to "수정" once a stored band
    // is loaded, as happens right after a save.
    EXPECT_EQ(get<QPushButton>("bbt_insert")->text(), "수정");

    // Another workstation stores a band under the proposed code meanwhile.
    click("bbt_newcod");
    EXPECT_EQ(text("ed_value2"), "2");  // the first range and the value stay
    EXPECT_EQ(text("ed_value4"), "");
    EXPECT_EQ(text("ed_dtlcod"), "P0011");
    // Calls the save routine directly in place of a second screen. It draws 11 from the counter,
    // the very number the open form is showing as its proposal.
    EXPECT_EQ(ima150::SaveBand(ima150::Groups()[0], {.SEXTYP = "F", .DTLNME = "다른 자리"}, true).code, "P0011");
    fill("정상", {"2", "3", "50", "14.5", "20"});
    click("bbt_insert");
    // The form's band is stored under a freshly drawn P0012 and does not overwrite P0011, so the
    // code shown before saving is only a forecast.
    EXPECT_EQ(rows("SELECT DTLCOD || '/' || DTLNME FROM IMOCODST ORDER BY DTLCOD"),
              QStringList({"P0010/저체중", "P0011/다른 자리", "P0012/정상"}));
    // The user is told that the code differs from the one proposed; the message names the new
    // code.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("P0012")) << messages[0].toStdString();
    EXPECT_EQ(text("ed_dtlcod"), "P0012");
    EXPECT_EQ(CurrentNumber("PE1", "1"), 12);

    // A proposal, then a click on a listed band: the save changes that band.
    click("bbt_newcod");
    // Moving the cell and calling GridClick together stand for a mouse click on the first listed
    // band. Loading it drops the pending proposal, so the save below is a change.
    boys->setCurrentCell(1, 0);
    screen->GridClick(boys);
    EXPECT_EQ(text("ed_dtlcod"), "P0010");
    type("ed_dtlnme", "저체중 1");
    click("bbt_insert");
    EXPECT_EQ(status(), "자료가 수정 되었습니다.");
    EXPECT_EQ(rows("SELECT DTLNME FROM IMOCODST WHERE DTLCOD = 'P0010'"), QStringList({"저체중 1"}));
    EXPECT_EQ(count("QVSOCSD", "IMOCODST"), 3);
    // Still 12: neither the abandoned proposal nor the change used up a number.
    EXPECT_EQ(CurrentNumber("PE1", "1"), 12);

    // Systolic pressure: no counter yet, girls, an empty name accepted.
    tab(3);
    EXPECT_EQ(get<QLabel>("Panel3")->text(), "혈    압");
    click("rg_sextyp_1");
    click("bbt_newcod");
    // Without a counter row the proposal starts at number 1.
    EXPECT_EQ(text("ed_dtlcod"), "S0001");
    fill("", {"7", "8", "90", "100", "110"});
    click("bbt_insert");
    // The COALESCE is needed because the empty name comes back as NULL; the "-" in the expected
    // text stands for it.
    EXPECT_EQ(rows("SELECT DTLCOD || SEXTYP || COALESCE(DTLNME, '-') FROM IMOCODST WHERE GRPCOD = 'SBP'"),
              QStringList({"S0001F-"}));
    // The first save also created the missing counter. Its group is SB1, while the bands
    // themselves are stored under SBP.
    EXPECT_EQ(CurrentNumber("SB1", "1"), 1);
    StringGrid* girls = screen->grid(3, 1);
    // The band just saved is the selected row, so the next click on the save button changes that
    // band.
    EXPECT_EQ(girls->currentRow(), girls->rowCount() - 1);
    EXPECT_EQ(girls->cells(1, 0), "수축기백분위수(1)");

    // A code names one band of its group whatever the sex.
    click("rg_sextyp_0");
    click("bbt_insert");
    // The sex is not part of the key. Saving S0001 with the other sex moves the one row from girls
    // to boys and does not add a second one.
    EXPECT_EQ(rows("SELECT DTLCOD || SEXTYP FROM IMOCODST WHERE GRPCOD = 'SBP'"), QStringList({"S0001M"}));
    EXPECT_EQ(screen->grid(3, 0)->cells(1, 0), "수축기백분위수(1)");
    EXPECT_EQ(CurrentNumber("SB1", "1"), 1);

    screen->grid(3, 0)->setCurrentCell(1, 0);
    screen->GridClick(screen->grid(3, 0));
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "자료가 삭제 되었습니다.");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMOCODST WHERE GRPCOD = 'SBP'"), QStringList({"0"}));
    // Deleting does not hand the number back: the counter stays at 1.
    EXPECT_EQ(CurrentNumber("SB1", "1"), 1);
}

TEST_P(TIMA150F1Test, RefusedInputAndACounterWithoutNumberWriteNothing)
{
    open();
    // Blank input counts as missing. The code is checked before the name, so the last case, where
    // both are blank, reports only the code.
    struct Case {
        int tab;
        const char* code;
        const char* name;
        const char* message;
    } cases[] = {
        {1, "B0001", " ", "코드명이 없습니다."},
        {1, "", "비만", "코드가 없습니다."},
        {0, " ", "", "코드가 없습니다."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        messages.clear();
        tab(k.tab);
        type("ed_dtlcod", k.code);
        type("ed_dtlnme", k.name);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
    }
    // Checked once after the loop, so it covers all three refusals.
    EXPECT_EQ(count("QVSOCSD", "IMOCODST"), 0);

    counter("HB1", "1a");
    tab(2);
    messages.clear();
    click("bbt_newcod");
    ASSERT_EQ(messages.size(), 1);
    // The message names the counter at fault, and no code is proposed.
    EXPECT_TRUE(messages[0].contains("HB1")) << messages[0].toStdString();
    EXPECT_EQ(text("ed_dtlcod"), "");
    // The save routine refuses by itself as well, by throwing, so a caller that skips the proposal
    // still stores nothing.
    EXPECT_THROW(ima150::SaveBand(ima150::Groups()[2], {.SEXTYP = "M", .DTLNME = "키"}, true), ctrcode::CounterError);
    EXPECT_EQ(count("QVSOCSD", "IMOCODST"), 0);
    // The unreadable counter text is left as it was, neither reset nor overwritten.
    EXPECT_EQ(rows("SELECT DTLNME FROM IMOCODMT WHERE GRPCOD = 'HB1'"), QStringList({"1a"}));

    // A code proposed, then the counter spoilt before the save: the save is
    // refused in the counter's words alone, not as a failed save.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '3' WHERE GRPCOD = 'HB1'");
    click("bbt_newcod");
    // Without a proposed code the save would be refused for the missing code, and the counter
    // would never be reached.
    ASSERT_FALSE(text("ed_dtlcod").isEmpty());
    type("ed_dtlnme", "키");
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '3b' WHERE GRPCOD = 'HB1'");
    messages.clear();
    click("bbt_insert");
    // The list is compared as a whole, so a second, general failure message after this one would
    // fail the test.
    EXPECT_EQ(messages, QStringList({"코드 번호(HB1)가 숫자가 아닙니다: 3b\n새 코드를 만들지 않았습니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMOCODST"), 0);
}

TEST_P(TIMA150F1Test, TwoWorkstationsDrawingCodesAtOnceStoreDistinctRows)
{
    constexpr int perStation = 10;
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        // The DBP group has no counter row yet, so the two stations compete to create it as well
        // as to draw from it.
        ima150::SaveBand(ima150::Groups()[4], {.SEXTYP = w ? "F" : "M", .DTLNME = "WS"}, true);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT DTLCOD FROM IMOCODST WHERE GRPCOD = 'DBP'");
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    // The sex marks the station that wrote the row; ten rows for F show that none of that
    // station's saves was lost.
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMOCODST WHERE SEXTYP = 'F'"), QStringList({"10"}));
    // Twenty saves leave the counter at exactly 20, so no draw was lost or counted twice.
    EXPECT_EQ(CurrentNumber("DB1", "1"), 2 * perStation);
}

TEST_P(TIMA150F1Test, ScriptHoldsEveryBandByGroupAndCodeInItsLineForm)
{
    // The rows go in out of order, P0002 before BMI and P0001, so the sorted script below cannot
    // come from insertion order.
    put("IMOCODST", {{"GRPCOD", "PER"},
                     {"DTLCOD", "P0002"},
                     {"SEXTYP", "F"},
                     {"DTLNME", "O'Neil"},
                     {"VALU01", "85"},
                     {"VALU02", "6"},
                     {"VALU03", "7"},
                     {"USETYP", "Y"}});
    put("IMOCODST", {{"GRPCOD", "BMI"}, {"DTLCOD", "B0001"}, {"SEXTYP", "M"}, {"DTLNME", "비만"}, {"USETYP", "Y"}});
    // Has no name and USETYP 'N'. It still belongs in the script, with its missing values written
    // as ''.
    put("IMOCODST", {{"GRPCOD", "PER"}, {"DTLCOD", "P0001"}, {"SEXTYP", "M"}, {"USETYP", "N"}});
    open();
    // The first tab is showing, yet the BMI band is exported too: the script covers the whole
    // table.
    click("bbt_conver");
    QFile f(QDir(sqlscript::Folder()).filePath("IMOCODST.SQL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each band is a DELETE by group and code followed by an INSERT, so running the script again
    // replaces rows and does not collide with them. The comparison is on CP949 bytes, line ends
    // included.
    EXPECT_EQ(
        f.readAll(),
        cp949::encode("DELETE FROM IMOCODST       WHERE GRPCOD = 'BMI'   AND DTLCOD = 'B0001';\r\n"
                      "INSERT INTO IMOCODST VALUES('BMI','B0001','M','비만','','','','','','Y','','','');\r\n"
                      "DELETE FROM IMOCODST       WHERE GRPCOD = 'PER'   AND DTLCOD = 'P0001';\r\n"
                      "INSERT INTO IMOCODST VALUES('PER','P0001','M','','','','','','','N','','','');\r\n"
                      "DELETE FROM IMOCODST       WHERE GRPCOD = 'PER'   AND DTLCOD = 'P0002';\r\n"
                      "INSERT INTO IMOCODST VALUES('PER','P0002','F','O''Neil','85','6','7','','','Y','','','');\r\n"));
    EXPECT_EQ(status(), "3 ==> 3 : 건의 자료가 처리되었습니다.");
}

// Instantiates the suite; the TEST_P bodies above do not run without it.
QVS_BOTH_ENGINES(TIMA150F1Test);

}  // namespace
