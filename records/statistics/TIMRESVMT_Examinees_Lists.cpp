// First-round visits of a workplace, one row per visit, with the examinee and the
// examination dates of the later rounds: for the after-care opinions.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"

using db::Handling;
using db::Query;

namespace {

// Ends in a comma, so a user of this text must append at least one more column before FROM. The
// columns listTail sorts by have to stay in it because of the DISTINCT.
const char* const kListColumns =
    "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.REXMCD,"
    " A.EXAMYY, B.RESNO, B.PATNME, B.EMPNUM, B.DEPTNM, B.IPSADT,";

// The received second round of A's checkup (of a "07" package when pkg07).
QString secondRoundDate(bool pkg07)
{
    // Correlated with the visit alias A of the outer statement. Several second rounds give the
    // earliest date, none gives null, and the visit is kept either way. The '%07%' pattern is
    // inserted as an argument; a further arg() call on the result would take its %07 for a place
    // marker.
    return QStringLiteral("(SELECT MIN(C.ORDDAT) FROM IMRESVMT C"
                          " WHERE C.PATNUM = A.PATNUM AND C.EXMDAT = A.EXMDAT AND C.EXMSBK = A.EXMSBK"
                          " AND C.EXMTYP = A.EXMTYP AND C.EXMKND = A.EXMKND AND C.EXMSEQ = '2'"
                          " AND C.STATUS IN ('B', 'D')%1) AS ORDDT2")
        .arg(pkg07 ? QStringLiteral(" AND C.PKGCOD LIKE '%07%'") : QString());
}

// The earliest received third round of the examinee's kind in A's year.
const char* const kThirdRoundDate =
    "(SELECT MIN(C.ORDDAT) FROM IMRESVMT C"
    " WHERE C.PATNUM = A.PATNUM AND C.EXMKND = A.EXMKND AND C.EXMSEQ = '3'"
    " AND C.STATUS IN ('B', 'D') AND C.EXAMYY = A.EXAMYY) AS ORDDT3";

stats::VisitFilter listFilter(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                              const QString& exmtyp, const QString& custcd, const QString& examyy)
{
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    // Later rounds enter the lists as date columns and never as rows of their own.
    f.round = QStringLiteral("1");
    return f;
}

// A finding line Z of visit A under the package condition.
QString findingOfVisit(const Query& q, const QString& packageLine, const QString& more)
{
    // The database layer supplies the start of the subselect and its row limit. The join stands
    // first after WHERE and has no leading AND, so packageLine and more must each begin with one
    // or be empty.
    return QStringLiteral("(%1 FROM IMJUDGMT Z WHERE %2%3%4 %5)")
        .arg(q.d().existsSelect(), visitJoin("Z", "A", VisitJoin::Day), packageLine, more, q.d().existsLimitLine());
}

// Not judged for the package type, or a marked finding, or a re-examination finding.
void needsOpinion(Query& q, const QString& packageLine)
{
    // The first character alone decides which test a finding goes through: 'D2' gives 'D' and
    // needs a marked code, while a type beginning with 'R' passes without a look at the mark.
    const QString r = q.d().substr("Z.JUGTYP", "1", "1");
    // The outer parentheses hold the three alternatives together; without them the OR would let
    // visits past the filter lines before it. A visit drops out when it has findings for the
    // package but none of them is marked or begins with 'R'.
    q << "   AND (NOT EXISTS " + findingOfVisit(q, packageLine, {})
      << "        OR EXISTS " +
             findingOfVisit(q, packageLine,
                            QStringLiteral(" AND %1 <> 'R' AND EXISTS (SELECT 1 FROM IMJUDGPT D"
                                           " WHERE D.JUGCOD = Z.JUGCOD AND D.SELTYP = 'Y')").arg(r))
      << "        OR EXISTS " + findingOfVisit(q, packageLine, QStringLiteral(" AND %1 = 'R'").arg(r)) + ")";
}

void listTail(Query& q, const stats::VisitFilter& f)
{
    q.orderBy("B.PATNME, A.PATNUM, A.ORDDAT");
    // Must get the same filter that addVisitFilter wrote into the text, so that names and values
    // match.
    stats::bindVisitFilter(q, f);
}

}  // namespace

