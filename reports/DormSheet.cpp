#include "reports/DormSheet.h"

#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "platform/report/Output.h"
#include "platform/report/Places.h"
#include "reports/ResultReportRules.h"
#include "reports/SchoolSheetRules.h"
#include "reports/StampPicture.h"

namespace dormsheet {

namespace {

using dormPlace = report::Place;
constexpr dormPlace::Kind DLbl = dormPlace::Label, DMem = dormPlace::Memo, DImg = dormPlace::Image,
                          DBox = dormPlace::Box;

const dormPlace kDormPlaces[] = {
    {"QRImage1", 10, 8, 30, 15, DImg},
    {"lb_title", 50, 12, 110, 10, DLbl, 0, " 기숙사생 신체검사 "},
    {"bx_head", 10, 30, 190, 26, DBox},
    {"lb_telno1", 12, 32, 30, 5, DLbl, 0, "연락처(H.P)"},   {"ql_telno1", 45, 32, 50, 5},
    {"lb_orddat", 105, 32, 25, 5, DLbl, 0, "검사일자"},     {"ql_orddat", 132, 32, 60, 5},
    {"lb_room", 12, 38, 30, 5, DLbl, 0, "방 호 실"},
    {"lb_deptnm", 12, 44, 30, 5, DLbl, 0, "학    과"},      {"ql_deptnm", 45, 44, 50, 5},
    {"lb_class1", 105, 44, 25, 5, DLbl, 0, "학 년"},        {"ql_class1", 132, 44, 30, 5},
    {"lb_patnme", 12, 50, 30, 5, DLbl, 0, "성    명"},      {"ql_patnme", 45, 50, 50, 5},
    {"lb_resnum", 105, 50, 25, 5, DLbl, 0, "주민등록번호"}, {"ql_resnum", 132, 50, 66, 5},
    {"bx_blood", 10, 60, 190, 110, DBox},
    {"lb_blood", 12, 62, 50, 5, DLbl, 0, "혈 액 검 사"},    {"lb_refer", 80, 62, 50, 5, DLbl, 0, "참 고 치"},
    {"lb_result", 140, 62, 50, 5, DLbl, 0, "검 사 결 과"},  {"lb_bloodno", 12, 68, 50, 5, DLbl, 0, "혈액NO : "},
    {"lb_anemia1", 12, 76, 25, 5, DLbl, 0, "빈혈검사"},     {"lb_anemia2", 40, 76, 30, 5, DLbl, 0, "혈 색 소"},
    {"lb_ref01m", 80, 74, 55, 5, DLbl, 0, "남: 13 ~ 16.5 (g/dl)"},
    {"lb_ref01f", 80, 79, 55, 5, DLbl, 0, "여: 12 ~ 15.5 (g/dl)"}, {"ql_valu01", 140, 76, 55, 5},
    {"lb_liver1", 12, 88, 25, 5, DLbl, 0, "간 기 능"},      {"lb_liver2", 12, 93, 25, 5, DLbl, 0, "검    사"},
    {"lb_sgot", 40, 88, 30, 5, DLbl, 0, "S G O T"},         {"lb_ref02", 80, 88, 55, 5, DLbl, 0, "40 이하(U/L)"},
    {"ql_valu02", 140, 88, 55, 5},
    {"lb_sgpt", 40, 94, 30, 5, DLbl, 0, "S G P T"},         {"lb_ref03", 80, 94, 55, 5, DLbl, 0, "40 이하(U/L)"},
    {"ql_valu03", 140, 94, 55, 5},
    {"lb_syph", 12, 104, 25, 5, DLbl, 0, "매독검사"},       {"lb_vdrl", 40, 104, 30, 5, DLbl, 0, "V D R L"},
    {"lb_ref04", 80, 104, 55, 5, DLbl, 0, "음성"},          {"ql_valu04", 140, 104, 55, 5},
    {"lb_hep1", 12, 114, 25, 5, DLbl, 0, "B 형간염"},       {"lb_hep2", 12, 119, 25, 5, DLbl, 0, "검    사"},
    {"lb_antigen", 40, 114, 30, 5, DLbl, 0, "항    원"},    {"ql_valu05", 80, 114, 50, 5},
    {"lb_antibody", 40, 120, 30, 5, DLbl, 0, "항    체"},   {"ql_valu06", 80, 120, 50, 5},
    {"ql_valu07", 140, 117, 55, 5},
    {"lb_chest1", 12, 132, 25, 5, DLbl, 0, "흉부 X선"},     {"lb_chest2", 12, 137, 25, 5, DLbl, 0, "검    사"},
    {"lb_chestno", 40, 132, 30, 5, DLbl, 0, "NO:"},         {"qm_valu08", 80, 130, 115, 36, DMem},
    {"lb_jugnme", 12, 174, 25, 5, DLbl, 0, "종합소견"},     {"qm_jugnme", 40, 174, 158, 70, DMem},
    {"lb_legend", 10, 248, 190, 5, DLbl, 0,
     "※ A : 건강자   B : 경미한이상소견자   C : 요관찰자   D : 질병의소견이 있는자   R : 질환의심자"},
    {"ql_prndat", 70, 258, 70, 5},
    {"ql_hosnme", 30, 268, 130, 6},                          {"lb_seal", 162, 268, 10, 6, DLbl, 0, "(인)"},
    {"QRImage2", 158, 262, 18, 18, DImg},
};

}  // namespace

SheetRow RowOf(const QStringList& cells, int gridRow)
{
    namespace ss = schoolsheet;
    SheetRow r;
    r.visit = ss::DormVisitOf(cells);
    r.gridRow = gridRow;
    r.name = cells.value(ss::DormName);
    r.sex = cells.value(ss::DormSex);
    r.age = cells.value(ss::DormAge);
    r.department = cells.value(ss::DormDepartment);
    r.year = cells.value(ss::DormYear);
    r.residentNo = cells.value(ss::DormResidentNo);
    r.phone = cells.value(ss::DormPhone);
    return r;
}

std::unique_ptr<report::Form> MakeDormSheetForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN200F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kDormPlaces), std::end(kDormPlaces));
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center);
    form->setText(QStringLiteral("ql_hosnme"), qvs::Config::value(QLatin1String(kSignatureSetting)));
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

