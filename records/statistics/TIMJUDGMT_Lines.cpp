// Judgement lines of one examinee over the first examination and the rounds
// that followed it: one row per line, the first examination's in the first set
// of columns, the others' in the second, told apart by the group code.
#include "records/statistics/StatisticsSql.h"
#include "records/statistics/TIMJUDGMT.h"
#include "records/visit/VisitKey.h"
#include <functional>
#include <string_view>
#include <vector>

using db::Handling;
using db::Query;

namespace {

// The two sets run in parallel: entry i of each names the same column of A, under its
// first-examination name and its later-round name. Both loops over them stop at a fixed 7, so a
// further column needs an entry in each set and both bounds raised.
const char* const kFirstSet[] = {"JUGTYP", "JUGCOD", "JUGNME", "JUGTXT", "WOKCOD", "MANCOD", "DISCOD"};
const char* const kSecondSet[] = {"JUGTP2", "JUGCD2", "JUGNM2", "JUGTX2", "WOKCD2", "MANCD2", "DISCD2"};

// One SELECT of the UNION ALL. In the keyed form the date comes from K.ORDDAT and dateParam is not
// read.
struct LineBranch {
    const char* round;      // "1", "2", "3"
    const char* dateParam;  // ORDDAT, ORDDT2, ORDDT3
    bool lifeTransition = false;  // IMJUDG7T rows: no master, no codes of their own
    // RELCOD is written as NULL, so the lines of this branch are grouped without regard to their
    // related disease.
    bool emptyRelation = false;
};

struct LineQuery {
    // Whole lines of SQL placed among the AND conditions, so each must start with AND; a :EXMKND
    // in them has to be bound by the calling method.
    QString kindLine;               // the kind and package lines of an IMJUDGMT branch
    QStringList extraLines;         // further lines of every IMJUDGMT branch
    bool leaveOutAB = false;        // types "A" and "B" left out (IMJUDG7T rows too)
    bool recheckRule = false;
    bool recheckRuleFirstOnly = false;  // the life-transition form: first branch, "R"/"R2"
    // When false, GRPTYP is only left out of the outer column list; the rows are still grouped and
    // ordered by it.
    bool groupColumn = true;
    bool keyed = false;  // the examinees of the row source K, each with its own dates
};

// Writes one branch. UNION ALL matches columns by position, so every branch yields the same
// columns in the same order and fills what it lacks with NULL.
void branch(Query& q, const LineQuery& lq, const LineBranch& b, bool ruleHere)
{
    const QString none = q.d().castText("NULL");
    const bool first = QLatin1String(b.round) == QLatin1String("1");
    QStringList cols;
    if (lq.keyed)
        cols << QStringLiteral("K.KEYNUM AS KEYNUM");
    cols << (b.emptyRelation || b.lifeTransition ? none : QStringLiteral("A.RELCOD")) + " AS RELCOD";
    // A first-examination line of type "C1" gets group "1", one of type "R2" gets "4"; later
    // rounds get their own number. Within a related disease the re-examination lines therefore
    // sort after rounds 2 and 3.
    cols << (first ? QStringLiteral("CASE WHEN %1 = 'R' THEN '4' ELSE '1' END")
                         .arg(q.d().substr("A.JUGTYP", "1", "1"))
                   : QStringLiteral("'%1'").arg(QLatin1String(b.round))) +
                " AS GRPTYP";
    cols << "A.EXMSEQ";
    for (int i = 0; i < 7; ++i) {
        const QString src = QLatin1String(kFirstSet[i]);
        // Life-transition rows supply only these four columns. With RELCOD and both code columns
        // NULL, those of one examinee fall into a single group outside; SelectSecondJudgements7
        // lists them one by one.
        const bool has = !b.lifeTransition || src == QLatin1String("JUGTYP") || src == QLatin1String("JUGNME") ||
                         src == QLatin1String("MANCOD") || src == QLatin1String("DISCOD");
        const QString value = has ? "A." + src : none;
        cols << (first ? value : none) + " AS " + kFirstSet[i];
        cols << (first ? none : value) + " AS " + kSecondSet[i];
    }
    q << "        SELECT " + cols.join(QStringLiteral(", "))
      << QStringLiteral("          FROM %1%2")
             .arg(lq.keyed ? "K CROSS JOIN " : "",
                  b.lifeTransition ? "IMJUDG7T A"
                  : lq.keyed       ? "IMJUDGMT A CROSS JOIN IMJUDGPT B"
                                   : "IMJUDGMT A, IMJUDGPT B")
      << (lq.keyed ? QStringLiteral("         WHERE K.ROUND    = '%1'").arg(QLatin1String(b.round))
                   : QStringLiteral("         WHERE A.PATNUM   = :PATNUM"));
    if (lq.keyed)
        q << "           AND A.PATNUM   = K.PATNUM";
    // kindLine is not used here, so the package type asked for does not narrow the life-transition
    // rows; they only need a kind that is not blank.
    if (b.lifeTransition)
        q << "           AND A.EXMKND   > ' '";
    else
        q << lq.kindLine;
    // Keyed, the round and date are the key row's, so that every engine goes from
    // the keys to the lines.
    if (lq.keyed)
        q << "           AND A.EXMSEQ   = K.ROUND"
          << "           AND A.ORDDAT   = K.ORDDAT";
    else
        q << QStringLiteral("           AND A.EXMSEQ   = '%1'").arg(QLatin1String(b.round))
          << QStringLiteral("           AND A.ORDDAT   = :%1").arg(QLatin1String(b.dateParam));
    if (!b.lifeTransition)
        for (const QString& l : lq.extraLines)
            q << l;
    if (lq.leaveOutAB)
        q << "           AND A.JUGTYP NOT IN ('A', 'B')";
    if (ruleHere) {
        // A re-examination line stays only with a remark (blanks count as one).
        const QString r = q.d().substr("A.JUGTYP", "1", "1");
        // The general form tests the first character, so "R", "R1" and "R2" all need a remark. The
        // first-only form names "R" and "R2": an "R1" line passes its NOT IN and stays without
        // one.
        QString rule = lq.recheckRuleFirstOnly
            ? QStringLiteral("(A.JUGTYP NOT IN ('R', 'R2') OR (%1 = 'R' AND %2))").arg(r, q.d().notEmpty("A.REMARK"))
            : QStringLiteral("(%1 <> 'R' OR %2)").arg(r, q.d().notEmpty("A.REMARK"));
        // One statement serves examinees with and without later rounds, so the choice is made per
        // key row: an empty LATER makes the condition true and the line stays whatever its type.
        if (lq.keyed)  // where a later round follows for that examinee
            rule = QStringLiteral("(%1 OR %2)").arg(q.d().isEmpty("K.LATER"), rule);
        q << "           AND " + rule;
    }
    // B only selects: a line whose code has no row marked "Y" drops out. None of B's columns are
    // read, and lines repeated by the join are folded by the outer GROUP BY.
    if (!b.lifeTransition)
        q << "           AND B.JUGCOD   = A.JUGCOD"
          << "           AND B.SELTYP   = 'Y'";
}

// Wraps the branches in one derived table Z, folds it to one row per group and codes, and returns
// what the read function returns. Values may be bound before this call, since they go by name.
int judgementLines(db::Record& rec, Query& q, const LineQuery& lq, const std::vector<LineBranch>& branches,
                   const std::function<int(Query&)>& read)
{
    QStringList outer;
    if (lq.keyed)
        outer << "Z.KEYNUM";
    outer << "Z.RELCOD";
    if (lq.groupColumn)
        outer << "Z.GRPTYP";
    // GRPTYP already fixes the round within a group ("1" and "4" are both round 1), so MAX only
    // satisfies the grouping.
    outer << "MAX(Z.EXMSEQ) AS EXMSEQ";
    for (int i = 0; i < 7; ++i) {
        const QString a = QLatin1String(kFirstSet[i]), b = QLatin1String(kSecondSet[i]);
        // The two code columns are grouping columns and can be read plainly; the others need an
        // aggregate, and each MAX is taken on its own column.
        outer << (a == QLatin1String("JUGCOD") ? "Z.JUGCOD" : "MAX(Z." + a + ") AS " + a);
        outer << (b == QLatin1String("JUGCD2") ? "Z.JUGCD2" : "MAX(Z." + b + ") AS " + b);
    }
    q << "SELECT " + outer.join(QStringLiteral(", ")) << "  FROM (";
    for (size_t i = 0; i < branches.size(); ++i) {
        if (i > 0)
            q << "         UNION ALL";
        // Unkeyed, a branch exists only for a round with a date, so a next branch means a later
        // round: with ORDDT2 empty and ORDDT3 given, the branches are 1 and 3, and round 1 counts
        // as followed. Keyed, all branches are written, so rounds 1 and 2 may be followed and
        // K.LATER decides.
        const bool followed = lq.keyed ? std::string_view(branches[i].round) != "3"
                                       : i + 1 < branches.size() && !branches[i + 1].lifeTransition;
        const bool ruleHere =
            lq.recheckRule && (lq.recheckRuleFirstOnly ? i == 0 && branches.size() > 1 : followed);
        branch(q, lq, branches[i], ruleHere);
    }
    // KEYNUM leads both the grouping and the order; without it, equal codes of two examinees would
    // merge into one row.
    const QString keyed = lq.keyed ? QStringLiteral("Z.KEYNUM, ") : QString();
    q << "       ) Z"
      << " GROUP BY " + keyed + "Z.RELCOD, Z.GRPTYP, Z.JUGCOD, Z.JUGCD2";
    q << q.d().orderBy(keyed + "Z.RELCOD, Z.GRPTYP, Z.JUGCOD, Z.JUGCD2");
    (void)rec;
    return read(q);
}

// Rounds must stay in ascending order, as judgementLines takes the next branch for a later round.
// The first is present even when its date is empty.
std::vector<LineBranch> rounds(const QString& orddt2, const QString& orddt3)
{
    std::vector<LineBranch> out{{.round = "1", .dateParam = "ORDDAT"}};
    if (!orddt2.isEmpty())
        out.push_back({.round = "2", .dateParam = "ORDDT2"});
    if (!orddt3.isEmpty())
        out.push_back({.round = "3", .dateParam = "ORDDT3"});
    return out;
}

// Tests the same dates as rounds, so each date parameter written into the text gets its value;
// change the two together.
void bindDates(Query& q, const QString& patnum, const QString& orddat, const QString& orddt2, const QString& orddt3)
{
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat);
    if (!orddt2.isEmpty())
        q.bind("ORDDT2", orddt2);
    if (!orddt3.isEmpty())
        q.bind("ORDDT3", orddt3);
}

}  // namespace

