// Judgement-grade matrices: examinees per row key and class, all, men and women.
// Each examinee counts once per key and class: the classes are formed before the
// distinct set.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// The same list goes to gradeSums and to gradeIndicators, so the outer sums and the inner
// indicator columns stay in step. A class has to be added here, not in one of the two calls.
const QStringList kFiveClasses = {"C0", "C1", "C2", "D1", "D2"};
// Used by the per-patient matrix only, which has no C0 column.
const QStringList kFourClasses = {"C1", "C2", "D1", "D2"};

// Distinct (examinee, key, indicators) of marked findings, summed per key.
int gradeMatrix(Query& q, const stats::VisitFilter& f, const QString& key, const QString& kindLine, bool resno,
                const QStringList& classes, bool dAsD2, const std::function<int(Query&)>& read)
{
    // The outer SELECT adds up the indicators of the inner distinct rows. An examinee with three
    // C1 findings and one D2 finding under the same key leaves two distinct rows, and so adds 1 to
    // the C1 sum and 1 to the D2 sum, not 3 and 1.
    q << "SELECT Z.EXMKND, " + stats::gradeSums(classes).join(QStringLiteral(", "))
      << "  FROM (SELECT DISTINCT A.PATNUM, " + key + " AS EXMKND,"
      << "               " + stats::gradeIndicators("C.JUGTYP", "B.SEXTYP", classes, dAsD2).join(QStringLiteral(",\n               "))
      << "          FROM IMRESVMT A, IMJUDGMT C, IMJUDGPT D, IMPATBAT B";
    // The filter opens the WHERE clause. Every condition written after it begins with AND, so it
    // has to come directly after the FROM list.
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << stats::classCOrD(q, QStringLiteral("C.JUGTYP")) << kindLine
      << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'";
    // The comparison with a blank drops examinees whose RESNO is blank, and null ones too, since a
    // comparison with null is not true.
    if (resno)
        q << "   AND B.RESNO    > ' '";
    q << "   AND B.PATNUM   = A.PATNUM"
      << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy("Z.EXMKND");
    // Binds the filter's values only. A kind used in kindLine must already be bound by the caller.
    stats::bindVisitFilter(q, f);
    return read(q);
}

// Package type "07": per examinee and class ("D" as "D2"), from the first round's
// findings of checkups without a second-round judgement and from those judgements.
int gradeMatrix7(Query& q, stats::VisitFilter f, bool byJob, const std::function<int(Query&)>& read)
{
    // "D" is renamed inside the DISTINCT, so findings "D" and "D2" of one examinee become one row
    // within a branch.
    const QString d = QStringLiteral("CASE WHEN C.JUGTYP = 'D' THEN 'D2' ELSE C.JUGTYP END");
    // Without job types the key is a constant, which is why the grouping below names the key only
    // when byJob is set.
    const QString key = byJob ? stats::jobType(q, QStringLiteral("B.JOBTYP")) : QStringLiteral("'07'");
    // Three levels: Y collects examinee and class from both sources, the middle query groups them
    // to one row per examinee and class, and the outer one sums. An examinee with "D" in the first
    // branch and "D2" in the second has two rows in Y, both "D2", but one group, and counts once.
    q << "SELECT Z.EXMKND, " + stats::gradeSums(kFiveClasses).join(QStringLiteral(", "))
      << "  FROM (SELECT Y.PATNUM, " + key + " AS EXMKND,"
      << "               " + stats::gradeIndicators("Y.JUGTYP", "B.SEXTYP", kFiveClasses, false).join(QStringLiteral(",\n               "))
      << "          FROM (SELECT DISTINCT A.PATNUM, " + d + " AS JUGTYP"
      << "                  FROM IMRESVMT A, IMJUDGMT C, IMJUDGPT D";
    // The filter is a copy, so changing its round for each branch does not reach the caller.
    f.round = QStringLiteral("1");
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << stats::classCOrD(q, QStringLiteral("C.JUGTYP"))
      << "   AND C.PKGTYP   = '07'"
      << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'" << stats::noSecondRoundJudgement(q) << "                 UNION ALL"
      << "                SELECT DISTINCT A.PATNUM, " + d + " AS JUGTYP"
      << "                  FROM IMRESVMT A, IMJUDG7T C";
    // The second branch repeats the same filter with only the round changed. It joins no IMJUDGPT,
    // so its judgements need no 'Y' mark to count.
    f.round = QStringLiteral("2");
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day) << stats::classCOrD(q, QStringLiteral("C.JUGTYP"))
      << "               ) Y, IMPATBAT B"
      << "         WHERE B.PATNUM = Y.PATNUM"
      << "         GROUP BY Y.PATNUM, " + (byJob ? key + ", " : QString()) + "Y.JUGTYP, B.SEXTYP"
      << "       ) Z"
      << " GROUP BY Z.EXMKND";
    q.orderBy("Z.EXMKND");
    // One bind serves both branches, because they were written from the same filter values. It
    // comes after the whole text.
    stats::bindVisitFilter(q, f);
    return read(q);
}

