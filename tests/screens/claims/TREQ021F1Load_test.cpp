// The result-correction grids read from a visit: marks, references and the
// fasting note of the entry rows, the text rows with the written score text, the
// judgement lines with their names, the finding picks of the chest X-ray.
#include <gtest/gtest.h>
#include "screens/claims/TREQ021F1Rules.h"
#include "support/DbFixture.h"

// Seeds one 2009 visit in the test database and checks what the loaders of the correction screen
// make of it; the score text is checked first and needs no database. The fixture's item() puts a
// master row and a result row together, and day() names that same visit, so a loader called with
// day() finds what item() and put() stored. Rows are compared by position, so the order of the
// item() calls matters. Loading the text rows also writes: the score text ends up on the visit,
// and the test reads it back from the table.
TEST(CorrectionScores, ShowEachPackageAsAPercentWithoutTrailingZeros)
{
    // The triple is name, maximum, score: 30 of 40 and 12 of 16 both give 75, shown without a
    // decimal.
    EXPECT_EQ(req021::ScoreText({{"소음", "40", "30"}, {"분진", "16", "12"}}), "소음(75%), 분진(75%)");
    // 7 of 12 is 58.33, cut to one decimal.
    EXPECT_EQ(req021::ScoreText({{"소음", "12", "7"}}), "소음(58.3%)");
    // A maximum of zero or one that is no number gives 0% instead of a division; the package still
    // appears in the text.
    EXPECT_EQ(req021::ScoreText({{"소음", "0", ""}, {"분진", "x", "3"}}), "소음(0%), 분진(0%)");
    EXPECT_EQ(req021::ScoreText({}), "");
}

class CorrectionGrids : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMEXAMMT", "QVSITEMT", "IMOCODMT", "IMJUDGMT", "IMJUDGNT", "IMEXRAYT",
                "IMRESVPT", "IMOCODET", "IMPOLL1T"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        // The group that the items point to with PRNGRP.
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "G1"}, {"DTLNME", "계측"}, {"DTLSEQ", "1"}});
    }
    // An item of the master and its row on the visit, in the order they are given.
    void item(const char* code, const char* type, const char* result, const char* low = "", const char* high = "",
              const char* kndtyp = "02", const char* femaleLow = nullptr)
    {
        // The counter gives ORDNUM 1, 2, 3 and a PRNSEQ padded to three digits, so that as text
        // "010" still sorts after "009".
        const QString order = QString::number(++order_);
        // The woman's lower bound is the man's unless femaleLow is given; the upper bound is the
        // same for both.
        put("QVSITEMT", {{"EXAMYY", "2009"}, {"EXMCOD", code}, {"EXMNMK", QString("항목") + code},
                         {"RSLTYP", type}, {"MALELP", low}, {"MALEHP", high},
                         {"FELELP", femaleLow ? femaleLow : low}, {"FELEHP", high}, {"RSTUNT", "mg"},
                         {"EXMAMT", "12345"}, {"INSAMT", "6780"}, {"PRNGRP", "G1"},
                         {"PRNSEQ", order.rightJustified(3, '0')}, {"CHATYP", "Y"}});
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"ORDNUM", order},
                         {"EXMCOD", code}, {"RSLTYP", type}, {"RESLT1", result}, {"KNDTYP", kndtyp},
                         {"USETYP", "Y"}, {"EXAMYY", "2009"}});
    }
    // Must match the key columns that item() and the put() calls below write, or the loaders find
    // no rows.
    static VisitDay day() { return {"P1", "20090310", "1", "1", "01", "1", "20090310"}; }
    int order_ = 0;
};

