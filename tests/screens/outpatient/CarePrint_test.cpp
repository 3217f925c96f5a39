// The care screen's printed pages as page models: the page a print gives and
// the result sheet filled from the screen's texts, boxes and charts.
#include "platform/core/Config.h"
#include "platform/report/Layout.h"
#include "screens/outpatient/CarePrint.h"
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Exercises the vc080 print functions without opening a screen: small inputs go through the
// choosing and formatting helpers, and a PrintSource stands for the screen. For a full page the
// order is make the form, fill it from the source, then hand it to report::layout, and the checks
// read the laid-out items by name. Sizes and charts are read from the filled form instead, since
// they are settled before layout. Texts and pictures that belong to the installation come from
// qvs::Config, so a test that sets such a key puts it back to empty at its end.
TEST(CarePrintChoice, TheResultSheetWhateverTheTabElseTheTabsPage)
{
    using vc080::PrintPage;
    // The flag wins over the tab: 평가 gives the result sheet with it and the evaluation page
    // without it. Tab texts are matched as written, including the blank that ends "HRA ", and a
    // tab that has no page of its own gives None.
    const std::tuple<bool, const char*, PrintPage> cases[] = {
        {true, "설문", PrintPage::ResultSheet},   {true, "평가", PrintPage::ResultSheet},
        {false, "업무적합성", PrintPage::WorkFitness}, {false, "평가", PrintPage::Evaluation},
        {false, "위험인자", PrintPage::RiskFactors}, {false, "10년위험율", PrintPage::TenYear},
        {false, "KOSHA", PrintPage::Kosha},      {false, "HRA ", PrintPage::Hra},
        {false, "ESH", PrintPage::Esh},          {false, "설문", PrintPage::None},
        {false, "검사", PrintPage::None},        {false, "결과표", PrintPage::None}};
    for (const auto& [sheet, tab, page] : cases)
        EXPECT_EQ(vc080::PageToPrint(sheet, QString::fromUtf8(tab)), page) << tab << sheet;

    // kNone leaves all four circles open. The choice counts from zero, so 2 fills the third
    // circle, and kNone has to stay outside 0 to 3.
    EXPECT_EQ(vc080::WorkFitnessLine(vc080::kNone),
              QStringLiteral("○ 통상근무     ○ 조건부근무     ○ 병가/휴직     ○ 작업전환"));
    EXPECT_EQ(vc080::WorkFitnessLine(2), QStringLiteral("○ 통상근무     ○ 조건부근무     ● 병가/휴직     ○ 작업전환"));
    // A box missing from the map prints open, just like one that is present but false. The numbers
    // in the names are not places in the list: cbx_que212 marks the second entry, but cbx_que222
    // marks the ninth.
    const QStringList marks = vc080::ManagementMarks({{"cbx_que212", true}, {"cbx_que222", true}, {"cbx_que211", false}});
    EXPECT_EQ(marks.join(u','), QStringLiteral("□ 금연,■ 체중감량,□ 절주,□ 소금섭취제한,□ 식이조절,□ 운동,□ 스트레스관리,"
                                               "□ 약물치료,■ 단순 혈압 추적검사,□ 기타"));
    EXPECT_EQ(vc080::MemoLines(QStringLiteral("  \n ")), QStringList{QString()});  // an empty memo still adds a line
    // The line break at the start and the one at the end add no empty lines, and both kinds of
    // line ending split the text.
    EXPECT_EQ(vc080::MemoLines(QStringLiteral("\n가\r\n나\n")), (QStringList{"가", "나"}));
}

