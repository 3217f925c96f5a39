// The prescription sheets: each sheet marks its boxes from the tab's controls,
// prints its values and texts only where their box holds, prints blank as a
// form, and prints without a stamp or logo that is not there.
#include "platform/core/Settings.h"
#include "platform/report/Layout.h"
#include "reports/LifePrescriptionSheets.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each named item's text on the sheet's page, "-" where nothing prints.
QStringList lpsShown(const report::Document& d, const QStringList& names)
{
    // One entry comes back per name, in the order asked, so a test can compare the result with a
    // parallel list of expected texts. The lines of one item are joined by a bar.
    QStringList out;
    for (const QString& n : names) {
        // value(0) yields an empty page when the document has no pages, so an unprinted sheet
        // reads as "-" for each name instead of going out of range. Where a name occurs twice, the
        // first item counts.
        const QList<const report::Item*> items = d.pages.value(0).find(n);
        out << (items.isEmpty() ? QStringLiteral("-") : items.first()->lines.join(u'|'));
    }
    return out;
}

// Print hands the finished document to its callback, and the copy taken there is what the tests
// inspect, so no printer is involved. If the callback is not reached, the returned document has no
// pages and a page count check fails.
report::Document lpsLayout(const lifesheet::Request& r)
{
    report::Document doc;
    lifesheet::Print(r, false, [&doc](const report::Document& d) {
        doc = d;
        return report::OutputResult{};
    });
    return doc;
}

// Points the global logo folder and logo file at a temporary folder, which starts empty for each
// test, and puts the old values back afterwards. A test that wants a stamp or logo has to write
// the file itself.
class LifeSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(logos_.isValid());
        // The order matters: TearDown restores the folder from index 0 and the image from index 1.
        saved_ = {G_LogoDir, G_LogoImage};
        // The trailing slash is needed because file names are appended to the folder as they are,
        // as with logo.jpg on the next line.
        G_LogoDir = logos_.path() + u'/';
        G_LogoImage = G_LogoDir + "logo.jpg";
    }
    void TearDown() override
    {
        G_LogoDir = saved_[0];
        G_LogoImage = saved_[1];
    }
    QTemporaryDir logos_;
    QStringList saved_;
};

