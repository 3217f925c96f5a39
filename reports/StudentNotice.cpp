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
    const char* caption;
    const char* label;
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
    {"lb_oral", 10, 52, 190, 7, SLbl, 0, "구강검사 결과 및 판정"},
    {"lb_common", 10, 61, 190, 5, SLbl, 0, "초·중·고등학교 공통 항목"},
    {"bx_common", 10, 66, 190, 78, SBox},
    {"lb_q211", 12, 68, 40, 5, SLbl, 0, "우식치아"},
    {"ql_val211", 62, 68, 5, 5}, {"lb_a211", 67, 68, 15, 5, SLbl, 0, "없음"},
    {"ql_val212", 85, 68, 5, 5}, {"lb_a212", 90, 68, 15, 5, SLbl, 0, "있음"},
    {"lb_u211", 112, 68, 12, 5, SLbl, 0, "위 :"}, {"ql_val213", 125, 68, 10, 5},
    {"lb_d211", 142, 68, 12, 5, SLbl, 0, "아래 :"}, {"ql_val214", 155, 68, 10, 5},
    {"lb_q221", 12, 76, 20, 5, SLbl, 0, "우식발생"}, {"lb_q221b", 32, 76, 20, 5, SLbl, 0, "위험치아"},
    {"ql_val221", 62, 76, 5, 5}, {"lb_a221", 67, 76, 15, 5, SLbl, 0, "없음"},
    {"ql_val222", 85, 76, 5, 5}, {"lb_a222", 90, 76, 15, 5, SLbl, 0, "있음"},
    {"lb_u221", 112, 76, 12, 5, SLbl, 0, "위 :"}, {"ql_val223", 125, 76, 10, 5},
    {"lb_d221", 142, 76, 12, 5, SLbl, 0, "아래 :"}, {"ql_val224", 155, 76, 10, 5},
    {"lb_q231", 12, 84, 20, 5, SLbl, 0, "결손치아"}, {"lb_q231b", 32, 84, 22, 5, SLbl, 0, "(영구치에 한함)"},
    {"ql_val231", 62, 84, 5, 5}, {"lb_a231", 67, 84, 15, 5, SLbl, 0, "없음"},
    {"ql_val232", 85, 84, 5, 5}, {"lb_a232", 90, 84, 15, 5, SLbl, 0, "있음"},
    {"lb_u231", 112, 84, 12, 5, SLbl, 0, "위 :"}, {"ql_val233", 125, 84, 10, 5},
    {"lb_d231", 142, 84, 12, 5, SLbl, 0, "아래 :"}, {"ql_val234", 155, 84, 10, 5},
    {"lb_q241", 12, 92, 20, 5, SLbl, 0, "구내염 및"}, {"lb_q241b", 32, 92, 20, 5, SLbl, 0, "연조직질환"},
    {"ql_val241", 62, 92, 5, 5}, {"lb_a241", 67, 92, 15, 5, SLbl, 0, "없음"},
    {"ql_val242", 85, 92, 5, 5}, {"lb_a242", 90, 92, 15, 5, SLbl, 0, "있음"},
    {"ql_val243", 112, 92, 83, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"lb_q251", 12, 100, 40, 5, SLbl, 0, "부정교합"},
    {"ql_val251", 62, 100, 5, 5}, {"lb_a251", 67, 100, 15, 5, SLbl, 0, "없음"},
    {"ql_val252", 85, 100, 5, 5}, {"lb_a252", 90, 100, 15, 5, SLbl, 0, "요교정"},
    {"ql_val253", 108, 100, 5, 5}, {"lb_a253", 113, 100, 15, 5, SLbl, 0, "교정중"},
    {"lb_q261", 12, 108, 20, 5, SLbl, 0, "구강위생"}, {"lb_q261b", 32, 108, 20, 5, SLbl, 0, "상태"},
    {"ql_val261", 62, 108, 5, 5}, {"lb_a261", 67, 108, 15, 5, SLbl, 0, "우수"},
    {"ql_val262", 85, 108, 5, 5}, {"lb_a262", 90, 108, 15, 5, SLbl, 0, "보통"},
    {"ql_val263", 108, 108, 5, 5}, {"lb_a263", 113, 108, 20, 5, SLbl, 0, "개선요망"},
    {"lb_q271", 12, 116, 20, 5, SLbl, 0, "그 밖의"}, {"lb_q271b", 32, 116, 20, 5, SLbl, 0, "치아상태"},
    {"ql_val271", 62, 116, 5, 5}, {"lb_a271", 67, 116, 15, 5, SLbl, 0, "과잉치"},
    {"ql_val272", 85, 116, 5, 5}, {"lb_a272", 90, 116, 15, 5, SLbl, 0, "유치잔존"},
    {"ql_val273", 108, 116, 5, 5}, {"lb_a273", 113, 116, 15, 5, SLbl, 0, "기타"},
    {"qm_val274", 132, 116, 63, 26, SMem},
    {"lb_middle", 10, 147, 190, 5, SLbl, 0, "중·고등학교 추가 항목"},
    {"bx_middle", 10, 152, 190, 26, SBox},
    {"lb_q281", 12, 154, 40, 5, SLbl, 0, "치주질환"},
    {"ql_val281", 62, 154, 5, 5}, {"lb_a281", 67, 154, 15, 5, SLbl, 0, "없음"},
    {"ql_val282", 85, 154, 5, 5}, {"lb_a282", 90, 154, 15, 5, SLbl, 0, "있음"},
    {"lb_s283", 12, 161, 40, 5, SLbl, 0, "치은출혈·비대 ("}, {"ql_val283", 52, 161, 5, 5},
    {"lb_s284", 60, 161, 22, 5, SLbl, 0, ") 치석 ("},        {"ql_val284", 82, 161, 5, 5},
    {"lb_s285", 90, 161, 30, 5, SLbl, 0, ") 치주낭 ("},      {"ql_val285", 118, 161, 5, 5},
    {"lb_s286", 126, 161, 22, 5, SLbl, 0, ") 기타 ("},       {"ql_val286", 148, 161, 5, 5},
    {"lb_s287", 155, 161, 4, 5, SLbl, 0, ")"},
    {"ql_val287", 160, 161, 38, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"lb_q291", 12, 169, 20, 5, SLbl, 0, "약관절"}, {"lb_q291b", 32, 169, 20, 5, SLbl, 0, "이상"},
    {"ql_val291", 62, 169, 5, 5}, {"lb_a291", 67, 169, 15, 5, SLbl, 0, "없음"},
    {"ql_val292", 85, 169, 5, 5}, {"lb_a292", 90, 169, 15, 5, SLbl, 0, "있음"},
    {"lb_high", 10, 181, 190, 5, SLbl, 0, "고등학교 추가 항목"},
    {"bx_high", 10, 186, 190, 18, SBox},
    {"lb_q301", 12, 188, 40, 5, SLbl, 0, "치아마모증"},
    {"ql_val301", 62, 188, 5, 5}, {"lb_a301", 67, 188, 15, 5, SLbl, 0, "없음"},
    {"ql_val302", 85, 188, 5, 5}, {"lb_a302", 90, 188, 15, 5, SLbl, 0, "있음"},
    {"lb_q311", 12, 196, 20, 5, SLbl, 0, "제3대구치"}, {"lb_q311b", 32, 196, 20, 5, SLbl, 0, "(사랑니)"},
    {"ql_val311", 62, 196, 5, 5}, {"lb_a311", 67, 196, 15, 5, SLbl, 0, "정상"},
    {"ql_val312", 85, 196, 5, 5}, {"lb_a312", 90, 196, 15, 5, SLbl, 0, "이상"},
    {"ql_val313", 112, 196, 83, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"lb_jugtx2", 10, 208, 92, 5, SLbl, 0, "종합소견"},
    {"qm_jugtx2", 10, 214, 92, 36, SMem},
    {"lb_jugho2", 106, 208, 89, 5, SLbl, 0, "가정에서의 조치사항"},
    {"qm_jugho2", 106, 214, 89, 36, SMem},
};

