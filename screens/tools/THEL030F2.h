#pragma once
// The immediate-notification reports of the form "THEL030F2", made anew for
// every print: "QuickRep1" one examinee's notification page with a section per
// class that has a result, "QuickRep2" the listed visits of one class at one
// workplace.
#include "screens/tools/HelpRules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace report {
class Form;
}

namespace hel030 {

// What the examinee's page prints: the records' values and the screen's texts.
struct ExamineeReport {
    hel::NoticeReportData data;
    QString ORDDAT;                          // "YYYYMMDD"
    QString custnm, pkgnme;                  // the follow-up panel's workplace and packages
    QString doctorName, stampFile;           // the chosen doctor and his stamp picture
    QString caldat, calnme, telno1, calnm2;  // date told ("YYYYMMDD"), contact, phone, notifier
    QString logoFile;
};

// The cells of a workplace-list line.
enum ListCell { LcNumber, LcOrddat, LcEmpnum, LcPatnme, LcPhone, LcAge, LcSex, LcResult, LcRemark, LcCaldat,
                LcNotifier, ListCells };
// The lines of the list, one per listed visit as the screen numbers them; one
// empty line for none.
QList<QStringList> WorkplaceLines(const QList<hel::NoticeRow>& rows);

struct WorkplaceList {
    QString custnm, className, contact, institution, logoFile;
    QList<QStringList> lines;  // WorkplaceLines
};

// The two reports, empty.
std::unique_ptr<report::Form> MakeNoticeForm();
void FillExamineeReport(report::Form& form, const ExamineeReport& r);
void FillWorkplaceList(report::Form& form, const WorkplaceList& l);

}  // namespace hel030
