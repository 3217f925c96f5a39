#pragma once
// Inside records/claims: the words of the refusals of workplace billing, naming
// what changed in a listed claim or visit since a screen read it.
#include "records/claims/RIMREQTMT.h"

#include <QString>
#include <QStringList>

namespace claims {

// A won amount with thousands separators ("1,234,000").
QString wonText(qint64 won);
// A stored amount as whole won.
qint64 storedWon(const QString& text);

// Why a claim listed for an invoice (shown marked for it or not) is no longer as
// listed, from its stored head (`found` false: gone): gone, cancelled, issued on
// another invoice, or its mark for the invoice taken back or set; empty when
// none of these.
QString claimNoLongerListed(const QString& REQNUM, bool found, const QString& DELDAT, const QString& TAXNUM,
                            const QString& TAXTYP, bool shownMarked);
// The lines of a listed claim whose stored amount or count (REQAMT, REQCNT)
// differs from the list, appended to `changes`.
void claimAmountChanges(QStringList& changes, const RIMREQTMT::ListedClaim& listed, qint64 REQAMT, qint64 REQCNT);

}  // namespace claims
