#include "records/clinical/RIMOBBRNT.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMOBBRNT, IMOBBRNT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT");

int RIMOBBRNT::SelectByKey(QVS_EXAM_DAY_PARAMS)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT"
      << "  FROM IMOBBRNT";
    q.where(QVS_EXAM_DAY_KEY);
    return readOne(q);
}

int RIMOBBRNT::Insert(QVS_EXAM_DAY_PARAMS, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMOBBRNT, QVS_EXAM_DAY_KEY, Audit::Entry);
    return write(q);
}

int RIMOBBRNT::Delete(QVS_EXAM_DAY_PARAMS, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.deleteFrom(IMOBBRNT);
    q.where(QVS_EXAM_DAY_KEY);
    return write(q);
}

int RIMOBBRNT::UpdateTexts(QVS_EXAM_DAY_PARAMS, const QStringList& texts)
{
    static const char* const columns[] = {"RESLT1", "RESLT2", "RESLT3", "RESLT4", "RESLT5", "RESLT6", "RESLT7"};
    std::vector<db::Col> cols;
    for (int i = 0; i < 7; ++i)
        cols.emplace_back(columns[i], texts.value(i));
    Query q(Handling::None);
    q.update(IMOBBRNT, cols, Audit::None);
    q.where(QVS_EXAM_DAY_KEY);
    return write(q);
}

QString ReadTextIMOBBRNT(QVS_EXAM_DAY_PARAMS, const QString& selector, const QString& place)
{
    const char* column =
        examday::selectedColumn(selector, {"RESLT1", "RESLT2", "RESLT3", "RESLT4", "RESLT5", "RESLT6", "RESLT7"});
    return examday::readText("IMOBBRNT", column, QVS_EXAM_DAY_KEY, place);
}
