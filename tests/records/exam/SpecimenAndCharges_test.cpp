/*
 * Checks the RIMEXAMMT reads that choose a visit's items by slip, specimen or hospital code, and
 * those that sum or count its charges and items. The first suite stores item rows, item masters
 * and the hospital's order codes with texts that differ by table, so a value read from the wrong
 * one is noticed. The second gives masters a list and an insurance price and compares sums per
 * charge group. List reads return the row count or -1 when nothing matches, while the two counting
 * reads return one row whose column holds the count. Some tests change or delete rows between
 * reads, so their steps depend on order.
 */
#include "ExamFixture.h"
#include <QHash>
#include "records/master/RIMHCODMT.h"

class SpecimenLists : public ExamTest {
protected:
    // Items by their master's slip: L1 "L20", N1 "NR5", N2 "N5", R1, P1, H1, S1 and
    // E1 without a slip, each with the hospital's order code; X1 without one.
    void items()
    {
        // The third text becomes the hospital's SPCTYP. N1 has "1" and L1 has "2", against their
        // code order, so sorting by specimen type and sorting by code give different lists. N2 and
        // R1 share "3".
        const std::vector<std::tuple<QString, QString, QString>> slips = {
            {"L1", "L20", "2"}, {"N1", "NR5", "1"}, {"N2", "N5", "3"}, {"R1", "R10", "3"}, {"P1", "P10", "4"},
            {"H1", "H10", "5"}, {"S1", "S10", "6"}, {"E1", "", "7"},   {"X1", "L30", "8"}};
        for (const auto& [code, slip, spctyp] : slips) {
            // The master's codes start with RM, SP and TB, the hospital's with HR, HP and HT, so
            // an expected value shows which table it was read from. The master's type "W" likewise
            // differs from the item row's "D".
            master(code, {{"SLIPCD", slip},
                          {"ROOMCD", "RM" + code},
                          {"SPCCOD", "SP" + code},
                          {"TUBCOD", "TB" + code},
                          {"RSLTYP", "W"}});
            // The type digit also goes into the time, so N1 gets "20250310 090010" and L1
            // "20250310 090020".
            item(code, {{"RESLT1", "r" + code}, {"SPCNO1", "S" + code}, {"SPCDAT", "20250310 0900" + spctyp + "0"}});
            if (code != "X1")
                hospital(code, {{"SPCTYP", spctyp}});
        }
        // Neither this row nor Z1 should be listed: this one is not in use, and Z1 has an order
        // code at hospital H02 only.
        item("L1", {{"USETYP", "N"}});
        hospital("Z1", {{"HOSCOD", "H02"}});
        item("Z1");
        master("Z1");
    }
    static void hospital(const QString& exmcod, ColumnTexts given = {})
    {
        std::vector<std::pair<const char*, QString>> cols = {{"HOSCOD", "H01"},
                                                             {"EXMCOD", exmcod},
                                                             {"SOUCOD", "O" + exmcod},
                                                             {"SOUNME", "병원 " + exmcod},
                                                             {"SLIPCD", "HS" + exmcod},
                                                             {"ROOMCD", "HR" + exmcod},
                                                             {"SPCCOD", "HP" + exmcod},
                                                             {"TUBCOD", "HT" + exmcod},
                                                             {"SPCTYP", "1"}};
        // Names are compared by their text, since equal literals need not share an address. A
        // given column that is not in the list above is dropped without an error, so a new column
        // has to be added there first.
        for (const auto& [name, value] : given)
            for (auto& c : cols)
                if (qstrcmp(c.first, name) == 0)
                    c.second = value;
        // Names, markers and parameters grow in the same loop, so each column keeps its own marker
        // and value. HOSCOD, for example, is bound through ":HOSCOD".
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << QLatin1String(name);
            marks << ":" + QLatin1String(name);
            params.push_back({QLatin1String(name), db::Value::fromText(value)});
        }
        exec("QVSOCSD", QStringLiteral("INSERT INTO IMOITEMT (%1) VALUES (%2)").arg(names.join(", "), marks.join(", ")),
             params);
    }
    // For tests that ask which items are listed, not in what order.
    static QStringList sorted(const db::Field& f)
    {
        QStringList l = f.list();
        l.sort();
        return l;
    }
};

