#pragma once
// The monthly reservation calendar as plain data: the cells of a month (six week
// blocks of three rows, Sunday to Saturday), the day counts by status read for
// the whole month in one statement, and the cancel of one reservation, callable
// without a window.
#include "screens/reception/TIMD010F1Rules.h"
#include <QHash>
#include <QString>
#include <array>

namespace cal {

constexpr int kColumns = 7;
constexpr int kRows = 18;

// Visits of one day by status.
struct DayCounts {
    int reserved = 0;   // "A"
    int received = 0;   // "B"
    int cancelled = 0;  // "C"
    int completed = 0;  // "D"
};

// One cell: its text, its type ("0" the day number, "1" and "2" the count rows
// of a Monday-to-Saturday block, empty otherwise) and, for a day cell, its date.
struct Cell {
    QString text, type, date;
};

struct Month {
    std::array<std::array<Cell, kRows>, kColumns> cells;  // [column][row]
    int days = 0;
    // The day cell whose day number is `today` (the day of the current month);
    // -1 when the month has no day of that number.
    int todayCol = -1, todayRow = -1;
    const Cell& at(int col, int row) const { return cells[size_t(col)][size_t(row)]; }
};

// The month `year`-`month` with the counts by date ("YYYYMMDD"); count rows
// show only for days that have visits, Sundays never.
Month BuildMonth(int year, int month, const QHash<QString, DayCounts>& counts, int today);

// The counts of every day of the month by status, in one statement.
QHash<QString, DayCounts> CountMonth(int year, int month);

// "YYYY-MM" moved by `delta` months; an unreadable text gives the current month.
QString ShiftMonth(const QString& yyyyMM, int delta);

// The date a click on (col, row) lists: the date of its block's day cell; empty
// for a cell without type or a Sunday.
QString DateOfCell(const Month& m, int col, int row);

// The status names of the day list's side panel ("예약", "접수", "취소", "완료").
QString StatusName(const QString& STATUS);

// ---- Cancel of one reservation ----

enum class CancelResult {
    Cancelled,    // status "C", package lines, added items and answers of the date removed
    NotFound,     // no visit of that key: nothing written
    Paid,         // a paid receipt of the examination date: nothing written
    NotReserved,  // the visit is no longer in status "A": nothing written
};
struct CancelOutcome {
    CancelResult result = CancelResult::NotFound;
    QString STATUS;  // the status the visit had
};
// One transaction: the visit is read inside it, so a visit received meanwhile
// on another workstation is refused instead of being cancelled under the desk.
CancelOutcome CancelReservation(const VisitDay& key);

}  // namespace cal
