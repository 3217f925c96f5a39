#include "records/exam/RIMEXAMDT.h"
#include "records/exam/ItemClauses.h"

using db::Audit;
using db::Handling;
using db::Query;
using exam::Parts;

// The visit's rows are found by the key's leading columns.
QVS_DEFINE_TABLE(IMEXAMDT, IMEXAMDT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, EXMCOD");

namespace {

// The ranked kind of a kind code: "02" above "07" above (withSix) "06" above the
// plain codes.
QString rankedKind(const QString& kind, bool withSix)
{
    return QStringLiteral("CASE %1 WHEN '02' THEN '999' WHEN '07' THEN '998'%2 ELSE %1 END")
        .arg(kind, withSix ? QStringLiteral(" WHEN '06' THEN '997'") : QString());
}

// The visit's rows with their item master's short name, of one organ where given,
// distinct, in the order of the sort selector. Shared by the plain and the organ list.
void plannedItemList(Query& q, const VisitKey& k, const QString* tagcod, const QString& sort, const QString& direction)
{
    q << "SELECT Z.EXMCOD, Z.ORDDAT, Z.KNDTYP, Z.EXMNME"
      << "  FROM (SELECT DISTINCT A.EXMCOD, A.ORDDAT, A.KNDTYP, B.EXMNMK AS EXMNME"
      << (tagcod ? "          FROM IMEXAMDT A, QVSITEMT B, IMPAKGNT C" : "          FROM IMEXAMDT A, QVSITEMT B");
    exam::visitConditions(q, "A", k, Parts::Required);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    if (tagcod) {
        q << "   AND C.GRPCOD   = 'TGE'"
          << "   AND C.EXAMYY   = A.EXAMYY"
          << "   AND C.PKGCOD   = :TAGCOD"
          << "   AND C.TAGCOD   = A.EXMCOD";
        q.bind("TAGCOD", *tagcod);
    }
    q << "       ) Z";
    exam::orderBySelector(q, sort, direction, {{"NME", "Z.EXMNME, Z.EXMCOD"}, {"KND", "Z.KNDTYP, Z.EXMNME, Z.EXMCOD"}});
}

}  // namespace

// ---- Rows ----

int RIMEXAMDT::SelectByKey(const VisitKey& key, const QString& exmcod)
{
    Query q(Handling::None);
    q << IMEXAMDT.selectExcept({"PKGCOD"}) << "  FROM IMEXAMDT";
    q.where(exam::visitItemCols(key, exmcod));
    return readOne(q);
}

int RIMEXAMDT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMEXAMDT.Insert", {{"PATNUM", row.PATNUM},
                                             {"EXMDAT", row.EXMDAT},
                                             {"EXMSBK", row.EXMSBK},
                                             {"EXMTYP", row.EXMTYP},
                                             {"EXMKND", row.EXMKND},
                                             {"EXMSEQ", row.EXMSEQ},
                                             {"EXMCOD", row.EXMCOD}});
    Query q(Handling::DN, place);
    q.insert(IMEXAMDT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMEXAMDT::UpdateOrderDate(const VisitKey& key, const QString& exmcod, const QString& orddat)
{
    Query q(Handling::None);
    q.update(IMEXAMDT, {{"ORDDAT", orddat}}, Audit::Edit);
    exam::whereVisitItemGiven(q, key, exmcod);
    return write(q);
}

int RIMEXAMDT::UpdateKindType(const VisitKey& key, const QString& exmcod, const QString& kndtyp)
{
    Query q(Handling::None);
    q.update(IMEXAMDT, {{"KNDTYP", kndtyp}}, Audit::None);
    q.where(exam::visitItemCols(key, exmcod));
    return write(q);
}

int RIMEXAMDT::Delete(const VisitKey& key, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMDT);
    exam::whereVisitItemGiven(q, key, exmcod);
    return write(q);
}

// ---- Lists of the visit ----

int RIMEXAMDT::ListVisitItems(const VisitKey& key, const QString& sort, const QString& direction, const QString& place)
{
    Query q(Handling::DN, place);
    plannedItemList(q, key, nullptr, sort, direction);
    return readList(q);
}

