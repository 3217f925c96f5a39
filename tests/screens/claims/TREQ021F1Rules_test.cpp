// The result-correction header: the pages by year, kind and oral items, and the
// amounts of a visit read from its charge sums.
#include <gtest/gtest.h>
#include "screens/claims/TREQ021F1Rules.h"
#include "support/DbFixture.h"

TEST(CorrectionPages, FollowTheYearTheKindAndTheOralItems)
{
    using req021::OralPages;
    struct Case {
        int year;
        const char* exmknd;
        bool oral;
        bool older, newer;
        OralPages pages;
        const char* caption;
    };
    const Case cases[] = {
        {2008, "01", false, true, false, OralPages::None, ""},
        {2008, "08", true, true, false, OralPages::Older, "구강"},
        {2009, "01", false, false, true, OralPages::None, ""},
        {2009, "01", true, false, true, OralPages::Adult, "구강"},
        {2009, "08", true, false, true, OralPages::School, "학생구강"},
    };
    for (const Case& c : cases) {
        const req021::Pages p = req021::PagesFor(c.year, c.exmknd, c.oral);
        EXPECT_EQ(p.olderGeneral, c.older) << c.year << c.exmknd;
        EXPECT_EQ(p.newerGeneral, c.newer) << c.year << c.exmknd;
        EXPECT_EQ(p.oral, c.pages) << c.year << c.exmknd << c.oral;
        EXPECT_EQ(p.oralCaption, c.caption) << c.year << c.exmknd << c.oral;
    }
    EXPECT_EQ(req021::ExamYear(" 2009 "), 2009);
    EXPECT_THROW(req021::ExamYear("09년"), claimamt::AmountError);
    EXPECT_THROW(req021::ExamYear(""), claimamt::AmountError);
}

class CorrectionHeader : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMEXAMMT", "QVSITEMT", "IMCUSTMT"}; }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C001"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"DISRAT", "10"}});
        put("QVSITEMT", {{"EXAMYY", "2009"}, {"EXMCOD", "X1"}, {"EXMAMT", "12345"}, {"INSAMT", "0"}});
        put("QVSITEMT", {{"EXAMYY", "2009"}, {"EXMCOD", "OY007"}, {"EXMAMT", "1000"}, {"INSAMT", "0"}});
    }
    static void visitWith(const QString& exmseq, std::initializer_list<std::pair<const char*, const char*>> items)
    {
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", "20090310"}, {"STATUS", "B"},
                         {"CUSTCD", "C001"}, {"EXAMYY", "2009"}});
        int ordnum = 0;
        for (const auto& [code, kndtyp] : items)
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", "20090310"}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "01"}, {"EXMSEQ", exmseq}, {"ORDDAT", "20090310"},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", code}, {"KNDTYP", kndtyp},
                             {"USETYP", "Y"}, {"EXAMYY", "2009"}});
    }
    static VisitDay day(const QString& exmseq) { return {"P1", "20090310", "1", "1", "01", exmseq, "20090310"}; }
};

TEST_P(CorrectionHeader, DiscountsTheWorkplaceShareAndShowsTheOralPages)
{
    visitWith("1", {{"X1", "01"}, {"OY007", "01"}});
    const req021::Header h = req021::LoadHeader(day("1"), "2009", "C001");
    // 12345 + 1000 (fee 7 counts as another code) less 10 %: 12010.5 -> 12011 -> 12010.
    EXPECT_EQ(h.amounts.workplace, 12010);
    EXPECT_EQ(h.amounts.insurer, 0);
    EXPECT_EQ(h.amounts.total, 12010);
    EXPECT_EQ(h.pages.oral, req021::OralPages::Adult);
    EXPECT_TRUE(h.pages.newerGeneral);
}

TEST_P(CorrectionHeader, ASecondRoundsCountedItemAddsTheFeeWithoutCharges)
{
    visitWith("2", {{"LT016", "01"}});
    const req021::Header h = req021::LoadHeader(day("2"), "2009", "C001");
    EXPECT_EQ(h.amounts.workplace, 0);
    EXPECT_EQ(h.amounts.insurer, 4500);
    EXPECT_EQ(h.amounts.total, 4500);
    EXPECT_EQ(h.pages.oral, req021::OralPages::None);
}

TEST_P(CorrectionHeader, ARateThatIsNoNumberIsRefusedWithItsText)
{
    exec("QVSOCSD", "UPDATE IMCUSTMT SET DISRAT = '10%'");
    visitWith("1", {{"X1", "01"}});
    try {
        req021::LoadHeader(day("1"), "2009", "C001");
        ADD_FAILURE();
    } catch (const claimamt::AmountError& e) {
        EXPECT_EQ(e.message(), "'10%'은(는) 숫자가 아닙니다.");
    }
}

QVS_BOTH_ENGINES(CorrectionHeader);
