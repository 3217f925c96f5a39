#pragma once
// Package rules that need no record: the amount rule and the kinds a visit is offered.
#include <QString>
#include <QStringList>

// A package's three amounts as the package screen stores them.
struct PackageAmounts {
    QString PKGAMT;  // sum of the item master's prices
    QString CSTAMT;  // workplace share: PKGAMT - INSAMT
    QString INSAMT;  // sum of the item master's corporation amounts
};

// The amount rule: the two sums of the package's items (empty counts as 0).
PackageAmounts AmountsFromSums(const QString& examSum, const QString& insuranceSum);

// The checkup kinds whose packages are offered for a visit of a kind: kind "01"
// widens to "02", and at the ages "40" and "66" also to "07" (round "1" without
// "02"). Texts compare exactly. Any other kind gives just itself.
QStringList OfferedPackageKinds(const QString& EXMKND, const QString& age, const QString& EXMSEQ);
