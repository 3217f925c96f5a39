#pragma once
// The printed pages of the care screen, without a window: which page a print
// gives, and the result sheet made anew per print and filled from what the
// screen shows (texts by control name, the boxes, the work-fitness choice and
// the chart values).
#include "platform/report/Form.h"
#include "screens/outpatient/CareBarChart.h"
#include "screens/outpatient/CareEvaluation.h"
#include <QFont>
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
    // The lines of a memo as the screen shows it, each wrapped piece a line of its own;
    // a memo not named here counts its text's lines.
    QHash<QString, QStringList> lines;
    QHash<QString, bool> visible;  // the factor panels' own visible flags
    QString examined;              // the loaded visit's ORDDAT "YYYYMMDD"
    QString doctor;                // the judging doctor of the current list row
    QStringList memoLines(const QString& memo) const;
};

// The lines a memo of that font and width shows for the text.
QStringList WrapLines(const QString& text, const QFont& font, int width);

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

// The page of a tab, made anew per print and filled from the screen; none for PrintPage::None
// and the result sheet.
std::unique_ptr<report::Form> MakeTabPage(PrintPage page);
void FillTabPage(report::Form& form, PrintPage page, const PrintSource& s);

// The evaluation page's lipid and diabetes sections by the lines n of their text:
// 13 x n + 45 when above the fixed band height, else the fixed heights.
struct SectionHeights {
    double band, memo, frame;
};
SectionHeights LipidSection(int lines);
SectionHeights DiabetesSection(int lines);
// A risk list split over its box: fewer than 7 lines all left, else 7 left and up to 7 right.
std::pair<QStringList, QStringList> SplitRiskList(const QStringList& lines);

// ---- Picture pages ----

// The folder of the guidance pictures: G_PictureDir, else "picture" under the data folder.
QString PictureDir();
// A picture of that folder; the file name may begin with "\\" or "/".
QString PicturePath(const QString& file);

// The treatment-flow picture a view button shows: its page (1 or 2; 0 for no such
// button), file and, on page 2, the picture's left.
struct FlowPicture {
    int page = 0;
    QString file;
    double left = 200;
};
FlowPicture FlowPictureOf(const QString& button);
// The flow page (form "TQVC083F1") with its picture.
std::unique_ptr<report::Form> MakeFlowPage(const FlowPicture& p);

// The lifestyle guidance n (1..5): its title and pictures, one printed page each.
struct LifestyleGuide {
    QString title;
    QStringList files;
};
LifestyleGuide LifestyleGuideOf(int n);
// The guidance page (form "TQVC084F1", report "QuickRep<n>").
std::unique_ptr<report::Form> MakeLifestylePage(int n);

// The guideline glyph of an inner tab of the result sheet (0..3).
QString GuidelineGlyph(int innerTab);

}  // namespace vc080
