/*
 * Turns the texts of a result entry grid into flags, labels, limit messages, derived values and
 * lifestyle texts, through free functions that keep no state. Measured values are read by Number
 * or, in Derive, as exact decimals, and one that cannot be read drops out instead of counting as
 * zero. Derive handles the physical and laboratory items and calls LungFunctionCode and
 * HepatitisStatus for two of its outcomes. The two lifestyle functions work on questionnaire
 * digits and share the small scoring helpers above them.
 */
#include "screens/results/TRLT011F1Rules.h"

#include "app/common/Decimal.h"
#include "app/common/Utilities.h"

#include <cmath>

namespace rlt011 {

std::optional<double> Number(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

QString NumberText(double value)
{
    // Negative zero also equals 0 and would otherwise print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'g', 15);
}

// Type "D" compares numbers, type "W" compares words, and other types get no flag. For "W" the low
// bound holds the normal word and high is not read.
Flag ResultFlag(const QString& RSLTYP, const QString& result, const QString& low, const QString& high)
{
    if (RSLTYP == u"D") {
        if (result.isEmpty() || low.isEmpty() || high.isEmpty())
            return {};
        const QString u = result.toUpper();
        if (u == u"NEG" || u == u"POS")
            return {};
        // Without its sign "<0.5" compares as 0.5, so bounds of 1 and 5 flag it Low.
        QString bare = result;
        for (QChar c : {u'<', u'>', u'-', u'+', u'*'})
            bare.remove(c);
        const auto v = Number(bare), lo = Number(low), hi = Number(high);
        if (!v || !lo || !hi)
            return {};
        if (*lo > *v)
            return {kLow, QStringLiteral("Low")};
        if (*hi < *v)
            return {kHigh, QStringLiteral("High")};
        return {};
    }
    if (RSLTYP == u"W" && !result.isEmpty()) {
        const QString r = NormaliseWord(result), normal = NormaliseWord(low);
        // With a normal word other than "-" or "+" the result stays unflagged. The mark is the low
        // one in both directions and carries no word.
        if ((normal == u"-" && r != u"-") || (normal == u"+" && r != u"+"))
            return {kLow, {}};
    }
    return {};
}

QString FastingLabel(const QString& ob002Result)
{
    // A "-" becomes "0" and so gives 식전. The label prints this same text, so "2" gives "(식후2시간)".
    const QString hours = QString(ob002Result).replace(u'-', u'0');
    if (hours.isEmpty())
        return {};
    const auto n = Number(hours);
    if (!n)
        return {};
    const int whole = static_cast<int>(*n);
    if (whole >= 1 && whole <= 3)
        return QStringLiteral("(식후") + hours + QStringLiteral("시간)");
    return QStringLiteral("(식전)");
}

QString OneLine(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\r' || c == u'\n') {
            // Only blanks before a break are dropped; those after it stay.
            while (out.endsWith(u' '))
                out.chop(1);
            out += u'/';
        } else {
            out += c;
        }
    }
    return out;
}

// A gap in one pair is tolerated while the other is complete: HC001 and HC002 missing give no
// mark, HC001 and HC003 do.
QString MissingMark(const QStringList& missingCodes)
{
    int pairA = 0, pairB = 0;
    for (const QString& raw : missingCodes) {
        const QString code = raw.trimmed();
        if (code == u"HC001" || code == u"HC002")
            ++pairA;
        else if (code == u"HC003" || code == u"HC004")
            ++pairB;
        else
            return kLow;
    }
    return pairA > 0 && pairB > 0 ? kLow : QString();
}

QString ScoreText(const QList<Score>& scores)
{
    QStringList parts;
    for (const Score& s : scores) {
        if (s.maximum <= 0)
            continue;  // no answered question: no share to show
        parts << s.name + u'(' + NumberText(RoundHalfUp(1, s.sum / s.maximum * 100)) + QStringLiteral("%)");
    }
    return parts.join(QStringLiteral(", "));
}

std::optional<QString> WaistInCentimetres(const QString& waist)
{
    const auto v = Number(waist);
    if (!v || *v >= 50)
        return std::nullopt;
    // 23 inches give 58.42, which becomes "58" and just meets the lower limit in CheckLimits; 22
    // gives "56" and fails there.
    return NumberText(RoundHalfUp(0, *v * 2.54));
}

namespace {
QString rlt011Value(const Items& items, const char* code) { return items.value(QLatin1String(code)).trimmed(); }

// A present value passes when it is a number inside [low, high].
bool rlt011Within(const QString& value, double low, double high)
{
    const auto v = Number(value);
    return v && *v >= low && *v <= high;
}
}  // namespace

