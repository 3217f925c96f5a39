#include "records/master/RIMTRANMT.h"

using db::Handling;
using db::Query;

// The nine free texts take 200 characters of Korean text each.
const db::Table IMTRANMT{"IMTRANMT", "CUSTCD, ORDDAT, RESINO",
                         "CUSTCD T10, ORDDAT T8, RESINO T10, WOKNME T600, COMTXT T600, EXEDAT T8, EXEDT2 T8, "
                         "REMAK2 T600, REMAK3 T600, DISTXT T600, WOKTXT T600, REMARK T600, DISTX2 T600, "
                         "COMTX2 T600, DOCTOR T10, ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

int RIMTRANMT::SelectByKey(const QString& custcd, const QString& orddat, const QString& resino)
{
    Query q(Handling::None);
    q << "SELECT CUSTCD, ORDDAT, RESINO, WOKNME, COMTXT, EXEDAT, EXEDT2, REMAK2, REMAK3,"
      << "       DISTXT, WOKTXT, REMARK, DISTX2, COMTX2, DOCTOR"
      << "  FROM IMTRANMT";
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}});
    return readOne(q);
}

int RIMTRANMT::ListWithWorkplace(const QString& fromDate, const QString& toDate, const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT A.CUSTCD, A.ORDDAT, A.RESINO, A.WOKNME, A.COMTXT, A.EXEDAT, A.EXEDT2, A.REMAK2, A.REMAK3,"
      << "       A.DISTXT, A.WOKTXT, A.REMARK, A.DISTX2, A.COMTX2, A.DOCTOR,"
      << "       B.CUSTNM, B.MANCNT, B.WOMCNT, B.ADDRS1, B.ADDRS2, B.TELNO1, B.UPJONM, B.PRODUT"
      << "  FROM IMTRANMT A, IMCUSTMT B"
      << " WHERE A.CUSTCD  > ' '";
    q.opt(custcd, "   AND A.CUSTCD  = :CUSTCD");
    q << "   AND A.ORDDAT >= :ORDDAT"
      << "   AND A.ORDDAT <= :ORDDT2"
      << "   AND B.CUSTCD  = A.CUSTCD";
    q.bind("ORDDAT", fromDate).bind("ORDDT2", toDate);
    return readList(q);
}

int RIMTRANMT::Insert(const QString& custcd, const QString& orddat, const QString& resino, const QString& woknme,
                      const QString& comtxt, const QString& exedat, const QString& exedt2, const QString& remak2,
                      const QString& remak3, const QString& distxt, const QString& woktxt, const QString& remark,
                      const QString& distx2, const QString& comtx2, const QString& doctor, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMTRANMT",
             {{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}, {"WOKNME", woknme}, {"COMTXT", comtxt},
              {"EXEDAT", exedat}, {"EXEDT2", exedt2}, {"REMAK2", remak2}, {"REMAK3", remak3}, {"DISTXT", distxt},
              {"WOKTXT", woktxt}, {"REMARK", remark}, {"DISTX2", distx2}, {"COMTX2", comtx2}, {"DOCTOR", doctor}},
             db::Audit::Entry);
    return write(q);
}

int RIMTRANMT::Update(const QString& custcd, const QString& orddat, const QString& resino, const QString& woknme,
                      const QString& comtxt, const QString& exedat, const QString& exedt2, const QString& remak2,
                      const QString& remak3, const QString& distxt, const QString& woktxt, const QString& remark,
                      const QString& distx2, const QString& comtx2, const QString& doctor)
{
    Query q(Handling::None);
    q.update("IMTRANMT",
             {{"WOKNME", woknme}, {"COMTXT", comtxt}, {"EXEDAT", exedat}, {"EXEDT2", exedt2}, {"REMAK2", remak2},
              {"REMAK3", remak3}, {"DISTXT", distxt}, {"WOKTXT", woktxt}, {"REMARK", remark}, {"DISTX2", distx2},
              {"COMTX2", comtx2}, {"DOCTOR", doctor}},
             db::Audit::Edit);
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}});
    return write(q);
}

int RIMTRANMT::Delete(const QString& custcd, const QString& orddat, const QString& resino, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMTRANMT");
    q.where({{"CUSTCD", custcd}, {"ORDDAT", orddat}, {"RESINO", resino}});
    return write(q);
}
