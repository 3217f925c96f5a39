// The bulk item tools: the charge adjustment as a table of cases, the addition
// and removal of an item on a small visit fixture of both engines.
#include "platform/db/Errors.h"
#include "screens/reception/TIMD060F1Rules.h"
#include "support/DbFixture.h"
#include <QDate>

namespace {

using imd060::ChargeGroupSum;
using imd060::VisitAmounts;

TEST(BulkItemCharges, AdjustedAmounts)
{
    struct Case {
        const char* what;
        std::vector<ChargeGroupSum> sums;
        bool basicItem, workplacePays, paidAtDesk;
        double rate;
        VisitAmounts expected;
    };
    const std::vector<Case> cases = {
        {"no priced items", {}, false, false, false, 10, {0, 0, 0}},
        {"ordinary items, rounded to tens", {{"EXMSUM", 12345, 6785}}, false, false, false, 0, {19140, 12350, 6790}},
        // 33,333 at 10 %: 29,999.7 rounds to 30,000, which stays in tens.
        {"discount then tens", {{"EXMSUM", 33333, 0}}, false, false, false, 10, {30000, 30000, 0}},
        {"basic and special net", {{"OY001", 999, 4000}, {"OY211", 10000, 999}}, false, false, false, 0,
         {10000, 6000, 4000}},
        {"only basic goes to insurance", {{"Y1009", 999, 4000}}, false, false, false, 0, {4000, 0, 4000}},
        {"only special goes to the workplace", {{"Y1008", 3000, 999}}, false, false, false, 0, {3000, 3000, 0}},
        // Adding "Y0008" counts every group as basic: only insurance sums remain.
        {"basic item counts all rows as basic", {{"EXMSUM", 5000, 2000}, {"OY211", 8000, 1000}}, true, false, false,
         0, {3000, 0, 3000}},
        {"workplace pays the insurance share", {{"EXMSUM", 3000, 22000}}, false, true, false, 0, {25000, 25000, 0}},
        {"paid at the desk: no discount, no workplace share", {{"EXMSUM", 35000, 0}}, false, false, true, 10,
         {35000, 0, 0}},
        // A special sum below the basic one leaves a negative workplace share, kept with its sign.
        {"negative workplace share keeps its sign", {{"OY001", 0, 5000}, {"OY211", 3000, 0}}, false, false, false, 0,
         {3000, -2000, 5000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imd060::AdjustedAmounts(c.sums, c.basicItem, c.workplacePays, c.paidAtDesk, c.rate), c.expected)
            << c.what;
}

class BulkItemTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMEXAMMT", "IMMAGAMT", "IMRECEMT", "IMCUSTMT", "IMCCODMT", "QVSITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        today = QDate::currentDate().toString("yyyyMMdd");
        year = today.left(4);
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "10"}});
        visit("P1", "01");
        visit("P1", "02");  // the examinee's other visit of the day
        price("B003017", 20000);
        price("L2001", 5000);
        row("P1", "01", 1, "B003017");
        row("P1", "02", 3, "B003017");  // numbered after the other visit's rows
        // A charge row already written today.
        put("IMMAGAMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", "1"}, {"PKGAMT", "0"}, {"CSTAMT", "0"},
                         {"PADAMT", "0"}, {"REMARK", "접수자료"}});
    }
    void visit(const char* patnum, const char* knd)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", knd},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"CUSTYP", "N"},
                         {"RCPTYP", "N"}, {"PKGCOD", "P01"}, {"PKGNME", "일반"}, {"PKGAMT", "18000"},
                         {"CSTAMT", "18000"}, {"INSAMT", "0"}, {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"},
                         {"EXAMYY", year}});
    }
    void price(const char* code, int amount)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", code}, {"EXMNME", code}, {"SLIPCD", "L10"},
                         {"ROOMCD", "R1"}, {"EXMAMT", QString::number(amount)}, {"INSAMT", "0"}, {"USETYP", "Y"}});
    }
    void row(const char* patnum, const char* knd, int ordnum, const char* code)
    {
        put("IMEXAMMT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", knd},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"ORDNUM", QString::number(ordnum)},
                         {"EXMCOD", code}, {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"}, {"EXAMYY", year}});
    }
    imd060::ListedVisit listed() const
    {
        imd060::ListedVisit v;
        v.key = {"P1", today, "1", "A", "01", "1", today};
        v.PATNME = "김검진";
        v.PKGCOD = "P01";
        v.PKGNME = "일반";
        v.CUSTCD = "C1";
        v.STATUS = "B";
        v.CUSTYP = v.RCPTYP = "N";
        v.EXAMYY = year;
        v.PKGAMT = v.CSTAMT = "18000";
        v.INSAMT = v.CADAMT = v.IADAMT = "0";
        v.PADAMT = "-500";
        return v;
    }
    imd060::ChosenItem item() const { return imd060::ItemOfYear("L2001", "간기능", "D", "01", today); }
    QStringList charges()
    {
        return column("QVSOCSD",
                      "SELECT CAST(ORDNUM AS INTEGER) || ':' || CAST(PKGAMT AS INTEGER) || '/' || "
                      "CAST(CSTAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) || ':' || REMARK FROM IMMAGAMT "
                      "WHERE EXMKND = '01' ORDER BY ORDNUM");
    }
    QString amounts()
    {
        return column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) || '/' || CAST(CSTAMT AS INTEGER) || '/' || "
                                 "CAST(INSAMT AS INTEGER) FROM IMRESVMT WHERE EXMKND = '01'")
            .value(0);
    }
    QStringList items()
    {
        return column("QVSOCSD", "SELECT EXMCOD || ':' || CAST(ORDNUM AS INTEGER) || ':' || COALESCE(ROMCOD, '') || "
                                 "':' || COALESCE(SLIPCD, '') FROM IMEXAMMT WHERE EXMKND = '01' ORDER BY ORDNUM");
    }
    QString today, year;
};

