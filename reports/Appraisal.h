#pragma once
// The health-risk appraisal of one visit, without a window or a database: factor
// values from the questionnaire and the fixed results, relative risks looked up
// in the band table held in memory, the eight risk sums, the factor shares, the
// signal table, the counselling marks and the related-factor lists; then the
// stored values, the bars, the factor graphs with their advice lines and the
// assessment marks of the appraisal pages.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace hra {

// Disease groups "HRA".."HRH" by index 0..7.
constexpr int kGroups = 8;
extern const char* const kGroupCodes[kGroups];
int GroupIndex(const QString& group);  // -1 for another code

// A text read as a number; nothing for an empty text or one that is no number.
std::optional<double> Number(const QString& text);
// The general decimal text of a value: "0.35", "1", "0" (never "-0").
QString DecimalText(double value);

// One band of IMOHRAMT.
struct Band {
    QString GRPCOD, HRACOD, HRASEQ, HRATYP, VALUE1, VALUE2, VALUE3, VALUE4, VALUE5;
};

// The band table, read once per print run and looked up in memory by the rules of
// RIMOHRAMT.LookupRisk: bands above number 0 of the group and factor, of the band
// type when one is given; an empty value finds the bands without VALUE2; "SEL1" the
// first range, "SEL2" the second (bounds included; a bound or value that is no
// number matches nothing); any other mode VALUE2 equal to the value as text.
// Overlapping bands match in band-number order.
class BandTable {
public:
    BandTable() = default;
    explicit BandTable(QList<Band> bands);
    // Every VALUE1 that matches, in band-number order.
    QStringList matches(const QString& group, const QString& factor, const QString& type, const QString& value,
                        const QString& mode) const;
    // The relative risk of the first matching band; nothing when none matches or
    // its VALUE1 is no number.
    std::optional<double> risk(const QString& group, const QString& factor, const QString& type, const QString& value,
                               const QString& mode) const;
    int size() const { return int(bands_.size()); }

private:
    QHash<QString, QList<Band>> byKey_;  // group + "|" + factor, by band number
    QList<Band> bands_;
};

// The questionnaire answers the appraisal reads (IMPOL00T).
struct Answers {
    QString QUE012, QUE041, QUE045, QUE051, QUE052, QUE061, QUE071, QUE081, QUE091, QUE092, QUE093, QUE094, QUE095;
};

struct Input {
    bool questionnaire = false;  // the visit's IMPOL00T row exists
    Answers answers;
    bool results = false;             // the fixed-results row was read
    QHash<QString, QString> fixed;    // item code -> result of the fixed-results row
    QString sex;                      // "M", "F" or another text
    int age = 0;
    bool lifeTransition = false;      // the visit has kind "07"
};

// One row of the signal table: the state texts and the light 1 (안전), 2 (경계),
// 3 (위험) or 0 (none).
struct SignalRow {
    QString state, state2;
    int signal = 0;
};

// Factor values derived from the answers and the results.
struct FactorValues {
    QString smokingBandType;
    std::optional<double> drinkProduct;
    QString dailyAlcohol;
    QString activityScore, activityScore1, activeDays;
    QString ldl;
    int systolicClass = 0, diastolicClass = 0;  // 0: no class
    QString hepatitisSign;
};

struct Result {
    std::array<double, kGroups> riskSums{};
    std::array<double, 10> cvShares{};     // index 1..9
    std::array<double, 7> cancerShares{};  // index 1..6
    std::array<QString, kGroups> factorLists;
    std::array<SignalRow, 7> signalRows;  // obesity, drinking, smoking, activity, pressure, glucose, LDL
    // Counselling marks by the number that ends their label: "101" 저체중, "102" 비만,
    // "104" 위험음주, "105" 흡연, "106" 운동부족, "108" 고혈압, "109" 당뇨병.
    QSet<QString> marks;
    FactorValues factors;
};

FactorValues DeriveFactors(const Input& in);
// Steps over the factors in their fixed order: lookups, sums, shares, signalRows, lists.
// Without a questionnaire every total stays 0 and nothing is set.
Result Appraise(const Input& in, const BandTable& bands);

// ---- Totals and storage ----

// The three IMRHRAMT rows of a visit, VALU01..VALU10 as texts (empty where none).
struct StoredValues {
    std::array<QString, 10> risks, cvShares, cancerShares;  // HRATYP "1", "2", "3"
    std::array<double, 8> riskValues{};                      // the rounded disease risks
};
StoredValues Totals(const Result& r, const QString& sex, bool lifeTransition);

// ---- Read-backs drawn on the page ----

// A row of a sorted risk list: name, value, code.
struct RiskRow {
    QString name;
    double value = 0;
    QString code;
};

// A bar width for a risk: 350 pixels for a risk of 1, halves away from zero.
int BarWidth(double risk);

// A stacked graph of up to four named segments and "기타" for the rest.
struct Graph {
    std::array<QString, 5> captions;
    std::array<double, 5> values{};
    std::array<int, 5> widths{};
    std::array<double, 5> lefts{};
    QString headline, advice, action;
    QStringList adviceLines;
};
// The factor name of a stored row: smoking ("5") as "현재흡연" / "과거흡연" by QUE041.
QString FactorName(const RiskRow& row, const QString& que041);
QString AdviceText(const QString& code, const QString& que041);
// Segment geometry: the first at `left`, each next one after the last + 1,
// widths of 550 pixels in all. Drawn from one row on.
void PlaceSegments(Graph& g, double left);
Graph CardioGraph(const QList<RiskRow>& rows, const QString& patientName, const QString& que041, double left);
// A visit without a questionnaire is not appraised: its headline says so, with
// no graph, advice or action sentence, rather than calling the examinee healthy.
Graph UnappraisedGraph(const QString& patientName);
Graph CancerGraph(const QList<RiskRow>& rows, const QString& que041, double left);

// The factor list of a cancer code "4".."8" (groups "HRD".."HRH").
QString CancerFactorList(const Result& r, const QString& code);

// ---- Assessment marks ----

// The cognitive score of QUE071: nothing when empty, "00000" or not digits.
std::optional<int> CognitiveScore(const QString& que071);
// The boxes of the appraisal pages that get "■" (label names).
QStringList AssessmentMarks(const Input& in);

}  // namespace hra
