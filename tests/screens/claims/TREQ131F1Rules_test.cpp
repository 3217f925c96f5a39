// The cancer result entry for claims: the claim amounts of the cancer classes, the
// questionnaire saved with them in one transaction, and the visit header.
#include <gtest/gtest.h>
#include "screens/claims/TREQ131F1Rules.h"
#include "support/DbFixture.h"

namespace {

using req131::AddedItem;
using req131::PackageSum;

// Turns a five-character string into the class array that ComputeAmounts and SaveQuestionnaire
// take, one character per cancer. "31112" gives "3" at index 0 and "2" at index 4. The string must
// hold at least five characters, since the loop reads exactly that many.
std::array<QString, 5> req131Classes(const char* five)
{
    std::array<QString, 5> c;
    for (int i = 0; i < 5; ++i)
        c[size_t(i)] = QString(QChar(five[i]));
    return c;
}

}  // namespace

// Calls ComputeAmounts with package sums and no added items, so only the package total and the
// insurer's part are in play. The cases sit in pairs on both sides of 20100809 to catch an
// off-by-one in the date comparison.
TEST(CancerClaimAmounts, FollowTheDateRulesAndTheReducedClasses)
{
    // The expected total and insurer are whole won. A difference between them is the part taken
    // off for reduced classes, as in 30000 against 27000.
    struct Case {
        const char* orddat;
        const char* classes;
        std::vector<PackageSum> sums;
        const char* custcd;
        qint64 total, insurer;
    };
    // A sum holds an item code, an order type and an amount. "Y1012" rows are the consultation and
    // "EXMSUM" rows the screening; the order type picks which of the five classes applies.
    const std::vector<PackageSum> stomach{{"Y1012", "1", "10000"}, {"EXMSUM", "1", "20000"}};
    const std::vector<PackageSum> two{{"Y1012", "1", "10000"}, {"EXMSUM", "1", "20000"},
                                      {"Y1012", "3", "7000"},  {"EXMSUM", "3", "5000"}};
    // With `two`, the earlier date adds all four sums: 10000 + 20000 + 7000 + 5000 = 42000. The
    // later date drops the second consultation of 7000, giving 35000. For "11311" the consultation
    // falls to 9000, the first screening stays 20000 and the third class's falls to 4500, together
    // 33500. In the last case 90% of 15 is 13.5, hence 14.
    const Case cases[] = {
        // Each cancer's consultation with its screening before 20100809 ...
        {"20100808", "11111", stomach, "", 30000, 30000},
        {"20100809", "11111", stomach, "", 30000, 30000},
        // ... a reduced class pays 90% of the consultation and the screening.
        {"20100809", "31111", stomach, "", 30000, 27000},
        {"20100808", "31111", stomach, "", 30000, 27000},
        // Two consultations before, only the first one after the date.
        {"20100808", "11111", two, "", 42000, 42000},
        {"20100809", "11111", two, "", 35000, 35000},
        // From 20100809 any reduced class reduces the one consultation.
        {"20100809", "11311", two, "", 35000, 33500},
        // The workplace "H2309" is billed the insurer's part as the total.
        {"20100809", "31111", stomach, "H2309", 27000, 27000},
        // Order types beyond 1..5 count nothing.
        {"20100809", "11111", {{"EXMSUM", "6", "9000"}, {"EXMSUM", "2", "1000"}}, "", 1000, 1000},
        // Half a won rounds up.
        {"20100809", "31111", {{"EXMSUM", "1", "15"}}, "", 15, 14},
    };
    for (const Case& c : cases) {
        const req131::Amounts a = req131::ComputeAmounts(c.orddat, req131Classes(c.classes), c.sums, {}, "04", c.custcd);
        // The flag is expected whenever sums were passed, even where one of them has an order type
        // that counts nothing.
        EXPECT_TRUE(a.packaged) << c.orddat << c.classes;
        EXPECT_EQ(a.total, c.total) << c.orddat << " " << c.classes << " " << c.custcd;
        EXPECT_EQ(a.insurer, c.insurer) << c.orddat << " " << c.classes << " " << c.custcd;
    }
    // Empty input must be told apart from a package worth nothing, because the save leaves the
    // visit's stored amounts alone when there are no packages.
    const req131::Amounts none = req131::ComputeAmounts("20100809", req131Classes("11111"), {}, {}, "04", "");
    EXPECT_FALSE(none.packaged);
    EXPECT_FALSE(none.anyAdded);
}

