#pragma once
#include "platform/db/Record.h"

// Statements shared by the item master's record class and its exchange copy;
// each class declares its own fields.
class QVSITEMTRecord : public db::Record {
protected:
    int selectItem(db::Handling h, const QString& columns, const QString& EXAMYY, const QString& EXMCOD,
                   const QString& place);
};

// Examination item master QVSITEMT: one row per year and item.
class RQVSITEMT : public QVSITEMTRecord {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNMK);
    QVS_FIELD(EXMNME);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(ROOMCD);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(MALELB);
    QVS_FIELD(MALEHB);
    QVS_FIELD(FELELB);
    QVS_FIELD(FELEHB);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(ADDTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(INSCOD);
    QVS_FIELD(CHATYP);
    QVS_FIELD(FLMTYP);
    QVS_FIELD(DISECD);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(PRNGRP);
    QVS_FIELD(PRNSEQ);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(EMGTYP);
    QVS_FIELD(PRNNME);  // print-group name: ListWithPrintGroup only
    QVS_FIELD(JUGCNT);  // rule count: ListWithRuleCount only
    QVS_FIELD(RLTCOD);
    QVS_FIELD(NATAMT);
    QVS_FIELD(INSCD2);  // ListByNameOrCode only, so that the exchange carries it

    int SelectByKey(const QString& Year, const QString& Code);
    int MaxPrintSequence(const QString& Year, const QString& Code, const QString& PrintGroup);
    // Also returns NATAMT and INSCD2: the exchange copies each listed row whole.
    int ListByNameOrCode(const QString& Year, const QString& Text, const QString& AddType,
                         const QString& Place = {});
    int ListWithPrintGroup(const QString& Year, const QString& Code, const QString& PrintGroup,
                           const QString& FlagSelector, const QString& UseType, const QString& OrderSelector);
    int ListWithRuleCount(const QString& Year, const QString& Workplace, const QString& Code,
                          const QString& PrintGroup, const QString& TextItems);
    int ListByYear(const QString& Year, const QString& Place = {});
    int Insert(const QString& Year, const QString& Code, const QString& EXMNMK, const QString& EXMNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& EXMAMT, const QString& INSAMT,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& MALELB, const QString& MALEHB, const QString& FELELB, const QString& FELEHB,
               const QString& RSTUNT, const QString& RSLTYP, const QString& USETYP, const QString& ADDTYP,
               const QString& REQTYP, const QString& INSCOD, const QString& CHATYP, const QString& FLMTYP,
               const QString& DISECD, const QString& SPCCOD, const QString& TUBCOD, const QString& PRNGRP,
               const QString& PRNSEQ, const QString& EXMTYP, const QString& EMGTYP, const QString& NATAMT,
               const QString& Place = {});
    int Update(const QString& Year, const QString& Code, const QString& EXMNMK, const QString& EXMNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& EXMAMT, const QString& INSAMT,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& MALELB, const QString& MALEHB, const QString& FELELB, const QString& FELEHB,
               const QString& RSTUNT, const QString& RSLTYP, const QString& USETYP, const QString& ADDTYP,
               const QString& REQTYP, const QString& INSCOD, const QString& CHATYP, const QString& FLMTYP,
               const QString& DISECD, const QString& SPCCOD, const QString& TUBCOD, const QString& PRNGRP,
               const QString& PRNSEQ, const QString& EXMTYP, const QString& EMGTYP, const QString& NATAMT);
    int UpdatePrintSequence(const QString& Year, const QString& Code, const QString& PrintSequence);
    int UpdateAmounts(const QString& Year, const QString& Code, const QString& ExamAmount,
                      const QString& CorporationAmount);
    int UpdateConversionColumns(const QString& Year, const QString& Code, const QString& CorporationCode,
                                const QString& MenLow, const QString& MenHigh, const QString& WomenLow,
                                const QString& WomenHigh, const QString& Unit, const QString& ResultType);
    int Delete(const QString& Year, const QString& Code, const QString& Place = {});

    // Puts a stored item last in its print group: PRNSEQ becomes the highest
    // sequence of the group's other items plus one ("001" for the first), read and
    // written under the table's serial lock so that two workstations adding or
    // moving items at once never share a number. Call it after Insert, and after
    // an Update that moved the item to another group. Fills PRNSEQ; returns 0.
    int AppendToPrintGroup(const QString& Year, const QString& Code);
};

// Exchange copy of QVSITEMT between the in-house and the field database. It
// carries every column, the key aside, so that a copied row loses nothing.
class RQVSITEOT : public QVSITEMTRecord {
public:
    QVS_FIELD(EXMCOD);
    QVS_FIELD(EXMNMK);
    QVS_FIELD(EXMNME);
    QVS_FIELD(SLIPCD);
    QVS_FIELD(ROOMCD);
    QVS_FIELD(EXMAMT);
    QVS_FIELD(INSAMT);
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(RSTUNT);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(ADDTYP);
    QVS_FIELD(REQTYP);
    QVS_FIELD(INSCOD);
    QVS_FIELD(CHATYP);
    QVS_FIELD(FLMTYP);
    QVS_FIELD(DISECD);
    QVS_FIELD(SPCCOD);
    QVS_FIELD(TUBCOD);
    QVS_FIELD(PRNGRP);
    QVS_FIELD(PRNSEQ);
    QVS_FIELD(EXMTYP);
    QVS_FIELD(MALELB);
    QVS_FIELD(MALEHB);
    QVS_FIELD(FELELB);
    QVS_FIELD(FELEHB);
    QVS_FIELD(EMGTYP);
    QVS_FIELD(RLTCOD);
    QVS_FIELD(INSCD2);
    QVS_FIELD(NATAMT);

    int SelectByKey(const QString& Year, const QString& Code, const QString& Place);
    int Insert(const QString& Year, const QString& Code, const QString& EXMNMK, const QString& EXMNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& EXMAMT, const QString& INSAMT,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& RSTUNT, const QString& RSLTYP, const QString& USETYP, const QString& ADDTYP,
               const QString& REQTYP, const QString& INSCOD, const QString& CHATYP, const QString& FLMTYP,
               const QString& DISECD, const QString& SPCCOD, const QString& TUBCOD, const QString& PRNGRP,
               const QString& PRNSEQ, const QString& EXMTYP, const QString& MALELB, const QString& MALEHB,
               const QString& FELELB, const QString& FELEHB, const QString& EMGTYP, const QString& RLTCOD,
               const QString& INSCD2, const QString& NATAMT, const QString& Place);
    int Update(const QString& Year, const QString& Code, const QString& EXMNMK, const QString& EXMNME,
               const QString& SLIPCD, const QString& ROOMCD, const QString& EXMAMT, const QString& INSAMT,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& RSTUNT, const QString& RSLTYP, const QString& USETYP, const QString& ADDTYP,
               const QString& REQTYP, const QString& INSCOD, const QString& CHATYP, const QString& FLMTYP,
               const QString& DISECD, const QString& SPCCOD, const QString& TUBCOD, const QString& PRNGRP,
               const QString& PRNSEQ, const QString& EXMTYP, const QString& MALELB, const QString& MALEHB,
               const QString& FELELB, const QString& FELEHB, const QString& EMGTYP, const QString& RLTCOD,
               const QString& INSCD2, const QString& NATAMT, const QString& Place);
};
