// The chest X-ray film reading opinion: readings placed two to a row, the
// print's bands, and the screen on the statistics fixture.
#include "support/ScreenDriver.h"
#include <QTemporaryDir>
#include "reports/TPRN050F1.h"
#include "reports/XrayOpinion.h"

#include "app/shell/TQVSIEXMF.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Layout.h"
#include "records/statistics/StatsFixture.h"
#include "screens/results/ResultScreenKit.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace xo = xrayop;

namespace {

// Numbers the examinees from 1, so a cell's text tells which reading landed there: the second
// reading is P2 with text2. Zero gives an empty list.
QList<xo::XrayReading> xrReadings(int n)
{
    QList<xo::XrayReading> out;
    for (int i = 0; i < n; ++i)
        out.append({.PATNUM = QStringLiteral("P%1").arg(i + 1),
                    .PATNME = QStringLiteral("name%1").arg(i + 1),
                    .sex = "M",
                    .age = "40",
                    .JUGTYP = "D-A",
                    .text = QStringLiteral("text%1").arg(i + 1)});
    return out;
}

// Fills a print without a screen or database. The count is a fixed, already formatted text and
// does not follow the number of readings, so the all-normal message shows 1,234 even for an empty
// list. The two period dates are given in different notations on purpose of the formatter, which
// brings both to the dashed form.
xo::XrayPrint xrPrint(const QList<xo::XrayReading>& readings)
{
    xo::XrayPrint p;
    p.workplace = "한국상사";
    p.count = "1,234";
    p.period = xo::FilmPeriodText("20250310", "2025-03-18");
    p.numbers = xo::NumberRangeText("P02", "P07");
    p.rows = xo::ReadingRows(readings);
    p.readers.first = {"전문의 김판독", {}};
    p.readers.department = "방사선과";
    return p;
}

// Gives one string per printed item of that name, with wrapped lines joined without a separator.
// Items that were not printed add nothing, so comparing the whole list also checks how many were
// printed.
QStringList xrTexts(const report::Page& page, const QString& name)
{
    QStringList out;
    for (const report::Item* i : page.find(name))
        out << i->lines.join("");
    return out;
}

}  // namespace

TEST(XrayOpinionRules, ReadingsStandTwoToARowWithFillerRows)
{
    // Two readings share a row, and the rows are filled up to a multiple of 20: 41 readings need
    // 21 rows and get 40. No readings at all give a single row instead of 20. The last used index
    // is (readings - 1) / 2, so 5 readings end in row 2 and 41 in row 20.
    struct Case {
        int readings;
        int rows;
        QString lastLeft, lastRight;  // examinee numbers of the last used row
        int lastUsed;
    };
    const Case cases[] = {
        {0, 1, "", "", 0},
        {5, 20, "P5", "", 2},
        {40, 20, "P39", "P40", 19},
        {41, 40, "P41", "", 20},
    };
    for (const Case& k : cases) {
        const QList<QStringList> rows = xo::ReadingRows(xrReadings(k.readings));
        // Stops the test on a wrong size, since the checks below index into the rows.
        ASSERT_EQ(rows.size(), k.rows) << k.readings;
        EXPECT_EQ(rows[k.lastUsed][xo::XrPatnum], k.lastLeft) << k.readings;
        // The right half repeats the left half's columns, shifted by XrHalf. An odd number of
        // readings leaves it empty in the last used row.
        EXPECT_EQ(rows[k.lastUsed][xo::XrHalf + xo::XrPatnum], k.lastRight) << k.readings;
        if (k.readings > 0) {
            EXPECT_EQ(rows[0][xo::XrNumber], "1");
            EXPECT_EQ(rows[0][xo::XrHalf + xo::XrNumber], "2");
            EXPECT_EQ(rows[0][xo::XrHalf + xo::XrText], "text2");
            // Only 40 readings fill the last row; with 5 or 41 it is a filler.
            EXPECT_EQ(rows.back()[xo::XrPatnum], k.readings == 40 ? "P39" : "") << k.readings;
        }
    }
}

TEST(XrayOpinionRules, HeaderTexts)
{
    EXPECT_EQ(xo::FilmPeriodText("20250310", "2025-03-18"), "2025-03-10 ~ 2025-03-18");
    // An empty date and a date with nothing but its dashes both come out as two dashes.
    EXPECT_EQ(xo::FilmPeriodText("", "--"), "-- ~ --");
    // The blank number is trimmed away, otherwise a second space would stand before the first 번.
    // The two spaces after the tilde are the separator's and the one that precedes 번.
    EXPECT_EQ(xo::NumberRangeText(" ", ""), " 번 ~  번");
    EXPECT_EQ(xo::AllNormalText("1,234"), "검진 실시자 1,234명 전원 정상입니다.");
}

