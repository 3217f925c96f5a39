/*
 * Reads and writes the code lines of a workplace in IMCCODMT, where package groups and the counter
 * that numbers them lie in the same table under different GRPCOD values. Most methods build one
 * query and hand it to readOne, readList or write. InsertNextGroup is the exception: it runs
 * several statements under one lock and sets DTLCOD at the end.
 */
#include "records/master/RIMCCODMT.h"
#include "platform/db/Captions.h"
#include "platform/db/Transaction.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMCCODMT, IMCCODMT_COLUMNS, db::Stamps::Edit, "CUSTCD, GRPCOD, DTLCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMCCODMTCaptions("IMCCODMT", {{"DTLCOD", "묶음그룹 코드"}, {"DTLNME", "묶음그룹명"}});

// The reads leave out the workplace, which the caller gives.
static QString selectColumns()
{
    return IMCCODMT.selectExcept({"CUSTCD"});
}

int RIMCCODMT::SelectByKey(const QString& custcd, const QString& grpcod, const QString& dtlcod)
{
    Query q(Handling::None);
    q << selectColumns() << "  FROM IMCCODMT";
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

// Leaves :DTLCOD unbound, so the caller must bind it before reading: List binds a prefix, ListUsed
// a text found anywhere in the code.
static void listLines(Query& q, const QString& custcd, const QString& grpcod, const QString& sort, bool used)
{
    q << selectColumns() << "  FROM IMCCODMT"
      << " WHERE CUSTCD   = :CUSTCD"
      << "   AND GRPCOD   = :GRPCOD"
      << "   AND DTLCOD   > ' '"
      << "   AND DTLCOD   LIKE :DTLCOD";
    if (used)
        q << "   AND USETYP    = 'Y'";
    q.bind("CUSTCD", custcd).bind("GRPCOD", grpcod);
    q.orderBy(sort, {{"COD", "DTLCOD, DTLNME"}}, "DTLNME, DTLCOD");
}

int RIMCCODMT::List(const QString& custcd, const QString& grpcod, const QString& prefix, const QString& sort)
{
    Query q(Handling::None);
    listLines(q, custcd, grpcod, sort, false);
    q.bindPrefix("DTLCOD", prefix);
    return readList(q);
}

int RIMCCODMT::ListUsed(const QString& custcd, const QString& grpcod, const QString& text, const QString& sort)
{
    Query q(Handling::None);
    listLines(q, custcd, grpcod, sort, true);
    q.bindContains("DTLCOD", text);
    return readList(q);
}

int RIMCCODMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMCCODMT, db::values(row), db::Audit::Edit);
    return write(q);
}

int RIMCCODMT::Update(const Row& row)
{
    Query q(Handling::None);
    // The key columns serve just to find the row, so giving a line another code takes a delete and
    // an insert.
    q.update(IMCCODMT, db::valuesExcept(row, {"CUSTCD", "GRPCOD", "DTLCOD"}), db::Audit::Edit);
    q.where(db::keyOf(IMCCODMT, row));
    return write(q);
}

int RIMCCODMT::Delete(const QString& custcd, const QString& grpcod, const QString& dtlcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMCCODMT);
    q.where({{"CUSTCD", custcd}, {"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return write(q);
}

int RIMCCODMT::InsertNextGroup(const Row& row, const QString& place)
{
    const QString group = QStringLiteral("PKG"), counter = QStringLiteral("PK1"), one = QStringLiteral("1");
    // Taken before the counter is read: a number read outside the lock could be issued elsewhere
    // before it is written back here.
    db::SerialScope lock(QStringLiteral("IMCCODMT"), Handling::DN, place);

    Query read(Handling::DN, place);
    read << "SELECT DTLNME"
         << "  FROM IMCCODMT";
    read.where({{"CUSTCD", row.CUSTCD}, {"GRPCOD", counter}, {"DTLCOD", one}});
    // Also decides below whether the counter row is updated or created. A counter text that is no
    // number reads as 0, toLongLong's result on failure, and the search then starts at P0001.
    const bool hasCounter = read.open() > 0;
    // The counter holds the number of the last code issued; none issued yet reads as 0.
    qint64 next = (hasCounter ? read.result().at(0, 0).trimmed().toLongLong() : 0) + 1;
    // The width is a minimum: 7 gives "P0007" and 12345 gives "P12345".
    auto codeOf = [](qint64 n) { return QStringLiteral("P") + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
    // A code typed in by hand may already hold a number ahead of the counter: pass over it.
    for (;; ++next) {
        // With the counter at 7 and P0008 already held, the first pass finds a row, the second
        // finds none for P0009, and the counter is written as 9.
        Query held(Handling::DN, place);
        held << "SELECT DTLCOD"
             << "  FROM IMCCODMT";
        held.where({{"CUSTCD", row.CUSTCD}, {"GRPCOD", group}, {"DTLCOD", codeOf(next)}});
        if (held.open() <= 0)
            break;
    }
    const QString code = codeOf(next);

    Row groupRow = row;
    groupRow.GRPCOD = group;
    groupRow.DTLCOD = code;
    Query ins(Handling::DN, place);
    ins.insert(IMCCODMT, db::values(groupRow), db::Audit::Edit);
    ins.exec();

    Query cnt(Handling::DN, place);
    // The counter takes the number really issued, so codes passed over now are not tried again
    // next time.
    if (hasCounter) {
        cnt.update(IMCCODMT, {{"DTLNME", QString::number(next)}}, db::Audit::Edit);
        cnt.where({{"CUSTCD", row.CUSTCD}, {"GRPCOD", counter}, {"DTLCOD", one}});
    } else {
        const Row counterRow{.CUSTCD = row.CUSTCD,
                             .GRPCOD = counter,
                             .DTLCOD = one,
                             .DTLNME = QString::number(next),
                             .PKGAMT = QStringLiteral("0"),
                             .CSTAMT = QStringLiteral("0"),
                             .INSAMT = QStringLiteral("0"),
                             .USETYP = QStringLiteral("Y")};
        cnt.insert(IMCCODMT, db::values(counterRow), db::Audit::Edit);
    }
    cnt.exec();
    // DTLCOD is set after the commit, so a step that throws leaves the record without a code that
    // was never stored.
    lock.commit();
    DTLCOD.setText(code);
    return 0;
}

int RIMCCODMT::DeleteWorkplace(const QString& custcd)
{
    // Checked first because the workplace is the delete's one condition. The counter row goes too,
    // so a later InsertNextGroup for the same workplace starts again at P0001.
    db::requireKeyParts("RIMCCODMT.DeleteWorkplace", {{"CUSTCD", custcd}});
    Query q(Handling::None);
    q.deleteFrom(IMCCODMT);
    q.where({{"CUSTCD", custcd}});
    return write(q);
}
