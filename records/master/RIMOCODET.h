#pragma once
#include "platform/db/Record.h"

// Fields of IMOCODET and the statements its record class and exchange copy share.
class IMOCODETRecord : public db::Record {
public:
    QVS_FIELD(GRPCOD);
    QVS_FIELD(DTLCOD);
    QVS_FIELD(DTLCD2);
    QVS_FIELD(DTLNME);
    QVS_FIELD(DTLTXT);
    QVS_FIELD(USETYP);

protected:
    int selectByKey(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2,
                    const QString& place);
    int insert(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2,
               const QString& DTLNME, const QString& DTLTXT, const QString& USETYP, const QString& place);
};

// Code detail table IMOCODET: the detail codes listed under one code of the code
// table (items of an examination room, questions of an organ or a harmful factor).
class RIMOCODET : public IMOCODETRecord {
public:
    // Item columns of the two item lists.
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNME);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(RSLTYP);

    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2);
    int ListDetails(const QString& GRPCOD, const QString& DTLCOD, const QString& prefix, const QString& sort);
    int ListSelectableCodes(const QString& GRPCOD, const QString& DTLCOD, const QString& GRPCD2, const QString& sort);
    int ListForExchange(const QString& GRPCOD, const QString& DTLCOD, const QString& prefix, const QString& place);
    int ListItemsOfCode(const QString& GRPCOD, const QString& DTLCOD, const QString& EXAMYY, const QString& sort);
    int ListSelectableItems(const QString& GRPCOD, const QString& DTLCOD, const QString& PRNGRP, const QString& EXAMYY,
                            const QString& sort);
    int Insert(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& DTLNME,
               const QString& DTLTXT, const QString& USETYP, const QString& place = {});
    int Delete(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& place = {});
};

// Exchange copy of IMOCODET: the same statements on both databases.
class RIMOCOEOT : public IMOCODETRecord {
public:
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& place);
    int Insert(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& DTLNME,
               const QString& DTLTXT, const QString& USETYP, const QString& place);
    int Update(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& DTLNME,
               const QString& DTLTXT, const QString& USETYP, const QString& place);
};
