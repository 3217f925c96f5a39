#pragma once
#include "platform/db/Declare.h"

// Examination item master QVSITEMT: one row per year and item.
// clang-format off
#define QVSITEMT_COLUMNS(X)                                                                                 \
    X(EXAMYY, T4) X(EXMCOD, T10) X(EXMNMK, T100) X(EXMNME, T100) X(SLIPCD, T10) X(ROOMCD, T10) X(EXMAMT, N) \
    X(INSAMT, N) X(NATAMT, N) X(MALELP, T20) X(MALEHP, T20) X(FELELP, T20) X(FELEHP, T20) X(MALELB, T20)    \
    X(MALEHB, T20) X(FELELB, T20) X(FELEHB, T20) X(RSTUNT, T20) X(RSLTYP, T1) X(USETYP, T1) X(ADDTYP, T1)   \
    X(REQTYP, T1) X(INSCOD, T10) X(CHATYP, T1) X(FLMTYP, T1) X(DISECD, T10) X(SPCCOD, T10) X(TUBCOD, T10)   \
    X(PRNGRP, T10) X(PRNSEQ, T3) X(EXMTYP, T1) X(EMGTYP, T1) X(RLTCOD, T10) X(INSCD2, T10)
// clang-format on
QVS_DECLARE_TABLE(QVSITEMT, QVSITEMT_COLUMNS);

// The statements the record class and its exchange copy share. The amounts
// EXMAMT, INSAMT and NATAMT they write must be whole numbers (db::ConversionError
// otherwise, before anything runs).
class QVSITEMTStatements : public QVSITEMTRecord {
protected:
    int selectItem(db::Handling h, const QString& columns, const QString& EXAMYY, const QString& EXMCOD,
                   const QString& place);
    int insertColumns(db::Handling h, std::vector<db::Col> cols, const QString& place);
    // The columns given, by the row's key.
    int updateColumns(db::Handling h, const Row& row, std::vector<db::Col> cols, db::Audit audit,
                      const QString& place = {});
};

class RQVSITEMT : public QVSITEMTStatements {
public:
    QVS_FIELD(PRNNME);  // print-group name: ListWithPrintGroup only
    QVS_FIELD(JUGCNT);  // rule count: ListWithRuleCount only

    // Every column but EXAMYY, RLTCOD and INSCD2.
    int SelectByKey(const QString& Year, const QString& Code);
    int MaxPrintSequence(const QString& Year, const QString& Code, const QString& PrintGroup);
    // Every column, RLTCOD and INSCD2 included: the exchange copies each listed row whole.
    int ListByNameOrCode(const QString& Year, const QString& Text, const QString& AddType, const QString& Place = {});
    // Every column but RLTCOD and INSCD2, and the group's name.
    int ListWithPrintGroup(const QString& Year, const QString& Code, const QString& PrintGroup,
                           const QString& FlagSelector, const QString& UseType, const QString& OrderSelector);
    int ListWithRuleCount(const QString& Year, const QString& Workplace, const QString& Code, const QString& PrintGroup,
                          const QString& TextItems);
    // Every column but NATAMT, RLTCOD and INSCD2.
    int ListByYear(const QString& Year, const QString& Place = {});
    // Every column of the row but RLTCOD and INSCD2.
    int Insert(const Row& row, const QString& Place = {});
    // Every column but the key, RLTCOD and INSCD2, by the row's key.
    int Update(const Row& row);
    int UpdatePrintSequence(const QString& Year, const QString& Code, const QString& PrintSequence);
    int UpdateAmounts(const QString& Year, const QString& Code, const QString& ExamAmount,
                      const QString& CorporationAmount);
    // INSCOD, MALELP, MALEHP, FELELP, FELEHP, RSTUNT and RSLTYP of the row, by its key.
    int UpdateConversionColumns(const Row& row);
    int Delete(const QString& Year, const QString& Code, const QString& Place = {});

    // Puts a stored item last in its print group: PRNSEQ becomes the highest
    // sequence of the group's other items plus one ("001" for the first), read and
    // written under the table's serial lock so that two workstations adding or
    // moving items at once never share a number. Call it after Insert, and after
    // an Update that moved the item to another group. Fills PRNSEQ; returns 0.
    int AppendToPrintGroup(const QString& Year, const QString& Code);
};

// Exchange copy of QVSITEMT between the in-house and the field database. It
// carries every column, so that a copied row loses nothing.
class RQVSITEOT : public QVSITEMTStatements {
public:
    // Every column but EXAMYY.
    int SelectByKey(const QString& Year, const QString& Code, const QString& Place);
    int Insert(const Row& row, const QString& Place);
    // Every column but the key, by the row's key.
    int Update(const Row& row, const QString& Place);
};
