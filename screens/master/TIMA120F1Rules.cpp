/*
 * Holds the screen's rules that need no window: the two code kinds, each with its group, counter
 * and prefix, the saving of one code in a transaction, and the export of the links. SaveCode
 * serves both kinds, so their differences lie in CodeKind.
 */
#include "screens/master/TIMA120F1Rules.h"

#include "platform/db/Transaction.h"
#include "records/master/RIMOCODET.h"
#include "screens/master/CounterCodes.h"

namespace ima120 {

const CodeKind& QuestionCodes()
{
    static const CodeKind kind{QStringLiteral("QUS"), QStringLiteral("QU1"), QStringLiteral("Q")};
    return kind;
}

const CodeKind& OrganCodes()
{
    static const CodeKind kind{QStringLiteral("ORG"), QStringLiteral("OR1"), QStringLiteral("O")};
    return kind;
}

SavedCode SaveCode(const CodeKind& kind, IMOCODMTRow row, bool newCode)
{
    row.GRPCOD = kind.group;
    row.DTLSEQ.clear();
    row.USETYP = QStringLiteral("Y");
    db::TransactionScope tx;
    SavedCode saved;
    // A new code is drawn here, inside the transaction, and replaces the proposed one in the row.
    // The lambda reports codes already stored.
    if (newCode) {
        row.DTLCOD = ctrcode::Draw(kind.counter, kind.prefix,
                                   [&](const QString& code) { return RIMOCODMT().SelectByKey(kind.group, code) >= 0; });
        RIMOCODMT().Insert(row);
        saved.inserted = true;
    } else if (RIMOCODMT().SelectByKey(kind.group, row.DTLCOD) < 0) {
        RIMOCODMT().Insert(row);
        saved.inserted = true;
    } else {
        RIMOCODMT().Update(row);
    }
    tx.commit();
    saved.code = row.DTLCOD;
    return saved;
}

sqlscript::Table LinkScript()
{
    sqlscript::Table t;
    t.name = QStringLiteral("IMOCODET");
    RIMOCODET r;
    const int n = r.ListDetails({}, {}, {}, {});
    // Nine values a row, the last three blank.
    for (int i = 0; i < n; ++i)
        t.rows << QStringList{r.GRPCOD[i], r.DTLCOD[i], r.DTLCD2[i], r.DTLNME[i], r.DTLTXT[i],
                              r.USETYP[i], QString(),   QString(),   QString()};
    return t;
}

}  // namespace ima120
