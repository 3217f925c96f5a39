#pragma once
// Shared by the questionnaire records: the key of a visit's questionnaire row
// (the visit key and the examination date ORDDAT), the list conditions on it and
// the order of the company lists.
#include <QString>
#include <vector>
#include "platform/db/Declare.h"
#include "platform/db/Query.h"
#include "platform/db/Schema.h"
#include "records/visit/VisitKey.h"

namespace questionnaire {

// The exchange lists' conditions: PATNUM always, each further key part of the
// visit and ORDDAT only when given. The columns carry the prefix (an alias and a dot).
void ExchangeConditions(db::Query& q, const VisitDay& day, const QString& prefix = {});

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

#define QVS_QUE_KEY_COLUMNS "PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"

namespace questionnaire {

// The statements a questionnaire table's record class and its exchange copy share:
// the key read, the insert and the update of every column but the key by the row's
// key (ENTDAT and ENTEID stay).
template <class TableRecord>
class Statements : public TableRecord {
public:
    using Row = typename TableRecord::Row;

protected:
    int selectByKey(db::Handling h, const VisitDay& day, const QString& place)
    {
        const db::Table& t = TableRecord::table();
        db::Query q(h, place);
        q << t.selectList() << "  FROM " + t.name();
        q.where(day.cols());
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
