/*
 * Turns stored values into the texts that screens, papers and messages show. The functions keep no
 * state; the amount functions lead to Money(qint64), and stored amount texts are first read by
 * Amount.
 */
#include "platform/core/Format.h"

namespace fmt {

QString Money(qint64 amount)
{
    // The magnitude as unsigned, so the smallest qint64 keeps its digits.
    const quint64 magnitude = amount < 0 ? quint64(0) - quint64(amount) : quint64(amount);
    QString digits = QString::number(magnitude);
    // Works from the right, so an inserted comma does not shift the places still to come:
    // "1234567" becomes "1234,567" at 4 and "1,234,567" at 1. Stopping at 0 keeps "123" without a
    // leading comma.
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return amount < 0 ? u'-' + digits : digits;
}

QString Money(const QString& amount)
{
    // Refuse keeps a fraction visible: "12.5" comes back as it is instead of being shown as 13.
    const std::optional<qint64> v = Amount(amount, Fraction::Refuse);
    return v ? Money(*v) : amount;
}

QString MoneyBlankZero(qint64 amount) { return amount == 0 ? QString() : Money(amount); }

QString Quoted(const QString& value)
{
    constexpr qsizetype kShown = 40;
    if (value.size() <= kShown)
        return u'"' + value + u'"';
    // When the 40th unit is the first half of a surrogate pair, the cut falls after 39.
    const qsizetype n = value.at(kShown - 1).isHighSurrogate() ? kShown - 1 : kShown;
    return u'"' + value.left(n) + QStringLiteral("…\"");
}

QString NotWholeWonWords(const QString& caption)
{
    return QStringLiteral("%1에는 소수점 없이 원 단위의 금액을 입력하십시오.").arg(caption);
}

QString NegativeWonWords(const QString& caption)
{
    return QStringLiteral("%1에는 음수를 입력할 수 없습니다.").arg(caption);
}

QString NotDigitsWords(const QString& caption)
{
    return QStringLiteral("%1에는 숫자만 입력하십시오.").arg(caption);
}

QString AtMostWonWords(const QString& caption, qint64 most)
{
    return QStringLiteral("%1에는 숫자로 %2원 이하의 금액을 입력하십시오.").arg(caption, Money(most));
}

QString Dashed(const QString& ymd, NotYmd other)
{
    const QString t = ymd.trimmed();
    // Only the length is checked, not that the characters are digits.
    if (t.size() != 8)
        return other == NotYmd::Empty ? QString() : ymd;
    const QStringView v(t);
    QString out;
    out.reserve(10);
    out.append(v.first(4)).append(u'-').append(v.sliced(4, 2)).append(u'-').append(v.sliced(6, 2));
    return out;
}

QString BusinessNumber(const QString& saupno)
{
    const QString t = saupno.trimmed();
    if (t.isEmpty())
        return {};
    return t.mid(0, 3) + u'-' + t.mid(3, 2) + u'-' + t.mid(5, 5);
}

QString WithRo(const QString& word)
{
    if (word.isEmpty())
        return QStringLiteral("(으)로");
    const char16_t last = word.back().unicode();
    bool plain = false;  // "로"
    if (last >= 0xAC00 && last <= 0xD7A3) {
        // Unicode lays out the Hangul syllables in runs of 28, one place for each final consonant.
        // For "서울" the last syllable is 0xC6B8, 6840 past the start, and 6840 % 28 = 8, so it
        // takes "로".
        const int final = (last - 0xAC00) % 28;
        plain = final == 0 || final == 8;  // none, or ㄹ
    } else if (last >= u'0' && last <= u'9') {
        plain = QStringView(u"0110110111").at(last - u'0') == u'1';  // 영 일 이 삼 사 오 육 칠 팔 구
    } else {
        return word + QStringLiteral("(으)로");
    }
    return word + (plain ? QStringLiteral("로") : QStringLiteral("으로"));
}

QString PostalCode(const QString& zipcod)
{
    const QString t = zipcod.trimmed();
    const bool digits = std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
    // "123456" gives "123-456"; anything else leaves without its surrounding blanks.
    if (t.size() == 6 && digits)
        return t.left(3) + u'-' + t.mid(3);
    return t;
}

}  // namespace fmt
