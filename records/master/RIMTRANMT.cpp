#include "records/master/RIMTRANMT.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMTRANMT, IMTRANMT_COLUMNS, db::Stamps::Entry, "CUSTCD, ORDDAT, RESINO");

int RIMTRANMT::SelectByKey(const QString& custcd, const QString& orddat, const QString& resino)
{
    Query q(Handling::None);
    q << IMTRANMT.selectList() << "  FROM IMTRANMT";
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}});
    return readOne(q);
}

int RIMTRANMT::ListWithWorkplace(const QString& fromDate, const QString& toDate, const QString& custcd)
{
    Query q(Handling::None);
    q << IMTRANMT.selectList("A.") + ","
      << "       B.CUSTNM, B.MANCNT, B.WOMCNT, B.ADDRS1, B.ADDRS2, B.TELNO1, B.UPJONM, B.PRODUT"
      << "  FROM IMTRANMT A, IMCUSTMT B"
      << " WHERE A.CUSTCD  > ' '";
    q.opt(custcd, "   AND A.CUSTCD  = :CUSTCD");
    q << "   AND A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2"
      << "   AND B.CUSTCD  = A.CUSTCD";
    q.bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    return readList(q);
}

int RIMTRANMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMTRANMT, db::values(row), db::Audit::Entry);
    return write(q);
}

int RIMTRANMT::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMTRANMT, db::valuesExcept(row, {"CUSTCD", "ORDDAT", "RESINO"}), db::Audit::Edit);
    q.where(db::keyOf(IMTRANMT, row));
    return write(q);
}

int RIMTRANMT::Delete(const QString& custcd, const QString& orddat, const QString& resino, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMTRANMT);
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}});
    return write(q);
}
