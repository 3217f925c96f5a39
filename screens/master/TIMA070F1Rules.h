#pragma once
// Rules and writes of the workplace package screen: the computed price of a
// package group, the amounts of a workplace's contract packages, its groups
// with their counter and its yearly extra amounts, each write one call in one
// transaction.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace ima070 {

// An amount typed or stored on this screen, read by the one reader (fmt::Amount)
// in whole won: a fraction is no amount here, nor a text that is no number;
// empty, and "-" or "." alone on the way to a number, are 0.
std::optional<qint64> ParseAmount(const QString& text);

// One row of the group's item sums: the class code with its company and
// corporation sums.
struct ClassSum {
    QString code;
    QString companyAmount;
    QString corporationAmount;
};

struct GroupAmounts {
    qint64 company = 0;      // the workplace amount
    qint64 corporation = 0;  // the corporation amount
    qint64 total() const { return company + corporation; }
};

// The price of a group from its class sums and the workplace's discount rate
// (a percentage of the company amount); both amounts rounded to whole tens. The
// desk's split of a first-round visit with the oral pair as ordinary items
// (desk::SplitChargesOralAsOrdinary), the workplace taking no corporation share.
GroupAmounts ComputeGroupAmounts(const QList<ClassSum>& sums, double discountRate);
// The same from the database: the workplace's rate and the group's item sums
// of the year (round-one items).
GroupAmounts ReadGroupAmounts(const QString& CUSTCD, const QString& GRPCOD, const QString& EXAMYY);

// One contracted package as the amount grid holds it.
struct ContractAmounts {
    QString EXMSEQ, PKGCOD, PKGNME, STADAT;
    QString PKGAMT, INSAMT, CSTAMT;  // as typed, "," allowed
    QString PKGTYP;
};

struct StoredAmounts {
    QString problem;      // a refused row, nothing written
    QStringList written;  // the status text of each row written
};

// Writes the amounts of every row that is still stored, all rows or none; an
// amount that is no number refuses the whole walk before anything is written.
// A database failure throws db::DbError and leaves every row as it was.
StoredAmounts StoreContractAmounts(const QString& CUSTCD, const QString& EXMKND, const QList<ContractAmounts>& rows);

struct SavedGroup {
    QString code;
    bool inserted = false;
};

// Saves a package group. A code equal to `proposedCode` is drawn afresh from
// the workplace's counter in the insert's transaction (the group and the
// counter written together), so a group another workstation stored meanwhile
// is never changed; any other code is inserted as typed when new, else updated.
SavedGroup SaveGroup(const QString& CUSTCD, const QString& code, const QString& name, qint64 packageAmount,
                     qint64 workplaceAmount, const QString& proposedCode);

// The number the new-code button proposes: the workplace's counter plus one.
qint64 ProposedGroupNumber(const QString& CUSTCD);
// "P" and the number filled with zeros to four digits.
QString GroupCode(qint64 number);

// Removes a group with all its members, in one transaction.
void DeleteGroup(const QString& CUSTCD, const QString& GRPCOD);

// Stores the yearly extra amount of a kind: inserted when missing, else updated.
// True when inserted.
bool StoreYearlyAmount(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, qint64 amount);

}  // namespace ima070
