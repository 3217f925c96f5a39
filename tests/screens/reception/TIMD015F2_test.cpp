/*
 * Fills the receipt form with sample values, lays it out to pages and checks the named text items
 * that result: their words, their places and that they don't overlap. DailyReceipt stores the
 * institution's name row and telephone before each test, since the fill routine reads both itself.
 * One test goes on to write a PDF and reads it back through external tools. The period report and
 * the choice of the payment form need no database and are tested without that fixture.
 */
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "platform/report/Pdf.h"
#include "records/master/RIMOCODMT.h"
#include "screens/reception/TIMD015F2.h"
#include "support/DbFixture.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Values of a card payment that the daily tests share; a test that needs other values changes its
// own copy. The resident number is given in full so that the masking to 900101-1****** can be
// checked, while the card number is already masked here.
receipt::DailyValues cardReceipt()
{
    receipt::DailyValues v;
    v.patnme = "홍길동";
    v.patnum = "P1";
    v.payDate = "2024-01-05";
    v.printDate = "2024-01-06";
    v.resno = "9001011234567";
    v.payForm = "카드";
    v.chargeTotal = "55,000";
    v.toCollect = "42,660";
    v.received = "42,660";
    v.kind = "일반";
    v.editIp = "10.1.2.3";
    // Both flags switch on the card parts of the form. The cash test clears them and leaves the
    // card fields below filled.
    v.cardGroups = v.saleBlock = true;
    v.cardnm = "비씨카드";
    v.cardno = "9410-****-****-1234";
    v.cardym = "2812";
    v.gamgno = "00912345";
    v.cardap = "30012345";
    v.cardhb = "00";
    v.ansmsg = "정상승인";
    return v;
}

// Looks on the first page only and gives nullptr for a document without pages. The pointer leads
// into the document, so it must not outlive it.
const report::Item* receiptItem(const report::Document& d, const char* name)
{
    return d.pages.isEmpty() ? nullptr : d.pages.first().first(QString::fromLatin1(name));
}

QString receiptText(const report::Document& d, const char* name)
{
    const report::Item* it = receiptItem(d, name);
    return it ? it->lines.join('\n') : QStringLiteral("<none>");
}

// Searches the PATH; findExecutable gives an empty string when the program isn't there.
bool receiptTool(const char* tool) { return !QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(); }

