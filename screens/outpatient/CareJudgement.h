#pragma once
// The automatic judgement of the listed care visits, without a window: each visit
// judged from what the database holds (the health questionnaire, the results,
// the outpatient code table) into its onset-risk row, with a default outpatient
// row where it has none. The rules the load of a visit shares are reused; the
// batch's own differences are kept here.
#include "screens/outpatient/CareEvaluation.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace vc080 {

// What a visit is judged from.
struct JudgeInput {
    QString sex;  // "M" or "F"
    int age = 0;  // completed years at the examination date
    bool hasQuestionnaire = false;
    QString QUE011, QUE012, QUE021, QUE081;  // health-questionnaire answers as stored
    int smoking = 0;       // QUE041: 1 never, 2 current, 3 quit
    int drinkingDays = 0;  // QUE051 less one
    QString glasses;       // QUE052
    int activityScore = 0;
    ResultValues results;  // hoursAfterMeal with every "-" read as "0"
};

// The answers of a visit's IMPOL00T row, or none (`row` null). An answer the rules
// take as a number that is none (QUE041, QUE051, the three QUE061 digits, QUE052
// when used) is named in `faults`; such a visit is not judged.
void JudgeAnswersOf(const IMPOL00TRow* row, JudgeInput& in, QStringList& faults);

// One result row as read.
struct JudgeResult {
    QString EXMCOD, SLIPCD, PROTYP, RESLT1;
};
// The values the rules read: a later row of a code replaces an earlier one; an
// item of a slip beginning with "L" counts only when its PROTYP is "F"; height
// and weight to one decimal.
ResultValues JudgeResultsOf(const QList<JudgeResult>& rows);

// The counts of the judgement, a result that is empty, "0" or no number meeting
// no threshold.
RiskCounts JudgeCounts(const JudgeInput& in);

struct JudgeClasses {
    StoredClasses stored;  // RSLT11..RSLT44
    QString koshaCode, eshCode;
    QString systolicClass, diastolicClass;
};
JudgeClasses ClassifyJudgement(const JudgeInput& in, const RiskCounts& c);

// The fourteen values of the onset-risk row; the class names, the appraisal and
// the ten-year risk look the code chart up (CareChartGroups). Rows of the appraisal
// whose values are no numbers are named in `faults`.
IMORESLTRow Judge(OCSCODMTChart& chart, const JudgeInput& in, QStringList& faults);

// The outpatient row a judged visit gets when it has none.
IMOBBQMTRow DefaultOutpatientRow(const CareVisit& v, int activityScore);

// The status-bar line after a judged row.
QString JudgeProgress(int total, int number, const QString& name, const QString& PATNUM, const QString& ORDDAT);

struct JudgeRun {
    int judged = 0;
    QStringList skipped;  // "name(PATNUM) YYYY-MM-DD: reason"
};
// Judges every listed visit with an examinee number; nothing is written for a
// visit that cannot be judged. `progress` gets each judged row's line once it is
// written. The code chart is read once a run; the questionnaires and results of up
// to kKeyRowsPerStatement listed visits at once, and their rows written in one
// transaction of two statements (when it fails, each visit in a transaction of its
// own, up to one that fails, whose error the run throws).
JudgeRun JudgeVisits(const QList<ListRow>& rows, const std::function<void(const QString&)>& progress = {});
// The closing line of a run.
QString JudgeSummary(const JudgeRun& run);

}  // namespace vc080
