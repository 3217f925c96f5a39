#pragma once
// For the claim records' .cpp files: the checks and statement pieces they share.
#include <QString>
#include <initializer_list>
#include <vector>
#include "platform/db/Query.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "records/visit/VisitKey.h"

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

// What invoice T has received, `receipts` the sum over its receipts: an invoice
// issued again from another (SAVTYP "2") stands received from its making, its own
// RECAMT (or `own` column) and no receipt.
QString invoiceReceived(const QString& receipts, const char* own = "T.RECAMT");

// The kind rule on visit A's package code: a kind given is contained in it, else
// the package line given.
void packageRule(db::Query& q, const QString& kind, const char* packages);

// The lines of one claim unit (:REQKND, :REQNUM, :URQNUM) of the round given, as
// L, with their visits A that carry the line's claim number in `stamp`: the FROM
// and WHERE lines of a unit's sums, the inner joins after them to be added.
QString unitLinesFrom(const char* stamp);
QString unitLinesWhere(const char* round);

// A cancer section's share rule on visit A and its share-type column: 10 where
// the corporation pays in full, 9 where it pays nine tenths, the amounts being
// counted in tenths. A health-centre visit (a code not all blanks) goes by
// HEALTP ("Y" full), any other by the share type ("3" nine tenths).
QString shareTenths(const char* cantp);

// The tier items, claimed only as added items on a visit with the section's
// companion item, and their fixed prices for visits examined before kTierDate.
struct TierItem {
    const char* code;
    const char* fixedPrice;
};
inline constexpr TierItem kTierItems[] = {
    {"L555481", "20930"}, {"L555482", "27250"}, {"L555483", "33570"}, {"L555484", "39890"}, {"L555485", "46210"}};
inline const char* const kTierDate = "20100701";
// The price of item row B of visit A with master row M: a tier item's fixed
// price on a visit examined before kTierDate, else the master's price.
QString tierItemPrice();
// The fixed price alone: NULL for another item or a visit examined from kTierDate.
QString tierFixedPrice();
// The price of tier item row B of visit A with master row M, the add-on price
// :INSAMT (a whole number) added.
QString tierPrice(const db::Dialect& d);
// The conditions that tier item row B of visit A is claimed: an added-item row of
// the item with payer type "2" or "4", and a row of the companion item, in use or
// not, on the same visit and date.
QString tierClaimed(const db::Dialect& d, const char* companion);
// Its two conditions apart: the added-item row, and the companion item's row.
QString tierAdded(const db::Dialect& d);
QString companionOnVisit(const db::Dialect& d, const char* companion);

// The add-on price of the tier items as a whole number (db::ConversionError for
// any other text, the empty one included).
QString wholeNumber(const QString& text, const char* name);
// The exact text of a number read in units of 10^-places: no decimal point for a
// whole amount, the fraction's digits otherwise; the empty text stays empty.
QString decimalText(const QString& number, int places);
// The amount fields (AMTnnn) among the columns read, rewritten by decimalText.
void amountsAsDecimals(db::Record& r, const QStringList& columns, int places);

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

// The insurer shares of visit A's cancer package lines, a scalar subquery (NULL
// when there is none): the lines taken for a cancer-screening kind ("04", "14")
// and those of a package whose 암구분 names an organ. The cancer claim takes
// such a package on a visit of its own kind; a general claim leaves it out.
QString cancerPackagePrices();
// The same for every visit examined from :ORDDAT to :ORDDT2, as the derived table K
// of the visit key and PRICES: the lines are found through their visits' dates.
QString cancerPackagePricesOfPeriod();

// Claim units of the alias claimed (the first eight characters of REQNUM) from
// :FROM to :TO, both bound here: the exact test, and a range on REQNUM that its
// index serves.
void unitsClaimedIn(db::Query& q, const char* alias, const QString& from, const QString& to);

// The workplace E a ledger or closing row Z is reported under (Z.CUSTCD): the
// columns given ("RECNUM:RECNO2" one under another name), each empty where there
// is no such row, and the join. An invoice
// (group "2", "7", "8") is listed only under its workplace; an insurer's unit is
// listed whether or not the corporation's workplace is registered.
QString reportedColumns(const db::Dialect& d, const char* alias, std::initializer_list<const char*> columns);
void reportedUnder(db::Query& q, const char* alias);

// The ORDER BY of a ledger's sort key: the items of the choice whose key matches,
// the first one descending unless the direction is "A"; nothing for another key.
// `lead` (with its comma) comes before them.
void ledgerOrder(db::Query& q, const QString& sort, const QString& direction,
                 std::initializer_list<db::SortChoice> choices, const char* lead = "");

}  // namespace claims
