#pragma once
// The writes that change several finding lines IMJUDGMT of a visit day together with
// their harmful-agent rows IMJUDGNT and the examinee's one-generation backup
// IHJUDGMT / IHJUDGNT. Each is one call in one transaction: when any statement
// fails, every table is left as it was.
#include <QStringList>
#include <vector>
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/visit/VisitKey.h"

namespace findings {

// The automatic judgement's rewrite: the day's lines and rows are replaced by the
// given ones. A finding code given twice is written once (its first line), a row
// given twice once. Every line and row must name the day, and every part of the day
// must be given (db::DbError before anything runs). Returns the lines written.
// Held says what the day may hold: a run that has just read that the day has no
// lines (or no rows) leaves out their delete. The lines are written by one
// statement, the rows by another.
struct Held {
    bool lines = true, agents = true;
};
int ReplaceDay(const VisitDay& day, const std::vector<IMJUDGMTRow>& lines, const std::vector<IMJUDGNTRow>& agents,
               Held held = {});
// The same for several days in one transaction: each day's lines and rows as
// ReplaceDay takes them, the deletes of up to 50 days and the inserts of up to
// 200 rows in one statement each. Returns the lines written.
struct DayFindings {
    VisitDay day;
    std::vector<IMJUDGMTRow> lines;
    std::vector<IMJUDGNTRow> agents;
    Held held;
};
int ReplaceDays(const std::vector<DayFindings>& days);

// The judgement screen's deletion of the marked lines: the examinee's backup is
// replaced by the day's lines of the codes (every column, REMAK2 included) and their
// rows, then those lines and rows are deleted. A code without a line on the day is
// skipped: nothing of it is backed up or deleted. Returns the lines deleted; an empty
// list of codes changes nothing.
int DeleteWithBackup(const VisitDay& day, const QStringList& JUGCODs);

// The judgement screen's undo: the day's backed-up lines and rows that the live
// tables do not hold are put back, with new audit stamps; lines and rows that exist
// stay as they are, and the backup stays. Returns the lines put back.
int RestoreBackup(const VisitDay& day);

}  // namespace findings
