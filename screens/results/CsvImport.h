#pragma once
// The one-item result conversion: a comma-separated file of visits with their
// creatinine and one further result, checked against the visits and stored
// into the item rows. Callable without a window.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "platform/core/Refused.h"

namespace csvconv {

constexpr int kFields = 11;  // columns 0 to 10
constexpr int kRequiredFields = 10;  // a visit line ends with its result; the remark may be left out
constexpr int kMark = 11;    // "◀" when the check found the visit
constexpr const char* kCreatinine = "C376002C";

using Row = QStringList;  // kFields + 1 cells

// Every line of the file, the first (the title line) included; each field
// trimmed; fields beyond the eleventh left out. A visit line of fewer than
// kRequiredFields fields or with characters no text holds refuses the whole
// file (results::FileError naming the line).
QList<Row> ReadLines(const QString& text);

// Dates without "-", the kind padded with "0" to two characters.
void ConvertRow(Row& row);

// Rows 1 on with an examinee number are converted and looked up by their visit
// key; a found visit gets the mark. A row not found keeps its mark as it was.
using RowProgress = std::function<void(int row, const Row& r)>;
void Check(QList<Row>& rows, const RowProgress& progress = {});

// Why the chosen item cannot take results ("" when it can).
std::optional<qvs::Refused> RunRefusal(const QString& code, const QString& name, const QString& resultType);

// The creatinine and the chosen item's result of every marked row, into the
// visit's item rows in use, in one transaction: a failure writes nothing.
// Returns the rows visited.
int Save(const QList<Row>& rows, const QString& itemCode, const RowProgress& progress = {});

// "N ==> r name(number) 님의YYYY-MM-DD" + tail.
QString StatusLine(int total, int row, const Row& r, const QString& tail);

}  // namespace csvconv
