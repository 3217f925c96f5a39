// The seven tab pages of the care screen, each a form of its own laid out in
// pixels and filled by copying the screen's texts into its labels and memos; and
// the treatment-flow and lifestyle picture pages.
#include "app/common/Utilities.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "screens/outpatient/CarePrint.h"
#include <QTextLayout>
#include <cmath>

namespace vc080 {

// Gives a memo as printable lines. Lines already prepared under the memo's name win; otherwise its
// plain text is cut at line ends. The page fillers size bands by the number of lines returned
// here, so long paragraphs count as one line unless the wrapped lines were put into `lines` first.
QStringList PrintSource::memoLines(const QString& memo) const
{
    // Tested with contains rather than by an empty result, so a memo entered with an empty list
    // stays empty and does not fall back to its text.
    if (lines.contains(memo))
        return lines.value(memo);
    // Splitting an empty string would give one empty line, and a section would then count one line
    // for a memo with nothing in it; an empty list keeps that count at 0. "a\r\nb" becomes "a" and
    // "b". The text is copied first because replace changes the string in place.
    const QString t = texts.value(memo);
    return t.isEmpty() ? QStringList() : QString(t).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n');
}

// Breaks a text as Qt's own layout would at the given width and font. The pieces are cut from the
// paragraph by position, so joining the pieces of a paragraph gives it back with its spaces.
// "a\n\nb" at a generous width gives three lines: "a", an empty one and "b". An empty text gives
// no line, a text ending in a line end gives a last empty one. The width must be in the units the
// layout measures the font in.
QStringList WrapLines(const QString& text, const QFont& font, int width)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    for (const QString& paragraph : QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(u'\n')) {
        // A blank line between paragraphs stays as one empty entry, so it keeps its place and
        // counts in the number of lines.
        if (paragraph.isEmpty()) {
            out << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        // The width has to be set before the line's start and length are read: setting it is what
        // decides where the line breaks, and the next createLine goes on from that point. An
        // invalid line means the paragraph is used up.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            out << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return out;
}

namespace {

// Heights of a section for a memo of so many lines, in the order band, memo, frame. A line takes
// 13 pixels; the frame is 10 taller than the memo and the band 45 taller, which leaves room for
// the heading above the frame and a gap below it. The fixed heights are a minimum: they hold until
// the grown band would be taller than the fixed one.
SectionHeights vc080pageSection(int lines, double fixedBand, double fixedMemo, double fixedFrame)
{
    const double grown = 13.0 * lines + 45;
    // The band alone decides, and the three heights change together. At equality the fixed set is
    // kept.
    if (grown > fixedBand)
        return {grown, 13.0 * lines, 13.0 * lines + 10};
    return {fixedBand, fixedMemo, fixedFrame};
}

}  // namespace

// Up to eight lines keep the fixed set (13 * 8 + 45 = 149, not above 156). Nine lines give 162, so
// the band becomes 162, the memo 117 and the frame 127.
SectionHeights LipidSection(int lines) { return vc080pageSection(lines, 156, 110, 120); }
// Up to thirteen lines keep the fixed set (13 * 13 + 45 = 214, not above 221). Fourteen lines give
// a band of 227, a memo of 182 and a frame of 192.
SectionHeights DiabetesSection(int lines) { return vc080pageSection(lines, 221, 175, 185); }

// Divides a risk list between the left and the right memo of its box, seven lines to a memo
// because that is what the memo's height holds. Ten lines give seven and three; five give five and
// none. A box shows at most fourteen lines: what follows the fourteenth is in neither part.
std::pair<QStringList, QStringList> SplitRiskList(const QStringList& lines)
{
    if (lines.size() < 7)
        return {lines, {}};
    return {lines.mid(0, 7), lines.mid(7, 7)};
}

namespace {

const report::Font kVc080Body = report::Font::pt(QStringLiteral("굴림체"), 9);

// The names of a page's header and footer fields.
struct Vc080Head {
    // The class name given to the form. Several pages carry the same one, so it does not tell
    // pages apart; the report name and the suffix do.
    const char* form;
    const char* report;
    const char* suffix;  // of the logo, title and band names
    const char* title;
    // Null for a page without a subtitle; the label is then not made at all.
    const char* subtitle;
    // The element names of the examinee number, the name, the sex and age, the department and the
    // location line in the footer. Building and filling both take them from here, so a name
    // changed in this struct changes in both places at once.
    const char *empno, *empnm, *sexag, *dptnm, *locate;
    bool kosha = false;  // its own captions and the workplace cell, no print date
    // Left and right margin of the sheet; top and bottom are always 10. A smaller value widens the
    // band, and the element positions computed from the band width follow.
    double sideMargin = 10;
};

report::Label& vc080label(report::Band& b, const QString& name, double x, double y, double w, double h,
                          const QString& text = {})
{
    return b.addLabel(name, {x, y, w, h}, text);
}

// The report of a page with its header (logo, title, subtitle, the framed examinee row) and footer.
report::Report& vc080pageReport(report::Form& f, const Vc080Head& h)
{
    report::Report& r = f.addReport(QLatin1String(h.report),
                                    report::PageSetup::a4Portrait(10).margins(h.sideMargin, 10, h.sideMargin, 10),
                                    report::Unit::Px);
    // Set before any band is added, as the report's font for elements that are given none of their
    // own.
    r.font = kVc080Body;
    const double width = r.bandWidth();
    // The suffix is appended to the names of the logo, title, subtitle, header frame, date and the
    // two bands, which keeps the header elements of one page distinct from those of another.
    const QString sfx = QLatin1String(h.suffix);
    report::Band& head = r.addPageHeader(QStringLiteral("QRBandH") + sfx, 100);
    head.addImage(QStringLiteral("QRImage") + sfx, {0, 0, 150, 45}).setStretch();
    head.addLabel(QStringLiteral("ql_title") + sfx, {160, 2, width - 320, 30}, QString::fromUtf8(h.title),
                  report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center);
    // The conversion from UTF-8 below needs a real string, and a page without a subtitle should
    // not carry an empty label.
    if (h.subtitle)
        head.addLabel(QStringLiteral("ql_subtl") + sfx, {100, 36, width - 200, 18}, QString::fromUtf8(h.subtitle))
            .setAlign(report::Align::Center);
    head.addBox(QStringLiteral("QRShapeH") + sfx, {0, 62, width, 28});
    // The examinee row is cut into equal cells, a caption cell and a value cell for each pair:
    // eight cells for the four pairs of the KOSHA page, six for the three pairs of the others.
    const double cell = width / (h.kosha ? 8 : 6);
    // Puts a caption into cell `slot` and its value into the cell after it, each 4 pixels in from
    // the cell's edge. The caption's element is named "lb_" plus the value's name, so "ql_empno"
    // is captioned by "lb_ql_empno". A span below 1 shortens the value and leaves the end of its
    // cell to something else.
    const auto pair = [&](int slot, const char* caption, const char* value, double span = 1) {
        vc080label(head, QStringLiteral("lb_") + QLatin1String(value), slot * cell + 4, 68, cell - 8, 16,
                   QString::fromUtf8(caption));
        vc080label(head, QLatin1String(value), (slot + 1) * cell + 4, 68, cell * span - 8, 16);
    };
    // The sex and age share the cell of the name, so they are placed by hand here and not through
    // `pair`. The workplace cell has a fixed name that vc080fillHead writes under the same flag.
    if (h.kosha) {
        pair(0, "수진번호", h.empno);
        pair(2, "수진자명", h.empnm);
        vc080label(head, QLatin1String(h.sexag), 3 * cell + 70, 68, cell - 70, 16);
        pair(4, "회 사 명", "ql_custnm");
        pair(6, "부 서 명", h.dptnm);
    } else {
        pair(0, "사원번호", h.empno);
        // The name takes 0.6 of cell 3 and the sex and age start at 3.6 cells for the remaining
        // 0.4. The two figures belong together: changing one without the other leaves a gap or an
        // overlap.
        pair(2, "사 원 명", h.empnm, 0.6);
        vc080label(head, QLatin1String(h.sexag), 3.6 * cell, 68, cell * 0.4, 16);
        pair(4, "부 서 명", h.dptnm);
    }
    report::Band& foot = r.addPageFooter(QStringLiteral("QRBandF") + sfx, 24);
    report::SysData& date = foot.addDateTime(QStringLiteral("QRSysData") + sfx, {0, 4, 200, 16});
    // The date element exists on every tab page and is switched off for the KOSHA one, so the
    // footer has the same elements everywhere.
    date.setEnabled(!h.kosha);
    foot.addLabel(QLatin1String(h.locate), {width - 320, 4, 320, 16}, {},
                  report::Font::pt(QStringLiteral("굴림체"), 9).setBold())
        .setColor(Qt::gray)
        .setAlign(report::Align::Right);
    const QString logo = QStringLiteral("QRImage") + sfx;
    // The logo is fetched when the report is about to print, not when the page is built, so a logo
    // loaded or changed in between is used. The handler outlives this function, so it captures the
    // element's name by value and finds the image again through the report's form.
    r.onBeforePrint([logo](report::Report& rep) {
        report::Image& image = rep.form().image(logo);
        // Cleared first, so that with no logo loaded the page prints none and not the picture of
        // an earlier run.
        image.clearPicture();
        if (!G_LogoImage.isEmpty())
            image.setPicture(G_LogoImage);
    });
    return r;
}

// Writes the header row and the location line that vc080pageReport laid out under the same names.
// A text the screen does not have comes out empty.
void vc080fillHead(report::Form& f, const Vc080Head& h, const PrintSource& s)
{
    const auto text = [&s](const char* name) { return s.texts.value(QLatin1String(name)); };
    f.setText(QLatin1String(h.locate), LocationText());
    f.setText(QLatin1String(h.empno), text("pn_patnum"));
    f.setText(QLatin1String(h.empnm), text("pn_patnme"));
    // The brackets and the slash are always written: "M" and "45" give "(M/45)", while a screen
    // without either value gives "(/)".
    f.setText(QLatin1String(h.sexag), u'(' + text("pn_sextyp") + u'/' + text("pn_agetyp") + u')');
    f.setText(QLatin1String(h.dptnm), text("pn_deptnm"));
    // The workplace label is made for the KOSHA page alone, so it is written under the same
    // condition.
    if (h.kosha)
        f.setText(QStringLiteral("ql_custnm"), text("pn_custnm"));
}

// A value of the screen: control texts ("pn_..", "mm_..") and literals joined.
QString vc080value(const PrintSource& s, std::initializer_list<const char*> parts)
{
    QString out;
    // A part beginning with "pn_" or "mm_" is looked up among the screen texts, anything else is
    // taken as it stands, so a literal must not begin with either prefix. {"pn_rst834", "/",
    // "pn_rst8341"} with 120 and 80 gives "120/80". A missing control adds nothing but the
    // literals stay, so the same parts without values give "/". Literals are read as UTF-8 because
    // units such as "mg/㎗" are among them.
    for (const char* p : parts) {
        const QLatin1String part(p);
        out += part.startsWith(QLatin1String("pn_")) || part.startsWith(QLatin1String("mm_"))
                   ? s.texts.value(part)
                   : QString::fromUtf8(p);
    }
    return out;
}

// One assignment of a page: the element to write and the parts vc080value joins for it. The list
// refers to an array that lives with the braces of the call, so a Vc080Copy is to be used up
// within that call and not stored.
struct Vc080Copy {
    const char* target;
    std::initializer_list<const char*> parts;
};
// Writes the targets in the order given. A target is written even when its value is empty, and two
// entries for one target would leave the later value.
void vc080copy(report::Form& f, const PrintSource& s, std::initializer_list<Vc080Copy> copies)
{
    for (const Vc080Copy& c : copies)
        f.setText(QLatin1String(c.target), vc080value(s, c.parts));
}

// A table row: caption at the left, its value label, an optional unit or remark after it.
struct Vc080Row {
    // The caption is the one field vc080table expects to be set; a null in any of the other three
    // leaves that cell without an element.
    const char* caption;
    // Null where the page puts an element of its own over the cell, as the KOSHA page does for the
    // family history and the electrocardiogram.
    const char* label;
    const char* reference;  // fixed text of the reference column
    const char* remark;     // fixed text of the remark column
};
// Draws a heading line and rows 22 pixels apart in four equal columns: caption, reference, result,
// remark. Counting rows from 1, row n stands at y + 22 * n, and the pages rely on that when they
// lay further labels over single cells. The prefix goes into the names of the fixed labels and the
// frame, so two tables of one form need different prefixes.
void vc080table(report::Band& b, double y, double width, std::initializer_list<const char*> headings,
                std::initializer_list<Vc080Row> rows, const char* prefix)
{
    // Headings are placed by index into this array, so a table can have at most four.
    const double col[] = {0, width * 0.25, width * 0.5, width * 0.75};
    int i = 0;
    for (const char* heading : headings) {
        b.addLabel(QStringLiteral("lb_%1h%2").arg(QLatin1String(prefix)).arg(i), {col[i] + 4, y, width * 0.25 - 8, 16},
                   QString::fromUtf8(heading))
            .setAlign(report::Align::Center);
        ++i;
    }
    // The frame starts 4 above the headings and ends at the foot of the last row. The eleven KOSHA
    // rows from y = 90 give a height of 22 * 12 + 4 = 268, from 86 to 354, and that page continues
    // at 364.
    b.addBox(QStringLiteral("QRShape%1t").arg(QLatin1String(prefix)), {0, y - 4, width, 22.0 * (rows.size() + 1) + 4});
    double at = y + 22;
    int n = 0;
    for (const Vc080Row& r : rows) {
        b.addLabel(QStringLiteral("lb_%1r%2").arg(QLatin1String(prefix)).arg(n), {col[0] + 4, at, width * 0.25 - 8, 16},
                   QString::fromUtf8(r.caption));
        if (r.reference)
            b.addLabel(QStringLiteral("lb_%1f%2").arg(QLatin1String(prefix)).arg(n), {col[1] + 4, at, width * 0.25 - 8, 16},
                       QString::fromUtf8(r.reference));
        if (r.label)
            b.addLabel(QLatin1String(r.label), {col[2] + 4, at, width * 0.25 - 8, 16});
        if (r.remark)
            b.addLabel(QStringLiteral("lb_%1k%2").arg(QLatin1String(prefix)).arg(n), {col[3] + 4, at, width * 0.25 - 8, 16},
                       QString::fromUtf8(r.remark));
        at += 22;
        ++n;
    }
}

// ---- The evaluation page ----

const Vc080Head kVc080Evaluation{.form = "TQVC082F1",
                                 .report = "QuickRep1",
                                 .suffix = "1",
                                 .title = " 평 가 결 과 표 ",
                                 .subtitle = nullptr,
                                 .empno = "ql_empno",
                                 .empnm = "ql_empnm",
                                 .sexag = "ql_sexage",
                                 .dptnm = "ql_deptnm",
                                 .locate = "ql_Locatenm",
                                 .kosha = false,
                                 .sideMargin = 5};

// A section: heading, the value rows in the left frame, the judgement memo in the right one.
struct Vc080SectionRow {
    // As in the tables, a null leaves the element out; a row can do with a caption and one value.
    const char* caption;
    const char* label;
    const char* unit;
    const char* second;  // a second value label after the unit
    const char* secondUnit;
};
// Lays out a section in two halves: captioned values in the left frame, the judgement memo in the
// right. Both frames start at 24 and have the height passed in; the memo sits 5 inside its frame
// at top and bottom. The names of the fixed labels are derived from the memo's name, which
// therefore has to be unique in the form. The rows do not stretch the frame: row n, from 0, stands
// at 30 + 19 * n, and the caller picks a frame that holds them.
void vc080section(report::Band& b, double width, const char* heading, std::initializer_list<Vc080SectionRow> rows,
                  const char* leftFrame, const char* rightFrame, const char* memo, double frame)
{
    b.addLabel(QStringLiteral("lb_%1").arg(QLatin1String(memo)), {0, 2, width, 16}, QString::fromUtf8(heading),
               report::Font::pt(QStringLiteral("굴림체"), 10).setBold());
    const double half = width * 0.5;
    b.addBox(QLatin1String(leftFrame), {0, 24, half - 4, frame});
    b.addBox(QLatin1String(rightFrame), {half, 24, half, frame});
    b.addMemo(QLatin1String(memo), {half + 6, 29, half - 12, frame - 10});
    double y = 30;
    int n = 0;
    for (const Vc080SectionRow& r : rows) {
        // The counter moves on here, in the middle of the row, so the unit labels below carry a
        // number one higher than the caption of their row: the second row of "qm_judg02" has the
        // caption "lb_qm_judg02_1" and the unit "lb_qm_judg02_u2".
        b.addLabel(QStringLiteral("lb_%1_%2").arg(QLatin1String(memo)).arg(n++), {6, y, 120, 16},
                   QString::fromUtf8(r.caption));
        if (r.label)
            b.addLabel(QLatin1String(r.label), {130, y, 70, 16});
        if (r.unit)
            b.addLabel(QStringLiteral("lb_%1_u%2").arg(QLatin1String(memo)).arg(n), {202, y, 45, 16},
                       QString::fromUtf8(r.unit));
        if (r.second)
            b.addLabel(QLatin1String(r.second), {250, y, 70, 16});
        if (r.secondUnit)
            b.addLabel(QStringLiteral("lb_%1_v%2").arg(QLatin1String(memo)).arg(n), {322, y, 40, 16},
                       QString::fromUtf8(r.secondUnit));
        y += 19;
    }
}

// Builds four judgement sections and a second sheet of risk lists. Each band is added as the child
// of the one before it, which fixes their order down the page. The heights are those of an empty
// form; vc080fillEvaluation changes the lipid and the diabetes section to suit their texts.
void vc080makeEvaluation(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Evaluation);
    const double w = r.bandWidth();
    // Nine rows from 30, 19 apart, put the last one at 182 to 198, inside the frame that runs from
    // 24 to 219. Adding a row here means raising the frame height and the band height with it.
    report::Band& met = r.addTitle(QStringLiteral("QRBand2"), 225);
    vc080section(
        met, w, "대사증후군 [국제당뇨병연합(IDF guideline) 2005]",
        {{.caption = "◎ 판정내용", .label = "ql_rest20", .unit = nullptr, .second = nullptr, .secondUnit = nullptr},
         {.caption = "(1) 허리둘레", .label = "ql_rest21", .unit = "cm", .second = "ql_rest211", .secondUnit = "Inch"},
         {.caption = "(2) 혈압", .label = "ql_rest22", .unit = "/", .second = "ql_rest221", .secondUnit = "mmHg"},
         {.caption = "※ 고혈압진단병력",
          .label = "ql_rest26",
          .unit = nullptr,
          .second = nullptr,
          .secondUnit = nullptr},
         {.caption = "(3) 중성지방", .label = "ql_rest23", .unit = "mg/㎗", .second = nullptr, .secondUnit = nullptr},
         {.caption = "(4) 고밀도지단백",
          .label = "ql_rest24",
          .unit = "mg/㎗",
          .second = nullptr,
          .secondUnit = nullptr},
         {.caption = "※ 이상지질혈증", .label = "ql_rest27", .unit = nullptr, .second = nullptr, .secondUnit = nullptr},
         {.caption = "(5) 공복혈당", .label = "ql_rest25", .unit = "mg/㎗", .second = nullptr, .secondUnit = nullptr},
         {.caption = "※ 당뇨병진단병력",
          .label = "ql_rest28",
          .unit = nullptr,
          .second = nullptr,
          .secondUnit = nullptr}},
        "QRShape3", "QRShape57", "qm_judg02", 195);
    report::Band& bp = r.addChild(met, QStringLiteral("QRBand3"), 110);
    vc080section(
        bp, w, "고혈압 [미국 합동 고혈압 위원회(JNC-Ⅶ) 2003]",
        {{.caption = "◎ 판정내용", .label = "ql_rest30", .unit = nullptr, .second = nullptr, .secondUnit = nullptr},
         {.caption = "(1) 측정결과", .label = "ql_rest31", .unit = "/", .second = "ql_rest311", .secondUnit = "mmHg"},
         {.caption = "진단 및 치료", .label = "ql_rest33", .unit = nullptr, .second = nullptr, .secondUnit = nullptr}},
        "QRShape5", "QRShape58", "qm_judg03", 80);
    // Built taller (185, with a frame of 150) than the smallest height LipidSection returns (156,
    // with a frame of 120). So a short text makes this section shrink when it is filled, and the
    // built size shows only when the judgement text is empty.
    report::Band& lipid = r.addChild(bp, QStringLiteral("QRBand4"), 185);
    vc080section(lipid, w, "고지혈증, 이상지질혈증 [미국 국립 콜레스테롤 교육 프로그램(NCEP ATP panel-Ⅲ) 2001]",
                 {{.caption = "(1) 총콜레스테롤",
                   .label = "ql_rest41",
                   .unit = "mg/㎗",
                   .second = "ql_judg41",
                   .secondUnit = nullptr},
                  {.caption = "(2) 저밀도지단백",
                   .label = "ql_rest42",
                   .unit = "mg/㎗",
                   .second = "ql_judg42",
                   .secondUnit = nullptr},
                  {.caption = "(3) 고밀도지단백",
                   .label = "ql_rest43",
                   .unit = "mg/㎗",
                   .second = "ql_judg43",
                   .secondUnit = nullptr},
                  {.caption = "(4) 중성지방",
                   .label = "ql_rest44",
                   .unit = "mg/㎗",
                   .second = "ql_judg44",
                   .secondUnit = nullptr}},
                 "QRShape9", "QRShape59", "qm_judg04", 150);
    // The lipid section's last row sits at its frame's foot, so it stays inside at any height.
    lipid.addLabel(QStringLiteral("lb_rest45"), {6, 24 + 150 - 20, 120, 16}, QStringLiteral("진단 및 치료"));
    lipid.addLabel(QStringLiteral("ql_rest45"), {130, 24 + 150 - 20, 200, 16});
    // Built at exactly the fixed heights of DiabetesSection, band 221 and frame 185, so filling in
    // a short text changes nothing in its layout.
    report::Band& sugar = r.addChild(lipid, QStringLiteral("QRBand5"), 221);
    vc080section(
        sugar, w, "당뇨병 [미국당뇨병학회(ADA) 2003]",
        {{.caption = "◎ 판정내용", .label = "ql_rest50", .unit = nullptr, .second = nullptr, .secondUnit = nullptr},
         {.caption = "(1) 공복혈당", .label = "ql_rest51", .unit = "mg/㎗", .second = nullptr, .secondUnit = nullptr},
         {.caption = "(2) 식후혈당", .label = "ql_rest52", .unit = "mg/㎗", .second = nullptr, .secondUnit = nullptr},
         {.caption = "(3) 무작위 혈당",
          .label = "ql_rest53",
          .unit = "mg/㎗",
          .second = nullptr,
          .secondUnit = nullptr},
         {.caption = "(4) 당화혈색소", .label = "ql_rest54", .unit = "%", .second = nullptr, .secondUnit = nullptr},
         {.caption = "진단 및 치료", .label = "ql_rest55", .unit = nullptr, .second = nullptr, .secondUnit = nullptr}},
        "QRShape1", "QRShape60", "qm_judg05", 185);

    // Page 2: the risk lists of the two risk-factor panels, each box a left and a right memo.
    report::Band& lists = r.addChild(sugar, QStringLiteral("QRBand6"), 880);
    // The lists take 880 pixels and start on a sheet of their own, whatever height the sections
    // above have grown to.
    lists.setStartNewPage();
    const char* const titles[] = {"1. 주요위험인자(Major Risk Factor)", "2. 표적장기손상(Target Organ Damage)",
                                  "3. 강제적응(Compelling Indication)", "1. 관상동맥질환(CHD, CHD risk equivalent)",
                                  "2. 주요위험인자(Major Risk Factor)", "3. 생활습관 위험인자(Life Habit Risk Factor)",
                                  "4. 새로운 위험인자(Emerging Risk Factor)"};
    lists.addLabel(QStringLiteral("lb_list1"), {0, 0, w, 18}, QStringLiteral("[ 고 혈 압 ]"));
    // Stands right below the third box: 22 + 3 * 117 = 373. The first three boxes belong to the
    // heading above them, the other four to this one.
    lists.addLabel(QStringLiteral("lb_list2"), {0, 3 * 117 + 22, w, 18}, QStringLiteral("[ 고 지 혈 증 ]"));
    // Seven lines a memo, 13 apart.
    const report::Font small = report::Font::pt(QStringLiteral("굴림체"), 8);
    for (int i = 0; i < 7; ++i) {
        // A box takes 117 pixels, 18 for its title and 99 for its frame. From the fourth box on,
        // another 22 make room for the second heading: the third box ends at 373, the heading
        // stands there, and the fourth box starts at 22 + 351 + 22 = 395. The last one ends at
        // 863, within the band's 880.
        const double y = 22 + i * 117 + (i >= 3 ? 22 : 0);
        lists.addLabel(QStringLiteral("lb_rest%1").arg(i + 1, 2, 10, QChar(u'0')), {4, y, w - 8, 16},
                       QString::fromUtf8(titles[i]));
        lists.addBox(QStringLiteral("QRShapeL%1").arg(i + 1), {0, y + 18, w, 99});
        // The left memos are qm_rest01 to qm_rest07 and the right ones qm_rest11 to qm_rest17, ten
        // higher for the same box. Seven lines of 13 pixels need 91 of the memo's 95, which is
        // where the seven in SplitRiskList comes from.
        lists.addMemo(QStringLiteral("qm_rest%1").arg(i + 1, 2, 10, QChar(u'0')), {6, y + 20, w / 2 - 10, 95}, small);
        lists.addMemo(QStringLiteral("qm_rest%1").arg(i + 11), {w / 2 + 4, y + 20, w / 2 - 10, 95}, small);
    }
}

// Fills what vc080makeEvaluation laid out: the single values first, then the memos, then the
// heights that depend on the memos, and last the row that depends on those heights.
void vc080fillEvaluation(report::Form& f, const PrintSource& s)
{
    // The lipid numbers do not run parallel. The page lists total, LDL, HDL and triglyceride as 41
    // to 44, while the screen holds LDL under 404 and 44, HDL under 403 and 43, and triglyceride
    // under 402 and 42. So "ql_rest42" takes "pn_rst404" and "ql_rest44" takes "pn_rst402".
    // Matching them by number would print values beside the wrong captions.
    vc080copy(f, s,
              {{"ql_rest20", {"pn_jugnme"}}, {"ql_rest21", {"pn_rst201"}}, {"ql_rest211", {"pn_rst2011"}},
               {"ql_rest22", {"pn_rst202"}}, {"ql_rest221", {"pn_rst2021"}}, {"ql_rest26", {"pn_rst206"}},
               {"ql_rest23", {"pn_rst203"}}, {"ql_rest24", {"pn_rst204"}}, {"ql_rest27", {"pn_rst207"}},
               {"ql_rest25", {"pn_rst205"}}, {"ql_rest28", {"pn_rst208"}}, {"ql_rest30", {"pn_rslt01"}},
               {"ql_rest31", {"pn_rst301"}}, {"ql_rest311", {"pn_rst3011"}}, {"ql_rest33", {"pn_rst303"}},
               {"ql_rest41", {"pn_rst401"}}, {"ql_judg41", {"pn_rslt41"}}, {"ql_rest42", {"pn_rst404"}},
               {"ql_judg42", {"pn_rslt44"}}, {"ql_rest43", {"pn_rst403"}}, {"ql_judg43", {"pn_rslt43"}},
               {"ql_rest44", {"pn_rst402"}}, {"ql_judg44", {"pn_rslt42"}}, {"ql_rest45", {"pn_rslt02"}},
               {"ql_rest50", {"pn_rslt31"}}, {"ql_rest51", {"pn_rst501"}}, {"ql_rest52", {"pn_rst502"}},
               {"ql_rest53", {"pn_rst503"}}, {"ql_rest54", {"pn_rst504"}}, {"ql_rest55", {"pn_rst505"}}});
    // The metabolic syndrome and blood pressure sections keep their built height however many
    // lines these memos have.
    f.setLines(QStringLiteral("qm_judg02"), s.memoLines(QStringLiteral("mm_view41")));
    f.setLines(QStringLiteral("qm_judg03"), s.memoLines(QStringLiteral("mm_view42")));
    // The lipid and diabetes sections grow with their texts; an empty text keeps the layout.
    const auto sized = [&](const char* source, const char* memo, const char* band, const char* left,
                           const char* right, SectionHeights (*rule)(int)) {
        const QStringList lines = s.memoLines(QLatin1String(source));
        // A text of blanks and line ends counts as empty too. The return leaves the memo, the band
        // and both frames as they stand.
        if (lines.join(u'\n').trimmed().isEmpty())
            return;
        f.setLines(QLatin1String(memo), lines);
        // The memo, its band and both frames are set from one result so that they stay in step.
        // Ten lipid lines give a band of 175, a memo of 130 and frames of 140.
        const SectionHeights h = rule(int(lines.size()));
        f.band(QLatin1String(band)).height = h.band;
        f.setHeight(QLatin1String(memo), h.memo);
        f.setHeight(QLatin1String(left), h.frame);
        f.setHeight(QLatin1String(right), h.frame);
    };
    sized("mm_view43", "qm_judg04", "QRBand4", "QRShape9", "QRShape59", &LipidSection);
    sized("mm_view44", "qm_judg05", "QRBand5", "QRShape1", "QRShape60", &DiabetesSection);
    // Read back after the resizing above, because the frame may have its built height or a new
    // one. The treatment row is then put 20 above the frame's foot: at 154 for an empty text
    // (frame 150), 124 for a short one (frame 120) and 144 for ten lines (frame 140). Moved before
    // the resizing, the row would keep the place of the old frame.
    const double lipidFrame = f.element(QStringLiteral("QRShape9")).geometry().height();
    f.setTop(QStringLiteral("lb_rest45"), 24 + lipidFrame - 20);
    f.setTop(QStringLiteral("ql_rest45"), 24 + lipidFrame - 20);
    for (int i = 0; i < 7; ++i) {
        // Screen memos mm_rest01 to mm_rest07 feed the seven boxes in order, split between the
        // left memo and the one numbered ten higher. Both are written even when a part is empty.
        const auto [left, right] = SplitRiskList(s.memoLines(QStringLiteral("mm_rest%1").arg(i + 1, 2, 10, QChar(u'0'))));
        f.setLines(QStringLiteral("qm_rest%1").arg(i + 1, 2, 10, QChar(u'0')), left);
        f.setLines(QStringLiteral("qm_rest%1").arg(i + 11), right);
    }
}

// ---- The risk-factor page ----

const Vc080Head kVc080Risk{.form = "TQVC082F3",
                           .report = "QuickRep1",
                           .suffix = "3",
                           .title = " 위험인자 분석 및 조치사항 ",
                           .subtitle = nullptr,
                           .empno = "ql_empno",
                           .empnm = "ql_empnm",
                           .sexag = "ql_sexag",
                           .dptnm = "ql_dptnm",
                           .locate = "ql_Locatenm",
                           .kosha = false,
                           .sideMargin = 10};

// One risk factor of the page. The panel number is the link to the screen: it names the panel
// whose visibility decides, the group title and the memo there, and the title and memo elements
// here.
struct Vc080Factor {
    const char* band;
    const char* title;
    int panel;  // pn_jviwNN, gb_viewNN, mm_viewNN; the page's ql_titNNN and qm_txtNNN
    const char* frame;
};
// The order of this table is the order in print; the panel numbers are deliberately not sorted.
// Building and filling both walk it, so a factor is added by one entry, with a band, a frame and a
// panel number that no other entry has. The titles stand in until the page is filled, when the
// screen's own group titles replace them.
const Vc080Factor kVc080Factors[] = {
    {.band = "QRStringsBand2", .title = "[폐    경]", .panel = 22, .frame = "QRShape59"},
    {.band = "QRStringsBand3", .title = "[연    령]", .panel = 1, .frame = "QRShape1"},
    {.band = "QRStringsBand6", .title = "[심혈관계질환의 가족력]", .panel = 3, .frame = "QRShape5"},
    {.band = "QRStringsBand4", .title = "[복부비만]", .panel = 2, .frame = "QRShape3"},
    {.band = "QRStringsBand8", .title = "[비만도]", .panel = 4, .frame = "QRShape7"},
    {.band = "QRStringsBand11", .title = "[동맥경화유발 식이]", .panel = 11, .frame = "QRShape29"},
    {.band = "QRStringsBand30", .title = "[흡연]", .panel = 15, .frame = "QRShape40"},
    {.band = "QRStringsBand32", .title = "[운동]", .panel = 16, .frame = "QRShape42"},
    {.band = "QRStringsBand34", .title = "[음주]", .panel = 17, .frame = "QRShape44"},
    {.band = "QRStringsBand12", .title = "[고혈압]", .panel = 5, .frame = "QRShape9"},
    {.band = "QRStringsBand14", .title = "[공복혈당]", .panel = 6, .frame = "QRShape11"},
    {.band = "QRStringsBand16", .title = "[식후혈당]", .panel = 7, .frame = "QRShape13"},
    {.band = "QRStringsBand17", .title = "[무작위혈당]", .panel = 21, .frame = "QRShape57"},
    {.band = "QRStringsBand18", .title = "[총콜레스테롤]", .panel = 8, .frame = "QRShape15"},
    {.band = "QRStringsBand20", .title = "[중성지방]", .panel = 9, .frame = "QRShape17"},
    {.band = "QRStringsBand22", .title = "[LDL-콜레스테롤]", .panel = 10, .frame = "QRShape31"},
    {.band = "QRStringsBand24", .title = "[HDL-콜레스테롤]", .panel = 12, .frame = "QRShape33"},
    {.band = "QRStringsBand9", .title = "[대사증후군]", .panel = 14, .frame = "QRShape37"},
    {.band = "QRStringsBand26", .title = "[신사구체여과율(GFR)]", .panel = 13, .frame = "QRShape35"},
    {.band = "QRStringsBand36", .title = "[표적장기손상 : 좌심실 비대(방사선검사)]", .panel = 18, .frame = "QRShape46"},
    {.band = "QRStringsBand38",
     .title = "[표적장기손상 : 좌심실 비대(심장초음파검사)]",
     .panel = 19,
     .frame = "QRShape52"},
    {.band = "QRStringsBand40", .title = "[표적장기손상 : 좌심실 비대(심전도검사)]", .panel = 20, .frame = "QRShape56"},
};

// A name with a zero-padded number: ("ql_tit", 5, 3) gives "ql_tit005" and ("pn_jviw", 5, 2) gives
// "pn_jviw05". A number longer than the width is not cut. The width has to be the same where an
// element is made and where it is filled, or the name will not match.
QString vc080num(const char* prefix, int n, int width) { return QLatin1String(prefix) + QStringLiteral("%1").arg(n, width, 10, QChar(u'0')); }

// Builds the notice, the four summary boxes and a band for each factor, shown or not: which of
// them apply is decided when the page is filled.
void vc080makeRisk(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Risk);
    const double w = r.bandWidth();
    report::Band& first = r.addTitle(QStringLiteral("QRStringsBand1"), 330);
    const char* const notice[] = {
        "본 위험인자 분석은 귀하의 생활습관과 현재 건강상태를 조사하여 뇌·심혈관계질환의 발병과 악화에 관련된 여러 요인을",
        "종합적으로 분석한 것입니다. 위험요인 중 성별, 나이, 그리고 가족력과 같이 수정이 불가능한 것도 있지만 생활습관의 ",
        "개선이나 약물치료로 개선이 가능한 것은 귀하의 뇌·심혈관계질환의 발병률을 낮출 수 있습니다."};
    first.addBox(QStringLiteral("QRShapeN"), {0, 0, w, 64});
    for (int i = 0; i < 3; ++i)
        first.addLabel(QStringLiteral("lb_notice%1").arg(i + 1), {6, 6.0 + i * 18, w - 12, 16}, QString::fromUtf8(notice[i]))
            .setFont(report::Font::pt(QStringLiteral("굴림체"), 8));
    first.addLabel(QStringLiteral("lb_factors"), {0, 72, w, 18}, QStringLiteral("◈ 위  험  인  자 ◈"),
                   report::Font::pt(QStringLiteral("굴림체"), 11).setBold())
        .setAlign(report::Align::Center);
    const char* const boxes[] = {"수정 불가능 인자", "생활습관", "질병상태", "표적장기손상/동반질환"};
    for (int i = 0; i < 4; ++i) {
        // Two boxes a row: boxes 0 and 1 at 96, boxes 2 and 3 at 212. The lower pair ends at 322,
        // within the band's 330.
        const double x = (i % 2) * (w / 2), y = 96 + (i / 2) * 116;
        first.addBox(QStringLiteral("QRShapeB%1").arg(i + 1), {x, y, w / 2 - 4, 110});
        first.addLabel(QStringLiteral("lb_judg%1").arg(i + 1), {x + 6, y + 4, w / 2 - 16, 16}, QString::fromUtf8(boxes[i]));
        first.addMemo(vc080num("qm_judg", i + 1, 2), {x + 6, y + 22, w / 2 - 16, 84});
    }
    report::Band* last = &first;
    // Each factor's band is hung below the one made before it, so `last` has to move on at the end
    // of every turn; otherwise the factors would all hang on the first band.
    for (const Vc080Factor& fa : kVc080Factors) {
        // The heights given here fit one line of text and are replaced for each factor that is
        // shown.
        report::Band& b = r.addChild(*last, QLatin1String(fa.band), 60);
        b.addLabel(vc080num("ql_tit", fa.panel, 3), {0, 4, w, 16}, QString::fromUtf8(fa.title),
                   report::Font::pt(QStringLiteral("굴림체"), 10).setBold());
        b.addBox(QLatin1String(fa.frame), {0, 24, w, 23});
        b.addMemo(vc080num("qm_txt", fa.panel, 3), {6, 29, w - 12, 13});
        last = &b;
    }
}

// Puts the four summary texts in their boxes, then shows or hides the factor bands and sizes those
// shown to their texts.
void vc080fillRisk(report::Form& f, const PrintSource& s)
{
    vc080copy(f, s, {{"qm_judg01", {"mm_jug401"}}, {"qm_judg02", {"mm_jug402"}}, {"qm_judg03", {"mm_jug403"}},
                     {"qm_judg04", {"mm_jug404"}}});
    for (const Vc080Factor& fa : kVc080Factors) {
        report::Band& b = f.band(QLatin1String(fa.band));
        // A factor is printed when its panel is visible on the screen. A panel that is not listed
        // in `visible` counts as hidden.
        b.enabled = s.visible.value(vc080num("pn_jviw", fa.panel, 2));
        // A hidden factor gets neither text nor height, as its band takes no part in the print.
        if (!b.enabled)
            continue;
        f.setText(vc080num("ql_tit", fa.panel, 3), s.texts.value(vc080num("gb_view", fa.panel, 2)));
        const QStringList lines = s.memoLines(vc080num("mm_view", fa.panel, 2));
        const QString memo = vc080num("qm_txt", fa.panel, 3);
        f.setLines(memo, lines);
        const double n = double(lines.size());
        // Title and gap 24, frame 13 * n + 10, and 16 below it. Three lines give a band of 89, a
        // memo of 39 and a frame of 49. A shown factor without any text still gets a band of 50
        // with a frame of 10.
        b.height = 13 * n + 50;
        f.setHeight(memo, 13 * n);
        f.setHeight(QLatin1String(fa.frame), 13 * n + 10);
    }
}

// ---- KOSHA ----

const Vc080Head kVc080Kosha{.form = "TQVC082F2",
                            .report = "QuickRep5",
                            .suffix = "5",
                            .title = " 뇌·심혈관계질환 발병위험도 평가 ",
                            .subtitle = "(WHO-ISH; KOSHA CODE)",
                            .empno = "ql_empno5",
                            .empnm = "ql_empnm5",
                            .sexag = "ql_sexag5",
                            .dptnm = "ql_dptnm5",
                            .locate = "ql_Locatenm5",
                            .kosha = true,
                            .sideMargin = 10};

// Builds the whole page as one title band with fixed positions. The risk table comes first;
// several labels are then laid over cells the table left empty, and the blocks below start from
// the table's end.
void vc080makeKosha(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Kosha);
    const double w = r.bandWidth();
    report::Band& b = r.addTitle(QStringLiteral("QRBand51"), 900);
    b.addBox(QStringLiteral("QRShape51"), {0, 0, w, 40});
    b.addLabel(QStringLiteral("lb_notice5"), {6, 4, w - 12, 32},
               QStringLiteral("국제 고혈압학회(ISH)의 연구성과를 토대로 고혈압을 포함한 위험요인으로 뇌·심혈관계질환의 "
                              "발병위험도를 산출하였습니다."))
        .setWrap();
    b.addLabel(QStringLiteral("lb_rslt53"), {0, 50, 160, 26}, QStringLiteral("발병위험도"),
               report::Font::pt(QStringLiteral("굴림체"), 14).setBold());
    b.addLabel(QStringLiteral("ql_rslt53"), {170, 50, w - 170, 26}, {},
               report::Font::pt(QStringLiteral("굴림체"), 14).setBold());
    // The rows with a null label, family history and electrocardiogram, are completed by elements
    // added after the table.
    vc080table(b, 90, w, {"위험요인", "참 고 치", "결    과", "비    고"},
               {{.caption = "성    별", .label = "ql_sex5", .reference = nullptr, .remark = nullptr},
                {.caption = "나    이", .label = "ql_age5", .reference = nullptr, .remark = "만 나이를 기록함"},
                {.caption = "가 족 력", .label = nullptr, .reference = nullptr, .remark = nullptr},
                {.caption = "흡    연", .label = "ql_rst511", .reference = nullptr, .remark = nullptr},
                {.caption = "신체활동부족", .label = "ql_rst512", .reference = nullptr, .remark = nullptr},
                {.caption = "비 만 도", .label = "ql_rst513", .reference = "< 23 kg/㎡", .remark = nullptr},
                {.caption = "혈    압",
                 .label = "ql_rst514",
                 .reference = "< 120/80 mmHg",
                 .remark = "수축기 혈압이 120이상일때 경우"},
                {.caption = "총콜레스테롤", .label = "ql_rst515", .reference = "< 200mg/dl", .remark = nullptr},
                {.caption = "고밀도지단백", .label = "ql_rst516", .reference = "> 60mg/dl", .remark = nullptr},
                {.caption = "저밀도지단백", .label = "ql_rst517", .reference = "< 100mg/dl", .remark = nullptr},
                {.caption = "심 전 도", .label = nullptr, .reference = "심방세동", .remark = nullptr}},
               "k");
    const double col = w * 0.25;
    // These five stand on rows of the table above, whose row n from 1 lies at 90 + 22 * n. The
    // family history is row 3 and its memo runs over the three columns after the caption; rows 8
    // to 10 get their judgement in the remark column; the electrocardiogram, row 11, gets its
    // finding in the last two. Inserting a row into the table means moving the multipliers here
    // too.
    b.addMemo(QStringLiteral("qm_rslt51"), {col + 4, 90 + 22 * 3, col * 3 - 8, 18});
    b.addLabel(QStringLiteral("ql_jug515"), {col * 3 + 4, 90 + 22 * 8, col - 8, 16});
    b.addLabel(QStringLiteral("ql_jug516"), {col * 3 + 4, 90 + 22 * 9, col - 8, 16});
    b.addLabel(QStringLiteral("ql_jug517"), {col * 3 + 4, 90 + 22 * 10, col - 8, 16});
    b.addLabel(QStringLiteral("ql_ekgtx2"), {col * 2 + 4, 90 + 22 * 11, col * 2 - 8, 16});
    double y = 90 + 22 * 12 + 10;
    const char* const organs[] = {"좌심실비대(   )", "단백뇨(   )", "죽상동맥경화증(   )", "고혈압성망막증(   )",
                                  "당뇨병(   )", "뇌·심혈관질환(   )", "신장질환(   )", "말초혈관질환(   )"};
    b.addLabel(QStringLiteral("lb_organ5"), {4, y, col - 8, 16}, QStringLiteral("표적장기손상"));
    b.addLabel(QStringLiteral("lb_disease5"), {4, y + 22, col - 8, 16}, QStringLiteral("동반된 질환"));
    // Eight marks, four to a line, named ql_rst518 to ql_rst525. The first line belongs to the
    // organ damage caption and the second, 22 lower, to the accompanying diseases. Four marks at
    // 0.75 of a column fill the three columns right of the captions. The text with empty brackets
    // is replaced when the page is filled.
    for (int i = 0; i < 8; ++i)
        b.addLabel(vc080num("ql_rst5", 18 + i, 2), {col + (i % 4) * col * 0.75 + 4, y + (i / 4) * 22, col * 0.75 - 8, 16},
                   QString::fromUtf8(organs[i]));
    y += 54;
    b.addLabel(QStringLiteral("lb_rest5"), {0, y, w, 16}, QStringLiteral("◎ 위험요인"));
    b.addBox(QStringLiteral("QRShape52"), {0, y + 20, w, 200});
    b.addMemo(QStringLiteral("qm_rslt52"), {6, y + 24, w - 12, 192});
    y += 230;
    b.addLabel(QStringLiteral("lb_orddat5"), {0, y, 80, 16}, QStringLiteral("검진일자"));
    b.addLabel(QStringLiteral("ql_orddat"), {84, y, 120, 16});
    b.addLabel(QStringLiteral("lb_doctor5"), {w - 300, y, 80, 16}, QStringLiteral("판정의사"));
    b.addLabel(QStringLiteral("ql_doctor"), {w - 216, y, 160, 16});
    b.addLabel(QStringLiteral("lb_seal5"), {w - 50, y, 40, 16}, QStringLiteral("인"));
}