TEST_P(CorrectionGrids, EntryRowsMarkOnlyWhatIsANumberOrANormalWord)
{
    // The fasting flag 2 is what turns the name of the glucose row after it into the one with
    // "식후2시간".
    item("OB002", "D", "2");
    item("L0MC3711", "D", "95", "70", "110");
    // The sign is skipped for the comparison: 0.5 is below 1, yet the cell keeps showing "<0.5".
    // Its kind "01" is used for the amount checks further down.
    item("XLOW", "D", "<0.5", "1", "5", "01", "0.1");
    // The trailing star is ignored in the same way: 7 is above 5.
    item("XHIGH", "D", "7*", "1", "5");
    item("XNEG", "D", "neg", "1", "5");
    item("XBAD", "D", "없음", "1", "5");
    // With no upper bound the range is shown as "1" without the tilde, and the row stays unmarked.
    item("XNOHI", "D", "3", "1", "");
    item("XBADBOUND", "D", "3", "한", "5");
    // Result and normal word are both brought to a sign before they are compared: "Negative" and
    // "음성" become "-" and agree, while "양성" becomes "+" and is marked. A word has no side, so the
    // mark stands alone.
    item("XW1", "W", "Negative", "음성");
    item("XW2", "W", "양성", "음성");
    // An empty AGE result is filled with the age handed to the loader, here 47.
    item("AGE", "D", "");
    struct Case {
        const char *name, *range, *result, *side, *mark;
    };
    const Case cases[] = {
        {"항목OB002", "", "2", "", ""},
        {"항목L0MC3711(식후2시간)", "70~110", "95", "", ""},
        {"항목XLOW", "1~5", "<0.5", "Low", "◀"},
        {"항목XHIGH", "1~5", "7*", "High", "▶"},
        {"항목XNEG", "1~5", "neg", "", ""},
        {"항목XBAD", "1~5", "없음", "", ""},
        {"항목XNOHI", "1", "3", "", ""},
        {"항목XBADBOUND", "한~5", "3", "", ""},
        {"항목XW1", "-", "-", "", ""},
        {"항목XW2", "-", "+", "", "◀"},
        {"항목AGE", "", "47", "", ""},
    };
    const std::vector<req021::EntryRow> rows = req021::LoadEntryRows(day(), "M", "47");
    // Stops the test on a wrong count, since the loop indexes cases with the row number.
    ASSERT_EQ(rows.size(), std::size(cases));
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_EQ(rows[i].name, c.name) << i;
        EXPECT_EQ(rows[i].range, c.range) << c.name;
        EXPECT_EQ(rows[i].result, c.result) << c.name;
        EXPECT_EQ(rows[i].side, c.side) << c.name;
        EXPECT_EQ(rows[i].mark, c.mark) << c.name;
        EXPECT_EQ(rows[i].ORDNUM, QString::number(i + 1)) << c.name;
    }
    EXPECT_EQ(rows[1].typeName, "숫자");
    EXPECT_EQ(rows[8].typeName, "문자");
    // Kind "01" shows the list amount as the workplace's; any other the insurer's.
    EXPECT_EQ(rows[2].workplaceAmount, "12,345");
    EXPECT_EQ(rows[2].insurerAmount, "");
    EXPECT_EQ(rows[3].workplaceAmount, "");
    EXPECT_EQ(rows[3].insurerAmount, "6,780");

    // A woman's bounds: 0.5 is not below 0.1.
    const std::vector<req021::EntryRow> hers = req021::LoadEntryRows(day(), "F", "47");
    // The same stored row as before, read with the other sex: the shown range changes along with
    // the comparison.
    EXPECT_EQ(hers[2].range, "0.1~5");
    EXPECT_EQ(hers[2].mark, "");
}

TEST_P(CorrectionGrids, GlucoseNamesTheFastingFlagBeforeIt)
{
    // A flag of "0" or "-" reads as before the meal and "2" as two hours after it. Another value,
    // or no OB002 row at all (nullptr), leaves the plain name.
    const struct {
        const char* fasting;
        const char* name;
    } cases[] = {{"0", "항목L0MC3711(식전)"}, {"-", "항목L0MC3711(식전)"}, {"2", "항목L0MC3711(식후2시간)"},
                 {"x", "항목L0MC3711"}, {nullptr, "항목L0MC3711"}};
    for (const auto& c : cases) {
        // item() adds to both tables, so they are emptied before the next case puts the same codes
        // again.
        exec("QVSOCSD", "DELETE FROM IMEXAMMT");
        exec("QVSOCSD", "DELETE FROM QVSITEMT");
        order_ = 0;
        if (c.fasting)
            item("OB002", "D", c.fasting);
        item("L0MC3711", "D", "95");
        const auto rows = req021::LoadEntryRows(day(), "M", "47");
        // The glucose item is put last, so it is the last row whether or not a flag row stands
        // before it.
        EXPECT_EQ(rows.back().name, c.name) << (c.fasting ? c.fasting : "none");
    }
}

