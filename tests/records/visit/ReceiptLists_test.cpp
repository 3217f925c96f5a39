/*
 * Checks the receipt lists, paid sums, day totals and closing of RIMRECEMT, and the history read
 * of RIMRESVMT that lists visits and receipt days together. SetUp writes one small set of
 * receipts, and the tests read it back through different filters. Package amounts lie at least a
 * hundred apart, so a wrong sum shows which receipts went into it. The closing test also changes
 * rows, so its steps depend on the order they stand in. The last test takes its expected rows from
 * the separate reads and compares the combined reads with them.
 */
#include "VisitFixture.h"
#include <algorithm>
#include <tuple>
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMCUSTMT.h"

// The expected values in the tests are written out from receipts R1 to R9 of SetUp. A changed or
// added receipt there shifts lists, counts and sums in several tests at once.
class ReceiptLists : public VisitTest {
protected:
    // SetUp puts no row into IMCUSTMT; the history test adds the two workplaces it needs itself.
    QStringList tables() const override { return {"IMRESVMT", "IMRECEMT", "IMPATBAT", "IMCUSTMT", "IMCUSTAT"}; }
    // One receipt of examinee patnum's visit of kind exmknd, with its payment
    // state, kind, payment date, cancellation and amounts (package amount p, the
    // others p + 1 ... p + 6).
    static void receipt(const QString& patnum, const QString& exmdat, const QString& exmknd, const QString& recdat,
                        const QString& recnum, const QString& rcptyp, const QString& addtyp, const QString& rcpdat,
                        const QString& deldat, int p)
    {
        // EXMDAT and EXMKND tie the receipt to its visit, and EXMDAT may differ from the receipt
        // date RECDAT: R6 is booked on 20250305 for the visit of 20250301.
        IMRECEMTRow r = receiptRow(patnum, recdat, recnum,
                                   {{"EXMDAT", exmdat},
                                    {"EXMKND", exmknd},
                                    {"RCPTYP", rcptyp},
                                    {"ADDTYP", addtyp},
                                    {"RCPDAT", rcpdat},
                                    {"DELDAT", deldat}});
        // The order of the pointers fixes which amount gets which offset. For R1 with p = 100,
        // PKGAMT is 100, CASAMT 105 and CARAMT 106, so two swapped amount columns would show in
        // the sums.
        QString* amount[] = {&r.PKGAMT, &r.CSTAMT, &r.INSAMT, &r.CADAMT, &r.PADAMT, &r.CASAMT, &r.CARAMT};
        for (int i = 0; i < 7; ++i)
            *amount[i] = QString::number(p + i);
        RIMRECEMT().Insert(r);
    }
    void SetUp() override
    {
        VisitTest::SetUp();
        // Without a usable database the inserts below are skipped.
        if (!ready())
            return;
        // R1 .. R7 of examinee P0001, R8 of P0002 (no resident number), R9 of P0003 (no examinee row).
        receipt("P0001", kDay, "01", kDay, "1", "Y", "N", kDay, "", 100);                    // R1
        // The one unpaid receipt: it has no payment date, and its 200 must stay out of the paid
        // sums although it belongs to the same visit as R1.
        receipt("P0001", kDay, "01", "20250311", "1", "N", "Y", "", "", 200);                // R2
        receipt("P0001", kDay, "01", "20250312", "1", "Y", "Y", "20250312", "", 300);        // R3
        // Shares receipt date, visit and payment date with R1 and differs by its number and its
        // cancellation date. The 9000 would stand out in a sum that let it in.
        receipt("P0001", kDay, "01", kDay, "2", "Y", "N", kDay, "20250311", 9000);           // R4 cancelled
        // Booked on the 10th but paid on the 11th, for a visit of the 5th: it tells reads by
        // receipt date, payment date and visit date apart.
        receipt("P0001", "20250305", "02", kDay, "3", "Y", "N", "20250311", "", 500);        // R5
        // Paid on the same day as R3 and of the same kind, but for another visit, so the two must
        // merge into one row of ListReceiptDays.
        receipt("P0001", "20250301", "01", "20250305", "1", "Y", "N", "20250312", "", 600);  // R6
        // Counts as paid by its RCPTYP alone. It enters the paid sums with 700 but has no place in
        // reads that go by payment date.
        receipt("P0001", kDay, "01", "20250313", "1", "Y", "N", "", "", 700);                // R7 no payment date
        // R8 and R9 are paid on kDay like R1. They count in the day's payment totals, yet must not
        // appear in the list per examinee.
        receipt("P0002", kDay, "01", kDay, "4", "Y", "N", kDay, "", 800);                    // R8
        receipt("P0003", kDay, "01", kDay, "5", "Y", "N", kDay, "", 900);                    // R9
        put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNUM", "P0001"}, {"PATNME", "김하나"}});
        put("IMPATBAT", {{"RESNO", " "}, {"PATNUM", "P0002"}, {"PATNME", "이둘"}});
    }
    // "RECDAT/RECNUM/EXMKND" of each listed receipt, in list order.
    static QStringList listed(const RIMRECEMT& r)
    {
        QStringList out;
        // RECDAT gives the number of rows, so the helper suits only lists that fill RECDAT, RECNUM
        // and EXMKND alike.
        for (int i = 0; i < r.RECDAT.count(); ++i)
            out << r.RECDAT[i] + "/" + r.RECNUM[i] + "/" + r.EXMKND[i];
        return out;
    }
};