// Here the package sums are empty and one added item goes in per case. The item's cell type
// selects the class, the class decides the add type written back, and the add type decides how the
// price is split between patient and insurer.
TEST(CancerClaimAmounts, PriceTheAddedItemsByTheirCellsClasses)
{
    // `written` tells whether the item is expected back in `added`. Where it is false the add type
    // and both amounts of the case are placeholders that the loop doesn't compare.
    struct Case {
        const char* orddat;
        const char* classes;
        AddedItem item;
        const char* exmknd;
        const char* custcd;
        bool written;
        const char* addtyp;
        qint64 patient, insurer;
    };
    // The fixed price is neither of the item's own prices: 3357 + 30213 = 33570. From 20100701 the
    // split is of 40000, so 4000 and 36000. The small cases work on 80, which gives 8 and 72 when
    // reduced, or 0 and 80 when the insurer pays in full.
    const Case cases[] = {
        // Fixed price before 20100701, reduced class: 10% patient, 90% insurer.
        {"20100630",
         "31111",
         {.EXMCOD = "L555483", .ADDTYP = "2", .CELTYP = "1", .price = "50000", .insurancePrice = "40000"},
         "04",
         "",
         true,
         "4",
         3357,
         30213},
        // From 20100701 the master's insurance price counts.
        {"20100701",
         "31111",
         {.EXMCOD = "L555483", .ADDTYP = "2", .CELTYP = "1", .price = "50000", .insurancePrice = "40000"},
         "04",
         "",
         true,
         "4",
         4000,
         36000},
        // Full classes: add type "2", the insurer pays for kinds "04" and "14" only.
        {"20100701",
         "21111",
         {.EXMCOD = "X1", .ADDTYP = "4", .CELTYP = "1", .price = "100", .insurancePrice = "80"},
         "14",
         "",
         true,
         "2",
         0,
         80},
        {"20100701",
         "21111",
         {.EXMCOD = "X1", .ADDTYP = "4", .CELTYP = "1", .price = "100", .insurancePrice = "80"},
         "01",
         "",
         true,
         "2",
         0,
         0},
        // The cervix is never reduced.
        {"20100701",
         "33333",
         {.EXMCOD = "X1", .ADDTYP = "4", .CELTYP = "5", .price = "100", .insurancePrice = "80"},
         "04",
         "",
         true,
         "2",
         0,
         80},
        // Add types "1" and "3" and cell type "0" stay as stored.
        {"20100701",
         "31111",
         {.EXMCOD = "X1", .ADDTYP = "1", .CELTYP = "1", .price = "100", .insurancePrice = "80"},
         "04",
         "",
         false,
         "",
         0,
         0},
        {"20100701",
         "31111",
         {.EXMCOD = "X1", .ADDTYP = "3", .CELTYP = "1", .price = "100", .insurancePrice = "80"},
         "04",
         "",
         false,
         "",
         0,
         0},
        {"20100701",
         "31111",
         {.EXMCOD = "X1", .ADDTYP = "2", .CELTYP = "0", .price = "100", .insurancePrice = "80"},
         "04",
         "",
         false,
         "",
         0,
         0},
        // Another cell type keeps its add type; a kept "4" is priced as "4".
        {"20100701",
         "11111",
         {.EXMCOD = "X1", .ADDTYP = "4", .CELTYP = "9", .price = "100", .insurancePrice = "80"},
         "04",
         "",
         true,
         "4",
         8,
         72},
        // "H2309" bears no patient part.
        {"20100701",
         "31111",
         {.EXMCOD = "X1", .ADDTYP = "2", .CELTYP = "1", .price = "100", .insurancePrice = "80"},
         "04",
         "H2309",
         true,
         "4",
         0,
         72},
    };
    for (const Case& c : cases) {
        const req131::Amounts a =
            req131::ComputeAmounts(c.orddat, req131Classes(c.classes), {}, {c.item}, c.exmknd, c.custcd);
        const std::string what = std::string(c.orddat) + " " + c.classes + " " + c.item.EXMCOD.toStdString();
        // An item left as stored still sets this flag; it says that added items were present, not
        // that one was priced again.
        EXPECT_TRUE(a.anyAdded) << what;
        // This has to be an ASSERT, because the lines below index added[0] and would read past an
        // empty list if the size were wrong.
        ASSERT_EQ(a.added.size(), c.written ? 1u : 0u) << what;
        if (!c.written) {
            EXPECT_EQ(a.insurerAdded, 0) << what;
            continue;
        }
        EXPECT_EQ(a.added[0].ADDTYP, c.addtyp) << what;
        EXPECT_EQ(a.added[0].patient, c.patient) << what;
        EXPECT_EQ(a.added[0].insurer, c.insurer) << what;
        // With a single item the insurer's sum must equal that item's own part. In the "H2309"
        // case that is 72, so the patient's dropped 8 is not moved over to the insurer.
        EXPECT_EQ(a.insurerAdded, c.insurer) << what;
    }
}

