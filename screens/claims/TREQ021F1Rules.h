#pragma once
// The result-correction screen's header without a window: which pages the visit
// shows, and the amounts its items make up.
#include <QString>
#include <QHash>
#include <QStringList>
#include <functional>
#include "records/visit/VisitKey.h"
#include "screens/claims/ClaimAmounts.h"

namespace req021 {

// The oral page's generation: none without oral items, the older pages up to
// 2008, the adult or the school pages from 2009.
enum class OralPages { None, Older, Adult, School };

struct Pages {
    bool olderGeneral = false;  // "일반" and "생애전환기" of the years up to 2008
    bool newerGeneral = false;  // "일반" from 2009
    OralPages oral = OralPages::None;
    QString oralCaption;        // "구강" or "학생구강"
};
Pages PagesFor(int examYear, const QString& EXMKND, bool hasOralItems);

// The checkup year as a number; a text that is no whole number throws
// claimamt::AmountError with the clerk's message.
int ExamYear(const QString& EXAMYY);

struct Header {
    Pages pages;
    claimamt::Shares amounts;  // PKGAMT, CSTAMT, INSAMT of the header
};
// The oral check, the workplace's discount rate (type "1"), the charge sums and
// the second round's counted item of the visit; the stored amounts and the rate
// are read strictly (claimamt::AmountError).
Header LoadHeader(const VisitDay& day, const QString& EXAMYY, const QString& CUSTCD);
// The pages alone (the year read strictly, the oral items of the visit).
Pages LoadPages(const VisitDay& day, const QString& EXAMYY);

// ---- The result editor's Enter ----

// The results of the grid by item code (trimmed; the last row of a code counts).
using Items = QHash<QString, QString>;

// The entry checks in their order: the first failing message, or "" when all pass.
// A checked value that is no number fails its check.
QString CheckEntry(const Items& items, const QString& EXMKND);

// The lung-function verdict of the editor from "HH004", "HH005" and "HH008"; ""
// when there is none (a value missing or no number).
QString EntryLungVerdict(const Items& items);
// The hepatitis-B verdict from "C4802" and "C4812" ("POS"/"NEG" in any case read
// as "+"/"-"); "" unless both are given.
QString EntryHepatitis(const QString& antigen, const QString& antibody);

// Class look-ups of the student checkup; empty when no row.
struct EntryLookups {
    std::function<QString(const QString& sex, const QString& age, const QString& bmi)> bmiClassByAge;
    std::function<QString(const QString& sex, const QString& height, const QString& weight)> heightWeightClass;
};
struct EntryDerived {
    Items cells;             // derived item code -> the text its rows get
    QString lungCode;        // "" without a verdict
    QString hepatitis;       // "" without a verdict
    QStringList notNumbers;  // input codes whose value is no number: nothing derived from them
};
// The derived rows of one Enter. `items` has the waist already in centimetres.
EntryDerived DeriveEntry(const Items& items, const QString& sex, const QString& age, const QString& EXMKND,
                         const EntryLookups& lookups = {});

// The student checkup's class look-ups of the code table ("PER" by age, "BMI" by
// height and weight).
EntryLookups StudentLookups();

// ---- The saves of the result pages ----

// What every press writes on the visit: INSUNO, and INSTP1 "1" (직장) or "2" (의료).
struct Insurance {
    QString INSUNO, INSTP1;
};
// One row of the grid "검사결과Ⅰ".
struct ResultRow {
    QString ORDNUM, name, result, KNDTYP;
};
// The lung-function and hepatitis texts of the Enter, stored with the rows.
struct Interpretations {
    QString lungCode, lungText, lungType;
    QString hepatitis;
};
// The interpretations of an Enter: the "PFT" code row of the lung verdict (none
// without it) and the hepatitis verdict, kept for the save.
Interpretations InterpretationsOf(const EntryDerived& derived);
struct Saved {
    int rows = 0;         // item rows found and written
    int lastRow = 0;      // the place of the last one among the rows given, from 1
    QString lastName;     // the name of the last one
    claimamt::Shares amounts;
};
// "검사결과Ⅰ": the insurance fields, every row found by its order number (result
// and kind type), the interpretations ("HH006" text with its one finding row,
// "OY104" text), the visit's amounts and, on a first round, its company added
// amount; one transaction, so a failure leaves all of it as it was. An order
// number that is no number refuses the save (claimamt::AmountError) before any
// write.
Saved SaveResultRows(const VisitDay& day, const QString& EXAMYY, const QString& CUSTCD, const Insurance& insurance,
                     const std::vector<ResultRow>& rows, const Interpretations& extra);
// "검사결과Ⅱ": the insurance fields, the text result and kind type of the row
// ORDNUM, the amounts and the company added amount; one transaction. False (and
// only the insurance fields written) when the row is not found.
// A finding chosen from the pick list for the text result's item.
struct Finding {
    QString EXMCOD, JUGCOD, JUGTYP, JUGNME;
};
// The code group of an item's finding list; "" for an item without one.
QString FindingGroup(const QString& EXMCOD);
// With a finding, the item's X-ray findings are replaced by it (none when its name
// is empty) in the same transaction; "OHT01"/"OHT02" take the type from the "TPM"
// code row's DTLTXT.
bool SaveTextResult(const VisitDay& day, const QString& EXAMYY, const QString& CUSTCD, const Insurance& insurance,
                    const QString& ORDNUM, const QString& text, const QString& KNDTYP, Saved* saved = nullptr,
                    const Finding* finding = nullptr);
// "판정": the insurance fields, then PKGCOD and PKGTYP of the line JUGCOD; one
// transaction. False (insurance written) when the line is not found.
bool SaveJudgementPackage(const VisitDay& day, const Insurance& insurance, const QString& JUGCOD,
                          const QString& PKGCOD, const QString& PKGTYP);
// Only the insurance fields, for a page whose guard cell is empty.
void SaveInsurance(const VisitDay& day, const Insurance& insurance);

// ---- The grids of the result pages and of the judgement page ----

// One row of "검사결과Ⅰ" (numeric and word results) as loaded.
struct EntryRow {
    QString name, unit, range, result, side, typeName, KNDTYP, workplaceAmount, insurerAmount, mark;
    QString ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's entry rows in print order: bounds of the examinee's sex ("M" a man's),
// the age as the result of "AGE", the fasting note on the glucose name, the marks.
// A result or bound that is empty or no number gets no mark; the load goes on.
std::vector<EntryRow> LoadEntryRows(const VisitDay& day, const QString& sex, const QString& age);

// One row of "검사결과Ⅱ" (text results).
struct TextRow {
    QString name, oneLine, KNDTYP, workplaceAmount, insurerAmount;
    QString RESLT2, RESLT3, ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's text results; the score texts of "OY116" ("NOX") and "OY210" ("ORG")
// are made from the questionnaire scores and written as the items' RESLT2.
std::vector<TextRow> LoadTextRows(const VisitDay& day);

// A package's score: name, full mark and sum as read.
struct Score {
    QString name, full, sum;
};
// "name(75%), name(80.5%)"; a full mark that is no number or 0 counts 0%.
QString ScoreText(const std::vector<Score>& scores);

// One judgement line of "판정".
struct JudgementRow {
    QString PKGTYP, JUGTYP, JUGNME, JUGTXT, noxNames, workFitness, followUps, disease, related;
    QString JUGCOD, WOKCOD, DISCOD, RELCOD, PKGCOD;
};
// The visit's lines with the names of their harmful factors, follow-ups and codes
// (the three code groups read once).
std::vector<JudgementRow> LoadJudgementRows(const VisitDay& day);

// One code of the finding pick list; `stored` when the chest X-ray of the visit
// already has it.
struct FindingPick {
    QString DTLTYP, DTLNME, DTLCOD;
    bool stored = false;
};
std::vector<FindingPick> LoadFindingPicks(const QString& GRPCOD, const QString& EXMCOD, const VisitDay& day);

}  // namespace req021
