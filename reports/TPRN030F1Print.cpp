/*
 * Builds the printed health-checkup result tables, fills them, lays them out as a document, and
 * gathers the same tables as cells for a workbook. A page is first built as named labels holding
 * sample text; a fill function then writes grid cells into the labels of those names, and
 * PrintDocument lays out the filled pages. The names are the link between the two halves, so
 * number patterns and loop bounds in a page builder and its fill function have to change together.
 * AggregateSheets goes another way: it reads the tables directly, without the forms, and places
 * the cells at row and column numbers of its own.
 */
#include "reports/TPRN030F1Print.h"

#include <algorithm>
#include <cmath>
#include "app/common/Utilities.h"
#include "platform/report/Layout.h"

namespace prn030 {

using report::Align;
using report::Band;
using report::Font;

namespace {

const Font kPrn030Font = Font::pt(QStringLiteral("굴림체"), 7);
const Font kPrn030Small = Font::pt(QStringLiteral("굴림체"), 6);
const Font kPrn030Tiny = Font::pt(QStringLiteral("굴림체"), 4.5);
const Font kPrn030Name = Font::pt(QStringLiteral("굴림체"), 4);
const Font kPrn030Title = Font::pt(QStringLiteral("굴림체"), 16).setBold();

// The shapes and fixed captions of a page, named in order under the page's prefix.
class Prn030Page {
public:
    // The band is held by reference and must outlive this object. Pages S and G share one form, so
    // they use different prefixes (qs_s, qs_g) to keep their running names apart.
    Prn030Page(Band& band, QString prefix) : b_(band), prefix_(std::move(prefix)) {}
    Band& band() { return b_; }
    // Counts up before use, so the first name under qs_s is qs_s1. These numbers shift when a
    // caption is added in between; the fill functions therefore address labels with names of their
    // own and not these.
    QString next() { return prefix_ + QString::number(++n_); }
    // A boxed caption; lines one under another (a vertical caption is one character a line).
    void caption(const QRectF& r, const QStringList& lines, const Font& font = kPrn030Font)
    {
        // The box comes first and is drawn even when there are no lines, which leaves an empty
        // framed cell.
        b_.addBox(next(), r).setPen(0.2);
        if (lines.isEmpty())
            return;
        if (lines.size() == 1) {  // one line, centred in the box
            // Text height in millimetres is estimated from the point size: 7 pt gives 3.15, so in
            // a box 5 high the label starts 0.925 below the top. When the text is taller than the
            // box, the max keeps it at the top edge instead of above it.
            const double h = font.points() * 0.45;
            b_.addLabel(next(), {r.x() + 0.3, r.y() + std::max(0.0, (r.height() - h) / 2), r.width() - 0.6, h},
                        lines.first(), font)
                .setAlign(Align::Center)
                .setAutoSize(false);
            return;
        }
        // Several lines get no computed height; the memo takes the whole box less 0.3 on each
        // side.
        b_.addMemo(next(), r.adjusted(0.3, 0.3, -0.3, -0.3), font).setLines(lines).setAlign(Align::Center);
    }
    void caption(const QRectF& r, const QString& text, const Font& font = kPrn030Font) { caption(r, QStringList{text}, font); }
    void vertical(const QRectF& r, const QString& text, const Font& font = kPrn030Font)
    {
        // Blanks are dropped, so a caption spaced out for horizontal reading stacks without gaps;
        // other signs, such as the slash in a heading of page G, keep a line of their own.
        QStringList chars;
        for (const QChar c : text)
            if (c != u' ')
                chars << QString(c);
        caption(r, chars, font);
    }
    void text(const QRectF& r, const QString& t, const Font& font = kPrn030Font)
    {
        b_.addLabel(next(), r, t, font).setAutoSize(false);
    }
    // The rules of a value area: a line under every row and right of every column.
    void rules(double x0, double y0, double colWidth, int cols, double rowHeight, int rows)
    {
        // Both loops start at 0 and include the end, so the top and left edges are drawn as well:
        // 17 rows by 16 columns give 18 horizontal and 17 vertical lines. The value labels bring
        // no boxes, so these lines are their whole frame.
        const double x1 = x0 + colWidth * cols, y1 = y0 + rowHeight * rows;
        for (int r = 0; r <= rows; ++r)
            b_.addHLine(next(), {x0, y0 + rowHeight * r, x1 - x0, 0}).setPen(0.2);
        for (int c = 0; c <= cols; ++c)
            b_.addVLine(next(), {x0 + colWidth * c, y0, 0, y1 - y0}).setPen(0.2);
    }
    // A value label in its cell, right-aligned.
    void value(const QString& name, const QRectF& cell, const Font& font, Align align = Align::Right)
    {
        // Same height estimate as for captions. The label starts 0.2 into the cell and is 0.8
        // narrower, so a right-aligned number in a cell 10 wide ends at 9.4, clear of the rule.
        // The sample text stays until a fill function replaces it.
        const double h = font.points() * 0.45;
        b_.addLabel(name, {cell.x() + 0.2, cell.y() + std::max(0.0, (cell.height() - h) / 2), cell.width() - 0.8, h},
                    QStringLiteral("00,000"), font)
            .setAlign(align)
            .setAutoSize(false);
    }

private:
    // Not owned; the report the band was added to keeps it.
    Band& b_;
    QString prefix_;
    int n_ = 0;
};

// Pads to two digits so that row and column numbers can be joined without ambiguity: row 1 column
// 12 gives 0112 and row 11 column 2 gives 1102, where unpadded both would read 112.
QString prn030Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The header groups of a value area: caption over columns [from, from + span).
struct Prn030Head {
    // Columns count from 0 at the left edge of the value area, not of the page. On page S, from 13
    // and span 3 with columns of 10 starting at x 34 cover x 164 to 194.
    int from, span;
    const char* text;
};

void prn030Heads(Prn030Page& p, double x0, double y, double w, double h, std::initializer_list<Prn030Head> heads,
                 const Font& font = kPrn030Font)
{
    for (const Prn030Head& hd : heads)
        p.caption({x0 + w * hd.from, y, w * hd.span, h}, QString::fromUtf8(hd.text), font);
}

// Draws one box per text, so the number of texts has to equal the number of value columns below;
// nothing here checks it.
void prn030Sexes(Prn030Page& p, double x0, double y, double w, double h, const QStringList& texts,
                 const Font& font = kPrn030Font)
{
    for (int i = 0; i < texts.size(); ++i)
        p.caption({x0 + w * i, y, w, h}, texts[i], font);
}

const QStringList kPrn030Trio = {"계", "남", "여"};

// The workplace block shared by pages S and G (suffix "1" or "2").
void prn030Workplace(Prn030Page& p, char suffix, bool accidentRow)
{
    Band& b = p.band();
    const QString s(QChar::fromLatin1(suffix));
    p.caption({0, 20, 10, 18}, QStringList{"총근로", "자수"}, kPrn030Small);
    // Total, men and women take the endings 1, 2 and 3, the order in which prn030Counts writes
    // them.
    for (int i = 0; i < 3; ++i) {
        p.caption({10, 20 + 6.0 * i, 8, 6}, kPrn030Trio[i]);
        b.addBox(p.next(), {18, 20 + 6.0 * i, 22, 6}).setPen(0.2);
        p.value(QStringLiteral("ql_count") + s + QString::number(i + 1), {18, 20 + 6.0 * i, 22, 6}, kPrn030Font);
    }
    p.caption({40, 20, 14, 18}, "실시기간");
    b.addBox(p.next(), {54, 20, 58, 18}).setPen(0.2);
    b.addLabel("ql_orddt" + s + "1", {56, 22, 54, 6}, "0000-00-00 - 0000-00-00", kPrn030Font).setAutoSize(false);
    b.addLabel("ql_orddt" + s + "2", {56, 30, 54, 6}, "0000-00-00 - 0000-00-00", kPrn030Font).setAutoSize(false);
    const char* rows[] = {"산재성립번호", "사업장관리번호", "사업장등록번호", "업종코드번호"};
    // Without the accident row the remaining three rows share the same 18 mm: four rows are 4.5
    // high, three are 6.
    const int first = accidentRow ? 0 : 1;
    const double h = 18.0 / (4 - first);
    for (int i = first; i < 4; ++i) {
        const double y = 20 + h * (i - first);
        const QString capName = p.next();
        b.addBox(capName, {112, y, 36, h}).setPen(0.2);
        report::Label& cap = b.addLabel(p.next(), {112.3, y + 0.8, 35.4, h - 1}, QString::fromUtf8(rows[i]), kPrn030Font);
        cap.setAlign(Align::Center).setAutoSize(false);
        b.addBox(p.next(), {148, y, 46, h}).setPen(0.2);
        // The name ends in the entry's number, not its position on the page, so the management
        // number is ql_numb12 on page S and ql_numb22 on page G, although it stands second on one
        // and first on the other. Page G has no ql_numb21.
        report::Label& v = b.addLabel("ql_numb" + s + QString::number(i + 1), {149, y + 0.8, 44, h - 1},
                                      "111111111111", kPrn030Font);
        v.setAutoSize(false);
        if (i == 0) {  // the accident insurance number is never printed
            // The two labels are switched off but their boxes stay, so the row prints as an empty
            // frame. The value label still exists because FillSpecialPage writes to ql_numb11.
            cap.setEnabled(false);
            v.setEnabled(false);
        }
    }
    b.addBox(p.next(), {0, 38, 194, 12}).setPen(0.2);
    p.text({1, 39, 19, 5}, "사업장명:");
    b.addLabel("ql_cstnm" + s, {20, 39, 90, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({112, 39, 20, 5}, "주요생산품:");
    // A memo and not a label, since the products may need to wrap; prn030Header accordingly fills
    // it with setLines.
    b.addMemo("qm_prodt" + s, {132, 39, 62, 5}, kPrn030Font).setWrap(true);
    p.text({1, 44.5, 19, 5}, "소 재 지:");
    b.addLabel("ql_adres" + s, {20, 44.5, 108, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({130, 44.5, 64, 5}, "(전화번호:              )");
    // Lies over the gap left between the brackets of the text before it, from x 145 to 159.5;
    // moving one means moving the other.
    b.addLabel("ql_telno" + s, {145, 44.5, 14.5, 5}, "111111111111", kPrn030Font).setAutoSize(false);
}

// The measure headings of the after-care tables, each in two lines.
const QStringList kPrn030MeasureHeads[] = {{"계"},          {"근로금지", "및 제한"}, {"작 업", "전 환"},
                                           {"근로시간", "단축"}, {"근무중", "치료"},     {"추 적", "검 사"},
                                           {"보호구", "착용"},   {"기 타"}};

void prn030SpecialPage(report::Form& form)
{
    // A4 is 210 by 297 mm, so margins of 8 leave 194 by 281. The band takes the full height, and
    // the coordinates below are measured within it.
    report::Report& r = form.addReport("QuickRep1", report::PageSetup::a4Portrait().margins(8, 8, 8, 8), report::Unit::Mm);
    r.font = kPrn030Font;
    Band& b = r.addTitle("QRBand1", 281);
    Prn030Page p(b, "qs_s");
    b.addBox(p.next(), {0, 0, 194, 281}).setPen(0.53);
    b.addImage("QRImage1", {1, 1, 40, 12}).setStretch();
    b.addLabel("ql_title1", {30, 5, 134, 9}, "건  강  진  단  결  과  표", kPrn030Title).setAlign(Align::Center).setAutoSize(false);
    // FillSpecialPage rewrites this mark according to the checkup kind; the two marks below it
    // keep the text given here.
    b.addLabel("ql_exmk01", {166, 3, 27, 4.5}, "■ 특수", kPrn030Font).setAutoSize(false);
    b.addLabel("ql_exmk11", {166, 8, 27, 4.5}, "□ 수시", kPrn030Font).setAutoSize(false);
    b.addLabel("ql_exmk12", {166, 13, 27, 4.5}, "□ 임시", kPrn030Font).setAutoSize(false);
    prn030Workplace(p, '1', true);

    // Checkup status: 16 value columns of 10 from x 34, headers from y 52, 17 rows of 5 from y 67.
    const double vx = 34, vw = 10, hy = 52, dy = 67, rh = 5;
    // The height is the 15 of the three heading rows plus 17 value rows of 5, ending at y 152,
    // just above the disease findings.
    p.vertical({0, hy, 6, 100}, "건    강    진    단    현    황");
    p.caption({6, hy, 28, 15}, "구    분");
    // Groups without a subdivision are 10 high and reach down to the sex row. The group over
    // columns 6 to 12 is 5 high, leaving room for the second tier at hy + 5.
    prn030Heads(p, vx, hy, vw, 10, {{0, 3, "대상근로자"}, {3, 3, "수진근로자"}, {13, 3, "직업성요관찰자"}});
    prn030Heads(p, vx, hy, vw, 5, {{6, 7, "질병유소견자"}});
    prn030Heads(p, vx, hy + 5, vw, 5, {{6, 3, "계"}, {9, 2, "일반질병"}, {11, 2, "직업병"}}, kPrn030Small);
    // The order follows the groups above: three times total, men, women, then two pairs without a
    // total, then one more trio, 16 columns in all.
    prn030Sexes(p, vx, hy + 10, vw, 5, kPrn030Trio + kPrn030Trio + kPrn030Trio + QStringList{"남", "여", "남", "여"} + kPrn030Trio);
    p.caption({6, dy, 8, 10}, "계");
    p.caption({14, dy, 20, 5}, "건    수");
    p.caption({14, dy + 5, 20, 5}, "실 인 원");
    const char* factors[] = {"소    음", "이상기압", "광 물 성", "석    면", "기타분진", "유기화합물", "연", "수    은",
                             "크    롬", "카 드 뮴", "기타금속", "산·알카리·가스", "진    동", "유해광선", "기    타"};
    for (int i = 0; i < 15; ++i) {
        const double y = dy + rh * (i + 2);
        // Factors inside a group start at x 14 to leave room for the group caption drawn after the
        // loop. Indexes 2 to 4 are the dusts and 6 to 10 the metals; with the two total rows on
        // top they begin at rows 4 and 8, where those captions are placed.
        const bool grouped = (i >= 2 && i <= 4) || (i >= 6 && i <= 10);
        p.caption({grouped ? 14.0 : 6.0, y, grouped ? 20.0 : 28.0, rh}, QString::fromUtf8(factors[i]),
                  i == 11 ? kPrn030Small : kPrn030Font);
    }
    p.caption({6, dy + rh * 4, 8, rh * 3}, "분 진", kPrn030Small);
    p.caption({6, dy + rh * 8, 8, rh * 5}, "금 속", kPrn030Small);
    p.rules(vx, dy, vw, 16, rh, 17);
    for (int r2 = 1; r2 <= 2; ++r2)
        for (int cc = 1; cc <= 16; ++cc)
            p.value(QStringLiteral("ql_tot%1%2").arg(r2).arg(prn030Two(cc)), {vx + vw * (cc - 1), dy + rh * (r2 - 1), vw, rh},
                    kPrn030Small);
    // Factor rows count from 1 and lie below the two total rows, hence the rr + 1: row 1 starts at
    // y 77.
    for (int rr = 1; rr <= 15; ++rr)
        for (int cc = 1; cc <= 16; ++cc)
            p.value(QStringLiteral("ql_no%1%2").arg(prn030Two(rr), prn030Two(cc)),
                    {vx + vw * (cc - 1), dy + rh * (rr + 1), vw, rh}, kPrn030Small);

    // Disease findings: four groups of 47 from x 6, a heading row and two rows from y 155.
    p.caption({0, 155, 6, 15}, QStringList{"질병", "유소", "견자", "현황"}, kPrn030Tiny);
    for (int g = 0; g < 4; ++g) {
        const double x = 6 + 47.0 * g;
        p.caption({x, 155, 17, 5}, "질병코드");
        prn030Sexes(p, x + 17, 155, 10, 5, kPrn030Trio);
        for (int k = 1; k <= 2; ++k) {
            // Numbers run down a group before going to the next: group 0 has 11 and 12, group 3
            // has 17 and 18. FillSpecialPage reverses this formula to find the grid cell.
            const int n = 10 + 2 * g + k;
            const double y = 155 + 5.0 * k;
            for (const QRectF& cell : {QRectF(x, y, 17, 5), QRectF(x + 17, y, 10, 5), QRectF(x + 27, y, 10, 5),
                                       QRectF(x + 37, y, 10, 5)})
                b.addBox(p.next(), cell).setPen(0.2);
            p.value(QStringLiteral("ql_jugt%1").arg(n), {x, y, 17, 5}, kPrn030Small, Align::Center);
            p.value(QStringLiteral("ql_jugc%1").arg(n), {x + 17, y, 10, 5}, kPrn030Small);
            p.value(QStringLiteral("ql_jugm%1").arg(n), {x + 27, y, 10, 5}, kPrn030Small);
            p.value(QStringLiteral("ql_jugw%1").arg(n), {x + 37, y, 10, 5}, kPrn030Small);
        }
    }

    // Measures: 8 value columns of 11 from x 32, headings from y 173, 14 rows of 5 from y 181.
    const double mx = 32, mw = 11, my = 181;
    p.vertical({0, 173, 6, 78}, "조        치        사        항");
    p.caption({6, 173, 26, 8}, QStringList{"구분", "질병별"});
    for (int c = 0; c < 8; ++c)
        p.caption({mx + mw * c, 173, mw, 8}, kPrn030MeasureHeads[c], kPrn030Small);
    p.vertical({6, my, 8, 35}, "질 병 유 소 견 자", kPrn030Small);
    p.vertical({6, my + 35, 8, 35}, "요 관 찰 자", kPrn030Small);
    // Height in rows and caption of each subgroup. The first three and the last three add up to 7
    // rows each, matching the two vertical captions of 35, and a height of 3 also means that a
    // total line is present.
    const std::pair<int, QStringList> subs[] = {{3, {"계"}},      {2, {"일반", "질병"}}, {2, {"직업", "병"}},
                                                {3, {"계"}},      {2, {"일반"}},         {2, {"직업", "성"}}};
    double y = my;
    for (const auto& [n, lines] : subs) {
        p.caption({14, y, 10, 5.0 * n}, lines, kPrn030Small);
        const QStringList sexes = n == 3 ? kPrn030Trio : QStringList{"남", "여"};
        for (int i = 0; i < n; ++i)
            p.caption({24, y + 5.0 * i, 8, 5}, sexes[i], kPrn030Small);
        y += 5.0 * n;
    }
    p.rules(mx, my, mw, 8, 5, 14);
    for (int rr = 1; rr <= 14; ++rr)
        for (int c = 1; c <= 8; ++c)
            p.value(QStringLiteral("ql_jug%1%2").arg(prn030Two(rr)).arg(c), {mx + mw * (c - 1), my + 5.0 * (rr - 1), mw, 5},
                    kPrn030Small);

    // Footer.
    p.text({124, 190, 20, 5}, "작성일자:");
    // The signature block stands to the right of the measures table, which ends at x 120 (32 plus
    // 8 columns of 11).
    b.addLabel("ql_curdt1", {144, 190, 50, 5}, "0000-00-00", kPrn030Font).setAutoSize(false);
    p.text({124, 200, 20, 5}, "검진기관명:");
    b.addLabel("ql_hosnm1", {144, 200, 50, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({124, 210, 20, 5}, "사 업 주:");
    b.addMemo("qm_ceonm1", {144, 210, 30, 5}, kPrn030Font);
    p.text({170, 216, 24, 5}, "(서명 또는 인)");
    p.text({124, 228, 14, 5}, "노동부");
    b.addLabel("ql_iofnm1", {138, 228, 56, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({140, 234, 54, 5}, "지방노동청(지청)장 귀하");
}

void prn030GeneralPage(report::Form& form)
{
    // Second report of the same form as page S, so its report, band, pictures and labels need
    // names that differ from those of that page, mostly by the ending 2.
    report::Report& r = form.addReport("QuickRep2", report::PageSetup::a4Portrait().margins(8, 8, 8, 8), report::Unit::Mm);
    r.font = kPrn030Font;
    Band& b = r.addTitle("QRBand2", 281);
    Prn030Page p(b, "qs_g");
    b.addImage("QRImage2", {1, 1, 40, 12}).setStretch();
    b.addLabel("ql_title2", {20, 5, 154, 9}, "일  반  건  강  진  단  결  과  표", kPrn030Title)
        .setAlign(Align::Center)
        .setAutoSize(false);
    prn030Workplace(p, '2', false);

    // Checkup status: 22 value columns of 7.9 from x 20, headers from y 58, 3 rows from y 73.
    const double vx = 20, vw = 7.9, hy = 58, dy = 73;
    b.addLabel(p.next(), {0, 52, 194, 5}, "건  강  진  단  현  황", kPrn030Font).setAlign(Align::Center).setAutoSize(false);
    p.caption({0, hy, 20, 15}, "구  분");
    prn030Heads(p, vx, hy, vw, 10, {{0, 3, "대상근로자"}, {3, 3, "수진근로자"}, {6, 3, "질병건수"}, {16, 3, "요관찰자"}},
                kPrn030Small);
    // As on page S, only groups with a second tier are 5 high; the others span both tiers. The 22
    // columns of 7.9 end at x 193.8, inside the width of 194.
    prn030Heads(p, vx, hy, vw, 5, {{9, 7, "질병유소견자"}, {19, 3, "제2차건강진단"}}, kPrn030Small);
    prn030Heads(p, vx, hy + 5, vw, 5, {{9, 3, "계"}, {12, 2, "일반병"}, {14, 2, "직업병"}, {19, 3, "미 수 검 자"}},
                kPrn030Small);
    const QStringList pair = {"남", "여"};
    prn030Sexes(p, vx, hy + 10, vw, 5, kPrn030Trio + kPrn030Trio + kPrn030Trio + kPrn030Trio + pair + pair + kPrn030Trio + kPrn030Trio,
                kPrn030Small);
    const char* rows[] = {"계", "사무직", "기  타"};
    for (int i = 0; i < 3; ++i)
        p.caption({0, dy + 5.0 * i, 20, 5}, QString::fromUtf8(rows[i]));
    p.rules(vx, dy, vw, 22, 5, 3);
    for (int rr = 1; rr <= 3; ++rr)
        for (int cc = 1; cc <= 22; ++cc)
            p.value(QStringLiteral("ql_to2%1%2").arg(rr).arg(prn030Two(cc)), {vx + vw * (cc - 1), dy + 5.0 * (rr - 1), vw, 5},
                    kPrn030Tiny);

    // Disease findings: 19 value columns of 8.1 from x 40, headers from y 92, 8 rows from y 107.
    const double jx = 40, jw = 8.1, jy = 92, jd = 107;
    p.vertical({0, jy, 6, 55}, "질 병 유 소 견 자 현 황  /  이 면 기 재 가 능 ", kPrn030Tiny);
    p.caption({6, jy, 34, 15}, QStringList{"구분", "질병코드"});
    prn030Heads(p, jx, jy, jw, 10, {{0, 3, "계"}});
    prn030Heads(p, jx, jy, jw, 5, {{3, 8, "직업경력별"}, {11, 8, "연  령  별"}});
    prn030Heads(p, jx, jy + 5, jw, 5,
                {{3, 2, "1년 미만"}, {5, 2, "1-4년"}, {7, 2, "5-9년"}, {9, 2, "10년이상"}, {11, 2, "30세미만"},
                 {13, 2, "30-39세"}, {15, 2, "40-49세"}, {17, 2, "50세이상"}},
                kPrn030Tiny);
    prn030Sexes(p, jx, jy + 10, jw, 5, kPrn030Trio + pair + pair + pair + pair + pair + pair + pair + pair, kPrn030Small);
    p.caption({6, jd, 34, 5}, "합    계");
    // Starts at 22 because row 21 is the total, whose caption is fixed. The other seven names come
    // from the grid and get labels of their own. Subtracting 21 turns the label number into the
    // line: 22 lies at y 112, the second row.
    for (int rr = 22; rr <= 28; ++rr) {
        const QRectF head(6, jd + 5.0 * (rr - 21), 34, 5);
        b.addBox(p.next(), head).setPen(0.2);
        b.addLabel(QStringLiteral("ql_jtnm%1").arg(rr), head.adjusted(0.5, 0.5, -0.5, 0), "A:소화기계의 질환", kPrn030Tiny)
            .setAutoSize(false);
    }
    p.rules(jx, jd, jw, 19, 5, 8);
    for (int rr = 21; rr <= 28; ++rr)
        for (int cc = 1; cc <= 19; ++cc)
            p.value(QStringLiteral("ql_jt%1%2").arg(rr).arg(prn030Two(cc)), {jx + jw * (cc - 1), jd + 5.0 * (rr - 21), jw, 5},
                    kPrn030Tiny);

    // After-care: 8 value columns of 11 from x 36, headings from y 151, 12 rows of 5 from y 159.
    const double ax = 36, aw = 11, ay = 159;
    p.vertical({0, 151, 6, 68}, "사    후    관    리    현    황");
    p.caption({6, 151, 30, 8}, QStringList{"구분", "질병별"});
    for (int c = 0; c < 8; ++c)
        p.caption({ax + aw * c, 151, aw, 8}, kPrn030MeasureHeads[c], kPrn030Small);
    p.vertical({6, ay, 8, 45}, "질  병  유  소  견  자", kPrn030Small);
    const std::pair<double, QStringList> subs[] = {{ay, {"계"}}, {ay + 15, {"일반", "질병"}}, {ay + 30, {"직업", "병"}}};
    for (const auto& [y, lines] : subs)
        p.caption({14, y, 12, 15}, lines, kPrn030Small);
    p.caption({6, ay + 45, 20, 15}, "요관찰자", kPrn030Small);
    // Four blocks of total, men, women: three for the people with findings and one for those under
    // observation, in line with the captions 15 high to the left.
    for (int i = 0; i < 12; ++i)
        p.caption({26, ay + 5.0 * i, 10, 5}, kPrn030Trio[i % 3], kPrn030Small);
    p.rules(ax, ay, aw, 8, 5, 12);
    for (int rr = 1; rr <= 12; ++rr)
        for (int c = 1; c <= 8; ++c)
            p.value(QStringLiteral("ql_ju2%1%2").arg(prn030Two(rr)).arg(c), {ax + aw * (c - 1), ay + 5.0 * (rr - 1), aw, 5},
                    kPrn030Small);

    // Footer.
    p.text({128, 165, 20, 5}, "작성일자:");
    b.addLabel("ql_curdt2", {148, 165, 46, 5}, "0000-00-00", kPrn030Font).setAutoSize(false);
    p.text({128, 175, 20, 5}, "검진기관명:");
    b.addLabel("ql_hosnm2", {148, 175, 46, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({128, 188, 20, 5}, "검진의사:");
    b.addLabel("ql_docto2", {148, 188, 24, 5}, "111111111111", kPrn030Font).setAutoSize(false);
    p.text({172, 188, 22, 5}, "(서명 또는 인)");
    // Placed over the words asking for a signature or seal, so the seal picture lands on them;
    // FillGeneralPage sets it only when a seal file is given.
    b.addImage("QRImage4", {180, 182, 13.2, 13.2}).setStretch();
    p.text({128, 201, 20, 5}, "사 업 주:");
    b.addMemo("qm_ceonm2", {148, 201, 30, 5}, kPrn030Font);
    p.text({172, 207, 22, 5}, "(서명 또는 인)");
}

// The letter groups and the occupational codes of page D, in row order from row 03.
struct Prn030DiseaseRow {
    const char* code;
    const char* name;
};
// The position in this list decides the printed row: entry 0 stands in row 3 and entry 24 in row
// 27. The grid fills the value cells by row number and not by code, so the order must match the
// grid's. There is no U, which makes 25 entries, the count the page loop uses.
const Prn030DiseaseRow kPrn030Letters[] = {
    {"A", "특정감염성 질환"}, {"B", "바이러스 및 기생충성 질환"}, {"C", "악성신생물"},
    {"D", "양성신생물 및 혈액질환과 면역장해"}, {"E", "내분비, 영양 및 대사질환"}, {"F", "정신 및 행동장해"},
    {"G", "신경계의 질환"}, {"H", "눈, 눈부속기와 귀 및 유양돌기의 질환"}, {"I", "순환기계의 질환"},
    {"J", "호흡기계의 질환"}, {"K", "소화기계의 질환"}, {"L", "피부 및 피하조직의 질환"},
    {"M", "근골격계 및 결합조직의 질환"}, {"N", "비뇨생식기계의 질환"}, {"O", "임신, 출산 및 산욕"},
    {"P", "주산기에 기원한 특정병태"}, {"Q", "선천성기형, 변형 및 염색체 이상"},
    {"R", "기타 증상·징후와 임상검사의 이상소견"}, {"S", "손   상"}, {"T", "다발성 및 기타손상 중독 및 그 결과"},
    {"V", "운수사고"}, {"W", "불의의 손상의 기타 외인"}, {"X", "고온장해 및 자해"},
    {"Y", "가해, 치료의 합병증 및 후유증"}, {"Z", "건강상태에 영향을 주는 원인"}};
struct Prn030Group {
    // Printed down the strip beside the codes, over the height of all rows of the group.
    const char* caption;
    QList<Prn030DiseaseRow> rows;
};
// The six groups hold 14, 25, 8, 12, 4 and 1 codes, 64 together, and fill rows 29 to 92. Adding or
// removing a code also changes the 65 rows of the side caption, the 92 in the builder and in
// FillDiseasePage, and the grid rows they stand for.
const QList<Prn030Group>& prn030Groups()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<Prn030Group> g = {
        {"물 리 적 인 자 에 의 한 장 애",
         {{"110", "소음성난청"}, {"121", "광물성분진"}, {"122", "면분진"}, {"123", "석면분진"}, {"124", "용접분진"},
          {"129", "기타분진"}, {"130", "진동장해"}, {"141", "고기압"}, {"142", "저기압"}, {"151", "전리방사선"},
          {"152", "자외선"}, {"153", "적외선"}, {"154", "마이크로파 또는 라디오파"},
          {"190", "기타 물리적 인자에 의한 장해"}}},
        {"유 기 화 합 물 에 의 한 중 독",
         {{"201", "노말헥산"}, {"202", "N,N-디메틸포름아미드"}, {"203", "메틸부틸케톤"}, {"204", "메틸에틸케톤"},
          {"205", "메틸이소부틸케톤"}, {"206", "벤  젠"}, {"207", "사염화탄소"}, {"208", "아세톤"},
          {"209", "오르토디클로로벤젠"}, {"210", "이소부틸알콜"}, {"211", "이소프로필알콜"}, {"212", "이황화탄소"},
          {"213", "크실렌"}, {"214", "클로로포름"}, {"215", "톨루엔"}, {"216", "1.1.1-트리클로로에탄"},
          {"217", "1.1.2.2-테트라클로로에탄"}, {"218", "트리클로로에틸렌"}, {"219", "벤지딘과 그 염"},
          {"220", "염소화비페닐"}, {"221", "콜타르"}, {"222", "톨루엔2,4-디이소시아네이트"}, {"223", "페놀"},
          {"224", "포름알데히드"}, {"299", "기타 유기화합물에 의한 장해"}}},
        {"금  속  류",
         {{"301", "니켈"}, {"302", "망간"}, {"305", "수은"}, {"306", "납"}, {"307", "오산화바나듐"}, {"308", "카드뮴"},
          {"309", "크롬"}, {"399", "기타 금속에 의한 장해"}}},
        {"산 · 알 카 리 · 가 스 상 물 질 류",
         {{"402", "불화수소"}, {"403", "시안화합물"}, {"404", "아황산가스"}, {"407", "염소"}, {"409", "염화수소"},
          {"410", "일산화탄소"}, {"411", "질산"}, {"416", "포스겐"}, {"417", "황산"}, {"418", "황화수소"},
          {"419", "삼산화비소"}, {"499", "기타 산·알카리·가스상류에 의한 장해"}}},
        {"허가 대상 물질",
         {{"501", "휘발성콜타르피치(코우크스제조·취급에 의한 장해)"}, {"502", "베릴륨"}, {"503", "염화비닐"},
          {"599", "기타 허가대상 물질에 의한 장해"}}},
        {"기타", {{"600", "기타 유해인자에 의한 장해"}}},
    };
    return g;
}

void prn030DiseasePage(report::Form& form)
{
    // Uses the report and band names of page S again, which works because this page lives in a
    // form of its own.
    report::Report& r = form.addReport("QuickRep1", report::PageSetup::a4Portrait().margins(8, 8, 8, 8), report::Unit::Mm);
    r.font = kPrn030Tiny;
    Band& b = r.addTitle("QRBand1", 281);
    Prn030Page p(b, "qs_d");
    // 19 value columns of 7.2 from x 57, headers from y 0, 92 rows of 2.9 from y 12.
    const double vx = 57, vw = 7.2, dy = 12, rh = 2.9;
    p.caption({0, 0, 8, 12}, "구분", kPrn030Tiny);
    p.caption({8, 0, 8, 12}, QStringList{"질병", "코드"}, kPrn030Tiny);
    p.caption({16, 0, 41, 12}, "질병유소견자", kPrn030Tiny);
    prn030Heads(p, vx, 0, vw, 8, {{0, 3, "계"}}, kPrn030Tiny);
    prn030Heads(p, vx, 0, vw, 4, {{3, 8, "직             력             별"}, {11, 8, "연             령             별"}},
                kPrn030Tiny);
    prn030Heads(p, vx, 4, vw, 4,
                {{3, 2, "1년미만"}, {5, 2, "1~4년"}, {7, 2, "5~9년"}, {9, 2, "10년이상"}, {11, 2, "30세미만"},
                 {13, 2, "30~39"}, {15, 2, "40~49"}, {17, 2, "50세이상"}},
                kPrn030Tiny);
    // Total, men and women, then eight pairs of men and women: 19 columns for four lengths of
    // service and four age bands.
    QStringList sexes = kPrn030Trio;
    for (int i = 0; i < 8; ++i)
        sexes << "남" << "여";
    prn030Sexes(p, vx, 8, vw, 4, sexes, kPrn030Tiny);

    // Rows count from 1, as in the label names: row 1 starts at y 12 and row 28 at 90.3.
    const auto rowY = [&](int rr) { return dy + rh * (rr - 1); };
    p.caption({0, rowY(1), 57, rh}, "총계", kPrn030Tiny);
    // Covers 26 rows, the subtotal in row 2 and the 25 letters below it.
    p.vertical({0, rowY(2), 4, rh * 26}, "일  반  질  병  유  소  견  자", kPrn030Name);
    p.caption({4, rowY(2), 53, rh}, "소계", kPrn030Tiny);
    for (int i = 0; i < 25; ++i) {
        p.caption({8, rowY(3 + i), 8, rh}, QString::fromUtf8(kPrn030Letters[i].code), kPrn030Tiny);
        b.addBox(p.next(), {16, rowY(3 + i), 41, rh}).setPen(0.2);
        p.text({16.5, rowY(3 + i) + 0.3, 40.5, rh - 0.3}, QString::fromUtf8(kPrn030Letters[i].name), kPrn030Name);
    }
    b.addBox(p.next(), {4, rowY(3), 4, rh * 25}).setPen(0.2);
    p.vertical({0, rowY(28), 4, rh * 65}, "직  업  성  질  병  유  소  견  자", kPrn030Name);
    p.caption({4, rowY(28), 53, rh}, "소계", kPrn030Tiny);
    // Runs on across the groups, so each one starts where the last ended: the first takes rows 29
    // to 42 and the second begins at 43.
    int rr = 29;
    for (const Prn030Group& g : prn030Groups()) {
        const int n = int(g.rows.size());
        // A group with one code has a single row, too low for stacked characters, so its caption
        // is set in one line. Groups under 8 rows get the smaller type to fit their height.
        if (n > 1)
            p.vertical({4, rowY(rr), 4, rh * n}, QString::fromUtf8(g.caption), n < 8 ? Font::pt("굴림체", 2.5) : kPrn030Name);
        else
            p.caption({4, rowY(rr), 4, rh * n}, QString::fromUtf8(g.caption), Font::pt("굴림체", 2.5));
        for (const Prn030DiseaseRow& d : g.rows) {
            p.caption({8, rowY(rr), 8, rh}, QString::fromUtf8(d.code), kPrn030Tiny);
            b.addBox(p.next(), {16, rowY(rr), 41, rh}).setPen(0.2);
            p.text({16.5, rowY(rr) + 0.3, 40.5, rh - 0.3}, QString::fromUtf8(d.name), kPrn030Name);
            ++rr;
        }
    }
    p.rules(vx, dy, vw, 19, rh, 92);
    for (int row = 1; row <= 92; ++row)
        for (int cc = 1; cc <= 19; ++cc)
            p.value(QStringLiteral("ql_va%1%2").arg(prn030Two(row), prn030Two(cc)), {vx + vw * (cc - 1), rowY(row), vw, rh},
                    kPrn030Name);
    b.addBox(p.next(), {0, 0, 194, dy + rh * 92}).setPen(0.4);
    // Lies across the top of the value area and starts switched off; FillDiseasePage turns it on
    // when the total is blank.
    report::Label& message =
        b.addLabel("ql_message", {vx, dy + 1, vw * 19, 10}, "ql_message", Font::pt("굴림체", 16).setBold());
    message.setAlign(Align::Center).setAutoSize(false);
    message.setEnabled(false);
}

// A cell as a label shows it: leading and trailing blanks and control characters cut.
QString prn030Cell(const Table& t, int col, int row)
{
    // Cuts characters up to the blank, control characters included, but not wider Unicode spaces,
    // which QString::trimmed would also remove. Blanks inside the text stay, and a cell of blanks
    // gives an empty string.
    const QString s = t.at(col, row);
    int a = 0, e = int(s.size());
    while (a < e && s[a] <= u' ')
        ++a;
    while (e > a && s[e - 1] <= u' ')
        --e;
    return s.mid(a, e - a);
}

// Fifteen significant digits keep large counts in plain notation: with the default of six, 1234567
// would become 1.23457e+06 before the commas are set.
QString prn030Workers(double n)
{
    return AddThousandsCommas(QString::number(n, 'g', 15));
}

void prn030Counts(report::Form& f, const QString& prefix, const PrintInput& in)
{
    // Only a zero total blanks the three cells. With 12 men and no women all three are written,
    // the last one from 0.
    const bool none = in.men + in.women == 0;
    f.setText(prefix + "1", none ? QString() : prn030Workers(in.men + in.women));
    f.setText(prefix + "2", none ? QString() : prn030Workers(in.men));
    f.setText(prefix + "3", none ? QString() : prn030Workers(in.women));
}

// The ending s is '1' for page S and '2' for page G and must match what the builder used. Labels
// take setText and memos setLines.
void prn030Header(report::Form& f, char s, const PrintInput& in)
{
    const QString n(QChar::fromLatin1(s));
    f.setText("ql_cstnm" + n, in.custnm.trimmed());
    f.setText("ql_adres" + n, in.addrs1 + u' ' + in.addrs2.trimmed());
    f.setText("ql_telno" + n, in.telno1.trimmed());
    f.setLines("qm_prodt" + n, {in.produt.trimmed()});
    f.setText("ql_curdt" + n, IssueDateText(in.issueDate));
    f.setText("ql_hosnm" + n, in.institution);
    f.setLines("qm_ceonm" + n, {in.ceonme.trimmed()});
}

}  // namespace

// Expects ten digits without dashes: 1234567890 becomes 123-45-67890. The cuts go by position, so
// a shorter number leaves later parts empty, an empty one gives two dashes, and digits after the
// tenth are dropped.
QString BusinessNumberText(const QString& digits)
{
    const QString s = digits.trimmed();
    return s.mid(0, 3) + u'-' + s.mid(3, 2) + u'-' + s.mid(5, 5);
}

// Does not test its ends; two empty dates give just the separator. The fill functions therefore
// check both ends of the second period before calling it.
QString PeriodText(const QString& from, const QString& to)
{
    return from + QStringLiteral(" ~ ") + to;
}

// The returned form, owned by the caller, holds both pages with sample texts; it needs the fill
// functions before it is laid out.
std::unique_ptr<report::Form> MakeResultTables()
{
    auto form = std::make_unique<report::Form>("TPRN030F2");
    prn030SpecialPage(*form);
    prn030GeneralPage(*form);
    return form;
}

std::unique_ptr<report::Form> MakeDiseaseTable()
{
    auto form = std::make_unique<report::Form>("TPRN030F3");
    prn030DiseasePage(*form);
    return form;
}

void FillSpecialPage(report::Form& f, const PrintInput& in)
{
    // Any other kind leaves the mark as it stands, which on a newly built form is the one for the
    // special checkup.
    if (in.kind == QLatin1String("01"))
        f.setText("ql_exmk01", "■ 특수");
    else if (in.kind == QLatin1String("09"))
        f.setText("ql_exmk01", "■ 배치전");
    else if (in.kind == QLatin1String("10"))
        f.setText("ql_exmk01", "■ 배치후");
    prn030Counts(f, "ql_count1", in);
    const Periods& p = in.periods;
    f.setText("ql_orddt11", PeriodText(p.ord111, p.ord112));
    f.setText("ql_orddt12", !p.ord121.isEmpty() && !p.ord122.isEmpty() ? PeriodText(p.ord121, p.ord122) : QString());
    f.setText("ql_numb11", in.sanjcd.trimmed());
    f.setText("ql_numb12", in.manano.trimmed());
    f.setText("ql_numb13", BusinessNumberText(in.saupno));
    f.setText("ql_numb14", in.upjo.trimmed());
    prn030Header(f, '1', in);
    f.setText("ql_iofnm1", in.jbgscd.trimmed());

    // The label numbers become grid positions by fixed offsets: columns start at grid column 5,
    // the two total rows are grid rows 4 and 5, and the factors are rows 6 to 20.
    const Table& t = in.special;
    for (int r = 1; r <= 2; ++r)
        for (int cc = 1; cc <= 16; ++cc)
            f.setText(QStringLiteral("ql_tot%1%2").arg(r).arg(prn030Two(cc)), prn030Cell(t, cc + 4, r + 3));
    for (int rr = 1; rr <= 15; ++rr)
        for (int cc = 1; cc <= 16; ++cc)
            f.setText(QStringLiteral("ql_no%1%2").arg(prn030Two(rr), prn030Two(cc)), prn030Cell(t, cc + 4, rr + 5));
    for (int n = 11; n <= 18; ++n) {
        // Two findings per group, one under the other, and five grid columns per group. For n = 14
        // this gives group 1 and row 23, with the code in column 6 and the counts in 8, 9 and 10;
        // the column after the code is not read.
        const int g = (n - 11) / 2, row = 22 + (n - 11) % 2;
        f.setText(QStringLiteral("ql_jugt%1").arg(n), prn030Cell(t, 1 + 5 * g, row));
        f.setText(QStringLiteral("ql_jugc%1").arg(n), prn030Cell(t, 3 + 5 * g, row));
        f.setText(QStringLiteral("ql_jugm%1").arg(n), prn030Cell(t, 4 + 5 * g, row));
        f.setText(QStringLiteral("ql_jugw%1").arg(n), prn030Cell(t, 5 + 5 * g, row));
    }
    for (int rr = 1; rr <= 14; ++rr)
        for (int c = 1; c <= 8; ++c)
            f.setText(QStringLiteral("ql_jug%1%2").arg(prn030Two(rr)).arg(c), prn030Cell(t, c + 4, rr + 25));
}

void FillGeneralPage(report::Form& f, const PrintInput& in)
{
    // Set for any kind, since the title names the checkup; kinds other than 07 and 06 get the
    // general title.
    f.setText("ql_title2", in.kind == QLatin1String("07")   ? QStringLiteral("생애전환기  건  강  진  단  결  과  표")
                           : in.kind == QLatin1String("06") ? QStringLiteral("채  용  건  강  진  단  결  과  표")
                                                            : QStringLiteral("일  반  건  강  진  단  결  과  표"));
    prn030Counts(f, "ql_count2", in);
    const Periods& p = in.periods;
    f.setText("ql_orddt21", PeriodText(p.ord211, p.ord212));
    f.setText("ql_orddt22", !p.ord221.isEmpty() && !p.ord222.isEmpty() ? PeriodText(p.ord221, p.ord222) : QString());
    f.setText("ql_numb22", in.manano.trimmed());
    f.setText("ql_numb23", BusinessNumberText(in.saupno));
    f.setText("ql_numb24", in.upjo.trimmed());
    prn030Header(f, '2', in);
    f.setText("ql_docto2", in.doctorName);
    if (!in.sealFile.isEmpty())
        f.setPicture("QRImage4", in.sealFile);

    const Table& t = in.general;
    for (int r = 1; r <= 3; ++r)
        for (int cc = 1; cc <= 22; ++cc)
            f.setText(QStringLiteral("ql_to2%1%2").arg(r).arg(prn030Two(cc)), prn030Cell(t, cc + 1, r + 3));
    // Label rows 21 to 28 are grid rows 10 to 17. The name is read from row 22 on because the page
    // has a fixed caption for the total.
    for (int rr = 21; rr <= 28; ++rr) {
        if (rr >= 22)
            f.setText(QStringLiteral("ql_jtnm%1").arg(rr), prn030Cell(t, 1, rr - 11));
        for (int cc = 1; cc <= 19; ++cc)
            f.setText(QStringLiteral("ql_jt%1%2").arg(rr).arg(prn030Two(cc)), prn030Cell(t, cc + 4, rr - 11));
    }
    // After the total in grid column 5 the measures sit in every second column: c = 2 reads 6, c =
    // 3 reads 8 and c = 8 reads 18. The careCols list in AggregateSheets holds the same positions.
    for (int rr = 1; rr <= 12; ++rr)
        for (int c = 1; c <= 8; ++c)
            f.setText(QStringLiteral("ql_ju2%1%2").arg(prn030Two(rr)).arg(c), prn030Cell(t, c == 1 ? 5 : 2 * c + 2, rr + 19));
}

void FillDiseasePage(report::Form& f, const PrintInput& in)
{
    // Clears the notice first, so that filling a form a second time does not keep the one from
    // before.
    f.setEnabled("ql_message", false);
    f.setText("ql_message", {});
    const Table& t = in.diseases;
    // Page row rr is grid row rr - 1, and the values start at grid column 2. The code and name
    // printed beside them come from the fixed lists, not from the grid.
    const auto row = [&](int rr) {
        for (int cc = 1; cc <= 19; ++cc)
            f.setText(QStringLiteral("ql_va%1%2").arg(prn030Two(rr), prn030Two(cc)), prn030Cell(t, cc + 1, rr - 1));
    };
    row(1);
    // Looks at the overall total in the first grid row. Only a blank cell brings up the notice; a
    // written 0 does not.
    if (prn030Cell(t, 2, 0).isEmpty()) {
        f.setText("ql_message", "해당사항이 없습니다.");
        f.setEnabled("ql_message", true);
    }
    for (int rr = 2; rr <= 92; ++rr)
        row(rr);
}

report::Document PrintDocument(const PrintInput& in)
{
    report::Document doc;
    // Without a workplace name nothing is built, and the caller gets an empty document.
    if (in.custnm.trimmed().isEmpty())
        return doc;
    const bool special = in.pages == PrintInput::All || in.pages == PrintInput::Special;
    const bool general = in.pages == PrintInput::All || in.pages == PrintInput::General;
    // Both pages are built whichever is wanted; the pages setting decides which are filled and
    // laid out.
    const std::unique_ptr<report::Form> tables = MakeResultTables();
    if (!in.logoFile.isEmpty()) {
        tables->setPicture("QRImage1", in.logoFile);
        tables->setPicture("QRImage2", in.logoFile);
    }
    // The order of the appends is the order of the printed pages: general, special, then the
    // disease codes, which always go with the special page. A page has to be filled before layout
    // reads it.
    if (general) {
        FillGeneralPage(*tables, in);
        doc.append(report::layout(tables->report("QuickRep2")));
    }
    if (special) {
        FillSpecialPage(*tables, in);
        doc.append(report::layout(tables->report("QuickRep1")));
        const std::unique_ptr<report::Form> diseases = MakeDiseaseTable();
        FillDiseasePage(*diseases, in);
        doc.append(report::layout(*diseases));
    }
    return doc;
}

// ---- The workbook ----

namespace {

// Collects the cells of one sheet. Mind the order of arguments: sheet positions are given row
// first, while Table::at takes the column first, and cell() uses both orders in one call.
class Prn030Cells {
public:
    void put(int row, int col, const QString& text) { cells_.append({row, col, text}); }
    // A grid cell's text, kept as text.
    void cell(int row, int col, const Table& t, int gc, int gr) { put(row, col, t.at(gc, gr)); }
    // Empties the collector by moving the list out, so it is called once, after the last put of
    // the sheet.
    QList<excel::SheetCell> take() { return std::move(cells_); }

private:
    QList<excel::SheetCell> cells_;
};

void prn030Labels(Prn030Cells& s, int row, std::initializer_list<std::pair<int, const char*>> labels)
{
    for (const auto& [col, text] : labels)
        s.put(row, col, QString::fromUtf8(text));
}

// Sheet columns for the eight measures, used by both the general and the special sheet. The array
// behind the list lives as long as the list itself, so it can be passed by value.
const std::initializer_list<std::pair<int, const char*>> kPrn030CareHeads = {
    {1, "질병별인원수"}, {2, "근로금지 및 제한"}, {3, "작업전환"}, {4, "근로시간단축"},
    {5, "근무중치료"},   {6, "추적검사"},         {7, "보호구착용"}, {8, "기타"}};

}  // namespace

// Returns three sheets in fixed order: general, special and disease codes. Sheet rows and columns
// count from 1. Cell texts go in as the grid has them, without the trimming done for print.
QList<excel::Sheet> AggregateSheets(const SheetInput& in)
{
    const QString title = in.from + u'~' + in.to + u' ' + in.form + u' ' + in.kind + u' ' + in.workplace;
    const Periods& p = in.periods;
    QList<excel::Sheet> out;

    Prn030Cells g;
    g.put(1, 4, title + QStringLiteral(" 집계표 - 일반"));
    g.put(6, 1, QStringLiteral(" 1차 실시기간: ") + p.ord211 + QStringLiteral(" ~ ") + p.ord212);
    g.put(6, 10, QStringLiteral(" 2차 실시기간: ") + p.ord221 + QStringLiteral(" ~ ") + p.ord222);
    prn030Labels(g, 7, {{1, "대상근로자"}, {4, "수진근로자"}, {7, "질병건수"}, {10, "질병유소견자-계"},
                        {13, "질병유소견자-일반병"}, {15, "질병유소견자-직업병"}, {17, "요관찰자"}, {20, "미수검자"}});
    // Grid rows 4 to 6 land in sheet rows 8 to 10, right under the headings in row 7. The shift of
    // one column puts grid column 2 into sheet column 1, where the first heading stands.
    for (int r = 4; r <= 6; ++r)
        for (int c = 2; c <= 23; ++c)
            g.cell(r + 4, c - 1, in.general, c, r);
    g.put(13, 1, QStringLiteral("질병유소견자현황"));
    prn030Labels(g, 14, {{1, "질병코드"}, {2, "질병명"}, {3, "계"}, {6, "직업경력별-1년 미만"}, {8, "직업경력별-1~4년"},
                         {10, "직업경력별-5~9년"}, {12, "직업경력별-10년이상"}, {14, "연  령  별-30세미만"},
                         {16, "연  령  별-30~39세"}, {18, "연  령  별-40~49세"}, {20, "연  령  별-50세이상"}});
    // Grid rows 10 to 17 become sheet rows 15 to 22. Here the name is taken for the total row too,
    // unlike in print, and the values start in sheet column 3, after the code and name columns.
    for (int r = 10; r <= 17; ++r) {
        g.cell(r + 5, 2, in.general, 1, r);
        for (int c = 5; c <= 23; ++c)
            g.cell(r + 5, c - 2, in.general, c, r);
    }
    g.put(25, 1, QStringLiteral("사후관리현황"));
    prn030Labels(g, 26, kPrn030CareHeads);
    // Grid columns of the eight measures; the gaps are skipped so that the values stand side by
    // side under the headings.
    const int careCols[] = {5, 6, 8, 10, 12, 14, 16, 18};
    for (int r = 20; r <= 31; ++r)
        for (int i = 0; i < 8; ++i)
            g.cell(r + 7, i + 1, in.general, careCols[i], r);
    out.append({.name = QStringLiteral("일반"), .cells = g.take()});

    Prn030Cells s;
    s.put(1, 4, title + QStringLiteral(" 집계표 - 특수"));
    s.put(6, 1, QStringLiteral(" 1차 실시기간: ") + p.ord111 + QStringLiteral(" ~ ") + p.ord112);
    s.put(6, 10, QStringLiteral(" 2차 실시기간: ") + p.ord121 + QStringLiteral(" ~ ") + p.ord122);
    prn030Labels(s, 7, {{1, "대상근로자"}, {4, "수진근로자"}, {7, "질병유소견자-계"}, {10, "질병유소견자-일반질병"},
                        {12, "질병유소견자-직업병"}, {14, "직업성요관찰자"}});
    for (int r = 4; r <= 20; ++r)
        for (int c = 5; c <= 20; ++c)
            s.cell(r + 4, c - 4, in.special, c, r);
    s.put(27, 1, QStringLiteral("질병유소견자현황"));
    prn030Labels(s, 28, {{1, "질병코드"}, {2, "계"}, {3, "남"}, {4, "여"}});
    // The next free sheet row. It moves only when a finding is written, so the list has no gaps,
    // and the after-care block below is placed relative to it.
    int row = 29;
    for (int g2 = 0; g2 < 4; ++g2)
        for (int r = 22; r <= 23; ++r) {
            const int c = 1 + 5 * g2;
            // Findings without a code are left out here, although the printed page keeps their
            // empty places.
            if (in.special.at(c, r).trimmed().isEmpty())
                continue;
            s.cell(row, 1, in.special, c, r);
            s.cell(row, 2, in.special, c + 2, r);
            s.cell(row, 3, in.special, c + 3, r);
            s.cell(row, 4, in.special, c + 4, r);
            ++row;
        }
    // With no findings row is still 29, so this title goes to row 31 and the values start at 33;
    // with all eight it is 37, and they move to 39 and 41.
    s.put(row + 2, 1, QStringLiteral("사후관리현황"));
    prn030Labels(s, row + 3, kPrn030CareHeads);
    for (int r = 26; r <= 39; ++r)
        for (int c = 5; c <= 12; ++c)
            s.cell(row + 4 + (r - 26), c - 4, in.special, c, r);
    out.append({.name = QStringLiteral("특수"), .cells = s.take()});

    Prn030Cells d;
    d.put(1, 4, title + QStringLiteral(" 집계표 - 특수질병유소견자현황"));
    prn030Labels(d, 5, {{3, "계"}, {4, "남"}, {5, "여"}, {6, "직력별-1년미만"}, {8, "직력별-1~4년"}, {10, "직력별-5~9년"},
                        {12, "직력별-10년이상"}, {14, "연령별-30세미만"}, {16, "연령별-30~39"}, {18, "연령별-40~49"},
                        {20, "연령별-50세이상"}});
    // Takes as many rows as the table has, unlike the printed page with its fixed 92, and includes
    // grid columns 0 and 1. The total in grid column 2 thus falls under its heading in sheet
    // column 3.
    for (int r = 0; r < in.diseases.rows(); ++r)
        for (int c = 0; c <= 20; ++c)
            d.cell(6 + r, c + 1, in.diseases, c, r);
    out.append({.name = QStringLiteral("특수질병유소견자현황"), .cells = d.take()});
    return out;
}

}  // namespace prn030