TEST_P(ReceiptLists, ReceiptListLeavesCancelledReceiptsOutAndFollowsItsFilters)
{
    // An empty text in a case leaves that filter off; expected holds the receipts in the order the
    // list must give them.
    struct Case {
        const char* name;
        QString exmdat, exmknd, recdat, rcptyp, addtyp, sort;
        QStringList expected;
    };
    // The texts begin with the receipt date, not the visit date: r5 reads 20250310 although its
    // visit is of 20250305. R4 has no name here because no case expects it.
    const QString r1 = "20250310/1/01", r2 = "20250311/1/01", r3 = "20250312/1/01", r5 = "20250310/3/02",
                  r6 = "20250305/1/01", r7 = "20250313/1/01";
    // R4 is absent throughout, also from the case of its own receipt date, which gives just R1 and
    // R5. Sorting by KND moves R5, the only receipt of kind 02, behind R6. Paid added items give
    // R3 alone, since R2 is an added item but unpaid.
    const std::vector<Case> cases = {
        {"all, newest first", "", "", "", "", "", "", {r7, r3, r2, r1, r5, r6}},
        {"by kind", "", "", "", "", "", "KND", {r7, r3, r2, r1, r6, r5}},
        {"paid", "", "", "", "Y", "", "", {r7, r3, r1, r5, r6}},
        {"unpaid", "", "", "", "N", "", "", {r2}},
        {"paid added items", "", "", "", "Y", "Y", "", {r3}},
        {"one kind", "", "02", "", "", "", "", {r5}},
        {"one date", "", "", kDay, "", "", "", {r1, r5}},
        {"one visit", "20250301", "", "", "", "", "", {r6}},
    };
    for (const Case& c : cases) {
        RIMRECEMT r;
        const int n = r.ListReceipts({"P0001", c.exmdat, "", "", c.exmknd, ""}, c.recdat, c.rcptyp, c.addtyp, c.sort);
        EXPECT_EQ(n, int(c.expected.size())) << c.name;
        EXPECT_EQ(listed(r), c.expected) << c.name;
        // This list leaves the examinee's name unfilled, although P0001 has one in IMPATBAT.
        EXPECT_TRUE(r.PATNME.isNull());
    }
    // Some default-ordered rows tie on date, kind and round: only the kind order is fixed there.
    RIMRECEMT none;
    // A marker value that the two calls without a result must leave in place.
    none.RECNUM.setText("kept");
    // An empty examinee number gives -1 like an unknown examinee, not the receipts of everyone.
    EXPECT_EQ(none.ListReceipts({"", "", "", "", "", ""}, "", "", "", ""), -1);
    EXPECT_EQ(none.ListReceipts({"P0009", "", "", "", "", ""}, "", "", "", ""), -1);
    // A read that finds nothing leaves the fields of the object as they were, so a caller must go
    // by the return value and not by the fields.
    EXPECT_EQ(none.RECNUM.text(), "kept");
}

