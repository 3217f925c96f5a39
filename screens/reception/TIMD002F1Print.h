#pragma once
// The reception forms of listed reservations: the values of a list row with its
// examinee, filled into the reception print holder's pages, one page per ticked
// check box of the bulk-reservation screen. Plain functions.
#include "platform/report/PageModel.h"
#include "screens/reception/ReceptionPrint.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace imd002 {

// What a list row carries for the print.
struct ListedRow {
    VisitDay day;
    QString PATNME, INSUNO, packageNames;
};

// The check boxes in the order their pages are produced.
const QStringList& PrintBoxes();
// The page of a check box: "건강진단-양식" takes "QuickRep10" for form "A", else "QuickRep2".
QString ReportForBox(const QString& checkBox, const QString& EXMTYP);

// The row's values with its examinee row (read by PATNUM); an examinee not in
// the master leaves its texts empty.
rprint::PrintData GatherListedRow(const ListedRow& row, const QString& CUSTNM, const QString& OPENNO);

// The laid-out pages of the ticked check boxes, in print order.
std::vector<report::Document> ListedPages(const rprint::PrintData& data, const QStringList& tickedBoxes);

}  // namespace imd002
