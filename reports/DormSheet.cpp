/*
 * Builds, fills and prints a one-page A4 sheet for each student visit. A list row's cells become a
 * SheetRow, and PrintDormSheets takes each one through a new form, the values read for its visit,
 * the layout and the caller's send, whose outcome goes to resultreport::StampIfPrinted. Field
 * names tie the steps together: the place table declares them, while the form builder and the
 * filler address them as strings, so a place renamed in the table must be renamed there too. The
 * run result is the shared state: once its error is set, later rows are recorded but not sent.
 */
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
// Short names keep most entries of the table on one line; an entry that gives no .kind takes the
// default of report::Place.
constexpr dormPlace::Kind DLbl = dormPlace::Label, DMem = dormPlace::Memo, DImg = dormPlace::Image,
                          DBox = dormPlace::Box;

// Positions are millimetres inside the title band. The lowest entry, QRImage2, ends at 262 + 18 =
// 280, within the band's height of 287. The names ql_valu01 to ql_valu07 are put together from a
// number in FillDormSheet, so a text search for one of them does not find the code that fills it.
const dormPlace kDormPlaces[] = {
    {.name = "QRImage1", .x = 10, .y = 8, .w = 30, .h = 15, .kind = DImg},
    {.name = "lb_title", .x = 50, .y = 12, .w = 110, .h = 10, .kind = DLbl, .text = " 기숙사생 신체검사 "},
    {.name = "bx_head", .x = 10, .y = 30, .w = 190, .h = 26, .kind = DBox},
    {.name = "lb_telno1", .x = 12, .y = 32, .w = 30, .h = 5, .kind = DLbl, .text = "연락처(H.P)"},
    {.name = "ql_telno1", .x = 45, .y = 32, .w = 50, .h = 5},
    {.name = "lb_orddat", .x = 105, .y = 32, .w = 25, .h = 5, .kind = DLbl, .text = "검사일자"},
    {.name = "ql_orddat", .x = 132, .y = 32, .w = 60, .h = 5},
    {.name = "lb_room", .x = 12, .y = 38, .w = 30, .h = 5, .kind = DLbl, .text = "방 호 실"},
    {.name = "lb_deptnm", .x = 12, .y = 44, .w = 30, .h = 5, .kind = DLbl, .text = "학    과"},
    {.name = "ql_deptnm", .x = 45, .y = 44, .w = 50, .h = 5},
    {.name = "lb_class1", .x = 105, .y = 44, .w = 25, .h = 5, .kind = DLbl, .text = "학 년"},
    {.name = "ql_class1", .x = 132, .y = 44, .w = 30, .h = 5},
    {.name = "lb_patnme", .x = 12, .y = 50, .w = 30, .h = 5, .kind = DLbl, .text = "성    명"},
    {.name = "ql_patnme", .x = 45, .y = 50, .w = 50, .h = 5},
    {.name = "lb_resnum", .x = 105, .y = 50, .w = 25, .h = 5, .kind = DLbl, .text = "주민등록번호"},
    {.name = "ql_resnum", .x = 132, .y = 50, .w = 66, .h = 5},
    {.name = "bx_blood", .x = 10, .y = 60, .w = 190, .h = 110, .kind = DBox},
    {.name = "lb_blood", .x = 12, .y = 62, .w = 50, .h = 5, .kind = DLbl, .text = "혈 액 검 사"},
    {.name = "lb_refer", .x = 80, .y = 62, .w = 50, .h = 5, .kind = DLbl, .text = "참 고 치"},
    {.name = "lb_result", .x = 140, .y = 62, .w = 50, .h = 5, .kind = DLbl, .text = "검 사 결 과"},
    {.name = "lb_bloodno", .x = 12, .y = 68, .w = 50, .h = 5, .kind = DLbl, .text = "혈액NO : "},
    {.name = "lb_anemia1", .x = 12, .y = 76, .w = 25, .h = 5, .kind = DLbl, .text = "빈혈검사"},
    {.name = "lb_anemia2", .x = 40, .y = 76, .w = 30, .h = 5, .kind = DLbl, .text = "혈 색 소"},
    {.name = "lb_ref01m", .x = 80, .y = 74, .w = 55, .h = 5, .kind = DLbl, .text = "남: 13 ~ 16.5 (g/dl)"},
    {.name = "lb_ref01f", .x = 80, .y = 79, .w = 55, .h = 5, .kind = DLbl, .text = "여: 12 ~ 15.5 (g/dl)"},
    {.name = "ql_valu01", .x = 140, .y = 76, .w = 55, .h = 5},
    {.name = "lb_liver1", .x = 12, .y = 88, .w = 25, .h = 5, .kind = DLbl, .text = "간 기 능"},
    {.name = "lb_liver2", .x = 12, .y = 93, .w = 25, .h = 5, .kind = DLbl, .text = "검    사"},
    {.name = "lb_sgot", .x = 40, .y = 88, .w = 30, .h = 5, .kind = DLbl, .text = "S G O T"},
    {.name = "lb_ref02", .x = 80, .y = 88, .w = 55, .h = 5, .kind = DLbl, .text = "40 이하(U/L)"},
    {.name = "ql_valu02", .x = 140, .y = 88, .w = 55, .h = 5},
    {.name = "lb_sgpt", .x = 40, .y = 94, .w = 30, .h = 5, .kind = DLbl, .text = "S G P T"},
    {.name = "lb_ref03", .x = 80, .y = 94, .w = 55, .h = 5, .kind = DLbl, .text = "40 이하(U/L)"},
    {.name = "ql_valu03", .x = 140, .y = 94, .w = 55, .h = 5},
    {.name = "lb_syph", .x = 12, .y = 104, .w = 25, .h = 5, .kind = DLbl, .text = "매독검사"},
    {.name = "lb_vdrl", .x = 40, .y = 104, .w = 30, .h = 5, .kind = DLbl, .text = "V D R L"},
    {.name = "lb_ref04", .x = 80, .y = 104, .w = 55, .h = 5, .kind = DLbl, .text = "음성"},
    {.name = "ql_valu04", .x = 140, .y = 104, .w = 55, .h = 5},
    {.name = "lb_hep1", .x = 12, .y = 114, .w = 25, .h = 5, .kind = DLbl, .text = "B 형간염"},
    {.name = "lb_hep2", .x = 12, .y = 119, .w = 25, .h = 5, .kind = DLbl, .text = "검    사"},
    {.name = "lb_antigen", .x = 40, .y = 114, .w = 30, .h = 5, .kind = DLbl, .text = "항    원"},
    {.name = "ql_valu05", .x = 80, .y = 114, .w = 50, .h = 5},
    {.name = "lb_antibody", .x = 40, .y = 120, .w = 30, .h = 5, .kind = DLbl, .text = "항    체"},
    {.name = "ql_valu06", .x = 80, .y = 120, .w = 50, .h = 5},
    {.name = "ql_valu07", .x = 140, .y = 117, .w = 55, .h = 5},
    {.name = "lb_chest1", .x = 12, .y = 132, .w = 25, .h = 5, .kind = DLbl, .text = "흉부 X선"},
    {.name = "lb_chest2", .x = 12, .y = 137, .w = 25, .h = 5, .kind = DLbl, .text = "검    사"},
    {.name = "lb_chestno", .x = 40, .y = 132, .w = 30, .h = 5, .kind = DLbl, .text = "NO:"},
    {.name = "qm_valu08", .x = 80, .y = 130, .w = 115, .h = 36, .kind = DMem},
    {.name = "lb_jugnme", .x = 12, .y = 174, .w = 25, .h = 5, .kind = DLbl, .text = "종합소견"},
    {.name = "qm_jugnme", .x = 40, .y = 174, .w = 158, .h = 70, .kind = DMem},
    {.name = "lb_legend",
     .x = 10,
     .y = 248,
     .w = 190,
     .h = 5,
     .kind = DLbl,
     .text = "※ A : 건강자   B : 경미한이상소견자   C : 요관찰자   D : 질병의소견이 있는자   R : 질환의심자"},
    {.name = "ql_prndat", .x = 70, .y = 258, .w = 70, .h = 5},
    {.name = "ql_hosnme", .x = 30, .y = 268, .w = 130, .h = 6},
    {.name = "lb_seal", .x = 162, .y = 268, .w = 10, .h = 6, .kind = DLbl, .text = "(인)"},
    {.name = "QRImage2", .x = 158, .y = 262, .w = 18, .h = 18, .kind = DImg},
};

}  // namespace

