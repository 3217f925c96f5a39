/*
 * Lays out small reports in memory and checks the pages that result: where each item stands, its
 * text and font, and the problems that are told. A form holds reports, a report holds bands and a
 * band holds elements; layout() draws the rows from a RowSource, runs the bands' onPrint handlers
 * and returns a document whose page items are found by element name. Handlers change the form
 * while it prints, so the same form is often laid out again to see what stays behind. Further
 * tests cover row sources, number formats, Code 39 and font families.
 */
#include "platform/report/Layout.h"
#include "Support.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Barcode.h"
#include "platform/report/Fonts.h"
#include "platform/report/Render.h"
#include "support/KoreanSession.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

using namespace report;
using reporttest::resultRows;

namespace {

// Pins the print time, since the sample prints it on each page and the clock would otherwise
// change the expected text.
LayoutOptions fixedTime()
{
    LayoutOptions o;
    o.printTime = QDateTime(QDate(2024, 5, 2), QTime(9, 30));
    return o;
}

// The text row is counted from 0: 3 makes the fourth row the tall one.
Document sampleDocument(int rows, int textRow)
{
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(resultRows(rows, textRow)));
    return layout(*form, fixedTime());
}

// Gives one entry for each item of that name on the page, with the lines of a wrapped text joined
// by line breaks. The length of the list therefore tells how often the element was printed, and an
// empty list that it was not.
QStringList texts(const Page& page, const QString& name)
{
    QStringList out;
    for (const Item* it : page.find(name))
        out << it->lines.join(u'\n');
    return out;
}

// A small report: page header, detail, summary and page footer, each 10 mm, on
// a page whose body holds `perPage` detail rows.
struct Small {
    // The report lives in the form and r refers to it, so the form has to be declared, and thus
    // built, first.
    Form form{QStringLiteral("TSMALL")};
    Report& r;
    // Page header and footer take 20 mm and each detail row 10, so the default page is 50 mm high.
    // The summary is 10 mm as well and needs a free row's place, or it moves to a further page.
    explicit Small(int perPage = 3)
        : r(form.addReport(QStringLiteral("Rep"), PageSetup::custom(100, 20 + 10 * perPage), Unit::Mm))
    {
        // Without margins an item's place on the page is simply the sum of the bands above it and
        // its own offset.
        r.page.margins(0, 0, 0, 0);
        r.addPageHeader(QStringLiteral("Head"), 10)
            .addLabel(QStringLiteral("ql_head"), {0, 0, 50, 5}, QStringLiteral("머리"));
        Band& d = r.addDetail(QStringLiteral("Detail"), 10);
        d.addLabel(QStringLiteral("ql_row"), {0, 0, 50, 5});
        // Runs for every row before the band is placed, and copies the row's first cell into the
        // label.
        d.onPrint([](BandPrint& p) { p.form.setText(QStringLiteral("ql_row"), p.cell(0)); });
        r.addSummary(QStringLiteral("Sum"), 10)
            .addLabel(QStringLiteral("ql_sum"), {0, 0, 50, 5}, QStringLiteral("합계"));
        r.addPageFooter(QStringLiteral("Foot"), 10)
            .addPageNumber(QStringLiteral("ql_page"), {0, 0, 50, 5}, "{n} / {m}");
    }
    void rows(int n)
    {
        // Each row has a single cell, numbered from 1, so a row can be recognised on whichever
        // page it lands.
        QList<QStringList> rs;
        for (int i = 0; i < n; ++i)
            rs << QStringList{QStringLiteral("행%1").arg(i + 1)};
        r.setRows(RowSource::fromRows(rs));
    }
};

}  // namespace