TEST_P(ReceiptLists, PaidSumsLeaveOutCancelledAndUnpaidReceipts)
{
    struct Case {
        const char* name;
        QString exmdat, exmknd, recdat, recnum, addtyp;
        QString pkgamt;
    };
    // The sums are spelled out per receipt. One visit takes R1, R3 and R7, because R2 is unpaid
    // and R4 cancelled. Number 1 on any date adds R6 of the other visit. The number is compared as
    // a number, so 003 finds R5, and the cancelled receipt gives an empty sum, not 0.
    const std::vector<Case> cases = {
        {"the examinee", "", "", "", "", "", QString::number(100 + 300 + 500 + 600 + 700)},
        {"one visit", kDay, "01", "", "", "", QString::number(100 + 300 + 700)},
        {"one receipt", "", "", kDay, "1", "", "100"},
        {"a number on any date", "", "", "", "1", "", QString::number(100 + 300 + 600 + 700)},
        {"a cancelled receipt", "", "", kDay, "2", "", ""},
        {"added items", "", "", "", "", "Y", "300"},
        {"leading zeros", "", "", kDay, "003", "", "500"},
    };
    for (const Case& c : cases) {
        RIMRECEMT r;
        // The result is 1 even where no receipt matches, as a sum without grouping still yields
        // one row.
        EXPECT_EQ(r.SumPaidReceipts({"P0001", c.exmdat, c.exmdat.isEmpty() ? "" : "1", "", c.exmknd, ""}, c.recdat,
                                    c.recnum, c.addtyp),
                  1)
            << c.name;
        // Stops the test here if there is no row, since the next check reads index 0.
        ASSERT_EQ(r.PKGAMT.count(), 1) << c.name;
        EXPECT_EQ(r.PKGAMT[0], c.pkgamt) << c.name;
        EXPECT_TRUE(r.RECDAT.isNull());
    }
    RIMRECEMT r;
    ASSERT_EQ(r.SumPaidReceipts({"P0001", "", "", "", "", ""}, kDay, "1", ""), 1);
    // R1 alone, to see that each sum comes from its own column: the seven values rise by one from
    // 100.
    EXPECT_EQ(QStringList({r.PKGAMT[0], r.CSTAMT[0], r.INSAMT[0], r.CADAMT[0], r.PADAMT[0], r.CASAMT[0], r.CARAMT[0]}),
              QStringList({"100", "101", "102", "103", "104", "105", "106"}));
    ASSERT_EQ(r.SumPaidReceipts({"P0009", "", "", "", "", ""}, "", "", ""), 1);
    // One row with an empty text, which is not the same as an empty list.
    EXPECT_EQ(r.CARAMT.list(), QStringList({""}));
    // A receipt number that is no number is refused instead of matching nothing.
    EXPECT_THROW(r.SumPaidReceipts({"P0001", "", "", "", "", ""}, "", "x", ""), db::ConversionError);
}

