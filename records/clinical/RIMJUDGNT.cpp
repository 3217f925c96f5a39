#include "records/clinical/RIMJUDGNT.h"
#include "records/clinical/ExamDayStatements.h"
#include "records/clinical/JudgementStatements.h"

using db::Audit;
using db::Handling;
using db::Query;
using judgement::conditions;
using judgement::dayParts;
using judgement::visitParts;

QVS_DEFINE_TABLE(IMJUDGNT, IMJUDGNT_COLUMNS, db::Stamps::Entry,
                 "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, JUGCOD, NOXTYP, NOXCOD");

// clang-format off
#define QVS_NOX_KEY_PARAMS QVS_EXAM_DAY_PARAMS, const QString &jugcod, const QString &noxtyp, const QString &noxcod
// clang-format on
#define QVS_NOX_KEY_ARGS patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, jugcod, noxtyp, noxcod

namespace {

std::vector<db::Col> rowKey(QVS_NOX_KEY_PARAMS)
{
    std::vector<db::Col> k = examday::dayKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat);
    k.emplace_back("JUGCOD", jugcod);
    k.emplace_back("NOXTYP", noxtyp);
    k.emplace_back("NOXCOD", noxcod);
    return k;
}

// PATNUM always, each other key part only when given.
void givenKeyParts(Query& q, const QString& prefix, QVS_NOX_KEY_PARAMS)
{
    conditions(q, prefix,
               dayParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat,
                        {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}, {"NOXCOD", noxcod}}),
               1);
}

// The end of a candidate list: its distinct codes and names, sorted outside.
void candidatesEnd(Query& q, const char* order = "Z.NOXNME, Z.NOXCOD")
{
    q << "       ) Z";
    q.orderBy(order);
}

void notRecordedOpen(Query& q)
{
    q << "   AND NOT EXISTS (" + q.d().existsSelect() << "                     FROM IMJUDGNT C";
}

void notRecordedClose(Query& q)
{
    q << "                      " + q.d().existsLimitLine() << "                   )";
}

}  // namespace

int IMJUDGNTStatements::selectByKey(Handling h, QVS_NOX_KEY_PARAMS, const QString& place)
{
    Query q(h, place);
    q << IMJUDGNT.selectExcept({"EXAMYY"}) << "  FROM IMJUDGNT";
    q.where(rowKey(QVS_NOX_KEY_ARGS));
    return readOne(q);
}

int IMJUDGNTStatements::insert(Handling h, const Row& row, const QString& place)
{
    Query q(h, place);
    q.insert(IMJUDGNT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMJUDGNT::SelectByKey(QVS_NOX_KEY_PARAMS)
{
    return selectByKey(Handling::None, QVS_NOX_KEY_ARGS, {});
}

int RIMJUDGNT::ListFullRows(QVS_NOX_KEY_PARAMS, const QString& place)
{
    Query q(Handling::DODN, place);
    q << IMJUDGNT.selectList("Z.") << "  FROM (SELECT DISTINCT " + IMJUDGNT.columnList()
      << "          FROM IMJUDGNT";
    givenKeyParts(q, {}, QVS_NOX_KEY_ARGS);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListNoxCodes(QVS_NOX_KEY_PARAMS, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME, Z.NOXTYP"
      << "  FROM (SELECT DISTINCT NOXCOD, NOXNME, NOXTYP"
      << "          FROM IMJUDGNT";
    givenKeyParts(q, {}, QVS_NOX_KEY_ARGS);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListNoxByJudgement(QVS_EXAM_DAY_PARAMS, const QString& jugcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT NOXCOD, NOXNME"
      << "          FROM IMJUDGNT";
    conditions(
        q, {},
        dayParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}), 6);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListJudgeNamesByNox(QVS_EXAM_DAY_PARAMS, const QString& noxcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT DISTINCT A.JUGNME"
      << "  FROM IMJUDGNT B, IMJUDGMT A";
    conditions(
        q, "B.",
        dayParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, {{"NOXTYP", noxtyp}, {"NOXCOD", noxcod}}), 8);
    judgement::sameLine(q, "A.", "B.");
    return readList(q);
}

int RIMJUDGNT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DN, row, place);
}

