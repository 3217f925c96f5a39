/*
 * Draws the student statistics as one A4 page in a single title band, measured in millimetres. The
 * row labels come from StatisticsTableLabels, the list the screen grid also uses, while the
 * heading rows have labels of their own here. Lines, labels and value places are all worked out
 * from the same column rules, top and row height, so a change to one of these moves them together.
 * No records are read: the value places get a fixed text.
 */
#include "screens/statistics/TTNG040F2.h"

#include "screens/statistics/TTNG040F1Rules.h"

namespace tng040 {

using report::Align;
using report::Font;

namespace {

// Columns of the drawn table in millimetres: three label columns, five values.
const QList<double> kTng040Rules = {10, 30, 55, 95, 115, 135, 155, 175, 200};
// The top is that of the first category row. The two heading rows lie above it, from 42 to 52.
constexpr double kTng040Top = 52, kTng040Row = 5;

}  // namespace

// The caller owns the returned form. Value places are named by table row and column, so
// "ql_val5_3" matches row 5, column 3 of the screen grid.
std::unique_ptr<report::Form> MakeStudentForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TTNG040F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = Font::pt(QStringLiteral("굴림체"), 8);
    report::Band& b = r.addTitle(QStringLiteral("TitleBand1"), 285);
    b.addImage(QStringLiteral("QRImage1"), {10, 5, 40, 12});
    b.addLabel(QStringLiteral("ql_title"), {55, 8, 100, 10}, QStringLiteral("학생건강검진통계표"),
               Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_kind"), {150, 11, 45, 6}, QStringLiteral("<일반+표본학교>"));
    b.addLabel(QStringLiteral("ql_year"), {10, 24, 14, 6}, QStringLiteral("0000"));
    b.addLabel(QStringLiteral("ql_yearlb"), {24, 24, 12, 6}, QStringLiteral("년도"));
    const QStringList boxes = {"□초", "□중", "□고", "□남", "□여"};
    // The five boxes start at 40, 52, 64, 76 and 88 and end at 99, short of the next label at 110.
    for (int k = 0; k < boxes.size(); ++k)
        b.addLabel(QStringLiteral("ql_box%1").arg(k + 1), {40.0 + 12 * k, 24, 11, 6}, boxes[k]);
    b.addLabel(QStringLiteral("ql_orglb"), {110, 24, 20, 6}, QStringLiteral("기관명 :"));
    b.addLabel(QStringLiteral("ql_orgnme"), {130, 24, 70, 6});
    // Heading rows.
    const double left = kTng040Rules.first(), right = kTng040Rules.last(), top = kTng040Top - 2 * kTng040Row;
    // 43 rows are 2 heading and 41 category rows: 215 mm, from 42 down to 257.
    b.addBox(QStringLiteral("qs_frame"), {left, top, right - left, 43 * kTng040Row});
    b.addLabel(QStringLiteral("ql_head0"), {left, top + 2, kTng040Rules[3] - left, 6}, QStringLiteral("구        분"))
        .setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head1"), {kTng040Rules[3], top, 40, 5}, QStringLiteral("초등학교")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head2"), {kTng040Rules[3], top + 5, 20, 5}, QStringLiteral("1학년")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head3"), {kTng040Rules[4], top + 5, 20, 5}, QStringLiteral("2학년")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head4"), {kTng040Rules[5], top, 20, 5}, QStringLiteral("중학교")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head5"), {kTng040Rules[5], top + 5, 20, 5}, QStringLiteral("1학년")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head6"), {kTng040Rules[6], top, 20, 5}, QStringLiteral("고등학교")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head7"), {kTng040Rules[6], top + 5, 20, 5}, QStringLiteral("1학년")).setAlign(Align::Center);
    b.addLabel(QStringLiteral("ql_head8"), {kTng040Rules[7], top + 2, 25, 6}, QStringLiteral("합    계")).setAlign(Align::Center);
    // Starts at the fourth rule and leaves out the last. The frame draws the outer edges, and the
    // label columns get no lines because their labels span differing widths.
    for (int i = 3; i < kTng040Rules.size() - 1; ++i)
        b.addVLine(QStringLiteral("qs_col%1").arg(i), {kTng040Rules[i], top, 0, 43 * kTng040Row});
    // The 41 category rows: their labels as on the screen, five value places each.
    for (const TableLabel& l : StatisticsTableLabels()) {
        if (l.row < 2)
            continue;
        // Table row 2 is the first category row. A label at row 15, column 1 over two columns
        // starts at x 30 and y 117, and is 95 - 30 - 2 = 63 wide.
        const double x = kTng040Rules[l.col], y = kTng040Top + (l.row - 2) * kTng040Row;
        b.addLabel(QStringLiteral("ql_cat%1_%2").arg(l.row).arg(l.col),
                   {x + 1, y, kTng040Rules[l.col + l.colSpan] - x - 2, l.rowSpan * kTng040Row}, l.text);
    }
    for (int row = 0; row < 41; ++row) {
        const double y = kTng040Top + row * kTng040Row;
        // Each line is the upper edge of its row; the frame closes the last one at the bottom.
        b.addHLine(QStringLiteral("qs_row%1").arg(row), {left, y, right - left, 0});
        // c + 3 is the grid column, and rules 3 + c and 4 + c are its edges; c = 4 reaches the
        // last rule.
        for (int c = 0; c < 5; ++c)
            b.addLabel(QStringLiteral("ql_val%1_%2").arg(row + 2).arg(c + 3),
                       {kTng040Rules[3 + c] + 1, y + 0.5, kTng040Rules[4 + c] - kTng040Rules[3 + c] - 2, 4},
                       QStringLiteral("0,000"))
                .setAlign(Align::Right);
    }
    // Gives 52 + 205 + 4 = 261. The third note starts at 276 and ends at 281, within the band
    // height of 285.
    const double foot = kTng040Top + 41 * kTng040Row + 4;
    b.addLabel(QStringLiteral("ql_note0"), {left, foot, 60, 5}, QStringLiteral("※ 작성방법"));
    const QStringList notes = {"1. 이 통계표는 항목별 질환 또는 이상이 있는 학생수만 기재합니다.",
                               "2. 시력의 교정대상은 어느 한쪽의 나안시력이 0.6이하인 학생수를 기재합니다.",
                               "3. 검사인원은 보고일 현재 당해학교 재학생 기준으로 작성(전출은 제외, 전입은 추가)"};
    for (int k = 0; k < notes.size(); ++k)
        b.addLabel(QStringLiteral("ql_note%1").arg(k + 1), {left + 3, foot + 5 * (k + 1), right - left - 3, 5}, notes[k]);
    return form;
}

}  // namespace tng040
