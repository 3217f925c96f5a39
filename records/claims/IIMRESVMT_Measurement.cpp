// The work-environment measurement report and the measurement tables it reads.
#include "records/claims/IIMRESVMT.h"
#include "records/claims/MeasurementTables.h"
#include "records/claims/TransmissionSql.h"

using db::Handling;
using db::Query;
using namespace trans;

// The index leads with the year and then the report date because reports() asks for one year and a
// range of dates in it.
QVS_DEFINE_TABLE(MEAREPMT, MEAREPMT_COLUMNS, db::Stamps::None, "REPCOD",
                 {{.name = "MEAREPMT_YR", .columns = "EXAMYY, REPDAT"}});
QVS_DEFINE_TABLE(MEAREPHT, MEAREPHT_COLUMNS, db::Stamps::None, "REPCOD, SEQNUM");
QVS_DEFINE_TABLE(MEAREPDT, MEAREPDT_COLUMNS, db::Stamps::None, "REPCOD, SEQNUM");
QVS_DEFINE_TABLE(MEAREPFT, MEAREPFT_COLUMNS, db::Stamps::None, "CUSTCD, FACTCD, PROCOD, UNICOD");
QVS_DEFINE_TABLE(MEAPROMT, MEAPROMT_COLUMNS, db::Stamps::None, "PROCOD");
QVS_DEFINE_TABLE(MEANOXMT, MEANOXMT_COLUMNS, db::Stamps::None, "NOXCOD");
// This table and MEAREPPT are read by report code alone, which their index serves; namedRows()
// joins both in the same way.
QVS_DEFINE_TABLE(MEAREPET, MEAREPET_COLUMNS, db::Stamps::None, "", {{.name = "MEAREPET_REP", .columns = "REPCOD"}});
QVS_DEFINE_TABLE(MEAREPPT, MEAREPPT_COLUMNS, db::Stamps::None, "", {{.name = "MEAREPPT_REP", .columns = "REPCOD"}});

namespace {

// Opens the WHERE clause, so the caller must have written a FROM list with MEAREPMT as M and may
// add only AND conditions afterwards.
void reports(Query& q, const QString& exmsbk, const QString& custcd)
{
    q << " WHERE M.EXAMYY   = :EXAMYY"
      << "   AND M.REPDAT  >= :ORDDAT"
      << "   AND M.REPDAT  <= :ORDDT2";
    // An empty filter leaves out its placeholder too, so whoever binds must repeat exactly these
    // two tests.
    if (!exmsbk.isEmpty())
        q << "   AND M.EXMSBK   = :EXMSBK";
    if (!custcd.isEmpty())
        q << "   AND M.CUSTCD   = :CUSTCD";
}

// Parts 1 and 2: the measurement points of the reports with their result, place,
// process and factor.
void points(Query& q, const QString& exmsbk, const QString& custcd)
{
    q << "  FROM MEAREPMT M, MEAREPHT H, MEAREPDT D, MEAREPFT F, MEAPROMT C, MEANOXMT N";
    reports(q, exmsbk, custcd);
    // H and D share the key of report and sequence, so a point meets at most one result. The joins
    // are all inner: a point whose place, process or factor has no master row drops out of the
    // report.
    q << "   AND H.REPCOD   = M.REPCOD"
      << "   AND D.REPCOD   = H.REPCOD"
      << "   AND D.SEQNUM   = H.SEQNUM"
      << "   AND F.CUSTCD   = M.CUSTCD"
      << "   AND F.FACTCD   = H.FACTCD"
      << "   AND F.PROCOD   = H.PROCOD"
      << "   AND F.UNICOD   = H.UNICOD"
      << "   AND C.PROCOD   = F.PROCOD"
      << "   AND N.NOXCOD   = H.NOXCOD";
}

// The place names come from the row itself, not from MEAREPFT and MEAPROMT. The fixed result and
// the NULL columns keep the ten columns in step with the other parts of the UNION ALL.
void namedRows(Query& q, const char* table, const QString& exmsbk, const QString& custcd)
{
    q << "SELECT M.CUSTNM, E.FACTNM, E.PRONME, E.UNINME, N.NOXNMK, N.EXMTRM, E.WOKCNT, '미만' AS RLTCOD,"
      << "       NULL AS MEAVAL, NULL AS " + QLatin1String(kCheckColumn)
      << QStringLiteral("  FROM MEAREPMT M, %1 E, MEANOXMT N").arg(QLatin1String(table));
    reports(q, exmsbk, custcd);
    q << "   AND E.REPCOD   = M.REPCOD"
      << "   AND N.NOXCOD   = E.NOXCOD";
}

}  // namespace

int IIMRESVMT::SelectMeasurementReport(const QString& examyy, const QString& exmsbk, const QString& custcd,
                                       const QString& orddat, const QString& orddt2, const QString&)
{
    Query q(Handling::None);
    // Text that is no number becomes NULL here, which the noise part below relies on.
    const QString value = q.d().safeNumber("D.MEAVAL");
    const char* const names = "M.CUSTNM, F.FACTNM, C.PRONME, F.UNINME, N.NOXNMK, N.EXMTRM";
    // The first part gives one row per place and factor: two points with 5 and 8 workers become a
    // single row with 8.
    q << "SELECT Z.* FROM ("
      << "SELECT " + QLatin1String(names) + ", MAX(H.WOKCNT) AS WOKCNT, MAX(D.RLTCOD) AS RLTCOD,"
      << "       NULL AS MEAVAL, NULL AS " + QLatin1String(kCheckColumn);
    points(q, exmsbk, custcd);
    q << "   AND H.NOXCOD NOT LIKE 'G%'"
      << "   AND H.NOXCOD  <> '01'"
      << "   AND N.EXMTYP   = 'Y'"
      << " GROUP BY " + QLatin1String(names)
      << " UNION ALL"
      << "SELECT " + QLatin1String(names) + ", MAX(H.WOKCNT) AS WOKCNT, MAX(D.RLTCOD) AS RLTCOD, D.MEAVAL,"
      // A noise value that is no number cannot be compared with the limit.
      << "       CASE WHEN " + value + " IS NULL THEN 'MEA' END AS " + QLatin1String(kCheckColumn);
    points(q, exmsbk, custcd);
    // The blank test comes first, so a NULL number here means text that was filled in but cannot
    // be read. A value of 85 is kept and 84.9 is not. Grouping by the value as well leaves
    // readings of 85 and 90 at one place as two rows.
    q << "   AND H.NOXCOD   = '01'"
      << "   AND D.MEAVAL   > ' '"
      << "   AND (" + value + " >= 85 OR " + value + " IS NULL)"
      << " GROUP BY " + QLatin1String(names) + ", D.MEAVAL"
      << " UNION ALL";
    namedRows(q, "MEAREPET", exmsbk, custcd);
    q << " UNION ALL";
    namedRows(q, "MEAREPPT", exmsbk, custcd);
    q << ") Z";
    q.orderBy("Z.CUSTNM, Z.FACTNM, Z.PRONME, Z.UNINME, Z.NOXNMK, Z.WOKCNT DESC");
    // All four parts repeat the same placeholder names through reports(), so each name is bound
    // once for the whole statement.
    q.bind("EXAMYY", examyy).bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    if (!exmsbk.isEmpty())
        q.bind("EXMSBK", exmsbk);
    if (!custcd.isEmpty())
        q.bind("CUSTCD", custcd);
    return readTransmission(q);
}
