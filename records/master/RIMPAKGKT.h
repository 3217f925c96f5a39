#pragma once
#include "platform/db/Declare.h"

// Packages per checkup kind IMPAKGKT: the kinds for which a package of a year
// and round may be chosen.
// clang-format off
#define IMPAKGKT_COLUMNS(X) X(EXAMYY, T4) X(EXMKND, T2) X(EXMSEQ, T2) X(PKGCOD, T10)
// clang-format on
QVS_DECLARE_TABLE(IMPAKGKT, IMPAKGKT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPAKGKTStatements : public IMPAKGKTRecord {
protected:
    int selectByKey(db::Handling h, const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& PKGCOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
};

class RIMPAKGKT : public IMPAKGKTStatements {
public:
    // Columns of the joined package row.
    QVS_FIELD(PKGNME);
    QVS_FIELD(PKGAMT);
    QVS_FIELD(CSTAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(PKGTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(ORDTYP);
    QVS_FIELD(GRPTYP);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(NOXNME);

    int SelectByKey(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD);
    int ListWithPackage(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                        const QString& GRPTYP, const QString& PKGTYP, const QString& sort);
    int ListUnassignedPackages(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& PKGCOD, const QString& GRPTYP, const QString& PKGTYP,
                               const QString& sort);
    // The packages offered for a visit of the kind; kind "01" widens by age (OfferedPackageKinds).
    int ListPackageNames(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                         const QString& age, const QString& sort);
    int ListKeys(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                 const QString& place);
    int ListByYear(const QString& EXAMYY);
    int ListWithHazard(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                       const QString& GRPTYP, const QString& PKGTYP, const QString& sort);
    int Insert(const Row& row, const QString& place = {});
    // The round and code are required; an empty kind removes the package under every kind.
    int Delete(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& place = {});
};

// Exchange copy of IMPAKGKT.
class RIMPAKKOT : public IMPAKGKTStatements {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD,
                    const QString& place);
    int Insert(const Row& row, const QString& place);
};