// Copies the screen's KOSHA panels into the page; the examination date and the doctor come from
// fields of the print source itself, not from screen texts.
void vc080fillKosha(report::Form& f, const PrintSource& s)
{
    // On this page HDL stands before LDL, on the screen LDL has the lower number: ql_rst516 takes
    // pn_rst803 and ql_rst517 takes pn_rst802, and their judgements cross in the same way. The
    // blood pressure is joined from two panels, so without values a single "/" is printed.
    vc080copy(f, s,
              {{"ql_rslt53", {"pn_rslt03"}}, {"ql_sex5", {"pn_sex8"}}, {"ql_age5", {"pn_age8"}},
               {"qm_rslt51", {"mm_rslt81"}}, {"ql_rst511", {"pn_rst831"}}, {"ql_rst512", {"pn_rst832"}},
               {"ql_rst513", {"pn_rst833"}}, {"ql_rst514", {"pn_rst834", "/", "pn_rst8341"}},
               {"ql_rst515", {"pn_rst801"}}, {"ql_jug515", {"pn_rst811"}}, {"ql_rst516", {"pn_rst803"}},
               {"ql_jug516", {"pn_rst813"}}, {"ql_rst517", {"pn_rst802"}}, {"ql_jug517", {"pn_rst812"}},
               {"ql_ekgtx2", {"pn_ekgtx2"}}, {"qm_rslt52", {"mm_rest08"}}});
    // The mark labels and their panels run in parallel with different starts: ql_rst518 takes
    // pn_rst835, and ql_rst525 takes pn_rst842.
    for (int i = 0; i < 8; ++i)
        f.setText(vc080num("ql_rst5", 18 + i, 2), s.texts.value(vc080num("pn_rst8", 35 + i, 2)));
    f.setText(QStringLiteral("ql_orddat"), YmdToDashed(s.examined));
    f.setText(QStringLiteral("ql_doctor"), s.doctor.trimmed());
}

