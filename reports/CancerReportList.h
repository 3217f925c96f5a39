#pragma once
// The list of the cancer-screening report: the confirmed visits of a period
// with the organs each screens, read once per query with the doctors' names.
#include <QDate>
#include <QString>
#include <QStringList>

namespace cancerreport {

// Columns of the list: shown ones up to ColWorkplace, the mark, then the visit's
// values the print reads.
enum ListColumn {
    ColNumber = 0, ColExamDate = 1, ColPatnum = 2, ColName = 3, ColSex = 4, ColAge = 5, ColAgreed = 6,
    ColPackageName = 7, ColDoctorName = 8, ColJudgeDateShown = 9, ColPrintDate = 10, ColDepartment = 11,
    ColWorkplace = 12, ShownColumns = 13,
    ColMark = 19, ColExmdat = 20, ColExmsbk = 21, ColExmtyp = 22, ColExmknd = 23, ColExmseq = 24, ColOrddat = 25,
    ColOrdseq = 26, ColResidentNo = 27, ColJudgeDate = 28, ColCustcd = 29, ColPkgcod = 30, ColExamYear = 33,
    ColStomach = 34, ColBreast = 35, ColColon = 36, ColLiver = 37, ColCervix = 38, ColPhone = 39, ColZip = 40,
    ColAddr1 = 41, ColAddr2 = 42, ColDoctor = 43, ListColumns = 44
};

struct ListFilter {
    QDate from, to;
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ;  // empty: no filter
    QString CUSTCD, PATNUM;
    bool agreedOnly = true;
    QString sortKey = QStringLiteral("PNM"), direction = QStringLiteral("D");
};

// The rows of the list, each ListColumns cells.
struct VisitList {
    QList<QStringList> rows;
};

// The confirmed visits ("D") examined in the period; an examinee's list reaches a
// year before `from`.
VisitList ListVisits(const ListFilter& f);

}  // namespace cancerreport
