#include "platform/db/PgSession.h"
#include <libpq-fe.h>
#include <poll.h>
#include <QRegularExpression>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include "platform/db/Errors.h"
#include "platform/db/Parallel.h"

namespace db {

namespace {
constexpr Oid kTextOid = 25;
constexpr Oid kInferredOid = 0;
constexpr int kSchemaCreationLock = 7310420;  // numbers take the type their place in the statement asks for
}  // namespace

struct PgSession::Result {
    std::unique_ptr<PGresult, void (*)(PGresult*)> res{nullptr, PQclear};
};

PgSession::PgSession(const QString& conninfo, const QString& schema, int lockTimeoutMs) : lockTimeoutMs_(lockTimeoutMs)
{
    conn_ = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(conn_) != CONNECTION_OK) {
        const QString msg = QString::fromUtf8(PQerrorMessage(conn_)).trimmed();
        PQfinish(conn_);
        conn_ = nullptr;
        throw DbError(QStringLiteral("cannot connect to the database server: %1").arg(msg));
    }
    PQsetClientEncoding(conn_, "UTF8");
    try {
        Session::run(QStringLiteral("SET client_min_messages = warning"));
        Session::run(QStringLiteral("SET lock_timeout = %1").arg(lockTimeoutMs_));
        // No JIT compilation: it is chosen by a cost estimate and, for a year's list,
        // took longer than the statement it compiled (where the server has it at all).
        Session::run(QStringLiteral("SELECT set_config('jit', 'off', false) WHERE current_setting('jit', true) IS NOT NULL"));
        // A year's list sorts some 10 MB of rows (three years' 30 MB): with the server's
        // default 4 MB it sorts them through temporary files, a third slower.
        Session::run(QStringLiteral("SET work_mem = '%1MB'").arg(kSortMemoryMiB));
        if (!schema.isEmpty()) {
            const QString quoted = QStringLiteral("\"%1\"").arg(QString(schema).remove(QLatin1Char('"')));
            // Workstations starting together would race on the schema's creation: one at a time.
            Session::run(QStringLiteral("BEGIN"));
            Session::run(QStringLiteral("SELECT pg_advisory_xact_lock(%1)").arg(kSchemaCreationLock));
            Session::run(QStringLiteral("CREATE SCHEMA IF NOT EXISTS %1").arg(quoted));
            Session::run(QStringLiteral("COMMIT"));
            Session::run(QStringLiteral("SET search_path TO %1").arg(quoted));
        }
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

PgSession::~PgSession()
{
    if (conn_)
        PQfinish(conn_);
}

// LIKE takes "%" and "_" as its only wildcards, as the in-house server does: a
// backslash in a user's pattern is an ordinary character, not PostgreSQL's escape.
static QString withoutLikeEscape(const QString& sql)
{
    if (!sql.contains(QLatin1String("LIKE"), Qt::CaseInsensitive))
        return sql;
    // A LIKE whose pattern is one parameter, literal or column, not part of a longer expression.
    static const QRegularExpression like(
        QStringLiteral("(\\bLIKE\\s++(?::[A-Za-z_][A-Za-z0-9_]*+|'(?:[^']|'')*+'|[A-Za-z_][A-Za-z0-9_.]*+))"
                       "(?!\\s*+(?:\\|\\||[-+*/(]|ESCAPE\\b))"),
        QRegularExpression::CaseInsensitiveOption);
    QString out = sql;
    out.replace(like, QStringLiteral("\\1 ESCAPE ''"));
    return out;
}

// Whether a kept preparation serves values of these kinds: a NULL stands anywhere, a
// text where a text may stand, a number where the place's type was the server's
// choice. An empty field is a NULL, so the rows of a multi-row insert differ in
// their kinds from one statement to the next; each would be prepared anew.
static bool servesKinds(const QByteArray& kinds, const std::vector<bool>& takesText, const Params& params)
{
    if (size_t(kinds.size()) != params.size())
        return false;
    for (size_t i = 0; i < params.size(); ++i) {
        const Value::Kind k = params[i].value.kind;
        if (k == Value::Text ? !takesText[i] : k == Value::Number && kinds[qsizetype(i)] != 'n')
            return false;
    }
    return true;
}

// Whether the server keeps a parameter of this type as text.
static bool textType(Oid type)
{
    constexpr Oid kVarcharOid = 1043, kBpcharOid = 1042;
    return type == kTextOid || type == kVarcharOid || type == kBpcharOid;
}

PgSession::Result PgSession::run(const QString& sql, const Params& params, Prepared** used)
{
    // Statements are prepared once per connection and kept by their text and the kinds
    // of their values (a number's type is inferred where it stands). A text the
    // statement renderer keeps comes back with the same storage: found by its address.
    Entry* entry = nullptr;
    if (auto byData = byData_.find(sql.constData()); byData != byData_.end() && byData->second->first.size() == sql.size())
        entry = byData->second;
    else if (auto found = prepared_.find(sql); found != prepared_.end())
        entry = &*found;
    if (entry)
        for (Prepared& prep : entry->second)
            if (servesKinds(prep.kinds, prep.takesText, params)) {
                prep.lastUse = ++uses_;
                if (used)
                    *used = &prep;
                return execute(prep, params, sql);
            }
    // A statement is kept only once it is prepared: a failure leaves nothing behind.
    Prepared prep;
    prep.kinds.resize(qsizetype(params.size()));
    for (size_t i = 0; i < params.size(); ++i)
        prep.kinds[qsizetype(i)] = params[i].value.kind == Value::Text ? 't' : 'n';
    const PositionalSql pos = toPositional(withoutLikeEscape(sql), true);
    prep.order = pos.order;
    prep.sql = pos.sql.toUtf8();
    prep.hints.assign(size_t(pos.order.size()), 0);
    std::vector<Oid> types(size_t(pos.order.size()), kTextOid);
    std::vector<size_t> paramOf(types.size());
    bool nulls = false;
    for (size_t i = 0, next = 0; i < types.size(); ++i) {
        const Param* p = findParam(params, pos.order[qsizetype(i)], next);
        next = p ? size_t(p - params.data()) + 1 : 0;
        if (!p)
            throw DbError(QStringLiteral("parameter :%1 is not bound\n%2").arg(pos.order[qsizetype(i)], sql));
        paramOf[i] = size_t(p - params.data());
        // Numbers and NULLs take the type their place asks for (a NULL amount too).
        if (p->value.kind != Value::Text)
            types[i] = kInferredOid;
        nulls = nulls || p->value.kind == Value::Null;
    }
    prep.types = types;
    prep.takesText.assign(params.size(), false);
    for (size_t i = 0; i < params.size(); ++i)
        prep.takesText[i] = params[i].value.kind != Value::Number;
    if (preparedCount_ >= kMaxPrepared && PQtransactionStatus(conn_) != PQTRANS_INERROR) {
        forgetLeastUsed();
        const auto found = prepared_.find(sql);
        entry = found == prepared_.end() ? nullptr : &*found;
    }
    if (preparedCount_ >= kMaxPrepared) {
        // Too many kept and none could go: run this one unprepared.
        if (used)
            *used = nullptr;
        return execute(prep, params, sql);
    }
    prep.name = "qvs" + QByteArray::number(++prepares_);
    Result made;
    made.res.reset(PQprepare(conn_, prep.name.constData(), prep.sql.constData(), int(types.size()), types.data()));
    check(made, sql);
    ++preparedCount_;
    if (nulls) {
        // A NULL's place takes a text later where the server made it a text.
        Result described;
        described.res.reset(PQdescribePrepared(conn_, prep.name.constData()));
        check(described, sql);
        for (size_t i = 0; i < types.size(); ++i)
            if (!textType(PQparamtype(described.res.get(), int(i))))
                prep.takesText[paramOf[i]] = false;
    }
    if (!entry) {
        entry = &*prepared_.emplace(sql, std::vector<Prepared>()).first;
        if (entry->first.capacity() > 0)  // storage of its own (not a literal's or raw data)
            byData_[entry->first.constData()] = entry;
    }
    entry->second.push_back(std::move(prep));
    Prepared& kept = entry->second.back();
    kept.lastUse = ++uses_;
    if (used)
        *used = &kept;
    return execute(kept, params, sql);
}

void PgSession::forgetLeastUsed()
{
    // A tenth of the kept statements, those used longest ago, in one round trip.
    std::vector<std::pair<unsigned long long, Entry*>> kept;
    kept.reserve(preparedCount_);
    for (Entry& e : prepared_)
        for (const Prepared& p : e.second)
            kept.emplace_back(p.lastUse, &e);
    const size_t n = std::max<size_t>(1, kMaxPrepared / 10);
    if (kept.size() > n)
        std::nth_element(kept.begin(), kept.begin() + qsizetype(n), kept.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    kept.resize(std::min(n, kept.size()));
    const unsigned long long last =
        std::max_element(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.first < b.first; })->first;
    QByteArray deallocate;
    std::set<Entry*> touched;
    for (const auto& [use, e] : kept)
        touched.insert(e);
    std::vector<Prepared> keep;
    for (Entry* e : touched) {
        keep.clear();
        for (Prepared& p : e->second) {
            if (p.lastUse <= last)
                deallocate += "DEALLOCATE " + p.name + ";";
            else
                keep.push_back(std::move(p));
        }
        e->second.swap(keep);
    }
    Result r;
    r.res.reset(PQexec(conn_, deallocate.constData()));
    check(r, QString::fromLatin1(deallocate));
    for (Entry* e : touched) {
        if (!e->second.empty())
            continue;
        if (const auto b = byData_.find(e->first.constData()); b != byData_.end() && b->second == e)
            byData_.erase(b);
        prepared_.erase(e->first);
    }
    preparedCount_ -= kept.size();
}

PgSession::Result PgSession::execute(Prepared& prep, const Params& params, const QString& sql)
{
    const size_t n = size_t(prep.order.size());
    values_.clear();
    ends_.assign(n, std::string::npos);
    for (size_t i = 0, next = 0; i < n; ++i) {
        const QString& name = prep.order[qsizetype(i)];
        // An operation binds in the same order every call: try where the name was last
        // time, then after the one before.
        size_t& hint = prep.hints[i];
        const Param* p =
            hint < params.size() && sameText(params[hint].name, name) ? &params[hint] : findParam(params, name, next);
        if (!p)
            throw DbError(QStringLiteral("parameter :%1 is not bound\n%2").arg(name, sql));
        hint = size_t(p - params.data());
        next = hint + 1;
        switch (p->value.kind) {
        case Value::Null: continue;
        case Value::Text: {
            const size_t at = values_.size();
            values_.resize(at + size_t(p->value.text.size()) * 3 + 1);
            char* end = encodeUtf8(p->value.text, values_.data() + at);
            *end++ = '\0';
            values_.resize(size_t(end - values_.data()));
            break;
        }
        case Value::Number: {
            // Amounts are whole numbers: written as the digits the general form would give.
            const double d = p->value.number;
            if (d == std::trunc(d) && std::fabs(d) < 1e15 && !(d == 0 && std::signbit(d))) {
                char digits[24];
                const auto made = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(d));
                values_.append(digits, size_t(made.ptr - digits));
            } else {
                const QByteArray t = p->value.toText().toUtf8();
                values_.append(t.constData(), size_t(t.size()));
            }
            values_.push_back('\0');
            break;
        }
        }
        ends_[i] = values_.size();
    }
    pointers_.assign(n, nullptr);
    size_t start = 0;
    for (size_t i = 0; i < n; ++i)
        if (ends_[i] != std::string::npos) {
            pointers_[i] = values_.data() + start;
            start = ends_[i];
        }
    Result r;
    // Outside a transaction a list is planned with its values; inside one the
    // statements keep the plan the transaction asked for (db::planOnceInTransaction).
    if (prep.name.isEmpty() || (prep.list && PQtransactionStatus(conn_) == PQTRANS_IDLE))
        r.res.reset(PQexecParams(conn_, prep.sql.constData(), int(n), prep.types.data(), pointers_.data(), nullptr,
                                 nullptr, 0));
    else
        r.res.reset(PQexecPrepared(conn_, prep.name.constData(), int(n), pointers_.data(), nullptr, nullptr, 0));
    check(r, sql);
    return r;
}

void PgSession::check(const Result& r, const QString& sql)
{
    const ExecStatusType st = r.res ? PQresultStatus(r.res.get()) : PGRES_FATAL_ERROR;
    if (st == PGRES_TUPLES_OK || st == PGRES_COMMAND_OK)
        return;
    const char* state = r.res ? PQresultErrorField(r.res.get(), PG_DIAG_SQLSTATE) : nullptr;
    const QString msg = QString::fromUtf8(r.res ? PQresultErrorMessage(r.res.get()) : PQerrorMessage(conn_));
    // The statement and its transaction changed nothing: lock_not_available (the
    // lock_timeout ran out) waited its time; deadlock_detected and serialization_failure
    // met another transaction and stopped without waiting it out.
    if (state && qstrcmp(state, "55P03") == 0)
        throw LockTimeoutError((lockTimeoutMs_ + 999) / 1000);
    if (state && (qstrcmp(state, "40P01") == 0 || qstrcmp(state, "40001") == 0))
        throw CrossedSaveError(QStringLiteral("%1\n%2").arg(msg.trimmed(), sql));
    if (state && qstrcmp(state, "53100") == 0)  // disk_full
        throw DiskFullError(QStringLiteral("%1\n%2").arg(msg.trimmed(), sql));
    throw DbError(QStringLiteral("statement failed: %1\n%2").arg(msg.trimmed(), sql));
}

// A part of a read in more parts than the server has parallel workers for plans
// without them: the parts are the read's parallelism. A three-year list's seven
// parts, each planned with workers of its own, asked for more than the server had,
// and the part read on the caller's connection ended last. Fewer parts keep them.
void PgSession::planWorkersForThisRead()
{
    const int parts = partsOfReadAtOnce();
    if ((parts <= 1 && !withoutWorkers_) || PQtransactionStatus(conn_) != PQTRANS_IDLE)
        return;
    if (parts > 1 && serverWorkers_ < 0) {
        // The server's own setting, read before this session first changes it.
        Result r = run(QStringLiteral("SELECT current_setting('max_parallel_workers_per_gather', true),"
                                      " current_setting('max_parallel_workers', true)"),
                       {});
        const auto number = [&](int c) {
            return PQntuples(r.res.get()) == 1 ? std::max(0, std::atoi(PQgetvalue(r.res.get(), 0, c))) : 0;
        };
        serverWorkersPerGather_ = number(0);
        serverWorkers_ = number(1);
    }
    // Parts asking for more workers than the server has share them out unevenly.
    const bool without = parts > 1 && qint64(parts) * serverWorkersPerGather_ > serverWorkers_;
    if (without == withoutWorkers_)
        return;
    Session::run(without ? QStringLiteral("SET max_parallel_workers_per_gather = 0")
                         : QStringLiteral("RESET max_parallel_workers_per_gather"));
    withoutWorkers_ = without;
}

void PgSession::query(const QString& sql, const Params& params, ResultSet& out)
{
    planWorkersForThisRead();
    ++statements_;
    out.clear();
    Prepared* prep = nullptr;
    const bool outside = PQtransactionStatus(conn_) == PQTRANS_IDLE;
    Result r = run(sql, params, &prep);
    PGresult* res = r.res.get();
    const int ncol = PQnfields(res);
    const int nrow = PQntuples(res);
    if (prep && outside && nrow >= kListRows)
        prep->list = true;
    QStringList names;
    if (prep && prep->columns.size() == ncol) {
        names = prep->columns;
    } else {
        for (int c = 0; c < ncol; ++c)
            names << QString::fromUtf8(PQfname(res, c)).toUpper();
        if (prep)
            prep->columns = names;
    }
    out.start(std::move(names), nrow);
    CellBlock& cells = out.cellsToFill();
    for (int row = 0; row < nrow; ++row)
        for (int c = 0; c < ncol; ++c)
            cells.addUtf8(PQgetisnull(res, row, c) ? nullptr : PQgetvalue(res, row, c), PQgetlength(res, row, c));
    out.rows = nrow;
}

long long PgSession::execute(const QString& sql, const Params& params)
{
    ++statements_;
    Result r = run(sql, params);
    const char* n = PQcmdTuples(r.res.get());
    return n && *n ? QByteArray(n).toLongLong() : 0;
}

void PgSession::begin()
{
    planWorkersForThisRead();  // a transaction's statements keep the setting they begin with
    Session::run(QStringLiteral("BEGIN"));
}
void PgSession::commit() { Session::run(QStringLiteral("COMMIT")); }
bool PgSession::reusable() const
{
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK || PQtransactionStatus(conn_) != PQTRANS_IDLE)
        return false;
    // Between statements the server writes nothing unless it ends the connection (a
    // restart, an idle timeout, a terminated process): anything to read, not sound.
    pollfd socket{PQsocket(conn_), POLLIN, 0};
    return poll(&socket, 1, 0) == 0;
}

void PgSession::optimize()
{
    ResultSet r;
    query(QStringLiteral("SELECT quote_ident(c.relname) FROM pg_class c"
                         " JOIN pg_namespace n ON n.oid = c.relnamespace"
                         " WHERE n.nspname = current_schema() AND c.relkind = 'r' AND pg_relation_size(c.oid) > 0"
                         "   AND NOT EXISTS (SELECT 1 FROM pg_stats s"
                         "                    WHERE s.schemaname = n.nspname AND s.tablename = c.relname)"),
          {}, r);
    QStringList tables;
    for (int i = 0; i < r.rows; ++i)
        tables << r.at(0, i);
    if (!tables.isEmpty())
        Session::run(QStringLiteral("ANALYZE ") + tables.join(QStringLiteral(", ")));
}

void PgSession::rollback()
{
    if (PQtransactionStatus(conn_) != PQTRANS_IDLE) {
        ++statements_;
        PQclear(PQexec(conn_, "ROLLBACK"));
    }
}

}  // namespace db
