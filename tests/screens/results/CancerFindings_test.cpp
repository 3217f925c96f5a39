/*
 * Runs the calls that add, remove and read back a visit's cancer findings against real tables, and
 * checks the exact rows they leave. A test first stores a visit, whose key goes into each later
 * call and whose status decides whether changes are accepted. It then changes findings and
 * compares sorted row strings, or the lines and sites read back. Stomach and liver findings go
 * through AddFinding one kind at a time, while breast readings go through AddReading, which takes
 * both sides at once. Within a test the steps build on each other's rows, so their order matters.
 */
#include "screens/results/CancerFindings.h"
#include "support/DbFixture.h"

#include <gtest/gtest.h>

using namespace canfind;

namespace {

// The visits built here share every key part except the patient number, so that number alone tells
// two visits of a test apart.
class CancerFindingRows : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMCANGMT", "IMCANGNT", "IMCANCCT", "IMCANCNT", "IMCANHMT", "IMCANHNT", "IMCANMNT"};
    }
    // Status "B" leaves the visit open to changes, and "D" makes them come back as Change::Judged.
    // The returned key repeats the stored values in VisitDay's order, so a changed key value has
    // to change in both lists and in visitKey().
    VisitDay visit(const QString& patnum, const QString& status = "B")
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", status}});
        return {patnum, "20250310", "1", "1", "04", "1", "20250310"};
    }
    // Gives a key of the same shape without storing a visit, which is how a test asks for a visit
    // that does not exist.
    static VisitDay visitKey(const QString& patnum) { return {patnum, "20250310", "1", "1", "04", "1", "20250310"}; }
    // "KIND/JUGCOD/LESCOD/CANDAT/JUGNME/LESNME" of the organ's rows, sorted.
    static QStringList rows(const QString& table = "IMCANGNT")
    {
        // In standard SQL one NULL operand makes the whole concatenation NULL, so the two names
        // are coalesced. CANDAT is not, because the rows compared here are expected to carry a
        // date.
        QStringList r = column("QVSOCSD", "SELECT ORDTYP || '/' || JUGCOD || '/' || LESCOD || '/' || CANDAT || '/' || "
                                          "COALESCE(JUGNME, '') || '/' || COALESCE(LESNME, '') FROM " + table);
        // The query has no ORDER BY, so sorting here keeps the comparisons independent of the
        // order in which the engine returns the rows.
        r.sort();
        return r;
    }
    // The same of the breast's rows; a blank date is none there.
    static QStringList breastRows()
    {
        QStringList r = column("QVSOCSD", "SELECT ORDTYP || '/' || JUGCOD || '/' || LESCOD || '/' || "
                                          "COALESCE(CANDAT, '') || '/' || COALESCE(JUGNME, '') || '/' || "
                                          "COALESCE(LESNME, '') FROM IMCANMNT");
        r.sort();
        return r;
    }
    // Ticks are given as 1-based positions: sites({1, 6}) returns all eight sites with C01 and C06
    // ticked. The unticked ones are passed along too, and an empty list gives eight unticked
    // sites, not an empty vector.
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
    // GTEST_SKIP returns from the test body, so nothing below touches the tables unless the
    // fixture is ready.
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    const QString gastritis = QStringLiteral("위염");
    EXPECT_EQ(AddFinding(Organ::Stomach, v, "1", "C02", gastritis, "", sites({}), "20250311"), Change::Done);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C02/ETC/20250311/위염/")});  // blank date: the day of entry

    // Ticking sites on a finding that so far had its ETC row replaces that row with one row per
    // ticked site, here C01 and C06.
    EXPECT_EQ(AddFinding(Organ::Stomach, v, "1", "C02", gastritis, "20250310", sites({1, 6}), "20250311"),
              Change::Done);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("1/C02/C01/20250310/위염/위저부"),
                                   QStringLiteral("1/C02/C06/20250310/위염/대만")}));

    // Unticking one site deletes that row only; the kept row keeps its first date and name.
    AddFinding(Organ::Stomach, v, "1", "C02", QStringLiteral("새이름"), "20250320", sites({1}), "20250311");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C02/C01/20250310/위염/위저부")});
    // The read-back has to agree with the table: C06 was unticked, so C01 alone is left to be
    // ticked again on the screen.
    EXPECT_EQ(StoredSites(Organ::Stomach, v, "1", "C02"), QStringList{"C01"});
}

