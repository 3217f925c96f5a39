// Examinees per item, the status board of the workplaces and the package counts
// of the reservation status.
#include <QDate>
#include <algorithm>
#include <bit>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>
#include "platform/db/PeriodParts.h"
#include "records/statistics/RIMTONGMT.h"
#include "records/visit/ReceptionStatements.h"

using db::Handling;
using db::Query;

namespace {

// The optional half-year, form, kind and round lines on A.
void tcntCheckupLines(Query& q, const TongFilter& f)
{
    q.opt(f.EXMSBK, "   AND A.EXMSBK   = :EXMSBK")
        .opt(f.EXMTYP, "   AND A.EXMTYP   = :EXMTYP")
        .opt(f.EXMKND, "   AND A.EXMKND   = :EXMKND")
        .opt(f.EXMSEQ, "   AND A.EXMSEQ   = :EXMSEQ");
}

void tcntPeriod(Query& q, const TongFilter& f)
{
    q << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.bind("ORDDAT", f.ORDDAT).bind("ORDDT2", f.ORDDT2);
}

// The ORDER BY of a sort key: ascending items for "A", else descending; nothing
// for a key outside the choices.
void tcntSort(Query& q, const QString& sort, const QString& direction,
              std::initializer_list<std::pair<const char*, std::pair<const char*, const char*>>> choices)
{
    const bool up = direction == QLatin1String("A");
    for (const auto& [key, items] : choices)
        if (sort == QLatin1String(key)) {
            q.orderBy(up ? items.first : items.second);
            return;
        }
}

std::string_view tcntText(QByteArrayView v) { return {v.data(), size_t(v.size())}; }

// Places numbered in order of first sight for texts, or pairs of texts, of a
// result: open addressing over views into the result's block, as a server's rows
// arrive in hash order and every row may name another examinee.
class TextPlaces {
public:
    using Key = std::pair<std::string_view, std::string_view>;
    // The place of k, and whether it was new.
    std::pair<int, bool> place(const Key& k)
    {
        if (2 * (keys_.size() + 1) > slots_.size())
            grow();
        int& at = slots_[slot(k)];
        if (at >= 0)
            return {at, false};
        at = int(keys_.size());
        keys_.push_back(k);
        return {at, true};
    }
    // The place of k, or -1 when it has none.
    int find(const Key& k) const { return slots_.empty() ? -1 : slots_[slot(k)]; }
    const Key& key(int place) const { return keys_[size_t(place)]; }
    int size() const { return int(keys_.size()); }

private:
    // The slot holding k, or the empty one where k would go.
    size_t slot(const Key& k) const
    {
        size_t i = hash(k) & mask_;
        while (slots_[i] >= 0 && keys_[size_t(slots_[i])] != k)
            i = (i + 1) & mask_;
        return i;
    }
    static size_t hash(const Key& k)
    {
        const std::hash<std::string_view> h;
        return h(k.first) ^ (h(k.second) * 0x9E3779B97F4A7C15ULL);
    }
    void grow()
    {
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), -1);
        mask_ = slots_.size() - 1;
        for (size_t p = 0; p < keys_.size(); ++p) {
            size_t i = hash(keys_[p]) & mask_;
            while (slots_[i] >= 0)
                i = (i + 1) & mask_;
            slots_[i] = int(p);
        }
    }
    std::vector<Key> keys_;
    std::vector<int> slots_;
    size_t mask_ = 0;
};

// The item rows of the item counts: each item (year and code) with, per examinee,
// the round classes the examinee had it in as bits (1, 2, 4 for rounds "1" to "3",
// 8 for any other; 0 for none).
struct ItemTally {
    TextPlaces items;                         // (EXAMYY, EXMCOD), into the results
    std::vector<std::vector<quint8>> rounds;  // of each item, by examinee
    TextPlaces examinees;                     // (PATNUM, ""), into the results
    std::string_view firstYear, lastYear;

