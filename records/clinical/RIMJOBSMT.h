#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Civil-servant sheet rows IMJOBSMT, one per visit: the decision RSLTYP ("Y" pass,
// "N" fail, "D" deferred), the hepatitis vaccination need HEPTYP ("Y" needed, "N"
// not), the reason for failing REMARK and for deferring REMAK2. ORDDAT, the visit's
// examination date, is a plain column.
// clang-format off
#define IMJOBSMT_COLUMNS(X)                                                                                 \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)   \
    X(RSLTYP, T1) X(HEPTYP, T1) X(REMARK, T500) X(REMAK2, T500)
// clang-format on
QVS_DECLARE_TABLE(IMJOBSMT, IMJOBSMT_COLUMNS);

class RIMJOBSMT : public IMJOBSMTRecord {
public:
    // Place "DO".
    int SelectByKey(const VisitKey& key, const QString& place = {});
    int Insert(const Row& row, const QString& place = {});
    // ORDDAT, RSLTYP, HEPTYP, REMARK and REMAK2 of the visit's row.
    int Update(const Row& row, const QString& place = {});
    int Delete(const VisitKey& key, const QString& place = {});
    // The decisions of the visits examined from ORDDAT to ORDDT2 ("YYYYMMDD"), by visit key.
    int ListByExamDates(const QString& ORDDAT, const QString& ORDDT2, const QString& place = {});
};
