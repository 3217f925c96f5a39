/*
 * Carries tax invoices from issue to cancellation. IssueFromClaims sums a workplace's claims into
 * a new invoice and writes its date and number into those claims, Reissue adds an invoice that
 * shares the TAXNO2 of an earlier one, and CancelWithClaimLinks sets the claims free again.
 * Numbers run per write date and are drawn under the table's lock. RIMREQTAT and RIMREQTDT bring
 * receipts and prints into the invoice through narrow updates that leave the other business
 * columns alone.
 */
#include "records/claims/RIMREQTMT.h"
#include "platform/core/Amount.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "platform/db/Value.h"
#include "records/claims/ClaimChanges.h"
#include "platform/core/Today.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/RIMREQUMT.h"

#include <QHash>
#include <QSet>

using db::Audit;
using db::Handling;
using db::Query;

// The key serves the lists by write date; besides it the invoices that became
// fully received in a period.
QVS_DEFINE_TABLE(IMREQTMT, IMREQTMT_COLUMNS, db::Stamps::Entry, "TAXDAT, TAXNUM",
                 {{.name = "IMREQTMT_REC", .columns = "RECDAT"}});

namespace {

// TAXNO2 and REQGRP are not among these, so SelectByKey and HoldByKey do not read them; Reissue
// and CancelWithClaimLinks select what they need themselves.
const char* const kInvoiceFields = "TAXDAT, TAXNUM, SAUPNO, REQNUM, CUSTCD, REQAMT, TAXAMT, VATAMT, REQCNT, REMARK, "
                                   "RECAMT, RECDAT, RECPID, MISUID, CLODAT, PRNDAT, PRNTID, PRNCNT, DELDAT, DELEID, "
                                   "RECTYP, SAVTYP";

std::vector<db::Col> invoiceKey(const QString& taxdat, const QString& taxnum)
{
    return {{"TAXDAT", taxdat}, {"TAXNUM", taxnum}};
}

// The number of rows changed is dropped: the result is 0 also when no invoice has this key.
// UpdateClosing counts its rows for callers that must know.
int setOnInvoice(const QString& taxdat, const QString& taxnum, const std::vector<db::Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMREQTMT, cols, audit);
    q.where(invoiceKey(taxdat, taxnum));
    q.exec();
    return 0;
}

// Cancelled invoices are included, so their numbers are not given out again. TAXNUM is text and
// MAX compares it as text, which agrees with the numeric order only while all numbers have the
// same width: "0010" is above "0009", but "10" would be below "9".
QString highestTaxNumber(Handling h, const QString& taxdat, const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(TAXNUM) AS TAXNUM"
      << "  FROM IMREQTMT"
      << " WHERE TAXDAT   = :TAXDAT";
    q.bind("TAXDAT", taxdat);
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

// The next invoice number of the date; to be called under the table's lock.
QString nextTaxNumber(const QString& taxdat, const QString& place)
{
    // When the four digits of a date are used up this throws with the message given; the caller's
    // lock is not committed then, so nothing is stored.
    return claims::nextNumber(
        highestTaxNumber(Handling::DNCopy, taxdat, place), QString(), 4,
        QStringLiteral("세금계산서 번호는 작성일자 하루 9999건을 초과할 수 없습니다. (작성일자 %1) 저장된 자료는 없습니다.")
            .arg(taxdat));
}

// The current numbered claims of the group claimed in the period that the
// workplace's next invoice takes: marked for it and not invoiced yet.
void claimsToInvoice(Query& q, const QString& reqgrp, const QString& reqdat, const QString& reqdt2,
                     const QString& custcd)
{
    // IssueFromClaims uses these conditions twice, to read the claims and to link them, and
    // compares the two row counts. Keep them in this one place: a condition added to only one of
    // the statements would make the counts differ.
    q << " WHERE REQGRP   = :REQGRP"
      << "   AND REQDAT  >= :REQDAT"
      << "   AND REQDAT  <= :REQDT2"
      << "   AND SAUPNO   = :SAUPNO"
      << "   AND REQNUM   > ' '"
      << "   AND TAXTYP   = 'Y'"
      << "   AND " + q.d().isEmpty("DELDAT") << "   AND " + q.d().isEmpty("TAXNUM");
    // The workplace code custcd is compared with SAUPNO of the claims. On the invoice the same
    // code goes into CUSTCD, while SAUPNO there takes a separate argument.
    q.bind("REQGRP", reqgrp).bind("REQDAT", reqdat).bind("REQDT2", reqdt2).bind("SAUPNO", custcd);
}

// The sum of texts holding amounts; an empty one counts 0.
QString sumOfTexts(const QStringList& texts, const char* column)
{
    // Added up as 64-bit integers, so no rounding enters: "120000", an empty text and "30000" give
    // "150000".
    qint64 sum = 0;
    for (const QString& t : texts)
        sum += db::storedAmount(t, QLatin1String(column));
    return QString::number(sum);
}

}  // namespace

