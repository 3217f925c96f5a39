#pragma once
// Rules of the result notices that need no window or database: lifestyle scores
// and prescription boxes of the life-transition second round, glucose and
// blood-pressure classes, depression and cognition scales, and the grade boxes
// and lines of the first-round judgement.
#include <QString>
#include <QStringList>
#include <optional>

namespace notice {

// The lifestyle score of a topic's answer digits (QUEVAL) as the evaluation tool
// counts it: topics "1" smoking, "2" drinking, "3" exercise, "4" nutrition up to
// 2008 and "9" after; 0 for another topic.
int TopicScore(const QString& topic, const QString& queval);
// The answer row of nutrition: "4" up to 2008, "9" after.
QString NutritionAnswerType(const QString& examYear);

// The evaluation and prescription of one topic (the IMPOLO7T row's answers).
struct TopicSheet {
    QString ANS110, ANS120, ANS121, ANS122, ANS125, ANS126, ANS130, ANS150, ANS151;
    QString text;  // the topic's long text
};
// Topics "1" smoking .. "5" obesity: the boxes that get "■" and the free texts
// beside "기타" (label name -> text).
struct TopicMarks {
    QStringList boxes;
    QList<QPair<QString, QString>> texts;
};
TopicMarks LifestyleMarks(const QString& topic, const TopicSheet& s);

// The fasting glucose class: 1 below 100, 2 from 100 below 126, 3 from 126; nothing
// for an empty text or one that is no number.
std::optional<int> GlucoseClass(const QString& glucose);
// Classes "0".."5" of a systolic and a diastolic value; nothing for an empty or
// "0" value, one between two ranges, or one that is no number.
std::optional<int> SystolicClass(const QString& v);
std::optional<int> DiastolicClass(const QString& v);
// The box (1 normal, 2 pre-hypertension, 3 hypertension) of the larger class of
// both values, hypertension from class `hypertensionFrom` (the result report's
// notice 4, the judgement screen's 3); a "0" value counts as class 0; nothing
// when either is empty or no number.
std::optional<int> PressureBox(const QString& systolic, const QString& diastolic, int hypertensionFrom = 4);

// Depression of the 20 questions: digits 5, 10, 15 score 3, 2, 1 for 1, 2, 3; the
// others their value less 1.
int Depression20Score(const QString& queval);
// Depression of older examinees: one point per answer matching the scale's key.
int Depression15Score(const QString& queval);
// Sum of (digit - 1) over the digits above 0 of the first `count` positions.
int DigitSum(const QString& queval, int count);
// The box of a score: index 1, 2 or 3 by the scale's bounds.
int Depression20Box(int score);  // up to 20, 21-24, 25 and more
int Depression15Box(int score);  // up to 9, 10-11, 12 and more

// First-round judgement lines.
struct JudgementLine {
    QString JUGTYP, JUGNME, JUGTXT, RSLTYP;
};
QString NoticeLine(const JudgementLine& l);
// The grade boxes A, B, C, R, D1, D2, D (suffixes "a", "b", "c", "r", "d1", "d2",
// "d3") that the lines mark; "a" without lines.
QStringList GradeBoxes(const QList<JudgementLine>& lines);
// The older layout's boxes "a", "b", "c", "r1", "r2", "d1", "d2".
QStringList OlderGradeBoxes(const QList<JudgementLine>& lines);

// "유" unless the answer is one of the no-disease texts, "무" for them.
QString HistoryFlag(const QString& answer, bool older);

}  // namespace notice
