#pragma once
// The student checkup statistics: the table's headings and row labels, the
// checks of the school before the listing, and the confirmed student visits.
#include <QList>
#include <QString>
#include <QStringList>

namespace tng040 {

// A text of the statistics table with the cells it spans.
struct TableLabel {
    int row, col, rowSpan, colSpan;
    QString text;
};
// Header rows 0-1 and the row labels of rows 2 to 42 in columns 0 to 2.
const QList<TableLabel>& StatisticsTableLabels();
constexpr int kTableRows = 43, kTableColumns = 8;

// Before the listing: a school code, then its name (filled by the look-up).
// Empty when both are there, else the message.
QString SchoolMessage(const QString& code, const QString& name);

struct Filters {
    QString from, to, sbk, typ, knd, seq, school, sort, direction;
};
// One row per confirmed visit of the school, 33 cells as the listing lays them
// out (the first three shown); a second round takes the package of its latest
// first round.
QList<QStringList> LoadStudentVisits(const Filters& f);
constexpr int kListColumns = 33;

}  // namespace tng040
