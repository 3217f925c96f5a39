/*
 * Decides which page a print of the care screen gives, and builds and fills the two-page result
 * sheet. MakeResultSheet turns constant position tables into the bands of a fresh form and adds
 * two charts whose series have no values yet. FillResultSheet then copies the screen's texts,
 * marks and bar values into that form and finds its targets by name, so a name has to be the same
 * in the tables and in the fill code. The small text functions shape lines for it and keep no
 * state. The logo is read from G_LogoImage only when the report is about to print.
 */
#include "screens/outpatient/CarePrint.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "platform/report/Places.h"
#include <cmath>

namespace vc080 {

// Compares the title for equality, blanks included: "HRA " with its trailing blank is found, while
// "HRA" gives None. A tab that is renamed on the screen therefore loses its page until its entry
// here is changed as well.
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

// Puts all four choices on one line and fills the circle whose index equals item. Item 1 starts
// the line with "○ 통상근무     ● 조건부근무"; an item outside 0..3 matches none, so the four circles stay
// open and nothing fails.
QString WorkFitnessLine(int item)
{
    // The position in this array is the number held in PrintSource::fitness, so a new order would
    // change which choice is printed as taken.
    static const char* const items[] = {"통상근무", "조건부근무", "병가/휴직", "작업전환"};
    QStringList parts;
    for (int i = 0; i < 4; ++i)
        parts << (i == item ? QStringLiteral("● ") : QStringLiteral("○ ")) + QString::fromUtf8(items[i]);
    return parts.join(QStringLiteral("     "));
}

namespace {

// The order here is the print order, because FillResultSheet pairs entry i with its i-th mark
// label. The first seven, cbx_que211 to cbx_que217, land in ql_rslt1051 to ql_rslt1057, and the
// last three, cbx_que221 to cbx_que223, in ql_rslt1061 to ql_rslt1063.
const std::pair<const char*, const char*> kVc080Marks[] = {
    {"cbx_que211", "금연"},     {"cbx_que212", "체중감량"},     {"cbx_que213", "절주"},
    {"cbx_que214", "소금섭취제한"}, {"cbx_que215", "식이조절"}, {"cbx_que216", "운동"},
    {"cbx_que217", "스트레스관리"}, {"cbx_que221", "약물치료"}, {"cbx_que222", "단순 혈압 추적검사"},
    {"cbx_que223", "기타"}};

}  // namespace

// Gives one string per table entry, in table order, whatever the hash holds. A box missing from
// the hash reads as false and prints as an open square; names the table does not list are ignored.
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
    // The two values are joined without a separator, so a blank between them has to be part of one
    // of the settings.
    return qvs::Config::value(QStringLiteral("G_LocateText1")) + qvs::Config::value(QStringLiteral("G_LocateText2"));
}

// Turns "\r\n" into "\n" before the split, since otherwise a line could keep a "\r" at its end.
// The trim removes blank lines at both ends but leaves inner ones: "a\r\n\r\nb\r\n" gives "a", ""
// and "b". It works on a copy because replace changes the string it is called on.
QStringList MemoLines(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).trimmed().split(u'\n');
}

