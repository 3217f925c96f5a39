// Claim units: the row, the receipt state, cancels, closing, the long texts and the
// drawing of unit numbers and of the numbers of units registered by hand.
#include <functional>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimNumbers.h"

using namespace claimtest;

namespace {

// A current unit of the claim with every field filled.
IMREQUETRow unitRow(const QString& reqknd, const QString& reqnum, const QString& urqnum, ColumnTexts given = {})
{
    // RECPID and MISUID are filled here although an insert stores them empty, which is how the
    // tests see that they are dropped. Empty DELEID and DELDAT make the unit a current one. The
    // file name contains the unit number, so rows of different units can be told apart.
    IMREQUETRow r = rowOf<IMREQUETRow>({{"REQKND", reqknd},
                                        {"REQNUM", reqnum},
                                        {"URQNUM", urqnum},
                                        {"REQAMT", "120000"},
                                        {"REQCNT", "4"},
                                        {"FILENM", "H1_" + urqnum + ".txt"},
                                        {"REDAMT", "1000"},
                                        {"RECAMT", "100000"},
                                        {"RECDAT", "20250320"},
                                        {"RECPID", "R1"},
                                        {"MISUID", "M1"},
                                        {"CUSTCD", "H0613"},
                                        {"REQTYP", "N"},
                                        {"DELEID", ""},
                                        {"DELDAT", ""}});
    // Overrides go in last and win over the defaults above.
    return setColumns(r, given);
}

// A builder's new unit: no amounts yet.
IMREQUETRow newUnit(const QString& reqknd, const QString& reqnum)
{
    // URQNUM is left out because the insert draws it. The three amounts have to be "0" rather than
    // empty, since an empty amount is refused with a ConversionError; REQCNT may stay unset and
    // reads back as an empty text.
    return rowOf<IMREQUETRow>({{"REQKND", reqknd},
                               {"REQNUM", reqnum},
                               {"REQAMT", "0"},
                               {"REDAMT", "0"},
                               {"RECAMT", "0"},
                               {"CUSTCD", "H0613"},
                               {"REQTYP", "N"}});
}

// This order decides the SELECT in stored() and the position of each value in the expected texts,
// so adding or moving a field means changing those texts too.
const QStringList kUnitFields = {"REQKND", "REQNUM", "URQNUM", "REQAMT", "REQCNT", "FILENM", "REDAMT", "RECAMT",
                                 "RECDAT", "RECPID", "MISUID", "CUSTCD", "REQTYP", "DELEID", "DELDAT"};

}  // namespace

// Helpers for looking at IMREQUET directly, so that a writer is checked against the table and not
// through the reading methods of the class under test.
class Units : public ClaimTest {
protected:
    // The unit's columns as stored: the fifteen fields, then USETYP, MAGDAT, MAGAID
    // and the three long texts.
    static QStringList stored(const QString& reqknd, const QString& reqnum, const QString& urqnum)
    {
        // Reads by the full key with bound values. The result has 21 columns: the fifteen fields,
        // three state columns and three long texts.
        const db::ResultSet r = select(
            "QVSOCSD",
            "SELECT " + kUnitFields.join(", ") +
                ", USETYP, MAGDAT, MAGAID, REMARK, MISTXT, REMAK2 FROM IMREQUET"
                " WHERE REQKND = :K AND REQNUM = :N AND URQNUM = :U",
            {{"K", db::Value::fromText(reqknd)}, {"N", db::Value::fromText(reqnum)}, {"U", db::Value::fromText(urqnum)}});
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows ? r.at(c, 0) : QStringLiteral("<none>"));
        return out;
    }
    // Looks up by unit number alone, so it suits tests where just one row has that number. The
    // same number can exist in several groups.
    static QString edited(const QString& urqnum)
    {
        return col("SELECT EDTDAT FROM IMREQUET WHERE URQNUM = '" + urqnum + "'").value(0);
    }
    // Draws the next unit number of the group for the claim date.
    static QString draw(const QString& reqknd, const QString& reqnum, const QString& reqdat)
    {
        // The insert leaves the number it drew in the URQNUM of the object it was called on, so
        // the same object has to be read afterwards.
        RIMREQUET r;
        EXPECT_EQ(r.InsertWithNextUnitNumber(newUnit(reqknd, reqnum), reqdat), 0);
        return r.URQNUM.text();
    }
};

