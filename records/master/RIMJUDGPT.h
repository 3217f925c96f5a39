#pragma once
#include "platform/db/Declare.h"

// Finding patterns IMJUDGPT: the findings a visit can be given, with their texts
// and classification codes.
// clang-format off
#define IMJUDGPT_COLUMNS(X)                                                                                     \
    X(JUGCOD, T10) X(JUGNME, T200) X(JUGTXT, T2000) X(PKGCOD, T10) X(WOKCOD, T10) X(MANCOD, T10) X(DISCOD, T10) \
    X(RELCOD, T10) X(NOXCOD, T10) X(INSCD1, T10) X(INSCD2, T10) X(TAGCOD, T10) X(RSLTYP, T1) X(JUGTYP, T10)     \
    X(SELTYP, T1) X(USETYP, T1) X(PRNTYP, T1) X(JUGCD2, T10)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGPT, IMJUDGPT_COLUMNS);

class RIMJUDGPT : public IMJUDGPTRecord {
public:
    // Every column but RSLTYP.
    int SelectByKey(const QString& JUGCOD);
    int List(const QString& JUGCOD, const QString& PKGCOD, const QString& RELCOD, const QString& TAGCOD,
             const QString& USETYP);
    // Patterns in use; every column but RSLTYP and PRNTYP.
    int ListByNameOrCode(const QString& Text);
    // ItemFlag "Y": patterns with at least one item link; any other value: those without.
    // Every column but RSLTYP, SELTYP, PRNTYP and JUGCD2.
    int ListUsed(const QString& JUGCOD, const QString& PKGCOD, const QString& RELCOD, const QString& ItemFlag);
    int Insert(const Row& row, const QString& place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
    int UpdateInsuranceCodes(const QString& JUGCOD, const QString& INSCD1, const QString& INSCD2);
    int Delete(const QString& JUGCOD, const QString& place = {});
};
