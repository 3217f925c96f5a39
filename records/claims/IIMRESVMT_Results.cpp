// The result, item-answer and questionnaire sets of the transmission.
#include "records/claims/ClaimStatements.h"
#include "records/claims/IIMRESVMT.h"
#include "records/claims/TransmissionSql.h"
#include "platform/db/Parallel.h"

#include <iterator>

using db::Handling;
using db::Query;
using namespace trans;

namespace {

// The columns of the result set as read, in the statement's order; the judgement,
// the limits of the examinee's sex and the check follow them in the set.
const char* const kResultColumns[] = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT",
                                      "PKGCOD", "CUSTCD", "RESNUM", "PATNME", "OPENNO", "MANANO", "SIZTYP",
                                      "CUSTNO", "EXMCOD", "KNDTYP", "EXMNME", "INSAMT", "INSCOD", "RSLTYP",
                                      "INSCD2", "RESLT1", "RLTCOD"};
constexpr int kRead = int(std::size(kResultColumns));
enum { kResnum = 9, kExmcod = 15, kRsltyp = 20, kReslt1 = 22 };
// Read after them: the limits of men and of women, low and high.
enum { kMaleLow = kRead, kMaleHigh, kFemaleLow, kFemaleHigh };

// The columns of a part as read: those of kResultColumns to KNDTYP, the item
// row's result and its year.
enum { kRawResult = kExmcod + 2, kRawItemYear };

// A part's item rows whose item has an insurance code and a result to send (a
// number or word result that is filled in, or a text item), with the item
// master's columns, as kResultColumns and the limits after them name them.
db::ResultSet withItems(const db::ResultSet& read, const CodedItems& items)
{
    db::ResultSet out;
    QStringList names;
    for (const char* c : kResultColumns)
        names << QLatin1String(c);
    names << QStringLiteral("MALELP") << QStringLiteral("MALEHP") << QStringLiteral("FELELP")
          << QStringLiteral("FELEHP");
    out.start(names, read.rows);
    QByteArray key;
    for (int row = 0; row < read.rows; ++row) {
        const CodedItems::Found item = items.find(key, cellOf(read, kRawItemYear, row), cellOf(read, kExmcod, row));
        if (!item)
            continue;
        const QByteArrayView type = item[CodedItems::RSLTYP], result = cellOf(read, kRawResult, row);
        if (!(((sameText(type, "D") || sameText(type, "W")) && aboveBlank(result)) || sameText(type, "T")))
            continue;
        for (int c = 0; c <= kExmcod + 1; ++c)
            appendCell(out, cellOf(read, c, row));
        for (const CodedItems::Column c : {CodedItems::EXMNMK, CodedItems::NATAMT, CodedItems::INSCOD,
                                           CodedItems::RSLTYP, CodedItems::INSCD2})
            appendCell(out, item[c]);
        appendCell(out, result);
        for (const CodedItems::Column c : {CodedItems::RLTCOD, CodedItems::MALELP, CodedItems::MALEHP,
                                           CodedItems::FELELP, CodedItems::FELEHP})
            appendCell(out, item[c]);
        out.endRow();
    }
    return out;
}

// The rows read, judged, in the order of the set (workplace, resident number,
// round, item name; then the visit and item, so that equal rows lie together),
// each once.
db::ResultSet judgedResults(const std::vector<db::ResultSet>& parts)
{
    QStringList names;
    for (const char* c : kResultColumns)
        names << QLatin1String(c);
    names << QStringLiteral("JUGTYP") << QStringLiteral("MALELP") << QStringLiteral("MALEHP")
          << QLatin1String(kCheckColumn);
    const std::vector<int> order = {8, kResnum, 5, 17, 0, 1, 2, 3, 4, kExmcod};
    return orderedOnce(
        parts, order, names, [&](const db::ResultSet& r, int row, QByteArrayView* cells, std::deque<QByteArray>& kept) {
            for (int c = 0; c < kRead; ++c)
                cells[c] = cellOf(r, c, row);
            const QByteArrayView sex = sexCharacter(cells[kResnum]);
            const bool woman = womanDigit(sex);
            const SexLimits limits = sexLimits(r, row, woman, kMaleLow);
            const QByteArrayView type = cells[kRsltyp], result = cells[kReslt1];
            QByteArray value;
            value.reserve(result.size());
            for (char c : result)
                if (c != '*' && c != '<')
                    value += c;
            double v = 0;
            const bool valueRead = db::readNumber(value, v);
            const bool numberItem = sameText(type, "D");
            // Type "T" always within; "D" within the limits (a limit that is no number
            // counts 0); any other type equal to the low limit.
            const char* grade = "2";
            if (sameText(type, "T"))
                grade = "1";
            else if (numberItem)
                grade = valueRead && (limits.lowRead ? limits.lo : 0) <= v && v <= (limits.highRead ? limits.hi : 0)
                            ? "1"
                            : "2";
            else if (!limits.low.isNull() && !result.isNull() && sameText(result, limits.low))
                grade = "1";
            cells[kRead] = QByteArrayView(grade);
            cells[kRead + 1] = limits.low;
            cells[kRead + 2] = limits.high;
            QByteArrayView fault;
            if (sexCharacterBad(sex))
                fault = "SEX";
            else if (numberItem && !valueRead && aboveBlank(value))
                fault = itemFault(kept, "NUM:", cells[kExmcod]);
            else if (numberItem && limits.unreadable())
                fault = itemFault(kept, "LIM:", cells[kExmcod]);
            cells[kRead + 3] = fault;
        });
}

}  // namespace

