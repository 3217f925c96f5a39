#pragma once
#include "platform/db/Declare.h"
#include <QStringList>

// Examinees IMPATBAT, one row per resident registration number RESNO; PATNUM is
// the examinee's identity on every visit.
// clang-format off
#define IMPATBAT_COLUMNS(X)                                                                                    \
    X(RESNO, T13) X(PATNME, T50) X(PATNUM, T10) X(SEXTYP, T1) X(PATTYP, T2) X(BITDAT, T8) X(INSUNO, T20)       \
    X(ZIPCOD, T6) X(ADDRS1, T200) X(ADDRS2, T200) X(TELNO1, T20) X(TELNO2, T20) X(EMAIL, T100) X(CUSTCD, T10)  \
    X(CUSTNM, T100) X(EMPNUM, T20) X(DEPTNM, T100) X(TELNO3, T20) X(TELNO4, T20) X(IPSADT, T8) X(JNIPDT, T8)   \
    X(JIKJCD, T10) X(JIKJNM, T100) X(JIKGNM, T100) X(JIKWNM, T100) X(JOBTYP, T1) X(PRESNO, T13) X(PROGCD, T10) \
    X(PROGNM, T100) X(CLASS1, T10) X(CLASS2, T10) X(CLASS3, T10) X(USETYP, T1) X(POCKET, T1)
// clang-format on
QVS_DECLARE_TABLE(IMPATBAT, IMPATBAT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMPATBATStatements : public IMPATBATRecord {
protected:
    // select: the statement's first line, "SELECT" and its columns.
    int selectByResidentNumber(db::Handling h, const QString& select, const QString& RESNO, const QString& place);
    int insertColumns(db::Handling h, const std::vector<db::Col>& cols, const QString& place);
    int updateColumns(db::Handling h, const QString& RESNO, const std::vector<db::Col>& cols, db::Audit audit,
                      const QString& place = {});
};

class RIMPATBAT : public IMPATBATStatements {
public:
    // kind "1": by RESNO, "2": by PATNME, anything else: by PATNUM. Every column but
    // JIKJCD and USETYP (POCKET too: the examinee dialog shows and saves it back).
    int SelectByKey(const QString& key, const QString& kind);
    // Every column but JIKJCD, PROGCD, USETYP and POCKET.
    int SelectByResidentNumber(const QString& RESNO, const QString& place = {});
    int MaxPatientNumber(const QString& place = {});
    // The examinees in use with their workplace's current name in CUSTNM.
    int ListByNameOrNumber(const QString& text, const QString& CUSTCD, const QString& place = {});
    // The same without JIKJCD and PROGCD.
    int ListByWorkplace(const QString& CUSTCD, const QString& POCKET, const QString& place = {});
    // RESNO, PATNME and PATNUM of the examinees among the resident numbers (bound
    // one by one), in use or not; no order.
    int ListByResidentNumbers(const QStringList& RESNOs);

    // Every column but JIKGNM and JIKWNM; USETYP is always "Y".
    int Insert(const Row& row);
    // Insert, unless an examinee of the resident number is stored by then (on the
    // server another workstation's insert not yet committed makes this one wait
    // for it): 0 and nothing written.
    int InsertIfMissing(const Row& row);
    // Every column but the key, JIKGNM and JIKWNM, by the row's key; USETYP is always "Y".
    int Update(const Row& row);
    // IPSADT only when given.
    int UpdateInsuranceAndHireDate(const QString& RESNO, const QString& INSUNO, const QString& IPSADT);
    int UpdateInsuranceAndEmployeeNo(const QString& RESNO, const QString& INSUNO, const QString& EMPNUM);
    // PATNME, PATNUM, SEXTYP, PATTYP, BITDAT, INSUNO, ZIPCOD, ADDRS1, ADDRS2, TELNO1,
    // TELNO2, EMAIL, CUSTCD, CUSTNM, EMPNUM, DEPTNM, TELNO3, TELNO4, IPSADT, JNIPDT,
    // JOBTYP, PROGNM, CLASS1, CLASS2, CLASS3 and POCKET of the row, by its key.
    int UpdateDetails(const Row& row);
    int UpdateResidentNumber(const QString& RESNO, const QString& newRESNO);
    int UpdateWorkplace(const QString& RESNO, const QString& CUSTCD, const QString& CUSTNM);
    // INSUNO, ZIPCOD, ADDRS1, ADDRS2, TELNO1, TELNO2, EMPNUM, DEPTNM, IPSADT and
    // PROGNM of the row, by its key.
    int UpdateContactDetails(const Row& row);
    // What an employee file carries: PATNME, SEXTYP, BITDAT, INSUNO, ZIPCOD, ADDRS1,
    // ADDRS2, TELNO1, TELNO2, CUSTCD, CUSTNM, EMPNUM, DEPTNM, IPSADT, JIKJNM, PROGCD,
    // JOBTYP, PRESNO, PROGNM and POCKET of the row, by its key; PATNUM and every
    // column the file has no field for stay as stored.
    int UpdateFromEmployeeFile(const Row& row);
    int UpdatePocket(const QString& RESNO, const QString& POCKET);
    // JOBTYP, DEPTNM, IPSADT, JNIPDT, EMPNUM, TELNO1, JIKJCD, PROGCD, ZIPCOD, ADDRS1,
    // ADDRS2, TELNO2, POCKET and EMAIL of the row, by its key.
    int UpdateJobDetails(const Row& row);
    // The named columns of the row alone, each one of UpdateJobDetails'
    // (std::invalid_argument otherwise); by its key. Nothing named: 0.
    int UpdateJobDetailsColumns(const Row& row, const QStringList& columns);
    // An empty RESNO is refused (db::DbError): no caller deletes every examinee.
    int Delete(const QString& RESNO, const QString& place = {});
};

// Exchange copy of IMPATBAT: looks an examinee up and writes it on the side the
// place names. It carries every column of the row, the in-use flag included.
class RIMPATBOT : public IMPATBATStatements {
public:
    int SelectByKey(const QString& RESNO, const QString& place);
    // The examinee holding the examinee number, any resident number.
    int SelectByNumber(const QString& PATNUM, const QString& place);
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& place);
};
