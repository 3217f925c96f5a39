#pragma once
// Chest X-ray readings: the reading text of the item row and its findings,
// written for the marked visits, each pass in one transaction (a failure
// writes nothing). Callable without a window.
#include "screens/results/ResultFiles.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace xray {

constexpr const char* kItem = "G2101";
constexpr const char* kNormalCode = "X01";

struct Visit {
    VisitDay key;
    QString name;  // for the status line
};
struct Finding {
    QString type, name, code;
};
using VisitProgress = std::function<void(int index, const Visit& v)>;

// The reading into RESLT2 of each visit's item row; with a finding code, the
// item's findings replaced by that one finding (none when the reading is empty).
void StoreReading(const QList<Visit>& visits, const QString& item, const QString& reading, const Finding& finding,
                  const VisitProgress& progress = {});
// "특이소견없음" with the finding "X01" for the visits without another finding;
// a visit with a finding other than "X01" keeps its reading and findings.
// Returns the visits written.
int SaveNormal(const QList<Visit>& visits, const QString& item, const VisitProgress& progress = {});
// Empties the reading and removes "X01" (visits without a number are passed over).
void CancelNormal(const QList<Visit>& visits, const QString& item, const VisitProgress& progress = {});

// The finding codes stored for the visit's item when it is the chest X-ray;
// none for another item or a visit without a number.
QSet<QString> StoredFindings(const VisitDay& v, const QString& item);

// The reading conversion file: the title line and one reading a line, twelve
// fields, each trimmed.
QList<QStringList> ReadConversionFile(const QString& text);
// The conversion check of one reading: kind padded to two characters, "///"
// back to "," in the item, reading and remark.
void CheckConversionRow(QStringList& row);

}  // namespace xray
