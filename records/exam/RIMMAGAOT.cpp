/*
 * Reads and writes charge rows along two paths. The exchange methods pass the caller's place on
 * under Handling::DODN, and the two writers check the row's key before they build a statement. The
 * closing methods take no place: the visit day variants hand over to the base class, while the
 * variants for a form, kind and day build their own statement from the shared day conditions, so
 * that the list and the stamping select by the same WHERE text before each adds its closing
 * condition.
 */
#include "records/exam/RIMMAGAOT.h"
#include "records/exam/ExamStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

namespace {

// The closing lists' columns: PATNUM to MAGAID and RCPTYP, without the card approval.
QString closingColumns()
{
    // Built on the first call and reused by both closing lists. The list is made by exclusion, so
    // a column added to the table shows up in them unless it is named here.
    static const QString cols = IMMAGAMT.columnsExcept({"VANTYP", "VANSEQ", "CARTYP", "CARDCD", "CARDNO", "CARDNM",
                                                        "CARDYM", "CARDHB", "CARDAP", "CARDAT", "JNPYNO", "MEIPCD",
                                                        "MEIPNM", "MEIPNO", "GAMGNO", "ANSCOD", "ANSMSG", "IADAMT"});
    return cols;
}

// The rows of the form, kind and day, of one workplace when it is given.
void dayConditions(Query& q, const QString& exmtyp, const QString& exmknd, const QString& orddat, const QString& custcd)
{
    q << " WHERE ORDDAT   = :ORDDAT"
      << "   AND PATNUM   > ' '"
      << "   AND EXMTYP   = :EXMTYP"
      << "   AND EXMKND   = :EXMKND";
    q.bind("ORDDAT", orddat).bind("EXMTYP", exmtyp).bind("EXMKND", exmknd);
    // Without a workplace this condition is left out, and the rows of all workplaces of that day
    // match, for the stamping as much as for the list.
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
}

}  // namespace

int RIMMAGAOT::SelectByKey(const VisitDay& day, const QString& ordnum, const QString& place)
{
    return selectByKey(Handling::DODN, IMMAGAMT.columnList(), exam::orderCols(day, ordnum), place);
}

int RIMMAGAOT::Insert(const Row& row, const QString& place)
{
    requireRowKey("RIMMAGAOT.Insert", row, true);
    return insertRow(Handling::DODN, row, place);
}

int RIMMAGAOT::Update(const Row& row, const QString& place)
{
    requireRowKey("RIMMAGAOT.Update", row, true);
    Query q(Handling::DODN, place);
    // The excluded columns stay out of SET; the condition below takes the key from the same row,
    // so a changed key value addresses another row instead of renaming this one.
    q.update(IMMAGAMT,
             db::valuesExcept(storedRow(row),
                              {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDNUM"}),
             Audit::Edit);
    q.where(db::keyOf(IMMAGAMT, row));
    return write(q);
}

int RIMMAGAOT::ListVisitRowsByClosing(const VisitDay& day, const QString& state)
{
    return listVisitDayByClosing(closingColumns(), day.cols(), state);
}

int RIMMAGAOT::ListDayRowsByClosing(const QString& exmtyp, const QString& exmknd, const QString& orddat,
                                    const QString& custcd, const QString& state)
{
    Query q(Handling::None);
    q << "SELECT " + closingColumns() << "  FROM IMMAGAMT";
    dayConditions(q, exmtyp, exmknd, orddat, custcd);
    // A state can yield no condition. Nothing is appended then, as a bare AND would break the
    // statement.
    const QString closing = closingRead(q.d(), state);
    if (!closing.isEmpty())
        q << "   AND " + closing;
    return readList(q);
}

int RIMMAGAOT::UpdateClosing(const VisitDay& day, const QString& magdat, const QString& magaid, const QString& state)
{
    return closeVisitDay("RIMMAGAOT.UpdateClosing", day.cols(), magdat, magaid, state);
}

int RIMMAGAOT::UpdateClosingByCompany(const QString& exmtyp, const QString& exmknd, const QString& orddat,
                                      const QString& custcd, const QString& magdat, const QString& magaid,
                                      const QString& state)
{
    Query q(Handling::None);
    const QString closing = closingWrite(q.d(), state, "RIMMAGAOT.UpdateClosingByCompany");
    // The closing's own stamp only: a charge row keeps the edit stamps of its
    // money event, whose workstation the payment lists show and filter by.
    q.update(IMMAGAMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::None);
    // Opens the WHERE clause, so it has to follow the SET part and come before the closing
    // condition, which starts with AND.
    dayConditions(q, exmtyp, exmknd, orddat, custcd);
    q << "   AND " + closing;
    return int(writeCount(q));
}
