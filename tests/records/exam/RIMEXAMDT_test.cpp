/*
 * Checks how the planned items of a visit in IMEXAMDT are written, listed, priced and matched with
 * judgement rules through RIMEXAMDT. The fixture's helpers fill the tables around one standard
 * visit: planned rows, package lines with their items, added items, and rules with their finding
 * patterns. A test combines these, calls a list or look-up and compares short strings such as
 * item/kind/finding. An item gets its kind from its package line, its planned row or its added
 * row, so the helper that brings it into the visit decides which rules can apply.
 */
#include "records/exam/RIMEXAMDT.h"
#include <tuple>
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {

using DetailRow = IMEXAMDTRow;

// The standard visit's round, or another round of it.
#define ROUND(seq) kPat, kDay, "1", "1", "01", seq
// ROUND is expanded where VISIT6 is used, not here, so both macros must stay defined until the
// last test.
#define VISIT6 ROUND("1")

}  // namespace

class PlannedItems : public ExamTest {
protected:
    QStringList tables() const override
    {
        return ExamTest::tables() + QStringList{"IMEXAMDT", "IMEXAMAT", "IMPAKGNT", "IMJUDGNT"};
    }
    static DetailRow plannedRow(const QString& exmcod, const QString& kndtyp, ColumnTexts given = {})
    {
        // The kind has no default because sorting, pricing and the rule look-ups depend on it.
        // ORDDAT is left unset, so a test that looks items up by examination date has to give it.
        DetailRow r{.PATNUM = kPat,
              .EXMDAT = kDay,
              .EXMSBK = "1",
              .EXMTYP = "1",
              .EXMKND = "01",
              .EXMSEQ = "1",
              .EXMCOD = exmcod,
              .EXAMYY = "2025",
              .KNDTYP = kndtyp,
              .USETYP = "Y"};
        return setColumns(r, given);
    }
    static void planned(const QString& exmcod, const QString& kndtyp, ColumnTexts given = {})
    {
        // No result is checked, since a refused insert throws, as the first test shows with a
        // repeated key.
        RIMEXAMDT().Insert(plannedRow(exmcod, kndtyp, given));
    }
    // A package line of the standard visit and its package items (code, order type,
    // package item's round, use flag).
    static void package(const QString& pkgcod, const QString& pkgtyp,
                        std::initializer_list<std::tuple<QString, QString, QString, QString>> items)
    {
        // The line is written even when the item list is empty, which is enough for a test that
        // needs just the package type. That type is the kind under which the package's items are
        // carried.
        visitLine("IMRESVPT", {{"PKGCOD", pkgcod}, {"PKGTYP", pkgtyp}, {"EXAMYY", "2025"}});
        for (const auto& [exmcod, ordtyp, exmseq, usetyp] : items)
            put("IMPAKGDT", {{"EXAMYY", "2025"},
                             {"EXMSEQ", exmseq},
                             {"PKGCOD", pkgcod},
                             {"EXMCOD", exmcod},
                             {"ORDTYP", ordtyp},
                             {"USETYP", usetyp}});
    }
    static void added(const QString& exmcod, const QString& kndtyp)
    {
        visitLine("IMEXAMAT", {{"EXMCOD", exmcod},
                               {"KNDTYP", kndtyp},
                               {"EXAMYY", "2025"},
                               {"EXMAMT", "0"},
                               {"INSAMT", "0"},
                               {"USETYP", "Y"}});
    }
    // A rule of 2025, round "1", with the men's limits or word, and the women's
    // (the men's unless given); its finding pattern names the finding.
    void rule(const QString& exmcod, const QString& kind, const QString& jugcod, const QString& low,
              const QString& high, const QString& custcd = "H0000", const QString& femaleLow = "-",
              const QString& femaleHigh = "-")
    {
        // "-" as a woman's limit means not given and copies the man's: a rule with "10" and "20"
        // alone stores 10 to 20 for both. An empty text is a given value and is stored as it is.
        // JUGNUM comes from the counter, so the rules of a test have different numbers.
        put("IMJUDGAT", {{"EXAMYY", "2025"},
                         {"CUSTCD", custcd},
                         {"EXMKND", kind},
                         {"EXMSEQ", "1"},
                         {"EXMCOD", exmcod},
                         {"JUGTYP", "C" + jugcod},
                         {"JUGCOD", jugcod},
                         {"JUGNUM", QString::number(rule_++)},
                         {"MALELP", low},
                         {"MALEHP", high},
                         {"FELELP", femaleLow == "-" ? low : femaleLow},
                         {"FELEHP", femaleHigh == "-" ? high : femaleHigh}});
        // The pattern is written at the first rule that names the finding, so a second rule for
        // the same finding does not insert it again.
        if (!patterns_.contains(jugcod)) {
            patterns_ << jugcod;
            put("IMJUDGPT", {{"JUGCOD", jugcod}, {"JUGNME", "name " + jugcod}, {"TAGCOD", "T" + jugcod}});
        }
    }
    // "item/kind/finding" of each candidate.
    static QStringList found(const RIMEXAMDT& r)
    {
        QStringList out;
        for (int i = 0; i < r.JUGCOD.count(); ++i)
            out << r.EXMCOD[i] + "/" + r.EXMKND[i] + "/" + r.JUGCOD[i];
        return out;
    }
    static QStringList planRows(const QString& where = "1 = 1")
    {
        // The condition is pasted into the statement, and the default "1 = 1" keeps the WHERE
        // valid when all rows are wanted. COALESCE keeps a row with a NULL date or editor from
        // becoming NULL as a whole.
        return col(QStringLiteral("SELECT EXMSEQ || '/' || EXMCOD || '/' || COALESCE(ORDDAT, '') || '/' || KNDTYP || "
                                  "'/' || COALESCE(EDITID, '') FROM IMEXAMDT WHERE %1 ORDER BY EXMSEQ, EXMCOD")
                       .arg(where));
    }

