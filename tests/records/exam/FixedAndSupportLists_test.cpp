/*
 * Stores small sets of item rows, each chosen to fall just inside or just outside a condition, and
 * checks which rows the lists return and in which fields. FixedCodes covers the lists bound to
 * built-in item codes, the one-row report and the lists by kind type and code group; SupportLists
 * covers those that join packages, findings, limits and hospital order codes. The lists return
 * their row count, or -1 when nothing is found, and leave a field null when they do not read it.
 * Where the order of rows is not part of the expectation, the texts are sorted before they are
 * compared.
 */
#include <functional>
#include "ExamFixture.h"
#include "platform/db/Errors.h"

// Reduces a list to "code=result" texts, so that one comparison covers both the choice of rows and
// the pairing of the two fields.
class FixedCodes : public ExamTest {
protected:
    // Keeps the order in which the rows were read, for lists whose order is part of the
    // expectation.
    static QStringList pairs(const RIMEXAMMT& r)
    {
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << r.EXMCOD[i] + "=" + r.RESLT1[i];
        return out;
    }
    // For lists whose rows may arrive in any order; sorting makes the comparison independent of
    // it.
    static QStringList sortedPairs(const RIMEXAMMT& r)
    {
        QStringList out = pairs(r);
        out.sort();
        return out;
    }
};

TEST_P(FixedCodes, CodeAndResultPairsOfTheFixedSets)
{
    // Empty, blank and unused rows are mixed in to show what each set filters. HH005 has no result
    // and is left out, whereas HH008 is found although its USETYP is "N". The blank LT012 appears
    // in none of the lists. HA002 is stored twice and both rows are expected.
    const std::vector<std::tuple<QString, QString, QString>> rows = {
        {"HH001", "1", "Y"},    {"HH005", "", "Y"},  {"HH008", "3", "N"},  {"HA001", "a", "Y"},
        {"HA002", "b", "Y"},    {"HA002", "c", "Y"}, {"HB001", "5", "Y"},  {"L0MC3711", "130", "Y"},
        {"LT012", " ", "Y"},    {"OY007", "", "Y"},  {"OY0071", "x", "N"}, {"L45458001", "p", "Y"},
        {"L45458002", "", "Y"}, {"OY0072", "y", "Y"}};
    for (const auto& [code, result, use] : rows)
        item(code, {{"RESLT1", result}, {"USETYP", use}});
    struct Case {
        const char* name;
        std::function<int(RIMEXAMMT&)> call;
        QStringList pairs;
        // True when the expected pairs also fix the order of the rows.
        bool ordered;
    };
    // The "TOO" set keeps rows without a result, as OY007 shows, while the set for other callers
    // drops the empty L45458002. Lower-case "too" gives the same answer as an empty caller, so the
    // comparison with "TOO" is sensitive to case.
    const std::vector<Case> cases = {
        {"HH", [](RIMEXAMMT& r) { return r.ListResultsOfHhCodes({VISIT}); }, {"HH001=1", "HH008=3"}, false},
        {"HA", [](RIMEXAMMT& r) { return r.ListResultsOfHaCodes({VISIT}); }, {"HA001=a", "HA002=b", "HA002=c"}, false},
        {"fixed", [](RIMEXAMMT& r) { return r.ListResultsOfFixedCodes({VISIT}); }, {"HB001=5", "L0MC3711=130"}, true},
        {"oral",
         [](RIMEXAMMT& r) { return r.ListResultsOfCallerCodeSet({VISIT}, "TOO"); },
         {"OY007=", "OY0071=x", "OY0072=y"},
         true},
        {"other caller", [](RIMEXAMMT& r) { return r.ListResultsOfCallerCodeSet({VISIT}, ""); }, {"L45458001=p"}, true},
        {"other caller too",
         [](RIMEXAMMT& r) { return r.ListResultsOfCallerCodeSet({VISIT}, "too"); },
         {"L45458001=p"},
         true},
    };
    for (const Case& c : cases) {
        RIMEXAMMT r;
        EXPECT_EQ(c.call(r), int(c.pairs.size())) << c.name;
        EXPECT_EQ(c.ordered ? pairs(r) : sortedPairs(r), c.pairs) << c.name;
    }
    RIMEXAMMT none;
    // The key lacks its EXMSEQ. This list does not treat an empty part as open, so it finds
    // nothing, returns -1 and leaves its fields null.
    EXPECT_EQ(none.ListResultsOfHhCodes({kPat, kDay, "1", "1", "01", "", kDay}), -1);
    EXPECT_TRUE(none.EXMCOD.isNull());
}