TEST(XrayOpinionForm, ReadingsPrintTwoToABandAndFillerRowsEmpty)
{
    const auto form = xo::MakeXrayForm(xrPrint(xrReadings(3)));
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    // Three readings use two bands and the other 18 are fillers, yet each of the 20 draws its
    // rules, so the table keeps its full height.
    EXPECT_EQ(page.find("hl_top").size(), 20);
    // Empty cells print nothing.
    EXPECT_EQ(xrTexts(page, "ql_patno1"), (QStringList{"P1", "P3"}));
    EXPECT_EQ(xrTexts(page, "ql_patno2"), (QStringList{"P2"}));
    EXPECT_EQ(xrTexts(page, "qm_jugnm2").value(0), "text2");
    EXPECT_EQ(page.find("ql_line04").size(), 20);
    EXPECT_TRUE(page.find("ql_message").isEmpty());
    EXPECT_EQ(xrTexts(page, "ql_ordtrm"), QStringList{"2025-03-10 ~ 2025-03-18"});
    EXPECT_EQ(xrTexts(page, "ql_reader1"), QStringList{"전문의 김판독"});
    EXPECT_EQ(xrTexts(page, "lb_dept1"), QStringList{"소속: 방사선과"});
    // Neither reader has a signature path here, and an unset path is not reported as a problem,
    // unlike a path whose file is missing.
    EXPECT_TRUE(doc.problems.isEmpty());
}

TEST(XrayOpinionForm, NoReadingPrintsTheAllNormalMessageAlone)
{
    const auto form = xo::MakeXrayForm(xrPrint({}));
    const report::Document doc = report::layout(*form);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(xrTexts(page, "ql_message"), QStringList{"검진 실시자 1,234명 전원 정상입니다."});
    EXPECT_TRUE(page.find("ql_line01").isEmpty());
    // The single row that an empty list gives becomes one band, which carries the message in place
    // of the columns.
    EXPECT_EQ(page.find("hl_top").size(), 1);
}

TEST(XrayOpinionForm, MissingSignaturePrintsThePageAndNamesThePicture)
{
    xo::XrayPrint p = xrPrint(xrReadings(1));
    QTemporaryDir signatures;  // the first reader's picture there, the second's missing
    ASSERT_TRUE(drive::putPicture(signatures.filePath("reader1.jpg")));
    // Nothing is written under this name, so the picture cannot be loaded. The layout has to
    // record that as a problem naming the file and still deliver the page with its reading.
    p.readers.second.signature = signatures.filePath("reader2.jpg");
    const auto form = xo::MakeXrayForm(p);
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    EXPECT_TRUE(doc.problemMessage().contains("reader2.jpg")) << doc.problemMessage().toStdString();
    EXPECT_EQ(xrTexts(doc.pages[0], "ql_patno1").value(0), "P1");
}

// Adds to the statistics fixture the codes this screen looks up: two examination kinds to choose
// from and the hospital whose name the print shows. The films and readings themselves come from
// the base fixture.
class Prn050Screen : public StatsTest {
protected:
    void SetUp() override
    {
        StatsTest::SetUp();
        if (!ready())
            return;
        for (const char* k : {"01", "02"})
            put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", k}, {"DTLNME", QString("kind") + k}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The screen goes first, and its deferred deletions are delivered at once, so no widget
        // outlives the base fixture's teardown.
        screen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        StatsTest::TearDown();
    }
    // Enters the query conditions without running the query. The workplace code must be set before
    // the name, because a change of the code empties the name panel and a name set earlier would
    // be lost.
    static void prepare(QWidget* w, const QString& workplace, const QString& kind)
    {
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QLineEdit*>("ed_cst")->setText(workplace);
        w->findChild<QLabel*>("pn_cst")->setText("한국상사");
        QComboBox* knd = w->findChild<QComboBox*>("cbx_knd");
        // Selects by the stored code, not the shown name. An unknown code gives -1, which leaves
        // the combo without a selection.
        knd->setCurrentIndex(knd->findData(kind));
    }
    drive::Screen<TPRN050F1> screen;
};

