// The special-questionnaire screen offscreen on both engines: questions and
// organs numbered from their counters when saved, links to organs and harmful
// factors, refused input, two workstations drawing at once, and the link script.
#include "app/common/SqlScript.h"
#include "app/shell/Messages.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "records/master/Counters.h"
#include "screens/master/CounterCodes.h"
#include "screens/master/MasterWidgets.h"
#include "screens/master/PairedGrids.h"
#include "screens/master/TIMA120F1.h"
#include "screens/master/TIMA120F1Rules.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/TwoWorkstations.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>

#include <memory>

using mst::PairSide;

namespace {

// Used for the seeded packages, since the factor list shows those of the current year.
const QString ima120TestYear = QString::number(QDate::currentDate().year());

// Same arrangement as the rule screen's tests: rows are seeded, the screen is driven by widget
// names, and messages and questions are collected instead of shown.
class TIMA120F1Test : public DbTest {
protected:
    // IMOCODMT holds three things told apart by GRPCOD: questions under QUS, organs under ORG, and
    // the counters under QU1 and OR1. IMOCODET holds the links from an organ or a factor to its
    // questions.
    QStringList tables() const override { return {"IMOCODMT", "IMOCODET", "IMPAKGMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
    }
    void TearDown() override
    {
        // Ends the screen before the base fixture is torn down, and before the lists and sinks
        // declared after it are destroyed.
        screen.reset();
        DbTest::TearDown();
    }
    static void code(const QString& group, const QString& dtlcod, const QString& name, const QString& text = {},
                     const QString& use = "Y")
    {
        // The columns change meaning with the group. For an organ DTLNME is its name; for a
        // question it is the code of the organ it belongs to and DTLTXT is the question; for a
        // counter it is the last number drawn.
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", dtlcod}, {"DTLNME", name}, {"DTLTXT", text}, {"USETYP", use}});
    }
    TIMA120F1* open() { return screen.open({992, 626}); }
    template <class T = QWidget>
    T* get(const char* name) const { return screen.get<T>(name); }
    void click(const char* name) const { screen.click(name); }
    void type(const char* name, const QString& text) const { screen.type(name, text); }
    QString text(const char* name) const { return get<QLineEdit>(name)->text(); }
    QString status() const { return get<QLabel>("StatusBar1")->text(); }
    void tab(int i) const { get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    static QStringList rows(const QString& sql) { return column("QVSOCSD", sql); }
    static QStringList gridColumn(StringGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rowCount(); ++r)
            if (!g->cells(0, r).isEmpty())
                out << g->cells(col, r);
        return out;
    }
    static void markRows(mst::PairedGrids* p, PairSide side, int col, const QStringList& values)
    {
        // Sets the mark of every row, so rows not named in the values lose a mark they had before.
        for (int r = 1; r < p->grid(side)->rowCount(); ++r)
            p->setMark(side, r, values.contains(p->grid(side)->cells(col, r)));
    }
    void chooseRow(const char* grid, int col, const QString& value, void (TIMA120F1::*clickHandler)()) const
    {
        StringGrid* g = get<StringGrid>(grid);
        // Looks a row up by its value, so a test does not depend on the sort order. If nothing
        // matches, the current row stays and the handler still runs on it.
        for (int r = 1; r < g->rowCount(); ++r)
            if (g->cells(col, r) == value)
                g->setCurrentCell(r, 0);
        (screen.get()->*clickHandler)();
    }

    drive::Screen<TIMA120F1> screen;
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    // No reply is passed in here, and the deletions below go through, so questions are answered
    // with yes.
    drive::QuestionSink questionSink_{&questions};
};

TEST_P(TIMA120F1Test, QuestionsAndOrgansTakeTheirCodesFromTheCountersWhenSaved)
{
    // Organs typed in before the counter existed.
    code("ORG", "O0001", "폐");
    code("ORG", "O0002", "간");
    open();
    click("bbt_newcd1");
    EXPECT_EQ(text("ed_quecod"), "Q0001");
    click("bbt_newcd1");
    EXPECT_EQ(text("ed_quecod"), "Q0001");  // a proposal writes nothing
    // A result of -1 means that there is no counter yet. Proposing a code twice has neither
    // created nor advanced it.
    EXPECT_EQ(CurrentNumber("QU1", "1"), -1);
    get<mst::CodeCombo>("cbx_dtlnme")->setCode("O0002");
    type("ed_inscod", " A1 ");
    type("ed_quetxt", " 기침을 합니까? ");
    click("bbt_insert");
    // The row carries the organ's code, not its name, and the blanks around both typed texts are
    // gone. The grid translates the code back into the name.
    EXPECT_EQ(rows("SELECT DTLCOD || '|' || DTLNME || '|' || DTLTXT || '|' || DTLTYP || '|' || USETYP FROM IMOCODMT "
                   "WHERE GRPCOD = 'QUS'"),
              QStringList({"Q0001|O0002|기침을 합니까?|A1|Y"}));
    EXPECT_EQ(CurrentNumber("QU1", "1"), 1);
    EXPECT_EQ(status(), "자료가 저장 되었습니다.");
    StringGrid* list = get<StringGrid>("AdvStringGrid1");
    EXPECT_EQ(list->cells(1, 1), "간");  // the organ's name
    EXPECT_EQ(list->cells(2, 0), "설문내용(1)");

    // Another workstation stores a question while this one shows its proposal.
    click("bbt_newcd1");
    EXPECT_EQ(text("ed_quecod"), "Q0002");
    // Calls the save directly, as a second workstation would, while the screen still displays
    // Q0002. That number is now used up, so the screen's own save has to draw Q0003.
    EXPECT_EQ(ima120::SaveCode(ima120::QuestionCodes(), {.DTLNME = "O0001", .DTLTXT = "다른 질문"}, true).code,
              "Q0002");
    type("ed_quetxt", "숨이 찹니까?");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT DTLCOD || '|' || DTLTXT FROM IMOCODMT WHERE GRPCOD = 'QUS' ORDER BY DTLCOD"),
              QStringList({"Q0001|기침을 합니까?", "Q0002|다른 질문", "Q0003|숨이 찹니까?"}));
    EXPECT_EQ(text("ed_quecod"), "Q0003");  // the code stored is shown
    // The first save of this test gave no message because it stored the code it had proposed. A
    // message comes when the stored code differs from the one the user saw.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("Q0003")) << messages[0].toStdString();

