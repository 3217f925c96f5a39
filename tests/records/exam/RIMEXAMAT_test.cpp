/*
 * Checks the added items of a visit in IMEXAMAT as written by RIMEXAMAT, RIMEXAAOT and RIMEXAMUT.
 * The fixture builds rows from fixed defaults and reads the table back as short strings, so one
 * comparison shows both what a writer changed and what it left alone. copyAdded joins two of the
 * classes: RIMEXAMAT lists the visit at one place, and RIMEXAAOT inserts or updates each row at
 * the other. G_DbName together with the place argument selects the database and G_UserId supplies
 * the stamps, so both must be set before the calls they concern.
 */
#include "records/exam/RIMEXAMAT.h"
#include "ExamFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"

namespace {

using Row = IMEXAMATRow;

// The key values stand in the order of the first six fields of addedRow, so the last one is
// EXMSEQ: the standard visit is round "1".
#define VISIT6 kPat, kDay, "1", "1", "01", "1"

// The exchange screen's copy of a visit's added items from one place to the other.
void copyAdded(const QString& from, const QString& to)
{
    RIMEXAMAT source;
    const int n = source.ListVisitRows({VISIT6}, "", from);
    // A negative count, which the other lists here return when nothing matches, runs the loop not
    // at all.
    for (int i = 0; i < n; ++i) {
        const Row r = source.row(i);
        // The row is looked for at the target place by visit and item. The branch decides the
        // stamps: an insert sets both the entry and the edit user, an update replaces the edit
        // user and keeps the entry user already there.
        if (RIMEXAAOT().SelectByItem({VISIT6}, r.EXMCOD, to) < 0)
            RIMEXAAOT().Insert(r, to);
        else
            RIMEXAAOT().Update(r, to);
    }
}

}  // namespace

class AddedItems : public ExamTest {
protected:
    QStringList tables() const override { return ExamTest::tables() + QStringList{"IMEXAMAT"}; }
    static Row addedRow(const QString& exmcod, ColumnTexts given = {})
    {
        Row r{.PATNUM = kPat,
              .EXMDAT = kDay,
              .EXMSBK = "1",
              .EXMTYP = "1",
              .EXMKND = "01",
              .EXMSEQ = "1",
              .EXMCOD = exmcod,
              .ORDDAT = kDay,
              .ADDTYP = "1",
              .CELTYP = "0",
              .EXMAMT = "1000",
              .INSAMT = "0",
              .KNDTYP = "97",
              .USETYP = "N",
              .EXAMYY = "2025"};
        // The given columns are applied last and win over the defaults, so a test names just what
        // differs: {"EXMSEQ", "2"} moves the row to the next round.
        return setColumns(r, given);
    }
    static void add(const QString& exmcod, ColumnTexts given = {}, const QString& place = {})
    {
        RIMEXAMAT().Insert(addedRow(exmcod, given), place);
    }
    // "item/ORDDAT/USETYP/editor" of the rows, by examinee, round and item.
    static QStringList rows(const QString& database = "QVSOCSD")
    {
        // COALESCE is needed because joining a NULL would make the whole string NULL. A row
        // without a date shows as two slashes, as in "P0001/1/A1//N/TESTER", and the ORDER BY
        // makes the list comparable as it stands.
        return column(database,
                      "SELECT PATNUM || '/' || EXMSEQ || '/' || EXMCOD || '/' || COALESCE(ORDDAT, '') || '/' || "
                      "USETYP || '/' || COALESCE(EDITID, '') FROM IMEXAMAT ORDER BY PATNUM, EXMSEQ, EXMCOD");
    }
    // Every column and the entry and edit users of the item's row.
    static QString stored(const QString& database, const QString& exmcod)
    {
        // The two users are selected last, so a caller can cut them off the end of the string and
        // compare the remaining columns of two databases.
        const db::ResultSet r = select(database, QStringLiteral("SELECT %1, ENTEID, EDITID FROM IMEXAMAT WHERE "
                                                                "EXMCOD = '%2'")
                                                     .arg(IMEXAMAT.columnList(), exmcod));
        // No row or several rows give a text such as "<0 rows>", which shows up in the failure
        // message instead of a read from a missing row.
        if (r.rows != 1)
            return QStringLiteral("<%1 rows>").arg(r.rows);
        QStringList out;
        for (int c = 0; c < r.columns(); ++c)
            out << r.at(c, 0);
        return out.join("|");
    }
};

