#pragma once
// Base fixture of the examinee, workplace and user record tests: plain-SQL rows,
// column reads, and calls of the wide writers from a list of values.
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "support/DbFixture.h"
#include "support/TwoWorkstations.h"
#include <QStringList>
#include <initializer_list>
#include <utility>

class MasterTableTest : public DbTest {
protected:
    // The columns of one row, by name.
    static QStringList row(const QString& database, const QString& table, const QStringList& cols, const QString& where)
    {
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(", "), table, where));
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
    // The declared data columns of a table (audit columns left out).
public:
    static QStringList dataColumns(const QString& table)
    {
        QStringList out;
        for (const db::ColumnDef& c : db::Schema::find(table)->columns())
            if (!QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"}.contains(c.name))
                out << c.name;
        return out;
    }

protected:
    // The texts of a record's fields in declared order.
    static QStringList values(const db::Record& r)
    {
        QStringList out;
        for (const db::Field* f : r.fields())
            out << f->text();
        return out;
    }
};
