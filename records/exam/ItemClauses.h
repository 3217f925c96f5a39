#pragma once
// For the exam records' .cpp files only: statement clauses that the item rows, the
// planned and added items and the laboratory rows share (the visit key without
// the examination date, sort selectors, the charge groups of a fee sum, the
// judgement rule tests).
#include <QString>
#include <initializer_list>
#include <vector>
#include "platform/db/Query.h"
#include "records/exam/ExamStatements.h"
#include "records/exam/ListPriceKinds.h"
#include "records/visit/VisitKey.h"

namespace exam {

// " WHERE <alias>.PATNUM = :PATNUM" and the five parts after it (ORDDAT not).
void visitConditions(db::Query& q, const QString& alias, const VisitKey& k, Parts parts);
// The six visit-key columns for where() with EXMCOD.
std::vector<db::Col> visitItemCols(const VisitKey& k, const QString& exmcod);
// " WHERE" on the visit's six columns and on EXMCOD when one is given: the rows of
// one item of the visit, or all of them.
void whereVisitItemGiven(db::Query& q, const VisitKey& k, const QString& exmcod);
// The visit A of the examinee, form and workplace when given, joined to its
// examinee B and to the type-"1" row C of its workplace.
void visitExamineeWorkplace(db::Query& q, const QString& patnum, const QString& exmtyp, const QString& custcd);

// The ORDER BY of the sort key's choice, its first item descending unless the
// direction is "A" (the others always ascending); a key without a choice orders
// nothing.
void orderBySelector(db::Query& q, const QString& key, const QString& direction,
                     std::initializer_list<db::SortChoice> choices);

// The code an item is charged as: a few codes count as another item's.
QString chargedCode(const QString& column);

// The charge group of a priced item Z (Z.EXMCOD its charged code, Z.EXMKND its
// kind type): the oral examination and counselling codes have groups of their
// own; every other item counts in "EXMSUM".
inline constexpr const char* kChargeGroup =
    "CASE WHEN Z.EXMCOD IN ('OY001', 'Y0008') AND Z.EXMKND IN ('15', '99') THEN 'OY211'"
    " WHEN Z.EXMCOD IN ('OY001', 'Y0008', 'Y1009', 'Y1010') THEN 'OY001'"
    " WHEN Z.EXMCOD IN ('OY211', 'Y1008') THEN 'OY211'"
    " WHEN Z.EXMCOD IN ('OY0004', 'Y1011') THEN 'OY0004'"
    " WHEN Z.EXMCOD = 'OY007' THEN 'OY007'"
    " WHEN Z.EXMCOD = 'OY0071' THEN 'OY0071'"
    " ELSE 'EXMSUM' END";

// A word result as the rules write it: upper-cased and looked up ("양성", "POS" ...
// as "+", "음성", "NEG" ... as "-"); any other result as stored.
QString wordForm(const QString& result);

// The rule B's lower limit <= result <= its upper limit for the sex bound as
// :SEXTYP ("M" the men's limits, any other the women's), both limits included.
// A result or limit that is no number takes no part: it matches nothing and
// never fails the statement.
void withinLimits(db::Query& q, const QString& result);

}  // namespace exam