TEST_P(ReceiptLists, DayListsAndPaymentTotals)
{
    // The examinee's receipts of one receipt date, the cancelled one too.
    RIMRECEMT day;
    ASSERT_EQ(day.ListDayReceipts("P0001", kDay), 3);
    QStringList got = listed(day);
    // Sorted because the order of R1 and R4 is not part of the check. The kind of the last row is
    // checked on the unsorted list below, where R5 must come last.
    got.sort();
    EXPECT_EQ(got, QStringList({"20250310/1/01", "20250310/2/01", "20250310/3/02"}));
    EXPECT_EQ(day.EXMKND.list().last(), "02");

    // Payments per kind, round and payment date within the window, both ends included;
    // two visits' receipts of one kind paid on one day make one row.
    RIMRECEMT days;
    // The later date is passed first, then the lower bound. Swapped, as in the last call of this
    // block, the window is empty and gives -1.
    ASSERT_EQ(days.ListReceiptDays("P0001", "20250312", kDay), 3);
    EXPECT_EQ(days.RECDAT.list(), QStringList({"20250312", "20250311", kDay}));
    EXPECT_EQ(days.EXMKND.list(), QStringList({"01", "02", "01"}));
    // 900 is R3 with 300 plus R6 with 600; R7 adds nothing as it has no payment date. In the same
    // way CARAMT is 306 + 606 = 912 in the next check.
    EXPECT_EQ(days.PKGAMT.list(), QStringList({"900", "500", "100"}));
    EXPECT_EQ(days.CARAMT.list(), QStringList({"912", "506", "106"}));
    // A row can stand for several receipts, so it carries no receipt number.
    EXPECT_TRUE(days.RECNUM.isNull());
    EXPECT_EQ(RIMRECEMT().ListReceiptDays("P0001", kDay, "20250312"), -1);

    // Per examinee of a receipt date: examinees without a resident number or row are left out.
    RIMRECEMT paid;
    // P0001 gives two rows, one per kind: R1 with 100 and R5 with 500. R4 has the same receipt
    // date and is left out as cancelled.
    ASSERT_EQ(paid.ListDayReceiptsByPatient(kDay, "", "Y"), 2);
    QStringList rows;
    // The fixed bound of 2 relies on the ASSERT above.
    for (int i = 0; i < 2; ++i)
        rows << paid.PATNUM[i] + paid.PATNME[i] + paid.EXMKND[i] + paid.RCPTYP[i] + "/" + paid.PKGAMT[i];
    rows.sort();
    EXPECT_EQ(rows, QStringList({"P0001김하나01Y/100", "P0001김하나02Y/500"}));
    RIMRECEMT unpaid;
    ASSERT_EQ(unpaid.ListDayReceiptsByPatient("20250311", "", "N"), 1);
    EXPECT_EQ(unpaid.PKGAMT.list(), QStringList({"200"}));
    // With exam type 2 no receipt of the day is left, which is reported as -1 and not as 0.
    EXPECT_EQ(RIMRECEMT().ListDayReceiptsByPatient(kDay, "2", ""), -1);
    // Their counts, as many as the rows each gives.
    for (const auto& [day, exmtyp, rcptyp] : std::vector<std::tuple<QString, QString, QString>>{
             {kDay, "", "Y"}, {"20250311", "", "N"}, {kDay, "2", ""}, {kDay, "", ""}, {"20250311", "", ""}}) {
        RIMRECEMT c;
        ASSERT_EQ(c.CountDayReceiptsByPatient(day, exmtyp, rcptyp), 1);
        // The count read returns one row in every case here and puts the count into RECNUM. The
        // list answers -1 when it is empty, so that is raised to 0 before comparing, as for exam
        // type 2.
        EXPECT_EQ(c.RECNUM.text().toInt(), std::max(RIMRECEMT().ListDayReceiptsByPatient(day, exmtyp, rcptyp), 0))
            << (day + exmtyp + rcptyp).toStdString();
    }

    // Totals by payment date: R5 is booked on the 10th and paid on the 11th.
    struct Case {
        QString day, rcptyp;
        QStringList sums;
    };
    // On kDay the payments are those of R1, R8 and R9; R4 was paid that day too but is cancelled.
    // On the 11th there is only R5. Filtered by N nothing is left, because the unpaid R2 has no
    // payment date.
    const std::vector<Case> cases = {{kDay, "", {"105+805+905", "106+806+906"}},
                                     {"20250311", "", {"505", "506"}},
                                     {"20250311", "N", {"", ""}},
                                     {"20250401", "", {"", ""}}};
    for (const Case& c : cases) {
        RIMRECEMT t;
        EXPECT_EQ(t.SumDayPayments(c.day, "", c.rcptyp), 1);
        // Adds up an expected text, so "105+805+905" becomes "1815". An empty text stays empty
        // instead of becoming "0", as the sum of no payments reads empty.
        auto value = [](const QString& s) {
            int n = 0;
            for (const QString& part : s.split('+', Qt::SkipEmptyParts))
                n += part.toInt();
            return s.isEmpty() ? QString() : QString::number(n);
        };
        EXPECT_EQ(t.CASAMT.list(), QStringList({value(c.sums[0])})) << c.day.toStdString();
        EXPECT_EQ(t.CARAMT.list(), QStringList({value(c.sums[1])})) << c.day.toStdString();
    }
}

