/*
 * Keeps the added examination items of a visit and the money they bring, from choosing an item to
 * ordering it and taking it back. A chosen row starts with USETYP "N"; applying it creates an
 * order row and sets "Y", and the totals, the unpaid receipt and a charge row then follow from the
 * rows stored at that moment. AddItems, RemoveItems, Apply and Cancel each compare the visit with
 * v.seen inside their own transaction, and a return before commit leaves nothing written. Apply
 * and Cancel also take the charge-row turn before touching the visit, and that order must stay the
 * same in both. Apply hands orders to the hospital system after its commit, so a failure there
 * does not undo the stored apply.
 */
#include "screens/reception/AddedItems.h"

#include "app/common/Utilities.h"
#include "app/link/HospitalLink.h"
#include "app/link/HospitalOrders.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/ROSBQUE01.h"
#include "screens/reception/ChargeRow.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/Reception.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace addx {

namespace {

QString addxNum(qint64 v) { return QString::number(v); }

// The charge row of an action carries what it changed of the visit's added
// amounts, so that the visit's charge rows add up to what it is charged.
IMMAGAMTRow addxCharge(const Visit& v, const QString& today, const RIMRESVMT& visit, const QString& remark,
                       const Totals& before, const Totals& after)
{
    // Amounts are after minus before, so a cancel yields negative figures: personal going from
    // 30000 to 20000 writes PADAMT -10000. Applying 10000 again writes +10000, and the rows still
    // add up to the visit's current amount.
    return desk::ChargeRow(v.key, {.ORDDAT = today,
                                   .STATUS = visit.STATUS.text(),
                                   .INSUNO = visit.INSUNO.text(),
                                   .PKGCOD = v.PKGCOD,
                                   .CADAMT = after.workplace - before.workplace,
                                   .PADAMT = after.personal - before.personal,
                                   .ADDTYP = QStringLiteral("Y"),
                                   .CUSTCD = v.CUSTCD,
                                   .REMARK = remark,
                                   .RCPTYP = QStringLiteral("N"),
                                   .IADAMT = after.insurer - before.insurer});
}

const QString kPaidRefusal = QStringLiteral("수납내역이 있습니다.\r\n\r\n수납 취소를 하신 후 추가검사를 취소 하실 수 있습니다.");

// The visit's added amounts as stored before an action.
Totals addxStored(const RIMRESVMT& visit)
{
    // Reads the row already loaded in memory, so it still gives the old amounts after Recalculate
    // has updated the database. `any` stays false here; only AddedTotals sets it.
    Totals t;
    t.workplace = fmt::Whole(visit.CADAMT.text());
    t.personal = fmt::Whole(visit.PADAMT.text());
    t.insurer = fmt::Whole(visit.IADAMT.text());
    return t;
}

// The receipts of the visit's order date, held. `open`: the first one unpaid
// (-1 when none); `others`: what the others owe or were paid of added amounts.
struct addxReceipts {
    // `open` is an index into these rows, so it is only meaningful while they are kept together.
    RIMRECEMT rows;
    int count = 0, open = -1;
    qint64 others = 0;
    bool paidAdded = false;  // a paid receipt of added items
    // Differs from `others`, which also includes unpaid receipts after the first one. Cancel
    // compares this sum with what the remaining items cost.
    qint64 paid = 0;         // the added amounts the paid receipts carry
};
void addxHoldReceipts(const VisitDay& k, addxReceipts& r)
{
    // A negative result is treated as no receipts, which leaves `open` at -1 and the sums at 0.
    r.count = std::max(0, r.rows.HoldReceipts(k, k.ORDDAT));
    for (int i = 0; i < r.count; ++i) {
        const bool paid = r.rows.RCPTYP[i].trimmed() == QLatin1String("Y");
        if (paid && r.rows.ADDTYP[i].trimmed() == QLatin1String("Y"))
            r.paidAdded = true;
        // Counts the added money of a paid receipt whatever its ADDTYP, since a reception receipt
        // can carry added amounts too.
        if (paid)
            r.paid += fmt::Whole(r.rows.PADAMT[i]);
        // With receipts paid 10000, unpaid 5000, unpaid 2000, `open` becomes 1, `others` 12000 and
        // `paid` 10000. The open receipt's own amount is left out of `others` because the callers
        // recompute and overwrite it.
        if (!paid && r.open < 0)
            r.open = i;
        else
            r.others += fmt::Whole(r.rows.PADAMT[i]);
    }
}

// The chosen rows an apply takes, held as stored now; the changes from what the
// window showed (an item removed or applied from another window since).
std::optional<QString> addxChosenChanged(const VisitDay& k, const QList<Chosen>& rows)
{
    RIMEXAMAT held;
    const int n = held.HoldVisitRows(k);
    QStringList changes;
    for (const Chosen& c : rows) {
        // Rows the window already showed as applied are skipped, as Apply skips them too; only a
        // row expected to be unapplied can conflict here.
        if (c.USETYP == QLatin1String("Y"))
            continue;
        int at = -1;
        for (int i = 0; i < n && at < 0; ++i)
            if (held.EXMCOD[i] == c.EXMCOD)
                at = i;
        // No stored row means the item was removed elsewhere; a stored row with "Y" means it was
        // applied elsewhere. Both are collected so that one message names all the changes.
        if (at < 0)
            changes << QStringLiteral("추가검사 %1: 선택 → 삭제").arg(c.name);
        else if (held.USETYP[at].trimmed() == QLatin1String("Y"))
            changes << QStringLiteral("추가검사 %1: 선택 → 적용").arg(c.name);
    }
    if (changes.isEmpty())
        return std::nullopt;
    return QStringLiteral("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다.\r\n\r\n") +
           changes.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
}

}  // namespace

