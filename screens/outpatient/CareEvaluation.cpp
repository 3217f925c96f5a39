/*
 * Turns a patient's loaded answers, history boxes and results into risk counts, class names, KOSHA
 * and ESH codes and the text lines for the care screen. Evaluate drives the main path: RiskInputOf
 * flattens the load, CountRiskFactors fills the counters, the class functions band single results,
 * and the codes, memos and panels are built from those, so the counts must exist before the
 * classes that read them. Ten-year risk, appraisal, trends and finding texts are separate entry
 * points with their own input. Where code tables are needed, one overload loads its own
 * OCSCODMTChart and another takes a chart already loaded. Results stay text until they are
 * compared, and a missing one meets no threshold.
 */
#include "screens/outpatient/CareEvaluation.h"
#include "app/common/Decimal.h"
#include "screens/outpatient/CareFindings.h"
#include "app/common/Utilities.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/ROCSCODJT.h"
#include "records/master/ROCSCODMT.h"
#include "screens/results/TRLT011F1Rules.h"
#include <optional>

namespace vc080 {

namespace {

// A result as a number for a threshold: none when empty, "0" or no number.
std::optional<double> vc080evalValue(const QString& text)
{
    const auto n = rlt011::Number(text.trimmed());
    // Zero counts as missing, otherwise a blank filtration rate stored as "0" would pass the test
    // for below 60 and add kidney risk.
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}

// A missing value fails these three tests alike, so "not above" does not mean "at or below". Code
// that needs the opposite case has to check that the value exists first.
bool vc080evalAtLeast(const std::optional<double>& v, double bound) { return v && *v >= bound; }
bool vc080evalAbove(const std::optional<double>& v, double bound) { return v && *v > bound; }
bool vc080evalBelow(const std::optional<double>& v, double bound) { return v && *v < bound; }

}  // namespace

// Negative items weigh -1 whatever their size, so the total can drop below zero: items -1, 2 and 3
// give 4, while -1 and 0 give -1. CountRiskFactors and AdviceBoxes test for 0 to 4 and therefore
// leave a negative total out.
int ActivityScore(const GeneralAnswers& a, bool hasGeneral)
{
    if (!hasGeneral)
        return 0;
    int sum = 0;
    for (int item : a.activity)
        sum += item < 0 ? -1 : item;
    return sum;
}

// Copies just the parts of the load that exist; without general answers or an outpatient record
// the related fields keep the defaults of RiskInput. The same input serves the counters,
// DiabetesOrKidneyFlag and the memos in Evaluate, so they agree on who counts as diagnosed.
RiskInput RiskInputOf(const CareLoad& l, const QString& sex, int age)
{
    RiskInput in;
    in.sex = sex;
    in.age = age;
    if (l.hasGeneral) {
        // In these answers 0 means yes, so a plain truth test would invert them. Index 2 is
        // hypertension, 3 diabetes and 4 dyslipidaemia, the same positions Evaluate uses for the
        // medication answers.
        in.hypertensionDiagnosed = l.general.diagnosed[2] == 0;
        in.diabetesDiagnosed = l.general.diagnosed[3] == 0;
        in.dyslipidaemiaDiagnosed = l.general.diagnosed[4] == 0;
        in.currentSmoker = l.general.smoking == 1;
        in.familyAnswer = l.general.familyText;
    }
    if (l.hasOutpatient) {
        in.history = l.outpatient.history;
        in.menopause = l.outpatient.obstetric[2] == 0;
    }
    in.activityScore = ActivityScore(l.general, l.hasGeneral);
    in.results = l.results.values;
    return in;
}

// Walks the numbered steps below and raises several counters side by side, because each guideline
// counts the same finding differently. One finding may therefore raise several counters, and one
// counter may rise more than once for related findings. Sex other than "M" or "F" fails the tests
// that have a limit per sex.
RiskCounts CountRiskFactors(const RiskInput& in)
{
    RiskCounts c;
    const ResultValues& r = in.results;
    const bool male = in.sex == u"M", female = in.sex == u"F";
    const auto h = [&](int i) { return in.history[size_t(i)]; };
    // Both ends are included, and the answer is one yes or no, so several ticked boxes in a range
    // count once.
    const auto any = [&](int from, int to) {
        for (int i = from; i <= to; ++i)
            if (h(i))
                return true;
        return false;
    };
    // The boxes: heart 0-4, brain 5-6, other 7-13 (chronic kidney disease 10).
    const bool kidney = h(10);

    const auto sbp = vc080evalValue(r.systolic), dbp = vc080evalValue(r.diastolic);
    const auto glucose = vc080evalValue(r.glucose);
    const auto tc = vc080evalValue(r.totalCholesterol), tg = vc080evalValue(r.triglyceride),
               ldl = vc080evalValue(r.ldl), hdl = vc080evalValue(r.hdl);
    const auto waist = vc080evalValue(r.waist), storedBmi = vc080evalValue(r.storedBmi);
    const auto creatinine = vc080evalValue(r.creatinine), gfr = vc080evalValue(r.filtrationRate);
    const auto albumin = vc080evalValue(r.urineAlbumin), protein = vc080evalValue(r.urineProtein);
    const auto acr = vc080evalValue(r.albuminCreatinine);
    // Hours after meal: 0 fasting, more fed; empty or no number neither.
    const auto hours = rlt011::Number(r.hoursAfterMeal.trimmed());
    // Zero has to survive here, so the hours go through Number directly and not through
    // vc080evalValue, which would turn "0" into none. With unknown hours both flags are false and
    // neither branch of diabetesByGlucose can hold.
    const bool fasting = hours && *hours == 0, fed = hours && *hours != 0;

    // The limit depends on the sample: 150 counts as diabetes when fasting but not when fed, where
    // 200 is needed.
    const bool diabetesByGlucose = (fasting && vc080evalAtLeast(glucose, 126)) || (fed && vc080evalAtLeast(glucose, 200));
    // The limit itself is still normal: a man with a waist of 90 is not obese here, with 90.5 he
    // is. MetabolicVerdict and the memo in Evaluate repeat the same limits and have to change
    // together with this line.
    const bool abdominalObesity = (male && vc080evalAbove(waist, 90)) || (female && vc080evalAbove(waist, 80));
    const bool lowHdl = (male && vc080evalBelow(hdl, 40)) || (female && vc080evalBelow(hdl, 50));
    // Works on a copy, since the input is const. Dropping each "2" lets a "1" that follows one
    // reach the front: "21" becomes "1" and passes, "2" becomes empty and fails.
    QString family = QString(in.familyAnswer).remove(u'2').trimmed();
    const bool prematureFamily = ((male && in.age <= 54) || (female && in.age <= 64)) && family.startsWith(u'1');
    const bool raisedCreatinine = (male && vc080evalAbove(creatinine, 1.2)) || (female && vc080evalAbove(creatinine, 1.0));

    // 1-3: history.
    if (any(0, 4)) {
        // One ticked heart box or five give the same single step in both counters.
        ++c.RiskFactorCount;
        ++c.CardioRenalCount;
    }
    if (h(5) || h(6))
        ++c.RiskFactorCount;
    if (any(7, 13))
        ++c.CardioRenalCount;
    // The kidney box lies within 7-13, so CardioRenalCount has already risen for it above; here it
    // adds the risk factor and marks renal disease.
    if (kidney) {
        ++c.RiskFactorCount;
        c.renal = true;
    }
    // Boxes 0 and 2 share one indication, so both ticked add 1, and box 1 on top makes 2. Evaluate
    // groups its compelling texts for these boxes in the same way.
    c.CompellingIndicationCount += int(h(3)) + int(h(1)) + int(h(0) || h(2)) + int(kidney);
    // History adds at most 2 here, one for the heart group and one for the artery group; diabetes
    // can add a third in step 11.
    c.ChdEquivalentCount += int(h(0) || h(1) || h(2)) + int(h(7) || h(8) || h(9));
    // 4: urine cast, as a number.
    if (CastCounts(r.urineCast)) {
        ++c.RiskFactorCount;
        ++c.CompellingIndicationCount;
    }
    // 5: blood pressure.
    if (vc080evalAtLeast(sbp, 130) || vc080evalAtLeast(dbp, 85) || in.hypertensionDiagnosed) {
        ++c.MetabolicOtherCount;
        ++c.MetabolicComponentCount;
    }
    // Higher limits than the metabolic test above: 135/80 without a diagnosis raises the two
    // metabolic counters but is no risk factor, while 142/80 raises all four.
    if (in.hypertensionDiagnosed || vc080evalAtLeast(sbp, 140) || vc080evalAtLeast(dbp, 90)) {
        ++c.RiskFactorCount;
        ++c.NcepRiskFactorCount;
    }
    // 6: glucose.
    if (vc080evalAtLeast(glucose, 100) || in.diabetesDiagnosed)
        ++c.MetabolicOtherCount;
    // Kept apart from the test above because a diagnosis alone raises MetabolicOtherCount but
    // neither of these two, which need a measured glucose.
    if (vc080evalAtLeast(glucose, 100)) {
        ++c.EshRiskFactorCount;
        ++c.MetabolicComponentCount;
    }
    if (vc080evalAtLeast(glucose, 126))
        ++c.DiabetesByGlucose;
    // Independent of the test above, so a fed glucose of 210 brings the counter to 2. EshCode asks
    // only whether it is above 0.
    if (fed && vc080evalAtLeast(glucose, 198))
        ++c.DiabetesByGlucose;
    // Uses the limits that depend on the hours after a meal, not the DiabetesByGlucose counter.
    // Evaluate takes its diabetes memo from this flag.
    c.diabetes = in.diabetesDiagnosed || diabetesByGlucose;
    // 7: lipids.
    if (vc080evalAtLeast(tc, 200) || vc080evalAtLeast(tg, 150) || vc080evalAtLeast(ldl, 130) ||
        in.dyslipidaemiaDiagnosed)
        ++c.MetabolicOtherCount;
    if (lowHdl)
        ++c.MetabolicOtherCount;
    // A high HDL is protective and takes one factor away, so both counters can end below zero when
    // nothing else was found. Readers have to compare them with >= or > and must not use them as
    // an index or a size.
    if (vc080evalAtLeast(hdl, 60)) {
        --c.NcepRiskFactorCount;
        --c.RiskFactorCount;
    } else if (vc080evalBelow(hdl, 40)) {
        ++c.NcepRiskFactorCount;
    }
    c.dyslipidaemia = in.dyslipidaemiaDiagnosed || vc080evalAtLeast(tc, 200) || vc080evalAtLeast(tg, 150) ||
                      lowHdl || vc080evalAtLeast(ldl, 130);
    // 8: abdominal obesity.
    if (abdominalObesity) {
        ++c.EshRiskFactorCount;
        ++c.MetabolicComponentCount;
    }
    // 9: smoking, stored BMI, activity.
    if (in.currentSmoker) {
        ++c.RiskFactorCount;
        ++c.NcepRiskFactorCount;
    }
    // Reads the stored BMI as it is; no BMI is worked out from height and weight here.
    if (vc080evalAtLeast(storedBmi, 30))
        ++c.RiskFactorCount;
    // The lower bound keeps out totals made negative by negative answers.
    if (in.activityScore >= 0 && in.activityScore <= 4)
        ++c.RiskFactorCount;
    // 10: cholesterol.
    if (vc080evalAtLeast(tc, 240) || vc080evalAtLeast(ldl, 160) || in.dyslipidaemiaDiagnosed || lowHdl)
        ++c.RiskFactorCount;
    // 11: diabetes.
    if (in.diabetesDiagnosed || diabetesByGlucose) {
        // Same condition as c.diabetes. Diabetes weighs in three counters, and through
        // CompellingIndicationCount it also puts the suffix on the pressure names in
        // ClassifyPressure.
        ++c.RiskFactorCount;
        ++c.ChdEquivalentCount;
        ++c.CompellingIndicationCount;
    }
    // 12: the albumin ratio.
    c.albuminRatio = r.albuminRatio.trimmed();
    // A stored ratio wins over a computed one. Both values must have read as non-zero numbers,
    // which keeps a zero out of the divisor. The result stays text in the counts, and Evaluate
    // reads it again for the albuminuria memo.
    if (c.albuminRatio.isEmpty() && albumin && protein) {
        const auto a = dec::Exact::parse(r.urineAlbumin), p = dec::Exact::parse(r.urineProtein);
        if (a && p)
            c.albuminRatio = (*a / *p).text(1);
    }
    const auto ratio = vc080evalValue(c.albuminRatio);
    // 13: albuminuria and proteinuria.
    if (albumin && *albumin >= 30 && *albumin <= 300)
        ++c.RiskFactorCount;
    else if (protein && *protein <= 2000)
        ++c.RiskFactorCount;
    // Not tied to the pair above by an else, so albumin 100 with protein 2500 counts twice: once
    // for the albumin band and once here.
    if (vc080evalAbove(albumin, 300) || vc080evalAbove(protein, 2000)) {
        ++c.RiskFactorCount;
        ++c.CompellingIndicationCount;
    }
    // 14-15: age and premature family history.
    if ((male && in.age > 55) || (female && (in.age > 65 || in.menopause))) {
        // The age limits here differ from the NCEP ones below: a man of 50 counts below but not
        // here, and a woman of 60 counts here only after menopause.
        ++c.RiskFactorCount;
        ++c.EshRiskFactorCount;
    }
    if ((male && in.age >= 45) || (female && in.age > 54))
        ++c.NcepRiskFactorCount;
    if (prematureFamily) {
        ++c.RiskFactorCount;
        ++c.NcepRiskFactorCount;
        ++c.EshRiskFactorCount;
    }
    // 16-17: kidney function.
    if (raisedCreatinine) {
        // Creatinine and filtration rate are counted separately, so a man with creatinine 1.6 and
        // a rate of 45 gets two risk factors and two indications from the same kidneys.
        ++c.RiskFactorCount;
        ++c.CompellingIndicationCount;
    }
    if (vc080evalBelow(gfr, 60)) {
        ++c.RiskFactorCount;
        ++c.CompellingIndicationCount;
    }
    // 18: impaired glucose tolerance.
    if (fed && vc080evalAtLeast(glucose, 140) && vc080evalBelow(glucose, 200))
        ++c.EshRiskFactorCount;
    // 19: triglyceride and HDL components.
    if (vc080evalAtLeast(tg, 150)) {
        ++c.MetabolicComponentCount;
        c.dyslipidaemia = true;
    }
    // The value must exist even when dyslipidaemia is diagnosed; with a diagnosis a normal HDL is
    // enough for the component.
    if (hdl && (lowHdl || in.dyslipidaemiaDiagnosed))
        ++c.MetabolicComponentCount;
    // 20: the ESH lipid factor.
    if (vc080evalAbove(tc, 190) || vc080evalAbove(tg, 150) || (male && vc080evalBelow(hdl, 40)) ||
        (female && vc080evalBelow(hdl, 46)) || vc080evalAbove(ldl, 115))
        ++c.EshRiskFactorCount;
    // 21: renal disease.
    if (vc080evalBelow(gfr, 60) || raisedCreatinine || vc080evalAbove(protein, 300) || vc080evalAbove(ratio, 2000))
        c.renal = true;
    // Protein above 300 and the creatinine test below each add a step of their own, on top of the
    // history boxes. A single step is enough for EshCode to return its top code.
    if (vc080evalAbove(protein, 300))
        ++c.CardioRenalCount;
    // Stricter than raisedCreatinine: a man at 1.3 is renal by the flag above but does not enter
    // CardioRenalCount.
    if ((male && vc080evalAbove(creatinine, 1.5)) || (female && vc080evalAbove(creatinine, 1.4)))
        ++c.CardioRenalCount;
    // 22: subclinical organ damage.
    if (vc080evalBelow(gfr, 60))
        ++c.OrganDamageCount;
    if ((male && vc080evalAtLeast(acr, 22)) || (female && vc080evalAtLeast(acr, 31)))
        ++c.OrganDamageCount;
    // 23-24.
    if (in.currentSmoker)
        ++c.EshRiskFactorCount;
    // Without a waist the component count is void, so this reset must stay behind the last step
    // that raises it. EshCode then cannot reach its limit of three components, however the other
    // results stand.
    if (!waist)
        c.MetabolicComponentCount = 0;
    return c;
}

}  // namespace vc080

