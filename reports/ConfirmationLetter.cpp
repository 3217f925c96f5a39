#include "reports/ConfirmationLetter.h"

#include "app/common/Utilities.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include "reports/ResultReportRules.h"

namespace confirmation {

QList<QStringList> ListConfirmationVisits(const schoolsheet::CivilFilter& f)
{
    RIMRESVMT r;
    const int n = r.ListByPackagePattern(f.from.toString(QStringLiteral("yyyyMMdd")),
                                         f.to.toString(QStringLiteral("yyyyMMdd")), f.EXMSBK, f.EXMTYP, f.EXMKND,
                                         f.EXMSEQ, {}, f.CUSTCD, {}, f.sortKey, f.direction);
    QList<QStringList> rows;
    rows.reserve(qMax(n, 0));
    for (int i = 0; i < n; ++i) {
        QStringList c(ConfColumns);
        c[ConfNumber] = QString::number(i + 1);
        c[ConfExamDate] = resultreport::DashedDate(r.ORDDAT[i]);
        c[ConfPatnum] = r.PATNUM[i];
        c[ConfName] = r.PATNME[i];
        c[ConfSex] = SexAgeFromResidentNo(r.RESNO[i], 0);
        c[ConfAge] = SexAgeFromResidentNo(r.RESNO[i], 1);
        c[ConfExmdat] = r.EXMDAT[i];
        c[ConfExmsbk] = r.EXMSBK[i];
        c[ConfExmtyp] = r.EXMTYP[i];
        c[ConfExmknd] = r.EXMKND[i];
        c[ConfExmseq] = r.EXMSEQ[i];
        c[ConfOrddat] = r.ORDDAT[i];
        RIMRESVPT lines;
        const int m = lines.ListPackagesByType(
            {r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i]}, f.EXMKND);
        QStringList names;
        for (int j = 0; j < m; ++j)
            names << lines.PKGNME[j];
        c[ConfPackages] = names.join(u'+');
        rows << c;
    }
    return rows;
}

QString LetterDate(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy")) + QStringLiteral("년 ") + d.toString(QStringLiteral("MM")) +
           QStringLiteral("월 ") + d.toString(QStringLiteral("dd")) + QStringLiteral("일 ");
}

Period PeriodOf(const schoolsheet::CivilFilter& f)
{
    RIMRESVMT r;
    Period p;
    if (r.DateRangeByPackagePattern(f.from.toString(QStringLiteral("yyyyMMdd")),
                                    f.to.toString(QStringLiteral("yyyyMMdd")), f.EXMSBK, f.EXMTYP, f.EXMKND,
                                    f.EXMSEQ, f.CUSTCD) > 0) {
        p.first = resultreport::DashedDate(r.ORDDAT);
        p.last = resultreport::DashedDate(r.ORDDT2);
    }
    return p;
}

QString Statement(const Period& p, int visits, const QString& kindName, const QString& institution)
{
    return QStringLiteral("상기 회사는 ") + p.first + QStringLiteral("부터 ") + p.last + QStringLiteral("까지 총 ") +
           QString::number(visits) + QStringLiteral("명에 대하여 ") + kindName + QStringLiteral("건강진단을 ") +
           institution + QStringLiteral("에서 실시하였음을 확인합니다.");
}

QString EmployeeList(const QList<QStringList>& rows)
{
    QString text, previous;
    bool first = true;
    for (const QStringList& row : rows) {
        if (row.value(ConfPatnum).trimmed().isEmpty())
            continue;
        const QString packages = row.value(ConfPackages);
        if (first || packages != previous) {
            if (!first)
                text += QStringLiteral("\r\n");
            text += QStringLiteral("⊙ ") + packages + QStringLiteral(" ▶ ") + row.value(ConfName);
            first = false;
        } else {
            text += QStringLiteral(", ") + row.value(ConfName);
        }
        previous = packages;
    }
    return text;
}

}  // namespace confirmation