// The sample result list: page header and footer on both pages, rows split
// where the page is full, the text row taller, the rules as designed.
TEST(SampleResultList, FortyRowsMakeTwoPagesWithTheDesignedRules)
{
    const Document d = sampleDocument(40, 3);
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(d.problems.isEmpty());
    for (const Page& p : d.pages) {
        EXPECT_EQ(p.paper, QSizeF(210, 297));
        EXPECT_EQ(texts(p, "ql_title4"), QStringList{" 검 사 결 과 표 "});
        EXPECT_EQ(texts(p, "ql_patnm4"), QStringList{"홍길동"});
        EXPECT_EQ(texts(p, "ql_prndat4"), QStringList{"2024-05-02 09:30"});
    }
    EXPECT_EQ(texts(d.pages[0], "ql_pageno4"), QStringList{"1 / 2"});
    EXPECT_EQ(texts(d.pages[1], "ql_pageno4"), QStringList{"2 / 2"});

    // Body from 47 mm (margin and header) to 279 mm (above the footer): 31 rows of 7 and one of 12.
    const auto rows1 = d.pages[0].find("ql_exmnm4");
    const auto rows2 = d.pages[1].find("ql_exmnm4");
    // 31 rows of 7 mm and one of 12 make 229 of the 232 mm of the body; one more would need 236,
    // so row 33 opens the second page.
    ASSERT_EQ(rows1.size(), 32);
    ASSERT_EQ(rows2.size(), 8);
    EXPECT_EQ(rows1.first()->lines, QStringList{"항목1"});
    EXPECT_EQ(rows2.first()->lines, QStringList{"항목33"});
    // The body starts at 47 mm and the label sits 1.5 mm below the top of its band.
    EXPECT_DOUBLE_EQ(rows1[0]->rect.top(), 48.5);
    EXPECT_DOUBLE_EQ(rows1[3]->rect.top() - rows1[2]->rect.top(), 7);
    EXPECT_DOUBLE_EQ(rows1[4]->rect.top() - rows1[3]->rect.top(), 12);  // the text row
    EXPECT_DOUBLE_EQ(rows2[0]->rect.top(), 48.5);                       // right under the header again

    // The text row: a memo instead of the result labels, three column lines of its full height.
    const auto memos = d.pages[0].find("qm_rsltx4");
    ASSERT_EQ(memos.size(), 1);
    EXPECT_EQ(memos[0]->lines, QStringList{"정상 소견입니다"});
    // One less than the 32 rows of the page, because the text row prints its memo in place of
    // these labels.
    EXPECT_EQ(d.pages[0].find("ql_rslt41").size(), 31);
    EXPECT_EQ(d.pages[0].find("ql_vertl3").size(), 31);
    // Counts the lines as high as the text row; a second one would mean that the stretched height
    // was carried over to a later row.
    int tall = 0;
    for (const Item* v : d.pages[0].find("ql_vertl0"))
        tall += v->rect.height() == 12;
    EXPECT_EQ(tall, 1);

    // A solid rule over each group's first row, a dotted one over the others; the
    // bottom rule only under the last row of all, at that row's bottom.
    EXPECT_EQ(d.pages[0].find("ql_hortop").size(), 7);  // rows 1, 6, ..., 31
    // The 32 rows of the page less the 7 that open a group.
    EXPECT_EQ(d.pages[0].find("ql_dotlin").size(), 25);
    EXPECT_TRUE(d.pages[0].find("ql_horbot").isEmpty());
    const auto bottom = d.pages[1].find("ql_horbot");
    ASSERT_EQ(bottom.size(), 1);
    // Taking off the label's offset of 1.5 mm gives the top of the last band, and its 7 mm height
    // leads to its bottom.
    EXPECT_DOUBLE_EQ(bottom[0]->rect.top(), rows2.last()->rect.top() - 1.5 + 7);
    // Even the lowest column line has to end above the footer; the small tolerance absorbs
    // rounding in the summed heights.
    for (const Item* it : d.pages[0].find("ql_vertl0"))
        EXPECT_LE(it->rect.bottom(), 279.0 + 1e-9);

    // The examinee number as Code 39 bars, right-aligned within its element.
    const Item* bar = d.pages[0].first("ql_barcod");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->data, "12345678");
    EXPECT_FALSE(bar->bars.isEmpty());
    EXPECT_NEAR(bar->rect.right(), 200, 1e-9);
    // The bar height is given as 20 points and converted at 72 points to 25.4 mm, about 7.06 mm.
    EXPECT_NEAR(bar->rect.height(), 20 / 72.0 * 25.4, 1e-9);
}

TEST(SampleResultList, LayingOutAndRenderingTwiceGiveTheSamePages)
{
    auto form = samples::makeResultList();
    samples::fillResultList(*form, reporttest::sampleHeader(), RowSource::fromRows(resultRows(40, 3)));
    // Handlers switch labels and bands on and off during a run. The second layout of the same form
    // equals the first only if nothing of the last row's state leaks into the next run.
    const Document a = layout(*form, fixedTime());
    const Document b = layout(*form, fixedTime());
    EXPECT_EQ(a.dump(), b.dump());
    EXPECT_EQ(renderPage(a.pages[1], 72), renderPage(b.pages[1], 72));
}

TEST(SampleResultList, AFreshFormKeepsNothingOfTheLastRun)
{
    {
        // This form is filled, laid out and gone before the next one is made, so anything found in
        // the fresh form would have come through state shared between forms.
        auto used = samples::makeResultList();
        samples::fillResultList(*used, reporttest::sampleHeader(), RowSource::fromRows(resultRows(4, 0)));
        layout(*used);
    }
    auto fresh = samples::makeResultList();
    EXPECT_TRUE(fresh->label("ql_patnm4").text.isEmpty());
    EXPECT_FALSE(fresh->memo("qm_rsltx4").enabled());
    EXPECT_EQ(fresh->report("QuickRep4").rowCount(), 0);
    // The form has no rows and no header values, yet it still makes one page, without detail
    // labels and without a barcode for the empty text.
    const Document d = layout(*fresh);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_TRUE(d.pages[0].find("ql_exmnm4").isEmpty());
    EXPECT_TRUE(d.pages[0].find("ql_barcod").isEmpty());
}

