/*
 * Moves a checkup visit to a new division and form, or to a new examination date, by rewriting
 * those columns in the visit's own row and in the tables that carry its key. Each public method
 * packs its arguments into a Change, has it checked by requireNewValue, derives the SET list with
 * visitRowSets or rowSets, and hands it to rewrite for a single UPDATE. The WHERE part is built
 * from the current key, so callers pass the old values there and the new ones only in the last
 * arguments. The single-table methods open no transaction themselves, while ChangeVisit runs the
 * whole set inside one. A refused call leaves as a DbError, and the returned 0 says nothing about
 * how many rows matched.
 */
#include "app/tools/RCOMUPDAT.h"
#include <QStringList>
#include <vector>
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "platform/db/Transaction.h"

using db::Col;

namespace {

// Which rows of a table belong to the visit: all of them, or those of its
// examination date (the tables whose key holds ORDDAT).
enum class Rows { OfVisit, OfExamDate };

// One entry drives both halves of an UPDATE: rows decides whether ORDDAT joins the WHERE key, and
// dateColumn names the column a new date is written to. IMRECEMT, for example, is matched by the
// six visit columns and takes the new date in RECDAT.
struct VisitTable {
    const char* name;
    Rows rows;
    const char* dateColumn;  // set by the order-date case; null where there is none
};

// The visit's tables besides its own row, in the order the correction screen
// moves them, then the tables it owns beyond those.
constexpr VisitTable kTables[] = {
    {"IMMAGAMT", Rows::OfVisit, nullptr},     {"IMRESVPT", Rows::OfVisit, "ORDDAT"},
    {"IMRECEMT", Rows::OfVisit, "RECDAT"},    {"IMPOLL1T", Rows::OfExamDate, "ORDDAT"},
    {"IMPOL00T", Rows::OfExamDate, "ORDDAT"}, {"IMPOL04T", Rows::OfExamDate, "ORDDAT"},
    {"IMPOLTOT", Rows::OfExamDate, "ORDDAT"}, {"IMPOLL7T", Rows::OfExamDate, "ORDDAT"},
    {"IMJUDGMT", Rows::OfExamDate, "ORDDAT"}, {"IMJUDGNT", Rows::OfExamDate, "ORDDAT"},
    {"IMJUDG7T", Rows::OfExamDate, "ORDDAT"}, {"IMEXRAYT", Rows::OfExamDate, "ORDDAT"},
    {"IMEXAMMT", Rows::OfExamDate, "ORDDAT"}, {"IMEXAMAT", Rows::OfVisit, "ORDDAT"},
    {"IMEXAMDT", Rows::OfVisit, "ORDDAT"},    {"IMOBBQMT", Rows::OfExamDate, "ORDDAT"},
    {"IMOBBRMT", Rows::OfExamDate, "ORDDAT"}, {"IMOBBRNT", Rows::OfExamDate, "ORDDAT"},
    {"IMORESLT", Rows::OfExamDate, "ORDDAT"}, {"IMRHRAMT", Rows::OfExamDate, "ORDDAT"},
    {"IMPOL01T", Rows::OfExamDate, "ORDDAT"}, {"IMPOL02T", Rows::OfExamDate, "ORDDAT"},
    {"IMPOL07T", Rows::OfExamDate, "ORDDAT"}, {"IMPOLO7T", Rows::OfExamDate, "ORDDAT"},
    {"IMPOLXRT", Rows::OfExamDate, "ORDDAT"}, {"IMCLINMT", Rows::OfExamDate, "ORDDAT"},
    {"IMJOBSMT", Rows::OfVisit, "ORDDAT"},    {"IMEXAMET", Rows::OfExamDate, "ORDDAT"},
    {"IHJUDGMT", Rows::OfExamDate, "ORDDAT"}, {"IHJUDGNT", Rows::OfExamDate, "ORDDAT"},
    {"IMCANGMT", Rows::OfExamDate, "ORDDAT"}, {"IMCANGNT", Rows::OfExamDate, "ORDDAT"},
    {"IMCANMAT", Rows::OfExamDate, "ORDDAT"}, {"IMCANMNT", Rows::OfExamDate, "ORDDAT"},
    {"IMCANCCT", Rows::OfExamDate, "ORDDAT"}, {"IMCANCNT", Rows::OfExamDate, "ORDDAT"},
    {"IMCANHMT", Rows::OfExamDate, "ORDDAT"}, {"IMCANHNT", Rows::OfExamDate, "ORDDAT"},
    {"IMCANUMT", Rows::OfExamDate, "ORDDAT"},
};

// Finds the entry by comparing the text of the name, not the pointer. IMRESVMT is deliberately
// absent from the list, as its row needs the SET list of visitRowSets instead of rowSets.
const VisitTable& visitTable(const char* name)
{
    for (const VisitTable& t : kTables)
        if (qstrcmp(t.name, name) == 0)
            return t;
    // Reached when a method is added for a table without an entry in kTables; the call then fails
    // before any SQL is built.
    throw db::DbError(QStringLiteral("%1 is no table of a visit").arg(QLatin1String(name)));
}

// One call: the visit's current key, its examination date, and the new values.
struct Change {
    // The first seven are the current values and only ever feed the WHERE key; the three ending in
    // 2 are the new values, where empty means "leave as it is". An empty new value therefore
    // cannot be used to clear a column.
    QString PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, EXMSB2, EXMTY2, ORDAT2;

