// The result, item-answer and questionnaire sets of the transmission.
#include "records/claims/IIMRESVMT.h"
#include "records/claims/TransmissionSql.h"

using db::Handling;
using db::Query;
using namespace trans;

int IIMRESVMT::SelectClaimResults(const TransmissionFilter& f)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    const QString low = limitOfSex(d, "B.RESNO", "E.MALELP", "E.FELELP");
    const QString high = limitOfSex(d, "B.RESNO", "E.MALEHP", "E.FELEHP");
    const QString value = d.safeNumber("REPLACE(REPLACE(D.RESLT1, '*', ''), '<', '')");
    const QString lowNum = d.nvl(d.safeNumber(low), "0"), highNum = d.nvl(d.safeNumber(high), "0");
    q << "SELECT Z2.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.SIZTYP, C.CUSTNO,"
      << "       D.EXMCOD, D.KNDTYP, E.EXMNMK AS EXMNME, E.NATAMT AS INSAMT, E.INSCOD, E.RSLTYP, E.INSCD2,"
      << "       D.RESLT1,"
      << "       CASE WHEN E.RSLTYP = 'T' THEN '1'"
      << "            WHEN E.RSLTYP = 'D' THEN CASE WHEN " + lowNum + " <= " + value + " AND " + value + " <= " +
             highNum + " THEN '1' ELSE '2' END"
      << "            WHEN D.RESLT1 = " + low + " THEN '1' ELSE '2' END AS JUGTYP,"
      << "       " + low + " AS MALELP, " + high + " AS MALEHP, E.RLTCOD,"
      << "       CASE WHEN " + sexDigitBad(d, "B.RESNO") + " THEN 'SEX'"
      << "            WHEN E.RSLTYP = 'D' AND " + value + " IS NULL"
      << "                 AND REPLACE(REPLACE(D.RESLT1, '*', ''), '<', '') > ' ' THEN " +
             d.concat({"'NUM:'", "D.EXMCOD"})
      << "            WHEN E.RSLTYP = 'D' AND ((" + low + " > ' ' AND " + d.safeNumber(low) + " IS NULL) OR (" +
             high + " > ' ' AND " + d.safeNumber(high) + " IS NULL)) THEN " + d.concat({"'LIM:'", "D.EXMCOD"})
      << "       END AS " + QLatin1String(kCheckColumn);
    addWindowFrom(q, f);
    q << ",      IMPATBAT B, IMEXAMMT D, QVSITEMT E"
      << " WHERE A.PATNUM   > ' '";
    addWindowConditions(q);
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND (D.EXMSEQ = '1' OR D.KNDTYP IN ('01', '11'))"
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << "   AND E.INSCOD   > ' '"
      << "   AND ((E.RSLTYP IN ('D', 'W') AND D.RESLT1 > ' ') OR E.RSLTYP = 'T')"
      << ") Z2";
    q.orderBy("Z2.CUSTCD, Z2.RESNUM, Z2.EXMSEQ, Z2.EXMNME");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimItemExaminees(const TransmissionFilter& f, const QString& exmcod)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.CUSTNO,"
      << "       CASE WHEN " + d.safeNumber("C.SIZTYP") + " < 2 THEN '1' END AS SIZTYP,"
      << "       D.SPCOD2 AS INSCOD, E.RLTCOD, D.EXMCOD AS ITMCOD,"
      << "       CASE WHEN C.SIZTYP > ' ' AND " + d.safeNumber("C.SIZTYP") + " IS NULL THEN 'SIZ' END AS " +
             QLatin1String(kCheckColumn)
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT D, QVSITEMT E";
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, true);
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << (exmcod == QLatin1String("OY001") ? "   AND D.EXMCOD IN (:EXMCOD, 'OY211')" : "   AND D.EXMCOD   = :EXMCOD")
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << ") Z";
    q.orderBy("Z.CUSTCD, Z.RESNUM, Z.ITMCOD");
    bindFirstRounds(q, f, true);
    q.bind("EXMCOD", exmcod);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimQuestionnaire(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.CUSTCD,"
      << "       B.RESNO AS RESNUM, B.PATNME,"
      << "       C.OPENNO, C.MANANO, C.CUSTNO, D.QUEVAL, E.DTLTYP AS INSCOD"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMPOLL1T D, IMOCODMT E";
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, true);
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND E.GRPCOD   = 'QUS'"
      << "   AND E.DTLCOD   = D.QUECOD"
      << "   AND E.DTLTYP   > ' '"
      << ") Z";
    q.orderBy("Z.CUSTCD, Z.RESNUM, Z.INSCOD");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectItemTexts(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT D.PATNUM, D.EXMDAT, D.EXMSBK, D.EXMTYP, D.EXMKND, D.EXMSEQ, D.ORDDAT, D.EXMCOD,"
      << "       D.RESLT2";
    addWindowFrom(q, f);
    q << ",      IMEXAMMT D, QVSITEMT E"
      << " WHERE A.PATNUM   > ' '";
    addWindowConditions(q);
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << "   AND (E.RSLTYP = 'T' OR D.EXMCOD IN ('OY001', 'OY211'))";
    q.orderBy("D.PATNUM, D.EXMDAT, D.EXMSBK, D.EXMTYP, D.EXMKND, D.EXMSEQ, D.ORDDAT, D.EXMCOD, D.ORDNUM");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimNoxGroups(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ,"
      << "       P.GRPTYP AS NOXCOD, K.DTLNME AS NOXNME"
      << "  FROM IMRESVMT A, IMCUSTMT C, IMRESVPT R, IMPAKGMT P, IMOCODMT K";
    addFirstRounds(q, f, true);
    addWorkplace(q, false);
    q << "   AND R.PATNUM   = A.PATNUM"
      << "   AND R.EXMDAT   = A.EXMDAT"
      << "   AND R.EXMSBK   = A.EXMSBK"
      << "   AND R.EXMTYP   = A.EXMTYP"
      << "   AND R.EXMKND   = A.EXMKND"
      << "   AND R.EXMSEQ   = A.EXMSEQ"
      << "   AND R.PKGTYP   = A.EXMKND"
      << "   AND P.EXAMYY   = R.EXAMYY"
      << "   AND P.EXMSEQ   = R.EXMSEQ"
      << "   AND P.PKGCOD   = R.PKGCOD"
      << "   AND K.GRPCOD   = 'NOX'"
      << "   AND K.DTLCOD   = P.GRPTYP"
      << ") Z";
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.NOXNME, Z.NOXCOD");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}
