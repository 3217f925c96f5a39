#pragma once
// Rules of the tax-invoice print: the digit boxes of the payment stub, the payment
// deadline and the date lines.
#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>

namespace req050 {

// The nine digit boxes of an amount, left to right: its digits (and "-") right-
// aligned, empty boxes before them; 1234500 -> "", "", "1", "2", "3", "4", "5",
// "0", "0". None when the amount does not fit.
std::optional<QStringList> digitBoxes(qint64 amount);

// The payment deadline, "YYYYMMDD", or the message that stops the print.
struct Deadline {
    QString ymd;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
// The typed deadline ("YYYY-MM-DD" or "YYYYMMDD") when there is one; else today
// plus the day count of the code row ("NOT"/"N07" DTLTYP; none: 25 days).
Deadline paymentDeadline(const QString& typed, const QDate& today, const std::optional<QString>& dayCount);

// "2024년 02월 04일".
QString koreanDate(const QDate& day);
// The same of a "YYYYMMDD" text; empty when it is no date.
QString koreanDate(const QString& ymd);

inline const QString kAmountTooLong =
    QStringLiteral("청구금액이 9자리를 넘어 세금계산서에 인쇄할 수 없습니다.\n\n금액을 확인하여 주세요!!!");
inline const QString kDayCountNotNumber =
    QStringLiteral("납부기한 일수(NOT/N07)가 숫자가 아닙니다.\n\n코드를 확인하여 주세요!!!");
inline const QString kTypedDeadlineInvalid = QStringLiteral("납부기한을 바르게 입력하여 주세요.");

}  // namespace req050
