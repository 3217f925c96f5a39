#pragma once
// The questionnaire tabs of the workplace extract without a window: one decoding
// table per grid (grid column, header, answer column, character, coding), the
// decoder of a stored row, and the lists read into grid rows.
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace tng030 {

// Codes: code "1".."n" gives texts[n-1] ("%1" in it: the `with` answer), any
// other value `other`. Mark: "○" when the value is `when`. Stored: as written.
// LessOne: a number above 0 less one, else nothing. StoredIfAboveOne: the value
// while the number of `with` is above 1. WithWhen: the `with` answer while the
// value is `when`. CodesNamed: Codes, preceded by the `with` answer and ":" when
// one is written. CountOrPacks: the value + "개비", else `with` + "갑".
enum class Coding { Codes, Mark, Stored, LessOne, StoredIfAboveOne, WithWhen, CodesNamed, CountOrPacks };

struct Decode {
    int col = 0;
    QString header;
    QString column;
    int pos = 0;  // character of a packed answer (from 1); 0 the whole answer
    Coding coding = Coding::Stored;
    QStringList texts;
    QString other, with, when;
    QString age;  // only for an examinee of this age
};

enum class Sheet { Health, General, LifeTransition };
struct SheetLayout {
    QString table;     // IMPOL00T, IMPOL02T, IMPOL07T
    int columns = 0;   // grid columns, the seven identity columns included
    std::vector<Decode> answers;
};
const SheetLayout& LayoutOf(Sheet sheet);

using Answers = QHash<QString, QString>;
// The answer cells of a stored row, indexed by grid column (0..columns-1; the
// identity columns empty). A value that is no number where a number is counted
// leaves its cell empty.
QStringList DecodeAnswers(const SheetLayout& layout, const Answers& row, const QString& age);

// The life-transition age: the year of ORDDAT less the birth year from the
// resident number ("20" for a seventh character "3" or "4", else "19"); empty
// when either is not made of digits.
QString LifeTransitionAge(const QString& resnum, const QString& orddat);

// The grid headers of a sheet, "부서명(n)" in column 6.
QStringList SheetHeaders(Sheet sheet, int rows);

// The rows of one questionnaire list: running number, date, number, name,
// resident number, employee number, department, then the decoded answers.
struct QuestionnaireFilter {
    QString ORDDAT, ORDDT2, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
};
struct QuestionnaireRow {
    QString PATNUM, PATNME, ORDDAT;
    QStringList cells;
};
// -1 rows (none) as an empty list. Sort keys "ORD", "PNO", "PNM", "DPT".
std::vector<QuestionnaireRow> LoadQuestionnaires(Sheet sheet, const QuestionnaireFilter& f, const QString& sort,
                                                 const QString& direction);

// The sort after a header click: columns 1, 2, 3 and 6 set "ORD", "PNO", "PNM",
// "DPT" and turn the direction ("A" -> "D", else "A"); false for any other column.
bool QuestionnaireSortAfterClick(int col, QString& sort, QString& direction);

}  // namespace tng030
