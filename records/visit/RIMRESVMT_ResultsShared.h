#pragma once
// For the result, report, claim and closing lists of the visit record class only:
// the statement pieces they share. A is the visit, B its examinee, C the type-"1"
// row of its workplace.
#include <initializer_list>
#include "platform/db/Query.h"
#include "records/visit/ReceptionStatements.h"

namespace resultlists {

// The sort tables of the desk's lists: the ORDER BY items of a key for the
// direction "A" and for any other; a key the table lacks orders nothing.
using reception::sortBy;
using reception::SortLine;

// A key of a report sort table, whose other direction reverses only its first item.
struct FirstItemSort {
    const char* key;
    const char* items;
};
void sortFirstReversed(db::Query& q, const QString& key, const QString& direction,
                       std::initializer_list<FirstItemSort> table);

// The keys of the work lists.
using reception::kByDate;
extern const SortLine kByTime;  // "TIM": the day ascending, its times reversed
using reception::kByName;
using reception::kByNumber;

// The keys of the report lists.
extern const FirstItemSort kReportByDate;        // "ORD"
extern const FirstItemSort kReportByNumber;      // "PNO"
extern const FirstItemSort kReportByName;        // "PNM"
extern const FirstItemSort kReportByWorkplace;   // "CST"
extern const FirstItemSort kReportByDepartment;  // "DPT"

// "AND A.ORDDAT >= :ORDDAT", "AND A.ORDDAT <= :ORDDT2", both bound.
void period(db::Query& q, const QString& orddat, const QString& orddt2);
// The optional half-year division, form, kind and round of A.
void keyParts(db::Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq);

// "FROM" the visit A, its examinee B and workplace C, "WHERE" the visit of the
// examinee when given, of the optional key parts (keyParts) and of the period.
void visitsOfPeriod(db::Query& q, const QString& patnum, const QString& exmsbk, const QString& exmtyp,
                    const QString& exmknd, const QString& exmseq, const QString& orddat, const QString& orddt2);
// "FROM" the visit A, its examinee B and workplace C of a period's list. Without
// a workplace or an examinee, SQLite reads the period's visits by date
// (IMRESVMT_ORD): a list by date then sorts each day's visits only, where
// starting from each workplace in turn leaves the whole period to sort.
// `joined` ("LEFT JOIN ... ON ..." on A) follows A before the comma-joined
// tables, whose names its condition could not reach.
QString fromVisitsOfPeriod(const db::Dialect& d, const QString& custcd, const QString& patnum = {},
                           const QString& joined = {});
// A's given status, or without one received or judged ("B", "D").
void statusOrWorking(db::Query& q, const QString& status);
// "OK": A judged, "ST": A not yet judged, any other: either.
void judgedOrNot(db::Query& q, const QString& judged);

// The examinee B of A, only one with a resident number where it is required.
enum class Resident { Required, Any };
void examinee(db::Query& q, Resident resident);
// The examinee and the workplace row of type "1".
void examineeAndWorkplace(db::Query& q, Resident resident = Resident::Required);

// "AND [NOT] EXISTS (", the probe and "FROM <from>"; closed by existsEnd.
void existsBegin(db::Query& q, const char* from, bool negated = false);
void existsEnd(db::Query& q);
// "WHERE" alias z on the checkup of A (its key but the round), with round "2".
void secondRoundOf(db::Query& q, const char* z);

}  // namespace resultlists
