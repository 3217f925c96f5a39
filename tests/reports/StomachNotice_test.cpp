/*
 * Checks that cancerreport::ReadStomachNotice turns one visit's stomach row, its finding rows and
 * the code names into the texts of a notice. SetUp stores the code names, row() the visit's row
 * and finding() its findings, and a test then reads them back through STOMACH_KEY. The key parts
 * are spelled out in all three places, so a change to one must be made in the others or nothing is
 * found.
 */
#include "reports/StomachNotice.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

namespace {
#define STOMACH_KEY VisitDay("S1", "20250310", "1", "A", "04", "1", "20250310")
}

// The stomach page of the notice from the visit's stomach row and findings.
class StomachNoticeTest : public DbTest {
protected:
    QStringList tables() const override { return {"IMCANGMT", "IMCANGNT", "IMOCODMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The names are UTF-8 literals, so they go through fromUtf8 before they are stored.
        auto code = [](const char* g, const char* c, const char* n, const char* t = "") {
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", QString::fromUtf8(n)},
                             {"DTLTXT", QString::fromUtf8(t)}, {"USETYP", "Y"}});
        };
        // C05 has no GC3 name here, which the gastroscopy case needs for its dropped tissue row.
        code("GC3", "C07", "위암");
        code("GC3", "C99", "기타");
        code("GC4", "S1", "조기위암");
        code("GCJ", "C02", "양성질환");
        code("CDT", "CD1", "박판정", "면허 11");
        code("CDT", "CD2", "최판정", "면허 22");
    }
    // The stomach row of the visit, then the given columns set on it.
    static void row(ColumnValues extra)
    {
        put("IMCANGMT", {{"PATNUM", "S1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}});
        // The column name goes into the text because a placeholder can stand only for a value.
        // Without a WHERE the update reaches every row, so a test calls row() once.
        for (const auto& [column, value] : extra)
            exec("QVSOCSD", QStringLiteral("UPDATE IMCANGMT SET %1 = :V").arg(QLatin1String(column)), {{"V", db::Value::fromText(value)}});
    }
    static void finding(const char* type, const char* jugcod, const char* lescod, const char* jugnme,
                        const char* lesnme)
    {
        put("IMCANGNT", {{"PATNUM", "S1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"ORDTYP", type},
                         {"JUGCOD", jugcod}, {"LESCOD", lescod}, {"CANDAT", "20250310"},
                         {"JUGNME", QString::fromUtf8(jugnme)}, {"LESNME", QString::fromUtf8(lesnme)}});
    }
};

TEST_P(StomachNoticeTest, WithoutARowNothingButTheFrame)
{
    // CD1 has a code row, yet no doctor comes back: without a stomach row the fixed doctor is
    // ignored too.
    const cancerreport::StomachNotice n = cancerreport::ReadStomachNotice(STOMACH_KEY, "CD1");
    EXPECT_FALSE(n.found);
    EXPECT_TRUE(n.findings.isEmpty());
    EXPECT_EQ(n.doctorCode, "");
}

TEST_P(StomachNoticeTest, SeriesBeforeGastroscopyWithFindingsSitesTissueJudgementAndDoctor)
{
    row({{"CANDT1", "20250305"}, {"CANE11", "YNNNNNNY"}, {"CANE12", "직접"}, {"CANDT2", "20250307"},
         {"TISTYP", "C07"}, {"TISTP2", "S1"}, {"TISCA1", "NNY"}, {"JUGTYP", "C02"}, {"JUGDOT", "CD2"},
         {"JUGTXT", "추적 검사"}});
    finding("1", "C02", "C01", "위염", "위저부");
    finding("1", "C02", "C05", "위염", "소만");
    finding("1", "C99", "ETC", "기타", "");
    finding("2", "C03", "C02", "위궤양", "위체부");  // the gastroscopy's, not shown
    const cancerreport::StomachNotice n = cancerreport::ReadStomachNotice(STOMACH_KEY, "");
    ASSERT_TRUE(n.found);
    EXPECT_EQ(n.examName, "위조영촬영술");
    EXPECT_EQ(n.examYear, "2025");
    // Both dates are set, and 0305 from CANDT1 wins over CANDT2.
    EXPECT_EQ(n.examMonthDay, "03월 05일)");
    // The two 위염 findings share one name line and one line of sites. The Y flags first and eighth
    // in CANE11 give the two entries in brackets, the last being the text of CANE12.
    EXPECT_EQ(n.findings, (QStringList{"위염", "▷ 병변위치: 위저부, 소만", "기타 (식도/위 정맥류, 직접)"}));
    EXPECT_TRUE(n.tissueShown);
    EXPECT_EQ(n.tissue, (QStringList{"위암(조기위암)", "반지세포암종"}));
    EXPECT_EQ(n.judgement, "양성질환");
    EXPECT_EQ(n.recommendation, "추적 검사");
    EXPECT_EQ(n.doctorCode, "CD2");  // the row's doctor without a fixed one
    EXPECT_EQ(n.doctorName, "최판정");
    EXPECT_EQ(n.doctorLicence, "면허 22");
}

TEST_P(StomachNoticeTest, GastroscopyAloneOtherJudgementAndUnknownCodes)
{
    // Short flag strings count missing positions as empty.
    row({{"CANDT2", "20250307"}, {"CANE21", "NY"}, {"TISTYP", "C05"}, {"JUGTYP", "C99"}, {"JUGETC", "기타 소견"},
         {"JUGDOT", "CD2"}});
    finding("2", "C99", "ETC", "기타", "");
    const cancerreport::StomachNotice n = cancerreport::ReadStomachNotice(STOMACH_KEY, "CD9");
    EXPECT_EQ(n.examName, "위내시경");
    EXPECT_EQ(n.findings, (QStringList{"기타 (식도염)"}));
    EXPECT_FALSE(n.tissueShown);  // neither code known: the row is dropped
    // The dropped row still leaves one empty entry, not an empty list.
    EXPECT_EQ(n.tissue, QStringList{""});
    EXPECT_EQ(n.judgement, "기타 소견");
    EXPECT_EQ(n.doctorCode, "CD9");  // the fixed doctor, without a code row
    EXPECT_EQ(n.doctorName, "");
}

QVS_BOTH_ENGINES(StomachNoticeTest);
