/*
 * Composes the SQL fragments that claim statements share, and checks or rescales amounts held as
 * text. The fragments name fixed table aliases such as A, B, L and M, so the statement around them
 * has to define the same ones. Placeholders are bound here only by the functions that take a query
 * and a value; the fragments returned as text leave theirs to the caller. Arguments of type const
 * char* are pasted into the SQL as they stand, so they have to be column names, codes or clauses
 * written in the program.
 */
#include "records/claims/ClaimStatements.h"
#include "platform/db/Errors.h"
#include "platform/db/Value.h"
#include <QStringList>

namespace claims {

void requireNumbers(const db::Table& table, const std::vector<db::Col>& cols)
{
    // Columns that carry a value, are unknown to the table or are not numeric are passed over. The
    // converted number is dropped: the call matters only for the failure it can raise.
    for (const db::Col& c : cols)
        if (const db::ColumnDef* def = c.hasValue ? nullptr : table.column(c.name);
            def && def->type == db::ColumnDef::Number)
            def->number(c.text);
}

void claimedFilter(db::Query& q, const char* column, const QString& claimed)
{
    // A null column fails the comparison with a blank, so "Y" leaves it out. With a choice other
    // than "Y" or "N" no condition is added and both kinds are listed.
    if (claimed == QLatin1String("Y"))
        q << QStringLiteral("   AND %1 > ' '").arg(QLatin1String(column));
    else if (claimed == QLatin1String("N"))
        q << QStringLiteral("   AND ") + q.d().isEmpty(QLatin1String(column));
}

QString invoiceReceived(const QString& receipts, const char* own)
{
    return QStringLiteral("CASE WHEN T.SAVTYP = '2' THEN %1 ELSE %2 END").arg(QLatin1String(own), receipts);
}

void packageRule(db::Query& q, const QString& kind, const char* packages)
{
    // A chosen kind takes the place of the caller's clause; the two are never combined.
    if (kind.isEmpty()) {
        q << packages;
        return;
    }
    q << "   AND A.PKGCOD LIKE :PKGKND";
    q.bindContains("PKGKND", kind);
}

QString unitLinesFrom(const char* stamp)
{
    // A line matches only when the visit also carries the line's claim number in the stamp column,
    // so a visit since stamped with another number drops out.
    return QStringLiteral(
               "  FROM IMREQUDT L"
               "  JOIN IMRESVMT A ON %1 AND A.%2 = L.REQNUM")
        .arg(visitJoin("A", "L"), QLatin1String(stamp));
}

QString unitLinesWhere(const char* round)
{
    // The caller binds REQKND, REQNUM and URQNUM; the round is part of the text.
    return QStringLiteral(" WHERE L.REQKND = :REQKND AND L.REQNUM = :REQNUM AND L.URQNUM = :URQNUM"
                          " AND L.EXMSEQ = '%1'")
        .arg(QLatin1String(round));
}

QString shareTenths(const char* cantp)
{
    // The result is 9 or 10 tenths. Where HEALCD is filled, HEALTP alone decides, and a null there
    // gives 9; the named column counts only when HEALCD is blank or null.
    return QStringLiteral("CASE WHEN LTRIM(A.HEALCD) > ' ' THEN CASE WHEN A.HEALTP = 'Y' THEN 10 ELSE 9 END"
                          " WHEN A.%1 = '3' THEN 9 ELSE 10 END")
        .arg(QLatin1String(cantp));
}

QString tierItemPrice()
{
    QString fixed = QStringLiteral("CASE B.EXMCOD");
    for (const TierItem& t : kTierItems)
        fixed += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(t.code), QLatin1String(t.fixedPrice));
    // The inner CASE in "fixed" is still open: the first "ELSE M.INSAMT END" closes it, the second
    // closes the test of the date. Items outside kTierItems, and all items from kTierDate on,
    // therefore take M.INSAMT.
    return QStringLiteral("CASE WHEN A.ORDDAT < '%1' THEN %2 ELSE M.INSAMT END ELSE M.INSAMT END")
        .arg(QLatin1String(kTierDate), fixed);
}

QString tierFixedPrice()
{
    QString fixed = QStringLiteral("CASE B.EXMCOD");
    for (const TierItem& t : kTierItems)
        fixed += QStringLiteral(" WHEN '%1' THEN %2").arg(QLatin1String(t.code), QLatin1String(t.fixedPrice));
    // Neither CASE has an ELSE, so the result is null for other items and from kTierDate on, where
    // tierItemPrice falls back to M.INSAMT.
    return QStringLiteral("CASE WHEN A.ORDDAT < '%1' THEN %2 END END").arg(QLatin1String(kTierDate), fixed);
}

QString tierPrice(const db::Dialect& d)
{
    // The caller has to bind INSAMT, the amount added on top of the item's price.
    return QStringLiteral("(%1 + %2)").arg(tierItemPrice(), d.castInteger(QStringLiteral(":INSAMT")));
}

