#pragma once
// The specimen exchange with the hospital laboratory without a window: orders of
// the marked visits to the hospital's queue, their results back into the item
// rows, one item's specimen data cleared, and results corrected by hand.
// Nothing is sent where the hospital link is not active.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>
#include "platform/core/Refused.h"
#include "records/visit/VisitKey.h"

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

// ---- The lists of the screen ----

struct SpecimenFilter {
    QString from, to;  // "YYYYMMDD"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
    int slip = 0;      // the slip choice
    QString halfDay;   // "AM", "PM" or empty
    QString boundary;  // "HHMM"
};

struct SpecimenCandidate {
    SpecimenVisit visit;
    QString PKGNME;
    QString items;  // the count of the visit's items of the slip class
};
// The received visits of the period with items of the slip class; with `EXMCOD`
// those that have that item.
std::vector<SpecimenCandidate> ListVisits(const SpecimenFilter& f, const QString& EXMCOD = {});

// A visit's item as the order grid shows it.
struct OrderItem {
    QString EXMNME, SPCNO1, SLPCD3, ROMCD3, SPCOD3, TUBCD3, SPCTYP;
};
std::vector<OrderItem> ListOrderItems(const VisitDay& day, const QString& slipGroup);

// A visit's item as the result grid shows it.
struct ResultItem {
    QString EXMNME, RESLT1, RESLT2, SPCNO1, ORDNUM, EXMCOD;
};
std::vector<ResultItem> ListResultItems(const VisitDay& day, const QString& slipGroup);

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

// Why a reply of the laboratory is not stored (empty: it may be): characters
// code page 949 lacks or control characters (bytes of another code page, or
// noise), or the bytes of code page 949 read as single-byte characters
// ("¾ç¼º ¼Ò°ß" for "양성 소견").
std::optional<qvs::Refused> ReplyRefusal(const QString& reply);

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
// "L454580" gets its verdict from its three sub-items. A reply that cannot be
// stored as it came (not in the code page, wider than its column) is refused
// and named with its examinee and item; the other items are stored.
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

// ---- Hand-over files ----
// Text files in the LOADUP folder carrying what the link would send: every listed
// visit, marked or not; one line per record ended by CR LF, code page 949. A file
// is replaced only by a complete one (sqlscript::ScriptError otherwise).

// The item slip group of the files: every slip for the first choice, else "LN", "R", "P".
QString FileSlipGroup(int choice);

// "OSBQUE01.txt": examinee number, name and resident number per visit, then "END".
QStringList PatientLines(const std::vector<SpecimenVisit>& visits);
// "OSBQUE02.txt": the order record of each item of each visit, then "END".
QStringList OrderLines(const std::vector<SpecimenVisit>& visits, const QString& slipGroup, const QString& today,
                       const Clock& now, const Shown& shown = {});
// "IMEXAMMT.txt", "IMOITEMT.txt", "IMCITEMT.txt": one INSERT per row, values quoted.
QStringList ItemRowScript(const std::vector<SpecimenVisit>& visits, const Shown& shown = {});
QStringList MappingScript(const QString& year);
QStringList ExtraItemScript(const QString& year);

// Writes `lines` into the file of that name in LOADUP; `personal` files are the owner's only.
void WriteHandOverFile(const QString& name, const QStringList& lines, bool personal = false);

}  // namespace specx
