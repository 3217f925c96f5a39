#pragma once
// The health-risk-appraisal status list: rows, length of service and the sort.
#include <QList>
#include <QString>
#include <QStringList>

namespace tng100 {

// Hire date to examination date as "YY년MM월"; empty without a hire date, for a
// hire date after the examination or a date that is none.
QString ServiceLength(const QString& ipsadt, const QString& orddat);

struct Filters {
    QString from, to, patnum, sbk, typ, knd, seq, cust, sort, direction;
};
// The fifteen cells of each listed visit.
QList<QStringList> LoadAppraisals(const Filters& f);

// A header click: columns 1, 2, 3, 8, 13 and 14 set "ORD", "PNO", "PNM", "DPT",
// "PKG", "CST"; the direction turns on any header cell ("A" -> "D", else "A").
// True when the list is to be read again.
bool SortAfterClick(int col, QString& sort, QString& direction);

// from + "~" + to + " " + workplace + " HRA 현황".
QString SheetTitle(const QString& from, const QString& to, const QString& workplace);

}  // namespace tng100
