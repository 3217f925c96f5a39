/*
 * Exercises the receipt table class RIMRECEMT against real tables: reading by key, drawing receipt
 * numbers, masking card numbers, updating, moving and deleting. The tests write through the class
 * and mostly check the stored rows with direct SQL, so a mistake shared by its reads and writes
 * would still show. Two rules recur: receipt numbers run per receipt date over all examinees, and
 * a call with an incomplete key is refused before it changes anything.
 */
#include <QSet>
#include "VisitFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/TwoWorkstations.h"

namespace {

using ReceiptRow = IMRECEMTRow;

const QString kCard = "9410123456780001";
// The stored form of kCard: the first and last four digits stay, the eight between them become
// asterisks.
const QString kMaskedCard = "9410-****-****-0001";

// Condition that picks one stored receipt for a direct query. RECNUM is left unquoted so that it
// is compared as a number; callers must pass digits.
QString receiptOf(const QString& patnum, const QString& recdat, const QString& recnum)
{
    return QStringLiteral("PATNUM = '%1' AND RECDAT = '%2' AND RECNUM = %3").arg(patnum, recdat, recnum);
}

}  // namespace

// Shorthands for storing a receipt and for listing what is stored, used by the tests below.
class Receipt : public VisitTest {
protected:
    // The place selects the database. Left empty, the receipt goes to the one the current settings
    // name.
    static void add(const ReceiptRow& r, const QString& place = {}) { RIMRECEMT().Insert(r, place); }
    // One text per receipt, such as "P0001/20250310/1". The cast makes the number print as 1
    // whatever form the column keeps it in. Sorting is by date and number first, so the examinee
    // in front does not decide the order.
    static QStringList numbers(const QString& database = "QVSOCSD")
    {
        return column(database,
                      "SELECT PATNUM || '/' || RECDAT || '/' || CAST(RECNUM AS INTEGER) FROM IMRECEMT "
                      "ORDER BY RECDAT, RECNUM, PATNUM");
    }
};

TEST_P(Receipt, KeyReadGivesEveryColumnAndComparesTheNumberAsANumber)
{
    const ReceiptRow r = receiptRow("P0001", kDay, "3", {{"CARDNO", kCard}, {"CASAMT", "0"}, {"CARAMT", "12500.5"}});
    add(r);
    // Written by direct SQL so that the column is certainly filled. The blank REMARK expected
    // below then proves that the key read leaves it out, and not that it was empty anyway.
    exec("QVSOCSD", "UPDATE IMRECEMT SET REMARK = 'terminal reply'");
    RIMRECEMT k;
    ASSERT_EQ(k.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, "3"), 1);
    ReceiptRow want = r;
    want.REMARK = "";  // read by the card screen's own statement only
    want.CARDNO = kMaskedCard;
    EXPECT_EQ(k.row(), want);
    // All three spellings are converted to the number 3 before the comparison; compared as text,
    // none of them would find the receipt.
    for (const QString& same : QStringList{"0003", "3.0", " 3"})
        EXPECT_EQ(RIMRECEMT().SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, same), 1) << same.toStdString();
    EXPECT_EQ(k.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, "4"), -1);
    EXPECT_EQ(k.SelectByKey({"P0001", kDay, "1", "1", "01", "2"}, kDay, "3"), -1);
    // The two reads before this found nothing, returned -1 and left the columns of the last hit in
    // place. A caller must therefore test the return value and not the fields.
    EXPECT_EQ(k.CARAMT.text(), "12500.5");
    // A blank or unreadable number is an error, not a read without a result.
    EXPECT_THROW(k.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, ""), db::ConversionError);
    EXPECT_THROW(k.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, "3a"), db::ConversionError);
}