TEST(ReportLayout, DumpIsStableText)
{
    Small s;
    s.rows(1);
    // The labels shrink to their text: two full-width characters of 9 pt are 18 pt or 6.35 mm
    // wide, and with a half-width digit 13.5 pt or 4.76 mm. The page number keeps its designed 50
    // by 5 mm. The summary follows the row at 20 mm, while the footer stays at the foot of the
    // page at 40.
    const QString expected =
        "page 1/1 TSMALL.Rep 100.00x50.00mm\n"
        "  text ql_head [0.00 0.00 6.35 3.17] 굴림체 9pt left: 머리\n"
        "  text ql_row [0.00 10.00 4.76 3.17] 굴림체 9pt left: 행1\n"
        "  text ql_sum [0.00 20.00 6.35 3.17] 굴림체 9pt left: 합계\n"
        "  text ql_page [0.00 40.00 50.00 5.00] 굴림체 9pt left: 1 / 1\n";
    EXPECT_EQ(layout(s.r).dump(), expected);
}

TEST(ReportLayout, NoRowsStillPrintsHeaderSummaryAndFooter)
{
    Small s;
    // No row source was ever set, which has to count as a report with no rows and not as an error.
    const Document d = layout(s.r);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(texts(d.pages[0], "ql_head"), QStringList{"머리"});
    EXPECT_TRUE(d.pages[0].find("ql_row").isEmpty());
    EXPECT_EQ(texts(d.pages[0], "ql_sum"), QStringList{"합계"});
    EXPECT_EQ(texts(d.pages[0], "ql_page"), QStringList{"1 / 1"});
}

TEST(ReportLayout, FirstPageHeaderLastPageFooterAndTitle)
{
    Small s;
    s.r.addTitle(QStringLiteral("Title"), 10)
        .addLabel(QStringLiteral("ql_title"), {0, 0, 50, 5}, QStringLiteral("제목"));
    s.rows(7);  // the title and 3 rows, 3 rows, a row and the summary
    // The first page gives up its 10 mm header and the title takes that place, so three rows still
    // fit there as on the second page.
    s.r.firstPageHeader = false;
    s.r.lastPageFooter = false;
    s.r.page.withFrame(0.3);
    const Document d = layout(s.r);
    ASSERT_EQ(d.pageCount(), 3);
    for (const Page& p : d.pages) {
        ASSERT_NE(p.first("frame"), nullptr);
        EXPECT_EQ(p.first("frame")->rect, QRectF(0, 0, 100, 50));  // along the (here empty) margins
        EXPECT_DOUBLE_EQ(p.first("frame")->pen.width, 0.3);
    }
    EXPECT_TRUE(d.pages[0].find("ql_head").isEmpty());
    EXPECT_EQ(d.pages[1].find("ql_head").size(), 1);
    EXPECT_EQ(texts(d.pages[0], "ql_title"), QStringList{"제목"});
    EXPECT_DOUBLE_EQ(d.pages[0].first("ql_title")->rect.top(), 0);
    EXPECT_TRUE(d.pages[1].find("ql_title").isEmpty());
    EXPECT_EQ(texts(d.pages[0], "ql_page"), QStringList{"1 / 3"});
    EXPECT_EQ(texts(d.pages[1], "ql_page"), QStringList{"2 / 3"});
    EXPECT_TRUE(d.pages[2].find("ql_page").isEmpty());
    // The sum over all pages shows that no row is lost or printed twice at a page break.
    EXPECT_EQ(d.pages[0].find("ql_row").size() + d.pages[1].find("ql_row").size() + d.pages[2].find("ql_row").size(),
              7);
    EXPECT_EQ(texts(d.pages[2], "ql_sum"), QStringList{"합계"});
}

TEST(ReportLayout, GroupsChildBandsAndNewPageBands)
{
    Small s(10);
    const QList<QStringList> rows{{"A", "1"}, {"A", "2"}, {"B", "3"}};
    s.r.setRows(RowSource::fromRows(rows));
    QStringList order;
    // The function gives the group's key for a row. A header is printed for the first row and
    // again whenever the key changes, here from A to B.
    Band& gh = s.r.addGroupHeader(QStringLiteral("GH"), 5, [](const BandPrint& p) { return p.cell(0); });
    gh.onPrint([&](BandPrint& p) { order << "H" + p.cell(0); });
    // The footer is printed once the next group has been met, but its handler must still see the
    // last row of the group that ends: "FA2", not a cell of the B row.
    s.r.addGroupFooter(gh, QStringLiteral("GF"), 5).onPrint([&](BandPrint& p) {
        order << "F" + p.cell(0) + p.cell(1);
    });
    s.form.band("Detail").onPrint([&](BandPrint& p) {
        p.form.setText("ql_row", p.cell(1));
        order << "D" + p.cell(1);
    });
    Band& child = s.r.addChild(s.form.band("Detail"), QStringLiteral("Child"), 5);
    child.addLabel(QStringLiteral("ql_child"), {0, 0, 20, 5}, QStringLiteral("+"));
    child.onPrint([&](BandPrint& p) {
        order << "C" + p.cell(1);
        // The handler may switch off its own band for the row at hand. It still runs for a
        // disabled band, otherwise the band could not come back for the third row, so it sets the
        // flag for every row and not just once.
        p.band.enabled = p.row != 1;
    });
    s.form.band("Sum").setStartNewPage();

    const Document d = layout(s.r);
    // The second row's child handler is in the list although its band is not printed, and each
    // footer comes before the next group's header.
    EXPECT_EQ(order, (QStringList{"HA", "D1", "C1", "D2", "C2", "FA2", "HB", "D3", "C3", "FB3"}));
    EXPECT_EQ(d.pages[0].find("ql_child").size(), 2);  // switched off for the second row
    ASSERT_EQ(d.pageCount(), 2);
    EXPECT_TRUE(d.pages[0].find("ql_sum").isEmpty());
    EXPECT_DOUBLE_EQ(d.pages[1].first("ql_sum")->rect.top(), 10);  // at the top of the body
    // Rows and their child bands follow one another in that order down the page.
    const auto tops = d.pages[0].find("ql_row");
    ASSERT_EQ(tops.size(), 3);
    EXPECT_DOUBLE_EQ(tops[0]->rect.top(), 15);  // under the header and the group header
    EXPECT_DOUBLE_EQ(tops[1]->rect.top(), 30);  // row, child
    EXPECT_DOUBLE_EQ(tops[2]->rect.top(), 50);  // row, no child, group footer, group header
}