TEST_P(CancerFindingRows, NormalFindingStoresOneRowWithoutSites)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // Sites 2 and 3 are ticked on purpose. The normal finding C01 ignores them and stores one NOR
    // row with no site name, and the identical second call must not add another.
    AddFinding(Organ::Stomach, v, "2", "C01", QStringLiteral("정상"), "20250310", sites({2, 3}), "20250311");
    AddFinding(Organ::Stomach, v, "2", "C01", QStringLiteral("정상"), "20250310", sites({2, 3}), "20250311");
    EXPECT_EQ(rows(), QStringList{QStringLiteral("2/C01/NOR/20250310/정상/")});
    // NOR is a marker in the site column and not a site, so it is not reported as a stored one.
    EXPECT_TRUE(StoredSites(Organ::Stomach, v, "2", "C01").isEmpty());
    // An empty finding code is refused even with a site ticked, and the row count below shows that
    // nothing was written.
    EXPECT_EQ(AddFinding(Organ::Stomach, v, "2", "", "", "", sites({1}), "20250311"), Change::NoFinding);
    EXPECT_EQ(rows().size(), 1);
}

TEST_P(CancerFindingRows, RemoveTakesEveryRowOfTheFindingInItsKindOnly)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // Three findings that overlap in part: C03 in kind 1 with two sites, C03 again in kind 2, and
    // C04 in kind 1. A removal matching only the code or only the kind would take one of the rows
    // that must stay.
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
    // A judged visit accepts no finding, so the row is added to the open visit and then moved to
    // P2. That gives RemoveFinding something it could delete if it did not check the status.
    exec("QVSOCSD", "UPDATE IMCANGNT SET PATNUM = 'P2'");
    EXPECT_EQ(AddFinding(Organ::Stomach, judged, "1", "C05", "B", "", sites({}), "20250311"), Change::Judged);
    EXPECT_EQ(RemoveFinding(Organ::Stomach, judged, "1", "C03"), Change::Judged);
    EXPECT_EQ(rows(), QStringList{QStringLiteral("1/C03/C01/20250310/A/위저부")});
    // P9 has no row in IMRESVMT, which is reported as Missing and kept apart from a visit that
    // exists but is judged.
    EXPECT_EQ(AddFinding(Organ::Stomach, visitKey("P9"), "1", "C05", "B", "", sites({}), "20250311"),
              Change::Missing);
}

TEST_P(CancerFindingRows, GridLinesCarryDetailsOfTheOrganRowAndEverySite)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // The detail flags are read by position. In CANE11 "NYN1NNNY" the second flag gives the first
    // detail, the "1" in fourth place gives none, and the eighth brings the text of CANE12. CANE21
    // has only its first flag set.
    put("IMCANGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"CANE11", "NYN1NNNY"}, {"CANE12", QStringLiteral("기타소견")},
                     {"CANE21", "YNNNNNNN"}});
    AddFinding(Organ::Stomach, v, "1", "C99", QStringLiteral("기타"), "20250310", sites({2, 7}), "20250311");
    // Same code and name as the finding above but in kind 2, so its details must come from CANE21
    // and not from CANE11.
    AddFinding(Organ::Stomach, v, "2", "C99", QStringLiteral("기타"), "20250310", sites({}), "20250311");
    const std::vector<FindingLine> reading = FindingLines(Organ::Stomach, v, "1");
    ASSERT_EQ(reading.size(), 1u);
    // The date is stored as 20250310 and shown with dashes.
    EXPECT_EQ(reading[0].date, "2025-03-10");
    // Only "Y" counts as a tick; the eighth flag brings the typed text.
    EXPECT_EQ(reading[0].name, QStringLiteral("기타(식도염, 기타소견)"));
    EXPECT_EQ(reading[0].lesionCodes, (QStringList{"C02", "C07"}));
    EXPECT_EQ(reading[0].lesionNames, (QStringList{QStringLiteral("위체부"), QStringLiteral("전벽")}));
    const std::vector<FindingLine> seen = FindingLines(Organ::Stomach, v, "2");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].name, QStringLiteral("기타(식도/위 정맥류)"));
    // The visit has no colorectal rows at all, and the result is an empty list, not an error.
    EXPECT_TRUE(FindingLines(Organ::Colorectal, v, "1").empty());
}

TEST_P(CancerFindingRows, LiverSuspectedCancerShowsItsKindByPosition)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // HCCTP2 holds a single digit, not a row of flags: "3" selects the word shown in brackets
    // after the finding's name. The digit itself comes back in flags, and HCCT22 in value.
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

// The six regions and the typed seventh of one breast, the given ones ticked.
std::vector<Site> breastSites(std::initializer_list<int> ticked, const QString& typed = {})
{
    // These six captions belong to C01 to C06. The seventh site has no fixed caption and is built
    // in the loop from the typed text.
    static const QStringList captions = {"①상외측", "②상내측", "③하외측", "④하내측", "⑤유두하부", "⑥액와부"};
    std::vector<Site> s;
    for (int i = 0; i < 7; ++i) {
        const bool on = std::find(ticked.begin(), ticked.end(), i + 1) != ticked.end();
        // The i < 6 test also guards captions[i], which has no seventh entry. With i = 6 the site
        // becomes C99 and takes the typed caption, so breastSites({7}, "x") ticks C99 with the
        // caption "x".
        s.push_back({i < 6 ? QStringLiteral("C0%1").arg(i + 1) : QStringLiteral("C99"), i < 6 ? captions[i] : typed, on});
    }
    return s;
}

