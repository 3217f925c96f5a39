/*
 * Checks package rows from storing to exchange, and the rule that derives a package's amounts from
 * its items. store() fills a row from the defaults in Package, so a test names just the fields it
 * cares about; results are read through the records, or by plain SQL where stamps and raw columns
 * matter. exchangePackages() copies rows from "DO" to "DN" as inserts and then back as updates.
 * The amount rule draws on package items and item master together, and its arithmetic is tested
 * separately at the end.
 */
#include "PackageFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/PackageRules.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGMT.h"

namespace {
// One package row: every column distinct so that a lost column shows.
struct Package {
    // The amount is company plus insurance, 30000 = 10000 + 20000, the same split the amount rule
    // produces. The end date 99999999 keeps a package current unless a test sets another.
    QString year = "2024", round = "1", code = "P01", name = "Package", shortName = "Pkg";
    QString amount = "30000", company = "10000", insurance = "20000", sex = "A";
    QString endDate = "99999999", noxCode = "", noxName = "";
};

void store(const Package& p, const QString& place = {})
{
    // Texts built from the code, such as INS-P01 and DP01, show both that a column arrived and
    // that it came from the right row.
    RIMPAKGMT().Insert({.EXAMYY = p.year,
                        .EXMSEQ = p.round,
                        .PKGCOD = p.code,
                        .PKGNME = p.name,
                        .PKGNM2 = p.shortName,
                        .PKGAMT = p.amount,
                        .CSTAMT = p.company,
                        .INSAMT = p.insurance,
                        .PKGTYP = p.sex,
                        .REQTYP = "N",
                        .ORDTYP = "0",
                        .GRPTYP = "N01",
                        .NOXCOD = p.noxCode,
                        .NOXNME = p.noxName,
                        .INSCOD = "INS-" + p.code,
                        .STADAT = "20240102",
                        .ENDDAT = p.endDate,
                        .REMARK = "remark",
                        .EXMTRM = "term " + p.code,
                        .EXMTM2 = "term2 " + p.code,
                        .INSCD2 = "D" + p.code},
                       place);
}
}  // namespace

class Packages : public PackageRecordTest {
protected:
    QStringList tables() const override { return {"IMPAKGMT", "IMPAKGDT", "QVSITEMT"}; }
};

TEST_P(Packages, KeyReadFindsEveryRoundAndEndDateWhileCurrentListsDoNot)
{
    store({});
    store({.round = "2", .name = "Package"});
    store({.code = "P02", .name = "Ended", .endDate = "20231231"});
    RIMPAKGMT r;
    // An empty round matches every round and the end date plays no part, so P01 is found twice and
    // the ended P02 can still be read by key.
    EXPECT_EQ(r.SelectByKey("2024", "", "P01"), 2);
    ASSERT_EQ(r.SelectByKey("2024", "1", "P02"), 1);
    EXPECT_EQ(r.ENDDAT.text(), "20231231");
    EXPECT_EQ(r.INSCD2.text(), "DP02");
    // The key read leaves the year null; SelectCurrentWithYear and ListForExchange do fill it.
    EXPECT_TRUE(r.EXAMYY.isNull());

    RIMPAKGMT current;
    ASSERT_EQ(current.ListCurrent("2024", "", "", "", "", ""), 2);
    EXPECT_EQ(current.EXMSEQ.list(), QStringList({"1", "2"}));
    EXPECT_EQ(RIMPAKGMT().SelectCurrentName("2024", "", ""), 1);  // both rounds under one name
    RIMPAKGMT withYear;
    // P01 is current in two rounds but comes back as one row, so this count says nothing about the
    // number of rounds.
    ASSERT_EQ(withYear.SelectCurrentWithYear("2024", "", "P01"), 1);
    EXPECT_EQ(withYear.EXAMYY[0], "2024");
    EXPECT_EQ(RIMPAKGMT().ListForExchange("2024", "", "", ""), 3);
    EXPECT_EQ(RIMPAKGMT().ListByYear("2024"), 3);
    EXPECT_EQ(RIMPAKGMT().ListByYear("2025"), -1);
}