TEST(ReportLayout, StretchingGrowsTheBandAndABandThatDoesNotFitMovesOn)
{
    Small s(3);
    Memo& memo = s.form.band("Detail").addMemo(QStringLiteral("qm_note"), {20, 0, 50, 5});
    memo.setStretch();
    s.form.band("Detail").onPrint([](BandPrint& p) {
        p.form.setText("ql_row", p.cell(0));
        // Only the middle row gets four lines; the rows around it show that the growth belongs to
        // that row alone.
        p.form.setLines("qm_note", p.row == 1 ? QStringList{"1", "2", "3", "4"} : QStringList{"1"});
    });
    s.rows(3);
    // Row 2 grows to four lines, more than its 10 mm; row 3 then no longer fits on the page.
    const Document d = layout(s.r);
    ASSERT_EQ(d.pageCount(), 2);
    const Item* grown = d.pages[0].find("qm_note")[1];
    EXPECT_EQ(grown->lines.size(), 4);
    EXPECT_NEAR(grown->rect.height(), 4 * grown->lineHeight, 1e-9);
    // The body is 30 mm: the first row takes 10, the grown one more than 10, and the third has
    // less than its 10 mm left.
    EXPECT_GT(grown->rect.height(), 10);
    EXPECT_EQ(texts(d.pages[1], "ql_row"), QStringList{"행3"});
    EXPECT_DOUBLE_EQ(d.pages[1].first("ql_row")->rect.top(), 10);

    // Without stretch the memo keeps its height and the lines that fit in it.
    memo.setStretch(false);
    const Document cut = layout(s.r);
    const auto rows = cut.pages[0].find("ql_row");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_DOUBLE_EQ(rows[2]->rect.top() - rows[1]->rect.top(), 10);
    // The designed height of 5 mm has room for one of the four lines; the rest are cut off and not
    // moved to another page.
    EXPECT_EQ(cut.pages[0].find("qm_note")[1]->lines, QStringList{"1"});

    // Bands taller than a whole page are placed one to a page instead of looping.
    s.form.band("Detail").setHeight(500);
    const Document tall = layout(s.r);
    ASSERT_GE(tall.pageCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tall.pages[i].find("ql_row").size(), 1);
}

