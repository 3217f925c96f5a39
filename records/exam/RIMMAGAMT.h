#pragma once
#include <vector>
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Charge rows IMMAGAMT: the money journal of the visits, one row per money event
// (reception, payment, their cancellations, added examinations, item changes),
// numbered per visit and event day ORDDAT from 1. A row is never corrected: a
// cancellation appends a row with the amounts negated, so a visit's column sums
// are its net charges (PKGAMT to PADAMT, IADAMT) and payments (CASAMT, CARAMT).
// VANTYP to ANSMSG hold the card terminal's approval, CARDNO masked whatever a
// writer passes; MAGDAT/MAGAID is the closing stamp, empty while the row is open.
// clang-format off
#define IMMAGAMT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)      \
    X(ORDNUM, N0) X(STATUS, T1) X(INSUNO, T20) X(PKGCOD, T50) X(PKGAMT, N) X(CSTAMT, N) X(INSAMT, N)           \
    X(CADAMT, N) X(PADAMT, N) X(CASAMT, N) X(CARAMT, N) X(RECDAT, T8) X(RECNUM, N0) X(ADDTYP, T1)              \
    X(VANTYP, T10) X(VANSEQ, T50) X(CARTYP, T10) X(CARDCD, T10) X(CARDNO, T100) X(CARDNM, T50)               \
    X(CARDYM, T10) X(CARDHB, T10) X(CARDAP, T20) X(CARDAT, T20) X(JNPYNO, T20) X(MEIPCD, T10)                \
    X(MEIPNM, T50) X(MEIPNO, T20) X(GAMGNO, T20) X(ANSCOD, T10) X(ANSMSG, T200) X(CUSTCD, T10)               \
    X(REMARK, T200) X(MAGDAT, T8) X(MAGAID, T20) X(RCPTYP, T1) X(IADAMT, N)
// clang-format on
QVS_DECLARE_TABLE(IMMAGAMT, IMMAGAMT_COLUMNS);

// The charge rows of the alias that moved money (a payment or its cancel), as the
// index IMMAGAMT_PAY holds them: a read of a day's payments that says this finds
// them without the receptions' rows, which carry none.
QString MoneyRow(const QString& alias);

// The statements the charge record class and its exchange copy share. Closing
// states: "I" the rows still open, "D" the closed ones; a reader given any other
// state reads open and closed rows alike, a writer refuses it (db::DbError naming
// the operation, nothing changed).
class IMMAGAMTStatements : public IMMAGAMTRecord {
protected:
    // The closing condition of a reader (empty for any other state) and of a writer.
    static QString closingRead(const db::Dialect& d, const QString& ClosingState);
    static QString closingWrite(const db::Dialect& d, const QString& ClosingState, const char* operation);
    // The visit key, ORDDAT and ORDNUM are required (db::DbError otherwise).
    static void requireRowKey(const char* operation, const Row& row, bool withNumber);
    // The row as every writer stores it: its card number masked (cardno::Masked).
    static Row storedRow(const Row& row);

    int selectByKey(db::Handling h, const QString& columns, const std::vector<db::Col>& key, const QString& place);
    int insertRow(db::Handling h, const Row& row, const QString& place);
    // The rows of one visit day in the closing state, with the given columns.
    int listVisitDayByClosing(const QString& columns, const std::vector<db::Col>& key, const QString& ClosingState);
    // MAGDAT, MAGAID and the edit stamps on the rows of one visit day in the closing state.
    static int closeVisitDay(const char* operation, const std::vector<db::Col>& key, const QString& MAGDAT,
                             const QString& MAGAID, const QString& ClosingState);
};

