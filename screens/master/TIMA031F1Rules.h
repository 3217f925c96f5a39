#pragma once
// Writes of the package screen that touch several rows or tables, each one call
// in one transaction, and the rows of its four table scripts.
#include "app/common/SqlScript.h"
#include "records/master/RIMPAKGMT.h"

#include <QList>
#include <QPair>
#include <QString>

namespace ima031 {

// "P" and the number zero-padded to at least four digits.
QString PackageCode(qint64 number);
// The code the new-code button proposes: the counter "PKG"/"1" plus one. Nothing is written.
QString ProposedPackageCode();

struct SavedPackage {
    QString code;
    bool inserted = false;
};

// Saves a package row. With `newCode` the code is drawn from the counter
// "PKG"/"1" in the insert's transaction, passing over codes the year and round
// already hold, so a package stored meanwhile by another workstation is never
// changed; the code inserted is returned. Without it the row is inserted when
// its key is missing, else updated.
SavedPackage SavePackage(IMPAKGMTRow row, bool newCode);

// The first of the values code page 949 cannot hold; empty when all fit.
QString FirstUnfitText(const QStringList& values);

// Removes a package of a round with its items of every round, its kind
// assignments and its target organs ("NTG" tags), all or nothing.
void DeletePackage(const QString& EXAMYY, const QString& EXMSEQ, const QString& PKGCOD);

// One marked item of a package: its round and item code.
using PackageItemKey = QPair<QString, QString>;

// Moves items of a package to another round, all or none. An item the package
// already holds in that round refuses the whole move: its code comes back and
// nothing moves. Empty when moved.
QString MoveItemsToRound(const QString& EXAMYY, const QString& PKGCOD, const QList<PackageItemKey>& items,
                         const QString& newRound);

// The number of a package's items of rounds 1 and 2 as the lists count them
// (items with an item-master row and an "EPG" print group); "" for none.
QString ItemCountText(const QString& EXAMYY, const QString& PKGCOD);

// The four scripts of a year, in the order they are written.
sqlscript::Table PackageTagScript(const QString& EXAMYY);
sqlscript::Table PackageScript(const QString& EXAMYY);
sqlscript::Table PackageItemScript(const QString& EXAMYY);
sqlscript::Table PackageKindScript(const QString& EXAMYY);

}  // namespace ima031
