#pragma once
// Statement building blocks for the wide master tables, built from a column list and the
// values in the same order, so that a class and its exchange copy share one list.
#include "platform/db/Query.h"
#include <QStringList>

namespace rows {

// "A, B, C"; with a prefix "P.A, P.B, P.C".
QString columns(const QStringList& cols, const QString& prefix = {});
// The list without the named columns.
QStringList without(QStringList cols, const QStringList& drop);

// INSERT INTO table (cols, audit) VALUES (...). Columns that the table declares
// numeric are converted first, so a bad number fails before anything runs.
void insert(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit);
// UPDATE table SET cols = values, audit; the caller adds the key condition.
void update(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit);


}  // namespace rows