// Splits the price of one item into what goes to EXMAMT and what the insurer bears in INSAMT. The
// stored ADDTYP is payerIndex + 1, so the cases here must stay in step with the types "2", "3" and
// "4" that AddedTotals tests.
ItemAmounts AmountsFor(int payerIndex, const QString& EXMKND, const QString& CUSTCD, const QString& price,
                       const QString& insurerPrice)
{
    ItemAmounts a;
    switch (payerIndex) {
        case 1:
            // Nothing is charged to EXMAMT for this payer; the insurer price is recorded only for
            // a cancer kind, and otherwise both amounts are 0.
            a.EXMAMT = QStringLiteral("0");
            a.INSAMT = desk::IsCancerKind(EXMKND) ? insurerPrice : QStringLiteral("0");
            break;
        case 3: {
            // The split is taken from the insurer price, not from `price`: 12340 gives EXMAMT 1234
            // and INSAMT 11106.
            const double ins = double(fmt::Whole(insurerPrice));
            const double own = ins * 0.1;
            a.EXMAMT = QString::number(qint64(RoundHalfUp(0, own)));
            a.INSAMT = QString::number(qint64(RoundHalfUp(0, ins - own)));
            break;
        }
        default:
            a.EXMAMT = price;
            a.INSAMT = QStringLiteral("0");
    }
    // Placed after the switch so that it overrides the result of whichever payer was chosen. Only
    // EXMAMT is cleared; an insurer share computed above stays.
    if (CUSTCD == QLatin1String("H2309"))
        a.EXMAMT = QStringLiteral("0");
    // A blank price or insurer price can come through the switch unchanged, and is stored as "0"
    // rather than as empty text.
    if (a.EXMAMT.trimmed().isEmpty())
        a.EXMAMT = QStringLiteral("0");
    if (a.INSAMT.trimmed().isEmpty())
        a.INSAMT = QStringLiteral("0");
    return a;
}

