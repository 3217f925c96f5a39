#pragma once
// For the finding-line record's .cpp files only: the conditions on a visit's
// examination date, the column sets the lists select and the statement lines
// they share.
#include <QString>
#include <vector>
#include "platform/db/Query.h"
#include "records/clinical/ExamDayStatements.h"

namespace judgement {

// How the key parts after PATNUM become conditions: always (an empty part binds
// NULL and matches nothing) or only when given.
enum class Parts { Fixed, Optional };

// " WHERE <alias>.PATNUM = :PATNUM" and the conditions of the other six parts of
// the key (VisitDay::cols()).
void dayConditions(db::Query& q, const QString& alias, const std::vector<db::Col>& key, Parts parts);

// The line's columns a list selects, each prefixed.
enum class Columns {
    ToRemark,     // PATNUM to REMARK (18)
    ToExamYear,   // PATNUM to EXAMYY (19)
    ToCount,      // PATNUM to JUGCNT (21)
    WithRemark2,  // PATNUM to JUGCNT and REMAK2
};
QString columns(Columns c, const QString& prefix);

// The severity key of the class column: "DX" for "D1", "CX" for "C1".
QString severityKey(const QString& column);

// The ORDER BY items of most lists, with the alias.
QString lineOrder(const QString& alias);

// The conditions of lines A on received or judged visits V examined from ORDDAT
// to ORDDT2, on their own examination date; the other parts only when given.
// The statement names "IMRESVMT V, IMJUDGMT A" in its FROM.
struct PeriodFilter {
    QString ORDDAT, ORDDT2, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, PATNUM;
};
void periodVisitConditions(db::Query& q, const PeriodFilter& f);

inline constexpr const char* kGeneralTypes = "('01', '09', '10', '11')";
inline constexpr const char* kClaimTypes = "('02', '03', '07')";

}  // namespace judgement
