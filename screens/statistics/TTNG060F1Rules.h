#pragma once
// The yearly findings: the examinees with confirmed findings of a judgement code
// and the finding lines themselves, read and worked out without a window.
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include "records/statistics/RIMTONGMT.h"
#include "screens/statistics/StatisticsRules.h"

namespace tng060 {

struct Filters {
    QString from, to, sbk, typ, knd, seq, cust, jug;
    bool withType = false;  // the judgement type before each finding name
    tng::Sort sort;
    TongFilter filter() const;
};

// A row of the examinee list: its 16 cells, and the judgement date the print reads.
struct ExamineeRow {
    QStringList cells;
    QString jugdat;  // "YYYY-MM-DD", empty without one
};
QList<ExamineeRow> LoadExaminees(const Filters& f);
// The finding lines: number, date of the line's round, number, name, resident
// number, sex, age, employee number, department, finding, measure (11 cells).
QList<QStringList> LoadFindingLines(const Filters& f);

}  // namespace tng060
