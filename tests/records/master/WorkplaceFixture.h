#pragma once
// Base fixture of the workplace, contract and schedule record tests. Rows of
// tables that other record classes own are written with plain SQL.
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"
#include "platform/db/Value.h"
#include "support/DbFixture.h"
#include <QStringList>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <string>
#include <thread>
#include <utility>
#include <vector>

class WorkplaceTest : public DbTest {
protected:
    using ColumnValues = std::initializer_list<std::pair<const char*, QString>>;

    // One row; columns the table declares numeric are bound as numbers.
    static void put(const QString& table, ColumnValues cols, const QString& database = "QVSOCSD")
    {
        const db::Table* t = db::Schema::find(table);
        QStringList names, marks;
        db::Params params;
        for (const auto& [name, value] : cols) {
            names << QLatin1String(name);
            marks << QLatin1Char(':') + QLatin1String(name);
            params.push_back({QLatin1String(name), t && t->isNumeric(QLatin1String(name))
                                                       ? db::Value::numeric(value)
                                                       : db::Value::fromText(value)});
        }
        exec(database, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(", "), marks.join(", ")),
             params);
    }

    static void workplace(const QString& code, const QString& name, const QString& type = "1",
                          const QString& database = "QVSOCSD")
    {
        put("IMCUSTMT", {{"CUSTCD", code}, {"CUSTYP", type}, {"CUSTNM", name}, {"ADDRS1", "addr " + code},
                         {"TELNO1", "02-" + code}, {"CONTA1", "contact " + code}},
            database);
    }
    static void code(const QString& group, const QString& code, const QString& name)
    {
        put("IMOCODMT", {{"GRPCOD", group}, {"DTLCOD", code}, {"DTLNME", name}, {"USETYP", "Y"}});
    }
    static void user(const QString& id, const QString& name)
    {
        put("IMUSERMT", {{"USERID", id}, {"USERNM", name}, {"USETYP", "Y"}});
    }
    // An item of the item master, keyed by the four-digit year.
    static void item(const QString& year, const QString& code, const QString& name, const QString& amount,
                     const QString& insurance)
    {
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMAMT", amount},
                         {"INSAMT", insurance}, {"ROOMCD", "R" + code}, {"SLIPCD", "S1"}, {"RSLTYP", "N"},
                         {"SPCCOD", "SP"}, {"TUBCOD", "TB"}});
    }

    static int count(const QString& database, const QString& table)
    {
        return select(database, "SELECT COUNT(*) AS N FROM " + table).at(0, 0).toInt();
    }
    // One column of a table's rows in the order given.
    static QStringList column(const QString& database, const QString& sql)
    {
        const db::ResultSet r = select(database, sql);
        return r.rows > 0 ? r.cols[0] : QStringList();
    }
    static bool isStamp(const QString& s) { return s.size() == 15 && s[8] == QLatin1Char(' '); }

    // Two workstations at once: each thread has its own connections and runs
    // `issue` `times` times after both are ready. Returns the failures' messages.
    static QStringList fromTwoWorkstations(int times, const std::function<void(int)>& issue)
    {
        std::atomic<int> ready{0};
        QStringList errors[2];
        std::vector<std::thread> threads;
        for (int w = 0; w < 2; ++w)
            threads.emplace_back([&, w] {
                ++ready;
                while (ready.load() < 2) std::this_thread::yield();
                for (int i = 0; i < times; ++i) {
                    try {
                        issue(w);
                    } catch (const std::exception& e) {
                        errors[w] << QString::fromUtf8(e.what());
                    }
                }
                db::Databases::closeThreadSessions();
            });
        for (auto& t : threads) t.join();
        return errors[0] + errors[1];
    }
};
