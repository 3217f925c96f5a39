/*
 * Gives the screens their shared helpers for grids, resident numbers, dates, texts and rounding;
 * the only data kept between calls is constant. The sex-and-age functions differ in the reference
 * day and in how years are counted, and share two readings of the number: a quick one for ASCII
 * text and a general one by code page 949 bytes, which throws ConversionError when there is no
 * valid date. The list variants turn that failure into empty texts. Grid clearing runs through one
 * routine, and the rounding functions work on magnitudes in extended precision and put the sign
 * back last.
 */
#include "app/common/Utilities.h"

#include "platform/core/Today.h"
#include "platform/grid/StringGrid.h"
#include "platform/text/Cp949.h"
#include "platform/text/ResidentNo.h"

#include <QDateEdit>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

const QString GridMark = u"◀"_qs;

namespace {

// Empties the texts of rows firstRow.. and columns firstCol..colBound, then
// sets the row count when rowCountAfter >= 0. Rows that the new row count
// drops are not touched: they go anyway.
void clearGridCells(StringGrid* grid, int firstRow, int firstCol, int colBound, int rowCountAfter)
{
    const int rows = grid->rowCount();
    if (rows <= 0)
        return;
    const int lastCol = std::min(colBound, grid->columnCount() - 1);
    // With 10 rows and a new count of 2, only rows up to index 1 are emptied; with -1 the clearing
    // runs to index 9.
    const int lastRow = (rowCountAfter < 0 ? rows : std::min(rows, rowCountAfter)) - 1;
    grid->clearTexts(firstRow, lastRow, firstCol, lastCol);
    if (rowCountAfter >= 0)
        grid->setRowCount(rowCountAfter);
}

// The size test alone would let a Hangul syllable through: it is one QChar but two bytes in code
// page 949.
bool isOneByteChar(const QString& ch) { return ch.size() == 1 && ch.at(0).unicode() < 0x80; }

// Trims blanks and control characters at both ends.
QString trimLow(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b).unicode() <= 0x20)
        ++b;
    while (e > b && s.at(e - 1).unicode() <= 0x20)
        --e;
    return s.mid(b, e - b);
}

QDate birthDate(const QString& digits)
{
    const QString ymd = resident::birthCentury(cp949::midBytes(digits, 7, 1)) + cp949::leftBytes(digits, 6);
    QDate date;
    // Length and digits are tested first because toInt gives 0 for unreadable text; a date left
    // null here is refused below together with impossible ones such as 30 February.
    if (ymd.size() == 8 && IsAllDigits(ymd))
        date = QDate(ymd.left(4).toInt(), ymd.mid(4, 2).toInt(), ymd.mid(6, 2).toInt());
    if (!date.isValid())
        throw ConversionError(u"'%1' is not a valid date"_qs.arg(ymd));
    return date;
}

// The sex ("M", "F" or "") and the birth date of a resident number of ASCII
// characters (its bytes its characters) read straight from them; false where the
// number is not such or holds no valid date, for the general reading to tell.
bool asciiSexBirth(const QString& residentNo, QString& sex, QDate& birth)
{
    char d[7];
    int n = 0;
    for (const QChar c : residentNo) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            return false;
        // Hyphens are skipped wherever they stand. Characters after the seventh are not kept, but
        // the loop still runs over them so that a non-ASCII one sends the number to the general
        // reading.
        if (u != u'-' && n < 7)
            d[n++] = char(u);
    }
    if (n < 6)
        return false;
    for (int i = 0; i < 6; ++i)
        if (d[i] < '0' || d[i] > '9')
            return false;
    // Six digits are enough for a date: without a seventh the year falls in the 1900s and the sex
    // stays empty. For "050315-3" the seventh is 3, which gives 2005-03-15 and "M".
    const char seventh = n == 7 ? d[6] : '\0';
    const bool in2000s = seventh == '3' || seventh == '4' || seventh == '7' || seventh == '8';
    const auto two = [&d](int i) { return (d[i] - '0') * 10 + (d[i + 1] - '0'); };
    birth = QDate((in2000s ? 2000 : 1900) + two(0), two(2), two(4));
    if (!birth.isValid())
        return false;
    static const QString male = QStringLiteral("M"), female = QStringLiteral("F");
    sex = seventh == '1' || seventh == '3' || seventh == '5' || seventh == '7'   ? male
          : seventh == '2' || seventh == '4' || seventh == '6' || seventh == '8' ? female
                                                                                  : QString();
    return true;
}