TEST_P(CancerFindingRows, BreastReadingStoresEachSidesSitesWithoutAnEtcRow)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    const QString mass = QStringLiteral("종괴");
    // The cases run in order on one visit and each starts from the rows the previous one left. The
    // second shows the left side's row going, the third empties the table, and the fourth can
    // therefore expect just its own two rows.
    struct Case {
        const char* what;
        QString code;
        std::vector<Site> right, left;
        QStringList rows;
    } cases[] = {
        {"both sides, a typed region on the left", "C02", breastSites({1, 3}), breastSites({7}, QStringLiteral(" 유륜 ")),
         {QStringLiteral("1/C02/C01//종괴/①상외측"), QStringLiteral("1/C02/C03//종괴/③하외측"),
          QStringLiteral("2/C02/C99//종괴/유륜")}},
        {"the right only: the left's rows go", "C02", breastSites({1}), breastSites({}),
         {QStringLiteral("1/C02/C01//종괴/①상외측")}},
        {"no region: the reading's rows go", "C02", breastSites({}), breastSites({}), {}},
        {"normal: one row on each breast, no regions", "C01", breastSites({2}), breastSites({4}),
         {QStringLiteral("1/C01/NOR//종괴/"), QStringLiteral("2/C01/NOR//종괴/")}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMCANMNT WHERE JUGCOD = 'C01'");
        // Side "1" is the right breast and "2" the left, which is the first part of each expected
        // row. The empty date stays empty here, unlike in AddFinding, and the typed region is
        // stored without its surrounding blanks.
        EXPECT_EQ(AddReading(v, c.code, mass, "", {{"1", c.right}, {"2", c.left}}), Change::Done) << c.what;
        EXPECT_EQ(breastRows(), c.rows) << c.what;
    }
    // Starting from an empty table lets the final check prove that neither refused call wrote a
    // row.
    exec("QVSOCSD", "DELETE FROM IMCANMNT");
    EXPECT_EQ(AddReading(v, "", mass, "", {{"1", breastSites({1})}}), Change::NoFinding);
    EXPECT_EQ(AddReading(visit("P2", "D"), "C02", mass, "", {{"1", breastSites({1})}}), Change::Judged);
    EXPECT_TRUE(breastRows().isEmpty());
}

TEST_P(CancerFindingRows, BreastReadingIsRemovedOnBothSidesAndPickedWithItsTypedRegion)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    AddReading(v, "C99", QStringLiteral("석회화"), "20250310", {{"1", breastSites({2, 7}, QStringLiteral("유두"))},
                                                               {"2", breastSites({5})}});
    AddReading(v, "C03", QStringLiteral("낭종"), "20250310", {{"1", breastSites({1})}, {"2", breastSites({})}});
    // Asks for the right side only, so region 5 on the left must not appear among the two sites.
    const std::vector<Site> right = StoredLesions(Organ::Breast, v, "1", "C99");
    // Must be an ASSERT, since right[1] below would be out of range with fewer than two sites.
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(right[1].code, "C99");
    EXPECT_EQ(right[1].caption, QStringLiteral("유두"));
    const std::vector<FindingLine> left = FindingLines(Organ::Breast, v, "2");
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].name, QStringLiteral("석회화"));  // no details on the breast
    EXPECT_EQ(left[0].lesionNames, QStringList{QStringLiteral("⑤유두하부")});

    // An empty kind stands for both breasts: the two C99 rows on the right and the one on the left
    // go in a single call, and the C03 reading stays.
    EXPECT_EQ(RemoveFinding(Organ::Breast, v, {}, "C99"), Change::Done);
    EXPECT_EQ(breastRows(), QStringList{QStringLiteral("1/C03/C01/20250310/낭종/①상외측")});
}

