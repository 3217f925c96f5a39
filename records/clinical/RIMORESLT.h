#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Outpatient onset-risk results IMORESLT, one row per visit and examination date:
// metabolic-syndrome finding RSLT11, classes of blood pressure RSLT21, glucose
// RSLT31 and the four lipids RSLT41..RSLT44, the KOSHA class RSLT51, the ten-year
// risk RSLT61, the ESH-ESC class RSLT71 and four relative onset risks RSLT81..RSLT84.
// A visit counts as assessed when its RSLT51 is not empty.
// clang-format off
#define IMORESLT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(RSLT11, T100) X(RSLT21, T100) X(RSLT31, T100) X(RSLT41, T100) X(RSLT42, T100) X(RSLT43, T100)            \
    X(RSLT44, T100) X(RSLT51, T100) X(RSLT61, T20) X(RSLT71, T100) X(RSLT81, T20) X(RSLT82, T20) X(RSLT83, T20) \
    X(RSLT84, T20)
// clang-format on
QVS_DECLARE_TABLE(IMORESLT, IMORESLT_COLUMNS);

// The assessed visits of the three queries: received or judged visits ("B", "D")
// examined from ORDDAT to ORDDT2 with a result whose RSLT51 is not empty, narrowed
// by each key part that is given and by the visit's workplace CUSTCD.
class RIMORESLT : public IMORESLTRecord {
public:
    QVS_FIELD(ORDDT2);  // last examination date of a range
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(JIKJNM);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTNM);

    int SelectByKey(const VisitDay& day);
    // Per workplace of type "1": CUSTCD, CUSTNM and in PATNUM the number of distinct
    // examinees assessed, by name and code. With a partner flag, a given CUSTCD is
    // the parent code CSTCD3 of the workplaces counted instead of the visit's own.
    int CountByWorkplace(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                         const QString& partnerFlag);
    // The first and last examination date of the assessed visits as one-element arrays
    // ORDDAT and ORDDT2; always 1, both empty when no visit is assessed.
    int SelectDateRange(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD);
    // The assessed visits with examinee and workplace (type "1"), whatever the
    // resident number. Sort "ORD", "PNO", "PNM", "DPT", "TIM"; direction "A" ascending,
    // any other descending; another sort key orders nothing.
    int ListByWorkplace(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& sort,
                        const QString& direction);

    // Place "DN": the copy database G_DbNameCopy.
    int Insert(const Row& row, const QString& place = {});
    // RSLT11..RSLT84 of the row with the row's key, on the current database whatever
    // the place.
    int Update(const Row& row, const QString& place = {});
    // The rows in one statement: a visit day without a row gets it as Insert writes
    // it, one with a row RSLT11..RSLT84 as Update writes them (at most
    // kKeyRowsPerStatement rows, of distinct keys). On the current database.
    int InsertOrUpdate(const std::vector<Row>& rows);
    // Place "DN": the copy database G_DbNameCopy.
    int Delete(const VisitDay& day, const QString& place = {});
};
