/*
 * Stores laboratory results and tracks whether each one is still waiting or already confirmed,
 * with SENDAT as the only mark of that state. A row enters as waiting through Insert,
 * UpdateSendDate stamps or clears it, and ListForSending splits its rows on the same column.
 * Update does not touch SENDAT, so changing a result leaves a confirmed row confirmed. Each method
 * builds a single statement, and the reads fill the record's fields through readOne or readList.
 */
#include "records/exam/RIMEXAMET.h"
#include "records/exam/ItemClauses.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: the laboratory's lists of a period by reception and by analysis
// date.
QVS_DEFINE_TABLE(IMEXAMET, IMEXAMET_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, EXMCOD",
                 {{.name = "IMEXAMET_ACP", .columns = "ACPDAT"}, {.name = "IMEXAMET_MED", .columns = "MEDDAT"}});

namespace {

// The visit day and EXMCOD together are the table's key, so a read or a stamp addressed this way
// reaches one row at most.
std::vector<db::Col> rowKey(const VisitDay& k, const QString& exmcod)
{
    std::vector<db::Col> cols = k.cols();
    cols.emplace_back("EXMCOD", exmcod);
    return cols;
}

}  // namespace

int RIMEXAMET::SelectByItem(const VisitDay& day, const QString& exmcod)
{
    Query q(Handling::None);
    q << IMEXAMET.selectList() << "  FROM IMEXAMET";
    q.where(rowKey(day, exmcod));
    return readOne(q);
}

int RIMEXAMET::ListForSending(const QString& orddat, const QString& orddt2, const QString& patnum,
                              const QString& exmtyp, const QString& custcd, const QString& exmcod,
                              const QString& dateSelector, const QString& sendSelector, const QString& sortKey,
                              const QString& direction)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Both F and D have a RESLT1. The item row's value is renamed RESLT3 so that it does not
    // collide with the laboratory's RESLT1 in the record.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.CUSTCD,"
      << "       B.RESNO AS RESNUM, B.PATNME, C.CUSTNM, D.EXMCOD, D.RSLTYP, D.RESLT1 AS RESLT3,"
      << "       E.DTLNME AS EXMNME, E.DTLTXT AS RSTUNT, E.DTLTYP, E.DTLSEQ,"
      << "       F.RESLT1, F.RESLT2, F.ACPDAT, F.MEDDAT, F.MEDNUM, F.SENDAT"
      << "  FROM IMEXAMET F, IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT D, IMOCODMT E"
      << (dateSelector == QLatin1String("ACP") ? " WHERE F.ACPDAT   BETWEEN :ORDDAT AND :ORDDT2"
                                               : " WHERE F.MEDDAT   BETWEEN :ORDDAT AND :ORDDT2");
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    // A waiting row's stamp is empty: NULL as every empty text is stored, or the
    // empty text an older field program left.
    q << (sendSelector == QLatin1String("STA") ? "   AND " + d.isEmpty("F.SENDAT") : "   AND F.SENDAT   > ' '");
    q.opt(exmcod, "   AND F.EXMCOD   = :EXMCOD");
    q << andVisitJoin("A", "F", VisitJoin::Day) << "   AND A.PATNUM   > ' '"
      << "   AND A.STATUS   IN ('B', 'D')";
    exam::visitExamineeWorkplace(q, patnum, exmtyp, custcd);
    // Ties D to the same visit day as F; the EXMCOD line then picks the item. IMEXAMMT is keyed by
    // order number, so an item ordered twice that day lists its laboratory row twice.
    q << andVisitJoin("D", "F", VisitJoin::Day);
    q << "   AND D.EXMCOD   = F.EXMCOD"
      << "   AND E.GRPCOD   = 'JM2'"
      << "   AND E.DTLCOD   = D.EXMCOD";
    exam::orderBySelector(q, sortKey, direction,
                          {{"ORD", "A.ORDDAT, C.CUSTNM, B.PATNME, A.PATNUM, E.DTLSEQ, A.EXMKND, A.EXMSEQ"},
                           {"PNO", "A.PATNUM, A.ORDDAT, E.DTLSEQ, A.EXMKND, A.EXMSEQ"},
                           {"PNM", "B.PATNME, A.PATNUM, A.ORDDAT, E.DTLSEQ, A.EXMKND, A.EXMSEQ"}});
    return readList(q);
}

int RIMEXAMET::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    // SENDAT is empty by the rule for every empty text (NULL), so that the new row
    // lists as waiting on every engine.
    std::vector<db::Col> cols = db::valuesExcept(row, {"SENDAT"});
    cols.emplace_back("SENDAT", QString());
    q.insert(IMEXAMET, cols, Audit::Entry);
    return write(q);
}

int RIMEXAMET::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMEXAMET, db::values(row, {"RESLT1", "RESLT2", "ACPDAT", "MEDDAT", "MEDNUM"}), Audit::Edit);
    q.where(db::keyOf(IMEXAMET, row));
    return write(q);
}

int RIMEXAMET::UpdateSendDate(const VisitDay& day, const QString& exmcod, const QString& mode)
{
    Query q(Handling::None);
    // An empty or unknown mode clears the stamp too, which puts the row back into the "STA" list
    // of ListForSending.
    q.update(IMEXAMET, {{"SENDAT", mode == QLatin1String("INS") ? db::auditStamp() : QString()}}, Audit::None);
    q.where(rowKey(day, exmcod));
    return write(q);
}
