#pragma once
#include "platform/db/Declare.h"

struct TransmissionFilter;

// Corporation result codes chosen for an examination item of a visit: one row per
// code JUGCOD of the code group that the item master's INSCD2 names, with that
// code's type JUGTYP (reported as the item's flag) and name JUGNME (reported as
// its result). Readers take the first row of SelectByItem's order.
// clang-format off
#define IMEXAMIT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(ORDDAT, T8) X(EXMCOD, T10) X(JUGCOD, T30) X(JUGTYP, T30) X(JUGNME, T200)              \
    X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2)
// clang-format on
QVS_DECLARE_TABLE(IMEXAMIT, IMEXAMIT_COLUMNS);

class IIMEXAMIT : public IMEXAMITRecord {
public:
    int SelectByKey(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& JUGCOD);
    // The examinee's codes on the date, of the item when EXMCOD is given; highest
    // type first, then item and code.
    int SelectByItem(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& unused = {});
    // The codes of every examination date of the transmission window of the filter
    // (the first rounds and their judged second rounds), in one statement; ordered by
    // examinee, date and item, then as SelectByItem.
    int ListForTransmission(const TransmissionFilter& filter);
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // JUGTYP and JUGNME of the row of the whole key.
    int Update(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& JUGCOD,
               const QString& JUGTYP, const QString& JUGNME);
    // The item's codes on the date; JUGCOD narrows only when given. Place "DN".
    int Delete(const QString& PATNUM, const QString& ORDDAT, const QString& EXMCOD, const QString& JUGCOD,
               const QString& place = {});
};