// ClassItem turns a stored class into a zero-based item index, so "1" becomes 0 and "3" becomes 2.
// It answers -1 for anything that chooses no item: "0", an empty text, a letter or two digits.
TEST(CancerClaimHeader, ClassesThatAreNoSingleDigitShowNothing)
{
    EXPECT_EQ(req131::ClassItem("1"), 0);
    EXPECT_EQ(req131::ClassItem("3"), 2);
    EXPECT_EQ(req131::ClassItem("0"), -1);
    EXPECT_EQ(req131::ClassItem(""), -1);
    EXPECT_EQ(req131::ClassItem("가"), -1);
    EXPECT_EQ(req131::ClassItem("12"), -1);
}

// Seeds one visit of patient "P1" and runs the real save and load against the database. Call
// visit() first: it sets orddat_, which packages(), addedItem() and day() read to build the same
// key.
class CancerClaimSave : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT", "IMEXAMAT", "IMPOL04T", "IMOCODMT"};
    }
    void visit(const QString& orddat)
    {
        orddat_ = orddat;
        // The amounts 1, 2 and 3 are markers, all different and unlike any computed amount, so a
        // test can tell an untouched column from a rewritten one.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", orddat}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"ORDDAT", orddat}, {"STATUS", "D"},
                         {"PKGAMT", "1"}, {"CSTAMT", "2"}, {"INSAMT", "3"}, {"CANTP1", "1"},
                         {"EXAMYY", "2010"}, {"HEALCD", "H01"}, {"HEALTP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "HLC"}, {"DTLCOD", "H01"}, {"DTLNME", "중구보건소"}, {"USETYP", "Y"}});
    }
    void packages()
    {
        // Stomach: consultation 10000 and screening 20000; cervix: screening 5000.
        for (const auto& [pkg, ordtyp] : {std::pair{"G1", "1"}, std::pair{"U1", "5"}}) {
            // The package code links the visit's row to its IMPAKGMT row, whose ORDTYP names the
            // cancer, and to the IMPAKGDT items priced in QVSITEMT. If one of these links is left
            // out, the package adds nothing to the claim.
            put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", orddat_}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                             {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"ORDDAT", orddat_},
                             {"EXAMYY", "2010"}});
            put("IMPAKGMT", {{"EXAMYY", "2010"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"ORDTYP", ordtyp}});
        }
        for (const auto& [pkg, item, amount] :
             {std::tuple{"G1", "Y1012", "10000"}, std::tuple{"G1", "G100", "20000"}, std::tuple{"U1", "U100", "5000"}}) {
            put("IMPAKGDT", {{"EXAMYY", "2010"}, {"EXMSEQ", "1"}, {"PKGCOD", pkg}, {"EXMCOD", item}});
            // EXMAMT stays 0 and only INSAMT carries the price, so the expected package totals
            // prove that the insurance price is the one summed.
            put("QVSITEMT", {{"EXAMYY", "2010"}, {"EXMCOD", item}, {"EXMAMT", "0"}, {"INSAMT", amount}});
        }
    }
    void addedItem()
    {
        put("QVSITEMT", {{"EXAMYY", "2010"}, {"EXMCOD", "L555483"}, {"EXMAMT", "50000"}, {"INSAMT", "40000"}});
        // The item row starts with add type "2" and zero amounts, so what the tests read back
        // afterwards was put there by the save.
        put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", orddat_}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "04"}, {"EXMSEQ", "1"}, {"EXMCOD", "L555483"}, {"USETYP", "Y"},
                         {"ORDDAT", orddat_}, {"ADDTYP", "2"}, {"CELTYP", "1"}, {"EXMAMT", "0"},
                         {"INSAMT", "0"}, {"EXAMYY", "2010"}});
    }
    // The order date is the same as the examination date here, so these tests don't show which of
    // the two a date rule uses.
    VisitDay day() const { return {"P1", orddat_, "1", "1", "04", "1", orddat_}; }
    // Joins the columns of the first row with "|". Only row 0 is read, so the query must find a
    // row and the table should hold just the one of interest. Trimming makes a stored blank an
    // empty part, as in "|N".
    static QString stored(const QString& sql)
    {
        const db::ResultSet r = select("QVSOCSD", sql);
        QStringList out;
        for (int c = 0; c < r.columns(); ++c)
            out << r.at(c, 0).trimmed();
        return out.join('|');
    }
    static QString visitAmounts()
    {
        return stored("SELECT CANTP1, CANTP2, CANTP3, CANTP4, CANTP5, PKGAMT, CSTAMT, INSAMT, IADAMT FROM IMRESVMT");
    }
    // One column each of a choice, a free text in Korean and two multi-character answers, to show
    // that all of them come back unchanged.
    static rlt011::Columns answers()
    {
        return {{"QUE011", "1"}, {"QUE012", "두통"}, {"QUE031", "3YNYNN"}, {"QUE041", "00"}};
    }
    QString orddat_;
};

