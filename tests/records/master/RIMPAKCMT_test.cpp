/*
 * Checks the packages a workplace has contracted, on both engines: keyed access, the lists for
 * contract, search and reservation screens, deletion, and the copy to the field database. One
 * package may hold several periods, told apart by the start date, and the row ending 99999999
 * counts as the current one. Most lists see current rows only, while the exchange list also
 * carries expired ones. Some lists join the package master, whose four-digit year is matched from
 * a two-digit argument. Helpers write contracts, master packages and offers separately, so a test
 * can leave one of them out.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMPAKCMT.h"
#include "WorkplaceFixture.h"

class ContractPackages : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMPAKCMT", "IMPAKGMT", "IMPAKGKT", "IMOCODMT"}; }
    // The defaults describe a current contract of C1. A test makes an expired one by giving both
    // dates, and the amounts are consistent: 20000 + 30000 = 50000.
    static void contract(const QString& kind, const QString& seq, const QString& pkg, const QString& name,
                         const QString& start = "20240101", const QString& end = "99999999",
                         const QString& type = "1", const QString& cust = "C1")
    {
        RIMPAKCMT().Insert({.CUSTCD = cust,
                            .EXMKND = kind,
                            .EXMSEQ = seq,
                            .PKGCOD = pkg,
                            .STADAT = start,
                            .ENDDAT = end,
                            .PKGNME = name,
                            .PKGAMT = "50000",
                            .CSTAMT = "20000",
                            .INSAMT = "30000",
                            .PKGTYP = type,
                            .USETYP = "Y"});
    }
    // A package of the package master, keyed by the four-digit year.
    static void package(const QString& year, const QString& seq, const QString& pkg, const QString& name,
                        const QString& group = "G1", const QString& end = "99999999")
    {
        // The second name is the first with " 2" added, so a test can tell which of the two a list
        // has returned.
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", seq}, {"PKGCOD", pkg}, {"PKGNME", name},
                         {"PKGNM2", name + " 2"}, {"PKGAMT", "40000"}, {"CSTAMT", "10000"}, {"INSAMT", "30000"},
                         {"PKGTYP", "1"}, {"GRPTYP", group}, {"ENDDAT", end}});
    }
    static void offered(const QString& year, const QString& kind, const QString& seq, const QString& pkg)
    {
        put("IMPAKGKT", {{"EXAMYY", year}, {"EXMKND", kind}, {"EXMSEQ", seq}, {"PKGCOD", pkg}});
    }
};

TEST_P(ContractPackages, KeyReadTakesTheStartDateOrElseTheCurrentRow)
{
    // Two periods of the same package, equal in each key part but the start date.
    contract("01", "1", "A01", "옛 묶음", "20230101", "20231231");
    contract("01", "1", "A01", "새 묶음", "20240101");
    RIMPAKCMT r;
    // An empty start date stands for the current row, the one ending 99999999. A given date picks
    // its own period, even an expired one.
    ASSERT_EQ(r.SelectByKey("C1", "01", "1", "A01", ""), 1);
    EXPECT_EQ(r.PKGNME.text(), "새 묶음");
    ASSERT_EQ(r.SelectByKey("C1", "01", "1", "A01", "20230101"), 1);
    EXPECT_EQ(r.PKGNME.text(), "옛 묶음");
    EXPECT_EQ(r.ENDDAT.text(), "20231231");
    EXPECT_EQ(r.PKGAMT.text(), "50000");
    EXPECT_EQ(r.SelectByKey("C1", "01", "1", "A01", "20220101"), -1);
    EXPECT_EQ(r.STADAT.text(), "20230101");  // kept from the last read
}

TEST_P(ContractPackages, UpdateRewritesTheNamedRowAndAmountsMustBeNumbers)
{
    contract("01", "1", "A01", "묶음");
    RIMPAKCMT().Update({.CUSTCD = "C1",
                        .EXMKND = "01",
                        .EXMSEQ = "1",
                        .PKGCOD = "A01",
                        .STADAT = "20240101",
                        .ENDDAT = "99999999",
                        .PKGNME = "이름",
                        .PKGAMT = "60000",
                        .CSTAMT = "0",
                        .INSAMT = "60000",
                        .PKGTYP = "2",
                        .USETYP = "Y"});
    // The start date is part of the key, so this names a row that does not exist. The update
    // passes silently and inserts nothing, which the final count of 1 confirms.
    RIMPAKCMT().Update({.CUSTCD = "C1",
                        .EXMKND = "01",
                        .EXMSEQ = "1",
                        .PKGCOD = "A01",
                        .STADAT = "20990101",
                        .ENDDAT = "99999999",
                        .PKGNME = "x",
                        .PKGAMT = "1",
                        .CSTAMT = "1",
                        .INSAMT = "1",
                        .PKGTYP = "1",
                        .USETYP = "Y"});  // no row
    // The package amount is missing. Empty text is no number, so the call fails with a conversion
    // error before it can overwrite the stored 60000.
    EXPECT_THROW(RIMPAKCMT().Update({.CUSTCD = "C1",
                                     .EXMKND = "01",
                                     .EXMSEQ = "1",
                                     .PKGCOD = "A01",
                                     .STADAT = "20240101",
                                     .ENDDAT = "99999999",
                                     .PKGNME = "x",
                                     .CSTAMT = "0",
                                     .INSAMT = "0",
                                     .PKGTYP = "1",
                                     .USETYP = "Y"}),
                 db::ConversionError);
    EXPECT_THROW(contract("01", "1", "A02", "x", "20240101", "99999999", "1", ""), db::DbError);  // key part NULL
    RIMPAKCMT r;
    ASSERT_EQ(r.SelectByKey("C1", "01", "1", "A01", ""), 1);
    // The name is still the one from the first update: neither the update without a row nor the
    // failed one has touched it.
    EXPECT_EQ(r.PKGNME.text(), "이름");
    EXPECT_EQ(r.CSTAMT.text(), "0");
    EXPECT_EQ(r.PKGTYP.text(), "2");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 1);
}

TEST_P(ContractPackages, CurrentAndExchangeListsAndTheirOrder)
{
    contract("01", "1", "B02", "가");
    contract("01", "1", "A01", "나");
    contract("02", "1", "C01", "다");
    contract("01", "1", "Z09", "옛", "20230101", "20231231");
    contract("01", "1", "D01", "남의 것", "20240101", "99999999", "1", "C2");
    RIMPAKCMT r;
    ASSERT_EQ(r.ListCurrent("C1", "", ""), 3);
    // The default order shows the names in sequence, 가, 나, 다, although their codes run B02, A01,
    // C01. Z09 has expired and D01 belongs to C2.
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"B02", "A01", "C01"}));
    ASSERT_EQ(r.ListCurrent("C1", "01", "COD"), 2);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"A01", "B02"}));
    ASSERT_EQ(r.ListForExchange("", "", ""), 5);
    // The exchange takes expired rows and other workplaces as well. C01 comes last although its
    // code sorts before D01, so the kind leads the order; D01 of C2 stands between rows of C1, so
    // the workplace does not.
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"A01", "B02", "D01", "Z09", "C01"}));
    EXPECT_EQ(r.ListForExchange("C2", "", ""), 1);
    // The kind name is filled by the list of contracted kinds, not by the lists used here.
    EXPECT_TRUE(r.KNDNME.isNull());
}

TEST_P(ContractPackages, DeleteTakesOneRowOrTheWholeContractAndRefusesOtherGaps)
{
    contract("01", "1", "A01", "a", "20230101", "20231231");
    contract("01", "1", "A01", "a");
    contract("02", "2", "B01", "b");
    contract("01", "1", "A01", "a", "20240101", "99999999", "1", "C2");
    const int before = count("QVSOCSD", "IMPAKCMT");
    // The third key lacks only the start date. A read would take that as the current row, but a
    // delete refuses it, so a period has to be named before it can be removed.
    for (const auto& key : std::vector<QStringList>{{"", "", "", "", ""},
                                                   {"C1", "01", "", "", ""},
                                                   {"C1", "01", "1", "A01", ""},
                                                   {"C1", "", "1", "A01", "20240101"}})
        EXPECT_THROW(RIMPAKCMT().Delete(key[0], key[1], key[2], key[3], key[4]), db::DbError) << key.join("|").toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), before);
    // Removes the expired period alone; the current row of the same package stays.
    RIMPAKCMT().Delete("C1", "01", "1", "A01", "20230101");
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), before - 1);
    // The workplace alone clears its whole contract. The equal package of C2 must remain.
    RIMPAKCMT().Delete("C1", "", "", "", "");
    EXPECT_EQ(column("QVSOCSD", "SELECT CUSTCD FROM IMPAKCMT"), QStringList({"C2"}));
}

TEST_P(ContractPackages, UncontractedPackagesOfTheTwoDigitYearAreThoseWithoutACurrentRow)
{
    for (const char* p : {"A01", "A02", "A03", "A04"})
        package("2023", "1", p, QStringLiteral("묶음 %1").arg(QLatin1String(p)));
    package("2023", "1", "A05", "끝난 묶음", "G1", "20230601");
    package("2023", "1", "A06", "다른 그룹", "G2");
    for (const char* p : {"A01", "A02", "A03", "A04", "A05", "A06"})
        offered("2023", "01", "1", p);
    // A04 is offered in 2022 as well. The list for 2023 must still show it once.
    offered("2022", "01", "1", "A04");
    contract("01", "1", "A01", "계약");                            // current: hidden
    contract("01", "1", "A02", "옛", "20220101", "20221231");        // expired only: offered again
    contract("02", "1", "A03", "다른 종류");                         // other kind: does not hide
    RIMPAKCMT r;
    // Six packages are offered in 2023. A01 has a current contract and A05 ended in June, which
    // leaves A02, A03, A04 and A06. The argument "23" has to be widened to 2023 to match the
    // stored year.
    ASSERT_EQ(r.ListUncontractedPackages("C1", "01", "", "23", "COD"), 4);
    EXPECT_EQ(r.PKGCOD.list(), QStringList({"A02", "A03", "A04", "A06"}));
    EXPECT_EQ(r.PKGNME[0], "묶음 A02");
    EXPECT_EQ(r.PKGAMT[0], "40000");
    // These packages have no contract of this kind yet, so the workplace field stays null.
    EXPECT_TRUE(r.CUSTCD.isNull());
    EXPECT_EQ(r.ListUncontractedPackages("C1", "01", "G2", "23", ""), 1);
    EXPECT_EQ(r.ListUncontractedPackages("C1", "01", "", "2023", ""), 4);  // a four-digit year passes as it is
    EXPECT_EQ(RIMPAKCMT().ListUncontractedPackages("C1", "01", "", "21", ""), -1);
}

TEST_P(ContractPackages, SearchWidensTheKindAndOrdersKindsTwoAndSevenLast)
{
    // The kinds go in unsorted, so the order checked below cannot come from the order of
    // insertion.
    for (const char* k : {"01", "02", "06", "07", "15", "10", "03"})
        contract(QLatin1String(k), "1", QStringLiteral("P%1").arg(QLatin1String(k)), QStringLiteral("묶음%1").arg(QLatin1String(k)));
    contract("01", "2", "Q01", "이차");
    contract("01", "1", "X01", "옛", "20230101", "20231231");
    RIMPAKCMT r;
    // Kind 01 also brings 02, 06, 07 and 15, but not 10 or 03. Q01 is left out by its sequence 2
    // and X01 because it has expired.
    ASSERT_EQ(r.ListForSearch("C1", "01", "1", "", ""), 5);
    EXPECT_EQ(r.EXMKND.list(), QStringList({"01", "06", "15", "07", "02"}));
    // Kind 10 widens to the same companions but without 01. Kinds 07 and 02 again go to the end,
    // in that order, behind the ascending rest.
    ASSERT_EQ(r.ListForSearch("C1", "10", "", "", ""), 5);
    EXPECT_EQ(r.EXMKND.list(), QStringList({"06", "10", "15", "07", "02"}));
    // The widening is not mutual: 02 adds 15 but neither 01 nor 06, and 03 below adds nothing.
    ASSERT_EQ(r.ListForSearch("C1", "02", "", "", ""), 2);
    EXPECT_EQ(r.EXMKND.list(), QStringList({"15", "02"}));
    ASSERT_EQ(r.ListForSearch("C1", "03", "", "", ""), 1);
    ASSERT_EQ(r.ListForSearch("C1", "01", "", "Q0", ""), 1);
    EXPECT_EQ(r.PKGNME[0], "이차");
    // Kinds 01, 02, 06 and 07 have names beginning with this text. The fifth in the widened set,
    // 묶음15, does not match, hence 4.
    EXPECT_EQ(r.ListForSearch("C1", "01", "", "묶음0", ""), 4);  // the name matches too
    // An empty kind finds nothing here, whereas the reservation list treats it as all kinds.
    EXPECT_EQ(RIMPAKCMT().ListForSearch("C1", "", "", "", ""), -1);
}

TEST_P(ContractPackages, ReservationListTakesTheKindSetAndTheYearsSecondName)
{
    // Five kinds share the package R01. Kind 15 alone gets package type 2, which puts it at a
    // known place in the order.
    for (const char* k : {"09", "07", "02", "15", "03"})
        contract(QLatin1String(k), "1", "R01", QStringLiteral("계약%1").arg(QLatin1String(k)), "20240101", "99999999",
                 QLatin1String(k) == QLatin1String("15") ? "2" : "1");
    package("2023", "1", "R01", "마스터");
    RIMPAKCMT r;
    ASSERT_EQ(r.ListForReservation("C1", "09", "1", "R01", "07", "23", ""), 3);
    EXPECT_EQ(r.EXMKND[0], "15");  // package type descending
    // Kinds 07 and 09 have the same package type, so the test sorts them before comparing and does
    // not depend on which comes first.
    QStringList kinds = r.EXMKND.list();
    kinds.sort();
    EXPECT_EQ(kinds, QStringList({"07", "09", "15"}));
    // The name shown is the second name from the package master of the year, not the name stored
    // in the contract.
    EXPECT_EQ(r.PKGNME[1], "마스터 2");
    EXPECT_EQ(r.ListForReservation("C1", "09", "1", "R01", "02", "23"), 3);
    // Without the selector, kind 09 accepts all five contracts, 03 among them. With 07 or 02 as
    // the selector it takes three.
    EXPECT_EQ(r.ListForReservation("C1", "09", "", "R01", "", "23"), 5);
    EXPECT_EQ(r.ListForReservation("C1", "01", "", "R01", "", "23"), 5);
    EXPECT_EQ(r.ListForReservation("C1", "07", "", "R01", "02", "23"), 2);
    EXPECT_EQ(r.ListForReservation("C1", "03", "", "R01", "", "23"), 1);
    EXPECT_EQ(r.ListForReservation("C1", "", "", "R01", "", "23"), 5);
    // The contracts are still current, but the master has no R01 in 2022, and without that row the
    // list is empty.
    EXPECT_EQ(RIMPAKCMT().ListForReservation("C1", "09", "", "R01", "07", "22"), -1);
}

TEST_P(ContractPackages, ReservationCodesAreTheCodesTheReservationListFindsRowsFor)
{
    for (const char* k : {"09", "07", "02", "15", "03"})
        contract(QLatin1String(k), "1", QStringLiteral("R%1").arg(QLatin1String(k)), "계약");
    // Each contract from here on tests one condition: a second code of kind 02, another sequence,
    // an expired period and another workplace. R00 has a master row but no contract.
    contract("02", "1", "R99", "계약");
    contract("02", "2", "S01", "이차");
    contract("07", "1", "X01", "옛", "20230101", "20231231");
    contract("02", "1", "W01", "다른 사업장", "20240101", "99999999", "1", "C2");
    // S01 gets master rows under two sequences, here and just below. If the code list returned it
    // twice, the comparison of counts would fail.
    for (const char* c : {"R09", "R07", "R02", "R15", "R03", "R99", "S01", "X01", "W01", "R00"})
        package("2023", "1", QLatin1String(c), "마스터");
    package("2023", "2", "S01", "마스터");
    package("2022", "1", "R00", "다른 해");
    struct Case {
        const char *kind, *seq, *selector;
    } cases[] = {{"09", "1", "07"}, {"09", "1", "02"}, {"09", "", ""}, {"01", "1", "02"}, {"02", "1", ""},
                 {"02", "2", ""},   {"07", "", "02"}, {"03", "", ""},  {"", "", ""},       {"04", "1", ""}};
    for (const Case& c : cases) {
        RIMPAKCMT codes;
        // The code list is not compared with fixed values but with the per-package list: a code
        // belongs in it exactly when that list finds a row for it. A change to the kind rules of
        // one must therefore be made in the other.
        const int n = codes.ListCodesForReservation("C1", c.kind, c.seq, c.selector, "23");
        QStringList found;
        for (const char* pkg : {"R00", "R02", "R03", "R07", "R09", "R15", "R99", "S01", "W01", "X01"})
            if (RIMPAKCMT().ListForReservation("C1", c.kind, c.seq, pkg, c.selector, "23") > 0)
                found << QLatin1String(pkg);
        // The lists report an empty result as -1, not 0, so an empty set of found codes is
        // translated first.
        EXPECT_EQ(n, found.isEmpty() ? -1 : int(found.size())) << c.kind << " " << c.seq << " " << c.selector;
        // The loop above tries the packages in ascending order, so this comparison also requires
        // the code list to be sorted by code and free of repeats.
        EXPECT_EQ(codes.PKGCOD.list(), found) << c.kind << " " << c.seq << " " << c.selector;
    }
}

TEST_P(ContractPackages, ContractedKindsComeOncePerKindWithTheirName)
{
    code("KND", "01", "일반");
    code("KND", "02", "특수");
    contract("01", "1", "A01", "a");
    contract("01", "1", "A02", "b");
    contract("02", "1", "A03", "c");
    contract("99", "1", "A04", "no name");
    contract("06", "1", "A05", "expired", "20230101", "20231231");
    RIMPAKCMT r;
    // Four kinds have contracts besides the repeated 01. Kind 99 has no entry in the KND codes and
    // 06 has expired, so 01 and 02 are left.
    ASSERT_EQ(r.ListContractedKinds("C1", "", ""), 2);
    EXPECT_EQ(r.EXMKND.list(), QStringList({"01", "02"}));
    EXPECT_EQ(r.KNDNME.list(), QStringList({"일반", "특수"}));
    EXPECT_EQ(r.ListContractedKinds("C1", "02"), 1);
}

TEST_P(ContractPackages, ExchangeCopyCarriesEveryColumnOnTheFullKey)
{
    contract("01", "1", "A01", "옛", "20230101", "20231231");
    contract("01", "1", "A01", "새");
    G_DbName = "QVSOCS";
    RIMPAKCMT src;
    ASSERT_EQ(src.ListForExchange("", "", ""), 2);
    // Set before the copy so that the entry stamp of the field rows can be told from that of the
    // originals.
    G_UserId = "MOVER";
    for (int i = 0; i < 2; ++i) {
        RIMPAKCOT o;
        // The start date has to be passed on. Left empty, it would mean the current row, and the
        // expired period could not be looked up by itself.
        ASSERT_EQ(o.SelectByKey(src.CUSTCD[i], src.EXMKND[i], src.EXMSEQ[i], src.PKGCOD[i], src.STADAT[i], "DN"), -1);
        o.Insert(src.row(i), "DN");
    }
    // The audit columns are left out on purpose of the comparison: the copy is stamped with its
    // own user, as the ENTEID check shows.
    const QString cols = "CUSTCD, EXMKND, EXMSEQ, PKGCOD, STADAT, ENDDAT, PKGNME, PKGAMT, CSTAMT, INSAMT, PKGTYP, USETYP";
    const auto a = select("QVSOCSD", "SELECT " + cols + " FROM IMPAKCMT ORDER BY STADAT");
    const auto b = select("QVSOCSC", "SELECT " + cols + " FROM IMPAKCMT ORDER BY STADAT");
    ASSERT_EQ(b.rows, 2);
    EXPECT_EQ(a.cells(), b.cells());
    EXPECT_EQ(column("QVSOCSC", "SELECT ENTEID FROM IMPAKCMT"), QStringList({"MOVER", "MOVER"}));

    // The expired row is found and rewritten by its own start date, not by the current one.
    RIMPAKCOT o;
    ASSERT_EQ(o.SelectByKey("C1", "01", "1", "A01", "20230101", "DN"), 1);
    EXPECT_EQ(o.PKGNME.text(), "옛");
    o.Update({.CUSTCD = "C1",
              .EXMKND = "01",
              .EXMSEQ = "1",
              .PKGCOD = "A01",
              .STADAT = "20230101",
              .ENDDAT = "20230630",
              .PKGNME = "옛 고침",
              .PKGAMT = "1",
              .CSTAMT = "2",
              .INSAMT = "3",
              .PKGTYP = "1",
              .USETYP = "N"},
             "DN");
    // One period on the field side has changed and the other has not; the in-house rows keep both
    // names.
    EXPECT_EQ(column("QVSOCSC", "SELECT PKGNME FROM IMPAKCMT ORDER BY STADAT"), QStringList({"옛 고침", "새"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT PKGNME FROM IMPAKCMT ORDER BY STADAT"), QStringList({"옛", "새"}));
    // The update converts the amounts to numbers, so "x" fails here just as a missing amount does
    // in the master record.
    EXPECT_THROW(o.Update({.CUSTCD = "C1",
                           .EXMKND = "01",
                           .EXMSEQ = "1",
                           .PKGCOD = "A01",
                           .STADAT = "20230101",
                           .PKGAMT = "x",
                           .CSTAMT = "0",
                           .INSAMT = "0",
                           .PKGTYP = "1",
                           .USETYP = "N"},
                          "DN"),
                 db::ConversionError);

    // "DO" reaches the in-house server whatever the current database.
    G_DbName = "QVSOCSC";
    RIMPAKCOT home;
    ASSERT_EQ(home.SelectByKey("C1", "01", "1", "A01", "20230101", "DO"), 1);
    EXPECT_EQ(home.PKGNME.text(), "옛");
    // With the field database current, an empty place reads the corrected copy, while "DO" just
    // above returned the original name for the same key.
    ASSERT_EQ(home.SelectByKey("C1", "01", "1", "A01", "20230101", ""), 1);
    EXPECT_EQ(home.PKGNME.text(), "옛 고침");
}

QVS_BOTH_ENGINES(ContractPackages);
