#pragma once
// The cancer-screening judgement screen's reads and writes without a window: the
// doctor's work list of requested kind "04" visits with its names and counts, the
// organ tabs' notification default, and the default texts of a double click on
// the text grid.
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
