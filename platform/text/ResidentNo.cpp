/*
 * Looks the digit up in one shared list, so "3" gives "20", while "1" or an empty text gives "19".
 */
#include "platform/text/ResidentNo.h"

namespace resident {

const QStringList& digitsOf2000s()
{
    // Built on the first call and kept, so the returned reference stays valid.
    static const QStringList digits = {QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("7"),
                                       QStringLiteral("8")};
    return digits;
}

QString birthCentury(const QString& seventh)
{
    return digitsOf2000s().contains(seventh) ? QStringLiteral("20") : QStringLiteral("19");
}

}  // namespace resident
