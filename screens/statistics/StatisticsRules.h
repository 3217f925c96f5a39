#pragma once
// What the statistics screens share: the kind label of a package code, the
// ratio, the number formats, the year check, the header sort and the after-care
// of the findings lists.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include "app/excel/ExcelExport.h"
#include "records/statistics/RIMTONGMT.h"

class StringGrid;

namespace tng {

// Which words leave the kind names of a label.
enum class KindWords {
    CheckupAndTransition,  // "검진" and "전환기"
    Checkup,               // "검진" only
};
// The label of a package code: the kind name of characters 4-5, then "+" and
// that of characters 2-3 (either alone when the other has no name), each
// without its words; empty when neither has a name.
QString KindLabel(const QString& pkgcod, const QHash<QString, QString>& kindNames, KindWords words);

// The month's visits in percent of the comparison month's, rounded half away
// from zero; "0" when the comparison month has none.
QString Ratio(qint64 visits, qint64 compareVisits);

// "8001011234567" -> "800101-1234567".
QString ResidentNumber(const QString& resno);

// A year typed by a clerk: four digits.
bool IsYear(const QString& text);
inline const QString kYearMessage = QStringLiteral("적용년도를 숫자 4자리로 입력하십시오.");

// A count or amount with a comma every three digits.
QString Commas(qint64 n);
QString Commas(const QString& text);

// Appends a value to a collected text: the first value replaces the empty text,
// every later one follows ", " (an empty later one leaves a bare ", ").
void Collect(QString& into, const QString& value);

// Row i's checkup (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND) as one text.
QString CheckupKey(const RIMTONGMT& rows, int i);

// The after-care harmful factors of the checkups of a period, read at once
// (RIMTONGMT.SelectAfterCareOfCheckups).
class AfterCare {
public:
    explicit AfterCare(const TongFilter& f);
    // The names of a checkup's rows of the round, date and line code where given,
    // each code and name once, by name and code.
    QStringList Names(const QString& checkup, const QString& round = {}, const QString& orddat = {},
                      const QString& code = {}) const;

private:
    RIMTONGMT rows_;
    QHash<QString, QList<int>> ofCheckup_;
};

// The sort of a list: key and direction ("A" ascending, else descending).
struct Sort {
    QString key = QStringLiteral("ORD");
    QString direction = QStringLiteral("D");
};
// A header click on a column with a sort key: that key, the direction flipped.
Sort SortAfterClick(const Sort& now, const QString& key);

// The cells of a grid for a sheet (app/excel).
using excel::GridSheet;

// Widens the columns whose heading text (a cell of one column in the first
// `headingRows` rows) would be cut off.
void FitHeadings(StringGrid* grid, int headingRows);

}  // namespace tng
