#include "platform/db/Session.h"
#include "platform/db/Errors.h"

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

QStringList ResultSet::column(int col) const
{
    QStringList out;
    out.reserve(rows);
    const qsizetype n = names.size();
    for (qsizetype r = 0; r < rows; ++r)
        out.append(cells[r * n + col]);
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