TEST_P(SpecimenLists, SlipGroupsOfTheTwoSlipLists)
{
    items();
    struct Case {
        QString selector;
        QStringList byGroup, slipItems;
    };
    const QStringList lnrp = {"L1", "N1", "P1", "R1"};
    // The two lists read some selectors differently. "H" gives H1 in the first, but the second
    // does not know it and falls back to its default, which also holds S1. Lower case "ln" and the
    // unknown "S" fall back in both. N2 never appears because its slip starts with "N5" and not
    // "NR", and X1 has no hospital code.
    const std::vector<Case> cases = {
        {"", lnrp, {"L1", "N1", "P1", "R1", "S1"}},
        {"LN", {"L1", "N1"}, {"L1", "N1"}},
        {"H", {"H1"}, {"L1", "N1", "P1", "R1", "S1"}},
        {"R", {"R1"}, {"R1"}},
        {"P", {"P1"}, {"P1"}},
        {"LH", {"H1", "L1", "N1"}, {"L1", "N1", "P1", "R1", "S1"}},
        {"AL", {"H1", "L1", "N1", "P1", "R1", "S1"}, {"H1", "L1", "N1", "P1", "R1", "S1"}},
        {"ln", lnrp, {"L1", "N1", "P1", "R1", "S1"}},
        {"S", lnrp, {"L1", "N1", "P1", "R1", "S1"}},
    };
    for (const Case& c : cases) {
        RIMEXAMMT g, s;
        g.ListItemsBySlipGroup({VISIT}, c.selector, "");
        s.ListSlipItems({VISIT}, c.selector);
        EXPECT_EQ(sorted(g.EXMCOD), c.byGroup) << c.selector.toStdString();
        EXPECT_EQ(sorted(s.EXMCOD), c.slipItems) << c.selector.toStdString();
    }
}

TEST_P(SpecimenLists, ItemsBySlipGroupCarryTheHospitalsCodesInSpecimenOrder)
{
    items();
    item("L1", {{"RESLT1", "again"}});  // ordered twice: both rows
    item("P1", {{"ADDTYP", "Y"}, {"RESLT1", "added"}});
    RIMEXAMMT r;
    ASSERT_EQ(r.ListItemsBySlipGroup({VISIT}, "AL", ""), 8);
    // The order follows the hospital's SPCTYP: 1 for N1, 2 for both L1 rows, 3 for R1, 4 for both
    // P1 rows, then 5 and 6.
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"N1", "L1", "L1", "R1", "P1", "P1", "H1", "S1"}));
    EXPECT_EQ(r.SOUCOD[0], "ON1");
    EXPECT_EQ(r.SOUNME[0], "병원 N1");
    EXPECT_EQ(r.SLPCD3[0], "HSN1");
    EXPECT_EQ(r.ROMCD3[0], "HRN1");
    EXPECT_EQ(r.SPCOD3[0], "HPN1");
    EXPECT_EQ(r.TUBCD3[0], "HTN1");
    EXPECT_EQ(r.SPCTYP[0], "1");
    EXPECT_EQ(r.SLIPCD[0], "NR5");
    EXPECT_EQ(r.EXMNME[0], "k-N1");
    EXPECT_EQ(r.RSLTYP[0], "D");  // the item row's own type
    EXPECT_EQ(r.SPCNO1[0], "SN1");
    EXPECT_TRUE(r.PRNGRP.isNull());
    RIMEXAMMT added;
    // The last argument "N" leaves just the P1 row stored with ADDTYP "Y"; the empty text above
    // listed it together with the others.
    ASSERT_EQ(added.ListItemsBySlipGroup({VISIT}, "AL", "N"), 1);
    EXPECT_EQ(added.RESLT1[0], "added");
    // Only the examinee: every visit and date.
    item("R1", {{"ORDDAT", "20250311"}});
    EXPECT_EQ(RIMEXAMMT().ListItemsBySlipGroup({kPat, "", "", "", "", "", ""}, "R", ""), 2);
}

