#include "records/claims/ClosedUnits.h"

#include "records/claims/RIMREQUET.h"

#include <QDate>

namespace claims {

QString closingDay(const QString& magdat)
{
    const QDate d = QDate::fromString(magdat.left(8), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(QStringLiteral("yyyy-MM-dd")) : magdat;
}

std::optional<QString> closedUnitsRefusal(const QStringList& names, const QStringList& magdat, const QString& caption)
{
    QStringList closed;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (const QString day = magdat.value(i).trimmed(); !day.isEmpty())
            closed << QStringLiteral("%1 %2: %3 마감").arg(caption, names.at(i).trimmed(), closingDay(day));
    if (closed.isEmpty())
        return std::nullopt;
    return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n") + closed.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\n\r\n일일마감의 \"사업장 및 공단청구 마감\" 탭에서 그 날의 마감을 취소를 하신 후 "
                          "취소하실 수 있습니다. 취소된 자료는 없습니다.");
}

std::optional<QString> closedDepositRefusal(const QString& recnum, const QString& recdat, const QString& magdat)
{
    if (magdat.trimmed().isEmpty())
        return std::nullopt;
    return QStringLiteral("이미 일일마감이 완료 되었습니다.\r\n\r\n입금 %1번(입금일자 %2): %3 마감")
               .arg(recnum.trimmed(), closingDay(recdat.trimmed()), closingDay(magdat.trimmed())) +
           QStringLiteral("\r\n\r\n일일마감의 \"기간별매출대장 입금일자별 마감\" 탭에서 그 날의 마감을 취소를 하신 후 "
                          "취소하실 수 있습니다. 취소된 자료는 없습니다.");
}

std::optional<QString> ClosedUnitRefusal(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    RIMREQUET units;
    if (units.HoldUnits(reqknd, reqnum.trimmed(), urqnum.trimmed()) <= 0)
        return std::nullopt;
    return closedUnitsRefusal(units.URQNUM.list(), units.MAGDAT.list());
}

}  // namespace claims