TEST_P(ReceiptLists, ClosingClosesOnlyOpenAndReopensOnlyClosedReceipts)
{
    // The closing date and closing user of R1, the receipt most steps below work on.
    auto stamp = [] {
        return row("QVSOCSD", "IMRECEMT", {"MAGDAT", "MAGAID"},
                   "PATNUM = 'P0001' AND RECDAT = '20250310' AND RECNUM = 1");
    };
    auto listFor = [](const QString& state) {
        RIMRECEMT r;
        const int n = r.ListForClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "1", state);
        // The closing list does not fill the payment date, although R1 has one.
        EXPECT_TRUE(r.RCPDAT.isNull());
        return n;
    };
    auto close = [](const QString& date, const QString& user, const QString& state, const QString& recnum = "1") {
        RIMRECEMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, recnum, date, user, state);
    };
    EXPECT_EQ(listFor("I"), 1);
    EXPECT_EQ(listFor("D"), -1);
    EXPECT_EQ(listFor(""), 1);
    // Reopening a receipt that is not closed changes nothing.
    close("", "", "D");
    EXPECT_EQ(stamp(), QStringList({"", ""}));
    // The number is given with leading zeros and still has to hit receipt 1.
    close("20250331", "CLOSER", "I", "0001");
    EXPECT_EQ(stamp(), QStringList({"20250331", "CLOSER"}));
    // A second closing must not overwrite the first: date and user stay 20250331 and CLOSER, as
    // the next check shows.
    close("20250401", "LATER", "I");
    EXPECT_EQ(stamp(), QStringList({"20250331", "CLOSER"}));
    EXPECT_EQ(listFor("I"), -1);
    EXPECT_EQ(listFor("D"), 1);
    EXPECT_EQ(listFor("X"), 1);
    for (const QString& state : QStringList{"", "X", "i", "ID"})
        EXPECT_THROW(close("", "", state), db::DbError) << state.toStdString();
    EXPECT_EQ(stamp(), QStringList({"20250331", "CLOSER"}));
    // Reopening empties both the date and the user.
    close("", "", "D");
    EXPECT_EQ(stamp(), QStringList({"", ""}));

    // A cancelled receipt is closed too, and stays out of the sums.
    RIMRECEMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "2", "20250331", "CLOSER", "I");
    EXPECT_EQ(row("QVSOCSD", "IMRECEMT", {"MAGDAT", "DELDAT"}, "RECDAT = '20250310' AND RECNUM = 2"),
              QStringList({"20250331", "20250311"}));
    // An empty receipt number raises an error; it does not mean every receipt of the visit.
    EXPECT_THROW(RIMRECEMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "", "20250331", "C", "I"),
                 db::ConversionError);
}

