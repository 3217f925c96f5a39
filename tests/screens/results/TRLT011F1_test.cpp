/*
 * Drives the result entry screen "RLT011F1" through its widgets: rows are put into the tables, the
 * window is opened, cells are picked, keys and clicks are sent, and then the grids and the stored
 * rows are compared. The visit list keeps its heading in row 0, so visits start at row 1, while
 * the two result grids have a header view and hold data from row 0. Buttons, marks and counts
 * follow the current visit, so the order of the steps inside a test matters. The rows have to
 * exist before open(), because the list is already filled when the window comes up.
 */
#include "ResultScreenKit.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/TRLT011F1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace rkit;

namespace {

// Fixture for one engine per parameter. The visit, the item definition and the result row are all
// given the year 2025 here; a new helper that adds rows should keep the three alike.
class TRLT011F1Screen : public ScreenTest {
protected:
    // Extends the base list with the tables that these tests fill themselves: the item
    // definitions, and the packages, question codes and answers of the score test.
    QStringList tables() const override
    {
        return ScreenTest::tables() << "QVSITEMT" << "IMRESVPT" << "IMOCODET" << "IMPOLL1T";
    }
    // A visit of the year with RSLTYP "N", not requested, and its entered items.
    void entryVisit(const QString& patnum, const QString& kind = "01")
    {
        examinee(patnum, "홍길동" + patnum);
        visit(patnum, "B", "W1", kind);
        // The package code is built from the kind, so "01" gives "P01" and "95" gives "P95".
        // JUGTYP 'N' is the state that the counts below show as not requested.
        exec("QVSOCSD", "UPDATE IMRESVMT SET JUGTYP = 'N', RSLTYP = 'N', EXAMYY = '2025', PKGCOD = 'P" + kind +
                               "' WHERE PATNUM = '" + patnum + "'");
    }
    // Type "D" is a number, "W" a word and "T" a long text. The same low and high go to the male
    // and the female columns, so the sex of the examinee does not change the limits.
    void entered(const QString& patnum, const QString& code, const QString& result, const QString& type = "D",
                 const QString& low = {}, const QString& high = {})
    {
        // The definition is shared by all patients and inserted once per code, so the type and
        // limits of the first call stand; different limits in a later call for the same code are
        // ignored.
        if (value("SELECT COUNT(*) FROM QVSITEMT WHERE EXMCOD = '" + code + "'") == "0")
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", code}, {"RSLTYP", type},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}, {"MALELP", low}, {"MALEHP", high}, {"FELELP", low}, {"FELEHP", high}});
        item(patnum, code, result, type);
        exec("QVSOCSD", "UPDATE IMEXAMMT SET EXAMYY = '2025' WHERE EXMCOD = '" + code + "'");
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    // Gives the first row whose trimmed cell equals the text, or -1. Callers test for more than 0
    // in the visit list, where row 0 is the heading, and for 0 or more in the result grids.
    static int rowOf(StringGrid* g, int col, const QString& text)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cells(col, r).trimmed() == text)
                return r;
        return -1;
    }
    // Types into the shared edit box, so the target cell has to be made current first. sendEvent()
    // delivers at once and does not take the event over, which is why it can live on the stack and
    // the effects can be checked right after the call.
    static void key(QWidget* w, const QString& text, Qt::Key k = Qt::Key_Return)
    {
        auto* ed = w->findChild<QLineEdit*>("ed_result");
        ed->setText(text);
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(ed, &press);
    }
};

