#pragma once
// The item rows of a visit's result list as the result screens show them: each
// row with the bounds of the examinee's sex, its reference range, the mark of a
// result outside the bounds and the result in its normal form.
#include <QString>
#include <vector>

class RIMEXAMMT;

namespace kit {

inline const QString kLowMark = QStringLiteral("◀");
inline const QString kHighMark = QStringLiteral("▶");

struct ResultRow {
    QString EXMCOD, EXMNME, RSLTYP, RESLT1, RESLT2, RESLT3, JUGTYP, JUGTP2, ORDNUM, PROTYP, ADDTYP, REQCOD,
        RSTUNT, KNDTYP;
    QString low, high;  // the bounds of the examinee's sex
};

// The n rows of a result list read: a man's bounds (MALELP, MALEHP) when male,
// else a woman's (FELELP, FELEHP).
std::vector<ResultRow> ResultRows(const RIMEXAMMT& r, int n, bool male);

// "음성", "NEG", "NEGATIVE" (any case) as "-", "양성", "POS", "POSITIVE" as "+";
// anything else as it is.
QString NormaliseWord(const QString& text);

// A number result against its bounds: "◀" below the low bound, "▶" above the
// high one, "" inside, and "" whenever the result (without "<", ">", "-", "+")
// or a bound is not a number or is missing.
QString NumericMark(const QString& result, const QString& low, const QString& high);
// A word result against its normal word: "◀" when the normal word is "-" or "+"
// and the result differs; "" otherwise.
QString WordMark(const QString& result, const QString& normal);
// The bounds' mark of a row: numeric for type "D", word for "W", none else.
QString BoundMark(const ResultRow& row);
// The judgement classes override a mark: the first of JUGTYP, JUGTP2 that is
// given and not "A" gives "◀" for "B" and "▶" for any other.
QString ClassMark(const QString& mark, const QString& JUGTYP, const QString& JUGTP2);
// The result in its normal form: a number item's without "<", ">", "-", "+",
// a word item's normalised, any other as it is.
QString NormalResult(const ResultRow& row);

// How a list shows the reference range of a row.
enum class RangeStyle {
    // Number rows with a low bound "low~high"; else the low bound's word normalised.
    Judged,
    // Bounds trimmed. Number rows the low bound, with "~high" when there is a high
    // one; word rows with a result the normal word normalised; else the low bound.
    Entered,
    // Bounds and type trimmed. Number rows with a high bound "low~high"; else the low bound.
    Checked,
    // Number rows with a low bound "low~high"; else the low bound as it is.
    Listed,
};
QString RangeText(const QString& RSLTYP, const QString& low, const QString& high, RangeStyle style,
                  bool hasResult = false);
inline QString RangeText(const ResultRow& row, RangeStyle style, bool hasResult = false)
{
    return RangeText(row.RSLTYP, row.low, row.high, style, hasResult);
}

}  // namespace kit