TEST_P(BulkItemTest, AdditionWritesItemBothChargeRowsAndAmounts)
{
    const imd060::ChangeOutcome out = imd060::AddItem(listed(), item(), today);
    EXPECT_EQ(out.result, imd060::VisitChange::Changed);
    EXPECT_TRUE(out.itemTouched);
    // Numbered after the examinee's rows of the day on both visits; room and slip of the year.
    EXPECT_EQ(items(), QStringList({"B003017:1::", "L2001:4:R1:L10"}));
    // 25,000 of list prices less 10 %.
    EXPECT_EQ(amounts(), "22500/22500/0");
    // The reversal negates the old amounts as numbers, a negative one included.
    EXPECT_EQ(charges(), QStringList({"1:0/0/0:접수자료", "2:-18000/-18000/500:검사항목추가 - 간기능(L2001)",
                                      "3:22500/22500/-500:검사항목추가 - 간기능(L2001)"}));

    // Added again: no second row, but both charge rows all the same (they cancel).
    const imd060::ChangeOutcome again = imd060::AddItem(listed(), item(), today);
    EXPECT_FALSE(again.itemTouched);
    EXPECT_EQ(items().size(), 2);
    EXPECT_EQ(charges().size(), 5);
}

TEST_P(BulkItemTest, RemovalDeletesEveryRowOfTheItem)
{
    row("P1", "01", 7, "L2001");
    row("P1", "01", 8, "L2001");
    const imd060::ChangeOutcome out = imd060::RemoveItem(listed(), item(), today);
    EXPECT_TRUE(out.itemTouched);
    EXPECT_EQ(items(), QStringList({"B003017:1::"}));
    EXPECT_EQ(amounts(), "18000/18000/0");
    EXPECT_EQ(charges().value(1), "2:-18000/-18000/500:검사항목삭제 - 간기능(L2001)");
    EXPECT_EQ(charges().value(2), "3:18000/18000/-500:검사항목추가 - 간기능(L2001)");

    const imd060::ChangeOutcome none = imd060::RemoveItem(listed(), item(), today);
    EXPECT_FALSE(none.itemTouched);
    EXPECT_EQ(charges().size(), 5);
}

TEST_P(BulkItemTest, PaidVisitsAndBadAmountsAreLeftAlone)
{
    imd060::ListedVisit bad = listed();
    bad.CSTAMT = "18,0a0";
    const imd060::ChangeOutcome refused = imd060::AddItem(bad, item(), today);
    EXPECT_EQ(refused.result, imd060::VisitChange::BadAmount);
    EXPECT_FALSE(refused.message.isEmpty());

    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "1000"}});
    const imd060::ChangeOutcome paid = imd060::AddItem(listed(), item(), today);
    EXPECT_EQ(paid.result, imd060::VisitChange::Paid);
    EXPECT_EQ(paid.message, "수납내역이 있습니다");
    EXPECT_EQ(imd060::RemoveItem(listed(), item(), today).result, imd060::VisitChange::Paid);

    EXPECT_EQ(items().size(), 1);
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(amounts(), "18000/18000/0");
}

TEST_P(BulkItemTest, OneVisitsChangeIsOneTransaction)
{
    imd060::ListedVisit v = listed();
    v.STATUS = "BB";  // too wide for the charge rows, written last
    EXPECT_THROW(imd060::AddItem(v, item(), today), db::WidthError);
    EXPECT_EQ(items().size(), 1);
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(amounts(), "18000/18000/0");
}

TEST_P(BulkItemTest, ContractGroupFixesThePrices)
{
    put("IMCCODMT", {{"CUSTCD", "C1"}, {"GRPCOD", "PKG"}, {"DTLCOD", "G1"}, {"PKGAMT", "50000"}, {"CSTAMT", "30000"},
                     {"INSAMT", "20000"}});
    imd060::ListedVisit v = listed();
    v.PKAGRP = "G1";
    EXPECT_EQ(imd060::AdjustCharges(v, 10, false), (VisitAmounts{50000, 30000, 20000}));
    v.PKAGRP = "G2";
    EXPECT_EQ(imd060::AdjustCharges(v, 10, false), (VisitAmounts{0, 0, 0}));
    EXPECT_EQ(imd060::DiscountRate("C1"), 10);
    EXPECT_EQ(imd060::DiscountRate("NONE"), 0);
}

QVS_BOTH_ENGINES(BulkItemTest);

}  // namespace
