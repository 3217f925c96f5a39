/*
 * Builds the SQL pieces that select first-round visits and the later visits belonging to them, and
 * turns result sets into ordered rows without repeats. The SQL helpers append to a query in a
 * fixed order, FROM, WHERE, then "AND" lines, and the binding helper needs the same filter and
 * flag as the text. On the reading side a period is split and read in parallel, and the parts are
 * merged by byte comparison. Cells travel as views into the result sets, so these must outlive the
 * views; NULL stays distinct from empty text throughout. Rows marked in the check column end in a
 * DbError.
 */
#include "records/claims/TransmissionSql.h"
#include "platform/db/Errors.h"
#include "platform/db/PeriodParts.h"
#include "platform/db/Value.h"
#include "records/visit/VisitKey.h"

#include <algorithm>
#include <cstring>

namespace trans {

// A result without the check column passes unchecked; otherwise the first row with a non-empty
// mark throws, and later marks are not reported.
void refuseMarkedRows(const db::ResultSet& r)
{
    const int mark = r.indexOf(QLatin1String(kCheckColumn));
    if (mark < 0)
        return;
    for (int row = 0; row < r.rows; ++row) {
        const QString fault = r.at(mark, row);
        if (fault.isEmpty())
            continue;
        // A column the query did not select reads as empty, so one message builder serves selects
        // with different columns.
        const auto value = [&](const char* name) {
            const int c = r.indexOf(QLatin1String(name));
            return c < 0 ? QString() : r.at(c, row);
        };
        QStringList parts;
        const QString examinee = value("PATNUM").isEmpty() ? value("RESNUM") : value("PATNUM");
        if (!examinee.isEmpty())
            parts << QStringLiteral("수진자 %1").arg(examinee);
        if (!value("ORDDAT").isEmpty())
            parts << QStringLiteral("검진일 %1").arg(value("ORDDAT"));
        QString workplace = value("CUSTCD");
        // The first non-empty one of CUSTCD, WRKCOD and CUSTNM names the workplace.
        for (const char* other : {"WRKCOD", "CUSTNM"})
            if (workplace.isEmpty())
                workplace = value(other);
        if (!workplace.isEmpty())
            parts << QStringLiteral("사업장 %1").arg(workplace);
        const QString who = parts.join(QStringLiteral(", "));
        // Everything after the first colon: "DUP:Y1008" gives "Y1008", while a mark without a
        // colon such as "SEX" gives an empty code.
        const QString code = fault.section(QLatin1Char(':'), 1);
        // The last branch takes every mark not named before it as an unreadable workplace size, so
        // a new kind of mark needs its own branch above it.
        QString what;
        if (fault.startsWith(QLatin1String("DUP")))
            what = QStringLiteral("검사항목 %1 이(가) 두 건 이상 있습니다.").arg(code);
        else if (fault == QLatin1String("SEX"))
            what = QStringLiteral("주민등록번호의 7번째 자리가 숫자가 아니어서 성별을 알 수 없습니다.");
        else if (fault.startsWith(QLatin1String("NUM")))
            what = QStringLiteral("검사항목 %1 의 결과가 숫자가 아닙니다.").arg(code);
        else if (fault.startsWith(QLatin1String("LIM")))
            what = QStringLiteral("검사항목 %1 의 참고치가 숫자가 아닙니다.").arg(code);
        else if (fault == QLatin1String("IND"))
            what = QStringLiteral("앞 두 자리가 같은 업종 코드가 서로 다른 업종군을 가리킵니다.");
        else if (fault == QLatin1String("MEA"))
            what = QStringLiteral("소음 측정값 %1 이(가) 숫자가 아닙니다.").arg(value("MEAVAL"));
        else
            what = QStringLiteral("사업장 규모가 숫자가 아닙니다.");
        throw db::DbError(QStringLiteral("%1: %2 자료를 확인하십시오.").arg(who, what));
    }
}

// Writes the WHERE itself, so it must come after the complete FROM clause and before any "AND"
// line. `alias` and `round` go into the SQL as text, not as bound values, and must therefore be
// constants of the program.
void addFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate, const char* alias,
                    const char* round)
{
    const QString a = QLatin1String(alias);
    const auto line = [&](const char* text) {
        q << QString::fromLatin1(text).replace(QLatin1String("%1"), a).replace(QLatin1String("%2"), QLatin1String(round));
    };
    line(" WHERE %1.PATNUM   > ' '");
    if (!f.PATNUM.isEmpty())
        line("   AND %1.PATNUM   = :PATNUM");
    // The date is a condition only if the caller asks for it; bindFirstRounds has to get the same
    // flag, or text and bound values no longer agree.
    if (withVisitDate && !f.EXMDAT.isEmpty())
        line("   AND %1.EXMDAT   = :EXMDAT");
    if (!f.EXMSBK.isEmpty())
        line("   AND %1.EXMSBK   = :EXMSBK");
    if (!f.EXMTYP.isEmpty())
        line("   AND %1.EXMTYP   = :EXMTYP");
    line(f.EXMKND.isEmpty() ? "   AND %1.EXMKND IN ('01', '11')" : "   AND %1.EXMKND   = :EXMKND");
    line("   AND %1.EXMSEQ   = '%2'");
    line("   AND %1.ORDDAT  >= :ORDDAT");
    line("   AND %1.ORDDAT  <= :ORDDT2");
    line("   AND %1.STATUS IN ('B', 'D')");
    if (!f.CUSTCD.isEmpty())
        line("   AND %1.CUSTCD   = :CUSTCD");
    line("   AND %1.EXAMYY   = :EXAMYY");
    if (!f.NATITP.isEmpty())
        line("   AND %1.NATITP   = :NATITP");
}

