/*
 * Keeps the rules that turn a numeric result into a finding, and evaluates them in SQL. MatchRules
 * and MatchAllRules share one query builder, match, which compares the result with the limits for
 * the sex. The reads leave their rows in this record object, and InsertNextNumber uses its JUGNUM
 * field as working storage, so it overwrites what an earlier read left there. A rule set is filled
 * from the default set by CopyDefaultRules and emptied by DeleteWorkplaceRules.
 */
#include "records/master/RIMJUDGAT.h"
#include "platform/db/Captions.h"
#include "platform/db/Transaction.h"
#include "records/master/MasterWrites.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMJUDGAT, IMJUDGAT_COLUMNS, db::Stamps::Entry,
                 "EXAMYY, CUSTCD, EXMKND, EXMSEQ, EXMCOD, JUGTYP, JUGCOD, JUGNUM");

// What the screens call the columns a clerk types into.
const db::Captions IMJUDGATCaptions(
    "IMJUDGAT", {{"MALELP", "남자 하한"}, {"MALEHP", "남자 상한"}, {"FELELP", "여자 하한"}, {"FELEHP", "여자 상한"}});

namespace {

// The whole key; JUGNUM is a number (a read names no table to the builder, so it is converted here).
void byKey(Query& q, const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
           const QString& exmcod, const QString& jugtyp, const QString& jugcod, const QString& jugnum)
{
    // SelectByKey and Delete both come through here, so they address a rule in the same way;
    // trimming lets " 3 " find rule 3.
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}, {"EXMSEQ", exmseq}, {"EXMCOD", exmcod},
             {"JUGTYP", jugtyp}, {"JUGCOD", jugcod}, {"JUGNUM", db::Value::whole(jugnum.trimmed(), "JUGNUM")}});
}

}  // namespace

int RIMJUDGAT::SelectByKey(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                           const QString& exmcod, const QString& jugtyp, const QString& jugcod, const QString& jugnum)
{
    Query q(Handling::None);
    q << IMJUDGAT.selectExcept({"EXAMYY", "CUSTCD"}) << "  FROM IMJUDGAT";
    byKey(q, examyy, custcd, exmknd, exmseq, exmcod, jugtyp, jugcod, jugnum);
    return readOne(q);
}

// Finds the highest JUGNUM among the rules that share the other seven key columns. Handling and
// place are parameters so that InsertNextNumber can read with the same ones its insert uses.
int RIMJUDGAT::maxRuleNumber(Handling h, const QString& place, const QString& examyy, const QString& custcd,
                             const QString& exmknd, const QString& exmseq, const QString& exmcod, const QString& jugtyp,
                             const QString& jugcod)
{
    Query q(h, place);
    // The alias puts the maximum into the JUGNUM field. For a group without rules, MAX still
    // yields one row, holding NULL, so the row's presence does not show that a rule exists.
    q << "SELECT MAX(JUGNUM) AS JUGNUM"
      << "  FROM IMJUDGAT";
    q.where({{"EXAMYY", examyy},
             {"CUSTCD", custcd},
             {"EXMKND", exmknd},
             {"EXMSEQ", exmseq},
             {"EXMCOD", exmcod},
             {"JUGTYP", jugtyp},
             {"JUGCOD", jugcod}});
    return readAggregate(q, db::AggregateForm::Plain);
}

// Takes no lock, so the number can be out of date as soon as it is read. To add a rule, use
// InsertNextNumber, which reads the maximum again under the lock.
int RIMJUDGAT::MaxRuleNumber(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                             const QString& exmcod, const QString& jugtyp, const QString& jugcod)
{
    return maxRuleNumber(Handling::None, {}, examyy, custcd, exmknd, exmseq, exmcod, jugtyp, jugcod);
}

int RIMJUDGAT::CountRules(const QString& examyy, const QString& custcd)
{
    Query q(Handling::None);
    // COUNT yields one row even when nothing matches, so the count has to be taken from JUGNUM and
    // not from the return value: with no rules JUGNUM is 0 and the return value is still 1.
    q << "SELECT COUNT(*) AS JUGNUM"
      << "  FROM IMJUDGAT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND CUSTCD   = :CUSTCD";
    q.bind("EXAMYY", examyy);
    q.bind("CUSTCD", custcd);
    return readOne(q);
}

