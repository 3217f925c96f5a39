/*
 * Drives the aggregate screen through its widgets, on records from the statistics fixture plus the
 * code lists added in SetUp. A typical test opens the screen, fills in the search with
 * chooseMarch, clicks the query button and then looks at grids, labels, captured messages or
 * captured print jobs. The expected tables are not written out here: they come from prn030::Load,
 * run with the filters the screen itself reports, and agsExpectShown compares them cell by cell.
 */
#include "reports/TPRN030F1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include "app/kit/Codes.h"
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/PageModel.h"
#include "records/statistics/StatsFixture.h"
#include "support/ScreenDriver.h"

namespace {

class AggregateScreen : public StatsTest {
protected:
    // The base SetUp has to run first, because ready() tells whether rows can be put at all. A
    // return from here ends only SetUp, so the tests check ready() again themselves.
    void SetUp() override
    {
        StatsTest::SetUp();
        if (!ready())
            return;
        // This has to be set before the screen opens: the last entry of its year list is checked
        // against 2008.
        G_FirstYear = 2008;  // the main window's setting
        const auto code = [](const char* g, const char* c, const char* n) {
            putRow("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)}, {"USETYP", "Y"}});
        };
        code("KND", "01", "특수검진");
        code("KND", "02", "일반검진");
        code("KND", "07", "생애전환기");
        code("KND", "11", "기타검진");
        // The doctor and the institution are read back in the footer lines. The doctor's code D1
        // also names the seal picture, D1.jpg.
        code("DOT", "D1", "김의사");
        code("HOS", "H01", "한국병원");
    }

    TPRN030F1* open()
    {
        TPRN030F1* w = screen.open(qvs::ScreenRegistry::factory("PRN030F1"));
        return w;
    }
    // The fixture's March 2025 for workplace C001, the name as the search leaves it.
    void chooseMarch(const QString& kind)
    {
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.get<QComboBox>("cbx_examyy")->setCurrentText("2025");
        // The code must be set before the name, since a change of the code empties pn_cst and the
        // query then refuses to run.
        screen.get<QLineEdit>("ed_cst")->setText("C001");
        screen.get<QLabel>("pn_cst")->setText("workplace C001");
        // An empty kind selects the first entry; any other is looked up by its code. A failed
        // assertion only leaves this function, and the calling test goes on.
        ASSERT_TRUE(kind.isEmpty() ? (screen.get<QComboBox>("cbx_knd")->setCurrentIndex(0), true)
                                   : kit::SelectCode(screen.get<QComboBox>("cbx_knd"), kind));
    }
    StringGrid* grid(const char* name) const { return screen.get<StringGrid>(name); }

    drive::Screen<TPRN030F1> screen;
};

// Every cell of the grid equals the table's, and exactly the listed cells are yellow.
void agsExpectShown(const StringGrid* g, const prn030::Table& t, const QList<QPoint>& yellow, const char* what)
{
    // The sizes are asserted first, so that the loops do not read cells the grid does not have.
    ASSERT_EQ(g->rowCount(), t.rows()) << what;
    ASSERT_EQ(g->colCount(), t.cols()) << what;
    for (int r = 0; r < t.rows(); ++r)
        for (int c = 0; c < t.cols(); ++c) {
            // A long caption is shown in lines.
            EXPECT_EQ(g->cells(c, r).remove(u'\n').remove(u' '), QString(t.at(c, r)).remove(u' '))
                << what << " " << c << "," << r;
            // item() takes the row first, unlike cells(). A cell without an item counts as not
            // yellow. The comparison works both ways: a missing mark fails, and so does a surplus
            // one.
            const GridItem* it = g->item(r, c);
            const bool isYellow = it && it->background().color() == QColor(Qt::yellow);
            EXPECT_EQ(isYellow, yellow.contains(QPoint(c, r))) << what << " " << c << "," << r;
        }
}

}  // namespace

TEST_P(AggregateScreen, OpensWithItsYearsDatesAndChoices)
{
    if (!ready())
        return;
    open();
    EXPECT_EQ(screen->windowTitle(), QString::fromUtf8("집계표 - PRN030F1"));
    const QComboBox* years = screen.get<QComboBox>("cbx_examyy");
    // The years run downwards from next year to G_FirstYear, with the current year chosen.
    const int year = QDate::currentDate().year();
    EXPECT_EQ(years->itemText(0), QString::number(year + 1));
    EXPECT_EQ(years->itemText(years->count() - 1), "2008");
    EXPECT_EQ(years->currentText(), QString::number(year));
    EXPECT_EQ(screen.get<QDateEdit>("dtp_FromDate")->date(), QDate(year, 1, 1));
    EXPECT_EQ(screen.get<QDateEdit>("dtp_ToDate")->date(), QDate::currentDate());
    EXPECT_TRUE(screen.get<QRadioButton>("rg_prntyp_2")->isChecked());
    EXPECT_FALSE(screen.get<QPushButton>("bbt_print")->isEnabled());
    EXPECT_FALSE(screen.get<QComboBox>("cbx_seq")->isEnabled());
    EXPECT_EQ(screen.get<QComboBox>("cbx_doctor")->currentText(), QString::fromUtf8("김의사"));
    EXPECT_EQ(grid("AdvStringGrid9")->cells(0, 0), QString::fromUtf8("건강진단현황"));
    EXPECT_EQ(grid("AdvStringGrid10")->cells(5, 1), QString::fromUtf8("대상근로자"));
    // The heading is merged across columns 0 to 23.
    EXPECT_EQ(grid("AdvStringGrid9")->columnSpan(0, 0), 24);

    // The tab chooses the pages.
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    EXPECT_TRUE(screen.get<QRadioButton>("rg_prntyp_1")->isChecked());
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_TRUE(screen.get<QRadioButton>("rg_prntyp_2")->isChecked());
}

TEST_P(AggregateScreen, EnterMovesThroughTheWorkplacePanel)
{
    if (!ready())
        return;
    open();
    // focusWidget() reports a widget of the active window only, so the screen has to be made
    // active before the focus can be checked.
    QApplication::setActiveWindow(screen.get());
    // The last pair closes the ring back to the first field. The steps out of me_zipcod and
    // ed_uptecd are not covered here.
    const std::pair<const char*, const char*> chain[] = {
        {"ed_custnm", "ed_saupno"}, {"ed_saupno", "ed_ceonme"}, {"ed_ceonme", "ed_telno1"}, {"ed_telno1", "ed_telno2"},
        {"ed_telno2", "en_sanjcd"}, {"en_sanjcd", "ed_manano"}, {"ed_manano", "me_zipcod"}, {"ed_addrs1", "ed_uptecd"},
        {"nd_mancnt", "nd_womcnt"}, {"nd_womcnt", "ed_produt"}, {"ed_produt", "ed_custnm"}};
    for (const auto& [from, to] : chain) {
        QLineEdit* e = screen.get<QLineEdit>(from);
        // The signal is emitted directly, so the field does not need the focus first.
        emit e->returnPressed();
        EXPECT_EQ(QApplication::focusWidget(), screen.get<QLineEdit>(to)) << from;
    }
    // A new postal code empties the address typed after the old one.
    screen.get<QLabel>("pn_addrs1")->setText("서울시");
    screen.get<QLineEdit>("ed_addrs1")->setText("1번지");
    screen.get<QLineEdit>("me_zipcod")->setText("123456");
    EXPECT_TRUE(screen.get<QLabel>("pn_addrs1")->text().isEmpty());
    EXPECT_TRUE(screen.get<QLineEdit>("ed_addrs1")->text().isEmpty());
}

TEST_P(AggregateScreen, AQueryNeedsTheWorkplace)
{
    if (!ready())
        return;
    open();
    QStringList said;
    drive::MessageSink sink(&said);
    // The first click finds no code and the second a code without a name. Each gives exactly one
    // message, so a failed check ends the query before the next check runs.
    screen.click("bbt_Select");
    screen.get<QLineEdit>("ed_cst")->setText("C001");
    screen.click("bbt_Select");
    EXPECT_EQ(said, QStringList({QString::fromUtf8("사업장 정보가 없습니다."), QString::fromUtf8("사업장명이 없습니다.")}));
    EXPECT_FALSE(screen.get<QPushButton>("bbt_print")->isEnabled());
}

TEST_P(AggregateScreen, AQueryFillsThePanelsAndTablesOfEachKind)
{
    if (!ready())
        return;
    open();
    QStringList said;
    drive::MessageSink sink(&said);
    // The same screen is queried for one kind after another, so a cell or a yellow mark left over
    // from the previous kind shows up as a difference.
    for (const char* kind : {"", "01", "02", "07", "11"}) {
        chooseMarch(kind);
        screen.click("bbt_Select");
        // Computed apart from the screen but with its filters. The date must be today's and the
        // doctor the one the screen preselects, otherwise the footer lines would differ.
        prn030::RecordSource src;
        const prn030::Loaded l = prn030::Load(screen->filters(), {QDate::currentDate().toString("yyyyMMdd"),
                                                                  QString::fromUtf8("김의사")},
                                              src);
        agsExpectShown(grid("AdvStringGrid9"), l.tables.general, l.tables.generalYellow, kind);
        agsExpectShown(grid("AdvStringGrid10"), l.tables.special, l.tables.specialYellow, kind);
        // The disease table has no marks, so no cell of it may be yellow.
        agsExpectShown(grid("AdvStringGrid8"), l.tables.diseases, {}, kind);
        EXPECT_EQ(screen.get<QLabel>("pn_ord211")->text(), l.tables.periods.ord211) << kind;
        EXPECT_EQ(screen.get<QLabel>("pn_ord112")->text(), l.tables.periods.ord112) << kind;
        EXPECT_EQ(screen.get<QLineEdit>("ed_custnm")->text(), "workplace C001") << kind;
        EXPECT_TRUE(screen.get<QPushButton>("bbt_print")->isEnabled()) << kind;
    }
    // Kind "" and its cells: the general table's examined of C001 and the footer lines.
    chooseMarch("");
    screen.click("bbt_Select");
    const StringGrid* g = grid("AdvStringGrid9");
    EXPECT_FALSE(g->cells(5, 4).isEmpty());
    EXPECT_EQ(g->cells(20, 24), QString::fromUtf8("검진기관명: 한국병원"));
    EXPECT_EQ(g->cells(20, 26), QString::fromUtf8("검진의사: 김의사"));
    EXPECT_EQ(screen.get<QLabel>("pn_ord111")->text(), "2025-03-05");
    EXPECT_TRUE(said.isEmpty()) << said.join('|').toStdString();

    // Editing the workplace code disables the print and empties the name.
    screen.get<QLineEdit>("ed_cst")->setText("C00");
    EXPECT_FALSE(screen.get<QPushButton>("bbt_print")->isEnabled());
    EXPECT_TRUE(screen.get<QLabel>("pn_cst")->text().isEmpty());
}

TEST_P(AggregateScreen, ADoubleClickOpensTheCorrectionAndQueriesAgain)
{
    if (!ready())
        return;
    open();
    chooseMarch("");
    screen.click("bbt_Select");
    StringGrid* g = grid("AdvStringGrid9");
    // The caption is overwritten as a probe: only a new query puts it back, which makes the second
    // query visible.
    const QString header = g->cells(0, 7);
    g->setCells(0, 7, "typed");
    QDate from, to;
    // This must be registered before the double click, because the modal dialog keeps sendEvent
    // from returning until it is closed. If a date field is not found, its variable stays an
    // invalid date and the checks below fail. The dialog is rejected, yet the screen must query
    // again.
    drive::onNextModal([&](QWidget* w) {
        if (auto* d = w->findChild<QDateEdit*>("dtp_FromDate"))
            from = d->date();
        if (auto* d = w->findChild<QDateEdit*>("dtp_ToDate"))
            to = d->date();
        if (auto* dlg = qobject_cast<QDialog*>(w))
            dlg->reject();
    });
    QWidget* panel = screen.get("Panel18");
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), panel->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &dbl);
    EXPECT_EQ(from, QDate(2025, 3, 1));
    EXPECT_EQ(to, QDate(2025, 3, 31));
    EXPECT_EQ(g->cells(0, 7), header);  // queried again: the layout restored
}

