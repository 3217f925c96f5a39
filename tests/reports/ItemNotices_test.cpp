/*
 * Checks the oral notice and the reading sheet, from the rules that turn stored answers into label
 * texts up to the ink on the finished page. The rule tests call plain functions. The screen tests
 * share one fixture that fills tables and settings, opens a screen with its query already run, and
 * catches messages and print jobs in memory. A test then clicks a row, marks rows, prints, and
 * reads the caught job by label name.
 */
#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "reports/ItemNotices.h"
#include "reports/TPRN110F1.h"
#include "reports/TPRN130F1.h"
#include "PdfPages.h"
#include "platform/report/Pdf.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace inot = itemnotice;

TEST(ItemNoticeRules, OralBoxesScoresAndMeasures)
{
    // QUE211 holds one digit per finding and the digit picks the box: in "21" the first digit 2
    // marks ql_too112 and the second digit 1 marks ql_too121. The label number does not follow the
    // position to the end: position 10 fills ql_too202, and position 11 fills ql_too176 and
    // ql_too177.
    const struct {
        const char* que211;
        std::vector<std::pair<const char*, const char*>> expected;
    } cases[] = {
        // Each finding by its own position.
        {"21", {{"ql_too111", "□"}, {"ql_too112", "■"}, {"ql_too121", "■"}, {"ql_too122", "□"}}},
        {"112", {{"ql_too131", "□"}, {"ql_too132", "■"}, {"ql_too112", "□"}}},
        {"222", {{"ql_too132", "■"}, {"ql_too111", "□"}}},
        {"000003", {{"ql_too161", "□"}, {"ql_too162", "□"}, {"ql_too163", "■"}, {"ql_too111", "□"}}},
        {"00000003", {{"ql_too183", "■"}, {"ql_too181", "□"}}},
        {"00000000002", {{"ql_too176", "□"}, {"ql_too177", "■"}, {"ql_too202", "□"}}},
        {"0000000002", {{"ql_too202", "■"}, {"ql_too177", "□"}}},
        {"", {{"ql_too111", "□"}, {"ql_too177", "□"}}},
    };
    // A string shorter than the last position, even an empty one, leaves the boxes beyond its end
    // open.
    for (const auto& c : cases) {
        const QHash<QString, QString> l = inot::OralNoticeLabels({{"QUE211", QString::fromUtf8(c.que211)}}, "A");
        for (const auto& [label, box] : c.expected)
            EXPECT_EQ(l.value(QLatin1String(label)), QString::fromUtf8(box)) << c.que211 << ' ' << label;
    }
    // In QUE311 a Y puts ● in place of the number at its position, so YNNY replaces 1 and 4. The
    // numbers 2, 3 and 5 to 10 stay, also those past the string's end.
    const QHash<QString, QString> l = inot::OralNoticeLabels(
        {{"QUE311", "YNNY"}, {"QUE312", "정기검진"}, {"QUE221", "1"}, {"QUE281", "2.5"}}, "B");
    const QStringList expected = {"●", "2", "3", "●", "5", "6", "7", "8", "9", "10"};
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(l.value(QStringLiteral("ql_too%1").arg(230 + n)), expected[n - 1]) << n;
    EXPECT_EQ(l.value("ql_too241"), "정기검진");
    EXPECT_EQ(l.value("ql_too211"), "1");
    EXPECT_EQ(l.value("ql_too217"), "2.5");
    EXPECT_EQ(l.value("ql_too212"), "");
    EXPECT_EQ(l.value("ql_exmtp1"), "□");  // on site
    EXPECT_EQ(l.value("ql_exmtp2"), "■");
    // The visit type alone decides this pair: A marks the first box and B the second, even with no
    // questionnaire values at all.
    EXPECT_EQ(inot::OralNoticeLabels({}, "A").value("ql_exmtp1"), "■");
    EXPECT_EQ(inot::OralNoticeLabelNames().size(), 2 + 25 + 7 + 10 + 1);
}

TEST(ItemNoticeRules, ReadingChoiceAndDate)
{
    EXPECT_EQ(inot::ReadingOf(0).selector, "XRA");
    EXPECT_EQ(inot::ReadingOf(0).exmcod, "G2101");
    EXPECT_EQ(inot::ReadingOf(1).selector, "SPU");
    EXPECT_EQ(inot::ReadingOf(1).exmcod, "CY1001SP");
    // The reading date is the day after the given date, so it must carry over month and year ends
    // and reach 29 February in a leap year; an empty date stays empty.
    EXPECT_EQ(inot::ReadingDate("20250331"), "2025-04-01");
    EXPECT_EQ(inot::ReadingDate("20241231"), "2025-01-01");
    EXPECT_EQ(inot::ReadingDate("20240228"), "2024-02-29");
    EXPECT_EQ(inot::ReadingDate(""), "");
}