    // The place of item k, with a list of rounds when it is new.
    int placeItem(const TextPlaces::Key& k)
    {
        const auto [item, added] = items.place(k);
        if (added) {
            if (item == 0 || k.first < firstYear)
                firstYear = k.first;
            if (item == 0 || k.first > lastYear)
                lastYear = k.first;
            rounds.emplace_back();
        }
        return item;
    }
};

// Reads rows of (PATNUM, EXMSEQ, EXAMYY, EXMCOD); the texts stay in r's block. A
// row without year or code matches no master row and is left out.
ItemTally tallyItemRows(const db::ResultSet& r)
{
    ItemTally t;
    TextPlaces& examinees = t.examinees;
    // Rows of one visit often come together: the last examinee is kept.
    std::string_view lastNumber;
    int patient = -1;
    for (int i = 0; i < r.rows; ++i) {
        const std::string_view year = tcntText(r.utf8(2, i)), code = tcntText(r.utf8(3, i));
        if (year.empty() || code.empty())
            continue;
        const std::string_view number = tcntText(r.utf8(0, i));
        if (patient < 0 || number != lastNumber) {
            patient = examinees.place({number, {}}).first;
            lastNumber = number;
        }
        const int item = t.placeItem({year, code});
        const std::string_view seq = tcntText(r.utf8(1, i));
        std::vector<quint8>& held = t.rounds[size_t(item)];
        if (held.size() <= size_t(patient))
            held.resize(size_t(patient) + 1);
        held[size_t(patient)] |= seq == "1" ? 1 : seq == "2" ? 2 : seq == "3" ? 4 : 8;
    }
    return t;
}

// The tallies of the parts of a period as one: an examinee of several parts is
// one examinee, with the rounds of every part.
ItemTally mergeTallies(std::vector<ItemTally>& parts)
{
    if (parts.size() == 1)
        return std::move(parts.front());
    ItemTally t;
    std::vector<int> to;  // a part's examinee places in t
    for (const ItemTally& part : parts) {
        to.resize(size_t(part.examinees.size()));
        for (int e = 0; e < part.examinees.size(); ++e)
            to[size_t(e)] = t.examinees.place(part.examinees.key(e)).first;
        for (int k = 0; k < part.items.size(); ++k) {
            std::vector<quint8>& held = t.rounds[size_t(t.placeItem(part.items.key(k)))];
            held.resize(size_t(t.examinees.size()));
            const std::vector<quint8>& from = part.rounds[size_t(k)];
            for (size_t e = 0; e < from.size(); ++e)
                held[size_t(to[e])] |= from[e];
        }
    }
    return t;
}

// A reported row: the master name (NULL last) and the code, in the byte order of
// UTF-8, which is the code-point order both engines sort text by.
struct ItemName {
    bool noName;
    std::string_view name, code;
    bool operator<(const ItemName& o) const { return std::tie(noName, name, code) < std::tie(o.noName, o.name, o.code); }
};
struct ItemCount {
    long long examinees = 0, pairs = 0, round[3] = {0, 0, 0};
};

// The counts per name and code of the master rows m (EXAMYY, EXMCOD, EXMNMK), in
// their order: an examinee counts once per name and code, whichever years' rows
// carry it, and once per round class.
std::vector<std::pair<ItemName, ItemCount>> countByName(const ItemTally& t, const db::ResultSet& m)
{
    std::map<ItemName, std::vector<int>> named;  // the items of each name and code
    for (int i = 0; i < m.rows; ++i) {
        const std::string_view code = tcntText(m.utf8(1, i));
        if (const int k = t.items.find({tcntText(m.utf8(0, i)), code}); k >= 0)
            named[{m.isNull(2, i), tcntText(m.utf8(2, i)), code}].push_back(k);
    }
    std::vector<std::pair<ItemName, ItemCount>> out;
    std::vector<quint8> rounds(size_t(t.examinees.size()));
    for (const auto& [name, items] : named) {
        std::fill(rounds.begin(), rounds.end(), quint8(0));
        for (const int k : items) {
            const std::vector<quint8>& held = t.rounds[size_t(k)];
            for (size_t e = 0; e < held.size(); ++e)
                rounds[e] |= held[e];
        }
        ItemCount c;
        for (const quint8 b : rounds) {
            c.examinees += b != 0;
            c.pairs += std::popcount(unsigned(b));
            for (int k = 0; k < 3; ++k)
                c.round[k] += (b >> k) & 1;
        }
        out.emplace_back(name, c);
    }
    return out;
}