TEST_P(FixedCodes, TheReportRowPlacesEachResultInItsField)
{
    // With no item stored the report still yields one row, holding an empty text where a result
    // would be. A return value of 1 therefore does not mean that any result exists.
    RIMEXAMMT empty;
    EXPECT_EQ(empty.SelectFixedResultsRow({VISIT}), 1);
    EXPECT_EQ(empty.RESLT1.count(), 1);
    EXPECT_EQ(empty.RESL99[0], "");

    item("L0KC2411", {{"RESLT1", "11"}});
    item("LCC3711B", {{"RESLT1", "140"}});
    item("HA002", {{"RESLT1", "b"}});
    // The second HA002 row carries both the greater text and the later ORDNUM, and its "c" is the
    // one expected in RESL99.
    item("HA002", {{"RESLT1", "c"}});
    item("OHA54", {{"RESLT1", " "}});
    // An item out of use still fills its field: "x" is expected in RESL11.
    item("C4801", {{"RESLT1", "x"}, {"USETYP", "N"}});
    // The order date differs from the visit's by one day, so this "4" must not turn up among the
    // checked fields.
    item("HC004", {{"RESLT1", "4"}, {"ORDDAT", "20250311"}});
    // A code with no place in the report; it must neither add a row nor disturb the fields.
    item("ZZ999", {{"RESLT1", "z"}});
    RIMEXAMMT r;
    ASSERT_EQ(r.SelectFixedResultsRow({VISIT}), 1);
    const std::vector<std::pair<const char*, QString>> want = {{"RESLT1", "11"}, {"RESLT2", ""}, {"RESL71", "140"},
                                                               {"RESL99", "c"},  {"RESL98", ""}, {"RESL52", ""},
                                                               {"RESL11", "x"},  {"RESL44", ""}, {"RESLT9", ""}};
    for (const auto& [field, value] : want) {
        // Each field must hold exactly one value, including those whose item is absent.
        EXPECT_EQ(r.field(field)->count(), 1) << field;
        EXPECT_EQ(r.field(field)->at(0), value) << field;
    }
    EXPECT_TRUE(r.EXMCOD.isNull());
}

