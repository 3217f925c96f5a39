#pragma once
// Pieces the reception's list screens share: code names read once per list,
// the filter combos of the code groups, dates as shown and a grid emptied to
// its heading.
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class StringGrid;

namespace desk {





// The status of a visit as the examinee's history shows it: "A" 예약, "B" 접수,
// "D" 완료, "C" 취소, any other code as stored.
QString HistoryStatusName(const QString& STATUS);

// One hazard row of an examinee's judgement lines.
struct HazardRow {
    QString EXMSEQ, ORDDAT, JUGCOD, NOXTYP, NOXCOD, NOXNME;
};
// The names of the hazard rows of one judgement line (round, its date, finding
// code) and type, each code and name once in the order given, joined with "+";
// withoutBlanks removes every blank from the names.
QString HazardNames(const std::vector<HazardRow>& rows, const QString& EXMSEQ, const QString& ORDDAT,
                    const QString& JUGCOD, const QString& NOXTYP, bool withoutBlanks);

// The kind text of a day's statistics row from its package code: the name of
// the kind in characters 4-5, then "+" and the name of the kind in characters
// 2-3, each without "검진" and "전환기". kindFlag "A" when characters 4-5 hold a
// kind: the row's items then count under the kinds "01" and "02".
struct DayKindText {
    QString text;
    QString kindFlag;
};
DayKindText DayStatisticsKind(const QString& PKGCOD, const QHash<QString, QString>& kindNames);

}  // namespace desk
