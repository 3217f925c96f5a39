/*
 * Checks reads and writes of a visit's IMRESVMT row: copying it between two databases, finding it
 * under extra conditions, changing a few columns or its key date, and deleting it. The tests put
 * rows in with the fixture's helpers or plain SQL, call a method, then read the table back, so a
 * write is judged by what is stored. G_DbName and the place argument pick the database and
 * G_UserId gives the name stamped on a write. Key date moves also run beside the receipts' move in
 * a transaction scope, which undoes both unless it is committed.
 */
#include "records/visit/RIMRESVOT.h"
#include "VisitFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/visit/VisitRules.h"

namespace {

using Row = IMRESVMTRow;

// A visit that has been through every step: each column holds its own value.
Row everyColumn(const QString& tag, ColumnTexts given = {})
{
    // The six key values agree with the key literals in the tests. The tag goes into the package
    // name, so rows tagged "s" and "t" differ although they share one key.
    Row r = fittingRow<Row>(tag, {{"PATNUM", "P0001"},
                                  {"EXMDAT", kDay},
                                  {"EXMSBK", "1"},
                                  {"EXMTYP", "1"},
                                  {"EXMKND", "01"},
                                  {"EXMSEQ", "1"},
                                  {"PKGNME", "일반 검진 " + tag}});
    return setColumns(r, given);
}

// Names the patient only, so it picks out a single row just as long as P0001 has one visit in the
// table.
const QString kKey = "PATNUM = 'P0001'";

}  // namespace

// Gives the six key parts in key order without braces; callers wrap them, as in {KEY(v)}. The
// argument is repeated six times, so pass a plain row and no expression with side effects.
#define KEY(v) v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ

class VisitExchange : public VisitTest {
protected:
    // The columns the exchange carries: all but the remark texts.
    static QStringList exchanged()
    {
        // The audit columns are not in dataColumns: the two databases hold different ENTEID values
        // after the upload, yet their rows must compare equal over this list.
        QStringList cols = dataColumns("IMRESVMT");
        cols.removeAll("REMARK");
        cols.removeAll("REMAK2");
        return cols;
    }
};

TEST_P(VisitExchange, AVisitArrivesWithEveryColumnInBothDirections)
{
    // Under this name "DN" reaches QVSOCSC, while "DO" and an empty place reach QVSOCSD.
    G_DbName = "QVSOCS";
    putRow(everyColumn("s"));
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMARK = 'remark', REMAK2 = 'second', ENTEID = 'RESERVER'");
    G_UserId = "EXCHANGER";

    // Upload: read on the in-house database, written to the field one.
    EXPECT_EQ(RIMRESVOT().SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, "DN"), -1);
    RIMRESVOT source;
    ASSERT_EQ(source.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, "DO"), 1);
    EXPECT_EQ(source.ENTEID.text(), "RESERVER");
    // Insert does not take the entry user from the row: source holds RESERVER, but the new row
    // gets the current G_UserId as both ENTEID and EDITID.
    RIMRESVOT().Insert(source.row(), "DN");
    const QStringList cols = exchanged();
    EXPECT_EQ(row("QVSOCSC", "IMRESVMT", cols, kKey), row("QVSOCSD", "IMRESVMT", cols, kKey));
    EXPECT_EQ(row("QVSOCSC", "IMRESVMT", {"REMARK", "REMAK2", "ENTEID", "EDITID"}, kKey),
              QStringList({"", "", "EXCHANGER", "EXCHANGER"}));

    // Changed in the field in every column, downloaded over the in-house row:
    // read with either visit class, written by the exchange update.
    exec("QVSOCSC", "DELETE FROM IMRESVMT");
    putRow(everyColumn("t"), "QVSOCSC");
    G_UserId = "SECOND";
    RIMRESVMT changed;
    ASSERT_EQ(changed.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, "DN"), 1);
    ASSERT_EQ(RIMRESVOT().SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, ""), 1);
    RIMRESVOT().Update(changed.row(), "");
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, kKey), row("QVSOCSC", "IMRESVMT", cols, kKey));
    // The update leaves alone what the exchange does not carry: REMARK and the original ENTEID
    // survive, while PKGNME comes from the field row and EDITID becomes the current user.
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"PKGNME", "REMARK", "ENTEID", "EDITID"}, kKey),
              QStringList({"일반 검진 t", "remark", "RESERVER", "SECOND"}));
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
}

