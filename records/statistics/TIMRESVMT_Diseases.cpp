// Disease findings per disease, by sex and by bands of years of service and age.
// One counted row per finding line (per disease code of a life-transition
// judgement). Years of service are completed years from the hire date to the
// examination date; the age is the examination year less the birth year of the
// resident number. Values that are no number or date fall into no band.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMRESVMT.h"
#include <functional>

using db::Handling;
using db::Query;

namespace {

// A number of the characters from..from+len-1 of a text, or NULL.
QString digitsOf(const Query& q, const QString& text, int from, int len)
{
    return q.d().safeNumber(q.d().substr(text, QString::number(from), QString::number(len)));
}

// A text "YYYYMMDD" (separators "-" allowed) that is a date.
QString isDate(const Query& q, const QString& text)
{
    // Any part that is no number comes out as NULL or unknown, so a CASE on this test takes its
    // other path. Day 31 passes in every month: 20230231 is accepted, and later steps only compare
    // and subtract the digits, never convert the text to a date.
    return QStringLiteral("(%1 IS NOT NULL AND %2 BETWEEN 1 AND 12 AND %3 BETWEEN 1 AND 31)")
        .arg(digitsOf(q, text, 1, 4), digitsOf(q, text, 5, 2), digitsOf(q, text, 7, 2));
}

// SQL for completed years, or NULL when either text fails the date test. Hired 20150310 and
// examined 20200309: 2020 - 2015 = 5, less 1 because 0309 < 0310, gives 4; one day later it gives
// 5 and moves to the next band.
QString workYears(const Query& q, const QString& hired, const QString& examined)
{
    // Character positions are fixed, so separators must go before any digits are cut out. Only the
    // hire date is treated this way; the examination date is used as it stands.
    const QString h = QStringLiteral("REPLACE(%1, '-', '')").arg(hired);
    return QStringLiteral("CASE WHEN %1 AND %2 THEN %3 - %4 - CASE WHEN %5 < %6 THEN 1 ELSE 0 END END")
        .arg(isDate(q, h), isDate(q, examined), digitsOf(q, examined, 1, 4), digitsOf(q, h, 1, 4),
             digitsOf(q, examined, 5, 4), digitsOf(q, h, 5, 4));
}

// Birth year is the first two characters plus a century chosen by the seventh: '3' or '4' means
// 2000, anything else 1900. First two characters 85 with a seventh of '1', examined in 2020: 2020
// - (1900 + 85) = 35. Month and day play no part, and an unreadable year makes the whole result
// NULL.
QString age(const Query& q, const QString& resno, const QString& examined)
{
    return QStringLiteral("%1 - (CASE WHEN %2 IN ('3', '4') THEN 2000 ELSE 1900 END + %3)")
        .arg(digitsOf(q, examined, 1, 4), q.d().substr(resno, "7", "1"), digitsOf(q, resno, 1, 2));
}

// The row columns every disease count reads from Z besides its keys.
QString rowColumns(const Query& q, const QString& orddat)
{
    return QStringLiteral("B.SEXTYP, %1 AS AGETYP, %2 AS WORKYY")
        .arg(age(q, "B.RESNO", orddat), workYears(q, "B.IPSADT", orddat));
}

// ELSE 0 also catches a condition that is unknown because its value is NULL. This is what keeps
// such rows out of the bands without turning the sum into NULL.
QString sumWhen(const QString& cond, const QString& name)
{
    return QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END) AS %2").arg(cond, name);
}

// COUNT(*) takes each row whatever its sex, so DISTOT exceeds TOTMAN + TOTWOM when SEXTYP is
// neither 'M' nor 'F'. The enclosing query must name its subquery Z.
QStringList totals()
{
    return {"COUNT(*) AS DISTOT", sumWhen("Z.SEXTYP = 'M'", "TOTMAN"), sumWhen("Z.SEXTYP = 'F'", "TOTWOM")};
}

