#pragma once
// The cancer-screening result entry screen's reads without a window: the visit
// list with its names, marks and counts, the two result grids of a visit and the
// title of the list's sheet.
#include "records/clinical/Findings.h"
#include <QString>
#include <algorithm>
#include <vector>

namespace rlt014 {


// The list's filters as the strip holds them; an empty one sets no condition.
// `from` is already widened for one examinee's list (kit::VisitListPeriod).
struct VisitFilter {
    QString from, to, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGTYP;
    QString sortKey = QStringLiteral("ORD"), sortDirection = QStringLiteral("D");
};

// One listed visit: what its row shows and what it carries unseen.
struct ListedVisit {
    VisitDay key;
    QString PATNME, requested, sbkName, typName, kindNames, seqName, PKGNME, CUSTNM;
    QString missingMark, openMark;  // "◀" or ""
    QString STATUS, RESNO, JUGTYP, CONTYP, RSLTYP, PKGCOD, EXAMYY, PRNDAT, JUGDAT, JUGDOT;
};

struct VisitList {
    std::vector<ListedVisit> rows;
    int requested = 0, waiting = 0;
};
// Received or judged visits of the filter, code names read once and the
// missing-results marks in one query.
VisitList ListVisits(const VisitFilter& f);

// The two marks of a visit from its item codes still without a result: the first
// as the result entry's mark; the second also when nothing is missing. Only a
// visit whose result check is open (RSLTYP "N") carries marks.
struct Marks {
    QString missing, open;
};
Marks MarksOf(const QString& RSLTYP, const QStringList& missingCodes);

// One row of the number-and-word grid.
struct ResultLine {
    QString name, unit, range, shown, word, typeWord, mark;
    QString ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's number and word items with the bounds of the sex shown ("M" for
// a man, anything else a woman's); "AGE" shows the age given.
std::vector<ResultLine> ResultLines(const VisitDay& v, const QString& sex, const QString& age);

// One row of the text grid.
struct TextLine {
    QString name, text, remark;
    QString ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's text items; the questionnaire-score items computed afresh and
// stored only when changed, never on a judged visit.
std::vector<TextLine> TextLines(const VisitDay& v);

// The sheet's title: period, the four chosen filter names, the workplace.
QString SheetTitle(const QString& from, const QString& to, const QString& sbk, const QString& typ,
                   const QString& knd, const QString& seq, const QString& workplace);

}  // namespace rlt014

#include "screens/results/ResultEntry.h"
#include "screens/results/TRLT011F1Rules.h"
#include <optional>

namespace rlt014 {

// ---- Key entry on the number grid ----

// One Enter: the first failed limit in `message` (nothing else then), else the
// derived values written into every row of their code, the waist in centimetres
// when it was typed in inches, and the two interpretations. "HA007" is never
// derived here, so an entered value stays; a value that is no number derives
// nothing and is named in `notNumbers`.
struct Entered {
    QString message;
    std::optional<QString> waist;
    rlt011::Items cells;
    QString lungCode, hepatitis;
    QStringList notNumbers;
};
Entered Enter(rlt011::Items items, const QString& sex, const QString& age, const QString& EXMKND);
// The lung pattern's name and type from code group "PFT", with the hepatitis text;
// an unknown pattern writes no lung text.
rlt011::Interpretations InterpretationsOf(const Entered& e);

// The value list of a blood-group item ("ABO", "RHT"), "" for others.
QString ValueGroupOf(const QString& EXMCOD);
// The finding list of a text item, "" when it has none.
QString FindingGroupOf(const QString& EXMCOD, const QString& EXMKND);

// One row of a pick list: a code of the group, marked when already stored.
struct PickLine {
    QString DTLTYP, DTLNME, DTLCOD, DTLTXT;
    bool stored = false;
};
// The group's codes by sequence; for "G2101" the findings the visit holds marked.
std::vector<PickLine> PickLines(const QString& group, const QString& EXMCOD, const VisitDay& v);

enum class Picked { Done, Judged, Missing };
// A finding picked for a text item: the item's earlier finding rows replaced by this
// one (none on kind "08" or without a code), then the item's text, in one
// transaction; refused on a judged or gone visit.
Picked PickFinding(const VisitDay& v, const QString& ORDNUM, const QString& EXMCOD, const PickLine& finding,
                   const QString& text);

// "일괄저장": every text item's stored text, or its default when it has none
// ("정상" with the finding "E01" for "E6541", nothing for the reading and score
// items, "특이소견없음" for the others), in one transaction. Returns the rows
// written, -1 on a judged or gone visit (nothing written then).
QString DefaultText(const QString& EXMCOD);
int SaveAllTexts(const VisitDay& v, const std::vector<TextLine>& lines);

// ---- Buttons ----

enum class Tab { ResultsOne, ResultsTwo, Questionnaire, Organ };
struct Buttons {
    bool update = false, remove = false, insert = false, insertShown = false, quesav = false;
};
// What a tab lets the user do: nothing without a chosen visit; the writes only on
// a received ("B") visit, on every tab.
Buttons TabButtons(Tab tab, const QString& STATUS, bool chosen);
// After choosing a visit: "일괄의뢰", "판정의뢰", "의뢰취소" and "수정".
struct Chosen {
    bool all = false, request = false, cancel = false, update = false;
};
Chosen ChosenButtons(const QString& STATUS, const QString& JUGTYP, const QString& missingMark);

// The result check of the visit (RSLTYP "Y" set, "N" withdrawn); false when the
// visit is gone.
bool SetResultCheck(const VisitDay& v, const QString& RSLTYP);

// ---- The visit's organs, laboratory panel and advice ----

// The organ tabs of the visit's packages: order types "1" .. "5" present.
QList<int> OrganTabs(const VisitDay& v);

struct LabLine {
    QString EXMCOD, name, result, range, unit, word, mark;
};
// The items of the organ's order type with their results and bounds of the sex.
std::vector<LabLine> LabLines(const VisitDay& v, const QString& ORDTYP, const QString& sex);

struct AdviceLine {
    QString typeName, name, text, GRPCOD, JUGCOD, JUGTYP, USETYP;
};
// The cancer patterns of the organ group, of one judgement type or all.
std::vector<AdviceLine> AdviceLines(const QString& group, const QString& JUGTYP);

// ---- Questionnaire ----

// A quick-entry number: the item chosen, none to leave the choice, or not a number.
struct Quick {
    bool number = true;
    std::optional<int> item;
};
// `emptyMeans` the number an empty text stands for (0: leaves the choice);
// `fromZero` counts items from 0, else from 1; the item is kept within the group.
Quick QuickItem(const QString& text, int emptyMeans, bool fromZero, int items);

enum class Copied { Done, NoEarlier, Unreadable, Judged };
struct Copy {
    Copied result = Copied::NoEarlier;
    QString earlier;  // "YYYYMMDD"
};
// "이전문진": the visit's latest earlier questionnaire written as the current one,
// in one transaction; refused on a judged visit.
Copy CopyEarlierQuestionnaire(const VisitDay& v);

}  // namespace rlt014
