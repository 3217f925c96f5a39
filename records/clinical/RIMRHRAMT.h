#pragma once
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Health-risk appraisal results IMRHRAMT: per visit, examination date and result
// type HRATYP, ten values written by the result reports. Type "1": VALU01..VALU08
// the disease values of groups "HRA".."HRH"; type "2": VALU01..VALU09 the shares of
// factors "H01".."H09" in the cardio-cerebrovascular appraisal; type "3": VALU03..
// VALU07 and VALU10 the shares of "H03".."H07" and "H10" in the cancer appraisal.
// clang-format off
#define IMRHRAMT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(HRATYP, T2) X(VALU01, T20) X(VALU02, T20) X(VALU03, T20) X(VALU04, T20) X(VALU05, T20) X(VALU06, T20)    \
    X(VALU07, T20) X(VALU08, T20) X(VALU09, T20) X(VALU10, T20)
// clang-format on
QVS_DECLARE_TABLE(IMRHRAMT, IMRHRAMT_COLUMNS);

class RIMRHRAMT : public IMRHRAMTRecord {
public:
    // A risk list's label; its value comes in VALU01 and its label code in HRATYP.
    QVS_FIELD(HRANME);
    // Examinee, visit and workplace of the statistics list.
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(IPSADT);
    QVS_FIELD(CUSTCD);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(PKGCOD);
    QVS_FIELD(PKGNME);

    // Place "DO".
    int SelectByKey(const VisitDay& day, const QString& HRATYP, const QString& place = {});
    // The five cancers of a type "1" row that have a value, greatest first
    // (breast "4" .. colorectal "8").
    int SelectCancerRisks(const VisitDay& day, const QString& HRATYP, const QString& place = {});
    // The factors of a type "2" row whose value is not "0", greatest first, as
    // numbers; cholesterol ("1") sums VALU01 and VALU08.
    int SelectFactorRisks(const VisitDay& day, const QString& HRATYP, const QString& place = {});
    // The six cancer factors of a type "3" row whose value is not "0", greatest first.
    int SelectSixFactorRisks(const VisitDay& day, const QString& HRATYP, const QString& place = {});
    // The received or judged visits examined from ORDDAT to ORDDT2 with a row of the
    // type, their examinee and their workplace of type "1". Sort "ORD", "PNO", "PNM",
    // "PKG", "CST", "DPT": the first column ascending for direction "A", else
    // descending; another sort key leaves the rows unordered.
    int ListForStatistics(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                          const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                          const QString& HRATYP, const QString& sort, const QString& direction);

    int Insert(const Row& row, const QString& place = {});
    // VALU01..VALU10 of the row with the row's key.
    int Update(const Row& row, const QString& place = {});
};