TEST_P(Packages, SortsAndNameOrCodeSearch)
{
    store({.code = "P01", .name = "Zeta"});
    store({.code = "P02", .name = "Alpha"});
    store({.round = "2", .code = "P03", .name = "Beta", .sex = "F"});
    struct Case {
        const char* sort;
        QStringList codes;
    };
    // Round is the first sort key, so Beta in round 2 follows Zeta in round 1 even when sorted by
    // name. The sort text is case-sensitive: "cod" gives the same order as the empty text.
    for (const Case& c : {Case{"COD", {"P01", "P02", "P03"}}, Case{"cod", {"P02", "P01", "P03"}},
                          Case{"", {"P02", "P01", "P03"}}}) {
        RIMPAKGMT r;
        ASSERT_EQ(r.ListCurrent("2024", "", "", "", "", c.sort), 3);
        EXPECT_EQ(r.PKGCOD.list(), c.codes) << c.sort;
    }
    EXPECT_EQ(RIMPAKGMT().ListCurrent("2024", "", "", "", "F", ""), 1);
    EXPECT_EQ(RIMPAKGMT().ListByNameOrCode("2024", "", "", ""), 3);
    RIMPAKGMT found;
    ASSERT_EQ(found.ListByNameOrCode("2024", "", "et", ""), 2);  // inside the name
    EXPECT_EQ(found.PKGNME.list(), QStringList({"Zeta", "Beta"}));
    // The code P03 contains "03", but that package is in round 2 and the search is held to round
    // 1.
    EXPECT_EQ(RIMPAKGMT().ListByNameOrCode("2024", "1", "03", ""), -1);
}

TEST_P(Packages, AmountWritersConvertAndNarrowUpdateStampsNothing)
{
    store({});
    exec("QVSOCSD", "UPDATE IMPAKGMT SET EDTDAT = '20000101 000000'");
    // The amounts are passed as package, company, insurance. All three are texts, so a swapped
    // pair would compile unnoticed.
    RIMPAKGMT().UpdateAmounts("2024", "1", "P01", "1500", "500", "1000");
    RIMPAKGMT r;
    ASSERT_EQ(r.SelectByKey("2024", "1", "P01"), 1);
    EXPECT_EQ(r.PKGAMT.text(), "1500");
    EXPECT_EQ(r.CSTAMT.text(), "500");
    EXPECT_EQ(select("QVSOCSD", "SELECT EDTDAT FROM IMPAKGMT").at(0, 0), "20000101 000000");

    // Empty, non-numeric and inner-space texts are refused by update and insert alike. The count
    // of 1 and the kept 1500 below show that a refused amount leaves no new row and no changed
    // one.
    for (const char* bad : {"", "abc", "12 000"}) {
        EXPECT_THROW(RIMPAKGMT().UpdateAmounts("2024", "1", "P01", bad, "0", "0"), db::ConversionError) << bad;
        EXPECT_THROW((store({.code = "P09", .amount = bad})), db::ConversionError) << bad;
    }
    EXPECT_EQ(count("QVSOCSD", "IMPAKGMT"), 1);
    RIMPAKGMT after;
    after.SelectByKey("2024", "1", "P01");
    EXPECT_EQ(after.PKGAMT.text(), "1500");
}

