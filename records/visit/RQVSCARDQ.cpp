#include "records/visit/RQVSCARDQ.h"

#include "platform/db/Errors.h"
#include "platform/text/CardNumber.h"
#include "records/master/Counters.h"

using db::Audit;
using db::Handling;
using db::Query;

// The open requests are read by their state at every start and by the cashier's
// screen; a visit's by its examinee before every money event and every change of
// its receipts.
QVS_DEFINE_TABLE(QVSCARDQ, QVSCARDQ_COLUMNS, db::Stamps::Entry, "REQNUM",
                 {{.name = "QVSCARDQ_STA", .columns = "STATE, REQNUM"},
                  {.name = "QVSCARDQ_REC", .columns = "PATNUM, RECDAT, RECNUM, STATE"}});

int RQVSCARDQ::Insert(Row& row)
{
    row.REQNUM = QStringLiteral("%1").arg(IssueNumber(QStringLiteral("CRQ"), QStringLiteral("QVSCARDQ")), 12, 10,
                                          QLatin1Char('0'));
    row.STATE = QStringLiteral("R");
    row.CARDNO = cardno::Masked(row.CARDNO);
    Query q(Handling::None);
    q.insert(QVSCARDQ, db::values(row), Audit::Entry);
    return write(q);
}

int RQVSCARDQ::SelectByKey(const QString& reqnum)
{
    Query q(Handling::None);
    q << QVSCARDQ.selectList() << "     , ENTDAT"
      << "  FROM QVSCARDQ";
    q.where({{"REQNUM", reqnum}});
    return readOne(q);
}

int RQVSCARDQ::HoldByKey(const QString& reqnum)
{
    Query q(Handling::None);
    q << QVSCARDQ.selectList() << "     , ENTDAT"
      << "  FROM " + q.d().heldTable(QStringLiteral("QVSCARDQ"));
    q.where({{"REQNUM", reqnum}});
    q << q.holdLine("RQVSCARDQ.HoldByKey");
    return readOne(q) > 0 ? 1 : 0;
}

int RQVSCARDQ::MarkApproved(const QString& reqnum, const QString& cardap, const QString& cardat, const QString& reply)
{
    Query q(Handling::None);
    q.update(QVSCARDQ, {{"STATE", "A"}, {"CARDAP", cardap}, {"CARDAT", cardat}, {"REPLY", reply}, {"WAITTO", ""}},
             Audit::Edit);
    q.where({{"REQNUM", reqnum}});
    return write(q);
}

int RQVSCARDQ::MarkCancelSending(const QString& reqnum, const QString& cardap, const QString& cardat,
                                 const QString& reply, const QString& errtxt, const QString& waitto)
{
    Query q(Handling::None);
    q.update(QVSCARDQ,
             {{"STATE", "X"},
              {"CARDAP", cardap},
              {"CARDAT", cardat},
              {"REPLY", reply},
              {"ERRTXT", errtxt.left(250)},
              {"WAITTO", waitto}},
             Audit::Edit);
    q.where({{"REQNUM", reqnum}});
    return write(q);
}

int RQVSCARDQ::Close(const QString& reqnum, const QString& state, const QString& errtxt)
{
    Query q(Handling::None);
    if (state.isEmpty())
        q.update(QVSCARDQ, {{"ERRTXT", errtxt.left(250)}, {"WAITTO", ""}}, Audit::Edit);
    else
        q.update(QVSCARDQ, {{"STATE", state}, {"ERRTXT", errtxt.left(250)}, {"WAITTO", ""}}, Audit::Edit);
    q.where({{"REQNUM", reqnum}});
    return write(q);
}

int RQVSCARDQ::CloseRecorded(const QString& reqnum, const QString& recnum, const QString& cardap,
                             const QString& cardat)
{
    Query q(Handling::None);
    q.update(
        QVSCARDQ,
        {{"STATE", "D"}, {"RECNUM", recnum}, {"CARDAP", cardap}, {"CARDAT", cardat}, {"ERRTXT", ""}, {"WAITTO", ""}},
        Audit::Edit);
    q.where({{"REQNUM", reqnum}});
    return write(q);
}

int RQVSCARDQ::ListOpen()
{
    Query q(Handling::None);
    q << QVSCARDQ.selectList(QStringLiteral("A.")) << "     , A.ENTDAT, A.EDITIP, B.PATNME"
      << "  FROM QVSCARDQ A LEFT JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << " WHERE A.STATE IN ('R', 'A', 'X')";
    q.orderBy("A.REQNUM");
    return readList(q);
}

int RQVSCARDQ::ListOpenWithClaims()
{
    Query q(Handling::None);
    q << QVSCARDQ.selectList(QStringLiteral("A.")) << "     , A.ENTDAT, A.EDITIP, B.PATNME, V.URQNUM, V.CRQNUM"
      << "  FROM QVSCARDQ A"
      << "  JOIN IMRESVMT V ON " + visitJoin("V", "A") << "  LEFT JOIN IMPATBAT B ON B.PATNUM = A.PATNUM"
      << " WHERE A.STATE IN ('R', 'A', 'X')";
    q.orderBy("A.REQNUM");
    return readList(q);
}

int RQVSCARDQ::ListOpenForVisit(const VisitKey& key)
{
    Query q(Handling::None);
    q << QVSCARDQ.selectList() << "  FROM QVSCARDQ";
    q.where(key.cols());
    q << "   AND STATE IN ('R', 'A', 'X')";
    q.orderBy("REQNUM");
    return readList(q);
}