// ---- The ten-year risk ----

const Vc080Head kVc080TenYear{.form = "TQVC082F2",
                              .report = "QuickRep6",
                              .suffix = "6",
                              .title = " 심혈관계질환의 10년 발병위험률 ",
                              .subtitle = "(Framingham point score ATP risk estimation 10year risk)",
                              .empno = "ql_empno6",
                              .empnm = "ql_empnm6",
                              .sexag = "ql_sexag6",
                              .dptnm = "ql_dptnm6",
                              .locate = "ql_Locatenm6",
                              .kosha = false,
                              .sideMargin = 10};

// The chart's series are made and later found again by these names, and their order is that of the
// print source's ten-year values. Reordering them here would give the values other names and
// colours.
const char* const kVc080TenYearNames[] = {"Risk", "Lowest", "Low"};

// Builds the factor table, the three risk figures with their footnotes, and a chart of the same
// three figures below.
void vc080makeTenYear(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080TenYear);
    const double w = r.bandWidth();
    report::Band& b = r.addTitle(QStringLiteral("QRBand61"), 900);
    b.addBox(QStringLiteral("QRShape61"), {0, 0, w, 40});
    b.addLabel(QStringLiteral("lb_notice6"), {6, 4, w - 12, 32},
               QStringLiteral("미국 프레밍햄 연구의 점수표로 같은 성별과 연령에 비교한 앞으로 10년간의 심혈관계질환 "
                              "발병위험률을 산출하였습니다."))
        .setWrap();
    vc080table(b, 56, w, {"위험요인", "참 고 치", "결    과", "비    고"},
               {{.caption = "성    별", .label = "ql_sex6", .reference = nullptr, .remark = nullptr},
                {.caption = "나    이", .label = "ql_age6", .reference = nullptr, .remark = "만 나이를 기록함"},
                {.caption = "총콜레스테롤", .label = "ql_tcval6", .reference = "< 200 mg/dL", .remark = nullptr},
                {.caption = "고밀도지단백", .label = "ql_hdlvl6", .reference = "> 60 mg/dL", .remark = nullptr},
                {.caption = "혈    압", .label = "ql_bodvl6", .reference = "< 120/80 mmHg", .remark = nullptr},
                {.caption = "혈압치료유무",
                 .label = "ql_bodck6",
                 .reference = nullptr,
                 .remark = "수축기 혈압이 120이상일때 경우"},
                {.caption = "흡    연", .label = "ql_smoktp", .reference = nullptr, .remark = nullptr}},
               "t");
    // The table has seven rows and a heading line and so ends at 56 + 22 * 8 = 232; the figures
    // start 16 below that.
    double y = 56 + 22 * 8 + 16;
    const char* const risks[][3] = {{"발병위험률", "1)", "ql_rslt61"},
                                    {"적절한 개선 후 발병위험률", "2)", "ql_rslt62"},
                                    {"최적의 개선 후 발병위험률", "3)", "ql_rslt63"}};
    const report::Font large = report::Font::pt(QStringLiteral("굴림체"), 12).setBold();
    for (int i = 0; i < 3; ++i) {
        b.addLabel(QStringLiteral("lb_rslt6%1").arg(i + 1), {0, y, 260, 22}, QString::fromUtf8(risks[i][0]), large);
        b.addLabel(QStringLiteral("lb_note6%1").arg(i + 1), {262, y, 30, 22}, QString::fromUtf8(risks[i][1]));
        b.addLabel(QLatin1String(risks[i][2]), {300, y, 200, 22}, {}, large);
        y += 28;
    }
    const char* const notes[] = {
        "1) 발병률: 같은 성별과 동일한 연령에 비교하여 심혈관질환이 발병할 위험율",
        "2) 적절한 개선: 총콜레스테롤 160-199, 고밀도지단백 50-59, 수축기혈압<130, 고혈압치료 안함, 비흡연",
        "3) 최적의 개선: 총콜레스테롤<160, 고밀도지단백>60, 수축기 혈압<120, 고혈압치료 안함, 비흡연"};
    for (int i = 0; i < 3; ++i)
        b.addLabel(QStringLiteral("lb_foot6%1").arg(i + 1), {0, y + i * 18, w, 16}, QString::fromUtf8(notes[i]))
            .setFont(report::Font::pt(QStringLiteral("굴림체"), 8));
    // Placed 70 below the figures, because the three footnotes, 18 apart, take the first 52 of
    // them.
    report::BarChart& chart = b.addBarChart(QStringLiteral("QRChart6"), {30, y + 70, 680, 259});
    // The axis is fixed here at 0 to 35, so charts of different examinees can be compared by eye.
    // The HRA chart, by contrast, gets its axis when it is filled.
    chart.setAxis(0, 35).setLegendWidth(70);
    chart.addSeries(QLatin1String(kVc080TenYearNames[0]), Qt::red)
        .addSeries(QLatin1String(kVc080TenYearNames[1]), Qt::yellow)
        .addSeries(QLatin1String(kVc080TenYearNames[2]), Qt::green);
}

