#pragma once
// The printed pages of the care screen, without a window: which page a print
// gives, and the result sheet made anew per print and filled from what the
// screen shows (texts by control name, the boxes, the work-fitness choice and
// the chart values).
#include "platform/report/Form.h"
#include "screens/outpatient/CareBarChart.h"
#include "screens/outpatient/CareEvaluation.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vc080 {

// What the pages take from the screen.
struct PrintSource {
    QHash<QString, QString> texts;  // labels and memos by control name
    QHash<QString, bool> checked;   // check boxes by name
    int fitness = kNone;            // the work-fitness item
    QList<ChartBar> tenYear, appraisal;  // the bars of the two charts
};

enum class PrintPage { None, WorkFitness, Evaluation, RiskFactors, TenYear, Kosha, Hra, Esh, ResultSheet };
// "결과지" (`resultSheet`) prints the result sheet whatever the tab; else the tab's page, none for
// "설문", "검사" and "결과표".
PrintPage PageToPrint(bool resultSheet, const QString& tabTitle);

// The work-fitness line with "●" at the chosen item.
QString WorkFitnessLine(int item);
// The ten management marks, "■ " for a checked box and "□ " for the others.
QStringList ManagementMarks(const QHash<QString, bool>& checked);
// The footer's location: G_LocateText1 followed by G_LocateText2.
QString LocationText();
// A memo's text as the lines it prints: trimmed, one empty line when nothing is left.
QStringList MemoLines(const QString& text);

// The two pages of the result sheet (form "TQVC082F2", report "QuickRep10").
std::unique_ptr<report::Form> MakeResultSheet();
void FillResultSheet(report::Form& form, const PrintSource& s);

}  // namespace vc080
