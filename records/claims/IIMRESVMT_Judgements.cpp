// The judgement set of the transmission: five kinds of candidate rows, grouped
// per examinee, round and factor with the highest grade of the group.
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/IIMRESVMT.h"
#include "records/claims/TransmissionSql.h"

#include <algorithm>
#include <functional>
#include <vector>

using db::Handling;
using db::Query;
using namespace trans;

namespace {

QString factorKind(const char* pkgtyp)
{
    return QStringLiteral("CASE %1 WHEN '01' THEN '03' WHEN '02' THEN '01' WHEN '09' THEN '07' WHEN '11' THEN '04' END")
        .arg(QLatin1String(pkgtyp));
}

QString factorCycle(const char* pkgtyp, const char* factor)
{
    return QStringLiteral("CASE %1 WHEN '02' THEN NULL WHEN '09' THEN %2.EXMTM2 ELSE %2.EXMTRM END")
        .arg(QLatin1String(pkgtyp), QLatin1String(factor));
}

const char* const kVisitColumns = "A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT,";

// The same checkup (five key columns) of another or the first round.
QString sameCheckup(const char* b, const char* a)
{
    return QStringLiteral("   AND %1.PATNUM = %2.PATNUM AND %1.EXMDAT = %2.EXMDAT AND %1.EXMSBK = %2.EXMSBK"
                          " AND %1.EXMTYP = %2.EXMTYP AND %1.EXMKND = %2.EXMKND")
        .arg(QLatin1String(b), QLatin1String(a));
}

// Parts A and B: every package line B of visit A with its factor package E.
void packageFactors(Query& q, const TransmissionFilter& f)
{
    q << "SELECT " + QLatin1String(kVisitColumns)
      << "       " + factorCycle("B.PKGTYP", "E") + " AS EXMTRM, " + factorKind("B.PKGTYP") + " AS KNDTYP,"
      << "       A.CUSTCD, NULL AS JUGCOD, 'A' AS JUGTYP, 'WOK01' AS WOKCOD, NULL AS DISCOD, NULL AS TAGCOD,"
      << "       B.PKGTYP, CASE WHEN B.PKGTYP = '02' THEN '99999' ELSE E.INSCOD END AS INSCOD,"
      << "       CASE WHEN B.PKGTYP = '02' THEN '00' ELSE E.GRPTYP END AS NOXGRP,"
      << "       'S01A' AS INSCD1, 'S01A' AS INSCD2, NULL AS REMARK"
      << "  FROM IMRESVMT A, IMCUSTMT C, IMRESVPT B, IMPAKGMT P, IMPAKGMT E";
    addFirstRounds(q, f, true);
    addWorkplace(q, true);
    q << andVisitJoin("B", "A", VisitJoin::Day) << "   AND P.EXAMYY   = B.EXAMYY"
      << "   AND P.PKGCOD   = B.PKGCOD"
      << "   AND E.EXAMYY   = P.EXAMYY"
      << "   AND E.PKGCOD   = P.NOXCOD";
}

// The harmful-factor findings D of visit A: pattern F with both corporation codes,
// agent rows N of type "1" and the factor package G they name.
const char* const kFindingTables = ", IMJUDGMT D, IMJUDGPT F, IMJUDGNT N, IMPAKGMT G";

void factorFindings(Query& q)
{
    q << andVisitJoin("D", "A", VisitJoin::Day) << "   AND D.PKGTYP IN ('01', '11')"
      << "   AND F.JUGCOD   = D.JUGCOD"
      << "   AND F.INSCD1   > ' '"
      << "   AND F.INSCD2   > ' '" << andVisitJoin("N", "D", VisitJoin::Day) << "   AND N.JUGCOD   = D.JUGCOD"
      << "   AND N.NOXTYP   = '1'"
      << "   AND G.EXAMYY   = N.EXAMYY"
      << "   AND G.PKGCOD   = N.NOXCOD";
}

void findingColumns(Query& q, const QString& jugcod, const QString& jugtyp, const QString& discod)
{
    q << "SELECT " + QLatin1String(kVisitColumns)
      << "       " + factorCycle("D.PKGTYP", "G") + " AS EXMTRM, " + factorKind("D.PKGTYP") + " AS KNDTYP,"
      << "       A.CUSTCD, " + jugcod + " AS JUGCOD, " + jugtyp + " AS JUGTYP, D.WOKCOD, " + discod + " AS DISCOD,"
      << "       F.TAGCOD, D.PKGTYP, G.INSCOD, G.GRPTYP AS NOXGRP, F.INSCD1, F.INSCD2, D.REMAK2 AS REMARK";
}

}  // namespace

