#pragma once
#include "platform/db/Declare.h"

// Management (after-care) codes of a finding pattern, IMJUDGQT.
// clang-format off
#define IMJUDGQT_COLUMNS(X) X(JUGCOD, T10) X(MANCOD, T10)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGQT, IMJUDGQT_COLUMNS);

class RIMJUDGQT : public IMJUDGQTRecord {
public:
    QVS_FIELD(MANNME);  // the code's name: the two lists only

    int SelectByKey(const QString& JUGCOD, const QString& MANCOD);
    int ListWithNames(const QString& JUGCOD = {}, const QString& MANCOD = {});
    int ListSelectableCodes(const QString& JUGCOD);
    int Insert(const Row& row, const QString& place = {});
    // Deletes one link. The pattern screen detaches codes one by one; an empty
    // MANCOD, which would drop every code of the pattern, is refused (db::DbError).
    int Delete(const QString& JUGCOD, const QString& MANCOD, const QString& place = {});
};
