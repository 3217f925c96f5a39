// Findings of confirmed visits: the examinees with findings of a judgement type,
// the finding lines themselves, and the visits of a related disease.
#include "records/statistics/RIMTONGMT.h"
#include "records/statistics/StatisticsSql.h"

using db::Handling;
using db::Query;

namespace {

// "A.COL = B.COL" over the first five visit-key columns.
QString tongSameCheckup(const char* b, const char* a)
{
    QStringList parts;
    for (const char* c : {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"})
        parts << QStringLiteral("%1.%3 = %2.%3").arg(QLatin1String(b), QLatin1String(a), QLatin1String(c));
    return parts.join(QStringLiteral(" AND "));
}

// The confirmed visits of the period: half-year, form, package containing the kind
// and workplace when given; the round line in between when not empty.
void tongConfirmed(Query& q, const TongFilter& f, const QString& roundLine, bool kindInPackage)
{
    q << " WHERE A.PATNUM   > ' '";
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK").opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP");
    if (!f.EXMKND.isEmpty()) {
        if (kindInPackage) {
            q << "   AND A.PKGCOD LIKE :EXMKND";
            q.bindContains("EXMKND", f.EXMKND);
        } else {
            q.opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND");
        }
    }
    q << roundLine
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS   = 'D'";
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
}

// The latest date of round %1 of A's checkup, as %2.
QString tongLaterRound()
{
    return QStringLiteral("(SELECT MAX(F.ORDDAT) FROM IMRESVMT F WHERE ") + tongSameCheckup("F", "A") +
           QStringLiteral(" AND F.EXMSEQ = '%1') AS %2");
}

// The confirmed first rounds on A (kind compared exactly) with a finding line of
// the related disease (empty: any); binds the period and the disease.
void tongRelatedFirstRounds(Query& q, const TongFilter& f, const QString& relcod)
{
    tongConfirmed(q, f, QStringLiteral("   AND A.EXMSEQ   = '1'"), false);
    q << "   AND EXISTS (SELECT 1 FROM IMJUDGMT B WHERE " + tongSameCheckup("B", "A") +
             " AND B.EXMSEQ = A.EXMSEQ AND B.ORDDAT = A.ORDDAT"
      << (relcod.isEmpty() ? "                  AND B.RELCOD > ' ')" : "                  AND B.RELCOD = :RELCOD)");
    if (!relcod.isEmpty())
        q.bind("RELCOD", relcod);
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

// The ORDER BY of a sort key and direction over the derived row set Y; nothing for
// a key outside the choices.
void tongSort(Query& q, const QString& sort, const QString& direction,
              std::initializer_list<std::pair<const char*, std::pair<const char*, const char*>>> choices)
{
    const bool up = direction == QLatin1String("A");
    for (const auto& [key, items] : choices)
        if (sort == QLatin1String(key)) {
            q.orderBy(up ? items.first : items.second);
            return;
        }
}

}  // namespace

int RIMTONGMT::SelectExamineesWithFindings(const TongFilter& f, const QString& jugtyp, const QString& sort,
                                           const QString& direction)
{
    Query q(Handling::None);
    const QString none = q.d().castText(QStringLiteral("NULL"));
    const QString first = QStringLiteral("(SELECT MAX(F.%1) FROM IMRESVMT F WHERE ") + tongSameCheckup("F", "A") +
                          QStringLiteral(" AND F.EXMSEQ = '1')");
    q << "SELECT Y.* FROM ("
      << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, MAX(Z.EXMSEQ) AS EXMSEQ,"
      << "       MAX(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDT2) AS ORDDT2, MAX(Z.JUGDAT) AS JUGDAT,"
      << "       MAX(Z.PKGCOD) AS PKGCOD, MAX(Z.CUSTCD) AS CUSTCD, C.RESNO, C.PATNME, C.DEPTNM, C.IPSADT,"
      << "       C.EMPNUM, D.CUSTNM, D.ADDRS1, D.ADDRS2"
      << "  FROM (";
    for (const char* round : {"1", "2", "3"}) {
        const bool firstRound = QLatin1String(round) == QLatin1String("1");
        if (!firstRound)
            q << "        UNION ALL";
        q << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ,"
          << (firstRound ? QStringLiteral("       A.ORDDAT, %1 AS ORDDT2, A.JUGDAT, A.PKGCOD, A.CUSTCD").arg(none)
                         : QStringLiteral("       %1 AS ORDDAT, A.ORDDAT AS ORDDT2, A.JUGDAT, %2 AS PKGCOD, A.CUSTCD")
                               .arg(first.arg(QStringLiteral("ORDDAT")), first.arg(QStringLiteral("PKGCOD"))))
          << "  FROM IMRESVMT A";
        tongConfirmed(q, f, QStringLiteral("   AND A.EXMSEQ   = '%1'").arg(QLatin1String(round)), true);
        const QString line = QStringLiteral("SELECT 1 FROM IMJUDGMT B WHERE ") + tongSameCheckup("B", "A") +
                             QStringLiteral(" AND B.EXMSEQ = A.EXMSEQ AND B.ORDDAT = A.ORDDAT");
        if (jugtyp == QLatin1String("A")) {
            q << "   AND NOT EXISTS (" + line + ")";
        } else if (!jugtyp.isEmpty()) {
            q << "   AND EXISTS (" + line + " AND B.JUGTYP = :JUGTYP" +
                     (f.EXMKND.isEmpty() ? QString() : QStringLiteral(" AND B.PKGTYP = :PKGTYP")) + ")";
        }
    }
    q << "       ) Z, IMPATBAT C, IMCUSTMT D"
      << " WHERE C.PATNUM   = Z.PATNUM"
      << "   AND C.RESNO    > ' '"
      << "   AND D.CUSTCD   = Z.CUSTCD"
      << "   AND D.CUSTYP   = '1'"
      << " GROUP BY Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, C.RESNO, C.PATNME, C.DEPTNM, C.IPSADT,"
      << "          C.EMPNUM, D.CUSTNM, D.ADDRS1, D.ADDRS2"
      << "       ) Y";
    tongSort(q, sort, direction,
             {{"ORD", {"Y.ORDDAT, Y.PATNME, Y.PATNUM", "Y.ORDDAT DESC, Y.PATNME, Y.PATNUM"}},
              {"PNO", {"Y.PATNUM, Y.ORDDAT", "Y.PATNUM DESC, Y.ORDDAT"}},
              {"PNM", {"Y.PATNME, Y.PATNUM, Y.ORDDAT", "Y.PATNME DESC, Y.PATNUM, Y.ORDDAT"}},
              {"CST", {"Y.CUSTNM, Y.CUSTCD, Y.PATNME, Y.PATNUM", "Y.CUSTNM DESC, Y.CUSTCD, Y.PATNME, Y.PATNUM"}}});
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    if (!jugtyp.isEmpty() && jugtyp != QLatin1String("A")) {
        q.bind("JUGTYP", jugtyp);
        if (!f.EXMKND.isEmpty())
            q.bind("PKGTYP", f.EXMKND);
    }
    return readList(q);
}

int RIMTONGMT::SelectFindingsOfExaminees(const TongFilter& f, const QString& jugtyp)
{
    Query q(Handling::None);
    q << "SELECT Y.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, B.JUGCOD,"
      << "       B.JUGNME, B.JUGTXT, B.JUGTYP, C.RESNO, C.PATNME, C.EMPNUM, C.DEPTNM"
      << "  FROM IMRESVMT A, IMJUDGMT B, IMPATBAT C";
    tongConfirmed(q, f, QString(), true);
    q << "   AND " + tongSameCheckup("B", "A") + " AND B.EXMSEQ = A.EXMSEQ AND B.ORDDAT = A.ORDDAT";
    q.opt(jugtyp, "   AND B.JUGTYP   = :JUGTYP").opt(f.EXMKND, "   AND B.PKGTYP   = :PKGTYP");
    q << "   AND C.PATNUM   = A.PATNUM"
      << "       ) Y";
    q.orderBy("Y.JUGNME, Y.DEPTNM, Y.PATNME, Y.PATNUM");
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
    return readList(q);
}

namespace {

// "  FROM (the checkups of the period's confirmed visits) K, <table> <alias>" and
// the join of the table's rows to their checkup; binds the period. Any round and
// kind: the lists compare the kind with the visit's or with its package's.
void tongPeriodCheckups(Query& q, const TongFilter& f, const char* table, const char* alias)
{
    TongFilter anyKind = f;
    anyKind.EXMKND.clear();
    q << "  FROM (SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND"
      << "          FROM IMRESVMT A";
    tongConfirmed(q, anyKind, QString(), false);
    q << QStringLiteral("       ) K, %1 %2").arg(QLatin1String(table), QLatin1String(alias))
      << " WHERE " + tongSameCheckup(alias, "K");
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

}  // namespace

int RIMTONGMT::SelectFindingLinesOfCheckups(const TongFilter& f, const QString& jugtyp)
{
    Query q(Handling::None);
    q << "SELECT B.PATNUM, B.EXMDAT, B.EXMSBK, B.EXMTYP, B.EXMKND, B.JUGTYP, B.JUGNME, B.JUGTXT";
    tongPeriodCheckups(q, f, "IMJUDGMT", "B");
    q.opt(jugtyp, "   AND B.JUGTYP   = :JUGTYP");
    q.orderBy("B.PATNUM, B.EXMDAT, B.EXMSBK, B.EXMTYP, B.EXMKND, B.EXMSEQ, B.RELCOD, B.JUGNME, B.JUGCOD");
    return readList(q);
}

int RIMTONGMT::SelectLineRemarksOfCheckups(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT B.PATNUM, B.EXMDAT, B.EXMSBK, B.EXMTYP, B.EXMKND, B.EXMSEQ, B.ORDDAT, B.JUGCOD, B.REMARK";
    tongPeriodCheckups(q, f, "IMJUDGMT", "B");
    return readList(q);
}

int RIMTONGMT::SelectWorkCodesOfCheckups(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT B.PATNUM, B.EXMDAT, B.EXMSBK, B.EXMTYP, B.EXMKND, MAX(B.WOKCOD) AS WOKCOD";
    tongPeriodCheckups(q, f, "IMJUDGMT", "B");
    q << " GROUP BY B.PATNUM, B.EXMDAT, B.EXMSBK, B.EXMTYP, B.EXMKND";
    return readList(q);
}

int RIMTONGMT::SelectAfterCareOfCheckups(const TongFilter& f)
{
    Query q(Handling::None);
    q << "SELECT N.PATNUM, N.EXMDAT, N.EXMSBK, N.EXMTYP, N.EXMKND, N.EXMSEQ, N.ORDDAT, N.JUGCOD, N.NOXCOD,"
      << "       N.NOXNME";
    tongPeriodCheckups(q, f, "IMJUDGNT", "N");
    q << "   AND N.NOXTYP   = '2'";
    q.orderBy("N.PATNUM, N.EXMDAT, N.EXMSBK, N.EXMTYP, N.EXMKND, N.NOXNME, N.NOXCOD");
    return readList(q);
}

int RIMTONGMT::SelectExamineesByRelatedDisease(const TongFilter& f, const QString& relcod, const QString& sort,
                                               const QString& direction)
{
    Query q(Handling::None);
    const QString later = tongLaterRound();
    q << "SELECT Y.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT,"
      << "       " + later.arg(QStringLiteral("2"), QStringLiteral("ORDDT2")) + ","
      << "       " + later.arg(QStringLiteral("3"), QStringLiteral("ORDDT3")) + ","
      << "       A.JUGDAT, A.PKGCOD, A.CUSTCD, C.RESNO, C.PATNME, C.EMPNUM, C.DEPTNM, D.CUSTNM"
      << "  FROM IMRESVMT A, IMPATBAT C, IMCUSTMT D";
    tongRelatedFirstRounds(q, f, relcod);
    q << "   AND C.PATNUM   = A.PATNUM"
      << "   AND D.CUSTCD   = A.CUSTCD"
      << "       ) Y";
    tongSort(q, sort, direction,
             {{"ORD", {"Y.ORDDAT, Y.PATNME, Y.PATNUM", "Y.ORDDAT DESC, Y.PATNME, Y.PATNUM"}},
              {"PNO", {"Y.PATNUM, Y.ORDDAT", "Y.PATNUM DESC, Y.ORDDAT"}},
              {"PNM", {"Y.PATNME, Y.PATNUM, Y.ORDDAT", "Y.PATNME DESC, Y.PATNUM, Y.ORDDAT"}},
              {"DPT", {"Y.DEPTNM, Y.PATNME, Y.PATNUM", "Y.DEPTNM DESC, Y.PATNME, Y.PATNUM"}}});
    return readList(q);
}

int RIMTONGMT::SelectItemResultsOfRelated(const TongFilter& f, const QString& relcod, const QStringList& exmcods)
{
    if (exmcods.isEmpty())
        return -1;
    Query q(Handling::None);
    QStringList marks;
    for (int k = 0; k < exmcods.size(); ++k)
        marks << QStringLiteral(":EXMC%1").arg(k);
    // The first rounds, one row per examinee and kind with its first date, lead to
    // the examinee's visits of that kind from then on by key.
    q << "  WITH " + q.d().materializedAs(QStringLiteral("F"))
      << "       (SELECT A.PATNUM, A.EXMKND, MIN(A.ORDDAT) AS ORDDAT FROM IMRESVMT A";
    tongRelatedFirstRounds(q, f, relcod);
    q << "         GROUP BY A.PATNUM, A.EXMKND)"
      << "SELECT V.PATNUM, V.EXMKND, V.EXMSEQ, V.ORDDAT, V.EXMDAT, E.EXMCOD, E.RESLT1, I.RSLTYP"
      << "  FROM F, IMRESVMT V, IMEXAMMT E, QVSITEMT I"
      << " WHERE V.PATNUM   = F.PATNUM"
      << "   AND V.EXMKND   = F.EXMKND"
      << "   AND V.ORDDAT  >= F.ORDDAT"
      << "   AND V.STATUS   = 'D'" << andVisitJoin("E", "V")
      << "   AND E.EXMCOD IN (" + marks.join(QStringLiteral(", ")) + ")"
      << "   AND E.USETYP   = 'Y'"
      << "   AND I.EXAMYY   = E.EXAMYY"
      << "   AND I.EXMCOD   = E.EXMCOD";
    for (int k = 0; k < exmcods.size(); ++k)
        q.bind(QStringLiteral("EXMC%1").arg(k), exmcods[k]);
    q.orderBy("V.PATNUM, V.EXMKND, V.EXMSEQ, E.EXMCOD, V.ORDDAT DESC, V.EXMDAT DESC");
    return readList(q);
}

int RIMTONGMT::SelectRelationLinesOfRelated(const TongFilter& f, const QString& relcod)
{
    Query q(Handling::None);
    const QString later = tongLaterRound();
    // V: the listed first rounds with their later rounds' dates.
    const auto visits = [&](Query& v) {
        v << "          FROM (SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT,"
          << "                       " + later.arg(QStringLiteral("2"), QStringLiteral("ORDDT2")) + ","
          << "                       " + later.arg(QStringLiteral("3"), QStringLiteral("ORDDT3"))
          << "                  FROM IMRESVMT A";
        tongRelatedFirstRounds(v, f, relcod);
        v << "               ) V";
    };
    QStringList lines;
    if (!relcod.isEmpty())
        lines << QStringLiteral("           AND A.RELCOD   = :RELCOD");
    stats::relationLinesOfVisits(q, visits, lines,
                                 {{"JUGTYP", "JUGTP2"}, {"JUGCOD", "JUGCD2"}, {"JUGNME", "JUGNM2"},
                                  {"JUGTXT", "JUGTX2"}, {"WOKCOD", "WOKCD2"}});
    return readList(q);
}