// An age as text from a table of raw texts: a year's list asks for one a row, on
// several threads at once, and a copy of a raw text neither allocates nor counts.
QString ageText(int years)
{
    // The range starts at -1 because the year counts return that for a birth after the reference
    // date. Entries have at most three characters, so the fourth place of each stays zero and ends
    // the text.
    constexpr int kFirst = -1, kLast = 199;
    static const auto texts = [] {
        std::array<std::array<char16_t, 4>, kLast - kFirst + 1> t{};
        for (int y = kFirst; y <= kLast; ++y) {
            const QByteArray digits = QByteArray::number(y);
            std::copy(digits.begin(), digits.end(), t[size_t(y - kFirst)].begin());
        }
        return t;
    }();
    if (years < kFirst || years > kLast)
        return QString::number(years);
    const std::array<char16_t, 4>& t = texts[size_t(years - kFirst)];
    // fromRawData only points at the characters. That holds here because the table is static and
    // never changes after it is built; a local buffer would leave the text dangling.
    return QString::fromRawData(reinterpret_cast<const QChar*>(t.data()), std::char_traits<char16_t>::length(t.data()));
}

QString sexAgeOf(const QString& sex, int age, int kind)
{
    switch (kind) {
    case 0: return sex;
    case 1: return QString::number(age);
    case 2: return sex + u'/' + QString::number(age);
    default: return {};
    }
}

// The `years` function decides how the age is counted: YearsBetween takes the difference of the
// calendar years, FullYearsBetween only completed years. Both readings of the number end in the
// same sexAgeOf call, so they give the same form for a kind.
QString sexAge(const QString& residentNo, int kind, const QDate& at, int (*years)(const QDate&, const QDate&))
{
    QString sex;
    QDate birth;
    if (asciiSexBirth(residentNo, sex, birth))
        return sexAgeOf(sex, years(birth, at), kind);
    // Any other number by its code page 949 bytes; a number without a valid date throws.
    QString digits = residentNo;
    digits.remove(u'-');
    birth = birthDate(digits);
    const QString s7 = cp949::midBytes(digits, 7, 1);
    if (s7 == u"1" || s7 == u"3" || s7 == u"5" || s7 == u"7")
        sex = u"M"_qs;
    else if (s7 == u"2" || s7 == u"4" || s7 == u"6" || s7 == u"8")
        sex = u"F"_qs;
    return sexAgeOf(sex, years(birth, at), kind);
}

// Scaling runs in extended precision, as the figures stored by the system
// were computed: 2.675 * 100 stays just below 267.5 there and rounds down.
using Extended = long double;

Extended powerOf10(int n) { return std::pow(Extended(10), n); }

// A value whose fraction is exactly one half is nudged up so that rounding
// takes it away from zero.
Extended roundHalfAway(Extended v)
{
    if (v - std::floor(v) == Extended(0.5))
        v += Extended(0.1);
    return std::round(v);
}

// The callers round the absolute value and restore the sign here, so -2.5 is handled as 2.5,
// becomes 3 and returns as -3.
double withSign(Extended magnitude, double of) { return double(of < 0 ? -magnitude : magnitude); }

