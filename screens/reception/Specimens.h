#pragma once
// Specimen numbers and tube labels of a visit's laboratory items, callable
// without a window: the collection dialog and the specimen management screen
// share them. A number is 11 characters: the collection date "YYMMDD", the
// class digit ("1" form "A", "4" any other) and a 4-digit serial drawn from the
// code table's counter group "SPN".
#include "screens/reception/TIMD010F1Rules.h"
#include <QList>
#include <QString>
#include <QStringList>

namespace spc {

// The counter row's DTLCOD: form + "YYYYMMDD" + round; the special series
// (form "B", round "2", ticked) puts "A" after the form and drops the date's first digit.
QString CounterCode(const QString& EXMTYP, const QString& date8, const QString& EXMSEQ, bool special);
// The last value a counter row that does not exist yet counts as.
qint64 CounterStart(const QString& EXMTYP, const QString& EXMSEQ, bool special);
QString SpecimenNumber(const QString& date8, const QString& EXMTYP, qint64 serial);
constexpr qint64 MaxSerial = 9999;

// One item row as the grids hold it.
struct ItemRow {
    QString ORDNUM, SPCTYP, SPCNO1, PROTYP;
    bool marked = true;
};

struct CollectResult {
    bool ok = true;
    QString message;      // why nothing was written
    QStringList numbers;  // per row: the number given in this run, else empty
    QList<bool> stored;   // per row: the item row was found and written
};

// Collection: rows in order, skipping those numbered already, unmarked or
// without ORDNUM; the first row collected and each row whose specimen type
// differs from the previous collected row's draw a new number, the others share
// it. Each collected item row gets PROTYP empty, SPCNO1 and SPCDAT = stamp.
// One transaction: a serial past 9999 is refused and nothing is written.
CollectResult Collect(const VisitDay& key, const QString& date8, const QString& stamp, bool special,
                      const QList<ItemRow>& rows);

// Cancel of the marked numbered rows: PROTYP and SPCNO1 empty, SPCDAT = stamp
// (empty in the dialog), in one transaction. The counter is not lowered.
// Returns per row whether its item row was found and cleared.
QList<bool> CancelCollection(const VisitDay& key, const QList<ItemRow>& rows, const QString& stamp);

// ---- Tube labels ----

struct LabelRow {
    bool marked = true;
    QString SPCNO1, EXMCOD;
    QString roomName, specimenName, specimenCode, tubeName, tubeCode;
};
struct Label {
    QString spcnum, barcod, roomnm, spcnme, tubnme;
};
// The items whose presence marks the first tube "+D".
bool IsMarkerItem(const QString& EXMCOD);
// One label per change of tube code over the marked numbered rows (rows before
// the first tube code start none); the marker only on the first label. A name
// a row leaves empty keeps the previous row's.
QList<Label> Labels(const QList<LabelRow>& rows, const QString& marker);

}  // namespace spc
