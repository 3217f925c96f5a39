/*
 * Applies corrections to one judgement line, moving a batch of codes in or out or rewriting its
 * two types, with a lookup before the write and one commit at the end.
 */
#include "reports/TPRN031F1Rules.h"

#include "platform/db/Transaction.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"

namespace judgementcorrection {

MoveResult MoveNoxCodes(const LineKey& l, const QString& NOXTYP, bool remove, const QList<NoxCode>& codes)
{
    MoveResult result;
    db::TransactionScope tx;
    for (const NoxCode& c : codes) {
        ++result.processed;
        // The lookup runs inside the transaction, so a code listed twice is inserted once: the
        // second pass finds the first row and only raises processed. With three codes of which one
        // is already recorded, an insert gives processed 3 and written 2, and lastStatus names the
        // last code written.
        const bool exists = RIMJUDGNT().SelectByKey(VisitDay(l.key, l.ORDDAT), l.JUGCOD, NOXTYP, c.code) > 0;
        if (remove && exists) {
            RIMJUDGNT().Delete(VisitDay(l.key, l.ORDDAT), l.JUGCOD, NOXTYP, c.code);
            result.lastStatus = c.code + u' ' + c.name + QStringLiteral(" 자료가 삭제되었습니다.");
            ++result.written;
        } else if (!remove && !exists) {
            RIMJUDGNT().Insert(keyed(l.key, IMJUDGNTRow{.ORDDAT = l.ORDDAT,
                                                        .JUGCOD = l.JUGCOD,
                                                        .NOXTYP = NOXTYP,
                                                        .NOXCOD = c.code,
                                                        .NOXNME = c.name,
                                                        .EXAMYY = l.EXAMYY}));
            result.lastStatus = c.code + u' ' + c.name + QStringLiteral(" 자료가 등록되었습니다.");
            ++result.written;
        }
    }
    tx.commit();
    return result;
}

bool SaveLineTypes(const LineKey& l, const QString& JUGTYP, const QString& PKGTYP)
{
    db::TransactionScope tx;
    // Leaving here skips the commit; nothing has been written at this point.
    if (RIMJUDGMT().SelectByKey(VisitDay(l.key, l.ORDDAT), l.JUGCOD) <= 0)
        return false;
    RIMJUDGMT().UpdateTypeAndPackageType(VisitDay(l.key, l.ORDDAT), l.JUGCOD, JUGTYP, PKGTYP);
    tx.commit();
    return true;
}

}  // namespace judgementcorrection