TEST(CareResultSheet, TwoPagesFilledFromTheScreen)
{
    // The blank that ends the first part is the one expected between the two parts in
    // ql_Locatenm10 below.
    qvs::Config::setValue(QStringLiteral("G_LocateText1"), QStringLiteral("서울 중구 "));
    qvs::Config::setValue(QStringLiteral("G_LocateText2"), QStringLiteral("산업의학과"));
    vc080::PrintSource s;
    // Some texts carry blanks at their ends or a final line break, and mm_judg04 is empty. The
    // expectations below show what becomes of them: " 유소견자 " prints without its blanks, and the
    // empty memo still takes up one line.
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
    // Both axes end above their highest bar. For the appraisal chart the end moves with the data:
    // a highest value of 210 gives 250 here, and 320 gives 350 on the Hra page further down.
    EXPECT_EQ(form->chart("ch_rsk10").axisMax, 35);
    EXPECT_EQ(form->chart("ch_hra10").series.value(3).value, 210);
    EXPECT_EQ(form->chart("ch_hra10").axisMax, 250);

    const report::Document doc = report::layout(*form);
    // Has to stop the test on failure, because the lookups below index the pages directly.
    ASSERT_EQ(doc.pageCount(), 2);
    const auto lines = [&doc](int page, const char* name) {
        const report::Item* item = doc.pages[page].first(QLatin1String(name));
        return item ? item->lines.join(u'|') : QStringLiteral("<none>");
    };
    EXPECT_EQ(lines(0, "ql_title10"), QStringLiteral(" 뇌·심혈관계질환 결과지 "));
    EXPECT_EQ(lines(1, "ql_empnm10"), QStringLiteral("가나다"));  // the header on both pages
    EXPECT_EQ(lines(0, "ql_sexag10"), "(M/46)");
    // The judgement name makes the first line and the memo's lines follow. The break at the end of
    // mm_judg02 adds no fourth line.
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
    // Fitness 1 fills the second circle, counting from zero.
    EXPECT_EQ(lines(1, "ql_rslt1041"), QStringLiteral("○ 통상근무     ● 조건부근무     ○ 병가/휴직     ○ 작업전환"));
    EXPECT_EQ(lines(1, "qm_rslt1041"), QStringLiteral("야간작업 제한"));
    EXPECT_EQ(lines(1, "ql_rslt1051"), QStringLiteral("■ 금연"));
    EXPECT_EQ(lines(1, "ql_rslt1063"), QStringLiteral("□ 기타"));
    EXPECT_EQ(lines(0, "QRSysData11"), "-  1  -");
    EXPECT_EQ(lines(1, "QRSysData11"), "-  2  -");
    EXPECT_EQ(lines(1, "ql_Locatenm10"), QStringLiteral("서울 중구 산업의학과"));
    EXPECT_EQ(doc.problemMessage(), "");
    // The configuration outlives the test, so the texts are emptied again for the tests that run
    // after it.
    qvs::Config::setValue(QStringLiteral("G_LocateText1"), {});
    qvs::Config::setValue(QStringLiteral("G_LocateText2"), {});
}

TEST(CareTabPages, SectionHeightsAndRiskListsFollowTheTextLength)
{
    // Each kind is tried at the last line count that keeps the designed height and at the first
    // that exceeds it. Lipid text of 8 lines needs 8 * 13 = 104 and keeps 110; 9 lines need 117.
    // Diabetes text of 13 lines needs 169 and keeps 175; 14 lines need 182. A grown section has
    // its frame 10 and its band 45 above the memo: 117, 127 and 162.
    const std::tuple<bool, int, double, double, double> cases[] = {
        {true, 8, 156, 110, 120}, {true, 9, 162, 117, 127}, {false, 13, 221, 175, 185}, {false, 14, 227, 182, 192}};
    for (const auto& [lipid, n, band, memo, frame] : cases) {
        const vc080::SectionHeights h = lipid ? vc080::LipidSection(n) : vc080::DiabetesSection(n);
        EXPECT_EQ(h.band, band) << n;
        EXPECT_EQ(h.memo, memo) << n;
        EXPECT_EQ(h.frame, frame) << n;
    }
    // Every entry is its own position, so a value found in a column tells which part of the list
    // went there.
    const auto numbered = [](int n) {
        QStringList out;
        for (int i = 1; i <= n; ++i)
            out << QString::number(i);
        return out;
    };
    // A column holds seven entries. The left one fills first, and the right one stays empty until
    // the eighth.
    const std::tuple<int, int, int> splits[] = {{6, 6, 0}, {7, 7, 0}, {20, 7, 7}};
    for (const auto& [n, left, right] : splits) {
        const auto [l, r] = vc080::SplitRiskList(numbered(n));
        EXPECT_EQ(l.size(), left) << n;
        EXPECT_EQ(r.size(), right) << n;
        // The right column ends at 14, so entries 15 to 20 of the long list appear in neither
        // column.
        if (n == 20) {
            EXPECT_EQ(r.value(6), "14");
        }
    }
}

namespace {

// Searches the pages in order and returns the first hit, so unlike the lookup in the result sheet
// test it does not show which page an item is on.
QString vc080pageText(const report::Document& doc, const char* name)
{
    for (const report::Page& p : doc.pages)
        if (const report::Item* item = p.first(QLatin1String(name)))
            return item->lines.join(u'|');
    return QStringLiteral("<none>");
}

QStringList vc080numbered(const char* prefix, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QString::fromUtf8(prefix) + QString::number(i);
    return out;
}

}  // namespace

