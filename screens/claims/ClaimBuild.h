#pragma once
// "생성" of the claim screens without a window: the visits of a claim placed in
// claim units of at most 100 lines, their claim lines and records written and
// each unit's header built over all its lines, in one transaction. A run that
// stops (the day's 99 units used up, a visit without its amount, a value that
// is no number or does not fit its field) stores nothing and says why.
#include "screens/claims/ClaimUnits.h"

#include <QString>
#include <functional>

namespace insclaim {

inline const QString kBuildQuestion = QStringLiteral("공단청구자료를 생성하시겠습니까?");

struct BuildChoice {
    QString businessYear;     // as typed
    QString claimDate;        // "YYYYMMDD"
    QString closingDate;      // "YYYYMMDD"
    QString corporationCode;  // CUSTCD of new units
    bool withY1012 = false;   // cancer: "Y1012" counted as done in each section
    // Examinees read and lines written together: each chunk's reads are a statement
    // per table, so a claim of 2,000 takes four rounds of them.
    int chunk = 500;
    // The claim as the tab showed it: the run holds the claim and refuses it when
    // its units or examinees changed since (`BuildRun::stale`).
    ClaimSeen seen;
};

struct BuildRun {
    bool ok = false;
    bool stale = false;  // the claim changed since the tab read it: the tab reads it again
    QString message;  // why nothing was stored
    int lines = 0;    // claim lines written
    QStringList newUnits;
};

// Called after each visit: the number of listed visits, the row's number (from
// 1) and the status text.
using BuildProgress = std::function<void(int total, int row, const QString& status)>;
// A step of the run's trace; `fresh` empties the trace first (at each examinee).
using BuildLog = std::function<void(const QString& step, bool fresh)>;

// The general claim's records. Visits keep the unit they have; a visit without
// one joins the unit of the visit before it while that unit has fewer than 100
// lines, and opens the next unit number of the claim date otherwise.
BuildRun buildGeneralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress = {});
// The oral claim's records, units placed alike; its units carry no corporation code.
BuildRun buildOralClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress = {});
// The cancer claim's records, units placed alike: the examinee's result in three
// pieces and questionnaire, and per unit the header and the health centre's
// header over the sections' sums of the "Y1012" mode.
BuildRun buildCancerClaim(const ClaimRow& claim, const BuildChoice& choice, const BuildProgress& progress = {},
                          const BuildLog& log = {});

}  // namespace insclaim
