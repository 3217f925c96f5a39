#pragma once
// Statement pieces of the transmission sets: the first-round selection, the
// workplace join, the judged second round and the refusal of rows a set cannot
// read as one value.
#include "platform/db/Query.h"
#include "records/claims/IIMRESVMT.h"

namespace trans {

// The check column of a set: the code of the item that a visit holds twice where
// the set reads one value, NULL for a sound row.
inline constexpr const char* kDuplicateColumn = "CHKDUP";

// Throws a DbError naming the visit (examinee, examination date, workplace, as far
// as the set returns them) and the code of the first row the check column marks.
void refuseMarkedRows(const db::ResultSet& r);

// " WHERE A.PATNUM > ' '" and the first-round conditions of the filter on A;
// withVisitDate: the reservation date applies when given.
void addFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate);
void bindFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate);

// The workplace C of visit A (type "1"), transmitted ones only when withReqtyp.
void addWorkplace(db::Query& q, bool withReqtyp);

// The workplace's management number, SAUPNO + "0" when it has none.
QString managementNumber(const db::Dialect& d);

// " LEFT JOIN IMRESVMT <s>" on the second round of visit <a>'s checkup, received or
// judged, with a finding line of package type "01" or "11".
void addJudgedSecondRound(db::Query& q, const char* s, const char* a);

}  // namespace trans