int RIMJUDGAT::ListRules(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                         const QString& exmcod, const QString& jugtyp, const QString& jugcod)
{
    Query q(Handling::None);
    // Both joins are inner joins: a rule whose finding is missing from IMJUDGPT, or whose kind is
    // missing from group 'KND', is not listed, though CountRules counts it.
    q << IMJUDGAT.selectList("A.") + ", B.JUGNME, C.DTLNME AS KNDNME"
      << "  FROM IMJUDGAT A, IMJUDGPT B, IMOCODMT C"
      << " WHERE A.EXAMYY   = :EXAMYY";
    q.bind("EXAMYY", examyy);
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(exmknd, "   AND A.EXMKND   = :EXMKND");
    q.opt(exmseq, "   AND A.EXMSEQ   = :EXMSEQ");
    q.opt(exmcod, "   AND A.EXMCOD   = :EXMCOD");
    q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    q.opt(jugcod, "   AND A.JUGCOD   = :JUGCOD");
    q << "   AND A.JUGTYP   > ' '"
      << "   AND A.JUGCOD   > ' '"
      << "   AND B.JUGCOD   = A.JUGCOD"
      << "   AND C.GRPCOD   = 'KND'"
      << "   AND C.DTLCOD   = A.EXMKND";
    q.orderBy("A.CUSTCD, A.EXMKND, A.EXMSEQ, A.JUGTYP, B.JUGNME, A.JUGCOD, A.JUGNUM");
    return readList(q);
}

int RIMJUDGAT::ListRulesWithNames(const QString& examyy)
{
    Query q(Handling::None);
    // The finding and the kind must exist, as in ListRules, but a missing workplace or item keeps
    // the rule. For that, the tests on D and E have to stay in their ON clauses; CUSTYP = '1'
    // moved to the WHERE would drop each rule without a matching workplace. Joining the item on
    // EXAMYY as well takes its name from the rule's own year.
    q << IMJUDGAT.selectList("A.") + ", B.JUGNME, C.DTLNME AS KNDNME, D.CUSTNM, E.EXMNMK"
      << "  FROM IMJUDGAT A"
      << "  JOIN IMJUDGPT B ON B.JUGCOD = A.JUGCOD"
      << "  JOIN IMOCODMT C ON C.GRPCOD = 'KND' AND C.DTLCOD = A.EXMKND"
      << "  LEFT JOIN IMCUSTMT D ON D.CUSTCD = A.CUSTCD AND D.CUSTYP = '1'"
      << "  LEFT JOIN QVSITEMT E ON E.EXAMYY = A.EXAMYY AND E.EXMCOD = A.EXMCOD"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.JUGTYP   > ' '"
      << "   AND A.JUGCOD   > ' '";
    q.bind("EXAMYY", examyy);
    q.orderBy("A.CUSTCD, A.EXMKND, A.EXMSEQ, A.JUGTYP, B.JUGNME, A.JUGCOD, A.JUGNUM");
    return readList(q);
}

// Builds the query behind MatchRules and MatchAllRules. allClasses selects both the shorter column
// list and the open class condition; jugtyp is not used then.
int RIMJUDGAT::match(bool allClasses, const QString& examyy, const QString& custcd, const QString& exmknd,
                     const QString& exmseq, const QString& exmcod, const QString& jugtyp, const QString& reslt1,
                     const QString& sextyp)
{
    // Only an exact "M" selects the male limits; any other value, an empty one included, selects
    // the female ones.
    const bool male = sextyp == "M";
    const QString low = male ? "A.MALELP" : "A.FELELP";
    const QString high = male ? "A.MALEHP" : "A.FELEHP";
    Query q(Handling::None);
    const db::Dialect& d = q.d();
    // Limits are the texts users typed and results may be words: every conversion
    // is the safe one, so a row that holds no number just fails to match.
    const QString result = d.safeNumber(":RESLT1");
    // With allClasses only the code, class and name are selected, so a caller that needs the text
    // or the classification codes has to use the single-class form.
    if (allClasses)
        q << "SELECT A.JUGCOD, A.JUGTYP, B.JUGNME";
    else
        q << "SELECT A.JUGCOD, A.JUGTYP, B.JUGNME, B.JUGTXT, B.PKGCOD, B.WOKCOD, B.MANCOD, B.DISCOD,"
          << "       B.RELCOD, B.NOXCOD, B.TAGCOD";
    q << "  FROM IMJUDGAT A, IMJUDGPT B"
      << " WHERE A.EXAMYY   = :EXAMYY"
      << "   AND A.CUSTCD   = :CUSTCD"
      << "   AND A.EXMKND   = :EXMKND"
      << "   AND A.EXMSEQ   = :EXMSEQ"
      << "   AND A.EXMCOD   = :EXMCOD";
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd).bind("EXMKND", exmknd).bind("EXMSEQ", exmseq);
    q.bind("EXMCOD", exmcod);
    if (allClasses)
        q << "   AND A.JUGTYP   > ' '";
    else
        q.opt(jugtyp, "   AND A.JUGTYP   = :JUGTYP");
    // Both limits are inclusive and compared as numbers: with limits 9 and 10.5, the results 9, 10
    // and 10.5 match and 11 does not. Compared as text, "10" would sort before "9" and miss the
    // lower limit.
    q << "   AND A.JUGCOD   > ' '"
      << "   AND B.JUGCOD   = A.JUGCOD"
      << "   AND " + d.safeNumber(low) + " <= " + result
      << "   AND " + d.safeNumber(high) + " >= " + result;
    q.bind("RESLT1", reslt1);
    // The order is part of the result: a caller that takes the first row gets the greatest JUGTYP,
    // and the name and code settle the order within a class.
    q.orderBy("A.JUGTYP DESC, B.JUGNME, A.JUGCOD");
    return readList(q);
}

