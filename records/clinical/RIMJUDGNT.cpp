/*
 * Reads and writes the IMJUDGNT rows that attach nox codes to the judgement lines of a visit day,
 * and lists candidate codes a day does not have yet. Reading by key and inserting are written once
 * in IMJUDGNTStatements; RIMJUDGNT and RIMJUDNOT call them with their own Handling. The lists
 * append their SQL piece by piece, so the order of the calls is the order of the statement. Many
 * open an inner SELECT DISTINCT that candidatesEnd closes and sorts, and the candidate lists put a
 * NOT EXISTS between notRecordedOpen and notRecordedClose.
 */
#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/JudgementStatements.h"

using db::Audit;
using db::Handling;
using db::Query;
using judgement::conditions;
using judgement::dayParts;
using judgement::visitParts;

// The last argument names the ten key columns. Update finds its row through them, and rowKey
// builds the same ten for a read by key, so a change to the key has to be made in both.
QVS_DEFINE_TABLE(IMJUDGNT, IMJUDGNT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, NOXTYP, NOXCOD");

namespace {

// Builds the full key: the seven parts of the day, then the three codes. Used with where(), it
// takes empty parts along too, whereas givenKeyParts leaves them out.
std::vector<db::Col> rowKey(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod)
{
    std::vector<db::Col> k = day.cols();
    k.emplace_back("JUGCOD", jugcod);
    k.emplace_back("NOXTYP", noxtyp);
    k.emplace_back("NOXCOD", noxcod);
    return k;
}

// PATNUM always, each other key part only when given.
void givenKeyParts(Query& q, const QString& prefix, const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                   const QString& noxcod)
{
    // The closing number says how many leading parts always apply; the rest count only when given.
    // Here 1 keeps PATNUM alone compulsory.
    conditions(q, prefix, dayParts(day, {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}, {"NOXCOD", noxcod}}), 1);
}

// The end of a candidate list: its distinct codes and names, sorted outside.
void candidatesEnd(Query& q, const char* order = "Z.NOXNME, Z.NOXCOD")
{
    // Closes the bracket the caller opened with "FROM (SELECT DISTINCT", so it must come after the
    // last inner condition. The sort columns have to be in that inner select.
    q << "       ) Z";
    q.orderBy(order);
}

// Leaves the subquery open after its FROM. The caller adds the WHERE against alias C and must then
// call notRecordedClose, which writes the dialect's limit line and the bracket.
void notRecordedOpen(Query& q)
{
    q << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGNT C";
}

void notRecordedClose(Query& q)
{
    q << "                      " + q.d().existsLimitLine() << "                   )";
}

}  // namespace

int IMJUDGNTStatements::selectByKey(Handling h, const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                                    const QString& noxcod, const QString& place)
{
    Query q(h, place);
    // EXAMYY is not loaded by this read. Update writes that column, so a row read here needs its
    // EXAMYY filled before it is passed on.
    q << IMJUDGNT.selectExcept({"EXAMYY"}) << "  FROM IMJUDGNT";
    q.where(rowKey(day, jugcod, noxtyp, noxcod));
    return readOne(q);
}

int IMJUDGNTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMJUDGNT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMJUDGNT::SelectByKey(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod)
{
    return selectByKey(Handling::None, day, jugcod, noxtyp, noxcod, {});
}

int RIMJUDGNT::ListFullRows(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                            const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMJUDGNT.selectList("Z.") << "  FROM (SELECT DISTINCT " + IMJUDGNT.columnList()
      << "          FROM IMJUDGNT";
    givenKeyParts(q, {}, day, jugcod, noxtyp, noxcod);
    candidatesEnd(q);
    return readList(q);
}

