// The bulk item tools: the charge adjustment as a table of cases, the addition
// and removal of an item on a small visit fixture of both engines.
#include "platform/db/Errors.h"
#include "screens/reception/TIMD060F1Rules.h"
#include "support/DbFixture.h"
#include <QDate>
#include <tuple>

namespace {

using imd060::ChargeGroupSum;
using imd060::VisitAmounts;

// Each result reads total, workplace share, insurance share. The two numbers of a ChargeGroupSum
// feed the workplace and the insurance share in that order, and the rate is a percentage.
TEST(BulkItemCharges, AdjustedAmounts)
{
    // The cases are filled by position, so the order of these fields is part of the table:
    // swapping two of the flags would still compile and silently change what a row tests.
    struct Case {
        const char* what;
        std::vector<ChargeGroupSum> sums;
        bool basicItem, workplacePays, paidAtDesk;
        double rate;
        VisitAmounts expected;
    };
    // Shares are rounded to tens one by one and then added: 12,345 and 6,785 become 12,350 and
    // 6,790, together 19,140, whereas rounding their sum would give 19,130. In the basic and
    // special rows each 999 sits in the column that must be ignored. With both present, the
    // workplace pays the special sum less the basic one: 10,000 - 4,000 = 6,000, and the total
    // stays 10,000.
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
    // The label is streamed into the failure message, since the amounts alone wouldn't tell which
    // row failed.
    for (const Case& c : cases)
        EXPECT_EQ(imd060::AdjustedAmounts(c.sums, c.basicItem, c.workplacePays, c.paidAtDesk, c.rate), c.expected)
            << c.what;
}

// The fixture is one examinee with two visits on the same day, kinds "01" and "02". The tests
// change only the first. The second is there to show that order numbers are counted over the whole
// day, and the readers below leave it out by filtering on EXMKND.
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
        // Dates are kept as yyyyMMdd text, so the first four characters are the year under which
        // the item prices are stored.
        today = QDate::currentDate().toString("yyyyMMdd");
        year = today.left(4);
        // The 10 % discount turns the 20,000 of the one item on visit "01" into the 18,000 that
        // visit() stores, so the fixture starts with consistent amounts.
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
    // PADAMT is negative on purpose: a reversal that merely put a minus sign before the text would
    // break on it.
    void visit(const char* patnum, const char* knd)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", knd},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"CUSTYP", "N"},
                         {"RCPTYP", "N"}, {"PKGCOD", "P01"}, {"PKGNME", "일반"}, {"PKGAMT", "18000"},
                         {"CSTAMT", "18000"}, {"INSAMT", "0"}, {"CADAMT", "0"}, {"PADAMT", "-500"}, {"IADAMT", "0"},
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
    // A copy of the visit as a list would hold it, amounts as text. It has to agree with visit().
    // It is not refreshed after a change, which the repeated addition below relies on.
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
    // One line per charge row: number, then PKGAMT/CSTAMT/PADAMT, then the remark. The casts to
    // INTEGER give both engines the same text for a number, whatever decimals the column has.
    QStringList charges()
    {
        return column("QVSOCSD",
                      "SELECT CAST(ORDNUM AS INTEGER) || ':' || CAST(PKGAMT AS INTEGER) || '/' || "
                      "CAST(CSTAMT AS INTEGER) || '/' || CAST(PADAMT AS INTEGER) || ':' || REMARK FROM IMMAGAMT "
                      "WHERE EXMKND = '01' ORDER BY ORDNUM");
    }
    // value(0) yields an empty string when no row is found, so a missing visit fails the
    // comparison instead of reading past the list.
    QString amounts()
    {
        return column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) || '/' || CAST(CSTAMT AS INTEGER) || '/' || "
                                 "CAST(INSAMT AS INTEGER) FROM IMRESVMT WHERE EXMKND = '01'")
            .value(0);
    }
    // COALESCE is needed because joining a null to text gives null in standard SQL, which would
    // lose the whole line for items without room or slip.
    QStringList items()
    {
        return column("QVSOCSD", "SELECT EXMCOD || ':' || CAST(ORDNUM AS INTEGER) || ':' || COALESCE(ROMCOD, '') || "
                                 "':' || COALESCE(SLIPCD, '') FROM IMEXAMMT WHERE EXMKND = '01' ORDER BY ORDNUM");
    }
    QString today, year;
};