// The item rows in use of the visits of f's period, one row each, unsorted: the
// distinct examinees are counted by hashing, where either engine would sort (or
// hash with spills) every examinee and item pair of a year. SQLite reads them from
// the embedded date-and-visit index alone; it would otherwise take the key and read
// each of a year's rows from the table.
void tcntReadItemRows(const TongFilter& f, const QString& exmcod, db::ResultSet& out)
{
    Query q(Handling::None);
    const bool sqlite = q.engine() == db::Engine::SQLite;
    q << "SELECT A.PATNUM, A.EXMSEQ, B.EXAMYY, B.EXMCOD"
      << "  FROM IMRESVMT A, " + q.d().indexedBy("IMEXAMMT B", "IMEXAMMT_USE")
      << " WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    q << "   AND A.STATUS  IN ('B', 'D')";
    q.opt(f.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
    q << andVisitJoin("B", "A", VisitJoin::Day);
    // The period again on B for PostgreSQL, which derives no range from the join and
    // would read every year's item rows for its hash join; on SQLite the index is
    // sought by the visit's date and the lines would only be tested on each row.
    if (!sqlite)
        q << "   AND B.ORDDAT  >= :ORDDAT"
          << "   AND B.ORDDAT  <= :ORDDT2";
    q.opt(exmcod, "   AND B.EXMCOD   = :EXMCOD");
    q << "   AND B.USETYP   = 'Y'";
    q.open();
    out = std::move(q.result());
}

// The period of f in the parts a list reads at once (db::listPeriodParts), in date order.
std::vector<TongFilter> tcntPeriodParts(const TongFilter& f)
{
    std::vector<TongFilter> parts;
    for (const db::Period& p : db::listPeriodParts(f.ORDDAT, f.ORDDT2)) {
        parts.push_back(f);
        parts.back().ORDDAT = p.from;
        parts.back().ORDDT2 = p.to;
    }
    return parts;
}

}  // namespace

int RIMTONGMT::CountExamineesByItem(const TongFilter& f, const QString& exmcod)
{
    // A long period is read in parts at once, each on its own connections: a year's
    // item rows take the engine about a second on one thread.
    const std::vector<TongFilter> periods = tcntPeriodParts(f);
    std::vector<db::ResultSet> rows(periods.size());
    std::vector<ItemTally> parts(periods.size());
    db::runInParallel(int(periods.size()), [&](int i) {
        tcntReadItemRows(periods[size_t(i)], exmcod, rows[size_t(i)]);
        parts[size_t(i)] = tallyItemRows(rows[size_t(i)]);
    });
    const ItemTally tally = mergeTallies(parts);
    if (tally.items.size() == 0)
        return -1;

    // The master rows of the items' years name them; an item without one counts nowhere.
    Query m(Handling::None);
    m << "SELECT EXAMYY, EXMCOD, EXMNMK FROM QVSITEMT"
      << " WHERE EXAMYY  >= :YEAR1"
      << "   AND EXAMYY  <= :YEAR2";
    m.opt(exmcod, "   AND EXMCOD   = :EXMCOD");
    m.bind("YEAR1", QString::fromUtf8(tally.firstYear)).bind("YEAR2", QString::fromUtf8(tally.lastYear));
    m.open();
    const auto counts = countByName(tally, m.result());
    if (counts.empty())
        return -1;
    QStringList codes, names, all, pairs, first, second, third;
    for (const auto& [key, c] : counts) {
        codes << QString::fromUtf8(key.code.data(), qsizetype(key.code.size()));
        names << (key.noName ? QString() : QString::fromUtf8(key.name.data(), qsizetype(key.name.size())));
        all << QString::number(c.examinees);
        pairs << QString::number(c.pairs);
        first << QString::number(c.round[0]);
        second << QString::number(c.round[1]);
        third << QString::number(c.round[2]);
    }
    EXMCOD.setList(codes);
    EXMNME.setList(names);
    CONT01.setList(all);
    CONT02.setList(pairs);
    CONT03.setList(first);
    CONT04.setList(second);
    CONT05.setList(third);
    return int(codes.size());
}

