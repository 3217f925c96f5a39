/*
 * Reads and writes the examinee lines of a claim in IMREQUDT, whose key runs from claim kind and
 * number through unit and examinee to the examination sequence. Lists join the examinee's name,
 * and the sums group the same rows by unit. The long texts RESLT1 to RESLT4 travel apart from the
 * amounts: Insert and Update leave them out, the two detail updates write them to a line that must
 * already exist, and ReadTextIMREQUDT fetches one at a time. WriteLines does both jobs at once,
 * inserting lines or overwriting those already stored.
 */
#include "records/claims/RIMREQUDT.h"
#include "records/claims/ClaimStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: an examinee's lines in a claim (the claim's examinee lists and
// the long-text reader find a line without its unit).
QVS_DEFINE_TABLE(IMREQUDT, IMREQUDT_COLUMNS, db::Stamps::Entry, "REQKND, REQNUM, URQNUM, PATNUM, EXMSEQ",
                 {{.name = "IMREQUDT_PAT", .columns = "REQKND, REQNUM, PATNUM, EXMSEQ"}});

namespace {

// The long texts are left out, so a row read by SelectByKey carries no RESLT values and must not
// be passed on to UpdateCancerDetailRecords as if it did.
const char* const kLineFields = "REQKND, REQNUM, URQNUM, PATNUM, REQAMT, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ";

// The five parts must match the key in the table definition above: with one missing,
// UpdateDetailRecords would write the same texts to several lines.
std::vector<db::Col> lineKey(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                             const QString& patnum, const QString& exmseq)
{
    return {{"REQKND", reqknd}, {"REQNUM", reqnum}, {"URQNUM", urqnum}, {"PATNUM", patnum}, {"EXMSEQ", exmseq}};
}

}  // namespace

int RIMREQUDT::SelectByKey(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                           const QString& patnum, const QString& exmseq)
{
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1").arg(QLatin1String(kLineFields)) << "  FROM IMREQUDT";
    q.where(lineKey(reqknd, reqnum, urqnum, patnum, exmseq));
    return readOne(q);
}

// The join to IMPATBAT is an inner one, so a line whose examinee has no row there is not listed,
// though SumUnitTotals still counts it in LINCNT.
int RIMREQUDT::ListLines(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                         const QString& patnum, const QString& exmseq)
{
    Query q(Handling::None);
    q << "SELECT A.REQKND, A.REQNUM, A.URQNUM, A.PATNUM, A.REQAMT, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND,"
      << "       A.EXMSEQ, B.RESNO, B.PATNME"
      << "  FROM IMREQUDT A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << " WHERE A.REQKND   = :REQKND"
      << "   AND A.REQNUM   = :REQNUM";
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    q.opt(urqnum, "   AND A.URQNUM   = :URQNUM");
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q.orderBy("A.EXMSEQ, B.RESNO, A.PATNUM");
    return readList(q);
}

// As ListLines, but with the four long texts. The unit closes the sort so that an examinee's lines
// of one sequence in several units come in a fixed order.
int RIMREQUDT::ListLineRecords(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << "SELECT A.REQKND, A.REQNUM, A.URQNUM, A.PATNUM, A.REQAMT, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND,"
      << "       A.EXMSEQ, A.RESLT1, A.RESLT2, A.RESLT3, A.RESLT4, B.RESNO, B.PATNME"
      << "  FROM IMREQUDT A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << " WHERE A.REQKND   = :REQKND"
      << "   AND A.REQNUM   = :REQNUM";
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    q.opt(urqnum, "   AND A.URQNUM   = :URQNUM");
    q.orderBy("A.EXMSEQ, B.RESNO, A.PATNUM, A.URQNUM");
    return readList(q);
}

