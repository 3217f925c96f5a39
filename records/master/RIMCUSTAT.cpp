#include "records/master/RIMCUSTAT.h"

using db::Handling;
using db::Query;

const db::Table IMCUSTAT{"IMCUSTAT", "EXAMYY, CUSTCD, EXMKND",
                         "EXAMYY T4, CUSTCD T10, EXMKND T2, CADAMT N, EDTDAT T15, EDITID T20, EDITIP T20"};

int RIMCUSTAT::SelectByKey(const QString& examyy, const QString& custcd, const QString& exmknd)
{
    Query q(Handling::None);
    q << "SELECT EXAMYY, CUSTCD, EXMKND, CADAMT"
      << "  FROM IMCUSTAT";
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}});
    return readOne(q);
}

int RIMCUSTAT::Insert(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& cadamt,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMCUSTAT", {{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}, {"CADAMT", cadamt}},
             db::Audit::Edit);
    return write(q);
}

int RIMCUSTAT::Update(const QString& examyy, const QString& custcd, const QString& exmknd, const QString& cadamt,
                      const QString&)
{
    Query q(Handling::None);
    q.update("IMCUSTAT", {{"CADAMT", cadamt}}, db::Audit::Edit);
    q.where({{"EXAMYY", examyy}, {"CUSTCD", custcd}, {"EXMKND", exmknd}});
    return write(q);
}
