#pragma once
// The rows a visit owns in the tables beyond its own row and the five whose record
// classes move them themselves (package lines, charge rows, receipts, judgement
// lines, item rows): questionnaires, findings and their backup, X-ray findings,
// added items, details, risk appraisals, outpatient rows, laboratory and job
// results, the clinical memo and the cancer-screening results with their findings.
//
// Neither call opens a transaction: the caller runs them inside its
// db::TransactionScope with the moves of the other tables, so that a failure
// part-way leaves every table as it was.
#include <QString>
#include <vector>
#include "records/visit/VisitKey.h"

namespace visitmoves {

struct OwnedTable {
    const char* name;
    // The rows of one examination date (ORDDAT in the key) or every row of the visit.
    bool byExamDate;
};

const std::vector<OwnedTable>& OwnedTables();

// Moves the visit's rows of day.ORDDAT (every row of the visit in a table without
// ORDDAT in its key) from the reservation date currentEXMDAT to day.EXMDAT. Both
// dates are required (db::DbError otherwise, nothing moved). No stamps.
void MoveOwnedRows(const VisitDay& day, const QString& currentEXMDAT);

// Deletes every row of the visit, whatever its date, from each owned table and
// from the five moved by their own classes; the visit row itself stays.
void DeleteVisitRows(const VisitKey& key);

}  // namespace visitmoves
