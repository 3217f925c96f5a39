/*
 * Small grid helpers for the list screens, all counting on row 0 being the heading.
 */
#include "screens/results/ResultLists.h"

#include <QComboBox>
#include "app/common/Utilities.h"
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"
#include "records/master/RIMOCODMT.h"

namespace rlists {

QList<int> MarkedRows(const StringGrid* grid, int markColumn)
{
    QList<int> rows;
    for (int r = 1; r < grid->rowCount(); ++r)
        if (grid->cells(markColumn, r) == GridMark)
            rows << r;
    return rows;
}

// The row count alone is not enough, since a reset grid keeps an empty row 1; its first cell
// decides.
bool HasData(const StringGrid* grid) { return grid->rowCount() > 1 && !grid->cells(0, 1).isEmpty(); }

void ResetGrid(StringGrid* grid, const QStringList& heading)
{
    grid->clearContents();
    grid->resetTo(heading);
    grid->setFixedRows(1);
}

QString CountHeading(const QString& heading, int count)
{
    // replace() works in place, hence the copy; a heading without "(0)" comes back unchanged.
    QString h = heading;
    return h.replace(QStringLiteral("(0)"), u'(' + QString::number(count) + u')');
}

}  // namespace rlists
