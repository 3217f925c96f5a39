#pragma once
// The printed monthly performance: "QuickRep1" the month per package beside the
// year to date and the comparison month, "QuickRep2" the months of the year.
#include <QList>
#include <QStringList>
#include <memory>
#include "platform/report/Form.h"

namespace tng050 {

// The columns of a grid-1 row the month report prints in its four figure
// labels, under "월간실적", "누    계", "( % )" and the comparison year:
// the month's visits, the cumulative visits, the ratio, the comparison month's visits.
inline constexpr int kPrintedFigures[4] = {2, 4, 6, 7};

// The form with both reports. `month` is "YYYY년 MM월", `compareYear` the year
// before; rows are the grids' data rows with their total row, as shown.
std::unique_ptr<report::Form> MakeMonthlyForm();
void FillMonthReport(report::Form& form, const QString& month, const QString& compareYear,
                     const QList<QStringList>& rows);
void FillYearReport(report::Form& form, const QString& title, const QList<QStringList>& rows);

}  // namespace tng050