TEST_P(AddedItems, WritersActOnTheVisitOrTheItemAndRefuseAmountsThatAreNoNumber)
{
    add("A1", {{"ORDDAT", "20250301"}, {"DCTYPE", "D1"}, {"DCRATE", "10"}});
    add("A2", {{"CELTYP", "3"}});
    add("A3", {{"CELTYP", "3"}});
    add("A1", {{"EXMSEQ", "2"}});  // another visit of the examinee
    RIMEXAMAT r;
    ASSERT_EQ(r.SelectByItem({VISIT6}, "A1"), 1);  // whatever its ORDDAT
    Row want = addedRow("A1", {{"ORDDAT", "20250301"}, {"DCTYPE", "D1"}, {"DCRATE", "10"}});
    want.EXAMYY.clear();  // not read
    EXPECT_EQ(r.row(), want);
    EXPECT_TRUE(isStamp(col("SELECT ENTDAT FROM IMEXAMAT WHERE EXMCOD = 'A2'").value(0)));

    // An amount must be a number as a whole: "1,000" is not cut down to 1, nor is "10원" to 10, and
    // an empty amount is refused as well. The four writers are tried with each of these texts.
    for (const auto& [column, bad] : std::vector<std::pair<const char*, QString>>{
             {"EXMAMT", ""}, {"EXMAMT", "x"}, {"INSAMT", "1,000"}, {"INSAMT", "10원"}}) {
        EXPECT_THROW(add("B1", {{column, bad}}), db::ConversionError) << column << " " << bad.toStdString();
        EXPECT_THROW(RIMEXAAOT().Insert(addedRow("B1", {{column, bad}}), ""), db::ConversionError);
        // The valid USETYP "Z" travels with the bad amount, so a partly executed update would show
        // when A2 is read below and must still be "1/N".
        EXPECT_THROW(RIMEXAAOT().Update(addedRow("A2", {{column, bad}, {"USETYP", "Z"}}), ""), db::ConversionError);
        // Just the amount under test gets the bad text; the other is a valid "1", so the exception
        // can be traced to one argument.
        EXPECT_THROW(RIMEXAAOT().UpdateAmounts({VISIT6}, "A2", "4", column == QString("EXMAMT") ? bad : "1",
                                               column == QString("INSAMT") ? bad : "1"),
                     db::ConversionError);
    }
    EXPECT_THROW(add("", {}), db::DbError);
    // The four rows from the start remain, so no refused insert left a row behind.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 4);
    EXPECT_EQ(col("SELECT ADDTYP || '/' || USETYP FROM IMEXAMAT WHERE EXMCOD = 'A2'"), QStringList{"1/N"});

    // Marks the rows with an editor no writer uses: whatever still shows OLD was not stamped by
    // the calls that follow.
    exec("QVSOCSD", "UPDATE IMEXAMAT SET EDITID = 'OLD'");
    RIMEXAMAT().UpdateOrderDateAndUse({VISIT6}, "A2", "20250320", "Y");
    EXPECT_EQ(rows(), QStringList({"P0001/1/A1/20250301/N/OLD", "P0001/1/A2/20250320/Y/TESTER",
                                   "P0001/1/A3/20250310/N/OLD", "P0001/2/A1/20250310/N/OLD"}));
    // A cancelled reception: every row of the visit loses its date and use.
    RIMEXAMAT().UpdateOrderDateAndUse({VISIT6}, "", "", "N");
    EXPECT_EQ(rows(), QStringList({"P0001/1/A1//N/TESTER", "P0001/1/A2//N/TESTER", "P0001/1/A3//N/TESTER",
                                   "P0001/2/A1/20250310/N/OLD"}));
    // Without an item the whole visit gets its date and use back, which the checks of the flag
    // below start from.
    RIMEXAMAT().UpdateOrderDateAndUse({VISIT6}, "", kDay, "Y");

    // The applied flag of one row, only on its examination date.
    exec("QVSOCSD", "UPDATE IMEXAMAT SET EDITID = 'OLD'");
    // Changes nothing, because A1 now carries kDay and not 20250311; the next call names the right
    // date and reaches A3.
    RIMEXAMUT().UpdateUseFlag({VISIT6}, "20250311", "A1", "N");
    RIMEXAMUT().UpdateUseFlag({VISIT6}, kDay, "A3", "N");
    EXPECT_EQ(rows(), QStringList({"P0001/1/A1/20250310/Y/OLD", "P0001/1/A2/20250310/Y/OLD",
                                   "P0001/1/A3/20250310/N/TESTER", "P0001/2/A1/20250310/N/OLD"}));

    // Claim preparation rewrites payer and amounts without stamps.
    RIMEXAAOT().UpdateAmounts({VISIT6}, "A2", "4", "300", "2700");
    // The casts bring the amounts to whole numbers, so the comparison does not depend on how an
    // engine prints decimals.
    EXPECT_EQ(col("SELECT ADDTYP || '/' || CAST(EXMAMT AS INTEGER) || '/' || CAST(INSAMT AS INTEGER) || '/' || "
                  "EDITID FROM IMEXAMAT WHERE EXMCOD = 'A2'"),
              QStringList{"4/300/2700/OLD"});

    // No row has the cell type "9", so the visit keeps its rows even though no item is named.
    RIMEXAMAT().DeleteByCellType({VISIT6}, "", "9");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 4);
    RIMEXAMAT().DeleteByCellType({VISIT6}, "A2", "3");
    RIMEXAMAT().Delete({VISIT6}, "A1");
    EXPECT_EQ(rows(), QStringList({"P0001/1/A3/20250310/N/TESTER", "P0001/2/A1/20250310/N/OLD"}));
    add("A4");
    // Of the two rows left in the visit, A3 has cell type "3" and goes, while A4 has the default
    // "0" and stays.
    RIMEXAMAT().DeleteByCellType({VISIT6}, "", "3");
    EXPECT_EQ(rows(), QStringList({"P0001/1/A4/20250310/N/TESTER", "P0001/2/A1/20250310/N/OLD"}));
    RIMEXAMAT().Delete({VISIT6}, "");
    EXPECT_EQ(rows(), QStringList({"P0001/2/A1/20250310/N/OLD"}));
}