// Only reads; nothing is stored. Cancel depends on that, because it must look at the new totals
// before deciding whether to refuse.
Totals AddedTotals(const Visit& v)
{
    const VisitDay& k = v.key;
    Totals t;
    RIMEXAMAT sums;
    const int n = sums.SumAmountsByAddType(k, k.ORDDAT);
    // Without rows the result is all zeros with `any` false, and the contract amount below is not
    // added either.
    if (n < 1)
        return t;
    t.any = true;
    double workplace = 0, personal = 0, insurer = 0;
    // The contract amount is a starting value, and type "3" items are added on top of it: a
    // contract of 50000 and items of 8000 give a workplace total of 58000. When no contract row is
    // found the start stays 0.
    if (v.addContract && k.EXMSEQ == QLatin1String("1")) {
        RIMCUSTAT c;
        if (c.SelectByKey(v.EXAMYY, v.CUSTCD, k.EXMKND) > 0)
            workplace = double(fmt::Whole(c.CADAMT));
    }
    // Sums arrive grouped by ADDTYP. Type "1" with 12345 and type "4" with EXMAMT 1234 and INSAMT
    // 11106 give personal 13579 and insurer 11106; rounding to tens then makes personal 13580.
    // Rounding is done once on the sum, not per type, so the parts do not each add a rounding
    // difference.
    for (int i = 0; i < n; ++i) {
        const QString type = sums.ADDTYP[i];
        if (type == QLatin1String("3")) {
            workplace += double(fmt::Whole(sums.EXMAMT[i]));
        } else {
            personal += double(fmt::Whole(sums.EXMAMT[i]));
            if (type == QLatin1String("2") || type == QLatin1String("4"))
                insurer += double(fmt::Whole(sums.INSAMT[i]));
        }
    }
    t.workplace = fmt::RoundTens(workplace);
    t.personal = fmt::RoundTens(personal);
    t.insurer = qint64(RoundHalfUp(0, insurer));
    return t;
}

Totals Recalculate(const Visit& v)
{
    const Totals t = AddedTotals(v);
    // With no rows the stored amounts are left as they are, although the returned totals are zero.
    // A caller that has to store zeros must update the visit itself, as Cancel does.
    if (t.any)
        RIMRESVMT().UpdateAddedAmounts(VisitKey::of(v.key), addxNum(t.workplace), addxNum(t.personal),
                                       addxNum(t.insurer));
    return t;
}

// The refusal of a write on a visit changed since the window read it.
static Outcome addxStale(const QString& message)
{
    // `stale` separates this refusal from the others: the window's data is out of date, not merely
    // unsuitable for the action.
    Outcome out;
    out.ok = false;
    out.stale = true;
    out.message = message;
    return out;
}

// An apply or a cancel changes the visit's receipts: refused while a card request
// on them is open, whose record would no longer find them as its desk read them.
static std::optional<Outcome> addxOpenCard(const VisitDay& k)
{
    // Returns nullopt when the action may go on. The refusal leaves `stale` false, since the visit
    // itself has not changed.
    const std::optional<qvs::Refused> refused = pay::VisitCardRequestRefusal(k);
    if (!refused)
        return std::nullopt;
    Outcome out;
    out.ok = false;
    out.message = refused->words;
    return out;
}

QStringList AddItems(const Visit& v, int payerIndex, int organIndex, const QList<Candidate>& items,
                     kit::VisitSeen* after)
{
    const VisitDay& k = v.key;
    // The payer index counts from 0 and the stored type from 1, so index 3 is stored as "4".
    const QString ADDTYP = QString::number(payerIndex + 1);
    const QString CELTYP = desk::IsCancerKind(k.EXMKND) ? QString::number(organIndex + 1) : QStringLiteral("0");
    // Payer indexes 0 and 1 get the fixed kind "97"; the others take the second and third
    // characters of the package code, so "ABCD" gives "BC".
    const QString KNDTYP = payerIndex <= 1 ? QStringLiteral("97") : v.PKGCOD.mid(1, 2);
    QStringList done;
    db::TransactionScope tx;
    // A visit changed since v.seen ends the call with kit::StaleVisitError, because the return
    // value has no room for a refusal. It is thrown before the first insert, and the uncommitted
    // scope ends with it.
    kit::HoldVisitAsSeen(k, v.seen);
    for (const Candidate& c : items) {
        // An item the visit already has is passed over silently and is missing from the returned
        // texts, so the caller can tell from them what was really added.
        if (RIMEXAMAT().SelectByItem(k, c.EXMCOD) > 0)
            continue;
        const ItemAmounts a = AmountsFor(payerIndex, k.EXMKND, v.CUSTCD, c.price, c.insurerPrice);
        RIMEXAMAT().Insert(dayKeyed(k, IMEXAMATRow{.EXMCOD = c.EXMCOD,
                                                   .ADDTYP = ADDTYP,
                                                   .CELTYP = CELTYP,
                                                   .EXMAMT = a.EXMAMT,
                                                   .INSAMT = a.INSAMT,
                                                   .KNDTYP = KNDTYP,
                                                   .USETYP = QStringLiteral("N"),
                                                   .EXAMYY = v.EXAMYY}));
        done << c.EXMCOD + QLatin1Char(' ') + c.name + QStringLiteral(" 자료가 등록되었습니다.");
    }
    Recalculate(v);
    // Read before the commit, so the snapshot describes this write. Read afterwards, it could
    // already include a change from another window, which would then go unnoticed at the next
    // comparison.
    if (after)
        *after = kit::ReadVisitSeen(k);
    tx.commit();
    return done;
}

