#pragma once
// Laboratory orders to the hospital system: the examinee's registration row, the
// order read of the queue and the order record posted when the queue lacks it.
#include <QString>

namespace his {

// The specimen type of an order: the hospital mapping's SPCTYP, else "2" for the
// items "L252501" and "L252761" and "1" for every other.
QString SpecimenType(const QString& SPCTYP, const QString& SOUCOD);

struct Order {
    QString PATNUM, ORDDAT, EXMSEQ;
    QString inOut;  // "O" outpatient, "I" inpatient
    QString specimenType, ORDNUM, SOUCOD, SLPCD3, ROMCD3, SPCNO1, SPCOD3;
};
// "O" for the examination type "A", else "I".
QString InOut(const QString& EXMTYP);

// The order record: 23 fields joined by "|", the last eight empty.
QString OrderRecord(const Order& o, const QString& today, const QString& now);

struct Step {
    bool ok = true;    // false: an M error, in `error`
    bool done = false; // the row was registered or the order posted by this call
    QString error;
    QString value;     // the queue record the order read gave
};

// The examinee's registration row unless the queue has them (the text before the
// first "|" of their queue node is not blank); address and phone from the
// examinee's row, empty when there is none.
Step RegisterPatient(const QString& PATNUM, const QString& PATNME, const QString& RESNO);

// The order read of the queue; when its ninth field is blank the order record
// is posted. Not ok when either command gave an M error.
Step QueueOrder(const Order& o, const QString& today, const QString& now);

// The order read alone (also the result download's read).
Step ReadOrder(const Order& o);

}  // namespace his