TEST_P(SpecimenLists, ItemsWithCodeNamesAreTheItemsNamedFromTheHospitalsCodeTable)
{
    items();
    item("L1", {{"RESLT1", "again"}});
    // Names of some codes of H01 (one empty), a code of another hospital, one of another group.
    const auto code = [](const QString& hoscod, const QString& grpcod, const QString& dtlcod, const QString& name) {
        RIMHCODMT().Insert({.HOSCOD = hoscod, .GRPCOD = grpcod, .DTLCOD = dtlcod, .DTLNME = name});
    };
    // These rows cover the ways a name can be found or missed. HSN1, HTL1 and HRR1 have names and
    // HPH1 has an empty one. HRN1 is named only at H02 and HRL1 only under "TUB", so as room codes
    // of H01 both count as unnamed.
    code("H01", "SLP", "HSN1", "슬립 N1");
    code("H01", "TUB", "HTL1", "용기 L1");
    code("H01", "SPC", "HPH1", "");
    code("H01", "ROM", "HRR1", "검사실 R1");
    code("H02", "ROM", "HRN1", "다른 병원");
    code("H01", "TUB", "HRL1", "다른 묶음");
    hospital("L9", {{"TUBCOD", ""}});  // no tube
    item("L9");
    master("L9", {{"SLIPCD", "L77"}});
    RIMHCODMT codes;
    QHash<QString, QString> names;
    // The key joins group and code, because the same code may stand in more than one group.
    for (int i = 0, n = codes.ListByHospital("H01"); i < n; ++i)
        names.insert(codes.GRPCOD[i] + "|" + codes.DTLCOD[i], codes.DTLNME[i]);
    for (const QString& group : {QStringLiteral("LH"), QStringLiteral("AL")}) {
        // The list without names serves as the yardstick: the named one must return the same rows
        // in the same order and add the names.
        RIMEXAMMT plain, named;
        const int n = plain.ListItemsBySlipGroup({VISIT}, group, "");
        ASSERT_EQ(named.ListItemsBySlipGroupWithCodeNames({VISIT}, group), n);
        QStringList expected, got;
        for (int i = 0; i < n; ++i) {
            QStringList e{plain.ORDNUM[i], plain.EXMCOD[i], plain.SPCNO1[i], plain.PROTYP[i]};
            // A code missing from the table is shown as its own name, so room HRN1 is expected as
            // "HRN1/HRN1". A code that is there with an empty name keeps the empty name. The order
            // of the pairs must match the one used for the actual rows below.
            for (const auto& [g, c] : {std::pair{"SLP", plain.SLPCD3[i]}, std::pair{"ROM", plain.ROMCD3[i]},
                                       std::pair{"SPC", plain.SPCOD3[i]}, std::pair{"TUB", plain.TUBCD3[i]}})
                e << c << names.value(QLatin1String(g) + "|" + c, c);
            expected << e.join('/');
            got << QStringList{named.ORDNUM[i], named.EXMCOD[i], named.SPCNO1[i], named.PROTYP[i],
                               named.SLPCD3[i], named.SLPNM3[i], named.ROMCD3[i], named.ROMNM3[i],
                               named.SPCOD3[i], named.SPCNM3[i], named.TUBCD3[i], named.TUBNM3[i]}
                       .join('/');
        }
        EXPECT_EQ(got, expected) << group.toStdString();
        // Guards against a comparison in which no name was found at all. N1 belongs to both
        // groups, so its slip name has to turn up each time.
        EXPECT_TRUE(expected.join(' ').contains("슬립 N1")) << group.toStdString();
    }
}

