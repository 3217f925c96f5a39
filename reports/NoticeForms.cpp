/*
 * Puts the labels, memos, boxes, images and rules of the result notices onto a report form, in two
 * ways. Examinee columns are flowed: noticeColumn turns a suffix into a set of element names, and
 * noticeAddColumn walks them with a cursor that wraps rows by itself. The remaining bands come
 * from constant tables of pixel places, tied to their bands by kNoticeBands. AddNoticeElements
 * runs both on a form. The exported name functions give the same element names by column, exam
 * code or appraisal page, so a name changed in a table or a stem has to be changed in those
 * functions as well.
 */
#include "reports/NoticeForms.h"
#include "platform/report/Places.h"

#include <cmath>
#include <tuple>

namespace resultreport {

using report::Align;
using report::Band;
using report::Font;
using report::Form;

namespace {

// Width in pixels that the flowed columns fill: wrapFor breaks rows at it, memos span it and the
// result grid divides it by three. The place tables further down write 718 out themselves for
// their memos and rules, so a change here moves only the flowed part.
constexpr double kNoticeWidth = 718;
// Used for memos and small captions. The place tables store its address and not a copy, so it has
// to stay an object that lives as long as the program; the same holds for kNoticeHeading.
const Font kNoticeSmall = Font::pt(QStringLiteral("굴림체"), 8);
// The unticked box that noticeFlow::box prints. The place tables repeat the character as literal
// text, so another box sign means changing them too.
const QString kNoticeBox = QStringLiteral("□");

// Item labels in print order: code(s) and base name.
const QList<QPair<QStringList, QString>>& noticeItems()
{
    // The order here is the print order in the three-column result grid, so an inserted entry
    // shifts all later results by one cell. Codes listed together share one label: HC001 and HC003
    // both give ql_eyeval with the column's suffix. The 21 entries fill exactly seven rows, and
    // results that only some columns have follow after them.
    static const QList<QPair<QStringList, QString>> items = {
        {{"HA001"}, "ql_height"},         {{"HA002"}, "ql_weight"},      {{"CIRABD"}, "ql_weist"},
        {{"HA003"}, "ql_bmival"},         {{"HC001", "HC003"}, "ql_eyeval"}, {{"HC002", "HC004"}, "ql_eyevar"},
        {{"OHA04"}, "ql_heaval"},         {{"OHA54"}, "ql_heavar"},      {{"HB001"}, "ql_pulvah"},
        {{"HB002"}, "ql_pulval"},         {{"B003018", "L01003005"}, "ql_urival"}, {{"L13B1010"}, "ql_blocol"},
        {{"L0MC3711"}, "ql_bloval"},      {{"L0KC2411"}, "ql_tcoval"},   {{"L0VC2420"}, "ql_hdlval"},
        {{"L0LC2443"}, "ql_tglval"},      {{"L0UC2430", "LOUC2430C"}, "ql_ldlval"}, {{"L0OC3750"}, "ql_creval"},
        {{"L0FB2570"}, "ql_astval"},      {{"L0GB2580"}, "ql_altval"},   {{"B2710"}, "ql_gtpval"}};
    return items;
}

// The position of a code fixes the last digit of its label: NoticeItemLabel appends index + 1, so
// C4812 at index 2 becomes ql_hepvl33 or ql_hepat223. noticeItemCaption turns that digit back into
// an index for its own captions, so both lists must keep the same order and length, and the loop
// that searches this one counts to 5.
const char* const kHepatitisCodes[] = {"C4802", "NC4802", "C4812", "NC4812", "OY104"};

// The caption printed before a result label of a column.
QString noticeItemCaption(const QString& label)
{
    // Matched as prefixes, because a label carries its column's suffix: ql_height and ql_height21
    // both find ql_height. No base here is the beginning of another, so the order of the entries
    // does not matter, and a new base has to keep it that way. The last two have no entry in
    // noticeItems, since NoticeItemLabel makes their names by rules of its own.
    static const QList<QPair<QString, QString>> bases = {
        {"ql_height", "신장(cm)"},         {"ql_weight", "체중(kg)"},          {"ql_weist", "허리둘레(cm)"},
        {"ql_bmival", "체질량지수(kg/㎡)"}, {"ql_eyeval", "시력(좌)"},          {"ql_eyevar", "시력(우)"},
        {"ql_heaval", "청력(좌)"},         {"ql_heavar", "청력(우)"},          {"ql_pulvah", "혈압 최고(mmHg)"},
        {"ql_pulval", "혈압 최저(mmHg)"},  {"ql_urival", "요단백"},            {"ql_blocol", "혈색소(g/dL)"},
        {"ql_bloval", "공복혈당(mg/dL)"},  {"ql_tcoval", "총콜레스테롤"},      {"ql_hdlval", "HDL콜레스테롤"},
        {"ql_tglval", "중성지방"},         {"ql_ldlval", "LDL콜레스테롤"},     {"ql_creval", "혈청크레아티닌"},
        {"ql_astval", "AST(SGOT)"},        {"ql_altval", "ALT(SGPT)"},         {"ql_gtpval", "감마지티피(γ-GTP)"},
        {"ql_gfrval", "신사구체여과율(GFR)"}, {"ql_bmdval", "골밀도"}};
    for (const auto& [base, caption] : bases)
        if (label.startsWith(base))
            return caption;
    static const char* const hepatitis[] = {"B형간염 표면항원(일반)", "B형간염 표면항원(정밀)", "B형간염 표면항체(일반)",
                                            "B형간염 표면항체(정밀)", "B형간염 판정"};
    // The last digit less one is the index, so ql_hepvl32 takes the second caption. It is used
    // directly, which means that these labels must end in 1 to 5, as the names made by
    // NoticeItemLabel do.
    if (label.startsWith(u"ql_hepvl3") || label.startsWith(u"ql_hepat22"))
        return QString::fromUtf8(hepatitis[label.right(1).toInt() - 1]);
    // Captions for ql_patva231 to ql_patva233, the labels that only the column with suffix 23 has.
    // The closing digit picks the caption here as well and has to be 1 to 3.
    static const char* const function[] = {"기능검사 1", "기능검사 2", "기능검사 3"};
    if (label.startsWith(u"ql_patva23"))
        return QString::fromUtf8(function[label.right(1).toInt() - 1]);
    // An unknown label gets an empty caption. The caller still adds the caption element, just
    // without text, so the grid keeps its shape.
    return {};
}

// Builds all names of a column from one suffix. Two naming schemes exist: QuickRep1 and QuickRep3
// use stems such as ql_patnm and ql_resno, the three columns on QuickRep2 use ql_patnme and
// ql_resnum. With `s` = "3" the examinee's name is ql_patnm3; with "21" and `combined` it is
// ql_patnme21. A field that a scheme does not set stays empty, and noticeRun leaves out the steps
// of empty fields.
NoticeColumn noticeColumn(const QString& report, const QString& band, const QString& s, const QString& stamp,
                          bool combined)
{
    NoticeColumn c;
    c.report = report;
    c.band = band;
    // Kept as passed, without the "1" that some names get below, because NoticeItemLabel tells the
    // columns apart by this exact text.
    c.items = s;
    // Both branches fill the same fields under different names, except that the workplace is set
    // only in the first and the fitness-for-work label only in the second.
    if (!combined) {
        const QString t = s.isEmpty() ? QStringLiteral("1") : s;  // QuickRep1's labels end in "1"
        // Names built with `t` always end in a suffix, so the first report gives ql_patnm1 and the
        // QuickRep3 column ql_patnm3.
        c.name = "ql_patnm" + t;
        c.resno = "ql_resno" + t;
        c.cstnm = "ql_cstnm" + t;
        c.orddt = "ql_orddt" + t;
        // Here the last digit numbers the item within the column, so `t` must not be used: an
        // empty suffix gives qm_reslt1 and suffix "3" gives qm_reslt31. With `t` the first report
        // would get qm_reslt11.
        c.past = s.isEmpty() ? QStringLiteral("qm_reslt1") : "qm_reslt" + s + "1";
        c.trauma = s.isEmpty() ? QStringLiteral("qm_reslt2") : "qm_reslt" + s + "2";
        // Differs from the history memo by one letter only: ql_reslt1 is the diagnosis label,
        // qm_reslt1 the memo. They are separate elements of the same column.
        c.diag = s.isEmpty() ? QStringLiteral("ql_reslt1") : "ql_reslt" + s + "1";
        c.med = s.isEmpty() ? QStringLiteral("ql_reslt2") : "ql_reslt" + s + "2";
        c.life = s.isEmpty() ? QStringLiteral("ql_reslt3") : "ql_reslt" + s + "3";
        c.general = s.isEmpty() ? QStringLiteral("ql_reslt4") : "ql_reslt" + s + "4";
        // Takes the bare suffix, so the first report's name is ql_xratxt with no digit at all. In
        // spite of the ql_ prefix, which the labels have, noticeAddColumn makes a memo of it.
        c.xray = "ql_xratxt" + s;
        // The stem is qm_jugtx here but qm_jugtxt in the other scheme, so qm_jugtx3 and
        // qm_jugtxt21 are the same field of two columns.
        c.judge = "qm_jugtx" + t;
        c.jugdt = "ql_jugdt" + t;
        c.prndt = "ql_prndt" + t;
        c.hosnm = "ql_hosnm" + t;
        c.hosno = "ql_hosno" + t;
        c.licen = "ql_licen" + t;
        c.docto = "ql_docto" + t;
        // With an empty suffix the number becomes 01 and 02; with "3" the names are ql_exmt31 and
        // ql_exmt32.
        c.place1 = s.isEmpty() ? QStringLiteral("ql_exmt01") : "ql_exmt" + s + "1";
        c.place2 = s.isEmpty() ? QStringLiteral("ql_exmt02") : "ql_exmt" + s + "2";
        // A stem and not an element name: noticeAddColumn appends each grade suffix, which gives
        // ql_jugt1a on the first report or ql_jugt3d1 in column "3".
        c.grades = "ql_jugt" + t;
    } else {
        // No workplace name is set in this scheme, so these columns get neither its caption nor
        // its label. The suffixes have two digits, 21 to 23, and numbered items add a third:
        // qm_reslt211 is the history memo of the first column.
        c.name = "ql_patnme" + s;
        c.resno = "ql_resnum" + s;
        // Many stems differ from those above by a letter or two, such as ql_orddat for ql_orddt
        // and ql_jugdat for ql_jugdt. Names are best taken from this record, since a name spelled
        // by hand is easily that of the other scheme.
        c.orddt = "ql_orddat" + s;
        c.past = "qm_reslt" + s + "1";
        c.trauma = "qm_reslt" + s + "2";
        c.diag = "ql_reslt" + s + "1";
        c.med = "ql_reslt" + s + "2";
        c.life = "ql_reslt" + s + "3";
        c.general = "ql_reslt" + s + "4";
        c.xray = "ql_xratxt" + s;
        c.judge = "qm_jugtxt" + s;
        // noticeAddColumn tests this field for being empty to decide whether the column gets a row
        // for it.
        c.work = "ql_woktyp" + s;
        c.jugdt = "ql_jugdat" + s;
        c.prndt = "ql_prndat" + s;
        c.hosnm = "ql_hosnme" + s;
        c.hosno = "ql_hosnum" + s;
        c.licen = "ql_liceno" + s;
        c.docto = "ql_doctor" + s;
        // The suffix stands before the item number, giving ql_exmtp211 and ql_exmtp212. The
        // ql_exmtp1 and ql_exmtp2 of the first-round table page are other boxes.
        c.place1 = "ql_exmtp" + s + "1";
        c.place2 = "ql_exmtp" + s + "2";
        c.grades = "ql_jugt" + s;
    }
    // Image names follow no suffix rule: the first report has QRImage6 and the QuickRep3 column
    // QRImage4. The caller therefore passes them in.
    c.stamp = stamp;
    return c;
}

// Tails of the seven grade boxes, in the order in which they flow across the band, paired by index
// with noticeGradeCaptions. The sets differ by layout: the older one splits the fourth grade into
// r1 and r2, the current one has a single r and adds d3. With the stem ql_jugt21 the fourth box of
// the current layout is ql_jugt21r.
QStringList noticeGradeSuffixes(Layout layout)
{
    return layout == Layout::Older
               ? QStringList{"a", "b", "c", "r1", "r2", "d1", "d2"}
               : QStringList{"a", "b", "c", "r", "d1", "d2", "d3"};
}

// Must have as many entries as noticeGradeSuffixes gives for the same layout, in the same order,
// since noticeAddColumn indexes both with one counter. The length of a caption also sets the width
// its box takes, and with that where the row of boxes breaks.
QStringList noticeGradeCaptions(Layout layout)
{
    return layout == Layout::Older
               ? QStringList{"정상A", "정상B", "건강주의(C)", "일반 질환의심(R1)", "고혈압·당뇨병 질환의심(R2)", "직업병(D1)",
                             "일반질병(D2)"}
               : QStringList{"정상A", "정상B", "일반질환의심", "고혈압 또는 당뇨병 질환의심(2차검진대상자)", "직업병(D1)",
                             "일반질병(D2)", "유질환자"};
}

// Width a text takes at a font, from above: Latin letters, digits and blanks
// half an em, every other character a whole one.
double noticeTextWidth(const QString& text, const Font& font)
{
    // Points become pixels at 96 to the inch: 9 pt is 12 px. Bold type is taken as 6 percent
    // wider, so 10 pt bold is 13.33 * 1.06 = 14.13 px.
    const double em = font.points() * 96.0 / 72.0 * (font.bold ? 1.06 : 1.0);
    double w = 0;
    // Hangul and the box sign lie above U+2000 and count in full. At 9 pt, 검진일자 comes to 4 * 12 =
    // 48 px and mg/dL to 5 * 6 = 30 px.
    for (const QChar c : text)
        w += c.unicode() < 0x2000 ? em / 2 : em;
    // The 4 px are spare room, so the two texts above need 52 and 34 px, and an empty text still
    // gets 4. Caption widths in the place tables agree with this rule, for example 132 for 질환별 건강
    // 위험도 in the heading font: 8 * 14.13 + 2 * 7.07 = 127.2, rounded up to 128, plus 4.
    return std::ceil(w) + 4;
}

// Places labels row by row across a band; a row that is full goes on at `left`.
struct noticeFlow {
    // Held by reference, so the flow must not outlive the band. Elements go into the band at once
    // and are not collected first.
    Band& band;
    // Top of the current row. Whoever builds the flow gives the start, and what lies above it
    // stays free.
    double y;
    // Next free position on the row, with the gap after the last element already included.
    double x = 0;
    // Rows advance by this plus 2 px, so they lie 18 px apart.
    double rowHeight = 16;
    // Captions are measured with this font and printed in it, so width and text agree. Memos take
    // kNoticeSmall instead.
    Font font = Font::pt(QStringLiteral("굴림체"), 9);
    double left = 0;
    // Moves to the next row when `w` more pixels would pass the right edge; an element that ends
    // exactly at 718 still fits. From x = 600 a width of 120 would end at 720, so it goes to the
    // start of the row 18 px lower. At the start of a row nothing moves, even for an element wider
    // than the band, because another row would give it no more room.
    void wrapFor(double w)
    {
        if (x + w > kNoticeWidth && x > left) {
            x = left;
            y += rowHeight + 2;
        }
    }
    // The way into the band for captions, fields and boxes: it wraps if needed, adds the label at
    // the cursor and leaves 4 px before the next one. The returned reference lets the caller set
    // more on the label, as the result grid does with its alignment.
    report::Label& label(const QString& name, double w, const QString& text = {})
    {
        // Has to come before the rectangle is built, since it can change both x and y.
        wrapFor(w);
        report::Label& l = band.addLabel(name, {x, y, w, rowHeight}, text, font);
        x += w + 4;
        return l;
    }
    // A fixed text as wide as it prints.
    report::Label& text(const QString& name, const QString& text) { return label(name, noticeTextWidth(text, font), text); }
    // A caption is at least 80 px wide by default, so that fields behind captions at the start of
    // a row line up: 성    명 needs only 52 px and gets 80. A longer text widens its caption and is
    // not cut off. The "_cap" keeps its name apart from the field it describes.
    void caption(const QString& name, const QString& text, double w = 80)
    {
        label(name + "_cap", std::max(w, noticeTextWidth(text, font)), text);
    }
    // A box with the caption printed right beside it, kept on one row; `widest`
    // is the longest caption the print may give it.
    void box(const QString& name, const QString& text, const QString& captionName = {}, const QString& widest = {})
    {
        // The longer text is chosen by its number of characters, not by its measured width. An
        // empty `widest` cannot win, so `text` then decides.
        const double w = noticeTextWidth(widest.size() > text.size() ? widest : text, font);
        // Asks for the whole group at once: the 14 px box, a 1 px gap and the caption. Checking
        // the box alone could leave it at the end of a row with its caption on the next one.
        wrapFor(14 + 1 + w);
        label(name, 14, kNoticeBox);
        // label() has left a gap of 4 px; taking back 3 puts the caption 1 px from its box. A box
        // at x = 20 gets its caption at 20 + 14 + 1 = 35.
        x -= 3;
        label(captionName.isEmpty() ? name + "_cap" : captionName, w, text);
        // Together with the 4 px from label() this leaves 8 px to the next box. With 저체중, 40 px
        // wide, behind a box at 20, the next box starts at 35 + 40 + 8 = 83, which is also where
        // the place tables have it.
        x += 4;
    }
    // Moves on without looking whether the current row holds anything, so two calls one after the
    // other leave an empty line of 18 px. The gap above the result grid in noticeAddColumn comes
    // about this way.
    void newRow(double extra = 0)
    {
        x = left;
        y += rowHeight + 2 + extra;
    }
    // A memo takes the full width from 0, whatever `left` is, so it gets a row of its own and the
    // flow goes on below it.
    report::Memo& memo(const QString& name, double h)
    {
        // Leaves the row that holds the memo's caption; without it the memo would lie on top of
        // that caption.
        newRow();
        report::Memo& m = band.addMemo(name, {0, y, kNoticeWidth, h}, kNoticeSmall);
        // newRow has already put x back at the left edge, so the next element can follow a memo
        // without another newRow.
        y += h + 2;
        return m;
    }
};

// Headings in the place tables point to this object. The widths written there are worked out for
// bold 10 pt type, so a change of size or weight here needs those numbers to follow.
const Font kNoticeHeading = Font::pt(QStringLiteral("굴림체"), 10).setBold();

// One step of a flow, declared in a table: a caption (its name the field's
// plus "_cap", at least `w` wide), a field label, a box with its caption, a memo
// (`w` its height), a fixed text as wide as it prints (named as a caption of
// the field), or a new row (`w` more space above it). A step whose name is
// empty is left out.
struct noticeStep {
    // `w` has no effect on a box or a fixed text, which take their width from the text.
    enum Kind : char { Caption, Field, Box, Memo, Text, Row } kind;
    // Used only when `field` is not set.
    const char* name = nullptr;  // a stem the flow's suffix completes
    // Left out for fields and memos, which are created empty; a null pointer is turned into an
    // empty text.
    const char* text = nullptr;  // UTF-8
    double w = 0;
    // A pointer to a member lets one step table serve all columns: the same step becomes ql_patnm1
    // for QuickRep1 and ql_patnme21 for the first column of QuickRep2. It takes precedence over
    // `name`.
    QString NoticeColumn::*field = nullptr;  // the name of a column's field instead
};

// Turns a step table into elements, in the order written, by calling the matching noticeFlow
// method for each step. The cursor belongs to the caller and keeps its place between runs, so step
// tables and direct calls on the same flow can be mixed, as noticeAddColumn does around the result
// grid.
void noticeRun(noticeFlow& p, std::initializer_list<noticeStep> steps, const QString& suffix,
               const NoticeColumn* c = nullptr)
{
    for (const noticeStep& s : steps) {
        // `c` is read without a check when a step names a field, so the default null pointer is
        // only for tables that name their elements by stem and suffix.
        const QString name = s.field ? c->*s.field : s.name ? QLatin1String(s.name) + suffix : QString();
        const QString text = s.text ? QString::fromUtf8(s.text) : QString();
        // A row step has no name and must get through. Any other step with an empty name is
        // dropped and takes no space: a column without a workplace name loses both the caption and
        // the field.
        if (s.kind != noticeStep::Row && name.isEmpty())
            continue;
        switch (s.kind) {
            case noticeStep::Caption:
                // Zero means that the step gives no width. Passing it on would replace the default
                // minimum of 80 px and shrink the caption to its text.
                if (s.w > 0)
                    p.caption(name, text, s.w);
                else
                    p.caption(name, text);
                break;
            case noticeStep::Field:
                // There is no fallback for a missing width as there is with captions, so a field
                // step has to give one.
                p.label(name, s.w);
                break;
            case noticeStep::Box:
                p.box(name, text);
                break;
            case noticeStep::Memo:
                p.memo(name, s.w);
                break;
            case noticeStep::Text:
                p.text(name + QStringLiteral("_cap"), text);
                break;
            case noticeStep::Row:
                p.newRow(s.w);
                break;
        }
    }
}

// Lays out one examinee column from top to bottom: identity, history and lifestyle, the result
// grid, the chest X-ray, the grade boxes, the judgement memo, the signature and issuing rows, and
// last the band's height. Positions come from the flow, so a part made taller pushes down all that
// follows, the stamp included. Elements are created and named here, but no examinee values are
// filled in.
void noticeAddColumn(Form& f, const NoticeColumn& c, Layout layout)
{
    Band& b = f.band(c.band);
    // QuickRep2 starts its columns 30 px higher than the other reports. Members that are not named
    // here keep their defaults, so the cursor begins at the left edge.
    noticeFlow p{.band = b, .y = c.report == u"QuickRep2" ? 30.0 : 60.0};
    using S = noticeStep;
    using C = NoticeColumn;
    // The first row is nearly full: three captions of 80 px and fields of 120, 150 and 180 px with
    // gaps of 4 end at 710 of 718. More than 8 px added to it sends the workplace field to the
    // next row. The steps after the two memos need no row step in front, because a memo leaves the
    // cursor at the start of a new row.
    noticeRun(p,
              {{.kind = S::Caption, .name = nullptr, .text = "성    명", .w = 0, .field = &C::name},
               {.kind = S::Field, .name = nullptr, .w = 120, .field = &C::name},
               {.kind = S::Caption, .name = nullptr, .text = "주민등록번호", .w = 0, .field = &C::resno},
               {.kind = S::Field, .name = nullptr, .w = 150, .field = &C::resno},
               {.kind = S::Caption, .name = nullptr, .text = "사업장명", .w = 0, .field = &C::cstnm},
               {.kind = S::Field, .name = nullptr, .w = 180, .field = &C::cstnm},
               {.kind = S::Row},
               {.kind = S::Caption, .name = nullptr, .text = "검진일자", .w = 0, .field = &C::orddt},
               {.kind = S::Field, .name = nullptr, .w = 160, .field = &C::orddt},
               {.kind = S::Box, .name = nullptr, .text = "내원", .w = 0, .field = &C::place1},
               {.kind = S::Box, .name = nullptr, .text = "출장", .w = 0, .field = &C::place2},
               {.kind = S::Row},
               {.kind = S::Caption, .name = nullptr, .text = "과거병력", .w = 0, .field = &C::past},
               {.kind = S::Memo, .name = nullptr, .w = 32, .field = &C::past},
               {.kind = S::Caption, .name = nullptr, .text = "외상 및 후유증", .w = 120, .field = &C::trauma},
               {.kind = S::Memo, .name = nullptr, .w = 32, .field = &C::trauma},
               {.kind = S::Caption, .name = nullptr, .text = "진단여부", .w = 0, .field = &C::diag},
               {.kind = S::Field, .name = nullptr, .w = 40, .field = &C::diag},
               {.kind = S::Caption, .name = nullptr, .text = "약물치료여부", .w = 100, .field = &C::med},
               {.kind = S::Field, .name = nullptr, .w = 40, .field = &C::med},
               {.kind = S::Caption, .name = nullptr, .text = "생활습관", .w = 0, .field = &C::life},
               {.kind = S::Field, .name = nullptr, .w = 200, .field = &C::life},
               {.kind = S::Row},
               {.kind = S::Caption, .name = nullptr, .text = "일반상태", .w = 0, .field = &C::general},
               {.kind = S::Field, .name = nullptr, .w = 400, .field = &C::general},
               {.kind = S::Row}},
              {}, &c);
    // Each result with its caption, three to a row.
    const QStringList items = NoticeItemLabels(c, layout);
    // The number of results depends on column and layout. The current general notice has 21 in
    // seven full rows; column "3" has 26 and needs nine rows, the last one partly filled.
    for (int i = 0; i < items.size(); ++i) {
        // The step table above ended with a row step, so this call before the first result leaves
        // one blank line above the grid.
        if (i % 3 == 0)
            p.newRow();
        // Set outright for each cell and not carried on from the last label, so the cells of a row
        // start at 0, 239.3 and 478.7 whatever was added before.
        p.x = (i % 3) * (kNoticeWidth / 3);
        // The caption ends at its right edge, next to the value. It goes through label() because
        // caption() would widen itself for a text over 150 px and push the value out of its place.
        p.label(items[i] + "_cap", 150, noticeItemCaption(items[i])).setAlign(Align::Right);
        // 158 is the 150 px caption plus two gaps of 4, which makes a cell exactly a third of the
        // width. The value gets about 81 px, and the third one ends at 714, so wrapFor does not
        // break up a row.
        p.label(items[i], kNoticeWidth / 3 - 158);
    }
    // Leaves the last result row, whether it is full or not.
    p.newRow();
    // The memo at the end of this run leaves the cursor at the start of a row, which is where the
    // grade boxes begin.
    noticeRun(p,
              {{.kind = S::Caption, .name = nullptr, .text = "흉부방사선", .w = 100, .field = &C::xray},
               {.kind = S::Memo, .name = nullptr, .w = 32, .field = &C::xray}},
              {}, &c);
    // Both lists are fetched for the same layout, which makes index i the same grade in each.
    const QStringList grades = noticeGradeSuffixes(layout), captions = noticeGradeCaptions(layout);
    // The boxes wrap by width. In the current layout six of them bring the cursor to 678; the
    // seventh needs 15 + 52 = 67 px and would end at 745, so it opens a second row. The
    // first-round table page has its seven boxes at just these positions.
    for (int i = 0; i < grades.size(); ++i)
        p.box(c.grades + grades[i], captions[i]);
    // Its own newRow puts it under the last row of boxes, whether they took one row or two.
    p.memo(c.judge, 150);
    // Holds for the three QuickRep2 columns only. The test is needed because the calls inside are
    // direct ones, which do not skip an empty name as noticeRun does.
    if (!c.work.isEmpty()) {
        p.caption(c.work, QStringLiteral("업무수행 적합여부"), 130);
        p.label(c.work, 400);
        // A label leaves the cursor on its own row, so the signature would follow beside it.
        // Columns that skip this block already stand on a fresh row after the memo.
        p.newRow();
    }
    // Judgement date, licence and doctor end at 508 px, which keeps them clear of the stamp at
    // 678.
    noticeRun(p,
              {{.kind = S::Field, .name = nullptr, .w = 200, .field = &C::jugdt},
               {.kind = S::Field, .name = nullptr, .w = 150, .field = &C::licen},
               {.kind = S::Field, .name = nullptr, .w = 150, .field = &C::docto}},
              {}, &c);
    // Placed by hand beside the row just added, 8 px above its top, without moving the cursor. It
    // has to stand between the signature fields and the next row step, while p.y still is the
    // signature row. From 678 its 30 px leave 10 px to the right edge, the same spot that the
    // stamps in the place tables have.
    b.addImage(c.stamp, {kNoticeWidth - 40, p.y - 8, 30, 30}).setStretch();
    // The row step comes first, so the notice date and the institution go under the signature and
    // not beside it.
    noticeRun(p,
              {{.kind = S::Row},
               {.kind = S::Field, .name = nullptr, .w = 200, .field = &C::prndt},
               {.kind = S::Field, .name = nullptr, .w = 250, .field = &C::hosnm},
               {.kind = S::Field, .name = nullptr, .w = 150, .field = &C::hosno}},
              {}, &c);
    // Can only make the band taller; a greater height that it already has is kept. p.y is the top
    // of the last row, so 24 covers its 16 px and leaves 8 px below.
    b.height = std::max(b.height, p.y + 24);
}


// Appraisal page "12" or "14".
QStringList apSuffixRange(const QString& prefix, int from, int to)
{
    // Both ends are included: prefix ql_dantx7 from 1 to 5 gives ql_dantx71 to ql_dantx75. The
    // number is appended without padding, and a range whose start lies above its end gives an
    // empty list.
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << prefix + QString::number(i);
    return out;
}

using report::Place;
// Short names for the tables below. Places there are absolute within their band, and nothing in
// the tables measures or wraps: a caption's width is a written number, such as 52 for 검진일자, and
// the x of the next element builds on it. A longer text therefore needs a new width and new x
// values for the rest of its row. The members named in an entry must keep the order in which Place
// declares them, as C++ demands.
constexpr Place::Kind Mem = Place::Memo, Img = Place::Image, Rule = Place::HLine;
// Page 14 repeats blocks of page 12 in a single band, each moved down by its own amount: the
// disease list by 64 px, the signal table from its column headings on by 330, the graphs by 626
// and the advice by 946. The names swap 12 for 14, and the explanations ql_dantx71 to 75 become
// ql_dantx81 to 85. An edit to one page does not reach the other, so keeping them alike takes a
// change in both tables.
constexpr Place::Kind Lbl = Place::Label;
// Centres the headings of the lights and the graph segments. The light columns are 70 px wide from
// x = 508, and their 14 px squares stand in the middle of each: 508 + (70 - 14) / 2 = 536, then
// 606 and 676. Risk bars and graph segments are declared at x = 120 with width 0, so they cover
// nothing until a width is set, and the five segments of a graph all start at the same spot until
// they are moved.
constexpr Align Mid = Align::Center;

// The bands laid out once, in pixels of the band. The appraisal pages: the examinee line under the title,
// the disease risks with a bar each, the signal table of the factors with its
// three lights, the factor graphs, the mood and cognition boxes and the advice.
// Page "12" gives each block a band of its own; page "14" holds them all in its
// one band, with the elderly function checks after them.
// The examinee line under the title of page "12" (QRBand10) and "14"
// (QRStringsBand41), its names taking the page's number.
const Place kApExaminee[] = {
    {.name = "ql_patno_cap", .x = 0, .y = 44, .w = 52, .h = 16, .kind = Lbl, .text = "수진번호"},
    {.name = "ql_patno", .x = 56, .y = 44, .w = 90, .h = 16},
    {.name = "ql_patnm_cap", .x = 150, .y = 44, .w = 28, .h = 16, .kind = Lbl, .text = "성명"},
    {.name = "ql_patnm", .x = 182, .y = 44, .w = 64, .h = 16},
    {.name = "ql_resno_cap", .x = 250, .y = 44, .w = 76, .h = 16, .kind = Lbl, .text = "주민등록번호"},
    {.name = "ql_resno", .x = 330, .y = 44, .w = 112, .h = 16},  // masked as on the notice: "820313-1******"
    {.name = "ql_sexag", .x = 446, .y = 44, .w = 50, .h = 16},
    {.name = "ql_orddt_cap", .x = 500, .y = 44, .w = 52, .h = 16, .kind = Lbl, .text = "검진일자"},
    {.name = "ql_orddt", .x = 556, .y = 44, .w = 120, .h = 16},
};

// The risk of the three vascular diseases.
const Place kApDiseases12[] = {
    {.name = "ql_head122",
     .x = 0,
     .y = 4,
     .w = 132,
     .h = 16,
     .kind = Lbl,
     .text = "질환별 건강 위험도",
     .font = &kNoticeHeading},
    {.name = "ql_titl11",
     .x = 0,
     .y = 22,
     .w = 714,
     .h = 16,
     .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 "
             "의미합니다.\"",
     .flags = Place::Wrap},
    {.name = "ql_patnm121", .x = 0, .y = 40, .w = 114, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_patnm121_cap", .x = 120, .y = 40, .w = 136, .h = 16, .kind = Lbl, .text = "님의 관련 건강위험요인"},
    {.name = "ql_dis1201_cap", .x = 0, .y = 60, .w = 114, .h = 16, .kind = Lbl, .text = "뇌졸중"},
    {.name = "ql_hra1201", .x = 120, .y = 61, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx1_cap", .x = 120, .y = 78, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx1", .x = 136, .y = 78, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1202_cap", .x = 0, .y = 98, .w = 114, .h = 16, .kind = Lbl, .text = "협심증·심근경색"},
    {.name = "ql_hra1202", .x = 120, .y = 99, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx2_cap", .x = 120, .y = 116, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx2", .x = 136, .y = 116, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1203_cap", .x = 0, .y = 136, .w = 114, .h = 16, .kind = Lbl, .text = "혈관성 치매"},
    {.name = "ql_hra1203", .x = 120, .y = 137, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx3_cap", .x = 120, .y = 154, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx3", .x = 136, .y = 154, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
};

// The risk of the diseases with the two cancers of the life-transition checkup.
const Place kApDiseaseList12[] = {
    {.name = "ql_head123",
     .x = 0,
     .y = 4,
     .w = 132,
     .h = 16,
     .kind = Lbl,
     .text = "질환별 건강 위험도",
     .font = &kNoticeHeading},
    {.name = "ql_note123",
     .x = 0,
     .y = 22,
     .w = 714,
     .h = 16,
     .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 "
             "의미합니다.\"",
     .flags = Place::Wrap},
    {.name = "ql_patnm1271", .x = 0, .y = 40, .w = 114, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_patnm1271_cap", .x = 120, .y = 40, .w = 136, .h = 16, .kind = Lbl, .text = "님의 관련 건강위험요인"},
    {.name = "ql_dis1271_cap", .x = 0, .y = 60, .w = 114, .h = 16, .kind = Lbl, .text = "뇌졸중"},
    {.name = "ql_hra12701", .x = 120, .y = 61, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx71_cap", .x = 120, .y = 78, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx71", .x = 136, .y = 78, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1272_cap", .x = 0, .y = 98, .w = 114, .h = 16, .kind = Lbl, .text = "협심증·심근경색"},
    {.name = "ql_hra12702", .x = 120, .y = 99, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx72_cap", .x = 120, .y = 116, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx72", .x = 136, .y = 116, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1273_cap", .x = 0, .y = 136, .w = 114, .h = 16, .kind = Lbl, .text = "혈관성 치매"},
    {.name = "ql_hra12703", .x = 120, .y = 137, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx73_cap", .x = 120, .y = 154, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx73", .x = 136, .y = 154, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_tit1271", .x = 0, .y = 174, .w = 114, .h = 16},
    {.name = "ql_hra12704", .x = 120, .y = 175, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx74_cap", .x = 120, .y = 192, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx74", .x = 136, .y = 192, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_tit1272", .x = 0, .y = 212, .w = 114, .h = 16},
    {.name = "ql_hra12705", .x = 120, .y = 213, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx75_cap", .x = 120, .y = 230, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx75", .x = 136, .y = 230, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
};

// "건강위험요인 알아보기" and what counselling can improve.
const Place kApSignals12[] = {
    {.name = "ql_head124",
     .x = 0,
     .y = 4,
     .w = 153,
     .h = 16,
     .kind = Lbl,
     .text = "건강위험요인 알아보기",
     .font = &kNoticeHeading},
    {.name = "ql_patnm122_cap", .x = 300, .y = 4, .w = 52, .h = 16, .kind = Lbl, .text = "수진자 :"},
    {.name = "ql_patnm122", .x = 356, .y = 4, .w = 100, .h = 16},
    {.name = "ql_thd121_cap", .x = 0, .y = 22, .w = 148, .h = 16, .kind = Lbl, .text = "건강위험요인"},
    {.name = "ql_thd122_cap", .x = 152, .y = 22, .w = 52, .h = 16, .kind = Lbl, .text = "현재상태"},
    {.name = "ql_thd123_cap", .x = 300, .y = 22, .w = 52, .h = 16, .kind = Lbl, .text = "목    표"},
    {.name = "ql_thd124_cap",
     .x = 508,
     .y = 22,
     .w = 210,
     .h = 16,
     .kind = Lbl,
     .text = "건강신호등",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_thd125_cap",
     .x = 508,
     .y = 40,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "안    전",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd126_cap",
     .x = 578,
     .y = 40,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "경    계",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd127_cap",
     .x = 648,
     .y = 40,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "위    험",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd12_line", .x = 0, .y = 57, .w = 718, .h = 0, .kind = Rule},
    {.name = "ql_row121_cap", .x = 0, .y = 60, .w = 148, .h = 16, .kind = Lbl, .text = "비만도(체중/허리둘레)"},
    {.name = "ql_rlt1211", .x = 152, .y = 60, .w = 144, .h = 16},
    {.name = "ql_tgt121_cap", .x = 300, .y = 60, .w = 124, .h = 16, .kind = Lbl, .text = "정상체중 / 허리둘레("},
    {.name = "ql_unt1212", .x = 428, .y = 60, .w = 58, .h = 16},
    {.name = "ql_hra1211", .x = 536, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1212", .x = 606, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1213", .x = 676, .y = 61, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_rlt1212", .x = 152, .y = 78, .w = 144, .h = 16},
    {.name = "ql_row122_cap", .x = 0, .y = 98, .w = 148, .h = 16, .kind = Lbl, .text = "음주"},
    {.name = "ql_rlt1221", .x = 152, .y = 98, .w = 144, .h = 16},
    {.name = "ql_tgt122_cap", .x = 300, .y = 98, .w = 52, .h = 16, .kind = Lbl, .text = "적정음주"},
    {.name = "ql_hra1221", .x = 536, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1222", .x = 606, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1223", .x = 676, .y = 99, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row123_cap", .x = 0, .y = 118, .w = 148, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_rlt1231", .x = 152, .y = 118, .w = 144, .h = 16},
    {.name = "ql_tgt123_cap", .x = 300, .y = 118, .w = 76, .h = 16, .kind = Lbl, .text = "비흡연(금연)"},
    {.name = "ql_hra1231", .x = 536, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1232", .x = 606, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1233", .x = 676, .y = 119, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row124_cap", .x = 0, .y = 138, .w = 148, .h = 16, .kind = Lbl, .text = "운동(신체활동)"},
    {.name = "ql_rlt1241", .x = 152, .y = 138, .w = 144, .h = 16},
    {.name = "ql_tgt124_cap", .x = 300, .y = 138, .w = 28, .h = 16, .kind = Lbl, .text = "충분"},
    {.name = "ql_hra1241", .x = 536, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1242", .x = 606, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1243", .x = 676, .y = 139, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row125_cap", .x = 0, .y = 158, .w = 148, .h = 16, .kind = Lbl, .text = "혈압(mmHg)"},
    {.name = "ql_rlt1251", .x = 152, .y = 158, .w = 144, .h = 16},
    {.name = "ql_tgt125_cap", .x = 300, .y = 158, .w = 70, .h = 16, .kind = Lbl, .text = "120/80 미만"},
    {.name = "ql_hra1251", .x = 536, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1252", .x = 606, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1253", .x = 676, .y = 159, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row126_cap", .x = 0, .y = 178, .w = 148, .h = 16, .kind = Lbl, .text = "혈당(mg/dL)"},
    {.name = "ql_rlt1261", .x = 152, .y = 178, .w = 144, .h = 16},
    {.name = "ql_tgt126_cap", .x = 300, .y = 178, .w = 52, .h = 16, .kind = Lbl, .text = "100 미만"},
    {.name = "ql_hra1261", .x = 536, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1262", .x = 606, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1263", .x = 676, .y = 179, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row127_cap", .x = 0, .y = 198, .w = 148, .h = 16, .kind = Lbl, .text = "LDL콜레스테롤(mg/dL)"},
    {.name = "ql_rlt1271", .x = 152, .y = 198, .w = 144, .h = 16},
    {.name = "ql_tgt127_cap", .x = 300, .y = 198, .w = 52, .h = 16, .kind = Lbl, .text = "130 미만"},
    {.name = "ql_hra1271", .x = 536, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1272", .x = 606, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1273", .x = 676, .y = 199, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_thd12_end", .x = 0, .y = 216, .w = 718, .h = 0, .kind = Rule},
    {.name = "ql_jugnm122_cap", .x = 0, .y = 242, .w = 88, .h = 16, .kind = Lbl, .text = "☞ 상담을 통해"},
    {.name = "ql_jugnm122", .x = 92, .y = 242, .w = 622, .h = 16},
    {.name = "ql_que12101", .x = 20, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12101_cap", .x = 35, .y = 260, .w = 40, .h = 16, .kind = Lbl, .text = "저체중"},
    {.name = "ql_que12102", .x = 83, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12102_cap", .x = 98, .y = 260, .w = 112, .h = 16, .kind = Lbl, .text = "비만 또는 복부비만"},
    {.name = "ql_que12103", .x = 218, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12103_cap", .x = 233, .y = 260, .w = 28, .h = 16, .kind = Lbl, .text = "빈혈"},
    {.name = "ql_que12104", .x = 269, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12104_cap", .x = 284, .y = 260, .w = 52, .h = 16, .kind = Lbl, .text = "위험음주"},
    {.name = "ql_que12105", .x = 344, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12105_cap", .x = 359, .y = 260, .w = 28, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_que12106", .x = 395, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12106_cap", .x = 410, .y = 260, .w = 52, .h = 16, .kind = Lbl, .text = "운동부족"},
    {.name = "ql_que12107", .x = 470, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12107_cap", .x = 485, .y = 260, .w = 52, .h = 16, .kind = Lbl, .text = "고지혈증"},
    {.name = "ql_que12108", .x = 545, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12108_cap", .x = 560, .y = 260, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_que12109", .x = 608, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que12109_cap", .x = 623, .y = 260, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
};

// "건강위험요인 조절하기", one factor graph.
const Place kApGraph12[] = {
    {.name = "ql_head1251",
     .x = 0,
     .y = 4,
     .w = 153,
     .h = 16,
     .kind = Lbl,
     .text = "건강위험요인 조절하기",
     .font = &kNoticeHeading},
    {.name = "ql_grap1_cap", .x = 0, .y = 22, .w = 114, .h = 16, .kind = Lbl, .text = "심뇌혈관질환"},
    {.name = "ql_grap11",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xffe04040},
    {.name = "ql_grap12",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff09030},
    {.name = "ql_grap13",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff0d040},
    {.name = "ql_grap14",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff60b060},
    {.name = "ql_grap15",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff909090},
    {.name = "ql_titl31", .x = 0, .y = 44, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl32", .x = 0, .y = 62, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl33", .x = 0, .y = 80, .w = 714, .h = 16, .flags = Place::Wrap},
};

// The graphs of the life-transition checkup.
const Place kApGraphs12[] = {
    {.name = "ql_head1252",
     .x = 0,
     .y = 4,
     .w = 153,
     .h = 16,
     .kind = Lbl,
     .text = "건강위험요인 조절하기",
     .font = &kNoticeHeading},
    {.name = "ql_grap71_cap", .x = 0, .y = 22, .w = 114, .h = 16, .kind = Lbl, .text = "심뇌혈관질환"},
    {.name = "ql_grap711",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xffe04040},
    {.name = "ql_grap712",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff09030},
    {.name = "ql_grap713",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff0d040},
    {.name = "ql_grap714",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff60b060},
    {.name = "ql_grap715",
     .x = 120,
     .y = 22,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff909090},
    {.name = "ql_grap72_cap", .x = 0, .y = 42, .w = 114, .h = 16, .kind = Lbl, .text = "암"},
    {.name = "ql_grap721",
     .x = 120,
     .y = 42,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xffe04040},
    {.name = "ql_grap722",
     .x = 120,
     .y = 42,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff09030},
    {.name = "ql_grap723",
     .x = 120,
     .y = 42,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff0d040},
    {.name = "ql_grap724",
     .x = 120,
     .y = 42,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff60b060},
    {.name = "ql_grap725",
     .x = 120,
     .y = 42,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff909090},
    {.name = "ql_titl731", .x = 0, .y = 64, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl732", .x = 0, .y = 82, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl733", .x = 0, .y = 100, .w = 714, .h = 16, .flags = Place::Wrap},
};

// Cognition.
const Place kApCognition12[] = {
    {.name = "ql_que071_q", .x = 0, .y = 4, .w = 70, .h = 16, .kind = Lbl, .text = "○ 인지기능"},
    {.name = "ql_que071", .x = 74, .y = 4, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que071_cap", .x = 89, .y = 4, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_que072", .x = 179, .y = 4, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que072_cap",
     .x = 194,
     .y = 4,
     .w = 256,
     .h = 16,
     .kind = Lbl,
     .text = "2차 건강검진에서 추가적인 설문과 상담 필요"},
};

// Recent mood.
const Place kApMood12[] = {
    {.name = "ql_patnm123", .x = 0, .y = 4, .w = 80, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_patnm123_cap", .x = 84, .y = 4, .w = 118, .h = 16, .kind = Lbl, .text = "님의 최근 기분 상태"},
    {.name = "ql_que073", .x = 20, .y = 22, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que073_cap", .x = 35, .y = 22, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_que074", .x = 125, .y = 22, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que074_cap",
     .x = 140,
     .y = 22,
     .w = 256,
     .h = 16,
     .kind = Lbl,
     .text = "2차 건강검진에서 추가적인 설문과 상담 필요"},
};

// What the relative risk means.
const Place kApRelative12[] = {
    {.name = "ql_patnm1273_q", .x = 0, .y = 4, .w = 16, .h = 16, .kind = Lbl, .text = "※"},
    {.name = "ql_patnm1273", .x = 20, .y = 4, .w = 60, .h = 16},
    {.name = "ql_patnm1273_cap",
     .x = 84,
     .y = 4,
     .w = 466,
     .h = 16,
     .kind = Lbl,
     .text = "님의 위험도는 같은 성별과 연령의 평균 위험도를 1로 볼 때의 상대 위험도입니다."},
};

// "종합판정 및 권고사항".
const Place kApAdvice12[] = {
    {.name = "ql_head129",
     .x = 0,
     .y = 4,
     .w = 146,
     .h = 16,
     .kind = Lbl,
     .text = "종합판정 및 권고사항",
     .font = &kNoticeHeading},
    {.name = "ql_jugnm121", .x = 0, .y = 22, .w = 714, .h = 16},
    {.name = "ql_que1291", .x = 20, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1291_cap", .x = 35, .y = 40, .w = 28, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_que1292", .x = 71, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1292_cap", .x = 86, .y = 40, .w = 28, .h = 16, .kind = Lbl, .text = "음주"},
    {.name = "ql_que1293", .x = 122, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1293_cap", .x = 137, .y = 40, .w = 28, .h = 16, .kind = Lbl, .text = "운동"},
    {.name = "ql_que1294", .x = 173, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1294_cap", .x = 188, .y = 40, .w = 28, .h = 16, .kind = Lbl, .text = "영양"},
    {.name = "ql_que1295", .x = 224, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1295_cap", .x = 239, .y = 40, .w = 28, .h = 16, .kind = Lbl, .text = "비만"},
    {.name = "qm_remak12", .x = 0, .y = 58, .w = 718, .h = 110, .kind = Mem, .font = &kNoticeSmall},
};

// Page "14", QRStringsBand41 under the title, after the examinee line.
const Place kApPage14[] = {
    {.name = "ql_head143",
     .x = 0,
     .y = 68,
     .w = 132,
     .h = 16,
     .kind = Lbl,
     .text = "질환별 건강 위험도",
     .font = &kNoticeHeading},
    {.name = "ql_note143",
     .x = 0,
     .y = 86,
     .w = 714,
     .h = 16,
     .text = "\"혈관성 치매란 중풍으로 인해 생기는 치매의 종류를 말하며 아래의 위험도는 노인이 되었을 때의 위험을 "
             "의미합니다.\"",
     .flags = Place::Wrap},
    {.name = "ql_patnm1471", .x = 0, .y = 104, .w = 114, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_patnm1471_cap", .x = 120, .y = 104, .w = 136, .h = 16, .kind = Lbl, .text = "님의 관련 건강위험요인"},
    {.name = "ql_dis1471_cap", .x = 0, .y = 124, .w = 114, .h = 16, .kind = Lbl, .text = "뇌졸중"},
    {.name = "ql_hra14701", .x = 120, .y = 125, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx81_cap", .x = 120, .y = 142, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx81", .x = 136, .y = 142, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1472_cap", .x = 0, .y = 162, .w = 114, .h = 16, .kind = Lbl, .text = "협심증·심근경색"},
    {.name = "ql_hra14702", .x = 120, .y = 163, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx82_cap", .x = 120, .y = 180, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx82", .x = 136, .y = 180, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_dis1473_cap", .x = 0, .y = 200, .w = 114, .h = 16, .kind = Lbl, .text = "혈관성 치매"},
    {.name = "ql_hra14703", .x = 120, .y = 201, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx83_cap", .x = 120, .y = 218, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx83", .x = 136, .y = 218, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_tit1471", .x = 0, .y = 238, .w = 114, .h = 16},
    {.name = "ql_hra14704", .x = 120, .y = 239, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx84_cap", .x = 120, .y = 256, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx84", .x = 136, .y = 256, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_tit1472", .x = 0, .y = 276, .w = 114, .h = 16},
    {.name = "ql_hra14705", .x = 120, .y = 277, .w = 0, .h = 14, .flags = Place::Fixed, .fill = 0xffff8040},
    {.name = "ql_dantx85_cap", .x = 120, .y = 294, .w = 14, .h = 16, .kind = Lbl, .text = "▷"},
    {.name = "ql_dantx85", .x = 136, .y = 294, .w = 578, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_head144",
     .x = 0,
     .y = 316,
     .w = 153,
     .h = 16,
     .kind = Lbl,
     .text = "건강위험요인 알아보기",
     .font = &kNoticeHeading},
    {.name = "ql_thd141_cap", .x = 0, .y = 352, .w = 148, .h = 16, .kind = Lbl, .text = "건강위험요인"},
    {.name = "ql_thd142_cap", .x = 152, .y = 352, .w = 52, .h = 16, .kind = Lbl, .text = "현재상태"},
    {.name = "ql_thd143_cap", .x = 300, .y = 352, .w = 52, .h = 16, .kind = Lbl, .text = "목    표"},
    {.name = "ql_thd144_cap",
     .x = 508,
     .y = 352,
     .w = 210,
     .h = 16,
     .kind = Lbl,
     .text = "건강신호등",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_thd145_cap",
     .x = 508,
     .y = 370,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "안    전",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd146_cap",
     .x = 578,
     .y = 370,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "경    계",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd147_cap",
     .x = 648,
     .y = 370,
     .w = 70,
     .h = 16,
     .kind = Lbl,
     .text = "위    험",
     .font = &kNoticeSmall,
     .align = Mid},
    {.name = "ql_thd14_line", .x = 0, .y = 387, .w = 718, .h = 0, .kind = Rule},
    {.name = "ql_row141_cap", .x = 0, .y = 390, .w = 148, .h = 16, .kind = Lbl, .text = "비만도(체중/허리둘레)"},
    {.name = "ql_rlt1411", .x = 152, .y = 390, .w = 144, .h = 16},
    {.name = "ql_tgt141_cap", .x = 300, .y = 390, .w = 124, .h = 16, .kind = Lbl, .text = "정상체중 / 허리둘레("},
    {.name = "ql_unt1412", .x = 428, .y = 390, .w = 58, .h = 16},
    {.name = "ql_hra1411", .x = 536, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1412", .x = 606, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1413", .x = 676, .y = 391, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_rlt1412", .x = 152, .y = 408, .w = 144, .h = 16},
    {.name = "ql_row142_cap", .x = 0, .y = 428, .w = 148, .h = 16, .kind = Lbl, .text = "음주"},
    {.name = "ql_rlt1421", .x = 152, .y = 428, .w = 144, .h = 16},
    {.name = "ql_tgt142_cap", .x = 300, .y = 428, .w = 52, .h = 16, .kind = Lbl, .text = "적정음주"},
    {.name = "ql_hra1421", .x = 536, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1422", .x = 606, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1423", .x = 676, .y = 429, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row143_cap", .x = 0, .y = 448, .w = 148, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_rlt1431", .x = 152, .y = 448, .w = 144, .h = 16},
    {.name = "ql_tgt143_cap", .x = 300, .y = 448, .w = 76, .h = 16, .kind = Lbl, .text = "비흡연(금연)"},
    {.name = "ql_hra1431", .x = 536, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1432", .x = 606, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1433", .x = 676, .y = 449, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row144_cap", .x = 0, .y = 468, .w = 148, .h = 16, .kind = Lbl, .text = "운동(신체활동)"},
    {.name = "ql_rlt1441", .x = 152, .y = 468, .w = 144, .h = 16},
    {.name = "ql_tgt144_cap", .x = 300, .y = 468, .w = 28, .h = 16, .kind = Lbl, .text = "충분"},
    {.name = "ql_hra1441", .x = 536, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1442", .x = 606, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1443", .x = 676, .y = 469, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row145_cap", .x = 0, .y = 488, .w = 148, .h = 16, .kind = Lbl, .text = "혈압(mmHg)"},
    {.name = "ql_rlt1451", .x = 152, .y = 488, .w = 144, .h = 16},
    {.name = "ql_tgt145_cap", .x = 300, .y = 488, .w = 70, .h = 16, .kind = Lbl, .text = "120/80 미만"},
    {.name = "ql_hra1451", .x = 536, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1452", .x = 606, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1453", .x = 676, .y = 489, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row146_cap", .x = 0, .y = 508, .w = 148, .h = 16, .kind = Lbl, .text = "혈당(mg/dL)"},
    {.name = "ql_rlt1461", .x = 152, .y = 508, .w = 144, .h = 16},
    {.name = "ql_tgt146_cap", .x = 300, .y = 508, .w = 52, .h = 16, .kind = Lbl, .text = "100 미만"},
    {.name = "ql_hra1461", .x = 536, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1462", .x = 606, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1463", .x = 676, .y = 509, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_row147_cap", .x = 0, .y = 528, .w = 148, .h = 16, .kind = Lbl, .text = "LDL콜레스테롤(mg/dL)"},
    {.name = "ql_rlt1471", .x = 152, .y = 528, .w = 144, .h = 16},
    {.name = "ql_tgt147_cap", .x = 300, .y = 528, .w = 52, .h = 16, .kind = Lbl, .text = "130 미만"},
    {.name = "ql_hra1471", .x = 536, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xff00ff00},
    {.name = "ql_hra1472", .x = 606, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff00ff},
    {.name = "ql_hra1473", .x = 676, .y = 529, .w = 14, .h = 14, .flags = Place::Fixed, .fill = 0xffff0000},
    {.name = "ql_thd14_end", .x = 0, .y = 546, .w = 718, .h = 0, .kind = Rule},
    {.name = "ql_jugnm142_cap", .x = 0, .y = 572, .w = 88, .h = 16, .kind = Lbl, .text = "☞ 상담을 통해"},
    {.name = "ql_jugnm142", .x = 92, .y = 572, .w = 622, .h = 16},
    {.name = "ql_que14101", .x = 20, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14101_cap", .x = 35, .y = 590, .w = 40, .h = 16, .kind = Lbl, .text = "저체중"},
    {.name = "ql_que14102", .x = 83, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14102_cap", .x = 98, .y = 590, .w = 112, .h = 16, .kind = Lbl, .text = "비만 또는 복부비만"},
    {.name = "ql_que14103", .x = 218, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14103_cap", .x = 233, .y = 590, .w = 28, .h = 16, .kind = Lbl, .text = "빈혈"},
    {.name = "ql_que14104", .x = 269, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14104_cap", .x = 284, .y = 590, .w = 52, .h = 16, .kind = Lbl, .text = "위험음주"},
    {.name = "ql_que14105", .x = 344, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14105_cap", .x = 359, .y = 590, .w = 28, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_que14106", .x = 395, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14106_cap", .x = 410, .y = 590, .w = 52, .h = 16, .kind = Lbl, .text = "운동부족"},
    {.name = "ql_que14107", .x = 470, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14107_cap", .x = 485, .y = 590, .w = 52, .h = 16, .kind = Lbl, .text = "고지혈증"},
    {.name = "ql_que14108", .x = 545, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14108_cap", .x = 560, .y = 590, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_que14109", .x = 608, .y = 590, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que14109_cap", .x = 623, .y = 590, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_patnm1472", .x = 0, .y = 608, .w = 100, .h = 16},
    {.name = "ql_head1452",
     .x = 0,
     .y = 630,
     .w = 153,
     .h = 16,
     .kind = Lbl,
     .text = "건강위험요인 조절하기",
     .font = &kNoticeHeading},
    {.name = "ql_grap81_cap", .x = 0, .y = 648, .w = 114, .h = 16, .kind = Lbl, .text = "심뇌혈관질환"},
    {.name = "ql_grap811",
     .x = 120,
     .y = 648,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xffe04040},
    {.name = "ql_grap812",
     .x = 120,
     .y = 648,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff09030},
    {.name = "ql_grap813",
     .x = 120,
     .y = 648,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff0d040},
    {.name = "ql_grap814",
     .x = 120,
     .y = 648,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff60b060},
    {.name = "ql_grap815",
     .x = 120,
     .y = 648,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff909090},
    {.name = "ql_grap82_cap", .x = 0, .y = 668, .w = 114, .h = 16, .kind = Lbl, .text = "암"},
    {.name = "ql_grap821",
     .x = 120,
     .y = 668,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xffe04040},
    {.name = "ql_grap822",
     .x = 120,
     .y = 668,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff09030},
    {.name = "ql_grap823",
     .x = 120,
     .y = 668,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xfff0d040},
    {.name = "ql_grap824",
     .x = 120,
     .y = 668,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff60b060},
    {.name = "ql_grap825",
     .x = 120,
     .y = 668,
     .w = 0,
     .h = 16,
     .font = &kNoticeSmall,
     .align = Mid,
     .flags = Place::Fixed,
     .fill = 0xff909090},
    {.name = "ql_titl831", .x = 0, .y = 690, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl832", .x = 0, .y = 708, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_titl833", .x = 0, .y = 726, .w = 714, .h = 16, .flags = Place::Wrap},
    {.name = "ql_patnm1473", .x = 0, .y = 748, .w = 80, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_patnm1473_cap", .x = 84, .y = 748, .w = 112, .h = 16, .kind = Lbl, .text = "님의 노인기능 평가"},
    {.name = "ql_que143_q", .x = 0, .y = 766, .w = 180, .h = 16, .kind = Lbl, .text = "○ 인지기능"},
    {.name = "ql_que143", .x = 184, .y = 766, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que143_cap", .x = 199, .y = 766, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_que144", .x = 289, .y = 766, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que144_cap",
     .x = 304,
     .y = 766,
     .w = 256,
     .h = 16,
     .kind = Lbl,
     .text = "2차 건강검진에서 추가적인 설문과 상담 필요"},
    {.name = "ql_que141_q", .x = 0, .y = 784, .w = 180, .h = 16, .kind = Lbl, .text = "○ 최근 기분 상태"},
    {.name = "ql_que141", .x = 184, .y = 784, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que141_cap", .x = 199, .y = 784, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_que142", .x = 289, .y = 784, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que142_cap",
     .x = 304,
     .y = 784,
     .w = 256,
     .h = 16,
     .kind = Lbl,
     .text = "2차 건강검진에서 추가적인 설문과 상담 필요"},
    {.name = "ql_que1411_q", .x = 0, .y = 802, .w = 180, .h = 16, .kind = Lbl, .text = "○ 독감예방접종"},
    {.name = "ql_que1411", .x = 184, .y = 802, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1411_cap", .x = 199, .y = 802, .w = 16, .h = 16, .kind = Lbl, .text = "예"},
    {.name = "ql_que1412", .x = 223, .y = 802, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1412_cap", .x = 238, .y = 802, .w = 40, .h = 16, .kind = Lbl, .text = "아니오"},
    {.name = "ql_que1421_q", .x = 0, .y = 820, .w = 180, .h = 16, .kind = Lbl, .text = "○ 낙상위험 (낙상경험여부)"},
    {.name = "ql_que1421", .x = 184, .y = 820, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1421_cap", .x = 199, .y = 820, .w = 16, .h = 16, .kind = Lbl, .text = "예"},
    {.name = "ql_que1422", .x = 223, .y = 820, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1422_cap", .x = 238, .y = 820, .w = 40, .h = 16, .kind = Lbl, .text = "아니오"},
    {.name = "ql_que1431_q", .x = 0, .y = 838, .w = 180, .h = 16, .kind = Lbl, .text = "○ 배뇨장애의심"},
    {.name = "ql_que1431", .x = 184, .y = 838, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1431_cap", .x = 199, .y = 838, .w = 16, .h = 16, .kind = Lbl, .text = "예"},
    {.name = "ql_que1432", .x = 223, .y = 838, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1432_cap", .x = 238, .y = 838, .w = 40, .h = 16, .kind = Lbl, .text = "아니오"},
    {.name = "ql_que1441_q", .x = 0, .y = 856, .w = 180, .h = 16, .kind = Lbl, .text = "○ 골다공증 위험(여성)"},
    {.name = "ql_que1441", .x = 184, .y = 856, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1441_cap", .x = 199, .y = 856, .w = 16, .h = 16, .kind = Lbl, .text = "예"},
    {.name = "ql_que1442", .x = 223, .y = 856, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1442_cap", .x = 238, .y = 856, .w = 40, .h = 16, .kind = Lbl, .text = "아니오"},
    {.name = "ql_que1451_q", .x = 0, .y = 874, .w = 180, .h = 16, .kind = Lbl, .text = "○ 일상생활수행능력"},
    {.name = "ql_que1451", .x = 184, .y = 874, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1451_cap", .x = 199, .y = 874, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_que1452", .x = 235, .y = 874, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1452_cap", .x = 250, .y = 874, .w = 28, .h = 16, .kind = Lbl, .text = "경증"},
    {.name = "ql_que1453", .x = 286, .y = 874, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1453_cap", .x = 301, .y = 874, .w = 40, .h = 16, .kind = Lbl, .text = "중등증"},
    {.name = "ql_que1454", .x = 349, .y = 874, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1454_cap", .x = 364, .y = 874, .w = 40, .h = 16, .kind = Lbl, .text = "최중증"},
    {.name = "ql_que1461_q", .x = 0, .y = 892, .w = 180, .h = 16, .kind = Lbl, .text = "○ 시    력 :"},
    {.name = "ql_que1461", .x = 184, .y = 892, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1461_cap", .x = 199, .y = 892, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_que1462", .x = 235, .y = 892, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1462_cap", .x = 250, .y = 892, .w = 52, .h = 16, .kind = Lbl, .text = "시력저하"},
    {.name = "ql_que1471_q", .x = 0, .y = 910, .w = 180, .h = 16, .kind = Lbl, .text = "○ 청    력 :"},
    {.name = "ql_que1471", .x = 184, .y = 910, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1471_cap", .x = 199, .y = 910, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_que1472", .x = 235, .y = 910, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1472_cap", .x = 250, .y = 910, .w = 52, .h = 16, .kind = Lbl, .text = "청력저하"},
    {.name = "ql_que1481_q", .x = 0, .y = 928, .w = 180, .h = 16, .kind = Lbl, .text = "○ 기능검사 :"},
    {.name = "ql_que1481", .x = 184, .y = 928, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1481_cap", .x = 199, .y = 928, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_que1482", .x = 235, .y = 928, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1482_cap", .x = 250, .y = 928, .w = 28, .h = 16, .kind = Lbl, .text = "경증"},
    {.name = "ql_que1483", .x = 286, .y = 928, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1483_cap", .x = 301, .y = 928, .w = 28, .h = 16, .kind = Lbl, .text = "중증"},
    {.name = "ql_head149",
     .x = 0,
     .y = 950,
     .w = 146,
     .h = 16,
     .kind = Lbl,
     .text = "종합판정 및 권고사항",
     .font = &kNoticeHeading},
    {.name = "ql_jugnm141", .x = 0, .y = 968, .w = 714, .h = 16},
    {.name = "ql_que1491", .x = 20, .y = 986, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1491_cap", .x = 35, .y = 986, .w = 28, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_que1492", .x = 71, .y = 986, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1492_cap", .x = 86, .y = 986, .w = 28, .h = 16, .kind = Lbl, .text = "음주"},
    {.name = "ql_que1493", .x = 122, .y = 986, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1493_cap", .x = 137, .y = 986, .w = 28, .h = 16, .kind = Lbl, .text = "운동"},
    {.name = "ql_que1494", .x = 173, .y = 986, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1494_cap", .x = 188, .y = 986, .w = 28, .h = 16, .kind = Lbl, .text = "영양"},
    {.name = "ql_que1495", .x = 224, .y = 986, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_que1495_cap", .x = 239, .y = 986, .w = 28, .h = 16, .kind = Lbl, .text = "비만"},
    {.name = "qm_remak14", .x = 0, .y = 1004, .w = 718, .h = 110, .kind = Mem, .font = &kNoticeSmall},
};

// QuickRep2's cover, QRBand7: the institution and the mailing address.
const Place kNoticeMailing[] = {
    {.name = "ql_hosnme", .x = 0, .y = 60, .w = 340, .h = 16},
    {.name = "ql_haddrs", .x = 344, .y = 60, .w = 340, .h = 16},
    {.name = "ql_htelno", .x = 0, .y = 78, .w = 340, .h = 16},
    {.name = "ql_hzipcd", .x = 344, .y = 78, .w = 340, .h = 16},
    {.name = "ql_zipcd2", .x = 0, .y = 116, .w = 340, .h = 16},
    {.name = "ql_addr21", .x = 344, .y = 116, .w = 340, .h = 16},
    {.name = "ql_addr22", .x = 0, .y = 134, .w = 340, .h = 16},
    {.name = "ql_cstnm2", .x = 344, .y = 134, .w = 340, .h = 16},
    {.name = "ql_dptnm2", .x = 0, .y = 152, .w = 340, .h = 16},
    {.name = "ql_patnm21", .x = 344, .y = 152, .w = 340, .h = 16},
};

// The first-round table page, QRBand17, after its own heading.
const Place kNoticeFirstRound[] = {
    {.name = "ql_patno9", .x = 0, .y = 60, .w = 170, .h = 16},
    {.name = "ql_patnm9", .x = 174, .y = 60, .w = 170, .h = 16},
    {.name = "ql_resno9", .x = 348, .y = 60, .w = 170, .h = 16},
    {.name = "ql_cstnm9", .x = 522, .y = 60, .w = 170, .h = 16},
    {.name = "ql_dptnm9", .x = 0, .y = 78, .w = 170, .h = 16},
    {.name = "ql_orddt9", .x = 174, .y = 78, .w = 170, .h = 16},
    {.name = "ql_zipcd9", .x = 348, .y = 78, .w = 170, .h = 16},
    {.name = "ql_addr91", .x = 522, .y = 78, .w = 170, .h = 16},
    {.name = "ql_addr92", .x = 0, .y = 96, .w = 170, .h = 16},
    {.name = "ql_cstnm91", .x = 174, .y = 96, .w = 170, .h = 16},
    {.name = "ql_dptnm91", .x = 348, .y = 96, .w = 170, .h = 16},
    {.name = "ql_exmtp1", .x = 0, .y = 114, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_exmtp1_cap", .x = 15, .y = 114, .w = 28, .h = 16, .kind = Lbl, .text = "내원"},
    {.name = "ql_exmtp2", .x = 51, .y = 114, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_exmtp2_cap", .x = 66, .y = 114, .w = 28, .h = 16, .kind = Lbl, .text = "출장"},
    {.name = "ql_jugt9a", .x = 0, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9a_cap", .x = 15, .y = 132, .w = 34, .h = 16, .kind = Lbl, .text = "정상A"},
    {.name = "ql_jugt9b", .x = 57, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9b_cap", .x = 72, .y = 132, .w = 34, .h = 16, .kind = Lbl, .text = "정상B"},
    {.name = "ql_jugt9c", .x = 114, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9c_cap", .x = 129, .y = 132, .w = 76, .h = 16, .kind = Lbl, .text = "일반질환의심"},
    {.name = "ql_jugt9r", .x = 213, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9r_cap",
     .x = 228,
     .y = 132,
     .w = 256,
     .h = 16,
     .kind = Lbl,
     .text = "고혈압 또는 당뇨병 질환의심(2차검진대상자)"},
    {.name = "ql_jugt9d1", .x = 492, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9d1_cap", .x = 507, .y = 132, .w = 64, .h = 16, .kind = Lbl, .text = "직업병(D1)"},
    {.name = "ql_jugt9d2", .x = 579, .y = 132, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9d2_cap", .x = 594, .y = 132, .w = 76, .h = 16, .kind = Lbl, .text = "일반질병(D2)"},
    {.name = "ql_jugt9d3", .x = 0, .y = 150, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugt9d3_cap", .x = 15, .y = 150, .w = 52, .h = 16, .kind = Lbl, .text = "유질환자"},
    {.name = "qm_jugt91", .x = 0, .y = 168, .w = 718, .h = 400, .kind = Mem, .font = &kNoticeSmall},
    {.name = "ql_memt01", .x = 0, .y = 570, .w = 718, .h = 16},
    {.name = "ql_memt02", .x = 0, .y = 588, .w = 718, .h = 16},
    {.name = "ql_jugdt9", .x = 0, .y = 606, .w = 200, .h = 16},
    {.name = "ql_licen9", .x = 204, .y = 606, .w = 200, .h = 16},
    {.name = "ql_docto9", .x = 408, .y = 606, .w = 200, .h = 16},
    {.name = "ql_prndt9", .x = 0, .y = 624, .w = 200, .h = 16},
    {.name = "ql_hosnm9", .x = 204, .y = 624, .w = 200, .h = 16},
    {.name = "ql_hosno9", .x = 408, .y = 624, .w = 200, .h = 16},
    {.name = "QRImage15", .x = 678, .y = 624, .w = 30, .h = 30, .kind = Img},
};

// The second-round notice: the diabetes and hypertension blocks, the cognition row, the judgement and the signature.
const Place kNoticeSecondRound[] = {
    {.name = "ql_head10",
     .x = 0,
     .y = 0,
     .w = 118,
     .h = 16,
     .kind = Lbl,
     .text = "◎ 2차 검진 결과",
     .font = &kNoticeHeading},
    {.name = "ql_blotp10", .x = 0, .y = 40, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp10_cap", .x = 15, .y = 40, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_blovl10_cap", .x = 160, .y = 40, .w = 52, .h = 16, .kind = Lbl, .text = "공복혈당"},
    {.name = "ql_blovl10", .x = 216, .y = 40, .w = 90, .h = 16},
    {.name = "ql_blovl10_unit", .x = 310, .y = 40, .w = 34, .h = 16, .kind = Lbl, .text = "mg/dL"},
    {.name = "ql_blotp10_t", .x = 20, .y = 58, .w = 84, .h = 16, .kind = Lbl, .text = "검사결과"},
    {.name = "ql_blotp11", .x = 110, .y = 58, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp11_cap", .x = 125, .y = 58, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_blotp12", .x = 161, .y = 58, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp12_cap", .x = 176, .y = 58, .w = 76, .h = 16, .kind = Lbl, .text = "공복혈당장애"},
    {.name = "ql_blotp13", .x = 260, .y = 58, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp13_cap", .x = 275, .y = 58, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_blotp10_p", .x = 20, .y = 76, .w = 84, .h = 16, .kind = Lbl, .text = "관리계획"},
    {.name = "ql_blotp21", .x = 110, .y = 76, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp21_cap", .x = 125, .y = 76, .w = 130, .h = 16, .kind = Lbl, .text = "다음 건강검진 시 확인"},
    {.name = "ql_blotp22", .x = 263, .y = 76, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp22_cap",
     .x = 278,
     .y = 76,
     .w = 220,
     .h = 16,
     .kind = Lbl,
     .text = "운동과 식이 조절하며 2~3개월 후 재검"},
    {.name = "ql_blotp23", .x = 506, .y = 76, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blotp23_cap", .x = 521, .y = 76, .w = 88, .h = 16, .kind = Lbl, .text = "약물 치료 필요"},
    {.name = "ql_blotp10_j", .x = 20, .y = 94, .w = 84, .h = 16, .kind = Lbl, .text = "판    정"},
    {.name = "ql_jugbl11", .x = 110, .y = 94, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugbl11_cap", .x = 125, .y = 94, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_jugbl12", .x = 161, .y = 94, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugbl12_cap", .x = 176, .y = 94, .w = 76, .h = 16, .kind = Lbl, .text = "공복혈당장애"},
    {.name = "ql_jugbl13", .x = 260, .y = 94, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugbl13_cap", .x = 275, .y = 94, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_jugbl14", .x = 323, .y = 94, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugbl14_cap", .x = 338, .y = 94, .w = 52, .h = 16, .kind = Lbl, .text = "기왕력자"},
    {.name = "ql_pultp10", .x = 0, .y = 116, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp10_cap", .x = 15, .y = 116, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_pulvl10_cap", .x = 160, .y = 116, .w = 28, .h = 16, .kind = Lbl, .text = "혈압"},
    {.name = "ql_pulvl10", .x = 192, .y = 116, .w = 90, .h = 16},
    {.name = "ql_pulvl10_unit", .x = 286, .y = 116, .w = 28, .h = 16, .kind = Lbl, .text = "mmHg"},
    {.name = "ql_pultp10_t", .x = 20, .y = 134, .w = 84, .h = 16, .kind = Lbl, .text = "검사결과"},
    {.name = "ql_pultp11", .x = 110, .y = 134, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp11_cap", .x = 125, .y = 134, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_pultp12", .x = 161, .y = 134, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp12_cap", .x = 176, .y = 134, .w = 82, .h = 16, .kind = Lbl, .text = "고혈압 전단계"},
    {.name = "ql_pultp13", .x = 266, .y = 134, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp13_cap", .x = 281, .y = 134, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_pultp10_p", .x = 20, .y = 152, .w = 84, .h = 16, .kind = Lbl, .text = "관리계획"},
    {.name = "ql_pultp21", .x = 110, .y = 152, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp21_cap", .x = 125, .y = 152, .w = 130, .h = 16, .kind = Lbl, .text = "다음 건강검진 시 확인"},
    {.name = "ql_pultp22", .x = 263, .y = 152, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp22_cap",
     .x = 278,
     .y = 152,
     .w = 220,
     .h = 16,
     .kind = Lbl,
     .text = "운동과 식이 조절하며 2~3개월 후 재검"},
    {.name = "ql_pultp23", .x = 506, .y = 152, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pultp23_cap", .x = 521, .y = 152, .w = 88, .h = 16, .kind = Lbl, .text = "약물 치료 필요"},
    {.name = "ql_pultp10_j", .x = 20, .y = 170, .w = 84, .h = 16, .kind = Lbl, .text = "판    정"},
    {.name = "ql_jugpu11", .x = 110, .y = 170, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugpu11_cap", .x = 125, .y = 170, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_jugpu12", .x = 161, .y = 170, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugpu12_cap", .x = 176, .y = 170, .w = 82, .h = 16, .kind = Lbl, .text = "고혈압 전단계"},
    {.name = "ql_jugpu13", .x = 266, .y = 170, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugpu13_cap", .x = 281, .y = 170, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_jugpu14", .x = 329, .y = 170, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugpu14_cap", .x = 344, .y = 170, .w = 52, .h = 16, .kind = Lbl, .text = "기왕력자"},
    {.name = "ql_undtp10_q", .x = 20, .y = 192, .w = 130, .h = 16, .kind = Lbl, .text = "인지기능장애"},
    {.name = "ql_undtp11", .x = 154, .y = 192, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_undtp11_cap", .x = 169, .y = 192, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_undtp12", .x = 259, .y = 192, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_undtp12_cap",
     .x = 274,
     .y = 192,
     .w = 376,
     .h = 16,
     .kind = Lbl,
     .text = "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
    {.name = "ql_undtp10_q2", .x = 20, .y = 209, .w = 130, .h = 16, .kind = Lbl, .text = "(만 70세와 74세)"},
    {.name = "ql_head10j",
     .x = 0,
     .y = 235,
     .w = 89,
     .h = 16,
     .kind = Lbl,
     .text = "◎ 판정 소견",
     .font = &kNoticeHeading},
    {.name = "qm_jugtx10", .x = 0, .y = 253, .w = 718, .h = 330, .kind = Mem, .font = &kNoticeSmall},
    {.name = "ql_jugdt10_cap", .x = 0, .y = 609, .w = 52, .h = 16, .kind = Lbl, .text = "판정일 :"},
    {.name = "ql_jugdt10", .x = 56, .y = 609, .w = 130, .h = 16},
    {.name = "ql_licen10_cap", .x = 190, .y = 609, .w = 64, .h = 16, .kind = Lbl, .text = "면허번호 :"},
    {.name = "ql_licen10", .x = 258, .y = 609, .w = 110, .h = 16},
    {.name = "ql_docto10_cap", .x = 372, .y = 609, .w = 64, .h = 16, .kind = Lbl, .text = "판정의사 :"},
    {.name = "ql_docto10", .x = 440, .y = 609, .w = 100, .h = 16},
    {.name = "QRImage17", .x = 678, .y = 601, .w = 30, .h = 30, .kind = Img},
    {.name = "ql_prndt10_cap", .x = 0, .y = 633, .w = 52, .h = 16, .kind = Lbl, .text = "통보일 :"},
    {.name = "ql_prndt10", .x = 56, .y = 633, .w = 130, .h = 16},
    {.name = "ql_hosnm10_cap", .x = 190, .y = 633, .w = 64, .h = 16, .kind = Lbl, .text = "검진기관 :"},
    {.name = "ql_hosnm10", .x = 258, .y = 633, .w = 200, .h = 16},
    {.name = "ql_hosno10_cap", .x = 462, .y = 633, .w = 88, .h = 16, .kind = Lbl, .text = "요양기관기호 :"},
    {.name = "ql_hosno10", .x = 554, .y = 633, .w = 90, .h = 16},
};

// The life-transition second round: the first-round summary, the five lifestyle topics with their evaluation and prescription boxes, and the two disease blocks.
const Place kNoticeLifeSecondRound[] = {
    {.name = "qm_jugtx13_cap", .x = 0, .y = 34, .w = 112, .h = 16, .kind = Lbl, .text = "1차 검진 결과 요약"},
    {.name = "qm_jugtx13", .x = 0, .y = 52, .w = 718, .h = 56, .kind = Mem, .font = &kNoticeSmall},
    {.name = "ql_head13",
     .x = 0,
     .y = 108,
     .w = 125,
     .h = 16,
     .kind = Lbl,
     .text = "생활습관평가 결과",
     .font = &kNoticeHeading},
    {.name = "ql_top131_cap", .x = 0, .y = 144, .w = 50, .h = 16, .kind = Lbl, .text = "흡연"},
    {.name = "ql_valu01", .x = 54, .y = 144, .w = 44, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_valu01_cap", .x = 100, .y = 144, .w = 16, .h = 16, .kind = Lbl, .text = "점"},
    {.name = "ql_eva131_cap", .x = 150, .y = 144, .w = 42, .h = 16, .kind = Lbl, .text = "평가"},
    {.name = "ql_jug1311", .x = 196, .y = 144, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1311_cap", .x = 211, .y = 144, .w = 28, .h = 16, .kind = Lbl, .text = "낮음"},
    {.name = "ql_jug1312", .x = 247, .y = 144, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1312_cap", .x = 262, .y = 144, .w = 58, .h = 16, .kind = Lbl, .text = "중간 정도"},
    {.name = "ql_jug1313", .x = 328, .y = 144, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1313_cap", .x = 343, .y = 144, .w = 28, .h = 16, .kind = Lbl, .text = "높음"},
    {.name = "ql_ord1311_lead", .x = 150, .y = 162, .w = 42, .h = 16, .kind = Lbl, .text = "처방"},
    {.name = "ql_ord1311", .x = 196, .y = 162, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1311_cap", .x = 211, .y = 162, .w = 76, .h = 16, .kind = Lbl, .text = "상담 및 교육"},
    {.name = "ql_ord1312", .x = 295, .y = 162, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1312_cap",
     .x = 310,
     .y = 162,
     .w = 214,
     .h = 16,
     .kind = Lbl,
     .text = "니코틴 대체 요법(껌, 패치, 사탕 등)"},
    {.name = "ql_ord1313", .x = 196, .y = 180, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1313_cap",
     .x = 211,
     .y = 180,
     .w = 208,
     .h = 16,
     .kind = Lbl,
     .text = "연계(금연 클리닉 또는 금연 콜센터)"},
    {.name = "ql_top132_line", .x = 0, .y = 199, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {.name = "ql_top132_cap", .x = 0, .y = 202, .w = 50, .h = 16, .kind = Lbl, .text = "음주"},
    {.name = "ql_valu02", .x = 54, .y = 202, .w = 44, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_valu02_cap", .x = 100, .y = 202, .w = 16, .h = 16, .kind = Lbl, .text = "점"},
    {.name = "ql_eva132_cap", .x = 150, .y = 202, .w = 42, .h = 16, .kind = Lbl, .text = "평가"},
    {.name = "ql_jug1321", .x = 196, .y = 202, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1321_cap", .x = 211, .y = 202, .w = 58, .h = 16, .kind = Lbl, .text = "적정 음주"},
    {.name = "ql_jug1322", .x = 277, .y = 202, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1322_cap", .x = 292, .y = 202, .w = 58, .h = 16, .kind = Lbl, .text = "위험 음주"},
    {.name = "ql_jug1323", .x = 358, .y = 202, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1323_cap",
     .x = 373,
     .y = 202,
     .w = 226,
     .h = 16,
     .kind = Lbl,
     .text = "고위험 음주(알코올 남용, 알코올 의존)"},
    {.name = "ql_ord1321_lead", .x = 150, .y = 220, .w = 42, .h = 16, .kind = Lbl, .text = "처방"},
    {.name = "ql_ord1321", .x = 196, .y = 220, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1321_cap", .x = 211, .y = 220, .w = 76, .h = 16, .kind = Lbl, .text = "상담 및 교육"},
    {.name = "ql_ord1322", .x = 295, .y = 220, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1322_cap", .x = 310, .y = 220, .w = 58, .h = 16, .kind = Lbl, .text = "약물 치료"},
    {.name = "ql_ord1323", .x = 376, .y = 220, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1323_cap",
     .x = 391,
     .y = 220,
     .w = 172,
     .h = 16,
     .kind = Lbl,
     .text = "연계(금주 단체, 금주 클리닉)"},
    {.name = "ql_top133_line", .x = 0, .y = 239, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {.name = "ql_top133_cap", .x = 0, .y = 242, .w = 50, .h = 16, .kind = Lbl, .text = "운동"},
    {.name = "ql_valu03", .x = 54, .y = 242, .w = 44, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_valu03_cap", .x = 100, .y = 242, .w = 16, .h = 16, .kind = Lbl, .text = "점"},
    {.name = "ql_eva133_cap", .x = 150, .y = 242, .w = 42, .h = 16, .kind = Lbl, .text = "평가"},
    {.name = "ql_jug1331", .x = 196, .y = 242, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1331_cap", .x = 211, .y = 242, .w = 28, .h = 16, .kind = Lbl, .text = "부족"},
    {.name = "ql_jug1332", .x = 247, .y = 242, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1332_cap", .x = 262, .y = 242, .w = 28, .h = 16, .kind = Lbl, .text = "기본"},
    {.name = "ql_jug1333", .x = 298, .y = 242, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1333_cap", .x = 313, .y = 242, .w = 28, .h = 16, .kind = Lbl, .text = "충분"},
    {.name = "ql_ord1331_lead", .x = 150, .y = 260, .w = 42, .h = 16, .kind = Lbl, .text = "종류"},
    {.name = "ql_ord1331", .x = 196, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1331_cap", .x = 211, .y = 260, .w = 70, .h = 16, .kind = Lbl, .text = "빠르게 걷기"},
    {.name = "ql_ord1332", .x = 289, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1332_cap", .x = 304, .y = 260, .w = 28, .h = 16, .kind = Lbl, .text = "수영"},
    {.name = "ql_ord1333", .x = 340, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1333_cap", .x = 355, .y = 260, .w = 28, .h = 16, .kind = Lbl, .text = "등산"},
    {.name = "ql_ord1334", .x = 391, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1334_cap", .x = 406, .y = 260, .w = 52, .h = 16, .kind = Lbl, .text = "에어로빅"},
    {.name = "ql_ord1335", .x = 466, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1335_cap", .x = 481, .y = 260, .w = 52, .h = 16, .kind = Lbl, .text = "스트레칭"},
    {.name = "ql_ord1336", .x = 541, .y = 260, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1336_cap", .x = 556, .y = 260, .w = 58, .h = 16, .kind = Lbl, .text = "근력 운동"},
    {.name = "ql_ord1337", .x = 196, .y = 278, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1337_cap", .x = 211, .y = 278, .w = 28, .h = 16, .kind = Lbl, .text = "기타"},
    {.name = "ql_ord13370", .x = 247, .y = 278, .w = 110, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_ord1338", .x = 361, .y = 278, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1338_cap", .x = 376, .y = 278, .w = 28, .h = 16, .kind = Lbl, .text = "연계"},
    {.name = "ql_ort1331_lead", .x = 150, .y = 296, .w = 42, .h = 16, .kind = Lbl, .text = "시간"},
    {.name = "ql_ort1331", .x = 196, .y = 296, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ort1331_cap", .x = 211, .y = 296, .w = 28, .h = 16, .kind = Lbl, .text = "10분"},
    {.name = "ql_ort1332", .x = 247, .y = 296, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ort1332_cap", .x = 262, .y = 296, .w = 46, .h = 16, .kind = Lbl, .text = "15~30분"},
    {.name = "ql_ort1333", .x = 316, .y = 296, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ort1333_cap", .x = 331, .y = 296, .w = 58, .h = 16, .kind = Lbl, .text = "30분 이상"},
    {.name = "ql_ort1334", .x = 397, .y = 296, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ort1334_cap", .x = 412, .y = 296, .w = 28, .h = 16, .kind = Lbl, .text = "기타"},
    {.name = "ql_ort13340", .x = 448, .y = 296, .w = 110, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_orf1331_lead", .x = 150, .y = 314, .w = 42, .h = 16, .kind = Lbl, .text = "빈도"},
    {.name = "ql_orf1331", .x = 196, .y = 314, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_orf1331_cap", .x = 211, .y = 314, .w = 52, .h = 16, .kind = Lbl, .text = "주 1-2회"},
    {.name = "ql_orf1332", .x = 271, .y = 314, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_orf1332_cap", .x = 286, .y = 314, .w = 46, .h = 16, .kind = Lbl, .text = "주3-4회"},
    {.name = "ql_orf1333", .x = 340, .y = 314, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_orf1333_cap", .x = 355, .y = 314, .w = 64, .h = 16, .kind = Lbl, .text = "주5회 이상"},
    {.name = "ql_top134_line", .x = 0, .y = 333, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {.name = "ql_top134_cap", .x = 0, .y = 336, .w = 50, .h = 16, .kind = Lbl, .text = "영양"},
    {.name = "ql_valu04", .x = 54, .y = 336, .w = 44, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_valu04_cap", .x = 100, .y = 336, .w = 16, .h = 16, .kind = Lbl, .text = "점"},
    {.name = "ql_eva134_cap", .x = 150, .y = 336, .w = 42, .h = 16, .kind = Lbl, .text = "평가"},
    {.name = "ql_jug1341", .x = 196, .y = 336, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1341_cap", .x = 211, .y = 336, .w = 28, .h = 16, .kind = Lbl, .text = "나쁨"},
    {.name = "ql_jug1342", .x = 247, .y = 336, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1342_cap", .x = 262, .y = 336, .w = 28, .h = 16, .kind = Lbl, .text = "보통"},
    {.name = "ql_jug1343", .x = 298, .y = 336, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1343_cap", .x = 313, .y = 336, .w = 28, .h = 16, .kind = Lbl, .text = "양호"},
    {.name = "ql_ord1341_lead", .x = 150, .y = 354, .w = 42, .h = 16, .kind = Lbl, .text = "처방"},
    {.name = "ql_ord1341", .x = 196, .y = 354, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1341_cap", .x = 211, .y = 354, .w = 70, .h = 16, .kind = Lbl, .text = "더 드십시오"},
    {.name = "ql_ord13411", .x = 289, .y = 354, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13411_cap", .x = 304, .y = 354, .w = 40, .h = 16, .kind = Lbl, .text = "유제품"},
    {.name = "ql_ord13412", .x = 352, .y = 354, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13412_cap", .x = 367, .y = 354, .w = 52, .h = 16, .kind = Lbl, .text = "단백질류"},
    {.name = "ql_ord13413", .x = 427, .y = 354, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13413_cap", .x = 442, .y = 354, .w = 70, .h = 16, .kind = Lbl, .text = "야채와 과일"},
    {.name = "ql_ord1342", .x = 196, .y = 372, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1342_cap", .x = 211, .y = 372, .w = 64, .h = 16, .kind = Lbl, .text = "줄이십시오"},
    {.name = "ql_ord13421", .x = 283, .y = 372, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13421_cap", .x = 298, .y = 372, .w = 28, .h = 16, .kind = Lbl, .text = "지방"},
    {.name = "ql_ord13422", .x = 334, .y = 372, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13422_cap", .x = 349, .y = 372, .w = 40, .h = 16, .kind = Lbl, .text = "단순당"},
    {.name = "ql_ord13423", .x = 397, .y = 372, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13423_cap", .x = 412, .y = 372, .w = 64, .h = 16, .kind = Lbl, .text = "염분(소금)"},
    {.name = "ql_ord1343", .x = 196, .y = 390, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1343_cap", .x = 211, .y = 390, .w = 94, .h = 16, .kind = Lbl, .text = "올바른 식사습관"},
    {.name = "ql_ord13431", .x = 313, .y = 390, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13431_cap", .x = 328, .y = 390, .w = 130, .h = 16, .kind = Lbl, .text = "아침 식사 거르지 않기"},
    {.name = "ql_ord13432", .x = 466, .y = 390, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord13432_cap", .x = 481, .y = 390, .w = 70, .h = 16, .kind = Lbl, .text = "골고루 먹기"},
    {.name = "ql_ord1344", .x = 196, .y = 408, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1344_cap",
     .x = 211,
     .y = 408,
     .w = 166,
     .h = 16,
     .kind = Lbl,
     .text = "연      계      (영양 교실)"},
    {.name = "ql_top135_line", .x = 0, .y = 427, .w = 718, .h = 0, .kind = Rule, .flags = Place::Dotted},
    {.name = "ql_top135_cap", .x = 0, .y = 430, .w = 50, .h = 16, .kind = Lbl, .text = "비만"},
    {.name = "ql_valu05", .x = 54, .y = 430, .w = 44, .h = 16, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "ql_valu05_cap", .x = 100, .y = 430, .w = 34, .h = 16, .kind = Lbl, .text = "kg/㎡"},
    {.name = "ql_eva135_cap", .x = 150, .y = 430, .w = 42, .h = 16, .kind = Lbl, .text = "평가"},
    {.name = "ql_jug1351", .x = 196, .y = 430, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1351_cap", .x = 211, .y = 430, .w = 40, .h = 16, .kind = Lbl, .text = "저체중"},
    {.name = "ql_jug1352", .x = 259, .y = 430, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1352_cap", .x = 274, .y = 430, .w = 52, .h = 16, .kind = Lbl, .text = "정상체중"},
    {.name = "ql_jug1353", .x = 334, .y = 430, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1353_cap", .x = 349, .y = 430, .w = 28, .h = 16, .kind = Lbl, .text = "비만"},
    {.name = "ql_jug1354", .x = 385, .y = 430, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1354_cap", .x = 400, .y = 430, .w = 52, .h = 16, .kind = Lbl, .text = "고도비만"},
    {.name = "ql_jug1355", .x = 460, .y = 430, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jug1355_cap", .x = 475, .y = 430, .w = 52, .h = 16, .kind = Lbl, .text = "복부비만"},
    {.name = "ql_ord1351_lead", .x = 150, .y = 448, .w = 42, .h = 16, .kind = Lbl, .text = "처방"},
    {.name = "ql_ord1351", .x = 196, .y = 448, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1351_cap", .x = 211, .y = 448, .w = 118, .h = 16, .kind = Lbl, .text = "식사량을 줄이십시오"},
    {.name = "ql_ord1352", .x = 337, .y = 448, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1352_cap", .x = 352, .y = 448, .w = 148, .h = 16, .kind = Lbl, .text = "간식과 야식을 줄이십시오"},
    {.name = "ql_ord1353", .x = 508, .y = 448, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1353_cap",
     .x = 523,
     .y = 448,
     .w = 160,
     .h = 16,
     .kind = Lbl,
     .text = "음주양과 횟수를 줄이십시오"},
    {.name = "ql_ord1354", .x = 196, .y = 466, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1354_cap",
     .x = 211,
     .y = 466,
     .w = 196,
     .h = 16,
     .kind = Lbl,
     .text = "외식이나 패스트푸드를 줄이십시오"},
    {.name = "ql_ord1355", .x = 415, .y = 466, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1355_cap", .x = 430, .y = 466, .w = 148, .h = 16, .kind = Lbl, .text = "운동 처방을 참고하십시오"},
    {.name = "ql_ord1357", .x = 196, .y = 484, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1357_cap", .x = 211, .y = 484, .w = 28, .h = 16, .kind = Lbl, .text = "기타"},
    {.name = "ql_ord13570", .x = 247, .y = 484, .w = 110, .h = 16, .kind = Lbl, .font = &kNoticeSmall},
    {.name = "ql_ord1356", .x = 361, .y = 484, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_ord1356_cap", .x = 376, .y = 484, .w = 106, .h = 16, .kind = Lbl, .text = "연계(비만 클리닉)"},
    {.name = "ql_blot130", .x = 0, .y = 506, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blot130_cap", .x = 15, .y = 506, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_blovl13_cap", .x = 160, .y = 506, .w = 52, .h = 16, .kind = Lbl, .text = "공복혈당"},
    {.name = "ql_blovl13", .x = 216, .y = 506, .w = 90, .h = 16},
    {.name = "ql_blovl13_unit", .x = 310, .y = 506, .w = 34, .h = 16, .kind = Lbl, .text = "mg/dL"},
    {.name = "ql_blot130_t", .x = 20, .y = 524, .w = 84, .h = 16, .kind = Lbl, .text = "검사결과"},
    {.name = "ql_blot131", .x = 110, .y = 524, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blot131_cap", .x = 125, .y = 524, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_blot132", .x = 161, .y = 524, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blot132_cap", .x = 176, .y = 524, .w = 76, .h = 16, .kind = Lbl, .text = "공복혈당장애"},
    {.name = "ql_blot133", .x = 260, .y = 524, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_blot133_cap", .x = 275, .y = 524, .w = 40, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_blot130_p", .x = 20, .y = 542, .w = 84, .h = 16, .kind = Lbl, .text = "관리계획"},
    {.name = "ql_bloc131", .x = 110, .y = 542, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bloc131_cap", .x = 125, .y = 542, .w = 130, .h = 16, .kind = Lbl, .text = "다음 건강검진 시 확인"},
    {.name = "ql_bloc132", .x = 263, .y = 542, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bloc132_cap",
     .x = 278,
     .y = 542,
     .w = 220,
     .h = 16,
     .kind = Lbl,
     .text = "운동과 식이 조절하며 2~3개월 후 재검"},
    {.name = "ql_bloc133", .x = 506, .y = 542, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bloc133_cap", .x = 521, .y = 542, .w = 88, .h = 16, .kind = Lbl, .text = "약물 치료 필요"},
    {.name = "ql_blot130_j", .x = 20, .y = 560, .w = 84, .h = 16, .kind = Lbl, .text = "판    정"},
    {.name = "ql_jugb131", .x = 110, .y = 560, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugb131_cap", .x = 125, .y = 560, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_jugb132", .x = 161, .y = 560, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugb132_cap", .x = 176, .y = 560, .w = 76, .h = 16, .kind = Lbl, .text = "공복혈당장애"},
    {.name = "ql_jugb133", .x = 260, .y = 560, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugb1331", .x = 275, .y = 560, .w = 112, .h = 16, .kind = Lbl, .text = "당뇨병"},
    {.name = "ql_jugb134", .x = 395, .y = 560, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugb1341", .x = 410, .y = 560, .w = 52, .h = 16, .kind = Lbl, .text = "기왕력자"},
    {.name = "ql_pult130", .x = 0, .y = 582, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pult130_cap", .x = 15, .y = 582, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_pulvl13_cap", .x = 160, .y = 582, .w = 28, .h = 16, .kind = Lbl, .text = "혈압"},
    {.name = "ql_pulvl13", .x = 192, .y = 582, .w = 90, .h = 16},
    {.name = "ql_pulvl13_unit", .x = 286, .y = 582, .w = 28, .h = 16, .kind = Lbl, .text = "mmHg"},
    {.name = "ql_pult130_t", .x = 20, .y = 600, .w = 84, .h = 16, .kind = Lbl, .text = "검사결과"},
    {.name = "ql_pult131", .x = 110, .y = 600, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pult131_cap", .x = 125, .y = 600, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_pult132", .x = 161, .y = 600, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pult132_cap", .x = 176, .y = 600, .w = 82, .h = 16, .kind = Lbl, .text = "고혈압 전단계"},
    {.name = "ql_pult133", .x = 266, .y = 600, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pult133_cap", .x = 281, .y = 600, .w = 40, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_pult130_p", .x = 20, .y = 618, .w = 84, .h = 16, .kind = Lbl, .text = "관리계획"},
    {.name = "ql_pulc131", .x = 110, .y = 618, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pulc131_cap", .x = 125, .y = 618, .w = 130, .h = 16, .kind = Lbl, .text = "다음 건강검진 시 확인"},
    {.name = "ql_pulc132", .x = 263, .y = 618, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pulc132_cap",
     .x = 278,
     .y = 618,
     .w = 220,
     .h = 16,
     .kind = Lbl,
     .text = "운동과 식이 조절하며 2~3개월 후 재검"},
    {.name = "ql_pulc133", .x = 506, .y = 618, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_pulc133_cap", .x = 521, .y = 618, .w = 88, .h = 16, .kind = Lbl, .text = "약물 치료 필요"},
    {.name = "ql_pult130_j", .x = 20, .y = 636, .w = 84, .h = 16, .kind = Lbl, .text = "판    정"},
    {.name = "ql_jugp131", .x = 110, .y = 636, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugp131_cap", .x = 125, .y = 636, .w = 28, .h = 16, .kind = Lbl, .text = "정상"},
    {.name = "ql_jugp132", .x = 161, .y = 636, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugp132_cap", .x = 176, .y = 636, .w = 82, .h = 16, .kind = Lbl, .text = "고혈압 전단계"},
    {.name = "ql_jugp133", .x = 266, .y = 636, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugp1331", .x = 281, .y = 636, .w = 112, .h = 16, .kind = Lbl, .text = "고혈압"},
    {.name = "ql_jugp134", .x = 401, .y = 636, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_jugp1341", .x = 416, .y = 636, .w = 52, .h = 16, .kind = Lbl, .text = "기왕력자"},
};

// Its second page: the mental-health screening, the advice and the signature.
const Place kNoticeMentalHealth[] = {
    {.name = "QRImage20", .x = 0, .y = 0, .w = 107, .h = 50, .kind = Img},
    {.name = "ql_patno132_cap", .x = 0, .y = 60, .w = 52, .h = 16, .kind = Lbl, .text = "수진번호"},
    {.name = "ql_patno132", .x = 56, .y = 60, .w = 90, .h = 16},
    {.name = "ql_patnm132_cap", .x = 150, .y = 60, .w = 28, .h = 16, .kind = Lbl, .text = "성명"},
    {.name = "ql_patnm132", .x = 182, .y = 60, .w = 80, .h = 16},
    {.name = "ql_resno132_cap", .x = 266, .y = 60, .w = 76, .h = 16, .kind = Lbl, .text = "주민등록번호"},
    {.name = "ql_resno132", .x = 346, .y = 60, .w = 120, .h = 16},
    {.name = "ql_orddt132_cap", .x = 470, .y = 60, .w = 52, .h = 16, .kind = Lbl, .text = "검진일자"},
    {.name = "ql_orddt132", .x = 526, .y = 60, .w = 80, .h = 16},
    {.name = "ql_head132",
     .x = 0,
     .y = 84,
     .w = 132,
     .h = 16,
     .kind = Lbl,
     .text = "정신건강 검사 결과",
     .font = &kNoticeHeading},
    {.name = "ql_bra1310_q", .x = 20, .y = 124, .w = 130, .h = 16, .kind = Lbl, .text = "우울증(만 40세)"},
    {.name = "ql_bra1311", .x = 154, .y = 124, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1311_cap", .x = 169, .y = 124, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_bra1312", .x = 259, .y = 124, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1312_cap", .x = 274, .y = 124, .w = 52, .h = 16, .kind = Lbl, .text = "경계상태"},
    {.name = "ql_bra1313", .x = 334, .y = 124, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1313_cap",
     .x = 349,
     .y = 124,
     .w = 298,
     .h = 16,
     .kind = Lbl,
     .text = "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
    {.name = "ql_bra1320_q", .x = 20, .y = 146, .w = 130, .h = 16, .kind = Lbl, .text = "우울증(만 66세)"},
    {.name = "ql_bra1321", .x = 154, .y = 146, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1321_cap", .x = 169, .y = 146, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_bra1322", .x = 259, .y = 146, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1322_cap", .x = 274, .y = 146, .w = 52, .h = 16, .kind = Lbl, .text = "경계상태"},
    {.name = "ql_bra1323", .x = 334, .y = 146, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1323_cap",
     .x = 349,
     .y = 146,
     .w = 298,
     .h = 16,
     .kind = Lbl,
     .text = "우울증 의심(정신과에서 추가적인 진찰과 상담 필요)"},
    {.name = "ql_bra1330_q", .x = 20, .y = 168, .w = 130, .h = 16, .kind = Lbl, .text = "인지기능장애"},
    {.name = "ql_bra1331", .x = 154, .y = 168, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1331_cap", .x = 169, .y = 168, .w = 82, .h = 16, .kind = Lbl, .text = "특이소견 없음"},
    {.name = "ql_bra1332", .x = 259, .y = 168, .w = 14, .h = 16, .kind = Lbl, .text = "□"},
    {.name = "ql_bra1332_cap",
     .x = 274,
     .y = 168,
     .w = 376,
     .h = 16,
     .kind = Lbl,
     .text = "인지기능저하(정신과 또는 신경과에서 추가적인 진찰과 상담 필요)"},
    {.name = "ql_bra1330_q2", .x = 20, .y = 185, .w = 130, .h = 16, .kind = Lbl, .text = "(만 66세)"},
    {.name = "qm_jugtx132_cap",
     .x = 0,
     .y = 211,
     .w = 96,
     .h = 16,
     .kind = Lbl,
     .text = "종합 권고사항",
     .font = &kNoticeHeading},
    {.name = "qm_jugtx132", .x = 0, .y = 229, .w = 718, .h = 300, .kind = Mem, .font = &kNoticeSmall},
    {.name = "ql_jugdt132_cap", .x = 0, .y = 555, .w = 52, .h = 16, .kind = Lbl, .text = "판정일 :"},
    {.name = "ql_jugdt132", .x = 56, .y = 555, .w = 130, .h = 16},
    {.name = "ql_licen132_cap", .x = 190, .y = 555, .w = 64, .h = 16, .kind = Lbl, .text = "면허번호 :"},
    {.name = "ql_licen132", .x = 258, .y = 555, .w = 110, .h = 16},
    {.name = "ql_docto132_cap", .x = 372, .y = 555, .w = 64, .h = 16, .kind = Lbl, .text = "판정의사 :"},
    {.name = "ql_docto132", .x = 440, .y = 555, .w = 100, .h = 16},
    {.name = "QRImage21", .x = 678, .y = 547, .w = 30, .h = 30, .kind = Img},
    {.name = "ql_prndt132_cap", .x = 0, .y = 579, .w = 52, .h = 16, .kind = Lbl, .text = "통보일 :"},
    {.name = "ql_prndt132", .x = 56, .y = 579, .w = 130, .h = 16},
    {.name = "ql_hosnm132_cap", .x = 190, .y = 579, .w = 64, .h = 16, .kind = Lbl, .text = "검진기관 :"},
    {.name = "ql_hosnm132", .x = 258, .y = 579, .w = 200, .h = 16},
    {.name = "ql_hosno132_cap", .x = 462, .y = 579, .w = 88, .h = 16, .kind = Lbl, .text = "요양기관기호 :"},
    {.name = "ql_hosno132", .x = 554, .y = 579, .w = 90, .h = 16},
};

// A band's places, their names with `suffix` appended; a height of 0 keeps the
// band's own. A band listed twice takes its places in the list's order.
struct noticeBand {
    const char* band;
    // Replaces the band's height and is no minimum, so it has to reach below the lowest place in
    // the table.
    double height;
    // First and one-past-last entry of a constant table. The struct owns nothing; the tables live
    // as long as the program.
    const Place* begin;
    const Place* end;
    // Lets one table serve two pages: ql_patno of the examinee line becomes ql_patno12 on one and
    // ql_patno14 on the other.
    const char* suffix = "";
};

// Fills an entry from the table's array, so the end follows the size of the table by itself; it
// needs the array and not a pointer to it. The suffix initializer appears only when a fourth
// argument is given, otherwise the member keeps its empty default. The parameters must not be
// named like the members: one called height would also be replaced inside the designator .height.
#define NOTICE_BAND(name, rise, places, ...)                        \
    {                                                               \
        .band = name, .height = rise, .begin = std::begin(places),  \
        .end = std::end(places) __VA_OPT__(, .suffix =) __VA_ARGS__ \
    }
// The heights are the lowest edge of a table plus a margin: the examinee line ends at 44 + 16 = 60
// and gets 68, the advice memo ends at 58 + 110 = 168 and gets 190. A row added at the bottom of a
// table needs its number here raised as well. QRStringsBand41 comes twice, first with 0 for the
// examinee line, so only the second entry sets its 1136 px.
const noticeBand kNoticeBands[] = {
    NOTICE_BAND("QRBand7", 0, kNoticeMailing),
    NOTICE_BAND("QRBand17", 0, kNoticeFirstRound),
    NOTICE_BAND("QRBand10", 68, kApExaminee, "12"),
    NOTICE_BAND("QRStringsBand2", 176, kApDiseases12),
    NOTICE_BAND("QRStringsBand3", 252, kApDiseaseList12),
    NOTICE_BAND("QRStringsBand4", 282, kApSignals12),
    NOTICE_BAND("QRStringsBand5", 102, kApGraph12),
    NOTICE_BAND("QRStringsBand6", 122, kApGraphs12),
    NOTICE_BAND("QRStringsBand21", 26, kApCognition12),
    NOTICE_BAND("QRStringsBand22", 44, kApMood12),
    NOTICE_BAND("QRStringsBand23", 26, kApRelative12),
    NOTICE_BAND("QRStringsBand24", 190, kApAdvice12),
    NOTICE_BAND("QRStringsBand41", 0, kApExaminee, "14"),
    NOTICE_BAND("QRStringsBand41", 1136, kApPage14),
    NOTICE_BAND("QRStringsBand12", 657, kNoticeSecondRound),
    NOTICE_BAND("QRStringsBand7", 660, kNoticeLifeSecondRound),
    NOTICE_BAND("QRStringsBand8", 603, kNoticeMentalHealth),
};
#undef NOTICE_BAND

// Adds the fixed bands. It takes no layout, so both layouts get the same set with the same names,
// unlike the examinee columns.
void noticeAddPlacedBands(Form& f)
{
    // In the life-transition table the length of a name shows its level: ql_ord1341 is a
    // prescription box and ql_ord13411 a choice that belongs to it. A closing 0 marks the line for
    // free text beside a box, so ql_ord13370 goes with ql_ord1337.
    for (const noticeBand& b : kNoticeBands) {
        Band& band = f.band(QLatin1String(b.band));
        // Both second-round tables hold a diabetes and a hypertension block of the same shape, 76
        // px apart: 40 and 116 in one, 506 and 582 in the life-transition one. Their names differ,
        // ql_jugbl13 against ql_jugb133. In the latter table the caption of that box is
        // ql_jugb1331, without "_cap", and its 112 px are more than 당뇨병 needs, which leaves room
        // for a longer text.
        report::placeAll(band, b.begin, b.end, {.suffix = QLatin1String(b.suffix)});
        // Zero must not be written, as it would leave the band no height. QRBand7 and QRBand17
        // depend on keeping the height they already have.
        if (b.height > 0)
            band.height = b.height;
    }
    // Has to follow the loop, which creates this memo from kApPage14. The band keeps its full 1136
    // px, the memo's 110 included.
    f.memo(QStringLiteral("qm_remak14")).setEnabled(false);  // the advice lines print on QuickRep12
}

}  // namespace

// Lists the examinee columns of a layout: QuickRep1, QuickRep3 in the current layout only, and the
// three bands of QuickRep2. That makes five columns for the current layout and four for the older
// one. AddNoticeElements creates its elements from this list, so names taken from it match a form
// that was built with the same layout.
QList<NoticeColumn> NoticeColumns(Layout layout)
{
    QList<NoticeColumn> out;
    // Has to stay first in both layouts, because the change for the older one below reaches it by
    // index 0.
    out << noticeColumn("QuickRep1", "QRBand2", "", "QRImage6", false);
    if (layout == Layout::Current)
        out << noticeColumn("QuickRep3", "QRBand1", "3", "QRImage4", false);
    // Three columns of one report, each in a band of its own. Beyond the common results,
    // NoticeItemLabel gives the hepatitis tests to 22, and bone density and function tests to 23.
    out << noticeColumn("QuickRep2", "QRStringsBand9", "21", "QRImage1", true)
        << noticeColumn("QuickRep2", "QRStringsBand10", "22", "QRImage7", true)
        << noticeColumn("QuickRep2", "QRStringsBand11", "23", "QRImage8", true);
    // An empty name is enough to drop the caption and the field together, since noticeRun skips
    // such steps.
    if (layout == Layout::Older)
        out[0].cstnm.clear();  // the older general notice has no workplace label
    return out;
}

// Finds the label that shows an exam code in a column; an empty result means that the column has
// no place for it. The common items are tried first and exist in every column, then come codes
// that depend on layout or column. HC003 gives ql_eyeval22 in column "22"; C4802 gives ql_hepat221
// there, ql_hepvl31 in column "3" and nothing in "21".
QString NoticeItemLabel(const NoticeColumn& c, const QString& code, Layout layout)
{
    const QString& s = c.items;
    // The waist label is an exception: on the first report it is ql_weist1, while the other common
    // names there stand without a digit, such as ql_weight.
    for (const auto& [codes, base] : noticeItems())
        if (codes.contains(code))
            return base == u"ql_weist" && s.isEmpty() ? QStringLiteral("ql_weist1") : base + s;
    // The filtration rate has a label only in the older layout, and not under suffix "3". The
    // entries of noticeItems hold for all columns and both layouts, so this condition needs a test
    // of its own.
    if (layout == Layout::Older && code == u"OY102" && s != u"3")
        return "ql_gfrval" + s;
    for (int i = 0; i < 5; ++i)
        if (code == QLatin1String(kHepatitisCodes[i])) {
            if (s == u"3")
                return QStringLiteral("ql_hepvl3%1").arg(i + 1);
            if (s == u"22")
                return QStringLiteral("ql_hepat22%1").arg(i + 1);
            // A hepatitis code in any other column ends the search here; none of the tests below
            // would match it either.
            return {};
        }
    if (s == u"23") {
        // A prefix test, so all codes that begin with HC34 share the one bone density label.
        if (code.startsWith(u"HC34"))
            return QStringLiteral("ql_bmdval23");
        // Compared in full, because LT0011 begins with LT001 and a prefix test would send it to
        // the first label.
        if (code == u"LT001")
            return QStringLiteral("ql_patva231");
        if (code == u"LT0011")
            return QStringLiteral("ql_patva232");
        if (code == u"LT022")
            return QStringLiteral("ql_patva233");
    }
    // The empty name is a normal answer and not an error; NoticeItemLabels takes it as the sign to
    // leave a result out.
    return {};
}

// Gives each label of a column once, in print order: the 21 common ones, then those that only this
// column or layout has. The names come from NoticeItemLabel, so both functions follow the same
// rules. In the current layout the first report has 21, column "3" 26 and column "23" 25.
QStringList NoticeItemLabels(const NoticeColumn& c, Layout layout)
{
    QStringList out;
    // One code per entry is enough, since the others share its label; asking for each would list
    // that label twice. No test for an empty name is needed, as a code from this table is always
    // found.
    for (const auto& [codes, base] : noticeItems())
        out << NoticeItemLabel(c, codes.first(), layout);
    // HC341 stands for all codes beginning with HC34, which share one label. The order is that of
    // the grid cells after the common items. A code newly handled in NoticeItemLabel has to be
    // added here too, or its label is not put on the form, and it needs a caption in
    // noticeItemCaption.
    for (const char* code : {"OY102", "C4802", "NC4802", "C4812", "NC4812", "OY104", "HC341", "LT001", "LT0011", "LT022"}) {
        const QString l = NoticeItemLabel(c, QLatin1String(code), layout);
        // Without this test a value without a name, and a caption named just "_cap", would take up
        // a cell of the grid.
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

// Gathers the text labels of an appraisal page that hold results: the risk explanations, the
// titles of the fourth and fifth disease and the current values in the signal table. Page "12"
// gives 18 names and page "14" gives 15. Lights and boxes have lists of their own, and the risk
// bars and graph lines are in none of the three.
QStringList AppraisalResetLabels(const QString& page)
{
    // Anything but "12" takes the explanations of page 14, while the other names are built from
    // the text as passed. Only "12" and "14" therefore give names that exist in the place tables.
    const bool p12 = page == u"12";
    // Page 12 has two disease bands, one with three explanations and one with five, numbered 71 to
    // 75. Page 14 has only the longer list.
    QStringList out = p12 ? QStringList{"ql_dantx1", "ql_dantx2", "ql_dantx3"} + apSuffixRange("ql_dantx7", 1, 5)
                          : apSuffixRange("ql_dantx8", 1, 5);
    // The first factor, weight and waist, shows two values on two lines, ending in 11 and 12. It
    // is written out here, and the loop begins with the second factor.
    out << "ql_tit" + page + "71" << "ql_tit" + page + "72" << "ql_rlt" + page + "11" << "ql_rlt" + page + "12";
    // These factors have one value each: on page 12 from ql_rlt1221 for drinking to ql_rlt1271 for
    // LDL cholesterol.
    for (int r = 2; r <= 7; ++r)
        out << "ql_rlt" + page + QString::number(r) + "1";
    return out;
}

// The names run factor by factor, three to each, so the light of row r and column c is at index (r
// - 1) * 3 + c - 1. Blood pressure is row 5; its middle light is at 4 * 3 + 1 = 13 and is called
// ql_hra1252 on page 12. The columns follow the headings 안전, 경계 and 위험 from left to right, and the
// list has 21 names.
QStringList AppraisalLights(const QString& page)
{
    QStringList out;
    // The seven rows are the factors of the signal table. A row added there needs this bound
    // raised, and the loop in AppraisalResetLabels too.
    for (int r = 1; r <= 7; ++r)
        for (int c = 1; c <= 3; ++c)
            out << QStringLiteral("ql_hra%1%2%3").arg(page).arg(r).arg(c);
    return out;
}

// The boxes of an appraisal page, 18 on page 12 and 37 on page 14, under the names that the place
// tables give them. The list is kept by hand and grouped by name, not by position on the page, so
// a box added to a table has to be added here as well.
QStringList AppraisalBoxes(const QString& page)
{
    // ql_que071 and 072 belong to cognition, 073 and 074 to mood; these four do not carry the page
    // number, unlike the rest. ql_que1291 to 1295 are the advice topics and ql_que12101 to 12109
    // the factors that counselling can improve.
    if (page == u"12")
        return QStringList{"ql_que071", "ql_que072", "ql_que073", "ql_que074"} + apSuffixRange("ql_que129", 1, 5) +
               apSuffixRange("ql_que1210", 1, 9);
    // Any page other than "12" ends up here. Names that look alike are different groups: ql_que141
    // to 144 are mood and cognition, ql_que1411 and 1412 the flu vaccination, ql_que14101 to 14109
    // the counselling factors. The stem passed to the range helper must therefore reach up to the
    // last digit, as in ql_que1410 with 1 to 9.
    return apSuffixRange("ql_que14", 1, 4) +
           QStringList{"ql_que1411", "ql_que1412", "ql_que1421", "ql_que1422", "ql_que1431", "ql_que1432",
                       "ql_que1441", "ql_que1442"} +
           apSuffixRange("ql_que145", 1, 4) +
           QStringList{"ql_que1461", "ql_que1462", "ql_que1471", "ql_que1472", "ql_que1481", "ql_que1482",
                       "ql_que1483"} +
           apSuffixRange("ql_que149", 1, 5) + apSuffixRange("ql_que1410", 1, 9);
}

// Creates the elements of all notices on one form. The same layout has to be used afterwards with
// NoticeColumns and the label functions: ql_jugt1r1 and ql_gfrval, for example, exist only on a
// form of the older layout, and ql_patnm3 only on one of the current layout.
void AddNoticeElements(Form& f, Layout layout)
{
    for (const NoticeColumn& c : NoticeColumns(layout))
        noticeAddColumn(f, c, layout);
    // Works on other bands than the columns above, so neither step depends on what the other has
    // added or on the heights it has set.
    noticeAddPlacedBands(f);
}

}  // namespace resultreport