QStringList bands()
{
    // Whole years leave no gap between these limits. Both arrays need exactly four entries, since
    // the loop below runs over four bands for each.
    const char* const work[] = {"Z.WORKYY < 1", "Z.WORKYY BETWEEN 1 AND 4", "Z.WORKYY BETWEEN 5 AND 9",
                                "Z.WORKYY > 9"};
    const char* const ages[] = {"Z.AGETYP < 30", "Z.AGETYP BETWEEN 30 AND 39", "Z.AGETYP BETWEEN 40 AND 49",
                                "Z.AGETYP > 49"};
    QStringList out;
    // The aliases must equal the field names of the class, as results are stored by name. Band 0
    // of the first array gives JOBM01 and JOBF01, then JOBM02 and so on up to AGEF04.
    for (const auto& [prefix, conds] : {std::pair{"JOB", work}, std::pair{"AGE", ages}})
        for (int b = 0; b < 4; ++b)
            for (const char* sex : {"M", "F"})
                out << sumWhen(QStringLiteral("Z.SEXTYP = '%1' AND %2").arg(QLatin1String(sex), QLatin1String(conds[b])),
                               QStringLiteral("%1%2%3").arg(QLatin1String(prefix), QLatin1String(sex)).arg(b + 1, 2, 10, QLatin1Char('0')));
    return out;
}

// Findings of the filtered visits with their examinee: the FROM and WHERE lines.
void findingRows(Query& q, const stats::VisitFilter& f, const QStringList& conditions, bool withCodes)
{
    // Opens the inner subquery that the caller closes with ") Z". With IMOCODMT in the list, the
    // caller's conditions must tie O to the finding, otherwise every finding is multiplied by
    // every code row.
    q << QStringLiteral("          FROM IMRESVMT A, IMJUDGMT C, IMJUDGPT D, IMPATBAT B%1")
             .arg(withCodes ? QStringLiteral(", IMOCODMT O") : QString());
    stats::addVisitFilter(q, f);
    q << andVisitJoin("C", "A", VisitJoin::Day);
    // Each condition has to be a complete line starting with AND, because it is appended unchanged
    // to a WHERE already begun.
    for (const QString& c : conditions)
        q << c;
    // IMJUDGPT supplies the statistics mark by judgement code; findings without a marked entry
    // drop out.
    q << "   AND D.JUGCOD   = C.JUGCOD"
      << "   AND D.SELTYP   = 'Y'"
      << "   AND B.PATNUM   = A.PATNUM";
}

}  // namespace

