#pragma once
// Statement pieces of the transmission sets: the first-round selection, the
// workplace join, the judged second round and the refusal of rows a set cannot
// read as one value.
#include "platform/db/Query.h"
#include "records/claims/IIMRESVMT.h"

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
void addWindowFrom(db::Query& q, const TransmissionFilter& f, const char* round = "1");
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

}  // namespace trans
