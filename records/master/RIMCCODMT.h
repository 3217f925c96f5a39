#pragma once
#include "platform/db/Declare.h"

// Workplace-specific codes IMCCODMT: the package groups of a workplace ("PKG")
// with their prices, and the counter of their codes ("PK1", "1").
// clang-format off
#define IMCCODMT_COLUMNS(X)                                                                               \
    X(CUSTCD, T10) X(GRPCOD, T3) X(DTLCOD, T30) X(DTLNME, T200) X(DTLTXT, T500) X(PKGAMT, N) X(CSTAMT, N) \
    X(INSAMT, N) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMCCODMT, IMCCODMT_COLUMNS);

class RIMCCODMT : public IMCCODMTRecord {
public:
    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD);
    int List(const QString& CUSTCD, const QString& GRPCOD, const QString& prefix, const QString& sort);
    int ListUsed(const QString& CUSTCD, const QString& GRPCOD, const QString& text, const QString& sort);
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
    int Delete(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});
    // Every code of the workplace, its package groups and their counter; the code is required.
    int DeleteWorkplace(const QString& CUSTCD);

    // A new package group of the row's CUSTCD with its DTLNME, DTLTXT, PKGAMT, CSTAMT,
    // INSAMT and USETYP, under the next code of the workplace's counter (the row's
    // GRPCOD and DTLCOD are ignored): the counter is read, the group inserted and the
    // counter written back as one step, so two workstations never issue the same
    // code; a code the workplace already holds is passed over. DTLCOD holds the code.
    int InsertNextGroup(const Row& row, const QString& place = {});
};
