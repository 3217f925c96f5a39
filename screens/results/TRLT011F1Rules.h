#pragma once
// The result entry screen's rules without a window: result flags against the
// examinee's limits, the fasting label of the blood sugar, the missing-results
// mark, the entry limits of keyed results, the derived items, the score texts of
// the questionnaire-score items and the lifestyle texts of two questionnaires.
// A value that is no number flags nothing and derives nothing.
#include "app/kit/ResultRows.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace rlt011 {

inline const QString kLow = kit::kLowMark;
inline const QString kHigh = kit::kHighMark;

// A trimmed text read as a number; none when empty or not a number.
std::optional<double> Number(const QString& text);
// The shortest decimal form of a number ("22.5", "50").
QString NumberText(double value);

// One result against the examinee's bounds: mark "◀"/"▶" and word "Low"/"High".
struct Flag {
    QString mark, word;
    bool operator==(const Flag&) const = default;
};
// RSLTYP "D": the result without "<", ">", "-", "+", "*" against both bounds
// (inclusive); nothing for "NEG"/"POS", a missing bound or a text that is no number.
// RSLTYP "W": "◀" when the normalised result differs from a normal value "-" or "+".
Flag ResultFlag(const QString& RSLTYP, const QString& result, const QString& low, const QString& high);
using kit::NormaliseWord;
// The blood sugar's label from the fasting item's result ("-" read as "0"):
// "(식후N시간)" for 1 to 3, "(식전)" otherwise, nothing for an empty or bad text.
QString FastingLabel(const QString& ob002Result);
// Long results on one line: each line break becomes "/", blanks before it dropped.
QString OneLine(const QString& text);

// The missing-results mark from the codes still without a result, in list order:
// any code but "HC001".."HC004" marks; so do missing ones in both pairs.
QString MissingMark(const QStringList& missingCodes);

// Score rows of the special questionnaire: "name(pct%)" joined by ", ".
struct Score {
    QString name;
    double maximum = 0, sum = 0;
};
QString ScoreText(const QList<Score>& scores);

// The results of the grid by item code (trimmed; the last row of a code counts).
using Items = QHash<QString, QString>;

// The waist below 50 is inches: converted to centimetres, whole. Returns the new
// text when it converted, none otherwise.
std::optional<QString> WaistInCentimetres(const QString& waist);

// The entry limits in their order; the first failing message, or "" when all pass.
// A limited value that is no number fails its limit.
QString CheckLimits(const Items& items, const QString& EXMKND);

// Lung-function code from F, R and E.
QString LungFunctionCode(double F, double R, double E);
// Hepatitis B status from antigen and antibody; none when the antibody is a
// number-like text that is no number.
QString HepatitisStatus(const QString& antigen, const QString& antibody);

// Class look-ups of kind "08" (the code rows); empty when no row.
struct ClassLookups {
    std::function<QString(const QString& sex, const QString& age, double bmi)> bmiClassByAge;
    std::function<QString(const QString& sex, double height, double weight)> heightWeightClass;
};

struct Derived {
    Items cells;             // derived item code -> value written into its rows
    QString lungCode;        // "" when F, R or E is missing
    QString hepatitis;       // "" when antigen or antibody is missing
    QStringList notNumbers;  // input codes whose value is no number
};
// The derived items of one Enter: "HA003", "HA006", "HA007", "LT006", "OHA50",
// "OHA99", "OB004", "OY102", "L5052851" (each "" when its inputs are missing).
Derived Derive(const Items& items, const QString& sex, const QString& age, const QString& EXMKND,
               const ClassLookups& lookups = {});

// Lifestyle texts by item code ("LT002", "LT004", "LT008", "LT010", "LT011",
// "LT014", "LT023"). Answers by column ("QUE041" ...); sex "M" for men; age in years.
// An item absent from the result is not written. False when a drinking amount or
// day count is no number (nothing then is written).
using Answers = QHash<QString, QString>;
bool CheckupLifestyle(const Answers& a, const QString& sex, const QString& age, QHash<QString, QString>& out);
bool TransitionLifestyle(const Answers& a, const QString& sex, const QString& age, QHash<QString, QString>& out);

}  // namespace rlt011
