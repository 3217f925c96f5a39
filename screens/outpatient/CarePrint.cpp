#include "screens/outpatient/CarePrint.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Places.h"
#include <cmath>

namespace vc080 {

PrintPage PageToPrint(bool resultSheet, const QString& tabTitle)
{
    if (resultSheet)
        return PrintPage::ResultSheet;
    static const std::pair<const char*, PrintPage> pages[] = {
        {"업무적합성", PrintPage::WorkFitness}, {"평가", PrintPage::Evaluation}, {"위험인자", PrintPage::RiskFactors},
        {"10년위험율", PrintPage::TenYear},     {"KOSHA", PrintPage::Kosha},     {"HRA ", PrintPage::Hra},
        {"ESH", PrintPage::Esh}};
    for (const auto& [title, page] : pages)
        if (tabTitle == QString::fromUtf8(title))
            return page;
    return PrintPage::None;
}

QString WorkFitnessLine(int item)
{
    static const char* const items[] = {"통상근무", "조건부근무", "병가/휴직", "작업전환"};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << (i == item ? QStringLiteral("● ") : QStringLiteral("○ ")) + QString::fromUtf8(items[i]);
    return parts.join(QStringLiteral("     "));
}

namespace {

const std::pair<const char*, const char*> kVc080Marks[] = {
    {"cbx_que211", "금연"},     {"cbx_que212", "체중감량"},     {"cbx_que213", "절주"},
    {"cbx_que214", "소금섭취제한"}, {"cbx_que215", "식이조절"}, {"cbx_que216", "운동"},
    {"cbx_que217", "스트레스관리"}, {"cbx_que221", "약물치료"}, {"cbx_que222", "단순 혈압 추적검사"},
    {"cbx_que223", "기타"}};

}  // namespace

QStringList ManagementMarks(const QHash<QString, bool>& checked)
{
    QStringList out;
    for (const auto& [box, item] : kVc080Marks)
        out << (checked.value(QLatin1String(box)) ? QStringLiteral("■ ") : QStringLiteral("□ ")) +
                   QString::fromUtf8(item);
    return out;
}

QString LocationText()
{
    return qvs::Config::value(QStringLiteral("G_LocateText1")) + qvs::Config::value(QStringLiteral("G_LocateText2"));
}

QStringList MemoLines(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed().split(u'\n');
}

namespace {

using vc080Place = report::Place;
constexpr vc080Place::Kind VLbl = vc080Place::Label, VMem = vc080Place::Memo, VImg = vc080Place::Image,
                           VBox = vc080Place::Box, VDat = vc080Place::DateTime;

// The page header: logo, title and the framed row of examinee number, name with sex and age, department.
const vc080Place kVc080SheetHead[] = {
    {"QRImage10", 0, 0, 40, 12, VImg},
    {"bx_head10", 0, 16, 190, 8, VBox},
    {"lb_empno10", 1, 17.5, 22, 5, VLbl, 0, "사원번호"},   {"ql_empno10", 24, 17.5, 34, 5},
    {"lb_empnm10", 60, 17.5, 20, 5, VLbl, 0, "사 원 명"},  {"ql_empnm10", 81, 17.5, 30, 5},
    {"ql_sexag10", 111, 17.5, 22, 5},
    {"lb_dptnm10", 134, 17.5, 20, 5, VLbl, 0, "부 서 명"}, {"ql_dptnm10", 155, 17.5, 34, 5},
};

// Page 1: the notice and the two sections of four boxes.
const vc080Place kVc080SheetPage1[] = {
    {"bx_notice10", 0, 0, 190, 14, VBox},
    {"lb_notice11", 2, 2, 186, 5, VLbl, 0,
     "※ 본 발병위험도 평가는 국제 고혈압학회(ISH; International Society of Hypertension)에서 그 동안의 연구성과를 토대로"},
    {"lb_notice12", 2, 7.5, 186, 5, VLbl, 0,
     "뇌.심혈관계질환을 유발하는 고혈압을 포함한 위험요인을 이용하여 뇌.심혈관계질환의 발병위험도를 산출하였다."},
    {"lb_sect101", 0, 17, 60, 6, VLbl, 0, "질병평가"},
    {"bx_judg1011", 0, 24, 94, 52, VBox},   {"lb_judg1011", 2, 25, 90, 5, VLbl, 0, "◎ 대사증후군"},
    {"qm_judg1011", 2, 31, 90, 44, VMem},
    {"bx_judg1012", 96, 24, 94, 52, VBox},  {"lb_judg1012", 98, 25, 90, 5, VLbl, 0, "◎ 이상지질혈증"},
    {"qm_judg1012", 98, 31, 90, 44, VMem},
    {"bx_judg1013", 0, 78, 94, 52, VBox},   {"lb_judg1013", 2, 79, 90, 5, VLbl, 0, "◎ 고혈압"},
    {"qm_judg1013", 2, 85, 90, 44, VMem},
    {"bx_judg1014", 96, 78, 94, 52, VBox},  {"lb_judg1014", 98, 79, 90, 5, VLbl, 0, "◎ 당뇨병"},
    {"qm_judg1014", 98, 85, 90, 44, VMem},
    {"lb_sect102", 0, 134, 60, 6, VLbl, 0, "위험인자평가"},
    {"bx_judg1021", 0, 141, 94, 46, VBox},  {"lb_judg1021", 2, 142, 90, 5, VLbl, 0, "◎ 수정불가능인자"},
    {"qm_judg1021", 2, 148, 90, 38, VMem},
    {"bx_judg1022", 96, 141, 94, 46, VBox}, {"lb_judg1022", 98, 142, 90, 5, VLbl, 0, "◎ 생활습관인자"},
    {"qm_judg1022", 98, 148, 90, 38, VMem},
    {"bx_judg1023", 0, 189, 94, 46, VBox},  {"lb_judg1023", 2, 190, 90, 5, VLbl, 0, "◎ 질병상태"},
    {"qm_judg1023", 2, 196, 90, 38, VMem},
    {"bx_judg1024", 96, 189, 94, 46, VBox}, {"lb_judg1024", 98, 190, 90, 5, VLbl, 0, "◎ 표적장기손상/임상적심혈관질환"},
    {"qm_judg1024", 98, 196, 90, 38, VMem},
};

// Page 2: the onset risks, the ten-year risk and the appraisal with their charts, the work fitness.
const vc080Place kVc080SheetPage2[] = {
    {"lb_title102", 0, 0, 190, 7, VLbl, 0, "뇌심혈관계질환 발병위험도평가"},
    {"lb_rslt1011", 0, 10, 28, 5, VLbl, 0, "◎ KOSHA :"},      {"ql_rslt1011", 29, 10, 65, 5},
    {"lb_rslt1012", 96, 10, 28, 5, VLbl, 0, "◎ ESH-ESC :"},   {"ql_rslt1012", 125, 10, 65, 5},
    {"lb_rslt1020", 0, 19, 40, 5, VLbl, 0, "◎ Framinham"},
    {"lb_rslt1021", 5, 25, 55, 5, VLbl, 0, "발병위험률 :"},    {"ql_rslt1021", 61, 25, 40, 5},
    {"lb_rslt1022", 5, 31, 55, 5, VLbl, 0, "적절한 개선 후 발병위험률 :"}, {"ql_rslt1022", 61, 31, 40, 5},
    {"lb_rslt1023", 5, 37, 55, 5, VLbl, 0, "최적의 개선 후 발병위험률 :"}, {"ql_rslt1023", 61, 37, 40, 5},
    {"lb_rslt1030", 0, 92, 40, 5, VLbl, 0, "◎ HRA"},
    {"lb_rslt1031", 5, 98, 45, 5, VLbl, 0, "▶ 뇌혈관 질환 :"},     {"ql_rslt1031", 51, 98, 40, 5},
    {"lb_rslt1032", 96, 98, 45, 5, VLbl, 0, "▶ 허혈성 심장질환 :"}, {"ql_rslt1032", 142, 98, 40, 5},
    {"lb_rslt1033", 5, 104, 45, 5, VLbl, 0, "▶ 혈압성 질환 :"},    {"ql_rslt1033", 51, 104, 40, 5},
    {"lb_rslt1034", 96, 104, 45, 5, VLbl, 0, "▶ 당뇨병 :"},         {"ql_rslt1034", 142, 104, 40, 5},
    {"lb_rslt1040", 0, 160, 60, 6, VLbl, 0, "업무적합성평가"},
    {"lb_rslt1041", 0, 167, 30, 5, VLbl, 0, "◎ 업무적합성 :"},      {"ql_rslt1041", 31, 167, 159, 5},
    {"bx_rslt1041", 0, 174, 94, 32, VBox},  {"qm_rslt1041", 2, 175, 90, 30, VMem},
    {"bx_rslt1042", 96, 174, 94, 32, VBox}, {"qm_rslt1042", 98, 175, 90, 30, VMem},
    {"lb_rslt1050", 0, 210, 28, 5, VLbl, 0, "◎ 관리방법 :"},
    {"ql_rslt1051", 29, 210, 18, 5}, {"ql_rslt1052", 47, 210, 22, 5}, {"ql_rslt1053", 69, 210, 16, 5},
    {"ql_rslt1054", 85, 210, 30, 5}, {"ql_rslt1055", 115, 210, 22, 5}, {"ql_rslt1056", 137, 210, 16, 5},
    {"ql_rslt1057", 153, 210, 30, 5},
    {"lb_rslt1060", 0, 216, 28, 5, VLbl, 0, "생활습관개선"},
    {"ql_rslt1061", 29, 216, 22, 5}, {"ql_rslt1062", 51, 216, 40, 5}, {"ql_rslt1063", 91, 216, 16, 5},
};

const vc080Place kVc080SheetFoot[] = {
    {"QRSysData10", 0, 1.5, 50, 5, VDat, 0, "yyyy-MM-dd hh:mm:ss"},
    {"ql_Locatenm10", 110, 1.5, 80, 5},
};

const char* const kVc080TenYearSeries[] = {"Risk", "Lowest", "Low"};
const char* const kVc080AppraisalSeries[] = {"뇌혈관질환", "허혈성심장질환", "혈압성질환", "당뇨병"};

}  // namespace

std::unique_ptr<report::Form> MakeResultSheet()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TQVC082F2"));
    report::Report& r = form->addReport(QStringLiteral("QuickRep10"), report::PageSetup::a4Portrait(10), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& head = r.addPageHeader(QStringLiteral("QRBand100"), 26);
    head.addLabel(QStringLiteral("ql_title10"), {45, 1, 100, 9}, QStringLiteral(" 뇌·심혈관계질환 결과지 "),
                  report::Font::pt(QStringLiteral("굴림체"), 16).setBold())
        .setAlign(report::Align::Center);
    report::placeAll(head, std::begin(kVc080SheetHead), std::end(kVc080SheetHead));

    report::Band& first = r.addTitle(QStringLiteral("QRBand101"), 236);
    report::placeAll(first, std::begin(kVc080SheetPage1), std::end(kVc080SheetPage1));
    report::Band& second = r.addSummary(QStringLiteral("QRBand102"), 236);
    second.setStartNewPage();
    report::placeAll(second, std::begin(kVc080SheetPage2), std::end(kVc080SheetPage2));
    form->label(QStringLiteral("lb_title102"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 12).setBold())
        .setAlign(report::Align::Center);
    report::BarChart& risk = second.addBarChart(QStringLiteral("ch_rsk10"), {5, 44, 180, 44});
    risk.setAxis(0, 35).setLegendWidth(20);
    risk.addSeries(QLatin1String(kVc080TenYearSeries[0]), Qt::red)
        .addSeries(QLatin1String(kVc080TenYearSeries[1]), Qt::yellow)
        .addSeries(QLatin1String(kVc080TenYearSeries[2]), Qt::green);
    report::BarChart& hra = second.addBarChart(QStringLiteral("ch_hra10"), {5, 111, 180, 45});
    hra.setLegendWidth(30);
    const QColor colours[] = {Qt::red, QColor(255, 160, 0), Qt::darkGreen, Qt::blue};
    for (int i = 0; i < 4; ++i)
        hra.addSeries(QString::fromUtf8(kVc080AppraisalSeries[i]), colours[i]);

    report::Band& foot = r.addPageFooter(QStringLiteral("QRBand103"), 8);
    report::placeAll(foot, std::begin(kVc080SheetFoot), std::end(kVc080SheetFoot));
    foot.addPageNumber(QStringLiteral("QRSysData11"), {70, 1.5, 50, 5}, QStringLiteral("-  {n}  -"))
        .setAlign(report::Align::Center);
    form->label(QStringLiteral("ql_Locatenm10"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 9).setBold())
        .setColor(Qt::gray)
        .setAlign(report::Align::Right);

    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage10"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

void FillResultSheet(report::Form& f, const PrintSource& s)
{
    const auto text = [&s](const char* name) { return s.texts.value(QLatin1String(name)); };
    const auto trimmed = [&](const char* name) { return text(name).trimmed(); };
    f.setText(QStringLiteral("ql_Locatenm10"), LocationText());
    f.setText(QStringLiteral("ql_empno10"), text("pn_patnum"));
    f.setText(QStringLiteral("ql_empnm10"), text("pn_patnme"));
    f.setText(QStringLiteral("ql_sexag10"), u'(' + text("pn_sextyp") + u'/' + text("pn_agetyp") + u')');
    f.setText(QStringLiteral("ql_dptnm10"), text("pn_deptnm"));

    const auto box = [&](const char* memo, const QString& first, const char* source) {
        QStringList lines{first};
        lines << MemoLines(text(source));
        f.setLines(QLatin1String(memo), lines);
    };
    box("qm_judg1011", QStringLiteral("◎ 판정내용 : ") + trimmed("pn_jugnme"), "mm_judg02");
    box("qm_judg1012",
        QStringLiteral("◎ 총콜레스테롤 : ") + trimmed("pn_rslt41") + QStringLiteral(", 중성지방 : ") + trimmed("pn_rslt42") +
            QStringLiteral(", 고밀도지단백 : ") + trimmed("pn_rslt43") + QStringLiteral(", 저밀도지단백 : ") +
            trimmed("pn_rslt44"),
        "mm_judg04");
    box("qm_judg1013", QStringLiteral("◎ 판정내용 : ") + trimmed("pn_rslt01"), "mm_judg03");
    box("qm_judg1014", QStringLiteral("◎ 판정내용 : ") + trimmed("pn_rslt31"), "mm_judg05");
    const std::pair<const char*, const char*> factors[] = {
        {"qm_judg1021", "mm_jug401"}, {"qm_judg1022", "mm_jug402"}, {"qm_judg1023", "mm_jug403"}, {"qm_judg1024", "mm_jug404"}};
    for (const auto& [memo, source] : factors)
        f.setLines(QLatin1String(memo), MemoLines(text(source)));

    const std::pair<const char*, const char*> fields[] = {
        {"ql_rslt1011", "pn_rslt03"}, {"ql_rslt1012", "pn_rslt10"}, {"ql_rslt1021", "pn_rslt27"},
        {"ql_rslt1022", "pn_rslt17"}, {"ql_rslt1023", "pn_rslt28"}, {"ql_rslt1031", "pn_hra910"},
        {"ql_rslt1032", "pn_hra920"}, {"ql_rslt1033", "pn_hra930"}, {"ql_rslt1034", "pn_hra940"}};
    for (const auto& [field, source] : fields)
        f.setText(QLatin1String(field), text(source));
    f.setText(QStringLiteral("ql_rslt1041"), WorkFitnessLine(s.fitness));
    f.setLines(QStringLiteral("qm_rslt1041"), MemoLines(text("mm_rslt04")));
    f.setLines(QStringLiteral("qm_rslt1042"), MemoLines(text("mm_remrk2")));
    const QStringList marks = ManagementMarks(s.checked);
    const char* const markLabels[] = {"ql_rslt1051", "ql_rslt1052", "ql_rslt1053", "ql_rslt1054", "ql_rslt1055",
                                      "ql_rslt1056", "ql_rslt1057", "ql_rslt1061", "ql_rslt1062", "ql_rslt1063"};
    for (int i = 0; i < marks.size(); ++i)
        f.setText(QLatin1String(markLabels[i]), marks[i]);

    report::BarChart& risk = f.chart(QStringLiteral("ch_rsk10"));
    for (int i = 0; i < 3; ++i)
        risk.setValue(QLatin1String(kVc080TenYearSeries[i]), s.tenYear.value(i).value);
    report::BarChart& hra = f.chart(QStringLiteral("ch_hra10"));
    double largest = 0;
    for (int i = 0; i < 4; ++i) {
        const double v = s.appraisal.value(i).value;
        hra.setValue(QString::fromUtf8(kVc080AppraisalSeries[i]), v);
        largest = qMax(largest, v);
    }
    // The appraisal axis reaches the largest total, at least 100 %.
    hra.setAxis(0, qMax(100.0, std::ceil(largest / 50) * 50));
}

}  // namespace vc080
