#include "records/claims/WorkplaceClaims.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
#include <QLocale>
#include <algorithm>
#include <map>

namespace claims {

namespace {

qint64 wholeAmount(const QString& text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw db::ConversionError::notNumber(text, QStringLiteral("CRQAMT"), QStringLiteral("IMRESVMT"));
    return v;
}

bool visitExists(const BilledVisit& v)
{
    return RIMRESVMT().SelectByKey(VisitKey::of(v)) > 0;
}

QString wonText(qint64 v) { return QLocale(QLocale::English).toString(qlonglong(v)); }

qint64 storedWon(const QString& text) { return qRound64(text.trimmed().toDouble()); }

// Inside the open transaction: holds the listed visits in key order (the order
// every writer of several visits takes) and compares each with what the list
// showed; raises ClaimedMeanwhile naming each change, `done` the action's words.
void holdAsListed(const std::vector<BilledVisit>& visits, const QString& done)
{
    std::vector<const BilledVisit*> order;
    for (const BilledVisit& v : visits)
        if (v.shown.listed)
            order.push_back(&v);
    const auto key = [](const BilledVisit* v) {
        return QStringList{v->PATNUM, v->EXMDAT, v->EXMSBK, v->EXMTYP, v->EXMKND, v->EXMSEQ};
    };
    std::sort(order.begin(), order.end(), [&](const BilledVisit* a, const BilledVisit* b) { return key(a) < key(b); });
    QStringList changes;
    for (const BilledVisit* v : order) {
        const QString who = v->shown.PATNME + u'(' + v->PATNUM + u')';
        RIMRESVMT held;
        if (held.HoldByKey(VisitKey::of(*v)) <= 0) {
            changes << who + QStringLiteral(": 검진 자료가 없어졌습니다.");
            continue;
        }
        const QString status = held.STATUS.text().trimmed();
        if (status != QLatin1String("B") && status != QLatin1String("D"))
            changes << who + (status == QLatin1String("C") ? QStringLiteral(": 접수가 취소되었습니다.")
                                                             : QStringLiteral(": 접수 자료가 아닙니다."));
        const QString crqnum = held.CRQNUM.text().trimmed();
        if (crqnum != v->shown.CRQNUM.trimmed())
            changes << who + QStringLiteral(": 청구번호 %1 → %2")
                                 .arg(v->shown.CRQNUM.trimmed().isEmpty() ? QStringLiteral("없음") : v->shown.CRQNUM,
                                      crqnum.isEmpty() ? QStringLiteral("없음") : crqnum);
        const qint64 claimed = storedWon(held.CRQAMT.text());
        if (claimed != v->shown.CRQAMT)
            changes << who + QStringLiteral(": 청구금액 %1 → %2").arg(wonText(v->shown.CRQAMT), wonText(claimed));
        const qint64 workplace = storedWon(held.CSTAMT.text()) + storedWon(held.CADAMT.text());
        if (workplace != v->shown.workplaceAmount)
            changes << who +
                           QStringLiteral(": 사업장금액 %1 → %2").arg(wonText(v->shown.workplaceAmount), wonText(workplace));
    }
    if (!changes.isEmpty())
        throw ClaimedMeanwhile(QStringLiteral("조회한 뒤에 다른 곳에서 수진자의 자료가 바뀌어 %1 않았습니다.\r\n\r\n").arg(done) +
                               changes.join(QStringLiteral("\r\n")) +
                               QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오."));
}

}  // namespace

QString storeClaimedAmounts(const std::vector<BilledVisit>& visits)
{
    std::vector<qint64> amounts;
    amounts.reserve(visits.size());
    for (const BilledVisit& v : visits)
        amounts.push_back(wholeAmount(v.CRQAMT));
    qint64 sum = 0;
    db::TransactionScope tx;
    holdAsListed(visits, QStringLiteral("저장하지"));
    RIMRESVMT visit;
    for (size_t i = 0; i < visits.size(); ++i) {
        const BilledVisit& v = visits[i];
        if (visit.UpdateUnclaimedAmount(VisitKey::of(v),
                                        QString::number(amounts[i])) > 0)
            sum += amounts[i];
    }
    tx.commit();
    return QString::number(sum);
}

IMREQUMTRow workplaceClaimRow(const WorkplaceClaimDraft& d)
{
    IMREQUMTRow r;
    r.REQGRP = QStringLiteral("2");
    r.REQDAT = d.REQDAT;
    r.REQTYP = QStringLiteral("H");
    r.CUSTCD = d.CUSTCD;
    r.CSTAMT = d.CSTAMT;
    r.REQAMT = d.REQAMT;
    r.REQCNT = d.REQCNT;
    r.EXMKND = d.EXMKND;
    r.PKGCOD = d.PKGCOD;
    r.SAUPNO = d.SAUPNO;
    r.TAXTYP = QStringLiteral("N");
    r.TOOTYP = QStringLiteral("N");
    r.TRQAMT = QStringLiteral("0");
    return r;
}

QString createWorkplaceClaim(const WorkplaceClaimDraft& draft, const std::vector<BilledVisit>& visits)
{
    db::TransactionScope tx;
    holdAsListed(visits, QStringLiteral("청구하지"));
    RIMREQUMT claim;
    claim.InsertWithNextNumber(workplaceClaimRow(draft));
    const QString reqnum = claim.REQNUM.text();
    RIMRESVMT visit;
    for (const BilledVisit& v : visits) {
        if (visit.StampUnclaimedCompanyClaim(VisitKey::of(v), reqnum,
                                             draft.REQDAT) > 0)
            continue;
        if (visitExists(v))
            throw ClaimedMeanwhile(kClaimedMeanwhileMessage);
    }
    tx.commit();
    return reqnum;
}

CancelResult cancelWorkplaceClaim(const QString& reqnum, const QString& deldat, const QString& deleid)
{
    db::TransactionScope tx;
    RIMREQUMT claim;
    if (claim.SelectByKey(QStringLiteral("2"), reqnum) <= 0 || !claim.DELDAT.text().isEmpty())
        return CancelResult::Missing;
    if (!claim.RECDAT.text().trimmed().isEmpty())
        return CancelResult::Received;
    const QString link = claim.TAXNUM.text().trimmed();
    if (!link.isEmpty()) {
        RIMREQTMT invoice;
        if (invoice.SelectByKey(link.left(8), link.mid(8)) > 0 && invoice.DELDAT.text().trimmed().isEmpty())
            return CancelResult::Invoiced;
    }
    RIMRESVMT().ClearCompanyClaimStamps(reqnum);
    claim.Cancel(QStringLiteral("2"), reqnum, deldat, deleid);
    tx.commit();
    return CancelResult::Cancelled;
}

InvoiceCancel cancelTaxInvoice(const QString& taxdat, const QString& taxnum, const QString& remark,
                               const QString& deldat, const QString& deleid, const InvoiceSeen& seen)
{
    const QString name = taxdat + u'-' + taxnum;
    const QString again = QStringLiteral("\r\n\r\n바뀐 자료를 다시 조회하였습니다. 확인한 뒤 다시 하십시오.");
    db::TransactionScope tx;
    RIMREQTMT invoice;
    if (invoice.HoldByKey(taxdat, taxnum) <= 0 || !invoice.DELDAT.text().trimmed().isEmpty())
        return {InvoiceCancelResult::Missing,
                QStringLiteral("조회한 뒤에 다른 곳에서 전표 %1가 취소되었습니다. 이 전표취소로 바뀐 자료는 없습니다.").arg(name) +
                    again};
    RIMREQTAT receipts;
    receipts.SumByTaxInvoice(taxdat, taxnum);
    const bool hasReceipts = !receipts.RECAMT.text().isEmpty() || !receipts.VATAMT.text().isEmpty();
    const bool adjustment = invoice.SAVTYP.text() == QLatin1String("2");
    if (hasReceipts || (!adjustment && !invoice.RECDAT.text().trimmed().isEmpty()))
        return {InvoiceCancelResult::Received, kInvoiceReceivedMessage};
    const qint64 amount = storedWon(invoice.TAXAMT.text());
    if (seen.known && (amount != seen.TAXAMT || invoice.RECDAT.text().trimmed() != seen.RECDAT.trimmed())) {
        QStringList changes;
        if (amount != seen.TAXAMT)
            changes << QStringLiteral("매출금액: %1 → %2").arg(wonText(seen.TAXAMT), wonText(amount));
        if (invoice.RECDAT.text().trimmed() != seen.RECDAT.trimmed())
            changes << QStringLiteral("수납일자: %1 → %2")
                           .arg(seen.RECDAT.trimmed().isEmpty() ? QStringLiteral("없음") : seen.RECDAT.trimmed(),
                                invoice.RECDAT.text().trimmed().isEmpty() ? QStringLiteral("없음")
                                                                          : invoice.RECDAT.text().trimmed());
        return {InvoiceCancelResult::Changed,
                QStringLiteral("조회한 뒤에 다른 곳에서 전표 %1가 바뀌어 취소하지 않았습니다.\r\n\r\n").arg(name) +
                    changes.join(QStringLiteral("\r\n")) + again};
    }
    invoice.CancelWithClaimLinks(taxdat, taxnum, remark, deldat, deleid);
    tx.commit();
    return {InvoiceCancelResult::Cancelled, {}};
}

QStringList packagesOfInvoiceClaims(const QString& taxdat, const QString& taxnum)
{
    // An adjustment invoice bills the claims of the invoice it was made from.
    QString link = taxdat + taxnum;
    RIMREQUMT invoices;
    const int k = invoices.ListTaxInvoices(QString(), taxdat, taxdat, QString(), QString());
    for (int i = 0; i < k; ++i)
        if (invoices.TAXNUM[i] == taxnum && !invoices.TAXNO2[i].trimmed().isEmpty())
            link = invoices.TAXNO2[i].trimmed();
    RIMREQUMT claim;
    const int n = claim.ListByTaxInvoice(QStringLiteral("2"), link, QStringLiteral("NUM"));
    std::map<QString, QString> byCode;
    for (int i = 0; i < n; ++i) {
        RIMRESVPT lines;
        const int m = lines.ListPackagesOfCompanyClaim(claim.REQNUM[i], claim.CUSTCD[i]);
        for (int k = 0; k < m; ++k)
            byCode.emplace(lines.PKGCOD[k], lines.PKGNME[k]);
    }
    QStringList names;
    for (const auto& [code, name] : byCode)
        if (!names.contains(name))
            names << name;
    return names;
}

}  // namespace claims
