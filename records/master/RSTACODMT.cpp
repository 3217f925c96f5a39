/*
 * Defines the STACODMT table and its one search, which assembles a SELECT from the group, a text
 * match and a DTLTYP bound.
 */
#include "records/master/RSTACODMT.h"

QVS_DEFINE_TABLE(STACODMT, STACODMT_COLUMNS, db::Stamps::None, "GRPCOD, DTLCOD");

int RSTACODMT::List(const QString& grpcod, const QString& text, const QString& dtltyp, const QString& bound)
{
    db::Query q(db::Handling::None);
    // The parentheses keep the group and DTLTYP conditions in force for each of the three LIKE
    // alternatives.
    q << STACODMT.selectList("A.") << "  FROM STACODMT A"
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
