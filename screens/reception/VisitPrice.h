#pragma once
// What the desk charges a visit of a split-priced kind (not oral, not cancer,
// no workplace package group), read from its rows: one rule for the reception,
// the package window, the desk's burden choice and the burden correction of the
// help menu. A reserved visit's items are priced for the burden given; a
// received one's by the burden stored on the visit (the charge statements read
// its CUSTYP), so a writer that changes the burden stores it first.
#include "records/visit/VisitKey.h"
#include "screens/reception/ReceptionAmounts.h"

#include <QString>
#include <optional>

namespace rcpt {

// The workplace's discount rate DISRAT (its type "1" row); 0 without one.
double WorkplaceDiscount(const QString& CUSTCD);

// A reserved visit: the items of its package lines (order type "1") priced for
// the burden, split with the discount rate given (desk::SplitCharges). Empty
// when no line has a priced item.
std::optional<Amounts> ReservedCharge(const VisitKey& key, double discountRate, bool workplacePays);

// A visit being received or received: its ordered items in use
// (RIMEXAMMT::SumChargesByPackageAndStatus with `StatusCode`, priced for CUSTYP
// when given, else for the visit's stored burden) by GeneralAmounts; a second
// round counts its lifestyle items itself. Empty when nothing is charged.
std::optional<Amounts> ReceivedCharge(const VisitDay& key, const QString& StatusCode, GeneralAmountInput in,
                                      const QString& CUSTYP = {});

}  // namespace rcpt
