// The tax invoice and the examination statement as page models, and the sheets
// of the tax-invoice exports.
#include "screens/claims/TREQ050F2.h"
#include "platform/core/Format.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "screens/claims/TREQ050F1Rules.h"
#include "support/Workbook.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds a filled invoice in which only the amount and the reduction vary. The other values are
// fixed and differ from one another, so a value printed in the wrong place is noticed. The two
// claim lines stay at 53,000 and 40,000 and are not meant to add up to the amount. The digit boxes
// are dereferenced at once, so the amount has to be one that digitBoxes can split.
req050::InvoicePage samplePage(qint64 amount, qint64 reduction)
{
    req050::InvoicePage p;
    p.CUSTNM = "한빛본사";
    p.SAUPNO = "987-65-43210";
    p.CEONME = "김대표";
    p.address = "서울시 종로 2";
    p.RECNUM = "R-77";
    p.mailZip = "123-456";
    p.mailAddress = "우편주소 3층";
    p.period = "2025-03-05 ~ 2025-03-06";
    p.writeDate = "2025-03-10";
    p.amount = fmt::Money(amount);
    p.boxes = *req050::digitBoxes(amount);
    p.reduction = reduction;
    p.printDate = "2025년 03월 10일";
    p.deadline = "2025년 04월 04일까지";
    p.guidance = "입금 계좌: 국민 000";
    p.factors = "소음, 분진";
    p.hosNumber = "111-22-33333";
    p.hosCeo = "박원장";
    p.claims = {{"특수+일반", "2", "53,000"}, {"일반", "1", "40,000"}};
    return p;
}

QString text(const report::Page& page, const QString& name)
{
    const report::Item* item = page.first(name);
    return item ? item->lines.join(u'\n') : QStringLiteral("<none>");
}

}  // namespace

TEST(TaxInvoicePage, ValuesStandAtTheirPlacesOnBothCopiesAndTheStub)
{
    auto form = req050::makeTaxInvoiceForm();
    // The form is filled first and laid out afterwards, because the layout turns the values it
    // finds into placed items.
    req050::fillInvoice(*form, samplePage(-120000, 0));
    const report::Document doc = report::layout(form->report("QuickRep1"));
    ASSERT_EQ(doc.pages.size(), 1);
    const report::Page& page = doc.pages[0];
    // Positions from the band's corner: the page's margins are 5 mm left and 10 mm top.
    struct Case {
        const char* name;
        double left, right, top;  // one of left and right is checked, the other is -1
        const char* text;
    };
    // The digit boxes fill from the right with the sign directly before the first digit. For
    // -120,000 box 01 stays empty, box 03 holds the minus, box 04 the 1 and box 19 the last 0. A
    // reduction of zero is printed as 0원, and ql_saupn5 is checked for its height on the page
    // only.
    const Case cases[] = {
        {"ql_cstnm2", 21.2, -1, 42.1, "한빛본사"},     {"ql_cstnm3", 21.2, -1, 131.0, "한빛본사"},
        {"ql_taxam1", -1, 98.7, 64.3, "-120,000원"},   {"QRLabel3", -1, 98.7, 67.5, "0원"},
        {"QRLabel4", -1, 98.7, 155.8, "0원"},          {"QRLabel1", 1.1, -1, 104.5, "합계:"},
        {"ql_taxam4", -1, 53.7, 192.6, "-120,000원"},  {"ql_taxamt", 79.4, -1, 120.9, "-120,000원"},
        {"ql_hosnum", 79.4, -1, 57.9, "111-22-33333"}, {"ql_saupn5", -1, -1, 241.3, "987-65-43210"},
        {"ql_recnum", 1.3, -1, 1.3, "R-77"},           {"ql_zipcod", -1, 187.3, 18.5, "123-456"},
        {"ql_taxa01", 150.0, -1, 213.0, ""},           {"ql_taxa03", 160.1, -1, 213.0, "-"},
        {"ql_taxa04", 165.1, -1, 213.0, "1"},          {"ql_taxa19", 46.0, -1, 225.4, "0"},
    };
    for (const Case& c : cases) {
        const report::Item* item = page.first(c.name);
        // An empty box may be missing from the page or be there without text; both count as empty,
        // and its position is not checked.
        if (!*c.text) {
            EXPECT_TRUE(!item || item->lines.join("").isEmpty()) << c.name << ": an empty box";
            continue;
        }
        // Stops before the item is dereferenced below.
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->lines.join(u'\n'), QString::fromUtf8(c.text)) << c.name;
        // Item positions count from the paper's edge, so the margin comes off first: ql_recnum,
        // expected at 1.3, lies 11.3 mm down the page. The tolerance of 0.05 matches table values
        // given to one decimal.
        EXPECT_NEAR(item->rect.top() - 10, c.top, 0.05) << c.name;
        if (c.left >= 0) {
            EXPECT_NEAR(item->rect.left() - 5, c.left, 0.05) << c.name;
        }
        if (c.right >= 0) {
            EXPECT_NEAR(item->rect.right() - 5, c.right, 0.05) << c.name;
        }
    }
    EXPECT_EQ(page.first("ql_contnm"), nullptr) << "the contact person is not printed";
    // The first note carries the issue date and the second the deadline and the payment guidance;
    // both end with the hazard factors.
    EXPECT_EQ(text(page, "qm_remark"), "◈ 발행일자: 2025년 03월 10일\n\n\n◈ 유해인자\n소음, 분진");
    EXPECT_EQ(text(page, "qm_remak2"),
              "◈ 납부기한: 2025년 04월 04일까지\n\n\n입금 계좌: 국민 000\n\n\n◈ 유해인자\n소음, 분진");
    // Kind, head count and amount are separate memos with one line per claim, so they read as
    // table rows only if each keeps the same order and number of lines.
    EXPECT_EQ(text(page, "qm_exmknd"), "특수+일반\n일반");
    EXPECT_EQ(text(page, "qm_exmcn2"), "2명\n1명");
    EXPECT_EQ(text(page, "qm_exmamt"), "53,000원\n40,000원");
}