void FillDormSheet(report::Form& f, const SheetRow& row, const schoolsheet::DormSheetValues& values,
                   const SheetOptions& o)
{
    f.setText(QStringLiteral("ql_telno1"), row.phone);
    f.setText(QStringLiteral("ql_deptnm"), row.department);
    f.setText(QStringLiteral("ql_class1"), row.year);
    f.setText(QStringLiteral("ql_patnme"), row.name);
    f.setText(QStringLiteral("ql_resnum"), schoolsheet::DormitoryResidentNo(row.residentNo, row.sex, row.age));
    f.setText(QStringLiteral("ql_orddat"), resultreport::LongDate(row.visit.ORDDAT));
    f.setText(QStringLiteral("ql_prndat"), resultreport::LongDate(o.issueDate));
    for (int i = 0; i < 7; ++i)
        f.setText(QStringLiteral("ql_valu%1").arg(i + 1, 2, 10, QLatin1Char('0')), values.labels.value(i));
    f.memo(QStringLiteral("qm_valu08")).lines = values.chest;
    f.memo(QStringLiteral("qm_jugnme")).lines = values.findings;
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (o.doctorStamp)
        if (const QString file = stamppicture::PathOf(o.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
}

resultreport::RunResult PrintDormSheets(const QList<SheetRow>& rows, const SheetOptions& o, const Send& send)
{
    resultreport::RunResult result;
    QStringList problems;
    const QString noticeDate = o.issueDate.left(4) + u'-' + o.issueDate.mid(4, 2) + u'-' + o.issueDate.mid(6, 2);
    for (const SheetRow& row : rows) {
        ++result.marked;
        if (!result.error.isEmpty()) {
            result.unstamped << resultreport::UnstampedRow{row.gridRow, row.visit.PATNUM, row.name,
                                                           QStringLiteral("인쇄 중단")};
            continue;
        }
        std::unique_ptr<report::Form> form = MakeDormSheetForm();
        FillDormSheet(*form, row, schoolsheet::ReadDormSheet(row.visit), o);
        const report::Document doc = report::layout(form->report(QStringLiteral("QuickRep1")));
        resultreport::StampTarget target;
        target.gridRow = row.gridRow;
        target.key = row.visit;
        target.name = row.name;
        target.noticeDate = noticeDate;
        target.ORDDAT = row.visit.ORDDAT;
        resultreport::StampIfPrinted(send(doc, row), target, result, problems);
    }
    result.problems << problems;
    return result;
}

}  // namespace dormsheet
