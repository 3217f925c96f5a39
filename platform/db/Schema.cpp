#include "platform/db/Schema.h"
#include "platform/db/Errors.h"
#include "platform/db/Session.h"

namespace db {

namespace {
std::vector<const Table*>& registry()
{
    static std::vector<const Table*> r;
    return r;
}
}  // namespace

Table::Table(const char* name, const char* key, const char* columns) : name_(QString::fromLatin1(name))
{
    for (const QString& k : QString::fromLatin1(key).split(QLatin1Char(','), Qt::SkipEmptyParts))
        key_ << k.trimmed();
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = c.simplified().split(QLatin1Char(' '));
        ColumnDef d;
        d.name = parts.value(0);
        const QString t = parts.value(1, QStringLiteral("T"));
        if (t.startsWith(QLatin1Char('N')))
            d.type = ColumnDef::Number;
        else if (t.startsWith(QLatin1Char('L')))
            d.type = ColumnDef::LongText;
        else
            d.length = t.mid(1).toInt();
        cols_.push_back(d);
    }
    registry().push_back(this);
}

const ColumnDef* Table::column(const QString& name) const
{
    for (const ColumnDef& c : cols_)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0)
            return &c;
    return nullptr;
}

bool Table::isNumeric(const QString& column) const
{
    const ColumnDef* c = this->column(column);
    return c && c->type == ColumnDef::Number;
}

QString Table::createStatement(Engine e) const
{
    const Dialect d(e);
    QStringList lines;
    for (const ColumnDef& c : cols_) {
        QString type = c.type == ColumnDef::Number     ? d.numberType()
                       : c.type == ColumnDef::LongText ? d.longTextType()
                                                       : d.textType(c.length);
        QString line = QStringLiteral("  %1 %2").arg(c.name, type);
        if (key_.contains(c.name))
            line += QLatin1String(" NOT NULL");
        lines << line;
    }
    if (!key_.isEmpty())
        lines << QStringLiteral("  PRIMARY KEY (%1)").arg(key_.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(name_, lines.join(QStringLiteral(",\n")));
}

const std::vector<const Table*>& Schema::tables() { return registry(); }

const Table* Schema::find(const QString& name)
{
    for (const Table* t : registry())
        if (t->name().compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return nullptr;
}

bool Schema::exists(Session& s, const QString& table)
{
    const char* sql = nullptr;
    switch (s.engine()) {
    case Engine::SQLite: sql = "SELECT name FROM sqlite_master WHERE type = 'table' AND UPPER(name) = :N"; break;
    case Engine::PostgreSQL:
        sql = "SELECT table_name FROM information_schema.tables "
              "WHERE table_schema = current_schema() AND UPPER(table_name) = :N";
        break;
    case Engine::Oracle: sql = "SELECT TABLE_NAME FROM USER_TABLES WHERE TABLE_NAME = :N"; break;
    case Engine::TSql: sql = "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE UPPER(TABLE_NAME) = :N"; break;
    }
    ResultSet r;
    s.query(QString::fromLatin1(sql), {{QStringLiteral("N"), Value::fromText(table.toUpper())}}, r);
    return r.rows > 0;
}

void Schema::create(Session& s)
{
    QStringList names;
    for (const Table* t : registry())
        names << t->name();
    create(s, names);
}

void Schema::create(Session& s, const QStringList& names)
{
    for (const QString& n : names) {
        const Table* t = find(n);
        if (!t)
            throw DbError(QStringLiteral("table %1 is not declared").arg(n));
        if (!exists(s, n))
            s.run(t->createStatement(s.engine()));
    }
}

}  // namespace db
