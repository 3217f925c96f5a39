// The older second-stage notice: marks and texts from the screen's controls,
// only for the tabs the visit shows; the mental-health results of every scale
// stored; the resident number and notice date as printed.
#include "platform/report/Layout.h"
#include "reports/LifeOlderNotice.h"

#include <gtest/gtest.h>

namespace {

// The items' texts on either page; "-" where nothing prints.
QStringList lonShown(const report::Document& d, const QStringList& names)
{
    QStringList out;
    for (const QString& n : names) {
        QString t = QStringLiteral("-");
        // A name found more than once keeps the text of its last match, so a later page wins over
        // an earlier one.
        for (const report::Page& p : d.pages)
            for (const report::Item* i : p.find(n))
                t = i->lines.join(u'|');
        out << t;
    }
    return out;
}

// Lays the notice out and keeps the pages: the output callback copies the document and returns a
// default result instead of printing. If the callback is never called, the result is an empty
// document.
report::Document lonLayout(const lifeoldnotice::Request& r)
{
    report::Document doc;
    lifeoldnotice::Print(r, false, [&doc](const report::Document& d) {
        doc = d;
        return report::OutputResult{};
    });
    return doc;
}

TEST(LifeOlderNotice, MarksFollowTheShownTabsControls)
{
    // The second row repeats smoking controls of the first but leaves tab 1 out of the shown tabs,
    // and its boxes stay open.
    const QStringList all = {"1", "2", "3", "4", "5"};
    // Radio values count from 0, so rg_ans121 at 1 marks the second box, ql_val112. Drinking
    // breaks that order: rg_ans211 at 1 marks ql_val213 and at 2 marks ql_val212. A memo of blanks
    // leaves ql_val223 open and a filled one marks it. Glucose, pressure and memos print with no
    // tab shown, but pressure needs both readings. Memo controls and items differ in number:
    // mm_jugtx2 prints in qm_jugtxt and mm_jugtx6 in qm_jugtx1.
    struct Case {
        const char* what;
        QStringList shown;
        lifesheet::Controls controls;
        QStringList names, texts;
    } cases[] = {
        {"smoking", all,
         {.radios = {{"rg_ans121", 1}}, .boxes = {{"cbx_ans132", true}, {"cbx_ans135", true}}},
         {"ql_val111", "ql_val112", "ql_val121", "ql_val122"},
         {"□", "■", "□", "■"}},
        {"a hidden tab prints empty", {"2", "3"},
         {.radios = {{"rg_ans121", 1}}, .boxes = {{"cbx_ans132", true}}},
         {"ql_val112", "ql_val122"},
         {"□", "□"}},
        {"alcohol abuse is high-risk drinking", all,
         {.radios = {{"rg_ans211", 1}}, .boxes = {{"cbx_an2204", true}}, .texts = {{"mm_remak2", "  "}}},
         {"ql_val211", "ql_val212", "ql_val213", "ql_val221", "ql_val223"},
         {"□", "□", "■", "■", "□"}},
        {"risky drinking", all, {.radios = {{"rg_ans211", 2}}, .texts = {{"mm_remak2", "단체"}}},
         {"ql_val212", "ql_val213", "ql_val223"},
         {"■", "□", "■"}},
        {"walking counts as brisk walking", all,
         {.radios = {{"rg_ans322", 3}, {"rg_ans323", 0}},
          .boxes = {{"cbx_ans312", true}, {"cbx_ans321", true}},
          .texts = {{"ed_ans321", " 탁구 "}, {"ed_ans322", "40분"}}},
         {"ql_val321", "ql_val327", "ql_val320", "ql_val334", "ql_val330", "ql_val341"},
         {"■", "■", "탁구", "■", "40분", "■"}},
        {"nutrition groups", all,
         {.boxes = {{"cbx_an4203", true}, {"cbx_an4207", true}}},
         {"ql_val420", "ql_val423", "ql_val430", "ql_val432", "ql_val440"},
         {"■", "■", "■", "■", "□"}},
        {"obesity", all,
         {.radios = {{"rg_ans511", 2}, {"rg_ans521", 0}},
          .boxes = {{"cbx_ans555", true}, {"cbx_ans559", true}},
          .texts = {{"ed_ans559", "상담"}}},
         {"ql_val513", "ql_val521", "ql_val533", "ql_val537", "ql_val530"},
         {"■", "■", "■", "■", "상담"}},
        {"glucose and pressure", {},
         {.radios = {{"rg_bolv21", 1}, {"rg_pulv21", 2}},
          .boxes = {{"cbx_bolv32", true}, {"cbx_pulv33", true}},
          .texts = {{"ed_bolval", "110 "}, {"ed_pulvl1", "145"}, {"ed_pulvl2", "92"}}},
         {"ql_bolval", "ql_pulval", "ql_bol112", "ql_pul113", "ql_bol212", "ql_pul213", "ql_pul211"},
         {"110", "145 / 92", "■", "■", "■", "■", "□"}},
        {"one reading is no pressure", {}, {.texts = {{"ed_pulvl1", "145"}}}, {"ql_pulval"}, {"-"}},
        {"the memos", {},
         {.texts = {{"mm_jugtxt", "고혈압"}, {"ed_jugnme", "유질환"}, {"mm_jugtx2", "운동"}, {"mm_jugtx6", "◈ 고혈압-재검"},
                    {"mm_jugtx3", "※ 위험"}, {"mm_jugtx4", "흡연처방"}, {"mm_jugtx5", "상담"}}},
         {"qm_jugtyp", "ql_jugnme", "qm_jugtxt", "qm_jugtx1", "qm_jugtx2", "qm_jugtx3", "qm_jugtx4"},
         {"고혈압", "유질환", "운동", "◈ 고혈압-재검", "※ 위험", "흡연처방", "상담"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const report::Document d = lonLayout({.name = "홍길동", .shownTabs = c.shown, .controls = c.controls});
        // Also catches a callback that was never called, which would leave no pages.
        ASSERT_EQ(d.pageCount(), 2);
        EXPECT_EQ(lonShown(d, c.names), c.texts);
    }
}

TEST(LifeOlderNotice, EveryStoredMentalScaleIsMarkedWhateverTheAge)
{
    // Each scale is a string of digits; nullopt stands for a scale without a result and marks
    // nothing. The first row has both depression scales and gets a mark for each. A larger digit
    // sum does not mean the later cognition box: 333 adds up to 9 and marks ql_rslt32, while 22222
    // adds up to 10 and marks ql_rslt31.
    struct Case {
        std::optional<QString> d20, d15, cognition;
        QStringList marked;
    } cases[] = {
        {QString(20, u'1'), QString(15, u'1'), QStringLiteral("333000000000000"), {"ql_rslt11", "ql_rslt22", "ql_rslt32"}},
        {QStringLiteral("44444444444444444444"), std::nullopt, QStringLiteral("222220000000000"), {"ql_rslt13", "ql_rslt31"}},
        {std::nullopt, std::nullopt, std::nullopt, {}},
    };
    const QStringList boxes = {"ql_rslt11", "ql_rslt12", "ql_rslt13", "ql_rslt21", "ql_rslt22",
                               "ql_rslt23", "ql_rslt31", "ql_rslt32"};
    for (const Case& c : cases) {
        // The request carries no age or resident number, only the scales.
        const report::Document d = lonLayout({.depression20 = c.d20, .depression15 = c.d15, .cognition = c.cognition});
        QStringList marked;
        const QStringList shown = lonShown(d, boxes);
        for (int i = 0; i < boxes.size(); ++i)
            if (shown[i] == u"■")
                marked << boxes[i];
        EXPECT_EQ(marked, c.marked) << c.d20.value_or("-").toStdString();
    }
}

TEST(LifeOlderNotice, HeaderResidentNumberAndNoticeDate)
{
    // Six digits, a hyphen and the seventh digit are kept and the rest is dropped; sex and age
    // follow in brackets.
    EXPECT_EQ(lifeoldnotice::ResidentText("7001011234567", "M", "54"), "700101-1(M/54)");
    // Too short for the split, the number is printed as it is, and an empty age still leaves the
    // slash.
    EXPECT_EQ(lifeoldnotice::ResidentText("70010", "F", ""), "70010(F/)");
    // The notice date lies two days after the given one, over the year's end here and over 29
    // February 2008 below. Dates with and without hyphens are accepted.
    EXPECT_EQ(lifeoldnotice::NoticeDate("20081230"), "2009-01-01");
    EXPECT_EQ(lifeoldnotice::NoticeDate("2008-02-28"), "2008-03-01");
    EXPECT_EQ(lifeoldnotice::NoticeDate(""), "");
    const report::Document d = lonLayout({.name = "홍길동", .resident = "700101-1(M/54)", .workplaceName = "한국상사",
                                          .department = "총무", .orddat = "2008-01-05", .jugdat = "2008-01-10",
                                          .prndat = "2008-01-12", .licence = "12345", .doctorName = "김의사"});
    EXPECT_EQ(lonShown(d, {"ql_patnme", "ql_patnm2", "ql_resno2", "ql_dptnm2", "ql_cstnm2", "ql_orddat", "ql_jugdat",
                           "ql_prndat", "ql_liceno", "ql_doctor", "ql_title2"}),
              QStringList({"홍길동", "홍길동", "700101-1(M/54)", "총무", "한국상사", "2008-01-05", "2008-01-10",
                           "2008-01-12", "12345", "김의사", "생애전환기 2차 건강진단 결과 통보서(만40세)"}));
    // A problem reported by the layout fails the test and shows its message.
    EXPECT_TRUE(d.problems.isEmpty()) << d.problemMessage().toStdString();
}

}  // namespace
