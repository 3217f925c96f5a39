/*
 * Maintains the schedule of visits to workplaces, one row per workplace and date. Both lists go
 * through one query builder, which adds the workplace's details and, on request, the REMARK text
 * and the user's name. The other reads and writes of the record leave REMARK out, so a save
 * through them does not touch the stored text; a separate function fetches it for one visit.
 */
#include "records/master/RIMPLANMT.h"
#include "platform/db/Captions.h"
#include "records/master/MasterRules.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPLANMT, IMPLANMT_COLUMNS, db::Stamps::Entry, "CUSTCD, ORDDAT",
                 {{.name = "IMPLANMT_DT", .columns = "ORDDAT"}});

// What the screens call the columns a clerk types into.
const db::Captions IMPLANMTCaptions("IMPLANMT", {{"ORDTXT", "대상현황"}, {"DOCTOR", "출장의사"}});

int RIMPLANMT::SelectByKey(const QString& custcd, const QString& orddat)
{
    Query q(Handling::None);
    q << IMPLANMT.selectExcept({"REMARK"}) << "  FROM IMPLANMT";
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}});
    return readOne(q);
}

// Fills the query but does not run it; the two list methods differ only in withText.
static void planList(Query& q, bool withText, const QString& custcd, const QString& fromDate, const QString& toDate,
                     const QString& sort, const QString& direction)
{
    q << IMPLANMT.selectExcept({"REMARK"}, "A.") + ","
      << "       B.CUSTNM, B.ADDRS1, B.ADDRS2, B.TELNO1, B.CONTA1, B.CTTEN1";
    // The user is joined with LEFT JOIN, so a visit whose USERID names no user stays in the list.
    // The workplace is an inner join in both forms, so a visit without its workplace row is not
    // listed.
    if (withText)
        q << "     , A.REMARK, U.USERNM"
          << "  FROM IMPLANMT A"
          << "  JOIN IMCUSTMT B ON B.CUSTCD = A.CUSTCD"
          << "  LEFT JOIN IMUSERMT U ON U.USERID = A.USERID"
          << " WHERE A.CUSTCD  > ' '";
    else
        q << "  FROM IMPLANMT A, IMCUSTMT B"
          << " WHERE A.CUSTCD  > ' '"
          << "   AND B.CUSTCD  = A.CUSTCD";
    q.opt(custcd, "   AND A.CUSTCD  = :CUSTCD");
    // Both ends belong to the range; the same date given twice lists that single day.
    q << "   AND A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2";
    q.bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    // The sort word only chooses among fixed key lists, so its text does not get into the SQL, and
    // an unknown word falls back to date order. Each list contains both CUSTCD and ORDDAT, the
    // table's key, so no two visits tie and the order is the same on each run.
    QString keys;
    if (sort == QLatin1String("REC"))
        keys = QStringLiteral("A.RECTYP, A.ORDDAT, A.STATIM, B.CUSTNM, A.CUSTCD");
    else if (sort == QLatin1String("NME"))
        keys = QStringLiteral("B.CUSTNM, A.CUSTCD, A.ORDDAT, A.STATIM");
    else if (sort == QLatin1String("USR"))
        keys = QStringLiteral("A.USERID, B.CUSTNM, A.CUSTCD, A.ORDDAT, A.STATIM");
    else
        keys = QStringLiteral("A.ORDDAT, A.STATIM, B.CUSTNM, A.CUSTCD");
    q << q.d().orderBy(master::keysInDirection(keys, direction));
}

int RIMPLANMT::ListWithWorkplace(const QString& custcd, const QString& fromDate, const QString& toDate,
                                 const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    planList(q, false, custcd, fromDate, toDate, sort, direction);
    return readList(q);
}

int RIMPLANMT::ListWithWorkplaceAndText(const QString& custcd, const QString& fromDate, const QString& toDate,
                                        const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    planList(q, true, custcd, fromDate, toDate, sort, direction);
    return readList(q);
}

int RIMPLANMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPLANMT, db::valuesExcept(row, {"REMARK"}), db::Audit::Entry);
    return write(q);
}

int RIMPLANMT::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMPLANMT, db::valuesExcept(row, {"CUSTCD", "ORDDAT", "REMARK"}), db::Audit::Edit);
    // The key comes from the same row as the new values. A row with a changed date would therefore
    // look for a visit on the new date and not move the old one.
    q.where(db::keyOf(IMPLANMT, row));
    return write(q);
}

int RIMPLANMT::Delete(const QString& custcd, const QString& orddat, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPLANMT);
    // The schedule screen deletes one visit; no caller clears a workplace's whole schedule.
    master::whereKeyRun(q, "IMPLANMT", nullptr, {{"CUSTCD", custcd}, {"ORDDAT", orddat}}, 1, {2});
    return write(q);
}

QString ReadTextIMPLANMT(const QString& custcd, const QString& orddat, const QString& place)
{
    // Needed because SelectByKey does not load REMARK.
    return master::readText(Handling::DN, place, "IMPLANMT", "REMARK", {{"CUSTCD", custcd}, {"ORDDAT", orddat}});
}