// Blank items are skipped, so only what was entered can be refused. The first failure returns, so
// one call gives one message and a later one shows once the earlier value is corrected. A waist
// still in inches fails its limit, so WaistInCentimetres has to come first.
QString CheckLimits(const Items& items, const QString& EXMKND)
{
    const QString height = rlt011Value(items, "HA001"), weight = rlt011Value(items, "HA002");
    if (EXMKND != u"08" && !height.isEmpty() && !rlt011Within(height, 100, 200))
        return QStringLiteral("신장 값을 확인하세요. (100이상 200이하)");
    if (EXMKND != u"08" && !weight.isEmpty() && !rlt011Within(weight, 20, 150))
        return QStringLiteral("체중 값을 확인하세요.(20이상 150이하)");
    const QString sys = rlt011Value(items, "HB001"), dia = rlt011Value(items, "HB002");
    // The exception is for the text "0"; "0.0" is held to the limit. HUGE_VAL leaves the upper
    // side open.
    if (!sys.isEmpty() && sys != u"0" && !rlt011Within(sys, 81, HUGE_VAL))
        return QStringLiteral("혈압 - 수축기 값을 확인하세요. (81이상)");
    if (!dia.isEmpty() && dia != u"0" && !rlt011Within(dia, 51, HUGE_VAL))
        return QStringLiteral("혈압 - 이완기 값을 확인하세요. (51이상)");
    if (!sys.isEmpty() && !dia.isEmpty()) {
        // Texts that are no numbers were refused above, so both values exist here; equal readings
        // pass.
        const auto s = Number(sys), d = Number(dia);
        if (s && d && *d > *s)
            return QStringLiteral("최저혈압(이완기)이 최고혈압(수축기) 보다 클수 없습니다.\r\n\r\n다시 확인해 주세요!!!");
    }
    const QString waist = rlt011Value(items, "CIRABD");
    if (!waist.isEmpty() && !rlt011Within(waist, 58, HUGE_VAL))
        return QStringLiteral("허리둘레 값을 확인하세요. (58cm(23Inch)이상)");
    const QString sugar = rlt011Value(items, "L0MC3711");
    if (!sugar.isEmpty() && !rlt011Within(sugar, 60, HUGE_VAL))
        return QStringLiteral("혈당 값을 확인하세요. (60이상)");
    const QString fasting = rlt011Value(items, "OB002");
    if (!fasting.isEmpty() && fasting != u"0" && fasting != u"2")
        return QStringLiteral("식전유무는 0 또는 2 만 가능합니다.");
    return {};
}

// R picks the branch, and the order of the tests is part of the rule. From 70 up only F grades: R
// 75 with F 55 gives RES02. Below 70 a low F gives MIX01 before E is looked at; R 65, F 85, E 50
// gives OBS02. R itself is graded only when F and E are both at least 80.
QString LungFunctionCode(double F, double R, double E)
{
    if (R >= 70) {
        if (F >= 80)
            return QStringLiteral("NORM");
        if (F >= 60 && F <= 79.9)
            return QStringLiteral("RES01");
        if (F >= 51 && F <= 59.9)
            return QStringLiteral("RES02");
        return QStringLiteral("RES03");
    }
    if (F < 80)
        return QStringLiteral("MIX01");
    if (E < 80) {
        if (E >= 60 && E <= 79.9)
            return QStringLiteral("OBS01");
        if (E >= 41 && E <= 59.9)
            return QStringLiteral("OBS02");
        return QStringLiteral("OBS03");
    }
    if (R >= 60 && R <= 79.9)
        return QStringLiteral("RES01");
    if (R >= 50 && R <= 59.9)
        return QStringLiteral("RES02");
    if (R < 50)
        return QStringLiteral("RES03");
    return QStringLiteral("NORM");
}

namespace {
QString rlt011Sign(const QString& text)
{
    const QString u = text.toUpper();
    if (u == u"POS")
        return QStringLiteral("+");
    if (u == u"NEG")
        return QStringLiteral("-");
    return text;
}
}  // namespace