    // Both are plain members: GoogleTest builds a new fixture object for each test, so numbering
    // restarts at 1 and no pattern counts as written. This is why rule() cannot be static like the
    // other helpers.
    int rule_ = 1;
    QStringList patterns_;
};

TEST_P(PlannedItems, RowsAreWrittenPerVisitOrItemAndOnTheirPlace)
{
    planned("A1", "02");
    planned("A2", "01");
    planned("A1", "01", {{"EXMSEQ", "2"}});  // the visit's next round
    RIMEXAMDT r;
    ASSERT_EQ(r.SelectByKey({VISIT6}, "A1"), 1);
    EXPECT_EQ(r.row(), plannedRow("A1", "02"));
    // The round is part of the condition because A1 is planned in rounds 1 and 2.
    EXPECT_TRUE(isStamp(col("SELECT ENTDAT FROM IMEXAMDT WHERE EXMCOD = 'A1' AND EXMSEQ = '1'").value(0)));
    EXPECT_EQ(RIMEXAMDT().SelectByKey({VISIT6}, "A3"), -1);
    // The planning dialog reads first; a second insert of the key is the database's error.
    EXPECT_THROW(planned("A1", "07"), db::DbError);
    EXPECT_THROW(planned("", "07"), db::DbError);

    // Gives the rows one old editor, so that TESTER below marks the rows a writer has changed.
    exec("QVSOCSD", "UPDATE IMEXAMDT SET EDITID = 'OLD'");
    RIMEXAMDT().UpdateOrderDate({VISIT6}, "A2", "20250320");
    EXPECT_EQ(planRows(), QStringList({"1/A1//02/OLD", "1/A2/20250320/01/TESTER", "2/A1//01/OLD"}));
    // An empty item addresses all rows of the round; A1 of round 2 keeps its editor OLD and so
    // proves the limit.
    RIMEXAMDT().UpdateOrderDate({VISIT6}, "", "20250321");
    RIMEXAMDT().UpdateKindType({VISIT6}, "A1", "07");
    EXPECT_EQ(planRows(), QStringList({"1/A1/20250321/07/TESTER", "1/A2/20250321/01/TESTER", "2/A1//01/OLD"}));
    RIMEXAMDT().UpdateOrderDate({VISIT6}, "", "");  // a cancelled reception empties the date
    // The empty date is stored as NULL. The three rows are the two of round 1 just emptied and A1
    // of round 2, which never had a date.
    EXPECT_EQ(planRows("ORDDAT IS NULL").size(), 3);
    RIMEXAMDT().Delete({VISIT6}, "A2");
    EXPECT_EQ(planRows(), QStringList({"1/A1//07/TESTER", "2/A1//01/OLD"}));
    RIMEXAMDT().Delete({VISIT6}, "");
    EXPECT_EQ(planRows(), QStringList({"2/A1//01/OLD"}));

    // "DN" reaches the field database off the in-house session.
    G_DbName = "QVSOCS";
    RIMEXAMDT().Insert(plannedRow("F1", "01"), "DN");
    RIMEXAMDT f;
    ASSERT_EQ(f.ListVisitItems({VISIT6}, "", "", "DN"), -1);  // no master row in the field database
    // The -1 above does not mean that the insert failed: the row is there, and the list leaves it
    // out for lack of a master.
    EXPECT_EQ(count("QVSOCSC", "IMEXAMDT"), 1);
    RIMEXAMDT().Delete({VISIT6}, "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMDT"), 0);
    // The remaining in-house row is A1 of round 2, so neither the insert nor the delete with "DN"
    // touched this database.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMDT"), 1);
}