TEST_P(AggregateScreen, EachPageChoicePrintsItsPagesAndTheExportHasThreeSheets)
{
    if (!ready())
        return;
    open();
    chooseMarch("");
    screen.click("bbt_Select");
    ASSERT_TRUE(screen.get<QPushButton>("bbt_print")->isEnabled());
    drive::FakePrinters printers;
    QStringList told;
    // Presses Ok in each message box and collects the texts in told. It is held by pointer so that
    // it can be dropped before the export, which scripts its own dialogs.
    auto answer = std::make_unique<drive::Modals>(drive::Modals::Every{}, drive::press(QMessageBox::Ok, &told));
    // With the seal switched off no picture is looked up, so told has to stay empty until the seal
    // is tested.
    screen.get<QCheckBox>("cbx_signtp")->setChecked(false);
    const std::pair<const char*, QStringList> choices[] = {
        {"rg_prntyp_0", {"TPRN030F2.QuickRep2", "TPRN030F2.QuickRep1", "TPRN030F3.QuickRep1"}},
        {"rg_prntyp_1", {"TPRN030F2.QuickRep1", "TPRN030F3.QuickRep1"}},
        {"rg_prntyp_2", {"TPRN030F2.QuickRep2"}}};
    for (const auto& [radio, pages] : choices) {
        screen.get<QRadioButton>(radio)->setChecked(true);
        printers.jobs.clear();
        screen.click("bbt_print");
        ASSERT_EQ(printers.jobs.size(), 1u) << radio;
        QStringList printed;
        for (const report::Page& p : printers.jobs[0].doc.pages)
            printed << p.form + "." + p.report;
        EXPECT_EQ(printed, pages) << radio;
    }
    // The page values are the grids' cells as they stand, typed ones included.
    grid("AdvStringGrid9")->setCells(2, 4, " 77 ");
    screen.get<QRadioButton>("rg_prntyp_2")->setChecked(true);
    printers.jobs.clear();
    screen.click("bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Item* cell = printers.jobs[0].doc.pages[0].first("ql_to2101");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->lines.join(QString()), "77");
    EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
    // The doctor's seal has no picture beside the logo: the page prints without it and says so.
    QTemporaryDir logos;
    // The folder is a global setting, so it is saved here and put back after the print. The path
    // is given with its closing slash.
    const QString savedLogos = G_LogoDir;
    G_LogoDir = logos.path() + u'/';
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));
    screen.get<QCheckBox>("cbx_signtp")->setChecked(true);
    printers.jobs.clear();
    screen.click("bbt_print");
    EXPECT_EQ(printers.jobs.size(), 1u);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("D1.jpg")) << told[0].toStdString();
    G_LogoDir = savedLogos;
    answer.reset();

    QTemporaryDir dir;
    const QString file = dir.filePath("tables.xlsx");
    QStringList opened, said;
    const drive::OpenedUrls urls(&opened);
    {
        // The export shows three dialogs in this order: a message, the file choice and a closing
        // message.
        drive::Modals modal({drive::press(QMessageBox::Ok), drive::chooseFile(file), drive::press(QMessageBox::Ok, &said)});
        screen.click("bbt_excel2");
    }
    ASSERT_TRUE(QFile::exists(file));
    // An xlsx file is a zip archive, so its listing shows the sheets without reading the workbook.
    // The unzip program has to be installed, otherwise the listing is empty and the checks fail.
    QProcess p;
    p.start("unzip", {"-l", file});
    p.waitForFinished();
    const QString listing = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* sheet : {"sheet1.xml", "sheet2.xml", "sheet3.xml"})
        EXPECT_TRUE(listing.contains(sheet)) << sheet;
}

// The TEST_P bodies run only through this instantiation.
QVS_BOTH_ENGINES(AggregateScreen);
