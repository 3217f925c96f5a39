/*
 * Words the refusals of an action on listed claims whose stored rows changed meanwhile.
 * claimNoLongerListed yields one reason a claim dropped out, claimAmountChanges adds a line per
 * differing figure, and changedSinceListed sets such lines between the common opening and closing.
 * Stored values come in as arguments.
 */
#include "records/claims/ClaimChanges.h"

#include <QLocale>

namespace claims {

QString changedSinceListed(const QString& subject, const QString& notDone, const QStringList& lines)
{
    return QStringLiteral("조회한 뒤에 다른 곳에서 %1 바뀌어 %2 않았습니다.\r\n\r\n").arg(subject, notDone) +
           lines.join(QStringLiteral("\r\n")) + kListedAgain;
}

QString wonText(qint64 won)
{
    // The English locale groups by thousands with commas whatever locale the application runs
    // under.
    return QLocale(QLocale::English).toString(qlonglong(won));
}

QString claimNoLongerListed(const QString& reqnum, bool found, const QString& deldat, const QString& taxnum,
                            const QString& taxtyp, bool shownMarked)
{
    const QString head = QStringLiteral("청구번호 %1: ").arg(reqnum);
    // The first reason that holds is the one told, so the order of these tests matters.
    if (!found)
        return head + QStringLiteral("청구 자료가 없어졌습니다.");
    if (!deldat.trimmed().isEmpty())
        return head + QStringLiteral("사업장 청구가 취소되었습니다.");
    // Cut after eight characters: "202612170003" is shown as "20261217-0003".
    if (const QString link = taxnum.trimmed(); !link.isEmpty())
        return head + QStringLiteral("다른 전표(%1-%2)로 전표생성 되었습니다.").arg(link.left(8), link.mid(8));
    const bool marked = taxtyp.trimmed() == QLatin1String("Y");
    if (shownMarked && !marked)
        return head + QStringLiteral("세금계산서 발행 자료에서 빠졌습니다.");
    if (!shownMarked && marked)
        return head + QStringLiteral("세금계산서 발행 자료에 더해졌습니다.");
    return {};
}

void claimAmountChanges(QStringList& changes, const RIMREQTMT::ListedClaim& listed, qint64 reqamt, qint64 reqcnt)
{
    if (reqamt != listed.REQAMT)
        changes << QStringLiteral("청구번호 %1: 청구금액 %2 → %3").arg(listed.REQNUM, wonText(listed.REQAMT), wonText(reqamt));
    if (reqcnt != listed.REQCNT)
        changes << QStringLiteral("청구번호 %1: 청구인원 %2 → %3").arg(listed.REQNUM).arg(listed.REQCNT).arg(reqcnt);
}

}  // namespace claims
