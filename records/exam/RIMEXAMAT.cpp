#include "records/exam/RIMEXAMAT.h"
#include "records/exam/ItemClauses.h"
#include "platform/db/Errors.h"

using db::Audit;
using db::Handling;
using db::Query;
using exam::Parts;

// The visit's rows are found by the key's leading columns (an examinee's rows by
// PATNUM alone).
QVS_DEFINE_TABLE(IMEXAMAT, IMEXAMAT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, EXMCOD");

int IMEXAMATStatements::selectByItem(Handling h, const QString& columns, const VisitKey& key, const QString& exmcod,
                                     const QString& place)
{
    Query q(h, place);
    q << "SELECT " + columns << "  FROM IMEXAMAT";
    q.where(exam::visitItemCols(key, exmcod));
    return readOne(q);
}

int IMEXAMATStatements::insert(Handling h, const Row& row, const QString& place)
{
    db::requireKeyParts("IMEXAMAT insert", {{"PATNUM", row.PATNUM},
                                            {"EXMDAT", row.EXMDAT},
                                            {"EXMSBK", row.EXMSBK},
                                            {"EXMTYP", row.EXMTYP},
                                            {"EXMKND", row.EXMKND},
                                            {"EXMSEQ", row.EXMSEQ},
                                            {"EXMCOD", row.EXMCOD}});
    Query q(h, place);
    q.insert(IMEXAMAT, db::values(row), Audit::Entry);
    q.exec();
    return 0;
}

// ---- RIMEXAMAT ----

int RIMEXAMAT::SelectByItem(const VisitKey& key, const QString& exmcod)
{
    return selectByItem(Handling::None, IMEXAMAT.columnsExcept({"EXAMYY"}), key, exmcod, {});
}

int RIMEXAMAT::HoldVisitRows(const VisitKey& key)
{
    Query q(Handling::None);
    q << "SELECT " + IMEXAMAT.columnsExcept({}) << "  FROM " + q.d().heldTable(QStringLiteral("IMEXAMAT"));
    q.where(key.cols());
    q << " ORDER BY EXMCOD";
    q << q.holdLine("RIMEXAMAT.HoldVisitRows");
    return readList(q);
}

int RIMEXAMAT::ListChargedItems(const VisitKey& key, const QString& usetyp, const QString& amountFilter, const QString&)
{
    Query q(Handling::None);
    q << IMEXAMAT.selectExcept({"EXAMYY"}, "A.") + ","
      << "       B.EXMNME, B.ROOMCD, B.SLIPCD, B.RSLTYP, B.EXMAMT AS EXMAM2, B.INSAMT AS INSAM2"
      << "  FROM IMEXAMAT A, QVSITEMT B";
    exam::visitConditions(q, "A", key, Parts::Optional);
    q.opt(usetyp, "   AND A.USETYP   = :USETYP");
    if (!amountFilter.isEmpty())
        q << "   AND A.EXMAMT   > 0";
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    q.orderBy("A.ENTDAT DESC, B.EXMNME, A.EXMCOD");
    return readList(q);
}

int RIMEXAMAT::ListAddableItems(const VisitKey& key, const QString&, const QString& prngrp, const QString& examyy,
                                const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT B.EXMCOD, B.EXMNMK AS EXMNME, B.SLIPCD, B.ROOMCD, B.EXMAMT, B.INSAMT, B.MALELP, B.MALEHP,"
      << "       B.FELELP, B.FELEHP, B.RSTUNT, B.RSLTYP, B.USETYP, B.ADDTYP, B.REQTYP, B.INSCOD, B.CHATYP,"
      << "       B.FLMTYP, B.DISECD, B.SPCCOD, B.TUBCOD, B.PRNGRP, B.PRNSEQ"
      << "  FROM QVSITEMT B"
      << " WHERE B.EXAMYY   = :EXAMYY"
      << "   AND B.EXMCOD   > ' '"
      << "   AND B.ADDTYP   = 'Y'"
      << "   AND B.USETYP   = 'Y'";
    q.bind("EXAMYY", examyy);
    q.opt(prngrp, "   AND B.PRNGRP   = :PRNGRP");
    q << "   AND NOT EXISTS ("
      << "       " + d.existsSelect() << "         FROM IMEXAMAT Z"
      << "        WHERE Z.PATNUM   = :PATNUM"
      << "          AND Z.EXMDAT   = :EXMDAT"
      << "          AND Z.EXMSBK   = :EXMSBK"
      << "          AND Z.EXMTYP   = :EXMTYP"
      << "          AND Z.EXMKND   = :EXMKND"
      << "          AND Z.EXMSEQ   = :EXMSEQ"
      << "          AND Z.EXMCOD   = B.EXMCOD"
      << "          " + d.existsLimitLine() << "       )";
    q.bind("PATNUM", key.PATNUM).bind("EXMDAT", key.EXMDAT).bind("EXMSBK", key.EXMSBK);
    q.bind("EXMTYP", key.EXMTYP).bind("EXMKND", key.EXMKND).bind("EXMSEQ", key.EXMSEQ);
    q.orderBy("B.EXMNMK, B.EXMCOD");
    return readList(q);
}

int RIMEXAMAT::ListStartedItems(const VisitKey& key, const QString& orddat, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.EXMCOD"
      << "  FROM IMEXAMAT A, IMEXAMMT B";
    exam::visitConditions(q, "A", key, Parts::Optional);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q << andVisitJoin("B", "A", VisitJoin::Day);
    q << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND B.PROTYP   > ' '"
      << "   AND B.ADDTYP   = 'Y'";
    return readList(q);
}

int RIMEXAMAT::SumAmountsByAddType(const VisitKey& key, const QString& orddat, const QString&)
{
    Query q(Handling::None);
    q << "SELECT A.ADDTYP, SUM(A.EXMAMT) AS EXMAMT, SUM(A.INSAMT) AS INSAMT"
      << "  FROM IMEXAMAT A";
    exam::visitConditions(q, "A", key, Parts::Optional);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    q << "   AND A.USETYP   = 'Y'"
      << " GROUP BY A.ADDTYP";
    return readList(q);
}

int RIMEXAMAT::ListVisitRows(const VisitKey& key, const QString& orddat, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMEXAMAT.selectList("A.") << "  FROM IMEXAMAT A";
    exam::visitConditions(q, "A", key, Parts::Optional);
    q.opt(orddat, "   AND A.ORDDAT   = :ORDDAT");
    return readList(q);
}

int RIMEXAMAT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMEXAMAT::UpdateOrderDateAndUse(const VisitKey& key, const QString& exmcod, const QString& orddat,
                                     const QString& usetyp)
{
    Query q(Handling::None);
    q.update(IMEXAMAT, {{"ORDDAT", orddat}, {"USETYP", usetyp}}, Audit::Edit);
    exam::whereVisitItemGiven(q, key, exmcod);
    return write(q);
}

int RIMEXAMAT::Delete(const VisitKey& key, const QString& exmcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMAT);
    exam::whereVisitItemGiven(q, key, exmcod);
    return write(q);
}

