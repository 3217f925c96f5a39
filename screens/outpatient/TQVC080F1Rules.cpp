/*
 * Turns stored answer columns into item numbers and flags and back, and derives the values shown
 * beside them, working on its arguments without touching the database. On a load, DecodeGeneral
 * and DecodeOutpatient fill the answers, then BuildResultGrid makes the lines and captures the
 * values that DeriveMeasures and CastCounts read. On a save, EncodeOutpatient reverses the
 * outpatient decoding and adds the two scores. Both directions share one convention: stored digit
 * d is item d - 1, and 0 is no answer.
 */
#include "screens/outpatient/TQVC080F1Rules.h"
#include "app/common/Decimal.h"
#include "app/common/Utilities.h"
#include "screens/results/TRLT011F1Rules.h"
#include <cmath>

namespace vc080 {

namespace {

// Digit d at a position selects item d - 1 ("0" no answer). A missing or
// non-digit position is unanswered and a fault of the column.
template <size_t N>
void vc080Digits(const QString& text, const char* column, std::array<int, N>& out, QStringList& faults)
{
    // The column is named once however many positions are bad. Text beyond N positions is ignored
    // without a fault.
    bool bad = false;
    for (size_t i = 0; i < N; ++i) {
        // Past the end of the text a null QChar stands in; it is no digit, so short text takes the
        // fault branch.
        const QChar c = i < size_t(text.size()) ? text.at(i) : QChar();
        if (c >= u'0' && c <= u'9')
            out[i] = c.digitValue() - 1;
        else {
            out[i] = kNone;
            bad = true;
        }
    }
    if (bad)
        faults << QLatin1String(column);
}

// A whole-text answer: its number d selects item d - 1.
int vc080Whole(const QString& text, const char* column, QStringList& faults)
{
    // "3" gives item 2, and "0" gives -1, which equals kNone, without a fault. Empty text, a
    // non-digit or a number too large for int is a fault.
    const QString t = text.trimmed();
    bool ok = !t.isEmpty() && IsAllDigits(t);
    const int d = ok ? t.toInt(&ok) : 0;
    if (!ok) {
        faults << QLatin1String(column);
        return kNone;
    }
    return d - 1;
}

// Unlike the digit decoder, a missing position is simply false and reports no fault.
template <size_t N>
void vc080Flags(const QString& text, std::array<bool, N>& out)
{
    for (size_t i = 0; i < N; ++i)
        out[i] = i < size_t(text.size()) && IsYes(text.mid(int(i), 1));
}

// Reverse of the decoding: item 0 becomes "1" and kNone becomes "0". Items must stay at 8 or
// below, because a second character would shift the positions after it in a joined text.
QString vc080Digit(int item) { return QString::number(item < 0 ? 0 : item + 1); }

// One character per question keeps position i of the text on question i, as vc080Digits expects.
template <size_t N>
QString vc080DigitText(const std::array<int, N>& items)
{
    QString s;
    for (int item : items)
        s += vc080Digit(item);
    return s;
}

template <size_t N>
QString vc080FlagText(const std::array<bool, N>& flags)
{
    QString s;
    for (bool f : flags)
        s += f ? u'Y' : u'N';
    return s;
}

// The position in this list is the radio item, used by both decoding and encoding. Reordering it
// would change which choice a stored code selects.
const QStringList& vc080FitnessCodes()
{
    static const QStringList codes{"J0001", "J0002", "J0003", "J0004"};
    return codes;
}

std::optional<double> vc080Number(const QString& text) { return rlt011::Number(text); }

// Fallback for numbers that cannot be parsed as exact decimals.
QString vc080OneDecimal(double value) { return rlt011::NumberText(RoundHalfUp(1, value)); }

}  // namespace

GeneralAnswers DecodeGeneral(const IMPOL00TRow& r, QStringList& faults)
{
    GeneralAnswers a;
    // Short text is filled with "2", so missing positions become item 1 instead of a fault: "11"
    // is read as "1122222", items 0, 0, 1, 1, 1, 1, 1. QUE021 and QUE061 are not filled, so there
    // a short text is a fault.
    vc080Digits(PadRight(r.QUE011, 7, u'2'), "QUE011", a.diagnosed, faults);
    vc080Digits(PadRight(r.QUE012, 7, u'2'), "QUE012", a.medication, faults);
    vc080Digits(r.QUE021, "QUE021", a.family, faults);
    a.hepatitisB = vc080Whole(r.QUE031, "QUE031", faults);
    a.smoking = vc080Whole(r.QUE041, "QUE041", faults);
    a.quitYears = r.QUE042;
    a.quitPerDay = r.QUE043;
    a.smokeYears = r.QUE044;
    a.smokePerDay = r.QUE045;
    a.drinkingDays = vc080Whole(r.QUE051, "QUE051", faults);
    a.glasses = r.QUE052;
    vc080Digits(r.QUE061, "QUE061", a.activity, faults);
    // Read from the raw text, so a short QUE021 yields an empty piece and false.
    a.diabetesInFamily = r.QUE021.mid(3, 1) == u"1";
    a.familyText = r.QUE021;
    return a;
}

OutpatientAnswers DecodeOutpatient(const IMOBBQMTRow& r, const QString& nutritionFallback, QStringList& faults)
{
    OutpatientAnswers a;
    a.remark1 = r.QUET11;
    a.remark2 = r.QUET21;
    a.smokingRemark = r.QUET41;
    a.drinkingRemark = r.QUET51;
    a.activityRemark = r.QUET61;
    // A blank column counts as "2", item 1, without a fault. A stored "0" differs: it loads as
    // unanswered.
    a.pastDisease = vc080Whole(r.QUE071.trimmed().isEmpty() ? QStringLiteral("2") : r.QUE071, "QUE071", faults);
    vc080Flags(r.QUE072, a.history);
    a.otherDisease = r.QUE073;
    a.pastRemark = r.QUET71;
    vc080Digits(r.QUE081, "QUE081", a.obstetric, faults);
    a.menopauseOther = r.QUE082;
    a.obstetricRemark = r.QUET81;
    // The choice is made for the column as a whole, not per question, and a fault names the column
    // really read. LoadCareVisit uses the same emptiness test to decide whether to fetch the
    // fallback, so the two must change together.
    const bool fallback = r.QUE091.isEmpty();
    vc080Digits(fallback ? nutritionFallback : r.QUE091, fallback ? "QUEVAL" : "QUE091", a.nutrition, faults);
    vc080Flags(PadRight(r.QUE101, 9, u'N'), a.workConditions);
    // An empty or unknown code gives -1 from indexOf, the same value as kNone, and is not reported
    // as a fault.
    a.fitness = int(vc080FitnessCodes().indexOf(r.JUGCOD));
    a.storedAdvice = r.RSLT03;
    vc080Flags(r.RSLT03, a.advice);
    vc080Flags(r.RSLT04, a.treatment);
    a.treatmentOther = r.RSLT05;
    return a;
}

// Each row of points holds one 5, so the highest score is 55. Choosing item 0 throughout gives 35.
// Items outside 0 to 2 add nothing, which also keeps the table index in range.
int NutritionScore(const std::array<int, 11>& nutrition)
{
    // Points of items 0, 1, 2 of each question.
    static const int points[11][3] = {{5, 1, 3}, {5, 1, 3}, {5, 1, 3}, {5, 1, 3}, {1, 3, 5}, {1, 3, 5},
                                      {1, 5, 3}, {1, 5, 3}, {5, 1, 3}, {5, 3, 1}, {1, 3, 5}};
    int sum = 0;
    for (int q = 0; q < 11; ++q)
        if (nutrition[q] >= 0 && nutrition[q] < 3)
            sum += points[q][nutrition[q]];
    return sum;
}

// The days of the three questions are added, so the sum can exceed a week: items 5, 4 and kNone
// give 9.
int ActivityDays(const std::array<int, 3>& activity)
{
    int days = 0;
    for (int item : activity)
        if (item > 0)
            days += item;
    return days;
}

// 25 is "나쁨", 26 and 35 are "보통", 36 is "양호". A questionnaire without answers scores 0 and so also
// reads "나쁨".
QString NutritionName(int score)
{
    if (score < 26)
        return QStringLiteral("나쁨");
    return score <= 35 ? QStringLiteral("보통") : QStringLiteral("양호");
}

QString FaultText(const QStringList& faults)
{
    if (faults.isEmpty())
        return {};
    return QStringLiteral("설문 응답을 읽을 수 없어 비워 둔 항목이 있습니다: ") + faults.join(QStringLiteral(", "));
}

// The empty list must be handled first, since qBound needs a maximum not below its minimum. With 5
// rows, a previous row of -1 gives 1 and a previous row of 8 gives 5.
int RowAfterSearch(int before, int rows)
{
    if (rows < 1)
        return -1;
    return qBound(1, before, rows);
}

// The step is 365 days, not a calendar year: 2024-03-01 becomes "20230302" because a leap day lies
// between.
QString ListFromDate(const QDate& from, const QString& PATNUM)
{
    return (PATNUM.trimmed().isEmpty() ? from : from.addDays(-365)).toString(QStringLiteral("yyyyMMdd"));
}

IMOBBQMTRow EncodeOutpatient(const OutpatientAnswers& a, const std::array<int, 3>& activity)
{
    IMOBBQMTRow r;
    r.QUET11 = a.remark1.trimmed();
    r.QUET21 = a.remark2.trimmed();
    r.QUET41 = a.smokingRemark.trimmed();
    r.QUET51 = a.drinkingRemark.trimmed();
    r.QUET61 = a.activityRemark.trimmed();
    r.QUE071 = vc080Digit(a.pastDisease);
    r.QUE072 = vc080FlagText(a.history);
    r.QUE073 = a.otherDisease.trimmed();
    r.QUET71 = a.pastRemark.trimmed();
    r.QUE081 = vc080DigitText(a.obstetric);
    r.QUE082 = a.menopauseOther.trimmed();
    r.QUET81 = a.obstetricRemark.trimmed();
    // Without any answer this stores eleven zeros, not an empty text, so the next load no longer
    // uses the nutrition fallback.
    r.QUE091 = vc080DigitText(a.nutrition);
    r.QUE101 = vc080FlagText(a.workConditions);
    // Both scores are computed from the same answers being stored, so they agree with the answer
    // columns of the row.
    r.RSLT01 = QString::number(NutritionScore(a.nutrition));
    r.RSLT02 = QString::number(ActivityDays(activity));
    r.RSLT03 = vc080FlagText(a.advice);
    r.RSLT04 = vc080FlagText(a.treatment);
    // The free text is kept only while the third treatment box is ticked; otherwise the column is
    // emptied.
    r.RSLT05 = a.treatment[2] ? a.treatmentOther.trimmed() : QString();
    r.JUGCOD = a.fitness >= 0 && a.fitness < 4 ? vc080FitnessCodes().at(a.fitness) : QString();
    return r;
}

// Walks the rows once in their given order, adding one line per row and copying known items into
// the values. The order matters for the hours after a meal, which must be captured before the
// glucose line is named.
ResultGrid BuildResultGrid(const QList<ResultInput>& rows, const QString& sex, const QString& age)
{
    ResultGrid g;
    ResultValues& v = g.values;
    // The pointers lead into g.values and are used only inside this function. Where two codes
    // share a slot, as for ldl and emergingMarker, the later row wins, even with an empty result.
    QHash<QString, QString*> byCode{{"HA001", &v.height},
                                    {"HA002", &v.weight},
                                    {"HA003", &v.storedBmi},
                                    {"L0MC3711", &v.glucose},
                                    {"L0KC2411", &v.totalCholesterol},
                                    {"L0VC2420", &v.hdl},
                                    {"L0LC2443", &v.triglyceride},
                                    {"LOUC2430C", &v.ldl},
                                    {"L0UC2430", &v.ldl},
                                    {"HB001", &v.systolic},
                                    {"HB002", &v.diastolic},
                                    {"CIRABD", &v.waist},
                                    {"L0OC3750", &v.creatinine},
                                    {"C376002", &v.urineAlbumin},
                                    {"L0BC2200A", &v.urineProtein},
                                    {"OB004", &v.albuminRatio},
                                    {"C2461", &v.emergingMarker},
                                    {"C2462", &v.emergingMarker},
                                    {"OY102", &v.filtrationRate},
                                    {"L0FB2570", &v.marker2570},
                                    {"L0GB2580", &v.marker2580},
                                    {"B2710", &v.marker2710},
                                    {"C3825", &v.glycatedHaemoglobin},
                                    {"L0CC2210", &v.albuminCreatinine},
                                    {"L010041", &v.urineCast}};
    for (const ResultInput& in : rows) {
        const bool male = sex == u"M";
        const QString low = male ? in.MALELP : in.FELELP, high = male ? in.MALEHP : in.FELEHP;
        ResultLine line{.name = in.EXMNME, .result = in.RESLT1, .reference = {}, .mark = {}, .code = in.EXMCOD};
        // A "-" is captured as "0" hours, while the grid line keeps the text as entered.
        if (in.EXMCOD == u"OB002")
            v.hoursAfterMeal = QString(in.RESLT1).replace(u'-', u'0');
        else if (QString* slot = byCode.value(in.EXMCOD))
            *slot = in.RESLT1;
        if (in.EXMCOD == u"AGE")
            line.result = age;
        // The label is added only when an earlier row supplied the hours and they are a whole
        // number; "1.5" leaves the name unchanged.
        if (in.EXMCOD == u"L0MC3711" && !v.hoursAfterMeal.isEmpty()) {
            bool whole = false;
            v.hoursAfterMeal.trimmed().toInt(&whole);
            if (whole)
                line.name += rlt011::FastingLabel(v.hoursAfterMeal.trimmed());
        }
        // The mark is taken from the stored result, before a word result is normalised for
        // display.
        line.mark = rlt011::ResultFlag(in.RSLTYP, in.RESLT1, low, high).mark;
        if (in.RSLTYP == u"W") {
            if (!line.result.isEmpty())
                line.result = rlt011::NormaliseWord(line.result);
            line.reference = rlt011::NormaliseWord(low);
        } else {
            // For type "D", limits 70 and 99 show as "70~99"; without an upper limit only the
            // lower one is shown.
            line.reference = in.RSLTYP == u"D" && !high.isEmpty() ? low + u'~' + high : low;
        }
        g.lines << line;
    }
    return g;
}

bool CastCounts(const QString& urineCast)
{
    const auto n = vc080Number(urineCast);
    return n && *n > 2;
}

Measures DeriveMeasures(const ResultValues& v)
{
    Measures m;
    const auto h = vc080Number(v.height), w = vc080Number(v.weight);
    // Exact decimals avoid binary rounding errors at the half; the double is used only when the
    // exact parse fails.
    const auto exactH = dec::Exact::parse(v.height), exactW = dec::Exact::parse(v.weight);
    // Shown at one decimal, rounded from the typed digits (170.25 gives 170.3).
    if (h)
        m.height = exactH ? exactH->text(1) : vc080OneDecimal(*h);
    if (w)
        m.weight = exactW ? exactW->text(1) : vc080OneDecimal(*w);
    // The index uses the rounded figures, so it matches the height and weight on screen: 170.3 cm
    // and 65 kg give 65 / 1.703², shown as 22.4. The height is tested after rounding, because 0.04
    // rounds to 0 and would divide by zero.
    if (h && w && exactH && exactW && dec::Exact(0) < exactH->rounded(1)) {
        const dec::Exact hm = exactH->rounded(1) / 100;
        m.bmi = (exactW->rounded(1) / (hm * hm)).text(1);
    }
    const QString waist = v.waist.trimmed();
    const auto cm = vc080Number(waist);
    if (cm && waist != u"0") {
        m.waist = waist;
        const auto exactCm = dec::Exact::parse(waist);
        // Multiplying by 100 and dividing by 254 keeps the conversion exact until the rounding: 80
        // cm gives 31.5.
        m.waistInches = exactCm ? (*exactCm * 100 / 254).text(1) : vc080OneDecimal(*cm / 2.54);
    }
    const QString sbp = v.systolic.trimmed(), dbp = v.diastolic.trimmed();
    if (!sbp.isEmpty() && !dbp.isEmpty() && sbp != u"0" && dbp != u"0")
        m.pressure = sbp + u'/' + dbp;
    return m;
}

// Four points per answered question make the full score: 5 answered with a sum of 8 is 8 of 20, or
// 40%.
QString ComposedScoreText(const QList<GroupScore>& groups)
{
    QList<rlt011::Score> scores;
    for (const GroupScore& g : groups)
        scores << rlt011::Score{g.name, 4.0 * g.answered, g.sum};
    return rlt011::ScoreText(scores);
}

}  // namespace vc080