TEST_P(FixedCodes, ItemsByKindTypeAndManagementCodes)
{
    // Print group comes first in the expected order, then print place. K4 leads through group
    // "00"; K2 and K5 share place "001" in group "01", followed by K3 at "002" and K1 at "003".
    master("K1", {{"PRNSEQ", "003"}});
    master("K2", {{"PRNSEQ", "001"}});
    master("K3", {{"PRNSEQ", "002"}});
    master("K4", {{"PRNGRP", "00"}});
    master("K5");
    item("K1", {{"KNDTYP", "01"}, {"RESLT1", "1"}});
    // The item row says "W" while its master keeps the default "D", so the RSLTYP check below
    // shows that the type comes from the item row.
    item("K2", {{"KNDTYP", "02"}, {"RESLT1", "2"}, {"RSLTYP", "W"}});
    item("K3", {{"KNDTYP", "09"}});
    item("K4", {{"KNDTYP", ""}});
    item("K5", {{"KNDTYP", "97"}});
    item("K6", {{"KNDTYP", "02"}});  // no master row
    // A second K2 row, out of use. It must not be counted, and its "9" must not replace the "2" of
    // the row in use.
    item("K2", {{"KNDTYP", "02"}, {"USETYP", "N"}, {"RESLT1", "9"}});
    RIMEXAMMT all;
    ASSERT_EQ(all.ListItemsByKindType({VISIT}, ""), 5);
    EXPECT_EQ(all.EXMCOD.list(), QStringList({"K4", "K2", "K5", "K3", "K1"}));
    // The list hands back the item's KNDTYP in the EXMKND field, not the visit's kind "01".
    EXPECT_EQ(all.EXMKND.list(), QStringList({"", "02", "97", "09", "01"}));
    EXPECT_EQ(all.EXMNME[1], "k-K2");
    EXPECT_EQ(all.RSLTYP[1], "W");
    EXPECT_EQ(all.RESLT1[1], "2");
    RIMEXAMMT some;
    // Asking for "02" also brings K5, whose kind type is "97". K4, with an empty kind type,
    // appears just in the unrestricted list.
    ASSERT_EQ(some.ListItemsByKindType({VISIT}, "02"), 2);
    EXPECT_EQ(some.EXMCOD.list(), QStringList({"K2", "K5"}));
    // The print group decides the order but is not among the columns returned.
    EXPECT_TRUE(some.PRNGRP.isNull());

    put("IMOCODMT", {{"GRPCOD", "MNT"}, {"DTLCOD", "M1"}, {"DTLNME", "관리1"}});
    put("IMOCODMT", {{"GRPCOD", "MNT"}, {"DTLCOD", "M2"}, {"DTLNME", "관리2"}});
    put("IMOCODMT", {{"GRPCOD", "MNT"}, {"DTLCOD", "M3"}, {"DTLNME", "관리3"}});
    // M1 is linked to two items of the visit and must still appear once. M3 points to K9, which
    // the visit does not have, and the blank code has no name row in IMOCODMT.
    for (const auto& [code, item] :
         std::vector<std::pair<QString, QString>>{{"M1", "K1"}, {"M1", "K2"}, {"M2", "K3"}, {"M3", "K9"}, {" ", "K1"}})
        put("IMOCODET", {{"GRPCOD", "MNT"}, {"DTLCOD", code}, {"DTLCD2", item}});
    // This link would bring in M3 through K1, but it belongs to another code group and must be
    // ignored.
    put("IMOCODET", {{"GRPCOD", "XXX"}, {"DTLCOD", "M3"}, {"DTLCD2", "K1"}});
    RIMEXAMMT m;
    ASSERT_EQ(m.ListMntCodes({VISIT}), 2);
    QStringList codes;
    for (int i = 0; i < 2; ++i)
        codes << m.EXMCOD[i] + " " + m.EXMNME[i];
    codes.sort();
    EXPECT_EQ(codes, QStringList({"M1 관리1", "M2 관리2"}));
}

// TEST_P cases run once for each parameter supplied, so they depend on this instantiation to run
// at all.
QVS_BOTH_ENGINES(FixedCodes);

// Adds writers for the tables these lists join, and lines() to compare several fields of a row at
// once.
class SupportLists : public ExamTest {
protected:
    // The hospital's order code of an item, named "병원 <item>".
    static void orderCode(const QString& exmcod)
    {
        // The name differs from both master names, so an expected "병원 D1" proves that a list took
        // it from the hospital's order code and not from the item master.
        put("IMOITEMT",
            {{"HOSCOD", "H01"}, {"EXMCOD", exmcod}, {"SOUCOD", "O" + exmcod}, {"SOUNME", "병원 " + exmcod}});
    }
    // RESNO is built from the examinee number, so "P0001" gives "80P0001" and two examinees do not
    // share one.
    static void examinee(const QString& patnum, const QString& sex)
    {
        put("IMPATBAT", {{"RESNO", "80" + patnum}, {"PATNUM", patnum}, {"SEXTYP", sex}, {"PATNME", "수검자"}});
    }
    // Ties items to a finding within a code group. The default "EXM" is the group most lists here
    // are asked for; another group lets a test show that the group is respected.
    static void patternItems(const QString& jugcod, const QStringList& items, const QString& group = "EXM")
    {
        for (const QString& c : items)
            put("IMPITEMT", {{"GRPCOD", group}, {"JUGCOD", jugcod}, {"EXMCOD", c}});
    }
    // Joins the named fields of each row with "|", in row order. EXMCOD sets the number of rows,
    // so a list that found nothing gives no texts.
    static QStringList lines(const RIMEXAMMT& r, std::initializer_list<const char*> fields)
    {
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i) {
            QStringList cells;
            for (const char* f : fields)
                cells << r.field(f)->at(i);
            out << cells.join("|");
        }
        return out;
    }
};

