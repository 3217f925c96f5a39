/*
 * Stores the seven evaluation texts of a visit day in a row that Insert creates with its key
 * alone. UpdateTexts then replaces all seven at once, while ReadTextIMOBBRNT gets one back by
 * selector. A row must exist before UpdateTexts, since an update by key adds none.
 */
#include "records/clinical/RIMOBBRNT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOBBRNT, IMOBBRNT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int RIMOBBRNT::SelectByKey(const VisitDay& day)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT"
      << "  FROM IMOBBRNT";
    q.where(day.cols());
    return readOne(q);
}

int RIMOBBRNT::Insert(const VisitDay& day, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMOBBRNT, day.cols(), Audit::Entry);
    return write(q);
}

int RIMOBBRNT::Delete(const VisitDay& day, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.deleteFrom(IMOBBRNT);
    q.where(day.cols());
    return write(q);
}

int RIMOBBRNT::UpdateTexts(const VisitDay& day, const QStringList& texts)
{
    static const char* const columns[] = {"RESLT1", "RESLT2", "RESLT3", "RESLT4", "RESLT5", "RESLT6", "RESLT7"};
    std::vector<db::Col> cols;
    // QStringList::value gives an empty string past the end, so a list of five texts blanks RESLT6
    // and RESLT7. Texts after the seventh are ignored.
    for (int i = 0; i < 7; ++i)
        cols.emplace_back(columns[i], texts.value(i));
    Query q(Handling::None);
    q.update(IMOBBRNT, cols, Audit::None);
    q.where(day.cols());
    return write(q);
}

QString ReadTextIMOBBRNT(const VisitDay& day, const QString& selector, const QString& place)
{
    // Same order as the columns in UpdateTexts, so text i of that list is read back with selector
    // "TXT" and i + 1.
    const char* column =
        examday::selectedColumn(selector, {"RESLT1", "RESLT2", "RESLT3", "RESLT4", "RESLT5", "RESLT6", "RESLT7"});
    return examday::readText("IMOBBRNT", column, day.cols(), place);
}
