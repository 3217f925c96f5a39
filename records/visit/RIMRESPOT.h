#pragma once
#include "records/visit/RIMRESVPT.h"
#include "records/visit/VisitKey.h"

// Exchange copy of the package lines: a line read, inserted and updated on either
// database. The field-database exchange lists the source visit's lines with
// RIMRESVPT.ListForExchange on its read place, reads each on its write place with
// SelectByKey and writes it with Insert or Update, EXAMYY included.
class RIMRESPOT : public IMRESVPTStatements {
public:
    // PATNUM to ORDDAT of the line. Place "DO" and "DN".
    int SelectByKey(const VisitKey& key, const QString& PKGCOD, const QString& place);
    // Every column of the row; entry and edit stamps of the copy. Place "DO" and "DN".
    int Insert(const Row& row, const QString& place);
    // PKGNME to EXAMYY of the row by its key; edit stamps of the copy, ENTDAT and
    // ENTEID kept. Place "DO" and "DN".
    int Update(const Row& row, const QString& place);
};
