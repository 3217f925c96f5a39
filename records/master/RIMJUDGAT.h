#pragma once
#include "platform/db/Record.h"

// Automatic-judgement rules IMJUDGAT: per year, rule set (a workplace code,
// "H0000" the default set), kind, round and item, the finding a numeric result
// earns when it lies within the limits for the examinee's sex.
class RIMJUDGAT : public db::Record {
public:
    QVS_FIELD(EXAMYY);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(EXMKND);
    QVS_FIELD(EXMSEQ);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(JUGTYP);
    QVS_FIELD(JUGCOD);
    QVS_FIELD(JUGNUM);
    QVS_FIELD(MALELP);
    QVS_FIELD(MALEHP);
    QVS_FIELD(FELELP);
    QVS_FIELD(FELEHP);
    QVS_FIELD(USETYP);
    QVS_FIELD(JUGNME);
    QVS_FIELD(JUGTXT);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(WOKCOD);
    QVS_FIELD(MANCOD);
    QVS_FIELD(DISCOD);
    QVS_FIELD(RELCOD);
    QVS_FIELD(KNDNME);
    QVS_FIELD(NOXCOD);
    QVS_FIELD(TAGCOD);

    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD, const QString& JUGNUM);
    int MaxRuleNumber(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                      const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD);
    int ListRules(const QString& EXAMYY, const QString& CUSTCD = {}, const QString& EXMKND = {},
                  const QString& EXMSEQ = {}, const QString& EXMCOD = {}, const QString& JUGTYP = {},
                  const QString& JUGCOD = {});
    // The rules whose limits for the sex enclose the result, the greatest class
    // first, then by finding name. A result or limit that is not a number makes
    // its rule not match; it never fails the statement.
    int MatchRules(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                   const QString& EXMCOD, const QString& JUGTYP, const QString& RESLT1, const QString& SEXTYP);
    int MatchAllRules(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                      const QString& EXMCOD, const QString& RESLT1, const QString& SEXTYP);
    int Insert(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD, const QString& JUGNUM,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& USETYP, const QString& place = {});
    // Inserts a new rule numbered 1 + the highest JUGNUM of its group (1 for the
    // first), the maximum read and the insert under the table's serial lock, so that
    // two workstations adding to one group never draw the same number. Fills
    // JUGNUM with the number given; returns 0.
    int InsertNextNumber(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND,
                         const QString& EXMSEQ, const QString& EXMCOD, const QString& JUGTYP,
                         const QString& JUGCOD, const QString& MALELP, const QString& MALEHP,
                         const QString& FELELP, const QString& FELEHP, const QString& USETYP,
                         const QString& place = {});
    int CopyDefaultRules(const QString& EXAMYY, const QString& CUSTCD, const QString& place = {});
    int Update(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD, const QString& JUGNUM,
               const QString& MALELP, const QString& MALEHP, const QString& FELELP, const QString& FELEHP,
               const QString& USETYP);
    // Deletes one rule. Every key part is required: the rule screen always names a
    // whole key, and an empty part would widen the delete to a group of rules
    // (db::DbError, nothing deleted).
    int Delete(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
               const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD, const QString& JUGNUM,
               const QString& place = {});
    int DeleteWorkplaceRules(const QString& EXAMYY, const QString& CUSTCD, const QString& place = {});

private:
    int match(bool allClasses, const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND,
              const QString& EXMSEQ, const QString& EXMCOD, const QString& JUGTYP, const QString& RESLT1,
              const QString& SEXTYP);
    int maxRuleNumber(db::Handling h, const QString& place, const QString& EXAMYY, const QString& CUSTCD,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& EXMCOD, const QString& JUGTYP,
                      const QString& JUGCOD);
};
