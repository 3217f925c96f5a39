#pragma once
#include "platform/db/Declare.h"

// Hospital order-item mapping IMOITEMT: per hospital and item, the hospital's
// order code, name, slip, room, specimen, container and specimen division.
// clang-format off
#define IMOITEMT_COLUMNS(X)                                                                                   \
    X(HOSCOD, T10) X(EXMCOD, T10) X(SOUCOD, T20) X(SOUNME, T200) X(SLIPCD, T10) X(ROOMCD, T10) X(SPCCOD, T10) \
    X(TUBCOD, T10) X(SPCTYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMOITEMT, IMOITEMT_COLUMNS);

// The statements the record class and its exchange copy share.
class IMOITEMTStatements : public IMOITEMTRecord {
protected:
    int selectByKey(db::Handling h, const QString& HOSCOD, const QString& EXMCOD, const QString& place);
    int insert(db::Handling h, const Row& row, const QString& place);
    // Every column but the key, by the row's key.
    int update(db::Handling h, const Row& row, const QString& place);
};

class RIMOITEMT : public IMOITEMTStatements {
public:
    QVS_FIELD(EXMNME);  // the item's name: ListByHospital only

    int SelectByKey(const QString& Hospital, const QString& Item);
    int SelectBySourceCode(const QString& Hospital, const QString& SourceCode);
    int ListByHospital(const QString& Hospital, const QString& Item, const QString& Year, const QString& PrintGroup,
                       const QString& SortSelector, const QString& Place = {});
    int Insert(const Row& row, const QString& Place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
    // SOUNME, SLIPCD, ROOMCD, SPCCOD and TUBCOD of the row, on every item of its
    // HOSCOD that shares its SOUCOD.
    int UpdateBySourceCode(const Row& row);
    // Deletes one mapping; both key parts are required (db::DbError otherwise),
    // since an empty one would widen the delete to a hospital or the whole table.
    int Delete(const QString& Hospital, const QString& Item, const QString& Place = {});
};

// Exchange copy of IMOITEMT; its read returns SPCTYP too, so a copy loses nothing.
class RIMOITEOT : public IMOITEMTStatements {
public:
    int SelectByKey(const QString& Hospital, const QString& Item, const QString& Place);
    int Insert(const Row& row, const QString& Place);
    int Update(const Row& row, const QString& Place);
};
