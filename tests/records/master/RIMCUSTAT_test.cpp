/*
 * Checks the amount kept for a workplace, year and kind: reading by key, rewriting and listing.
 * The year is matched as the text that was stored, without converting between two and four digits,
 * so a caller must use one form for both writing and reading.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMCUSTAT.h"
#include "WorkplaceFixture.h"

#include <array>
#include <initializer_list>

class YearlyAmounts : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMCUSTAT"}; }
};

TEST_P(YearlyAmounts, TheKeyComparesTheTwoDigitYearExactly)
{
    RIMCUSTAT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .CADAMT = "0"});
    RIMCUSTAT r;
    EXPECT_EQ(r.SelectByKey("2023", "C1", "01"), -1);
    // After a miss the amount is null, which keeps "no row" apart from a stored amount of "0".
    EXPECT_TRUE(r.CADAMT.isNull());
    ASSERT_EQ(r.SelectByKey("23", "C1", "01"), 1);
    EXPECT_EQ(r.EXAMYY.text(), "23");
    EXPECT_EQ(r.EXMKND.text(), "01");
    EXPECT_EQ(r.CADAMT.text(), "0");
}

TEST_P(YearlyAmounts, UpdateRewritesTheAmountAndEditStampOnly)
{
    RIMCUSTAT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .CADAMT = "15000"});
    G_UserId = "CLERK";
    // An empty place means the same as none. G_UserId is changed first so that the new edit stamp
    // can be told from the old one.
    RIMCUSTAT().Update({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .CADAMT = "22500.5"}, "");
    RIMCUSTAT().Update({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "02", .CADAMT = "1"});  // no row: nothing
    EXPECT_THROW(RIMCUSTAT().Update({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01"}), db::ConversionError);
    EXPECT_THROW(RIMCUSTAT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "09", .CADAMT = "abc"}),
                 db::ConversionError);
    const auto rs = select("QVSOCSD", "SELECT CADAMT, EDITID FROM IMCUSTAT");
    // Still one row: updating the absent kind 02 and the refused insert of kind 09 added nothing.
    ASSERT_EQ(rs.rows, 1);
    EXPECT_EQ(rs.at(0, 0), "22500.5");
    // The column comes first and the row second in at().
    EXPECT_EQ(rs.at(1, 0), "CLERK");

    G_DbName = "QVSOCS";
    RIMCUSTAT().Insert({.EXAMYY = "23", .CUSTCD = "C1", .EXMKND = "01", .CADAMT = "1"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMCUSTAT"), 1);
}

TEST_P(YearlyAmounts, AWorkplacesListHoldsItsKindsOfThatYearOnly)
{
    for (const auto& [year, cust, kind, amount] :
         std::initializer_list<std::array<const char*, 4>>{{{"2026", "C1", "02", "5000"}},
                                                           {{"2026", "C1", "01", "15000"}},
                                                           {{"2025", "C1", "03", "1"}},
                                                           {{"2026", "C2", "04", "2"}}})
        RIMCUSTAT().Insert({.EXAMYY = year, .CUSTCD = cust, .EXMKND = kind, .CADAMT = amount});
    RIMCUSTAT r;
    ASSERT_EQ(r.ListByWorkplace("2026", "C1"), 2);
    // Kind 02 was inserted before 01, so this order comes from the list itself.
    EXPECT_EQ(r.EXMKND[0], "01");
    EXPECT_EQ(r.CADAMT[0], "15000");
    EXPECT_EQ(r.EXMKND[1], "02");
    EXPECT_EQ(RIMCUSTAT().ListByWorkplace("2024", "C1"), -1);
}

QVS_BOTH_ENGINES(YearlyAmounts);
