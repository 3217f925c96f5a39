#pragma once
#include "platform/db/Record.h"

// Examinees IMPATBAT, one row per resident registration number RESNO; PATNUM is
// the examinee's identity on every visit.
class RIMPATBAT : public db::Record {
public:
    QVS_FIELD(RESNO);
    QVS_FIELD(PATNME);
    QVS_FIELD(PATNUM);
    QVS_FIELD(SEXTYP);
    QVS_FIELD(PATTYP);
    QVS_FIELD(BITDAT);
    QVS_FIELD(INSUNO);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(EMAIL);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(TELNO3);
    QVS_FIELD(TELNO4);
    QVS_FIELD(IPSADT);
    QVS_FIELD(JNIPDT);
    QVS_FIELD(JIKJCD);
    QVS_FIELD(JIKJNM);
    QVS_FIELD(JIKGNM);
    QVS_FIELD(JIKWNM);
    QVS_FIELD(JOBTYP);
    QVS_FIELD(PRESNO);
    QVS_FIELD(PROGCD);
    QVS_FIELD(PROGNM);
    QVS_FIELD(CLASS1);
    QVS_FIELD(CLASS2);
    QVS_FIELD(CLASS3);
    QVS_FIELD(POCKET);

    // kind "1": by RESNO, "2": by PATNME, anything else: by PATNUM.
    int SelectByKey(const QString& key, const QString& kind);
    int SelectByResidentNumber(const QString& RESNO, const QString& place = {});
    int MaxPatientNumber(const QString& place = {});
    int ListByNameOrNumber(const QString& text, const QString& CUSTCD, const QString& place = {});
    int ListByWorkplace(const QString& CUSTCD, const QString& POCKET, const QString& place = {});

    int Insert(const QString& RESNO, const QString& PATNME, const QString& PATNUM, const QString& SEXTYP,
               const QString& PATTYP, const QString& BITDAT, const QString& INSUNO, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& EMAIL, const QString& CUSTCD, const QString& CUSTNM, const QString& EMPNUM,
               const QString& DEPTNM, const QString& TELNO3, const QString& TELNO4, const QString& IPSADT,
               const QString& JNIPDT, const QString& JIKJCD, const QString& JIKJNM, const QString& PROGCD,
               const QString& JOBTYP, const QString& PRESNO, const QString& PROGNM, const QString& CLASS1,
               const QString& CLASS2, const QString& CLASS3, const QString& POCKET);
    int Update(const QString& RESNO, const QString& PATNME, const QString& PATNUM, const QString& SEXTYP,
               const QString& PATTYP, const QString& BITDAT, const QString& INSUNO, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& EMAIL, const QString& CUSTCD, const QString& CUSTNM, const QString& EMPNUM,
               const QString& DEPTNM, const QString& TELNO3, const QString& TELNO4, const QString& IPSADT,
               const QString& JNIPDT, const QString& JIKJCD, const QString& JIKJNM, const QString& PROGCD,
               const QString& JOBTYP, const QString& PRESNO, const QString& PROGNM, const QString& CLASS1,
               const QString& CLASS2, const QString& CLASS3, const QString& POCKET);
    int UpdateInsuranceAndHireDate(const QString& RESNO, const QString& INSUNO, const QString& IPSADT);
    int UpdateInsuranceAndEmployeeNo(const QString& RESNO, const QString& INSUNO, const QString& EMPNUM);
    int UpdateDetails(const QString& RESNO, const QString& PATNME, const QString& PATNUM, const QString& SEXTYP,
                      const QString& PATTYP, const QString& BITDAT, const QString& INSUNO, const QString& ZIPCOD,
                      const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
                      const QString& EMAIL, const QString& CUSTCD, const QString& CUSTNM, const QString& EMPNUM,
                      const QString& DEPTNM, const QString& TELNO3, const QString& TELNO4, const QString& IPSADT,
                      const QString& JNIPDT, const QString& JOBTYP, const QString& PROGNM, const QString& CLASS1,
                      const QString& CLASS2, const QString& CLASS3, const QString& POCKET);
    int UpdateResidentNumber(const QString& RESNO, const QString& newRESNO);
    int UpdateWorkplace(const QString& RESNO, const QString& CUSTCD, const QString& CUSTNM);
    int UpdateContactDetails(const QString& RESNO, const QString& INSUNO, const QString& ZIPCOD, const QString& ADDRS1,
                             const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2, const QString& EMPNUM,
                             const QString& DEPTNM, const QString& IPSADT, const QString& PROGNM);
    int UpdatePocket(const QString& RESNO, const QString& POCKET);
    int UpdateJobDetails(const QString& RESNO, const QString& JOBTYP, const QString& DEPTNM, const QString& IPSADT,
                         const QString& JNIPDT, const QString& EMPNUM, const QString& TELNO1, const QString& JIKJCD,
                         const QString& PROGCD, const QString& ZIPCOD, const QString& ADDRS1, const QString& ADDRS2,
                         const QString& TELNO2, const QString& POCKET, const QString& EMAIL);
    // An empty RESNO is refused (db::DbError): no caller deletes every examinee.
    int Delete(const QString& RESNO, const QString& place = {});
};

