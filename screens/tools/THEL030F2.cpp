/*
 * Builds and fills the two printed pages of the notification screen: QuickRep1, the notice for one
 * examinee, and QuickRep2, the list for a workplace. MakeNoticeForm places all items once; a Fill
 * function then puts in the page's texts and hands over its rows, and the detail band's onPrint
 * handler copies each row's cells into the band's items. Items are reached by name alone, so a
 * name in a placement table and in its setText or setLines call must match. Row cells are reached
 * by position, so the code that builds a row and the handler that reads it must agree on the
 * order. Places and sizes are in millimetres, inside the margins.
 */
#include "screens/tools/THEL030F2.h"

#include "platform/core/Format.h"
#include "platform/report/Form.h"
#include "platform/report/Places.h"

namespace hel030 {

namespace {

using report::Align;
using report::Place;

// The placements refer to some of these fonts by address, so they are named objects at namespace
// scope and not temporaries.
const report::Font hel030Body = report::Font::pt("굴림체", 9);
const report::Font hel030Small = report::Font::pt("굴림체", 8);
const report::Font hel030Section = report::Font::pt("굴림체", 11).setBold();
const report::Font hel030Title = report::Font::pt("굴림체", 18).setBold().setUnderline();

// The section captions of the classes, in their order on the page.
const char* const kHel030Sections[hel::NoticeClasses] = {"◈ 흉부방사선 ◈", "◈ 간장질환 ◈",
                                                        "◈ DMF, TCE, 납, DMAA ◈", "◈ 빈혈 ◈"};

// The listed columns' left edges and widths on the landscape page.
struct Hel030Column {
    // UTF-8 text, turned into a QString when the header labels are made.
    const char* heading;
    // Left edge and width in millimetres, measured from the left margin.
    double x, w;
};
// The columns join without gaps: each x is the previous x plus its width, as in 10 + 22 = 32, and
// the last ends at 263 + 14 = 277, the landscape width of 297 less two margins of 10. Widening one
// means moving those after it and taking the space from another. The detail band addresses them by
// index, so their order is fixed too.
const Hel030Column kHel030Columns[] = {{"순번", 0, 10},      {"검진일자", 10, 22}, {"사원번호", 32, 22},
                                       {"사원명", 54, 26},   {"나이", 80, 10},     {"성별", 90, 10},
                                       {"검사결과", 100, 55}, {"소    견", 155, 50}, {"통보일자", 205, 22},
                                       {"통보자", 227, 18},  {"담당자", 245, 18},  {"비    고", 263, 14}};

// Serves the logos and the doctor's stamp. An empty file name clears the picture instead of being
// passed on as a file to load.
void hel030Logo(report::Form& f, const QString& name, const QString& file)
{
    if (file.isEmpty())
        f.image(name).clearPicture();
    else
        f.setPicture(name, file);
}

// Splitting an empty string would give one empty line, so that case returns no lines at all. Blank
// lines inside a text are kept: A, two breaks and B make three entries.
QStringList hel030Lines(const QString& text)
{
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

// Portrait A4 less two margins of 10 leaves 190 mm, the right limit for the items here. In the
// tables, names ending in lb are fixed captions; the same name without it is the value that
// FillExamineeReport sets.
void hel030ExamineeReport(report::Form& form)
{
    report::Report& r =
        form.addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait().margins(10, 10, 10, 10),
                       report::Unit::Mm);
    r.font = hel030Body;
    // The frame runs from 25 to 65 and the band is 66 high. The memo for the hazard factors ends
    // at 64, so it stays within the frame; raising its height means raising the frame and the band
    // as well.
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand1"), 66);
    report::placeAll(
        head, {{.name = "QRImage1", .x = 0, .y = 0, .w = 40, .h = 10.6, .kind = Place::Image},
               {.name = "ql_title",
                .x = 0,
                .y = 12,
                .w = 190,
                .h = 10,
                .kind = Place::Label,
                .text = " 즉시 통보 현황 ",
                .font = &hel030Title,
                .align = Align::Center,
                .flags = Place::Fixed},
               {.name = "qs_idbox",
                .x = 0,
                .y = 25,
                .w = 190,
                .h = 40,
                .kind = Place::Box,
                .font = nullptr,
                .align = {},
                .pen = 0.3},
               {.name = "ql_patnmelb", .x = 2, .y = 27, .w = 20, .h = 5, .kind = Place::Label, .text = "성    명"},
               {.name = "ql_patnme", .x = 22, .y = 27, .w = 40, .h = 5},
               {.name = "ql_empnumlb", .x = 64, .y = 27, .w = 18, .h = 5, .kind = Place::Label, .text = "사원번호"},
               {.name = "ql_empnum", .x = 82, .y = 27, .w = 30, .h = 5},
               {.name = "ql_resnolb", .x = 114, .y = 27, .w = 18, .h = 5, .kind = Place::Label, .text = "주민번호"},
               {.name = "ql_resno", .x = 132, .y = 27, .w = 40, .h = 5},
               {.name = "ql_telnolb", .x = 2, .y = 34, .w = 20, .h = 5, .kind = Place::Label, .text = "전화번호"},
               {.name = "ql_telno", .x = 22, .y = 34, .w = 40, .h = 5},
               {.name = "ql_ipsadtlb", .x = 64, .y = 34, .w = 18, .h = 5, .kind = Place::Label, .text = "입사일자"},
               {.name = "ql_ipsadt", .x = 82, .y = 34, .w = 30, .h = 5},
               {.name = "ql_custnmlb", .x = 2, .y = 41, .w = 20, .h = 5, .kind = Place::Label, .text = "사업장명"},
               {.name = "ql_custnm", .x = 22, .y = 41, .w = 90, .h = 5},
               {.name = "ql_deptnmlb", .x = 114, .y = 41, .w = 18, .h = 5, .kind = Place::Label, .text = "부 서 명"},
               {.name = "ql_deptnm", .x = 132, .y = 41, .w = 56, .h = 5},
               {.name = "ql_pkgnmelb", .x = 2, .y = 48, .w = 20, .h = 5, .kind = Place::Label, .text = "유해인자"},
               {.name = "qm_pkgnme", .x = 22, .y = 48, .w = 166, .h = 16, .kind = Place::Memo, .font = &hel030Small}});

    // One band per class that has a result, in class order.
    report::Band& section = r.addDetail(QStringLiteral("QRBand2"), 36);
    // Two frames of 94 with a gap of 2 fill the width: 0 to 94 and 96 to 190. They end at 8 + 27 =
    // 35 in a band of 36, which leaves 1 mm before the next section. Each memo lies 2 mm inside
    // its frame on the left and right.
    report::placeAll(
        section,
        {{.name = "ql_section", .x = 0, .y = 1, .w = 190, .h = 6, .kind = Place::Label, .font = &hel030Section},
         {.name = "qs_resultbox",
          .x = 0,
          .y = 8,
          .w = 94,
          .h = 27,
          .kind = Place::Box,
          .font = nullptr,
          .align = {},
          .pen = 0.3},
         {.name = "ql_resultlb", .x = 2, .y = 9, .w = 40, .h = 5, .kind = Place::Label, .text = "⊙ 검사결과"},
         {.name = "qm_result", .x = 2, .y = 15, .w = 90, .h = 19, .kind = Place::Memo},
         {.name = "qs_remarkbox",
          .x = 96,
          .y = 8,
          .w = 94,
          .h = 27,
          .kind = Place::Box,
          .font = nullptr,
          .align = {},
          .pen = 0.3},
         {.name = "ql_remarklb", .x = 98, .y = 9, .w = 40, .h = 5, .kind = Place::Label, .text = "⊙ 소견"},
         {.name = "qm_remark", .x = 98, .y = 15, .w = 90, .h = 19, .kind = Place::Memo}});
    // One set of items serves every section, so the texts are replaced each time the band is
    // printed. The cells are caption, result and remark, in the order FillExamineeReport appends
    // them.
    section.onPrint([](report::BandPrint& p) {
        p.form.setText(QStringLiteral("ql_section"), p.cell(0));
        p.form.setLines(QStringLiteral("qm_result"), hel030Lines(p.cell(1)));
        p.form.setLines(QStringLiteral("qm_remark"), hel030Lines(p.cell(2)));
    });

    // As a page footer this block, with the signatures and the legend, belongs to the page and not
    // to a section. Its lowest legend line ends at 52 + 4 = 56, within the 62 of the band.
    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand7"), 62);
    // The legend stands in four columns of 46, starting every 48 mm: 0, 48, 96 and 144, the last
    // ending at 190. Its limits are printed words only; nothing here compares a result with them,
    // so a change to the rule that selects the visits has to be repeated in these texts by hand.
    report::placeAll(
        foot,
        {{.name = "ql_orddatlb", .x = 0, .y = 1, .w = 20, .h = 5, .kind = Place::Label, .text = "검진일자"},
         {.name = "ql_orddat", .x = 20, .y = 1, .w = 30, .h = 5},
         {.name = "ql_hosnmelb", .x = 52, .y = 1, .w = 20, .h = 5, .kind = Place::Label, .text = "검진기관"},
         {.name = "ql_hosnme", .x = 72, .y = 1, .w = 70, .h = 5},
         {.name = "ql_doctorlb", .x = 0, .y = 8, .w = 20, .h = 5, .kind = Place::Label, .text = "검 진 의"},
         {.name = "ql_doctor", .x = 20, .y = 8, .w = 40, .h = 5},
         {.name = "ql_docsignlb", .x = 62, .y = 8, .w = 25, .h = 5, .kind = Place::Label, .text = "서명 또는 인"},
         {.name = "QRImage2", .x = 88, .y = 5, .w = 20, .h = 12, .kind = Place::Image},
         {.name = "ql_caldatlb", .x = 0, .y = 19, .w = 20, .h = 5, .kind = Place::Label, .text = "통보일자"},
         {.name = "ql_caldat", .x = 20, .y = 19, .w = 30, .h = 5},
         {.name = "ql_calnmelb", .x = 52, .y = 19, .w = 20, .h = 5, .kind = Place::Label, .text = "담 당 자"},
         {.name = "ql_calnme", .x = 72, .y = 19, .w = 30, .h = 5},
         {.name = "ql_telno1lb", .x = 104, .y = 19, .w = 20, .h = 5, .kind = Place::Label, .text = "전화번호"},
         {.name = "ql_telno1", .x = 124, .y = 19, .w = 50, .h = 5},
         {.name = "ql_chieflb", .x = 0, .y = 26, .w = 20, .h = 5, .kind = Place::Label, .text = "부 서 장"},
         {.name = "ql_chiefsign", .x = 20, .y = 26, .w = 30, .h = 5, .kind = Place::Label, .text = "서명 또는 인"},
         {.name = "ql_calnm2lb", .x = 52, .y = 26, .w = 20, .h = 5, .kind = Place::Label, .text = "통 보 자"},
         {.name = "ql_calnm2", .x = 72, .y = 26, .w = 30, .h = 5},
         {.name = "ql_legend",
          .x = 0,
          .y = 33,
          .w = 190,
          .h = 0,
          .kind = Place::HLine,
          .font = nullptr,
          .align = {},
          .pen = 0.2},
         {.name = "ql_leg1",
          .x = 0,
          .y = 35,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "흉부방사선",
          .font = &hel030Small},
         {.name = "ql_leg11",
          .x = 0,
          .y = 40,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "1. 폐종양",
          .font = &hel030Small},
         {.name = "ql_leg12",
          .x = 0,
          .y = 44,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "2. 폐결핵(CT recom)",
          .font = &hel030Small},
         {.name = "ql_leg13",
          .x = 0,
          .y = 48,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "3. 결절",
          .font = &hel030Small},
         {.name = "ql_leg14",
          .x = 0,
          .y = 52,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "4. ILD",
          .font = &hel030Small},
         {.name = "ql_leg2",
          .x = 48,
          .y = 35,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "간장질환",
          .font = &hel030Small},
         {.name = "ql_leg21",
          .x = 48,
          .y = 40,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "1. r-GTP : 400 이상",
          .font = &hel030Small},
         {.name = "ql_leg22",
          .x = 48,
          .y = 44,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "2. S-GOT : 200 이상",
          .font = &hel030Small},
         {.name = "ql_leg23",
          .x = 48,
          .y = 48,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "3. S-GPT : 200 이상",
          .font = &hel030Small},
         {.name = "ql_leg3",
          .x = 96,
          .y = 35,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "DMF, TCE, 납, DMAA",
          .font = &hel030Small},
         {.name = "ql_leg31",
          .x = 96,
          .y = 40,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "간장질환 문제시",
          .font = &hel030Small},
         {.name = "ql_leg32",
          .x = 96,
          .y = 44,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = " - C1 이상",
          .font = &hel030Small},
         {.name = "ql_leg4",
          .x = 144,
          .y = 35,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "빈    혈",
          .font = &hel030Small},
         {.name = "ql_leg41",
          .x = 144,
          .y = 40,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = "혈색소 ",
          .font = &hel030Small},
         {.name = "ql_leg42",
          .x = 144,
          .y = 44,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = " 남: 10 이하",
          .font = &hel030Small},
         {.name = "ql_leg43",
          .x = 144,
          .y = 48,
          .w = 46,
          .h = 4,
          .kind = Place::Label,
          .text = " 여: 8 이하",
          .font = &hel030Small}});
}

// The item names carry a 2 or differ otherwise from those of the examinee's page. Both reports
// live in one form and setText takes just a name, so an item added here needs a name the other
// page does not use.
void hel030WorkplaceList(report::Form& form)
{
    report::Report& r =
        form.addReport(QStringLiteral("QuickRep2"), report::PageSetup::a4Landscape().margins(10, 10, 10, 10),
                       report::Unit::Mm);
    r.font = hel030Body;
    // The column headings lie between two rules: they start at 28.5, are 4 high and end at 32.5,
    // with the rules at 27 and 33.5. The lower rule is also the top edge of the table, close to
    // the end of the band at 34.
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand8"), 34);
    // The title spans the full 277 and is centred in it. The class name is right-aligned in a
    // field from 157 to 277, so it ends flush with the table.
    report::placeAll(head, {{.name = "QRImage3", .x = 0, .y = 0, .w = 40, .h = 10.6, .kind = Place::Image},
                            {.name = "ql_title2",
                             .x = 0,
                             .y = 10,
                             .w = 277,
                             .h = 10,
                             .kind = Place::Label,
                             .font = &hel030Title,
                             .align = Align::Center,
                             .flags = Place::Fixed},
                            {.name = "ql_clsnme",
                             .x = 157,
                             .y = 21,
                             .w = 120,
                             .h = 5,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Right,
                             .flags = Place::Fixed},
                            {.name = "ql_headtop",
                             .x = 0,
                             .y = 27,
                             .w = 277,
                             .h = 0,
                             .kind = Place::HLine,
                             .font = nullptr,
                             .align = {},
                             .pen = 0.3},
                            {.name = "ql_headbot",
                             .x = 0,
                             .y = 33.5,
                             .w = 277,
                             .h = 0,
                             .kind = Place::HLine,
                             .font = nullptr,
                             .align = {},
                             .pen = 0.3}});
    int k = 0;
    // Headings take their place from the column table, so they follow when a column is moved. They
    // are named ql_head0 to ql_head11, and auto-size is off so that the centring works on the
    // column's width and not on the text's.
    for (const Hel030Column& c : kHel030Columns)
        head.addLabel(QStringLiteral("ql_head%1").arg(k++), {c.x, 28.5, c.w, 4}, QString::fromUtf8(c.heading))
            .setAlign(Align::Center)
            .setAutoSize(false);

    // A row is 10 high: the ordinary items use the line from 1 to 5, and the memos have 8 mm, down
    // to 9.
    report::Band& line = r.addDetail(QStringLiteral("QRBand5"), 10);
    // Column edges are looked up here by index, so inserting a column in the table shifts the
    // meaning of the numbers below.
    const auto col = [](int i) { return kHel030Columns[i]; };
    // Left-aligned texts start 1 mm inside their column to keep off the rule, and the memos keep
    // the same distance on the right: column 6 starts at 100 and is 55 wide, so its memo runs from
    // 101 to 154. The phone has no column of its own; it stands under the name in column 3, from 5
    // to 9, in the small font.
    report::placeAll(line, {{.name = "ql_no",
                             .x = col(0).x,
                             .y = 1,
                             .w = col(0).w,
                             .h = 4,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Center},
                            {.name = "ql_orddat2",
                             .x = col(1).x,
                             .y = 1,
                             .w = col(1).w,
                             .h = 4,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Center},
                            {.name = "ql_empnum2", .x = col(2).x + 1, .y = 1, .w = col(2).w - 1, .h = 4},
                            {.name = "ql_patnme2", .x = col(3).x + 1, .y = 1, .w = col(3).w - 1, .h = 4},
                            {.name = "ql_phone2",
                             .x = col(3).x + 1,
                             .y = 5,
                             .w = col(3).w - 1,
                             .h = 4,
                             .kind = Place::Label,
                             .font = &hel030Small},
                            {.name = "ql_age2",
                             .x = col(4).x,
                             .y = 1,
                             .w = col(4).w,
                             .h = 4,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Center},
                            {.name = "ql_sex2",
                             .x = col(5).x,
                             .y = 1,
                             .w = col(5).w,
                             .h = 4,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Center},
                            {.name = "qm_result2",
                             .x = col(6).x + 1,
                             .y = 1,
                             .w = col(6).w - 2,
                             .h = 8,
                             .kind = Place::Memo,
                             .font = &hel030Small,
                             .align = {},
                             .flags = Place::Stretch},
                            {.name = "qm_remark2",
                             .x = col(7).x + 1,
                             .y = 1,
                             .w = col(7).w - 2,
                             .h = 8,
                             .kind = Place::Memo,
                             .font = &hel030Small,
                             .align = {},
                             .flags = Place::Stretch},
                            {.name = "ql_caldat2",
                             .x = col(8).x,
                             .y = 1,
                             .w = col(8).w,
                             .h = 4,
                             .kind = Place::Label,
                             .font = nullptr,
                             .align = Align::Center},
                            {.name = "ql_user2", .x = col(9).x + 1, .y = 1, .w = col(9).w - 1, .h = 4},
                            {.name = "ql_contact2", .x = col(10).x + 1, .y = 1, .w = col(10).w - 1, .h = 4},
                            {.name = "ql_bigo2", .x = col(11).x + 1, .y = 1, .w = col(11).w - 1, .h = 4},
                            {.name = "ql_closing",
                             .x = 0,
                             .y = 10,
                             .w = 277,
                             .h = 0,
                             .kind = Place::HLine,
                             .font = nullptr,
                             .align = {},
                             .pen = 0.3}});
    // Twelve columns need thirteen rules, hence the <= in the loop. For i = 12 there is no table
    // entry, and the condition supplies the right edge, 277, without reading past the array.
    for (int i = 0; i <= int(std::size(kHel030Columns)); ++i) {
        const double x = i < int(std::size(kHel030Columns)) ? kHel030Columns[i].x : 277;
        // The rule covers the row from 0 to 10, so the pieces of neighbouring rows meet and look
        // like one line down the table.
        line.addVLine(QStringLiteral("ql_rule%1").arg(i), {x, 0, 0, 10});
    }
    // Runs for each printed row and overwrites the items with that row's cells; every item listed
    // is set each time, so nothing is left over from the row before.
    line.onPrint([](report::BandPrint& p) {
        // Pairs each single-line item with its cell index. Result and remark are missing here
        // because they may hold several lines and go through setLines below.
        const std::pair<const char*, int> labels[] = {{"ql_no", LcNumber},       {"ql_orddat2", LcOrddat},
                                                      {"ql_empnum2", LcEmpnum},  {"ql_patnme2", LcPatnme},
                                                      {"ql_phone2", LcPhone},    {"ql_age2", LcAge},
                                                      {"ql_sex2", LcSex},        {"ql_caldat2", LcCaldat},
                                                      {"ql_user2", LcNotifier}};
        for (const auto& [name, cell] : labels)
            p.form.setText(QLatin1String(name), p.cell(cell));
        p.form.setLines(QStringLiteral("qm_result2"), hel030Lines(p.cell(LcResult)));
        p.form.setLines(QStringLiteral("qm_remark2"), hel030Lines(p.cell(LcRemark)));
        // WorkplaceLines fills the indexes 0 to ListCells - 1, and FillWorkplaceList appends the
        // contact, which therefore lands exactly at ListCells.
        p.form.setText(QStringLiteral("ql_contact2"), p.cell(ListCells));  // after the line's own cells
        // The rule at the foot of a row is switched on for the last row alone and closes the
        // table; the rows before it are divided only by the vertical rules. It has to be set for
        // every row, on or off, because the same item is printed each time.
        p.form.setEnabled(QStringLiteral("ql_closing"), p.isLastRow());
    });

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand9"), 8);
    // The number is centred on the full width, around 138.5, while the institution's field on the
    // same line begins at 177, so the two do not meet.
    foot.addPageNumber(QStringLiteral("QRSysData1"), {0, 2, 277, 4}, QStringLiteral("-  {n}  -"))
        .setAlign(Align::Center);
    // Created without text; FillWorkplaceList supplies the institution. The field runs from 177 to
    // 277, and with auto-size off the name stays aligned to the right edge.
    foot.addLabel(QStringLiteral("ql_hosnme2"), {177, 2, 100, 4}).setAlign(Align::Right).setAutoSize(false);
}

}  // namespace

// Turns the listed visits into rows of text for QuickRep2, keeping their order and numbering them
// from 1, so the numbers agree with those in the screen's grid. The contact person is not part of
// a row yet; FillWorkplaceList adds it.
QList<QStringList> WorkplaceLines(const QList<hel::NoticeRow>& rows)
{
    QList<QStringList> out;
    for (int i = 0; i < rows.size(); ++i) {
        const hel::NoticeRow& r = rows[i];
        // Creates ListCells empty strings at once, so each cell can be assigned by its index and
        // one left unset prints as blank.
        QStringList line(ListCells);
        line[LcNumber] = QString::number(i + 1);
        line[LcOrddat] = fmt::Dashed(r.visit.ORDDAT);
        line[LcEmpnum] = r.EMPNUM;
        line[LcPatnme] = r.PATNME;
        // TELNO2 goes first and TELNO1 stands in when it is empty or only spaces. The trimming
        // serves the test; the number is printed as stored.
        line[LcPhone] = r.TELNO2.trimmed().isEmpty() ? r.TELNO1 : r.TELNO2;
        line[LcAge] = r.age;
        line[LcSex] = r.sex;
        // Result and remark keep their line breaks, which the band's handler later splits into
        // memo lines.
        line[LcResult] = r.result;
        line[LcRemark] = r.REMARK;
        line[LcCaldat] = fmt::Dashed(r.CALDAT);
        line[LcNotifier] = r.USERNM;
        out.append(line);
    }
    // With no visits a single blank row is returned, so the table still prints one empty line and,
    // as that row is the last, its closing rule.
    if (out.isEmpty())
        out.append(QStringList(ListCells));
    return out;
}

// The caller owns the form and must keep it until the layout is done, since the reports belong to
// it. Both are always built; the caller fills the one it wants and asks for it by name.
std::unique_ptr<report::Form> MakeNoticeForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("THEL030F2"));
    hel030ExamineeReport(*form);
    hel030WorkplaceList(*form);
    return form;
}