TEST_P(SpecimenLists, HospitalCodesAndSlipItemsOfOneItem)
{
    items();
    RIMEXAMMT h;
    // This read has no slip condition, so N2 and E1 are listed too. X1 and Z1 stay out for want of
    // a code at H01.
    ASSERT_EQ(h.ListItemsWithHospitalCodes({VISIT}, ""), 8);
    EXPECT_EQ(h.EXMCOD.list(), QStringList({"N1", "L1", "N2", "R1", "P1", "H1", "S1", "E1"}));
    EXPECT_EQ(RIMEXAMMT().ListItemsWithHospitalCodes({VISIT}, "H1"), 1);
    // Every key part stands, an empty one too.
    EXPECT_EQ(RIMEXAMMT().ListItemsWithHospitalCodes({kPat, kDay, "1", "1", "01", "1", ""}, ""), -1);

    RIMEXAMMT s;
    ASSERT_EQ(s.ListSlipItems({VISIT}, "LN"), 2);
    // Here L1 comes before N1, although N1 has the lower specimen type.
    EXPECT_EQ(s.EXMCOD.list(), QStringList({"L1", "N1"}));
    // The item master's type, slip, room, specimen and tube codes.
    EXPECT_EQ(QStringList({s.RSLTYP[0], s.SLIPCD[0], s.ROMCOD[0], s.SPCOD1[0], s.TUBCD1[0], s.SOUCOD[0], s.SPCTYP[0],
                           s.RESLT1[0], s.SPCNO1[0], s.EXMNME[0], s.ORDNUM[0]}),
              QStringList({"W", "L20", "RML1", "SPL1", "TBL1", "OL1", "2", "rL1", "SL1", "k-L1", "1"}));
    // Asked for by its code, an item is found whatever the selector says, even E1, which has no
    // slip.
    for (const QString& selector : QStringList{"", "AL", "P"}) {
        RIMEXAMMT c;
        ASSERT_EQ(c.ListSlipItemsByCode({VISIT}, selector, "E1"), 1) << selector.toStdString();
        EXPECT_EQ(c.SLIPCD[0], "");
    }
    // An empty code finds nothing rather than the whole visit, and X1 fails because the hospital
    // has no order code for it.
    EXPECT_EQ(RIMEXAMMT().ListSlipItemsByCode({VISIT}, "", ""), -1);
    EXPECT_EQ(RIMEXAMMT().ListSlipItemsByCode({VISIT}, "", "X1"), -1);
}

TEST_P(SpecimenLists, MicrobiologyAndCytologyItems)
{
    put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "TUB"}, {"DTLCOD", "TB1"}, {"DTLNME", "멸균 용기"}});
    put("IMHCODMT", {{"HOSCOD", "H02"}, {"GRPCOD", "TUB"}, {"DTLCOD", "TB2"}, {"DTLNME", "다른 병원"}});
    // Only B4051A meets each condition. B41201A has a blank specimen number, B4120A has slip L41
    // instead of L40, and B4120B is outside the codes the read takes.
    const std::vector<std::tuple<QString, QString, QString, QString>> micro = {
        {"B4051A", "S1", "L40", "TB1"},
        {"B41201A", " ", "L40", "TB1"},
        {"B4120A", "S3", "L41", "TB1"},
        {"B4120B", "S4", "L40", "TB1"},  // not one of the three
    };
    for (const auto& [code, spcno, slip, tube] : micro) {
        item(code, {{"SPCNO1", spcno}, {"SPCDAT", "20250310 090000"}});
        hospital(code, {{"SLIPCD", slip}, {"TUBCOD", tube}});
    }
    item("B4120A", {{"SPCNO1", "S5"}, {"ORDDAT", "20250311"}});
    RIMEXAMMT t;
    // This test stores no item master, so name, slip, specimen and tube codes are expected from
    // the hospital's order code, and the tube's name from the code table.
    ASSERT_EQ(t.ListSpecimenItemsWithTube({VISIT}), 1);
    EXPECT_EQ(QStringList({t.EXMCOD[0], t.SPCNO1[0], t.SPCDAT[0], t.SOUCOD[0], t.EXMNME[0], t.SLIPCD[0], t.SPCOD1[0],
                           t.TUBCD1[0], t.TUBNME[0]}),
              QStringList({"B4051A", "S1", "20250310 090000", "OB4051A", "병원 B4051A", "L40", "HPB4051A", "TB1",
                           "멸균 용기"}));

    for (const QString& code : QStringList{"CY1001SP", "C5931", "K9"}) {
        item(code, {{"SPCNO1", "C" + code}});
        hospital(code, {{"SLIPCD", "L52"}});
    }
    // Its slip matches, but its order number is 0, so it must not be listed.
    item("K8", {{"ORDNUM", "0"}});
    hospital("K8", {{"SLIPCD", "L52"}});
    // Only the first two selectors narrow the list to one item. Another text, even the code of a
    // stored item such as K9, lists the whole slip just as the empty one does.
    const std::vector<std::pair<QString, QStringList>> cases = {{"CY1001SP", {"CY1001SP"}},
                                                                {"C5931", {"C5931"}},
                                                                {"", {"C5931", "CY1001SP", "K9"}},
                                                                {"K9", {"C5931", "CY1001SP", "K9"}}};
    for (const auto& [selector, codes] : cases) {
        RIMEXAMMT c;
        c.ListCytologyItems({VISIT}, "L52", selector);
        EXPECT_EQ(sorted(c.EXMCOD), codes) << selector.toStdString();
    }
    // An empty slip matches nothing.
    EXPECT_EQ(RIMEXAMMT().ListCytologyItems({VISIT}, "", ""), -1);
}