Outcome RemoveItems(const Visit& v, const QList<Chosen>& rows)
{
    const VisitDay& k = v.key;
    Outcome out;
    db::TransactionScope tx;
    RIMRESVMT visit;
    if (const std::optional<QString> stale = kit::StaleVisit(k, v.seen, &visit))
        return addxStale(*stale);
    addxReceipts receipts;
    addxHoldReceipts(k, receipts);
    // One paid receipt of added items blocks the removal of all chosen rows, even those not yet
    // applied.
    if (receipts.paidAdded) {
        out.ok = false;
        out.message = kPaidRefusal;
        return out;
    }
    for (const Chosen& c : rows) {
        // Counts every row passed in, including those skipped below; `done` lists only the ones
        // deleted.
        ++out.counted;
        RIMEXAMAT row;
        // An applied row keeps its order row; it goes back through the cancel.
        if (row.SelectByItem(k, c.EXMCOD) > 0 && row.USETYP.text() != QLatin1String("Y")) {
            RIMEXAMAT().Delete(k, c.EXMCOD);
            out.done << (c.name.isEmpty() ? c.EXMCOD : c.EXMCOD + QLatin1Char(' ') + c.name) +
                            QStringLiteral(" 자료가 삭제되었습니다.");
        }
    }
    out.totals = Recalculate(v);
    out.seen = kit::ReadVisitSeen(k);
    tx.commit();
    return out;
}

