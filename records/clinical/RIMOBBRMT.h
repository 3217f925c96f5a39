#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Outpatient result-sheet texts IMOBBRMT, one row per visit and examination date:
// the guidance texts RLTTX1..RLTTX4 (metabolic syndrome, hypertension,
// dyslipidaemia, diabetes) and REMARK, RLTTXT, RLTTX5, all long texts written by
// the outpatient screen's own statements and read by ReadTextIMOBBRMT.
// clang-format off
#define IMOBBRMT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(REMARK, L) X(RLTTXT, L) X(RLTTX1, L) X(RLTTX2, L) X(RLTTX3, L) X(RLTTX4, L) X(RLTTX5, L)
// clang-format on
QVS_DECLARE_TABLE(IMOBBRMT, IMOBBRMT_COLUMNS);

// The key read reads the current database; the writers send place "DN" to the copy
// database G_DbNameCopy.
class RIMOBBRMT : public IMOBBRMTRecord {
public:
    // The seven key fields of the row, nothing else.
    int SelectByKey(const VisitDay& day);
    // The key-only row; its texts start empty.
    int Insert(const VisitDay& day, const QString& place = {});
    int Delete(const VisitDay& day, const QString& place = {});
    // One guidance text of the row: number 1..4 writes RLTTX1..RLTTX4; any other
    // number writes nothing and returns -1.
    int UpdateGuidanceText(const VisitDay& day, int number, const QString& text);
};

// Long text of the row: selector "TXT1" REMARK, "TXT2" RLTTXT,
// "TXT3".."TXT7" RLTTX1..RLTTX5; empty when the row has none or does not
// exist, and for another selector without reading. Place "DO" and "DN".
QString ReadTextIMOBBRMT(const VisitDay& day, const QString& selector, const QString& place = {});
