/*
 * Keeps one graded answer per special-examination question and fills in whole sets of answers from
 * the question codes in IMOCODMT. Single answers are read and written through the shared
 * statements, which take the Handling from the class that calls them. CreateAnswers and
 * ResetAnswers both end in insertMissingAnswers, which adds rows only for unanswered questions;
 * the reset gets a full new set from it by deleting the old answers first, inside the same
 * transaction.
 */
#include "records/clinical/RIMPOLL1T.h"
#include "platform/db/Transaction.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLL1T, IMPOLL1T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, QUECOD");

namespace {

// Completes the day's columns to the table's full key, for statements that address a single
// answer. ListAnswers and Delete take QUECOD as an optional condition instead.
std::vector<db::Col> answerKey(const VisitDay& day, const QString& quecod)
{
    std::vector<db::Col> key = day.cols();
    key.emplace_back("QUECOD", quecod);
    return key;
}

// The visit and date's conditions on the answers A.
void answersOfVisit(Query& q, const VisitDay& day)
{
    // Opens the WHERE clause, so it must come before any other condition, and the answers table
    // must carry the alias A in the calling statement.
    q << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMDAT   = :EXMDAT"
      << "   AND A.EXMSBK   = :EXMSBK"
      << "   AND A.EXMTYP   = :EXMTYP"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.ORDDAT   = :ORDDAT";
    for (const db::Col& c : day.cols())
        q.bind(c.name, c.text);
}

// One answer graded QUEVAL for every question of group "QUS" that has none yet.
void insertMissingAnswers(const VisitDay& day, const QString& quevalue)
{
    questionnaire::RequireFit(IMPOLL1T, day.cols());
    Query q(Handling::None);
    // The column list and the SELECT list match by position: QUECOD and QUENME come from the code
    // row, QUEVAL from the argument. A column added to IMPOLL1T_COLUMNS needs its value at the
    // same place here.
    q << "INSERT INTO IMPOLL1T (" + IMPOLL1T.columnList() + ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP)"
      << "SELECT :PATNUM, :EXMDAT, :EXMSBK, :EXMTYP, :EXMKND, :EXMSEQ, :ORDDAT, B.DTLCOD, B.DTLTXT, :QUEVAL,"
      << "       :ENTDAT, :ENTEID, :EDTDAT, :EDITID, :EDITIP"
      << "  FROM IMOCODMT B"
      << " WHERE B.GRPCOD   = 'QUS'"
      << "   AND B.DTLCOD   > ' '"
      << "   AND NOT EXISTS (" + q.d().existsSelect();
    q << "                     FROM IMPOLL1T A";
    // Also binds the key values that the outer SELECT list uses under the same names; without this
    // call those markers would have no value.
    answersOfVisit(q, day);
    // Ties the subquery to the question at hand. With codes Q1, Q2 and Q3 and an answer to Q2,
    // rows are added for Q1 and Q3; a second run adds none.
    q << "                      AND A.QUECOD   = B.DTLCOD";
    q << "                      " + q.d().existsLimitLine();
    q << "                   )";
    q.bind("QUEVAL", quevalue).bindAudit(Audit::Entry);
    q.exec();
}

}  // namespace

int IMPOLL1TStatements::selectByKey(Handling h, const VisitDay& day, const QString& quecod, const QString& place)
{
    Query q(h, place);
    q << IMPOLL1T.selectList() << "  FROM IMPOLL1T";
    q.where(answerKey(day, quecod));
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

int RIMPOLL1T::SelectByKey(const VisitDay& day, const QString& quecod)
{
    return selectByKey(Handling::None, day, quecod, {});
}

int RIMPOLL1T::ListAnswers(const VisitDay& day, const QString& quecod, const QString&)
{
    Query q(Handling::None);
    q << IMPOLL1T.selectList("A.") + ","
      << "       B.DTLTYP AS INSCOD, C.DTLNME AS GRPNME"
      << "  FROM IMPOLL1T A, IMOCODMT B, IMOCODMT C";
    answersOfVisit(q, day);
    q.opt(quecod, "   AND A.QUECOD   = :QUECOD");
    // Two steps through the code table: the answer's QUECOD finds its question in "QUS", and that
    // question's DTLNME holds the code of its organ group in "ORG".
    q << "   AND B.GRPCOD   = 'QUS'"
      << "   AND B.DTLCOD   = A.QUECOD"
      << "   AND C.GRPCOD   = 'ORG'"
      << "   AND C.DTLCOD   = B.DTLNME";
    q.orderBy("C.DTLSEQ, B.DTLSEQ, A.QUENME, A.QUECOD");
    return readList(q);
}

int RIMPOLL1T::ListForExchange(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOLL1T.selectList() << "  FROM IMPOLL1T";
    questionnaire::ExchangeConditions(q, day);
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

int RIMPOLL1T::Delete(const VisitDay& day, const QString& quecod, const QString& zeroOnly, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOLL1T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(quecod, "   AND QUECOD   = :QUECOD");
    // The content of zeroOnly does not matter: any non-empty text, even "N", limits the delete to
    // answers graded "0".
    if (!zeroOnly.isEmpty())
        q << "   AND QUEVAL   = '0'";
    return write(q);
}

int RIMPOLL1T::CreateAnswers(const VisitDay& day)
{
    db::TransactionScope tx;
    insertMissingAnswers(day, QStringLiteral("3"));
    tx.commit();
    // The result is 0 on success however many answers were added, so it cannot serve as a row
    // count.
    return 0;
}

int RIMPOLL1T::ResetAnswers(const VisitDay& day)
{
    // Stands ahead of the transaction and the delete, so a key that it refuses stops the reset
    // before anything is touched.
    questionnaire::RequireFit(IMPOLL1T, day.cols());
    db::TransactionScope tx;
    Query q(Handling::None);
    q.deleteFrom(IMPOLL1T);
    q.where(day.cols());
    // The subquery does not refer to the row being deleted, so it holds for all the day's answers
    // or for none. Without a single question nothing is deleted, since the insert below would have
    // nothing to put in place.
    q << "   AND EXISTS (" + q.d().existsSelect();
    q << "                 FROM IMOCODMT B"
      << "                WHERE B.GRPCOD   = 'QUS'"
      << "                  AND B.DTLCOD   > ' '";
    q << "                  " + q.d().existsLimitLine();
    q << "               )";
    q.exec();
    // Must follow the delete: answers still present would count as given and keep their old grade.
    // Two old answers and three questions end as three rows graded "1".
    insertMissingAnswers(day, QStringLiteral("1"));
    tx.commit();
    return 0;
}

int RIMPOL1OT::SelectByKey(const VisitDay& day, const QString& quecod, const QString& place)
{
    return selectByKey(Handling::DODN, day, quecod, place);
}

int RIMPOL1OT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPOL1OT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}

int RIMPOLLUT::UpdateValue(const VisitDay& day, const QString& quecod, const QString& queval)
{
    Query q(Handling::None);
    // Changes an existing answer only; a question without a row for that day matches nothing and
    // gets no new answer.
    q.update(IMPOLL1T, {{"QUEVAL", queval}}, Audit::Edit);
    q.where(answerKey(day, quecod));
    return write(q);
}
