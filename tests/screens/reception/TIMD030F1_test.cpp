/*
 * Drives the list of examinees who were told to come again and have not, from the query to the
 * saved reason and the workbook. The fixture seeds four examinees whose rounds and findings
 * differ, so that just two belong on the list. Most tests open the screen on March 2025, mark rows
 * with synthetic mouse clicks, press the save button and read the tables back. A save writes to
 * two tables, the visit's reason code and the remark of its findings, and the tests check that
 * both change or neither does.
 */
#include "app/shell/Messages.h"
#include "support/ScreenDriver.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD030F1.h"
#include "screens/results/ResultScreenKit.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// A press and release on the row, as a user's click with the keys held.
void imd030Click(StringGrid* g, int row, Qt::MouseButton button, Qt::KeyboardModifiers keys = Qt::NoModifier)
{
    // Aims at the middle of the row's second column. The rectangle comes from the laid-out view,
    // so the grid must be shown before this is called.
    const QPoint p = g->visualItemRect(g->item(row, 1)).center();
    const QPointF global = g->viewport()->mapToGlobal(QPointF(p));
    // The press names its button twice, as the cause and as held down; the release below reports
    // no button held, as Qt does for a real click.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(p), global, button, button, keys);
    // Item views take mouse input through their viewport, not the widget itself. sendEvent()
    // returns after handling, so the marks can be read at once.
    QApplication::sendEvent(g->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(p), global, button, Qt::NoButton, keys);
    QApplication::sendEvent(g->viewport(), &release);
}

// Returns the examinee numbers of the marked rows from top to bottom, leaving out the header in
// row 0.
QStringList imd030Marks(StringGrid* g)
{
    QStringList out;
    for (int r = 1; r < g->rowCount(); ++r)
        if (!g->cells(TIMD030F1::VsMark, r).isEmpty())
            out << g->cells(TIMD030F1::VsPatnum, r);
    return out;
}

}  // namespace

// Seeds visits and findings around one rule: a visit is listed if its first round has a
// re-examination finding and no second round was received. P1 and P2 meet it; P3 and P4 each miss
// one half.
class TIMD030F1NotExamined : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMJUDGMT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}});
        const char* people[][3] = {{"P1", "김재검", "9001011234567"},
                                   {"P2", "이예약", "8502022234567"},
                                   {"P3", "박완료", "7003031234567"},
                                   {"P4", "최정상", "9504042234567"}};
        for (auto& p : people)
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", p[1]}, {"RESNO", p[2]}});
        // P1: judged for re-examination. P2: likewise, its second round only reserved.
        // P3: its second round received. P4: no re-examination finding.
        visit("P1", "1", "B", "20250310");
        visit("P2", "1", "D", "20250311");
        visit("P2", "2", "A", "20250401");
        visit("P3", "1", "B", "20250312");
        visit("P3", "2", "B", "20250402");
        visit("P4", "1", "B", "20250312");
        // P1 has one re-examination finding (R1) and one of another type (A), so a save can be
        // seen to touch the first and leave the second.
        finding("P1", "20250310", "J1", "R1");
        finding("P1", "20250310", "J2", "A");
        finding("P2", "20250311", "J1", "R2");
        finding("P3", "20250312", "J1", "R1");
        finding("P4", "20250312", "J1", "A");
        for (const auto& [g, c, n] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"REM", "01", "연락두절"}, {"REM", "02", "타병원"}, {"STU", "B", "접수"}, {"STU", "D", "완료"},
                 {"KND", "01", "일반검진"}, {"SEQ", "1", "1차"}})
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
        // P2 starts with a stored reason, "타병원", while P1 has none. The tests need both cases.
        exec("QVSOCSD", "UPDATE IMRESVMT SET REXMCD = '02' WHERE PATNUM = 'P2' AND EXMSEQ = '1'");
    }
    void TearDown() override
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void visit(const char* patnum, const char* round, const char* status, const char* orddat)
    {
        // All visits share EXMDAT; the round tells P2's and P3's two visits apart, and ORDDAT is
        // the day that the list shows.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", round}, {"ORDDAT", orddat}, {"STATUS", status},
                         {"CUSTCD", "C1"}, {"PKGNME", "일반검진"}});
    }
    static void finding(const char* patnum, const char* orddat, const char* code, const char* type)
    {
        // Every finding belongs to round 1 and starts with the remark "전", so a remark that a save
        // did not touch is easy to recognise.
        put("IMJUDGMT", {{"PATNUM", patnum}, {"EXMDAT", "20250301"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"JUGCOD", code},
                         {"JUGTYP", type}, {"REMARK", "전"}});
    }
    QWidget* openOnMarch()
    {
        // Created without a parent, so each test closes the window itself.
        QWidget* w = qvs::ScreenRegistry::factory("IMD030F1")(nullptr);
        w->resize(1004, 568);
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static QStringList values(const QString& sql) { return column("QVSOCSD", sql); }
    QStringList messages_;
    // Declared after messages_, whose address it keeps.
    drive::MessageSink messageSink_{&messages_};
};

