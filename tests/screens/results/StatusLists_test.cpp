/*
 * Drives the list screens RLT013F1 and JUG020F1 against a database filled with visits of today.
 * The fixture stores codes, examinees and visits, and each test adds its result or finding rows
 * before it opens the screen, because the first list is read without a click on bbt_Select. Later
 * steps change rows or filters, click that button and compare the grid's cells. The ShownCode test
 * needs no database.
 */
#include "ResultScreenKit.h"
#include "platform/grid/StringGrid.h"
#include "screens/results/JudgementStatus.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

namespace {

using rkit::today;

TEST(JudgementStatusCode, ZTypesShowTheirSecondCharacter)
{
    // "Z" has no second character and shows as "A". Codes that do not begin with "Z" pass through
    // unchanged, the empty one included.
    const char* cases[][2] = {{"Z1", "1"}, {"Z", "A"}, {"R2", "R2"}, {"C1", "C1"}, {"", ""}};
    for (auto& c : cases)
        EXPECT_EQ(jug020::ShownCode(c[0]), QString::fromUtf8(c[1])) << c[0];
}

// Visits of today: P1 to P3 received or judged at workplace "W1"; P4 at a
// workplace of another type, P5 only reserved: never listed.
class StatusLists : public rkit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp returns early without a database but cannot stop this one, so the check
        // is repeated before rows are written.
        if (!ready())
            return;
        code("SBK", "1", "상반기");
        code("TYP", "B", "일반");
        code("KND", "01", "일반검진");
        code("KND", "04", "암검진");
        code("SEQ", "1", "1차");
        code("JGC", "C1", "요관찰");
        code("JGC", "R2", "재검");
        examinee("P1", "가가");
        // The seventh digit is 2, which the judgement list shows as "F". The numbers the fixture
        // makes up have a 1 there and show as "M".
        examinee("P2", "나나", "8502022000000");
        examinee("P3", "다다");
        examinee("P4", "라라");
        examinee("P5", "마마");
        visit("P1");
        visit("P2", "D");
        visit("P3");
        visit("P4", "B", "W2");
        visit("P5", "A");
        // visit() writes JUGTYP "Y" and no judgement date. P2 gets the opposite of both, so one
        // list shows the circle in column 4 and the date in column 11 each once set and once
        // empty.
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGDAT = :D, JUGTYP = 'N' WHERE PATNUM = 'P2'",
             {{"D", db::Value::fromText(today())}});
    }
    // The key is that of a visit() of kind "01", so a finding written here never belongs to a
    // visit of another kind.
    void line(const char* patnum, const char* code, const char* type, const char* name, const char* relcod)
    {
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"JUGCOD", code},
                         {"JUGTYP", type}, {"JUGNME", name}, {"RELCOD", relcod}});
    }
    // Row 0 is the header and column 2 the examinee number. An empty list keeps one blank data
    // row, which comes out here as one empty string, not as an empty list.
    static QStringList listed(StringGrid* g)
    {
        QStringList p;
        for (int r = 1; r < g->rowCount(); ++r)
            p << g->cells(2, r);
        return p;
    }
    // An unknown code gives index -1, which leaves the box without a choice.
    static void choose(QComboBox* box, const char* code)
    {
        box->setCurrentIndex(box->findData(QLatin1String(code)));
    }
};

TEST_P(StatusLists, ManagedTargetsAreTheVisitsWithAFlaggedNumericResult)
{
    // P1 and P2 carry a flagged numeric result. P4 and P5 get result rows too, so a lack of
    // results is not what keeps them out.
    item("P1", "T1", "-*");
    item("P2", "T1", "12*");
    item("P3", "T1", "*", "W");  // a word result is not flagged
    item("P3", "T2", "5");
    item("P4", "T1", "-");
    item("P5", "T1", "-");
    QWidget* w = open("RLT013F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(1, 0), "검진일자(2)");
    EXPECT_EQ(listed(g), QStringList({"P1", "P2"}));
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QStringList first = {"1", day, "P1", "가가", "○", "상반기", "일반", "일반검진", "1차", "일반", "한국상사", ""};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(g->cells(c, 1), first[c]) << "column " << c;
    EXPECT_EQ(g->cells(4, 2), "");
    EXPECT_EQ(g->cells(11, 2), day);
    EXPECT_EQ(g->cells(26, 2), "D");

    // No result is flagged any more, so the next selection has to clear the two rows of the first
    // one.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '7'");
    w->findChild<QPushButton*>("bbt_Select")->click();
    EXPECT_EQ(g->cells(1, 0), "검진일자(0)");
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(2, 1), "");
    w->close();
}