TEST_P(PlannedItems, VisitItemListsSortByTheSelector)
{
    master("A1", {{"EXMNMK", "나"}});
    master("A2", {{"EXMNMK", "가"}});
    master("A3", {{"EXMNMK", "가"}});
    planned("A1", "01");
    planned("A2", "07");
    planned("A3", "02");
    planned("A4", "01");  // no master row of its year: not listed
    struct Case {
        QString sort, direction;
        QStringList codes;
    };
    // A2 and A3 share a name, which shows that the direction turns just the selected column: under
    // "D" they still come as A2, A3. An empty direction sorts like "D".
    const std::vector<Case> cases = {
        {"NME", "A", {"A2", "A3", "A1"}}, {"NME", "D", {"A1", "A2", "A3"}}, {"NME", "", {"A1", "A2", "A3"}},
        {"KND", "A", {"A1", "A3", "A2"}}, {"KND", "D", {"A2", "A3", "A1"}},
    };
    for (const Case& c : cases) {
        RIMEXAMDT r;
        ASSERT_EQ(r.ListVisitItems({VISIT6}, c.sort, c.direction), 3);
        EXPECT_EQ(r.EXMCOD.list(), c.codes) << c.sort.toStdString() << c.direction.toStdString();
        // The position of A1 changes with the sort, so its name is found through the index of its
        // code.
        EXPECT_EQ(r.EXMNME[r.EXMCOD.list().indexOf("A1")], "나");
    }
    // "ORD" is no selector this list sorts by, so the rows are checked as a set, after sorting the
    // codes here.
    RIMEXAMDT unsorted;
    ASSERT_EQ(unsorted.ListVisitItems({VISIT6}, "ORD", "D"), 3);
    QStringList codes = unsorted.EXMCOD.list();
    codes.sort();
    EXPECT_EQ(codes, QStringList({"A1", "A2", "A3"}));

    // Package types of the visit: its planned kinds and its lines' types, once each.
    package("P1", "09", {});
    package("P2", "02", {});
    RIMEXAMDT types;
    // The planned kinds 01, 07, 02 and 01 and the package types 09 and 02 make four different
    // values. The lines count although they have no items.
    ASSERT_EQ(types.ListPackageTypes({VISIT6}), 4);
    EXPECT_EQ(types.KNDTYP.list(), QStringList({"01", "02", "07", "09"}));
    EXPECT_EQ(RIMEXAMDT().ListPackageTypes({ROUND("3")}), -1);
}

