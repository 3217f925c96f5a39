/*
 * Stores and looks up the insurance-card numbers of listed visits, and filters, sorts and exports
 * that list. A save holds the visit in a transaction, compares it with the row as the user saw it
 * and writes only when nothing differs. The look-up run passes each number it finds through that
 * same save, so both ways of entering a number share one check. The noNumber mark on a row ties
 * the parts together: the save sets it, and the run and the list filter read it.
 */
#include "screens/claims/CardNumbers.h"

#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMPATBAT.h"
#include "records/visit/RIMRESVMT.h"

#include <algorithm>

namespace insclaim {

QString shownResidentNumber(const QString& resno)
{
    return resno.size() >= 13 ? resno.left(6) + u'-' + resno.mid(6, 7) : resno;
}

namespace {

// The values of a card-number row the save decides on, by caption. Every list of
// these visits takes completed ones only; the oral list reads no state of its own.
std::vector<std::pair<QString, QString>> cardValues(const QString& state, const QString& claim,
                                                    const QString& instp1, const QString& insuno)
{
    // Both sides of the comparison are built here with the same captions and trimming, so padding
    // around a stored value does not count as a change.
    return {{QStringLiteral("진행상태"), state},
            {QStringLiteral("청구번호"), claim.trimmed()},
            {QStringLiteral("보험구분"), instp1.trimmed()},
            {QStringLiteral("보험증번호"), insuno.trimmed()}};
}

}  // namespace

CardSave storeCardNumber(const Family& family, CandidateRow& visit, const QString& number)
{
    const QString insuno = number.trimmed();
    const VisitKey key = claimKeyOf(visit.key);
    const QString shownAs = visit.shownAs();
    // The listed side is taken as completed, state "D", since the row is not asked for its state;
    // a held visit in another state therefore shows up as changed.
    const std::vector<kit::ListedVisit> shown = {
        {key, shownAs, cardValues(kit::VisitStateName(true, QStringLiteral("D")), visit.reqnum, visit.instp1,
                                  visit.insuno)}};
    CardSave out;
    {
        db::TransactionScope tx;
        RIMRESVMT held;
        std::vector<kit::ListedVisit> now;
        // A visit that no longer exists leaves `now` empty, and the comparison then reports the
        // listed row as changed.
        if (held.HoldByKey(key) > 0) {
            const QString claim = family.target == QLatin1String("TOO") ? held.TRQNUM.text() : held.URQNUM.text();
            now.push_back({key, shownAs,
                           cardValues(kit::VisitStateName(true, held.STATUS.text().trimmed()), claim,
                                      held.INSTP1.text(), held.INSUNO.text())});
        }
        out.changes = kit::ListChanges(shown, now);
        // Leaving here skips the commit and both updates below.
        if (!out.stored())
            return out;
        if (!visit.resno.trimmed().isEmpty() && RIMPATBAT().SelectByKey(visit.resno.trimmed(), QStringLiteral("1")) > 0)
            RIMPATBAT().UpdateInsuranceAndHireDate(visit.resno.trimmed(), insuno, {});
        RIMRESVMT().UpdateInsurance(key, insuno, visit.instp1);
        tx.commit();
    }
    // The row is changed only after the commit; if a database call throws before it, the row still
    // shows what was listed.
    visit.insuno = insuno;
    visit.noNumber = insuno.isEmpty();
    return out;
}

elig::Answer lookUpCardNumber(const CandidateRow& visit)
{
    return elig::lookUp(elig::requestFor(visit.resno, visit.patnme));
}

LookUpRun lookUpMissingCardNumbers(const Family& family, std::vector<CandidateRow>& rows)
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
        // Each save is a transaction of its own, so a look-up that fails later does not undo it. A
        // stored row loses its noNumber mark, and a second run over the same rows passes it by.
        const CardSave saved = storeCardNumber(family, row, a.number);
        if (!saved.stored()) {
            run.changes << saved.changes;
            continue;
        }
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
    // The direction turns on every valid click, even one on another column: from ORD "D", column 3
    // gives PNM "A", and column 1 after that gives ORD "D".
    next.direction = order.direction == QLatin1String("A") ? QStringLiteral("D") : QStringLiteral("A");
    return next;
}

void sortCardList(std::vector<CandidateRow>& rows, const CardOrder& order)
{
    const auto field = [&order](const CandidateRow& r) -> const QString& {
        return order.key == QLatin1String("PNO")   ? r.key.PATNUM
               : order.key == QLatin1String("PNM") ? r.patnme
                                                   : r.orddat;
    };
    const bool ascending = order.direction == QLatin1String("A");
    std::stable_sort(rows.begin(), rows.end(), [&](const CandidateRow& a, const CandidateRow& b) {
        const int c = QString::compare(field(a), field(b));
        // Descending uses c > 0 and not the negation of c < 0, because equal rows must compare
        // false both ways for std::stable_sort. They then keep the order they had.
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
        // Numbered visits are counted too: if the second of three has a number, its row is blank
        // and the third still shows 3.
        ++n;
        if (!r.insuno.trimmed().isEmpty()) {
            sheet << QStringList();
            continue;
        }
        sheet << QStringList{QString::number(n), r.key.PATNUM,          r.patnme, shownResidentNumber(r.resno),
                             r.insuno,           fmt::Dashed(r.orddat), r.custnm};
    }
    return sheet;
}

QString missingNumberTitle(const QString& kindText)
{
    return kindText + QStringLiteral(" 보험증번호 누락자현황");
}

}  // namespace insclaim
