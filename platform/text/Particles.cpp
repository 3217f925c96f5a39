#include "platform/text/Particles.h"

namespace korean {

QString WithSubject(const QString& word)
{
    if (word.isEmpty())
        return QStringLiteral("이(가)");
    const char16_t last = word.back().unicode();
    bool consonant = false;
    if (last >= 0xAC00 && last <= 0xD7A3)
        consonant = (last - 0xAC00) % 28 != 0;
    else if (last >= u'0' && last <= u'9')
        consonant = QStringView(u"1101001110").at(last - u'0') == u'1';  // 영 일 이 삼 사 오 육 칠 팔 구
    else
        return word + QStringLiteral("이(가)");
    return word + (consonant ? QStringLiteral("이") : QStringLiteral("가"));
}

}  // namespace korean