// QStringList::value gives an empty string for a column that is not there, so a short row leaves
// fields blank instead of reading out of range. gridRow travels along because the run's result
// refers back to the grid by it.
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

// Sets what does not depend on the visit: places, fonts, captions, the signature line and the logo
// hook. The caller owns the form and passes it to FillDormSheet for the rest.
std::unique_ptr<report::Form> MakeDormSheetForm()
{
    auto form = std::make_unique<report::Form>(QStringLiteral("TPRN200F2"));
    report::Report& r =
        form->addReport(QStringLiteral("QuickRep1"), report::PageSetup::a4Portrait(5), report::Unit::Mm);
    r.font = report::Font::pt(QStringLiteral("굴림체"), 9);
    // 287 is the A4 height of 297 mm less the 5 mm margin at top and bottom, so the single band
    // takes the whole page.
    report::Band& band = r.addTitle(QStringLiteral("QRBand1"), 287);
    report::placeAll(band, std::begin(kDormPlaces), std::end(kDormPlaces));
    // The title can only be looked up once placeAll has created it; its 18 pt bold font then
    // replaces the report's 9 pt one.
    form->label(QStringLiteral("lb_title"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 18).setBold())
        .setAlign(report::Align::Center);
    form->setText(QStringLiteral("ql_hosnme"), qvs::Config::value(QLatin1String(kSignatureSetting)));
    // The logo is taken when the report is about to print, so the picture set in G_LogoImage at
    // that moment counts, not the one at the time the form was built. Without one the place stays
    // blank.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage1"));
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

// Needs a form from MakeDormSheetForm, since the names used here are declared there. Each field is
// assigned even when its value is empty, so nothing of an earlier visit remains if a form is
// filled twice.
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
    // The number is padded to two digits: i = 0 fills ql_valu01 and i = 6 fills ql_valu07. A label
    // missing from the list leaves its field blank.
    for (int i = 0; i < 7; ++i)
        f.setText(QStringLiteral("ql_valu%1").arg(i + 1, 2, 10, QLatin1Char('0')), values.labels.value(i));
    f.memo(QStringLiteral("qm_valu08")).lines = values.chest;
    f.memo(QStringLiteral("qm_jugnme")).lines = values.findings;
    // Cleared first, so that no stamp shows when the option is off or no file is found for the
    // doctor.
    f.image(QStringLiteral("QRImage2")).clearPicture();
    if (o.doctorStamp)
        if (const QString file = stamppicture::PathOf(o.doctorCode); !file.isEmpty())
            f.setPicture(QStringLiteral("QRImage2"), file);
}

