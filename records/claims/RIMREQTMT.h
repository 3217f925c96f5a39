#pragma once
#include "platform/db/Declare.h"
#include "platform/db/Errors.h"

#include <QStringList>
#include <optional>
#include <vector>

// Tax invoices IMREQTMT: one bill to a workplace for its workplace claims, keyed by
// the write date TAXDAT and the serial TAXNUM of that date (four digits, "0001"
// first; cancelled invoices keep theirs). SAUPNO and CUSTCD name the workplace,
// REQNUM the last claim billed, REQGRP the claims' group. REQAMT and REQCNT are
// the billed claims' sums, TAXAMT the invoiced amount (negative on a minus
// invoice), VATAMT and RECAMT the fees and amounts of its current receipts; RECDAT
// is set once it is fully received, RECPID or MISUID names who saved the last
// receipt with or without a deposit date, CLODAT the workplace's closure date.
// PRNDAT, PRNTID and PRNCNT stamp the first print. TAXNO2 is the link the billed
// claims carry in their TAXNUM: TAXDAT + TAXNUM of an invoice issued from claims
// (SAVTYP "1"), the link of the invoice it was made from on a re-issue ("2").
// DELDAT/DELEID mark a cancelled invoice (REMARK the reason), MAGDAT/MAGAID its
// closing; MISTXT is the ledger's remark on what is outstanding.
// clang-format off
#define IMREQTMT_COLUMNS(X)                                                                                     \
    X(TAXDAT, T8) X(TAXNUM, T4) X(SAUPNO, T20) X(REQNUM, T12) X(CUSTCD, T10) X(REQAMT, N) X(TAXAMT, N)          \
    X(VATAMT, N) X(REQCNT, T10) X(REMARK, T200) X(RECAMT, N) X(RECDAT, T8) X(RECPID, T20) X(MISUID, T20)        \
    X(CLODAT, T8) X(PRNDAT, T8) X(PRNTID, T20) X(PRNCNT, T10) X(DELDAT, T8) X(DELEID, T20) X(RECTYP, T2)        \
    X(MAGDAT, T8) X(SAVTYP, T1) X(TAXNO2, T12) X(MAGAID, T20) X(REQGRP, T2) X(MISTXT, L)
// clang-format on
QVS_DECLARE_TABLE(IMREQTMT, IMREQTMT_COLUMNS);

// The claims an invoice was to be issued from (or to be marked for it) are no
// longer as the screen listed them: nothing was written. message() is the clerk's
// text, `notDone` the action's words ("전표를 생성하지"); `changes` one line per
// claim.
class ClaimsChangedSinceListed : public db::Refusal {
public:
    explicit ClaimsChangedSinceListed(const QStringList& changes,
                                      const QString& notDone = QStringLiteral("전표를 생성하지"));
    QStringList changes;
};

// The tax-invoice record class: the invoice's own operations, the sales-ledger
// queries and the closing queries. Reads of one invoice fill TAXDAT to SAVTYP but
// MAGDAT. Writers convert REQAMT, TAXAMT, VATAMT and RECAMT to numbers before
// anything runs (db::ConversionError for an empty or non-numeric one) and return 0,
// also when no row matches; every update is keyed by TAXDAT and TAXNUM and reaches
// cancelled invoices too.
class RIMREQTMT : public IMREQTMTRecord {
public:
    // Result columns of the ledger and closing queries.
    QVS_FIELD(REDAMT);
    QVS_FIELD(TAXDT2);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(ORDDT2);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(CEONME);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(MISAMT);
    QVS_FIELD(UPJONM);
    QVS_FIELD(TAXTYP);
    QVS_FIELD(REQKND);
    QVS_FIELD(FILENM);
    QVS_FIELD(RECNUM);
    QVS_FIELD(USETYP);
    QVS_FIELD(RECNO2);
    QVS_FIELD(URQNUM);
    QVS_FIELD(GRPTYP);
    QVS_FIELD(REQMAG);