// The flag the code-named list carries on its rows is the answer of the separate
// microbiology read, whichever of its conditions a visit's items miss; the rows
// themselves are the list's without it.
TEST_P(SpecimenLists, MicrobiologyFlagOfTheCodeNamedListIsTheSeparateRead)
{
    items();
    put("IMHCODMT", {{"HOSCOD", "H01"}, {"GRPCOD", "TUB"}, {"DTLCOD", "TB1"}, {"DTLNME", "멸균 용기"}});
    struct Step {
        const char* name;
        std::function<void()> add;
        QString flag;
    };
    // The steps build on each other, since rows added by one stay for the next. The last two add
    // no hospital code and rely on the one for B4051A stored by "not in use", so the order must be
    // kept. Until the last step each row misses a condition and the flag stays "N".
    const std::vector<Step> steps = {
        {"no microbiology item", [] {}, "N"},
        {"no specimen number",
         [this] {
             item("B41201A", {{"SPCNO1", " "}});
             hospital("B41201A", {{"SLIPCD", "L40"}, {"TUBCOD", "TB1"}});
         },
         "N"},
        {"another slip",
         [this] {
             item("B4120A", {{"SPCNO1", "S3"}});
             hospital("B4120A", {{"SLIPCD", "L41"}, {"TUBCOD", "TB1"}});
         },
         "N"},
        {"not in use",
         [this] {
             item("B4051A", {{"SPCNO1", "S1"}, {"USETYP", "N"}});
             hospital("B4051A", {{"SLIPCD", "L40"}, {"TUBCOD", "TB1"}});
         },
         "N"},
        {"another day", [this] { item("B4051A", {{"SPCNO1", "S2"}, {"ORDDAT", "20250311"}}); }, "N"},
        {"collected", [this] { item("B4051A", {{"SPCNO1", "S4"}}); }, "Y"},
    };
    for (const Step& step : steps) {
        step.add();
        const QString separate = RIMEXAMMT().ListSpecimenItemsWithTube({VISIT}) > 0 ? "Y" : "N";
        EXPECT_EQ(separate, step.flag) << step.name;
        RIMEXAMMT plain, flagged;
        const int n = plain.ListItemsBySlipGroupWithCodeNames({VISIT}, "LH");
        ASSERT_GT(n, 0) << step.name;
        ASSERT_EQ(flagged.ListItemsBySlipGroupWithCodeNames({VISIT}, "LH", true), n) << step.name;
        // The answer belongs to the visit, so it is repeated on each of the n rows.
        EXPECT_EQ(flagged.MICTYP.list(), QStringList(n, separate)) << step.name;
        EXPECT_EQ(flagged.ORDNUM.list(), plain.ORDNUM.list()) << step.name;
        EXPECT_EQ(flagged.TUBNM3.list(), plain.TUBNM3.list()) << step.name;
        EXPECT_TRUE(plain.MICTYP.list().isEmpty()) << step.name;
    }
    // Only the microbiology items left, which the list does not take: no row carries
    // the flag, while the separate read still finds the collected one.
    exec("QVSOCSD", "DELETE FROM IMEXAMMT WHERE EXMCOD NOT LIKE 'B4%'");
    EXPECT_EQ(RIMEXAMMT().ListItemsBySlipGroupWithCodeNames({VISIT}, "LH", true), -1);
    EXPECT_EQ(RIMEXAMMT().ListSpecimenItemsWithTube({VISIT}), 1);
}

