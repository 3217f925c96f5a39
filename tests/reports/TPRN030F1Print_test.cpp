/*
 * Checks how filled tables and header values become printed report pages and workbook sheets. The
 * tests fill the input tables with cells that hold their own address, so a printed or exported
 * text shows at once which column and row it was read from. Input goes from apInput through
 * PrintDocument to a report document, which the small helpers query by item name or by printed
 * text. The workbook test instead writes a real file into a temporary folder and reads it back
 * with the unzip program and an XML reader. Each test builds its own input, so they can run in any
 * order.
 */
#include "reports/TPRN030F1Print.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include "platform/report/Layout.h"

namespace ap = prn030;

namespace {

// Every cell holds its address "c,r".
ap::Table apAddressed(int cols, int rows)
{
    ap::Table t(cols, rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            t.set(c, r, QStringLiteral("%1,%2").arg(c).arg(r));
    return t;
}

// The spaces around custnm are deliberate, since the header test expects them trimmed. Head
// counts, periods, kind and image files stay at their defaults, and a test that needs them sets
// them on the returned copy.
ap::PrintInput apInput(ap::PrintInput::Pages pages)
{
    ap::PrintInput in;
    in.custnm = QString::fromUtf8(" 한국상사 ");
    in.pages = pages;
    in.issueDate = "20110302";
    in.doctorName = QString::fromUtf8("김의사");
    in.institution = QString::fromUtf8("한국병원");
    in.general = apAddressed(ap::kGeneralCols, ap::kGeneralRows);
    in.special = apAddressed(ap::kSpecialCols, ap::kSpecialRows);
    in.diseases = apAddressed(ap::kDiseaseCols, ap::kDiseaseRows);
    return in;
}

// The text of the named item on the page; empty when it does not print.
QString apText(const report::Page& p, const QString& name)
{
    // An absent item and an item with empty text both give "", so a comparison with "" cannot tell
    // them apart. Two lines "a" and "b" come back as "a|b".
    const report::Item* i = p.first(name);
    return i ? i->lines.join(u'|') : QString();
}

// Compares whole text items, not substrings: "요관찰자" is not found by way of "직업성요관찰자". Lines of one
// item are joined with nothing between them, and the spaces inside a caption must match exactly.
bool apPrinted(const report::Page& p, const char* text)
{
    for (const report::Item& i : p.items)
        if (i.kind == report::ItemKind::Text && i.lines.join(QString()) == QString::fromUtf8(text))
            return true;
    return false;
}

QStringList apPages(const report::Document& d)
{
    QStringList out;
    for (const report::Page& p : d.pages)
        out << p.form + "." + p.report;
    return out;
}

}  // namespace

TEST(AggregatePrint, TheChoiceGivesItsPagesInOrder)
{
    // All puts the general page first, then the special page and the disease page. Special leaves
    // out the general page, so the page indexes shift down by one.
    const std::pair<ap::PrintInput::Pages, QStringList> cases[] = {
        {ap::PrintInput::All, {"TPRN030F2.QuickRep2", "TPRN030F2.QuickRep1", "TPRN030F3.QuickRep1"}},
        {ap::PrintInput::Special, {"TPRN030F2.QuickRep1", "TPRN030F3.QuickRep1"}},
        {ap::PrintInput::General, {"TPRN030F2.QuickRep2"}},
    };
    for (const auto& [pages, expected] : cases)
        EXPECT_EQ(apPages(ap::PrintDocument(apInput(pages))), expected) << int(pages);
    // A workplace name of blanks only counts as no name and gives a document without pages.
    ap::PrintInput none = apInput(ap::PrintInput::All);
    none.custnm = "  ";
    EXPECT_EQ(ap::PrintDocument(none).pageCount(), 0);
}

TEST(AggregatePrint, EveryFamilyShowsItsCell)
{
    const report::Document d = ap::PrintDocument(apInput(ap::PrintInput::All));
    ASSERT_EQ(d.pageCount(), 3);
    const report::Page &g = d.pages[0], &s = d.pages[1], &dis = d.pages[2];
    // The digits of an item name map to a cell with a fixed offset per family. For ql_va the row
    // is one less and the column one more: ql_va9219 reads column 20, row 91. The ql_jug slots 1
    // to 8 alternate between rows 22 and 23 and move five columns per pair: slot 3 is the second
    // pair, so its m value is in column 4 + 5 = 9 of row 22.
    const std::tuple<const report::Page*, const char*, const char*> cells[] = {
        {&s, "ql_tot101", "5,4"},   {&s, "ql_tot216", "20,5"},  {&s, "ql_no0101", "5,6"},   {&s, "ql_no1516", "20,20"},
        {&s, "ql_jugt11", "1,22"},  {&s, "ql_jugc12", "3,23"},  {&s, "ql_jugm13", "9,22"},  {&s, "ql_jugw18", "20,23"},
        {&s, "ql_jug011", "5,26"},  {&s, "ql_jug148", "12,39"}, {&g, "ql_to2101", "2,4"},   {&g, "ql_to2322", "23,6"},
        {&g, "ql_jt2101", "5,10"},  {&g, "ql_jt2819", "23,17"}, {&g, "ql_jtnm22", "1,11"},  {&g, "ql_jtnm28", "1,17"},
        {&g, "ql_ju2011", "5,20"},  {&g, "ql_ju2012", "6,20"},  {&g, "ql_ju2128", "18,31"}, {&dis, "ql_va0101", "2,0"},
        {&dis, "ql_va0219", "20,1"}, {&dis, "ql_va9219", "20,91"}};
    for (const auto& [page, name, text] : cells)
        EXPECT_EQ(apText(*page, name), text) << name;
}

TEST(AggregatePrint, HeaderValuesAndCaptions)
{
    ap::PrintInput in = apInput(ap::PrintInput::All);
    in.men = 1200;
    in.women = 34;
    in.periods.ord111 = "2025-03-05";
    in.periods.ord112 = "2025-03-20";
    in.periods.ord121 = "2025-04-01";  // no last date: no second line
    in.saupno = "12345";
    in.sanjcd = "999";
    in.addrs1 = QString::fromUtf8("서울시");
    in.addrs2 = QString::fromUtf8(" 중구 1 ");
    in.ceonme = QString::fromUtf8(" 홍길동 ");
    in.jbgscd = QString::fromUtf8("서울");
    const report::Document d = ap::PrintDocument(in);
    const report::Page &g = d.pages[0], &s = d.pages[1];
    // The total is the sum of men and women, 1200 + 34, and is printed with a thousands separator.
    EXPECT_EQ(apText(s, "ql_count11") + "|" + apText(s, "ql_count12") + "|" + apText(s, "ql_count13"), "1,234|1,200|34");
    EXPECT_EQ(apText(s, "ql_orddt11"), "2025-03-05 ~ 2025-03-20");
    EXPECT_EQ(apText(s, "ql_orddt12"), "");
    // The general page keeps the separator even when both dates are empty, unlike the second line
    // on the special page just above.
    EXPECT_EQ(apText(g, "ql_orddt21"), " ~ ");
    // The number is cut into groups of three and two digits, and the dash after the second group
    // stays when the rest is missing.
    EXPECT_EQ(apText(s, "ql_numb13"), "123-45-");
    EXPECT_FALSE(apPrinted(s, "999"));  // the accident insurance number never prints
    EXPECT_FALSE(apPrinted(s, "산재성립번호"));
    EXPECT_TRUE(apPrinted(s, "사업장관리번호"));
    EXPECT_EQ(apText(s, "ql_cstnm1"), QString::fromUtf8("한국상사"));
    // The two address parts are joined with one space, and the outer spaces are trimmed.
    EXPECT_EQ(apText(g, "ql_adres2"), QString::fromUtf8("서울시 중구 1"));
    EXPECT_EQ(apText(s, "ql_curdt1"), QString::fromUtf8("2011년 03월 02일 "));
    EXPECT_EQ(apText(g, "ql_docto2"), QString::fromUtf8("김의사"));
    EXPECT_EQ(apText(s, "qm_ceonm1"), QString::fromUtf8("홍길동"));
    EXPECT_EQ(apText(s, "ql_iofnm1"), QString::fromUtf8("서울"));
    EXPECT_EQ(apText(s, "ql_hosnm1"), QString::fromUtf8("한국병원"));
    for (const char* text : {"건  강  진  단  결  과  표", "□ 수시", "□ 임시", "(전화번호:              )", "구    분",
                             "직업성요관찰자", "노동부", "지방노동청(지청)장 귀하", "(서명 또는 인)", "산·알카리·가스"})
        EXPECT_TRUE(apPrinted(s, text)) << text;
    for (const char* text : {"건  강  진  단  현  황", "제2차건강진단", "미 수 검 자", "합    계", "검진의사:", "요관찰자"})
        EXPECT_TRUE(apPrinted(g, text)) << text;
    EXPECT_FALSE(apPrinted(g, "노동부"));

    // A count of zero prints as blank, not as "0".
    in.men = in.women = 0;
    const report::Document zero = ap::PrintDocument(in);
    EXPECT_EQ(apText(zero.pages[1], "ql_count11") + apText(zero.pages[0], "ql_count23"), "");
}

TEST(AggregatePrint, KindMarksAndTitlesOfAFreshForm)
{
    // Kinds "09" and "10" change the mark and keep the general title, while "07" and "06" change
    // the title and keep the "01" mark. An empty kind prints like "01".
    const std::tuple<const char*, const char*, const char*> kinds[] = {
        {"01", "■ 특수", "일  반  건  강  진  단  결  과  표"},
        {"09", "■ 배치전", "일  반  건  강  진  단  결  과  표"},
        {"10", "■ 배치후", "일  반  건  강  진  단  결  과  표"},
        {"07", "■ 특수", "생애전환기  건  강  진  단  결  과  표"},
        {"06", "■ 특수", "채  용  건  강  진  단  결  과  표"},
        {"", "■ 특수", "일  반  건  강  진  단  결  과  표"},
    };
    // In this order: an earlier print's mark never stays.
    for (const auto& [kind, mark, title] : kinds) {
        ap::PrintInput in = apInput(ap::PrintInput::All);
        in.kind = kind;
        const report::Document d = ap::PrintDocument(in);
        EXPECT_EQ(apText(d.pages[1], "ql_exmk01"), QString::fromUtf8(mark)) << kind;
        EXPECT_EQ(apText(d.pages[0], "ql_title2"), QString::fromUtf8(title)) << kind;
    }
}

TEST(AggregatePrint, TheDiseasePageSaysWhenThereIsNothing)
{
    ap::PrintInput in = apInput(ap::PrintInput::Special);
    in.diseases = ap::Table(ap::kDiseaseCols, 1);  // no query: one empty row
    report::Document d = ap::PrintDocument(in);
    // With the Special choice the disease page is the second one, index 1.
    const report::Page& empty = d.pages[1];
    EXPECT_EQ(apText(empty, "ql_message"), QString::fromUtf8("해당사항이 없습니다."));
    EXPECT_EQ(apText(empty, "ql_va0101"), "");
    EXPECT_EQ(apText(empty, "ql_va9219"), "");
    for (const char* text : {"총계", "소계", "소음성난청", "휘발성콜타르피치(코우크스제조·취급에 의한 장해)", "503",
                             "기타 유해인자에 의한 장해", "직             력             별"})
        EXPECT_TRUE(apPrinted(empty, text)) << text;

    // Back at full row count with one filled cell, the message goes away.
    in.diseases.resize(ap::kDiseaseRows);
    in.diseases.set(2, 0, " 5\t");
    d = ap::PrintDocument(in);
    EXPECT_EQ(apText(d.pages[1], "ql_message"), "");
    EXPECT_EQ(apText(d.pages[1], "ql_va0101"), "5");  // trimmed as printed
}

TEST(AggregatePrint, AMissingSealOrLogoPrintsThePageAndIsNamed)
{
    QTemporaryDir dir;
    const QString seal = dir.filePath("D1.jpg");
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::red);
    // Stops here if the image cannot be written, because the checks below would otherwise run
    // against a missing seal.
    ASSERT_TRUE(img.save(seal));
    ap::PrintInput in = apInput(ap::PrintInput::General);
    in.sealFile = seal;
    report::Document d = ap::PrintDocument(in);
    ASSERT_EQ(d.pageCount(), 1);
    ASSERT_NE(d.pages[0].first("QRImage4"), nullptr);
    EXPECT_TRUE(d.problemMessage().isEmpty());

