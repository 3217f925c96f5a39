/*
 * Reads and writes the estimate groups and works out a group's fees from its package lines. The
 * single-table methods build one Query each, bind named values and return what readOne, readList
 * or write gives. SumItemAmounts and ListItems take their FROM and WHERE text from groupItems, so
 * both start from the same item set and then narrow it by price in their own way.
 * DeleteWithPackageLines also changes the package lines, through RIMESTIPT, inside one
 * transaction.
 */
#include "records/clinical/RIMESTIMT.h"
#include "records/exam/ListPriceKinds.h"
#include "platform/db/Captions.h"
#include "platform/db/Transaction.h"
#include "records/clinical/RIMESTIPT.h"

using db::Audit;
using db::Handling;
using db::Query;

// The quoted columns are the same three that SelectByKey, the partial updates and Delete filter on
// and that Update leaves out of its SET list, so a change of key touches all of them.
QVS_DEFINE_TABLE(IMESTIMT, IMESTIMT_COLUMNS, db::Stamps::Entry, "EXAMYY, CUSTCD, GRPCOD");

// What the screens call the columns a clerk types into.
const db::Captions IMESTIMTCaptions("IMESTIMT", {{"GRPNME", "그룹명"}});

namespace {

// The ranked kinds whose items the workplace pays; the items of every other kind
// (the ranked "999" and "998" included) the insurance corporation pays.
const char* const kWorkplaceKinds = exam::kListPriceKinds;

// The items of the group: one row per folded item code X.EXMCOD with its ranked kind
// X.EXMKND (kind "02" as "999", "07" as "998", the greatest over the group's lines),
// joined with its master row I of the year.
void groupItems(Query& q)
{
    // An item chosen through several packages counts once. If a package of kind "02" holds HE002
    // and one of kind "11" holds HE003, the result is one row, HE003 with kind "999", because
    // '999' is the greater text. The GROUP BY repeats the CASE of the select list, so a new
    // folding goes into both. Only package rows with EXMSEQ '1' take part, and an item without a
    // master row in the year drops out. The text ends inside the WHERE, so callers can append
    // further AND conditions.
    q << "  FROM (SELECT CASE D.EXMCOD WHEN 'C4514592U1' THEN 'C4514591U1'"
      << "                             WHEN 'C4514593U2' THEN 'C4514593U1'"
      << "                             WHEN 'HE002' THEN 'HE003' ELSE D.EXMCOD END EXMCOD,"
      << "               MAX(CASE P.PKGTYP WHEN '02' THEN '999' WHEN '07' THEN '998' ELSE P.PKGTYP END) EXMKND"
      << "          FROM IMESTIMT G, IMESTIPT P, IMPAKGDT D"
      << "         WHERE G.EXAMYY   = :EXAMYY"
      << "           AND G.CUSTCD   = :CUSTCD"
      << "           AND G.GRPCOD   = :GRPCOD"
      << "           AND P.EXAMYY   = G.EXAMYY"
      << "           AND P.CUSTCD   = G.CUSTCD"
      << "           AND P.GRPCOD   = G.GRPCOD"
      << "           AND D.EXAMYY   = P.EXAMYY"
      << "           AND D.EXMSEQ   = '1'"
      << "           AND D.PKGCOD   = P.PKGCOD"
      << "         GROUP BY CASE D.EXMCOD WHEN 'C4514592U1' THEN 'C4514591U1'"
      << "                                WHEN 'C4514593U2' THEN 'C4514593U1'"
      << "                                WHEN 'HE002' THEN 'HE003' ELSE D.EXMCOD END) X,"
      << "       QVSITEMT I"
      << " WHERE I.EXAMYY   = :EXAMYY"
      << "   AND I.EXMCOD   = X.EXMCOD";
}

// Binds the names that groupItems uses. EXAMYY stands twice in that text and is bound once, by
// name.
void bindGroup(Query& q, const QString& examyy, const QString& custcd, const QString& grpcod)
{
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd).bind("GRPCOD", grpcod);
}

}  // namespace

int RIMESTIMT::SelectByKey(const QString& examyy, const QString& custcd, const QString& grpcod, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMESTIMT.selectList() << "  FROM IMESTIMT";
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}});
    return readOne(q);
}

int RIMESTIMT::ListWorkplaces(const QString& examyy, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.CUSTCD, B.CUSTNM"
      << "  FROM IMESTIMT A, IMCUSTMT B"
      << " WHERE A.EXAMYY   = :EXAMYY";
    // The condition goes in together with its value only when a workplace is given, which is why
    // CUSTCD is not bound further down.
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q << "   AND B.CUSTCD   = A.CUSTCD";
    q.orderBy("B.CUSTNM, A.CUSTCD");
    q.bind("EXAMYY", examyy);
    return readList(q);
}

int RIMESTIMT::ListGroups(const QString& examyy, const QString& custcd, const QString&)
{
    Query q(Handling::None);
    q << IMESTIMT.selectList() << "  FROM IMESTIMT"
      << " WHERE EXAMYY   = :EXAMYY";
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
    q.orderBy("GRPNME, GRPCOD");
    q.bind("EXAMYY", examyy);
    return readList(q);
}