// One addition writes the item, updates the visit's amounts and appends two charge rows: the old
// amounts negated, then the new ones. Charge numbers go on from the fixture's row 1, so the pair
// gets 2 and 3.
TEST_P(BulkItemTest, AdditionWritesItemBothChargeRowsAndAmounts)
{
    const imd060::ChangeOutcome out = imd060::AddItem(listed(), item(), today);
    EXPECT_EQ(out.result, imd060::VisitChange::Changed);
    // Tells whether an item row was written. The visit can count as changed without it, as the
    // second addition shows.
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
    // The item is already on the visit, so only the charges are written again: -22,500 and
    // +22,500.
    EXPECT_FALSE(again.itemTouched);
    EXPECT_EQ(items().size(), 2);
    EXPECT_EQ(charges().size(), 5);
    // From the same listed row: the reversal undoes the amounts as stored since the
    // first change, so the rows both changes wrote sum to the visit's move from
    // 18,000 to 22,500 (the fixture's reception row carries 0).
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(SUM(PKGAMT) AS INTEGER) || '/' || CAST(SUM(CSTAMT) AS INTEGER) || '/' "
                                "|| CAST(SUM(PADAMT) AS INTEGER) FROM IMMAGAMT WHERE EXMKND = '01'"),
              QStringList{"4500/4500/0"});
}

// The item is put twice, under numbers 7 and 8, so that deleting just the first match would be
// noticed.
TEST_P(BulkItemTest, RemovalDeletesEveryRowOfTheItem)
{
    row("P1", "01", 7, "L2001");
    row("P1", "01", 8, "L2001");
    const imd060::ChangeOutcome out = imd060::RemoveItem(listed(), item(), today);
    EXPECT_TRUE(out.itemTouched);
    EXPECT_EQ(items(), QStringList({"B003017:1::"}));
    // Only the 20,000 item is left, which less 10 % is 18,000 again. The two extra rows had been
    // put without touching the stored amounts, so the reversal is of 18,000 too.
    EXPECT_EQ(amounts(), "18000/18000/0");
    EXPECT_EQ(charges().value(1), "2:-18000/-18000/500:검사항목삭제 - 간기능(L2001)");
    // The row with the new amounts carries the addition remark even for a removal. Only the
    // reversal row names the removal.
    EXPECT_EQ(charges().value(2), "3:18000/18000/-500:검사항목추가 - 간기능(L2001)");

    const imd060::ChangeOutcome none = imd060::RemoveItem(listed(), item(), today);
    // Nothing was left to remove, yet the pair of charge rows is written again: three rows become
    // five.
    EXPECT_FALSE(none.itemTouched);
    EXPECT_EQ(charges().size(), 5);
}

TEST_P(BulkItemTest, PaidVisitsAndBadAmountsAreLeftAlone)
{
    imd060::ListedVisit bad = listed();
    // A letter among the digits makes the amount unreadable. This case runs before the receipt is
    // put, so the amount is the only ground for a refusal.
    bad.CSTAMT = "18,0a0";
    const imd060::ChangeOutcome refused = imd060::AddItem(bad, item(), today);
    EXPECT_EQ(refused.result, imd060::VisitChange::BadAmount);
    EXPECT_FALSE(refused.message.isEmpty());

    // A receipt row for the visit makes it paid. From here on both AddItem and RemoveItem refuse.
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "1000"}});
    const imd060::ChangeOutcome paid = imd060::AddItem(listed(), item(), today);
    EXPECT_EQ(paid.result, imd060::VisitChange::Paid);
    EXPECT_EQ(paid.message, "수납내역이 있습니다");
    EXPECT_EQ(imd060::RemoveItem(listed(), item(), today).result, imd060::VisitChange::Paid);

    // Checked after all three refusals, so a write by any one of them would show up here: still
    // the fixture's one item, one charge row and old amounts.
    EXPECT_EQ(items().size(), 1);
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(amounts(), "18000/18000/0");
}