TEST_P(Units, AUnitIsStoredOpenAndShownAndReadBackCancelledOrNot)
{
    // RECPID "R1" and MISUID "M1" are in this row, yet both are expected empty in the table.
    // USETYP isn't in the row at all and is expected as "Y".
    const IMREQUETRow row = unitRow("1", "202503100001", "25031001");
    EXPECT_EQ(RIMREQUET().Insert(row), 0);
    // RECPID and MISUID start empty; every insert shows the unit in the ledger.
    EXPECT_EQ(stored("1", "202503100001", "25031001"),
              QStringList({"1", "202503100001", "25031001", "120000", "4", "H1_25031001.txt", "1000", "100000",
                           "20250320", "", "", "H0613", "N", "", "", "Y", "", "", "", "", ""}));
    EXPECT_TRUE(isStamp(col("SELECT ENTDAT FROM IMREQUET").value(0)));

    RIMREQUET r;
    ASSERT_EQ(r.SelectByKey("1", "202503100001", "25031001"), 1);
    EXPECT_EQ(r.REQAMT.text(), "120000");
    EXPECT_EQ(r.DELDAT.text(), "");
    // Claim and unit number match here but the group doesn't: the group is part of the key, and
    // the result is -1.
    EXPECT_EQ(RIMREQUET().SelectByKey("3", "202503100001", "25031001"), -1);

    // An empty unit number is a DbError, while an empty or malformed amount is a ConversionError,
    // for an insert and for UpdateAmounts alike. The final count of one shows that the refused
    // inserts stored nothing.
    EXPECT_THROW(RIMREQUET().Insert(unitRow("1", "202503100001", "")), db::DbError);
    EXPECT_THROW(RIMREQUET().Insert(unitRow("1", "202503100002", "25031001", {{"REDAMT", ""}})), db::ConversionError);
    EXPECT_THROW(RIMREQUET().UpdateAmounts("1", "202503100001", "25031001", "1.2.3", "1"), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMREQUET"), 1);
}

TEST_P(Units, ListsAndReceivedSumsTakeCurrentUnitsOnly)
{
    // Inserted out of order, so that the sorting by claim and then unit is really tested. Unit
    // 25031001 of group 3 and the cancelled 25031004 must both stay out of the lists for group 1.
    RIMREQUET().Insert(unitRow("1", "202503100002", "25031003"));
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031002", {{"REDAMT", "500"}, {"RECAMT", "7000"}}));
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031001"));
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031004"));
    RIMREQUET().Insert(unitRow("3", "202503100001", "25031001"));
    RIMREQUET().Cancel("1", "202503100001", "25031004");

    RIMREQUET l;
    // An empty claim or unit number widens the list: first the whole group, then one claim, then
    // one unit. The same object is reused, and each call replaces the rows of the one before.
    ASSERT_EQ(l.ListUnits("1", "", ""), 3);
    EXPECT_EQ(rowsOf(l, {"REQNUM", "URQNUM"}),
              QStringList({"202503100001|25031001", "202503100001|25031002", "202503100002|25031003"}));
    ASSERT_EQ(l.ListUnits("1", "202503100001", ""), 2);
    ASSERT_EQ(l.ListUnits("1", "202503100001", "25031002"), 1);
    EXPECT_EQ(rowsOf(l, kUnitFields),
              QStringList({"1|202503100001|25031002|120000|4|H1_25031002.txt|500|7000|20250320|||H0613|N||"}));
    // A list without rows returns -1, in contrast to SumReceived below.
    EXPECT_EQ(RIMREQUET().ListUnits("5", "", ""), -1);

    RIMREQUET s;
    // The sums come back as a single row, read at index 0.
    ASSERT_EQ(s.SumReceived("1", "202503100001", "25031002"), 1);
    EXPECT_EQ(QStringList({s.REDAMT[0], s.RECAMT[0]}), QStringList({"500", "7000"}));
    // One cancelled unit and one that was never inserted. Both still give a result of 1 with empty
    // sums, so a caller must look at the values and can't use the return value to tell whether the
    // unit exists.
    for (const QString& unit : {QStringLiteral("25031004"), QStringLiteral("25039999")}) {
        RIMREQUET c;
        ASSERT_EQ(c.SumReceived("1", "202503100001", unit), 1) << unit.toStdString();
        EXPECT_EQ(c.REDAMT.list(), QStringList({""}));
        EXPECT_EQ(c.RECAMT.list(), QStringList({""}));
    }
}

TEST_P(Units, CancelReachesTheUnitsItNamesAndNeverEveryUnit)
{
    // An empty unit number means every unit of the claim, and an empty group means every group.
    struct Case {
        const char* name;
        QString reqknd, urqnum;
        QStringList cancelled;  // group/unit of the claim "202503100001"
    };
    const std::vector<Case> cases = {
        {"one unit", "1", "25031002", {"1/25031002"}},
        {"every unit of the claim in the group", "1", "", {"1/25031001", "1/25031002"}},
        {"every unit of the claim", "", "", {"1/25031001", "1/25031002", "3/25031001"}},
    };
    // Each case starts from the same four units, because a cancel from the case before would
    // otherwise still be in the table. The unit of claim 202503100002 is there to show that a
    // cancel stays inside its claim.
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMREQUET");
        RIMREQUET().Insert(unitRow("1", "202503100001", "25031001"));
        RIMREQUET().Insert(unitRow("1", "202503100001", "25031002"));
        RIMREQUET().Insert(unitRow("3", "202503100001", "25031001"));
        RIMREQUET().Insert(unitRow("1", "202503100002", "25031003"));
        // "old" is a marker that isn't a valid stamp. It has to survive, as a cancel stamps DELDAT
        // and DELEID but not EDTDAT.
        exec("QVSOCSD", "UPDATE IMREQUET SET EDTDAT = 'old'");
        EXPECT_EQ(RIMREQUET().Cancel(c.reqknd, "202503100001", c.urqnum), 0) << c.name;
        EXPECT_EQ(col("SELECT REQKND || '/' || URQNUM FROM IMREQUET WHERE DELDAT IS NOT NULL ORDER BY REQKND, URQNUM"),
                  c.cancelled)
            << c.name;
        const db::ResultSet r = select("QVSOCSD", "SELECT DELDAT, DELEID, EDTDAT FROM IMREQUET WHERE DELDAT IS NOT NULL");
        EXPECT_TRUE(isStamp(r.at(0, 0))) << c.name;
        EXPECT_EQ(r.at(1, 0), "TESTER") << c.name;
        EXPECT_EQ(r.at(2, 0), "old") << c.name;
    }
    // Without a claim number the cancel would reach every unit: refused.
    EXPECT_THROW(RIMREQUET().Cancel("1", "", ""), db::DbError);
    // Naming a unit doesn't make up for the missing claim number. After the last case three of the
    // four units are cancelled, and 25031003, the very unit named here, must still be the one open
    // row.
    EXPECT_THROW(RIMREQUET().Cancel("", "", "25031003"), db::DbError);
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUET WHERE DELDAT IS NULL"), QStringList({"1"}));
}

