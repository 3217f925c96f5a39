#pragma once
// Read-only list grids: the header row over the rows read, hidden columns for
// the values a row carries, and the count in a header cell.
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <Qt>
#include <functional>
#include <utility>
#include <vector>
#include "app/kit/DropElsewhere.h"

class StringGrid;

namespace kit {

// The header row over one blank row, `cols` columns of which those past the
// headers are hidden, the given widths, whole rows selected, no editing.
void PrepareListGrid(StringGrid* g, const QStringList& headers, const QList<int>& widths, int cols);
// A read-only list grid emptied to its header row over one blank row: `cols`
// columns, those past the headers hidden, whole rows selected (one row at a
// time with `oneRow`), no editing.
void ResetListGrid(StringGrid* g, const QStringList& headers, int cols, bool oneRow = false);
// The header row over one empty row: `cols` columns, those past the headers
// hidden; selection and editing as the grid has them.
void HeadGrid(StringGrid* g, const QStringList& headers, int cols);
// Aligns the given columns' cells below the header.
void AlignColumns(StringGrid* g, const QList<int>& cols, Qt::Alignment a);
// Empties a list grid to one blank row under the header "prefix(0)"; then sizes it
// for n rows and writes the count there ("prefix(n)"); false for none.
bool SizeListGrid(StringGrid* g, int nameCol, const QString& prefix, int n);
// As SizeListGrid, for a list that writes every column of each of its rows with
// FillListRows: rows 1..n keep their cells for it to write over rather than being
// dropped and made again. The current cell and the selection end as after
// SizeListGrid; with no rows the grid is emptied as there.
bool RelistGrid(StringGrid* g, int nameCol, const QString& prefix, int n);
// Writes rows 1..n of a grid sized for them in one pass: grid row r + 1 takes
// `row(r)` with the running number r + 1 in column 0, each cell aligned as
// `align` says for its column (as AlignColumns). The grid's model is silent and
// its painting held meanwhile; the view hears of the whole block once.
void FillListRows(StringGrid* g, int n, const std::function<const QStringList&(int)>& row,
                  const QHash<int, Qt::Alignment>& align = {});
// The same for rows made beforehand, rows[r] into grid row r + 1, their texts
// taken rather than copied (each row is left with the texts its grid row had).
void FillListRows(StringGrid* g, std::vector<QStringList>& rows, const QHash<int, Qt::Alignment>& align = {});
// As FillListRows with each row's texts taken rather than copied: row(r) is left
// with the texts grid row r + 1 had.
void TakeListRows(StringGrid* g, int n, const std::function<QStringList&(int)>& row,
                  const QHash<int, Qt::Alignment>& align = {});
// A list of lines shown again: each line's `cells` written into rows 1..n of a
// grid sized for them (RelistGrid) by TakeListRows, then the texts the grid's
// cells had and `replaced`, the lines of the list before, whose texts they share,
// freed on another thread (DropElsewhere). The lines keep no cells.
template <class Line>
void TakeListLines(StringGrid* g, std::vector<Line>& lines, QStringList Line::*cells, std::vector<Line> replaced,
                   const QHash<int, Qt::Alignment>& align = {})
{
    TakeListRows(g, int(lines.size()), [&lines, cells](int i) -> QStringList& { return lines[size_t(i)].*cells; },
                 align);
    std::vector<QStringList> before;
    before.reserve(lines.size());
    for (Line& l : lines)
        before.push_back(std::exchange(l.*cells, {}));
    DropElsewhere(std::make_pair(std::move(replaced), std::move(before)));
}
// A list whose rows `choose` loads when its current row changes; a click on the
// current row loads it again, unless that click's own press made it current and
// so loaded it already. After a change the next click should load it again for
// (the screen's page), forget() which row the last change loaded. Owned by
// `owner`, whose life bounds the connections.
class RowChooser : public QObject {
public:
    RowChooser(StringGrid* g, QObject* owner, std::function<void()> choose);
    void forget() { loaded_ = -1; }

private:
    int loaded_ = -1;
};

// The alignment of each column in `cols`, for FillListRows.
QHash<int, Qt::Alignment> ColumnAlignment(const QList<int>& cols, Qt::Alignment a,
                                          QHash<int, Qt::Alignment> into = {});

}  // namespace kit