TEST_P(VisitExchange, EmptyLaterAmountsTravelButAnEmptyPackageAmountIsRefused)
{
    G_DbName = "QVSOCS";
    putRow(everyColumn("s", {{"IADAMT", ""}, {"TRQAMT", ""}, {"NRQAMT", ""}}));
    RIMRESVOT source;
    ASSERT_EQ(source.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, ""), 1);
    Row noPackage = source.row();
    noPackage.PKGAMT = "";
    EXPECT_THROW(RIMRESVOT().Insert(noPackage, "DN"), db::ConversionError);
    EXPECT_EQ(count("QVSOCSC", "IMRESVMT"), 0);
    RIMRESVOT().Insert(source.row(), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMRESVMT", {"IADAMT", "TRQAMT", "NRQAMT", "PKGAMT"}, kKey),
              QStringList({"", "", "", source.PKGAMT.text()}));
    // Gives two of the columns real values first, so that the empty texts read back below prove
    // the update clears a stored amount and does not skip an empty one.
    exec("QVSOCSC", "UPDATE IMRESVMT SET TRQAMT = 5, IADAMT = 6");
    RIMRESVOT().Update(source.row(), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMRESVMT", {"IADAMT", "TRQAMT", "NRQAMT"}, kKey), QStringList({"", "", ""}));
    Row later = source.row();
    later.TRQAMT = "x";
    EXPECT_THROW(RIMRESVOT().Update(later, "DN"), db::ConversionError);
}

TEST_P(VisitExchange, ClosedReadFindsOnlyAClosedVisit)
{
    reserve("P0001");
    RIMRESVOT r;
    EXPECT_EQ(r.SelectClosedByKey({"P0001", kDay, "1", "1", "01", "1"}, ""), -1);
    EXPECT_TRUE(r.PATNUM.isNull());
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'B'");
    RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "20250331", "CLOSER", "I");
    ASSERT_EQ(r.SelectClosedByKey({"P0001", kDay, "1", "1", "01", "1"}, ""), 1);
    EXPECT_EQ(r.MAGDAT.text(), "20250331");
    EXPECT_EQ(r.ORDDAT.text(), kDay);
    EXPECT_TRUE(r.PAPTP2.isNull());  // not among the columns of this read
    EXPECT_EQ(RIMRESVOT().SelectClosedByKey({"P0001", kDay, "1", "1", "01", "2"}, ""), -1);
}

// ListExamDates finds the visit when its status is B or D and its ORDDAT is not later than the
// bound. The bound is inclusive: kDay against kDay is found, while a bound of 20250309 misses an
// ORDDAT of 20250310.
TEST_P(VisitExchange, ExamDatesOfTheFirstRound)
{
    struct Case {
        QString status, orddat, bound;
        bool found;
    };
    const std::vector<Case> cases = {{"B", kDay, kDay, true},
                                     {"D", kDay, "20251231", true},
                                     {"A", kDay, kDay, false},
                                     {"C", kDay, kDay, false},
                                     {"B", kDay, "20250309", false}};
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        reserve("P0001", {{"STATUS", c.status}, {"ORDDAT", c.orddat}, {"PKGCOD", "P0107"}});
        RIMRESVOT r;
        // A marker to tell a miss from an empty result: -1 must leave the field as it was, whereas
        // a hit replaces it.
        r.ORDDAT.setText("kept");
        const int n = r.ListExamDates({"P0001", kDay, "1", "1", "01", "1"}, c.bound);
        EXPECT_EQ(n, c.found ? 1 : -1) << c.status.toStdString() << c.bound.toStdString();
        EXPECT_EQ(r.ORDDAT.text(), c.found ? c.orddat : "kept");
        EXPECT_EQ(r.PKGCOD.text(), c.found ? "P0107" : "");
        EXPECT_TRUE(r.STATUS.isNull());
    }
}