// Fills the table and the three figures from screen texts, and the chart from the numbers in
// `tenYear`. The two come by separate ways, so both have to be up to date in the print source for
// the figures and bars to agree.
void vc080fillTenYear(report::Form& f, const PrintSource& s)
{
    // The result panels do not follow the page's numbering: figures 61, 62 and 63 come from
    // pn_rslt27, pn_rslt17 and pn_rslt28.
    vc080copy(f, s,
              {{"ql_sex6", {"pn_rslt18"}}, {"ql_age6", {"pn_rslt11"}}, {"ql_tcval6", {"pn_rslt12"}},
               {"ql_hdlvl6", {"pn_rslt13"}}, {"ql_bodvl6", {"pn_rslt14"}}, {"ql_bodck6", {"pn_rslt25"}},
               {"ql_smoktp", {"pn_rslt16"}}, {"ql_rslt61", {"pn_rslt27"}}, {"ql_rslt62", {"pn_rslt17"}},
               {"ql_rslt63", {"pn_rslt28"}}});
    report::BarChart& chart = f.chart(QStringLiteral("QRChart6"));
    // Reading by value(i) makes a list with fewer than three entries harmless to the loop: an
    // index without an entry yields a default one.
    for (int i = 0; i < 3; ++i)
        chart.setValue(QLatin1String(kVc080TenYearNames[i]), s.tenYear.value(i).value);
}

