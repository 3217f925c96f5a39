#pragma once
// Rules, loads and writes of the sales ledger: the group labels, the ledgers by
// write and receipt date with their heading and total lines, the receipt desk's
// values, and the hand-registered claim units.
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>
#include "platform/core/Refused.h"

namespace req060 {

// The ledger label of a claim group; empty for a group outside the table.
QString groupLabel(const QString& group);
// Groups "2", "7" and "8" are billed by tax invoices; every other is a claim unit.
bool isInvoiceGroup(const QString& group);

// The filters of the top panel as the queries take them.
struct LedgerFilter {
    QString from, to, CUSTCD;
    QString target;    // "", "CST", "INS"
    QString REQGRP;    // "", "2", "8", "7"
    QString received;  // "", "Y", "N"
    QString payment;   // "", "CAS", "CAR", "BIL"
    QString USETYP;    // "", "Y", "N"
    QString sort = QStringLiteral("ORD"), direction = QStringLiteral("D");
};
// The items of the radio groups as the filters take them.
QString targetOf(int item);
QString groupOf(int item);
QString receivedOf(int item);
QString paymentOf(int item);
QString useTypeOf(int item);

// A ledger row, of either tab: an invoice (TAXDAT/TAXNUM its key) or a unit
// (REQNUM in TAXDAT, URQNUM in TAXNUM, REQKND its kind).
struct LedgerRow {
    QString TAXTYP, REQKND, TAXDAT, TAXNUM, REQNUM, RECDAT, CLODAT, PRNDAT, RECTYP, USETYP, GRPTYP;
    QString SAUPNO, CUSTNM, FILENM, ADDRS1, ADDRS2, TELNO1, UPJONM, CEONME, RECNUM, RECNO2, CUSTCD;
    qint64 TAXAMT = 0, RECAMT = 0, VATAMT = 0, REDAMT = 0, MISAMT = 0;
    QString period;   // "YYYY-MM-DD ~ YYYY-MM-DD" when both ends are known
    QString dueDate;  // LSTDAT of the invoice's newest print
    QString remark;   // as stored
    bool invoice() const { return isInvoiceGroup(TAXTYP); }
    // The name column: the workplace of an invoice, the claim file of a unit.
    QString name() const { return invoice() ? CUSTNM : FILENM; }
};

// The ledger by write date with its four sums.
struct WriteLedger {
    std::vector<LedgerRow> rows;
    qint64 MISAMT = 0, RECAMT = 0, VATAMT = 0, REDAMT = 0;
};
// One statement for the rows, one each for the periods, due dates and remarks of
// all of them.
WriteLedger loadWriteLedger(const LedgerFilter& f);
WriteLedger sumWriteLedger(std::vector<LedgerRow> rows);

// The amounts of a line of the receipt ledger (grid columns 5 to 9).
struct ReceiptSums {
    qint64 TAXAMT = 0, gross = 0, RECAMT = 0, VATAMT = 0, MISAMT = 0, earlier = 0;
    void add(const LedgerRow& r);
    ReceiptSums operator+(const ReceiptSums& o) const;
};
// A line of the receipt ledger: a receipt, a heading ("<건진수입>", "<미수수입>") or
// a sum line ("건진총액", "미수총액", "총액") with its label in the name column.
struct ReceiptLine {
    enum Kind { Receipt, Heading, Sum } kind = Receipt;
    QString label;
    int number = 0;  // running number of a receipt line
    LedgerRow row;
    ReceiptSums sums;
};
struct ReceiptLedger {
    std::vector<ReceiptLine> lines;
    int count = 0;  // receipts
    ReceiptSums current, earlier;
    qint64 cash = 0, giro = 0;  // RECAMT of receipts without and with a fee
    ReceiptSums all() const { return current + earlier; }
};
// The lines of the rows as they come (current period "1" first): each change of
// period starts with its heading, a change from current to earlier closes the
// current ones with "건진총액"; "미수총액" and "총액" always end the list.
ReceiptLedger buildReceiptLedger(const std::vector<LedgerRow>& rows);
ReceiptLedger loadReceiptLedger(const LedgerFilter& f);

// ---- The receipt desk.
// The fee a method carries: the fixed fee for method "2", else 0.
qint64 feeOfMethod(const QString& method, qint64 fixedFee);
// "입 금 액": what is outstanding less the fee and the recovery typed.
qint64 amountNow(qint64 outstanding, qint64 fee, qint64 recovery);
// Paid in full: an invoice when received + fees meet the billed amount; a unit
// when received + recovery meet its claim.
bool invoicePaid(qint64 TAXAMT, qint64 received, qint64 fees);
bool unitPaid(qint64 REQAMT, qint64 received, qint64 recovery);

// The panel a ledger row loads: fee and recovery start at 0, the amount at what
// is outstanding; the receipt date is the picker's day, or the row's when it takes
// no further receipt.
struct DeskValues {
    qint64 TAXAMT = 0, RECAMT = 0, amount = 0, fee = 0, recovery = 0;
    QString RECDAT, CLODAT, remark;
    bool canReceive = false;
};
DeskValues deskValues(const LedgerRow& row, const QString& pickerDay);

// The refusal of a typed 입 금 액 above `most` (what is outstanding less the fee and
// the recovery), or of one that is no amount.
QString amountWords(qint64 most);
// A receipt of the desk on the row as it was listed; empty text when it was
// written, else the message. A row changed since it was listed (another receipt,
// a cancel) is refused naming what changed, `changed` set: the ledger is to be
// listed again.
QString receive(const LedgerRow& row, const QString& amount, const QString& fee, const QString& recovery,
                const QString& RECDAT, const QString& CLODAT, const QString& RECTYP, const QString& remark,
                bool* changed = nullptr);
// The receipts of a row for the receipts grid.
struct DeskReceipt {
    QString RECNUM, RECDAT, RECPID, userName, RECTYP, methodName;
    qint64 RECAMT = 0, MISAMT = 0, VATAMT = 0;
};
std::vector<DeskReceipt> loadDeskReceipts(const LedgerRow& row);
// The remark history of a workplace: "[YYYY-MM-DD]", remark, "" per invoice of the
// 1,460 days up to today with a remark, newest first.
QString remarkHistory(const QString& CUSTCD, const QDate& today);

// ---- Hand-registered claim units: kind "C" (cancer) and "A" (small workplaces).
struct UnitEntry {
    QString REQKND;   // "C" or "A"
    QString day;      // the claim day "YYYYMMDD" ("C": the claim date, "A": today)
    QString RECDAT;   // receipt date as typed
    QString REQCNT, RECAMT;
    QString FILENM;   // the file name ("C") or the remark ("A")
    QString CUSTCD;   // "A" only; "C" stands under the corporation
    QString CUSTNM;   // the name the workplace search gave ("A")
};
// The refusal of an entry, empty when it may be written.
std::optional<qvs::Refused> unitRefusal(const UnitEntry& e);
// A unit row of the lists of tabs 6 and 7.
struct UnitRow {
    QString REQKND, REQNUM, URQNUM, RECDAT, FILENM, CUSTCD, CUSTNM;
    qint64 REQCNT = 0, REQAMT = 0, RECAMT = 0;
};
struct UnitList {
    std::vector<UnitRow> rows;
    qint64 REQAMT = 0, RECAMT = 0;
};
UnitList loadUnits(const QString& from, const QString& to, const QString& CUSTCD, const QString& REQKND);
// The new unit under the next number of its day; its REQNUM, or empty with
// nothing written.
QString registerUnit(const UnitEntry& e);
// Rewrites the unit's non-key columns from the entry; false when it is gone.
bool rewriteUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const UnitEntry& e);
// Cancels a current unit as its list showed it, in one transaction: the unit is
// held and compared with `listed`. One the daily closing closed
// (claims::closedUnitsRefusal), cancelled or changed since is refused in
// `message`, nothing written; the screen lists again and shows it.
struct UnitCancel {
    bool ok = false;
    QString message;
};
UnitCancel cancelUnit(const UnitRow& listed);

