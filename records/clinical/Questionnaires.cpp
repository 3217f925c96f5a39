/*
 * Builds the conditions and sort order of questionnaire lists, checks text widths before a write
 * and tells which checkups take the special questions. The list helpers append to a query the
 * caller has begun and will run.
 */
#include "records/clinical/Questionnaires.h"
#include "platform/db/Errors.h"
#include "platform/text/Cp949.h"

namespace questionnaire {

void ExchangeConditions(db::Query& q, const VisitDay& day, const QString& p)
{
    // PATNUM stands even when empty, so the WHERE is always opened and each optional part can
    // begin with AND.
    q << " WHERE " + p + "PATNUM   = :PATNUM";
    q.bind("PATNUM", day.PATNUM);
    q.opt(day.EXMDAT, "   AND " + p + "EXMDAT   = :EXMDAT");
    q.opt(day.EXMSBK, "   AND " + p + "EXMSBK   = :EXMSBK");
    q.opt(day.EXMTYP, "   AND " + p + "EXMTYP   = :EXMTYP");
    q.opt(day.EXMKND, "   AND " + p + "EXMKND   = :EXMKND");
    q.opt(day.EXMSEQ, "   AND " + p + "EXMSEQ   = :EXMSEQ");
    q.opt(day.ORDDAT, "   AND " + p + "ORDDAT   = :ORDDAT");
}

void CompanyListOrder(db::Query& q, const QString& sortKey, const QString& direction)
{
    static const std::pair<const char*, const char*> kSorts[] = {
        {"ORD", "A.ORDDAT, B.PATNME, A.PATNUM"},
        {"DPT", "B.DEPTNM, B.PATNME, A.PATNUM"},
        {"PNO", "A.PATNUM, A.ORDDAT"},
        {"PNM", "B.PATNME, A.PATNUM, A.ORDDAT"},
    };
    for (const auto& [code, keys] : kSorts) {
        if (sortKey != QLatin1String(code))
            continue;
        QStringList items = db::splitTopLevel(QLatin1String(keys));
        // "ORD" with direction "D" gives "A.ORDDAT DESC, B.PATNME, A.PATNUM": the tie-breaking
        // columns stay ascending.
        if (direction != QLatin1String("A"))
            items[0] += QStringLiteral(" DESC");
        q << q.d().orderBy(items.join(QStringLiteral(", ")));
        return;
    }
}

void RequireFit(const db::Table& table, const std::vector<db::Col>& cols)
{
    for (const db::Col& c : cols) {
        const db::ColumnDef* def = table.column(c.name);
        if (!def || def->type != db::ColumnDef::Text || def->length <= 0)
            continue;
        // Widths count CP949 bytes, not characters: six Hangul syllables take 12 bytes and do not
        // fit a column of 10.
        const int bytes = cp949::byteLength(c.text);
        if (bytes > def->length)
            throw db::WidthError(table.name(), c.name, def->length, bytes);
    }
}

bool TakesSpecialAnswers(const QString& exmknd, const QString& exmseq)
{
    static const QStringList kinds = {QStringLiteral("01"), QStringLiteral("09"), QStringLiteral("10"),
                                      QStringLiteral("11")};
    // Both must hold: kind "09" in round "1" is true, in round "2" false.
    return exmseq == QLatin1String("1") && kinds.contains(exmknd);
}

}  // namespace questionnaire
