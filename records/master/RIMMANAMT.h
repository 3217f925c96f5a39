#pragma once
#include "platform/db/Record.h"

// Follow-up management IMMANAMT: a visit's immediate-notification finding of one
// class has been reported. REMARK is written by the screen's own statement.
class RIMMANAMT : public db::Record {
public:
    QVS_FIELD(PATNUM);
    QVS_FIELD(EXMKND);
    QVS_FIELD(ORDDAT);
    QVS_FIELD(ORDTYP);
    QVS_FIELD(CALNME);
    QVS_FIELD(CALDAT);
    QVS_FIELD(EDITID);

    int SelectByKey(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP);
    int Insert(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
               const QString& CALNME, const QString& CALDAT, const QString& place = {});
    int Update(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
               const QString& CALNME, const QString& CALDAT);
    int Delete(const QString& PATNUM, const QString& EXMKND, const QString& ORDDAT, const QString& ORDTYP,
               const QString& place = {});
};
