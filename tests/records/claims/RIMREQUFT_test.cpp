// Receipts of claim units: their numbers, the unit's received amount after each
// receipt and cancel, cancels of one or every current receipt, and closing.
#include "InvoiceFixture.h"

using namespace claimtest;

// Each test starts from claim 202503100001 with the units 25031001 and 25031002, so work on one
// unit can be checked against the other. Most calls go through a fresh RIMREQUFT, so what they
// find comes from the stored rows and not from an earlier call's fields.
class UnitReceipts : public InvoiceTest {
protected:
    void SetUp() override
    {
        InvoiceTest::SetUp();
        if (!ready())
            return;
        unit("1", "202503100001", "25031001");
        unit("1", "202503100001", "25031002");
    }
    static IMREQUFTRow payment(const QString& urqnum, const QString& recamt, const QString& vatamt = "0")
    {
        // RECNUM is left out because Receive has to find it. The amounts stay texts so that a test
        // can hand in one that is no number.
        return rowOf<IMREQUFTRow>({{"REQKND", "1"},
                                   {"REQNUM", "202503100001"},
                                   {"URQNUM", urqnum},
                                   {"VATAMT", vatamt},
                                   {"RECAMT", recamt},
                                   {"MISAMT", "0"},
                                   {"RECDAT", "20250320"},
                                   {"RECPID", "TESTER"},
                                   {"RECTYP", "1"},
                                   {"USETYP", "Y"}});
    }
    static QString received(const QString& urqnum)
    {
        // A unit that is not stored reads as "", which differs from the "0" of a unit without
        // receipts.
        return col("SELECT RECAMT FROM IMREQUET WHERE URQNUM = '" + urqnum + "'").value(0);
    }
    static QStringList cancels()
    {
        // Concatenating a null makes the whole text null in standard SQL, so each nullable column
        // is replaced by '-' first.
        return col("SELECT URQNUM || '/' || RECNUM || ':' || COALESCE(DELDAT, '-') || ',' || COALESCE(DELEID, '-') ||"
                   " ',' || COALESCE(REMARK, '-') FROM IMREQUFT ORDER BY URQNUM, RECNUM");
    }
};

TEST_P(UnitReceipts, ReceiptsAreNumberedPerUnitAndRollIntoItsReceivedAmount)
{
    RIMREQUFT m;
    // A maximum over no rows still comes back as one row, hence 1 with an empty number, where an
    // empty list gives -1.
    EXPECT_EQ(m.MaxReceiptNumber("1", "202503100001", "25031001"), 1);
    EXPECT_EQ(m.RECNUM.text(), "");
    RIMREQUFT first;
    EXPECT_EQ(first.Receive(payment("25031001", "30000", "500")), 0);
    EXPECT_EQ(first.RECNUM.text(), "1");
    EXPECT_EQ(received("25031001"), "30000");
    RIMREQUFT second;
    second.Receive(payment("25031001", "20000"));
    EXPECT_EQ(second.RECNUM.text(), "2");
    EXPECT_EQ(received("25031001"), "50000");
    EXPECT_EQ(received("25031002"), "0");
    EXPECT_TRUE(isStamp(col("SELECT EDTDAT FROM IMREQUET WHERE URQNUM = '25031001'").value(0)));

    // Cancelling receipt 2 takes its 20000 out again: 50000 becomes 30000. The next receipt is
    // still number 3, because cancelled receipts count when the number is found; counting current
    // ones alone would give 2 twice.
    RIMREQUFT().CancelReceipt("1", "202503100001", "25031001", "2", "20250321", "U1", "수납취소");
    EXPECT_EQ(received("25031001"), "30000");
    RIMREQUFT third;
    third.Receive(payment("25031001", "1000"));
    EXPECT_EQ(third.RECNUM.text(), "3");
    EXPECT_EQ(RIMREQUFT().Receive(payment("25031002", "5")), 0);
    EXPECT_EQ(received("25031002"), "5");

    RIMREQUFT l;
    ASSERT_EQ(l.ListByUnit("1", "202503100001", "25031001"), 2);
    EXPECT_EQ(rowsOf(l, {"REQKND", "REQNUM", "URQNUM", "RECNUM", "VATAMT", "RECAMT", "MISAMT", "RECDAT", "RECPID",
                         "RECTYP", "DELDAT", "DELEID", "REMARK", "USETYP"}),
              QStringList({"1|202503100001|25031001|1|500|30000|0|20250320|TESTER|1||||Y",
                           "1|202503100001|25031001|3|0|1000|0|20250320|TESTER|1||||Y"}));

    // Every receipt cancelled: no list, an empty sum, nothing received.
    RIMREQUFT().CancelReceipt("1", "202503100001", "25031001", "", "20250322", "U1", "수납취소");
    EXPECT_EQ(RIMREQUFT().ListByUnit("1", "202503100001", "25031001"), -1);
    RIMREQUFT s;
    EXPECT_EQ(s.SumByUnit("1", "202503100001", "25031001"), 1);
    EXPECT_EQ(s.RECAMT.list(), QStringList({""}));
    EXPECT_EQ(received("25031001"), "0");

    EXPECT_THROW(RIMREQUFT().Receive(payment("25031001", "")), db::ConversionError);
    // Digits followed by other text are refused as a whole, not cut down to 1.
    EXPECT_THROW(RIMREQUFT().Receive(payment("25031001", "1", "1원")), db::ConversionError);
    // The four rows are receipts 1, 2 and 3 of the first unit and one of the second. Cancelling
    // marks a row without deleting it, and the two refused receipts left none.
    EXPECT_EQ(count("QVSOCSD", "IMREQUFT"), 4);
}

