#pragma once
// The OMR import: the export file of the optical mark reader read into rows of
// the import grid, the check that matches each record to a visit and turns the
// marks into values, and the save of measurements, derived values and
// questionnaire answers. Callable without a window: a row is the grid's cells
// of one record, column by column.
#include "records/clinical/RIMPOL00T.h"
#include "records/clinical/RIMPOLTOT.h"
#include "screens/results/ResultFiles.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace omr {

constexpr int kColumns = 301;       // the grid's columns, hidden check cells included
constexpr int kTitledColumns = 188; // columns 0 to 187 carry titles
constexpr int kFieldColumns = 251;  // a record's fields reach at most column 250
constexpr int kRecordFields = 187;  // a record carries at least the fields of columns 1 to 187

// Hidden cells the check writes and the save reads.
enum Hidden {
    kAge = 288,
    kName = 289,
    kYear = 290,
    kExmDat = 291,
    kExmSbk = 292,
    kExmTyp = 293,
    kExmKnd = 294,
    kOrdDat = 295,
    kResNo = 296,
    kName2 = 297,
    kRowNo = 298,
    kUnmatched = 299,
    kMatched = 300,
};

using Row = QStringList;  // kColumns cells

// Titles of columns 0 to 187 (column 0 "확인(0)").
QStringList ColumnTitles();

// Records of an export file: every even-numbered line, its TAB-separated
// fields trimmed, field k in column k (the text after the last TAB too). A
// record of fewer than kRecordFields fields (a file cut short or of another
// layout) or holding characters no export writes refuses the whole file
// (results::FileError naming the line); a blank line is an empty row.
QList<Row> ReadRecords(const QString& text);

// The one value the check gives a cell of a column (no conversion for columns
// that have no rule). Waist: nullopt when it is no number.
std::optional<QString> NormaliseCell(int column, const QString& value);
QString VisionValue(const QString& value);
QString UrineProtein(const QString& value);

// A value the check or the save cannot use, named by grid row and column.
struct Problem {
    int row = 0;
    int column = 0;
    QString message;
};

// Round-one visits of the examination year per examinee number.
struct Candidate {
    QString EXMDAT, EXMSBK, EXMTYP, EXMKND, ORDDAT, RESNO, PATNME;
};
using Candidates = QHash<QString, QList<Candidate>>;
// One read for all the numbers (in chunks that every engine binds).
Candidates FindRoundOneVisits(const QStringList& patnums, const QString& examYear);

// The check over rows that hold the values as loaded (row i is grid row i + 1):
// writes the matched visit into the hidden cells and normalises the marks.
// An examinee with no round-one visit of the year, or with more than one, is
// left unmatched. Stops at the first value that a rule cannot read.
struct CheckResult {
    int rows = 0;  // rows checked
    std::optional<Problem> problem;
};
using RowProgress = std::function<void(int gridRow, const Row& row)>;
CheckResult Check(QList<Row>& rows, const QString& examYear, const RowProgress& progress = {});

// Whether the save stores the row: matched, with its visit key.
bool IsStored(const Row& row);
VisitDay KeyOf(const Row& row);

// The numbers the save's rules need, of every stored row.
std::optional<Problem> ValidateForSave(const QList<Row>& rows);

// Derived values.
QString BodyMassIndex(const QString& height, const QString& weight);  // "" when not both > 0
QString ObesityClass(const QString& index);
QString BloodGroupAbo(const QString& value);
QString BloodGroupRh(const QString& value);
QString HearingAverage(const QString& a, const QString& b, const QString& c);  // "" unless all three
QString ColourVision(const QString& value);

// The item writes of a row, in order: item code, value, and whether the write
// also marks the item done with today's result date.
struct ItemWrite {
    QString code;
    QString value;
    bool progress = false;
};
QList<ItemWrite> ItemWrites(const Row& row);

// Questionnaire rows and texts.
IMPOL00TRow GeneralQuestionnaire(const Row& row, const VisitDay& key);
IMPOLTOTRow OralQuestionnaire(const Row& row, const VisitDay& key, const QString& dentist, const QString& dentistName,
                              const QString& licence);
QString OralAdvice(const QString& que311);
QString SpecialAnswerValue(const QString& cell);
// "name(75%)" per group, joined with ", ".
struct ScoreGroup {
    QString name;
    QString count;  // four times the answered questions
    QString sum;
};
QString ScoreSummary(const QList<ScoreGroup>& groups);

// Only the first answers take the special-questionnaire columns 125 to 166.
constexpr int kSpecialColumns = 42;

// The save of every stored row in one transaction: item results, consent,
// questionnaires, advice and summaries. Validates first; a problem or a
// database error writes nothing (the error reaches the caller). Returns the
// rows stored. `dentist` is the code of group "DET" of the examining dentist.
int Save(const QList<Row>& rows, const QString& today, const QString& dentist, const RowProgress& progress = {});

}  // namespace omr
