#include "screens/results/CancerFindings.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace canfind;

namespace {

class CancerFindingRows : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT"};
    }
    VisitDay visit(const QString& patnum, const QString& status = "B")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status}});
        return {patnum, "20250310", "1", "1", "04", "1", "20250310"};
    }
    static VisitDay visitKey(const QString& patnum) { return {patnum, "20250310", "1", "1", "04", "1", "20250310"}; }
    // "KIND/JUGCOD/LESCOD/CANDAT/JUGNME/LESNME" of the organ's rows, sorted.
    static QStringList rows(const QString& table = "IMCANGNT")
    {
        QStringList r = column("QVSOCSD", "SELECT ORDTYP || '/' || JUGCOD || '/' || LESCOD || '/' || CANDAT || '/' || "
                                          "COALESCE(JUGNME, '') || '/' || COALESCE(LESNME, '') FROM " + table);
        r.sort();
        return r;
    }
    static std::vector<Site> sites(std::initializer_list<int> ticked)
    {
        static const QStringList captions = {"위저부", "위체부", "위전정부", "위분문부", "소만", "대만", "전벽", "후벽"};
        std::vector<Site> s;
        for (int i = 0; i < captions.size(); ++i)
            s.push_back({QStringLiteral("C0%1").arg(i + 1), captions[i],
                         std::find(ticked.begin(), ticked.end(), i + 1) != ticked.end()});
        return s;
    }
};

TEST_P(CancerFindingRows, AddStoresTickedSitesAndAnEtcRowOnlyWithoutThem)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    const QString gastritis = QStringLiteral("위염");
    EXPECT_EQ(AddFinding(Organ::Stomach, v, "1", "C02", gastritis, "", sites({}), "20250311"), Change::Done);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C02/ETC/20250311/위염/")});  // blank date: the day of entry

    EXPECT_EQ(AddFinding(Organ::Stomach, v, "1", "C02", gastritis, "20250310", sites({1, 6}), "20250311"),
              Change::Done);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1/C02/C01/20250310/위염/위저부"),
                                   QStringLiteral("1/C02/C06/20250310/위염/대만")}));

    // Unticking one site deletes that row only; the kept row keeps its first date and name.
    AddFinding(Organ::Stomach, v, "1", "C02", QStringLiteral("새이름"), "20250320", sites({1}), "20250311");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C02/C01/20250310/위염/위저부")});
    EXPECT_EQ(StoredSites(Organ::Stomach, v, "1", "C02"), QStringList{"C01"});
}

TEST_P(CancerFindingRows, NormalFindingStoresOneRowWithoutSites)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    AddFinding(Organ::Stomach, v, "2", "C01", QStringLiteral("정상"), "20250310", sites({2, 3}), "20250311");
    AddFinding(Organ::Stomach, v, "2", "C01", QStringLiteral("정상"), "20250310", sites({2, 3}), "20250311");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2/C01/NOR/20250310/정상/")});
    EXPECT_TRUE(StoredSites(Organ::Stomach, v, "2", "C01").isEmpty());
    EXPECT_EQ(AddFinding(Organ::Stomach, v, "2", "", "", "", sites({1}), "20250311"), Change::NoFinding);
    EXPECT_EQ(rows().size(), 1);
}

TEST_P(CancerFindingRows, RemoveTakesEveryRowOfTheFindingInItsKindOnly)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    AddFinding(Organ::Stomach, v, "1", "C03", "A", "20250310", sites({1, 2}), "20250311");
    AddFinding(Organ::Stomach, v, "2", "C03", "A", "20250310", sites({}), "20250311");
    AddFinding(Organ::Stomach, v, "1", "C04", "B", "20250310", sites({}), "20250311");
    EXPECT_EQ(RemoveFinding(Organ::Stomach, v, "1", "C03"), Change::Done);
    EXPECT_EQ(rows(), (QStringList{"1/C04/ETC/20250310/B/", "2/C03/ETC/20250310/A/"}));
}

TEST_P(CancerFindingRows, JudgedVisitRefusesEveryChange)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay open = visit("P1"), judged = visit("P2", "D");
    AddFinding(Organ::Stomach, open, "1", "C03", "A", "20250310", sites({1}), "20250311");
    exec("QVSOCSD", "UPDATE IMCANGNT SET PATNUM = 'P2'");
    EXPECT_EQ(AddFinding(Organ::Stomach, judged, "1", "C05", "B", "", sites({}), "20250311"), Change::Judged);
    EXPECT_EQ(RemoveFinding(Organ::Stomach, judged, "1", "C03"), Change::Judged);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C03/C01/20250310/A/위저부")});
    EXPECT_EQ(AddFinding(Organ::Stomach, visitKey("P9"), "1", "C05", "B", "", sites({}), "20250311"),
              Change::Missing);
}

TEST_P(CancerFindingRows, GridLinesCarryDetailsOfTheOrganRowAndEverySite)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    put("IMCANGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"CANE11", "NYN1NNNY"}, {"CANE12", QStringLiteral("기타소견")},
                     {"CANE21", "YNNNNNNN"}});
    AddFinding(Organ::Stomach, v, "1", "C99", QStringLiteral("기타"), "20250310", sites({2, 7}), "20250311");
    AddFinding(Organ::Stomach, v, "2", "C99", QStringLiteral("기타"), "20250310", sites({}), "20250311");
    const std::vector<FindingLine> reading = FindingLines(Organ::Stomach, v, "1");
    ASSERT_EQ(reading.size(), 1u);
    EXPECT_EQ(reading[0].date, "2025-03-10");
    // Only "Y" counts as a tick; the eighth flag brings the typed text.
    EXPECT_EQ(reading[0].name, QStringLiteral("기타(식도염, 기타소견)"));
    EXPECT_EQ(reading[0].lesionCodes, (QStringList{"C02", "C07"}));
    EXPECT_EQ(reading[0].lesionNames, (QStringList{QStringLiteral("위체부"), QStringLiteral("전벽")}));
    const std::vector<FindingLine> seen = FindingLines(Organ::Stomach, v, "2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, QStringLiteral("기타(식도/위 정맥류)"));
    EXPECT_TRUE(FindingLines(Organ::Colorectal, v, "1").empty());
}

TEST_P(CancerFindingRows, LiverSuspectedCancerShowsItsKindByPosition)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    put("IMCANHMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"HCCTP2", "3"}, {"HCCT22", "25"}});
    AddFinding(Organ::Liver, v, "1", "C06", QStringLiteral("간암의심"), "20250310", sites({}), "20250311");
    const std::vector<FindingLine> lines = FindingLines(Organ::Liver, v, "1");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, QStringLiteral("간암의심(대종괴형)"));
    EXPECT_EQ(lines[0].flags, "3");
    EXPECT_EQ(lines[0].value, "25");
    EXPECT_TRUE(rows().isEmpty());  // the stomach's table is untouched
    EXPECT_EQ(rows("IMCANHNT"), QStringList{QStringLiteral("1/C06/ETC/20250310/간암의심/")});
}

QVS_BOTH_ENGINES(CancerFindingRows);

}  // namespace
