/*
 * Rewrites, deletes and restores a visit day's finding lines together with their harmful-agent
 * rows and the examinee's backup. Every operation checks the seven key parts first, then writes
 * inside a transaction scope that ends in a commit. The two replacing calls collect pointers to
 * the distinct new rows, delete the old rows and insert in parts. The backup and its undo copy
 * between tables by INSERT ... SELECT, so the moved rows do not pass through the program. On the
 * live tables agent rows are deleted before lines and inserted after them.
 */
#include "records/clinical/Findings.h"
#include "platform/db/Transaction.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/JudgementStatements.h"
#include "records/clinical/RIHJUDGMT.h"
#include "records/clinical/RIHJUDGNT.h"
#include <QSet>

using db::Audit;
using db::Handling;
using db::Query;

namespace findings {

namespace {

std::vector<db::Col> dayKey(const VisitDay& d)
{
    return d.cols();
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
    // The 7 makes every part a fixed condition: an empty one binds NULL and matches nothing, while
    // a smaller count would drop it and widen the statement to other days.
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
    // Leaves the statement open after FROM: the caller must add the WHERE on alias S, or the whole
    // table is copied. Columns pair by position, which holds because each backup table is declared
    // with its live table's column list.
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
    // The parameter names carry no prefix, so :PATNUM and the rest are shared with the outer
    // statement's day conditions; both must be given the same day.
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

namespace {

// A day's lines and rows as written: a line of a code once, a row of a code, type
// and agent once; refused (before anything is written) when one names another day.
void newRowsOf(const VisitDay& day, const std::vector<IMJUDGMTRow>& lines, const std::vector<IMJUDGNTRow>& agents,
               std::vector<const IMJUDGMTRow*>& newLines, std::vector<const IMJUDGNTRow*>& newAgents)
{
    QStringList codes;
    for (const IMJUDGMTRow& l : lines) {
        if (!ofDay(l, day))
            throw db::DbError(
                QStringLiteral("finding line %1 names another visit or date; nothing was written").arg(l.JUGCOD));
        if (!codes.contains(l.JUGCOD)) {
            codes << l.JUGCOD;
            // Points into the caller's vector, which must stay unchanged until insertAll has run.
            newLines.push_back(&l);
        }
    }
    // The duplicate search starts at this day's first row. Called from ReplaceDays, the vector
    // already holds earlier days' rows, and the test compares only code, type and agent, so
    // starting at 0 would drop an equal row of another day.
    const size_t first = newAgents.size();
    for (const IMJUDGNTRow& a : agents) {
        if (!ofDay(a, day))
            throw db::DbError(QStringLiteral("harmful-agent row %1/%2 names another visit or date; nothing was written")
                                  .arg(a.JUGCOD, a.NOXCOD));
        bool seen = false;
        for (size_t i = first; i < newAgents.size(); ++i)
            seen = seen || (newAgents[i]->JUGCOD == a.JUGCOD && newAgents[i]->NOXTYP == a.NOXTYP &&
                            newAgents[i]->NOXCOD == a.NOXCOD);
        if (!seen)
            newAgents.push_back(&a);
    }
}

// The rows of the days in a table, the days of up to 50 to a statement.
void deleteDays(const db::Table& t, const std::vector<const VisitDay*>& days)
{
    constexpr size_t kDaysPerStatement = 50;
    static const char* const names[] = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
    // With no days the body never runs, so no DELETE without conditions can arise; 120 days give
    // statements of 50, 50 and 20.
    for (size_t from = 0; from < days.size(); from += kDaysPerStatement) {
        Query q(Handling::None);
        q.deleteFrom(t);
        QStringList tests;
        for (size_t d = from; d < days.size() && d < from + kDaysPerStatement; ++d) {
            const VisitDay& k = *days[d];
            const QString values[] = {k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ, k.ORDDAT};
            QStringList parts;
            for (int c = 0; c < 7; ++c) {
                // The index restarts in each statement: the first day binds K0_PATNUM to
                // K0_ORDDAT, the second K1_PATNUM onwards, which keeps their values apart.
                const QString p = QStringLiteral("K%1_%2").arg(d - from).arg(QLatin1String(names[c]));
                q.bind(p, values[c]);
                parts << QStringLiteral("%1 = :%2").arg(QLatin1String(names[c]), p);
            }
            tests << parts.join(QStringLiteral(" AND "));
        }
        q << " WHERE (" + tests.join(QStringLiteral(")\n    OR (")) + ")";
        q.exec();
    }
}

}  // namespace

int ReplaceDay(const VisitDay& day, const std::vector<IMJUDGMTRow>& lines, const std::vector<IMJUDGNTRow>& agents,
               Held held)
{
    requireDay("findings::ReplaceDay", day);
    std::vector<const IMJUDGMTRow*> newLines;
    std::vector<const IMJUDGNTRow*> newAgents;
    newRowsOf(day, lines, agents, newLines, newAgents);

    db::TransactionScope tx;
    // A false flag skips only the delete; the new rows are still inserted, so it is right only
    // when the table holds nothing for the day.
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

int ReplaceDays(const std::vector<DayFindings>& days)
{
    // A day given twice is replaced in turn, the last one standing.
    QSet<VisitDay> seen;
    for (const DayFindings& d : days) {
        requireDay("findings::ReplaceDays", d.day);
        seen.insert(d.day);
    }
    // A repeated day cannot take the batch path: both its sets would be inserted after one delete,
    // and a code in both would come twice. In turn, with the held flags set, each pass deletes
    // what the previous one wrote; the sum counts every pass, so 3 lines and then 2 return 5.
    if (seen.size() < qsizetype(days.size())) {
        db::TransactionScope tx;
        int written = 0;
        for (const DayFindings& d : days)
            written += ReplaceDay(d.day, d.lines, d.agents, d.held);
        tx.commit();
        return written;
    }
    std::vector<const IMJUDGMTRow*> newLines;
    std::vector<const IMJUDGNTRow*> newAgents;
    std::vector<const VisitDay*> withLines, withAgents;
    for (const DayFindings& d : days) {
        newRowsOf(d.day, d.lines, d.agents, newLines, newAgents);
        if (d.held.lines)
            withLines.push_back(&d.day);
        if (d.held.agents)
            withAgents.push_back(&d.day);
    }
    db::TransactionScope tx;
    deleteDays(IMJUDGNT, withAgents);
    deleteDays(IMJUDGMT, withLines);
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
    // Returning here, before the transaction, keeps the examinee's existing backup; otherwise an
    // empty selection would wipe it and put nothing in its place.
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
        // Counts only lines that exist: three marked codes of which two have a line give 2, the
        // same lines the delete below removes.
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
    // The codes come from IHJUDGMT, which these deletes do not touch, so removing the agent rows
    // first leaves the line delete its full list, and only codes that were copied go.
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
        // The backup is kept per examinee, not per day: when it holds another visit's deletion,
        // nothing is selected and the result is 0.
        dayConditions(q, "S.", day);
        q << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGMT A";
        // The true opens the sub-select's WHERE. A code entered again since the deletion keeps its
        // live line, and a second restore straight after the first puts back 0.
        judgement::sameLine(q, "A.", "S.", true);
        q << "                      " + q.d().existsLimitLine() << "                   )";
        restored = q.exec();
    }
    {
        Query q(Handling::None);
        copyOpen(q, IMJUDGNT, IHJUDGNT);
        dayConditions(q, "S.", day);
        // Tested on the row's full ten-part key, apart from the lines, so a missing agent row
        // returns even under a line that is already live; the returned count leaves these rows
        // out.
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