// The failure is provoked in the last write, when the item and the new amounts have already been
// written. Finding the old state afterwards proves that they were rolled back along with it.
TEST_P(BulkItemTest, OneVisitsChangeIsOneTransaction)
{
    imd060::ListedVisit v = listed();
    v.STATUS = "BB";  // too wide for the charge rows, written last
    EXPECT_THROW(imd060::AddItem(v, item(), today), db::WidthError);
    EXPECT_EQ(items().size(), 1);
    EXPECT_EQ(charges().size(), 1);
    EXPECT_EQ(amounts(), "18000/18000/0");
}

// With a contract group the stored amounts apply as they are. The rate of 10 is passed but takes
// nothing off the 50,000.
TEST_P(BulkItemTest, ContractGroupFixesThePrices)
{
    put("IMCCODMT", {{"CUSTCD", "C1"}, {"GRPCOD", "PKG"}, {"DTLCOD", "G1"}, {"PKGAMT", "50000"}, {"CSTAMT", "30000"},
                     {"INSAMT", "20000"}});
    imd060::ListedVisit v = listed();
    v.PKAGRP = "G1";
    EXPECT_EQ(imd060::AdjustCharges(v, 10, false), (VisitAmounts{50000, 30000, 20000}));
    // A group without a row gives zeros. It doesn't fall back to the prices of the items.
    v.PKAGRP = "G2";
    EXPECT_EQ(imd060::AdjustCharges(v, 10, false), (VisitAmounts{0, 0, 0}));
    EXPECT_EQ(imd060::DiscountRate("C1"), 10);
    // An unknown customer has no discount rather than an error.
    EXPECT_EQ(imd060::DiscountRate("NONE"), 0);
}

QVS_BOTH_ENGINES(BulkItemTest);