namespace vc080 {

namespace {

// The class of a value by bands [low, high] in order; none between two bands.
struct vc080evalBand {
    // Both ends belong to the band. The name is held as UTF-8 bytes because the lipid bands carry
    // Korean labels.
    double low, high;
    const char* name;
};
// Takes the first band that holds the value and gives an empty text for a missing one. Bands with
// whole-number ends leave gaps: 129.5 lies between 120-129 and 130-139 and gets no class, which
// callers treat like no result.
QString vc080evalClass(const QString& text, std::initializer_list<vc080evalBand> bands)
{
    const auto v = vc080evalValue(text);
    if (!v)
        return {};
    for (const vc080evalBand& b : bands)
        if (*v >= b.low && *v <= b.high)
            return QString::fromUtf8(b.name);
    return {};
}

// Upper end for the topmost band, far beyond any result, so that the band is open without a
// special case.
constexpr double kVc080Above = 1e300;

// Takes its argument by value because remove changes the string in place.
QString vc080evalSqueezed(QString s) { return s.remove(u' '); }

}  // namespace

// Gives the class as one digit, "0" to "5", or an empty text. The single digit matters:
// ClassifyPressure and Appraise compare the classes as text, which matches the order of the
// numbers only while they have equal length.
QString SystolicClass(const QString& sbp)
{
    // "below 120" holds any smaller value; the other bands are whole numbers, both ends included.
    const auto v = vc080evalValue(sbp);
    if (v && *v < 120)
        return QStringLiteral("0");
    return vc080evalClass(sbp, {{120, 129, "1"}, {130, 139, "2"}, {140, 159, "3"}, {160, 179, "4"}, {180, kVc080Above, "5"}});
}

// Same digits as SystolicClass, so the two can be compared: 95 gives "3", as a systolic 150 does.
QString DiastolicClass(const QString& dbp)
{
    const auto v = vc080evalValue(dbp);
    if (v && *v < 80)
        return QStringLiteral("0");
    return vc080evalClass(dbp, {{80, 84, "1"}, {85, 89, "2"}, {90, 99, "3"}, {100, 109, "4"}, {110, kVc080Above, "5"}});
}

// Works out the combined class first and the names after it, because a diagnosis replaces the
// names but keeps the combined class, measure and value for the memos. Example without diagnosis:
// 135/95 gives classes "2" and "3", so combined is "3", the measure is HB002 with value "95", and
// the code is "31".
PressureClass ClassifyPressure(const QString& sbp, const QString& dbp, bool diagnosed, int medication,
                               int compellingIndications)
{
    PressureClass p;
    const QString s = SystolicClass(sbp), d = DiastolicClass(dbp);
    // Both readings need a class; with one missing, combined stays empty and an undiagnosed
    // patient gets no names or code. KoshaCode and EshCode are content with one reading.
    if (!s.isEmpty() && !d.isEmpty()) {
        // On a tie the systolic reading is named as the measure.
        const bool systolic = s >= d;
        p.combined = systolic ? s : d;
        if (p.combined != u"0") {
            p.measure = systolic ? QStringLiteral("HB001") : QStringLiteral("HB002");
            p.value = (systolic ? sbp : dbp).trimmed();
        }
    }
    // A diagnosis outranks the reading, even a normal one. With a medication answer other than 0
    // or 1 the names stay empty while the code is still "01", so callers test esh as well as code.
    if (diagnosed) {
        p.esh = p.jnc = medication == 0 ? QStringLiteral("치료중인 고혈압")
                        : medication == 1 ? QStringLiteral("진단된 고혈압")
                                          : QString();
        p.code = QStringLiteral("01");
        return p;
    }
    const QString forced = compellingIndications >= 1 ? QStringLiteral(" + 강제적응") : QString();
    // An empty class becomes -1 and falls to the default branch, which leaves names and code
    // empty.
    const int c = p.combined.isEmpty() ? -1 : p.combined.toInt();
    switch (c) {
    // Class 0 gets names but no code, and that is how Evaluate keeps a normal pressure out of its
    // lines.
    case 0:
        p.esh = QStringLiteral("최적혈압");
        p.jnc = QStringLiteral("정상");
        break;
    case 1:
    case 2:
        p.esh = c == 1 ? QStringLiteral("정상혈압") : QStringLiteral("높은정상");
        p.jnc = QStringLiteral("전고혈압증") + forced;
        p.code = c == 1 ? QStringLiteral("11") : QStringLiteral("21");
        break;
    case 3:
    case 4:
        // Classes 3 and 4 become grades 1 and 2 by c - 2, with codes "31" and "41".
        p.esh = p.jnc = QString::number(c - 2) + QStringLiteral("도 고혈압") + forced;
        p.code = QString::number(c) + u'1';
        break;
    case 5:
        // The esh name has a third grade, while the jnc name stops at grade 2. The suffix for
        // compelling indications is not added to this class.
        p.esh = QStringLiteral("3도 고혈압");
        p.jnc = QStringLiteral("2도 고혈압");
        p.code = QStringLiteral("51");
        break;
    default:
        break;
    }
    return p;
}

// Fills either the fed or the fasting class, never both, then picks the texts to show. A fed
// glucose of 150 gives "내당능장애" in fed and combined, and leaves fasting and sheet empty.
GlucoseClass ClassifyGlucose(const QString& glucose, const QString& hoursAfterMeal, bool diagnosed, int medication)
{
    GlucoseClass g;
    const auto hours = rlt011::Number(hoursAfterMeal.trimmed());
    // Unknown hours are treated as fasting here, whereas CountRiskFactors takes them as neither
    // fed nor fasting.
    const bool fed = hours && *hours != 0;
    const auto v = vc080evalValue(glucose);
    if (v) {
        if (fed)
            g.fed = *v < 140 ? QStringLiteral("정상") : *v < 200 ? QStringLiteral("내당능장애") : QStringLiteral("당뇨병");
        else
            g.fasting = *v < 100   ? QStringLiteral("정상")
                        : *v < 126 ? QStringLiteral("공복혈당장애")
                                   : QStringLiteral("당뇨병");
    }
    // A diagnosis replaces the measured class. If the medication answer is neither 0 nor 1, the
    // fasting class stands in, which is empty for a fed sample.
    if (diagnosed) {
        g.combined = medication == 0   ? QStringLiteral("치료중인 당뇨병")
                     : medication == 1 ? QStringLiteral("진단된 당뇨병")
                                       : g.fasting;
        g.sheet = g.combined;
    } else {
        g.combined = fed ? g.fed : g.fasting;
        g.sheet = g.fasting;
    }
    return g;
}

// The lowest class is tested by itself so that fractions such as 199.5 and small values belong to
// it. Evaluate compares the returned labels literally, so a changed label must be changed there
// too.
QString CholesterolClass(const QString& tc)
{
    const auto v = vc080evalValue(tc);
    if (v && *v < 200)
        return QStringLiteral("정상");
    return vc080evalClass(tc, {{200, 239, "경계치"}, {240, kVc080Above, "높음"}});
}

// StoreClasses and Evaluate treat any label other than "정상" as raised, so a band added here shows
// up in their texts without further change.
QString TriglycerideClass(const QString& tg)
{
    const auto v = vc080evalValue(tg);
    if (v && *v < 150)
        return QStringLiteral("정상");
    return vc080evalClass(tg, {{150, 199, "경계치"}, {200, 499, "높음"}, {500, kVc080Above, "매우 높음"}});
}

QString HdlClass(const QString& hdl, const QString& sex)
{
    const auto v = vc080evalValue(hdl);
    if (!v)
        return {};
    // Tested before the sex, so a value of 60 or more has a class even when the sex is unknown.
    // Below 60 the sex decides: 45 is normal for "M", low for "F" and has no class otherwise.
    if (*v >= 60)
        return QStringLiteral("정상(높음)");
    if ((sex == u"M" && *v < 40) || (sex == u"F" && *v < 50))
        return QStringLiteral("낮음");
    return sex == u"M" || sex == u"F" ? QStringLiteral("정상") : QString();
}

QString LdlClass(const QString& ldl)
{
    // A negative LDL counts as 1.
    const auto v = vc080evalValue(ldl);
    if (!v)
        return {};
    if (*v < 100)
        return QStringLiteral("정상");
    // The bands end in .9 because LDL may carry a decimal: 129.9 is still "거의 정상" and 130 is
    // "경계치".
    return vc080evalClass(ldl, {{100, 129.9, "거의 정상"}, {130, 159.9, "경계치"}, {160, 189.9, "높음"},
                                 {190, kVc080Above, "매우 높음"}});
}

// Obesity alone is not enough; two of the other metabolic findings must come with it. A missing
// waist gets its own text, which differs from the positive verdict and so prints no line in
// Evaluate.
QString MetabolicVerdict(const QString& waist, const QString& sex, int metabolicOtherCount)
{
    const auto w = vc080evalValue(waist);
    if (!w)
        return QStringLiteral("허리둘레결과없음");
    const bool obese = (sex == u"M" && *w > 90) || (sex == u"F" && *w > 80);
    return obese && metabolicOtherCount >= 2 ? QStringLiteral("유소견자") : QStringLiteral("정상");
}

// A diagnosed answer other than 0 reads as no history, including the one Evaluate passes when
// there are no general answers. A diagnosis with a medication answer other than 0 or 1 gives an
// empty caption.
QString HistoryCaption(int diagnosed, int medication, const QString& name)
{
    if (diagnosed != 0)
        return QStringLiteral("없음");
    if (medication == 0)
        return QStringLiteral("치료중인 ") + name;
    return medication == 1 ? QStringLiteral("진단된 ") + name : QString();
}

// Keeps abnormal classes for storage and leaves normal lipid and glucose classes blank, with
// spaces removed: "매우 높음" is stored as "매우높음".
StoredClasses StoreClasses(const QString& metabolic, const PressureClass& p, const GlucoseClass& g,
                           const QString& tc, const QString& tg, const QString& hdl, const QString& ldl)
{
    StoredClasses s;
    if (metabolic == u"유소견자")
        s.RSLT11 = metabolic;
    // The esh name decides whether something is stored, the jnc name is what gets stored.
    if (!p.esh.isEmpty())
        s.RSLT21 = vc080evalSqueezed(p.jnc);
    if (!g.combined.isEmpty() && g.combined != u"정상")
        s.RSLT31 = vc080evalSqueezed(g.combined);
    const auto raised = [](const QString& c) { return c.isEmpty() || c == u"정상" ? QString() : vc080evalSqueezed(c); };
    s.RSLT41 = raised(tc);
    s.RSLT42 = raised(tg);
    s.RSLT43 = hdl == u"낮음" ? hdl : QString();
    // "거의 정상" counts as normal for storage, but raised would let it through because it compares
    // with "정상" alone.
    s.RSLT44 = ldl == u"거의 정상" ? QString() : raised(ldl);
    return s;
}

}  // namespace vc080