int RIMJUDGNT::Delete(QVS_NOX_KEY_PARAMS, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMJUDGNT);
    q.where(examday::visitKey(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq));
    q.opt(orddat, "   AND ORDDAT   = :ORDDAT");
    q.opt(jugcod, "   AND JUGCOD   = :JUGCOD");
    q.opt(noxtyp, "   AND NOXTYP   = :NOXTYP");
    q.opt(noxcod, "   AND NOXCOD   = :NOXCOD");
    return write(q);
}

int RIMJUDGNT::ListCodesNotRecorded(QVS_EXAM_DAY_PARAMS, const QString& jugcod, const QString& noxtyp,
                                    const QString& grpcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.DTLCOD AS NOXCOD, B.DTLNME AS NOXNME, B.DTLSEQ"
      << "          FROM IMOCODMT B"
      << "         WHERE B.GRPCOD   = :GRPCOD"
      << "           AND B.DTLCOD   > ' '";
    q.bind("GRPCOD", grpcod);
    notRecordedOpen(q);
    conditions(
        q, "C.",
        dayParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat, {{"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}), 5);
    q << "   AND C.NOXCOD = B.DTLCOD";
    notRecordedClose(q);
    candidatesEnd(q, "Z.DTLSEQ, Z.NOXNME, Z.NOXCOD");
    return readList(q);
}

int RIMJUDGNT::ListPackageNoxNotRecorded(QVS_EXAM_DAY_PARAMS, const QString& jugcod, const QString& noxtyp,
                                         const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME"
      << "          FROM IMRESVPT A, IMPAKGMT B";
    conditions(q, "A.", visitParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq), 5);
    q << "   AND B.EXAMYY   = A.EXAMYY"
      << "   AND B.EXMSEQ   = A.EXMSEQ"
      << "   AND B.PKGCOD   = A.PKGCOD"
      << "   AND B.NOXCOD   > ' '";
    notRecordedOpen(q);
    judgement::sameVisit(q, "C.", "A.", true);
    conditions(q, "C.", {{"ORDDAT", orddat}, {"JUGCOD", jugcod}, {"NOXTYP", noxtyp}}, 0, false);
    q << "   AND C.NOXCOD = B.NOXCOD";
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListTagNoxNotRecorded(QVS_EXAM_DAY_PARAMS, const QString& jugcod, const QString& noxtyp,
                                     const QString& tagcod, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME"
      << "          FROM IMRESVPT A, IMPAKGMT B, IMPAKGNT T";
    conditions(q, "A.", dayParts(patnum, exmdat, exmsbk, exmtyp, exmknd, exmseq, orddat), 7);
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
    judgement::sameDay(q, "C.", "A.", true);
    q << "   AND C.JUGCOD = :JUGCOD"
      << "   AND C.NOXTYP = :NOXTYP"
      << "   AND C.NOXCOD = B.NOXCOD";
    q.bind("JUGCOD", jugcod).bind("NOXTYP", noxtyp);
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::ListReexamNoxNotRecorded(QVS_EXAM_DAY_PARAMS, const QString& jugcod, const QString& noxtyp,
                                        const QString&)
{
    Q_UNUSED(exmdat);  // the first round's lines of every reservation date count
    Query q(Handling::None);
    q << "SELECT Z.NOXCOD, Z.NOXNME"
      << "  FROM (SELECT DISTINCT B.NOXCOD, B.NOXNME, B.NOXTYP"
      << "          FROM IMJUDGMT A, IMJUDGNT B";
    conditions(q, "A.", {{"PATNUM", patnum}, {"EXMSBK", exmsbk}, {"EXMTYP", exmtyp}, {"EXMKND", exmknd}}, 4);
    q << "   AND A.EXMSEQ   = '1'"
      << "   AND A.JUGTYP   LIKE 'R%'";
    judgement::sameVisit(q, "B.", "A.");
    q << "   AND B.JUGCOD   = A.JUGCOD";
    q.opt(noxtyp, "   AND B.NOXTYP   = :NOXTYP");
    notRecordedOpen(q);
    judgement::sameColumns(q, "C.", "B.", {"PATNUM", "EXMSBK", "EXMTYP", "EXMKND", "NOXTYP", "NOXCOD"}, true);
    conditions(q, "C.", {{"EXMSEQ", exmseq}, {"ORDDAT", orddat}, {"JUGCOD", jugcod}}, 0, false);
    notRecordedClose(q);
    candidatesEnd(q);
    return readList(q);
}

int RIMJUDGNT::MaxJudgeClassByNox(QVS_EXAM_DAY_PARAMS, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT B.NOXCOD, B.NOXNME, MAX(" + judgement::rankedClass("A.JUGTYP") + ") AS NOXTYP"
      << "  FROM IMJUDGNT B, IMJUDGMT A"
      << " WHERE B.PATNUM   = :PATNUM"
      << "   AND B.NOXTYP   = :NOXTYP";
    q.bind("PATNUM", patnum).bind("NOXTYP", noxtyp);
    conditions(q, "B.",
               {{"EXMDAT", exmdat},
                {"EXMSBK", exmsbk},
                {"EXMTYP", exmtyp},
                {"EXMKND", exmknd},
                {"EXMSEQ", exmseq},
                {"ORDDAT", orddat}},
               0, false);
    judgement::sameLine(q, "A.", "B.");
    q << " GROUP BY B.NOXNME, B.NOXCOD";
    q.orderBy("B.NOXNME, B.NOXCOD");
    return readList(q);
}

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

int RIMJUDGNT::ListRoundNoxClasses(QVS_EXAM_DAY_PARAMS, const QString& noxcod, const QString& noxtyp, const QString&)
{
    Query q(Handling::None);
    q << "SELECT Z.EXMSEQ, Z.RELCOD, Z.NOXTYP"
      << "  FROM (SELECT DISTINCT V.EXMSEQ, A.RELCOD, " + judgement::rankedClass("A.JUGTYP") + " AS NOXTYP"
      << "          FROM IMRESVMT V, IMJUDGNT B, IMJUDGMT A";
    conditions(q, "V.",
               {{"PATNUM", patnum}, {"EXMDAT", exmdat}, {"EXMSBK", exmsbk}, {"EXMTYP", exmtyp}, {"EXMKND", exmknd}}, 1);
    // Rounds and dates up to the given ones, compared as text.
    q.opt(exmseq, "   AND V.EXMSEQ   <= :EXMSEQ");
    q.opt(orddat, "   AND V.ORDDAT   <= :ORDDAT");
    q << "   AND V.STATUS   IN ('B', 'D')";
    judgement::sameDay(q, "B.", "V.");
    q.opt(noxcod, "   AND B.NOXCOD   = :NOXCOD");
    q << "   AND B.NOXTYP   = :NOXTYP";
    q.bind("NOXTYP", noxtyp);
    judgement::sameLine(q, "A.", "B.");
    q << "       ) Z";
    q.orderBy("Z.EXMSEQ DESC, Z.NOXTYP DESC");
    return readList(q);
}

int RIMJUDNOT::SelectByKey(QVS_NOX_KEY_PARAMS, const QString& place)
{
    return selectByKey(Handling::DODN, QVS_NOX_KEY_ARGS, place);
}

int RIMJUDNOT::Insert(const Row& row, const QString& place)
{
    return insert(Handling::DODN, row, place);
}

int RIMJUDNOT::Update(const Row& row, const QString& place)
{
    Query q(Handling::DODN, place);
    q.update(IMJUDGNT, db::values(row, {"NOXNME", "EXAMYY"}), Audit::Edit);
    q.where(db::keyOf(IMJUDGNT, row));
    return write(q);
}
