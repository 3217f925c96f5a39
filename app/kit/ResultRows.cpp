/*
 * Turns the parallel arrays of a result record into one row per item and works out what a list
 * shows beside it. ResultRows picks the bounds by sex first, so the later steps need not know it.
 * BoundMark then chooses the comparison by RSLTYP, and ClassMark may replace the mark it gave. The
 * functions hold no state and change no row.
 */
#include "app/kit/ResultRows.h"
#include "records/exam/RIMEXAMMT.h"

#include <optional>

namespace kit {

namespace {

std::optional<double> resultNumber(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// The signs go wherever they stand in the text, not just at its start: "<0.5" becomes "0.5".
QString withoutSigns(QString text)
{
    for (const QChar c : {u'<', u'>', u'-', u'+'})
        text.remove(c);
    return text;
}

}  // namespace

// The arrays of `r` must hold at least n entries; an n of 0 or less gives no rows.
std::vector<ResultRow> ResultRows(const RIMEXAMMT& r, int n, bool male)
{
    std::vector<ResultRow> rows;
    rows.reserve(size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        rows.push_back({.EXMCOD = r.EXMCOD[i],
                        .EXMNME = r.EXMNME[i],
                        .RSLTYP = r.RSLTYP[i],
                        .RESLT1 = r.RESLT1[i],
                        .RESLT2 = r.RESLT2[i],
                        .RESLT3 = r.RESLT3[i],
                        .JUGTYP = r.JUGTYP[i],
                        .JUGTP2 = r.JUGTP2[i],
                        .ORDNUM = r.ORDNUM[i],
                        .PROTYP = r.PROTYP[i],
                        .ADDTYP = r.ADDTYP[i],
                        .REQCOD = r.REQCOD[i],
                        .RSTUNT = r.RSTUNT[i],
                        .KNDTYP = r.KNDTYP[i],
                        .low = male ? r.MALELP[i] : r.FELELP[i],
                        .high = male ? r.MALEHP[i] : r.FELEHP[i]});
    return rows;
}

QString NormaliseWord(const QString& text)
{
    const QString u = text.toUpper();
    if (text == u"음성" || u == u"NEG" || u == u"NEGATIVE")
        return QStringLiteral("-");
    if (text == u"양성" || u == u"POS" || u == u"POSITIVE")
        return QStringLiteral("+");
    return text;
}

// With bounds "3.5" and "5.0", a result "<3.0" is compared as 3.0 and gives the low mark, while
// "5.0" gives none, since a value equal to a bound is inside.
QString NumericMark(const QString& result, const QString& low, const QString& high)
{
    if (result.isEmpty() || low.isEmpty() || high.isEmpty())
        return {};
    const QString bare = withoutSigns(result);
    // A result of signs alone, such as "-", leaves no number to compare.
    if (bare.trimmed().isEmpty())
        return {};
    const auto value = resultNumber(bare), lo = resultNumber(low), hi = resultNumber(high);
    if (!value || !lo || !hi)
        return {};
    if (*lo > *value)
        return kLowMark;
    if (*hi < *value)
        return kHighMark;
    return {};
}

// Both sides are normalised first, so "NEG" against "음성" compares "-" with "-" and gives no mark,
// while "POS" against it gives one. A normal word that is neither "-" nor "+" after that is not
// judged.
QString WordMark(const QString& result, const QString& normal)
{
    if (result.isEmpty())
        return {};
    const QString r = NormaliseWord(result), ref = NormaliseWord(normal);
    if ((ref == u"-" && r != u"-") || (ref == u"+" && r != u"+"))
        return kLowMark;
    return {};
}

QString BoundMark(const ResultRow& row)
{
    if (row.RSLTYP == u"D")
        return NumericMark(row.RESLT1, row.low, row.high);
    if (row.RSLTYP == u"W")
        return WordMark(row.RESLT1, row.low);
    return {};
}

// JUGTYP "A" with JUGTP2 "C" gives the high mark; when both are empty or "A" the mark passed in
// stands.
QString ClassMark(const QString& mark, const QString& JUGTYP, const QString& JUGTP2)
{
    for (const QString& c : {JUGTYP, JUGTP2}) {
        if (!c.isEmpty() && c != u"A")
            return c == u"B" ? kLowMark : kHighMark;
    }
    return mark;
}

QString NormalResult(const ResultRow& row)
{
    if (row.RSLTYP == u"D")
        return withoutSigns(row.RESLT1);
    if (row.RSLTYP == u"W")
        return NormaliseWord(row.RESLT1);
    return row.RESLT1;
}

// The styles part on a word row too: a low bound "NEG" reads "-" when Judged, "NEG" when Checked
// or Listed, and when Entered "-" only with a result.
QString RangeText(const QString& RSLTYP, const QString& low, const QString& high, RangeStyle style, bool hasResult)
{
    switch (style) {
    case RangeStyle::Judged:
        return RSLTYP == u"D" && !low.isEmpty() ? low + u'~' + high : NormaliseWord(low);
    case RangeStyle::Entered: {
        const QString lo = low.trimmed(), hi = high.trimmed();
        if (RSLTYP == u"D")
            return hi.isEmpty() ? lo : lo + u'~' + hi;
        return RSLTYP == u"W" && hasResult ? NormaliseWord(lo) : lo;
    }
    case RangeStyle::Checked: {
        const QString lo = low.trimmed(), hi = high.trimmed();
        return RSLTYP.trimmed() == u"D" && !hi.isEmpty() ? lo + u'~' + hi : lo;
    }
    case RangeStyle::Listed:
        return RSLTYP == u"D" && !low.isEmpty() ? low + u'~' + high : low;
    }
    return low;
}

}  // namespace kit