// The unit number comes back under the name REQNUM, so callers must not read that field as the
// claim number here.
int RIMREQUDT::SumByUnit(const QString& reqknd, const QString& reqnum)
{
    Query q(Handling::None);
    q << "SELECT URQNUM AS REQNUM, EXMSEQ, SUM(REQAMT) AS REQAMT, COUNT(DISTINCT PATNUM) AS REQCNT"
      << "  FROM IMREQUDT"
      << " WHERE REQKND   = :REQKND"
      << "   AND REQNUM   = :REQNUM"
      << " GROUP BY URQNUM, EXMSEQ";
    q.orderBy("URQNUM, EXMSEQ");
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readList(q);
}

// REQCNT counts people and LINCNT counts lines: an examinee with sequences 1 and 2 in a unit adds
// 1 to REQCNT and 2 to LINCNT. Adding up the REQCNT values of SumByUnit would count that person
// twice.
int RIMREQUDT::SumUnitTotals(const QString& reqknd, const QString& reqnum)
{
    Query q(Handling::None);
    q << "SELECT URQNUM, SUM(REQAMT) AS REQAMT, COUNT(DISTINCT PATNUM) AS REQCNT, COUNT(*) AS LINCNT"
      << "  FROM IMREQUDT"
      << " WHERE REQKND   = :REQKND"
      << "   AND REQNUM   = :REQNUM"
      << " GROUP BY URQNUM";
    q.orderBy("URQNUM");
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum);
    return readList(q);
}

// Works on a single unit, which has to be given. An examinee with several matching lines is
// returned once for each, as nothing removes duplicates.
int RIMREQUDT::ListCervixLines(const QString& reqknd, const QString& reqnum, const QString& urqnum)
{
    Query q(Handling::None);
    q << "SELECT A.PATNUM"
      << "  FROM IMREQUDT A"
      << "  JOIN IMRESVMT V ON " + visitJoin("V", "A") << " WHERE A.REQKND   = :REQKND"
      << "   AND A.REQNUM   = :REQNUM"
      << "   AND A.URQNUM   = :URQNUM"
      << "   AND " + q.d().safeNumber("V.CANTP5") + " > 1";
    q.orderBy("A.PATNUM");
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("URQNUM", urqnum);
    return readList(q);
}

int RIMREQUDT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUDT.Insert", {{"REQKND", row.REQKND},
                                             {"REQNUM", row.REQNUM},
                                             {"URQNUM", row.URQNUM},
                                             {"PATNUM", row.PATNUM},
                                             {"EXMSEQ", row.EXMSEQ}});
    Query q(Handling::DNCopy, place);
    // The texts are not among the inserted columns; they are filled in later by one of the detail
    // updates.
    q.insert(IMREQUDT, db::valuesExcept(row, {"RESLT1", "RESLT2", "RESLT3", "RESLT4"}), Audit::Entry);
    return write(q);
}