QVS_BOTH_ENGINES(SpecimenLists);

class ChargeSums : public ExamTest {
protected:
    // The list price goes to EXMAMT and the insurance price to INSAMT. The year is part of the
    // master, so an item can have another price in another year.
    static void price(const QString& exmcod, const QString& list, const QString& insurance,
                      const QString& year = "2025")
    {
        master(exmcod, {{"EXAMYY", year}, {"EXMAMT", list}, {"INSAMT", insurance}});
    }
    // "group list-sum insurance-sum" of each charge group, by group.
    static QStringList groups(const RIMEXAMMT& r)
    {
        // In these sums EXMCOD holds the name of the charge group, not an item code. Sorting the
        // lines makes the comparison independent of the order the groups come back in.
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << r.EXMCOD[i] + " " + r.EXMAMT[i] + " " + r.INSAMT[i];
        out.sort();
        return out;
    }
    void prices()
    {
        // The two items at 9999 are ones the sums must leave out; counting either would spoil the
        // total visibly.
        const std::vector<std::tuple<QString, QString, QString>> p = {
            {"A1", "10000", "7000"},   {"C4514591U1", "5000", "4000"}, {"C4514592U1", "9999", "9999"},
            {"HE003", "3000", "2000"}, {"HE002", "9999", "9999"},      {"OY001", "1000", "800"},
            {"Y0008", "1100", "900"},  {"Y1009", "100", "90"},         {"OY0004", "300", "200"},
            {"Y1011", "310", "210"},   {"OY007", "400", "300"},        {"OY0071", "500", "400"},
            {"C4802", "5000", "4000"}, {"C4812", "6000", "5000"},      {"Z0", "0", "0"},
            {"B1", "800", "600"}};
        for (const auto& [code, list, insurance] : p)
            price(code, list, insurance);
    }
};

