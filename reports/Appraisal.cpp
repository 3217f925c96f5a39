/*
 * Turns questionnaire answers and fixed results into risk figures, signal rows, marks, graph
 * segments and advice texts. DeriveFactors prepares the lookup values; Appraise passes them to
 * BandTable, adds up the excess risk per group in a Result and computes the factors' shares last,
 * because they divide by the finished sums. Totals turns that Result into stored texts. The graph
 * functions work on rows handed in by the caller, and AssessmentMarks reads the Input directly. A
 * result that Number cannot read is an empty optional, so its step is skipped instead of counting
 * as zero.
 */
#include "reports/Appraisal.h"
#include "app/common/Decimal.h"

#include "app/common/Utilities.h"

#include <algorithm>
#include <cmath>

namespace hra {

// The order is fixed: a group's position here is its index in riskSums, factorLists and the
// divisors of Totals, and Appraise and CancerFactorList test these positions as plain numbers.
const char* const kGroupCodes[kGroups] = {"HRA", "HRB", "HRC", "HRD", "HRE", "HRF", "HRG", "HRH"};

// Returns -1 for an unknown code. Appraise uses the result as an index without a check, so a group
// passed to its helpers must be one of the eight codes.
int GroupIndex(const QString& group)
{
    for (int i = 0; i < kGroups; ++i)
        if (group == QLatin1String(kGroupCodes[i]))
            return i;
    return -1;
}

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

QString DecimalText(double value)
{
    // Also catches negative zero, which would otherwise print as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // Fifteen significant digits hide binary noise: 0.1 + 0.2 gives "0.3".
    return QString::number(value, 'g', 15);
}

namespace {

QChar hraChar(const QString& s, int pos)  // 1-based; a blank character past the end
{
    return pos >= 1 && pos <= s.size() ? s.at(pos - 1) : QChar();
}

bool hraCharIs(const QString& s, int pos, char c)
{
    return hraChar(s, pos) == QLatin1Char(c);
}

// A digit character's value; nothing for another character. A missing one is "0".
std::optional<int> hraDigit(const QString& s, int pos)
{
    const QChar c = hraChar(s, pos);
    // A short answer thus reads as if padded with zeros: position 3 of "12" is 0, while position 3
    // of "12x" gives nothing.
    if (c.isNull())
        return 0;
    if (c < u'0' || c > u'9')
        return std::nullopt;
    return c.unicode() - u'0';
}

QString hraWhole(double v)
{
    return DecimalText(TruncDecimals(0, v));
}

// Pressure classes 1..5; 0 for an empty or "0" value, one between two ranges or no number.
int hraClass(const QString& text, const double (&lower)[4], const double (&upper)[4])
{
    // With the systolic bounds, 125 gives 1, 150 gives 3 and 139.5 gives 0, since it lies between
    // 139 and 140. The fourth upper bound is not read, because the top class is open-ended. A 0
    // for either pressure makes Appraise skip the whole blood-pressure step.
    const std::optional<double> v = Number(text);
    if (!v || *v == 0)
        return 0;
    if (*v < lower[0])
        return 1;
    for (int i = 0; i < 3; ++i)
        if (*v >= lower[i] && *v <= upper[i])
            return i + 2;
    if (*v >= lower[3])
        return 5;
    return 0;
}

void hraAppend(QString& list, const QString& entry)
{
    if (!list.isEmpty())
        list += QStringLiteral(", ");
    list += entry;
}

// Indexed by signal class 1 to 3; the empty first entry keeps class and index equal.
const char* const kRiskyWords[] = {"", "안전", "경계", "위험"};

// One band hit, kept until all lookups are done, because its share needs the group's final sum.
struct hraLookup {
    int group;
    QString factor;
    double risk;
};

}  // namespace

// Groups the bands by group and factor so that a lookup scans one short list. Bands without a
// positive HRASEQ are dropped, which also lets the sort dereference Number. The order is numeric
// ("9" before "10"), and equal numbers keep their input order.
BandTable::BandTable(QList<Band> bands) : bands_(std::move(bands))
{
    for (const Band& b : bands_) {
        const std::optional<double> seq = Number(b.HRASEQ);
        if (!seq || *seq <= 0)
            continue;
        byKey_[b.GRPCOD + u'|' + b.HRACOD].append(b);
    }
    for (QList<Band>& l : byKey_)
        std::stable_sort(l.begin(), l.end(),
                         [](const Band& a, const Band& b) { return *Number(a.HRASEQ) < *Number(b.HRASEQ); });
}

// Collects VALUE1 of the bands that fit, in HRASEQ order. An empty `type` accepts bands of
// whatever type. An empty `value` fits just the bands whose VALUE2 is empty, whatever the mode.
QStringList BandTable::matches(const QString& group, const QString& factor, const QString& type, const QString& value,
                               const QString& mode) const
{
    QStringList out;
    const auto it = byKey_.constFind(group + u'|' + factor);
    if (it == byKey_.constEnd())
        return out;
    const std::optional<double> v = Number(value);
    for (const Band& b : *it) {
        if (!type.isEmpty() && b.HRATYP != type)
            continue;
        bool hit = false;
        if (value.isEmpty()) {
            hit = b.VALUE2.isEmpty();
        } else if (mode == u"SEL1" || mode == u"SEL2") {
            // SEL1 takes its range from VALUE2 and VALUE3, SEL2 from VALUE4 and VALUE5. Both ends
            // belong to the range, and a bound that is not a number makes the band miss.
            const std::optional<double> lo = Number(mode == u"SEL1" ? b.VALUE2 : b.VALUE4);
            const std::optional<double> hi = Number(mode == u"SEL1" ? b.VALUE3 : b.VALUE5);
            hit = v && lo && hi && *lo <= *v && *hi >= *v;
        } else {
            // Other modes compare text, so "1.0" does not fit a band of "1".
            hit = b.VALUE2 == value;
        }
        if (hit)
            out << b.VALUE1;
    }
    return out;
}

std::optional<double> BandTable::risk(const QString& group, const QString& factor, const QString& type,
                                      const QString& value, const QString& mode) const
{
    const QStringList m = matches(group, factor, type, value, mode);
    if (m.isEmpty())
        return std::nullopt;
    // The lowest HRASEQ decides. If its VALUE1 is not a number the result is empty, even when a
    // later match has one.
    return Number(m.first());
}

// Prepares the values that the band lookups and list thresholds need. A field whose input is
// missing or unreadable stays empty, and Appraise skips the steps that depend on it.
FactorValues DeriveFactors(const Input& in)
{
    FactorValues f;
    const Answers& a = in.answers;
    // The band types number answers "2" and "3" the other way round; other answers pass unchanged.
    // Later code must therefore keep QUE041 and smokingBandType apart.
    f.smokingBandType = a.QUE041 == u"2" ? QStringLiteral("3") : a.QUE041 == u"3" ? QStringLiteral("2") : a.QUE041;
    const std::optional<double> q51 = Number(a.QUE051), q52 = Number(a.QUE052);
    if (q51 && q52) {
        f.drinkProduct = *q51 * *q52;
        // For example 3 and 5 give a product of 15, and 15 * 12 / 7 = 25.7 is cut to "25". The
        // text is both a lookup value and the figure the drinking thresholds use.
        f.dailyAlcohol = hraWhole(*q51 * *q52 * 12 / 7);
    }
    if (!a.QUE061.isEmpty()) {
        const int weights[] = {160, 120, 99};
        int score = 0, days = 0;
        bool digits = true;
        for (int i = 0; i < 3; ++i) {
            const std::optional<int> d = hraDigit(a.QUE061, i + 1);
            if (!d) {
                digits = false;
                break;
            }
            // Digits are stored one higher than the amount they stand for. "342" gives 2 * 160 + 3
            // * 120 + 1 * 99 = 779, and its first two digits give 2 + 3 = 5 active days.
            if (*d != 0)
                score += (*d - 1) * weights[i];
            if (i < 2)
                days += *d - 1;
        }
        // The three fields are set together or not at all, so a filled activityScore tells
        // Appraise that all three characters were digits.
        if (digits) {
            f.activityScore = QString::number(score);
            f.activityScore1 = DecimalText(TruncDecimals(1, score));
            f.activeDays = QString::number(days);
        }
    }
    const QString ldl = in.fixed.value(QStringLiteral("L0UC2430"));
    if (!ldl.isEmpty()) {
        // A measured value that is not a number leaves ldl empty; the calculation below is not
        // used as a fallback for it.
        if (Number(ldl))
            f.ldl = ldl;
    } else {
        const auto tc = dec::Exact::parse(in.fixed.value(QStringLiteral("L0KC2411"))),
                   tg = dec::Exact::parse(in.fixed.value(QStringLiteral("L0LC2443"))),
                   hdl = dec::Exact::parse(in.fixed.value(QStringLiteral("L0VC2420")));
        // Without a measured value it is calculated: total 200, triglycerides 150 and HDL 50 give
        // 200 - 50 - 30 = 120. A missing or zero part gives no value, since the formula would
        // yield a misleading figure.
        if (tc && tg && hdl && !tc->isZero() && !tg->isZero() && !hdl->isZero())
            f.ldl = DecimalText((*tc - *hdl - *tg / 5).rounded(1).toDouble());
    }
    static const double sysLow[4] = {130, 140, 160, 180}, sysHigh[4] = {139, 159, 179, 0};
    static const double diaLow[4] = {85, 90, 100, 110}, diaHigh[4] = {89, 99, 109, 0};
    f.systolicClass = hraClass(in.fixed.value(QStringLiteral("HB001")), sysLow, sysHigh);
    f.diastolicClass = hraClass(in.fixed.value(QStringLiteral("HB002")), diaLow, diaHigh);
    f.hepatitisSign = in.fixed.value(QStringLiteral("C4801"));
    if (!f.hepatitisSign.isEmpty()) {
        // The first letter alone decides, in either case, so "neg" becomes "-". Other text stays
        // as it is; the hepatitis step matches it literally against the bands.
        const QChar c = f.hepatitisSign.at(0).toUpper();
        if (c == u'N')
            f.hepatitisSign = QStringLiteral("-");
        else if (c == u'P')
            f.hepatitisSign = QStringLiteral("+");
    }
    return f;
}

// Works factor by factor: looks up the risks, sets a signal row and marks, and adds the factor's
// name to the lists of the groups it affects. Without a questionnaire it returns an empty Result.
// The results block needs in.results; smoking, drinking and activity do not.
Result Appraise(const Input& in, const BandTable& bands)
{
    Result r;
    if (!in.questionnaire)
        return r;
    const Answers& a = in.answers;
    // A reference into the Result, so the derived values reach the caller along with the figures.
    FactorValues& f = r.factors;
    f = DeriveFactors(in);
    const bool woman = in.sex == u"F";
    QList<hraLookup> found;
    auto look = [&](const char* group, const QString& factor, const QString& type, const QString& value,
                    const QString& mode) {
        const QString g = QLatin1String(group);
        // HRD is looked up for women only. Totals relies on this when it divides the cancer shares
        // by 4 for men and by 5 otherwise.
        if (g == u"HRD" && !woman)
            return;
        if (const std::optional<double> risk = bands.risk(g, factor, type, value, mode)) {
            const int gi = GroupIndex(g);
            // Sums hold the excess over 1: a risk of 1.8 adds 0.8 and one of 0.9 takes 0.1 away.
            // Without a matching band nothing is added, as with a risk of exactly 1.
            r.riskSums[gi] += *risk - 1;
            found.append({gi, factor, *risk});
        }
    };
    auto list = [&](const char* group, const QString& entry) { hraAppend(r.factorLists[GroupIndex(QLatin1String(group))], entry); };
    auto signal = [&](int row, int cls, const QString& state = {}) {
        // An empty state falls back to the standard word of the class; class 0 leaves it empty.
        r.signalRows[row].signal = cls;
        r.signalRows[row].state = state.isEmpty() && cls > 0 ? QString::fromUtf8(kRiskyWords[cls]) : state;
    };
    const QString sel1 = QStringLiteral("SEL1"), sel2 = QStringLiteral("SEL2");

    // Smoking.
    const std::optional<double> q41 = Number(a.QUE041);
    if (q41 && *q41 > 0) {
        const QString h05 = QStringLiteral("H05");
        // QUE045 decides how these four groups are looked up: when empty, by band type alone; when
        // filled and the answer is "2", by the range it falls in among the type "3" bands.
        if (a.QUE045.isEmpty()) {
            for (const char* g : {"HRA", "HRE", "HRF", "HRH"})
                look(g, h05, f.smokingBandType, {}, {});
        } else if (a.QUE041 == u"2") {
            for (const char* g : {"HRA", "HRE", "HRF", "HRH"})
                look(g, h05, QStringLiteral("3"), a.QUE045, sel1);
        }
        // These groups have no range lookup and use the band type whatever QUE045 holds.
        for (const char* g : {"HRB", "HRC", "HRG"})
            look(g, h05, f.smokingBandType, {}, {});
        QString state;
        if (a.QUE041 == u"2") {
            r.marks.insert(QStringLiteral("105"));
            state = QStringLiteral("현재흡연");
            signal(2, 3, state);
        } else if (a.QUE041 == u"3") {
            state = QStringLiteral("과거흡연");
            signal(2, 2, state);
        } else {
            state = QStringLiteral("비흡연");
            signal(2, 1, state);
        }
        const std::optional<double> type = Number(f.smokingBandType);
        // Tests the band type, not the answer: type 3 is answer "2" and type 2 is answer "3". HRC
        // lists just type 3.
        if (type && *type > 1) {
            for (const char* g : {"HRA", "HRB", "HRE", "HRF", "HRG", "HRH"})
                list(g, state);
            if (f.smokingBandType == u"3")
                list("HRC", state);
        }
    }

    // Drinking.
    const std::optional<double> q51 = Number(a.QUE051), q52 = Number(a.QUE052);
    if (q51 && *q51 > 0 && q52 && f.drinkProduct) {
        for (const char* g : {"HRA", "HRD", "HRF", "HRG", "HRH"})
            look(g, QStringLiteral("H06"), {}, f.dailyAlcohol, sel1);
        const double q = *q52, w = *f.drinkProduct;
        int cls = 0;
        const bool man = in.sex == u"M";
        // The first matching test wins, and the limits tighten by sex and age. With q = 4 a man
        // under 65 gets class 2, while a man from 65 or a woman under 65 gets class 3; a woman
        // from 65 is already in class 3 at q = 2. A sex other than "M" takes the woman's limits.
        if (man && in.age < 65)
            cls = q <= 2 ? 1 : (q >= 3 && q <= 4) ? 2 : (q >= 5 || w >= 15) ? 3 : 0;
        else if (!man && in.age >= 65)
            cls = q <= 1 ? 1 : (q >= 2 || w >= 4) ? 3 : 0;
        else
            cls = q <= 1 ? 1 : (q >= 2 && q <= 3) ? 2 : (q >= 4 || w >= 8) ? 3 : 0;
        signal(1, cls);
        if (cls == 3)
            r.marks.insert(QStringLiteral("104"));
        // Each group has its own threshold: 25 lists the factor for HRD and HRF but not for HRH,
        // HRG or HRA. HRA alone excludes its limit of 60.
        const double da = f.dailyAlcohol.toDouble();
        const QString entry = QStringLiteral("음주");
        if (da > 60)
            list("HRA", entry);
        if (da >= 15)
            list("HRD", entry);
        if (da >= 25)
            list("HRF", entry);
        if (da >= 50)
            list("HRG", entry);
        if (da >= 30)
            list("HRH", entry);
    }

    // Physical activity.
    if (!a.QUE061.isEmpty() && a.QUE061 != u"000" && !f.activityScore.isEmpty()) {
        const QString h07 = QStringLiteral("H07");
        look("HRA", h07, {}, f.activityScore, sel1);
        look("HRB", h07, {}, f.activityScore, sel1);
        // HRC is judged by active days, unlike the other groups, which use the score.
        look("HRC", h07, {}, f.activeDays, sel1);
        look("HRD", h07, {}, f.activityScore1, sel1);
        look("HRF", h07, {}, f.activityScore, sel1);
        look("HRH", h07, {}, f.activityScore, sel1);
        // Dereferencing is allowed because activityScore is filled only when all three digits were
        // read. "466" gives 3, 5 and 5, the least that reaches class 1; "411" meets one of the
        // three limits and gets class 2.
        const int d1 = *hraDigit(a.QUE061, 1) - 1, d2 = *hraDigit(a.QUE061, 2) - 1, d3 = *hraDigit(a.QUE061, 3) - 1;
        if (d1 >= 3 && d2 >= 5 && d3 >= 5) {
            signal(3, 1, QStringLiteral("충분"));
        } else if (d1 >= 3 || d2 >= 5 || d3 >= 5) {
            signal(3, 2, QStringLiteral("경계"));
        } else {
            r.marks.insert(QStringLiteral("106"));
            signal(3, 3, QStringLiteral("부족"));
        }
        // The lists follow the score, not the signal: "411" has signal 2 but a score of 480 and 3
        // days, so the factor is listed for every group looked up above except HRC.
        const int score = f.activityScore.toInt(), days = f.activeDays.toInt();
        const QString entry = QStringLiteral("신체활동부족");
        if (score <= 1300)
            list("HRA", entry);
        if (score <= 1260)
            list("HRB", entry);
        if (days < 2)
            list("HRC", entry);
        if (score <= 1200)
            list("HRD", entry);
        if (score <= 720)
            list("HRF", entry);
        if (score <= 1289)
            list("HRH", entry);
    }

    if (in.results) {
        const QString c012 = a.QUE012;
        // A code without a result yields an empty text, which Number turns into nothing, so the
        // step is skipped.
        auto res = [&](const char* code) { return in.fixed.value(QLatin1String(code)); };
        // Total cholesterol.
        if (const std::optional<double> tc = Number(res("L0KC2411"))) {
            look("HRA", QStringLiteral("H01"), {}, res("L0KC2411"), sel1);
            if (*tc >= 240)
                list("HRA", QStringLiteral("콜레스테롤"));
        }
        // LDL cholesterol.
        if (const std::optional<double> ldl = Number(f.ldl)) {
            look("HRB", QStringLiteral("H08"), {}, f.ldl, sel1);
            look("HRC", QStringLiteral("H08"), {}, f.ldl, sel1);
            const bool lipid = hraCharIs(c012, 5, '1'), diabetes = hraCharIs(c012, 4, '1');
            // An existing condition in QUE012 tightens the limits, and with the lipid flag class 1
            // cannot be reached. An LDL of 120 gives 1 with neither flag, 2 with the lipid flag
            // alone, and 3 as soon as the diabetes flag is set.
            int cls;
            if (lipid)
                cls = *ldl < (diabetes ? 100 : 130) ? 2 : 3;
            else if (diabetes)
                cls = *ldl < 100 ? 1 : 3;
            else
                cls = *ldl < 130 ? 1 : *ldl < 160 ? 2 : 3;
            signal(6, cls, f.ldl);
            // Independent of the signal: 120 can be class 1 and still be listed here.
            if (*ldl >= 100)
                list("HRB", QStringLiteral("콜레스테롤"));
        }
        // Blood pressure.
        if (f.systolicClass > 0 && f.diastolicClass > 0) {
            const QString h02 = QStringLiteral("H02");
            // The pressure with the worse class is looked up; a tie goes to the systolic one.
            // 135/95 has classes 2 and 3, so 95 is searched in the SEL2 range; 150/95 has 3 and 3,
            // so 150 is searched in SEL1.
            const bool diastolic = f.systolicClass < f.diastolicClass;
            const QString value = diastolic ? res("HB002") : res("HB001");
            const QString mode = diastolic ? sel2 : sel1;
            // With the pressure flag HRA uses the type "2" bands and the systolic value, even when
            // the diastolic class is worse.
            if (hraCharIs(c012, 3, '1'))
                look("HRA", h02, QStringLiteral("2"), res("HB001"), sel1);
            else
                look("HRA", h02, QStringLiteral("1"), value, mode);
            look("HRB", h02, {}, value, mode);
            look("HRC", h02, {}, value, mode);
            // Both classes are above 0 here, which hraClass returns only for readable numbers, so
            // the dereference holds.
            const int sbp = int(TruncDecimals(0, *Number(res("HB001"))));
            const int dbp = int(TruncDecimals(0, *Number(res("HB002"))));
            const bool pressure = hraCharIs(c012, 3, '1'), diabetes = hraCharIs(c012, 4, '1');
            // The signal runs from 1 to 3 and is separate from the classes 1 to 5. 135/75 gives 2
            // without flags and 3 with the diabetes flag; 135/85 with the pressure flag gives 2,
            // and 3 when both are set.
            int cls;
            if (pressure)
                cls = sbp < (diabetes ? 130 : 140) && dbp < 90 ? 2 : 3;
            else if (sbp < 120 && dbp < 80)
                cls = 1;
            else if (diabetes)
                cls = sbp >= 120 && sbp < 130 && dbp < 80 ? 2 : 3;
            else
                cls = sbp >= 140 || dbp >= 90 ? 3 : 2;
            signal(4, cls, res("HB001") + u'/' + res("HB002"));
            if (cls == 3)
                r.marks.insert(QStringLiteral("108"));
            // The worse of the two classes decides: 135/80 has classes 2 and 1, so just HRB is
            // listed unless the pressure flag adds HRA.
            const int top = std::max(f.systolicClass, f.diastolicClass);
            const QString entry = QStringLiteral("혈압");
            if (pressure || top > 2)
                list("HRA", entry);
            if (top > 1)
                list("HRB", entry);
            if (top > 2)
                list("HRC", entry);
        }
        // Glucose.
        if (const std::optional<double> gv = Number(res("L0MC3711"))) {
            // The limits use the whole number, so 125.9 counts as 125 and stays in class 2; the
            // band lookup still gets the full text.
            const int g = int(TruncDecimals(0, *gv));
            const QString h03 = QStringLiteral("H03"), value = res("L0MC3711");
            const bool diabetes = hraCharIs(c012, 4, '1');
            look("HRA", h03, diabetes || g >= 126 ? QStringLiteral("2") : QStringLiteral("1"), value, sel1);
            for (const char* grp : {"HRB", "HRC", "HRG", "HRH"})
                look(grp, h03, {}, value, sel1);
            // With the diabetes flag the target is below 130 and class 1 is out of reach: 128
            // gives 2 with the flag and 3 without it.
            const int cls = diabetes ? (g < 130 ? 2 : 3) : g < 100 ? 1 : g <= 125 ? 2 : 3;
            signal(5, cls, value);
            if (cls == 3)
                r.marks.insert(QStringLiteral("109"));
            const QString entry = QStringLiteral("혈당");
            if (diabetes || g >= 126)
                list("HRA", entry);
            if (g >= 100) {
                list("HRB", entry);
                list("HRG", entry);
                list("HRH", entry);
            }
            if (g >= 140)
                list("HRC", entry);
        }
        // Body-mass index.
        if (const std::optional<double> bv = Number(res("HA003"))) {
            const double b = *bv;
            for (const char* grp : {"HRA", "HRC", "HRD", "HRG", "HRH"})
                look(grp, QStringLiteral("H04"), {}, res("HA003"), sel1);
            // The signal row and its marks need a waist figure too; the lookups and lists of this
            // step do not.
            if (const std::optional<double> c = Number(res("CIRABD"))) {
                // The waist counts as normal only for a sex of exactly "M" or "F" and below that
                // sex's limit.
                const bool waistNormal = (in.sex == u"M" && *c < 90) || (in.sex == u"F" && *c < 85);
                const QString waist = waistNormal ? QStringLiteral("정상") : QStringLiteral("복부미만");
                QString weight;
                int cls;
                if (b < 18.5) {
                    weight = QStringLiteral("저체중");
                    cls = 2;
                } else if (b < 23) {
                    weight = QStringLiteral("정상체중");
                    cls = waistNormal ? 1 : 2;
                } else if (b < 25) {
                    weight = QStringLiteral("과체중");
                    cls = 2;
                } else if (b < 30) {
                    weight = QStringLiteral("비만");
                    // The waist shifts the class: an index of 27 gives 2 with a normal waist and 3
                    // otherwise.
                    cls = waistNormal ? 2 : 3;
                } else {
                    weight = QStringLiteral("고도비만");
                    cls = 3;
                }
                if (b < 18.5)
                    r.marks.insert(QStringLiteral("101"));
                // Not exclusive with mark 101: an index of 18 with a waist over the limit sets
                // both.
                if (cls == 3 || !waistNormal)
                    r.marks.insert(QStringLiteral("102"));
                // Written directly because `signal` does not fill state2.
                r.signalRows[0].signal = cls;
                r.signalRows[0].state = weight + u'/' + waist;
                r.signalRows[0].state2 = res("HA002") + QStringLiteral("kg/") + res("CIRABD") + QStringLiteral("cm");
            }
            const QString entry = QStringLiteral("체중");
            if (b >= 24)
                list("HRA", entry);
            if (b >= 25) {
                list("HRC", entry);
                list("HRD", entry);
                list("HRG", entry);
            }
            if (b >= 23)
                list("HRH", entry);
        }
        // Kidney function.
        if (const std::optional<double> k = Number(res("OY102"))) {
            look("HRB", QStringLiteral("H09"), {}, res("OY102"), sel1);
            if (*k < 60)
                list("HRB", QStringLiteral("신장기능저하"));
        }
        // Hepatitis B antigen.
        if (!f.hepatitisSign.isEmpty()) {
            // SEL3 has no range, so the band's VALUE2 must equal the sign itself.
            look("HRG", QStringLiteral("H10"), {}, f.hepatitisSign, QStringLiteral("SEL3"));
            if (f.hepatitisSign != u"-")
                list("HRG", QStringLiteral("B형간염 항원양성"));
        }
    }

    // Shares of the finished sums; a group whose sum is 0 gives no share.
    static const QHash<QString, int> cvIndex = {{"H01", 1}, {"H02", 2}, {"H03", 3}, {"H04", 4}, {"H05", 5},
                                                {"H06", 6}, {"H07", 7}, {"H08", 8}, {"H09", 9}};
    // Positions start at 1 because value() returns 0 for a factor that is not in the table, and 0
    // means no share.
    static const QHash<QString, int> cancerIndex = {{"H03", 1}, {"H04", 2}, {"H05", 3}, {"H06", 4}, {"H07", 5}, {"H10", 6}};
    for (const hraLookup& l : found) {
        // HRC contributes to neither share table, and a risk of 1 or less has no excess to share
        // out.
        if (l.group == 2 || l.risk <= 1)
            continue;
        // Must run after the last lookup, since each later hit changes the sum. With hits of 1.6
        // and 1.4 the sum is 1.0 and the shares are 0.6 and 0.4.
        const double s = r.riskSums[l.group];
        if (s == 0)
            continue;
        if (l.group <= 1) {
            if (const int i = cvIndex.value(l.factor))
                r.cvShares[i] += (l.factor == u"H07" ? l.risk : l.risk - 1) / s;
        } else if (const int i = cancerIndex.value(l.factor)) {
            r.cancerShares[i] += (l.risk - 1) / s;
        }
    }
    return r;
}

StoredValues Totals(const Result& r, const QString& sex, bool lifeTransition)
{
    StoredValues s;
    static const double divisors[kGroups] = {8.19, 8.34, 5.45, 1.55, 6.69, 1.64, 25.35, 2.67};
    for (int i = 0; i < kGroups; ++i) {
        // The first three groups are always valued, the other five only for a life-transition
        // examination; otherwise they are stored as "0". A sum of 4 in HRA gives 4 / 8.19 = 0.49.
        const double v = i < 3 || lifeTransition ? RoundHalfUp(2, r.riskSums[i] / divisors[i]) : 0;
        s.riskValues[i] = v;
        s.risks[i] = DecimalText(v);
    }
    for (int i = 1; i <= 9; ++i)
        s.cvShares[i - 1] = DecimalText(RoundHalfUp(2, r.cvShares[i] / 2));
    // The number of cancer groups looked up: HRD to HRH are five, and HRD is left out for men.
    const double d = sex == u"M" ? 4 : 5;
    // Stored by factor number minus one: H03 to H07 go to positions 2 to 6, and H10 to position 9
    // below.
    for (int i = 1; i <= 5; ++i)
        s.cancerShares[i + 1] = DecimalText(RoundHalfUp(2, r.cancerShares[i] / d));
    s.cancerShares[9] = DecimalText(RoundHalfUp(2, r.cancerShares[6] / d));
    return s;
}

int BarWidth(double risk)
{
    return RoundToPowerOf10(0, risk * 350);
}

QString FactorName(const RiskRow& row, const QString& que041)
{
    // Code "5" is named after the raw QUE041 answer, not the swapped band type; other answers keep
    // the row's own name.
    if (row.code == u"5") {
        if (que041 == u"2")
            return QStringLiteral("현재흡연");
        if (que041 == u"3")
            return QStringLiteral("과거흡연");
    }
    return row.name;
}

QString AdviceText(const QString& code, const QString& que041)
{
    static const QHash<QString, QString> texts = {
        {"1", QStringLiteral("콜레스테롤을 잘 관리하면 뇌졸중, 심근경색, 치매의 위험을 줄일 수 있습니다.")},
        {"2", QStringLiteral("혈압을 잘 관리하면 뇌졸중, 심근경색, 치매의 위험을 줄일 수 있습니다.")},
        {"3", QStringLiteral("혈당을 잘 관리하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.")},
        {"4", QStringLiteral("체중을 줄이면 뇌졸중, 치매, 암의 위험을 줄일 수 있습니다.")},
        {"6", QStringLiteral("절주를 하면 암의 위험을 줄일 수 있습니다.")},
        {"7", QStringLiteral("충분한 운동을 하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.")}};
    if (code == u"5") {
        if (que041 == u"2")
            return QStringLiteral("금연을 하면 뇌졸중, 심근경색, 치매, 암의 위험을 줄일 수 있습니다.");
        if (que041 == u"3")
            return QStringLiteral("금연을 유지하세요");
        return {};
    }
    // A code without an entry gives an empty text.
    return texts.value(code);
}

// Spreads the five values over a width of 550, with a gap of 1 between neighbours. From left 10,
// two equal values get 275 each and start at 10 and 286. A total of 0 returns before the division
// and leaves the positions untouched.
void PlaceSegments(Graph& g, double left)
{
    double total = 0;
    for (double v : g.values)
        total += v;
    if (total == 0)
        return;
    double x = left;
    for (int i = 0; i < 5; ++i) {
        if (i > 0)
            x = g.lefts[i - 1] + g.widths[i - 1] + 1;
        g.lefts[i] = x;
        g.widths[i] = RoundToPowerOf10(0, g.values[i] / total * 550);
    }
}

namespace {

// The first four rows get a segment each and the rest are added into the fifth, so six rows fill
// five segments. Row order is taken as given, so the caller decides which factors stand alone.
void hraSegments(Graph& g, const QList<RiskRow>& rows, const QString& que041, bool advice)
{
    for (int j = 0; j < rows.size(); ++j) {
        const QString name = FactorName(rows[j], que041);
        const QString text = AdviceText(rows[j].code, que041);
        if (j < 4) {
            g.values[j] = rows[j].value;
            g.captions[j] = name;
            if (advice)
                g.adviceLines << QString::number(j + 1) + QStringLiteral(". ") + name + QStringLiteral(" : ") + text;
        } else {
            g.values[4] += rows[j].value;
            // Only the fifth row carries the heading; later ones are indented beneath it.
            if (advice)
                g.adviceLines << (j == 4 ? QStringLiteral("5. 기타 : ") : QStringLiteral("          ")) + text;
        }
        if (g.values[4] > 0)
            g.captions[4] = QStringLiteral("기타");
    }
}

}  // namespace

// The first row supplies the headline, advice and action, so the caller must put the most
// important factor first. No rows means no raised factor, and the graph then has texts but no
// segments.
Graph CardioGraph(const QList<RiskRow>& rows, const QString& patientName, const QString& que041, double left)
{
    Graph g;
    if (rows.isEmpty()) {
        g.headline = patientName + QStringLiteral(" 님은 현재 건강한 생활을 하고 계십니다.");
        g.advice = QStringLiteral("현재와 같은 생활습관을 유지하시고 정기적인 검진을 통해 건강을 관리하시기 바랍니다.");
        return g;
    }
    const QString first = FactorName(rows[0], que041);
    g.headline = patientName + QStringLiteral(" 님의 건강위험을 높이는 요인 중 중요한 위험요인은 ") + first +
                 QStringLiteral("입니다.");
    g.advice = AdviceText(rows[0].code, que041);
    g.action = QStringLiteral("위험요인(") + first + QStringLiteral(")을 줄이기 위한 실천노력이 필요합니다.");
    hraSegments(g, rows, que041, true);
    PlaceSegments(g, left);
    return g;
}

// Kept apart from the empty case of CardioGraph, so that a missing questionnaire is not reported
// as a healthy result.
Graph UnappraisedGraph(const QString& patientName)
{
    Graph g;
    g.headline = patientName + QStringLiteral(" 님은 입력된 문진표가 없어 건강위험을 평가하지 않았습니다.");
    return g;
}

Graph CancerGraph(const QList<RiskRow>& rows, const QString& que041, double left)
{
    Graph g;
    hraSegments(g, rows, que041, false);
    // One factor is drawn as one full segment, as the cardio-cerebrovascular graph does.
    if (!rows.isEmpty())
        PlaceSegments(g, left);
    return g;
}

QString CancerFactorList(const Result& r, const QString& code)
{
    // Codes 4 to 8 are the groups HRD to HRH at index 3 to 7. Text that is not a number becomes 0
    // and gives an empty list.
    const int c = code.toInt();
    return c >= 4 && c <= 8 ? r.factorLists[c - 1] : QString();
}

// Each digit counts one less than its value: "13211" scores 0 + 2 + 1 + 0 + 0 = 3. "11111" is a
// real score of 0, unlike an unanswered question, which gives nothing, as does a character that is
// not a digit.
std::optional<int> CognitiveScore(const QString& que071)
{
    if (que071.isEmpty() || que071 == u"00000")
        return std::nullopt;
    int score = 0;
    for (int i = 1; i <= 5; ++i) {
        const std::optional<int> d = hraDigit(que071, i);
        if (!d)
            return std::nullopt;
        if (*d != 0)
            score += *d - 1;
    }
    return score;
}

QStringList AssessmentMarks(const Input& in)
{
    QStringList marks;
    const Answers& a = in.answers;
    const std::optional<int> cognitive = CognitiveScore(a.QUE071);
    auto res = [&](const char* code) { return in.fixed.value(QLatin1String(code)); };
    // Outside a life-transition examination at most one mark is set, from the cognitive score and
    // from age 70 on.
    if (!in.lifeTransition) {
        if (in.age >= 70 && cognitive)
            marks << (*cognitive >= 4 ? QStringLiteral("ql_que072") : QStringLiteral("ql_que071"));
        return marks;
    }
    // Yes/no answers: "1" yes, another answer no; "0" and an unanswered question mark nothing.
    auto yesNo = [&](const QString& answer, const char* yes, const char* no) {
        if (answer.isEmpty() || answer == u"0")
            return;
        marks << QLatin1String(answer == u"1" ? yes : no);
    };
    yesNo(a.QUE091, "ql_que1411", "ql_que1412");
    yesNo(a.QUE094, "ql_que1421", "ql_que1422");
    yesNo(a.QUE095, "ql_que1431", "ql_que1432");
    if (in.sex == u"F")
        if (const std::optional<double> v = Number(res("HC341")))
            marks << (*v > -1 ? QStringLiteral("ql_que1442") : QStringLiteral("ql_que1441"));
    if (!a.QUE092.isEmpty() && a.QUE092 != u"000000") {
        int c = 0;
        // Counts the "2" answers: none, 1 to 2, 3 to 4 and 5 to 6 each have their own mark.
        for (int i = 1; i <= 6; ++i)
            c += hraCharIs(a.QUE092, i, '2') ? 1 : 0;
        marks << (c == 0 ? QStringLiteral("ql_que1451") : c <= 2 ? QStringLiteral("ql_que1452")
                          : c <= 4 ? QStringLiteral("ql_que1453") : QStringLiteral("ql_que1454"));
    }
    // Each side falls back on its own, so a value from HC003 may be paired with one from HC002.
    QString left = res("HC003"), right = res("HC004");
    if (left.isEmpty())
        left = res("HC001");
    if (right.isEmpty())
        right = res("HC002");
    // Both sides must be numbers for a mark to be set; one side below 0.8 is then enough.
    if (const std::optional<double> l = Number(left), r = Number(right); l && r)
        marks << (*l < 0.8 || *r < 0.8 ? QStringLiteral("ql_que1462") : QStringLiteral("ql_que1461"));
    if (const std::optional<double> l = Number(res("OHA04")), r = Number(res("OHA54")); l && r)
        marks << (*l > 40 || *r > 40 ? QStringLiteral("ql_que1472") : QStringLiteral("ql_que1471"));
    if (in.age >= 66) {
        bool counsel = false;
        for (int i = 1; i <= 3 && !counsel; ++i)
            counsel = hraCharIs(a.QUE093, i, '1');
        marks << (counsel ? QStringLiteral("ql_que142") : QStringLiteral("ql_que141"));
        if (cognitive)
            marks << (*cognitive >= 4 ? QStringLiteral("ql_que144") : QStringLiteral("ql_que143"));
        if (const std::optional<double> t = Number(res("LT001"))) {
            // Cut to a whole number first, so 10.9 still counts as 10.
            const int v = int(TruncDecimals(0, *t));
            marks << (v <= 10 ? QStringLiteral("ql_que1481") : v <= 20 ? QStringLiteral("ql_que1482")
                                                                       : QStringLiteral("ql_que1483"));
        }
    } else if (!a.QUE081.isEmpty() && a.QUE081 != u"0000") {
        // Reached only below age 66. One answer from 3 to 9 among the four is enough; a missing
        // character does not count.
        bool counsel = false;
        for (int i = 1; i <= 4; ++i) {
            const QChar c = hraChar(a.QUE081, i);
            counsel = counsel || (c >= u'3' && c <= u'9');
        }
        marks << (counsel ? QStringLiteral("ql_que074") : QStringLiteral("ql_que073"));
    }
    return marks;
}

}  // namespace hra
