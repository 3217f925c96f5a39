#pragma once
#include "platform/db/Record.h"

// Finding patterns IMJUDGPT: the findings a visit can be given, with their texts
// and classification codes.
class RIMJUDGPT : public db::Record {
public:
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTXT);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(WOKCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(DISCOD);
    QVS_FIELD(RELCOD);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(INSCD1);
    QVS_FIELD(INSCD2);
    QVS_FIELD(TAGCOD);
    QVS_FIELD(RSLTYP);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(SELTYP);
    QVS_FIELD(USETYP);
    QVS_FIELD(PRNTYP);
    QVS_FIELD(JUGCD2);

    int SelectByKey(const QString& JUGCOD);
    int List(const QString& JUGCOD, const QString& PKGCOD, const QString& RELCOD, const QString& TAGCOD,
             const QString& USETYP);
    int ListByNameOrCode(const QString& Text);
    // ItemFlag "Y": patterns with at least one item link; any other value: those without.
    int ListUsed(const QString& JUGCOD, const QString& PKGCOD, const QString& RELCOD, const QString& ItemFlag);
    int Insert(const QString& JUGCOD, const QString& JUGNME, const QString& JUGTXT, const QString& PKGCOD,
               const QString& WOKCOD, const QString& MANCOD, const QString& DISCOD, const QString& RELCOD,
               const QString& NOXCOD, const QString& INSCD1, const QString& INSCD2, const QString& TAGCOD,
               const QString& RSLTYP, const QString& JUGTYP, const QString& SELTYP, const QString& USETYP,
               const QString& PRNTYP, const QString& JUGCD2, const QString& place = {});
    int Update(const QString& JUGCOD, const QString& JUGNME, const QString& JUGTXT, const QString& PKGCOD,
               const QString& WOKCOD, const QString& MANCOD, const QString& DISCOD, const QString& RELCOD,
               const QString& NOXCOD, const QString& INSCD1, const QString& INSCD2, const QString& TAGCOD,
               const QString& RSLTYP, const QString& JUGTYP, const QString& SELTYP, const QString& USETYP,
               const QString& PRNTYP, const QString& JUGCD2);
    int UpdateInsuranceCodes(const QString& JUGCOD, const QString& INSCD1, const QString& INSCD2);
    int Delete(const QString& JUGCOD, const QString& place = {});
};
