// An examinee's results across rounds and visits.
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// The audiogram: per line the ear, the conduction and the items of the nine
// frequencies 125, 250, 500, 1K, 2K, 3K, 4K, 6K and 8K.
struct AudiogramLine {
    // The ear and the conduction are returned as text in EXMTYP and EXMTP2. They are not ASCII, so
    // the query reads them with fromUtf8, and the source has to stay UTF-8.
    const char* ear;
    const char* conduction;
    // Returned as EXMTP3 and used as the sort key of the rows. It is compared as text, so single
    // digits keep the order.
    const char* line;
    // The position is the frequency: index 3 is 1K and fills RESLT4. The query reads indexes 0 to
    // 8 without checking the length, so each line needs nine codes.
    QStringList items;
};

// Each entry becomes one sub-select and at most one result row. The texts are put straight into
// the SQL rather than bound, so they must not contain a quote.
const AudiogramLine kAudiogram[] = {
    {.ear = "좌",
     .conduction = "기도",
     .line = "1",
     .items = {"OHA00", "OHA01", "OHA02", "OHA04", "OHA06", "OHA08", "OHA10", "OHA12", "OHA13"}},
    {.ear = "좌",
     .conduction = "골도",
     .line = "2",
     .items = {"OHB00", "OHB01", "OHB02", "OHB04", "OHB06", "OHB08", "OHB09", "OHB12", "OHB13"}},
    {.ear = "우",
     .conduction = "기도",
     .line = "3",
     .items = {"OHA49", "OHA51", "OHA52", "OHA54", "OHA56", "OHA58", "OHA60", "OHA62", "OHA63"}},
    {.ear = "우",
     .conduction = "골도",
     .line = "4",
     .items = {"OHB49", "OHB51", "OHB52", "OHB54", "OHB56", "OHB58", "OHB60", "OHB62", "OHB63"}},
};

}  // namespace