int TIMJUDGMT::SelectJudgementsOfExaminee(const QString& patnum, const QString& exmknd, const QString&,
                                          const QString& orddat, const QString& orddt2, const QString& orddt3,
                                          const QString& sw)
{
    Query q(Handling::None);
    LineQuery lq;
    lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '\n           AND A.PKGTYP   = :EXMKND");
    // Any text that is not empty switches both on, "0" included.
    lq.leaveOutAB = lq.recheckRule = !sw.isEmpty();
    bindDates(q, patnum, orddat, orddt2, orddt3);
    q.bind("EXMKND", exmknd);
    return judgementLines(*this, q, lq, rounds(orddt2, orddt3), [this](Query& q) { return readList(q); });
}

int TIMJUDGMT::SelectJudgementsOfExaminee7(const QString& patnum, const QString& exmknd, const QString&,
                                           const QString& orddat, const QString& orddt2, const QString& sw)
{
    Query q(Handling::None);
    LineQuery lq;
    lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '\n           AND A.PKGTYP   = :EXMKND");
    lq.leaveOutAB = lq.recheckRule = !sw.isEmpty();
    lq.recheckRuleFirstOnly = true;
    lq.groupColumn = false;
    std::vector<LineBranch> branches{{.round = "1", .dateParam = "ORDDAT"}};
    // Without a second date there is a single branch, which also keeps the re-examination rule
    // off. Otherwise round 2 is read twice, from the finding lines and from the life-transition
    // rows, both through the one :ORDDT2.
    if (!orddt2.isEmpty()) {
        branches.push_back({.round = "2", .dateParam = "ORDDT2", .lifeTransition = false, .emptyRelation = true});
        branches.push_back({.round = "2", .dateParam = "ORDDT2", .lifeTransition = true, .emptyRelation = true});
    }
    bindDates(q, patnum, orddat, orddt2, {});
    q.bind("EXMKND", exmknd);
    return judgementLines(*this, q, lq, branches, [this](Query& q) { return readList(q); });
}

