// Two workstations drawing claim, unit and hand-registered unit numbers at the
// same moment, each inside a transaction of its own that goes on after the draw,
// never store one number twice; nor do they issue invoices, record receipts or log
// prints under one number, or bill one claim twice.
#include <QDate>
#include <QSet>
#include <algorithm>
#include "InvoiceFixture.h"
#include "platform/db/Transaction.h"
#include "records/visit/RIMRESVMT.h"
#include "support/TwoWorkstations.h"

using namespace claimtest;

// The tests share one pattern: inLockstep runs a body for two workstations, ten rounds each, and
// hands back the errors it met. The stored rows are then read to see that twenty draws gave twenty
// numbers without a gap and that no total lost an update.
class TwoWorkstations : public InvoiceTest {
protected:
    // Expects the numbers already sorted, as it looks at the first and last entry. Twenty distinct
    // whole numbers from 1 to 20 leave no room for a gap. value() returns an empty string beyond
    // the end, so a short list fails the checks instead of crashing.
    static void expectDistinct(const QStringList& numbers, int size, const QString& first, const QString& last)
    {
        EXPECT_EQ(numbers.size(), size);
        EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), size);
        EXPECT_EQ(numbers.value(0), first);
        EXPECT_EQ(numbers.value(size - 1), last);
    }
};

TEST_P(TwoWorkstations, GeneralAndCancerClaimsOfOneDayGetDistinctNumbers)
{
    visit("P01");
    visit("P02", {{"EXMKND", "04"}});
    // The claim number begins with today's date, not with the REQDAT of the claim, which is kDay
    // here.
    const QString d = QDate::currentDate().toString("yyyyMMdd");
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        // The general screen on one workstation, the cancer screen on the other: each
        // draws, then stamps its visit before it commits.
        db::TransactionScope tx;
        // The two screens store different groups, 1 and 3, yet must draw from one common sequence.
        // After the insert r.REQNUM holds the number drawn, and the visit is stamped with it.
        RIMREQUMT r;
        r.InsertWithNextNumber(rowOf<IMREQUMTRow>({{"REQGRP", w == 0 ? "1" : "3"},
                                                   {"REQDAT", kDay},
                                                   {"CSTAMT", "0"},
                                                   {"REQAMT", "0"},
                                                   {"TRQAMT", "0"}}));
        RIMRESVMT().UpdateClaim({w == 0 ? "P01" : "P02", kDay, "1", "1", w == 0 ? "01" : "04", "1"}, r.REQNUM, kDay,
                                "0", "");
        // Committing after the stamp keeps the transaction open beyond the draw, which is the
        // moment when the other workstation could pick the same number.
        tx.commit();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // Sorting as text is enough here because the running part is padded to four digits.
    expectDistinct(col("SELECT REQNUM FROM IMREQUMT ORDER BY REQNUM"), 20, d + "0001", d + "0020");
    // Half of the twenty draws came from the second workstation, so both groups took part in the
    // sequence.
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUMT WHERE REQGRP = '3'"), QStringList({"10"}));
}

TEST_P(TwoWorkstations, UnitsOfOneGroupAndDateGetDistinctNumbers)
{
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        db::TransactionScope tx;
        RIMREQUET r;
        // The workstations work on different claims, 202503100001 and 202503100002, but with the
        // same kind and date. The unit number must therefore be distinct across claims, not merely
        // within one.
        r.InsertWithNextUnitNumber(rowOf<IMREQUETRow>({{"REQKND", "1"},
                                                       {"REQNUM", QStringLiteral("20250310000%1").arg(w + 1)},
                                                       {"REQAMT", "0"},
                                                       {"REDAMT", "0"},
                                                       {"RECAMT", "0"}}),
                                   kDay);
        // The detail row takes the number just drawn, so the header and its detail depend on each
        // other inside one transaction.
        RIMREQUDT().Insert(rowOf<IMREQUDTRow>({{"REQKND", "1"},
                                               {"REQNUM", QStringLiteral("20250310000%1").arg(w + 1)},
                                               {"URQNUM", r.URQNUM},
                                               {"PATNUM", "P01"},
                                               {"EXMSEQ", "1"},
                                               {"REQAMT", "100"}}));
        tx.commit();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // The day without its century followed by two digits: 250310 and 01 give 25031001.
    expectDistinct(col("SELECT URQNUM FROM IMREQUET ORDER BY URQNUM"), 20, "25031001", "25031020");
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 20);
}