namespace vc080 {

namespace {

// The higher of two pressure classes; -1 when neither exists.
int vc080evalTopClass(const QString& s, const QString& d)
{
    // Missing classes become -1, so one reading is enough to get a class and two missing ones stay
    // below class 0.
    const int a = s.isEmpty() ? -1 : s.toInt(), b = d.isEmpty() ? -1 : d.toInt();
    return qMax(a, b);
}

}  // namespace

// Covers 20 to 300, both ends included. Higher protein is picked up by DiabetesOrKidneyFlag from
// 300 on, so KoshaCode sees one of the two flags from 20 upwards.
bool ProteinuriaFlag(const ResultValues& r)
{
    const auto p = vc080evalValue(r.urineProtein);
    return p && *p >= 20 && *p <= 300;
}

bool DiabetesOrKidneyFlag(const RiskInput& in)
{
    const ResultValues& r = in.results;
    const bool male = in.sex == u"M", female = in.sex == u"F";
    const auto creatinine = vc080evalValue(r.creatinine);
    return in.diabetesDiagnosed || vc080evalAtLeast(vc080evalValue(r.glucose), 126) ||
           (male && vc080evalAtLeast(creatinine, 1.5)) || (female && vc080evalAtLeast(creatinine, 1.4)) ||
           vc080evalAtLeast(vc080evalValue(r.urineProtein), 300);
}

// The pressure class leads and the other findings shift the code within it. Class 3 with two risk
// factors and no flag gives K0003, with three it gives K0004. Below class 3, and without a
// reading, the findings play no part.
QString KoshaCode(const QString& systolicClass, const QString& diastolicClass, int riskFactorCount, bool proteinuria,
                  bool diabetesOrKidney)
{
    const int top = vc080evalTopClass(systolicClass, diastolicClass);
    const bool high = riskFactorCount >= 3 || proteinuria || diabetesOrKidney;
    if (top == 5)
        return QStringLiteral("K0004");
    if (top == 4)
        return high ? QStringLiteral("K0004") : QStringLiteral("K0003");
    if (top == 3)
        return high ? QStringLiteral("K0004") : riskFactorCount >= 1 ? QStringLiteral("K0003") : QStringLiteral("K0002");
    return QStringLiteral("K0001");
}

// Checks in order of weight: no pressure gives no code, heart or kidney disease gives the top
// code, and the table decides the rest. Class 3 with two ESH factors and nothing higher reads row
// 3, column 1, and gives E0006.
QString EshCode(const QString& systolicClass, const QString& diastolicClass, const RiskCounts& c)
{
    const int top = vc080evalTopClass(systolicClass, diastolicClass);
    if (top < 0)
        return {};
    if (c.CardioRenalCount >= 1)
        return QStringLiteral("E0009");
    const bool raised = c.EshRiskFactorCount >= 3 || c.OrganDamageCount > 0 || c.MetabolicComponentCount >= 3;
    // Diabetes by glucose is kept apart from raised because class 2 has a different code for it;
    // in the other classes both lead to the same column.
    const bool high = raised || c.DiabetesByGlucose > 0;
    const bool some = c.EshRiskFactorCount >= 1;
    // Per pressure class: high added risk, one or two factors, none.
    static const char* const table[6][3] = {{"E0001", "E0001", "E0001"}, {"E0004", "E0002", "E0001"},
                                            {"", "E0002", "E0001"},      {"E0007", "E0006", "E0003"},
                                            {"E0007", "E0006", "E0006"}, {"E0009", "E0009", "E0008"}};
    // Has to come before the table, whose cell for class 2 with high risk is empty.
    if (top == 2 && high)
        return c.DiabetesByGlucose > 0 ? QStringLiteral("E0007") : QStringLiteral("E0005");
    return QLatin1String(table[top][high ? 0 : some ? 1 : 2]);
}

// An empty code skips the look-up, and an unknown code leaves the names empty. The verdict comes
// from DTLCD2 of the same EHS row as the ESH name.
RiskClassNames ReadRiskClassNames(OCSCODMTChart& chart, const QString& koshaCode, const QString& eshCode)
{
    RiskClassNames n;
    if (const auto* k = koshaCode.isEmpty() ? nullptr : chart.ByKey(QStringLiteral("KOS"), koshaCode))
        n.kosha = k->DTLNME;
    if (const auto* e = eshCode.isEmpty() ? nullptr : chart.ByKey(QStringLiteral("EHS"), eshCode)) {
        n.esh = e->DTLNME;
        n.eshVerdict = e->DTLCD2;
    }
    return n;
}

// Loads the two groups on each call; a caller that needs more groups can load one chart with
// CareChartGroups and use the other overload.
RiskClassNames ReadRiskClassNames(const QString& koshaCode, const QString& eshCode)
{
    OCSCODMTChart chart({QStringLiteral("KOS"), QStringLiteral("EHS")});
    return ReadRiskClassNames(chart, koshaCode, eshCode);
}

// Order matters here: the counts feed the metabolic verdict and the pressure names, the classes
// feed the lines, codes and memos, and ClassPanels at the end is handed the evaluation itself. The
// ten-year risk and the appraisal are not part of this.
Evaluation Evaluate(const CareLoad& l, const QString& sex, int age)
{
    Evaluation e;
    const RiskInput in = RiskInputOf(l, sex, age);
    e.counts = CountRiskFactors(in);
    const GeneralAnswers& g = l.general;
    const int none = kNone;
    // Without general answers both lambdas give kNone, so the answer arrays of an empty load are
    // not read as real answers.
    const auto diagnosed = [&](int i) { return l.hasGeneral ? g.diagnosed[size_t(i)] : none; };
    const auto medication = [&](int i) { return l.hasGeneral ? g.medication[size_t(i)] : none; };
    e.hypertensionHistory = HistoryCaption(diagnosed(2), medication(2), QStringLiteral("고혈압"));
    e.dyslipidaemiaHistory = HistoryCaption(diagnosed(4), medication(4), QStringLiteral("이상지질혈증"));
    e.diabetesHistory = HistoryCaption(diagnosed(3), medication(3), QStringLiteral("당뇨병"));

    const ResultValues& r = l.results.values;
    e.metabolic = MetabolicVerdict(r.waist, sex, e.counts.MetabolicOtherCount);
    e.pressure = ClassifyPressure(r.systolic, r.diastolic, in.hypertensionDiagnosed, medication(2),
                                  e.counts.CompellingIndicationCount);
    e.glucose = ClassifyGlucose(r.glucose, r.hoursAfterMeal, in.diabetesDiagnosed, medication(3));
    e.cholesterol = CholesterolClass(r.totalCholesterol);
    e.triglyceride = TriglycerideClass(r.triglyceride);
    e.hdl = HdlClass(r.hdl, sex);
    e.ldl = LdlClass(r.ldl);

    const auto line = [&](const QString& name, const QString& value) {
        e.diseaseState << QStringLiteral("◈ ") + name + QStringLiteral(" : ") + value;
    };
    if (e.metabolic == u"유소견자")
        line(QStringLiteral("대사증후군"), e.metabolic);
    // Requires name and code together: a normal pressure has a name but no code, a diagnosis
    // without a usable medication answer has a code but no name. Neither prints a line.
    if (!e.pressure.esh.isEmpty() && !e.pressure.code.isEmpty())
        line(QStringLiteral("혈압"), e.pressure.jnc);
    if (!e.glucose.combined.isEmpty() && e.glucose.combined != u"정상")
        line(QStringLiteral("혈당"), e.glucose.combined);
    if (e.cholesterol == u"경계치" || e.cholesterol == u"높음")
        line(QStringLiteral("총콜레스테롤"), e.cholesterol);
    if (!e.triglyceride.isEmpty() && e.triglyceride != u"정상")
        line(QStringLiteral("중성지방"), e.triglyceride);
    if (e.hdl == u"낮음")
        line(QStringLiteral("고밀도지단백"), e.hdl);
    if (e.ldl == u"경계치" || e.ldl == u"높음" || e.ldl == u"매우 높음")
        line(QStringLiteral("저밀도지단백"), e.ldl);
    // The KOSHA and ESH memos: the history lists, then the classes.
    e.texts = HistoryLists(in.history);
    // A reference, so the later add and mark calls land in e.texts. It must follow the assignment
    // from HistoryLists, which would otherwise overwrite the added lines.
    ControlTexts& x = e.texts;
    // The memos show the esh name with both readings, while the disease state above shows the jnc
    // name.
    if (!e.pressure.esh.isEmpty() && !e.pressure.code.isEmpty())
        x.add({"mm_rest08", "mm_rest10"}, {QStringLiteral("◈ 혈압 : ") + e.pressure.esh + u'(' + r.systolic.trimmed() + u'/' +
                                           r.diastolic.trimmed() + u')'});
    if (!e.glucose.combined.isEmpty() && e.glucose.combined != u"정상")
        x.add({"mm_rest10"}, {QStringLiteral("◈ 혈당 : ") + e.glucose.combined});
    if (e.cholesterol == u"경계치" || e.cholesterol == u"높음")
        x.add({"mm_rest10"}, {QStringLiteral("◈ 총콜레스테롤 : ") + e.cholesterol});
    if (!e.triglyceride.isEmpty() && e.triglyceride != u"정상")
        x.add({"mm_rest10"}, {QStringLiteral("◈ 중성지방 : ") + e.triglyceride});
    // This memo follows the raw value and not the class: a man with HDL 37 gets no line here, yet
    // the class "낮음" gives him one in mm_rest10 below.
    if (const auto hdl = vc080evalValue(r.hdl)) {
        if (*hdl >= 60)
            x.add({"mm_rest08"}, {QStringLiteral("◈ HDL콜레스테롤치가 60 mg/dl 보다 높을때 - 발병위험완화인자(-) : ") + r.hdl.trimmed()});
        else if (*hdl < 35)
            x.add({"mm_rest08"}, {QStringLiteral("◈ HDL콜레스테롤치가 35 mg/dl 보다 낮을때 : ") + r.hdl.trimmed()});
    }
    if (e.hdl == u"낮음")
        x.add({"mm_rest10"}, {QStringLiteral("◈ 고밀도지단백 : 낮음")});
    if (e.ldl == u"경계치" || e.ldl == u"높음" || e.ldl == u"매우 높음")
        x.add({"mm_rest10"}, {QStringLiteral("◈ 저밀도지단백 : ") + e.ldl});
    // Runs only if both values exist. One line carries both when both are high, so 250 and 170
    // give a single combined line and not two.
    if (const auto tc = vc080evalValue(r.totalCholesterol), ldl = vc080evalValue(r.ldl); tc && ldl) {
        const QString tcText = r.totalCholesterol.trimmed(), ldlText = r.ldl.trimmed();
        if (*tc >= 240 && *ldl >= 160)
            x.add({"mm_rest08"}, {QStringLiteral("◈ 총콜레스테롤치가 240 mg/dl 보다 높거나 : ") + tcText +
                                  QStringLiteral(", LDL콜레스테롤치가 160 mg/dl 보다 높을때 : ") + ldlText});
        else if (*tc >= 240)
            x.add({"mm_rest08"}, {QStringLiteral("◈ 총콜레스테롤치가 240 mg/dl 보다 높을때 : ") + tcText});
        else if (*ldl >= 160)
            x.add({"mm_rest08"}, {QStringLiteral("◈ LDL콜레스테롤치가 160 mg/dl 보다 높을때 : ") + ldlText});
    }
    // Worked out again because PressureClass keeps just the combined class, and the KOSHA and ESH
    // codes accept a single reading.
    const QString sc = SystolicClass(r.systolic), dc = DiastolicClass(r.diastolic);
    e.koshaCode = KoshaCode(sc, dc, e.counts.RiskFactorCount, ProteinuriaFlag(r), DiabetesOrKidneyFlag(in));
    e.eshCode = EshCode(sc, dc, e.counts);
    // The risk memos in the order of the load.
    const auto add = [&](std::initializer_list<int> memos, const QString& text, bool compelling = false) {
        for (int m : memos)
            e.riskMemos[size_t(m - 1)] << QStringLiteral("◈ ") + text;
        if (compelling)
            e.compelling << text;
    };
    const auto h = [&](int i) { return in.history[size_t(i)]; };
    if (h(0))
        add({2}, QStringLiteral("협심증 병력"));
    // Boxes 1 and 3 are compelling by themselves, while boxes 0 and 2 share one entry further
    // down, matching how CountRiskFactors counts the indications.
    if (h(1))
        add({2, 3}, QStringLiteral("심근경색증 병력"), true);
    if (h(2))
        add({2}, QStringLiteral("관상동맥 재개술 병력"));
    if (h(3))
        add({2, 3}, QStringLiteral("심부전"), true);
    if (h(5))
        add({2}, QStringLiteral("일과성 뇌허혈 발작"));
    if (h(6))
        add({2}, QStringLiteral("뇌졸중(뇌출혈, 뇌경색)"));
    if (h(0) || h(2))
        add({3}, QStringLiteral("관동맥고위험군"), true);
    if (h(0) || h(1) || h(2))
        add({4}, QStringLiteral("관상동맥심질환"));
    if (h(7)) {
        add({4}, QStringLiteral("동맥경화성질환-말초동맥질환"));
        add({2}, QStringLiteral("말초동맥질환"));
    }
    if (h(8))
        add({4}, QStringLiteral("동맥경화성질환-복부동맥류"));
    if (h(9))
        add({4}, QStringLiteral("동맥경화성질환-경동맥 질환"));
    if (h(10))
        add({2, 3}, QStringLiteral("만성신장질환"), true);
    if (h(11))
        add({2}, QStringLiteral("망막병변"));
    if (CastCounts(r.urineCast))
        add({2, 3}, QStringLiteral("현미경적 요검사: 원주(cast)"));
    if (const auto w = vc080evalValue(r.waist); w && ((sex == u"M" && *w > 90) || (sex == u"F" && *w > 80)))
        add({6}, QStringLiteral("복부비만"));
    // The class is the measured one, kept even when a diagnosis has replaced the names.
    const int pressureClass = e.pressure.combined.isEmpty() ? -1 : e.pressure.combined.toInt();
    // A diagnosis is enough for the first memo, whatever was measured. The fifth memo also needs a
    // measured class from 2 to 4, so a diagnosed patient with a normal reading appears in the
    // first alone.
    if (!e.pressure.esh.isEmpty() && (in.hypertensionDiagnosed || (pressureClass >= 2 && pressureClass <= 4))) {
        e.riskMemos[0] << QStringLiteral("◈ 혈압 : ") + e.pressure.esh;
        if (pressureClass >= 2 && pressureClass <= 4)
            e.riskMemos[4] << QStringLiteral("◈ 혈압 : ") + e.pressure.esh;
    }
    if (in.hypertensionDiagnosed && medication(2) == 0)
        add({5}, QStringLiteral("치료중인 고혈압"));
    const auto glucose = vc080evalValue(r.glucose);
    if (in.diabetesDiagnosed || (glucose && *glucose >= 100 && *glucose < 126))
        add({7}, QStringLiteral("공복혈당장애"));
    if (e.hdl == u"낮음")
        add({5}, QStringLiteral("고밀도지단백"));
    else if (e.hdl == u"정상(높음)")
        add({5}, QStringLiteral("고밀도지단백 ≥60㎎/㎗(-1)"));
    // The ratio is taken from the counts, not from the results, so one computed from albumin and
    // protein is seen too.
    const auto creatinine = vc080evalValue(r.creatinine), gfr = vc080evalValue(r.filtrationRate),
               protein = vc080evalValue(r.urineProtein), ratio = vc080evalValue(e.counts.albuminRatio);
    if ((sex == u"M" && vc080evalAbove(creatinine, 1.2)) || (sex == u"F" && vc080evalAbove(creatinine, 1.0))) {
        add({2}, QStringLiteral("creatinine의 상승"));
        x.mark({"mm_rest10"}, QStringLiteral("creatinine의 상승"));
    }
    // The middle band wins over the higher one: protein 100 with a ratio of 2500 gives the plain
    // text, since the second test is not reached.
    if ((protein && *protein >= 30 && *protein <= 300) || (ratio && *ratio >= 300 && *ratio <= 2000))
        add({1}, QStringLiteral("미세알부민뇨증"));
    else if (vc080evalAbove(protein, 300) || vc080evalAbove(ratio, 2000))
        add({1}, QStringLiteral("미세알부민뇨증 (단백뇨)"));
    // Needs a creatinine value beside the low rate, which the counters in CountRiskFactors do not
    // ask for.
    if (creatinine && vc080evalBelow(gfr, 60))
        add({1}, QStringLiteral("GFR(사구체 여과율)"));
    if (in.currentSmoker) {
        add({1, 5}, QStringLiteral("흡연"));
        x.mark({"mm_rest08", "mm_rest10"}, QStringLiteral("흡연"));
    }
    if (e.counts.dyslipidaemia)
        add({1}, QStringLiteral("고지혈증(이상지질혈증)"));
    if (e.counts.diabetes)
        add({1, 3, 4}, QStringLiteral("당뇨병"), true);
    if (e.counts.renal)
        add({3}, QStringLiteral("만성신장질환"), true);

    // The risk-factor tab and the KOSHA organ panels.
    const auto mark = [&](const char* panel, const char* caption) {
        e.organPanels.insert(QLatin1String(panel), QString::fromUtf8(caption));
    };
    // Looks at the diagnosis alone; a high glucose does not tick this panel, though it can set
    // e.counts.diabetes.
    if (in.diabetesDiagnosed) {
        mark("pn_rst839", "당뇨병( ● )");
        e.organs << QStringLiteral("◈ 당뇨병");
    }
    // Boxes 0 to 6, heart and brain, are joined into one line. HistoryCaptions is read by box
    // number, so its order has to follow the boxes.
    QStringList vascular;
    for (int i = 0; i <= 6; ++i)
        if (h(i))
            vascular << HistoryCaptions()[size_t(i)];
    if (!vascular.isEmpty()) {
        mark("pn_rst840", "뇌·심혈관질환( ● )");
        e.organs << QStringLiteral("◈ 뇌·심혈관질환(") + vascular.join(QStringLiteral(", ")) + u')';
    }
    if (h(7)) {
        mark("pn_rst842", "말초혈관질환( ● )");
        e.organs << QStringLiteral("◈ 말초혈관질환");
    }
    if (h(10)) {
        mark("pn_rst841", "신장질환( ● )");
        e.organs << QStringLiteral("◈ 신장질환");
    }
    if (ProteinuriaFlag(r)) {
        mark("pn_rst836", "단백뇨( ● )");
        e.organs << QStringLiteral("◈ 단백뇨");
    }
    e.smokingText = in.currentSmoker ? QStringLiteral("흡연") : QStringLiteral("비흡연");
    if (in.currentSmoker)
        e.lifestyle << QStringLiteral("◈ 흡연");
    // kNone replaces the drinking days when there are no general answers, as in the two lambdas at
    // the start.
    if (DrinkingOf(l.hasGeneral ? g.drinkingDays : kNone, g.glasses, sex).excessive)
        e.lifestyle << QStringLiteral("◈ 음주과다");

    // Takes the lipid classes, not the raw results, so it must follow them.
    e.stored = StoreClasses(e.metabolic, e.pressure, e.glucose, e.cholesterol, e.triglyceride, e.hdl, e.ldl);
    e.texts.panels.insert(ClassPanels(l, e, sex).panels);
    return e;
}

}  // namespace vc080

