// The finding lines of every visit of a workplace extract in one statement each,
// handed out by the visit key.
#include "records/clinical/ExamDayStatements.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/statistics/StatisticsSql.h"

using db::Handling;
using db::Query;

namespace {

const char* const kTextVisitKey = "V.PATNUM, V.EXMDAT, V.EXMSBK, V.EXMTYP, V.EXMKND, V.EXMSEQ, V.ORDDAT";
const char* const kTextZVisitKey = "Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT";

// The extract's visits on alias `a`, from its WHERE on, each line led by `indent`:
// the examinee, half-year, form and kind when given, round EXMSEQ (else "1"), the
// period, received or judged, the workplace and the consent when given.
void extractVisitLines(Query& q, const char* a, const char* indent, const TongFilter& f, const QString& patnum,
                       const QString& agrtyp)
{
    const auto line = [&](const char* text) {
        return QStringLiteral("%1%2").arg(QLatin1String(indent), QString::fromLatin1(text).arg(QLatin1String(a)));
    };
    q << line("WHERE %1.PATNUM   > ' '");
    q.opt(patnum, line("  AND %1.PATNUM   = :PATNUM"))
        .opt(f.EXMSBK, line("  AND %1.EXMSBK   = :EXMSBK"))
        .opt(f.EXMTYP, line("  AND %1.EXMTYP   = :EXMTYP"))
        .opt(f.EXMKND, line("  AND %1.EXMKND   = :EXMKND"));
    if (f.EXMSEQ.isEmpty())
        q << line("  AND %1.EXMSEQ   = '1'");
    else
        q.opt(f.EXMSEQ, line("  AND %1.EXMSEQ   = :EXMSEQ"));
    q << line("  AND %1.ORDDAT  >= :ORDDAT") << line("  AND %1.ORDDAT  <= :ORDDT2")
      << line("  AND %1.STATUS IN ('B', 'D')");
    q.opt(f.CUSTCD, line("  AND %1.CUSTCD   = :CUSTCD")).opt(agrtyp, line("  AND %1.AGRTYP   = :AGRTYP"));
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

// The visits of the extract list as a derived table V: received visits of the
// period (round EXMSEQ, else "1"), with the first dates of their checkup's second
// and third rounds of the same status (ORDDT2, ORDDT3), as the list reads them.
void textVisits(Query& q, const TongFilter& f, const QString& patnum, const QString& agrtyp)
{
    const auto laterRound = [](const char* round, const char* alias) {
        return QStringLiteral("               (SELECT MIN(C.ORDDAT) FROM IMRESVMT C WHERE C.PATNUM = W.PATNUM"
                              " AND C.EXMDAT = W.EXMDAT AND C.EXMSBK = W.EXMSBK AND C.EXMTYP = W.EXMTYP"
                              " AND C.EXMKND = W.EXMKND AND C.EXMSEQ = '%1' AND C.STATUS = W.STATUS) AS %2")
            .arg(QLatin1String(round), QLatin1String(alias));
    };
    q << "          FROM (SELECT W.PATNUM, W.EXMDAT, W.EXMSBK, W.EXMTYP, W.EXMKND, W.EXMSEQ, W.ORDDAT,"
      << laterRound("2", "ORDDT2") + ","
      << laterRound("3", "ORDDT3")
      << "                  FROM IMRESVMT W";
    extractVisitLines(q, "W", "                 ", f, patnum, agrtyp);
    q << "               ) V";
}

// The round dates of V: its own, then the later rounds'.
const char* textRoundDate(char round)
{
    return round == '1' ? "V.ORDDAT" : round == '2' ? "V.ORDDT2" : "V.ORDDT3";
}

}  // namespace

int RIMTONGMT::SelectRoundFindingsOfExtract(const TongFilter& f, const QString& patnum, const QString& agrtyp)
{
    Query q(Handling::None);
    const QString lineColumns =
        "B.EXMSEQ AS LINSEQ, B.JUGCOD, B.JUGNME, B.JUGTXT, B.JUGTYP, B.WOKCOD, B.MANCOD, B.DISCOD, B.RELCOD, "
        "B.PKGTYP, B.TAGCOD";
    // One member: the examinee's received or judged visits A of the kind and a
    // round on its date, joined with the rows of a judgement table B.
    const auto member = [&](const QString& columns, const char* table, char round) {
        q << QStringLiteral("        SELECT %1, %2").arg(QLatin1String(kTextVisitKey), columns);
        textVisits(q, f, patnum, agrtyp);
        q << QStringLiteral("             , IMRESVMT A, %1 B").arg(QLatin1String(table))
          << "         WHERE A.PATNUM   = V.PATNUM"
          << "           AND A.EXMKND   = V.EXMKND"
          << QStringLiteral("           AND A.EXMSEQ   = '%1'").arg(QLatin1Char(round))
          << QStringLiteral("           AND A.ORDDAT   = %1").arg(QLatin1String(textRoundDate(round)))
          << "           AND A.STATUS   IN ('B', 'D')";
        q << andVisitJoin("B", "A", VisitJoin::Day);
    };
    q << "SELECT " + QString::fromLatin1(kTextZVisitKey) + ", Z.JUGTYP, Z.JUGNME, Z.JUGTXT"
      << "  FROM (SELECT DISTINCT U.PATNUM, U.EXMDAT, U.EXMSBK, U.EXMTYP, U.EXMKND, U.EXMSEQ, U.ORDDAT,"
      << "               U.LINSEQ, U.JUGCOD, U.JUGNME, U.JUGTXT, U.JUGTYP, U.WOKCOD, U.MANCOD, U.DISCOD,"
      << "               U.RELCOD, U.PKGTYP, U.TAGCOD"
      << "          FROM (";
    member(lineColumns, "IMJUDGMT", '1');
    q << "           AND B.JUGTYP   NOT IN ('R', 'R2')"
      << " UNION ALL";
    // The first round's re-examination lines give way once the checkup has any
    // second-round line.
    member(lineColumns, "IMJUDGMT", '1');
    q << "           AND B.JUGTYP   IN ('R', 'R2')"
      << "           AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGMT C"
      << "                    WHERE C.PATNUM   = B.PATNUM"
      << "                      AND C.EXMDAT   = B.EXMDAT"
      << "                      AND C.EXMSBK   = B.EXMSBK"
      << "                      AND C.EXMTYP   = B.EXMTYP"
      << "                      AND C.EXMKND   = B.EXMKND"
      << "                      AND C.EXMSEQ   = '2'"
      << "                      " + q.d().existsLimitLine() << "                  )"
      << " UNION ALL";
    member(lineColumns, "IMJUDGMT", '2');
    q << " UNION ALL";
    member(lineColumns, "IMJUDGMT", '3');
    q << " UNION ALL";
    member("B.EXMSEQ, NULL, B.JUGNME, NULL, B.JUGTYP, NULL, B.MANCOD, NULL, NULL, '07', NULL", "IMJUDG7T", '2');
    q << "               ) U"
      << "       ) Z";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT,"
              " Z.LINSEQ, Z.PKGTYP DESC, Z.JUGNME, Z.JUGCOD");
    return readList(q);
}