// ---- Tab 3: invoiced workplaces, their invoices and claims, the visits billed.
struct InvoicedWorkplace {
    QString CUSTCD, CUSTNM, SAUPNO, CEONME, ADDRS1, ADDRS2, TELNO1, RECNUM;
};
// The parent workplaces of the invoices of the period; with a workplace code the
// period starts 365 days earlier.
std::vector<InvoicedWorkplace> loadInvoicedWorkplaces(const LedgerFilter& f);

// A line under a workplace: an invoice, one of its claims, or the total.
struct InvoiceLine {
    enum Kind { Invoice, Claim, Total } kind = Invoice;
    int number = 0;  // running number of an invoice line
    QString TAXDAT, TAXNUM, PRNDAT, ORDDAT, ORDDT2, remark;
    QString REQNUM, CUSTCD, kindText;  // a claim line
    qint64 MISAMT = 0, RECAMT = 0, VATAMT = 0, REDAMT = 0, REQCNT = 0, REQAMT = 0;
};
struct WorkplaceInvoices {
    std::vector<InvoiceLine> lines;
    int invoices = 0;
    QString memo;
};
// The invoices of the parent workplace from 1,095 days before `from` to `to`, each
// followed by its claims when `withClaims`, then the total line; with its memo.
WorkplaceInvoices loadWorkplaceInvoices(const QString& CUSTCD, const QDate& from, const QDate& to, bool withClaims);

