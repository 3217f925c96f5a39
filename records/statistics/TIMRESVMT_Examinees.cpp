// Examinees of the first round per package type or job type, split by sex: due
// (any visit not cancelled) and examined (received or judged on the package
// line's day). Each examinee counts once per reported row: the row key is formed
// before the distinct count.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// One set of settings feeds both halves of a UNION ALL, so the due and the examined counts keep
// the same row key and the same package condition.
struct ExamineeCount {
    // Its status is not used as set here: examineeBranch writes the wanted status into a copy.
    stats::VisitFilter filter;
    // An SQL expression, not a plain value. It is put into both the SELECT list and the GROUP BY,
    // so the two cannot drift apart.
    QString key;       // the row key of a branch
    // Complete SQL text starting with AND. It may name :EXMKND, which the calling method then has
    // to bind itself.
    QString kindLine;  // the package line's condition
    bool resno = false;
};

// One branch: due counts into the first three columns or examined counts into the
// last three (outCols the names when only one set is asked).
void examineeBranch(Query& q, const ExamineeCount& c, stats::Status status, const QStringList& outCols)
{
    // The distinct count works inside one group of row key and sex. An examinee with three visits
    // under key '02' adds 1 to that row; with visits under '01' and '02' the same examinee adds 1
    // to each of the two rows.
    const QString n = QStringLiteral("COUNT(DISTINCT A.PATNUM)");
    const QString m = stats::bySex("B.SEXTYP", "M", n), w = stats::bySex("B.SEXTYP", "F", n);
    QStringList cols{c.key + " AS EXMKND"};
    if (outCols.size() == 3) {
        cols << n + " AS " + outCols[0] << m + " AS " + outCols[1] << w + " AS " + outCols[2];
    } else if (status == stats::Status::Due) {
        // UNION ALL matches columns by position, so each half fills the set it does not count with
        // zeros. Both halves must keep the six columns in the same order.
        cols << n + " AS TOTCNT" << m + " AS MANCNT" << w + " AS WOMCNT" << "0 AS TOTCN2" << "0 AS MANCN2"
             << "0 AS WOMCN2";
    } else {
        cols << "0 AS TOTCNT" << "0 AS MANCNT" << "0 AS WOMCNT" << n + " AS TOTCN2" << m + " AS MANCN2"
             << w + " AS WOMCN2";
    }
    // Working on a copy leaves the caller's filter unchanged, so the second branch and the later
    // binding start from the same values.
    stats::VisitFilter f = c.filter;
    f.status = status;
    q << "        SELECT " + cols.join(QStringLiteral(", "))
      << "          FROM IMRESVMT A, IMRESVPT C, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // The status picks the join as well as the visit condition: examined counts need a package
    // line of the visit's day, due counts take the lines by visit key alone.
    q << andVisitJoin("C", "A", status == stats::Status::Examined ? VisitJoin::Day : VisitJoin::Key) << c.kindLine;
    if (c.resno)
        q << "   AND B.RESNO    > ' '";
    // Grouping by sex gives several rows per key, so a statement around this branch has to sum
    // them.
    q << "   AND B.PATNUM   = A.PATNUM"
      << "         GROUP BY " + c.key + ", B.SEXTYP";
}

// Due and examined counts per row key, summed over the sexes.
int dueAndExamined(db::Record& r, Query& q, const ExamineeCount& c, const char* order,
                   const std::function<int(Query&)>& read)
{
    // With 3 men and 2 women due and 2 men examined under '01', the branches give (3,3,0,0,0,0),
    // (2,0,2,0,0,0) and (0,0,0,2,2,0), which add up to 5, 3, 2, 2, 2, 0.
    q << "SELECT Z.EXMKND, SUM(Z.TOTCNT) AS TOTCNT, SUM(Z.MANCNT) AS MANCNT, SUM(Z.WOMCNT) AS WOMCNT,"
      << "       SUM(Z.TOTCN2) AS TOTCN2, SUM(Z.MANCN2) AS MANCN2, SUM(Z.WOMCN2) AS WOMCN2"
      << "  FROM (";
    examineeBranch(q, c, stats::Status::Due, {});
    q << "         UNION ALL";
    examineeBranch(q, c, stats::Status::Examined, {});
    q << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy(order);
    // The filter is bound once, after both branches are written. Their copies differ from it in
    // status alone, so one set of values serves both.
    stats::bindVisitFilter(q, c.filter);
    (void)r;
    // The caller hands in the reading step because readList belongs to TIMRESVMT and this is a
    // free function.
    return read(q);
}

