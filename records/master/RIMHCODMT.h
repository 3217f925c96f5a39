#pragma once
#include "platform/db/Record.h"

// Per-hospital codes IMHCODMT: the hospital system's slips, rooms, specimens and containers.
class RIMHCODMT : public db::Record {
public:
    QVS_FIELD(HOSCOD);
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLTXT);
    QVS_FIELD(DTLTYP);
    QVS_FIELD(DTLSEQ);
    QVS_FIELD(USETYP);

    int SelectByKey(const QString& HOSCOD, const QString& GRPCOD, const QString& DTLCOD);
    int Insert(const QString& HOSCOD, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& DTLTYP, const QString& DTLSEQ, const QString& USETYP,
               const QString& place = {});
    int Update(const QString& HOSCOD, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLNME,
               const QString& DTLTXT, const QString& DTLTYP, const QString& USETYP);
};
