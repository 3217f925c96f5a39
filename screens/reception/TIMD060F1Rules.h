#pragma once
// The bulk item tools of the item and result screen: the charge adjustment of a
// visit whose items changed, and the addition and removal of one item on a
// listed visit, each visit's change in one transaction.
#include "records/visit/VisitKey.h"
#include "screens/reception/ChargeSplit.h"
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace imd060 {

// One charge group of a visit's priced items: list-price and insurance sums.
using ChargeGroupSum = desk::BillingLine;

struct VisitAmounts {
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0;
    friend bool operator==(const VisitAmounts&, const VisitAmounts&) = default;
};

// The recomputed amounts from the group sums. basicItem: the change adds the
// primary-checkup item "Y0008", so every group counts as basic; workplacePays:
// CUSTYP "Y"; paidAtDesk: RCPTYP "Y" (no discount, no workplace share).
VisitAmounts AdjustedAmounts(const std::vector<ChargeGroupSum>& sums, bool basicItem, bool workplacePays,
                             bool paidAtDesk, double discountRate);

// What a bulk change reads of one listed visit.
struct ListedVisit {
    VisitDay key;
    QString PATNME, INSUNO, PKGCOD, PKGNME, CUSTCD, STATUS, CUSTYP, PKAGRP, EXAMYY, RCPTYP;
    QString PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT, IADAMT;  // as listed; blank is 0
};

// The filters of the visit lists.
struct ListFilter {
    QString from, to;  // "YYYYMMDD"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
};
// A listed visit with the shown cells of its row (cell 0, the running number,
// is the grid's; cell 14, the remark, empty).
struct VisitRow {
    ListedVisit visit;
    QStringList cells;
};
enum class ItemList { Without, With };
// The received or judged visits of the range without the item (those to add
// it to) or with it (those to remove it from).
std::vector<VisitRow> LoadItemVisits(const ListFilter& f, const QString& EXMCOD, ItemList which);

// The visit's new amounts: its workplace's package group prices when it has a
// group (0 when the group row is missing), else its items' charge sums.
VisitAmounts AdjustCharges(const ListedVisit& v, double discountRate, bool basicItem);

// The workplace's discount rate DISRAT (0 when the workplace is not found).
double DiscountRate(const QString& CUSTCD);

// The item chosen for the run, with its room and slip of the current year.
struct ChosenItem {
    QString EXMCOD, name, RSLTYP;
    QString KNDTYP;  // the kind type written into a new item row
    QString ROOMCD, SLIPCD;
};
ChosenItem ItemOfYear(const QString& EXMCOD, const QString& name, const QString& RSLTYP, const QString& KNDTYP,
                      const QString& today);

enum class VisitChange {
    Changed,    // charge rows and amounts written
    Paid,       // a receipt on the examination date: nothing written
    BadAmount,  // a listed amount is no number: nothing written
};
struct ChangeOutcome {
    VisitChange result = VisitChange::Changed;
    bool itemTouched = false;  // the item row was inserted or deleted
    VisitAmounts amounts;      // the new amounts
    QString message;           // the refusal's text
};

inline constexpr const char* kPaidRemark = "수납내역이 있습니다";

// Adds the item to the visit unless it holds it already; both charge rows and
// the amounts are written either way.
ChangeOutcome AddItem(const ListedVisit& v, const ChosenItem& item, const QString& today);
// Removes every row of the item from the visit's examination date; the charge
// rows and the amounts are written whether it had the item or not.
ChangeOutcome RemoveItem(const ListedVisit& v, const ChosenItem& item, const QString& today);

}  // namespace imd060
