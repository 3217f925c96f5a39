/*
 * Checks the result entry screen RLT011F1, first through its plain text rules and then through the
 * real widgets. The rule test calls the rlt011 functions directly and needs no database. The
 * screen tests share a fixture that writes visits and results, opens the screen, drives its
 * widgets by object name, and compares what the tables, the grids or an exported workbook then
 * hold. Rows must be written before the screen is opened or its list is rebuilt, and a visit must
 * be selected before the text page is shown.
 */
#include "ResultScreenKit.h"

#include "platform/grid/StringGrid.h"
#include "screens/results/ResultBulk.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

using namespace rkit;

namespace {

TEST(ResultBulkRules, TextsOfTheBulkSaveAndTheDoubleClick)
{
    using rlt011::TextRow;
    // One item code with its stored text, then the text and flag expected from the bulk save, then
    // the double-click text for visit kinds "01" and "08". The two actions differ: an empty HH006
    // gets a default from the bulk save but is left alone by the double-click, and an empty X1
    // gets the shorter text only for kind "08". A stored text comes back unchanged, including its
    // line break and trailing space.
    struct Case {
        const char *code, *stored, *bulk;
        bool ecg;
        const char *general, *kind08;  // "~" for a row the double-click leaves alone
    } cases[] = {
        {"G2101", "", "", false, "~", "~"},
        {"OY103", "", "", false, "~", "~"},
        {"E6541", "", "정상", true, "특이소견없음", "없음"},
        {"E6541", "기타", "기타", false, "기타", "기타"},
        {"HH006", "", "특이소견없음", false, "~", "~"},
        {"X1", "", "특이소견없음", false, "특이소견없음", "없음"},
        {"X1", "줄1\r\n줄2 ", "줄1\r\n줄2 ", false, "줄1\r\n줄2 ", "줄1\r\n줄2 "},
    };
    for (const Case& c : cases) {
        const TextRow row{.ORDNUM = "1", .EXMCOD = c.code, .name = "name", .text = QString::fromUtf8(c.stored)};
        // Starts as the opposite of the expected flag, so BulkText has to write it in the false
        // cases too.
        bool ecg = !c.ecg;
        EXPECT_EQ(rlt011::BulkText(row, &ecg), QString::fromUtf8(c.bulk)) << c.code << c.stored;
        EXPECT_EQ(ecg, c.ecg) << c.code;
        for (const auto& [kind, want] : {std::pair{"01", c.general}, std::pair{"08", c.kind08}}) {
            const auto text = rlt011::DefaultText(row, kind);
            // An empty optional means no default applies. It becomes "~", which keeps it distinct
            // from a default that is an empty text.
            EXPECT_EQ(text.value_or("~"), QString::fromUtf8(want)) << c.code << kind;
        }
    }
    // Empty filters keep their separators. Four filters and the customer, each preceded by a
    // space, plus the space before the caption make the six spaces expected here. In the next case
    // only the second filter is empty, which leaves two spaces after the first.
    EXPECT_EQ(rlt011::WorkListTitle("2025-03-01", "2025-03-02", {"", "", "", ""}, ""),
              QStringLiteral("2025-03-01~2025-03-02      검사결과 입력현황"));
    EXPECT_EQ(rlt011::WorkListTitle("a", "b", {"상", "", "일반", "1차"}, "한국상사"),
              QStringLiteral("a~b 상  일반 1차 한국상사 검사결과 입력현황"));
}

class TRLT011F1Bulk : public ScreenTest {
protected:
    QStringList tables() const override { return ScreenTest::tables() << "QVSITEMT"; }
    // Returning early here does not stop the test body from running, so each test repeats the
    // ready() check and skips itself.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!ready())
            return;
        code("EPG", "G1", "일반", {}, {}, "1");
    }
    static QString dayBack(int days) { return QDate::currentDate().addDays(-days).toString("yyyyMMdd"); }
    // Adds an examinee and one visit. The name ends in the patient number, so every examinee can
    // be found by a unique name, such as 홍길동P5. Call it once per patient, since it also adds the
    // examinee.
    void entryVisit(const QString& patnum, const QString& kind = "01", const QString& status = "B",
                    const QString& day = today())
    {
        examinee(patnum, "홍길동" + patnum);
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status},
                         {"CUSTCD", "W1"}, {"PKGNME", "일반"}, {"JUGTYP", "N"}, {"RSLTYP", "N"},
                         {"EXAMYY", "2025"}, {"PKGCOD", "P" + kind}});
    }
    // Adds one result to a visit made by entryVisit; patient, kind and day must match that visit.
    // A "T" result goes into RESLT2, any other type into RESLT1. The item master row is written
    // only at the first use of a code, so that call also fixes the item's type there. ORDNUM rises
    // with each call, giving every result its own number.
    void entered(const QString& patnum, const QString& code, const QString& result, const QString& type = "T",
                 const QString& kind = "01", const QString& day = today())
    {
        if (value("SELECT COUNT(*) FROM QVSITEMT WHERE EXMCOD = '" + code + "'") == "0")
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", "N" + code}, {"RSLTYP", type},
                             {"CHATYP", "Y"}, {"PRNGRP", "G1"}});
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                         {"EXMKND", kind}, {"EXMSEQ", "1"}, {"ORDDAT", day},
                         {"ORDNUM", QString::number(order_++)}, {"EXMCOD", code},
                         {type == "T" ? "RESLT2" : "RESLT1", result}, {"RSLTYP", type}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
    }
    // Reads a null text as empty, so the tests need not tell the two apart. It does not filter by
    // visit, so it suits patients with a single row for the code.
    QString text(const QString& patnum, const QString& code)
    {
        return value("SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE PATNUM = '" + patnum + "' AND EXMCOD = '" +
                     code + "'");
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    // Sends the press straight to the widget, because a QLabel has no click() like a button has.
    static void clickOn(QWidget* w)
    {
        const QPointF at(2, 2);
        QMouseEvent e(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
    static QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(name); }
    // Returns -1 when no row matches. Mind the argument order: cells() takes column then row,
    // while setCurrentCell() takes row then column.
    static int rowOf(StringGrid* g, int col, const QString& text)
    {
        for (int r = 0; r < g->rowCount(); ++r)
            if (g->cells(col, r).trimmed() == text)
                return r;
        return -1;
    }
    // The screen with the visit of `patnum` loaded on the text page.
    std::unique_ptr<QWidget> onTextPage(const QString& patnum)
    {
        std::unique_ptr<QWidget> w(open("RLT011F1"));
        StringGrid* list = grid(w.get(), "AdvStringGrid1");
        list->setCurrentCell(rowOf(list, 2, patnum), 0);
        // The row is selected first, so the text page opens for this visit.
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
        return w;
    }
};

TEST_P(TRLT011F1Bulk, BulkSaveFillsDefaultsOnceAndClearsTheMark)
{
    if (!ready())
        GTEST_SKIP();
    // P1 includes G2101, which gets no default and so keeps the visit incomplete. P2 has only
    // items with a default, so its mark can go away.
    entryVisit("P1");
    entered("P1", "HA001", "170", "D");
    entered("P1", "E6541", "");
    entered("P1", "G2101", "");
    entered("P1", "HH006", "");
    entered("P1", "X100", "줄1\r\n줄2");
    entryVisit("P2");
    entered("P2", "E6541", "");
    entered("P2", "HH006", "");

    std::unique_ptr<QWidget> w = onTextPage("P1");
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    const int r1 = rowOf(list, 2, "P1");
    EXPECT_EQ(list->cells(18, r1), QStringLiteral("◀"));
    ASSERT_TRUE(button(w.get(), "bbt_insert")->isEnabled());
    button(w.get(), "bbt_insert")->click();
    EXPECT_EQ(text("P1", "E6541"), QStringLiteral("정상"));
    EXPECT_EQ(text("P1", "G2101"), "");
    EXPECT_EQ(text("P1", "HH006"), QStringLiteral("특이소견없음"));
    EXPECT_EQ(text("P1", "X100"), QStringLiteral("줄1\r\n줄2"));
    EXPECT_EQ(value("SELECT COALESCE(RESLT1, '') FROM IMEXAMMT WHERE EXMCOD = 'HA001'"), "170");
    // Three columns joined into one string, so a single comparison covers the whole finding made
    // for E6541.
    EXPECT_EQ(value("SELECT JUGCOD || JUGTYP || JUGNME FROM IMEXRAYT WHERE PATNUM = 'P1'"),
              QStringLiteral("E011정상"));
    EXPECT_EQ(list->cells(18, r1), QStringLiteral("◀"));  // "G2101" still has no text
    // The reloaded grid shows the texts; a second run adds no second finding.
    StringGrid* g3 = grid(w.get(), "AdvStringGrid3");
    EXPECT_EQ(g3->cells(2, rowOf(g3, 12, "E6541")), QStringLiteral("정상"));
    // E6541 now holds a text, the case where the rule table expects a false flag. The count spans
    // the whole table, so it must be read before P2 is saved and adds its own finding.
    button(w.get(), "bbt_insert")->click();
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXRAYT"), "1");

    const int r2 = rowOf(list, 2, "P2");
    EXPECT_EQ(list->cells(18, r2), QStringLiteral("◀"));
    list->setCurrentCell(r2, 0);
    // The text page is already showing, so leaving it and coming back makes the page change happen
    // again with P2 selected.
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(0);
    w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    button(w.get(), "bbt_insert")->click();
    EXPECT_EQ(list->cells(18, r2), "");
}

TEST_P(TRLT011F1Bulk, DoubleClickFillsEmptyTextsFromTheFirstRowButNotTheLungText)
{
    if (!ready())
        GTEST_SKIP();
    entryVisit("P3", "08");
    entered("P3", "A100", "", "T", "08");
    entered("P3", "HH006", "", "T", "08");
    entered("P3", "X201", "있음", "T", "08");
    std::unique_ptr<QWidget> w = onTextPage("P3");
    StringGrid* g3 = grid(w.get(), "AdvStringGrid3");
    ASSERT_EQ(g3->cells(12, 0), "A100");
    g3->setCurrentCell(1, 1);
    // The signal names row 1, yet A100 in row 0 must be filled as well. This grid has no heading
    // row, unlike the visit list, whose data starts at row 1.
    emit g3->cellDoubleClicked(1, 1);
    EXPECT_EQ(text("P3", "A100"), QStringLiteral("없음"));
    EXPECT_EQ(text("P3", "HH006"), "");
    EXPECT_EQ(text("P3", "X201"), QStringLiteral("있음"));
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EDTDAT IS NOT NULL"), "0");
    EXPECT_EQ(g3->cells(2, 0), "");  // shown after the next load
}

TEST_P(TRLT011F1Bulk, JudgedVisitKeepsItsTexts)
{
    if (!ready())
        GTEST_SKIP();
    entryVisit("P4", "01", "D");
    entered("P4", "X100", "");
    std::unique_ptr<QWidget> w = onTextPage("P4");
    EXPECT_FALSE(button(w.get(), "bbt_insert")->isEnabled());
    StringGrid* g3 = grid(w.get(), "AdvStringGrid3");
    emit g3->cellDoubleClicked(0, 1);
    EXPECT_EQ(text("P4", "X100"), "");
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_EQ(messages_.last(), QStringLiteral("판정 완료된 자료는 수정할 수 없습니다."));
}

TEST_P(TRLT011F1Bulk, ExportWritesTitleAndTheListRowByRow)
{
    if (!ready())
        GTEST_SKIP();
    entryVisit("P1");
    entered("P1", "HA001", "", "D");
    entryVisit("P2");
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    QTemporaryDir dir;
    QStringList opened, said;
    const drive::OpenedUrls recorder(&opened);
    const QString file = QDir(dir.path()).filePath("list.xlsx");
    {
        // Answers the dialogs in the order they appear: a confirmation, the file choice, then the
        // closing message, whose text is kept in said.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        button(w.get(), "bbt_excel3")->click();
    }
    EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."});
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    EXPECT_EQ(cells.value("D1"), day + "~" + day + QStringLiteral("      검사결과 입력현황"));
    EXPECT_EQ(cells.value("A4"), QStringLiteral("순번"));
    EXPECT_EQ(cells.value("B4"), QStringLiteral("검진일자(2)"));
    EXPECT_EQ(cells.value("L4"), QStringLiteral("판정일자"));
    EXPECT_EQ(cells.value("A5"), "1");
    EXPECT_EQ(cells.value("B5"), day);
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    // Joins both patient numbers and compares them with the grid, so the test does not depend on
    // which visit is listed first.
    EXPECT_EQ(cells.value("C5") + cells.value("C6"), list->cells(2, 1) + list->cells(2, 2));
    EXPECT_EQ(cells.value("K6"), QStringLiteral("한국상사"));
    // Each sheet row holds its grid row's values; the number and the day as such.
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c <= 11; ++c)
            EXPECT_EQ(cells.value(QChar(u'A' + c) + QString::number(r + 4)), list->cells(c, r).trimmed()) << r << "," << c;
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    EXPECT_TRUE(sheet.value("A5").number);
    EXPECT_TRUE(sheet.value("B5").date);
    EXPECT_FALSE(cells.contains("M5"));  // the mark and the keys stay out
    EXPECT_FALSE(cells.contains("A7"));
}

