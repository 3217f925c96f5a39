#pragma once
#include "platform/db/Declare.h"

// Per-hospital codes IMHCODMT: the hospital system's slips, rooms, specimens and containers.
// clang-format off
#define IMHCODMT_COLUMNS(X)                                                                                  \
    X(HOSCOD, T10) X(GRPCOD, T3) X(DTLCOD, T30) X(DTLNME, T200) X(DTLTXT, T500) X(DTLTYP, T30) X(DTLSEQ, T3) \
    X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMHCODMT, IMHCODMT_COLUMNS);

class RIMHCODMT : public IMHCODMTRecord {
public:
    // Every column but HOSCOD.
    int SelectByKey(const QString& HOSCOD, const QString& GRPCOD, const QString& DTLCOD);
    // Every code of the hospital, by group and code: a list names its codes from one read.
    int ListByHospital(const QString& HOSCOD);
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key and DTLSEQ, by the row's key.
    int Update(const Row& row);
};