// For "31112" the stomach's 30000 is paid at 90%, 27000, and the cervix adds its full 5000, so the
// insurer's part is 32000 of 35000. For "21112" nothing is reduced, and the insurer bears the
// whole 40000 of the added item.
TEST_P(CancerClaimSave, StoresTheAnswersClassesAndAmountsUnderBothDateRules)
{
    struct Case {
        const char* orddat;
        const char* classes;
        const char* amounts;
        const char* added;
    };
    const Case cases[] = {
        // Before 20100809: stomach 30000 at 90%, cervix 5000; the added item at its fixed price.
        {"20100630", "31112", "3|1|1|1|2|35000|0|32000|30213", "4|3357|30213"},
        // From 20100809: the one consultation reduced too; the master's insurance price.
        {"20100809", "31112", "3|1|1|1|2|35000|0|32000|36000", "4|4000|36000"},
        {"20100809", "21112", "2|1|1|1|2|35000|0|35000|40000", "2|0|40000"},
    };
    for (const Case& c : cases) {
        // The rows of the previous case must go first, since stored() has no WHERE and would
        // otherwise read an older visit.
        emptyTables({"IMRESVMT", "IMRESVPT", "IMPAKGMT", "IMPAKGDT", "QVSITEMT", "IMEXAMAT", "IMPOL04T", "IMOCODMT"});
        visit(c.orddat);
        packages();
        addedItem();
        EXPECT_EQ(req131::SaveQuestionnaire(day(), answers(), req131Classes(c.classes), ""), req131::Saved::Inserted);
        EXPECT_EQ(visitAmounts(), c.amounts) << c.orddat << " " << c.classes;
        EXPECT_EQ(stored("SELECT ADDTYP, EXMAMT, INSAMT FROM IMEXAMAT"), c.added) << c.orddat << " " << c.classes;
        EXPECT_EQ(stored("SELECT QUE011, QUE012, QUE031, QUE041 FROM IMPOL04T"), "1|두통|3YNYNN|00");
        // Saving the same visit again must find its answers and update them; the count below would
        // be 2 if the save inserted blindly.
        EXPECT_EQ(req131::SaveQuestionnaire(day(), answers(), req131Classes(c.classes), ""), req131::Saved::Updated);
        EXPECT_EQ(count("QVSOCSD", "IMPOL04T"), 1);
    }
}

