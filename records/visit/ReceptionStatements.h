#pragma once
// For the visit lists' .cpp files only: the statement lines the visit lists of
// the desk, the correction tools, the exchange, the results and the statistics
// share. The visit is A, the examinee B, the workplace C.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include "platform/db/Query.h"
#include "records/visit/VisitKey.h"

namespace reception {

// "A.PATNUM, A.EXMDAT, ..." from a comma list of columns.
QString prefixed(const char* alias, const char* columns);

// The optional equalities on the four key parts after the reservation date.
void keyParts(db::Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq);
// A.ORDDAT from :ORDDAT to :ORDDT2, both bound.
void period(db::Query& q, const QString& from, const QString& to);
// "IMRESVMT A" for the FROM of a period's visits. Unless a workplace or an
// examinee narrows them, SQLite reads them by their date index: left to itself
// it starts from the workplaces and fetches each one's visits of the period, a
// third slower over a year and slower still the more workplaces there are.
QString periodSource(const db::Dialect& d, bool narrowed);
// The examinee with a resident number and the workplace row of type "1".
void examineeAndWorkplace(db::Query& q);

// The half-day split on the reception time A.ORDTIM: "AM" before the boundary,
// "PM" from it on, empty no condition (the boundary then unbound). Any other
// selector is refused with a db::DbError naming the operation, before anything runs.
void halfDay(db::Query& q, const QString& selector, const QString& boundary, const char* operation);

// A sort key's ORDER BY items for direction "A" and for any other direction.
struct SortLine {
    const char* key;
    const char* ascending;
    const char* descending;
};
// The ORDER BY of the key (compared exactly); a key that matches none adds none.
void sortBy(db::Query& q, const QString& key, const QString& direction, std::initializer_list<SortLine> lines);
// The keys by date ("ORD"), by number ("PNO": reversed, one examinee's visits by
// kind and round) and by name ("PNM") that the desk and the result lists share.
extern const SortLine kByDate;
extern const SortLine kByNumber;
extern const SortLine kByName;

// The birth year of the resident number held by `resno` as a number: the
// century its seventh character gives, then its first two characters; NULL when
// those are no digits.
QString birthYear(const db::Dialect& d, const QString& resno);

// The examinee's paid receipt days from :RECDT2 to :RECDAT (RCPDAT), the
// receipt A, grouped per kind, round and day: "SELECT <leading>" and the sums of
// the amounts and the paid cash and card, to its GROUP BY.
void receiptDays(db::Query& q, const QString& leading, const QString& patnum, const QString& recdat,
                 const QString& recdt2);

// The rows of RIMRESVMT::ListHistoryAndReceiptDays as a part of a union whose
// columns are `columns` (bare names, ORDTYP among them): each the history has is
// its own, every other empty.
void historyAlong(db::Query& q, const QStringList& columns, const QString& patnum, const QString& orddat,
                  const QString& recdt2);

}  // namespace reception
