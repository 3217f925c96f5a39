#include "records/master/RIMUSERMT.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/master/RowStatements.h"
#include <QRegularExpression>
#include <sodium.h>
#include <cstring>
#include <vector>

using db::Audit;
using db::Handling;
using db::Query;

const db::Table IMUSERMT{"IMUSERMT", "USERID",
                         "USERID T20, USERNM T50, PASSWD T128, RESNO T13, BITDAT T8, LICENO T20, LICNME T50, "
                         "INSUNO T20, DEPTCD T10, ZIPCOD T6, ADDRS1 T200, ADDRS2 T200, TELNO1 T20, TELNO2 T20, "
                         "EMAIL T100, IPSADT T8, JNIPDT T8, USERLV T2, USETYP T1, USETP1 T1, USETP2 T1, USETP3 T1, "
                         "USETP4 T1, USETP5 T1, MEATYP T1, EDTDAT T15, EDITID T20, EDITIP T20"};

const db::Table QVUPDATE{"QVUPDATE", "PGMTYP", "PGMTYP T20, VERNUM T20"};

namespace {

// Every data column, in statement order.
const QStringList kCols = {"USERID", "USERNM", "PASSWD", "RESNO",  "BITDAT", "LICENO", "LICNME", "INSUNO", "DEPTCD",
                           "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMAIL",  "IPSADT", "JNIPDT", "USERLV",
                           "USETYP", "USETP1", "USETP2", "USETP3", "USETP4", "USETP5", "MEATYP"};

void initSodium()
{
    if (sodium_init() < 0)
        throw db::DbError(QStringLiteral("the password library cannot be initialised"));
}

QByteArray passwordText(const QString& password)
{
    return password.trimmed().toUpper().toUtf8();
}

bool isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2"));
}

// A server's error text may quote the failing row: the stored hash must not travel on in it.
void execHidingHashes(Query& q)
{
    try {
        q.exec();
    } catch (const db::DbError& e) {
        static const QRegularExpression hash(QStringLiteral("\\$argon2[a-z0-9]*\\$[A-Za-z0-9+/=,$.]*"));
        QString m = e.message();
        m.replace(hash, QStringLiteral("<hash>"));
        throw db::DbError(m);
    }
}

int insertUser(Handling h, const QStringList& values, const QString& place)
{
    Query q(h, place);
    rows::insert(q, "IMUSERMT", kCols, values, Audit::Edit);
    execHidingHashes(q);
    return 0;
}

}  // namespace

QString RIMUSERMT::HashPassword(const QString& password)
{
    initSodium();
    QByteArray text = passwordText(password);
    char out[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(out, text.constData(), quint64(text.size()), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                     crypto_pwhash_MEMLIMIT_INTERACTIVE);
    sodium_memzero(text.data(), size_t(text.size()));
    if (rc != 0)
        throw db::DbError(QStringLiteral("the password could not be hashed"));
    return QString::fromLatin1(out);
}

bool RIMUSERMT::VerifyPassword(const QString& password, const QString& storedHash)
{
    if (!isHash(storedHash))
        return false;
    const QByteArray stored = storedHash.toLatin1();
    if (stored.size() >= int(crypto_pwhash_STRBYTES))
        return false;
    initSodium();
    char str[crypto_pwhash_STRBYTES] = {};
    memcpy(str, stored.constData(), size_t(stored.size()));
    QByteArray text = passwordText(password);
    const bool ok = crypto_pwhash_str_verify(str, text.constData(), quint64(text.size())) == 0;
    sodium_memzero(text.data(), size_t(text.size()));
    return ok;
}

int IMUSERMTRecord::selectByKey(Handling h, const QString& userid, const QString& place)
{
    Query q(h, place);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMUSERMT";
    q.where({{"USERID", userid}});
    return readOne(q);
}

int RIMUSERMT::SelectByKey(const QString& userid)
{
    return selectByKey(Handling::None, userid, {});
}

int RIMUSERMT::SelectForLogin(const QString& userid, const QString& password)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(kCols) << "  FROM IMUSERMT"
      << " WHERE UPPER(USERID) = :USERID"
      << "   AND USETYP   = 'Y'";
    q.bind("USERID", userid.trimmed().toUpper());
    if (q.open() <= 0)
        return -1;
    const db::ResultSet& r = q.result();
    const int hashCol = r.indexOf(QStringLiteral("PASSWD"));
    std::vector<int> kept;
    for (int row = 0; row < r.rows; ++row)
        if (VerifyPassword(password, r.at(hashCol, row)))
            kept.push_back(row);
    if (kept.empty())
        return -1;
    for (int c = 0; c < r.names.size(); ++c)
        field(r.names[c])->setText(r.at(c, kept.front()));
    return int(kept.size());
}