TEST_P(SupportLists, NotedItemsOfTheVisitsPackages)
{
    // The package types decide here. P1 has "01" in the first round and "10" in the second, and
    // its notes are found; P2 has "02" and its notes are not.
    visitLine("IMRESVPT", {{"PKGCOD", "P1"}, {"PKGTYP", "01"}, {"EXAMYY", "2025"}});
    visitLine("IMRESVPT", {{"PKGCOD", "P2"}, {"PKGTYP", "02"}, {"EXAMYY", "2025"}});
    visitLine("IMRESVPT", {{"PKGCOD", "P1"}, {"PKGTYP", "10"}, {"EXAMYY", "2025"}, {"EXMSEQ", "2"}});
    // A2 is the one entry with ORDTYP "2", which keeps it out although it has a note and an item
    // row.
    for (const auto& [round, pkg, code, ordtyp] :
         std::vector<std::tuple<QString, QString, QString, QString>>{{"1", "P1", "A1", "1"},
                                                                     {"1", "P1", "A2", "2"},
                                                                     {"1", "P1", "A3", "1"},
                                                                     {"1", "P2", "A4", "1"},
                                                                     {"2", "P1", "A1", "1"}})
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", round}, {"PKGCOD", pkg}, {"EXMCOD", code}, {"ORDTYP", ordtyp}});
    // The note of A3 is a single blank and counts as no note. That of A4 is filled, so its absence
    // comes from the package and not from the text.
    for (const auto& [code, text] :
         std::vector<std::pair<QString, QString>>{{"A1", "공복 필요"}, {"A2", "설명2"}, {"A3", " "}, {"A4", "설명4"}})
        put("IMOCODMT", {{"GRPCOD", "JMN"}, {"DTLCOD", code}, {"DTLNME", "이름 " + code}, {"DTLTXT", text}});
    // Out of use, yet expected in the list: the notes do not depend on USETYP.
    item("A1", {{"RESLT1", "5"}, {"USETYP", "N"}});
    item("A2", {{"RESLT1", "7"}});
    item("A3", {{"RESLT1", "8"}});
    item("A4", {{"RESLT1", "9"}});
    item("A1", {{"RESLT1", "6"}, {"EXMSEQ", "2"}});
    RIMEXAMMT r;
    // The item rows of the rounds follow each other, the highest round first.
    ASSERT_EQ(r.ListPackageItemNotes({kPat, "", "", "", "", ""}, ""), 2);
    EXPECT_EQ(lines(r, {"EXMCOD", "RESLT1", "EXMNME", "DTLTXT"}),
              QStringList({"A1|6|이름 A1|공복 필요", "A1|5|이름 A1|공복 필요"}));
    // The round orders the rows but is not returned, so a caller has to tell them apart by other
    // means.
    EXPECT_TRUE(r.EXMSEQ.isNull());
    // With the full key the second round falls away and one A1 row remains.
    EXPECT_EQ(RIMEXAMMT().ListPackageItemNotes({kPat, kDay, "1", "1", "01", "1"}, ""), 1);
    // A4 of P2 meets the other conditions, so -1 here isolates the effect of package type "02".
    EXPECT_EQ(RIMEXAMMT().ListPackageItemNotes({kPat, "", "", "", "", ""}, "P2"), -1);
}