int RIMREQTMT::SelectByKey(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kInvoiceFields)) << "  FROM IMREQTMT";
    q.where(invoiceKey(taxdat, taxnum));
    return readOne(q);
}

int RIMREQTMT::HoldByKey(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    // MAGDAT is read by the same statement that holds the row, so the closing state the caller
    // sees stays true until its transaction ends.
    q << QStringLiteral("SELECT %1, MAGDAT").arg(QLatin1String(kInvoiceFields))
      << "  FROM " + q.d().heldTable(QStringLiteral("IMREQTMT"));
    q.where(invoiceKey(taxdat, taxnum));
    q << q.holdLine("RIMREQTMT.HoldByKey");
    return readOne(q);
}

int RIMREQTMT::MaxTaxNumber(const QString& taxdat)
{
    // Read without a lock and thus only a momentary value; the inserting methods draw their number
    // under the lock.
    TAXNUM.setText(highestTaxNumber(Handling::None, taxdat, {}));
    return 1;
}

int RIMREQTMT::ListByDate(const QString& taxdat, const QString& taxdt2, const QString& custcd, const QString& reqgrp)
{
    Query q(Handling::None);
    // CLODAT is not in this list, though SelectByKey reads it.
    q << "SELECT TAXDAT, TAXNUM, SAUPNO, REQNUM, CUSTCD, REQAMT, TAXAMT, VATAMT, REQCNT, REMARK, RECAMT, RECDAT,"
      << "       RECPID, MISUID, PRNDAT, PRNTID, PRNCNT, DELDAT, DELEID, RECTYP, SAVTYP"
      << "  FROM IMREQTMT"
      << " WHERE TAXDAT  >= :TAXDAT"
      << "   AND TAXDAT  <= :TAXDT2"
      << "   AND TAXNUM   > ' '"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("TAXDAT", taxdat).bind("TAXDT2", taxdt2);
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
    q.opt(reqgrp, "   AND REQGRP   = :REQGRP");
    q.orderBy("TAXDAT, TAXNUM");
    return readList(q);
}

int RIMREQTMT::ExamDateRange(const QString& taxdat, const QString& taxnum, const QString& target)
{
    Query q(Handling::None);
    // The claims are reached through TAXNO2 and not through the invoice's own number, so a
    // reissued invoice finds the claims of the invoice it came from. Target "CST" joins the
    // examinations by CRQNUM, any other value by URQNUM. With no matching examination both dates
    // are NULL.
    q << "SELECT MIN(V.ORDDAT) AS TAXDAT, MAX(V.ORDDAT) AS TAXDT2"
      << "  FROM IMREQTMT T"
      << "  JOIN IMREQUMT A ON A.TAXNUM = T.TAXNO2 AND A.REQGRP = '2'"
      << QStringLiteral("  JOIN IMRESVMT V ON V.%1 = A.REQNUM")
             .arg(target == QLatin1String("CST") ? QStringLiteral("CRQNUM") : QStringLiteral("URQNUM"))
      << " WHERE T.TAXDAT   = :TAXDAT"
      << "   AND T.TAXNUM   = :TAXNUM"
      << "   AND " + q.d().isEmpty("T.DELDAT") << "   AND V.PATNUM   > ' '"
      << "   AND V.EXMSEQ   > ' '"
      << "   AND V.STATUS  IN ('B', 'D')";
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    return readList(q);
}

