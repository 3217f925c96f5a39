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

const Font kImd010f2Text = Font::pt(u"굴림체"_qs, 10);
const Font kImd010f2Small = Font::pt(u"굴림체"_qs, 8);
const Font kImd010f2Title = Font::pt(u"굴림체"_qs, 16).setBold().setUnderline();

// A4 less 10 mm margins.
constexpr double kImd010f2Height = 277;

QString imd010f2Name(const char* stem, const QString& rep)
{
    return QLatin1String(stem) + rep;
}

// The overlays printed onto pre-printed stationery: a report of one band each.
Band& imd010f2Overlay(Form& f, const QString& rep, std::initializer_list<Place> places)
{
    Report& r = f.addReport(u"QuickRep"_qs + rep, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kImd010f2Text;
    Band& b = r.addTitle(u"QRBand"_qs + rep, kImd010f2Height);
    placeAll(b, places);
    return b;
}

void imd010f2Overlays(Form& f)
{
    Band& b16 = imd010f2Overlay(f, u"16"_qs,
                    {{"ql_barcd16", 120, 2, 68, 13, Place::Barcode, 0, nullptr, nullptr, Align::Right, 35},
                     {"qr_pkgnm16", 8, 20, 110, 10, Place::Memo, 0, nullptr, &kImd010f2Small},
                     {"ql_patnm16", 25, 34, 60, 5},
                     {"ql_custn16", 110, 34, 75, 5},
                     {"ql_resno16", 25, 41, 60, 5},
                     {"ql_deptn16", 110, 41, 75, 5},
                     {"ql_ipsad16", 25, 48, 40, 5},
                     {"ql_orddt16", 110, 48, 40, 5},
                     {"ql_progn16", 25, 55, 60, 5},
                     {"ql_telno16", 110, 55, 60, 5},
                     {"ql_addrs16", 25, 62, 160, 5}});
    for (int i = 1; i <= 9; ++i)
        b16.addLabel(QStringLiteral("ql_exm16%1").arg(i), {8 + (i - 1) * 20.0, 72, 6, 5});
    imd010f2Overlay(f, u"5"_qs,
                    {{"ql_custn5", 25, 24, 80, 5},
                     {"ql_patnm5", 120, 24, 50, 5},
                     {"ql_patnu5", 120, 29.5, 50, 5},
                     {"ql_resno5", 25, 31, 60, 5},
                     {"ql_pname5", 25, 250, 40, 5},
                     {"ql_resno51", 80, 250, 60, 5}});
    imd010f2Overlay(f, u"3"_qs,
                    {{"ql_barcd3", 120, 2, 68, 13, Place::Barcode, 0, nullptr, nullptr, Align::Right, 35},
                     {"qr_pkgnm3", 8, 20, 110, 10, Place::Memo, 0, nullptr, &kImd010f2Small},
                     {"ql_custn3", 25, 34, 80, 5},
                     {"ql_patnm3", 120, 34, 50, 5},
                     {"ql_patnu3", 120, 39.5, 50, 5},
                     {"ql_resno3", 25, 41, 60, 5},
                     {"ql_progn3", 25, 48, 80, 5}});
    imd010f2Overlay(f, u"6"_qs,
                    {{"ql_custn6", 25, 24, 80, 5},
                     {"ql_patnm6", 120, 24, 50, 5},
                     {"ql_patnu6", 120, 29.5, 50, 5},
                     {"ql_resno6", 25, 31, 60, 5},
                     {"ql_orddt6", 120, 37, 40, 5}});
    imd010f2Overlay(f, u"7"_qs,
                    {{"ql_barcd7", 120, 2, 68, 13, Place::Barcode, 0, nullptr, nullptr, Align::Right, 35},
                     {"ql_patnm7", 25, 24, 80, 5},
                     {"ql_resno7", 25, 31, 60, 5},
                     {"ql_deptn7", 120, 31, 60, 5}});
}

const Font kImd010f2Number = Font::pt(u"굴림체"_qs, 18);

// The pre-printed examination sheet; its two layouts differ in margins and in
// where the fields stand, and the "A" layout has no field of its own for sex and age.
void imd010f2Sheet(Form& f, const QString& rep, bool withSexAge, double margin, double dx, double dy)
{
    Report& r = f.addReport(u"QuickRep"_qs + rep, PageSetup::a4Portrait(margin), Unit::Mm);
    r.font = kImd010f2Text;
    Band& b = r.addTitle(u"QRBand"_qs + rep, 297 - 2 * margin);
    constexpr char sexAge = 'A';
    placeAll(b,
             {{"ql_patnm", 5, 3, 60, 5},
              {"ql_progn", 5, 9, 60, 5},
              {"ql_barcd", 115, 2, 60, 8, Place::Barcode, 0, nullptr, nullptr, Align::Right, 20},
              {"ql_patno", 140, 11, 35, 5, Place::Label, 0, nullptr, &kImd010f2Number, Align::Right},
              {"ql_pname", 30, 26, 40, 5},
              {"ql_sexag", 70, 26, 20, 5, Place::Label, sexAge},
              {"qr_pkgnm", 110, 26, 75, 10, Place::Memo, 0, nullptr, &kImd010f2Small},
              {"ql_custn", 30, 33, 70, 5},
              {"ql_openn", 130, 40, 40, 5},
              {"ql_insun", 30, 40, 60, 5},
              {"ql_resno", 30, 47, 70, 5},
              {"ql_ipsad", 130, 47, 40, 5},
              {"ql_deptn", 30, 54, 70, 5},
              {"ql_addrs", 30, 61, 130, 5},
              {"ql_zipcd", 160, 61, 25, 5},
              {"ql_tela", 30, 68, 50, 5},
              {"ql_telb", 100, 68, 50, 5},
              {"ql_ordyy", 140, 258, 8, 5},
              {"ql_ordmm", 155, 258, 8, 5},
              {"ql_orddd", 168, 258, 8, 5}},
             {.variant = withSexAge ? sexAge : char(0), .suffix = rep, .offset = {dx, dy}, .labelFont = &kImd010f2Text});
}

constexpr Place::Kind Lbl = Place::Label, Mem = Place::Memo, Img = Place::Image, Rule = Place::HLine, Frame = Place::Box;
constexpr Align Mid = Align::Center;

// The special-checkup questionnaire on plain paper: the heading with the examinee
// block and the answer scales over five answer columns of 17 mm after the
// question, a detail row per question, and the issue line.
const Place kImd010f2QuestionHead[] = {
    {"QRImage11", 0, 0, 40, 12, Img},
    {"ql_title11", 0, 4, 190, 8, Lbl, 0, " 특수건강진단 문진표 ", &kImd010f2Title, Mid},
    {"ql_cap111", 0, 18, 25, 5, Lbl, 0, "주민등록번호"},   {"ql_resno11", 25, 18, 65, 5},
    {"ql_cap112", 100, 18, 25, 5, Lbl, 0, "수 진 번 호"},  {"ql_patnu11", 125, 18, 65, 5},
    {"ql_cap113", 0, 24, 25, 5, Lbl, 0, "수 진 자 명"},    {"ql_patnm11", 25, 24, 65, 5},
    {"ql_cap114", 100, 24, 25, 5, Lbl, 0, "검 진 일 자"},  {"ql_orddt11", 125, 24, 65, 5},
    {"ql_cap115", 0, 30, 25, 5, Lbl, 0, "사 업 장 명"},    {"ql_custn11", 25, 30, 65, 5},
    {"ql_cap116", 100, 30, 25, 5, Lbl, 0, "근 무 부 서"},  {"ql_deptn11", 125, 30, 65, 5},
    {"ql_cap117", 0, 36, 25, 5, Lbl, 0, "유 해 인 자"},
    {"qr_pkgnm11", 25, 36, 165, 10, Mem, 0, nullptr, &kImd010f2Small},
    {.name = "ql_headtop11", .x = 0, .y = 48, .w = 190, .h = 0, .kind = Rule, .pen = 0.3},
    {"ql_colti11", 0, 53, 105, 5, Lbl, 0, "설    문    내    용", nullptr, Mid},
    {"ql_scala111", 105, 49.5, 17, 4, Lbl, 0, "없 음", &kImd010f2Small, Mid},
    {"ql_scalb111", 105, 56, 17, 4, Lbl, 0, "없음", &kImd010f2Small, Mid},
    {"ql_scala112", 122, 49.5, 17, 4, Lbl, 0, "조 금", &kImd010f2Small, Mid},
    {"ql_scalb112", 122, 56, 17, 4, Lbl, 0, "가끔", &kImd010f2Small, Mid},
    {"ql_scala113", 139, 49.5, 17, 4, Lbl, 0, "중 간", &kImd010f2Small, Mid},
    {"ql_scalb113", 139, 56, 17, 4, Lbl, 0, "중간", &kImd010f2Small, Mid},
    {"ql_scala114", 156, 49.5, 17, 4, Lbl, 0, "심 함", &kImd010f2Small, Mid},
    {"ql_scalb114", 156, 56, 17, 4, Lbl, 0, "자주", &kImd010f2Small, Mid},
    {"ql_scala115", 173, 49.5, 17, 4, Lbl, 0, "매우 심함", &kImd010f2Small, Mid},
    {"ql_scalb115", 173, 56, 17, 4, Lbl, 0, "항상", &kImd010f2Small, Mid},
    {.name = "ql_headbot11", .x = 0, .y = 63, .w = 190, .h = 0, .kind = Rule, .pen = 0.3},
};

const Place kImd010f2QuestionRow[] = {
    {.name = "ql_quest11", .x = 1, .y = 1, .w = 103, .h = 5, .flags = Place::Wrap | Place::Stretch},
    {"ql_answ111", 105, 1, 17, 5, Lbl, 0, "①", nullptr, Mid},
    {"ql_answ112", 122, 1, 17, 5, Lbl, 0, "②", nullptr, Mid},
    {"ql_answ113", 139, 1, 17, 5, Lbl, 0, "③", nullptr, Mid},
    {"ql_answ114", 156, 1, 17, 5, Lbl, 0, "④", nullptr, Mid},
    {"ql_answ115", 173, 1, 17, 5, Lbl, 0, "⑤", nullptr, Mid},
    {.name = "ql_rowlin11", .x = 0, .y = 0, .w = 190, .h = 0, .kind = Rule, .pen = 0.1, .flags = Place::Dotted},
};

const Place kImd010f2QuestionFoot[] = {
    {"ql_issue11", 0, 2, 20, 5, Lbl, 0, "발행일자:", &kImd010f2Small},
    {"ql_prndt11", 20, 2, 50, 5, Place::DateTime, 0, "yyyy-MM-dd hh:mm:ss", &kImd010f2Small},
    {"ql_dept11", 90, 2, 100, 5, Lbl, 0, nullptr, &kImd010f2Small, Align::Right},
};

void imd010f2Questionnaire(Form& f)
{
    Report& r = f.addReport(u"QuickRep11"_qs, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = kImd010f2Text;
    placeAll(r.addPageHeader(u"QRBand111"_qs, 64), std::begin(kImd010f2QuestionHead), std::end(kImd010f2QuestionHead));
    placeAll(r.addDetail(u"QRBand112"_qs, 7), std::begin(kImd010f2QuestionRow), std::end(kImd010f2QuestionRow));
    placeAll(r.addPageFooter(u"QRBand113"_qs, 8), std::begin(kImd010f2QuestionFoot), std::end(kImd010f2QuestionFoot));
}

const Font kImd010f2Bold = Font(kImd010f2Text).setBold();
const Font kImd010f2Heading = Font::pt(u"굴림체"_qs, 12).setBold();
const Font kImd010f2Stations = Font::pt(u"굴림체"_qs, 11);
const Font kImd010f2Receipt = Font::pt(u"굴림체"_qs, 11).setBold();
const Font kImd010f2Large = Font::pt(u"굴림체"_qs, 14).setBold();

// The in-hospital guide on statement paper, 5.5 x 8.5 inches: 119.7 mm within the margins.
const Place kImd010f2GuidePage[] = {
    {"ql_title12", 0, 2, 119.7, 8, Lbl, 0, " 원내 건강검진 안내서 ", &kImd010f2Title, Mid},
    {"ql_cap121", 5, 16, 28, 5, Lbl, 0, "수진번호"},      {"ql_patnu12", 33, 16, 85, 5},
    {"ql_cap122", 5, 22, 28, 5, Lbl, 0, "주민등록번호"},  {"ql_resno12", 33, 22, 85, 5},
    {"ql_cap123", 5, 28, 28, 5, Lbl, 0, "수진자명"},      {"ql_patnm12", 33, 28, 85, 5},
    {"ql_cap124", 5, 34, 28, 5, Lbl, 0, "성별/나이"},     {"ql_sexag12", 33, 34, 85, 5},
    {"ql_cap125", 5, 40, 28, 5, Lbl, 0, "사업장명"},      {"ql_custn12", 33, 40, 85, 5},
    {"ql_place12", 0, 48, 119.7, 6, Lbl, 0, "***  가셔야할 장소 ***", &kImd010f2Heading, Mid},
    {"qm_stati12", 10, 56, 100, 84, Mem, 0, nullptr, &kImd010f2Stations},
    {"qm_notic12", 0, 142, 119.7, 26, Mem, 0, nullptr, &kImd010f2Small},
    {"ql_rcpti12", 0, 170, 119.7, 6, Lbl, 0, nullptr, &kImd010f2Receipt, Mid},
    {"ql_paidl12", 0, 177, 119.7, 7, Lbl, 0, "수  납  필", &kImd010f2Large, Mid},
    {"ql_instn12", 0, 186, 119.7, 5, Lbl, 0, nullptr, &kImd010f2Bold, Mid},
    {"ql_telli12", 0, 191, 119.7, 4, Lbl, 0, nullptr, &kImd010f2Small, Mid},
};

void imd010f2Guide(Form& f)
{
    Report& r = f.addReport(u"QuickRep12"_qs, PageSetup{{139.7, 215.9}, 10, 10, 10, 10}, Unit::Mm);
    r.font = kImd010f2Text;
    placeAll(r.addTitle(u"QRBand12"_qs, 195.9), std::begin(kImd010f2GuidePage), std::end(kImd010f2GuidePage));
}

// The cytology request: the request block, the clinical history and the result
// choices in their boxes.
const Place kImd010f2CytologyPage[] = {
    {"ql_title13", 0, 2, 190, 8, Lbl, 0, "세포병리검사 의뢰지", &kImd010f2Title, Mid},
    {"ql_cap131", 0, 16, 22, 5, Lbl, 0, "전표번호"},
    {"ql_slipc13", 22, 16, 68, 5},
    {"ql_cap132", 0, 22, 22, 5, Lbl, 0, "수진번호"},
    {"ql_patnu13", 22, 22, 68, 5},
    {"ql_cap133", 0, 28, 22, 5, Lbl, 0, "수진자명"},
    {"ql_patnm13", 22, 28, 68, 5},
    {"ql_cap134", 100, 28, 22, 5, Lbl, 0, "Sex/Age"},
    {"ql_sexag13", 122, 28, 68, 5},
    {"ql_cap135", 0, 34, 22, 5, Lbl, 0, "의 사 명"},
    {"ql_docto13", 22, 34, 68, 5},
    {"ql_cap136", 100, 34, 22, 5, Lbl, 0, "의뢰일자"},
    {"ql_orddt13", 122, 34, 68, 5},
    {"ql_cap137", 0, 40, 22, 5, Lbl, 0, "분류번호"},
    {"ql_class13", 22, 40, 68, 5},
    {"ql_cap138", 100, 16, 22, 5, Lbl, 0, "병리번호"},
    {"ql_pathn13", 122, 16, 68, 5},
    {"ql_cap139", 100, 22, 22, 5, Lbl, 0, "병명기호"},
    {"ql_disea13", 122, 22, 68, 5},
    {.name = "ql_histb13", .x = 0, .y = 48, .w = 190, .h = 70, .kind = Frame, .pen = 0.2},
    {"ql_histt13", 3, 50, 100, 5, Lbl, 0, "임상소견 및 병력 (Clinical History)", &kImd010f2Bold},
    {"ql_hist130", 6, 57, 180, 5, Lbl, 0, "1. 분진 종류 :"},
    {"ql_hist131", 6, 63, 180, 5, Lbl, 0, "2. 작업 경력 :          년"},
    {"ql_hist132", 6, 69, 180, 5, Lbl, 0, "3. 결핵 치료 경력 :  유 / 무"},
    {"ql_hist133", 6, 75, 180, 5, Lbl, 0, "4. 기타 호흡기 질환 :"},
    {"ql_hist134", 6, 81, 180, 5, Lbl, 0, "5. 흡연 :          갑 /          년"},
    {"ql_hist135", 6, 87, 180, 5, Lbl, 0, "6. 세포독성 약물 투여 :  유 / 무"},
    {"ql_hist136", 6, 93, 180, 5, Lbl, 0, "7. 임상 진단(추정) :"},
    {"ql_hist137", 6, 99, 180, 5, Lbl, 0, "* 검체 감영성 : 무"},
    {"ql_hist138", 6, 105, 180, 5, Lbl, 0, "* 방사선 노출 : 무"},
    {"ql_hist139", 6, 111, 180, 5, Lbl, 0, "8. 이전 도말 검사 :  유 / 무"},
    {"ql_cap1310", 0, 124, 22, 5, Lbl, 0, "검사항목", &kImd010f2Bold},
    {"ql_testl13", 25, 124, 160, 5},
    {"ql_cap1311", 0, 131, 22, 5, Lbl, 0, "SPECIMEN", &kImd010f2Bold},
    {"ql_speci13", 25, 131, 160, 5},
    {.name = "ql_rsltb13", .x = 0, .y = 140, .w = 190, .h = 40, .kind = Frame, .pen = 0.2},
    {"ql_rslt131", 6, 144, 120, 5, Lbl, 0, "1. 검체불량"},
    {"ql_rslt132", 6, 151, 120, 5, Lbl, 0, "2. 음성"},
    {"ql_rslt133", 6, 158, 120, 5, Lbl, 0, "3. 의양성"},
    {"ql_rslt134", 6, 165, 120, 5, Lbl, 0, "4. 양성"},
    {"ql_rslt135", 6, 172, 120, 5, Lbl, 0, "5. 기타 (                    )"},
    {"ql_dept13", 0, 186, 190, 5, Lbl, 0, "과 : 산업보건센터", nullptr, Align::Right},

};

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
    {"ql_title15", 0, 8, 123, 7, Lbl, 0, "건강검진 기초검사 및 문진표 (ID-NO:", &kImd010f2Large, Align::Right},
    {"ql_patnu15", 126, 9, 22, 6, Lbl, 0, nullptr, &kImd010f2Heading},
    {"ql_close15", 148, 8, 5, 7, Lbl, 0, ")", &kImd010f2Large},
    {"ql_patnm15", 0, 0, 190, 5, Lbl, 0, nullptr, nullptr, Align::Right},
    {"qr_kindt15", 0, 17, 190, 9, Mem},
    {.name = "ql_cell150", .x = 0, .y = 27, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap150", 1, 28, 24, 5, Lbl, 0, "소속지사"},
    {"ql_jbgsn15", 25, 28, 39, 5},
    {.name = "ql_cell151", .x = 64, .y = 27, .w = 68, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap151", 65, 28, 28, 5, Lbl, 0, "건강보험증번호"},
    {"ql_insun15", 93, 28, 39, 5},
    {.name = "ql_cell152", .x = 132, .y = 27, .w = 58, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap152", 133, 28, 18, 5, Lbl, 0, "전화번호"},
    {"ql_telno15", 151, 28, 39, 5},
    {.name = "ql_cell153", .x = 0, .y = 34, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap153", 1, 35, 24, 5, Lbl, 0, "성    명"},
    {"ql_pname15", 25, 35, 39, 5},
    {.name = "ql_cell154", .x = 64, .y = 34, .w = 68, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap154", 65, 35, 28, 5, Lbl, 0, "주민등록번호"},
    {"ql_resno15", 93, 35, 39, 5},
    {.name = "ql_cell155", .x = 0, .y = 41, .w = 92, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap155", 1, 42, 24, 5, Lbl, 0, "사업장명"},
    {"ql_custn15", 25, 42, 67, 5},
    {.name = "ql_cell156", .x = 92, .y = 41, .w = 98, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap156", 93, 42, 24, 5, Lbl, 0, "(사업장기호)"},
    {"ql_openn15", 117, 42, 73, 5},
    {.name = "ql_cell157", .x = 0, .y = 48, .w = 132, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap157", 1, 49, 24, 5, Lbl, 0, "주    소"},
    {"ql_addrs15", 25, 49, 107, 5},
    {.name = "ql_cell158", .x = 132, .y = 48, .w = 58, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap158", 133, 49, 18, 5, Lbl, 0, "우편번호"},
    {"ql_zipcd15", 151, 49, 39, 5},
    {.name = "ql_cell159", .x = 0, .y = 55, .w = 64, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap159", 1, 56, 24, 5, Lbl, 0, "입사일자"},
    {"ql_ipsad15", 25, 56, 39, 5},
    {.name = "ql_cell1510", .x = 64, .y = 55, .w = 126, .h = 7, .kind = Frame, .pen = 0.1},
    {"ql_cap1510", 65, 56, 28, 5, Lbl, 0, "현작업부서명"},
    {"ql_deptn15", 93, 56, 97, 5},
    {"ql_agree15", 0, 65, 190, 5, Lbl, 0, "※ 본인은 건강검진 결과를 사업주에게 통보하는 것에 동의합니다.      (    ) 동의    (    ) 동의안함"},
    {"ql_measu15", 0, 74, 60, 5, Lbl, 0, "[ 기 초 검 사 ]", &kImd010f2Bold},
    {.name = "ql_mbox150", .x = 0, .y = 80, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap150", 2, 81.5, 30, 5, Lbl, 0, "신장"},
    {.name = "ql_mbox151", .x = 95, .y = 80, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap151", 97, 81.5, 30, 5, Lbl, 0, "체중"},
    {.name = "ql_mbox152", .x = 0, .y = 88, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap152", 2, 89.5, 30, 5, Lbl, 0, "시력(좌/우)"},
    {.name = "ql_mbox153", .x = 95, .y = 88, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap153", 97, 89.5, 30, 5, Lbl, 0, "혈압"},
    {.name = "ql_mbox154", .x = 0, .y = 96, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap154", 2, 97.5, 30, 5, Lbl, 0, "요검사"},
    {.name = "ql_mbox155", .x = 95, .y = 96, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap155", 97, 97.5, 30, 5, Lbl, 0, "심전도"},
    {.name = "ql_mbox156", .x = 0, .y = 104, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap156", 2, 105.5, 30, 5, Lbl, 0, "청력"},
    {.name = "ql_mbox157", .x = 95, .y = 104, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap157", 97, 105.5, 30, 5, Lbl, 0, "구강"},
    {.name = "ql_mbox158", .x = 0, .y = 112, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap158", 2, 113.5, 30, 5, Lbl, 0, "흉부X-선"},
    {.name = "ql_mbox159", .x = 95, .y = 112, .w = 95, .h = 8, .kind = Frame, .pen = 0.1},
    {"ql_mcap159", 97, 113.5, 30, 5, Lbl, 0, "허리둘레"},
    {"ql_hearc15", 0, 122, 20, 5, Lbl, 0, "청력(Hz)"},
    {.name = "ql_hbox150", .x = 20, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz150", 20, 122, 28, 5, Lbl, 0, "500", nullptr, Mid},
    {.name = "ql_hbox151", .x = 48, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz151", 48, 122, 28, 5, Lbl, 0, "1000", nullptr, Mid},
    {.name = "ql_hbox152", .x = 76, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz152", 76, 122, 28, 5, Lbl, 0, "2000", nullptr, Mid},
    {.name = "ql_hbox153", .x = 104, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz153", 104, 122, 28, 5, Lbl, 0, "3000", nullptr, Mid},
    {.name = "ql_hbox154", .x = 132, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz154", 132, 122, 28, 5, Lbl, 0, "4000", nullptr, Mid},
    {.name = "ql_hbox155", .x = 160, .y = 121, .w = 28, .h = 14, .kind = Frame, .pen = 0.1},
    {"ql_hhz155", 160, 122, 28, 5, Lbl, 0, "6000", nullptr, Mid},
    {"ql_hearl15", 0, 129, 20, 5, Lbl, 0, "좌 / 우"},
    {"ql_quest15", 0, 140, 60, 5, Lbl, 0, "[ 문 진 ]", &kImd010f2Bold},
    {.name = "ql_q150", .x = 2, .y = 147, .w = 186, .h = 5, .text = "1. 의사로부터 진단받은 질병 : 뇌졸중( ) 심장병( ) 고혈압( ) 당뇨병( ) 이상지질혈증( ) 폐결핵( ) 기타( )", .flags = Place::Wrap},
    {.name = "ql_q151", .x = 2, .y = 156, .w = 186, .h = 5, .text = "2. 부모, 형제, 자매 중 앓은 질병 : 뇌졸중( ) 심장병( ) 고혈압( ) 당뇨병( ) 암( )", .flags = Place::Wrap},
    {.name = "ql_q152", .x = 2, .y = 165, .w = 186, .h = 5, .text = "3. B형간염 : 보균자( ) 아님( ) 모름( )", .flags = Place::Wrap},
    {.name = "ql_q153", .x = 2, .y = 174, .w = 186, .h = 5, .text = "4. 흡연 : 피운 적 없음( ) 과거 흡연( ) 현재 흡연(    갑/일,    년)", .flags = Place::Wrap},
    {.name = "ql_q154", .x = 2, .y = 183, .w = 186, .h = 5, .text = "5. 음주 : 주    회, 1회    병(잔)", .flags = Place::Wrap},
    {.name = "ql_q155", .x = 2, .y = 192, .w = 186, .h = 5, .text = "6. 운동 : 주    회, 1회    분", .flags = Place::Wrap},
    {"ql_docca15", 100, 258, 22, 5, Lbl, 0, "검진의사:"},
    {.name = "ql_sign15", .x = 122, .y = 263, .w = 45, .h = 0, .kind = Rule, .pen = 0.2},
    {"ql_signt15", 168, 258, 20, 5, Lbl, 0, "(서명)"},
    {"ql_exdat15", 100, 268, 88, 5, Lbl, 0, nullptr, nullptr, Align::Right},
    // Plain paper carries the institution's own lines, as the guide does.
    {"ql_instn15", 0, 266, 95, 5, Lbl, 0, nullptr, &kImd010f2Bold},
    {"ql_telli15", 0, 272, 95, 4, Lbl, 0, nullptr, &kImd010f2Small},
};

void imd010f2WholeSheet(Form& f)
{
    Report& r = f.addReport(u"QuickRep15"_qs, PageSetup::a4Portrait(10), Unit::Mm);
    r.font = Font::pt(u"굴림체"_qs, 9);
    placeAll(r.addTitle(u"QRBand15"_qs, kImd010f2Height), std::begin(kImd010f2WholePage), std::end(kImd010f2WholePage));
}

void imd010f2Set(const Form& f, const char* name, const QString& text)
{
    f.setText(QLatin1String(name), text);
}

// "M / 45" from the resident number on the visit's day; empty when the examinee
// was not found or the stored number holds no date of birth, so the guide still prints.
QString imd010f2SexAge(const QString& resno, const QString& orddat)
{
    const auto [sex, age] = SexAgeOnVisitDay(resno, orddat);
    if (sex.isEmpty())
        return {};
    return sex + u" / "_qs + age;
}

}  // namespace

FormSettings FormSettings::current()
{
    return {G_LogoImage, kit::InstitutionName(), qvs::Config::value(u"REPORT/DepartmentLine"_qs),
            kit::InstitutionTelephone()};
}

std::unique_ptr<Form> MakeReceptionForms()
{
    auto form = std::make_unique<Form>(u"TIMD010F2"_qs);
    imd010f2Overlays(*form);
    imd010f2Sheet(*form, u"10"_qs, false, 8, 0, 0);
    imd010f2Sheet(*form, u"2"_qs, true, 10, 2, 4);
    imd010f2Questionnaire(*form);
    imd010f2Guide(*form);
    imd010f2WholeSheet(*form);
    imd010f2Cytology(*form);
    return form;
}

void FillReceptionForms(Form& f, const PrintData& d, const FormSettings& s)
{
    f.setSubject(d.PATNUM);
    const QString barcode = BarcodeText(d.PATNUM);
    const QString named = NameWithNumber(d.PATNME, d.PATNUM);
    const QString shortNo = ShortResidentNo(d.RESNO, d.SEX, d.AGE);
    // Every paper here goes with the examinee from station to station: the
    // resident number masked, as on the receipt and the result sheet.
    const QString carriedNo = ResidentNoMasked(d.RESNO);
    const QString sexAge = u'(' + d.SEX + u'/' + d.AGE + u')';
    const QString address = Address(d.ADDRS1, d.ADDRS2);
    const QString hired = DateText(d.IPSADT), examined = DateText(d.ORDDAT);
    const QString postcode = fmt::PostalCode(d.ZIPCOD);

    // The OMR examination sheet.
    imd010f2Set(f, "ql_barcd16", barcode);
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
    imd010f2Set(f, "ql_sexag2", sexAge);

    // The special-checkup questionnaire on plain paper: one detail band per
    // question, each taking the question at the cursor and moving it on.
    if (s.logo.isEmpty())
        f.image(u"QRImage11"_qs).clearPicture();
    else
        f.setPicture(u"QRImage11"_qs, s.logo);
    imd010f2Set(f, "ql_resno11", carriedNo + u' ' + sexAge);
    imd010f2Set(f, "ql_patnu11", d.PATNUM);
    imd010f2Set(f, "ql_patnm11", d.PATNME);
    imd010f2Set(f, "ql_orddt11", examined);
    imd010f2Set(f, "ql_custn11", d.CUSTNM);
    imd010f2Set(f, "ql_deptn11", d.DEPTNM);
    f.setLines(u"qr_pkgnm11"_qs, {d.packageNames});
    imd010f2Set(f, "ql_dept11", s.department);
    {
        Report& q = f.report(u"QuickRep11"_qs);
        auto cursor = std::make_shared<int>(0);
        const QStringList questions = d.questions;
        q.onBeforePrint([cursor, count = int(questions.size())](Report& r) {
            *cursor = 0;
            r.setRowCount(count);
        });
        q.setRowCount(int(questions.size()));
        f.band(u"QRBand112"_qs).onPrint([cursor, questions](BandPrint& p) {
            p.form.setText(u"ql_quest11"_qs, questions.value(*cursor));
            ++*cursor;
        });
    }

    // The in-hospital guide.
    imd010f2Set(f, "ql_patnu12", d.PATNUM);
    imd010f2Set(f, "ql_resno12", d.RESNO.left(6) + u'-' + d.RESNO.mid(6, 1));
    imd010f2Set(f, "ql_patnm12", d.PATNME);
    imd010f2Set(f, "ql_sexag12", imd010f2SexAge(d.RESNO, d.ORDDAT));
    imd010f2Set(f, "ql_custn12", GuideWorkplace(d.CUSTCD, d.CUSTNM));
    f.setLines(u"qm_stati12"_qs, d.stations);
    f.setLines(u"qm_notic12"_qs, d.notice.isEmpty() ? QStringList() : d.notice.split(u'\n'));
    const Guide guide = GuideFor(d.payAtDesk, d.paid, std::nullopt, {}, d.EXMSEQ,
                                 s.department.trimmed().isEmpty() ? s.institution : s.department);
    imd010f2Set(f, "ql_rcpti12", guide.receiptTitle);
    f.setEnabled(u"ql_paidl12"_qs, guide.paidLineShown);
    imd010f2Set(f, "ql_instn12", s.institution);
    imd010f2Set(f, "ql_telli12", s.telephone);

    // The whole examination sheet.
    imd010f2Set(f, "ql_patnu15", d.PATNUM);
    imd010f2Set(f, "ql_patnm15", named);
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
    imd010f2Set(f, "ql_exdat15",
                d.ORDDAT.isEmpty() ? QString()
                                   : d.ORDDAT.left(4) + u" 년  "_qs + d.ORDDAT.mid(4, 2) + u" 월  "_qs +
                                         d.ORDDAT.mid(6, 2) + u" 일"_qs);

    // The cytology request; the slip and classification fields start empty.
    imd010f2Set(f, "ql_slipc13", QString());
    imd010f2Set(f, "ql_class13", QString());
    imd010f2Set(f, "ql_patnu13", d.PATNUM);
    imd010f2Set(f, "ql_patnm13", d.PATNME);
    imd010f2Set(f, "ql_sexag13", d.SEX + u" / "_qs + d.AGE);
    imd010f2Set(f, "ql_docto13", d.DOCTOR);
    imd010f2Set(f, "ql_orddt13", examined);
}

Document LayoutChosen(Form& f, const QString& checkBox, const PrintData& d)
{
    const QString rep = ReportFor(checkBox, d.EXMTYP);
    if (rep.isEmpty())
        return {};
    const Cytology c = CytologyFor(checkBox);
    if (!c.item.isEmpty()) {
        imd010f2Set(f, "ql_testl13", c.testLine);
        imd010f2Set(f, "ql_speci13", c.specimenLine);
        // Both requests share the report: the codes of one never stay on the other.
        const CytologyCodes codes = FindCytology(d, c.item);
        imd010f2Set(f, "ql_slipc13", codes.slip);
        imd010f2Set(f, "ql_class13", codes.source);
    }
    return layout(f.report(rep));
}

}  // namespace rprint
