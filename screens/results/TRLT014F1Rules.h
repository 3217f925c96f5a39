#pragma once
// The cancer-screening result entry screen's reads without a window: the visit
// list with its names, marks and counts, the two result grids of a visit and the
// title of the list's sheet.
#include "records/clinical/Findings.h"
#include <QString>
#include <vector>

namespace rlt014 {


// The list's filters as the strip holds them; an empty one sets no condition.
// `from` is already widened for one examinee's list (kit::VisitListPeriod).
struct VisitFilter {
    QString from, to, PATNUM, EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, JUGTYP;
    QString sortKey = QStringLiteral("ORD"), sortDirection = QStringLiteral("D");
};

// One listed visit: what its row shows and what it carries unseen.
struct ListedVisit {
    VisitDay key;
    QString PATNME, requested, sbkName, typName, kindNames, seqName, PKGNME, CUSTNM;
    QString missingMark, openMark;  // "◀" or ""
    QString STATUS, RESNO, JUGTYP, CONTYP, RSLTYP, PKGCOD, EXAMYY, PRNDAT, JUGDAT, JUGDOT;
};

struct VisitList {
    std::vector<ListedVisit> rows;
    int requested = 0, waiting = 0;
};
// Received or judged visits of the filter, code names read once and the
// missing-results marks in one query.
VisitList ListVisits(const VisitFilter& f);

// The two marks of a visit from its item codes still without a result: the first
// as the result entry's mark; the second also when nothing is missing. Only a
// visit whose result check is open (RSLTYP "N") carries marks.
struct Marks {
    QString missing, open;
};
Marks MarksOf(const QString& RSLTYP, const QStringList& missingCodes);

// One row of the number-and-word grid.
struct ResultLine {
    QString name, unit, range, shown, word, typeWord, mark;
    QString ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's number and word items with the bounds of the sex shown ("M" for
// a man, anything else a woman's); "AGE" shows the age given.
std::vector<ResultLine> ResultLines(const VisitDay& v, const QString& sex, const QString& age);

// One row of the text grid.
struct TextLine {
    QString name, text, remark;
    QString ORDNUM, PROTYP, EXMCOD, RSLTYP, ADDTYP, REQCOD;
};
// The visit's text items; the questionnaire-score items computed afresh and
// stored only when changed, never on a judged visit.
std::vector<TextLine> TextLines(const VisitDay& v);

// The sheet's title: period, the four chosen filter names, the workplace.
QString SheetTitle(const QString& from, const QString& to, const QString& sbk, const QString& typ,
                   const QString& knd, const QString& seq, const QString& workplace);

}  // namespace rlt014