    // One of the two is enough. A new pair also takes precedence over a new date: when both are
    // given, the SET lists below hold the pair only.
    bool newPair() const { return !EXMSB2.isEmpty() || !EXMTY2.isEmpty(); }
    // Only the first round's visit row carries the pair in its key.
    bool firstRound() const { return EXMSEQ == QLatin1String("1"); }
};

// Refuses a call that gives nothing the operation could set.
void requireNewValue(const char* operation, const Change& c, bool takesOrderDate)
{
    // For a table without a date column a new date alone does not count, so such a call is refused
    // instead of passing as a change that did nothing.
    if (c.newPair() || (takesOrderDate && !c.ORDAT2.isEmpty()))
        return;
    throw db::DbError(QStringLiteral("%1: no new half-year division or checkup form%2 is given; nothing was changed")
                          .arg(QLatin1String(operation),
                               takesOrderDate ? QStringLiteral(" and no new examination date") : QString()));
}

// Builds the WHERE columns from the old values: six for the visit, and ORDDAT as the seventh for
// tables that hold rows per examination date. Without the seventh, an update would reach the
// visit's rows of its other dates too.
std::vector<Col> keyOf(const Change& c, Rows rows)
{
    std::vector<Col> k{{"PATNUM", c.PATNUM}, {"EXMDAT", c.EXMDAT}, {"EXMSBK", c.EXMSBK},
                       {"EXMTYP", c.EXMTYP}, {"EXMKND", c.EXMKND}, {"EXMSEQ", c.EXMSEQ}};
    if (rows == Rows::OfExamDate)
        k.emplace_back("ORDDAT", c.ORDDAT);
    return k;
}

// The caller names the target columns, because the same two values go to EXMSB2 and EXMTY2 in the
// visit row but to EXMSBK and EXMTYP where they are part of the key. Only the values given are
// listed, so the result may hold one column or two.
std::vector<Col> pair(const Change& c, const char* division, const char* form)
{
    std::vector<Col> sets;
    if (!c.EXMSB2.isEmpty())
        sets.emplace_back(division, c.EXMSB2);
    if (!c.EXMTY2.isEmpty())
        sets.emplace_back(form, c.EXMTY2);
    return sets;
}

// The list for the visit's own row. With EXMSB2 "2", EXMTY2 empty and EXMSEQ "1" it sets EXMSB2
// and EXMSBK to "2"; with EXMSEQ "2" it sets EXMSB2 alone and the key stays.
std::vector<Col> visitRowSets(const Change& c)
{
    // Relies on requireNewValue having run first: with no new pair, ORDAT2 is then known to be
    // filled, so the date is never overwritten with an empty text.
    if (!c.newPair())
        return {{"ORDDAT", c.ORDAT2}};
    std::vector<Col> sets = pair(c, "EXMSB2", "EXMTY2");
    if (c.firstRound())
        for (Col& k : pair(c, "EXMSBK", "EXMTYP"))
            sets.push_back(std::move(k));
    return sets;
}

// What the change sets on the visit's rows of a table; nothing where the rows keep
// what they have: the pair of a later round's visit, or a date the table lacks.
std::vector<Col> rowSets(const VisitTable& t, const Change& c)
{
    // In a later round the visit keeps its key, so the dependent rows must keep theirs as well, or
    // they would no longer match their visit.
    if (c.newPair())
        return c.firstRound() ? pair(c, "EXMSBK", "EXMTYP") : std::vector<Col>{};
    if (t.dateColumn && !c.ORDAT2.isEmpty())
        return {{t.dateColumn, c.ORDAT2}};
    return {};
}

// One UPDATE of the matched rows; the audit columns keep their values.
void rewrite(const char* table, const std::vector<Col>& sets, const std::vector<Col>& key)
{
    db::Query q(db::Handling::None);
    // A table known to the schema goes through the typed update; find gives null for the others,
    // which take the text statement below.
    if (const db::Table* declared = db::Schema::find(QLatin1String(table))) {
        q.update(*declared, sets, db::Audit::None);
    } else {
        // A table whose record class this program does not hold: the same statement,
        // its values bound as text.
        QStringList assignments;
        for (const Col& s : sets) {
            // Both markers are replaced by the column name, so ORDDAT becomes "ORDDAT = :ORDDAT",
            // and the bind below fills that same name.
            assignments << QStringLiteral("%1 = :%1").arg(s.name);
            q.bind(s.name, s.text);
        }
        q << QStringLiteral("UPDATE %1").arg(QLatin1String(table))
          << QStringLiteral("   SET ") + assignments.join(QStringLiteral(", "));
    }
    // Shared by both branches. The key limits the UPDATE to one visit, so it must stay between
    // building the statement and running it.
    q.where(key);
    q.exec();
}

// Common body of the single-table methods. An empty SET list, such as a new pair for a later
// round, ends as a success without any statement, since an UPDATE needs at least one column.
int changeRows(const char* operation, const char* table, const Change& c)
{
    const VisitTable& t = visitTable(table);
    requireNewValue(operation, c, t.dateColumn != nullptr);
    const std::vector<Col> sets = rowSets(t, c);
    if (!sets.empty())
        rewrite(t.name, sets, keyOf(c, t.rows));
    return 0;
}

}  // namespace

