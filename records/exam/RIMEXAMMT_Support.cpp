// The items standing behind the findings of a visit: package notes, abnormal
// items of a finding, notification limits, report and statistics lists.
#include "platform/db/Errors.h"
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// The item rows "A" that are flagged, or hold a numeric result outside the limits
// of the examinee "T"'s sex in the item master "B" (a result or limit that is no
// number is outside nothing), or another word.
void abnormalItemConditions(Query& q)
{
    // Expects the aliases A, B and T in the caller's statement and adds one bracketed condition,
    // so its ORs do not loosen the caller's joins.
    const db::Dialect& d = q.d();
    // With limits 13 and 17 a result of 12.5 or 17.1 is abnormal, while 13 and 17 themselves are
    // not, as both comparisons are strict.
    const QString result = d.safeNumber("A.RESLT1");
    // Flag 'A' does not count as abnormal, nor does a blank or NULL one. A sex other than 'M',
    // including NULL, takes the female limits. For word results the lower limit column holds the
    // expected word, and any difference from it counts. Long texts have no limit test and get in
    // through their flags alone.
    q << "   AND ((A.JUGTYP > ' ' AND A.JUGTYP <> 'A')"
      << "        OR (A.JUGTP2 > ' ' AND A.JUGTP2 <> 'A')"
      << "        OR (A.RSLTYP = 'D'"
      << "            AND (" + result + " < " + d.safeNumber("CASE T.SEXTYP WHEN 'M' THEN B.MALELP ELSE B.FELELP END")
      << "                 OR " + result + " > " +
             d.safeNumber("CASE T.SEXTYP WHEN 'M' THEN B.MALEHP ELSE B.FELEHP END") + "))"
      << "        OR (A.RSLTYP = 'W' AND A.RESLT1 <> (CASE T.SEXTYP WHEN 'M' THEN B.MALELP ELSE B.FELELP END)))";
}

}  // namespace

int RIMEXAMMT::ListPackageItemNotes(const VisitKey& key, const QString& pkgcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMCOD, Z.RESLT1, Z.EXMNME, Z.DTLTXT"
      << "  FROM (SELECT DISTINCT D.EXMSEQ AS RNDSEQ, A.EXMCOD, A.RESLT1, C.DTLNME AS EXMNME, C.DTLTXT"
      << "          FROM IMRESVPT D, IMPAKGDT E, IMEXAMMT A, IMOCODMT C"
      << "         WHERE D.PATNUM   = :PATNUM";
    q.bind("PATNUM", key.PATNUM);
    // Continues the WHERE clause begun above with the examinee's number. The method takes a key
    // without a day, so packages of several rounds may match; RNDSEQ in the select list keeps them
    // apart.
    exam::divisionConditions(q, "D", key, Parts::Optional);
    q.opt(pkgcod, "   AND D.PKGCOD   = :PKGCOD");
    // From the reserved packages to their item lines: the package content is looked up for the
    // package's own year and EXMSEQ, and of its lines just those with ORDTYP '1' count.
    q << "   AND D.PKGTYP   IN ('01', '09', '10')"
      << "   AND E.EXAMYY   = D.EXAMYY"
      << "   AND E.EXMSEQ   = D.EXMSEQ"
      << "   AND E.PKGCOD   = D.PKGCOD"
      << "   AND E.ORDTYP   = '1'";
    q << andVisitJoin("A", "D", VisitJoin::Day);
    // Only items with a note text under 'JMN' remain; the join to the code table filters as well
    // as supplying the name and the text.
    q << "   AND A.EXMCOD   = E.EXMCOD"
      << "   AND C.GRPCOD   = 'JMN'"
      << "   AND C.DTLCOD   = A.EXMCOD"
      << "   AND C.DTLTXT   > ' '"
      << "       ) Z";
    // RNDSEQ is carried in the derived table for this order and not returned. An item examined in
    // rounds 1 and 2 gives two rows, that of round 2 first, so a reader who keeps the first row
    // for each code has the latest round.
    q.orderBy("Z.EXMCOD, Z.RNDSEQ DESC");
    return readList(q);
}

