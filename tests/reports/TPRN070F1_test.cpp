// The special-checkup workplace status screen and its cover sheet on the
// statistics fixture (March 2025, year "2025").
#include "reports/TPRN070F1.h"

#include "app/shell/TQVSIEXMF.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "records/statistics/StatsFixture.h"
#include "screens/results/ResultScreenKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>

namespace ws = wstatus;

// Adds the code rows the screen needs to the statistics records, then opens the form and reads its
// grids by object name. The database tests share one path: openOnMarch() sets the filters, a click
// on bbt_Select runs the query, and grid() or row() reads what is shown.
class Prn070Screen : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        // Without a ready database the code rows are not written, so nothing after this line may
        // be needed by the base fixture.
        if (!ready())
            return;
        // Kind "01" must exist here because openOnMarch() picks the kind by its code; "kind01" is
        // only its display name.
        for (const char* k : {"01", "02"})
            put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", k}, {"DTLNME", QString("kind") + k}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "DOT"}, {"DTLCOD", "DR1"}, {"DTLNME", "김의사"}, {"USETYP", "Y"}, {"DTLSEQ", "1"}});
    }
    void TearDown() override
    {
        // The form goes first, while the records are still there. Objects handed to deleteLater()
        // are then destroyed by the explicit flush, since no event loop runs between tests, and
        // only after that does the base fixture clean up.
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StatsTest::TearDown();
    }
    // Sets the filters but runs no query, so a test can still change a field or act on the empty
    // grid before it clicks bbt_Select. The tab index is 0 for the status list, 1 for the doctors
    // and 2 for the submission table.
    QWidget* openOnMarch(const QString& kind, int tab)
    {
        QWidget* w = screen.open(qvs::ScreenRegistry::factory("PRN070F1"));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QLineEdit*>("ed_curryy")->setText("2025");
        QComboBox* knd = w->findChild<QComboBox*>("cbx_knd");
        // findData() compares the item's data, not its text. An unknown kind gives -1, which
        // clears the selection instead of choosing another kind.
        knd->setCurrentIndex(knd->findData(kind));
        w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab);
        return w;
    }
    // Works only after openOnMarch(), because the lookup goes through the form held in screen.
    StringGrid* grid(const char* name) const { return screen->findChild<StringGrid*>(name); }
    // Returns the cells in the order of cols, so a whole row is compared at once and a failure
    // prints all of it. cells() takes the column first and the row second.
    QStringList row(const char* name, int r, std::initializer_list<int> cols) const
    {
        QStringList out;
        for (int c : cols)
            out << grid(name)->cells(c, r);
        return out;
    }
    drive::Screen<TPRN070F1> screen;
};

TEST_P(Prn070Screen, StatusRowPerWorkplaceAndDoctorWithItsCounts)
{
    QWidget* w = openOnMarch("01", 0);
    drive::click(w, "bbt_Select");
    const StringGrid* g = grid("AdvStringGrid1");
    // One heading row plus the rows of C001 and C002.
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->cells(ws::StHospital, 0), "* 특검기관명(2)");
    // The same day appears in two forms: StDate is written with dashes, while StFirst and StLast
    // keep the eight digits of the database.
    EXPECT_EQ(row("AdvStringGrid1", 1, {ws::StCustcd, ws::StHospital, ws::StDate, ws::StCycle, ws::StEmployer,
                                        ws::StAction, ws::StDoctor, ws::StFirst, ws::StLast}),
              (QStringList{"C001", "한국병원", "2025-03-05", "1년", "해당무", "해당없음", "김의사", "20250305", "20250320"}));
    // P01's "C1" findings: observation cases occurred; counts of 0 show "0".
    EXPECT_EQ(g->cells(ws::StObserved, 1), "발생");
    EXPECT_EQ(g->cells(ws::StTargets, 1), "1");
    // The range stops before StDiseaseCode, and it relies on the count columns lying next to each
    // other in the column enumeration.
    for (int c = ws::StTargets; c < ws::StDiseaseCode; ++c)
        EXPECT_FALSE(g->cells(c, 1).isEmpty()) << c;
    EXPECT_EQ(g->cells(ws::StCustcd, 2), "C002");
    EXPECT_EQ(g->cells(ws::StDiseaseCode, 2), "D1");
}