// The charge record class. Every argument is text; the amounts, ORDNUM and RECNUM
// are converted to numbers before anything runs (db::ConversionError for an empty
// or non-numeric one, nothing read or written). A list read turns each field it
// fills into an array of its rows and returns the row count, or -1 with every
// field untouched. ClosedFilter: "Y" only closed rows, "N" only open ones, any
// other value both. The date ranges include both ends.
class RIMMAGAMT : public IMMAGAMTStatements {
public:
    // Columns of the visit, receipt, examinee and workplace tables that the lists
    // join in, and values they compute.
    QVS_FIELD(RCPDAT);
    QVS_FIELD(ENTDAT);
    QVS_FIELD(EDITIP);
    QVS_FIELD(ORDDT2);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(SAUPNO);
    QVS_FIELD(RESNO);
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(PKGNME);
    QVS_FIELD(RECEID);
    QVS_FIELD(PAIDAMT);  // ListReceiptsForClosing: what a receipt took so far
    QVS_FIELD(VISDAT);   // ListReceiptsForClosing: the visit's examination day (ORDDAT is the money's)

    // ---- Rows of one visit ----

    // Every column but IADAMT.
    int SelectByKey(const VisitDay& day, const QString& ORDNUM);
    // The highest ORDNUM of the visit on ORDDAT into ORDNUM (empty when there is
    // none); always 1.
    int MaxOrderNumber(const VisitDay& day);
    // Every column of the rows of PATNUM (always compared), narrowed by each other
    // part that is given; in the database's order. The exchange reads its source
    // rows with it. Place "DO", "DN".
    int ListVisitRows(const VisitDay& day, const QString& place = {});
    // Every column of the row, with the entry stamps. The visit key, ORDDAT and
    // ORDNUM are required (db::DbError otherwise). Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The rows of one money event (a package removal writes two), each under the
    // next order number of its visit and ORDDAT (the rows' ORDNUM is ignored): the
    // numbers are drawn and the rows written in one transaction under the table's
    // lock, so two workstations never store the same number and a failure leaves
    // none of the rows. A number that would not fit (db::kMostWholeNumber) is refused
    // (db::ConversionError naming ORDNUM). The numbers, in the order of the rows,
    // become the array ORDNUM. Place "DN".
    int InsertWithNextOrderNumbers(const std::vector<Row>& rows, const QString& place = {});
    // PKGCOD on every row of the visit, whatever its ORDDAT; no stamps.
    int UpdatePackageCode(const VisitKey& key, const QString& PKGCOD);
    // Moves the visit's rows of ORDDAT from the reservation date currentEXMDAT to
    // EXMDAT; rows of another reservation date stay. Both dates are required
    // (db::DbError otherwise, nothing moved); no stamps.
    int UpdateExamDate(const VisitDay& day, const QString& currentEXMDAT);
    // The visit's rows of ORDDAT; only the row ORDNUM when it is given. Place "DN".
    int Delete(const VisitDay& day, const QString& ORDNUM, const QString& place = {});

    // ---- Money of many visits ----

