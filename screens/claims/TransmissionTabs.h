#pragma once
// Tabs of the special-checkup transmission screen loaded without a window: each
// reads its set once and the per-row look-ups (after-care codes, organ codes)
// once per tab, applies the cell rules and returns the shown cells with the
// values a save needs.
#include "records/visit/VisitKey.h"
#include "screens/claims/CorporationCodes.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

struct TransmissionFilter;

namespace trx {

// The after-care rows of the window's visits.
class AfterCareCodes {
public:
    static AfterCareCodes read(const TransmissionFilter& filter);
    // NOXCOD of the finding on the day, each (code, name) once, by name and code; an
    // empty JUGCOD takes every finding of the day.
    QStringList of(const VisitDay& day, const QString& JUGCOD) const;

private:
    struct Row {
        VisitDay day;
        QString JUGCOD, NOXCOD, NOXNME;
    };
    QList<Row> rows_;
};

// Organ codes: DTLTYP of group "TAG" by code, read once.
QHash<QString, QString> OrganCodes();

// One row of the findings tab: the 24 shown cells and the finding it writes back.
struct FindingLine {
    QStringList cells;
    VisitDay day;
    QString JUGCOD, PATNME;
};
// The findings tab: the running number, the examination date, the care code,
// MANANO, OPENNO and CUSTNO, the resident number, the period, kind, agent, group
// and round codes, the corporation codes and grade, three after-care codes, work
// suitability, the disease and organ codes and the remark.
QList<FindingLine> LoadFindings(const TransmissionFilter& filter, const QString& careCode);

// One row of the workplace tab: the 26 shown cells as loaded, the workplace code
// and whether the row's visits carry a file name.
struct WorkplaceLine {
    QStringList cells;
    QString CUSTCD;
    bool hasFile = false;
};
// The workplace tab: the year of the filter, the care code, the management number
// (SAUPNO + "0" without one), opening number, serial, industry, office and
// inspector codes, name, head, postal code, the address lines joined, telephone,
// fax, the size class from the workers, founding date, workers, the subsidy
// flag "1"/"2" and the file name.
QList<WorkplaceLine> LoadWorkplaces(const TransmissionFilter& filter, const QString& year, const QString& careCode);

// The workplace columns a save writes: only cells that differ (trimmed) from the
// loaded row, so an unedited row writes nothing and derived values stay as
// stored. Numbers without "-" (management and opening numbers, postal code),
// the founding date without "-" and ".", the subsidy flag "1"/"2" as "Y"/"N".
// An edited address beginning with the stored first line keeps that line and
// takes the rest as the second; any other address becomes the first line with
// an empty second. Worker counts that are no whole number throw BadValue naming
// the workplace.
struct WorkplaceChange {
    QString CUSTCD, name;
    QList<std::pair<QString, QString>> values;  // column, value
};
WorkplaceChange WorkplaceChanges(const WorkplaceLine& loaded, const QStringList& shown, const QString& storedADDRS1);
// Every change in one transaction; returns the workplaces written. `progress`
// gets each written change's position (from 1).
int SaveWorkplaceChanges(const QList<WorkplaceChange>& changes, const std::function<void(int)>& progress = {});

// The long result texts (RESLT2) of the window's text items and symptom items.
class ItemTexts {
public:
    static ItemTexts read(const TransmissionFilter& filter);
    QString of(const VisitDay& day, const QString& EXMCOD) const;

private:
    QHash<std::pair<VisitDay, QString>, QString> texts_;  // by the day and EXMCOD
};

// Finding remarks a save writes: the rows whose remark (column 23) differs from
// the loaded one, in one transaction; returns the rows written.
struct FindingRemark {
    VisitDay day;
    QString JUGCOD, REMAK2;
};
QList<FindingRemark> FindingRemarkChanges(const QList<FindingLine>& loaded, const QList<QStringList>& shown);
int SaveFindingRemarks(const QList<FindingRemark>& rows, const std::function<void(int)>& progress = {});

// One row of the examinee tab: the 64 shown cells as loaded and the examinee.
struct ExamineeLine {
    QStringList cells;
    QString RESNUM, PATNME;
};
// The examinee tab: per visit the date, the common workplace cells, the
// resident number and name, the package kinds, the claim and job type, the
// employment and contact cells, the second-round date and the subsidy flag.
QList<ExamineeLine> LoadExaminees(const TransmissionFilter& filter, const QString& careCode);
// The examinee columns a save writes: only cells that differ (trimmed) from the
// loaded row; dates without "-" and ".", the postal code without "-". A hire or
// transfer date that is no date throws BadValue naming the examinee.
struct ExamineeChange {
    QString RESNUM, name;
    QList<std::pair<QString, QString>> values;  // column, value
};
ExamineeChange ExamineeChanges(const ExamineeLine& loaded, const QStringList& shown);
int SaveExamineeChanges(const QList<ExamineeChange>& changes, const std::function<void(int)>& progress = {});

// One row of the results tab: the 21 shown cells and the item as a code save reads it.
struct ResultLine {
    QStringList cells;
    CodedItem item;
};
// The results tab: date, resident number, round, corporation item code, name,
// kind, result (the long text for text items), the shown code's name, class and
// grade, the limits and, when subsidised, the amount and kind; stored codes,
// long texts and the year's "G2101" read once for the tab.
QList<ResultLine> LoadResults(const TransmissionFilter& filter, const QString& careCode);

// One row of the symptom or past-illness tab.
struct ItemLine {
    QStringList cells;
    SymptomCode item;
    QString PATNME;
};
// The symptom tab: items "OY001" and "OY211" with their stored code and
// "(" + round + "차)" + the item's long text.
QList<ItemLine> LoadSymptoms(const TransmissionFilter& filter, const QString& careCode);
// The past-illness tab: visits with item "OY051" and its stored code.
QList<ItemLine> LoadPastIllnesses(const TransmissionFilter& filter, const QString& careCode);
// The symptom codes a save writes: rows whose code (column 7) was changed.
QList<SymptomCode> SymptomChanges(const QList<ItemLine>& loaded, const QList<QStringList>& shown);

// The claim tab, subsidised visits only: kind, kind name, hazard groups (read
// once for the tab), the amounts of both rounds with their total, the year and
// the claim number.
QList<QStringList> LoadClaims(const TransmissionFilter& filter, const QString& careCode, const QString& year);
// The questionnaire tab: body part, question and value ("1" when empty).
QList<QStringList> LoadQuestionnaire(const TransmissionFilter& filter, const QString& careCode);

}  // namespace trx
