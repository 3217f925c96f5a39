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
constexpr itemPlace::Kind OLbl = itemPlace::Label, OImg = itemPlace::Image, OBox = itemPlace::Box,
                          OLin = itemPlace::HLine, OMem = itemPlace::Memo;
constexpr unsigned char OFix = itemPlace::Fixed;
const report::Font kSmall = report::Font::pt(QStringLiteral("굴림체"), 9);

// The oral notice: one A4 page, millimetres from the band's top left.
const itemPlace kOralPlaces[] = {
    {"QRImage1", 0, 0, 30, 14, OImg},
    {"lb_title", 40, 6, 110, 12, OLbl, 0, "구강검진 결과통보서"},
    {"lb_patnum", 0, 24, 20, 6, OLbl, 0, "수진번호"}, {"ql_patnum", 20, 24, 30, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_patnme", 52, 24, 12, 6, OLbl, 0, "성명"}, {"ql_patnme", 64, 24, 34, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_resnum", 100, 24, 24, 6, OLbl, 0, "주민등록번호"}, {"ql_resnum", 124, 24, 34, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_sexage", 160, 24, 10, 6, OLbl, 0, "성/연령"}, {"ql_sexage", 174, 24, 16, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_orddat", 0, 32, 20, 6, OLbl, 0, "검진일자"}, {"ql_orddat", 20, 32, 30, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_custnm", 52, 32, 12, 6, OLbl, 0, "사업장"}, {"ql_custnm", 64, 32, 70, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_exmtp", 136, 32, 20, 6, OLbl, 0, "검진장소"},
    {"ql_exmtp1", 156, 32, 5, 6, OLbl, 0, "□"}, {"lb_exmtp1", 161, 32, 10, 6, OLbl, 0, "내원"},
    {"ql_exmtp2", 173, 32, 5, 6, OLbl, 0, "□"}, {"lb_exmtp2", 178, 32, 10, 6, OLbl, 0, "출장"},
    {"bx_finding", 0, 50, 190, 100, OBox},
    {"lb_head1", 2, 52, 22, 6, OLbl, 0, "구분"},
    {"lb_head2", 24, 52, 22, 6, OLbl, 0, "관련질환"},
    {"lb_head3", 54, 52, 22, 6, OLbl, 0, "검사항목"},
    {"lb_head4", 94, 52, 22, 6, OLbl, 0, "검사결과"},
    {"lb_head5", 168, 52, 22, 6, OLbl, 0, "기타소견"},
    {"ln_row01", 0, 61, 190, 0, OLin},
    {"lb_grp01", 2, 62, 20, 6, OLbl, 0, "치아"},
    {"lb_dis01", 24, 62, 28, 6, OLbl, 0, "치아우식증(충치)", &kSmall},
    {"lb_itm01", 54, 62, 38, 6, OLbl, 0, "치관(머리부위)", &kSmall},
    {"ql_too111", 94, 62, 5, 6, OLbl, 0, "□"},
    {"lb_too111", 99, 62, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too112", 111, 62, 5, 6, OLbl, 0, "□"},
    {"lb_too112", 116, 62, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row02", 0, 69, 190, 0, OLin},
    {"lb_itm02", 54, 70, 38, 6, OLbl, 0, "치근(뿌리부위)(55세이상)", &kSmall},
    {"ql_too121", 94, 70, 5, 6, OLbl, 0, "□"},
    {"lb_too121", 99, 70, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too122", 111, 70, 5, 6, OLbl, 0, "□"},
    {"lb_too122", 116, 70, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row03", 0, 77, 190, 0, OLin},
    {"lb_dis03", 24, 78, 28, 6, OLbl, 0, "구강기능상실", &kSmall},
    {"lb_itm03", 54, 78, 38, 6, OLbl, 0, "결손치(빠진 치아)", &kSmall},
    {"ql_too131", 94, 78, 5, 6, OLbl, 0, "□"},
    {"lb_too131", 99, 78, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too132", 111, 78, 5, 6, OLbl, 0, "□"},
    {"lb_too132", 116, 78, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row04", 0, 85, 190, 0, OLin},
    {"lb_dis04", 24, 86, 28, 6, OLbl, 0, "치아마모증", &kSmall},
    {"lb_itm04", 54, 86, 38, 6, OLbl, 0, "마모증", &kSmall},
    {"ql_too141", 94, 86, 5, 6, OLbl, 0, "□"},
    {"lb_too141", 99, 86, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too142", 111, 86, 5, 6, OLbl, 0, "□"},
    {"lb_too142", 116, 86, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row05", 0, 93, 190, 0, OLin},
    {"lb_dis05", 24, 94, 28, 6, OLbl, 0, "(55세미만)", &kSmall},
    {"lb_itm05", 54, 94, 38, 6, OLbl, 0, "제3대구치(사랑니)", &kSmall},
    {"ql_too151", 94, 94, 5, 6, OLbl, 0, "□"},
    {"lb_too151", 99, 94, 10, 6, OLbl, 0, "정상", &kSmall},
    {"ql_too152", 111, 94, 5, 6, OLbl, 0, "□"},
    {"lb_too152", 116, 94, 10, 6, OLbl, 0, "이상", &kSmall},
    {"ln_row06", 0, 101, 190, 0, OLin},
    {"lb_grp06", 2, 102, 20, 6, OLbl, 0, "치주조직"},
    {"lb_dis06", 24, 102, 28, 6, OLbl, 0, "치주질환(잇몸병)", &kSmall},
    {"lb_itm06", 54, 102, 38, 6, OLbl, 0, "치은염증", &kSmall},
    {"ql_too161", 94, 102, 5, 6, OLbl, 0, "□"},
    {"lb_too161", 99, 102, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too162", 111, 102, 5, 6, OLbl, 0, "□"},
    {"lb_too162", 116, 102, 10, 6, OLbl, 0, "경증", &kSmall},
    {"ql_too163", 128, 102, 5, 6, OLbl, 0, "□"},
    {"lb_too163", 133, 102, 10, 6, OLbl, 0, "중증", &kSmall},
    {"ln_row07", 0, 109, 190, 0, OLin},
    {"lb_dis07", 24, 110, 28, 6, OLbl, 0, "치석", &kSmall},
    {"lb_itm07", 54, 110, 38, 6, OLbl, 0, "치은연상", &kSmall},
    {"ql_too171", 94, 110, 5, 6, OLbl, 0, "□"},
    {"lb_too171", 99, 110, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too172", 111, 110, 5, 6, OLbl, 0, "□"},
    {"lb_too172", 116, 110, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row08", 0, 117, 190, 0, OLin},
    {"lb_itm08", 54, 118, 38, 6, OLbl, 0, "치은연하", &kSmall},
    {"ql_too176", 94, 118, 5, 6, OLbl, 0, "□"},
    {"lb_too176", 99, 118, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too177", 111, 118, 5, 6, OLbl, 0, "□"},
    {"lb_too177", 116, 118, 10, 6, OLbl, 0, "있음", &kSmall},
    {"ln_row09", 0, 125, 190, 0, OLin},
    {"lb_grp09", 2, 126, 20, 6, OLbl, 0, "보철물"},
    {"lb_itm09", 54, 126, 38, 6, OLbl, 0, "고정성 보철물 상태", &kSmall},
    {"ql_too181", 94, 126, 5, 6, OLbl, 0, "□"},
    {"lb_too181", 99, 126, 10, 6, OLbl, 0, "양호", &kSmall},
    {"ql_too182", 111, 126, 5, 6, OLbl, 0, "□"},
    {"lb_too182", 116, 126, 27, 6, OLbl, 0, "수리/재제작 요", &kSmall},
    {"ql_too183", 145, 126, 5, 6, OLbl, 0, "□"},
    {"lb_too183", 150, 126, 21, 6, OLbl, 0, "보철물 없음", &kSmall},
    {"ln_row10", 0, 133, 190, 0, OLin},
    {"lb_itm10", 54, 134, 38, 6, OLbl, 0, "틀니 상태(55세이상)", &kSmall},
    {"ql_too191", 94, 134, 5, 6, OLbl, 0, "□"},
    {"lb_too191", 99, 134, 10, 6, OLbl, 0, "양호", &kSmall},
    {"ql_too192", 111, 134, 5, 6, OLbl, 0, "□"},
    {"lb_too192", 116, 134, 27, 6, OLbl, 0, "수리/재제작 요", &kSmall},
    {"ql_too193", 145, 134, 5, 6, OLbl, 0, "□"},
    {"lb_too193", 150, 134, 18, 6, OLbl, 0, "틀니 없음", &kSmall},
    {"ln_row11", 0, 141, 190, 0, OLin},
    {"lb_grp11", 2, 142, 20, 6, OLbl, 0, "구강연조직"},
    {"lb_dis11", 24, 142, 28, 6, OLbl, 0, "구강암", &kSmall},
    {"lb_itm11", 54, 142, 38, 6, OLbl, 0, "구강연조직 이상", &kSmall},
    {"ql_too201", 94, 142, 5, 6, OLbl, 0, "□"},
    {"lb_too201", 99, 142, 10, 6, OLbl, 0, "없음", &kSmall},
    {"ql_too202", 111, 142, 5, 6, OLbl, 0, "□"},
    {"lb_too202", 116, 142, 10, 6, OLbl, 0, "있음", &kSmall},
    {"lb_note", 2, 150, 186, 5, OLbl, 0, "※ 구강연조직 검사는 만 40세 생애전환기 건강진단에만 해당합니다.", &kSmall},
    {"bx_plaque", 0, 158, 190, 26, OBox},
    {"lb_plq1", 2, 164, 22, 6, OLbl, 0, "치면세균막"},
    {"lb_plq2", 2, 170, 22, 6, OLbl, 0, "검사"},
    {"lb_too211", 26, 160, 20, 6, OLbl, 0, "상악우측 15", &kSmall},
    {"lb_too211a", 46, 160, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too211b", 61, 160, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too211", 49, 160, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too212", 68, 160, 20, 6, OLbl, 0, "상악중앙 13", &kSmall},
    {"lb_too212a", 88, 160, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too212b", 103, 160, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too212", 91, 160, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too213", 110, 160, 20, 6, OLbl, 0, "상악좌측 26", &kSmall},
    {"lb_too213a", 130, 160, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too213b", 145, 160, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too213", 133, 160, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too214", 26, 168, 20, 6, OLbl, 0, "하악좌측 36", &kSmall},
    {"lb_too214a", 46, 168, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too214b", 61, 168, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too214", 49, 168, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too215", 68, 168, 20, 6, OLbl, 0, "하악중앙 32", &kSmall},
    {"lb_too215a", 88, 168, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too215b", 103, 168, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too215", 91, 168, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too216", 110, 168, 20, 6, OLbl, 0, "하악우측 44", &kSmall},
    {"lb_too216a", 130, 168, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too216b", 145, 168, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too216", 133, 168, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_too217", 154, 160, 16, 6, OLbl, 0, "평균", &kSmall},
    {"lb_too217a", 154, 166, 3, 6, OLbl, 0, "(", &kSmall},
    {"lb_too217b", 169, 166, 7, 6, OLbl, 0, ")점", &kSmall},
    {"ql_too217", 157, 166, 12, 6, OLbl, 0, nullptr, &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_crit", 26, 177, 162, 5, OLbl, 0, "양호(1점 미만)   보통(1~3점미만)   불량(3점이상)   ※평균점수 = 각치면의 점수합", &kSmall},
    {"bx_measure", 0, 188, 190, 58, OBox},
    {"lb_measure", 2, 189, 80, 6, OLbl, 0, "종합소견 및 조치사항"},
    {"ql_too231", 4, 195, 8, 5, OLbl, 0, "1", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr01", 13, 195, 110, 5, OLbl, 0, "현재 치아와 입안이 건강합니다", &kSmall},
    {"ql_too232", 4, 200, 8, 5, OLbl, 0, "2", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr02", 13, 200, 110, 5, OLbl, 0, "바르게 이 닦는 방법은 교육받아야 합니다.", &kSmall},
    {"ql_too233", 4, 205, 8, 5, OLbl, 0, "3", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr03", 13, 205, 110, 5, OLbl, 0, "치아우식증(충치) 치료가 필요합니다.", &kSmall},
    {"ql_too234", 4, 210, 8, 5, OLbl, 0, "4", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr04", 13, 210, 110, 5, OLbl, 0, "치석제거(스케일링)을 받아야 합니다.", &kSmall},
    {"ql_too235", 4, 215, 8, 5, OLbl, 0, "5", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr05", 13, 215, 110, 5, OLbl, 0, "치주질환(잇몸병) 치료가 필요합니다.", &kSmall},
    {"ql_too236", 4, 220, 8, 5, OLbl, 0, "6", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr06", 13, 220, 110, 5, OLbl, 0, "이를 빼야 합니다.", &kSmall},
    {"ql_too237", 4, 225, 8, 5, OLbl, 0, "7", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr07", 13, 225, 110, 5, OLbl, 0, "이를 해 넣어야(의치보철이 필요) 합니다.", &kSmall},
    {"ql_too238", 4, 230, 8, 5, OLbl, 0, "8", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr08", 13, 230, 110, 5, OLbl, 0, "의치보철물을 수리하거나 다시 제작하여야 합니다.", &kSmall},
    {"ql_too239", 4, 235, 8, 5, OLbl, 0, "9", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr09", 13, 235, 110, 5, OLbl, 0, "구강 연조직에 대한 정밀한 추가 검사가 필요합니다.", &kSmall},
    {"ql_too240", 4, 240, 8, 5, OLbl, 0, "10", &kSmall, report::Align::Center, 0, 0, OFix},
    {"lb_msr10", 13, 240, 12, 5, OLbl, 0, "기타:", &kSmall},
    {"ql_too241", 26, 240, 160, 5, OLbl, 0, nullptr, &kSmall, {}, 0, 0, OFix},
    {"lb_exam", 2, 249, 30, 6, OLbl, 0, "검진치과의사"},
    {"lb_liceno", 34, 249, 16, 6, OLbl, 0, "면허번호"},
    {"ql_liceno", 50, 249, 26, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_doctor", 78, 249, 10, 6, OLbl, 0, "성명"},
    {"ql_doctor", 88, 249, 26, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_sign", 114, 249, 14, 6, OLbl, 0, "(서명)"},
    {"QRImage2", 128, 246, 16, 12, OImg},
    {"ql_prndat", 146, 249, 42, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_hosnum", 2, 259, 26, 6, OLbl, 0, "요양기관기호:"},
    {"ql_hosnum", 30, 259, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_hosnme", 74, 259, 26, 6, OLbl, 0, "검진기관명:"},
    {"ql_hosnme", 102, 259, 86, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
};

// The reading sheet: one A4 page.
const itemPlace kReadingPlaces[] = {
    {"QRImage1", 0, 0, 30, 14, OImg},
    {"lb_title", 40, 6, 110, 12, OLbl, 0, " 판  독  결  과 "},
    {"ql_title1", 40, 20, 110, 7, OLbl, 0, nullptr, nullptr, report::Align::Center, 0, 0, OFix},
    {"lb_patnum", 0, 34, 22, 6, OLbl, 0, "수진번호:"}, {"ql_patnum", 22, 34, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_patnme", 64, 34, 16, 6, OLbl, 0, "성명:"}, {"ql_patnme", 80, 34, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_sexage", 124, 34, 22, 6, OLbl, 0, "성별/나이:"}, {"ql_sexage", 146, 34, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_resnum", 0, 42, 22, 6, OLbl, 0, "주민번호:"}, {"ql_resnum", 22, 42, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_orddat", 64, 42, 16, 6, OLbl, 0, "검진일:"}, {"ql_orddat", 80, 42, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_readat", 124, 42, 22, 6, OLbl, 0, "판독일자:"}, {"ql_readat", 146, 42, 40, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_custnm", 0, 50, 22, 6, OLbl, 0, "사업장:"}, {"ql_custnm", 22, 50, 160, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"bx_reading", 0, 60, 190, 170, OBox},
    {"qm_reatxt", 4, 64, 182, 162, OMem},
    {"QRImage3", 4, 236, 34, 34, OImg},
    {"lb_prndat", 60, 236, 20, 6, OLbl, 0, "발 행 일:"}, {"ql_prndat", 82, 236, 100, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_haddrs", 60, 244, 20, 6, OLbl, 0, "주    소:"}, {"ql_haddrs", 82, 244, 108, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_hosnme", 60, 252, 20, 6, OLbl, 0, "기 관 명:"}, {"ql_hosnme", 82, 252, 108, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
    {"lb_htelno", 60, 260, 20, 6, OLbl, 0, "전화번호:"}, {"ql_htelno", 82, 260, 108, 6, OLbl, 0, nullptr, nullptr, {}, 0, 0, OFix},
};

// The answer boxes of QUE211 by position, "1" first.
const QStringList kOralBoxes[] = {
    {"ql_too111", "ql_too112"}, {"ql_too121", "ql_too122"}, {"ql_too131", "ql_too132"},
    {"ql_too141", "ql_too142"}, {"ql_too151", "ql_too152"}, {"ql_too161", "ql_too162", "ql_too163"},
    {"ql_too171", "ql_too172"}, {"ql_too181", "ql_too182", "ql_too183"}, {"ql_too191", "ql_too192", "ql_too193"},
    {"ql_too201", "ql_too202"}, {"ql_too176", "ql_too177"},
};
const char* const kPlaqueColumns[][2] = {
    {"QUE221", "ql_too211"}, {"QUE231", "ql_too212"}, {"QUE241", "ql_too213"}, {"QUE251", "ql_too214"},
    {"QUE261", "ql_too215"}, {"QUE271", "ql_too216"}, {"QUE281", "ql_too217"},
};
const QString kTicked = QStringLiteral("■"), kOpen = QStringLiteral("□");

QString measureLabel(int n) { return QStringLiteral("ql_too%1").arg(230 + n); }

void logoOnEveryPage(report::Report& r)
{
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
}

QString progressLine(int dataRows, int gridRow, const QStringList& cells, const report::OutputResult& out)
{
    return report::statusLine(QString::number(dataRows) + QStringLiteral(" ==> ") + QString::number(gridRow) +
                                  QStringLiteral(" : ") + cells.value(ItemPatnum) + u' ' + cells.value(ItemName),
                              out);
}

// Sends one page and tells its row's outcome; false when the run ends there.
bool sendPage(report::Form& form, const QStringList& cells, const Send& send, resultreport::RunResult& result,
              QStringList& problems, int dataRows, int gridRow, const Progress& progress)
{
    const report::OutputResult out = send(report::layout(form.report(QStringLiteral("QuickRep1"))), cells);
    for (const report::Problem& p : out.problems)
        if (!problems.contains(p.text()))
            problems << p.text();
    if (out.outcome == report::Outcome::Failed) {
        result.error = out.error;
        return false;
    }
    if (progress)
        progress(progressLine(dataRows, gridRow, cells, out));
    return true;
}

}  // namespace

QList<QStringList> ListItemVisits(const schoolsheet::CivilFilter& f, const QString& selector)
{
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    const QString fromText = from.toString(QStringLiteral("yyyyMMdd")), toText = f.to.toString(QStringLiteral("yyyyMMdd"));
    RIMRESVMT r;
    const int n = r.ListForItemReport(fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, f.CUSTCD, f.PATNUM,
                                      selector);
    QList<QStringList> rows;
    if (n <= 0)
        return rows;
    const QHash<QString, QString> statusNames = kit::CodeNames(QStringLiteral("STU"));
    const kit::VisitNames names = kit::VisitCodeNames();
    const FirstRounds firsts =
        FirstRounds::read(r, n, fromText, toText, f.EXMSBK, f.EXMTYP, f.EXMKND, f.CUSTCD, f.PATNUM);
    rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        QStringList c(ItemColumns);
        c[ItemNumber] = QString::number(i + 1);
        c[ItemExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[ItemPatnum] = r.PATNUM[i];
        c[ItemName] = r.PATNME[i];
        std::tie(c[ItemSex], c[ItemAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[ItemStatus] = statusNames.value(r.STATUS[i]);
        c[ItemPackageName] = r.PKGNME[i];
        c[ItemDepartment] = r.DEPTNM[i];
        c[ItemWorkplace] = r.CUSTNM[i];
        c[ItemSbk] = names.sbk.value(r.EXMSBK[i]);
        c[ItemTyp] = names.typ.value(r.EXMTYP[i]);
        c[ItemKnd] = names.knd.value(r.EXMKND[i]);
        c[ItemSeq] = names.seq.value(r.EXMSEQ[i]);
        QString package = r.PKGCOD[i];
        if (r.EXMSEQ[i] == u"2") {
            const FirstRound* first = firsts.of(r, i);
            package = first ? first->package : QString();
            c[ItemFirstRound] = first ? first->date : QString();
        }
        c[ItemPackage] = package;
        c[ItemKinds] = sealedsheet::SheetKindNames(package, names.knd, sealedsheet::Copy::Kept);
        c[ItemExmdat] = r.EXMDAT[i];
        c[ItemExmsbk] = r.EXMSBK[i];
        c[ItemExmtyp] = r.EXMTYP[i];
        c[ItemExmknd] = r.EXMKND[i];
        c[ItemExmseq] = r.EXMSEQ[i];
        c[ItemOrddat] = r.ORDDAT[i];
        c[ItemOrdseq] = r.ORDSEQ[i];
        c[ItemDoctor] = r.JUGDOT[i];
        c[ItemJudgeDate] = r.JUGDAT[i].trimmed();
        c[ItemCustcd] = r.CUSTCD[i];
        c[ItemPkgcod] = r.PKGCOD[i];
        c[ItemYear] = r.EXAMYY[i];
        c[ItemResidentNo] = r.RESNO[i];
        rows << c;
    }
    return rows;
}

VisitDay ItemVisitOf(const QStringList& row)
{
    return {row.value(ItemPatnum), row.value(ItemExmdat), row.value(ItemExmsbk), row.value(ItemExmtyp),
            row.value(ItemExmknd), row.value(ItemExmseq), row.value(ItemOrddat)};
}

QHash<QString, QString> OralNoticeLabels(const QHash<QString, QString>& answers, const QString& exmtyp)
{
    QHash<QString, QString> l;
    const bool atInstitution = exmtyp == u"A";
    l.insert(QStringLiteral("ql_exmtp1"), atInstitution ? kTicked : kOpen);
    l.insert(QStringLiteral("ql_exmtp2"), atInstitution ? kOpen : kTicked);
    // Each finding is ticked by the character at its own position only.
    const QString findings = answers.value(QStringLiteral("QUE211"));
    for (int p = 0; p < int(std::size(kOralBoxes)); ++p) {
        const QChar answer = p < findings.size() ? findings.at(p) : QChar();
        for (int b = 0; b < kOralBoxes[p].size(); ++b)
            l.insert(kOralBoxes[p][b], answer == QChar(u'1' + b) ? kTicked : kOpen);
    }
    for (const auto& [column, label] : kPlaqueColumns)
        l.insert(QLatin1String(label), answers.value(QLatin1String(column)));
    const QString measures = answers.value(QStringLiteral("QUE311"));
    for (int n = 1; n <= 10; ++n)
        l.insert(measureLabel(n),
                 n <= measures.size() && measures.at(n - 1) == u'Y' ? QStringLiteral("●") : QString::number(n));
    l.insert(QStringLiteral("ql_too241"), answers.value(QStringLiteral("QUE312")));
    return l;
}

const QStringList& OralNoticeLabelNames()
{
    static const QStringList names = [] {
        QStringList n = OralNoticeLabels({}, {}).keys();
        n.sort();
        return n;
    }();
    return names;
}

Reading ReadingOf(int choice)
{
    if (choice == 1)
        return {QStringLiteral("SPU"), QStringLiteral("CY1001SP")};
    return {QStringLiteral("XRA"), QStringLiteral("G2101")};
}

QString ReadingDate(const QString& orddat)
{
    const QDate d = QDate::fromString(orddat.trimmed(), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

QString ReadingText(const VisitDay& day, const QString& exmcod)
{
    const QString long3 = ReadTextIMEXAMMT(day, {}, exmcod, QStringLiteral("TXT3"));
    return long3.trimmed().isEmpty() ? ReadTextIMEXAMMT(day, {}, exmcod, QStringLiteral("TXT2")) : long3;
}

Institution ReadInstitution()
{
    Institution i;
    RIMOCODMT c;
    if (c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0) {
        i.name = c.DTLNME;
        i.number = c.DTLTYP;
    }
    return i;
}

std::unique_ptr<report::Form> MakeOralForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN130F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 10);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    report::placeAll(band, std::begin(kOralPlaces), std::end(kOralPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    logoOnEveryPage(r);
    return form;
}

std::unique_ptr<report::Form> MakeReadingForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN110F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 11);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 277);
    report::placeAll(band, std::begin(kReadingPlaces), std::end(kReadingPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 20).setBold().setUnderline())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
    const QString postcode = qvs::Config::value(QLatin1String(kPostcodeSetting)).trimmed(),
                  address = kit::InstitutionAddress();
    form->setText(QStringLiteral("ql_haddrs"),
                  postcode.isEmpty() ? address : u'(' + postcode + QStringLiteral(") ") + address);
    form->setText(QStringLiteral("ql_hosnme"), kit::InstitutionName());
    const QString phone = kit::InstitutionTelephone(),
                  fax = qvs::Config::value(QLatin1String(kFaxSetting)).trimmed();
    form->setText(QStringLiteral("ql_htelno"), fax.isEmpty() ? phone : phone + QStringLiteral("  FAX ") + fax);
    // The seal: a file of the logo folder, its name without any folder part.
    const QString seal = qvs::Config::value(QLatin1String(kSealSetting)).trimmed();
    if (!seal.isEmpty() && !seal.contains(u'/') && !seal.contains(u'\\') && !seal.contains(QStringLiteral("..")))
        form->setPicture(QStringLiteral("QRImage3"), G_LogoDir + seal);
    logoOnEveryPage(r);
    return form;
}

resultreport::RunResult PrintOralNotices(const QList<QPair<int, QStringList>>& rows, int dataRows,
                                         const QDate& noticeDate, const Send& send, const Progress& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    const Institution hos = ReadInstitution();
    const QString notice = resultreport::LongDate(noticeDate.toString(QStringLiteral("yyyyMMdd")));
    std::unique_ptr<report::Form> form;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        if (!form)
            form = MakeOralForm();
        report::Form& f = *form;
        f.setText(QStringLiteral("ql_patnum"), cells.value(ItemPatnum));
        f.setText(QStringLiteral("ql_resnum"), ResidentNoMasked(cells.value(ItemResidentNo)));
        f.setText(QStringLiteral("ql_patnme"), cells.value(ItemName));
        f.setText(QStringLiteral("ql_sexage"), cells.value(ItemSex) + u'/' + cells.value(ItemAge));
        f.setText(QStringLiteral("ql_orddat"), cells.value(ItemExamDate));
        f.setText(QStringLiteral("ql_custnm"), cells.value(ItemWorkplace));
        f.setText(QStringLiteral("ql_prndat"), notice);
        f.setText(QStringLiteral("ql_hosnum"), hos.number);
        f.setText(QStringLiteral("ql_hosnme"), hos.name);
        f.setText(QStringLiteral("ql_liceno"), {});
        f.setText(QStringLiteral("ql_doctor"), {});
        f.image(QStringLiteral("QRImage2")).clearPicture();
        QHash<QString, QString> answers;
        RIMPOLTOT oral;
        if (oral.SelectByKey(ItemVisitOf(cells)) > 0) {
            f.setText(QStringLiteral("ql_liceno"), oral.LICENO);
            f.setText(QStringLiteral("ql_doctor"), oral.DOCTNM);
            // A missing signature leaves its place empty and is named after the run.
            if (const QString file = stamppicture::PathOf(QString(oral.DOCTOR).trimmed()); !file.isEmpty())
                f.setPicture(QStringLiteral("QRImage2"), file);
            const QString values[] = {oral.QUE211, oral.QUE221, oral.QUE231, oral.QUE241, oral.QUE251,
                                      oral.QUE261, oral.QUE271, oral.QUE281, oral.QUE311, oral.QUE312};
            const char* const columns[] = {"QUE211", "QUE221", "QUE231", "QUE241", "QUE251",
                                           "QUE261", "QUE271", "QUE281", "QUE311", "QUE312"};
            for (int i = 0; i < int(std::size(columns)); ++i)
                answers.insert(QLatin1String(columns[i]), values[i].trimmed());
        }
        const QHash<QString, QString> labels = OralNoticeLabels(answers, cells.value(ItemExmtyp));
        for (auto it = labels.cbegin(); it != labels.cend(); ++it)
            f.setText(it.key(), it.value());
        if (!sendPage(f, cells, send, result, problems, dataRows, gridRow, progress))
            break;
    }
    result.problems = problems;
    return result;
}

resultreport::RunResult PrintReadings(const QList<QPair<int, QStringList>>& rows, int dataRows, int choice,
                                      const QDate& issueDate, const Send& send, const Progress& progress)
{
    resultreport::RunResult result;
    QStringList problems;
    const Reading reading = ReadingOf(choice);
    const QString issue = issueDate.toString(QStringLiteral("yyyy-MM-dd"));
    QHash<QString, QString> shortNames;  // by examination year
    std::unique_ptr<report::Form> form;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        const QString year = cells.value(ItemYear);
        if (!shortNames.contains(year)) {
            RQVSITEMT master;
            shortNames.insert(year, master.SelectByKey(year, reading.exmcod) > 0 ? QString(master.EXMNMK) : QString());
        }
        QString residentNo;
        RIMPATBAT p;
        if (p.SelectByKey(cells.value(ItemPatnum), {}) > 0)
            residentNo = ResidentNoMasked(p.RESNO);  // a result sheet: masked as the others
        const QString text = ReadingText(ItemVisitOf(cells), reading.exmcod);
        if (!form)
            form = MakeReadingForm();
        report::Form& f = *form;
        f.setText(QStringLiteral("ql_title1"), shortNames.value(year));
        f.setText(QStringLiteral("ql_patnum"), cells.value(ItemPatnum));
        f.setText(QStringLiteral("ql_resnum"), residentNo);
        f.setText(QStringLiteral("ql_patnme"), cells.value(ItemName));
        f.setText(QStringLiteral("ql_sexage"), cells.value(ItemSex) + u'/' + cells.value(ItemAge));
        f.setText(QStringLiteral("ql_orddat"), cells.value(ItemExamDate));
        f.setText(QStringLiteral("ql_readat"), ReadingDate(cells.value(ItemOrddat)));
        f.setText(QStringLiteral("ql_custnm"), cells.value(ItemWorkplace));
        f.setLines(QStringLiteral("qm_reatxt"), text.isEmpty() ? QStringList() : QStringList{text});
        f.setText(QStringLiteral("ql_prndat"), issue);
        if (!sendPage(f, cells, send, result, problems, dataRows, gridRow, progress))
            break;
    }
    result.problems = problems;
    return result;
}

}  // namespace itemnotice
