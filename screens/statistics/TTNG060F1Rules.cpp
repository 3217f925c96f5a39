#include "screens/statistics/TTNG060F1Rules.h"

#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "app/kit/Format.h"
#include "records/clinical/RIMJUDGMT.h"
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/RIMJUDGOT.h"

namespace tng060 {

TongFilter Filters::filter() const
{
    return {.ORDDAT = from, .ORDDT2 = to, .EXMSBK = sbk, .EXMTYP = typ, .EXMKND = knd, .EXMSEQ = seq, .CUSTCD = cust};
}

namespace {

// Sex (kind 0) or age (kind 1) of a resident number; empty for one that gives none.
QString tng060SexAge(const QString& resno, int kind, const QDate& today)
{
    try {
        return SexAgeFromResidentNoOn(resno, kind, today);
    } catch (const ConversionError&) {
        return {};
    }
}

}  // namespace

QList<ExamineeRow> LoadExaminees(const Filters& f, const QDate& today)
{
    RIMTONGMT r;
    const int n = r.SelectExamineesWithFindings(f.filter(), f.jug, f.sort.key, f.sort.direction);
    QList<ExamineeRow> rows;
    if (n <= 0)
        return rows;
    const auto fitness = kit::CodeNames(QStringLiteral("WOK"));
    for (int i = 0; i < n; ++i) {
        const VisitDay visit({r.PATNUM[i], r.EXMDAT[i], r.EXMSBK[i], r.EXMTYP[i], r.EXMKND[i], QString()}, QString());
        QString findings, measures, aftercare;
        RIMJUDGMT lines;
        const int m = lines.ListByJudgeType(visit, f.jug);
        for (int j = 0; j < m; ++j) {
            tng::Collect(findings, f.withType ? u'(' + lines.JUGTYP[j] + u')' + lines.JUGNME[j] : lines.JUGNME[j]);
            tng::Collect(measures, lines.JUGTXT[j]);
        }
        RIMJUDGOT work;
        QString fit;
        if (work.MaxWorkCode(visit, QString()) > 0 && !work.WOKCOD[0].isEmpty())
            fit = fitness.value(work.WOKCOD[0], work.WOKCOD[0]);
        RIMJUDGNT nox;
        const int k = nox.ListNoxCodes(visit, QString(), QStringLiteral("2"), QString());
        for (int j = 0; j < k; ++j)
            tng::Collect(aftercare, nox.NOXNME[j]);
        const QString resno = r.RESNO[i];
        rows.append({{QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                      tng::ResidentNumber(resno), tng060SexAge(resno, 0, today), tng060SexAge(resno, 1, today),
                      r.EMPNUM[i], fmt::Dashed(r.IPSADT[i], fmt::NotYmd::Empty), r.DEPTNM[i], findings, measures, fit,
                      aftercare, r.CUSTNM[i], r.ADDRS1[i] + u' ' + r.ADDRS2[i]},
                     fmt::Dashed(r.JUGDAT[i], fmt::NotYmd::Empty)});
    }
    return rows;
}

QList<QStringList> LoadFindingLines(const Filters& f, const QDate& today)
{
    RIMTONGMT r;
    const int n = r.SelectFindingsOfExaminees(f.filter(), f.jug);
    QList<QStringList> rows;
    for (int i = 0; i < n; ++i) {
        const QString resno = r.RESNO[i];
        rows.append({QString::number(i + 1), fmt::Dashed(r.ORDDAT[i]), r.PATNUM[i], r.PATNME[i],
                     tng::ResidentNumber(resno), tng060SexAge(resno, 0, today), tng060SexAge(resno, 1, today),
                     r.EMPNUM[i], r.DEPTNM[i], r.JUGNME[i], r.JUGTXT[i]});
    }
    return rows;
}

}  // namespace tng060
