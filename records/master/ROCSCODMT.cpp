/*
 * Reads coded value ranges from the database and answers the same questions again from memory. The
 * list statements share one head and differ in filter and order; the chart loads whole groups with
 * one statement and repeats those filters and orders in C++. A chart look-up by range or bound
 * goes through group(), which reads what is not loaded yet, then walks the rows in the order of
 * the list it stands for. A change to a filter, comparison or order on one side therefore needs
 * the same change on the other.
 */
#include "records/master/ROCSCODMT.h"
#include "records/master/MasterWrites.h"
#include <algorithm>
#include <limits>

using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(OCSCODMT, OCSCODMT_COLUMNS, db::Stamps::None, "GRPCOD, DTLCOD");

// Ends inside the WHERE clause, so callers may only append AND conditions and then an order. An
// empty dtltyp adds no condition.
static void listHead(Query& q, const QString& grpcod, const QString& dtltyp)
{
    q << "SELECT DISTINCT " + OCSCODMT.columnsExcept({"DTLNM2", "REMARK", "REMAK2"}, "A.") << "  FROM OCSCODMT A"
      << " WHERE A.GRPCOD   = :GRPCOD"
      << "   AND A.DTLCOD   > ' '";
    q.opt(dtltyp, "   AND A.DTLTYP   = :DTLTYP");
    q.bind("GRPCOD", grpcod);
}

