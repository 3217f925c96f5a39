#pragma once
// The fee table per harmful factor: a group's amounts from the fee sums of its
// items, the lines of its block on the fee sheet with the block's heights, and
// the writes of a group, each in one transaction.
#include <QString>
#include <QStringList>
#include <vector>

namespace fee {

// One row of RIMESTIMT.SumItemAmounts: a fee line class and its sums.
struct ItemSum {
    QString EXMCOD;
    qint64 EXMAMT = 0, INSAMT = 0;
};
struct GroupAmounts {
    qint64 PKGAMT = 0, CSTAMT = 0, INSAMT = 0;
};
// The workplace's and the insurer's amount per person; DISRAT in percent. The
// desk's split of a first-round visit (desk::SplitCharges), the workplace taking
// no insurer share.
GroupAmounts ComputeGroupAmounts(const std::vector<ItemSum>& sums, double DISRAT);

// One row of RIMESTIMT.ListItems.
struct Item {
    QString EXMKND, EXMCOD, EXMNME;
    qint64 EXMAMT = 0, INSAMT = 0;
};
// The item names and prices of a group's block, the consultation line last.
struct SheetLines {
    QStringList names, prices;
    int count() const { return int(names.size()); }
};
SheetLines BuildSheetLines(const std::vector<Item>& items);

// Heights of a block of n lines (report pixels).
struct BlockHeights {
    double band, cells, line200, hlineTop, totalTop;
};
BlockHeights HeightsFor(int lines);

// "G" + the number left-filled with zeros to 6.
QString GroupCode(qint64 number);
// "2024. 03. 05." of "20240305".
QString SheetDate(const QString& yyyymmdd);
// "(" ADDRS1 " " ADDRS2 " / ☎ " TELNO1 " FAX. " FAXSNO ")".
QString AddressLine(const QString& ADDRS1, const QString& ADDRS2, const QString& TELNO1, const QString& FAXSNO);

// ---- Writes ----

// The amounts of the group recomputed from its package lines and stored.
GroupAmounts RecomputeGroup(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD);
// A new group under the next number of the year's counter, drawn in the
// insert's transaction; its code.
QString InsertGroup(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPNME);
// The group's name; its amounts, head count and remark stay. False when the group is missing.
bool RenameGroup(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& GRPNME);
// Package lines added (or set to the kind) or removed, with the recompute, in one transaction.
GroupAmounts AddPackages(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD, const QString& kind,
                         const QStringList& PKGCODs);
GroupAmounts RemovePackages(const QString& EXAMYY, const QString& CUSTCD, const QString& GRPCOD,
                            const QStringList& PKGCODs);

}  // namespace fee
