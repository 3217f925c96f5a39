// The export queries of the older corporation data file.
#include "records/claims/RIMTONGMT2.h"
#include "records/claims/ClaimStatements.h"
#include "records/claims/MeasurementTables.h"
#include "records/claims/TransmissionSql.h"

#include "platform/db/Parallel.h"

#include <algorithm>
#include <deque>
#include <iterator>
#include <utility>

using db::Handling;
using db::Query;
using namespace trans;

namespace {

QString patternOr(const QString& text, bool anywhere)
{
    if (text.trimmed().isEmpty())
        return QStringLiteral("%");
    return anywhere ? QLatin1Char('%') + text + QLatin1Char('%') : text;
}

// The export selection on A, with examinee B and workplace C (type "1" when asked).
void exportVisits(Query& q, const char* roundLine, bool workplaceOfType1)
{
    q << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.EXMKND LIKE :EXMKND"
      << "   AND A.CUSTCD LIKE :CUSTCD"
      << "   AND A.EXAMYY   = :EXAMYY" << roundLine
      << "   AND B.PATNUM   = A.PATNUM"
      << "   AND C.CUSTCD   = A.CUSTCD";
    if (workplaceOfType1)
        q << "   AND C.CUSTYP   = '1'";
}

void bindExport(Query& q, const QString& examyy, const QString& orddat, const QString& orddt2, const QString& kind,
                const QString& custcd)
{
    q.bind("EXAMYY", examyy).bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXMKND", kind).bind("CUSTCD", custcd);
}

QString lineOfType01(bool withDay)
{
    return "   AND EXISTS (SELECT 1 FROM IMRESVPT P WHERE P.PKGTYP = '01'" +
           andVisitJoin("P", "A", withDay ? VisitJoin::Day : VisitJoin::Key) + ")";
}

const char* const kRowKind =
    "CASE A.EXMKND WHEN '01' THEN '03' WHEN '02' THEN '02' WHEN '11' THEN '04' WHEN '09' THEN '01' END";

}  // namespace

int RIMTONGMT2::readChecked(Query& q)
{
    if (q.open() <= 0)
        return -1;
    const db::ResultSet& r = q.result();
    refuseMarkedRows(r);
    for (int c = 0; c < r.columns(); ++c)
        if (db::Field* f = field(r.names.at(c)))
            f->setCells(r.block(), c, r.rows, false);
    return r.rows;
}

int RIMTONGMT2::SelectCorporationWorkplaces(const QString& examyy, const QString& exmknd, const QString& custcd)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    const QString size = d.safeNumber("C.SIZTYP");
    const char* const grouped =
        "A.CUSTCD, C.SAUPNO, C.UPJOCD, C.SANJCD, C.JBGSCD, C.JIDOCD, C.CUSTNM, C.CEONME, C.ZIPCOD, C.ADDRS1,"
        " C.ADDRS2, C.TELNO1, C.FAXSNO, C.SIZTYP, C.OPENNO, C.STADAT";
    q << "SELECT A.CUSTCD, C.SAUPNO, C.UPJOCD, C.SANJCD, C.JBGSCD, C.JIDOCD, C.CUSTNM, C.CEONME, C.ZIPCOD,"
      << "       " + d.concat({"C.ADDRS1", "' '", "C.ADDRS2"}) + " AS ADDRES, C.TELNO1, C.FAXSNO, C.SIZTYP,"
      << "       C.OPENNO, C.STADAT,"
      << "       SUM(CASE WHEN B.SEXTYP = 'M' THEN 1 ELSE 0 END) AS MANCNT,"
      << "       SUM(CASE WHEN B.SEXTYP = 'F' THEN 1 ELSE 0 END) AS WOMCNT,"
      << "       MAX(CASE WHEN C.SIZTYP > ' ' AND " + size + " IS NULL THEN 'SIZ' END) AS " +
             QLatin1String(kCheckColumn)
      << "  FROM IMRESVMT A, IMRESVPT P, IMPATBAT B, IMCUSTMT C"
      << "  LEFT JOIN IMOCODMT K ON K.GRPCOD = 'SIZ'"
      << "                      AND K.DTLCOD = CASE WHEN " + size + " < 1 THEN '1' ELSE C.SIZTYP END";
    exportVisits(q, "   AND A.EXMSEQ   = '1'", true);
    q << "   AND P.PKGTYP   = '01'" + andVisitJoin("P", "A", VisitJoin::Day)
      // A size type that is no number is kept to be refused, not passed over.
      << "   AND (K.DTLCOD IS NOT NULL OR (C.SIZTYP > ' ' AND " + size + " IS NULL))"
      << " GROUP BY " + QLatin1String(grouped);
    q.orderBy("C.CUSTNM, C.SAUPNO, A.CUSTCD");
    bindExport(q, examyy, examyy.isEmpty() ? QString() : examyy + "0101", examyy.isEmpty() ? QString() : examyy + "1231",
               patternOr(exmknd, false), patternOr(custcd, false));
    return readChecked(q);
}

