/*
 * Stores the prescription sheets and handles their two long texts apart from the short answers.
 * Insert creates a sheet without the texts, and UpdateTexts can fill them only once that row
 * exists. SelectByKey leaves them out as well; ReadTextIMPOLO7T fetches them one at a time.
 */
#include "records/clinical/RIMPOLO7T.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/Questionnaires.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMPOLO7T, IMPOLO7T_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, ANSTYP");

int RIMPOLO7T::SelectByKey(const VisitDay& day, const QString& anstyp)
{
    Query q(Handling::None);
    q << IMPOLO7T.selectExcept({"QUETXT", "REMARK"}) << "  FROM IMPOLO7T";
    std::vector<db::Col> key = day.cols();
    key.emplace_back("ANSTYP", anstyp);
    q.where(key);
    return readOne(q);
}

int RIMPOLO7T::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMPOLO7T, db::valuesExcept(row, {"QUETXT", "REMARK"}), Audit::Entry);
    return write(q);
}

int RIMPOLO7T::Update(const Row& row)
{
    Query q(Handling::None);
    // Leaving out QUETXT and REMARK protects texts already stored from being overwritten when only
    // the answers are saved.
    q.update(IMPOLO7T, db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS, "ANSTYP", "QUETXT", "REMARK"}), Audit::Edit);
    q.where(db::keyOf(IMPOLO7T, row));
    return write(q);
}

int RIMPOLO7T::Delete(const VisitDay& day, const QString& anstyp, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMPOLO7T);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(anstyp, "   AND ANSTYP   = :ANSTYP");
    return write(q);
}

int RIMPOLO7T::UpdateTexts(const Row& row)
{
    Query q(Handling::None);
    // Both columns are set together, so a caller changing one text must supply the other as well
    // or lose it.
    q.update(IMPOLO7T, db::values(row, {"QUETXT", "REMARK"}), Audit::None);
    q.where(db::keyOf(IMPOLO7T, row));
    return write(q);
}

QString ReadTextIMPOLO7T(const VisitDay& day, const QString& anstyp, const QString& selector)
{
    std::vector<db::Col> key = day.cols();
    key.emplace_back("ANSTYP", anstyp);
    // The order of the column list matters: "TXT1" picks its first entry and "TXT2" its second.
    return examday::readTextWhereGiven("IMPOLO7T", examday::selectedColumn(selector, {"QUETXT", "REMARK"}), key, {},
                                       Handling::None);
}
