/*
 * Turns the daily closing's stamp MAGDAT into the text that refuses a cancel. The public text
 * functions only format what they are given, while HoldClosedDeposits and ClosedUnitRefusal first
 * read and hold the rows through the claim records and then pass their stamps on. A stamp that is
 * blank after trimming means open everywhere here.
 */
#include "records/claims/ClosedUnits.h"

#include "platform/core/Amount.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUFT.h"

#include <QDate>

namespace claims {

// Reads only the first eight characters, so "20240315093000" gives "2024-03-15". A text that is no
// calendar day, such as "20241301", comes back whole, so the clerk still sees what is stored.
QString closingDay(const QString& magdat)
{
    const QDate d = QDate::fromString(magdat.left(8), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : magdat;
}

std::optional<qvs::Refused> closedUnitsRefusal(const QStringList& names, const QStringList& magdat,
                                               const QString& caption)
{
    QStringList closed;
    // The names set the length: value(i) gives an empty text past the end of a shorter stamp list,
    // and such a unit counts as open.
    for (qsizetype i = 0; i < names.size(); ++i)
        if (const QString day = magdat.value(i).trimmed(); !day.isEmpty())
            closed << QStringLiteral("%1 %2: %3 마감").arg(caption, names.at(i).trimmed(), closingDay(day));
    if (closed.isEmpty())
        return std::nullopt;
    // One closed unit refuses the whole cancel. The text ends by saying that nothing was
    // cancelled, so a caller has to ask before it changes a row, or roll back.
    return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n") + closed.join(QStringLiteral("\r\n")) +
           QStringLiteral(
               "\r\n\r\n일일마감의 \"사업장 및 공단청구 마감\" 탭에서 그 날의 마감을 취소를 하신 후 "
               "취소하실 수 있습니다. 취소된 자료는 없습니다.");
}

static QString closedDepositLine(const QString& recnum, const QString& recdat, const QString& magdat)
{
    // The three-argument arg() fills all places in one pass, so a "%" inside a value is not taken
    // for a place.
    return QStringLiteral("입금 %1번(입금일자 %2): %3 마감")
        .arg(recnum.trimmed(), closingDay(recdat.trimmed()), closingDay(magdat.trimmed()));
}

std::optional<qvs::Refused> closedDepositRefusal(const QString& recnum, const QString& recdat, const QString& magdat)
{
    if (magdat.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n") + closedDepositLine(recnum, recdat, magdat) +
           QStringLiteral(
               "\r\n\r\n일일마감의 \"기간별매출대장 입금일자별 마감\" 탭에서 그 날의 마감을 취소를 하신 후 "
               "취소하실 수 있습니다. 취소된 자료는 없습니다.");
}

QStringList HoldClosedDeposits(bool invoice, const QString& reqknd, const QString& key, const QString& number)
{
    QStringList closed;
    // Generic because the two receipt records are different types; it needs only their RECNUM,
    // RECDAT and MAGDAT arrays, filled for rows 0 to n-1.
    auto name = [&](const auto& held, int n) {
        for (int i = 0; i < n; ++i)
            if (!held.MAGDAT[i].trimmed().isEmpty())
                closed << closedDepositLine(QString::number(fmt::Whole(held.RECNUM[i])), held.RECDAT[i],
                                            held.MAGDAT[i]);
    };
    if (invoice) {
        // The record goes in by reference, so the rows HoldReceipts reads are in its fields before
        // the body of the lambda runs.
        RIMREQTAT held;
        name(held, held.HoldReceipts(key, number));
    } else {
        RIMREQUFT held;
        name(held, held.HoldReceipts(reqknd, key, number));
    }
    return closed;
}

std::optional<qvs::Refused> ClosedUnitRefusal(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    RIMREQUET units;
    if (units.HoldUnits(reqknd, reqnum.trimmed(), urqnum.trimmed()) <= 0)
        return std::nullopt;
    // Both lists come from the same read, so element i of each belongs to the same unit.
    return closedUnitsRefusal(units.URQNUM.list(), units.MAGDAT.list());
}

}  // namespace claims
