// The life-transition sheets and the older notice as laid out and as written
// to PDF: no text runs over another or off the paper, and the printed page
// carries the texts and the stamp where the model put them.
#include "PdfPages.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "reports/LifeOlderNotice.h"
#include "reports/LifePrescriptionSheets.h"

#include <QTemporaryDir>

namespace {

// Every box ticked and every text filled: the fullest pages.
lifesheet::Controls lspEverything()
{
    lifesheet::Controls c;
    // Covers names of three and four digits under both prefixes, such as cbx_ans132 and
    // cbx_an4212, without listing them. That makes 4201 entries per prefix, and names that match
    // no control just sit in the map.
    for (const char* prefix : {"cbx_ans", "cbx_an"})
        for (int i = 100; i <= 4300; ++i)
            c.boxes.insert(QLatin1String(prefix) + QString::number(i), true);
    // Short fields get two digits and the memos below a short phrase. A new field has to be added
    // to one of these lists, or its text goes unchecked for overlap.
    for (const char* e : {"ed_ans135", "ed_ans159", "ed_ans223", "ed_ans243", "ed_ans321", "ed_ans322", "ed_ans342",
                          "ed_ans440", "ed_ans559", "ed_ans581", "ed_an2211", "ed_an2212", "ed_an2213", "ed_an2214",
                          "ed_height", "ed_weight", "ed_waistv", "ed_bmival", "ed_ans541", "ed_ans542", "ed_ans543",
                          "ed_ans544", "ed_bolval", "ed_pulvl1", "ed_pulvl2"})
        c.texts.insert(QLatin1String(e), QStringLiteral("99"));
    for (const char* m : {"mm_ans132", "mm_ans133", "mm_ans222", "mm_remak2", "mm_remak3", "mm_remak4", "mm_remak5",
                          "mm_jugtxt", "mm_jugtx2", "mm_jugtx3", "mm_jugtx4", "mm_jugtx5", "mm_jugtx6", "ed_jugnme"})
        c.texts.insert(QLatin1String(m), QStringLiteral("가나다라 마바사"));
    // Ticked boxes do not reach this group. Item 3 is the one that lets the text of ed_ans322
    // print, so without it the sheet would not be at its fullest.
    c.radios.insert(QStringLiteral("rg_ans322"), 3);
    return c;
}

report::Document lspSheet(const QString& anstyp)
{
    report::Document doc;
    lifesheet::Print({.anstyp = anstyp, .orddat = "2024-01-05", .name = "홍길동", .sex = "M", .doctorCode = "DR01",
                      .doctorName = "김의사", .controls = lspEverything()},
                     false, [&doc](const report::Document& d) {
                         doc = d;
                         return report::OutputResult{};
                     });
    return doc;
}

// The older notice takes ready-made texts, such as the shortened resident number with sex and age,
// so it can be laid out without a database. All five tabs are shown and twenty answers given, to
// fill both pages.
report::Document lspOlder()
{
    report::Document doc;
    lifeoldnotice::Print({.name = "홍길동", .resident = "700101-1(M/54)", .workplaceName = "한국상사",
                          .department = "총무", .orddat = "2008-01-05", .jugdat = "2008-01-10", .prndat = "2008-01-12",
                          .licence = "12345", .doctorName = "김의사", .doctorCode = "DR01",
                          .shownTabs = {"1", "2", "3", "4", "5"}, .controls = lspEverything(),
                          .depression20 = QString(20, u'1')},
                         false, [&doc](const report::Document& d) {
                             doc = d;
                             return report::OutputResult{};
                         });
    return doc;
}

// Labels that sit inside another text's parentheses or blanks by design.
bool lspInside(const QString& name)
{
    // Names listed here are left out of the overlap check and of the paper edge check as well, so
    // a label belongs here only if it really sits inside another text.
    static const QStringList inside = {"ql_que2211", "ql_que2221", "ql_que2222", "ql_que2231", "ql_height",
                                       "ql_weight",  "ql_waistv",  "ql_bmival",  "ql_que541",  "ql_que542",
                                       "ql_que543",  "ql_que544",  "ql_val320",  "ql_val330",  "ql_val530",
                                       "ql_bolval",  "ql_pulval",  "ql_jugnme"};
    return inside.contains(name);
}

// Collects the visible texts of each page, then checks them against the paper edge and against
// each other. Non-fatal checks are used, so one run lists every clash with its report and item
// names.
void lspExpectApart(const report::Document& doc)
{
    for (const report::Page& p : doc.pages) {
        QList<const report::Item*> placed;
        // Blank texts are skipped: their rectangles may lie over others without anything showing
        // in print.
        for (const report::Item& it : p.items)
            if (it.kind == report::ItemKind::Text && !it.lines.join("").trimmed().isEmpty() && !lspInside(it.name))
                placed << &it;
        for (const report::Item* it : placed) {
            // Right and bottom edges must stay 9.9 units inside the paper: on a page 210 wide, a
            // text may reach 200.1.
            EXPECT_LE(it->rect.right(), p.paper.width() - 9.9) << p.report.toStdString() << ": " << it->name.toStdString();
            EXPECT_LE(it->rect.bottom(), p.paper.height() - 9.9) << p.report.toStdString() << ": " << it->name.toStdString();
        }
        // Starting j after i compares each pair once and no text with itself. One rectangle is
        // shrunk by 0.2 on each side, so neighbours that touch or overlap by a hair pass: a text
        // ending at 50.0 counts as ending at 49.8 and clears one starting at 49.9.
        for (int i = 0; i < placed.size(); ++i)
            for (int j = i + 1; j < placed.size(); ++j)
                EXPECT_FALSE(placed[i]->rect.adjusted(0.2, 0.2, -0.2, -0.2).intersects(placed[j]->rect))
                    << p.report.toStdString() << ": " << placed[i]->name.toStdString() << " / "
                    << placed[j]->name.toStdString();
    }
}

}  // namespace