// Columns of one table: a name that wraps to two rows pushes the next line of
// every column of its group down with it, and memos outside the group keep theirs.
TEST(ReportLayout, MemosOfARowGroupKeepTheirLinesSideBySide)
{
    Form f(QStringLiteral("TROWS"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::custom(200, 100), Unit::Mm);
    Band& t = r.addTitle(QStringLiteral("T"), 60);
    // Two columns of the table differ in font size, 7 and 9 pt, so left alone their lines would
    // drift apart.
    const Font small = Font::pt(QStringLiteral("굴림체"), 7);
    t.addMemo(QStringLiteral("qm_cls"), {0, 0, 10, 40}, small).setRowGroup(QStringLiteral("table"));
    t.addMemo(QStringLiteral("qm_name"), {10, 0, 20, 40}, Font::pt(QStringLiteral("굴림체"), 9))
        .setRowGroup(QStringLiteral("table"));
    t.addMemo(QStringLiteral("qm_free"), {40, 0, 20, 40}, small);
    f.setLines(QStringLiteral("qm_cls"), {"C1", "D1", "R"});
    // A full-width character of 9 pt is about 3.2 mm wide, so six fit across the 20 mm column and
    // the second name has to wrap.
    f.setLines(QStringLiteral("qm_name"), {"짧은 이름", "소음성 난청 의심 소견이 양측 고음역에서 보임", "혈압"});
    f.setLines(QStringLiteral("qm_free"), {"1", "2", "3"});
    const Document d = layout(r);
    ASSERT_EQ(d.pageCount(), 1);
    const Item* cls = d.pages[0].first("qm_cls");
    const Item* name = d.pages[0].first("qm_name");
    ASSERT_NE(cls, nullptr);
    ASSERT_NE(name, nullptr);
    ASSERT_GT(name->lines.size(), 3);  // the second name wraps
    // The narrow column is filled up with empty lines to the length of the wrapped one, so "R"
    // stands beside the third name.
    EXPECT_EQ(cls->lines.size(), name->lines.size());
    EXPECT_DOUBLE_EQ(cls->lineHeight, name->lineHeight);  // the wider spacing of the two
    EXPECT_EQ(name->lines.indexOf("혈압"), cls->lines.indexOf("R"));
    EXPECT_EQ(cls->lines.value(1), "D1");
    EXPECT_EQ(cls->lines.value(2), "");
    EXPECT_EQ(d.pages[0].first("qm_free")->lines, QStringList({"1", "2", "3"}));
}

TEST(ReportLayout, LabelAnchorsAndWrapping)
{
    // One case for each way a label can be anchored in its box, which runs from 10 to 60 mm.
    struct Case {
        Align align;
        bool autoSize;
        double left, right;  // expected edges; NAN: the text's width decides
    };
    const Case cases[] = {
        {Align::Left, true, 10, NAN},
        {Align::Right, true, NAN, 60},
        {Align::Center, true, NAN, NAN},
        {Align::Right, false, 10, 60},
    };
    for (const Case& c : cases) {
        Form f(QStringLiteral("TANCHOR"));
        Report& r = f.addReport(QStringLiteral("R"), PageSetup::custom(100, 50), Unit::Mm);
        r.addTitle(QStringLiteral("T"), 20)
            .addLabel(QStringLiteral("ql_x"), {10, 2, 50, 5}, QStringLiteral("가나다"))
            .setAlign(c.align)
            .setAutoSize(c.autoSize);
        const Document d = layout(r);
        const Item* it = d.pages[0].first("ql_x");
        ASSERT_NE(it, nullptr);
        // NAN marks an edge that is not fixed. It equals nothing, not even itself, so it has to be
        // asked for with isnan().
        if (!std::isnan(c.left)) {
            EXPECT_NEAR(it->rect.left(), c.left, 1e-9);
        }
        if (!std::isnan(c.right)) {
            EXPECT_NEAR(it->rect.right(), c.right, 1e-9);
        }
        // A centred label that shrinks to its text keeps the middle of its box: 10 + 50 / 2 = 35.
        if (c.align == Align::Center) {
            EXPECT_NEAR(it->rect.center().x(), 35, 1e-9);
        }
        if (c.autoSize) {
            // Three characters of 9 pt are 27 pt, or 9.525 mm. The tolerance is wider here because
            // the width comes from the font's own measures.
            EXPECT_NEAR(it->rect.width(), 3 * 9 / 72.0 * 25.4, 0.05);  // three full-width characters
        }
    }

    Form f(QStringLiteral("TWRAP"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::custom(100, 100), Unit::Mm);
    Band& t = r.addTitle(QStringLiteral("T"), 10);
    // Six characters of 9 pt fit across 20 mm. Both words have seven, so each breaks inside the
    // word, and the space between them is dropped at the line end.
    t.addLabel(QStringLiteral("ql_w"), {0, 0, 20, 4}, QStringLiteral("가나다라마바사 아자차카타파하"))
        .setWrap()
        .setStretch();
    t.addLabel(QStringLiteral("ql_end"), {0, 9, 20, 1}, QStringLiteral("끝"));
    // The document is a temporary, so the page is copied out of it; a reference into it would
    // dangle after this line.
    const Page p = layout(r).pages[0];
    const Item* w = p.first("ql_w");
    EXPECT_EQ(w->lines, (QStringList{"가나다라마바", "사", "아자차카타파", "하"}));
    EXPECT_NEAR(w->rect.height(), 4 * w->lineHeight, 1e-9);
    // The four lines reach past the 10 mm the band was designed with.
    EXPECT_GT(w->rect.bottom(), 10);
}

TEST(ReportLayout, SeveralReportsJoinOneDocumentAndNumberTheirOwnPages)
{
    Small a(3), b(3);
    a.rows(5);
    b.rows(1);
    // The first report fills a page with three rows and puts two rows and its summary on a second;
    // the other needs one page. Each counts its pages from 1 and gives its own total.
    Document d = layout(QList<Report*>{&a.r, &b.r});
    ASSERT_EQ(d.pageCount(), 3);
    EXPECT_EQ(texts(d.pages[1], "ql_page"), QStringList{"2 / 2"});
    EXPECT_EQ(texts(d.pages[2], "ql_page"), QStringList{"1 / 1"});
    // Appending adds the pages of a second run, 3 + 2 = 5.
    d.append(layout(a.r));
    EXPECT_EQ(d.pageCount(), 5);
}

TEST(ReportLayout, PixelReportsPlaceInPixels)
{
    Form f(QStringLiteral("TPX"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::a4Landscape(10), Unit::Px);
    r.addTitle(QStringLiteral("T"), 100)
        .addLabel(QStringLiteral("ql_x"), {96, 48, 200, 20}, QStringLiteral("12"),
                  Font::px(QStringLiteral("굴림체"), 12));
    const Page p = layout(r).pages[0];
    // Pixel reports count 96 to the inch, so the 297 mm paper width becomes about 1122.5 pixels.
    EXPECT_NEAR(p.paper.width(), 297 / 25.4 * 96, 1e-9);
    const Item* it = p.first("ql_x");
    // The page margin is given in millimetres even here: 10 mm are about 37.8 pixels, added to the
    // designed position.
    EXPECT_NEAR(it->rect.left(), 96 + 10 / 25.4 * 96, 1e-9);
    EXPECT_NEAR(it->rect.top(), 48 + 10 / 25.4 * 96, 1e-9);
    EXPECT_NEAR(it->rect.width(), 12, 0.1);  // two half-width digits of a 12 px font
    // 12 pixels at 96 to the inch are 12 * 72 / 96 = 9 points.
    EXPECT_DOUBLE_EQ(it->font.points(), 9);
}

TEST(ReportLayout, ChartBarsFollowTheFixedAxis)
{
    Form f(QStringLiteral("TCHART"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::custom(200, 100), Unit::Mm);
    r.page.margins(0, 0, 0, 0);
    BarChart& ch = r.addTitle(QStringLiteral("T"), 60).addBarChart(QStringLiteral("DBChart1"), {0, 0, 150, 30});
    ch.setAxis(0, 35)
        .setLegendWidth(20)
        .addSeries("Risk", Qt::red)
        .addSeries("Lowest", Qt::yellow)
        .addSeries("Low", Qt::green);
    // On an axis from 0 to 35 the value 17.5 fills half the length. 70 lies beyond the end and is
    // drawn as 35, so its bar is twice as wide; 0 still gives an item, of no width.
    ch.setValue("Risk", 17.5).setValue("Lowest", 70).setValue("Low", 0);
    // A value for a series that was not added is an error, so a misspelt name cannot go unnoticed.
    EXPECT_THROW(ch.setValue("High", 1), ReportError);
    const Page p = layout(r).pages[0];
    const Item* risk = p.first("DBChart1.Risk");
    const Item* lowest = p.first("DBChart1.Lowest");
    ASSERT_TRUE(risk && lowest);
    EXPECT_EQ(risk->fill, QColor(Qt::red));
    EXPECT_NEAR(lowest->rect.width(), 2 * risk->rect.width(), 1e-9);  // clamped at the axis end
    EXPECT_DOUBLE_EQ(p.first("DBChart1.Low")->rect.width(), 0);
    // The printed value is the one that was set, also where the bar was cut at the end of the
    // axis.
    EXPECT_EQ(p.first("DBChart1.Risk.value")->lines, QStringList{"17.5 %"});
    EXPECT_EQ(p.first("DBChart1.Lowest.name")->lines, QStringList{"Lowest"});
}

TEST(ReportLayout, UnreadablePictureBadBarcodeAndMissingFontAreNamedAndTheRestPrints)
{
    QTemporaryDir dir;
    QFile notAPicture(dir.filePath("logo.jpg"));  // there, but no picture
    ASSERT_TRUE(notAPicture.open(QIODevice::WriteOnly));
    notAPicture.write("text");
    notAPicture.close();
    Form f(QStringLiteral("TBAD"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::a4Portrait(), Unit::Mm);
    Band& t = r.addTitle(QStringLiteral("T"), 50);
    t.addImage(QStringLiteral("QRImage1"), {0, 0, 40, 10}).setPicture(dir.filePath("logo.jpg"));
    // Code 39 has no Korean letters, so the item stays on the page but without bars.
    t.addBarcode(QStringLiteral("ql_barcod"), {0, 12, 50, 8}, 20).setText(QStringLiteral("*검체*"));
    t.addLabel(QStringLiteral("ql_a"), {0, 30, 50, 5}, QStringLiteral("가"), Font::pt(QStringLiteral("없는글꼴"), 9));
    t.addLabel(QStringLiteral("ql_b"), {0, 36, 50, 5}, QStringLiteral("나"), Font::pt(QStringLiteral("없는글꼴"), 9));
    t.addLabel(QStringLiteral("ql_c"), {0, 42, 50, 5}, QStringLiteral("다"));
    const Document d = layout(r);
    const Page& p = d.pages[0];
    EXPECT_TRUE(p.find("QRImage1").isEmpty());
    ASSERT_NE(p.first("ql_barcod"), nullptr);
    EXPECT_TRUE(p.first("ql_barcod")->bars.isEmpty());
    EXPECT_EQ(p.first("ql_a")->family, resolveFamily(QStringLiteral("없는글꼴")).family);
    EXPECT_EQ(texts(p, "ql_c"), QStringList{"다"});
    // The problems come in the order of the elements. The missing font is used by two labels but
    // told once, with the first of them.
    const QList<Problem> expected{
        {.kind = Problem::Picture, .form = "TBAD", .element = "QRImage1", .detail = dir.filePath("logo.jpg")},
        {.kind = Problem::Barcode, .form = "TBAD", .element = "ql_barcod", .detail = "*검체*"},
        {.kind = Problem::Font, .form = "TBAD", .element = "ql_a", .detail = "없는글꼴"}};
    EXPECT_EQ(d.problems, expected);
    const QString message = d.problemMessage();
    EXPECT_TRUE(message.contains(dir.filePath("logo.jpg")));
    EXPECT_TRUE(message.contains("*검체*"));
    EXPECT_TRUE(message.contains("없는글꼴"));
    EXPECT_FALSE(message.contains("QRImage1") || message.contains("ql_"));  // no designer's names for a clerk
}

TEST(ReportForm, UnknownOrWrongNamesRaiseWithFormAndElement)
{
    auto form = samples::makeResultList();
    // Runs a call that must throw and checks that the message names both the form and the element.
    // If the call returns normally, the failure says which element was meant.
    auto raises = [&](auto&& call, const QString& element) {
        try {
            call();
            ADD_FAILURE() << "no error for " << qPrintable(element);
        } catch (const ReportError& e) {
            EXPECT_TRUE(e.message().contains("TRESLIST")) << qPrintable(e.message());
            EXPECT_TRUE(e.message().contains(element)) << qPrintable(e.message());
        }
    };
    raises([&] { form->setText("ql_nothing", "x"); }, "ql_nothing");
    raises([&] { form->setLines("ql_patnm4", {"x"}); }, "ql_patnm4");  // a label, not a memo
    raises([&] { form->setPicture("ql_patnm4", QString()); }, "ql_patnm4");
    raises([&] { form->setText("ql_vertl0", "x"); }, "ql_vertl0");  // a line takes no text
    raises([&] { form->setEnabled("QRBand99", false); }, "QRBand99");
    raises([&] { form->band("QRBand6").addLabel("ql_exmnm4", {0, 0, 1, 1}); }, "ql_exmnm4");  // twice
    raises([&] { form->report("QuickRep9"); }, "QuickRep9");

    form->setEnabled("QRBand6", false);  // bands by name too
    EXPECT_FALSE(form->band("QRBand6").enabled);
    form->setHeight("QRBand6", 9);
    EXPECT_DOUBLE_EQ(form->band("QRBand6").height, 9);
    // The new geometry is read back in the same order: left, top, width, height.
    form->setGeometry("ql_patnm4", {1, 2, 3, 4});
    EXPECT_EQ(form->element("ql_patnm4").geometry(), QRectF(1, 2, 3, 4));
}

TEST(ReportRows, GridSourceHasItsHeadingRowsAndShownColumns)
{
    StringGrid g(4, 3);
    g.setFixedRows(1);
    g.setCells(0, 0, "순번");
    g.setCells(1, 0, "성명");
    g.setCells(0, 1, "1");
    g.setCells(1, 1, "홍길동");
    g.setCells(3, 1, "key1");
    g.setCells(0, 2, "2");
    g.setColumnHidden(3, true);
    // The fixed row becomes the heading and is not counted, so source row 0 is grid row 1 and
    // three grid rows give a count of 2.
    const RowSource s = RowSource::fromGrid(g);
    EXPECT_EQ(s.count(), 2);
    EXPECT_EQ(s.heading().value(1), "성명");
    EXPECT_EQ(s.cell(0, 1), "홍길동");
    EXPECT_EQ(s.cell(0, 3), "key1");  // hidden cells stay readable for the band
    // Reading a row past the end gives an empty text, so a band's handler needs no bounds check
    // for it.
    EXPECT_EQ(s.cell(5, 0), "");
    EXPECT_EQ(s.shownColumns(), (QList<int>{0, 1, 2}));
}

TEST(ReportText, NumberFormats)
{
    // A "0" always prints a digit, while a "#" prints one only where needed: 0.5 as "#.##" has no
    // leading zero, and 3.1 as "0.00" is filled up to 3.10. A negative number that rounds to zero
    // loses its sign, so -0.0001 prints as 0.
    const struct {
        double v;
        const char* format;
        const char* text;
    } cases[] = {
        {12.3456, "#,##0.### %", "12.346 %"},
        {1234.5, "#,##0.### %", "1,234.5 %"},
        {0, "#,##0.### %", "0 %"},
        {-0.0001, "#,##0.### %", "0 %"},
        {-1234567, "#,##0", "-1,234,567"},
        {3.1, "0.00", "3.10"},
        {0.5, "#.##", ".5"},
        {1234, "#", "1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.v, c.format), QString::fromUtf8(c.text)) << c.v << " " << c.format;
}

TEST(ReportBarcode, Code39Values)
{
    // One asterisk at each end is the start and stop sign and is taken off, even when the rest
    // cannot be encoded. An asterisk inside the text is refused. An empty text is accepted but has
    // no bars.
    const struct {
        const char* text;
        const char* data;
        bool ok;
    } cases[] = {
        {"*240502100001*", "240502100001", true},
        {"ABC-12 $/+%.", "ABC-12 $/+%.", true},
        {"", "", true},
        {"*한글*", "한글", false},
        {"A*B", "A*B", false},
    };
    for (const auto& c : cases) {
        const Code39 code = encodeCode39(QString::fromUtf8(c.text));
        EXPECT_EQ(code.data, QString::fromUtf8(c.data)) << c.text;
        EXPECT_EQ(code.ok(), c.ok) << c.text;
        EXPECT_EQ(code.bars.isEmpty(), !c.ok || !*c.data) << c.text;
    }
    // Each character is five bars; the symbol adds its start and stop characters.
    EXPECT_EQ(encodeCode39("12").bars.size(), 4 * 5);
}

// The Windows families the forms name are drawn by the package's Nanum and
// Liberation fonts, as the session lists them: under their Korean names in a
// Korean session. A family nothing installed serves falls back, and is told.
TEST(ReportFonts, TheFormsFamiliesAreDrawnByThePackagesFonts)
{
    if (InKoreanSession()) {
        ASSERT_TRUE(FontsListedInKorean());
    }
    // The session decides whether a family is listed under its Korean or its Latin name, so the
    // expected names are chosen by what it really lists.
    const bool korean = FontsListedInKorean();
    const struct {
        const char* design;
        const char* font;
        const char* listedInKorean;
    } cases[] = {
        {"굴림체", "NanumGothicCoding", "나눔고딕코딩"},
        {"돋움체", "NanumGothicCoding", "나눔고딕코딩"},
        {"굴림", "NanumGothic", "나눔고딕"},
        {"돋움", "NanumGothic", "나눔고딕"},
        {"바탕", "NanumMyeongjo", "나눔명조"},
        {"바탕체", "NanumMyeongjo", "나눔명조"},
        {"궁서", "NanumMyeongjo", "나눔명조"},
        {"궁서체", "NanumMyeongjo", "나눔명조"},
        {"Arial", "Liberation Sans", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif", "Liberation Serif"},
        {"Courier New", "Liberation Mono", "Liberation Mono"},
        {"NanumBarunGothic", "NanumBarunGothic", "나눔바른고딕"},  // an installed family by its own name
    };
    for (const auto& c : cases) {
        const ResolvedFamily r = resolveFamily(QString::fromUtf8(c.design));
        EXPECT_TRUE(r.found) << c.design;
        EXPECT_EQ(r.family, QString::fromUtf8(korean ? c.listedInKorean : c.font)) << c.design;
    }
    // A family that nothing serves still resolves to a usable font, but found stays false so the
    // layout can report it.
    const ResolvedFamily missing = resolveFamily("없는글꼴");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.family, korean ? "나눔고딕" : "NanumGothic");
    // Outside a Korean session the test repeats itself in one, so both lists of names are checked.
    // The condition keeps the repeated run from starting another.
    if (!InKoreanSession()) {
        EXPECT_EQ(AgainInKoreanSession(), "");
    }
}

TEST(ReportLayout, PageByPageGivesTheSamePages)
{
    Small a(3), b(3);
    a.rows(8);
    b.rows(2);
    const Document whole = layout(QList<Report*>{&a.r, &b.r});
    Document streamed;
    // Each page is handed over and moved into the streamed document as soon as it is ready. The
    // total in "1 / 3" must therefore be known before the first page leaves, and the pages must be
    // numbered per report as in the whole document.
    layoutPages({&a.r, &b.r}, [&](Page&& p) { streamed.pages << std::move(p); });
    EXPECT_EQ(streamed.dump(), whole.dump());  // "n / m" known on the first page already
    EXPECT_EQ(texts(streamed.pages[0], "ql_page"), QStringList{"1 / 3"});
}

TEST(ReportLayout, PicturesStretchedOrAtTheirNaturalSize)
{
    QTemporaryDir dir;
    QImage img(96, 48, QImage::Format_RGB32);  // one inch by half an inch at 96 per inch
    img.fill(Qt::red);
    const QString file = dir.filePath("logo.png");
    ASSERT_TRUE(img.save(file));
    Form f(QStringLiteral("TPIC"));
    Report& r = f.addReport(QStringLiteral("R"), PageSetup::custom(100, 100), Unit::Mm);
    Band& t = r.addTitle(QStringLiteral("T"), 80);
    t.addImage(QStringLiteral("im_stretch"), {0, 0, 40, 10}).setStretch().setPicture(file);
    t.addImage(QStringLiteral("im_natural"), {0, 20, 40, 20}).setPicture(file);
    t.addImage(QStringLiteral("im_center"), {0, 50, 40, 20}).setCenter().setPicture(img);
    const Document d = layout(r);
    EXPECT_TRUE(d.problems.isEmpty());
    const Page& p = d.pages[0];
    EXPECT_EQ(p.first("im_stretch")->rect, QRectF(0, 0, 40, 10));
    // The box is 40 by 20 mm, but a picture that is not stretched keeps its own size at the top
    // left: 96 by 48 pixels are 25.4 by 12.7 mm.
    EXPECT_EQ(p.first("im_natural")->rect, QRectF(0, 20, 25.4, 12.7));
    // Centring puts the middle of the picture on the middle of its box, 40 / 2 across and 50 + 20
    // / 2 down.
    EXPECT_EQ(p.first("im_center")->rect.center(), QPointF(20, 60));
    EXPECT_EQ(p.first("im_center")->picture.size(), QSize(96, 48));
    // Drawn where the model put it.
    const QImage page = renderPage(p, 25.4);  // one pixel per millimetre
    EXPECT_EQ(page.pixelColor(5, 5), QColor(Qt::red));
    // This point is inside the second image's box but right of the picture, which ends at 25.4 mm,
    // so the paper has to show through.
    EXPECT_EQ(page.pixelColor(30, 30), QColor(Qt::white));
}