    // Neither file exists in the folder. The page must still come out without the seal item, and
    // the message must name both files.
    in.sealFile = dir.filePath("D2.jpg");
    in.logoFile = dir.filePath("logo.jpg");
    d = ap::PrintDocument(in);
    ASSERT_EQ(d.pageCount(), 1);
    EXPECT_EQ(d.pages[0].first("QRImage4"), nullptr);
    EXPECT_TRUE(d.problemMessage().contains("D2.jpg")) << d.problemMessage().toStdString();
    EXPECT_TRUE(d.problemMessage().contains("logo.jpg"));
    EXPECT_EQ(apText(d.pages[0], "ql_docto2"), QString::fromUtf8("김의사"));
}

// ---- The workbook ----

namespace {

// The cells of sheet n of the workbook by reference ("C1" -> text).
QMap<QString, QString> apSheet(const QString& file, int n)
{
    // Writes one archive entry to standard output. If unzip fails, the result is empty, the cell
    // map stays empty and the expectations on filled cells fail.
    const auto unzip = [&file](const QString& entry) {
        QProcess p;
        p.start("unzip", {"-p", file, entry});
        p.waitForFinished();
        return p.readAllStandardOutput();
    };
    // Cells of type "s" hold an index into this list, so the order of appending matters. The index
    // fits as long as each shared string has a single t element.
    QStringList shared;
    QXmlStreamReader ss(unzip("xl/sharedStrings.xml"));
    while (!ss.atEnd())
        if (ss.readNext() == QXmlStreamReader::StartElement && ss.name() == u"t")
            shared << ss.readElementText();
    QMap<QString, QString> cells;
    QXmlStreamReader sh(unzip(QStringLiteral("xl/worksheets/sheet%1.xml").arg(n)));
    QString ref, type;
    while (!sh.atEnd()) {
        if (sh.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The c element comes before its nested v, so ref and type belong to the value read next.
        // Cells without a v get no entry, and looking them up gives "".
        if (sh.name() == u"c") {
            ref = sh.attributes().value("r").toString();
            type = sh.attributes().value("t").toString();
        } else if (sh.name() == u"v") {
            const QString v = sh.readElementText();
            cells[ref] = type == u"s" ? shared.value(v.toInt()) : v;
        }
    }
    return cells;
}

}  // namespace

TEST(AggregateSheets, ThreeSheetsHoldTheirCells)
{
    QProcess probe;
    // Probes for the program first, so a machine without it skips the test instead of failing it.
    probe.start("unzip", {"-v"});
    if (!probe.waitForFinished() || probe.exitCode() != 0)
        GTEST_SKIP() << "unzip is not installed";
    ap::SheetInput in;
    in.workplace = "C001";
    in.from = "2025-03-01";
    in.to = "2025-03-31";
    in.kind = QString::fromUtf8("특수검진");
    in.periods.ord211 = "2025-03-05";
    in.general = apAddressed(ap::kGeneralCols, ap::kGeneralRows);
    // Left blank but for three cells, so that the handling of a lone disease slot shows. Slot 4 is
    // the second pair's row 23: its code is in column 1 + 5 = 6 and its count in column 3 + 5 = 8.
    in.special = ap::Table(ap::kSpecialCols, ap::kSpecialRows);
    in.special.set(6, 23, "J45");  // the fourth slot only
    in.special.set(8, 23, "2");
    in.special.set(5, 26, "7");
    in.diseases = apAddressed(ap::kDiseaseCols, 3);
    QTemporaryDir dir;
    const QString file = dir.filePath("t.xlsx");
    ASSERT_TRUE(excel::WriteSheets(file, ap::AggregateSheets(in)));

    const auto g = apSheet(file, 1);
    EXPECT_EQ(g.value("D1"), QString::fromUtf8("2025-03-01~2025-03-31  특수검진 C001 집계표 - 일반"));
    // An open period keeps its separator on the sheet, with nothing after it.
    EXPECT_EQ(g.value("A6"), QString::fromUtf8(" 1차 실시기간: 2025-03-05 ~ "));
    // Each block has its own shift. Here table column 2 becomes A and row 4 becomes sheet row 8,
    // so "23,6" lands in V10; the next block moves rows down by five and the last by seven.
    EXPECT_EQ(g.value("A8"), "2,4");
    EXPECT_EQ(g.value("V10"), "23,6");
    EXPECT_EQ(g.value("B15"), "1,10");
    EXPECT_EQ(g.value("U22"), "23,17");
    EXPECT_EQ(g.value("A27"), "5,20");
    EXPECT_EQ(g.value("B27"), "6,20");
    EXPECT_EQ(g.value("H38"), "18,31");
    EXPECT_EQ(g.value("T14"), QString::fromUtf8("연  령  별-50세이상"));

    const auto s = apSheet(file, 2);
    EXPECT_EQ(s.value("D1"), QString::fromUtf8("2025-03-01~2025-03-31  특수검진 C001 집계표 - 특수"));
    EXPECT_EQ(s.value("A29") + "|" + s.value("B29"), "J45|2");
    EXPECT_EQ(s.value("A30"), "");
    EXPECT_EQ(s.value("A32"), QString::fromUtf8("사후관리현황"));
    EXPECT_EQ(s.value("A34"), "7");  // the first data row after the headings

    const auto d = apSheet(file, 3);
    EXPECT_EQ(d.value("D1"), QString::fromUtf8("2025-03-01~2025-03-31  특수검진 C001 집계표 - 특수질병유소견자현황"));
    // Disease rows start at sheet row 6 with column 0 in A, so the last of the three rows ends at
    // U8.
    EXPECT_EQ(d.value("A6"), "0,0");
    EXPECT_EQ(d.value("U8"), "20,2");
    EXPECT_EQ(d.value("C5"), QString::fromUtf8("계"));
}
