/*
 * Publishes the newest data module globally and hands out a fresh statement per call.
 */
#include "app/shell/TQVDATMOD.h"

TQVDATMOD* QVDATMOD = nullptr;

TQVDATMOD::TQVDATMOD(QObject* parent) : QObject(parent)
{
    setObjectName(QStringLiteral("QVDATMOD"));
    QVDATMOD = this;
}

db::Query TQVDATMOD::Query4() { return db::Query(db::Handling::None); }
