#pragma once
// Writes and reads of the two finding-pattern screens that touch several rows or
// tables, each one call in one transaction; the names their lists show, read
// once per list; the cancer-pattern import file; and the cells of their sheets.
#include "records/exam/RIMCJUGPT.h"
#include "records/master/RIMJUDGPT.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class StringGrid;

namespace fpat {

// ---- counters

// The fault of a counter row whose name holds something other than a number;
// empty when it holds a number, nothing or has no row.
QString CounterFault(const QString& group, const QString& key);

// What a new-code button proposes: the counter's last number plus one (1 with
// no row or an empty one). Nothing is written. With a counter fault the code is
// empty and `fault` says why.
struct Proposal {
    QString code;
    qint64 number = 0;
    QString fault;
};

struct Saved {
    QString code;
    bool inserted = false;
};

// ---- general finding patterns

// "J" and the number zero-padded to at least four digits.
QString PatternCode(qint64 number);
Proposal ProposePatternCode();

// Saves a pattern with its follow-up code (MANCOD, when set) attached, in one
// transaction. With `newCode` the code is drawn from the counter "JUG"/"1" in
// that transaction, passing over codes already stored, so a pattern stored
// meanwhile by another workstation is never changed; the code saved is
// returned. Without it the row is inserted when its code is missing, else
// updated. A counter fault is raised as db::DbError before anything is written.
Saved SavePattern(IMJUDGPTRow row, bool newCode);

// The names the pattern list shows, each read once per list: code-table names
// of the groups "INJ", "INK", "WOK", "MAN", "DIS", "REL" and "TAG", the current
// packages of the year and the round-1 packages (harmful factors).
class PatternNames {
public:
    explicit PatternNames(const QString& EXAMYY);
    QString code(const QString& group, const QString& code) const;
    QString package(const QString& PKGCOD) const;
    QString hazard(const QString& NOXCOD) const;

private:
    QHash<QString, QString> codes_;  // group + '\t' + code -> name
    QHash<QString, QString> packages_;
    QHash<QString, QString> hazards_;
};

// Copies the items (codes) onto every target pattern that lacks them, all in one
// transaction. Gives one status line per item inserted: the target code, a
// blank, the target name, " ==> ", the item code, a blank, the item name and
// " 자료가 등록되었습니다.".
struct BulkTarget {
    QString code;
    QString name;
};
struct BulkItem {
    QString code;
    QString name;
};
QStringList ApplyItems(const QList<BulkTarget>& targets, const QList<BulkItem>& items);

// ---- cancer finding patterns

// The counter key of an organ: the DTLTYP of its "CAN" row; "1" when the organ
// has no row or the row no type.
QString CancerCounterKey(const QString& organ);
// The organ code's first character and the number zero-padded to four digits.
QString CancerCode(const QString& organ, qint64 number);
Proposal ProposeCancerCode(const QString& organ);

struct CancerPattern {
    QString organ;  // GRPCOD
    QString code;   // JUGCOD
    QString text;   // JUGNME
    QString type;   // JUGTYP
    QString use;    // USETYP
    QString detail; // JUGTXT
};

// Saves a cancer pattern with its detail text in one transaction; with
// `newCode` its code is drawn from the organ's "JC1" counter as SavePattern does.
Saved SaveCancerPattern(CancerPattern p, bool newCode);

// Stores the detail text of one pattern: one statement, every value bound.
void WriteCancerText(const QString& GRPCOD, const QString& JUGCOD, const QString& JUGTXT);

// One line of the import file: its six fields as the file holds them (trimmed)
// and the pattern they give, "///" restored to "," in the type name, text and
// detail text, and an empty text taken from the type name.
struct ImportLine {
    QStringList fields;
    CancerPattern pattern;
};
// The three fields as the check shows them: type name, text, detail text.
QStringList CheckedFields(const ImportLine& line);

// The import file (UTF-8 when its bytes are, else code page 949): a header line,
// then one pattern a line of six comma-separated fields (organ, code, type, type
// name, text, detail text). Every line is checked before anything is used: one
// holding a character that is no text (a binary file, another code) or with
// another number of fields refuses the whole file with its line number in `fault`.
struct ImportFile {
    QStringList header;
    QList<ImportLine> lines;
    QString fault;
};
ImportFile ReadCancerImport(const QByteArray& bytes);

// Inserts the patterns that are missing (in use, with their text and type) and
// stores every line's detail text, in one transaction. Gives one status line per line.
QStringList ImportCancerPatterns(const QList<ImportLine>& lines);

// ---- sheets

struct SheetCell {
    int row = 0;  // 1-based
    int col = 0;  // 1-based
    QString text;
};

// The pattern list: the title in row 1, column 4; grid row r in sheet row r + 4,
// grid columns 0 to 15 in columns 1 to 16, then JUGCOD (17), PKGCOD (18) and
// NOXCOD (25) in columns 18, 19 and 20.
QList<SheetCell> PatternSheet(const StringGrid& grid);
// The cancer list: the title in row 1, column 4; grid columns 0 to 4 in 1 to 5.
QList<SheetCell> CancerSheet(const StringGrid& grid);
// Every cell as text; false when the workbook could not be written.
bool WriteSheet(const QString& fileName, const QList<SheetCell>& cells);

}  // namespace fpat