namespace vc080 {

namespace {

// VALUE1..VALUE5 of row 0 by the age band 20-39, 40-49, 50-59, 60-69, 70-79; 0 outside them.
int vc080evalBandPoints(const OCSCODMTChart::Line& r, int age)
{
    // The guard also keeps the index below within the five values.
    if (age < 20 || age > 79)
        return 0;
    const QString* const values[] = {&r.VALUE1, &r.VALUE2, &r.VALUE3, &r.VALUE4, &r.VALUE5};
    // The first band spans twenty years and the others ten: 35 gives 0, 57 gives 27 / 10 = 2 and
    // so VALUE3, 79 gives 4.
    const int band = age < 40 ? 0 : (age - 30) / 10;
    return values[band]->trimmed().toInt();
}

// Text that is no whole number gives 0 points, as toInt does on failure.
int vc080evalPoints(const QString& f) { return f.trimmed().toInt(); }

QString vc080evalNumber(double v) { return rlt011::NumberText(v); }

}  // namespace

// The total is capped before the BBZ look-up, where it serves as a text key: a man with 19 points
// is looked up as "17". Negative totals pass unchanged, and so do totals for another sex.
QString CappedPoints(const QString& sex, int total)
{
    if (sex == u"M" && total > 17)
        return QStringLiteral("17");
    if (sex == u"F" && total > 25)
        return QStringLiteral("25");
    return QString::number(total);
}

// Adds points from one row per factor and then turns the capped total into a percentage. A zero
// measurement means missing and adds nothing, and neither does a factor without a matching row.
TenYearRisk CalcTenYearRisk(OCSCODMTChart& chart, const QString& sex, int age, double tc, double hdl, double sbp,
                            bool treated, bool smoker)
{
    TenYearRisk t;
    // The first row of a group whose range holds the value.
    const auto range = [&](const char* group, const QString& value) {
        return chart.FirstInRange(QLatin1String(group), sex, value);
    };
    if (const auto* r = range("BBA", QString::number(age))) {
        t.points += vc080evalPoints(r->VALUE1);
        t.age = QString::number(age);
    }
    // Cholesterol and smoking points depend on the age band, while HDL and pressure points come
    // from one column, for pressure chosen by treatment.
    if (const auto* r = tc != 0 ? range("BBT", vc080evalNumber(tc)) : nullptr)
        t.points += vc080evalBandPoints(*r, age);
    if (const auto* r = hdl != 0 ? range("BBH", vc080evalNumber(hdl)) : nullptr)
        t.points += vc080evalPoints(r->VALUE1);
    if (const auto* r = sbp != 0 ? range("BBP", vc080evalNumber(sbp)) : nullptr)
        t.points += vc080evalPoints(treated ? r->VALUE2 : r->VALUE1);
    if (const auto* r = chart.FirstWithBound(QStringLiteral("BBS"), sex, smoker ? QStringLiteral("Y") : QStringLiteral("N"),
                                             QStringLiteral("CD2")))
        t.points += vc080evalBandPoints(*r, age);
    int lowest = 0;
    // The LOW row gives the comparison values for the age and also the base that is added to the
    // chart risk below. Without such a row the base is 0.
    if (const auto* r = range("LOW", QString::number(age))) {
        lowest = vc080evalPoints(r->VALUE1);
        t.chartLowest = lowest;
        t.chartLow = vc080evalPoints(r->VALUE2);
        t.appropriate = r->VALUE2.trimmed() + u'%';
        t.optimal = r->VALUE1.trimmed() + u'%';
    }
    t.capped = CappedPoints(sex, t.points);
    // Fallback for a total without a BBZ row; replaced below when there is one.
    t.chartRisk = lowest;
    if (const auto* z = chart.FirstWithBound(QStringLiteral("BBZ"), sex, t.capped, QStringLiteral("CD3"))) {
        // The table holds the risk above the lowest one: VALUE1 "8" with a base of 2 gives "10",
        // shown after the prefix in DTLCD2.
        const int risk = z->VALUE1.trimmed().toInt() + lowest;
        t.chartRisk = risk;
        t.value = QString::number(risk);
        t.riskText = z->DTLCD2.trimmed() + t.value + u'%';
    } else {
        // Must stay after the LOW look-up, because it replaces the two percentages set there.
        t.appropriate = QStringLiteral("0%");
        t.riskText = QStringLiteral("<1%");
        t.optimal = QStringLiteral("0%");
    }
    return t;
}

// Loads the seven groups the other overload reads. A look-up added there needs its group here and
// in CareChartGroups.
TenYearRisk CalcTenYearRisk(const QString& sex, int age, double tc, double hdl, double sbp, bool treated, bool smoker)
{
    OCSCODMTChart chart({QStringLiteral("BBA"), QStringLiteral("BBT"), QStringLiteral("BBH"), QStringLiteral("BBP"),
                         QStringLiteral("BBS"), QStringLiteral("LOW"), QStringLiteral("BBZ")});
    return CalcTenYearRisk(chart, sex, age, tc, hdl, sbp, treated, smoker);
}

}  // namespace vc080