TEST(TaxInvoicePage, AReductionIsNamedUnderTheKindsOfBothCopies)
{
    struct Case {
        qint64 reduction;
        const char* kinds;
    };
    const Case cases[] = {{100000, "특수+일반\n일반\n\n\n감면액 : 100,000원"}, {0, "특수+일반\n일반"}};
    for (const Case& c : cases) {
        // A new form for each case, so the reduction line of the first cannot linger in the
        // second, which expects none.
        auto form = req050::makeTaxInvoiceForm();
        req050::fillInvoice(*form, samplePage(900000, c.reduction));
        for (const char* memo : {"qm_exmknd", "qm_exmkn2"})
            EXPECT_EQ(form->memo(memo).lines.join(u'\n'), QString::fromUtf8(c.kinds)) << memo << " " << c.reduction;
    }
}

TEST(StatementPages, RowsAreTallForSpecialKindsOrManyLinesAndTheHeaderRepeats)
{
    std::vector<req010::StatementRow> rows;
    const req010::KindNames kinds = {{"01", "일반검진"}, {"02", "특수검진"}};
    for (int i = 0; i < 40; ++i) {
        // Rows 0 and 1 differ in the package code alone, with one hazard line each. Rows 2 and 3
        // share a code and differ in the number of lines, six against one. Each reason for a tall
        // row is thus tested by itself.
        const QString pkg = i == 0 ? "00102" : i == 1 ? "00202" : "00302";
        const QStringList lines = i == 2 ? QStringList({"a", "b", "c", "d", "e", "f"}) : QStringList({"소음"});
        rows.push_back(
            req010::statementRow("20250305", "8001011234561", QString("김%1").arg(i), pkg, lines, "1000", kinds));
    }
    // The workplace number goes in as bare digits and comes out in the page heading as
    // 123-45-67890.
    const req010::StatementHeader header =
        req010::statementHeader("한국병원", "20250305", "20250305", "한빛산업", "1234567890", "", rows);
    auto form = req050::makeTaxInvoiceForm();
    req050::fillStatement(*form, header, rows);
    const report::Document doc = report::layout(form->report("QuickRep2"));
    // Forty rows are there to overflow one page; with a single page the repeated heading would not
    // be tested.
    ASSERT_GE(doc.pages.size(), 2);
    for (const report::Page& page : doc.pages) {
        EXPECT_EQ(text(page, "ql_title"), " 검 진 내 역 서 ");
        EXPECT_EQ(text(page, "ql_cstnme"), "한빛산업(123-45-67890)");
        EXPECT_EQ(text(page, "ql_Locatenm2"), "한국병원 산업보건센터");
        const QStringList titles = {"순번",     "검진일자",       "주민등록번호", "수진자명",
                                    "검진종류", "유  해  인  자", "비보험금액"};
        for (int c = 0; c < titles.size(); ++c)
            EXPECT_EQ(text(page, QString("ql_head%1").arg(c + 1)), titles[c]) << c;
    }
    const QList<const report::Item*> lines = doc.pages[0].find("ql_hline1");
    // Four rows have to be on the first page before they are indexed. The height of each row's
    // line stands for the height of the row.
    ASSERT_GE(lines.size(), 4);
    // "01" at characters 2-3, then at 4-5 nothing special but six lines, then short.
    EXPECT_NEAR(lines[0]->rect.height(), req050::kTallRow, 0.01);
    EXPECT_NEAR(lines[1]->rect.height(), req050::kShortRow, 0.01);
    EXPECT_NEAR(lines[2]->rect.height(), req050::kTallRow, 0.01);
    EXPECT_NEAR(lines[3]->rect.height(), req050::kShortRow, 0.01);
    const report::Page& last = doc.pages.last();
    // Forty rows of 1,000 each, summed on the last page.
    EXPECT_EQ(text(last, "ql_totamt"), "40,000");
    // The last row has no bottom line: the summary's box closes the table.
    int bottoms = 0;
    for (const report::Page& page : doc.pages)
        bottoms += int(page.find("ql_toplin").size());
    // One line under each of the 40 rows but the last, counted across all pages.
    EXPECT_EQ(bottoms, 39);
}

