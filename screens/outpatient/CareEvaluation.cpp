#include "screens/outpatient/CareEvaluation.h"
#include "app/common/Utilities.h"
#include "screens/results/TRLT011F1Rules.h"
#include <optional>

namespace vc080 {

namespace {

// A result as a number for a threshold: none when empty, "0" or no number.
std::optional<double> vc080evalValue(const QString& text)
{
    const auto n = rlt011::Number(text.trimmed());
    if (!n || *n == 0)
        return std::nullopt;
    return n;
}

bool vc080evalAtLeast(const std::optional<double>& v, double bound) { return v && *v >= bound; }
bool vc080evalAbove(const std::optional<double>& v, double bound) { return v && *v > bound; }
bool vc080evalBelow(const std::optional<double>& v, double bound) { return v && *v < bound; }

}  // namespace

int ActivityScore(const GeneralAnswers& a, bool hasGeneral)
{
    if (!hasGeneral)
        return 0;
    int sum = 0;
    for (int item : a.activity)
        sum += item < 0 ? -1 : item;
    return sum;
}

RiskInput RiskInputOf(const CareLoad& l, const QString& sex, int age)
{
    RiskInput in;
    in.sex = sex;
    in.age = age;
    if (l.hasGeneral) {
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

RiskCounts CountRiskFactors(const RiskInput& in)
{
    RiskCounts c;
    const ResultValues& r = in.results;
    const bool male = in.sex == u"M", female = in.sex == u"F";
    const auto h = [&](int i) { return in.history[size_t(i)]; };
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
    const bool fasting = hours && *hours == 0, fed = hours && *hours != 0;

    const bool diabetesByGlucose = (fasting && vc080evalAtLeast(glucose, 126)) || (fed && vc080evalAtLeast(glucose, 200));
    const bool abdominalObesity = (male && vc080evalAbove(waist, 90)) || (female && vc080evalAbove(waist, 80));
    const bool lowHdl = (male && vc080evalBelow(hdl, 40)) || (female && vc080evalBelow(hdl, 50));
    QString family = QString(in.familyAnswer).remove(u'2').trimmed();
    const bool prematureFamily = ((male && in.age <= 54) || (female && in.age <= 64)) && family.startsWith(u'1');
    const bool raisedCreatinine = (male && vc080evalAbove(creatinine, 1.2)) || (female && vc080evalAbove(creatinine, 1.0));

    // 1-3: history.
    if (any(0, 4)) {
        ++c.RiskFactorCount;
        ++c.CardioRenalCount;
    }
    if (h(5) || h(6))
        ++c.RiskFactorCount;
    if (any(7, 13))
        ++c.CardioRenalCount;
    if (kidney) {
        ++c.RiskFactorCount;
        c.renal = true;
    }
    c.CompellingIndicationCount += int(h(3)) + int(h(1)) + int(h(0) || h(2)) + int(kidney);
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
    if (in.hypertensionDiagnosed || vc080evalAtLeast(sbp, 140) || vc080evalAtLeast(dbp, 90)) {
        ++c.RiskFactorCount;
        ++c.NcepRiskFactorCount;
    }
    // 6: glucose.
    if (vc080evalAtLeast(glucose, 100) || in.diabetesDiagnosed)
        ++c.MetabolicOtherCount;
    if (vc080evalAtLeast(glucose, 100)) {
        ++c.EshRiskFactorCount;
        ++c.MetabolicComponentCount;
    }
    if (vc080evalAtLeast(glucose, 126))
        ++c.DiabetesByGlucose;
    if (fed && vc080evalAtLeast(glucose, 198))
        ++c.DiabetesByGlucose;
    c.diabetes = in.diabetesDiagnosed || diabetesByGlucose;
    // 7: lipids.
    if (vc080evalAtLeast(tc, 200) || vc080evalAtLeast(tg, 150) || vc080evalAtLeast(ldl, 130) ||
        in.dyslipidaemiaDiagnosed)
        ++c.MetabolicOtherCount;
    if (lowHdl)
        ++c.MetabolicOtherCount;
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
    if (vc080evalAtLeast(storedBmi, 30))
        ++c.RiskFactorCount;
    if (in.activityScore >= 0 && in.activityScore <= 4)
        ++c.RiskFactorCount;
    // 10: cholesterol.
    if (vc080evalAtLeast(tc, 240) || vc080evalAtLeast(ldl, 160) || in.dyslipidaemiaDiagnosed || lowHdl)
        ++c.RiskFactorCount;
    // 11: diabetes.
    if (in.diabetesDiagnosed || diabetesByGlucose) {
        ++c.RiskFactorCount;
        ++c.ChdEquivalentCount;
        ++c.CompellingIndicationCount;
    }
    // 12: the albumin ratio.
    c.albuminRatio = r.albuminRatio.trimmed();
    if (c.albuminRatio.isEmpty() && albumin && protein)
        c.albuminRatio = rlt011::NumberText(RoundHalfUp(1, *albumin / *protein));
    const auto ratio = vc080evalValue(c.albuminRatio);
    // 13: albuminuria and proteinuria.
    if (albumin && *albumin >= 30 && *albumin <= 300)
        ++c.RiskFactorCount;
    else if (protein && *protein <= 2000)
        ++c.RiskFactorCount;
    if (vc080evalAbove(albumin, 300) || vc080evalAbove(protein, 2000)) {
        ++c.RiskFactorCount;
        ++c.CompellingIndicationCount;
    }
    // 14-15: age and premature family history.
    if ((male && in.age > 55) || (female && (in.age > 65 || in.menopause))) {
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
    if (hdl && (lowHdl || in.dyslipidaemiaDiagnosed))
        ++c.MetabolicComponentCount;
    // 20: the ESH lipid factor.
    if (vc080evalAbove(tc, 190) || vc080evalAbove(tg, 150) || (male && vc080evalBelow(hdl, 40)) ||
        (female && vc080evalBelow(hdl, 46)) || vc080evalAbove(ldl, 115))
        ++c.EshRiskFactorCount;
    // 21: renal disease.
    if (vc080evalBelow(gfr, 60) || raisedCreatinine || vc080evalAbove(protein, 300) || vc080evalAbove(ratio, 2000))
        c.renal = true;
    if (vc080evalAbove(protein, 300))
        ++c.CardioRenalCount;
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
    if (!waist)
        c.MetabolicComponentCount = 0;
    return c;
}

}  // namespace vc080