int RIMEXAMMT::ListAbnormalItemsForJudgement(const VisitDay& day, const QString& jugcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMCOD, Z.RESLT1, Z.RSLTYP, Z.EXMNME"
      << "  FROM (SELECT DISTINCT J.EXMSEQ AS RNDSEQ, A.EXMCOD, A.RESLT1, A.RSLTYP, B.EXMNMK AS EXMNME"
      << "          FROM IMJUDGMT J, IMEXAMMT A, IMPITEMT P, QVSITEMT B, IMPATBAT T";
    exam::keyConditions(q, "J", day, Parts::Required);
    // The placeholder stands twice in the statement, on the visit's finding and on the finding's
    // item list, and is bound once. The condition on J means that nothing is listed unless the
    // visit has this finding.
    q << "   AND J.JUGCOD   = :JUGCOD";
    q.bind("JUGCOD", jugcod);
    q << andVisitJoin("A", "J", VisitJoin::Day);
    // P holds the items that belong to a finding, B the limits for the item's year and T the
    // examinee's sex; the last two are joined because abnormalItemConditions reads them.
    q << "   AND P.GRPCOD   = 'EXM'"
      << "   AND P.JUGCOD   = :JUGCOD"
      << "   AND P.EXMCOD   = A.EXMCOD"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND T.PATNUM   = J.PATNUM";
    abnormalItemConditions(q);
    q << "       ) Z";
    q.orderBy("Z.EXMCOD, Z.RNDSEQ DESC");
    return readList(q);
}

