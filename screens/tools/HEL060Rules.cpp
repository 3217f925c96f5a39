#include "screens/tools/HEL060Rules.h"
#include "app/common/Utilities.h"
#include "app/kit/Codes.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMJUDGPT.h"
#include "records/master/RIMOCODMT.h"
#include "records/master/RIMPATBAT.h"
#include "records/master/RQVSITEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "screens/results/ResultFiles.h"
#include "screens/tools/HelpRules.h"

#include <QHash>

namespace hel060 {

QString ShownResidentNo(const QString& r) { return r.left(6) + QLatin1Char('-') + r.mid(6, 1); }

QString Circle(bool set) { return set ? QStringLiteral("○") : QString(); }

QList<WorkplaceRow> ListWorkplaces(const QString& text, const QString& position)
{
    RIMCUSTMT r;
    const int n = r.ListByNameOrCode(text, "1", {}, position, {}, {});
    QList<WorkplaceRow> out;
    for (int i = 0; i < n; ++i)
        out.append({.CUSTCD = r.CUSTCD[i],
                    .CUSTNM = r.CUSTNM[i],
                    .SAUPNO = r.SAUPNO[i],
                    .CEONME = r.CEONME[i],
                    .JBGSCD = r.JBGSCD[i],
                    .JBGSNM = r.JBGSNM[i],
                    .JIDOCD = r.JIDOCD[i],
                    .JIDONM = r.JIDONM[i],
                    .SIZTYP = r.SIZTYP[i],
                    .MANANO = r.MANANO[i],
                    .OPENNO = r.OPENNO[i],
                    .NATITP = r.NATITP[i],
                    .EXMTYP = r.EXMTYP[i],
                    .TELNO1 = r.TELNO1[i],
                    .ADDRES = r.ADDRS1[i] + QLatin1Char(' ') + r.ADDRS2[i]});
    return out;
}

QList<ExamineeRow> ListExaminees(const QString& custcd, const QString& pocket)
{
    RIMPATBAT r;
    const int n = r.ListByWorkplace(custcd, pocket, {});
    QList<ExamineeRow> out;
    for (int i = 0; i < n; ++i)
        out.append({.PATNUM = r.PATNUM[i],
                    .PATNME = r.PATNME[i],
                    .RESNO = r.RESNO[i],
                    .SEX = SexAgeFromResidentNo(r.RESNO[i], 0),
                    .AGE = SexAgeFromResidentNo(r.RESNO[i], 1),
                    .POCKET = r.POCKET[i],
                    .INSUNO = r.INSUNO[i],
                    .CUSTNM = r.CUSTNM[i],
                    .EMPNUM = r.EMPNUM[i],
                    .DEPTNM = r.DEPTNM[i],
                    .IPSADT = r.IPSADT[i],
                    .JNIPDT = r.JNIPDT[i]});
    return out;
}

QList<VisitRow> ListSubsidyVisits(const QString& custcd, const QString& year, const QString& natitp)
{
    RIMRESVMT r;
    const int n = r.ListForEdiCorrection(year + "0101", year + "1231", custcd, year, natitp);
    QList<VisitRow> out;
    if (n <= 0)
        return out;
    const QHash<QString, QString> kinds = kit::CodeNames(QStringLiteral("KND"));
    const auto kindName = [&](const QString& code) { return kinds.value(code); };
    for (int i = 0; i < n; ++i)
        out.append({.key = {.PATNUM = r.PATNUM[i],
                            .EXMDAT = r.EXMDAT[i],
                            .EXMSBK = r.EXMSBK[i],
                            .EXMTYP = r.EXMTYP[i],
                            .EXMKND = r.EXMKND[i],
                            .EXMSEQ = r.EXMSEQ[i]},
                    .ORDDAT = r.ORDDAT[i],
                    .KIND = hel::KindsText(r.PKGCOD[i], kindName),
                    .PATNME = r.PATNME[i],
                    .PKGNME = r.PKGNME[i],
                    .CUSTNM = r.CUSTNM[i],
                    .EMPNUM = r.EMPNUM[i],
                    .DEPTNM = r.DEPTNM[i],
                    .PROGNM = r.PROGNM[i]});
    return out;
}

namespace {

// Writes each key whose record exists in one transaction; returns the rows written.
template <class Key>
int saveEach(const QList<Key>& keys, const std::function<bool(const Key&)>& write, const Progress& progress)
{
    db::TransactionScope tx;
    int written = 0, done = 0;
    for (const Key& k : keys) {
        ++done;
        if (write(k)) {
            ++written;
            if (progress)
                progress(done);
        }
    }
    tx.commit();
    return written;
}

}  // namespace

int SaveLabourOffice(const QStringList& custcds, const LabourOffice& v, const Progress& progress)
{
    return saveEach<QString>(
        custcds,
        [&](const QString& custcd) {
            if (RIMCUSTMT().SelectByKey(custcd, "1") <= 0)
                return false;
            IMCUSTMTRow row;
            row.CUSTCD = custcd;
            row.CUSTYP = QStringLiteral("1");
            row.JBGSCD = v.JBGSCD;
            row.JBGSNM = v.JBGSNM;
            row.JIDOCD = v.JIDOCD;
            row.JIDONM = v.JIDONM;
            row.SIZTYP = v.SIZTYP;
            row.OPENNO = v.OPENNO;
            row.NATITP = v.NATITP;
            row.EXMTYP = v.EXMTYP;
            row.MANANO = v.MANANO;
            RIMCUSTMT().UpdateLabourOffice(row);
            return true;
        },
        progress);
}

int SavePockets(const QStringList& resnos, const QString& pocket, const Progress& progress)
{
    return saveEach<QString>(
        resnos,
        [&](const QString& resno) {
            if (resno.isEmpty() || RIMPATBAT().SelectByKey(resno, "1") <= 0)
                return false;
            RIMPATBAT().UpdatePocket(resno, pocket);
            return true;
        },
        progress);
}

int SaveSubsidy(const QList<VisitKey>& visits, const QString& natitp, const Progress& progress)
{
    return saveEach<VisitKey>(
        visits,
        [&](const VisitKey& k) {
            if (RIMRESVMT().SelectByKey(k) <= 0)
                return false;
            RIMRESVMT().UpdateSubsidyFlag(k, natitp);
            return true;
        },
        progress);
}

int ColumnCount(CodeFile kind)
{
    switch (kind) {
    case CodeFile::Workplaces: return 24;
    case CodeFile::Examinees: return 8;
    case CodeFile::Items: return 10;
    case CodeFile::Findings: return 5;
    }
    return 0;
}

QList<QStringList> ReadCodeFile(const QString& path)
{
    const QString text = results::ReadTextFile(path);
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the line break that ends the last line
    QList<QStringList> rows;
    for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QStringList fields = line.split(QLatin1Char(','));
        for (QString& f : fields)
            f = f.trimmed();
        rows.append(fields);
    }
    return rows;
}