TEST_P(SupportLists, AbnormalItemsOfAFindingByFlagLimitOrWord)
{
    examinee(kPat, "M");
    visitLine("IMJUDGMT", {{"JUGCOD", "J1"}});
    // Item, result type, result and a judgement flag (column=value).
    const std::vector<std::tuple<QString, QString, QString, QString>> items = {
        {"D1", "D", "25", ""},          // above the men's limit
        {"D2", "D", "20", ""},          // on it
        {"D3", "D", ">100", ""},        // no number
        {"D4", "D", "12", "JUGTYP=H"},  // flagged
        {"D5", "D", "8", "JUGTYP=A"},   // below the men's limit; "A" is no flag
        {"D6", "D", "30", ""},          // its limits are empty
        {"D7", "D", "12", ""},          // its limits are no numbers
        {"W1", "W", "+", ""},           // another word
        {"W2", "W", "-", ""},           // the men's word
        {"T1", "T", "", "JUGTP2=R"},    // flagged
        {"T2", "T", "", "JUGTYP=A"},    // not flagged
        {"X1", "D", "99", ""},          // not an item of the finding
    };
    for (const auto& [code, type, result, flag] : items) {
        // All these rows are out of use, which shows that the list of abnormal items does not look
        // at USETYP.
        IMEXAMMTRow row = itemRow(code, {{"RSLTYP", type}, {"RESLT1", result}, {"USETYP", "N"}});
        // Both prefixes are seven characters long, so mid(7) leaves the bare flag: "JUGTP2=R" puts
        // "R" into JUGTP2.
        if (flag.startsWith("JUGTYP="))
            row.JUGTYP = flag.mid(7);
        else if (flag.startsWith("JUGTP2="))
            row.JUGTP2 = flag.mid(7);
        // The flag is set after itemRow() has returned, so the finished row is stored directly and
        // not through item().
        putRow(row);
        // Four kinds of master row: no limits, limits that are letters, a normal word in the lower
        // limit columns, and numeric limits of 10 to 20 for men and 5 to 15 for women.
        if (code == "D6")
            master(code);
        else if (code == "D7")
            master(code, {{"MALELP", "x"}, {"MALEHP", "y"}, {"FELELP", "x"}, {"FELEHP", "y"}});
        else if (type == "W")
            master(code, {{"MALELP", "-"}, {"FELELP", "음성"}});
        else
            master(code, {{"MALELP", "10"}, {"MALEHP", "20"}, {"FELELP", "5"}, {"FELEHP", "15"}});
        if (code != "X1")
            patternItems("J1", {code});
    }
    patternItems("J2", {"X1"});
    RIMEXAMMT r;
    ASSERT_EQ(r.ListAbnormalItemsForJudgement({VISIT}, "J1"), 5);
    // D1 is above 20, D5 is below 10 and W1 differs from the word "-". D4 and T1 lie outside no
    // limit and come in by their flags alone. D2, exactly on 20, counts as normal.
    EXPECT_EQ(lines(r, {"EXMCOD", "RESLT1", "RSLTYP", "EXMNME"}),
              QStringList({"D1|25|D|k-D1", "D4|12|D|k-D4", "D5|8|D|k-D5", "T1||T|k-T1", "W1|+|W|k-W1"}));
    // Any other sex takes the women's limits and word.
    exec("QVSOCSD", "UPDATE IMPATBAT SET SEXTYP = NULL");
    RIMEXAMMT f;
    f.ListAbnormalItemsForJudgement({VISIT}, "J1");
    // Against 5 to 15, D2 with 20 is now too high and D5 with 8 is within range. W2 joins W1
    // because "-" differs from "음성". The flagged D4 and T1 do not depend on the sex.
    EXPECT_EQ(f.EXMCOD.list(), QStringList({"D1", "D2", "D4", "T1", "W1", "W2"}));
    EXPECT_EQ(RIMEXAMMT().ListAbnormalItemsForJudgement({VISIT}, "J2"), -1);  // no finding J2
    EXPECT_EQ(RIMEXAMMT().ListAbnormalItemsForJudgement({VISIT}, ""), -1);
    // An examinee without a sex is still judged, but one without a row in IMPATBAT yields nothing
    // at all.
    exec("QVSOCSD", "DELETE FROM IMPATBAT");
    EXPECT_EQ(RIMEXAMMT().ListAbnormalItemsForJudgement({VISIT}, "J1"), -1);
}

