#pragma once
// Rows of declared tables for record tests: distinct sample values, columns by name.
#include "platform/db/Declare.h"
#include "platform/text/Cp949.h"
#include <QStringList>
#include <initializer_list>
#include <utility>

using ColumnTexts = std::initializer_list<std::pair<const char*, QString>>;

// Sets the named columns of a row; a name the row does not have fails the test program.
template <class Row>
Row& setColumns(Row& row, ColumnTexts given)
{
    for (const auto& [name, value] : given) {
        bool found = false;
        for (const db::RowMember<Row>& m : Row::members())
            if (qstrcmp(m.name, name) == 0) {
                row.*(m.member) = value;
                found = true;
            }
        if (!found)
            throw db::DbError(QStringLiteral("%1 has no column %2").arg(QLatin1String(Row::tableName), QLatin1String(name)));
    }
    return row;
}

// A row whose every column holds "<column in lower case>-<tag>", then the given values.
// Where that is wider than the column, a letter of the column's own and the tag, cut
// to the width, so that the columns still differ.
template <class Row>
Row sampleRow(const QString& tag, ColumnTexts given = {})
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    const db::Table* table = db::Schema::find(QLatin1String(Row::tableName));
    Row row;
    int i = 0;
    for (const db::RowMember<Row>& m : Row::members()) {
        QString v = QString::fromLatin1(m.name).toLower() + QLatin1Char('-') + tag;
        const db::ColumnDef* def = table ? table->column(QLatin1String(m.name)) : nullptr;
        if (def && def->type == db::ColumnDef::Number)
            v = QString::number(i + 1);
        else if (def && def->length > 0 && cp949::byteLength(v) > def->length)
            v = cp949::leftBytes(QLatin1Char(kLetters[i % 62]) + tag, def->length);
        row.*(m.member) = v;
        ++i;
    }
    return setColumns(row, given);
}

// The row's texts in column order.
template <class Row>
QStringList texts(const Row& row)
{
    QStringList out;
    for (const db::RowMember<Row>& m : Row::members())
        out << row.*(m.member);
    return out;
}

template <class Row>
QString columnOf(const Row& row, const char* name)
{
    for (const db::RowMember<Row>& m : Row::members())
        if (qstrcmp(m.name, name) == 0)
            return row.*(m.member);
    throw db::DbError(QStringLiteral("%1 has no column %2").arg(QLatin1String(Row::tableName), QLatin1String(name)));
}
