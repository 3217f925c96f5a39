#pragma once
#include "platform/db/Declare.h"

// Visits IMRESVMT: one row per examinee's registration for one checkup round,
// from reservation (STATUS "A") through reception ("B") and judgement ("D"), or
// cancelled ("C"); with its package, amounts, claim stamps (workplace CRQ*,
// insurance corporation URQ*, oral checkup TRQ*, state-funded NRQ*), closing
// stamp MAGDAT/MAGAID and print stamp. The remark texts REMARK and REMAK2 are
// read by ReadTextIMRESVMT and written by the screens' own statements.
// clang-format off
#define IMRESVMT_COLUMNS(X)                                                                                     \
    X(PATNUM, T10) X(EXMDAT, T8) X(EXMSBK, T10) X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(ORDDAT, T8)       \
    X(ORDTIM, T4) X(ORDSEQ, T10) X(STATUS, T1) X(INSUNO, T20) X(PKGCOD, T50) X(PKGNME, T2500) X(PKGAMT, N)      \
    X(CSTAMT, N) X(INSAMT, N) X(CADAMT, N) X(PADAMT, N) X(HEPTYP, T1) X(EKGTYP, T1) X(PAPTYP, T1)              \
    X(PAPTP2, T1) X(INSTP1, T1) X(INSTP2, T1) X(CRQNUM, T20) X(CRQDAT, T8) X(CRQAMT, N) X(URQNUM, T20)         \
    X(URQDAT, T8) X(URQAMT, N) X(CUSTCD, T10) X(INSCOD, T20) X(JUGTYP, T1) X(REQDAT, T8) X(JUGDAT, T8)         \
    X(JUGDOT, T20) X(MAGDAT, T8) X(MAGAID, T20) X(CONTYP, T1) X(CUSTYP, T1) X(RSLTYP, T1) X(RCPTYP, T1)        \
    X(HEALCD, T20) X(HEALTP, T1) X(CANTP1, T1) X(CANTP2, T1) X(CANTP3, T1) X(CANTP4, T1) X(CANTP5, T1)         \
    X(PKAGRP, T30) X(EXAMYY, T4) X(AGRTYP, T1) X(EXMSB2, T10) X(EXMTY2, T10) X(NATITP, T1) X(IADAMT, N)        \
    X(CSTCD2, T10) X(CONTP2, T1) X(CUSTP2, T1) X(REXMCD, T30) X(INSTYP, T10) X(SLPTYP, T1) X(PRNDAT, T8)       \
    X(PRNTID, T20) X(TRQNUM, T20) X(TRQDAT, T8) X(TRQAMT, N) X(NRQNUM, T20) X(NRQDAT, T8) X(NRQAMT, N)         \
    X(NFILNM, T200) X(REMARK, L) X(REMAK2, L)
// clang-format on
QVS_DECLARE_TABLE(IMRESVMT, IMRESVMT_COLUMNS);

// The statements the visit record class and its exchange copy share.
class IMRESVMTStatements : public IMRESVMTRecord {
public:
    // Audit columns, filled by the key reads.
    QVS_FIELD(ENTDAT);
    QVS_FIELD(ENTEID);
    QVS_FIELD(EDTDAT);
    QVS_FIELD(EDITID);
    QVS_FIELD(EDITIP);

protected:
    // Every column but the remark texts, with the audit columns.
    int selectByKey(db::Handling h, const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK,
                    const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& place);
    // One UPDATE of the given columns on the key (the visit key, and more).
    static int updateVisit(const std::vector<db::Col>& key, const std::vector<db::Col>& cols, db::Audit audit,
                           db::Handling h = db::Handling::None, const QString& place = {});
};