int RCOMUPDAT::ChangeIMRESVMT(const QString& patnum, const QString& exmdat, const QString& exmsbk,
                              const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                              const QString& exmsb2, const QString& exmty2, const QString& ordat2)
{
    const Change c{.PATNUM = patnum,
                   .EXMDAT = exmdat,
                   .EXMSBK = exmsbk,
                   .EXMTYP = exmtyp,
                   .EXMKND = exmknd,
                   .EXMSEQ = exmseq,
                   .ORDDAT = {},
                   .EXMSB2 = exmsb2,
                   .EXMTY2 = exmty2,
                   .ORDAT2 = ordat2};
    // This method bypasses changeRows, so it has to make the check itself before visitRowSets.
    requireNewValue("RCOMUPDAT.ChangeIMRESVMT", c, true);
    rewrite("IMRESVMT", visitRowSets(c), keyOf(c, Rows::OfVisit));
    return 0;
}

int RCOMUPDAT::ChangeIMMAGAMT(const QString& patnum, const QString& exmdat, const QString& exmsbk,
                              const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                              const QString& exmsb2, const QString& exmty2)
{
    // IMMAGAMT has no date column, hence no date parameter here: both date fields stay empty and
    // only a new pair is accepted.
    return changeRows("RCOMUPDAT.ChangeIMMAGAMT", "IMMAGAMT",
                      {.PATNUM = patnum,
                       .EXMDAT = exmdat,
                       .EXMSBK = exmsbk,
                       .EXMTYP = exmtyp,
                       .EXMKND = exmknd,
                       .EXMSEQ = exmseq,
                       .ORDDAT = {},
                       .EXMSB2 = exmsb2,
                       .EXMTY2 = exmty2,
                       .ORDAT2 = {}});
}

// For tables matched by the visit alone. ORDDAT is not among the parameters and stays empty, so a
// table marked OfExamDate must use the other macro, or its key would hold an empty date. The
// argument also becomes the name looked up in kTables.
#define QVS_CHANGE_OF_VISIT(table)                                                                    \
    int RCOMUPDAT::Change##table(const QString& patnum, const QString& exmdat, const QString& exmsbk, \
                                 const QString& exmtyp, const QString& exmknd, const QString& exmseq, \
                                 const QString& exmsb2, const QString& exmty2, const QString& ordat2) \
    {                                                                                                 \
        return changeRows("RCOMUPDAT.Change" #table, #table,                                          \
                          {.PATNUM = patnum,                                                          \
                           .EXMDAT = exmdat,                                                          \
                           .EXMSBK = exmsbk,                                                          \
                           .EXMTYP = exmtyp,                                                          \
                           .EXMKND = exmknd,                                                          \
                           .EXMSEQ = exmseq,                                                          \
                           .EXMSB2 = exmsb2,                                                          \
                           .EXMTY2 = exmty2,                                                          \
                           .ORDAT2 = ordat2});                                                        \
    }