int RIMTONGMT2::SelectCorporationExaminees(const QString& examyy, const QString& orddat, const QString& orddt2,
                                           const QString& exmknd, const QString& custcd)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.ORDDAT, C.SAUPNO, B.RESNO, B.PATNME, B.SEXTYP, B.BITDAT, B.ZIPCOD,"
      << "       " + d.concat({"B.ADDRS1", "' '", "B.ADDRS2"}) + " AS ADDRES, B.TELNO1, B.IPSADT, A.EXMTYP,"
      << "       B.DEPTNM, B.JNIPDT, NULL AS ORDDT2, '2' AS PASTYP, A.CUSTCD,"
      << "       " +
             d.castText("(SELECT COUNT(*) FROM IMEXAMMT X WHERE X.EXMCOD IN ('Y1008', 'OY211')" +
                        andVisitJoin("X", "A") + ")") +
             " AS EXMCOD,"
      << "       A.EXMSEQ AS SRTSEQ, C.CUSTNM AS SRTNME"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C";
    exportVisits(q, "   AND A.EXMSEQ IN ('1', '2')", true);
    q << lineOfType01(true) << ") Z";
    q.orderBy("Z.SRTNME, Z.PATNME, Z.RESNO, Z.SRTSEQ");
    bindExport(q, examyy, orddat, orddt2, patternOr(exmknd, true), patternOr(custcd, false));
    return readChecked(q);
}

int RIMTONGMT2::SelectCorporationJudgements(const QString& examyy, const QString& orddat, const QString& orddt2,
                                            const QString& exmknd, const QString& custcd)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    const auto findings = [&](bool followedUp) {
        q << "SELECT A.ORDDAT, C.SAUPNO, B.RESNO, '1' AS EXMLEN, " + QLatin1String(kRowKind) + " AS EXMKND,"
          << "       G.INSCOD, G.NOXGR2 AS NOXGRP, A.EXMSEQ, F.INSCD1,"
          << QStringLiteral(
                 "       CASE D.JUGTYP WHEN 'A' THEN '1' WHEN 'C1' THEN '4' WHEN 'C2' THEN '5' WHEN 'D1' THEN '6'"
                 " WHEN 'D2' THEN '7' WHEN 'U' THEN '8' WHEN 'R' THEN '%1' END AS JUGTYP,")
                 .arg(followedUp ? '9' : '8')
          << "       F.INSCD2,"
          << "       (SELECT MAX(" + d.substr("M.NOXCOD", "4", "2") + ") FROM IMJUDGNT M WHERE M.NOXTYP = '2'" +
                 andVisitJoin("M", "D", VisitJoin::Day) + " AND M.JUGCOD = D.JUGCOD) AS MANCOD,"
          << "       " + d.substr("D.WOKCOD", "4", "2") + " AS WOKCOD,"
          << "       CASE WHEN D.JUGTYP IN ('A', 'U') THEN ' ' ELSE " + d.substr("F.DISCOD", "4", "3") +
                 " END AS DISCOD, A.CUSTCD"
          << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMJUDGMT D, IMJUDGNT E, IMJUDGPT F, MEANOXMT G";
        exportVisits(q, "", false);
        q << andVisitJoin("D", "A", VisitJoin::Day) << "   AND D.PKGTYP   = '01'"
          << "   AND D.JUGTYP IN ('A', 'C1', 'C2', 'D1', 'D2', 'U', 'R')" << andVisitJoin("E", "D", VisitJoin::Day)
          << "   AND E.JUGCOD   = D.JUGCOD"
          << "   AND E.NOXTYP   = '1'"
          << "   AND F.JUGCOD   = D.JUGCOD"
          << "   AND G.NOXCOD   = E.NOXCOD"
          << QStringLiteral("   AND %1 (SELECT 1 FROM IMJUDGMT X WHERE X.EXMSEQ = '2'")
                 .arg(followedUp ? "EXISTS" : "NOT EXISTS")
          << "                  AND X.PATNUM = A.PATNUM AND X.EXMDAT = A.EXMDAT AND X.EXMSBK = A.EXMSBK"
          << "                  AND X.EXMTYP = A.EXMTYP AND X.EXMKND = A.EXMKND AND X.RELCOD = D.RELCOD)";
    };
    q << "SELECT Z.* FROM (";
    findings(false);
    q << " UNION ALL";
    findings(true);
    q << " UNION ALL"
      << "SELECT A.ORDDAT, C.SAUPNO, B.RESNO, '1' AS EXMLEN, " + QLatin1String(kRowKind) + " AS EXMKND,"
      << "       G.INSCOD, G.NOXGR2 AS NOXGRP, '1' AS EXMSEQ, 'C00A' AS INSCD1, '1' AS JUGTYP, 'C00A' AS INSCD2,"
      << "       NULL AS MANCOD, NULL AS WOKCOD, NULL AS DISCOD, A.CUSTCD"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMRESVPT P, MEANOXMT G";
    exportVisits(q, "   AND A.EXMSEQ   = '1'", false);
    q << "   AND P.PKGTYP   = '01'" + andVisitJoin("P", "A", VisitJoin::Day) << "   AND G.NOXCOD   = P.PKGCOD"
      << "   AND NOT (EXISTS (SELECT 1 FROM IMJUDGNT E WHERE E.NOXTYP = '1' AND E.NOXCOD = G.NOXCOD" +
             andVisitJoin("E", "A", VisitJoin::Day) + ")"
      << "            AND EXISTS (SELECT 1 FROM IMJUDGMT D WHERE D.PKGTYP = '01'" +
             andVisitJoin("D", "A", VisitJoin::Day) + "))"
      << ") Z";
    q.orderBy("Z.SAUPNO, Z.RESNO, Z.EXMSEQ");
    bindExport(q, examyy, orddat, orddt2, patternOr(exmknd, false), patternOr(custcd, false));
    return readChecked(q);
}