TEST_P(PlannedItems, ItemsToOrderRankTheirKindPerPart)
{
    master("I1", {{"PRNGRP", "02"}, {"PRNSEQ", "001"}, {"ROOMCD", "R1"}, {"SPCCOD", "S1"}, {"TUBCOD", "T1"}});
    master("I2", {{"PRNGRP", "01"}, {"PRNSEQ", "002"}});
    master("I3", {{"PRNGRP", "01"}, {"PRNSEQ", "001"}});
    master("I4", {{"PRNGRP", "03"}, {"PRNSEQ", "001"}});
    master("I5", {{"PRNGRP", "03"}, {"PRNSEQ", "002"}});
    planned("I1", "06");
    planned("I4", "01");
    package("P1", "02", {{"I1", "1", "1", "Y"}, {"I5", "2", "1", "Y"}});  // I5 is not to order
    package("P2", "01", {{"I2", "1", "1", "Y"}, {"I3", "1", "1", "Y"}, {"I4", "1", "1", "Y"}});
    package("P3", "07", {{"I2", "1", "1", "Y"}, {"I5", "1", "1", "N"}});  // I5 out of use
    package("P4", "11", {{"I3", "1", "1", "Y"}, {"I5", "1", "2", "Y"}});  // I5 of another round
    RIMEXAMDT r;
    // Four items give five rows. Packaged under 01 and 07, I2 comes once, as 998; packaged under
    // 01 and 11, I3 comes once, as 11. So the packages yield one kind per item, and some kinds are
    // returned as a rank in place of the stored value.
    ASSERT_EQ(r.ListItemsToOrder({VISIT6}), 5);
    QStringList got;
    for (int i = 0; i < 5; ++i)
        got << r.EXMCOD[i] + "/" + r.EXMKND[i];
    // In print order; I1 planned under "06" and packaged under "02" comes twice.
    EXPECT_EQ(got.mid(0, 2), QStringList({"I3/11", "I2/998"}));
    // The two rows of I1 have the same print group and sequence, so their order is not fixed and
    // they are sorted before comparing.
    QStringList twice = got.mid(2, 2);
    twice.sort();
    EXPECT_EQ(twice, QStringList({"I1/997", "I1/999"})) << got.join(",").toStdString();
    EXPECT_EQ(got[4], "I4/01");  // planned and packaged under the same kind: once
    // Index 2 is one of the two rows of I1; whichever it is, the room, specimen and tube codes
    // come from the same master row.
    EXPECT_EQ(r.ROOMCD[2], "R1");
    EXPECT_EQ(r.SPCCOD[2], "S1");
    EXPECT_EQ(r.TUBCOD[2], "T1");
    EXPECT_EQ(r.EXMNME[2], "n-I1");
    EXPECT_EQ(RIMEXAMDT().ListItemsToOrder({ROUND("3")}), -1);
}

TEST_P(PlannedItems, ChargeSumsOfAReservedRound)
{
    visit({{"STATUS", "A"}, {"CUSTYP", "N"}, {"ORDDAT", ""}});
    const std::vector<std::tuple<QString, QString, QString>> prices = {
        {"HE003", "1000", "100"}, {"HE002", "5", "5"}, {"Y0008", "2000", "200"}, {"C4802", "7777", "1111"},
        {"OY001", "300", "30"},   {"Z1", "0", "0"},    {"N1", "400", "40"},      {"K1", "500", "50"},
    };
    for (const auto& [code, amount, insurance] : prices)
        master(code, {{"EXMAMT", amount}, {"INSAMT", insurance}});
    planned("HE002", "01");  // priced as "HE003"
    planned("Y0008", "15");
    planned("C4802", "02");
    planned("Z1", "01");                     // unpriced
    planned("N1", "01", {{"USETYP", "N"}});  // out of use
    planned("K1", "04");
    package("P1", "01", {{"OY001", "1", "2", "N"}, {"K1", "2", "1", "Y"}});  // any round, any use flag; K1 not to order
    package("P2", "07", {{"K1", "1", "1", "Y"}});  // K1 planned and packaged: counted from each
    // Reads afresh on each call, so it can be repeated after the plain SQL changes below. The
    // order of the sums is not part of the check, hence the sort; a result of -1 gives an empty
    // list.
    const auto sums = [] {
        RIMEXAMDT r;
        const int n = r.SumChargesByPackage({VISIT6}, "");
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << r.EXMCOD[i] + " " + r.EXMAMT[i] + " " + r.INSAMT[i];
        out.sort();
        return out;
    };
    // The 1000 of EXMSUM is K1's price of 500 taken twice, from the plan and from package P2.
    // OY001 holds its own 300, and OY211 the 2000 of Y0008, planned under kind 15.
    EXPECT_EQ(sums(), QStringList({"EXMSUM 1000 2830", "OY001 300 0", "OY211 2000 0"}));
    exec("QVSOCSD", "UPDATE IMEXAMDT SET KNDTYP = '01' WHERE EXMCOD = 'Y0008'");
    // Under kind 01 Y0008 is added to OY001, 300 + 2000 = 2300, and the OY211 line disappears.
    EXPECT_EQ(sums(), QStringList({"EXMSUM 1000 2830", "OY001 2300 0"}));
    // A workplace payer: the insurance part takes the list prices.
    exec("QVSOCSD", "UPDATE IMRESVMT SET CUSTYP = 'Y'");
    // The insurance part is now 1000 for HE002, priced as HE003, plus 7777 for C4802, together
    // 8777. The first amounts do not change with the payer.
    EXPECT_EQ(sums(), QStringList({"EXMSUM 1000 8777", "OY001 2300 0"}));
    // The examination date narrows both parts.
    exec("QVSOCSD", "UPDATE IMEXAMDT SET ORDDAT = '20250320' WHERE EXMCOD = 'C4802'");
    RIMEXAMDT dated;
    // C4802 is the one planned row with this date, so a single line is left and the 1000 of HE002
    // is gone from it.
    ASSERT_EQ(dated.SumChargesByPackage({VISIT6}, "20250320"), 1);
    EXPECT_EQ(dated.INSAMT.list(), QStringList{"7777"});
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C'");
    // Status "C" is summed in the same way as "A".
    EXPECT_EQ(RIMEXAMDT().SumChargesByPackage({VISIT6}, "20250320"), 1);
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B'");  // received: priced from its item rows instead
    EXPECT_EQ(RIMEXAMDT().SumChargesByPackage({VISIT6}, ""), -1);
}

