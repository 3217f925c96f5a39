#pragma once
// Tabs of the special-checkup transmission screen loaded without a window: each
// reads its set once and the per-row look-ups (after-care codes, organ codes)
// once per tab, applies the cell rules and returns the shown cells with the
// values a save needs.
#include "records/visit/VisitKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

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

}  // namespace trx