// ListReservationDates keeps visits with status B or D whose ORDDAT lies between the window start
// and the day, both ends included, and returns the latest EXMDAT first.
TEST_P(VisitExchange, ReservationDatesOfAFirstRoundWithinTheWindow)
{
    const QString day = "20250310";
    struct V {
        QString exmdat, orddat, status, exmsbk, exmknd, exmseq;
    };
    const std::vector<V> visits = {
        {"20240301", "20240309", "B", "1", "01", "1"},  // 366 days before
        {"20240305", "20240310", "D", "1", "01", "1"},  // 365 days before
        {"20250301", "20250310", "B", "2", "01", "1"},  // on the day itself
        {"20250302", "20250305", "A", "1", "01", "1"}, {"20250303", "20250305", "B", "1", "02", "1"},
        {"20250304", "20250305", "B", "1", "01", "2"}, {"20250305", "20250311", "B", "1", "01", "1"},  // after the day
    };
    for (const V& v : visits)
        reserve("P0001", {{"EXMDAT", v.exmdat},
                          {"ORDDAT", v.orddat},
                          {"STATUS", v.status},
                          {"EXMSBK", v.exmsbk},
                          {"EXMKND", v.exmknd},
                          {"EXMSEQ", v.exmseq}});
    reserve("P0002", {{"EXMDAT", "20250101"}, {"ORDDAT", "20250101"}, {"STATUS", "B"}});

    RIMRESVOT r;
    // Empty second and third arguments mean no filter on EXMSBK and EXMTYP. Of the seven visits of
    // P0001, one is a day too early, one has status A, one has EXMKND 02, one has EXMSEQ 2 and one
    // is after the day, which leaves two.
    ASSERT_EQ(r.ListReservationDates("P0001", "", "", "01", "1", day, FirstRoundWindowStart(day)), 2);
    EXPECT_EQ(r.EXMDAT.list(), QStringList({"20250301", "20240305"}));
    EXPECT_EQ(r.EXMSBK.list(), QStringList({"2", "1"}));
    EXPECT_EQ(r.EXMTYP.list(), QStringList({"1", "1"}));
    EXPECT_TRUE(r.ORDDAT.isNull());
    ASSERT_EQ(r.ListReservationDates("P0001", "1", "1", "01", "1", day, FirstRoundWindowStart(day)), 1);
    EXPECT_EQ(r.EXMDAT.list(), QStringList({"20240305"}));
    // Neither of the two matching visits has EXMTYP 2; the miss returns -1 and keeps the list of
    // the read before.
    EXPECT_EQ(r.ListReservationDates("P0001", "", "2", "01", "1", day, FirstRoundWindowStart(day)), -1);
    EXPECT_EQ(r.EXMDAT.list(), QStringList({"20240305"}));
    EXPECT_EQ(r.ListReservationDates("P0001", "", "", "01", "1", "20240309", "20250310"), -1);
}

