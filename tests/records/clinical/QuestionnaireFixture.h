#pragma once
// Fixture of the questionnaire record tests: the questionnaire tables with the
// visit, examinee and code tables their lists join, answer rows whose values fit
// their columns, and plain-SQL reads of single rows.
#include <QStringList>
#include "platform/db/Declare.h"
#include "platform/text/Cp949.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

// The day the sample visits are reserved and examined on, and two later days.
inline const QString kDay = QStringLiteral("20250310");
inline const QString kDay2 = QStringLiteral("20250917");
inline const QString kDay3 = QStringLiteral("20251105");

// The standard visit key: examinee "P0001", reserved on kDay, kind "01", round "1".
#define QVS_SAMPLE_VISIT "P0001", kDay, "1", "1", "01", "1"
// The seven key values of a row.
#define QVS_KEY_OF(r) r.PATNUM, r.EXMDAT, r.EXMSBK, r.EXMTYP, r.EXMKND, r.EXMSEQ, r.ORDDAT

// An answer row: the standard visit on ORDDAT kDay (then the given key values), and
// in every other column a value of the shape the questionnaires store, cut to the
// column's width. The shapes go round by column and shift with the variant, so
// that two variants differ in every column wide enough to tell them apart:
// a digit group with "0" positions, the empty text, a trimmed text with an inner
// space, a flag string. Long texts stay empty.
template <class Row>
Row answerRow(int variant, ColumnTexts key = {})
{
    const db::Table* t = db::Schema::find(QLatin1String(Row::tableName));
    static const QStringList keyColumns = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
    const QStringList shapes = {QStringLiteral("1020304050"), QString(), QStringLiteral("고혈압 약 복용"),
                                QStringLiteral("YNNYNYNNYN")};
    Row row;
    int i = 0;
    for (const db::RowMember<Row>& m : Row::members()) {
        const QString name = QLatin1String(m.name);
        const db::ColumnDef* c = t->column(name);
        QString v;
        if (c->type != db::ColumnDef::LongText && !keyColumns.contains(name))
            v = cp949::leftBytes(shapes[(i + variant) % shapes.size()], c->length);
        row.*(m.member) = v;
        ++i;
    }
    setColumns(row, {{"PATNUM", "P0001"},
                     {"EXMDAT", kDay},
                     {"EXMSBK", "1"},
                     {"EXMTYP", "1"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "1"},
                     {"ORDDAT", kDay}});
    return setColumns(row, key);
}

// A row written with plain SQL, every column.
template <class Row>
void writeRow(const Row& r, const QString& database = "QVSOCSD")
{
    QStringList names, marks;
    db::Params params;
    for (const db::RowMember<Row>& m : Row::members()) {
        names << QLatin1String(m.name);
        marks << QStringLiteral(":") + QLatin1String(m.name);
        params.push_back({QLatin1String(m.name), db::Value::fromText(r.*(m.member))});
    }
    db::Databases::session(database).execute(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(QLatin1String(Row::tableName), names.join(", "), marks.join(", ")),
        params);
}

class QuestionnaireTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMPOL00T", "IMPOL01T", "IMPOL02T", "IMPOL04T", "IMPOLL1T", "IMPOL07T", "IMPOLL7T",
                "IMPOLO7T", "IMPOLTOT", "IMPOLXRT", "IMRESVMT", "IMPATBAT", "IMOCODMT"};
    }

    // The columns of the one row that `where` selects ("<no row>" when none).
    static QStringList row(const QString& database, const QString& table, const QStringList& cols,
                           const QString& where = QStringLiteral("PATNUM = 'P0001'"))
    {
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(", "), table, where));
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
    // The declared columns of a table: without the audit columns, and without its long texts.
    static QStringList dataColumns(const QString& table, bool withLongTexts = true)
    {
        QStringList out;
        const db::Table* t = db::Schema::find(table);
        for (const QString& c : t->dataColumns())
            if (withLongTexts || t->column(c)->type != db::ColumnDef::LongText)
                out << c;
        return out;
    }
    static QStringList longTexts(const QString& table)
    {
        QStringList out;
        const db::Table* t = db::Schema::find(table);
        for (const QString& c : t->dataColumns())
            if (t->column(c)->type == db::ColumnDef::LongText)
                out << c;
        return out;
    }
    template <class Row>
    static void putRow(const Row& r, const QString& database = "QVSOCSD")
    {
        writeRow(r, database);
    }
    // An examinee of the examinee table.
    static void examinee(const QString& patnum, const QString& name, const QString& dept,
                         const QString& custcd = "H0001", const QString& database = "QVSOCSD")
    {
        put("IMPATBAT",
            {{"RESNO", "R" + patnum},
             {"PATNUM", patnum},
             {"PATNME", name},
             {"EMPNUM", "E" + patnum},
             {"DEPTNM", dept},
             {"CUSTCD", custcd}},
            database);
    }
    // A visit of the visit table, examined on orddat.
    static void visit(const QString& patnum, const QString& orddat, const QString& status,
                      const QString& custcd = "H0001", const QString& exmseq = "1")
    {
        put("IMRESVMT", {{"PATNUM", patnum},
                         {"EXMDAT", kDay},
                         {"EXMSBK", "1"},
                         {"EXMTYP", "1"},
                         {"EXMKND", "01"},
                         {"EXMSEQ", exmseq},
                         {"ORDDAT", orddat},
                         {"STATUS", status},
                         {"CUSTCD", custcd}});
    }
    static void code(const QString& grpcod, const QString& dtlcod, const QString& dtlnme, const QString& dtltxt,
                     const QString& dtltyp, const QString& dtlseq, const QString& database = "QVSOCSD")
    {
        put("IMOCODMT",
            {{"GRPCOD", grpcod},
             {"DTLCOD", dtlcod},
             {"DTLNME", dtlnme},
             {"DTLTXT", dtltxt},
             {"DTLTYP", dtltyp},
             {"DTLSEQ", dtlseq},
             {"USETYP", "Y"}},
            database);
    }
};
