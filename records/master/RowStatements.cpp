#include "records/master/RowStatements.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "platform/db/Schema.h"

namespace rows {

QString columns(const QStringList& cols, const QString& prefix)
{
    QStringList out;
    for (const QString& c : cols)
        out << prefix + c;
    return out.join(QStringLiteral(", "));
}

QStringList without(QStringList cols, const QStringList& drop)
{
    for (const QString& d : drop)
        cols.removeAll(d);
    return cols;
}

static QStringList auditColumns(db::Audit audit)
{
    switch (audit) {
        case db::Audit::None:
            return {};
        case db::Audit::Edit:
            return {QStringLiteral("EDTDAT"), QStringLiteral("EDITID"), QStringLiteral("EDITIP")};
        case db::Audit::Entry:
            return {QStringLiteral("ENTDAT"), QStringLiteral("ENTEID"), QStringLiteral("EDTDAT"),
                    QStringLiteral("EDITID"), QStringLiteral("EDITIP")};
    }
    return {};
}

static void bindValues(db::Query& q, const char* table, const QStringList& cols, const QStringList& values,
                       db::Audit audit)
{
    if (cols.size() != values.size())
        throw db::DbError(
            QStringLiteral("%1: %2 columns, %3 values").arg(QLatin1String(table)).arg(cols.size()).arg(values.size()));
    const db::Table* t = db::Schema::find(QString::fromLatin1(table));
    if (!t)
        throw db::DbError(QStringLiteral("table %1 is not declared").arg(QLatin1String(table)));
    for (int i = 0; i < cols.size(); ++i) {
        if (t->isNumeric(cols[i]))
            q.bindNum(cols[i], values[i]);
        else
            q.bind(cols[i], values[i]);
    }
    if (audit == db::Audit::Entry) {
        q.bind(QStringLiteral("ENTDAT"), db::auditStamp());
        q.bind(QStringLiteral("ENTEID"), G_UserId);
    }
    if (audit != db::Audit::None) {
        q.bind(QStringLiteral("EDTDAT"), db::auditStamp());
        q.bind(QStringLiteral("EDITID"), G_UserId);
        q.bind(QStringLiteral("EDITIP"), G_EditIp);
    }
}

void insert(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit)
{
    bindValues(q, table, cols, values, audit);
    const QStringList names = cols + auditColumns(audit);
    QStringList marks;
    for (const QString& n : names)
        marks << QLatin1Char(':') + n;
    q << QStringLiteral("INSERT INTO %1 (%2)").arg(QLatin1String(table), names.join(QStringLiteral(", ")));
    q << QStringLiteral("VALUES (%1)").arg(marks.join(QStringLiteral(", ")));
}

void update(db::Query& q, const char* table, const QStringList& cols, const QStringList& values, db::Audit audit)
{
    bindValues(q, table, cols, values, audit);
    QStringList sets;
    for (const QString& c : cols + auditColumns(audit))
        sets << QStringLiteral("%1 = :%1").arg(c);
    q << QStringLiteral("UPDATE %1").arg(QLatin1String(table));
    q << QStringLiteral("   SET ") + sets.join(QStringLiteral(", "));
}

void requireKeyPart(const char* table, const char* column, const QString& value)
{
    if (value.isEmpty())
        throw db::DbError(QStringLiteral("%1: a delete needs %2; nothing was deleted")
                              .arg(QLatin1String(table), QLatin1String(column)));
}

}  // namespace rows
