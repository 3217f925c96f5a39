/*
 * Writes and lists the log of tax invoice prints. LogPrint joins the parts: it draws the next
 * serial of the invoice and print date under the table's lock, inserts the row, counts the prints
 * of that date and passes the count to RIMREQTMT, which stamps the invoice only while it has no
 * print date. The serial restarts with each print date, so it takes all four key columns to name a
 * print.
 */
#include "records/claims/RIMREQTDT.h"
#include "platform/core/Settings.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/RIMREQTMT.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMREQTDT, IMREQTDT_COLUMNS, db::Stamps::Entry, "TAXDAT, TAXNUM, PRNDAT, PRNNUM");

namespace {

// The print date is part of the search: after prints 1 and 2 on one date, the first print on
// another date finds nothing and starts again at 1.
QString highestPrintNumber(Handling h, const QString& taxdat, const QString& taxnum, const QString& prndat,
                           const QString& place)
{
    Query q(h, place);
    q << "SELECT MAX(PRNNUM) AS PRNNUM"
      << "  FROM IMREQTDT"
      << " WHERE TAXDAT   = :TAXDAT"
      << "   AND TAXNUM   = :TAXNUM"
      << "   AND PRNDAT   = :PRNDAT";
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum).bind("PRNDAT", prndat);
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

}  // namespace

int RIMREQTDT::MaxPrintNumber(const QString& taxdat, const QString& taxnum, const QString& prndat)
{
    // Read without a lock, so the value can be outdated as soon as it is shown;
    // InsertWithNextNumber reads its own.
    PRNNUM.setText(highestPrintNumber(Handling::None, taxdat, taxnum, prndat, {}));
    return 1;
}

int RIMREQTDT::ListPrints(const QString& taxdat, const QString& taxnum, const QString& prndat)
{
    Query q(Handling::None);
    q << "SELECT TAXDAT, TAXNUM, PRNDAT, PRNNUM, PRNTID"
      << "  FROM IMREQTDT"
      << " WHERE TAXDAT   = :TAXDAT";
    q.bind("TAXDAT", taxdat);
    // An empty number or print date drops its condition; with both empty the list covers the whole
    // write date.
    q.opt(taxnum, "   AND TAXNUM   = :TAXNUM");
    q.opt(prndat, "   AND PRNDAT   = :PRNDAT");
    q.orderBy("TAXDAT, TAXNUM, PRNDAT, PRNNUM");
    return readList(q);
}

int RIMREQTDT::ListPrintsOfInvoice(const QString& taxdat, const QString& taxnum)
{
    Query q(Handling::None);
    q << "SELECT PRNDAT, PRNNUM, LSTDAT"
      << "  FROM IMREQTDT"
      << " WHERE TAXDAT   = :TAXDAT"
      << "   AND TAXNUM   = :TAXNUM";
    q.bind("TAXDAT", taxdat).bind("TAXNUM", taxnum);
    q.orderBy("PRNDAT DESC, PRNNUM DESC");
    return readList(q);
}

int RIMREQTDT::ListPrintsOfPeriod(const QString& from, const QString& to)
{
    Query q(Handling::None);
    q << "SELECT TAXDAT, TAXNUM, PRNDAT, PRNNUM, LSTDAT"
      << "  FROM IMREQTDT"
      << " WHERE TAXDAT  >= :FROM"
      << "   AND TAXDAT  <= :TO";
    q.bind("FROM", from).bind("TO", to);
    // Invoices ascend while the prints within each descend, so the first row met for an invoice is
    // its latest print.
    q.orderBy("TAXDAT, TAXNUM, PRNDAT DESC, PRNNUM DESC");
    return readList(q);
}

int RIMREQTDT::insertRow(const Row& row, const QString& place)
{
    std::vector<db::Col> cols = db::values(row, {"TAXDAT", "TAXNUM", "PRNDAT", "PRNNUM", "LSTDAT"});
    // The user is taken from the login, whatever PRNTID the passed row holds.
    cols.emplace_back("PRNTID", G_UserId);
    Query q(Handling::DNCopy, place);
    q.insert(IMREQTDT, cols, Audit::Entry);
    return write(q);
}

int RIMREQTDT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQTDT.Insert", {{"TAXDAT", row.TAXDAT},
                                             {"TAXNUM", row.TAXNUM},
                                             {"PRNDAT", row.PRNDAT},
                                             {"PRNNUM", row.PRNNUM}});
    return insertRow(row, place);
}

int RIMREQTDT::InsertWithNextNumber(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQTDT.InsertWithNextNumber",
                        {{"TAXDAT", row.TAXDAT}, {"TAXNUM", row.TAXNUM}, {"PRNDAT", row.PRNDAT}});
    Row numbered = row;
    {
        // The highest serial is read and the row written under one lock; two prints at the same
        // moment would otherwise draw the same number.
        db::SerialScope lock(QStringLiteral("IMREQTDT"), Handling::DNCopy, place);
        const QString highest = highestPrintNumber(Handling::DNCopy, row.TAXDAT, row.TAXNUM, row.PRNDAT, place);
        numbered.PRNNUM = claims::nextSerial(highest);
        insertRow(numbered, place);
        lock.commit();
    }
    PRNNUM.setText(numbered.PRNNUM);
    return 0;
}

int RIMREQTDT::LogPrint(const QString& taxdat, const QString& taxnum, const QString& prndat, const QString& lstdat)
{
    db::TransactionScope tx;
    Row row;
    row.TAXDAT = taxdat;
    row.TAXNUM = taxnum;
    row.PRNDAT = prndat;
    row.LSTDAT = lstdat;
    InsertWithNextNumber(row);
    // A second object does the listing, so that the PRNNUM just drawn stays in this one for the
    // caller. The new row is already counted: the first print of a date gives 1.
    const int prints = RIMREQTDT().ListPrints(taxdat, taxnum, prndat);
    // A later print is logged above but changes nothing here, as UpdatePrinted asks for an empty
    // PRNDAT. A negative result of the list counts as 0.
    RIMREQTMT().UpdatePrinted(taxdat, taxnum, prndat, G_UserId, QString::number(prints < 0 ? 0 : prints));
    tx.commit();
    return 0;
}
