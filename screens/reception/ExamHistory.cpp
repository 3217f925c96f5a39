/*
 * Works on result texts alone: one rule derives a value from three of them, the other collects
 * chart points and drops what cannot be read as a number.
 */
#include "screens/reception/ExamHistory.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"
#include <QRegularExpression>

namespace hist {

std::optional<QString> LdlValue(const QString& total, const QString& hdl, const QString& triglyceride)
{
    dec::Exact v[3];
    const QString in[3] = {total, hdl, triglyceride};
    for (int i = 0; i < 3; ++i) {
        const auto n = dec::Exact::parse(in[i]);
        if (!n || n->isZero())
            return std::nullopt;
        v[i] = *n;
    }
    // 200, 50 and 150 give 200 - 50 - 30 = 120.
    return (v[0] - v[1] - v[2] / 5).text(1);
}

HearingChart HearingSeries(const QList<AudiogramRow>& rows)
{
    HearingChart c;
    for (const AudiogramRow& r : rows) {
        const int t = r.type.toInt();
        if (t < 1 || t > 4)
            continue;
        QList<QPointF>& s = c.series[t - 1];
        // A later row of the same type replaces the earlier one's points instead of adding to
        // them.
        s.clear();
        for (int i = 0; i < r.results.size() && i < 9; ++i) {
            const QString v = r.results[i].trimmed();
            bool ok = false;
            const double db = v.toDouble(&ok);
            if (v.isEmpty() || v == QStringLiteral("정상") || !ok)
                continue;
            // x comes from the result's place in the list, so a skipped result leaves its position
            // free.
            s << QPointF(i + 1, db);
        }
    }
    for (int x = 1; x <= 9; ++x)
        c.series[4] << QPointF(x, 30);
    return c;
}

}  // namespace hist
