#pragma once
// Changes to a visit's package lines and single items, callable without a
// window: the desk's removal of a received cancer-screening package, the bundle
// dialog's adding and removing of packages with the visit summary, and the
// switching off and on of single items. Each write runs in one transaction.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>
#include "app/kit/VisitSeen.h"
#include "platform/core/Refused.h"
#include "records/exam/RIMMAGAMT.h"
#include "screens/reception/ChargeSplit.h"
#include "screens/reception/TIMD010F1Rules.h"

namespace vpkg {

// The refusal of a change to a received visit's packages: closed for the day,
// or a paid receipt of its examination date; none when the change may go on.
std::optional<qvs::Refused> RemovalRefusal(const VisitDay& key, const QString& packageName);

// "P" + the visit's distinct package types in ascending order, "P" + the kind without lines.
QString PackageTypesText(const VisitDay& key);
// The names of the first 21 package lines without blanks, joined with "+".
QString PackageNamesText(const VisitDay& key);

// ---- Removal of a received cancer-screening package (the desk's right click) ----

struct CancerRemoval {
    qint64 package = 0, workplace = 0, insurance = 0;
    std::array<QString, 5> choices;
};
// Deletes the package's item rows of its organ (not "Y1012", not added items),
// the line and the organ's added items, sets the organ to "1", deletes the
// examination date's receipts, writes "접수취소자료" with the old amounts negated,
// recomputes the amounts from the remaining packages, stores them with the
// five choices and writes "접수자료"; then the package code and names texts.
CancerRemoval RemoveCancerPackage(const VisitDay& key, const QString& today, const QString& PKGCOD,
                                  const QString& organ);

// ---- The bundle dialog ----

// The cancer rule of the bundle dialog: a(t) the "Y1012" sum of class t, b(t)
// the others; a class "1" with a(t) becomes "2"; class "3" pays 90 %.
struct BundleCancer {
    qint64 package = 0, insurance = 0;
    std::array<QString, 5> classes;
};
BundleCancer BundleCancerAmounts(const std::vector<desk::CancerSumRow>& rows, const std::array<QString, 5>& classes,
                                 const QString& CUSTCD);

struct PackageLine {
    QString PKGCOD, PKGNME, PKGTYP, PKGAMT, CSTAMT, INSAMT, ORDTYP;
};

// What one package costs the visit when taken for a checkup kind: its items'
// list price PKGAMT and insurer's price INSAMT (the package's sums) priced as the
// visit's own split prices them. A kind of the list-price set is the
// workplace's at the list price; any other the insurer's at its price, or the
// workplace's at the list price when it bears the whole amount; the discount
// applies to the workplace's part.
desk::ChargeShares PackageCharge(const QString& kind, qint64 PKGAMT, qint64 INSAMT, const QString& round,
                                 double discountRate, bool workplacePays);
// Whether a visit's package amounts come from the charge split of its lines (not
// from the oral or cancer rules nor a workplace package group), so that a
// package's own share is PackageCharge.
bool SplitPriced(const QString& EXMKND, const QString& PKAGRP);

// The refusal of a reception whose visit orders nothing: no package line and,
// for a later round, no planned item; none when it may go on.
std::optional<qvs::Refused> NoPackageRefusal(bool hasPackage);
// Said when the package window closes on a reserved visit left without a package
// line; it names a workplace that takes no package of the visit's kind.
QString NoPackageChosen(const VisitKey& key, const QString& CUSTCD, const QString& workplaceName,
                        const QString& kindName);
struct BundleInput {
    VisitDay key;
    QString status, CUSTCD, EXAMYY, PKAGRP;
    std::array<QString, 5> classes;
    bool workplacePays = false;
    kit::VisitSeen seen;  // the visit as the window showed it: changed since, nothing is written
};
struct BundleResult {
    bool ok = true;
    QString message;   // a refusal: nothing written
    QString lastDone;  // the last line inserted or deleted, for the status bar
    std::array<QString, 5> classes;
    bool stale = false;   // refused: the visit changed since the window read it (`message`)
    kit::VisitSeen seen;  // the visit as the write left it
};
// Inserts the lines the visit does not have yet, then the summary and the customer type.
BundleResult AddPackages(const BundleInput& in, const std::vector<PackageLine>& lines);
// Deletes the lines (with a received cancer visit's item rows and added items of
// their organ), then the summary. A received visit is refused after closing or
// with a paid receipt.
BundleResult RemovePackages(const BundleInput& in, const std::vector<PackageLine>& lines);

// ---- Single items ----

struct ItemSwitch {
    bool ok = true;
    QString message;
    QStringList changed;  // item codes switched
    bool stale = false;   // refused as BundleResult::stale
    kit::VisitSeen seen;  // the visit as the switch left it
};
// Off (USETYP "N" with the reason) or on (USETYP "Y", reason empty); when an
// item changed, the visit's amounts are split again from the items in use.
ItemSwitch SwitchItems(const VisitDay& key, const QString& CUSTCD, bool paidAtDesk, bool on, const QString& reason,
                       const QStringList& codes, const kit::VisitSeen& seen = {});

}  // namespace vpkg
