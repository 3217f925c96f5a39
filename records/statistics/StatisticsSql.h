#pragma once
// Statement pieces shared by the statistics queries: the visit filter, the joins
// of package and finding lines to their visit, the kind sets and the folds.
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <utility>
#include "platform/db/Query.h"
#include "records/visit/VisitKey.h"

namespace stats {

// Which visits a filter admits by status.
enum class Status { Examined, Due };  // "B"/"D"; anything but "C"

// The visit filter on A after the open condition: half-year and form when given,
// the round line when round is not empty, the date range, the status, the
// excluded workplaces when asked, the workplace when given, the application year.
struct VisitFilter {
    QString orddat, orddt2, exmsbk, exmtyp, custcd, examyy;
    QString round;       // a fixed round ("1", "2") or empty
    QString roundLine;   // a whole round condition line, in place of round
    QString boundRound;  // a round bound as :EXMSEQ, when not empty
    Status status = Status::Examined;
    bool excludeWorkplaces = false;
    bool withYear = true;
};
// The filter of a period, half-year, checkup form, workplace and application
// year, every other member at its default.
VisitFilter PeriodFilter(const QString& orddat, const QString& orddt2, const QString& exmsbk, const QString& exmtyp,
                         const QString& custcd, const QString& examyy);
void addVisitFilter(db::Query& q, const VisitFilter& f);
// Binds the filter's values; call once per statement (branches share them).
void bindVisitFilter(db::Query& q, const VisitFilter& f);

// "AND A.CUSTCD NOT IN (...)" for the excluded-workplace setting, its codes bound
// by name; nothing when the setting is empty.
void addExcludedWorkplaces(db::Query& q, const char* alias);

// The package-type line of a column: the kind when given, else the fixed set
// (with "10" added when flag is "10" and withFlag). Binds nothing.
QString kindLine(const QString& column, const QString& kind, const QString& flag, const char* fixedSet,
                 bool flagAddsTen);

// CASE folding a column's value: from -> to.
QString fold(const QString& column, const char* from, const char* to);
// The job type with an empty one taken as "2".
QString jobType(const db::Query& q, const QString& column);

// "NOT EXISTS" a second-round life-transition judgement of visit A's checkup.
QString noSecondRoundJudgement(const db::Query& q);

// The first character of a judgement type is "C" or "D".
QString classCOrD(const db::Query& q, const QString& column);

// The 0/1 indicators CNT<T|M|W><class> of the grade matrices, named like the
// fields; classes among C0, C1, C2, D1, D2; dAsD2: a stored "D" is class D2.
QStringList gradeIndicators(const QString& typeColumn, const QString& sexColumn, const QStringList& classes,
                            bool dAsD2);
// The sums of those indicators of Z, under their names.
QStringList gradeSums(const QStringList& classes);

// "CASE WHEN <sex> = 's' THEN <count> ELSE 0 END".
QString bySex(const QString& sexColumn, const char* sex, const QString& count);

// The finding lines A of the visits V by relation, each visit's as
// TIMJUDGMT.SelectJudgementsByRelation reads them for its examinee, kind, date and
// later-round dates: one branch per round, the first round's line in the first
// columns of each pair of `sets` and a later round's in the second, the
// re-examination rule where a later round of the visit follows, codes for
// selection only; the visit (PATNUM .. ORDDAT), GRPTYP and the pairs, grouped
// by visit, related disease, group and codes and in that order. `visits` writes
// the FROM line of V (PATNUM .. ORDDAT, ORDDT2, ORDDT3), read once for the three
// branches; `lines` are further
// conditions on A. The pair holding JUGCOD is read as it is, the others as MAX.
void relationLinesOfVisits(db::Query& q, const std::function<void(db::Query&)>& visits, const QStringList& lines,
                           std::initializer_list<std::pair<const char*, const char*>> sets);

}  // namespace stats
