/*
 * Splits long database reads into parts that run on several threads, and supplies the text order
 * for joining their rows. A caller asks how many readers a database allows, cuts a period into
 * that many date ranges at most, and passes the work to runInParallel, which runs one part on the
 * calling thread and joins the rest. A thread-local count tells code inside a part how many parts
 * run beside it.
 */
#include "platform/db/Parallel.h"
#include "platform/db/PeriodParts.h"
#include "platform/db/Databases.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include <QDate>
#include <QThread>
#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace db {

namespace {
thread_local int partsOfRead = 0;
}  // namespace

int partsOfReadAtOnce()
{
    return partsOfRead;
}

int parallelReaders(const QString& database, int most)
{
    const ConnectionSpec s = Databases::definition(database);
    // A memory database, like a connection of the caller's own, is this thread's alone.
    if (TransactionScope::active() || s.factory || (s.engine == Engine::SQLite && s.file == QLatin1String(":memory:")))
        return 1;
    // A `most` of zero or less still gives one reader.
    return std::clamp(QThread::idealThreadCount(), 1, std::max(1, most));
}

void runInParallel(int n, const std::function<void(int)>& work)
{
    if (n <= 0)
        return;
    // One slot for each part, so threads write without a lock; char rather than bool, because
    // vector<bool> packs neighbours into shared bytes. An exception leaving a std::thread would
    // end the process, so each is kept here.
    std::vector<std::exception_ptr> failed(static_cast<size_t>(n));
    // Parts whose thread could not connect (a server at its limit of connections).
    std::vector<char> unconnected(size_t(n), 0);
    auto part = [&](int i, bool ownThread) {
        try {
            work(i);
        } catch (const ConnectionError&) {
            if (ownThread)
                unconnected[size_t(i)] = 1;
            else
                failed[size_t(i)] = std::current_exception();
        } catch (...) {
            failed[size_t(i)] = std::current_exception();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(size_t(n));
    std::vector<int> here{0};  // and the parts no thread could be made for
    const int was = partsOfRead;
    // Nested runs multiply: a part of a 4-part read that starts 3 parts gives each a count of 12.
    // A single part leaves the count as it was.
    const int atOnce = n > 1 ? std::max(1, was) * n : was;
    for (int i = 1; i < n; ++i) {
        try {
            threads.emplace_back([&part, i, atOnce] {
                partsOfRead = atOnce;
                Databases::markPartThread();
                part(i, true);
                // Reached after a failed part too, since part() catches everything.
                Databases::releaseThreadSessions();
            });
        } catch (const std::system_error&) {
            here.push_back(i);
        }
    }
    {
        // This thread's parts are parts of the read too, on the caller's connections.
        partsOfRead = atOnce;
        for (const int i : here)
            part(i, false);
        for (std::thread& t : threads)
            t.join();
        // Only after the joins: the flags are then final, and the ended threads have released
        // their sessions. A second connection failure is recorded as the part's error.
        for (int i = 1; i < n; ++i)
            if (unconnected[size_t(i)])
                part(i, false);
        partsOfRead = was;
    }
    for (const std::exception_ptr& e : failed)
        if (e)
            std::rethrow_exception(e);
}

void runEachInParallel(int parts, std::span<const std::function<void()>> reads)
{
    const int n = int(reads.size());
    parts = std::clamp(parts, 1, std::max(1, n));
    // With 7 reads in 3 parts, part 0 takes reads 0, 3 and 6, part 1 takes 1 and 4, part 2 takes 2
    // and 5.
    runInParallel(parts, [&](int part) {
        for (int i = part; i < n; i += parts)
            reads[size_t(i)]();
    });
}

int compareCodePoints(QStringView a, QStringView b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        int x = a[i].unicode(), y = b[i].unicode();
        if (x == y)
            continue;
        // Moves surrogates above U+E000..U+FFFF: 0xFF5E becomes 0xF75E and the surrogate 0xD83D
        // becomes 0xF83D, so U+FF5E sorts before U+1F600.
        if (x >= 0xD800 && y >= 0xD800) {
            x = x >= 0xE000 ? x - 0x800 : x + 0x2000;
            y = y >= 0xE000 ? y - 0x800 : y + 0x2000;
        }
        return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

int compareNullLast(const QString& a, const QString& b)
{
    // A NULL differs from an empty text here and sorts after it; two NULLs are equal.
    if (a.isNull() != b.isNull())
        return a.isNull() ? 1 : -1;
    return compareCodePoints(a, b);
}

int periodReaders(const QString& database)
{
    return parallelReaders(
        database, Databases::definition(database).engine == Engine::PostgreSQL ? kMostServerParts : kMostFileParts);
}

std::vector<Period> listPeriodParts(const QString& from, const QString& to)
{
    return periodParts(from, to, periodReaders(routeDatabase(Handling::None, {})));
}

int periodReadsAtOnce(const QString& from, const QString& to)
{
    const QString database = routeDatabase(Handling::None, {});
    const int most = periodReaders(database);
    return Databases::definition(database).engine == Engine::SQLite ? int(periodParts(from, to, most).size()) : most;
}

std::vector<Period> periodParts(const QString& from, const QString& to, int most)
{
    const QString form = QStringLiteral("yyyyMMdd");
    const QDate first = QDate::fromString(from, form), last = QDate::fromString(to, form);
    // Invalid or reversed dates give no positive count, so the period comes back whole and
    // unchanged.
    const qint64 days = first.isValid() && last.isValid() ? first.daysTo(last) + 1 : 0;
    const int n = int(std::clamp<qint64>(days / 28, 1, std::max(1, most)));
    if (n == 1)
        return {{from, to}};
    std::vector<Period> parts(static_cast<size_t>(n));
    // Each part ends the day before the next starts, without gap or overlap: 20240101 to 20240331
    // is 91 days, so up to 3 parts, of 30, 30 and 31 days.
    for (int i = 0; i < n; ++i)
        parts[size_t(i)] = {first.addDays(days * i / n).toString(form), first.addDays(days * (i + 1) / n - 1).toString(form)};
    return parts;
}

}  // namespace db