    // The listed question saved again is changed, the counter left alone.
    type("ed_quetxt", "숨이 많이 찹니까?");
    click("bbt_insert");
    EXPECT_EQ(status(), "자료가 수정 되었습니다.");
    EXPECT_EQ(rows("SELECT DTLTXT FROM IMOCODMT WHERE GRPCOD = 'QUS' AND DTLCOD = 'Q0003'"),
              QStringList({"숨이 많이 찹니까?"}));
    // Three numbers were drawn: two from the screen and one from the direct save. Changing a
    // stored question draws none.
    EXPECT_EQ(CurrentNumber("QU1", "1"), 3);

    // A proposal, then a click on a listed row: the save changes that row.
    click("bbt_newcd1");
    // Column 5 holds the question code. The click replaces the pending proposal, and a save that
    // still took the entry for a new one would store a fourth question.
    chooseRow("AdvStringGrid1", 5, "Q0001", &TIMA120F1::AdvStringGrid1Click);
    type("ed_quetxt", "기침이 납니까?");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = 'QUS'"), QStringList({"3"}));
    EXPECT_EQ(CurrentNumber("QU1", "1"), 3);

    // Organs: the proposal O0001 is taken; the save passes over the stored codes.
    tab(1);
    click("bbt_newcd2");
    EXPECT_EQ(text("ed_dtlcd2"), "O0001");
    type("ed_dtlnm2", "심장");
    click("bbt_insert");
    EXPECT_EQ(rows("SELECT DTLCOD || '|' || DTLNME FROM IMOCODMT WHERE GRPCOD = 'ORG' ORDER BY DTLCOD"),
              QStringList({"O0001|폐", "O0002|간", "O0003|심장"}));
    // The counter did not exist, but O0001 and O0002 did. The save steps past them and leaves the
    // counter at the number really used, 3, so the next draw does not have to pass over them
    // again.
    EXPECT_EQ(CurrentNumber("OR1", "1"), 3);
    EXPECT_EQ(text("ed_dtlcd2"), "O0003");
    EXPECT_EQ(get<StringGrid>("AdvStringGrid2")->cells(1, 0), "장기명(3)");
    // Deleting an organ keeps the counter.
    click("bbt_delete");
    EXPECT_EQ(questions.last(), "자료가 영구히 삭제됩니다.");
    EXPECT_EQ(rows("SELECT DTLCOD FROM IMOCODMT WHERE GRPCOD = 'ORG' ORDER BY DTLCOD"),
              QStringList({"O0001", "O0002"}));
    // Because the counter stays at 3, the code of the deleted organ is not handed out a second
    // time.
    EXPECT_EQ(CurrentNumber("OR1", "1"), 3);
}

TEST_P(TIMA120F1Test, BadInputAndACounterWithoutNumberWriteNothing)
{
    code("ORG", "O0001", "폐");
    open();
    // With draw set, a code is proposed first and the blank text is what stops the save. Without
    // it the code edit is emptied and the missing code stops it. Text made of blanks counts as
    // empty.
    struct Case {
        int tab;
        bool draw;
        const char* text;
        const char* message;
    } cases[] = {
        {0, false, "질문", "설문내용 코드가 없습니다."},
        {0, true, "  ", "설문내용이 없습니다."},
        {1, false, "심장", "장기 코드가 없습니다."},
        {1, true, " ", "장기명이 없습니다."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.message);
        messages.clear();
        tab(k.tab);
        if (k.draw)
            click(k.tab == 0 ? "bbt_newcd1" : "bbt_newcd2");
        else
            type(k.tab == 0 ? "ed_quecod" : "ed_dtlcd2", "");
        type(k.tab == 0 ? "ed_quetxt" : "ed_dtlnm2", k.text);
        click("bbt_insert");
        EXPECT_EQ(messages, QStringList({k.message}));
    }
    // A question needs its organ group.
    tab(0);
    messages.clear();
    click("bbt_newcd1");
    // An emptied box has no current code, so the save finds no organ for the question.
    get<mst::CodeCombo>("cbx_dtlnme")->clearCodes();
    type("ed_quetxt", "질문");
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"설문그룹이 없습니다."}));
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), 1);

    // A save that fails after the number was drawn keeps neither the row nor the number.
    get<mst::CodeCombo>("cbx_dtlnme")->fillFromGroup("ORG");
    messages.clear();
    click("bbt_newcd1");
    type("ed_quetxt", QString(600, u'x'));
    EXPECT_EQ(text("ed_quetxt"), QString(500, u'x'));  // the edit keeps the column's width
    // Wider than the column past the edit's limit: the record layer refuses it.
    get<QLineEdit>("ed_quetxt")->setValidator(nullptr);
    type("ed_quetxt", QString(600, u'x'));
    click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("바뀐 자료는 없습니다.")) << messages[0].toStdString();
    // The counter would have been created in this save. Still being -1 shows that drawing the
    // number and storing the row are undone together.
    EXPECT_EQ(CurrentNumber("QU1", "1"), -1);
    EXPECT_EQ(count("QVSOCSD", "IMOCODMT"), 1);

    // A counter that holds no number issues no code, on the screen or in a save.
    code("QU1", "1", "열두");
    messages.clear();
    click("bbt_newcd1");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("QU1") && messages[0].contains("열두")) << messages[0].toStdString();
    EXPECT_EQ(text("ed_quecod"), "");
    EXPECT_THROW(ima120::SaveCode(ima120::QuestionCodes(), {.DTLNME = "O0001", .DTLTXT = "질문"}, true),
                 ctrcode::CounterError);
    EXPECT_EQ(rows("SELECT GRPCOD || DTLCOD || DTLNME FROM IMOCODMT ORDER BY GRPCOD"),
              QStringList({"ORGO0001폐", "QU11열두"}));

    // A code proposed, then the counter spoilt before the save: the save is
    // refused in the counter's words alone, not as a failed save.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '7' WHERE GRPCOD = 'QU1'");
    // With a counter of 7 a proposal works again. The value 7b that follows must be refused as a
    // whole and not read as 7 from its leading digit.
    click("bbt_newcd1");
    ASSERT_FALSE(text("ed_quecod").isEmpty());
    type("ed_quetxt", "질문");
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '7b' WHERE GRPCOD = 'QU1'");
    messages.clear();
    click("bbt_insert");
    EXPECT_EQ(messages, QStringList({"코드 번호(QU1)가 숫자가 아닙니다: 7b\n새 코드를 만들지 않았습니다."}));
    EXPECT_EQ(rows("SELECT GRPCOD || DTLCOD || DTLNME FROM IMOCODMT ORDER BY GRPCOD"),
              QStringList({"ORGO0001폐", "QU117b"}));
}

