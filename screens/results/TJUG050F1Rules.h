#pragma once
// The cancer-screening judgement screen's reads and writes without a window: the
// doctor's work list of requested kind "04" visits with its names and counts, the
// confirmation of a visit and of the marked ones with its withdrawal, the organ
// tabs' notification default, and the default texts of a double click on the
// text grid.
#include "records/visit/VisitKey.h"
#include <QString>
#include <vector>

namespace jug050 {

// The list's filters as the header holds them; an empty one sets no condition.
// `state` "OK" the confirmed visits, "ST" the waiting ones; `JUGCOD` "A" visits
// without a finding line, another code those with a line of that class.
struct VisitFilter {
    QString from, to, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGDOT, JUGCOD, state;
    QString sortKey = QStringLiteral("ORD"), sortDirection = QStringLiteral("D");
};

// One listed visit: what its row shows and what it carries unseen.
struct ListedVisit {
    VisitDay key;
    QString PATNME, judged, insurer, workplace, PKGNME, CUSTNM;  // the three marks "○" or ""
    QString sbkName, typName, kindNames, seqName;
    QString STATUS, RESNO, JUGTYP, CUSTCD, CONTYP, PKGCOD, JUGCNT, EXAMYY, PRNDAT, JUGDAT, JUGDOT, CRQNUM, URQNUM;
    bool claimed() const { return !insurer.isEmpty() || !workplace.isEmpty(); }
};

struct VisitList {
    std::vector<ListedVisit> rows;
    int confirmed = 0, waiting = 0;  // with a judgement date, without
};
// The requested ("Y") received or judged cancer-screening visits of the filter;
// code names read once.
VisitList ListVisits(const VisitFilter& f);

// ---- Confirmation ----

// What a confirmation or withdrawal did, by the visit row as stored: Done wrote
// it; AsStored found it already so ("D" for a confirmation, not "D" for a
// withdrawal) and wrote nothing; Missing found no visit.
// ClaimedSince: a withdrawal whose clerk was asked as of an unclaimed visit found
// it claimed (another workstation's claim since) and wrote nothing.
enum class Judged { Done, AsStored, Missing, ClaimedSince };
struct Judgement {
    Judged result = Judged::Missing;
    QString STATUS, JUGDAT;  // the visit's status and judgement date afterwards
    QString claim;           // ClaimedSince: the claim numbers found
};
// The refusal of ClaimedSince in the clerk's words.
QString ClaimedSinceMessage(const QString& name, const QString& claim);
// STATUS "D", the judgement date and the stored doctor with the edit stamps, and
// JUGDAT on each organ row of the visit's ORDDAT, in one transaction. A failed
// statement undoes it and its db::DbError passes on (kit::SaveOrTell tells it).
Judgement Confirm(const VisitDay& v, const QString& JUGDAT);
// STATUS "B" and no judgement date, the doctor kept; the organ rows keep their
// stamps. One transaction. Each holds the visit by its first statement; a
// withdrawal asked as of an unclaimed visit (`askedClaimed` false) is refused on a
// visit claimed since (ClaimedSince).
Judgement Withdraw(const VisitDay& v, bool askedClaimed = true);

// Whether the visit carries a workplace or corporation claim number as stored.
bool Claimed(const VisitKey& v);
// The visits of the list carrying a claim number as stored.
int ClaimedCount(const std::vector<VisitKey>& visits);

// A bulk pass over the list: the marked rows in list order, each visit on its
// own (as Confirm or Withdraw); the pass stops at the first failing visit, the
// visits before it keeping what was done.
struct BulkRow {
    VisitDay key;
    bool marked = false;
};
struct BulkPass {
    std::vector<std::pair<int, Judgement>> handled;  // row index, outcome; Missing ones left out
    int failed = -1;                                 // the row index that failed
    QString error, details;  // its failure in the clerk's words, and the system's text
    std::vector<std::pair<int, Judgement>> claimedSince;  // withdrawals refused as claimed since
    int done() const;  // the visits it confirmed or withdrew
};
BulkPass ConfirmMarked(const std::vector<BulkRow>& rows, const QString& JUGDAT);
BulkPass WithdrawMarked(const std::vector<BulkRow>& rows, bool askedClaimed = true);

// The notification date an organ tab shows when its row has none: the print
// date, else the day after the judgement date, else nothing ("YYYYMMDD").
QString NotifiedDefault(const QString& PRNDAT, const QString& JUGDAT);

// One row of the text grid for the double click's save.
struct TextRow {
    QString ORDNUM, EXMCOD, name, text;
};
// Whether a double click leaves the item's text alone (readings and scores).
bool KeepsOwnText(const QString& EXMCOD);
// The text stored for a row: its own, else "없음" on kind "08" and
// "특이소견없음" on every other.
QString TextFor(const TextRow& row, const QString& EXMKND);
// Stores each row's text (TextFor) as RESLT2 of its item row, in one transaction;
// rows of KeepsOwnText and rows whose item is gone are passed over. Returns the
// indexes written; none on a judged or gone visit.
struct TextsSaved {
    std::vector<int> written;
    bool judged = false;
};
TextsSaved SaveTexts(const VisitDay& v, const std::vector<TextRow>& rows);

}  // namespace jug050