int TIMRESVMT::CountByDiseaseWorkYearsAge(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                          const QString& exmtyp, const QString& exmknd, const QString&,
                                          const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    q << "SELECT Z.EXMKND, Z.DISCOD, Z.DISNME, " + (totals() + bands()).join(QStringLiteral(", "))
      << "  FROM (SELECT C.PKGTYP AS EXMKND, C.DISCOD, O.DTLNME AS DISNME, " + rowColumns(q, "A.ORDDAT");
    // The inner join to the code table drops findings whose disease code is blank or not listed
    // for their package type.
    findingRows(q, f,
                {"   AND C.JUGTYP IN ('D', 'D2')", stats::kindLine("C.PKGTYP", exmknd, {}, "'02'", false),
                 "   AND O.GRPCOD   = 'DIS'", "   AND O.DTLCOD   = C.DISCOD", "   AND O.DTLTYP   = C.PKGTYP",
                 "   AND B.RESNO    > ' '"},
                true);
    q << "       ) Z"
      << " GROUP BY Z.EXMKND, Z.DISCOD, Z.DISNME";
    q.orderBy("Z.EXMKND, Z.DISCOD, Z.DISNME");
    stats::bindVisitFilter(q, f);
    // An empty kind puts the literal default into the text, so there is no value to bind.
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

// Codes are matched in full but grouped by characters 4 to 6 and name: "ABC123" and "XYZ123" share
// a row if their names are equal, and stay apart if not. No bands are needed, so the inner query
// carries just the sex.
int TIMRESVMT::CountByDiseaseSex(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                 const QString& exmtyp, const QString& exmknd, const QString&,
                                 const QString& custcd, const QString& flag, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    q << "SELECT Z.DISCOD, Z.DISNME, " + totals().join(QStringLiteral(", "))
      << "  FROM (SELECT " + q.d().substr("C.DISCOD", "4", "3") + " AS DISCOD, O.DTLNME AS DISNME, B.SEXTYP";
    findingRows(q, f,
                {"   AND " + q.d().substr("C.JUGTYP", "1", "1") + " = 'D'",
                 stats::kindLine("C.PKGTYP", exmknd, flag, "'01'", true), "   AND C.DISCOD   > ' '",
                 "   AND O.GRPCOD   = 'DIS'", "   AND O.DTLCOD   = C.DISCOD", "   AND B.RESNO    > ' '"},
                true);
    q << "       ) Z"
      << " GROUP BY Z.DISCOD, Z.DISNME";
    q.orderBy("Z.DISCOD, Z.DISNME");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

// Leaves out the code table and the resident number condition, so findings without a disease code
// form their own group, and examinees without a resident number count in the totals but in no age
// band.
int TIMRESVMT::CountByJudgementDiseaseWorkYearsAge(const QString& orddat, const QString& orddt2,
                                                   const QString& exmsbk, const QString& exmtyp,
                                                   const QString& exmknd, const QString&, const QString& custcd,
                                                   const QString& flag, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    const stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    q << "SELECT Z.JUGTYP, Z.DISCOD, " + (totals() + bands()).join(QStringLiteral(", "))
      << "  FROM (SELECT C.JUGTYP, " + q.d().substr("C.DISCOD", "4", "3") + " AS DISCOD, " +
             rowColumns(q, "A.ORDDAT");
    findingRows(q, f,
                {"   AND " + q.d().substr("C.JUGTYP", "1", "1") + " = 'D'",
                 stats::kindLine("C.PKGTYP", exmknd, flag, "'01'", true)},
                false);
    q << "       ) Z"
      << " GROUP BY Z.JUGTYP, Z.DISCOD";
    q.orderBy("Z.JUGTYP DESC, Z.DISCOD");
    stats::bindVisitFilter(q, f);
    if (!exmknd.isEmpty())
        q.bind("EXMKND", exmknd);
    return readList(q);
}

// Collects examinee, date and disease code from four SELECTs in X, then joins examinee and disease
// name once for all of them. The filter is not const here because its round changes between the
// parts.
int TIMRESVMT::CountByDiseaseWorkYearsAge7(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                           const QString& exmtyp, const QString&, const QString&,
                                           const QString& custcd, const QString& examyy, const QString&)
{
    Query q(Handling::None);
    stats::VisitFilter f = stats::PeriodFilter(orddat, orddt2, exmsbk, exmtyp, custcd, examyy);
    q << "SELECT Z.EXMKND, Z.DISCOD, Z.DISNME, " + (totals() + bands()).join(QStringLiteral(", "))
      << "  FROM (SELECT '07' AS EXMKND, X.DISCOD, O.DTLNME AS DISNME, " + rowColumns(q, "X.ORDDAT")
      << "          FROM (SELECT DISTINCT A.PATNUM, A.ORDDAT, C.DISCOD"
      << "                  FROM IMRESVMT A, IMJUDGMT C";
    // Must be set before the filter lines are added, and changed to "2" only after this part is
    // finished.
    f.round = QStringLiteral("1");
    stats::addVisitFilter(q, f);
    // Excluding checkups that have a second-round judgement keeps them from being counted here and
    // again in the parts below.
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.JUGTYP IN ('D', 'D2')"
      << "   AND C.PKGTYP   = '07'"
      << "   AND C.DISCOD   > ' '" << stats::noSecondRoundJudgement(q);
    f.round = QStringLiteral("2");
    // Each code column with the judgement classes for which it counts. A "D2" judgement with all
    // three columns filled gives three rows, a "D" judgement at most two.
    const struct {
        const char* column;
        const char* types;
    } codes[] = {{"DISCOD", "('D', 'D2')"}, {"DISCD2", "('D2')"}, {"DISCD3", "('D', 'D2')"}};
    // UNION ALL keeps equal rows, so the same code in two columns of one judgement counts twice.
    for (const auto& c : codes) {
        q << "                 UNION ALL"
          << QStringLiteral("                SELECT A.PATNUM, A.ORDDAT, C.%1 AS DISCOD").arg(QLatin1String(c.column))
          << "                  FROM IMRESVMT A, IMJUDG7T C";
        stats::addVisitFilter(q, f);
        q << andVisitJoin("C", "A", VisitJoin::Day)
          << QStringLiteral("   AND C.JUGTYP IN %1").arg(QLatin1String(c.types))
          << QStringLiteral("   AND C.%1   > ' '").arg(QLatin1String(c.column));
    }
    q << "               ) X, IMPATBAT B, IMOCODMT O"
      << "         WHERE B.PATNUM   = X.PATNUM"
      << "           AND B.RESNO    > ' '"
      << "           AND O.GRPCOD   = 'DIS'"
      << "           AND O.DTLCOD   = X.DISCOD"
      << "       ) Z"
      << " GROUP BY Z.EXMKND, Z.DISCOD, Z.DISNME";
    q.orderBy("Z.EXMKND, Z.DISCOD, Z.DISNME");
    stats::bindVisitFilter(q, f);
    return readList(q);
}
