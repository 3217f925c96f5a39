/*
 * Builds sample forms, lays them out as documents, writes them to PDF in a temporary directory and
 * checks the files through outside programs that extract text, rasterise pages and read barcodes.
 * Because those programs share no code with the writer, the tests compare the layout's millimetre
 * positions with what another PDF reader finds. The helpers run a tool, parse its word boxes and
 * convert units. Failure cases check the returned result and the directory's contents instead, and
 * the underline test examines pixels rendered directly from a laid-out page.
 */
#include "platform/report/Pdf.h"
#include "Support.h"
#include "platform/report/Layout.h"
#include "support/FullDisk.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace report;

namespace {

// Skips a test whose outside tool is missing; under CI the tools must be there.
#define REQUIRE_TOOLS(...)                                                           \
    do {                                                                             \
        for (const char* tool : {__VA_ARGS__})                                       \
            if (!reporttest::haveTool(tool)) {                                       \
                if (!qEnvironmentVariableIsEmpty("CI"))                              \
                    FAIL() << tool << " is not installed (scripts/install-deps.sh)"; \
                GTEST_SKIP() << tool << " is not installed";                         \
            }                                                                        \
    } while (0)

// Returns standard output only. A program that cannot start gives an empty string, so the failure
// shows up in the caller's expectation on the text.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    QString text;
    QRectF box;  // points from the page's top left
};

// Pages count from 1 here, as in the tool, while Document::pages counts from 0. Giving the same
// number to -f and -l limits the output to that page.
QList<Word> words(const QString& pdf, int page)
{
    const QString html =
        run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
    // Groups 1 to 4 are the left, top, right and bottom edges, group 5 the text. The text is taken
    // as printed, with no HTML entities decoded.
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out << Word{m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))};
    }
    return out;
}

// The word that begins with the text (the tool joins words set close together).
const Word* findWord(const QList<Word>& ws, const QString& text)
{
    // The result points into the caller's list, so that list must outlive it. The first match in
    // the tool's order wins.
    for (const Word& w : ws)
        if (w.text.startsWith(text))
            return &w;
    return nullptr;
}

// A point is 1/72 inch and an inch is 25.4 mm: 52.9 mm gives about 149.95 pt and 24.9 mm about
// 70.58 pt.
double pt(double mm)
{
    return mm / 25.4 * 72;
}

// The form dies on return and only the laid-out Document survives. The tests rely on 40 rows
// filling two pages and 3 rows fitting on one.
Document pdfSample(int rows)
{
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(reporttest::resultRows(rows, 3)));
    return layout(*form);
}

// The specimen label: a custom page of 52.9 x 24.9 mm with 2 mm top and bottom margins.
std::unique_ptr<Form> label(const QString& number)
{
    auto f = std::make_unique<Form>("TIMD019F1");
    Report& r = f->addReport("QuickRep1", PageSetup::custom(52.9, 24.9).margins(0, 2, 0, 2), Unit::Mm);
    // The margins leave 24.9 - 4 = 20.9 mm, slightly less than this band's 21.2 mm, yet the label
    // has to stay on a single page.
    Band& b = r.addTitle("QRBand1", 21.2);
    b.addLabel("ql_spcnum", {2.6, 0.5, 30, 4}, number, Font::pt("굴림체", 9));
    // Code 39 uses the asterisk as its start and stop character. A reader strips both, so the
    // expected scan result is the bare number.
    b.addBarcode("ql_barcod", {2.9, 4.0, 45.0, 9}, 23).setAlign(Align::Center).setText("*" + number + "*");
    b.addLabel("ql_roomnm", {2.6, 13.2, 40, 3}, "채혈실", Font::pt("굴림체", 7));
    return f;
}

}  // namespace

TEST(ReportPdf, SampleTurnsIntoPagesWithTheTextsAtTheModelsPositionsAndAReadableBarcode)
{
    REQUIRE_TOOLS("pdftoppm", "pdftotext", "zbarimg");
    QTemporaryDir dir;
    const Document d = pdfSample(40);
    const QString path = dir.filePath("list.pdf");
    const PdfResult r = writePdf(d, path);
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.pages, 2);

    // The tool adds the page number to the given prefix, with a single digit as long as there are
    // fewer than ten pages.
    QProcess::execute("pdftoppm", {"-r", "300", "-png", path, dir.filePath("page")});
    EXPECT_TRUE(QFile::exists(dir.filePath("page-1.png")));
    EXPECT_TRUE(QFile::exists(dir.filePath("page-2.png")));

    // Each Korean text stands where the model put it (its left edge and its line's top).
    for (int page : {1, 2}) {
        const QList<Word> ws = words(path, page);
        for (const char* name : {"ql_patnm4", "ql_cap41", "ql_Locatenm4", "ql_exmnm4", "ql_grpnm4"}) {
            const Item* it = d.pages[page - 1].first(name);
            ASSERT_NE(it, nullptr) << name;
            // The tool splits text at blanks, so only the first word of the first line can be
            // looked up, and its left edge is also the line's.
            const QString first = it->lines.first().split(u' ').first();
            const Word* w = findWord(ws, first);
            ASSERT_NE(w, nullptr) << qPrintable(first) << " on page " << page;
            EXPECT_NEAR(w->box.left(), pt(it->rect.left()), 1.0) << name;
            EXPECT_NEAR(w->box.top(), pt(it->rect.top()), 1.5) << name;
        }
    }
    const QList<Word> last = words(path, 2);
    EXPECT_NE(findWord(last, "항목40"), nullptr);

    // Every font is embedded, so the page prints the same on any machine.
    if (reporttest::haveTool("pdffonts")) {
        // The first two lines are the column names and the dashes under them.
        const QStringList fonts = run("pdffonts", {path}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        EXPECT_FALSE(fonts.isEmpty());
        // The pattern is anchored at the line's end because font names and types may contain
        // blanks. Counted from there come the object number and generation, then the uni, sub and
        // emb columns; only emb must be yes.
        for (const QString& line : fonts)
            EXPECT_TRUE(line.contains(QRegularExpression(R"(\byes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$)")))
                << qPrintable(line);
    }

    const QString code = run("zbarimg", {"-q", dir.filePath("page-1.png")});
    EXPECT_EQ(code.trimmed(), "CODE-39:12345678");
}

