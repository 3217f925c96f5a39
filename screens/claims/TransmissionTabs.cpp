#include "screens/claims/TransmissionTabs.h"
#include "records/claims/IIMRESVMT.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/TransmissionRules.h"

#include <algorithm>

namespace trx {

AfterCareCodes AfterCareCodes::read(const TransmissionFilter& filter)
{
    AfterCareCodes out;
    IIMRESVMT r;
    const int n = r.SelectAfterCareCodes(filter);
    for (int i = 0; i < n; ++i)
        out.rows_.append({VisitDay(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                                   r.ORDDAT[i]),
                          r.JUGCOD[i], r.NOXCOD[i], r.NOXNME[i]});
    return out;
}

QStringList AfterCareCodes::of(const VisitDay& day, const QString& jugcod) const
{
    QList<std::pair<QString, QString>> found;  // (NOXNME, NOXCOD)
    for (const Row& r : rows_)
        if (r.day == day && (jugcod.isEmpty() || r.JUGCOD == jugcod) &&
            !found.contains(std::pair{r.NOXNME, r.NOXCOD}))
            found.append({r.NOXNME, r.NOXCOD});
    std::sort(found.begin(), found.end());
    QStringList codes;
    for (const auto& f : found)
        codes << f.second;
    return codes;
}

QHash<QString, QString> OrganCodes()
{
    QHash<QString, QString> out;
    RIMOCODMT c;
    const int n = c.ListCodes(QStringLiteral("TAG"), {}, QStringLiteral("COD"));
    for (int i = 0; i < n; ++i)
        out.insert(c.DTLCOD[i], c.DTLTYP[i]);
    return out;
}

QList<FindingLine> LoadFindings(const TransmissionFilter& filter, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimJudgements(filter);
    QList<FindingLine> out;
    if (n <= 0)
        return out;
    const AfterCareCodes afterCare = AfterCareCodes::read(filter);
    const QHash<QString, QString> organs = OrganCodes();
    for (int i = 0; i < n; ++i) {
        const VisitDay day(r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], r.EXMSEQ[i],
                           r.ORDDAT[i]);
        const QStringList care = afterCare.of(day, r.JUGCOD[i]);
        const QString organ = organs.value(r.TAGCOD[i]).trimmed();
        out.append({{QString::number(i + 1),
                     r.ORDDAT[i],
                     careCode,
                     r.MANANO[i],
                     r.OPENNO[i],
                     r.CUSTNO[i],
                     r.RESNUM[i],
                     PeriodCode(r.KNDTYP[i], r.EXMTRM[i]),
                     r.KNDTYP[i],
                     r.INSCOD[i],
                     r.NOXGRP[i],
                     RoundCode(r.KNDTYP[i], r.JUGTYP[i], r.EXMSEQ[i]),
                     r.INSCD1[i],
                     r.JUGTYP[i],
                     r.INSCD2[i],
                     care.isEmpty() ? QStringLiteral("00") : care[0].mid(3, 2),
                     care.value(1).mid(3, 2),
                     care.value(2).mid(3, 2),
                     r.WOKCOD[i].mid(3, 2),
                     {},
                     DiseaseCode(r.DISCOD[i], r.JUGTYP[i]),
                     organ.isEmpty() ? QStringLiteral("00") : organ,
                     {},
                     r.REMARK[i]},
                    day,
                    r.JUGCOD[i],
                    r.PATNME[i]});
    }
    return out;
}

}  // namespace trx
