#pragma once
// The risk-factor findings of a loaded care visit, without a window: the memo
// lines and panel texts by control name, the factor panels to show and the
// height of their group; and the history lists and sheet memo lines of the
// KOSHA and ESH tabs. Look-ups read the finding table and the advice texts.
#include "screens/outpatient/CareEvaluation.h"
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

namespace vc080 {

// The captions of the fourteen past-disease boxes in their stored order.
const std::array<QString, 14>& HistoryCaptions();

// The history lists of the KOSHA, ESH and HRA tabs and the ESH memo's history lines.
ControlTexts HistoryLists(const std::array<bool, 14>& history);

// What the findings are formed from.
struct FindingInput {
    QString sex;
    int age = 0;
    QString familyAnswer;                                     // QUE021 as stored
    std::array<int, 5> family{{kNone, kNone, kNone, kNone, kNone}};  // stroke, heart, pressure, diabetes, other
    ResultValues results;
    bool hasNutrition = false;
    int nutritionScore = 0;
    bool currentSmoker = false;
    bool hasActivity = false;  // a health questionnaire row was read
    int activityScore = 0;
    bool excessiveDrinking = false;
    bool hypertensionDiagnosed = false, diabetesDiagnosed = false;
    int diabetesMedication = kNone;  // item: 0 on medication, 1 not
    PressureClass pressure;
    int compellingIndicationCount = 0;
    QString compellingList;  // the names joined by ", "
    int metabolicOtherCount = 0;
    QString metabolic;  // the metabolic-syndrome verdict
};

struct RiskFindings {
    ControlTexts texts;
    QSet<QString> shown;  // the factor panels shown with height 110; the others of the steps hidden
    int found = 0;        // the steps that found a row
    int groupHeight() const { return 110 * found + 30; }
};

// The factor panels the steps decide, pn_jviw01..pn_jviw17.
QStringList StepPanels();

// The sixteen look-ups in the order of the load, one statement each (two for
// blood pressure and HDL); a missing row or advice text adds nothing.
RiskFindings FindRiskFactors(const FindingInput& in);

// The class, value and history panels of the evaluation's tabs and their copies on
// the KOSHA, ESH, ten-year-risk, HRA and result-sheet tabs, by control name.
ControlTexts ClassPanels(const CareLoad& l, const Evaluation& e, const QString& sex);

// The findings' input of a loaded visit and its evaluation.
FindingInput FindingInputOf(const CareLoad& l, const Evaluation& e, const QString& sex, int age);
// The appraisal's and the advice boxes' inputs of a loaded visit.
AppraisalInput AppraisalInputOf(const CareLoad& l, const Evaluation& e, int age);
AdviceInput AdviceInputOf(const CareLoad& l, const QString& sex);

// The memos whose texts the printed pages take as hidden copies.
QStringList ReportCopySources();
// The hidden copies of a loaded visit by control name, from the texts its memos
// show (memo name to text): mm_view41..mm_view44 the trimmed judgement memos
// mm_judg02..mm_judg05, mm_viw411..mm_viw441 the guidance memos mm_jug411..
// mm_jug441, mm_rlt422..mm_rlt435 the risk memos mm_rest01..mm_rest07, each as
// its lines; panel pn_ekgtx2 the ECG text.
ControlTexts ReportCopies(const QHash<QString, QString>& shown, const QString& ecgText);

}  // namespace vc080
