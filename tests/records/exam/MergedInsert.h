#pragma once
// For the exam fixtures: a row written with plain SQL from default columns and the
// columns a test gives.
#include <QStringList>
#include <cstring>
#include <utility>
#include <vector>
#include "platform/db/Databases.h"
#include "platform/db/Schema.h"
#include "support/Rows.h"

namespace examtest {

using Columns = std::vector<std::pair<const char*, QString>>;

// Inserts the default columns, each replaced by a given value of its name, and the
// other given columns; a non-empty value of a column the table declares numeric is
// bound as a number.
inline void insertMerged(const QString& table, Columns cols, ColumnTexts given, const QString& database = "QVSOCSD")
{
    for (const auto& [name, value] : given) {
        bool found = false;
        for (auto& c : cols)
            if (std::strcmp(c.first, name) == 0) {
                c.second = value;
                found = true;
            }
        if (!found)
            cols.emplace_back(name, value);
    }
    const db::Table* t = db::Schema::find(table);
    QStringList names, marks;
    db::Params params;
    for (const auto& [name, value] : cols) {
        const QString n = QLatin1String(name);
        names << n;
        marks << ":" + n;
        params.push_back(
            {n, t && t->isNumeric(n) && !value.isEmpty() ? db::Value::numeric(value) : db::Value::fromText(value)});
    }
    db::Databases::session(database).execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")), params);
}

}  // namespace examtest
