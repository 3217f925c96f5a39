#pragma once
// Fixture of the visit and receipt record tests: rows whose every value fits its
// declared width, plain-SQL reads of single rows, and the standard visit key.
#include <QStringList>
#include <functional>
#include "platform/db/Schema.h"
#include "records/visit/RIMRECEMT.h"
#include "records/visit/RIMRESVMT.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

// The date every sample visit is reserved and examined on.
inline const QString kDay = QStringLiteral("20250310");

// A row whose every column holds a value that fits its declared width: numbers
// by tag and column; texts "<column in lower case><tag>", shortened from the left
// to the width; one- and two-byte columns a letter by tag and column. Rows of two
// tags differ in every column. Then the given values.
template <class Row>
Row fittingRow(const QString& tag, ColumnTexts given = {})
{
    const db::Table* t = db::Schema::find(QLatin1String(Row::tableName));
    const int shift = tag.isEmpty() ? 0 : tag.back().unicode();  // rows of two tags differ in every column
    Row row;
    int i = 0;
    for (const db::RowMember<Row>& m : Row::members()) {
        const db::ColumnDef* c = t->column(QLatin1String(m.name));
        const QString text = QString::fromLatin1(m.name).toLower() + tag;
        QString v;
        if (c->type == db::ColumnDef::Number)
            v = QString::number(100000 + 100 * shift + i);
        else if (c->type == db::ColumnDef::LongText)
            v = text;
        else if (c->length <= 2)
            v = QString(QChar(u'A' + (i + shift) % 26)).repeated(c->length);
        else
            v = text.right(c->length);
        row.*(m.member) = v;
        ++i;
    }
    return setColumns(row, given);
}

// A reserved visit of examinee patnum on kDay, kind "01" round "1", not claimed,
// not closed, with plausible flags; then the given values.
inline IMRESVMTRow visitRow(const QString& patnum, ColumnTexts given = {})
{
    IMRESVMTRow r = fittingRow<IMRESVMTRow>(
        patnum.right(2),
        {{"PATNUM", patnum},  {"EXMDAT", kDay},    {"EXMSBK", "1"},     {"EXMTYP", "1"},     {"EXMKND", "01"},
         {"EXMSEQ", "1"},     {"ORDDAT", kDay},    {"ORDTIM", ""},      {"ORDSEQ", ""},      {"STATUS", "A"},
         {"PKGAMT", "50000"}, {"CSTAMT", "30000"}, {"INSAMT", "20000"}, {"CADAMT", "0"},     {"PADAMT", "0"},
         {"IADAMT", "0"},     {"CRQNUM", ""},      {"CRQDAT", ""},      {"CRQAMT", "0"},     {"URQNUM", ""},
         {"URQDAT", ""},      {"URQAMT", "0"},     {"CUSTCD", "H0001"}, {"JUGTYP", "N"},     {"REQDAT", ""},
         {"JUGDAT", ""},      {"MAGDAT", ""},      {"MAGAID", ""},      {"CONTYP", "N"},     {"RSLTYP", "N"},
         {"PKAGRP", ""},      {"EXAMYY", "2025"},  {"NATITP", "N"},     {"CSTCD2", "H0001"}, {"CONTP2", "N"},
         {"CUSTP2", "N"},     {"TRQNUM", ""},      {"TRQDAT", ""},      {"TRQAMT", "0"},     {"NRQNUM", ""},
         {"NRQDAT", ""},      {"NRQAMT", "0"},     {"REMARK", ""},      {"REMAK2", ""}});
    return setColumns(r, given);
}

// A receipt of the standard visit of patnum, booked on recdat under recnum,
// unpaid and open; then the given values.
inline IMRECEMTRow receiptRow(const QString& patnum, const QString& recdat, const QString& recnum,
                              ColumnTexts given = {})
{
    IMRECEMTRow r = fittingRow<IMRECEMTRow>(patnum.right(2), {{"PATNUM", patnum},
                                                              {"EXMDAT", kDay},
                                                              {"EXMSBK", "1"},
                                                              {"EXMTYP", "1"},
                                                              {"EXMKND", "01"},
                                                              {"EXMSEQ", "1"},
                                                              {"RECDAT", recdat},
                                                              {"RECNUM", recnum},
                                                              {"RCPDAT", ""},
                                                              {"RCPTYP", "N"},
                                                              {"STATUS", "B"},
                                                              {"ADDTYP", "N"},
                                                              {"CUSTCD", "H0001"},
                                                              {"MAGDAT", ""},
                                                              {"MAGAID", ""},
                                                              {"DELDAT", ""},
                                                              {"DELEID", ""},
                                                              {"DELTXT", ""},
                                                              {"REMARK", ""}});
    return setColumns(r, given);
}

class VisitTest : public DbTest {
protected:
    QStringList tables() const override { return {"IMRESVMT", "IMRECEMT", "IMPATBAT"}; }

    // The columns of the one row that `where` selects ("<no row>" when none).
    static QStringList row(const QString& database, const QString& table, const QStringList& cols, const QString& where)
    {
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(", "), table, where));
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
    // The declared columns of a table without the audit columns.
    static QStringList dataColumns(const QString& table)
    {
        QStringList out;
        for (const db::ColumnDef& c : db::Schema::find(table)->columns())
            if (!QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"}.contains(c.name))
                out << c.name;
        return out;
    }
    static QString visitOf(const QString& patnum, const QString& exmdat = kDay, const QString& exmseq = "1")
    {
        return QStringLiteral("PATNUM = '%1' AND EXMDAT = '%2' AND EXMSEQ = '%3'").arg(patnum, exmdat, exmseq);
    }
    // A row written with plain SQL, every column but the empty numeric ones (which
    // stay NULL); numeric ones bound as numbers.
    template <class Row>
    static void putRow(const Row& r, const QString& database = "QVSOCSD")
    {
        const db::Table* t = db::Schema::find(QLatin1String(Row::tableName));
        QStringList names, marks;
        db::Params params;
        for (const db::RowMember<Row>& m : Row::members()) {
            const QString name = QString::fromLatin1(m.name);
            const QString& v = r.*(m.member);
            if (t->isNumeric(name) && v.isEmpty())
                continue;
            names << name;
            marks << ":" + name;
            params.push_back({name, t->isNumeric(name) ? db::Value::numeric(v) : db::Value::fromText(v)});
        }
        exec(database,
             QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t->name(), names.join(", "), marks.join(", ")),
             params);
    }
    static void reserve(const IMRESVMTRow& r, const QString& place = {}) { RIMRESVMT().Insert(r, place); }
    static void reserve(const QString& patnum, ColumnTexts given = {}) { reserve(visitRow(patnum, given)); }

    // A partial update of the visit of "P0001" round "1": given a row of that key
    // whose every other column holds a new value, it must change exactly its
    // columns (to the row's value or the one the case names), and the edit stamps
    // when it has them, on that visit only.
    struct PartialUpdate {
        const char* name;
        QStringList cols;
        bool stamps;
        std::function<void(const IMRESVMTRow& fresh)> call;
        std::vector<std::pair<QString, QString>> expected = {};
    };
    static void checkPartialUpdates(const std::vector<PartialUpdate>& cases);
};
