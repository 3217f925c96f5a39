// The sales ledger's rules without a window: group labels, the heading and sum
// lines of the receipt ledger with its cash and giro sums, the desk's values and
// paid tests, and the refusals of hand-registered units.
#include <gtest/gtest.h>
#include "screens/claims/TREQ060F1Rules.h"
#include "support/Refusals.h"

using req060::LedgerRow;
using req060::ReceiptLine;

namespace {

// TAXAMT is derived as recamt plus vatamt, so 2000 with a fee of 100 gives 2100; misamt stands
// beside it and is not added. A grptyp of "1" puts the row under the current heading, "2" under
// the earlier one.
LedgerRow req060Receipt(const QString& grptyp, qint64 recamt, qint64 vatamt, qint64 misamt, const QString& name)
{
    LedgerRow r;
    r.TAXTYP = "2";
    r.GRPTYP = grptyp;
    r.RECAMT = recamt;
    r.VATAMT = vatamt;
    r.TAXAMT = recamt + vatamt;
    r.MISAMT = misamt;
    r.CUSTNM = name;
    return r;
}

// Each line as "label" or "#n name", with the sums of a sum line.
QStringList req060Lines(const req060::ReceiptLedger& l)
{
    QStringList out;
    // Sum lines print TAXAMT, gross, RECAMT, VATAMT and MISAMT in that order, so
    // 1220/1220/1200/20/10 reads as 1200 received plus a fee of 20, with 10 still open.
    for (const ReceiptLine& line : l.lines) {
        if (line.kind == ReceiptLine::Receipt)
            out << QStringLiteral("#%1 %2").arg(line.number).arg(line.row.name());
        else if (line.kind == ReceiptLine::Heading)
            out << line.label;
        else
            out << QStringLiteral("%1 %2/%3/%4/%5/%6")
                       .arg(line.label)
                       .arg(line.sums.TAXAMT)
                       .arg(line.sums.gross)
                       .arg(line.sums.RECAMT)
                       .arg(line.sums.VATAMT)
                       .arg(line.sums.MISAMT);
    }
    return out;
}

}  // namespace