int RIMEXAMMT::ListRecheckResults(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    // Starts from the examinee and not from one visit, so results of several visits can come back
    // together. The join to the 'EPG' codes supplies the order of the print groups, and an item
    // whose group has no such code is left out.
    q << "SELECT A.ORDNUM, A.PROTYP, A.EXMCOD, A.RSLTYP, A.RESLT1, A.ADDTYP, A.REQCOD, A.JUGTYP, A.JUGTP2, A.READTP,"
      << "       A.KNDTYP, B.EXMNMK AS EXMNME, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT"
      << "  FROM IMEXAMMT A, QVSITEMT B, IMOCODMT C"
      << " WHERE A.PATNUM   = :PATNUM";
    q.bind("PATNUM", day.PATNUM);
    exam::divisionConditions(q, "A", day, Parts::Optional);
    // The day's order date is an upper limit here, not a match: results of that date and of
    // earlier ones are listed.
    q.opt(day.ORDDAT, "   AND A.ORDDAT   <= :ORDDAT");
    // The first letter decides in JUGTYP, while JUGTP2 must be exactly 'R': 'R1' counts in the
    // first but not in the second. The brackets keep the OR from cancelling the other conditions.
    q << "   AND A.RSLTYP   IN ('D', 'W')"
      << "   AND A.RESLT1   > ' '"
      << "   AND (" + q.d().substr("A.JUGTYP", "1", "1") + " = 'R' OR A.JUGTP2 = 'R')"
      << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP";
    q.orderBy("A.RESLT1, C.DTLSEQ, B.PRNGRP, B.PRNSEQ, A.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListResultsAcrossRounds(const QString& patnum, const QString& exmknd, const QString& round,
                                       const QString& orddat, const QString& orddt2, const QString& orddt3,
                                       const QString& orddt4, const QString& rsltyp, const QString&)
{
    // Any round other than "3", an empty one included, compares rounds 1 and 2.
    const bool laterPair = round == QLatin1String("3");
    const QString firstRound = laterPair ? "'3'" : "'1'";
    const QString secondRound = laterPair ? "'4'" : "'2'";
    // The test is needed for the item rows as well as for the correlated sub-select, hence the
    // alias. They share one :RSLTYP, bound once at the end.
    const auto typeTest = [&](const QString& alias) {
        return rsltyp.isEmpty() ? alias + ".RSLTYP IN ('D', 'W', 'T')" : alias + ".RSLTYP = :RSLTYP";
    };
    // The examinee's result of the item row's own code and round on an earlier date.
    const auto earlier = [&](const char* date) {
        // MAX keeps this to a single value, which a sub-select in a select list must be, even when
        // several rows match. It compares the row's stored code, not the renamed one, so an
        // "HC003" row looks for an earlier "HC003".
        return QStringLiteral(
                   "(SELECT MAX(X.RESLT1) FROM IMEXAMMT X"
                   " WHERE X.PATNUM = A.PATNUM AND X.EXMSEQ = A.EXMSEQ AND X.ORDDAT = :%1"
                   " AND X.EXMCOD = A.EXMCOD AND %2 AND X.USETYP = 'Y')")
            .arg(QLatin1String(date), typeTest("X"));
    };
    // The second pair's items "HC003" and "HC004" stand under "HC001" and "HC002".
    const QString code = "CASE A.EXMCOD WHEN 'HC003' THEN 'HC001' WHEN 'HC004' THEN 'HC002' ELSE A.EXMCOD END";

    // One branch per round feeds the outer query: the first round fills RESLT1, the second RESLT2,
    // and MAX folds them into one row. A second-round "HC003" thus lands in RESLT2 of the "HC001"
    // row, with that item's name and limits. RESLT3 and RESLT4 are the same items' results on the
    // earlier dates.
    Query q(Handling::None);
    // The ORDDT4 look-up belongs to the second-round branch. Only when that branch is missing,
    // because orddt2 is empty, does the first branch take it over, so a filled orddt4 has its
    // placeholder in exactly one of them.
    q << "SELECT Z.EXMCOD, B.EXMNME, Z.RSLTYP, MAX(Z.RESLT1) AS RESLT1, MAX(Z.RESLT2) AS RESLT2,"
      << "       MAX(Z.RESLT3) AS RESLT3, MAX(Z.RESLT4) AS RESLT4, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP,"
      << "       B.MALELB, B.MALEHB, B.FELELB, B.FELEHB, B.RSTUNT, B.PRNGRP, C.DTLNME AS GRPNME"
      << "  FROM (SELECT " + code + " AS EXMCOD, A.RSLTYP, A.RESLT1 AS RESLT1, '' AS RESLT2,"
      << "               " + (orddt3.isEmpty() ? QStringLiteral("''") : earlier("ORDDT3")) + " AS RESLT3,"
      << "               " + (orddt2.isEmpty() && !orddt4.isEmpty() ? earlier("ORDDT4") : QStringLiteral("''")) +
             " AS RESLT4, A.EXAMYY"
      << "          FROM IMEXAMMT A"
      << "         WHERE A.PATNUM   = :PATNUM"
      << "           AND A.EXMKND   = :EXMKND"
      << "           AND A.EXMSEQ   = " + firstRound << "           AND A.ORDDAT   = :ORDDAT"
      << "           AND " + typeTest("A") << "           AND A.USETYP   = 'Y'";
    // Without a second date there is no second branch and RESLT2 stays empty. UNION ALL is enough,
    // as the outer grouping folds the rows anyway.
    if (!orddt2.isEmpty())
        q << "        UNION ALL"
          << "        SELECT " + code + " AS EXMCOD, A.RSLTYP, '' AS RESLT1, A.RESLT1 AS RESLT2, '' AS RESLT3,"
          << "               " + (orddt4.isEmpty() ? QStringLiteral("''") : earlier("ORDDT4")) + " AS RESLT4, A.EXAMYY"
          << "          FROM IMEXAMMT A"
          << "         WHERE A.PATNUM   = :PATNUM"
          << "           AND A.EXMKND   = :EXMKND"
          << "           AND A.EXMSEQ   = " + secondRound << "           AND A.ORDDAT   = :ORDDT2"
          << "           AND " + typeTest("A") << "           AND A.USETYP   = 'Y'";
    // The result type, the name and the limits are part of the grouping. An item that was typed
    // 'D' in one round and 'W' in the other, or whose limits differ between the two exam years,
    // therefore gives two rows.
    q << "       ) Z, QVSITEMT B, IMOCODMT C"
      << " WHERE B.EXAMYY   = Z.EXAMYY"
      << "   AND B.EXMCOD   = Z.EXMCOD"
      << "   AND B.EXMTYP   = 'Y'"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP"
      << " GROUP BY B.PRNGRP, Z.RSLTYP, B.PRNSEQ, Z.EXMCOD, B.EXMNME, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP,"
      << "          B.RSTUNT, B.MALELB, B.MALEHB, B.FELELB, B.FELEHB, C.DTLNME";
    q.orderBy("B.PRNGRP, B.PRNSEQ, Z.RSLTYP");
    q.bind("PATNUM", patnum).bind("EXMKND", exmknd).bind("ORDDAT", orddat);
    // The optional dates and the type are bound under the conditions that put their placeholders
    // into the text; the two sets of conditions must change together.
    if (!orddt2.isEmpty())
        q.bind("ORDDT2", orddt2);
    if (!orddt3.isEmpty())
        q.bind("ORDDT3", orddt3);
    if (!orddt4.isEmpty())
        q.bind("ORDDT4", orddt4);
    if (!rsltyp.isEmpty())
        q.bind("RSLTYP", rsltyp);
    return readList(q);
}

int RIMEXAMMT::ListRoundResults(const QString& patnum, const QString& exmknd, const QString& orddat,
                                const QString& orddt2, const QString& orddt3, const QString& rsltyp, const QString&)
{
    Query q(Handling::None);
    // One sub-select per round, its result in the round's own column.
    const auto round = [&](int n, const char* date) {
        // Each sub-select has to offer the same columns in the same order for the UNION. For n = 2
        // this gives '' AS RESLT1, A.RESLT1 AS RESLT2, '' AS RESLT3.
        QStringList results;
        for (int c = 1; c <= 3; ++c)
            results << (c == n ? QStringLiteral("A.RESLT1") : QStringLiteral("''")) +
                           QStringLiteral(" AS RESLT%1").arg(c);
        // n is both the round looked for in V.EXMSEQ and the number of the filled column. Unlike
        // the query across rounds above, this one starts from the visit row, so only visits of
        // STATUS 'B' or 'D' supply results.
        q << "        SELECT A.EXMCOD, A.RSLTYP, " + results.join(", ") + ", A.EXAMYY"
          << "          FROM IMRESVMT V, IMEXAMMT A"
          << "         WHERE V.PATNUM   = :PATNUM"
          << "           AND V.EXMKND   = :EXMKND" << QStringLiteral("           AND V.EXMSEQ   = '%1'").arg(n)
          << QStringLiteral("           AND V.ORDDAT   = :%1").arg(QLatin1String(date))
          << "           AND V.STATUS   IN ('B', 'D')";
        q << andVisitJoin("A", "V", VisitJoin::Day);
        q << (rsltyp.isEmpty() ? "           AND A.RSLTYP   IN ('D', 'W')" : "           AND A.RSLTYP   = :RSLTYP")
          << "           AND A.USETYP   = 'Y'";
    };
    q << "SELECT Z.EXMCOD, B.EXMNME, Z.RSLTYP, MAX(Z.RESLT1) AS RESLT1, MAX(Z.RESLT2) AS RESLT2,"
      << "       MAX(Z.RESLT3) AS RESLT3, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP, B.RSTUNT, B.PRNGRP,"
      << "       C.DTLNME AS GRPNME"
      << "  FROM (";
    // round() writes straight into the query, so its calls must stand between the opening "FROM ("
    // and the closing ") Z". The first round is read in any case, the others only when their date
    // is given.
    round(1, "ORDDAT");
    if (!orddt2.isEmpty()) {
        q << "        UNION ALL";
        round(2, "ORDDT2");
    }
    if (!orddt3.isEmpty()) {
        q << "        UNION ALL";
        round(3, "ORDDT3");
    }
    // The grouping folds an item's rounds into one row, as long as its result type, name and
    // limits agree in the exam years of those rounds.
    q << "       ) Z, QVSITEMT B, IMOCODMT C"
      << " WHERE B.EXAMYY   = Z.EXAMYY"
      << "   AND B.EXMCOD   = Z.EXMCOD"
      << "   AND C.GRPCOD   = 'EPG'"
      << "   AND C.DTLCOD   = B.PRNGRP"
      << " GROUP BY B.PRNGRP, B.PRNSEQ, Z.EXMCOD, B.EXMNME, Z.RSLTYP, B.MALELP, B.MALEHP, B.FELELP, B.FELEHP,"
      << "          B.RSTUNT, C.DTLNME";
    q.orderBy("B.PRNGRP, B.PRNSEQ");
    q.bind("PATNUM", patnum).bind("EXMKND", exmknd).bind("ORDDAT", orddat);
    // :ORDDT2 and :ORDDT3 are in the text only if their sub-selects were written, so the same
    // tests guard the binds.
    if (!orddt2.isEmpty())
        q.bind("ORDDT2", orddt2);
    if (!orddt3.isEmpty())
        q.bind("ORDDT3", orddt3);
    if (!rsltyp.isEmpty())
        q.bind("RSLTYP", rsltyp);
    return readList(q);
}

int RIMEXAMMT::ListAudiogramRows(const QString& patnum, const QString& exmknd, const QString& exmseq,
                                 const QString& orddat, const QString&)
{
    Query q(Handling::None);
    // Each item row fills only one of the nine result columns. These maxima fold the rows of a
    // line into one, and a line without any result gives no row, so the list has up to four.
    QStringList maxima;
    for (int c = 1; c <= 9; ++c)
        maxima << QStringLiteral("MAX(Z.RESLT%1) AS RESLT%1").arg(c);
    q << "SELECT Z.EXMTYP, Z.EXMTP2, Z.EXMTP3, " + maxima.join(", ") << "  FROM (";
    // Puts UNION ALL between the sub-selects but not before the first.
    bool first = true;
    for (const AudiogramLine& l : kAudiogram) {
        if (!first)
            q << "        UNION ALL";
        first = false;
        QStringList values;
        // For the first line and c = 3 this gives CASE WHEN A.EXMCOD = 'OHA04' THEN A.RESLT1 END
        // AS RESLT4. Other codes leave the column null, which the outer MAX passes over.
        for (int c = 0; c < 9; ++c)
            values
                << QStringLiteral("CASE WHEN A.EXMCOD = '%1' THEN A.RESLT1 END AS RESLT%2").arg(l.items[c]).arg(c + 1);
        q << QStringLiteral("        SELECT DISTINCT '%1' AS EXMTYP, '%2' AS EXMTP2, '%3' AS EXMTP3,")
                 .arg(QString::fromUtf8(l.ear), QString::fromUtf8(l.conduction), QLatin1String(l.line))
          << "               " + values.join(", ") << "          FROM IMEXAMMT A"
          << "         WHERE A.PATNUM   = :PATNUM";
        // These conditions are repeated in all four sub-selects with the same names and values. If
        // they leave more than one visit open, the visits fall into the same rows and MAX keeps
        // the result that sorts last, not the newest.
        q.opt(exmknd, "           AND A.EXMKND   = :EXMKND");
        q.opt(exmseq, "           AND A.EXMSEQ   = :EXMSEQ");
        q.opt(orddat, "           AND A.ORDDAT   = :ORDDAT");
        q << "           AND A.ORDNUM   > 0"
          << "           AND A.RESLT1   > ' '"
          << "           AND " + exam::inList("A.EXMCOD", l.items) << "           AND A.USETYP   = 'Y'";
    }
    q << "       ) Z"
      << " GROUP BY Z.EXMTYP, Z.EXMTP2, Z.EXMTP3";
    q.orderBy("Z.EXMTP3");
    // One bind serves the :PATNUM of all four sub-selects.
    q.bind("PATNUM", patnum);
    return readList(q);
}

int RIMEXAMMT::ListPreviousResults(const QString& patnum, const QString& exmknd, const QString& exmseq,
                                   const QString& orddat, const QString& orddt2, const QString& exmcod)
{
    Query q(Handling::None);
    // The result type is the one QVSITEMT holds for the item in that exam year, not the one stored
    // in the item row.
    q << "SELECT A.RESLT1, B.RSLTYP"
      << "  FROM IMRESVMT V, IMEXAMMT A, QVSITEMT B"
      << " WHERE V.PATNUM   = :PATNUM"
      << "   AND V.EXMKND   = :EXMKND"
      << "   AND V.EXMSEQ   = :EXMSEQ"
      << "   AND V.ORDDAT   >= :ORDDAT"
      << "   AND V.ORDDAT   <= :ORDDT2"
      << "   AND V.STATUS   = 'D'";
    // Visits count only with STATUS 'D', and both ends of the date range are included. The join
    // then brings in the item rows of each visit found.
    q << andVisitJoin("A", "V", VisitJoin::Day);
    q << "   AND A.EXMCOD   = :EXMCOD"
      << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD";
    // The callers read the first row: the newest examination.
    q.orderBy("V.ORDDAT DESC, V.EXMDAT DESC");
    q.bind("PATNUM", patnum).bind("EXMKND", exmknd).bind("EXMSEQ", exmseq);
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("EXMCOD", exmcod);
    return readList(q);
}