TEST_P(ChargeSums, OrderedItemsArePricedPerChargeGroup)
{
    prices();
    visit();
    // Kind types "01", "15" and "99" are charged at the list price, "02", "05" and the empty one
    // at the insurance price. B1 has ADDTYP "Y" and is not summed, while the empty ADDTYP of
    // OY0071 is. NOPRICE has no master and adds nothing.
    const std::vector<std::tuple<QString, QString, QString>> ordered = {
        {"A1", "01", "N"},     {"C4514591U1", "02", "N"}, {"C4514592U1", "02", "N"}, {"HE002", "02", "N"},
        {"HE003", "02", "N"},  {"C4802", "02", "N"},      {"C4812", "05", "N"},      {"OY001", "15", "N"},
        {"Y0008", "02", "N"},  {"Y1009", "02", "N"},      {"OY0004", "02", "N"},     {"Y1011", "99", "N"},
        {"OY007", "", "N"},    {"OY0071", "02", ""},      {"Z0", "02", "N"},         {"B1", "02", "Y"},
        {"NOPRICE", "02", "N"}};
    for (const auto& [code, kind, added] : ordered)
        item(code, {{"KNDTYP", kind}, {"ADDTYP", added}});
    // Were this unused row counted, the insurance sum of EXMSUM would be 7000 higher.
    item("A1", {{"USETYP", "N"}, {"KNDTYP", "02"}});
    // EXMSUM is 10000 for A1 on the list side and 4000 + 2000 + 2730 + 5000 on the other, where
    // C4802 has a fixed 2730 in place of its price. OY001 is Y0008 and Y1009, 900 + 90, and the
    // item OY001 itself goes to OY211. OY0004 joins 310 from Y1011 with its own 200.
    const QStringList want = {"EXMSUM 10000 13730", "OY0004 310 200", "OY001 0 990",
                              "OY007 0 300",        "OY0071 0 400",   "OY211 1000 0"};
    RIMEXAMMT r;
    ASSERT_EQ(r.SumChargesByPackage({VISIT}), 6);
    EXPECT_EQ(groups(r), want);
    // The visit must be received or judged, on the item rows' examination date.
    RIMEXAMMT s;
    ASSERT_EQ(s.SumChargesByPackageAndStatus({VISIT}, "REQ"), 6);
    EXPECT_EQ(groups(s), want);
    EXPECT_EQ(RIMEXAMMT().SumChargesByPackageAndStatus({VISIT}, "CST"), 6);
    RIMEXAMMT none;
    // The empty code and "A" do not price this visit, whereas "REQ" and "CST" do.
    EXPECT_EQ(none.SumChargesByPackageAndStatus({VISIT}, ""), -1);
    EXPECT_EQ(none.SumChargesByPackageAndStatus({VISIT}, "A"), -1);
    EXPECT_TRUE(none.EXMCOD.isNull());
    EXPECT_EQ(RIMEXAMMT().SumChargesByPackage({kPat, kDay, "1", "1", "01", "2", kDay}), -1);
}

TEST_P(ChargeSums, PayerTypeStatusAndExamYearOfTheVisit)
{
    prices();
    price("C4802", "7777", "1111", "2024");
    visit({{"CUSTYP", "Y"}, {"STATUS", "A"}, {"EXAMYY", "2024"}, {"ORDDAT", "20250309"}});
    item("C4802", {{"KNDTYP", "02"}});
    item("C4812", {{"KNDTYP", "02"}});
    // A reserved visit is priced only with a status code that is neither "REQ" nor "CST",
    // at the visit's exam year, whatever its examination date.
    EXPECT_EQ(RIMEXAMMT().SumChargesByPackage({VISIT}), -1);
    RIMEXAMMT r;
    // C4802 costs 7777 in 2024, and C4812 has no price for that year, so it adds nothing.
    ASSERT_EQ(r.SumChargesByPackageAndStatus({VISIT}, ""), 1);
    // The payer type "Y" takes the list price instead of the fixed amounts.
    EXPECT_EQ(groups(r), QStringList({"EXMSUM 0 7777"}));

    // Now both status and date meet what the plain sum asks for, which the reserved visit did not.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'D', ORDDAT = '20250310', CUSTYP = 'N'");
    RIMEXAMMT d;
    ASSERT_EQ(d.SumChargesByPackage({VISIT}), 1);
    EXPECT_EQ(groups(d), QStringList({"EXMSUM 0 6000"}));  // 2730 + 3270 for kind type "02"
    exec("QVSOCSD", "UPDATE IMRESVMT SET CUSTYP = 'Y'");
    RIMEXAMMT y;
    y.SumChargesByPackage({VISIT});
    // 5000 + 6000 are the list prices of 2025, although the visit row still says 2024: this sum
    // does not take its year from there. The amount stands on the insurance side because the kind
    // type is still "02".
    EXPECT_EQ(groups(y), QStringList({"EXMSUM 0 11000"}));
}