int RIMREQTMT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    // CLODAT, MISTXT and the closing stamps are not inserted even when the row holds them; they
    // have their own updates.
    q.insert(IMREQTMT,
             db::values(row, {"TAXDAT", "TAXNUM", "SAUPNO", "REQNUM", "CUSTCD", "REQAMT", "TAXAMT", "VATAMT", "REQCNT",
                              "REMARK", "RECAMT", "RECDAT", "RECPID", "MISUID", "PRNDAT", "PRNTID", "PRNCNT",
                              "DELDAT", "DELEID", "RECTYP", "TAXNO2", "SAVTYP", "REQGRP"}),
             Audit::Entry);
    return write(q);
}

int RIMREQTMT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQTMT.Insert", {{"TAXDAT", row.TAXDAT}, {"TAXNUM", row.TAXNUM}});
    return insertRow(row, place);
}

int RIMREQTMT::InsertWithNextNumber(const Row& row, const QString& place)
{
    // The number series belongs to the date, so the date is checked first; like the amounts below,
    // it fails before the lock is taken.
    claims::requireDate("RIMREQTMT.InsertWithNextNumber", row.TAXDAT);
    claims::requireNumbers(IMREQTMT, db::values(row, {"REQAMT", "TAXAMT", "VATAMT", "RECAMT"}));
    Row numbered = row;
    {
        // The lock spans reading the highest number and inserting, so two workstations cannot draw
        // the same number for a date.
        db::SerialScope lock(QStringLiteral("IMREQTMT"), Handling::DNCopy, place);
        numbered.TAXNUM = nextTaxNumber(row.TAXDAT, place);
        insertRow(numbered, place);
        lock.commit();
    }
    TAXNUM.setText(numbered.TAXNUM);
    return 0;
}

// The differences are kept twice: joined into the message for the user, and line by line in
// changes for a caller that wants to show them itself.
ClaimsChangedSinceListed::ClaimsChangedSinceListed(const QStringList& lines, const QString& notDone)
    : db::Refusal(claims::changedSinceListed(QStringLiteral("이 사업장의 청구 자료가"), notDone, lines)), changes(lines)
{
}

namespace {

// Why a listed claim is no longer one to invoice, as stored now.
QString issueGone(const QString& reqgrp, const QString& reqnum)
{
    // Looks the claim up by its key alone, without period or workplace, to find out what became of
    // it. An empty reason means that its own state still allows an invoice, which leaves the
    // period or the workplace as the cause.
    RIMREQUMT c;
    const bool found = c.SelectByKey(reqgrp, reqnum) > 0;
    const QString why =
        claims::claimNoLongerListed(reqnum, found, c.DELDAT.text(), c.TAXNUM.text(), c.TAXTYP.text(), true);
    return why.isEmpty() ? QStringLiteral("청구번호 %1: 조회한 청구기간이나 사업장에서 벗어났습니다.").arg(reqnum) : why;
}

// What differs between the claims listed and those to invoice now (r: REQNUM,
// REQAMT, REQCNT of each).
QStringList issueChanges(const QString& reqgrp, const std::vector<RIMREQTMT::ListedClaim>& listed,
                         const db::ResultSet& r, int n)
{
    // Stored numbers are trimmed before they become keys, while the listed ones are looked up as
    // given; the caller's list must therefore hold them without surrounding blanks.
    QHash<QString, std::pair<qint64, qint64>> now;
    for (int i = 0; i < n; ++i)
        now.insert(r.at(0, i).trimmed(), {fmt::Whole(r.at(1, i)), fmt::Whole(r.at(2, i))});
    QStringList changes;
    QSet<QString> shown;
    // Two passes are needed, one for claims that left or changed and one for those that joined.
    // Listed 101 and 102, found now 101 with another amount and 103: the result names the change
    // of 101, the loss of 102 and then 103 as added.
    for (const RIMREQTMT::ListedClaim& c : listed) {
        shown.insert(c.REQNUM);
        const auto it = now.constFind(c.REQNUM);
        if (it == now.constEnd())
            changes << issueGone(reqgrp, c.REQNUM);
        else
            claims::claimAmountChanges(changes, c, it->first, it->second);
    }
    for (int i = 0; i < n; ++i)
        if (!shown.contains(r.at(0, i).trimmed()))
            changes << QStringLiteral("청구번호 %1: 세금계산서 발행 자료에 더해졌습니다.").arg(r.at(0, i).trimmed());
    return changes;
}

}  // namespace

