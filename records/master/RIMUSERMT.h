#pragma once
#include "platform/db/Record.h"

// Fields of IMUSERMT shared by the user record class and its exchange copy.
// USERLV stands fifth although the statements select it after JNIPDT.
class IMUSERMTRecord : public db::Record {
public:
    QVS_FIELD(USERID);
    QVS_FIELD(USERNM);
    QVS_FIELD(PASSWD);
    QVS_FIELD(RESNO);
    QVS_FIELD(USERLV);
    QVS_FIELD(BITDAT);
    QVS_FIELD(LICENO);
    QVS_FIELD(LICNME);
    QVS_FIELD(INSUNO);
    QVS_FIELD(DEPTCD);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(EMAIL);
    QVS_FIELD(IPSADT);
    QVS_FIELD(JNIPDT);
    QVS_FIELD(USETYP);
    QVS_FIELD(USETP1);
    QVS_FIELD(USETP2);
    QVS_FIELD(USETP3);
    QVS_FIELD(USETP4);
    QVS_FIELD(USETP5);
    QVS_FIELD(MEATYP);

protected:
    int selectByKey(db::Handling h, const QString& USERID, const QString& place);
};

// Users IMUSERMT, key USERID, and the program version row of each site (QVUPDATE).
// PASSWD holds a salted Argon2id hash of the trimmed, upper-cased password; no
// list returns it.
class RIMUSERMT : public IMUSERMTRecord {
public:
    QVS_FIELD(DEPTNM);

    int SelectByKey(const QString& USERID);
    // The in-use users whose id equals the given one in any letter case and whose
    // stored hash verifies the password; the count of those, or -1.
    int SelectForLogin(const QString& USERID, const QString& password);
    int ListWithDepartment(const QString& USERID, const QString& DEPTCD, const QString& place = {});
    int ListByNameOrId(const QString& text, const QString& DEPTCD);

    // The password arguments are in clear; the hash is stored.
    int Insert(const QString& USERID, const QString& USERNM, const QString& PASSWD, const QString& RESNO,
               const QString& BITDAT, const QString& LICENO, const QString& LICNME, const QString& INSUNO,
               const QString& DEPTCD, const QString& ZIPCOD, const QString& ADDRS1, const QString& ADDRS2,
               const QString& TELNO1, const QString& TELNO2, const QString& EMAIL, const QString& IPSADT,
               const QString& JNIPDT, const QString& USERLV, const QString& USETYP, const QString& USETP1,
               const QString& USETP2, const QString& USETP3, const QString& USETP4, const QString& USETP5,
               const QString& MEATYP, const QString& place = {});
    // An empty password keeps the stored hash: the screen cannot show it back.
    int Update(const QString& USERID, const QString& USERNM, const QString& PASSWD, const QString& RESNO,
               const QString& BITDAT, const QString& LICENO, const QString& LICNME, const QString& INSUNO,
               const QString& DEPTCD, const QString& ZIPCOD, const QString& ADDRS1, const QString& ADDRS2,
               const QString& TELNO1, const QString& TELNO2, const QString& EMAIL, const QString& IPSADT,
               const QString& JNIPDT, const QString& USERLV, const QString& USETYP, const QString& MEATYP);
    int UpdateUseFlags(const QString& USERID, const QString& USETP1, const QString& USETP2, const QString& USETP3,
                       const QString& USETP4, const QString& USETP5);
    int Delete(const QString& USERID, const QString& place = {});

    // Replaces every stored password that is not a hash yet by the hash of its
    // text, in one transaction; the number of users converted.
    int HashStoredPasswords();

    // Program version row: VERNUM goes into USERID.
    int SelectVersion(const QString& PGMTYP);
    int InsertVersion(const QString& PGMTYP, const QString& VERNUM);
    int UpdateVersion(const QString& PGMTYP, const QString& VERNUM);

    // The stored form of a password: Argon2id of its trimmed, upper-cased text.
    static QString HashPassword(const QString& password);
    static bool VerifyPassword(const QString& password, const QString& storedHash);
};

// Exchange copy of IMUSERMT: every column, the stored hash unchanged.
class RIMUSEROT : public IMUSERMTRecord {
public:
    int SelectByKey(const QString& USERID, const QString& place);
    int Insert(const QString& USERID, const QString& USERNM, const QString& PASSWD, const QString& RESNO,
               const QString& BITDAT, const QString& LICENO, const QString& LICNME, const QString& INSUNO,
               const QString& DEPTCD, const QString& ZIPCOD, const QString& ADDRS1, const QString& ADDRS2,
               const QString& TELNO1, const QString& TELNO2, const QString& EMAIL, const QString& IPSADT,
               const QString& JNIPDT, const QString& USERLV, const QString& USETYP, const QString& USETP1,
               const QString& USETP2, const QString& USETP3, const QString& USETP4, const QString& USETP5,
               const QString& MEATYP, const QString& place);
    // One user; an empty id is refused (db::DbError): CopyUsers replaces the whole table.
    int Delete(const QString& USERID, const QString& place);

    // Makes the users of the side `place` names those that ListWithDepartment lists
    // on the side sourcePlace names, in one transaction, so that a failure leaves
    // the target's users as they were. Nothing changes when the source lists no
    // user. Returns the number of users copied.
    int CopyUsers(const QString& sourcePlace, const QString& place);
};
