#pragma once
// The "date + serial" numbers of the claim tables: claim numbers ("YYYYMMDD" +
// 4 digits), unit numbers ("YYMMDD" + 2 digits) and the claim numbers of units
// registered by hand. Each is drawn by one call of its record class that reads the
// highest number and inserts the row under the table's lock.
#include <QString>
#include "platform/db/Errors.h"

namespace claims {

// The serials of a date are used up: the next number would carry into the date.
// Nothing was written.
class NumbersExhausted : public db::Refusal {
public:
    using db::Refusal::Refusal;
};

// The number after `highest` among the numbers of `prefix`: prefix + the serial
// plus one, `digits` wide; prefix + 1 when there is none. A highest number that is
// not the prefix followed by `digits` digits is refused (db::DbError), and a serial
// beyond the last raises NumbersExhausted with `exhausted`.
QString nextNumber(const QString& highest, const QString& prefix, int digits, const QString& exhausted);

// The serial after `highest`, a number read from a numeric column ("1" when it is
// empty): receipt and print numbers, which carry no date and no leading zeros.
QString nextSerial(const QString& highest);

// The message of a unit number beyond serial 99 of a group and claim date.
inline const QString kUnitsExhausted =
    QStringLiteral("공단청구는 하루 99건을 초과할 수 없습니다.\r\n\r\n자료 확인후 재생성하세요!!!");

// Refuses a date that is not eight digits "YYYYMMDD" (db::DbError naming the operation).
void requireDate(const char* operation, const QString& date);

}  // namespace claims