TEST_P(PlannedItems, TargetOrganItemsOfTheHazardPackagesNotPlannedYet)
{
    // A finding of the visit leads to its NOXCOD, which is the code of the package whose items are
    // offered: J1 leads to N01 and from there to T1, T2 and T3.
    for (const auto& [jugcod, noxtyp, noxcod] :
         std::vector<std::tuple<QString, QString, QString>>{{"J1", "1", "N01"}, {"J2", "1", "N02"}, {"J3", "2", "N03"}})
        visitLine("IMJUDGNT", {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}, {"NOXCOD", noxcod}, {"EXAMYY", "2025"}});
    // The last value is the round of the package item. T4 is in round "1" and is not offered,
    // although its package and organ fit.
    const std::vector<std::tuple<QString, QString, QString>> packageItems = {
        {"N01", "T1", "2"}, {"N01", "T2", "2"}, {"N01", "T3", "2"}, {"N01", "T4", "1"},
        {"N02", "T1", "2"}, {"N02", "T5", "2"}, {"N03", "T6", "2"},
    };
    for (const auto& [pkgcod, exmcod, exmseq] : packageItems)
        put("IMPAKGDT", {{"EXAMYY", "2025"}, {"EXMSEQ", exmseq}, {"PKGCOD", pkgcod}, {"EXMCOD", exmcod}});
    // T4 and T6 belong to ORG1 as well, so it is not the organ that keeps them off the list: T4
    // fails by its round, T6 by the type of its finding J3.
    for (const QString& t : QStringList{"T1", "T2", "T4", "T5", "T6"})
        put("IMPAKGNT", {{"GRPCOD", "TGE"}, {"EXAMYY", "2025"}, {"PKGCOD", "ORG1"}, {"TAGCOD", t}});
    put("IMPAKGNT", {{"GRPCOD", "TGE"}, {"EXAMYY", "2025"}, {"PKGCOD", "ORG2"}, {"TAGCOD", "T3"}});
    // The print sequences run against the codes, T5 with 001 before T1 with 003, so a list sorted
    // by code would fail.
    master("T1", {{"PRNSEQ", "003"}, {"EXMNMK", "하나"}});
    master("T2", {{"PRNSEQ", "002"}});
    master("T3");
    master("T4");
    master("T5", {{"PRNSEQ", "001"}});
    master("T6");
    // The look-ups below pass a key of round 1, yet this plan row of round 2 is what takes T2 off
    // the list. A plan in round 3, like that of T5, has no such effect.
    planned("T2", "01", {{"EXMSEQ", "2"}});
    planned("T5", "07", {{"EXMSEQ", "3"}});  // planned for another round: still offered

    struct Case {
        QString jugcod, organ;
        QStringList codes;
    };
    const std::vector<Case> cases = {
        {"", "ORG1", {"T5", "T1"}},  // T1 reached through two findings comes once
        {"J1", "ORG1", {"T1"}},     {"J2", "ORG1", {"T5", "T1"}},
        {"J3", "ORG1", {}},  // not a harmful agent
        {"", "ORG2", {"T3"}},       {"", "ORG9", {}},
    };
    for (const Case& c : cases) {
        RIMEXAMDT r;
        const int n = r.ListTargetItemsToAdd({kPat, kDay, "1", "1", "01", "1"}, kDay, c.jugcod, c.organ);
        EXPECT_EQ(n, c.codes.isEmpty() ? -1 : int(c.codes.size())) << c.jugcod.toStdString();
        EXPECT_EQ(r.EXMCOD.list(), c.codes) << c.jugcod.toStdString() << " " << c.organ.toStdString();
        if (n > 0 && c.codes.last() == "T1") {
            EXPECT_EQ(r.EXMNME.list().last(), "하나");
        }
    }

    planned("T1", "02", {{"EXMSEQ", "2"}});
    planned("T3", "01", {{"EXMSEQ", "2"}});
    RIMEXAMDT organ;
    // T3 is planned in this round too but belongs to ORG2, so T2 and T1 remain, sorted by their
    // kinds 01 and 02.
    ASSERT_EQ(organ.ListTargetItems({ROUND("2")}, "ORG1", "KND", "A"), 2);
    EXPECT_EQ(organ.EXMCOD.list(), QStringList({"T2", "T1"}));
    EXPECT_EQ(organ.KNDTYP.list(), QStringList({"01", "02"}));
    // Just the count is checked, as no order is promised for this selector.
    EXPECT_EQ(RIMEXAMDT().ListTargetItems({ROUND("2")}, "ORG1", "ORD", "A"), 2);
    EXPECT_EQ(RIMEXAMDT().ListTargetItemsToAdd({kPat, kDay, "1", "1", "01", "1"}, kDay, "", "ORG1"),
              1);  // T5 alone is left
}