namespace {

using vc080Place = report::Place;
// Short names for the kinds in the tables below. A row that sets no .kind keeps the default of
// Place; those rows are the fields whose text FillResultSheet supplies.
constexpr vc080Place::Kind VLbl = vc080Place::Label, VMem = vc080Place::Memo, VImg = vc080Place::Image,
                           VBox = vc080Place::Box, VDat = vc080Place::DateTime;

// The page header: logo, title and the framed row of examinee number, name with sex and age, department.
const vc080Place kVc080SheetHead[] = {
    {.name = "QRImage10", .x = 0, .y = 0, .w = 40, .h = 12, .kind = VImg},
    {.name = "bx_head10", .x = 0, .y = 16, .w = 190, .h = 8, .kind = VBox},
    {.name = "lb_empno10", .x = 1, .y = 17.5, .w = 22, .h = 5, .kind = VLbl, .text = "사원번호"},
    {.name = "ql_empno10", .x = 24, .y = 17.5, .w = 34, .h = 5},
    {.name = "lb_empnm10", .x = 60, .y = 17.5, .w = 20, .h = 5, .kind = VLbl, .text = "사 원 명"},
    {.name = "ql_empnm10", .x = 81, .y = 17.5, .w = 30, .h = 5},
    {.name = "ql_sexag10", .x = 111, .y = 17.5, .w = 22, .h = 5},
    {.name = "lb_dptnm10", .x = 134, .y = 17.5, .w = 20, .h = 5, .kind = VLbl, .text = "부 서 명"},
    {.name = "ql_dptnm10", .x = 155, .y = 17.5, .w = 34, .h = 5},
};

// Page 1: the notice and the two sections of four boxes.
const vc080Place kVc080SheetPage1[] = {
    {.name = "bx_notice10", .x = 0, .y = 0, .w = 190, .h = 14, .kind = VBox},
    {.name = "lb_notice11",
     .x = 2,
     .y = 2,
     .w = 186,
     .h = 5,
     .kind = VLbl,
     .text = "※ 본 발병위험도 평가는 국제 고혈압학회(ISH; International Society of Hypertension)에서 그 동안의 "
             "연구성과를 토대로"},
    {.name = "lb_notice12",
     .x = 2,
     .y = 7.5,
     .w = 186,
     .h = 5,
     .kind = VLbl,
     .text =
         "뇌.심혈관계질환을 유발하는 고혈압을 포함한 위험요인을 이용하여 뇌.심혈관계질환의 발병위험도를 산출하였다."},
    {.name = "lb_sect101", .x = 0, .y = 17, .w = 60, .h = 6, .kind = VLbl, .text = "질병평가"},
    {.name = "bx_judg1011", .x = 0, .y = 24, .w = 94, .h = 52, .kind = VBox},
    {.name = "lb_judg1011", .x = 2, .y = 25, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 대사증후군"},
    {.name = "qm_judg1011", .x = 2, .y = 31, .w = 90, .h = 44, .kind = VMem},
    {.name = "bx_judg1012", .x = 96, .y = 24, .w = 94, .h = 52, .kind = VBox},
    {.name = "lb_judg1012", .x = 98, .y = 25, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 이상지질혈증"},
    {.name = "qm_judg1012", .x = 98, .y = 31, .w = 90, .h = 44, .kind = VMem},
    {.name = "bx_judg1013", .x = 0, .y = 78, .w = 94, .h = 52, .kind = VBox},
    {.name = "lb_judg1013", .x = 2, .y = 79, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 고혈압"},
    {.name = "qm_judg1013", .x = 2, .y = 85, .w = 90, .h = 44, .kind = VMem},
    {.name = "bx_judg1014", .x = 96, .y = 78, .w = 94, .h = 52, .kind = VBox},
    {.name = "lb_judg1014", .x = 98, .y = 79, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 당뇨병"},
    {.name = "qm_judg1014", .x = 98, .y = 85, .w = 90, .h = 44, .kind = VMem},
    {.name = "lb_sect102", .x = 0, .y = 134, .w = 60, .h = 6, .kind = VLbl, .text = "위험인자평가"},
    {.name = "bx_judg1021", .x = 0, .y = 141, .w = 94, .h = 46, .kind = VBox},
    {.name = "lb_judg1021", .x = 2, .y = 142, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 수정불가능인자"},
    {.name = "qm_judg1021", .x = 2, .y = 148, .w = 90, .h = 38, .kind = VMem},
    {.name = "bx_judg1022", .x = 96, .y = 141, .w = 94, .h = 46, .kind = VBox},
    {.name = "lb_judg1022", .x = 98, .y = 142, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 생활습관인자"},
    {.name = "qm_judg1022", .x = 98, .y = 148, .w = 90, .h = 38, .kind = VMem},
    {.name = "bx_judg1023", .x = 0, .y = 189, .w = 94, .h = 46, .kind = VBox},
    {.name = "lb_judg1023", .x = 2, .y = 190, .w = 90, .h = 5, .kind = VLbl, .text = "◎ 질병상태"},
    {.name = "qm_judg1023", .x = 2, .y = 196, .w = 90, .h = 38, .kind = VMem},
    {.name = "bx_judg1024", .x = 96, .y = 189, .w = 94, .h = 46, .kind = VBox},
    {.name = "lb_judg1024",
     .x = 98,
     .y = 190,
     .w = 90,
     .h = 5,
     .kind = VLbl,
     .text = "◎ 표적장기손상/임상적심혈관질환"},
    {.name = "qm_judg1024", .x = 98, .y = 196, .w = 90, .h = 38, .kind = VMem},
};

// Page 2: the onset risks, the ten-year risk and the appraisal with their charts, the work fitness.
const vc080Place kVc080SheetPage2[] = {
    {.name = "lb_title102", .x = 0, .y = 0, .w = 190, .h = 7, .kind = VLbl, .text = "뇌심혈관계질환 발병위험도평가"},
    {.name = "lb_rslt1011", .x = 0, .y = 10, .w = 28, .h = 5, .kind = VLbl, .text = "◎ KOSHA :"},
    {.name = "ql_rslt1011", .x = 29, .y = 10, .w = 65, .h = 5},
    {.name = "lb_rslt1012", .x = 96, .y = 10, .w = 28, .h = 5, .kind = VLbl, .text = "◎ ESH-ESC :"},
    {.name = "ql_rslt1012", .x = 125, .y = 10, .w = 65, .h = 5},
    {.name = "lb_rslt1020", .x = 0, .y = 19, .w = 40, .h = 5, .kind = VLbl, .text = "◎ Framinham"},
    {.name = "lb_rslt1021", .x = 5, .y = 25, .w = 55, .h = 5, .kind = VLbl, .text = "발병위험률 :"},
    {.name = "ql_rslt1021", .x = 61, .y = 25, .w = 40, .h = 5},
    {.name = "lb_rslt1022", .x = 5, .y = 31, .w = 55, .h = 5, .kind = VLbl, .text = "적절한 개선 후 발병위험률 :"},
    {.name = "ql_rslt1022", .x = 61, .y = 31, .w = 40, .h = 5},
    {.name = "lb_rslt1023", .x = 5, .y = 37, .w = 55, .h = 5, .kind = VLbl, .text = "최적의 개선 후 발병위험률 :"},
    {.name = "ql_rslt1023", .x = 61, .y = 37, .w = 40, .h = 5},
    {.name = "lb_rslt1030", .x = 0, .y = 92, .w = 40, .h = 5, .kind = VLbl, .text = "◎ HRA"},
    {.name = "lb_rslt1031", .x = 5, .y = 98, .w = 45, .h = 5, .kind = VLbl, .text = "▶ 뇌혈관 질환 :"},
    {.name = "ql_rslt1031", .x = 51, .y = 98, .w = 40, .h = 5},
    {.name = "lb_rslt1032", .x = 96, .y = 98, .w = 45, .h = 5, .kind = VLbl, .text = "▶ 허혈성 심장질환 :"},
    {.name = "ql_rslt1032", .x = 142, .y = 98, .w = 40, .h = 5},
    {.name = "lb_rslt1033", .x = 5, .y = 104, .w = 45, .h = 5, .kind = VLbl, .text = "▶ 혈압성 질환 :"},
    {.name = "ql_rslt1033", .x = 51, .y = 104, .w = 40, .h = 5},
    {.name = "lb_rslt1034", .x = 96, .y = 104, .w = 45, .h = 5, .kind = VLbl, .text = "▶ 당뇨병 :"},
    {.name = "ql_rslt1034", .x = 142, .y = 104, .w = 40, .h = 5},
    {.name = "lb_rslt1040", .x = 0, .y = 160, .w = 60, .h = 6, .kind = VLbl, .text = "업무적합성평가"},
    {.name = "lb_rslt1041", .x = 0, .y = 167, .w = 30, .h = 5, .kind = VLbl, .text = "◎ 업무적합성 :"},
    {.name = "ql_rslt1041", .x = 31, .y = 167, .w = 159, .h = 5},
    {.name = "bx_rslt1041", .x = 0, .y = 174, .w = 94, .h = 32, .kind = VBox},
    {.name = "qm_rslt1041", .x = 2, .y = 175, .w = 90, .h = 30, .kind = VMem},
    {.name = "bx_rslt1042", .x = 96, .y = 174, .w = 94, .h = 32, .kind = VBox},
    {.name = "qm_rslt1042", .x = 98, .y = 175, .w = 90, .h = 30, .kind = VMem},
    {.name = "lb_rslt1050", .x = 0, .y = 210, .w = 28, .h = 5, .kind = VLbl, .text = "◎ 관리방법 :"},
    {.name = "ql_rslt1051", .x = 29, .y = 210, .w = 18, .h = 5},
    {.name = "ql_rslt1052", .x = 47, .y = 210, .w = 22, .h = 5},
    {.name = "ql_rslt1053", .x = 69, .y = 210, .w = 16, .h = 5},
    {.name = "ql_rslt1054", .x = 85, .y = 210, .w = 30, .h = 5},
    {.name = "ql_rslt1055", .x = 115, .y = 210, .w = 22, .h = 5},
    {.name = "ql_rslt1056", .x = 137, .y = 210, .w = 16, .h = 5},
    {.name = "ql_rslt1057", .x = 153, .y = 210, .w = 30, .h = 5},
    {.name = "lb_rslt1060", .x = 0, .y = 216, .w = 28, .h = 5, .kind = VLbl, .text = "생활습관개선"},
    {.name = "ql_rslt1061", .x = 29, .y = 216, .w = 22, .h = 5},
    {.name = "ql_rslt1062", .x = 51, .y = 216, .w = 40, .h = 5},
    {.name = "ql_rslt1063", .x = 91, .y = 216, .w = 16, .h = 5},
};

// In the VDat row .text is the pattern for the date and not a caption. The page number is not in
// this table, as MakeResultSheet adds it with a call of its own.
const vc080Place kVc080SheetFoot[] = {
    {.name = "QRSysData10", .x = 0, .y = 1.5, .w = 50, .h = 5, .kind = VDat, .text = "yyyy-MM-dd hh:mm:ss"},
    {.name = "ql_Locatenm10", .x = 110, .y = 1.5, .w = 80, .h = 5},
};

// The names double as keys: MakeResultSheet adds the series under them and FillResultSheet sets
// the values by them. Entry i takes bar i of PrintSource::tenYear, so the order has to follow that
// list.
const char* const kVc080TenYearSeries[] = {"Risk", "Lowest", "Low"};
// Entry i takes bar i of PrintSource::appraisal. These names are UTF-8 Korean and have to pass
// through QString::fromUtf8; QLatin1String, which serves for the names above, would garble them.
const char* const kVc080AppraisalSeries[] = {"뇌혈관질환", "허혈성심장질환", "혈압성질환", "당뇨병"};

}  // namespace

// Returns a form with captions, frames and empty fields, owned by the caller. FillResultSheet
// needs a form from here, since it looks up the names placed below. Positions are in millimetres
// within a width of 190, which is A4's 210 less 10 on each side.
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

    // The lowest box of page 1 ends at 189 + 46 = 235, just inside this band's 236. Together with
    // the header's 26 and the footer's 8 the page takes 270 of A4's 297 mm, so a row added at the
    // bottom has to be weighed against both limits.
    report::Band& first = r.addTitle(QStringLiteral("QRBand101"), 236);
    report::placeAll(first, std::begin(kVc080SheetPage1), std::end(kVc080SheetPage1));
    report::Band& second = r.addSummary(QStringLiteral("QRBand102"), 236);
    // Asks for the new page outright, so page 2 begins on its own sheet even if the bands are
    // later made low enough to share one.
    second.setStartNewPage();
    report::placeAll(second, std::begin(kVc080SheetPage2), std::end(kVc080SheetPage2));
    // The label exists only after placeAll has put the table into its band, so this styling has to
    // follow it. The same order holds for ql_Locatenm10 further down.
    form->label(QStringLiteral("lb_title102"))
        .setFont(report::Font::pt(QStringLiteral("굴림체"), 12).setBold())
        .setAlign(report::Align::Center);
    // The chart sits in a gap left by the table: the third rate line ends at 37 + 5 = 42, the
    // chart runs from 44 to 88, and the HRA heading starts at 92. Moving those rows means moving
    // the chart too.
    report::BarChart& risk = second.addBarChart(QStringLiteral("ch_rsk10"), {5, 44, 180, 44});
    // This axis is fixed and filling the form leaves it alone, so bars of equal height mean equal
    // risk from one printout to the next.
    risk.setAxis(0, 35).setLegendWidth(20);
    risk.addSeries(QLatin1String(kVc080TenYearSeries[0]), Qt::red)
        .addSeries(QLatin1String(kVc080TenYearSeries[1]), Qt::yellow)
        .addSeries(QLatin1String(kVc080TenYearSeries[2]), Qt::green);
    report::BarChart& hra = second.addBarChart(QStringLiteral("ch_hra10"), {5, 111, 180, 45});
    // No axis is set here, because FillResultSheet derives it from the values. The chart runs from
    // 111 to 156, between the last appraisal row, which ends at 109, and the heading at 160.
    hra.setLegendWidth(30);
    // One colour per entry of kVc080AppraisalSeries, by index. A further series needs a name, a
    // colour and a higher bound both in this loop and in the one that sets the values.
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

    // The picture is looked up through the report handed in, so the callback holds no reference to
    // the form or to locals of this function. It uses the logo as it is at print time, not as it
    // was when the form was made.
    r.onBeforePrint([](report::Report& rep) {
        report::Image& logo = rep.form().image(QStringLiteral("QRImage10"));
        // Clearing comes first so that an empty G_LogoImage prints no logo, even if the form still
        // holds a picture from an earlier run.
        logo.clearPicture();
        if (!G_LogoImage.isEmpty())
            logo.setPicture(G_LogoImage);
    });
    return form;
}

// Expects a form made by MakeResultSheet and overwrites its fields, memos and chart values. It
// only reads the source, and the form keeps no link to it: later changes on the screen need
// another fill.
void FillResultSheet(report::Form& f, const PrintSource& s)
{
    // QHash::value gives an empty string for an absent name, so a control left out of texts prints
    // as an empty field and raises no error.
    const auto text = [&s](const char* name) { return s.texts.value(QLatin1String(name)); };
    // Serves the values set inside a longer line, where blanks around the screen's text would show
    // as gaps before the commas.
    const auto trimmed = [&](const char* name) { return text(name).trimmed(); };
    f.setText(QStringLiteral("ql_Locatenm10"), LocationText());
    f.setText(QStringLiteral("ql_empno10"), text("pn_patnum"));
    f.setText(QStringLiteral("ql_empnm10"), text("pn_patnme"));
    // "남" and "45" give "(남/45)"; with both texts absent the brackets and the slash still print,
    // as "(/)".
    f.setText(QStringLiteral("ql_sexag10"), u'(' + text("pn_sextyp") + u'/' + text("pn_agetyp") + u')');
    f.setText(QStringLiteral("ql_dptnm10"), text("pn_deptnm"));

    // Writes a result line followed by the memo's own lines. An empty memo still adds the one
    // empty line MemoLines returns, so the box then holds two lines, the second blank.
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
    // These four memos take their text alone, without a result line in front, and so bypass the
    // helper above.
    const std::pair<const char*, const char*> factors[] = {
        {"qm_judg1021", "mm_jug401"}, {"qm_judg1022", "mm_jug402"}, {"qm_judg1023", "mm_jug403"}, {"qm_judg1024", "mm_jug404"}};
    for (const auto& [memo, source] : factors)
        f.setLines(QLatin1String(memo), MemoLines(text(source)));

    // Pairs of form field and screen control, copied as they are and not trimmed. A new result
    // field needs a row in the page 2 table and a pair here.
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
    // Runs parallel to the list from ManagementMarks, entry by entry. The loop below is bounded by
    // the number of marks, so this array must hold at least as many labels as kVc080Marks has
    // entries, now ten each.
    const char* const markLabels[] = {"ql_rslt1051", "ql_rslt1052", "ql_rslt1053", "ql_rslt1054", "ql_rslt1055",
                                      "ql_rslt1056", "ql_rslt1057", "ql_rslt1061", "ql_rslt1062", "ql_rslt1063"};
    for (int i = 0; i < marks.size(); ++i)
        f.setText(QLatin1String(markLabels[i]), marks[i]);

    report::BarChart& risk = f.chart(QStringLiteral("ch_rsk10"));
    // QList::value gives a default ChartBar when the list is too short, so a screen without loaded
    // bars can still be printed. The appraisal loop below relies on the same.
    for (int i = 0; i < 3; ++i)
        risk.setValue(QLatin1String(kVc080TenYearSeries[i]), s.tenYear.value(i).value);
    report::BarChart& hra = f.chart(QStringLiteral("ch_hra10"));
    // The highest bar decides the end of the axis, rounded up to a multiple of 50: 130 gives
    // ceil(2.6) x 50 = 150, while 80 would give 100 either way. Starting at 0 keeps the result
    // defined when no bars are loaded.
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
