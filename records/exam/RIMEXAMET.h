#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Analysis-laboratory results IMEXAMET: one row per item of a visit's examination
// date that an analysis laboratory measures (the items of code group "JM2"): the
// laboratory's result RESLT1, the corrected result RESLT2, the analysis date MEDDAT
// and number MEDNUM, the date ACPDAT the laboratory received the item, and the
// confirmation stamp SENDAT ("YYYYMMDD HHMMSS"; empty while the result waits, and
// again after a cancelled confirmation).
// clang-format off
#define IMEXAMET_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)      \
    X(EXMCOD, T10) X(RESLT1, T100) X(RESLT2, T100) X(MEDDAT, T8) X(MEDNUM, T20) X(ACPDAT, T8) X(SENDAT, T15)
// clang-format on
QVS_DECLARE_TABLE(IMEXAMET, IMEXAMET_COLUMNS);

// The laboratory result class. Reads return the row count, or -1 with every field
// as it was; writers return 0, also when no row matches.
class RIMEXAMET : public IMEXAMETRecord {
public:
    // Columns of the visit, examinee, workplace, item row and code row.
    QVS_FIELD(CUSTCD);
    QVS_FIELD(RESNUM);  // the examinee's RESNO
    QVS_FIELD(PATNME);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(EXMNME);  // the code row's DTLNME
    QVS_FIELD(RSTUNT);  // the code row's DTLTXT, shown as the allowed limit
    QVS_FIELD(DTLTYP);
    QVS_FIELD(DTLSEQ);
    QVS_FIELD(RESLT3);  // the item row's current result

    // PATNUM to SENDAT of the row of the visit, ORDDAT and EXMCOD.
    int SelectByItem(const VisitDay& day, const QString& EXMCOD);
    // The laboratory rows of received or judged visits (of workplaces of type "1")
    // whose reception date (DateSelector "ACP") or analysis date (any other) lies from
    // ORDDAT to ORDDT2, both included: waiting (SendSelector "STA") or confirmed (any
    // other); PATNUM, EXMTYP, CUSTCD and EXMCOD narrow where given. Every field. Sort
    // key "ORD" (examination date, workplace, name, examinee, code row order, kind,
    // round), "PNO" (examinee, examination date, ...) or "PNM" (name, examinee, ...),
    // the first column descending unless SortDirection is "A"; another key no order.
    int ListForSending(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMTYP,
                       const QString& CUSTCD, const QString& EXMCOD, const QString& DateSelector,
                       const QString& SendSelector, const QString& SortKey, const QString& SortDirection);
    // PATNUM to MEDNUM of the row, entry stamps; the row waits (SENDAT empty,
    // whatever the row holds). Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // RESLT1, RESLT2, ACPDAT, MEDDAT and MEDNUM of the row by its key; edit stamps.
    // SENDAT stays.
    int Update(const Row& row);
    // SENDAT of the row: the clock for SendMode "INS", empty for any other. No stamps.
    int UpdateSendDate(const VisitDay& day, const QString& EXMCOD, const QString& SendMode);
};
