#pragma once
// The reservation and reception status lists: the rows of the four tabs read
// and worked out for the screen, the charge comparison of one visit, and the
// insurance-number saves.
#include "app/excel/ExcelExport.h"
#include "records/visit/VisitKey.h"
#include "screens/reception/ChargeSplit.h"
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace imd020 {

struct ListFilter {
    QString from, to;  // "YYYYMMDD"
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, STATUS, CUSTCD;
    QString INSTP1;             // the third tab's class, empty for all
    QString halfDay, ORDTIM;    // "AM"/"PM" and "HHMM"; empty for the whole day
    QString PAPTP2;             // "2" for pregnant examinees only
    QString sortKey, sortDirection;
};

// One listed visit: the shown cells of its tab (cell 0, the running number,
// is the grid's) and what the tools read back.
struct VisitLine {
    VisitDay key;
    QString PATNME, RESNO, INSUNO, INSTP1, CUSTCD, CUSTYP, EXAMYY, SPCNO1;
    bool duplicate = false;  // the second tab: same specimen number as the line before
    QStringList cells;
};

// The first tab: every visit with its paid sum (cash and card of its paid
// receipts, all read in one statement) and its unpaid rest.
std::vector<VisitLine> LoadStatusList(const ListFilter& f);
// The second tab, by specimen number; a repeated number is marked.
std::vector<VisitLine> LoadSpecimenList(const ListFilter& f);
// The third tab, by insurance class.
std::vector<VisitLine> LoadInsuranceList(const ListFilter& f);

// The fourth tab: head counts per date, workplace and package, and the
// reserved examinees of one of them.
struct CountLine {
    QString CUSTCD, PKGCOD;
    QStringList cells;
};
std::vector<CountLine> LoadPackageCounts(const ListFilter& f);
std::vector<QStringList> LoadPackageExaminees(const ListFilter& f, const QString& CUSTCD, const QString& PKGCOD);

// The service years cell: "YY년 MM월" from the hire date to the examination date,
// empty without a hire date or when it is later.
QString ServiceYears(const QString& IPSADT, const QString& ORDDAT);

// The charge comparison of one visit.
struct ComparisonTotals {
    qint64 workplace = 0, insurance = 0;
    friend bool operator==(const ComparisonTotals&, const ComparisonTotals&) = default;
};
// From the visit's charge groups: round its EXMSEQ, workplacePays CUSTYP "Y",
// the workplace's discount rate and its yearly added amount CADAMT (first round only):
// the desk's split with the oral pair as ordinary items (desk::SplitChargesOralAsOrdinary);
// no groups, no totals.
ComparisonTotals CompareTotals(const std::vector<desk::BillingLine>& groups, const QString& round, bool workplacePays,
                               double discountRate, qint64 CADAMT);

struct ComparisonItem {
    QString EXMNME, workplaceAmount, insuranceAmount;  // one of the amounts is shown
    QString ORDNUM, USETYP;
};
struct Comparison {
    std::vector<ComparisonItem> items;
    ComparisonTotals totals;
};
Comparison LoadComparison(const VisitDay& day, const QString& CUSTCD, const QString& CUSTYP, const QString& EXAMYY);

// The special-questionnaire sheet of a listed visit: its title in row 1, column 2,
// the headings in row 3, then one answer's code and question a row from row 4.
QList<excel::SheetCell> QuestionnaireSheet(const VisitLine& line);

// "저장": the number on the examinee found by resident number and on the visit, in
// one transaction. False when neither row exists.
bool SaveInsurance(const VisitKey& key, const QString& RESNO, const QString& INSUNO, const QString& INSTP1);

// "증번호": the examinees' stored numbers on their listed visits, each with its own
// class; `done` hears of each line changed (its index). The lines changed.
int CopyInsuranceNumbers(std::vector<VisitLine>& lines, const std::function<void(int)>& done = {});

}  // namespace imd020
