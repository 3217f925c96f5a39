#pragma once
#include "platform/db/Record.h"

// Fields of IMPAKGMT (every column but the audit ones, in table order) and the
// statements its record class and exchange copy share.
class IMPAKGMTRecord : public db::Record {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(PKGNME);
    QVS_FIELD(PKGNM2);
    QVS_FIELD(PKGAMT);
    QVS_FIELD(CSTAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(PKGTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(ORDTYP);
    QVS_FIELD(GRPTYP);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(NOXNME);
    QVS_FIELD(INSCOD);
    QVS_FIELD(STADAT);
    QVS_FIELD(ENDDAT);
    QVS_FIELD(REMARK);
    QVS_FIELD(EXMTRM);
    QVS_FIELD(EXMTM2);
    QVS_FIELD(INSCD2);

protected:
    int insert(db::Handling h, const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& PKGNME, const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT,
               const QString& INSAMT, const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP,
               const QString& GRPTYP, const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM,
               const QString& EXMTM2, const QString& INSCD2, const QString& place);
    int update(db::Handling h, const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD,
               const QString& PKGNME, const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT,
               const QString& INSAMT, const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP,
               const QString& GRPTYP, const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD,
               const QString& STADAT, const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM,
               const QString& EXMTM2, const QString& INSCD2, const QString& place);
};

// Checkup packages IMPAKGMT: a priced set of examination items per year and
// round; the current row of a package has ENDDAT "99999999".
class RIMPAKGMT : public IMPAKGMTRecord {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    int ListCurrent(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& GRPTYP,
                    const QString& PKGTYP, const QString& sort);
    int ListByNameOrCode(const QString& EXAMYY, const QString& EXMSEQ, const QString& text, const QString& sort);
    int SelectCurrentWithYear(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    int SelectCurrentName(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);
    // Every column, so that the exchange carries whole rows.
    int ListForExchange(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int ListByYear(const QString& EXAMYY);
    int Insert(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGNME,
               const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP, const QString& GRPTYP,
               const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD, const QString& STADAT,
               const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM, const QString& EXMTM2,
               const QString& INSCD2, const QString& place = {});
    int Update(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGNME,
               const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP, const QString& GRPTYP,
               const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD, const QString& STADAT,
               const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM, const QString& EXMTM2,
               const QString& INSCD2);
    int UpdateAmounts(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGAMT,
                      const QString& CSTAMT, const QString& INSAMT);
    // One package of one round; the round and the code are required.
    int Delete(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place = {});
};

// Exchange copy of IMPAKGMT: whole rows on either database.
class RIMPAKGOT : public IMPAKGMTRecord {
public:
    int SelectByKey(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& place);
    int Insert(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGNME,
               const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP, const QString& GRPTYP,
               const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD, const QString& STADAT,
               const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM, const QString& EXMTM2,
               const QString& INSCD2, const QString& place);
    int Update(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGNME,
               const QString& PKGNM2, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT,
               const QString& PKGTYP, const QString& REQTYP, const QString& ORDTYP, const QString& GRPTYP,
               const QString& NOXCOD, const QString& NOXNME, const QString& INSCOD, const QString& STADAT,
               const QString& ENDDAT, const QString& REMARK, const QString& EXMTRM, const QString& EXMTM2,
               const QString& INSCD2, const QString& place);
};
