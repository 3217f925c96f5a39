#include "screens/claims/CardNumbers.h"

#include "app/kit/Format.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"

#include <algorithm>

namespace insclaim {

QString shownResidentNumber(const QString& resno)
{
    return resno.size() >= 13 ? resno.left(6) + u'-' + resno.mid(6, 7) : resno;
}

void storeCardNumber(CandidateRow& visit, const QString& number)
{
    const QString insuno = number.trimmed();
    const VisitKey key{visit.patnum.trimmed(), visit.exmdat, visit.exmsbk, visit.exmtyp, visit.exmknd, visit.exmseq};
    {
        db::TransactionScope tx;
        if (!visit.resno.trimmed().isEmpty() && RIMPATBAT().SelectByKey(visit.resno.trimmed(), QStringLiteral("1")) > 0)
            RIMPATBAT().UpdateInsuranceAndHireDate(visit.resno.trimmed(), insuno, {});
        if (RIMRESVMT().SelectByKey(key) > 0)
            RIMRESVMT().UpdateInsurance(key, insuno, visit.instp1);
        tx.commit();
    }
    visit.insuno = insuno;
    visit.noNumber = insuno.isEmpty();
}

elig::Answer lookUpCardNumber(const CandidateRow& visit)
{
    return elig::lookUp(elig::requestFor(visit.resno, visit.patnme));
}

LookUpRun lookUpMissingCardNumbers(std::vector<CandidateRow>& rows)
{
    LookUpRun run;
    for (CandidateRow& row : rows) {
        if (!row.noNumber)
            continue;
        const elig::Answer a = lookUpCardNumber(row);
        if (!a.ok) {
            run.message = a.message;
            return run;
        }
        if (a.number.isEmpty())
            continue;
        storeCardNumber(row, a.number);
        ++run.stored;
    }
    return run;
}

CardOrder nextCardOrder(const CardOrder& order, int column)
{
    static const char* const keys[] = {"ORD", "PNO", "PNM"};
    if (column < 1 || column > 3)
        return order;
    CardOrder next;
    next.key = QString::fromLatin1(keys[column - 1]);
    next.direction = order.direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A");
    return next;
}

void sortCardList(std::vector<CandidateRow>& rows, const CardOrder& order)
{
    const auto field = [&order](const CandidateRow& r) -> const QString& {
        return order.key == QLatin1String("PNO") ? r.patnum : order.key == QLatin1String("PNM") ? r.patnme : r.orddat;
    };
    const bool ascending = order.direction == QLatin1String("A");
    std::stable_sort(rows.begin(), rows.end(), [&](const CandidateRow& a, const CandidateRow& b) {
        const int c = QString::compare(field(a), field(b));
        return ascending ? c < 0 : c > 0;
    });
}

std::vector<CandidateRow> loadCardList(const Filters& filters, CardFilter filter, const CardOrder& order)
{
    std::vector<CandidateRow> rows;
    for (CandidateRow& r : loadCardCandidates(filters).rows) {
        if ((filter == CardFilter::With && r.noNumber) || (filter == CardFilter::Without && !r.noNumber))
            continue;
        rows.push_back(std::move(r));
    }
    sortCardList(rows, order);
    return rows;
}

QList<QStringList> missingNumberSheet(const std::vector<CandidateRow>& rows)
{
    QList<QStringList> sheet;
    sheet << QStringList{QStringLiteral("순번"),     QStringLiteral("수진번호"),   QStringLiteral("수진자명"),
                         QStringLiteral("주민등록번호(%1)").arg(rows.size()), QStringLiteral("보험증번호"),
                         QStringLiteral("검진일자"), QStringLiteral("사업장명")};
    int n = 0;
    for (const CandidateRow& r : rows) {
        ++n;
        if (!r.insuno.trimmed().isEmpty()) {
            sheet << QStringList();
            continue;
        }
        sheet << QStringList{QString::number(n), r.patnum, r.patnme, shownResidentNumber(r.resno), r.insuno,
                             fmt::Dashed(r.orddat), r.custnm};
    }
    return sheet;
}

QString missingNumberTitle(const QString& kindText)
{
    return kindText + QStringLiteral(" 보험증번호 누락자현황");
}

}  // namespace insclaim
