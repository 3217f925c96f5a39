#pragma once
// The item-fee upload of the data conversion screen: the fee file read and
// checked whole, the fee pair of each line, and the save of the target year's
// fees. Callable without a window.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

namespace hel {

// The fee file: one item a line, fields separated by "," without quoting:
// item code, item name, fee, corporation fee, hospital item code, hospital item
// name, and the fee pair used when the hospital code is given; further fields
// are shown and not used. The first line is the title line.
struct FeeFile {
    QList<QStringList> rows;  // every line, the title line first, each field trimmed (the text after the last comma too)
    QString fault;            // why the file is refused, naming the first bad line; no rows then
};
// Decodes UTF-8 (with or without its mark), else code page 949, and checks every
// line before any is taken: no character that is no text (a binary file, another
// code), at most kFeeLineLength characters, and for every line after the title
// that names an item: the four fields up to the corporation fee (seven with a
// hospital code), an item code that fits its column and fees that are empty or
// whole numbers. A file without a line after its title is refused too.
FeeFile ReadFeeCsv(const QByteArray& bytes);
// The file read whole (a short read refused) and checked as above; the fault
// names the file when it cannot be read.
FeeFile ReadFeeFile(QFile& file);

constexpr int kFeeLineLength = 1000;

struct FeeUpdate {
    int line = 0;  // position counted from 1 at the title line
    QString code, name, fee, corporationFee;
};
struct FeeCheck {
    QString error;              // empty when the file may be saved
    QList<FeeUpdate> updates;   // every line with an item code, in file order
};
// Checks the whole upload before anything is written: the fee pair of a line
// (fields 6 and 7 when field 4 holds a hospital code, else 2 and 3; empty is 0)
// must be whole numbers for every line whose item code is one of `knownCodes`
// (the items of the target year); the first bad line is named in the error.
FeeCheck CheckFees(const QList<QStringList>& rows, const QStringList& knownCodes);
// Sets the fees of the target year's items in one transaction; returns the number of items changed.
int ApplyFees(const QString& EXAMYY, const QList<FeeUpdate>& updates, const QStringList& knownCodes);

}  // namespace hel
