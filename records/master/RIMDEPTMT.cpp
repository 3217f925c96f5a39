#include "records/master/RIMDEPTMT.h"
#include "records/master/RowStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMDEPTMT{"IMDEPTMT", "DEPTCD",
                         "DEPTCD T10, DEPTNM T100, TELSNO T20, FAXSNO T20, DEPTYP T1, USETYP T1, WOKTYP T1, "
                         "WOKTIM T2, NOXTIM T2, EDTDAT T15, EDITID T20, EDITIP T20"};

namespace {
const QStringList kCols = {"DEPTCD", "DEPTNM", "TELSNO", "FAXSNO", "DEPTYP", "USETYP", "WOKTYP", "WOKTIM", "NOXTIM"};
}

int RIMDEPTMT::SelectByKey(const QString& deptcd)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMDEPTMT";
    q.where({{"DEPTCD", deptcd}});
    return readOne(q);
}

int RIMDEPTMT::ListByType(const QString& deptcd, const QString& deptyp)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMDEPTMT"
      << " WHERE DEPTCD   > ' '";
    q.opt(deptcd, "   AND DEPTCD   = :DEPTCD");
    q.opt(deptyp, "   AND DEPTYP   = :DEPTYP");
    q.orderBy("DEPTNM, DEPTCD");
    return readList(q);
}

int RIMDEPTMT::ListByNameOrCode(const QString& text, const QString& deptyp)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMDEPTMT"
      << " WHERE USETYP   = 'Y'"
      << "   AND (DEPTCD LIKE :DEPTCD OR DEPTNM LIKE :DEPTCD)";
    q.bindContains("DEPTCD", text);
    q.opt(deptyp, "   AND DEPTYP   = :DEPTYP");
    q.orderBy("DEPTNM, DEPTCD");
    return readList(q);
}

int RIMDEPTMT::Insert(const QString& deptcd, const QString& deptnm, const QString& telsno, const QString& faxsno,
                      const QString& deptyp, const QString& usetyp, const QString& woktyp, const QString& woktim,
                      const QString& noxtim, const QString& place)
{
    Query q(Handling::DN, place);
    rows::insert(q, "IMDEPTMT", kCols, {deptcd, deptnm, telsno, faxsno, deptyp, usetyp, woktyp, woktim, noxtim},
                 Audit::Edit);
    return write(q);
}

int RIMDEPTMT::Update(const QString& deptcd, const QString& deptnm, const QString& telsno, const QString& faxsno,
                      const QString& deptyp, const QString& usetyp, const QString& woktyp, const QString& woktim,
                      const QString& noxtim)
{
    Query q(Handling::None);
    rows::update(q, "IMDEPTMT", kCols.mid(1), {deptnm, telsno, faxsno, deptyp, usetyp, woktyp, woktim, noxtim},
                 Audit::Edit);
    q.where({{"DEPTCD", deptcd}});
    return write(q);
}

int RIMDEPTMT::Delete(const QString& deptcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMDEPTMT");
    q.where({{"DEPTCD", deptcd}});
    return write(q);
}
