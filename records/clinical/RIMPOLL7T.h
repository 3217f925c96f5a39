#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Life-transition assessments IMPOLL7T: per visit and examination date ORDDAT one
// row per section QUETYP ("1" smoking, "2" drinking, "3" exercise, "4" and "9"
// nutrition, "5" obesity, "6" and "7" depression, "8" cognitive impairment). QUEVAL
// holds one digit per question ("0" unanswered), QVALUE the section's score; the
// measurements HEIGHT, WEIGHT, WAISTV and BMIVAL are written on section "5" only.
// clang-format off
#define IMPOLL7T_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(QUETYP, T2) X(HEIGHT, T10) X(WEIGHT, T10) X(WAISTV, T10) X(BMIVAL, T10) X(QUEVAL, T30) X(QVALUE, T10)
// clang-format on
QVS_DECLARE_TABLE(IMPOLL7T, IMPOLL7T_COLUMNS);

class RIMPOLL7T : public IMPOLL7TRecord {
public:
    int SelectByKey(const VisitDay& day, const QString& QUETYP);
    // Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // The measurements, QUEVAL and QVALUE by the row's key.
    int Update(const Row& row);
    // The visit's sections; ORDDAT and QUETYP filter only when given. Place "DN".
    int Delete(const VisitDay& day, const QString& QUETYP, const QString& place = {});
};