// ---- Work fitness ----

const Vc080Head kVc080Fitness{.form = "TQVC082F2",
                              .report = "QuickRep7",
                              .suffix = "7",
                              .title = " 업무적합성 평가 ",
                              .subtitle = nullptr,
                              .empno = "ql_empno7",
                              .empnm = "ql_empnm7",
                              .sexag = "ql_sexag7",
                              .dptnm = "ql_dptnm7",
                              .locate = "ql_Locatenm7",
                              .kosha = false,
                              .sideMargin = 10};

// Builds the judgement summary, the fitness and remark memos, the management marks, the job row
// and the process and substance memos, top to bottom in one band. `y` is the running position, so
// a change in one block moves those after it.
void vc080makeFitness(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Fitness);
    const double w = r.bandWidth();
    report::Band& b = r.addTitle(QStringLiteral("QRBand71"), 900);
    const char* const rows[][2] = {{"KOSHA Code", "ql_jug701"}, {"E S H", "ql_jug702"}, {"대사증후군", "ql_jug703"},
                                   {"고 혈 압", "ql_jug704"},   {"당 뇨 병", "ql_jug705"},
                                   {"고지혈증 (1) 총콜레스테롤", "ql_jug706"}, {"(2) 저밀도지단백", "ql_jug707"},
                                   {"(3) 고밀도지단백", "ql_jug708"}, {"(4) 중성지방", "ql_jug709"}};
    // Nine rows of 22 and a margin of 8. The rows array and the loops below hold the same nine, so
    // the three change together.
    b.addBox(QStringLiteral("QRShape71"), {0, 0, w, 22.0 * 9 + 8});
    for (int i = 0; i < 9; ++i) {
        b.addLabel(QStringLiteral("lb_jug7%1").arg(i + 1, 2, 10, QChar(u'0')), {6, 6.0 + i * 22, 200, 16},
                   QString::fromUtf8(rows[i][0]));
        b.addLabel(QLatin1String(rows[i][1]), {210, 6.0 + i * 22, w - 216, 16});
    }
    double y = 22 * 9 + 20;
    b.addLabel(QStringLiteral("lb_jugtyp"), {0, y, 160, 16}, QStringLiteral("[업무적합성평가]"));
    b.addLabel(QStringLiteral("ql_jugtyp"), {164, y, w - 164, 16});
    b.addBox(QStringLiteral("QRShape72"), {0, y + 20, w, 70});
    b.addMemo(QStringLiteral("qm_woktxt"), {6, y + 24, w - 12, 62});
    b.addBox(QStringLiteral("QRShape73"), {0, y + 94, w, 70});
    b.addMemo(QStringLiteral("qm_jugtxt"), {6, y + 98, w - 12, 62});
    y += 172;
    b.addLabel(QStringLiteral("lb_man7"), {0, y, 100, 16}, QStringLiteral("[관리방법]"));
    b.addLabel(QStringLiteral("lb_man7b"), {0, y + 20, 100, 16}, QStringLiteral("생활습관개선"));
    // One width for each of the ten management marks. The marks follow one another without a gap,
    // so a width also sets where the next mark starts.
    const double widths[] = {50, 75, 50, 105, 75, 50, 105, 75, 140, 50};
    double x = 104;
    for (int i = 0; i < 10; ++i) {
        // Marks 0 to 6 stand on the first line, and the eighth starts a second one 20 lower, back
        // at the left edge of the first.
        if (i == 7)
            x = 104;
        b.addLabel(QStringLiteral("ql_man7%1").arg(i + 1, 2, 10, QChar(u'0')), {x, y + (i >= 7 ? 20 : 0), widths[i], 16});
        x += widths[i];
    }
    y += 46;
    const char* const job[][2] = {{"직    종", "ql_jikjnm"}, {"직    책", "ql_jikwnm"}, {"입사일자", "ql_ipsadt"},
                                  {"전입일자", "ql_jnipdt"}};
    // Four quarters of the band's width, each with a 70 pixel caption and its value behind it.
    for (int i = 0; i < 4; ++i) {
        b.addLabel(QStringLiteral("lb_job7%1").arg(i + 1), {i * w / 4 + 4, y, 70, 16}, QString::fromUtf8(job[i][0]));
        b.addLabel(QLatin1String(job[i][1]), {i * w / 4 + 76, y, w / 4 - 80, 16});
    }
    y += 26;
    b.addLabel(QStringLiteral("lb_protxt"), {0, y, 100, 16}, QStringLiteral("공          정"));
    b.addBox(QStringLiteral("QRShape74"), {104, y, w - 104, 110});
    b.addMemo(QStringLiteral("qm_protxt"), {110, y + 4, w - 116, 102});
    y += 118;
    b.addLabel(QStringLiteral("lb_noxtxt"), {0, y, 100, 16}, QStringLiteral("취  급  물  질"));
    b.addBox(QStringLiteral("QRShape75"), {104, y, w - 104, 110});
    b.addMemo(QStringLiteral("qm_noxtxt"), {110, y + 4, w - 116, 102});
}

