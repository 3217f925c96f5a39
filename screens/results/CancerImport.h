#pragma once
// The cancer-screening entry's laboratory import from the hospital system without
// a window: each listed visit's laboratory items read from the hospital's order
// queue into their item rows (progress, result, texts, specimen), the hospital told
// of each result taken, and the panel "L454580" judged from its three sub-items.
// Nothing runs where the hospital link is not active.
#include "records/visit/VisitKey.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace canimp {

// One row of the visit list; a row without a shown date or examinee number is passed over.
struct ListedVisit {
    VisitDay day;
    QString shownDate, PATNME;
};

struct Outcome {
    int items = 0;        // items whose row was written
    QStringList skipped;  // "이름 항목 항목명: why", each item left as it was
    bool stopped = false; // an M error answered with Cancel
};

// The M error box: true (OK) skips the item, false (Cancel) stops the import.
using ErrorAnswer = std::function<bool(const QString& message)>;
// The status text after each item; `row` counts from 1.
using Progress = std::function<void(int row, const QString& text)>;

// Each item's writes run in one transaction before the hospital is told the
// result was taken. An order the queue does not hold leaves its item row as it
// was; a value wider than its column skips the item, named in `skipped`.
Outcome ImportResults(const std::vector<ListedVisit>& visits, const ErrorAnswer& onError, const Progress& progress = {});

}  // namespace canimp