namespace vc080 {

// Without drinking days or a usable number of glasses the result stays unformed, which callers
// tell apart from light drinking. Weekly is days times glasses: 3 days of 5 make 15, excessive for
// "M". With another sex the amounts are filled but excessive stays false.
Drinking DrinkingOf(int days, const QString& glasses, const QString& sex)
{
    Drinking d;
    const auto perDay = vc080evalValue(glasses);
    if (days <= 0 || !perDay || *perDay < 0)
        return d;
    d.formed = true;
    d.weekly = days * *perDay;
    d.excessive = (sex == u"M" && (d.weekly >= 15 || *perDay >= 5)) || (sex == u"F" && (d.weekly >= 8 || *perDay >= 4));
    return d;
}

// Starts from the stored flags, one character per box, and lets current answers add to them. The
// nutrition box differs, because a score can also clear it.
std::array<bool, 7> AdviceBoxes(const AdviceInput& in)
{
    std::array<bool, 7> box{};
    for (size_t i = 0; i < box.size(); ++i)
        box[i] = IsYes(in.storedFlags.mid(int(i), 1));
    if (in.currentSmoker)
        box[0] = true;
    // A BMI of 25 or more ticks the box; a lower one leaves the stored flag as it was.
    if (const auto bmi = vc080evalValue(in.bmi))
        box[1] = *bmi >= 25 || box[1];
    if (in.drinking.formed && in.drinking.excessive)
        box[2] = true;
    if (in.saltyFood == 0)
        box[3] = true;
    if (in.hasNutrition && in.nutritionScore > 0)
        box[4] = in.nutritionScore < 36;
    if (in.activityScore >= 0 && in.activityScore <= 4)
        box[5] = true;
    return box;
}

}  // namespace vc080