TEST_P(ReceiptLists, HistoryAndReceiptDaysReadTogetherListWhatEachListAloneLists)
{
    // Visits of P0001 up to and after the date, one cancelled, one of a workplace
    // of another type; two of one day, kind and round.
    putRow(IMCUSTMTRow{.CUSTCD = "H0001", .CUSTYP = "1", .CUSTNM = "한국상사"});
    // The visit of 20250307 points to this workplace, which has no row of type 1. That visit must
    // drop out of the counts below.
    putRow(IMCUSTMTRow{.CUSTCD = "H0002", .CUSTYP = "2", .CUSTNM = "다른곳"});
    reserve("P0001", {{"EXMDAT", "20250301"}, {"ORDDAT", "20250303"}, {"STATUS", "B"}, {"PKGNME", "일반"},
                      {"PKGAMT", "30000"}});
    reserve("P0001", {{"EXMDAT", "20250302"}, {"ORDDAT", "20250303"}, {"EXMKND", "02"}, {"STATUS", "D"},
                      {"PADAMT", "1200"}});
    reserve("P0001", {{"EXMDAT", "20250304"}, {"ORDDAT", "20250311"}, {"EXMSEQ", "2"}, {"STATUS", "C"}});
    reserve("P0001", {{"EXMDAT", "20250305"}, {"ORDDAT", "20250311"}, {"EXMTYP", "2"}, {"PKGNME", "묶음가"}});
    reserve("P0001", {{"EXMDAT", "20250306"}, {"ORDDAT", "20250309"}, {"EXMTYP", "3"}, {"PKGNME", "묶음나"}});
    reserve("P0001", {{"EXMDAT", "20250320"}, {"ORDDAT", "20250320"}});
    reserve("P0001", {{"EXMDAT", "20250307"}, {"ORDDAT", "20250308"}, {"CUSTCD", "H0002"}});
    struct Case {
        const char* name;
        QString patnum, orddat, lower;
        int visits, days;
    };
    // Up to 20250312 the visits reserved for the 3rd (two), the 9th and the 11th remain, so 4; the
    // cancelled one and the one at H0002 drop out. Up to 20250309 the visit of the 11th goes too,
    // so 3. No receipt day falls before the 10th, since R6 is booked on the 5th but paid on the
    // 12th.
    const std::vector<Case> cases = {
        {"visits and receipt days", "P0001", "20250312", kDay, 4, 3},
        {"visits, no receipt day", "P0001", "20250309", "20250301", 3, 0},
        {"receipt days of a window", "P0001", "20250313", "20250305", 4, 3},
        {"neither", "P0009", "20250312", kDay, 0, 0},
    };
    const QStringList sums = {"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT"};
    for (const Case& c : cases) {
        RIMRESVMT visits;
        RIMRECEMT days;
        // Both reads return -1 when empty; raised to 0, the results can be added and used as loop
        // bounds.
        const int nv = std::max(visits.ListPackagesUpToDate(c.patnum, "", "", "", "", c.orddat, ""), 0);
        const int nd = std::max(days.ListReceiptDays(c.patnum, c.orddat, c.lower), 0);
        EXPECT_EQ(QList<int>({nv, nd}), QList<int>({c.visits, c.days})) << c.name;
        // Both lists hold one text per row. The leading 1 marks a visit and 2 a receipt day, which
        // is how ORDTYP tells the rows of the combined read apart.
        QStringList alone, together;
        for (int i = 0; i < nv; ++i)
            alone << QStringList{"1", visits.EXMKND[i], visits.EXMSEQ[i], visits.ORDDAT[i], visits.STATUS[i],
                                 visits.PKGNME[i], visits.CUSTNM[i], visits.PKGAMT[i], visits.CSTAMT[i],
                                 visits.INSAMT[i], visits.CADAMT[i], visits.PADAMT[i]}
                         .join('|');
        for (int i = 0; i < nd; ++i)
            alone << QStringList{"2", days.EXMKND[i], days.EXMSEQ[i], days.RECDAT[i], days.PKGAMT[i],
                                 days.CSTAMT[i], days.INSAMT[i], days.CADAMT[i], days.PADAMT[i], days.CASAMT[i],
                                 days.CARAMT[i]}
                         .join('|');
        RIMRESVMT both;
        const int n = both.ListHistoryAndReceiptDays(c.patnum, c.orddat, c.lower);
        // The combined read returns -1 only when both parts are empty. The loop below then does
        // not run at all.
        EXPECT_EQ(n, nv + nd > 0 ? nv + nd : -1) << c.name;
        for (int i = 0; i < n; ++i) {
            // For a receipt day ORDDAT carries the payment date, which the separate read gives in
            // RECDAT.
            QStringList row{both.ORDTYP[i], both.EXMKND[i], both.EXMSEQ[i], both.ORDDAT[i]};
            if (both.ORDTYP[i] == "1")
                row << both.STATUS[i] << both.PKGNME[i] << both.CUSTNM[i];
            for (const QString& s : sums)
                row << (*both.field(s))[i];
            if (both.ORDTYP[i] == "2")
                row << both.CASAMT[i] << both.CARAMT[i];
            together << row.join('|');
        }
        // Compares the order as well: the visits come first, then the receipt days.
        EXPECT_EQ(together, alone) << c.name;

        // The same history after the desk's visit read and after the examinee's
        // visits of the day, in one statement each; their own rows as they are alone.
        const auto rendered = [&](const RIMRESVMT& r, bool history) {
            QStringList out;
            // Takes the longer of the two columns as the row count, so rows are not missed when a
            // read fills only one of them.
            for (int i = 0; i < r.PATNUM.list().size() || i < r.ORDTYP.list().size(); ++i) {
                // Keeps either the history rows (types 1 and 2) or the read's own rows, depending
                // on the flag.
                if ((r.ORDTYP[i] == "1" || r.ORDTYP[i] == "2") != history)
                    continue;
                // Type 0 is written as empty, so an own row of a combined read can equal the same
                // row read alone.
                QStringList row{r.ORDTYP[i] == "0" ? QString() : r.ORDTYP[i],
                                r.PATNUM[i],
                                r.EXMDAT[i],
                                r.EXMKND[i],
                                r.EXMSEQ[i],
                                r.ORDDAT[i],
                                r.STATUS[i],
                                r.PKGNME[i],
                                r.CUSTNM[i]};
                for (const QString& f : sums + QStringList{"CASAMT", "CARAMT"})
                    row << (*r.field(f))[i];
                out << row.join('|');
            }
            return out;
        };
        const HistoryAlong along{c.patnum, c.orddat, c.lower};
        const VisitKey anyVisit{c.patnum, "", "", "", "", ""};
        RIMRESVMT deskAlone, deskAlong, dayAlone, dayAlong;
        deskAlone.ListDeskVisits(anyVisit, c.orddat);
        deskAlong.ListDeskVisits(anyVisit, c.orddat, along);
        dayAlone.ListDayVisitsOfExaminee(c.orddat, {}, {}, c.patnum);
        dayAlong.ListDayVisitsOfExaminee(c.orddat, {}, {}, c.patnum, along);
        // In the history's order; rows that order leaves tied in either.
        const auto ordered = [](QStringList rows) {
            // A key joins ORDTYP, ORDDAT, kind and round; a visit of kind 02 reserved for 20250303
            // has a key starting with 12025030302. The keys stay in list order and so check the
            // sequence, while the full rows are sorted and check the content. Rows with equal keys
            // may therefore swap places.
            QStringList keys;
            for (const QString& r : rows)
                keys << r.section('|', 0, 0) + r.section('|', 5, 5) + r.section('|', 3, 4);
            rows.sort();
            return std::pair{keys, rows};
        };
        for (const RIMRESVMT* r : {&deskAlong, &dayAlong})
            EXPECT_EQ(ordered(rendered(*r, true)), ordered(rendered(both, true)))
                << c.name << "\n"
                << rendered(*r, true).join('\n').toStdString() << "\n--\n"
                << rendered(both, true).join('\n').toStdString();
        // Adding the history must not change the read's own rows, neither their content nor their
        // order.
        EXPECT_EQ(rendered(deskAlong, false), rendered(deskAlone, false)) << c.name;
        EXPECT_EQ(rendered(dayAlong, false), rendered(dayAlone, false)) << c.name;
    }
    // Read together, one examinee and day bind both.
    EXPECT_THROW(RIMRESVMT().ListDayVisitsOfExaminee(kDay, {}, {}, "P0001", {"P0001", "20250312", kDay}), db::DbError);
    // Here only the examinee differs, P0002 against P0001. In the call above it is the day.
    EXPECT_THROW(RIMRESVMT().ListDeskVisits({"P0002", "", "", "", "", ""}, kDay, {"P0001", kDay, kDay}), db::DbError);
}

// GoogleTest runs TEST_P bodies only for an instantiated suite, so the tests above depend on this
// line.
QVS_BOTH_ENGINES(ReceiptLists);
