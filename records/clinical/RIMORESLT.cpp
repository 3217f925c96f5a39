#include "records/clinical/RIMORESLT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMORESLT, IMORESLT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT",
                 // The key with the assessment's first column: a year's assessed
                 // visits are found without reading their wide rows.
                 {{.name = "IMORESLT_RSL",
                   .columns = "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, RSLT51",
                   .kind = db::IndexDef::Embedded}});

namespace {

// Conditions of the visits A of the period, after the FROM line.
void visitsOfPeriod(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk,
                    const QString& exmtyp, const QString& exmknd, const QString& exmseq)
{
    q << " WHERE A.PATNUM   > ' '";
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS   IN ('B', 'D')";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
}

// The visit's assessment R, by the visit's key.
void assessmentOfVisit(Query& q)
{
    q << andVisitJoin("R", "A", VisitJoin::Day);
    q << "   AND R.RSLT51   > ' '";
}

// On a server, the FROM line of the visits A with their assessment R (`columns`
// of it), each assessment sought by the visit's whole key. Joined as a table, the
// server guesses one row of the seven-column join and picks its plan by the
// guess: it seeks the assessments by the examinee alone after joining the
// examinees, reading all of an examinee's visits for each, or reads every
// assessment into a hash for one workplace's visits (OFFSET 0 keeps the subquery
// from being joined so). The caller adds visitsOfPeriod.
void assessedVisitsByKey(Query& q, const QString& columns)
{
    q << "  FROM IMRESVMT A CROSS JOIN LATERAL"
      << "       (SELECT " + columns << "          FROM IMORESLT R"
      << "         WHERE R.PATNUM   > ' '";
    assessmentOfVisit(q);
    q << "        OFFSET 0) R";
}

// Conditions of the assessed visits A with their results R, after the FROM line.
void assessed(Query& q, const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
              const QString& exmknd, const QString& exmseq)
{
    visitsOfPeriod(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    assessmentOfVisit(q);
}

}  // namespace

int RIMORESLT::SelectByKey(const VisitDay& day)
{
    Query q(Handling::None);
    q << IMORESLT.selectList() << "  FROM IMORESLT";
    q.where(day.cols());
    return readOne(q);
}

int RIMORESLT::CountByWorkplace(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                const QString& custcd, const QString& partnerFlag)
{
    Query q(Handling::None);
    if (q.engine() == db::Engine::SQLite) {
        // Each workplace's visits of the period and their assessments come from
        // indexes alone, whatever the statistics say, and the groups are the
        // workplace's key (with CUSTYP '1' one row, its name the group's MAX) in the
        // workplaces' own order, so only the counted rows are sorted.
        q << "SELECT C.CUSTCD, MAX(C.CUSTNM) CUSTNM, COUNT(DISTINCT R.PATNUM) PATNUM"
          << "  FROM " + q.d().indexedBy("IMRESVMT A", "IMRESVMT_CSK") + ", " +
                 q.d().indexedBy("IMORESLT R", "IMORESLT_RSL") + ", IMCUSTMT C";
        assessed(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
        q.opt(custcd, partnerFlag.isEmpty() ? "   AND A.CUSTCD   = :CUSTCD" : "   AND C.CSTCD3   = :CUSTCD");
        q << "   AND C.CUSTCD   = A.CUSTCD"
          << "   AND C.CUSTYP   = '1'"
          << " GROUP BY C.CUSTCD";
        q.orderBy("CUSTNM, C.CUSTCD");
        return readList(q);
    }
    // A server counts the distinct pairs of workplace and examinee in one sort and
    // names the workplaces after: the planner takes the join of visit and result for
    // a few rows, so COUNT(DISTINCT) over the joined workplaces would sort the
    // period's visits twice and seek a workplace for each.
    q << "SELECT C.CUSTCD, C.CUSTNM, P.PATNUM"
      << "  FROM (SELECT D.CUSTCD, COUNT(*) PATNUM"
      << "          FROM (SELECT DISTINCT A.CUSTCD, R.PATNUM"
      << "                  FROM IMRESVMT A, IMORESLT R";
    assessed(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    q.opt(custcd, partnerFlag.isEmpty()
                      ? "   AND A.CUSTCD   = :CUSTCD"
                      : "   AND A.CUSTCD  IN (SELECT CUSTCD FROM IMCUSTMT WHERE CUSTYP = '1' AND CSTCD3 = :CUSTCD)");
    q << ") D GROUP BY D.CUSTCD) P, IMCUSTMT C"
      << " WHERE C.CUSTCD   = P.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    q.orderBy("C.CUSTNM, C.CUSTCD");
    return readList(q);
}

int RIMORESLT::SelectDateRange(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                               const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                               const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT MIN(A.ORDDAT) ORDDAT, MAX(A.ORDDAT) ORDDT2";
    if (q.engine() == db::Engine::PostgreSQL) {
        assessedVisitsByKey(q, QStringLiteral("R.RSLT51"));
        visitsOfPeriod(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    } else {
        q << "  FROM IMRESVMT A, IMORESLT R";
        assessed(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    }
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    return readList(q);
}

int RIMORESLT::ListByWorkplace(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                               const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                               const QString& custcd, const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, R.RSLT51, R.RSLT61,"
      << "       R.RSLT71, R.RSLT81, R.RSLT82, R.RSLT83, R.RSLT84, B.RESNO RESNUM, B.PATNME, B.EMPNUM,"
      << "       B.DEPTNM, B.JIKJNM, C.CUSTNM";
    if (q.engine() == db::Engine::PostgreSQL) {
        assessedVisitsByKey(q, QStringLiteral("R.RSLT51, R.RSLT61, R.RSLT71, R.RSLT81, R.RSLT82, R.RSLT83, R.RSLT84"));
        q << "     , IMPATBAT B, IMCUSTMT C";
        visitsOfPeriod(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    } else {
        q << "  FROM IMRESVMT A, IMORESLT R, IMPATBAT B, IMCUSTMT C";
        assessed(q, orddat, orddt2, exmsbk, exmtyp, exmknd, exmseq);
    }
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    const bool up = direction == QLatin1String("A");
    examday::orderIfKnown(
        q, sort,
        {{"ORD", up ? "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"
                    : "A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"},
         {"PNO", up ? "A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ" : "A.PATNUM DESC, B.PATNME, A.EXMKND, A.EXMSEQ"},
         {"PNM", up ? "B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"
                    : "B.PATNME DESC, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
         {"DPT", up ? "B.DEPTNM, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"
                    : "B.DEPTNM DESC, B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"},
         {"TIM", up ? "A.ORDDAT, A.ORDTIM, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"
                    : "A.ORDDAT, A.ORDTIM DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"}});
    return readList(q);
}

int RIMORESLT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMORESLT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMORESLT::Update(const Row& row, const QString& place)
{
    Query q(Handling::None, place);
    q.update(IMORESLT, db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"}),
             Audit::Edit);
    q.where(db::keyOf(IMORESLT, row));
    return write(q);
}

int RIMORESLT::InsertOrUpdate(const std::vector<Row>& rows)
{
    if (rows.empty())
        return 0;
    std::vector<std::vector<db::Col>> values;
    values.reserve(rows.size());
    for (const Row& row : rows)
        values.push_back(db::values(row));
    Query q(Handling::None);
    q.insertRows(IMORESLT, values, Audit::Entry);
    QStringList set;
    for (const char* c : {"RSLT11", "RSLT21", "RSLT31", "RSLT41", "RSLT42", "RSLT43", "RSLT44", "RSLT51", "RSLT61",
                          "RSLT71", "RSLT81", "RSLT82", "RSLT83", "RSLT84", "EDTDAT", "EDITID", "EDITIP"})
        set << QStringLiteral("%1 = EXCLUDED.%1").arg(QLatin1String(c));
    q << " ON CONFLICT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT) DO UPDATE"
      << "   SET " + set.join(QStringLiteral(", "));
    return write(q);
}

int RIMORESLT::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.deleteFrom(IMORESLT);
    q.where(day.cols());
    return write(q);
}