TEST_P(AddedItems, PlacesOfTheDeskClassAndOfTheExchangeCopy)
{
    // Off the in-house session the desk's writers know "DN" only; the copy's "DO" too.
    G_DbName = "QVSOCSC";
    // The desk's insert does not follow "DO", so the row stays in the session's own database,
    // QVSOCSC; the delete below behaves alike.
    add("A1", {}, "DO");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMAT"), 1);
    RIMEXAMAT().Delete({VISIT6}, "", "DO");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMAT"), 0);
    RIMEXAAOT().Insert(addedRow("A2"), "DO");
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 1);
    EXPECT_EQ(RIMEXAAOT().SelectByItem({VISIT6}, "A2", "DO"), 1);
    EXPECT_EQ(RIMEXAAOT().SelectByItem({VISIT6}, "A2", ""), -1);
    // The visit list does follow "DO", although it belongs to the desk's class; copyAdded relies
    // on this when its source is another place.
    EXPECT_EQ(RIMEXAMAT().ListVisitRows({VISIT6}, "", "DO"), 1);
    G_DbName = "QVSOCS";
    add("A3", {}, "DN");
    RIMEXAMAT().DeleteByCellType({VISIT6}, "", "", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMAT"), 0);
    // On the in-house session every place is the in-house database.
    G_DbName = "QVSOCSD";
    add("A4", {}, "DN");
    // The two rows are A2, written above through "DO", and A4; A3 went to QVSOCSC and was deleted
    // there.
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 2);
}