TEST(CareTabPages, EachPageTakesTheScreensTextsByName)
{
    vc080::PrintSource s;
    // The blood pressure pages read different pairs of names: pn_rst202 with pn_rst2021, pn_rst834
    // with pn_rst8341, pn_r10101 with pn_r10102, pn_rlt920 with pn_rlt921. Each pair must come out
    // joined as 150/90.
    s.texts = {{"pn_patnum", "P1"}, {"pn_patnme", "가나다"}, {"pn_sextyp", "M"}, {"pn_agetyp", "46"},
               {"pn_deptnm", "생산부"}, {"pn_custnm", "가나상사"}, {"pn_rst202", "150"}, {"pn_rst2021", "90"},
               {"pn_rslt02", "약물치료"}, {"pn_rst834", "150"}, {"pn_rst8341", "90"}, {"pn_ekgtx2", "심방세동"},
               {"pn_rst835", "좌심실비대( ○ )"}, {"mm_rest08", "◈ 흡연\n◈ 비만도 : 비만(27)"},
               {"gb_view05", "◈ 치료중인 고혈압 ◈"}, {"gb_view01", "◈ 연령 ◈"}, {"mm_view01", "나이 관리"},
               {"pn_r10101", "150"}, {"pn_r10102", "90"}, {"pn_r10107", "95"}, {"pn_rlt920", "150"},
               {"pn_rlt921", "90"}, {"pn_hra945", "1.2"}, {"pn_jug301", "고위험"}, {"mm_protxt", "도장"},
               {"pn_rslt27", "12%"}, {"mm_view44", ""}};
    // These are texts already split into lines, and the counts are chosen against the limits
    // above: nine lipid lines are one more than the designed height takes, and twenty risks are
    // more than two columns of seven hold.
    s.lines = {{"mm_view43", vc080numbered("지질", 9)},
               {"mm_view05", {"혈압 관리", "약 복용"}},
               {"mm_rest01", vc080numbered("위험", 20)}};
    // Section 01 also has a title and a memo in the texts, so only this flag can keep it off the
    // risk-factor page.
    s.visible = {{"pn_jviw05", true}, {"pn_jviw01", false}};
    s.checked = {{"cbx_que216", true}};
    s.fitness = 3;
    s.examined = "20250310";
    s.doctor = " 김의사 ";
    s.tenYear = {{"Risk", 12, Qt::red}, {"Lowest", 2, Qt::yellow}, {"Low", 4, Qt::green}};
    s.appraisal = {{"a", 150, Qt::red}, {"b", 120, Qt::red}, {"c", 100, Qt::red}, {"d", 320, Qt::red}};

    using vc080::PrintPage;
    // Returns a new, filled form on each call. Where the result goes straight into report::layout,
    // the form is destroyed at the end of that statement and the document is read afterwards, so a
    // document must not depend on its form staying alive.
    const auto page = [&s](PrintPage p) {
        std::unique_ptr<report::Form> form = vc080::MakeTabPage(p);
        vc080::FillTabPage(*form, p, s);
        return form;
    };

    // The evaluation page: the lipid section grown to its nine lines, the diabetes section at its layout.
    const auto evaluation = page(PrintPage::Evaluation);
    EXPECT_EQ(evaluation->name(), "TQVC082F1");
    // Nine lipid lines give the same 162, 117 and 127 as the table of section heights, and the
    // empty mm_view44 leaves the diabetes band at 221.
    EXPECT_EQ(evaluation->band("QRBand4").height, 162);
    EXPECT_EQ(evaluation->memo("qm_judg04").geometry().height(), 117);
    EXPECT_EQ(evaluation->element("QRShape59").geometry().height(), 127);
    EXPECT_EQ(evaluation->band("QRBand5").height, 221);
    const QRectF frame = evaluation->element("QRShape9").geometry(), row = evaluation->element("ql_rest45").geometry();
    EXPECT_LE(row.bottom(), frame.bottom());  // the last row stays inside its section
    const report::Document e = report::layout(*evaluation);
    EXPECT_EQ(e.pageCount(), 2);
    EXPECT_EQ(vc080pageText(e, "ql_rest22") + u'/' + vc080pageText(e, "ql_rest221"), "150/90");
    EXPECT_EQ(vc080pageText(e, "ql_rest45"), QStringLiteral("약물치료"));
    // Risks 1 to 7 stand on the left and 8 to 14 on the right; mid(7) skips the seven that the
    // left column took.
    EXPECT_EQ(vc080pageText(e, "qm_rest01"), vc080numbered("위험", 7).join(u'|'));
    EXPECT_EQ(vc080pageText(e, "qm_rest11"), vc080numbered("위험", 14).mid(7).join(u'|'));
    EXPECT_EQ(vc080pageText(e, "ql_sexage"), "(M/46)");
    EXPECT_EQ(e.problemMessage(), "");

    // The risk-factor page: only the sections whose panels are flagged visible, sized by their lines.
    const auto risk = page(PrintPage::RiskFactors);
    EXPECT_TRUE(risk->band("QRStringsBand12").enabled);
    EXPECT_FALSE(risk->band("QRStringsBand3").enabled);
    // Two lines at 13 each make 26, which gives a band of 76 and a frame of 36.
    EXPECT_EQ(risk->band("QRStringsBand12").height, 13 * 2 + 50);
    EXPECT_EQ(risk->element("QRShape9").geometry().height(), 13 * 2 + 10);
    const report::Document r = report::layout(*risk);
    EXPECT_EQ(vc080pageText(r, "ql_tit005"), QStringLiteral("◈ 치료중인 고혈압 ◈"));
    EXPECT_EQ(vc080pageText(r, "qm_txt005"), QStringLiteral("혈압 관리|약 복용"));
    EXPECT_EQ(vc080pageText(r, "ql_tit001"), QStringLiteral("<none>"));
    EXPECT_EQ(vc080pageText(r, "lb_factors"), QStringLiteral("◈ 위  험  인  자 ◈"));

    const report::Document k = report::layout(*page(PrintPage::Kosha));
    EXPECT_EQ(vc080pageText(k, "lb_ql_empno5"), QStringLiteral("수진번호"));
    EXPECT_EQ(vc080pageText(k, "ql_custnm"), QStringLiteral("가나상사"));
    EXPECT_EQ(vc080pageText(k, "ql_rst514"), "150/90");
    EXPECT_EQ(vc080pageText(k, "ql_ekgtx2"), QStringLiteral("심방세동"));
    EXPECT_EQ(vc080pageText(k, "ql_rst518"), QStringLiteral("좌심실비대( ○ )"));
    EXPECT_EQ(vc080pageText(k, "ql_rst519"), QStringLiteral("<none>"));  // an empty panel prints nothing
    EXPECT_EQ(vc080pageText(k, "qm_rslt52"), QStringLiteral("◈ 흡연|◈ 비만도 : 비만(27)"));
    // The examination date is held as eight digits and printed with dashes, and the doctor's name
    // loses the blanks around it.
    EXPECT_EQ(vc080pageText(k, "ql_orddat"), "2025-03-10");
    EXPECT_EQ(vc080pageText(k, "ql_doctor"), QStringLiteral("김의사"));
    EXPECT_EQ(vc080pageText(k, "QRSysData5"), QStringLiteral("<none>"));  // no print date on this page

    const auto tenYear = page(PrintPage::TenYear);
    EXPECT_EQ(tenYear->chart("QRChart6").series.value(0).value, 12);
    EXPECT_EQ(vc080pageText(report::layout(*tenYear), "ql_rslt61"), "12%");

    const report::Document fit = report::layout(*page(PrintPage::WorkFitness));
    EXPECT_EQ(vc080pageText(fit, "ql_jug701"), QStringLiteral("고위험"));
    EXPECT_EQ(vc080pageText(fit, "ql_jugtyp"), vc080::WorkFitnessLine(3));
    // The sixth entry of the management list is the one that cbx_que216 marks.
    EXPECT_EQ(vc080pageText(fit, "ql_man706"), QStringLiteral("■ 운동"));
    EXPECT_EQ(vc080pageText(fit, "ql_man710"), QStringLiteral("□ 기타"));
    EXPECT_EQ(vc080pageText(fit, "qm_protxt"), QStringLiteral("도장"));
    EXPECT_EQ(vc080pageText(fit, "ql_jikjnm"), QStringLiteral("<none>"));  // the job row prints blank

    const report::Document esh = report::layout(*page(PrintPage::Esh));
    // The page adds the units itself. The source has no text for pn_r10108, so for that item the
    // unit prints alone.
    EXPECT_EQ(vc080pageText(esh, "ql_r10101"), "150/90mmHg");
    EXPECT_EQ(vc080pageText(esh, "ql_r10107"), "95cm");
    EXPECT_EQ(vc080pageText(esh, "ql_r10108"), "inch");

    const auto hra = page(PrintPage::Hra);
    EXPECT_EQ(hra->chart("QRChart1").axisMax, 350);
    const report::Document h = report::layout(*hra);
    EXPECT_EQ(vc080pageText(h, "ql_rlt920"), "150/90");
    EXPECT_EQ(vc080pageText(h, "ql_hra945"), "1.2");
    for (const report::Document* d : {&k, &fit, &esh, &h}) {
        EXPECT_EQ(d->pageCount(), 1);
        EXPECT_EQ(d->problemMessage(), "");
    }
    // None has no form, so a caller has to check for null before filling or laying out.
    EXPECT_EQ(vc080::MakeTabPage(PrintPage::None), nullptr);
}

