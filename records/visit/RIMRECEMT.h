#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Receipts IMRECEMT: the charges raised against a visit, numbered per receipt date
// RECDAT over all examinees (RECNUM 1, 2, ...), with their amounts by payer, cash
// and card payment and the card terminal's approval data. A receipt with DELDAT
// set is cancelled; MAGDAT/MAGAID is its closing stamp. REMARK holds the
// terminal's full reply, written by the card payment screen's own statement.
// CARDNO is stored masked (cardno::Masked), whatever a writer passes.
// clang-format off
#define IMRECEMT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(RECDAT, T8)      \
    X(RECNUM, N0) X(RCPDAT, T8) X(RCPTYP, T1) X(STATUS, T1) X(INSUNO, T20) X(RECEID, T20) X(PKGCOD, T50)       \
    X(PKGAMT, N) X(CSTAMT, N) X(INSAMT, N) X(CADAMT, N) X(PADAMT, N) X(CASAMT, N) X(CARAMT, N) X(ADDTYP, T1)  \
    X(VANTYP, T10) X(VANSEQ, T50) X(CARTYP, T10) X(CARDCD, T10) X(CARDNO, T100) X(CARDNM, T50)               \
    X(CARDYM, T10) X(CARDHB, T10) X(CARDAP, T20) X(CARDAT, T20) X(JNPYNO, T20) X(MEIPCD, T10)                \
    X(MEIPNM, T50) X(MEIPNO, T20) X(GAMGNO, T20) X(ANSCOD, T10) X(ANSMSG, T200) X(CUSTCD, T10)               \
    X(MAGDAT, T8) X(MAGAID, T20) X(DELDAT, T8) X(DELEID, T20) X(DELTXT, T200) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMRECEMT, IMRECEMT_COLUMNS);

// What a receipt of the table alias still owes: package and added amounts less
// the workplace's and the insurer's shares and what was paid.
QString ReceiptBalance(const QString& alias);
// The receipt of the alias still owes something: unpaid, or paid in part with ten
// won or more left once rounded to tens, as the payment screens round it.
QString OwingReceipt(const QString& alias);
// What a receipt of the alias owes as the payment screens ask it
// (pay::UnpaidBalance): ReceiptBalance rounded to tens, five up.
QString OwedAmount(const db::Dialect& d, const QString& alias);
// The FROM and WHERE lines of the receipts that the received and judged visits A
// of :ORDDAT to :ORDDT2 (EXMTYP when given) raised on their examination day, as
// D; the caller binds the dates. Those that owe are the closing's unpaid lines of
// the days and the desk's 미수 of a day.
void VisitDayReceipts(db::Query& q, const QString& EXMTYP);

// The receipt record class. Writers convert RECNUM and every amount text to a
// number before anything runs (db::ConversionError for an empty or non-numeric
// one) and return 0, also when no row matches. A receipt's key is the visit key,
// RECDAT and RECNUM; RECNUM compares as a number ("0003" is receipt 3).
class RIMRECEMT : public IMRECEMTRecord {
public:
    QVS_FIELD(PATNME);  // ListDayReceiptsByPatient only

    int SelectByKey(const VisitKey& key, const QString& RECDAT, const QString& RECNUM);
    // Inside a transaction: SelectByKey's read that holds the receipt of the key
    // until the transaction ends, so that another workstation's write or hold of
    // it waits, and reads it as the last commit left it: one statement. Changes
    // nothing; 1 when the receipt exists, else 0 (fields untouched).
    int HoldByKey(const VisitKey& key, const QString& RECDAT, const QString& RECNUM);
    // Inside a transaction: the visit's receipts of RECDAT (of every date when it
    // is empty) that are not cancelled, by number, every column but REMARK, read
    // and held until the transaction ends, so that a payment or cancel of one of
    // them waits for it (and one that came first is read as committed): one
    // statement.
    int HoldReceipts(const VisitKey& key, const QString& RECDAT);
    // The highest receipt number of RECDAT over all examinees into RECNUM (empty
    // when the date has none); always 1. The visit key takes no part.
    int MaxReceiptNumber(const VisitKey& key, const QString& RECDAT);