TEST_P(Units, ReceiptStateWritersChangeTheirColumnsOnly)
{
    // The second unit is never the target of a call. Its stored columns are kept and compared
    // after each case to catch an update with too wide a condition.
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031001"));
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031002"));
    // Gives both units known values in the columns an insert leaves empty, so that a writer
    // clearing or changing them by mistake is noticed.
    exec("QVSOCSD", "UPDATE IMREQUET SET RECPID = 'R0', MISUID = 'M0', MAGDAT = '20250331', MAGAID = 'C1',"
                    " USETYP = 'N', REMARK = 'head', MISTXT = 'note', REMAK2 = 'head2', EDTDAT = 'old'");
    const QStringList other = stored("1", "202503100001", "25031002");
    // Shares its key with the stored unit and differs from it in each of the other twelve fields.
    // Whichever column a method writes from this row is therefore visible in the result.
    const IMREQUETRow fresh = unitRow("1", "202503100001", "25031001",
                                      {{"REQAMT", "1"}, {"REQCNT", "2"}, {"FILENM", "f"}, {"REDAMT", "3"},
                                       {"RECAMT", "4"}, {"RECDAT", "20250401"}, {"RECPID", "R9"}, {"MISUID", "M9"},
                                       {"CUSTCD", "C9"}, {"REQTYP", "Y"}, {"DELEID", "D9"}, {"DELDAT", "x"}});
    // One writer per case, with the whole row expected afterwards and not just the changed
    // columns.
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList expected;  // the fifteen fields, USETYP, MAGDAT, MAGAID and the long texts
        // Whether the call also stamps EDTDAT. The writers of amounts, receipt, use type and
        // receipt date do; those of the file name, the header records and the outstanding remark
        // leave it alone.
        bool stamps;
    };
    // Key part shared by the expected rows. The split keeps empty parts, so "N|||N" stands for
    // REQTYP N, an empty DELEID, an empty DELDAT and USETYP N; dropping one bar would shift the
    // columns after it.
    const QString k = "1|202503100001|25031001";
    // UpdateReceipt and UpdateReceiptWithDate take the same row and differ in RECDAT alone: it
    // stays 20250320 with the first and becomes 20250401 with the second. Neither touches REQAMT,
    // REQCNT or FILENM, although the row has new values for them.
    const std::vector<Case> cases = {
        {"UpdateAmounts", [] { RIMREQUET().UpdateAmounts("1", "202503100001", "25031001", "99", "7"); },
         (k + "|99|7|H1_25031001.txt|1000|100000|20250320|R0|M0|H0613|N|||N|20250331|C1|head|note|head2").split('|'),
         true},
        {"UpdateReceipt", [&] { RIMREQUET().UpdateReceipt(fresh); },
         (k + "|120000|4|H1_25031001.txt|3|4|20250320|R9|M9|H0613|N|||N|20250331|C1|head|note|head2").split('|'), true},
        {"UpdateReceiptWithDate", [&] { RIMREQUET().UpdateReceiptWithDate(fresh); },
         (k + "|120000|4|H1_25031001.txt|3|4|20250401|R9|M9|H0613|N|||N|20250331|C1|head|note|head2").split('|'), true},
        // Update empties RECPID and MISUID whatever the row holds.
        {"Update", [&] { RIMREQUET().Update(fresh); },
         (k + "|1|2|f|3|4|20250401|||C9|Y|D9|x|N|20250331|C1|head|note|head2").split('|'), true},
        {"UpdateUseType", [] { RIMREQUET().UpdateUseType("1", "202503100001", "25031001", "Y"); },
         (k + "|120000|4|H1_25031001.txt|1000|100000|20250320|R0|M0|H0613|N|||Y|20250331|C1|head|note|head2").split('|'),
         true},
        {"UpdateReceiptDate", [] { RIMREQUET().UpdateReceiptDate("1", "202503100001", "25031001", ""); },
         (k + "|120000|4|H1_25031001.txt|1000|100000||R0|M0|H0613|N|||N|20250331|C1|head|note|head2").split('|'), true},
        {"UpdateFileName", [] { RIMREQUOT().UpdateFileName("1", "202503100001", "25031001", "H1_250310_01.txt"); },
         (k + "|120000|4|H1_250310_01.txt|1000|100000|20250320|R0|M0|H0613|N|||N|20250331|C1|head|note|head2")
             .split('|'),
         false},
        {"UpdateHeaderRecord", [] { RIMREQUET().UpdateHeaderRecord("1", "202503100001", "25031001", "H"); },
         (k + "|120000|4|H1_25031001.txt|1000|100000|20250320|R0|M0|H0613|N|||N|20250331|C1|H|note|head2").split('|'),
         false},
        {"UpdateCancerHeaderRecords",
         [] { RIMREQUET().UpdateCancerHeaderRecords("1", "202503100001", "25031001", "H", "H2"); },
         (k + "|120000|4|H1_25031001.txt|1000|100000|20250320|R0|M0|H0613|N|||N|20250331|C1|H|note|H2").split('|'),
         false},
        {"UpdateOutstandingRemark",
         [] { RIMREQUET().UpdateOutstandingRemark("1", "202503100001", "25031001", "미수 사유"); },
         (k + "|120000|4|H1_25031001.txt|1000|100000|20250320|R0|M0|H0613|N|||N|20250331|C1|head|미수 사유|head2")
             .split('|'),
         false},
    };
    // Puts the first unit back to its starting values, including the "old" marker in EDTDAT.
    // MAGDAT and MAGAID are left out because none of these cases changes them; a new case that
    // writes another column needs it added here.
    const QString snapshot = "UPDATE IMREQUET SET REQAMT = 120000, REQCNT = '4', FILENM = 'H1_25031001.txt', "
                             "REDAMT = 1000, RECAMT = 100000, RECDAT = '20250320', RECPID = 'R0', MISUID = 'M0', "
                             "CUSTCD = 'H0613', REQTYP = 'N', DELEID = NULL, DELDAT = NULL, USETYP = 'N', "
                             "REMARK = 'head', MISTXT = 'note', REMAK2 = 'head2', EDTDAT = 'old' "
                             "WHERE URQNUM = '25031001'";
    // The reset has to come before the call, or the expected row would depend on the order of the
    // cases.
    for (const Case& c : cases) {
        exec("QVSOCSD", snapshot);
        c.call();
        EXPECT_EQ(stored("1", "202503100001", "25031001"), c.expected) << c.name;
        EXPECT_EQ(isStamp(edited("25031001")), c.stamps) << c.name;
        EXPECT_EQ(stored("1", "202503100001", "25031002"), other) << c.name;
    }
}

