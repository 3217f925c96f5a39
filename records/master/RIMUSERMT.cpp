#include "records/master/RIMUSERMT.h"
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include <QRegularExpression>
#include <algorithm>
#include <sodium.h>
#include <cstring>
#include <vector>

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMUSERMT, IMUSERMT_COLUMNS, db::Stamps::Edit, "USERID");

// What the screens call the columns a clerk types into.
const db::Captions IMUSERMTCaptions("IMUSERMT", {{"USERID", "사원번호"},
                                                 {"USERNM", "사원명"},
                                                 {"RESNO", "주민번호"},
                                                 {"LICENO", "면허번호"},
                                                 {"LICNME", "면허구분"},
                                                 {"INSUNO", "보험증번호"},
                                                 {"DEPTCD", "부서"},
                                                 {"ADDRS2", "주소"},
                                                 {"TELNO1", "전화번호"},
                                                 {"TELNO2", "휴대전화"},
                                                 {"EMAIL", "이메일"}});
QVS_DEFINE_TABLE(QVUPDATE, QVUPDATE_COLUMNS, db::Stamps::None, "PGMTYP");

namespace {

void initSodium()
{
    if (sodium_init() < 0)
        throw db::DbError(QStringLiteral("the password library cannot be initialised"));
}

QByteArray passwordText(const QString& password)
{
    return password.trimmed().toUpper().toUtf8();
}

// A server's error text may quote the failing row: the stored hash must not travel on in it.
long long execHidingHashes(Query& q)
{
    try {
        return q.exec();
    } catch (const db::DbError& e) {
        static const QRegularExpression hash(QStringLiteral("\\$argon2[a-z0-9]*\\$[A-Za-z0-9+/=,$.]*"));
        QString m = e.message();
        m.replace(hash, QStringLiteral("<hash>"));
        throw db::DbError(m);
    }
}

// Every column of the row; a PASSWD that is no hash yet (a copy from a side
// that kept it in clear) is stored as its hash, so that the user can log in.
int insertUser(Handling h, const IMUSERMTRow& row, const QString& place)
{
    IMUSERMTRow r = row;
    if (!r.PASSWD.trimmed().isEmpty() && !RIMUSERMT::IsHash(r.PASSWD))
        r.PASSWD = RIMUSERMT::HashPassword(r.PASSWD);
    Query q(h, place);
    q.insert(IMUSERMT, db::values(r), Audit::Edit);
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

bool RIMUSERMT::IsHash(const QString& stored) { return stored.startsWith(QLatin1String("$argon2")); }

namespace {

// A password stored as typed (the earlier system's rows): its text and the typed
// one compared as digests of equal length, so that the time taken says nothing of
// how much of it matched.
bool sameClearPassword(const QString& password, const QString& stored)
{
    QByteArray typed = passwordText(password);
    QByteArray kept = passwordText(stored);
    unsigned char a[crypto_generichash_BYTES], b[crypto_generichash_BYTES];
    crypto_generichash(a, sizeof a, reinterpret_cast<const unsigned char*>(typed.constData()), size_t(typed.size()),
                       nullptr, 0);
    crypto_generichash(b, sizeof b, reinterpret_cast<const unsigned char*>(kept.constData()), size_t(kept.size()),
                       nullptr, 0);
    const bool same = !kept.isEmpty() && sodium_memcmp(a, b, sizeof a) == 0;
    sodium_memzero(typed.data(), size_t(typed.size()));
    sodium_memzero(kept.data(), size_t(kept.size()));
    sodium_memzero(a, sizeof a);
    sodium_memzero(b, sizeof b);
    return same;
}

}  // namespace

bool RIMUSERMT::VerifyPassword(const QString& password, const QString& storedHash)
{
    if (!IsHash(storedHash)) {
        initSodium();
        return sameClearPassword(password, storedHash);
    }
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

int IMUSERMTStatements::selectByKey(Handling h, const QString& userid, const QString& place)
{
    Query q(h, place);
    q << IMUSERMT.selectList() << "  FROM IMUSERMT";
    q.where({{"USERID", userid}});
    return readOne(q);
}

int RIMUSERMT::SelectByKey(const QString& userid)
{
    return selectByKey(Handling::None, userid, {});
}

namespace {

// The password column of one user as stored now.
QString storedPassword(const QString& userid)
{
    Query q(Handling::None);
    q << "SELECT PASSWD FROM IMUSERMT WHERE USERID = :USERID";
    q.bind("USERID", userid);
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

}  // namespace

int RIMUSERMT::SelectForLogin(const QString& userid, const QString& password)
{
    Query q(Handling::None);
    q << IMUSERMT.selectList() << "  FROM IMUSERMT"
      << " WHERE UPPER(USERID) = :USERID"
      << "   AND USETYP   = 'Y'";
    q.bind("USERID", userid.trimmed().toUpper());
    if (q.open() <= 0)
        return -1;
    const db::ResultSet& r = q.result();
    const int hashCol = r.indexOf(QStringLiteral("PASSWD"));
    const int idCol = r.indexOf(QStringLiteral("USERID"));
    std::vector<int> kept;
    for (int row = 0; row < r.rows; ++row)
        if (VerifyPassword(password, r.at(hashCol, row)))
            kept.push_back(row);
    if (kept.empty())
        return -1;
    // A password still stored as typed is replaced by its hash at its first login
    // here, in one transaction; each row only while it still holds the text that was
    // verified. A row changed meanwhile is read again: a hash that another login of
    // the same password stored verifies this one; any other change refuses it.
    QString hash;
    QString storedFirst = r.at(hashCol, kept.front());
    if (std::any_of(kept.begin(), kept.end(), [&](int row) { return !IsHash(r.at(hashCol, row)); })) {
        hash = HashPassword(password);
        db::TransactionScope tx;
        for (int row : kept) {
            if (IsHash(r.at(hashCol, row)))
                continue;
            Query up(Handling::None);
            up.update(IMUSERMT, {{"PASSWD", hash}}, Audit::None);
            up.where({{"USERID", r.at(idCol, row)}, {"PASSWD", r.at(hashCol, row)}});
            QString now = hash;
            if (execHidingHashes(up) != 1) {
                now = storedPassword(r.at(idCol, row));
                if (!IsHash(now) || !VerifyPassword(password, now))
                    return -1;
            }
            if (row == kept.front())
                storedFirst = now;
        }
        tx.commit();
    }
    for (int c = 0; c < r.names.size(); ++c)
        field(r.names[c])->setText(r.at(c, kept.front()));
    PASSWD.setText(storedFirst);
    return int(kept.size());
}

int RIMUSERMT::ListWithDepartment(const QString& userid, const QString& deptcd, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMUSERMT.selectExcept({"PASSWD"}, "A.") + ", B.DEPTNM"
      << "  FROM IMUSERMT A, IMDEPTMT B"
      << " WHERE B.DEPTCD = A.DEPTCD";
    q.opt(userid, "   AND A.USERID = :USERID");
    q.opt(deptcd, "   AND A.DEPTCD = :DEPTCD");
    q.orderBy("A.USERNM, A.USERID");
    return readList(q);
}

int RIMUSERMT::CountUsers()
{
    Query q(Handling::None);
    q << "SELECT COUNT(*) AS USERID"
      << "  FROM IMUSERMT";
    readOne(q);
    return USERID.text().toInt();
}

int RIMUSERMT::ListForExchange(const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMUSERMT.selectExcept({"PASSWD"}) << "  FROM IMUSERMT"
      << " WHERE USERID   > ' '";
    q.orderBy("USERNM, USERID");
    return readList(q);
}

int RIMUSERMT::ListByNameOrId(const QString& text, const QString& deptcd)
{
    Query q(Handling::None);
    q << IMUSERMT.selectExcept({"PASSWD", "MEATYP"}, "A.") + ", B.DEPTNM"
      << "  FROM IMUSERMT A, IMDEPTMT B"
      << " WHERE A.USETYP = 'Y'"
      << "   AND (A.USERID LIKE :USERID OR A.USERNM LIKE :USERID)";
    q.bindContains("USERID", text, IMUSERMT, {"USERID", "USERNM"});
    q.opt(deptcd, "   AND A.DEPTCD = :DEPTCD");
    q << "   AND B.DEPTCD = A.DEPTCD";
    q.orderBy("A.USERNM, A.USERID");
    return readList(q);
}

int RIMUSERMT::Insert(const Row& row, const QString& place)
{
    Row r = row;
    r.PASSWD = HashPassword(row.PASSWD);
    return insertUser(Handling::DN, r, place);
}

int RIMUSERMT::Update(const Row& row)
{
    Row r = row;
    std::vector<db::Col> cols;
    if (row.PASSWD.isEmpty()) {
        cols = db::valuesExcept(r, {"USERID", "PASSWD", "USETP1", "USETP2", "USETP3", "USETP4", "USETP5"});
    } else {
        r.PASSWD = HashPassword(row.PASSWD);
        cols = db::valuesExcept(r, {"USERID", "USETP1", "USETP2", "USETP3", "USETP4", "USETP5"});
    }
    Query q(Handling::None);
    q.update(IMUSERMT, cols, Audit::Edit);
    q.where(db::keyOf(IMUSERMT, r));
    execHidingHashes(q);
    return 0;
}

int RIMUSERMT::UpdateUseFlags(const Row& row)
{
    Query q(Handling::None);
    q.update(IMUSERMT, db::values(row, {"USETP1", "USETP2", "USETP3", "USETP4", "USETP5"}), Audit::Edit);
    q.where(db::keyOf(IMUSERMT, row));
    return write(q);
}

int RIMUSERMT::Delete(const QString& userid, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMUSERMT);
    q.where({{"USERID", userid}});
    return write(q);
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
    q.insert(QVUPDATE, {{"PGMTYP", pgmtyp}, {"VERNUM", vernum}}, Audit::None);
    return write(q);
}

int RIMUSERMT::UpdateVersion(const QString& pgmtyp, const QString& vernum)
{
    Query q(Handling::None);
    q.update(QVUPDATE, {{"VERNUM", vernum}}, Audit::None);
    q.where({{"PGMTYP", pgmtyp}});
    return write(q);
}

int RIMUSEROT::SelectByKey(const QString& userid, const QString& place)
{
    return selectByKey(Handling::DODN, userid, place);
}

int RIMUSEROT::Insert(const Row& row, const QString& place)
{
    return insertUser(Handling::DODN, row, place);
}

int RIMUSEROT::Delete(const QString& userid, const QString& place)
{
    db::requireKeyParts("RIMUSEROT.Delete", {{"USERID", userid}});
    Query q(Handling::DODN, place);
    q.deleteFrom(IMUSERMT);
    q << " WHERE USERID   > ' '"
      << "   AND USERID   = :USERID";
    q.bind("USERID", userid);
    return write(q);
}

int RIMUSEROT::DeleteAll(const QString& place)
{
    Query q(Handling::DODN, place);
    q.deleteFrom(IMUSERMT);
    q << " WHERE USERID   > ' '";
    return write(q);
}

int RIMUSEROT::CopyUsers(const QString& sourcePlace, const QString& place)
{
    RIMUSERMT listed;
    const int n = listed.ListWithDepartment({}, {}, sourcePlace);
    if (n <= 0)
        return 0;
    // Every source row is read before the target is touched: both places may name one database.
    std::vector<Row> users;
    for (int i = 0; i < n; ++i) {
        RIMUSEROT src;
        if (src.SelectByKey(listed.USERID[i], sourcePlace) >= 0)
            users.push_back(src.row());
    }
    db::TransactionScope tx;
    Query del(Handling::DODN, place);
    del.deleteFrom(IMUSERMT);
    del << " WHERE USERID   > ' '";
    del.exec();
    for (const Row& u : users)
        insertUser(Handling::DODN, u, place);
    tx.commit();
    return int(users.size());
}
