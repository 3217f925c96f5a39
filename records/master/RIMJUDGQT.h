#pragma once
#include "platform/db/Record.h"

// Management (after-care) codes of a finding pattern, IMJUDGQT.
class RIMJUDGQT : public db::Record {
public:
    QVS_FIELD(JUGCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(MANNME);

    int SelectByKey(const QString& JUGCOD, const QString& MANCOD);
    int ListWithNames(const QString& JUGCOD = {}, const QString& MANCOD = {});
    int ListSelectableCodes(const QString& JUGCOD);
    int Insert(const QString& JUGCOD, const QString& MANCOD, const QString& place = {});
    // Deletes one link. The pattern screen detaches codes one by one; an empty
    // MANCOD, which would drop every code of the pattern, is refused (db::DbError).
    int Delete(const QString& JUGCOD, const QString& MANCOD, const QString& place = {});
};
