#include "records/clinical/RIMPOLL1T.h"
#include "platform/db/Transaction.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLL1T, IMPOLL1T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUECOD");

namespace {

std::vector<db::Col> answerKey(QVS_QUE_KEY_PARAMS, const QString& quecod)
{
    std::vector<db::Col> key = QVS_QUE_KEY;
    key.emplace_back("QUECOD", quecod);
    return key;
}

// The visit and date's conditions on the answers A.
void answersOfVisit(Query& q, QVS_QUE_KEY_PARAMS)
{
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMDAT   = :EXMDAT"
      << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT   = :ORDDAT";
    for (const db::Col& c : QVS_QUE_KEY)
        q.bind(c.name, c.text);
}

// One answer graded QUEVAL for every question of group "QUS" that has none yet.
void insertMissingAnswers(QVS_QUE_KEY_PARAMS, const QString& quevalue)
{
    questionnaire::RequireFit(IMPOLL1T, QVS_QUE_KEY);
    Query q(Handling::None);
    q << "INSERT INTO IMPOLL1T (" + IMPOLL1T.columnList() + ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP)"
      << "SELECT :PATNUM, :EXMDAT, :EXMSBK, :EXMTYP, :EXMKND, :EXMSEQ, :ORDDAT, B.DTLCOD, B.DTLTXT, :QUEVAL,"
      << "       :ENTDAT, :ENTEID, :EDTDAT, :EDITID, :EDITIP"
      << "  FROM IMOCODMT B"
      << " WHERE B.GRPCOD   = 'QUS'"
      << "   AND B.DTLCOD   > ' '"
      << "   AND NOT EXISTS (" + q.d().existsSelect();
    q << "                     FROM IMPOLL1T A";
    answersOfVisit(q, QVS_QUE_KEY_ARGS);
    q << "                      AND A.QUECOD   = B.DTLCOD";
    q << "                      " + q.d().existsLimitLine();
    q << "                   )";
    q.bind("QUEVAL", quevalue).bindAudit(Audit::Entry);
    q.exec();
}

}  // namespace

int IMPOLL1TStatements::selectByKey(Handling h, QVS_QUE_KEY_PARAMS, const QString& quecod, const QString& place)
{
    Query q(h, place);
    q << IMPOLL1T.selectList() << "  FROM IMPOLL1T";
    q.where(answerKey(QVS_QUE_KEY_ARGS, quecod));
    return readOne(q);
}

int IMPOLL1TStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMPOLL1T, db::values(row), Audit::Entry);
    return write(q);
}

int IMPOLL1TStatements::update(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.update(IMPOLL1T, db::values(row, {"QUENME", "QUEVAL"}), Audit::Edit);
    q.where(db::keyOf(IMPOLL1T, row));
    return write(q);
}

int RIMPOLL1T::SelectByKey(QVS_QUE_KEY_PARAMS, const QString& quecod)
{
    return selectByKey(Handling::None, QVS_QUE_KEY_ARGS, quecod, {});
}

int RIMPOLL1T::ListAnswers(QVS_QUE_KEY_PARAMS, const QString& quecod, const QString&)
{
    Query q(Handling::None);
    q << IMPOLL1T.selectList("A.") + ","
      << "       B.DTLTYP AS INSCOD, C.DTLNME AS GRPNME"
      << "  FROM IMPOLL1T A, IMOCODMT B, IMOCODMT C";
    answersOfVisit(q, QVS_QUE_KEY_ARGS);
    q.opt(quecod, "   AND A.QUECOD   = :QUECOD");
    q << "   AND B.GRPCOD   = 'QUS'"
      << "   AND B.DTLCOD   = A.QUECOD"
      << "   AND C.GRPCOD   = 'ORG'"
      << "   AND C.DTLCOD   = B.DTLNME";
    q.orderBy("C.DTLSEQ, B.DTLSEQ, A.QUENME, A.QUECOD");
    return readList(q);
}

int RIMPOLL1T::ListForExchange(QVS_QUE_KEY_PARAMS, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOLL1T.selectList() << "  FROM IMPOLL1T";
    questionnaire::ExchangeConditions(q, QVS_QUE_KEY_ARGS);
    return readList(q);
}

int RIMPOLL1T::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPOLL1T::Update(const Row& row)
{
    return update(Handling::None, row, {});
}

int RIMPOLL1T::Delete(QVS_QUE_KEY_PARAMS, const QString& quecod, const QString& zeroOnly, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOLL1T);
    q.where(QVS_QUE_VISIT);
    q.opt(orddat, "   AND ORDDAT   = :ORDDAT");
    q.opt(quecod, "   AND QUECOD   = :QUECOD");
    if (!zeroOnly.isEmpty())
        q << "   AND QUEVAL   = '0'";
    return write(q);
}

int RIMPOLL1T::CreateAnswers(QVS_QUE_KEY_PARAMS)
{
    db::TransactionScope tx;
    insertMissingAnswers(QVS_QUE_KEY_ARGS, QStringLiteral("3"));
    tx.commit();
    return 0;
}

int RIMPOLL1T::ResetAnswers(QVS_QUE_KEY_PARAMS)
{
    questionnaire::RequireFit(IMPOLL1T, QVS_QUE_KEY);
    db::TransactionScope tx;
    Query q(Handling::None);
    q.deleteFrom(IMPOLL1T);
    q.where(QVS_QUE_KEY);
    q << "   AND EXISTS (" + q.d().existsSelect();
    q << "                 FROM IMOCODMT B"
      << "                WHERE B.GRPCOD   = 'QUS'"
      << "                  AND B.DTLCOD   > ' '";
    q << "                  " + q.d().existsLimitLine();
    q << "               )";
    q.exec();
    insertMissingAnswers(QVS_QUE_KEY_ARGS, QStringLiteral("1"));
    tx.commit();
    return 0;
}

int RIMPOL1OT::SelectByKey(QVS_QUE_KEY_PARAMS, const QString& quecod, const QString& place)
{
    return selectByKey(Handling::DODN, QVS_QUE_KEY_ARGS, quecod, place);
}

int RIMPOL1OT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPOL1OT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}

int RIMPOLLUT::UpdateValue(QVS_QUE_KEY_PARAMS, const QString& quecod, const QString& queval)
{
    Query q(Handling::None);
    q.update(IMPOLL1T, {{"QUEVAL", queval}}, Audit::Edit);
    q.where(answerKey(QVS_QUE_KEY_ARGS, quecod));
    return write(q);
}
