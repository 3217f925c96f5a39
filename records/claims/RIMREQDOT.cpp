// The cancer-claim sums: one aggregate statement each, amounts summed in tenths
// and written exactly, truncated once on the final sum where asked.
#include "records/claims/RIMREQDOT.h"
#include <QStringList>
#include <algorithm>
#include <vector>
#include "records/claims/ClaimStatements.h"

using db::Handling;
using db::Query;

namespace {

// ---- Header sums --------------------------------------------------------------

// The cancer type of visit A: the first kind of 1 to 4 of share type "3" ("3k"),
// else the first kind of 1 to 5 of type "2" ("2k"); the health centre's by "2" only.
QString cancerType(bool healthCentre)
{
    QString out = QStringLiteral("CASE");
    if (!healthCentre)
        for (int k = 1; k <= 4; ++k)
            out += QStringLiteral(" WHEN A.CANTP%1 = '3' THEN '3%1'").arg(k);
    for (int k = 1; k <= 5; ++k)
        out += QStringLiteral(" WHEN A.CANTP%1 = '2' THEN '2%1'").arg(k);
    return out + QStringLiteral(" END");
}

// The health centre's visits: a code not all blanks, HEALTP other than "Y", an
// empty one counting as "N".
QString healthCentreVisits(const db::Dialect& d)
{
    return QStringLiteral("   AND LTRIM(A.HEALCD) > ' ' AND %1 <> 'Y'")
        .arg(d.nvl(QStringLiteral("A.HEALTP"), QStringLiteral("'N'")));
}

void headerStatement(Query& q, bool healthCentre)
{
    // The share of a line of type H.CANTYP in tenths: a health-centre visit by
    // HEALTP ("Y" full), any other by the type's class ("3" nine tenths).
    const QString share = QStringLiteral(
        "CASE WHEN LTRIM(H.HEALCD) > ' ' THEN CASE WHEN H.HEALTP = 'Y' THEN 10 ELSE 9 END"
        " WHEN H.CANTYP LIKE '3%' THEN 9 ELSE 10 END");
    QStringList inner, outer, amounts;
    for (int k = 1; k <= 5; ++k) {
        struct Pair {
            int share;
            QString when;
        };
        std::vector<Pair> kindPairs;
        if (healthCentre) {
            kindPairs.push_back({1, QStringLiteral("H.CANTYP = '2%1'").arg(k)});
        } else {
            const QString types = QStringLiteral("H.CANTYP IN ('3%1', '2%1')").arg(k);
            kindPairs.push_back({10, QStringLiteral("%1 AND %2 = 10").arg(types, share)});
            kindPairs.push_back({9, QStringLiteral("%1 AND %2 = 9").arg(types, share)});
        }
        for (size_t i = 0; i < kindPairs.size(); ++i) {
            const QString n = QString::number(k * 100 + 11 + int(i));
            inner << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS CNT%2").arg(kindPairs[i].when, n)
                  << QStringLiteral("CASE WHEN %1 THEN SUM(H.INSAMT * %2) ELSE 0 END AS AMT%3")
                         .arg(kindPairs[i].when)
                         .arg(kindPairs[i].share)
                         .arg(n);
            outer << QStringLiteral("SUM(G.CNT%1) AS CNT%1").arg(n) << QStringLiteral("SUM(G.AMT%1) AS AMT%1").arg(n);
            amounts << QStringLiteral("G.AMT%1").arg(n);
        }
    }
    q << "SELECT COUNT(DISTINCT G.PATNUM) AS CNT101, SUM(" + amounts.join(QStringLiteral(" + ")) + ") AS AMT101,"
      << "       " + outer.join(QStringLiteral(", "))
      << "  FROM (SELECT H.PATNUM, " + inner.join(QStringLiteral(",\n               "))
      << "          FROM (SELECT L.PATNUM, A.HEALCD, A.HEALTP, " + cancerType(healthCentre) + " AS CANTYP, M.INSAMT"
      << "                " + claims::unitLinesFrom("URQNUM")
      << "                  JOIN QVSITEMT M ON M.EXAMYY = A.EXAMYY AND M.EXMCOD = 'Y1012'"
      << "                 WHERE L.REQKND = :REQKND AND L.REQNUM = :REQNUM AND L.URQNUM = :URQNUM"
      << (healthCentre ? "              " + healthCentreVisits(q.d()) : QString()) << "               ) H"
      << "         WHERE H.CANTYP IS NOT NULL"
      << (healthCentre ? QStringLiteral("         GROUP BY H.PATNUM, H.CANTYP")
                       : QStringLiteral("         GROUP BY H.PATNUM, H.CANTYP, H.HEALCD, H.HEALTP"))
      << "       ) G";
}

// ---- Examinee sums --------------------------------------------------------------

// One section of the examinee sums: the item rows in use of the section's codes
// of the first-round visits whose kind column (none for "Y1012" alone) is not
// "1", the tier items on their two conditions, each row's amount in tenths: its
// price (the master's, or a tier item's fixed price where the section takes it)
// times the section's factor.
struct Section {
    const char* cantp;
    QStringList codes;
    const char* companion;  // tier items: their companion item
    bool fixedPrices;
    QString factor;
};

const QStringList kStomachItems = {"HA010", "SE7611"};
const QStringList kColonItems = {"LD15B0651", "HA032", "E7680"};
const QStringList kBreastItems = {"G2702BT"};
const QStringList kCervixItems = {"C5920A"};
const QStringList kLiverItems = {"L0GB2580", "C4802", "NC4802", "C4872", "NC4872", "US02", "NC4212"};
const QStringList kLiverHealthCentreItems = {"US02", "NC4212"};

QStringList tierCodes(const char* companion)
{
    QStringList out{QLatin1String(companion)};
    for (const claims::TierItem& t : claims::kTierItems)
        out << QLatin1String(t.code);
    return out;
}
QStringList withY1012(const QStringList& codes, bool y1012)
{
    return y1012 ? QStringList{QStringLiteral("Y1012")} + codes : codes;
}

// CNT101, the examinees with a row of a priced group of P. SQLite and PostgreSQL
// test a row by an IN over the groups, which they gather once; Transact-SQL has
// no row values and no subquery in an aggregate, so the other engines test each
// row by EXISTS.
QString examineeCount(const Query& q)
{
    if (q.engine() == db::Engine::SQLite || q.engine() == db::Engine::PostgreSQL)
        return QStringLiteral(
            "SELECT (SELECT COUNT(DISTINCT CASE WHEN (Z.EXAMYY, Z.EXMCOD) IN (SELECT P.EXAMYY, P.EXMCOD FROM P)\n"
            "                               THEN Z.PATNUM END)\n"
            "          FROM Z WHERE Z.F IS NOT NULL) AS CNT101,");
    return QStringLiteral(
               "SELECT (SELECT COUNT(*) FROM (SELECT Z.PATNUM FROM Z WHERE Z.F IS NOT NULL\n"
               "                                AND EXISTS (%1 FROM P WHERE P.EXAMYY = Z.EXAMYY AND P.EXMCOD = Z.EXMCOD)\n"
               "                              GROUP BY Z.PATNUM) X) AS CNT101,")
        .arg(q.d().existsSelect());
}

// The sections are one pass over the unit's lines, visits and item rows, as in
// a union of the sections: each item row Z is taken with F, the sum of the
// factors of the sections whose codes hold it and whose conditions it meets
// (NULL where it meets none; 0 is a row taken), and its fixed price where its
// sections take one. The sections of one code are tested in a chain, each
// condition once (those all of them share first): the first met adds those after
// it that are met. The rows are priced as groups P of a year and item, so the
// master is read once a group, not once a row; an examinee counts with a row of
// a priced group (examineeCount). The plan is the lines', visits' and items'
// alone, whatever the engine estimates.
void examineeStatement(Query& q, const std::vector<Section>& sections, bool truncate, const QString& urqnum,
                       const QString& patnum)
{
    const db::Dialect& d = q.d();
    std::vector<QStringList> conditions;  // per section, the conditions it holds a row to
    QStringList codes;                    // every code once, in the sections' order
    for (const Section& s : sections) {
        QStringList own;
        if (s.cantp)
            own << QStringLiteral("A.%1 <> '1'").arg(QLatin1String(s.cantp));
        if (s.companion)
            own << claims::tierAdded(d) << claims::companionOnVisit(d, s.companion);
        conditions.push_back(own);
        for (const QString& c : s.codes)
            if (!codes.contains(c))
                codes << c;
    }
    // The codes grouped by the sections that hold them, in the order first met.
    std::vector<std::pair<std::vector<size_t>, QStringList>> groups;
    for (const QString& c : codes) {
        std::vector<size_t> of;
        for (size_t k = 0; k < sections.size(); ++k)
            if (sections[k].codes.contains(c))
                of.push_back(k);
        auto g = std::find_if(groups.begin(), groups.end(), [&](const auto& x) { return x.first == of; });
        if (g == groups.end())
            g = groups.insert(groups.end(), {of, {}});
        g->second << "'" + c + "'";
    }
    QString factor = QStringLiteral("CASE");
    QStringList fixedCodes;  // a row has one price: the sections of a code take the same
    for (const auto& [of, groupCodes] : groups) {
        QStringList shared = conditions[of[0]];
        for (size_t k : of) {
            shared.removeIf([&](const QString& c) { return !conditions[k].contains(c); });
            Q_ASSERT(sections[k].fixedPrices == sections[of[0]].fixedPrices);
        }
        if (sections[of[0]].fixedPrices)
            fixedCodes << groupCodes;
        std::vector<QString> rest;
        for (size_t k : of) {
            QStringList own = conditions[k];
            own.removeIf([&](const QString& c) { return shared.contains(c); });
            rest.push_back(own.join(QStringLiteral(" AND ")));
        }
        QString chain;
        for (size_t i = 0; i < of.size(); ++i) {
            QString sum = "(" + sections[of[i]].factor + ")";
            for (size_t j = i + 1; j < of.size(); ++j)
                sum += rest[j].isEmpty()
                           ? " + (" + sections[of[j]].factor + ")"
                           : " + CASE WHEN " + rest[j] + " THEN " + sections[of[j]].factor + " ELSE 0 END";
            if (rest[i].isEmpty()) {
                chain = i == 0 ? sum : chain + " ELSE " + sum + " END";
                break;
            }
            chain += (i == 0 ? "CASE WHEN " : " WHEN ") + rest[i] + " THEN " + sum;
            if (i + 1 == of.size())
                chain += QStringLiteral(" END");
        }
        if (!shared.isEmpty())
            chain = "CASE WHEN " + shared.join(QStringLiteral(" AND ")) + " THEN " + chain + " END";
        factor += " WHEN B.EXMCOD IN (" + groupCodes.join(QStringLiteral(", ")) + ") THEN " + chain;
    }
    factor += QStringLiteral(" END");
    const QString fixed = fixedCodes.isEmpty() ? d.castInteger(QStringLiteral("NULL"))
                                               : "CASE WHEN B.EXMCOD IN (" + fixedCodes.join(QStringLiteral(", ")) +
                                                     ") THEN " + claims::tierFixedPrice() + " END";
    QStringList quoted;
    for (const QString& c : codes)
        quoted << "'" + c + "'";
    // Each row's factor is worked out once, apart from the test that it is taken.
    q << "  WITH " + d.materializedAs(QStringLiteral("Z"))
      << "       (SELECT L.PATNUM, B.EXAMYY, B.EXMCOD, " + fixed + " AS FIXED, " + factor + " AS F" +
             claims::unitLinesFrom("URQNUM")
      << "          JOIN IMEXAMMT B ON " + visitJoin("B", "A", VisitJoin::Day) + " AND B.USETYP = 'Y'" +
             " AND B.EXMCOD IN (" + quoted.join(QStringLiteral(", ")) + ")"
      << "         WHERE L.REQKND = :REQKND AND L.REQNUM = :REQNUM AND L.EXMSEQ = '1'";
    q.opt(urqnum, "           AND L.URQNUM = :URQNUM");
    q.opt(patnum, "           AND L.PATNUM = :PATNUM");
    const QString total = QStringLiteral("SUM(P.AMT)");
    q << "       ),"
      << "       " + d.materializedAs(QStringLiteral("P"))
      << "       (SELECT Y.EXAMYY, Y.EXMCOD, " + d.nvl(QStringLiteral("Y.FIXED"), QStringLiteral("M.INSAMT")) +
             " * Y.F AS AMT"
      << "          FROM (SELECT Z.EXAMYY, Z.EXMCOD, Z.FIXED, SUM(Z.F) AS F FROM Z WHERE Z.F IS NOT NULL"
      << "                 GROUP BY Z.EXAMYY, Z.EXMCOD, Z.FIXED) Y"
      << "          JOIN QVSITEMT M ON M.EXAMYY = Y.EXAMYY AND M.EXMCOD = Y.EXMCOD)"
      << examineeCount(q)
      << "       " + (truncate ? d.truncateToMultiple(total, "100") : total) + " AS AMT101"
      << "  FROM P";
}

enum class Sums { Claim, HealthCentre, Totals };

// The sections of each sum, "Y1012" in each examination section when asked.
std::vector<Section> sectionsOf(Sums sums, bool y1012)
{
    std::vector<Section> out;
    auto add = [&](const char* cantp, const QStringList& codes, const char* companion) {
        const bool cervix = qstrcmp(cantp, "CANTP5") == 0;
        bool fixedPrices = companion != nullptr;
        QString factor;
        switch (sums) {
            case Sums::Claim:  // the share rule, the cervix in full
                factor = cervix ? QStringLiteral("10") : claims::shareTenths(cantp);
                break;
            case Sums::HealthCentre:
                factor = QStringLiteral("CASE WHEN A.HEALTP = 'Y' THEN 0 ELSE 1 END");
                break;
            case Sums::Totals:
                // Tier items at their fixed prices only with "Y1012" in the sections.
                fixedPrices = fixedPrices && y1012;
                factor = cervix ? QStringLiteral("10")
                                : QStringLiteral("CASE WHEN A.%1 = '2' THEN 10 ELSE 9 END").arg(QLatin1String(cantp));
                break;
        }
        out.push_back({.cantp = cantp,
                       .codes = companion ? codes : withY1012(codes, y1012),
                       .companion = companion,
                       .fixedPrices = fixedPrices,
                       .factor = factor});
    };
    if (sums == Sums::Totals && !y1012)
        out.push_back({.cantp = nullptr,
                       .codes = {QStringLiteral("Y1012")},
                       .companion = nullptr,
                       .fixedPrices = false,
                       .factor = QStringLiteral("CASE WHEN '3' IN (A.CANTP1, A.CANTP2, A.CANTP3, A.CANTP4, A.CANTP5)"
                                                " THEN 9 ELSE 10 END")});
    add("CANTP1", kStomachItems, nullptr);
    add("CANTP1", tierCodes("L757639"), "L757639");
    add("CANTP4", sums == Sums::HealthCentre ? kLiverHealthCentreItems : kLiverItems, nullptr);
    add("CANTP3", kColonItems, nullptr);
    add("CANTP3", tierCodes("L757669"), "L757669");
    add("CANTP2", kBreastItems, nullptr);
    if (sums != Sums::HealthCentre)
        add("CANTP5", kCervixItems, nullptr);
    return out;
}

}  // namespace

