// The care screen's printed pages as page models: the page a print gives and
// the result sheet filled from the screen's texts, boxes and charts.
#include "platform/core/Config.h"
#include "platform/report/Layout.h"
#include "screens/outpatient/CarePrint.h"
#include <gtest/gtest.h>

TEST(CarePrintChoice, TheResultSheetWhateverTheTabElseTheTabsPage)
{
    using vc080::PrintPage;
    const std::tuple<bool, const char*, PrintPage> cases[] = {
        {true, "설문", PrintPage::ResultSheet},   {true, "평가", PrintPage::ResultSheet},
        {false, "업무적합성", PrintPage::WorkFitness}, {false, "평가", PrintPage::Evaluation},
        {false, "위험인자", PrintPage::RiskFactors}, {false, "10년위험율", PrintPage::TenYear},
        {false, "KOSHA", PrintPage::Kosha},      {false, "HRA ", PrintPage::Hra},
        {false, "ESH", PrintPage::Esh},          {false, "설문", PrintPage::None},
        {false, "검사", PrintPage::None},        {false, "결과표", PrintPage::None}};
    for (const auto& [sheet, tab, page] : cases)
        EXPECT_EQ(vc080::PageToPrint(sheet, QString::fromUtf8(tab)), page) << tab << sheet;

    EXPECT_EQ(vc080::WorkFitnessLine(vc080::kNone),
              QStringLiteral("○ 통상근무     ○ 조건부근무     ○ 병가/휴직     ○ 작업전환"));
    EXPECT_EQ(vc080::WorkFitnessLine(2), QStringLiteral("○ 통상근무     ○ 조건부근무     ● 병가/휴직     ○ 작업전환"));
    const QStringList marks = vc080::ManagementMarks({{"cbx_que212", true}, {"cbx_que222", true}, {"cbx_que211", false}});
    EXPECT_EQ(marks.join(u','), QStringLiteral("□ 금연,■ 체중감량,□ 절주,□ 소금섭취제한,□ 식이조절,□ 운동,□ 스트레스관리,"
                                               "□ 약물치료,■ 단순 혈압 추적검사,□ 기타"));
    EXPECT_EQ(vc080::MemoLines(QStringLiteral("  \n ")), QStringList{QString()});  // an empty memo still adds a line
    EXPECT_EQ(vc080::MemoLines(QStringLiteral("\n가\r\n나\n")), (QStringList{"가", "나"}));
}

TEST(CareResultSheet, TwoPagesFilledFromTheScreen)
{
    qvs::Config::setValue(QStringLiteral("G_LocateText1"), QStringLiteral("서울 중구 "));
    qvs::Config::setValue(QStringLiteral("G_LocateText2"), QStringLiteral("산업의학과"));
    vc080::PrintSource s;
    s.texts = {{"pn_patnum", "P1"},           {"pn_patnme", "가나다"},        {"pn_sextyp", "M"},
               {"pn_agetyp", "46"},           {"pn_deptnm", "생산부"},        {"pn_jugnme", " 유소견자 "},
               {"mm_judg02", "[대사증후군 : 유소견자]\n대사 위험 높음\n"},     {"pn_rslt41", "높음"},
               {"pn_rslt42", "정상"},         {"pn_rslt43", "낮음"},          {"pn_rslt44", "경계치"},
               {"mm_judg04", ""},             {"pn_rslt01", "1도 고혈압"},   {"mm_jug401", "◈ 연령(남 55세 초과)"},
               {"pn_rslt03", "고위험"},       {"pn_rslt27", "12%"},           {"pn_hra910", "1.5"},
               {"mm_rslt04", "야간작업 제한 "}, {"mm_remrk2", "추적 관찰"}};
    s.checked = {{"cbx_que211", true}};
    s.fitness = 1;
    s.tenYear = {{"Risk", 12, Qt::red}, {"Lowest", 2, Qt::yellow}, {"Low", 4, Qt::green}};
    s.appraisal = {{"뇌혈관 질환", 150, Qt::red}, {"허혈성 심장질환", 120, Qt::red}, {"혈압성 질환", 100, Qt::red},
                   {"당뇨병", 210, Qt::red}};
    std::unique_ptr<report::Form> form = vc080::MakeResultSheet();
    vc080::FillResultSheet(*form, s);
    EXPECT_EQ(form->chart("ch_rsk10").axisMax, 35);
    EXPECT_EQ(form->chart("ch_hra10").series.value(3).value, 210);
    EXPECT_EQ(form->chart("ch_hra10").axisMax, 250);

    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 2);
    const auto lines = [&doc](int page, const char* name) {
        const report::Item* item = doc.pages[page].first(QLatin1String(name));
        return item ? item->lines.join(u'|') : QStringLiteral("<none>");
    };
    EXPECT_EQ(lines(0, "ql_title10"), QStringLiteral(" 뇌·심혈관계질환 결과지 "));
    EXPECT_EQ(lines(1, "ql_empnm10"), QStringLiteral("가나다"));  // the header on both pages
    EXPECT_EQ(lines(0, "ql_sexag10"), "(M/46)");
    EXPECT_EQ(lines(0, "qm_judg1011"), QStringLiteral("◎ 판정내용 : 유소견자|[대사증후군 : 유소견자]|대사 위험 높음"));
    // A long line wraps on the page: the memo's own lines.
    EXPECT_EQ(form->memo("qm_judg1012").lines.join(u'|'),
              QStringLiteral("◎ 총콜레스테롤 : 높음, 중성지방 : 정상, 고밀도지단백 : 낮음, 저밀도지단백 : 경계치|"));
    EXPECT_EQ(lines(0, "qm_judg1013"), QStringLiteral("◎ 판정내용 : 1도 고혈압|"));
    EXPECT_EQ(lines(0, "qm_judg1021"), QStringLiteral("◈ 연령(남 55세 초과)"));
    EXPECT_EQ(lines(0, "ql_rslt1011"), "<none>");  // page 2 only
    EXPECT_EQ(lines(1, "ql_rslt1011"), QStringLiteral("고위험"));
    EXPECT_EQ(lines(1, "ql_rslt1021"), "12%");
    EXPECT_EQ(lines(1, "ql_rslt1031"), "1.5");
    EXPECT_EQ(lines(1, "ql_rslt1041"), QStringLiteral("○ 통상근무     ● 조건부근무     ○ 병가/휴직     ○ 작업전환"));
    EXPECT_EQ(lines(1, "qm_rslt1041"), QStringLiteral("야간작업 제한"));
    EXPECT_EQ(lines(1, "ql_rslt1051"), QStringLiteral("■ 금연"));
    EXPECT_EQ(lines(1, "ql_rslt1063"), QStringLiteral("□ 기타"));
    EXPECT_EQ(lines(0, "QRSysData11"), "-  1  -");
    EXPECT_EQ(lines(1, "QRSysData11"), "-  2  -");
    EXPECT_EQ(lines(1, "ql_Locatenm10"), QStringLiteral("서울 중구 산업의학과"));
    EXPECT_EQ(doc.problemMessage(), "");
    qvs::Config::setValue(QStringLiteral("G_LocateText1"), {});
    qvs::Config::setValue(QStringLiteral("G_LocateText2"), {});
}
