#pragma once
// The work-environment measurement list: rows and the checkup interval rule.
#include <QList>
#include <QString>
#include <QStringList>

namespace tng080 {

// The interval, halved when the measured value is 90 or more; without a
// measured value, when the result is "초과"; the half without trailing zeros (12 -> "6", 3 -> "1.5"), a
// unit after the number kept ("12개월" -> "6개월"). An empty interval stays
// empty and one that begins with no number stays as stored; a measured value
// that is no number counts as none.
QString CheckupInterval(const QString& exmtrm, const QString& meaval, const QString& rltcod);

// The nine cells of each row: number, factory, process, unit place, factor,
// workers (thousands separators), result, interval, workplace.
QList<QStringList> LoadMeasurements(const QString& examyy, const QString& exmsbk, const QString& custcd,
                                    const QString& from, const QString& to);

// The sheet title: year + "년 작업환경측정현황 ", then "(" + workplace + ")" when named.
QString SheetTitle(const QString& examyy, const QString& workplace);

}  // namespace tng080