// One right click marks the listed rows, and Return in ed_hosp then writes the typed institution
// into them.
TEST_P(Prn070Screen, MarkedRowsTakeTheInstitutionAndCycleAsTyped)
{
    QWidget* w = openOnMarch("01", 0);
    StringGrid* g = grid("AdvStringGrid1");
    auto* hosp = w->findChild<QLineEdit*>("ed_hosp");
    // Nothing listed: a right click and a key change nothing.
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), g->viewport()->mapToGlobal(QPointF(5, 5)),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        // The event goes to the viewport, which is where a scrolling view receives its mouse
        // input. sendEvent() delivers it at once, so the result can be checked on the next line.
        QApplication::sendEvent(g->viewport(), &press);
    }
    drive::click(w, "bbt_Select");
    // setCurrentCell() takes the row first, the reverse of cells(). Row 1 is current here, yet row
    // 2 must be marked as well.
    g->setCurrentCell(1, 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), g->viewport()->mapToGlobal(QPointF(5, 5)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &press);
    ASSERT_FALSE(g->cells(ws::StMark, 2).isEmpty());
    // The blanks around the name are there to be trimmed: both rows must show it without them.
    hosp->setText(" 새기관 ");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(hosp, &enter);
    EXPECT_EQ(g->cells(ws::StHospital, 1), "새기관");
    EXPECT_EQ(g->cells(ws::StHospital, 2), "새기관");
    // Return in ed_hosp changes the institution alone, so the cycle keeps its listed value.
    EXPECT_EQ(g->cells(ws::StCycle, 1), "1년");
}

TEST_P(Prn070Screen, DoctorTabCountsPerDoctorWithTotalsAndItsExaminees)
{
    QWidget* w = openOnMarch("01", 1);
    drive::click(w, "bbt_Select");
    const StringGrid* g = grid("AdvStringGrid2");
    ASSERT_GE(g->rowCount(), 4);
    EXPECT_EQ(g->cells(ws::DcName, 2), "김의사");
    EXPECT_EQ(g->cells(ws::DcName, g->rowCount() - 1), "계");
    // Two heading rows, one doctor and the total, which puts the first doctor at row 2.
    ASSERT_EQ(g->rowCount(), 4);
    // DR1 judged P01 (C001, the competent office) and P04 (C002, another office).
    EXPECT_EQ(row("AdvStringGrid2", 2, {0, 1, 2, 3, 4, 5, 6, 7, ws::DcDoctorCode}),
              (QStringList{"1", "김의사", "2", "2", "1", "1", "1", "1", "DR1"}));
    EXPECT_EQ(row("AdvStringGrid2", 3, {0, 1, 2, 3, 4, 5, 6, 7}), (QStringList{"", "계", "2", "2", "1", "1", "1", "1"}));
    // No doctor has been clicked yet: the query itself fills the examinee grid for the doctor
    // listed.
    EXPECT_EQ(row("AdvStringGrid3", 1, {0, 1, 2, 3, 4}),
              (QStringList{"1", "2025-03-05", "P01", "name-P01", "workplace C001"}));
    const StringGrid* e = grid("AdvStringGrid3");
    EXPECT_EQ(e->cells(ws::ExCustnm, 0), "사업장명(2)");
    EXPECT_EQ(e->cells(ws::ExPatnum, 2), "P04");
    // The total row is no doctor.
    auto* doctors = grid("AdvStringGrid2");
    doctors->setCurrentCell(doctors->rowCount() - 1, 1);
    QMetaObject::invokeMethod(w, "AdvStringGrid2DblClick");
    // An empty list keeps one blank row under its heading, so rowCount() is 2 with no examinee.
    // The count in the heading, 0, tells the two cases apart.
    EXPECT_EQ(e->rowCount(), 2);
    EXPECT_EQ(e->cells(ws::ExCustnm, 0), "사업장명(0)");
}