int RIMEXAMMT::ListAbnormalItemsOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    // Has to come first: it provides the row source V with one KEYNUM for each visit, on which the
    // statement is built.
    openVisitRows(q, visits);
    // The items of each finding of the visits first (a derived table of their own,
    // so that no engine reads every item row of a day against the item master and
    // the limits before it knows which belong to a finding), then their rows.
    q << "SELECT DISTINCT L.KEYNUM, L.EXMSEQ, L.ORDDAT, L.JUGCOD, A.EXMCOD, A.RESLT1, A.RSLTYP,"
      << "       B.EXMNMK AS EXMNME"
      << "  FROM (SELECT DISTINCT V.KEYNUM AS KEYNUM, J.PATNUM, J.EXMDAT, J.EXMSBK, J.EXMTYP, J.EXMKND,"
      << "               J.EXMSEQ, J.ORDDAT, J.JUGCOD, P.EXMCOD"
      << "          FROM V CROSS JOIN IMJUDGMT J CROSS JOIN IMPITEMT P"
      << "         WHERE J.PATNUM   = V.PATNUM";
    // EXMSEQ and ORDDAT are not compared with V, so all rounds that share the other key parts are
    // read. That is why both columns are carried through L and returned.
    sameKeyColumns(q, QStringLiteral("J"), QStringLiteral("V"), {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"});
    q << "           AND P.GRPCOD   = 'EXM'"
      << "           AND P.JUGCOD   = J.JUGCOD"
      << "       ) L"
      << "       CROSS JOIN IMEXAMMT A CROSS JOIN QVSITEMT B CROSS JOIN IMPATBAT T"
      << " WHERE " + visitJoin("A", "L", VisitJoin::Day) << "   AND A.EXMCOD   = L.EXMCOD";
    // The CROSS JOINs get their conditions here in the WHERE clause, so they act as inner joins.
    // In SQLite the word CROSS also makes the planner keep the written order, findings first and
    // item rows after; a plain comma would leave it free to reorder them.
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND T.PATNUM   = L.PATNUM";
    // The same abnormality test as for a single finding, so T must stay joined under that name
    // although none of its columns are returned.
    abnormalItemConditions(q);
    // KEYNUM leads so that the caller can hand the rows out visit by visit in one pass.
    q.orderBy("L.KEYNUM, L.EXMSEQ, L.ORDDAT, L.JUGCOD, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListLongTextsOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    openVisitRows(q, visits);
    q << "SELECT V.KEYNUM AS KEYNUM, A.EXMSEQ, A.ORDDAT, A.EXMCOD, A.RESLT2"
      << "  FROM V CROSS JOIN IMEXAMMT A"
      << " WHERE A.PATNUM   = V.PATNUM";
    // As in ListAbnormalItemsOfVisits, the rounds are not narrowed down; EXMSEQ and ORDDAT in the
    // row tell them apart.
    sameKeyColumns(q, QStringLiteral("A"), QStringLiteral("V"), {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"});
    // Rows of type 'T' are returned even when RESLT2 is empty, and in no set order, so the caller
    // places them by KEYNUM and code.
    q << "   AND A.RSLTYP   = 'T'";
    return readList(q);
}

int RIMEXAMMT::ListPackageItemNotesOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    openVisitRows(q, visits);
    // The items of the visits' packages first, then their rows and notes.
    q << "SELECT Z.KEYNUM, Z.EXMCOD, Z.RESLT1, Z.EXMNME, Z.DTLTXT"
      << "  FROM (SELECT DISTINCT L.KEYNUM, L.EXMSEQ AS RNDSEQ, A.EXMCOD, A.RESLT1, C.DTLNME AS EXMNME, C.DTLTXT"
      << "          FROM (SELECT DISTINCT V.KEYNUM AS KEYNUM, D.PATNUM, D.EXMDAT, D.EXMSBK, D.EXMTYP, D.EXMKND,"
      << "                       D.EXMSEQ, D.ORDDAT, E.EXMCOD"
      << "                  FROM V CROSS JOIN IMRESVPT D CROSS JOIN IMPAKGDT E"
      << "                 WHERE " + visitJoin("D", "V");
    // The package types, the year match and the 'JMN' notes are those of ListPackageItemNotes; a
    // rule changed in one has to be changed in the other, or a single visit and a batch give
    // different notes.
    q << "                   AND D.PKGTYP   IN ('01', '09', '10')"
      << "                   AND E.EXAMYY   = D.EXAMYY"
      << "                   AND E.EXMSEQ   = D.EXMSEQ"
      << "                   AND E.PKGCOD   = D.PKGCOD"
      << "                   AND E.ORDTYP   = '1'"
      << "               ) L"
      << "               CROSS JOIN IMEXAMMT A CROSS JOIN IMOCODMT C"
      << "         WHERE " + visitJoin("A", "L", VisitJoin::Day) << "           AND A.EXMCOD   = L.EXMCOD";
    q << "           AND C.GRPCOD   = 'JMN'"
      << "           AND C.DTLCOD   = A.EXMCOD"
      << "           AND C.DTLTXT   > ' '"
      << "       ) Z";
    // Within a visit the order is that of ListPackageItemNotes: by item, the highest round first.
    q.orderBy("Z.KEYNUM, Z.EXMCOD, Z.RNDSEQ DESC");
    return readList(q);
}

namespace {

// The notification limits of a selector on the item rows "A" ("04": by the bound
// SEXTYP, or up to 10 for either sex when `sexBound` is false); nothing for
// another selector. Results that are no number pass no limit.
void examThresholdConditions(Query& q, const QString& selector, bool sexBound)
{
    const db::Dialect& d = q.d();
    if (selector == QLatin1String("02")) {
        // Liver: the enzymes from 200, the bilirubin item from 400; "<..." is below any limit.
        const QString value = d.safeNumber("A.RESLT1");
        // A result "<250" is left out by its first character, before its number matters. A value
        // of 250 passes for the two enzymes and fails for B2710, which starts at 400; the limits
        // themselves are included.
        q << "   AND " + exam::inList("A.EXMCOD", {"L0FB2570", "L0GB2580", "B2710"})
          << "   AND " + d.substr("A.RESLT1", "1", "1") + " <> '<'"
          << "   AND ((A.EXMCOD IN ('L0FB2570', 'L0GB2580') AND " + value + " >= 200)"
          << "        OR (A.EXMCOD = 'B2710' AND " + value + " >= 400))";
    } else if (selector == QLatin1String("03")) {
        // Solvents and lead, read with every blank removed ("1 2.5" is 12.5).
        const QString value = d.safeNumber("REPLACE(A.RESLT1, ' ', '')");
        // Each limit is included in what it selects: 99.999 passes for C4514593U1 and 29.9 for
        // C452363B. They are kept as text because they are written into the statement as they
        // stand.
        const std::pair<const char*, const char*> limits[] = {{"C4514593U1", "99.999"},
                                                              {"C4514593U2", "10"},
                                                              {"C4514593U3", "5"},
                                                              {"C4514595U", "14.999"},
                                                              {"C452363B", "29.9"}};
        QStringList codes, tests;
        for (const auto& [code, limit] : limits) {
            codes << QLatin1String(code);
            tests << QStringLiteral("(A.EXMCOD = '%1' AND %2 >= %3)")
                         .arg(QLatin1String(code), value, QLatin1String(limit));
        }
        // The code list repeats what the tests already imply, but as a plain condition on the item
        // code, apart from the number conversion. The outer parentheses hold the ORs together.
        q << "   AND " + exam::inList("A.EXMCOD", codes) << "   AND (" + tests.join("\n        OR ") + ")";
    } else if (selector == QLatin1String("04")) {
        // Anaemia: haemoglobin at most 10 for men, 8 for women.
        q << "   AND A.EXMCOD   = 'L13B1010'";
        // The placeholder :SEXTYP exists only in the first form, and whoever passes true has to
        // bind it. A value other than 'M' takes the limit 8: at 9.5 a woman is not listed in the
        // first form, but she is in the second.
        if (sexBound)
            q << "   AND " + d.safeNumber("A.RESLT1") + " <= (CASE :SEXTYP WHEN 'M' THEN 10 ELSE 8 END)";
        else
            q << "   AND " + d.safeNumber("A.RESLT1") + " <= 10";
    }
}

}  // namespace

int RIMEXAMMT::ListThresholdFindings(const VisitDay& day, const QString& selector, const QString& sextyp)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMCOD, Z.RESLT1, Z.JUGTYP, Z.EXMNME"
      << "  FROM (SELECT DISTINCT A.EXMCOD, A.RESLT1, A.JUGTYP, O.SOUNME AS EXMNME"
      << "          FROM IMEXAMMT A, IMOITEMT O";
    exam::keyConditions(q, "A", day, Parts::Optional);
    // Blank and NULL results are removed before the limits are tested. The name comes from the
    // 'H01' item row, so an item without one is not listed.
    q << "   AND A.RESLT1   > ' '"
      << "   AND A.USETYP   = 'Y'"
      << "   AND O.HOSCOD   = 'H01'"
      << "   AND O.EXMCOD   = A.EXMCOD";
    // A selector without limits adds nothing here, and the list then holds all filled items in use
    // of the visit.
    examThresholdConditions(q, selector, true);
    // Bound under the same selector that writes the placeholder; for the others the statement has
    // no :SEXTYP.
    if (selector == QLatin1String("04"))
        q.bind("SEXTYP", sextyp);
    q << "       ) Z";
    q.orderBy("Z.EXMNME, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListThresholdFindingsInPeriod(const QString& orddat, const QString& orddt2, const QString& selector)
{
    // Checked before a statement is built, because examThresholdConditions adds nothing for an
    // unknown selector and the list would then return all filled items of the period.
    if (selector != QLatin1String("02") && selector != QLatin1String("03") && selector != QLatin1String("04"))
        throw db::DbError(QStringLiteral("RIMEXAMMT.ListThresholdFindingsInPeriod: selector '%1' has no limits; "
                                         "nothing was run")
                              .arg(selector));
    Query q(Handling::None);
    q << "SELECT Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.EXMCOD, Z.RESLT1, Z.JUGTYP,"
      << "       Z.EXMNME"
      << "  FROM (SELECT DISTINCT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.EXMCOD,"
      << "               A.RESLT1, A.JUGTYP, O.SOUNME AS EXMNME"
      << "          FROM IMEXAMMT A, IMOITEMT O"
      << "         WHERE A.ORDDAT  >= :ORDDAT"
      << "           AND A.ORDDAT  <= :ORDDT2"
      << "           AND A.RESLT1   > ' '"
      << "           AND A.USETYP   = 'Y'"
      << "           AND O.HOSCOD   = 'H01'"
      << "           AND O.EXMCOD   = A.EXMCOD";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    // A period covers examinees of both sexes and no single sex can be bound, so "04" uses the
    // wider limit of 10. The rows carry no sex; a reader who wants the limit of 8 has to apply it
    // with the examinee's data.
    examThresholdConditions(q, selector, false);
    q << "       ) Z";
    // The visit's key columns come first, so the rows of one visit follow each other.
    q.orderBy("Z.PATNUM, Z.EXMDAT, Z.EXMSBK, Z.EXMTYP, Z.EXMKND, Z.EXMSEQ, Z.ORDDAT, Z.EXMNME, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListNotifiableReadingsInPeriod(const QString& orddat, const QString& orddt2)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // EXISTS instead of a join keeps one row for each reading, even if the X-ray table holds
    // several of the listed findings for it. That table is matched by examinee, day and item, not
    // by the division columns of the visit.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.RESLT2"
      << "  FROM IMEXAMMT A"
      << " WHERE A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2"
      << "   AND A.EXMCOD   = 'G2101'"
      << "   AND EXISTS (" + d.existsSelect() + " FROM IMEXRAYT X"
      << "                WHERE X.PATNUM   = A.PATNUM"
      << "                  AND X.ORDDAT   = A.ORDDAT"
      << "                  AND X.EXMCOD   = A.EXMCOD"
      << "                  AND X.JUGCOD  IN ('X04', 'X05', 'X07', 'X21', 'X23', 'X26', 'X28')"
      << "                  " + d.existsLimitLine() << "              )";
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ, A.ORDDAT, A.ORDNUM");
    return readList(q);
}

int RIMEXAMMT::ListJudgementItems(const VisitDay& day, const QString& jugcod, const QString& grpcod)
{
    Query q(Handling::None);
    q << "SELECT Z.JUGCOD, Z.EXMCOD, Z.RESLT1, Z.RSLTYP, Z.JUGTYP, Z.JUGTP2, Z.MALELP, Z.MALEHP, Z.FELELP, Z.FELEHP,"
      << "       Z.EXMNME"
      << "  FROM (SELECT DISTINCT J.JUGCOD, P.EXMCOD, A.RESLT1, A.RSLTYP, A.JUGTYP, A.JUGTP2, B.MALELP, B.MALEHP,"
      << "               B.FELELP, B.FELEHP, O.SOUNME AS EXMNME"
      << "          FROM IMJUDGMT J, IMPITEMT P, IMEXAMMT A, QVSITEMT B, IMOITEMT O";
    exam::keyConditions(q, "J", day, Parts::Optional);
    q.opt(jugcod, "   AND J.JUGCOD   = :JUGCOD");
    // The caller chooses the group of items that goes with the findings, where the abnormal item
    // lists are fixed to 'EXM'. Since JUGCOD is returned, an item that belongs to two findings of
    // the visit gives two rows.
    q << "   AND P.GRPCOD   = :GRPCOD"
      << "   AND P.JUGCOD   = J.JUGCOD";
    q.bind("GRPCOD", grpcod);
    q << andVisitJoin("A", "J", VisitJoin::Day);
    // Judged means that either flag is filled, so an item flagged 'A' is listed here, though
    // abnormalItemConditions does not count 'A' as abnormal. The chest item E6541 comes through
    // without flag or result, but it still has to be in use and have its master and 'H01' rows.
    q << "   AND A.EXMCOD   = P.EXMCOD"
      << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND O.HOSCOD   = 'H01'"
      << "   AND O.EXMCOD   = A.EXMCOD"
      // A judged numeric or word result, or the chest X-ray whatever it holds.
      << "   AND ((A.RSLTYP IN ('D', 'W') AND A.RESLT1 > ' ' AND (A.JUGTYP > ' ' OR A.JUGTP2 > ' '))"
      << "        OR A.EXMCOD = 'E6541')"
      << "       ) Z";
    q.orderBy("Z.EXMNME, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListJudgedItemsForStatistics(const QString& orddat, const QString& orddt2, const QString& exmsbk,
                                            const QString& exmtyp, const QString& exmknd, const QString& exmseq,
                                            const QString& custcd, const QString& relcod, const QString& grpcod)
{
    Query q(Handling::None);
    // The items the period's judgement lines name, per visit, first: each visit's item
    // rows are then sought by item. Left to its estimates the server read every item
    // row of every visit and sought its judgement lines for each.
    q << "  WITH " + q.d().materializedAs(QStringLiteral("K"))
      << "       (SELECT DISTINCT J.PATNUM, J.EXMDAT, J.EXMSBK, J.EXMTYP, J.EXMKND, J.EXMSEQ, J.ORDDAT, P.EXMCOD"
      << "          FROM IMRESVMT V, IMJUDGMT J, IMPITEMT P"
      << "         WHERE V.ORDDAT   >= :ORDDAT"
      << "           AND V.ORDDAT   <= :ORDDT2"
      << "           AND V.PATNUM   > ' '";
    // The period and the filters below apply to the reservation V inside K, so visits that do not
    // match are gone before any item row is sought.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    q.opt(exmsbk, "   AND V.EXMSBK   = :EXMSBK");
    q.opt(exmtyp, "   AND V.EXMTYP   = :EXMTYP");
    q.opt(exmknd, "   AND V.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND V.EXMSEQ   = :EXMSEQ");
    q.opt(custcd, "   AND V.CUSTCD   = :CUSTCD");
    // From here on the findings J are in reach; the test on RELCOD is on the judgement line, while
    // the filters above are on the reservation.
    q << andVisitJoin("J", "V", VisitJoin::Day);
    q.opt(relcod, "   AND J.RELCOD   = :RELCOD");
    // Closes K, the visits with the item codes their findings name. The second part then asks for
    // those items alone. DISTINCT there drops the visit, so an item found in 50 visits of the same
    // EXMSEQ is one row, but an item renamed between two years gives one row for each name.
    q << "   AND P.GRPCOD   = :GRPCOD"
      << "   AND P.JUGCOD   = J.JUGCOD"
      << "       )"
      << "SELECT Z.EXMSEQ, Z.EXMCOD, Z.EXMNME"
      << "  FROM (SELECT DISTINCT K.EXMSEQ, A.EXMCOD, B.EXMNMK AS EXMNME, B.PRNGRP, B.PRNSEQ"
      << "          FROM K, IMEXAMMT A, QVSITEMT B"
      << "         WHERE A.EXMCOD   = K.EXMCOD";
    // :GRPCOD stands in the WITH part above; binding is by name, so it can be done after that text
    // is complete.
    q.bind("GRPCOD", grpcod);
    q << andVisitJoin("A", "K", VisitJoin::Day);
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "       ) Z";
    // PRNGRP and PRNSEQ are in the inner list for this order alone. They also take part in
    // DISTINCT, so an item whose print place differs between years appears once for each place.
    q.orderBy("Z.EXMSEQ, Z.PRNGRP, Z.PRNSEQ, Z.EXMCOD");
    return readList(q);
}