    // The day's unpaid receipts (of received or judged visits examined ORDDAT to
    // ORDDT2, receipt date the examination date) and payments (charge rows with
    // cash or card, ClosedFilter on the row, whatever the state of their visit
    // now). What is owed is never closed: its
    // lines carry no MAGDAT, stand with the open rows and are left out of the
    // closed ones (ClosedFilter "Y"), whatever the closing did to the visit. Receipts
    // first: PATNUM to ORDNUM, CUSTCD, PKGCOD, PKGNME, MAGDAT, RECDAT, RECNUM,
    // RCPDAT, PKGAMT, CSTAMT, INSAMT, PADAMT and PAIDAMT (a receipt's amounts and
    // the cash and card it took so far, from which the payment rules tell what it
    // still owes; a payment: its cash and card in PKGAMT, the others 0), CASAMT,
    // CARAMT (0 on a receipt's line), RCPTYP, RESNUM, PATNME, CUSTNM, SAUPNO, VISDAT. A
    // receipt paid in part is also listed as unpaid (RCPTYP "N", no RCPDAT). The
    // payments follow in the order they happened (day, visit, ORDNUM). A workplace
    // that is empty or unknown leaves CUSTNM and SAUPNO empty. Place "DN".
    int ListReceiptsForClosing(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                               const QString& ClosedFilter, const QString& place = {});
    // Per workplace, examination date, form, kind and closing date of the received
    // or judged visits with a workplace or corporation charge: the number of
    // examinees (in PATNUM) and the sums of PKGAMT to PADAMT, with CUSTNM and
    // SAUPNO. SortKey "ORD" orders by date first, any other by workplace first.
    int SumVisitsByCompany(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                           const QString& ClosedFilter, const QString& SortKey);
    // Reads nothing: -1.
    int EmptyStub(const QString& MAGDAT, const QString& EXMTYP, const QString& CUSTCD, const QString& Spare = {});
    // Cash and card payments (cancellations included) of ORDDAT to ORDDT2 of the
    // examinees with a resident number, narrowed by each of EXMSBK to CUSTCD and
    // EDITIP that is given: PATNUM to EXMSEQ, ORDDT2 (the payment day), ORDNUM,
    // CASAMT, CARAMT, ORDDAT (the visit's examination date), PKGCOD, RESNO,
    // PATNME, RECDAT, RECNUM, RECEID (who entered it), EDITIP. SortKey "REC"
    // receipt date, "TYP" cash first, "RIP" workstation; Direction "A" ascending,
    // any other descending on the first column; any other key: no order.
    int ListPayments(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                     const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& EDITIP,
                     const QString& SortKey, const QString& Direction);
    // The personal sales ledger of receipt dates ORDDAT to ORDDT2: open receipts
    // (ReceiptTypeFilter "N"), payments ("Y") or both (empty); any other filter is
    // refused (db::DbError). PATNUM, ORDDAT, PKGCOD, RECNUM, RCPTYP, PKGAMT to
    // CARAMT, RECDAT, ENTDAT, RESNO, PATNME, ADDRS1, ADDRS2, TELNO1; a payment's
    // PKGAMT is its total and its other charges 0. SortKey "REC", "TYP" or "NME"
    // (name), Direction as in ListPayments.
    int ListReceiptsAndPayments(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                                const QString& ReceiptTypeFilter, const QString& SortKey, const QString& Direction);

    // The turn on the charge rows that every writer of money (a payment, its
    // cancel, a reception cancel, the daily closing) takes as the first statement
    // of its transaction, held to its end: the closing's list stays as read, and no
    // writer waits on a row another holds while holding the turn. Inside a
    // transaction only.
    static void TakeTurn();
    // The turn with the write locks of other tables the writer takes, in one statement.
    static void TakeTurnWith(const QStringList& tables);

    // ---- Closing ----

    // The rows of one visit day in the closing state, with the columns of SelectByKey.
    int ListVisitRowsByClosing(const VisitDay& day, const QString& ClosingState);
    // Closes ("I", the open rows) or reopens ("D", the closed rows; MAGDAT and
    // MAGAID empty) the rows of one visit day; their edit stamps (EDITIP the
    // workstation that took the money) stay.
    // Returns the number of rows it changed.
    int UpdateClosing(const VisitDay& day, const QString& MAGDAT, const QString& MAGAID, const QString& ClosingState);
    // The payments ListReceiptsForClosing lists (ORDDAT to ORDDT2, EXMTYP where
    // given), in one statement: "I" stamps the open ones, "D" reopens those stamped
    // ClosedOn. The edit stamps stay. Returns the number of rows it changed.
    int UpdateClosingOfPayments(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                const QString& ClosedOn, const QString& MAGDAT, const QString& MAGAID,
                                const QString& ClosingState);
    // The days before ORDDAT (EXMTYP where given) holding open payments of the kind
    // ListReceiptsForClosing lists, oldest first, one row each in ORDDAT.
    int ListOpenPaymentDays(const QString& ORDDAT, const QString& EXMTYP);
    // The money lines of the receipt RECDAT/RECNUM of the visit: its charge rows from
    // the receipt date on with a cash or card amount, in the order they were written
    // (ORDDAT, ORDNUM), with CASAMT, CARAMT, MAGDAT and, in ORDDT2, the line's day
    // when that day has its daily closing (IMMACAST "A").
    int ListMoneyOfReceipt(const VisitKey& key, const QString& RECDAT, const QString& RECNUM);
};
