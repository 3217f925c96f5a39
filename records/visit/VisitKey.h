#pragma once
// The key of a visit: the six columns that name one examinee's checkup round, and
// the visit day (the key and the examination date ORDDAT) of the tables whose rows
// belong to one examination date of a visit.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <tuple>
#include <vector>
#include "platform/db/Query.h"

struct VisitKey {
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ;

    // The key of a row (or a record's row in use) that carries the six columns.
    template <class Row>
    static VisitKey of(const Row& r)
    {
        return {r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ};
    }

    // The key of row `i` of a record's list read.
    template <class Record>
    static VisitKey at(const Record& r, int i)
    {
        return {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i]};
    }

    // The six columns with their values, for where().
    std::vector<db::Col> cols() const;

    // Writes the six columns into a row that carries them.
    template <class Row>
    void into(Row& r) const
    {
        r.PATNUM = PATNUM, r.EXMDAT = EXMDAT, r.EXMSBK = EXMSBK;
        r.EXMTYP = EXMTYP, r.EXMKND = EXMKND, r.EXMSEQ = EXMSEQ;
    }

    // The same checkup in another round (EXMSEQ): its first round, say.
    VisitKey withRound(const QString& exmseq) const
    {
        VisitKey k = *this;
        k.EXMSEQ = exmseq;
        return k;
    }

    friend bool operator==(const VisitKey&, const VisitKey&) = default;
    // The one order of every save that holds several visits: by the six columns
    // in turn. Two such saves, and a desk's save of one of them, take turns
    // instead of deadlocking.
    friend bool operator<(const VisitKey& a, const VisitKey& b)
    {
        return std::tie(a.PATNUM, a.EXMDAT, a.EXMSBK, a.EXMTYP, a.EXMKND, a.EXMSEQ) <
               std::tie(b.PATNUM, b.EXMDAT, b.EXMSBK, b.EXMTYP, b.EXMKND, b.EXMSEQ);
    }
};

// A key is written as its six columns in key order ({"P1", "20250310", "1", "A",
// "01", "1"}), the order of every table's key and of operator<; a key inside a
// larger row is braced whole ({{...}, RECDAT, RECNUM}). The order is pinned here,
// so a reorder of the members is a compile error, never a shifted value.
static_assert(offsetof(VisitKey, PATNUM) < offsetof(VisitKey, EXMDAT) &&
                  offsetof(VisitKey, EXMDAT) < offsetof(VisitKey, EXMSBK) &&
                  offsetof(VisitKey, EXMSBK) < offsetof(VisitKey, EXMTYP) &&
                  offsetof(VisitKey, EXMTYP) < offsetof(VisitKey, EXMKND) &&
                  offsetof(VisitKey, EXMKND) < offsetof(VisitKey, EXMSEQ) && sizeof(VisitKey) == 6 * sizeof(QString),
              "VisitKey holds the six key columns in key order");

// A visit and one of its examination dates. Passes as its VisitKey where an
// operation takes the visit only.
struct VisitDay : VisitKey {
    QString ORDDAT;

    VisitDay() = default;
    VisitDay(const VisitKey& key, const QString& orddat) : VisitKey(key), ORDDAT(orddat) {}
    VisitDay(const QString& patnum, const QString& exmdat, const QString& exmsbk, const QString& exmtyp,
             const QString& exmknd, const QString& exmseq, const QString& orddat)
        : VisitKey{.PATNUM = patnum,
                   .EXMDAT = exmdat,
                   .EXMSBK = exmsbk,
                   .EXMTYP = exmtyp,
                   .EXMKND = exmknd,
                   .EXMSEQ = exmseq},
          ORDDAT(orddat)
    {
    }

    template <class Row>
    static VisitDay of(const Row& r)
    {
        return {VisitKey::of(r), r.ORDDAT};
    }
    template <class Record>
    static VisitDay at(const Record& r, int i)
    {
        return {VisitKey::at(r, i), r.ORDDAT[i]};
    }

    const VisitKey& visit() const { return *this; }
    // The six visit columns and ORDDAT, for where().
    std::vector<db::Col> cols() const;

    friend bool operator==(const VisitDay&, const VisitDay&) = default;
    // VisitKey's order would pass over ORDDAT.
    friend bool operator<(const VisitDay&, const VisitDay&) = delete;
};

// A row with the visit's six key columns set whole, the rest as given:
// keyed(k, IMJUDGNTRow{.ORDDAT = day, .JUGCOD = code}). A VisitDay passes as its
// visit here; its ORDDAT is the caller's to set (a row may date otherwise).
template <class Row>
Row keyed(const VisitKey& k, Row r)
{
    k.into(r);
    return r;
}
// The same with the visit day's seven columns (the key and ORDDAT).
template <class Row>
Row dayKeyed(const VisitDay& d, Row r)
{
    d.into(r);
    r.ORDDAT = d.ORDDAT;
    return r;
}

// Visits and visit days as keys of a QHash or QSet.
inline size_t qHash(const VisitKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ);
}
inline size_t qHash(const VisitDay& d, size_t seed = 0)
{
    return qHashMulti(seed, d.PATNUM, d.EXMDAT, d.EXMSBK, d.EXMTYP, d.EXMKND, d.EXMSEQ, d.ORDDAT);
}

// Many keys in one statement: opens it with the row source `name` of bound
// values, "WITH name (KEYNUM, columns) AS (VALUES ...)", where KEYNUM is a row's
// place in `rows`. A caller passes at most kKeyRowsPerStatement rows, and joins
// the tables to it with CROSS JOIN, so that SQLite goes from the keys to the
// tables' keys (its planner would rather scan a small table first).
void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows);
// The same with each row's KEYNUM given (rows of one key share it).
void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows,
                 const QList<int>& keynums);
inline constexpr int kKeyRowsPerStatement = 100;
// The six key columns, for openKeyRows.
QStringList visitKeyColumns();
QStringList visitKeyRow(const VisitKey& k);
// The visits as the row source V (KEYNUM and the six key columns).
void openVisitRows(db::Query& q, const QList<VisitKey>& visits);
// "   AND <alias>.COL = <keys>.COL" for each of the columns.
void sameKeyColumns(db::Query& q, const QString& alias, const QString& keys, const QStringList& columns);
// Opens a statement with the table K of the visit days (PATNUM to ORDDAT, and N
// the day's place in the list from 0), each value bound: the reads of several
// visits at once join their rows to it. An empty key part binds NULL and matches
// no row, as in where().
void withVisitDays(db::Query& q, const std::vector<VisitDay>& days);
// "<inner>.PATNUM = K.PATNUM AND ..." over the columns named (the seven by default).
QString sameDayAsK(const char* inner, std::initializer_list<const char*> columns = {});

// The columns on which two tables' rows of one visit join: the six key columns,
// or those and ORDDAT for the rows of one examination date.
enum class VisitJoin { Key, Day };
// "b.PATNUM = a.PATNUM AND b.EXMDAT = a.EXMDAT AND ... AND b.EXMSEQ = a.EXMSEQ",
// and " AND b.ORDDAT = a.ORDDAT" for a Day: alias b's rows of the visit of alias a,
// after "ON" or "WHERE", or within a condition.
QString visitJoin(const QString& b, const QString& a, VisitJoin on = VisitJoin::Key);
// The same as a line of a statement's conditions: "   AND " and the join.
QString andVisitJoin(const QString& b, const QString& a, VisitJoin on = VisitJoin::Key);
