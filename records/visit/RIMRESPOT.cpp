/*
 * Runs the package-line statements inherited from IMRESVPTStatements under DODN handling, where
 * the caller's place decides which database a call works on.
 */
#include "records/visit/RIMRESPOT.h"
#include "records/visit/VisitRules.h"

using db::Handling;

int RIMRESPOT::SelectByKey(const VisitKey& key, const QString& pkgcod, const QString& place)
{
    return selectByKey(Handling::DODN, key, pkgcod, place);
}

int RIMRESPOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMRESPOT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, true, place);
}
