/*
 * Lists the visits for two kinds of health examination sheet, an oral notice and a reading sheet,
 * and prints one page for each marked visit. ListItemVisits turns a database result into rows of
 * strings whose hidden columns carry the raw visit key, and ItemVisitOf rebuilds that key when the
 * print runs need more data. Both print runs build their form at the first row and refill it for
 * the later ones, so a field that is not set again would show the previous person's value. Pages
 * leave through the caller's Send function, and sendPage decides whether the run goes on.
 */
#include "reports/ItemNotices.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/clinical/RIMPOLTOT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/FirstRounds.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/ResultReportRules.h"
#include "reports/SchoolSheetRules.h"
#include "reports/SealedSheetRules.h"
#include "reports/StampPicture.h"
#include <tuple>

namespace itemnotice {

namespace {

using itemPlace = report::Place;
// Short names that keep the place tables below readable. They are aliases of the Place kinds for a
// text label, a picture, a frame, a horizontal rule and a multi-line memo.
constexpr itemPlace::Kind OLbl = itemPlace::Label, OImg = itemPlace::Image, OBox = itemPlace::Box,
                          OLin = itemPlace::HLine, OMem = itemPlace::Memo;
// Carried by the labels that receive run-time values. The plain captions and the □ boxes leave it
// out, so give it to a new value label as its neighbours have it.
constexpr unsigned char OFix = itemPlace::Fixed;
// The place tables store the address of this font, not a copy, so it has to stay an object that
// lives as long as the tables do.
const report::Font kSmall = report::Font::pt(QStringLiteral("굴림체"), 9);

// The oral notice: one A4 page, millimetres from the band's top left.
const itemPlace kOralPlaces[] = {
    {.name = "QRImage1", .x = 0, .y = 0, .w = 30, .h = 14, .kind = OImg},
    {.name = "lb_title", .x = 40, .y = 6, .w = 110, .h = 12, .kind = OLbl, .text = "구강검진 결과통보서"},
    {.name = "lb_patnum", .x = 0, .y = 24, .w = 20, .h = 6, .kind = OLbl, .text = "수진번호"},
    {.name = "ql_patnum", .x = 20, .y = 24, .w = 30, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_patnme", .x = 52, .y = 24, .w = 12, .h = 6, .kind = OLbl, .text = "성명"},
    {.name = "ql_patnme", .x = 64, .y = 24, .w = 34, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_resnum", .x = 100, .y = 24, .w = 24, .h = 6, .kind = OLbl, .text = "주민등록번호"},
    {.name = "ql_resnum",
     .x = 124,
     .y = 24,
     .w = 34,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_sexage", .x = 160, .y = 24, .w = 10, .h = 6, .kind = OLbl, .text = "성/연령"},
    {.name = "ql_sexage",
     .x = 174,
     .y = 24,
     .w = 16,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_orddat", .x = 0, .y = 32, .w = 20, .h = 6, .kind = OLbl, .text = "검진일자"},
    {.name = "ql_orddat", .x = 20, .y = 32, .w = 30, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_custnm", .x = 52, .y = 32, .w = 12, .h = 6, .kind = OLbl, .text = "사업장"},
    {.name = "ql_custnm", .x = 64, .y = 32, .w = 70, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_exmtp", .x = 136, .y = 32, .w = 20, .h = 6, .kind = OLbl, .text = "검진장소"},
    {.name = "ql_exmtp1", .x = 156, .y = 32, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_exmtp1", .x = 161, .y = 32, .w = 10, .h = 6, .kind = OLbl, .text = "내원"},
    {.name = "ql_exmtp2", .x = 173, .y = 32, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_exmtp2", .x = 178, .y = 32, .w = 10, .h = 6, .kind = OLbl, .text = "출장"},
    {.name = "bx_finding", .x = 0, .y = 50, .w = 190, .h = 100, .kind = OBox},
    {.name = "lb_head1", .x = 2, .y = 52, .w = 22, .h = 6, .kind = OLbl, .text = "구분"},
    {.name = "lb_head2", .x = 24, .y = 52, .w = 22, .h = 6, .kind = OLbl, .text = "관련질환"},
    {.name = "lb_head3", .x = 54, .y = 52, .w = 22, .h = 6, .kind = OLbl, .text = "검사항목"},
    {.name = "lb_head4", .x = 94, .y = 52, .w = 22, .h = 6, .kind = OLbl, .text = "검사결과"},
    {.name = "lb_head5", .x = 168, .y = 52, .w = 22, .h = 6, .kind = OLbl, .text = "기타소견"},
    {.name = "ln_row01", .x = 0, .y = 61, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_grp01", .x = 2, .y = 62, .w = 20, .h = 6, .kind = OLbl, .text = "치아"},
    {.name = "lb_dis01", .x = 24, .y = 62, .w = 28, .h = 6, .kind = OLbl, .text = "치아우식증(충치)", .font = &kSmall},
    {.name = "lb_itm01", .x = 54, .y = 62, .w = 38, .h = 6, .kind = OLbl, .text = "치관(머리부위)", .font = &kSmall},
    {.name = "ql_too111", .x = 94, .y = 62, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too111", .x = 99, .y = 62, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too112", .x = 111, .y = 62, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too112", .x = 116, .y = 62, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row02", .x = 0, .y = 69, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_itm02",
     .x = 54,
     .y = 70,
     .w = 38,
     .h = 6,
     .kind = OLbl,
     .text = "치근(뿌리부위)(55세이상)",
     .font = &kSmall},
    {.name = "ql_too121", .x = 94, .y = 70, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too121", .x = 99, .y = 70, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too122", .x = 111, .y = 70, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too122", .x = 116, .y = 70, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row03", .x = 0, .y = 77, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_dis03", .x = 24, .y = 78, .w = 28, .h = 6, .kind = OLbl, .text = "구강기능상실", .font = &kSmall},
    {.name = "lb_itm03", .x = 54, .y = 78, .w = 38, .h = 6, .kind = OLbl, .text = "결손치(빠진 치아)", .font = &kSmall},
    {.name = "ql_too131", .x = 94, .y = 78, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too131", .x = 99, .y = 78, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too132", .x = 111, .y = 78, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too132", .x = 116, .y = 78, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row04", .x = 0, .y = 85, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_dis04", .x = 24, .y = 86, .w = 28, .h = 6, .kind = OLbl, .text = "치아마모증", .font = &kSmall},
    {.name = "lb_itm04", .x = 54, .y = 86, .w = 38, .h = 6, .kind = OLbl, .text = "마모증", .font = &kSmall},
    {.name = "ql_too141", .x = 94, .y = 86, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too141", .x = 99, .y = 86, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too142", .x = 111, .y = 86, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too142", .x = 116, .y = 86, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row05", .x = 0, .y = 93, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_dis05", .x = 24, .y = 94, .w = 28, .h = 6, .kind = OLbl, .text = "(55세미만)", .font = &kSmall},
    {.name = "lb_itm05", .x = 54, .y = 94, .w = 38, .h = 6, .kind = OLbl, .text = "제3대구치(사랑니)", .font = &kSmall},
    {.name = "ql_too151", .x = 94, .y = 94, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too151", .x = 99, .y = 94, .w = 10, .h = 6, .kind = OLbl, .text = "정상", .font = &kSmall},
    {.name = "ql_too152", .x = 111, .y = 94, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too152", .x = 116, .y = 94, .w = 10, .h = 6, .kind = OLbl, .text = "이상", .font = &kSmall},
    {.name = "ln_row06", .x = 0, .y = 101, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_grp06", .x = 2, .y = 102, .w = 20, .h = 6, .kind = OLbl, .text = "치주조직"},
    {.name = "lb_dis06", .x = 24, .y = 102, .w = 28, .h = 6, .kind = OLbl, .text = "치주질환(잇몸병)", .font = &kSmall},
    {.name = "lb_itm06", .x = 54, .y = 102, .w = 38, .h = 6, .kind = OLbl, .text = "치은염증", .font = &kSmall},
    {.name = "ql_too161", .x = 94, .y = 102, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too161", .x = 99, .y = 102, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too162", .x = 111, .y = 102, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too162", .x = 116, .y = 102, .w = 10, .h = 6, .kind = OLbl, .text = "경증", .font = &kSmall},
    {.name = "ql_too163", .x = 128, .y = 102, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too163", .x = 133, .y = 102, .w = 10, .h = 6, .kind = OLbl, .text = "중증", .font = &kSmall},
    {.name = "ln_row07", .x = 0, .y = 109, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_dis07", .x = 24, .y = 110, .w = 28, .h = 6, .kind = OLbl, .text = "치석", .font = &kSmall},
    {.name = "lb_itm07", .x = 54, .y = 110, .w = 38, .h = 6, .kind = OLbl, .text = "치은연상", .font = &kSmall},
    {.name = "ql_too171", .x = 94, .y = 110, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too171", .x = 99, .y = 110, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too172", .x = 111, .y = 110, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too172", .x = 116, .y = 110, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row08", .x = 0, .y = 117, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_itm08", .x = 54, .y = 118, .w = 38, .h = 6, .kind = OLbl, .text = "치은연하", .font = &kSmall},
    {.name = "ql_too176", .x = 94, .y = 118, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too176", .x = 99, .y = 118, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too177", .x = 111, .y = 118, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too177", .x = 116, .y = 118, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "ln_row09", .x = 0, .y = 125, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_grp09", .x = 2, .y = 126, .w = 20, .h = 6, .kind = OLbl, .text = "보철물"},
    {.name = "lb_itm09",
     .x = 54,
     .y = 126,
     .w = 38,
     .h = 6,
     .kind = OLbl,
     .text = "고정성 보철물 상태",
     .font = &kSmall},
    {.name = "ql_too181", .x = 94, .y = 126, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too181", .x = 99, .y = 126, .w = 10, .h = 6, .kind = OLbl, .text = "양호", .font = &kSmall},
    {.name = "ql_too182", .x = 111, .y = 126, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too182", .x = 116, .y = 126, .w = 27, .h = 6, .kind = OLbl, .text = "수리/재제작 요", .font = &kSmall},
    {.name = "ql_too183", .x = 145, .y = 126, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too183", .x = 150, .y = 126, .w = 21, .h = 6, .kind = OLbl, .text = "보철물 없음", .font = &kSmall},
    {.name = "ln_row10", .x = 0, .y = 133, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_itm10",
     .x = 54,
     .y = 134,
     .w = 38,
     .h = 6,
     .kind = OLbl,
     .text = "틀니 상태(55세이상)",
     .font = &kSmall},
    {.name = "ql_too191", .x = 94, .y = 134, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too191", .x = 99, .y = 134, .w = 10, .h = 6, .kind = OLbl, .text = "양호", .font = &kSmall},
    {.name = "ql_too192", .x = 111, .y = 134, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too192", .x = 116, .y = 134, .w = 27, .h = 6, .kind = OLbl, .text = "수리/재제작 요", .font = &kSmall},
    {.name = "ql_too193", .x = 145, .y = 134, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too193", .x = 150, .y = 134, .w = 18, .h = 6, .kind = OLbl, .text = "틀니 없음", .font = &kSmall},
    {.name = "ln_row11", .x = 0, .y = 141, .w = 190, .h = 0, .kind = OLin},
    {.name = "lb_grp11", .x = 2, .y = 142, .w = 20, .h = 6, .kind = OLbl, .text = "구강연조직"},
    {.name = "lb_dis11", .x = 24, .y = 142, .w = 28, .h = 6, .kind = OLbl, .text = "구강암", .font = &kSmall},
    {.name = "lb_itm11", .x = 54, .y = 142, .w = 38, .h = 6, .kind = OLbl, .text = "구강연조직 이상", .font = &kSmall},
    {.name = "ql_too201", .x = 94, .y = 142, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too201", .x = 99, .y = 142, .w = 10, .h = 6, .kind = OLbl, .text = "없음", .font = &kSmall},
    {.name = "ql_too202", .x = 111, .y = 142, .w = 5, .h = 6, .kind = OLbl, .text = "□"},
    {.name = "lb_too202", .x = 116, .y = 142, .w = 10, .h = 6, .kind = OLbl, .text = "있음", .font = &kSmall},
    {.name = "lb_note",
     .x = 2,
     .y = 150,
     .w = 186,
     .h = 5,
     .kind = OLbl,
     .text = "※ 구강연조직 검사는 만 40세 생애전환기 건강진단에만 해당합니다.",
     .font = &kSmall},
    {.name = "bx_plaque", .x = 0, .y = 158, .w = 190, .h = 26, .kind = OBox},
    {.name = "lb_plq1", .x = 2, .y = 164, .w = 22, .h = 6, .kind = OLbl, .text = "치면세균막"},
    {.name = "lb_plq2", .x = 2, .y = 170, .w = 22, .h = 6, .kind = OLbl, .text = "검사"},
    {.name = "lb_too211", .x = 26, .y = 160, .w = 20, .h = 6, .kind = OLbl, .text = "상악우측 15", .font = &kSmall},
    {.name = "lb_too211a", .x = 46, .y = 160, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too211b", .x = 61, .y = 160, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too211",
     .x = 49,
     .y = 160,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too212", .x = 68, .y = 160, .w = 20, .h = 6, .kind = OLbl, .text = "상악중앙 13", .font = &kSmall},
    {.name = "lb_too212a", .x = 88, .y = 160, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too212b", .x = 103, .y = 160, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too212",
     .x = 91,
     .y = 160,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too213", .x = 110, .y = 160, .w = 20, .h = 6, .kind = OLbl, .text = "상악좌측 26", .font = &kSmall},
    {.name = "lb_too213a", .x = 130, .y = 160, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too213b", .x = 145, .y = 160, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too213",
     .x = 133,
     .y = 160,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too214", .x = 26, .y = 168, .w = 20, .h = 6, .kind = OLbl, .text = "하악좌측 36", .font = &kSmall},
    {.name = "lb_too214a", .x = 46, .y = 168, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too214b", .x = 61, .y = 168, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too214",
     .x = 49,
     .y = 168,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too215", .x = 68, .y = 168, .w = 20, .h = 6, .kind = OLbl, .text = "하악중앙 32", .font = &kSmall},
    {.name = "lb_too215a", .x = 88, .y = 168, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too215b", .x = 103, .y = 168, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too215",
     .x = 91,
     .y = 168,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too216", .x = 110, .y = 168, .w = 20, .h = 6, .kind = OLbl, .text = "하악우측 44", .font = &kSmall},
    {.name = "lb_too216a", .x = 130, .y = 168, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too216b", .x = 145, .y = 168, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too216",
     .x = 133,
     .y = 168,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_too217", .x = 154, .y = 160, .w = 16, .h = 6, .kind = OLbl, .text = "평균", .font = &kSmall},
    {.name = "lb_too217a", .x = 154, .y = 166, .w = 3, .h = 6, .kind = OLbl, .text = "(", .font = &kSmall},
    {.name = "lb_too217b", .x = 169, .y = 166, .w = 7, .h = 6, .kind = OLbl, .text = ")점", .font = &kSmall},
    {.name = "ql_too217",
     .x = 157,
     .y = 166,
     .w = 12,
     .h = 6,
     .kind = OLbl,
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_crit",
     .x = 26,
     .y = 177,
     .w = 162,
     .h = 5,
     .kind = OLbl,
     .text = "양호(1점 미만)   보통(1~3점미만)   불량(3점이상)   ※평균점수 = 각치면의 점수합",
     .font = &kSmall},
    {.name = "bx_measure", .x = 0, .y = 188, .w = 190, .h = 58, .kind = OBox},
    {.name = "lb_measure", .x = 2, .y = 189, .w = 80, .h = 6, .kind = OLbl, .text = "종합소견 및 조치사항"},
    {.name = "ql_too231",
     .x = 4,
     .y = 195,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "1",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr01",
     .x = 13,
     .y = 195,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "현재 치아와 입안이 건강합니다",
     .font = &kSmall},
    {.name = "ql_too232",
     .x = 4,
     .y = 200,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "2",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr02",
     .x = 13,
     .y = 200,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "바르게 이 닦는 방법은 교육받아야 합니다.",
     .font = &kSmall},
    {.name = "ql_too233",
     .x = 4,
     .y = 205,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "3",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr03",
     .x = 13,
     .y = 205,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "치아우식증(충치) 치료가 필요합니다.",
     .font = &kSmall},
    {.name = "ql_too234",
     .x = 4,
     .y = 210,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "4",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr04",
     .x = 13,
     .y = 210,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "치석제거(스케일링)을 받아야 합니다.",
     .font = &kSmall},
    {.name = "ql_too235",
     .x = 4,
     .y = 215,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "5",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr05",
     .x = 13,
     .y = 215,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "치주질환(잇몸병) 치료가 필요합니다.",
     .font = &kSmall},
    {.name = "ql_too236",
     .x = 4,
     .y = 220,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "6",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr06",
     .x = 13,
     .y = 220,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "이를 빼야 합니다.",
     .font = &kSmall},
    {.name = "ql_too237",
     .x = 4,
     .y = 225,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "7",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr07",
     .x = 13,
     .y = 225,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "이를 해 넣어야(의치보철이 필요) 합니다.",
     .font = &kSmall},
    {.name = "ql_too238",
     .x = 4,
     .y = 230,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "8",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr08",
     .x = 13,
     .y = 230,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "의치보철물을 수리하거나 다시 제작하여야 합니다.",
     .font = &kSmall},
    {.name = "ql_too239",
     .x = 4,
     .y = 235,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "9",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr09",
     .x = 13,
     .y = 235,
     .w = 110,
     .h = 5,
     .kind = OLbl,
     .text = "구강 연조직에 대한 정밀한 추가 검사가 필요합니다.",
     .font = &kSmall},
    {.name = "ql_too240",
     .x = 4,
     .y = 240,
     .w = 8,
     .h = 5,
     .kind = OLbl,
     .text = "10",
     .font = &kSmall,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_msr10", .x = 13, .y = 240, .w = 12, .h = 5, .kind = OLbl, .text = "기타:", .font = &kSmall},
    {.name = "ql_too241",
     .x = 26,
     .y = 240,
     .w = 160,
     .h = 5,
     .kind = OLbl,
     .font = &kSmall,
     .align = {},
     .flags = OFix},
    {.name = "lb_exam", .x = 2, .y = 249, .w = 30, .h = 6, .kind = OLbl, .text = "검진치과의사"},
    {.name = "lb_liceno", .x = 34, .y = 249, .w = 16, .h = 6, .kind = OLbl, .text = "면허번호"},
    {.name = "ql_liceno",
     .x = 50,
     .y = 249,
     .w = 26,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_doctor", .x = 78, .y = 249, .w = 10, .h = 6, .kind = OLbl, .text = "성명"},
    {.name = "ql_doctor",
     .x = 88,
     .y = 249,
     .w = 26,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_sign", .x = 114, .y = 249, .w = 14, .h = 6, .kind = OLbl, .text = "(서명)"},
    {.name = "QRImage2", .x = 128, .y = 246, .w = 16, .h = 12, .kind = OImg},
    {.name = "ql_prndat",
     .x = 146,
     .y = 249,
     .w = 42,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_hosnum", .x = 2, .y = 259, .w = 26, .h = 6, .kind = OLbl, .text = "요양기관기호:"},
    {.name = "ql_hosnum",
     .x = 30,
     .y = 259,
     .w = 40,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_hosnme", .x = 74, .y = 259, .w = 26, .h = 6, .kind = OLbl, .text = "검진기관명:"},
    {.name = "ql_hosnme",
     .x = 102,
     .y = 259,
     .w = 86,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
};

// The reading sheet: one A4 page.
const itemPlace kReadingPlaces[] = {
    {.name = "QRImage1", .x = 0, .y = 0, .w = 30, .h = 14, .kind = OImg},
    {.name = "lb_title", .x = 40, .y = 6, .w = 110, .h = 12, .kind = OLbl, .text = " 판  독  결  과 "},
    {.name = "ql_title1",
     .x = 40,
     .y = 20,
     .w = 110,
     .h = 7,
     .kind = OLbl,
     .font = nullptr,
     .align = report::Align::Center,
     .flags = OFix},
    {.name = "lb_patnum", .x = 0, .y = 34, .w = 22, .h = 6, .kind = OLbl, .text = "수진번호:"},
    {.name = "ql_patnum", .x = 22, .y = 34, .w = 40, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_patnme", .x = 64, .y = 34, .w = 16, .h = 6, .kind = OLbl, .text = "성명:"},
    {.name = "ql_patnme", .x = 80, .y = 34, .w = 40, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_sexage", .x = 124, .y = 34, .w = 22, .h = 6, .kind = OLbl, .text = "성별/나이:"},
    {.name = "ql_sexage",
     .x = 146,
     .y = 34,
     .w = 40,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_resnum", .x = 0, .y = 42, .w = 22, .h = 6, .kind = OLbl, .text = "주민번호:"},
    {.name = "ql_resnum", .x = 22, .y = 42, .w = 40, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_orddat", .x = 64, .y = 42, .w = 16, .h = 6, .kind = OLbl, .text = "검진일:"},
    {.name = "ql_orddat", .x = 80, .y = 42, .w = 40, .h = 6, .kind = OLbl, .font = nullptr, .align = {}, .flags = OFix},
    {.name = "lb_readat", .x = 124, .y = 42, .w = 22, .h = 6, .kind = OLbl, .text = "판독일자:"},
    {.name = "ql_readat",
     .x = 146,
     .y = 42,
     .w = 40,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_custnm", .x = 0, .y = 50, .w = 22, .h = 6, .kind = OLbl, .text = "사업장:"},
    {.name = "ql_custnm",
     .x = 22,
     .y = 50,
     .w = 160,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "bx_reading", .x = 0, .y = 60, .w = 190, .h = 170, .kind = OBox},
    {.name = "qm_reatxt", .x = 4, .y = 64, .w = 182, .h = 162, .kind = OMem},
    {.name = "QRImage3", .x = 4, .y = 236, .w = 34, .h = 34, .kind = OImg},
    {.name = "lb_prndat", .x = 60, .y = 236, .w = 20, .h = 6, .kind = OLbl, .text = "발 행 일:"},
    {.name = "ql_prndat",
     .x = 82,
     .y = 236,
     .w = 100,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_haddrs", .x = 60, .y = 244, .w = 20, .h = 6, .kind = OLbl, .text = "주    소:"},
    {.name = "ql_haddrs",
     .x = 82,
     .y = 244,
     .w = 108,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_hosnme", .x = 60, .y = 252, .w = 20, .h = 6, .kind = OLbl, .text = "기 관 명:"},
    {.name = "ql_hosnme",
     .x = 82,
     .y = 252,
     .w = 108,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
    {.name = "lb_htelno", .x = 60, .y = 260, .w = 20, .h = 6, .kind = OLbl, .text = "전화번호:"},
    {.name = "ql_htelno",
     .x = 82,
     .y = 260,
     .w = 108,
     .h = 6,
     .kind = OLbl,
     .font = nullptr,
     .align = {},
     .flags = OFix},
};

// The answer boxes of QUE211 by position, "1" first.
const QStringList kOralBoxes[] = {
    {"ql_too111", "ql_too112"}, {"ql_too121", "ql_too122"}, {"ql_too131", "ql_too132"},
    {"ql_too141", "ql_too142"}, {"ql_too151", "ql_too152"}, {"ql_too161", "ql_too162", "ql_too163"},
    {"ql_too171", "ql_too172"}, {"ql_too181", "ql_too182", "ql_too183"}, {"ql_too191", "ql_too192", "ql_too193"},
    {"ql_too201", "ql_too202"}, {"ql_too176", "ql_too177"},
};
// Pairs an answer column with the label that prints it unchanged. The first six are the scores of
// single teeth and QUE281 goes to the label under the average caption, so the average is taken
// from the record and not computed here.
const char* const kPlaqueColumns[][2] = {
    {"QUE221", "ql_too211"}, {"QUE231", "ql_too212"}, {"QUE241", "ql_too213"}, {"QUE251", "ql_too214"},
    {"QUE261", "ql_too215"}, {"QUE271", "ql_too216"}, {"QUE281", "ql_too217"},
};
// The two states of an answer box. The place tables start their boxes with the same open
// character, so a box looks alike whether or not a value has been written to it.
const QString kTicked = QStringLiteral("■"), kOpen = QStringLiteral("□");

// Label of the n-th measure, n from 1 to 10: 1 gives "ql_too231" and 10 gives "ql_too240". With 11
// it would name "ql_too241", the free text beside the last measure.
QString measureLabel(int n) { return QStringLiteral("ql_too%1").arg(230 + n); }

// Shared by both forms, which must therefore both hold an image named QRImage1. A form without
// that place would break the lookup in the handler.
void logoOnEveryPage(report::Report& r)
{
    // The handler captures nothing and reaches the form through its argument, so it holds no
    // reference that could outlive the form. G_LogoImage is read when the handler runs and not
    // when the form is built.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        // Cleared before the test, so that an empty G_LogoImage leaves the place blank instead of
        // keeping a picture set earlier.
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
}

// Builds the text handed to the progress callback: the row total, the grid row, then patient
// number and name, with the outcome added by statusLine. With 12 data rows and grid row 3 the text
// begins "12 ==> 3 : ".
QString progressLine(int dataRows, int gridRow, const QStringList& cells, const report::OutputResult& out)
{
    // The cells are read with value(), so a row that is too short gives empty text here instead of
    // an index error.
    return report::statusLine(QString::number(dataRows) + QStringLiteral(" ==> ") + QString::number(gridRow) +
                                  QStringLiteral(" : ") + cells.value(ItemPatnum) + u' ' + cells.value(ItemName),
                              out);
}

// Sends one page and tells its row's outcome; false when the run ends there.
bool sendPage(report::Form& form, const QStringList& cells, const Send& send, resultreport::RunResult& result,
              QStringList& problems, int dataRows, int gridRow, const Progress& progress)
{
    // Takes the report by the name "QuickRep1", under which both Make functions register it. The
    // layout is made from the form as it stands now, so the caller must have set the fields of
    // this row before. The send function has to be set, because calling an empty std::function
    // throws.
    const report::OutputResult out = send(report::layout(form.report(QStringLiteral("QuickRep1"))), cells);
    // The list belongs to the whole run, so a problem that repeats on many pages, such as the same
    // missing picture, is reported once. The comparison is by text. This comes before the failure
    // test so that the problems of a failed page are kept too.
    for (const report::Problem& p : out.problems)
        if (!problems.contains(p.text()))
            problems << p.text();
    // Only Failed ends the run. Any other outcome counts as handled and the caller goes on to the
    // next row.
    if (out.outcome == report::Outcome::Failed) {
        // The error text reaches the caller through the run result. The progress callback is not
        // called for the failed row, so the last progress line seen is that of the row before it.
        result.error = out.error;
        return false;
    }
    // The callback is optional, unlike the send function, and an empty one is skipped.
    if (progress)
        progress(progressLine(dataRows, gridRow, cells, out));
    // Tells the caller's loop to continue with the next row.
    return true;
}

}  // namespace

// Reads the visits that match the filter and the selector and turns each into a row of ItemColumns
// strings. The leading columns hold display text, the later ones raw codes that the print runs
// read back, so a row can be printed without going back to this query.
QList<QStringList> ListItemVisits(const schoolsheet::CivilFilter& f, const QString& selector)
{
    // With a patient number the search reaches 365 days further back: a start of 2023-06-15
    // becomes 2022-06-15. Without one the start stays as entered. The end date is the same in both
    // cases.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    const QString fromText = from.toString(QStringLiteral("yyyyMMdd")), toText = f.to.toString(QStringLiteral("yyyyMMdd"));
    RIMRESVMT r;
    // Fills the column arrays of r and returns how many rows they hold. The loop below indexes
    // those arrays from 0 to n - 1, so r must not be queried again before the loop is done.
    const int n = r.ListForItemReport(fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM,
                                      selector);
    QList<QStringList> rows;
    // Zero and negative counts both give an empty list, and the code names are then not read at
    // all.
    if (n <= 0)
        return rows;
    // Code names are read once before the loop instead of per row. A code that is not in a table
    // gives an empty name, since value() returns an empty string for an unknown key.
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    // Gets the widened start date, the same as the main query, so the two cover the same period.
    // EXMSEQ and the selector are not passed on, so the first rounds are not narrowed by them. The
    // lookups in the loop are answered from this object.
    const FirstRounds firsts =
        FirstRounds::read(r, n, fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.CUSTCD, f.PATNUM);
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        // Created at full size so that the columns can be assigned by index in whatever order. A
        // column that is not assigned below, such as ItemFirstRound on a row that is not a second
        // round, stays an empty string.
        QStringList c(ItemColumns);
        // The running number starts at 1, while the arrays of r start at 0.
        c[ItemNumber] = QString::number(i + 1);
        // Display form of the date. The raw ORDDAT is stored separately in ItemOrddat, because the
        // visit key and ReadingDate need it without the dashes.
        c[ItemExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[ItemPatnum] = r.PATNUM[i];
        c[ItemName] = r.PATNME[i];
        // One call yields both values, and tie writes them straight into two cells. The references
        // it holds stay valid because the row already has its full size and does not move.
        std::tie(c[ItemSex], c[ItemAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[ItemStatus] = statusNames.value(r.STATUS[i]);
        c[ItemPackageName] = r.PKGNME[i];
        c[ItemDepartment] = r.DEPTNM[i];
        c[ItemWorkplace] = r.CUSTNM[i];
        c[ItemSbk] = names.sbk.value(r.EXMSBK[i]);
        c[ItemTyp] = names.typ.value(r.EXMTYP[i]);
        c[ItemKnd] = names.knd.value(r.EXMKND[i]);
        c[ItemSeq] = names.seq.value(r.EXMSEQ[i]);
        // Starts as the visit's own package and may be replaced below. It decides the sheet kinds,
        // so it is kept apart from PKGCOD, which goes unchanged into ItemPkgcod.
        QString package = r.PKGCOD[i];
        // A second round takes its package from the first round. Rows with another sequence keep
        // their own package and leave the first-round date empty.
        if (r.EXMSEQ[i] == u"2") {
            // May be null when no first round was found for the row. Package and date then both
            // become empty, and the visit's own package is not used as a substitute.
            const FirstRound* first = firsts.of(r, i);
            package = first ? first->package : QString();
            c[ItemFirstRound] = first ? first->date : QString();
        }
        // For a second round this is the package of the first round, so it can differ from
        // ItemPkgcod and from the package name shown in the same row.
        c[ItemPackage] = package;
        // Derived from the package chosen above and not from PKGCOD, so this line has to stay
        // after the second-round step.
        c[ItemKinds] = sealedsheet::SheetKindNames(package, names.knd, sealedsheet::Copy::Kept);
        // From here on the raw codes are stored next to the names set above. ItemVisitOf builds
        // the visit key from them, so they must not be translated, trimmed or formatted for
        // display.
        c[ItemExmdat] = r.EXMDAT[i];
        c[ItemExmsbk] = r.EXMSBK[i];
        c[ItemExmtyp] = r.EXMTYP[i];
        c[ItemExmknd] = r.EXMKND[i];
        c[ItemExmseq] = r.EXMSEQ[i];
        c[ItemOrddat] = r.ORDDAT[i];
        c[ItemOrdseq] = r.ORDSEQ[i];
        c[ItemDoctor] = r.JUGDOT[i];
        // Trimmed so that a date field holding only blanks becomes an empty string, which a simple
        // isEmpty test can recognise.
        c[ItemJudgeDate] = r.JUGDAT[i].trimmed();
        c[ItemCustcd] = r.CUSTCD[i];
        c[ItemPkgcod] = r.PKGCOD[i];
        c[ItemYear] = r.EXAMYY[i];
        // Stored in full. PrintOralNotices masks it when it fills the page, so a new reader of
        // this column has to do the same before showing it.
        c[ItemResidentNo] = r.RESNO[i];
        rows << c;
    }
    // The rows keep the order in which the query returned them, matching the numbers in
    // ItemNumber.
    return rows;
}

// Rebuilds the visit key from a list row, and so depends on the raw columns that ListItemVisits
// stores. A row that is too short gives empty key parts instead of failing.
VisitDay ItemVisitOf(const QStringList& row)
{
    // The values are assigned by position, so their order must follow the members of VisitDay. As
    // they are strings throughout, two swapped entries would still compile and would address
    // another visit.
    return {row.value(ItemPatnum), row.value(ItemExmdat), row.value(ItemExmsbk), row.value(ItemExmtyp),
            row.value(ItemExmknd), row.value(ItemExmseq), row.value(ItemOrddat)};
}

// Turns the stored answers into a text for each variable label of the findings, the scores and the
// measures. The set of labels does not depend on the input: missing answers give open boxes, empty
// scores and plain numbers. PrintOralNotices relies on this to overwrite the previous page
// completely, and OralNoticeLabelNames to learn the names.
QHash<QString, QString> OralNoticeLabels(const QHash<QString, QString>& answers, const QString& exmtyp)
{
    QHash<QString, QString> l;
    // Only the code "A" ticks the first place box. Another value, an empty one included, ticks the
    // second, so exactly one of the two is ticked.
    const bool atInstitution = exmtyp == u"A";
    l.insert(QStringLiteral("ql_exmtp1"), atInstitution ? kTicked : kOpen);
    l.insert(QStringLiteral("ql_exmtp2"), atInstitution ? kOpen : kTicked);
    // Each finding is ticked by the character at its own position only.
    const QString findings = answers.value(QStringLiteral("QUE211"));
    // The index is both the position in QUE211 and the row in kOralBoxes. The last row holds
    // ql_too176 and ql_too177, although they stand higher up on the page, because their answer is
    // the eleventh character. Reordering the table to match the page would tick the wrong
    // findings.
    for (int p = 0; p < int(std::size(kOralBoxes)); ++p) {
        // A text shorter than the table gives a null character for the rest. That equals none of
        // the digits compared below, so those findings keep their boxes open.
        const QChar answer = p < findings.size() ? findings.at(p) : QChar();
        // Box b is ticked by the digit b + 1. With findings "13", position 0 ticks ql_too111 and
        // leaves ql_too112 open, while position 1 has two boxes and no third, so both stay open.
        // The sixth position has three boxes, and there "3" ticks ql_too163.
        for (int b = 0; b < kOralBoxes[p].size(); ++b)
            l.insert(kOralBoxes[p][b], answer == QChar(u'1' + b) ? kTicked : kOpen);
    }
    // The scores are copied as text without a number check. A column that has no answer writes an
    // empty string, which wipes the score of the previous page.
    for (const auto& [column, label] : kPlaqueColumns)
        l.insert(QLatin1String(label), answers.value(QLatin1String(column)));
    // One character per measure, the first for measure 1. A "Y" in upper case marks the measure as
    // advised.
    const QString measures = answers.value(QStringLiteral("QUE311"));
    // A marked measure shows ● in place of its number, the others show the number. "NYN" gives 1,
    // ●, 3, and then 4 to 10, since the positions past the end of the text count as unmarked.
    // Writing the number back is needed because the form is reused.
    for (int n = 1; n <= 10; ++n)
        l.insert(measureLabel(n),
                 n <= measures.size() && measures.at(n - 1) == u'Y' ? QStringLiteral("●") : QString::number(n));
    // The free text next to "기타:". It is printed whether or not the tenth measure is marked.
    l.insert(QStringLiteral("ql_too241"), answers.value(QStringLiteral("QUE312")));
    return l;
}

// Names of the labels that OralNoticeLabels fills, taken from that function itself, so the two
// cannot drift apart when a label is added. There are 45: 2 for the place, 25 finding boxes, 7
// scores, 10 measures and the free text.
const QStringList& OralNoticeLabelNames()
{
    // Built on the first call and kept for the rest of the program, which is why returning a
    // reference is valid.
    static const QStringList names = [] {
        // Empty answers are enough here, because the function inserts the same keys for every
        // input.
        QStringList n = OralNoticeLabels({}, {}).keys();
        // A hash gives its keys in no defined order. Sorting makes the list the same from run to
        // run.
        n.sort();
        return n;
    }();
    return names;
}

// Maps the user's choice to a pair of codes. PrintReadings uses the examination code of the pair
// both for the title and for the text, so the two belong to the same examination.
Reading ReadingOf(int choice)
{
    // Only 1 selects this pair. Other numbers, 0 and negative ones included, fall through to the
    // pair below.
    if (choice == 1)
        return {QStringLiteral("SPU"), QStringLiteral("CY1001SP")};
    return {QStringLiteral("XRA"), QStringLiteral("G2101")};
}

// The reading date printed is computed as the day after the visit and not read from a record.
// "20231231" gives "2024-01-01" and "20240228" gives "2024-02-29". The argument must be the raw
// date without dashes.
QString ReadingDate(const QString& orddat)
{
    // Blanks around the date are removed first, because fromString needs the text to match the
    // format exactly.
    const QDate d = QDate::fromString(orddat.trimmed(), QStringLiteral("yyyyMMdd"));
    // An empty, dashed or impossible date such as "20230230" is invalid and gives an empty string,
    // so the field on the sheet stays blank.
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Prefers the text stored as TXT3 and falls back to TXT2. The second read happens only when the
// first text is blank.
QString ReadingText(const VisitDay& day, const QString& exmcod)
{
    const QString long3 = ReadTextIMEXAMMT(day, {}, exmcod, QStringLiteral("TXT3"));
    // Trimming serves the test alone, and the text is returned with its own spaces and line breaks
    // so that its layout survives. When both are blank the result is whatever TXT2 gave.
    return long3.trimmed().isEmpty() ? ReadTextIMEXAMMT(day, {}, exmcod, QStringLiteral("TXT2")) : long3;
}

// Name and number for the foot of the oral notice, from the code table entry "HOS" / "H01". The
// reading sheet does not use it and takes its name from kit::InstitutionName.
Institution ReadInstitution()
{
    Institution i;
    RIMOCODMT c;
    // Without the entry both members keep their initial values and the run goes on, so a missing
    // entry does not stop the printing.
    if (c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0) {
        i.name = c.DTLNME;
        i.number = c.DTLTYP;
    }
    return i;
}

// Builds the empty oral notice with its fixed captions. The values of a visit are left to
// PrintOralNotices, so the form can serve a whole run.
std::unique_ptr<report::Form> MakeOralForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN130F2"));
    // The report name has to match the one sendPage asks for. The unit is millimetres, as in the
    // place table.
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 10);
    // 277 is the A4 height of 297 mm less 10 at the top and 10 at the bottom. The 190 mm width of
    // the frames in the table is 210 less the same two margins, so a change of the margin means
    // reworking both.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    // Creates the labels and images by their table names. It has to come before the lookup of
    // lb_title below and before a print run sets a field.
    report::placeAll(band, std::begin(kOralPlaces), std::end(kOralPlaces));
    // The title differs from the rest in size, weight and alignment, so it is styled here after
    // its creation. Without automatic sizing it keeps the 110 mm of its place, across which the
    // text is centred.
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    logoOnEveryPage(r);
    return form;
}

// Builds the reading sheet and, unlike MakeOralForm, also fills in the issuer's details. They are
// the same for each page of a run, so PrintReadings does not touch them again. A changed setting
// takes effect with the next form that is built.
std::unique_ptr<report::Form> MakeReadingForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN110F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 11);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    // Must run before the setText and setPicture calls below, which find their targets by the
    // names given in this table.
    report::placeAll(band, std::begin(kReadingPlaces), std::end(kReadingPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 20).setBold().setUnderline())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    // Trimmed, so that a postcode setting made of blanks counts as not configured.
    const QString postcode = qvs::Config::value(QLatin1String(kPostcodeSetting)).trimmed(),
                  address = kit::InstitutionAddress();
    // The postcode goes in brackets before the address. Without one the address stands alone, with
    // no empty brackets.
    form->setText(QStringLiteral("ql_haddrs"),
                  postcode.isEmpty() ? address : u'(' + postcode + QStringLiteral(") ") + address);
    form->setText(QStringLiteral("ql_hosnme"), kit::InstitutionName());
    // Both numbers share one label. The fax part is added only when it is configured, so that the
    // word FAX does not stand without a number.
    const QString phone = kit::InstitutionTelephone(),
                  fax = qvs::Config::value(QLatin1String(kFaxSetting)).trimmed();
    form->setText(QStringLiteral("ql_htelno"), fax.isEmpty() ? phone : phone + QStringLiteral("  FAX ") + fax);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    // A name with a slash, a backslash or two dots in a row is not used, even where the dots are
    // part of a plain name such as "a..png", and the seal's place then stays empty. The path is
    // joined without a separator, so G_LogoDir must end with its own.
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage3"), G_LogoDir + seal);
    logoOnEveryPage(r);
    return form;
}

// Prints the oral notices in the order of the given rows. The first number of a pair is the grid
// row and serves the progress text only, as does dataRows. A visit without an oral record still
// gets its page, with open findings and no dentist.
resultreport::RunResult PrintOralNotices(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                         const QDate& noticeDate, const Send& send, const Progress& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    // Read once for the run, since it does not depend on the visit.
    const Institution hos = ReadInstitution();
    // LongDate is given the date as eight digits, so it is first brought into that form. The same
    // text goes on each page.
    const QString notice = resultreport::LongDate(noticeDate.toString(QStringLiteral("yyyyMMdd")));
    std::unique_ptr<report::Form> form;
    for (const auto& [gridRow, cells] : rows) {
        // Counted before the page is sent, so a row whose output fails is included in the number.
        ++result.marked;
        // Built at the first row and reused afterwards. An empty list builds no form at all.
        if (!form)
            form = MakeOralForm();
        report::Form& f = *form;
        f.setText(QStringLiteral("ql_patnum"), cells.value(ItemPatnum));
        // The list row holds the full resident number. It must pass through the masking here
        // before it reaches the page.
        f.setText(QStringLiteral("ql_resnum"), ResidentNoMasked(cells.value(ItemResidentNo)));
        f.setText(QStringLiteral("ql_patnme"), cells.value(ItemName));
        f.setText(QStringLiteral("ql_sexage"), cells.value(ItemSex) + u'/' + cells.value(ItemAge));
        f.setText(QStringLiteral("ql_orddat"), cells.value(ItemExamDate));
        f.setText(QStringLiteral("ql_custnm"), cells.value(ItemWorkplace));
        f.setText(QStringLiteral("ql_prndat"), notice);
        f.setText(QStringLiteral("ql_hosnum"), hos.number);
        f.setText(QStringLiteral("ql_hosnme"), hos.name);
        // The dentist's number, name and signature are emptied first because the block below sets
        // them only when a record exists. Without this a visit lacking one would show the dentist
        // of the previous page.
        f.setText(QStringLiteral("ql_liceno"), {});
        f.setText(QStringLiteral("ql_doctor"), {});
        f.image(QStringLiteral("QRImage2")).clearPicture();
        // Declared inside the loop so that answers of one visit cannot carry over to the next.
        QHash<QString, QString> answers;
        RIMPOLTOT oral;
        // The key comes from the raw columns of the row. When nothing is found the answers stay
        // empty, which OralNoticeLabels turns into open boxes and unmarked measures.
        if (oral.SelectByKey(ItemVisitOf(cells)) > 0) {
            f.setText(QStringLiteral("ql_liceno"), oral.LICENO);
            f.setText(QStringLiteral("ql_doctor"), oral.DOCTNM);
            // A missing signature leaves its place empty and is named after the run.
            if (const QString file = stamppicture::PathOf(QString(oral.DOCTOR).trimmed()); !file.isEmpty())
                f.setPicture(QStringLiteral("QRImage2"), file);
            // Runs parallel to the list of column names below: the value at an index belongs to
            // the name at the same index. A new column has to be added to both at the same
            // position.
            const QString values[] = {oral.QUE211, oral.QUE221, oral.QUE231, oral.QUE241, oral.QUE251,
                                      oral.QUE261, oral.QUE271, oral.QUE281, oral.QUE311, oral.QUE312};
            const char* const columns[] = {"QUE211", "QUE221", "QUE231", "QUE241", "QUE251",
                                           "QUE261", "QUE271", "QUE281", "QUE311", "QUE312"};
            for (int i = 0; i < int(std::size(columns)); ++i)
                answers.insert(QLatin1String(columns[i]), values[i].trimmed());
        }
        // The place box depends on the examination type in the row, so it is set even when no oral
        // record was found.
        const QHash<QString, QString> labels = OralNoticeLabels(answers, cells.value(ItemExmtyp));
        // The map holds an entry for each variable label, open boxes included, so this loop also
        // removes the ticks of the previous page. The order of the entries does not matter.
        for (auto it = labels.cbegin(); it != labels.cend(); ++it)
            f.setText(it.key(), it.value());
        // After a failed output the remaining rows are not sent. sendPage has already put the
        // error text into the result.
        if (!sendPage(f, cells, send, result, problems, dataRows, gridRow, progress))
            break;
    }
    // Placed after the loop so that the problems are handed over both when the run completes and
    // when it breaks off.
    result.problems = problems;
    return result;
}

// Prints the reading sheets for one kind of examination, picked by the choice for the whole run.
// The title depends on the examination year of the visit, the text on the visit itself. Like the
// oral notices it stops at the first failed output.
resultreport::RunResult PrintReadings(const QList<QPair<int, QStringList>>& rows, int dataRows, int choice,
                                      const QDate& issueDate, const Send& send, const Progress& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    // Determined once, so the pages of a run cannot mix two kinds of examination.
    const Reading reading = ReadingOf(choice);
    const QString issue = issueDate.toString(QStringLiteral("yyyy-MM-dd"));
    QHash<QString, QString> shortNames;  // by examination year
    std::unique_ptr<report::Form> form;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        const QString year = cells.value(ItemYear);
        // The name is looked up once per year. A year without a master entry is stored too, with
        // an empty name, so that it is not queried again for each of its rows.
        if (!shortNames.contains(year)) {
            RQVSITEMT master;
            shortNames.insert(year, master.SelectByKey(year, reading.exmcod) > 0 ? QString(master.EXMNMK) : QString());
        }
        // Starts empty for each row, so a patient whose record is not found gets a blank field and
        // not the number of the previous page.
        QString residentNo;
        RIMPATBAT p;
        // The number comes from the patient record here, whereas the oral notice takes it from the
        // list row.
        if (p.SelectByKey(cells.value(ItemPatnum), {}) > 0)
            residentNo = ResidentNoMasked(p.RESNO);  // a result sheet: masked as the others
        const QString text = ReadingText(ItemVisitOf(cells), reading.exmcod);
        // Created when the first row is reached, after its data has been read. The issuer's
        // details are filled in at that moment and stay on the form for the later pages.
        if (!form)
            form = MakeReadingForm();
        report::Form& f = *form;
        f.setText(QStringLiteral("ql_title1"), shortNames.value(year));
        f.setText(QStringLiteral("ql_patnum"), cells.value(ItemPatnum));
        f.setText(QStringLiteral("ql_resnum"), residentNo);
        f.setText(QStringLiteral("ql_patnme"), cells.value(ItemName));
        f.setText(QStringLiteral("ql_sexage"), cells.value(ItemSex) + u'/' + cells.value(ItemAge));
        f.setText(QStringLiteral("ql_orddat"), cells.value(ItemExamDate));
        // Passes the raw date column. The dashed text in ItemExamDate would not parse in
        // ReadingDate and would leave the field empty.
        f.setText(QStringLiteral("ql_readat"), ReadingDate(cells.value(ItemOrddat)));
        f.setText(QStringLiteral("ql_custnm"), cells.value(ItemWorkplace));
        // The text is handed over as a single entry, including its line breaks. An empty text
        // becomes an empty list, which still has to be set so that the previous reading does not
        // remain on the page.
        f.setLines(QStringLiteral("qm_reatxt"), text.isEmpty() ? QStringList() : QStringList{text});
        f.setText(QStringLiteral("ql_prndat"), issue);
        // A false return means that the output failed, and the rows after this one are left
        // unprinted.
        if (!sendPage(f, cells, send, result, problems, dataRows, gridRow, progress))
            break;
    }
    // Collected over the whole run, without repeats, and handed over even when the loop ended
    // early.
    result.problems = problems;
    return result;
}

}  // namespace itemnotice