int ROCSCODMT::SelectByKey(const QString& grpcod, const QString& dtlcod)
{
    Query q(Handling::None);
    q << OCSCODMT.selectExcept({"REMARK", "REMAK2"}) << "  FROM OCSCODMT";
    q.where({{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
    return readOne(q);
}

int ROCSCODMT::ListByValueRange(const QString& grpcod, const QString& dtltyp, const QString& value, const QString& sort)
{
    Query q(Handling::None);
    listHead(q, grpcod, dtltyp);
    // Compared as numbers: for bounds "9" and "20" the value 10 matches, though as text "10" sorts
    // before "9".
    if (!value.isEmpty()) {
        // A bound that is not a number reads as NULL: the row simply does not match,
        // where a plain cast would abort the whole statement.
        q << "   AND " + q.d().safeNumber("A.DTLCD2") + " <= :DTLCOD"
          << "   AND " + q.d().safeNumber("A.DTLCD3") + " >= :DTLCOD";
        q.bindNum("DTLCOD", value);
    }
    // FirstInRange copies the default order, by code; the NME order has no counterpart in the
    // chart.
    q.orderBy(sort, {{"NME", "A.DTLNME, A.DTLCOD"}}, "A.DTLCOD");
    return readList(q);
}

int ROCSCODMT::ListByBoundValue(const QString& grpcod, const QString& dtltyp, const QString& value,
                                const QString& selector)
{
    Query q(Handling::None);
    listHead(q, grpcod, dtltyp);
    // Text equality, so "20" does not find a bound stored as "20.0".
    q.opt(value, selector == "CD2" ? "   AND A.DTLCD2   = :DTLCOD" : "   AND A.DTLCD3   = :DTLCOD");
    q.orderBy("A.DTLCD2, A.DTLCOD");
    return readList(q);
}

namespace {

// The rows of a chart's groups: every row with a code (DTLCOD > ' ') as the lists
// give them, ordered by group, DTLCD2 and DTLCOD, with LOWNUM and HIGHNUM the bounds
// DTLCD2 and DTLCD3 as the range list reads them as numbers (empty when none).
class ChartRows : public OCSCODMTRecord {
public:
    QVS_FIELD(LOWNUM);
    QVS_FIELD(HIGHNUM);
    int ListGroups(const QStringList& groups);
};

int ChartRows::ListGroups(const QStringList& groups)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // LOWNUM and HIGHNUM derive from columns already selected, so they do not split rows that
    // DISTINCT merges in the lists.
    q << "SELECT DISTINCT " + OCSCODMT.columnsExcept({"DTLNM2", "REMARK", "REMAK2"}, "A.") + ","
      << "       " + d.safeNumber("A.DTLCD2") + " AS LOWNUM, " + d.safeNumber("A.DTLCD3") + " AS HIGHNUM"
      << "  FROM OCSCODMT A";
    q << " WHERE A.GRPCOD   IN (" + q.bindList("GRPCOD_", groups) + ")"
      << "   AND A.DTLCOD   > ' '";
    // Within a group this is the order of ListByBoundValue, and read() keeps it; FirstWithBound
    // depends on that.
    q.orderBy("A.GRPCOD, A.DTLCD2, A.DTLCOD");
    return readList(q);
}

// A number as an engine writes it ("20.0", "1.5e+30", "Inf"); none for NULL.
std::optional<double> rocscodNumber(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double d = text.toDouble(&ok);
    if (ok)
        return d;
    // An infinite bound must stay a number: with a high of infinity the row still contains every
    // finite value from its low upwards, whereas nullopt would make it match nothing.
    const QString t = text.toLower();
    if (t == u"inf" || t == u"infinity" || t == u"+inf")
        return std::numeric_limits<double>::infinity();
    if (t == u"-inf" || t == u"-infinity")
        return -std::numeric_limits<double>::infinity();
    return std::nullopt;
}

// Whether a text sorts after a blank as the statements compare texts (byte order).
bool rocscodCoded(const QString& text) { return text.toUtf8() > QByteArrayLiteral(" "); }

}  // namespace

void OCSCODMTChart::read(const QStringList& names)
{
    ChartRows r;
    const int n = r.ListGroups(names);
    // Gives every requested name an entry, even one without rows, so group() finds it afterwards
    // and does not send the statement again.
    for (const QString& g : names)
        groups_[g];
    for (int i = 0; i < n; ++i) {
        Group& g = groups_[r.GRPCOD.at(i)];
        g.lines.push_back({.DTLCOD = r.DTLCOD.at(i),
                           .DTLTYP = r.DTLTYP.at(i),
                           .DTLCD2 = r.DTLCD2.at(i),
                           .DTLCD3 = r.DTLCD3.at(i),
                           .VALUE1 = r.VALUE1.at(i),
                           .VALUE2 = r.VALUE2.at(i),
                           .VALUE3 = r.VALUE3.at(i),
                           .VALUE4 = r.VALUE4.at(i),
                           .VALUE5 = r.VALUE5.at(i),
                           .DTLNME = r.DTLNME.at(i)});
        g.low.push_back(rocscodNumber(r.LOWNUM.at(i)));
        g.high.push_back(rocscodNumber(r.HIGHNUM.at(i)));
    }
    for (const QString& name : names) {
        Group& g = groups_[name];
        // The codes are unique in a group and compared as bytes, as the engines order them.
        std::vector<QByteArray> codes;
        for (const Line& l : g.lines)
            codes.push_back(l.DTLCOD.toUtf8());
        g.byCode.resize(g.lines.size());
        for (size_t i = 0; i < g.byCode.size(); ++i)
            g.byCode[i] = i;
        // Sorts indexes and leaves the lines in bound order: codes B, A, C in lines give byCode 1,
        // 0, 2.
        std::stable_sort(g.byCode.begin(), g.byCode.end(), [&](size_t a, size_t b) { return codes[a] < codes[b]; });
    }
}

// Reads on demand: the first call takes all pending names plus the one asked for, later calls read
// a single unknown group. Map entries do not move when others are added, so Line pointers handed
// out earlier stay usable while the chart lives.
OCSCODMTChart::Group& OCSCODMTChart::group(const QString& GRPCOD)
{
    if (!pending_.isEmpty()) {
        QStringList names = pending_;
        if (!names.contains(GRPCOD))
            names << GRPCOD;
        pending_.clear();
        read(names);
    }
    auto it = groups_.find(GRPCOD);
    if (it == groups_.end()) {
        read({GRPCOD});
        it = groups_.find(GRPCOD);
    }
    return it->second;
}

const OCSCODMTChart::Line* OCSCODMTChart::FirstInRange(const QString& GRPCOD, const QString& DTLTYP,
                                                       const QString& value)
{
    const Group& g = group(GRPCOD);
    // Stays empty without a value, which switches the range test off; the first row by code that
    // passes the type filter is then returned.
    std::optional<double> v;
    if (!value.isEmpty())
        v = db::Value::numeric(value.trimmed(), QStringLiteral("DTLCOD")).number;
    // Code order decides between overlapping ranges: with code 01 for 0 to 20 and 02 for 20 to 30,
    // the value 20 gives 01.
    for (size_t i : g.byCode) {
        const Line& l = g.lines[i];
        if (!DTLTYP.isEmpty() && l.DTLTYP != DTLTYP)
            continue;
        // A bound without a number fails the test, as NULL does in the statement.
        if (v && !(g.low[i] && *g.low[i] <= *v && g.high[i] && *g.high[i] >= *v))
            continue;
        return &l;
    }
    return nullptr;
}

const OCSCODMTChart::Line* OCSCODMTChart::FirstWithBound(const QString& GRPCOD, const QString& DTLTYP,
                                                         const QString& value, const QString& selector)
{
    const Group& g = group(GRPCOD);
    const bool low = selector == QLatin1String("CD2");
    for (const Line& l : g.lines) {
        if (!DTLTYP.isEmpty() && l.DTLTYP != DTLTYP)
            continue;
        if (!value.isEmpty() && (low ? l.DTLCD2 : l.DTLCD3) != value)
            continue;
        return &l;
    }
    return nullptr;
}

const OCSCODMTChart::Line* OCSCODMTChart::ByKey(const QString& GRPCOD, const QString& DTLCOD)
{
    if (DTLCOD.isEmpty() || GRPCOD.isEmpty())
        return nullptr;
    if (!rocscodCoded(DTLCOD)) {
        // A code the group read leaves out: read by its key.
        const QString key = GRPCOD + u'\x1f' + DTLCOD;
        auto it = keyed_.find(key);
        if (it == keyed_.end()) {
            ROCSCODMT r;
            // Stays empty when no row is found and is stored all the same, so a missing key is
            // queried once.
            std::optional<Line> line;
            if (r.SelectByKey(GRPCOD, DTLCOD) > 0)
                line = Line{.DTLCOD = r.DTLCOD.text(),
                            .DTLTYP = r.DTLTYP.text(),
                            .DTLCD2 = r.DTLCD2.text(),
                            .DTLCD3 = r.DTLCD3.text(),
                            .VALUE1 = r.VALUE1.text(),
                            .VALUE2 = r.VALUE2.text(),
                            .VALUE3 = r.VALUE3.text(),
                            .VALUE4 = r.VALUE4.text(),
                            .VALUE5 = r.VALUE5.text(),
                            .DTLNME = r.DTLNME.text()};
            it = keyed_.emplace(key, line).first;
        }
        return it->second ? &*it->second : nullptr;
    }
    const Group& g = group(GRPCOD);
    for (const Line& l : g.lines)
        if (l.DTLCOD == DTLCOD)
            return &l;
    return nullptr;
}

QString ReadTextOCSCODMT(const QString& grpcod, const QString& dtlcod, const QString& selector, const QString& place)
{
    // The column name comes from these literals and not from the selector, so no other column can
    // be asked for.
    const char* column = selector == QLatin1String("TXT1")   ? "REMARK"
                         : selector == QLatin1String("TXT2") ? "REMAK2"
                                                             : nullptr;
    if (!column)
        return {};
    return master::readText(Handling::DODN, place, "OCSCODMT", column, {{"GRPCOD", grpcod}, {"DTLCOD", dtlcod}});
}