// Besides the plain copies, the fitness line is composed from the chosen fitness and the ten marks
// from the screen's checked boxes.
void vc080fillFitness(report::Form& f, const PrintSource& s)
{
    vc080copy(f, s,
              {{"ql_jug701", {"pn_jug301"}}, {"ql_jug702", {"pn_jug302"}}, {"ql_jug703", {"pn_jug303"}},
               {"ql_jug704", {"pn_jug304"}}, {"ql_jug705", {"pn_jug305"}}, {"ql_jug706", {"pn_jug306"}},
               {"ql_jug707", {"pn_jug307"}}, {"ql_jug708", {"pn_jug308"}}, {"ql_jug709", {"pn_jug309"}},
               {"qm_woktxt", {"mm_rslt04"}}, {"qm_jugtxt", {"mm_remrk2"}}, {"qm_protxt", {"mm_protxt"}},
               {"qm_noxtxt", {"mm_noxtxt"}}});
    f.setText(QStringLiteral("ql_jugtyp"), WorkFitnessLine(s.fitness));
    const QStringList marks = ManagementMarks(s.checked);
    // The marks go by position into ql_man701 to ql_man710. ManagementMarks has to return them in
    // the order of the page and no more than the ten labels that were built.
    for (int i = 0; i < marks.size(); ++i)
        f.setText(QStringLiteral("ql_man7%1").arg(i + 1, 2, 10, QChar(u'0')), marks[i]);
    // The job row has no source: it prints blank.
}

// ---- ESH-ESC ----

const Vc080Head kVc080Esh{.form = "TQVC082F2",
                          .report = "QuickRep8",
                          .suffix = "8",
                          .title = " 뇌·심혈관계질환 발병위험도 평가 ",
                          .subtitle = "유럽고혈압학회-유럽심장학회(ESH-ESC, 2007)",
                          .empno = "ql_empno8",
                          .empnm = "ql_empnm8",
                          .sexag = "ql_sexag8",
                          .dptnm = "ql_dptnm8",
                          .locate = "ql_Locatenm8",
                          .kosha = false,
                          .sideMargin = 10};

// Builds the page from top to bottom in one band: the factor grid, diabetes, subclinical organ
// damage, metabolic syndrome, established disease, and then the resulting risk with its list. `y`
// carries the position from block to block; the last frame ends at 832 of the band's 900.
void vc080makeEsh(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Esh);
    const double w = r.bandWidth(), half = w / 2;
    report::Band& b = r.addTitle(QStringLiteral("QRBand81"), 900);
    b.addLabel(QStringLiteral("lb_rf8"), {0, 0, w, 16}, QStringLiteral("◎ risk factors"));
    // Two column pairs of factor, result and its reference or unit.
    struct Cell {
        // One factor of the grid. The second label and the fixed text share one place, 230 pixels
        // into the half, so a cell sets one of them or neither. Both set would print over each
        // other.
        const char* caption;
        const char* label;
        const char* extra;       // a second label (reference)
        const char* fixedAfter;  // fixed text after the value
    };
    const Cell left[] = {
        {.caption = "성    별", .label = "ql_sex10", .extra = nullptr, .fixedAfter = nullptr},
        {.caption = "혈    압", .label = "ql_r10101", .extra = nullptr, .fixedAfter = "< 120/80 mmHg"},
        {.caption = "흡    연", .label = "ql_r10104", .extra = nullptr, .fixedAfter = nullptr},
        {.caption = "공복혈당", .label = "ql_r10105", .extra = "ql_r10117", .fixedAfter = nullptr},
        {.caption = "총콜레스테롤", .label = "ql_r10109", .extra = "ql_r10110", .fixedAfter = nullptr},
        {.caption = "고밀도지단백", .label = "ql_r10113", .extra = "ql_r10114", .fixedAfter = nullptr}};
    const Cell right[] = {
        {.caption = "나    이", .label = "ql_age10", .extra = nullptr, .fixedAfter = "세"},
        {.caption = "맥    압", .label = "ql_r10103", .extra = nullptr, .fixedAfter = "mmHg"},
        {.caption = "허리둘레", .label = "ql_r10107", .extra = "ql_r10108", .fixedAfter = nullptr},
        {.caption = "식후혈당", .label = "ql_r10106", .extra = "ql_r10118", .fixedAfter = nullptr},
        {.caption = "저밀도지단백", .label = "ql_r10111", .extra = "ql_r10112", .fixedAfter = nullptr},
        {.caption = "중성지방", .label = "ql_r10115", .extra = "ql_r10116", .fixedAfter = nullptr}};
    b.addBox(QStringLiteral("QRShape81"), {0, 20, w, 22.0 * 7 + 8});
    // The left and right arrays are walked together by one index, so they need the same number of
    // entries. `side` is 0 for the left half and 1 for the right, and goes into the element names
    // along with the row: the caption of the third factor on the right is "lb_r812".
    for (int i = 0; i < 6; ++i) {
        const double y = 26 + i * 22;
        for (int side = 0; side < 2; ++side) {
            const Cell& c = side ? right[i] : left[i];
            const double x = side * half;
            b.addLabel(QStringLiteral("lb_r8%1%2").arg(side).arg(i), {x + 4, y, 90, 16}, QString::fromUtf8(c.caption));
            b.addLabel(QLatin1String(c.label), {x + 96, y, 130, 16});
            if (c.extra)
                b.addLabel(QLatin1String(c.extra), {x + 230, y, half - 234, 16});
            if (c.fixedAfter)
                b.addLabel(QStringLiteral("lb_r8f%1%2").arg(side).arg(i), {x + 230, y, half - 234, 16},
                           QString::fromUtf8(c.fixedAfter));
        }
    }
    // The seventh line of the grid, which the frame above already allows for; the family history
    // runs across both halves.
    b.addLabel(QStringLiteral("lb_r8fam"), {4, 26 + 6 * 22, 90, 16}, QStringLiteral("가 족 력"));
    b.addMemo(QStringLiteral("qm_r10101"), {96, 26 + 6 * 22, w - 100, 18});
    double y = 20 + 22 * 7 + 16;
    b.addLabel(QStringLiteral("lb_r10201"), {0, y, 200, 16}, QStringLiteral("◎ 당뇨병(Diabetes)"));
    b.addLabel(QStringLiteral("ql_r10201"), {204, y, w - 204, 16});
    y += 24;
    b.addLabel(QStringLiteral("lb_od8"), {0, y, w, 16}, QStringLiteral("◎ 잠재 기관손상 (Subclinical Organ Damage - OD)"));
    const char* const organs[][2] = {{"심 전 도", nullptr},        {"심장초음파검사 ", nullptr},
                                     {"동맥초음파검사", nullptr},  {"경동맥-대퇴동맥 맥파 속도", "m/s"},
                                     {"발목/상완 혈압비", nullptr}, {"크레아티닌", "㎎/㎗"},
                                     {"크레아티닌청소율", "≥ 60ml/min"}, {"미세알부민뇨증", "mg/24h"},
                                     {"알부민-크레아티닌 비", "mg/g"}};
    b.addBox(QStringLiteral("QRShape82"), {0, y + 20, w, 22.0 * 9 + 8});
    // The organ rows are numbered from 1 with two digits, ql_r10301 to ql_r10309, because the fill
    // step takes the panel with the same ending.
    for (int i = 0; i < 9; ++i) {
        const double at = y + 26 + i * 22;
        b.addLabel(QStringLiteral("lb_r103%1").arg(i + 1, 2, 10, QChar(u'0')), {4, at, 220, 16}, QString::fromUtf8(organs[i][0]));
        b.addLabel(QStringLiteral("ql_r103%1").arg(i + 1, 2, 10, QChar(u'0')), {228, at, 200, 16});
        if (organs[i][1])
            b.addLabel(QStringLiteral("lb_r103u%1").arg(i + 1), {432, at, w - 436, 16}, QString::fromUtf8(organs[i][1]));
    }
    // Past the frame, which ends 226 below the caption, with 12 to spare.
    y += 22 * 9 + 40;
    b.addLabel(QStringLiteral("lb_r10401"), {0, y, 300, 16}, QStringLiteral("◎ [대사증후군 (Metabolic Syndrome - MS)]"));
    b.addLabel(QStringLiteral("ql_r10401"), {304, y, w - 304, 16});
    y += 24;
    b.addLabel(QStringLiteral("lb_cv8"), {0, y, w, 16},
               QStringLiteral("◎ 확인된 뇌심혈관계 또는 신장 질환 (Established CV or renal disease)"));
    const char* const diseases[] = {"뇌혈관질환", "심장질환", "신장질환", "기타질환"};
    for (int i = 0; i < 4; ++i) {
        const double at = y + 22 + i * 22;
        b.addLabel(QStringLiteral("lb_r105%1").arg(i + 1, 2, 10, QChar(u'0')), {4, at, 120, 16}, QString::fromUtf8(diseases[i]));
        b.addLabel(QStringLiteral("ql_r105%1").arg(i + 1, 2, 10, QChar(u'0')), {128, at, w - 132, 16});
    }
    y += 22 * 5 + 10;
    const report::Font large = report::Font::pt(QStringLiteral("굴림체"), 14).setBold();
    b.addLabel(QStringLiteral("lb_rslt10"), {0, y, 160, 26}, QStringLiteral("발병위험도"), large);
    b.addLabel(QStringLiteral("ql_rslt10"), {170, y, w - 170, 26}, {}, large);
    b.addLabel(QStringLiteral("ql_judg10"), {170, y + 30, w - 170, 16});
    y += 56;
    b.addLabel(QStringLiteral("lb_rest10"), {0, y, w, 16}, QStringLiteral("◎ 위험요인"));
    b.addBox(QStringLiteral("QRShape83"), {0, y + 20, w, 160});
    b.addMemo(QStringLiteral("qm_rest10"), {6, y + 24, w - 12, 152});
}

