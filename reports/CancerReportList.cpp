/*
 * Runs one visit query and turns its result into rows of text cells that are addressed by
 * ListColumn. The query leaves parallel arrays in the record object, so the same index in each
 * array belongs to one visit. A row holds both display text and the raw stored values, because the
 * print later rebuilds the visit's key from the row alone.
 */
#include "reports/CancerReportList.h"

#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "records/visit/RIMRESVMT.h"
#include "reports/CancerReportRules.h"
#include "reports/ResultReportRules.h"
#include <tuple>

namespace cancerreport {

VisitList ListVisits(const ListFilter& f)
{
    // The step back is a fixed 365 days: with a PATNUM set, a start of 2024-03-01 becomes
    // 2023-03-02, while the end date stays.
    const QDate from = f.PATNUM.isEmpty() ? f.from : f.from.addDays(-365);
    RIMRESVMT r;
    const int n = r.ListForResultReport(from.toString(QStringLiteral("yyyyMMdd")),
                                        f.to.toString(QStringLiteral("yyyyMMdd")), f.EXMSBK, f.EXMTYP, f.EXMKND,
                                        f.EXMSEQ, QStringLiteral("D"), f.CUSTCD, f.PATNUM,
                                        f.agreedOnly ? QStringLiteral("Y") : QString(), f.sortKey, f.direction);
    VisitList list;
    if (n <= 0)
        return list;
    const QHash<QString, QString> doctors = kit::CodeNames(QStringLiteral("CDT"));
    list.rows.reserve(n);
    for (int i = 0; i < n; ++i) {
        // All 44 cells exist from the start, so cells not assigned below, ColMark among them, stay
        // empty; the print takes a non-empty ColMark as marked.
        QStringList c(ListColumns);
        c[ColNumber] = QString::number(i + 1);
        c[ColExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[ColPatnum] = r.PATNUM[i];
        c[ColName] = r.PATNME[i];
        std::tie(c[ColSex], c[ColAge]) = SexAgeOnVisitDay(r.RESNO[i], r.ORDDAT[i]);
        c[ColAgreed] = r.AGRTYP[i] == u"Y" ? QStringLiteral("○") : QString();
        c[ColPackageName] = r.PKGNME[i];
        c[ColDoctorName] = doctors.value(r.JUGDOT[i]);
        c[ColJudgeDateShown] = resultreport::DashedDate(r.JUGDAT[i].trimmed());
        c[ColPrintDate] = resultreport::DashedDate(r.PRNDAT[i].trimmed());
        c[ColDepartment] = r.DEPTNM[i];
        c[ColWorkplace] = r.CUSTNM[i];
        // From here the values stay as stored, without dashes, since they form the key for later
        // reads.
        c[ColExmdat] = r.EXMDAT[i];
        c[ColExmsbk] = r.EXMSBK[i];
        c[ColExmtyp] = r.EXMTYP[i];
        c[ColExmknd] = r.EXMKND[i];
        c[ColExmseq] = r.EXMSEQ[i];
        c[ColOrddat] = r.ORDDAT[i];
        c[ColOrdseq] = r.ORDSEQ[i];
        c[ColResidentNo] = r.RESNO[i];
        c[ColJudgeDate] = r.JUGDAT[i];
        c[ColCustcd] = r.CUSTCD[i];
        c[ColPkgcod] = r.PKGCOD[i];
        c[ColExamYear] = r.EXAMYY[i];
        c[ColStomach] = OrganColumn(r.CANTP1[i]);
        c[ColBreast] = OrganColumn(r.CANTP2[i]);
        c[ColColon] = OrganColumn(r.CANTP3[i]);
        c[ColLiver] = OrganColumn(r.CANTP4[i]);
        c[ColCervix] = OrganColumn(r.CANTP5[i]);
        c[ColPhone] = r.TELNO1[i];
        c[ColZip] = r.ZIPCOD[i];
        c[ColAddr1] = r.ADDRS1[i];
        c[ColAddr2] = r.ADDRS2[i];
        c[ColDoctor] = r.JUGDOT[i];
        list.rows << c;
    }
    return list;
}

}  // namespace cancerreport
