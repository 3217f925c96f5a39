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
    // The columns the insert and the update write.
    static std::vector<db::Col> inserted(const Row& row) { return db::values(row); }
    static std::vector<db::Col> updated(const Row& row) { return db::valuesExcept(row, {QVS_QUE_KEY_COLUMNS}); }
    int insert(db::Handling h, const Row& row, const QString& place)
    {
        db::Query q(h, place);
        q.insert(TableRecord::table(), inserted(row), db::Audit::Entry);
        return this->write(q);
    }
    int update(db::Handling h, const Row& row, const QString& place)
    {
        db::Query q(h, place);
        q.update(TableRecord::table(), updated(row), db::Audit::Edit);
        q.where(db::keyOf(TableRecord::table(), row));
        return this->write(q);
    }
};

// The rows of many visit days (each day once) of the questionnaire table t on the
// current database, each inserted with the columns `inserted` gives where its day
// has none and else updated by its key with those `updated` gives (the record's
// own Insert and Update columns): a few statements of many rows each.
template <class Row>
void SaveRows(const db::Table& t, const std::vector<Row>& rows, std::vector<db::Col> (*inserted)(const Row&),
              std::vector<db::Col> (*updated)(const Row&))
{
    std::vector<std::vector<db::Col>> inserts, updates;
    for (size_t from = 0; from < rows.size(); from += kKeyRowsPerStatement) {
        const size_t to = std::min(rows.size(), from + size_t(kKeyRowsPerStatement));
        std::vector<VisitDay> days;
        for (size_t i = from; i < to; ++i)
            days.push_back(VisitDay::of(rows[i]));
        db::Query q(db::Handling::None);
        withVisitDays(q, days);
        q << "SELECT K.N FROM K JOIN " + t.name() + " A ON " + sameDayAsK("A");
        std::vector<bool> stored(days.size(), false);
        for (int r = 0, n = q.open(); r < n; ++r)
            stored[size_t(q.result().at(0, r).toInt())] = true;
        for (size_t i = from; i < to; ++i) {
            if (!stored[i - from]) {
                inserts.push_back(inserted(rows[i]));
                continue;
            }
            std::vector<db::Col> cols = db::keyOf(t, rows[i]);
            for (db::Col& c : updated(rows[i]))
                cols.push_back(std::move(c));
            updates.push_back(std::move(cols));
        }
    }
    db::insertRowsInParts(db::Handling::None, {}, t, inserts, db::Audit::Entry);
    db::updateRowsInParts(db::Handling::None, {}, t, size_t(t.key().size()), updates, db::Audit::Edit);
}

}  // namespace questionnaire