// Exchange copy of IMPATBAT: looks an examinee up and writes it on the side the
// place names. It carries every column of the row, the in-use flag included.
class RIMPATBOT : public db::Record {
public:
    QVS_FIELD(RESNO);
    QVS_FIELD(PATNME);
    QVS_FIELD(PATNUM);
    QVS_FIELD(SEXTYP);
    QVS_FIELD(PATTYP);
    QVS_FIELD(BITDAT);
    QVS_FIELD(INSUNO);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(EMAIL);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(TELNO3);
    QVS_FIELD(TELNO4);
    QVS_FIELD(IPSADT);
    QVS_FIELD(JNIPDT);
    QVS_FIELD(JIKJNM);
    QVS_FIELD(JIKGNM);
    QVS_FIELD(JIKWNM);
    QVS_FIELD(PROGNM);
    QVS_FIELD(JIKJCD);
    QVS_FIELD(PROGCD);
    QVS_FIELD(JOBTYP);
    QVS_FIELD(PRESNO);
    QVS_FIELD(CLASS1);
    QVS_FIELD(CLASS2);
    QVS_FIELD(CLASS3);
    QVS_FIELD(USETYP);
    QVS_FIELD(POCKET);

    int SelectByKey(const QString& RESNO, const QString& place);
    int Insert(const QString& RESNO, const QString& PATNME, const QString& PATNUM, const QString& SEXTYP,
               const QString& PATTYP, const QString& BITDAT, const QString& INSUNO, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& EMAIL, const QString& CUSTCD, const QString& CUSTNM, const QString& EMPNUM,
               const QString& DEPTNM, const QString& TELNO3, const QString& TELNO4, const QString& IPSADT,
               const QString& JNIPDT, const QString& JIKJNM, const QString& JIKGNM, const QString& JIKWNM,
               const QString& PROGNM, const QString& JIKJCD, const QString& PROGCD, const QString& JOBTYP,
               const QString& PRESNO, const QString& CLASS1, const QString& CLASS2, const QString& CLASS3,
               const QString& USETYP, const QString& POCKET, const QString& place);
    int Update(const QString& RESNO, const QString& PATNME, const QString& PATNUM, const QString& SEXTYP,
               const QString& PATTYP, const QString& BITDAT, const QString& INSUNO, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& EMAIL, const QString& CUSTCD, const QString& CUSTNM, const QString& EMPNUM,
               const QString& DEPTNM, const QString& TELNO3, const QString& TELNO4, const QString& IPSADT,
               const QString& JNIPDT, const QString& JIKJNM, const QString& JIKGNM, const QString& JIKWNM,
               const QString& PROGNM, const QString& JIKJCD, const QString& PROGCD, const QString& JOBTYP,
               const QString& PRESNO, const QString& CLASS1, const QString& CLASS2, const QString& CLASS3,
               const QString& USETYP, const QString& POCKET, const QString& place);
};