// Works in two steps: the inner select gives each item a fee line and puts its price on one
// payer's side, and the outer one adds up per fee line. An item with EXMAMT 5000 and INSAMT 4000
// adds 5000 and 0 when its kind is a workplace kind, otherwise 0 and 4000.
int RIMESTIMT::SumItemAmounts(const QString& examyy, const QString& custcd, const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // A null price counts as 0, so it can neither make a sum null nor upset the price test at the
    // end.
    const QString price = d.nvl("I.EXMAMT", "0"), insurerPrice = d.nvl("I.INSAMT", "0");
    // The order of the branches matters. Y0008 of kind '15' meets the first one and goes to OY211,
    // while Y0008 of kind '11' falls to the second and goes to OY001. For kind '999' the items
    // C4802 and C4812 take the fixed amounts 2730 and 3270 instead of the master's INSAMT. The
    // kind list is inserted as SQL text directly after IN, so the constant has to bring its own
    // parentheses.
    q << "SELECT FEELIN EXMCOD, SUM(FEEAMT) EXMAMT, SUM(FEEINS) INSAMT"
      << "  FROM (SELECT CASE WHEN X.EXMCOD IN ('OY001', 'Y0008') AND X.EXMKND IN ('15', '99') THEN 'OY211'"
      << "                    WHEN X.EXMCOD IN ('OY001', 'Y0008', 'Y1009', 'Y1010') THEN 'OY001'"
      << "                    WHEN X.EXMCOD IN ('OY211', 'Y1008') THEN 'OY211'"
      << "                    WHEN X.EXMCOD IN ('OY0004', 'Y1011') THEN 'OY0004'"
      << "                    WHEN X.EXMCOD IN ('OY007', 'OY0071') THEN X.EXMCOD"
      << "                    ELSE 'EXMSUM' END FEELIN,"
      << QStringLiteral("               CASE WHEN X.EXMKND IN %1 THEN %2 ELSE 0 END FEEAMT,")
             .arg(QLatin1String(kWorkplaceKinds), price)
      << QStringLiteral("               CASE WHEN X.EXMKND IN %1 THEN 0").arg(QLatin1String(kWorkplaceKinds))
      << "                    WHEN X.EXMKND = '999' AND X.EXMCOD = 'C4802' THEN 2730"
      << "                    WHEN X.EXMKND = '999' AND X.EXMCOD = 'C4812' THEN 3270"
      << QStringLiteral("                    ELSE %1 END FEEINS").arg(insurerPrice);
    groupItems(q);
    // The test reads the master prices, and one of them above 0 is enough. A workplace item with
    // EXMAMT 0 and INSAMT 4000 therefore stays and adds 0, so a fee line can appear with zero
    // sums.
    q << QStringLiteral("   AND (%1 > 0 OR %2 > 0)) Y").arg(price, insurerPrice) << " GROUP BY FEELIN";
    q.orderBy("FEELIN");
    bindGroup(q, examyy, custcd, grpcod);
    return readList(q);
}

int RIMESTIMT::ListItems(const QString& examyy, const QString& custcd, const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT X.EXMKND, X.EXMCOD, I.EXMNMK EXMNME, I.EXMAMT, I.INSAMT";
    groupItems(q);
    // Narrower than the test in SumItemAmounts: an item that has only an insurance price is summed
    // there but not listed here.
    q << "   AND I.EXMAMT   > 0";
    // The kinds compare as text, so '999' and '998' come before the two-character kinds.
    q.orderBy("X.EXMKND DESC, EXMNME, X.EXMCOD");
    bindGroup(q, examyy, custcd, grpcod);
    return readList(q);
}

int RIMESTIMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMESTIMT, db::values(row), Audit::Entry);
    return write(q);
}

// The key columns only find the row and are never changed. Every other column is taken from the
// row passed in, so the caller has to fill all of them, not just the edited ones.
int RIMESTIMT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMESTIMT, db::valuesExcept(row, {"EXAMYY", "CUSTCD", "GRPCOD"}), Audit::Edit);
    q.where(db::keyOf(IMESTIMT, row));
    return write(q);
}

// Stores the three amounts as given and leaves the name, CADAMT, the head count and the remark as
// they are. The split of PKGAMT into the two shares is the caller's work.
int RIMESTIMT::UpdateAmounts(const QString& examyy, const QString& custcd, const QString& grpcod, const QString& pkgamt,
                             const QString& cstamt, const QString& insamt, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMESTIMT, {{"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}}, Audit::Edit);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}});
    return write(q);
}

int RIMESTIMT::UpdatePatientCount(const QString& examyy, const QString& custcd, const QString& grpcod,
                                  const QString& patcnt, const QString& place)
{
    Query q(Handling::DN, place);
    q.update(IMESTIMT, {{"PATCNT", patcnt}}, Audit::Edit);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}});
    return write(q);
}

int RIMESTIMT::Delete(const QString& examyy, const QString& custcd, const QString& grpcod, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMESTIMT);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"GRPCOD", grpcod}});
    return write(q);
}

int RIMESTIMT::DeleteWithPackageLines(const QString& examyy, const QString& custcd, const QString& grpcod,
                                      const QString& place)
{
    db::TransactionScope tx;
    Delete(examyy, custcd, grpcod, place);
    // The empty package code makes RIMESTIPT::Delete drop its PKGCOD condition, so it removes all
    // lines of the group.
    RIMESTIPT().Delete(examyy, custcd, grpcod, {}, place);
    // Nothing is kept until this call. The results of the two deletes are not passed on, so the 0
    // below only says that the commit was reached.
    tx.commit();
    return 0;
}