QString tierAdded(const db::Dialect& d)
{
    // The dialect's limit line may be empty; the space is added only with it, so that it does not
    // run into the condition before it.
    const QString limit = d.existsLimitLine().isEmpty() ? QString() : QLatin1Char(' ') + d.existsLimitLine();
    return QStringLiteral(
               "EXISTS (%1 FROM IMEXAMAT T WHERE %2 AND T.ORDDAT = B.ORDDAT AND T.EXMCOD = B.EXMCOD"
               " AND T.ADDTYP IN ('2', '4')%3)")
        .arg(d.existsSelect(), visitJoin("T", "B"), limit);
}

QString companionOnVisit(const db::Dialect& d, const char* companion)
{
    const QString limit = d.existsLimitLine().isEmpty() ? QString() : QLatin1Char(' ') + d.existsLimitLine();
    return QStringLiteral("EXISTS (%1 FROM IMEXAMMT C WHERE %2 AND C.EXMCOD = '%3'%4)")
        .arg(d.existsSelect(), visitJoin("C", "B", VisitJoin::Day), QLatin1String(companion), limit);
}

QString tierClaimed(const db::Dialect& d, const char* companion)
{
    return tierAdded(d) + QStringLiteral(" AND ") + companionOnVisit(d, companion);
}

QString wholeNumber(const QString& text, const char* name)
{
    // Blanks around the number and leading zeros disappear: " 0012 " becomes "12". An empty text
    // is refused like any other that is no number.
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw db::ConversionError(QStringLiteral("금액은 정수로 입력하십시오."),
                                  QStringLiteral("'%1' is no whole number for :%2").arg(text, QLatin1String(name)));
    return QString::number(n);
}

