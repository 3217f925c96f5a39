#pragma once
#include "app/excel/ExcelExport.h"
// Pieces the judgement and re-examination list screens share: the marked rows,
// code names read once per list, the filter combos of the code groups,
// dates as shown and a grid reset to its heading.
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>

class QComboBox;
class StringGrid;

namespace rlists {

// Data rows (from row 1) whose mark column holds the mark, top to bottom.
QList<int> MarkedRows(const StringGrid* grid, int markColumn);
bool HasData(const StringGrid* grid);

// The heading row and one empty row; the row count shown in column `countColumn`.
void ResetGrid(StringGrid* grid, const QStringList& heading);
// The heading text with its "(0)" replaced by the count.
QString CountHeading(const QString& heading, int count);

}  // namespace rlists

namespace rlists {
using excel::SheetCell;
using excel::WriteSheet;
}  // namespace rlists
