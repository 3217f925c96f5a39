#pragma once
// The period a visit list reads from its strip's date pair, and the filter of
// the whole strip.
#include "app/kit/Codes.h"

#include <QDate>
#include <QDateEdit>
#include <QString>

namespace kit {

// Both ends as "yyyyMMdd". The list of one examinee (`patnum` not empty)
// starts 730 days before the first date.
struct ListPeriod {
    QString from, to;
};
inline ListPeriod VisitListPeriod(const QDateEdit* from, const QDateEdit* to, const QString& patnum)
{
    const QDate start = patnum.isEmpty() ? from->date() : from->date().addDays(-730);
    return {start.toString(QStringLiteral("yyyyMMdd")), to->date().toString(QStringLiteral("yyyyMMdd"))};
}

// A visit list's filter from its strip: the period read (VisitListPeriod),
// the examinee, the four code combos, the workplace and the header sort
// (pn_sortyp, pn_sortp2). The list's own fields are the screen's to set.
template <class Filter, class Form>
Filter StripVisitFilter(const Form* ui)
{
    Filter f;
    f.PATNUM = ui->ed_pat->text().trimmed();
    const ListPeriod period = VisitListPeriod(ui->dtp_FromDate, ui->dtp_ToDate, f.PATNUM);
    f.from = period.from;
    f.to = period.to;
    f.EXMSBK = ComboCode(ui->cbx_sbk);
    f.EXMTYP = ComboCode(ui->cbx_typ);
    f.EXMKND = ComboCode(ui->cbx_knd);
    f.EXMSEQ = ComboCode(ui->cbx_seq);
    f.CUSTCD = ui->ed_cst->text().trimmed();
    f.sortKey = ui->pn_sortyp->text();
    f.sortDirection = ui->pn_sortp2->text();
    return f;
}

}  // namespace kit
