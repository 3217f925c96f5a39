/*
 * Builds a new examinee's number and stores the row under it. The counter key and its start value
 * go to IssueNumber, and the number drawn is joined with year digits cut from that same key. The
 * draw, the duplicate check and the insert share one transaction, so a number is used up only when
 * its row is stored.
 */
#include "app/common/ExamineeNumber.h"
#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"
#include "records/master/Counters.h"

namespace desk {

QString ExamineeCounterKey(const QString& year, const QString& mobileTeam, const QString& formCode)
{
    if (mobileTeam == QLatin1String("A"))
        return year + QLatin1Char('C');
    if (mobileTeam == QLatin1String("B"))
        return year + QLatin1Char('D');
    return year + formCode;
}

qint64 ExamineeCounterStart(const QString& siteCode, const QString& mobileTeam, const QString& formCode)
{
    const bool formA = formCode == QLatin1String("A");
    if (siteCode == QLatin1String("vemar")) {
        if (mobileTeam == QLatin1String("A"))
            return 55000;
        if (mobileTeam == QLatin1String("B"))
            return 65000;
        return formA ? 21000 : 75000;
    }
    // Form "A" is tested before the team here, but after it at "vemar": form "A" with team "B"
    // gives 0 here and 65000 there.
    if (formA)
        return 0;
    if (mobileTeam == QLatin1String("A"))
        return 40000;
    if (mobileTeam == QLatin1String("B"))
        return 50000;
    return 60000;
}

QString ExamineeNumberText(const QString& siteCode, const QString& counterKey, qint64 number)
{
    // Key "2024C" and 55001 give "S455001" at "vemar"; key "2024A" and 1 give "24000001"
    // elsewhere.
    const QString n = QString::number(number);
    if (siteCode == QLatin1String("vemar"))
        return QLatin1Char('S') + counterKey.mid(3, 1) + ZeroPad5(n);
    return counterKey.mid(2, 2) + ZeroPad6(n);
}

NewExamineeOutcome InsertNewExaminee(RIMPATBAT::Row row, const QString& formCode, const QString& year,
                                     const QString& mobileTeam, const QString& siteCode)
{
    const QString key = ExamineeCounterKey(year, mobileTeam, formCode);
    db::TransactionScope tx;
    const qint64 n = IssueNumber(QStringLiteral("PNO"), key, ExamineeCounterStart(siteCode, mobileTeam, formCode));
    NewExamineeOutcome out;
    out.PATNUM = ExamineeNumberText(siteCode, key, n);
    // An examinee already holding the number: the scope ends without commit, so
    // the counter goes back to the value it had.
    if (RIMPATBAT().SelectByKey(out.PATNUM, QStringLiteral("3")) > 0)
        return out;
    // The row is this function's own copy, so the caller learns the number from the outcome.
    row.PATNUM = out.PATNUM;
    RIMPATBAT().Insert(row);
    tx.commit();
    out.saved = true;
    return out;
}

}  // namespace desk