// Each row is counted in result.marked, also after a failure. With five rows and an error recorded
// at the second, rows three to five are not sent but listed as unstamped, and marked still ends at
// 5.
resultreport::RunResult PrintDormSheets(const QList<SheetRow>& rows, const SheetOptions& o, const Send& send)
{
    resultreport::RunResult result;
    QStringList problems;
    // The parts are cut by position, so issueDate must hold eight digits: "20240315" becomes
    // "2024-03-15".
    const QString noticeDate = o.issueDate.left(4) + u'-' + o.issueDate.mid(4, 2) + u'-' + o.issueDate.mid(6, 2);
    for (const SheetRow& row : rows) {
        ++result.marked;
        // An error recorded for one row takes effect here, at the start of the next. The loop
        // continues instead of breaking so that the rows left over still reach the result with a
        // reason.
        if (!result.error.isEmpty()) {
            result.unstamped << resultreport::UnstampedRow{.gridRow = row.gridRow,
                                                           .PATNUM = row.visit.PATNUM,
                                                           .name = row.name,
                                                           .reason = QStringLiteral("인쇄 중단")};
            continue;
        }
        // A new form for each row, alive until the end of the pass, so it outlasts both the layout
        // and the send.
        std::unique_ptr<report::Form> form = MakeDormSheetForm();
        FillDormSheet(*form, row, schoolsheet::ReadDormSheet(row.visit), o);
        const report::Document doc = report::layout(form->report(QStringLiteral("QuickRep1")));
        // The target ties the outcome to the visit and its grid row. Its noticeDate has dashes,
        // while ORDDAT is passed on just as the visit holds it.
        resultreport::StampTarget target;
        target.gridRow = row.gridRow;
        target.key = row.visit;
        target.name = row.name;
        target.noticeDate = noticeDate;
        target.ORDDAT = row.visit.ORDDAT;
        // send() runs first, as an argument, and its outcome is then judged together with the
        // target. This call gets result by reference, and it is where an error that stops the run
        // can enter.
        resultreport::StampIfPrinted(send(doc, row), target, result, problems);
    }
    result.problems << problems;
    return result;
}

}  // namespace dormsheet
