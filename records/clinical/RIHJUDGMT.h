#pragma once
#include "records/clinical/RIMJUDGMT.h"
#include "records/visit/VisitKey.h"

// Backup of finding lines IHJUDGMT: the lines of an examinee's latest deletion on
// the judgement screen, column for column as they stood (REMAK2 included), so that
// the deletion can be undone; the audit columns tell when and by whom the backup was
// written. One generation per examinee: each deletion first empties the examinee's
// backup (see Findings.h).
// clang-format off
#define IHJUDGMT_COLUMNS(X) IMJUDGMT_COLUMNS(X)
// clang-format on
QVS_DECLARE_TABLE(IHJUDGMT, IHJUDGMT_COLUMNS);

class RIHJUDGMT : public IHJUDGMTRecord {
public:
    // The examinee's backed-up lines; each argument but PATNUM narrows only when
    // given; by RELCOD, EXMSEQ, JUGNME, JUGCOD. Place "DO" and "DN".
    int ListByVisit(const VisitDay& day, const QString& place = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The examinee's whole backup. Place "DN".
    int DeleteByPatient(const QString& PATNUM, const QString& place = {});
};
