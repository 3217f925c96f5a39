/*
 * Drives the laboratory result screen the way a user does and checks the grid, the stored rows and
 * the printed list after each stage. Keyed results are corrected by the examinee's creatinine,
 * saved to IMEXAMET as waiting, confirmed into IMEXAMMT and cancelled again; the grid's cells also
 * feed the report. The stages of the long test build on each other, so a changed value early on
 * shifts the expectations after it. A second test makes sure that an impossible date is refused on
 * both ways of leaving a field.
 */
#include "ResultScreenKit.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "screens/results/LabResults.h"
#include "support/Typing.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

using rkit::today;

// P1 (creatinine 120) with toluene (corrected) and lead (not corrected), P2
// (creatinine 8) with toluene.
class LabScreen : public rkit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (!ready())
            return;
        // The fourth argument decides the correction: "Y" for L1, "N" for L2. The fifth shows up
        // in grid column 8.
        code("JM2", "L1", "톨루엔", "Y", "2.5", "1");
        code("JM2", "L2", "납", "N", "40", "2");
        examinee("P1", "가나다");
        examinee("P2", "라마바");
        for (const char* p : {"P1", "P2"})
            visit(p);
        // Creatinine is an item of its own but gets no grid row; its result is shown in column 4
        // of the examinee's other items. Five items thus make three rows.
        item("P1", lab::kCreatinine, "120");
        item("P1", "L1");
        item("P1", "L2");
        item("P2", lab::kCreatinine, "8");
        item("P2", "L1");
    }
    // sendEvent delivers at once, so the field's handler has finished when this returns.
    static void key(QWidget* field, Qt::Key k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(field, &press);
    }
    // Sets the text in one go and commits it with Return; typing key by key is left to the date
    // test below.
    static void enter(QWidget* w, const char* field, const QString& text)
    {
        auto* e = w->findChild<QLineEdit*>(QLatin1String(field));
        e->setText(text);
        key(e, Qt::Key_Return);
    }
    // What IMEXAMET holds for the item, as opposed to result(), which reads the examination's own
    // row in IMEXAMMT. The column name is put into the SQL as it stands.
    static QString sent(const char* patnum, const char* item, const char* col)
    {
        return value(QStringLiteral("SELECT %3 FROM IMEXAMET WHERE PATNUM = '%1' AND EXMCOD = '%2'")
                         .arg(QLatin1String(patnum), QLatin1String(item), QLatin1String(col)));
    }
    static QString result(const char* patnum, const char* item)
    {
        return value(QStringLiteral("SELECT RESLT1 FROM IMEXAMMT WHERE PATNUM = '%1' AND EXMCOD = '%2'")
                         .arg(QLatin1String(patnum), QLatin1String(item)));
    }
};