// Both item screens: visits with an oral item, a chest radiograph or a sputum
// cytology of one workplace.
class ItemScreens : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMEXAMMT", "IMPOLTOT", "QVSITEMT", "IMPAKGDT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The settings are shared by the whole process, so earlier values are cleared first and
        // TearDown clears these again.
        qvs::Config::reset();
        qvs::Config::setValue("Institution/Name", QStringLiteral("한국병원"));
        qvs::Config::setValue(QLatin1String(inot::kPostcodeSetting), QStringLiteral("04524"));
        qvs::Config::setValue("Institution/Address", QStringLiteral("서울시 중구"));
        put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"DTLTYP", "31100011"},
                         {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        // The same code carries a different short name for 2025 and 2024, which lets a test see
        // which year the screen looks up.
        put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", "G2101"}, {"EXMNME", "흉부방사선촬영"},
                         {"EXMNMK", "흉부촬영"}, {"USETYP", "Y"}});
        put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", "G2101"}, {"EXMNME", "흉부방사선촬영"},
                         {"EXMNMK", "흉부X선"}, {"USETYP", "Y"}});
        put("QVSITEMT", {{"EXAMYY", "2024"}, {"EXMCOD", "CY1001SP"}, {"EXMNME", "객담세포검사"},
                         {"EXMNMK", "객담세포"}, {"USETYP", "Y"}});
        // P1 judged at the institution, P2 reserved on site, P3 cancelled, P4 without the items.
        const char* people[][6] = {{"P1", "가나다", "9001011234567", "A", "D", "2025"},
                                   {"P2", "라마바", "9202022234567", "B", "A", "2024"},
                                   {"P3", "사아자", "8803031234567", "A", "C", "2025"},
                                   {"P4", "차카타", "8504041234567", "A", "D", "2025"}};
        for (const auto& p : people) {
            put("IMPATBAT", {{"PATNUM", p[0]}, {"PATNME", QString::fromUtf8(p[1])}, {"RESNO", p[2]}});
            put("IMRESVMT", {{"PATNUM", p[0]}, {"EXMDAT", "20250331"}, {"EXMSBK", "1"}, {"EXMTYP", p[3]},
                             {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250331"}, {"STATUS", p[4]},
                             {"CUSTCD", "C1"}, {"PKGAMT", "0"}, {"EXAMYY", p[5]}});
        }
        // P3 gets the same items as P1, so only its status can keep it off the lists; P4 gets just
        // L1001 further down.
        for (const char* p : {"P1", "P2", "P3"}) {
            item(p, "OY00701", "", "");
            item(p, "G2101", "", "");
        }
        // P1 has both result texts and P2 only RESLT2, which covers the preferred field and the
        // fallback.
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT3 = '폐야 깨끗함', RESLT2 = '이전 판독' WHERE PATNUM = 'P1' "
                        "AND EXMCOD = 'G2101'");
        exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = '우상엽 결절' WHERE PATNUM = 'P2' AND EXMCOD = 'G2101'");
        item("P2", "CY1001SP", "", "악성세포 없음");
        item("P4", "L1001", "10", "");
        put("IMPOLTOT", {{"PATNUM", "P1"}, {"EXMDAT", "20250331"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250331"}, {"LICENO", "치 777"},
                         {"DOCTOR", "D9"}, {"DOCTNM", "이치과"}, {"QUE211", "21200300002"}, {"QUE221", "1"},
                         {"QUE231", "0"}, {"QUE281", "1.5"}, {"QUE311", "YNNY"}, {"QUE312", "정기검진"}});
    }
    void TearDown() override
    {
        qvs::Config::reset();
        // Closed screens may still wait for their deferred deletion; it is carried out here, ahead
        // of the base fixture's own clean-up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    void item(const char* patnum, const char* code, const char* value, const char* text)
    {
        // An item row belongs to its visit through the same key columns, so its type must equal
        // the visit's: B for P2, A for the others.
        const QString type = QByteArray(patnum) == "P2" ? QStringLiteral("B") : QStringLiteral("A");
        // ORDNUM counts on across all patients, so no two rows of a test share a number. EXAMYY is
        // 2025 here even for P2, whose visit says 2024.
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", "20250331"}, {"EXMSBK", "1"}, {"EXMTYP", type},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250331"}, {"ORDNUM", QString::number(++order_)},
                         {"EXMCOD", code}, {"RESLT1", value}, {"RESLT2", QString::fromUtf8(text)}, {"USETYP", "Y"},
                         {"EXAMYY", "2025"}});
    }
    // The form is filled before the query slot runs. The workplace name is written straight into
    // its label beside the code; without withWorkplace both stay as the new screen has them.
    QWidget* open(const char* screen, bool withWorkplace = true)
    {
        QWidget* w = qvs::ScreenRegistry::factory(screen)(nullptr);
        w->show();
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 31));
        w->findChild<QDateEdit*>("dtp_prndat")->setDate(QDate(2025, 4, 2));
        w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(false);
        if (withWorkplace) {
            w->findChild<QLineEdit*>("ed_cst")->setText("C1");
            w->findChild<QLabel*>("pn_cst")->setText("한국상사");
        }
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w) { return w->findChild<StringGrid*>("AdvStringGrid1"); }
    static QStringList listed(QWidget* w)
    {
        QStringList l;
        for (int r = 1; r < grid(w)->rowCount(); ++r)
            l << grid(w)->cells(inot::ItemPatnum, r);
        return l;
    }
    // The mark in this column selects a row for printing: two marked rows give two jobs, and
    // marking only row 1 in the page test gives one.
    static void markAll(QWidget* w)
    {
        for (int r = 1; r < grid(w)->rowCount(); ++r)
            grid(w)->setCells(inot::ItemMark, r, "◀");
    }
    // The slot is invoked without arguments, so the current cell must be set first to tell the
    // screen which row is meant.
    static void clickRow(QWidget* w, int row)
    {
        grid(w)->setCurrentCell(row, 1);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    }
    // Takes the first item of that name in page order and joins its lines. A missing item and a
    // blank one both give an empty string.
    static QString textOf(const drive::FakePrinters::Job& job, const char* name)
    {
        for (const report::Page& p : job.doc.pages)
            if (const report::Item* it = p.first(QLatin1String(name)))
                return it->lines.join(u'\n');
        return {};
    }
    // Finds a job by the patient number printed on it, so the checks do not depend on the printing
    // order. Without a match it returns an empty static job, so the reference stays valid and
    // expected texts simply fail to match. A reference to a found job points into printers_.jobs
    // and ends when that list is cleared.
    const drive::FakePrinters::Job& jobOf(const char* patnum) const
    {
        for (const auto& j : printers_.jobs)
            if (textOf(j, "ql_patnum") == QLatin1String(patnum))
                return j;
        static const drive::FakePrinters::Job none;
        return none;
    }

    int order_ = 0;
    QStringList messages_;
    // Keeps a pointer to messages_, so it must be declared after it: members are built in order
    // and destroyed in reverse.
    drive::MessageSink messageSink_{&messages_};
    drive::FakePrinters printers_;
};