// The mailing block over the copy's health page.
const stuPlace kMailPlaces[] = {
    {"QRImage5", 10, 8, 30, 15, SImg},
    {"ql_haddrs", 45, 10, 100, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"ql_hosnme", 45, 16, 100, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"ql_htelno", 45, 22, 60, 5},
    {"ql_hzipcd", 110, 22, 30, 5},
    {"ql_cstnm31", 110, 34, 85, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"ql_class31", 110, 40, 85, 5},
    {"ql_zipcd2", 110, 46, 30, 5},
    {"ql_addr21", 110, 52, 85, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"ql_addr22", 110, 58, 85, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0, stuPlace::Fixed},
    {"ql_patnm21", 110, 64, 40, 5},
    {"lb_dear", 140, 64, 15, 5, SLbl, 0, "귀하"},
};

// Names kept alive for the generated places.
const char* stuName(const QString& name)
{
    static std::deque<QByteArray> names;
    for (const QByteArray& n : names)
        if (n == name.toUtf8())
            return n.constData();
    names.push_back(name.toUtf8());
    return names.back().constData();
}

// The identity block at `top`: labels of the page by `names` (school, class,
// name, sex, birth), captions suffixed by `page`.
void identityBlock(report::Band& band, double top, const QStringList& names, const QString& page)
{
    const char* captions[] = {"학 교 명", "학년/반/번호", "성    명", "성    별", "생년월일"};
    std::vector<stuPlace> places;
    places.push_back({stuName(QStringLiteral("bx_who") + page), 10, top, 190, 20, SBox});
    const double xs[] = {12, 105, 12, 105, 12};
    const double ys[] = {2, 2, 8, 8, 14};
    for (int i = 0; i < 5; ++i) {
        places.push_back({stuName(QStringLiteral("lb_who%1").arg(i) + page), xs[i], top + ys[i], 28, 5, SLbl, 0,
                          captions[i]});
        places.push_back({stuName(names[i]), xs[i] + 30, top + ys[i], 60, 5, SLbl, 0, nullptr, nullptr, {}, 0, 0,
                          stuPlace::Fixed});
    }
    report::placeAll(band, places.data(), places.data() + places.size());
}