namespace {

// The status board of the visits of f's period, one row per round and workplace.
void tcntProgress(Query& q, const TongFilter& f)
{
    const QString none = q.d().castText(QStringLiteral("NULL"));
    const char* confirmedIns = "A.STATUS = 'D' AND A.INSAMT > 0";
    const char* confirmedCst = "A.STATUS = 'D' AND A.CSTAMT > 0";
    auto flag = [](const QString& cond) { return QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END").arg(cond); };
    auto dateIf = [&](const QString& cond, const char* column) {
        return QStringLiteral("CASE WHEN %1 THEN A.%2 ELSE %3 END").arg(cond, QLatin1String(column), none);
    };
    const QString insY = QStringLiteral("%1 AND A.URQNUM > ' '").arg(QLatin1String(confirmedIns));
    const QString insN = QStringLiteral("%1 AND A.URQNUM IS NULL").arg(QLatin1String(confirmedIns));
    auto cst = [&](const char* natitp, const char* claimed) {
        return QStringLiteral("C.NATITP = '%1' AND %2 AND A.CRQNUM %3")
            .arg(QLatin1String(natitp), QLatin1String(confirmedCst), QLatin1String(claimed));
    };
    q << "SELECT Z.EXMSEQ, Z.CUSTCD, Z.CUSTNM, MIN(Z.ORDDAT) AS ORDDAT, MAX(Z.ORDDAT) AS ORDDT2,"
      << "       SUM(Z.COUNTA) AS COUNTA, SUM(Z.COUNTB) AS COUNTB, SUM(Z.COUNTD) AS COUNTD,"
      << "       SUM(Z.COUNTE) AS COUNTE, SUM(Z.COUNTF) AS COUNTF,"
      << "       MIN(Z.PRNDAT) AS PRNDAT, MAX(Z.PRNDAT) AS PRNDT2,"
      << "       SUM(Z.INSCTY) AS INSCTY, SUM(Z.INSCTN) AS INSCTN, MIN(Z.INSDAT) AS INSDAT, MAX(Z.INSDAT) AS INSDT2,"
      << "       SUM(Z.NATCTY) AS NATCTY, SUM(Z.NATCTN) AS NATCTN, MIN(Z.NATDAT) AS NATDAT, MAX(Z.NATDAT) AS NATDT2,"
      << "       SUM(Z.CSTCTY) AS CSTCTY, SUM(Z.CSTCTN) AS CSTCTN, MIN(Z.CSTDAT) AS CSTDAT, MAX(Z.CSTDAT) AS CSTDT2"
      << "  FROM (SELECT A.EXMSEQ, A.CUSTCD, A.ORDDAT, A.PRNDAT, C.CUSTNM,"
      << "               " + flag("A.STATUS = 'A'") + " AS COUNTA,"
      << "               " + flag("A.STATUS = 'B'") + " AS COUNTB,"
      << "               " + flag("A.STATUS = 'D'") + " AS COUNTD,"
      << "               " + flag("A.STATUS = 'B' AND A.JUGTYP = 'N'") + " AS COUNTE,"
      << "               " + flag("A.STATUS = 'B' AND A.JUGTYP = 'Y' AND A.JUGDAT IS NULL") + " AS COUNTF,"
      << "               " + flag(insY) + " AS INSCTY, " + flag(insN) + " AS INSCTN,"
      << "               " + dateIf(insY, "URQDAT") + " AS INSDAT,"
      << "               " + flag(cst("Y", "> ' '")) + " AS NATCTY, " + flag(cst("Y", "IS NULL")) + " AS NATCTN,"
      << "               " + dateIf(cst("Y", "> ' '"), "CRQDAT") + " AS NATDAT,"
      << "               " + flag(cst("N", "> ' '")) + " AS CSTCTY, " + flag(cst("N", "IS NULL")) + " AS CSTCTN,"
      << "               " + dateIf(cst("N", "> ' '"), "CRQDAT") + " AS CSTDAT"
      << "          FROM IMRESVMT A, IMCUSTMT C"
      << "         WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    q << "           AND A.STATUS  <> 'C'";
    q.opt(f.CUSTCD, "           AND A.CUSTCD   = :CUSTCD");
    // One workplace row per visit: a second workplace type would count it twice.
    q << "           AND A.EXAMYY   = :EXAMYY"
      << "           AND C.CUSTCD   = A.CUSTCD"
      << "           AND C.CUSTYP   = '1') Z"
      << " GROUP BY Z.EXMSEQ, Z.CUSTCD, Z.CUSTNM";
    q.orderBy("Z.CUSTNM, Z.CUSTCD, Z.EXMSEQ");
    q.bind("EXAMYY", f.EXAMYY);
}

// The earlier (or later) of two dates, a NULL one left out.
QString tcntEdge(const QString& x, const QString& y, bool later)
{
    if (x.isNull() || y.isNull())
        return x.isNull() ? y : x;
    return (db::compareCodePoints(x, y) < 0) == later ? y : x;
}

}  // namespace

int RIMTONGMT::SelectWorkplaceProgress(const TongFilter& f)
{
    // Its counts are sums and its dates the first and last, so a year is read in
    // parts at once and each round and workplace's rows of the parts added up.
    const std::vector<db::Period> periods = db::listPeriodParts(f.ORDDAT, f.ORDDT2);
    auto read = [&](RIMTONGMT& r, const QString& from, const QString& to) {
        TongFilter part = f;
        part.ORDDAT = from;
        part.ORDDT2 = to;
        Query q(Handling::None);
        tcntProgress(q, part);
        return r.readList(q);
    };
    if (periods.size() < 2)
        return read(*this, f.ORDDAT, f.ORDDT2);
    const db::PartRecords<RIMTONGMT> parts(periods, read);
    using Member = db::Field RIMTONGMT::*;
    static const Member sums[] = {&RIMTONGMT::COUNTA, &RIMTONGMT::COUNTB, &RIMTONGMT::COUNTD, &RIMTONGMT::COUNTE,
                                  &RIMTONGMT::COUNTF, &RIMTONGMT::INSCTY, &RIMTONGMT::INSCTN, &RIMTONGMT::NATCTY,
                                  &RIMTONGMT::NATCTN, &RIMTONGMT::CSTCTY, &RIMTONGMT::CSTCTN};
    static const Member firsts[] = {&RIMTONGMT::ORDDAT, &RIMTONGMT::PRNDAT, &RIMTONGMT::INSDAT, &RIMTONGMT::NATDAT,
                                    &RIMTONGMT::CSTDAT};
    static const Member lasts[] = {&RIMTONGMT::ORDDT2, &RIMTONGMT::PRNDT2, &RIMTONGMT::INSDT2, &RIMTONGMT::NATDT2,
                                   &RIMTONGMT::CSTDT2};
    static const Member keys[] = {&RIMTONGMT::EXMSEQ, &RIMTONGMT::CUSTCD, &RIMTONGMT::CUSTNM};
    struct Row {
        QString key[3];
        qint64 sum[std::size(sums)] = {};
        QString first[std::size(firsts)], last[std::size(lasts)];
    };
    std::vector<Row> rows;
    QHash<QString, size_t> at;
    for (size_t p = 0; p < parts.parts.size(); ++p) {
        const RIMTONGMT& r = *parts.parts[p];
        for (int i = 0; i < parts.counts[p]; ++i) {
            const QString id = (r.EXMSEQ.list()[i] + u'\x1f' + r.CUSTCD.list()[i]) + u'\x1f' + r.CUSTNM.list()[i] +
                               (r.CUSTNM.list()[i].isNull() ? u'\x1e' : u'\x1f');
            auto it = at.find(id);
            const bool added = it == at.end();
            if (added) {
                it = at.insert(id, rows.size());
                rows.emplace_back();
                for (size_t k = 0; k < std::size(keys); ++k)
                    rows.back().key[k] = (r.*keys[k]).list()[i];
            }
            Row& row = rows[*it];
            for (size_t k = 0; k < std::size(sums); ++k)
                row.sum[k] += (r.*sums[k]).list()[i].toLongLong();
            for (size_t k = 0; k < std::size(firsts); ++k) {
                row.first[k] =
                    added ? (r.*firsts[k]).list()[i] : tcntEdge(row.first[k], (r.*firsts[k]).list()[i], false);
                row.last[k] = added ? (r.*lasts[k]).list()[i] : tcntEdge(row.last[k], (r.*lasts[k]).list()[i], true);
            }
        }
    }
    if (rows.empty())
        return -1;
    // As the statement orders them: name (NULL last), workplace, round.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        for (int k : {2, 1, 0})
            if (const int c = db::compareNullLast(a.key[k], b.key[k]))
                return c < 0;
        return false;
    });
    const auto column = [&](auto value) {
        QStringList l;
        l.reserve(qsizetype(rows.size()));
        for (const Row& row : rows)
            l << value(row);
        return l;
    };
    for (size_t k = 0; k < std::size(keys); ++k)
        (this->*keys[k]).setList(column([k](const Row& row) { return row.key[k]; }));
    for (size_t k = 0; k < std::size(sums); ++k)
        (this->*sums[k]).setList(column([k](const Row& row) { return QString::number(row.sum[k]); }));
    for (size_t k = 0; k < std::size(firsts); ++k) {
        (this->*firsts[k]).setList(column([k](const Row& row) { return row.first[k]; }));
        (this->*lasts[k]).setList(column([k](const Row& row) { return row.last[k]; }));
    }
    return int(rows.size());
}