TEST(CarePicturePages, FlowAndLifestylePicturesFromThePictureFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The pages look for their pictures in this folder. It is deleted together with dir when the
    // test ends, which is why the key is emptied on the last line.
    qvs::Config::setValue(QStringLiteral("G_PictureDir"), dir.path());
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    // a_diabetes.jpg is not among the saved files, and the missing picture case below relies on
    // that.
    for (const char* name : {"a_diabetes00.jpg", "a_diabetes10.jpg", "a_diabetes11.jpg", "a_diabetes12.jpg"})
        ASSERT_TRUE(picture.save(dir.filePath(QLatin1String(name))));

    // Two buttons of one handler give one picture; page 2 moves its picture per button.
    const std::tuple<const char*, int, const char*, double> flows[] = {
        {"bbt_view51", 1, "a_diabetes.jpg", 200},   {"FlatButton28", 1, "a_diabetes.jpg", 200},
        {"bbt_view21", 2, "a_idfguideline.jpg", 30}, {"FlatButton1", 2, "a_diabetes00.jpg", 70},
        {"bbt_view33", 0, "", 200}};
    for (const auto& [button, page, file, left] : flows) {
        const vc080::FlowPicture f = vc080::FlowPictureOf(QLatin1String(button));
        EXPECT_EQ(f.page, page) << button;
        EXPECT_EQ(f.file, QLatin1String(file)) << button;
        EXPECT_EQ(f.left, left) << button;
    }
    const auto found = vc080::MakeFlowPage(vc080::FlowPictureOf("FlatButton1"));
    // The left position found for the button must reach the image on the form; page 2 uses
    // QRImage4, while page 1 uses QRImage2.
    EXPECT_EQ(found->image("QRImage4").geometry().left(), 70);
    const report::Document shown = report::layout(*found);
    ASSERT_EQ(shown.pageCount(), 1);
    EXPECT_NE(shown.pages[0].first("QRImage4"), nullptr);
    EXPECT_EQ(shown.problemMessage(), "");
    // A picture the installation lacks leaves its place empty; the page still prints and names the file.
    const report::Document missing = report::layout(*vc080::MakeFlowPage(vc080::FlowPictureOf("bbt_view51")));
    EXPECT_EQ(missing.pageCount(), 1);
    EXPECT_EQ(missing.pages[0].first("QRImage2"), nullptr);
    EXPECT_TRUE(missing.problemMessage().contains("a_diabetes.jpg"));

    // The exercise guidance: three pictures, one a page, each with the title and the page number.
    const report::Document exercise = report::layout(*vc080::MakeLifestylePage(4));
    ASSERT_EQ(exercise.pageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(exercise.pages[i].first("ql_title4")->lines.join(u'|'), QStringLiteral(" 당뇨병 환자의 운동요법 "));
        EXPECT_EQ(exercise.pages[i].first("QRSysDataN4")->lines.join(u'|'), QStringLiteral("-  %1  -").arg(i + 1));
        EXPECT_NE(exercise.pages[i].first("QRImageP4"), nullptr);
    }
    EXPECT_EQ(exercise.problemMessage(), "");
    const report::Document diabetes = report::layout(*vc080::MakeLifestylePage(3));
    EXPECT_EQ(diabetes.pageCount(), 7);
    // None of this guidance's seven pictures was saved, so each page still comes out and each adds
    // one problem.
    EXPECT_EQ(diabetes.problems.size(), 7);
    EXPECT_EQ(vc080::MakeLifestylePage(6), nullptr);
    // A backslash at the front of the name is dropped before the folder is put ahead of it. The
    // file need not exist for this: a_diabetes03.jpg was never saved.
    EXPECT_EQ(vc080::PicturePath("\\a_diabetes03.jpg"), dir.path() + "/a_diabetes03.jpg");
    EXPECT_EQ(vc080::GuidelineGlyph(2), "b_hyperlpidmia.bmp");
    qvs::Config::setValue(QStringLiteral("G_PictureDir"), {});
}