namespace vc080 {

// Sums, for four disease groups, how far the risk of each factor lies from its reference. A factor
// without input or without a matching row changes nothing, so a total with no factors found is
// "1".
Appraisal Appraise(OCSCODMTChart& chart, const AppraisalInput& in)
{
    Appraisal a;
    static const char* const groups[4] = {"HRA", "HRB", "HRC", "HRD"};
    double sums[4] = {0, 0, 0, 0};
    // One factor of one group: a band or a value look-up, the first row's risk by age minus its reference.
    const auto look = [&](int g, const char* factor, const QString& input, bool band, const char* panel) {
        const QString group = QLatin1String(groups[g]), type = QLatin1String(factor);
        // Ranges are searched for measured values, an exact CD2 key for coded answers.
        const OCSCODMTChart::Line* r = band ? chart.FirstInRange(group, type, input)
                                            : chart.FirstWithBound(group, type, input, QStringLiteral("CD2"));
        if (!r)
            return;
        const auto risk = rlt011::Number((in.age >= 66 ? r->VALUE1 : r->VALUE2).trimmed());
        const auto reference = rlt011::Number(r->VALUE3.trimmed());
        // Parsed just to check it: a row that is broken in the column of the other age group is
        // reported as well, not only when such a patient turns up.
        const auto other = rlt011::Number((in.age >= 66 ? r->VALUE2 : r->VALUE1).trimmed());
        if (!risk || !reference || !other) {
            // A faulty row is named and skipped, so neither its panel nor the sum changes while
            // the other factors go on.
            a.faults << group + u'/' + type + u'/' + r->DTLCOD.trimmed();
            return;
        }
        // The panel shows the risk itself, the sum takes the difference: risk 1.8 with reference
        // 1.2 shows 1.8 and adds 0.6.
        a.panels.insert(QLatin1String(panel), rlt011::NumberText(*risk));
        sums[g] += *risk - *reference;
    };
    // Dereferences without a check, so callers must first test the same text with vc080evalValue.
    // Going through the number also drops stray spaces before the range search.
    const auto bandOf = [](const QString& text) { return rlt011::NumberText(*vc080evalValue(text)); };

    if (in.hasGeneral) {
        const QString exercise = QString::number(in.activityScore);
        look(1, "5", exercise, true, "pn_hra922");
        look(2, "4", exercise, true, "pn_hra934");
        look(3, "5", exercise, true, "pn_hra942");
    }
    const QString history = in.diabetesDiagnosed ? QStringLiteral("2") : QStringLiteral("1");
    look(0, "6", history, false, "pn_hra916");
    look(1, "6", history, false, "pn_hra926");
    look(3, "4", history, false, "pn_hra945");
    if (vc080evalValue(in.bmi)) {
        look(0, "2", bandOf(in.bmi), true, "pn_hra912");
        look(2, "1", bandOf(in.bmi), true, "pn_hra932");
        look(3, "1", bandOf(in.bmi), true, "pn_hra941");
    }
    if (vc080evalValue(in.fastingGlucose)) {
        look(0, "5", bandOf(in.fastingGlucose), true, "pn_hra915");
        look(1, "4", bandOf(in.fastingGlucose), true, "pn_hra925");
        look(3, "3", bandOf(in.fastingGlucose), true, "pn_hra944");
    }
    if (vc080evalValue(in.cholesterol)) {
        look(0, "1", bandOf(in.cholesterol), true, "pn_hra911");
        look(1, "3", bandOf(in.cholesterol), true, "pn_hra921");
        look(2, "3", bandOf(in.cholesterol), true, "pn_hra931");
    }
    if (in.smoking >= 0 && in.smoking <= 2) {
        // The table numbers the answers differently: 0 becomes 1, 1 becomes 3, and 2 stays 2.
        const QString smoking = QString::number(in.smoking == 0 ? 1 : in.smoking == 1 ? 3 : 2);
        look(0, "4", smoking, false, "pn_hra914");
        look(1, "1", smoking, false, "pn_hra924");
        look(3, "2", smoking, false, "pn_hra943");
    }
    // Alcohol: "0" without drinking days; none when the glasses of a drinking day are missing.
    if (in.drinkingDays <= 0)
        look(2, "2", QStringLiteral("0"), true, "pn_hra933");
    else if (const Drinking d = DrinkingOf(in.drinkingDays, in.glasses, QString()); d.formed)
        look(2, "2", rlt011::NumberText(d.weekly), true, "pn_hra933");
    // Drinking above is asked with an empty sex because just the weekly amount is used. For
    // pressure both classes must exist, and the lower one is the key; 150/85 gives "3" and "2", so
    // "2" is looked up.
    if (!in.systolicClass.isEmpty() && !in.diastolicClass.isEmpty()) {
        const QString lower = qMin(in.systolicClass, in.diastolicClass);
        look(0, "3", lower, false, "pn_hra913");
        look(1, "2", lower, false, "pn_hra923");
    }
    for (int g = 0; g < 4; ++g)
        a.totals[size_t(g)] = QString::number(1 + sums[g], 'g', 15);
    return a;
}

Appraisal Appraise(const AppraisalInput& in)
{
    OCSCODMTChart chart({QStringLiteral("HRA"), QStringLiteral("HRB"), QStringLiteral("HRC"), QStringLiteral("HRD")});
    return Appraise(chart, in);
}

// The groups loaded by the overloads above that build their own chart, put together, so one chart
// made from this list can serve the class names, the ten-year risk and the appraisal.
QStringList CareChartGroups()
{
    return {"KOS", "EHS", "BBA", "BBT", "BBH", "BBP", "BBS", "LOW", "BBZ", "HRA", "HRB", "HRC", "HRD"};
}

}  // namespace vc080