TEST_P(TRLT011F1Bulk, ExamineeStripReachesTwoYearsBackWithItsMarks)
{
    if (!ready())
        GTEST_SKIP();
    // 700 days lies inside two years and 800 outside. The older visit is written directly because
    // entryVisit would add the same examinee again.
    entryVisit("P5", "01", "B", dayBack(700));
    entered("P5", "HC001", "", "D", "01", dayBack(700));
    entered("P5", "HC004", "", "D", "01", dayBack(700));
    put("IMRESVMT", {{"PATNUM", "P5"}, {"EXMDAT", dayBack(800)}, {"EXMSBK", "1"}, {"EXMTYP", "B"},
                     {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", dayBack(800)}, {"STATUS", "B"},
                     {"CUSTCD", "W1"}, {"RSLTYP", "N"}});
    entryVisit("P6");
    exec("QVSOCSD", "UPDATE IMPATBAT SET CUSTCD = 'W1', USETYP = 'Y'");  // found by the examinee search
    std::unique_ptr<QWidget> w(open("RLT011F1"));
    StringGrid* list = grid(w.get(), "AdvStringGrid1");
    EXPECT_EQ(rowOf(list, 2, "P5"), -1);

    auto* strip = w->findChild<QLabel*>("Panel20");
    clickOn(strip);
    EXPECT_TRUE(w->findChild<QLineEdit*>("ed_pat")->isVisible());
    EXPECT_FALSE(w->findChild<QGroupBox*>("rg_status")->isVisible());
    button(w.get(), "bbt_pat")->click();
    ASSERT_FALSE(messages_.isEmpty());
    EXPECT_EQ(messages_.last(), QStringLiteral("수진자명이 없습니다."));
    // One examinee of that name is taken at once and the list is built for him.
    w->findChild<QLineEdit*>("ed_pat")->setText(QStringLiteral("홍길동P5"));
    button(w.get(), "bbt_pat")->click();
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_pat")->text(), "P5");
    EXPECT_EQ(w->findChild<QLabel*>("pn_pat")->text(), QStringLiteral("홍길동P5"));
    EXPECT_EQ(w->findChild<QLabel*>("pn_sex")->text(), "M");
    // The bracketed number follows the visits listed: 2 in the export test, 1 here although P5 has
    // two. This is what shows that the 800-day visit stays out.
    EXPECT_EQ(list->cells(1, 0), QStringLiteral("검진일자(1)"));
    ASSERT_EQ(list->cells(2, 1), "P5");
    EXPECT_EQ(list->cells(18, 1), QStringLiteral("◀"));
    EXPECT_FALSE(button(w.get(), "bbt_jugtpy")->isEnabled());

    // Back to the radio groups: the number is gone, the next list is today's.
    clickOn(strip);
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_pat")->text(), "");
    EXPECT_TRUE(w->findChild<QGroupBox*>("rg_status")->isVisible());
    button(w.get(), "bbt_Select")->click();
    EXPECT_EQ(list->cells(2, 1), "P6");
}

// TEST_P bodies run only once their fixture is instantiated, so a new screen test on this fixture
// needs no further registration.
QVS_BOTH_ENGINES(TRLT011F1Bulk);

}  // namespace
