#include "records/master/ROCSCODMT.h"
#include "records/master/MasterWrites.h"

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(OCSCODMT, OCSCODMT_COLUMNS, db::Stamps::None, "GRPCOD, DTLCOD");

static void listHead(Query& q, const QString& grpcod, const QString& dtltyp)
{
    q << "SELECT DISTINCT " + OCSCODMT.columnsExcept({"DTLNM2", "REMARK", "REMAK2"}, "A.") << "  FROM OCSCODMT A"
      << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.DTLCOD   > ' '";
    q.opt(dtltyp, "   AND A.DTLTYP   = :DTLTYP");
    q.bind("GRPCOD", grpcod);
}

int ROCSCODMT::SelectByKey(const QString& grpcod, const QString& dtlcod)
{
    Query q(Handling::None);
    q << OCSCODMT.selectExcept({"REMARK", "REMAK2"}) << "  FROM OCSCODMT";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int ROCSCODMT::ListByValueRange(const QString& grpcod, const QString& dtltyp, const QString& value, const QString& sort)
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

QString ReadTextOCSCODMT(const QString& grpcod, const QString& dtlcod, const QString& selector, const QString& place)
{
    const char* column = selector == QLatin1String("TXT1")   ? "REMARK"
                         : selector == QLatin1String("TXT2") ? "REMAK2"
                                                             : nullptr;
    if (!column)
        return {};
    return master::readText(Handling::DODN, place, "OCSCODMT", column, {{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
}
