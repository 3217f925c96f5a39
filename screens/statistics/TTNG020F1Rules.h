#pragma once
// The examinees per examination item: the count rows and the sheet title.
#include <QList>
#include <QString>
#include <QStringList>
#include "records/statistics/RIMTONGMT.h"

namespace tng020 {

// One item: the seven shown cells (number, name, rounds 1-3, examinees, pairs,
// counts with thousands separators) and the item code the row locator reads.
struct ItemCount {
    QStringList cells;
    QString code;
};
QList<ItemCount> LoadItemCounts(const TongFilter& f, const QString& exmcod);

// from + "~" + to + " " + the four code names and the workplace name, each
// followed by " ", then "검진항목별 인원현황".
QString SheetTitle(const QString& from, const QString& to, const QStringList& names, const QString& workplace);

}  // namespace tng020