// The visit record class. Writers convert every amount text to a number before
// anything runs (db::ConversionError for an empty or non-numeric one) and return
// 0, also when no row matches.
class RIMRESVMT : public IMRESVMTStatements {
public:
    // Columns of the examinee, workplace, receipt and other tables that the visit
    // queries join in, and values they compute.
    QVS_FIELD(RESNO);
    QVS_FIELD(RESNUM);
    QVS_FIELD(PATNME);
    QVS_FIELD(EMPNUM);
    QVS_FIELD(SEXTYP);
    QVS_FIELD(DEPTNM);
    QVS_FIELD(ZIPCOD);
    QVS_FIELD(ADDRS1);
    QVS_FIELD(ADDRS2);
    QVS_FIELD(TELNO1);
    QVS_FIELD(TELNO2);
    QVS_FIELD(IPSADT);
    QVS_FIELD(JNIPDT);
    QVS_FIELD(PROGNM);
    QVS_FIELD(CUSTNM);
    QVS_FIELD(OPENNO);
    QVS_FIELD(MANANO);
    QVS_FIELD(CASAMT);
    QVS_FIELD(CARAMT);
    QVS_FIELD(COUNT1);
    QVS_FIELD(COUNT2);
    QVS_FIELD(COUNT3);
    QVS_FIELD(COUNT4);
    QVS_FIELD(COUNT5);
    QVS_FIELD(CLASS1);
    QVS_FIELD(CLASS2);
    QVS_FIELD(CLASS3);
    QVS_FIELD(DOCTOR);
    QVS_FIELD(ORDDT2);
    QVS_FIELD(ORDDT3);
    QVS_FIELD(STATU2);
    QVS_FIELD(EXMCOD);
    QVS_FIELD(REQAMT);
    QVS_FIELD(SPCNO1);
    QVS_FIELD(INDAMT);
    QVS_FIELD(RECDAT);
    QVS_FIELD(RECNUM);
    QVS_FIELD(RCPDAT);
    QVS_FIELD(RECEID);
    QVS_FIELD(VANTYP);
    QVS_FIELD(VANSEQ);
    QVS_FIELD(CARTYP);
    QVS_FIELD(CARDCD);
    QVS_FIELD(CARDNO);
    QVS_FIELD(CARDNM);
    QVS_FIELD(CARDYM);
    QVS_FIELD(CARDHB);
    QVS_FIELD(CARDAP);
    QVS_FIELD(CARDAT);
    QVS_FIELD(JNPYNO);
    QVS_FIELD(MEIPCD);
    QVS_FIELD(MEIPNM);
    QVS_FIELD(MEIPNO);
    QVS_FIELD(GAMGNO);
    QVS_FIELD(ANSCOD);
    QVS_FIELD(ANSMSG);
    QVS_FIELD(ADDTYP);
    QVS_FIELD(SIZTYP);
    QVS_FIELD(ORDTYP);

    // Every column but the remark texts, and the audit columns; -1 (fields
    // untouched) when the key matches no visit. Place "DO" and "DN".
    int SelectByKey(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                    const QString& EXMKND, const QString& EXMSEQ, const QString& place = {});

    // A new visit from the reservation: every column up to EXMTY2, NATITP and
    // IADAMT of the row; CSTCD2 by BilledWorkplace, CONTP2 and CUSTP2 "N". The
    // later columns (REXMCD, INSTYP, SLPTYP, the print stamp, the oral and
    // state-funded claims, the remarks) start empty. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // Reservation or reception saved again: ORDDAT to EXMTY2 and NATITP of the row
    // but the claim columns, JUGTYP, REQDAT, JUGDAT, MAGDAT, MAGAID, CONTYP,
    // RSLTYP and PKAGRP; CSTCD2 by BilledWorkplace; edit stamps.
    int Update(const Row& row);
    // Place "DN".
    int Delete(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
               const QString& EXMKND, const QString& EXMSEQ, const QString& place = {});