// Fills the page made by vc080makeEsh. Apart from the composed values, a label takes the panel
// whose name has the same ending.
void vc080fillEsh(report::Form& f, const PrintSource& s)
{
    // Units without a label of their own on the page are joined to the value here: 95 becomes
    // "95mg/㎗", and 120 and 80 become "120/80mmHg". The unit is written even when the control is
    // empty, so a missing value shows as the bare unit.
    vc080copy(f, s,
              {{"ql_sex10", {"pn_sex10"}}, {"ql_age10", {"pn_age10"}},
               {"ql_r10101", {"pn_r10101", "/", "pn_r10102", "mmHg"}}, {"ql_r10103", {"pn_r10103", "mmHg"}},
               {"ql_r10104", {"pn_r10104"}}, {"ql_r10107", {"pn_r10107", "cm"}}, {"ql_r10108", {"pn_r10108", "inch"}},
               {"ql_r10105", {"pn_r10105", "mg/㎗"}}, {"ql_r10117", {"pn_r10117"}},
               {"ql_r10106", {"pn_r10106", "mg/㎗"}}, {"ql_r10118", {"pn_r10118"}},
               {"ql_r10109", {"pn_r10109", "mg/㎗"}}, {"ql_r10110", {"pn_r10110"}},
               {"ql_r10111", {"pn_r10111", "mg/㎗"}}, {"ql_r10112", {"pn_r10112"}},
               {"ql_r10113", {"pn_r10113", "mg/㎗"}}, {"ql_r10114", {"pn_r10114"}},
               {"ql_r10115", {"pn_r10115", "mg/㎗"}}, {"ql_r10116", {"pn_r10116"}}, {"qm_r10101", {"mm_r10101"}},
               {"ql_r10201", {"pn_r10201"}}, {"ql_r10401", {"pn_r10401"}}, {"ql_rslt10", {"pn_rslt10"}},
               {"ql_judg10", {"pn_judg10"}}, {"qm_rest10", {"mm_rest10"}}});
    // Counted from 1 to match the two-digit endings given when the labels were built; the four
    // disease lines below work the same way.
    for (int i = 1; i <= 9; ++i)
        f.setText(vc080num("ql_r103", i, 2), s.texts.value(vc080num("pn_r103", i, 2)));
    for (int i = 1; i <= 4; ++i)
        f.setText(vc080num("ql_r105", i, 2), s.texts.value(vc080num("pn_r105", i, 2)));
}

// ---- HRA ----

const Vc080Head kVc080Hra{.form = "TQVC082F2",
                          .report = "QuickRep9",
                          .suffix = "9",
                          .title = " 뇌·심혈관계질환 발병위험도 평가 ",
                          .subtitle = "건강위해성평가(HRA,human health risk assessment)",
                          .empno = "ql_empno9",
                          .empnm = "ql_empnm9",
                          .sexag = "ql_sexag9",
                          .dptnm = "ql_dptnm9",
                          .locate = "ql_Locatenm9",
                          .kosha = false,
                          .sideMargin = 10};

// As with the ten-year chart, these names are the keys of the series, and their order is that of
// the print source's appraisal values.
const char* const kVc080HraNames[] = {"뇌혈관질환", "허혈성심장질환", "혈압성질환", "당뇨병"};

// The numbers of the page's labels taking the panel of the same number (ql_rlt920 joins 920 and 921).
const int kVc080RltLabels[] = {911, 912, 913, 914, 915, 916, 917, 918, 919, 920, 922, 923, 924, 925, 926};
// These are the labels vc080makeHra numbers 910 + 10 * group + line: seven lines for each of the
// first two groups, five for the third and six for the fourth. A line added to a group there needs
// its number here, or its label stays blank.
const int kVc080HraLabels[] = {910, 911, 912, 913, 914, 915, 916, 920, 921, 922, 923, 924, 925, 926,
                               930, 931, 932, 933, 934, 940, 941, 942, 943, 944, 945};

// Builds twelve result rows, the appraisal chart and four blocks of contributing factors. The
// captions are numbered by row, but the value labels keep the numbers of their screen panels, and
// these skip some.
void vc080makeHra(report::Form& f)
{
    report::Report& r = vc080pageReport(f, kVc080Hra);
    const double w = r.bandWidth();
    report::Band& b = r.addTitle(QStringLiteral("QRBand91"), 900);
    const char* const rows[][3] = {{"비만도(kg/㎡)", "ql_rlt911", "kg/㎡"},
                                   {"음주습관(일일음주량)", "ql_rlt912", nullptr},
                                   {"흡    연", "ql_rlt913", nullptr},
                                   {"신체활동 또는 운동", "ql_rlt914", nullptr},
                                   {"당뇨병 가족력", "ql_rlt915", nullptr},
                                   {"질병 과거력 뇌혈관질환", "ql_rlt916", nullptr},
                                   {"심장질환", "ql_rlt917", nullptr},
                                   {"신장질환", "ql_rlt918", nullptr},
                                   {"기타질환", "ql_rlt919", nullptr},
                                   {"혈    압", "ql_rlt920", "< 120/80 mmHg"},
                                   {"공복혈당", "ql_rlt923", "mg/㎗"},
                                   {"콜레스테롤", "ql_rlt925", "mg/㎗"}};
    b.addBox(QStringLiteral("QRShape91"), {0, 0, w, 22.0 * 12 + 8});
    for (int i = 0; i < 12; ++i) {
        const double y = 6 + i * 22;
        b.addLabel(QStringLiteral("lb_rlt9%1").arg(i + 1, 2, 10, QChar(u'0')), {6, y, 200, 16}, QString::fromUtf8(rows[i][0]));
        b.addLabel(QLatin1String(rows[i][1]), {210, y, 180, 16});
        if (rows[i][2])
            b.addLabel(QStringLiteral("lb_rlt9u%1").arg(i + 1), {394, y, 120, 16}, QString::fromUtf8(rows[i][2]));
    }
    // The second labels for blood pressure, fasting glucose and cholesterol, laid on the tenth,
    // eleventh and twelfth row to the right of the unit column. The factors 9, 10 and 11 are row
    // indexes into the array above and move with it.
    b.addLabel(QStringLiteral("ql_rlt922"), {520, 6 + 9 * 22, w - 524, 16});
    b.addLabel(QStringLiteral("ql_rlt924"), {520, 6 + 10 * 22, w - 524, 16});
    b.addLabel(QStringLiteral("ql_rlt926"), {520, 6 + 11 * 22, w - 524, 16});
    double y = 22 * 12 + 20;
    b.addLabel(QStringLiteral("lb_hrachart"), {0, y, w, 16}, QStringLiteral("◎ 심혈관 HRA 위험도"));
    report::BarChart& chart = b.addBarChart(QStringLiteral("QRChart1"), {5, y + 20, 705, 210});
    // No axis is set yet, because it depends on the values.
    chart.setLegendWidth(110);
    const QColor colours[] = {Qt::red, QColor(255, 160, 0), Qt::darkGreen, Qt::blue};
    for (int i = 0; i < 4; ++i)
        chart.addSeries(QString::fromUtf8(kVc080HraNames[i]), colours[i]);
    y += 240;
    // A group starts with its heading; a null ends a shorter one. The position of a line gives its
    // label number, so lines may be added at the end of a group but not moved without moving their
    // panels.
    const char* const groups[][7] = {
        {"▶ 뇌혈관 질환", "① 콜레스테롤", "② 체질량지수", "③ 혈압", "④ 흡연", "⑤ 혈당", "⑥ 당뇨병 과거력"},
        {"▶ 허혈성 심장질환", "① 콜레스테롤", "② 운동", "③ 혈압", "④ 흡연", "⑤ 혈당", "⑥ 당뇨병 과거력"},
        {"▶ 혈압성 질환", "① 콜레스테롤", "② 체질량지수", "③ 음주(g/day)", "④ 운동", nullptr, nullptr},
        {"▶ 당뇨병", "① 체질량지수", "② 운동", "③ 흡연", "④ 혈당", "⑤ 당뇨병 과거력", nullptr}};
    // Two blocks side by side, 170 apart vertically, which holds seven lines of 22 (154). The
    // heading stands at the edge and the lines under it 12 further in.
    for (int g = 0; g < 4; ++g) {
        const double x = (g % 2) * (w / 2), top = y + (g / 2) * 170;
        for (int i = 0; i < 7 && groups[g][i]; ++i) {
            const int number = 910 + g * 10 + i;
            b.addLabel(QStringLiteral("lb_hra%1").arg(number), {x + 4 + (i ? 12 : 0), top + i * 22, 200, 16},
                       QString::fromUtf8(groups[g][i]));
            b.addLabel(QStringLiteral("ql_hra%1").arg(number), {x + 220, top + i * 22, w / 2 - 224, 16});
        }
    }
}

// Copies the panels with equal numbers, joins the blood pressure, and sets the chart's values and
// an axis that fits them.
void vc080fillHra(report::Form& f, const PrintSource& s)
{
    for (int n : kVc080RltLabels)
        f.setText(QStringLiteral("ql_rlt%1").arg(n), s.texts.value(QStringLiteral("pn_rlt%1").arg(n)));
    // Has to come after the loop, which has just written the systolic panel alone into this label.
    // Before it, the loop would overwrite the joined "120/80" with "120".
    f.setText(QStringLiteral("ql_rlt920"), vc080value(s, {"pn_rlt920", "/", "pn_rlt921"}));
    for (int n : kVc080HraLabels)
        f.setText(QStringLiteral("ql_hra%1").arg(n), s.texts.value(QStringLiteral("pn_hra%1").arg(n)));
    report::BarChart& chart = f.chart(QStringLiteral("QRChart1"));
    // The largest value is gathered in the same pass that fills the chart. Starting from 0 keeps
    // it defined when the list has no entries.
    double largest = 0;
    for (int i = 0; i < 4; ++i) {
        const double v = s.appraisal.value(i).value;
        chart.setValue(QString::fromUtf8(kVc080HraNames[i]), v);
        largest = qMax(largest, v);
    }
    // The axis ends at the next multiple of 50 that holds the largest bar, but not below 100: a
    // largest value of 130 gives 150, exactly 150 stays 150, and 30 gives 100.
    chart.setAxis(0, qMax(100.0, std::ceil(largest / 50) * 50));
}

// Ties a page to its header names and to the pair of functions that build and fill it. The two
// functions belong together, because the fill step finds elements by the names the build step gave
// them.
struct Vc080PageKind {
    PrintPage page;
    const Vc080Head* head;
    void (*make)(report::Form&);
    void (*fill)(report::Form&, const PrintSource&);
};
// The one place a page is registered: a page without an entry is neither made nor filled.
const Vc080PageKind kVc080Pages[] = {
    {.page = PrintPage::Evaluation,
     .head = &kVc080Evaluation,
     .make = &vc080makeEvaluation,
     .fill = &vc080fillEvaluation},
    {.page = PrintPage::RiskFactors, .head = &kVc080Risk, .make = &vc080makeRisk, .fill = &vc080fillRisk},
    {.page = PrintPage::Kosha, .head = &kVc080Kosha, .make = &vc080makeKosha, .fill = &vc080fillKosha},
    {.page = PrintPage::TenYear, .head = &kVc080TenYear, .make = &vc080makeTenYear, .fill = &vc080fillTenYear},
    {.page = PrintPage::WorkFitness, .head = &kVc080Fitness, .make = &vc080makeFitness, .fill = &vc080fillFitness},
    {.page = PrintPage::Esh, .head = &kVc080Esh, .make = &vc080makeEsh, .fill = &vc080fillEsh},
    {.page = PrintPage::Hra, .head = &kVc080Hra, .make = &vc080makeHra, .fill = &vc080fillHra},
};

// Finds a page's entry by a plain search; null when the page has none, which both callers check
// before using it.
const Vc080PageKind* vc080pageKind(PrintPage page)
{
    for (const Vc080PageKind& k : kVc080Pages)
        if (k.page == page)
            return &k;
    return nullptr;
}

}  // namespace

// Builds the empty page with its captions and frames but no examinee data. An empty pointer comes
// back for a page without an entry, so the caller has to test the result.
std::unique_ptr<report::Form> MakeTabPage(PrintPage page)
{
    const Vc080PageKind* k = vc080pageKind(page);
    if (!k)
        return {};
    auto form = std::make_unique<report::Form>(QLatin1String(k->head->form));
    k->make(*form);
    return form;
}

