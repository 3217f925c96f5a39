#pragma once
#include "platform/db/Declare.h"

// Code detail table IMOCODET: the detail codes listed under one code of the code
// table (items of an examination room, questions of an organ or a harmful factor).
// clang-format off
#define IMOCODET_COLUMNS(X) X(GRPCOD, T3) X(DTLCOD, T30) X(DTLCD2, T30) X(DTLNME, T200) X(DTLTXT, T500) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMOCODET, IMOCODET_COLUMNS);

// The statements the record class and its exchange copy share.
class IMOCODETStatements : public IMOCODETRecord {
protected:
    int selectByKey(db::Handling h, const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2,
                    const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
};

class RIMOCODET : public IMOCODETStatements {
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
    int Insert(const Row& row, const QString& place = {});
    int Delete(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& place = {});
};

// Exchange copy of IMOCODET: the same statements on both databases.
class RIMOCOEOT : public IMOCODETStatements {
public:
    int SelectByKey(const QString& GRPCOD, const QString& DTLCOD, const QString& DTLCD2, const QString& place);
    int Insert(const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& place);
};
