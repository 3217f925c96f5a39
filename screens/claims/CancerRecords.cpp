/*
 * Builds the two fixed-width header texts of a cancer claim unit. The two layouts are lists of
 * fields at 1-based byte positions, made once on first use and then shared; a pair's key is the
 * name under which its sum arrives. commonValues fills a value table from layout and input, the
 * record functions add what differs between the records, and Layout::write turns the table into
 * text. The two amount functions stand apart: they prepare a unit amount for a caller to put into
 * the input.
 */
#include "screens/claims/CancerRecords.h"

#include "platform/text/Cp949.h"
#include "platform/text/FixedRecord.h"

#include <QRegularExpression>

namespace insclaim {

namespace {

using cp949::Field;
using cp949::Missing;
using cp949::Pad;

// One pair of a section: a column number, or 0 for thirteen "0".
void pairs(std::vector<Field>& f, int& pos, std::initializer_list<int> columns)
{
    for (int c : columns) {
        if (c == 0) {
            f.push_back(Field::fixed(pos, QString(13, u'0')));
        } else {
            f.push_back(Field::number(pos, 4, QStringLiteral("CNT%1").arg(c), QStringLiteral("검진인원(%1)").arg(c),
                                      Missing::Padded));
            f.push_back(Field::number(pos + 4, 9, QStringLiteral("AMT%1").arg(c), QStringLiteral("검진금액(%1)").arg(c),
                                      Missing::Padded));
        }
        // A slot is 13 bytes either way: 4 for the count and 9 for the amount, or thirteen zeros.
        // As pos is a reference, consecutive calls continue where the last one stopped, so adding
        // or dropping an entry moves the pairs after it.
        pos += 13;
    }
}

void unitFields(std::vector<Field>& f, int pos)
{
    f.push_back(Field::code(pos, 8, "URQNUM", QStringLiteral("청구단위번호"), Pad::Exact));
    f.push_back(Field::number(pos + 8, 4, "COUNT", QStringLiteral("청구인원"), Missing::Padded));
    f.push_back(Field::number(pos + 12, 10, "AMOUNT", QStringLiteral("청구금액"), Missing::Padded));
}

const cp949::Layout& headerLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        f.push_back(Field::fixed(1, "1"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 8, "HOS", QStringLiteral("요양기관기호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::code(14, 3, "KIND", QStringLiteral("청구구분"), Pad::Exact));
        unitFields(f, 17);
        f.push_back(Field::code(39, 8, "REQDAT", QStringLiteral("청구일자"), Pad::Exact));
        f.push_back(Field::fixed(47, "2"));
        f.push_back(Field::code(48, 8, "CENTRE", QStringLiteral("보건소"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::code(56, 40, "CLOSING", QStringLiteral("예약마감일자"), Pad::Exact));
        // The groups run stomach (1xx), liver (4xx), colorectal (3xx), breast (2xx), cervix (5xx),
        // not in the order of their digits. They hold 20 + 17 + 24 + 8 + 2 = 71 slots, and 71 * 13
        // = 923 bytes from byte 96 end at byte 1018.
        int pos = 96;
        pairs(f, pos, {111, 112, 0, 0, 0, 0, 121, 122, 131, 132, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150});
        pairs(f, pos, {411, 412, 421, 0, 431, 441, 0, 451, 461, 471, 472, 0, 0, 481, 482, 0, 0});
        pairs(f, pos, {311, 312, 0, 0, 321, 322, 0, 0, 0, 0, 331, 332, 341, 342, 351, 352, 353, 354, 355, 356, 357,
                       358, 359, 360});
        pairs(f, pos, {211, 212, 0, 0, 0, 0, 221, 222});
        pairs(f, pos, {511, 521});
        return cp949::Layout(std::move(f), 1018);
    }();
    return layout;
}

const cp949::Layout& centreLayout()
{
    static const cp949::Layout layout = [] {
        std::vector<Field> f;
        f.push_back(Field::fixed(1, "5"));
        f.push_back(Field::code(2, 4, "YEAR", QStringLiteral("사업연도"), Pad::Exact));
        f.push_back(Field::code(6, 8, "HOS", QStringLiteral("요양기관기호"), Pad::BlankLeft, Missing::Padded));
        f.push_back(Field::fixed(14, "04"));
        f.push_back(Field::code(16, 1, "KIND", QStringLiteral("청구구분"), Pad::Exact));
        unitFields(f, 17);
        f.push_back(Field::fixed(39, "2"));
        f.push_back(Field::code(40, 8, "CENTRE", QStringLiteral("보건소"), Pad::BlankLeft, Missing::Padded));
        // 10 + 5 + 12 + 4 = 31 slots of 13 bytes fill bytes 48 to 450; this record has no 5xx
        // group.
        int pos = 48;
        pairs(f, pos, {111, 0, 0, 121, 131, 141, 143, 145, 147, 149});
        pairs(f, pos, {411, 471, 0, 481, 0});
        pairs(f, pos, {311, 0, 321, 0, 0, 331, 341, 351, 353, 355, 357, 359});
        pairs(f, pos, {211, 0, 0, 221});
        return cp949::Layout(std::move(f), 450);
    }();
    return layout;
}

QHash<QString, QString> commonValues(const CancerHeaderInput& in, const cp949::Layout& layout)
{
    QHash<QString, QString> v;
    // Only keys of the layout are taken, so a sum without a place in the record, such as CNT112 in
    // record "5", is passed over without an error.
    for (const Field& f : layout.fields())
        if (!f.key.isEmpty())
            v.insert(f.key, in.sums.value(f.key).trimmed());
    // These inserts must follow the loop, which has put an empty text under the keys that sums
    // lacks. KIND, CENTRE and the dates are the caller's to set.
    v.insert("YEAR", in.businessYear);
    v.insert("HOS", in.institution);
    v.insert("URQNUM", in.urqnum);
    v.insert("COUNT", in.count.trimmed());
    v.insert("AMOUNT", in.amount.trimmed());
    return v;
}

// A decimal text as an exact count of millionths; FieldError for anything else.
qint64 millionths(const QString& item, const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // Twelve whole digits keep the result below 10^18, so two such values still add up within
    // qint64. A seventh decimal is refused, not rounded.
    static const QRegularExpression decimal(QStringLiteral("^(-?)(\\d{1,12})(?:\\.(\\d{0,6}))?$"));
    const QRegularExpressionMatch m = decimal.match(t);
    if (!m.hasMatch())
        throw cp949::FieldError(item, text, QStringLiteral("숫자가 아닙니다."));
    // "1234.5" gives 1234 * 1000000 + 500000: the decimals "5" are padded to "500000" before they
    // are read as a number.
    const qint64 value =
        m.captured(2).toLongLong() * 1000000 + cp949::padRight(m.captured(3), 6, u'0').toLongLong();
    // The sign is applied last because the whole part of "-0.5" is 0 and could not carry it.
    return m.captured(1).isEmpty() ? value : -value;
}

}  // namespace

QString cancerHeaderRecord(const CancerHeaderInput& in)
{
    QHash<QString, QString> v = commonValues(in, headerLayout());
    v.insert("KIND", in.medicalAid ? QStringLiteral("05X") : QStringLiteral("04T"));
    v.insert("REQDAT", in.claimDate);
    v.insert("CENTRE", in.medicalAid ? in.healthCentre : QString());
    // CLOSING is 40 bytes with exact fill, so five copies fit only a date of eight characters.
    v.insert("CLOSING", in.closingDate.repeated(5));
    return headerLayout().write(v);
}

QString healthCentreHeaderRecord(const CancerHeaderInput& in)
{
    QHash<QString, QString> v = commonValues(in, centreLayout());
    v.insert("KIND", in.medicalAid ? QStringLiteral("X") : QStringLiteral("T"));
    v.insert("CENTRE", in.healthCentre);
    return centreLayout().write(v);
}

QString cancerUnitAmount(const QString& sections, const QString& y1012)
{
    const qint64 total = millionths(QStringLiteral("검진비"), sections) + millionths(QStringLiteral("검진비(Y1012)"), y1012);
    // "12345.6" and "100" add up to 12445.6, which becomes 12445 and then 12440.
    return QString::number(total / 1000000 / 10 * 10);  // toward zero
}

QString healthCentreUnitAmount(const QString& sections, const QString& y1012)
{
    // The sum is taken before the fraction goes: "0.6" and "0.6" give 1, where cutting each first
    // would give 0.
    const qint64 total = millionths(QStringLiteral("검진비"), sections) + millionths(QStringLiteral("검진비(Y1012)"), y1012);
    return QString::number(total / 1000000);
}

}  // namespace insclaim