// Waits up to 60 seconds and returns standard output alone. The exit code is not passed on, so
// callers judge by the text or by the file the program leaves.
QString receiptRun(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

// The institution's lines are read by the receipt routine itself: the name from
// its code row, the telephone from the configuration.
class DailyReceipt : public DbTest {
protected:
    QStringList tables() const override { return {"IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        // Without a ready database neither the name row nor the telephone is set.
        if (!ready())
            return;
        RIMOCODMT().Insert({.GRPCOD = "HOS", .DTLCOD = "H01", .DTLNME = "한빛병원", .DTLSEQ = "1", .USETYP = "Y"});
        qvs::Config::setValue("Institution/Telephone", "02-123-4567");
    }
    void TearDown() override
    {
        // The telephone is a setting and not a table row, so it is reset by hand here. GoogleTest
        // calls TearDown even after SetUp has returned early.
        qvs::Config::setValue("Institution/Telephone", "");
        DbTest::TearDown();
    }
};

// Compares laid-out rectangles with form coordinates shifted by the page margins, then the texts
// that the fill routine derives by itself: masked number, telephone sentence, signature mark and
// institution name.
TEST_P(DailyReceipt, BothCopiesAtTheirPositionsWithTheInstitutionsLines)
{
    auto form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, cardReceipt());
    const report::Document d = report::layout(form->report("QuickRep3"));
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_GT(d.pages[0].paper.width(), d.pages[0].paper.height());  // landscape
    // Margins of 10 mm and 5 mm in units of 96 to the inch, about 37.80 and 18.90. So ql_pkgam5 at
    // 324, 185 on the form is expected at 361.80, 203.90 on the page.
    const double left = 10 / 25.4 * 96, top = 5 / 25.4 * 96;
    const struct {
        const char* name;
        double x, y;
        const char* text;
    } placed[] = {{"ql_pkgam5", 324, 185, "55,000"}, {"ql_pkgam6", 761, 185, "55,000"},
                  {"ql_recam5", 314, 300, "42,660"}, {"ql_cardno4", 316, 466, "9410-****-****-1234"},
                  {"ql_cardno", 740, 466, "9410-****-****-1234"}, {"ql_cardap7", 316, 616, "30012345"},
                  {"ql_prnip1", 303, 715, "10.1.2.3"}};
    for (const auto& p : placed) {
        const report::Item* it = receiptItem(d, p.name);
        // Stops the test at a missing item, because the next lines read through the pointer.
        ASSERT_NE(it, nullptr) << p.name;
        EXPECT_NEAR(it->rect.left(), left + p.x, 0.01) << p.name;
        EXPECT_NEAR(it->rect.top(), top + p.y, 0.01) << p.name;
        EXPECT_EQ(it->lines.join(""), QString::fromUtf8(p.text)) << p.name;
    }
    // The examinee takes the receipt away: the number masked as on the result sheet.
    EXPECT_EQ(receiptText(d, "ql_resno5"), "900101-1******");
    EXPECT_EQ(receiptText(d, "ql_resno6"), "900101-1******");
    EXPECT_EQ(receiptText(d, "ql_telnum"), "※ 결과 확인은 7일 후 문의 ( ☎ 02-123-4567 )");
    EXPECT_EQ(receiptText(d, "ql_signtp"), "전자");
    EXPECT_EQ(receiptText(d, "ql_stars1"), "한빛병원");  // title
    EXPECT_EQ(receiptText(d, "ql_stars2"), "한빛병원");  // foot
    EXPECT_EQ(receiptItem(d, "ql_recnum"), nullptr);  // disabled labels never print
}

// Every text of a card receipt filled to its widest keeps its own box: the
// telephone line stands in the right copy, clear of the left copy's card-sale
// block and of the "전자" mark.
TEST_P(DailyReceipt, NoTextLiesOverAnother)
{
    auto form = receipt::makeReceiptForm();
    receipt::DailyValues v = cardReceipt();
    v.kind = "일반+특수+배치전";
    v.saleAmount = "12,345,678";
    v.saleForm = "카드";
    receipt::FillDailyReceipt(*form, v);
    const report::Document d = report::layout(form->report("QuickRep3"));
    ASSERT_EQ(d.pageCount(), 1);
    // Pointers to the items of d, which must stay unchanged while they are in use.
    QList<const report::Item*> texts;
    for (const report::Item& it : d.pages[0].items)
        if (it.kind == report::ItemKind::Text && !it.lines.join("").isEmpty())
            texts << &it;
    // Guards the loop below, which would pass without comparing anything on an empty page.
    ASSERT_GT(texts.size(), 40);
    // Starting j at i + 1 takes each pair once and never sets a text against itself: 41 texts make
    // 820 pairs.
    for (int i = 0; i < texts.size(); ++i)
        for (int j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i]->rect.intersects(texts[j]->rect))
                << texts[i]->name.toStdString() << " " << texts[i]->lines.join("").toStdString() << " over "
                << texts[j]->name.toStdString() << " " << texts[j]->lines.join("").toStdString();
    const QRectF telephone = receiptItem(d, "ql_telnum")->rect;
    const double left = 10 / 25.4 * 96;
    EXPECT_GT(telephone.left(), left + 434);  // within the right copy
    EXPECT_LT(telephone.right(), left + 869);
}

// Fills the same form twice, so the second fill has to clear what the first one wrote. The cash
// values still carry the card's name and numbers; only the payment form and the two flags differ,
// so the flags must keep them off the paper.
TEST_P(DailyReceipt, ACashReceiptAfterACardOneKeepsNoCardValues)
{
    auto form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, cardReceipt());
    receipt::DailyValues cash = cardReceipt();
    cash.payForm = "현금";
    cash.cardGroups = cash.saleBlock = false;
    receipt::FillDailyReceipt(*form, cash);
    const report::Document d = report::layout(form->report("QuickRep3"));
    for (const char* name : {"ql_cardnm4", "ql_cardno", "ql_cardap7", "ql_recam7", "ql_signtp"}) {
        const QString t = receiptText(d, name);
        // A label may be left out of the layout or printed empty; both count as no value.
        EXPECT_TRUE(t == "<none>" || t.isEmpty()) << name << " " << t.toStdString();
    }
    EXPECT_EQ(receiptText(d, "ql_rectp6"), "현금");
}

