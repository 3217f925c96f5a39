#pragma once
#include "platform/db/Record.h"

// Fields of IMOITEMT and the statements its record class and exchange copy share.
class IMOITEMTRecord : public db::Record {
public:
    QVS_FIELD(HOSCOD);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(SOUCOD);
    QVS_FIELD(SOUNME);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(ROOMCD);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(SPCTYP);

protected:
    int selectByKey(db::Handling h, const QString& HOSCOD, const QString& EXMCOD, const QString& place);
    int insert(db::Handling h, const QString& HOSCOD, const QString& EXMCOD, const QString& SOUCOD,
               const QString& SOUNME, const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD,
               const QString& TUBCOD, const QString& SPCTYP, const QString& place);
    int update(db::Handling h, const QString& HOSCOD, const QString& EXMCOD, const QString& SOUCOD,
               const QString& SOUNME, const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD,
               const QString& TUBCOD, const QString& SPCTYP, const QString& place);
};

// Hospital order-item mapping IMOITEMT: per hospital and item, the hospital's
// order code, name, slip, room, specimen, container and specimen division.
class RIMOITEMT : public IMOITEMTRecord {
public:
    QVS_FIELD(EXMNME);  // the item's name: ListByHospital only

    int SelectByKey(const QString& Hospital, const QString& Item);
    int SelectBySourceCode(const QString& Hospital, const QString& SourceCode);
    int ListByHospital(const QString& Hospital, const QString& Item, const QString& Year,
                       const QString& PrintGroup, const QString& SortSelector, const QString& Place = {});
    int Insert(const QString& HOSCOD, const QString& EXMCOD, const QString& SOUCOD, const QString& SOUNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD, const QString& TUBCOD,
               const QString& SPCTYP, const QString& Place = {});
    int Update(const QString& Hospital, const QString& Item, const QString& SOUCOD, const QString& SOUNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD, const QString& TUBCOD,
               const QString& SPCTYP);
    int UpdateBySourceCode(const QString& Hospital, const QString& SourceCode, const QString& SOUNME,
                           const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD,
                           const QString& TUBCOD);
    // Deletes one mapping; both key parts are required (db::DbError otherwise),
    // since an empty one would widen the delete to a hospital or the whole table.
    int Delete(const QString& Hospital, const QString& Item, const QString& Place = {});
};

// Exchange copy of IMOITEMT; its read returns SPCTYP too, so a copy loses nothing.
class RIMOITEOT : public IMOITEMTRecord {
public:
    int SelectByKey(const QString& Hospital, const QString& Item, const QString& Place);
    int Insert(const QString& HOSCOD, const QString& EXMCOD, const QString& SOUCOD, const QString& SOUNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD, const QString& TUBCOD,
               const QString& SPCTYP, const QString& Place);
    int Update(const QString& Hospital, const QString& Item, const QString& SOUCOD, const QString& SOUNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& SPCCOD, const QString& TUBCOD,
               const QString& SPCTYP, const QString& Place);
};
