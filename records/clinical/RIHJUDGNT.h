#pragma once
#include "records/clinical/RIMJUDGNT.h"
#include "records/visit/VisitKey.h"

// Backup of harmful-agent rows IHJUDGNT: the rows of the lines in the examinee's
// backup IHJUDGMT, column for column; the audit columns are the backup's own.
// clang-format off
#define IHJUDGNT_COLUMNS(X) IMJUDGNT_COLUMNS(X)
// clang-format on
QVS_DECLARE_TABLE(IHJUDGNT, IHJUDGNT_COLUMNS);

class RIHJUDGNT : public IHJUDGNTRecord {
public:
    // The backed-up rows of the visit day, of one line when JUGCOD is given; each
    // distinct row once, by name and code. Place "DO" and "DN".
    int ListByJudgement(const VisitDay& day, const QString& JUGCOD, const QString& place = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The examinee's whole backup of rows. Place "DN".
    int DeleteByPatient(const QString& PATNUM, const QString& place = {});
};
