// The sales ledger's loads and writes on both engines: the ledger by write date
// with periods, due dates and remarks, the receipt ledger's lines, receipts of the
// desk, and hand-registered units numbered over every kind of their day.
#include "LedgerFixture.h"
#include "screens/claims/TREQ060F1Rules.h"
#include "screens/exchange/ClosingRules.h"

namespace {

// Returns the first match as a pointer into the caller's vector, so the ledger has to stay alive
// while the result is used. Units are found the same way, as their TAXDAT holds the 12-digit claim
// number instead of a date. Assert on the result before using it, since no match gives nullptr.
const req060::LedgerRow* req060Find(const std::vector<req060::LedgerRow>& rows, const QString& taxdat)
{
    for (const auto& r : rows)
        if (r.TAXDAT == taxdat)
            return &r;
    return nullptr;
}

// Leaves the February invoice out by date; REQGRP "2" still lets the unit of 6 March through.
req060::LedgerFilter req060March()
{
    return {.from = "20250301", .to = "20250331", .REQGRP = "2"};
}

}  // namespace

class LedgerLoads : public LedgerData {};

TEST_P(LedgerLoads, TheWriteLedgerCarriesPeriodsDueDatesAndRemarksOfItsRows)
{
    exec("QVSOCSD", "UPDATE IMREQTMT SET MISTXT = :T WHERE TAXDAT = '20250305'", {{"T", db::Value::fromText("독촉")}});
    const req060::WriteLedger l = req060::loadWriteLedger(req060March());
    ASSERT_EQ(l.rows.size(), 2u);
    const auto* inv = req060Find(l.rows, "20250305");
    ASSERT_TRUE(inv);
    EXPECT_EQ(inv->period, "2025-03-03 ~ 2025-03-05");
    EXPECT_EQ(inv->dueDate, "20250331");
    EXPECT_EQ(inv->remark, "독촉");
    EXPECT_EQ(inv->name(), "한빛본사");
    EXPECT_EQ(inv->MISAMT, 45000);
    const auto* unit = req060Find(l.rows, "202503060001");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->name(), "G2503.DAT");
    EXPECT_EQ(unit->period, "");
    EXPECT_EQ(unit->dueDate, "");
    // The invoice's 45000 plus the unit's 100000. The 10000 received on 7 March is missing from
    // RECAMT because it belongs to the February invoice, which is not listed.
    EXPECT_EQ(l.MISAMT, 145000);
    EXPECT_EQ(l.RECAMT, 0);

    const req060::WriteLedger none = req060::loadWriteLedger({.from = "20240101", .to = "20240131"});
    EXPECT_TRUE(none.rows.empty());
}

TEST_P(LedgerLoads, DeskReceiptsShowInTheReceiptLedgerByPeriod)
{
    const req060::WriteLedger l = req060::loadWriteLedger(req060March());
    const auto* inv = req060Find(l.rows, "20250305");
    ASSERT_TRUE(inv);
    // An empty string means the receipt was written; any other text is the refusal. From here on
    // inv is stale: it shows 45000 outstanding where 25000 is left.
    EXPECT_EQ(req060::receive(*inv, "20000", "0", "", "20250308", "", "1", "나머지 월말"), "");
    // The row as listed before that receipt no longer stands; listed again, it takes no more than the rest.
    bool changed = false;
    EXPECT_EQ(req060::receive(*inv, "1000", "0", "", "20250308", "", "1", "", &changed).toStdString(),
              "조회한 뒤에 다른 곳에서 목록의 자료가 바뀌었습니다.\r\n\r\n한빛본사 20250305 0001: 수납금액 0 → "
              "20,000, 미수금액 45,000 → 25,000\r\n\r\n입금 자료는 저장하지 않았습니다. 바뀐 자료를 다시 "
              "조회하였습니다. 확인한 뒤 다시 하십시오.");
    EXPECT_TRUE(changed);
    const req060::WriteLedger again = req060::loadWriteLedger(req060March());
    inv = req060Find(again.rows, "20250305");
    ASSERT_TRUE(inv);
    // The fresh row has 25000 outstanding, so 30000 fails on the amount and not on a stale list.
    // changed was true before this call, so the false below proves that receive() resets it.
    EXPECT_EQ(req060::receive(*inv, "30000", "0", "", "20250308", "", "1", "", &changed), req060::kExceeds);
    EXPECT_FALSE(changed);
    EXPECT_EQ(req060::receive(*inv, "1", "0", "", "20250332", "", "1", ""), req060::kBadReceiptDate);
    // The first receipt went through with an empty closing date, but a partial one is refused.
    EXPECT_EQ(req060::receive(*inv, "1", "0", "", "", "2025", "1", ""), req060::kBadClosingDate);
    const auto desk = req060::loadDeskReceipts(*inv);
    // One row shows that none of the four refused calls wrote anything; it leaves 45000 - 20000 =
    // 25000.
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].userName, "이수납");
    EXPECT_EQ(desk[0].methodName, "현금");
    EXPECT_EQ(desk[0].MISAMT, 25000);

    // The period applies to the receipt date: the February invoice appears because its money came
    // in on 7 March, under the heading for earlier claims.
    const req060::ReceiptLedger r = req060::loadReceiptLedger({.from = "20250301", .to = "20250331"});
    QStringList lines;
    for (const auto& line : r.lines)
        lines << (line.kind == req060::ReceiptLine::Receipt ? line.row.TAXDAT + "/" + line.row.RECDAT : line.label);
    EXPECT_EQ(lines, QStringList({"<건진수입>", "20250305/20250308", "건진총액", "<미수수입>", "20250210/20250307",
                                  "미수총액", "총액"}));
    // The new 20000 plus the fixture's 10000, of which only the latter counts as earlier.
    EXPECT_EQ(r.all().RECAMT, 30000);
    EXPECT_EQ(r.all().earlier, 10000);
    EXPECT_EQ(r.lines[1].row.remark, "나머지 월말");
    EXPECT_EQ(r.lines[1].row.period, "2025-03-03 ~ 2025-03-05");
}

