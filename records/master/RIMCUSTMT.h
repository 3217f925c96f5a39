#pragma once
#include "platform/db/Declare.h"

// Workplaces IMCUSTMT, key (CUSTCD, CUSTYP); the program writes and asks for type "1" only.
// CSTCD3 is the partner (parent) workplace code; no screen of this program writes it.
// clang-format off
#define IMCUSTMT_COLUMNS(X)                                                                                     \
    X(CUSTCD, T10) X(CUSTYP, T1) X(CUSTNM, T100) X(SAUPNO, T10) X(BUBINO, T13) X(CEONME, T50) X(CEMAIL, T100)   \
    X(ZIPCOD, T6) X(ADDRS1, T200) X(ADDRS2, T200) X(TELNO1, T20) X(TELNO2, T20) X(FAXSNO, T20) X(INDCOD, T10)   \
    X(INDNME, T100) X(UPJOCD, T10) X(UPJONM, T100) X(UPTECD, T10) X(UPTENM, T100) X(SANJCD, T20) X(JBGSCD, T10) \
    X(JBGSNM, T100) X(JIDOCD, T10) X(JIDONM, T100) X(SIZTYP, T10) X(OPENNO, T20) X(STADAT, T8) X(ENDDAT, T8)    \
    X(MANCNT, T10) X(WOMCNT, T10) X(NATITP, T1) X(CONTA1, T50) X(CTTEN1, T20) X(CTHPN1, T20) X(CTFAX1, T20)     \
    X(JIKWI1, T50) X(MAJOR1, T50) X(EMAIL1, T100) X(CONTA2, T50) X(CTTEN2, T20) X(CTHPN2, T20) X(CTFAX2, T20)   \
    X(JIKWI2, T50) X(MAJOR2, T50) X(EMAIL2, T100) X(CONTYP, T10) X(USETYP, T1) X(PRODUT, T100) X(DISRAT, T20)   \
    X(RECNUM, T20) X(CADAMT, N) X(ZIPCD2, T6) X(ADDRS3, T200) X(ADDRS4, T200) X(JUGTYP, T1) X(EXMTYP, T3)       \
    X(CSTCD2, T10) X(MANANO, T20) X(REQTYP, T1) X(CUSTNO, T20) X(MOLTYP, T1) X(CSTCD3, T10)
// clang-format on
QVS_DECLARE_TABLE(IMCUSTMT, IMCUSTMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMCUSTMTStatements : public IMCUSTMTRecord {
protected:
    int selectByKey(db::Handling h, const QString& CUSTCD, const QString& CUSTYP, const QString& place);
    int maxCodeNumber(db::Handling h, const QString& letter, const QString& CUSTYP, const QString& place);
    int insertRow(db::Handling h, const Row& row, const QString& place);
};

class RIMCUSTMT : public IMCUSTMTStatements {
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

    // Every column of the row but CADAMT, which starts at 0.
    int Insert(const Row& row, const QString& place = {});
    // Insert under the next free code of the letter (the row's CUSTCD is ignored): the
    // code is issued and written under one table lock, so two workstations never get
    // the same one; the code issued is put into CUSTCD. A CSTCD2 equal to the row's
    // CUSTCD (a workplace billed to itself) is written as the code issued.
    int InsertWithNextCode(const QString& letter, const Row& row, const QString& place = {});
    // Every column but the key, CADAMT and JUGTYP, by the row's key.
    int Update(const Row& row);
    // The same but for the second contact person's columns (CONTA2 .. EMAIL2), which
    // the workplace screen does not show.
    int UpdateKeepingSecondContact(const Row& row);
    int UpdateJudgementFlag(const QString& CUSTCD, const QString& CUSTYP, const QString& JUGTYP);
    // CUSTNM, MANANO, OPENNO, CUSTNO, UPJOCD, JBGSCD, JIDOCD, CEONME, ZIPCOD, ADDRS1,
    // TELNO1, FAXSNO, SIZTYP, STADAT, MANCNT, WOMCNT and NATITP of the row, by its key.
    int UpdateRegistration(const Row& row);
    // The named columns of the row alone, each one of UpdateRegistration's or
    // ADDRS2 (std::invalid_argument otherwise); by its key. Nothing named: 0.
    int UpdateRegistrationColumns(const Row& row, const QStringList& columns);
    int UpdateContact(const QString& CUSTCD, const QString& CUSTYP, const QString& CONTA1, const QString& CTTEN1);
    // JBGSCD, JBGSNM, JIDOCD, JIDONM, SIZTYP, OPENNO, NATITP, EXMTYP and MANANO of the row, by its key.
    int UpdateLabourOffice(const Row& row);
    int UpdateIndustry(const QString& CUSTCD, const QString& CUSTYP, const QString& INDCOD, const QString& INDNME);
    int UpdateManagementNumber(const QString& CUSTCD, const QString& CUSTYP, const QString& MANANO);
    // Both key parts are required (db::DbError otherwise): no caller deletes a group of workplaces.
    int Delete(const QString& CUSTCD, const QString& CUSTYP, const QString& place = {});

private:
    int updateColumns(const Row& row, std::vector<db::Col> cols, db::Audit audit);
};

// The code that follows the greatest one of the letter and type ("H0124" after
// "H0123", "H0001" when there is none), for the screen to offer; db::ConversionError
// when the greatest code has no number after its letter.
QString NextWorkplaceCode(const QString& letter, const QString& CUSTYP);

// Exchange copy of IMCUSTMT: every column, on the full key, on either database.
class RIMCUSTOT : public IMCUSTMTStatements {
public:
    int SelectByKey(const QString& CUSTCD, const QString& CUSTYP, const QString& place);
    int Insert(const Row& row, const QString& place);
    // DISRAT must be a number (db::ConversionError otherwise).
    int Update(const Row& row, const QString& place);
};
