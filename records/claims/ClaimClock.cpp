/*
 * Derives the split date from the program's day: "20260301" throughout 2026.
 */
#include "records/claims/ClaimClock.h"
#include "platform/core/Today.h"

namespace claims {

QString splitDate() { return QString::number(qvs::today().year()) + QStringLiteral("0301"); }

}  // namespace claims