TEST(LifeSheetPages, NoTextRunsOverAnotherOrOffThePaper)
{
    for (const char* anstyp : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(anstyp);
        const report::Document d = lspSheet(QLatin1String(anstyp));
        // Checked first, because a document without pages would pass the overlap check with
        // nothing to compare.
        ASSERT_EQ(d.pageCount(), 1);
        lspExpectApart(d);
    }
    const report::Document older = lspOlder();
    ASSERT_EQ(older.pageCount(), 2);
    lspExpectApart(older);
}

TEST(LifeSheetPages, TheWrittenPdfCarriesTheTextsAndTheStamp)
{
    PDFPAGES_REQUIRE_TOOLS();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString savedDir = G_LogoDir;
    G_LogoDir = dir.path() + u'/';
    // A solid dark square, so nearly all of the stamp's place should show ink once rendered.
    QImage stamp(40, 40, QImage::Format_RGB32);
    stamp.fill(Qt::darkBlue);
    ASSERT_TRUE(stamp.save(G_LogoDir + "DR01.jpg"));
    // The stamp's item has a different name on each sheet. The words are written without spaces to
    // match the way the page text is gathered below.
    struct Case {
        const char* anstyp;
        const char* stampImage;
        QStringList words;
    } cases[] = {
        {"1", "QRImage6", {"(금연)처방전", "홍길동", "■니코틴대체요법이필요합니다.", "김의사"}},
        {"5", "QRImage10", {"(비만)처방전", "■협심증/심근경색", "성공적인체중조절을위해서는정기적인관리가필요합니다."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anstyp);
        const report::Document d = lspSheet(QLatin1String(c.anstyp));
        const QString pdf = dir.path() + QStringLiteral("/sheet%1.pdf").arg(QLatin1String(c.anstyp));
        ASSERT_TRUE(report::writePdf(d, pdf).ok);
        // The extracted words are joined with nothing between them, so spacing in the layout does
        // not matter: the title " ( 금 연 )  처  방  전 " is found as "(금연)처방전". A box and its label
        // also become one string, which shows that the mark stands right before its text.
        QString all;
        for (const pdfpages::Word& w : pdfpages::words(pdf, 1))
            all += w.text;
        for (const QString& w : c.words)
            EXPECT_TRUE(all.contains(w)) << w.toStdString();
        // The model counts pages from 0 and the PDF helpers from 1, so pages[0] here and page 1
        // there are the same page.
        const report::Page& page = d.pages[0];
        const report::Item* at = page.first(QLatin1String(c.stampImage));
        ASSERT_TRUE(at);
        const QImage png = pdfpages::render(pdf, 1, dir.path() + QStringLiteral("/page") + QLatin1String(c.anstyp));
        // The model's own rectangle says where to look in the rendered page, so a stamp drawn
        // elsewhere or at a smaller size fails. Trimming 0.5 from each side keeps soft edges out
        // of the measure, and more than nine tenths of the rest must be inked.
        EXPECT_GT(pdfpages::inkIn(png, page, at->rect.adjusted(0.5, 0.5, -0.5, -0.5)), 0.9);
    }
    G_LogoDir = savedDir;
}