void bindFirstRounds(db::Query& q, const TransmissionFilter& f, bool withVisitDate)
{
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2).bind("EXAMYY", f.EXAMYY);
    // Holds the same optional fields as addFirstRounds; a filter added there needs an entry here.
    // EXMDAT stays apart because it also depends on the flag.
    const std::pair<const char*, const QString*> optional[] = {
        {"PATNUM", &f.PATNUM}, {"EXMSBK", &f.EXMSBK}, {"EXMTYP", &f.EXMTYP},
        {"EXMKND", &f.EXMKND}, {"CUSTCD", &f.CUSTCD}, {"NATITP", &f.NATITP}};
    for (const auto& [name, value] : optional)
        if (!value->isEmpty())
            q.bind(name, *value);
    if (withVisitDate && !f.EXMDAT.isEmpty())
        q.bind("EXMDAT", f.EXMDAT);
}

// Relies on the aliases A for the visit and C for the workplace, and on a WHERE already written.
void addWorkplace(db::Query& q, bool withReqtyp)
{
    q << "   AND C.CUSTCD   = A.CUSTCD"
      << "   AND C.CUSTYP   = '1'";
    if (withReqtyp)
        q << "   AND C.REQTYP   = 'Y'";
}

// A workplace without MANANO gets its SAUPNO with a "0" appended: "123" becomes "1230".
QString managementNumber(const db::Dialect& d) { return d.nvl("C.MANANO", d.concat({"C.SAUPNO", "'0'"})); }

// All conditions, the EXISTS included, belong to the ON clause of the LEFT JOIN. A first round
// without a judged second one therefore stays, with NULL in the columns of `s`; moved to WHERE,
// they would remove it. Call it while the FROM clause is still open.
void addJudgedSecondRound(db::Query& q, const char* s, const char* a)
{
    const QString S = QLatin1String(s), A = QLatin1String(a);
    q << QStringLiteral(
             "  LEFT JOIN IMRESVMT %1 ON %1.PATNUM = %2.PATNUM AND %1.EXMDAT = %2.EXMDAT"
             " AND %1.EXMSBK = %2.EXMSBK AND %1.EXMTYP = %2.EXMTYP AND %1.EXMKND = %2.EXMKND"
             " AND %1.EXMSEQ = '2' AND %1.STATUS IN ('B', 'D')")
             .arg(S, A)
      << "   AND EXISTS (SELECT 1 FROM IMJUDGMT J WHERE " + visitJoin("J", S) + " AND J.PKGTYP IN ('01', '11'))";
}