int RIMREQTMT::IssueFromClaims(const QString& taxdat, const QString& reqgrp, const QString& reqdat,
                               const QString& reqdt2, const QString& custcd, const QString& saupno,
                               const std::optional<std::vector<ListedClaim>>& listed)
{
    claims::requireDate("RIMREQTMT.IssueFromClaims", taxdat);
    db::requireKeyParts("RIMREQTMT.IssueFromClaims", {{"REQGRP", reqgrp}, {"CUSTCD", custcd}});
    // Declared outside the braces because its date and number go into the fields after the commit.
    Row invoice;
    {
        // Under the lock a second workstation issuing for the same claims waits, and
        // then finds them invoiced; the claims read are held, so that a mark taken
        // back or a claim cancelled meanwhile waits for this issue.
        db::SerialScope lock(QStringLiteral("IMREQTMT"));
        Query list(Handling::None);
        list << "SELECT REQNUM, REQAMT, REQCNT"
             << "  FROM " + list.d().heldTable(QStringLiteral("IMREQUMT"));
        claimsToInvoice(list, reqgrp, reqdat, reqdt2, custcd);
        // The order has an effect beyond the reading: the invoice takes its REQNUM from the last
        // row.
        list.orderBy("EXMKND, REQDAT DESC, PKGCOD, REQNUM");
        list << list.holdLine("RIMREQTMT.IssueFromClaims");
        const int claims = list.open();
        // Without a list nothing is compared; a list that is given but empty makes each claim
        // found count as added. The comparison precedes the test for no claims, so a user whose
        // listed claims are all gone reads the reason for each instead of the general message.
        if (listed)
            if (const QStringList changes = issueChanges(reqgrp, *listed, list.result(), qMax(0, claims));
                !changes.isEmpty())
                throw ClaimsChangedSinceListed(changes);
        if (claims <= 0)
            throw db::DbError(QStringLiteral("전표를 생성할 청구자료가 없습니다. (사업장 %1) 저장된 자료는 없습니다.")
                                  .arg(custcd));
        const db::ResultSet& r = list.result();
        const QString amount = sumOfTexts(r.column(1), "REQAMT");
        const QString count = sumOfTexts(r.column(2), "REQCNT");

        invoice.TAXDAT = taxdat;
        invoice.TAXNUM = nextTaxNumber(taxdat, {});
        invoice.SAUPNO = saupno;
        invoice.REQNUM = r.at(0, claims - 1);
        invoice.CUSTCD = custcd;
        // TAXAMT starts equal to the claimed amount and can be changed later by UpdateTaxAmount,
        // which leaves REQAMT as claimed. Nothing is received yet, so fee and receipts are 0 and
        // RECDAT stays empty.
        invoice.REQAMT = invoice.TAXAMT = amount;
        invoice.VATAMT = invoice.RECAMT = QStringLiteral("0");
        invoice.REQCNT = count;
        invoice.RECTYP = QStringLiteral("1");
        // The eight digits of the date followed by the number, so number 0003 gives twelve
        // characters ending in 0003. The same text goes into TAXNUM of the claims, and
        // CancelWithClaimLinks finds them by it.
        invoice.TAXNO2 = taxdat + invoice.TAXNUM;
        // "1" marks an invoice issued from claims and "2" one made by Reissue; CountReissues and
        // CancelWithClaimLinks depend on the difference.
        invoice.SAVTYP = QStringLiteral("1");
        invoice.REQGRP = reqgrp;

        // The claims listed, linked by the same conditions; a claim changed meanwhile
        // by another statement leaves the counts apart, and nothing is kept.
        Query link(Handling::None);
        link.update(IMREQUMT, {{"TAXNUM", invoice.TAXNO2}}, Audit::None);
        claimsToInvoice(link, reqgrp, reqdat, reqdt2, custcd);
        // If 12 claims were read and only 11 linked, the amount summed above would not fit the
        // links. The exception leaves the lock uncommitted, which takes the links back too.
        if (link.exec() != claims)
            throw db::DbError(QStringLiteral("the claims of workplace %1 changed while the invoice was issued; "
                                             "nothing was written")
                                  .arg(custcd));
        insertRow(invoice, {});
        lock.commit();
    }
    // Set only after the commit, so a refused issue leaves the fields as they were.
    TAXDAT.setText(invoice.TAXDAT);
    TAXNUM.setText(invoice.TAXNUM);
    return 0;
}

