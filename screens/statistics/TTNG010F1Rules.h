#pragma once
// The workplace checkup status: the rows of its four lists, read and worked out
// without a window.
#include <QList>
#include <QString>
#include <QStringList>
#include "records/statistics/RIMTONGMT.h"

namespace tng010 {

// The screen's filters: the period "YYYYMMDD", the four codes, the workplace, the year.
struct Filters {
    QString from, to, sbk, typ, knd, seq, cust, year;
    TongFilter filter() const;
};

// Rows of a list, and how many package cells its widest row carries.
struct Rows {
    QList<QStringList> rows;
    int packageCells = 0;
};

// Tab 1: per workplace its number, name, address, phone, head, industry,
// examinees, men, women, business number, management number, an empty cell, labour
// office, contact and examination period (15 cells), then one cell per package
// ("label:count") over the workplace's own first to last examination date.
Rows LoadWorkplaceExams(const Filters& f);
// Tabs 2 and 3: per measured workplace its number, name, address, phone, head,
// industry name, measurement period, business number and labour office (9 cells);
// with `perPackage` (tab 3) the kind filter applies and the packages' cells of the
// year's checkup season follow.
Rows LoadMeasuredWorkplaces(const Filters& f, bool perPackage);
// Tab 4: per billed special checkup of the workplace: number, employee number,
// name, department, resident number, date, kind label, then package names and
// amount of each round and the total (14 cells).
Rows LoadSpecialCosts(const Filters& f);

}  // namespace tng010
