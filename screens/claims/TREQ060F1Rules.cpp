/*
 * Loads the rows behind the ledger screen and carries out its writes: receipts on a listed row,
 * and hand-registered units that are added, rewritten or cancelled. The loaders run one list
 * query, copy its parallel columns into typed rows by index, then fill in what that query lacks
 * from further lists joined in memory by text keys. Sums are built in the same pass, so a list and
 * its totals come from one reading. The writes take the row as it was listed or its key, check the
 * entry first, and answer with a text, a flag or a small result. A unit is rewritten or cancelled
 * inside a transaction that is committed after the stored row has been checked.
 */
#include "screens/claims/TREQ060F1Rules.h"
#include <QHash>
#include <QSet>
#include <cmath>
#include "app/kit/Codes.h"
#include "platform/core/Format.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClosedUnits.h"
#include "records/claims/LedgerReceipts.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTDT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUFT.h"
#include "records/exam/RIMMAGAMT.h"
#include "records/master/RIMMEMOTT.h"
#include "platform/core/Config.h"
#include "records/master/RIMUSERMT.h"
#include "records/claims/RIMREQUMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "app/kit/VisitSeen.h"
#include "screens/claims/TREQ010F1Rules.h"

#include <algorithm>

namespace req060 {

namespace {

// Joins the parts with a bar so that neighbouring values can't run together: "1","23" and "12","3"
// give different keys. A missing third part still leaves its bar, as in "a|b|", so a map filled
// with three parts must also be read with three.
QString req060Key(const QString& a, const QString& b, const QString& c = {})
{
    return a + QLatin1Char('|') + b + QLatin1Char('|') + c;
}

// The periods, due dates and remarks of the rows, one statement each.
void req060Complete(std::vector<LedgerRow>& rows)
{
    // Invoices and units each get their own span of days, lo to hi and ulo to uhi, because they
    // are completed from different tables. A span that stays empty means no row of that sort, and
    // its queries are skipped.
    QString lo, hi, ulo, uhi;
    for (const LedgerRow& r : rows) {
        QString& a = r.invoice() ? lo : ulo;
        QString& b = r.invoice() ? hi : uhi;
        // For a unit row TAXDAT carries the claim number and TAXNUM the URQNUM, as the remark keys
        // below show; the first eight characters serve as the day.
        const QString day = r.TAXDAT.left(8);
        // The empty test lets the first row set the bound. After that plain text comparison is
        // enough, since yyyyMMdd text sorts in date order.
        if (a.isEmpty() || day < a)
            a = day;
        if (b.isEmpty() || day > b)
            b = day;
    }
    QHash<QString, QString> periods, dues, remarks;
    if (!lo.isEmpty()) {
        RIMREQTMT p;
        // A period is entered when both its ends are present, so an invoice with one end missing
        // shows a blank period rather than half of one. The key includes the group, matched below
        // against the row's TAXTYP.
        if (p.ListTaxInvoicePeriods(lo, hi) > 0)
            for (int i = 0; i < p.TAXDAT.count(); ++i)
                if (!p.ORDDAT.at(i).isEmpty() && !p.ORDDT2.at(i).isEmpty())
                    periods.insert(req060Key(p.TAXDAT.at(i), p.TAXNUM.at(i), p.REQGRP.at(i)),
                                   fmt::Dashed(p.ORDDAT.at(i)) + QStringLiteral(" ~ ") + fmt::Dashed(p.ORDDT2.at(i)));
        RIMREQTDT d;
        if (d.ListPrintsOfPeriod(lo, hi) > 0)
            for (int i = 0; i < d.TAXDAT.count(); ++i) {
                const QString k = req060Key(d.TAXDAT.at(i), d.TAXNUM.at(i));
                // Where an invoice has several prints, the due date of the first one listed
                // stands; a plain insert would let the last one win.
                if (!dues.contains(k))
                    dues.insert(k, d.LSTDAT.at(i));
            }
        RIMREQTMT m;
        if (m.ListOutstandingRemarks(lo, hi) > 0)
            for (int i = 0; i < m.TAXDAT.count(); ++i)
                remarks.insert(req060Key(m.TAXDAT.at(i), m.TAXNUM.at(i)), m.MISTXT.at(i));
    }
    if (!ulo.isEmpty()) {
        RIMREQUET u;
        if (u.ListOutstandingRemarks(ulo, uhi) > 0)
            for (int i = 0; i < u.REQNUM.count(); ++i)
                remarks.insert(req060Key(u.REQKND.at(i), u.REQNUM.at(i), u.URQNUM.at(i)), u.MISTXT.at(i));
    }
    // QHash::value gives an empty string for an unknown key, so a row without a period, due date
    // or remark is left blank and needs no test here.
    for (LedgerRow& r : rows) {
        if (r.invoice()) {
            r.period = periods.value(req060Key(r.TAXDAT, r.TAXNUM, r.TAXTYP));
            r.dueDate = dues.value(req060Key(r.TAXDAT, r.TAXNUM));
            r.remark = remarks.value(req060Key(r.TAXDAT, r.TAXNUM));
        } else {
            // Units are keyed by kind, claim number and URQNUM, in the order used when the map was
            // filled. They get no period or due date.
            r.remark = remarks.value(req060Key(r.REQKND, r.TAXDAT, r.TAXNUM));
        }
    }
}

// Copies the columns both ledger queries share. RECNUM, RECNO2, USETYP and GRPTYP are left to the
// callers, while period, due date and remark come from req060Complete. The index must be below the
// count the query returned, because the columns are read with at().
void req060Common(const RIMREQTMT& q, int i, LedgerRow& r)
{
    r.TAXTYP = q.TAXTYP.at(i);
    r.REQKND = q.REQKND.at(i);
    r.TAXDAT = q.TAXDAT.at(i);
    r.TAXNUM = q.TAXNUM.at(i);
    r.REQNUM = q.REQNUM.at(i);
    r.RECDAT = q.RECDAT.at(i);
    r.CLODAT = q.CLODAT.at(i);
    r.PRNDAT = q.PRNDAT.at(i);
    r.RECTYP = q.RECTYP.at(i);
    r.SAUPNO = q.SAUPNO.at(i);
    r.CUSTNM = q.CUSTNM.at(i);
    r.FILENM = q.FILENM.at(i);
    r.ADDRS1 = q.ADDRS1.at(i);
    r.ADDRS2 = q.ADDRS2.at(i);
    r.TELNO1 = q.TELNO1.at(i);
    r.UPJONM = q.UPJONM.at(i);
    r.CEONME = q.CEONME.at(i);
    r.CUSTCD = q.CUSTCD.at(i);
    r.TAXAMT = fmt::Whole(q.TAXAMT.at(i));
    r.RECAMT = fmt::Whole(q.RECAMT.at(i));
    r.VATAMT = fmt::Whole(q.VATAMT.at(i));
    r.REDAMT = fmt::Whole(q.REDAMT.at(i));
    r.MISAMT = fmt::Whole(q.MISAMT.at(i));
}

}  // namespace

// An unlisted group code gives an empty label, not the code itself.
QString groupLabel(const QString& g)
{
    static const QHash<QString, QString> labels{
        {"1", "건보공단"}, {"2", "건강진단"}, {"3", "암공단"}, {"5", "건보공단(구강)"},
        {"7", "대행"},     {"8", "측정"},     {"A", "10인미만"}, {"C", "암공단(이전)"}};
    return labels.value(g);
}

bool isInvoiceGroup(const QString& g)
{
    return g == QLatin1String("2") || g == QLatin1String("7") || g == QLatin1String("8");
}

// The item functions here turn a combo index into the code the queries take. Index 0, -1 for no
// selection, and an index past the list give an empty string.
QString targetOf(int item)
{
    return item == 1 ? QStringLiteral("CST") : item == 2 ? QStringLiteral("INS") : QString();
}
// The codes don't follow the item order: item 2 is "8" and item 3 is "7". Reordering the combo
// means changing this mapping with it.
QString groupOf(int item)
{
    return item == 1 ? QStringLiteral("2") : item == 2 ? QStringLiteral("8") : item == 3 ? QStringLiteral("7") : QString();
}
QString receivedOf(int item)
{
    return item == 1 ? QStringLiteral("Y") : item == 2 ? QStringLiteral("N") : QString();
}
QString paymentOf(int item)
{
    return item == 1 ? QStringLiteral("CAS") : item == 2 ? QStringLiteral("CAR") : item == 3 ? QStringLiteral("BIL") : QString();
}
QString useTypeOf(int item)
{
    return item == 1 ? QStringLiteral("Y") : item == 2 ? QStringLiteral("N") : QString();
}

// Takes the rows by value and moves them into the result, which is why the summing loop has to
// come before the move.
WriteLedger sumWriteLedger(std::vector<LedgerRow> rows)
{
    WriteLedger l;
    for (const LedgerRow& r : rows) {
        l.MISAMT += r.MISAMT;
        l.RECAMT += r.RECAMT;
        l.VATAMT += r.VATAMT;
        l.REDAMT += r.REDAMT;
    }
    l.rows = std::move(rows);
    return l;
}

// With no rows the loop is skipped, req060Complete runs no query, and the result is an empty
// ledger with its sums untouched.
WriteLedger loadWriteLedger(const LedgerFilter& f)
{
    RIMREQTMT q;
    std::vector<LedgerRow> rows;
    const int n = q.ListLedgerByWriteDate(f.from, f.to, f.CUSTCD, f.target, f.REQGRP, f.received, f.sort, f.direction);
    for (int i = 0; i < n; ++i) {
        LedgerRow r;
        req060Common(q, i, r);
        r.RECNUM = q.RECNUM.at(i);
        rows.push_back(r);
    }
    req060Complete(rows);
    return sumWriteLedger(std::move(rows));
}

// Gross is the amount received plus the fee: 99,000 received with a fee of 1,000 adds 100,000. The
// earlier figure takes RECAMT without the fee, and just from rows of group "2".
void ReceiptSums::add(const LedgerRow& r)
{
    TAXAMT += r.TAXAMT;
    gross += r.RECAMT + r.VATAMT;
    RECAMT += r.RECAMT;
    VATAMT += r.VATAMT;
    MISAMT += r.MISAMT;
    if (r.GRPTYP == QLatin1String("2"))
        earlier += r.RECAMT;
}

// Adds field by field, so a sum added to the struct has to be added here and in add() as well, or
// the grand total will miss it.
ReceiptSums ReceiptSums::operator+(const ReceiptSums& o) const
{
    ReceiptSums s;
    s.TAXAMT = TAXAMT + o.TAXAMT;
    s.gross = gross + o.gross;
    s.RECAMT = RECAMT + o.RECAMT;
    s.VATAMT = VATAMT + o.VATAMT;
    s.MISAMT = MISAMT + o.MISAMT;
    s.earlier = earlier + o.earlier;
    return s;
}

// Needs the rows sorted by GRPTYP, since a heading is written whenever the group changes. Groups
// 1, 1, 2 give: heading, receipt 1, receipt 2, 건진총액, heading, receipt 3, 미수총액, 총액.
ReceiptLedger buildReceiptLedger(const std::vector<LedgerRow>& rows)
{
    ReceiptLedger l;
    QString previous;
    bool first = true;
    for (const LedgerRow& r : rows) {
        // A group other than "1" counts as earlier, for the sums as well as for the heading.
        const bool current = r.GRPTYP == QLatin1String("1");
        (current ? l.current : l.earlier).add(r);
        if (first || r.GRPTYP != previous) {
            // The sum of current receipts is written at the change of group, before the next
            // heading. By then l.current holds the rows of the group just finished, because the
            // row that brought the change went into the other sum.
            if (!first)
                l.lines.push_back({.kind = ReceiptLine::Sum,
                                   .label = QStringLiteral("건진총액"),
                                   .number = 0,
                                   .row = {},
                                   .sums = l.current});
            l.lines.push_back({.kind = ReceiptLine::Heading,
                               .label = current ? QStringLiteral("<건진수입>") : QStringLiteral("<미수수입>")});
        }
        // The number runs on across the groups and counts receipts alone, so headings and sum
        // lines don't use one up. Below, a fee above 0 puts the received amount under giro,
        // otherwise under cash.
        ReceiptLine line{.kind = ReceiptLine::Receipt, .label = {}, .number = ++l.count, .row = r, .sums = {}};
        l.lines.push_back(line);
        (r.VATAMT > 0 ? l.giro : l.cash) += r.RECAMT;
        previous = r.GRPTYP;
        first = false;
    }
    // The two closing sums are written after the loop whatever groups occurred; with no group "2"
    // rows, 미수총액 is a line without earlier receipts in it.
    l.lines.push_back(
        {.kind = ReceiptLine::Sum, .label = QStringLiteral("미수총액"), .number = 0, .row = {}, .sums = l.earlier});
    l.lines.push_back(
        {.kind = ReceiptLine::Sum, .label = QStringLiteral("총액"), .number = 0, .row = {}, .sums = l.all()});
    return l;
}

ReceiptLedger loadReceiptLedger(const LedgerFilter& f)
{
    RIMREQTMT q;
    std::vector<LedgerRow> rows;
    const int n = q.ListLedgerByReceiptDate(f.from, f.to, f.CUSTCD, f.target, f.REQGRP, f.payment, f.USETYP, f.sort,
                                            f.direction);
    for (int i = 0; i < n; ++i) {
        LedgerRow r;
        req060Common(q, i, r);
        r.RECNUM = q.RECNUM.at(i);
        r.RECNO2 = q.RECNO2.at(i);
        r.USETYP = q.USETYP.at(i);
        r.GRPTYP = q.GRPTYP.at(i);
        rows.push_back(r);
    }
    // Leaves before the builder, which would add its two closing sum lines even to an empty list.
    if (rows.empty())
        return {};
    req060Complete(rows);
    return buildReceiptLedger(rows);
}

// Method "2" alone carries the fixed fee; another method, or none, costs 0.
qint64 feeOfMethod(const QString& method, qint64 fixedFee)
{
    return method == QLatin1String("2") ? fixedFee : 0;
}

// What is left to pay after the fee and the recovery: 100,000 outstanding with a fee of 1,000 and
// no recovery leaves 99,000. The result can fall below 0 when the deductions exceed the
// outstanding amount, so a caller that needs a limit must clamp it, as amountWords does.
qint64 amountNow(qint64 outstanding, qint64 fee, qint64 recovery)
{
    return outstanding - fee - recovery;
}

// The fee counts towards payment: 99,000 received plus 1,000 in fees settles an invoice of
// 100,000. The test is for equality, so a sum above the invoice doesn't count as paid either.
bool invoicePaid(qint64 taxamt, qint64 received, qint64 fees)
{
    return taxamt == received + fees;
}

// For units the recovery takes the place the fee has on an invoice; equality is required here too.
bool unitPaid(qint64 reqamt, qint64 received, qint64 recovery)
{
    return reqamt == received + recovery;
}

// Prepares the receipt panel for a chosen row. No fee or recovery has been typed yet, so the
// proposed amount is the whole outstanding sum.
DeskValues deskValues(const LedgerRow& r, const QString& pickerDay)
{
    DeskValues v;
    v.TAXAMT = r.TAXAMT;
    v.RECAMT = r.RECAMT;
    v.amount = amountNow(r.MISAMT, 0, 0);
    // Tests for a difference from 0, not for more than 0, so a negative outstanding amount also
    // leaves the row open for a receipt.
    v.canReceive = r.MISAMT != 0;
    // A row that takes a receipt takes it on the picker's day, not on the day of
    // the part received before.
    v.RECDAT = v.canReceive || r.RECDAT.isEmpty() ? pickerDay : r.RECDAT;
    v.CLODAT = r.CLODAT;
    v.remark = r.remark;
    return v;
}

// A negative limit is worded as 0, so the message can't ask for an amount below zero.
QString amountWords(qint64 most)
{
    return QStringLiteral("입금액에는 숫자로 %1원 이하의 금액을 입력하십시오.")
        .arg(fmt::Money(std::max<qint64>(0, most)));
}

namespace {

// What the refusal of a receipt on a row changed since it was listed names.
QString req060Changed(const LedgerRow& row, const claims::ReceiptShown& was, const claims::ReceiptShown& now)
{
    QStringList changes;
    // Figures that haven't moved are left out, so the message names just what differs from the
    // list.
    const auto money = [&](const QString& caption, qint64 before, qint64 after) {
        if (before != after)
            changes << QStringLiteral("%1 %2 → %3").arg(caption, fmt::Money(before), fmt::Money(after));
    };
    // ReceiptShown has no outstanding field, so it is worked out from the other four. With 100,000
    // billed, 60,000 received and a fee of 1,000, 39,000 is open; if 70,000 has been received
    // meanwhile, the message gives both 수납금액 60,000 → 70,000 and 미수금액 39,000 → 29,000.
    const auto outstanding = [](const claims::ReceiptShown& s) { return s.TAXAMT - s.RECAMT - s.VATAMT - s.REDAMT; };
    money(QStringLiteral("매출금액"), was.TAXAMT, now.TAXAMT);
    money(QStringLiteral("수납금액"), was.RECAMT, now.RECAMT);
    money(QStringLiteral("수수료"), was.VATAMT, now.VATAMT);
    money(QStringLiteral("공단환수"), was.REDAMT, now.REDAMT);
    money(QStringLiteral("미수금액"), outstanding(was), outstanding(now));
    return kit::ListChangedRefusal(
        {QStringLiteral("%1 %2 %3: ").arg(row.name(), row.TAXDAT, row.TAXNUM) + changes.join(QStringLiteral(", "))},
        QStringLiteral("입금 자료는 저장하지 않았습니다."));
}

}  // namespace

// An empty return means the receipt was stored; otherwise the text is the refusal to show. The
// amounts and dates go on as typed, and the result that comes back decides the wording.
QString receive(const LedgerRow& row, const QString& amount, const QString& fee, const QString& recovery,
                const QString& recdat, const QString& clodat, const QString& rectyp, const QString& remark,
                bool* changed)
{
    // The figures the user saw travel with the receipt, so that a Changed result can be explained
    // by comparing them with the ones returned in now. An invoice takes no recovery: it is 0 here
    // and blank in the entry below.
    const claims::ReceiptShown shown{
        .TAXAMT = row.TAXAMT, .RECAMT = row.RECAMT, .VATAMT = row.VATAMT, .REDAMT = row.invoice() ? 0 : row.REDAMT};
    const claims::LedgerReceipt r{.RECAMT = amount,
                                  .VATAMT = fee,
                                  .REDAMT = row.invoice() ? QString() : recovery,
                                  .RECDAT = recdat,
                                  .CLODAT = clodat,
                                  .RECTYP = rectyp,
                                  .MISTXT = remark,
                                  .shown = shown};
    claims::ReceiptShown now;
    // For a unit, TAXDAT and TAXNUM stand in the places of the claim number and URQNUM, with
    // REQKND as the leading part of the key.
    const claims::ReceiptResult result = row.invoice()
                                             ? claims::receiveOnInvoice(row.TAXDAT, row.TAXNUM, r, &now)
                                             : claims::receiveOnUnit(row.REQKND, row.TAXDAT, row.TAXNUM, r, &now);
    // The pointer is optional. It lets the caller tell a row that changed since listing from the
    // other refusals, which also come back as text.
    if (changed)
        *changed = result == claims::ReceiptResult::Changed;
    switch (result) {
    case claims::ReceiptResult::Received:
        return {};
    case claims::ReceiptResult::Changed:
        return req060Changed(row, shown, now);
    case claims::ReceiptResult::Missing:
        return kBillGone;
    case claims::ReceiptResult::Exceeds:
        return kExceeds;
    case claims::ReceiptResult::BadDate:
        // BadDate covers both dates, so the receipt date is tested again to choose the message. If
        // it is blank or a proper day, the closing date must be the one at fault.
        return !recdat.trimmed().isEmpty() && !claims::isDay(recdat.trimmed()) ? kBadReceiptDate : kBadClosingDate;
    case claims::ReceiptResult::BadAmount:
        return kBadAmount;
    case claims::ReceiptResult::NoDate:
        return kNoReceiptDate;
    }
    // Reached by a result that none of the cases handles, so that it can't pass for success, which
    // is the empty string.
    return kNothingProcessed;
}

// Reads the receipts of one ledger row from the invoice table or the unit table, depending on the
// row, and adds the names of the method and of the user who wrote them.
std::vector<DeskReceipt> loadDeskReceipts(const LedgerRow& row)
{
    std::vector<DeskReceipt> out;
    const QHash<QString, QString> methods = kit::CodeNames(QStringLiteral("RET"));
    // Remembers names by user id, so a user with many receipts on the row is looked up once.
    QHash<QString, QString> users;
    // A generic lambda, because the two record classes are separate types that share the column
    // names used here. It captures by reference and is called within this function.
    auto fill = [&](const auto& l, int n) {
        for (int i = 0; i < n; ++i) {
            DeskReceipt d;
            d.RECNUM = QString::number(fmt::Whole(l.RECNUM.at(i)));
            d.RECDAT = l.RECDAT.at(i);
            d.RECPID = l.RECPID.at(i);
            d.RECTYP = l.RECTYP.at(i);
            d.RECAMT = fmt::Whole(l.RECAMT.at(i));
            d.MISAMT = fmt::Whole(l.MISAMT.at(i));
            d.VATAMT = fmt::Whole(l.VATAMT.at(i));
            d.methodName = methods.value(d.RECTYP);
            if (!users.contains(d.RECPID)) {
                // The administrator account has no user row, and a user since deleted none
                // either: the writer is still named, by the account or by the id.
                RIMUSERMT u;
                // The emptiness test matters: without it a receipt with a blank id would match a
                // blank administrator setting and be shown as the administrator's.
                const QString id = d.RECPID.trimmed();
                users.insert(d.RECPID, u.SelectByKey(d.RECPID) > 0 ? u.USERNM.text()
                                       : !id.isEmpty() && id == qvs::Config::value(QStringLiteral("AdministratorId"))
                                           ? QStringLiteral("관리자")
                                           : id);
            }
            d.userName = users.value(d.RECPID);
            out.push_back(d);
        }
    };
    if (row.invoice()) {
        RIMREQTAT l;
        fill(l, l.ListByTaxInvoice(row.TAXDAT, row.TAXNUM));
    } else {
        RIMREQUFT l;
        fill(l, l.ListByUnit(row.REQKND, row.TAXDAT, row.TAXNUM));
    }
    return out;
}

// Gathers the workplace's outstanding remarks of the last 1460 days, four times 365, counted back
// from today. The remark list isn't limited to a workplace, so the workplace's own invoice keys
// pick out its entries and also set their order.
QString remarkHistory(const QString& custcd, const QDate& today)
{
    if (custcd.isEmpty())
        return {};
    const QString to = today.toString(QStringLiteral("yyyyMMdd"));
    const QString from = today.addDays(-1460).toString(QStringLiteral("yyyyMMdd"));
    RIMREQTMT keys;
    const int n = keys.ListKeysByWorkplace(from, to, custcd);
    RIMREQTMT m;
    QHash<QString, QString> remarks;
    // The remarks are read when the workplace has at least one invoice; without keys nothing could
    // be matched.
    if (n > 0 && m.ListOutstandingRemarks(from, to) > 0)
        for (int i = 0; i < m.TAXDAT.count(); ++i)
            remarks.insert(req060Key(m.TAXDAT.at(i), m.TAXNUM.at(i)), m.MISTXT.at(i));
    QStringList lines;
    for (int i = 0; i < n; ++i) {
        const QString text = remarks.value(req060Key(keys.TAXDAT.at(i), keys.TAXNUM.at(i)));
        if (text.trimmed().isEmpty())
            continue;
        // Three entries for each remark: the bracketed date, the text and an empty one, which
        // becomes a blank line between remarks after the join.
        lines << QStringLiteral("[") + fmt::Dashed(keys.TAXDAT.at(i)) + QStringLiteral("]") << text << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

// Returns the first refusal that applies, or nullopt when the entry can be stored. Registering and
// rewriting both call it before they touch the table, and req060UnitRow relies on that.
std::optional<qvs::Refused> unitRefusal(const UnitEntry& e)
{
    // The workplace is required for kind "A" alone; the row built for kind "C" takes the
    // corporation's code instead.
    if (e.REQKND == QLatin1String("A")) {
        if (e.CUSTCD.trimmed().isEmpty())
            return kNoWorkplaceCode;
        if (e.CUSTNM.trimmed().isEmpty())
            return kNoWorkplaceName;
    }
    const QString recdat = e.RECDAT.trimmed();
    if (recdat.isEmpty())
        return kNoReceiptDate;
    if (!claims::isDay(recdat))
        return kBadReceiptDate;
    qint64 v = 0;
    // The count and the amount may be 0; text that can't be parsed and negative numbers are
    // refused. Both share v, since the value itself isn't needed here.
    if (!claims::parseWon(e.REQCNT, v) || v < 0)
        return kBadCount;
    if (!claims::parseWon(e.RECAMT, v) || v < 0)
        return kBadAmount;
    return std::nullopt;
}

namespace {

// Builds the stored row from an entry that has already passed unitRefusal, which is why the
// results of the parsing aren't checked again.
IMREQUETRow req060UnitRow(const UnitEntry& e)
{
    qint64 count = 0, amount = 0;
    claims::parseWon(e.REQCNT, count);
    claims::parseWon(e.RECAMT, amount);
    IMREQUETRow r;
    r.REQKND = e.REQKND;
    // The single amount typed is stored as both claimed and received, with a recovery of 0. An
    // entry of 50,000 therefore meets unitPaid at once: 50,000 = 50,000 + 0.
    r.REQAMT = QString::number(amount);
    r.REQCNT = QString::number(count);
    r.FILENM = e.FILENM.trimmed();
    r.REDAMT = QStringLiteral("0");
    r.RECAMT = QString::number(amount);
    r.RECDAT = e.RECDAT.trimmed();
    // A kind "C" unit is stored under the corporation's code whatever workplace the entry holds.
    r.CUSTCD = e.REQKND == QLatin1String("C") ? G_CorpCustCode : e.CUSTCD.trimmed();
    r.REQTYP = QStringLiteral("N");
    return r;
}

}  // namespace

// Lists the hand-registered units of one kind and sums the claimed and received amounts as it
// goes; the head count is kept per row and not totalled.
UnitList loadUnits(const QString& from, const QString& to, const QString& custcd, const QString& reqknd)
{
    UnitList l;
    RIMREQTMT q;
    const int n = q.ListUnitReceipts(from, to, custcd, reqknd);
    for (int i = 0; i < n; ++i) {
        UnitRow r{.REQKND = q.REQKND.at(i),
                  .REQNUM = q.REQNUM.at(i),
                  .URQNUM = q.URQNUM.at(i),
                  .RECDAT = q.RECDAT.at(i),
                  .FILENM = q.FILENM.at(i),
                  .CUSTCD = q.CUSTCD.at(i),
                  .CUSTNM = q.CUSTNM.at(i)};
        r.REQCNT = fmt::Whole(q.REQCNT.at(i));
        r.REQAMT = fmt::Whole(q.REQAMT.at(i));
        r.RECAMT = fmt::Whole(q.RECAMT.at(i));
        l.REQAMT += r.REQAMT;
        l.RECAMT += r.RECAMT;
        l.rows.push_back(r);
    }
    return l;
}

// Returns the new claim number, or an empty string when nothing was written. The day has its own
// test because unitRefusal looks at the receipt date and not at e.day, from which the number is
// drawn.
QString registerUnit(const UnitEntry& e)
{
    if (unitRefusal(e) || !claims::isDay(e.day))
        return {};
    RIMREQUET r;
    r.InsertWithNextDayNumber(req060UnitRow(e), e.day);
    return r.REQNUM.text();
}

// Rewrites a unit under its existing key. False means that nothing was written: the entry was
// refused, or the unit is gone or cancelled.
bool rewriteUnit(const QString& reqknd, const QString& reqnum, const QString& urqnum, const UnitEntry& e)
{
    if (unitRefusal(e))
        return false;
    db::TransactionScope tx;
    RIMREQUET u;
    // A filled DELDAT marks a cancelled unit, which must not be changed by a rewrite. Returning
    // here leaves the transaction without a commit.
    if (u.SelectByKey(reqknd, reqnum, urqnum) <= 0 || !u.DELDAT.text().isEmpty())
        return false;
    IMREQUETRow row = req060UnitRow(e);
    // The key comes from the arguments and replaces the kind set from the entry. The workplace
    // code was already chosen by e.REQKND, so the entry's kind has to agree with reqknd.
    row.REQKND = reqknd;
    row.REQNUM = reqnum;
    row.URQNUM = urqnum;
    RIMREQUET().Update(row);
    tx.commit();
    return true;
}

// Cancels a unit if it still stands as it was listed. The order is to hold the row, refuse it if
// gone or cancelled, refuse it if closed, compare it with the list, then cancel. A refusal puts
// its reason in message and returns before the commit.
UnitCancel cancelUnit(const UnitRow& listed)
{
    UnitCancel c;
    const QString reqknd = listed.REQKND.trimmed(), reqnum = listed.REQNUM.trimmed(), urqnum = listed.URQNUM.trimmed();
    // Without a full key there is no unit to cancel, so the result goes back with no message set.
    if (reqnum.isEmpty() || urqnum.isEmpty())
        return c;
    const QString nothingDone = QStringLiteral("취소된 자료는 없습니다.");
    const QString label = QStringLiteral("청구번호 %1").arg(reqnum);
    db::TransactionScope tx;
    // A hand-registered unit has no visits and no claim head: the unit alone is
    // held, the last step of the claim screens' order (visits, head, units).
    RIMREQUET held;
    if (held.HoldByKey(reqknd, reqnum, urqnum) <= 0 || !held.DELDAT.text().trimmed().isEmpty()) {
        c.message = kit::ListChangedRefusal({label + QStringLiteral(": 취소되었습니다.")}, nothingDone);
        return c;
    }
    // The closing check uses MAGDAT from the row just held, so a closing made after the list was
    // loaded is still noticed.
    if (const auto closed = claims::closedUnitsRefusal({reqnum}, {held.MAGDAT.text()}, QStringLiteral("청구번호"))) {
        c.message = closed->words;
        return c;
    }
    QStringList changes;
    const auto money = [&](const QString& caption, qint64 was, const QString& stored) {
        // The stored text is turned into a number before comparing, so a difference in formatting
        // alone isn't reported as a change.
        if (const qint64 now = fmt::Whole(stored); now != was)
            changes << QStringLiteral("%1 %2 → %3").arg(caption, fmt::Money(was), fmt::Money(now));
    };
    // Texts are compared trimmed, so padding doesn't count as a change. An empty side is worded as
    // 없음: a receipt date that has since been cleared reads as the old day → 없음.
    const auto text = [&](const QString& caption, const QString& was, const QString& now) {
        const auto shown = [](const QString& v) { return v.isEmpty() ? QStringLiteral("없음") : v; };
        if (now.trimmed() != was.trimmed())
            changes << QStringLiteral("%1 %2 → %3").arg(caption, shown(was.trimmed()), shown(now.trimmed()));
    };
    money(QStringLiteral("청구인원"), listed.REQCNT, held.REQCNT.text());
    money(QStringLiteral("청구금액"), listed.REQAMT, held.REQAMT.text());
    money(QStringLiteral("입금액"), listed.RECAMT, held.RECAMT.text());
    text(QStringLiteral("입금일자"), listed.RECDAT, held.RECDAT.text());
    // FILENM is captioned as a remark for kind "A" and as a file name for other kinds, so the
    // message has to pick its caption by kind.
    text(reqknd == QLatin1String("A") ? QStringLiteral("비고") : QStringLiteral("파일명"), listed.FILENM,
         held.FILENM.text());
    text(QStringLiteral("사업장"), listed.CUSTCD, held.CUSTCD.text());
    if (!changes.isEmpty()) {
        c.message = kit::ListChangedRefusal({label + QStringLiteral(": ") + changes.join(QStringLiteral(", "))},
                                            nothingDone);
        return c;
    }
    RIMREQUET().Cancel(reqknd, reqnum, urqnum);
    tx.commit();
    // Set after the commit, so ok can't report a cancel that wasn't committed.
    c.ok = true;
    return c;
}

// Lists the workplaces with invoices in the period, as the starting point for
// loadWorkplaceInvoices.
std::vector<InvoicedWorkplace> loadInvoicedWorkplaces(const LedgerFilter& f)
{
    QString from = f.from;
    // With a workplace chosen, the search starts 365 days earlier than the filter says: 20230601
    // becomes 20220601. The end of the period stays as it is.
    if (!f.CUSTCD.isEmpty())
        from = QDate::fromString(f.from, QStringLiteral("yyyyMMdd")).addDays(-365).toString(QStringLiteral("yyyyMMdd"));
    RIMREQTMT q;
    std::vector<InvoicedWorkplace> out;
    const int n = q.ListInvoicedWorkplaces(from, f.to, f.CUSTCD, f.REQGRP);
    for (int i = 0; i < n; ++i)
        out.push_back({.CUSTCD = q.CUSTCD.at(i),
                       .CUSTNM = q.CUSTNM.at(i),
                       .SAUPNO = q.SAUPNO.at(i),
                       .CEONME = q.CEONME.at(i),
                       .ADDRS1 = q.ADDRS1.at(i),
                       .ADDRS2 = q.ADDRS2.at(i),
                       .TELNO1 = q.TELNO1.at(i),
                       .RECNUM = q.RECNUM.at(i)});
    return out;
}

// Builds the invoice lines of one workplace, with their claims beneath them if asked, and closes
// with a total line. The search reaches back 1095 days, three times 365, before the given start.
WorkplaceInvoices loadWorkplaceInvoices(const QString& custcd, const QDate& from, const QDate& to, bool withClaims)
{
    WorkplaceInvoices w;
    if (custcd.isEmpty())
        return w;
    // Read ahead of the invoices, so a workplace that has none in the span still gets its memo.
    w.memo = ReadTextIMMEMOTT(custcd);
    const QString lo = from.addDays(-1095).toString(QStringLiteral("yyyyMMdd"));
    const QString hi = to.toString(QStringLiteral("yyyyMMdd"));
    RIMREQTMT q;
    const int n = q.ListByWorkplace(lo, hi, custcd);
    if (n <= 0)
        return w;
    QHash<QString, QString> remarks;
    RIMREQTMT m;
    if (m.ListOutstandingRemarks(lo, hi) > 0)
        for (int i = 0; i < m.TAXDAT.count(); ++i)
            remarks.insert(req060Key(m.TAXDAT.at(i), m.TAXNUM.at(i)), m.MISTXT.at(i));
    const req010::KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
    InvoiceLine total;
    total.kind = InvoiceLine::Total;
    // The query can return the same invoice on several rows. The first is kept and the rest are
    // skipped before numbering and summing, so the invoice is counted once and the numbers have no
    // gaps.
    QSet<QString> seen;
    for (int i = 0; i < n; ++i) {
        const QString key = req060Key(q.TAXDAT.at(i), q.TAXNUM.at(i));
        if (seen.contains(key))
            continue;
        seen.insert(key);
        InvoiceLine l;
        l.number = ++w.invoices;
        l.TAXDAT = q.TAXDAT.at(i);
        l.TAXNUM = q.TAXNUM.at(i);
        l.PRNDAT = q.PRNDAT.at(i);
        l.ORDDAT = q.ORDDAT.at(i);
        l.ORDDT2 = q.ORDDT2.at(i);
        l.remark = remarks.value(key);
        l.MISAMT = fmt::Whole(q.MISAMT.at(i));
        l.RECAMT = fmt::Whole(q.RECAMT.at(i));
        l.VATAMT = fmt::Whole(q.VATAMT.at(i));
        l.REDAMT = fmt::Whole(q.REDAMT.at(i));
        total.MISAMT += l.MISAMT;
        total.RECAMT += l.RECAMT;
        total.VATAMT += l.VATAMT;
        w.lines.push_back(l);
        if (!withClaims)
            continue;
        RIMREQUMT c;
        // Claims are found by invoice date and number joined without a separator, unlike the
        // bar-separated keys used for the maps here.
        const int k = c.ListByTaxInvoice(QStringLiteral("2"), l.TAXDAT + l.TAXNUM, QString());
        for (int j = 0; j < k; ++j) {
            InvoiceLine cl;
            cl.kind = InvoiceLine::Claim;
            // A claim line repeats its invoice's key and period because loadBilledVisits later
            // works from the chosen line alone and needs ORDDAT and ORDDT2. Claim amounts stay out
            // of the total, which sums invoices.
            cl.TAXDAT = l.TAXDAT;
            cl.TAXNUM = l.TAXNUM;
            cl.ORDDAT = l.ORDDAT;
            cl.ORDDT2 = l.ORDDT2;
            cl.REQNUM = c.REQNUM.at(j);
            cl.CUSTCD = c.CUSTCD.at(j);
            cl.REQCNT = fmt::Whole(c.REQCNT.at(j));
            cl.REQAMT = fmt::Whole(c.REQAMT.at(j));
            cl.kindText = req010::packageKindText(c.PKGCOD.at(j), kinds);
            w.lines.push_back(cl);
        }
    }
    w.lines.push_back(total);
    return w;
}

// Lists the visits behind a chosen line: a claim line gives those of its own claim, an invoice
// line those of its claims together, and the total line none.
std::vector<BilledVisit> loadBilledVisits(const InvoiceLine& line)
{
    std::vector<BilledVisit> out;
    if (line.kind == InvoiceLine::Total)
        return out;
    std::vector<std::pair<QString, QString>> claimsOf;  // REQNUM, CUSTCD
    if (line.kind == InvoiceLine::Claim) {
        claimsOf.push_back({line.REQNUM, line.CUSTCD});
    } else {
        RIMREQUMT c;
        const int k = c.ListByTaxInvoice(QStringLiteral("2"), line.TAXDAT + line.TAXNUM, QString());
        for (int j = 0; j < k; ++j)
            claimsOf.push_back({c.REQNUM.at(j), c.CUSTCD.at(j)});
    }
    const req010::KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
    for (const auto& [reqnum, custcd] : claimsOf) {
        // A claim without a number is passed over, since the queries below look their rows up by
        // that number.
        if (reqnum.isEmpty())
            continue;
        RIMRESVPT p;
        QHash<QString, QStringList> factors;
        const int lines = p.ListPackagesOfStatement(reqnum, QString(), QString(), custcd);
        // A visit can have several packages, so their names are collected under patient,
        // examination date and sequence. The same three parts fetch them below, where packages X
        // and Y are shown as "X+ Y".
        for (int i = 0; i < lines; ++i)
            factors[req060Key(p.PATNUM.at(i), p.EXMDAT.at(i), p.EXMSEQ.at(i))] << p.PKGNME.at(i);
        RIMRESVMT v;
        const int n = v.ListByCompanyClaim(reqnum, line.ORDDAT, line.ORDDT2, QString());
        for (int i = 0; i < n; ++i) {
            BilledVisit b;
            b.ORDDAT = v.ORDDAT.at(i);
            const QString resno = v.RESNO.at(i);
            // Puts a hyphen after the sixth character and shows up to seven more.
            b.RESNO = resno.left(6) + QStringLiteral("-") + resno.mid(6, 7);
            b.PATNME = v.PATNME.at(i);
            b.kindText = req010::packageKindText(v.PKGCOD.at(i), kinds);
            b.factors = factors.value(req060Key(v.PATNUM.at(i), v.EXMDAT.at(i), v.EXMSEQ.at(i))).join(QStringLiteral("+ "));
            b.CRQAMT = fmt::Whole(v.CSTAMT.at(i));
            out.push_back(b);
        }
    }
    return out;
}

// Lists what examinees paid or still owe. The sort and direction come from the arguments and not
// from the filter's own fields.
PersonLedger loadPersonLedger(const LedgerFilter& f, const QString& sort, const QString& direction)
{
    PersonLedger l;
    RIMMAGAMT q;
    const int n = q.ListReceiptsAndPayments(f.from, f.to, f.CUSTCD, f.received, sort, direction);
    const req010::KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
    for (int i = 0; i < n; ++i) {
        PersonRow r;
        r.RECDAT = q.RECDAT.at(i);
        r.PATNUM = q.PATNUM.at(i);
        r.PATNME = q.PATNME.at(i);
        const QString resno = q.RESNO.at(i);
        // The empty test keeps a missing number blank; without it the cell would show a lone
        // hyphen.
        r.RESNO = resno.isEmpty() ? QString() : resno.left(6) + QStringLiteral("-") + resno.mid(6, 7);
        r.address = q.ADDRS1.at(i) + QStringLiteral(" ") + q.ADDRS2.at(i);
        r.TELNO1 = q.TELNO1.at(i);
        r.ORDDAT = q.ORDDAT.at(i);
        r.kindText = req010::packageKindText(q.PKGCOD.at(i), kinds);
        const qint64 cash = fmt::Whole(q.CASAMT.at(i)), card = fmt::Whole(q.CARAMT.at(i));
        // Type "N" is an unpaid row: the two amounts are added, so 30,000 and 5,000 give 35,000 as
        // both amount and outstanding, and the cash and card totals are left alone.
        if (q.RCPTYP.at(i) == QLatin1String("N")) {
            r.amount = fmt::Whole(q.PKGAMT.at(i)) + fmt::Whole(q.PADAMT.at(i));
            r.type = QStringLiteral("미수");
            r.outstanding = r.amount;
            l.outstanding += r.amount;
        } else {
            r.amount = fmt::Whole(q.PKGAMT.at(i));
            // Cash decides the type: if it isn't 0 the row is 현금 and shows the cash figure,
            // otherwise 카드 with the card figure.
            r.type = cash != 0 ? QStringLiteral("현금") : QStringLiteral("카드");
            r.paid = cash != 0 ? cash : card;
            l.cash += cash;
            l.card += card;
        }
        l.rows.push_back(r);
    }
    return l;
}

// Lists workplace receipts under group headings and totals them. Like the receipt ledger, it needs
// rows that arrive sorted by group. Marks 1, 1, 2 give five lines, two headings and three
// receipts, with a count of 3.
WorkplaceReceipts loadWorkplaceReceipts(const LedgerFilter& f)
{
    WorkplaceReceipts w;
    RIMREQTMT q;
    const int n = q.ListWorkplaceReceipts(f.from, f.to, f.CUSTCD, f.sort, f.direction);
    QString previous;
    for (int i = 0; i < n; ++i) {
        const QString mark = q.REQKND.at(i);
        // The test for the first row is needed because previous starts out empty: a first row with
        // an empty mark would otherwise get no heading.
        if (i == 0 || mark != previous)
            w.lines.push_back(
                {.heading = true,
                 .label = mark == QLatin1String("1") ? QStringLiteral("<건진수입>") : QStringLiteral("<미수수입>")});
        previous = mark;
        WorkplaceReceiptLine l;
        l.number = ++w.count;
        l.RECNUM = q.RECNUM.at(i);
        l.RECDAT = q.RECDAT.at(i);
        l.PRNDAT = q.PRNDAT.at(i);
        l.SAUPNO = q.SAUPNO.at(i);
        l.CUSTNM = q.CUSTNM.at(i);
        l.RECTYP = q.RECTYP.at(i);
        l.TAXAMT = fmt::Whole(q.TAXAMT.at(i));
        l.RECAMT = fmt::Whole(q.RECAMT.at(i));
        l.VATAMT = fmt::Whole(q.VATAMT.at(i));
        l.MISAMT = fmt::Whole(q.MISAMT.at(i));
        l.REDAMT = fmt::Whole(q.REDAMT.at(i));
        w.TAXAMT += l.TAXAMT;
        w.RECAMT += l.RECAMT;
        w.VATAMT += l.VATAMT;
        w.MISAMT += l.MISAMT;
        w.REDAMT += l.REDAMT;
        w.lines.push_back(l);
    }
    return w;
}

}  // namespace req060