    // The invoice, current or cancelled.
    int SelectByKey(const QString& TAXDAT, const QString& TAXNUM);
    // SelectByKey's read, with the closing stamp MAGDAT, that holds the invoice's
    // row until the open transaction ends: one statement, only inside a transaction.
    int HoldByKey(const QString& TAXDAT, const QString& TAXNUM);
    // The highest TAXNUM of the date, cancelled invoices included, into TAXNUM (empty
    // when none); always 1.
    int MaxTaxNumber(const QString& TAXDAT);
    // The current invoices written from TAXDAT to TAXDT2 (both included), of the
    // workplace CUSTCD and the group REQGRP when given, by key: the fields of
    // SelectByKey but CLODAT.
    int ListByDate(const QString& TAXDAT, const QString& TAXDT2, const QString& CUSTCD, const QString& REQGRP);
    // The first and last examination date of the received or judged visits billed
    // through the current invoice, into TAXDAT and TAXDT2 (one element each, empty
    // when none); always 1. Target "CST": the visits of its group "2" claims by their
    // workplace claim stamp CRQNUM; any other target by URQNUM.
    int ExamDateRange(const QString& TAXDAT, const QString& TAXNUM, const QString& target);

    // TAXDAT to SAVTYP of the row but MAGDAT, with TAXNO2 and REQGRP; the key is
    // required (db::DbError otherwise). Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next TAXNUM of the row's TAXDAT (the row's TAXNUM is ignored),
    // put into TAXNUM: drawn and written under the table's lock, inside the caller's
    // transaction when one is open. After "9999" claims::NumbersExhausted; nothing
    // is written. Place "DN": the copy database.
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // Issues the invoice written on TAXDAT for the workplace CUSTCD (business number
    // SAUPNO) from its current numbered claims of the group claimed from REQDAT to
    // REQDT2 that are marked for invoicing (TAXTYP "Y") and carry no invoice: in one
    // transaction the next number is drawn, each claim gets the link TAXDAT +
    // TAXNUM and the invoice is written with the claims' sums of REQAMT (also
    // TAXAMT) and REQCNT, REQNUM of the last claim in the order of the uninvoiced
    // list, REQGRP the group, VATAMT and RECAMT 0, RECTYP "1", SAVTYP "1". TAXDAT
    // and TAXNUM go into their fields. Without such a claim, or when anything fails,
    // nothing is written (db::DbError).
    //
    // With `listed` (the claims the issuing screen showed for the next invoice),
    // the claims are held, in the invoice numbers' turn, and compared with it: when
    // another workstation invoiced, took back, cancelled or changed one since, or
    // marked another, ClaimsChangedSinceListed names each change and nothing is
    // written.
    struct ListedClaim {
        QString REQNUM;
        qint64 REQAMT = 0, REQCNT = 0;
    };
    int IssueFromClaims(const QString& TAXDAT, const QString& REQGRP, const QString& REQDAT, const QString& REQDT2,
                        const QString& CUSTCD, const QString& SAUPNO,
                        const std::optional<std::vector<ListedClaim>>& listed = std::nullopt);
    // A new invoice written today from the invoice TAXDAT/TAXNUM for `amount` (a
    // minus invoice: the amount with "-" in front): its SAUPNO, CUSTCD, REQNUM,
    // REQCNT, TAXNO2 and REQGRP; REQAMT, TAXAMT and RECAMT the amount, VATAMT 0,
    // RECDAT today (it is received when made), RECPID the login user, RECTYP "1",
    // SAVTYP "2"; under the next number of today, put with today into TAXDAT and
    // TAXNUM. A missing invoice is refused in words (db::DbError).
    int Reissue(const QString& TAXDAT, const QString& TAXNUM, const QString& amount);
    // The current invoices re-issued from the link (SAVTYP "2" carrying it in
    // TAXNO2), counted into REQCNT; always 1.
    int CountReissues(const QString& TAXNO2);
    // REMARK (the reason), DELDAT and DELEID, with the edit stamps.
    int Cancel(const QString& TAXDAT, const QString& TAXNUM, const QString& REMARK, const QString& DELDAT,
               const QString& DELEID);
    // Cancel, in one transaction with clearing the link of the current claims that
    // the invoice was issued from (only when it was: SAVTYP "1" and its own link), so
    // that a cancelled re-issue leaves the claims of the invoice it was made from.
    int CancelWithClaimLinks(const QString& TAXDAT, const QString& TAXNUM, const QString& REMARK,
                             const QString& DELDAT, const QString& DELEID);
    // With the edit stamps.
    int UpdateTaxAmount(const QString& TAXDAT, const QString& TAXNUM, const QString& TAXAMT);
    // The first-print stamp, with the edit stamps, only on an invoice not printed before.
    int UpdatePrinted(const QString& TAXDAT, const QString& TAXNUM, const QString& PRNDAT, const QString& PRNTID,
                      const QString& PRNCNT);
    // VATAMT, RECAMT, RECPID, MISUID, CLODAT and RECTYP of the row, by its key, with
    // the edit stamps.
    int UpdateReceipt(const Row& row);
    // The same and RECDAT.
    int UpdateReceiptWithDate(const Row& row);
    // With the edit stamps.
    int UpdateReceiptDate(const QString& TAXDAT, const QString& TAXNUM, const QString& RECDAT);
    // MAGDAT and MAGAID, with the edit stamps: mode "I" only on an open invoice, "D"
    // only on a closed one, any other mode always.
    // Returns the number of rows it changed.
    int UpdateClosing(const QString& TAXDAT, const QString& TAXNUM, const QString& MAGDAT, const QString& MAGAID,
                      const QString& mode);
    // The ledger's remark on what is outstanding, without stamps.
    int UpdateOutstandingRemark(const QString& TAXDAT, const QString& TAXNUM, const QString& MISTXT);
    // TAXDAT, TAXNUM and MISTXT of every invoice written from TAXDAT to TAXDT2 that
    // has a remark, one statement; by key.
    int ListOutstandingRemarks(const QString& TAXDAT, const QString& TAXDT2);
    // The periods of every current tax invoice written from TAXDAT to TAXDT2, one
    // statement: TAXDAT, TAXNUM, REQGRP, ORDDAT and ORDDT2 per invoice and group,
    // group "2" from its visits by the workplace claim stamp, groups "7"
    // and "8" from their claim periods (IMREQEMT); an invoice without one is left out. By TAXDAT, TAXNUM.
    int ListTaxInvoicePeriods(const QString& TAXDAT, const QString& TAXDT2);

