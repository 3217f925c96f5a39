/*
 * Appends conditions and sort orders to a caller's db::Query and builds SQL expressions as text.
 * The condition helpers bind the values they are given, except withinLimits, whose :SEXTYP the
 * caller must bind. Column names, aliases and result expressions go into the statement as they
 * are, so they have to be fixed SQL from the code and not input.
 */
#include "records/exam/ItemClauses.h"
#include <utility>

namespace exam {

void visitConditions(db::Query& q, const QString& alias, const VisitKey& k, Parts parts)
{
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    q << QStringLiteral(" WHERE %1PATNUM   = :PATNUM").arg(a);
    q.bind("PATNUM", k.PATNUM);
    divisionConditions(q, alias, k, parts);
}

void orderBySelector(db::Query& q, const QString& key, const QString& direction,
                     std::initializer_list<db::SortChoice> choices)
{
    for (const db::SortChoice& c : choices) {
        if (key != QLatin1String(c.first))
            continue;
        QStringList items = db::splitTopLevel(QLatin1String(c.second));
        // DESC is put behind the first item, so that item must not name a direction itself. The
        // choice "A.X, A.Y" with direction "D" gives "A.X DESC, A.Y".
        if (direction != QLatin1String("A"))
            items[0] += QLatin1String(" DESC");
        q << q.d().orderBy(items.join(QStringLiteral(", ")));
        return;
    }
}

std::vector<db::Col> visitItemCols(const VisitKey& k, const QString& exmcod)
{
    std::vector<db::Col> cols = k.cols();
    cols.emplace_back("EXMCOD", exmcod);
    return cols;
}

void whereVisitItemGiven(db::Query& q, const VisitKey& k, const QString& exmcod)
{
    q.where(k.cols());
    q.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
}

// Every line starts with AND, so the statement needs its WHERE before the call, and A, B and C in
// its FROM.
void visitExamineeWorkplace(db::Query& q, const QString& patnum, const QString& exmtyp, const QString& custcd)
{
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
}

QString chargedCode(const QString& column)
{
    return QStringLiteral(
               "CASE %1 WHEN 'C4514592U1' THEN 'C4514591U1' WHEN 'C4514593U2' THEN 'C4514593U1'"
               " WHEN 'HE002' THEN 'HE003' ELSE %1 END")
        .arg(column);
}

namespace {

// The forms are compared with the upper-cased result, so a form with small letters would never
// match.
const std::pair<const char*, const char*> kWordForms[] = {
    {"양성", "+"}, {"POS", "+"},     {"POSITIVE", "+"}, {"±", "+/-"}, {"-/+", "+/-"},
    {"-+", "+/-"}, {"TRACE", "+/-"}, {"음성", "-"},     {"NEG", "-"}, {"NEGATIVE", "-"},
    {"+1", "+"},   {"1+", "+"},      {"+2", "2+"},      {"+3", "3+"}, {"+4", "4+"},
};

}  // namespace

// "neg" gives "-" and "+2" gives "2+"; "2+" itself has no entry and passes through the ELSE
// unchanged.
QString wordForm(const QString& result)
{
    QString out = QStringLiteral("(CASE UPPER(%1)").arg(result);
    for (const auto& [form, word] : kWordForms)
        out += QStringLiteral(" WHEN '%1' THEN '%2'").arg(QString::fromUtf8(form), QLatin1String(word));
    return out + QStringLiteral(" ELSE %1 END)").arg(result);
}

void withinLimits(db::Query& q, const QString& result)
{
    const db::Dialect& d = q.d();
    const QString value = d.safeNumber(result);
    q << "   AND " + d.safeNumber("CASE :SEXTYP WHEN 'M' THEN B.MALELP ELSE B.FELELP END") + " <= " + value
      << "   AND " + d.safeNumber("CASE :SEXTYP WHEN 'M' THEN B.MALEHP ELSE B.FELEHP END") + " >= " + value;
}

}  // namespace exam