namespace {

// The result columns as read; RSLTYP, RESLT1, JUGTYP and the check are made after them.
const char* const kCorporationColumns[] = {"ORDDAT", "EXMSEQ", "SAUPNO", "RESNO", "EXMCOD", "EXMNME",
                                           "INSCOD", "RLTCOD", "CUSTCD", "PATNUM"};
constexpr int kCorpRead = int(std::size(kCorporationColumns));
// Read after them: the item row's type, judgement, reading and result, the text
// result of the x-ray and oral items, the check of two oral questionnaires, and
// the limits of men and of women.
enum { kItemType = kCorpRead, kItemJudgement, kReading, kResult, kTextResult, kTwoOral, kMaleLow, kMaleHigh,
       kFemaleLow, kFemaleHigh };

// The columns of a part as read: those of kCorporationColumns but the item
// master's, with the item row's year, then the item row's columns, and the year
// and package of the visit's package line.
enum { kRawOrddat, kRawExmseq, kRawSaupno, kRawResno, kRawItem, kRawItemYear, kRawCustcd, kRawPatnum, kRawType,
       kRawJudgement, kRawReading, kRawResult, kRawTextResult, kRawTwoOral, kRawPackageYear, kRawPackage };

// The package items of the years read (IMPAKGDT), by year, round, package and item.
class PackageItems {
public:
    void read(const QString& year)
    {
        years_.insert(year.toUtf8());
        Query q(Handling::None);
        q << "SELECT EXAMYY, EXMSEQ, PKGCOD, EXMCOD"
          << "  FROM IMPAKGDT"
          << " WHERE EXAMYY   = :EXAMYY"
          << " ORDER BY EXAMYY, EXMSEQ, PKGCOD, EXMCOD";  // the key's order: read through the key
        q.bind("EXAMYY", year);
        q.open();
        const db::ResultSet& r = q.result();
        QByteArray key;
        for (int row = 0; row < r.rows; ++row)
            if (makeKey(key, {cellOf(r, 0, row), cellOf(r, 1, row), cellOf(r, 2, row), cellOf(r, 3, row)}))
                items_.insert(key);
    }
    void readYearsOf(const std::vector<db::ResultSet>& parts, int yearColumn)
    {
        readNewYears(parts, {yearColumn}, years_, [this](const QString& year) { read(year); });
    }
    bool holds(QByteArray& key, std::initializer_list<QByteArrayView> yearRoundPackageItem) const
    {
        return makeKey(key, yearRoundPackageItem) && items_.contains(key);
    }

private:
    QSet<QByteArray> years_;
    QSet<QByteArray> items_;
};

// A part's item rows whose item has an insurance code and is in the package of
// one of the visit's package lines read with it, with the item master's columns,
// as kCorporationColumns and the columns read after them name them.
db::ResultSet withItems(const db::ResultSet& read, const CodedItems& items, const PackageItems& packages)
{
    db::ResultSet out;
    QStringList names;
    for (const char* c : kCorporationColumns)
        names << QLatin1String(c);
    for (const char* c : {"RSLTYP", "JUGTYP", "READTP", "RESLT1", "TXTRES", "TWOORL", "MALELP", "MALEHP", "FELELP",
                          "FELEHP"})
        names << QLatin1String(c);
    out.start(names, read.rows);
    QByteArray key;
    for (int row = 0; row < read.rows; ++row) {
        const QByteArrayView code = cellOf(read, kRawItem, row);
        const CodedItems::Found item = items.find(key, cellOf(read, kRawItemYear, row), code);
        if (!item || !packages.holds(key, {cellOf(read, kRawPackageYear, row), cellOf(read, kRawExmseq, row),
                                           cellOf(read, kRawPackage, row), code}))
            continue;
        for (const int c : {kRawOrddat, kRawExmseq, kRawSaupno, kRawResno, kRawItem})
            appendCell(out, cellOf(read, c, row));
        for (const CodedItems::Column c : {CodedItems::EXMNME, CodedItems::INSCOD, CodedItems::RLTCOD})
            appendCell(out, item[c]);
        for (const int c : {kRawCustcd, kRawPatnum, kRawType, kRawJudgement, kRawReading, kRawResult, kRawTextResult,
                            kRawTwoOral})
            appendCell(out, cellOf(read, c, row));
        for (const CodedItems::Column c : {CodedItems::MALELP, CodedItems::MALEHP, CodedItems::FELELP, CodedItems::FELEHP})
            appendCell(out, item[c]);
        out.endRow();
    }
    return out;
}

bool oneOf(QByteArrayView t, std::initializer_list<const char*> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&](const char* x) { return sameText(t, x); });
}

