/*
 * Carries out the package screen's writes that take several steps and builds the four table
 * scripts of a year. Each write opens a transaction scope, and leaving it before the commit, by
 * return or by exception, undoes what was done. New package codes come from one counter: the
 * proposal only reads it, while a save draws from it, so the code returned by the save can differ
 * from the one proposed.
 */
#include "screens/master/TIMA031F1Rules.h"

#include "app/common/Utilities.h"
#include "platform/db/Errors.h"
#include "platform/text/Cp949.h"
#include "platform/db/Transaction.h"
#include "records/master/Counters.h"
#include "records/master/RIMPAKGDT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/RIMPAKGNT.h"

#include <QSet>

namespace ima031 {

namespace {

const QString ima031Counter = QStringLiteral("PKG");
const QString ima031CounterKey = QStringLiteral("1");

// The audit places a script gives as ''.
QStringList ima031Row(QStringList values)
{
    // Works on the by-value copy, so a caller's four tag values become nine places.
    for (int i = 0; i < 5; ++i)
        values << QString();
    return values;
}

sqlscript::Table ima031Table(const char* name)
{
    sqlscript::Table t;
    t.name = QString::fromLatin1(name);
    return t;
}

}  // namespace

QString PackageCode(qint64 number) { return u'P' + ZeroPad4(QString::number(number)); }

// With the counter at 41 the proposal is P0042. A negative reading counts as no number issued yet
// and gives P0001.
QString ProposedPackageCode()
{
    const qint64 last = CurrentNumber(ima031Counter, ima031CounterKey);
    return PackageCode(last < 0 ? 1 : last + 1);
}

// The row is a copy, so the drawn code reaches the caller only through the result.
SavedPackage SavePackage(IMPAKGMTRow row, bool newCode)
{
    db::TransactionScope tx;
    SavedPackage saved;
    if (newCode) {
        // The counter row stays locked until the commit, so a second workstation
        // draws the number after this one. A code typed in by hand earlier may
        // hold a number still ahead of the counter: pass over it.
        for (int attempt = 0;; ++attempt) {
            row.PKGCOD = PackageCode(IssueNumber(ima031Counter, ima031CounterKey));
            if (RIMPAKGMT().SelectByKey(row.EXAMYY, {}, row.PKGCOD) < 0)
                break;
            // Attempts count from 0, so the 1001st taken code ends the search. The exception
            // leaves the scope uncommitted, and the counter draws are undone with it.
            if (attempt >= 1000)
                throw db::DbError(QStringLiteral("묶음 코드를 새로 받지 못했습니다."));
        }
        RIMPAKGMT().Insert(row);
        saved.inserted = true;
    } else if (RIMPAKGMT().SelectByKey(row.EXAMYY, row.EXMSEQ, row.PKGCOD) < 0) {
        RIMPAKGMT().Insert(row);
        saved.inserted = true;
    } else {
        RIMPAKGMT().Update(row);
    }
    tx.commit();
    saved.code = row.PKGCOD;
    return saved;
}

// Encodes and decodes each value: a character the code page lacks does not come back the same.
// Empty text survives the round trip, so an empty result can only mean that everything fits.
QString FirstUnfitText(const QStringList& values)
{
    for (const QString& v : values)
        if (cp949::decode(cp949::encode(v)) != v)
            return v;
    return {};
}

void DeletePackage(const QString& year, const QString& round, const QString& code)
{
    db::TransactionScope tx;
    RIMPAKGMT().Delete(year, round, code);
    RIMPAKGDT items;
    const int n = items.ListItems(year, {}, code, {}, {});
    // An item list repeats its rounds, and the set reduces them to one delete per round.
    QSet<QString> rounds;
    for (int i = 0; i < n; ++i)
        rounds.insert(items.EXMSEQ[i]);
    for (const QString& r : std::as_const(rounds))
        RIMPAKGDT().Delete(year, r, code, {});
    RIMPAKGKT().Delete(year, {}, round, code);
    RIMPAKGNT().Delete(QStringLiteral("NTG"), year, code, {});
    tx.commit();
}

// The check sees moves already made in this transaction. Given item A of rounds 1 and 2 with
// target round 3, the first moves, the second finds A there, and both stay where they were.
QString MoveItemsToRound(const QString& year, const QString& code, const QList<PackageItemKey>& items,
                         const QString& newRound)
{
    db::TransactionScope tx;
    for (const PackageItemKey& k : items) {
        // An item already in the target round would find itself in the check below and refuse the
        // move.
        if (k.first == newRound)
            continue;
        if (RIMPAKGDT().SelectByKey(year, newRound, code, k.second) >= 0)
            return k.second;  // the scope rolls back what moved before
        RIMPAKGDT().UpdateRound(year, k.first, code, k.second, newRound);
    }
    tx.commit();
    return {};
}

QString ItemCountText(const QString& year, const QString& code)
{
    RIMPAKGDT r;
    const int n = r.ListItemsWithGroup(year, {}, code, {}, {});
    return n > 0 ? QString::number(n) : QString();
}

sqlscript::Table PackageTagScript(const QString& year)
{
    sqlscript::Table t = ima031Table("IMPAKGNT");
    RIMPAKGNT r;
    const int n = r.ListByYear(year);
    for (int i = 0; i < n; ++i)
        t.rows << ima031Row({r.GRPCOD[i], r.EXAMYY[i], r.PKGCOD[i], r.TAGCOD[i]});
    return t;
}

sqlscript::Table PackageScript(const QString& year)
{
    sqlscript::Table t = ima031Table("IMPAKGMT");
    RIMPAKGMT r;
    const int n = r.ListCurrent(year, {}, {}, {}, {}, QStringLiteral("NME"));
    // The order of the values is the column order of the script row.
    for (int i = 0; i < n; ++i)
        t.rows << ima031Row({r.EXAMYY[i], r.EXMSEQ[i], r.PKGCOD[i], r.PKGNME[i], r.PKGNM2[i], r.PKGAMT[i],
                             r.CSTAMT[i], r.INSAMT[i], r.PKGTYP[i], r.REQTYP[i], r.ORDTYP[i], r.GRPTYP[i],
                             r.NOXCOD[i], r.NOXNME[i], r.STADAT[i], r.ENDDAT[i], r.REMARK[i]});
    return t;
}

sqlscript::Table PackageItemScript(const QString& year)
{
    sqlscript::Table t = ima031Table("IMPAKGDT");
    RIMPAKGDT r;
    const int n = r.ListItems(year, {}, {}, {}, {});
    for (int i = 0; i < n; ++i)
        t.rows << ima031Row({r.EXAMYY[i], r.EXMSEQ[i], r.PKGCOD[i], r.EXMCOD[i], r.EXMNME[i], r.EXMAMT[i],
                             r.INSAMT[i], r.RSLTYP[i], r.REQTYP[i], r.ORDTYP[i], r.USETYP[i]});
    return t;
}

sqlscript::Table PackageKindScript(const QString& year)
{
    sqlscript::Table t = ima031Table("IMPAKGKT");
    RIMPAKGKT r;
    const int n = r.ListKeys(year, {}, {}, {}, {});
    for (int i = 0; i < n; ++i)
        t.rows << ima031Row({r.EXMKND[i], r.EXMSEQ[i], r.PKGCOD[i]});
    return t;
}

}  // namespace ima031