// NOXTYP is part of the distinct row, so a code recorded under types 1 and 2 appears twice.
// ListNoxByJudgement leaves the type out and shows it once.
int RIMJUDGNT::ListNoxCodes(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                            const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME, Z.NOXTYP"
      << "  FROM (SELECT DISTINCT NOXCOD, NOXNME, NOXTYP"
      << "          FROM IMJUDGNT";
    givenKeyParts(q, {}, day, jugcod, noxtyp, noxcod);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListNoxByJudgement(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT NOXCOD, NOXNME"
      << "          FROM IMJUDGNT";
    // With 6 the parts from PATNUM to EXMSEQ always apply, while ORDDAT, JUGCOD and NOXTYP narrow
    // the list only when given.
    conditions(q, {}, dayParts(day, {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}), 6);
    candidatesEnd(q);
    return readList(q);
}

// Reads the rows of many visits in one statement. KEYNUM on each row tells the caller which visit
// it belongs to, and sorting on it first keeps a visit's rows together.
int RIMJUDGNT::ListNoxOfVisits(const QList<VisitKey>& visits)
{
    Query q(Handling::None);
    // Has to run before the SELECT is appended, since it sets up the row source V that the
    // statement reads from.
    openVisitRows(q, visits);
    q << "SELECT DISTINCT V.KEYNUM AS KEYNUM, A.EXMSEQ, A.ORDDAT, A.JUGCOD, A.NOXTYP, A.NOXCOD, A.NOXNME"
      << "  FROM V CROSS JOIN IMJUDGNT A"
      << " WHERE A.PATNUM   = V.PATNUM";
    // EXMSEQ and ORDDAT are not compared, so a visit brings its rows of every round and date; both
    // columns are selected to tell them apart.
    sameKeyColumns(q, QStringLiteral("A"), QStringLiteral("V"), {"EXMDAT", "EXMSBK", "EXMTYP", "EXMKND"});
    q.orderBy("V.KEYNUM, A.EXMSEQ, A.ORDDAT, A.JUGCOD, A.NOXNME, A.NOXCOD");
    return readList(q);
}

int RIMJUDGNT::ListJudgeNamesByNox(const VisitDay& day, const QString& noxcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.JUGNME"
      << "  FROM IMJUDGNT B, IMJUDGMT A";
    // With 8 the seven day parts and NOXTYP always apply, and NOXCOD only when given. The
    // conditions sit on the nox row B, and sameLine then finds its judgement line A.
    conditions(q, "B.", dayParts(day, {{"NOXTYP", noxtyp}, {"NOXCOD", noxcod}}), 8);
    judgement::sameLine(q, "A.", "B.");
    return readList(q);
}

int RIMJUDGNT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

// Deletes by visit, narrowed by whichever further parts are given. Each empty one widens the
// delete: with the visit alone, its nox rows of every date, judgement and type go.
int RIMJUDGNT::Delete(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGNT);
    q.where(day.visit().cols());
    q.opt(day.ORDDAT, "   AND ORDDAT   = :ORDDAT");
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    q.opt(noxtyp, "   AND NOXTYP   = :NOXTYP");
    q.opt(noxcod, "   AND NOXCOD   = :NOXCOD");
    return write(q);
}

int RIMJUDGNT::ListCodesNotRecorded(const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                                    const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    // DTLSEQ is selected inside only, so the outer list can sort by it without returning it.
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.DTLCOD AS NOXCOD, B.DTLNME AS NOXNME, B.DTLSEQ"
      << "          FROM IMOCODMT B"
      << "         WHERE B.GRPCOD   = :GRPCOD"
      << "           AND B.DTLCOD   > ' '";
    q.bind("GRPCOD", grpcod);
    notRecordedOpen(q);
    // With 5 the round, date, judgement and type count only when given. If EXMSEQ is empty, a code
    // recorded in any round already counts as recorded and is not offered.
    conditions(q, "C.", dayParts(day, {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}), 5);
    q << "   AND C.NOXCOD = B.DTLCOD";
    notRecordedClose(q);
    candidatesEnd(q, "Z.DTLSEQ, Z.NOXNME, Z.NOXCOD");
    return readList(q);
}

