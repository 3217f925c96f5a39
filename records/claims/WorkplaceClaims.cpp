/*
 * Stores, claims, cancels and invoices workplace billing, with each action in a single transaction
 * that holds its rows before comparing them with what the clerk's list or screen showed.
 * Differences are gathered as Korean sentences and end the action by an exception or a refusal
 * value before commit, and a scope left without commit writes nothing. Visits are held before
 * claims, so that saves needing both take them in the same order. Visits, claims and invoices are
 * tied by texts: a visit carries its claim's number, and a claim carries the invoice's date and
 * number joined into one link.
 */
#include "records/claims/WorkplaceClaims.h"
#include <QHash>
#include <algorithm>
#include <map>
#include "platform/core/Amount.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimChanges.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

namespace claims {

namespace {

// The column and table names passed along let a refused amount be reported against the stored
// column it was meant for.
qint64 wholeAmount(const QString& text)
{
    return db::storedAmount(text, QStringLiteral("CRQAMT"), QStringLiteral("IMRESVMT"));
}

// Tells a vanished visit from one that is still there when a stamp has changed no row.
bool visitExists(const BilledVisit& v)
{
    return RIMRESVMT().SelectByKey(v.key) > 0;
}

}  // namespace

ClaimedMeanwhile visitsChangedSinceListed(const QStringList& changes, const QString& done)
{
    return ClaimedMeanwhile(changedSinceListed(QStringLiteral("수진자의 자료가"), done, changes));
}

// Opens no transaction of its own, so the caller's scope must already be open for the holds to
// last until the caller's writes. Visits not marked `listed` are neither held nor compared here.
void holdAsListed(const std::vector<BilledVisit>& visits, const QString& done)
{
    // Pointers into `visits`, valid for this call because the caller's vector is not changed;
    // sorting them leaves the caller's order alone.
    std::vector<const BilledVisit*> order;
    std::vector<VisitKey> keys;
    for (const BilledVisit& v : visits)
        if (v.shown.listed) {
            order.push_back(&v);
            keys.push_back(v.key);
        }
    RIMRESVMT held;
    const int n = held.HoldInKeyOrder(keys);
    // Rows are found again by the full six-part key, since a vanished visit leaves fewer held rows
    // than keys and positions no longer match.
    QHash<VisitKey, int> rowOf;
    for (int i = 0; i < n; ++i)
        rowOf.insert({.PATNUM = held.PATNUM[i],
                      .EXMDAT = held.EXMDAT[i],
                      .EXMSBK = held.EXMSBK[i],
                      .EXMTYP = held.EXMTYP[i],
                      .EXMKND = held.EXMKND[i],
                      .EXMSEQ = held.EXMSEQ[i]},
                     i);
    // The changes are named in key order, as the visits were held.
    std::sort(order.begin(), order.end(),
              [](const BilledVisit* a, const BilledVisit* b) { return a->key < b->key; });
    QStringList changes;
    for (const BilledVisit* v : order) {
        const QString who = v->shown.PATNME + u'(' + v->key.PATNUM + u')';
        const int i = rowOf.value(v->key, -1);
        // There is no row left to compare, so the missing visit is reported by this one line.
        if (i < 0) {
            changes << who + QStringLiteral(": 검진 자료가 없어졌습니다.");
            continue;
        }
        // Only B and D pass as billable; C is worded as a cancelled reception and every other
        // status as not being reception data.
        const QString status = held.STATUS[i].trimmed();
        if (status != QLatin1String("B") && status != QLatin1String("D"))
            changes << who + (status == QLatin1String("C") ? QStringLiteral(": 접수가 취소되었습니다.")
                                                             : QStringLiteral(": 접수 자료가 아닙니다."));
        // Both sides are trimmed, so a blank-padded empty number equals an empty one and is shown
        // as 없음.
        const QString crqnum = held.CRQNUM[i].trimmed();
        if (crqnum != v->shown.CRQNUM.trimmed())
            changes << who + QStringLiteral(": 청구번호 %1 → %2")
                                 .arg(v->shown.CRQNUM.trimmed().isEmpty() ? QStringLiteral("없음") : v->shown.CRQNUM,
                                      crqnum.isEmpty() ? QStringLiteral("없음") : crqnum);
        const qint64 claimed = fmt::Whole(held.CRQAMT[i]);
        if (claimed != v->shown.CRQAMT)
            changes << who + QStringLiteral(": 청구금액 %1 → %2").arg(wonText(v->shown.CRQAMT), wonText(claimed));
        // Only the sum is compared: 30000 + 5000 listed as 35000 still matches when stored as
        // 25000 + 10000, while 30000 + 6000 is reported as 35000 → 36000.
        const qint64 workplace = fmt::Whole(held.CSTAMT[i]) + fmt::Whole(held.CADAMT[i]);
        if (workplace != v->shown.workplaceAmount)
            changes << who +
                           QStringLiteral(": 사업장금액 %1 → %2").arg(wonText(v->shown.workplaceAmount), wonText(workplace));
    }
    // Thrown after the whole loop, so the clerk sees the changes of all listed visits at once.
    if (!changes.isEmpty())
        throw visitsChangedSinceListed(changes, done);
}

QString storeClaimedAmounts(const std::vector<BilledVisit>& visits)
{
    // Every amount is converted before the transaction opens, so one bad text stops the save with
    // no row held or written. The entries stay parallel to `visits` and are read by the same index
    // below.
    std::vector<qint64> amounts;
    amounts.reserve(visits.size());
    for (const BilledVisit& v : visits)
        amounts.push_back(wholeAmount(v.CRQAMT));
    qint64 sum = 0;
    db::TransactionScope tx;
    holdAsListed(visits, QStringLiteral("저장하지"));
    RIMRESVMT visit;
    for (size_t i = 0; i < visits.size(); ++i) {
        const BilledVisit& v = visits[i];
        // An update that changes no row means the visit is claimed or gone; its amount stays out
        // of the sum. With 10000 and 20000 given and the second visit claimed, the result is
        // "30000" less 20000, that is "10000".
        if (visit.UpdateUnclaimedAmount(v.key,
                                        QString::number(amounts[i])) > 0)
            sum += amounts[i];
    }
    tx.commit();
    return QString::number(sum);
}

IMREQUMTRow workplaceClaimRow(const WorkplaceClaimDraft& d)
{
    IMREQUMTRow r;
    r.REQGRP = QStringLiteral("2");
    r.REQDAT = d.REQDAT;
    r.REQTYP = QStringLiteral("H");
    r.CUSTCD = d.CUSTCD;
    r.CSTAMT = d.CSTAMT;
    r.REQAMT = d.REQAMT;
    r.REQCNT = d.REQCNT;
    r.EXMKND = d.EXMKND;
    r.PKGCOD = d.PKGCOD;
    r.SAUPNO = d.SAUPNO;
    r.TAXTYP = QStringLiteral("N");
    r.TOOTYP = QStringLiteral("N");
    r.TRQAMT = QStringLiteral("0");
    return r;
}

QString createWorkplaceClaim(const WorkplaceClaimDraft& draft, const std::vector<BilledVisit>& visits)
{
    db::TransactionScope tx;
    // Comes before the number is drawn, so a list that is out of date is refused without touching
    // the claim table.
    holdAsListed(visits, QStringLiteral("청구하지"));
    RIMREQUMT claim;
    claim.InsertWithNextNumber(workplaceClaimRow(draft));
    // The number exists only after the insert, which is why the claim is written before its visits
    // are stamped.
    const QString reqnum = claim.REQNUM.text();
    RIMRESVMT visit;
    for (const BilledVisit& v : visits) {
        // No row stamped has two causes: a visit that is gone is passed over, while one that still
        // exists belongs to another claim and the throw undoes the new claim and the stamps made
        // so far. Visits not marked `listed` are first checked here.
        if (visit.StampUnclaimedCompanyClaim(v.key, reqnum,
                                             draft.REQDAT) > 0)
            continue;
        if (visitExists(v))
            throw ClaimedMeanwhile(kClaimedMeanwhileMessage);
    }
    tx.commit();
    return reqnum;
}

CancelResult cancelWorkplaceClaim(const QString& reqnum, const QString& deldat, const QString& deleid)
{
    db::TransactionScope tx;
    // The claim's visits before the claim, the order of every save that holds both.
    RIMRESVMT().HoldClaimVisits(reqnum, QStringLiteral("CST"));
    RIMREQUMT claim;
    // The hold also loads the claim's columns, which the checks below read. All refusals return
    // before the first write.
    if (claim.HoldByKey(QStringLiteral("2"), reqnum) <= 0 || !claim.DELDAT.text().isEmpty())
        return CancelResult::Missing;
    if (!claim.RECDAT.text().trimmed().isEmpty())
        return CancelResult::Received;
    // The link is the invoice date in its first 8 characters and the invoice number in the rest: a
    // 12-character link splits into 8 and 4. A link whose invoice is cancelled or not found does
    // not block the cancel.
    const QString link = claim.TAXNUM.text().trimmed();
    if (!link.isEmpty()) {
        RIMREQTMT invoice;
        if (invoice.SelectByKey(link.left(8), link.mid(8)) > 0 && invoice.DELDAT.text().trimmed().isEmpty())
            return CancelResult::Invoiced;
    }
    // Stamps and claim change under the same commit, so no visit is left carrying the number of a
    // cancelled claim.
    RIMRESVMT().ClearCompanyClaimStamps(reqnum);
    claim.Cancel(QStringLiteral("2"), reqnum, deldat, deleid);
    tx.commit();
    return CancelResult::Cancelled;
}

namespace {

// Gives an empty date a visible word in the "old → new" texts.
QString ymdOrNone(const QString& ymd)
{
    return ymd.trimmed().isEmpty() ? QStringLiteral("없음") : ymd.trimmed();
}

// Inside the open transaction: holds the invoice; the refusal in the clerk's
// words when it is cancelled or gone, else empty. `by`: the action as the means
// ("전표수정으로").
QString holdCurrentInvoice(RIMREQTMT& invoice, const QString& taxdat, const QString& taxnum, const QString& by)
{
    // On success `invoice` holds the row's columns, which the callers go on to compare and read.
    if (invoice.HoldByKey(taxdat, taxnum) > 0 && invoice.DELDAT.text().trimmed().isEmpty())
        return {};
    return QStringLiteral("조회한 뒤에 다른 곳에서 전표 %1-%2가 취소되었습니다. 이 %3 바뀐 자료는 없습니다.")
               .arg(taxdat, taxnum, by) +
           kListedAgain;
}

// The held invoice against what the screen showed: the refusal naming each
// change, or empty when it is as shown. `notDone`: the refused action ("수정하지").
QString invoiceChanged(const RIMREQTMT& invoice, const InvoiceSeen& seen, const QString& notDone,
                       int reissuesNow = -1)
{
    // A caller that showed no invoice data passes `known` false and takes the row as stored.
    if (!seen.known)
        return {};
    QStringList changes;
    const qint64 amount = fmt::Whole(invoice.TAXAMT.text());
    if (amount != seen.TAXAMT)
        changes << QStringLiteral("매출금액: %1 → %2").arg(wonText(seen.TAXAMT), wonText(amount));
    if (invoice.RECDAT.text().trimmed() != seen.RECDAT.trimmed())
        changes << QStringLiteral("수납일자: %1 → %2").arg(ymdOrNone(seen.RECDAT), ymdOrNone(invoice.RECDAT.text()));
    // Compared only when both counts are given; -1 on either side switches it off. A count seen as
    // 1 and now 2 is a change, and so is a drop to 0.
    if (seen.reissues >= 0 && reissuesNow >= 0 && reissuesNow != seen.reissues)
        changes << QStringLiteral("이 전표에서 발행한 전표: %1건 → %2건").arg(seen.reissues).arg(reissuesNow);
    if (changes.isEmpty())
        return {};
    return changedSinceListed(QStringLiteral("전표 %1-%2가").arg(invoice.TAXDAT.text(), invoice.TAXNUM.text()), notDone,
                              changes);
}

}  // namespace

InvoiceCancel cancelTaxInvoice(const QString& taxdat, const QString& taxnum, const QString& remark,
                               const QString& deldat, const QString& deleid, const InvoiceSeen& seen)
{
    db::TransactionScope tx;
    RIMREQTMT invoice;
    // The checks run in a fixed order: missing, received, closed, changed. An invoice paid since
    // it was shown is therefore refused as received, not as changed.
    if (QString gone = holdCurrentInvoice(invoice, taxdat, taxnum, QStringLiteral("전표취소로")); !gone.isEmpty())
        return {InvoiceCancelResult::Missing, gone};
    RIMREQTAT receipts;
    receipts.SumByTaxInvoice(taxdat, taxnum);
    // Tests whether a sum came back, not its size: receipts that add up to "0" still block the
    // cancel.
    const bool hasReceipts = !receipts.RECAMT.text().isEmpty() || !receipts.VATAMT.text().isEmpty();
    // An adjustment invoice has a receipt date from the start, so for it only actual receipts
    // count.
    const bool adjustment = invoice.SAVTYP.text() == QLatin1String("2");
    if (hasReceipts || (!adjustment && !invoice.RECDAT.text().trimmed().isEmpty()))
        return {InvoiceCancelResult::Received, kInvoiceReceivedMessage};
    if (const auto closed = closedUnitsRefusal({taxdat + taxnum}, {invoice.MAGDAT.text()}, QStringLiteral("전표")))
        return {InvoiceCancelResult::Closed, closed->words};
    if (QString changed = invoiceChanged(invoice, seen, QStringLiteral("취소하지")); !changed.isEmpty())
        return {InvoiceCancelResult::Changed, changed};
    invoice.CancelWithClaimLinks(taxdat, taxnum, remark, deldat, deleid);
    tx.commit();
    return {InvoiceCancelResult::Cancelled, {}};
}

InvoiceWrite amendTaxAmount(const QString& taxdat, const QString& taxnum, qint64 taxamt, const InvoiceSeen& seen)
{
    db::TransactionScope tx;
    RIMREQTMT invoice;
    // The comparison runs only on an invoice that was held; otherwise the first refusal stands.
    QString refusal = holdCurrentInvoice(invoice, taxdat, taxnum, QStringLiteral("전표수정으로"));
    if (refusal.isEmpty())
        refusal = invoiceChanged(invoice, seen, QStringLiteral("수정하지"));
    if (!refusal.isEmpty())
        return {.written = false, .message = refusal, .TAXDAT = {}, .TAXNUM = {}};
    invoice.UpdateTaxAmount(taxdat, taxnum, QString::number(taxamt));
    tx.commit();
    return {.written = true, .message = {}, .TAXDAT = taxdat, .TAXNUM = taxnum};
}

InvoiceWrite reissueTaxInvoice(const QString& taxdat, const QString& taxnum, qint64 amount, const InvoiceSeen& seen)
{
    db::TransactionScope tx;
    RIMREQTMT invoice;
    QString refusal = holdCurrentInvoice(invoice, taxdat, taxnum, QStringLiteral("전표생성으로"));
    if (refusal.isEmpty()) {
        // Two re-issues from one invoice meet at its hold; the later counts the earlier's.
        RIMREQTMT reissued;
        // Counted after the hold, under the same joined date and number that claims use as their
        // link.
        reissued.CountReissues(taxdat + taxnum);
        refusal = invoiceChanged(invoice, seen, QStringLiteral("전표를 생성하지"), reissued.REQCNT.text().toInt());
    }
    if (!refusal.isEmpty())
        return {.written = false, .message = refusal, .TAXDAT = {}, .TAXNUM = {}};
    // A separate object receives the new invoice, so its date and number can be returned while
    // `invoice` keeps the source row.
    RIMREQTMT made;
    made.Reissue(taxdat, taxnum, QString::number(amount));
    tx.commit();
    return {.written = true, .message = {}, .TAXDAT = made.TAXDAT.text(), .TAXNUM = made.TAXNUM.text()};
}

// The hold ends with this call, so the answer describes the invoice at that moment only and does
// not keep it unchanged during the action that follows.
QString invoiceNotAsSeen(const QString& taxdat, const QString& taxnum, const InvoiceSeen& seen, const QString& by,
                         const QString& notDone)
{
    db::TransactionScope tx;  // ends unwritten
    RIMREQTMT invoice;
    const QString gone = holdCurrentInvoice(invoice, taxdat, taxnum, by);
    return gone.isEmpty() ? invoiceChanged(invoice, seen, notDone) : gone;
}

void markClaimsForInvoice(const QString& reqgrp, const std::vector<RIMREQTMT::ListedClaim>& listed, bool selected)
{
    QStringList numbers;
    for (const RIMREQTMT::ListedClaim& c : listed)
        numbers << c.REQNUM;
    db::TransactionScope tx;
    RIMREQUMT held;
    const int n = held.HoldListed(reqgrp, numbers);
    // Held rows are matched by claim number, not by position, as a claim that is gone returns no
    // row.
    QHash<QString, int> rowOf;
    for (int i = 0; i < n; ++i)
        rowOf.insert(held.REQNUM[i].trimmed(), i);
    QStringList changes;
    for (const RIMREQTMT::ListedClaim& c : listed) {
        const int i = rowOf.value(c.REQNUM, -1);
        const QString deldat = held.DELDAT[i], taxnum = held.TAXNUM[i];
        // The last argument is the opposite of the mark about to be written: claims being marked
        // are expected unmarked, and the reverse.
        if (const QString why = claimNoLongerListed(c.REQNUM, i >= 0, deldat, taxnum, held.TAXTYP[i], !selected);
            !why.isEmpty())
            changes << why;
        // A claim gone, cancelled or invoiced elsewhere is named by that alone.
        if (i >= 0 && deldat.trimmed().isEmpty() && taxnum.trimmed().isEmpty())
            claimAmountChanges(changes, c, fmt::Whole(held.REQAMT[i]), fmt::Whole(held.REQCNT[i]));
    }
    // Every claim is checked before the first update, so one changed claim stops the whole
    // selection.
    if (!changes.isEmpty())
        throw ClaimsChangedSinceListed(changes, selected ? QStringLiteral("세금계산서 발행 자료에 등록하지")
                                                         : QStringLiteral("세금계산서 발행 자료에서 삭제하지"));
    for (const RIMREQTMT::ListedClaim& c : listed)
        RIMREQUMT().UpdateTaxLink(reqgrp, c.REQNUM, selected ? QStringLiteral("Y") : QStringLiteral("N"), {});
    tx.commit();
}

QStringList packagesOfInvoiceClaims(const QString& taxdat, const QString& taxnum)
{
    // An adjustment invoice bills the claims of the invoice it was made from.
    QString link = taxdat + taxnum;
    // The day's invoices are listed and the wanted one picked by number; without a TAXNO2 the
    // invoice's own link is kept.
    RIMREQUMT invoices;
    const int k = invoices.ListTaxInvoices(QString(), taxdat, taxdat, QString(), QString());
    for (int i = 0; i < k; ++i)
        if (invoices.TAXNUM[i] == taxnum && !invoices.TAXNO2[i].trimmed().isEmpty())
            link = invoices.TAXNO2[i].trimmed();
    RIMREQUMT claim;
    const int n = claim.ListByTaxInvoice(QStringLiteral("2"), link, QStringLiteral("NUM"));
    // Keyed by code, which sorts the packages and keeps the first name met for a code that several
    // claims share.
    std::map<QString, QString> byCode;
    for (int i = 0; i < n; ++i) {
        RIMRESVPT lines;
        const int m = lines.ListPackagesOfCompanyClaim(claim.REQNUM[i], claim.CUSTCD[i]);
        for (int k = 0; k < m; ++k)
            byCode.emplace(lines.PKGCOD[k], lines.PKGNME[k]);
    }
    // Different codes may share a name: 01 A, 02 B, 03 A gives A, B.
    QStringList names;
    for (const auto& [code, name] : byCode)
        if (!names.contains(name))
            names << name;
    return names;
}

}  // namespace claims
