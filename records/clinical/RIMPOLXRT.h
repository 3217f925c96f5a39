#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Radiation-worker examination form IMPOLXRT: one row per visit and examination
// date ORDDAT with nine free-text answers and the judgement text REMARK. QUE021 is
// the checkup division ("신규" new, any other text periodic).
// clang-format off
#define IMPOLXRT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUE011, T200) X(QUE021, T20) X(QUE031, T200) X(QUE041, T200) X(QUE051, T200) X(QUE061, T200)             \
    X(QUE071, T200) X(QUE081, T200) X(QUE091, T200) X(REMARK, T2000)
// clang-format on
QVS_DECLARE_TABLE(IMPOLXRT, IMPOLXRT_COLUMNS);

class RIMPOLXRT : public IMPOLXRTRecord {
public:
    // Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& place = {});
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The nine answers and REMARK by the row's key; ENTDAT and ENTEID stay.
    int Update(const Row& row);
};
