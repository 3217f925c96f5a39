/*
 * Each write pass opens one transaction, goes through the visits, writes the item row's RESLT2 and
 * then its finding rows, and remembers the indexes it has written. Progress is reported from that
 * list only after the commit, so the callback hears of no visit whose write could still fail. The
 * remaining functions write nothing: they look up stored findings and parse and tidy the
 * conversion file.
 */
#include "screens/results/XrayReadings.h"

#include "app/shell/TQVDATMOD.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMEXRAYT.h"
#include "records/exam/RIMEXAMMT.h"
#include "records/visit/VisitRules.h"

namespace xray {

namespace {

void xrayWriteReading(const VisitDay& k, const QString& item, const QString& reading)
{
    db::Query q = TQVDATMOD::Query4();
    q.update(IMEXAMMT, {{"RESLT2", reading}}, db::Audit::Edit);
    // ORDDAT and EXMCOD narrow the visit's key to one item row. This is an update only: where no
    // such row exists, nothing is created.
    std::vector<db::Col> where = k.cols();
    where.emplace_back("ORDDAT", k.ORDDAT);
    where.emplace_back("EXMCOD", item);
    q.where(where);
    q.exec();
}

void xrayPutFinding(const VisitDay& k, const QString& item, const Finding& f)
{
    RIMEXRAYT x;
    // The lookup decides between update and insert, so storing the same code again rewrites its
    // row instead of adding a second one.
    if (x.SelectByKey(k, item, f.code) > 0)
        RIMEXRAYT().Update(k, item, f.code, f.type, f.name);
    else
        RIMEXRAYT().Insert(
            dayKeyed(k, IMEXRAYTRow{.EXMCOD = item, .JUGCOD = f.code, .JUGTYP = f.type, .JUGNME = f.name}));
}

void xrayReport(const QList<int>& done, const QList<Visit>& visits, const VisitProgress& progress)
{
    if (progress)
        for (int i : done)
            progress(i, visits[i]);
}

}  // namespace

void StoreReading(const QList<Visit>& visits, const QString& item, const QString& reading, const Finding& finding,
                  const VisitProgress& progress)
{
    db::TransactionScope tx;
    QList<int> done;
    for (int i = 0; i < visits.size(); ++i) {
        const VisitDay& k = visits[i].key;
        xrayWriteReading(k, item, reading);
        // Without a finding code the stored findings stay untouched, even when the reading is
        // emptied.
        if (!finding.code.isEmpty()) {
            RIMEXRAYT().Delete(k, item, {});
            if (!reading.isEmpty())
                xrayPutFinding(k, item, finding);
        }
        done << i;
    }
    tx.commit();
    xrayReport(done, visits, progress);
}

int SaveNormal(const QList<Visit>& visits, const QString& item, const VisitProgress& progress)
{
    db::TransactionScope tx;
    QList<int> done;
    for (int i = 0; i < visits.size(); ++i) {
        const VisitDay& k = visits[i].key;
        RIMEXRAYT found;
        const int n = found.ListFindings(k.PATNUM, k.ORDDAT, item);
        bool other = false, normal = false;
        for (int f = 0; f < n; ++f) {
            // ListFindings reads the examinee's findings of the date: keep to this visit's.
            if (found.EXMKND[f] != k.EXMKND || found.EXMSEQ[f] != k.EXMSEQ || found.EXMDAT[f] != k.EXMDAT)
                continue;
            (found.JUGCOD[f] == QLatin1String(kNormalCode) ? normal : other) = true;
        }
        // One other finding is enough to skip the visit, even if "X01" is stored beside it; it is
        // then neither reported nor counted.
        if (other)
            continue;
        xrayWriteReading(k, item, QStringLiteral("특이소견없음"));
        // An "X01" already stored is left as it is; only the reading text is written again. The
        // braces follow Finding's order: type, name, code.
        if (!normal)
            xrayPutFinding(k, item, {QStringLiteral("A"), QStringLiteral("정상"), QLatin1String(kNormalCode)});
        done << i;
    }
    tx.commit();
    xrayReport(done, visits, progress);
    return done.size();
}

void CancelNormal(const QList<Visit>& visits, const QString& item, const VisitProgress& progress)
{
    db::TransactionScope tx;
    QList<int> done;
    for (int i = 0; i < visits.size(); ++i) {
        const VisitDay& k = visits[i].key;
        if (k.PATNUM.isEmpty())
            continue;
        xrayWriteReading(k, item, {});
        RIMEXRAYT().Delete(k, item, QLatin1String(kNormalCode));
        done << i;
    }
    tx.commit();
    xrayReport(done, visits, progress);
}

QList<QStringList> ReadConversionFile(const QString& text)
{
    QList<QStringList> rows;
    for (const QString& line : results::TextLines(text)) {
        // The row has twelve fields whatever the line holds: "a, b" gives "a", "b" and ten empty
        // ones, and a thirteenth field is dropped. CheckConversionRow relies on this when it
        // indexes up to 11.
        QStringList row(12);
        const QStringList fields = line.split(u',');
        for (int i = 0; i < fields.size() && i < 12; ++i)
            row[i] = fields[i].trimmed();
        rows << row;
    }
    return rows;
}

void CheckConversionRow(QStringList& row)
{
    // "1" becomes "01" and an empty kind "00"; longer text is kept whole.
    row[2] = row[2].rightJustified(2, u'0');
    // This has to follow the split at commas: "a///b" stays one field in the file and becomes
    // "a,b" only here.
    for (int c : {5, 8, 11})
        row[c].replace(QStringLiteral("///"), QStringLiteral(","));
}

QSet<QString> StoredFindings(const VisitDay& v, const QString& item)
{
    QSet<QString> found;
    if (item != QLatin1String(kItem) || v.PATNUM.isEmpty())
        return found;
    RIMEXRAYT x;
    const int m = x.ListFindings(v.PATNUM, v.ORDDAT, item);
    for (int i = 0; i < m; ++i)
        found.insert(x.JUGCOD[i]);
    return found;
}

}  // namespace xray
