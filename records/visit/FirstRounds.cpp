/*
 * Finds the first round belonging to each second-round row of a visit list without a query per
 * row. read loads the first rounds of the list's period into a hash, and of looks a row up under
 * the same key. Both build the key with one function, so its parts and their order cannot drift
 * apart.
 */
#include "records/visit/FirstRounds.h"

#include "records/visit/RIMRESVMT.h"

namespace {

QString firstRoundKey(const QString& patnum, const QString& exmdat, const QString& exmsbk, const QString& exmtyp,
                      const QString& exmknd, const QString& orddat)
{
    // The separator keeps neighbouring parts apart: "1" and "23" do not give the same key as "12"
    // and "3".
    return patnum + u'\x1f' + exmdat + u'\x1f' + exmsbk + u'\x1f' + exmtyp + u'\x1f' + exmknd + u'\x1f' + orddat;
}

}  // namespace

FirstRounds FirstRounds::read(const RIMRESVMT& list, int n, const QString& from, const QString& to,
                              const QString& exmsbk, const QString& exmtyp, const QString& exmknd,
                              const QString& custcd, const QString& patnum)
{
    FirstRounds out;
    bool anySecond = false;
    for (int i = 0; i < n && !anySecond; ++i)
        anySecond = list.EXMSEQ[i] == u"2";
    if (!anySecond)
        return out;
    RIMRESVMT f;
    const int m = f.ListFirstRoundsOfPeriod(from, to, exmsbk, exmtyp, exmknd, custcd, patnum);
    // The key takes ORDDT2 of the rows read, which has to equal ORDDAT of the second-round row
    // that of looks up; ORDDAT here is the first round's own date.
    for (int i = 0; i < m; ++i)
        out.rounds_.insert(firstRoundKey(f.PATNUM[i], f.EXMDAT[i], f.EXMSBK[i], f.EXMTYP[i], f.EXMKND[i], f.ORDDT2[i]),
                           {f.ORDDAT[i], f.PKGCOD[i]});
    return out;
}

// The pointer leads into the hash and is valid only while this object lives unchanged.
const FirstRound* FirstRounds::of(const RIMRESVMT& list, int i) const
{
    if (list.EXMSEQ[i] != u"2")
        return nullptr;
    const auto it = rounds_.constFind(
        firstRoundKey(list.PATNUM[i], list.EXMDAT[i], list.EXMSBK[i], list.EXMTYP[i], list.EXMKND[i], list.ORDDAT[i]));
    return it == rounds_.constEnd() ? nullptr : &it.value();
}
