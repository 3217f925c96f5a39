#pragma once
// For the claim records' .cpp files: the checks and statement pieces they share.
#include <QString>
#include <initializer_list>
#include <vector>
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

namespace claims {

// Converts every value of a numeric column of the table (db::ConversionError for
// an empty or non-numeric one), so that a bad amount is refused before a number is
// drawn and a lock taken.
void requireNumbers(const db::Table& table, const std::vector<db::Col>& cols);

// The claimed flag on a visit's claim number column (alias included): "Y" filled
// only, "N" empty only, anything else no condition.
void claimedFilter(db::Query& q, const char* column, const QString& claimed);

// The checkup kinds of a general or oral claim, and the package codes of each claim.
inline const char* const kGeneralKinds = "   AND A.EXMKND   IN ('01', '02', '03', '07', '09', '10')";
inline const char* const kGeneralPackages =
    "   AND (A.PKGCOD LIKE '%02%' OR A.PKGCOD LIKE '%03%' OR A.PKGCOD LIKE '%07%')";
inline const char* const kOralPackages = "   AND (A.PKGCOD LIKE '%02%' OR A.PKGCOD LIKE '%07%')";
inline const char* const kCancerPackages = "   AND (A.PKGCOD LIKE '%04%' OR A.PKGCOD LIKE '%14%')";

// The kind rule on visit A's package code: a kind given is contained in it, else
// the package line given.
void packageRule(db::Query& q, const QString& kind, const char* packages);

// "B.PATNUM = A.PATNUM AND B.EXMDAT = A.EXMDAT ..." over the six visit-key columns,
// and ORDDAT when asked: the join of a visit's row in another table.
QString sameVisit(const char* inner, const char* outer, bool withOrddat);

// Visit A's oral items of the kind types given (a list of literals, "'02', '07'")
// that have a master row M, the rows in use only when inUseOnly, the prices above 0
// only when positiveOnly: "(SELECT <select> FROM ... WHERE ...)".
QString oralItems(const char* select, const char* kindTypes, bool inUseOnly, bool positiveOnly = false);
// The oral items of every visit examined from :ORDDAT to :ORDDT2, as the derived
// table O of the visit key, ORDDAT and PRICES, their summed prices: the items are
// found through their examination-date index once for the whole period.
QString oralPricesOfPeriod(const char* kindTypes, bool inUseOnly);
// Their summed prices, a scalar subquery: NULL when there is none.
inline QString oralPrices(const char* kindTypes, bool inUseOnly, bool positiveOnly = false)
{
    return oralItems("SUM(M.INSAMT)", kindTypes, inUseOnly, positiveOnly);
}

// Claim units of the alias claimed (the first eight characters of REQNUM) from
// :FROM to :TO, both bound here: the exact test, and a range on REQNUM that its
// index serves.
void unitsClaimedIn(db::Query& q, const char* alias, const QString& from, const QString& to);

// The ORDER BY of a ledger's sort key: the items of the choice whose key matches,
// the first one descending unless the direction is "A"; nothing for another key.
// `lead` (with its comma) comes before them.
void ledgerOrder(db::Query& q, const QString& sort, const QString& direction,
                 std::initializer_list<db::SortChoice> choices, const char* lead = "");

}  // namespace claims
