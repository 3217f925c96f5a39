/*
 * Trims the text and hands back an empty or already masked one before any digits are picked out.
 */
#include "platform/text/CardNumber.h"

namespace cardno {

QString Masked(const QString& number)
{
    const QString text = number.trimmed();
    if (text.isEmpty() || text.contains(u'*'))
        return text;
    QString digits;
    digits.reserve(text.size());
    for (QChar c : text)
        if (c != u'-' && c != u' ')
            digits += c;
    // mid() counts from 0: "1234-5678-9012-3456" gives "1234-****-****-3456".
    return digits.left(4) + QStringLiteral("-****-****-") + digits.mid(12, 4);
}

}  // namespace cardno
