/*
 * Re-keys or deletes a visit's rows across a fixed list of tables, one statement per table. Both
 * calls resolve each name through the schema and turn auditing off or need none. OwnedTables is
 * the shared list; deletion puts five more tables in front of it.
 */
#include "records/visit/VisitMoves.h"
#include "platform/db/Errors.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

namespace visitmoves {

const std::vector<OwnedTable>& OwnedTables()
{
    static const std::vector<OwnedTable> tables{
        {"IMEXAMAT", false}, {"IMEXAMDT", false}, {"IMJOBSMT", false}, {"IMPOLL1T", true}, {"IMPOL00T", true},
        {"IMPOL01T", true},  {"IMPOL02T", true},  {"IMPOL04T", true},  {"IMPOL07T", true}, {"IMPOLO7T", true},
        {"IMPOLTOT", true},  {"IMPOLL7T", true},  {"IMPOLXRT", true},  {"IMJUDGNT", true}, {"IMJUDG7T", true},
        {"IMEXRAYT", true},  {"IMOBBQMT", true},  {"IMOBBRMT", true},  {"IMOBBRNT", true}, {"IMORESLT", true},
        {"IMRHRAMT", true},  {"IMCLINMT", true},  {"IMEXAMET", true},  {"IHJUDGMT", true}, {"IHJUDGNT", true},
        {"IMCANGMT", true},  {"IMCANGNT", true},  {"IMCANMAT", true},  {"IMCANMNT", true}, {"IMCANCCT", true},
        {"IMCANCNT", true},  {"IMCANHMT", true},  {"IMCANHNT", true},  {"IMCANUMT", true},
    };
    return tables;
}

namespace {

const db::Table& ownedTable(const OwnedTable& t)
{
    // The name is resolved just before its table's statement, so an undeclared one throws after
    // the tables ahead of it were already changed.
    const db::Table* declared = db::Schema::find(QLatin1String(t.name));
    if (!declared)
        throw db::DbError(QStringLiteral("%1 is not declared").arg(QLatin1String(t.name)));
    return *declared;
}

}  // namespace

void MoveOwnedRows(const VisitDay& day, const QString& current)
{
    db::requireKeyParts("visitmoves.MoveOwnedRows", {{"EXMDAT", day.EXMDAT}, {"current EXMDAT", current}});
    // The rows still carry the old date, so the condition needs `current` while the update writes
    // day.EXMDAT: moving 20240105 to 20240112 searches for 20240105.
    const VisitDay from{day.PATNUM, current, day.EXMSBK, day.EXMTYP, day.EXMKND, day.EXMSEQ, day.ORDDAT};
    for (const OwnedTable& t : OwnedTables()) {
        db::Query q(db::Handling::None);
        q.update(ownedTable(t), {{"EXMDAT", day.EXMDAT}}, db::Audit::None);
        q.where(t.byExamDate ? from.cols() : from.visit().cols());
        q.exec();
    }
}

void DeleteVisitRows(const VisitKey& key)
{
    // Deletion keys on the visit alone, so byExamDate plays no part here.
    static const OwnedTable kMovedByClass[]{
        {"IMRESVPT", false}, {"IMMAGAMT", false}, {"IMRECEMT", false}, {"IMJUDGMT", true}, {"IMEXAMMT", true}};
    std::vector<OwnedTable> tables(std::begin(kMovedByClass), std::end(kMovedByClass));
    tables.insert(tables.end(), OwnedTables().begin(), OwnedTables().end());
    for (const OwnedTable& t : tables) {
        db::Query q(db::Handling::None);
        q.deleteFrom(ownedTable(t));
        q.where(key.cols());
        q.exec();
    }
}

}  // namespace visitmoves