TEST_P(VisitExchange, PartialUpdatesSetTheirColumnsOnly)
{
    using C = QStringList;
    using R = const Row&;
    // Each entry names a method, the columns it is meant to change and a call that feeds it from a
    // row. A method whose statement gains or loses a column needs its list here changed with it.
    checkPartialUpdates({
        {"UpdateCompanyAddedAmount", C{"CADAMT"}, false,
         [](R v) { RIMRESVOT().UpdateCompanyAddedAmount({KEY(v)}, v.CADAMT); }},
        {"UpdateAmounts", C{"PKGAMT", "CSTAMT", "INSAMT"}, true,
         [](R v) { RIMRESVOT().UpdateAmounts({KEY(v)}, v.PKGAMT, v.CSTAMT, v.INSAMT); }},
        {"UpdatePackageCode", C{"PKGCOD", "PKGNME"}, false,
         [](R v) { RIMRESVOT().UpdatePackageCode({KEY(v)}, v.PKGCOD, v.PKGNME); }},
        {"UpdateCancerClassesAndAmounts",
         C{"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "PKGAMT", "CSTAMT", "INSAMT"}, true,
         [](R v) { RIMRESVOT().UpdateCancerClassesAndAmounts(v); }},
        {"UpdateCancerClasses", C{"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5"}, false,
         [](R v) { RIMRESVOT().UpdateCancerClasses(v); }},
        {"UpdateSleepEndoscopy", C{"SLPTYP", "PADAMT"}, false,
         [](R v) { RIMRESVOT().UpdateSleepEndoscopy({KEY(v)}, v.SLPTYP, v.PADAMT); }},
        {"UpdateInsuranceAndCancer", C{"INSUNO", "INSTP1", "CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "INSTYP"},
         true, [](R v) { RIMRESVOT().UpdateInsuranceAndCancer(v); }},
        {"UpdateInsurerAddedAmount", C{"IADAMT"}, false,
         [](R v) { RIMRESVOT().UpdateInsurerAddedAmount({KEY(v)}, v.IADAMT); }},
        {"UpdateHealthCode", C{"HEALCD", "HEALTP"}, false,
         [](R v) { RIMRESVOT().UpdateHealthCode({KEY(v)}, v.HEALCD, v.HEALTP); }},
        {"UpdateFileName", C{"NFILNM"}, false, [](R v) { RIMRESVOT().UpdateFileName({KEY(v)}, v.NFILNM); }},
        {"UpdateNrqClaim", C{"NRQDAT", "NRQAMT"}, false,
         [](R v) { RIMRESVOT().UpdateNrqClaim({KEY(v)}, v.NRQDAT, v.NRQAMT); }},
    });
}

// UpdateRequestDate writes REQDAT only if the status is B or D, JUGTYP is Y, REQDAT and JUGDAT are
// still empty and ORDDAT equals the date passed. The cases after the first two each break one of
// these conditions.
TEST_P(VisitExchange, RequestDateIsSetOnceOnAVisitWaitingForJudgement)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, QString>> given;
        QString orddat;
        bool set;
    };
    const std::vector<Case> cases = {
        {"received", {{"STATUS", "B"}, {"JUGTYP", "Y"}}, kDay, true},
        {"judged", {{"STATUS", "D"}, {"JUGTYP", "Y"}}, kDay, true},
        {"reserved", {{"STATUS", "A"}, {"JUGTYP", "Y"}}, kDay, false},
        {"not flagged", {{"STATUS", "B"}, {"JUGTYP", "N"}}, kDay, false},
        {"requested", {{"STATUS", "B"}, {"JUGTYP", "Y"}, {"REQDAT", "20250312"}}, kDay, false},
        {"judgement date", {{"STATUS", "B"}, {"JUGTYP", "Y"}, {"JUGDAT", "20250312"}}, kDay, false},
        {"other exam date", {{"STATUS", "B"}, {"JUGTYP", "Y"}}, "20250311", false},
    };
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        IMRESVMTRow v = visitRow("P0001");
        for (const auto& [column, value] : c.given)
            setColumns(v, {{column, value}});
        reserve(v);
        const QString before = row("QVSOCSD", "IMRESVMT", {"REQDAT"}, kKey).value(0);
        RIMRESVOT().UpdateRequestDate({"P0001", kDay, "1", "1", "01", "1"}, c.orddat, "20250317");
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"REQDAT"}, kKey).value(0), c.set ? "20250317" : before) << c.name;
        // A second call with another date must change nothing: a visit that got 20250317 now fails
        // the empty REQDAT condition, and the refused ones are refused again.
        RIMRESVOT().UpdateRequestDate({"P0001", kDay, "1", "1", "01", "1"}, c.orddat, "20250320");
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"REQDAT"}, kKey).value(0), c.set ? "20250317" : before) << c.name;
    }
}