int IIMRESVMT::SelectClaimResults(const TransmissionFilter& f)
{
    // A year's rows (some forty thousand) are read in parts of the period at once,
    // the windows of the first rounds of each part; their judgement against the
    // limits of the examinee's sex is made once per row from the rows as stored,
    // and the order and repeated rows too, where a statement would compute each
    // conversion several times and sort a wide row twice. The item master is
    // looked up here as well.
    CodedItems items;
    items.read(f.EXAMYY);
    const std::vector<db::ResultSet> read =
        readInParts(f.ORDDAT, f.ORDDT2, [&](const QString& from, const QString& to) {
            TransmissionFilter part = f;
            part.ORDDAT = from;
            part.ORDDT2 = to;
            Query q(Handling::None);
            q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
              << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.SIZTYP, C.CUSTNO,"
              << "       D.EXMCOD, D.KNDTYP, D.RESLT1, D.EXAMYY AS ITEMYY";
            addWindowFrom(q, part);
            q << ",      IMPATBAT B, IMEXAMMT D"
              << " WHERE A.PATNUM   > ' '";
            addWindowConditions(q);
            q << "   AND B.PATNUM   = A.PATNUM" << andVisitJoin("D", "A", VisitJoin::Day)
              << "   AND (D.EXMSEQ = '1' OR D.KNDTYP IN ('01', '11'))";
            bindFirstRounds(q, part, true);
            q.open();
            return q.result();
        });
    // Item rows of another year than the filter's (rare) find their items too.
    items.readYearsOf(read, {kRawItemYear});
    std::vector<db::ResultSet> parts(read.size());
    db::runInParallel(int(read.size()), [&](int i) { parts[size_t(i)] = withItems(read[size_t(i)], items); });
    const db::ResultSet judged = judgedResults(parts);
    return judged.rows > 0 ? fillTransmission(judged) : -1;
}

int IIMRESVMT::SelectClaimItemExaminees(const TransmissionFilter& f, const QString& exmcod)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.CUSTNO,"
      << "       CASE WHEN " + d.safeNumber("C.SIZTYP") + " < 2 THEN '1' END AS SIZTYP,"
      << "       D.SPCOD2 AS INSCOD, E.RLTCOD, D.EXMCOD AS ITMCOD,"
      << "       CASE WHEN C.SIZTYP > ' ' AND " + d.safeNumber("C.SIZTYP") + " IS NULL THEN 'SIZ' END AS " +
             QLatin1String(kCheckColumn)
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMEXAMMT D, QVSITEMT E";
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, true);
    q << andVisitJoin("D", "A", VisitJoin::Day)
      << (exmcod == QLatin1String("OY001") ? "   AND D.EXMCOD IN (:EXMCOD, 'OY211')" : "   AND D.EXMCOD   = :EXMCOD")
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << ") Z";
    q.orderBy("Z.CUSTCD, Z.RESNUM, Z.ITMCOD");
    bindFirstRounds(q, f, true);
    q.bind("EXMCOD", exmcod);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimQuestionnaire(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD, A.CUSTCD,"
      << "       B.RESNO AS RESNUM, B.PATNME,"
      << "       C.OPENNO, C.MANANO, C.CUSTNO, D.QUEVAL, E.DTLTYP AS INSCOD"
      << "  FROM IMRESVMT A, IMPATBAT B, IMCUSTMT C, IMPOLL1T D, IMOCODMT E";
    addFirstRounds(q, f, true);
    q << "   AND B.PATNUM   = A.PATNUM";
    addWorkplace(q, true);
    q << andVisitJoin("D", "A", VisitJoin::Day) << "   AND E.GRPCOD   = 'QUS'"
      << "   AND E.DTLCOD   = D.QUECOD"
      << "   AND E.DTLTYP   > ' '"
      << ") Z";
    q.orderBy("Z.CUSTCD, Z.RESNUM, Z.INSCOD");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectItemTexts(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT D.PATNUM, D.EXMDAT, D.EXMSBK, D.EXMTYP, D.EXMKND, D.EXMSEQ, D.ORDDAT, D.EXMCOD,"
      << "       D.RESLT2";
    addWindowFrom(q, f);
    q << ",      IMEXAMMT D, QVSITEMT E"
      << " WHERE A.PATNUM   > ' '";
    addWindowConditions(q);
    q << andVisitJoin("D", "A", VisitJoin::Day) << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << "   AND (E.RSLTYP = 'T' OR D.EXMCOD IN ('OY001', 'OY211'))";
    q.orderBy("D.PATNUM, D.EXMDAT, D.EXMSBK, D.EXMTYP, D.EXMKND, D.EXMSEQ, D.ORDDAT, D.EXMCOD, D.ORDNUM");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}

int IIMRESVMT::SelectClaimNoxGroups(const TransmissionFilter& f)
{
    Query q(Handling::None);
    q << "SELECT Z.* FROM ("
      << "SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ,"
      << "       P.GRPTYP AS NOXCOD, K.DTLNME AS NOXNME"
      << "  FROM IMRESVMT A, IMCUSTMT C, IMRESVPT R, IMPAKGMT P, IMOCODMT K";
    addFirstRounds(q, f, true);
    addWorkplace(q, false);
    q << andVisitJoin("R", "A") << "   AND R.PKGTYP   = A.EXMKND"
      << "   AND P.EXAMYY   = R.EXAMYY"
      << "   AND P.EXMSEQ   = R.EXMSEQ"
      << "   AND P.PKGCOD   = R.PKGCOD"
      << "   AND K.GRPCOD   = 'NOX'"
      << "   AND K.DTLCOD   = P.GRPTYP"
      << ") Z";
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.NOXNME, Z.NOXCOD");
    bindFirstRounds(q, f, true);
    return readTransmission(q);
}
