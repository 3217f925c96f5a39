#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

// The company lists run over a year of questionnaires by examination date.
QVS_DEFINE_TABLE(IMPOL00T, IMPOL00T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT",
                 {{.name = "IMPOL00T_ORD", .columns = "ORDDAT"}});

int RIMPOL00T::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(Handling::DODN, day, place);
}

int RIMPOL00T::ListOfVisits(const std::vector<VisitDay>& days, const QString& place)
{
    Query q(Handling::DODN, place);
    withVisitDays(q, days);
    q << IMPOL00T.selectList("A.") << "  FROM K"
      << "  JOIN IMPOL00T A ON " + sameDayAsK("A");
    q.orderBy("K.N");
    return readList(q);
}

int RIMPOL00T::ListForExchange(const VisitDay& day, const QString& place)
{
    // "DN" names the in-house side of a field installation's download: honoured, so
    // that the download never reads the field database it writes.
    Query q(Handling::DODN, place);
    q << IMPOL00T.selectList() << "  FROM IMPOL00T";
    questionnaire::ExchangeConditions(q, day);
    q.orderBy("ORDDAT DESC, EXMKND, EXMSEQ");
    return readList(q);
}

int RIMPOL00T::ListByCompany(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& place,
                             const QString& sortKey, const QString& direction)
{
    Query q(Handling::DO, place);
    q << IMPOL00T.selectExcept({"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ"}, "A.") + ","
      << "       B.RESNO AS RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM"
      << "  FROM IMPOL00T A, IMRESVMT C, IMPATBAT B"
      << " WHERE A.ORDDAT   >= :ORDDAT"
      << "   AND A.ORDDAT   <= :ORDDT2";
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q << andVisitJoin("C", "A", VisitJoin::Day) << "   AND C.STATUS   IN ('B', 'D')";
    q.opt(custcd, "   AND C.CUSTCD   = :CUSTCD");
    q << "   AND B.PATNUM   = A.PATNUM";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    questionnaire::CompanyListOrder(q, sortKey, direction);
    return readList(q);
}

int RIMPOL00T::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPOL00T::Update(const Row& row)
{
    return update(Handling::None, row, {});
}

void RIMPOL00T::SaveRows(const std::vector<Row>& rows)
{
    questionnaire::SaveRows(IMPOL00T, rows, &inserted, &updated);
}

int RIMPOL00T::UpdateQue011Que012(const VisitDay& day, const QString& que011, const QString& que012)
{
    Query q(Handling::None);
    q.update(IMPOL00T, {{"QUE011", que011}, {"QUE012", que012}}, Audit::Edit);
    q.where(day.cols());
    return write(q);
}

int RIMPOL00T::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOL00T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    return write(q);
}

int RIMPOL0OT::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(Handling::DODN, day, place);
}

int RIMPOL0OT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPOL0OT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}

QString DiseaseFlags(const QString& flags)
{
    return flags.leftJustified(7, QLatin1Char('0'));
}
