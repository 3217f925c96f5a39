/*
 * Keeps the cancer-screening questionnaires and finds earlier ones of the same visit. PreviousDate
 * yields a date that can complete the key for a read through either class, both of which use the
 * one selectByKey. Writes go through RIMPOL04T alone.
 */
#include "records/clinical/RIMPOL04T.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOL04T, IMPOL04T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int IMPOL04TStatements::selectByKey(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMPOL04T.selectList() << "  FROM IMPOL04T";
    q.where(day.cols());
    return readOne(q);
}

int RIMPOL04T::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(day, place);
}

int RIMPOL04T::ListOfVisits(const std::vector<VisitDay>& days, const QString& place)
{
    Query q(Handling::DODN, place);
    // Supplies the days as K, which the select reads from. The join is an inner one: of three days
    // whose second has no questionnaire, the first and third come back, so results must not be
    // matched to days by position.
    withVisitDays(q, days);
    q << IMPOL04T.selectList("A.") << "  FROM K"
      << "  JOIN IMPOL04T A ON " + sameDayAsK("A");
    q.orderBy("K.N");
    return readList(q);
}

int RIMPOL04T::PreviousDate(const VisitDay& day, const QString& place)
{
    Query q(Handling::DODN, place);
    // MAX without GROUP BY gives one row even when nothing matches. The comparison is strict: with
    // rows of "20070510" and "20080612", asking for "20080612" finds "20070510", and asking for
    // "20070510" finds none.
    q << "SELECT MAX(ORDDAT) AS ORDDAT"
      << "  FROM IMPOL04T";
    q.where(day.visit().cols());
    q << "   AND ORDDAT   < :ORDDAT";
    q.bind("ORDDAT", day.ORDDAT);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMPOL04T::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPOL04T, db::values(row), Audit::Entry);
    return write(q);
}

int RIMPOL04T::Update(const Row& row)
{
    Query q(Handling::None);
    // The key columns are left out of the SET list and serve only to find the row, so an update
    // cannot move answers to another date.
    q.update(IMPOL04T, db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS}), Audit::Edit);
    q.where(db::keyOf(IMPOL04T, row));
    return write(q);
}

int RIMPOL04T::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOL04T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    return write(q);
}

int RIMPOL4OT::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(day, place);
}
