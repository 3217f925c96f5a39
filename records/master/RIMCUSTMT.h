#pragma once
#include "platform/db/Record.h"

// Fields of IMCUSTMT in record order (positions 0 to 60) and the statements its
// record class and exchange copy share.
class IMCUSTMTRecord : public db::Record {
public:
    QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTYP);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(SAUPNO);
    QVS_FIELD(BUBINO);
    QVS_FIELD(CEONME);
    QVS_FIELD(CEMAIL);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(FAXSNO);
    QVS_FIELD(INDCOD);
    QVS_FIELD(INDNME);
    QVS_FIELD(UPJOCD);
    QVS_FIELD(UPJONM);
    QVS_FIELD(UPTECD);
    QVS_FIELD(UPTENM);
    QVS_FIELD(SANJCD);
    QVS_FIELD(JBGSCD);
    QVS_FIELD(JBGSNM);
    QVS_FIELD(JIDOCD);
    QVS_FIELD(JIDONM);
    QVS_FIELD(SIZTYP);
    QVS_FIELD(OPENNO);
    QVS_FIELD(STADAT);
    QVS_FIELD(ENDDAT);
    QVS_FIELD(MANCNT);
    QVS_FIELD(WOMCNT);
    QVS_FIELD(NATITP);
    QVS_FIELD(CONTA1);
    QVS_FIELD(CTTEN1);
    QVS_FIELD(CTHPN1);
    QVS_FIELD(CTFAX1);
    QVS_FIELD(JIKWI1);
    QVS_FIELD(MAJOR1);
    QVS_FIELD(EMAIL1);
    QVS_FIELD(CONTA2);
    QVS_FIELD(CTTEN2);
    QVS_FIELD(CTHPN2);
    QVS_FIELD(CTFAX2);
    QVS_FIELD(JIKWI2);
    QVS_FIELD(MAJOR2);
    QVS_FIELD(EMAIL2);
    QVS_FIELD(CONTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(PRODUT);
    QVS_FIELD(DISRAT);
    QVS_FIELD(RECNUM);
    QVS_FIELD(CADAMT);
    QVS_FIELD(ZIPCD2);
    QVS_FIELD(ADDRS3);
    QVS_FIELD(ADDRS4);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(CSTCD2);
    QVS_FIELD(MANANO);
    QVS_FIELD(REQTYP);
    QVS_FIELD(CUSTNO);
    QVS_FIELD(MOLTYP);

protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& CUSTYP, const QString& place);
    int maxCodeNumber(db::Handling h, const QString& letter, const QString& CUSTYP, const QString& place);
    int insertAll(db::Handling h, const QStringList& values, const QString& place);
};

// Workplaces IMCUSTMT, key (CUSTCD, CUSTYP); the program writes and asks for type "1" only.
class RIMCUSTMT : public IMCUSTMTRecord {
public:
    int SelectByKey(const QString& CUSTCD, const QString& CUSTYP);
    // Characters 2 to 5 of the greatest code of the letter into CUSTCD ("H9999" left out); always 1.
    int MaxCodeNumber(const QString& letter, const QString& CUSTYP);

    int ListByNameOrCode(const QString& text, const QString& CUSTYP, const QString& CEONME, const QString& position,
                         const QString& USETYP, const QString& place = {});
    int ListForSearchDialog(const QString& text, const QString& CUSTYP, const QString& USETYP);
    int ListByJudgementFlag(const QString& CUSTCD, const QString& CUSTYP, const QString& JUGTYP);
    // The pattern is used as passed: no wildcard is added.
    int ListByCeoName(const QString& CUSTCD, const QString& pattern);