// Both inputs are reduced to "+" or "-" and the pair picks the status. A numeric antibody is "+"
// from 10 up, so "9.9" is "-". The last return takes both positive and also texts that are neither
// sign; an empty antibody would land there, so Derive calls this only with both texts present.
QString HepatitisStatus(const QString& antigen, const QString& antibody)
{
    const QString S = rlt011Sign(antigen);
    QString A;
    const QString digits = QString(antibody).remove(u'.');
    bool allDigits = !digits.isEmpty();
    for (QChar c : digits)
        allDigits = allDigits && c >= u'0' && c <= u'9';
    if (allDigits) {
        const auto v = Number(antibody);
        if (!v)
            return {};  // "1.2.3": digits, but no number
        A = *v >= 10 ? QStringLiteral("+") : QStringLiteral("-");
    } else if (antibody.contains(u'.') && digits.isEmpty()) {
        return {};  // a lone "."
    } else {
        A = rlt011Sign(antibody);
    }
    if (S == u"-" && A == u"-")
        return QStringLiteral("비면역자");
    if (S == u"+" && A == u"-")
        return QStringLiteral("보균자");
    if (S == u"-" && A == u"+")
        return QStringLiteral("면역자");
    return QStringLiteral("항체형성이행기");
}

// Each part writes its cell only when its own inputs are usable, so one bad input does not block
// the others. The items stay unchanged; the caller copies the cells.
Derived Derive(const Items& items, const QString& sex, const QString& age, const QString& EXMKND,
               const ClassLookups& lookups)
{
    Derived d;
    // Starting from empty texts lets a caller that copies the cells also clear a value whose
    // inputs have since gone.
    for (const char* code : {"HA003", "HA006", "HA007", "LT006", "OHA50", "OHA99", "OB004", "OY102", "L5052851"})
        d.cells.insert(QLatin1String(code), QString());
    // A present input that is no number is noted and counts as absent. Values
    // are exact decimals of the typed texts, so a half rounds up as typed.
    auto num = [&](const char* code) -> std::optional<dec::Exact> {
        const QString v = rlt011Value(items, code);
        if (v.isEmpty())
            return std::nullopt;
        const auto n = dec::Exact::parse(v);
        if (!n && !d.notNumbers.contains(QLatin1String(code)))
            d.notNumbers << QLatin1String(code);
        return n;
    };
    auto isZero = [&](const char* code) { return rlt011Value(items, code) == u"0"; };
    const dec::Exact zero(0);

    const auto height = num("HA001"), weight = num("HA002"), waist = num("CIRABD");
    std::optional<double> bmi;
    if (height && weight && zero < *height && zero < *weight) {
        const dec::Exact m = *height / 100;
        // The class is taken from the rounded value, so it agrees with the figure written: 72.2 at
        // height 170 is 24.98, rounds to 25 and is 비만1단계.
        const dec::Exact exact = (*weight / (m * m)).rounded(1);
        bmi = exact.toDouble();
        d.cells["HA003"] = exact.text(1);
        if (EXMKND != u"08") {
            const double b = *bmi;
            d.cells["HA006"] = b < 18.5 ? QStringLiteral("저체중")
                               : b < 25 ? QStringLiteral("정상체중")
                               : b < 30 ? QStringLiteral("비만1단계")
                               : b < 40 ? QStringLiteral("비만2단계")
                                        : QStringLiteral("비만3단계");
        } else {
            // An empty std::function throws when called, and lookups defaults to empty ones.
            // Without a look-up HA006 stays empty, while HA007 falls back to 정상.
            if (lookups.bmiClassByAge)
                d.cells["HA006"] = lookups.bmiClassByAge(sex, age, *bmi);
            const QString hw = lookups.heightWeightClass
                                   ? lookups.heightWeightClass(sex, height->toDouble(), weight->toDouble())
                                   : QString();
            d.cells["HA007"] = hw.isEmpty() ? QStringLiteral("정상") : hw;
        }
    }
    const bool waistObese =
        waist && ((sex == u"M" && !(*waist < dec::Exact(90))) || (sex == u"F" && !(*waist < dec::Exact(80))));
    // Either sign is enough. With neither waist nor BMI available this still writes 정상, so LT006
    // does not stay empty.
    d.cells["LT006"] = waistObese || (bmi && *bmi >= 25) ? QStringLiteral("비만") : QStringLiteral("정상");

    // All three readings are needed: 120, 125 and 131 give "125.3", and two of them give nothing.
    auto average = [&](const char* out, const char* a, const char* b, const char* c) {
        const auto x = num(a), y = num(b), z = num(c);
        if (x && y && z)
            d.cells[QLatin1String(out)] = ((*x + *y + *z) / 3).text(1);
    };
    average("OHA50", "OHA02", "OHA04", "OHA06");
    average("OHA99", "OHA52", "OHA54", "OHA56");

    auto ratio = [&](const char* out, const char* top, const char* bottom, long long factor, int decimals) {
        const auto t = num(top), b = num(bottom);
        // isZero matches the text "0" and leaves the cell empty; b->isZero also catches "0.0",
        // which would divide by zero. 30 over 150 with factor 1000 gives 200.
        if (t && b && !isZero(top) && !isZero(bottom) && !b->isZero())
            d.cells[QLatin1String(out)] = (*t / *b * factor).text(decimals);
    };
    ratio("OB004", "L0BC2200A", "C376002", 1000, 1);
    ratio("L5052851", "L505285", "C376002C", 100, 3);

    const auto creatinine = num("L0OC3750");
    if (creatinine && !isZero("L0OC3750") && !creatinine->isZero() && weight && zero < *weight) {
        bool ok = false;
        const int years = age.trimmed().toInt(&ok);
        if (ok) {
            // Age 40, weight 72 and creatinine 1 give 100 * 72 / 72 = 100 for "M" and 85 for any
            // other sex text.
            dec::Exact v = (dec::Exact(140) - years) * *weight / (dec::Exact(72) * *creatinine);
            if (sex != u"M")
                v = v * dec::Exact(85) / 100;
            d.cells["OY102"] = v.text(1);
        }
    }

    const auto F = num("HH001"), R = num("HH005"), E = num("HH008");
    if (F && R && E)
        d.lungCode = LungFunctionCode(F->toDouble(), R->toDouble(), E->toDouble());

    const QString S = rlt011Value(items, "C4802"), A = rlt011Value(items, "C4812");
    if (!S.isEmpty() && !A.isEmpty()) {
        d.hepatitis = HepatitisStatus(S, A);
        if (d.hepatitis.isEmpty())
            d.notNumbers << QStringLiteral("C4812");
    }
    return d;
}