QString decimalText(const QString& number, int places)
{
    // Works on the characters, so no digit is lost to floating point. With two places "-1234.50"
    // becomes "-12.345" and "5" becomes "0.05".
    QString t = number.trimmed();
    if (t.isEmpty())
        return t;
    const bool negative = t.startsWith(QLatin1Char('-'));
    if (negative || t.startsWith(QLatin1Char('+')))
        t.remove(0, 1);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    QString whole = point < 0 ? t : t.left(point);
    QString fraction = point < 0 ? QString() : t.mid(point + 1);
    // Move the point `places` digits to the left.
    whole = QString(places, QLatin1Char('0')) + whole;
    // The zeros put in front guarantee that there are enough digits to cut: "5" has become "005",
    // which leaves "0" before the point and "05" behind it.
    fraction = whole.right(places) + fraction;
    whole.chop(places);
    while (whole.size() > 1 && whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    // A text such as ".5" has no digit before the point, and its padding has just been cut off.
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString out = fraction.isEmpty() ? whole : whole + QLatin1Char('.') + fraction;
    // The sign is left off a zero, so "-0.00" comes out as "0".
    return negative && out != QLatin1String("0") ? QLatin1Char('-') + out : out;
}

void amountsAsDecimals(db::Record& r, const QStringList& columns, int places)
{
    for (const QString& column : columns) {
        db::Field* f = r.field(column);
        // Listed columns whose names do not begin with AMT stay as they are. A second run over the
        // same record would move the point again.
        if (f && column.startsWith(QLatin1String("AMT")))
            f->setList({decimalText(f->text(), places)});
    }
}

QString oralPricesOfPeriod(const char* kindTypes, bool inUseOnly)
{
    // The same key is selected and grouped by, so a join on all its columns finds at most one row
    // and does not multiply the visits.
    const QString key = QStringLiteral("E.PATNUM, E.EXMDAT, E.EXMSBK, E.EXMTYP, E.EXMKND, E.EXMSEQ, E.ORDDAT");
    return QStringLiteral("(SELECT %1, SUM(M.INSAMT) AS PRICES"
                          " FROM IMEXAMMT E JOIN QVSITEMT M ON M.EXAMYY = E.EXAMYY AND M.EXMCOD = E.EXMCOD"
                          " WHERE E.ORDDAT >= :ORDDAT AND E.ORDDAT <= :ORDDT2 AND E.EXMCOD LIKE 'OY007%'"
                          " AND E.KNDTYP IN (%2)%3 GROUP BY %1) O")
        .arg(key, QLatin1String(kindTypes), inUseOnly ? QStringLiteral(" AND E.USETYP = 'Y'") : QString());
}

QString oralItems(const char* select, const char* kindTypes, bool inUseOnly, bool positiveOnly)
{
    // Unlike oralPricesOfPeriod, this is evaluated for the current row of the outer alias A, and
    // the caller chooses what is selected.
    QString s = QStringLiteral(
                    "(SELECT %1 FROM IMEXAMMT E JOIN QVSITEMT M ON M.EXAMYY = E.EXAMYY AND M.EXMCOD = E.EXMCOD"
                    " WHERE %2 AND E.EXMCOD LIKE 'OY007%' AND E.KNDTYP IN (%3)")
                    .arg(QLatin1String(select), visitJoin("E", "A", VisitJoin::Day), QLatin1String(kindTypes));
    if (inUseOnly)
        s += QLatin1String(" AND E.USETYP = 'Y'");
    if (positiveOnly)
        s += QLatin1String(" AND M.INSAMT > 0");
    return s + QLatin1Char(')');
}

namespace {

// Package line P is a cancer one.
const char* const kCancerLine = "(P.PKGTYP IN ('04', '14') OR EXISTS (SELECT 1 FROM IMPAKGMT G"
                                " WHERE G.EXAMYY = P.EXAMYY AND G.PKGCOD = P.PKGCOD"
                                " AND G.ORDTYP IN ('1', '2', '3', '4', '5')))";

}  // namespace

QString cancerPackagePrices()
{
    // The package test uses EXISTS because a join would count a line's price once for every
    // matching IMPAKGMT row. Without a cancer line the sum is null.
    return QStringLiteral("(SELECT SUM(P.INSAMT) FROM IMRESVPT P WHERE %1 AND %2)")
        .arg(visitJoin("P", "A"), QLatin1String(kCancerLine));
}

QString cancerPackagePricesOfPeriod()
{
    const QString key = QStringLiteral("P.PATNUM, P.EXMDAT, P.EXMSBK, P.EXMTYP, P.EXMKND, P.EXMSEQ");
    // The period is tested on the visit V, and a visit without a cancer line has no row here.
    return QStringLiteral(
               "(SELECT %1, SUM(P.INSAMT) AS PRICES"
               " FROM IMRESVMT V JOIN IMRESVPT P ON %2"
               " WHERE V.ORDDAT >= :ORDDAT AND V.ORDDAT <= :ORDDT2 AND %3 GROUP BY %1) K")
        .arg(key, visitJoin("P", "V"), QLatin1String(kCancerLine));
}

void unitsClaimedIn(db::Query& q, const char* alias, const QString& from, const QString& to)
{
    const QString reqnum = QLatin1String(alias) + QLatin1String(".REQNUM");
    const QString date = q.d().substr(reqnum, "1", "8");
    q << "   AND " + date + " >= :FROM"
      << "   AND " + date + " <= :TO";
    q.bind("FROM", from).bind("TO", to);
    // Every number claimed up to the to date sorts before the day after it.
    bool digits = to.size() == 8;
    for (QChar c : to)
        digits = digits && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    // A to date that is not eight digits has no successor to compare with, so the substring
    // conditions stand alone.
    if (digits) {
        q << "   AND " + reqnum + " >= :FROM"
          << "   AND " + reqnum + " < :TOAFTER";
        // The bound is compared as text and need not be a real day: "20261231" gives "20261232",
        // which still sorts after "202612310042".
        q.bind("TOAFTER", QString::number(to.toLongLong() + 1).rightJustified(8, QLatin1Char('0')));
    }
}

QString reportedColumns(const db::Dialect& d, const char* alias, std::initializer_list<const char*> columns)
{
    QStringList out;
    for (const char* c : columns) {
        // "RECNUM:RECNO2" reads RECNUM under the name RECNO2.
        const QStringList parts = QString::fromLatin1(c).split(u':');
        // Without a colon there is one part, both first and last, and the column keeps its name.
        const QString name = parts.first(), as = parts.last();
        out << d.nvl(QLatin1String(alias) + u'.' + name, "''") + QStringLiteral(" AS ") + as;
    }
    return out.join(QStringLiteral(", "));
}

void reportedUnder(db::Query& q, const char* alias)
{
    const QString a = QLatin1String(alias);
    // This opens the WHERE clause, so later conditions start with AND. A row without a customer
    // stays unless its TAXTYP is one of the three; a null TAXTYP drops it too, as NOT IN is then
    // unknown.
    q << QStringLiteral("  LEFT JOIN IMCUSTMT %1 ON %1.CUSTCD = Z.CUSTCD").arg(a)
      << QStringLiteral(" WHERE (%1.CUSTCD IS NOT NULL OR Z.TAXTYP NOT IN ('2', '7', '8'))").arg(a);
}

void ledgerOrder(db::Query& q, const QString& sort, const QString& direction,
                 std::initializer_list<db::SortChoice> choices, const char* lead)
{
    for (const db::SortChoice& c : choices) {
        // The sort name only selects among the given choices and never enters the SQL; an unknown
        // one leaves the query without an ORDER BY.
        if (sort != QLatin1String(c.first))
            continue;
        QStringList items = db::splitTopLevel(QString::fromLatin1(c.second));
        // Only the first item turns round: "X, Y" becomes "X DESC, Y". Any direction but "A", even
        // an empty one, counts as descending, and "lead" keeps its own order.
        if (direction != QLatin1String("A"))
            items[0] += QLatin1String(" DESC");
        q << q.d().orderBy(QLatin1String(lead) + items.join(QStringLiteral(", ")));
        return;
    }
}

}  // namespace claims