namespace vc080 {

// Fills the first empty pair of brackets and leaves later ones alone: "LDL ()" with "150" becomes
// "LDL (150)". Text without such a pair comes back unchanged.
QString FillAdvice(const QString& text, const QString& value)
{
    const int at = text.indexOf(QStringLiteral("()"));
    if (at < 0)
        return text;
    return text.left(at) + u'(' + value + u')' + text.mid(at + 2);
}

// Chooses a tier by ten-year risk and factor counts, then a code by LDL. A matched tier returns at
// once, even with an empty list, so a patient is not judged by a lower tier when LDL is missing.
QList<AdviceCode> LipidManagement(const QString& tenYearRisk, const RiskCounts& c, const QString& sex,
                                  const QString& ldl, const QString& tg, const QString& hdl, const QString& metabolic)
{
    QList<AdviceCode> out;
    // Number is used directly because a risk of 0 is a real answer here and belongs to the tier up
    // to 9.
    const auto risk = rlt011::Number(tenYearRisk.trimmed());
    const auto l = vc080evalValue(ldl);
    const auto name = [](const char* n) { return QString::fromUtf8(n); };
    if (risk && *risk > 20 && (c.ChdEquivalentCount > 0 || c.NcepRiskFactorCount > 1)) {
        if (!l || *l <= 0)
            return out;
        if (*l < 100) {
            out << AdviceCode{"R0069", name("고지혈증(이상지질혈증)(<100㎎/㎗)")};
        } else if (*l <= 129.9) {
            const bool lowHdl = (sex == u"M" && vc080evalBelow(vc080evalValue(hdl), 40)) ||
                                (sex == u"F" && vc080evalBelow(vc080evalValue(hdl), 50));
            // These three tests are independent, so several codes may come together: a man with
            // LDL 115, triglyceride 180, HDL 38 and no metabolic verdict gets R0073 and R0074.
            if (metabolic == u"유소견자")
                out << AdviceCode{"R0071", name("고지혈증(이상지질혈증)(100-129㎎/㎗)-대사증후군")};
            if (vc080evalAtLeast(vc080evalValue(tg), 150))
                out << AdviceCode{"R0073", name("고지혈증(이상지질혈증)(100-129㎎/㎗)-중성지방(≥150㎎/㎗)")};
            if (lowHdl)
                out << AdviceCode{"R0074",
                                  name("고지혈증(이상지질혈증)(100-129㎎/㎗)-고밀도지단백(HDL: <40㎎/㎗(남), <50㎎/㎗(여))")};
            // The general code stands in when none of the specific ones applied, so it must be
            // tested last.
            if (out.isEmpty())
                out << AdviceCode{"R0070", name("고지혈증(이상지질혈증)(100-129㎎/㎗)")};
        } else if (*l >= 130) {
            out << AdviceCode{"R0075", name("고지혈증(이상지질혈증)(≥130㎎/㎗)")};
        }
        return out;
    }
    if (c.NcepRiskFactorCount > 1 && risk && *risk >= 10 && *risk <= 20) {
        if (l && *l > 0)
            out << (*l >= 130 ? AdviceCode{"R0077", name("고지혈증(이상지질혈증)(≥130㎎/㎗)")}
                              : AdviceCode{"R0076", name("고지혈증(이상지질혈증)(< 130㎎/㎗)")});
        return out;
    }
    if (c.NcepRiskFactorCount > 1 && risk && *risk <= 9) {
        if (l && *l > 0)
            out << (*l >= 130 ? AdviceCode{"R0079", name("고지혈증(이상지질혈증)(≥130㎎/㎗)")}
                              : AdviceCode{"R0078", name("고지혈증(이상지질혈증)(< 130㎎/㎗)")});
        return out;
    }
    // Last tier, for at most one NCEP factor; it looks at LDL and not at the risk.
    if (c.NcepRiskFactorCount <= 1 && vc080evalAtLeast(l, 160))
        out << AdviceCode{"R0080", name("고지혈증(이상지질혈증)")};
    return out;
}

// A code without text is dropped together with its title. The empty string after a text becomes a
// blank line between blocks when joined.
QString AdviceBlocks(const QList<AdviceCode>& codes)
{
    QStringList lines;
    for (const AdviceCode& a : codes) {
        const QString text = ReadTextOCSCODMT(QStringLiteral("DGR"), a.code, QStringLiteral("TXT1"));
        if (!text.isEmpty())
            lines << u'[' + a.name + u']' << text << QString();
    }
    return lines.join(u'\n');
}

}  // namespace vc080

