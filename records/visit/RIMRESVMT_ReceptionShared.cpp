/*
 * Supplies the SQL pieces that the visit lists share: conditions, joins, sort orders and a birth
 * year expression. The conditions begin with AND and use the aliases A for the visit, B for the
 * examinee and C for the workplace, so the caller must first write a FROM with those aliases and
 * an open WHERE. Nothing here runs a statement; the caller adds the order after the conditions and
 * then reads.
 */
#include "platform/db/Errors.h"
#include "platform/text/ResidentNo.h"
#include "records/visit/ReceptionStatements.h"

namespace reception {

const SortLine kByDate = {"ORD", "A.ORDDAT, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ",
                          "A.ORDDAT DESC, B.PATNME, A.PATNUM, A.EXMKND, A.EXMSEQ"};
const SortLine kByNumber = {"PNO", "A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                            "A.PATNUM DESC, B.PATNME, A.EXMKND, A.EXMSEQ"};
const SortLine kByName = {"PNM", "B.PATNME, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ",
                          "B.PATNME DESC, A.PATNUM, A.ORDDAT, A.EXMKND, A.EXMSEQ"};

QString prefixed(const char* alias, const char* columns)
{
    QStringList out;
    for (const QString& c : QString::fromLatin1(columns).split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << QLatin1String(alias) + QLatin1Char('.') + c.trimmed();
    return out.join(QStringLiteral(", "));
}

void keyParts(db::Query& q, const QString& exmsbk, const QString& exmtyp, const QString& exmknd, const QString& exmseq)
{
    q.opt(exmsbk, "   AND A.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND A.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
}

void period(db::Query& q, const QString& from, const QString& to)
{
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.bind("ORDDAT", from).bind("ORDDT2", to);
}

QString periodSource(const db::Dialect& d, bool narrowed)
{
    const QString visits = QStringLiteral("IMRESVMT A");
    // A workplace narrows the visits by itself, so the date index is named only without one.
    return narrowed ? visits : d.indexedBy(visits, QStringLiteral("IMRESVMT_ORD"));
}

void examineeAndWorkplace(db::Query& q)
{
    q << "   AND B.RESNO    > ' '"
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
}

// The boundary belongs to the afternoon: with 1200, a visit at 1200 is "PM" and not "AM".
void halfDay(db::Query& q, const QString& selector, const QString& boundary, const char* operation)
{
    if (selector.isEmpty())
        return;
    if (selector == QLatin1String("AM"))
        q << "   AND A.ORDTIM   < :ORDTIM";
    else if (selector == QLatin1String("PM"))
        q << "   AND A.ORDTIM  >= :ORDTIM";
    else
        throw db::DbError(
            QStringLiteral("%1: half-day selector '%2' is neither \"AM\" nor \"PM\" nor empty; nothing was run")
                .arg(QLatin1String(operation), selector));
    // Reached only when a line with :ORDTIM was added; an empty selector has returned already.
    q.bind("ORDTIM", boundary);
}

void sortBy(db::Query& q, const QString& key, const QString& direction, std::initializer_list<SortLine> lines)
{
    for (const SortLine& l : lines)
        if (key == QLatin1String(l.key)) {
            q.orderBy(direction == QLatin1String("A") ? l.ascending : l.descending);
            return;
        }
}

// The seventh digit tells the century: a number starting 050101 gives 2005 if that digit is among
// digitsOf2000s, otherwise 1905.
QString birthYear(const db::Dialect& d, const QString& resno)
{
    QStringList digits;
    for (const QString& c : resident::digitsOf2000s())
        digits << QLatin1Char('\'') + c + QLatin1Char('\'');
    const QString century = QStringLiteral("CASE WHEN %1 IN (%2) THEN '20' ELSE '19' END")
                                .arg(d.substr(resno, "7", "1"), digits.join(QStringLiteral(", ")));
    return d.safeNumber(d.concat({century, d.substr(resno, "1", "2")}));
}

}  // namespace reception