Outcome Apply(const Visit& v, const QList<Chosen>& rows, const QString& today, const QString& now, bool sendOrders)
{
    const VisitDay& k = v.key;
    Outcome out;
    QStringList ordered;
    {
        db::TransactionScope tx;
        // It writes charge rows: the turn before the visit, in the payments' order.
        RIMMAGAMT::TakeTurn();
        RIMRESVMT visit;
        if (const std::optional<QString> stale = kit::StaleVisit(k, v.seen, &visit))
            return addxStale(*stale);
        // Comes after the visit check, and before any write. It compares row by row with what the
        // window showed, so the message can name the items concerned.
        if (const std::optional<QString> changed = addxChosenChanged(k, rows))
            return addxStale(*changed);
        if (const std::optional<Outcome> open = addxOpenCard(k))
            return *open;
        for (const Chosen& c : rows) {
            if (c.USETYP == QLatin1String("Y"))
                continue;
            // The item is already ordered, so a second order row would duplicate it. Its chosen
            // row keeps its use flag, and its name is kept for the message used when nothing else
            // was applied.
            if (RIMEXAMMT().ListVisitRows(k, c.EXMCOD, c.SLIPCD) > 0) {
                ordered << c.name;
                continue;
            }
            IMEXAMMTRow item;
            k.into(item);
            item.ORDDAT = k.ORDDAT;
            item.ORDNUM = QStringLiteral("0");
            item.PKGCOD = v.PKGCOD;
            item.EXMCOD = c.EXMCOD;
            item.ROMCOD = c.ROOMCD;
            item.SLIPCD = c.SLIPCD;
            item.RSLTYP = c.RSLTYP;
            item.ADDTYP = QStringLiteral("Y");
            // The organ number chosen in AddItems travels in SPCNO2 of the order row.
            item.SPCNO2 = c.CELTYP;
            item.CUSTCD = v.CUSTCD;
            item.KNDTYP = c.KNDTYP;
            item.USETYP = QStringLiteral("Y");
            item.EXAMYY = v.EXAMYY;
            RIMEXAMMT().InsertWithNextOrderNumber(item);
            out.done << c.EXMCOD + QLatin1Char(' ') + c.name + QStringLiteral(" 자료가 적용 되었습니다.");
            // Must precede Recalculate, whose totals cover applied rows only; otherwise this
            // item's price would be missing from the visit and the receipt.
            RIMEXAMUT().UpdateUseFlag(k, k.ORDDAT, c.EXMCOD, QStringLiteral("Y"));
            ++out.counted;
        }
        if (out.counted == 0) {
            out.ok = false;
            out.message = QStringLiteral("선택된 자료가 없습니다.");
            // A marked item the visit already orders (a package item) is not added twice: say which.
            if (!ordered.isEmpty())
                out.message += QStringLiteral("\r\n\r\n") + ordered.join(QStringLiteral(", ")) +
                               QStringLiteral(" 검사는 이미 접수된 검사항목입니다.");
            return out;
        }
        // Has to use the row loaded by StaleVisit before any update. Reading the visit again after
        // Recalculate would make every difference in the charge row 0.
        const Totals before = addxStored(visit);
        out.totals = Recalculate(v);
        // Without a patient number on the visit, neither a charge row nor a receipt is written;
        // the order rows and totals still are.
        if (!visit.PATNUM.text().isEmpty()) {
            RIMMAGAMT().InsertWithNextOrderNumbers(
                {addxCharge(v, today, visit, QStringLiteral("추가검사 접수자료"), before, out.totals)});
            if (out.totals.personal > 0) {
                // The open receipt owes what no other receipt of the day was paid or owes.
                addxReceipts receipts;
                addxHoldReceipts(k, receipts);
                // With a personal total of 30000 and 10000 on a paid receipt, the open one owes
                // 20000. The floor at 0 keeps a receipt from going negative when the others
                // already carry more than the total.
                const qint64 owed = std::max<qint64>(0, out.totals.personal - receipts.others);
                if (receipts.open < 0) {
                    // A new receipt is made only for money still owed. Its PKGAMT of "0" matters
                    // later: Cancel uses it to tell such a receipt from one that also carries a
                    // package amount.
                    if (owed > 0)
                        RIMRECEMT().InsertWithNextNumber(keyed(k, IMRECEMTRow{.RECDAT = k.ORDDAT,
                                                                              .RECNUM = QStringLiteral("0"),
                                                                              .RCPTYP = QStringLiteral("N"),
                                                                              .STATUS = visit.STATUS,
                                                                              .INSUNO = visit.INSUNO,
                                                                              .PKGCOD = v.PKGCOD,
                                                                              .PKGAMT = QStringLiteral("0"),
                                                                              .CSTAMT = QStringLiteral("0"),
                                                                              .INSAMT = QStringLiteral("0"),
                                                                              .CADAMT = addxNum(out.totals.workplace),
                                                                              .PADAMT = addxNum(owed),
                                                                              .CASAMT = QStringLiteral("0"),
                                                                              .CARAMT = QStringLiteral("0"),
                                                                              .ADDTYP = QStringLiteral("Y"),
                                                                              .CUSTCD = v.CUSTCD}));
                } else {
                    // The existing unpaid receipt takes the new amount, replacing the old one
                    // rather than adding to it, since `owed` is computed from the full total. The
                    // "Y" marks it as carrying added items.
                    RIMRECEMT().UpdatePaidAmount(k, k.ORDDAT, receipts.rows.RECNUM[receipts.open], addxNum(owed),
                                                 QStringLiteral("Y"));
                }
            }
        }
        out.seen = kit::ReadVisitSeen(k);
        tx.commit();
    }
    if (!sendOrders || !his::Active())
        return out;
    // After the commit: the hospital system's own writes cannot be rolled back.
    const his::Step patient = his::RegisterPatient(k.PATNUM, v.PATNME, v.RESNO);
    // The apply is already committed here, so `ok` stays true and `totals` and `seen` remain
    // valid; only `message` reports that the hand-over stopped.
    if (!patient.ok) {
        out.message = patient.error;
        return out;
    }
    RIMEXAMMT items;
    // Read back from the stored order rows instead of `rows`, because the hand-over needs the
    // order numbers given at insertion. The list covers the visit, so it can hold more items than
    // this call applied.
    const int n = items.ListItemsBySlipGroup(k, QStringLiteral("AL"), QStringLiteral("Y"));
    for (int i = 0; i < n; ++i) {
        const QString ordnum = items.ORDNUM[i];
        const his::Step order = his::QueueOrder({.PATNUM = k.PATNUM,
                                                 .ORDDAT = k.ORDDAT,
                                                 .EXMSEQ = k.EXMSEQ,
                                                 .inOut = QStringLiteral("O"),
                                                 .specimenType = rcpt::ContainerCount(items.SPCTYP[i], items.SOUCOD[i]),
                                                 .ORDNUM = ordnum,
                                                 .SOUCOD = items.SOUCOD[i],
                                                 .SLPCD3 = items.SLPCD3[i],
                                                 .ROMCD3 = items.ROMCD3[i],
                                                 .SPCNO1 = items.SPCNO1[i],
                                                 .SPCOD3 = items.SPCOD3[i]},
                                                today, now);
        // Stops at the first failure. Orders queued in earlier rounds stay queued and keep their
        // progress mark.
        if (!order.ok) {
            out.message = order.error;
            return out;
        }
        // The first number is how many items were applied, the second the position in the
        // hand-over list. The last three values are filled by one arg call, so a percent sign in a
        // name is not taken for a placeholder.
        out.done << QStringLiteral("%1 ==> %2 : %3 %4 %5 자료가 처리되었습니다.")
                        .arg(out.counted)
                        .arg(i + 1)
                        .arg(v.PATNME, items.SOUCOD[i], items.SOUNME[i]);
        // The mark "A" is set only after the order was queued, so an order that failed is not
        // shown as handed over.
        if (RIMEXAMOT().SelectByOrder(k, ordnum, {}) > 0)
            RIMEXAMOT().UpdateProgress(k, ordnum, QStringLiteral("A"));
    }
    return out;
}