int RIMEXAMAT::DeleteByCellType(const VisitKey& key, const QString& exmcod, const QString& celtyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXAMAT);
    exam::whereVisitItemGiven(q, key, exmcod);
    q.opt(celtyp, "   AND CELTYP   = :CELTYP");
    return write(q);
}

// ---- RIMEXAAOT ----

int RIMEXAAOT::SelectByItem(const VisitKey& key, const QString& exmcod, const QString& place)
{
    return selectByItem(Handling::DODN,
                        QStringLiteral("PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, EXMCOD, ADDTYP, "
                                       "CELTYP, EXMAMT, INSAMT, DCTYPE, DCRATE, USETYP"),
                        key, exmcod, place);
}

int RIMEXAAOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMEXAAOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update(IMEXAMAT,
             db::values(row, {"ORDDAT", "ADDTYP", "CELTYP", "EXMAMT", "INSAMT", "DCTYPE", "DCRATE", "KNDTYP", "USETYP",
                              "EXAMYY"}),
             Audit::Edit);
    q.where(db::keyOf(IMEXAMAT, row));
    return write(q);
}

int RIMEXAAOT::UpdateAmounts(const VisitKey& key, const QString& exmcod, const QString& addtyp, const QString& exmamt,
                             const QString& insamt)
{
    Query q(Handling::None);
    q.update(IMEXAMAT, {{"ADDTYP", addtyp}, {"EXMAMT", exmamt}, {"INSAMT", insamt}}, Audit::None);
    q.where(exam::visitItemCols(key, exmcod));
    return write(q);
}

// ---- RIMEXAMUT ----

int RIMEXAMUT::UpdateUseFlag(const VisitKey& key, const QString& orddat, const QString& exmcod, const QString& usetyp)
{
    Query q(Handling::None);
    q.update(IMEXAMAT, {{"USETYP", usetyp}}, Audit::Edit);
    std::vector<db::Col> where = exam::visitItemCols(key, exmcod);
    where.emplace_back("ORDDAT", orddat);
    q.where(where);
    return write(q);
}