    // ---- Sales ledger (RIMREQTMT_Ledger.cpp) ------------------------------------
    // Tax invoices (of claim groups "2", "7", "8") and the insurer's claim units
    // (groups "1", "3", "5", "C"; "A" the small-workplace units registered by hand)
    // with their receipts. Units stand under the corporation's workplace code
    // G_CorpCustCode. Dates are "YYYYMMDD", ranges include both ends. The parent
    // workplace code CSTCD2 narrows to the invoices of workplaces billed to it;
    // kind "CST" the invoice side only, "INS" the units only, anything else both;
    // the parent and group filters apply to invoice rows only. Sort key "ORD",
    // "SAN" or "CST" with direction "A" ascending (anything else descending) on its
    // first column; any other key no order.
    //
    // The ledger by write date: one row per invoice and group of its current claims
    // and one per written unit claimed in the period. Received "Y" settled ones
    // (invoice and unit RECDAT set), "N" unsettled ones (an invoice's TAXAMT other
    // than its RECAMT + VATAMT, a unit's RECDAT empty). TAXTYP the group, REQKND
    // the unit's group, TAXDAT/TAXNUM the invoice or unit key, REQNUM, REQAMT,
    // TAXAMT, VATAMT and RECAMT the sums of the current receipts (0 on invoices,
    // empty on units without any; an invoice issued again received its RECAMT at
    // its making), MISAMT what is outstanding, REDAMT the corporation's recovery,
    // FILENM, RECDAT the latest receipt (the making's), CLODAT, PRNDAT
    // (a unit's claim date), RECTYP, CUSTCD the parent workplace with its CUSTNM,
    // SAUPNO, CEONME, ADDRS1, ADDRS2, TELNO1, UPJONM and RECNUM.
    int ListLedgerByWriteDate(const QString& from, const QString& to, const QString& CSTCD2, const QString& kind,
                              const QString& REQGRP, const QString& received, const QString& sort,
                              const QString& direction);
    // The ledger by receipt date: one row per current receipt of the period, GRPTYP
    // "1" for invoices written and units claimed on or after the split date (1 March
    // of today's year), "2" before it; with the small-workplace units received in
    // the period as current rows. Payment kind "CAS" invoice receipts of methods
    // other than "3" and "5", "CAR" method "5", "BIL" method "3"; USETYP narrows
    // when given. RECNUM the receipt's serial, RECNO2 the workplace's receipt number.
    int ListLedgerByReceiptDate(const QString& from, const QString& to, const QString& CSTCD2, const QString& kind,
                                const QString& REQGRP, const QString& payment, const QString& USETYP,
                                const QString& sort, const QString& direction);
    // The first and last date on which invoices of workplace claims (with visits) and
    // units of groups "1", "3", "5" (with visits) became fully received in the
    // period, into ORDDAT and ORDDT2 (one element each, empty when none); always 1.
    int ReceiptDateRange(const QString& from, const QString& to, const QString& CSTCD2, const QString& kind);
    // The parent workplaces of the current invoices written in the period (of the
    // parent CUSTCD and the claim group when given): CUSTCD, CUSTNM, SAUPNO, CEONME,
    // ADDRS1, ADDRS2, TELNO1, RECNUM; by CUSTNM, CUSTCD.
    int ListInvoicedWorkplaces(const QString& from, const QString& to, const QString& CUSTCD, const QString& REQGRP);
    // The current invoices of workplace claims written in the period, one row per
    // invoice and visited workplace (billed to CSTCD2 when given): TAXTYP "1",
    // TAXDAT, TAXNUM, the invoice's amounts, MISAMT, RECDAT, CLODAT, PRNDAT, RECTYP,
    // ORDDAT and ORDDT2 the first and last examination date; by RECDAT newest first.
    int ListByWorkplace(const QString& from, const QString& to, const QString& CSTCD2);
    // The receipts of the period against invoices of workplace claims, one row per
    // receipt and visited workplace (billed to CSTCD2 when given), with the visits of
    // the to date's year and of the year before: REQKND "1" for this year's visits
    // and last year's billed by an invoice printed on or after 1 March of the to
    // date's year, "2" for last year's printed before it.
    int ListWorkplaceReceipts(const QString& from, const QString& to, const QString& CSTCD2, const QString& sort,
                              const QString& direction);

