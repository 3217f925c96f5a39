#pragma once
// The field-database exchange without a window: which place reaches the field and
// which the in-house database, and the delete of exchanged visits on one of them.
// Every visit is one transaction on its side: a failure undoes that visit only.
#include "records/visit/VisitKey.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fieldx {

// The place values of the two databases, from the database name and the second
// database name of the session: an in-house installation ("QVSOCS", "QVSOCSD")
// reaches the field database as the second one, a field installation works on its
// own and reaches the in-house one as the second.
struct Sides {
    QString field, inHouse;
    // Both places lead to one database (an in-house installation on "QVSOCSD", or a
    // second database that is the own one): an exchange would copy a visit onto itself.
    bool oneDatabase = false;
};
Sides WorkOutSides();
// "출장자료와 병원자료가 같은 데이터베이스입니다. ..." for Sides::oneDatabase.
QString OneDatabaseMessage();

// A marked row of a check tab.
struct MarkedVisit {
    VisitDay day;
    QString name;  // the examinee's name, for the status text
    int row = 0;   // its grid row, from 1
};

// The check tab a delete runs on: "출장자료 Upload확인" lists the in-house side's
// visits, "예약자료 Download확인" the field side's.
enum class CheckTab { Uploaded, Downloaded };

struct DeleteOutcome {
    int deleted = 0;
    // Visits left as they are, each "PATNUM 이름: why"; a visit whose delete failed
    // is among them, undone whole.
    QStringList kept;
};

// Deletes each visit with its rows on the tab's side only: on the uploaded tab the
// visit, its charges, its receipts of the examination date, package lines, item
// rows, added items and questionnaires; on the downloaded tab the visit, its
// package lines, added items and special answers. A visit the in-house side has
// judged, claimed or closed is kept and named. `shown(row, text)` gets the status
// text of each visit deleted, counting it against the `listed` rows of the grid.
DeleteOutcome DeleteVisits(CheckTab tab, const std::vector<MarkedVisit>& visits, int listed, const Sides& sides,
                           const std::function<void(int, const QString&)>& shown = {});

// ---- The candidate lists ----

// The five tabs of the exchange screen, in their order.
enum class Tab { Upload, Uploaded, Reservation, Downloaded, Results };

// The place a tab lists its visits from: the field side on "출장자료 Upload" and
// "예약자료 Download확인", the in-house side on the other three.
QString ListedPlace(Tab tab, const Sides& sides);

struct CandidateFilter {
    QString from, to;  // "YYYYMMDD"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD;
    QString STATUS;    // "A", "B", "D"; empty for every status but cancelled
    QString halfDay;   // "AM", "PM" or empty
    QString boundary;  // the time the half days part at, "HHMM"
};

// A listed visit with what its row shows.
struct Candidate {
    VisitDay day;
    QString PATNME, RESNO, PKGNME, CUSTCD, CUSTNM, EXAMYY;
    QString sbk, typ, knd, seq;  // the names of the four codes, empty for a code the table lacks
};

// The visits of the tab's side that the filter takes, newest date first (oldest
// first on the results tab), the code names read once from the own code table.
std::vector<Candidate> ListCandidates(Tab tab, const CandidateFilter& filter, const Sides& sides);

// The closing message of a delete that kept visits: how many went, then what stayed.
QString DeleteSummary(const DeleteOutcome& outcome);

// ---- Upload and downloads ----

// The runs of the three exchange tabs.
enum class Run {
    Upload,               // "출장자료 Upload": field to in-house
    ReservationDownload,  // "예약자료 Download": in-house to field
    ResultsDownload,      // "결과및판정 Download": in-house to field, on the field installation only
};

// The tables of the visit set, as the screen's check boxes tick them. The
// reservation download takes its five tables whatever they say; an upload always
// takes the charges.
struct Tables {
    bool visit = true, examinee = true, packages = true, findings = true, factors = true, items = true,
         special = true, general = true, oral = true;
};

// A marked row of an exchange tab.
struct ListedVisit {
    VisitDay day;
    QString name, RESNO;
    QString EXAMYY;  // the results tab's examination year
    int row = 0;     // its grid row, from 1
};

struct ExchangeOutcome {
    int copied = 0;
    QStringList skipped, failed;  // each "PATNUM 이름: why"
};

// Copies each visit with its rows to the other side, all of a visit's rows in one
// transaction there; an upload first raises the in-house counters of today's
// specimen numbers and of the field team's examinee numbers to the field's,
// never setting one back. A row missing on the target is inserted, one present
// is updated, and a value the target holds is never emptied by a source that has
// none. A visit is skipped when the target has its examinee under another number
// (or the number under another examinee), and on an upload when the in-house visit
// is judged, claimed or closed where the field's is not, or is held under another
// division. A failure undoes its visit only; the run goes on. `shown(row, text)`
// gets the status texts, counted against the `listed` rows of the grid.
ExchangeOutcome Exchange(Run run, const std::vector<ListedVisit>& visits, int listed, const Tables& tables,
                         const Sides& sides, const QString& today,
                         const std::function<void(int, const QString&)>& shown = {});

// The closing message of a run: how many were copied, then what was skipped or failed.
QString ExchangeSummary(const ExchangeOutcome& outcome);

}  // namespace fieldx
