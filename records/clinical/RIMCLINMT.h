#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Memo rows IMCLINMT: per visit, examination date ORDDAT and memo kind ORDTYP
// ("0" follow-up memo, "1" additional-judgement memo) one row whose long text
// REMARK the consultation and judgement screens write with their own statement
// and read with ReadTextIMCLINMT; the class only creates, finds and removes rows.
// clang-format off
#define IMCLINMT_COLUMNS(X)                                                                                  \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)    \
    X(ORDTYP, T1) X(REMARK, L)
// clang-format on
QVS_DECLARE_TABLE(IMCLINMT, IMCLINMT_COLUMNS);

class RIMCLINMT : public IMCLINMTRecord {
public:
    // The eight key fields of the row; the row count, or -1 with every field as it
    // was. Place "DO" and "DN".
    int SelectByKey(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
    // The key-only row, its memo empty; entry stamps. Place "DN".
    int Insert(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
    // The memos of the visit's ORDDAT; ORDTYP narrows only when given. Place "DN".
    int Delete(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
};

// The memo text of the row of the eight values; empty when the row has none or
// does not exist. Place "DO".
QString ReadTextIMCLINMT(const VisitDay& day, const QString& ORDTYP, const QString& place = {});
