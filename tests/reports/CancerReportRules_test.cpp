#include "reports/CancerReportRules.h"
#include "reports/StampPicture.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

using namespace cancerreport;

TEST(CancerReportRules, FlagTextJoinsSelectedPositionsAndTheLastIsTheFreeText)
{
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

TEST(CancerReportRules, HeadersSortByWhatTheyShow)
{
    const struct {
        int column;
        const char* key;
    } cases[] = {{0, ""},    {1, "ORD"}, {2, "PNO"}, {3, "PNM"}, {4, ""},     {7, "PKG"},
                 {8, "DOT"}, {9, ""},    {10, ""},   {11, "DPT"}, {12, "CST"}, {13, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(SortKeyOfColumn(c.column), QString::fromLatin1(c.key)) << c.column;
    EXPECT_EQ(ToggledDirection("A"), "D");
    EXPECT_EQ(ToggledDirection("D"), "A");
    EXPECT_EQ(ToggledDirection(""), "A");
}

TEST(StampPicture, OnlyCodesOfLettersAndDigitsNameAFile)
{
    const QString saved = G_LogoDir;
    G_LogoDir = QStringLiteral("/logo/");
    EXPECT_EQ(stamppicture::PathOf("CD01"), "/logo/CD01.jpg");
    EXPECT_EQ(stamppicture::PathOf("d7"), "/logo/d7.jpg");
    for (const char* bad : {"", "../x", "a/b", "a\\b", "C D", "x.jpg", "의사1", "CD1\n"})
        EXPECT_EQ(stamppicture::PathOf(QString::fromUtf8(bad)), "") << bad;
    G_LogoDir = saved;
}