// Of the twelve flags the first means normal and the last means other, which adds the free text in
// brackets. Box 2 takes its words from T02 and box 5 from T05. When nothing can be said, the
// sentence is the same as for normal.
TEST(BulkResultTexts, OralSentence)
{
    const QHash<QString, QString> names = {{"T02", "충치치료"}, {"T05", "잇몸수술"}};
    struct Case {
        const char* what;
        const char *flags, *other, *expected;
    };
    // A tick counts only if it has words: box 3 has no T03 in names, and other with empty text is
    // dropped as well. Flags missing from a short string count as not ticked, so "NY" still
    // reports box 2.
    const Case cases[] = {
        {"normal wins over everything", "YYNNYNNNNNNY", "턱", "특이소견없음"},
        {"boxes 2 and 5 and other", "NYNNYNNNNNNY", "턱관절", "충치치료, 잇몸수술, 기타(턱관절)"},
        {"only other, empty text", "NNNNNNNNNNNY", "", "특이소견없음"},
        {"only other", "NNNNNNNNNNNY", "턱", "기타(턱)"},
        {"a box without a code row says nothing", "NNYNNNNNNNNN", "", "특이소견없음"},
        {"flags shorter than twelve", "NY", "", "충치치료"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(imd060::OralSentence(c.flags, c.other, names), c.expected) << c.what;
    // The braces set every box to false. Without them the array would hold indeterminate values.
    std::array<bool, 12> boxes{};
    boxes[0] = boxes[11] = true;
    EXPECT_EQ(imd060::OralFlags(boxes), "YNNNNNNNNNNY");
}

// Type "D" joins both limits with a tilde, type "W" shows the lower one alone, and an empty upper
// limit leaves no dangling tilde.
TEST(VisitItemTexts, ReferenceRange)
{
    EXPECT_EQ(imd060::ReferenceRange("70", "110", "D"), "70~110");
    EXPECT_EQ(imd060::ReferenceRange("음성", "양성", "W"), "음성");
    EXPECT_EQ(imd060::ReferenceRange("70", "", "D"), "70");
}

// One examinee's visit with items, a questionnaire, findings and package lines.
class VisitToolsTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMEXAMMT", "IMMAGAMT", "IMRECEMT", "IMCUSTMT", "IMCCODMT", "QVSITEMT", "IMOCODMT",
                "IMPOLTOT", "IMEXRAYT", "IMRESVPT", "IMPAKGMT", "IMPAKGKT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        today = QDate::currentDate().toString("yyyyMMdd");
        year = today.left(4);
        // The visit has a fixed date, so its items and packages are looked up under 2025. Only the
        // charge rows are written with the real today.
        key = {"P1", "20250415", "1", "A", "01", "1", "20250415"};
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}});
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", key.ORDDAT}, {"STATUS", "B"},
                         {"CUSTCD", "C1"}, {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"PKGCOD", "P01"},
                         {"PKGNME", "일반"}, {"PKGAMT", "10000"}, {"CSTAMT", "10000"}, {"INSAMT", "0"},
                         {"EXAMYY", "2025"}});
        // The short name differs from the long one, and the limits differ by sex, so a test can
        // tell which column was read.
        for (const char* code : {"L2001", "OY007", "G2101"})
            put("QVSITEMT", {{"EXAMYY", "2025"}, {"EXMCOD", code}, {"EXMNMK", QString("짧은") + code},
                             {"EXMNME", code}, {"EXMAMT", "5000"}, {"INSAMT", "0"}, {"RSLTYP", "D"},
                             {"MALELP", "70"}, {"MALEHP", "110"}, {"FELELP", "60"}, {"FELEHP", "100"},
                             {"PRNGRP", "01"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "EPG"}, {"DTLCOD", "01"}, {"DTLNME", "혈액"}, {"USETYP", "Y"}});
        item(1, "L2001", "D");
        // The doubled item shows whether a method works on all rows of a code or on one order
        // number.
        item(2, "L2001", "D");  // ordered twice
        item(3, "OY007", "T");
        item(4, "G2101", "T");
        for (auto [cod, nme] : {std::pair{"T02", "충치치료"}, std::pair{"T05", "잇몸수술"}})
            put("IMOCODMT", {{"GRPCOD", "TOJ"}, {"DTLCOD", cod}, {"DTLNME", nme}, {"USETYP", "Y"}});
        // X03 has no type, for the case in which a finding is shown without brackets.
        for (auto [cod, typ, nme] : {std::tuple{"X01", "A", "정상"}, std::tuple{"X02", "B", "결핵의심"},
                                     std::tuple{"X03", "", "폐렴"}})
            put("IMOCODMT", {{"GRPCOD", "XRA"}, {"DTLCOD", cod}, {"DTLTYP", typ}, {"DTLNME", nme},
                             {"DTLSEQ", cod}, {"USETYP", "Y"}});
    }
    void item(int ordnum, const char* code, const char* type)
    {
        put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", key.ORDDAT},
                         {"ORDNUM", QString::number(ordnum)}, {"EXMCOD", code}, {"RSLTYP", type},
                         {"KNDTYP", "01"}, {"ADDTYP", "N"}, {"USETYP", "Y"}, {"EXAMYY", "2025"}});
    }
    // INSAMT and the other remaining amounts are left unset here. RetagItem still accepts the
    // visit, so they don't count as bad amounts.
    imd060::ListedVisit listed() const
    {
        imd060::ListedVisit v;
        v.key = key;
        v.PATNME = "김검진";
        v.PKGCOD = "P01";
        v.PKGNME = "일반";
        v.CUSTCD = "C1";
        v.STATUS = "B";
        v.CUSTYP = v.RCPTYP = "N";
        v.EXAMYY = "2025";
        v.PKGAMT = v.CSTAMT = "10000";
        return v;
    }
    // The colon stays even when the type is empty or null, so X03 reads "X03:".
    QStringList findings()
    {
        return column("QVSOCSD", "SELECT JUGCOD || ':' || COALESCE(JUGTYP, '') FROM IMEXRAYT ORDER BY JUGCOD");
    }
    // Reads RESLT2, where results of type "T" go. Those of type "D" go into RESLT1.
    QString text(const char* code)
    {
        return column("QVSOCSD", QString("SELECT COALESCE(RESLT2, '') FROM IMEXAMMT WHERE EXMCOD = '%1'").arg(code))
            .value(0);
    }
    QString today, year;
    VisitDay key;
};