// General decimal form with 15 significant digits: fixed notation for
// exponents -5 to 14, otherwise mantissa "E" exponent ("1E20", "1.5E-7").
QString generalForm(double v)
{
    char buf[64];
    // One digit before the point and 14 after it make the 15 significant digits. 1234.5 prints as
    // 1.23450000000000e+03, which leaves the digits "12345" and the exponent 3 once the point and
    // the trailing zeros are gone.
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(v));
    const QString s = QString::fromLatin1(buf);
    const qsizetype e = s.indexOf(u'e');
    QString digits = s.left(e).remove(u'.');
    const int exp = s.mid(e + 1).toInt();
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    QString out;
    if (exp >= -5 && exp <= 14) {
        // The exponent places the point. 0.05 has digits "5" and exponent -2, so one zero goes
        // between "0." and the 5; 1200 has "12" and 3, so two zeros follow; 1234.5 is split after
        // its fourth digit.
        if (exp < 0) {
            out = u"0."_qs + QString(-exp - 1, u'0') + digits;
        } else if (digits.size() <= exp + 1) {
            out = digits + QString(exp + 1 - digits.size(), u'0');
        } else {
            out = digits.left(exp + 1) + u'.' + digits.mid(exp + 1);
        }
    } else {
        out = digits.left(1);
        if (digits.size() > 1)
            out += u'.' + digits.mid(1);
        out += u'E' + QString::number(exp);
    }
    return v < 0 ? u'-' + out : out;
}

}  // namespace

void ClearGrid(StringGrid* grid) { clearGridCells(grid, 1, 0, 200, 2); }
void ClearGridKeepRowCount(StringGrid* grid) { clearGridCells(grid, 1, 0, 200, -1); }
void ClearGridAndHeader(StringGrid* grid) { clearGridCells(grid, 0, 0, 200, 1); }
void ClearGridAndHeaderKeepRowCount(StringGrid* grid) { clearGridCells(grid, 0, 0, 200, -1); }
void ClearGridKeepFirstColumn(StringGrid* grid) { clearGridCells(grid, 1, 1, 200, -1); }
void ClearGridKeepTwoHeaderRows(StringGrid* grid) { clearGridCells(grid, 2, 0, 600, 3); }
void ClearGridKeepTwoHeaderRowsThreeCols(StringGrid* grid) { clearGridCells(grid, 2, 3, 200, -1); }

void SyncDateRange(QDateEdit* from, QDateEdit* to, int mode)
{
    if (to->date() >= from->date())
        return;
    if (mode == 0)
        to->setDate(from->date());
    else if (mode == 1)
        from->setDate(to->date());
}

QString ZeroPad3(const QString& text) { return PadLeft(text, 3, u'0'); }
QString ZeroPad4(const QString& text) { return PadLeft(text, 4, u'0'); }
QString ZeroPad5(const QString& text) { return PadLeft(text, 5, u'0'); }
QString ZeroPad6(const QString& text) { return PadLeft(text, 6, u'0'); }
QString ZeroPad7(const QString& text) { return PadLeft(text, 7, u'0'); }

QString PadLeft(const QString& text, int length, QChar pad) { return cp949::padLeft(text, length, pad); }
QString PadRight(const QString& text, int length, QChar pad) { return cp949::padRight(text, length, pad); }

