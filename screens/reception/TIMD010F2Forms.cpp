/*
 * Builds the printed reception forms as one design, fills them with a visit's data and turns a
 * chosen one into a document. MakeReceptionForms creates the reports from tables of placements,
 * FillReceptionForms writes texts into the placed fields by name, and LayoutChosen picks the
 * report for a check box and lays it out. The three run in that order on the same Form. Field
 * names carry their report's number, which keeps them apart within the Form and ties each table to
 * the lines that fill it, so a renamed field has to change in both places.
 */
#include "screens/reception/TIMD010F2Forms.h"
#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Places.h"

namespace rprint {

using namespace report;

namespace {

// The placement tables below store the addresses of these fonts, so they are namespace-scope
// objects that live as long as the program and not locals of the functions that build the reports.
// This 10 point font is also the report font of every form here except report 15.
const Font kImd010f2Text = Font::pt(u"굴림체"_qs, 10);
const Font kImd010f2Small = Font::pt(u"굴림체"_qs, 8);
const Font kImd010f2Title = Font::pt(u"굴림체"_qs, 16).setBold().setUnderline();

// A4 less 10 mm margins.
constexpr double kImd010f2Height = 277;

// Joins a field stem and a report number so that one loop can fill both layouts of the examination
// sheet: "ql_patnm" with "10" gives "ql_patnm10", with "2" it gives "ql_patnm2".
QString imd010f2Name(const char* stem, const QString& rep)
{
    return QLatin1String(stem) + rep;
}

// The overlays printed onto pre-printed stationery: a report of one band each.
Band& imd010f2Overlay(Form& f, const QString& rep, std::initializer_list<Place> places)
{
    // The number becomes part of the report and band names: "16" gives QuickRep16 and QRBand16.
    // Coordinates are millimetres counted from the margins, so a field at x 25 lands 35 mm from
    // the left edge of the paper.
    Report& r = f.addReport(u"QuickRep"_qs + rep, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kImd010f2Text;
    // One title band takes the whole printable height, 297 less two margins of 10, so a field's y
    // counts from the top margin and no other band can push it down.
    Band& b = r.addTitle(u"QRBand"_qs + rep, kImd010f2Height);
    placeAll(b, places);
    // Handed back for report 16, which adds its nine boxes in a loop; the other overlays ignore
    // it.
    return b;
}

void imd010f2Overlays(Form& f)
{
    // The positions follow boxes already printed on the stationery, so a moved field prints
    // outside its box and nothing in the program would report it. The barcode is right-aligned in
    // the 68 mm from x 120 and ends at 188 of the 190 mm available. The package names get a memo
    // 10 mm high in the small font, which leaves room for more than one line.
    Band& b16 = imd010f2Overlay(
        f, u"16"_qs,
        {{.name = "ql_barcd16",
          .x = 120,
          .y = 2,
          .w = 68,
          .h = 13,
          .kind = Place::Barcode,
          .font = nullptr,
          .align = Align::Right,
          .points = 35},
         {.name = "qr_pkgnm16", .x = 8, .y = 20, .w = 110, .h = 10, .kind = Place::Memo, .font = &kImd010f2Small},
         {.name = "ql_patnm16", .x = 25, .y = 34, .w = 60, .h = 5},
         {.name = "ql_custn16", .x = 110, .y = 34, .w = 75, .h = 5},
         {.name = "ql_resno16", .x = 25, .y = 41, .w = 60, .h = 5},
         {.name = "ql_deptn16", .x = 110, .y = 41, .w = 75, .h = 5},
         {.name = "ql_ipsad16", .x = 25, .y = 48, .w = 40, .h = 5},
         {.name = "ql_orddt16", .x = 110, .y = 48, .w = 40, .h = 5},
         {.name = "ql_progn16", .x = 25, .y = 55, .w = 60, .h = 5},
         {.name = "ql_telno16", .x = 110, .y = 55, .w = 60, .h = 5},
         {.name = "ql_addrs16", .x = 25, .y = 62, .w = 160, .h = 5}});
    // Nine narrow boxes 20 mm apart, at x 8, 28 and so on up to 168, named ql_exm161 to ql_exm169.
    // The digit after 16 is the box and not part of the report number. FillReceptionForms runs
    // over the same range 1 to 9, so the two loops have to agree.
    for (int i = 1; i <= 9; ++i)
        b16.addLabel(QStringLiteral("ql_exm16%1").arg(i), {8 + (i - 1) * 20.0, 72, 6, 5});
    // The examinee's name and resident number stand twice on this sheet, at the head and again at
    // y 250. ql_resno51 is the second number field of report 5; there is no report 51.
    imd010f2Overlay(f, u"5"_qs,
                    {{.name = "ql_custn5", .x = 25, .y = 24, .w = 80, .h = 5},
                     {.name = "ql_patnm5", .x = 120, .y = 24, .w = 50, .h = 5},
                     {.name = "ql_patnu5", .x = 120, .y = 29.5, .w = 50, .h = 5},
                     {.name = "ql_resno5", .x = 25, .y = 31, .w = 60, .h = 5},
                     {.name = "ql_pname5", .x = 25, .y = 250, .w = 40, .h = 5},
                     {.name = "ql_resno51", .x = 80, .y = 250, .w = 60, .h = 5}});
    // Barcode and package memo stand where report 16 has them, but the name and the examinee
    // number are fields of their own here. They therefore get the bare name and the bare number,
    // while report 16 gets both joined in one field.
    imd010f2Overlay(
        f, u"3"_qs,
        {{.name = "ql_barcd3",
          .x = 120,
          .y = 2,
          .w = 68,
          .h = 13,
          .kind = Place::Barcode,
          .font = nullptr,
          .align = Align::Right,
          .points = 35},
         {.name = "qr_pkgnm3", .x = 8, .y = 20, .w = 110, .h = 10, .kind = Place::Memo, .font = &kImd010f2Small},
         {.name = "ql_custn3", .x = 25, .y = 34, .w = 80, .h = 5},
         {.name = "ql_patnm3", .x = 120, .y = 34, .w = 50, .h = 5},
         {.name = "ql_patnu3", .x = 120, .y = 39.5, .w = 50, .h = 5},
         {.name = "ql_resno3", .x = 25, .y = 41, .w = 60, .h = 5},
         {.name = "ql_progn3", .x = 25, .y = 48, .w = 80, .h = 5}});
    // This overlay has no barcode and no package memo. Its first four fields stand exactly as on
    // report 5, and the visit date is added at y 37; the lists are separate, so either sheet can
    // be adjusted without touching the other.
    imd010f2Overlay(f, u"6"_qs,
                    {{.name = "ql_custn6", .x = 25, .y = 24, .w = 80, .h = 5},
                     {.name = "ql_patnm6", .x = 120, .y = 24, .w = 50, .h = 5},
                     {.name = "ql_patnu6", .x = 120, .y = 29.5, .w = 50, .h = 5},
                     {.name = "ql_resno6", .x = 25, .y = 31, .w = 60, .h = 5},
                     {.name = "ql_orddt6", .x = 120, .y = 37, .w = 40, .h = 5}});
    // There is no field for the examinee number alone: ql_patnm7 receives name and number together
    // and is 80 mm wide, against 50 mm for the plain name on reports 3, 5 and 6.
    imd010f2Overlay(f, u"7"_qs,
                    {{.name = "ql_barcd7",
                      .x = 120,
                      .y = 2,
                      .w = 68,
                      .h = 13,
                      .kind = Place::Barcode,
                      .font = nullptr,
                      .align = Align::Right,
                      .points = 35},
                     {.name = "ql_patnm7", .x = 25, .y = 24, .w = 80, .h = 5},
                     {.name = "ql_resno7", .x = 25, .y = 31, .w = 60, .h = 5},
                     {.name = "ql_deptn7", .x = 120, .y = 31, .w = 60, .h = 5}});
}

const Font kImd010f2Number = Font::pt(u"굴림체"_qs, 18);

// The pre-printed examination sheet; its two layouts differ in margins and in
// where the fields stand, and the "A" layout has no field of its own for sex and age.
void imd010f2Sheet(Form& f, const QString& rep, bool withSexAge, double margin, double dx, double dy)
{
    // The margin moves the fields too, since they are counted from it. ql_patnm at x 5 lands 13 mm
    // from the paper's edge on report 10 (margin 8, offset 0) and 17 mm on report 2 (margin 10,
    // offset 2).
    Report& r = f.addReport(u"QuickRep"_qs + rep, PageSetup::a4Portrait(margin), Unit::Mm);
    r.font = kImd010f2Text;
    // The printable height follows the margin: 281 mm for a margin of 8 and 277 mm for 10. The
    // lowest fields are the date parts at y 258; they end at 263, or at 267 with the 4 mm offset
    // of report 2, and so fit both layouts.
    Band& b = r.addTitle(u"QRBand"_qs + rep, 297 - 2 * margin);
    // Tag of the one field that only one layout has. It is passed as the variant just when
    // withSexAge is set, so ql_sexag exists on report 2 and not on report 10. FillReceptionForms
    // relies on this: it sets ql_sexag2 alone and puts sex and age behind the resident number on
    // report 10.
    constexpr char sexAge = 'A';
    // The stems stand here without a number; the suffix option adds it, so one table yields both
    // ql_patnm2 and ql_patnm10. The offset shifts the table as a whole: a position changed in a
    // row moves that field on both layouts, while a change of dx or dy moves all the fields of
    // one.
    placeAll(
        b,
        {{.name = "ql_patnm", .x = 5, .y = 3, .w = 60, .h = 5},
         {.name = "ql_progn", .x = 5, .y = 9, .w = 60, .h = 5},
         {.name = "ql_barcd",
          .x = 115,
          .y = 2,
          .w = 60,
          .h = 8,
          .kind = Place::Barcode,
          .font = nullptr,
          .align = Align::Right,
          .points = 20},
         {.name = "ql_patno",
          .x = 140,
          .y = 11,
          .w = 35,
          .h = 5,
          .kind = Place::Label,
          .font = &kImd010f2Number,
          .align = Align::Right},
         {.name = "ql_pname", .x = 30, .y = 26, .w = 40, .h = 5},
         {.name = "ql_sexag", .x = 70, .y = 26, .w = 20, .h = 5, .kind = Place::Label, .only = sexAge},
         {.name = "qr_pkgnm", .x = 110, .y = 26, .w = 75, .h = 10, .kind = Place::Memo, .font = &kImd010f2Small},
         {.name = "ql_custn", .x = 30, .y = 33, .w = 70, .h = 5},
         {.name = "ql_openn", .x = 130, .y = 40, .w = 40, .h = 5},
         {.name = "ql_insun", .x = 30, .y = 40, .w = 60, .h = 5},
         {.name = "ql_resno", .x = 30, .y = 47, .w = 70, .h = 5},
         {.name = "ql_ipsad", .x = 130, .y = 47, .w = 40, .h = 5},
         {.name = "ql_deptn", .x = 30, .y = 54, .w = 70, .h = 5},
         {.name = "ql_addrs", .x = 30, .y = 61, .w = 130, .h = 5},
         {.name = "ql_zipcd", .x = 160, .y = 61, .w = 25, .h = 5},
         {.name = "ql_tela", .x = 30, .y = 68, .w = 50, .h = 5},
         {.name = "ql_telb", .x = 100, .y = 68, .w = 50, .h = 5},
         {.name = "ql_ordyy", .x = 140, .y = 258, .w = 8, .h = 5},
         {.name = "ql_ordmm", .x = 155, .y = 258, .w = 8, .h = 5},
         {.name = "ql_orddd", .x = 168, .y = 258, .w = 8, .h = 5}},
        {.variant = withSexAge ? sexAge : char(0), .suffix = rep, .offset = {dx, dy}, .labelFont = &kImd010f2Text});
}

// Shorthand for the tables below. Rule and Frame entries draw lines and boxes, so they carry a pen
// width where the captions carry a text. An entry that gives no kind keeps the default of Place,
// as value fields such as ql_resno11 do.
constexpr Place::Kind Lbl = Place::Label, Mem = Place::Memo, Img = Place::Image, Rule = Place::HLine, Frame = Place::Box;
constexpr Align Mid = Align::Center;

// The special-checkup questionnaire on plain paper: the heading with the examinee
// block and the answer scales over five answer columns of 17 mm after the
// question, a detail row per question, and the issue line.
const Place kImd010f2QuestionHead[] = {
    {.name = "QRImage11", .x = 0, .y = 0, .w = 40, .h = 12, .kind = Img},
    {.name = "ql_title11",
     .x = 0,
     .y = 4,
     .w = 190,
     .h = 8,
     .kind = Lbl,
     .text = " 특수건강진단 문진표 ",
     .font = &kImd010f2Title,
     .align = Mid},
    {.name = "ql_cap111", .x = 0, .y = 18, .w = 25, .h = 5, .kind = Lbl, .text = "주민등록번호"},
    {.name = "ql_resno11", .x = 25, .y = 18, .w = 65, .h = 5},
    {.name = "ql_cap112", .x = 100, .y = 18, .w = 25, .h = 5, .kind = Lbl, .text = "수 진 번 호"},
    {.name = "ql_patnu11", .x = 125, .y = 18, .w = 65, .h = 5},
    {.name = "ql_cap113", .x = 0, .y = 24, .w = 25, .h = 5, .kind = Lbl, .text = "수 진 자 명"},
    {.name = "ql_patnm11", .x = 25, .y = 24, .w = 65, .h = 5},
    {.name = "ql_cap114", .x = 100, .y = 24, .w = 25, .h = 5, .kind = Lbl, .text = "검 진 일 자"},
    {.name = "ql_orddt11", .x = 125, .y = 24, .w = 65, .h = 5},
    {.name = "ql_cap115", .x = 0, .y = 30, .w = 25, .h = 5, .kind = Lbl, .text = "사 업 장 명"},
    {.name = "ql_custn11", .x = 25, .y = 30, .w = 65, .h = 5},
    {.name = "ql_cap116", .x = 100, .y = 30, .w = 25, .h = 5, .kind = Lbl, .text = "근 무 부 서"},
    {.name = "ql_deptn11", .x = 125, .y = 30, .w = 65, .h = 5},
    {.name = "ql_cap117", .x = 0, .y = 36, .w = 25, .h = 5, .kind = Lbl, .text = "유 해 인 자"},
    {.name = "qr_pkgnm11", .x = 25, .y = 36, .w = 165, .h = 10, .kind = Mem, .font = &kImd010f2Small},
    {.name = "ql_headtop11", .x = 0, .y = 48, .w = 190, .h = 0, .kind = Rule, .pen = 0.3},
    {.name = "ql_colti11",
     .x = 0,
     .y = 53,
     .w = 105,
     .h = 5,
     .kind = Lbl,
     .text = "설    문    내    용",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_scala111",
     .x = 105,
     .y = 49.5,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "없 음",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scalb111",
     .x = 105,
     .y = 56,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "없음",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scala112",
     .x = 122,
     .y = 49.5,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "조 금",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scalb112",
     .x = 122,
     .y = 56,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "가끔",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scala113",
     .x = 139,
     .y = 49.5,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "중 간",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scalb113",
     .x = 139,
     .y = 56,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "중간",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scala114",
     .x = 156,
     .y = 49.5,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "심 함",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scalb114",
     .x = 156,
     .y = 56,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "자주",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scala115",
     .x = 173,
     .y = 49.5,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "매우 심함",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_scalb115",
     .x = 173,
     .y = 56,
     .w = 17,
     .h = 4,
     .kind = Lbl,
     .text = "항상",
     .font = &kImd010f2Small,
     .align = Mid},
    {.name = "ql_headbot11", .x = 0, .y = 63, .w = 190, .h = 0, .kind = Rule, .pen = 0.3},
};

// The answers repeat the x positions of the scale captions in the head table: 105, 122, 139, 156
// and 173, each 17 mm wide, ending at 190. Head and row are placed in different bands, so a moved
// column has to be changed in both tables. The question keeps to x 1 to 104 and wraps, and Stretch
// lets a long one grow downward instead of running into the first answer.
const Place kImd010f2QuestionRow[] = {
    {.name = "ql_quest11", .x = 1, .y = 1, .w = 103, .h = 5, .flags = Place::Wrap | Place::Stretch},
    {.name = "ql_answ111", .x = 105, .y = 1, .w = 17, .h = 5, .kind = Lbl, .text = "①", .font = nullptr, .align = Mid},
    {.name = "ql_answ112", .x = 122, .y = 1, .w = 17, .h = 5, .kind = Lbl, .text = "②", .font = nullptr, .align = Mid},
    {.name = "ql_answ113", .x = 139, .y = 1, .w = 17, .h = 5, .kind = Lbl, .text = "③", .font = nullptr, .align = Mid},
    {.name = "ql_answ114", .x = 156, .y = 1, .w = 17, .h = 5, .kind = Lbl, .text = "④", .font = nullptr, .align = Mid},
    {.name = "ql_answ115", .x = 173, .y = 1, .w = 17, .h = 5, .kind = Lbl, .text = "⑤", .font = nullptr, .align = Mid},
    {.name = "ql_rowlin11", .x = 0, .y = 0, .w = 190, .h = 0, .kind = Rule, .pen = 0.1, .flags = Place::Dotted},
};

// For the DateTime entry the text is a format and not a caption; it shows the time of issue, and
// FillReceptionForms does not write it. ql_dept11 has no text of its own here and receives the
// department line of the settings.
const Place kImd010f2QuestionFoot[] = {
    {.name = "ql_issue11", .x = 0, .y = 2, .w = 20, .h = 5, .kind = Lbl, .text = "발행일자:", .font = &kImd010f2Small},
    {.name = "ql_prndt11",
     .x = 20,
     .y = 2,
     .w = 50,
     .h = 5,
     .kind = Place::DateTime,
     .text = "yyyy-MM-dd hh:mm:ss",
     .font = &kImd010f2Small},
    {.name = "ql_dept11",
     .x = 90,
     .y = 2,
     .w = 100,
     .h = 5,
     .kind = Lbl,
     .font = &kImd010f2Small,
     .align = Align::Right},
};

// The bands share the work. The page header comes back on each page, so the answer scales also
// stand above questions that run onto a second page. The detail band prints one row per question,
// and the footer closes the page with issue time and department. How many rows there are, and what
// they say, is set later in FillReceptionForms.
void imd010f2Questionnaire(Form& f)
{
    Report& r = f.addReport(u"QuickRep11"_qs, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kImd010f2Text;
    // The band height has to cover its table: the closing rule of the head stands at y 63 and the
    // band is 64 mm high. If the head grows, this number must grow with it, or the first question
    // would start inside the head.
    placeAll(r.addPageHeader(u"QRBand111"_qs, 64), std::begin(kImd010f2QuestionHead), std::end(kImd010f2QuestionHead));
    // Seven millimetres suit a question of one line: 1 mm above the text, 5 mm of text and 1 mm
    // below. The dotted rule lies at y 0 of the row and so divides it from the row or heading
    // above.
    placeAll(r.addDetail(u"QRBand112"_qs, 7), std::begin(kImd010f2QuestionRow), std::end(kImd010f2QuestionRow));
    placeAll(r.addPageFooter(u"QRBand113"_qs, 8), std::begin(kImd010f2QuestionFoot), std::end(kImd010f2QuestionFoot));
}

// Copies kImd010f2Text and so has to stay below it: objects like these are initialised in the
// order in which the file defines them.
const Font kImd010f2Bold = Font(kImd010f2Text).setBold();
const Font kImd010f2Heading = Font::pt(u"굴림체"_qs, 12).setBold();
const Font kImd010f2Stations = Font::pt(u"굴림체"_qs, 11);
const Font kImd010f2Receipt = Font::pt(u"굴림체"_qs, 11).setBold();
const Font kImd010f2Large = Font::pt(u"굴림체"_qs, 14).setBold();

// The in-hospital guide on statement paper, 5.5 x 8.5 inches: 119.7 mm within the margins.
const Place kImd010f2GuidePage[] = {
    {.name = "ql_title12",
     .x = 0,
     .y = 2,
     .w = 119.7,
     .h = 8,
     .kind = Lbl,
     .text = " 원내 건강검진 안내서 ",
     .font = &kImd010f2Title,
     .align = Mid},
    {.name = "ql_cap121", .x = 5, .y = 16, .w = 28, .h = 5, .kind = Lbl, .text = "수진번호"},
    {.name = "ql_patnu12", .x = 33, .y = 16, .w = 85, .h = 5},
    {.name = "ql_cap122", .x = 5, .y = 22, .w = 28, .h = 5, .kind = Lbl, .text = "주민등록번호"},
    {.name = "ql_resno12", .x = 33, .y = 22, .w = 85, .h = 5},
    {.name = "ql_cap123", .x = 5, .y = 28, .w = 28, .h = 5, .kind = Lbl, .text = "수진자명"},
    {.name = "ql_patnm12", .x = 33, .y = 28, .w = 85, .h = 5},
    {.name = "ql_cap124", .x = 5, .y = 34, .w = 28, .h = 5, .kind = Lbl, .text = "성별/나이"},
    {.name = "ql_sexag12", .x = 33, .y = 34, .w = 85, .h = 5},
    {.name = "ql_cap125", .x = 5, .y = 40, .w = 28, .h = 5, .kind = Lbl, .text = "사업장명"},
    {.name = "ql_custn12", .x = 33, .y = 40, .w = 85, .h = 5},
    {.name = "ql_place12",
     .x = 0,
     .y = 48,
     .w = 119.7,
     .h = 6,
     .kind = Lbl,
     .text = "***  가셔야할 장소 ***",
     .font = &kImd010f2Heading,
     .align = Mid},
    {.name = "qm_stati12", .x = 10, .y = 56, .w = 100, .h = 84, .kind = Mem, .font = &kImd010f2Stations},
    {.name = "qm_notic12", .x = 0, .y = 142, .w = 119.7, .h = 26, .kind = Mem, .font = &kImd010f2Small},
    {.name = "ql_rcpti12", .x = 0, .y = 170, .w = 119.7, .h = 6, .kind = Lbl, .font = &kImd010f2Receipt, .align = Mid},
    {.name = "ql_paidl12",
     .x = 0,
     .y = 177,
     .w = 119.7,
     .h = 7,
     .kind = Lbl,
     .text = "수  납  필",
     .font = &kImd010f2Large,
     .align = Mid},
    {.name = "ql_instn12", .x = 0, .y = 186, .w = 119.7, .h = 5, .kind = Lbl, .font = &kImd010f2Bold, .align = Mid},
    {.name = "ql_telli12", .x = 0, .y = 191, .w = 119.7, .h = 4, .kind = Lbl, .font = &kImd010f2Small, .align = Mid},
};

// Everything stands at fixed places in one band, so the lists cannot push down what follows them.
// The stations have 84 mm from y 56, the notice 26 mm from y 142, and the receipt title starts at
// y 170. Giving one of the two memos more room means moving the lines below it as well.
void imd010f2Guide(Form& f)
{
    // At 25.4 mm to the inch the paper is 139.7 by 215.9 mm. Less 10 mm on each side, that leaves
    // the 119.7 mm used as the width of the centred lines and the 195.9 mm used as the band
    // height.
    Report& r =
        f.addReport(u"QuickRep12"_qs,
                    PageSetup{.paperMm = {139.7, 215.9}, .left = 10, .top = 10, .right = 10, .bottom = 10}, Unit::Mm);
    r.font = kImd010f2Text;
    // The last line of the table, the telephone, ends at y 195, less than a millimetre above the
    // end of the band. A further line fits only if others move up.
    placeAll(r.addTitle(u"QRBand12"_qs, 195.9), std::begin(kImd010f2GuidePage), std::end(kImd010f2GuidePage));
}

// The cytology request: the request block, the clinical history and the result
// choices in their boxes.
const Place kImd010f2CytologyPage[] = {
    {.name = "ql_title13",
     .x = 0,
     .y = 2,
     .w = 190,
     .h = 8,
     .kind = Lbl,
     .text = "세포병리검사 의뢰지",
     .font = &kImd010f2Title,
     .align = Mid},
    {.name = "ql_cap131", .x = 0, .y = 16, .w = 22, .h = 5, .kind = Lbl, .text = "전표번호"},
    {.name = "ql_slipc13", .x = 22, .y = 16, .w = 68, .h = 5},
    {.name = "ql_cap132", .x = 0, .y = 22, .w = 22, .h = 5, .kind = Lbl, .text = "수진번호"},
    {.name = "ql_patnu13", .x = 22, .y = 22, .w = 68, .h = 5},
    {.name = "ql_cap133", .x = 0, .y = 28, .w = 22, .h = 5, .kind = Lbl, .text = "수진자명"},
    {.name = "ql_patnm13", .x = 22, .y = 28, .w = 68, .h = 5},
    {.name = "ql_cap134", .x = 100, .y = 28, .w = 22, .h = 5, .kind = Lbl, .text = "Sex/Age"},
    {.name = "ql_sexag13", .x = 122, .y = 28, .w = 68, .h = 5},
    {.name = "ql_cap135", .x = 0, .y = 34, .w = 22, .h = 5, .kind = Lbl, .text = "의 사 명"},
    {.name = "ql_docto13", .x = 22, .y = 34, .w = 68, .h = 5},
    {.name = "ql_cap136", .x = 100, .y = 34, .w = 22, .h = 5, .kind = Lbl, .text = "의뢰일자"},
    {.name = "ql_orddt13", .x = 122, .y = 34, .w = 68, .h = 5},
    {.name = "ql_cap137", .x = 0, .y = 40, .w = 22, .h = 5, .kind = Lbl, .text = "분류번호"},
    {.name = "ql_class13", .x = 22, .y = 40, .w = 68, .h = 5},
    {.name = "ql_cap138", .x = 100, .y = 16, .w = 22, .h = 5, .kind = Lbl, .text = "병리번호"},
    {.name = "ql_pathn13", .x = 122, .y = 16, .w = 68, .h = 5},
    {.name = "ql_cap139", .x = 100, .y = 22, .w = 22, .h = 5, .kind = Lbl, .text = "병명기호"},
    {.name = "ql_disea13", .x = 122, .y = 22, .w = 68, .h = 5},
    {.name = "ql_histb13", .x = 0, .y = 48, .w = 190, .h = 70, .kind = Frame, .pen = 0.2},
    {.name = "ql_histt13",
     .x = 3,
     .y = 50,
     .w = 100,
     .h = 5,
     .kind = Lbl,
     .text = "임상소견 및 병력 (Clinical History)",
     .font = &kImd010f2Bold},
    {.name = "ql_hist130", .x = 6, .y = 57, .w = 180, .h = 5, .kind = Lbl, .text = "1. 분진 종류 :"},
    {.name = "ql_hist131", .x = 6, .y = 63, .w = 180, .h = 5, .kind = Lbl, .text = "2. 작업 경력 :          년"},
    {.name = "ql_hist132", .x = 6, .y = 69, .w = 180, .h = 5, .kind = Lbl, .text = "3. 결핵 치료 경력 :  유 / 무"},
    {.name = "ql_hist133", .x = 6, .y = 75, .w = 180, .h = 5, .kind = Lbl, .text = "4. 기타 호흡기 질환 :"},
    {.name = "ql_hist134",
     .x = 6,
     .y = 81,
     .w = 180,
     .h = 5,
     .kind = Lbl,
     .text = "5. 흡연 :          갑 /          년"},
    {.name = "ql_hist135", .x = 6, .y = 87, .w = 180, .h = 5, .kind = Lbl, .text = "6. 세포독성 약물 투여 :  유 / 무"},
    {.name = "ql_hist136", .x = 6, .y = 93, .w = 180, .h = 5, .kind = Lbl, .text = "7. 임상 진단(추정) :"},
    {.name = "ql_hist137", .x = 6, .y = 99, .w = 180, .h = 5, .kind = Lbl, .text = "* 검체 감영성 : 무"},
    {.name = "ql_hist138", .x = 6, .y = 105, .w = 180, .h = 5, .kind = Lbl, .text = "* 방사선 노출 : 무"},
    {.name = "ql_hist139", .x = 6, .y = 111, .w = 180, .h = 5, .kind = Lbl, .text = "8. 이전 도말 검사 :  유 / 무"},
    {.name = "ql_cap1310", .x = 0, .y = 124, .w = 22, .h = 5, .kind = Lbl, .text = "검사항목", .font = &kImd010f2Bold},
    {.name = "ql_testl13", .x = 25, .y = 124, .w = 160, .h = 5},
    {.name = "ql_cap1311", .x = 0, .y = 131, .w = 22, .h = 5, .kind = Lbl, .text = "SPECIMEN", .font = &kImd010f2Bold},
    {.name = "ql_speci13", .x = 25, .y = 131, .w = 160, .h = 5},
    {.name = "ql_rsltb13", .x = 0, .y = 140, .w = 190, .h = 40, .kind = Frame, .pen = 0.2},
    {.name = "ql_rslt131", .x = 6, .y = 144, .w = 120, .h = 5, .kind = Lbl, .text = "1. 검체불량"},
    {.name = "ql_rslt132", .x = 6, .y = 151, .w = 120, .h = 5, .kind = Lbl, .text = "2. 음성"},
    {.name = "ql_rslt133", .x = 6, .y = 158, .w = 120, .h = 5, .kind = Lbl, .text = "3. 의양성"},
    {.name = "ql_rslt134", .x = 6, .y = 165, .w = 120, .h = 5, .kind = Lbl, .text = "4. 양성"},
    {.name = "ql_rslt135", .x = 6, .y = 172, .w = 120, .h = 5, .kind = Lbl, .text = "5. 기타 (                    )"},
    {.name = "ql_dept13",
     .x = 0,
     .y = 186,
     .w = 190,
     .h = 5,
     .kind = Lbl,
     .text = "과 : 산업보건센터",
     .font = nullptr,
     .align = Align::Right},

};

// One report serves both cytology requests. Captions, history lines and result choices are fixed
// texts of the table. The examinee, doctor and date come from FillReceptionForms, while test line,
// specimen line, slip number and classification depend on the request and are written by
// LayoutChosen just before the layout.
void imd010f2Cytology(Form& f)
{
    Report& r = f.addReport(u"QuickRep13"_qs, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kImd010f2Text;
    placeAll(r.addTitle(u"QRBand13"_qs, kImd010f2Height), std::begin(kImd010f2CytologyPage),
             std::end(kImd010f2CytologyPage));
}

// The whole examination sheet: the examinee block of boxed cells, each a caption
// and its value, the measurement grid and the questions filled in by hand, and
// the doctor's signature line.
const Place kImd010f2WholePage[] = {
    // The title's blank for the number is a box of its own between the title and
    // its ")": the fonts a page gets differ in width, so no run of blanks in the
    // title keeps the number clear of the bracket. The three stand centred.
    {.name = "ql_title15",
     .x = 0,
     .y = 8,
     .w = 123,
     .h = 7,
     .kind = Lbl,
     .text = "건강검진 기초검사 및 문진표 (ID-NO:",
     .font = &kImd010f2Large,
     .align = Align::Right},
    {.name = "ql_patnu15", .x = 126, .y = 9, .w = 22, .h = 6, .kind = Lbl, .font = &kImd010f2Heading},
    {.name = "ql_close15", .x = 148, .y = 8, .w = 5, .h = 7, .kind = Lbl, .text = ")", .font = &kImd010f2Large},
    {.name = "ql_patnm15", .x = 0, .y = 0, .w = 190, .h = 5, .kind = Lbl, .font = nullptr, .align = Align::Right},
    {.name = "qr_kindt15", .x = 0, .y = 17, .w = 190, .h = 9, .kind = Mem},
    {.name = "ql_cell150", .x = 0, .y = 27, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap150", .x = 1, .y = 28, .w = 24, .h = 5, .kind = Lbl, .text = "소속지사"},
    {.name = "ql_jbgsn15", .x = 25, .y = 28, .w = 39, .h = 5},
    {.name = "ql_cell151", .x = 64, .y = 27, .w = 68, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap151", .x = 65, .y = 28, .w = 28, .h = 5, .kind = Lbl, .text = "건강보험증번호"},
    {.name = "ql_insun15", .x = 93, .y = 28, .w = 39, .h = 5},
    {.name = "ql_cell152", .x = 132, .y = 27, .w = 58, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap152", .x = 133, .y = 28, .w = 18, .h = 5, .kind = Lbl, .text = "전화번호"},
    {.name = "ql_telno15", .x = 151, .y = 28, .w = 39, .h = 5},
    {.name = "ql_cell153", .x = 0, .y = 34, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap153", .x = 1, .y = 35, .w = 24, .h = 5, .kind = Lbl, .text = "성    명"},
    {.name = "ql_pname15", .x = 25, .y = 35, .w = 39, .h = 5},
    {.name = "ql_cell154", .x = 64, .y = 34, .w = 68, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap154", .x = 65, .y = 35, .w = 28, .h = 5, .kind = Lbl, .text = "주민등록번호"},
    {.name = "ql_resno15", .x = 93, .y = 35, .w = 39, .h = 5},
    {.name = "ql_cell155", .x = 0, .y = 41, .w = 92, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap155", .x = 1, .y = 42, .w = 24, .h = 5, .kind = Lbl, .text = "사업장명"},
    {.name = "ql_custn15", .x = 25, .y = 42, .w = 67, .h = 5},
    {.name = "ql_cell156", .x = 92, .y = 41, .w = 98, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap156", .x = 93, .y = 42, .w = 24, .h = 5, .kind = Lbl, .text = "(사업장기호)"},
    {.name = "ql_openn15", .x = 117, .y = 42, .w = 73, .h = 5},
    {.name = "ql_cell157", .x = 0, .y = 48, .w = 132, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap157", .x = 1, .y = 49, .w = 24, .h = 5, .kind = Lbl, .text = "주    소"},
    {.name = "ql_addrs15", .x = 25, .y = 49, .w = 107, .h = 5},
    {.name = "ql_cell158", .x = 132, .y = 48, .w = 58, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap158", .x = 133, .y = 49, .w = 18, .h = 5, .kind = Lbl, .text = "우편번호"},
    {.name = "ql_zipcd15", .x = 151, .y = 49, .w = 39, .h = 5},
    {.name = "ql_cell159", .x = 0, .y = 55, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap159", .x = 1, .y = 56, .w = 24, .h = 5, .kind = Lbl, .text = "입사일자"},
    {.name = "ql_ipsad15", .x = 25, .y = 56, .w = 39, .h = 5},
    {.name = "ql_cell1510", .x = 64, .y = 55, .w = 126, .h = 7, .kind = Frame, .pen = 0.1},
    {.name = "ql_cap1510", .x = 65, .y = 56, .w = 28, .h = 5, .kind = Lbl, .text = "현작업부서명"},
    {.name = "ql_deptn15", .x = 93, .y = 56, .w = 97, .h = 5},
    {.name = "ql_agree15",
     .x = 0,
     .y = 65,
     .w = 190,
     .h = 5,
     .kind = Lbl,
     .text = "※ 본인은 건강검진 결과를 사업주에게 통보하는 것에 동의합니다.      (    ) 동의    (    ) 동의안함"},
    {.name = "ql_measu15",
     .x = 0,
     .y = 74,
     .w = 60,
     .h = 5,
     .kind = Lbl,
     .text = "[ 기 초 검 사 ]",
     .font = &kImd010f2Bold},
    {.name = "ql_mbox150", .x = 0, .y = 80, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap150", .x = 2, .y = 81.5, .w = 30, .h = 5, .kind = Lbl, .text = "신장"},
    {.name = "ql_mbox151", .x = 95, .y = 80, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap151", .x = 97, .y = 81.5, .w = 30, .h = 5, .kind = Lbl, .text = "체중"},
    {.name = "ql_mbox152", .x = 0, .y = 88, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap152", .x = 2, .y = 89.5, .w = 30, .h = 5, .kind = Lbl, .text = "시력(좌/우)"},
    {.name = "ql_mbox153", .x = 95, .y = 88, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap153", .x = 97, .y = 89.5, .w = 30, .h = 5, .kind = Lbl, .text = "혈압"},
    {.name = "ql_mbox154", .x = 0, .y = 96, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap154", .x = 2, .y = 97.5, .w = 30, .h = 5, .kind = Lbl, .text = "요검사"},
    {.name = "ql_mbox155", .x = 95, .y = 96, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap155", .x = 97, .y = 97.5, .w = 30, .h = 5, .kind = Lbl, .text = "심전도"},
    {.name = "ql_mbox156", .x = 0, .y = 104, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap156", .x = 2, .y = 105.5, .w = 30, .h = 5, .kind = Lbl, .text = "청력"},
    {.name = "ql_mbox157", .x = 95, .y = 104, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap157", .x = 97, .y = 105.5, .w = 30, .h = 5, .kind = Lbl, .text = "구강"},
    {.name = "ql_mbox158", .x = 0, .y = 112, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap158", .x = 2, .y = 113.5, .w = 30, .h = 5, .kind = Lbl, .text = "흉부X-선"},
    {.name = "ql_mbox159", .x = 95, .y = 112, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {.name = "ql_mcap159", .x = 97, .y = 113.5, .w = 30, .h = 5, .kind = Lbl, .text = "허리둘레"},
    {.name = "ql_hearc15", .x = 0, .y = 122, .w = 20, .h = 5, .kind = Lbl, .text = "청력(Hz)"},
    {.name = "ql_hbox150", .x = 20, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz150",
     .x = 20,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "500",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hbox151", .x = 48, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz151",
     .x = 48,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "1000",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hbox152", .x = 76, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz152",
     .x = 76,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "2000",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hbox153", .x = 104, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz153",
     .x = 104,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "3000",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hbox154", .x = 132, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz154",
     .x = 132,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "4000",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hbox155", .x = 160, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {.name = "ql_hhz155",
     .x = 160,
     .y = 122,
     .w = 28,
     .h = 5,
     .kind = Lbl,
     .text = "6000",
     .font = nullptr,
     .align = Mid},
    {.name = "ql_hearl15", .x = 0, .y = 129, .w = 20, .h = 5, .kind = Lbl, .text = "좌 / 우"},
    {.name = "ql_quest15", .x = 0, .y = 140, .w = 60, .h = 5, .kind = Lbl, .text = "[ 문 진 ]", .font = &kImd010f2Bold},
    {.name = "ql_q150",
     .x = 2,
     .y = 147,
     .w = 186,
     .h = 5,
     .text = "1. 의사로부터 진단받은 질병 : 뇌졸중( ) 심장병( ) 고혈압( ) 당뇨병( ) 이상지질혈증( ) 폐결핵( ) 기타( )",
     .flags = Place::Wrap},
    {.name = "ql_q151",
     .x = 2,
     .y = 156,
     .w = 186,
     .h = 5,
     .text = "2. 부모, 형제, 자매 중 앓은 질병 : 뇌졸중( ) 심장병( ) 고혈압( ) 당뇨병( ) 암( )",
     .flags = Place::Wrap},
    {.name = "ql_q152",
     .x = 2,
     .y = 165,
     .w = 186,
     .h = 5,
     .text = "3. B형간염 : 보균자( ) 아님( ) 모름( )",
     .flags = Place::Wrap},
    {.name = "ql_q153",
     .x = 2,
     .y = 174,
     .w = 186,
     .h = 5,
     .text = "4. 흡연 : 피운 적 없음( ) 과거 흡연( ) 현재 흡연(    갑/일,    년)",
     .flags = Place::Wrap},
    {.name = "ql_q154",
     .x = 2,
     .y = 183,
     .w = 186,
     .h = 5,
     .text = "5. 음주 : 주    회, 1회    병(잔)",
     .flags = Place::Wrap},
    {.name = "ql_q155",
     .x = 2,
     .y = 192,
     .w = 186,
     .h = 5,
     .text = "6. 운동 : 주    회, 1회    분",
     .flags = Place::Wrap},
    {.name = "ql_docca15", .x = 100, .y = 258, .w = 22, .h = 5, .kind = Lbl, .text = "검진의사:"},
    {.name = "ql_sign15", .x = 122, .y = 263, .w = 45, .h = 0, .kind = Rule, .pen = 0.2},
    {.name = "ql_signt15", .x = 168, .y = 258, .w = 20, .h = 5, .kind = Lbl, .text = "(서명)"},
    {.name = "ql_exdat15", .x = 100, .y = 268, .w = 88, .h = 5, .kind = Lbl, .font = nullptr, .align = Align::Right},
    // Plain paper carries the institution's own lines, as the guide does.
    {.name = "ql_instn15", .x = 0, .y = 266, .w = 95, .h = 5, .kind = Lbl, .font = &kImd010f2Bold},
    {.name = "ql_telli15", .x = 0, .y = 272, .w = 95, .h = 4, .kind = Lbl, .font = &kImd010f2Small},
};

// Each examinee cell is made of three entries: a frame, a caption and a value field placed inside
// it. The first frame spans x 0 to 64, its caption starts at 1 and its value at 25. Frames in a
// row touch, here 0 to 64, 64 to 132 and 132 to 190, so widening one cell means moving its
// neighbours together with their captions and values.
void imd010f2WholeSheet(Form& f)
{
    Report& r = f.addReport(u"QuickRep15"_qs, PageSetup::a4Portrait(10), Unit::Mm);
    // Report 15 is set in 9 point where the other reports use 10, as some of its cells leave a
    // value only 39 mm. Entries that name no font of their own depend on this size, captions and
    // values alike.
    r.font = Font::pt(u"굴림체"_qs, 9);
    // The lowest entry, the institution's telephone, ends at y 276 in a band of 277 mm, so the
    // sheet has no room left at its foot.
    placeAll(r.addTitle(u"QRBand15"_qs, kImd010f2Height), std::begin(kImd010f2WholePage), std::end(kImd010f2WholePage));
}

// Field names are plain literals and are converted here, while the text is already a QString and
// may hold Korean. The name has to match a placed field letter for letter, report number included.
void imd010f2Set(const Form& f, const char* name, const QString& text)
{
    f.setText(QLatin1String(name), text);
}

// "M / 45" from the resident number on the visit's day; empty when the examinee
// was not found or the stored number holds no date of birth, so the guide still prints.
QString imd010f2SexAge(const QString& resno, const QString& orddat)
{
    // The age is asked for the visit's date and not for today, so a guide printed again later
    // shows the same age.
    const auto [sex, age] = SexAgeOnVisitDay(resno, orddat);
    if (sex.isEmpty())
        return {};
    return sex + u" / "_qs + age;
}

}  // namespace

FormSettings FormSettings::current()
{
    // Read anew at each call, so a print shows the logo, institution and telephone as they are set
    // at that moment. The department line comes from the configuration and may be blank; the guide
    // then uses the institution's name instead. The initialisers have to keep the order in which
    // FormSettings declares its members.
    return {.logo = G_LogoImage,
            .institution = kit::InstitutionName(),
            .department = qvs::Config::value(u"REPORT/DepartmentLine"_qs),
            .telephone = kit::InstitutionTelephone()};
}

// Makes all eleven reports without any visit data, whichever forms are going to be printed. That
// lets FillReceptionForms write every field without asking what is ticked. The caller owns the
// form and has to keep it until the last layout is done.
std::unique_ptr<Form> MakeReceptionForms()
{
    auto form = std::make_unique<Form>(u"TIMD010F2"_qs);
    imd010f2Overlays(*form);
    // The arguments after the number are: own field for sex and age, margin, and the shift in x
    // and y. Report 10 takes the table's positions as they are with 8 mm margins; report 2 has 10
    // mm margins and everything 2 mm further right and 4 mm lower.
    imd010f2Sheet(*form, u"10"_qs, false, 8, 0, 0);
    imd010f2Sheet(*form, u"2"_qs, true, 10, 2, 4);
    imd010f2Questionnaire(*form);
    imd010f2Guide(*form);
    imd010f2WholeSheet(*form);
    imd010f2Cytology(*form);
    return form;
}

// Writes one visit into all the reports, so any of them can be laid out afterwards. The form has
// to come from MakeReceptionForms, since the fields are addressed by the names given there. A
// value that is empty in the data is written as an empty text. The texts that belong to a single
// cytology request are left to LayoutChosen.
void FillReceptionForms(Form& f, const PrintData& d, const FormSettings& s)
{
    f.setSubject(d.PATNUM);
    const QString barcode = BarcodeText(d.PATNUM);
    // The joined text goes into heading fields such as ql_patnm16, ql_patnm7 and ql_patnm15.
    // Fields meant for the name alone, such as ql_pname5 and ql_pname15, take PATNME.
    const QString named = NameWithNumber(d.PATNME, d.PATNUM);
    // Used on the overlays 16, 3, 5, 6 and 7, none of which has a field of its own for sex and
    // age. The examination sheets, the questionnaire and the whole sheet use carriedNo instead, so
    // the two are not interchangeable.
    const QString shortNo = ShortResidentNo(d.RESNO, d.SEX, d.AGE);
    // Every paper here goes with the examinee from station to station: the
    // resident number masked, as on the receipt and the result sheet.
    const QString carriedNo = ResidentNoMasked(d.RESNO);
    // Sex "M" and age "45" give "(M/45)". The text has its own field on report 2 and follows the
    // resident number on reports 10 and 11.
    const QString sexAge = u'(' + d.SEX + u'/' + d.AGE + u')';
    const QString address = Address(d.ADDRS1, d.ADDRS2);
    // These are the display forms. The raw ORDDAT is still needed further down, where the sheets
    // cut year, month and day out of it by position.
    const QString hired = DateText(d.IPSADT), examined = DateText(d.ORDDAT);
    const QString postcode = fmt::PostalCode(d.ZIPCOD);

    // The OMR examination sheet.
    imd010f2Set(f, "ql_barcd16", barcode);
    // The package names are one string, while setLines takes a list, so they go into the memo as a
    // single entry.
    f.setLines(u"qr_pkgnm16"_qs, {d.packageNames});
    imd010f2Set(f, "ql_patnm16", named);
    imd010f2Set(f, "ql_custn16", d.CUSTNM);
    imd010f2Set(f, "ql_resno16", shortNo);
    imd010f2Set(f, "ql_deptn16", d.DEPTNM);
    imd010f2Set(f, "ql_ipsad16", hired);
    imd010f2Set(f, "ql_orddt16", examined);
    imd010f2Set(f, "ql_progn16", d.PROGNM);
    imd010f2Set(f, "ql_telno16", d.TELNO2);
    imd010f2Set(f, "ql_addrs16", address);
    // All nine boxes are emptied before one is marked, so a design filled again for another visit
    // cannot keep an earlier dot. Only the first box is ever marked, and only when MarksFirstBox
    // accepts the package code; with other codes all nine stay empty.
    for (int i = 1; i <= 9; ++i)
        f.setText(QStringLiteral("ql_exm16%1").arg(i), QString());
    if (MarksFirstBox(d.PKGCOD))
        imd010f2Set(f, "ql_exm161", u"●"_qs);

    // The special-checkup OMR questionnaire.
    imd010f2Set(f, "ql_barcd3", barcode);
    f.setLines(u"qr_pkgnm3"_qs, {d.packageNames});
    imd010f2Set(f, "ql_custn3", d.CUSTNM);
    imd010f2Set(f, "ql_patnm3", d.PATNME);
    imd010f2Set(f, "ql_patnu3", d.PATNUM);
    imd010f2Set(f, "ql_resno3", shortNo);
    imd010f2Set(f, "ql_progn3", d.PROGNM);

    // The oral OMR questionnaire.
    imd010f2Set(f, "ql_custn5", d.CUSTNM);
    imd010f2Set(f, "ql_patnm5", d.PATNME);
    imd010f2Set(f, "ql_patnu5", d.PATNUM);
    imd010f2Set(f, "ql_pname5", d.PATNME);
    imd010f2Set(f, "ql_resno5", shortNo);
    imd010f2Set(f, "ql_resno51", shortNo);

    // The life-transition OMR questionnaire.
    imd010f2Set(f, "ql_custn6", d.CUSTNM);
    imd010f2Set(f, "ql_patnm6", d.PATNME);
    imd010f2Set(f, "ql_patnu6", d.PATNUM);
    imd010f2Set(f, "ql_resno6", shortNo);
    imd010f2Set(f, "ql_orddt6", examined);

    // The hepatitis A and tetanus OMR questionnaire.
    imd010f2Set(f, "ql_barcd7", barcode);
    imd010f2Set(f, "ql_patnm7", named);
    imd010f2Set(f, "ql_resno7", shortNo);
    imd010f2Set(f, "ql_deptn7", d.DEPTNM);

    // The pre-printed examination sheet, both layouts.
    for (const QString& rep : {u"2"_qs, u"10"_qs}) {
        // Writes one stem into the layout of the current pass. The large number field takes six
        // characters after the first, so an examinee number "12345678" prints as "234567". The
        // visit date is cut into pairs for the year, month and day fields: "20240315" gives "24",
        // "03" and "15". An empty date gives three empty texts, since mid() past the end returns
        // nothing.
        auto set = [&](const char* stem, const QString& text) { f.setText(imd010f2Name(stem, rep), text); };
        set("ql_patnm", named);
        set("ql_progn", d.PROGNM);
        set("ql_barcd", barcode);
        set("ql_patno", d.PATNUM.mid(1, 6));
        set("ql_pname", d.PATNME);
        f.setLines(imd010f2Name("qr_pkgnm", rep), {d.packageNames});
        set("ql_custn", d.CUSTNM);
        set("ql_openn", d.OPENNO);
        set("ql_insun", d.INSUNO);
        set("ql_resno", rep == u"10" ? carriedNo + u' ' + sexAge : carriedNo);
        set("ql_ipsad", hired);
        set("ql_deptn", d.DEPTNM);
        set("ql_addrs", address);
        set("ql_zipcd", postcode);
        set("ql_tela", d.TELNO1);
        set("ql_telb", d.TELNO2);
        set("ql_ordyy", d.ORDDAT.mid(2, 2));
        set("ql_ordmm", d.ORDDAT.mid(4, 2));
        set("ql_orddd", d.ORDDAT.mid(6, 2));
    }
    // Stands outside the loop because only report 2 has this field; on report 10 the same text was
    // added to the resident number above.
    imd010f2Set(f, "ql_sexag2", sexAge);

    // The special-checkup questionnaire on plain paper: one detail band per
    // question, each taking the question at the cursor and moving it on.
    if (s.logo.isEmpty())
        f.image(u"QRImage11"_qs).clearPicture();
    else
        f.setPicture(u"QRImage11"_qs, s.logo);
    // This form has no field for sex and age either, so they follow the masked number, as on
    // report 10.
    imd010f2Set(f, "ql_resno11", carriedNo + u' ' + sexAge);
    imd010f2Set(f, "ql_patnu11", d.PATNUM);
    imd010f2Set(f, "ql_patnm11", d.PATNME);
    imd010f2Set(f, "ql_orddt11", examined);
    imd010f2Set(f, "ql_custn11", d.CUSTNM);
    imd010f2Set(f, "ql_deptn11", d.DEPTNM);
    f.setLines(u"qr_pkgnm11"_qs, {d.packageNames});
    imd010f2Set(f, "ql_dept11", s.department);
    {
        // No data set stands behind these rows: the report is told how many to print, and the
        // band's handler supplies the text of each. The two handlers belong together through the
        // cursor and have to be set up from the same list of questions.
        Report& q = f.report(u"QuickRep11"_qs);
        // The handlers run at layout, after this function has returned, so the counter cannot be a
        // local variable. Both lambdas share this one, and it is released with the last of them.
        auto cursor = std::make_shared<int>(0);
        const QStringList questions = d.questions;
        // Puts the cursor back before a run, so a second layout of the same design starts at the
        // first question again. Without this the cursor would still stand at the end of the list,
        // and each row of the second run would come out without a question.
        q.onBeforePrint([cursor, count = int(questions.size())](Report& r) {
            *cursor = 0;
            r.setRowCount(count);
        });
        // Set here as well, so the report already has its row count before the handler has run for
        // the first time.
        q.setRowCount(int(questions.size()));
        // With three questions the rows read entries 0, 1 and 2, and the cursor ends at 3. The
        // handler has to run exactly once per row, or questions would be skipped or repeated. It
        // holds its own copy of the list and so does not depend on the PrintData still existing.
        // value() returns an empty string for an index past the end, where operator[] would be out
        // of range.
        f.band(u"QRBand112"_qs).onPrint([cursor, questions](BandPrint& p) {
            p.form.setText(u"ql_quest11"_qs, questions.value(*cursor));
            ++*cursor;
        });
    }

    // The in-hospital guide.
    imd010f2Set(f, "ql_patnu12", d.PATNUM);
    // The guide shows the first six characters, a hyphen and the seventh, and leaves out the rest:
    // a number of the form YYMMDDSxxxxxx prints as YYMMDD-S. It is the one form that builds this
    // text itself.
    imd010f2Set(f, "ql_resno12", d.RESNO.left(6) + u'-' + d.RESNO.mid(6, 1));
    imd010f2Set(f, "ql_patnm12", d.PATNME);
    // Worked out from the resident number and the visit date, where the other forms print SEX and
    // AGE as supplied. The field stays blank when the number gives no result.
    imd010f2Set(f, "ql_sexag12", imd010f2SexAge(d.RESNO, d.ORDDAT));
    imd010f2Set(f, "ql_custn12", GuideWorkplace(d.CUSTCD, d.CUSTNM));
    f.setLines(u"qm_stati12"_qs, d.stations);
    // split() on an empty string returns a list with one empty line, so an empty notice is passed
    // as an empty list instead. Otherwise each line break starts a new line of the memo.
    f.setLines(u"qm_notic12"_qs, d.notice.isEmpty() ? QStringList() : d.notice.split(u'\n'));
    // Payment at the desk and whether it has been paid decide what the guide shows; only the
    // receipt title and the paid flag of the result are used below. The department line is passed
    // on, or the institution's name when that line is empty or holds nothing but spaces.
    const Guide guide = GuideFor(d.payAtDesk, d.paid, std::nullopt, {}, d.EXMSEQ,
                                 s.department.trimmed().isEmpty() ? s.institution : s.department);
    imd010f2Set(f, "ql_rcpti12", guide.receiptTitle);
    // The caption of the paid line is fixed in the table, so the line is switched on or off and
    // not written. It is set in both cases, which keeps an earlier visit's state from staying on
    // the design.
    f.setEnabled(u"ql_paidl12"_qs, guide.paidLineShown);
    imd010f2Set(f, "ql_instn12", s.institution);
    imd010f2Set(f, "ql_telli12", s.telephone);

    // The whole examination sheet.
    imd010f2Set(f, "ql_patnu15", d.PATNUM);
    imd010f2Set(f, "ql_patnm15", named);
    // Two entries, the kind of checkup above the package names. They share a memo only 9 mm high,
    // with the first row of cells starting 1 mm below it.
    f.setLines(u"qr_kindt15"_qs, {d.kindText, d.packageNames});
    imd010f2Set(f, "ql_jbgsn15", d.JBGSNM);
    imd010f2Set(f, "ql_insun15", d.INSUNO);
    imd010f2Set(f, "ql_telno15", d.TELNO1);
    imd010f2Set(f, "ql_pname15", d.PATNME);
    imd010f2Set(f, "ql_resno15", carriedNo);
    imd010f2Set(f, "ql_custn15", d.CUSTNM);
    imd010f2Set(f, "ql_openn15", d.OPENNO);
    imd010f2Set(f, "ql_addrs15", address);
    imd010f2Set(f, "ql_zipcd15", postcode);
    imd010f2Set(f, "ql_ipsad15", hired);
    imd010f2Set(f, "ql_deptn15", d.DEPTNM);
    imd010f2Set(f, "ql_instn15", s.institution);
    imd010f2Set(f, "ql_telli15", s.telephone);
    // "20240315" becomes "2024 년  03 월  15 일". Without a date the whole line stays empty;
    // otherwise the three units would print with no figures before them.
    imd010f2Set(f, "ql_exdat15",
                d.ORDDAT.isEmpty() ? QString()
                                   : d.ORDDAT.left(4) + u" 년  "_qs + d.ORDDAT.mid(4, 2) + u" 월  "_qs +
                                         d.ORDDAT.mid(6, 2) + u" 일"_qs);

    // The cytology request; the slip and classification fields start empty.
    imd010f2Set(f, "ql_slipc13", QString());
    imd010f2Set(f, "ql_class13", QString());
    imd010f2Set(f, "ql_patnu13", d.PATNUM);
    imd010f2Set(f, "ql_patnm13", d.PATNME);
    // Uses SEX and AGE as supplied, so "M" and "45" print as "M / 45", the same look the guide
    // derives from the resident number.
    imd010f2Set(f, "ql_sexag13", d.SEX + u" / "_qs + d.AGE);
    imd010f2Set(f, "ql_docto13", d.DOCTOR);
    imd010f2Set(f, "ql_orddt13", examined);
}

// Expects a form that FillReceptionForms has filled with the same data. A cytology request writes
// its own texts into that form, and they stay there until the next request, so the requests have
// to be laid out one after another. A check box without a report gives an empty document.
Document LayoutChosen(Form& f, const QString& checkBox, const PrintData& d)
{
    // The examination type takes part in the choice, so the same check box can lead to different
    // reports for different visits.
    const QString rep = ReportFor(checkBox, d.EXMTYP);
    if (rep.isEmpty())
        return {};
    // An empty item means the check box is no cytology request; the report is then laid out with
    // the texts it was filled with.
    const Cytology c = CytologyFor(checkBox);
    if (!c.item.isEmpty()) {
        // FillReceptionForms leaves the test and specimen lines alone; they are written only here,
        // for each request.
        imd010f2Set(f, "ql_testl13", c.testLine);
        imd010f2Set(f, "ql_speci13", c.specimenLine);
        // Both requests share the report: the codes of one never stay on the other.
        const CytologyCodes codes = FindCytology(d, c.item);
        // Written even when nothing was found, so that a request without codes clears those of the
        // request printed before it.
        imd010f2Set(f, "ql_slipc13", codes.slip);
        imd010f2Set(f, "ql_class13", codes.source);
    }
    // Has to stay last, because the layout works from the texts the fields hold at this moment.
    return layout(f.report(rep));
}

}  // namespace rprint
