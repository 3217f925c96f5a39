#pragma once
// Rules and writes of the health-risk-appraisal risk-code screen: the disease
// groups, the application types per group and factor, the list texts, the band
// writes and the rows of its table script.
#include "app/common/SqlScript.h"
#include "records/clinical/RIMOHRAMT.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ima140 {

struct Disease {
    QString code;  // GRPCOD
    QString name;
};
// The eight disease groups in the order of the screen's choice.
const QList<Disease>& Diseases();

// The application types of a group and factor: the name of type "1", "2", ...;
// empty for a pair without types (stored as "0").
QStringList TypeNames(const QString& GRPCOD, const QString& HRACOD);
// The list's text of a stored type; empty for a pair without types or a type it lacks.
QString TypeText(const QString& GRPCOD, const QString& HRACOD, const QString& HRATYP);
// "from~to", or just "from" when `to` is empty.
QString RangeText(const QString& from, const QString& to);

// Adds the band under the next number of its group and factor, drawn and
// inserted under the table's lock in one transaction; returns the number.
QString AddBand(const IMOHRAMTRow& row);
// Rewrites the band of the row's key in one transaction; false, with nothing
// written, when no such band is stored any more.
bool ChangeBand(const IMOHRAMTRow& row);

// Every band by group, factor and number, as "IMOHRAMT.SQL" writes them.
sqlscript::Table BandScript();

}  // namespace ima140
