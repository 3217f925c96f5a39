#pragma once
// Fixture of the risk-appraisal, outpatient, request, estimate and civil-servant
// record tests: visits, examinees and workplaces written with plain SQL, and a
// third database for the writers whose place "DN" names the copy database.
#include <QStringList>
#include "platform/core/Settings.h"
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "support/DbFixture.h"
#include "support/Rows.h"

class AppraisalTest : public DbTest {
protected:
    // A visit of examinee patnum, reserved and examined on orddat, half-year "1",
    // form "1", kind "01", round "1" unless the extra values say otherwise.
    static void visit(const QString& patnum, const QString& orddat, const QString& status, const QString& custcd,
                      ColumnValues extra = {}, const QString& database = "QVSOCSD")
    {
        std::vector<std::pair<const char*, QString>> cols = {{"PATNUM", patnum}, {"EXMDAT", orddat}, {"EXMSBK", "1"},
                                                             {"EXMTYP", "1"},    {"EXMKND", "01"},   {"EXMSEQ", "1"},
                                                             {"ORDDAT", orddat}, {"STATUS", status}, {"CUSTCD", custcd},
                                                             {"PKGCOD", "P01"},  {"PKGNME", "일반"}};
        for (const auto& [name, value] : extra) {
            bool replaced = false;
            for (auto& c : cols)
                if (qstrcmp(c.first, name) == 0) {
                    c.second = value;
                    replaced = true;
                }
            if (!replaced)
                cols.emplace_back(name, value);
        }
        putColumns("IMRESVMT", cols, database);
    }
    static void examinee(const QString& patnum, const QString& resno, const QString& name, const QString& dept = {},
                         ColumnValues extra = {})
    {
        std::vector<std::pair<const char*, QString>> cols = {
            {"RESNO", resno}, {"PATNUM", patnum}, {"PATNME", name}, {"DEPTNM", dept}};
        for (const auto& c : extra)
            cols.push_back(c);
        putColumns("IMPATBAT", cols);
    }
    static void workplace(const QString& custcd, const QString& custyp, const QString& name)
    {
        put("IMCUSTMT", {{"CUSTCD", custcd}, {"CUSTYP", custyp}, {"CUSTNM", name}});
    }

    // A third database "QVSCOPY" with the test's tables, which G_DbNameCopy then names.
    void defineCopyDatabase()
    {
        db::ConnectionSpec copy;
        if (engine() == db::Engine::SQLite) {
            copy.file = dir_->filePath(QStringLiteral("copy.sqlite"));
        } else {
            copy.engine = db::Engine::PostgreSQL;
            copy.conninfo = pgConninfo();
            copy.schema = schemas_.value(0) + QStringLiteral("_cp");
            schemas_ << copy.schema;  // dropped with the others
        }
        db::Databases::define(QStringLiteral("QVSCOPY"), copy);
        db::Schema::create(db::Databases::session(QStringLiteral("QVSCOPY")), tables());
        G_DbNameCopy = QStringLiteral("QVSCOPY");
    }

    // The texts of a record's fields in declared order.
    static QStringList values(const db::Record& r)
    {
        QStringList out;
        for (const db::Field* f : r.fields())
            out << f->text();
        return out;
    }
    // The names of the fields a read filled.
    static QStringList filled(const db::Record& r)
    {
        QStringList out;
        for (const db::Field* f : r.fields())
            if (!f->isNull())
                out << f->name();
        return out;
    }

private:
    static void putColumns(const QString& table, const std::vector<std::pair<const char*, QString>>& cols,
                           const QString& database = "QVSOCSD")
    {
        const db::Table* t = db::Schema::find(table);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << QLatin1String(name);
            marks << QLatin1Char(':') + QLatin1String(name);
            params.push_back({QString::fromLatin1(name), t->isNumeric(QLatin1String(name))
                                                             ? db::Value::numeric(value)
                                                             : db::Value::fromText(value)});
        }
        exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
};
