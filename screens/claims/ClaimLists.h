#pragma once
// The lists of the claim screens' first tab, read and shaped without a window:
// the doctor sums of the unclaimed visits and the visits behind one doctor row.
#include "records/visit/VisitKey.h"
#include "screens/claims/ClaimRules.h"

#include <QString>
#include <vector>

namespace insclaim {

// The top panel's filters (codes; empty leaves a filter out).
struct Filters {
    QString orddat, orddt2;  // "YYYYMMDD"
    QString exmsbk, exmtyp, exmknd, exmseq;
    QString custcd, doctor, examyy;
};

// One doctor row of the unclaimed visits.
struct DoctorRow {
    QString doctorName;
    QString kindText;  // "건강검진", "구강검진" or the health centre's name
    qint64 visits = 0, completed = 0, insamt = 0, urqamt = 0;
    QString reqnum, instp1, instp2, exmknd, jugdot;
    QString healtp, healcd;  // cancer screenings
};
std::vector<DoctorRow> loadDoctorSums(const Family& family, const Filters& filters);

// The health centre's name of a cancer row: "[의료급여]" for medical aid, then the
// name of code ("HLC", healcd); empty without a code or a name.
QString healthCentreText(const QString& healtp, const QString& healcd, const QString& name);

// A visit's key as a claim and its lists take it: PATNUM trimmed.
inline VisitKey claimKeyOf(VisitKey k)
{
    k.PATNUM = k.PATNUM.trimmed();
    return k;
}

// One visit behind a doctor row.
struct CandidateRow {
    VisitKey key;  // as read
    QString patnme, resno, insuno, orddat, pkgnme, status, pkgcod, reqnum;
    QString custnm, custcd, instp1, examyy, jugdat, prndat;
    qint64 net = 0;     // the amount a claim stamps on the visit
    qint64 urqamt = 0;  // the amount it is stamped with
    bool noNumber = false;
    // The row as the lists name it: "번호 이름".
    QString shownAs() const { return key.PATNUM.trimmed() + u' ' + patnme.trimmed(); }
};
struct Candidates {
    std::vector<CandidateRow> rows;  // the unnumbered first
    qint64 withNumber = 0, without = 0;
    qint64 sumWith = 0, sumWithout = 0;
};
Candidates loadCandidates(const Family& family, const Filters& filters, const DoctorRow& doctor);
// The unclaimed general visits of the filters of every doctor row and class (the
// doctor filter narrows): the visits whose card numbers the third tab keeps.
Candidates loadCardCandidates(const Filters& filters);

// "접수" for "B", "완료" for "D", any other status as stored.
QString statusText(const QString& status);

// A current claim of the second tab.
struct ClaimRow {
    QString doctorName, kindText, reqnum, reqdat, reqtyp, exmknd, doctor;
    QString highestRound;    // the highest EXMSEQ of its visits
    QString healcd, healtp;  // cancer: the health centre and medical-aid flag of PKGCOD
    qint64 reqamt = 0, reqcnt = 0;
};
// The family's current claims of claim dates from reqdat to reqdt2, newest first.
std::vector<ClaimRow> loadClaims(const Family& family, const QString& reqdat, const QString& reqdt2,
                                 const QString& custcd);

// The visits of a candidate list as a claim takes them.
std::vector<ClaimVisit> claimVisits(const Candidates& list);

// The candidate list as its rows show: each row by examinee number and name, with
// its state, claim number, claimed amount and insurance-card number.
std::vector<kit::ListedVisit> listedVisits(const Candidates& list);
// The claim 청구 makes of a doctor row: the range, workplace and kind of `at`, the
// claim date, the row's type, amount, count and doctor (a cancer row's health
// centre as its package) and the visits of `shown`.
NewClaim doctorRowClaim(const Family& family, const Filters& at, const QString& reqdat, const DoctorRow& row,
                        const Candidates& shown);
// The claim of a doctor row carries its list as shown and the same list read again.
void listedClaim(NewClaim& claim, const Family& family, const Filters& filters, const DoctorRow& doctor,
                 const Candidates& shown);

}  // namespace insclaim
