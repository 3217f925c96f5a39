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
    {"lb_title", 50, 8, 100, 10, CLbl, 0, " 채용 신체 검사서"},
    {"bx_person", 10, 22, 190, 44, CBox},
    {"lb_kind", 12, 24, 40, 5, CLbl, 0, "①구  분"},
    {"lb_office", 12, 30, 40, 5, CLbl, 0, "②시험실시기관"},
    {"lb_post", 12, 36, 40, 5, CLbl, 0, "③응시직"},
    {"lb_number", 12, 42, 40, 5, CLbl, 0, "④응시번호"},
    {"lb_name", 12, 48, 25, 5, CLbl, 0, "⑤성  명"},
    {"ql_patnme", 40, 48, 50, 5},
    {"lb_hanja", 92, 48, 15, 5, CLbl, 0, "(한자)"},
    {"ql_patnm2", 108, 48, 40, 5},
    {"lb_when", 12, 54, 40, 5, CLbl, 0, "⑥검사시"},
    {"lb_reuse", 60, 54, 40, 5, CLbl, 0, "⑦재사용"},
    {"lb_resnum", 12, 60, 35, 5, CLbl, 0, "⑧주민등록번호"},
    {"ql_resnum", 50, 60, 50, 5},
    {"bx_photo", 165, 24, 32, 40, CBox},
    {"lb_photo1", 167, 34, 28, 5, CLbl, 0, "사    진"},
    {"lb_photo2", 167, 42, 28, 5, CLbl, 0, "※압인또는개인"},
    {"lb_photo3", 167, 48, 28, 5, CLbl, 0, "(2.5cmX3cm)"},
    {"lb_exam", 10, 70, 190, 6, CLbl, 0, "검          사          내          용"},
    {"bx_exam", 10, 76, 190, 80, CBox},
    // left column
    {"lb_height", 12, 78, 28, 5, CLbl, 0, "신    장"},    {"ql_height", 42, 78, 40, 5},
    {"lb_cheval", 12, 84, 28, 5, CLbl, 0, "흉    위"},    {"ql_cheval", 42, 84, 40, 5},
    {"lb_eyeval", 12, 90, 28, 5, CLbl, 0, "시    력"},    {"lb_eyel", 42, 90, 10, 5, CLbl, 0, "좌:"},
    {"ql_eyevl1", 52, 90, 12, 5},                          {"lb_eyer", 65, 90, 10, 5, CLbl, 0, "우:"},
    {"ql_eyevl2", 75, 90, 12, 5},                          {"ql_eyetyp", 88, 90, 15, 5},
    {"lb_valu01", 12, 96, 28, 5, CLbl, 0, "안 질 환"},    {"ql_valu01", 42, 96, 60, 5},
    {"lb_valu03", 12, 102, 28, 5, CLbl, 0, "치    아"},   {"ql_valu03", 42, 102, 60, 5},
    {"lb_valu05", 12, 108, 28, 5, CLbl, 0, "간 질 환"},   {"ql_valu05", 42, 108, 60, 5},
    {"lb_valu07", 12, 114, 28, 5, CLbl, 0, "소화기질환"}, {"ql_valu07", 42, 114, 60, 5},
    {"lb_valu09", 12, 120, 28, 5, CLbl, 0, "순환기질환"}, {"ql_valu09", 42, 120, 60, 5},
    {"lb_valu11", 12, 126, 28, 5, CLbl, 0, "비뇨기질환"}, {"ql_valu11", 42, 126, 60, 5},
    {"lb_valu13", 12, 132, 28, 5, CLbl, 0, "흉부 X선검사"}, {"ql_valu13", 42, 132, 60, 5},
    {"lb_valu14", 12, 138, 28, 5, CLbl, 0, "간염검사"},   {"ql_valu14", 42, 138, 60, 5},
    // right column
    {"lb_weight", 105, 78, 28, 5, CLbl, 0, "체    중"},   {"ql_weight", 135, 78, 40, 5},
    {"lb_bolval", 105, 84, 28, 5, CLbl, 0, "혈    압"},   {"ql_bolvl1", 135, 84, 15, 5},
    {"lb_bolsep", 150, 84, 4, 5, CLbl, 0, "/"},            {"ql_bolvl2", 154, 84, 15, 5},
    {"lb_mmhg", 170, 84, 15, 5, CLbl, 0, "mmHg"},
    {"lb_colval", 105, 90, 28, 5, CLbl, 0, "색    신"},   {"ql_colval", 135, 90, 60, 5},
    {"lb_earval", 105, 96, 28, 5, CLbl, 0, "청    력"},   {"lb_earl", 135, 96, 10, 5, CLbl, 0, "좌:"},
    {"ql_earvl1", 145, 96, 12, 5},                         {"lb_earr", 158, 96, 10, 5, CLbl, 0, "우:"},
    {"ql_earvl2", 168, 96, 12, 5},                         {"lb_eartyp", 181, 96, 17, 5, CLbl, 0, "교정(No)"},
    {"lb_valu02", 105, 102, 28, 5, CLbl, 0, "이비인후질환"}, {"ql_valu02", 135, 102, 60, 5},
    {"lb_valu04", 105, 108, 28, 5, CLbl, 0, "호흡기질환"}, {"ql_valu04", 135, 108, 60, 5},
    {"lb_valu06", 105, 114, 28, 5, CLbl, 0, "신경질환"},   {"ql_valu06", 135, 114, 60, 5},
    {"lb_valu08", 105, 120, 28, 5, CLbl, 0, "피부질환"},   {"ql_valu08", 135, 120, 60, 5},
    {"lb_valu10", 105, 126, 28, 5, CLbl, 0, "정신질환"},   {"ql_valu10", 135, 126, 60, 5},
    {"lb_valu12", 105, 132, 28, 5, CLbl, 0, "혈청검사(매독)"}, {"ql_valu12", 135, 132, 60, 5},
    {"lb_valu15", 105, 138, 28, 5, CLbl, 0, "기    타"},   {"qm_valu15", 135, 138, 62, 16, CMem},
    {"lb_done", 12, 160, 80, 5, CLbl, 0, "위와 같이 검사하였습니다."},
    {"ql_orddat", 100, 160, 60, 5},
    {"lb_doctor", 12, 168, 120, 5, CLbl, 0, "검사자(담당의사)                   (인)"},
    {"ql_doctor", 50, 168, 30, 5},
    {"QRImage2", 78, 164, 14, 14, CImg},
    {"bx_result", 10, 182, 190, 56, CBox},
    {"lb_result1", 12, 184, 28, 5, CLbl, 0, "검사결과"},  {"lb_result2", 12, 190, 28, 5, CLbl, 0, "합격여부"},
    {"ql_rsltyp", 45, 187, 6, 5},                          {"lb_rsltyp", 51, 187, 20, 5, CLbl, 0, "합    격"},
    {"ql_rsltp2", 75, 187, 6, 5},                          {"lb_rsltp2", 81, 187, 20, 5, CLbl, 0, "불 합 격"},
    {"ql_rsltp3", 105, 187, 6, 5},                         {"lb_rsltp3", 111, 187, 20, 5, CLbl, 0, "판정보류"},
    {"lb_remark", 12, 198, 28, 5, CLbl, 0, "불합격 사유"}, {"qm_remark", 45, 198, 150, 10, CMem},
    {"lb_hep1", 12, 210, 28, 5, CLbl, 0, "간염예방"},     {"lb_hep2", 12, 215, 28, 5, CLbl, 0, "접    종"},
    {"ql_heptyp", 45, 212, 6, 5},                          {"lb_heptyp", 51, 212, 20, 5, CLbl, 0, "필    요"},
    {"ql_heptp2", 75, 212, 6, 5},                          {"lb_heptp2", 81, 212, 20, 5, CLbl, 0, "불 필 요"},
    {"lb_remak1", 12, 222, 30, 5, CLbl, 0, "판정보류사유 및"},
    {"lb_remak2", 12, 227, 30, 5, CLbl, 0, "정밀검사필요여부"}, {"qm_remak2", 45, 222, 150, 14, CMem},
    {"lb_certify", 12, 242, 186, 5, CLbl, 0, "공무원채용 신체 검사규정에 의거 위와 같이 판정하였음을 증명함."},
    {"lb_prndat", 30, 250, 22, 5, CLbl, 0, "발행일자 :"}, {"ql_prndat", 55, 250, 60, 5},
    {"lb_haddrs", 30, 256, 22, 5, CLbl, 0, "주    소 :"}, {"ql_haddrs", 55, 256, 120, 5},
    {"lb_hosnme", 30, 262, 22, 5, CLbl, 0, "병 원 명 :"}, {"ql_hosnme", 55, 262, 70, 5},
    {"lb_hosseal", 126, 262, 10, 5, CLbl, 0, "(인)"},
    {"lb_htelno", 30, 268, 22, 5, CLbl, 0, "전화번호 :"}, {"ql_htelno", 55, 268, 60, 5},
    {"lb_hfaxno", 30, 274, 22, 5, CLbl, 0, "F  A  X :"},  {"ql_hfaxno", 55, 274, 60, 5},
    {"lb_valid", 30, 280, 80, 5, CLbl, 0, "유효기간 : 판정일로부터 1년"},
    {"QRImage1", 170, 262, 25, 20, CImg},
};