// Z holds the first rounds with the second round's date in ORDAT2, NULL if there is none. The
// visit date is passed as wanted, so bindFirstRounds must be called with true. The caller still
// has to write a WHERE before addWindowConditions.
void addWindowFrom(db::Query& q, const TransmissionFilter& f)
{
    q << "  FROM (SELECT Y.PATNUM, Y.EXMDAT, Y.EXMSBK, Y.EXMTYP, Y.EXMKND, Y.ORDDAT, Y.NATITP, S.ORDDAT AS ORDAT2"
      << "          FROM IMRESVMT Y";
    addJudgedSecondRound(q, "S", "Y");
    addFirstRounds(q, f, true, "Y");
    q << "       ) Z, IMRESVMT A, IMCUSTMT C";
}

// Takes the visits of the same examinee and kind from the first round's day to the second's. With
// rounds on day 5 and day 20 these are days 5 to 20; without a second round, ORDAT2 > ' ' is not
// true and only day 5 remains. EXMSEQ is not compared, so visits of either round qualify.
void addWindowConditions(db::Query& q)
{
    q << "   AND A.PATNUM   = Z.PATNUM"
      << "   AND A.EXMDAT   = Z.EXMDAT"
      << "   AND A.EXMSBK   = Z.EXMSBK"
      << "   AND A.EXMTYP   = Z.EXMTYP"
      << "   AND A.EXMKND   = Z.EXMKND"
      << "   AND A.ORDDAT  >= Z.ORDDAT"
      << "   AND A.ORDDAT  <= CASE WHEN Z.ORDAT2 > ' ' THEN Z.ORDAT2 ELSE Z.ORDDAT END"
      << "   AND A.STATUS IN ('B', 'D')"
      << "   AND A.NATITP   = Z.NATITP";
    addWorkplace(q, true);
}

// Even digits from 0 to 8 take the female limit; everything else, a missing or unreadable digit
// included, falls to the male one. sexDigitBad is the separate test for unreadable ones.
// womanDigit follows the same rule for cells already read.
QString limitOfSex(const db::Dialect& d, const QString& resno, const QString& male, const QString& female)
{
    return QStringLiteral("(CASE WHEN %1 IN ('0', '2', '4', '6', '8') THEN %2 ELSE %3 END)")
        .arg(d.substr(resno, "7", "1"), female, male);
}

// A blank or missing seventh character does not count as bad, only one above blank that is no
// digit.
QString sexDigitBad(const db::Dialect& d, const QString& resno)
{
    const QString c = d.substr(resno, "7", "1");
    return QStringLiteral("(%1 > ' ' AND %1 NOT IN ('0', '1', '2', '3', '4', '5', '6', '7', '8', '9'))").arg(c);
}

// NULL gives a null view, and empty text a non-null view of length 0; sameText and makeKey depend
// on that difference. The view points into `r`.
QByteArrayView cellOf(const db::ResultSet& r, int col, int row)
{
    if (r.isNull(col, row))
        return {};
    const QByteArrayView t = r.utf8(col, row);
    return t.isNull() ? QByteArrayView("", 0) : t;
}

// Compares bytes with a single blank: "" and " " are not above it, "A" is, and so are two blanks,
// being longer. Text starting with a control character is below it.
bool aboveBlank(QByteArrayView t)
{
    return !t.isEmpty() && (uchar(t[0]) > ' ' || (t[0] == ' ' && t.size() > 1));
}

// Unlike "=" in SQL, two NULLs are the same here, and NULL differs from empty text.
bool sameText(QByteArrayView a, QByteArrayView b)
{
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), size_t(a.size())) == 0;
}