TEST_P(ItemScreens, OralNoticesListTheOralVisitsAndPrintTheirBoxesScoresAndMeasures)
{
    // Without an examinee a workplace is needed, even for one day.
    QWidget* bare = open("PRN130F1", false);
    EXPECT_EQ(messages_.value(0), "사업장 정보가 없습니다.");
    bare->close();
    messages_.clear();

    QTemporaryDir logos;  // the dentist's signature picture is missing
    const QString savedLogos = G_LogoDir;
    G_LogoDir = logos.path() + u'/';
    ASSERT_TRUE(drive::putPicture(logos.filePath("virizavu.jpg")));  // the logo there: pictures configured
    QWidget* w = open("PRN130F1");
    EXPECT_EQ(listed(w), QStringList({"P1", "P2"}));  // reserved or judged, not cancelled
    EXPECT_EQ(grid(w)->cells(inot::ItemPackageName, 0), "묶음명(2)");
    auto* print = w->findChild<QPushButton*>("bbt_print");
    EXPECT_FALSE(print->isEnabled());  // until a row is clicked
    clickRow(w, 1);
    EXPECT_TRUE(print->isEnabled());
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_TRUE(print->isEnabled());  // a new query leaves it as it was
    // Marked only now, because the second query fills the grid again.
    markAll(w);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    // Put back before the next ASSERT, which would leave the test on failure.
    G_LogoDir = savedLogos;
    ASSERT_EQ(printers_.jobs.size(), 2u);
    EXPECT_TRUE(messages_.join(u'\n').contains("그림 파일을 읽을 수 없습니다")) << messages_.join(u'\n').toStdString();

    const auto& p1 = jobOf("P1");
    // Six digits, a hyphen and the seventh digit stay visible and the last six are starred; the
    // reading sheet prints the same number in full.
    EXPECT_EQ(textOf(p1, "ql_resnum"), "900101-1******");
    // The sex agrees with the seventh digit of the resident number, 1 for P1 and 2 for P2. The age
    // is read from the grid, so no fixed age is written here.
    EXPECT_EQ(textOf(p1, "ql_sexage"), "M/" + grid(w)->cells(inot::ItemAge, 1));
    EXPECT_EQ(textOf(p1, "ql_orddat"), "2025-03-31");
    EXPECT_EQ(textOf(p1, "ql_custnm"), "한국상사");
    EXPECT_EQ(textOf(p1, "ql_prndat"), "2025년 04월 02일");
    EXPECT_EQ(textOf(p1, "ql_hosnum"), "31100011");
    EXPECT_EQ(textOf(p1, "ql_hosnme"), "한국병원");
    EXPECT_EQ(textOf(p1, "ql_liceno"), "치 777");
    EXPECT_EQ(textOf(p1, "ql_doctor"), "이치과");
    EXPECT_EQ(textOf(p1, "ql_exmtp1"), "■");
    EXPECT_EQ(textOf(p1, "ql_exmtp2"), "□");
    // From 21200300002: digit 1 is 2 (ql_too112), digit 2 is 1 (ql_too121), digit 3 is 2
    // (ql_too132), digit 6 is 3 (ql_too163) and digit 11 is 2 (ql_too177).
    const std::pair<const char*, const char*> boxes[] = {
        {"ql_too112", "■"}, {"ql_too111", "□"}, {"ql_too121", "■"}, {"ql_too132", "■"},
        {"ql_too163", "■"}, {"ql_too177", "■"}, {"ql_too176", "□"}, {"ql_too181", "□"}};
    for (const auto& [label, box] : boxes)
        EXPECT_EQ(textOf(p1, label), QString::fromUtf8(box)) << label;
    EXPECT_EQ(textOf(p1, "ql_too211"), "1");
    EXPECT_EQ(textOf(p1, "ql_too212"), "0");
    EXPECT_EQ(textOf(p1, "ql_too217"), "1.5");
    EXPECT_EQ(textOf(p1, "ql_too231"), "●");
    EXPECT_EQ(textOf(p1, "ql_too232"), "2");
    EXPECT_EQ(textOf(p1, "ql_too234"), "●");
    EXPECT_EQ(textOf(p1, "ql_too240"), "10");
    EXPECT_EQ(textOf(p1, "ql_too241"), "정기검진");

    // Without a questionnaire row: the header filled, the boxes open, the numbers shown.
    const auto& p2 = jobOf("P2");
    EXPECT_EQ(textOf(p2, "ql_patnme"), "라마바");
    EXPECT_EQ(textOf(p2, "ql_exmtp2"), "■");
    EXPECT_EQ(textOf(p2, "ql_too112"), "□");
    EXPECT_EQ(textOf(p2, "ql_too231"), "1");
    EXPECT_EQ(textOf(p2, "ql_doctor"), "");
    EXPECT_EQ(textOf(p2, "ql_too241"), "");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "2 ==> 2 : P2 라마바 자료가 인쇄 되었습니다.");
    // Printing these notices leaves the visits' print date blank: no row may have a PRNDAT above a
    // space.
    EXPECT_EQ(column("QVSOCSD", "SELECT PRNDAT FROM IMRESVMT WHERE PRNDAT > ' '").size(), 0);
    w->close();
}

