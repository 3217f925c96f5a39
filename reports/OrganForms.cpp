/*
 * Lays out the organ-specific part of the cancer-screening pages: one function adds the places of
 * a notice, another those of a record sheet, each branching on the organ number. Notices use fixed
 * offsets from the table's body, while record sheets run an ofFlow cursor down the page from 46
 * mm, so a row's position depends on the rows added before it. Free texts and dots are placed
 * inside printed parentheses by measuring the caption in front of them. Names given to the labels
 * and memos are the handles by which they are found later, so they must stay unique within the
 * form.
 */
#include "reports/OrganForms.h"

#include "reports/OrganRules.h"

#include <QPainter>
#include <QPainterPath>

namespace cancerreport {

using report::Band;
using report::Font;

namespace {

const Font ofSmall = Font::pt("굴림체", 8);
// ofWidth holds the character widths of this size (7 pt is 2.47 mm), so changing the size here
// shifts every measured place unless those factors change too.
const Font ofTiny = Font::pt("굴림체", 7);

// The width in mm of a text at 7 pt in the fixed-pitch face: wide characters
// take a full em, the others half.
double ofWidth(const QString& text)
{
    // Sums the text per UTF-16 unit without asking for font metrics. "ALT(" gives 4 × 1.24 = 4.96
    // mm. Circled digits such as "①" lie above 0x1100 and count as wide.
    double w = 0;
    for (const QChar c : text)
        w += c.unicode() < 0x1100 ? 1.24 : 2.47;
    return w;
}

// The x of the place inside the last parentheses of a caption.
double ofInside(const QString& caption)
{
    // The last parenthesis counts, so a caption with two pairs yields the second; the first has to
    // be measured with ofWidth on its prefix. Without a parenthesis the place follows the whole
    // caption. "1. 검사결과: (       )" gives 6 narrow and 4 wide characters up to the parenthesis,
    // 17.32 mm.
    const qsizetype open = caption.lastIndexOf(u'(');
    return open < 0 ? ofWidth(caption) : ofWidth(caption.left(open + 1));
}

void ofCaption(Band& b, const QString& name, const QRectF& r, const QString& text, const Font& font = ofTiny)
{
    b.addLabel(name, r, text, font);
}

// ---- notices ----------------------------------------------------------------------------------

// The examination date "(" year "년" month-day, as the stomach page has it.
void ofNoticeDate(Band& b, const QString& base, double x, double y, bool twoPlaces)
{
    // An examination with a single date place gets one wide label ending in "1"; otherwise the
    // year goes to "1" and the rest to "2", with the printed "년" between them. With base "72"
    // these are ql_ord721 and ql_ord722.
    if (!twoPlaces) {
        b.addLabel(QStringLiteral("ql_ord") + base + u'1', {x, y, 46, 5}, {}, ofSmall);
        return;
    }
    ofCaption(b, QStringLiteral("lb_exop") + base, {x - 1, y, 2, 5}, "(", ofSmall);
    b.addLabel(QStringLiteral("ql_ord") + base + u'1', {x + 1, y, 10, 5}, {}, ofSmall);
    ofCaption(b, QStringLiteral("lb_exyr") + base, {x + 8.5, y, 5, 5}, "년", ofSmall);
    b.addLabel(QStringLiteral("ql_ord") + base + u'2', {x + 12.5, y, 26, 5}, {}, ofSmall);
}

}  // namespace

void AddOrganNoticePlaces(Band& b, int organ, const QString& L, double top, bool sealed)
{
    // The organ appears in names one higher than its number: layout "7" and organ 1 give "72", so
    // the result memo is qm_rlt721. The layout digit keeps the plain and sealed sets apart.
    const QString base = L + QString::number(organ + 1);
    auto n = [&base](const char* name) { return QLatin1String(name) + base; };
    const double t = top + 13 + 8 + 7;  // the table's body
    switch (organ) {
    case 1:
        ofCaption(b, n("lb_exnm"), {18, t + 4, 46, 6}, "유방촬영", ofSmall);
        ofNoticeDate(b, base, 18, t + 11, true);
        ofCaption(b, n("lb_rsob"), {68, t + 1, 40, 5}, "판 독 소 견", ofSmall);
        ofCaption(b, n("lb_rsps"), {68, t + 6, 40, 5}, "(병 변 위 치)", ofSmall);
        b.addMemo(n("qm_rlt") + u'1', {68, t + 12, 70, 50}, ofSmall);
        ofCaption(b, n("lb_rsn1"), {68, t + 66, 70, 4}, "※ 소견에 따라 괄호 안에");
        ofCaption(b, n("lb_rsn2"), {68, t + 70, 70, 4}, "병변위치 기입");
        break;
    case 2: {
        b.addLabel(n("ql_exam"), {18, t + 4, 46, 6});
        ofNoticeDate(b, base, 18, t + 11, true);
        ofCaption(b, n("lb_exmx"), {18, t + 20, 46, 12},
                  "※ 검사항목은 최대 3개까지 기입(분변잠혈반응검사, 대장이중조영검사, 대장내시경검사)");
        // The label is fetched back from the form by name, so this has to come after the caption
        // is added under the same name.
        b.report().form().label(n("lb_exmx")).setWrap();
        ofCaption(b, n("lb_rsob"), {68, t + 1, 50, 5}, "소견 및 병변위치", ofSmall);
        b.addMemo(n("qm_rlt") + u'1', {68, t + 6, 70, 36}, ofSmall);
        // These four names carry neither layout digit nor organ, so the sealed flag picks a
        // separate set for each layout.
        const QString line = sealed ? QStringLiteral("QRShape366") : QStringLiteral("QRShape265");
        const QString caption = sealed ? QStringLiteral("QRLabel689") : QStringLiteral("QRLabel521");
        const QString note1 = sealed ? QStringLiteral("QRLabel690") : QStringLiteral("QRLabel522");
        const QString note2 = sealed ? QStringLiteral("QRLabel691") : QStringLiteral("QRLabel523");
        // Splits the result column in two: the findings memo ends at t + 42, the line lies at t +
        // 44, and the tissue diagnosis with its own memo "2" fills the rest.
        b.addHLine(line, {66, t + 44, 74, 0}).setPen(0.2);
        b.addLabel(caption, {68, t + 45, 40, 5}, "조  직  진  단", ofSmall);
        b.addMemo(n("qm_rlt") + u'2', {68, t + 51, 70, 15}, ofSmall);
        b.addLabel(note1, {68, t + 67, 50, 4}, "※ 조직진단 실시하지 않았을", ofTiny);
        b.addLabel(note2, {68, t + 71, 50, 4}, "경우 삭제", ofTiny);
        break;
    }
    case 3:
        b.addLabel(n("ql_exam"), {18, t + 4, 46, 6});
        ofNoticeDate(b, base, 18, t + 11, false);
        ofCaption(b, n("lb_exmx"), {18, t + 20, 46, 12}, "※최대5개(간장질환검사2~3개, 간초음파검사, 혈청알파테아단백검사)");
        b.report().form().label(n("lb_exmx")).setWrap();
        ofCaption(b, n("lb_rsob"), {68, t + 1, 50, 5}, "결    과", ofSmall);
        b.addMemo(n("qm_rlt") + u'1', {68, t + 7, 70, 66}, ofSmall);
        break;
    // Takes organ 4 and also any number without a case of its own.
    default:
        ofCaption(b, n("lb_exnm"), {18, t + 4, 46, 6}, "자궁경부세포검사", ofSmall);
        ofNoticeDate(b, base, 18, t + 11, true);
        ofCaption(b, n("lb_rsob"), {68, t + 1, 50, 5}, "세포검사 결과", ofSmall);
        b.addMemo(n("qm_rlt") + u'1', {68, t + 7, 70, 66}, ofSmall);
        break;
    }
}

// ---- record sheets ----------------------------------------------------------------------------

namespace {

// Places the sheet's labels from the top down: captions at the left, labels in
// columns, free texts inside the parentheses of their captions.
class ofFlow {
public:
    // Keeps each label's reset text by name, for printing it and for measuring where its
    // parentheses open. The cursor y_ is in mm; label, caption and inside leave it alone, while
    // rule, columns, examDate, sites, newline and skip move it.
    ofFlow(Band& b, const QList<SheetLabel>& labels, double top) : b_(b), y_(top)
    {
        for (const SheetLabel& l : labels)
            reset_.insert(l.name, l.reset);
    }
    double y() const { return y_; }
    void skip(double mm) { y_ += mm; }
    void rule(const QString& name)
    {
        // The line is drawn at the cursor and the following row starts 1.5 mm lower, so text does
        // not touch it.
        b_.addHLine(name, {0, y_, 190, 0}).setPen(0.2);
        y_ += 1.5;
    }
    void caption(const QString& name, const QString& text, double x = 0, double w = 19)
    {
        ofCaption(b_, name, {x, y_, w, 4.5}, text);
    }
    // A label of the sheet at x on the current line.
    void label(const QString& name, double x, double w)
    {
        // A name not in the sheet's list is added with an empty text, which suits value places
        // such as dates and dots.
        b_.addLabel(name, {x, y_, w, 4.5}, reset_.value(name), ofTiny);
    }
    // A free text inside the parentheses of the label `owner` placed at x.
    void inside(const QString& name, const QString& owner, double x, double w)
    {
        // Uses the current line, so the cursor must stand on the owner's line, and x must be the
        // owner's own x. The offset comes from the owner's reset text; an unknown owner has width
        // 0 and the text would start at x.
        b_.addLabel(name, {x + ofInside(reset_.value(owner)), y_, w, 4.5}, {}, ofTiny);
    }
    // Labels in columns of `width` from x, `perRow` to a line; the lines advance.
    void columns(const QStringList& names, double x, double width, int perRow)
    {
        // The cursor ends below the last row, even when the list is empty or the last row is full.
        // To write on that last row again, callers step back with skip(-4.5) and then call
        // newline. Ten names at five to a row move the cursor 9 mm, and the tenth stands 4.5 mm
        // above its end.
        for (int i = 0; i < names.size(); ++i) {
            if (i && i % perRow == 0)
                newline();
            label(names[i], x + (i % perRow) * width, width - 1);
        }
        newline();
    }
    // Gives the x of the i-th entry of columns for the same x, width and perRow, and says nothing
    // of its row. Entry 9 from 20 with width 34 and five to a row is in column 4, at 156 mm.
    double column(int i, double x, double width, int perRow) const { return x + (i % perRow) * width; }
    void newline(double h = 4.5) { y_ += h; }
    // The date "(" year month-day ")" with the place boxes "내원" and "출장".
    void examDate(const QString& key, const QString& caption, const QStringList& dates, const QString& visit,
                  const QString& trip)
    {
        ofCaption(b_, QStringLiteral("lb_exnm") + key, {20, y_, 40, 4.5}, caption, ofSmall);
        ofCaption(b_, QStringLiteral("lb_exop") + key, {62, y_, 2, 4.5}, "(");
        // One name means the whole date in one label; any other size is taken as year and
        // month-day, so the list must hold one or two names.
        if (dates.size() == 1) {
            label(dates[0], 64, 34);
        } else {
            label(dates[0], 64, 12);
            label(dates[1], 76, 22);
        }
        ofCaption(b_, QStringLiteral("lb_excl") + key, {98, y_, 2, 4.5}, ")");
        label(visit, 104, 4);
        ofCaption(b_, QStringLiteral("lb_exvi") + key, {108, y_, 10, 4.5}, "내원");
        // An examination without a label for "출장" still prints an empty box there, so the row
        // looks the same for all examinations.
        if (!trip.isEmpty())
            label(trip, 120, 4);
        else
            ofCaption(b_, QStringLiteral("lb_extb") + key, {120, y_, 4, 4.5}, "□");
        ofCaption(b_, QStringLiteral("lb_extr") + key, {124, y_, 10, 4.5}, "출장");
        newline(5.5);
    }
    // Site captions "1. 회장 말단부(" with the site's dot inside and ")".
    void sites(const QString& key, const QStringList& captions, const QStringList& dots, double x, double width,
               int perRow)
    {
        // Captions and dots run in parallel, so dots needs at least as many names as captions. "1.
        // 회장 말단부(" at x 20 is 18.55 mm wide, which puts the dot at 38.55 and the closing
        // parenthesis at 42.55.
        for (int i = 0; i < captions.size(); ++i) {
            if (i && i % perRow == 0)
                newline();
            const double sx = column(i, x, width, perRow);
            const QString open = captions[i] + u'(';
            ofCaption(b_, QStringLiteral("lb_site%1_%2").arg(key).arg(i + 1), {sx, y_, ofWidth(open) + 1, 4.5}, open);
            label(dots[i], sx + ofWidth(open), 4);
            ofCaption(b_, QStringLiteral("lb_sitc%1_%2").arg(key).arg(i + 1), {sx + ofWidth(open) + 4, y_, 2, 4.5},
                      ")");
        }
        newline();
    }

private:
    Band& b_;
    double y_;
    QHash<QString, QString> reset_;
};

// Numbers are padded to two digits and both ends are included: "ql_c202" from 1 to 10 gives
// ql_c20201 to ql_c20210. A range with from above to gives an empty list.
QStringList ofNames(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// The judgement block's end: the known-patient box and the recommendation memo.
void ofJudgementEnd(ofFlow& f, Band& b, const QString& s, const QString& patient)
{
    f.label(QStringLiteral("ql_jugtp") + s, 20, 4);
    f.caption(QStringLiteral("lb_jugtp") + s, patient, 25, 40);
    f.newline(6);
    f.caption(QStringLiteral("lb_jugtx") + s, QStringLiteral("권고사항"));
    // The memo takes what is left down to 232 mm, above the note fixed at 234. The cervix sheet
    // arrives at 123.5 and leaves 108.5 mm; the colorectal sheet arrives at 202 and leaves 30 mm,
    // so each further 4.5 mm row there costs a visible part of the memo.
    b.addMemo(QStringLiteral("qm_jugtx") + s, {20, f.y(), 168, 232 - f.y()}, ofTiny);
    ofCaption(b, QStringLiteral("lb_jugtn") + s, {20, 234, 168, 4},
              "※ 판정구분에 따른 판정기준 기입 이외에 별도로 300자 이내로 기입");
}

void ofBreastSheet(Band& b)
{
    ofFlow f(b, BreastSheetLabels(), 46);
    f.rule("qs_exam2");
    f.examDate("2", "유방촬영", {"ql_ord211", "ql_ord212"}, "ql_exmt21", "ql_exmt22");
    f.caption("lb_dens2", "유방실질 분포량");
    f.columns(ofNames("ql_c201", 1, 4), 20, 30, 4);
    // columns has already moved on, so the note goes 4.5 mm back up to stand beside the density
    // choices.
    ofCaption(b, "lb_densn2", {140, f.y() - 4.5, 48, 4.5}, "※ 결과통보 제외항목");
    f.rule("qs_find2");
    f.caption("lb_find2", "판독소견");
    ofCaption(b, "lb_findn2", {140, f.y(), 48, 4.5}, "※ 최대 3개까지 기입");
    f.newline();
    f.columns(ofNames("ql_c202", 1, 10), 20, 34, 5);
    // Returns to the second row, where the tenth finding stands in the last column, to put the
    // typed text inside its parentheses. The newline after it restores the cursor.
    f.skip(-4.5);
    f.inside("ql_c20211", "ql_c20210", f.column(9, 20, 34, 5), 30);
    f.newline();
    f.rule("qs_site2");
    f.caption("lb_site2", "병변위치");
    ofCaption(b, "lb_siten2", {140, f.y(), 48, 12}, "※ 판독소견 번호를 위치에 따라 괄호에 최대 3개까지 기입");
    b.report().form().label("lb_siten2").setWrap();
    f.label("ql_c20301", 28, 4);
    f.caption("lb_c20301", "오른쪽", 32, 14);
    f.label("ql_c20302", 78, 4);
    f.caption("lb_c20302", "왼쪽", 82, 14);
    f.newline();
    // The diagram with one dot on each region, right breast on the left half.
    const QRectF diagram{22, f.y(), 96, 40};
    b.addImage("QRImage5", diagram).setStretch().setPicture(BreastDiagram());
    // Region centres as fractions of one breast's half, in the order of the numbers ① to ⑥ drawn
    // by BreastDiagram and of the position captions below. Moving a region means changing the
    // image and this table together.
    static const QPointF spots[6] = {{0.36, 0.36}, {0.64, 0.36}, {0.36, 0.64}, {0.64, 0.64}, {0.5, 0.5}, {0.13, 0.14}};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) {
            const double half = diagram.width() / 2;
            // The left breast is the mirror of the right.
            const double sx = side == 0 ? spots[i].x() : 1 - spots[i].x();
            // The second term picks the half and the third the place in it. Region ① lies at 22 +
            // 17.28 - 1.5 = 37.78 mm on the right breast and at 22 + 48 + 30.72 - 1.5 = 99.22 mm
            // on the left.
            const double x = diagram.x() + side * half + sx * half - 1.5;
            // Lifts the label by half its 4.5 mm height, which centres it on the region.
            const double y = diagram.y() + spots[i].y() * diagram.height() - 2.25;
            const QString name = QStringLiteral("ql_c204%1%2").arg(side + 1).arg(i + 1);
            b.addLabel(name, {x, y, 4, 4.5}, {}, ofTiny);
        }
    // Passes the 40 mm diagram, which was placed at fixed offsets without moving the cursor, and
    // adds 1 mm.
    f.skip(41);
    f.label("ql_c20501", 20, 4);
    f.caption("lb_c20501", "오른쪽", 24, 14);
    f.label("ql_c20502", 110, 4);
    f.caption("lb_c20502", "왼쪽", 114, 14);
    f.newline();
    static const QStringList positions = {"① 상외측", "② 상내측", "③ 하외측", "④ 하내측", "⑤ 유두하부", "⑥ 액와부"};
    const double y0 = f.y();
    for (int side = 0; side < 2; ++side) {
        const double x0 = 20 + side * 90;
        QStringList dots;
        for (int i = 1; i <= 6; ++i)
            dots << QStringLiteral("ql_c206%1%2").arg(side + 1).arg(i);
        // Each side gets its own cursor starting at y0, so the two blocks stand next to each other
        // and the second does not begin below the first.
        ofFlow col(b, BreastSheetLabels(), y0);
        col.sites(QString::number(side + 1), positions, dots, x0, 28, 3);
        // The ten blanks keep the parentheses open on paper; the typed position starts 14.83 mm
        // into the caption, at 34.83 on the right side's block.
        const QString typed = QStringLiteral("⑦ 직접기입(") + QString(10, u' ') + u')';
        col.caption(QStringLiteral("lb_c2047%1").arg(side + 1), typed, x0, 40);
        col.label(side == 0 ? QStringLiteral("ql_c20417") : QStringLiteral("ql_c20427"), x0 + ofInside(typed), 30);
    }
    // The side cursors did not move f. Each block has two rows of sites and one for the typed
    // position, 13.5 mm, and 1.5 mm of space follows.
    f.skip(15);
    f.rule("qs_judg2");
    f.caption("lb_judg2", "판정구분");
    f.columns(ofNames("ql_jug2", 1, 4), 20, 34, 4);
    ofCaption(b, "lb_judgn2", {20, f.y(), 168, 4}, "※ 검사결과에 따라 판정구분이 다수일 경우 가장 중한 판정구분을 기입");
    f.newline();
    ofJudgementEnd(f, b, "2", "기존 유방암환자");
}

void ofColonSheet(Band& b)
{
    ofFlow f(b, ColonSheetLabels(), 46);
    // The order is that of the dot numbers 01 to 10 in both examinations below, so an entry must
    // not be moved alone.
    const QStringList siteCaptions = {"1. 회장 말단부", "2. 맹장",    "3. 상행 결장", "4. 간만곡", "5. 횡행 결장",
                                      "6. 비 만곡",     "7. 하행 결장", "8. 에스 결장", "9. 직장",  "10. 항문"};
    f.rule("qs_fobt3");
    f.examDate("31", "분변잠혈반응검사", {"ql_ord311"}, "ql_exmt31", "ql_exmt32");
    f.label("ql_c30101", 20, 4);
    f.caption("lb_c30101", "정성검사", 24, 16);
    f.columns({"ql_c30201", "ql_c30202"}, 42, 20, 2);
    f.label("ql_c30102", 20, 4);
    f.caption("lb_c30102", "정량검사", 24, 16);
    f.columns({"ql_c30301", "ql_c30302"}, 42, 20, 2);
    // Back to the quantitative row, to the right of its two choices, for the measured value and
    // its reference.
    f.skip(-4.5);
    const QString measured = QStringLiteral("검사결과: (        ng/ml) [기준치: (        ng/ml 이하)]");
    f.caption("lb_c30303", measured, 84, 100);
    // The caption has two pairs of parentheses, so both prefixes are measured here: the value
    // starts at 84 + 13.6 = 97.6 mm and the reference at 128.57. The prefixes repeat the caption's
    // text, blanks included, and must change with it.
    f.label("ql_c30303", 84 + ofWidth(QStringLiteral("검사결과: (")), 10);
    f.label("ql_c30304", 84 + ofWidth(QStringLiteral("검사결과: (        ng/ml) [기준치: (")), 10);
    f.newline();

    struct Exam {
        const char *key, *name, *date1, *date2, *place, *options, *size, *boxes, *typed, *dots, *need, *needCaption;
    };
    // Both examinations share one row pattern and differ in their label names, so the loop below
    // lays out either from its entry.
    const Exam exams[] = {
        {.key = "32",
         .name = "대장이중조영검사",
         .date1 = "ql_ord321",
         .date2 = "ql_ord322",
         .place = "ql_exmt33",
         .options = "ql_c304",
         .size = "ql_c30421",
         .boxes = "ql_c305",
         .typed = "ql_c30511",
         .dots = "ql_c306",
         .need = "ql_c307",
         .needCaption = "대장내시경 필요여부"},
        {.key = "33",
         .name = "대장내시경검사",
         .date1 = "ql_ord331",
         .date2 = "ql_ord332",
         .place = "ql_exmt34",
         .options = "ql_c308",
         .size = "ql_c30821",
         .boxes = "ql_c309",
         .typed = "ql_c30911",
         .dots = "ql_c310",
         .need = "ql_c311",
         .needCaption = "조직진단 필요여부"},
    };
    for (const Exam& e : exams) {
        const QString key = QLatin1String(e.key);
        f.rule("qs_exam" + key);
        // Passes no label for "출장", so examDate prints the plain box.
        f.examDate(key, QString::fromUtf8(e.name), {e.date1, e.date2}, e.place, {});
        f.caption("lb_find" + key, "검사결과");
        const QStringList options = ofNames(e.options, 1, 5);
        f.label(options[0], 20, 20);
        // The polyp choice needs 100 mm because its caption holds further places, so the first two
        // choices are set by hand and the other three go to columns on the next row.
        f.label(options[1], 40, 100);
        f.label(e.size, 40 + ofWidth(QStringLiteral("② 대장용종(크기:")), 9);  // before "mm"
        if (key == u"33") {
            // The excision boxes in front of "실시" and "미실시" of the polyp caption.
            const QString caption = QStringLiteral("② 대장용종(크기:        mm/절제처치      ");
            // The box is 4 mm wide and starts 4 mm before "실시", so it ends where the word begins:
            // 40 + 51.97 - 4 = 87.97 mm. The second box follows the word and its two blanks at
            // 99.39.
            f.label("ql_c30822", 40 + ofWidth(caption) - 4, 4);
            f.label("ql_c30823", 40 + ofWidth(caption + QStringLiteral("실시  ")), 4);
        }
        f.newline();
        f.columns(options.mid(2), 20, 34, 3);
        f.caption("lb_deta" + key, "기타 세부");
        f.columns(ofNames(e.boxes, 1, 10), 20, 42, 4);
        f.skip(-4.5);
        // Ten boxes at four to a row end in the second column of the third row, so the tenth and
        // its typed text stand at 62 mm.
        f.inside(e.typed, QLatin1String(e.boxes) + QStringLiteral("10"), f.column(9, 20, 42, 4), 30);
        f.newline();
        f.caption("lb_site" + key, "병변위치");
        f.sites(key, siteCaptions, ofNames(e.dots, 1, 10), 20, 34, 5);
        f.caption("lb_need" + key, QString::fromUtf8(e.needCaption), 20, 36);
        f.columns(ofNames(e.need, 1, 2), 58, 22, 2);
    }

    f.rule("qs_tiss3");
    f.caption("lb_tiss3", "조직진단");
    f.columns(ofNames("ql_c312", 1, 7), 20, 42, 4);
    f.caption("lb_canc3", "암종류");
    // The long tenth type takes two columns; the direct entry the third.
    f.columns(ofNames("ql_c313", 1, 9), 20, 56, 3);
    f.label("ql_c31310", 20, 110);
    // 132 is the third column, 20 + 2 × 56. The cursor is still on the row of the tenth type,
    // since label does not advance it.
    f.label("ql_c31311", 132, 56);
    f.inside("ql_c31312", "ql_c31311", 132, 30);
    f.newline();
    f.caption("lb_etct3", "기타");
    f.columns(ofNames("ql_c314", 1, 5), 20, 56, 3);
    f.skip(-4.5);
    f.inside("ql_c31406", "ql_c31405", f.column(4, 20, 56, 3), 30);
    f.newline();

    f.rule("qs_judg3");
    f.caption("lb_judg3", "판정구분");
    f.caption("lb_jug30", "분변잠혈반응검사만 실시한 경우", 20, 50);
    f.columns({"ql_jug301", "ql_jug302"}, 72, 22, 2);
    // Numbers 11 to 15 form a second group of judgements, apart from 01 and 02, which belong to
    // the occult blood test alone.
    f.columns(ofNames("ql_jug3", 11, 15), 20, 30, 5);
    f.skip(-4.5);
    f.inside("ql_jug316", "ql_jug315", f.column(4, 20, 30, 5), 28);
    f.newline();
    ofJudgementEnd(f, b, "3", "기존 대장암환자");
}

void ofLiverSheet(Band& b)
{
    ofFlow f(b, LiverSheetLabels(), 46);
    f.rule("qs_test4");
    f.examDate("41", "간장질환검사", {"ql_ord411", "ql_ord412"}, "ql_exmt41", "ql_exmt42");
    f.caption("lb_alt4", "ALT(SGPT)", 20, 20);
    f.label("ql_c40101", 42, 20);
    f.caption("lb_altu4", "U/L", 62, 10);
    f.newline();
    struct Virus {
        const char *key, *caption, *boxes, *general, *precise;
    };
    // Both viruses share the row pattern: a general test with two choices and a precise test with
    // two choices, each behind its own box.
    for (const Virus& v : {Virus{.key = "b",
                          .caption = "B형 간염바이러스 표면항원 (HBsAg)",
                          .boxes = "ql_c402",
                          .general = "ql_c403",
                          .precise = "ql_c404"},
                           Virus{.key = "c",
                           .caption = "C형 간염바이러스 항체(Anti-HCV Ab)",
                           .boxes = "ql_c405",
                           .general = "ql_c406",
                           .precise = "ql_c407"}}) {
        const QString key = QLatin1String(v.key);
        f.caption("lb_vir" + key, QString::fromUtf8(v.caption), 20, 80);
        f.newline();
        const QStringList boxes = ofNames(v.boxes, 1, 2);
        f.label(boxes[0], 24, 4);
        f.caption("lb_vig" + key, "일반", 28, 10);
        f.columns(ofNames(v.general, 1, 2), 40, 36, 2);
        f.label(boxes[1], 24, 4);
        // Hepatitis B fits the box, the word and the choices on one row. Hepatitis C also prints a
        // value and a reference, so its precise choices go one row lower.
        if (key == u"b") {
            f.caption("lb_vip" + key, "정밀", 28, 10);
        } else {
            const QString precise = QStringLiteral("정밀 : 검사결과 (       ) 검사기관 기준치 (       )이하");
            f.caption("lb_vip" + key, precise, 28, 100);
            f.newline();
            f.skip(-4.5);
            f.label("ql_c40521", 28 + ofWidth(QStringLiteral("정밀 : 검사결과 (")), 9);
            f.label("ql_c40522", 28 + ofWidth(QStringLiteral("정밀 : 검사결과 (       ) 검사기관 기준치 (")), 9);
            f.newline();
        }
        f.columns(ofNames(v.precise, 1, 2), 40, 36, 2);
    }

    f.rule("qs_sono4");
    f.examDate("42", "간초음파검사", {"ql_ord421", "ql_ord422"}, "ql_exmt43", "ql_exmt44");
    f.caption("lb_sono4", "관찰소견");
    ofCaption(b, "lb_sonon4", {150, f.y(), 38, 4.5}, "※ 최대 3개까지 기입");
    f.columns(ofNames("ql_c408", 1, 7), 20, 32, 4);
    f.columns(ofNames("ql_c409", 1, 3), 30, 26, 3);
    const QStringList items = ofNames("ql_c410", 1, 3);
    // Each item's label stays on the cursor's row and its choices follow from 52 mm; the columns
    // call then moves to the next item.
    f.label(items[0], 30, 20);
    f.columns(ofNames("ql_c411", 1, 4), 52, 30, 4);
    f.label(items[1], 30, 20);
    f.columns(ofNames("ql_c412", 1, 8), 52, 12, 8);
    f.label(items[2], 30, 20);
    f.columns(ofNames("ql_c413", 1, 3), 52, 30, 3);
    f.columns(ofNames("ql_c414", 1, 5), 30, 30, 5);
    f.skip(-4.5);
    f.inside("ql_c41406", "ql_c41405", f.column(4, 30, 30, 5) - 16, 20);
    f.newline();

    f.rule("qs_afp4");
    f.examDate("43", "혈청알파태아단백검사", {"ql_ord431"}, "ql_exmt45", "ql_exmt46");
    f.label("ql_c41501", 20, 4);
    f.caption("lb_c41501", "정성법", 24, 14);
    f.columns(ofNames("ql_c416", 1, 2), 40, 22, 2);
    f.label("ql_c41502", 20, 4);
    f.caption("lb_c41502", "정량법", 24, 14);
    const QString result = QStringLiteral("1. 검사결과: (       )");
    f.caption("lb_c41701", result, 40, 40);
    // The value stands at 40 + 17.32 = 57.32 mm, in the seven blanks of the caption.
    f.label("ql_c41701", 40 + ofInside(result), 9);
    f.caption("lb_c41702", "2. 검사단위:", 82, 20);
    f.label("ql_c41702", 102, 4);
    f.caption("lb_c41702u", "ng/ml", 106, 12);
    f.label("ql_c41703", 120, 4);
    f.caption("lb_c41703u", "IU/ml", 124, 12);
    f.newline();
    const QString reference = QStringLiteral("3. 검사기관 기준치: (       ) 이하");
    f.caption("lb_c41704", reference, 40, 60);
    f.label("ql_c41704", 40 + ofInside(reference), 9);
    f.newline();

    f.rule("qs_judg4");
    f.caption("lb_judg4", "판정구분");
    f.columns(ofNames("ql_jug4", 1, 4), 20, 40, 4);
    f.skip(-4.5);
    f.inside("ql_jug405", "ql_jug404", f.column(3, 20, 40, 4), 24);
    f.newline();
    f.caption("lb_jugor4", "또는", 20, 10);
    f.newline();
    // A second set of four judgements, numbered from 11, printed below "또는" as the alternative to
    // the first; each set ends in a choice with typed text.
    f.columns(ofNames("ql_jug4", 11, 14), 20, 40, 4);
    f.skip(-4.5);
    f.inside("ql_jug415", "ql_jug414", f.column(3, 20, 40, 4), 24);
    f.newline();
    ofJudgementEnd(f, b, "4", "기존 간암환자");
}

void ofCervixSheet(Band& b)
{
    ofFlow f(b, CervixSheetLabels(), 46);
    f.rule("qs_exam5");
    f.examDate("5", "자궁경부세포검사", {"ql_ord511", "ql_ord512"}, "ql_exmt51", "ql_exmt52");
    f.caption("lb_c501", "검체상태");
    f.columns(ofNames("ql_c501", 1, 2), 40, 24, 2);
    f.caption("lb_c502", "선상피세포 유무");
    f.columns(ofNames("ql_c502", 1, 2), 40, 24, 2);
    f.caption("lb_c503", "유형별 진단");
    f.columns(ofNames("ql_c503", 1, 2), 40, 34, 2);
    f.label("ql_c50303", 40, 120);
    f.inside("ql_c50331", "ql_c50303", 40, 40);
    f.newline();
    f.label("ql_c50401", 40, 4);
    f.caption("lb_c50401", "편평상피세포 이상", 44, 40);
    f.newline();
    const QStringList squamous = ofNames("ql_c505", 1, 4);
    f.label(squamous[0], 48, 100);
    const QString atypical = QStringLiteral("ⓐ 비정형 편평상피세포 (");
    // Two boxes inside one caption: 48 + 28.42 = 76.42 mm, right after the parenthesis, and 87.56
    // after the blanks and "일반".
    f.label("ql_c50511", 48 + ofWidth(atypical), 4);
    f.label("ql_c50512", 48 + ofWidth(atypical + QStringLiteral("    일반 ")), 4);
    f.newline();
    f.columns(squamous.mid(1), 48, 46, 3);
    f.label("ql_c50402", 40, 4);
    f.caption("lb_c50402", "선상피세포 이상", 44, 40);
    f.newline();
    f.columns(ofNames("ql_c506", 1, 4), 48, 46, 3);
    f.skip(-4.5);
    // The fourth choice wraps to the start of the second row, so column(3) gives 48 again and the
    // text belongs on that row.
    f.inside("ql_c50641", "ql_c50604", f.column(3, 48, 46, 3), 34);
    f.newline();
    f.caption("lb_c507", "추가소견");
    f.columns(ofNames("ql_c507", 1, 6), 40, 36, 4);
    f.skip(-4.5);
    f.inside("ql_c50761", "ql_c50706", f.column(5, 40, 36, 4), 34);
    f.newline();
    f.rule("qs_judg5");
    f.caption("lb_judg5", "판정구분");
    f.columns(ofNames("ql_jug5", 1, 5), 20, 40, 4);
    f.skip(-4.5);
    f.inside("ql_jug551", "ql_jug505", f.column(4, 20, 40, 4), 30);
    f.newline();
    ofJudgementEnd(f, b, "5", "기존 자궁경부암환자");
}

}  // namespace

void AddOrganSheetPlaces(Band& b, int organ)
{
    switch (organ) {
    case 1: ofBreastSheet(b); break;
    case 2: ofColonSheet(b); break;
    case 3: ofLiverSheet(b); break;
    default: ofCervixSheet(b); break;
    }
}

const QImage& BreastDiagram()
{
    // Drawn on the first call and kept for the life of the program; callers share the one image by
    // reference. Drawing text with QFont needs the GUI application to exist by then.
    static const QImage image = [] {
        QImage img(960, 400, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 3));
        QFont font(QStringLiteral("굴림체"));
        font.setPixelSize(46);
        font.setBold(true);
        p.setFont(font);
        static const char* const numbers[6] = {"①", "②", "③", "④", "⑤", "⑥"};
        for (int side = 0; side < 2; ++side) {
            const double ox = side * 480;
            // Takes an x of the right breast and mirrors it for the left one: 195 stays 195 on
            // side 0 and becomes 480 + 285 = 765 on side 1. Both sides are thus drawn from one set
            // of numbers.
            auto mx = [side, ox](double x) { return ox + (side == 0 ? x : 480 - x); };
            const QPointF c(mx(240), 200);
            const double r = 150;
            p.drawEllipse(c, r, r);
            p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
            // The white fill hides the crossing lines inside the small circle, so it must be drawn
            // after them. The brush is then cleared, or the tail would be filled as well.
            p.setBrush(Qt::white);
            p.drawEllipse(c, 40, 40);
            p.setBrush(Qt::NoBrush);
            // The tail towards the axilla, from the upper outer quarter.
            QPainterPath tail;
            // Starts on the circle at 45 degrees: 150 × 0.707 is about 106, left of and above the
            // centre (240, 200).
            tail.moveTo(mx(240 - 106), 94);
            tail.quadTo(QPointF(mx(60), 40), QPointF(mx(30), 20));
            p.drawPath(tail);
            // Region numbers next to each region's dot.
            const QPointF at[6] = {{mx(195), 92}, {mx(285), 92}, {mx(195), 308}, {mx(285), 308}, {mx(240), 272}, {mx(28), 82}};
            for (int i = 0; i < 6; ++i)
                p.drawText(QRectF(at[i].x() - 30, at[i].y() - 28, 60, 56), Qt::AlignCenter, QString::fromUtf8(numbers[i]));
        }
        return img;
    }();
    return image;
}

}  // namespace cancerreport