TEST_P(AddedItems, ExchangeCarriesEveryColumnAndStampsTheCopy)
{
    // With this session an empty place means QVSOCSD and "DN" means QVSOCSC, the two ends of the
    // copy below.
    G_DbName = "QVSOCS";
    G_UserId = "DESK";
    add("A1", {{"ADDTYP", "4"},
               {"CELTYP", "2"},
               {"EXMAMT", "350.5"},
               {"INSAMT", "3150"},
               {"DCTYPE", "F1"},
               {"DCRATE", "5"},
               {"KNDTYP", "04"},
               {"USETYP", "Y"},
               {"ORDDAT", "20250311"}});
    add("A2", {{"DCTYPE", ""}, {"EXAMYY", "2024"}});
    add("A3", {{"EXMSEQ", "2"}});  // another visit: not copied
    G_UserId = "FIELD";
    // A2 exists at the target beforehand with other values, so the copy takes the update branch
    // for it and the insert branch for A1.
    add("A2", {{"ADDTYP", "3"}, {"EXMAMT", "1"}}, "DN");
    G_UserId = "EXCHANGER";
    copyAdded("", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMEXAMAT"), 2);
    const QString a1 = stored("QVSOCSD", "A1");
    // The in-house string without its two users must equal the field string up to the same point,
    // so a column that was not carried over would break the comparison.
    EXPECT_EQ(stored("QVSOCSC", "A1"), a1.left(a1.lastIndexOf("|DESK|DESK")) + "|EXCHANGER|EXCHANGER");
    const QString a2 = stored("QVSOCSD", "A2");
    EXPECT_EQ(stored("QVSOCSC", "A2"), a2.left(a2.lastIndexOf("|DESK|DESK")) + "|FIELD|EXCHANGER");
    EXPECT_TRUE(isStamp(column("QVSOCSC", "SELECT EDTDAT FROM IMEXAMAT WHERE EXMCOD = 'A2'").value(0)));

    RIMEXAAOT copy;
    ASSERT_EQ(copy.SelectByItem({VISIT6}, "A1", "DN"), 1);
    EXPECT_EQ(copy.ORDDAT.text(), "20250311");
    EXPECT_EQ(copy.EXMAMT.text(), "350.5");
    EXPECT_EQ(copy.DCRATE.text(), "5");
    // Both values were copied, as the comparison of the whole row shows; this read just does not
    // fill them.
    EXPECT_TRUE(copy.KNDTYP.isNull());
    EXPECT_TRUE(copy.EXAMYY.isNull());
    EXPECT_EQ(RIMEXAAOT().SelectByItem({VISIT6}, "A9", "DN"), -1);
}

TEST_P(AddedItems, ListsOfTheDeskAndTheDialog)
{
    master("A1", {{"EXMNME", "나"}, {"EXMAMT", "5000"}, {"INSAMT", "400"}, {"ROOMCD", "R1"}});
    master("A2", {{"EXMNME", "가"}});
    master("A3", {{"EXMNME", "가"}});
    add("A1", {{"EXMAMT", "0"}, {"USETYP", "Y"}});
    add("A2", {{"USETYP", "Y"}});
    add("A3", {{"USETYP", "Y"}, {"ADDTYP", "3"}, {"EXMAMT", "700"}, {"INSAMT", "20"}});
    add("A4", {{"EXAMYY", "2024"}});  // no master row of its year: not a charged item
    add("A1", {{"EXMSEQ", "2"}, {"ADDTYP", "2"}, {"EXMAMT", "0"}, {"INSAMT", "900"}, {"USETYP", "Y"}});
    add("A2", {{"PATNUM", "P0002"}});
    // A3 and A2 entered in the same second, after A1 of the first round.
    exec("QVSOCSD", "UPDATE IMEXAMAT SET ENTDAT = '20250310 090000'");
    // Must follow the update of all rows, which would otherwise overwrite these times. Round 2
    // ends up newest, then A2 and A3, then A1 of round 1.
    exec("QVSOCSD", "UPDATE IMEXAMAT SET ENTDAT = '20250310 100000' WHERE EXMCOD IN ('A2', 'A3')");
    exec("QVSOCSD", "UPDATE IMEXAMAT SET ENTDAT = '20250311 080000' WHERE EXMSEQ = '2'");
    struct Case {
        QString seq, use, amount;
        QStringList codes;
    };
    // With amount "Y" A1 of round 1 drops out, since both its EXMAMT and INSAMT are 0.
    const std::vector<Case> cases = {
        {"", "", "", {"A1", "A2", "A3", "A1"}},  // newest first, then by the master's name
        {"1", "", "", {"A2", "A3", "A1"}},       {"1", "", "Y", {"A2", "A3"}},
        {"", "Y", "", {"A1", "A2", "A3", "A1"}}, {"2", "N", "", {}},
    };
    for (const Case& c : cases) {
        RIMEXAMAT r;
        // Empty parts of the key do not narrow the list: without a round both rounds of the
        // examinee come, but not the row of P0002.
        r.ListChargedItems({kPat, "", "", "", "", c.seq}, c.use, c.amount);
        EXPECT_EQ(r.EXMCOD.list(), c.codes) << c.seq.toStdString() << c.use.toStdString() << c.amount.toStdString();
    }
    RIMEXAMAT charged;
    ASSERT_EQ(charged.ListChargedItems({VISIT6}, "", ""), 3);
    // EXMAM2 and INSAM2 are the master's prices, 5000 and 400 for A1, while EXMAMT is the amount
    // stored in the row, 0 for A1.
    EXPECT_EQ(charged.EXMAM2.list(), QStringList({"0", "0", "5000"}));
    EXPECT_EQ(charged.INSAM2.list(), QStringList({"0", "0", "400"}));
    EXPECT_EQ(charged.EXMNME.list(), QStringList({"가", "가", "나"}));
    EXPECT_EQ(charged.ROOMCD.list().last(), "R1");
    EXPECT_EQ(charged.EXMAMT.list(), QStringList({"1000", "700", "0"}));

    // Applied amounts per payer; rows out of use do not count.
    RIMEXAMAT sums;
    // Payer "1" adds A1's 0 and A2's 1000. A4 would add another 1000, but its USETYP is the
    // default "N".
    ASSERT_EQ(sums.SumAmountsByAddType({kPat, "", "", "", "", ""}, ""), 3);
    QStringList perPayer;
    for (int i = 0; i < 3; ++i)
        perPayer << sums.ADDTYP[i] + " " + sums.EXMAMT[i] + " " + sums.INSAMT[i];
    perPayer.sort();
    EXPECT_EQ(perPayer, QStringList({"1 1000 0", "2 0 900", "3 700 20"}));
    RIMEXAMAT one;
    ASSERT_EQ(one.SumAmountsByAddType({VISIT6}, kDay), 2);
    EXPECT_EQ(RIMEXAMAT().SumAmountsByAddType({VISIT6}, "20250311"), -1);

    // Started orders may not be withdrawn: the order row has a progress and is an added one.
    item("A1", {{"PROTYP", "A"}, {"ADDTYP", "Y"}});
    item("A2", {{"PROTYP", ""}, {"ADDTYP", "Y"}});
    item("A3", {{"PROTYP", "A"}, {"ADDTYP", "N"}});
    RIMEXAMAT started;
    // A1 alone meets both conditions: A2 has no progress and A3 is not an added order.
    ASSERT_EQ(started.ListStartedItems({kPat, "", "", "", "", ""}, "", ""), 1);
    EXPECT_EQ(started.EXMCOD.list(), QStringList{"A1"});
    EXPECT_EQ(started.EXMSEQ.list(), QStringList{"1"});
    EXPECT_EQ(RIMEXAMAT().ListStartedItems({VISIT6}, "20250311", "A1"), -1);
}

TEST_P(AddedItems, AddableItemsAreTheMastersAddedItemsTheVisitDoesNotHold)
{
    // Of the seven masters four are ruled out by their own columns: A4 is no added item, A5 is out
    // of use, one has a blank code and A6 belongs to 2024. A3 is ruled out because the visit holds
    // it.
    master("A1", {{"EXMNMK", "다"}, {"ADDTYP", "Y"}});
    master("A2", {{"EXMNMK", "가"}, {"ADDTYP", "Y"}, {"PRNGRP", "02"}});
    master("A3", {{"EXMNMK", "나"}, {"ADDTYP", "Y"}});
    master("A4", {{"EXMNMK", "라"}, {"ADDTYP", "N"}});
    master("A5", {{"EXMNMK", "마"}, {"ADDTYP", "Y"}, {"USETYP", "N"}});
    master(" ", {{"EXMNMK", "바"}, {"ADDTYP", "Y"}});
    master("A6", {{"EXMNMK", "사"}, {"ADDTYP", "Y"}, {"EXAMYY", "2024"}});
    add("A3", {{"ORDDAT", "20250401"}});  // held under another date: still held
    add("A2", {{"EXMSEQ", "2"}});         // held by another visit
    RIMEXAMAT r;
    ASSERT_EQ(r.ListAddableItems({VISIT6}, "", "", "2025"), 2);
    // Sorted by name, 가 before 다, so A2 comes before A1; EXMNME is returned with the master's
    // EXMNMK.
    EXPECT_EQ(r.EXMCOD.list(), QStringList({"A2", "A1"}));
    EXPECT_EQ(r.EXMNME.list(), QStringList({"가", "다"}));
    EXPECT_EQ(r.PRNGRP.list(), QStringList({"02", "01"}));
    RIMEXAMAT group;
    ASSERT_EQ(group.ListAddableItems({VISIT6}, "20250101", "02", "2025"), 1);
    EXPECT_EQ(group.EXMCOD.list(), QStringList{"A2"});
    EXPECT_EQ(RIMEXAMAT().ListAddableItems({VISIT6}, "", "", "2023"), -1);
}

QVS_BOTH_ENGINES(AddedItems);

// The key of this file alone: the files of a test program compile in batches.
#undef VISIT6
