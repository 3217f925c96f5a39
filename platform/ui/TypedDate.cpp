#include "platform/ui/TypedDate.h"

namespace qvs {

namespace {

// Where each section of the text ends, counted in digits.
QList<int> typedSectionEnds(const QString& text)
{
    QList<int> ends;
    int digits = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (!text.at(i).isDigit())
            continue;
        ++digits;
        if (i + 1 == text.size() || !text.at(i + 1).isDigit())
            ends << digits;
    }
    return ends;
}

}  // namespace

int typedPlaces(const TypedDate& t)
{
    const QList<int> ends = typedSectionEnds(t.before);
    return ends.isEmpty() ? 0 : ends.back();
}

QString typedText(const TypedDate& t)
{
    // The places the typing still had to fill: the rest of the section it stopped
    // in, and over a whole text the rest of the date.
    const int typedEnd = t.start + int(t.digits.size());
    int open = typedEnd;
    for (const int end : typedSectionEnds(t.before))
        if (end >= typedEnd) {
            open = end;
            break;
        }
    if (t.whole)
        open = qMax(open, 8);
    QString out = t.before;
    int place = 0;
    for (QChar& c : out) {
        if (!c.isDigit())
            continue;
        const int typed = place - t.start;
        if (typed >= 0 && typed < t.digits.size())
            c = t.digits.at(typed);
        else if (place >= typedEnd && place < open)
            c = u'_';
        ++place;
    }
    return out;
}

QDateTime typedDateTime(const TypedDate& t, const QString& digitFormat)
{
    const QList<int> ends = typedSectionEnds(t.before);
    const int end = t.start + int(t.digits.size());
    if (ends.isEmpty() || end > ends.back() || !ends.contains(end) || (t.whole && end < 8))
        return {};
    QString digits;
    for (const QChar c : t.before)
        if (c.isDigit())
            digits += c;
    digits.replace(t.start, t.digits.size(), t.digits);
    return QDateTime::fromString(digits, digitFormat);
}

QString wrongDateMessage(const QString& typed) { return QStringLiteral("날짜를 잘못 입력하셨습니다: ") + typed; }

}  // namespace qvs
