/*
 * Builds a stamp picture's path from its code alone; the disk is not touched, so the file may not
 * exist.
 */
#include "reports/StampPicture.h"

#include "platform/core/Settings.h"

namespace stamppicture {

QString PathOf(const QString& code)
{
    if (code.isEmpty())
        return {};
    for (const QChar c : code)
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return {};
    return G_LogoDir + code + QStringLiteral(".jpg");
}

}  // namespace stamppicture
