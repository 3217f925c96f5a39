#pragma once
#include "records/clinical/RIMJUDGMT.h"
#include "records/visit/VisitKey.h"

// Exchange copy of the finding lines IMJUDGMT: the key read, insert and update on
// either database (place "DO" and "DN"), and two report queries over a visit's lines.
// The copy carries every column, REMAK2 included, so a line keeps its second
// remark on the other side.
class RIMJUDGOT : public IMJUDGMTRecord {
public:
    QVS_FIELD(NOXCOD);  // harmful-agent code of a line (ListWithNoxByRelation)
    QVS_FIELD(NOXNME);  // display name PKGNM2 of the agent's package

    // PATNUM to REMARK of the line of the whole key.
    int SelectByKey(const VisitDay& day, const QString& JUGCOD, const QString& place);
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& place);

    // The greatest work-fitness code WOKCOD of the visit's lines, always one row (an
    // empty code when no line qualifies). EXMSEQ and ORDDAT narrow only when given;
    // the package selector "01" takes the lines of package types "01", "09", "10" and
    // "11", "02" every other line, those without a package type too; any other
    // selector every line.
    int MaxWorkCode(const VisitDay& day, const QString& packageSelector, const QString& place = {});
    // The visit day's lines of the related-disease code that carry the harmful agent
    // NOXCOD, with the agent's package name of the row's year in NOXNME; by that name,
    // code, class descending, line name and code.
    int ListWithNoxByRelation(const VisitDay& day, const QString& RELCOD, const QString& NOXCOD);
};