// The planned items of a received round carry its examination date.
TEST_P(PlannedItems, RangeLookUpJudgesPackagedPlannedAndAddedItemsByTheirKind)
{
    for (const QString& code : QStringList{"N1", "N2", "N3", "OB002"})
        master(code);
    master("N4", {{"RSLTYP", "W"}});  // a word item: no candidate of the range look-up
    package("P1", "01", {{"N1", "1", "1", "Y"}, {"N4", "1", "1", "Y"}});
    planned("N2", "02", {{"ORDDAT", kDay}});
    planned("OB002", "01", {{"ORDDAT", kDay}});
    added("N3", "97");
    rule("N1", "01", "J1", "10", "20", "H0000", "30", "40");
    rule("N2", "02", "J2", "10", "20");
    rule("N3", "97", "J3", "10", "20");
    // OB002 is planned under the rule's kind and its result 5 lies within 0 to 100, yet JO is not
    // among the expected findings: this look-up leaves the item out.
    rule("OB002", "01", "JO", "0", "100");
    rule("N4", "01", "JN", "0", "100");
    rule("N1", "01", "JX", "x", "y");  // limits that are no number
    rule("N1", "01", "JC", "0", "100", "H0001");
    rule("N1", "02", "JW", "0", "100");  // of a kind N1 is not carried under
    // N1 sits on the lower limit 10 and N2 on the upper limit 20; both are found, so the limits
    // belong to the range.
    item("N1", {{"RESLT1", "10"}});
    item("N2", {{"RESLT1", "20"}});
    item("N3", {{"RESLT1", "15"}});
    item("N4", {{"RESLT1", "15"}});
    item("OB002", {{"RESLT1", "5"}});
    RIMEXAMDT r;
    ASSERT_EQ(r.LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "", "", "", "H0000"), 3);
    EXPECT_EQ(found(r), QStringList({"N1/01/J1", "N2/02/J2", "N3/97/J3"}));
    EXPECT_EQ(r.RESLT1.list(), QStringList({"10", "20", "15"}));
    EXPECT_EQ(r.JUGTYP.list(), QStringList({"CJ1", "CJ2", "CJ3"}));
    EXPECT_EQ(r.JUGNME.list(), QStringList({"name J1", "name J2", "name J3"}));
    EXPECT_EQ(r.TAGCOD.list(), QStringList({"TJ1", "TJ2", "TJ3"}));

    struct Case {
        QString sex, leaveOut, kind, custcd, n1;  // n1: N1's result
        QStringList found;
    };
    // An empty sex is judged by the women's limits: 40 lies within 30 to 40 but outside the men's
    // 10 to 20. For customer H0001 the result 10 finds JC alone, so the rules of H0000 are not
    // added to a customer's own. 20.01 is just past the men's limit and finds nothing.
    const std::vector<Case> cases = {
        {"M", "N1", "", "H0000", "10", {"N2/02/J2", "N3/97/J3"}},
        {"M", "", "02", "H0000", "10", {"N2/02/J2"}},
        {"M", "", "01", "H0001", "10", {"N1/01/JC"}},
        {"F", "", "01", "H0000", "10", {}},  // the women's limits 30 to 40
        {"", "", "01", "H0000", "40", {"N1/01/J1"}},
        {"M", "", "01", "H0000", "20.01", {}},
        {"M", "", "01", "H0000", "-", {}},
        {"M", "", "01", "H0000", "<12", {}},
        {"M", "", "01", "H0000", "*12", {}},
        {"M", "", "01", "H0000", "12>", {}},  // passes the text tests, is no number: no match, no error
        {"M", "", "01", "H0000", "abc", {}},
        {"M", "", "01", "H0000", "", {}},
    };
    for (const Case& c : cases) {
        // The result is pasted into the statement between quotes, so a new case must not contain
        // an apostrophe.
        exec("QVSOCSD", QStringLiteral("UPDATE IMEXAMMT SET RESLT1 = '%1' WHERE EXMCOD = 'N1'").arg(c.n1));
        RIMEXAMDT l;
        l.LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, c.sex, c.leaveOut, "", c.kind, c.custcd);
        EXPECT_EQ(found(l), c.found) << c.sex.toStdString() << " " << c.leaveOut.toStdString() << " "
                                     << c.kind.toStdString() << " " << c.n1.toStdString();
    }

    // Planned under a second kind too: the rules of each kind apply; an item row out
    // of use is not judged.
    exec("QVSOCSD", "UPDATE IMEXAMMT SET RESLT1 = '15' WHERE EXMCOD = 'N1'");
    // N1 is now carried under 01 by its package and under 02 by its plan, which brings JW into
    // play: its range 0 to 100 holds the result 15.
    planned("N1", "02", {{"ORDDAT", kDay}});
    RIMEXAMDT both;
    both.LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "", "", "01", "H0000");
    EXPECT_EQ(found(both), QStringList{"N1/01/J1"});
    // The same object is used again, and the new look-up replaces its lists: N1/01/J1 is there
    // once, not twice.
    both.LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "N2", "", "", "H0000");
    EXPECT_EQ(found(both), QStringList({"N1/01/J1", "N1/02/JW", "N3/97/J3"}));
    exec("QVSOCSD", "UPDATE IMEXAMMT SET USETYP = 'N'");
    EXPECT_EQ(RIMEXAMDT().LookupRangeJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "", "", "", "H0000"), -1);
}