namespace vc080 {

namespace {

// The name is UTF-8 for the legend, the code is plain ASCII and is matched against the results.
struct vc080evalTrendItem {
    const char *name, *code;
    QColor colour;
};

// The order fixes the order of the series. For glucose it carries meaning as well: the first two
// share one code, and TrendOf takes index 0 as the fasting one.
QList<vc080evalTrendItem> vc080evalTrendItems(TrendKind kind)
{
    switch (kind) {
    case TrendKind::BloodPressure:
        return {{"수축기혈압", "HB001", Qt::red}, {"이완기혈압", "HB002", Qt::green}};
    case TrendKind::Lipids:
        return {{"총콜레스테롤", "L0KC2411", Qt::red},
                {"저밀도지단백", "L0UC2430", Qt::green},
                {"고밀도지단백", "L0VC2420", Qt::yellow},
                {"중성지방", "L0LC2443", Qt::blue}};
    case TrendKind::Glucose:
        return {{"공복혈당", "L0MC3711", Qt::red},
                {"식후2시간혈당", "L0MC3711", Qt::green},
                {"무작위혈당", "", Qt::yellow},
                {"당화혈색소", "C3825", Qt::blue}};
    }
    return {};
}

}  // namespace

QStringList TrendCodes(TrendKind kind)
{
    // Glucose has its own list because the query also needs OB002, the hours after the meal, which
    // is no series, and the code shared by two series is wanted once.
    if (kind == TrendKind::Glucose)
        return {QStringLiteral("L0MC3711"), QStringLiteral("OB002"), QStringLiteral("C3825")};
    QStringList out;
    for (const vc080evalTrendItem& i : vc080evalTrendItems(kind))
        out << QLatin1String(i.code);
    return out;
}

// Two passes: the first reduces the rows to one value per date and item, the second spreads them
// over the series. Input order does not matter, since the larger value wins and the map sorts the
// dates.
Trend TrendOf(TrendKind kind, const QList<TrendResult>& rows)
{
    // Per date and item: the largest numeric result; the hours-after-meal text kept as read.
    QMap<QString, QHash<QString, double>> largest;
    QMap<QString, QString> hours;
    for (const TrendResult& r : rows) {
        const QString date = r.ORDDAT.trimmed(), code = r.EXMCOD.trimmed();
        // Creates the date even if the row brings no usable number, so such a date still appears,
        // with zeros.
        QHash<QString, double>& day = largest[date];
        if (code == u"OB002") {
            const QString h = r.RESLT1.trimmed();
            if (!hours.contains(date) || h > hours.value(date))
                hours[date] = h;
            continue;
        }
        const auto value = rlt011::Number(r.RESLT1.trimmed());
        if (!value)
            continue;
        // Repeated results of one day keep the largest: 110 and 126 give 126.
        if (!day.contains(code) || *value > day.value(code))
            day[code] = *value;
    }
    Trend t;
    const QList<vc080evalTrendItem> items = vc080evalTrendItems(kind);
    for (const vc080evalTrendItem& i : items)
        t.series << TrendSeries{QString::fromUtf8(i.name), i.colour, {}};
    for (auto d = largest.cbegin(); d != largest.cend(); ++d) {
        // Cuts off the first two characters and keeps the next six as the label.
        t.dates << d.key().mid(2, 6);
        for (int s = 0; s < items.size(); ++s) {
            const QString code = QLatin1String(items[s].code);
            // A missing result becomes 0, so that each series has exactly one value per date and
            // stays in step with t.dates.
            double v = d.value().value(code, 0);
            if (kind == TrendKind::Glucose && code == u"L0MC3711") {
                const bool known = hours.contains(d.key());
                const bool fasting = known && hours.value(d.key()) < u"2";
                // Sends the shared glucose code to one of its two series: hours "0" goes to the
                // first, "2" to the second, and the other gets 0. With no hours for the date both
                // get 0.
                if (!known || fasting != (s == 0))
                    v = 0;
            }
            t.series[s].values << v;
        }
    }
    return t;
}

// Reads the rows and leaves the work to TrendOf, which needs no database. With no rows the result
// still has its named series, without dates or values.
Trend ReadTrend(TrendKind kind, const QString& PATNUM, const QString& fromDate, const QString& toDate)
{
    QList<TrendResult> rows;
    RIMEXAMMT r;
    const int n = r.ListTrendResults(PATNUM, fromDate, toDate, TrendCodes(kind));
    for (int i = 0; i < n; ++i)
        rows << TrendResult{r.ORDDAT.at(i), r.EXMCOD.at(i), r.RESLT1.at(i)};
    return TrendOf(kind, rows);
}

}  // namespace vc080

namespace vc080 {

// Several findings may match one value; the smallest code wins, then the smallest name, so the
// choice does not depend on the order of the rows. No match gives none.
std::optional<Finding> LookUpFinding(const QString& EXMCOD, const QString& sex, const QString& value,
                                     const QString& kind, const QString& subCode)
{
    ROCSCODJT r;
    const int n = r.ListFindingsForValue(QStringLiteral("JDG"), subCode, kind, EXMCOD, sex, value);
    std::optional<Finding> best;
    for (int i = 0; i < n; ++i) {
        const Finding f{r.JUGCOD.at(i).trimmed(), r.DTLNME.at(i).trimmed()};
        if (!best || f.code < best->code || (f.code == best->code && f.name < best->name))
            best = f;
    }
    return best;
}

// A finding without advice text gives an empty list, which callers can append without a check. The
// closing blank line separates blocks and is left out of the short form.
QStringList FindingBlock(const QString& label, const Finding& f, const QString& value, bool shortBlock)
{
    const QString text = ReadTextOCSCODMT(QStringLiteral("DGR"), f.code, QStringLiteral("TXT1"));
    if (text.isEmpty())
        return {};
    QStringList lines{u'[' + label + QStringLiteral(" : ") + f.name + u']', FillAdvice(text, value)};
    if (!shortBlock)
        lines << QString();
    return lines;
}

// Looks up a finding per lipid and hands its block to the texts that need it: cholesterol to two,
// triglyceride to all three, LDL to the lipid text alone.
LipidFindingTexts LipidFindings(const ResultValues& v, const QString& sex)
{
    LipidFindingTexts t;
    // Stops missing and negative results before the database is asked.
    const auto above0 = [](const QString& s) {
        const auto n = vc080evalValue(s);
        return n && *n > 0;
    };
    const QString tc = QString::fromUtf8("총콜레스테롤"), tg = QString::fromUtf8("중성지방"),
                  ldl = QString::fromUtf8("저밀도지단백"), hdl = QString::fromUtf8("고밀도지단백");
    if (above0(v.totalCholesterol))
        if (const auto f = LookUpFinding(QStringLiteral("L0KC2411"), sex, v.totalCholesterol.trimmed())) {
            const QStringList b = FindingBlock(tc, *f, v.totalCholesterol.trimmed());
            t.lipid << b;
            t.judgement << b;
        }
    if (above0(v.triglyceride))
        if (const auto f = LookUpFinding(QStringLiteral("L0LC2443"), sex, v.triglyceride.trimmed())) {
            const QStringList b = FindingBlock(tg, *f, v.triglyceride.trimmed());
            t.metabolic << b;
            t.lipid << b;
            t.judgement << b;
        }
    if (above0(v.ldl))
        if (const auto f = LookUpFinding(QStringLiteral("L0UC2430"), sex, v.ldl.trimmed()))
            t.lipid << FindingBlock(ldl, *f, v.ldl.trimmed());
    if (above0(v.hdl)) {
        const QString value = v.hdl.trimmed();
        // HDL is looked up twice under different sub codes, because the metabolic text and the
        // lipid text judge the same value separately; one may have a finding while the other has
        // none.
        if (const auto f = LookUpFinding(QStringLiteral("L0VC2420"), sex, value, QStringLiteral("1"),
                                         QStringLiteral("L0VC242001")))
            t.metabolic << FindingBlock(hdl, *f, value);
        if (const auto f = LookUpFinding(QStringLiteral("L0VC2420"), sex, value, QStringLiteral("1"),
                                         QStringLiteral("L0VC242002"))) {
            const QStringList b = FindingBlock(hdl, *f, value);
            t.lipid << b;
            t.judgement << b;
        }
    }
    return t;
}

}  // namespace vc080
