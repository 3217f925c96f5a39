#pragma once
// What a package costs in one round: the sums of its items of order type "1" of
// that round alone, priced by the item master of the year (an item the master
// lacks counts 0), the workplace's part the rest of the list price. The package
// row of round "1" stores it for that round; the offers of a later round read it
// for theirs. One statement text for every reader, so that a package is priced
// alike wherever it is listed or stored.
#include <QString>

namespace pkg {

// A derived table of PKGCOD, PKGAMT, CSTAMT and INSAMT of each package with items
// in the round; it takes the statement's binds :EXAMYY and :EXMSEQ.
inline QString RoundAmountsTable()
{
    return QStringLiteral(
        "(SELECT Y.PKGCOD,"
        "        SUM(CASE WHEN Y.ORDTYP = '1' THEN COALESCE(I.EXMAMT, 0) ELSE 0 END) AS PKGAMT,"
        "        SUM(CASE WHEN Y.ORDTYP = '1' THEN COALESCE(I.EXMAMT, 0) - COALESCE(I.INSAMT, 0) ELSE 0 END)"
        "            AS CSTAMT,"
        "        SUM(CASE WHEN Y.ORDTYP = '1' THEN COALESCE(I.INSAMT, 0) ELSE 0 END) AS INSAMT"
        "   FROM IMPAKGDT Y"
        "   LEFT JOIN QVSITEMT I ON I.EXAMYY = Y.EXAMYY AND I.EXMCOD = Y.EXMCOD"
        "  WHERE Y.EXAMYY   = :EXAMYY"
        "    AND Y.EXMSEQ   = :EXMSEQ"
        "  GROUP BY Y.PKGCOD)");
}

}  // namespace pkg
