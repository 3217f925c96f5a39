#pragma once
// The evaluation of a loaded care visit, without a window: the risk-factor
// counts and flags of the schemes the evaluation tabs read. A result that is
// empty, "0" or no number never meets a threshold.
#include "screens/outpatient/TQVC080F1Rules.h"
#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>

class OCSCODMTChart;

namespace vc080 {

// Lines and captions by the name of the control that shows them.
struct ControlTexts {
    QHash<QString, QStringList> memos;  // memo -> its lines in order
    QHash<QString, QString> panels;     // label or group box -> its text

    void add(std::initializer_list<const char*> memoNames, const QStringList& lines);
    void mark(std::initializer_list<const char*> memoNames, const QString& text);  // adds "◈ " + text
    void set(std::initializer_list<const char*> panelNames, const QString& text);
    QStringList lines(const char* memo) const { return memos.value(QLatin1String(memo)); }
    QString panel(const char* name) const { return panels.value(QLatin1String(name)); }
};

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

namespace vc080 {

// ---- Classes of the evaluation tab ----

// A pressure's class "0".."5"; empty for none (empty, "0", no number, or between two bounds).
QString SystolicClass(const QString& sbp);
QString DiastolicClass(const QString& dbp);

struct PressureClass {
    QString combined;          // the higher of both classes (systolic on a tie); empty unless both exist
    QString esh, jnc, code;    // the wordings of the tab and of the stored class, and its code
    QString measure, value;    // the pressure that set the class ("HB001"/"HB002"), none for class "0"
};
// `medication` is the item of the hypertension medication answer (0 yes, 1 no).
PressureClass ClassifyPressure(const QString& sbp, const QString& dbp, bool diagnosed, int medication,
                               int compellingIndications);

struct GlucoseClass {
    QString fasting, fed;  // only one is formed, by the hours after the meal (empty counts as fasting)
    QString combined;      // the tab's class; for a diagnosed diabetic the treatment wording
    QString sheet;         // the result sheet's: the fasting class, or the combined one when diagnosed
};
GlucoseClass ClassifyGlucose(const QString& glucose, const QString& hoursAfterMeal, bool diagnosed, int medication);

// Lipid classes; empty without a value or between two bounds.
QString CholesterolClass(const QString& tc);
QString TriglycerideClass(const QString& tg);
QString HdlClass(const QString& hdl, const QString& sex);
QString LdlClass(const QString& ldl);

// "유소견자" with abdominal obesity and two other components, "정상", or
// "허리둘레결과없음" without a waist.
QString MetabolicVerdict(const QString& waist, const QString& sex, int metabolicOtherCount);

// A disease's history caption: "없음" unless diagnosed (item 0), then "치료중인 " or
// "진단된 " and the name by the medication item 0 or 1, else empty.
QString HistoryCaption(int diagnosed, int medication, const QString& name);

// The classes as the onset-risk row stores them (blanks removed; only raised ones).
struct StoredClasses {
    QString RSLT11, RSLT21, RSLT31, RSLT41, RSLT42, RSLT43, RSLT44;
};
StoredClasses StoreClasses(const QString& metabolic, const PressureClass& p, const GlucoseClass& g,
                           const QString& tc, const QString& tg, const QString& hdl, const QString& ldl);

}  // namespace vc080

namespace vc080 {

// ---- KOSHA and ESH classes ----

// Urine protein from 20 to 300.
bool ProteinuriaFlag(const ResultValues& r);
// Diabetes diagnosed, glucose 126 or more, raised creatinine ("M" 1.5, "F" 1.4) or urine protein 300 or more.
bool DiabetesOrKidneyFlag(const RiskInput& in);
// "K0001".."K0004" by the higher pressure class and the risk factors.
QString KoshaCode(const QString& systolicClass, const QString& diastolicClass, int riskFactorCount, bool proteinuria,
                  bool diabetesOrKidney);
// "E0001".."E0009" by the higher pressure class and the ESH counts; empty without a pressure class.
QString EshCode(const QString& systolicClass, const QString& diastolicClass, const RiskCounts& c);

struct RiskClassNames {
    QString kosha, esh, eshVerdict;  // DTLNME of "KOS", DTLNME and DTLCD2 of "EHS"; empty without a row
};
// The two classes' rows of the outpatient code chart (OCSCODMT), from `chart` or
// read in one statement.
RiskClassNames ReadRiskClassNames(OCSCODMTChart& chart, const QString& koshaCode, const QString& eshCode);
RiskClassNames ReadRiskClassNames(const QString& koshaCode, const QString& eshCode);
// The chart groups the class names, the ten-year risk and the appraisal look up,
// for a chart of a run read once.
QStringList CareChartGroups();

// The evaluation of a loaded visit as the evaluation tab shows it.
struct Evaluation {
    RiskCounts counts;
    QString hypertensionHistory, dyslipidaemiaHistory, diabetesHistory;
    QString metabolic;
    PressureClass pressure;
    GlucoseClass glucose;
    QString cholesterol, triglyceride, hdl, ldl;
    QStringList diseaseState;  // the marked lines of the disease-state memo
    QString koshaCode, eshCode;
    // The lines of the seven risk memos (major risk factors, target-organ damage,
    // compelling indications, coronary disease and equivalents, lipid major risk
    // factors, life-habit and emerging risk factors) and the compelling indications.
    std::array<QStringList, 7> riskMemos;
    QStringList compelling;
    // The risk-factor tab: life-habit lines, target-organ and clinical disease lines;
    // the KOSHA tab's marked organ panels and the smoking text.
    QStringList lifestyle, organs;
    QHash<QString, QString> organPanels;
    QString smokingText;
    StoredClasses stored;
    // The KOSHA and ESH memos (mm_rest08, mm_rest10) and the history lists of
    // their tabs, as far as the classes, the history and the smoking give them.
    ControlTexts texts;
};
// `sex` "M"/"F" and `age` in completed years at the examination date.
Evaluation Evaluate(const CareLoad& l, const QString& sex, int age);

}  // namespace vc080

namespace vc080 {

// ---- Ten-year risk by point tables ----

// The point total as the risk table is searched: "M" over 17 as "17", "F" over 25 as "25".
QString CappedPoints(const QString& sex, int total);

struct TenYearRisk {
    QString age;          // the age when its points row was found
    int points = 0;
    QString capped;
    QString riskText;     // the row's text, the risk and "%"; "<1%" without a risk row
    QString appropriate;  // risk after appropriate improvement, "%"; "0%" without a risk row
    QString optimal;      // risk after optimal improvement, "%"
    QString value;        // the risk as a whole number; empty without a risk row
    // The chart's bars: the risk row's value plus the lowest risk, the lowest
    // risk and the risk after appropriate improvement, as whole numbers.
    int chartRisk = 0, chartLowest = 0, chartLow = 0;
};
// The points of the age, cholesterol, HDL, systolic pressure (treated or not)
// and smoking tables and the risk they give; a value left at 0 (no result) adds
// no points. The tables from `chart`, or read in one statement.
TenYearRisk CalcTenYearRisk(OCSCODMTChart& chart, const QString& sex, int age, double tc, double hdl, double sbp,
                            bool treated, bool smoker);
TenYearRisk CalcTenYearRisk(const QString& sex, int age, double tc, double hdl, double sbp, bool treated, bool smoker);

}  // namespace vc080

namespace vc080 {

// ---- Lifestyle advice ----

struct Drinking {
    bool formed = false;     // days above 0 and glasses a number above 0
    double weekly = 0;       // days x glasses
    bool excessive = false;  // "M" 15 a week or 5 a day, "F" 8 a week or 4 a day
};
// `days` the item of the drinking-days answer (item k is k days), `glasses` the glasses a day as typed.
Drinking DrinkingOf(int days, const QString& glasses, const QString& sex);

struct AdviceInput {
    bool currentSmoker = false;
    int saltyFood = kNone;           // item of the salted-food question
    QString bmi;                     // computed; empty without height or weight
    int activityScore = 0;
    bool hasNutrition = false;       // an outpatient row was read
    int nutritionScore = 0;
    Drinking drinking;
    QString storedFlags;             // RSLT03 as stored
};
// The seven advice boxes (금연, 체중감량, 절주, 소금섭취제한, 식이조절, 운동, 스트레스관리):
// each rule's finding, else the stored flag.
std::array<bool, 7> AdviceBoxes(const AdviceInput& in);

}  // namespace vc080

namespace vc080 {

// ---- Health-risk appraisal ----

struct AppraisalInput {
    int age = 0;
    QString cholesterol;           // TC
    QString bmi;                   // computed
    QString systolicClass, diastolicClass;
    int smoking = kNone;           // item: 0 never, 1 current, 2 former
    QString fastingGlucose;        // the glucose when judged fasting, else empty
    bool diabetesDiagnosed = false;
    bool hasGeneral = false;
    int activityScore = 0;
    int drinkingDays = kNone;
    QString glasses;
};
struct Appraisal {
    QHash<QString, QString> panels;  // factor panel -> relative risk shown
    std::array<QString, 4> totals;   // cerebrovascular, ischaemic heart, hypertensive, diabetes: 1 + the sum
    QStringList faults;              // risk rows whose values are no numbers
};
// Looks every factor up in its group in the order of the load: the four groups from
// `chart`, or read in one statement.
Appraisal Appraise(OCSCODMTChart& chart, const AppraisalInput& in);
Appraisal Appraise(const AppraisalInput& in);

}  // namespace vc080

namespace vc080 {

// ---- Advice texts ----

// The text with its first "()" holding the value; a text without "()" as stored.
QString FillAdvice(const QString& text, const QString& value);

struct AdviceCode {
    QString code, name;
};
// The lipid management texts by the ten-year risk (a whole-number percentage or
// empty), the counts and the lipid results, in their order.
QList<AdviceCode> LipidManagement(const QString& tenYearRisk, const RiskCounts& c, const QString& sex,
                                  const QString& ldl, const QString& tg, const QString& hdl, const QString& metabolic);
// Each as "[" name "]", its long text of "DGR" and an empty line; a code without a text adds nothing.
QString AdviceBlocks(const QList<AdviceCode>& codes);

}  // namespace vc080

namespace vc080 {

// ---- Trend charts of the result sheet ----

enum class TrendKind { BloodPressure, Lipids, Glucose };

struct TrendResult {
    QString ORDDAT, EXMCOD, RESLT1;
};
struct TrendSeries {
    QString name;
    QColor colour;
    QList<double> values;  // one per date
};
struct Trend {
    QStringList dates;  // "YYMMDD", ascending
    QList<TrendSeries> series;
};
// The items one chart reads.
QStringList TrendCodes(TrendKind kind);
// One point per examination date; each series the largest of its item's results
// on that date as a number, 0 where it has none (a result that is no number is
// left out). Glucose goes to fasting when the hours-after-meal result is below "2"
// in text order, to fed when "2" or more, to neither without one.
Trend TrendOf(TrendKind kind, const QList<TrendResult>& rows);
// The examinee's results of a period (dates "YYYYMMDD", both included), one statement.
Trend ReadTrend(TrendKind kind, const QString& PATNUM, const QString& fromDate, const QString& toDate);

}  // namespace vc080

namespace vc080 {

// ---- Findings of the lipid results ----

struct Finding {
    QString code, name;  // the advice-text code and the finding name
};
// The finding of an examination code for a value (empty: any), sex, kind and
// optional sub-code; of several, the one with the lowest advice-text code.
std::optional<Finding> LookUpFinding(const QString& EXMCOD, const QString& sex, const QString& value,
                                     const QString& kind = QStringLiteral("1"), const QString& subCode = {});
// "[" label " : " name "]", the advice text filled with the value and, unless
// short, an empty line; nothing when the code has no text.
QStringList FindingBlock(const QString& label, const Finding& f, const QString& value, bool shortBlock = false);

struct LipidFindingTexts {
    QStringList metabolic, lipid, judgement;  // the 대사증후군 and 고지혈증 memos, the lipid judgement
};
// Total cholesterol, triglyceride, LDL and HDL above 0, each looked up in turn.
LipidFindingTexts LipidFindings(const ResultValues& v, const QString& sex);

}  // namespace vc080
