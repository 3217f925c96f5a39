#pragma once
// Rules of the examination history screen, without a window: the calculated
// LDL value and the hearing chart's series.
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace hist {

// Total cholesterol - HDL - triglyceride / 5, rounded half up to one decimal;
// nothing when a value is missing, "0" or not a number.
std::optional<QString> LdlValue(const QString& total, const QString& hdl, const QString& triglyceride);

// One audiogram line: its type "1".."4" and the nine results (125 Hz to 8 kHz).
struct AudiogramRow {
    QString type;
    QStringList results;
};
// The chart: series 0-3 the four lines (x 1..9, a result empty, "정상" or not a
// number left out), series 4 the 30 dB reference at all nine positions.
struct HearingChart {
    std::array<QList<QPointF>, 5> series;
};
HearingChart HearingSeries(const QList<AudiogramRow>& rows);

}  // namespace hist