namespace {

// The order of the package counts by workplace name: name (NULL last ascending,
// first descending), then workplace, date, package name and package ascending.
auto tcntByWorkplace(bool descending)
{
    return [descending](const RIMTONGMT& a, int i, const RIMTONGMT& b, int j) {
        if (const int c = db::compareNullLast(a.CUSTNM.list()[i], b.CUSTNM.list()[j]))
            return descending ? c > 0 : c < 0;
        for (db::Field RIMTONGMT::*f : {&RIMTONGMT::CUSTCD, &RIMTONGMT::ORDDAT, &RIMTONGMT::PKGNME, &RIMTONGMT::PKGCOD})
            if (const int c = db::compareNullLast((a.*f).list()[i], (b.*f).list()[j]))
                return c < 0;
        return false;
    };
}

// The package counts of a part from its package lines r, one row each and unsorted
// (ORDDAT, CUSTCD, CUSTNM, PKGCOD, PKGNME, PATNUM), into `into` in the order of the
// sort key ("ORD" or "CST"; by date ascending for any other key): the groups and
// their distinct examinees by hashing, where SQLite's GROUP BY sorts every line of
// the period, a sort that outgrows the lines, and PostgreSQL's COUNT(DISTINCT)
// sorts them too. The rows, or -1.
int tcntCountPackageLines(RIMTONGMT& into, const db::ResultSet& r, const QString& sort, bool up)
{
    // A group: date, name, workplace, package name, package (NULL names apart from empty ones).
    struct Group {
        std::string_view key[5];
        bool noName[2];
        int examinees = 0;
        bool operator==(const Group& o) const
        {
            return std::equal(key, key + 5, o.key) && noName[0] == o.noName[0] && noName[1] == o.noName[1];
        }
    };
    struct GroupHash {
        size_t operator()(const Group& g) const
        {
            const std::hash<std::string_view> h;
            size_t v = g.noName[0] * 2 + g.noName[1];
            for (const std::string_view& k : g.key)
                v = v * 0x9E3779B97F4A7C15ULL ^ h(k);
            return v;
        }
    };
    std::unordered_map<Group, int, GroupHash> at;
    std::vector<Group> groups;
    // Each group's examinees, a few dozen lines: sorted and counted once read, where one
    // set of every line of the period outgrows the processor's caches.
    std::vector<std::vector<std::string_view>> examinees;
    // Lines of one group mostly come together, in the index's order: the last group is kept.
    int last = -1;
    for (int i = 0; i < r.rows; ++i) {
        Group g{{tcntText(r.utf8(0, i)), tcntText(r.utf8(2, i)), tcntText(r.utf8(1, i)), tcntText(r.utf8(4, i)),
                 tcntText(r.utf8(3, i))},
                {r.isNull(2, i), r.isNull(4, i)}};
        if (last < 0 || !(groups[size_t(last)] == g)) {
            const auto [it, added] = at.try_emplace(g, int(groups.size()));
            if (added) {
                groups.push_back(g);
                examinees.emplace_back();
            }
            last = it->second;
        }
        examinees[size_t(last)].push_back(tcntText(r.utf8(5, i)));
    }
    if (groups.empty())
        return -1;
    for (size_t k = 0; k < groups.size(); ++k) {
        std::vector<std::string_view>& e = examinees[k];
        std::sort(e.begin(), e.end());
        groups[k].examinees = int(std::unique(e.begin(), e.end()) - e.begin());
    }
    // Texts by their UTF-8 bytes, the code-point order of both engines; a NULL name
    // after every other ascending.
    const auto name = [](const Group& a, const Group& b, int k) {
        if (a.noName[k] != b.noName[k])
            return a.noName[k] ? 1 : -1;
        return a.key[2 * k + 1].compare(b.key[2 * k + 1]);
    };
    const auto rest = [&](const Group& a, const Group& b, std::initializer_list<int> keys) {
        for (const int k : keys)
            if (const int c = k == 1 || k == 3 ? name(a, b, k / 2) : a.key[k].compare(b.key[k]))
                return c < 0;
        return false;
    };
    const bool byName = sort == QLatin1String("CST");
    const bool descending = !up && (byName || sort == QLatin1String("ORD"));
    std::sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) {
        const int lead = byName ? 1 : 0;
        if (const int c = lead == 1 ? name(a, b, 0) : a.key[0].compare(b.key[0]))
            return descending ? c > 0 : c < 0;
        return byName ? rest(a, b, {2, 0, 3, 4}) : rest(a, b, {1, 2, 3, 4});
    });
    const auto column = [&](int k, int noName) {
        QStringList l;
        l.reserve(qsizetype(groups.size()));
        for (const Group& g : groups)
            l << (noName >= 0 && g.noName[noName] ? QString()
                                                  : QString::fromUtf8(g.key[k].data(), qsizetype(g.key[k].size())));
        return l;
    };
    into.ORDDAT.setList(column(0, -1));
    into.CUSTNM.setList(column(1, 0));
    into.CUSTCD.setList(column(2, -1));
    into.PKGNME.setList(column(3, 1));
    into.PKGCOD.setList(column(4, -1));
    QStringList counts;
    counts.reserve(qsizetype(groups.size()));
    for (const Group& g : groups)
        counts << QString::number(g.examinees);
    into.PATNUM.setList(std::move(counts));
    return int(groups.size());
}

}  // namespace

