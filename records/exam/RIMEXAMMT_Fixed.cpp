// Results of item codes that reports, claims and a few screens place themselves.
#include "records/exam/ExamStatements.h"
#include "records/exam/RIMEXAMMT.h"

using db::Handling;
using db::Query;
using exam::Parts;

namespace {

// Code and result pairs of the visit's rows of a code set, in use or not.
void codePairs(Query& q, const VisitDay& k, const QStringList& codes, bool withResult, bool byCode)
{
    // DISTINCT works on the pair: two rows with the same code and result become one, while a code
    // with two different results gives two rows.
    q << "SELECT Z.EXMCOD, Z.RESLT1"
      << "  FROM (SELECT DISTINCT A.EXMCOD, A.RESLT1"
      << "          FROM IMEXAMMT A";
    exam::keyConditions(q, "A", k, Parts::Required);
    q << "   AND " + exam::inList("A.EXMCOD", codes);
    // The comparison with a blank drops null results as well as blank ones.
    if (withResult)
        q << "   AND A.RESLT1   > ' '";
    q << "       ) Z";
    // Without this the pairs come in no defined order, so a caller that passes false must find its
    // result by code and not by position.
    if (byCode)
        q.orderBy("Z.EXMCOD");
}

// The workplace report's items, each with the field its result goes to.
const std::pair<const char*, const char*> kFixedRow[] = {
    {"L0KC2411", "RESLT1"}, {"L0LC2443", "RESLT2"}, {"L0VC2420", "RESLT3"}, {"L0UC2430", "RESLT4"},
    {"HB001", "RESLT5"},    {"HB002", "RESLT6"},    {"L0MC3711", "RESLT7"}, {"LCC3711B", "RESL71"},
    {"CIRABD", "RESLT8"},   {"HA003", "RESLT9"},    {"OY102", "RESL10"},    {"C4801", "RESL11"},
    {"HC341", "RESL31"},    {"LT001", "RESL32"},    {"LT0011", "RESL33"},   {"HC001", "RESL41"},
    {"HC002", "RESL42"},    {"HC003", "RESL43"},    {"HC004", "RESL44"},    {"OHA04", "RESL51"},
    {"OHA54", "RESL52"},    {"HA001", "RESL98"},    {"HA002", "RESL99"},
};

}  // namespace

int RIMEXAMMT::ListResultsOfHhCodes(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    codePairs(q, day, {"HH001", "HH005", "HH008"}, true, false);
    return readList(q);
}

int RIMEXAMMT::ListResultsOfHaCodes(const VisitDay& day, const QString&)
{
    Query q(Handling::None);
    codePairs(q, day, {"HA001", "HA002"}, true, false);
    return readList(q);
}

int RIMEXAMMT::ListResultsOfFixedCodes(const VisitDay& day)
{
    Query q(Handling::None);
    codePairs(q, day, {"HB001", "HB002", "HB004", "HB005", "L0MC3711", "LT012", "LT013", "LT015"}, true, true);
    return readList(q);
}

int RIMEXAMMT::ListResultsOfCallerCodeSet(const VisitDay& day, const QString& caller)
{
    Query q(Handling::None);
    // Only "TOO" selects the first set; any other caller, an empty one included, gets the second.
    // The first set also returns rows that have no result yet, the second leaves them out.
    if (caller == QLatin1String("TOO"))
        codePairs(q, day, {"OY007", "OY0071", "OY0072", "OY0075"}, false, true);
    else
        codePairs(q, day, {"L45458001", "L45458002", "L45458003"}, true, true);
    return readList(q);
}

int RIMEXAMMT::SelectFixedResultsRow(const VisitDay& day, const QString&)
{
    // Turns the visit's item rows into one wide row. kFixedRow drives both the columns and the
    // code filter, so an item added there needs no other change here, but its field name must be
    // unique.
    QStringList columns, codes;
    for (const auto& [code, field] : kFixedRow) {
        // For "HB001" this gives MAX(CASE WHEN A.EXMCOD = 'HB001' THEN A.RESLT1 END) AS RESLT5.
        // Rows of other codes yield null, which MAX ignores; of several results for one code, the
        // one that sorts last is kept.
        columns << QStringLiteral("MAX(CASE WHEN A.EXMCOD = '%1' THEN A.RESLT1 END) AS %2")
                       .arg(QLatin1String(code), QLatin1String(field));
        codes << QLatin1String(code);
    }
    Query q(Handling::None);
    // An aggregate without GROUP BY returns one row even for a visit with none of these results,
    // its fields then all null. The caller has to test the fields, not the row count.
    q << "SELECT " + columns.join(",\n       ") << "  FROM IMEXAMMT A";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND A.RESLT1   > ' '"
      << "   AND " + exam::inList("A.EXMCOD", codes);
    return readList(q);
}

int RIMEXAMMT::ListItemsByKindType(const VisitDay& day, const QString& selector, const QString& place)
{
    Query q(Handling::DN, place);
    // The inner DISTINCT carries PRNGRP and PRNSEQ so that the outer query can sort by them
    // without returning them. With selector "02", the NOT IN test also drops rows whose kind type
    // is null.
    q << "SELECT Z.EXMKND, Z.EXMCOD, Z.RSLTYP, Z.RESLT1, Z.EXMNME"
      << "  FROM (SELECT DISTINCT A.KNDTYP AS EXMKND, A.EXMCOD, A.RSLTYP, A.RESLT1, B.EXMNMK AS EXMNME, B.PRNGRP,"
      << "               B.PRNSEQ"
      << "          FROM IMEXAMMT A, QVSITEMT B";
    exam::keyConditions(q, "A", day, Parts::Required);
    // Leaves out the items of the kinds printed on their own forms.
    if (selector == QLatin1String("02"))
        q << "   AND A.KNDTYP   NOT IN ('01', '09', '10', '11')";
    // Name and print position come from the item's row of the same exam year; an item without one
    // is not listed.
    q << "   AND A.USETYP   = 'Y'"
      << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMCOD   = A.EXMCOD"
      << "       ) Z";
    q.orderBy("Z.PRNGRP, Z.PRNSEQ, Z.EXMCOD");
    return readList(q);
}

int RIMEXAMMT::ListMntCodes(const VisitDay& day)
{
    Query q(Handling::None);
    // Goes from item code to 'MNT' code: B holds the item code in DTLCD2 and leads by DTLCOD to C,
    // which gives the name. Several items may lead to the same code, which DISTINCT then lists
    // once. USETYP is not tested, so rows not in use count too.
    q << "SELECT DISTINCT C.DTLCOD AS EXMCOD, C.DTLNME AS EXMNME"
      << "  FROM IMEXAMMT A, IMOCODET B, IMOCODMT C";
    exam::keyConditions(q, "A", day, Parts::Required);
    q << "   AND B.GRPCOD   = 'MNT'"
      << "   AND B.DTLCOD   > ' '"
      << "   AND B.DTLCD2   = A.EXMCOD"
      << "   AND C.GRPCOD   = B.GRPCOD"
      << "   AND C.DTLCOD   = B.DTLCOD";
    return readList(q);
}
