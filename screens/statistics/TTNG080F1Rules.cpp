// The work-environment measurement list.
#include "screens/statistics/TTNG080F1Rules.h"
#include "app/common/Utilities.h"
#include "records/claims/IIMRESVMT.h"
#include <QRegularExpression>

namespace tng080 {
namespace {
// Digits get their separators; anything else shows as stored.
QString tng080Workers(const QString& text)
{
    const QString t = text.trimmed();
    for (QChar c : t)
        if (!c.isDigit())
            return text;
    return AddThousandsCommas(t);
}
}  // namespace

QString CheckupInterval(const QString& exmtrm, const QString& meaval, const QString& rltcod)
{
    if (exmtrm.trimmed().isEmpty())
        return exmtrm;
    bool measured = false;
    const double value = meaval.trimmed().toDouble(&measured);
    // A measured value decides alone (85 to below 90 keeps the interval); without
    // one the result does.
    if (measured ? value < 90 : rltcod != QStringLiteral("초과"))
        return exmtrm;
    // The number the interval begins with is halved, a unit after it ("12개월") kept.
    const QString t = exmtrm.trimmed();
    static const QRegularExpression leading(QStringLiteral("^(\\d+(?:\\.\\d+)?)(.*)$"));
    const QRegularExpressionMatch m = leading.match(t);
    if (!m.hasMatch())
        return exmtrm;
    return QString::number(m.captured(1).toDouble() / 2, 'g', 15) + m.captured(2);
}

QList<QStringList> LoadMeasurements(const QString& examyy, const QString& exmsbk, const QString& custcd,
                                    const QString& from, const QString& to)
{
    IIMRESVMT r;
    const int n = r.SelectMeasurementReport(examyy, exmsbk, custcd, from, to);
    QList<QStringList> out;
    for (int i = 0; i < n; ++i)
        out << QStringList{QString::number(i + 1), r.FACTNM[i], r.PRONME[i], r.UNINME[i], r.NOXNMK[i],
                           tng080Workers(r.WOKCNT[i]), r.RLTCOD[i],
                           CheckupInterval(r.EXMTRM[i], r.MEAVAL[i], r.RLTCOD[i]), r.CUSTNM[i]};
    return out;
}

QString SheetTitle(const QString& examyy, const QString& workplace)
{
    QString t = examyy + QStringLiteral("년 작업환경측정현황 ");
    if (!workplace.isEmpty())
        t += QLatin1Char('(') + workplace + QLatin1Char(')');
    return t;
}

}  // namespace tng080
