#pragma once
// The evaluation of a loaded care visit, without a window: the risk-factor
// counts and flags of the schemes the evaluation tabs read. A result that is
// empty, "0" or no number never meets a threshold.
#include "screens/outpatient/TQVC080F1Rules.h"
#include <QString>
#include <array>

namespace vc080 {

// The weekly activity sum: the three activity items added, an unanswered one
// counting -1; 0 without a health questionnaire row.
int ActivityScore(const GeneralAnswers& a, bool hasGeneral);

// What the counts are formed from.
struct RiskInput {
    QString sex;  // "M" or "F"
    int age = 0;  // completed years at the examination date
    bool hypertensionDiagnosed = false, diabetesDiagnosed = false, dyslipidaemiaDiagnosed = false;
    std::array<bool, 14> history{};  // the past-disease boxes in their stored order
    bool currentSmoker = false;
    bool menopause = false;
    QString familyAnswer;  // QUE021 as stored
    int activityScore = 0;
    ResultValues results;
};

struct RiskCounts {
    int RiskFactorCount = 0, CardioRenalCount = 0, CompellingIndicationCount = 0, ChdEquivalentCount = 0,
        MetabolicOtherCount = 0, MetabolicComponentCount = 0, EshRiskFactorCount = 0, DiabetesByGlucose = 0,
        OrganDamageCount = 0, NcepRiskFactorCount = 0;
    bool dyslipidaemia = false, diabetes = false, renal = false;
    QString albuminRatio;  // the stored one, or derived from urine albumin and protein
};

// The counts and flags in the order the load forms them.
RiskCounts CountRiskFactors(const RiskInput& in);

// The input of a loaded visit: diagnoses, history, smoking and menopause as the answers give them.
RiskInput RiskInputOf(const CareLoad& l, const QString& sex, int age);

}  // namespace vc080
