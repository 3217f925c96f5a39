#pragma once
// The findings by related disease: the confirmed first rounds with findings of a
// related disease, the findings of all their rounds, and the results of the
// items behind those findings, read and worked out without a window.
#include <QList>
#include <QString>
#include <QStringList>
#include "records/statistics/RIMTONGMT.h"
#include "screens/statistics/StatisticsRules.h"

namespace tng070 {

struct Filters {
    QString from, to, sbk, typ, knd, seq, cust, rel;
    tng::Sort sort;
    TongFilter filter() const;
};

// An item column: code, round and its heading label "name{round차}".
struct Item {
    QString code, round, label;
};
struct Related {
    QList<Item> items;
    // Per examinee: the 13 fixed cells, then one result per item.
    QList<QStringList> rows;
};
Related LoadRelated(const Filters& f);

}  // namespace tng070
