/*
 * Checks, numbers and stores the rows of the code table, group rows and codes alike. InsertCode
 * and UpdateCode answer a refused row with a CodeWrite and leave before the commit, so nothing is
 * stored. A new code takes its display order from the group's highest one, a renumbering from the
 * position in the list, and both are formatted by SequenceAt.
 */
#include "screens/master/BaseCodes.h"

#include "app/common/Utilities.h"
#include "platform/db/Transaction.h"

namespace ima010 {

QString GroupKind(int item)
{
    static const char* const kinds[] = {"GP1", "GP2", "GP3", "GP4", "GP5"};
    return item >= 0 && item < 5 ? QString::fromLatin1(kinds[item]) : QStringLiteral("GP9");
}

QString NextSequence(const QString& maximum)
{
    // toLongLong gives 0 for an empty text, so a group without codes starts at position 1.
    return SequenceAt(int(maximum.trimmed().toLongLong()) + 1);
}

QString SequenceAt(int position) { return ZeroPad3(QString::number(position)); }

CodeWrite InsertCode(IMOCODMTRow row, QString* sequence)
{
    if (row.GRPCOD.trimmed().isEmpty())
        return CodeWrite::NoGroup;
    db::SerialScope lock(QStringLiteral("IMOCODMT"), db::Handling::DN);
    // The existence check and the highest order are both read under the lock; read before it,
    // another insert could change them before this one writes.
    if (RIMOCODMT().SelectByKey(row.GRPCOD, row.DTLCOD) > 0)
        return CodeWrite::Exists;
    RIMOCODMT max;
    max.MaxSequence(row.GRPCOD);
    row.DTLSEQ = NextSequence(max.DTLSEQ.text());
    RIMOCODMT().Insert(row);
    lock.commit();
    if (sequence)
        *sequence = row.DTLSEQ;
    return CodeWrite::Inserted;
}

CodeWrite UpdateCode(const IMOCODMTRow& row)
{
    if (row.GRPCOD.trimmed().isEmpty())
        return CodeWrite::NoGroup;
    db::TransactionScope tx;
    if (RIMOCODMT().SelectByKey(row.GRPCOD, row.DTLCOD) < 1)
        return CodeWrite::Missing;
    RIMOCODMT().Update(row);
    tx.commit();
    return CodeWrite::Updated;
}

CodeWrite SaveGroup(const QString& kind, const QString& code, const QString& name)
{
    db::TransactionScope tx;
    const IMOCODMTRow row{.GRPCOD = kind, .DTLCOD = code, .DTLNME = name, .USETYP = QStringLiteral("Y")};
    const bool exists = RIMOCODMT().SelectByKey(kind, code) > 0;
    if (exists)
        RIMOCODMT().Update(row);
    else
        RIMOCODMT().Insert(row);
    tx.commit();
    return exists ? CodeWrite::Updated : CodeWrite::Inserted;
}

void RenumberCodes(const QList<CodeKey>& codes)
{
    db::TransactionScope tx;
    for (qsizetype i = 0; i < codes.size(); ++i)
        RIMOCODMT().UpdateSequence(codes[i].GRPCOD, codes[i].DTLCOD, SequenceAt(int(i) + 1));
    tx.commit();
}

sqlscript::Table CodeScript()
{
    sqlscript::Table t{.name = QStringLiteral("IMOCODMT"),
                       .keyColumns = {QStringLiteral("GRPCOD"), QStringLiteral("DTLCOD")},
                       .keyFields = {0, 1},
                       .end = QStringLiteral(";")};
    RIMOCODMT r;
    const int n = r.ListCodes(QString(), QString(), QStringLiteral("COD"));
    t.rows.reserve(std::max(n, 0));
    // Ten places per row: the seven columns, then three empty ones. GRPCOD and DTLCOD must stay
    // first, because keyFields points at places 0 and 1.
    for (int i = 0; i < n; ++i)
        t.rows << QStringList{r.GRPCOD[i], r.DTLCOD[i], r.DTLNME[i], r.DTLTXT[i], r.DTLTYP[i],
                              r.DTLSEQ[i], r.USETYP[i], QString(), QString(), QString()};
    return t;
}

}  // namespace ima010