int IIMRESVMT::SelectClaimJudgements(const TransmissionFilter& f)
{
    // The five kinds of rows, each its own statement grouped per examinee, round and
    // factor: read at once on connections of their own (their union is planned in
    // several times the time of the five), and a group two kinds share merged here
    // with the highest grade and finding code.
    const std::vector<std::function<void(Query&)>> kinds = {
        // A: factors of the package lines not judged in the visit.
        [&](Query& q) {
            packageFactors(q, f);
            q << "   AND NOT EXISTS (SELECT 1 FROM IMJUDGMT D, IMJUDGNT N, IMPAKGMT G"
              << "                    WHERE D.PKGTYP IN ('01', '11')" + andVisitJoin("D", "A", VisitJoin::Day)
              << andVisitJoin("N", "D", VisitJoin::Day)
              << "                      AND N.JUGCOD = D.JUGCOD AND N.NOXTYP = '1'"
              << "                      AND G.EXAMYY = N.EXAMYY AND G.PKGCOD = N.NOXCOD AND G.INSCOD = E.INSCOD)";
        },
        // B: visits without any special finding line.
        [&](Query& q) {
            packageFactors(q, f);
            q << "   AND NOT EXISTS (SELECT 1 FROM IMJUDGMT D WHERE D.PKGTYP IN ('01', '11')" +
                     andVisitJoin("D", "A", VisitJoin::Day) + ")";
        },
        // C: first-round re-examinations that no finding of another round follows up.
        [&](Query& q) {
            findingColumns(q, "NULL", "'U'", "CASE WHEN D.JUGTYP = 'R2' THEN F.DISCOD ELSE G.INSCD2 END");
            q << "  FROM IMRESVMT A, IMCUSTMT C" + QLatin1String(kFindingTables);
            addFirstRounds(q, f, true);
            addWorkplace(q, true);
            factorFindings(q);
            q << "   AND D.JUGTYP LIKE 'R%'"
              << "   AND NOT EXISTS (SELECT 1 FROM IMJUDGMT X WHERE X.EXMSEQ <> '1'" + sameCheckup("X", "A")
              << "                      AND X.RELCOD = D.RELCOD AND X.PKGTYP IN ('01', '11'))";
        },
        // D: second-round re-examinations of a first-round finding. A second round's
        // window is that visit alone (a checkup has one, and its finding line D shows
        // it judged), with a date and a type as the window's join requires.
        [&](Query& q) {
            findingColumns(q, "NULL", "D.JUGTYP", "G.INSCD2");
            q << "  FROM IMRESVMT A, IMCUSTMT C" + QLatin1String(kFindingTables);
            addFirstRounds(q, f, true, "A", "2");
            q << "   AND A.ORDDAT   > ' '"
              << "   AND A.NATITP IS NOT NULL";
            addWorkplace(q, true);
            factorFindings(q);
            q << "   AND D.JUGTYP LIKE 'R%'"
              << "   AND EXISTS (SELECT 1 FROM IMJUDGMT X WHERE X.EXMSEQ = '1'" + sameCheckup("X", "A")
              << "                  AND X.RELCOD = D.RELCOD AND X.PKGTYP IN ('01', '11'))";
        },
        // E: every other finding of both rounds of the window.
        [&](Query& q) {
            findingColumns(q, "D.JUGCOD", "D.JUGTYP",
                           "CASE WHEN D.JUGTYP IN ('C2', 'D2') THEN F.DISCOD ELSE G.INSCD2 END");
            addWindowFrom(q, f);
            q << kFindingTables << " WHERE A.PATNUM   > ' '";
            addWindowConditions(q);
            factorFindings(q);
            q << "   AND D.JUGTYP   > ' '"
              << "   AND D.JUGTYP NOT LIKE 'R%'";
        },
    };
    const QString grade =
        "CASE U.JUGTYP WHEN 'A' THEN '1' WHEN 'B' THEN '2' WHEN 'C' THEN '3' WHEN 'C1' THEN '4' WHEN 'C2' THEN '5'"
        " WHEN 'D1' THEN '6' WHEN 'D2' THEN '7' WHEN 'R1' THEN '4' WHEN 'R2' THEN '5' WHEN 'R' THEN '9' ELSE '8' END";
    const char* const grouped =
        "U.PATNUM, U.EXMDAT, U.EXMSBK, U.EXMTYP, U.EXMKND, U.EXMSEQ, U.ORDDAT, U.EXMTRM, U.KNDTYP, U.CUSTCD,"
        " U.WOKCOD, U.DISCOD, U.TAGCOD, U.PKGTYP, U.INSCOD, U.NOXGRP, U.INSCD1, U.INSCD2, U.REMARK";
    std::vector<db::ResultSet> parts(kinds.size());
    std::vector<std::function<void()>> reads;
    for (size_t k = 0; k < kinds.size(); ++k)
        reads.push_back([&, k] {
            Query q(Handling::None);
            q << "SELECT " + QLatin1String(grouped) + ","
              << "       MAX(U.JUGCOD) AS JUGCOD, MAX(" + grade + ") AS JUGTYP,"
              << "       B.RESNO AS RESNUM, B.PATNME, C.OPENNO, " + managementNumber(q.d()) + " AS MANANO, C.CUSTNO"
              << "  FROM (";
            kinds[k](q);
            q << "       ) U, IMPATBAT B, IMCUSTMT C"
              << " WHERE B.PATNUM   = U.PATNUM"
              << "   AND C.CUSTCD   = U.CUSTCD"
              << "   AND C.CUSTYP   = '1'"
              << " GROUP BY " + QLatin1String(grouped) + ", B.RESNO, B.PATNME, C.OPENNO, C.MANANO, C.SAUPNO, C.CUSTNO";
            bindFirstRounds(q, f, true);
            q.open();
            parts[k] = q.result();
        });
    db::runEachInParallel(db::parallelReaders(db::routeDatabase(Handling::None, {}), int(reads.size())), reads);
    // In the order of workplace, resident number, round and first corporation code,
    // then of the group; the finding code and grade (columns 19 and 20) merged.
    std::vector<int> order = {9, 21, 5, 16};
    for (int c = 0; c < 26; ++c)
        if (c != 19 && c != 20 && std::find(order.begin(), order.end(), c) == order.end())
            order.push_back(c);
    const db::ResultSet merged = groupedOnce(parts, order, {19, 20});
    return merged.rows > 0 ? fillTransmission(merged) : -1;
}

int IIMRESVMT::SelectAfterCareCodes(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT N.PATNUM, N.EXMDAT, N.EXMSBK, N.EXMTYP, N.EXMKND, N.EXMSEQ, N.ORDDAT, N.JUGCOD,"
      << "       N.NOXCOD, N.NOXNME"
      << "  FROM IMJUDGNT N"
      << " WHERE N.PATNUM   > ' '"
      << "   AND N.NOXTYP   = '2'"
      << "   AND EXISTS (SELECT 1";
    addWindowFrom(q, f);
    q << " WHERE " + visitJoin("A", "N", VisitJoin::Day);
    addWindowConditions(q);
    q << ")) Z";
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.JUGCOD, Z.NOXNME, Z.NOXCOD");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}