TEST_P(Receipt, NumbersRunPerReceiptDateOverAllExaminees)
{
    RIMRECEMT m;
    // The result is 1 even though no receipt exists: a maximum over no rows still gives one row,
    // with an empty value. An empty RECNUM, not -1, is what tells a caller that the date has no
    // receipts.
    EXPECT_EQ(m.MaxReceiptNumber({"P0001", kDay, "1", "1", "01", "1"}, kDay), 1);
    EXPECT_EQ(m.RECNUM.text(), "");

    // Passes "99" as the number to show that it is ignored. The number drawn is read back from the
    // object's RECNUM after the insert.
    auto next = [](const QString& patnum, const QString& recdat) {
        RIMRECEMT r;
        r.InsertWithNextNumber(receiptRow(patnum, recdat, "99"));
        return r.RECNUM.text();
    };
    EXPECT_EQ(next("P0001", kDay), "1");
    EXPECT_EQ(next("P0002", kDay), "2");
    EXPECT_EQ(next("P0001", "20250311"), "1");
    EXPECT_EQ(next("P0003", kDay), "3");
    // The visit key takes no part in the highest number.
    EXPECT_EQ(m.MaxReceiptNumber({"P0009", "20240101", "9", "9", "99", "9"}, kDay), 1);
    EXPECT_EQ(m.RECNUM.text(), "3");

    // Deleting the highest number gives it again; a gap below stays.
    RIMRECEMT().Delete({"P0003", kDay, "1", "1", "01", "1"}, kDay, "3", "");
    EXPECT_EQ(next("P0004", kDay), "3");
    RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, kDay, "1", "");
    EXPECT_EQ(next("P0005", kDay), "4");
    EXPECT_EQ(numbers(), QStringList({"P0002/20250310/2", "P0004/20250310/3", "P0005/20250310/4", "P0001/20250311/1"}));

    // The caller's own step of Max + 1 stays possible.
    m.MaxReceiptNumber({"", "", "", "", "", ""}, kDay);
    add(receiptRow("P0006", kDay, QString::number(m.RECNUM.text().toInt() + 1)));
    EXPECT_EQ(next("P0007", kDay), "6");
}

// A numbered receipt is stored whole under the number it draws; the highest number
// a column keeps is still drawn, past it the receipt is refused as writing its
// number would be, and nothing is written.
TEST_P(Receipt, NumberedReceiptIsStoredWholeAndNoNumberPastTheLimitIsDrawn)
{
    const ReceiptRow r = receiptRow("P0001", kDay, "99", {{"CARDNO", kCard}, {"CASAMT", "0"}, {"CARAMT", "12500.5"}});
    RIMRECEMT().InsertWithNextNumber(r);
    RIMRECEMT k;
    ASSERT_EQ(k.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, kDay, "1"), 1);
    ReceiptRow want = r;
    // The three differences from what was passed in: the drawn number replaces 99, REMARK is not
    // part of this read, and the card number comes back masked.
    want.RECNUM = "1";
    want.REMARK = "";
    want.CARDNO = kMaskedCard;
    EXPECT_EQ(k.row(), want);
    // The entry and edit columns are filled by the class from the current user and address; the
    // row passed in does not decide them.
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"ENTEID", "EDITID", "EDITIP"}, receiptOf("P0001", kDay, "1")),
              QStringList({"TESTER", "TESTER", "10.1.2.3"}));

    const QString day = "20250311";
    const QString past = QString::number(db::kMostWholeNumber + 1);
    // Starts one below the limit, so the next draw is exactly the limit and must succeed, and the
    // one after it must be refused.
    add(receiptRow("P0002", day, QString::number(db::kMostWholeNumber - 1)));
    RIMRECEMT next;
    next.InsertWithNextNumber(receiptRow("P0003", day, ""));
    EXPECT_EQ(next.RECNUM.text(), QString::number(db::kMostWholeNumber));
    // The expected message is taken from the conversion itself, so the test demands the same
    // refusal as for writing that number directly without fixing its wording here.
    QString expected;
    try {
        db::Value::whole(past, QStringLiteral("RECNUM"));
    } catch (const db::ConversionError& e) {
        expected = e.message();
    }
    ASSERT_FALSE(expected.isEmpty());
    try {
        RIMRECEMT().InsertWithNextNumber(receiptRow("P0004", day, ""));
        // Reached only if the insert did not throw. It records a failure and lets the test go on
        // to the row count below.
        ADD_FAILURE() << "accepted";
    } catch (const db::ConversionError& e) {
        EXPECT_EQ(e.message(), expected);
        EXPECT_TRUE(e.detail().contains("RECNUM")) << e.detail().toStdString();
        EXPECT_TRUE(e.detail().contains(past)) << e.detail().toStdString();
    }
    // P0001 on the first date, P0002 and P0003 on the second; the refused P0004 left no row.
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 3);
    // The other date numbers on.
    next.InsertWithNextNumber(receiptRow("P0004", kDay, ""));
    EXPECT_EQ(next.RECNUM.text(), "2");
}