TEST_P(SupportLists, ResultsPastTheNotificationLimits)
{
    // Values sit on both sides of each limit. For "02", 200 and 400 are reached exactly while
    // 199.9 and 399 fall short; "<500" and "high" are not read as numbers. For "03", blanks inside
    // a number are ignored, so "1 2.5" is tested as 12.5 and "1 5" as 15. "8.1a" is no number for
    // "04".
    const std::vector<std::pair<QString, QString>> rows = {
        {"L0FB2570", "200"},   {"L0GB2580", "199.9"},   {"B2710", "400"},         {"B2710", "<500"},
        {"L0FB2570", "high"},  {"B2710", "399"},        {"C4514593U1", "99.999"}, {"C4514593U1", "99.998"},
        {"C4514593U2", "9.9"}, {"C4514593U3", "1 2.5"}, {"C4514595U", "14.998"},  {"C4514595U", "1 5"},
        {"C452363B", "29.9"},  {"C452363B", "n.d."},    {"L13B1010", "10"},       {"L13B1010", "8"},
        {"L13B1010", "8.1a"}};
    for (const auto& [code, result] : rows)
        item(code, {{"RESLT1", result}, {"JUGTYP", "J"}});
    for (const QString& code : QStringList{"L0FB2570", "L0GB2580", "B2710", "C4514593U1", "C4514593U2", "C4514593U3",
                                           "C4514595U", "C452363B"})
        orderCode(code);
    orderCode("L13B1010");
    // Has a result but no hospital order code, so it is missing even from selector "99", which
    // returns each of the other rows.
    item("NOCODE", {{"RESLT1", "1000"}});
    const auto found = [](const QString& selector, const QString& sex) {
        RIMEXAMMT r;
        r.ListThresholdFindings({VISIT}, selector, sex);
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << r.EXMCOD[i] + "=" + r.RESLT1[i];
        return out;
    };
    EXPECT_EQ(found("02", ""), QStringList({"B2710=400", "L0FB2570=200"}));
    EXPECT_EQ(found("03", ""),
              QStringList({"C4514593U1=99.999", "C4514593U3=1 2.5", "C4514595U=1 5", "C452363B=29.9"}));
    // Both rows carry the same item code, so their mutual order is not relied on.
    QStringList men = found("04", "M");
    men.sort();
    EXPECT_EQ(men, QStringList({"L13B1010=10", "L13B1010=8"}));
    // The sex moves the limit: 10 is within it for men but not for women, while 8 is within it for
    // both.
    EXPECT_EQ(found("04", "F"), QStringList({"L13B1010=8"}));
    EXPECT_EQ(found("99", "").size(), rows.size());
    RIMEXAMMT r;
    // With the examinee alone given, the empty key parts are open, and the two rows found with the
    // full key are found again.
    r.ListThresholdFindings({kPat, "", "", "", "", "", ""}, "02", "");
    EXPECT_EQ(r.EXMNME.list(), QStringList({"병원 B2710", "병원 L0FB2570"}));
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"J", "J"}));
}

TEST_P(SupportLists, NotificationLimitsAndChestReadingsOfAPeriodInOneList)
{
    // P0001 on kDay and on a day after the period; P0002 on kDay.
    item("L0FB2570", {{"RESLT1", "250"}});
    // Just short of the 400 that B2710 needs, so it must not appear under "02".
    item("B2710", {{"RESLT1", "399"}});
    item("C452363B", {{"RESLT1", "3 0"}, {"JUGTYP", "C1"}});
    item("L13B1010", {{"RESLT1", "9"}});
    // A second examinee shows that the period list is not tied to one visit and that PATNUM tells
    // the rows apart.
    item("L0GB2580", {{"PATNUM", "P0002"}, {"RESLT1", "300"}});
    item("L0FB2570", {{"PATNUM", "P0002"}, {"RESLT1", "<300"}});
    item("L13B1010", {{"PATNUM", "P0002"}, {"RESLT1", "10.5"}});
    // Its 500 would pass the limit; the dates alone keep it out, since the period ends on
    // 20250331.
    item("L0FB2570", {{"ORDDAT", "20250401"}, {"EXMDAT", "20250401"}, {"RESLT1", "500"}});
    for (const QString& code : QStringList{"L0FB2570", "L0GB2580", "B2710", "C452363B", "L13B1010"})
        orderCode(code);
    const auto found = [](const QString& selector) {
        RIMEXAMMT r;
        r.ListThresholdFindingsInPeriod(kDay, "20250331", selector);
        QStringList out;
        for (int i = 0; i < r.EXMCOD.count(); ++i)
            out << QStringList{r.PATNUM[i], r.ORDDAT[i], r.EXMCOD[i], r.RESLT1[i], r.JUGTYP[i], r.EXMNME[i]}.join('|');
        return out;
    };
    // 250 and 300 pass the limit of 200, while "<300" is rejected as no number. The rows are
    // expected by examinee.
    EXPECT_EQ(found("02"), QStringList({"P0001|20250310|L0FB2570|250||병원 L0FB2570",
                                        "P0002|20250310|L0GB2580|300||병원 L0GB2580"}));
    EXPECT_EQ(found("03"), QStringList({"P0001|20250310|C452363B|3 0|C1|병원 C452363B"}));
    // Up to 10 whatever the sex: the caller holds it to the examinee's.
    EXPECT_EQ(found("04"), QStringList({"P0001|20250310|L13B1010|9||병원 L13B1010"}));
    // An unsupported selector raises an error here, so it cannot be mistaken for a period without
    // findings.
    EXPECT_THROW(RIMEXAMMT().ListThresholdFindingsInPeriod(kDay, "20250331", "01"), db::DbError);

    // Readings of the chest X-ray with a notifiable finding code only.
    item("G2101", {{"RESLT2", "우상엽 결절"}});
    item("G2101", {{"PATNUM", "P0002"}, {"RESLT2", "정상"}});
    // Both examinees have a G2101 reading and a finding code for it. X21 is notifiable and X25 is
    // not, so one reading is expected.
    visitLine("IMEXRAYT", {{"EXMCOD", "G2101"}, {"JUGCOD", "X21"}});
    visitLine("IMEXRAYT", {{"PATNUM", "P0002"}, {"EXMCOD", "G2101"}, {"JUGCOD", "X25"}});
    RIMEXAMMT x;
    ASSERT_EQ(x.ListNotifiableReadingsInPeriod(kDay, "20250331"), 1);
    EXPECT_EQ(x.PATNUM[0] + "|" + x.RESLT2[0], "P0001|우상엽 결절");
    // No reading lies in April, and the list reports that as -1, not 0.
    EXPECT_EQ(RIMEXAMMT().ListNotifiableReadingsInPeriod("20250401", "20250430"), -1);
}