bool IsAllDigits(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool IsYes(const QString& text) { return text == u"Y" || text == u"1"; }

QString DefaultIfEmpty(const QString& text, const QString& defaultText) { return text.isEmpty() ? defaultText : text; }

bool IsValidResidentNo(const QString& text)
{
    if (text.isEmpty())
        return false;
    // The written form is six digits, "-", seven digits: its 7th byte goes.
    const QString w = text.contains(u'-') ? cp949::midBytes(text, 1, 6) + cp949::midBytes(text, 8, 7) : text;
    if (w.size() != 13 || !IsAllDigits(w))
        return false;
    static constexpr int weights[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (w.at(i).unicode() - '0') * weights[i];
    // A remainder of 0 gives 11 and so check digit 1, a remainder of 1 gives 10 and so 0; the last
    // % 10 brings both down to a single digit.
    const int check = (11 - sum % 11) % 10;
    return check == w.at(12).unicode() - '0';
}

QString ResidentNoMasked(const QString& residentNo)
{
    const QString r = QString(residentNo).remove(u'-').trimmed();
    if (r.isEmpty())
        return {};
    // Six asterisks are appended whatever the length, so the output never shows how many digits
    // followed: "80" gives "80-******".
    return r.left(6) + u'-' + r.mid(6, 1) + QStringLiteral("******");
}

QString SexAgeFromResidentNo(const QString& residentNo, int kind)
{
    return sexAge(residentNo, kind, qvs::today(), YearsBetween);
}

QString SexAgeFromResidentNoOn(const QString& residentNo, int kind, const QDate& today)
{
    return sexAge(residentNo, kind, today, YearsBetween);
}

std::pair<QString, QString> SexAgeOnOrNone(const QString& residentNo, const QDate& today)
{
    QString sex;
    QDate birth;
    if (asciiSexBirth(residentNo, sex, birth))
        return {sex, ageText(YearsBetween(birth, today))};
    // A number of ASCII characters the reading above refuses holds no date the
    // general reading would find either: no exception a row of a long list.
    if (std::all_of(residentNo.begin(), residentNo.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return {};
    try {
        return {SexAgeFromResidentNoOn(residentNo, 0, today), SexAgeFromResidentNoOn(residentNo, 1, today)};
    } catch (const ConversionError&) {
        return {};
    }
}

QString SexFullAgeFromResidentNo(const QString& residentNo, int kind)
{
    return sexAge(residentNo, kind, qvs::today(), FullYearsBetween);
}

QString SexFullAgeFromResidentNoOn(const QString& residentNo, int kind, const QDate& on)
{
    return sexAge(residentNo, kind, on, FullYearsBetween);
}

QString SexAgeFromResidentNoAt(const QString& residentNo, const QString& date, int kind)
{
    // The pattern is strict apart from blanks at the ends: "20240315" without hyphens throws here,
    // although ExaminationDay reads it.
    const QDate at = QDate::fromString(date.trimmed(), u"yyyy-MM-dd"_qs);
    if (!at.isValid())
        throw ConversionError(u"'%1' is not a valid date"_qs.arg(date));
    return sexAge(residentNo, kind, at, YearsBetween);
}

QDate ExaminationDay(const QString& examDate)
{
    // Read digit by digit: a year's list asks once per row.
    int digits[8], n = 0;
    for (const QChar c : examDate) {
        if (c == u'-' || c == u' ')
            continue;
        // The count test also keeps the write below inside the array. A ninth digit means today,
        // so a day followed by a time, such as "20240315 0930", is not read as that day.
        if (c < u'0' || c > u'9' || n == 8)
            return qvs::today();
        digits[n++] = c.unicode() - u'0';
    }
    // Fewer than eight digits give a null date, which takes the same way out as an impossible day
    // such as "20240231": today.
    const QDate day = n == 8 ? QDate(digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3],
                                     digits[4] * 10 + digits[5], digits[6] * 10 + digits[7])
                             : QDate();
    return day.isValid() ? day : qvs::today();
}

std::pair<QString, QString> SexAgeOnVisitDay(const QString& residentNo, const QString& examDate)
{
    return SexAgeOnOrNone(residentNo, ExaminationDay(examDate));
}

int FullYearsBetween(const QDate& start, const QDate& end)
{
    if (start > end)
        return -1;
    int years = end.year() - start.year();
    // A year counts only once its anniversary is reached: 1980-06-15 to 2024-06-14 gives 43, one
    // day later 44. A start on 29 February completes its year on 1 March when the end year is no
    // leap year.
    if (years > 0 && (end.month() < start.month() || (end.month() == start.month() && end.day() < start.day())))
        --years;
    return years;
}

// Month and day do not matter beyond the order test: 2023-12-31 to 2024-01-01 is already 1.
int YearsBetween(const QDate& start, const QDate& end) { return start > end ? -1 : end.year() - start.year(); }

std::pair<int, int> YearsMonthsBetween(int startYmd, int endYmd)
{
    int years = endYmd / 10000 - startYmd / 10000;
    int months = endYmd / 100 % 100 - startYmd / 100 % 100;
    // The last month counts only when the end day has reached the start day. 20200131 to 20200301
    // is two calendar months apart, but day 1 is before day 31, so the result is 0 years and 1
    // month.
    const bool dayShort = endYmd % 100 < startYmd % 100;
    if (months == 0) {
        if (dayShort) {
            // Same month but an earlier day: the last year is not complete. 20200515 to 20210514
            // gives 0 years and 11 months.
            --years;
            months = 11;
        }
    } else if (months > 0) {
        if (dayShort)
            --months;
    } else {
        // The end month is earlier in its year, so one year is turned into twelve months. 20201115
        // to 20210210 starts as 1 year and -9 months, becomes 0 and 3, and the short day leaves 0
        // and 2.
        --years;
        months += 12;
        if (dayShort)
            --months;
    }
    return {years, months};
}

QString ElapsedYearsMonths(const QDate& start, const QDate& end)
{
    if (start > end)
        return {};
    const auto ymd = [](const QDate& d) { return d.year() * 10000 + d.month() * 100 + d.day(); };
    const auto [years, months] = YearsMonthsBetween(ymd(start), ymd(end));
    // Each half keeps its last two digits: 7 years and 3 months give "0703", and from 100 years on
    // the hundreds drop out.
    return (u"00"_qs + QString::number(years)).right(2) + (u"00"_qs + QString::number(months)).right(2);
}

QString YmdToDashed(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    // The text is cut at fixed positions and not checked as a date: "20240315" gives "2024-03-15".
    return cp949::midBytes(text, 1, 4) + u'-' + cp949::midBytes(text, 5, 2) + u'-' + cp949::midBytes(text, 7, 2);
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int month, int year)
{
    static constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The range test comes first because the month indexes the table below.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

QString ReplaceChar(const QString& text, const QString& ch, const QString& replacement)
{
    QString out = text;
    // Two empty arguments are a special request to remove the spaces: "a b c" gives "abc". An
    // empty `ch` with a non-empty replacement changes nothing.
    if (ch.isEmpty() && replacement.isEmpty())
        return out.remove(u' ');
    if (!isOneByteChar(ch))
        return out;
    return out.replace(ch.at(0), replacement);
}

QString ReplaceAll(const QString& text, const QString& searched, const QString& replacement)
{
    QString out = text;
    // QString::replace resumes after each inserted replacement, never inside it.
    return searched.isEmpty() ? out : out.replace(searched, replacement);
}

bool HasChar(const QString& text, const QString& ch) { return isOneByteChar(ch) && text.contains(ch.at(0)); }

namespace {
qsizetype separatorIndex(const QString& text, const QString& separator)
{
    // The limits are counted in bytes, but the index returned counts QChars, as left and mid
    // expect. A text of a single byte never matches, even when it equals the separator.
    const int len = cp949::byteLength(text);
    if (separator.isEmpty() || len < 2 || cp949::byteLength(separator) > len)
        return -1;
    return text.indexOf(separator);
}
}  // namespace

QString TextBefore(const QString& text, const QString& separator)
{
    const qsizetype i = separatorIndex(text, separator);
    return i < 0 ? QString() : text.left(i);
}

QString TextAfter(const QString& text, const QString& separator)
{
    const qsizetype i = separatorIndex(text, separator);
    // The first occurrence splits the text: "a=b=c" at "=" gives "a" before and "b=c" after.
    // Without a match both functions return an empty text, unlike TextBeforeChar.
    return i < 0 ? QString() : text.mid(i + separator.size());
}

QString TextBeforeChar(const QString& text, const QString& ch)
{
    const qsizetype i = isOneByteChar(ch) ? text.indexOf(ch.at(0)) : -1;
    return i < 0 ? text : text.left(i);
}

QString LineBreaksToSlash(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            // Blanks before a break are dropped while those after it stay. CR and LF each add
            // their own slash, so "a \r\nb" becomes "a//b".
            while (out.endsWith(u' '))
                out.chop(1);
            out += u'/';
        } else {
            out += c;
        }
    }
    return out;
}

QString JoinLines(const QString& text)
{
    QString result = text;
    // The text is joined at CR first, and the result is then joined at LF, so either kind of line
    // end, or a mix of them, works.
    for (QChar separator : {QChar(u'\r'), QChar(u'\n')}) {
        QString joined, rest = result;
        qsizetype i;
        while ((i = rest.indexOf(separator)) >= 0) {
            joined += u' ' + rest.left(i);
            // The trim removes control characters too, so the LF of a CRLF pair and any empty
            // lines go with the CR, and a break leaves one space: "a\r\n b" gives "a b".
            rest = trimLow(rest.mid(i + 1));
        }
        if (!rest.isEmpty())
            joined = trimLow(joined + u' ' + rest);
        result = joined;
    }
    return result;
}

QString AddThousandsCommas(const QString& digits)
{
    QString out = digits;
    // Working from the right keeps the remaining positions valid after each insert: "1234567"
    // becomes "1234,567" and then "1,234,567". The i > 0 test prevents a leading comma for "123".
    // Positions count characters, so the text must be plain digits.
    for (qsizetype i = out.size() - 3; i > 0; i -= 3)
        out.insert(i, u',');
    return out;
}

QString FloatTextBlankZero(const QString& text)
{
    if (text.trimmed().isEmpty())
        return text;
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw ConversionError(u"'%1' is not a valid floating point value"_qs.arg(text));
    return v == 0 ? QString() : generalForm(v);
}

double RoundHalfUp(int decimals, double value)
{
    const Extended scale = powerOf10(decimals);
    // For 2.25 at one decimal the scaled 22.5 goes to 23 and returns as 2.3; -2.25 returns as
    // -2.3.
    return withSign(roundHalfAway(std::fabs(Extended(value)) * scale) / scale, value);
}

double TruncDecimals(int decimals, double value)
{
    const Extended scale = powerOf10(decimals);
    // The magnitude is cut, so negative values move toward zero: -1.239 at two decimals gives
    // -1.23.
    return withSign(std::trunc(std::fabs(Extended(value)) * scale) / scale, value);
}

int RoundToPowerOf10(int power, double value)
{
    if (power < 0)
        return 0;
    const Extended scale = powerOf10(power);
    // Division comes first here because the power counts places left of the point: 1250 at power 2
    // is 12.5, then 13, then 1300. The outer round makes the product whole again before it is
    // converted to int.
    const Extended magnitude = std::round(roundHalfAway(std::fabs(Extended(value)) / scale) * scale);
    // Out-of-range results saturate instead of converting undefinedly.
    constexpr Extended limit = std::numeric_limits<int>::max();
    // The limit applies to the magnitude, so a large negative value stops at -2147483647.
    return int(withSign(std::min(magnitude, limit), value));
}

void SetGridMark(StringGrid* grid, int col, int row, bool flag) { grid->setCells(col, row, flag ? GridMark : QString()); }

void MarkSelectedGridRows(StringGrid* grid, int col)
{
    const GridRect sel = grid->selectionRect();
    // The loop covers the whole grid from row 0, header rows included, and rows outside the
    // selection lose their mark. The selection thus replaces earlier marks instead of adding to
    // them.
    for (int r = 0; r < grid->rowCount(); ++r)
        SetGridMark(grid, col, r, r >= sel.top && r <= sel.bottom);
}

int CountGridColumnY(StringGrid* grid, int col)
{
    int n = 0;
    // Only a cell equal to GridMark counts; the mark with other text beside it does not.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->cells(col, r) == GridMark)
            ++n;
    return n;
}

bool SwapGridRowWithNext(StringGrid* grid, int row)
{
    // The last row has no next one to swap with, so it is refused like a row outside the grid, and
    // the caller learns from false that nothing moved.
    if (row < 0 || row + 1 >= grid->rowCount())
        return false;
    // Only the texts of columns 1 to 29 trade places. Column 0 keeps its text at its row, as do
    // columns from 30 on.
    for (int c = 1; c <= 29; ++c) {
        const QString upper = grid->cells(c, row);
        grid->setCells(c, row, grid->cells(c, row + 1));
        grid->setCells(c, row + 1, upper);
    }
    return true;
}