// The health block from `top`, rows `step` apart; `twin` names the page's labels.
double healthBlock(report::Band& band, double top, double step, bool copy)
{
    QHash<QString, QString> twin;
    for (const auto& [page1, page3] : ss::StudentHealthTwins())
        twin.insert(page1, copy ? page3 : page1);
    const QString page = copy ? QStringLiteral("_3") : QStringLiteral("_1");
    std::vector<stuPlace> places;
    const auto column = [&](const HealthRow* begin, const HealthRow* end, double x) {
        double y = top;
        for (const HealthRow* r = begin; r != end; ++r, y += step) {
            const QString label = twin.value(QLatin1String(r->label));
            places.push_back({stuName(QStringLiteral("lb_") + label.mid(3) + page), x, y, 32, step, SLbl, 0,
                              r->caption});
            places.push_back({stuName(label), x + 33, y, 45, step, SLbl, 0, nullptr, nullptr, {}, 0, 0,
                              stuPlace::Fixed});
            if (*r->unit)
                places.push_back(
                    {stuName(QStringLiteral("lu_") + label.mid(3) + page), x + 79, y, 14, step, SLbl, 0, r->unit});
        }
        return y;
    };
    const double left = column(std::begin(kHealthLeft), std::end(kHealthLeft), 12);
    const double right = column(std::begin(kHealthRight), std::end(kHealthRight), 106);
    places.push_back({stuName(QStringLiteral("bx_health") + page), 10, top - 1, 190, std::max(left, right) - top + 2,
                      SBox});
    report::placeAll(band, places.data(), places.data() + places.size());
    return std::max(left, right) + 2;
}

// The memos and the foot of a health page.
void healthFoot(report::Band& band, double top, bool copy)
{
    const QString s = copy ? QStringLiteral("3") : QString();
    const QString page = copy ? QStringLiteral("_3") : QStringLiteral("_1");
    const double memo = copy ? 30 : 44;
    std::vector<stuPlace> places = {
        {stuName(QStringLiteral("lb_jugtxt") + page), 10, top, 92, 5, SLbl, 0, "종합소견"},
        {stuName(QStringLiteral("qm_jugtxt") + s), 10, top + 6, 92, memo, SMem},
        {stuName(QStringLiteral("lb_jughom") + page), 106, top, 89, 5, SLbl, 0, "가정에서 조치할 사항"},
        {stuName(QStringLiteral("qm_jughom") + s), 106, top + 6, 89, memo, SMem},
    };
    report::placeAll(band, places.data(), places.data() + places.size());
}