TEST_P(CancerFindingRows, FreeTextBreastReadingsKeepToTheirOwnRows)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    const QString calc = QStringLiteral("석회화"), cyst = QStringLiteral("낭종성");
    // Readings with typed names share the code C99, so the name is what tells one from the other
    // in the calls below.
    ASSERT_EQ(AddReading(v, "C99", calc, "", {{"1", breastSites({1, 2})}}), Change::Done);
    // A second "C99" reading: its unticked boxes leave the first one's sites alone.
    ASSERT_EQ(AddReading(v, "C99", cyst, "", {{"1", breastSites({3})}, {"2", breastSites({4})}}), Change::Done);
    EXPECT_EQ(breastRows(), (QStringList{QStringLiteral("1/C99/C01//석회화/①상외측"), QStringLiteral("1/C99/C02//석회화/②상내측"),
                                         QStringLiteral("1/C99/C03//낭종성/③하외측"), QStringLiteral("2/C99/C04//낭종성/④하내측")}));
    // A site the other reading holds is told, and nothing of the add is written.
    QStringList taken;
    // Site 1 belongs to the first reading, so the whole call is refused. Site 5 is free but is not
    // stored either, which keeps the table at four rows.
    EXPECT_EQ(AddReading(v, "C99", cyst, "", {{"1", breastSites({1, 5})}}, &taken), Change::Taken);
    EXPECT_EQ(taken, QStringList{QStringLiteral("①상외측 (석회화)")});
    EXPECT_TRUE(ReadingRefusal(Change::Taken, taken)->words.endsWith(QStringLiteral("①상외측 (석회화)")));
    EXPECT_EQ(breastRows().size(), 4);
    // Each line shows its own sites; a pick ticks them only.
    const std::vector<FindingLine> right = FindingLines(Organ::Breast, v, "1");
    ASSERT_EQ(right.size(), 2u);
    // The order of the two lines is not assumed: the name decides whether two sites or one are
    // expected.
    for (const FindingLine& l : right)
        EXPECT_EQ(l.lesionNames.size(), l.name == calc ? 2 : 1) << l.name.toStdString();
    // The last argument narrows the lookup to one name. Without it the code C99 alone could not
    // separate the two readings.
    EXPECT_EQ(StoredLesions(Organ::Breast, v, "1", "C99", cyst).size(), 1u);
    // "제외" of one takes its rows only.
    EXPECT_EQ(RemoveFinding(Organ::Breast, v, {}, "C99", cyst), Change::Done);
    EXPECT_EQ(breastRows(), (QStringList{QStringLiteral("1/C99/C01//석회화/①상외측"), QStringLiteral("1/C99/C02//석회화/②상내측")}));
}

TEST_P(CancerFindingRows, RemovingALiverFindingResetsItsDetailsOnly)
{
    if (!ready())
        GTEST_SKIP();
    const VisitDay v = visit("P1");
    // Every detail column starts with a value that differs from its reset value, so each reset
    // below is visible.
    put("IMCANHMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "04"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"HCCTYP", "YYN"}, {"HCCTP2", "2"},
                     {"HCCT21", "YNNNNNNY"}, {"HCCT22", "3"}, {"HCCTP3", "NYNNY"}, {"HCCTX3", QStringLiteral("결절")}});
    const std::vector<Site> segments = {{"C01", QStringLiteral("Ⅰ"), true}, {"C08", QStringLiteral("Ⅷ"), true}};
    AddFinding(Organ::Liver, v, "1", "C06", QStringLiteral("간암의심"), "20250310", segments, "20250311");
    AddFinding(Organ::Liver, v, "1", "C02", QStringLiteral("간경변"), "20250310",
               {{"C03", QStringLiteral("Ⅲ"), true}}, "20250311");
    // Every segment of the kind, of every finding.
    EXPECT_EQ(KindSites(Organ::Liver, v, "1"), (QStringList{"C01", "C03", "C08"}));
    const QString sql = "SELECT HCCTYP || '/' || HCCTP2 || '/' || HCCT21 || '/' || HCCT22 || '/' || HCCTP3 || '/' || "
                        "COALESCE(HCCTX3, '') FROM IMCANHMT";
    // The resets add up from case to case. Removing C06 clears HCCTP2, HCCT21 and HCCT22, C05 then
    // clears HCCTYP, and C99 clears HCCTP3 with its text HCCTX3.
    struct Case {
        const char* code;
        QString after;
    } cases[] = {
        {"C06", QStringLiteral("YYN/0/NNNNNNNN/0/NYNNY/결절")},
        {"C05", QStringLiteral("NNN/0/NNNNNNNN/0/NYNNY/결절")},
        {"C99", QStringLiteral("NNN/0/NNNNNNNN/0/NNNNN/")},
    };
    for (const Case& c : cases) {
        // C05 and C99 were never stored as findings in this test, yet removing them still answers
        // Done and resets their details.
        EXPECT_EQ(RemoveFinding(Organ::Liver, v, "1", c.code), Change::Done) << c.code;
        EXPECT_EQ(column("QVSOCSD", sql), QStringList{c.after}) << c.code;
    }
    // The segments of C06 went with the finding, while C03 remains because it belongs to the
    // finding C02.
    EXPECT_EQ(KindSites(Organ::Liver, v, "1"), QStringList{"C03"});
}

// Bodies written with TEST_P run only once their suite is instantiated, so the fixture needs this
// line.
QVS_BOTH_ENGINES(CancerFindingRows);

}  // namespace