TEST_P(LedgerLoads, HandUnitsAreNumberedOverEveryKindOfTheirDayAndReportWhatTheyWrote)
{
    using req060::UnitEntry;
    const UnitEntry cancer{.REQKND = "C", .day = "20250306", .RECDAT = "20250307", .REQCNT = "4", .RECAMT = "80000",
                           .FILENM = "C2503.DAT"};
    // The fixture's unit of kind 1 already holds 0001 of that day. In the same way kind C below
    // follows kind A on 10 March.
    EXPECT_EQ(req060::registerUnit(cancer), "202503060002");
    UnitEntry small{.REQKND = "A", .day = "20250310", .RECDAT = "20250309", .REQCNT = "2", .RECAMT = "50000",
                    .FILENM = "소규모", .CUSTCD = "W001", .CUSTNM = "한빛산업"};
    EXPECT_EQ(req060::registerUnit(small), "202503100001");
    EXPECT_EQ(req060::registerUnit({.REQKND = "C", .day = "20250310", .RECDAT = "20250310", .REQCNT = "1",
                                    .RECAMT = "1000"}),
              "202503100002");
    // Refused for its empty receipt date: no number comes back, and the count of 4 below, one from
    // the fixture and three registered, shows that no row was written.
    EXPECT_EQ(req060::registerUnit({.REQKND = "A", .day = "20250310", .RECDAT = "", .REQCNT = "1", .RECAMT = "1",
                                    .CUSTCD = "W001", .CUSTNM = "한빛산업"}),
              "");
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQUET"), "4");
    // The entry named no workplace, so CUSTCD is the corporation's H0613. URQNUM takes the day,
    // and the one entered amount fills both REQAMT and RECAMT.
    EXPECT_EQ(one("SELECT CUSTCD || '/' || URQNUM || '/' || REQAMT || '/' || RECAMT || '/' || REDAMT || '/' || "
                  "REQTYP || '/' || USETYP FROM IMREQUET WHERE REQNUM = '202503060002'"),
              "H0613/20250306/80000/80000/0/N/Y");

    const req060::UnitList a = req060::loadUnits("20250301", "20250331", "", "A");
    ASSERT_EQ(a.rows.size(), 1u);
    EXPECT_EQ(a.rows[0].CUSTCD, "W001");
    EXPECT_EQ(a.rows[0].CUSTNM, "한빛산업");
    EXPECT_EQ(a.rows[0].FILENM, "소규모");
    EXPECT_EQ(a.REQAMT, 50000);

    small.RECAMT = "55,000";
    EXPECT_TRUE(req060::rewriteUnit("A", "202503100001", "20250310", small));
    EXPECT_EQ(one("SELECT REQAMT || '/' || RECAMT FROM IMREQUET WHERE REQNUM = '202503100001'"), "55000/55000");
    EXPECT_FALSE(req060::rewriteUnit("A", "202503109999", "20250310", small));
    // Listed again after the rewrite, because cancelUnit would refuse a row that still shows
    // 50000.
    const req060::UnitRow rewritten = req060::loadUnits("20250301", "20250331", "", "A").rows.at(0);
    EXPECT_TRUE(req060::cancelUnit(rewritten).ok);
    // The unit is already cancelled, so the same row fails a second time, and so does the rewrite
    // after it.
    EXPECT_FALSE(req060::cancelUnit(rewritten).ok);
    EXPECT_FALSE(req060::rewriteUnit("A", "202503100001", "20250310", small));
    EXPECT_TRUE(req060::loadUnits("20250301", "20250331", "", "A").rows.empty());
    EXPECT_EQ(req060::loadUnits("20250301", "20250331", "", "C").rows.size(), 2u);
}