TEST_P(Prn050Screen, QueryFillsTheFilmsAndPlacesTheReadings)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QWidget* w = screen.open(qvs::ScreenRegistry::factory("PRN050F1"));
    prepare(w, "C001", "02");
    drive::click(w, "bbt_Select");
    // The query asked for the whole of March; these fields show the narrower span of the films it
    // found.
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_orddt1")->text(), "2025-03-10");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_orddt2")->text(), "2025-03-18");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_patno1")->text(), "P02");
    EXPECT_EQ(w->findChild<QLineEdit*>("ed_patno2")->text(), "P07");
    EXPECT_EQ(w->findChild<QLineEdit*>("ne_totcnt")->text().trimmed(), "2");
    const StringGrid* g = w->findChild<StringGrid*>("AdvStringGrid1");
    // The header and 20 rows: two readings fill one row and 19 fillers follow. Grid row 1 is
    // therefore the first row of readings.
    EXPECT_EQ(g->rowCount(), 21);
    // P02's two readings of a listed class side by side; P07 has no resident number.
    EXPECT_EQ((QStringList{g->cells(xo::XrPatnum, 1), g->cells(xo::XrClass, 1), g->cells(xo::XrHalf + xo::XrPatnum, 1),
                           g->cells(xo::XrHalf + xo::XrClass, 1), g->cells(xo::XrPatnum, 2)}),
              (QStringList{"P02", "D-A", "P02", "E", ""}));

    drive::FakePrinters printers;
    drive::click(w, "bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Page& page = printers.jobs[0].doc.pages[0];
    EXPECT_EQ(page.report, "QuickRep1");
    EXPECT_EQ(xrTexts(page, "ql_ordtrm"), QStringList{"2025-03-10 ~ 2025-03-18"});
    EXPECT_EQ(xrTexts(page, "ql_patnum"), QStringList{"P02 번 ~ P07 번"});
    EXPECT_EQ(xrTexts(page, "ql_hosnme"), QStringList{"한국병원"});
    EXPECT_EQ(xrTexts(page, "ql_jugtp2").value(0), "E");
    // Checked last, so it covers both the query and the print.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_P(Prn050Screen, WorkplaceChecksAndTheAllNormalPrint)
{
    QStringList messages;
    drive::MessageSink sink(&messages);
    QWidget* w = screen.open(qvs::ScreenRegistry::factory("PRN050F1"));
    prepare(w, "C001", "02");
    w->findChild<QLineEdit*>("ed_cst")->setText("C002");  // typed: the name panel is emptied
    drive::click(w, "bbt_Select");
    // The code is present but its name is gone, so the query stops at the name.
    ASSERT_EQ(messages, QStringList{"사업장명이 없습니다."});
    w->findChild<QLineEdit*>("ed_cst")->clear();
    drive::click(w, "bbt_Select");
    // Now both code and name are empty and the message is about the code, which shows that the
    // code is checked first. The list keeps the earlier message, so this one is at index 1.
    EXPECT_EQ(messages.value(1), "사업장 정보가 없습니다.");
    // Printing before a query: empty dates, the range separators and 0 persons.
    drive::FakePrinters printers;
    // Both queries were refused, so the print works from fields that were never filled; it is
    // still produced and not blocked.
    drive::click(w, "bbt_print");
    ASSERT_EQ(printers.jobs.size(), 1u);
    const report::Page& page = printers.jobs[0].doc.pages[0];
    EXPECT_EQ(xrTexts(page, "ql_message"), QStringList{"검진 실시자 0명 전원 정상입니다."});
    EXPECT_EQ(xrTexts(page, "ql_ordtrm"), QStringList{"-- ~ --"});
    EXPECT_EQ(xrTexts(page, "ql_patnum"), QStringList{" 번 ~  번"});
}

TEST_P(Prn050Screen, AfterPlacementOnlyWithKindOne)
{
    QWidget* w = screen.open(qvs::ScreenRegistry::factory("PRN050F1"));
    prepare(w, "C001", "01");
    auto* kndtyp = w->findChild<QCheckBox*>("cbx_kndtyp");
    kndtyp->setChecked(true);
    // Moving to kind 02 has to clear the box as well as disable it, or a hidden choice would stay
    // in force. Going back to 01 is checked only for enabling the box again.
    prepare(w, "C001", "02");
    EXPECT_FALSE(kndtyp->isChecked());
    EXPECT_FALSE(kndtyp->isEnabled());
    prepare(w, "C001", "01");
    EXPECT_TRUE(kndtyp->isEnabled());
}

// Supplies the parameters for the three screen cases; the plain TEST cases above need no database
// and run without it.
QVS_BOTH_ENGINES(Prn050Screen);