    // Partial updates on the visit key. Those marked "stamps" also write EDTDAT,
    // EDITID and EDITIP; the others leave them as they were.
    int UpdateAddedAmounts(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& CADAMT, const QString& PADAMT,
                           const QString& IADAMT);
    // Stamps.
    int UpdateConsultation(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& JUGTYP, const QString& REQDAT,
                           const QString& CONTYP);
    // PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT and PKAGRP of the row, by its key; stamps.
    int UpdatePackage(const Row& row);
    // Stamps. Confirmation is "D" with a date, withdrawal "B" with an empty one.
    int UpdateJudgement(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& JUGDAT,
                        const QString& JUGDOT);
    int UpdateStatus(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                     const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS);
    // INSUNO, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2, AGRTYP and NATITP of
    // the row, by its key; stamps.
    int UpdateExamClasses(const Row& row);
    int UpdateCustomerType(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTYP);
    // PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT and CUSTYP of the row, by its key; stamps.
    int UpdateAmountsAndCustomerType(const Row& row);
    // Stamps.
    int UpdateResultType(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& RSLTYP);
    int UpdateAmounts(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& PKGAMT, const QString& CSTAMT,
                      const QString& INSAMT);
    int UpdatePackageCode(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& PKGCOD, const QString& PKGNME);
    // Stamps.
    int UpdateInsurance(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& INSUNO, const QString& INSTP1);
    int UpdateCustomer(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                       const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD);
    // Stamps.
    int UpdateReexamCode(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& REXMCD);
    // INSUNO on every visit of the examinee at the workplace examined from ORDDAT
    // to ORDDT2 (both included), whatever its status; stamps.
    int UpdateInsuranceNoByPatient(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                                   const QString& PATNUM, const QString& INSUNO);
    // Stamps.
    int UpdateDoctor(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                     const QString& EXMKND, const QString& EXMSEQ, const QString& JUGDOT);
    // PRNDAT, and PRNTID the login user.
    int UpdatePrinted(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& PRNDAT);
    int UpdateAgreement(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& AGRTYP);
    int SetStatus(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                  const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS);
    int UpdateSubsidyFlag(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& NATITP);
    // Only on the examination date ORDDAT.
    int UpdateConsultFlag2(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT, const QString& CONTP2);
    // CANTP1 to CANTP5 chosen by CancerSelector "1" to "5", only on the examination
    // date ORDDAT; any other selector is refused (db::DbError), nothing changed.
    int UpdateCancerClass(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                          const QString& CancerSelector, const QString& CANTYP);

    // Claim stamps, with the edit stamps. ClaimTarget "CST" the workplace claim
    // (CRQ*), "TOO" the oral-checkup claim (TRQ*), any other value the insurance
    // corporation's (URQ*).
    int UpdateClaim(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                    const QString& EXMKND, const QString& EXMSEQ, const QString& REQNUM, const QString& REQDAT,
                    const QString& REQAMT, const QString& ClaimTarget);
    // CRQNUM and CRQDAT; CRQAMT is kept and ClaimTarget is not read.
    int UpdateCompanyClaim(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& REQNUM, const QString& REQDAT,
                           const QString& ClaimTarget);

    // Closing stamps MAGDAT, MAGAID, with the edit stamps, on received or judged
    // visits (STATUS "B" or "D"): ClosingState "I" closes only open visits, "D"
    // reopens only closed ones; any other state is refused (db::DbError).
    int UpdateClosing(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT, const QString& MAGDAT,
                      const QString& MAGAID, const QString& ClosingState);
    // Every visit of the form, kind and examination date; of one workplace when
    // CUSTCD is given, of all when it is empty.
    int UpdateClosingByCompany(const QString& EXMTYP, const QString& EXMKND, const QString& ORDDAT,
                               const QString& CUSTCD, const QString& MAGDAT, const QString& MAGAID,
                               const QString& ClosingState);
    // Every visit of the claim number: URQNUM for ClaimGroup "1", CRQNUM otherwise.
    int UpdateClosingByClaim(const QString& REQNUM, const QString& ClaimGroup, const QString& MAGDAT,
                             const QString& MAGAID, const QString& ClosingState);

    // ---- Lists of the reception desk, correction tools and exchange ----

    // ---- Lists of results, judgement, reports, claims and daily closing ----
};

// Remark text of a visit: selector "TXT1" REMARK, "TXT2" REMAK2; empty when the
// visit has none or does not exist. Another selector reads nothing and gives "".
// Place "DO" and "DN".
QString ReadTextIMRESVMT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& selector,
                         const QString& place = {});