TEST_P(ItemScreens, ReadingSheetsPrintTheChosenExaminationsReading)
{
    QWidget* bare = open("PRN110F1", false);
    EXPECT_EQ(messages_.value(0), "사업장 정보가 없습니다.");
    bare->close();
    messages_.clear();

    QWidget* w = open("PRN110F1");
    EXPECT_EQ(listed(w), QStringList({"P1", "P2"}));
    clickRow(w, 1);
    markAll(w);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 2u);
    const auto& p1 = jobOf("P1");
    EXPECT_EQ(textOf(p1, "ql_title1"), "흉부촬영");
    EXPECT_EQ(textOf(p1, "qm_reatxt"), "폐야 깨끗함");  // RESLT3 before RESLT2
    EXPECT_EQ(textOf(p1, "ql_resnum"), "900101-1234567");
    EXPECT_EQ(textOf(p1, "ql_orddat"), "2025-03-31");
    EXPECT_EQ(textOf(p1, "ql_readat"), "2025-04-01");
    EXPECT_EQ(textOf(p1, "ql_prndat"), "2025-04-02");
    EXPECT_EQ(textOf(p1, "ql_custnm"), "한국상사");
    EXPECT_EQ(textOf(p1, "ql_haddrs"), "(04524) 서울시 중구");
    EXPECT_EQ(textOf(p1, "ql_hosnme"), "한국병원");
    const auto& p2 = jobOf("P2");
    EXPECT_EQ(textOf(p2, "qm_reatxt"), "우상엽 결절");  // without RESLT3
    EXPECT_EQ(textOf(p2, "ql_title1"), "흉부X선");       // by the visit's own year
    EXPECT_EQ(textOf(p2, "ql_sexage"), "F/" + grid(w)->cells(inot::ItemAge, 2));

    // The sputum cytology lists at once its visits and prints that reading.
    printers_.jobs.clear();
    // Clearing the jobs ended p1 and p2, so the checks below index the list directly. The click on
    // the radio button runs the query by itself; only P2 has a CY1001SP row.
    w->findChild<QRadioButton*>("rg_seltyp_1")->click();
    EXPECT_EQ(listed(w), QStringList({"P2"}));
    clickRow(w, 1);
    markAll(w);
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printers_.jobs.size(), 1u);
    EXPECT_EQ(textOf(printers_.jobs[0], "ql_title1"), "객담세포");
    EXPECT_EQ(textOf(printers_.jobs[0], "qm_reatxt"), "악성세포 없음");
    EXPECT_EQ(column("QVSOCSD", "SELECT PRNDAT FROM IMRESVMT WHERE PRNDAT > ' '").size(), 0);
    w->close();
}

