#include "screens/claims/TREQ021F1Rules.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/master/RIMCUSTMT.h"

namespace req021 {

Pages PagesFor(int examYear, const QString& exmknd, bool hasOralItems)
{
    Pages p;
    p.newerGeneral = examYear > 2008;
    p.olderGeneral = !p.newerGeneral;
    if (!hasOralItems)
        return p;
    if (examYear <= 2008)
        p.oral = OralPages::Older;
    else
        p.oral = exmknd == QLatin1String("08") ? OralPages::School : OralPages::Adult;
    p.oralCaption = p.oral == OralPages::School ? QStringLiteral("학생구강") : QStringLiteral("구강");
    return p;
}

int ExamYear(const QString& examyy)
{
    bool ok = false;
    const int year = examyy.trimmed().toInt(&ok);
    if (!ok)
        throw claimamt::AmountError(QStringLiteral("검진년도 '%1'은(는) 숫자가 아닙니다.").arg(examyy.trimmed()));
    return year;
}

Header LoadHeader(const VisitDay& day, const QString& examyy, const QString& custcd)
{
    Header h;
    const bool oral = RIMEXAMMT().ListResultsOfCallerCodeSet(day, QStringLiteral("TOO")) > 0;
    h.pages = PagesFor(ExamYear(examyy), day.EXMKND, oral);
    double rate = 0;
    RIMCUSTMT workplace;
    if (workplace.SelectByKey(custcd, QStringLiteral("1")) > 0)
        rate = claimamt::Number(workplace.DISRAT).value_or(0);
    RIMEXAMMT sums;
    const int n = sums.SumChargesByPackage(day);
    std::vector<desk::BillingLine> lines;
    for (int i = 0; i < n; ++i)
        lines.push_back({sums.EXMCOD[i].trimmed(), claimamt::WholeAmount(sums.EXMAMT[i]),
                         claimamt::WholeAmount(sums.INSAMT[i])});
    bool counted = false;
    if (day.EXMSEQ == QLatin1String("2")) {
        RIMEXAMMT c;
        c.CountItemsInSet(day);
        const QString k = c.EXMCOD.text().trimmed();
        counted = !k.isEmpty() && k != QLatin1String("0");
    }
    h.amounts = claimamt::HeaderShares(lines, day.EXMSEQ, rate, counted);
    return h;
}

}  // namespace req021
