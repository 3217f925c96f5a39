#pragma once
// The examinee sections of one first-round visit of the transmission file: the
// five sets read for the visit's own window, the after-care and chosen codes
// read once for it, the organ codes and the item master of "G2101" once per
// run; the claim stamps of a subsidised run collected for the run to make.
#include "records/visit/VisitKey.h"
#include "screens/claims/TransmissionRun.h"
#include "screens/claims/TransmissionTabs.h"
#include "screens/claims/TransmissionXml.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class IIMRESVMT;

namespace trx {

// Look-ups of a run: organ codes ("TAG") and the year's item "G2101" amounts.
struct RunLookups {
    QHash<QString, QString> organs;
    bool g2101InMaster = false;
    QString g2101NATAMT, g2101INSAMT;
    static RunLookups read(const QString& EXAMYY);
};

// A listed visit with the values of its workplace row.
struct ListedVisit {
    VisitDay first;  // the first-round visit and its ORDDAT
    QString ORDDT2;  // its second-round date, empty without
    QString RESNUM, PATNME;
    QString careCode, MANANO, OPENNO, CUSTNO;  // as in the workplace section
    QString CUSTCD, EXAMYY;
    bool subsidised = false;
};

// The five sets (findings, examinees, results, claims when subsidised, answers)
// of the first-round visits of a filter, each read once with its after-care and
// chosen codes, and their rows by visit.
class VisitSets {
public:
    VisitSets();  // no rows
    // The sets' texts are made as they are read, so that sections may then be
    // written from them on several threads at once. `alongside`, when given, runs at once with the reads as one more of
    // them (on a connection of its own where they run on several).
    static VisitSets read(const TransmissionFilter& filter, bool subsidised,
                          const std::function<void()>& alongside = {});
    // The rows of set `set` (0 findings .. 4 answers) of the visit, in the set's order.
    QList<int> rowsOf(int set, const VisitKey& visit) const;
    const IIMRESVMT& set(int set) const { return *sets_[set]; }
    const AfterCareCodes& afterCare() const { return afterCare_; }
    const StoredCodes& codes() const { return codes_; }

private:
    std::shared_ptr<IIMRESVMT> sets_[5];
    QHash<QString, QList<int>> rows_[5];
    AfterCareCodes afterCare_;
    StoredCodes codes_;
};

// EXP, PER, RES, REQ (subsidised only) and PAP sections of the visit, in that
// order, from the sets of its workplace; the claim stamps (first round, and second when there is one) of claim
// rows without a claim number are appended to `claims`, dated `today`. A value
// that is no number throws BadValue naming the examinee.
QString VisitSections(const ListedVisit& visit, const RunLookups& lookups, const QString& today,
                      QList<ClaimStamp>& claims, const VisitSets& sets);
// The same from the sets of the visit's own window, read for it.
QString VisitSections(const ListedVisit& visit, const RunLookups& lookups, const QString& today,
                      QList<ClaimStamp>& claims);

// A marked row of the workplace tab: its cells from column 0 (1 to 24 are the
// workplace section's) and its workplace code.
struct MarkedWorkplace {
    QStringList cells;
    QString CUSTCD;
};
// The screen's selection of visits.
struct InsurerFileChoice {
    QString ORDDAT, ORDDT2, PATNUM, EXMSBK, EXMTYP, EXMKND;
};
// Called once per visit: its workplace's position among the rows (from 1), the
// visit's number in its list (from 1), the examinee's name and number and the
// visit's date.
using VisitProgress = std::function<void(int row, int visit, const QString& PATNME, const QString& PATNUM,
                                         const QString& ORDDAT)>;
// One line per marked workplace into `run` (its section, then every listed visit's
// sections), with every listed visit and the claim stamps; a workplace without
// visits gets its section alone. The sets are read once per workplace. The run's care code, subsidy and day serve the
// examinee sections; each row's year and code select its visits. A character
// the file's code page lacks throws BadValue naming the workplace or examinee,
// before anything is drawn or written.
void CollectWorkplaces(InsurerFileRun& run, const QList<MarkedWorkplace>& rows, const InsurerFileChoice& choice,
                       const VisitProgress& progress = {});

// The status text of a visit: rows + " ==> " + row + " " + code + " " + name (each
// "&" as "&amp") + " " + visit + " " + examinee + "(" + number + ") 님의" + date as
// "YYYY-MM-DD" + " 자료가 처리 되었습니다.".
QString VisitProgressText(int rows, int row, const QString& CUSTCD, const QString& CUSTNM, int visit,
                          const QString& PATNME, const QString& PATNUM, const QString& ORDDAT);

}  // namespace trx
