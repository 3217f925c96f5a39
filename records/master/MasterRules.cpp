/*
 * Holds the year, sorting and delete key rules that the master record classes share. The first
 * three functions only turn text into text; whereKeyRun checks the pattern of given key parts
 * completely before it appends anything to the query.
 */
#include "records/master/MasterRules.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include <algorithm>
#include <vector>

namespace master {

QString packageYear(const QString& applicationYear)
{
    // "23" and " 23 " both give "2023"; text of any other length is passed through trimmed.
    const QString y = applicationYear.trimmed();
    return y.size() == 2 ? QStringLiteral("20") + y : y;
}

QString packageYearOf(const db::Dialect& d, const QString& column)
{
    return d.concat({QStringLiteral("'20'"), column});
}

QString keysInDirection(const QString& keys, const QString& direction)
{
    // For "CUSTCD, PKGCOD" any direction but "A" gives "CUSTCD DESC, PKGCOD".
    QStringList items = db::splitTopLevel(keys);
    if (direction != QLatin1String("A") && !items.isEmpty())
        items[0] += QStringLiteral(" DESC");
    return items.join(QStringLiteral(", "));
}

void whereKeyRun(db::Query& q, const char* table, const char* opening, std::initializer_list<KeyPart> parts,
                 int required, std::initializer_list<int> widths)
{
    const std::vector<KeyPart> p(parts);
    // Counting starts after the required parts, so an empty one of those does not shorten the run.
    int run = required;
    while (run < int(p.size()) && !p[size_t(run)].second.isEmpty())
        ++run;
    bool gap = false;
    for (size_t i = size_t(run); i < p.size(); ++i)
        gap = gap || !p[i].second.isEmpty();
    // With one required part and the values "A", "", "C" the run stops at 1 and the third part is
    // a gap, so the delete is refused even if 1 is an allowed width. Dropping the gap silently
    // would delete more rows than the caller named.
    if (gap || std::find(widths.begin(), widths.end(), run) == widths.end()) {
        QStringList missing;
        for (const KeyPart& k : p)
            if (k.second.isEmpty())
                missing << QLatin1String(k.first);
        throw db::DbError(QStringLiteral("%1: delete refused, key part %2 is empty")
                              .arg(QLatin1String(table), missing.join(QStringLiteral(", "))));
    }
    const db::Table* t = db::Schema::find(QLatin1String(table));
    bool first = true;
    auto line = [&](const QString& cond) {
        q << (first ? QStringLiteral(" WHERE ") : QStringLiteral("   AND ")) + cond;
        first = false;
    };
    if (opening)
        line(QLatin1String(opening));
    for (int i = 0; i < run; ++i) {
        const QString col = QLatin1String(p[size_t(i)].first);
        line(QStringLiteral("%1 = :%1").arg(col));
        // Number columns are bound as numbers; a table or column the schema does not know falls
        // back to text.
        if (const db::ColumnDef* def = t ? t->column(col) : nullptr; def && def->type == db::ColumnDef::Number)
            q.bindValue(col, def->number(p[size_t(i)].second));
        else
            q.bind(col, p[size_t(i)].second);
    }
}

}  // namespace master
