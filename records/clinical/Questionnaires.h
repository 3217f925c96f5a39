#pragma once
// Shared by the questionnaire records: the key of a visit's questionnaire row
// (the visit key and the examination date ORDDAT), the list conditions on it and
// the order of the company lists.
#include <QString>
#include <vector>
#include "platform/db/Declare.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"

namespace questionnaire {

// The six visit-key columns with their values, for where().
std::vector<db::Col> VisitKey(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK,
                              const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ);
// The visit key and ORDDAT.
std::vector<db::Col> Key(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT);

// The exchange lists' conditions: PATNUM always, each further key part of the
// visit and ORDDAT only when given. The columns carry the prefix (an alias and a dot).
void ExchangeConditions(db::Query& q, const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK,
                        const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                        const QString& prefix = {});

// ORDER BY of a company list, questionnaire A joined with examinee B: "ORD", "DPT",
// "PNO" or "PNM". Direction "A" sorts every column ascending, any other direction
// the first column descending. Any other key adds no order.
void CompanyListOrder(db::Query& q, const QString& sortKey, const QString& direction);

// Refuses, as the write builders do, a value wider than its column of the table
// (db::WidthError): for the values a hand-written INSERT ... SELECT binds.
void RequireFit(const db::Table& table, const std::vector<db::Col>& cols);

// The checkup kinds whose first round answers the special-examination questions.
bool TakesSpecialAnswers(const QString& EXMKND, const QString& EXMSEQ);

}  // namespace questionnaire

// For the questionnaire records' .cpp files: the parameters of an operation's
// definition on the visit key (and the examination date), and their columns.
// clang-format off
#define QVS_QUE_VISIT_PARAMS                                                                      \
    const QString &patnum, const QString &exmdat, const QString &exmsbk, const QString &exmtyp,  \
    const QString &exmknd, const QString &exmseq
#define QVS_QUE_KEY_PARAMS QVS_QUE_VISIT_PARAMS, const QString &orddat
// clang-format on
#define QVS_QUE_VISIT questionnaire::VisitKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq)
#define QVS_QUE_KEY questionnaire::Key(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat)
#define QVS_QUE_KEY_COLUMNS "PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"
#define QVS_QUE_KEY_ARGS patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat

namespace questionnaire {

// The statements a questionnaire table's record class and its exchange copy share:
// the key read, the insert and the update of every column but the key by the row's
// key (ENTDAT and ENTEID stay).
template <class TableRecord>
class Statements : public TableRecord {
public:
    using Row = typename TableRecord::Row;

protected:
    int selectByKey(db::Handling h, QVS_QUE_KEY_PARAMS, const QString& place)
    {
        const db::Table& t = TableRecord::table();
        db::Query q(h, place);
        q << t.selectList() << "  FROM " + t.name();
        q.where(QVS_QUE_KEY);
        return this->readOne(q);
    }
    int insert(db::Handling h, const Row& row, const QString& place)
    {
        db::Query q(h, place);
        q.insert(TableRecord::table(), db::values(row), db::Audit::Entry);
        return this->write(q);
    }
    int update(db::Handling h, const Row& row, const QString& place)
    {
        db::Query q(h, place);
        q.update(TableRecord::table(), db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS}), db::Audit::Edit);
        q.where(db::keyOf(TableRecord::table(), row));
        return this->write(q);
    }
};

}  // namespace questionnaire
