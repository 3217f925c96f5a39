/*
 * Stores and lists the general-checkup questionnaires for two record classes that rest on the same
 * shared statements. Key reads, inserts and updates pass straight to those statements; the classes
 * differ in the Handling they send along with the place. The two lists and the delete build their
 * own Query instead: fixed conditions first, then those that depend on a given argument, and for
 * the lists the order last.
 */
#include "records/clinical/RIMPOL02T.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

// The company lists run over a year of questionnaires by examination date.
QVS_DEFINE_TABLE(IMPOL02T, IMPOL02T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT",
                 {{.name = "IMPOL02T_ORD", .columns = "ORDDAT"}});

int RIMPOL02T::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(Handling::DODN, day, place);
}

int RIMPOL02T::ListForExchange(const VisitDay& day, const QString& place)
{
    // "DN" names the in-house side of a field installation's download: honoured, so
    // that the download never reads the field database it writes.
    Query q(Handling::DODN, place);
    q << IMPOL02T.selectList() << "  FROM IMPOL02T";
    questionnaire::ExchangeConditions(q, day);
    q.orderBy("ORDDAT DESC, EXMKND, EXMSEQ");
    return readList(q);
}

int RIMPOL02T::ListByCompany(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                             const QString& exmknd, const QString& exmseq, const QString& custcd, const QString& place,
                             const QString& sortKey, const QString& direction)
{
    Query q(Handling::DO, place);
    q << IMPOL02T.selectList("A.") + ","
      << "       B.RESNO AS RESNUM, B.PATNME, B.EMPNUM, B.DEPTNM"
      << "  FROM IMPOL02T A, IMPATBAT B"
      << " WHERE A.ORDDAT   >= :ORDDAT"
      << "   AND A.ORDDAT   <= :ORDDT2";
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    // Inner join on the patient: a questionnaire whose PATNUM has no row in IMPATBAT is missing
    // from the list. CUSTCD below therefore tests the patient's row B, not a column of the
    // questionnaire.
    q << "   AND B.PATNUM   = A.PATNUM";
    q.opt(custcd, "   AND B.CUSTCD   = :CUSTCD");
    // Neither end of the range is optional, so both are bound here by hand. With "20080315" for
    // both, the list holds just that day.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    questionnaire::CompanyListOrder(q, sortKey, direction);
    return readList(q);
}

int RIMPOL02T::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMPOL02T::Update(const Row& row)
{
    return update(Handling::None, row, {});
}

int RIMPOL02T::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOL02T);
    // visit() keeps ORDDAT out of the fixed conditions. With day.cols() the date would be one of
    // them, and an empty ORDDAT could not stand for all dates of the visit.
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    return write(q);
}

int RIMPOL2OT::SelectByKey(const VisitDay& day, const QString& place)
{
    return selectByKey(Handling::DODN, day, place);
}

int RIMPOL2OT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMPOL2OT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, place);
}
