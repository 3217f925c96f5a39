#include "records/visit/VisitKey.h"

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
    std::vector<db::Col> c;
    c.reserve(6);
    addVisitKey(c, *this);
    return c;
}

std::vector<db::Col> VisitDay::cols() const
{
    std::vector<db::Col> c;
    c.reserve(7);
    addVisitKey(c, *this);
    c.emplace_back(visitKeyNames()[6], ORDDAT);
    return c;
}

void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows)
{
    QList<int> keynums;
    keynums.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r)
        keynums << int(r);
    openKeyRows(q, name, columns, rows, keynums);
}

void openKeyRows(db::Query& q, const QString& name, const QStringList& columns, const QList<QStringList>& rows,
                 const QList<int>& keynums)
{
    QList<QStringList> marks;
    marks.reserve(rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QStringList row{QString::number(keynums.value(r))};
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString param = QStringLiteral("%1%2_%3").arg(name).arg(r).arg(c);
            row << QLatin1Char(':') + param;
            q.bind(param, rows[r].value(c));
        }
        marks << row;
    }
    q << q.d().withRows(name, QStringList{QStringLiteral("KEYNUM")} + columns, marks);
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
    static const char* const names[] = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT"};
    QList<QStringList> rows;
    rows.reserve(qsizetype(days.size()));
    for (size_t i = 0; i < days.size(); ++i) {
        const VisitDay& d = days[i];
        const QString* values[] = {&d.PATNUM, &d.EXMDAT, &d.EXMSBK, &d.EXMTYP, &d.EXMKND, &d.EXMSEQ, &d.ORDDAT};
        QStringList row{QString::number(i)};
        for (int c = 0; c < 7; ++c) {
            const QString param = QStringLiteral("K%1%2").arg(i).arg(QLatin1String(names[c]));
            row << u':' + param;
            q.bindNew(param, *values[c]);
        }
        rows << row;
    }
    if (rows.isEmpty())  // no day: a table of no row
        rows << QStringList{QStringLiteral("0"), QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL"),
                            QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL"), QStringLiteral("NULL")};
    QStringList columns{QStringLiteral("N")};
    for (const char* n : names)
        columns << QLatin1String(n);
    q << q.d().withRows(QStringLiteral("K"), columns, rows);
}

QString sameDayAsK(const char* inner, std::initializer_list<const char*> columns)
{
    static const std::initializer_list<const char*> all = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP",
                                                           "EXMKND", "EXMSEQ", "ORDDAT"};
    QStringList out;
    for (const char* c : columns.size() ? columns : all)
        out << QStringLiteral("%1.%2 = K.%2").arg(QLatin1String(inner), QLatin1String(c));
    return out.join(QStringLiteral(" AND "));
}