// The steps build on one another: each oral or X-ray write starts from what the one before it
// stored, so their order matters.
TEST_P(VisitToolsTest, BulkResultsOfEveryKind)
{
    const QHash<QString, QString> names = imd060::OralOpinionNames();
    EXPECT_EQ(names.value("T05"), "잇몸수술");
    // A short result goes into every row of the item on the date.
    EXPECT_TRUE(imd060::WriteResult(key, {.EXMCOD = "L2001", .RSLTYP = "D", .result = " 95 "}, names));
    // The blanks around " 95 " are gone, and both rows of the doubled item have the value.
    EXPECT_EQ(column("QVSOCSD", "SELECT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L2001'"), QStringList({"95", "95"}));
    // A visit without the item is passed over.
    EXPECT_FALSE(imd060::WriteResult(key, {.EXMCOD = "L9999", .RSLTYP = "D", .result = "1"}, names));

    // The oral item: a new questionnaire row with the boxes, the sentence as the result.
    imd060::BulkResult oral{.EXMCOD = "OY007", .RSLTYP = "T", .result = "무시됨",
                            .oralFlags = "NYNNYNNNNNNY", .oralOther = "턱관절"};
    // The given result text is dropped for the oral item: the sentence is built from the flags and
    // names instead.
    EXPECT_TRUE(imd060::WriteResult(key, oral, names));
    EXPECT_EQ(text("OY007"), "충치치료, 잇몸수술, 기타(턱관절)");
    const std::optional<imd060::OralAnswers> stored = imd060::StoredOralAnswers(key);
    ASSERT_TRUE(stored);
    // Box indexes count from 0, so the ticks at places 2, 5 and 12 are found at 1, 4 and 11.
    EXPECT_TRUE(stored->boxes[1] && stored->boxes[4] && stored->boxes[11] && !stored->boxes[0]);
    EXPECT_EQ(stored->other, "턱관절");
    // Written again over the stored row: "정상" wins, every box kept.
    oral.oralFlags = "YYNNNNNNNNNN";
    EXPECT_TRUE(imd060::WriteResult(key, oral, names));
    EXPECT_EQ(text("OY007"), "특이소견없음");
    // One row in the list shows that the second write updated the questionnaire and didn't add
    // another.
    EXPECT_EQ(column("QVSOCSD", "SELECT QUE311 FROM IMPOLTOT"), QStringList({"YYNNNNNNNNNN"}));

    // The X-ray item: chosen findings stored, one stored and taken out deleted.
    std::vector<imd060::XrayPick> picks = imd060::XrayPicks(key, true);
    ASSERT_EQ(picks.size(), 3u);
    // The picks follow the codes X01, X02, X03, so indexes 1 and 2 are X02 and X03.
    picks[1].chosen = picks[2].chosen = true;
    EXPECT_EQ(imd060::NewFindingLines(picks), QStringList({"결핵의심(B)", "폐렴"}));
    EXPECT_TRUE(imd060::WriteResult(key, {.EXMCOD = "G2101", .RSLTYP = "T", .result = "결핵의심", .findings = picks},
                                    names));
    EXPECT_EQ(findings(), QStringList({"X02:B", "X03:"}));
    EXPECT_EQ(text("G2101"), "결핵의심");
    // Read again so that the stored marks reflect the write. Deleting a finding depends on knowing
    // that it was stored.
    picks = imd060::XrayPicks(key, true);
    EXPECT_TRUE(picks[1].stored && picks[2].stored && !picks[0].stored);
    // X02 is stored but no longer chosen and is deleted. X03 survives because stored findings are
    // read back as chosen.
    picks[1].chosen = false;
    imd060::WriteResult(key, {.EXMCOD = "G2101", .RSLTYP = "T", .findings = picks}, names);
    EXPECT_EQ(findings(), QStringList({"X03:"}));
    // None chosen: every finding of the item on the date goes.
    for (imd060::XrayPick& p : picks)
        p.chosen = false;
    // The picks weren't read again, so X02 is still marked as stored although its row is gone.
    // Writing copes with that.
    imd060::WriteResult(key, {.EXMCOD = "G2101", .RSLTYP = "T", .findings = picks}, names);
    EXPECT_TRUE(findings().isEmpty());
}

