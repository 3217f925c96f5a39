/*
 * Reads and writes IMMANAMT rows by their four-part key, and lists the rows of one ORDTYP over a
 * range of ORDDAT. Each method builds a Query, adds its conditions and returns what readOne,
 * readList or write gives back. REMARK travels apart from the other columns: SelectByKey and
 * Insert leave it out, UpdateRemark writes it and ReadTextIMMANAMT fetches it. Storing a complete
 * row therefore takes Insert first and UpdateRemark second, since an update needs the row to
 * exist.
 */
#include "records/master/RIMMANAMT.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

// Besides the key: a class's notices of a period (the notice lists).
QVS_DEFINE_TABLE(IMMANAMT, IMMANAMT_COLUMNS, db::Stamps::Entry, "PATNUM, EXMKND, ORDDAT, ORDTYP",
                 {{.name = "IMMANAMT_DT", .columns = "ORDDAT, ORDTYP"}});

// Spells out the whole key for the single-row statements built on Query. The four columns must
// stay the same as the key in the table definition: with one dropped, Update or Delete could reach
// several rows.
static void whereVisitClass(Query& q, const QString& patnum, const QString& exmknd, const QString& orddat,
                            const QString& ordtyp)
{
    q.where({{"PATNUM", patnum}, {"EXMKND", exmknd}, {"ORDDAT", orddat}, {"ORDTYP", ordtyp}});
}

int RIMMANAMT::SelectByKey(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp)
{
    Query q(Handling::None);
    q << IMMANAMT.selectExcept({"REMARK"}) + ", EDITID"
      << "  FROM IMMANAMT";
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return readOne(q);
}

int RIMMANAMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMMANAMT, db::valuesExcept(row, {"REMARK"}), db::Audit::Entry);
    return write(q);
}

int RIMMANAMT::Update(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                      const QString& calnme, const QString& caldat)
{
    Query q(Handling::None);
    q.update(IMMANAMT, {{"CALNME", calnme}, {"CALDAT", caldat}}, db::Audit::Edit);
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return write(q);
}

int RIMMANAMT::UpdateRemark(const QString& patnum, const QString& exmknd, const QString& orddat,
                            const QString& ordtyp, const QString& remark)
{
    Query q(Handling::None);
    q.update(IMMANAMT, {{"REMARK", remark}}, db::Audit::None);
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return write(q);
}

// Both bounds are inclusive, so passing the same value twice lists the rows with exactly that
// ORDDAT.
int RIMMANAMT::ListInPeriod(const QString& orddat, const QString& orddt2, const QString& ordtyp)
{
    Query q(Handling::None);
    // The left join keeps rows whose EDITID has no entry in IMUSERMT; an inner join would drop
    // them from the list.
    q << "SELECT " + IMMANAMT.columnList("A.") + ", A.EDITID, U.USERNM"
      << "  FROM IMMANAMT A"
      << "  LEFT JOIN IMUSERMT U ON U.USERID = A.EDITID"
      << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.ORDTYP   = :ORDTYP";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("ORDTYP", ordtyp);
    q.orderBy("A.PATNUM, A.EXMKND, A.ORDDAT");
    return readList(q);
}

int RIMMANAMT::Delete(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMMANAMT);
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return write(q);
}

QString ReadTextIMMANAMT(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                         const QString& place)
{
    return master::readText(Handling::DN, place, "IMMANAMT", "REMARK",
                            {{"PATNUM", patnum}, {"EXMKND", exmknd}, {"ORDDAT", orddat}, {"ORDTYP", ordtyp}});
}