// The foot of every page: the date, the doctor and the institution.
void pageFoot(report::Band& band, double top, const QString& date, const QString& doctor, const QString& licence,
              const QString& stamp, const QString& page, const char* who)
{
    std::vector<stuPlace> places = {
        {stuName(QStringLiteral("lb_orddat") + page), 12, top, 25, 5, SLbl, 0, "검진일자 :"},
        {stuName(date), 38, top, 50, 5},
        {stuName(QStringLiteral("lb_doctor") + page), 95, top, 20, 5, SLbl, 0, who},
        {stuName(QStringLiteral("lb_liceno") + page), 95, top + 6, 20, 5, SLbl, 0, "면허번호 :"},
        {stuName(licence), 116, top + 6, 30, 5},
        {stuName(QStringLiteral("lb_docnme") + page), 148, top + 6, 12, 5, SLbl, 0, "성명 :"},
        {stuName(doctor), 160, top + 6, 25, 5},
        {stuName(QStringLiteral("lb_seal") + page), 186, top + 6, 10, 5, SLbl, 0, "(인)"},
        {stuName(QStringLiteral("lb_hosfoot") + page), 40, top + 14, 130, 7},
    };
    if (!stamp.isEmpty())
        places.push_back({stuName(stamp), 182, top, 16, 16, SImg});
    report::placeAll(band, places.data(), places.data() + places.size());
}

void pageTitle(report::Form& form, report::Band& band, const QString& name, const char* text, double top,
               const QString& logo)
{
    std::vector<stuPlace> places = {{stuName(name), 45, top, 120, 10, SLbl, 0, text}};
    if (!logo.isEmpty())
        places.push_back({stuName(logo), 10, top - 2, 30, 15, SImg});
    report::placeAll(band, places.data(), places.data() + places.size());
    form.label(name)
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center)
        .setAutoSize(false);
}

void logoBeforePrint(report::Report& r, const QString& logo)
{
    r.onBeforePrint([logo](report::Report& rep) {
        report::Image& image = rep.form().image(logo);
        image.clearPicture();
        if (!G_LogoImage.isEmpty())
            image.setPicture(G_LogoImage);
    });
}

void setStamp(report::Form& f, const QString& image, const Person& who, bool on)
{
    f.image(image).clearPicture();
    if (on)
        if (const QString file = stamppicture::PathOf(who.code); !file.isEmpty())
            f.setPicture(image, file);
}

}  // namespace

QString CheckOptions(const RunOptions& o)
{
    if (!resultreport::ParseDayOffset(o.dayOffset).ok)
        return QStringLiteral("통보일자 가산일수는 숫자로 입력하십시오.");
    return {};
}

std::unique_ptr<report::Form> MakeStudentNoticeForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN100F2"));
    const auto page = [&form](const char* name) -> report::Band& {
        report::Report& r = form->addReport(QLatin1String(name), report::PageSetup::a4Portrait(5), report::Unit::Mm);
        r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
        return r.addTitle(QStringLiteral("QRBand_") + QLatin1String(name), 287);
    };
    {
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
        report::Band& band = page("QuickRep2");
        pageTitle(*form, band, QStringLiteral("lb_title2"), " 학생구강검진 결과통보서 ", 10,
                  QStringLiteral("QRImage3"));
        identityBlock(band, 26, {"ql_cstnm2", "ql_class2", "ql_patnm2", "ql_sextp2", "ql_birdt2"}, "_2");
        report::placeAll(band, std::begin(kOralPlaces), std::end(kOralPlaces));
        pageFoot(band, 262, "ql_orddt2", "ql_docto2", "ql_licno2", {}, "_2", "치과의사");
        logoBeforePrint(form->report(QStringLiteral("QuickRep2")), QStringLiteral("QRImage3"));
    }
    {
        report::Band& band = page("QuickRep3");
        report::placeAll(band, std::begin(kMailPlaces), std::end(kMailPlaces));
        pageTitle(*form, band, QStringLiteral("lb_title3"), " 학생건강검진 결과통보서 ", 74, {});
        identityBlock(band, 86, {"ql_cstnm3", "ql_class3", "ql_patnm3", "ql_sextp3", "ql_birdt3"}, "_3");
        const double end = healthBlock(band, 108, 4.3, true);
        healthFoot(band, end + 1, true);
        pageFoot(band, 264, "ql_orddat3", "ql_doctor3", "ql_liceno3", "QRImage6", "_3", "판정의사");
        logoBeforePrint(form->report(QStringLiteral("QuickRep3")), QStringLiteral("QRImage5"));
    }
    form->setText(QStringLiteral("ql_haddrs"), kit::InstitutionAddress());
    const QString phone = kit::InstitutionTelephone();
    form->setText(QStringLiteral("ql_htelno"), phone.isEmpty() ? QString() : QStringLiteral("☎ ") + phone);
    form->setText(QStringLiteral("ql_hzipcd"), qvs::Config::value(QLatin1String(kPostcodeSetting)));
    return form;
}

