#pragma once
// The SQL scripts of the master tables: one file per table in LOADUP under the
// data folder, one INSERT line per row, each after a DELETE line of its key for
// the tables replaced row by row; CRLF line ends, code page 949.
#include "platform/core/SafeFile.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace sqlscript {

// A file that cannot be written, or a value the code page cannot hold.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A file not written: which and why, the system's error as detail().
    explicit ScriptError(const qvs::FileWriteFailure& f)
        : std::runtime_error(f.text().toStdString()), detail_(f.detail)
    {
    }
    QString text() const { return QString::fromStdString(what()); }
    QString detail() const { return detail_; }

private:
    QString detail_;
};

struct Table {
    QString name;             // "IMOCODMT"
    QStringList keyColumns;   // the DELETE line's key columns in order; none: no DELETE line
    QList<int> keyFields;     // for each key column, its value's position in a row
    QString end;              // ";" or empty
    QString columnList;       // non-empty: the INSERT names these columns
    QList<QStringList> rows;  // each row's INSERT values in order (audit places given as "")
    bool ownerOnly = false;   // personal data: the file is readable and writable by its owner only
};

QString DeleteLine(const Table& t, const QStringList& row);
QString InsertLine(const Table& t, const QStringList& row);

// "120 ==> 7 : 건의 자료가 처리되었습니다." with " - " + table when one is given.
QString ProgressText(int total, int done, const QString& table = {});

// LOADUP under the data folder, created when missing.
QString Folder();

// Writes the table's file; a table without rows writes nothing and keeps an
// earlier file. Every value is checked first (one the code page cannot hold is
// refused, naming the row) and the old file is replaced only by a complete one.
// progress(total, done) after each row. Returns the rows written.
int Write(const Table& t, const std::function<void(int total, int done)>& progress = {});

}  // namespace sqlscript
