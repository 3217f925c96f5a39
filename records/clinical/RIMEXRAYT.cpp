/*
 * Keeps the coded findings of examination items and reads them for claims, notices, certificates
 * and reading lists. The writers and SelectByKey address a finding by the full visit day, while
 * the lists by examinee and date take in all visits of that date. Finding texts come from the code
 * table's group 'XRA' and are returned in the JUGCOD field. Where several findings compete, the
 * greatest type comes first, then the lowest code.
 */
#include "records/clinical/RIMEXRAYT.h"
#include "records/clinical/ExamDayStatements.h"
#include "platform/db/PeriodParts.h"

using db::Audit;
using db::Handling;
using db::Query;

// InsertIfMissing repeats these nine key columns in its sub-select, so the two have to stay alike.
QVS_DEFINE_TABLE(IMEXRAYT, IMEXRAYT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, EXMCOD, JUGCOD");

namespace {

// Names all findings of one item on a visit day. SelectByKey and Update add JUGCOD to reach a
// single one, while Delete uses the key as it is and narrows it only on request.
std::vector<db::Col> itemKey(const VisitDay& day, const QString& exmcod)
{
    std::vector<db::Col> k = day.cols();
    k.emplace_back("EXMCOD", exmcod);
    return k;
}

// The shared shape of the lists: the examinee's findings on the date.
void findingsOfDay(Query& q, const QString& patnum, const QString& orddat)
{
    // Leaves the WHERE open, so callers append their item and code conditions and then the order.
    // The visit key is not tested: two visits of the examinee on one date are read together.
    q << IMEXRAYT.selectList() << "  FROM IMEXRAYT"
      << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT   = :ORDDAT";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
}

}  // namespace

int RIMEXRAYT::SelectByKey(const VisitDay& day, const QString& exmcod, const QString& jugcod)
{
    Query q(Handling::None);
    q << IMEXRAYT.selectList() << "  FROM IMEXRAYT";
    std::vector<db::Col> k = itemKey(day, exmcod);
    k.emplace_back("JUGCOD", jugcod);
    q.where(k);
    return readOne(q);
}

// EXMSEQ narrows the date to the visits with that sequence. A finding whose code has no row in the
// group is passed over by the join.
int RIMEXRAYT::FindingText(const QString& patnum, const QString& orddat, const QString& exmcod, const QString& exmseq)
{
    Query q(Handling::None);
    q << "SELECT B.DTLTXT AS JUGCOD"
      << "  FROM IMEXRAYT A, IMOCODMT B"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.ORDDAT   = :ORDDAT"
      << "   AND A.EXMCOD   = :EXMCOD"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND B.GRPCOD   = 'XRA'"
      << "   AND B.DTLCOD   = A.JUGCOD";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat).bind("EXMCOD", exmcod).bind("EXMSEQ", exmseq);
    // The claim file takes one finding: the same one on every engine and every run.
    q.orderBy("A.JUGTYP DESC, A.JUGCOD");
    // The limit acts after the sort, so among findings of types "A" and "B" the one of type "B" is
    // taken.
    q.limit(1);
    return readOne(q);
}

int RIMEXRAYT::FindingTextsOfVisits(const std::vector<VisitDay>& days, const QString& exmcod)
{
    Query q(Handling::None);
    // Comes before the SELECT text because it provides K, the list of days that the FROM clause
    // names and whose N gives the order of the result.
    withVisitDays(q, days);
    q << "SELECT A.PATNUM, A.ORDDAT, A.EXMSEQ, B.DTLTXT AS JUGCOD"
      << "  FROM K, IMEXRAYT A, IMOCODMT B"
      << " WHERE " + sameDayAsK("A", {"PATNUM", "ORDDAT", "EXMSEQ"})
      << "   AND A.EXMCOD   = :EXMCOD"
      << "   AND B.GRPCOD   = 'XRA'"
      << "   AND B.DTLCOD   = A.JUGCOD";
    q.bind("EXMCOD", exmcod);
    // There is no limit here, so a day with two findings gives two rows and a day with none gives
    // no row. Callers have to match rows by PATNUM, ORDDAT and EXMSEQ, not by position.
    q.orderBy("K.N, A.JUGTYP DESC, A.JUGCOD");
    return readList(q);
}

int RIMEXRAYT::ListFindings(const QString& patnum, const QString& orddat, const QString& exmcod, const QString&)
{
    Query q(Handling::None);
    findingsOfDay(q, patnum, orddat);
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    q.orderBy("JUGTYP DESC, EXMCOD, JUGCOD");
    return readList(q);
}

int RIMEXRAYT::ListReadingsForPeriod(const QString& orddat, const QString& orddt2, const QString& patnum,
                                     const QString& exmcod)
{
    // Reads into the object it is handed, not into this one, so that parts of the period can each
    // be read into their own object. The item test on X stands in the ON clause: in the WHERE it
    // would drop the item rows without a finding. An item row with two findings comes back twice.
    const auto list = [&](RIMEXRAYT& r, const QString& from, const QString& to) {
        Query q(Handling::None);
        q << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.ORDNUM, Z.RESLT2,"
          << "       X.JUGCOD, X.JUGTYP"
          << "  FROM IMEXAMMT Z"
          << "  LEFT JOIN IMEXRAYT X ON " + visitJoin("X", "Z", VisitJoin::Day) + " AND X.EXMCOD = Z.EXMCOD"
          << " WHERE Z.ORDDAT   >= :ORDDAT"
          << "   AND Z.ORDDAT   <= :ORDDT2"
          << "   AND Z.EXMCOD   = :EXMCOD";
        q.bind("ORDDAT", from).bind("ORDDT2", to).bind("EXMCOD", exmcod);
        q.opt(patnum, "   AND Z.PATNUM   = :PATNUM");
        return r.readList(q);
    };
    // In no order: a year's rows read in parts of the period at once.
    if (patnum.isEmpty())
        return db::readPeriodInParts(*this, orddat, orddt2, false, list);
    // With an examinee given, the period is read whole, in a single query.
    return list(*this, orddat, orddt2);
}