// Drawing a number means reading the highest and inserting the next, so two writers could read the
// same highest value. This test requires that simultaneous inserts neither fail nor receive the
// same number.
TEST_P(Receipt, TwoWorkstationsStoringReceiptsOfOneDateGetDistinctNumbers)
{
    add(receiptRow("P0001", kDay, "1"));
    // Each call builds its own RIMRECEMT, so the workstations share nothing but the table. The
    // index w gives each its own examinee number.
    const QStringList errors = fromTwoWorkstations(8, [](int w) {
        RIMRECEMT r;
        r.InsertWithNextNumber(receiptRow(QStringLiteral("P010%1").arg(w), kDay, ""));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    const QStringList issued =
        column("QVSOCSD", "SELECT CAST(RECNUM AS INTEGER) FROM IMRECEMT WHERE RECDAT = '20250310' ORDER BY RECNUM");
    // One receipt stored beforehand plus two workstations with 8 each makes 17. With 17 distinct
    // whole numbers from 1 to 17 there is neither a duplicate nor a gap.
    ASSERT_EQ(issued.size(), 17);
    EXPECT_EQ(issued.first(), "1");
    EXPECT_EQ(issued.last(), "17");
    EXPECT_EQ(QSet<QString>(issued.begin(), issued.end()).size(), 17);
}

TEST_P(Receipt, AWriteWithoutItsKeyIsRefusedAndNoMessageShowsTheCardNumber)
{
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Each entry spoils one required value and carries the full card number, so that every refusal
    // has the chance to quote it.
    const std::vector<Case> cases = {
        {"no date",
         [] {
             RIMRECEMT().Insert(receiptRow("P0001", "", "1", {{"CARDNO", kCard}}));
         }},
        {"no number",
         [] {
             RIMRECEMT().Insert(receiptRow("P0001", kDay, "", {{"CARDNO", kCard}}));
         }},
        {"no division",
         [] {
             RIMRECEMT().Insert(receiptRow("P0001", kDay, "1", {{"EXMSBK", ""}, {"CARDNO", kCard}}));
         }},
        {"numbered, no date",
         [] {
             RIMRECEMT().InsertWithNextNumber(receiptRow("P0001", "", "", {{"CARDNO", kCard}}));
         }},
        {"no amount",
         [] {
             RIMRECEMT().Insert(receiptRow("P0001", kDay, "1", {{"CARDNO", kCard}, {"CARAMT", ""}}));
         }},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": not refused";
        } catch (const db::DbError& e) {
            // Both texts are checked, since the detail can repeat the values of the row even where
            // the message does not.
            EXPECT_FALSE(e.message().contains(kCard)) << c.name << ": " << e.message().toStdString();
            EXPECT_FALSE(e.detail().contains(kCard)) << c.name << ": " << e.detail().toStdString();
        }
        EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0) << c.name;
    }
    // This part reaches the database: the second insert has the same key as the first, so the
    // refusal concerns a complete row and not a missing value.
    add(receiptRow("P0001", kDay, "1", {{"CARDNO", kCard}}));
    try {
        add(receiptRow("P0001", kDay, "1", {{"CARDNO", kCard}}));
        ADD_FAILURE() << "a receipt stored twice";
    } catch (const db::DbError& e) {
        EXPECT_FALSE(e.message().contains(kCard)) << e.message().toStdString();
        EXPECT_FALSE(e.detail().contains(kCard)) << e.detail().toStdString();
    }
    // The first receipt is still the only one and holds the masked number.
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"CARDNO"}, receiptOf("P0001", kDay, "1")), QStringList({kMaskedCard}));
}

