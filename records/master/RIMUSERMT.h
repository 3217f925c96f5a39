#pragma once
#include "platform/db/Declare.h"

// Users IMUSERMT, key USERID. PASSWD holds a salted Argon2id hash of the trimmed,
// upper-cased password (a row carried over from the earlier system holds it as
// typed until its first login); no list returns it.
// clang-format off
#define IMUSERMT_COLUMNS(X)                                                                                   \
    X(USERID, T20) X(USERNM, T50) X(PASSWD, T128) X(RESNO, T13) X(BITDAT, T8) X(LICENO, T20) X(LICNME, T50)   \
    X(INSUNO, T20) X(DEPTCD, T10) X(ZIPCOD, T6) X(ADDRS1, T200) X(ADDRS2, T200) X(TELNO1, T20) X(TELNO2, T20) \
    X(EMAIL, T100) X(IPSADT, T8) X(JNIPDT, T8) X(USERLV, T2) X(USETYP, T1) X(USETP1, T1) X(USETP2, T1)        \
    X(USETP3, T1) X(USETP4, T1) X(USETP5, T1) X(MEATYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMUSERMT, IMUSERMT_COLUMNS);

// The program version row of each site, written by the update check.
// clang-format off
#define QVUPDATE_COLUMNS(X) X(PGMTYP, T20) X(VERNUM, T20)
// clang-format on
QVS_DECLARE_TABLE(QVUPDATE, QVUPDATE_COLUMNS);

// The statements the user record class and its exchange copy share.
class IMUSERMTStatements : public IMUSERMTRecord {
protected:
    int selectByKey(db::Handling h, const QString& USERID, const QString& place);
};

class RIMUSERMT : public IMUSERMTStatements {
public:
    QVS_FIELD(DEPTNM);

    int SelectByKey(const QString& USERID);
    // The in-use users whose id equals the given one in any letter case and whose
    // stored password verifies the typed one; the count of those, or -1. A stored
    // password that is no hash yet (kept as typed by the earlier system) is replaced
    // by its hash in the same step.
    int SelectForLogin(const QString& USERID, const QString& password);
    int ListWithDepartment(const QString& USERID, const QString& DEPTCD, const QString& place = {});
    int ListByNameOrId(const QString& text, const QString& DEPTCD);
    // The number of user rows, in use or not.
    int CountUsers();
    // Every user, a department row or not, by name and id; without PASSWD.
    int ListForExchange(const QString& place);

    // Every column of the row; its PASSWD is in clear, the hash is stored.
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key and USETP1 to USETP5, by the row's key. PASSWD is in
    // clear; an empty one keeps the stored hash: the screen cannot show it back.
    int Update(const Row& row);
    // USETP1, USETP2, USETP3, USETP4 and USETP5 of the row, by its key.
    int UpdateUseFlags(const Row& row);
    int Delete(const QString& USERID, const QString& place = {});

    // Program version row: VERNUM goes into USERID.
    int SelectVersion(const QString& PGMTYP);
    int InsertVersion(const QString& PGMTYP, const QString& VERNUM);
    int UpdateVersion(const QString& PGMTYP, const QString& VERNUM);

    // The stored form of a password: Argon2id of its trimmed, upper-cased text.
    static QString HashPassword(const QString& password);
    static bool IsHash(const QString& stored);
    // Whether the typed password is the stored one: a hash verified, or a password
    // stored as typed compared (trimmed, upper-cased) in constant time. An empty
    // stored value verifies nothing.
    static bool VerifyPassword(const QString& password, const QString& stored);
};

// Exchange copy of IMUSERMT: every column, the stored hash unchanged.
class RIMUSEROT : public IMUSERMTStatements {
public:
    int SelectByKey(const QString& USERID, const QString& place);
    int Insert(const Row& row, const QString& place);
    // One user; an empty id is refused (db::DbError): CopyUsers replaces the whole table.
    int Delete(const QString& USERID, const QString& place);
    // Every user of the side: the start of a replacement inside the caller's transaction.
    int DeleteAll(const QString& place);

    // Makes the users of the side `place` names those that ListWithDepartment lists
    // on the side sourcePlace names, in one transaction, so that a failure leaves
    // the target's users as they were. Nothing changes when the source lists no
    // user. Returns the number of users copied.
    int CopyUsers(const QString& sourcePlace, const QString& place);
};
