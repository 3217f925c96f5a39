#pragma once
// For the judgement records' .cpp files: key conditions of which some parts are
// optional, joins on shared key columns, and the two rankings of judgement classes.
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <utility>
#include <vector>
#include "platform/db/Query.h"
#include "records/visit/VisitKey.h"

namespace judgement {

using Part = std::pair<const char*, QString>;

// " WHERE <prefix>COL = :COL" for the parts: the first `always` in any case (an
// empty one binds NULL and matches nothing), every later one only when given.
inline void conditions(db::Query& q, const QString& prefix, const std::vector<Part>& parts, int always,
                       bool opensWhere = true)
{
    int i = 0;
    for (const auto& [column, value] : parts) {
        const QString line = QStringLiteral("%1%2%3 = :%3")
                                 .arg(opensWhere && i == 0 ? QLatin1String(" WHERE ") : QLatin1String("   AND "),
                                      prefix, QLatin1String(column));
        if (i < always)
            q.add(line).bind(QLatin1String(column), value);
        else
            q.opt(value, line);
        ++i;
    }
}

// The parts of the visit key, followed by `more`.
inline std::vector<Part> visitParts(const VisitKey& key, std::initializer_list<Part> more = {})
{
    std::vector<Part> p{{"PATNUM", key.PATNUM}, {"EXMDAT", key.EXMDAT}, {"EXMSBK", key.EXMSBK},
                        {"EXMTYP", key.EXMTYP}, {"EXMKND", key.EXMKND}, {"EXMSEQ", key.EXMSEQ}};
    p.insert(p.end(), more);
    return p;
}

// The parts of the visit day (the visit key and ORDDAT), followed by `more`.
inline std::vector<Part> dayParts(const VisitDay& day, std::initializer_list<Part> more = {})
{
    std::vector<Part> p = visitParts(day, {{"ORDDAT", day.ORDDAT}});
    p.insert(p.end(), more);
    return p;
}

// "   AND <b>COL = <a>COL" for each column: the join of two tables on their shared
// key. `opens`: the first line opens the WHERE of a sub-select instead.
inline void sameColumns(db::Query& q, const QString& b, const QString& a, std::initializer_list<const char*> columns,
                        bool opens = false)
{
    bool first = true;
    for (const char* c : columns) {
        q << QStringLiteral("%1%2%4 = %3%4")
                 .arg(opens && first ? QLatin1String(" WHERE ") : QLatin1String("   AND "), b, a, QLatin1String(c));
        first = false;
    }
}

inline void sameLine(db::Query& q, const QString& b, const QString& a, bool opens = false)
{
    sameColumns(q, b, a, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "JUGCOD"}, opens);
}

// A class compared as text so that the classes rank "A" < "B" < "C2" < "C" < "C1" <
// "D2" < "D1" < "R" < "R1" < "R2": "D1" -> "DX", "C" -> "CX", "C1" -> "CY".
inline QString rankedClass(const QString& jugtyp)
{
    return QStringLiteral("CASE %1 WHEN 'D1' THEN 'DX' WHEN 'C' THEN 'CX' WHEN 'C1' THEN 'CY' ELSE %1 END").arg(jugtyp);
}

// A class's order number, the most severe first: "D1" 1, "D2" 2, "C1" 3, "C" and
// "C2" 4, "R", "R1", "R2" 5, "B" 6, any other 9.
inline QString classOrder(const QString& jugtyp)
{
    return QStringLiteral(
               "CASE WHEN %1 = 'D1' THEN 1 WHEN %1 = 'D2' THEN 2 WHEN %1 = 'C1' THEN 3"
               " WHEN %1 IN ('C', 'C2') THEN 4 WHEN %1 IN ('R', 'R1', 'R2') THEN 5"
               " WHEN %1 = 'B' THEN 6 ELSE 9 END")
        .arg(jugtyp);
}

}  // namespace judgement
