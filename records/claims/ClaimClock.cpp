#include "records/claims/ClaimClock.h"

namespace claims {

namespace {
QDate fixedDay;
}  // namespace

QDate today() { return fixedDay.isValid() ? fixedDay : QDate::currentDate(); }

void setToday(const QDate& day) { fixedDay = day; }

QString splitDate() { return QString::number(today().year()) + QStringLiteral("0301"); }

}  // namespace claims