int RIMUSERMT::ListWithDepartment(const QString& userid, const QString& deptcd, const QString& place)
{
    Query q(Handling::DODN, place);
    q << "SELECT " + rows::columns(rows::without(kCols, {"PASSWD"}), QStringLiteral("A.")) + ", B.DEPTNM"
      << "  FROM IMUSERMT A, IMDEPTMT B"
      << " WHERE B.DEPTCD = A.DEPTCD";
    q.opt(userid, "   AND A.USERID = :USERID");
    q.opt(deptcd, "   AND A.DEPTCD = :DEPTCD");
    q.orderBy("A.USERNM, A.USERID");
    return readList(q);
}

int RIMUSERMT::ListByNameOrId(const QString& text, const QString& deptcd)
{
    Query q(Handling::None);
    q << "SELECT " + rows::columns(rows::without(kCols, {"PASSWD", "MEATYP"}), QStringLiteral("A.")) + ", B.DEPTNM"
      << "  FROM IMUSERMT A, IMDEPTMT B"
      << " WHERE A.USETYP = 'Y'"
      << "   AND (A.USERID LIKE :USERID OR A.USERNM LIKE :USERID)";
    q.bindContains("USERID", text);
    q.opt(deptcd, "   AND A.DEPTCD = :DEPTCD");
    q << "   AND B.DEPTCD = A.DEPTCD";
    q.orderBy("A.USERNM, A.USERID");
    return readList(q);
}

int RIMUSERMT::Insert(const QString& userid, const QString& usernm, const QString& passwd, const QString& resno,
                      const QString& bitdat, const QString& liceno, const QString& licnme, const QString& insuno,
                      const QString& deptcd, const QString& zipcod, const QString& addrs1, const QString& addrs2,
                      const QString& telno1, const QString& telno2, const QString& email, const QString& ipsadt,
                      const QString& jnipdt, const QString& userlv, const QString& usetyp, const QString& usetp1,
                      const QString& usetp2, const QString& usetp3, const QString& usetp4, const QString& usetp5,
                      const QString& meatyp, const QString& place)
{
    return insertUser(Handling::DN, {userid, usernm, HashPassword(passwd),
                                     resno,  bitdat, liceno,
                                     licnme, insuno, deptcd,
                                     zipcod, addrs1, addrs2,
                                     telno1, telno2, email,
                                     ipsadt, jnipdt, userlv,
                                     usetyp, usetp1, usetp2,
                                     usetp3, usetp4, usetp5,
                                     meatyp},
                      place);
}

int RIMUSERMT::Update(const QString& userid, const QString& usernm, const QString& passwd, const QString& resno,
                      const QString& bitdat, const QString& liceno, const QString& licnme, const QString& insuno,
                      const QString& deptcd, const QString& zipcod, const QString& addrs1, const QString& addrs2,
                      const QString& telno1, const QString& telno2, const QString& email, const QString& ipsadt,
                      const QString& jnipdt, const QString& userlv, const QString& usetyp, const QString& meatyp)
{
    QStringList cols = {"USERNM", "PASSWD", "RESNO",  "BITDAT", "LICENO", "LICNME", "INSUNO",
                        "DEPTCD", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMAIL",
                        "IPSADT", "JNIPDT", "USERLV", "USETYP", "MEATYP"};
    QStringList values = {usernm, QString(), resno,  bitdat, liceno, licnme, insuno, deptcd, zipcod, addrs1,
                          addrs2, telno1,    telno2, email,  ipsadt, jnipdt, userlv, usetyp, meatyp};
    if (passwd.isEmpty()) {
        cols.removeAt(1);
        values.removeAt(1);
    } else {
        values[1] = HashPassword(passwd);
    }
    Query q(Handling::None);
    rows::update(q, "IMUSERMT", cols, values, Audit::Edit);
    q.where({{"USERID", userid}});
    execHidingHashes(q);
    return 0;
}

int RIMUSERMT::UpdateUseFlags(const QString& userid, const QString& usetp1, const QString& usetp2,
                              const QString& usetp3, const QString& usetp4, const QString& usetp5)
{
    Query q(Handling::None);
    rows::update(q, "IMUSERMT", {"USETP1", "USETP2", "USETP3", "USETP4", "USETP5"},
                 {usetp1, usetp2, usetp3, usetp4, usetp5}, Audit::Edit);
    q.where({{"USERID", userid}});
    return write(q);
}

