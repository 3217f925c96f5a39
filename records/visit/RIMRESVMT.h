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
    // A list read turns each field it fills into an array of its rows and returns
    // the row count, or -1 with every field untouched. An empty optional filter adds
    // no condition; dates are "YYYYMMDD", both ends of a period included. Sort keys
    // are compared exactly; direction "A" is ascending, any other descending. A
    // selector outside its values (half day, notice filter, pending selector) is
    // refused with a db::DbError before anything runs. Numeric tests of results
    // never fail on a text that is no number: such a row does not match.

    // The examinee's visits but cancelled ones, with examinee columns and the
    // workplace name (workplace row type "1", examinee with a resident number).
    // SortKey "KND": kind, date descending, round; any other date first.
    int ListPatientVisits(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT, const QString& SortKey);
    // Visit key and ORDDAT of the examinee's visits (not cancelled) examined from
    // ORDDAT to ORDDT2, of one STATUS where given.
    int ListPatientVisitKeys(const QString& PATNUM, const QString& ORDDAT, const QString& ORDDT2, const QString& STATUS,
                             const QString& place = {});
    // As ListPatientVisits over a period, fewer visit columns; later rounds first.
    int ListPatientHistory(const QString& PATNUM, const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                           const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                           const QString& place = {});
    // Distinct kind, round, date, status, package and amounts of the examinee's
    // visits up to ORDDAT; of STATUS where given, else not cancelled.
    int ListPackagesUpToDate(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                             const QString& EXMSEQ, const QString& ORDDAT, const QString& STATUS,
                             const QString& place = {});
    // The examinee's received or judged first rounds of the period ("I") with the
    // latest dates of their second (ORDDT2) and third (ORDDT3) rounds, and the
    // outpatient reservations of the resident number RESNUM ("O") that the
    // hospital system link gives (none without a link).
    int ListPatientAllVisits(const QString& PATNUM, const QString& RESNUM, const QString& ORDDAT, const QString& ORDDT2,
                             const QString& place = {});

    // The day's visits of a status class: "D" received and consulted, "B" received
    // and not consulted, another STATUS that one, empty all but cancelled.
    int ListDayVisits(const QString& ORDDAT, const QString& EXMTYP, const QString& StatusClass, const QString& CUSTCD,
                      const QString& place = {});
    // Per workplace, kind and package of the day: examinee counts by status
    // (COUNT1 reserved, COUNT2 received, COUNT3 cancelled, COUNT4 judged, COUNT5
    // pregnant), visit amounts, and the cash and card of the standing paid receipts.
    int SumDayByCompany(const QString& ORDDAT, const QString& EXMTYP, const QString& STATUS, const QString& CUSTCD,
                        const QString& place = {});
    // Per doctor JUGDOT of the day: visits in PATNUM, workplaces in CUSTCD; no order.
    int CountByDoctor(const QString& ORDDAT, const QString& STATUS, const QString& CUSTCD, const QString& JUGDOT,
                      const QString& place = {});
    // The day's visits of STATUS where given, cancelled ones included otherwise.
    int ListDayByStatus(const QString& ORDDAT, const QString& STATUS, const QString& place = {});
    int ListDayByCompanyPackage(const QString& ORDDAT, const QString& EXMSBK, const QString& EXMTYP,
                                const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS,
                                const QString& CUSTCD, const QString& PKGCOD, const QString& place = {});
    // One row over the day's received and judged visits; CSTAMT of those with
    // RCPTYP "N", INDAMT of those with "Y". Always 1.
    int SumDayAmounts(const QString& ORDDAT, const QString& EXMTYP, const QString& Spare = {},
                      const QString& place = {});

    // Visits of a period but cancelled ones. HalfDay "AM" reception before the
    // boundary ORDTIM, "PM" from it, empty any time. SortKey "ORD", "PNO", "PNM",
    // "SBK", "TYP", "KND", "INT"; another adds no order. Place "DN".
    int ListForReception(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                         const QString& INSTP1, const QString& HalfDay, const QString& ORDTIM, const QString& PAPTP2,
                         const QString& SortKey, const QString& SortDirection, const QString& place = {});
    // With the examinee's address, phones and work process. SortKey "ORD", "PNO",
    // "PNM", "DPT".
    int ListForBatchReservation(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& STATUS, const QString& CUSTCD, const QString& PKGCOD,
                                const QString& SortKey, const QString& SortDirection);

    // Standing receipts of type RCPTYP dated on their visit's examination day, for
    // the received and judged visits of a period; with OwnWorkstation given, only
    // those last written from this workstation. "N" oldest entry first, another
    // type latest edit first.
    int ListWithReceipts(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& RCPTYP,
                         const QString& OwnWorkstation, const QString& Spare = {});
    // Latest ORDDAT of the reservation's first round and (ORDDT2) of its later
    // rounds, cancelled ones left out. Always 1.
    int FirstAndSecondRoundDates(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK,
                                 const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ = {});
    // Latest dates before ORDDAT of the examinee's received or judged rounds "1"
    // (ORDDAT), "2" (ORDDT2) and "3" (ORDDT3). Always 1.
    int PreviousThreeRoundDates(const QString& PATNUM, const QString& ORDDAT);

    // Visits of a period with items in use of a slip class ("L", "R", "P"; another
    // all), those items with (SpecimenFlag "Y") or without ("N") a specimen number;
    // EXMCOD holds the count of the visit's items of the class. Place "DN".
    int ListWithSpecimenItems(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                              const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                              const QString& STATUS, const QString& CUSTCD, const QString& SlipClass,
                              const QString& HalfDay, const QString& ORDTIM, const QString& SpecimenFlag,
                              const QString& place = {});
    // The same for one item EXMCOD, without the count. Place "DN".
    int ListWithSpecimenItem(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                             const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                             const QString& SlipClass, const QString& HalfDay, const QString& ORDTIM,
                             const QString& SpecimenFlag, const QString& EXMCOD, const QString& place = {});
    // Every visit of the period (not cancelled unless STATUS says so), also one
    // without an examinee row with a resident number or a workplace row of type
    // "1": its names are then empty. SortDirection "ASD" date ascending. Place
    // "DO" and "DN".
    int ListForDownload(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                        const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                        const QString& PKGCOD, const QString& JUGTYP, const QString& HalfDay, const QString& ORDTIM,
                        const QString& PAPTP2, const QString& SortDirection, const QString& place = {});
    // One row per visit and specimen number of its items, by specimen number.
    // Place "DN".
    int ListWithSpecimenNumbers(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& STATUS, const QString& CUSTCD, const QString& HalfDay,
                                const QString& ORDTIM, const QString& place = {});

    // Received or judged visits of a period with a re-examination finding ("R..."
    // on their date) whose second round is not received or judged.
    int ListForReexamRegistration(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD);

    // Correction lists. Not claimed to the workplace; with ClaimSwitch given, not
    // to the insurance corporation either; workplace-paid first.
    int ListUnclaimed(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& PATNUM,
                      const QString& CUSTYP, const QString& Spare, const QString& ClaimSwitch);
    // Not claimed to the insurance corporation, of the judging doctor DOCTOR (empty:
    // without one).
    int ListByDoctorForCorrection(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& PATNUM, const QString& DOCTOR,
                                  const QString& Spare = {});
    int ListByAgreementForCorrection(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                     const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                     const QString& CUSTCD, const QString& PATNUM, const QString& AGRTYP,
                                     const QString& Spare = {});
    // Visits with an oral questionnaire of dentist DOCTOR (empty: without one), not
    // claimed as oral checkups: JUGDOT the dentist's code, JUGDAT the
    // questionnaire's date, DOCTOR the dentist's name.
    int ListOralExamForCorrection(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& PATNUM, const QString& DOCTOR,
                                  const QString& Spare = {});
    // The resident number goes into RESNUM.
    int ListForEdiCorrection(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD, const QString& EXAMYY,
                             const QString& NATITP, const QString& Spare = {});
    // Received and judged visits and the item EXMCOD. Mode "ADD": visits without
    // the item (round "1" and item "E6541": examinees 40 or older in the year of
    // examination); "RLT": with it, its result empty for ResultType "T" (RESLT2) or
    // "D" and "W" (RESLT1); any other: with it.
    int ListAged40ForItem(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& EXMCOD,
                          const QString& ResultType, const QString& Mode);

    // Received or judged visits of a period whose results call for an immediate
    // notice of NoticeClass ("01" chest X-ray, "02" liver, "03" solvents and lead,
    // "04" anaemia; another: no class rule); NoticeFilter "Y" notified, "N" not
    // yet, empty both.
    int ListImmediateNotifications(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                   const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                   const QString& CUSTCD, const QString& NoticeClass, const QString& NoticeFilter);
    // COUNT1 to COUNT4: per class "01" to "04", the distinct examinees that
    // ListImmediateNotifications lists for the period with the filter "N". Always 1.
    int CountImmediateNotifications(const QString& ORDDAT, const QString& ORDDT2);
    // Selector "JGN" not sent for judgement (examined in the period), "JGY" sent
    // (requested in the period) and not judged: distinct examinees in PATNUM per
    // examination date, request date, workplace and round; no order.
    int CountJudgementPending(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                              const QString& Selector);
    // The pending visits of one examination date.
    int ListJudgementPending(const QString& ORDDAT, const QString& EXMSEQ, const QString& CUSTCD,
                             const QString& Selector);

    // ---- Lists of results, judgement, reports, claims and daily closing ----
};

// Remark text of a visit: selector "TXT1" REMARK, "TXT2" REMAK2; empty when the
// visit has none or does not exist. Another selector reads nothing and gives "".
// Place "DO" and "DN".
QString ReadTextIMRESVMT(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& selector,
                         const QString& place = {});
