#include "platform/db/SqliteSession.h"
#include "platform/db/Errors.h"
#include "platform/core/PrivateFiles.h"
#include "platform/core/SafeFile.h"
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <sqlite3.h>
#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

namespace db {

namespace {

constexpr size_t kCacheSize = 128;
constexpr qint64 kMemoryMapBytes = qint64(2) << 30;
// The tables this connection read whose statistics are missing or out of date get
// analyzed, each over a sample of some thousand rows an index: milliseconds, not the
// seconds of a whole year's scan.
constexpr const char* kOptimize = "PRAGMA analysis_limit = 1000; PRAGMA optimize";
constexpr int kPageCacheKiB = 64 * 1024;

// Waits for another connection's write lock in short, randomised steps until the
// lock timeout has passed. SQLite's own timeout sleeps up to 100 ms a step, so
// under several busy workstations one that waits long keeps missing the moments
// the file is free and times out while the others go on.
int qvsBusyWait(void* timeoutMs, int attempt)
{
    using Clock = std::chrono::steady_clock;
    thread_local Clock::time_point since;
    thread_local std::minstd_rand random(std::random_device{}());
    if (attempt == 0)
        since = Clock::now();
    if (Clock::now() - since >= std::chrono::milliseconds(*static_cast<int*>(timeoutMs)))
        return 0;
    std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 1800));
    return 1;
}

// QVS_NUM(x): the number a text holds, or NULL when it holds none.
void qvsNum(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_double(ctx, sqlite3_value_double(argv[0]));
        return;
    case SQLITE_TEXT: {
        const char* text = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
        double plain = 0;
        if (readNumber(QByteArrayView(text, sqlite3_value_bytes(argv[0])), plain)) {
            sqlite3_result_double(ctx, plain);
            return;
        }
        // Other spellings the locale reads ("inf", wide blanks).
        const QString t = QString::fromUtf8(text).trimmed();
        bool ok = false;
        const double d = numberLocale().toDouble(t, &ok);
        if (ok)
            sqlite3_result_double(ctx, d);
        else
            sqlite3_result_null(ctx);
        return;
    }
    default:
        sqlite3_result_null(ctx);
    }
}

// Before the library's first use: without the count of allocated memory, which
// nothing reads, an allocation takes no lock that every connection shares, and
// the threads of a read in parts do not wait for each other there.
void configureLibrary()
{
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return sqlite3_initialize() == SQLITE_OK;
    }();
    (void)configured;
}

}  // namespace