int RIMTONGMT::SelectPackageCountsByWorkplace(const TongFilter& f, const QString& status, const QString& sort,
                                              const QString& direction)
{
    // Every count is of one date, so a year is read in parts of it at once: joined
    // in date order, or merged in the order by workplace.
    const auto read = [&](RIMTONGMT& r, const QString& from, const QString& to) {
        TongFilter part = f;
        part.ORDDAT = from;
        part.ORDDT2 = to;
        Query q(Handling::None);
        // The lines themselves, on every engine, and the counts worked out from them
        // here (tcntCountPackageLines): what a count counts is this statement alone.
        // From the period's visits (by date, or by the workplace given) to their package
        // lines, packages and workplaces, in that order: a planner that started from the
        // few packages or workplaces would read the period's visits once for each.
        q << "SELECT A.ORDDAT, A.CUSTCD, E.CUSTNM, B.PKGCOD, C.PKGNME, A.PATNUM"
          << "  FROM " + reception::periodSource(q.d(), !part.CUSTCD.isEmpty()) +
                 " CROSS JOIN IMRESVPT B CROSS JOIN IMPAKGMT C CROSS JOIN IMCUSTMT E"
          << " WHERE A.PATNUM   > ' '";
        tcntCheckupLines(q, part);
        tcntPeriod(q, part);
        if (status.isEmpty())
            q << "   AND A.STATUS  <> 'C'";
        else
            q.opt(status, "   AND A.STATUS   = :STATUS");
        q.opt(part.CUSTCD, "   AND A.CUSTCD   = :CUSTCD");
        q << "   AND E.CUSTCD   = A.CUSTCD" << andVisitJoin("B", "A") << "   AND C.EXAMYY   = B.EXAMYY"
          << "   AND C.PKGCOD   = B.PKGCOD";
        q.open();
        return tcntCountPackageLines(r, q.result(), sort, direction == QLatin1String("A"));
    };
    const bool up = direction == QLatin1String("A");
    if (sort == QLatin1String("CST"))
        return db::readPeriodInPartsMerged(*this, f.ORDDAT, f.ORDDT2, read, tcntByWorkplace(!up));
    if (sort == QLatin1String("ORD"))
        return db::readPeriodInParts(*this, f.ORDDAT, f.ORDDT2, !up, read);
    return read(*this, f.ORDDAT, f.ORDDT2);
}