const char* const kCivilResultLabels[] = {"height", "weight", "cheval", "bolvl1", "bolvl2", "eyevl1", "eyevl2",
                                          "earvl1", "earvl2", "colval", "valu01", "valu02", "valu03", "valu04",
                                          "valu05", "valu06", "valu07", "valu08", "valu09", "valu10", "valu11",
                                          "valu12", "valu13", "valu14"};

}  // namespace

Institution ReadInstitution()
{
    Institution h;
    RIMOCODMT name;
    if (name.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H02")) > 0)
        h.name = name.DTLTXT;
    RIMOCODMT line;
    const bool found = line.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H03")) > 0;
    h.address = (found ? line.DTLTXT.text() : QString()) + u'(' + (found ? line.DTLTYP.text() : QString()) + u')';
    if (found)
        h.phone = line.DTLNME;
    return h;
}

std::unique_ptr<report::Form> MakeCertificateForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN170F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kCertificatePlaces), std::end(kCertificatePlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold().setUnderline())
        .setAlign(report::Align::Center);
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

void FillCertificate(report::Form& f, const CertificateValues& v, const Institution& hos)
{
    namespace ss = schoolsheet;
    f.setText(QStringLiteral("ql_patnme"), v.name);
    f.setText(QStringLiteral("ql_patnm2"), {});
    f.setText(QStringLiteral("ql_resnum"), ss::ResidentNoFull(v.residentNo));
    f.setText(QStringLiteral("ql_orddat"), ss::CertificateDate(v.visit.ORDDAT));
    f.setText(QStringLiteral("ql_doctor"), v.doctorName);
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (v.doctorStamp)
        if (const QString file = stamppicture::PathOf(v.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
    f.setText(QStringLiteral("ql_prndat"), ss::CertificateDate(v.issueDate));
    f.setText(QStringLiteral("ql_haddrs"), hos.address);
    f.setText(QStringLiteral("ql_hosnme"), hos.name);
    f.setText(QStringLiteral("ql_htelno"), hos.phone);
    f.setText(QStringLiteral("ql_hfaxno"), {});
    for (const char* suffix : kCivilResultLabels)
        f.setText(QStringLiteral("ql_") + QLatin1String(suffix),
                  v.results.value(QStringLiteral("ed_") + QLatin1String(suffix)).trimmed());
    f.setText(QStringLiteral("ql_eyetyp"), v.eyeType);
    const auto oneLine = [&f](const char* memo, const QString& text) {
        f.memo(QLatin1String(memo)).lines.clear();
        f.addLine(QLatin1String(memo), text.trimmed());
    };
    oneLine("qm_valu15", v.results.value(QStringLiteral("ed_valu15")));
    oneLine("qm_remark", v.remark);
    oneLine("qm_remak2", v.remak2);
    const char* decisions[] = {"ql_rsltyp", "ql_rsltp2", "ql_rsltp3"};
    for (int i = 0; i < 3; ++i)
        f.setText(QLatin1String(decisions[i]), i == v.decision ? QStringLiteral("■") : QStringLiteral("□"));
    f.setText(QStringLiteral("ql_heptyp"), v.vaccinate ? QStringLiteral("■") : QStringLiteral("□"));
    f.setText(QStringLiteral("ql_heptp2"), v.vaccinate ? QStringLiteral("□") : QStringLiteral("■"));
}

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
    target.noticeDate = v.issueDate.left(4) + u'-' + v.issueDate.mid(4, 2) + u'-' + v.issueDate.mid(6, 2);
    target.ORDDAT = v.visit.ORDDAT;
    QStringList problems;
    resultreport::StampIfPrinted(out, target, result, problems);
    result.problems << problems;
    return result;
}

}  // namespace civilcert