    // Every column of the row but REMARK. The visit key, RECDAT and RECNUM are
    // required (db::DbError otherwise). Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next receipt number of the row's RECDAT (the row's RECNUM is
    // ignored): the number is drawn and written under the table's lock, so two
    // workstations never store the same number for one date; one that would not
    // fit (db::kMostWholeNumber) is refused (db::ConversionError naming RECNUM). The
    // number is put into RECNUM. Place "DN".
    int InsertWithNextNumber(const Row& row, const QString& place = {});
    // RCPDAT to CUSTCD of the row, by its key, with the edit stamps; the closing and
    // cancellation columns and the entry stamps are kept.
    int Update(const Row& row);
    // PADAMT and ADDTYP of one receipt, with the edit stamps.
    int UpdatePaidAmount(const VisitKey& key, const QString& RECDAT, const QString& RECNUM, const QString& PADAMT,
                         const QString& ADDTYP);
    // CUSTCD of every receipt of the visit.
    int UpdateCustomer(const VisitKey& key, const QString& CUSTCD);
    // Moves the visit's receipts of RECDAT from the reservation date currentEXMDAT
    // to EXMDAT; the receipts of another reservation date stay. Both dates are
    // required (db::DbError otherwise, nothing moved).
    int UpdateKeyDate(const VisitKey& key, const QString& RECDAT, const QString& currentEXMDAT);
    // PKGCOD of every receipt of the visit.
    int UpdatePackageCode(const VisitKey& key, const QString& PKGCOD);
    // The visit's receipts of RECDAT, narrowed to one number and one kind ADDTYP
    // when those are given. RECDAT is required (db::DbError otherwise): a receipt
    // is never deleted without its date. Place "DN".
    int Delete(const VisitKey& key, const QString& RECDAT, const QString& RECNUM, const QString& ADDTYP,
               const QString& place = {});
    // Delete's unpaid receipts only (RCPTYP "N"): a paid one keeps its money.
    int DeleteUnpaid(const VisitKey& key, const QString& RECDAT, const QString& ADDTYP);

    // The examinee's receipts that are not cancelled, narrowed by each argument
    // that is given; SortKey "KND" orders by kind first, else newest date first.
    int ListReceipts(const VisitKey& key, const QString& RECDAT, const QString& RCPTYP, const QString& ADDTYP,
                     const QString& SortKey);
    // Sums of the amounts of the examinee's paid receipts that are not cancelled,
    // narrowed by each argument that is given; always 1, each sum empty when no
    // receipt counts.
    int SumPaidReceipts(const VisitKey& key, const QString& RECDAT, const QString& RECNUM, const QString& ADDTYP);

    // The same sums per visit (PATNUM .. EXMSEQ) for every visit examined from
    // ORDDAT to ORDDT2 that has a paid receipt: one statement for a whole list.
    int SumPaidReceiptsOfPeriod(const QString& ORDDAT, const QString& ORDDT2);

    // The examinee's receipts of a receipt date, cancelled and closed ones included.
    int ListDayReceipts(const QString& PATNUM, const QString& RECDAT, const QString& Spare = {});
    // The same with every receipt of the examinee's visit, whatever its receipt date
    // (a visit received or given items on another day than its list's); same order.
    int ListDayAndVisitReceipts(const VisitKey& visit, const QString& RECDAT);
    // The examinee's amounts per kind, round and payment date (into RECDAT) paid from
    // RECDT2 to RECDAT, both included, cancelled receipts left out; newest first.
    int ListReceiptDays(const QString& PATNUM, const QString& RECDAT, const QString& RECDT2, const QString& Spare = {});
    // Amounts per examinee, kind, round and payment type of the receipts of a receipt
    // date, cancelled ones left out; RCPTYP "N" takes every receipt that still owes
    // (OwingReceipt), a receipt paid in part under its type "Y"; examinees without a resident registration
    // number are left out. By name, examinee number, kind, round and type.
    int ListDayReceiptsByPatient(const QString& RECDAT, const QString& EXMTYP, const QString& RCPTYP,
                                 const QString& Spare = {});
    // One examinee's rows of ListDayReceiptsByPatient; -1 without PATNUM.
    int ListDayReceiptsOfExaminee(const QString& RECDAT, const QString& EXMTYP, const QString& RCPTYP,
                                  const QString& PATNUM);
    // How many rows ListDayReceiptsByPatient gives, into RECNUM; always 1.
    int CountDayReceiptsByPatient(const QString& RECDAT, const QString& EXMTYP, const QString& RCPTYP,
                                  const QString& Spare = {});
    // Cash and card sums of the receipts paid on RECDAT (the payment date), cancelled
    // ones left out; always 1.
    int SumDayPayments(const QString& RECDAT, const QString& EXMTYP, const QString& RCPTYP, const QString& Spare = {});
    // The receipt when it is open (ClosingState "I") or closed ("D"); any other
    // state reads it whatever its closing.
    int ListForClosing(const VisitKey& key, const QString& RECDAT, const QString& RECNUM, const QString& ClosingState);
    // Closing stamp of one receipt, with the edit stamps: "I" closes it only when
    // open, "D" reopens it only when closed; any other state is refused (db::DbError).
    // Returns the number of rows it changed.
    int UpdateClosing(const VisitKey& key, const QString& RECDAT, const QString& RECNUM, const QString& MAGDAT,
                      const QString& MAGAID, const QString& ClosingState);
    // The closing of a period's money, one statement: the receipts whose money rows
    // of ORDDAT to ORDDT2 (EXMTYP where given) are stamped ClosedOn. "I" stamps the
    // open ones that are paid (RCPTYP "Y"), "D" reopens those stamped ClosedOn.
    // Returns the number of rows it changed.
    int UpdateClosingOfPayments(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                const QString& ClosedOn, const QString& MAGDAT, const QString& MAGAID,
                                const QString& ClosingState);

private:
    int insertRow(const Row& row, const QString& place);
};
