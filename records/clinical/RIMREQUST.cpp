/*
 * Keeps the examination requests of IMREQUST, keyed by examinee and request date. The single-row
 * select, Insert and Update leave out REMARK, which ReadTextIMREQUST fetches on its own;
 * ListRequests alone selects it together with the other columns and joins in the names of
 * examinee, workplace and entering user.
 */
#include "records/clinical/RIMREQUST.h"
#include "platform/db/Captions.h"
#include "records/clinical/ExamDayStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

QVS_DEFINE_TABLE(IMREQUST, IMREQUST_COLUMNS, db::Stamps::Entry, "PATNUM, ORDDAT",
                 {{.name = "IMREQUST_ORD", .columns = "ORDDAT"}});

// What the screens call the columns a clerk types into.
const db::Captions IMREQUSTCaptions("IMREQUST", {{"DEPTNM", "의뢰과"}, {"CALNME", "통화자"}});

int RIMREQUST::SelectByKey(const QString& patnum, const QString& orddat, const QString& place)
{
    Query q(Handling::DO, place);
    q << IMREQUST.selectExcept({"REMARK"}) << "  FROM IMREQUST";
    q.where({{"PATNUM", patnum}, {"ORDDAT", orddat}});
    return readOne(q);
}

int RIMREQUST::ListRequests(const QString& orddat, const QString& orddt2, const QString& patnum, const QString& custcd,
                            const QString& userid, const QString&)
{
    Query q(Handling::None);
    // The aliases must equal the field names of the class, hence RESNO is renamed to RESNUM. The
    // examinee is an inner join: a request whose PATNUM has no row in IMPATBAT is not listed,
    // whereas a missing workplace or user merely leaves its name empty.
    q << IMREQUST.selectList("A.") + ", A.ENTEID, B.RESNO RESNUM, B.PATNME, C.CUSTNM, U.USERNM"
      << "  FROM IMREQUST A"
      << "  JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      // The workplace row of type "1" only, and outer: a request without one is listed
      // all the same, and one with rows of two types is not listed twice.
      << "  LEFT JOIN IMCUSTMT C ON C.CUSTCD = A.CUSTCD AND C.CUSTYP = '1'"
      << "  LEFT JOIN IMUSERMT U ON U.USERID = A.ENTEID"
      << " WHERE A.PATNUM   > ' '"
      << "   AND A.ORDDAT  >= :ORDDAT"
      << "   AND A.ORDDAT  <= :ORDDT2";
    q.opt(patnum, "   AND A.PATNUM   = :PATNUM");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.opt(userid, "   AND A.ENTEID   = :USERID");
    q.orderBy("A.ORDDAT DESC, B.PATNME, A.PATNUM");
    // Both ends of the date range are fixed parts of the condition and are included, so one day is
    // listed by giving the same date twice.
    q.bind("ORDDAT", orddat).bind("ORDDT2", orddt2);
    return readList(q);
}

int RIMREQUST::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMREQUST, db::valuesExcept(row, {"REMARK"}), Audit::Entry);
    return write(q);
}

int RIMREQUST::Update(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    // The key stays out because it selects the row, and REMARK stays out so that changing the
    // request data does not touch its text.
    q.update(IMREQUST, db::valuesExcept(row, {"PATNUM", "ORDDAT", "REMARK"}), Audit::Edit);
    q.where(db::keyOf(IMREQUST, row));
    return write(q);
}

int RIMREQUST::Delete(const QString& patnum, const QString& orddat, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMREQUST);
    q.where({{"PATNUM", patnum}, {"ORDDAT", orddat}});
    return write(q);
}

QString ReadTextIMREQUST(const QString& patnum, const QString& orddat, const QString& place)
{
    return examday::readText("IMREQUST", "REMARK", {{"PATNUM", patnum}, {"ORDDAT", orddat}}, place, Handling::DN);
}
