#pragma once
// The second round of a judged first-round visit, as plain functions: the
// charge split (the preview of the reservation screen and the one stored with
// the reservation are two variants of one routine), the values of the
// second-round visit row, its package code and name, and the writes of the
// reservation screen, each in one transaction: package lines added or removed,
// a reservation, a cancel and one row of the bulk reservation. A write that is
// refused or fails changes nothing.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "app/kit/VisitSeen.h"
#include "platform/core/Refused.h"
#include "platform/core/Shares.h"
#include "records/visit/RIMRESVMT.h"

namespace reexam {

// The same visit family in another round.
VisitKey InRound(const VisitKey& k, const QString& EXMSEQ);

// One priced line: an item of the preview (with the package type of its
// package) or a billing-code sum of the stored charges.
struct ChargeLine {
    QString EXMCOD;
    QString PKGTYP;
    double EXMAMT = 0;  // item price
    double INSAMT = 0;  // insurer price
};

using Charges = fmt::Shares;

enum class ChargeRule {
    Preview,      // the item preview: per item, "OY001" and "OY211" folded in
    Reservation,  // the stored charges: per billing code, "OY001", "OY211", "OY0004", "OY007", "OY0071"
};

// Workplace and insurer shares, each variant gathering its two sums and settling
// them by fmt::DiscountThenTens: workplacePays moves the insurer share to the
// workplace; a discount rate above 0 lowers the workplace share (rounded half up
// to a whole number); both shares end rounded half up to tens.
Charges SplitCharges(ChargeRule rule, const QList<ChargeLine>& lines, bool workplacePays, double discountRate);

// The stored charges of a second round from its package lines (the visit row in
// status "A" or "C" must exist for the sums to see them).
Charges ComputeCharges(const VisitKey& second, double discountRate, const QString& firstCUSTYP);
// The workplace's discount rate DISRAT; 0 when absent or not a number.
double DiscountRate(const QString& CUSTCD);

// "P" + the distinct package types in ascending order, "P" + EXMKND without any.
QString PackageCode(const QStringList& packageTypes, const QString& EXMKND);
// The names without blanks joined with "+", the first 21 only.
QString PackageName(const QStringList& names);

// The values of the second-round visit row; `first` is the first round as read
// (nullopt when it is missing: the defaults are taken).
IMRESVMTRow SecondRoundRow(const VisitKey& second, const std::optional<IMRESVMTRow>& first, const QString& ORDDAT,
                           const QString& CUSTCD, const QString& EXAMYY, const QString& PKGCOD,
                           const QString& PKGNME, const Charges& charges);

// What the reservation writes; `ORDDAT` the re-examination date, the first
// round's key with its own round.
struct Reservation {
    VisitKey first;
    QString firstORDDAT;  // the first round's examination date
    QString ORDDAT;
    QString CUSTCD;
    QString EXAMYY;
    // The second round as the list showed it: kit::VisitSeen::none of its key when
    // the row shows none (the list leaves out a cancelled one).
    kit::VisitSeen seen;
};

// Writes (or rewrites a cancelled) second-round visit in status "A" with its
// package code and name, then prices it from its package lines, and empties its
// REMARK: one transaction. The first reservation is priced like a later one.
// The second round is held from the first statement and compared with
// `seen`: one reserved or received elsewhere since is refused with what changed
// (the refusal returned) and nothing is written. Two reservations at once store
// one; the other is refused so.
std::optional<QString> Reserve(const Reservation& r);

// Why a cancel is refused: "" when it may go on.
std::optional<qvs::Refused> CancelRefusal(const VisitKey& second, const QString& ORDDAT);
// Sets the second round to "C" and removes its package lines, its item rows of
// the date and its added items, in one transaction; refused (nothing changed,
// the message returned) with a receipt or a started item. False without a row.
// The second round is held from the first statement and compared with `seen`
// (the reservation as the screen showed it): one received, cancelled or charged
// anew elsewhere since is refused (`stale`), and so is one no longer reserved.
struct CancelResult {
    bool found = false;
    QString refusal;
    bool stale = false;  // refused: the second round changed since the screen read it
};
CancelResult Cancel(const VisitKey& second, const QString& ORDDAT, const QString& CUSTCD, const QString& EXAMYY,
                    const kit::VisitSeen& seen = {});

// One row of the bulk reservation: the package lines from the first round's
// re-examination findings, then the reservation, in one transaction, the second
// round held first as Reserve holds it. NoFinding when the visit has no
// re-examination finding, Stale (`refusal` says what changed) when the second
// round is no longer as listed; nothing is written then.
struct BulkRow {
    enum { Reserved, NoFinding, Stale } outcome = NoFinding;
    QString refusal;
};
BulkRow ReserveFromFindings(const Reservation& r);

// A package line for the second round: inserted, or updated when it is there.
struct PackageLine {
    QString PKGCOD, PKGNME, PKGTYP, PKGAMT, CSTAMT, INSAMT;
};
void AddPackageLines(const VisitKey& second, const QString& EXAMYY, const QList<PackageLine>& lines,
                     const std::function<void(const PackageLine&)>& written = {});
// Why removing the lines is refused ("" when it may go on): a receipt of type "Y"
// on the line's date.
std::optional<qvs::Refused> PackageRemovalRefusal(const VisitKey& second, const QString& lineDate);
void RemovePackageLines(const VisitKey& second, const QStringList& codes,
                        const std::function<void(const QString& code)>& removed = {});

// The checkup-kind text of a package code: the name of characters 4-5 in group
// "KND", then "+" and the name of characters 2-3, each without "검진" and "전환기".
QString KindText(const QString& PKGCOD, const std::function<QString(const QString& code)>& kindName);

// The subscriber type label of INSTP1.
QString SubscriberLabel(const QString& INSTP1);

// A re-examination finding with the items that support it.
struct FindingItems {
    QString JUGNME;
    QStringList items;  // "name: result"
    QStringList results; // the results, parallel to items
};
// The lines of the register's finding memo: "⊙ " + name, one line per item and
// an empty line after a finding with items.
QStringList RegisterMemoLines(const QList<FindingItems>& findings);
// The memo's line count: 1 per finding plus items + 1 per finding with items.
int RegisterLineCount(const QList<FindingItems>& findings);
// The target-disease text of the export: names, and the items with a result.
QString TargetDiseaseText(const QList<FindingItems>& findings);
// The re-examination findings of a visit with their supporting items.
QList<FindingItems> ReadFindingItems(const VisitKey& key, const QString& ORDDAT);

}  // namespace reexam