TEST(PeriodReport, DetailLinesAndTotalsWithoutALogo)
{
    // The logo is a global, so one loaded earlier in the same process would otherwise reach this
    // report.
    G_LogoImage.clear();
    auto form = receipt::makeReceiptForm();
    QList<QStringList> rows;
    for (int i = 1; i <= 2; ++i)
        rows << QStringList{QString::number(i), "2024-01-05", "일반", "900101-1234567", "P1", "홍길동",
                            "2024-01-05", "42,660", "", "현금", "2.3"};
    // Total rows have the same columns as the detail rows but stop after the amount: label in cell
    // 6, amount in cell 7. The sum is 2 x 42,660 = 85,320.
    rows << QStringList{"", "", "", "", "", "", "현금", "85,320"} << QStringList{"", "", "", "", "", "", "카드", "0"}
         << QStringList{"", "", "", "", "", "", "합계", "85,320"};
    receipt::FillPeriodReport(*form,
                              {.period = "2024-01-01 ~ 2024-01-31",
                               .editIp = "10.1.2.3",
                               .cardTotal = "0",
                               .cashTotal = "85,320",
                               .grandTotal = "85,320"},
                              report::RowSource::fromRows(rows));
    const report::Document d = report::layout(form->report("QuickRep2"));
    ASSERT_EQ(d.pageCount(), 1);
    const report::Page& p = d.pages[0];
    // Two detail rows and three total rows make five lines.
    EXPECT_EQ(p.find("ql_orddt2").size(), 5);  // the total rows print as lines too
    // The last line is the grand total, so this also checks that the rows keep their order.
    EXPECT_EQ(p.find("ql_recam4").last()->lines.join(""), "85,320");
    EXPECT_EQ(p.first("ql_casam2")->lines.join(""), "85,320");
    EXPECT_EQ(p.first("ql_rectrm")->lines.join(""), "2024-01-01 ~ 2024-01-31");
    for (const report::Item& it : p.items)
        EXPECT_NE(it.kind, report::ItemKind::Picture);  // no logo configured
}

TEST_P(DailyReceipt, ThePdfPrintsItsTextsAndRendersAsALandscapePage)
{
    for (const char* tool : {"pdftotext", "pdftoppm"})
        if (!receiptTool(tool)) {
            // On a build server a missing tool fails the test, so the check can't drop out
            // unnoticed; elsewhere the test is skipped. A CI variable set to nothing counts as not
            // set.
            if (!qEnvironmentVariableIsEmpty("CI"))
                FAIL() << tool << " is not installed";
            GTEST_SKIP() << tool << " is not installed";
        }
    QTemporaryDir dir;
    const QString pdf = dir.filePath("receipt.pdf");
    auto form = receipt::makeReceiptForm();
    receipt::FillDailyReceipt(*form, cardReceipt());
    ASSERT_TRUE(report::writePdf(report::layout(form->report("QuickRep3")), pdf).ok);
    // The "-" makes pdftotext write to standard output, which receiptRun returns.
    const QString text = receiptRun("pdftotext", {pdf, "-"});
    EXPECT_TRUE(text.contains("9410-****-****-1234")) << text.toStdString();
    EXPECT_TRUE(text.contains("42,660"));
    EXPECT_TRUE(text.contains("홍길동"));
    EXPECT_FALSE(text.contains("9410123456781234"));
    // One masked number for each of the two copies.
    EXPECT_EQ(text.count("900101-1******"), 2) << text.toStdString();
    // The last seven digits of the resident number must not appear anywhere. The telephone doesn't
    // match, because a hyphen divides its 123-4567.
    EXPECT_FALSE(text.contains("1234567"));
    EXPECT_EQ(text.count("한빛병원"), 2) << text.toStdString();  // title and foot
    EXPECT_TRUE(text.contains("※ 결과 확인은 7일 후 문의 ( ☎ 02-123-4567 )")) << text.toStdString();
    // With -singlefile the picture is named page.png, without a page number. 24 dots to the inch
    // keep it small for the pixel loop below.
    receiptRun("pdftoppm", {"-r", "24", "-png", "-singlefile", pdf, dir.filePath("page")});
    const QImage page(dir.filePath("page.png"));
    ASSERT_FALSE(page.isNull());
    EXPECT_GT(page.width(), page.height());
    int dark = 0;
    // Counts pixels darker than middle grey; the comparison adds 1 or 0. A page that came out
    // blank would leave the count at 0.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            dark += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(dark, 50);  // the texts were drawn
}

// Supplies the engines that the TEST_P cases of DailyReceipt run on.
QVS_BOTH_ENGINES(DailyReceipt);

// The heading's payment form: the card when its slip is printed, though cash was
// paid on the receipt before; else the money the receipt holds.
TEST(DailyReceiptForm, TheHeadingNamesTheFormWhoseSlipItPrintsElseTheMoneyHeld)
{
    // The slip flag decides when both cash and card are held: with the slip the answer is card,
    // without it cash. With nothing held the text is empty.
    const struct {
        bool cash, card, slip;
        const char* form;
    } cases[] = {
        {true, false, false, "현금"}, {false, true, true, "카드"},  {true, true, true, "카드"},
        {true, true, false, "현금"},  {false, true, false, "카드"}, {false, false, false, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(receipt::PayFormText(c.cash, c.card, c.slip), QString::fromUtf8(c.form))
            << c.cash << c.card << c.slip;
}
