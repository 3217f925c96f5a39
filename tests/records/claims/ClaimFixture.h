#pragma once
// Fixture of the claim record tests: the claim tables and the visit, item,
// questionnaire, examinee, workplace and code tables the claim queries join, with
// rows written by plain SQL from named values.
#include <QStringList>
#include <initializer_list>
#include <ostream>
#include "platform/db/Declare.h"
#include "records/claims/RIMREQUDT.h"
#include "records/claims/RIMREQUET.h"
#include "records/claims/RIMREQUMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

// Failures show texts, not their bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace claimtest {

// The examination date of the sample visits, and the period around it.
inline const QString kDay = QStringLiteral("20250310");
inline const QString kFrom = QStringLiteral("20250301");
inline const QString kTo = QStringLiteral("20250331");

// Every column of a row, by name; columns left out are empty.
template <class Row>
Row rowOf(ColumnTexts given)
{
    Row r;
    return setColumns(r, given);
}

// The texts of the fields named, row by row of a list read: "a|b|c".
QStringList rowsOf(const db::Record& r, const QStringList& fields);
// The same, sorted: for results in no defined order.
QStringList sortedRowsOf(const db::Record& r, const QStringList& fields);

}  // namespace claimtest

class ClaimTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMREQUMT", "IMREQUET", "IMREQUDT", "IMRESVMT", "IMEXAMMT", "QVSITEMT", "IMOCODMT",
                "IMPOLTOT", "IMPATBAT", "IMCUSTMT", "IMEXAMAT", "IMJUDGMT", "IMJUDGPT", "IMRESVPT", "IMPAKGMT"};
    }

    // A row of any declared table: the named columns, the empty numeric ones left NULL.
    template <class Row>
    static void store(const Row& row, const QString& database = "QVSOCSD");

    // A completed general-checkup visit of examinee patnum examined on kDay: kind
    // "01", round "1", package "0201", business year "2025", insurance number,
    // classes "1"/"1", judged by "D1", insurer amount 20000, workplace "C001" of
    // type "N", not claimed; then the given values.
    static void visit(const QString& patnum, ColumnTexts given = {});
    // An item row of the visit of patnum (round "1" unless given in `given`) on
    // kDay, in use, of business year "2025"; then the given values.
    void item(const QString& patnum, const QString& exmcod, const QString& kndtyp, ColumnTexts given = {});
    // An item master row of "2025" with its insurer price.
    static void price(const QString& exmcod, const QString& insamt);
    // The oral questionnaire of the visit of patnum (kind "01", round "1" unless
    // given) on kDay.
    static void oralQuestionnaire(const QString& patnum, const QString& dentist, const QString& name,
                                  ColumnTexts given = {});
    static void examinee(const QString& patnum, const QString& resno, const QString& name);
    static void workplace(const QString& custcd, const QString& name);
    static void code(const QString& grpcod, const QString& dtlcod, const QString& name);

    // The values of one column of a statement's rows.
    static QStringList col(const QString& sql) { return column("QVSOCSD", sql); }

    int ordnum_ = 0;
};

template <class Row>
void ClaimTest::store(const Row& row, const QString& database)
{
    const db::Table* t = db::Schema::find(QLatin1String(Row::tableName));
    QStringList names, marks;
    db::Params params;
    for (const db::RowMember<Row>& m : Row::members()) {
        const QString name = QString::fromLatin1(m.name);
        const QString& v = row.*(m.member);
        if (v.isEmpty())
            continue;
        names << name;
        marks << ":" + name;
        params.push_back({name, t->isNumeric(name) ? db::Value::numeric(v) : db::Value::fromText(v)});
    }
    exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t->name(), names.join(", "), marks.join(", ")),
         params);
}
