#include "records/master/ROCSCODMT.h"

using db::Handling;
using db::Query;

const db::Table OCSCODMT{"OCSCODMT", "GRPCOD, DTLCOD",
                         "GRPCOD T3, DTLCOD T10, DTLTYP T10, DTLCD2 T20, DTLCD3 T20, VALUE1 T50, VALUE2 T50, "
                         "VALUE3 T50, VALUE4 T50, VALUE5 T50, DTLNME T200, DTLNM2 T200, REMARK L, REMAK2 L"};

static void listHead(Query& q, const QString& grpcod, const QString& dtltyp)
{
    q << "SELECT DISTINCT A.GRPCOD, A.DTLCOD, A.DTLTYP, A.DTLCD2, A.DTLCD3,"
      << "       A.VALUE1, A.VALUE2, A.VALUE3, A.VALUE4, A.VALUE5, A.DTLNME"
      << "  FROM OCSCODMT A"
      << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.DTLCOD   > ' '";
    q.opt(dtltyp, "   AND A.DTLTYP   = :DTLTYP");
    q.bind("GRPCOD", grpcod);
}

int ROCSCODMT::SelectByKey(const QString& grpcod, const QString& dtlcod)
{
    Query q(Handling::None);
    q << "SELECT GRPCOD, DTLCOD, DTLTYP, DTLCD2, DTLCD3, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5, DTLNME, DTLNM2"
      << "  FROM OCSCODMT";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int ROCSCODMT::ListByValueRange(const QString& grpcod, const QString& dtltyp, const QString& value,
                                const QString& sort)
{
    Query q(Handling::None);
    listHead(q, grpcod, dtltyp);
    if (!value.isEmpty()) {
        // A bound that is not a number reads as NULL: the row simply does not match,
        // where a plain cast would abort the whole statement.
        q << "   AND " + q.d().safeNumber("A.DTLCD2") + " <= :DTLCOD"
          << "   AND " + q.d().safeNumber("A.DTLCD3") + " >= :DTLCOD";
        q.bindNum("DTLCOD", value);
    }
    q.orderBy(sort, {{"NME", "A.DTLNME, A.DTLCOD"}}, "A.DTLCOD");
    return readList(q);
}

int ROCSCODMT::ListByBoundValue(const QString& grpcod, const QString& dtltyp, const QString& value,
                                const QString& selector)
{
    Query q(Handling::None);
    listHead(q, grpcod, dtltyp);
    q.opt(value, selector == "CD2" ? "   AND A.DTLCD2   = :DTLCOD" : "   AND A.DTLCD3   = :DTLCOD");
    q.orderBy("A.DTLCD2, A.DTLCOD");
    return readList(q);
}