QVS_CHANGE_OF_VISIT(IMRESVPT)
QVS_CHANGE_OF_VISIT(IMRECEMT)
QVS_CHANGE_OF_VISIT(IMEXAMAT)
QVS_CHANGE_OF_VISIT(IMEXAMDT)
#undef QVS_CHANGE_OF_VISIT

#define QVS_CHANGE_BY_DATE(table)                                                                     \
    int RCOMUPDAT::Change##table(const QString& patnum, const QString& exmdat, const QString& exmsbk, \
                                 const QString& exmtyp, const QString& exmknd, const QString& exmseq, \
                                 const QString& orddat, const QString& exmsb2, const QString& exmty2, \
                                 const QString& ordat2)                                               \
    {                                                                                                 \
        return changeRows("RCOMUPDAT.Change" #table, #table,                                          \
                          {.PATNUM = patnum,                                                          \
                           .EXMDAT = exmdat,                                                          \
                           .EXMSBK = exmsbk,                                                          \
                           .EXMTYP = exmtyp,                                                          \
                           .EXMKND = exmknd,                                                          \
                           .EXMSEQ = exmseq,                                                          \
                           .ORDDAT = orddat,                                                          \
                           .EXMSB2 = exmsb2,                                                          \
                           .EXMTY2 = exmty2,                                                          \
                           .ORDAT2 = ordat2});                                                        \
    }
QVS_CHANGE_BY_DATE(IMPOLL1T)
QVS_CHANGE_BY_DATE(IMPOL00T)
QVS_CHANGE_BY_DATE(IMPOL04T)
QVS_CHANGE_BY_DATE(IMPOLTOT)
QVS_CHANGE_BY_DATE(IMPOLL7T)
QVS_CHANGE_BY_DATE(IMJUDGMT)
QVS_CHANGE_BY_DATE(IMJUDGNT)
QVS_CHANGE_BY_DATE(IMJUDG7T)
QVS_CHANGE_BY_DATE(IMEXRAYT)
QVS_CHANGE_BY_DATE(IMEXAMMT)
QVS_CHANGE_BY_DATE(IMOBBQMT)
QVS_CHANGE_BY_DATE(IMOBBRMT)
QVS_CHANGE_BY_DATE(IMOBBRNT)
QVS_CHANGE_BY_DATE(IMORESLT)
QVS_CHANGE_BY_DATE(IMRHRAMT)
#undef QVS_CHANGE_BY_DATE

int RCOMUPDAT::ChangeVisit(const QString& patnum, const QString& exmdat, const QString& exmsbk, const QString& exmtyp,
                           const QString& exmknd, const QString& exmseq, const QString& orddat, const QString& exmsb2,
                           const QString& exmty2, const QString& ordat2)
{
    const Change c{.PATNUM = patnum,
                   .EXMDAT = exmdat,
                   .EXMSBK = exmsbk,
                   .EXMTYP = exmtyp,
                   .EXMKND = exmknd,
                   .EXMSEQ = exmseq,
                   .ORDDAT = orddat,
                   .EXMSB2 = exmsb2,
                   .EXMTY2 = exmty2,
                   .ORDAT2 = ordat2};
    // Checked before the transaction starts, so a refused call touches nothing.
    requireNewValue("RCOMUPDAT.ChangeVisit", c, true);
    db::TransactionScope tx;
    // The visit row is always rewritten, as its SET list is never empty after the check; the
    // dependent tables may be skipped.
    rewrite("IMRESVMT", visitRowSets(c), keyOf(c, Rows::OfVisit));
    // Each key comes from c, which keeps the old values throughout, so rows rewritten earlier in
    // the loop do not change what later tables match. A date change skips IMMAGAMT; a new pair in
    // a later round skips every table here.
    for (const VisitTable& t : kTables) {
        const std::vector<Col> sets = rowSets(t, c);
        if (!sets.empty())
            rewrite(t.name, sets, keyOf(c, t.rows));
    }
    // Reached only when all the updates have returned; an exception from any of them leaves the
    // scope without a commit.
    tx.commit();
    return 0;
}
