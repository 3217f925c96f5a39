/*
 * These are small helpers without shared state, apart from AfterCare, which runs its query once in
 * the constructor and answers each later lookup from memory. CheckupKey ties the two steps
 * together: AfterCare groups its rows by that text, and callers must pass the same text to find
 * them.
 */
#include "screens/statistics/StatisticsRules.h"

#include <QFontMetrics>
#include <QSet>
#include <cmath>
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"

namespace tng {

QString KindLabel(const QString& pkgcod, const QHash<QString, QString>& kindNames, KindWords words)
{
    auto clean = [words](QString name) {
        name.remove(QStringLiteral("검진"));
        if (words == KindWords::CheckupAndTransition)
            name.remove(QStringLiteral("전환기"));
        return name;
    };
    // Characters 4-5 are looked up first and so lead the label: for "A0102" the name of "02" comes
    // before that of "01". A code too short for a part yields an empty part, which is skipped.
    QString label;
    const QString second = pkgcod.mid(3, 2).trimmed();
    if (!second.isEmpty() && kindNames.contains(second))
        label = clean(kindNames.value(second));
    const QString first = pkgcod.mid(1, 2).trimmed();
    if (!first.isEmpty() && kindNames.contains(first)) {
        const QString name = clean(kindNames.value(first));
        label = label.isEmpty() ? name : label + u'+' + name;
    }
    return label;
}

QString Ratio(qint64 visits, qint64 compareVisits)
{
    if (compareVisits <= 0)
        return QStringLiteral("0");
    // 1 visit against 8 is 12.5 and gives "13".
    return QString::number(qint64(std::round(double(visits) / double(compareVisits) * 100.0)));
}

QString ResidentNumber(const QString& resno) { return resno.left(6) + u'-' + resno.mid(6, 7); }

bool IsYear(const QString& text)
{
    if (text.size() != 4)
        return false;
    // Only the digits 0 to 9 pass; QChar::isDigit would also accept the digits of other scripts.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString Commas(qint64 n) { return fmt::Money(n); }
QString Commas(const QString& text) { return fmt::Money(fmt::Whole(text)); }

void Collect(QString& into, const QString& value)
{
    if (into.isEmpty())
        into = value;
    else
        into += QStringLiteral(", ") + value;
}

QString CheckupKey(const RIMTONGMT& rows, int i)
{
    // The bars keep neighbouring values apart: "1" and "23" would otherwise read the same as "12"
    // and "3".
    return rows.PATNUM[i] + u'|' + rows.EXMDAT[i] + u'|' + rows.EXMSBK[i] + u'|' + rows.EXMTYP[i] + u'|' +
           rows.EXMKND[i];
}

AfterCare::AfterCare(const TongFilter& f)
{
    // The map holds indexes into rows_, so rows_ must not be read again afterwards.
    for (int j = 0, m = rows_.SelectAfterCareOfCheckups(f); j < m; ++j)
        ofCheckup_[CheckupKey(rows_, j)] << j;
}

QStringList AfterCare::Names(const QString& checkup, const QString& round, const QString& orddat,
                             const QString& code) const
{
    QStringList names;
    QSet<QString> seen;
    for (const int j : ofCheckup_.value(checkup)) {
        // An empty argument does not filter. An unknown checkup has no rows and gives an empty
        // list.
        if ((!round.isEmpty() && rows_.EXMSEQ[j] != round) || (!orddat.isEmpty() && rows_.ORDDAT[j] != orddat) ||
            (!code.isEmpty() && rows_.JUGCOD[j] != code))
            continue;
        // Code and name count together, so one name under two codes is listed twice.
        const QString factor = rows_.NOXCOD[j] + u'|' + rows_.NOXNME[j];
        if (!seen.contains(factor)) {
            seen.insert(factor);
            names << rows_.NOXNME[j];
        }
    }
    return names;
}

Sort SortAfterClick(const Sort& now, const QString& key)
{
    // The direction flips even when the key changes: from the default "ORD"/"D", a click gives the
    // new key with "A", and a click on another column then gives "D".
    return {key, now.direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A")};
}

void FitHeadings(StringGrid* grid, int headingRows)
{
    const QFontMetrics metrics(grid->font());
    // Columns only grow, so this must run after the base widths are set. Merged headings are
    // passed over, since their text is not confined to one column.
    for (int c = 0; c < grid->colCount(); ++c)
        for (int r = 0; r < headingRows && r < grid->rowCount(); ++r)
            if (grid->columnSpan(r, c) == 1) {
                const int wanted = metrics.horizontalAdvance(grid->cells(c, r)) + 14;
                if (grid->columnWidth(c) < wanted)
                    grid->setColumnWidth(c, wanted);
            }
}

}  // namespace tng
