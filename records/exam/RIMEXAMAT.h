#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Added items IMEXAMAT: the items a visit carries beyond its packages, one row per
// visit key and item code, with their own payer ADDTYP ("1" the examinee, "2" free,
// "3" the workplace, "4" the examinee's tenth of the insurance price), the payer's
// amount EXMAMT and the insurance corporation's INSAMT, a discount (DCTYPE of code
// group "FMR", DCRATE in percent), the organ CELTYP of a cancer-screening item ("0"
// for others), the kind type KNDTYP the item is charged and judged under, and
// USETYP "Y" once its order row exists ("N" before). ORDDAT is the examination date
// the item is done on; it is no part of the key. EXAMYY is the year of the item's
// master row.
// clang-format off
#define IMEXAMAT_COLUMNS(X)                                                                                    \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(EXMCOD, T10)     \
    X(ORDDAT, T8) X(ADDTYP, T1) X(CELTYP, T1) X(EXMAMT, N) X(INSAMT, N) X(DCTYPE, T10) X(DCRATE, T10)          \
    X(KNDTYP, T2) X(USETYP, T1) X(EXAMYY, T4)
// clang-format on
QVS_DECLARE_TABLE(IMEXAMAT, IMEXAMAT_COLUMNS);

// The statements the added-item class and its exchange copy share. Writers convert
// EXMAMT and INSAMT to numbers before anything runs (db::ConversionError for an
// empty or non-numeric one: nothing is written).
class IMEXAMATStatements : public IMEXAMATRecord {
protected:
    // The named columns of the row of the visit and item, whatever its ORDDAT.
    int selectByItem(db::Handling h, const QString& columns, const VisitKey& key, const QString& EXMCOD,
                     const QString& place);
    // Every column of the row, with the entry stamps of this workstation. The visit
    // key and EXMCOD are required (db::DbError otherwise).
    static int insert(db::Handling h, const Row& row, const QString& place);
};

// The added-item class of the reception desk and its added-items dialog. Reads
// return the row count, or -1 with every field as it was; a list read turns the
// fields it fills into arrays. Writers return 0, also when no row matches. PATNUM
// is always compared; arguments called optional leave their condition out when
// empty, every other key part is compared as given.
class RIMEXAMAT : public IMEXAMATStatements {
public:
    // Columns of the item master.
    QVS_FIELD(EXMNME);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(ROOMCD);
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(INSCOD);
    QVS_FIELD(CHATYP);
    QVS_FIELD(FLMTYP);
    QVS_FIELD(DISECD);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(PRNGRP);
    QVS_FIELD(PRNSEQ);
    QVS_FIELD(EXMAM2);  // the master's price
    QVS_FIELD(INSAM2);  // the master's insurance price

    // PATNUM to USETYP of the row of the visit and item, whatever its ORDDAT.
    int SelectByItem(const VisitKey& key, const QString& EXMCOD);
    // Inside a transaction: every column of the visit's rows (every key part
    // compared), by item code, read and held until the transaction ends, so that
    // another window's removal or apply of one of them waits for it: one statement.
    int HoldVisitRows(const VisitKey& key);
    // The examinee's rows (the other key parts and USETYP optional; with AmountFilter
    // given only rows whose EXMAMT is above 0) that have a master row of their year:
    // PATNUM to USETYP, the master's EXMNME, ROOMCD, SLIPCD, RSLTYP and its prices as
    // EXMAM2 and INSAM2. Newest entry first, then by the master's name and the code.
    int ListChargedItems(const VisitKey& key, const QString& USETYP, const QString& AmountFilter,
                         const QString& Spare = {});
    // The items of the master of EXAMYY (of print group PRNGRP, optional) that may be
    // added and are in use, which the visit (every key part compared) does not hold
    // under any ORDDAT: the master's EXMCOD, its short name as EXMNME, SLIPCD, ROOMCD,
    // EXMAMT, INSAMT, the limits, RSTUNT, RSLTYP, USETYP, ADDTYP, REQTYP, INSCOD,
    // CHATYP, FLMTYP, DISECD, SPCCOD, TUBCOD, PRNGRP, PRNSEQ; by short name and code.
    // ORDDAT is taken and not read.
    int ListAddableItems(const VisitKey& key, const QString& ORDDAT, const QString& PRNGRP, const QString& EXAMYY,
                         const QString& Spare = {});
    // The examinee's rows (every other part optional) whose order row of the same
    // ORDDAT has started (PROTYP set) and is marked as added (ADDTYP "Y"): the visit
    // key, ORDDAT and EXMCOD, once per such order row. A listed item may not be
    // withdrawn.
    int ListStartedItems(const VisitKey& key, const QString& ORDDAT, const QString& EXMCOD, const QString& Spare = {});
    // Per payer ADDTYP the sums EXMAMT and INSAMT of the examinee's applied rows
    // (USETYP "Y"; every other part optional).
    int SumAmountsByAddType(const VisitKey& key, const QString& ORDDAT, const QString& Spare = {});
    // Every column of the examinee's rows (every other part optional), for the
    // exchange. Place "DO" and "DN".
    int ListVisitRows(const VisitKey& key, const QString& ORDDAT, const QString& place = {});

    // Every column of the row. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // ORDDAT and USETYP of every row of the visit, or of the item EXMCOD (optional);
    // edit stamps. An empty ORDDAT clears the date.
    int UpdateOrderDateAndUse(const VisitKey& key, const QString& EXMCOD, const QString& ORDDAT, const QString& USETYP);
    // Every row of the visit, or the item EXMCOD (optional). Place "DN".
    int Delete(const VisitKey& key, const QString& EXMCOD, const QString& place = {});
    // The visit's rows, narrowed to the item EXMCOD and the organ CELTYP where given:
    // the added items that go with a cancer-screening package line. Place "DN".
    int DeleteByCellType(const VisitKey& key, const QString& EXMCOD, const QString& CELTYP, const QString& place = {});
};

// Exchange copy of the added items: the field-database exchange lists a visit's rows
// with RIMEXAMAT.ListVisitRows on its read place, reads each on its write place with
// SelectByItem and writes it whole with Insert or Update. Also the amounts of claim
// preparation.
class RIMEXAAOT : public IMEXAMATStatements {
public:
    // The visit key, ORDDAT, EXMCOD, ADDTYP, CELTYP, EXMAMT, INSAMT, DCTYPE, DCRATE
    // and USETYP of the row. Place "DO" and "DN".
    int SelectByItem(const VisitKey& key, const QString& EXMCOD, const QString& place);
    // Every column of the row; entry and edit stamps of the copy. Place "DO" and "DN".
    int Insert(const Row& row, const QString& place);
    // ORDDAT to EXAMYY of the row by its key; edit stamps of the copy, ENTDAT and
    // ENTEID kept. Place "DO" and "DN".
    int Update(const Row& row, const QString& place);
    // ADDTYP, EXMAMT and INSAMT of the row; no stamps.
    int UpdateAmounts(const VisitKey& key, const QString& EXMCOD, const QString& ADDTYP, const QString& EXMAMT,
                      const QString& INSAMT);
};

// The applied flag of one added item.
class RIMEXAMUT : public IMEXAMATRecord {
public:
    // USETYP of the row of the visit, ORDDAT and EXMCOD; edit stamps. A row of
    // another ORDDAT stays.
    int UpdateUseFlag(const VisitKey& key, const QString& ORDDAT, const QString& EXMCOD, const QString& USETYP);
};