TEST_P(CancerClaimSave, WithoutPackagesKeepsTheStoredAmountsAndStoresTheClasses)
{
    visit("20100809");
    EXPECT_EQ(req131::SaveQuestionnaire(day(), answers(), req131Classes("21110"), ""), req131::Saved::Inserted);
    EXPECT_EQ(stored("SELECT CANTP1, CANTP2, CANTP5, PKGAMT, CSTAMT, INSAMT FROM IMRESVMT"), "2|1|0|1|2|3");
    // No visit exists for "P9". The save must say so and leave no answers behind, which is why the
    // count is still 1 from the first save.
    EXPECT_EQ(req131::SaveQuestionnaire({"P9", "20100809", "1", "1", "04", "1", "20100809"}, answers(),
                                        req131Classes("11111"), ""),
              req131::Saved::Missing);
    EXPECT_EQ(count("QVSOCSD", "IMPOL04T"), 1);
}

TEST_P(CancerClaimSave, AFailedAmountStepLeavesNoAnswersAndNoClasses)
{
    // The visit starts with class "1" and the save tries to store "3", so a class written before
    // the failure and not rolled back would show in the last check.
    visit("20100809");
    packages();
    exec("QVSOCSD", "DROP TABLE IMEXAMAT");  // the added items cannot be read
    EXPECT_ANY_THROW(req131::SaveQuestionnaire(day(), answers(), req131Classes("31111"), ""));
    EXPECT_EQ(count("QVSOCSD", "IMPOL04T"), 0);
    EXPECT_EQ(stored("SELECT CANTP1, PKGAMT, INSAMT FROM IMRESVMT"), "1|1|3");
}

// LoadHeader combines the visit row, the health centre's name from the code table and the order
// types of the visit's packages.
TEST_P(CancerClaimSave, TheHeaderShowsTheVisitAndItsOrgans)
{
    visit("20100809");
    packages();
    // 'x' stands for a class that is no digit, and NULL for an amount never filled in. The header
    // must read them as -1 and 0 instead of failing.
    exec("QVSOCSD", "UPDATE IMRESVMT SET CANTP2 = 'x', PADAMT = '500', CADAMT = NULL, IADAMT = '250'");
    const req131::Header h = req131::LoadHeader(day());
    ASSERT_TRUE(h.found);
    EXPECT_EQ(h.classes, (std::array<int, 5>{{0, -1, -1, -1, -1}}));
    // The package figure includes the added parts PADAMT and IADAMT, 751 in all, while the
    // insurer's figure below stays at INSAMT alone.
    EXPECT_EQ(h.package, 1 + 500 + 250);
    EXPECT_EQ(h.workplace, 2);
    EXPECT_EQ(h.workplaceAdded, 0);
    EXPECT_EQ(h.insurer, 3);
    EXPECT_EQ(h.HEALCD, "H01");
    EXPECT_TRUE(h.HEALTP);
    EXPECT_EQ(h.healthName, "중구보건소");
    EXPECT_EQ(h.organs, (QList<int>{1, 5}));
    // A blank code empties the centre and false is stored as "N", not as an empty flag.
    EXPECT_TRUE(req131::SaveHealthCentre(VisitKey::of(day()), " ", false));
    EXPECT_EQ(stored("SELECT HEALCD, HEALTP FROM IMRESVMT"), "|N");
    EXPECT_FALSE(req131::LoadHeader({"P9", "20100809", "1", "1", "04", "1", "20100809"}).found);
}

QVS_BOTH_ENGINES(CancerClaimSave);