    int Insert(const QString& CUSTCD, const QString& CUSTYP, const QString& CUSTNM, const QString& SAUPNO,
               const QString& BUBINO, const QString& CEONME, const QString& CEMAIL, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& FAXSNO, const QString& INDCOD, const QString& INDNME, const QString& UPJOCD,
               const QString& UPJONM, const QString& UPTECD, const QString& UPTENM, const QString& SANJCD,
               const QString& JBGSCD, const QString& JBGSNM, const QString& JIDOCD, const QString& JIDONM,
               const QString& SIZTYP, const QString& OPENNO, const QString& STADAT, const QString& ENDDAT,
               const QString& MANCNT, const QString& WOMCNT, const QString& NATITP, const QString& CONTA1,
               const QString& CTTEN1, const QString& CTHPN1, const QString& CTFAX1, const QString& JIKWI1,
               const QString& MAJOR1, const QString& EMAIL1, const QString& CONTA2, const QString& CTTEN2,
               const QString& CTHPN2, const QString& CTFAX2, const QString& JIKWI2, const QString& MAJOR2,
               const QString& EMAIL2, const QString& CONTYP, const QString& USETYP, const QString& PRODUT,
               const QString& DISRAT, const QString& RECNUM, const QString& ZIPCD2, const QString& ADDRS3,
               const QString& ADDRS4, const QString& JUGTYP, const QString& EXMTYP, const QString& CSTCD2,
               const QString& MANANO, const QString& REQTYP, const QString& CUSTNO, const QString& MOLTYP,
               const QString& place = {});
    // Insert under the next free code of the letter: the code is issued and written
    // under one table lock, so two workstations never get the same one; the code
    // issued is put into CUSTCD.
    int InsertWithNextCode(const QString& letter, const QString& CUSTYP, const QString& CUSTNM, const QString& SAUPNO,
                           const QString& BUBINO, const QString& CEONME, const QString& CEMAIL, const QString& ZIPCOD,
                           const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
                           const QString& FAXSNO, const QString& INDCOD, const QString& INDNME, const QString& UPJOCD,
                           const QString& UPJONM, const QString& UPTECD, const QString& UPTENM, const QString& SANJCD,
                           const QString& JBGSCD, const QString& JBGSNM, const QString& JIDOCD, const QString& JIDONM,
                           const QString& SIZTYP, const QString& OPENNO, const QString& STADAT, const QString& ENDDAT,
                           const QString& MANCNT, const QString& WOMCNT, const QString& NATITP, const QString& CONTA1,
                           const QString& CTTEN1, const QString& CTHPN1, const QString& CTFAX1, const QString& JIKWI1,
                           const QString& MAJOR1, const QString& EMAIL1, const QString& CONTA2, const QString& CTTEN2,
                           const QString& CTHPN2, const QString& CTFAX2, const QString& JIKWI2, const QString& MAJOR2,
                           const QString& EMAIL2, const QString& CONTYP, const QString& USETYP, const QString& PRODUT,
                           const QString& DISRAT, const QString& RECNUM, const QString& ZIPCD2, const QString& ADDRS3,
                           const QString& ADDRS4, const QString& JUGTYP, const QString& EXMTYP, const QString& CSTCD2,
                           const QString& MANANO, const QString& REQTYP, const QString& CUSTNO, const QString& MOLTYP,
                           const QString& place = {});
    int Update(const QString& CUSTCD, const QString& CUSTYP, const QString& CUSTNM, const QString& SAUPNO,
               const QString& BUBINO, const QString& CEONME, const QString& CEMAIL, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& FAXSNO, const QString& INDCOD, const QString& INDNME, const QString& UPJOCD,
               const QString& UPJONM, const QString& UPTECD, const QString& UPTENM, const QString& SANJCD,
               const QString& JBGSCD, const QString& JBGSNM, const QString& JIDOCD, const QString& JIDONM,
               const QString& SIZTYP, const QString& OPENNO, const QString& STADAT, const QString& ENDDAT,
               const QString& MANCNT, const QString& WOMCNT, const QString& NATITP, const QString& CONTA1,
               const QString& CTTEN1, const QString& CTHPN1, const QString& CTFAX1, const QString& JIKWI1,
               const QString& MAJOR1, const QString& EMAIL1, const QString& CONTA2, const QString& CTTEN2,
               const QString& CTHPN2, const QString& CTFAX2, const QString& JIKWI2, const QString& MAJOR2,
               const QString& EMAIL2, const QString& CONTYP, const QString& USETYP, const QString& PRODUT,
               const QString& DISRAT, const QString& RECNUM, const QString& ZIPCD2, const QString& ADDRS3,
               const QString& ADDRS4, const QString& EXMTYP, const QString& CSTCD2, const QString& MANANO,
               const QString& REQTYP, const QString& CUSTNO, const QString& MOLTYP);
    int UpdateJudgementFlag(const QString& CUSTCD, const QString& CUSTYP, const QString& JUGTYP);
    int UpdateRegistration(const QString& CUSTCD, const QString& CUSTYP, const QString& CUSTNM, const QString& MANANO,
                           const QString& OPENNO, const QString& CUSTNO, const QString& UPJOCD, const QString& JBGSCD,
                           const QString& JIDOCD, const QString& CEONME, const QString& ZIPCOD, const QString& ADDRS1,
                           const QString& TELNO1, const QString& FAXSNO, const QString& SIZTYP, const QString& STADAT,
                           const QString& MANCNT, const QString& WOMCNT, const QString& NATITP);
    int UpdateContact(const QString& CUSTCD, const QString& CUSTYP, const QString& CONTA1, const QString& CTTEN1);
    int UpdateLabourOffice(const QString& CUSTCD, const QString& CUSTYP, const QString& JBGSCD, const QString& JBGSNM,
                           const QString& JIDOCD, const QString& JIDONM, const QString& SIZTYP, const QString& OPENNO,
                           const QString& NATITP, const QString& EXMTYP, const QString& MANANO);
    int UpdateIndustry(const QString& CUSTCD, const QString& CUSTYP, const QString& INDCOD, const QString& INDNME);
    int UpdateManagementNumber(const QString& CUSTCD, const QString& CUSTYP, const QString& MANANO);
    // Both key parts are required (db::DbError otherwise): no caller deletes a group of workplaces.
    int Delete(const QString& CUSTCD, const QString& CUSTYP, const QString& place = {});

private:
    int updateSome(const QString& CUSTCD, const QString& CUSTYP, const QStringList& cols, const QStringList& values,
                   db::Audit audit);
};

