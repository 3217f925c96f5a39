#pragma once
#include "platform/db/Declare.h"

// Automatic-judgement rules IMJUDGAT: per year, rule set (a workplace code,
// "H0000" the default set), kind, round and item, the finding a numeric result
// earns when it lies within the limits for the examinee's sex.
// clang-format off
#define IMJUDGAT_COLUMNS(X)                                                                               \
    X(EXAMYY, T4) X(CUSTCD, T10) X(EXMKND, T2) X(EXMSEQ, T1) X(EXMCOD, T10) X(JUGTYP, T10) X(JUGCOD, T10) \
    X(JUGNUM, N0) X(MALELP, T20) X(MALEHP, T20) X(FELELP, T20) X(FELEHP, T20) X(USETYP, T1)
// clang-format on
QVS_DECLARE_TABLE(IMJUDGAT, IMJUDGAT_COLUMNS);

class RIMJUDGAT : public IMJUDGATRecord {
public:
    // Columns of the finding pattern and the kind name that the lists join.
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
    // The workplace name and item short name of ListRulesWithNames.
    QVS_FIELD(CUSTNM);
    QVS_FIELD(EXMNMK);

    // Every column but EXAMYY and CUSTCD.
    int SelectByKey(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                    const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD, const QString& JUGNUM);
    int MaxRuleNumber(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                      const QString& EXMCOD, const QString& JUGTYP, const QString& JUGCOD);
    int ListRules(const QString& EXAMYY, const QString& CUSTCD = {}, const QString& EXMKND = {},
                  const QString& EXMSEQ = {}, const QString& EXMCOD = {}, const QString& JUGTYP = {},
                  const QString& JUGCOD = {});
    // The rules of ListRules (year only) with the name of the rule set's workplace
    // (type "1") and the short name of the item of the year, each empty when missing.
    int ListRulesWithNames(const QString& EXAMYY);
    // The rules whose limits for the sex enclose the result, the greatest class
    // first, then by finding name. A result or limit that is not a number makes
    // its rule not match; it never fails the statement.
    int MatchRules(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                   const QString& EXMCOD, const QString& JUGTYP, const QString& RESLT1, const QString& SEXTYP);
    // The number of rules of the year and rule set into JUGNUM; always 1.
    int CountRules(const QString& EXAMYY, const QString& CUSTCD);
    int MatchAllRules(const QString& EXAMYY, const QString& CUSTCD, const QString& EXMKND, const QString& EXMSEQ,
                      const QString& EXMCOD, const QString& RESLT1, const QString& SEXTYP);
    // JUGNUM must be a number (db::ConversionError otherwise).
    int Insert(const Row& row, const QString& place = {});
    // Inserts the row as a new rule numbered 1 + the highest JUGNUM of its group (1
    // for the first; the row's JUGNUM is ignored), the maximum read and the insert
    // under the table's serial lock, so that two workstations adding to one group
    // never draw the same number. Fills JUGNUM with the number given; returns 0.
    int InsertNextNumber(const Row& row, const QString& place = {});
    int CopyDefaultRules(const QString& EXAMYY, const QString& CUSTCD, const QString& place = {});
    // Every column but the key, by the row's key.
    int Update(const Row& row);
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