TEST_P(LabScreen, ResultsAreCorrectedSavedConfirmedCancelledAndPrinted)
{
    QWidget* w = open("RLT080F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // The number in the header counts the data rows.
    ASSERT_EQ(g->cells(5, 0), "물질명(3)");
    const QStringList first = {"1", QDate::currentDate().toString("yyyy-MM-dd"), "P1", "가나다", "120", "톨루엔",
                               "", "", "2.5", "", "", "", "", "", "한국상사"};
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(g->cells(c, 1), first[c]) << "column " << c;
    EXPECT_EQ(g->cells(0, 2), "");  // the run's later row
    EXPECT_EQ(g->cells(4, 2), "120");
    EXPECT_EQ(g->cells(5, 2), "납");
    // Column 0 numbers examinees, not rows: P2 is the second although it stands in row 3.
    EXPECT_EQ(g->cells(0, 3), "2");
    EXPECT_EQ(g->cells(4, 3), "8");

    // Keying: Enter moves through the fields, dates fill the empty ones below.
    QMetaObject::invokeMethod(w, "ToggleEntryFields");
    ASSERT_TRUE(w->findChild<QLineEdit*>("ed_acpdat")->isVisible());
    enter(w, "ed_result", "30");
    // 30 × 100 / 120 = 25, with P1's creatinine of 120.
    EXPECT_EQ(g->cells(7, 1), "25");
    enter(w, "ed_acpdat", QDate::currentDate().toString("yyyy-MM-dd"));
    enter(w, "ed_meddat", "2024-01-07");
    enter(w, "ed_mednum", "A1");
    // Enter in the last field finishes row 1 and moves on to row 2.
    EXPECT_EQ(g->currentRow(), 2);
    for (int r = 1; r <= 3; ++r) {
        // Dates are keyed with hyphens but held in the grid as eight digits.
        EXPECT_EQ(g->cells(9, r), today()) << r;
        EXPECT_EQ(g->cells(10, r), "20240107") << r;
    }
    EXPECT_EQ(g->cells(11, 1), "A1");
    // An arrow key commits the fields as Enter does, the corrected result included.
    auto* field = w->findChild<QLineEdit*>("ed_result");
    field->setText("50");
    key(field, Qt::Key_Down);
    EXPECT_EQ(g->cells(6, 2), "50");
    EXPECT_EQ(g->cells(7, 2), "50");  // lead is not corrected
    // Down commits row 2 before moving, so the next text typed belongs to row 3; Up does the same
    // in the other direction.
    EXPECT_EQ(g->currentRow(), 3);
    field->setText("1");
    key(field, Qt::Key_Up);
    EXPECT_EQ(g->cells(6, 3), "1");
    // P2's creatinine is 8, so 1 × 100 / 8 = 12.5.
    EXPECT_EQ(g->cells(7, 3), "12.5");
    EXPECT_EQ(g->currentRow(), 2);

    w->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join("; ").toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMEXAMET"), 3);
    EXPECT_EQ(sent("P1", "L1", "RESLT2"), "25");
    EXPECT_EQ(sent("P1", "L1", "MEDNUM"), "A1");
    EXPECT_EQ(sent("P2", "L1", "RESLT2"), "12.5");
    EXPECT_EQ(sent("P2", "L1", "ACPDAT"), today());
    // Saving alone leaves SENDAT empty, which is what marks the row as waiting.
    EXPECT_EQ(sent("P2", "L1", "SENDAT"), "");

    // "확정" from a row that is not the first of its examinee does nothing.
    {
        // A "Yes" is held ready, so a count of 0 proves that no question was asked, not merely
        // that none was answered. The block ends this helper before the next one starts.
        drive::Modals none({drive::press(QMessageBox::Yes)});
        g->setCurrentCell(2, 0);
        w->findChild<QPushButton*>("bbt_examok")->click();
        EXPECT_EQ(none.handled(), 0u);
    }
    QStringList asked;
    {
        drive::Modals yes({drive::press(QMessageBox::Yes, &asked)});
        // Row 1 is P1's first row. Confirming from here also takes in P2, as the results below
        // show.
        g->setCurrentCell(1, 0);
        w->findChild<QPushButton*>("bbt_examok")->click();
    }
    EXPECT_EQ(asked, QStringList{"분석자료가 검진결과에 적용됩니다.\n\n분석자료를 확정하시겠습니까?"});
    EXPECT_EQ(result("P1", "L1"), "25");
    EXPECT_EQ(result("P1", "L2"), "50");
    EXPECT_EQ(result("P2", "L1"), "12.5");
    EXPECT_TRUE(isStamp(sent("P2", "L1", "SENDAT")));
    // Column 12 shows the result as it now stands in the examination.
    EXPECT_EQ(g->cells(12, 1), "25");

    // The confirmed rows are listed under "확정"; by receipt date column 13 shows the workplace.
    w->findChild<QAbstractButton*>("rg_seltp2_1")->click();
    EXPECT_EQ(g->cells(5, 0), "물질명(3)");
    w->findChild<QAbstractButton*>("rg_seltyp_1")->click();
    ASSERT_EQ(g->cells(5, 0), "물질명(3)");
    EXPECT_EQ(g->cells(13, 1), "한국상사");

    // The printed list: one detail line per grid row, column 13 (here the
    // workplace) on the examinee's first line only.
    QList<QStringList> rows;
    // Row 0 is the header and is left out; columns 0 to 14 make up one line of the report.
    for (int r = 1; r < g->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < 15; ++c)
            cells << g->cells(c, r);
        rows << cells;
    }
    std::unique_ptr<report::Form> form = lab::MakeLabList(rows, {});
    const report::Document doc = report::layout(*form);
    // Must hold before the first page is taken, since the rest of the check reads only that page.
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    ASSERT_EQ(page.find("ql_title").size(), 1);
    EXPECT_EQ(page.find("ql_title")[0]->lines.join(""), " 건강검진결과 분석현황 ");
    const QList<const report::Item*> corrected = page.find("ql_col7");
    // Guards the indexes below. Element 1 is lead, whose value is the uncorrected one.
    ASSERT_EQ(corrected.size(), 3);
    EXPECT_EQ(corrected[0]->lines.join(""), "25");
    EXPECT_EQ(corrected[2]->lines.join(""), "12.5");
    QStringList places;
    for (const report::Item* i : page.find("ql_col12"))
        places << i->lines.join("");
    // Lines that leave the workplace blank are dropped; of three lines two remain, one for each
    // examinee.
    places.removeAll(QString());
    EXPECT_EQ(places, QStringList({"한국상사", "한국상사"}));
    EXPECT_EQ(page.find("qh_4")[0]->lines.join(""), "크레아티닌");


    asked.clear();
    {
        drive::Modals yes({drive::press(QMessageBox::Yes, &asked)});
        g->setCurrentCell(1, 0);
        // Cancelling also starts from the first row of an examinee and, as the checks on P2 show,
        // reaches the other examinee too.
        w->findChild<QPushButton*>("bbt_examno")->click();
    }
    EXPECT_EQ(asked, QStringList{"검진결과에 자료가 삭제됩니다.\n\n확정 취소를 하시겠습니까?"});
    EXPECT_EQ(result("P1", "L1"), "");
    EXPECT_EQ(result("P2", "L1"), "");
    EXPECT_EQ(sent("P1", "L1", "SENDAT"), "");
    EXPECT_EQ(sent("P1", "L1", "RESLT2"), "25");  // back to waiting
    EXPECT_EQ(g->cells(12, 1), "");
    w->close();
}