TEST_P(Packages, DeleteTakesOnePackageOfOneRoundAndRefusesToWiden)
{
    store({});
    store({.round = "2"});
    store({.code = "P02"});
    // An empty round means every round in SelectByKey, but a delete refuses it.
    EXPECT_THROW(RIMPAKGMT().Delete("2024", "", "P01"), db::DbError);
    EXPECT_THROW(RIMPAKGMT().Delete("2024", "1", ""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMPAKGMT"), 3);
    RIMPAKGMT().Delete("2024", "1", "P01");
    EXPECT_EQ(RIMPAKGMT().SelectByKey("2024", "1", "P01"), -1);
    EXPECT_EQ(RIMPAKGMT().SelectByKey("2024", "2", "P01"), 1);
    EXPECT_EQ(RIMPAKGMT().SelectByKey("2024", "1", "P02"), 1);
}

// The exchange loop: read one side, look the key up on the other, insert or update.
static void exchangePackages(const QString& year, const QString& from, const QString& to)
{
    RIMPAKGMT src;
    // The loop follows the source rows only, so a row that exists just at the target is neither
    // touched nor deleted.
    const int n = src.ListForExchange(year, "", "", from);
    for (int i = 0; i < n; ++i) {
        const bool exists = RIMPAKGOT().SelectByKey(src.EXAMYY[i], src.EXMSEQ[i], src.PKGCOD[i], to) > 0;
        RIMPAKGOT w;
        // Insert and Update must keep the same signature for this choice to compile. The whole
        // source row is handed over, so a column that ListForExchange did not read would be lost
        // on the way.
        auto write = exists ? &RIMPAKGOT::Update : &RIMPAKGOT::Insert;
        (w.*write)(src.row(i), to);
    }
}

TEST_P(Packages, ExchangeCarriesEveryColumnBothWays)
{
    G_DbName = "QVSOCS";
    store({.noxCode = "N1", .noxName = "Noise"});
    exchangePackages("2024", "DO", "DN");
    // The column order has to match the list in want, because the two are compared by position.
    const QString cols = "SELECT PKGNME, PKGNM2, PKGAMT, CSTAMT, INSAMT, PKGTYP, REQTYP, ORDTYP, GRPTYP, NOXCOD, "
                         "NOXNME, INSCOD, STADAT, ENDDAT, REMARK, EXMTRM, EXMTM2, INSCD2 FROM IMPAKGMT";
    auto field = select("QVSOCSC", cols);
    ASSERT_EQ(field.rows, 1);
    const QStringList want = {"Package", "Pkg", "30000", "10000", "20000", "A", "N", "0", "N01", "N1", "Noise",
                              "INS-P01", "20240102", "99999999", "remark", "term P01", "term2 P01", "DP01"};
    for (int c = 0; c < want.size(); ++c)
        EXPECT_EQ(field.at(c, 0), want[c]) << field.names[c].toStdString();

    // A change on the field side comes back by update, the special-checkup columns included.
    exec("QVSOCSC", "UPDATE IMPAKGMT SET EXMTRM = '6 months', INSCD2 = 'D9', INSCOD = NULL");
    // The row already exists at "DO", so this run takes the update branch. The NULL in INSCOD
    // replaces INS-P01 and reads back as an empty text.
    exchangePackages("2024", "DN", "DO");
    RIMPAKGOT back;
    ASSERT_EQ(back.SelectByKey("2024", "1", "P01", "DO"), 1);
    EXPECT_EQ(back.EXMTRM.text(), "6 months");
    EXPECT_EQ(back.INSCD2.text(), "D9");
    EXPECT_EQ(back.INSCOD.text(), "");
    EXPECT_EQ(back.EXMTM2.text(), "term2 P01");
}

TEST_P(Packages, AmountRuleSumsEachRoundsOrderedItemsFromTheItemMaster)
{
    store({.amount = "0", .company = "0", .insurance = "0"});
    addItem({"2024", "I1", "i1", "i1", 10000, 7000, "G1", "001"});
    addItem({"2024", "I2", "i2", "i2", 5000, 1000, "G1", "002"});
    addItem({"2024", "I3", "i3", "i3", 999, 999, "G1", "003"});
    addItem({"2023", "I4", "i4", "i4", 777, 777, "G1", "001"});
    // Copies in the package items differ from the master: the master counts.
    // Round, item and order type of each package item.
    for (const auto& [round, code, ordtyp] :
         std::initializer_list<std::tuple<QString, QString, QString>>{{"1", "I1", "1"},
                                                                      {"3", "I2", "1"},
                                                                      {"1", "I3", "2"},     // order type 2
                                                                      {"1", "I4", "1"}}) {  // no master row this year
        RIMPAKGDT().Insert({.EXAMYY = "2024",
                            .EXMSEQ = round,
                            .PKGCOD = "P01",
                            .EXMCOD = code,
                            .EXMNME = code.toLower(),
                            .EXMAMT = "1",
                            .INSAMT = "1",
                            .RSLTYP = "D",
                            .REQTYP = "Y",
                            .ORDTYP = ordtyp,
                            .USETYP = "Y"});
    }

    // The first round's row holds the first round's items alone; a later round is
    // priced by its own.
    const PackageAmounts a = RecalcPackageAmounts("2024", "P01");
    // Of the three items in round 1 only I1 counts: I3 has order type 2, and I4 is in the master
    // for 2023 alone. The company share is 10000 - 7000 = 3000.
    EXPECT_EQ(a.PKGAMT, "10000");
    EXPECT_EQ(a.INSAMT, "7000");
    EXPECT_EQ(a.CSTAMT, "3000");
    RIMPAKGMT r;
    // The recalculation also stores its result in the round 1 row, which began with zeros.
    ASSERT_EQ(r.SelectByKey("2024", "1", "P01"), 1);
    EXPECT_EQ(QStringList({r.PKGAMT.text(), r.CSTAMT.text(), r.INSAMT.text()}),
              QStringList({"10000", "3000", "7000"}));
    // Round 3 has no package row of its own and is still priced, from I2: 5000 - 1000 = 4000.
    const PackageAmounts third = RoundPackageAmounts("2024", "3", "P01");
    EXPECT_EQ(QStringList({third.PKGAMT, third.CSTAMT, third.INSAMT}), QStringList({"5000", "4000", "1000"}));
    // A round without items gives "0" texts. Empty ones would fail the conversion in the amount
    // writers.
    const PackageAmounts second = RoundPackageAmounts("2024", "2", "P01");
    EXPECT_EQ(QStringList({second.PKGAMT, second.CSTAMT, second.INSAMT}), QStringList({"0", "0", "0"}));

    // The last item removed: the sums are empty and count as 0.
    exec("QVSOCSD", "DELETE FROM IMPAKGDT");
    RecalcPackageAmounts("2024", "P01");
    RIMPAKGMT empty;
    empty.SelectByKey("2024", "1", "P01");
    EXPECT_EQ(QStringList({empty.PKGAMT.text(), empty.CSTAMT.text(), empty.INSAMT.text()}),
              QStringList({"0", "0", "0"}));
}

QVS_BOTH_ENGINES(Packages);

// A plain TEST without a fixture: the rule works on two sum texts alone, so no tables have to be
// set up.
TEST(PackageAmountRule, CompanyShareIsTheRestOfThePackageAmount)
{
    struct Case {
        QString exam, ins, pkg, cst, insOut;
    };
    // An empty sum counts as 0. The company share is not cut off at zero: 1000 with 3000 insured
    // gives 1000 - 3000 = -2000. The text 10500.0 comes out as 10500, without its decimal part.
    for (const Case& c : {Case{"", "", "0", "0", "0"}, Case{"12000", "", "12000", "12000", "0"},
                          Case{"12000", "12000", "12000", "0", "12000"}, Case{"1000", "3000", "1000", "-2000", "3000"},
                          Case{"10500.0", "500", "10500", "10000", "500"}}) {
        const PackageAmounts a = AmountsFromSums(c.exam, c.ins);
        EXPECT_EQ(QStringList({a.PKGAMT, a.CSTAMT, a.INSAMT}), QStringList({c.pkg, c.cst, c.insOut}))
            << c.exam.toStdString() << " / " << c.ins.toStdString();
    }
}