int TIMJUDGMT::SelectSecondJudgements7(const QString& patnum, const QString&, const QString&, const QString&,
                                       const QString& orddt2, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.EXMSEQ, A.JUGTYP, A.JUGNME, A.MANCOD, A.DISCOD"
      << "  FROM IMJUDG7T A"
      << " WHERE A.PATNUM   = :PATNUM"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   = '2'"
      << "   AND A.ORDDAT   = :ORDDT2";
    q.orderBy("A.JUGTYP, A.JUGNME");
    q.bind("PATNUM", patnum).bind("ORDDT2", orddt2);
    return readList(q);
}

int TIMJUDGMT::SelectJudgementsByRelation(const QString& patnum, const QString& exmknd, const QString&,
                                          const QString& orddat, const QString& orddt2, const QString& orddt3,
                                          const QString& relcod, const QString& group, const QString& sw)
{
    Query q(Handling::None);
    LineQuery lq;
    // EXMKND is compared with the checkup kind here, not with the package type as in
    // SelectJudgementsOfExaminee.
    lq.kindLine = QStringLiteral("           AND A.EXMKND   = :EXMKND");
    if (!relcod.isEmpty()) {
        lq.extraLines << QStringLiteral("           AND A.RELCOD   = :RELCOD");
        q.bind("RELCOD", relcod);
    }
    // Any other group value adds no condition, so lines of all package types are read.
    if (group == QLatin1String("01"))
        lq.extraLines << QStringLiteral("           AND A.PKGTYP IN ('01', '09', '10')");
    else if (group == QLatin1String("02"))
        lq.extraLines << QStringLiteral("           AND A.PKGTYP NOT IN ('01', '09', '10')");
    lq.recheckRule = !sw.isEmpty();
    bindDates(q, patnum, orddat, orddt2, orddt3);
    q.bind("EXMKND", exmknd);
    return judgementLines(*this, q, lq, rounds(orddt2, orddt3), [this](Query& q) { return readList(q); });
}