namespace {
// Digits of an answer column, "0" where it is shorter than n.
QString rlt011Digits(const Answers& a, const char* column, int n)
{
    // Padding guarantees that positions 0 to n - 1 can be indexed, as CheckupLifestyle does with
    // QUE061. A longer text is kept whole.
    QString t = a.value(QLatin1String(column)).trimmed();
    while (t.size() < n)
        t += u'0';
    return t;
}

// The sum of (digit - 1) over the answered digits.
int rlt011DaySum(const QString& digits)
{
    // A digit of 1 adds nothing, just as 0 does: "813" gives 7 + 0 + 2 = 9.
    int s = 0;
    for (QChar c : digits)
        if (c.isDigit() && c != u'0')
            s += c.digitValue() - 1;
    return s;
}

QString rlt011Severity(int n)
{
    return n > 4 ? QStringLiteral("최중증") : n >= 3 ? QStringLiteral("중등증") : n >= 1 ? QStringLiteral("경증")
                                                                                      : QStringLiteral("정상");
}

// A single 1 outweighs the 2s, so "212" is 2차정밀대상.
QString rlt011Mood(const QString& digits)
{
    if (digits.contains(u'1'))
        return QStringLiteral("2차정밀대상");
    if (digits.contains(u'2'))
        return QStringLiteral("특이소견없음");
    return QStringLiteral("응답안함");
}

// All zeros read as 특이소견없음, so a caller that must tell unanswered from normal has to test
// rlt011AllZero first.
QString rlt011Depression(const QString& digits)
{
    for (QChar c : digits)
        if (c.isDigit() && c.digitValue() >= 3)
            return QStringLiteral("2차정밀대상");
    return QStringLiteral("특이소견없음");
}

bool rlt011AllZero(const QString& digits)
{
    for (QChar c : digits)
        if (c != u'0')
            return false;
    return true;
}

// Drinking class from days and glasses; heavy limits for young men.
QString rlt011Drinking(double days, double amount, bool heavyLimits)
{
    // Either the weekly product or the amount alone can reach 위험. 3 days of 4 make 12: 보통 under
    // the heavy limits, 위험 under the others.
    const double weekly = days * amount;
    if (heavyLimits)
        return weekly > 15 || amount >= 5 ? QStringLiteral("위험")
               : amount > 2               ? QStringLiteral("보통")
                                          : QStringLiteral("적정");
    return weekly > 8 || amount >= 4 ? QStringLiteral("위험")
           : amount > 1              ? QStringLiteral("보통")
                                     : QStringLiteral("적정");
}
}  // namespace

