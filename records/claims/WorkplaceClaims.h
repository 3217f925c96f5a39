#pragma once
// The writes of workplace billing, each in one transaction: the claimed amounts of
// unclaimed visits, a workplace claim with its visit stamps, its cancel, and the
// cancel of a tax invoice, its amount, its re-issue and the claims marked for it.
#include <QString>
#include <QStringList>
#include <vector>
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/VisitKey.h"

namespace claims {

// A listed visit and the amount it is claimed for (CRQAMT).
struct BilledVisit {
    VisitKey key;
    QString CRQAMT;
    // The visit as the billing list showed it; not `listed`: taken as stored.
    struct Shown {
        bool listed = false;
        QString PATNME, CRQNUM;
        qint64 CRQAMT = 0, workplaceAmount = 0;  // stored CRQAMT; CSTAMT + CADAMT
    } shown;
};

// A listed visit changed by another workstation since it was listed (claimed,
// cancelled or charged anew); nothing was written. message() is the clerk's
// text, naming each change.
class ClaimedMeanwhile : public db::Refusal {
public:
    using db::Refusal::Refusal;
};

// Inside the open transaction: holds the listed visits in key order (the order
// every writer of several visits takes) and compares each with what its list
// showed; raises ClaimedMeanwhile naming each change, `done` the refused
// action's words ("저장하지").
void holdAsListed(const std::vector<BilledVisit>& visits, const QString& done);
// The refusal naming each change of listed visits, as holdAsListed raises it.
ClaimedMeanwhile visitsChangedSinceListed(const QStringList& changes, const QString& done);

// Stores each visit's CRQAMT while it is unclaimed; claimed or vanished visits are
// left as they are. Returns the sum stored, as a whole number text; an amount that
// is no number is refused before anything is written (db::ConversionError).
// Listed visits are held first, in key order, and compared with what the list
// showed: one changed since raises ClaimedMeanwhile.
QString storeClaimedAmounts(const std::vector<BilledVisit>& visits);

// The claim of a workplace row, as written before its number is drawn: group "2",
// type "H", RECDAT and TAXNUM empty, TAXTYP and TOOTYP "N", TRQAMT 0. SAUPNO is
// the workplace the invoice goes to (the state payer for state-funded visits).
struct WorkplaceClaimDraft {
    QString REQDAT, CUSTCD, CSTAMT, REQAMT, REQCNT, EXMKND, PKGCOD, SAUPNO;
};
IMREQUMTRow workplaceClaimRow(const WorkplaceClaimDraft& draft);

// Draws today's next claim number, stamps the listed visits with it and REQDAT,
// and writes the claim, in one transaction; returns the number. A listed visit
// that no longer exists is skipped; one claimed meanwhile raises ClaimedMeanwhile
// and nothing is written. Listed visits are held and compared first, as
// storeClaimedAmounts does, before the number is drawn.
QString createWorkplaceClaim(const WorkplaceClaimDraft& draft, const std::vector<BilledVisit>& visits);

enum class CancelResult { Cancelled, Received, Invoiced, Missing };
// Cancels a current workplace claim: clears the stamps of every visit carrying
// its number and sets DELDAT/DELEID, in one transaction that holds the claim from
// its first statement. Refused, with nothing changed, when the claim carries a
// receipt date or is linked to a current tax invoice, or is cancelled or gone.
CancelResult cancelWorkplaceClaim(const QString& REQNUM, const QString& DELDAT, const QString& DELEID);

// A tax invoice as a screen showed it when the clerk chose to cancel it.
struct InvoiceSeen {
    bool known = false;  // false: the cancel takes the invoice as stored
    qint64 TAXAMT = 0;
    QString RECDAT;
    int reissues = -1;  // the current invoices re-issued from it; -1: not compared
};
enum class InvoiceCancelResult { Cancelled, Received, Missing, Changed, Closed };
struct InvoiceCancel {
    InvoiceCancelResult result = InvoiceCancelResult::Missing;
    QString message;  // the refusal in the clerk's words; empty when cancelled
};
// Cancels a current tax invoice with the reason REMARK, unlinking the claims it
// was issued from, in one transaction that holds the invoice from its first
// statement. Refused, with nothing changed, while it has current receipts or,
// unless it is an adjustment invoice (SAVTYP "2", received when made), a receipt
// date; while the daily closing's claims tab has it closed (Closed, naming the
// closing); when it is cancelled or gone (Missing), or no longer as `seen` showed
// it (Changed).
InvoiceCancel cancelTaxInvoice(const QString& TAXDAT, const QString& TAXNUM, const QString& REMARK,
                               const QString& DELDAT, const QString& DELEID, const InvoiceSeen& seen = {});

// A change to a tax invoice as a screen showed it.
struct InvoiceWrite {
    bool written = false;
    QString message;         // the refusal in the clerk's words; empty when written
    QString TAXDAT, TAXNUM;  // a re-issue: the invoice it wrote
};
// Stores TAXAMT on the current invoice, in one transaction that holds it from its
// first statement. Refused, with nothing written, when it is cancelled or gone or
// no longer as `seen` showed it.
InvoiceWrite amendTaxAmount(const QString& TAXDAT, const QString& TAXNUM, qint64 TAXAMT, const InvoiceSeen& seen);
// Writes today's adjustment invoice for `amount` from the current invoice
// (RIMREQTMT::Reissue), in one transaction that holds that invoice from its first
// statement; refused as amendTaxAmount is, and when another workstation
// re-issued from it (or cancelled such an invoice) since `seen`.
InvoiceWrite reissueTaxInvoice(const QString& TAXDAT, const QString& TAXNUM, qint64 amount, const InvoiceSeen& seen);

// Why the invoice is no longer as `seen` showed it (cancelled, gone or changed),
// in the clerk's words, `by` and `notDone` the action's words ("인쇄로",
// "인쇄하지"); empty when it is as shown. For an action outside the database (a
// print) that is checked before it starts; nothing is written.
QString invoiceNotAsSeen(const QString& TAXDAT, const QString& TAXNUM, const InvoiceSeen& seen, const QString& by,
                         const QString& notDone);

// Marks the listed claims of the group for the next invoice (`selected`) or takes
// the mark back, in one transaction that holds them first: when another
// workstation cancelled, invoiced, marked, unmarked or re-priced one since the
// list, ClaimsChangedSinceListed names each change and nothing is written.
void markClaimsForInvoice(const QString& REQGRP, const std::vector<RIMREQTMT::ListedClaim>& claims, bool selected);

// The harmful-factor packages named on a tax invoice: the general and special
// packages of the received or judged visits of each current claim of group "2"
// linked to the invoice (to the one it was made from, for an adjustment), by
// that claim's own workplace; by package code, each name once.
QStringList packagesOfInvoiceClaims(const QString& TAXDAT, const QString& TAXNUM);

// What a clerk is shown when a cancel is refused.
inline const QString kClaimReceivedMessage =
    QStringLiteral("이미 수납이 완료되었습니다.\n\n기간별 매출대장에서 수납취소를 하신 후 전표취소를 하시고\n\n"
                   "사업장청구를 취소 하실 수 있습니다.");
// A claim on a current tax invoice not yet paid: the invoice goes first.
inline const QString kClaimInvoicedMessage =
    QStringLiteral("이미 세금계산서가 발행되었습니다.\n\n세금계산서 발행에서 전표취소를 하신 후 "
                   "사업장청구를 취소 하실 수 있습니다.");
inline const QString kInvoiceReceivedMessage = QStringLiteral(
    "이미 수납이 완료되었습니다.\n\n기간별 매출대장에서 수납취소를 하신 후 전표취소를 하실 수 있습니다.");
inline const QString kClaimedMeanwhileMessage =
    QStringLiteral("다른 청구에 포함된 수진자가 있어 청구하지 않았습니다.\n\n다시 조회하여 확인하여 주세요!!!");

}  // namespace claims
