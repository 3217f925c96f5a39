/*
 * Lists the visits of the judgement work list, moves them between confirmed and unconfirmed, and
 * stores the default result texts. Single and bulk confirmation and withdrawal all end in judge(),
 * which holds the visit row, decides from what is stored there rather than from what the list
 * showed, and only then writes. pass() calls it once per marked row, so each visit has its own
 * transaction. Expected outcomes come back as values; a database failure travels as an exception,
 * except in a bulk pass, which turns it into text for the caller.
 */
#include "screens/results/TJUG050F1Rules.h"


#include "app/kit/Codes.h"
#include "app/kit/RowBlocks.h"
#include "app/shell/Messages.h"
#include "platform/db/Transaction.h"
#include "platform/db/Errors.h"
#include "records/exam/RIMCANCCT.h"
#include "records/exam/RIMCANGMT.h"
#include "records/exam/RIMCANHMT.h"
#include "records/exam/RIMCANMAT.h"
#include "records/exam/RIMCANUMT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/exam/RIMEXAMOT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultScreenParts.h"

#include <QDate>
#include <algorithm>

namespace jug050 {

VisitList ListVisits(const VisitFilter& f)
{
    VisitList list;
    RIMRESVMT r;
    const int n = r.ListForCancerJudgement(f.from, f.to, f.PATNUM, f.EXMSBK, f.EXMTYP, f.EXMKND, f.EXMSEQ, {}, f.CUSTCD,
                                           f.JUGDOT, QStringLiteral("Y"), {}, f.JUGCOD, QStringLiteral("04"), f.state,
                                           f.sortKey, f.sortDirection);
    if (n <= 0)
        return list;
    const auto [sbk, typ, knd, seq] = kit::VisitCodeNames();
    const QString o = QStringLiteral("○");
    const QStringList &PATNUM = r.PATNUM.list(), &EXMDAT = r.EXMDAT.list(), &EXMSBK = r.EXMSBK.list(),
                      &EXMTYP = r.EXMTYP.list(), &EXMKND = r.EXMKND.list(), &EXMSEQ = r.EXMSEQ.list(),
                      &ORDDAT = r.ORDDAT.list(), &PATNME = r.PATNME.list(), &STATUS = r.STATUS.list(),
                      &JUGDAT = r.JUGDAT.list(), &URQNUM = r.URQNUM.list(), &CRQNUM = r.CRQNUM.list(),
                      &PKGNME = r.PKGNME.list(), &CUSTNM = r.CUSTNM.list(), &PKGCOD = r.PKGCOD.list(),
                      &RESNO = r.RESNO.list(), &JUGTYP = r.JUGTYP.list(), &CUSTCD = r.CUSTCD.list(),
                      &CONTYP = r.CONTYP.list(), &COUNT1 = r.COUNT1.list(), &EXAMYY = r.EXAMYY.list(),
                      &PRNDAT = r.PRNDAT.list(), &JUGDOT = r.JUGDOT.list();
    // The rows in blocks at once, each block with its own kind names.
    list.rows.resize(size_t(n));
    // The vector already has its full size, so a block writes only its own indexes and nothing
    // reallocates under another block. Appending here instead would break that and lose the
    // query's order.
    kit::ForRowBlocks(n, [&](int first, int last) {
        const QHash<QString, QString> kndNames = kit::OwnTexts(knd), sbkNames = kit::OwnTexts(sbk),
                                      typNames = kit::OwnTexts(typ), seqNames = kit::OwnTexts(seq);
        results::KindNamesOnce kindNames(kndNames);
        for (int i = first; i < last; ++i) {
            ListedVisit& row = list.rows[size_t(i)];
            row.key = {PATNUM[i], EXMDAT[i], EXMSBK[i], EXMTYP[i], EXMKND[i], EXMSEQ[i], ORDDAT[i]};
            row.PATNME = PATNME[i];
            row.STATUS = STATUS[i];
            row.JUGDAT = JUGDAT[i].trimmed();
            // The mark needs both a date and status "D": a row with date "20240105" and status "B"
            // gets none, though the counts below go by the date alone.
            row.judged = !row.JUGDAT.isEmpty() && row.STATUS == u"D" ? o : QString();
            row.URQNUM = URQNUM[i];
            row.CRQNUM = CRQNUM[i];
            row.insurer = row.URQNUM.trimmed().isEmpty() ? QString() : o;
            row.workplace = row.CRQNUM.trimmed().isEmpty() ? QString() : o;
            row.PKGNME = PKGNME[i];
            row.CUSTNM = CUSTNM[i];
            row.sbkName = sbkNames.value(row.key.EXMSBK);
            row.typName = typNames.value(row.key.EXMTYP);
            row.PKGCOD = PKGCOD[i];
            row.kindNames = kindNames(row.PKGCOD);
            row.seqName = seqNames.value(row.key.EXMSEQ);
            row.RESNO = RESNO[i];
            row.JUGTYP = JUGTYP[i];
            row.CUSTCD = CUSTCD[i];
            row.CONTYP = CONTYP[i];
            row.JUGCNT = COUNT1[i];
            row.EXAMYY = EXAMYY[i];
            row.PRNDAT = PRNDAT[i];
            row.JUGDOT = JUGDOT[i];
        }
    });
    // Counted after the blocks have finished, so they share no counter.
    for (const ListedVisit& row : list.rows)
        (row.JUGDAT.isEmpty() ? list.waiting : list.confirmed) += 1;
    return list;
}

namespace {

// The visit's claim numbers that are given, the insurer's first (the general or
// cancer claim, then the oral one).
QStringList claimNumbers(const RIMRESVMT& v)
{
    QStringList numbers;
    // Blank numbers drop out and the order stays: "12", "" and "7" give "12", "7". An empty result
    // therefore means the visit is unclaimed.
    for (const QString& n : {v.URQNUM.text().trimmed(), v.TRQNUM.text().trimmed(), v.CRQNUM.text().trimmed()})
        if (!n.isEmpty())
            numbers << n;
    return numbers;
}

// A confirmation (with its organ stamps) or a withdrawal of the visit as stored,
// in one transaction; a failed statement undoes it and passes on.
Judgement judge(const VisitDay& v, bool confirm, const QString& JUGDAT, bool askedClaimed = true)
{
    Judgement out;
    {
        // Every return before the commit leaves with nothing written. The hold comes first so that
        // the status and claim numbers tested below still apply when the row is updated.
        db::TransactionScope tx;
        RIMRESVMT visit;
        if (visit.HoldByKey(v) < 1)
            return out;
        out.STATUS = visit.STATUS.text().trimmed();
        out.JUGDAT = visit.JUGDAT.text().trimmed();
        // True when the stored state already matches the request. Status "B" with a withdrawal
        // compares false with false and stops here; "B" with a confirmation compares false with
        // true and goes on.
        if ((out.STATUS == u"D") == confirm) {
            out.result = Judged::AsStored;
            return out;
        }
        const QStringList claims = claimNumbers(visit);
        // Claims block only a withdrawal whose clerk was not asked about them. A confirmation
        // ignores them, and a clerk who was asked may withdraw a claimed visit.
        if (!confirm && !askedClaimed && !claims.isEmpty()) {
            out.result = Judged::ClaimedSince;
            out.claim = claims.join(QStringLiteral(", "));
            return out;
        }
        const QString status = confirm ? QStringLiteral("D") : QStringLiteral("B");
        const QString date = confirm ? JUGDAT : QString();
        // The stored doctor is handed back unchanged, since this update takes the doctor along
        // with status and date.
        visit.UpdateJudgement(v, status, date, visit.JUGDOT.text().trimmed());
        if (confirm) {
            RIMCANGMT().UpdateDates(v, {}, date);
            RIMCANMAT().UpdateDates(v, {}, date);
            RIMCANCCT().UpdateDates(v, {}, date);
            RIMCANHMT().UpdateDates(v, {}, date);
            RIMCANUMT().UpdateDates(v, {}, date);
        }
        tx.commit();
        // Set only after the commit, so Done is not reported for a write that was undone.
        out = {.result = Judged::Done, .STATUS = status, .JUGDAT = date};
    }
    return out;
}

// Indexes in the result are positions in the full list, not among the marked rows. With rows 1 and
// 3 marked and row 3 failing, handled holds 1 and failed is 3; rows after a failure are not tried
// and appear nowhere in the result.
BulkPass pass(const std::vector<BulkRow>& rows, bool confirm, const QString& JUGDAT, bool askedClaimed = true)
{
    BulkPass out;
    for (int i = 0; i < int(rows.size()); ++i) {
        if (!rows[size_t(i)].marked)
            continue;
        Judgement j;
        try {
            j = judge(rows[size_t(i)].key, confirm, JUGDAT, askedClaimed);
        } catch (const db::DbError& e) {
            // The pass stops at the row and hands the failure back: the screen tells it.
            const qvs::FailureText f = qvs::failureText(e);
            out.failed = i;
            out.error = f.text;
            out.details = f.details;
            break;
        }
        // A refusal does not stop the pass, unlike a database failure.
        if (j.result == Judged::ClaimedSince) {
            out.claimedSince.emplace_back(i, j);
            continue;
        }
        // Rows found already as requested are included too, with their stored status and date.
        if (j.result != Judged::Missing)
            out.handled.emplace_back(i, j);
    }
    return out;
}

}  // namespace

// The size of handled would count too many: three entries, one of them AsStored, give 2.
int BulkPass::done() const
{
    return int(std::count_if(handled.begin(), handled.end(),
                             [](const std::pair<int, Judgement>& h) { return h.second.result == Judged::Done; }));
}

Judgement Confirm(const VisitDay& v, const QString& JUGDAT) { return judge(v, true, JUGDAT); }

Judgement Withdraw(const VisitDay& v, bool askedClaimed) { return judge(v, false, {}, askedClaimed); }

// Both values go in by one call, so a "%2" inside the name is not taken for a placeholder.
QString ClaimedSinceMessage(const QString& name, const QString& claim)
{
    return QStringLiteral("조회한 뒤에 다른 곳에서 %1님의 자료가 청구되었습니다. (청구번호 %2)\r\n\r\n"
                          "판정확정을 취소하지 않았습니다. 다시 조회한 뒤 청구 담당자와 확인하십시오.")
        .arg(name, claim);
}

// Reads without holding the row, so the answer can be outdated by the time of a withdrawal;
// judge() tests again for that reason. A visit that is not found counts as unclaimed.
bool Claimed(const VisitKey& v)
{
    RIMRESVMT visit;
    return visit.SelectByKey(v) > 0 && !claimNumbers(visit).isEmpty();
}

// Runs one read per visit, and a visit listed twice counts twice.
int ClaimedCount(const std::vector<VisitKey>& visits)
{
    return int(std::count_if(visits.begin(), visits.end(), [](const VisitKey& v) { return Claimed(v); }));
}

BulkPass ConfirmMarked(const std::vector<BulkRow>& rows, const QString& JUGDAT) { return pass(rows, true, JUGDAT); }

BulkPass WithdrawMarked(const std::vector<BulkRow>& rows, bool askedClaimed)
{
    return pass(rows, false, {}, askedClaimed);
}

// A print date wins and is returned trimmed, without a check that it is a date. With none,
// "20240131" gives "20240201", while an impossible date such as "20240230" gives an empty string.
QString NotifiedDefault(const QString& PRNDAT, const QString& JUGDAT)
{
    if (!PRNDAT.trimmed().isEmpty() || JUGDAT.trimmed().isEmpty())
        return PRNDAT.trimmed();
    const QDate d = QDate::fromString(JUGDAT.trimmed(), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.addDays(1).toString(QStringLiteral("yyyyMMdd")) : QString();
}

// The whole code must match, including case; only surrounding blanks are ignored.
bool KeepsOwnText(const QString& EXMCOD)
{
    static const QStringList kept = {"G2101", "OY116", "HH006", "OY210", "OY007", "CY1001SP", "G4501AL", "OY103"};
    return kept.contains(EXMCOD.trimmed());
}

// Only a truly empty text takes the default; one made of blanks counts as the row's own.
QString TextFor(const TextRow& row, const QString& EXMKND)
{
    if (!row.text.isEmpty())
        return row.text;
    return EXMKND == u"08" ? QStringLiteral("없음") : QStringLiteral("특이소견없음");
}

TextsSaved SaveTexts(const VisitDay& v, const std::vector<TextRow>& rows)
{
    TextsSaved out;
    db::TransactionScope tx;
    RIMRESVMT visit;
    // A visit that is gone returns with judged still false, which tells it apart from a judged
    // one; both leave written empty.
    if (visit.SelectByKey(v) < 1)
        return out;
    if (visit.STATUS.text() == u"D") {
        out.judged = true;
        return out;
    }
    for (int i = 0; i < int(rows.size()); ++i) {
        const TextRow& row = rows[size_t(i)];
        // These rows are dropped before any query, as an item row is looked up by its order
        // number.
        if (row.name.trimmed().isEmpty() || KeepsOwnText(row.EXMCOD) || row.ORDNUM.trimmed().isEmpty())
            continue;
        if (RIMEXAMMT().SelectByOrder(v, row.ORDNUM.trimmed()) < 1)
            continue;
        RIMEXAMOT().UpdateResultTexts(v, row.ORDNUM.trimmed(), TextFor(row, v.EXMKND), {}, {});
        // Holds positions in the given rows: if row 1 of three is passed over, the result is 0 and
        // 2. If a later statement throws, the caller receives no list and the earlier updates are
        // not committed.
        out.written.push_back(i);
    }
    tx.commit();
    return out;
}

}  // namespace jug050
