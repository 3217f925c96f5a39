#include "records/claims/ClaimClock.h"
#include "platform/core/Today.h"

namespace claims {

namespace {
QDate fixedDay;
}  // namespace

QDate today() { return fixedDay.isValid() ? fixedDay : qvs::today(); }

void setToday(const QDate& day) { fixedDay = day; }

QString splitDate() { return QString::number(today().year()) + QStringLiteral("0301"); }

}  // namespace claims