int TIMJUDGMT::SelectJudgementsOfExaminee3(const QString& patnum, const QString& orddat, const QString& orddt2,
                                           const QString& orddt3, const QString&)
{
    Query q(Handling::None);
    LineQuery lq;
    lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '");
    // Types "A" and "B" stay in, since leaveOutAB keeps its default; the last parameter has no
    // effect.
    lq.recheckRule = true;
    bindDates(q, patnum, orddat, orddt2, orddt3);
    return judgementLines(*this, q, lq, rounds(orddt2, orddt3), [this](Query& q) { return readList(q); });
}

int TIMJUDGMT::SelectJudgementsOfExaminees(const QList<ExamineeRounds>& examinees, LinesOf form, const QString& sw)
{
    Query q(Handling::None);
    // A key row per examinee and round with a date: LATER "Y" where a later round
    // of the form follows (the re-examination rule's condition).
    QList<QStringList> rows;
    // Runs parallel to rows: one entry per key row, so an examinee with three dates enters the
    // same number three times.
    QList<int> keynums;
    for (int i = 0; i < examinees.size(); ++i) {
        const ExamineeRounds& e = examinees[i];
        // Blanking the third date for Kind7 keeps it from making a key row and from setting LATER
        // on an earlier one.
        const QString dates[] = {e.ORDDAT, e.ORDDT2, form == LinesOf::Kind7 ? QString() : e.ORDDT3};
        for (int r = 0; r < 3; ++r) {
            if (dates[r].isEmpty())
                continue;
            // With dates for rounds 1 and 3 only, the row of round 1 gets "Y", round 2 has no row
            // and round 3 gets an empty LATER.
            bool later = false;
            for (int n = r + 1; n < 3; ++n)
                later = later || !dates[n].isEmpty();
            // The values stand in the order of the column names given to openKeyRows below.
            rows.append({QString::number(r + 1), e.PATNUM, e.EXMKND, dates[r], later ? QStringLiteral("Y") : QString()});
            keynums << i;
        }
    }
    openKeyRows(q, QStringLiteral("K"), {"ROUND", "PATNUM", "EXMKND", "ORDDAT", "LATER"}, rows, keynums);
    LineQuery lq;
    lq.keyed = true;
    // Which rounds exist differs by examinee, so each form writes all its branches; one without
    // matching key rows adds no lines.
    std::vector<LineBranch> branches;
    switch (form) {
    case LinesOf::Kind:
        lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '\n           AND A.PKGTYP   = K.EXMKND");
        lq.leaveOutAB = lq.recheckRule = !sw.isEmpty();
        branches = {{.round = "1", .dateParam = "ORDDAT"},
                    {.round = "2", .dateParam = "ORDDT2"},
                    {.round = "3", .dateParam = "ORDDT3"}};
        break;
    case LinesOf::Kind7:
        lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '\n           AND A.PKGTYP   = K.EXMKND");
        lq.leaveOutAB = lq.recheckRule = !sw.isEmpty();
        lq.recheckRuleFirstOnly = true;
        lq.groupColumn = false;
        branches = {{.round = "1", .dateParam = "ORDDAT"},
                    {.round = "2", .dateParam = "ORDDT2", .lifeTransition = false, .emptyRelation = true},
                    {.round = "2", .dateParam = "ORDDT2", .lifeTransition = true, .emptyRelation = true}};
        break;
    case LinesOf::AnyKind:
        lq.kindLine = QStringLiteral("           AND A.EXMKND   > ' '");
        lq.recheckRule = true;
        branches = {{.round = "1", .dateParam = "ORDDAT"},
                    {.round = "2", .dateParam = "ORDDT2"},
                    {.round = "3", .dateParam = "ORDDT3"}};
        break;
    }
    return judgementLines(*this, q, lq, branches, [this](Query& q) { return readList(q); });
}