int RIMTONGMT::SelectRelationFindingsOfExtract(const TongFilter& f, const QString& patnum, const QString& agrtyp,
                                               const QString& grptyp)
{
    Query q(Handling::None);
    QStringList lines;
    if (grptyp == QLatin1String("01"))
        lines << QStringLiteral("           AND A.PKGTYP IN ('01', '09', '10')");
    else if (grptyp == QLatin1String("02"))
        lines << QStringLiteral("           AND A.PKGTYP NOT IN ('01', '09', '10')");
    stats::relationLinesOfVisits(
        q, [&](Query& v) { textVisits(v, f, patnum, agrtyp); }, lines,
        {{"JUGTYP", "JUGTP2"}, {"JUGCOD", "JUGCD2"}, {"JUGNME", "JUGNM2"}, {"JUGTXT", "JUGTX2"}});
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    return readList(q);
}

int RIMTONGMT::SelectItemResultsOfExtract(const TongFilter& f, const QString& patnum, const QString& agrtyp)
{
    Query q(Handling::None);
    // A confirmed visit counts from the first listed visit of its examinee and kind
    // on: the listed visits, one row per examinee and kind with its first date, lead
    // to the confirmed ones, where a test of every confirmed visit of the table for
    // a listed one before it would read them all.
    q << "SELECT V.PATNUM, V.EXMKND, V.EXMSEQ, V.ORDDAT, V.EXMDAT, E.EXMCOD, E.RESLT1, I.RSLTYP,"
      << "       CASE WHEN I.RSLTYP = 'T' THEN E.RESLT2 END AS RESLT2"
      << "  FROM (SELECT A.PATNUM, A.EXMKND, MIN(A.ORDDAT) AS ORDDAT FROM IMRESVMT A";
    extractVisitLines(q, "A", "         ", f, patnum, agrtyp);
    q << "         GROUP BY A.PATNUM, A.EXMKND) Z,"
      << "       IMRESVMT V, IMEXAMMT E, QVSITEMT I"
      << " WHERE V.PATNUM   = Z.PATNUM"
      << "   AND V.EXMKND   = Z.EXMKND"
      << "   AND V.ORDDAT  >= Z.ORDDAT"
      << "   AND V.STATUS   = 'D'" << andVisitJoin("E", "V", VisitJoin::Day) << "   AND E.USETYP   = 'Y'"
      << "   AND I.EXAMYY   = E.EXAMYY"
      << "   AND I.EXMCOD   = E.EXMCOD";
    // An item twice in a visit comes in its order there, whatever the plan.
    q.orderBy("V.PATNUM, V.EXMKND, V.EXMSEQ, E.EXMCOD, V.ORDDAT DESC, V.EXMDAT DESC, E.ORDNUM");
    return readList(q);
}
