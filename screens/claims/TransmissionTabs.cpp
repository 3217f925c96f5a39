#include "screens/claims/TransmissionTabs.h"
#include "records/claims/IIMRESVMT.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMOCODMT.h"
#include "platform/db/Transaction.h"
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

QList<WorkplaceLine> LoadWorkplaces(const TransmissionFilter& filter, const QString& year, const QString& careCode)
{
    IIMRESVMT r;
    const int n = r.SelectClaimWorkplaces(filter);
    QList<WorkplaceLine> out;
    for (int i = 0; i < n; ++i) {
        const QString row = r.CUSTNM[i].trimmed() + QLatin1Char('(') + r.CUSTCD[i].trimmed() + QLatin1Char(')');
        QStringList cells = {QString::number(i + 1), year,        careCode,     r.MANANO[i],
                             r.OPENNO[i],            r.CUSTNO[i], r.UPJOCD[i],  r.JBGSCD[i],
                             r.JIDOCD[i],            r.CUSTNM[i], r.CEONME[i],  r.ZIPCOD[i],
                             r.ADDRS1[i].trimmed(),  r.TELNO1[i], r.FAXSNO[i],  SizeClass(r.COUNTM[i], r.COUNTF[i], row),
                             r.STADAT[i],            r.COUNTM[i], r.COUNTF[i]};
        for (int c = 19; c <= 23; ++c)
            cells << QString();
        cells << (r.NATITP[i] == QLatin1String("Y") ? QStringLiteral("1") : QStringLiteral("2")) << r.NFILNM[i];
        out.append({cells, r.CUSTCD[i], !r.NFILNM[i].trimmed().isEmpty()});
    }
    return out;
}

namespace {

struct TabsWorkplaceColumn {
    int cell;
    const char* column;
    const char* dropped;  // characters removed
};
const TabsWorkplaceColumn kTabsWorkplaceColumns[] = {
    {3, "MANANO", "-"}, {4, "OPENNO", "-"}, {5, "CUSTNO", ""},    {6, "UPJOCD", ""},   {7, "JBGSCD", ""},
    {8, "JIDOCD", ""},  {9, "CUSTNM", ""},  {10, "CEONME", ""},   {11, "ZIPCOD", "-"}, {13, "TELNO1", ""},
    {14, "FAXSNO", ""}, {15, "SIZTYP", ""}, {16, "STADAT", "-."}, {17, "MANCNT", ""},  {18, "WOMCNT", ""},
    {24, "NATITP", ""},
};

}  // namespace

WorkplaceChange WorkplaceChanges(const WorkplaceLine& loaded, const QStringList& shown, const QString& storedADDRS1)
{
    WorkplaceChange out{loaded.CUSTCD.trimmed(), shown.value(9).trimmed(), {}};
    const QString row = out.name + QLatin1Char('(') + out.CUSTCD + QLatin1Char(')');
    const auto changed = [&](int cell) { return shown.value(cell).trimmed() != loaded.cells.value(cell).trimmed(); };
    for (const TabsWorkplaceColumn& c : kTabsWorkplaceColumns) {
        if (!changed(c.cell))
            continue;
        QString v = shown.value(c.cell).trimmed();
        for (const char* d = c.dropped; *d; ++d)
            v.remove(QLatin1Char(*d));
        if (c.cell == 17 || c.cell == 18)
            WholeNumber(v, c.cell == 17 ? QStringLiteral("총근로자수(남)") : QStringLiteral("총근로자수(여)"), row);
        if (c.cell == 24)
            v = v == QLatin1String("1") ? QStringLiteral("Y") : v == QLatin1String("2") ? QStringLiteral("N") : v;
        out.values.append({QString::fromLatin1(c.column), v});
    }
    if (changed(12)) {
        const QString address = shown.value(12).trimmed();
        const QString first = storedADDRS1.trimmed();
        if (!first.isEmpty() && address.startsWith(first))
            out.values.append({QStringLiteral("ADDRS2"), address.mid(first.size()).trimmed()});
        else
            out.values << std::pair{QStringLiteral("ADDRS1"), address} << std::pair{QStringLiteral("ADDRS2"), QString()};
    }
    return out;
}

int SaveWorkplaceChanges(const QList<WorkplaceChange>& changes, const std::function<void(int)>& progress)
{
    db::TransactionScope tx;
    int written = 0;
    for (int i = 0; i < changes.size(); ++i) {
        const WorkplaceChange& c = changes[i];
        if (c.CUSTCD.isEmpty() || c.values.isEmpty())
            continue;
        IMCUSTMTRow row;
        row.CUSTCD = c.CUSTCD;
        row.CUSTYP = QStringLiteral("1");
        QStringList columns;
        for (const auto& [column, value] : c.values) {
            columns << column;
            for (const db::RowMember<IMCUSTMTRow>& m : IMCUSTMTRow::members())
                if (column == QLatin1String(m.name))
                    row.*(m.member) = value;
        }
        RIMCUSTMT().UpdateRegistrationColumns(row, columns);
        ++written;
        if (progress)
            progress(i + 1);
    }
    tx.commit();
    return written;
}

}  // namespace trx
