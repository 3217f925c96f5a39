#include "records/master/ROCSCODJT.h"

using db::Handling;
using db::Query;

// The program fixes no key: rows are loaded as the installation has them.
QVS_DEFINE_TABLE(OCSCODJT, OCSCODJT_COLUMNS, db::Stamps::None, "");

int ROCSCODJT::ListFindingsForValue(const QString& grpcod, const QString& dtlcod, const QString& dtltyp,
                                    const QString& exmcod, const QString& sex, const QString& value)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.JUGCOD, A.DTLNME, A.DTLNM2"
      << "  FROM OCSCODJT A"
      << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.DTLCOD   > ' '";
    q.opt(dtlcod, "   AND A.DTLCOD   = :DTLCOD");
    q.opt(dtltyp, "   AND A.DTLTYP   = :DTLTYP");
    q << "   AND A.EXMCOD   = :EXMCOD";
    q.bind("GRPCOD", grpcod).bind("EXMCOD", exmcod);
    if (!value.isEmpty()) {
        const bool men = sex == "M";
        // Bounds that are not numbers read as NULL and match nothing (see ROCSCODMT).
        q << "   AND " + q.d().safeNumber(men ? "A.VALUE1" : "A.VALUE3") + " <= :VALUE2"
          << "   AND " + q.d().safeNumber(men ? "A.VALUE2" : "A.VALUE4") + " >= :VALUE2";
        q.bindNum("VALUE2", value);
    }
    return readList(q);
}