TEST_P(TIMD030F1NotExamined, ListsReexaminationTargetsWhoseSecondRoundWasNotReceived)
{
    QWidget* w = openOnMarch();
    StringGrid* g = grid(w);
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cells(TIMD030F1::VsPkgnme, 0), "묶음명(2)");
    EXPECT_EQ((QStringList{g->cells(TIMD030F1::VsPatnum, 1), g->cells(TIMD030F1::VsPatnum, 2)}),
              (QStringList{"P1", "P2"}));
    // No sex is seeded: the "M" can only come from the resident number, where the digit after the
    // birth date is 1.
    EXPECT_EQ(
        (QStringList{g->cells(TIMD030F1::VsOrddat, 1), g->cells(TIMD030F1::VsPatnme, 1), g->cells(TIMD030F1::VsSex, 1),
                     g->cells(TIMD030F1::VsStatus, 1), g->cells(TIMD030F1::VsKnd, 1), g->cells(TIMD030F1::VsSeq, 1)}),
        (QStringList{"2025-03-10", "김재검", "M", "접수", "일반검진", "1차"}));
    EXPECT_EQ(g->cells(TIMD030F1::VsReason, 2), "타병원");
    // These cells keep the raw values behind the shown texts, such as 20250311 and reason code 02,
    // by which a row finds its visit again.
    EXPECT_EQ((QStringList{g->cells(TIMD030F1::VsExmdat, 2), g->cells(TIMD030F1::VsExmseq, 2),
                           g->cells(TIMD030F1::VsKeyOrddat, 2), g->cells(TIMD030F1::VsRexmcd, 2)}),
              (QStringList{"20250301", "1", "20250311", "02"}));

    // A row click shows its reason; a row without one the prompt.
    g->setCurrentCell(2, 0);
    // setCurrentCell() only moves the cursor; the slot is what copies the row's reason into the
    // combo box.
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    EXPECT_EQ(w->findChild<QComboBox*>("cbx_rexmcd")->currentText(), "타병원");
    g->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    // Entry 0 is the prompt, so a row without a reason must not keep the reason of the row clicked
    // before.
    EXPECT_EQ(w->findChild<QComboBox*>("cbx_rexmcd")->currentIndex(), 0);

    // Once P2's second round is received it drops out; an empty list says so.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B' WHERE PATNUM = 'P2' AND EXMSEQ = '2'");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(g->rowCount(), 2);
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 5, 1));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    w->close();
}

