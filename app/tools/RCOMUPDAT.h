#pragma once
// Moves a visit to another half-year division EXMSBK and/or checkup form EXMTYP
// (between the in-house and the field checkup) by rewriting those two key columns
// on the rows the visit owns; or, with neither given, moves its examination date.
//
// Each Change operation rewrites the rows of one visit in one table, matched by the
// visit's current key: the six visit-key columns, and the examination date ORDDAT
// where the operation takes it (elsewhere every row of the visit, whatever its
// date). What it sets, in this order of choice:
//   1. the new division and/or form given: EXMSBK = EXMSB2, EXMTYP = EXMTY2 (the
//      ones given), but only for a round-"1" visit: the visit row of another round
//      keeps its key pair (it takes the new values in EXMSB2/EXMTY2 only), and so
//      its rows in every other table keep theirs;
//   2. neither given: ORDDAT = ORDAT2 (RECDAT on the receipts), where offered.
// A call with nothing to set is refused (db::DbError) before anything runs. No
// audit column changes. Every operation returns 0; database errors (a new key that
// a table already holds) reach the caller.
//
// ChangeVisit is the one call that moves a visit: every table the visit owns, in
// one transaction, so that a failure part-way leaves every table as it was.
#include <QString>

class RCOMUPDAT {
public:
    // The visit row: EXMSB2/EXMTY2, and in round "1" also EXMSBK/EXMTYP; else ORDDAT.
    int ChangeIMRESVMT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2,
                       const QString& ORDAT2 = {});
    // The charge rows take the key pair only (no order-date case).
    int ChangeIMMAGAMT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2);
    int ChangeIMRESVPT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2,
                       const QString& ORDAT2 = {});
    // The order-date case sets RECDAT.
    int ChangeIMRECEMT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2,
                       const QString& ORDAT2 = {});
    int ChangeIMEXAMAT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2,
                       const QString& ORDAT2 = {});
    int ChangeIMEXAMDT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& EXMSB2, const QString& EXMTY2,
                       const QString& ORDAT2 = {});

    // The rows of the visit examined on ORDDAT.
#define QVS_CHANGE_BY_DATE(table)                                                                                 \
    int Change##table(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP, \
                      const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT, const QString& EXMSB2, \
                      const QString& EXMTY2, const QString& ORDAT2 = {})
    QVS_CHANGE_BY_DATE(IMPOLL1T);
    QVS_CHANGE_BY_DATE(IMPOL00T);
    QVS_CHANGE_BY_DATE(IMPOL04T);
    QVS_CHANGE_BY_DATE(IMPOLTOT);
    QVS_CHANGE_BY_DATE(IMPOLL7T);
    QVS_CHANGE_BY_DATE(IMJUDGMT);
    QVS_CHANGE_BY_DATE(IMJUDGNT);
    QVS_CHANGE_BY_DATE(IMJUDG7T);
    QVS_CHANGE_BY_DATE(IMEXRAYT);
    QVS_CHANGE_BY_DATE(IMEXAMMT);
    QVS_CHANGE_BY_DATE(IMOBBQMT);
    QVS_CHANGE_BY_DATE(IMOBBRMT);
    QVS_CHANGE_BY_DATE(IMOBBRNT);
    QVS_CHANGE_BY_DATE(IMORESLT);
    QVS_CHANGE_BY_DATE(IMRHRAMT);
#undef QVS_CHANGE_BY_DATE

    // The whole visit, in one db::TransactionScope: the visit row, then its rows in
    // every table above and in the other tables it owns (questionnaires IMPOL01T,
    // IMPOL02T, IMPOL07T, IMPOLO7T, IMPOLXRT, the clinical memo IMCLINMT, the job
    // result IMJOBSMT, the laboratory results IMEXAMET, the findings backup
    // IHJUDGMT, IHJUDGNT, and the cancer-screening results with their findings
    // IMCANGMT/IMCANGNT, IMCANMAT/IMCANMNT, IMCANCCT/IMCANCNT, IMCANHMT/IMCANHNT,
    // IMCANUMT). ORDDAT is the visit's examination date. Refused before
    // anything runs when no new value is given.
    int ChangeVisit(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                    const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT, const QString& EXMSB2,
                    const QString& EXMTY2, const QString& ORDAT2 = {});
};
