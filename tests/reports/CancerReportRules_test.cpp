/*
 * Checks the rules of the cancer report without a database: texts built from flag strings, number
 * and date formats, sheet marks, stamp picture paths, the plan of a print run and the pages of a
 * visit. The tests feed literal inputs to free functions and compare the results. PlanRun turns
 * grid rows into RunVisit values and PagesOfVisit turns such a value into page names, so the last
 * two tests cover two halves of one path. The stamp picture test also depends on the global
 * G_LogoDir.
 */
#include "reports/CancerReportRules.h"
#include "reports/StampPicture.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

using namespace cancerreport;

TEST(CancerReportRules, FlagTextJoinsSelectedPositionsAndTheLastIsTheFreeText)
{
    // Three fixed texts make the fourth flag the free text's position: "NYNY" takes index 1 and
    // then the free text.
    const QStringList fixed = {"식도염", "식도암", "십이지장궤양"};
    const struct {
        const char *flags, *free, *text;
    } cases[] = {
        {"NNNN", "기타", ""},
        {"YNYN", "기타", "식도염, 십이지장궤양"},
        {"NYNY", "직접 소견", "식도암, 직접 소견"},
        {"YYYY", "", "식도염, 식도암, 십이지장궤양"},  // a free position without text adds no ", "
        {"NNNY", " 기타 ", "기타"},
        {"Y", "기타", "식도염"},                     // a short string: the missing positions are not selected
        {"", "기타", ""},
        {"NNNNY", "기타", ""},                       // positions beyond the list are no detail
        {"yNNN", "기타", ""},                        // only "Y" selects
    };
    for (const auto& c : cases)
        EXPECT_EQ(FlagText(QString::fromUtf8(c.flags), fixed, QString::fromUtf8(c.free)), QString::fromUtf8(c.text))
            << c.flags;
}

TEST(CancerReportRules, ResidentNumbersNoticeDateAndDoctor)
{
    // The dash follows the sixth character, and a shorter number gets it at its end; a blank
    // number stays empty instead of becoming a lone dash.
    EXPECT_EQ(ResidentNoFull("8001011234567"), "800101-1234567");
    EXPECT_EQ(ResidentNoFull("8001011"), "800101-1");
    EXPECT_EQ(ResidentNoFull("8001"), "8001-");
    EXPECT_EQ(ResidentNoFull(" "), "");

    const QDate picker(2025, 4, 2);
    EXPECT_EQ(NoticeDate("", picker), "2025-04-02");
    EXPECT_EQ(NoticeDate("20250315", picker), "2025-03-15");  // an earlier print keeps its date
    EXPECT_EQ(NoticeDate("  ", picker), "2025-04-02");

    EXPECT_EQ(DoctorCode("CD1", "CD9"), "CD1");
    EXPECT_EQ(DoctorCode("", "CD9"), "CD9");
    EXPECT_EQ(DoctorCode(" ", ""), "");
}

TEST(CancerReportRules, SheetMarksSiteLineAndOrganColumn)
{
    // The filled mark replaces the leading circled number; an empty label stays empty even when
    // selected.
    EXPECT_EQ(OptionLabel("① 정상", false), "① 정상");
    EXPECT_EQ(OptionLabel("① 정상", true), "● 정상");
    EXPECT_EQ(OptionLabel("", true), "");
    EXPECT_EQ(BoxLabel(false), "□");
    EXPECT_EQ(BoxLabel(true), "■");

    EXPECT_EQ(SiteLine({}), "");
    EXPECT_EQ(SiteLine({"", " "}), "");
    EXPECT_EQ(SiteLine({"위체부", "소만"}), "▷ 병변위치: 위체부, 소만");

    EXPECT_EQ(OrganColumn("1"), "");
    EXPECT_EQ(OrganColumn("2"), "2");
    EXPECT_EQ(OrganColumn(""), "");
}

TEST(StampPicture, OnlyCodesOfLettersAndDigitsNameAFile)
{
    // G_LogoDir is shared by the whole process. The checks below are EXPECTs, so a failing one
    // still reaches the line that restores it.
    const QString saved = G_LogoDir;
    G_LogoDir = QStringLiteral("/logo/");
    EXPECT_EQ(stamppicture::PathOf("CD01"), "/logo/CD01.jpg");
    EXPECT_EQ(stamppicture::PathOf("d7"), "/logo/d7.jpg");
    // The trailing newline matters because a pattern ending in "$" can match just before it; "의사1"
    // shows that only Latin letters count.
    for (const char* bad : {"", "../x", "a/b", "a\\b", "C D", "x.jpg", "의사1", "CD1\n"})
        EXPECT_EQ(stamppicture::PathOf(QString::fromUtf8(bad)), "") << bad;
    G_LogoDir = saved;
}

TEST(CancerReportRules, BatchPrintsMarkedRowsByTheirOrgansSinglePrintsTheCurrentRowByTheBoxes)
{
    // The third row has no organ at all, to show that a marked row still becomes a visit.
    const QList<QStringList> organs = {{"2", "", "", "", ""}, {"", "2", "", "", "2"}, {"", "", "", "", ""}};
    const bool boxes[5] = {false, false, true, false, false};
    auto flags = [](const RunVisit& v) {
        QString s;
        for (bool o : v.organs)
            s += o ? u'x' : u'.';
        return s;
    };

    // Two or more marks: every marked row, its own organs, no imaging pages.
    QList<RunVisit> run = PlanRun(organs, {true, false, true}, 2, boxes);
    // gridRow counts from 1 while the marks are indexed from 0, so marks 0 and 2 give rows 1 and
    // 3. The current row 2 is unmarked and stays out.
    ASSERT_EQ(run.size(), 2);
    EXPECT_EQ(run[0].gridRow, 1);
    EXPECT_EQ(flags(run[0]), "x....");
    EXPECT_EQ(run[1].gridRow, 3);
    EXPECT_EQ(flags(run[1]), ".....");
    EXPECT_FALSE(run[0].imaging);

    // One mark on another row: the current row, the boxes, the imaging pages.
    run = PlanRun(organs, {true, false, false}, 2, boxes);
    ASSERT_EQ(run.size(), 1);
    EXPECT_EQ(run[0].gridRow, 2);
    // Row 2's own organs would read ".x..x"; "..x.." proves that the boxes were used.
    EXPECT_EQ(flags(run[0]), "..x..");
    EXPECT_TRUE(run[0].imaging);

    EXPECT_TRUE(PlanRun(organs, {false, false, false}, 0, boxes).isEmpty());  // no current data row
}

TEST(CancerReportRules, PagesComeNoticeSheetsThenImaging)
{
    RunVisit v;
    v.organs[0] = v.organs[2] = true;
    v.imaging = true;
    // Organs 0 and 2 give QuickRep1 and QuickRep3, so the sheet number is the organ index plus
    // one.
    EXPECT_EQ(PagesOfVisit(v, false, true, true), (QStringList{"QuickRep7", "QuickRep1", "QuickRep3", "QuickRep6"}));
    EXPECT_EQ(PagesOfVisit(v, true, false, false), (QStringList{"QuickRep8"}));
    v.imaging = false;  // a batch visit
    // QuickRep6 is gone although the last argument is still true: the visit's own imaging flag
    // must be set too.
    EXPECT_EQ(PagesOfVisit(v, true, true, true), (QStringList{"QuickRep8", "QuickRep1", "QuickRep3"}));
    // Without organs not even a notice page comes out.
    const RunVisit none;
    EXPECT_TRUE(PagesOfVisit(none, false, true, false).isEmpty());
}
