#include "records/visit/RIMRESPOT.h"
#include "records/visit/VisitKeyParams.h"

using db::Handling;

int RIMRESPOT::SelectByKey(QVS_VISIT_KEY_PARAMS, const QString& pkgcod, const QString& place)
{
    return selectByKey(Handling::DODN, QVS_VISIT_KEY_ARGS, pkgcod, place);
}

int RIMRESPOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMRESPOT::Update(const Row& row, const QString& place)
{
    return update(Handling::DODN, row, true, place);
}