// Every text of a page within the printable paper and over no other text.
static void expectFitsWithoutOverlaps(const report::Page& p)
{
    // Blank texts are left out, since they draw nothing and may lie over others. The pointers
    // refer into p.items, which stays unchanged here.
    QList<const report::Item*> texts;
    for (const report::Item& it : p.items)
        if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty())
            texts << &it;
    for (const report::Item* it : texts) {
        EXPECT_LE(it->rect.right(), p.paper.width() - 9.9) << it->name.toStdString();
        EXPECT_LE(it->rect.bottom(), p.paper.height() - 9.9) << it->name.toStdString();
    }
    // Compares each pair once. One rectangle is shrunk by 0.2 on every side, so neighbours may
    // touch: an overlap of 0.1 passes, one of 0.3 fails.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(texts[j]->rect))
                << p.report.toStdString() << ": " << texts[i]->name.toStdString() << " / "
                << texts[j]->name.toStdString();
}

TEST_P(ItemScreens, ThePagesFitThePaperWithoutOverlapsAndPrintTheirMarks)
{
    PDFPAGES_REQUIRE_TOOLS();
    for (const char* screen : {"PRN130F1", "PRN110F1"}) {
        printers_.jobs.clear();
        QWidget* w = open(screen);
        clickRow(w, 1);
        grid(w)->setCells(inot::ItemMark, 1, "◀");
        QMetaObject::invokeMethod(w, "bbt_printClick");
        ASSERT_EQ(printers_.jobs.size(), 1u) << screen;
        const report::Document& d = printers_.jobs[0].doc;
        ASSERT_EQ(d.pages.size(), 1) << screen;
        expectFitsWithoutOverlaps(d.pages[0]);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("page.pdf");
        ASSERT_TRUE(report::writePdf(d, pdf).ok);
        const QImage png = pdfpages::render(pdf, 1, dir.filePath("page"));
        const QStringList marks = QByteArray(screen) == "PRN130F1"
                                      ? QStringList{"ql_too112", "ql_too231", "ql_exmtp1", "lb_title"}
                                      : QStringList{"lb_title"};
        for (const QString& mark : marks) {
            // The item's place in the layout tells where to look for ink in the rendered image, so
            // text that is laid out but not drawn fails.
            const report::Item* at = d.pages[0].first(mark);
            ASSERT_TRUE(at) << mark.toStdString();
            EXPECT_GT(pdfpages::inkIn(png, d.pages[0], at->rect), 0.02) << mark.toStdString();
        }
        QStringList words;
        // The extracted words are joined without gaps, because a text may come back in several
        // pieces.
        for (const pdfpages::Word& word : pdfpages::words(pdf, 1))
            words << word.text;
        for (const char* word : QByteArray(screen) == "PRN130F1" ? std::vector<const char*>{"정기검진", "이치과"}
                                                                  : std::vector<const char*>{"흉부촬영", "깨끗함"})
            EXPECT_TRUE(words.join(QString()).contains(QString::fromUtf8(word))) << word;
        w->close();
    }
}

QVS_BOTH_ENGINES(ItemScreens);