int RIMJUDGAT::MatchRules(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                          const QString& exmcod, const QString& jugtyp, const QString& reslt1, const QString& sextyp)
{
    return match(false, examyy, custcd, exmknd, exmseq, exmcod, jugtyp, reslt1, sextyp);
}

int RIMJUDGAT::MatchAllRules(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                             const QString& exmcod, const QString& reslt1, const QString& sextyp)
{
    return match(true, examyy, custcd, exmknd, exmseq, exmcod, {}, reslt1, sextyp);
}

// Stores the JUGNUM the row carries and takes no lock; a caller that wants the next free number
// goes through InsertNextNumber.
int RIMJUDGAT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMJUDGAT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMJUDGAT::InsertNextNumber(const Row& row, const QString& place)
{
    // The maximum is read on the database the insert goes to.
    db::SerialScope lock(QStringLiteral("IMJUDGAT"), Handling::DN, place);
    // Cleared first so that a number left by an earlier read cannot pass for the maximum of this
    // group.
    JUGNUM.clear();
    maxRuleNumber(Handling::DN, place, row.EXAMYY, row.CUSTCD, row.EXMKND, row.EXMSEQ, row.EXMCOD, row.JUGTYP,
                  row.JUGCOD);
    Row r = row;
    // The row is const, so the number goes into a copy. A highest number of 4 gives 5, and a group
    // without rules gives 1.
    r.JUGNUM = QString::number(master::nextAfter(JUGNUM.text()));
    Insert(r, place);
    // The commit has to follow the insert, since the lock covers both the read and the write.
    // Until the next line runs, JUGNUM still holds the old maximum, so if the insert throws, the
    // field does not hold a new number.
    lock.commit();
    JUGNUM.setText(r.JUGNUM);
    return 0;
}

// Adds the default rules of the same year to the rule set custcd. Rules the set already has are
// neither removed nor changed; DeleteWorkplaceRules is the method that empties a set.
int RIMJUDGAT::CopyDefaultRules(const QString& examyy, const QString& custcd, const QString& place)
{
    Query q(Handling::DN, place);
    // Every column of the default rules but the year and the rule set, which are the arguments.
    const QString copied = IMJUDGAT.columnsExcept({"EXAMYY", "CUSTCD"});
    // INSERT and SELECT match columns by position, so both use the one string copied, and the
    // stamps stand in the same order in both lists. JUGNUM is copied with the rest, so a rule
    // keeps its default number, while the stamps are bound anew rather than taken from the default
    // rule.
    q << "INSERT INTO IMJUDGAT (EXAMYY, CUSTCD, " + copied + ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP)"
      << "SELECT :EXAMYY, :CUSTCD, " + copied + ", :ENTDAT, :ENTEID, :EDTDAT, :EDITID, :EDITIP"
      << "  FROM IMJUDGAT"
      << " WHERE EXAMYY   = :EXAMYY"
      << "   AND CUSTCD   = 'H0000'";
    q.bind("EXAMYY", examyy).bind("CUSTCD", custcd);
    q.bindAudit(db::Audit::Entry);
    return write(q);
}

int RIMJUDGAT::Update(const Row& row)
{
    Query q(Handling::None);
    // The eight key columns only locate the rule. Moving a rule to another class or finding
    // therefore takes a delete and an insert.
    q.update(IMJUDGAT,
             db::valuesExcept(row, {"EXAMYY", "CUSTCD", "EXMKND", "EXMSEQ", "EXMCOD", "JUGTYP", "JUGCOD", "JUGNUM"}),
             Audit::Edit);
    q.where(db::keyOf(IMJUDGAT, row));
    return write(q);
}

int RIMJUDGAT::Delete(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& exmseq,
                      const QString& exmcod, const QString& jugtyp, const QString& jugcod, const QString& jugnum,
                      const QString& place)
{
    db::requireKeyParts("RIMJUDGAT.Delete",
                        {{"EXMCOD", exmcod}, {"JUGTYP", jugtyp}, {"JUGCOD", jugcod}, {"JUGNUM", jugnum}});
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGAT);
    byKey(q, examyy, custcd, exmknd, exmseq, exmcod, jugtyp, jugcod, jugnum);
    return write(q);
}

// Works on the first two key columns alone, so one call removes the whole rule set of that year;
// the set's rules for other years stay. Given "H0000", it removes the rows CopyDefaultRules copies
// from.
int RIMJUDGAT::DeleteWorkplaceRules(const QString& examyy, const QString& custcd, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGAT);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}});
    return write(q);
}
