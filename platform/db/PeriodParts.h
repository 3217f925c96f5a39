#pragma once
// A list over a long period read in parts of it at once, each part on a thread
// of its own with its own connections, and joined in date order.
#include "platform/db/Databases.h"
#include "platform/db/Parallel.h"
#include "platform/db/Record.h"
#include <QString>
#include <QStringView>
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace db {

struct Period {
    QString from, to;  // "YYYYMMDD", both included
};

// The period in up to `most` parts of whole days, four weeks or more each,
// earliest first; the period itself when it is shorter or its ends are not dates.
std::vector<Period> periodParts(const QString& from, const QString& to, int most);

// How many parts a list of a long period on the database reads in at once
// (parallelReaders): up to eight on a server, four on a file.
int periodReaders(const QString& database);

// The parts of the period a list on the database of the lists
// (routeDatabase(Handling::None)) reads at once: periodParts of periodReaders.
std::vector<Period> listPeriodParts(const QString& from, const QString& to);

// How many independent reads over the period run at once on the database of the
// lists (routeDatabase(Handling::None)): on a server periodReaders; on a file as
// many as the period has parts (periodParts), so that the reads of a short
// period, which gain nothing at once there, run one after another.
int periodReadsAtOnce(const QString& from, const QString& to);

// Each part of the period read through read(record, from, to) at once, into a
// record of its own whose texts are made on its thread; its rows (0 for none).
template <class R>
struct PartRecords {
    template <class Read>
    PartRecords(const std::vector<Period>& periods, Read& read) : parts(periods.size()), counts(periods.size(), 0)
    {
        runInParallel(int(periods.size()), [&](int i) {
            auto r = std::make_unique<R>();
            counts[size_t(i)] = std::max(read(*r, periods[size_t(i)].from, periods[size_t(i)].to), 0);
            r->makeTexts();
            parts[size_t(i)] = std::move(r);
        });
    }
    std::vector<Record*> records() const
    {
        std::vector<Record*> out;
        for (const std::unique_ptr<R>& r : parts)
            out.push_back(r.get());
        return out;
    }
    std::vector<std::unique_ptr<R>> parts;
    std::vector<int> counts;
};

// A list read of the period from..to through read(record, from, to), in parts
// read at once (periodReaders), each into a record of its own whose texts are
// made on its thread, then joined into `into`: earliest part first, or with
// newestFirst the latest. For a statement whose order begins with the period's
// date (ascending, or descending with newestFirst), the same rows in the same
// order as one read; the rows, or -1.
template <class R, class Read>
int readPeriodInParts(R& into, const QString& from, const QString& to, bool newestFirst, Read read)
{
    std::vector<Period> parts = listPeriodParts(from, to);
    if (parts.size() < 2)
        return read(into, from, to);
    if (newestFirst)
        std::reverse(parts.begin(), parts.end());
    const PartRecords<R> partsRead(parts, read);
    return into.joinLists(partsRead.records());
}

// Two texts in the order the engines whose parts are merged sort them: by code
// point, as SQLite compares UTF-8 bytes and PostgreSQL its "C" columns (UTF-16
// units differ from it only above U+FFFF, which sort after U+E000..U+FFFF).
int compareCodePoints(QStringView a, QStringView b);

// As compareCodePoints, a NULL text after every other, as the engines order NULL
// last ascending (and so first descending).
int compareNullLast(const QString& a, const QString& b);

// Row i of a and row j of b compared field by field as compareCodePoints compares
// their texts: the first difference, or 0 where every field given is equal.
template <class R>
int compareRows(const R& a, int i, const R& b, int j, std::initializer_list<std::type_identity_t<Field R::*>> fields)
{
    for (Field R::*f : fields)
        if (const int c = compareCodePoints((a.*f).list()[i], (b.*f).list()[j]))
            return c;
    return 0;
}

// Merges from this many rows on run in slices of their order at once.
inline constexpr size_t kMergeSliceRows = 20000;

// The rows of parts each in order, merged: (part, row) pairs, each part's rows in
// turn and among rows equal in every key the lower part's first, as
// less(k, i, l, j) says whether row i of part k comes before row j of part l
// (counts[k] rows in part k). A long merge runs in slices at once, each from a
// row of the longest part up to the next slice's, cut in every part where its rows
// reach that row; the slices one after the other are the whole merge.
template <class Less>
std::vector<std::pair<int, int>> mergedOrder(const std::vector<int>& counts, const Less& less)
{
    const size_t parts = counts.size();
    size_t total = 0, longest = 0;
    for (size_t k = 0; k < parts; ++k) {
        total += size_t(std::max(counts[k], 0));
        if (counts[k] > counts[longest])
            longest = k;
    }
    const int slices = total >= kMergeSliceRows && parts > 1 ? 4 : 1;
    // Where each slice starts in each part; the last "start" is each part's end.
    std::vector<std::vector<int>> starts(size_t(slices) + 1, std::vector<int>(parts, 0));
    for (size_t k = 0; k < parts; ++k)
        starts[size_t(slices)][k] = std::max(counts[k], 0);
    for (int s = 1; s < slices; ++s) {
        const int at = int(qint64(counts[longest]) * s / slices);
        for (size_t k = 0; k < parts; ++k) {
            // The first row from the previous slice's start on not before the longest part's row.
            int lo = starts[size_t(s) - 1][k], hi = starts[size_t(slices)][k];
            while (lo < hi) {
                const int mid = lo + (hi - lo) / 2;
                if (less(int(k), mid, int(longest), at))
                    lo = mid + 1;
                else
                    hi = mid;
            }
            starts[size_t(s)][k] = lo;
        }
    }
    // Each slice's rows written in place, after those of the slices before it.
    std::vector<size_t> firstOf(size_t(slices) + 1, 0);
    for (int s = 0; s < slices; ++s) {
        firstOf[size_t(s) + 1] = firstOf[size_t(s)];
        for (size_t k = 0; k < parts; ++k)
            firstOf[size_t(s) + 1] += size_t(starts[size_t(s) + 1][k] - starts[size_t(s)][k]);
    }
    std::vector<std::pair<int, int>> order(total);
    const auto mergeSlice = [&](int s) {
        std::vector<int> next = starts[size_t(s)];
        const std::vector<int>& end = starts[size_t(s) + 1];
        for (size_t to = firstOf[size_t(s)]; to < firstOf[size_t(s) + 1]; ++to) {
            int best = -1;
            for (int k = 0; k < int(parts); ++k)
                if (next[size_t(k)] < end[size_t(k)] &&
                    (best < 0 || less(k, next[size_t(k)], best, next[size_t(best)])))
                    best = k;
            order[to] = {best, next[size_t(best)]++};
        }
    };
    runInParallel(slices, mergeSlice);
    return order;
}

// As readPeriodInParts, for a statement whose order does not begin with the date:
// the parts' rows merged by the statement's order, `less(a, i, b, j)` saying
// whether row i of record a comes before row j of record b (rows of one part keep
// their order, so rows equal in every key of a statement ordered by the date
// among them come as one read gives them). Read in parts on SQLite and
// PostgreSQL, whose order of text compareCodePoints follows (NULL last ascending
// and first descending on both, Dialect::orderBy); the rows, or -1.
template <class R, class Read, class Less>
int readPeriodInPartsMerged(R& into, const QString& from, const QString& to, Read read, Less less)
{
    const QString database = routeDatabase(Handling::None, {});
    const Engine engine = Databases::definition(database).engine;
    if (engine != Engine::PostgreSQL && engine != Engine::SQLite)
        return read(into, from, to);
    const std::vector<Period> parts = periodParts(from, to, periodReaders(database));
    if (parts.size() < 2)
        return read(into, from, to);
    const PartRecords<R> partsRead(parts, read);
    const std::vector<std::unique_ptr<R>>& partRecords = partsRead.parts;
    return into.joinLists(partsRead.records(), mergedOrder(partsRead.counts, [&](int k, int i, int l, int j) {
                              return less(*partRecords[size_t(k)], i, *partRecords[size_t(l)], j);
                          }));
}

}  // namespace db