int RIMREQDOT::SumUnitHeader(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString&)
{
    Query q(Handling::None);
    headerStatement(q, false);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
    return readSums(q);
}

int RIMREQDOT::SumUnitHealthCentreHeader(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                         const QString&)
{
    Query q(Handling::None);
    headerStatement(q, true);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
    return readSums(q);
}

int RIMREQDOT::SumExamineeClaim(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                const QString& patnum, const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::Claim, false), false, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::SumExamineeClaimWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                         const QString& patnum, const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::Claim, true), true, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::SumExamineeHealthCentreShare(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                            const QString& patnum, const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::HealthCentre, false), true, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::SumExamineeHealthCentreShareWithY1012(const QString& reqknd, const QString& reqnum,
                                                     const QString& urqnum, const QString& patnum, const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::HealthCentre, true), true, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::SumUnitTotals(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& patnum,
                             const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::Totals, false), true, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::SumUnitTotalsWithY1012(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                      const QString& patnum, const QString&)
{
    Query q(Handling::None);
    examineeStatement(q, sectionsOf(Sums::Totals, true), true, urqnum, patnum);
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readSums(q);
}

int RIMREQDOT::readSums(Query& q)
{
    const int n = readList(q);
    if (n >= 1)
        claims::amountsAsDecimals(*this, q.result().names, 1);
    return n;
}
