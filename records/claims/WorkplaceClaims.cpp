#include "records/claims/WorkplaceClaims.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQTAT.h"
#include "records/claims/RIMREQTMT.h"
#include "records/visit/RIMRESVMT.h"
#include "records/visit/RIMRESVPT.h"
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

}  // namespace

QString storeClaimedAmounts(const std::vector<BilledVisit>& visits)
{
    std::vector<qint64> amounts;
    amounts.reserve(visits.size());
    for (const BilledVisit& v : visits)
        amounts.push_back(wholeAmount(v.CRQAMT));
    qint64 sum = 0;
    db::TransactionScope tx;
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

InvoiceCancelResult cancelTaxInvoice(const QString& taxdat, const QString& taxnum, const QString& remark,
                                     const QString& deldat, const QString& deleid)
{
    db::TransactionScope tx;
    RIMREQTMT invoice;
    if (invoice.SelectByKey(taxdat, taxnum) <= 0 || !invoice.DELDAT.text().trimmed().isEmpty())
        return InvoiceCancelResult::Missing;
    RIMREQTAT receipts;
    receipts.SumByTaxInvoice(taxdat, taxnum);
    const bool hasReceipts = !receipts.RECAMT.text().isEmpty() || !receipts.VATAMT.text().isEmpty();
    const bool adjustment = invoice.SAVTYP.text() == QLatin1String("2");
    if (hasReceipts || (!adjustment && !invoice.RECDAT.text().trimmed().isEmpty()))
        return InvoiceCancelResult::Received;
    invoice.CancelWithClaimLinks(taxdat, taxnum, remark, deldat, deleid);
    tx.commit();
    return InvoiceCancelResult::Cancelled;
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