TEST_P(TIMA120F1Test, QuestionsAreLinkedToOrgansAndToTheYearsFactors)
{
    code("ORG", "O0001", "폐");
    code("QUS", "Q0001", "O0001", "기침");
    code("QUS", "Q0002", "O0001", "가래");
    code("QUS", "Q0003", "O0001", "쓰지 않는 질문", "N");
    // P0001 is stored for two rounds and must be listed once. P0002 has the earlier ENDDAT and is
    // not expected in the list.
    for (const auto& [round, pkg, name, end] :
         std::initializer_list<std::array<const char*, 4>>{{{"1", "P0001", "소음", "99999999"}},
                                                           {{"2", "P0001", "소음", "99999999"}},
                                                           {{"1", "P0002", "분진", "20251231"}}})
        put("IMPAKGMT", {{"EXAMYY", ima120TestYear},
                         {"EXMSEQ", round},
                         {"PKGCOD", pkg},
                         {"PKGNME", name},
                         {"PKGAMT", "0"},
                         {"CSTAMT", "0"},
                         {"INSAMT", "0"},
                         {"ENDDAT", end}});
    open();
    tab(1);
    mst::PairedGrids* organ = get<mst::PairedGrids>("pair_organ");
    EXPECT_EQ(gridColumn(organ->choosable(), 5), QStringList({"Q0001", "Q0002"}));  // in use only
    EXPECT_EQ(organ->choosable()->cells(1, 0), "선택 가능한 설문(2)");
    // Another workstation links Q0002 meanwhile: counted, not written twice.
    put("IMOCODET", {{"GRPCOD", "ORG"}, {"DTLCOD", "O0001"}, {"DTLCD2", "Q0002"}, {"DTLTXT", "가래"}, {"USETYP", "Y"}});
    // The screen was filled before the other link was stored, so it still offers Q0002 and both
    // rows can be marked. Q0001 is written, Q0002 is found present and left as it is, and no error
    // is shown.
    markRows(organ, PairSide::Choosable, 5, {"Q0001", "Q0002"});
    click("bbt_Pagup2");
    EXPECT_EQ(status(), "Q0001 기침 자료가 등록되었습니다.");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(rows("SELECT GRPCOD || DTLCOD || DTLCD2 || '|' || DTLTXT || '|' || USETYP FROM IMOCODET ORDER BY DTLCD2"),
              QStringList({"ORGO0001Q0001|기침|Y", "ORGO0001Q0002|가래|Y"}));
    // The question code is in column 7 of the chosen grid but in column 5 of the choosable one.
    EXPECT_EQ(gridColumn(organ->chosen(), 7), QStringList({"Q0001", "Q0002"}));
    EXPECT_EQ(organ->chosen()->cells(1, 0), "선택된 설문(2)");
    EXPECT_TRUE(organ->isEmpty(PairSide::Choosable));

    markRows(organ, PairSide::Chosen, 7, {"Q0001"});
    click("bbt_Pagdn2");
    EXPECT_EQ(questions.last(), "설문 자료가 영구히 삭제됩니다.");
    EXPECT_EQ(status(), "Q0001 기침 자료가 삭제되었습니다.");
    EXPECT_EQ(rows("SELECT DTLCD2 FROM IMOCODET"), QStringList({"Q0002"}));
    // Q0001 can be chosen again once its link is gone, while the still linked Q0002 stays out.
    EXPECT_EQ(gridColumn(organ->choosable(), 5), QStringList({"Q0001"}));

    // Factors: the current packages of the year, once each.
    tab(2);
    EXPECT_FALSE(get<QPushButton>("bbt_insert")->isEnabled());
    StringGrid* factors = get<StringGrid>("AdvStringGrid5");
    EXPECT_EQ(gridColumn(factors, 5), QStringList({"P0001"}));
    EXPECT_EQ(factors->cells(1, 0), "유해인자(1)");
    EXPECT_FALSE(get<QPushButton>("bbt_delete")->isEnabled());
    mst::PairedGrids* hazard = get<mst::PairedGrids>("pair_hazard");
    markRows(hazard, PairSide::Choosable, 5, {"Q0001"});
    click("bbt_Pagup3");
    // Factor links share the table with organ links and differ by the group NXP, so linking Q0001
    // here does not touch the links of the organ.
    EXPECT_EQ(rows("SELECT DTLCD2 FROM IMOCODET WHERE GRPCOD = 'NXP' AND DTLCOD = 'P0001'"), QStringList({"Q0001"}));
    type("ed_cod", "P0002");
    // The search finds nothing, and the factor chosen before must be given up with it. Otherwise
    // the next click would link Q0002 to P0001, which is no longer shown.
    click("bbt_Select");
    EXPECT_EQ(status(), "등록된 자료가 없습니다.");
    EXPECT_TRUE(hazard->isEmpty(PairSide::Chosen));
    markRows(hazard, PairSide::Choosable, 5, {"Q0002"});
    click("bbt_Pagup3");  // no factor chosen: nothing written
    // The organ's link to Q0002 and the factor's link to Q0001.
    EXPECT_EQ(count("QVSOCSD", "IMOCODET"), 2);
}