QVS_BOTH_ENGINES(LedgerLoads);

// A hand-registered unit's cancel holds the unit and compares it with the row as
// listed: one the daily closing closed is refused in the claim screens' words
// until the closing is cancelled; a list read before another workstation's
// rewrite, closing or cancel is refused. Nothing is written when refused.
class LedgerUnitCancel : public LedgerData {
protected:
    // Extends the base list instead of replacing it, because LedgerData::SetUp still fills its own
    // tables.
    QStringList tables() const override { return LedgerData::tables() << "IMMAGAMT" << "QVSCARDQ" << "QVSPOSTQ"; }
    void SetUp() override
    {
        LedgerData::SetUp();
        if (!ready())
            return;
        // unit() and closeDay() use this number as a constant, so another unit of 6 March in the
        // fixture would make this check fail first.
        ASSERT_EQ(req060::registerUnit({.REQKND = "C", .day = "20250306", .RECDAT = "20250307", .REQCNT = "4",
                                        .RECAMT = "80000", .FILENM = "C2503.DAT"}),
                  kNumber);
    }
    // Reads the list anew on each call. Tests keep an older result to play a workstation with a
    // stale list. An empty row comes back when the unit is no longer listed.
    req060::UnitRow listed()
    {
        for (const req060::UnitRow& r : req060::loadUnits("20250301", "20250331", "", "C").rows)
            if (r.REQNUM == kNumber)
                return r;
        return {};
    }
    // Packs amount, closing date and cancel date: "90000//" is open, "90000/20250331/" is closed,
    // and text after the last slash means cancelled. COALESCE is needed because a null operand
    // makes the whole concatenation null in standard SQL.
    QString unit()
    {
        return one("SELECT REQAMT || '/' || COALESCE(MAGDAT, '') || '/' || COALESCE(DELDAT, '') FROM IMREQUET "
                   "WHERE REQNUM = '202503060002'");
    }
    // Passing false undoes the closing. The row carries 90000, the amount after the test's
    // rewrite, so call this only after that. closed tells how the unit stands before the run,
    // hence the negation.
    void closeDay(bool close)
    {
        const closing::ClaimRow row{.saupno = {},
                                    .reqknd = "C",
                                    .taxdat = kNumber,
                                    .taxnum = "20250306",
                                    .reqnum = kNumber,
                                    .amount = "90000",
                                    .group = "C",
                                    .closed = !close,
                                    .label = "C1"};
        const closing::RunResult run = closing::CloseClaims({row}, close, "20250331", "TESTER");
        // A failed ASSERT ends only this helper, and the calling test goes on.
        ASSERT_EQ(run.changed, 1) << run.Message().toStdString();
    }
    static constexpr const char* kNumber = "202503060002";
};

TEST_P(LedgerUnitCancel, AClosedOrChangedUnitIsRefusedAndCancelsOnceItsClosingIsCancelled)
{
    const QString nothingDone = "취소된 자료는 없습니다.";
    const req060::UnitRow beforeRewrite = listed();
    req060::UnitEntry e{.REQKND = "C", .day = "20250306", .RECDAT = "20250307", .REQCNT = "4", .RECAMT = "90000",
                        .FILENM = "C2503.DAT"};
    ASSERT_TRUE(req060::rewriteUnit("C", kNumber, "20250306", e));
    // The row still shows 80000 while 90000 is stored, so the refusal names both values.
    const req060::UnitCancel rewritten = req060::cancelUnit(beforeRewrite);
    EXPECT_FALSE(rewritten.ok);
    EXPECT_TRUE(rewritten.message.contains("청구번호 202503060002: 청구금액 80,000 → 90,000, 입금액 80,000 → 90,000"))
        << rewritten.message.toStdString();
    EXPECT_TRUE(rewritten.message.contains(nothingDone)) << rewritten.message.toStdString();
    EXPECT_EQ(unit(), "90000//");

    const QString closedText =
        "이미 일일마감이 완료 되었습니다.\r\n\r\n청구번호 202503060002: 2025-03-31 마감\r\n\r\n일일마감의 \"사업장 및 "
        "공단청구 "
        "마감\" 탭에서 그 날의 마감을 취소를 하신 후 취소하실 수 있습니다. 취소된 자료는 없습니다.";
    const req060::UnitRow beforeClosing = listed();
    closeDay(true);
    // One row is stale, the other current. Both get the closing text, so a closing is reported
    // ahead of a changed list.
    for (const req060::UnitRow& row : {beforeClosing, listed()}) {
        const req060::UnitCancel closed = req060::cancelUnit(row);
        EXPECT_FALSE(closed.ok);
        EXPECT_EQ(closed.message, closedText);
        EXPECT_EQ(unit(), "90000/20250331/");
    }

    closeDay(false);
    const req060::UnitRow open = listed();
    const req060::UnitCancel done = req060::cancelUnit(open);
    EXPECT_TRUE(done.ok);
    EXPECT_TRUE(done.message.isEmpty()) << done.message.toStdString();
    EXPECT_FALSE(unit().endsWith('/'));

    // The same list on a second workstation, read before that cancel.
    const req060::UnitCancel again = req060::cancelUnit(open);
    EXPECT_FALSE(again.ok);
    EXPECT_TRUE(again.message.contains("청구번호 202503060002: 취소되었습니다.")) << again.message.toStdString();
    EXPECT_TRUE(again.message.contains(nothingDone)) << again.message.toStdString();
}

