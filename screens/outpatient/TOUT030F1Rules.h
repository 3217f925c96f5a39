#pragma once
// The onset-risk assessment list without a window: the workplaces with assessed
// examinees, the assessed visits of one workplace, the header sort, the sheet
// of the export and the printed list. Reads only.
#include "platform/report/Form.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace out030 {

// The filters of a listing; `partner` compares CUSTCD with the workplaces' parent code CSTCD3.
struct Filter {
    QString fromDate, toDate, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
    bool partner = false;
};

struct Workplace {
    QString CUSTCD, CUSTNM;
    int examinees = 0;  // distinct examinees assessed
};
// One statement.
QList<Workplace> ListWorkplaces(const Filter& f);

// An assessed visit as the list shows it.
struct AssessedVisit {
    QString ORDDAT, PATNUM, PATNME, sex, age, DEPTNM, RSLT51, RSLT61, RSLT71, RSLT81, RSLT82, RSLT83, RSLT84;
};
// The assessed visits of a workplace in the sort's order; sex and age from the resident
// number (calendar years to today), empty when it gives none; a missing ten-year risk "<1".
QList<AssessedVisit> ListVisits(const Filter& f, const QString& CUSTCD, const QString& sortKey,
                                const QString& direction);

// A heading click on the visit list: columns 1, 2, 3 and 6 set the key "ORD", "PNO", "PNM"
// and "DPT"; every heading click flips the direction ("A" to "D", anything else to "A").
// True when the list is read again.
bool SortByHeading(int column, QString& sortKey, QString& direction);

// The printed period: the first and last examination date assessed, else the filter's dates.
std::pair<QString, QString> PrintPeriod(const Filter& f, const QString& CUSTCD);

// The printed list (form "TOUT030F2", report "QuickRep1"); `rows` the cells of the
// visit list's rows, heading excluded.
std::unique_ptr<report::Form> MakeRiskList(const QString& CUSTNM, const QString& fromDate, const QString& toDate,
                                           const QList<QStringList>& rows);

}  // namespace out030
