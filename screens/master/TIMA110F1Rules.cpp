/*
 * Stores automatic-judgement rules, switches a workplace between the default set and its own, and
 * builds the rule exports. The functions that change existing rules or a workplace's set check
 * that the row exists inside a transaction, and commit only after the last write. The exports only
 * read: one yields sheet cells by position, the others yield script tables whose key positions
 * must match the order of the values in each row.
 */
#include "screens/master/TIMA110F1Rules.h"

#include "app/excel/ExcelExport.h"
#include "platform/db/Transaction.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMJUDGPT.h"

#include <QHash>

namespace ima110 {

namespace {

// Five '' in the places of the audit columns.
QStringList ima110ScriptRow(QStringList values)
{
    // The blanks go at the end, so the key positions counted from the front stay valid; the 13
    // values of a rule become 18.
    for (int i = 0; i < 5; ++i)
        values << QString();
    return values;
}

}  // namespace

QString ResultCodeGroup(const QString& exmcod)
{
    // Built once, on the first call. The table is written by group and then turned round, so that
    // the lookup goes from item code to group: "N102130" gives "XRA".
    static const QHash<QString, QString> groups = [] {
        const std::pair<const char*, QStringList> table[] = {
            {"XRA", {"G2101", "N102130"}},
            {"EKG", {"E6541"}},
            {"SCY", {"CY1001SP"}},
            {"UCY", {"PP2001U"}},
            {"XRL", {"G4501AL"}},
            {"PFT", {"HH006"}},
            {"EY1", {"HE002"}},
            {"EY2", {"HE003"}},
            {"CVT", {"OY103"}},
            {"CYT", {"L595931"}},
            {"TOO", {"OY0071", "OY0072"}},
            {"TPM", {"OHT01", "OHT02"}},
            {"NOR", {"L902760", "N106328", "G45010B"}},
            {"EAR", {"OTS01", "OTS02"}},
            {"SEY", {"OY502"}},
            {"SEA", {"OY503"}},
            {"SNO", {"OY504"}},
            {"SNE", {"OY513"}},
            {"SSK", {"OY505"}},
            {"MUS", {"ON002"}},
        };
        QHash<QString, QString> h;
        // A code may stand under one group only, because a second insert would replace the first.
        for (const auto& [group, codes] : table)
            for (const QString& c : codes)
                h.insert(c, QLatin1String(group));
        return h;
    }();
    // The match is exact, and a code outside the table gives a null string.
    return groups.value(exmcod);
}

QString SaveRule(const IMJUDGATRow& row)
{
    // The number is read back from the same object that did the insert, so both steps must share
    // r.
    RIMJUDGAT r;
    r.InsertNextNumber(row);
    return r.JUGNUM.text();
}

bool SameRule(const IMJUDGATRow& entry, const IMJUDGATRow& chosen)
{
    // These eight fields are the key of a rule. Limits and the use flag are left out, so an entry
    // that differs only in a limit still counts as the same rule.
    return entry.EXAMYY == chosen.EXAMYY && entry.CUSTCD == chosen.CUSTCD && entry.EXMKND == chosen.EXMKND &&
           entry.EXMSEQ == chosen.EXMSEQ && entry.EXMCOD == chosen.EXMCOD && entry.JUGTYP == chosen.JUGTYP &&
           entry.JUGCOD == chosen.JUGCOD && entry.JUGNUM == chosen.JUGNUM;
}

bool ChangeRule(const IMJUDGATRow& row)
{
    db::TransactionScope tx;
    // A negative result means no such rule; the function then leaves before the update and without
    // a commit.
    if (RIMJUDGAT().SelectByKey(row.EXAMYY, row.CUSTCD, row.EXMKND, row.EXMSEQ, row.EXMCOD, row.JUGTYP, row.JUGCOD,
                                row.JUGNUM) < 0)
        return false;
    RIMJUDGAT().Update(row);
    tx.commit();
    return true;
}

bool AddOwnSet(const QString& year, const QString& custcd)
{
    db::TransactionScope tx;
    if (RIMCUSTMT().SelectByKey(custcd, QStringLiteral("1")) < 0)
        return false;
    RIMCUSTMT().UpdateJudgementFlag(custcd, QStringLiteral("1"), QStringLiteral("Y"));
    // Every stored rule counts, also one whose finding has no pattern any more:
    // a copy over it would collide with its key.
    RIMJUDGAT count;
    count.CountRules(year, custcd);
    // Defaults are copied only into an empty set, so a repeated call for the same year keeps the
    // rules already there.
    if (count.JUGNUM.text().toLongLong() == 0)
        RIMJUDGAT().CopyDefaultRules(year, custcd);
    tx.commit();
    return true;
}

bool RemoveOwnSet(const QString& year, const QString& custcd)
{
    db::TransactionScope tx;
    if (RIMCUSTMT().SelectByKey(custcd, QStringLiteral("1")) < 0)
        return false;
    // The flag and the rules change in one transaction, so the workplace is not left marked as
    // without a set while its rules remain.
    RIMCUSTMT().UpdateJudgementFlag(custcd, QStringLiteral("1"), QStringLiteral("N"));
    RIMJUDGAT().DeleteWorkplaceRules(year, custcd);
    tx.commit();
    return true;
}

QList<SheetCell> RuleSheetCells(const QString& year)
{
    QList<SheetCell> cells;
    cells.append({1, 4, year + QStringLiteral("년 자동판정 기준현황")});
    const char* const heading[] = {"사업장명", "검사항목", "검진종류", "차수",     "판정",
                                   "소견명",   "남하한치", "남상한치", "여하한치", "여상한치"};
    // Cell positions count from 1: the title is in row 1, the headings fill columns 1 to 10 of row
    // 3.
    for (int c = 0; c < 10; ++c)
        cells.append({3, c + 1, QString::fromUtf8(heading[c])});
    // The workplace and item names come with the rules, in one read.
    RIMJUDGAT r;
    const int n = r.ListRulesWithNames(year);
    for (int i = 0; i < n; ++i) {
        const QString values[] = {r.CUSTCD[i] == kDefaultSet ? QStringLiteral("공통") : r.CUSTNM[i],
                                  r.EXMNMK[i],
                                  r.KNDNME[i],
                                  r.EXMSEQ[i] + QStringLiteral("차"),
                                  r.JUGTYP[i],
                                  r.JUGNME[i],
                                  r.MALELP[i],
                                  r.MALEHP[i],
                                  r.FELELP[i],
                                  r.FELEHP[i]};
        // Empty values produce no cell, but the row still advances with i, so the third rule is in
        // row 6 whatever the others lack.
        for (int c = 0; c < 10; ++c)
            if (!values[c].isEmpty())
                cells.append({4 + i, c + 1, values[c]});
    }
    return cells;
}

sqlscript::Table RuleScript(const QString& year)
{
    sqlscript::Table t;
    t.name = QStringLiteral("IMJUDGAT");
    t.keyColumns = {"EXAMYY", "CUSTCD", "EXMKND", "EXMSEQ", "EXMCOD", "JUGTYP", "JUGCOD", "JUGNUM"};
    // Positions of the key columns within each row below; reordering the row's first eight values
    // means changing these too.
    t.keyFields = {0, 1, 2, 3, 4, 5, 6, 7};
    t.end = QStringLiteral(";");
    RIMJUDGAT r;
    // Only the default set is exported, unlike the sheet, which also names workplaces.
    const int n = r.ListRules(year, kDefaultSet);
    for (int i = 0; i < n; ++i)
        t.rows << ima110ScriptRow({r.EXAMYY[i], r.CUSTCD[i], r.EXMKND[i], r.EXMSEQ[i], r.EXMCOD[i], r.JUGTYP[i],
                                   r.JUGCOD[i], r.JUGNUM[i], r.MALELP[i], r.MALEHP[i], r.FELELP[i], r.FELEHP[i],
                                   r.USETYP[i]});
    return t;
}

sqlscript::Table PatternScript()
{
    sqlscript::Table t;
    t.name = QStringLiteral("IMJUDGPT");
    t.keyColumns = {"JUGCOD"};
    // The finding code alone is the key, so it must stay the first value of the row.
    t.keyFields = {0};
    t.end = QStringLiteral(";");
    RIMJUDGPT r;
    const int n = r.List({}, {}, {}, {}, {});
    for (int i = 0; i < n; ++i)
        t.rows << ima110ScriptRow({r.JUGCOD[i], r.JUGNME[i], r.JUGTXT[i], r.PKGCOD[i], r.WOKCOD[i], r.MANCOD[i],
                                   r.DISCOD[i], r.RELCOD[i], r.NOXCOD[i], r.INSCD1[i], r.INSCD2[i], r.TAGCOD[i],
                                   r.RSLTYP[i], r.JUGTYP[i], r.SELTYP[i], r.USETYP[i]});
    return t;
}

}  // namespace ima110