// The rows read, judged, by SAUPNO, resident number, round and corporation code
// (then the examinee, date and item, so that equal rows lie together), each once.
db::ResultSet judgedCorporationResults(const std::vector<db::ResultSet>& parts)
{
    QStringList names;
    for (const char* c : kCorporationColumns)
        names << QLatin1String(c);
    names << QStringLiteral("RSLTYP") << QStringLiteral("RESLT1") << QStringLiteral("JUGTYP")
          << QLatin1String(kCheckColumn);
    const std::vector<int> order = {2, 3, 1, 6, 9, 0, 4};
    return orderedOnce(
        parts, order, names, [&](const db::ResultSet& r, int row, QByteArrayView* cells, std::deque<QByteArray>& kept) {
            for (int c = 0; c < kCorpRead; ++c)
                cells[c] = cellOf(r, c, row);
            const QByteArrayView type = cellOf(r, kItemType, row), judged = cellOf(r, kItemJudgement, row);
            const QByteArrayView reading = cellOf(r, kReading, row), result = cellOf(r, kResult, row);
            const QByteArrayView exmcod = cells[4];
            const bool text = sameText(type, "T"), number = sameText(type, "D");
            cells[kCorpRead] = aboveBlank(cells[7]) ? "2" : "1";
            cells[kCorpRead + 1] = text && oneOf(exmcod, {"G2101", "OY007"}) ? cellOf(r, kTextResult, row)
                                   : text                                    ? reading
                                                                             : result;
            // A number item without a judgement of its own is judged against the
            // limits of the examinee's sex.
            const bool ranged = number && (judged.isNull() || sameText(judged, "N"));
            const QByteArrayView sex = sexCharacter(cells[3]);
            const bool woman = womanDigit(sex);
            const SexLimits limits = sexLimits(r, row, woman, kMaleLow);
            double v = 0;
            const bool valueRead = db::readNumber(result, v);
            QByteArrayView grade;
            if (number && sameText(judged, "A"))
                grade = "1";
            else if (ranged)
                grade = valueRead && limits.lowRead && limits.highRead && limits.lo <= v && limits.hi >= v ? "1" : "2";
            else if (number)
                grade = "2";
            else if (sameText(type, "W") && oneOf(exmcod, {"B003018", "B004101", "B4120A", "C4802", "C4812", "C4872",
                                                           "HH007", "L010041", "OHP01", "OY006"}))
                grade = sameText(judged, "A") ? "1" : "2";
            else if (text)
                grade = sameText(reading, "A") ? "1" : "2";
            cells[kCorpRead + 2] = grade;
            QByteArrayView fault;
            if (!cellOf(r, kTwoOral, row).isNull())
                fault = "DUP:OY007";
            else if (ranged && sexCharacterBad(sex))
                fault = "SEX";
            else if (ranged && !valueRead)
                fault = itemFault(kept, "NUM:", exmcod);
            else if (ranged && limits.unreadable())
                fault = itemFault(kept, "LIM:", exmcod);
            cells[kCorpRead + 3] = fault;
        });
}

}  // namespace

