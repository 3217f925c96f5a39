#pragma once
// What the breast, colorectal, liver and cervix pages of the cancer-screening
// report show, from one visit's organ row and findings: the notice's lines and
// the record sheet's marks. Plain functions over values read before.
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "reports/StomachSheet.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace cancerreport {

// DTLNME of a code row; nullopt without the row (or without a code).
using CodeLookup = std::function<std::optional<QString>(const QString& group, const QString& code)>;

// A finding of one examination with the names of its positions, in the order read.
struct NoticeFinding {
    QString JUGCOD, JUGNME;
    QStringList sites;  // LESNME of its rows
};

// A position row of one side or examination.
struct SheetLesion {
    QString LESCOD, LESNME;
};

// The organ's part of a notice page; empty fields leave their places blank.
struct OrganNotice {
    bool found = false;            // the visit has the organ's row
    QString examName;              // colon and liver
    QString examDate1, examDate2;  // the examination's date places (ql_ord..1, ql_ord..2)
    QStringList results;           // the results memo
    bool tissueTouched = false;    // colon: the visit has a tissue class
    bool tissueShown = true;       // colon: the tissue row with its caption and notes
    QStringList tissue;            // colon: the tissue memo
    QString judgement;             // empty adds nothing
    QString recommendation;        // JUGTXT, with a judgement only
    QString JUGDOT;
};

// The organ's labels of a record sheet (the header and footer are the frame's).
struct OrganSheet {
    bool found = false;
    QHash<QString, QString> labels;
    QString recommendation;
    QString JUGDOT;
};

// The line of a judgement: the typed text for "C99" (and for the liver's "C14"
// when it has one), else the code's name in the group.
QString JudgementText(const QString& group, const QString& JUGTYP, const QString& JUGETC, const CodeLookup& names,
                      bool typedOther14 = false);
// The index of the first non-empty date; -1 when every one is empty.
int FirstDated(const QStringList& dates);
// "2025", "03월 05일)" of a stored date.
QString ExamYear(const QString& date);
QString ExamMonthDay(const QString& date);

// ---- breast ----
// The line of a finding of one side ("1" right, "2" left).
QString BreastSideLine(const QString& JUGNME, const QString& side, const QStringList& sites);
struct BreastData {
    std::optional<IMCANMATRow> row;
    QString recommendation;                     // JUGTXT
    QList<NoticeFinding> right, left;           // the findings of each side
    QList<NoticeFinding> findings;              // both sides, for the sheet (codes and names)
    QList<SheetLesion> rightSites, leftSites;   // for the sheet
};
OrganNotice BreastNoticeOf(const BreastData& d, const CodeLookup& names);
const QList<SheetLabel>& BreastSheetLabels();
OrganSheet BreastSheetOf(const BreastData& d);

// ---- colorectal ----
extern const QStringList kColonFindingDetails;  // COLE21 / COLE31
extern const QStringList kColonCancerTypes;     // COLE41
extern const QStringList kColonOtherTissue;     // COLE51
QString OccultBloodLine(const QString& COLTYP, const QString& COLTP1, const QString& COLRL1);
// "용종크기: " + size + " mm", and for the colonoscopy "/절제처치: " + done or not.
QString PolypText(const QString& size, bool colonoscopy, const QString& COLST3);
// The class name with the sub-class name in parentheses; `shown` false when
// neither code has a row.
struct TissueClass {
    bool shown = false;
    QString text;
};
TissueClass TissueClassOf(const std::optional<QString>& className, const std::optional<QString>& subName);
struct ColonData {
    std::optional<IMCANCCTRow> row;
    QString recommendation;
    QList<NoticeFinding> enema, colonoscopy;          // ORDTYP "1", "2"
    QList<SheetLesion> enemaSites, colonoscopySites;  // for the sheet
};
OrganNotice ColonNoticeOf(const ColonData& d, const CodeLookup& names);
const QList<SheetLabel>& ColonSheetLabels();
OrganSheet ColonSheetOf(const ColonData& d);

// ---- liver ----
extern const QStringList kLiverBenignDetails;  // HCCTYP
extern const QStringList kLiverOtherDetails;   // HCCTP3
// "B형 간염" / "C형 간염" lines.
QString HepatitisLine(const QString& virus, const QString& type, const QString& result, const QString& value);
QString AlphaFetoproteinLine(const QString& AFPTYP, const QString& AFPTP2, const QString& AFPRLT,
                             const QString& AFPRL2);
QString LiverTypeSizeText(const QString& HCCTP2, const QString& HCCT22);
struct LiverData {
    std::optional<IMCANHMTRow> row;
    QString recommendation;
    QList<NoticeFinding> findings;  // of the ultrasound
    QList<SheetLesion> sites;
};
OrganNotice LiverNoticeOf(const LiverData& d, const CodeLookup& names);
const QList<SheetLabel>& LiverSheetLabels();
OrganSheet LiverSheetOf(const LiverData& d);

// ---- cervix ----
QStringList CervixResultLines(const IMCANUMTRow& row, const CodeLookup& names);
struct CervixData {
    std::optional<IMCANUMTRow> row;
    QString recommendation;
};
OrganNotice CervixNoticeOf(const CervixData& d, const CodeLookup& names);
const QList<SheetLabel>& CervixSheetLabels();
OrganSheet CervixSheetOf(const CervixData& d);

}  // namespace cancerreport
