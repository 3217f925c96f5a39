#pragma once
// Inside records/claims: the words of the refusals of workplace billing, naming
// what changed in a listed claim or visit since a screen read it.
#include "records/claims/RIMREQTMT.h"

#include <QString>
#include <QStringList>

namespace claims {

// The last lines of every such refusal: the screen lists what changed again.
inline const QString kListedAgain = QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
// "조회한 뒤에 다른 곳에서 <subject> 바뀌어 <notDone> 않았습니다.", the lines,
// then kListedAgain. `subject` ends in its particle ("수진자의 자료가").
QString changedSinceListed(const QString& subject, const QString& notDone, const QStringList& lines);

// A won amount with thousands separators ("1,234,000").
QString wonText(qint64 won);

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