void FillStudentNotice(report::Form& f, const NoticeValues& v, const RunOptions& o)
{
    const QStringList& c = v.cells;
    const QString sex = c.value(ss::StudentSex) == u"M" ? QStringLiteral("남자") : QStringLiteral("여자");
    const QString birth = resultreport::LongDate(v.address.birth);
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
    for (const char* name : {"ql_doctor", "ql_doctor3"})
        f.setText(QLatin1String(name), o.doctor.name);
    for (const char* licence : {"ql_liceno", "ql_liceno3"})
        f.setText(QLatin1String(licence), o.doctor.licence);
    f.setText(QStringLiteral("ql_docto2"), o.dentist.name);
    f.setText(QStringLiteral("ql_licno2"), o.dentist.licence);
    setStamp(f, QStringLiteral("QRImage2"), o.doctor, o.doctorStamp);
    setStamp(f, QStringLiteral("QRImage6"), o.doctor, o.doctorStamp);
    for (const char* foot : {"lb_hosfoot_1", "lb_hosfoot_2", "lb_hosfoot_3"})
        f.setText(QLatin1String(foot), v.institution);

    // Mailing block.
    f.setText(QStringLiteral("ql_hosnme"), v.institution);
    f.setText(QStringLiteral("ql_cstnm31"), c.value(ss::StudentSchool));
    f.setText(QStringLiteral("ql_class31"), c.value(ss::StudentClass));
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

QList<report::Report*> ChosenPages(report::Form& f, int pageChoice)
{
    QList<report::Report*> pages;
    for (const int p : ss::PagesOfChoice(pageChoice))
        pages << &f.report(QStringLiteral("QuickRep%1").arg(p));
    return pages;
}

resultreport::RunResult PrintStudentNotices(const QList<QPair<int, QStringList>>& rows, const RunOptions& o,
                                            const Send& send)
{
    resultreport::RunResult result;
    const resultreport::DayOffset offset = resultreport::ParseDayOffset(o.dayOffset);
    QString institution;
    {
        RIMOCODMT hos;
        if (hos.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0)
            institution = hos.DTLNME;
    }
    QStringList problems;
    for (const auto& [gridRow, cells] : rows) {
        ++result.marked;
        const QString name = cells.value(ss::StudentName), patnum = cells.value(ss::StudentPatnum);
        if (!result.error.isEmpty()) {
            result.unstamped << resultreport::UnstampedRow{gridRow, patnum, name, QStringLiteral("인쇄 중단")};
            continue;
        }
        const QString judged = cells.value(ss::StudentJudgeDate);
        if (offset.given && !ss::JudgeDateReadable(judged)) {
            result.unstamped << resultreport::UnstampedRow{gridRow, patnum, name, QStringLiteral("판정일자 오류")};
            continue;
        }
        const VisitDay day = ss::StudentVisitOf(cells);
        NoticeValues v;
        v.gridRow = gridRow;
        v.cells = cells;
        v.noticeDate = resultreport::NoticeDate(judged, offset, o.noticeDate);
        v.institution = institution;
        v.address = ss::ReadStudentAddress(patnum);
        v.health = ss::ReadStudentHealth(day, cells.value(ss::StudentSex), cells.value(ss::StudentAge));
        v.oral = ss::ReadStudentOral(day, cells.value(ss::StudentLevel));
        std::unique_ptr<report::Form> form = MakeStudentNoticeForm();
        FillStudentNotice(*form, v, o);
        const report::Document doc = report::layout(ChosenPages(*form, o.pageChoice));
        resultreport::StampTarget target;
        target.gridRow = gridRow;
        target.key = day;
        target.name = name;
        target.noticeDate = v.noticeDate;
        target.ORDDAT = day.ORDDAT;
        resultreport::StampIfPrinted(send(doc, v), target, result, problems);
    }
    result.problems << problems;
    return result;
}

}  // namespace studentnotice