int RIMREQTMT::Reissue(const QString& taxdat, const QString& taxnum, const QString& amount)
{
    // Called for its check alone, the result being dropped: an amount that is not a number throws
    // before anything is read or written.
    db::Value::numeric(amount, QStringLiteral("TAXAMT"));
    RIMREQTMT from;
    Query q(Handling::None);
    q << "SELECT SAUPNO, CUSTCD, REQNUM, REQCNT, TAXNO2, REQGRP"
      << "  FROM IMREQTMT";
    q.where(invoiceKey(taxdat, taxnum));
    if (q.open() <= 0)
        throw db::DbError(QStringLiteral("전표 %1-%2가 없어 전표를 생성하지 않았습니다. 저장된 자료는 없습니다.")
                              .arg(taxdat, taxnum));
    const db::ResultSet& r = q.result();
    Row row;
    // The new invoice is dated today and numbered in today's series, whatever the date of the
    // invoice it is made from.
    row.TAXDAT = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    row.SAUPNO = r.at(0, 0);
    row.CUSTCD = r.at(1, 0);
    row.REQNUM = r.at(2, 0);
    row.REQCNT = r.at(3, 0);
    // Copied and not built anew, so a reissue of a reissue still points to the invoice that the
    // claims are linked to.
    row.TAXNO2 = r.at(4, 0);
    row.REQGRP = r.at(5, 0);
    // The invoice starts out settled: claimed, invoiced and received amount are equal, the fee is
    // 0 and the received date is today. For 80000 that is 80000 = 80000 + 0. No row is added to
    // IMREQTAT for it.
    row.REQAMT = row.TAXAMT = row.RECAMT = amount;
    row.VATAMT = QStringLiteral("0");
    row.RECDAT = row.TAXDAT;
    row.RECPID = G_UserId;
    row.RECTYP = QStringLiteral("1");
    row.SAVTYP = QStringLiteral("2");
    InsertWithNextNumber(row);
    // TAXNUM was already set by InsertWithNextNumber; with the date the caller has the full key of
    // the new invoice.
    TAXDAT.setText(row.TAXDAT);
    return 0;
}

