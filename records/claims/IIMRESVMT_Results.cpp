// The result, item-answer and questionnaire sets of the transmission.
#include "records/claims/IIMRESVMT.h"
#include "records/claims/TransmissionSql.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

using db::Handling;
using db::Query;
using namespace trans;

namespace {

// The columns of the result set as its fields take them; the judgement, the limits
// of the examinee's sex and the check are made from the rows read.
const char* const kResultColumns[] = {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT",
                                      "PKGCOD", "CUSTCD", "RESNUM", "PATNME", "OPENNO", "MANANO", "SIZTYP",
                                      "CUSTNO", "EXMCOD", "KNDTYP", "EXMNME", "INSAMT", "INSCOD", "RSLTYP",
                                      "INSCD2", "RESLT1", "RLTCOD"};
constexpr int kReadColumns = int(std::size(kResultColumns));
// Read after them: the limits of men and of women, low and high.
enum { kMaleLow = kReadColumns, kMaleHigh, kFemaleLow, kFemaleHigh };
// The order of the set, then the rest of a row's identity: rows equal in all of
// these are next to each other, so that a repeated row is found among its neighbours.
const char* const kResultOrder[] = {"CUSTCD", "RESNUM", "EXMSEQ", "EXMNME", "PATNUM", "EXMDAT",
                                    "EXMSBK", "EXMTYP", "EXMKND", "EXMCOD"};

// "x > ' '" of the statements (byte order): neither empty nor one blank, nor below it.
bool aboveBlank(QByteArrayView t)
{
    return !t.isEmpty() && (uchar(t[0]) > ' ' || (t[0] == ' ' && t.size() > 1));
}

bool same(QByteArrayView a, QByteArrayView b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

bool evenDigit(QByteArrayView c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '8' && (c[0] - '0') % 2 == 0; }
bool digit(QByteArrayView c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '9'; }

// The seventh character of a resident number (empty when it is shorter).
QByteArrayView seventhCharacter(QByteArrayView resno)
{
    int chars = 0;
    for (qsizetype i = 0; i < resno.size(); ++i) {
        if ((uchar(resno[i]) & 0xC0) == 0x80)
            continue;
        if (++chars == 7) {
            qsizetype end = i + 1;
            while (end < resno.size() && (uchar(resno[end]) & 0xC0) == 0x80)
                ++end;
            return resno.sliced(i, end - i);
        }
    }
    return {};
}

struct JudgedRow {
    int row;                    // in the rows read
    int low, high;              // columns of the limits of the examinee's sex
    const char* grade;          // JUGTYP
    QByteArray fault;           // the check column's text, empty for a sound row
};

JudgedRow judged(const db::ResultSet& r, int row, const int* col)
{
    const auto cell = [&](int c) { return r.utf8(c, row); };
    JudgedRow out{row, kMaleLow, kMaleHigh, "2", {}};
    const QByteArrayView sex = seventhCharacter(cell(col[9]));
    if (evenDigit(sex)) {
        out.low = kFemaleLow;
        out.high = kFemaleHigh;
    }
    const QByteArrayView type = cell(col[20]), result = cell(col[22]);
    const QByteArrayView low = cell(out.low), high = cell(out.high);
    const bool lowNull = r.isNull(out.low, row);
    QByteArray value;
    value.reserve(result.size());
    for (char c : result)
        if (c != '*' && c != '<')
            value += c;
    double v = 0, lo = 0, hi = 0;
    const bool valueRead = db::readNumber(value, v);
    const bool lowRead = db::readNumber(low, lo), highRead = db::readNumber(high, hi);
    const bool numberItem = same(type, "D");
    if (same(type, "T"))
        out.grade = "1";
    else if (numberItem)
        out.grade = valueRead && (lowRead ? lo : 0) <= v && v <= (highRead ? hi : 0) ? "1" : "2";
    else
        out.grade = !lowNull && !r.isNull(col[22], row) && same(result, low) ? "1" : "2";
    const QByteArrayView exmcod = cell(col[15]);
    if (aboveBlank(sex) && !digit(sex))
        out.fault = "SEX";
    else if (numberItem && !valueRead && aboveBlank(value))
        out.fault = "NUM:" + exmcod.toByteArray();
    else if (numberItem && ((aboveBlank(low) && !lowRead) || (aboveBlank(high) && !highRead)))
        out.fault = "LIM:" + exmcod.toByteArray();
    return out;
}

// Byte order, a NULL after every text.
int compareCells(const db::ResultSet& r, int c, int a, int b)
{
    const bool an = r.isNull(c, a), bn = r.isNull(c, b);
    if (an || bn)
        return int(an) - int(bn);
    const QByteArrayView x = r.utf8(c, a), y = r.utf8(c, b);
    const int m = std::memcmp(x.data(), y.data(), size_t(std::min(x.size(), y.size())));
    return m != 0 ? m : x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

bool sameCell(const db::ResultSet& r, int c, int a, int b) { return compareCells(r, c, a, b) == 0; }

// The rows read, judged, in the order of the set, each once.
db::ResultSet judgedResults(const db::ResultSet& r)
{
    int col[kReadColumns + 4];
    for (int c = 0; c < kReadColumns; ++c)
        col[c] = r.indexOf(QLatin1String(kResultColumns[c]));
    for (int c = kReadColumns; c < kReadColumns + 4; ++c)
        col[c] = c;
    int order[std::size(kResultOrder)];
    for (size_t k = 0; k < std::size(kResultOrder); ++k)
        order[k] = r.indexOf(QLatin1String(kResultOrder[k]));
    std::vector<int> rows(size_t(r.rows));
    for (int i = 0; i < r.rows; ++i)
        rows[size_t(i)] = i;
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        for (int c : order)
            if (const int k = compareCells(r, c, a, b); k != 0)
                return k < 0;
        return false;
    });
    std::vector<JudgedRow> kept;
    kept.reserve(rows.size());
    size_t group = 0;  // the first kept row equal to this one in the whole order
    for (size_t i = 0; i < rows.size(); ++i) {
        JudgedRow j = judged(r, rows[i], col);
        if (group < kept.size() &&
            !std::all_of(std::begin(order), std::end(order), [&](int c) { return sameCell(r, c, kept[group].row, j.row); }))
            group = kept.size();
        const auto repeats = [&](const JudgedRow& k) {
            for (int c = 0; c < kReadColumns; ++c)
                if (!sameCell(r, col[c], k.row, j.row))
                    return false;
            return qstrcmp(k.grade, j.grade) == 0 && k.fault == j.fault &&
                   same(r.utf8(k.low, k.row), r.utf8(j.low, j.row)) && r.isNull(k.low, k.row) == r.isNull(j.low, j.row) &&
                   same(r.utf8(k.high, k.row), r.utf8(j.high, j.row)) && r.isNull(k.high, k.row) == r.isNull(j.high, j.row);
        };
        if (std::none_of(kept.begin() + qsizetype(group), kept.end(), repeats))
            kept.push_back(std::move(j));
    }
    QStringList names;
    for (const char* c : kResultColumns)
        names << QLatin1String(c);
    names << QStringLiteral("JUGTYP") << QStringLiteral("MALELP") << QStringLiteral("MALEHP")
          << QLatin1String(kCheckColumn);
    db::ResultSet out;
    out.start(names, qsizetype(kept.size()));
    const auto copy = [&](int c, int row) {
        if (r.isNull(c, row)) {
            out.appendUtf8(nullptr, 0);
        } else {
            const QByteArrayView t = r.utf8(c, row);
            out.appendUtf8(t.isNull() ? "" : t.data(), t.size());
        }
    };
    for (const JudgedRow& j : kept) {
        for (int c = 0; c < kReadColumns; ++c)
            copy(col[c], j.row);
        out.appendUtf8(j.grade, qsizetype(qstrlen(j.grade)));
        copy(j.low, j.row);
        copy(j.high, j.row);
        if (j.fault.isEmpty())
            out.appendUtf8(nullptr, 0);
        else
            out.appendUtf8(j.fault.constData(), j.fault.size());
        out.endRow();
    }
    return out;
}

}  // namespace