TEST_P(VisitExchange, KeyDateMoveMovesOnlyTheVisitAsked)
{
    // Two received second rounds examined on one day under different reservation dates.
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "B"}});
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "D"}, {"EXMDAT", "20250305"}});
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "A"}, {"EXMDAT", "20250306"}});
    auto dates = [] { return column("QVSOCSD", "SELECT EXMDAT || STATUS FROM IMRESVMT ORDER BY EXMDAT"); };
    // The key argument holds the destination date, the second argument the examination date and
    // the last one the date the visit is filed under now. An empty date at either end raises an
    // error instead of matching nothing, and no row moves.
    EXPECT_THROW(RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, ""), db::DbError);
    EXPECT_THROW(RIMRESVOT().UpdateKeyDate({"P0001", "", "1", "1", "01", "2"}, kDay, kDay), db::DbError);
    EXPECT_EQ(dates(), QStringList({"20250305D", "20250306A", "20250310B"}));

    // The D visit shares patient, sequence and examination date with the one moved here; only the
    // current filing date keeps them apart.
    RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
    EXPECT_EQ(dates(), QStringList({"20240305B", "20250305D", "20250306A"}));
    RIMRESVOT().UpdateKeyDate({"P0001", "20240306", "1", "1", "01", "2"}, kDay, "20250306");        // reserved: stays
    RIMRESVOT().UpdateKeyDate({"P0001", "20240307", "1", "1", "01", "2"}, "20250311", "20250305");  // other day
    EXPECT_EQ(dates(), QStringList({"20240305B", "20250305D", "20250306A"}));
}

TEST_P(VisitExchange, KeyDateMovesOfVisitAndReceiptsAreUndoneTogether)
{
    reserve("P0001", {{"EXMSEQ", "2"}, {"STATUS", "B"}});
    RIMRECEMT().Insert(receiptRow("P0001", kDay, "1", {{"EXMSEQ", "2"}}));
    // A receipt already filed under the destination key: the receipts' move must fail.
    RIMRECEMT().Insert(receiptRow("P0001", kDay, "1", {{"EXMSEQ", "2"}, {"EXMDAT", "20240305"}}));
    auto state = [] {
        return column("QVSOCSD",
                      "SELECT 'V' || EXMDAT FROM IMRESVMT UNION ALL "
                      "SELECT 'R' || EXMDAT || '/' || CAST(RECNUM AS INTEGER) FROM IMRECEMT ORDER BY 1");
    };
    const QStringList before = state();
    {
        db::TransactionScope tx;
        // This step succeeds on its own; the failure comes in the next one, where EXPECT_THROW
        // catches it. The scope then ends without a commit, and that is what puts the visit back.
        RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
        EXPECT_THROW(RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay), db::DbError);
    }
    EXPECT_EQ(state(), before);
    {
        db::TransactionScope tx;
        RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
        EXPECT_THROW(RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, ""), db::DbError);
    }
    EXPECT_EQ(state(), before);

    RIMRECEMT().Delete({"P0001", "20240305", "1", "1", "01", "2"}, kDay, "", "");
    {
        db::TransactionScope tx;
        RIMRESVOT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
        RIMRECEMT().UpdateKeyDate({"P0001", "20240305", "1", "1", "01", "2"}, kDay, kDay);
        tx.commit();
    }
    EXPECT_EQ(state(), QStringList({"R20240305/1", "V20240305"}));
}

TEST_P(VisitExchange, OnlyReservedOrCancelledVisitsAreDeletedUnreceived)
{
    int n = 0;
    for (const QString& status : QStringList{"A", "B", "C", "D"})
        reserve(QStringLiteral("P000%1").arg(++n), {{"STATUS", status}});
    // The call returns 0 for refused visits too, so the result does not tell whether a row went;
    // only the table does. Of P0001 to P0004, holding A, B, C and D, the first and third are
    // deleted.
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(RIMRESVOT().DeleteUnreceived({QStringLiteral("P000%1").arg(i), kDay, "1", "1", "01", "1"}), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT STATUS FROM IMRESVMT ORDER BY PATNUM"), QStringList({"B", "D"}));
}

QVS_BOTH_ENGINES(VisitExchange);

#undef KEY