TEST_P(TwoWorkstations, HandRegisteredUnitsOfOneDayGetDistinctNumbers)
{
    // Kinds A and C share a single sequence for the day. The body opens no transaction itself,
    // unlike the two tests before it.
    const QStringList errors = inLockstep(2, 10, [](int w, int) {
        RIMREQUET().InsertWithNextDayNumber(rowOf<IMREQUETRow>({{"REQKND", w == 0 ? "A" : "C"},
                                                                {"REQAMT", "10"},
                                                                {"REDAMT", "0"},
                                                                {"RECAMT", "10"}}),
                                            kDay);
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    expectDistinct(col("SELECT REQNUM FROM IMREQUET ORDER BY REQNUM"), 20, "202503100001", "202503100020");
}

TEST_P(TwoWorkstations, InvoicesOfOneWriteDateGetDistinctNumbers)
{
    // Each issue takes the one claim of its workplace and day.
    for (int w = 0; w < 2; ++w)
        for (int i = 0; i < 10; ++i)
            workplaceClaim(QStringLiteral("2025031%1%2").arg(i).arg(w + 1, 3, 10, QLatin1Char('0')),
                           {{"SAUPNO", QStringLiteral("W%1").arg(w)}, {"REQDAT", QStringLiteral("2025031%1").arg(i)}});
    // In round i both workstations bill the same day but different workplaces, W0 and W1, so the
    // claims never overlap and the invoice number is the one thing they compete for.
    const QStringList errors = inLockstep(2, 10, [](int w, int i) {
        const QString day = QStringLiteral("2025031%1").arg(i);
        RIMREQTMT().IssueFromClaims("20250320", "2", day, day, QStringLiteral("W%1").arg(w), "111");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    // One sequence serves both workplaces under the write date 20250320, hence 0001 to 0020 and
    // not two runs of ten.
    expectDistinct(col("SELECT TAXNUM FROM IMREQTMT ORDER BY TAXNUM"), 20, "0001", "0020");
    // Every claim carries the invoice that names it.
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUMT A JOIN IMREQTMT T ON T.TAXNO2 = A.TAXNUM AND T.REQNUM = A.REQNUM"
                  " AND T.CUSTCD = A.SAUPNO"),
              QStringList({"20"}));
}

TEST_P(TwoWorkstations, ClaimsIssuedFromTwoWorkstationsAtOnceAreBilledOnce)
{
    // Ten workplaces with two claims each; in a given round both workstations go for the same
    // workplace.
    for (int i = 0; i < 10; ++i)
        for (int n = 1; n <= 2; ++n)
            workplaceClaim(QStringLiteral("2025031000%1%2").arg(i).arg(n), {{"SAUPNO", QStringLiteral("R%1").arg(i)}});
    const QStringList errors = inLockstep(2, 10, [](int, int i) {
        RIMREQTMT().IssueFromClaims("20250320", "2", kFrom, kTo, QStringLiteral("R%1").arg(i), "111");
    });
    // One of the two finds the claims billed by the other, and writes nothing.
    EXPECT_EQ(errors.size(), 10);
    // The loser of each round must fail with the message for having nothing to bill. Any other
    // error, such as a lock failure, would also make ten errors but is not accepted.
    for (const QString& e : errors)
        EXPECT_TRUE(e.contains("전표를 생성할 청구자료가 없습니다.")) << e.toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 10);
    // DISTINCT leaves one row only if all ten invoices agree. An invoice that picked up just one
    // of its two claims would show a smaller amount and count as a second row.
    EXPECT_EQ(col("SELECT DISTINCT REQAMT || '/' || REQCNT FROM IMREQTMT"), QStringList({"90000/6"}));
    // All twenty claims point to an invoice of their own workplace, so the losing attempts did not
    // overwrite the winner's stamp.
    EXPECT_EQ(col("SELECT COUNT(*) FROM IMREQUMT A JOIN IMREQTMT T ON T.TAXNO2 = A.TAXNUM AND T.CUSTCD = A.SAUPNO"),
              QStringList({"20"}));
}

TEST_P(TwoWorkstations, ReceiptsOfOneInvoiceGetDistinctNumbersAndFullTotals)
{
    invoice("20250315", "0001");
    const QStringList errors = inLockstep(2, 10, [](int, int) {
        // All twenty receipts go to one invoice, so they compete both for the next RECNUM and for
        // the running totals on the invoice row.
        RIMREQTAT().Receive(rowOf<IMREQTATRow>({{"TAXDAT", "20250315"},
                                                {"TAXNUM", "0001"},
                                                {"VATAMT", "1"},
                                                {"RECAMT", "100"},
                                                {"MISAMT", "0"},
                                                {"RECDAT", kDay},
                                                {"RECTYP", "1"},
                                                {"USETYP", "Y"}}),
                            "");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    QStringList numbers = col("SELECT RECNUM FROM IMREQTAT");
    // RECNUM has no leading zeros, and as text "10" would come before "2"; the numeric sort puts 1
    // first and 20 last as expectDistinct needs.
    std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    expectDistinct(numbers, 20, "1", "20");
    // Twenty receipts of 100 and a VAT of 1 make 2000/20. A total read before the other
    // workstation's commit and written back after it would come out lower.
    EXPECT_EQ(col("SELECT RECAMT || '/' || VATAMT FROM IMREQTMT"), QStringList({"2000/20"}));
}

TEST_P(TwoWorkstations, PrintsOfOneInvoiceAndDateAreAllLogged)
{
    invoice("20250315", "0001");
    const QStringList errors = inLockstep(2, 10, [](int, int) {
        // The same invoice and print date in all twenty calls, so PRNNUM is the only part that can
        // tell the log rows apart.
        RIMREQTDT().LogPrint("20250315", "0001", "20250320", "20250409");
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    QStringList numbers = col("SELECT PRNNUM FROM IMREQTDT");
    std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    expectDistinct(numbers, 20, "1", "20");
    // The twenty logged prints leave the count on the invoice at 1, so PRNCNT does not follow the
    // number of log rows here.
    EXPECT_EQ(col("SELECT PRNDAT || '/' || PRNCNT FROM IMREQTMT"), QStringList({"20250320/1"}));
}

TEST_P(TwoWorkstations, ReceiptsOfOneUnitGetDistinctNumbersAndRollIntoIt)
{
    unit("1", "202503100001", "25031001");
    const QStringList errors = inLockstep(2, 10, [](int, int) {
        RIMREQUFT().Receive(rowOf<IMREQUFTRow>({{"REQKND", "1"},
                                                {"REQNUM", "202503100001"},
                                                {"URQNUM", "25031001"},
                                                {"VATAMT", "0"},
                                                {"RECAMT", "100"},
                                                {"MISAMT", "0"},
                                                {"RECDAT", kDay},
                                                {"RECTYP", "1"},
                                                {"USETYP", "Y"}}));
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    QStringList numbers = col("SELECT RECNUM FROM IMREQUFT");
    std::sort(numbers.begin(), numbers.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    expectDistinct(numbers, 20, "1", "20");
    // The unit's own RECAMT must hold all twenty receipts, 20 times 100.
    EXPECT_EQ(col("SELECT RECAMT FROM IMREQUET"), QStringList({"2000"}));
}

// Instantiates the parameterised tests above; without it their bodies would be compiled but not
// run.
QVS_BOTH_ENGINES(TwoWorkstations);