// Mode "I" closes a unit that is still open, "D" reopens a closed one, and "X" sets the date in
// either state.
TEST_P(Units, ClosingByModeTouchesOpenOrClosedUnitsOnly)
{
    struct Case {
        const char* mode;
        QString closedBefore;  // MAGDAT before the call
        QString after;
    };
    // Mode, MAGDAT before, MAGDAT after. With "I" a unit closed on 20250331 keeps that date
    // although 20250401 is passed, whereas "X" replaces it.
    const std::vector<Case> cases = {
        {"I", "", "20250401"},         {"I", "20250331", "20250331"}, {"D", "20250331", ""},
        {"D", "", ""},                 {"X", "20250331", "20250401"}, {"X", "", "20250401"},
    };
    RIMREQUET().Insert(unitRow("1", "202503100001", "25031001"));
    for (const Case& c : cases) {
        // Sets the starting state directly in the table, so that a case doesn't rely on the
        // closing method it is testing.
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = :M, MAGAID = NULL", {{"M", db::Value::fromText(c.closedBefore)}});
        // Reopening passes an empty date and an empty person; the other two modes pass the new
        // date and "C2".
        const QString magdat = QLatin1String(c.mode) == "D" ? QString() : QStringLiteral("20250401");
        RIMREQUET().UpdateClosing("1", "202503100001", "25031001", magdat, magdat.isEmpty() ? "" : "C2", c.mode);
        EXPECT_EQ(col("SELECT MAGDAT FROM IMREQUET").value(0), c.after) << c.mode << " " << c.closedBefore.toStdString();
    }
}

