/*
 * Tries strict UTF-8 first and falls back to code page 949 for the whole input, then lets a caller
 * test each decoded line for content that is no text.
 */
#include "platform/text/OutsideText.h"

#include "platform/text/Cp949.h"

#include <QStringDecoder>

namespace outside {

QString decode(const QByteArray& bytes)
{
    // Stateless makes a sequence cut short at the end an error instead of input held for a later
    // call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
        return text;
    }
    return cp949::decode(bytes);
}

QString unreadableCharacter(const QString& line)
{
    for (const QChar c : line) {
        if (c == QChar(0xFFFD))
            return QStringLiteral("글자로 읽을 수 없는 내용이 있습니다.");
        if (c.unicode() < 0x20 && c != u'\t')
            return QStringLiteral("글자가 아닌 내용(제어 문자)이 있습니다.");
    }
    return {};
}

}  // namespace outside