SqliteSession::SqliteSession(const QString& file, int lockTimeoutMs) : file_(file), lockTimeoutMs_(lockTimeoutMs)
{
    configureLibrary();
    // The folder and the file (and with it its journal files) are private to the account
    // from their creation: they hold resident numbers and password hashes.
    const qvs::PrivateFiles privateFiles;
    if (file != QLatin1String(":memory:") && !qvs::makeFolder(QFileInfo(file).absolutePath()))
        throw DbError(QStringLiteral("the folder %1 cannot be created").arg(QFileInfo(file).absolutePath()));
    const QByteArray path = file.toUtf8();
    if (sqlite3_open_v2(path.constData(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        const QString msg = db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(QStringLiteral("cannot open database %1: %2").arg(file, msg));
    }
    // A file the program may not write opens read-only without a word: refuse it now,
    // not at the first write of someone's work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(QStringLiteral("the database file %1 is read-only").arg(file));
    }
    try {
        configure();
    } catch (...) {
        // No destructor runs for a constructor that throws: the connection and its
        // files close here, or a later connection to the file would share them.
        for (auto& [sql, c] : cache_)
            sqlite3_finalize(c.stmt);
        sqlite3_close(db_);
        db_ = nullptr;
        throw;
    }
}

void SqliteSession::configure()
{
    sqlite3_busy_handler(db_, qvsBusyWait, &lockTimeoutMs_);
    // One plan per statement text, whatever the values: otherwise every new value bound
    // to a LIKE pattern makes SQLite prepare the cached statement again. A pattern's
    // literal start reaches the index as a range instead (Query::render).
    sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    sqlite3_create_function(db_, "QVS_NUM", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, qvsNum, nullptr, nullptr);
    // LIKE compares case-sensitively, as on the server engines.
    run(QStringLiteral("PRAGMA case_sensitive_like = ON"));
    if (file_ != QLatin1String(":memory:"))
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    // Every commit reaches the disk before it is reported: a field laptop may lose power.
    run(QStringLiteral("PRAGMA synchronous = FULL"));
    // A year of data (60,000 visits, 1.5 million item rows, some 600 MB with their
    // indexes) is read through a memory map of the file instead of a read call a
    // page, and up to 64 MB of pages stay in the connection's own cache (SQLite's
    // default is 2 MB): a year's list then reads the disk once, not per page.
    if (file_ != QLatin1String(":memory:")) {
        run(QStringLiteral("PRAGMA mmap_size = %1").arg(kMemoryMapBytes));
        run(QStringLiteral("PRAGMA cache_size = -%1").arg(kPageCacheKiB));
    }
    // The DISTINCT, GROUP BY and sort tables of a statement stay in memory: on a
    // temporary file each run of such a statement costs about a millisecond more.
    run(QStringLiteral("PRAGMA temp_store = MEMORY"));
}

SqliteSession::~SqliteSession()
{
    for (auto& [sql, c] : cache_)
        sqlite3_finalize(c.stmt);
    // The statistics the next session plans by; a failure here has nothing left to spoil.
    if (file_ != QLatin1String(":memory:"))
        sqlite3_exec(db_, kOptimize, nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

void SqliteSession::optimize()
{
    if (sqlite3_exec(db_, kOptimize, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QStringLiteral("optimize"));
}

bool SqliteSession::reusable() const { return db_ && sqlite3_get_autocommit(db_) != 0; }

void SqliteSession::fail(const QString& what, const QString& sql)
{
    const int code = sqlite3_errcode(db_) & 0xff;
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw LockTimeoutError((lockTimeoutMs_ + 999) / 1000);
    QString msg = QStringLiteral("%1: %2").arg(what, QString::fromUtf8(sqlite3_errmsg(db_)));
    if (!sql.isEmpty())
        msg += QStringLiteral("\n") + sql;
    // A full disk comes as SQLITE_FULL or, where SQLite maps the failed write itself,
    // as an I/O error of ENOSPC.
    const int os = sqlite3_system_errno(db_);
    if (code == SQLITE_FULL || (code == SQLITE_IOERR && (os == ENOSPC || os == EDQUOT)))
        throw DiskFullError(msg);
    throw DbError(msg);
}

SqliteSession::Cached& SqliteSession::prepare(const QString& sql, const Params& params)
{
    // A text the statement renderer keeps comes back with the same storage: found by
    // its address (the cache's key holds that storage, so the text cannot have changed).
    CacheEntry* entry = nullptr;
    if (auto byData = byData_.find(sql.constData()); byData != byData_.end() && byData->second->first.size() == sql.size())
        entry = byData->second;
    else if (auto found = cache_.find(sql); found != cache_.end())
        entry = &*found;
    if (entry) {
        lru_.splice(lru_.begin(), lru_, entry->second.lru);
    } else {
        sqlite3_stmt* st = nullptr;
        // Each parameter's place its own "?", bound by its name: SQLite finds a named or
        // numbered parameter met before by a walk of its list, which for a statement of
        // thousands (a multi-row insert) took longer than the statement.
        const PositionalSql pos = toPositional(sql, false);
        const QByteArray text = pos.sql.toUtf8();
        if (sqlite3_prepare_v3(db_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK)
            fail(QStringLiteral("statement failed"), sql);
        if (sqlite3_bind_parameter_count(st) != pos.order.size()) {
            sqlite3_finalize(st);
            throw DbError(QStringLiteral("the parameters of the statement are not all named\n%1").arg(sql));
        }
        if (cache_.size() >= kCacheSize) {
            auto old = cache_.find(lru_.back());
            evictedReprepares_ += sqlite3_stmt_status(old->second.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
            sqlite3_finalize(old->second.stmt);
            byData_.erase(old->first.constData());
            cache_.erase(old);
            lru_.pop_back();
        }
        lru_.push_front(sql);
        ++prepares_;
        Cached c{.stmt = st, .lru = lru_.begin(), .params = {}, .columns = {}, .hints = {}};
        c.params = pos.order;
        c.hints.assign(size_t(c.params.size()), 0);
        c.texts.resize(size_t(c.params.size()));
        for (int i = 0; i < sqlite3_column_count(st); ++i)
            c.columns << QString::fromUtf8(sqlite3_column_name(st, i)).toUpper();
        entry = &*cache_.emplace(sql, std::move(c)).first;
        if (entry->first.capacity() > 0)  // storage of its own (not a literal's or raw data)
            byData_[entry->first.constData()] = entry;
    }
    Cached& c = entry->second;
    sqlite3_stmt* st = c.stmt;
    for (int i = 1, next = 0; i <= c.params.size(); ++i) {
        const QString& name = c.params[i - 1];
        // An operation binds in the same order every call: try where the name was last
        // time, then after the one before.
        size_t& hint = c.hints[size_t(i - 1)];
        const Param* p = hint < params.size() && sameText(params[hint].name, name) ? &params[hint]
                                                                                   : findParam(params, name, size_t(next));
        if (p) {
            hint = size_t(p - params.data());
            next = int(hint) + 1;
            // The name as the operation gives it (mostly of lasting storage): the
            // next run then finds it by its storage.
            if (p->name.constData() != name.constData())
                c.params[i - 1] = p->name;
        }
        if (!p) {
            sqlite3_clear_bindings(st);
            throw DbError(QStringLiteral("parameter :%1 is not bound\n%2").arg(name, sql));
        }
        int rc = SQLITE_OK;
        switch (p->value.kind) {
        case Value::Null: rc = sqlite3_bind_null(st, i); break;
        case Value::Number: rc = sqlite3_bind_double(st, i, p->value.number); break;
        case Value::Text: {
            const QString& t = p->value.text;
            // The buffer only grows (no fill of its room at every run); the text's
            // length goes to the binding.
            std::string& buffer = c.texts[size_t(i - 1)];
            if (buffer.size() < size_t(t.size()) * 3)
                buffer.resize(size_t(t.size()) * 3);
            const char* end = encodeUtf8(t, buffer.data());
            rc = sqlite3_bind_text(st, i, buffer.data(), int(end - buffer.data()), SQLITE_STATIC);
            break;
        }
        }
        if (rc != SQLITE_OK)
            fail(QStringLiteral("binding :%1 failed").arg(name), sql);
    }
    return c;
}

long long SqliteSession::prepareCount() const
{
    // Statements SQLite prepared again on its own (a LIKE whose bound pattern changed) count too.
    long long n = prepares_;
    for (const auto& [sql, c] : cache_)
        n += sqlite3_stmt_status(c.stmt, SQLITE_STMTSTATUS_REPREPARE, 0);
    return n + evictedReprepares_;
}

void SqliteSession::release(sqlite3_stmt* st)
{
    // The bindings stay: every run binds each parameter again before it steps.
    sqlite3_reset(st);
}

void SqliteSession::query(const QString& sql, const Params& params, ResultSet& out)
{
    ++statements_;
    out.clear();
    Cached& cached = prepare(sql, params);
    sqlite3_stmt* st = cached.stmt;
    const int ncol = int(cached.columns.size());
    out.start(cached.columns);
    CellBlock& cells = out.cellsToFill();
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // A cell's value once, then its type, text and length from it: each column
        // call would look the value up again. On a connection opened without a mutex
        // an unprotected value serves as a protected one. Most cells of a wide row
        // are NULL: they ask for no text.
        for (int c = 0; c < ncol; ++c) {
            sqlite3_value* v = sqlite3_column_value(st, c);
            if (sqlite3_value_type(v) == SQLITE_NULL) {
                cells.addNull();
                continue;
            }
            const auto* txt = reinterpret_cast<const char*>(sqlite3_value_text(v));
            if (!txt && sqlite3_errcode(db_) == SQLITE_NOMEM) [[unlikely]] {
                // No text for a value that has one, the connection out of memory:
                // the value's conversion to text failed.
                release(st);
                fail(QStringLiteral("a value could not be read"), sql);
            }
            cells.addUtf8(txt, txt ? sqlite3_value_bytes(v) : 0);
        }
        out.endRow();
    }
    if (rc != SQLITE_DONE) {
        release(st);
        fail(QStringLiteral("statement failed"), sql);
    }
    release(st);
}

long long SqliteSession::execute(const QString& sql, const Params& params)
{
    ++statements_;
    sqlite3_stmt* st = prepare(sql, params).stmt;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (rc != SQLITE_DONE) {
        release(st);
        fail(QStringLiteral("statement failed"), sql);
    }
    release(st);
    return sqlite3_changes64(db_);
}

void SqliteSession::begin() { execute(QStringLiteral("BEGIN IMMEDIATE"), {}); }
void SqliteSession::commit() { execute(QStringLiteral("COMMIT"), {}); }
void SqliteSession::rollback()
{
    if (!sqlite3_get_autocommit(db_)) {
        ++statements_;
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace db
