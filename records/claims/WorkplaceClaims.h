#pragma once
// The writes of workplace billing, each in one transaction: the claimed amounts of
// unclaimed visits, a workplace claim with its visit stamps, its cancel, and the
// cancel of a tax invoice.
#include <QString>
#include <QStringList>
#include <vector>
#include "records/claims/RIMREQUMT.h"

namespace claims {

// A listed visit and the amount it is claimed for (CRQAMT).
struct BilledVisit {
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ;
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
class ClaimedMeanwhile : public db::DbError {
public:
    using db::DbError::DbError;
};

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
// its number and sets DELDAT/DELEID, in one transaction. Refused, with nothing
// changed, when the claim carries a receipt date or is linked to a current tax
// invoice.
CancelResult cancelWorkplaceClaim(const QString& REQNUM, const QString& DELDAT, const QString& DELEID);

// A tax invoice as a screen showed it when the clerk chose to cancel it.
struct InvoiceSeen {
    bool known = false;  // false: the cancel takes the invoice as stored
    qint64 TAXAMT = 0;
    QString RECDAT;
};
enum class InvoiceCancelResult { Cancelled, Received, Missing, Changed };
struct InvoiceCancel {
    InvoiceCancelResult result = InvoiceCancelResult::Missing;
    QString message;  // the refusal in the clerk's words; empty when cancelled
};
// Cancels a current tax invoice with the reason REMARK, unlinking the claims it
// was issued from, in one transaction that holds the invoice from its first
// statement. Refused, with nothing changed, while it has current receipts or,
// unless it is an adjustment invoice (SAVTYP "2", received when made), a receipt
// date; when it is cancelled or gone (Missing), or no longer as `seen` showed it
// (Changed).
InvoiceCancel cancelTaxInvoice(const QString& TAXDAT, const QString& TAXNUM, const QString& REMARK,
                               const QString& DELDAT, const QString& DELEID, const InvoiceSeen& seen = {});

// The harmful-factor packages named on a tax invoice: the general and special
// packages of the received or judged visits of each current claim of group "2"
// linked to the invoice (to the one it was made from, for an adjustment), by
// that claim's own workplace; by package code, each name once.
QStringList packagesOfInvoiceClaims(const QString& TAXDAT, const QString& TAXNUM);

// What a clerk is shown when a cancel is refused.
inline const QString kClaimReceivedMessage =
    QStringLiteral("이미 수납이 완료되었습니다.\n\n기간별 매출대장에서 수납취소를 하신 후 전표취소를 하시고\n\n"
                   "사업장청구를 취소 하실 수 있습니다.");
inline const QString kInvoiceReceivedMessage = QStringLiteral(
    "이미 수납이 완료되었습니다.\n\n기간별 매출대장에서 수납취소를 하신 후 전표취소를 하실 수 있습니다.");
inline const QString kClaimedMeanwhileMessage =
    QStringLiteral("다른 청구에 포함된 수진자가 있어 청구하지 않았습니다.\n\n다시 조회하여 확인하여 주세요!!!");

}  // namespace claims
