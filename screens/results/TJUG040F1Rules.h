#pragma once
// The life-transition judgement's rules: the advice each lifestyle tab proposes
// from the examinee's assessment, the glucose and blood-pressure proposals with
// their sentences, the finding texts and the risk sentence of the overall
// judgement, and the saves and deletes of the judgement and the prescriptions,
// each row with its long texts in one transaction.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "records/clinical/RIMJUDG7T.h"
#include "records/clinical/RIMPOLO7T.h"
#include "records/visit/VisitKey.h"
#include "screens/results/TRLT060F1Rules.h"

namespace jug040 {

// The life-transition visits of the list with, as their judgement date, that of
// their judgement row (empty without one), all read in one query.
rlt060::VisitList LoadVisitList(const rlt060::ListFilter& f);

// What a proposal sets on a tab, by control name: radio items, boxes, memo lines.
struct Proposal {
    QHash<QString, int> radios;
    QHash<QString, bool> boxes;
    QHash<QString, QStringList> memos;
};

// The proposals of the five lifestyle tabs from an assessment's answer digits
// (QUEVAL; a position that is missing or no digit counts as no answer).
Proposal SmokingProposal(const QString& queval);
Proposal AlcoholProposal(const QString& queval);
Proposal ExerciseProposal(const QString& queval);
// `from2009`: the form of examination years 2009 on (its eleventh answer unread).
Proposal NutritionProposal(const QString& queval, bool from2009);
// From the body-mass index and waist texts and the sex ("M"/"F"); an index or
// waist that is no number proposes nothing of it (`bad` set).
Proposal ObesityProposal(const QString& bmival, const QString& waist, const QString& sex, bool* bad = nullptr);

// A part of the prescription summary and the separator it takes after another.
struct SummaryPart {
    QString separator;  // "// " for a tab's first part, " - " for the exercise time and frequency
    QString text;
};
// A lifestyle tab's saved answers (ANSTYP "1".."5", long texts included) as its
// summary memo's lines and its parts of the prescription summary. A stored radio
// position that is no whole number counts as none (`bad` set).
struct SavedAdvice {
    QStringList lines;
    QList<SummaryPart> parts;
    bool bad = false;
};
SavedAdvice SummariseSaved(const IMPOLO7TRow& row);
// The summary with the parts appended: the first without its separator.
void AppendSummary(QString& summary, const QList<SummaryPart>& parts);

// A diagnosis item, the plan box (0..2) and the advice sentence (may be empty).
struct Plan {
    int diagnosis = -1;
    int box = -1;
    QString sentence;
};
// Fasting glucose, by whether the examinee takes diabetes treatment; nothing for
// an empty text, and for one that is no number (`bad` set).
std::optional<Plan> GlucosePlan(const QString& glucose, bool treated, bool* bad = nullptr);
// The blood-pressure class 0..5 of a systolic or diastolic reading; bands run up
// to their next bound, so 129.5 is still class 1. "0" is class 0; nothing for an
// empty text or one that is no number (`bad` set).
std::optional<int> SystolicClass(const QString& reading, bool* bad = nullptr);
std::optional<int> DiastolicClass(const QString& reading, bool* bad = nullptr);
// The higher class of both readings; nothing unless both have one.
std::optional<int> PressureClass(const QString& systolic, const QString& diastolic, bool* bad = nullptr);
// The plan of a pressure class, by whether the examinee takes hypertension treatment.
Plan PressurePlan(int pressureClass, bool treated);
// The glucose and pressure sentences joined by ", ".
QString AdviceText(const std::optional<Plan>& glucose, const std::optional<Plan>& pressure);

// The first-round findings: name and text of each.
struct Finding {
    QString JUGNME, JUGTXT;
};
// The three memos of the findings: the disease judgement, the findings and
// measures, the finding lines.
struct FindingTexts {
    QString jugtxt, jugtx2, jugtx6;
};
FindingTexts ComposeFindings(const QList<Finding>& findings, const QString& advice);

// The times-risk of stroke, myocardial infarction, hypertension and diabetes
// (each 1 + its accumulated factors); the sentence names those above 1.
QString RiskSentence(double stroke, double infarction, double hypertension, double diabetes);

// One lifestyle tab of a visit (kind "1".."5"): its saved answers with their
// summary, or without them the proposal from the assessment (nutrition of the
// examination year's form); the obesity tab's measurements either way.
struct AdviceTab {
    bool saved = false;
    IMPOLO7TRow row;  // the saved answers, long texts included
    SavedAdvice summary;
    Proposal proposal;
    QString HEIGHT, WEIGHT, WAISTV, BMIVAL;
    bool bad = false;  // an examination year, index or waist that is no number was left out
};
AdviceTab LoadAdvice(const VisitDay& day, const QString& kind, const QString& examYear, const QString& sex);

// The judgement tab of a visit as it is shown: the results, the proposals (or the
// saved judgement over them), the composed texts in the memos the saved judgement
// leaves empty. `age` is the examinee's age in whole years at the examination;
// `summary` the prescription summary of the lifestyle tabs.
struct OverallTab {
    QStringList depression, cognition;  // mm_rema66, mm_rema67
    QString glucose, systolic, diastolic;
    std::optional<int> bolv21, pulv21;
    bool bolv3[3] = {false, false, false};
    bool pulv3[3] = {false, false, false};
    bool saved = false;
    QString JUGTYP, MANCOD, mannme, JUGNME;
    QString discd[3];
    QString jugtxt, jugtx2, jugtx3, jugtx4, jugtx5, jugtx6;
    bool bad = false;  // a measurement, stored position or age that is no number was left out
};
OverallTab LoadOverall(const VisitDay& day, const QString& age, const QString& summary);

// What a tab's controls hold, by control name: the item of each radio group
// (none when absent), each box's tick, each edit's and memo's text.
struct TabState {
    QHash<QString, int> radios;
    QHash<QString, bool> boxes;
    QHash<QString, QString> texts;
};

// How one column of a prescription row is coded from its tab's controls.
struct AnswerField {
    enum Coding {
        Position,   // a radio group: its item + 1, "0" for none
        Flags,      // boxes in order: "Y"/"N" each
        Text,       // an edit or memo, trimmed
        TextIfBox,  // an edit or memo, trimmed, while its box (controls[1]) is ticked
        TextIfItem  // an edit, trimmed, while its radio group (controls[1]) is on `item`
    };
    QString column;
    Coding coding;
    QStringList controls;
    int item = -1;
};
// The columns of a prescription (ANSTYP "1".."5", long texts included) and the
// controls they are coded from; empty for any other type. Loading, saving and
// printing use this one table.
const QList<AnswerField>& PrescriptionFields(const QString& anstyp);
// Every control the fields of a type name, in the order of the fields.
QStringList PrescriptionControls(const QString& anstyp);
// The row a tab's state saves: the visit, ANSTYP and the coded columns; every
// other column empty.
IMPOLO7TRow PrescriptionRow(const VisitDay& day, const QString& anstyp, const TabState& s);
// The state a saved row loads: radios by their stored position (none for "0"),
// boxes by their flags ("Y" or "1"), texts only while their box or item holds.
// A stored position that is no whole number loads as none (`bad` set).
TabState StateOf(const IMPOLO7TRow& row, bool* bad = nullptr);

// The judgement row the judgement tab saves. `discd` are the three shown disease
// codes (without "DIS"); `doctor` may be empty (SaveJudgement decides then).
struct JudgementEntry {
    QString doctor, jugdat;  // jugdat "yyyyMMdd"
    std::optional<int> bolv21, pulv21;
    bool bolv3[3] = {false, false, false};
    bool pulv3[3] = {false, false, false};
    QString JUGTYP, MANCOD, JUGNME;
    QString discd[3];
    QString jugtxt, jugtx2, jugtx3, jugtx4, jugtx5;
};
IMJUDG7TRow JudgementRow(const VisitDay& day, const JudgementEntry& e);

// The place of a marked disease code: characters 4 to 6 of the code, trimmed.
QString DiseasePanelText(const QString& code);

// The answer-row topics: "1" 금연 .. "5" 비만.
QString PrescriptionName(const QString& anstyp);

struct Outcome {
    bool written = false;
    QString message;  // the notice, or why nothing was written
};
// Inserts or updates the judgement with its five long texts. An empty DOCTOR
// takes the login user only when that user is a doctor in use (code group "DOT").
Outcome SaveJudgement(IMJUDG7TRow row, const QString& loginUser);
// Inserts or updates one prescription (ANSTYP "1".."5") with its two long texts.
Outcome SavePrescription(const IMPOLO7TRow& row);
// The judgement row, where there is one.
Outcome DeleteJudgement(const VisitDay& day);
// One prescription, where there is one.
Outcome DeletePrescription(const VisitDay& day, const QString& anstyp);
// The judgement and every prescription of the visit's day.
Outcome DeleteEverything(const VisitDay& day);

}  // namespace jug040
