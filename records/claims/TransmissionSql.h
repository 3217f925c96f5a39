#pragma once
// Statement pieces of the transmission sets: the first-round selection, the
// workplace join, the judged second round and the refusal of rows a set cannot
// read as one value.
#include "platform/db/Query.h"
#include "records/claims/IIMRESVMT.h"

#include <QHash>
#include <QSet>

#include <deque>
#include <functional>
#include <initializer_list>
#include <vector>

namespace trans {

// The check column of a set: NULL for a sound row, else what the database could
// not read as one value: "DUP:<item>" an item held twice where one fee is read,
// "SEX" a seventh resident-number character that is no digit, "NUM:<item>" a
// result that is no number, "LIM:<item>" a reference limit that is no number,
// "SIZ" a workplace size type that is no number, "MEA" a noise value that is no
// number, "IND" industry codes of one prefix that name two industry groups.
inline constexpr const char* kCheckColumn = "CHKBAD";

// Throws a DbError naming the visit (examinee, examination date, workplace, as far
// as the set returns them) and the fault of the first row the check column marks.
void refuseMarkedRows(const db::ResultSet& r);

// " WHERE <a>.PATNUM > ' '" and the first-round conditions of the filter on <a>;
// withVisitDate: the reservation date applies when given.
// round: the round the selection takes in place of the first ("2" for the
// re-examinations of the judgement set).
void addFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate, const char* a = "A",
                    const char* round = "1");
void bindFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate);

// The workplace C of visit A (type "1"), transmitted ones only when withReqtyp.
void addWorkplace(db::Query& q, bool withReqtyp);

// "FROM (...) Z, IMRESVMT A": the two-round window of the filter's first rounds,
// A the first round and its judged second round; the workplace C of A is joined
// under the transmitted-workplace conditions. The statement goes on with ", ..."
// tables and then windowConditions.
void addWindowFrom(db::Query& q, const TransmissionFilter& f);
void addWindowConditions(db::Query& q);

// The sex digit of resident number <resno>: the limit column of women for an even
// digit, of men otherwise (also for a number shorter than seven).
QString limitOfSex(const db::Dialect& d, const QString& resno, const QString& male, const QString& female);
// The check of that digit: true when there is a seventh character that is no digit.
QString sexDigitBad(const db::Dialect& d, const QString& resno);

// The workplace's management number, SAUPNO + "0" when it has none.
QString managementNumber(const db::Dialect& d);

// " LEFT JOIN IMRESVMT <s>" on the second round of visit <a>'s checkup, received or
// judged, with a finding line of package type "01" or "11".
void addJudgedSecondRound(db::Query& q, const char* s, const char* a);

// ---- Rows judged in the program ----
// A set whose rows need conversions the statement would repeat per row (limits
// of the examinee's sex, numbers read from text) reads them as stored and makes
// its columns here, once per row; it orders them and keeps each row once there too.

// Cell `col` of row `row`: a null view for NULL.
QByteArrayView cellOf(const db::ResultSet& r, int col, int row);
// Appends a cell as cellOf gives it: NULL for a null view.
inline void appendCell(db::ResultSet& out, QByteArrayView cell)
{
    out.appendUtf8(cell.isNull() ? nullptr : cell.data(), cell.size());
}
// "x > ' '" of the statements in byte order: neither empty nor one blank, nor below it.
bool aboveBlank(QByteArrayView text);
bool sameText(QByteArrayView a, QByteArrayView b);  // NULL equals NULL only
// The seventh character of a resident number, empty when it is shorter; whether
// it marks a woman (an even digit) and whether it is no digit at all.
QByteArrayView sexCharacter(QByteArrayView resno);
bool womanDigit(QByteArrayView c);
bool sexCharacterBad(QByteArrayView c);

// A number item's reference limits for the examinee's sex, from the four columns
// starting at `maleLow` (men's low and high, then women's): as stored and as read.
struct SexLimits {
    QByteArrayView low, high;
    double lo = 0, hi = 0;
    bool lowRead = false, highRead = false;
    // A limit is written but is no number ("LIM:<item>").
    bool unreadable() const;
};
SexLimits sexLimits(const db::ResultSet& r, int row, bool woman, int maleLow);
// A check-column text: `what` followed by the item code, kept in `kept`.
QByteArrayView itemFault(std::deque<QByteArray>& kept, const char* what, QByteArrayView item);

// A key of texts: each one's length before it, so that equal keys hold equal
// texts. False (and no key) where a part is NULL, which an equality never matches.
bool makeKey(QByteArray& key, std::initializer_list<QByteArrayView> parts);

// read(year) for each year the parts' columns `yearColumns` hold that `years`
// does not (read adds it there).
void readNewYears(const std::vector<db::ResultSet>& parts, std::initializer_list<int> yearColumns,
                  const QSet<QByteArray>& years, const std::function<void(const QString& year)>& read);

// The item master's rows (QVSITEMT) with an insurance code, of the years read,
// found by year and item: a set looks each of its item rows up here once, where
// a plan that estimates one row for a visit's item rows looks each up in an
// index per row.
class CodedItems {
public:
    // The columns of a row found.
    enum Column { EXMNME, EXMNMK, NATAMT, INSCOD, RSLTYP, INSCD2, RLTCOD, MALELP, MALEHP, FELELP, FELEHP };
    struct Found {
        const db::ResultSet* set = nullptr;
        int row = -1;
        explicit operator bool() const { return set != nullptr; }
        QByteArrayView operator[](Column c) const;
    };

    void read(const QString& year);
    void readYearsOf(const std::vector<db::ResultSet>& parts, std::initializer_list<int> yearColumns)
    {
        readNewYears(parts, yearColumns, years_, [this](const QString& year) { read(year); });
    }
    // key: a buffer of the caller's thread.
    Found find(QByteArray& key, QByteArrayView year, QByteArrayView item) const;

private:
    QSet<QByteArray> years_;
    std::deque<db::ResultSet> sets_;
    QHash<QByteArray, Found> rows_;
};

// The rows of a statement over the period from..to, read in parts of it at once
// (db::periodParts, each on connections of its own; one part for a short period
// or inside a transaction): read(from, to) runs it for one part on its thread.
// Each part's rows as read, earliest part first.
std::vector<db::ResultSet> readInParts(
    const QString& from, const QString& to,
    const std::function<db::ResultSet(const QString& from, const QString& to)>& read);

// The rows of the parts in the order of the columns `order` (byte order, NULL
// last), then as read, part after part; `make` gives each row's cells under
// `names` (views into its part, text literals or texts it keeps in `kept`). A row
// whose cells all equal those of an earlier row is left out: rows that can be
// equal must be equal in `order` too.
using MakeCells =
    std::function<void(const db::ResultSet& r, int row, QByteArrayView* cells, std::deque<QByteArray>& kept)>;
db::ResultSet orderedOnce(const std::vector<db::ResultSet>& parts, const std::vector<int>& order,
                          const QStringList& names, const MakeCells& make);

// The rows of the parts in the order of the columns `order` (byte order, NULL
// last), which names every column but the `highest` ones: rows equal in `order`
// become one, holding the highest text of each `highest` column (NULL below any).
db::ResultSet groupedOnce(const std::vector<db::ResultSet>& parts, const std::vector<int>& order,
                          const std::vector<int>& highest);

}  // namespace trans
