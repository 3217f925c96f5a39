#pragma once
// Pieces the reception's list screens share: code names read once per list,
// the filter combos of the code groups, dates as shown and a grid emptied to
// its heading.
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class QComboBox;
class StringGrid;

namespace desk {

// Names by code of one code group, read once for a whole list.
QHash<QString, QString> CodeNames(const QString& group);

// Each combo with "선택하세요!!!" (no code) first and then the codes of its group;
// a group without codes leaves its combo empty.
void FillCodeFilters(std::initializer_list<std::pair<QComboBox*, const char*>> combos);

// "YYYYMMDD" as "YYYY-MM-DD"; any other text as it is.
QString ListDate(const QString& yyyymmdd);

// The heading row and one empty row.
void ResetListGrid(StringGrid* grid, const QStringList& heading);

}  // namespace desk
