#pragma once
#include "records/exam/RIMMAGAMT.h"
#include "records/visit/VisitKey.h"

// Exchange and closing copy of the charge table. The field-database exchange reads
// the source rows of a visit day with RIMMAGAMT.ListVisitRows on its read place and
// writes each on its write place: SelectByKey, then Insert when it finds nothing,
// else Update. Every column arrives, the card approval, RCPTYP and IADAMT
// included. Daily closing stamps the rows of a visit day or of a workplace's day
// with the closing operations (closing states as in IMMAGAMTStatements).
class RIMMAGAOT : public IMMAGAMTStatements {
public:
    // Every column of the row. Place "DO", "DN".
    int SelectByKey(const VisitDay& day, const QString& ORDNUM, const QString& place);
    // Every column of the row as the source holds it, the closing stamps included;
    // entry and edit stamps of the copy. Place "DO", "DN".
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key; edit stamps of the copy, ENTDAT
    // and ENTEID kept. Place "DO", "DN".
    int Update(const Row& row, const QString& place);

    // PATNUM to MAGAID and RCPTYP, but the card approval columns, of the rows of
    // one visit day in the closing state.
    int ListVisitRowsByClosing(const VisitDay& day, const QString& ClosingState);
    // The same of every row of the form, kind and event day ORDDAT, of the
    // workplace CUSTCD when it is given.
    int ListDayRowsByClosing(const QString& EXMTYP, const QString& EXMKND, const QString& ORDDAT, const QString& CUSTCD,
                             const QString& ClosingState);
    // Closes ("I") or reopens ("D") the rows of one visit day; their edit stamps stay.
    // Returns the number of rows it changed.
    int UpdateClosing(const VisitDay& day, const QString& MAGDAT, const QString& MAGAID, const QString& ClosingState);
    // The same on the rows of ListDayRowsByClosing.
    // Returns the number of rows it changed.
    int UpdateClosingByCompany(const QString& EXMTYP, const QString& EXMKND, const QString& ORDDAT,
                               const QString& CUSTCD, const QString& MAGDAT, const QString& MAGAID,
                               const QString& ClosingState);
};