int RIMEXAMDT::ListPackageTypes(const VisitKey& key)
{
    Query q(Handling::None);
    q << "SELECT Z.KNDTYP"
      << "  FROM (SELECT A.KNDTYP"
      << "          FROM IMEXAMDT A";
    exam::visitConditions(q, "A", key, Parts::Required);
    q << "        UNION"
      << "        SELECT B.PKGTYP AS KNDTYP"
      << "          FROM IMRESVPT B";
    exam::visitConditions(q, "B", key, Parts::Required);
    q << "       ) Z";
    q.orderBy("Z.KNDTYP");
    return readList(q);
}

int RIMEXAMDT::ListItemsToOrder(const VisitKey& key, const QString&)
{
    Query q(Handling::None);
    const char* const master = "E.EXMNME, E.ROOMCD, E.SLIPCD, E.RSLTYP, E.SPCCOD, E.TUBCOD, E.PRNGRP, E.PRNSEQ";
    q << "SELECT Y.EXMKND, Y.EXMCOD, Y.EXMNME, Y.ROOMCD, Y.SLIPCD, Y.RSLTYP, Y.SPCCOD, Y.TUBCOD"
      << "  FROM (SELECT DISTINCT Z.EXMKND, Z.EXMCOD, Z.EXMNME, Z.ROOMCD, Z.SLIPCD, Z.RSLTYP, Z.SPCCOD, Z.TUBCOD,"
      << "               Z.PRNGRP, Z.PRNSEQ"
      << "          FROM (SELECT MAX(" + rankedKind("A.KNDTYP", true) + ") AS EXMKND, A.EXMCOD,"
      << QStringLiteral("                       %1").arg(QLatin1String(master))
      << "                  FROM IMEXAMDT A, QVSITEMT E";
    exam::visitConditions(q, "A", key, Parts::Required);
    q << "                   AND E.EXAMYY   = A.EXAMYY"
      << "                   AND E.EXMCOD   = A.EXMCOD"
      << QStringLiteral("                 GROUP BY A.EXMCOD, %1").arg(QLatin1String(master))
      << "                UNION ALL"
      << "                SELECT MAX(" + rankedKind("B.PKGTYP", true) + ") AS EXMKND, C.EXMCOD,"
      << QStringLiteral("                       %1").arg(QLatin1String(master))
      << "                  FROM IMRESVPT B, IMPAKGDT C, QVSITEMT E";
    exam::visitConditions(q, "B", key, Parts::Required);
    q << "                   AND C.EXAMYY   = B.EXAMYY"
      << "                   AND C.EXMSEQ   = B.EXMSEQ"
      << "                   AND C.PKGCOD   = B.PKGCOD"
      << "                   AND C.ORDTYP   = '1'"
      << "                   AND C.USETYP   = 'Y'"
      << "                   AND E.EXAMYY   = C.EXAMYY"
      << "                   AND E.EXMCOD   = C.EXMCOD"
      << QStringLiteral("                 GROUP BY C.EXMCOD, %1").arg(QLatin1String(master)) << "               ) Z"
      << "       ) Y";
    q.orderBy("Y.PRNGRP, Y.PRNSEQ");
    return readList(q);
}

