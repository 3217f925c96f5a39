/*
 * Builds, fills and prints the student result notice, one visit after another.
 * MakeStudentNoticeForm lays out three pages at fixed millimetre positions, and FillStudentNotice
 * then finds the labels by name to write one visit's values, so the names in both must match.
 * PrintStudentNotices reads the values of each row it does not pass over, builds a fresh form,
 * lays out the chosen pages, hands the document to the caller's send function and passes the
 * outcome on for stamping. Run CheckOptions first, because the print run parses the day offset
 * again without testing whether it was valid.
 */
#include "reports/StudentNotice.h"
#include "platform/core/Format.h"

#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/master/RIMOCODMT.h"
#include "reports/SchoolSheetRules.h"
#include "reports/StampPicture.h"

#include <deque>
#include <vector>

namespace studentnotice {

namespace {

namespace ss = schoolsheet;
using stuPlace = report::Place;
constexpr stuPlace::Kind SLbl = stuPlace::Label, SMem = stuPlace::Memo, SImg = stuPlace::Image,
                         SBox = stuPlace::Box;

// The rows of the health block: caption, page-1 label, unit; the left column
// first, then the right one.
struct HealthRow {
    // Shared by page 1 and the copy, so a changed caption shows on both.
    const char* caption;
    // Has to be a page-1 name listed in ss::StudentHealthTwins(). healthBlock looks the name up
    // there even for page 1, and a label that is not listed would come back as an empty place
    // name.
    const char* label;
    // Use "" for a row without a unit, not a null pointer: healthBlock reads the first character
    // to decide whether to place a unit label.
    const char* unit;
};
const HealthRow kHealthLeft[] = {
    {"신    장", "ql_height", "cm"},        {"체    중", "ql_weight", "kg"},
    {"체질량지수", "ql_bmival", ""},        {"비 만 도", "ql_bmivl2", ""},
    {"근골격 및 척추", "ql_musval", ""},    {"시력(나안) 우", "ql_eyevr1", ""},
    {"시력(나안) 좌", "ql_eyevl1", ""},     {"시력(교정) 우", "ql_eyevr2", ""},
    {"시력(교정) 좌", "ql_eyevl2", ""},     {"색    각", "ql_coltyp", ""},
    {"눈 질 환", "ql_eyeval", ""},          {"청력 우", "ql_earvar", ""},
    {"청력 좌", "ql_earval", ""},           {"귓    병", "ql_earva2", ""},
    {"콧    병", "ql_nosval", ""},          {"목    병", "ql_necval", ""},
    {"피 부 병", "ql_sknval", ""},          {"호흡기계", "ql_orgvl1", ""},
    {"순환기계", "ql_orgvl2", ""},          {"비뇨기계", "ql_orgvl3", ""},
    {"소화기계", "ql_orgvl4", ""},          {"신 경 계", "ql_orgvl5", ""},
    {"그    밖", "ql_orgvl6", ""},
};
// With 16 rows this column ends above the left one, at 138 mm against 176.5 on page 1, so up to
// seven rows can be added here before the block grows.
const HealthRow kHealthRight[] = {
    {"소변 단백", "ql_insvl2", ""},         {"소변 잠혈", "ql_insvl3", ""},
    {"혈당(식전)", "ql_blovl3", "mg/dL"},   {"총콜레스테롤", "ql_blovl4", "mg/dL"},
    {"AST", "ql_gotval", "U/L"},            {"ALT", "ql_gptval", "U/L"},
    {"혈 색 소", "ql_blovl2", "g/dL"},      {"혈 액 형", "ql_bolval", ""},
    {"흉부 X선", "ql_cheval", ""},          {"간염검사", "ql_hepval", ""},
    {"혈압 수축기", "ql_pulvh1", "mmHg"},   {"혈압 이완기", "ql_pulvl1", "mmHg"},
    {"병    력", "ql_qustx1", ""},          {"생활습관", "ql_qustx2", ""},
    {"외상 및 후유증", "ql_qustx3", ""},    {"일반상태", "ql_qustx4", ""},
};

// The oral page below its identity block.
const stuPlace kOralPlaces[] = {
    {.name = "lb_oral", .x = 10, .y = 52, .w = 190, .h = 7, .kind = SLbl, .text = "구강검사 결과 및 판정"},
    {.name = "lb_common", .x = 10, .y = 61, .w = 190, .h = 5, .kind = SLbl, .text = "초·중·고등학교 공통 항목"},
    {.name = "bx_common", .x = 10, .y = 66, .w = 190, .h = 78, .kind = SBox},
    {.name = "lb_q211", .x = 12, .y = 68, .w = 40, .h = 5, .kind = SLbl, .text = "우식치아"},
    {.name = "ql_val211", .x = 62, .y = 68, .w = 5, .h = 5},
    {.name = "lb_a211", .x = 67, .y = 68, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val212", .x = 85, .y = 68, .w = 5, .h = 5},
    {.name = "lb_a212", .x = 90, .y = 68, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_u211", .x = 112, .y = 68, .w = 12, .h = 5, .kind = SLbl, .text = "위 :"},
    {.name = "ql_val213", .x = 125, .y = 68, .w = 10, .h = 5},
    {.name = "lb_d211", .x = 142, .y = 68, .w = 12, .h = 5, .kind = SLbl, .text = "아래 :"},
    {.name = "ql_val214", .x = 155, .y = 68, .w = 10, .h = 5},
    {.name = "lb_q221", .x = 12, .y = 76, .w = 20, .h = 5, .kind = SLbl, .text = "우식발생"},
    {.name = "lb_q221b", .x = 32, .y = 76, .w = 20, .h = 5, .kind = SLbl, .text = "위험치아"},
    {.name = "ql_val221", .x = 62, .y = 76, .w = 5, .h = 5},
    {.name = "lb_a221", .x = 67, .y = 76, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val222", .x = 85, .y = 76, .w = 5, .h = 5},
    {.name = "lb_a222", .x = 90, .y = 76, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_u221", .x = 112, .y = 76, .w = 12, .h = 5, .kind = SLbl, .text = "위 :"},
    {.name = "ql_val223", .x = 125, .y = 76, .w = 10, .h = 5},
    {.name = "lb_d221", .x = 142, .y = 76, .w = 12, .h = 5, .kind = SLbl, .text = "아래 :"},
    {.name = "ql_val224", .x = 155, .y = 76, .w = 10, .h = 5},
    {.name = "lb_q231", .x = 12, .y = 84, .w = 20, .h = 5, .kind = SLbl, .text = "결손치아"},
    {.name = "lb_q231b", .x = 32, .y = 84, .w = 22, .h = 5, .kind = SLbl, .text = "(영구치에 한함)"},
    {.name = "ql_val231", .x = 62, .y = 84, .w = 5, .h = 5},
    {.name = "lb_a231", .x = 67, .y = 84, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val232", .x = 85, .y = 84, .w = 5, .h = 5},
    {.name = "lb_a232", .x = 90, .y = 84, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_u231", .x = 112, .y = 84, .w = 12, .h = 5, .kind = SLbl, .text = "위 :"},
    {.name = "ql_val233", .x = 125, .y = 84, .w = 10, .h = 5},
    {.name = "lb_d231", .x = 142, .y = 84, .w = 12, .h = 5, .kind = SLbl, .text = "아래 :"},
    {.name = "ql_val234", .x = 155, .y = 84, .w = 10, .h = 5},
    {.name = "lb_q241", .x = 12, .y = 92, .w = 20, .h = 5, .kind = SLbl, .text = "구내염 및"},
    {.name = "lb_q241b", .x = 32, .y = 92, .w = 20, .h = 5, .kind = SLbl, .text = "연조직질환"},
    {.name = "ql_val241", .x = 62, .y = 92, .w = 5, .h = 5},
    {.name = "lb_a241", .x = 67, .y = 92, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val242", .x = 85, .y = 92, .w = 5, .h = 5},
    {.name = "lb_a242", .x = 90, .y = 92, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "ql_val243",
     .x = 112,
     .y = 92,
     .w = 83,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "lb_q251", .x = 12, .y = 100, .w = 40, .h = 5, .kind = SLbl, .text = "부정교합"},
    {.name = "ql_val251", .x = 62, .y = 100, .w = 5, .h = 5},
    {.name = "lb_a251", .x = 67, .y = 100, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val252", .x = 85, .y = 100, .w = 5, .h = 5},
    {.name = "lb_a252", .x = 90, .y = 100, .w = 15, .h = 5, .kind = SLbl, .text = "요교정"},
    {.name = "ql_val253", .x = 108, .y = 100, .w = 5, .h = 5},
    {.name = "lb_a253", .x = 113, .y = 100, .w = 15, .h = 5, .kind = SLbl, .text = "교정중"},
    {.name = "lb_q261", .x = 12, .y = 108, .w = 20, .h = 5, .kind = SLbl, .text = "구강위생"},
    {.name = "lb_q261b", .x = 32, .y = 108, .w = 20, .h = 5, .kind = SLbl, .text = "상태"},
    {.name = "ql_val261", .x = 62, .y = 108, .w = 5, .h = 5},
    {.name = "lb_a261", .x = 67, .y = 108, .w = 15, .h = 5, .kind = SLbl, .text = "우수"},
    {.name = "ql_val262", .x = 85, .y = 108, .w = 5, .h = 5},
    {.name = "lb_a262", .x = 90, .y = 108, .w = 15, .h = 5, .kind = SLbl, .text = "보통"},
    {.name = "ql_val263", .x = 108, .y = 108, .w = 5, .h = 5},
    {.name = "lb_a263", .x = 113, .y = 108, .w = 20, .h = 5, .kind = SLbl, .text = "개선요망"},
    {.name = "lb_q271", .x = 12, .y = 116, .w = 20, .h = 5, .kind = SLbl, .text = "그 밖의"},
    {.name = "lb_q271b", .x = 32, .y = 116, .w = 20, .h = 5, .kind = SLbl, .text = "치아상태"},
    {.name = "ql_val271", .x = 62, .y = 116, .w = 5, .h = 5},
    {.name = "lb_a271", .x = 67, .y = 116, .w = 15, .h = 5, .kind = SLbl, .text = "과잉치"},
    {.name = "ql_val272", .x = 85, .y = 116, .w = 5, .h = 5},
    {.name = "lb_a272", .x = 90, .y = 116, .w = 15, .h = 5, .kind = SLbl, .text = "유치잔존"},
    {.name = "ql_val273", .x = 108, .y = 116, .w = 5, .h = 5},
    {.name = "lb_a273", .x = 113, .y = 116, .w = 15, .h = 5, .kind = SLbl, .text = "기타"},
    {.name = "qm_val274", .x = 132, .y = 116, .w = 63, .h = 26, .kind = SMem},
    {.name = "lb_middle", .x = 10, .y = 147, .w = 190, .h = 5, .kind = SLbl, .text = "중·고등학교 추가 항목"},
    {.name = "bx_middle", .x = 10, .y = 152, .w = 190, .h = 26, .kind = SBox},
    {.name = "lb_q281", .x = 12, .y = 154, .w = 40, .h = 5, .kind = SLbl, .text = "치주질환"},
    {.name = "ql_val281", .x = 62, .y = 154, .w = 5, .h = 5},
    {.name = "lb_a281", .x = 67, .y = 154, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val282", .x = 85, .y = 154, .w = 5, .h = 5},
    {.name = "lb_a282", .x = 90, .y = 154, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_s283", .x = 12, .y = 161, .w = 40, .h = 5, .kind = SLbl, .text = "치은출혈·비대 ("},
    {.name = "ql_val283", .x = 52, .y = 161, .w = 5, .h = 5},
    {.name = "lb_s284", .x = 60, .y = 161, .w = 22, .h = 5, .kind = SLbl, .text = ") 치석 ("},
    {.name = "ql_val284", .x = 82, .y = 161, .w = 5, .h = 5},
    {.name = "lb_s285", .x = 90, .y = 161, .w = 30, .h = 5, .kind = SLbl, .text = ") 치주낭 ("},
    {.name = "ql_val285", .x = 118, .y = 161, .w = 5, .h = 5},
    {.name = "lb_s286", .x = 126, .y = 161, .w = 22, .h = 5, .kind = SLbl, .text = ") 기타 ("},
    {.name = "ql_val286", .x = 148, .y = 161, .w = 5, .h = 5},
    {.name = "lb_s287", .x = 155, .y = 161, .w = 4, .h = 5, .kind = SLbl, .text = ")"},
    {.name = "ql_val287",
     .x = 160,
     .y = 161,
     .w = 38,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "lb_q291", .x = 12, .y = 169, .w = 20, .h = 5, .kind = SLbl, .text = "약관절"},
    {.name = "lb_q291b", .x = 32, .y = 169, .w = 20, .h = 5, .kind = SLbl, .text = "이상"},
    {.name = "ql_val291", .x = 62, .y = 169, .w = 5, .h = 5},
    {.name = "lb_a291", .x = 67, .y = 169, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val292", .x = 85, .y = 169, .w = 5, .h = 5},
    {.name = "lb_a292", .x = 90, .y = 169, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_high", .x = 10, .y = 181, .w = 190, .h = 5, .kind = SLbl, .text = "고등학교 추가 항목"},
    {.name = "bx_high", .x = 10, .y = 186, .w = 190, .h = 18, .kind = SBox},
    {.name = "lb_q301", .x = 12, .y = 188, .w = 40, .h = 5, .kind = SLbl, .text = "치아마모증"},
    {.name = "ql_val301", .x = 62, .y = 188, .w = 5, .h = 5},
    {.name = "lb_a301", .x = 67, .y = 188, .w = 15, .h = 5, .kind = SLbl, .text = "없음"},
    {.name = "ql_val302", .x = 85, .y = 188, .w = 5, .h = 5},
    {.name = "lb_a302", .x = 90, .y = 188, .w = 15, .h = 5, .kind = SLbl, .text = "있음"},
    {.name = "lb_q311", .x = 12, .y = 196, .w = 20, .h = 5, .kind = SLbl, .text = "제3대구치"},
    {.name = "lb_q311b", .x = 32, .y = 196, .w = 20, .h = 5, .kind = SLbl, .text = "(사랑니)"},
    {.name = "ql_val311", .x = 62, .y = 196, .w = 5, .h = 5},
    {.name = "lb_a311", .x = 67, .y = 196, .w = 15, .h = 5, .kind = SLbl, .text = "정상"},
    {.name = "ql_val312", .x = 85, .y = 196, .w = 5, .h = 5},
    {.name = "lb_a312", .x = 90, .y = 196, .w = 15, .h = 5, .kind = SLbl, .text = "이상"},
    {.name = "ql_val313",
     .x = 112,
     .y = 196,
     .w = 83,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "lb_jugtx2", .x = 10, .y = 208, .w = 92, .h = 5, .kind = SLbl, .text = "종합소견"},
    {.name = "qm_jugtx2", .x = 10, .y = 214, .w = 92, .h = 36, .kind = SMem},
    {.name = "lb_jugho2", .x = 106, .y = 208, .w = 89, .h = 5, .kind = SLbl, .text = "가정에서의 조치사항"},
    {.name = "qm_jugho2", .x = 106, .y = 214, .w = 89, .h = 36, .kind = SMem},
};

// The mailing block over the copy's health page.
const stuPlace kMailPlaces[] = {
    {.name = "QRImage5", .x = 10, .y = 8, .w = 30, .h = 15, .kind = SImg},
    {.name = "ql_haddrs",
     .x = 45,
     .y = 10,
     .w = 100,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "ql_hosnme",
     .x = 45,
     .y = 16,
     .w = 100,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "ql_htelno", .x = 45, .y = 22, .w = 60, .h = 5},
    {.name = "ql_hzipcd", .x = 110, .y = 22, .w = 30, .h = 5},
    {.name = "ql_cstnm31",
     .x = 110,
     .y = 34,
     .w = 85,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "ql_class31", .x = 110, .y = 40, .w = 85, .h = 5},
    {.name = "ql_zipcd2", .x = 110, .y = 46, .w = 30, .h = 5},
    {.name = "ql_addr21",
     .x = 110,
     .y = 52,
     .w = 85,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "ql_addr22",
     .x = 110,
     .y = 58,
     .w = 85,
     .h = 5,
     .kind = SLbl,
     .font = nullptr,
     .align = {},
     .flags = stuPlace::Fixed},
    {.name = "ql_patnm21", .x = 110, .y = 64, .w = 40, .h = 5},
    {.name = "lb_dear", .x = 140, .y = 64, .w = 15, .h = 5, .kind = SLbl, .text = "귀하"},
};

// Names kept alive for the generated places.
const char* stuName(const QString& name)
{
    // Entries are never removed or changed, so a pointer handed out stays valid until the program
    // ends. A deque also leaves its existing elements in place when it grows at the back.
    static std::deque<QByteArray> names;
    // The search comes first because a form is built for each printed visit with the same names.
    // Reusing the stored copy keeps the store at one entry per distinct name, however long the
    // run.
    for (const QByteArray& n : names)
        if (n == name.toUtf8())
            return n.constData();
    // The pointer is taken from the stored entry, since the bytes converted from `name` for this
    // call would otherwise go away with the temporary.
    names.push_back(name.toUtf8());
    return names.back().constData();
}

// The identity block at `top`: labels of the page by `names` (school, class,
// name, sex, birth), captions suffixed by `page`.
void identityBlock(report::Band& band, double top, const QStringList& names, const QString& page)
{
    // Captions, `names`, xs and ys are matched by index, so `names` needs at least five entries in
    // this order.
    const char* captions[] = {"학 교 명", "학년/반/번호", "성    명", "성    별", "생년월일"};
    std::vector<stuPlace> places;
    places.push_back(
        {.name = stuName(QStringLiteral("bx_who") + page), .x = 10, .y = top, .w = 190, .h = 20, .kind = SBox});
    // Offsets within the 20 mm box, in two columns. With top 26, the fourth field (i = 3) has its
    // caption at x 105, y 34 and its value at x 135. The value is 60 wide and ends at 195, inside
    // the box's right edge at 200.
    const double xs[] = {12, 105, 12, 105, 12};
    const double ys[] = {2, 2, 8, 8, 14};
    for (int i = 0; i < 5; ++i) {
        places.push_back({.name = stuName(QStringLiteral("lb_who%1").arg(i) + page),
                          .x = xs[i],
                          .y = top + ys[i],
                          .w = 28,
                          .h = 5,
                          .kind = SLbl,
                          .text = captions[i]});
        // Placed without text. FillStudentNotice writes the value under this same name, so a name
        // changed here has to change in its identity table too.
        places.push_back({.name = stuName(names[i]),
                          .x = xs[i] + 30,
                          .y = top + ys[i],
                          .w = 60,
                          .h = 5,
                          .kind = SLbl,
                          .font = nullptr,
                          .align = {},
                          .flags = stuPlace::Fixed});
    }
    report::placeAll(band, places.data(), places.data() + places.size());
}

// The health block from `top`, rows `step` apart; `twin` names the page's labels.
double healthBlock(report::Band& band, double top, double step, bool copy)
{
    // Maps each page-1 name to the name wanted on this page: to itself on page 1, to its twin on
    // the copy. The rows can then be placed by one piece of code.
    QHash<QString, QString> twin;
    for (const auto& [page1, page3] : ss::StudentHealthTwins())
        twin.insert(page1, copy ? page3 : page1);
    // Both health pages live in one form, so their captions, units and box need a suffix to keep
    // the names apart.
    const QString page = copy ? QStringLiteral("_3") : QStringLiteral("_1");
    std::vector<stuPlace> places;
    // Appends one column's rows to `places` and returns the y just below its last row. Both
    // columns start at the same top.
    const auto column = [&](const HealthRow* begin, const HealthRow* end, double x) {
        double y = top;
        for (const HealthRow* r = begin; r != end; ++r, y += step) {
            // mid(3) below drops the three-character prefix, so on page 1 "ql_height" gives the
            // caption "lb_height_1" and the unit "lu_height_1".
            const QString label = twin.value(QLatin1String(r->label));
            places.push_back({.name = stuName(QStringLiteral("lb_") + label.mid(3) + page),
                              .x = x,
                              .y = y,
                              .w = 32,
                              .h = step,
                              .kind = SLbl,
                              .text = r->caption});
            // The height equals the row step, so neighbouring rows touch without overlapping, on
            // the tighter copy as well.
            places.push_back({.name = stuName(label),
                              .x = x + 33,
                              .y = y,
                              .w = 45,
                              .h = step,
                              .kind = SLbl,
                              .font = nullptr,
                              .align = {},
                              .flags = stuPlace::Fixed});
            // An empty unit string has the terminator as its first character and gets no label.
            if (*r->unit)
                places.push_back({.name = stuName(QStringLiteral("lu_") + label.mid(3) + page),
                                  .x = x + 79,
                                  .y = y,
                                  .w = 14,
                                  .h = step,
                                  .kind = SLbl,
                                  .text = r->unit});
        }
        return y;
    };
    // A column is 93 mm wide: the value starts at +33, the unit at +79 and is 14 wide. The left
    // one therefore ends at 105, just short of the right one's start at 106, which in turn ends at
    // 199, inside the box edge at 200. Widening any part needs these starts moved.
    const double left = column(std::begin(kHealthLeft), std::end(kHealthLeft), 12);
    const double right = column(std::begin(kHealthRight), std::end(kHealthRight), 106);
    // The box comes after the columns because its height depends on the longer one. On page 1 the
    // rows run from 50 to 176.5, so the box starts at 49, is 128.5 high and ends at 177.5.
    places.push_back({.name = stuName(QStringLiteral("bx_health") + page),
                      .x = 10,
                      .y = top - 1,
                      .w = 190,
                      .h = std::max(left, right) - top + 2,
                      .kind = SBox});
    report::placeAll(band, places.data(), places.data() + places.size());
    // This lies 1 mm below the box's lower edge, 178.5 on page 1. The caller adds its own gap
    // before the memos.
    return std::max(left, right) + 2;
}

// The memos and the foot of a health page.
void healthFoot(report::Band& band, double top, bool copy)
{
    // Two suffixes are in use: the memos are "qm_jugtxt" and "qm_jugtxt3", the names
    // FillStudentNotice writes to, while the captions end in "_1" and "_3".
    const QString s = copy ? QStringLiteral("3") : QString();
    const QString page = copy ? QStringLiteral("_3") : QStringLiteral("_1");
    // The copy's health block starts lower, under the mailing block, which leaves less height. Its
    // memos run from 215.9 to 245.9 mm, those of page 1 from 186.5 to 230.5.
    const double memo = copy ? 30 : 44;
    std::vector<stuPlace> places = {
        {.name = stuName(QStringLiteral("lb_jugtxt") + page),
         .x = 10,
         .y = top,
         .w = 92,
         .h = 5,
         .kind = SLbl,
         .text = "종합소견"},
        {.name = stuName(QStringLiteral("qm_jugtxt") + s), .x = 10, .y = top + 6, .w = 92, .h = memo, .kind = SMem},
        {.name = stuName(QStringLiteral("lb_jughom") + page),
         .x = 106,
         .y = top,
         .w = 89,
         .h = 5,
         .kind = SLbl,
         .text = "가정에서 조치할 사항"},
        {.name = stuName(QStringLiteral("qm_jughom") + s), .x = 106, .y = top + 6, .w = 89, .h = memo, .kind = SMem},
    };
    report::placeAll(band, places.data(), places.data() + places.size());
}

// The foot of every page: the date, the doctor and the institution.
void pageFoot(report::Band& band, double top, const QString& date, const QString& doctor, const QString& licence,
              const QString& stamp, const QString& page, const char* who)
{
    // `date`, `doctor`, `licence` and `stamp` are names of places, not values; FillStudentNotice
    // supplies what they show. `who` is the printed caption in front of the signature. The lowest
    // place, the institution's name, ends 21 mm below `top`, so a foot at 264 ends at 285 in a
    // band of 287.
    std::vector<stuPlace> places = {
        {.name = stuName(QStringLiteral("lb_orddat") + page),
         .x = 12,
         .y = top,
         .w = 25,
         .h = 5,
         .kind = SLbl,
         .text = "검진일자 :"},
        {.name = stuName(date), .x = 38, .y = top, .w = 50, .h = 5},
        {.name = stuName(QStringLiteral("lb_doctor") + page),
         .x = 95,
         .y = top,
         .w = 20,
         .h = 5,
         .kind = SLbl,
         .text = who},
        {.name = stuName(QStringLiteral("lb_liceno") + page),
         .x = 95,
         .y = top + 6,
         .w = 20,
         .h = 5,
         .kind = SLbl,
         .text = "면허번호 :"},
        {.name = stuName(licence), .x = 116, .y = top + 6, .w = 30, .h = 5},
        {.name = stuName(QStringLiteral("lb_docnme") + page),
         .x = 148,
         .y = top + 6,
         .w = 12,
         .h = 5,
         .kind = SLbl,
         .text = "성명 :"},
        {.name = stuName(doctor), .x = 160, .y = top + 6, .w = 25, .h = 5},
        {.name = stuName(QStringLiteral("lb_seal") + page),
         .x = 186,
         .y = top + 6,
         .w = 10,
         .h = 5,
         .kind = SLbl,
         .text = "(인)"},
        {.name = stuName(QStringLiteral("lb_hosfoot") + page), .x = 40, .y = top + 14, .w = 130, .h = 7},
    };
    // The oral page passes an empty name and gets no stamp place. Where there is one, it covers
    // the "(인)" mark: it spans x 182 to 198 and the 16 mm from `top`, the mark x 186 to 196 from
    // top + 6.
    if (!stamp.isEmpty())
        places.push_back({.name = stuName(stamp), .x = 182, .y = top, .w = 16, .h = 16, .kind = SImg});
    report::placeAll(band, places.data(), places.data() + places.size());
}

// Places the title and, if `logo` is not empty, a logo image 2 mm higher at the left. The form is
// needed besides the band because the font and alignment are set on the finished label.
void pageTitle(report::Form& form, report::Band& band, const QString& name, const char* text, double top,
               const QString& logo)
{
    std::vector<stuPlace> places = {
        {.name = stuName(name), .x = 45, .y = top, .w = 120, .h = 10, .kind = SLbl, .text = text}};
    // The mailing copy passes an empty name, since its logo image is already among kMailPlaces.
    if (!logo.isEmpty())
        places.push_back({.name = stuName(logo), .x = 10, .y = top - 2, .w = 30, .h = 15, .kind = SImg});
    report::placeAll(band, places.data(), places.data() + places.size());
    // Has to follow placeAll, which creates the label that is looked up here by name.
    form.label(name)
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
}

// Registers a handler that puts the logo into the named image when the report is about to print,
// so it uses the G_LogoImage of that moment and not of the time the form was built. The name is
// captured by value because the handler outlives this call. The image must already be placed in
// the form.
void logoBeforePrint(report::Report& r, const QString& logo)
{
    r.onBeforePrint([logo](report::Report& rep) {
        report::Image& image = rep.form().image(logo);
        // Clearing first leaves the place blank when no logo is loaded, whatever the image held
        // before.
        image.clearPicture();
        if (!G_LogoImage.isEmpty())
            image.setPicture(G_LogoImage);
    });
}

// Shows the person's stamp in the named image, or leaves it blank when stamps are switched off or
// PathOf gives no file for the person's code. A missing stamp file name is thus no error and the
// page still prints.
void setStamp(report::Form& f, const QString& image, const Person& who, bool on)
{
    f.image(image).clearPicture();
    if (on)
        if (const QString file = stamppicture::PathOf(who.code); !file.isEmpty())
            f.setPicture(image, file);
}

}  // namespace

// Tests only the day offset. PrintStudentNotices does not look at the `ok` of its own parse, so a
// caller has to stop on a non-empty answer here.
QString CheckOptions(const RunOptions& o)
{
    if (!resultreport::ParseDayOffset(o.dayOffset).ok)
        return QStringLiteral("통보일자 가산일수는 숫자로 입력하십시오.");
    return {};
}

// Builds all three pages whatever the page choice; ChosenPages picks from them later. The texts
// that belong to the installation and not to a visit are set at the end.
std::unique_ptr<report::Form> MakeStudentNoticeForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN100F2"));
    // Adds one report with a single title band that holds the whole page. Its height of 287 mm is
    // A4's 297 less 5 mm at either end, and all places on the page are measured from the band's
    // top.
    const auto page = [&form](const char* name) -> report::Band& {
        report::Report& r = form->addReport(QLatin1String(name), report::PageSetup::a4Portrait(5), report::Unit::Mm);
        r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
        return r.addTitle(QStringLiteral("QRBand_") + QLatin1String(name), 287);
    };
    {
        // Page 1 from top to bottom: title at 10, identity box from 26 to 46, health rows from 50,
        // memos from 180.5 and the foot at 262. The memos follow the end returned by healthBlock,
        // whereas the foot is fixed.
        report::Band& band = page("QuickRep1");
        pageTitle(*form, band, QStringLiteral("lb_title1"), " 학생검건강검사 결과통보서 ", 10,
                  QStringLiteral("QRImage1"));
        identityBlock(band, 26, {"ql_custnm", "ql_class1", "ql_patnme", "ql_sextyp", "ql_birdat"}, "_1");
        const double end = healthBlock(band, 50, 5.5, false);
        healthFoot(band, end + 2, false);
        pageFoot(band, 262, "ql_orddat", "ql_doctor", "ql_liceno", "QRImage2", "_1", "판정의사");
        logoBeforePrint(form->report(QStringLiteral("QuickRep1")), QStringLiteral("QRImage1"));
    }
    {
        // The oral page has its own label names for identity and foot, because all pages share one
        // form and names are looked up across it.
        report::Band& band = page("QuickRep2");
        pageTitle(*form, band, QStringLiteral("lb_title2"), " 학생구강검진 결과통보서 ", 10,
                  QStringLiteral("QRImage3"));
        identityBlock(band, 26, {"ql_cstnm2", "ql_class2", "ql_patnm2", "ql_sextp2", "ql_birdt2"}, "_2");
        // These places run from 52, below the identity box that ends at 46, down to 250, above the
        // foot at 262. They are fixed, so moving the identity block or the foot does not move
        // them.
        report::placeAll(band, std::begin(kOralPlaces), std::end(kOralPlaces));
        // The dentist signs here, and the empty stamp name leaves this page without a stamp image.
        pageFoot(band, 262, "ql_orddt2", "ql_docto2", "ql_licno2", {}, "_2", "치과의사");
        logoBeforePrint(form->report(QStringLiteral("QuickRep2")), QStringLiteral("QRImage3"));
    }
    {
        // The mailing block ends at 69 mm, so the title starts at 74, the identity box at 86 and
        // the health rows at 108. The step of 4.3 instead of 5.5 makes the 23 rows fit above the
        // memos: they end at 206.9, where the wider step would reach 234.5.
        report::Band& band = page("QuickRep3");
        report::placeAll(band, std::begin(kMailPlaces), std::end(kMailPlaces));
        pageTitle(*form, band, QStringLiteral("lb_title3"), " 학생건강검진 결과통보서 ", 74, {});
        identityBlock(band, 86, {"ql_cstnm3", "ql_class3", "ql_patnm3", "ql_sextp3", "ql_birdt3"}, "_3");
        const double end = healthBlock(band, 108, 4.3, true);
        healthFoot(band, end + 1, true);
        pageFoot(band, 264, "ql_orddat3", "ql_doctor3", "ql_liceno3", "QRImage6", "_3", "판정의사");
        // Refers to the logo image that kMailPlaces put on this page, so those places have to be
        // in the band first.
        logoBeforePrint(form->report(QStringLiteral("QuickRep3")), QStringLiteral("QRImage5"));
    }
    // These labels belong to the mailing block, so this follows the building of page 3.
    // FillStudentNotice does not write them.
    form->setText(QStringLiteral("ql_haddrs"), kit::InstitutionAddress());
    // Without a number the label stays empty, so that no telephone sign is printed alone.
    const QString phone = kit::InstitutionTelephone();
    form->setText(QStringLiteral("ql_htelno"), phone.isEmpty() ? QString() : QStringLiteral("☎ ") + phone);
    form->setText(QStringLiteral("ql_hzipcd"), qvs::Config::value(QLatin1String(kPostcodeSetting)));
    return form;
}

// Writes one visit's values into a form from MakeStudentNoticeForm. All three pages are filled,
// also those that the page choice leaves out, so the choice matters only at layout.
void FillStudentNotice(report::Form& f, const NoticeValues& v, const RunOptions& o)
{
    // value() gives an empty string for a column beyond the end of the list, so a short row prints
    // blanks where indexing would be out of range.
    const QStringList& c = v.cells;
    const QString sex = c.value(ss::StudentSex) == u"M" ? QStringLiteral("남자") : QStringLiteral("여자");
    const QString birth = resultreport::LongDate(v.address.birth);
    // One line per page, in the order school, class, name, sex, birth. That is the order of the
    // captions in identityBlock, and the names repeat those passed to it.
    const char* identity[][5] = {{"ql_custnm", "ql_class1", "ql_patnme", "ql_sextyp", "ql_birdat"},
                                 {"ql_cstnm2", "ql_class2", "ql_patnm2", "ql_sextp2", "ql_birdt2"},
                                 {"ql_cstnm3", "ql_class3", "ql_patnm3", "ql_sextp3", "ql_birdt3"}};
    for (const auto& names : identity) {
        f.setText(QLatin1String(names[0]), c.value(ss::StudentSchool));
        f.setText(QLatin1String(names[1]), c.value(ss::StudentClass));
        f.setText(QLatin1String(names[2]), c.value(ss::StudentName));
        f.setText(QLatin1String(names[3]), sex);
        f.setText(QLatin1String(names[4]), birth);
    }
    for (const char* date : {"ql_orddat", "ql_orddt2", "ql_orddat3"})
        f.setText(QLatin1String(date), c.value(ss::StudentExamDate));
    // The judging doctor signs both health pages; the dentist's name and licence go to the oral
    // page alone.
    for (const char* name : {"ql_doctor", "ql_doctor3"})
        f.setText(QLatin1String(name), o.doctor.name);
    for (const char* licence : {"ql_liceno", "ql_liceno3"})
        f.setText(QLatin1String(licence), o.doctor.licence);
    f.setText(QStringLiteral("ql_docto2"), o.dentist.name);
    f.setText(QStringLiteral("ql_licno2"), o.dentist.licence);
    // One option switches the stamp on both health pages, so page 1 and the copy agree.
    setStamp(f, QStringLiteral("QRImage2"), o.doctor, o.doctorStamp);
    setStamp(f, QStringLiteral("QRImage6"), o.doctor, o.doctorStamp);
    for (const char* foot : {"lb_hosfoot_1", "lb_hosfoot_2", "lb_hosfoot_3"})
        f.setText(QLatin1String(foot), v.institution);

    // Mailing block.
    f.setText(QStringLiteral("ql_hosnme"), v.institution);
    f.setText(QStringLiteral("ql_cstnm31"), c.value(ss::StudentSchool));
    f.setText(QStringLiteral("ql_class31"), c.value(ss::StudentClass));
    // An empty postcode is kept away from the formatter and prints as a blank.
    f.setText(QStringLiteral("ql_zipcd2"), v.address.zip.isEmpty() ? QString() : fmt::PostalCode(v.address.zip));
    f.setText(QStringLiteral("ql_addr21"), v.address.addrs1);
    f.setText(QStringLiteral("ql_addr22"), v.address.addrs2);
    f.setText(QStringLiteral("ql_patnm21"), c.value(ss::StudentName));

    // Health pages 1 and 3.
    for (const auto& [page1, page3] : ss::StudentHealthTwins()) {
        const QString text = v.health.labels.value(page1);
        f.setText(page1, text);
        f.setText(page3, text);
    }
    for (const char* memo : {"qm_jugtxt", "qm_jugtxt3"})
        f.setLines(QLatin1String(memo), v.health.opinion);
    for (const char* memo : {"qm_jughom", "qm_jughom3"})
        f.setLines(QLatin1String(memo), v.health.home);

    // Oral page 2.
    for (const QString& name : ss::OralPageLabelNames())
        f.setText(name, v.oral.labels.value(name));
    f.setLines(QStringLiteral("qm_val274"), v.oral.otherTeeth);
    f.setLines(QStringLiteral("qm_jugtx2"), v.oral.opinion);
    f.setLines(QStringLiteral("qm_jugho2"), v.oral.home);
}

// Turns the page numbers of the choice into reports, number 2 into "QuickRep2" for example. The
// pointers refer to reports inside `f`, so the form has to live as long as the list is used.
QList<report::Report*> ChosenPages(report::Form& f, int pageChoice)
{
    QList<report::Report*> pages;
    for (const int p : ss::PagesOfChoice(pageChoice))
        pages << &f.report(QStringLiteral("QuickRep%1").arg(p));
    return pages;
}

// Works through the rows one at a time, and output and stamping of a visit are done before the
// next is read. `send` has to hold a callable, since calling an empty std::function throws.
resultreport::RunResult PrintStudentNotices(const QList<QPair<int, QStringList>>& rows, const RunOptions& o,
                                            const Send& send)
{
    resultreport::RunResult result;
    // Parsed once, so the same offset applies to every row of the run.
    const resultreport::DayOffset offset = resultreport::ParseDayOffset(o.dayOffset);
    // Read once for the run. If the lookup finds no row the name stays empty, and the notices
    // still print, without an institution name.
    QString institution;
    {
        RIMOCODMT hos;
        if (hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
            institution = hos.DTLNME;
    }
    // Gathers what StampIfPrinted reports over the whole run; it joins the result after the last
    // row.
    QStringList problems;
    for (const auto& [gridRow, cells] : rows) {
        // Counted before any check, so rows that are passed over are included in the number.
        ++result.marked;
        const QString name = cells.value(ss::StudentName), patnum = cells.value(ss::StudentPatnum);
        // Once an output has failed, the loop goes on without printing, so that each remaining row
        // is still listed with the reason "인쇄 중단". The error can only have come from
        // StampIfPrinted, the one call in the loop that receives `result`.
        if (!result.error.isEmpty()) {
            result.unstamped << resultreport::UnstampedRow{
                .gridRow = gridRow, .PATNUM = patnum, .name = name, .reason = QStringLiteral("인쇄 중단")};
            continue;
        }
        const QString judged = cells.value(ss::StudentJudgeDate);
        // The judgement date matters here only when a day offset was entered, because the notice
        // date is then counted from it. Without an offset a row with an unreadable date is still
        // printed.
        if (offset.given && !ss::JudgeDateReadable(judged)) {
            result.unstamped << resultreport::UnstampedRow{
                .gridRow = gridRow, .PATNUM = patnum, .name = name, .reason = QStringLiteral("판정일자 오류")};
            continue;
        }
        const VisitDay day = ss::StudentVisitOf(cells);
        NoticeValues v;
        v.gridRow = gridRow;
        v.cells = cells;
        // Worked out once and used twice: `send` receives it in `v` and the stamp in `target`, so
        // both carry the same date.
        v.noticeDate = resultreport::NoticeDate(judged, offset, o.noticeDate);
        v.institution = institution;
        v.address = ss::ReadStudentAddress(patnum);
        v.health = ss::ReadStudentHealth(day, cells.value(ss::StudentSex), cells.value(ss::StudentAge));
        v.oral = ss::ReadStudentOral(day, cells.value(ss::StudentLevel));
        // A new form for each visit means that no text or stamp of the previous student can remain
        // on a page.
        std::unique_ptr<report::Form> form = MakeStudentNoticeForm();
        FillStudentNotice(*form, v, o);
        // The layout works on reports owned by `form`, which stays alive until the end of this
        // pass, after `send` has returned.
        const report::Document doc = report::layout(ChosenPages(*form, o.pageChoice));
        // Identifies the visit to be stamped and the list row it came from, so an outcome can be
        // traced back to the grid.
        resultreport::StampTarget target;
        target.gridRow = gridRow;
        target.key = day;
        target.name = name;
        target.noticeDate = v.noticeDate;
        target.ORDDAT = day.ORDDAT;
        // `send` runs first, as its result is the argument that decides on the stamp. An error
        // recorded in `result` here makes the next passes take the "인쇄 중단" branch.
        resultreport::StampIfPrinted(send(doc, v), target, result, problems);
    }
    result.problems << problems;
    return result;
}

}  // namespace studentnotice