int RIMREQUDT::Update(const Row& row)
{
    Query q(Handling::None);
    q.update(IMREQUDT, db::values(row, {"REQAMT", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"}), Audit::Edit);
    q.where(db::keyOf(IMREQUDT, row));
    return write(q);
}

int RIMREQUDT::Delete(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& patnum,
                      const QString& exmseq, const QString& place)
{
    // Only the claim is required. Unit, examinee and sequence narrow the delete, so leaving them
    // out removes the lines of the whole claim.
    db::requireKeyParts("RIMREQUDT.Delete", {{"REQKND", reqknd}, {"REQNUM", reqnum}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMREQUDT);
    q.where({{"REQKND", reqknd}, {"REQNUM", reqnum}});
    q.opt(urqnum, "   AND URQNUM   = :URQNUM");
    q.opt(patnum, "   AND PATNUM   = :PATNUM");
    q.opt(exmseq, "   AND EXMSEQ   = :EXMSEQ");
    return write(q);
}

int RIMREQUDT::UpdateDetailRecords(const QString& reqknd, const QString& reqnum, const QString& urqnum,
                                   const QString& patnum, const QString& exmseq, const QString& reslt1,
                                   const QString& reslt2)
{
    Query q(Handling::None);
    // RESLT3 and RESLT4 keep their stored values; UpdateCancerDetailRecords writes all four. Both
    // pass Audit::None, where Update passes Audit::Edit.
    q.update(IMREQUDT, {{"RESLT1", reslt1}, {"RESLT2", reslt2}}, Audit::None);
    q.where(lineKey(reqknd, reqnum, urqnum, patnum, exmseq));
    return write(q);
}

int RIMREQUDT::UpdateCancerDetailRecords(const Row& row)
{
    Query q(Handling::None);
    q.update(IMREQUDT, db::values(row, {"RESLT1", "RESLT2", "RESLT3", "RESLT4"}), Audit::None);
    q.where(db::keyOf(IMREQUDT, row));
    return write(q);
}

int RIMREQUDT::WriteLines(const std::vector<Row>& rows, bool allRecords)
{
    // An insert needs at least one row of values, so an empty list ends here without a statement.
    if (rows.empty())
        return 0;
    std::vector<std::vector<db::Col>> values;
    values.reserve(rows.size());
    for (const Row& row : rows) {
        db::requireKeyParts("RIMREQUDT.WriteLines", {{"REQKND", row.REQKND},
                                                     {"REQNUM", row.REQNUM},
                                                     {"URQNUM", row.URQNUM},
                                                     {"PATNUM", row.PATNUM},
                                                     {"EXMSEQ", row.EXMSEQ}});
        // One flag decides for the whole call, since the rows share one column list.
        values.push_back(allRecords ? db::valuesExcept(row, {}) : db::valuesExcept(row, {"RESLT3", "RESLT4"}));
    }
    Query q(Handling::None);
    q.insertRows(IMREQUDT, values, Audit::Entry);
    // EXCLUDED is the row that was to be inserted. A column not named here keeps its stored value
    // on a conflict, so without allRecords an existing RESLT3 and RESLT4 survive.
    QStringList set;
    for (const char* c : {"REQAMT", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "RESLT1", "RESLT2", "EDTDAT", "EDITID",
                          "EDITIP"})
        set << QStringLiteral("%1 = EXCLUDED.%1").arg(QLatin1String(c));
    if (allRecords)
        set << QStringLiteral("RESLT3 = EXCLUDED.RESLT3") << QStringLiteral("RESLT4 = EXCLUDED.RESLT4");
    q << " ON CONFLICT (REQKND, REQNUM, URQNUM, PATNUM, EXMSEQ) DO UPDATE"
      << "   SET " + set.join(QStringLiteral(", "));
    return write(q);
}

QString ReadTextIMREQUDT(const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& patnum,
                         const QString& selector)
{
    // A column name cannot be bound as a parameter, so the selector picks one of four fixed names
    // and anything else throws.
    const char* column = selector == QLatin1String("TXT1")   ? "RESLT1"
                         : selector == QLatin1String("TXT2") ? "RESLT2"
                         : selector == QLatin1String("TXT3") ? "RESLT3"
                         : selector == QLatin1String("TXT4") ? "RESLT4"
                                                             : nullptr;
    if (!column)
        throw db::DbError(
            QStringLiteral("ReadTextIMREQUDT: selector '%1' names no text (TXT1 to TXT4)").arg(selector));
    Query q(Handling::None);
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column))
      << "  FROM IMREQUDT"
      << " WHERE REQKND   = :REQKND"
      << "   AND REQNUM   = :REQNUM"
      << "   AND PATNUM   = :PATNUM";
    q.bind("REQKND", reqknd).bind("REQNUM", reqnum).bind("PATNUM", patnum);
    q.opt(urqnum, "   AND URQNUM   = :URQNUM");
    // No sequence is passed in, so several lines may match and the lowest sequence wins, then the
    // lowest unit: sequence 1 in unit 2 comes before sequence 2 in unit 1. The text of that line
    // is returned even when it is blank and a later line has one.
    q.orderBy("EXMSEQ, URQNUM");
    q.limit(1);
    // No matching line gives an empty string, which the caller cannot tell from a line with an
    // empty text.
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}