// Sets the items of QuickRep1 only; QuickRep2 of the same form stays unfilled. Visit data comes
// from r.data, while names, contact and dates are taken as the caller passes them.
void FillExamineeReport(report::Form& f, const ExamineeReport& r)
{
    const hel::NoticeReportData& d = r.data;
    hel030Logo(f, QStringLiteral("QRImage1"), r.logoFile);
    f.setText(QStringLiteral("ql_patnme"), d.PATNME);
    f.setText(QStringLiteral("ql_empnum"), d.EMPNUM);
    // Prints just the first seven characters, with a hyphen after the sixth: ABCDEFGHIJKLM becomes
    // ABCDEF-G, and the rest is kept off the page. An empty number stays empty and does not turn
    // into a lone hyphen.
    f.setText(QStringLiteral("ql_resno"), d.RESNO.isEmpty() ? QString() : d.RESNO.left(6) + u'-' + d.RESNO.mid(6, 1));
    f.setText(QStringLiteral("ql_telno"), d.phone);
    f.setText(QStringLiteral("ql_ipsadt"), fmt::Dashed(d.IPSADT));
    f.setText(QStringLiteral("ql_custnm"), r.custnm);
    f.setText(QStringLiteral("ql_deptnm"), d.DEPTNM);
    f.setLines(QStringLiteral("qm_pkgnme"), hel030Lines(r.pkgnme));

    // A class counts by its result: a remark without a result makes no section. With results in
    // classes 0 and 3 there are two rows, the chest X-ray followed by anaemia. results, remarks
    // and the captions share the class index, so their orders must match.
    QList<QStringList> sections;
    for (int c = 0; c < hel::NoticeClasses; ++c)
        if (!d.results[c].isEmpty())
            sections.append({QString::fromUtf8(kHel030Sections[c]), d.results[c], d.remarks[c]});
    f.report(QStringLiteral("QuickRep1")).setRows(report::RowSource::fromRows(sections));

    f.setText(QStringLiteral("ql_orddat"), fmt::Dashed(r.ORDDAT));
    f.setText(QStringLiteral("ql_hosnme"), d.institution);
    f.setText(QStringLiteral("ql_doctor"), r.doctorName);
    // The stamp passes through the logo helper too, so a notice without a chosen doctor prints
    // with the picture cleared.
    hel030Logo(f, QStringLiteral("QRImage2"), r.stampFile);
    f.setText(QStringLiteral("ql_caldat"), fmt::Dashed(r.caldat));
    f.setText(QStringLiteral("ql_calnme"), r.calnme);
    f.setText(QStringLiteral("ql_telno1"), r.telno1);
    f.setText(QStringLiteral("ql_calnm2"), r.calnm2);
}

// Expects lines as WorkplaceLines makes them, each exactly ListCells long; a shorter or longer one
// would put the contact at an index the band does not read.
void FillWorkplaceList(report::Form& f, const WorkplaceList& l)
{
    hel030Logo(f, QStringLiteral("QRImage3"), l.logoFile);
    f.setText(QStringLiteral("ql_title2"), u' ' + l.custnm + QStringLiteral(" 즉시 통보자 현황 "));
    f.setText(QStringLiteral("ql_clsnme"), l.className);
    f.setText(QStringLiteral("ql_hosnme2"), l.institution);
    // The contact person stands on every line.
    QList<QStringList> lines = l.lines;
    // Works on the copy above, because l is const and the caller's lines must stay without the
    // extra cell.
    for (QStringList& line : lines)
        line.append(l.contact);
    f.report(QStringLiteral("QuickRep2")).setRows(report::RowSource::fromRows(lines));
}

}  // namespace hel030