TEST(LedgerGroups, EachGroupHasItsLabelAndBillingKind)
{
    // The last two cases fix what happens to an unknown or empty group: it gets an empty label and
    // does not count as an invoice.
    const struct {
        const char* group;
        const char* label;
        bool invoice;
    } cases[] = {{"1", "건보공단", false}, {"2", "건강진단", true},  {"3", "암공단", false},
                 {"5", "건보공단(구강)", false}, {"7", "대행", true}, {"8", "측정", true},
                 {"A", "10인미만", false}, {"C", "암공단(이전)", false}, {"9", "", false}, {"", "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(req060::groupLabel(c.group), QString::fromUtf8(c.label));
        EXPECT_EQ(req060::isInvoiceGroup(c.group), c.invoice);
    }
}

TEST(ReceiptLedgerLines, HeadingsAndSumsFollowThePeriodsOfTheRows)
{
    // A heading appears only when it has rows, and the current subtotal only when both sections
    // are present, while the earlier sum line is there even with zeros. Receipt numbers run on
    // across the headings: in "both" the first earlier row is #2.
    const struct {
        const char* what;
        std::vector<LedgerRow> rows;
        QStringList lines;
    } cases[] = {
        {"current only",
         {req060Receipt("1", 1000, 0, 0, "가"), req060Receipt("1", 2000, 100, 50, "나")},
         {"<건진수입>", "#1 가", "#2 나", "미수총액 0/0/0/0/0", "총액 3100/3100/3000/100/50"}},
        {"earlier only",
         {req060Receipt("2", 500, 0, 10, "다")},
         {"<미수수입>", "#1 다", "미수총액 500/500/500/0/10", "총액 500/500/500/0/10"}},
        {"both",
         {req060Receipt("1", 1000, 0, 0, "가"), req060Receipt("2", 500, 20, 10, "다"),
          req060Receipt("2", 700, 0, 0, "라")},
         {"<건진수입>", "#1 가", "건진총액 1000/1000/1000/0/0", "<미수수입>", "#2 다", "#3 라",
          "미수총액 1220/1220/1200/20/10", "총액 2220/2220/2200/20/10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(req060Lines(req060::buildReceiptLedger(c.rows)), c.lines);
    }
}

TEST(ReceiptLedgerLines, ReceiptsWithAFeeCountAsGiroAndEarlierReceiptsApart)
{
    const auto l = req060::buildReceiptLedger({req060Receipt("1", 1000, 0, 0, "가"),
                                               req060Receipt("1", 2000, 300, 0, "나"),
                                               req060Receipt("2", 400, 0, 0, "다")});
    // The receipt with a fee counts as giro with its 2000, without the 300. The other two make
    // 1000 + 400 = 1400 in cash, so the earlier 400 is in that sum and also kept apart.
    EXPECT_EQ(l.cash, 1400);
    EXPECT_EQ(l.giro, 2000);
    EXPECT_EQ(l.all().earlier, 400);
    EXPECT_EQ(l.count, 3);
}

TEST(ReceiptDesk, FeesAmountsAndPaidTests)
{
    EXPECT_EQ(req060::feeOfMethod("2", 300), 300);
    // A fee of 300 is passed in, yet a method other than giro, or none chosen, yields 0.
    EXPECT_EQ(req060::feeOfMethod("1", 300), 0);
    EXPECT_EQ(req060::feeOfMethod("", 300), 0);
    // Fee and recovery both come off the billed amount: 45000 - 300 = 44700 and 100000 - 5000 =
    // 95000.
    EXPECT_EQ(req060::amountNow(45000, 300, 0), 44700);
    EXPECT_EQ(req060::amountNow(100000, 0, 5000), 95000);

    // An invoice is paid when received plus fee equals the billed amount: 44700 + 300 = 45000. The
    // sum has to match, so 45000 + 300 fails just as 44700 + 0 does. A unit counts its recovery
    // instead of a fee.
    EXPECT_TRUE(req060::invoicePaid(45000, 44700, 300));
    EXPECT_FALSE(req060::invoicePaid(45000, 44700, 0));
    EXPECT_FALSE(req060::invoicePaid(45000, 45000, 300));
    EXPECT_TRUE(req060::unitPaid(100000, 95000, 5000));
    EXPECT_FALSE(req060::unitPaid(100000, 99000, 0));
}

TEST(ReceiptDesk, ARowLoadsFeeAndRecoveryAtZeroAndTheAmountAtWhatIsOutstanding)
{
    LedgerRow r;
    r.TAXTYP = "1";
    r.TAXAMT = 100000;
    r.RECAMT = 60000;
    r.VATAMT = 300;
    r.REDAMT = 5000;
    // Follows from the fields above: 100000 - 60000 - 300 - 5000 = 34700. The stored fee and
    // recovery are already taken off, so the desk starts both at zero and does not deduct them
    // twice.
    r.MISAMT = 34700;
    const auto v = req060::deskValues(r, "20250310");
    EXPECT_EQ(v.amount, 34700);
    EXPECT_EQ(v.fee, 0);
    EXPECT_EQ(v.recovery, 0);
    EXPECT_EQ(v.RECDAT, "20250310");
    EXPECT_TRUE(v.canReceive);
    // A row's own receipt date wins over the day passed in, which fills only an empty one. With
    // nothing outstanding, receiving is switched off.
    r.RECDAT = "20250301";
    r.MISAMT = 0;
    const auto paid = req060::deskValues(r, "20250310");
    EXPECT_EQ(paid.RECDAT, "20250301");
    EXPECT_FALSE(paid.canReceive);
}

TEST(HandRegisteredUnits, EntriesAreRefusedWithTheirReason)
{
    using req060::UnitEntry;
    const UnitEntry good{.REQKND = "A", .day = "20250310", .RECDAT = "20250309", .REQCNT = "3", .RECAMT = "90,000",
                         .FILENM = "비고", .CUSTCD = "W001", .CUSTNM = "한빛산업"};
    // Kind C passes without workplace, count or amount, while kind A needs both code and name. A
    // lone blank counts as no receipt date; 20251301 is refused as a bad one, since there is no
    // month 13. An empty refusal means the entry is accepted.
    const struct {
        const char* what;
        UnitEntry entry;
        QString refusal;
    } cases[] = {
        {"good", good, ""},
        {"cancer needs no workplace", {.REQKND = "C", .day = "20250310", .RECDAT = "20250309", .REQCNT = "",
                                       .RECAMT = ""}, ""},
        {"no code", {.REQKND = "A", .RECDAT = "20250309", .CUSTNM = "한빛산업"}, req060::kNoWorkplaceCode},
        {"no name", {.REQKND = "A", .RECDAT = "20250309", .CUSTCD = "W001"}, req060::kNoWorkplaceName},
        {"no receipt date", {.REQKND = "C", .RECDAT = " "}, req060::kNoReceiptDate},
        {"receipt date no date", {.REQKND = "C", .RECDAT = "20251301"}, req060::kBadReceiptDate},
        {"count no number", {.REQKND = "C", .RECDAT = "20250309", .REQCNT = "셋"}, req060::kBadCount},
        {"negative amount", {.REQKND = "C", .RECDAT = "20250309", .RECAMT = "-5"}, req060::kBadAmount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wordsOf(req060::unitRefusal(c.entry)), c.refusal);
    }
}