TEST(ReportPdf, LabelPageHasItsSizeAndItsBarcodeReads)
{
    REQUIRE_TOOLS("pdftoppm", "pdfinfo", "zbarimg");
    QTemporaryDir dir;
    auto f = label("24050210001");
    const Document d = layout(*f);
    ASSERT_EQ(d.pageCount(), 1);
    // 2 mm of top margin plus the label's own 0.5 mm inside the band.
    EXPECT_NEAR(d.pages[0].first("ql_spcnum")->rect.top(), 2.5, 1e-9);
    const QString path = dir.filePath("label.pdf");
    ASSERT_TRUE(writePdf(d, path).ok);
    const QString info = run("pdfinfo", {path});
    const auto m = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(info);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(info);
    // Half a point leaves room for a page size rounded to whole points: 70.58 may be reported as
    // 71.
    EXPECT_NEAR(m.captured(1).toDouble(), pt(52.9), 0.5);
    EXPECT_NEAR(m.captured(2).toDouble(), pt(24.9), 0.5);
    QProcess::execute("pdftoppm", {"-r", "600", "-png", path, dir.filePath("label")});
    EXPECT_EQ(run("zbarimg", {"-q", dir.filePath("label-1.png")}).trimmed(), "CODE-39:24050210001");
}

TEST(ReportPdf, AFileThatCannotBeWrittenLeavesNothingAndNamesThePath)
{
    QTemporaryDir dir;
    const Document d = pdfSample(3);
    const QString missing = dir.filePath("no/such/folder/list.pdf");
    const PdfResult r = writePdf(d, missing);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(missing)) << qPrintable(r.error);
    EXPECT_FALSE(QFile::exists(missing));

    // An old file stays as it was when the new one fails, and is replaced when it succeeds.
    const QString path = dir.filePath("list.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // A document without pages is refused, which makes the write fail although the path itself is
    // writable.
    EXPECT_FALSE(writePdf(Document(), path).ok);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "old");
    // An open QFile cannot be opened again, and the second read must open whatever file the path
    // names after the write.
    old.close();
    ASSERT_TRUE(writePdf(d, path).ok);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_TRUE(old.readAll().startsWith("%PDF"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.pdf"});  // no temporary left
}

TEST(ReportPdf, AFullDiskSaysSoAndKeepsTheOlderFile)
{
    if (!FullDisk::available())
        GTEST_SKIP() << "the full-disk shim is not loaded";
    QTemporaryDir dir;
    const QString path = dir.filePath("list.pdf");
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // The first pass runs out of space after 4096 bytes. The second allows 64 MiB, more than the
    // sample needs, so the error comes only when the data is synced.
    for (const bool syncFails : {false, true}) {
        PdfResult r;
        {
            // The inner block ends the simulated full disk before the checks read the directory.
            FullDisk full(dir.path(), syncFails ? (1 << 26) : 4096, syncFails);
            r = writePdf(pdfSample(3), path);
        }
        EXPECT_FALSE(r.ok);
        // The error carries the Korean message for the user, the detail the system's own text.
        EXPECT_TRUE(r.error.contains("디스크에 남은 공간이 없습니다.")) << qPrintable(r.error);
        EXPECT_TRUE(r.detail.contains("No space left on device")) << qPrintable(r.detail);
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "old");
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"list.pdf"});
    }
}

TEST(ReportPdf, MixedPapersKeepTheirSizes)
{
    REQUIRE_TOOLS("pdfinfo");
    QTemporaryDir dir;
    // Three rows make one page, which puts the appended label on page 2.
    Document d = pdfSample(3);
    auto f = label("1");
    d.append(layout(*f));
    const QString path = dir.filePath("mixed.pdf");
    ASSERT_TRUE(writePdf(d, path).ok);
    const QString info = run("pdfinfo", {"-f", "1", "-l", "2", path});
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+1 size:\s+595 x 842 pts \(A4\))"))) << qPrintable(info);
    // 149.95 x 70.58 pt appears in whole points as 150 x 71. The line break right after the unit
    // means no paper name follows, unlike the A4 page.
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Page\s+2 size:\s+150 x 71 pts\n)"))) << qPrintable(info);
}