// The code that follows the greatest one of the letter and type ("H0124" after
// "H0123", "H0001" when there is none), for the screen to offer; db::ConversionError
// when the greatest code has no number after its letter.
QString NextWorkplaceCode(const QString& letter, const QString& CUSTYP);

// Exchange copy of IMCUSTMT: every column, on the full key, on either database.
class RIMCUSTOT : public IMCUSTMTRecord {
public:
    int SelectByKey(const QString& CUSTCD, const QString& CUSTYP, const QString& place);
    int Insert(const QString& CUSTCD, const QString& CUSTYP, const QString& CUSTNM, const QString& SAUPNO,
               const QString& BUBINO, const QString& CEONME, const QString& CEMAIL, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& FAXSNO, const QString& INDCOD, const QString& INDNME, const QString& UPJOCD,
               const QString& UPJONM, const QString& UPTECD, const QString& UPTENM, const QString& SANJCD,
               const QString& JBGSCD, const QString& JBGSNM, const QString& JIDOCD, const QString& JIDONM,
               const QString& SIZTYP, const QString& OPENNO, const QString& STADAT, const QString& ENDDAT,
               const QString& MANCNT, const QString& WOMCNT, const QString& NATITP, const QString& CONTA1,
               const QString& CTTEN1, const QString& CTHPN1, const QString& CTFAX1, const QString& JIKWI1,
               const QString& MAJOR1, const QString& EMAIL1, const QString& CONTA2, const QString& CTTEN2,
               const QString& CTHPN2, const QString& CTFAX2, const QString& JIKWI2, const QString& MAJOR2,
               const QString& EMAIL2, const QString& CONTYP, const QString& USETYP, const QString& PRODUT,
               const QString& DISRAT, const QString& RECNUM, const QString& CADAMT, const QString& ZIPCD2,
               const QString& ADDRS3, const QString& ADDRS4, const QString& JUGTYP, const QString& EXMTYP,
               const QString& CSTCD2, const QString& MANANO, const QString& REQTYP, const QString& CUSTNO,
               const QString& MOLTYP, const QString& place);
    // DISRAT must be a number (db::ConversionError otherwise).
    int Update(const QString& CUSTCD, const QString& CUSTYP, const QString& CUSTNM, const QString& SAUPNO,
               const QString& BUBINO, const QString& CEONME, const QString& CEMAIL, const QString& ZIPCOD,
               const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& TELNO2,
               const QString& FAXSNO, const QString& INDCOD, const QString& INDNME, const QString& UPJOCD,
               const QString& UPJONM, const QString& UPTECD, const QString& UPTENM, const QString& SANJCD,
               const QString& JBGSCD, const QString& JBGSNM, const QString& JIDOCD, const QString& JIDONM,
               const QString& SIZTYP, const QString& OPENNO, const QString& STADAT, const QString& ENDDAT,
               const QString& MANCNT, const QString& WOMCNT, const QString& NATITP, const QString& CONTA1,
               const QString& CTTEN1, const QString& CTHPN1, const QString& CTFAX1, const QString& JIKWI1,
               const QString& MAJOR1, const QString& EMAIL1, const QString& CONTA2, const QString& CTTEN2,
               const QString& CTHPN2, const QString& CTFAX2, const QString& JIKWI2, const QString& MAJOR2,
               const QString& EMAIL2, const QString& CONTYP, const QString& USETYP, const QString& PRODUT,
               const QString& DISRAT, const QString& RECNUM, const QString& CADAMT, const QString& ZIPCD2,
               const QString& ADDRS3, const QString& ADDRS4, const QString& JUGTYP, const QString& EXMTYP,
               const QString& CSTCD2, const QString& MANANO, const QString& REQTYP, const QString& CUSTNO,
               const QString& MOLTYP, const QString& place);
};