// Whatever a writer passes, a card number is stored masked: a whole one, one
// written with blanks or dashes, one already masked.
TEST_P(Receipt, EveryWriterStoresTheCardNumberMasked)
{
    struct Case {
        const char* name;
        std::function<void(const ReceiptRow&)> write;
    };
    const std::vector<Case> writers = {
        {"Insert", [](const ReceiptRow& r) { RIMRECEMT().Insert(r); }},
        {"InsertWithNextNumber", [](const ReceiptRow& r) { RIMRECEMT().InsertWithNextNumber(r); }},
        {"Update",
         [](const ReceiptRow& r) {
             // An update needs a row to rewrite, so one with the same key is stored first; the
             // card number under test then arrives through Update alone.
             RIMRECEMT().Insert(receiptRow("P0001", kDay, "1"));
             RIMRECEMT().Update(r);
         }},
    };
    // The number given and the form expected in the table. Masking a masked number must change
    // nothing, because a row that was read and is written back already holds that form. A blank
    // stays blank, as for a payment without a card.
    const std::pair<QString, QString> numbers[] = {
        {kCard, kMaskedCard},
        {"9410 1234 5678 0001", kMaskedCard},
        {"9410-1234-5678-0001", kMaskedCard},
        {kMaskedCard, kMaskedCard},
        {"", ""},
    };
    for (const Case& w : writers)
        for (const auto& [given, stored] : numbers) {
            // Every pass writes the same receipt key, so the row of the previous pass has to go.
            // The comparison with a one-element list also proves that exactly one row was stored.
            exec("QVSOCSD", "DELETE FROM IMRECEMT");
            w.write(receiptRow("P0001", kDay, "1", {{"CARDNO", given}}));
            EXPECT_EQ(column("QVSOCSD", "SELECT CARDNO FROM IMRECEMT"), QStringList{stored})
                << w.name << " " << given.toStdString();
        }
}

TEST_P(Receipt, UpdateRewritesThePaymentAndKeepsClosingCancellationAndEntry)
{
    // Two users, so that the columns can be told apart afterwards: ENTEID must keep the one who
    // stored the receipt, EDITID must show the one who updated it.
    G_UserId = "RECEPTION";
    add(receiptRow("P0001", kDay, "1",
                   {{"MAGDAT", "20250331"},
                    {"MAGAID", "CLOSER"},
                    {"DELDAT", "20250312"},
                    {"DELEID", "CANCEL"},
                    {"DELTXT", "취소"}}));
    G_UserId = "CASHIER";
    // Only the key and the card number are named; fittingRow supplies the remaining columns. The
    // card number is given masked because the loop below compares the stored values with this row
    // unchanged.
    const ReceiptRow paid = fittingRow<ReceiptRow>("n", {{"PATNUM", "P0001"},
                                           {"EXMDAT", kDay},
                                           {"EXMSBK", "1"},
                                           {"EXMTYP", "1"},
                                           {"EXMKND", "01"},
                                           {"EXMSEQ", "1"},
                                           {"RECDAT", kDay},
                                           {"RECNUM", "1"},
                                           {"CARDNO", kMaskedCard}});
    RIMRECEMT().Update(paid);
    const QStringList all = dataColumns("IMRECEMT");
    const QStringList after = row("QVSOCSD", "IMRECEMT", all, receiptOf("P0001", kDay, "1"));
    // The columns Update has to rewrite. The closing, cancellation and entry columns are missing
    // here on purpose and are checked separately after the loop. A payment column added to Update
    // belongs in this list too, or it goes untested.
    const QStringList payment = {"RCPDAT", "RCPTYP", "STATUS", "INSUNO", "RECEID", "PKGCOD", "PKGAMT", "CSTAMT",
                                 "INSAMT", "CADAMT", "PADAMT", "CASAMT", "CARAMT", "ADDTYP", "VANTYP", "VANSEQ",
                                 "CARTYP", "CARDCD", "CARDNO", "CARDNM", "CARDYM", "CARDHB", "CARDAP", "CARDAT",
                                 "JNPYNO", "MEIPCD", "MEIPNM", "MEIPNO", "GAMGNO", "ANSCOD", "ANSMSG", "CUSTCD"};
    for (int i = 0; i < all.size(); ++i)
        if (payment.contains(all[i])) {
            EXPECT_EQ(after[i], columnOf(paid, all[i].toLatin1().constData())) << all[i].toStdString();
        }
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"MAGDAT", "MAGAID", "DELDAT", "DELEID", "DELTXT", "ENTEID", "EDITID"},
                  receiptOf("P0001", kDay, "1")),
              QStringList({"20250331", "CLOSER", "20250312", "CANCEL", "취소", "RECEPTION", "CASHIER"}));

    // Back to unpaid.
    ReceiptRow unpaid = paid;
    // Undoing a payment is an ordinary update: the payment date becomes blank and the amounts "0".
    // An amount may be zero but not blank, as the refusals further down show.
    setColumns(unpaid, {{"RCPTYP", "N"}, {"RCPDAT", ""}, {"RECEID", "CASHIER"}, {"CASAMT", "0"}, {"CARAMT", "0"}});
    RIMRECEMT().Update(unpaid);
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"RCPTYP", "RCPDAT", "CASAMT", "CARAMT", "MAGDAT", "DELDAT"},
                  receiptOf("P0001", kDay, "1")),
              QStringList({"N", "", "0", "0", "20250331", "20250312"}));

    ReceiptRow bad = unpaid;
    bad.CASAMT = "";
    EXPECT_THROW(RIMRECEMT().Update(bad), db::ConversionError);
    bad = unpaid;
    bad.RECNUM = "";
    EXPECT_THROW(RIMRECEMT().Update(bad), db::ConversionError);
    // Neither refused update touched the row; the amount is still that of the last accepted one.
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"CASAMT"}, receiptOf("P0001", kDay, "1")), QStringList({"0"}));
}