int TIMRESVMT::SelectFollowUpExaminees(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                       const QString& exmtyp, const QString& exmknd, const QString&,
                                       const QString& custcd, const QString& flag, const QString& examyy,
                                       const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = listFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    const bool ten = flag == QLatin1String("10");
    q << kListColumns << "       " + secondRoundDate(false) + ", " + kThirdRoundDate
      << "  FROM IMRESVMT A, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // This line adds to the choice below and does not replace it. With exmknd "10" and flag "10"
    // the visits are narrowed to kind '10', while findings of types '01' and '10' both still
    // count.
    if (exmknd == QLatin1String("10"))
        q << "   AND A.EXMKND   = '10'";
    // Left empty when neither flag "10" nor a kind is given; findings of whatever package type
    // then decide.
    QString packageLine;
    if (ten) {
        q << "   AND A.EXMKND IN ('01', '10')";
        packageLine = QStringLiteral(" AND Z.PKGTYP IN ('01', '10')");
    } else if (!exmknd.isEmpty()) {
        q << "   AND A.PKGCOD LIKE :EXMKND";
        packageLine = QStringLiteral(" AND Z.PKGTYP = :PKGTYP");
        // One kind gives two values: for "02" the visit's package code is matched against '%02%',
        // while the finding must carry exactly '02'. PKGTYP is bound once although needsOpinion
        // repeats the condition three times.
        q.bind("EXMKND", QLatin1Char('%') + exmknd + QLatin1Char('%')).bind("PKGTYP", exmknd);
    }
    q << "   AND B.PATNUM   = A.PATNUM";
    // packageLine has to be settled by now, as its text is copied into each of the three
    // subselects.
    needsOpinion(q, packageLine);
    listTail(q, f);
    return readList(q);
}

int TIMRESVMT::SelectFollowUpExaminees7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                        const QString& exmtyp, const QString& exmknd, const QString&,
                                        const QString& custcd, const QString&, const QString& examyy,
                                        const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = listFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    // RELCOD is the number of different judgement types in the second round: two lines of 'C1' and
    // one of 'D2' give 2. No lines give 0 and not null, unlike the date columns. The round is
    // written as '2' because A itself is a first-round visit.
    q << kListColumns
      << "       " + secondRoundDate(true) + ","
      << "       (SELECT COUNT(DISTINCT G.JUGTYP) FROM IMJUDG7T G"
      << "         WHERE G.PATNUM = A.PATNUM AND G.EXMDAT = A.EXMDAT AND G.EXMSBK = A.EXMSBK"
      << "           AND G.EXMTYP = A.EXMTYP AND G.EXMKND = A.EXMKND AND G.EXMSEQ = '2') AS RELCOD"
      << "  FROM IMRESVMT A, IMPATBAT B";
    stats::addVisitFilter(q, f);
    QString packageLine;
    // There is no special case for flag "10" here; the kind alone narrows the visits and their
    // findings.
    if (!exmknd.isEmpty()) {
        q << "   AND A.PKGCOD LIKE :EXMKND";
        packageLine = QStringLiteral(" AND Z.PKGTYP = :PKGTYP");
        q.bind("EXMKND", QLatin1Char('%') + exmknd + QLatin1Char('%')).bind("PKGTYP", exmknd);
    }
    q << "   AND B.PATNUM   = A.PATNUM";
    needsOpinion(q, packageLine);
    listTail(q, f);
    return readList(q);
}

int TIMRESVMT::SelectExamineesOfWorkplace(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                          const QString& exmtyp, const QString& exmknd, const QString&,
                                          const QString& custcd, const QString& flag, const QString& examyy,
                                          const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = listFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    q << kListColumns << "       " + secondRoundDate(false) + ", " + kThirdRoundDate
      << "  FROM IMRESVMT A, IMPATBAT B";
    stats::addVisitFilter(q, f);
    // The flag goes before the kind: with "10" set, exmknd is not looked at. needsOpinion is not
    // called in this method, so visits are listed whatever their findings, and no PKGTYP value is
    // bound.
    if (flag == QLatin1String("10")) {
        q << "   AND A.EXMKND IN ('01', '10')";
    } else if (!exmknd.isEmpty()) {
        q << "   AND A.PKGCOD LIKE :EXMKND";
        q.bind("EXMKND", QLatin1Char('%') + exmknd + QLatin1Char('%'));
    }
    q << "   AND B.PATNUM   = A.PATNUM";
    listTail(q, f);
    return readList(q);
}
