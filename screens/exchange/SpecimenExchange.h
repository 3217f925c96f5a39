#pragma once
// The specimen exchange with the hospital laboratory without a window: orders of
// the marked visits to the hospital's queue, their results back into the item
// rows, one item's specimen data cleared, and results corrected by hand.
// Nothing is sent where the hospital link is not active.
#include "records/visit/VisitKey.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace specx {

// The slip choice of the screen (0 전체, 1 병리, 2 방사선, 3 해부): the visit lists'
// slip class and the item lists' slip group.
QString SlipClass(int choice);
QString SlipGroup(int choice);

// A marked visit of a list.
struct SpecimenVisit {
    VisitDay day;
    QString PATNME, RESNO, EXAMYY;
    int row = 0;  // its grid row, from 1
};

struct RunOutcome {
    int items = 0;       // items sent, read back or cleared
    QStringList failed;  // "PATNUM 이름 항목: why", each item left unwritten
};

// The status text of a row goes to `shown(row, text)`; `now` gives "HH:MM" per visit.
using Shown = std::function<void(int row, const QString& text)>;
using Clock = std::function<QString()>;

// Sends the orders of each visit's items of the slip group (a laboratory item
// only with its specimen number), registering the examinee first where the queue
// lacks them; an item whose order is queued or now posted goes to progress "A",
// one whose command failed keeps its state and is named.
RunOutcome UploadOrders(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, int listed,
                        const QString& today, const Clock& now, const Shown& shown = {});
// The same for the one item `EXMCOD` of each visit, whatever its slip and specimen number.
RunOutcome UploadItem(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                      const QString& today, const Clock& now, const Shown& shown = {});

// The used fields of an item's queue record (the order read's VALUE).
struct QueueRecord {
    QString state;         // field 12: the progress state, "E" with the result entered
    QString specimen;      // field 14
    QString specimenDate;  // fields 16 and 17 joined by a blank
};
QueueRecord ParseQueue(const QString& value);

// Which download maps a result: the visit tab's, or the one item's.
enum class Mapping { Visit, Item };
// A non-empty result as it is stored for the item.
QString MappedResult(Mapping m, const QString& EXMCOD, const QString& result);
// A sub-item of the panel "L454580" is positive when its third and fourth
// characters read as a whole number above 80.
bool SubItemPositive(const QString& result);

// Reads each visit's results of the slip group from the queue into its item rows
// (progress, first result, specimen number and date, texts), each item's writes
// in one transaction before the hospital is told the result was taken; the panel
// "L454580" gets its verdict from its three sub-items.
RunOutcome DownloadResults(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, int listed,
                           const Shown& shown = {});
// The same for the one item `EXMCOD` of each visit; the panel keeps its own result.
RunOutcome DownloadItem(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                        const Shown& shown = {});
// Clears progress, specimen number and date of the item of each visit that has it.
RunOutcome DeleteItemSpecimens(const std::vector<SpecimenVisit>& visits, const QString& EXMCOD, int listed,
                               const Shown& shown = {});

// A row of the result grid.
struct CorrectedResult {
    QString ORDNUM, EXMNME, RESLT1;
};
// Stores the first results of the rows of the visit that exist, in one
// transaction; the count of rows stored.
int SaveResults(const VisitDay& day, const std::vector<CorrectedResult>& rows, const Shown& shown = {});

}  // namespace specx