TEST_P(Units, LongTextsAreReadBySelector)
{
    // TXT1 reads REMARK, TXT2 reads MISTXT and TXT3 reads REMAK2. The two header texts and the
    // remark come from separate writers, so this also shows that the second call keeps what the
    // first one stored.
    RIMREQUET().Insert(unitRow("3", "202503100001", "25031001"));
    RIMREQUET().UpdateCancerHeaderRecords("3", "202503100001", "25031001", "HEADER1", "HEADER2");
    // 3000 Hangul syllables take 9000 bytes in UTF-8. The text must come back whole, without being
    // cut at a column or buffer limit.
    RIMREQUET().UpdateOutstandingRemark("3", "202503100001", "25031001", QString("가").repeated(3000));
    EXPECT_EQ(ReadTextIMREQUET("3", "202503100001", "25031001", "TXT1"), "HEADER1");
    EXPECT_EQ(ReadTextIMREQUET("3", "202503100001", "25031001", "TXT2"), QString("가").repeated(3000));
    EXPECT_EQ(ReadTextIMREQUET("3", "202503100001", "25031001", "TXT3"), "HEADER2");
    // A unit that doesn't exist reads as an empty text, but an unknown selector is an error.
    EXPECT_EQ(ReadTextIMREQUET("1", "202503100001", "25031001", "TXT1"), "");
    EXPECT_THROW(ReadTextIMREQUET("3", "202503100001", "25031001", "TXT4"), db::DbError);
}

