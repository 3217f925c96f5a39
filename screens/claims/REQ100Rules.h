#pragma once
// The labour-office data without a window: the status of each workplace and
// the summary per industry group with their headings, the workplaces behind a
// group with their industry names read once, and the industry code given to
// marked workplaces in one transaction.
#include "records/claims/RIMTONGMT2.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace req100 {

enum class Tab { Status, Summary };

// The 20 headings of the status tab and the 15 of the summary (the agent groups
// of D and E named differently); the count columns "사업장명(0)" and "산업별(0)".
QStringList StatusHeadings();
QStringList SummaryHeadings();
// "YYYYMMDDYYYYMMDD" as "YYYY-MM-DD ~ YYYY-MM-DD".
QString PeriodText(const QString& ORDDAT);

// One row per workplace: number, name, head, address, telephone, industry, period,
// the counts and the nine agent groups.
QList<QStringList> LoadStatus(const LabourOfficeFilter& filter);

// One row per industry group (name, workplaces, counts, groups), its group code
// beside it, and the total row: "계" and the sum of the workplaces with ",".
struct Summary {
    QList<QStringList> rows;
    QStringList groups;
    QStringList total;
};
// A workplace count that is no whole number throws trx::BadValue naming the group.
Summary LoadSummary(const LabourOfficeFilter& filter);

// A workplace behind a group: number, name, industry code and name.
struct ListedWorkplace {
    QStringList cells;
    QString CUSTCD, CUSTYP;
};
// "ZA1" (and the total row's empty code) asks for the workplaces of no group.
QList<ListedWorkplace> LoadWorkplaceList(const LabourOfficeFilter& filter, const QString& group);

// INDCOD and INDNME of every workplace in one transaction: a failure writes
// nothing. `progress` gets each position (from 1).
int UpdateIndustry(const QList<ListedWorkplace>& workplaces, const QString& INDCOD, const QString& INDNME,
                   const std::function<void(int)>& progress = {});

// The sheet's title: from + " ~ " + to (as "YYYY-MM-DD") + the tab's words.
QString SheetTitle(Tab tab, const QString& from, const QString& to);

}  // namespace req100