TEST(InvoiceSheets, TheStatementSheetEndsInOneTotalRowWithNumbersForAmountsAndDatesForDays)
{
    const req010::KindNames kinds = {{"01", "일반검진"}};
    std::vector<req010::StatementRow> rows;
    for (const char* amount : {"1000", "2500", "300"})
        rows.push_back(req010::statementRow("20250305", "8001011234561", "김", "00101", {"소음"}, amount, kinds));
    // Three visits fill sheet rows 6 to 8, below the headings in row 5, which puts the total in
    // row 9.
    const QList<billing::Cell> cells =
        req050::statementSheet("한빛본사", "9876543210", "20250305", "20250306", rows, 3);
    auto at = [&](int r, int c) {
        for (const billing::Cell& cell : cells)
            if (cell.row == r && cell.col == c)
                return cell;
        return billing::Cell{r, c, "<none>"};
    };
    QTemporaryDir dir;
    // The sheet is written and read back because whether a cell is a number or a date shows only
    // in the workbook; the text is checked on the cells themselves.
    ASSERT_TRUE(excel::WriteSheet(dir.filePath("statement.xlsx"), cells));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(dir.filePath("statement.xlsx"));
    struct Case {
        int row, col;
        const char* text;
        bool number, date;
    };
    // The total is 1,000 + 2,500 + 300 = 3,800. Amounts have to arrive as numbers and visit days
    // as dates, while the masked resident number and the period line stay text.
    const Case cases[] = {
        {1, 2, "검진내역서", false, false},
        {2, 1, "한빛본사(987-65-43210)", false, false},
        {3, 1, "실시기간: 2025-03-05~2025-03-06", false, false},
        {5, 5, "유해인자(3)", false, false},
        {6, 1, "2025-03-05", false, true},
        {6, 2, "800101-1******", false, false},  // the workplace's sheet: the number masked
        {6, 6, "1,000", true, false},
        {8, 6, "300", true, false},
        {9, 5, "합계", false, false},
        {9, 6, "3,800", true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(at(c.row, c.col).text, QString::fromUtf8(c.text)) << c.row << "," << c.col;
        // Turns row and column into a sheet reference: row 6, column 6 becomes F6. One letter is
        // enough for the columns used here.
        const xlsx::Cell written = sheet.value(QChar(u'A' + c.col - 1) + QString::number(c.row));
        EXPECT_EQ(written.number, c.number) << c.row << "," << c.col;
        EXPECT_EQ(written.date, c.date) << c.row << "," << c.col;
    }
    // Nothing follows the total row.
    EXPECT_EQ(at(10, 5).text, "<none>");
    // Without visits: the heading rows only, no total.
    const QList<billing::Cell> empty = req050::statementSheet({}, {}, {}, {}, {}, 0);
    // With no visits the first row below the headings, row 6, has to stay empty.
    for (const billing::Cell& c : empty)
        EXPECT_LE(c.row, 5);
}

TEST(InvoiceSheets, AListSheetWritesTheGridRowsUnderTheTitle)
{
    const QList<QStringList> rows = {{"순번", "사업장명(1)", "전표번호", "청구인원", "청구금액"},
                                     {"1", "한빛", "202503-1", "2", "-53,000"}};
    const QList<billing::Cell> cells = req050::listSheet("2024-01-01~2024-01-31  세금계산서발행내역", rows);
    // One title cell and two grid rows of five columns make 11.
    ASSERT_EQ(cells.size(), 11);
    EXPECT_EQ(cells[0].row, 1);
    EXPECT_EQ(cells[0].col, 4);
    EXPECT_EQ(cells[0].text, "2024-01-01~2024-01-31  세금계산서발행내역");
    // The grid begins in sheet row 4, so row 4, column 1 is rows[0][0] and the data row lands in
    // row 5.
    for (const billing::Cell& c : cells.mid(1))
        EXPECT_EQ(c.text, rows[c.row - 4][c.col - 1]);
    QTemporaryDir dir;
    ASSERT_TRUE(excel::WriteSheet(dir.filePath("list.xlsx"), cells));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(dir.filePath("list.xlsx"));
    for (const char* number : {"A5", "D5", "E5"})
        EXPECT_TRUE(sheet.value(number).number) << number;
    // The amount loses its comma and keeps its sign, so it can be summed in the sheet.
    EXPECT_EQ(sheet.value("E5").text, "-53000");
    // Headings and names stay text, and so does the invoice number 202503-1 in spite of its
    // digits.
    for (const char* text : {"A4", "B5", "C5"})
        EXPECT_FALSE(sheet.value(text).number) << text;
}
