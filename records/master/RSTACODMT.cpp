#include "records/master/RSTACODMT.h"

const db::Table STACODMT{"STACODMT", "GRPCOD, DTLCOD",
                         "GRPCOD T10, DTLCOD T20, DTLTYP T10, DTLNME T200, DTLNMK T200, USETYP T1"};

int RSTACODMT::List(const QString& grpcod, const QString& text, const QString& dtltyp, const QString& bound)
{
    db::Query q(db::Handling::None);
    q << "SELECT A.GRPCOD, A.DTLCOD, A.DTLTYP, A.DTLNME, A.DTLNMK, A.USETYP"
      << "  FROM STACODMT A"
      << " WHERE A.GRPCOD = :GRPCOD"
      << "   AND (A.DTLCOD LIKE :PATTRN OR A.DTLNME LIKE :PATTRN OR A.DTLNMK LIKE :PATTRN)";
    if (bound == "DN")
        q << "   AND A.DTLTYP <= :DTLTYP";
    else if (bound == "EQ")
        q << "   AND A.DTLTYP = :DTLTYP";
    else
        q << "   AND A.DTLTYP >= :DTLTYP";
    q.bind("GRPCOD", grpcod).bindContains("PATTRN", text).bind("DTLTYP", dtltyp);
    return readList(q);
}