int RIMJUDGNT::ListPackageNoxNotRecorded(const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                                         const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME"
      << "          FROM IMRESVPT A, IMPAKGMT B";
    conditions(q, "A.", visitParts(day), 5);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '";
    notRecordedOpen(q);
    // The subquery is tied to the visit of the outer row A instead of binding the key again. As
    // the WHERE is written here, the conditions below pass false and continue it with AND.
    q << " WHERE " + visitJoin("C", "A");
    conditions(q, "C.", {{"ORDDAT", day.ORDDAT}, {"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}, 0, false);
    q << "   AND C.NOXCOD = B.NOXCOD";
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListTagNoxNotRecorded(const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                                     const QString& tagcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME"
      << "          FROM IMRESVPT A, IMPAKGMT B, IMPAKGNT T";
    // All seven day parts are compulsory here, whereas ListPackageNoxNotRecorded needs only the
    // first five.
    conditions(q, "A.", dayParts(day), 7);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '"
      << "   AND T.GRPCOD   = 'NTG'"
      << "   AND T.EXAMYY   = B.EXAMYY"
      << "   AND T.PKGCOD   = B.PKGCOD"
      << "   AND T.TAGCOD   = :TAGCOD";
    q.bind("TAGCOD", tagcod);
    notRecordedOpen(q);
    q << " WHERE " + visitJoin("C", "A", VisitJoin::Day);
    // Judgement and type are always compared in this list, so a code recorded for the same day
    // under another JUGCOD is still offered.
    q << "   AND C.JUGCOD = :JUGCOD"
      << "   AND C.NOXTYP = :NOXTYP"
      << "   AND C.NOXCOD = B.NOXCOD";
    q.bind("JUGCOD", jugcod).bind("NOXTYP", noxtyp);
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

// Offers the nox codes of first-round lines whose class starts with R, unless the given round
// already has them. The day's EXMSEQ and ORDDAT restrict only the search for recorded rows, not
// the source lines.
int RIMJUDGNT::ListReexamNoxNotRecorded(const VisitDay& day, const QString& jugcod, const QString& noxtyp,
                                        const QString&)
{
    Q_UNUSED(day.EXMDAT);  // the first round's lines of every reservation date count
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME, B.NOXTYP"
      << "          FROM IMJUDGMT A, IMJUDGNT B";
    conditions(q, "A.",
               {{"PATNUM", day.PATNUM}, {"EXMSBK", day.EXMSBK}, {"EXMTYP", day.EXMTYP}, {"EXMKND", day.EXMKND}}, 4);
    q << "   AND A.EXMSEQ   = '1'"
      << "   AND A.JUGTYP   LIKE 'R%'";
    q << andVisitJoin("B", "A");
    q << "   AND B.JUGCOD   = A.JUGCOD";
    q.opt(noxtyp, "   AND B.NOXTYP   = :NOXTYP");
    notRecordedOpen(q);
    // EXMDAT is missing from the compared columns, so a code recorded under another reservation
    // date also counts. The true opens the WHERE that the next call continues.
    judgement::sameColumns(q, "C.", "B.", {"PATNUM", "EXMSBK", "EXMTYP", "EXMKND", "NOXTYP", "NOXCOD"}, true);
    conditions(q, "C.", {{"EXMSEQ", day.EXMSEQ}, {"ORDDAT", day.ORDDAT}, {"JUGCOD", jugcod}}, 0, false);
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::MaxJudgeClassByNox(const VisitDay& day, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    // The NOXTYP of the result holds the highest ranked class of the code, not the type that was
    // asked for. Readers of this list must not treat it as a key part.
    q << "SELECT B.NOXCOD, B.NOXNME, MAX(" + judgement::rankedClass("A.JUGTYP") + ") AS NOXTYP"
      << "  FROM IMJUDGNT B, IMJUDGMT A"
      << " WHERE B.PATNUM   = :PATNUM"
      << "   AND B.NOXTYP   = :NOXTYP";
    q.bind("PATNUM", day.PATNUM).bind("NOXTYP", noxtyp);
    conditions(q, "B.",
               {{"EXMDAT", day.EXMDAT},
                {"EXMSBK", day.EXMSBK},
                {"EXMTYP", day.EXMTYP},
                {"EXMKND", day.EXMKND},
                {"EXMSEQ", day.EXMSEQ},
                {"ORDDAT", day.ORDDAT}},
               0, false);
    judgement::sameLine(q, "A.", "B.");
    q << " GROUP BY B.NOXNME, B.NOXCOD";
    q.orderBy("B.NOXNME, B.NOXCOD");
    return readList(q);
}

// Reuses two fields of the record: NOXTYP carries the name and NOXNME the text of the 'WOK' code
// on the examinee's lines. The class order is selected inside only to sort by. An empty exmknd
// covers every kind, but the round is always compared.
int RIMJUDGNT::ListWorkFitness(const QString& patnum, const QString& exmknd, const QString& exmseq, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXTYP, Z.NOXNME"
      << "  FROM (SELECT DISTINCT " + judgement::classOrder("A.JUGTYP") + " AS JUGTYP,"
      << "               C.DTLNME AS NOXTYP, C.DTLTXT AS NOXNME"
      << "          FROM IMJUDGMT A, IMOCODMT C"
      << "         WHERE A.PATNUM   = :PATNUM";
    q.opt(exmknd, "           AND A.EXMKND   = :EXMKND");
    q << "           AND A.EXMSEQ   = :EXMSEQ"
      << "           AND A.WOKCOD   > ' '"
      << "           AND C.GRPCOD   = 'WOK'"
      << "           AND C.DTLCOD   = A.WOKCOD"
      << "       ) Z";
    q.bind("PATNUM", patnum).bind("EXMSEQ", exmseq);
    q.orderBy("Z.JUGTYP, Z.NOXTYP DESC");
    return readList(q);
}

int RIMJUDGNT::ListRoundNoxClasses(const VisitDay& day, const QString& noxcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    // The inner alias NOXTYP is the ranked class from the judgement line, while the condition on
    // B.NOXTYP further down tests the stored type.
    q << "SELECT Z.EXMSEQ, Z.RELCOD, Z.NOXTYP"
      << "  FROM (SELECT DISTINCT V.EXMSEQ, A.RELCOD, " + judgement::rankedClass("A.JUGTYP") + " AS NOXTYP"
      << "          FROM IMRESVMT V, IMJUDGNT B, IMJUDGMT A";
    conditions(q, "V.",
               {{"PATNUM", day.PATNUM},
                {"EXMDAT", day.EXMDAT},
                {"EXMSBK", day.EXMSBK},
                {"EXMTYP", day.EXMTYP},
                {"EXMKND", day.EXMKND}},
               1);
    // Rounds and dates up to the given ones, compared as text.
    q.opt(day.EXMSEQ, "   AND V.EXMSEQ   <= :EXMSEQ");
    // An upper limit, not an equality: a day with EXMSEQ '2' and ORDDAT '20240310' brings rounds
    // '1' and '2' up to that date. The descending sort then puts the latest round first.
    q.opt(day.ORDDAT, "   AND V.ORDDAT   <= :ORDDAT");
    q << "   AND V.STATUS   IN ('B', 'D')";
    q << andVisitJoin("B", "V", VisitJoin::Day);
    q.opt(noxcod, "   AND B.NOXCOD   = :NOXCOD");
    q << "   AND B.NOXTYP   = :NOXTYP";
    q.bind("NOXTYP", noxtyp);
    judgement::sameLine(q, "A.", "B.");
    q << "       ) Z";
    q.orderBy("Z.EXMSEQ DESC, Z.NOXTYP DESC");
    return readList(q);
}

// Runs the same read by key as RIMJUDGNT, but with Handling::DODN and the caller's place.
int RIMJUDNOT::SelectByKey(const VisitDay& day, const QString& jugcod, const QString& noxtyp, const QString& noxcod,
                           const QString& place)
{
    return selectByKey(Handling::DODN, day, jugcod, noxtyp, noxcod, place);
}

int RIMJUDNOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMJUDNOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    // Writes only NOXNME and EXAMYY, besides what Audit::Edit adds. The key columns of the row
    // serve to find it, so a changed NOXCOD would address another row instead of renaming this
    // one.
    q.update(IMJUDGNT, db::values(row, {"NOXNME", "EXAMYY"}), Audit::Edit);
    q.where(db::keyOf(IMJUDGNT, row));
    return write(q);
}