TEST_P(ChargeSums, ContractItemsAndCounts)
{
    prices();
    price("B3", "0", "500");
    item("B1", {{"ADDTYP", "Y"}});
    item("B2", {{"ADDTYP", "Y"}});
    item("B3", {{"ADDTYP", "Y"}});
    item("A1", {{"ADDTYP", "N"}});
    price("B2", "900", "0");
    // B1 is the one item that qualifies, and it comes once although two kinds have a contract row
    // for it. B2 has a price but no contract, B3 a contract but a list price of 0, and A1 is not
    // an added item.
    for (const auto& [code, kind] :
         std::vector<std::pair<QString, QString>>{{"B1", "01"}, {"B1", "02"}, {"B3", "01"}, {"A1", "01"}})
        put("IMCITEMT", {{"EXAMYY", "2025"}, {"CUSTCD", "H0001"}, {"EXMKND", kind}, {"EXMCOD", code}});
    RIMEXAMMT c;
    ASSERT_EQ(c.ListCompanyContractItems({VISIT}), 1);
    EXPECT_EQ(c.EXMCOD.list(), QStringList{"B1"});
    EXPECT_EQ(c.EXMAMT.list(), QStringList{"800"});
    // The contracts belong to H0001, so item rows of another company find none.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET CUSTCD = 'H0002'");
    EXPECT_EQ(RIMEXAMMT().ListCompanyContractItems({VISIT}), -1);

    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    const std::vector<std::tuple<QString, QString, QString>> rows = {
        {"P0001", "C4514591U", "01"}, {"P0001", "C4514593U", "01"}, {"P0002", "OAU54", "01"},
        {"P0003", "C4514592U", "02"}, {"P0004", "C452365U", "01"},  {"P0006", "C4514595U", "03"}};
    for (const auto& [patnum, code, kind] : rows)
        item(code, {{"PATNUM", patnum}, {"KNDTYP", kind}});
    item("G2101", {{"PATNUM", "P0005"}, {"CUSTCD", "H0002"}, {"PKGCOD", "P9"}});
    item("G2101", {{"PATNUM", "P0007"}, {"USETYP", "N"}});
    item("G2101", {{"PATNUM", "P0008"}, {"EXMSEQ", "2"}});
    struct Case {
        QString seq, selector, pkg, cust, flag, count;
    };
    // A selector stands for a group of codes: no row holds C452363B, yet it counts one examinee.
    // G2101 gives 1 in round "1", as P0007's row is not in use, and 2 without a round, when P0008
    // joins. An empty selector counts nobody.
    const std::vector<Case> counts = {
        {"1", "C4514591U", "", "", "", "2"},    {"1", "C4514591U", "", "", "Y", "3"},
        {"1", "C452363B", "", "", "", "1"},     {"1", "G2101", "", "", "", "1"},
        {"", "G2101", "", "", "", "2"},         {"1", "G2101", "", "H0001", "", "0"},
        {"1", "G2101", "P9", "H0002", "", "1"}, {"1", "", "", "", "", "0"},
        {"1", "OAU54", "", "", "", "1"},
    };
    for (const Case& c : counts) {
        RIMEXAMMT r;
        // The 1 returned is the number of rows; the count is the text in PATNUM. Nobody found is
        // therefore "0" and not a return of -1.
        EXPECT_EQ(r.CountExamineesByItem("01", c.seq, kDay, c.selector, c.pkg, c.cust, c.flag), 1);
        EXPECT_EQ(r.PATNUM[0], c.count) << c.selector.toStdString() << " " << c.flag.toStdString();
    }
    EXPECT_EQ(RIMEXAMMT().CountExamineesByItem("02", "1", kDay, "C4514591U", "", "", "Y"), 1);

    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    for (const QString& code : QStringList{"LT016", "LT017", "LT017", "LT099"})
        item(code);
    item("LT020", {{"USETYP", "N"}});
    RIMEXAMMT n;
    EXPECT_EQ(n.CountItemsInSet({VISIT}), 1);
    // LT016 and LT017 make 2: the repeated LT017 counts once, LT099 is not in the set and LT020 is
    // not in use.
    EXPECT_EQ(n.EXMCOD[0], "2");
    RIMEXAMMT zero;
    // A day without items still returns its one row, with "0" in it.
    EXPECT_EQ(zero.CountItemsInSet({kPat, kDay, "1", "1", "01", "1", "20250311"}), 1);
    EXPECT_EQ(zero.EXMCOD[0], "0");
}

QVS_BOTH_ENGINES(ChargeSums);
