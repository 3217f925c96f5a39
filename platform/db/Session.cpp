#include "platform/db/Session.h"
#include "platform/db/Errors.h"
#include <algorithm>

namespace db {

PositionalSql toPositional(const QString& sql, bool numbered)
{
    PositionalSql out;
    QStringList distinct;
    bool quoted = false;
    const int n = sql.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            out.sql += c;
            continue;
        }
        if (!quoted && c == QLatin1Char(':') && i + 1 < n && sql[i + 1] == QLatin1Char(':')) {
            out.sql += QLatin1String("::");
            ++i;
            continue;
        }
        if (!quoted && c == QLatin1Char(':') && i + 1 < n &&
            (sql[i + 1].isLetter() || sql[i + 1] == QLatin1Char('_'))) {
            int j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_')))
                ++j;
            const QString name = sql.mid(i + 1, j - i - 1).toUpper();
            if (numbered) {
                int k = distinct.indexOf(name);
                if (k < 0) {
                    distinct << name;
                    out.order << name;
                    k = int(distinct.size()) - 1;
                }
                out.sql += QLatin1Char('$') + QString::number(k + 1);
            } else {
                out.order << name;
                out.sql += QLatin1Char('?');
            }
            i = j - 1;
            continue;
        }
        out.sql += c;
    }
    return out;
}

void ResultSet::start(QStringList columnNames, qsizetype expectedRows)
{
    names = std::move(columnNames);
    cells.clear();
    cells.reserve(names.size() * std::max<qsizetype>(expectedRows, 1));
    rows = 0;
}

void ResultSet::appendUtf8(const char* text, qsizetype bytes)
{
    if (!text || bytes == 0) {
        cells.append(text ? QString::fromUtf8(text, 0) : QString());
        return;
    }
    const qsizetype above = cells.size() - names.size();
    if (above >= 0) {
        const QString& prev = cells.at(above);
        if (prev.size() == bytes) {
            const QChar* p = prev.constData();
            qsizetype i = 0;
            while (i < bytes && static_cast<unsigned char>(text[i]) < 0x80 && p[i].unicode() == text[i])
                ++i;
            if (i == bytes) {
                cells.append(prev);
                return;
            }
        }
    }
    cells.append(QString::fromUtf8(text, bytes));
}

QStringList ResultSet::column(int col) const
{
    QStringList out;
    out.reserve(rows);
    for (qsizetype i = col, n = names.size(); i < cells.size(); i += n)
        out.append(cells[i]);
    return out;
}

QStringList ResultSet::takeColumn(int col)
{
    QStringList out;
    out.reserve(rows);
    for (qsizetype i = col, n = names.size(); i < cells.size(); i += n)
        out.append(std::move(cells[i]));
    return out;
}

const Param* findParam(const Params& params, const QString& name)
{
    for (const Param& p : params)
        if (p.name == name)
            return &p;
    for (const Param& p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

}  // namespace db