int RIMUSERMT::Delete(const QString& userid, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMUSERMT");
    q.where({{"USERID", userid}});
    return write(q);
}

int RIMUSERMT::HashStoredPasswords()
{
    db::TransactionScope tx;
    Query q(Handling::None);
    q << "SELECT USERID, PASSWD"
      << "  FROM IMUSERMT"
      << " WHERE PASSWD   > ' '";
    q.open();
    const db::ResultSet& r = q.result();
    int converted = 0;
    for (int row = 0; row < r.rows; ++row) {
        const QString stored = r.at(1, row);
        if (isHash(stored))
            continue;
        Query up(Handling::None);
        rows::update(up, "IMUSERMT", {"PASSWD"}, {HashPassword(stored)}, Audit::None);
        up.where({{"USERID", r.at(0, row)}});
        execHidingHashes(up);
        ++converted;
    }
    tx.commit();
    return converted;
}

int RIMUSERMT::SelectVersion(const QString& pgmtyp)
{
    Query q(Handling::None);
    q << "SELECT VERNUM AS USERID"
      << "  FROM QVUPDATE"
      << " WHERE PGMTYP   = :PGMTYP";
    q.bind("PGMTYP", pgmtyp);
    return readOne(q);
}

int RIMUSERMT::InsertVersion(const QString& pgmtyp, const QString& vernum)
{
    Query q(Handling::None);
    rows::insert(q, "QVUPDATE", {"PGMTYP", "VERNUM"}, {pgmtyp, vernum}, Audit::None);
    return write(q);
}

int RIMUSERMT::UpdateVersion(const QString& pgmtyp, const QString& vernum)
{
    Query q(Handling::None);
    rows::update(q, "QVUPDATE", {"VERNUM"}, {vernum}, Audit::None);
    q.where({{"PGMTYP", pgmtyp}});
    return write(q);
}

int RIMUSEROT::SelectByKey(const QString& userid, const QString& place)
{
    return selectByKey(Handling::DODN, userid, place);
}

int RIMUSEROT::Insert(const QString& userid, const QString& usernm, const QString& passwd, const QString& resno,
                      const QString& bitdat, const QString& liceno, const QString& licnme, const QString& insuno,
                      const QString& deptcd, const QString& zipcod, const QString& addrs1, const QString& addrs2,
                      const QString& telno1, const QString& telno2, const QString& email, const QString& ipsadt,
                      const QString& jnipdt, const QString& userlv, const QString& usetyp, const QString& usetp1,
                      const QString& usetp2, const QString& usetp3, const QString& usetp4, const QString& usetp5,
                      const QString& meatyp, const QString& place)
{
    return insertUser(Handling::DODN, {userid, usernm, passwd, resno,  bitdat, liceno, licnme, insuno, deptcd,
                                       zipcod, addrs1, addrs2, telno1, telno2, email,  ipsadt, jnipdt, userlv,
                                       usetyp, usetp1, usetp2, usetp3, usetp4, usetp5, meatyp},
                      place);
}

int RIMUSEROT::Delete(const QString& userid, const QString& place)
{
    db::requireKeyParts("RIMUSEROT.Delete", {{"USERID", userid}});
    Query q(Handling::DODN, place);
    q << "DELETE FROM IMUSERMT"
      << " WHERE USERID   > ' '"
      << "   AND USERID   = :USERID";
    q.bind("USERID", userid);
    return write(q);
}

int RIMUSEROT::CopyUsers(const QString& sourcePlace, const QString& place)
{
    RIMUSERMT listed;
    const int n = listed.ListWithDepartment({}, {}, sourcePlace);
    if (n <= 0)
        return 0;
    // Every source row is read before the target is touched: both places may name one database.
    std::vector<QStringList> users;
    for (int i = 0; i < n; ++i) {
        RIMUSEROT src;
        if (src.SelectByKey(listed.USERID[i], sourcePlace) < 0)
            continue;
        QStringList values;
        for (const QString& c : kCols)
            values << src.field(c)->text();
        users.push_back(values);
    }
    db::TransactionScope tx;
    Query del(Handling::DODN, place);
    del << "DELETE FROM IMUSERMT"
        << " WHERE USERID   > ' '";
    del.exec();
    for (const QStringList& u : users)
        insertUser(Handling::DODN, u, place);
    tx.commit();
    return int(users.size());
}
