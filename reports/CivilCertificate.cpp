/*
 * Builds, fills and prints the one-page certificate of a physical examination for recruitment,
 * then passes the outcome on for stamping the visit. PrintCertificate drives the whole path: a new
 * form from the place table, the institution's lines from the code table, the values from the
 * caller, layout, the caller's send function and last the stamp step. Places are tied to the
 * filling code by name alone, so a name changed in the table must change in MakeCertificateForm or
 * FillCertificate as well. No state is kept here between prints; the logo comes from the global
 * G_LogoImage.
 */
#include "reports/CivilCertificate.h"

#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "records/master/RIMOCODMT.h"
#include "reports/SchoolSheetRules.h"
#include "reports/StampPicture.h"

namespace civilcert {

namespace {

using civilPlace = report::Place;
constexpr civilPlace::Kind CLbl = civilPlace::Label, CMem = civilPlace::Memo, CImg = civilPlace::Image,
                           CBox = civilPlace::Box;

// One A4 page, millimetres from the band's top left.
const civilPlace kCertificatePlaces[] = {
    {.name = "lb_title", .x = 50, .y = 8, .w = 100, .h = 10, .kind = CLbl, .text = " 채용 신체 검사서"},
    {.name = "bx_person", .x = 10, .y = 22, .w = 190, .h = 44, .kind = CBox},
    {.name = "lb_kind", .x = 12, .y = 24, .w = 40, .h = 5, .kind = CLbl, .text = "①구  분"},
    {.name = "lb_office", .x = 12, .y = 30, .w = 40, .h = 5, .kind = CLbl, .text = "②시험실시기관"},
    {.name = "lb_post", .x = 12, .y = 36, .w = 40, .h = 5, .kind = CLbl, .text = "③응시직"},
    {.name = "lb_number", .x = 12, .y = 42, .w = 40, .h = 5, .kind = CLbl, .text = "④응시번호"},
    {.name = "lb_name", .x = 12, .y = 48, .w = 25, .h = 5, .kind = CLbl, .text = "⑤성  명"},
    {.name = "ql_patnme", .x = 40, .y = 48, .w = 50, .h = 5},
    {.name = "lb_hanja", .x = 92, .y = 48, .w = 15, .h = 5, .kind = CLbl, .text = "(한자)"},
    {.name = "ql_patnm2", .x = 108, .y = 48, .w = 40, .h = 5},
    {.name = "lb_when", .x = 12, .y = 54, .w = 40, .h = 5, .kind = CLbl, .text = "⑥검사시"},
    {.name = "lb_reuse", .x = 60, .y = 54, .w = 40, .h = 5, .kind = CLbl, .text = "⑦재사용"},
    {.name = "lb_resnum", .x = 12, .y = 60, .w = 35, .h = 5, .kind = CLbl, .text = "⑧주민등록번호"},
    {.name = "ql_resnum", .x = 50, .y = 60, .w = 50, .h = 5},
    {.name = "bx_photo", .x = 165, .y = 24, .w = 32, .h = 40, .kind = CBox},
    {.name = "lb_photo1", .x = 167, .y = 34, .w = 28, .h = 5, .kind = CLbl, .text = "사    진"},
    {.name = "lb_photo2", .x = 167, .y = 42, .w = 28, .h = 5, .kind = CLbl, .text = "※압인또는개인"},
    {.name = "lb_photo3", .x = 167, .y = 48, .w = 28, .h = 5, .kind = CLbl, .text = "(2.5cmX3cm)"},
    {.name = "lb_exam",
     .x = 10,
     .y = 70,
     .w = 190,
     .h = 6,
     .kind = CLbl,
     .text = "검          사          내          용"},
    {.name = "bx_exam", .x = 10, .y = 76, .w = 190, .h = 80, .kind = CBox},
    // left column
    {.name = "lb_height", .x = 12, .y = 78, .w = 28, .h = 5, .kind = CLbl, .text = "신    장"},
    {.name = "ql_height", .x = 42, .y = 78, .w = 40, .h = 5},
    {.name = "lb_cheval", .x = 12, .y = 84, .w = 28, .h = 5, .kind = CLbl, .text = "흉    위"},
    {.name = "ql_cheval", .x = 42, .y = 84, .w = 40, .h = 5},
    {.name = "lb_eyeval", .x = 12, .y = 90, .w = 28, .h = 5, .kind = CLbl, .text = "시    력"},
    {.name = "lb_eyel", .x = 42, .y = 90, .w = 10, .h = 5, .kind = CLbl, .text = "좌:"},
    {.name = "ql_eyevl1", .x = 52, .y = 90, .w = 12, .h = 5},
    {.name = "lb_eyer", .x = 65, .y = 90, .w = 10, .h = 5, .kind = CLbl, .text = "우:"},
    {.name = "ql_eyevl2", .x = 75, .y = 90, .w = 12, .h = 5},
    {.name = "ql_eyetyp", .x = 88, .y = 90, .w = 15, .h = 5},
    {.name = "lb_valu01", .x = 12, .y = 96, .w = 28, .h = 5, .kind = CLbl, .text = "안 질 환"},
    {.name = "ql_valu01", .x = 42, .y = 96, .w = 60, .h = 5},
    {.name = "lb_valu03", .x = 12, .y = 102, .w = 28, .h = 5, .kind = CLbl, .text = "치    아"},
    {.name = "ql_valu03", .x = 42, .y = 102, .w = 60, .h = 5},
    {.name = "lb_valu05", .x = 12, .y = 108, .w = 28, .h = 5, .kind = CLbl, .text = "간 질 환"},
    {.name = "ql_valu05", .x = 42, .y = 108, .w = 60, .h = 5},
    {.name = "lb_valu07", .x = 12, .y = 114, .w = 28, .h = 5, .kind = CLbl, .text = "소화기질환"},
    {.name = "ql_valu07", .x = 42, .y = 114, .w = 60, .h = 5},
    {.name = "lb_valu09", .x = 12, .y = 120, .w = 28, .h = 5, .kind = CLbl, .text = "순환기질환"},
    {.name = "ql_valu09", .x = 42, .y = 120, .w = 60, .h = 5},
    {.name = "lb_valu11", .x = 12, .y = 126, .w = 28, .h = 5, .kind = CLbl, .text = "비뇨기질환"},
    {.name = "ql_valu11", .x = 42, .y = 126, .w = 60, .h = 5},
    {.name = "lb_valu13", .x = 12, .y = 132, .w = 28, .h = 5, .kind = CLbl, .text = "흉부 X선검사"},
    {.name = "ql_valu13", .x = 42, .y = 132, .w = 60, .h = 5},
    {.name = "lb_valu14", .x = 12, .y = 138, .w = 28, .h = 5, .kind = CLbl, .text = "간염검사"},
    {.name = "ql_valu14", .x = 42, .y = 138, .w = 60, .h = 5},
    // right column
    {.name = "lb_weight", .x = 105, .y = 78, .w = 28, .h = 5, .kind = CLbl, .text = "체    중"},
    {.name = "ql_weight", .x = 135, .y = 78, .w = 40, .h = 5},
    {.name = "lb_bolval", .x = 105, .y = 84, .w = 28, .h = 5, .kind = CLbl, .text = "혈    압"},
    {.name = "ql_bolvl1", .x = 135, .y = 84, .w = 15, .h = 5},
    {.name = "lb_bolsep", .x = 150, .y = 84, .w = 4, .h = 5, .kind = CLbl, .text = "/"},
    {.name = "ql_bolvl2", .x = 154, .y = 84, .w = 15, .h = 5},
    {.name = "lb_mmhg", .x = 170, .y = 84, .w = 15, .h = 5, .kind = CLbl, .text = "mmHg"},
    {.name = "lb_colval", .x = 105, .y = 90, .w = 28, .h = 5, .kind = CLbl, .text = "색    신"},
    {.name = "ql_colval", .x = 135, .y = 90, .w = 60, .h = 5},
    {.name = "lb_earval", .x = 105, .y = 96, .w = 28, .h = 5, .kind = CLbl, .text = "청    력"},
    {.name = "lb_earl", .x = 135, .y = 96, .w = 10, .h = 5, .kind = CLbl, .text = "좌:"},
    {.name = "ql_earvl1", .x = 145, .y = 96, .w = 12, .h = 5},
    {.name = "lb_earr", .x = 158, .y = 96, .w = 10, .h = 5, .kind = CLbl, .text = "우:"},
    {.name = "ql_earvl2", .x = 168, .y = 96, .w = 12, .h = 5},
    {.name = "lb_eartyp", .x = 181, .y = 96, .w = 17, .h = 5, .kind = CLbl, .text = "교정(No)"},
    {.name = "lb_valu02", .x = 105, .y = 102, .w = 28, .h = 5, .kind = CLbl, .text = "이비인후질환"},
    {.name = "ql_valu02", .x = 135, .y = 102, .w = 60, .h = 5},
    {.name = "lb_valu04", .x = 105, .y = 108, .w = 28, .h = 5, .kind = CLbl, .text = "호흡기질환"},
    {.name = "ql_valu04", .x = 135, .y = 108, .w = 60, .h = 5},
    {.name = "lb_valu06", .x = 105, .y = 114, .w = 28, .h = 5, .kind = CLbl, .text = "신경질환"},
    {.name = "ql_valu06", .x = 135, .y = 114, .w = 60, .h = 5},
    {.name = "lb_valu08", .x = 105, .y = 120, .w = 28, .h = 5, .kind = CLbl, .text = "피부질환"},
    {.name = "ql_valu08", .x = 135, .y = 120, .w = 60, .h = 5},
    {.name = "lb_valu10", .x = 105, .y = 126, .w = 28, .h = 5, .kind = CLbl, .text = "정신질환"},
    {.name = "ql_valu10", .x = 135, .y = 126, .w = 60, .h = 5},
    {.name = "lb_valu12", .x = 105, .y = 132, .w = 28, .h = 5, .kind = CLbl, .text = "혈청검사(매독)"},
    {.name = "ql_valu12", .x = 135, .y = 132, .w = 60, .h = 5},
    {.name = "lb_valu15", .x = 105, .y = 138, .w = 28, .h = 5, .kind = CLbl, .text = "기    타"},
    {.name = "qm_valu15", .x = 135, .y = 138, .w = 62, .h = 16, .kind = CMem},
    {.name = "lb_done", .x = 12, .y = 160, .w = 80, .h = 5, .kind = CLbl, .text = "위와 같이 검사하였습니다."},
    {.name = "ql_orddat", .x = 100, .y = 160, .w = 60, .h = 5},
    {.name = "lb_doctor",
     .x = 12,
     .y = 168,
     .w = 120,
     .h = 5,
     .kind = CLbl,
     .text = "검사자(담당의사)                   (인)"},
    {.name = "ql_doctor", .x = 50, .y = 168, .w = 30, .h = 5},
    {.name = "QRImage2", .x = 78, .y = 164, .w = 14, .h = 14, .kind = CImg},
    {.name = "bx_result", .x = 10, .y = 182, .w = 190, .h = 56, .kind = CBox},
    {.name = "lb_result1", .x = 12, .y = 184, .w = 28, .h = 5, .kind = CLbl, .text = "검사결과"},
    {.name = "lb_result2", .x = 12, .y = 190, .w = 28, .h = 5, .kind = CLbl, .text = "합격여부"},
    {.name = "ql_rsltyp", .x = 45, .y = 187, .w = 6, .h = 5},
    {.name = "lb_rsltyp", .x = 51, .y = 187, .w = 20, .h = 5, .kind = CLbl, .text = "합    격"},
    {.name = "ql_rsltp2", .x = 75, .y = 187, .w = 6, .h = 5},
    {.name = "lb_rsltp2", .x = 81, .y = 187, .w = 20, .h = 5, .kind = CLbl, .text = "불 합 격"},
    {.name = "ql_rsltp3", .x = 105, .y = 187, .w = 6, .h = 5},
    {.name = "lb_rsltp3", .x = 111, .y = 187, .w = 20, .h = 5, .kind = CLbl, .text = "판정보류"},
    {.name = "lb_remark", .x = 12, .y = 198, .w = 28, .h = 5, .kind = CLbl, .text = "불합격 사유"},
    {.name = "qm_remark", .x = 45, .y = 198, .w = 150, .h = 10, .kind = CMem},
    {.name = "lb_hep1", .x = 12, .y = 210, .w = 28, .h = 5, .kind = CLbl, .text = "간염예방"},
    {.name = "lb_hep2", .x = 12, .y = 215, .w = 28, .h = 5, .kind = CLbl, .text = "접    종"},
    {.name = "ql_heptyp", .x = 45, .y = 212, .w = 6, .h = 5},
    {.name = "lb_heptyp", .x = 51, .y = 212, .w = 20, .h = 5, .kind = CLbl, .text = "필    요"},
    {.name = "ql_heptp2", .x = 75, .y = 212, .w = 6, .h = 5},
    {.name = "lb_heptp2", .x = 81, .y = 212, .w = 20, .h = 5, .kind = CLbl, .text = "불 필 요"},
    {.name = "lb_remak1", .x = 12, .y = 222, .w = 30, .h = 5, .kind = CLbl, .text = "판정보류사유 및"},
    {.name = "lb_remak2", .x = 12, .y = 227, .w = 30, .h = 5, .kind = CLbl, .text = "정밀검사필요여부"},
    {.name = "qm_remak2", .x = 45, .y = 222, .w = 150, .h = 14, .kind = CMem},
    {.name = "lb_certify",
     .x = 12,
     .y = 242,
     .w = 186,
     .h = 5,
     .kind = CLbl,
     .text = "공무원채용 신체 검사규정에 의거 위와 같이 판정하였음을 증명함."},
    {.name = "lb_prndat", .x = 30, .y = 250, .w = 22, .h = 5, .kind = CLbl, .text = "발행일자 :"},
    {.name = "ql_prndat", .x = 55, .y = 250, .w = 60, .h = 5},
    {.name = "lb_haddrs", .x = 30, .y = 256, .w = 22, .h = 5, .kind = CLbl, .text = "주    소 :"},
    {.name = "ql_haddrs", .x = 55, .y = 256, .w = 120, .h = 5},
    {.name = "lb_hosnme", .x = 30, .y = 262, .w = 22, .h = 5, .kind = CLbl, .text = "병 원 명 :"},
    {.name = "ql_hosnme", .x = 55, .y = 262, .w = 70, .h = 5},
    {.name = "lb_hosseal", .x = 126, .y = 262, .w = 10, .h = 5, .kind = CLbl, .text = "(인)"},
    {.name = "lb_htelno", .x = 30, .y = 268, .w = 22, .h = 5, .kind = CLbl, .text = "전화번호 :"},
    {.name = "ql_htelno", .x = 55, .y = 268, .w = 60, .h = 5},
    {.name = "lb_hfaxno", .x = 30, .y = 274, .w = 22, .h = 5, .kind = CLbl, .text = "F  A  X :"},
    {.name = "ql_hfaxno", .x = 55, .y = 274, .w = 60, .h = 5},
    {.name = "lb_valid", .x = 30, .y = 280, .w = 80, .h = 5, .kind = CLbl, .text = "유효기간 : 판정일로부터 1년"},
    {.name = "QRImage1", .x = 170, .y = 262, .w = 25, .h = 20, .kind = CImg},
};

// Each suffix joins a screen edit to a place: "height" carries the text of "ed_height" to
// "ql_height", so a new entry needs both names to exist. valu15 is left out because its place is
// the memo qm_valu15, filled on its own, and the eye type comes from its own field instead of the
// results.
const char* const kCivilResultLabels[] = {"height", "weight", "cheval", "bolvl1", "bolvl2", "eyevl1", "eyevl2",
                                          "earvl1", "earvl2", "colval", "valu01", "valu02", "valu03", "valu04",
                                          "valu05", "valu06", "valu07", "valu08", "valu09", "valu10", "valu11",
                                          "valu12", "valu13", "valu14"};

}  // namespace

// Two code rows feed the page: H02 gives the name, H03 the address and phone. A row that isn't
// found leaves its name or phone empty, and the page is still printed.
Institution ReadInstitution()
{
    Institution h;
    RIMOCODMT name;
    if (name.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H02")) > 0)
        h.name = name.DTLTXT;
    // A second record object, so that nothing of the H02 row can stand in for a missing H03 row.
    RIMOCODMT line;
    const bool found = line.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H03")) > 0;
    // The address is the text with the type column in brackets behind it: DTLTXT "AAA" and DTLTYP
    // "123" give "AAA(123)".
    h.address = (found ? line.DTLTXT.text() : QString()) + u'(' + (found ? line.DTLTYP.text() : QString()) + u')';
    if (found)
        h.phone = line.DTLNME;
    return h;
}

// Only fixed content is set here: places, fonts and the logo handler. The caller owns the form and
// must run FillCertificate on it before layout, as no visit's data is in it yet.
std::unique_ptr<report::Form> MakeCertificateForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN170F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    // 287 mm is the 297 mm height of A4 less 5 mm at top and bottom, in line with the 5 given to
    // the page setup. The lowest place, lb_valid, ends at 280 + 5 = 285 mm, so only 2 mm are left
    // for moving places down.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kCertificatePlaces), std::end(kCertificatePlaces));
    // The title can be looked up only once placeAll has created it. Its own 18 pt font takes the
    // place of the 9 pt set for the report.
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
        .setAlign(report::Align::Center);
    // The logo is fetched in the handler and not while the form is built, so a G_LogoImage set in
    // between is still used. The handler reaches the form through its argument and captures
    // nothing, so it holds no pointer to the local `form`. Clearing first leaves the place empty
    // when there is no logo.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

// Writes each value place anew, also the ones with nothing to show, so a second fill of the same
// form leaves no text of the visit before. Needs a form from MakeCertificateForm, since the places
// are found by name.
void FillCertificate(report::Form& f, const CertificateValues& v, const Institution& hos)
{
    namespace ss = schoolsheet;
    f.setText(QStringLiteral("ql_patnme"), v.name);
    // CertificateValues has no field for the name in Chinese characters, so the place beside (한자)
    // is emptied. The fax line further down is emptied likewise, as Institution carries no fax
    // number.
    f.setText(QStringLiteral("ql_patnm2"), {});
    f.setText(QStringLiteral("ql_resnum"), ss::ResidentNoFull(v.residentNo));
    // The visit's ORDDAT dates the line saying the tests were done; the issue date further down
    // dates the certificate itself. Both go through CertificateDate, so they print in one style.
    f.setText(QStringLiteral("ql_orddat"), ss::CertificateDate(v.visit.ORDDAT));
    f.setText(QStringLiteral("ql_doctor"), v.doctorName);
    // The stamp needs the doctorStamp option and a picture path for the doctor's code; if either
    // is missing the place stays empty and nothing is reported here.
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (v.doctorStamp)
        if (const QString file = stamppicture::PathOf(v.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
    f.setText(QStringLiteral("ql_prndat"), ss::CertificateDate(v.issueDate));
    f.setText(QStringLiteral("ql_haddrs"), hos.address);
    f.setText(QStringLiteral("ql_hosnme"), hos.name);
    f.setText(QStringLiteral("ql_htelno"), hos.phone);
    f.setText(QStringLiteral("ql_hfaxno"), {});
    // An edit missing from the hash gives an empty string, so its place prints blank. Text made of
    // blanks only is trimmed to the same result.
    for (const char* suffix : kCivilResultLabels)
        f.setText(QStringLiteral("ql_") + QLatin1String(suffix),
                  v.results.value(QStringLiteral("ed_") + QLatin1String(suffix)).trimmed());
    f.setText(QStringLiteral("ql_eyetyp"), v.eyeType);
    // addLine appends, so the old lines go first and the memo holds exactly one entry, empty when
    // the text is blank. The lambda holds f by reference and is used only within this call.
    const auto oneLine = [&f](const char* memo, const QString& text) {
        f.memo(QLatin1String(memo)).lines.clear();
        f.addLine(QLatin1String(memo), text.trimmed());
    };
    oneLine("qm_valu15", v.results.value(QStringLiteral("ed_valu15")));
    oneLine("qm_remark", v.remark);
    oneLine("qm_remak2", v.remak2);
    // The order is that of CertificateValues::decision, whose number is the index: decision 1
    // fills ql_rsltp2 and leaves ql_rsltyp and ql_rsltp3 open. A number outside 0 to 2 would leave
    // all three open.
    const char* decisions[] = {"ql_rsltyp", "ql_rsltp2", "ql_rsltp3"};
    for (int i = 0; i < 3; ++i)
        f.setText(QLatin1String(decisions[i]), i == v.decision ? QStringLiteral("■") : QStringLiteral("□"));
    // One flag drives both boxes, so exactly one of them is filled: vaccinate true gives ■ for
    // needed and □ for not needed.
    f.setText(QStringLiteral("ql_heptyp"), v.vaccinate ? QStringLiteral("■") : QStringLiteral("□"));
    f.setText(QStringLiteral("ql_heptp2"), v.vaccinate ? QStringLiteral("□") : QStringLiteral("■"));
}

// Prints a single visit and returns the outcome in a RunResult, with `marked` fixed at 1. The
// stamp step comes after send because it depends on the output's result. `send` must hold a
// function: calling an empty std::function throws std::bad_function_call.
resultreport::RunResult PrintCertificate(const CertificateValues& v, const Send& send)
{
    resultreport::RunResult result;
    result.marked = 1;
    std::unique_ptr<report::Form> form = MakeCertificateForm();
    FillCertificate(*form, v, ReadInstitution());
    const report::Document doc = report::layout(form->report(QStringLiteral("QuickRep1")));
    const report::OutputResult out = send(doc);
    resultreport::StampTarget target;
    target.gridRow = v.gridRow;
    target.key = v.visit;
    target.name = v.name;
    // Cuts the eight digits into year, month and day: "20240305" becomes "2024-03-05". The pieces
    // are taken by position, so issueDate must already be in YYYYMMDD form.
    target.noticeDate = v.issueDate.left(4) + u'-' + v.issueDate.mid(4, 2) + u'-' + v.issueDate.mid(6, 2);
    target.ORDDAT = v.visit.ORDDAT;
    // StampIfPrinted gets a list of its own for problems, which is then appended to the result so
    // the caller finds them there.
    QStringList problems;
    resultreport::StampIfPrinted(out, target, result, problems);
    result.problems << problems;
    return result;
}

}  // namespace civilcert
