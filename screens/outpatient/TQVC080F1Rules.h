#pragma once
// The cardio-cerebrovascular care screen's rules without a window: the answers of
// the general and outpatient questionnaires as the controls show them and back,
// the nutrition score, the result grid with its marks and the captured result
// values, the derived measures and the composed score text of two items.
// An answer position that is missing or no digit leaves its control unanswered
// and names its column in `faults`.
#include "records/clinical/RIMOBBQMT.h"
#include "records/clinical/RIMORESLT.h"
#include "records/clinical/RIMPOL00T.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include "records/visit/VisitKey.h"

namespace vc080 {

// A radio answer: the item chosen, counted from 0; kNone when unanswered.
inline constexpr int kNone = -1;

// Answers of the general health questionnaire shown on the questionnaire pages.
struct GeneralAnswers {
    std::array<int, 7> diagnosed{{kNone, kNone, kNone, kNone, kNone, kNone, kNone}};
    std::array<int, 7> medication{{kNone, kNone, kNone, kNone, kNone, kNone, kNone}};
    std::array<int, 5> family{{kNone, kNone, kNone, kNone, kNone}};
    int hepatitisB = kNone, smoking = kNone, drinkingDays = kNone;
    QString quitYears, quitPerDay, smokeYears, smokePerDay, glasses;
    std::array<int, 3> activity{{kNone, kNone, kNone}};  // vigorous, moderate, walking
    bool diabetesInFamily = false;                     // position 4 of QUE021 is "1"
    QString familyText;                                // QUE021 as stored
};

// The outpatient answers and management choices, one field per control.
struct OutpatientAnswers {
    QString remark1, remark2, smokingRemark, drinkingRemark, activityRemark;  // QUET11..QUET61
    int pastDisease = kNone;                                                  // QUE071
    std::array<bool, 14> history{};                                           // QUE072
    QString otherDisease, pastRemark;                                         // QUE073, QUET71
    std::array<int, 4> obstetric{{kNone, kNone, kNone, kNone}};               // QUE081
    QString menopauseOther, obstetricRemark;                                  // QUE082, QUET81
    std::array<int, 11> nutrition{
        {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone}};  // QUE091
    std::array<bool, 9> workConditions{};                              // QUE101
    QString storedAdvice;                                              // RSLT03 as stored
    std::array<bool, 7> advice{};                                      // lifestyle boxes, RSLT03
    std::array<bool, 3> treatment{};                                   // RSLT04
    QString treatmentOther;                                            // RSLT05
    int fitness = kNone;                                               // JUGCOD "J0001".."J0004"
};

// The general answers of an IMPOL00T row.
GeneralAnswers DecodeGeneral(const IMPOL00TRow& row, QStringList& faults);
// The outpatient answers of an IMOBBQMT row; `nutritionFallback` is the QUEVAL of
// the visit's IMPOLL7T row of type "9", used when QUE091 is empty.
OutpatientAnswers DecodeOutpatient(const IMOBBQMTRow& row, const QString& nutritionFallback, QStringList& faults);

// The nutrition score: the points of the chosen items, 0 for an unanswered one.
int NutritionScore(const std::array<int, 11>& nutrition);
// The days of activity: item k means k days, an unanswered question 0.
int ActivityDays(const std::array<int, 3>& activity);
// The nutrition score's word: "나쁨" below 26, "보통" to 35, "양호" above.
QString NutritionName(int score);
// The status-bar line naming the answer columns that could not be read; empty for none.
QString FaultText(const QStringList& faults);

// The answer columns QUET11..JUGCOD of the row to store (texts trimmed); the key
// columns are left to the caller, JUGDAT stays empty.
IMOBBQMTRow EncodeOutpatient(const OutpatientAnswers& a, const std::array<int, 3>& activity);

// ---- Results ----

// One row of the visit's entry results as listed.
struct ResultInput {
    QString EXMCOD, EXMNME, RESLT1, RSLTYP, MALELP, MALEHP, FELELP, FELEHP;
};
struct ResultLine {
    QString name, result, reference, mark, code;
};
// The result values the evaluation reads, empty when the visit has no such row.
struct ResultValues {
    QString height, weight, storedBmi, hoursAfterMeal, glucose, totalCholesterol, hdl, triglyceride, ldl, systolic,
        diastolic, waist, creatinine, urineAlbumin, urineProtein, albuminRatio, emergingMarker, filtrationRate,
        marker2570, marker2580, marker2710, glycatedHaemoglobin, albuminCreatinine, urineCast;
};
struct ResultGrid {
    QList<ResultLine> lines;
    ResultValues values;
};
// The grid lines and the result values of the listed rows; the limits by `sex`
// ("M" the male ones, anything else the female ones); item "AGE" shows `age`.
ResultGrid BuildResultGrid(const QList<ResultInput>& rows, const QString& sex, const QString& age);
// The urine cast counts when it is a number above 2; a text that is no number does not.
bool CastCounts(const QString& urineCast);

struct Measures {
    QString height, weight, bmi;  // one decimal, shortest form; empty without a value
    QString waist, waistInches;   // empty when the waist is empty, "0" or no number
    QString pressure;             // "SBP/DBP"; empty when either is empty or "0"
};
Measures DeriveMeasures(const ResultValues& v);

// ---- Composed score text of "OY116" and "OY210" ----

struct GroupScore {
    QString name;
    double sum = 0;
    int answered = 0;
};
// "name(pct%)" joined by ", ": pct the sum over four times the answered questions,
// in percent to one decimal, shortest form.
QString ComposedScoreText(const QList<GroupScore>& groups);

// ---- Visit list ----

// The filters of a search; `partner` matches the workplaces' CSTCD3 instead of
// the visit's own workplace.
struct ListFilter {
    QString fromDate, toDate, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
    bool partner = false;
    QString sortKey = QStringLiteral("ORD"), direction = QStringLiteral("D");
};
// One listed visit with the names of its codes and of its judging doctor.
struct ListRow {
    VisitKey key;  // trimmed
    QString ORDDAT, PATNME, PKGNME, CUSTNM, DEPTNM, RESNO, PKGCOD;
    QString sbkName, typName, kndName, seqName, doctorName;
};
// The received or judged visits with a health questionnaire; the code names are
// read once for the whole list.
QList<ListRow> ListCareVisits(const ListFilter& f);
// A header click: column 1, 2, 3 sets the key "ORD", "PNO", "PNM" and flips the
// shared direction ("A" to "D", anything else to "A"); true when it did, and the
// list is then searched again. Other columns change nothing.
bool SortByHeader(int column, QString& sortKey, QString& direction);
// The row current after a search refilled the list with `rows` rows: the row
// of before, row 1 on a fresh list, the last row when the list got shorter.
int RowAfterSearch(int before, int rows);
// The first day a search reads: one examinee's visits from 365 days earlier.
QString ListFromDate(const QDate& from, const QString& PATNUM);
// The partner code a chosen workplace brings: its CSTCD3, its own code when empty.
QString PartnerCodeOf(const QString& CUSTCD);

// ---- The loaded visit and what it stores ----

// The visit of a list row: its key, examination date and resident number.
struct CareVisit {
    VisitKey key;
    QString ORDDAT, RESNO;
};

// Everything the tabs show of a visit, read and derived; the load writes nothing.
struct CareLoad {
    bool hasGeneral = false, hasOutpatient = false;
    GeneralAnswers general;
    OutpatientAnswers outpatient;
    QString physicianRemark;  // RLTTXT
    ResultGrid results;
    QString ecgText;  // RESLT2 of item "E6541"
    Measures measures;
    bool castCounts = false;
    std::array<QString, 4> sheetTexts;  // stored RLTTX1..RLTTX4, empty when none
    std::array<QString, 7> riskTexts;   // stored RESLT1..RESLT7, empty when none
    bool hasSheetRow = false, hasRiskRow = false;
    QStringList faults;  // answer columns with a missing or non-digit position
};
// `sex` "M"/"F" and `age` in completed years at the examination date.
CareLoad LoadCareVisit(const CareVisit& v, const QString& sex, const QString& age);

// What a save stores besides the questionnaire: the seven risk texts when the
// evaluation tab is shown, one guidance text (1..4) when the result sheet is.
struct CareSave {
    OutpatientAnswers answers;
    std::array<int, 3> activity{{kNone, kNone, kNone}};
    QString physicianRemark;
    std::optional<std::array<QString, 7>> riskTexts;
    int sheetNumber = 0;
    QString sheetText;
    std::optional<IMORESLTRow> onsetRisk;  // the evaluation's row, when derived
    QHash<QString, QString> composedTexts;  // item code -> RESLT2 of its row, when it has one
};
// Insert or update of IMOBBQMT with its remark, the key-only text rows when
// missing, the chosen texts and the onset-risk row, in one transaction. Returns
// true when the questionnaire row was inserted.
bool SaveCareVisit(const CareVisit& v, const CareSave& s);
// The text-result items of the visit ("T" items entered on screen) with their
// texts on one line; "OY116" and "OY210" show the score text composed from the
// special questionnaire (harmful-agent and organ groups), also put into
// `composed` by item code for the save.
struct TextResultLine {
    QString name, text;
};
QList<TextResultLine> LoadTextResults(const CareVisit& v, QHash<QString, QString>& composed);

// The finding lines of the visit, most severe first, with their agents, after-care
// names and code names.
struct FindingLine {
    QString grade, name, action, agents, fitness, afterCare, disease, related, organ;
};
QList<FindingLine> LoadFindings(const CareVisit& v);

// Removes the visit's IMOBBQMT, IMORESLT, IMOBBRMT and IMOBBRNT rows in one transaction.
void DeleteCareVisit(const CareVisit& v);

}  // namespace vc080