TEST_P(TIMA120F1Test, TwoWorkstationsDrawingQuestionCodesAtOnceStoreDistinctRows)
{
    constexpr int perStation = 10;
    const QStringList errors = fromTwoWorkstations(perStation, [](int w) {
        ima120::SaveCode(ima120::QuestionCodes(), {.DTLNME = "O0001", .DTLTXT = "WS" + QString::number(w)}, true);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList codes = rows("SELECT DTLCOD FROM IMOCODMT WHERE GRPCOD = 'QUS'");
    // A set drops duplicates, so its size of 20 shows both that every save was stored and that no
    // code was issued twice.
    EXPECT_EQ(QSet<QString>(codes.begin(), codes.end()).size(), 2 * perStation);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM IMOCODMT WHERE GRPCOD = 'QUS' AND DTLTXT = 'WS1'"), QStringList({"10"}));
    // The counter ends at exactly the number of saves, so no number was skipped or drawn without a
    // row.
    EXPECT_EQ(CurrentNumber("QU1", "1"), 2 * perStation);
}

TEST_P(TIMA120F1Test, LinkScriptHoldsEveryLinkInItsLineForm)
{
    // Stored before the organ link but expected after it, so the script does not simply follow the
    // order in which the rows were written.
    put("IMOCODET",
        {{"GRPCOD", "NXP"}, {"DTLCOD", "P0001"}, {"DTLCD2", "Q0002"}, {"DTLTXT", "소음 질문"}, {"USETYP", "Y"}});
    put("IMOCODET",
        {{"GRPCOD", "ORG"}, {"DTLCOD", "O0001"}, {"DTLCD2", "Q0001"}, {"DTLTXT", "O'Neil 질문"}, {"USETYP", "Y"}});
    open();
    click("bbt_conver2");
    QFile f(QDir(sqlscript::Folder()).filePath("IMOCODET.SQL"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Compared as raw bytes, which checks the CP949 encoding and the line ends too. Unlike the
    // rule scripts, a line here has no closing semicolon and no DELETE before it. The quote in the
    // text is doubled.
    EXPECT_EQ(f.readAll(),
              cp949::encode("INSERT INTO IMOCODET VALUES('ORG','O0001','Q0001','','O''Neil 질문','Y','','','')\r\n"
                            "INSERT INTO IMOCODET VALUES('NXP','P0001','Q0002','','소음 질문','Y','','','')\r\n"));
    EXPECT_EQ(status(), "2 ==> 2 : 건의 자료가 처리되었습니다.");
}

QVS_BOTH_ENGINES(TIMA120F1Test);

}  // namespace