TEST_P(Units, UnitNumbersRunPerGroupAndClaimDateUpTo99)
{
    // A unit number is the claim date as YYMMDD followed by a two-digit serial: 20250310 gives
    // "250310" and then "01".
    EXPECT_EQ(draw("1", "202503100001", "20250310"), "25031001");
    EXPECT_EQ(draw("1", "202503100001", "20250310"), "25031002");
    // A cancelled unit keeps its number.
    RIMREQUET().Cancel("1", "202503100001", "25031002");
    // The serial goes on from 02 to 03 in another claim of the same group and date, so it belongs
    // to the group and date and not to the claim.
    EXPECT_EQ(draw("1", "202503100002", "20250310"), "25031003");
    // Groups share serials without clash: the group is part of the key.
    EXPECT_EQ(draw("3", "202503100003", "20250310"), "25031001");
    // A new date starts again at 01, even within a claim that already has units.
    EXPECT_EQ(draw("1", "202503100001", "20250311"), "25031101");
    // A year whose two-digit form begins with 0 keeps it.
    EXPECT_EQ(draw("5", "200903100001", "20090310"), "09031001");
    // The second draw matters as much as the first: adding one to 09031001 as a plain number would
    // give 9031002 and lose the leading zero.
    EXPECT_EQ(draw("5", "200903100001", "20090310"), "09031002");

    RIMREQUET m;
    // Returns 1 whether or not there is a unit; for a date without units it is URQNUM that comes
    // back empty. The highest number here is 25031003, as group 3 and the other dates aren't
    // looked at.
    EXPECT_EQ(m.MaxUnitNumber("1", "250310"), 1);
    EXPECT_EQ(m.URQNUM.text(), "25031003");
    EXPECT_EQ(m.MaxUnitNumber("1", "250312"), 1);
    EXPECT_EQ(m.URQNUM.text(), "");

    // The drawn unit holds the row's values.
    RIMREQUET r;
    // Reads the unit that group 3 drew above. The drawn number is added to the caller's row, and
    // the fields newUnit left unset read back as empty texts.
    ASSERT_EQ(r.SelectByKey("3", "202503100003", "25031001"), 1);
    EXPECT_EQ(QStringList({r.REQAMT, r.REQCNT, r.CUSTCD, r.REQTYP, r.FILENM}),
              QStringList({"0", "", "H0613", "N", ""}));

    // Serial 99 is the last of a group and date: the builder's stop, nothing written.
    RIMREQUET().Insert(unitRow("1", "202503100009", "25031098"));
    EXPECT_EQ(draw("1", "202503100009", "20250310"), "25031099");
    // Taken after 99 is drawn, as the baseline for the refused inserts that follow.
    const int units = count("QVSOCSD", "IMREQUET");
    // A try block instead of EXPECT_THROW, because the exact message is part of what is checked.
    // Without the ADD_FAILURE a call that didn't throw would pass unnoticed.
    try {
        RIMREQUET().InsertWithNextUnitNumber(newUnit("1", "202503100009"), "20250310");
        ADD_FAILURE() << "a unit after 99 was numbered";
    } catch (const claims::NumbersExhausted& e) {
        EXPECT_EQ(e.message(), "공단청구는 하루 99건을 초과할 수 없습니다.\r\n\r\n자료 확인후 재생성하세요!!!");
    }
    EXPECT_EQ(count("QVSOCSD", "IMREQUET"), units);
    // Group 3 goes on to 02 on the same date, so running out of numbers stops one group and not
    // the others.
    EXPECT_EQ(draw("3", "202503100003", "20250310"), "25031002");

    // A claim date that is not "YYYYMMDD" and a bad amount are refused before a number is drawn.
    EXPECT_THROW(RIMREQUET().InsertWithNextUnitNumber(newUnit("1", "202503100001"), "250310"), db::DbError);
    // Uses a date without units, so the amount is the sole reason for the refusal.
    IMREQUETRow bad = newUnit("1", "202503100001");
    bad.REQAMT = "";
    EXPECT_THROW(RIMREQUET().InsertWithNextUnitNumber(bad, "20250312"), db::ConversionError);
    // The one extra unit is 25031002, drawn for group 3 above. Neither the short date nor the
    // empty amount added a row.
    EXPECT_EQ(count("QVSOCSD", "IMREQUET"), units + 1);
}

