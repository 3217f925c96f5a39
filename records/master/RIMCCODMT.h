#pragma once
#include "platform/db/Record.h"

// Workplace-specific codes IMCCODMT: the package groups of a workplace ("PKG")
// with their prices, and the counter of their codes ("PK1", "1").
class RIMCCODMT : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLTXT);
    QVS_FIELD(PKGAMT);
    QVS_FIELD(CSTAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(USETYP);

    int SelectByKey(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD);
    int List(const QString& CUSTCD, const QString& GRPCOD, const QString& prefix, const QString& sort);
    int ListUsed(const QString& CUSTCD, const QString& GRPCOD, const QString& text, const QString& sort);
    int Insert(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& USETYP, const QString& place = {});
    int Update(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& USETYP);
    int Delete(const QString& CUSTCD, const QString& GRPCOD, const QString& DTLCOD, const QString& place = {});

    // A new package group under the next code of the workplace's counter: the
    // counter is read, the group inserted and the counter written back as one
    // step, so two workstations never issue the same code. DTLCOD holds the code.
    int InsertNextGroup(const QString& CUSTCD, const QString& DTLNME, const QString& DTLTXT, const QString& PKGAMT,
                        const QString& CSTAMT, const QString& INSAMT, const QString& USETYP,
                        const QString& place = {});
};
