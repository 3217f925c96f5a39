#include "records/master/RIMPLANMT.h"
#include "records/master/MasterRules.h"

using db::Handling;
using db::Query;

const db::Table IMPLANMT{"IMPLANMT", "CUSTCD, ORDDAT",
                         "CUSTCD T10, ORDDAT T8, STATIM T4, ORDTIM T4, ORDTXT T600, RECTYP T1, SENDAT T8, "
                         "RLTDAT T8, USERID T20, DOCTOR T600, REMARK L, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

int RIMPLANMT::SelectByKey(const QString& custcd, const QString& orddat)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD, ORDDAT, STATIM, ORDTIM, ORDTXT, RECTYP, SENDAT, RLTDAT, USERID, DOCTOR"
      << "  FROM IMPLANMT";
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}});
    return readOne(q);
}

int RIMPLANMT::ListWithWorkplace(const QString& custcd, const QString& fromDate, const QString& toDate,
                                 const QString& sort, const QString& direction)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, A.ORDDAT, A.STATIM, A.ORDTIM, A.ORDTXT, A.RECTYP, A.SENDAT, A.RLTDAT,"
      << "       A.USERID, A.DOCTOR, B.CUSTNM, B.ADDRS1, B.ADDRS2, B.TELNO1, B.CONTA1, B.CTTEN1"
      << "  FROM IMPLANMT A, IMCUSTMT B"
      << " WHERE A.CUSTCD  > ' '";
    q.opt(custcd, "   AND A.CUSTCD  = :CUSTCD");
    q << "   AND A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2"
      << "   AND B.CUSTCD  = A.CUSTCD";
    q.bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    QString keys;
    if (sort == QLatin1String("REC"))
        keys = QStringLiteral("A.RECTYP, A.ORDDAT, A.STATIM, B.CUSTNM, A.CUSTCD");
    else if (sort == QLatin1String("NME"))
        keys = QStringLiteral("B.CUSTNM, A.CUSTCD, A.ORDDAT, A.STATIM");
    else if (sort == QLatin1String("USR"))
        keys = QStringLiteral("A.USERID, B.CUSTNM, A.CUSTCD, A.ORDDAT, A.STATIM");
    else
        keys = QStringLiteral("A.ORDDAT, A.STATIM, B.CUSTNM, A.CUSTCD");
    q << q.d().orderBy(master::keysInDirection(keys, direction));
    return readList(q);
}

int RIMPLANMT::Insert(const QString& custcd, const QString& orddat, const QString& statim, const QString& ordtim,
                      const QString& ordtxt, const QString& rectyp, const QString& sendat, const QString& rltdat,
                      const QString& userid, const QString& doctor, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMPLANMT",
             {{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"STATIM", statim}, {"ORDTIM", ordtim}, {"ORDTXT", ordtxt},
              {"RECTYP", rectyp}, {"SENDAT", sendat}, {"RLTDAT", rltdat}, {"USERID", userid}, {"DOCTOR", doctor}},
             db::Audit::Entry);
    return write(q);
}

int RIMPLANMT::Update(const QString& custcd, const QString& orddat, const QString& statim, const QString& ordtim,
                      const QString& ordtxt, const QString& rectyp, const QString& sendat, const QString& rltdat,
                      const QString& userid, const QString& doctor)
{
    Query q(Handling::None);
    q.update("IMPLANMT",
             {{"STATIM", statim}, {"ORDTIM", ordtim}, {"ORDTXT", ordtxt}, {"RECTYP", rectyp}, {"SENDAT", sendat},
              {"RLTDAT", rltdat}, {"USERID", userid}, {"DOCTOR", doctor}},
             db::Audit::Edit);
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}});
    return write(q);
}

int RIMPLANMT::Delete(const QString& custcd, const QString& orddat, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMPLANMT");
    // The schedule screen deletes one visit; no caller clears a workplace's whole schedule.
    master::whereKeyRun(q, "IMPLANMT", nullptr, {{"CUSTCD", custcd}, {"ORDDAT", orddat}}, 1, {2});
    return write(q);
}
