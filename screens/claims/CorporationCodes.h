#pragma once
// The corporation result codes of the transmission screen's results and symptom
// tabs without a window: the codes stored for the items of a query read once and
// shown per row, the choice stored with the item row's grade, the batch that
// gives every item the first code of grade "1", and the symptom codes. Each save
// and the batch are one transaction: a failure writes nothing.
#include "records/visit/VisitKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

struct TransmissionFilter;

namespace trx {

struct StoredCode {
    QString JUGCOD, JUGNME, JUGTYP;
};

// The first stored code (highest grade) of each item of the window's visits.
class StoredCodes {
public:
    static StoredCodes read(const TransmissionFilter& filter);
    const StoredCode* of(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD) const;

private:
    QHash<QString, StoredCode> first_;
};

// Name (column 12), grade (14) and code (35) of a results row: grade "1" for
// "HA001" and "HA002"; the stored code of an item with a code group; the query's
// flag JUGTYP for an item without one.
struct ShownCode {
    QString name, grade, code;
    friend bool operator==(const ShownCode&, const ShownCode&) = default;
};
ShownCode ShownCodeOf(const QString& EXMCOD, const QString& INSCD2, const QString& JUGTYP, const StoredCode* stored);

// A results row as the save reads it.
struct CodedItem {
    VisitDay day;
    QString EXMCOD, PATNME;
    QString INSCD2;                // the item's code group; rows without one are passed over
    QString JUGCOD, JUGNME, JUGTYP;  // the chosen code, empty for none
};
// Reports a written row: its position in the list (from 1).
using CodeProgress = std::function<void(int position)>;
// READTP := the grade; the chosen code inserted or its grade and name updated, or
// every stored code of the item removed when none is chosen. Returns the rows written.
int SaveChosenCodes(const QList<CodedItem>& rows, const CodeProgress& progress = {});
// As SaveChosenCodes with each item's first code in use of grade "1" of its group
// (groups read once each); an item whose group has none gets an empty READTP and
// loses its stored codes.
int AssignFirstCodes(const QList<CodedItem>& rows, const CodeProgress& progress = {});

struct SymptomCode {
    VisitDay day;
    QString EXMCOD, INSCOD;
};
// SPCOD2 := INSCOD of each row's item.
int SaveSymptomCodes(const QList<SymptomCode>& rows, const CodeProgress& progress = {});

}  // namespace trx