// Counts the current invoices made by Reissue from the same origin; the first invoice has SAVTYP
// "1" and is not counted.
int RIMREQTMT::CountReissues(const QString& taxno2)
{
    Query q(Handling::None);
    q << "SELECT COUNT(*) AS REQCNT"
      << "  FROM IMREQTMT"
      << " WHERE TAXNO2   = :TAXNO2"
      << "   AND SAVTYP   = '2'"
      << "   AND " + q.d().isEmpty("DELDAT");
    q.bind("TAXNO2", taxno2);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMREQTMT::Cancel(const QString& taxdat, const QString& taxnum, const QString& remark, const QString& deldat,
                      const QString& deleid)
{
    // Marks the invoice alone. Its claims stay linked and are therefore not taken by a later
    // issue; CancelWithClaimLinks is the way to free them.
    return setOnInvoice(taxdat, taxnum, {{"REMARK", remark}, {"DELDAT", deldat}, {"DELEID", deleid}}, Audit::Edit);
}

int RIMREQTMT::CancelWithClaimLinks(const QString& taxdat, const QString& taxnum, const QString& remark,
                                    const QString& deldat, const QString& deleid)
{
    db::TransactionScope tx;
    Query q(Handling::None);
    q << "SELECT SAVTYP, TAXNO2"
      << "  FROM IMREQTMT";
    q.where(invoiceKey(taxdat, taxnum));
    // Only an invoice issued from claims that names itself in TAXNO2 owns the links. A reissue has
    // SAVTYP "2" and the TAXNO2 of its origin, so cancelling it leaves the claims with the first
    // invoice.
    if (q.open() > 0 && q.result().at(0, 0) == QLatin1String("1") && q.result().at(1, 0) == taxdat + taxnum) {
        Query unlink(Handling::None);
        // An empty TAXNUM lets the claims meet the conditions of claimsToInvoice again. Claims
        // that are themselves cancelled keep their link.
        unlink.update(IMREQUMT, {{"TAXNUM", QString()}}, Audit::None);
        unlink.where({{"TAXNUM", taxdat + taxnum}});
        unlink << "   AND REQNUM   > ' '"
               << "   AND " + unlink.d().isEmpty("DELDAT");
        unlink.exec();
    }
    // Runs also when there was nothing to unlink, in the same transaction, so the claims are not
    // freed while the invoice stays current.
    Cancel(taxdat, taxnum, remark, deldat, deleid);
    tx.commit();
    return 0;
}

int RIMREQTMT::UpdateTaxAmount(const QString& taxdat, const QString& taxnum, const QString& taxamt)
{
    // Touches no receipt column; Receive compares with the new amount when the next receipt comes
    // in.
    return setOnInvoice(taxdat, taxnum, {{"TAXAMT", taxamt}}, Audit::Edit);
}

int RIMREQTMT::UpdatePrinted(const QString& taxdat, const QString& taxnum, const QString& prndat,
                             const QString& prntid, const QString& prncnt)
{
    Query q(Handling::None);
    q.update(IMREQTMT, {{"PRNDAT", prndat}, {"PRNTID", prntid}, {"PRNCNT", prncnt}}, Audit::Edit);
    q.where(invoiceKey(taxdat, taxnum));
    // Keeps the first print's date, user and count. When two workstations print at once, the later
    // update finds PRNDAT filled and changes no row, which is no error.
    q << "   AND " + q.d().isEmpty("PRNDAT");
    return write(q);
}

int RIMREQTMT::UpdateReceipt(const Row& row)
{
    // RECDAT is left out on purpose: a part payment must not touch it, and Receive sets it through
    // UpdateReceiptDate once the invoice is settled. The columns named are written even when empty
    // in the row.
    return setOnInvoice(row.TAXDAT, row.TAXNUM,
                        db::values(row, {"VATAMT", "RECAMT", "RECPID", "MISUID", "CLODAT", "RECTYP"}), Audit::Edit);
}

int RIMREQTMT::UpdateReceiptWithDate(const Row& row)
{
    // Differs from UpdateReceipt by RECDAT. CancelReceipt passes a row without a date, so the
    // invoice no longer counts as received.
    return setOnInvoice(row.TAXDAT, row.TAXNUM,
                        db::values(row, {"VATAMT", "RECAMT", "RECDAT", "RECPID", "MISUID", "CLODAT", "RECTYP"}),
                        Audit::Edit);
}

int RIMREQTMT::UpdateReceiptDate(const QString& taxdat, const QString& taxnum, const QString& recdat)
{
    return setOnInvoice(taxdat, taxnum, {{"RECDAT", recdat}}, Audit::Edit);
}

int RIMREQTMT::UpdateClosing(const QString& taxdat, const QString& taxnum, const QString& magdat,
                             const QString& magaid, const QString& mode)
{
    Query q(Handling::None);
    q.update(IMREQTMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(invoiceKey(taxdat, taxnum));
    // Mode "I" closes only an open invoice and "D" reaches only a closed one, so a result of 0
    // tells the caller that the invoice was not in the expected state or does not exist. Any other
    // mode writes without this test.
    if (mode == QLatin1String("I"))
        q << "   AND " + q.d().isEmpty("MAGDAT");
    else if (mode == QLatin1String("D"))
        q << "   AND " + q.d().notEmpty("MAGDAT");
    return int(writeCount(q));
}

int RIMREQTMT::UpdateOutstandingRemark(const QString& taxdat, const QString& taxnum, const QString& mistxt)
{
    // Written without edit stamps, unlike the other updates of a single invoice here.
    return setOnInvoice(taxdat, taxnum, {{"MISTXT", mistxt}}, Audit::None);
}

int RIMREQTMT::ListOutstandingRemarks(const QString& from, const QString& to)
{
    Query q(Handling::None);
    // DELDAT is not tested, so remarks of cancelled invoices are listed too.
    q << "SELECT TAXDAT, TAXNUM, MISTXT"
      << "  FROM IMREQTMT"
      << " WHERE TAXDAT  >= :FROM"
      << "   AND TAXDAT  <= :TO"
      << "   AND MISTXT IS NOT NULL";
    q.bind("FROM", from).bind("TO", to);
    q.orderBy("TAXDAT, TAXNUM");
    return readList(q);
}

QString ReadTextIMREQTMT(const QString& taxdat, const QString& taxnum, const QString& place)
{
    Query q(Handling::DN, place);
    q << "SELECT MISTXT"
      << "  FROM IMREQTMT";
    q.where(invoiceKey(taxdat, taxnum));
    // An invoice that is not found gives an empty text, which the caller cannot tell from an
    // invoice without a remark.
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}