// An empty kind is left unbound. This must agree with the kind line built from the same exmknd,
// which may name :EXMKND only when a kind is given.
void bindKind(Query& q, const QString& exmknd)
{
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
}

}  // namespace

// Package type "10" is folded into "01" before the distinct set, so an examinee with the same
// class under both counts once in the "01" row. Without a kind the default set is '01' and '02'.
int TIMRESVMT::CountByJudgementGrade(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                     const QString& exmtyp, const QString& exmknd, const QString&,
                                     const QString& custcd, const QString& flag, const QString& examyy,
                                     const QString&)
{
    Query q(Handling::None);
    bindKind(q, exmknd);
    return gradeMatrix(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy),
                       stats::fold("C.PKGTYP", "10", "01"),
                       stats::kindLine("C.PKGTYP", exmknd, flag, "'01', '02'", true), false, kFiveClasses, true,
                       [this](Query& q) { return readList(q); });
}

// Rows are keyed by job type and limited to examinees with a RESNO; without a kind only '02' is
// taken. The key expression is built from the same query object before gradeMatrix writes any
// text.
int TIMRESVMT::CountByJudgementGradeJobType(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                            const QString& exmtyp, const QString& exmknd, const QString&,
                                            const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    bindKind(q, exmknd);
    return gradeMatrix(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy),
                       stats::jobType(q, QStringLiteral("B.JOBTYP")),
                       stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false), true, kFiveClasses, true,
                       [this](Query& q) { return readList(q); });
}

// The package type is set inside gradeMatrix7, so the kind and flag arguments are unnamed and have
// no effect.
int TIMRESVMT::CountByJudgementGrade7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                      const QString& exmtyp, const QString&, const QString&, const QString& custcd,
                                      const QString&, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    return gradeMatrix7(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy), false,
                        [this](Query& q) { return readList(q); });
}

// As CountByJudgementGrade7, but with one row per job type instead of the single '07' row.
int TIMRESVMT::CountByJudgementGradeJobType7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                             const QString& exmtyp, const QString&, const QString&,
                                             const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    return gradeMatrix7(q, stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy), true,
                        [this](Query& q) { return readList(q); });
}

// Package types stay apart here: without folding, an examinee with the same class under two types
// counts in both rows. A stored "D" is not turned into "D2" either.
int TIMRESVMT::CountByJudgementGradePatient(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                            const QString& exmknd, const QString& custcd, const QString& examyy,
                                            const QString&)
{
    Query q(Handling::None);
    bindKind(q, exmknd);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, {}, exmtyp, custcd, examyy);
    // Both rounds are read together, so a class found in the first and again in the second round
    // still counts once.
    f.roundLine = QStringLiteral("   AND A.EXMSEQ IN ('1', '2')");
    f.excludeWorkplaces = true;
    return gradeMatrix(q, f, QStringLiteral("C.PKGTYP"), stats::kindLine("C.PKGTYP", exmknd, {}, "'01'", false),
                       false, kFourClasses, false, [this](Query& q) { return readList(q); });
}
