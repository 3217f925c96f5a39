/*
 * Keeps the questionnaire row of a visit day, with the answers and the two long texts on separate
 * paths. Insert, InsertMissing and Update leave out RLTTXT and REMARK, so saving answers cannot
 * overwrite a remark; UpdateText writes RLTTXT alone, and ReadTextIMOBBQMT fetches one text at a
 * time. UpdateText is an UPDATE by key, so the row has to exist before its text can be stored.
 */
#include "records/clinical/RIMOBBQMT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOBBQMT, IMOBBQMT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int RIMOBBQMT::SelectByKey(const VisitDay& day)
{
    Query q(Handling::None);
    q << IMOBBQMT.selectExcept(
                         {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "RLTTXT", "REMARK"})
      << "  FROM IMOBBQMT";
    q.where(day.cols());
    return readOne(q);
}

int RIMOBBQMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMOBBQMT, db::valuesExcept(row, {"JUGDAT", "RLTTXT", "REMARK"}), Audit::Entry);
    return write(q);
}

int RIMOBBQMT::InsertMissing(const std::vector<Row>& rows)
{
    // Without rows there would be no VALUES to write, so the statement is not built at all.
    if (rows.empty())
        return 0;
    std::vector<std::vector<db::Col>> values;
    values.reserve(rows.size());
    for (const Row& row : rows)
        values.push_back(db::valuesExcept(row, {"JUGDAT", "RLTTXT", "REMARK"}));
    Query q(Handling::None);
    q.insertRows(IMOBBQMT, values, Audit::Entry);
    // The conflict columns are the table's key and must change together with it. With three rows
    // of which one visit day is already stored, two are written and the stored answers stay
    // untouched.
    q << " ON CONFLICT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT) DO NOTHING";
    return write(q);
}

int RIMOBBQMT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMOBBQMT,
             db::valuesExcept(row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "JUGDAT",
                                    "RLTTXT", "REMARK"}),
             Audit::Edit);
    q.where(db::keyOf(IMOBBQMT, row));
    return write(q);
}

int RIMOBBQMT::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMOBBQMT);
    q.where(day.cols());
    return write(q);
}

int RIMOBBQMT::UpdateText(const VisitDay& day, const QString& rlttxt)
{
    Query q(Handling::None);
    q.update(IMOBBQMT, {{"RLTTXT", rlttxt}}, Audit::None);
    q.where(day.cols());
    return write(q);
}

QString ReadTextIMOBBQMT(const VisitDay& day, const QString& selector, const QString& place)
{
    // Position decides: "TXT1" takes the first name and "TXT2" the second, so the order of this
    // list is part of the interface.
    const char* column = examday::selectedColumn(selector, {"REMARK", "RLTTXT"});
    return examday::readText("IMOBBQMT", column, day.cols(), place);
}
