/*
 * Words width and number errors twice: in Korean for the screen, with the field's caption from
 * fieldCaption, and in English as the detail, with the column and the value or byte counts. Where
 * the caption is empty, the sentence does without the field's name. The ConversionError factories
 * return the error; raising it is left to the caller.
 */
#include "platform/db/Errors.h"
#include "platform/db/Captions.h"

namespace db {

namespace {

// "은" after a final consonant, "는" after a vowel; digits as they are read.
QString topicParticle(const QString& word)
{
    if (word.isEmpty())
        return QStringLiteral("은(는)");
    const char16_t last = word.back().unicode();
    // Hangul syllables are coded in runs of 28, one for each final consonant, the first having
    // none: 명 is 0xBA85, and 3717 % 28 = 21, so it takes 은.
    if (last >= 0xAC00 && last <= 0xD7A3)
        return (last - 0xAC00) % 28 ? QStringLiteral("은") : QStringLiteral("는");
    if (last >= u'0' && last <= u'9')
        return QStringView(u"은은는은는는은은은는").mid(last - u'0', 1).toString();
    return QStringLiteral("은(는)");
}

QString numberMessage(const QString& table, const QString& column)
{
    const QString caption = fieldCaption(table, column);
    return caption.isEmpty() ? QStringLiteral("숫자만 입력할 수 있습니다.")
                             : QStringLiteral("%1에는 숫자만 입력할 수 있습니다.").arg(caption);
}

QString forColumn(const QString& column)
{
    return column.isEmpty() ? QString() : QStringLiteral(" for column %1").arg(column);
}

}  // namespace

QString widthMessage(const QString& caption, int width)
{
    const QString field = caption.isEmpty() ? QStringLiteral("입력한 내용") : caption;
    const QString topic = field + topicParticle(field);
    // A Hangul character takes two bytes in code page 949, so one byte has room for a single Latin
    // letter or digit. Width 50 gives 25 characters, and an odd width such as 7 rounds down to 3.
    if (width < 2)
        return QStringLiteral("%1 영문이나 숫자 1자만 입력할 수 있습니다.").arg(topic);
    return QStringLiteral("%1 한글 %2자까지 입력할 수 있습니다.").arg(topic).arg(width / 2);
}

WidthError::WidthError(const QString& table, const QString& column, int width, int bytes)
    : DbError(widthMessage(fieldCaption(table, column), width),
              QStringLiteral("%1.%2 holds at most %3 bytes; the value given has %4; nothing was written")
                  .arg(table, column)
                  .arg(width)
                  .arg(bytes)),
      table_(table),
      column_(column),
      width_(width)
{
}

ConversionError ConversionError::notNumber(const QString& value, const QString& column, const QString& table)
{
    // Both texts go in by one arg call, so a %2 within the value is not taken as a place mark.
    return ConversionError(numberMessage(table, column),
                           QStringLiteral("'%1' is not a valid number%2").arg(value, forColumn(column)));
}

ConversionError ConversionError::tooManyDigits(const QString& value, const QString& column, const QString& table)
{
    const QString caption = fieldCaption(table, column);
    return ConversionError(caption.isEmpty()
                               ? QStringLiteral("숫자는 15자리까지 입력할 수 있습니다.")
                               : QStringLiteral("%1에는 숫자 15자리까지 입력할 수 있습니다.").arg(caption),
                           QStringLiteral("'%1' has more than 15 significant digits%2").arg(value, forColumn(column)));
}

}  // namespace db