int IIMRESVMT::SelectClaimResults(const TransmissionFilter& f)
{
    Query q(Handling::None);
    // The rows as stored: the judgement against the limits of the examinee's sex
    // is made once per row from them, and the order and repeated rows too, where a
    // statement would compute each conversion several times and sort a wide row twice.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.PKGCOD,"
      << "       A.CUSTCD, B.RESNO AS RESNUM, B.PATNME, C.OPENNO, C.MANANO, C.SIZTYP, C.CUSTNO,"
      << "       D.EXMCOD, D.KNDTYP, E.EXMNMK AS EXMNME, E.NATAMT AS INSAMT, E.INSCOD, E.RSLTYP, E.INSCD2,"
      << "       D.RESLT1, E.RLTCOD, E.MALELP, E.MALEHP, E.FELELP, E.FELEHP";
    addWindowFrom(q, f);
    q << ",      IMPATBAT B, IMEXAMMT D, QVSITEMT E"
      << " WHERE A.PATNUM   > ' '";
    addWindowConditions(q);
    q << "   AND B.PATNUM   = A.PATNUM"
      << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND (D.EXMSEQ = '1' OR D.KNDTYP IN ('01', '11'))"
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMCOD   = D.EXMCOD"
      << "   AND E.INSCOD   > ' '"
      << "   AND ((E.RSLTYP IN ('D', 'W') AND D.RESLT1 > ' ') OR E.RSLTYP = 'T')";
    bindFirstRounds(q, f, true);
    if (q.open() <= 0)
        return -1;
    return fillTransmission(judgedResults(q.result()));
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
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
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
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND E.GRPCOD   = 'QUS'"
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
    q << "   AND D.PATNUM   = A.PATNUM"
      << "   AND D.EXMDAT   = A.EXMDAT"
      << "   AND D.EXMSBK   = A.EXMSBK"
      << "   AND D.EXMTYP   = A.EXMTYP"
      << "   AND D.EXMKND   = A.EXMKND"
      << "   AND D.EXMSEQ   = A.EXMSEQ"
      << "   AND D.ORDDAT   = A.ORDDAT"
      << "   AND E.EXAMYY   = D.EXAMYY"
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
    q << "   AND R.PATNUM   = A.PATNUM"
      << "   AND R.EXMDAT   = A.EXMDAT"
      << "   AND R.EXMSBK   = A.EXMSBK"
      << "   AND R.EXMTYP   = A.EXMTYP"
      << "   AND R.EXMKND   = A.EXMKND"
      << "   AND R.EXMSEQ   = A.EXMSEQ"
      << "   AND R.PKGTYP   = A.EXMKND"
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
