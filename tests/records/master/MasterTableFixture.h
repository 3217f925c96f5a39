#pragma once
// Base fixture of the examinee, workplace and user record tests: plain-SQL rows,
// column reads, and calls of the wide writers from a list of values.
#include "platform/db/Record.h"
#include "platform/db/Schema.h"
#include "support/DbFixture.h"
#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <thread>
#include <utility>
#include <vector>

class MasterTableTest : public DbTest {
protected:
    using ColumnValues = std::initializer_list<std::pair<const char*, QString>>;

    // One row written directly; numeric columns bound as numbers.
    static void put(const QString& table, ColumnValues cols, const QString& database = "QVSOCSD")
    {
        const db::Table* t = db::Schema::find(table);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << QLatin1String(name);
            marks << QLatin1Char(':') + QLatin1String(name);
            params.push_back({QLatin1String(name), t->isNumeric(QLatin1String(name)) ? db::Value::numeric(value)
                                                                                     : db::Value::fromText(value)});
        }
        exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }
    // The columns of one row, by name.
    static QStringList row(const QString& database, const QString& table, const QStringList& cols, const QString& where)
    {
        const db::ResultSet r =
            select(database, QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(cols.join(", "), table, where));
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows > 0 ? r.at(c, 0) : QStringLiteral("<no row>"));
        return out;
    }
    static QStringList column(const QString& database, const QString& sql)
    {
        const db::ResultSet r = select(database, sql);
        return r.rows > 0 ? r.cols[0] : QStringList();
    }
    static int count(const QString& database, const QString& table)
    {
        return select(database, "SELECT COUNT(*) AS N FROM " + table).at(0, 0).toInt();
    }
    // The declared data columns of a table (audit columns left out).
public:
    static QStringList dataColumns(const QString& table)
    {
        QStringList out;
        for (const db::ColumnDef& c : db::Schema::find(table)->columns())
            if (!QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"}.contains(c.name))
                out << c.name;
        return out;
    }

protected:
    // The texts of a record's fields in declared order.
    static QStringList values(const db::Record& r)
    {
        QStringList out;
        for (const db::Field* f : r.fields())
            out << f->text();
        return out;
    }
    static bool isStamp(const QString& s)
    {
        return QRegularExpression(QStringLiteral("^\\d{8} \\d{6}$")).match(s).hasMatch();
    }

    // Two workstations at once: each thread has its own connections and runs
    // `issue` `times` times once both are ready. Returns the failures' messages.
    static QStringList fromTwoWorkstations(int times, const std::function<void(int)>& issue)
    {
        std::atomic<int> ready{0};
        QStringList errors[2];
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                ++ready;
                while (ready.load() < 2)
                    std::this_thread::yield();
                for (int i = 0; i < times; ++i) {
                    try {
                        issue(w);
                    } catch (const std::exception& e) {
                        errors[w] << QString::fromUtf8(e.what());
                    }
                }
                db::Databases::closeThreadSessions();
            });
        for (auto& t : threads)
            t.join();
        return errors[0] + errors[1];
    }
};