TEST_P(Units, HandRegisteredUnitsNumberTheDayOverEveryGroup)
{
    // Registers a unit with claim and unit number both empty, since the call supplies the two. It
    // returns them joined as "REQNUM/URQNUM" for a single comparison.
    auto hand = [](const QString& reqknd, const QString& date) {
        RIMREQUET r;
        IMREQUETRow row = unitRow(reqknd, "", "", {{"FILENM", "수기등록"}, {"CUSTCD", "C001"}});
        EXPECT_EQ(r.InsertWithNextDayNumber(row, date), 0);
        return r.REQNUM.text() + "/" + r.URQNUM.text();
    };
    // The claim number is the date plus a four-digit serial, and the unit number is the date
    // itself. Group A gets 0002 after group C took 0001, because the serial is shared across
    // groups.
    EXPECT_EQ(hand("C", "20250310"), "202503100001/20250310");
    EXPECT_EQ(hand("A", "20250310"), "202503100002/20250310");
    // A builder's unit of a claim created that day counts, cancelled or not.
    RIMREQUET().Insert(unitRow("1", "202503100007", "25031501"));
    RIMREQUET().Cancel("1", "202503100007", "");
    EXPECT_EQ(hand("C", "20250310"), "202503100008/20250310");
    EXPECT_EQ(hand("A", "20250311"), "202503110001/20250311");
    RIMREQUET m;
    // Returns 1 in both calls, and an empty REQNUM is the sign that nothing was found. The
    // seven-digit "2025031" is the beginning of existing claim numbers, so a plain prefix match
    // would wrongly find one.
    EXPECT_EQ(m.MaxClaimNumberOfDay("20250310"), 1);
    EXPECT_EQ(m.REQNUM.text(), "202503100008");
    EXPECT_EQ(m.MaxClaimNumberOfDay("2025031"), 1);
    EXPECT_EQ(m.REQNUM.text(), "");
    // Compares the first nine columns: the two drawn numbers next to the values of the caller's
    // row.
    EXPECT_EQ(stored("A", "202503100002", "20250310").mid(0, 9),
              QStringList({"A", "202503100002", "20250310", "120000", "4", "수기등록", "1000", "100000", "20250320"}));

    // Serial 9999 is the last of a day. The next registration is refused, and the count of one for
    // that date shows that it wrote nothing.
    RIMREQUET().Insert(unitRow("A", "202503129999", "20250312"));
    EXPECT_THROW(RIMREQUET().InsertWithNextDayNumber(unitRow("A", "", ""), "20250312"), claims::NumbersExhausted);
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUET WHERE URQNUM = '20250312'"), QStringList({"1"}));
}

QVS_BOTH_ENGINES(Units);