TEST_F(LifeSheets, EachSheetMarksItsBoxesAndPrintsItsValuesWhereTheyHold)
{
    // names and shown run in parallel. Radio values count from 0, so rg_ans111 at 2 marks
    // ql_que113 and leaves ql_que111 empty. Texts are trimmed, " 패치 4주 " becoming "패치 4주", and a
    // text whose box is off shows as "-": mm_ans133 is filled, but cbx_ans133 is false. In the
    // exercise case, rg_ans322 at 3 both marks ql_qu3234 and lets "40분" print in ql_qu32341.
    struct Case {
        const char* anstyp;
        lifesheet::Controls controls;
        QStringList names, shown;
    } cases[] = {
        {"1",
         {.radios = {{"rg_ans111", 2}, {"rg_ans121", 0}},
          .boxes = {{"cbx_ans132", true}, {"cbx_ans135", true}, {"cbx_ans159", true}, {"cbx_ans133", false}},
          .texts = {{"mm_ans132", " 패치 4주 "}, {"mm_ans133", "남은 글"}, {"ed_ans135", "가족 "}, {"ed_ans159", "치주염"}}},
         {"ql_que111", "ql_que113", "ql_que121", "ql_que131", "ql_que132", "ql_que159", "qm_que132", "qm_que133",
          "ql_que1351", "ql_que1591", "ql_title"},
         {"□", "■", "■", "□", "■", "■", "패치 4주", "-", "가족", "치주염", " ( 금 연 )  처  방  전 "}},
        // Drinking: the second item of the group is the third box on the sheet.
        {"2",
         {.radios = {{"rg_ans211", 1}},
          .boxes = {{"cbx_an2202", true}, {"cbx_an2201", false}, {"cbx_ans222", false}},
          .texts = {{"ed_an2211", "7"}, {"ed_an2212", "2"}, {"ed_an2213", " 5"}, {"mm_ans222", "약"}, {"mm_remak2", "절주 모임"}}},
         {"ql_que212", "ql_que213", "ql_que221", "ql_que222", "ql_que2211", "ql_que2221", "ql_que2222", "qm_que226",
          "qm_remak2"},
         {"□", "■", "□", "■", "-", "2", "5", "-", "절주 모임"}},
        {"3",
         {.radios = {{"rg_ans322", 3}, {"rg_ans323", 2}},
          .boxes = {{"cbx_ans311", true}, {"cbx_ans321", false}},
          .texts = {{"ed_ans322", "40분"}, {"ed_ans321", "탁구"}, {"mm_remak3", ""}}},
         {"ql_qu3211", "ql_qu3221", "ql_qu3234", "ql_qu32341", "ql_qu32211", "ql_qu3243"},
         {"■", "□", "■", "40분", "-", "■"}},
        // Nutrition: box 4212 marks the line printed above 4221.
        {"4",
         {.radios = {{"rg_ans411", 2}}, .boxes = {{"cbx_an4212", true}, {"cbx_an4211", false}}},
         {"ql_que413", "ql_qu4222", "ql_qu4221"},
         {"■", "■", "□"}},
        // Obesity: the risk group's items map onto the sheet's own order; measurements always print.
        {"5",
         {.radios = {{"rg_ans511", 3}, {"rg_ans531", 1}},
          .texts = {{"ed_height", "170"}, {"ed_bmival", "31.2 "}, {"ed_ans542", "80"}}},
         {"ql_que514", "ql_que531", "ql_que534", "ql_height", "ql_bmival", "ql_que542", "ql_title5"},
         {"■", "□", "■", "170", "31.2", "80", " ( 비 만 )  처  방  전 "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.anstyp);
        const report::Document d = lpsLayout({.anstyp = c.anstyp,
                                              .orddat = "2024-01-05",
                                              .name = "홍길동",
                                              .sex = "M",
                                              .doctorCode = "DR01",
                                              .doctorName = "김의사",
                                              .controls = c.controls});
        // Fatal on purpose: without a page, each lookup below would give "-" and bury the real
        // cause.
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_EQ(lpsShown(d, c.names), c.shown);
        // The doctor has a code but the temporary folder holds no DR01.jpg, so this also shows
        // that a missing stamp is not recorded as a problem.
        EXPECT_TRUE(d.problems.isEmpty()) << d.problemMessage().toStdString();
    }
    // With no controls at all, the header of the drinking sheet must still print. The names end in
    // 2 here, as the header items are named per sheet.
    const report::Document d = lpsLayout({.anstyp = "2", .orddat = "2024-01-05", .name = "홍길동", .sex = "F",
                                          .doctorName = "김의사"});
    EXPECT_EQ(lpsShown(d, {"ql_orddt2", "ql_patnm2", "ql_sextp2", "ql_doctor2"}),
              QStringList({"2024-01-05", "홍길동", "F", "김의사"}));
}

TEST_F(LifeSheets, TheBlankFormCarriesOnlyItsFixedTexts)
{
    // These controls would mark ql_que111 and ql_que131 and print "가족" on a filled sheet. They are
    // passed in so that the empty boxes below prove that blank overrides them.
    lifesheet::Controls ticked{.radios = {{"rg_ans111", 0}},
                               .boxes = {{"cbx_ans131", true}, {"cbx_ans135", true}},
                               .texts = {{"ed_ans135", "가족"}}};
    const report::Document d = lpsLayout(
        {.anstyp = "1", .blank = true, .orddat = "2024-01-05", .name = "홍길동", .doctorName = "김의사", .controls = ticked});
    // The two outcomes differ: boxes stay on the form as empty squares, while values, names and
    // memos give "-" because their items are not printed.
    EXPECT_EQ(lpsShown(d, {"ql_que111", "ql_que131", "ql_que1351", "ql_patnme", "ql_doctor1", "qm_que132"}),
              QStringList({"□", "□", "-", "-", "-", "-"}));
    EXPECT_TRUE(lpsShown(d, {"lps1_grey"}).first().startsWith("※ 이 처방전은"));
}

TEST_F(LifeSheets, AStampOrLogoThatIsNotThereLeavesItsPlaceEmpty)
{
    // False covers both ways a picture can be missing: no item of that name on the page, or an
    // item whose picture is null.
    auto picture = [](const report::Document& d, const char* name) {
        const QList<const report::Item*> items = d.pages.value(0).find(name);
        return !items.isEmpty() && !items.first()->picture.isNull();
    };
    // The first two flags say which files exist before printing, the last two which pictures must
    // appear. For "../DR01" a DR01.jpg is present and the stamp must still stay away, while the
    // logo, which does not depend on the code, prints.
    struct Case {
        const char* doctor;
        bool stampFile, logoFile, stamp, logo;
    } cases[] = {
        {"DR01", false, false, false, false},
        {"DR01", true, true, true, true},
        {"../DR01", true, true, false, true},  // no code of letters and digits
        {"", true, false, false, false},
    };
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(Qt::blue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.doctor);
        // The cases share one folder, so files left by the case before must go first; otherwise a
        // case without files would find the earlier stamp and logo.
        QFile::remove(G_LogoDir + "DR01.jpg");
        QFile::remove(G_LogoImage);
        if (c.stampFile) {
            ASSERT_TRUE(img.save(G_LogoDir + "DR01.jpg"));
        }
        if (c.logoFile) {
            ASSERT_TRUE(img.save(G_LogoImage));
        }
        const report::Document d = lpsLayout({.anstyp = "3", .doctorCode = c.doctor});
        ASSERT_EQ(d.pageCount(), 1);
        EXPECT_EQ(picture(d, "QRImage8"), c.stamp);
        EXPECT_EQ(picture(d, "QRImage3"), c.logo);
        EXPECT_TRUE(d.problems.isEmpty()) << d.problemMessage().toStdString();
    }
    // A sheet type without a layout gives an empty name, not a fallback to another sheet.
    EXPECT_EQ(lifesheet::ReportOf("6"), "");
    EXPECT_EQ(lifesheet::ReportOf("4"), "QuickRep4");
}

TEST(LifeSheetControls, AMapOfControlsSortsRadiosBoxesAndTexts)
{
    const lifesheet::Controls c =
        lifesheet::ControlsOf({{"rg_ans111", 2}, {"cbx_ans131", true}, {"ed_ans135", "가족"}, {"mm_ans132", ""}});
    EXPECT_EQ(c.radios.value("rg_ans111"), 2);
    EXPECT_TRUE(c.boxes.value("cbx_ans131"));
    EXPECT_EQ(c.texts.value("ed_ans135"), "가족");
    EXPECT_TRUE(c.texts.contains("mm_ans132"));
    // Together with the four lookups above, a total of 4 shows that each control landed in just
    // one map. The empty memo counts too: it is kept as a key with an empty text.
    EXPECT_EQ(c.radios.size() + c.boxes.size() + c.texts.size(), 4);
}

}  // namespace