TEST_P(PlannedItems, WordAndTextLookUps)
{
    master("W1", {{"RSLTYP", "W"}});
    master("W2", {{"RSLTYP", "W"}});
    master("W3", {{"RSLTYP", "W"}});
    master("X1", {{"RSLTYP", "T"}});
    master("X2", {{"RSLTYP", "T"}});
    package("P1", "01", {{"W1", "1", "1", "Y"}, {"X1", "1", "1", "Y"}});
    planned("W2", "02", {{"ORDDAT", kDay}});
    planned("X2", "02", {{"ORDDAT", kDay}});
    added("W3", "97");  // added items take no part in the word look-up
    // A word rule keeps its word in the low limit and leaves the high one empty. Here "-" is the
    // men's word and "+" the women's.
    rule("W1", "01", "JM", "-", "", "H0000", "+", "");
    // JN holds the word NEG itself and is found in none of the cases, not even for the result
    // "neg": the result is compared as the sign "-".
    rule("W1", "01", "JN", "NEG", "");
    rule("W2", "02", "JP", "2+", "");
    rule("W3", "97", "J3", "-", "");
    struct Case {
        QString w1, sex;
        QStringList found;
    };
    // Four spellings count as "-", whatever their letter case, while "Negative " with its trailing
    // space is not recognised. 양성 counts as "+", which is the women's word in JM.
    const std::vector<Case> cases = {
        {"neg", "M", {"W1/01/JM"}},  {"NEGATIVE", "M", {"W1/01/JM"}},
        {"음성", "M", {"W1/01/JM"}}, {"-", "M", {"W1/01/JM"}},
        {"양성", "F", {"W1/01/JM"}}, {"pos", "M", {}},
        {"Negative ", "M", {}},      {"", "M", {}},
    };
    item("W2", {{"RSLTYP", "W"}, {"RESLT1", "+2"}});
    item("W3", {{"RSLTYP", "W"}, {"RESLT1", "-"}});
    // The row must exist before the loop, which merely updates its result for each case.
    item("W1", {{"RSLTYP", "W"}});
    for (const Case& c : cases) {
        exec("QVSOCSD", QStringLiteral("UPDATE IMEXAMMT SET RESLT1 = '%1' WHERE EXMCOD = 'W1'").arg(c.w1));
        RIMEXAMDT r;
        // W2 is left out by name, since its result "+2" would otherwise add JP to the findings of
        // every case.
        r.LookupWordJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, c.sex, "W2", "", "H0000");
        EXPECT_EQ(found(r), c.found) << c.w1.toStdString() << " " << c.sex.toStdString();
    }
    RIMEXAMDT w;
    ASSERT_EQ(w.LookupWordJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "M", "", "02", "H0000"), 1);
    EXPECT_EQ(found(w), QStringList{"W2/02/JP"});  // "+2" is compared as "2+"
    EXPECT_EQ(w.RESLT1.list(), QStringList{"+2"});

    // X-ray finding codes against the rule's MALELP, whatever the sex.
    visitLine("IMEXRAYT", {{"EXMCOD", "X1"}, {"JUGCOD", "F1"}});
    visitLine("IMEXRAYT", {{"EXMCOD", "X1"}, {"JUGCOD", "F9"}});
    visitLine("IMEXRAYT", {{"EXMCOD", "X2"}, {"JUGCOD", "F2"}});
    // The woman's word G1 is there to be ignored: the look-up takes no sex and compares F1 with
    // MALELP. T9 asks for F8, which X1 does not have, and X1's F9 has no rule.
    rule("X1", "01", "T1", "F1", "", "H0000", "G1", "");
    rule("X1", "01", "T9", "F8", "");
    rule("X2", "02", "T2", "F2", "");
    rule("X2", "02", "TC", "F2", "", "H0001");
    RIMEXAMDT t;
    ASSERT_EQ(t.ListTextJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "", "H0000"), 2);
    EXPECT_EQ(found(t), QStringList({"X1/01/T1", "X2/02/T2"}));
    // The match is made on the codes in IMEXRAYT, so there is no single result to return and the
    // field stays null.
    EXPECT_TRUE(t.RESLT1.isNull());
    RIMEXAMDT kind;
    // For H0001 the rule TC is found and T2 of H0000 is not, although both ask for the same code
    // F2.
    ASSERT_EQ(kind.ListTextJudgements({kPat, kDay, "1", "1", "01", "1"}, kDay, "02", "H0001"), 1);
    EXPECT_EQ(found(kind), QStringList{"X2/02/TC"});
}

QVS_BOTH_ENGINES(PlannedItems);

// The key of this file alone: the files of a test program compile in batches.
#undef VISIT6
#undef ROUND
