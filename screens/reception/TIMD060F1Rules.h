#pragma once
// The bulk item tools of the item and result screen: the charge adjustment of a
// visit whose items changed, and the addition and removal of one item on a
// listed visit, each visit's change in one transaction.
#include "records/visit/VisitKey.h"
#include "screens/reception/ChargeSplit.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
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
    Gone,       // the visit is no longer stored: nothing written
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

// ---- Bulk results ----

// The visits with the item; with a result type "D", "W" or "T" only those whose
// item has no result yet, with an empty one all. Cell 8 holds the current result.
std::vector<VisitRow> LoadResultVisits(const ListFilter& f, const QString& EXMCOD, const QString& RSLTYP,
                                       const QString& filterType);

inline constexpr const char* kOralItem = "OY007";
inline constexpr const char* kXrayItem = "G2101";

// Twelve "Y"/"N" of the oral opinion boxes, in box order.
QString OralFlags(const std::array<bool, 12>& boxes);
// The opinion sentence of stored flags and the free text of "기타": "특이소견없음"
// when the first flag is "Y" or nothing else is said; else the names of codes
// "T02".."T11" (from `names`) of the flags set, then "기타(text)", by ", ".
QString OralSentence(const QString& QUE311, const QString& QUE312, const QHash<QString, QString>& names);

// A finding of the X-ray pick list: chosen for the save, stored on the clicked visit.
struct XrayPick {
    QString code, type, name;
    bool chosen = false, stored = false;
};
// The pick list of code group "XRA" with the findings stored on the visit.
std::vector<XrayPick> XrayPicks(const VisitDay& visit, bool visitChosen);
// The lines the memo gets for chosen findings not stored: name, "(type)" when given.
QStringList NewFindingLines(const std::vector<XrayPick>& picks);

struct BulkResult {
    QString EXMCOD, RSLTYP;
    QString result;                   // RESLT1, or the text RESLT2 for type "T"
    QString oralFlags, oralOther;     // the oral item's boxes and free text
    std::vector<XrayPick> findings;   // the X-ray item's pick list
};
// Writes the result into the visit's item row, with the oral questionnaire row
// (and the sentence as the result) or the X-ray findings, in one transaction;
// false when the visit has no row of the item in use.
bool WriteResult(const VisitDay& visit, const BulkResult& r, const QHash<QString, QString>& oralNames);
// The oral opinion names "T02".."T11" of code group "TOJ".
QHash<QString, QString> OralOpinionNames();
// The visit's oral boxes and free text; nullopt without a questionnaire row.
struct OralAnswers {
    std::array<bool, 12> boxes{};
    QString other;
};
std::optional<OralAnswers> StoredOralAnswers(const VisitDay& visit);

// ---- Visits of one examinee: items and package lines ----

// The received or judged visits of the range (of the examinee when given), with
// the shown cells of the item and package tabs.
std::vector<VisitRow> LoadDayVisits(const ListFilter& f, const QString& PATNUM);

// "low", or "low~high" for a numeric item with an upper limit.
QString ReferenceRange(const QString& low, const QString& high, const QString& RSLTYP);
struct ItemLine {
    QString name, range, shown, KNDTYP, ORDNUM, EXMCOD, stored;
};
// The visit's items in use of types "D", "W" and "T" in print order; a text
// result shown with "/" for its line breaks. sex "M" takes the male limits.
std::vector<ItemLine> VisitItems(const VisitDay& visit, const QString& sex);
// Re-tags the item's rows with the kind and rewrites the visit's amounts with
// both charge rows, in one transaction; a paid visit is refused.
ChangeOutcome RetagItem(const ListedVisit& v, const QString& EXMCOD, const QString& name, const QString& KNDTYP,
                        const QString& today);
// Deletes the visit's rows in use of these order numbers in one transaction;
// the order numbers deleted. Amounts and charge rows stay.
QStringList DeleteItemRows(const VisitDay& visit, const QStringList& ORDNUMs);

struct PackageLine {
    QString PKGCOD, PKGNME;
};
struct AddablePackage {
    QString PKGNME, PKGTYP, EXMSEQ, PKGCOD, PKGAMT, CSTAMT, INSAMT;
};
struct VisitPackageLists {
    std::vector<PackageLine> lines;
    std::vector<AddablePackage> addable;
};
VisitPackageLists LoadVisitPackages(const VisitDay& visit, const QString& EXAMYY);
enum class LineChange { Done, Unchanged, BadAmount };
// Removes the line and rebuilds the visit's package code and name in one transaction.
LineChange RemovePackageLine(const VisitDay& visit, const QString& PKGCOD);
// Adds the line unless the visit holds it and rebuilds the code and name, in one transaction.
LineChange AddPackageLine(const VisitDay& visit, const QString& EXAMYY, const AddablePackage& p);

}  // namespace imd060
