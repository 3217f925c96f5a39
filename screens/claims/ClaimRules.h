#pragma once
// The insurer claims of the general, cancer and oral screens without a window:
// the family table of the three screens, and the creation and cancel of a claim.
// Each creation and each cancel is one transaction: a failure leaves no visit
// stamped with a number that has no claim row, and no half-cancelled claim.
#include "app/kit/VisitSeen.h"
#include "platform/core/Refused.h"
#include "screens/claims/ClaimFolders.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class RIMREQUMT;

namespace insclaim {

enum class Kind { General, Cancer, Oral };

// What the three screens do differently.
struct Family {
    Kind kind;
    QString group;           // REQGRP of the claim
    QString target;          // ClaimTarget of the visit stamps ("INS" or "TOO")
    QString createQuestion;  // asked before "청구"
    QString cancelQuestion;  // asked before the first tab's "취소"
};
const Family& familyOf(Kind kind);
// The insurance division handed to the result correction: the oral screen's
// visits without one open as "1" (직장).
QString correctionDivision(Kind kind, const QString& INSTP1);

// The second tab's cancel asks this on every screen.
inline const QString kCancelQuestion = QStringLiteral("공단 청구를 취소하시겠습니까?");
inline const QString kCountMismatch =
    QStringLiteral("검진인원과 청구인원이 맞지 않습니다.\n\n보험증번호를 확인하여 주세요!!!");

// One listed visit of the selected doctor row.
struct ClaimVisit {
    VisitKey key;  // PATNUM trimmed
    QString patnme;
    QString amount;         // the amount stamped on the visit
    bool noNumber = false;  // without an insurance-card number: never stamped
};

// A claim holds one line per examinee and round (the line's key has no visit
// day), so two visits of one examinee in one round cannot share a claim. The
// refusal names each such examinee with the visits' days, then `whatToDo`; none
// when every examinee's rounds are single (a visit listed twice counts once).
struct RoundVisit {
    VisitKey key;  // PATNUM trimmed
    QString patnme;
};
std::optional<qvs::Refused> SameRoundTwiceRefusal(const std::vector<RoundVisit>& visits, const QString& whatToDo);

// The selected doctor row and its visits.
struct NewClaim {
    QString orddat, orddt2;  // the first tab's range, "YYYYMMDD"
    QString reqdat;          // the claim date
    QString reqtyp;          // INSTP1 of the row
    QString custcd;          // the workplace filter, trimmed
    QString cstamt;          // the row's insurer amount
    QString reqcnt;          // the row's visit count
    QString withNumber;      // the number of listed visits with an insurance-card number
    QString exmknd;          // the kind filter (empty: none)
    QString pkgcod;          // cancer: medical-aid flag + health-centre code
    QString doctor;          // the judging doctor's code
    std::vector<ClaimVisit> visits;
    // The list of the doctor row as the screen showed it, and the same list read
    // again (`listedClaim` gives both); without `listAgain` nothing is compared.
    std::vector<kit::ListedVisit> listed;
    std::function<std::vector<kit::ListedVisit>()> listAgain;
};

struct Outcome {
    bool ok = false;
    bool stale = false;  // changed since the screen read it: the screen lists again
    QString message;     // why nothing was written
    QString reqnum;   // the claim's number
    int visits = 0;   // visits stamped or cleared
    QString total;    // the claim total written
    QString detail;   // the system's error under the message
    int filesSetAside = 0;  // claim files moved into the set-aside folders
};

// The claim of one doctor row: a new number drawn, the numbered visits that exist
// stamped, the total of the stamped visits written, in one transaction. A count
// or amount that is no whole number, a visit count that differs from the listed
// numbered visits, or two numbered visits of one examinee in one round
// (SameRoundTwiceRefusal), is refused with its message and nothing is written.
// The listed visits are held first (key order) and the list read again: a visit
// claimed, judged anew, cancelled or changed in amount since the screen listed
// it refuses the claim (`stale`), naming each row, and nothing is written.
Outcome createClaim(const Family& family, const NewClaim& claim);

// A claim as the second tab showed it: its head, its current units and its
// examinees; `readAgain` reads the same anew (`claimSeenOf`). Without it a save
// compares nothing.
struct UnitSeen {
    QString urqnum, reqcnt, reqamt, filenm;
    QString magdat;  // the day's closing that closed it; empty while open
};
struct ClaimSeen {
    QString reqnum;
    QString reqamt, reqcnt;  // the head as listed
    std::vector<UnitSeen> units;
    std::vector<kit::ListedVisit> examinees;
    std::function<ClaimSeen()> readAgain;
};

// Inside the open transaction: with `holdVisits` holds the visits carrying the
// claim's number (key order: the order of every save of visits), then the claim's
// head, and compares the claim with `seen` (the head, cancelled or not, its units
// and their files, its examinees). The refusal names each change, then
// `nothingDone` and what to do; none when it is as seen. Without a reading in
// `seen` nothing is compared, and only a save with `holdVisits` holds (the same
// rows). With `held` given the head it held is read into it, so that the save
// decides on it without reading it again.
std::optional<QString> StaleClaim(const Family& family, const QString& reqnum, const ClaimSeen& seen,
                                  const QString& nothingDone, bool holdVisits, RIMREQUMT* held = nullptr);

// Cancels the claim: every visit that carries the number in the family's column
// cleared, the claim row stamped cancelled, its lines deleted and its units
// stamped cancelled, in one transaction; the claim files of its units are moved
// into the set-aside folders (setAsideClaimFiles) before it commits, and back
// when it does not. Without its claim row only the visits are cleared. A claim
// changed since `seen` is refused (`stale`), nothing written; so is one with a
// unit the daily closing closed (claims::ClosedUnitRefusal), and one whose
// files cannot be moved (naming the file).
Outcome cancelClaim(const Family& family, const QString& reqnum, const ClaimSeen& seen = {},
                    const ClaimFolders& folders = {});

// A text of digits only (an optional leading "-"); blanks around are allowed.
bool isWholeNumber(const QString& text);

}  // namespace insclaim
