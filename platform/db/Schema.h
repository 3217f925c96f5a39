#pragma once
// Table declarations. Each table is declared once, beside its record class:
//
//   const db::Table IMOCODMT{"IMOCODMT", "GRPCOD, DTLCOD",
//       "GRPCOD T3, DTLCOD T20, DTLNME T200, ..., EDITIP T20"};
//
// Column types: T<n> text of n bytes, N number, L long text.
// A declaration registers itself; Schema renders it to DDL for each engine.
#include "platform/db/Dialect.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace db {

class Session;

struct ColumnDef {
    enum Type { Text, Number, LongText };
    QString name;
    Type type = Text;
    int length = 0;
};

class Table {
public:
    Table(const char* name, const char* key, const char* columns);
    const QString& name() const { return name_; }
    const QStringList& key() const { return key_; }
    const std::vector<ColumnDef>& columns() const { return cols_; }
    const ColumnDef* column(const QString& name) const;
    bool isNumeric(const QString& column) const;
    QString createStatement(Engine e) const;

private:
    QString name_;
    QStringList key_;
    std::vector<ColumnDef> cols_;
};

class Schema {
public:
    static const std::vector<const Table*>& tables();
    static const Table* find(const QString& name);
    // Creates every declared table that does not exist yet.
    static void create(Session& s);
    // Creates the named tables (tests: only what a fixture needs).
    static void create(Session& s, const QStringList& names);
    static bool exists(Session& s, const QString& table);
};

}  // namespace db