stats::VisitFilter firstRound(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                              const QString& exmtyp, const QString& custcd, const QString& examyy)
{
    stats::VisitFilter f;
    f.orddat = orddat;
    f.orddt2 = orddt2;
    f.exmsbk = exmsbk;
    f.exmtyp = exmtyp;
    f.custcd = custcd;
    f.examyy = examyy;
    // The round is fixed here, while the status is left alone because examineeBranch overwrites
    // it.
    f.round = QStringLiteral("1");
    return f;
}

}  // namespace

int TIMRESVMT::CountByKindSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                              const QString& exmtyp, const QString& exmknd, const QString&, const QString& custcd,
                              const QString& flag, const QString& examyy, const QString&)
{
    ExamineeCount c;
    c.filter = firstRound(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    // Types '10' and '01' share a row, and the folding sits inside the grouped key: an examinee
    // with a line of each type counts once, where folding after the count would give 2.
    c.key = stats::fold("C.PKGTYP", "10", "01");
    c.kindLine = stats::kindLine("C.PKGTYP", exmknd, flag, "'01', '02'", true);
    Query q(Handling::None);
    // The value is bound just for a given kind, so this test has to agree with the text kindLine
    // builds for an empty one.
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return dueAndExamined(*this, q, c, "Z.EXMKND", [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountByJobTypeSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                 const QString& exmtyp, const QString& exmknd, const QString&,
                                 const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    ExamineeCount c;
    c.filter = firstRound(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    // The job type expression is built with the query at hand, so q has to exist before the key is
    // set. The key comes from the examinee B, the package condition below still from C.
    c.key = stats::jobType(q, QStringLiteral("B.JOBTYP"));
    c.kindLine = stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return dueAndExamined(*this, q, c, "Z.EXMKND", [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountByKindSexLike(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                  const QString& exmtyp, const QString& exmknd, const QString&,
                                  const QString& custcd, const QString& flag, const QString&)
{
    Query q(Handling::None);
    ExamineeCount c;
    // The empty year goes together with withYear = false on the next line; this count is bounded
    // by its dates and not by an examination year.
    c.filter = firstRound(orddat, orddt2, exmsbk, exmtyp, custcd, {});
    c.filter.withYear = false;
    c.key = stats::fold("C.PKGTYP", "10", "01");
    c.resno = true;
    // Flag "10" selects by the visit's own kind and ignores exmknd. Otherwise the kind is searched
    // anywhere in the package code: "07" becomes '%07%', and an empty kind becomes '%%', which
    // matches every code that is not null.
    if (flag == QLatin1String("10")) {
        c.kindLine = QStringLiteral("   AND A.EXMKND IN ('01', '10')");
    } else {
        c.kindLine = QStringLiteral("   AND A.PKGCOD LIKE :EXMKND");
        q.bind("EXMKND", QLatin1Char('%') + exmknd + QLatin1Char('%'));
    }
    return dueAndExamined(*this, q, c, "Z.EXMKND DESC", [this](Query& q) { return readList(q); });
}

int TIMRESVMT::CountByKindSexSpecial(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                     const QString& exmknd, const QString& custcd, const QString& examyy,
                                     const QString&)
{
    Query q(Handling::None);
    ExamineeCount c;
    c.filter = firstRound(orddat, orddt2, {}, exmtyp, custcd, examyy);
    c.filter.excludeWorkplaces = true;
    c.key = QStringLiteral("C.PKGTYP");
    c.kindLine = stats::kindLine("C.PKGTYP", exmknd, {}, "'01'", false);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    // Due counts are not asked for here, so the statement is written out instead of going through
    // dueAndExamined. The sum is still needed, as the branch returns a row per sex.
    q << "SELECT Z.EXMKND, SUM(Z.TOTCN2) AS TOTCN2, SUM(Z.MANCN2) AS MANCN2, SUM(Z.WOMCN2) AS WOMCN2"
      << "  FROM (";
    // Three names switch examineeBranch to its short form without zero columns; they must match
    // the names summed above.
    examineeBranch(q, c, stats::Status::Examined, {"TOTCN2", "MANCN2", "WOMCN2"});
    q << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy("Z.EXMKND");
    stats::bindVisitFilter(q, c.filter);
    return readList(q);
}