// A plain left click marks that row alone, Ctrl adds or removes one row, and a right click marks
// all. At least one row stays marked, so Ctrl on the only marked row changes nothing.
TEST_P(TIMD030F1NotExamined, MouseMarksFollowTheRules)
{
    QWidget* w = openOnMarch();
    StringGrid* g = grid(w);
    imd030Click(g, 1, Qt::LeftButton);
    EXPECT_EQ(imd030Marks(g), QStringList{"P1"});
    imd030Click(g, 1, Qt::LeftButton, Qt::ControlModifier);  // the last mark stays
    EXPECT_EQ(imd030Marks(g), QStringList{"P1"});
    imd030Click(g, 2, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(imd030Marks(g), (QStringList{"P1", "P2"}));
    imd030Click(g, 1, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(imd030Marks(g), QStringList{"P2"});
    imd030Click(g, 1, Qt::LeftButton);
    EXPECT_EQ(imd030Marks(g), QStringList{"P1"});
    imd030Click(g, 1, Qt::RightButton);
    EXPECT_EQ(imd030Marks(g), (QStringList{"P1", "P2"}));
    // The mark also colours the row's text, checked here on a row that only the right click
    // marked.
    EXPECT_EQ(g->item(2, 3)->foreground().color(), QColor(Qt::blue));
    w->close();
}

TEST_P(TIMD030F1NotExamined, SaveStoresTheReasonOnEveryMarkedVisitAndItsReexaminationFindings)
{
    QWidget* w = openOnMarch();
    StringGrid* g = grid(w);
    auto* reason = w->findChild<QComboBox*>("cbx_rexmcd");

    // No reason chosen: refused, nothing written (the prompt never becomes a remark).
    imd030Click(g, 1, Qt::LeftButton);
    // The right click marks both rows, so the refusal is tested with rows to save and only the
    // reason missing.
    imd030Click(g, 1, Qt::RightButton);
    reason->setCurrentIndex(0);
    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_EQ(messages_, QStringList{"미수검사유를 선택하세요."});
    // The five remarks come in the order P1/J1, P1/J2, P2/J1, P3/J1, P4/J1; the lists below read
    // the same way.
    EXPECT_EQ(values("SELECT REMARK FROM IMJUDGMT ORDER BY PATNUM, JUGCOD"),
              (QStringList{"전", "전", "전", "전", "전"}));

    // Only the marked row.
    imd030Click(g, 1, Qt::LeftButton);
    // Entry 1 is the first reason after the prompt, code 01, "연락두절".
    reason->setCurrentIndex(1);
    w->findChild<QPushButton*>("bbt_insert")->click();
    // One value per first round, P1 to P4: P1 gets 01, while P2 keeps the 02 of the fixture
    // because it was not marked.
    EXPECT_EQ(values("SELECT REXMCD FROM IMRESVMT WHERE EXMSEQ = '1' ORDER BY PATNUM"),
              (QStringList{"01", "02", "", ""}));
    EXPECT_EQ(values("SELECT REMARK FROM IMJUDGMT ORDER BY PATNUM, JUGCOD"),
              (QStringList{"연락두절", "전", "전", "전", "전"}));
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "2 ==> 1 : 김재검님의 2025-03-10 연락두절 자료가 처리 되었습니다.");

    // A right click marks every row, so the next save sets the reason on all of them.
    imd030Click(g, 1, Qt::RightButton);
    reason->setCurrentIndex(2);
    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_EQ(values("SELECT REXMCD FROM IMRESVMT WHERE EXMSEQ = '1' ORDER BY PATNUM"),
              (QStringList{"02", "02", "", ""}));
    // P1/J2 is of type A, so it keeps "전" although its visit was saved twice; P3 and P4 were never
    // listed.
    EXPECT_EQ(values("SELECT REMARK FROM IMJUDGMT ORDER BY PATNUM, JUGCOD"),
              (QStringList{"타병원", "전", "타병원", "전", "전"}));
    // The one message is still the refusal from the start; a successful save reports in the status
    // bar only.
    EXPECT_EQ(messages_.size(), 1);
    w->close();
}

TEST_P(TIMD030F1NotExamined, AFailedSecondUpdateLeavesTheVisitsReasonAsItWas)
{
    QWidget* w = openOnMarch();
    StringGrid* g = grid(w);
    imd030Click(g, 1, Qt::LeftButton);
    w->findChild<QComboBox*>("cbx_rexmcd")->setCurrentIndex(1);
    // Dropped after the list is read and the row marked, so the save itself starts normally and
    // fails only at its update of the findings.
    exec("QVSOCSD", "DROP TABLE IMJUDGMT");
    w->findChild<QPushButton*>("bbt_insert")->click();
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_TRUE(messages_[0].startsWith("자료가 등록되지 않았습니다. - 김재검 2025-03-10"))
        << messages_[0].toStdString();
    // The reason had to be undone with the failed update: both writes belong to one transaction.
    EXPECT_EQ(values("SELECT REXMCD FROM IMRESVMT WHERE PATNUM = 'P1'"), QStringList{""});
    w->close();
}

TEST_P(TIMD030F1NotExamined, WorkbookHoldsTheTitleAndTheShownColumns)
{
    QWidget* w = openOnMarch();
    // These fields are filled after the list and no new list is run; the title takes their texts
    // at the time of writing.
    w->findChild<QLineEdit*>("ed_cst")->setText("C1");
    w->findChild<QLabel*>("pn_cst")->setText("한국상사");
    w->findChild<QComboBox*>("cbx_knd")->setCurrentIndex(1);
    QTemporaryDir dir;
    const QString file = dir.filePath("imd030.xlsx");
    bool written = false;
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, file));
    ASSERT_TRUE(written);
    const QMap<QString, QString> cells = rkit::sheetCells(file);
    EXPECT_EQ(cells.value("D1"), "2025-03-01~2025-03-31   일반검진  한국상사 미수검현황");
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("I4"), "묶음명(2)");
    EXPECT_EQ(cells.value("N4"), "검진차수");
    EXPECT_EQ(cells.value("B5"), "2025-03-10");
    // Row 4 holds the headers, so P1 is in row 5 and P2 in row 6.
    EXPECT_EQ(cells.value("C6"), "P2");
    EXPECT_EQ(cells.value("A5"), "1");
    // The number a number, the day a date, the examinee's number text.
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(file);
    EXPECT_TRUE(sheet.value("A5").number);
    EXPECT_TRUE(sheet.value("B5").date);
    EXPECT_FALSE(sheet.value("C6").number || sheet.value("C6").date);
    EXPECT_FALSE(cells.contains("O4"));
    EXPECT_FALSE(cells.contains("T5"));  // the kept cells stay out
    w->close();
}

TEST_P(TIMD030F1NotExamined, OpenerFiltersApplyFromTheNextList)
{
    QWidget* w = qvs::ScreenRegistry::factory("IMD030F1")(nullptr);
    // Set before show(), as an opener would pass them. The spaces around C1 must be gone once it
    // reaches the field.
    w->setProperty("FromDate", "20250301");
    w->setProperty("ToDate", "20250331");
    w->setProperty("CustCd", " C1 ");
    w->setProperty("CustNm", "한국상사");
    w->show();
    // The first list is today's, for every workplace.
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "등록된 자료가 없습니다.");
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_FromDate")->date(), QDate(2025, 3, 1));
    EXPECT_EQ(w->findChild<QDateEdit*>("dtp_ToDate")->date(), QDate(2025, 3, 31));
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_cst")->text(), "C1");
    EXPECT_EQ(w->findChild<QLabel*>("pn_cst")->text(), "한국상사");
    // Only this list uses the opener's dates and workplace; it finds P1 and P2, which with the
    // header makes three rows.
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(grid(w)->rowCount(), 3);
    w->close();
}

QVS_BOTH_ENGINES(TIMD030F1NotExamined);
