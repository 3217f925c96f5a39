#pragma once
// The monthly performance: the rows of its four lists, read and worked out
// without a window.
#include <QList>
#include <QString>
#include <QStringList>
#include "records/statistics/RIMTONGMT.h"

namespace tng050 {

// The screen's filters: year "YYYY", month "MM", the four codes, the workplace.
struct Filters {
    QString year, month, sbk, typ, knd, seq, cust;
    TongFilter filter(const QString& from, const QString& to) const;
};

// Grid 1: per package number, kind label, the month's visits and amount, the
// cumulative visits and amount, the ratio, the comparison month's visits and
// amount; the total row "계" last. Empty when nothing was read.
QList<QStringList> LoadPerformance(const Filters& f);
// Grid 2: per kind and package number, label and the twelve months; the total
// row last. Empty when nothing was read.
QList<QStringList> LoadMonthlyCounts(const Filters& f);

// Grids 3 and 4: the type-"01" packages of the period (codes and names, the
// headings of the columns from 7 on) and per workplace its number, code, name,
// address, phone, examinees, package lines and one count per package.
struct WorkplacePackages {
    QStringList codes, names;
    QList<QStringList> rows;
    QStringList workplaceNames;  // code + " " + name of each row, for the progress
};
WorkplacePackages LoadWorkplacePackages(const QString& from, const QString& to, const Filters& f);
// The periods of grids 3 (the month) and 4 (the year to the month).
std::pair<QString, QString> MonthPeriod(const Filters& f);
std::pair<QString, QString> YearPeriod(const Filters& f);

// The label of a row without package: "기        타" for kind "98", else "2차 건강진단".
QString NoPackageLabel(const QString& kind);

}  // namespace tng050
