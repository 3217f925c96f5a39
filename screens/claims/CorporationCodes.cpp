/*
 * Reads, shows and stores the result codes of visit items. Stored codes are loaded once into a
 * hash and looked up per row, while the three saves share one loop that opens a transaction, hands
 * the rows to a writer and commits at the end. The writer for codes keeps two records in step: the
 * item's type through RIMEXAMMT and its code rows through IIMEXAMIT. Rows without a patient
 * number, and in the two code saves also rows without a group, are passed over and not counted.
 */
#include "screens/claims/CorporationCodes.h"
#include "platform/db/Transaction.h"
#include "records/claims/IIMEXAMIT.h"
#include "records/claims/IIMRESVMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMOCODMT.h"

#include <optional>

namespace trx {

namespace {

// The separator keeps "12" + "3" apart from "1" + "23". Nothing is trimmed, so a lookup must pass
// the parts exactly as the query returned them.
QString codesItemKey(const QString& patnum, const QString& orddat, const QString& exmcod)
{
    return patnum + QLatin1Char('\x1f') + orddat + QLatin1Char('\x1f') + exmcod;
}

// Writes the code of one item: READTP, then the stored code or none.
void codesStore(const CodedItem& row, const StoredCode& code)
{
    // Stands before the check for an empty code, so the type is overwritten even when the item
    // ends without a code.
    RIMEXAMMT().UpdateReadType(row.day, row.EXMCOD, code.JUGTYP);
    const QString& patnum = row.day.PATNUM;
    const QString& orddat = row.day.ORDDAT;
    // A code without a name counts as no code.
    if (code.JUGCOD.isEmpty() || code.JUGNME.isEmpty()) {
        IIMEXAMIT().Delete(patnum, orddat, row.EXMCOD, {});
        return;
    }
    // The code is part of the key, so choosing another code adds a row and leaves the item's
    // earlier ones in place.
    if (IIMEXAMIT().SelectByKey(patnum, orddat, row.EXMCOD, code.JUGCOD) > 0) {
        IIMEXAMIT().Update(patnum, orddat, row.EXMCOD, code.JUGCOD, code.JUGTYP, code.JUGNME);
        return;
    }
    IMEXAMITRow r;
    r.PATNUM = patnum;
    r.ORDDAT = orddat;
    r.EXMCOD = row.EXMCOD;
    r.JUGCOD = code.JUGCOD;
    r.JUGTYP = code.JUGTYP;
    r.JUGNME = code.JUGNME;
    r.EXMDAT = row.day.EXMDAT;
    r.EXMSBK = row.day.EXMSBK;
    r.EXMTYP = row.day.EXMTYP;
    r.EXMKND = row.day.EXMKND;
    r.EXMSEQ = row.day.EXMSEQ;
    IIMEXAMIT().Insert(r);
}

// An exception from `write` or `progress` leaves before the commit. Progress gets the list
// position, not the count: with the second of three rows passed over it reports 1 and 3, and 2 is
// returned.
template <class Row>
int codesEachInOne(const QList<Row>& rows, const std::function<bool(const Row&)>& write, const CodeProgress& progress)
{
    db::TransactionScope tx;
    int written = 0;
    for (int i = 0; i < rows.size(); ++i)
        if (write(rows[i])) {
            ++written;
            if (progress)
                progress(i + 1);
        }
    tx.commit();
    return written;
}

bool codesWithGroup(const CodedItem& r) { return !r.day.PATNUM.trimmed().isEmpty() && !r.INSCD2.trimmed().isEmpty(); }

}  // namespace

StoredCodes StoredCodes::read(const TransmissionFilter& filter)
{
    StoredCodes out;
    IIMEXAMIT r;
    const int n = r.ListForTransmission(filter);
    for (int i = 0; i < n; ++i) {
        const QString key = codesItemKey(r.PATNUM[i], r.ORDDAT[i], r.EXMCOD[i]);
        // The first row met for an item wins, so the order of the query decides which code is
        // shown.
        if (!out.first_.contains(key))
            out.first_.insert(key, {r.JUGCOD[i], r.JUGNME[i], r.JUGTYP[i]});
    }
    return out;
}

const StoredCode* StoredCodes::of(const QString& patnum, const QString& orddat, const QString& exmcod) const
{
    // The pointer leads into the hash and is valid only as long as this object lives.
    const auto it = first_.constFind(codesItemKey(patnum, orddat, exmcod));
    return it == first_.constEnd() ? nullptr : &*it;
}

ShownCode ShownCodeOf(const QString& exmcod, const QString& inscd2, const QString& jugtyp, const StoredCode* stored)
{
    // Tested before the group, so a code stored for these two items is not shown.
    if (exmcod == QLatin1String("HA001") || exmcod == QLatin1String("HA002"))
        return {{}, QStringLiteral("1"), {}};
    // With a group but no stored code all three fields stay empty; the query's flag is no fallback
    // here.
    if (!inscd2.trimmed().isEmpty())
        return stored ? ShownCode{stored->JUGNME, stored->JUGTYP, stored->JUGCOD} : ShownCode{};
    return {{}, jugtyp, {}};
}

int SaveChosenCodes(const QList<CodedItem>& rows, const CodeProgress& progress)
{
    return codesEachInOne<CodedItem>(
        rows,
        [](const CodedItem& r) {
            if (!codesWithGroup(r))
                return false;
            // Trimmed so that a choice of blanks counts as none in codesStore.
            codesStore(r, {r.JUGCOD.trimmed(), r.JUGNME.trimmed(), r.JUGTYP.trimmed()});
            return true;
        },
        progress);
}

int AssignFirstCodes(const QList<CodedItem>& rows, const CodeProgress& progress)
{
    QHash<QString, StoredCode> firstOfGroup;
    const auto firstOf = [&](const QString& group) {
        // An empty result is kept as well, so a group without a code is not queried again for its
        // next item.
        if (!firstOfGroup.contains(group)) {
            RIMOCODMT c;
            const int n = c.ListUsedByType(group, QStringLiteral("1"), QStringLiteral("COD"));
            firstOfGroup.insert(group, n > 0 ? StoredCode{c.DTLCOD[0], c.DTLNME[0], c.DTLTYP[0]} : StoredCode{});
        }
        return firstOfGroup.value(group);
    };
    return codesEachInOne<CodedItem>(
        rows,
        [&](const CodedItem& r) {
            if (!codesWithGroup(r))
                return false;
            codesStore(r, firstOf(r.INSCD2.trimmed()));
            return true;
        },
        progress);
}

int SaveSymptomCodes(const QList<SymptomCode>& rows, const CodeProgress& progress)
{
    return codesEachInOne<SymptomCode>(
        rows,
        [](const SymptomCode& r) {
            // An empty INSCOD does not stop the row; it is written as it is.
            if (r.day.PATNUM.trimmed().isEmpty())
                return false;
            RIMEXAMMT().UpdateInsuranceCode(r.day, r.EXMCOD, r.INSCOD.trimmed());
            return true;
        },
        progress);
}

}  // namespace trx
