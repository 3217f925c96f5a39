#include "records/clinical/Findings.h"
#include "platform/db/Transaction.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/JudgementStatements.h"
#include "records/clinical/RIHJUDGMT.h"
#include "records/clinical/RIHJUDGNT.h"

using db::Audit;
using db::Handling;
using db::Query;

namespace findings {

namespace {

std::vector<db::Col> dayKey(const VisitDay& d)
{
    return examday::dayKey(d.PATNUM, d.EXMDAT, d.EXMSBK, d.EXMTYP, d.EXMKND, d.EXMSEQ, d.ORDDAT);
}

// An empty part would match no line but still empty the examinee's backup.
void requireDay(const char* operation, const VisitDay& d)
{
    db::requireKeyParts(operation, {{"PATNUM", d.PATNUM},
                                    {"EXMDAT", d.EXMDAT},
                                    {"EXMSBK", d.EXMSBK},
                                    {"EXMTYP", d.EXMTYP},
                                    {"EXMKND", d.EXMKND},
                                    {"EXMSEQ", d.EXMSEQ},
                                    {"ORDDAT", d.ORDDAT}});
}

template <class Row>
bool ofDay(const Row& r, const VisitDay& d)
{
    return r.PATNUM == d.PATNUM && r.EXMDAT == d.EXMDAT && r.EXMSBK == d.EXMSBK && r.EXMTYP == d.EXMTYP &&
           r.EXMKND == d.EXMKND && r.EXMSEQ == d.EXMSEQ && r.ORDDAT == d.ORDDAT;
}

// " WHERE <prefix>PATNUM = :PATNUM" ... for the seven parts of the day.
void dayConditions(Query& q, const QString& prefix, const VisitDay& d)
{
    judgement::conditions(q, prefix,
                          {{"PATNUM", d.PATNUM},
                           {"EXMDAT", d.EXMDAT},
                           {"EXMSBK", d.EXMSBK},
                           {"EXMTYP", d.EXMTYP},
                           {"EXMKND", d.EXMKND},
                           {"EXMSEQ", d.EXMSEQ},
                           {"ORDDAT", d.ORDDAT}},
                          7);
}

// Copies the rows of one table that the conditions written after it select into
// another table of the same columns, stamped anew: "INSERT INTO <to> ... SELECT
// S.<columns>, <stamps> FROM <from> S".
void copyOpen(Query& q, const db::Table& to, const db::Table& from)
{
    q << QStringLiteral("INSERT INTO %1 (%2, ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP)").arg(to.name(), to.columnList())
      << from.selectList("S.") + ", :ENTDAT, :ENTEID, :EDTDAT, :EDITID, :EDITIP"
      << QStringLiteral("  FROM %1 S").arg(from.name());
    q.bindAudit(Audit::Entry);
}

// "   AND <column> IN (SELECT H.JUGCOD FROM IHJUDGMT H ...)": the codes of the day's
// lines in the backup.
void inBackup(Query& q, const QString& column, const VisitDay& d)
{
    q << QStringLiteral("   AND %1 IN (SELECT H.JUGCOD").arg(column) << "                 FROM IHJUDGMT H";
    dayConditions(q, "H.", d);
    q << "               )";
}

// The rows, up to 200 to a statement.
template <class Row>
void insertAll(const db::Table& table, const std::vector<const Row*>& rows)
{
    constexpr size_t kRowsPerStatement = 200;
    for (size_t from = 0; from < rows.size(); from += kRowsPerStatement) {
        std::vector<std::vector<db::Col>> cols;
        for (size_t i = from; i < rows.size() && i < from + kRowsPerStatement; ++i)
            cols.push_back(db::values(*rows[i]));
        Query q(Handling::None);
        q.insertRows(table, cols, Audit::Entry);
        q.exec();
    }
}

}  // namespace

int ReplaceDay(const VisitDay& day, const std::vector<IMJUDGMTRow>& lines, const std::vector<IMJUDGNTRow>& agents,
               Held held)
{
    requireDay("findings::ReplaceDay", day);
    std::vector<const IMJUDGMTRow*> newLines;
    QStringList codes;
    for (const IMJUDGMTRow& l : lines) {
        if (!ofDay(l, day))
            throw db::DbError(
                QStringLiteral("finding line %1 names another visit or date; nothing was written").arg(l.JUGCOD));
        if (!codes.contains(l.JUGCOD)) {
            codes << l.JUGCOD;
            newLines.push_back(&l);
        }
    }
    std::vector<const IMJUDGNTRow*> newAgents;
    for (const IMJUDGNTRow& a : agents) {
        if (!ofDay(a, day))
            throw db::DbError(QStringLiteral("harmful-agent row %1/%2 names another visit or date; nothing was written")
                                  .arg(a.JUGCOD, a.NOXCOD));
        bool seen = false;
        for (const IMJUDGNTRow* n : newAgents)
            seen = seen || (n->JUGCOD == a.JUGCOD && n->NOXTYP == a.NOXTYP && n->NOXCOD == a.NOXCOD);
        if (!seen)
            newAgents.push_back(&a);
    }

    db::TransactionScope tx;
    for (const auto& [t, may] : {std::pair{&IMJUDGNT, held.agents}, {&IMJUDGMT, held.lines}}) {
        if (!may)
            continue;
        Query q(Handling::None);
        q.deleteFrom(*t);
        q.where(dayKey(day));
        q.exec();
    }
    insertAll(IMJUDGMT, newLines);
    insertAll(IMJUDGNT, newAgents);
    tx.commit();
    return int(newLines.size());
}

int DeleteWithBackup(const VisitDay& day, const QStringList& jugcods)
{
    requireDay("findings::DeleteWithBackup", day);
    QStringList codes = jugcods;
    codes.removeDuplicates();
    codes.removeAll(QString());
    if (codes.isEmpty())
        return 0;

    db::TransactionScope tx;
    // One generation: the examinee's backup of any visit goes.
    for (const db::Table* t : {&IHJUDGMT, &IHJUDGNT}) {
        Query q(Handling::None);
        q.deleteFrom(*t);
        q.where({{"PATNUM", day.PATNUM}});
        q.exec();
    }
    long long moved = 0;
    {
        Query q(Handling::None);
        copyOpen(q, IHJUDGMT, IMJUDGMT);
        dayConditions(q, "S.", day);
        QStringList marks;
        for (int i = 0; i < codes.size(); ++i) {
            const QString name = QStringLiteral("JUGCOD%1").arg(i + 1);
            marks << QLatin1Char(':') + name;
            q.bind(name, codes[i]);
        }
        q << QStringLiteral("   AND S.JUGCOD   IN (%1)").arg(marks.join(QStringLiteral(", ")));
        moved = q.exec();
    }
    // From here on the backup names the lines to move.
    {
        Query q(Handling::None);
        copyOpen(q, IHJUDGNT, IMJUDGNT);
        dayConditions(q, "S.", day);
        inBackup(q, "S.JUGCOD", day);
        q.exec();
    }
    for (const db::Table* t : {&IMJUDGNT, &IMJUDGMT}) {
        Query q(Handling::None);
        q.deleteFrom(*t);
        dayConditions(q, {}, day);
        inBackup(q, "JUGCOD", day);
        q.exec();
    }
    tx.commit();
    return int(moved);
}

int RestoreBackup(const VisitDay& day)
{
    requireDay("findings::RestoreBackup", day);
    db::TransactionScope tx;
    long long restored = 0;
    {
        Query q(Handling::None);
        copyOpen(q, IMJUDGMT, IHJUDGMT);
        dayConditions(q, "S.", day);
        q << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGMT A";
        judgement::sameLine(q, "A.", "S.", true);
        q << "                      " + q.d().existsLimitLine() << "                   )";
        restored = q.exec();
    }
    {
        Query q(Handling::None);
        copyOpen(q, IMJUDGNT, IHJUDGNT);
        dayConditions(q, "S.", day);
        q << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGNT A";
        judgement::sameLine(q, "A.", "S.", true);
        q << "                      AND A.NOXTYP = S.NOXTYP"
          << "                      AND A.NOXCOD = S.NOXCOD"
          << "                      " + q.d().existsLimitLine() << "                   )";
        q.exec();
    }
    tx.commit();
    return int(restored);
}

}  // namespace findings