namespace {

QString& cell(QStringList& row, int c)
{
    while (row.size() <= c)
        row.append(QString());
    return row[c];
}

void restoreCommas(QStringList& row, int c) { cell(row, c).replace(QStringLiteral("///"), QStringLiteral(",")); }

void removeHyphens(QStringList& row, int c) { cell(row, c).remove(QLatin1Char('-')); }

// The name of code `codeCol` of `group` into `nameCol` when the code is given and the name blank.
void fillName(QStringList& row, int codeCol, int nameCol, const char* group)
{
    const QString code = cell(row, codeCol).trimmed();
    if (code.isEmpty() || !cell(row, nameCol).trimmed().isEmpty())
        return;
    RIMOCODMT r;
    if (r.SelectByKey(QLatin1String(group), code, {}) > 0)
        cell(row, nameCol) = r.DTLNME.text();
}

}  // namespace

QString CorporationItemCode(const QString& given, const QString& stored)
{
    const QString code = PadLeft(given.trimmed().isEmpty() ? stored.trimmed() : given.trimmed(), 4, QLatin1Char('0'));
    return code == QLatin1String("0000") ? QString() : code;
}

void CheckRows(CodeFile kind, QList<QStringList>& rows, const Progress& progress)
{
    for (int i = 0; i < rows.size(); ++i) {
        QStringList& row = rows[i];
        switch (kind) {
        case CodeFile::Workplaces:
            if (cell(row, 0).trimmed().isEmpty())
                continue;
            restoreCommas(row, 1);
            restoreCommas(row, 2);
            removeHyphens(row, 3);
            for (const auto& [code, name, group] : {std::tuple{4, 5, "IND"}, {6, 7, "UPJ"}, {8, 9, "JBG"}, {10, 11, "JDO"}}) {
                restoreCommas(row, name);
                fillName(row, code, name, group);
            }
            break;
        case CodeFile::Examinees: {
            removeHyphens(row, 0);
            const QString resno = cell(row, 0).trimmed();
            if (resno.isEmpty())
                continue;
            RIMPATBAT p;
            if (p.SelectByKey(resno, "1") > 0)
                cell(row, 2) = p.PATNME.text();
            restoreCommas(row, 4);
            restoreCommas(row, 6);
            fillName(row, 3, 4, "JKJ");
            fillName(row, 5, 6, "PRO");
            removeHyphens(row, 7);
            break;
        }
        case CodeFile::Items: {
            if (cell(row, 1).trimmed().isEmpty())
                continue;
            restoreCommas(row, 2);
            QString stored;
            if (cell(row, 3).trimmed().isEmpty()) {
                RQVSITEMT item;
                if (item.SelectByKey(cell(row, 0).trimmed(), cell(row, 1).trimmed()) > 0)
                    stored = item.INSCOD.text();
            }
            cell(row, 3) = CorporationItemCode(cell(row, 3), stored);
            break;
        }
        case CodeFile::Findings:
            if (cell(row, 0).trimmed().isEmpty())
                continue;
            restoreCommas(row, 2);
            break;
        }
        if (progress)
            progress(i + 1);
    }
}

int StoreRows(CodeFile kind, const QList<QStringList>& rows, const Progress& progress)
{
    if (kind != CodeFile::Items && kind != CodeFile::Findings)
        return 0;
    db::TransactionScope tx;
    int stored = 0;
    for (int i = 0; i < rows.size(); ++i) {
        QStringList row = rows[i];
        for (QString& f : row)
            f = f.trimmed();
        cell(row, ColumnCount(kind) - 1);
        if (kind == CodeFile::Items) {
            if (row[1].isEmpty() || RQVSITEMT().SelectByKey(row[0], row[1]) <= 0)
                continue;
            QVSITEMTRow r;
            r.EXAMYY = row[0];
            r.EXMCOD = row[1];
            r.INSCOD = row[3];
            r.MALELP = row[4];
            r.MALEHP = row[5];
            r.FELELP = row[6];
            r.FELEHP = row[7];
            r.RSTUNT = row[8];
            r.RSLTYP = row[9];
            RQVSITEMT().UpdateConversionColumns(r);
        } else {
            if (row[0].isEmpty() || RIMJUDGPT().SelectByKey(row[0]) <= 0)
                continue;
            RIMJUDGPT().UpdateInsuranceCodes(row[0], row[3], row[4]);
        }
        ++stored;
        if (progress)
            progress(i + 1);
    }
    tx.commit();
    return stored;
}

}  // namespace hel060