int RIMTONGMT2::SelectCorporationResults(const QString& examyy, const QString& orddat, const QString& orddt2,
                                         const QString& exmknd, const QString& custcd)
{
    // The rows as stored but for the texts of other tables, read in parts of the
    // period at once: the judgement against the limits of the examinee's sex is
    // made once per row from them, and the order and repeated rows too, where a
    // statement would compute each conversion several times and sort a wide row
    // twice. The item master and the package items are looked up here as well.
    CodedItems items;
    PackageItems packages;
    items.read(examyy);
    packages.read(examyy);
    const std::vector<db::ResultSet> read = readInParts(orddat, orddt2, [&](const QString& from, const QString& to) {
        Query q(Handling::None);
        const db::Dialect& d = q.d();
        const QString oral = "  FROM IMPOLTOT O WHERE " + visitJoin("O", "D", VisitJoin::Day);
        QStringList answers;
        for (const char* c : {"O.QUE211", "O.QUE231", "O.QUE241", "O.QUE251", "O.QUE271"})
            answers << d.substr(QLatin1String(c), "1", "1");
        q << "SELECT A.ORDDAT, A.EXMSEQ, C.SAUPNO, B.RESNO, D.EXMCOD, D.EXAMYY AS ITEMYY, A.CUSTCD, A.PATNUM,"
          << "       D.RSLTYP, D.JUGTYP, D.READTP, D.RESLT1,"
          << "       CASE WHEN D.RSLTYP = 'T' AND D.EXMCOD = 'G2101' THEN " +
                 d.nvl(
                     "(SELECT MAX(X.JUGTYP) FROM IMEXRAYT X WHERE X.PATNUM = D.PATNUM AND X.ORDDAT = D.ORDDAT"
                     " AND X.EXMCOD = D.EXMCOD)",
                     "'A'")
          << "            WHEN D.RSLTYP = 'T' AND D.EXMCOD = 'OY007' THEN (SELECT MAX(" + d.concat(answers) + ")" +
                 oral + ") END,"
          << "       CASE WHEN D.RSLTYP = 'T' AND D.EXMCOD = 'OY007' AND (SELECT COUNT(*)" + oral +
                 ") > 1 THEN '1' END,"
          << "       P.EXAMYY AS PKGYY, P.PKGCOD"
          << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT D, IMRESVPT P";
        exportVisits(q, "", false);
        // The visit's package lines of type "01": an item row is kept for a line whose
        // package holds the item (an item of two such lines gives one row all the same).
        q << andVisitJoin("D", "A") << "   AND P.PKGTYP   = '01'" + andVisitJoin("P", "A")
          << "   AND ((D.RSLTYP IN ('D', 'W') AND D.RESLT1 > ' ') OR D.RSLTYP = 'T')"
          << "   AND D.EXMCOD NOT IN ('OY211', 'E6541', 'HH006')";
        bindExport(q, examyy, from, to, patternOr(exmknd, true), patternOr(custcd, true));
        q.open();
        return q.result();
    });
    // Item rows of another year than the filter's (rare) find their items too.
    items.readYearsOf(read, {kRawItemYear});
    packages.readYearsOf(read, kRawPackageYear);
    std::vector<db::ResultSet> parts(read.size());
    db::runInParallel(int(read.size()), [&](int i) { parts[size_t(i)] = withItems(read[size_t(i)], items, packages); });
    const db::ResultSet judged = judgedCorporationResults(parts);
    if (judged.rows <= 0)
        return -1;
    refuseMarkedRows(judged);
    for (int c = 0; c < judged.columns(); ++c)
        if (db::Field* f = field(judged.names.at(c)))
            f->setCells(judged.block(), c, judged.rows, false);
    return judged.rows;
}