// Finds the seventh character, not the seventh byte: "abcdef2" gives "2". A multi-byte character
// is returned whole, so that sexCharacterBad sees more than one byte and rejects it. Shorter text
// gives an empty view, which does not count as bad.
QByteArrayView sexCharacter(QByteArrayView resno)
{
    int chars = 0;
    for (qsizetype i = 0; i < resno.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted.
        if ((uchar(resno[i]) & 0xC0) == 0x80)
            continue;
        if (++chars == 7) {
            qsizetype end = i + 1;
            while (end < resno.size() && (uchar(resno[end]) & 0xC0) == 0x80)
                ++end;
            return resno.sliced(i, end - i);
        }
    }
    return QByteArrayView("", 0);
}

bool womanDigit(QByteArrayView c) { return c.size() == 1 && c[0] >= '0' && c[0] <= '8' && (c[0] - '0') % 2 == 0; }

bool sexCharacterBad(QByteArrayView c) { return aboveBlank(c) && !(c.size() == 1 && c[0] >= '0' && c[0] <= '9'); }

// A blank limit simply means none; only text above blank that did not read as a number is
// unreadable.
bool SexLimits::unreadable() const { return (aboveBlank(low) && !lowRead) || (aboveBlank(high) && !highRead); }

// Expects four columns in a row from `maleLow`: male low, male high, female low, female high. In
// the select of CodedItems::read they start at 9, so a woman's limits come from 11 and 12.
SexLimits sexLimits(const db::ResultSet& r, int row, bool woman, int maleLow)
{
    SexLimits l;
    l.low = cellOf(r, maleLow + (woman ? 2 : 0), row);
    l.high = cellOf(r, maleLow + (woman ? 3 : 1), row);
    l.lowRead = db::readNumber(l.low, l.lo);
    l.highRead = db::readNumber(l.high, l.hi);
    return l;
}

// The returned view points at text owned by `kept`, which must live as long as the view; a deque
// does not move its earlier elements when one is pushed at the back. For refuseMarkedRows to find
// the item, `what` has to end in the colon.
QByteArrayView itemFault(std::deque<QByteArray>& kept, const char* what, QByteArrayView item)
{
    kept.push_back(QByteArray(what) + item.toByteArray());
    return QByteArrayView(kept.back());
}

// Each part is preceded by its length, so "ab", "c" and "a", "bc" give different keys although
// their joined text is the same. A NULL part returns false and leaves the key unfinished: as in an
// SQL comparison, NULL matches nothing.
bool makeKey(QByteArray& key, std::initializer_list<QByteArrayView> parts)
{
    key.resize(0);
    for (const QByteArrayView p : parts) {
        if (p.isNull())
            return false;
        const qint32 n = qint32(p.size());
        key.append(reinterpret_cast<const char*>(&n), sizeof n).append(p);
    }
    return true;
}

// The offset skips EXAMYY and EXMCOD, so Column must follow the select order of CodedItems::read
// from EXMNME on. It needs a Found that points at a row, so a result of find has to be checked
// first.
QByteArrayView CodedItems::Found::operator[](Column c) const { return cellOf(*set, 2 + int(c), row); }

void CodedItems::read(const QString& year)
{
    // Noted before the query, so a year without coded items also counts as read.
    years_.insert(year.toUtf8());
    db::Query q(db::Handling::None);
    q << "SELECT EXAMYY, EXMCOD, EXMNME, EXMNMK, NATAMT, INSCOD, RSLTYP, INSCD2, RLTCOD,"
      << "       MALELP, MALEHP, FELELP, FELEHP"
      << "  FROM QVSITEMT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND INSCOD   > ' '";
    q.bind("EXAMYY", year);
    q.open();
    // rows_ keeps pointers to this set, so sets_ must not move its elements when it grows.
    const db::ResultSet& set = sets_.emplace_back(std::move(q.result()));
    QByteArray key;
    for (int row = 0; row < set.rows; ++row)
        if (makeKey(key, {cellOf(set, 0, row), cellOf(set, 1, row)}))
            rows_.insert(key, {&set, row});
}