Outcome Cancel(const Visit& v, const QList<Chosen>& rows, const QString& today)
{
    const VisitDay& k = v.key;
    Outcome out;
    db::TransactionScope tx;
    RIMMAGAMT::TakeTurn();  // it deletes a receipt, then writes the charge rows
    RIMRESVMT visit;
    if (const std::optional<QString> stale = kit::StaleVisit(k, v.seen, &visit))
        return addxStale(*stale);
    if (const std::optional<Outcome> open = addxOpenCard(k))
        return *open;
    // Held: a payment of the open receipt at the same moment waits for this, or
    // came first and is read here as paid.
    addxReceipts receipts;
    addxHoldReceipts(k, receipts);
    // Checks the whole list before the first deletion: one started item refuses the entire cancel,
    // and focusRow gives its index in `rows`.
    for (int i = 0; i < rows.size(); ++i)
        if (RIMEXAMAT().ListStartedItems(k, k.ORDDAT, rows[i].EXMCOD) > 0) {
            out.ok = false;
            out.message = rows[i].name + QStringLiteral("이미 진행된 검사 내역입니다.\r\n\r\n추가검사를 취소 하실 수 없습니다.");
            out.focusRow = i;
            return out;
        }
    for (const Chosen& c : rows) {
        // A row without an order was never applied, so it is not touched here; RemoveItems handles
        // those.
        if (RIMEXAMMT().ListVisitRows(k, c.EXMCOD, c.SLIPCD) < 1)
            continue;
        RIMEXAMMT().Delete(k, {}, c.EXMCOD, {});
        // The chosen row goes together with its order, so the item disappears from the selection
        // instead of returning to USETYP "N". AddedTotals below then no longer counts it.
        RIMEXAMAT().Delete(k, c.EXMCOD);
        out.done << c.EXMCOD + QLatin1Char(' ') + c.name + QStringLiteral(" 자료가 삭제되었습니다.");
        ++out.counted;
    }
    if (out.counted == 0) {
        out.ok = false;
        out.message = QStringLiteral("선택된 자료가 없습니다.");
        return out;
    }
    const Totals before = addxStored(visit);
    // Computed after the deletions but not stored yet. With 30000 in items and 20000 paid,
    // cancelling 10000 leaves 20000 and passes, while cancelling 15000 leaves 15000, less than was
    // paid, and is refused.
    out.totals = AddedTotals(v);
    // An item the open receipt carries goes back at once; one whose money a paid
    // receipt carries goes back once that payment is cancelled: the items left
    // must still charge every won the paid receipts carry.
    if (receipts.paid > out.totals.personal) {
        out.ok = false;
        out.message = kPaidRefusal;
        // The counters were filled during the deletions; they are cleared so that the caller does
        // not report rows that are still there.
        out.counted = 0;
        out.done.clear();
        return out;  // the scope rolls the deletions back
    }
    // The open receipt owes what no other receipt of the day was paid or owes.
    const qint64 owed = std::max<qint64>(0, out.totals.personal - receipts.others);
    // Nothing is left for an unpaid receipt to carry, either because no personal amount remains or
    // because the other receipts cover it.
    if (owed < 1) {
        // The unpaid receipts of added items go; every other unpaid one stays, owing
        // no added money: the reception's, which took the added amount when an item
        // was applied (ADDTYP "Y") or when the visit was received again with its
        // items ordered (ADDTYP "N").
        bool openAdded = false;
        for (int i = 0; i < receipts.count; ++i) {
            if (receipts.rows.RCPTYP[i].trimmed() == QLatin1String("Y"))
                continue;
            const bool added = receipts.rows.ADDTYP[i].trimmed() == QLatin1String("Y");
            // An added receipt with no package amount exists only for added items and can be
            // deleted. One with a package amount still charges the reception itself, so it is kept
            // with its added amount set to 0.
            if (added && fmt::Whole(receipts.rows.PKGAMT[i]) == 0)
                openAdded = true;
            else if (added || fmt::Whole(receipts.rows.PADAMT[i]) != 0)
                RIMRECEMT().UpdatePaidAmount(k, k.ORDDAT, receipts.rows.RECNUM[i], QStringLiteral("0"),
                                             QStringLiteral("N"));
        }
        // Runs after the loop, and the order matters: receipts to be kept have had their mark
        // changed to "N" by then. Deleting first would also take a reception receipt still marked
        // "Y".
        if (openAdded)
            RIMRECEMT().DeleteUnpaid(k, k.ORDDAT, QStringLiteral("Y"));
    } else if (receipts.open < 0) {
        // Added money is still owed, but the day has no unpaid receipt to hold it, and a cancel
        // does not create one.
        out.ok = false;
        out.message = QStringLiteral("수납내역이 없습니다.\r\n\r\n수납내역을 확인해주세요!!!");
        out.counted = 0;
        out.done.clear();
        return out;  // the scope rolls the deletions back
    } else {
        // Writes the reduced amount: items of 30000 cut to 20000 with 5000 on other receipts leave
        // 15000 here.
        RIMRECEMT().UpdatePaidAmount(k, k.ORDDAT, receipts.rows.RECNUM[receipts.open], addxNum(owed),
                                     QStringLiteral("Y"));
    }
    // Updates directly instead of calling Recalculate, which skips the update when no applied rows
    // remain. After the last item is cancelled the visit must get zeros, not keep its former
    // amounts.
    RIMRESVMT().UpdateAddedAmounts(k, addxNum(out.totals.workplace), addxNum(out.totals.personal),
                                   addxNum(out.totals.insurer));
    if (!visit.PATNUM.text().isEmpty()) {
        RIMMAGAMT().InsertWithNextOrderNumbers(
            {addxCharge(v, today, visit, QStringLiteral("추가검사 취소자료"), before, out.totals)});
    }
    // Taken after the last write and before the commit, so the window can use it as v.seen for its
    // next action without a false stale refusal.
    out.seen = kit::ReadVisitSeen(k);
    tx.commit();
    return out;
}

}  // namespace addx