int RIMTONGMT::SelectExamineesOfPackage(const TongFilter& f, const QString& status, const QString& pkgcod,
                                        const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM, A.ORDDAT, C.RESNO, C.PATNME, C.DEPTNM"
      << "  FROM IMRESVMT A, IMRESVPT B, IMPATBAT C"
      << " WHERE A.PATNUM   > ' '";
    tcntCheckupLines(q, f);
    tcntPeriod(q, f);
    q << "   AND A.STATUS   = :STATUS"
      << "   AND A.CUSTCD   = :CUSTCD" << andVisitJoin("B", "A") << "   AND B.PKGCOD   = :PKGCOD"
      << "   AND C.PATNUM   = A.PATNUM";
    q.bind("STATUS", status).bind("CUSTCD", f.CUSTCD).bind("PKGCOD", pkgcod);
    tcntSort(q, sort, direction,
             {{"ORD", {"A.ORDDAT, C.PATNME, A.PATNUM", "A.ORDDAT DESC, C.PATNME, A.PATNUM"}},
              {"PNO", {"A.PATNUM, A.ORDDAT", "A.PATNUM DESC, A.ORDDAT"}},
              {"PNM", {"C.PATNME, A.PATNUM, A.ORDDAT", "C.PATNME DESC, A.PATNUM, A.ORDDAT"}},
              {"DPT", {"C.DEPTNM, C.PATNME, A.PATNUM, A.ORDDAT", "C.DEPTNM DESC, C.PATNME, A.PATNUM, A.ORDDAT"}}});
    return readList(q);
}