// Writes one examinee's data into a form. The form has to come from MakeTabPage with the same
// page: the elements are looked up by name, and another page's form has different ones. For a page
// without an entry the form is left as it is.
void FillTabPage(report::Form& form, PrintPage page, const PrintSource& s)
{
    const Vc080PageKind* k = vc080pageKind(page);
    if (!k)
        return;
    vc080fillHead(form, *k->head, s);
    k->fill(form, s);
}

}  // namespace vc080

namespace vc080 {

QString PictureDir()
{
    // The configured folder has precedence; without one, pictures are looked for in the "picture"
    // folder of the program's data. The setting is read on each call, so a changed folder applies
    // to the next picture.
    const QString dir = qvs::Config::value(QStringLiteral("G_PictureDir"));
    return dir.isEmpty() ? qvs::dataPath(QStringLiteral("picture")) : dir;
}

// Makes a full path from a picture's name. Leading slashes and backslashes are removed, because
// the lifestyle lists write their names with one: "\a_diabetes03.jpg" becomes the picture folder,
// "/" and "a_diabetes03.jpg". Separators inside the name stay, and whether the file exists is not
// looked at.
QString PicturePath(const QString& file)
{
    QString name = file;
    while (name.startsWith(u'\\') || name.startsWith(u'/'))
        name.remove(0, 1);
    return PictureDir() + u'/' + name;
}

// Finds the treatment-flow picture that belongs to a button by the button's name. Two or three
// buttons lead to the same picture, so each entry lists the names it answers to. The comparison is
// exact, including upper and lower case, and an unknown name gives a default FlowPicture.
FlowPicture FlowPictureOf(const QString& button)
{
    struct Flow {
        std::initializer_list<const char*> buttons;
        // The layout in MakeFlowPage, 1 or 2, not a page number in print.
        int page;
        const char* file;
        // The left edge of the picture. Layout 1 uses its own 200, so the value has an effect for
        // layout 2.
        double left;
    };
    static const Flow flows[] = {
        {.buttons = {"bbt_view51", "FlatButton2", "FlatButton28"}, .page = 1, .file = "a_diabetes.jpg", .left = 200},
        {.buttons = {"bbt_view52", "FlatButton3", "FlatButton29"}, .page = 1, .file = "a_diabetes01.jpg", .left = 200},
        {.buttons = {"bbt_view53", "FlatButton4", "FlatButton30"}, .page = 1, .file = "a_diabetes02.jpg", .left = 200},
        {.buttons = {"bbt_view31", "FlatButton11", "FlatButton22"},
         .page = 1,
         .file = "a_hypertension.jpg",
         .left = 200},
        {.buttons = {"bbt_view41", "FlatButton10", "FlatButton25"},
         .page = 1,
         .file = "a_hyperlpidmia.jpg",
         .left = 200},
        {.buttons = {"bbt_view42", "FlatButton12", "FlatButton26"},
         .page = 1,
         .file = "a_hyperlpidmia01.jpg",
         .left = 200},
        {.buttons = {"bbt_view21", "FlatButton5"}, .page = 2, .file = "a_idfguideline.jpg", .left = 30},
        {.buttons = {"bbt_view43", "FlatButton9", "FlatButton24"},
         .page = 2,
         .file = "a_hyperlpidmia00.jpg",
         .left = 70},
        {.buttons = {"bbt_view54", "FlatButton1", "FlatButton27"}, .page = 2, .file = "a_diabetes00.jpg", .left = 70},
        {.buttons = {"bbt_view32", "FlatButton7", "FlatButton21"},
         .page = 2,
         .file = "a_hypertension00.jpg",
         .left = 30},
    };
    // The first match ends the search, so a button name should stand in one entry; a second one
    // would not be reached.
    for (const Flow& f : flows)
        for (const char* b : f.buttons)
            if (button == QLatin1String(b))
                return {f.page, QLatin1String(f.file), f.left};
    return {};
}

namespace {

// A landscape page in pixels with the logo loaded before each layout.
report::Report& vc080pictureReport(report::Form& form, const QString& name, const QString& logo)
{
    report::Report& r = form.addReport(name, report::PageSetup::a4Landscape(10), report::Unit::Px);
    r.font = kVc080Body;
    // Works as on the tab pages: the name is captured by value, the image found again through the
    // form, and the logo cleared and loaded before each print.
    r.onBeforePrint([logo](report::Report& rep) {
        report::Image& image = rep.form().image(logo);
        image.clearPicture();
        if (!G_LogoImage.isEmpty())
            image.setPicture(G_LogoImage);
    });
    return r;
}

// The footer of the picture pages: the date at the left, the location at the right and, where
// asked for, the page number in a 120 pixel label centred between them. The location text is
// written at once, since these pages have no separate fill step.
void vc080pictureFooter(report::Report& r, const QString& suffix, const QString& locate, bool pageNumber)
{
    const double w = r.bandWidth();
    report::Band& foot = r.addPageFooter(QStringLiteral("QRBandF") + suffix, 24);
    foot.addDateTime(QStringLiteral("QRSysData") + suffix, {0, 4, 200, 16});
    if (pageNumber)
        foot.addPageNumber(QStringLiteral("QRSysDataN") + suffix, {w / 2 - 60, 4, 120, 16}, QStringLiteral("-  {n}  -"))
            .setAlign(report::Align::Center);
    foot.addLabel(locate, {w - 320, 4, 320, 16}, LocationText(), report::Font::pt(QStringLiteral("굴림체"), 9).setBold())
        .setColor(Qt::gray)
        .setAlign(report::Align::Right);
}

}  // namespace

// Builds a finished one-sheet page for a flow picture, logo and footer included; nothing has to be
// filled in later. Takes what FlowPictureOf returns.
std::unique_ptr<report::Form> MakeFlowPage(const FlowPicture& p)
{
    // Two layouts exist. Any other number gives an empty pointer, which the caller has to test
    // for.
    if (p.page != 1 && p.page != 2)
        return {};
    auto form = std::make_unique<report::Form>(QStringLiteral("TQVC083F1"));
    // The two layouts differ in the names of the report, band, images and location label and in
    // where the picture starts; the rest is shared.
    const bool first = p.page == 1;
    const QString logo = first ? QStringLiteral("QRImage1") : QStringLiteral("QRImage3");
    report::Report& r = vc080pictureReport(*form, first ? QStringLiteral("QuickRep1") : QStringLiteral("QuickRep2"), logo);
    const double w = r.bandWidth(), h = 640;
    report::Band& band = r.addTitle(first ? QStringLiteral("QRBand1") : QStringLiteral("QRBand2"), h);
    band.addImage(logo, {0, 0, 150, 45}).setStretch();
    // The picture gets what is left of the band right of and below this point. In layout 1 that is
    // always from 200, 50; in layout 2 from 60 down and the picture's own left edge, so the wide
    // guideline charts at 30 gain 170 pixels over layout 1.
    const double top = first ? 50 : 60, left = first ? 200 : p.left;
    band.addImage(first ? QStringLiteral("QRImage2") : QStringLiteral("QRImage4"), {left, top, w - left, h - top})
        .setCenter();
    form->setPicture(first ? QStringLiteral("QRImage2") : QStringLiteral("QRImage4"), PicturePath(p.file));
    vc080pictureFooter(r, first ? QStringLiteral("1") : QStringLiteral("2"),
                       first ? QStringLiteral("ql_Locatenm") : QStringLiteral("ql_Locatenm2"), false);
    return form;
}

// The title and the pictures of a lifestyle guide, in the order they print. Guides are numbered 1
// to 5. The names keep a leading backslash, which PicturePath removes.
LifestyleGuide LifestyleGuideOf(int n)
{
    switch (n) {
        case 1:
            return {QStringLiteral(" 고혈압(Hypertension) 관리를 위한 생활개선요법 "),
                    {"\\a_hypertension01.jpg", "\\a_hypertension02.jpg"}};
        case 2:
            return {QStringLiteral(" 고지혈증 관리를 위한 생활개선요법 "), {"\\a_hyperlpidmia03.jpg", "\\a_hyperlpidmia04.jpg"}};
        case 3:
            return {QStringLiteral(" 당뇨병 관리를 위한 생활개선요법 "),
                    {"\\a_diabetes03.jpg", "\\a_diabetes04.jpg", "\\a_diabetes05.jpg", "\\a_diabetes06.jpg",
                     "\\a_diabetes07.jpg", "\\a_diabetes08.jpg", "\\a_diabetes09.jpg"}};
        case 4:
            return {QStringLiteral(" 당뇨병 환자의 운동요법 "),
                    {"\\a_diabetes10.jpg", "\\a_diabetes11.jpg", "\\a_diabetes12.jpg"}};
        case 5:
            return {QStringLiteral(" 열   량 "), {"\\a_hyperlpidmia02.jpg"}};
        // Any other number gives a guide without files, which MakeLifestylePage takes as no page.
        default:
            return {};
    }
}

// Builds a guide of one sheet per picture. A single detail band is repeated once per file and its
// picture is exchanged just before each repeat, so a seven-picture guide needs no more elements
// than a one-picture guide. A number without a guide gives an empty pointer.
std::unique_ptr<report::Form> MakeLifestylePage(int n)
{
    const LifestyleGuide guide = LifestyleGuideOf(n);
    if (guide.files.isEmpty())
        return {};
    auto form = std::make_unique<report::Form>(QStringLiteral("TQVC084F1"));
    const QString sfx = QString::number(n), logo = QStringLiteral("QRImage") + sfx;
    report::Report& r = vc080pictureReport(*form, QStringLiteral("QuickRep") + sfx, logo);
    const double w = r.bandWidth();
    report::Band& head = r.addPageHeader(QStringLiteral("QRBandH") + sfx, 56);
    head.addImage(logo, {0, 0, 150, 45}).setStretch();
    head.addLabel(QStringLiteral("ql_title") + sfx, {160, 8, w - 320, 30}, guide.title,
                  report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center);
    head.addHLine(QStringLiteral("QRShapeH") + sfx, {0, 50, w, 0});
    // One picture a printed page.
    report::Band& page = r.addDetail(QStringLiteral("QRBandP") + sfx, 590);
    // Makes each row start a sheet, so that two pictures never share one.
    page.setStartNewPage();
    const QString picture = QStringLiteral("QRImageP") + sfx;
    page.addImage(picture, {30, 20, w - 30, 560}).setCenter();
    // The handler below runs after this function has returned, so it takes its own copy of the
    // list and of the element's name.
    const QStringList files = guide.files;
    // The row being printed selects the file. The picture is loaded at print time, one at a time,
    // and replaces the one of the sheet before.
    page.onPrint([picture, files](report::BandPrint& p) { p.form.setPicture(picture, PicturePath(files.value(p.row))); });
    // One row a file; without the count in step with the list, sheets would be missing or come
    // without a picture.
    r.setRowCount(int(files.size()));
    // The first guide's location label has no number, those of the others end in the guide's
    // number, such as "ql_Locatenm3".
    vc080pictureFooter(r, sfx, n == 1 ? QStringLiteral("ql_Locatenm") : QStringLiteral("ql_Locatenm") + sfx, true);
    return form;
}

// The picture name for one of the four inner tabs, counted from 0: metabolic syndrome guideline,
// hypertension, hyperlipidemia, diabetes. The range is tested before the array is read, so -1 for
// no tab, or 4 and above, gives an empty string.
QString GuidelineGlyph(int innerTab)
{
    static const char* const glyphs[] = {"b_idfguideline.bmp", "b_hypertension.bmp", "b_hyperlpidmia.bmp",
                                         "b_diabetes.bmp"};
    return innerTab >= 0 && innerTab < 4 ? QLatin1String(glyphs[innerTab]) : QString();
}

}  // namespace vc080