// Walks one visit from its list mark through flags, key checks and a save to the mark coming back.
TEST_P(TRLT011F1Screen, ListMarksLoadsFlagsKeysSavesAndRequests)
{
    if (!ready())
        GTEST_SKIP();
    code("EPG", "G1", "일반", {}, {}, "1");
    entryVisit("P1");
    entered("P1", "HC001", "1");
    // An empty HC002 beside HC001 "1" leaves P1 unmarked and requestable, so an empty result is
    // not missing in every case. P2, with both its items empty, is marked.
    entered("P1", "HC002", "");
    entered("P1", "U001", "Positive", "W", "음성");
    entered("P1", "CIRABD", "90");
    entered("P1", "HB001", "120");
    entered("P1", "HB002", "80");
    entryVisit("P2");
    entered("P2", "HC001", "");
    entered("P2", "HC004", "");

    std::unique_ptr<QWidget> w(open("RLT011F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    const int r1 = rowOf(list, 2, "P1"), r2 = rowOf(list, 2, "P2");
    ASSERT_GT(r1, 0);
    ASSERT_GT(r2, 0);
    EXPECT_EQ(list->cells(18, r1), "");
    EXPECT_EQ(list->cells(18, r2), QStringLiteral("◀"));

    // The marked visit is picked first to see the request buttons go off, then P1 to see them come
    // on again with the change of row.
    list->setCurrentCell(r2, 0);
    EXPECT_FALSE(button(w.get(), "bbt_jugtpy")->isEnabled());
    EXPECT_FALSE(button(w.get(), "bbt_jugall")->isEnabled());
    list->setCurrentCell(r1, 0);
    EXPECT_TRUE(button(w.get(), "bbt_jugtpy")->isEnabled());

    StringGrid* g2 = grid(w.get(), "AdvStringGrid2");
    const int word = rowOf(g2, 12, "U001");
    ASSERT_GE(word, 0);
    // The three cells are joined to compare them in one go: the reference "음성" is shown as "-",
    // the result "Positive" as "+", and since they differ the row carries the mark.
    EXPECT_EQ(g2->cells(3, word) + g2->cells(4, word) + g2->cells(9, word), QStringLiteral("-+◀"));

    // Waist 22 is inches: 56 cm, below the limit.
    const int waist = rowOf(g2, 12, "CIRABD");
    // setCurrentCell() takes row then column, while cells() takes column then row. Swapping them
    // still compiles, as both are ints.
    g2->setCurrentCell(waist, 4);
    key(w.get(), "22");
    // 22 x 2.54 = 55.88, rounded to 56. That is under the 58 cm named in the message, yet the
    // converted value stays in the cell.
    EXPECT_EQ(g2->cells(4, waist), "56");
    // last() must not be called on an empty list, so this has to stop the test before the next
    // line.
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_EQ(messages_.last(), QStringLiteral("허리둘레 값을 확인하세요. (58cm(23Inch)이상)"));

    // The arrow key commits through the same checks.
    const int dia = rowOf(g2, 12, "HB002");
    g2->setCurrentCell(waist, 4);
    // 80 is kept as centimetres, as the saved value further down shows; only the small entry was
    // converted.
    key(w.get(), "80", Qt::Key_Down);
    g2->setCurrentCell(dia, 4);
    // 130 is above the systolic 120 entered for HB001, so the pressure check objects.
    key(w.get(), "130", Qt::Key_Up);
    EXPECT_EQ(messages_.last(), QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!"));
    g2->setCurrentCell(dia, 4);
    key(w.get(), "");  // a cleared result
    ASSERT_TRUE(button(w.get(), "bbt_update")->isEnabled());
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(value("SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'CIRABD'"), "80");
    EXPECT_EQ(value("SELECT COALESCE(RESLT1, '') FROM IMEXAMMT WHERE EXMCOD = 'HB002'"), "");
    // The cleared HB002 was saved as empty, so P1 now lacks a result and gets the mark it did not
    // have at the start.
    EXPECT_EQ(list->cells(18, r1), QStringLiteral("◀"));
}

// Follows two incomplete visits, one lacking a number and one a long text, to the point where a
// save alone opens the request, without picking the visit again.
TEST_P(TRLT011F1Screen, ASaveThatCompletesTheResultsOpensTheRequestAndTheCountsFollowEachRequest)
{
    if (!ready())
        GTEST_SKIP();
    code("EPG", "G1", "일반", {}, {}, "1");
    entryVisit("P1");
    entered("P1", "HA001", "");  // a number result still missing
    entryVisit("P2");
    entered("P2", "HT001", "", "T");  // a long result still missing
    entryVisit("P3");
    entered("P3", "HA001", "170");
    // Has to be declared before the buttons are pressed and live to the end of the test, since the
    // requests and the cancel below ask a question.
    const drive::QuestionSink yes;
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    // Requested visits, a slash, then those not requested. The two always add up to 3 here, so
    // "1/2" means that one of the three was requested.
    auto counts = [&] {
        return w->findChild<QLabel*>("pn_County")->text() + "/" + w->findChild<QLabel*>("pn_Countn")->text();
    };
    // True only if both the single and the whole request are open; a false result may come from
    // either one.
    auto requestable = [&] {
        return button(w.get(), "bbt_jugtpy")->isEnabled() && button(w.get(), "bbt_jugall")->isEnabled();
    };
    EXPECT_EQ(counts(), "0/3");
    const int r1 = rowOf(list, 2, "P1"), r2 = rowOf(list, 2, "P2");
    ASSERT_GT(r1, 0);
    ASSERT_GT(r2, 0);

    // The missing number result typed and saved: the mark goes and the request opens at once.
    list->setCurrentCell(r1, 0);
    EXPECT_EQ(list->cells(18, r1), QStringLiteral("◀"));
    EXPECT_FALSE(requestable());
    StringGrid* g2 = grid(w.get(), "AdvStringGrid2");
    g2->setCurrentCell(rowOf(g2, 12, "HA001"), 4);
    key(w.get(), "168");
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(list->cells(18, r1), "");
    EXPECT_TRUE(requestable());

    button(w.get(), "bbt_jugtpy")->click();
    EXPECT_EQ(counts(), "1/2");
    EXPECT_TRUE(button(w.get(), "bbt_jugtpn")->isEnabled());
    // The cancel puts the visit back among those not requested, which leaves all three for the
    // whole request at the end.
    button(w.get(), "bbt_jugtpn")->click();
    EXPECT_EQ(counts(), "0/3");

    // The same for a long result saved on "검사결과Ⅱ".
    list->setCurrentCell(r2, 0);
    EXPECT_FALSE(requestable());
    // The long results are on the second page, and the text box is filled only after its row is
    // made current, so that the text goes to HT001.
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    StringGrid* g3 = grid(w.get(), "AdvStringGrid3");
    g3->setCurrentCell(rowOf(g3, 12, "HT001"), 2);
    w->findChild<QPlainTextEdit*>("mm_result")->setPlainText("정상 소견");
    button(w.get(), "bbt_update")->click();
    EXPECT_EQ(value("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'HT001'"), "정상 소견");
    EXPECT_EQ(list->cells(18, r2), "");
    EXPECT_TRUE(requestable());

    // All three visits are complete by now: P3 from the start, P1 and P2 through the saves above.
    // One left incomplete would not fit the expected "3/0".
    button(w.get(), "bbt_jugall")->click();
    EXPECT_EQ(counts(), "3/0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE JUGTYP = 'Y'"), "3");
}

// A row made current by the arrow keys is loaded then; after a page change,
// which turns the requests off, one click on that row loads the visit again
// and brings them back.
TEST_P(TRLT011F1Screen, ListChangePageClickRowOneOnceLoadsIt)
{
    if (!ready())
        GTEST_SKIP();
    code("EPG", "G1", "일반", {}, {}, "1");
    for (const char* patnum : {"P1", "P2"}) {
        entryVisit(patnum);
        entered(patnum, "HA001", "170");
    }
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    // The heading and two visits.
    ASSERT_EQ(list->rowCount(), 3);
    // Down goes from row 1 to row 2 and Up comes back, so row 1 has been left and loaded again by
    // keys alone.
    for (const Qt::Key k : {Qt::Key_Down, Qt::Key_Up}) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(list, &press);
    }
    ASSERT_EQ(list->currentRow(), 1);
    ASSERT_TRUE(button(w.get(), "bbt_jugtpy")->isEnabled());
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    ASSERT_FALSE(button(w.get(), "bbt_jugtpy")->isEnabled());
    // The current row is 1 before and after the click, so a load tied only to a change of row
    // would not run here.
    drive::clickCell(list, 1, TRLT011F1::ListName);
    EXPECT_TRUE(button(w.get(), "bbt_jugtpy")->isEnabled());
}

// A request for kind "95" sets the visit to judged at once, with today's date, and its cancel
// takes all of that back.
TEST_P(TRLT011F1Screen, ImmediateKindRequestJudgesAndItsCancelReopens)
{
    if (!ready())
        GTEST_SKIP();
    entryVisit("P9", "95");
    entered("P9", "HA001", "170");
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    w->findChild<QComboBox*>("cbx_knd")->setCurrentIndex(0);
    // Answers yes to each question until it is cleared at the end of the test; left set, it would
    // go on answering in later tests.
    qvs::setQuestionSink([](const QString&) { return true; });
    // Kind "95" is listed only when chosen.
    EXPECT_EQ(rowOf(grid(w.get(), "AdvStringGrid1"), 2, "P9"), -1);
    code("KND", "95", "특수");
    // The window is opened again so that the combo offers the code just added. open() runs before
    // reset() deletes the old window, so for a moment both exist.
    w.reset(open("RLT011F1"));
    auto* knd = w->findChild<QComboBox*>("cbx_knd");
    knd->setCurrentIndex(knd->findData("95"));
    button(w.get(), "bbt_Select")->click();
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    ASSERT_EQ(rowOf(list, 2, "P9"), 1);
    button(w.get(), "bbt_jugtpy")->click();
    // Three columns in one string: status "D", request "Y" and the judging date. There is no
    // WHERE, so P9 must stay the only visit in this test.
    EXPECT_EQ(value("SELECT STATUS || JUGTYP || JUGDAT FROM IMRESVMT"), "DY" + today());
    EXPECT_TRUE(button(w.get(), "bbt_jugtpn")->isEnabled());
    button(w.get(), "bbt_jugtpn")->click();
    // COALESCE is needed because joining a NULL date would turn the whole string into NULL in
    // standard SQL.
    EXPECT_EQ(value("SELECT STATUS || JUGTYP || COALESCE(JUGDAT, '') FROM IMRESVMT"), "BN");
    qvs::setQuestionSink({});
}

// The score is the sum of the answers over 4 points for each answer. N01 has 3 + 3 = 6 of 8, or
// 75%; N02 has 4 + 3 + 3 = 10 of 12, or 83.3%.
TEST_P(TRLT011F1Screen, ScoreTextsAreComputedOnLoadShownAndStoredOnlyWhenChanged)
{
    if (!ready())
        GTEST_SKIP();
    code("EPG", "G1", "일반", {}, {}, "1");
    code("ORG", "O1", "청각");
    entryVisit("P1");
    entered("P1", "OY116", "", "T");
    entered("P1", "OY210", "", "T");
    // Two hazard packages: 6 points over two answers, 10 over three.
    const std::pair<const char*, const char*> packages[] = {{"N01", "소음"}, {"N02", "분진"}};
    for (const auto& [pkg, name] : packages)
        put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"PKGNME", name}, {"ORDDAT", today()}});
    const std::tuple<const char*, const char*, const char*> answers[] = {
        {"N01", "Q1", "3"}, {"N01", "Q2", "3"}, {"N02", "Q3", "4"}, {"N02", "Q4", "3"}, {"N02", "Q5", "3"}};
    for (const auto& [pkg, que, val] : answers) {
        put("IMOCODET", {{"GRPCOD", "NXP"}, {"DTLCOD", pkg}, {"DTLCD2", que}, {"USETYP", "Y"}});
        put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", today()}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today()}, {"QUECOD", que}, {"QUEVAL", val}});
    }
    // The organ text uses Q1 alone, 3 of 4 points, or 75%. Q1 also counts for package N01, so one
    // answer can feed both texts.
    put("IMOCODET", {{"GRPCOD", "ORG"}, {"DTLCOD", "O1"}, {"DTLCD2", "Q1"}, {"USETYP", "Y"}});

    std::unique_ptr<QWidget> w(open("RLT011F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    const int row = rowOf(list, 2, "P1");
    ASSERT_GT(row, 0);
    list->setCurrentCell(row, 0);
    auto* pages = w->findChild<QTabWidget*>("PageControl1");
    pages->setCurrentIndex(1);
    StringGrid* texts = grid(w.get(), "AdvStringGrid3");
    // The order of the packages in the text is not fixed, so the parts are sorted before
    // comparing. Columns 2 and 8 must hold the same text after a load.
    auto shown = [&](const char* item) {
        const int r = rowOf(texts, 12, item);
        EXPECT_GE(r, 0) << item;
        QStringList parts = texts->cells(2, r).split(QStringLiteral(", "));
        parts.sort();
        EXPECT_EQ(texts->cells(8, r), texts->cells(2, r)) << item;
        return parts.join(QStringLiteral(", "));
    };
    auto stored = [&](const char* item) {
        QStringList parts =
            value(QStringLiteral("SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = '%1'").arg(QLatin1String(item)))
                .split(QStringLiteral(", "));
        parts.sort();
        return parts.join(QStringLiteral(", "));
    };
    // Leaving the page and coming back is what computes the texts again; a change in the tables
    // does not show until then.
    auto reload = [&] {
        pages->setCurrentIndex(0);
        pages->setCurrentIndex(1);
    };
    const QString both = QStringLiteral("분진(83.3%), 소음(75%)");
    EXPECT_EQ(shown("OY116"), both);
    EXPECT_EQ(shown("OY210"), QStringLiteral("청각(75%)"));
    EXPECT_EQ(stored("OY116"), both);
    EXPECT_EQ(stored("OY210"), QStringLiteral("청각(75%)"));
    // The stamp is a date, a blank and a time, 8 + 1 + 6 = 15 characters.
    EXPECT_EQ(value("SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD = 'OY116'").size(), 15);

    // An unchanged text is not written again.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET EDTDAT = '19990101 000000' WHERE EXMCOD IN ('OY116', 'OY210')");
    reload();
    EXPECT_EQ(shown("OY116"), both);
    EXPECT_EQ(column("QVSOCSD", "SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD IN ('OY116', 'OY210')"),
              QStringList({"19990101 000000", "19990101 000000"}));

    // A changed answer rewrites the text, stamped.
    exec("QVSOCSD", "UPDATE IMPOLL1T SET QUEVAL = '1' WHERE QUECOD = 'Q2'");
    reload();
    const QString lower = QStringLiteral("분진(83.3%), 소음(50%)");
    EXPECT_EQ(shown("OY116"), lower);
    EXPECT_EQ(stored("OY116"), lower);
    EXPECT_NE(value("SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD = 'OY116'"), "19990101 000000");
    EXPECT_EQ(value("SELECT EDTDAT FROM IMEXAMMT WHERE EXMCOD = 'OY210'"), "19990101 000000");

    // A judged visit keeps what it stored; the grid shows the text of the answers.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D' WHERE PATNUM = 'P1'");
    exec("QVSOCSD", "DELETE FROM IMPOLL1T");
    reload();
    EXPECT_EQ(shown("OY116"), "");
    EXPECT_EQ(stored("OY116"), lower);
}

// Checks the headings, whose counts follow the items by page, and that the prompt fits into each
// filter combo at the form's size.
TEST_P(TRLT011F1Screen, ResultGridsAreHeadedAndTheFilterCombosShowTheirPromptWhole)
{
    if (!ready())
        GTEST_SKIP();
    code("EPG", "G1", "일반", {}, {}, "1");
    // Each filter gets a real entry, and the prompt must still be the one selected.
    code("SBK", "1", "상반기");
    code("TYP", "A", "일반");
    code("KND", "01", "특수");
    code("SEQ", "1", "1차");
    entryVisit("P1");
    entered("P1", "HA001", "170");
    entered("P1", "HA002", "65");
    entered("P1", "HT001", "", "T");
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    w->resize(992, 626);  // the form's own size, as it opens in a 1280 x 800 window
    // Lets the pending layout run, since the combo widths are measured below.
    QCoreApplication::processEvents();
    auto heading = [](StringGrid* g, int columns) {
        EXPECT_TRUE(g->horizontalHeader()->isVisible());
        QStringList labels;
        for (int c = 0; c < columns; ++c)
            labels << g->model()->headerData(c, Qt::Horizontal).toString();
        return labels;
    };
    StringGrid* results = grid(w.get(), "AdvStringGrid2");  // the first visit is loaded at once
    // "(2)" counts the two number items HA001 and HA002; the long text HT001 is counted on the
    // other page as "(1)".
    EXPECT_EQ(heading(results, 7), (QStringList{"순번", "검사항목(2)", "단위", "정상치", "검사결과", "", "타입"}));
    EXPECT_EQ(results->cells(1, 0), "HA001");
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    EXPECT_EQ(heading(grid(w.get(), "AdvStringGrid3"), 3), (QStringList{"순번", "검사항목(1)", "검사결과"}));

    for (const char* name : {"cbx_sbk", "cbx_typ", "cbx_knd", "cbx_seq"}) {
        SCOPED_TRACE(name);
        auto* combo = w->findChild<QComboBox*>(name);
        EXPECT_EQ(combo->currentText(), "선택하세요!!!");
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The edit field is the part of the combo left for text, without frame and arrow, so its
        // width and not that of the widget is compared with the prompt.
        const QRect field =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        EXPECT_GE(field.width(), combo->fontMetrics().horizontalAdvance(combo->currentText()));
    }
}

// TEST_P bodies run only for the parameters that an instantiation of the suite supplies, so this
// line must stay after the fixture and name it.
QVS_BOTH_ENGINES(TRLT011F1Screen);

}  // namespace