// The finding code of 31 characters doesn't fit its column. The result text of the same call must
// then be absent too, or the item would have a reading without its finding.
TEST_P(VisitToolsTest, OneVisitsResultIsOneTransaction)
{
    std::vector<imd060::XrayPick> picks = {
        {.code = QString(31, 'X'), .type = "A", .name = "너무 긴 코드", .chosen = true, .stored = false}};
    EXPECT_THROW(imd060::WriteResult(key, {.EXMCOD = "G2101", .RSLTYP = "T", .result = "판독", .findings = picks},
                                     {}),
                 db::WidthError);
    EXPECT_EQ(text("G2101"), "");
}

TEST_P(VisitToolsTest, ItemsOfTheVisitRetaggedAndDeleted)
{
    // Returns the first row of the doubled item. If there is none, an empty line comes back and
    // the comparison fails on its text.
    const auto liver = [&](const char* sex) {
        for (const imd060::ItemLine& l : imd060::VisitItems(key, sex))
            if (l.EXMCOD == "L2001")
                return l;
        return imd060::ItemLine{};
    };
    EXPECT_EQ(imd060::VisitItems(key, "M").size(), 4u);
    EXPECT_EQ(liver("M").name, "짧은L2001");
    EXPECT_EQ(liver("M").range, "70~110");
    EXPECT_EQ(liver("F").range, "60~100");

    const imd060::ChangeOutcome out = imd060::RetagItem(listed(), "L2001", "간기능", "09", today);
    EXPECT_EQ(out.result, imd060::VisitChange::Changed);
    // Both rows get the new KNDTYP and the package code of the visit, which they didn't have
    // before.
    EXPECT_EQ(column("QVSOCSD", "SELECT KNDTYP || PKGCOD FROM IMEXAMMT WHERE EXMCOD = 'L2001'"),
              QStringList({"09P01", "09P01"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(ORDNUM AS INTEGER) || ':' || CAST(PKGAMT AS INTEGER) || ':' || REMARK "
                                "FROM IMMAGAMT ORDER BY ORDNUM"),
              QStringList({"1:-10000:검사항목제외 - L2001(간기능)", "2:15000:검사항목추가 - L2001(간기능)"}));

    // The doubled row deleted; the amounts stay.
    EXPECT_EQ(imd060::DeleteItemRows(key, {"2", "9"}), QStringList({"2"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(ORDNUM AS INTEGER) FROM IMEXAMMT WHERE EXMCOD = 'L2001'"),
              QStringList({"1"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) FROM IMRESVMT"), QStringList({"15000"}));

    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"RECDAT", key.ORDDAT}, {"RECNUM", "1"}, {"RCPTYP", "Y"}, {"CASAMT", "1"}});
    const imd060::ChangeOutcome paid = imd060::RetagItem(listed(), "L2001", "간기능", "01", today);
    EXPECT_EQ(paid.result, imd060::VisitChange::Paid);
    EXPECT_EQ(paid.message, "수납내역이 있습니다.\n\n수납 취소를 하신 후 변경하실 수 있습니다.");
    // Still the two rows of the first retagging, so the refusal wrote no charges.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMMAGAMT"), QStringList({"2"}));
}

TEST_P(VisitToolsTest, PackageLinesRebuildTheVisitsCodeAndName)
{
    // This row ties package K01 to visits of kind "01". The package's own row must also be valid
    // on the visit's date, which 20250101 to 99999999 covers.
    put("IMPAKGKT", {{"EXAMYY", "2025"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"PKGCOD", "K01"}});
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "K01"}, {"PKGNME", "일반 검진"},
                     {"PKGNM2", "일반 검진"}, {"PKGAMT", "30000"}, {"CSTAMT", "30000"}, {"INSAMT", "0"},
                     {"PKGTYP", "01"}, {"ORDTYP", "1"}, {"STADAT", "20250101"}, {"ENDDAT", "99999999"}});
    imd060::VisitPackageLists lists = imd060::LoadVisitPackages(key, "2025");
    EXPECT_TRUE(lists.lines.empty());
    ASSERT_EQ(lists.addable.size(), 1u);
    EXPECT_EQ(lists.addable[0].PKGCOD, "K01");

    imd060::AddablePackage bad = lists.addable[0];
    bad.CSTAMT = "3만";
    EXPECT_EQ(imd060::AddPackageLine(key, "2025", bad), imd060::LineChange::BadAmount);
    EXPECT_EQ(imd060::AddPackageLine(key, "2025", lists.addable[0]), imd060::LineChange::Done);
    // The same package isn't added twice. The caller learns it from the return value, not from an
    // error.
    EXPECT_EQ(imd060::AddPackageLine(key, "2025", lists.addable[0]), imd060::LineChange::Unchanged);
    // K02 is put straight into the tables, past AddPackageLine, so the visit's code and name don't
    // know of it yet. They catch up at the next removal.
    put("IMPAKGMT", {{"EXAMYY", "2025"}, {"EXMSEQ", "1"}, {"PKGCOD", "K02"}, {"PKGNME", "특수 검진"},
                     {"PKGTYP", "02"}, {"ORDTYP", "1"}, {"STADAT", "20250101"}, {"ENDDAT", "99999999"}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "K02"}, {"PKGNME", "특수 검진"}, {"PKGTYP", "02"},
                     {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ORDDAT", key.ORDDAT}, {"EXAMYY", "2025"}});
    const auto visit = [&] { return column("QVSOCSD", "SELECT PKGCOD || ':' || COALESCE(PKGNME, '') FROM IMRESVMT"); };
    EXPECT_EQ(visit(), QStringList({"P01:일반검진"}));
    EXPECT_EQ(imd060::RemovePackageLine(key, "K09"), imd060::LineChange::Unchanged);
    EXPECT_EQ(imd060::RemovePackageLine(key, "K01"), imd060::LineChange::Done);
    // The code and name are rebuilt from the remaining line: type "02" gives P02, and the blank in
    // the package name is taken out. With no line left, the code falls back to P01 and the name is
    // empty.
    EXPECT_EQ(visit(), QStringList({"P02:특수검진"}));
    EXPECT_EQ(imd060::RemovePackageLine(key, "K02"), imd060::LineChange::Done);
    EXPECT_EQ(visit(), QStringList({"P01:"}));
    // Items and amounts untouched.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMEXAMMT"), QStringList({"4"}));
    // K01 costs 30,000, but adding and removing its line never moved the visit's 10,000.
    EXPECT_EQ(column("QVSOCSD", "SELECT CAST(PKGAMT AS INTEGER) FROM IMRESVMT"), QStringList({"10000"}));
}

QVS_BOTH_ENGINES(VisitToolsTest);

}  // namespace