// Calls `read` for each year not yet in `years`. The set is taken by reference and looked up again
// each time, so `read` is expected to add the year to it; otherwise the year is read again
// whenever it reappears after another one.
void readNewYears(const std::vector<db::ResultSet>& parts, std::initializer_list<int> yearColumns,
                  const QSet<QByteArray>& years, const std::function<void(const QString& year)>& read)
{
    QByteArrayView last;  // a year held already: most rows hold it
    for (const db::ResultSet& part : parts)
        for (int row = 0; row < part.rows; ++row)
            for (const int c : yearColumns)
                if (const QByteArrayView y = cellOf(part, c, row); !y.isNull() && y != last) {
                    if (!years.contains(y.toByteArray()))
                        read(QString::fromUtf8(y));
                    last = y;
                }
}

// `key` is the caller's working buffer and is overwritten by each call. A NULL year or item gives
// an empty Found, as does a pair not held.
CodedItems::Found CodedItems::find(QByteArray& key, QByteArrayView year, QByteArrayView item) const
{
    return makeKey(key, {year, item}) ? rows_.value(key) : Found();
}

// `read` runs on several threads at once and must not change shared state without protection. The
// results keep the order of the periods whichever finishes first, and orderedOnce relies on that
// order among equal rows.
std::vector<db::ResultSet> readInParts(const QString& from, const QString& to,
                                       const std::function<db::ResultSet(const QString& from, const QString& to)>& read)
{
    const std::vector<db::Period> periods = db::listPeriodParts(from, to);
    // Sized before the threads start: each writes only its own element, so no lock is needed.
    std::vector<db::ResultSet> parts(periods.size());
    db::runInParallel(int(periods.size()),
                      [&](int i) { parts[size_t(i)] = read(periods[size_t(i)].from, periods[size_t(i)].to); });
    return parts;
}

namespace {

struct PartRow {
    const db::ResultSet* set;
    int row;
};

// NULL sorts after any text and equals another NULL. Text compares by unsigned bytes, then by
// length, so "ab" comes before "abc" and "12" before "3".
int compareCells(int c, const PartRow& a, const PartRow& b)
{
    const bool an = a.set->isNull(c, a.row), bn = b.set->isNull(c, b.row);
    if (an || bn)
        return int(an) - int(bn);
    const QByteArrayView x = a.set->utf8(c, a.row), y = b.set->utf8(c, b.row);
    const int m = x.isEmpty() || y.isEmpty() ? 0 : std::memcmp(x.data(), y.data(), size_t(std::min(x.size(), y.size())));
    return m != 0 ? m : x.size() < y.size() ? -1 : x.size() > y.size() ? 1 : 0;
}

// The first difference of the two rows in the columns `order`, else 0.
int compareOn(const std::vector<int>& order, const PartRow& a, const PartRow& b)
{
    for (int c : order)
        if (const int k = compareCells(c, a, b); k != 0)
            return k;
    return 0;
}

}  // namespace

