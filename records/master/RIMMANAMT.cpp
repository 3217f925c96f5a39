#include "records/master/RIMMANAMT.h"

using db::Handling;
using db::Query;

const db::Table IMMANAMT{"IMMANAMT", "PATNUM, EXMKND, ORDDAT, ORDTYP",
                         "PATNUM T10, EXMKND T2, ORDDAT T8, ORDTYP T2, CALNME T100, CALDAT T8, REMARK L, "
                         "ENTDAT T15, ENTEID T20, EDTDAT T15, EDITID T20, EDITIP T20"};

static void whereVisitClass(Query& q, const QString& patnum, const QString& exmknd, const QString& orddat,
                            const QString& ordtyp)
{
    q.where({{"PATNUM", patnum}, {"EXMKND", exmknd}, {"ORDDAT", orddat}, {"ORDTYP", ordtyp}});
}

int RIMMANAMT::SelectByKey(const QString& patnum, const QString& exmknd, const QString& orddat,
                           const QString& ordtyp)
{
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMKND, ORDDAT, ORDTYP, CALNME, CALDAT, EDITID"
      << "  FROM IMMANAMT";
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return readOne(q);
}

int RIMMANAMT::Insert(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                      const QString& calnme, const QString& caldat, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert("IMMANAMT",
             {{"PATNUM", patnum}, {"EXMKND", exmknd}, {"ORDDAT", orddat}, {"ORDTYP", ordtyp}, {"CALNME", calnme},
              {"CALDAT", caldat}},
             db::Audit::Entry);
    return write(q);
}

int RIMMANAMT::Update(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                      const QString& calnme, const QString& caldat)
{
    Query q(Handling::None);
    q.update("IMMANAMT", {{"CALNME", calnme}, {"CALDAT", caldat}}, db::Audit::Edit);
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return write(q);
}

int RIMMANAMT::Delete(const QString& patnum, const QString& exmknd, const QString& orddat, const QString& ordtyp,
                      const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom("IMMANAMT");
    whereVisitClass(q, patnum, exmknd, orddat, ordtyp);
    return write(q);
}