int TIMJUDGMT::SelectSecondJudgementsOfExaminees7(const QList<ExamineeRounds>& examinees)
{
    Query q(Handling::None);
    QList<QStringList> rows;
    QList<int> keynums;
    // The number is the place in the full list, not among the rows kept: if the second of three
    // examinees has no ORDDT2, the numbers are 0 and 2.
    for (int i = 0; i < examinees.size(); ++i)
        if (!examinees[i].ORDDT2.isEmpty()) {
            rows.append({QStringLiteral("2"), examinees[i].PATNUM, examinees[i].ORDDT2});
            keynums << i;
        }
    if (rows.isEmpty())
        return 0;
    openKeyRows(q, QStringLiteral("K"), {"ROUND", "PATNUM", "ORDDAT"}, rows, keynums);
    // KEYNUM is part of the DISTINCT, so the same judgement held by two examinees stays as two
    // rows.
    q << "SELECT DISTINCT K.KEYNUM AS KEYNUM, A.EXMSEQ, A.JUGTYP, A.JUGNME, A.MANCOD, A.DISCOD"
      << "  FROM K CROSS JOIN IMJUDG7T A"
      << " WHERE A.PATNUM   = K.PATNUM"
      << "   AND A.EXMKND   > ' '"
      << "   AND A.EXMSEQ   = K.ROUND"
      << "   AND A.ORDDAT   = K.ORDDAT";
    q.orderBy("K.KEYNUM, A.JUGTYP, A.JUGNME");
    return readList(q);
}