// `order` refers to columns of the parts, `names` to the cells `make` produces. Repeats are
// dropped only among rows equal in `order`: cells X, Y, X there leave X, Y, while the same X under
// another order value is kept.
db::ResultSet orderedOnce(const std::vector<db::ResultSet>& parts, const std::vector<int>& order,
                          const QStringList& names, const MakeCells& make)
{
    const auto less = [&](const PartRow& a, const PartRow& b) { return compareOn(order, a, b) < 0; };
    const size_t width = size_t(names.size());
    // Each part's rows are ordered and their cells made on a thread of their own.
    struct Made {
        std::vector<PartRow> rows;
        std::vector<QByteArrayView> cells;  // `width` per row, in the part's order
        std::deque<QByteArray> kept;
    };
    std::vector<Made> made(parts.size());
    db::runInParallel(int(parts.size()), [&](int p) {
        Made& m = made[size_t(p)];
        const db::ResultSet& part = parts[size_t(p)];
        m.rows.reserve(size_t(part.rows));
        for (int i = 0; i < part.rows; ++i)
            m.rows.push_back({&part, i});
        std::stable_sort(m.rows.begin(), m.rows.end(), less);
        // The cells start as null views, so one that `make` does not set remains NULL.
        m.cells.resize(m.rows.size() * width);
        for (size_t i = 0; i < m.rows.size(); ++i)
            make(part, m.rows[i].row, m.cells.data() + i * width, m.kept);
    });
    // The parts merged, an earlier part's row first among equal ones, and each row
    // kept unless an earlier one of the rows equal in `order` has the same cells.
    std::vector<const QByteArrayView*> kept;
    size_t group = 0;  // the first kept row of the rows equal in `order`
    std::vector<size_t> next(made.size(), 0);
    const PartRow* previous = nullptr;
    for (;;) {
        size_t best = made.size();
        // Looks at the next unmerged row of each part. A later part wins only if its row is
        // strictly less, which keeps the earlier part first among equals.
        for (size_t p = 0; p < made.size(); ++p)
            if (next[p] < made[p].rows.size() &&
                (best == made.size() || less(made[p].rows[next[p]], made[best].rows[next[best]])))
                best = p;
        if (best == made.size())
            break;
        const size_t i = next[best]++;
        const PartRow& row = made[best].rows[i];
        // The merged rows ascend, so a row the previous one is not less than is equal to it in
        // `order`; otherwise a new group starts at the next kept row.
        if (previous && less(*previous, row))
            group = kept.size();
        previous = &row;
        const QByteArrayView* mine = made[best].cells.data() + i * width;
        bool repeated = false;
        for (size_t k = group; k < kept.size() && !repeated; ++k)
            repeated = std::equal(mine, mine + width, kept[k],
                                  [](QByteArrayView a, QByteArrayView b) { return sameText(a, b); });
        if (!repeated)
            kept.push_back(mine);
    }
    db::ResultSet out;
    out.start(names, qsizetype(kept.size()));
    for (const QByteArrayView* row : kept) {
        for (size_t c = 0; c < width; ++c)
            appendCell(out, row[c]);
        out.endRow();
    }
    return out;
}

// Gives one row per group of rows equal in `order`. Columns in `highest` take their highest text,
// the others come from the group's first row, which the stable sort leaves as the earliest in part
// order.
db::ResultSet groupedOnce(const std::vector<db::ResultSet>& parts, const std::vector<int>& order,
                          const std::vector<int>& highest)
{
    std::vector<PartRow> rows;
    // The column names come from the first part that has any; if none has, the result has no
    // columns either.
    const db::ResultSet* named = nullptr;
    for (const db::ResultSet& part : parts) {
        if (!named && !part.names.isEmpty())
            named = &part;
        for (int i = 0; i < part.rows; ++i)
            rows.push_back({&part, i});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const PartRow& a, const PartRow& b) { return compareOn(order, a, b) < 0; });
    db::ResultSet out;
    if (!named)
        return out;
    const int width = named->columns();
    out.start(named->names, qsizetype(rows.size()));
    for (size_t i = 0; i < rows.size();) {
        size_t end = i + 1;
        while (end < rows.size() && compareOn(order, rows[i], rows[end]) == 0)
            ++end;
        // from[c] is the row that supplies column c. For a highest column with NULL, "3", "12" it
        // moves to "3" and stays there, since the comparison is by bytes and not by number.
        std::vector<PartRow> from(size_t(width), rows[i]);
        for (int c : highest)
            for (size_t k = i + 1; k < end; ++k) {
                const PartRow& best = from[size_t(c)];
                // NULL sorts last in compareCells; here it is below any text.
                if (!rows[k].set->isNull(c, rows[k].row) &&
                    (best.set->isNull(c, best.row) || compareCells(c, best, rows[k]) < 0))
                    from[size_t(c)] = rows[k];
            }
        for (int c = 0; c < width; ++c)
            appendCell(out, cellOf(*from[size_t(c)].set, c, from[size_t(c)].row));
        out.endRow();
        i = end;
    }
    return out;
}

}  // namespace trans