// The drinking answers are checked before the first write to out, so a false return leaves it
// empty. Age 40 adds one set of items, 66, 70 and 74 another, and other ages none.
bool CheckupLifestyle(const Answers& a, const QString& sex, const QString& age, QHash<QString, QString>& out)
{
    out.clear();
    const QString q51 = a.value("QUE051").trimmed(), q52 = a.value("QUE052").trimmed();
    QString drinking = QStringLiteral("음주안함");
    if (!q51.isEmpty() && q51 != u"0" && !q52.isEmpty() && q52 != u"0") {
        const auto code = Number(q51), amount = Number(q52);
        if (!code || !amount)
            return false;
        const int years = age.trimmed().toInt();
        // The answer code is one above the day count, so 4 means 3 days. An amount such as "0.0"
        // passes the text test and is stopped here, leaving 음주안함.
        if (*amount != 0)
            drinking = rlt011Drinking(*code - 1, *amount, sex == u"M" && years < 66);
    }
    const QString q41 = a.value("QUE041").trimmed();
    // Codes 2 and 3 mean the reverse of those in TransitionLifestyle, so the two mappings cannot
    // be shared.
    out["LT002"] = q41 == u"1"   ? QStringLiteral("비흡연자")
                   : q41 == u"2" ? QStringLiteral("현재흡연자")
                   : q41 == u"3" ? QStringLiteral("과거흡연자")
                                 : QStringLiteral("응답안함");
    out["LT004"] = drinking;
    const QString q61 = rlt011Digits(a, "QUE061", 3);
    auto days = [&](int i) { return q61[i].isDigit() && q61[i] != u'0' ? q61[i].digitValue() - 1 : 0; };
    // "321" gives 160 * 2 + 120 * 1 = 440, enough for 운동충분; "221" gives 280 and is not.
    const int score = 160 * days(0) + 120 * days(1) + 99 * days(2);
    out["LT008"] = score >= 360 ? QStringLiteral("운동충분") : QStringLiteral("운동부족");

    const int years = age.trimmed().toInt();
    if (years == 40) {
        const QString q81 = rlt011Digits(a, "QUE081", 4);
        if (!rlt011AllZero(q81))
            out["LT010"] = rlt011Depression(q81);
    } else if (years == 66 || years == 70 || years == 74) {
        const QString q71 = rlt011Digits(a, "QUE071", 5);
        if (!rlt011AllZero(q71))
            out["LT014"] = rlt011Severity(rlt011DaySum(q71));
        out["LT011"] = rlt011Mood(rlt011Digits(a, "QUE093", 3));
        const QString q92 = rlt011Digits(a, "QUE092", 6);
        // "222000" holds three 2s and gives 중등증. A blank column is caught first because its count
        // of 0 would read as 정상.
        out["LT023"] = rlt011AllZero(q92) ? QStringLiteral("응답안함") : rlt011Severity(q92.count(u'2'));
    }
    return true;
}

// Answers are coded differently from CheckupLifestyle: QUE051 is the day count itself, with
// nothing subtracted. Age is compared as text, and the items bound to an age are written even when
// their questions are blank.
bool TransitionLifestyle(const Answers& a, const QString& sex, const QString& age, QHash<QString, QString>& out)
{
    out.clear();
    const QString ageText = age.trimmed();
    const QString q51 = a.value("QUE051").trimmed(), q52 = a.value("QUE052").trimmed();
    QString drinking = QStringLiteral("응답안함");
    if (!q51.isEmpty() && q51 != u"0" && !q52.isEmpty() && q52 != u"0") {
        const auto days = Number(q51), amount = Number(q52);
        if (!days || !amount)
            return false;
        drinking = rlt011Drinking(*days, *amount, sex == u"M" && ageText == u"40");
    }
    const QString q40 = a.value("QUE040").trimmed();
    out["LT002"] = q40 == u"1"   ? QStringLiteral("비흡연자")
                   : q40 == u"2" ? QStringLiteral("과거흡연자")
                   : q40 == u"3" ? QStringLiteral("현재흡연자")
                                 : QStringLiteral("응답안함");
    out["LT004"] = drinking;
    const int s = rlt011DaySum(rlt011Digits(a, "QUE061", 3));
    // The three answers add up without weights: "221" gives 2, which is 기본.
    out["LT008"] = s <= 1 ? QStringLiteral("부족") : s <= 4 ? QStringLiteral("기본") : QStringLiteral("충분");
    if (ageText == u"40") {
        out["LT010"] = rlt011Depression(rlt011Digits(a, "QUE071", 4));
    } else if (ageText == u"66") {
        out["LT011"] = rlt011Mood(rlt011Digits(a, "QUE071", 3));
        out["LT014"] = rlt011DaySum(rlt011Digits(a, "QUE081", 5)) > 3 ? QStringLiteral("2차정밀대상")
                                                                       : QStringLiteral("특이소견없음");
        out["LT023"] = rlt011Severity(rlt011Digits(a, "QUE091", 6).count(u'2'));
    }
    return true;
}

}  // namespace rlt011
