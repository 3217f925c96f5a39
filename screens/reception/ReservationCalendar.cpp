/*
 * Lays a month out as a grid with weekday columns and three rows per week: the date, then two
 * lines of visit counts. CountMonth gathers the counts that BuildMonth writes into the cells, and
 * DateOfCell leads from a cell back to its day through the type BuildMonth stored there.
 * CancelReservation withdraws a reserved visit and deletes its dependent rows in one transaction.
 */
#include "screens/reception/ReservationCalendar.h"

#include "app/common/Utilities.h"
#include "platform/core/Today.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMPOLL1T.h"
#include "records/exam/RIMEXAMAT.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"

#include <QDate>

namespace cal {

Month BuildMonth(int year, int month, const QHash<QString, DayCounts>& counts, int today)
{
    Month m;
    m.days = DaysInMonth(month, year);
    // Top row of the current week, moved down by 3 after each Saturday. A 31-day month starting on
    // a Saturday has day 2 in row 3 and day 30 in row 15, so the grid needs 18 rows.
    int block = 0;
    for (int d = 1; d <= m.days; ++d) {
        const QDate date(year, month, d);
        const int col = date.dayOfWeek() % 7;  // Sunday 0 .. Saturday 6
        Cell& day = m.cells[size_t(col)][size_t(block)];
        day.text = QString::number(d);
        day.type = QStringLiteral("0");
        day.date = date.toString(QStringLiteral("yyyyMMdd"));
        // Sundays get a date but no count lines, even when counts holds visits for them.
        if (col != 0) {
            Cell& first = m.cells[size_t(col)][size_t(block + 1)];
            Cell& second = m.cells[size_t(col)][size_t(block + 2)];
            first.type = QStringLiteral("1");
            second.type = QStringLiteral("2");
            const auto found = counts.constFind(day.date);
            // A day without counts keeps its types with empty texts, so DateOfCell still finds its
            // date.
            if (found != counts.constEnd()) {
                const DayCounts& c = *found;
                first.text = QStringLiteral("예:%1/진:%2").arg(c.reserved).arg(c.received);
                second.text = QStringLiteral("완:%1/취:%2").arg(c.completed).arg(c.cancelled);
            }
        }
        if (d == today) {
            m.todayCol = col;
            m.todayRow = block;
        }
        if (col == 6)
            block += 3;
    }
    return m;
}

QHash<QString, DayCounts> CountMonth(int year, int month)
{
    QHash<QString, DayCounts> out;
    const QDate first(year, month, 1);
    if (!first.isValid())
        return out;
    RIMRESVMT r;
    // The range ends on the month's last day: from 20240201, a month on and a day back gives
    // 20240229.
    const int n = r.CountDaysByStatus(first.toString(QStringLiteral("yyyyMMdd")),
                                      first.addMonths(1).addDays(-1).toString(QStringLiteral("yyyyMMdd")));
    for (int i = 0; i < n; ++i) {
        // The entry is created before the status is looked at, so a day with only other codes
        // appears with its counts unchanged.
        DayCounts& c = out[r.ORDDAT[i]];
        const int k = r.COUNT1[i].toInt();
        const QString s = r.STATUS[i];
        if (s == QLatin1String("A"))
            c.reserved += k;
        else if (s == QLatin1String("B"))
            c.received += k;
        else if (s == QLatin1String("C"))
            c.cancelled += k;
        else if (s == QLatin1String("D"))
            c.completed += k;
    }
    return out;
}

QString ShiftMonth(const QString& yyyyMM, int delta)
{
    // Text that is no valid month falls back to today, and delta is then applied to the current
    // month. "2024-12" with 1 gives "2025-01".
    QDate d = QDate::fromString(yyyyMM + QStringLiteral("-01"), QStringLiteral("yyyy-MM-dd"));
    if (!d.isValid())
        d = qvs::today();
    return d.addMonths(delta).toString(QStringLiteral("yyyy-MM"));
}

QString DateOfCell(const Month& m, int col, int row)
{
    if (col <= 0 || col >= kColumns || row < 0 || row >= kRows)
        return {};
    const QString type = m.at(col, row).type;
    if (type.isEmpty())
        return {};
    // The type is the cell's distance from its date row: a click on row 7 with type "1" reads the
    // date from row 6.
    return m.at(col, row - type.toInt()).date;
}

QString StatusName(const QString& STATUS)
{
    if (STATUS == QLatin1String("A"))
        return QStringLiteral("예약");
    if (STATUS == QLatin1String("B"))
        return QStringLiteral("접수");
    if (STATUS == QLatin1String("C"))
        return QStringLiteral("취소");
    if (STATUS == QLatin1String("D"))
        return QStringLiteral("완료");
    return {};
}

CancelOutcome CancelReservation(const VisitDay& k)
{
    CancelOutcome out;
    db::TransactionScope tx;
    RIMRESVMT visit;
    if (visit.SelectByKey(k) <= 0)
        return out;
    out.STATUS = visit.STATUS.text();
    // Checked before the status, so a visit with such receipts is reported as Paid whatever its
    // status.
    if (RIMRECEMT().ListReceipts(k, k.ORDDAT, QStringLiteral("Y"), {}, {}) > 0) {
        out.result = CancelResult::Paid;
        return out;
    }
    if (out.STATUS != QLatin1String("A")) {
        out.result = CancelResult::NotReserved;
        return out;
    }
    // Conditional, so that a reception committed since the read above is not undone.
    if (RIMRESVMT().CancelReserved(k) == 0) {
        // Read again to report the status that stopped the cancellation; if the row has gone, the
        // status read first stays.
        RIMRESVMT now;
        if (now.SelectByKey(k) > 0)
            out.STATUS = now.STATUS.text();
        out.result = CancelResult::NotReserved;
        return out;
    }
    // Dependent rows go only after the status change took effect, and commit() is reached on this
    // path alone.
    RIMRESVPT().Delete(k, {});
    RIMEXAMAT().Delete(k, {});
    // Only the answers of the examination date; an empty date would take every date's.
    if (!k.ORDDAT.isEmpty())
        RIMPOLL1T().Delete(k, {});
    tx.commit();
    out.result = CancelResult::Cancelled;
    return out;
}

}  // namespace cal