    // ---- Receipt lists and closing (RIMREQTMT_Closing.cpp) ----------------------
    // The keys of the workplace's current invoices written in the period, newest
    // date first.
    int ListKeysByWorkplace(const QString& from, const QString& to, const QString& CUSTCD);
    // The current units of the group whose receipt date lies in the period, of the
    // workplace CUSTCD when given, with their workplace's CUSTNM: REQKND, REQNUM,
    // URQNUM, REQAMT, REQCNT, MISAMT (REQAMT - REDAMT - RECAMT), REDAMT, RECAMT,
    // FILENM, RECDAT, CUSTCD, PRNDAT the claim date; by CUSTNM, RECDAT newest first,
    // REQNUM.
    int ListUnitReceipts(const QString& from, const QString& to, const QString& CUSTCD, const QString& REQKND);
    // What the daily closing stamps: the current invoices written in the period, one
    // row per group of their current claims, and the written units of groups "1",
    // "3", "5", "C" claimed in it; closing mode "Y" closed ones only, "N" open ones
    // only, anything else both. TAXTYP the group, REQKND the unit's group,
    // TAXDAT/TAXNUM the invoice or unit key, REQNUM, TAXAMT, MISAMT what is
    // outstanding (nothing on an invoice issued again), FILENM, CUSTCD the parent workplace (the corporation's for units)
    // with its CUSTNM, SAUPNO, ADDRS1, ADDRS2 (empty for a unit while the
    // corporation's workplace is not registered), and MAGDAT; by TAXDAT, TAXNUM,
    // CUSTNM. Target "CST" the invoices only, "INS" the units only, else both.
    int ListForClosing(const QString& from, const QString& to, const QString& mode, const QString& target = {});
    // The current receipts of the period the daily closing stamps (of the mode on
    // the receipt's MAGDAT): those of closed invoices of groups "2", "7", "8" shown
    // in the ledger, and those of the written units of groups "1", "3", "5", "C"
    // shown in the ledger (of closed units when claimed on or after the split date).
    // GRPTYP "1" or "2" by the split date, with the columns of the ledger by receipt
    // date, RECNO2 the workplace's receipt number, MAGDAT, and REQMAG the closing
    // stamp of the receipt's invoice or unit; by GRPTYP, RECDAT,
    // CUSTNM, TAXDAT, TAXNUM. The workplace columns and the target as in ListForClosing.
    int ListReceiptsForClosing(const QString& from, const QString& to, const QString& mode,
                               const QString& target = {});

private:
    int insertRow(const Row& row, const QString& place);
};

// The ledger's remark on what is outstanding of the invoice; empty when the
// invoice or the text is missing. Place "DN": the second database.
QString ReadTextIMREQTMT(const QString& TAXDAT, const QString& TAXNUM, const QString& place = {});