TEST_P(SupportLists, ItemsBehindTheFindingsForReportsAndStatistics)
{
    visitLine("IMJUDGMT", {{"JUGCOD", "J1"}, {"RELCOD", "R1"}});
    visitLine("IMJUDGMT", {{"JUGCOD", "J2"}, {"RELCOD", "R2"}});
    // D1 supports both findings and so yields two rows. D2 belongs to J1 in group "ZZZ" alone and
    // must stay out when "EXM" is asked for.
    patternItems("J1", {"D1", "W1", "E6541", "D9", "D8"});
    patternItems("J2", {"D1"});
    patternItems("J1", {"D2"}, "ZZZ");
    for (const QString& c : QStringList{"D1", "W1", "E6541", "D9", "D8", "D2"})
        master(c, {{"MALELP", "1"}, {"FELEHP", "9"}});
    for (const QString& c : QStringList{"D1", "W1", "E6541", "D8", "D2"})
        orderCode(c);
    item("D1", {{"RESLT1", "25"}, {"JUGTYP", "A"}});
    // Carries neither judgement flag and is not expected, whereas E6541 below is expected without
    // flag or result.
    item("W1", {{"RSLTYP", "W"}, {"RESLT1", "+"}});
    item("E6541", {{"RSLTYP", "T"}});
    item("D9", {{"RESLT1", "5"}, {"JUGTP2", "H"}});  // no hospital order code
    // Flagged and with an order code, so it is its USETYP "N" that keeps it out.
    item("D8", {{"RESLT1", "5"}, {"JUGTP2", "H"}, {"USETYP", "N"}});
    item("D2", {{"RESLT1", "5"}, {"JUGTYP", "H"}});
    RIMEXAMMT r;
    ASSERT_EQ(r.ListJudgementItems({kPat, "", "", "", "", "", ""}, "", "EXM"), 3);
    EXPECT_EQ(r.EXMNME.list(), QStringList({"병원 D1", "병원 D1", "병원 E6541"}));
    QStringList supporting =
        lines(r, {"JUGCOD", "EXMCOD", "RESLT1", "RSLTYP", "JUGTYP", "JUGTP2", "MALELP", "FELEHP", "EXMNME"});
    // Sorted because the two D1 rows share a name and an item code, leaving their order open.
    supporting.sort();
    EXPECT_EQ(supporting,
              QStringList({"J1|D1|25|D|A||1|9|병원 D1", "J1|E6541||T|||1|9|병원 E6541", "J2|D1|25|D|A||1|9|병원 D1"}));
    EXPECT_EQ(RIMEXAMMT().ListJudgementItems({VISIT}, "J1", "EXM"), 2);
    EXPECT_EQ(RIMEXAMMT().ListJudgementItems({VISIT}, "J1", "ZZZ"), 1);
    // An empty finding code leaves the finding open, but an empty group matches nothing.
    EXPECT_EQ(RIMEXAMMT().ListJudgementItems({VISIT}, "J1", ""), -1);

    // The statistics of a period: one row per round and item over every visit.
    const std::vector<std::tuple<QString, QString, QString, QString>> visits = {{"20250310", "1", "H0001", "R1"},
                                                                                {"20250331", "2", "H0001", "R2"},
                                                                                {"20250401", "1", "H0001", "R1"},
                                                                                {"20250320", "1", "H0002", "R1"}};
    // The findings and items above lie on kDay, inside the period tested next, and would be
    // counted with the new visits. Masters and pattern items are kept.
    exec("QVSOCSD", "DELETE FROM IMJUDGMT");
    exec("QVSOCSD", "DELETE FROM IMEXAMMT");
    // Place "000" would put D3 ahead of the others if it were listed. Its items are stored out of
    // use below, so it must never appear.
    master("D3", {{"PRNSEQ", "000"}});
    for (const auto& [date, round, custcd, relcod] : visits) {
        visit({{"EXMDAT", date}, {"ORDDAT", date}, {"EXMSEQ", round}, {"CUSTCD", custcd}, {"STATUS", "A"}});
        // The finding follows from the last character of the related code, so "R2" gives "J2".
        // First-round visits thus carry J1 and the second-round visit J2.
        visitLine("IMJUDGMT", {{"EXMDAT", date},
                               {"ORDDAT", date},
                               {"EXMSEQ", round},
                               {"JUGCOD", "J" + relcod.right(1)},
                               {"RELCOD", relcod}});
        for (const QString& c : QStringList{"D1", "D2", "D3"})
            item(c, {{"EXMDAT", date}, {"ORDDAT", date}, {"EXMSEQ", round}, {"USETYP", c == "D3" ? "N" : "Y"}});
    }
    // J2 now covers D1, D2 and D3, while D2 is tied to J1 under "ZZZ" alone. This is why D2 is
    // expected for round 2 and not for round 1.
    patternItems("J2", {"D2", "D3"});
    struct Case {
        QString from, to, seq, custcd, relcod;
        QStringList rows;
    };
    // The first period holds two first-round visits, on 20250310 and 20250320, which merge into
    // the single row "1|D1|k-D1". Both ends belong to the period: 20250331 brings in round 2 here,
    // and 20250401 brings in round 1 in the fifth case. Empty round, company and related code
    // leave those conditions open.
    const std::vector<Case> cases = {
        {"20250310", "20250331", "", "", "", {"1|D1|k-D1", "2|D1|k-D1", "2|D2|k-D2"}},
        {"20250310", "20250331", "", "", "R2", {"2|D1|k-D1", "2|D2|k-D2"}},
        {"20250310", "20250331", "1", "", "", {"1|D1|k-D1"}},
        {"20250310", "20250331", "", "H0002", "", {"1|D1|k-D1"}},
        {"20250331", "20250401", "", "", "", {"1|D1|k-D1", "2|D1|k-D1", "2|D2|k-D2"}},
        {"20250402", "20250430", "", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMEXAMMT s;
        // An empty expectation stands for a return value of -1; the rows compared next are then
        // empty too.
        EXPECT_EQ(s.ListJudgedItemsForStatistics(c.from, c.to, "", "", "", c.seq, c.custcd, c.relcod, "EXM"),
                  c.rows.isEmpty() ? -1 : int(c.rows.size()))
            << c.from.toStdString() << " " << c.relcod.toStdString();
        EXPECT_EQ(lines(s, {"EXMSEQ", "EXMCOD", "EXMNME"}), c.rows) << c.from.toStdString();
    }
}

QVS_BOTH_ENGINES(SupportLists);