int RIMEXAMDT::SumChargesByPackage(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    const QString kinds = QLatin1String(exam::kListPriceKinds);
    const QString planned = exam::chargedCode("A.EXMCOD");
    const QString packaged = exam::chargedCode("C.EXMCOD");
    q << "SELECT G.EXMCOD, SUM(G.EXMAMT) AS EXMAMT, SUM(G.INSAMT) AS INSAMT"
      << QStringLiteral("  FROM (SELECT %1 AS EXMCOD,").arg(QLatin1String(exam::kChargeGroup))
      << QStringLiteral("               CASE WHEN Z.EXMKND IN %1 THEN M.EXMAMT ELSE 0 END AS EXMAMT,").arg(kinds)
      << QStringLiteral("               CASE WHEN Z.EXMKND IN %1 THEN 0").arg(kinds)
      << "                    WHEN Z.CUSTYP = 'Y' THEN M.EXMAMT"
      << "                    WHEN Z.EXMKND = '999' AND Z.EXMCOD = 'C4802' THEN 2730"
      << "                    WHEN Z.EXMKND = '999' AND Z.EXMCOD = 'C4812' THEN 3270"
      << "                    ELSE M.INSAMT END AS INSAMT"
      << QStringLiteral("          FROM (SELECT %1 AS EXMCOD, V.CUSTYP, V.EXAMYY,").arg(planned)
      << "                       MAX(" + rankedKind("A.KNDTYP", false) + ") AS EXMKND"
      << "                  FROM IMEXAMDT A, IMRESVMT V";
    exam::visitConditions(q, "A", key, Parts::Required);
    q << "                   AND A.USETYP   = 'Y'";
    q.opt(orddat, "                   AND A.ORDDAT   = :ORDDAT");
    q << andVisitJoin("V", "A");
    q << "                   AND V.STATUS   IN ('A', 'C')"
      << QStringLiteral("                 GROUP BY %1, V.CUSTYP, V.EXAMYY").arg(planned) << "                UNION ALL"
      << QStringLiteral("                SELECT %1 AS EXMCOD, V.CUSTYP, C.EXAMYY,").arg(packaged)
      << "                       MAX(" + rankedKind("B.PKGTYP", false) + ") AS EXMKND"
      << "                  FROM IMRESVPT B, IMPAKGDT C, IMRESVMT V";
    exam::visitConditions(q, "B", key, Parts::Required);
    q.opt(orddat, "                   AND B.ORDDAT   = :ORDDAT");
    q << "                   AND C.EXAMYY   = B.EXAMYY"
      << "                   AND C.PKGCOD   = B.PKGCOD"
      << "                   AND C.EXMSEQ   > ' '"
      << "                   AND C.ORDTYP   = '1'";
    q << andVisitJoin("V", "B");
    q << "                   AND V.STATUS   IN ('A', 'C')"
      << QStringLiteral("                 GROUP BY %1, V.CUSTYP, C.EXAMYY").arg(packaged)
      << "               ) Z, QVSITEMT M"
      << "         WHERE M.EXAMYY   = Z.EXAMYY"
      << "           AND M.EXMCOD   = Z.EXMCOD"
      << "           AND (M.EXMAMT > 0 OR M.INSAMT > 0)"
      << "       ) G"
      << " GROUP BY G.EXMCOD";
    return readList(q);
}

// ---- Target organs ----

int RIMEXAMDT::ListTargetItemsToAdd(const VisitKey& key, const QString& orddat, const QString& jugcod,
                                    const QString& tagcod, const QString& place)
{
    Query q(Handling::DN, place);
    const db::Dialect& d = q.d();
    q << "SELECT Z.EXMCOD, Z.EXMNME"
      << "  FROM (SELECT DISTINCT C.EXMCOD, E.EXMNMK AS EXMNME, E.PRNGRP, E.PRNSEQ"
      << "          FROM IMJUDGNT A, IMPAKGDT C, IMPAKGNT T, QVSITEMT E";
    exam::keyConditions(q, "A", VisitDay{key, orddat}, Parts::Required);
    q << "   AND A.NOXTYP   = '1'";
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q << "   AND C.EXAMYY   = A.EXAMYY"
      << "   AND C.EXMSEQ   = '2'"
      << "   AND C.PKGCOD   = A.NOXCOD"
      << "   AND T.GRPCOD   = 'TGE'"
      << "   AND T.EXAMYY   = C.EXAMYY"
      << "   AND T.PKGCOD   = :TAGCOD"
      << "   AND T.TAGCOD   = C.EXMCOD"
      << "   AND E.EXAMYY   = C.EXAMYY"
      << "   AND E.EXMCOD   = C.EXMCOD"
      << "   AND NOT EXISTS ("
      << "       " + d.existsSelect() << "         FROM IMEXAMDT X"
      << "        WHERE X.PATNUM   = A.PATNUM"
      << "          AND X.EXMDAT   = A.EXMDAT"
      << "          AND X.EXMSBK   = A.EXMSBK"
      << "          AND X.EXMTYP   = A.EXMTYP"
      << "          AND X.EXMKND   = A.EXMKND"
      << "          AND X.EXMSEQ   = '2'"
      << "          AND X.EXMCOD   = C.EXMCOD"
      << "          " + d.existsLimitLine() << "       )"
      << "       ) Z";
    q.bind("TAGCOD", tagcod);
    q.orderBy("Z.PRNGRP, Z.PRNSEQ");
    return readList(q);
}

int RIMEXAMDT::ListTargetItems(const VisitKey& key, const QString& tagcod, const QString& sort,
                               const QString& direction, const QString& place)
{
    Query q(Handling::DN, place);
    plannedItemList(q, key, &tagcod, sort, direction);
    return readList(q);
}