TEST_P(StatusLists, JudgementStatusShowsTheFindingsOfEachVisitAndExportsThem)
{
    // The two findings of P1 are stored with J02 first but must show as "1, R2", J01 first, so the
    // order does not come from the order of writing.
    line("P1", "J02", "R2", "재검사", "B");
    line("P1", "J01", "Z1", "정상", "A");
    line("P2", "J03", "C1", "요관찰", "A");
    line("P3", "J04", "Z", "정상B", "A");
    examinee("P6", "바바");
    visit("P6", "B", "W1", "04");  // cancer screening: no finding classes
    QWidget* w = open("JUG020F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(8, 0), "판정소견(4)");
    EXPECT_EQ(listed(g), QStringList({"P1", "P2", "P3", "P6"}));
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    // The fixture makes this number from a counter, so the expected value is read back from the
    // table.
    const QString resno = value("SELECT RESNO FROM IMPATBAT WHERE PATNUM = 'P1'");
    const QStringList first = {"1",  day,         "P1",         "가가",   resno,    "M",      "",
                               "1, R2", "정상, 재검사", "일반", "한국상사", "상반기", "일반", "일반검진", "1차"};
    for (int c = 0; c < first.size(); ++c)
        if (c != 6) {  // the age moves with the year
            EXPECT_EQ(g->cells(c, 1), first[c]) << "column " << c;
        }
    EXPECT_FALSE(g->cells(6, 1).isEmpty());
    EXPECT_EQ(g->cells(5, 2), "F");
    EXPECT_EQ(g->cells(7, 3), "A");

    // A kind other than "04": only visits with a finding of the class, or of
    // any class beginning "C", "D" or "R" when none is chosen.
    struct Case {
        // Without a class P3 drops out, as its only finding is "Z", and P1 stays through its "R2".
        // For kind "04" the class "C1" is ignored, since P6 has no finding at all.
        const char *kind, *cls;
        QStringList shown;
    } cases[] = {
        {"01", "", {"P1", "P2"}},
        {"01", "C1", {"P2"}},
        {"04", "C1", {"P6"}},
    };
    auto* knd = w->findChild<QComboBox*>("cbx_knd");
    auto* jug = w->findChild<QComboBox*>("cbx_jug");
    for (const Case& c : cases) {
        choose(knd, c.kind);
        if (*c.cls)
            choose(jug, c.cls);
        else
            jug->setCurrentIndex(0);
        w->findChild<QPushButton*>("bbt_Select")->click();
        EXPECT_EQ(listed(g), c.shown) << c.kind << "/" << c.cls;
    }
    // The choices of the last case stay in the boxes, and the full list of four needs both filters
    // back at their first entry.
    knd->setCurrentIndex(0);
    jug->setCurrentIndex(0);
    // A list with rows after an empty one no longer says there are none.
    auto* status = w->findChild<QStatusBar*>("StatusBar1");
    auto* pat = w->findChild<QLineEdit*>("ed_pat");
    pat->setText("P9");
    w->findChild<QPushButton*>("bbt_Select")->click();
    EXPECT_EQ(status->currentMessage(), "등록된 자료가 없습니다.");
    pat->clear();
    w->findChild<QPushButton*>("bbt_Select")->click();
    EXPECT_EQ(listed(g).size(), 4);
    EXPECT_EQ(status->currentMessage(), "");

    QStringList opened;
    const drive::OpenedUrls recorder(&opened);
    const QString file = QDir(dir_->path()).filePath("status.xlsx");
    QStringList said;
    {
        // The answers are lined up in the order the dialogs appear and before the click that
        // raises them: an Ok, the file, then an Ok that notes the message.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        g->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_excel")->click();
    }
    EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."});
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    // The title is in row 1, the headings in row 4 and the data from row 5 on, with grid column 0
    // in column A. P3, the third visit, is therefore in C7.
    EXPECT_EQ(cells.value("D1"), day + "~" + day + "  판정현황");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("I4"), "판정소견(4)");
    EXPECT_EQ(cells.value("O4"), "검진차수");
    EXPECT_EQ(cells.value("C5"), "P1");
    EXPECT_EQ(cells.value("H5"), "1, R2");
    EXPECT_EQ(cells.value("C7"), "P3");
    // P5 is a cell reference here, column P of the first data row, not the examinee.
    EXPECT_FALSE(cells.contains("P5"));
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(file).toString()});  // nothing after the fifteenth column
    w->close();
}

// The TEST_P cases run only through this instantiation.
QVS_BOTH_ENGINES(StatusLists);

}  // namespace
