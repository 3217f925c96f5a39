#include "records/visit/VisitKey.h"

#include <QHash>

namespace {

// The key columns' names, made once per thread (every visit operation names them).
const QString* visitKeyNames()
{
    thread_local const QString names[] = {db::internName("PATNUM"), db::internName("EXMDAT"),
                                          db::internName("EXMSBK"), db::internName("EXMTYP"),
                                          db::internName("EXMKND"), db::internName("EXMSEQ"),
                                          db::internName("ORDDAT")};
    return names;
}

void addVisitKey(std::vector<db::Col>& out, const VisitKey& k)
{
    const QString* n = visitKeyNames();
    out.emplace_back(n[0], k.PATNUM);
    out.emplace_back(n[1], k.EXMDAT);
    out.emplace_back(n[2], k.EXMSBK);
    out.emplace_back(n[3], k.EXMTYP);
    out.emplace_back(n[4], k.EXMKND);
    out.emplace_back(n[5], k.EXMSEQ);
}

}  // namespace

std::vector<db::Col> VisitKey::cols() const
{
    std::vector<db::Col> c = db::spareCols(6);
    addVisitKey(c, *this);
    return c;
}

std::vector<db::Col> VisitDay::cols() const
{
    std::vector<db::Col> c = db::spareCols(7);
    addVisitKey(c, *this);
    c.emplace_back(visitKeyNames()[6], ORDDAT);
    return c;
}

namespace {

// The text of a row source and the names it binds, row by row.
struct RowSourceShape {
    QString text;
    QStringList params;
};

RowSourceShape rowSourceShape(const db::Dialect& d, const QString& name, const QString& numberColumn,
                              const QStringList& columns, qsizetype count, const QList<int>* numbers)
{
    RowSourceShape shape;
    QList<QStringList> marks;
    marks.reserve(count);
    shape.params.reserve(count * columns.size());
    for (qsizetype r = 0; r < count; ++r) {
        QStringList row{QString::number(numbers ? numbers->value(r) : int(r))};
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString param = QStringLiteral("%1%2_%3").arg(name).arg(r).arg(c);
            row << QLatin1Char(':') + param;
            shape.params << param;
        }
        marks << row;
    }
    shape.text = d.withRows(name, QStringList{numberColumn} + columns, marks);
    return shape;
}

// The row source `name` (numberColumn, columns) of bound values, each row led by
// its number (its place without `numbers`); the names bound are new to the
// statement, so they are added without a search among the others. A source of
// rows numbered by place is made once per thread for its shape: the same chunk
// size read again and again costs the binding of its values only.
void keyRowSource(db::Query& q, const QString& name, const QString& numberColumn, const QStringList& columns,
                  const QList<QStringList>& rows, const QList<int>* numbers = nullptr)
{
    const qsizetype count = rows.size();
    RowSourceShape made;
    const RowSourceShape* shape = &made;
    if (!numbers) {
        thread_local QHash<QString, RowSourceShape> shapes;
        const QString key = QStringList{QString::number(int(q.engine())), name, numberColumn, QString::number(count)}
                                .join(u'\x1f') +
                            u'\x1f' + columns.join(u'\x1f');
        auto it = shapes.find(key);
        if (it == shapes.end()) {
            if (shapes.size() >= 64)  // a few chunk sizes are read again; others are not kept
                shapes.clear();
            it = shapes.insert(key, rowSourceShape(q.d(), name, numberColumn, columns, count, numbers));
        }
        shape = &*it;
    } else {
        made = rowSourceShape(q.d(), name, numberColumn, columns, count, numbers);
    }
    const qsizetype width = columns.size();
    for (qsizetype r = 0; r < count; ++r) {
        const QStringList& row = rows[r];
        for (qsizetype c = 0; c < width; ++c)
            q.bindNew(shape->params[r * width + c], row.value(c));
    }
    q << shape->text;
}

}  // namespace

void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows)
{
    keyRowSource(q, name, QStringLiteral("KEYNUM"), columns, rows);
}

void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows,
                 const QList<int>& keynums)
{
    keyRowSource(q, name, QStringLiteral("KEYNUM"), columns, rows, &keynums);
}

QStringList visitKeyColumns()
{
    return {QStringLiteral("PATNUM"), QStringLiteral("EXMDAT"), QStringLiteral("EXMSBK"),
            QStringLiteral("EXMTYP"), QStringLiteral("EXMKND"), QStringLiteral("EXMSEQ")};
}

QStringList visitKeyRow(const VisitKey& k)
{
    return {k.PATNUM, k.EXMDAT, k.EXMSBK, k.EXMTYP, k.EXMKND, k.EXMSEQ};
}

void openVisitRows(db::Query& q, const QList<VisitKey>& visits)
{
    QList<QStringList> rows;
    rows.reserve(visits.size());
    for (const VisitKey& v : visits)
        rows.append(visitKeyRow(v));
    openKeyRows(q, QStringLiteral("V"), visitKeyColumns(), rows);
}

void sameKeyColumns(db::Query& q, const QString& alias, const QString& keys, const QStringList& columns)
{
    for (const QString& c : columns)
        q << QStringLiteral("   AND %1.%3   = %2.%3").arg(alias, keys, c);
}

void withVisitDays(db::Query& q, const std::vector<VisitDay>& days)
{
    QList<QStringList> rows;
    rows.reserve(qsizetype(days.size()));
    for (const VisitDay& d : days)
        rows << (visitKeyRow(d) << d.ORDDAT);
    const QStringList columns = visitKeyColumns() << QStringLiteral("ORDDAT");
    if (rows.isEmpty()) {  // no day: a table of no row
        QStringList none{QStringLiteral("0")};
        for (qsizetype c = 0; c < columns.size(); ++c)
            none << QStringLiteral("NULL");
        q << q.d().withRows(QStringLiteral("K"), QStringList{QStringLiteral("N")} + columns, {none});
        return;
    }
    keyRowSource(q, QStringLiteral("K"), QStringLiteral("N"), columns, rows);
}

QString sameDayAsK(const char* inner, std::initializer_list<const char*> columns)
{
    if (columns.size() == 0)
        return visitJoin(QLatin1String(inner), QStringLiteral("K"), VisitJoin::Day);
    QStringList out;
    for (const char* c : columns)
        out << QStringLiteral("%1.%2 = K.%2").arg(QLatin1String(inner), QLatin1String(c));
    return out.join(QStringLiteral(" AND "));
}

QString visitJoin(const QString& b, const QString& a, VisitJoin on)
{
    static const QLatin1String columns[] = {QLatin1String("PATNUM"), QLatin1String("EXMDAT"), QLatin1String("EXMSBK"),
                                            QLatin1String("EXMTYP"), QLatin1String("EXMKND"), QLatin1String("EXMSEQ"),
                                            QLatin1String("ORDDAT")};
    const int count = on == VisitJoin::Day ? 7 : 6;
    QString out;
    out.reserve(count * (b.size() + a.size() + 20));
    for (int i = 0; i < count; ++i) {
        if (i)
            out += QLatin1String(" AND ");
        out += b + u'.' + columns[i] + QLatin1String(" = ") + a + u'.' + columns[i];
    }
    return out;
}

QString andVisitJoin(const QString& b, const QString& a, VisitJoin on)
{
    return QLatin1String("   AND ") + visitJoin(b, a, on);
}