TEST_P(CorrectionGrids, TextRowsWriteTheScoreTextOfTheQuestionnaire)
{
    item("G2101", "T", "", "", "", "01");
    item("OY116", "T", "", "", "", "02");
    // The blank before the line break is there on purpose: the one-line form drops it and joins
    // the two lines with "//".
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT2 = :T, RESLT3 = :U WHERE EXMCOD = 'G2101'",
         {{"T", db::Value::fromText("정상 소견 \r\n재검 필요")}, {"U", db::Value::fromText("판독의 메모")}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "N1"}, {"PKGNME", "소음"}, {"ORDDAT", "20090310"}});
    // The NXP code rows tie the package N1 to its three questions. Q3 is answered with "x", which
    // is no number, so it counts neither in the points nor in the maximum.
    for (const char* q : {"Q1", "Q2", "Q3"}) {
        put("IMOCODET", {{"GRPCOD", "NXP"}, {"DTLCOD", "N1"}, {"DTLCD2", q}});
        put("IMPOLL1T", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"QUECOD", q},
                         {"QUENME", "문항"}, {"QUEVAL", q == QString("Q3") ? "x" : "3"}});
    }
    const std::vector<req021::TextRow> rows = req021::LoadTextRows(day());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].EXMCOD, "G2101");
    EXPECT_EQ(rows[0].oneLine, "정상 소견//재검 필요");
    EXPECT_EQ(rows[0].RESLT3, "판독의 메모");
    EXPECT_EQ(rows[0].workplaceAmount, "12,345");
    // Two answered questions of 3 points: 6 of 8.
    EXPECT_EQ(rows[1].RESLT2, "소음(75%)");
    EXPECT_EQ(rows[1].insurerAmount, "6,780");
    // The loader stored the text in the item's RESLT2, so opening the grid changes the visit's
    // data.
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT2 FROM IMEXAMMT WHERE EXMCOD = 'OY116'"), QStringList{"소음(75%)"});
}

TEST_P(CorrectionGrids, JudgementLinesCarryTheirFactorAndCodeNames)
{
    auto line = [](const char* jugcod, const char* relcod, const char* wokcod) {
        put("IMJUDGMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"JUGCOD", jugcod},
                         {"JUGNME", QString("소견") + jugcod}, {"JUGTYP", "C1"}, {"JUGTXT", "추적검사"},
                         {"PKGTYP", "02"}, {"WOKCOD", wokcod}, {"DISCOD", "D1"}, {"RELCOD", relcod},
                         {"PKGCOD", "N1"}});
    };
    // Put in reverse, so that finding J1 first below shows the lines are sorted by code and not by
    // insertion.
    line("J2", "R2", "W1");
    line("J1", "R1", "W9");
    auto nox = [](const char* jugcod, const char* type, const char* code, const char* name) {
        put("IMJUDGNT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"JUGCOD", jugcod},
                         {"NOXTYP", type}, {"NOXCOD", code}, {"NOXNME", name}});
    };
    // NOXTYP "1" rows feed noxNames and "2" rows feed followUps. Both lists come out in name
    // order, not in the order put here, and blanks inside a name are dropped: "추적 관찰" becomes
    // "추적관찰".
    nox("J1", "1", "N2", "소음");
    nox("J1", "1", "N1", "분진");
    nox("J1", "2", "F1", "추적 관찰");
    nox("J1", "2", "F2", "보호구 착용");
    // W9 is left out on purpose: a line whose code has no row must still load, with an empty name.
    for (const auto& [g, c, n] : {std::tuple{"WOK", "W1", "가능"}, std::tuple{"DIS", "D1", "난청"},
                                   std::tuple{"REL", "R1", "직업병"}, std::tuple{"REL", "R2", "일반질병"}})
        put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"USETYP", "Y"}});
    const std::vector<req021::JudgementRow> rows = req021::LoadJudgementRows(day());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].JUGCOD, "J1");
    EXPECT_EQ(rows[0].noxNames, "분진+소음");
    EXPECT_EQ(rows[0].followUps, "보호구착용+추적관찰");
    EXPECT_EQ(rows[0].workFitness, "");  // W9 has no code row
    EXPECT_EQ(rows[0].disease, "난청");
    EXPECT_EQ(rows[0].related, "직업병");
    EXPECT_EQ(rows[1].JUGCOD, "J2");
    EXPECT_EQ(rows[1].workFitness, "가능");
    EXPECT_EQ(rows[1].noxNames, "");
    EXPECT_EQ(rows[1].JUGNME, "소견J2");
}

TEST_P(CorrectionGrids, FindingPicksMarkTheStoredXrayFindings)
{
    // The picks are the code rows of the group, whether stored on the visit or not; DTLTYP travels
    // with them.
    for (const auto& [c, t, n] : {std::tuple{"X01", "A", "정상"}, std::tuple{"X02", "B", "폐결핵"}})
        put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", c}, {"DTLTYP", t}, {"DTLNME", n}, {"USETYP", "Y"}});
    put("IMEXRAYT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20090310"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X02"}});
    // The stored flag depends on the group's code, the item and the visit together: X02 is stored
    // for G2101, X01 is not.
    const auto picks = req021::LoadFindingPicks("XRA", "G2101", day());
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].DTLNME, "정상");
    EXPECT_FALSE(picks[0].stored);
    EXPECT_EQ(picks[1].DTLTYP, "B");
    EXPECT_TRUE(picks[1].stored);
    // Another item marks nothing.
    EXPECT_FALSE(req021::LoadFindingPicks("XRA", "G2102", day())[1].stored);
}

// TEST_P cases need an instantiation to run; this line supplies it for the fixture.
QVS_BOTH_ENGINES(CorrectionGrids);