TEST_P(Receipt, PartialUpdatesReachOneReceiptOrTheVisitsReceipts)
{
    add(receiptRow("P0001", kDay, "1"));
    add(receiptRow("P0001", kDay, "2"));
    add(receiptRow("P0001", "20250311", "1"));
    add(receiptRow("P0001", kDay, "3", {{"EXMSEQ", "2"}}));
    add(receiptRow("P0002", kDay, "4"));
    // Marks every row with the same editor, so any row that a later statement stamps stands out
    // with "TESTER".
    exec("QVSOCSD", "UPDATE IMRECEMT SET EDITID = 'OLD'");
    auto col = [](const QString& c) {
        return column("QVSOCSD", "SELECT " + c + " FROM IMRECEMT ORDER BY PATNUM, EXMSEQ, RECDAT, RECNUM");
    };
    // Rows in order: P0001 round 1 of kDay #1, #2, of 20250311 #1; P0001 round 2; P0002.
    QStringList paid = col("PADAMT || ADDTYP || EDITID");
    // Only the second row, receipt 2 of the date, may change. The row is compared as amount,
    // ADDTYP and editor joined: "4500" + "Y" + "TESTER".
    paid[1] = "4500YTESTER";
    RIMRECEMT().UpdatePaidAmount({"P0001", kDay, "1", "1", "01", "1"}, kDay, "2", "4500", "Y");
    EXPECT_EQ(col("PADAMT || ADDTYP || EDITID"), paid);
    EXPECT_THROW(RIMRECEMT().UpdatePaidAmount({"P0001", kDay, "1", "1", "01", "1"}, kDay, "2", "", "Y"),
                 db::ConversionError);
    EXPECT_EQ(col("PADAMT || ADDTYP || EDITID"), paid);

    // These two calls take only the visit key and no receipt date or number, so they reach all
    // three receipts of the visit, including the one dated 20250311, but not the visit with EXMSEQ
    // "2" or the other examinee.
    RIMRECEMT().UpdateCustomer({"P0001", kDay, "1", "1", "01", "1"}, "H0777");
    RIMRECEMT().UpdatePackageCode({"P0001", kDay, "1", "1", "01", "1"}, "P0107");
    EXPECT_EQ(col("CUSTCD"), QStringList({"H0777", "H0777", "H0777", "H0001", "H0001"}));
    EXPECT_EQ(col("PKGCOD").mid(0, 3), QStringList({"P0107", "P0107", "P0107"}));
    EXPECT_NE(col("PKGCOD").at(3), "P0107");
    EXPECT_NE(col("PKGCOD").at(4), "P0107");
    // Only the row changed by UpdatePaidAmount has a new editor: the customer and package updates
    // leave EDITID alone.
    EXPECT_EQ(col("EDITID"), QStringList({"OLD", "TESTER", "OLD", "OLD", "OLD"}));
}