// The item is a plain equality here, unlike in ListFindings, so an empty EXMCOD does not widen the
// list.
int RIMEXRAYT::ListNotifiableFindings(const QString& patnum, const QString& orddat, const QString& exmcod,
                                      const QString&)
{
    Query q(Handling::None);
    findingsOfDay(q, patnum, orddat);
    q << "   AND EXMCOD   = :EXMCOD"
      << "   AND JUGCOD   IN ('X04', 'X05', 'X07', 'X21', 'X23', 'X26', 'X28')";
    q.bind("EXMCOD", exmcod);
    q.orderBy("JUGTYP DESC, JUGCOD");
    return readList(q);
}

// Shares X04, X05 and X07 with ListNotifiableFindings. X06 and X24 are only in this list, so the
// two lists are maintained separately.
int RIMEXRAYT::ListRadiationReportFindings(const QString& patnum, const QString& orddat, const QString& exmcod,
                                           const QString&)
{
    Query q(Handling::None);
    findingsOfDay(q, patnum, orddat);
    q << "   AND EXMCOD   = :EXMCOD"
      << "   AND JUGCOD   IN ('X04', 'X05', 'X06', 'X07', 'X24')";
    q.bind("EXMCOD", exmcod);
    q.orderBy("JUGTYP DESC, JUGCOD");
    return readList(q);
}

int RIMEXRAYT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMEXRAYT, db::values(row), Audit::Entry);
    return write(q);
}

bool RIMEXRAYT::InsertIfMissing(const VisitDay& day, const QString& exmcod, const QString& jugcod,
                                const QString& jugtyp, const QString& jugnme)
{
    // Merges the visit day into the row, so that all key columns are filled before the values are
    // taken.
    const IMEXRAYTRow f =
        dayKeyed(day, IMEXRAYTRow{.EXMCOD = exmcod, .JUGCOD = jugcod, .JUGTYP = jugtyp, .JUGNME = jugnme});
    // One statement: the row and the test that none of its key is stored.
    const std::vector<db::Col> cols = db::values(f);
    // Turns the columns into ":PATNUM, :ORDDAT, ..." for the SELECT. INSERT ... SELECT pairs by
    // position, so these have to run in the same order as columnList().
    QStringList params;
    for (const db::Col& c : cols)
        params << QLatin1Char(':') + c.name;
    Query q(Handling::DN);
    // The statement is written by hand because of its condition, so the five audit columns are
    // named here too and get their values from bindAudit below.
    q << "INSERT INTO IMEXRAYT (" + IMEXRAYT.columnList() + ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP)"
      << "SELECT " + params.join(QStringLiteral(", ")) + ", :ENTDAT, :ENTEID, :EDTDAT, :EDITID, :EDITIP"
      << " WHERE NOT EXISTS (" + q.d().existsSelect();
    // Uses the same parameter names as the inserted values, so one binding per column serves both
    // the new row and the test.
    q << "                     FROM IMEXRAYT A"
      << "                    WHERE A.PATNUM   = :PATNUM"
      << "                      AND A.EXMDAT   = :EXMDAT"
      << "                      AND A.EXMSBK   = :EXMSBK"
      << "                      AND A.EXMTYP   = :EXMTYP"
      << "                      AND A.EXMKND   = :EXMKND"
      << "                      AND A.EXMSEQ   = :EXMSEQ"
      << "                      AND A.ORDDAT   = :ORDDAT"
      << "                      AND A.EXMCOD   = :EXMCOD"
      << "                      AND A.JUGCOD   = :JUGCOD";
    q << "                      " + q.d().existsLimitLine();
    q << "                   )";
    for (const db::Col& c : cols)
        q.bind(c.name, c.text);
    q.bindAudit(Audit::Entry);
    // One inserted row gives true. If the key is already stored, no row is inserted, the result is
    // false and the stored JUGTYP and JUGNME stay unchanged.
    return writeCount(q) > 0;
}

// Only the type and name change. Since the code is part of the key, picking another code means
// Delete and Insert.
int RIMEXRAYT::Update(const VisitDay& day, const QString& exmcod, const QString& jugcod, const QString& jugtyp,
                      const QString& jugnme)
{
    Query q(Handling::None);
    q.update(IMEXRAYT, {{"JUGTYP", jugtyp}, {"JUGNME", jugnme}}, Audit::Edit);
    std::vector<db::Col> k = itemKey(day, exmcod);
    k.emplace_back("JUGCOD", jugcod);
    q.where(k);
    return write(q);
}

// With an empty JUGCOD all findings of the item go, but only those of this visit: another visit of
// the same examinee on that date keeps its own.
int RIMEXRAYT::Delete(const VisitDay& day, const QString& exmcod, const QString& jugcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMEXRAYT);
    q.where(itemKey(day, exmcod));
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    return write(q);
}