TEST_P(UnitReceipts, CancelOfEveryReceiptLeavesEarlierCancelsAndClosingMarks)
{
    unitReceipt("1", "202503100001", "25031001", "1", "100", {{"MAGDAT", "20250331"}, {"MAGAID", "C1"}});
    unitReceipt("1", "202503100001", "25031001", "2", "200",
                {{"DELDAT", "20250301"}, {"DELEID", "U0"}, {"REMARK", "먼저"}});
    unitReceipt("1", "202503100001", "25031002", "1", "300");
    // An empty receipt number means every receipt of the unit that is still current. Receipt 2
    // therefore keeps U0's cancel, and the other unit's receipt stays open.
    EXPECT_EQ(RIMREQUFT().Cancel("1", "202503100001", "25031001", "", "20250316", "U1", "수납취소"), 0);
    EXPECT_EQ(cancels(), QStringList({"25031001/1:20250316,U1,수납취소", "25031001/2:20250301,U0,먼저",
                                      "25031002/1:-,-,-"}));
    // A cancelled receipt keeps its closing marks.
    EXPECT_EQ(col("SELECT MAGDAT || MAGAID FROM IMREQUFT WHERE RECNUM = 1 AND URQNUM = '25031001'"),
              QStringList({"20250331C1"}));
    // Naming the receipt drops that restraint: the cancel already on receipt 2 is overwritten with
    // the new date, person and remark.
    RIMREQUFT().Cancel("1", "202503100001", "25031001", "2", "20250317", "U2", "다시");
    EXPECT_EQ(cancels().value(1), "25031001/2:20250317,U2,다시");
    EXPECT_THROW(RIMREQUFT().Cancel("1", "202503100001", "25031001", "둘", "20250317", "U2", "x"), db::ConversionError);
}

TEST_P(UnitReceipts, ClosingByModeTouchesOpenOrClosedReceiptsOnly)
{
    unitReceipt("1", "202503100001", "25031001", "1", "100");
    struct Case {
        const char* mode;
        QString closedBefore, after;
    };
    // "I" fills an open receipt but keeps a date already there, so 20250331 survives. "D" empties
    // the date and does no harm to an open receipt. The "X" case only shows that another mode
    // closes an open one.
    const std::vector<Case> cases = {
        {"I", "", "20250401"}, {"I", "20250331", "20250331"}, {"D", "20250331", ""},
        {"D", "", ""},         {"X", "", "20250401"},
    };
    for (const Case& c : cases) {
        // The update has no WHERE and the check reads the first row, so this loop relies on a
        // single stored receipt. Resetting it each round keeps one case from feeding the next.
        exec("QVSOCSD", "UPDATE IMREQUFT SET MAGDAT = :M", {{"M", db::Value::fromText(c.closedBefore)}});
        const QString magdat = QLatin1String(c.mode) == "D" ? QString() : QStringLiteral("20250401");
        RIMREQUFT().UpdateClosing("1", "202503100001", "25031001", "1", magdat, "C2", c.mode);
        EXPECT_EQ(col("SELECT COALESCE(MAGDAT, '') FROM IMREQUFT").value(0), c.after)
            << c.mode << " " << c.closedBefore.toStdString();
    }
    // Unlike Cancel, an empty receipt number does not stand for all receipts here; it fails as a
    // number.
    EXPECT_THROW(RIMREQUFT().UpdateClosing("1", "202503100001", "25031001", "", "20250401", "C2", "I"),
                 db::ConversionError);
}

QVS_BOTH_ENGINES(UnitReceipts);