TEST_P(Receipt, KeyDateMoveTakesOnlyTheVisitsReceiptsOfTheDate)
{
    // The first two receipts match both the old visit date and the receipt date. The third differs
    // in the receipt date and the fourth in the visit date, so neither of those may move.
    add(receiptRow("P0001", kDay, "1", {{"EXMSEQ", "2"}}));
    add(receiptRow("P0001", kDay, "2", {{"EXMSEQ", "2"}}));
    add(receiptRow("P0001", "20250311", "1", {{"EXMSEQ", "2"}}));
    add(receiptRow("P0001", kDay, "3", {{"EXMSEQ", "2"}, {"EXMDAT", "20250305"}}));
    auto dates = [] {
        return column("QVSOCSD",
                      "SELECT EXMDAT || '/' || RECDAT || '/' || CAST(RECNUM AS INTEGER) FROM IMRECEMT "
                      "ORDER BY RECDAT, RECNUM");
    };
    const QStringList before = dates();
    // Without the last date the call is refused and does not fall back to moving all receipts of
    // the visit.
    EXPECT_THROW(RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, ""), db::DbError);
    EXPECT_EQ(dates(), before);
    // The key carries the new visit date, 20240305, and the rows are found by the dates that
    // follow it. Receipts 1 and 2 change from 20250310 to 20240305.
    RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
    EXPECT_EQ(dates(), QStringList({"20240305/20250310/1", "20240305/20250310/2", "20250305/20250310/3",
                                    "20250310/20250311/1"}));
}

TEST_P(Receipt, DeleteNamesTheDateAndNarrowsByNumberAndKind)
{
    // The filters of one delete and the receipts that must survive it. A blank number or kind does
    // not narrow the delete.
    struct Case {
        QString recdat, recnum, addtyp;
        QStringList left;  // RECNUM of the visit's receipts that remain, and the other examinee's
    };
    // In the last case number 1 and kind "Y" are both asked for, but only receipt 2 has ADDTYP
    // "Y". The filters apply together, so nothing is deleted.
    const std::vector<Case> cases = {
        {kDay, "", "", {"P0001/20250311/3", "P0002/20250310/4"}},
        {kDay, "2", "", {"P0001/20250310/1", "P0001/20250311/3", "P0002/20250310/4"}},
        {kDay, "", "Y", {"P0001/20250310/1", "P0001/20250311/3", "P0002/20250310/4"}},
        {kDay, "1", "Y", {"P0001/20250310/1", "P0001/20250310/2", "P0001/20250311/3", "P0002/20250310/4"}},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMRECEMT");
        // RCPTYP "Y" is set here to show that the kind filter reads ADDTYP: this receipt must
        // survive the delete by kind "Y".
        add(receiptRow("P0001", kDay, "1", {{"RCPTYP", "Y"}}));
        add(receiptRow("P0001", kDay, "2", {{"ADDTYP", "Y"}}));
        add(receiptRow("P0001", "20250311", "3"));
        add(receiptRow("P0002", kDay, "4"));
        RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, c.recdat, c.recnum, c.addtyp);
        // The list comes ordered by receipt date; it is sorted again as text to match the expected
        // lists, which have the examinee first.
        QStringList left = numbers();
        left.sort();
        EXPECT_EQ(left, c.left) << c.recdat.toStdString() << "/" << c.recnum.toStdString() << "/"
                                << c.addtyp.toStdString();
    }
    const int before = count("QVSOCSD", "IMRECEMT");
    // The receipt date is required even when a number is given, since numbers repeat from date to
    // date.
    EXPECT_THROW(RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, "", "", ""), db::DbError);
    EXPECT_THROW(RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, "", "1", ""), db::DbError);
    EXPECT_THROW(RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, kDay, "x", ""), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), before);
}

TEST_P(Receipt, InsertAndDeleteReachTheSecondDatabaseWithDN)
{
    G_DbName = "QVSOCS";
    // "DN" leads to QVSOCSC. The same receipt can then be stored again in QVSOCSD, because each
    // database keeps its own rows.
    add(receiptRow("P0001", kDay, "1"), "DN");
    add(receiptRow("P0001", kDay, "1"), "DO");  // "DO" is not honoured: the database name
    EXPECT_EQ(count("QVSOCSC", "IMRECEMT"), 1);
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 1);
    RIMRECEMT next;
    next.InsertWithNextNumber(receiptRow("P0002", kDay, ""), "DN");
    // QVSOCSC already holds number 1 for this date, so the receipt stored there becomes number 2.
    EXPECT_EQ(next.RECNUM.text(), "2");
    // Deletes from QVSOCSD only; both receipts in QVSOCSC remain until the same call is made with
    // "DN", which then leaves that of P0002.
    RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, kDay, "", "", "DO");
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);
    EXPECT_EQ(count("QVSOCSC", "IMRECEMT"), 2);
    RIMRECEMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, kDay, "", "", "DN");
    EXPECT_EQ(numbers("QVSOCSC"), QStringList({"P0002/20250310/2"}));
}

QVS_BOTH_ENGINES(Receipt);