// A visit billed by a claim: its date, examinee, kinds, package lines and amount.
struct BilledVisit {
    QString ORDDAT, RESNO, PATNME, kindText, factors;
    qint64 CRQAMT = 0;
};
// The visits of a claim line, or of every claim of an invoice line, examined in the
// line's period; none for the total line.
std::vector<BilledVisit> loadBilledVisits(const InvoiceLine& line);

// ---- Tab 4: open receipts and payments of examinees.
struct PersonRow {
    QString RECDAT, PATNUM, PATNME, RESNO, type, address, TELNO1, ORDDAT, kindText;
    qint64 amount = 0, paid = 0, outstanding = 0;
};
struct PersonLedger {
    std::vector<PersonRow> rows;
    qint64 outstanding = 0, cash = 0, card = 0;
};
PersonLedger loadPersonLedger(const LedgerFilter& f, const QString& sort, const QString& direction);

// ---- Tab 5: receipts of workplace invoices by the visits' workplaces.
struct WorkplaceReceiptLine {
    bool heading = false;
    QString label;  // "<건진수입>" or "<미수수입>" of a heading
    int number = 0;
    QString RECNUM, RECDAT, PRNDAT, SAUPNO, CUSTNM, RECTYP;
    qint64 TAXAMT = 0, RECAMT = 0, VATAMT = 0, MISAMT = 0, REDAMT = 0;
};
struct WorkplaceReceipts {
    std::vector<WorkplaceReceiptLine> lines;
    int count = 0;
    qint64 TAXAMT = 0, RECAMT = 0, VATAMT = 0, MISAMT = 0, REDAMT = 0;
};
WorkplaceReceipts loadWorkplaceReceipts(const LedgerFilter& f);

inline const QString kProcessed = QStringLiteral(" 자료가 처리 되었습니다.");
inline const QString kNothingProcessed = QStringLiteral("처리된 자료가 없습니다.");
inline const QString kNoReceiptDateQuestion =
    QStringLiteral("입금일자가 없습니다.\r\n\r\n오늘날자로 수납을 진행하시겠습니까?");
inline const QString kNoWorkplaceCode = QStringLiteral("사업장 코드가 없습니다.");
inline const QString kNoWorkplaceName = QStringLiteral("사업장명이 없습니다.");
inline const QString kNoReceiptDate = QStringLiteral("입금일자가 없습니다.");
inline const QString kBadReceiptDate = QStringLiteral("입금일자가 올바른 날짜가 아닙니다.");
inline const QString kBadClosingDate = QStringLiteral("폐업일자가 올바른 날짜가 아닙니다.");
inline const QString kBadAmount = QStringLiteral("금액을 바르게 입력하여 주세요.");
inline const QString kNoAmount = QStringLiteral("입금액이 없습니다.");
inline const QString kBadCount = QStringLiteral("청구인원을 바르게 입력하여 주세요.");
inline const QString kExceeds =
    QStringLiteral("입금액, 수수료, 공단환수의 합이 미수금액보다 많습니다.\r\n\r\n금액을 확인하여 주세요!!!");
inline const QString kBillGone =
    QStringLiteral("전표 또는 청구 자료가 없거나 취소되었습니다.\r\n\r\n다시 조회하여 주세요!!!");
inline const QString kCancelQuestion = QStringLiteral("자료를 취소하시겠습니까?");
inline const QString kNoPatient = QStringLiteral("수진자정보가 없습니다.");

}  // namespace req060