QVS_BOTH_ENGINES(LedgerUnitCancel);

// Tab 4: open receipts and cash or card payments of the examinees, with their sums.
class PersonLedgerLoad : public LedgerData {
protected:
    QStringList tables() const override { return LedgerData::tables() << "IMRECEMT" << "IMMAGAMT"; }
};

TEST_P(PersonLedgerLoad, RowsTakeTheirTypeAmountAndPaidPartAndTheSumsTakeEveryPart)
{
    visit("P3", "20250303", "");
    visit("P4", "20250304", "");
    visit("P5", "20250305", "");
    put("IMRECEMT", {{"PATNUM", "P3"}, {"EXMDAT", "20250303"}, {"RECDAT", "20250303"},
                     {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"CUSTCD", "W001"}, {"RECNUM", "1"}, {"RCPTYP", "N"}, {"PKGAMT", "10000"}, {"PADAMT", "2000"}});
    // Both parts paid: the type is cash and only the cash part shows as paid.
    put("IMMAGAMT", {{"PATNUM", "P4"}, {"EXMDAT", "20250304"}, {"ORDDAT", "20250304"}, {"RECDAT", "20250304"},
                     {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"CUSTCD", "W001"}, {"RECNUM", "1"}, {"ORDNUM", "1"}, {"CASAMT", "6000"}, {"CARAMT", "1000"}});
    put("IMMAGAMT", {{"PATNUM", "P5"}, {"EXMDAT", "20250305"}, {"ORDDAT", "20250305"}, {"RECDAT", "20250305"},
                     {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"CUSTCD", "W001"}, {"RECNUM", "1"}, {"ORDNUM", "1"}, {"CASAMT", "0"}, {"CARAMT", "3000"}});

    const req060::PersonLedger all = req060::loadPersonLedger(req060March(), "NME", "A");
    QStringList rows;
    for (const req060::PersonRow& r : all.rows)
        rows << QStringList{r.PATNUM, r.type, QString::number(r.amount), QString::number(r.paid),
                            QString::number(r.outstanding), r.RESNO}
                    .join('/');
    // The amount adds up a row's parts: 10000 + 2000 = 12000 for P3, 6000 + 1000 = 7000 for P4.
    // RESNO gains a dash after its sixth digit. P1 and P2 have no receipt or payment rows and are
    // not listed.
    EXPECT_EQ(rows, QStringList({"P3/미수/12000/0/12000/800101-1234563", "P4/현금/7000/6000/0/800101-1234564",
                                 "P5/카드/3000/3000/0/800101-1234565"}));
    EXPECT_EQ(all.outstanding, 12000);
    EXPECT_EQ(all.cash, 6000);
    // P4's 1000 plus P5's 3000: the card part of P4 counts here although its row shows cash.
    EXPECT_EQ(all.card, 4000);

    // "수납" lists the payments only: nothing outstanding.
    req060::LedgerFilter paid = req060March();
    paid.received = "Y";
    const req060::PersonLedger payments = req060::loadPersonLedger(paid, "NME", "A");
    // Only P3, the open receipt, drops out; the 6000 cash and 4000 card stay.
    EXPECT_EQ(payments.rows.size(), 2u);
    EXPECT_EQ(payments.outstanding, 0);
    EXPECT_EQ(payments.cash + payments.card, 10000);
}

QVS_BOTH_ENGINES(PersonLedgerLoad);