TEST(ReportPdf, ReportsWrittenPageByPageGiveTheSamePages)
{
    REQUIRE_TOOLS("pdftotext");
    QTemporaryDir dir;
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(reporttest::resultRows(40, 3)));
    // This overload takes the reports themselves instead of a finished Document. The form owns
    // them and has to stay alive during the call.
    const PdfResult r = writePdf(QList<Report*>{&form->report("QuickRep4")}, dir.filePath("streamed.pdf"));
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    EXPECT_EQ(r.pages, 2);
    const QList<Word> ws = words(dir.filePath("streamed.pdf"), 2);
    EXPECT_NE(findWord(ws, "항목40"), nullptr);
}

namespace {

// A line with blanks in each designed family and alignment, one underlined.
std::unique_ptr<Form> blanksForm()
{
    auto f = std::make_unique<Form>("TREQ050F2");
    Report& r = f->addReport("QuickRep1", PageSetup::a4Portrait(), Unit::Mm);
    Band& b = r.addTitle("QRBand1", 80);
    b.addLabel("ql_period", {10, 5, 120, 6}, "2027-01-02 ~ 2027-01-02", Font::pt("굴림체", 10));
    b.addLabel("ql_title", {10, 15, 120, 6}, "암검진 공단청구내역서 1 부", Font::pt("굴림", 10))
        .setAlign(Align::Center);
    b.addLabel("ql_total", {10, 25, 120, 6}, "합계 50,000 원", Font::pt("Arial", 10)).setAlign(Align::Right);
    b.addLabel("ql_under", {10, 35, 120, 8}, "공단 청구 금액", Font::pt("굴림체", 14).setUnderline());
    return f;
}

}  // namespace

TEST(ReportPdf, BlanksReadBackAsSpacesAndUnderlinesRunUnderThem)
{
    REQUIRE_TOOLS("pdftotext");
    QTemporaryDir dir;
    auto f = blanksForm();
    const Document d = layout(*f);
    const QString path = dir.filePath("blanks.pdf");
    ASSERT_TRUE(writePdf(d, path).ok);
    // The tool ends each page with a form feed, which would otherwise count as a control character
    // below.
    const QStringList lines = run("pdftotext", {path, "-"}).remove(u'\f').split(u'\n', Qt::SkipEmptyParts);
    for (const char* text :
         {"2027-01-02 ~ 2027-01-02", "암검진 공단청구내역서 1 부", "합계 50,000 원", "공단 청구 금액"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(text))) << text << " not in " << qPrintable(lines.join(" | "));
    for (const QString& line : lines)
        for (const QChar c : line)
            EXPECT_GE(c.unicode(), 0x20) << "control character " << int(c.unicode()) << " in " << qPrintable(line);
    // The words after a blank keep their places: the right-aligned line still ends at its edge.
    const auto onPage = words(path, 1);  // kept: the word found points into it
    const Word* won = findWord(onPage, "원");
    ASSERT_NE(won, nullptr);
    EXPECT_NEAR(won->box.right(), pt(d.pages[0].first("ql_total")->rect.right()), 1.0);

    // The underline is one stroke from the first word to the last, the blanks included.
    const Item* under = d.pages[0].first("ql_under");
    ASSERT_NE(under, nullptr);
    // The picture is rendered from the page model, not from the PDF just written.
    const QImage img = renderPage(d.pages[0], 300);
    const double f300 = 300 / 25.4;
    const int left = qRound(under->rect.left() * f300), right = qRound(under->rect.right() * f300);
    // Scanning starts at the baseline, so the bodies of the letters above it are left out.
    const int baseline = qRound((under->rect.top() + under->ascent) * f300);
    int best = -1, bestInk = 0, first = -1, last = -1;
    // For each pixel row, ink counts the dark pixels while a and z hold the first and last of
    // them. The row with the most ink is taken as the underline, the upper one on a tie.
    for (int y = baseline; y < qRound(under->rect.bottom() * f300); ++y) {
        int ink = 0, a = -1, z = -1;
        for (int x = left; x < right; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++ink;
                z = x;
                if (a < 0)
                    a = x;
            }
        if (ink > bestInk)
            best = y, bestInk = ink, first = a, last = z;
    }
    ASSERT_GE(best, 0) << "no underline";
    // An unbroken stroke has as many dark pixels as its span: from 100 to 199 with a gap of 10
    // there would be 90, not 100.
    EXPECT_EQ(bestInk, last - first + 1) << "the underline is broken at row " << best;
    // A short solid run, such as part of a letter below the baseline, must not pass for the
    // underline. In a box 120 mm wide, about 1417 pixels, the stroke has to exceed 354.
    EXPECT_GT(last - first, (right - left) / 4);
}