TEST_P(Prn070Screen, SubmissionTabAndItsCoverSheet)
{
    QStringList messages;
    // Created before the form opens, so the check at the end covers opening, query and printing.
    drive::MessageSink sink(&messages);
    QWidget* w = openOnMarch("01", 2);
    EXPECT_TRUE(w->findChild<QWidget*>("bbt_print")->isEnabled());
    drive::click(w, "bbt_Select");
    const ws::Submission shown = screen->ShownSubmission();
    // 17 rows of 13 columns. The loops over the printed page below depend on both sizes.
    ASSERT_EQ(shown.size(), 17);
    // "실인원": P01 and P04, men; the excluded workplaces are none here. Zeros stay empty.
    EXPECT_EQ(shown[1].mid(0, 4), (QStringList{"2", "2", "", "1"}));
    EXPECT_EQ(shown[0].mid(0, 3), (QStringList{"2", "2", ""}));
    EXPECT_EQ(shown[16], QStringList(13, QString()));
    EXPECT_EQ(grid("AdvStringGrid4")->cells(0, 6), "소음");

    // Must exist before the print click, so that the job lands in printers.jobs and its pages can
    // be read.
    drive::FakePrinters printers;
    drive::click(w, "bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Page& page = printers.jobs[0].doc.pages[0];
    for (int r = 1; r <= 17; ++r)
        for (int c = 1; c <= 13; ++c) {
            // Row and column are padded to two digits and count from 1, while the table counts
            // from 0: row 2, column 4 is "ql_va0204" and must equal shown[1][3], which is "1".
            const QString name = QString("ql_va%1%2").arg(r, 2, 10, QChar('0')).arg(c, 2, 10, QChar('0'));
            const auto* item = page.first(name);
            // An empty figure leaves no item on the page, so a missing item is compared as an
            // empty string.
            EXPECT_EQ(item ? item->lines.join("") : QString(), shown[r - 1][c - 1]) << name.toStdString();
        }
    // The row "일반질병" prints empty.
    EXPECT_EQ(page.first("ql_va1801"), nullptr);
    ASSERT_NE(page.first("ql_hosnme"), nullptr);
    EXPECT_EQ(page.first("ql_hosnme")->lines.join(""), "한국병원");
    EXPECT_EQ(page.first("ql_doctor")->lines.join(""), "김의사");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

// Needs no database or form: the sheet is filled by hand and laid out directly.
TEST(Prn070Cover, FiguresAsDisplayedAndTheDateWithItsBlanks)
{
    ws::CoverSheet sheet;
    sheet.institution = "한국병원";
    sheet.issueDate = QDate(2025, 4, 2);
    sheet.faxNumber = "02-000-0000";
    sheet.table = ws::Submission(17, QStringList(13, QString()));
    // The figure is text and must be printed with its comma, not read as a number and formatted
    // again.
    sheet.table[0][0] = "1,234";
    const auto form = ws::MakeCoverSheet(sheet);
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(page.first("ql_va0101")->lines.join(""), "1,234");
    EXPECT_EQ(page.first("ql_va0102"), nullptr);
    // Month and day are padded to two digits, April becoming "04", and two blanks stand before
    // each.
    EXPECT_EQ(page.first("ql_prndat")->lines.join(""), "2025 년  04 월  02 일");
    EXPECT_EQ(page.first("ql_note2")->lines.join(""), "공문과 함께 팩스(02-000-0000)로 보내주시기 바랍니다.");
    EXPECT_EQ(page.first("ql_address")->lines.join(""), "한국산업안전보건공단 산업안전보건연구원 재해통계분석팀");
}

TEST_P(Prn070Screen, WorkbookOfTheStatusTab)
{
    QWidget* w = openOnMarch("01", 0);
    drive::click(w, "bbt_Select");
    QTemporaryDir dir;
    bool written = false;
    // The method is called by name, and written stays false if that call cannot be made, so the
    // assertion below catches this as well as a failed write.
    QMetaObject::invokeMethod(w, "WriteWorkbook", Q_RETURN_ARG(bool, written), Q_ARG(QString, dir.filePath("s.xlsx")));
    ASSERT_TRUE(written);
    const QMap<QString, QString> cells = rkit::sheetCells(dir.filePath("s.xlsx"));
    EXPECT_EQ(cells.value("D1"), "특수검진사업장현황");
    // The title is in row 1 and the headings are in row 4, so grid row r is found in sheet row r +
    // 4: the first workplace, grid row 1, is in row 5.
    EXPECT_EQ(cells.value("A4"), "순번");
    EXPECT_EQ(cells.value("D4"), "* 특검기관명(2)");
    EXPECT_EQ(cells.value("A5"), "1");
    EXPECT_EQ(cells.value("AP5"), "workplace C001");
    EXPECT_EQ(cells.value("AQ5"), grid("AdvStringGrid1")->cells(ws::StAddress, 1));
}

TEST_P(Prn070Screen, YearOfFourDigitsOnly)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QWidget* w = openOnMarch("01", 0);
    w->findChild<QLineEdit*>("ed_curryy")->setText("25");
    drive::click(w, "bbt_Select");
    EXPECT_EQ(messages.size(), 1);
    // The refused query leaves the grid as it was opened: the heading and one blank row.
    EXPECT_EQ(grid("AdvStringGrid1")->rowCount(), 2);
}

TEST_P(Prn070Screen, EachMenuItemOpensItsScreenOnce)
{
    TQVSIEXMF main;
    main.show();
    auto* area = main.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    const char* items[][3] = {{"qv_PRN040F1", "사후관리 소견서", "PRN040F1"},
                              {"qv_PRN050F1", "흉부방사선 필름판독 소견서", "PRN050F1"},
                              {"qv_PRN070F1", "특수검진사업장현황", "PRN070F1"}};
    for (auto& item : items) {
        QAction* a = main.menuItem(item[0]);
        ASSERT_NE(a, nullptr) << item[0];
        EXPECT_EQ(a->text(), QString::fromUtf8(item[1]));
        a->trigger();
        // The second trigger must bring back the window already open, which the count of 1 below
        // proves.
        a->trigger();
        int frames = 0;
        // A subwindow may have no inner widget, so that is tested before its name is read. Each
        // match adds 1.
        for (QMdiSubWindow* sub : area->subWindowList())
            frames += sub->widget() && sub->widget()->objectName() == QLatin1String(item[2]);
        EXPECT_EQ(frames, 1) << item[0];
    }
    // subWindowList() returns a copy, so closing windows inside the loop does not disturb it.
    for (QMdiSubWindow* sub : area->subWindowList())
        sub->close();
}

// TEST_P bodies run only once their fixture is instantiated, which happens here. The plain
// Prn070Cover test does not depend on it.
QVS_BOTH_ENGINES(Prn070Screen);
