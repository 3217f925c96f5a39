#pragma once
// The second tab of the claim screens without a window: the units of a claim
// with their claimed and examined totals, its examinees with their records, the
// cancel of one unit, and the claim files of its units.
#include "screens/claims/ClaimLists.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace insclaim {

// One current unit of the claim (one claim file).
struct UnitRow {
    QString urqnum;
    qint64 reqcnt = 0, reqamt = 0;  // claimed; a cancer amount truncated to tens
    qint64 examinedCount = 0, examinedAmount = 0;
    QString remark, remak2;  // the unit's header records
    QString filenm;          // its claim file once written
    QString magdat;          // the day's closing that closed it; empty while open
    bool agrees() const { return reqcnt == examinedCount && reqamt == examinedAmount; }
};

// One completed visit stamped with the claim number.
struct ExamineeRow {
    VisitKey key;  // as read
    QString patnme, resno, pkgnme;
    qint64 amount = 0;  // the amount the visit is claimed with
    QString amountText; // as stored; empty when the visit has none
    QString result, questionnaire;  // the records of its line
    QString orddat, reqnum;
    QString heptyp, instp1, instp2, insuno, jugdat, jugdot, telno1, telno2, email;
    QString unit;  // the unit its line is in; empty before the records are built
    QString custnm, custcd, pkgcod, examyy, agrtyp, prndat;
    QStringList cantp;  // cancer: CANTP1 to CANTP5
    bool recordMissing() const { return result.trimmed().isEmpty() || questionnaire.trimmed().isEmpty(); }
};

struct UnitsTab {
    std::vector<UnitRow> units;
    std::vector<ExamineeRow> examinees;
    qint64 count = 0, amount = 0;  // the examinees and their claimed amounts (cancer: truncated to tens)
};

// The completed visits stamped with the claim number, each with the unit of its
// line, in the claim's order; the records of the lines are not read (the build
// makes them anew).
std::vector<ExamineeRow> loadClaimExaminees(const Family& family, const ClaimRow& claim);

// The heading of the units' record column and of the examinees' first extra column.
QString unitTitle(Kind kind);
QString examineeTitle(Kind kind);

// The claim's current units with their totals (the cancer check totals with
// "Y1012" when withY1012) and its examinees, each read once.
UnitsTab loadUnitsTab(const Family& family, const ClaimRow& claim, bool withY1012);

// The claim as the tab shows it (its head, units and examinees), read again by
// the same reads for a save's check.
ClaimSeen claimSeenOf(const Family& family, const ClaimRow& claim, const UnitsTab& tab);

// One line per unit whose claimed count or amount differs from its examined
// ones, naming both; empty when every unit agrees.
QStringList unitDisagreements(const std::vector<UnitRow>& units);
// The question asked before the claim files of such units are written.
QString disagreementQuestion(const QStringList& disagreements);

inline const QString kTaxInvoiceRefusal =
    QStringLiteral("이미 세금계산서가 발행되었습니다.\n\n세금계산서 발행을 취소하신 후 취소하세요");
QString unitCancelQuestion(const QString& urqnum);

// Sets the claim's head to its current units: REQAMT their claimed amounts,
// REQCNT their claimed examinees, CSTAMT as given; the claimed amount. A visit
// that no unit carries (left out of a build, its judgement withdrawn) is not
// counted, so the head always agrees with the units listed and the files sent.
qint64 setHeadToUnits(const QString& group, const QString& reqnum, const QString& cstamt);

// Cancels one unit of a general claim. In one transaction the unit's visits
// are cleared, the unit stamped cancelled, its lines deleted and the claim's
// head set to its remaining units (setHeadToUnits; its insurer amount summed
// anew from the visits still carrying its number); its claim files are moved
// into the set-aside folders before it commits (a file that cannot be moved
// refuses the cancel, naming it).
// The claim's visits are held, then the claim, and a claim changed since `seen`
// is refused (`stale`), nothing written; so is one with a tax invoice, read on
// the held claim, and a unit the daily closing closed (claims::ClosedUnitRefusal).
Outcome cancelUnit(const Family& family, const QString& reqnum, const QString& urqnum, const ClaimSeen& seen = {},
                   const ClaimFolders& folders = {});

// The claim file of one unit.
struct UnitFile {
    QString urqnum, name;
    QString previous;  // the name its file was written under before; empty when none
    QStringList lines;
};
struct FilePlan {
    QString message;  // why no file is written
    std::vector<UnitFile> files;
    bool ok() const { return message.isEmpty(); }
};
// The files of every current unit of the claim: names and lines read and
// checked before any file is written. A stored record not of its layout's
// length refuses the plan, naming the unit and the examinee.
FilePlan planClaimFiles(const Family& family, const ClaimRow& claim, const QString& businessYear);

struct FileRun {
    bool ok = false;
    bool stale = false;  // the claim changed since the tab read it: the tab reads it again
    QString message;  // the file that could not be written, and why
    QString detail;   // the system's error
    int written = 0;
    int setAside = 0;  // files of no current claim moved aside first (setAsideFilesOfNoCurrentClaim)
};
// Writes each unit's two copies whole and stores its name, in one transaction:
// the run stops at the first failure with no unit's file changed and no name
// stored (files already put in place are taken back, older ones restored). A
// unit's file written before under another name is moved into the set-aside
// folders with it, and so, before any is written, is every file of the
// submission folder that no current unit names (setAsideFilesOfNoCurrentClaim).
FileRun writeClaimFiles(const Family& family, const ClaimRow& claim, const FilePlan& plan,
                        const ClaimFolders& folders = {});
// The files of the claim as the tab showed it: the claim held (a cancel at that
// moment waits, or is found), compared with `seen` (a claim cancelled, a unit
// built, cancelled or given its file elsewhere since refuses the run, `stale`,
// nothing written), then planned and written as above.
FileRun writeClaimFiles(const Family& family, const ClaimRow& claim, const QString& businessYear, const ClaimSeen& seen,
                        const ClaimFolders& folders = {});

// Asked when the files are written (before the statement's question).
QString filesDoneQuestion(Kind kind);

}  // namespace insclaim