TEST_P(LabScreen, ATypedDateThatDoesNotExistReachesNoRow)
{
    QWidget* w = open("RLT080F1");
    auto* g = w->findChild<StringGrid*>("AdvStringGrid1");
    QMetaObject::invokeMethod(w, "ToggleEntryFields");
    // The two cases leave the field by different keys, so both the filling of lower rows and the
    // commit of a single row have to refuse the date.
    const struct {
        const char* field;
        Qt::Key key;  // Enter takes the date and fills the rows below; an arrow commits the row
        int col;
    } cases[] = {{"ed_acpdat", Qt::Key_Return, 9}, {"ed_meddat", Qt::Key_Down, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        messages_.clear();
        auto* field = w->findChild<QLineEdit*>(QLatin1String(c.field));
        // Both iterations use the same window, so the field is emptied and the cursor put at the
        // start before the eight digits are typed.
        field->clear();
        field->setCursorPosition(0);
        typeText(field, "20250230");
        key(field, c.key);
        // Lets events posted by the key run before the messages are compared.
        QApplication::processEvents();
        EXPECT_EQ(messages_, QStringList{"날짜를 잘못 입력하셨습니다: 2025-02-30"});
        // The refused date must not move the selection either, so the user stays on the row to be
        // mended.
        EXPECT_EQ(g->currentRow(), 1);
        for (int r = 1; r <= 3; ++r)
            EXPECT_EQ(g->cells(c.col, r), "") << r;
        // The field's own hyphens may remain, so they are removed before testing that no digit is
        // left.
        EXPECT_EQ(field->text().remove(u'-'), "");
    }
    w->close();
}

QVS_BOTH_ENGINES(LabScreen);

}  // namespace
