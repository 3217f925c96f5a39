#pragma once
#include <QStringList>
#include <optional>
#include "platform/db/Declare.h"
#include "records/visit/VisitKey.h"

// Visits IMRESVMT: one row per examinee's registration for one checkup round,
// from reservation (STATUS "A") through reception ("B") and judgement ("D"), or
// cancelled ("C"); with its package, amounts, claim stamps (workplace CRQ*,
// insurance corporation URQ*, oral checkup TRQ*, state-funded NRQ*), closing
// stamp MAGDAT/MAGAID and print stamp. The remark texts REMARK and REMAK2 are
// read by ReadTextIMRESVMT (a list that shows one reads it with its rows, as
// ListWithRemark2) and written by the screens' own statements.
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
    int selectByKey(db::Handling h, const VisitKey& key, const QString& place);
    // One UPDATE of the given columns on the key (the visit key, and more).
    static int updateVisit(const std::vector<db::Col>& key, const std::vector<db::Col>& cols, db::Audit audit,
                           db::Handling h = db::Handling::None, const QString& place = {});
};

// The visit record class. Writers convert every amount text to a number before
// anything runs (db::ConversionError for an empty or non-numeric one) and return
// 0, also when no row matches.
// The examinee's history (ListHistoryAndReceiptDays of PATNUM, ORDDAT, RECDT2)
// to come after another read's rows; none without PATNUM.
struct HistoryAlong {
    QString PATNUM, ORDDAT, RECDT2;
};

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
    QVS_FIELD(MISAMT);  // SumDayFigures: what the day's visits still owe
    QVS_FIELD(COUNT1);
    QVS_FIELD(COUNT2);
    QVS_FIELD(COUNT3);
    QVS_FIELD(COUNT4);
    QVS_FIELD(COUNT5);
    QVS_FIELD(CLASS1);
    QVS_FIELD(CLASS2);
    QVS_FIELD(CLASS3);
    QVS_FIELD(DOCTOR);
    QVS_FIELD(ORDDT1);
    QVS_FIELD(CUSTAD);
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
    int SelectByKey(const VisitKey& key, const QString& place = {});
    // SelectByKey's read that holds the visit's row until the open transaction
    // ends (another workstation's hold or write of it waits, then this reads it as
    // that one's commit left it): one statement. 1 when the visit exists, else 0
    // (fields untouched). Only inside a transaction.
    int HoldByKey(const VisitKey& key);
    // HoldByKey's hold of many visits (at most kKeyRowsPerStatement, each once) in
    // one statement, their rows taken in key order (VisitKey's order, that of every
    // save that holds several visits); of those that exist the six key fields and
    // STATUS, CRQNUM, CRQAMT, CSTAMT and CADAMT, by key. Visits that do not exist
    // are passed over. Only inside a transaction.
    int HoldByKeys(const QList<VisitKey>& keys);
    // HoldByKeys over any number of keys: sorted, each once, held in parts of
    // kKeyRowsPerStatement (one statement each, the parts in key order); the rows
    // of every part into the fields as one list, by key.
    int HoldInKeyOrder(std::vector<VisitKey> keys);

    // A new visit from the reservation: every column up to EXMTY2, NATITP and
    // IADAMT of the row; CSTCD2 by BilledWorkplace, CONTP2 and CUSTP2 "N". The
    // later columns (REXMCD, INSTYP, SLPTYP, the print stamp, the oral and
    // state-funded claims, the remarks) start empty. Place "DN".
    int Insert(const Row& row, const QString& place = {});
    // Insert, unless a visit of the row's key is stored already or is being
    // inserted by another workstation (whose commit the statement then waits for):
    // 1 when the row was inserted, 0 when it was not and nothing was written.
    int InsertIfMissing(const Row& row);
    // Reservation or reception saved again: ORDDAT to EXMTY2 and NATITP of the row
    // but the claim columns, JUGTYP, REQDAT, JUGDAT, MAGDAT, MAGAID, CONTYP,
    // RSLTYP and PKAGRP; CSTCD2 by BilledWorkplace; edit stamps. With REMARK
    // given, the remark text too, in the same statement.
    int Update(const Row& row, const std::optional<QString>& REMARK = std::nullopt);
    // Place "DN".
    int Delete(const VisitKey& key, const QString& place = {});

    // Partial updates on the visit key. Those marked "stamps" also write EDTDAT,
    // EDITID and EDITIP; the others leave them as they were.
    int UpdateAddedAmounts(const VisitKey& key, const QString& CADAMT, const QString& PADAMT, const QString& IADAMT);
    // Stamps.
    int UpdateConsultation(const VisitKey& key, const QString& JUGTYP, const QString& REQDAT, const QString& CONTYP);
    // PKGCOD, PKGNME, PKGAMT, CSTAMT, INSAMT and PKAGRP of the row, by its key; stamps.
    int UpdatePackage(const Row& row);
    // Stamps. Confirmation is "D" with a date, withdrawal "B" with an empty one.
    int UpdateJudgement(const VisitKey& key, const QString& STATUS, const QString& JUGDAT, const QString& JUGDOT);
    int UpdateStatus(const VisitKey& key, const QString& STATUS);
    // STATUS "C" on the visit while it is reserved ("A"), in one statement, so that
    // a reception committed meanwhile on another workstation is never undone.
    // Returns the number of rows it changed (0: not reserved, or no such visit).
    int CancelReserved(const VisitKey& key);
    // INSUNO, HEPTYP, EKGTYP, PAPTYP, PAPTP2, INSTP1, INSTP2, AGRTYP and NATITP of
    // the row, by its key; stamps.
    int UpdateExamClasses(const Row& row);
    int UpdateCustomerType(const VisitKey& key, const QString& CUSTYP);
    // PKGAMT, CSTAMT, INSAMT, CADAMT, PADAMT and CUSTYP of the row, by its key; stamps.
    int UpdateAmountsAndCustomerType(const Row& row);
    // Stamps.
    int UpdateResultType(const VisitKey& key, const QString& RSLTYP);
    int UpdateAmounts(const VisitKey& key, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT);
    int UpdatePackageCode(const VisitKey& key, const QString& PKGCOD, const QString& PKGNME);
    // Stamps.
    int UpdateInsurance(const VisitKey& key, const QString& INSUNO, const QString& INSTP1);
    int UpdateCustomer(const VisitKey& key, const QString& CUSTCD);
    // Stamps.
    int UpdateReexamCode(const VisitKey& key, const QString& REXMCD);
    // INSUNO on every visit of the examinee at the workplace examined from ORDDAT
    // to ORDDT2 (both included), whatever its status; stamps.
    int UpdateInsuranceNoByPatient(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                                   const QString& PATNUM, const QString& INSUNO);
    // Stamps.
    int UpdateDoctor(const VisitKey& key, const QString& JUGDOT);
    // PRNDAT, and PRNTID the login user.
    int UpdatePrinted(const VisitKey& key, const QString& PRNDAT);
    int UpdateAgreement(const VisitKey& key, const QString& AGRTYP);
    // The same of many visits, in statements of many visits each.
    int UpdateAgreements(const std::vector<std::pair<VisitKey, QString>>& agreements);
    int SetStatus(const VisitKey& key, const QString& STATUS);
    int UpdateSubsidyFlag(const VisitKey& key, const QString& NATITP);
    // Only on the examination date ORDDAT.
    int UpdateConsultFlag2(const VisitKey& key, const QString& ORDDAT, const QString& CONTP2);
    // CANTP1 to CANTP5 chosen by CancerSelector "1" to "5", only on the examination
    // date ORDDAT; any other selector is refused (db::DbError), nothing changed.
    int UpdateCancerClass(const VisitKey& key, const QString& ORDDAT, const QString& CancerSelector,
                          const QString& CANTYP);

    // Claim stamps, with the edit stamps. ClaimTarget "CST" the workplace claim
    // (CRQ*), "TOO" the oral-checkup claim (TRQ*), any other value the insurance
    // corporation's (URQ*).
    int UpdateClaim(const VisitKey& key, const QString& REQNUM, const QString& REQDAT, const QString& REQAMT,
                    const QString& ClaimTarget);
    // Clears the claim stamp (number and date empty, amount 0, with the edit stamps)
    // of every visit that carries the number in the ClaimTarget's column (as
    // UpdateClaim). The number is required (db::DbError otherwise: it would reach
    // every unclaimed visit). Returns the number of rows it changed.
    int ClearClaimByNumber(const QString& REQNUM, const QString& ClaimTarget);
    // Holds every visit carrying the number in the ClaimTarget's column (as
    // UpdateClaim) until the open transaction ends, in key order, one statement;
    // their keys into the six key fields. The number is required (db::DbError).
    int HoldClaimVisits(const QString& REQNUM, const QString& ClaimTarget);
    // CRQNUM and CRQDAT; CRQAMT is kept and ClaimTarget is not read.
    int UpdateCompanyClaim(const VisitKey& key, const QString& REQNUM, const QString& REQDAT,
                           const QString& ClaimTarget);

    // CRQAMT alone, with the edit stamps, while the visit has no workplace claim
    // number; returns the number of rows changed (0: missing or already claimed).
    int UpdateUnclaimedAmount(const VisitKey& key, const QString& CRQAMT);
    // CRQNUM and CRQDAT, with the edit stamps, only while CRQNUM is empty; returns
    // the number of rows changed (0: missing or claimed meanwhile).
    int StampUnclaimedCompanyClaim(const VisitKey& key, const QString& REQNUM, const QString& REQDAT);
    // Empties CRQNUM and CRQDAT of every visit carrying the workplace claim number
    // (CRQAMT stays); an empty number is refused (db::DbError). Returns the number
    // of rows changed.
    int ClearCompanyClaimStamps(const QString& REQNUM);

    // Closing stamps MAGDAT, MAGAID, with the edit stamps, on received or judged
    // visits (STATUS "B" or "D"): ClosingState "I" closes only open visits, "D"
    // reopens only closed ones; any other state is refused (db::DbError).
    // Returns the number of rows it changed.
    int UpdateClosing(const VisitKey& key, const QString& ORDDAT, const QString& MAGDAT, const QString& MAGAID,
                      const QString& ClosingState);
    // The closing of a period's money, one statement: the received or judged visits
    // examined on the day of a money row of ORDDAT to ORDDT2 (EXMTYP where given)
    // stamped ClosedOn. "I" stamps the open ones, "D" reopens those stamped ClosedOn.
    // Returns the number of rows it changed.
    int UpdateClosingOfPayments(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMTYP,
                                const QString& ClosedOn, const QString& MAGDAT, const QString& MAGAID,
                                const QString& ClosingState);
    // Every visit of the form, kind and examination date; of one workplace when
    // CUSTCD is given, of all when it is empty.
    // Returns the number of rows it changed.
    int UpdateClosingByCompany(const QString& EXMTYP, const QString& EXMKND, const QString& ORDDAT,
                               const QString& CUSTCD, const QString& MAGDAT, const QString& MAGAID,
                               const QString& ClosingState);
    // Every visit of the claim number: URQNUM for ClaimGroup "1", CRQNUM otherwise.
    // Returns the number of rows it changed.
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

    // The examinee's visits but cancelled ones, with their remark REMARK, examinee
    // columns and the workplace name (workplace row type "1", examinee with a
    // resident number).
    // SortKey "KND": kind, date descending, round; any other date first.
    int ListPatientVisits(const VisitKey& key, const QString& ORDDAT, const QString& SortKey);
    // The desk's load: ListPatientVisits without a date, newest first, each row
    // with the receipts of the key paid and not cancelled (CASAMT, CARAMT, the sums
    // of SumPaidReceipts) and the latest first, second and third rounds of the
    // examinee before BEFORE (ORDDT1 .. ORDDT3, as PreviousThreeRoundDates; none
    // for an empty BEFORE), and CUSTAD, the yearly added amount CADAMT of the
    // visit's year and workplace (trimmed) for the key's kind. With `history` its
    // rows follow the visits' (ORDTYP "0"), the read's other columns empty.
    int ListDeskVisits(const VisitKey& key, const QString& BEFORE, const HistoryAlong& history = {});
    // The reception's read of the visit of the whole key: SelectByKey's visit
    // columns (no stamps) with CASAMT, CARAMT and ORDDT1 .. ORDDT3 as
    // ListDeskVisits gives them, the name CUSTNM of the workplace CUSTCD of type
    // "1" with COUNT1 the number of such rows, and COUNT2 the examinee rows with a
    // resident number. Inside a transaction the visit's row is held until it ends,
    // as HoldByKey holds it: the reception's hold is this read.
    int SelectForReception(const VisitKey& key, const QString& CUSTCD, const QString& BEFORE);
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
    // For each row of residents (RESNO, EXMKND; at most kKeyRowsPerStatement) whose
    // examinee exists: RESNO, EXMKND, the examinee's PATNUM, COUNT1 its visits of the
    // round (EXMSBK, EXMTYP, that EXMKND, EXMSEQ; an empty part any) reserved on
    // any date and COUNT2 those received or judged of the contract year EXAMYY,
    // each at a workplace of type "1"; in the order of the rows.
    int ListRoundsOfResidents(const QList<QStringList>& residents, const QString& EXMSBK, const QString& EXMTYP,
                              const QString& EXMSEQ, const QString& EXAMYY);
    // PATNUM, EXMDAT, ORDDAT and STATUS of the examinee's visits that
    // ListRoundsOfResidents counts; inside a transaction they are held until it ends,
    // taken in key order.
    int HoldRoundVisits(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                        const QString& EXMSEQ, const QString& EXAMYY);
    // ListPackagesUpToDate's visits (ORDTYP "1", not cancelled) and then
    // RIMRECEMT::ListReceiptDays' days (ORDTYP "2", the day in ORDDAT, with the
    // paid CASAMT and CARAMT), each in its list's order, in one read.
    int ListHistoryAndReceiptDays(const QString& PATNUM, const QString& ORDDAT, const QString& RECDT2);
    // The examinee's received or judged first rounds of the period ("I") with the
    // latest dates of their second (ORDDT2) and third (ORDDT3) rounds, and the
    // outpatient reservations of the resident number RESNUM ("O") that the
    // hospital system link gives (none without a link).
    int ListPatientAllVisits(const QString& PATNUM, const QString& RESNUM, const QString& ORDDAT, const QString& ORDDT2,
                             const QString& place = {});
    // One visit of the examinee number, of any status (its key alone); -1 with none.
    // The examinee master refuses to delete an examinee that visits name.
    int AnyVisitOfExaminee(const QString& PATNUM);

    // The day's visits of a status class: "D" received and consulted, "B" received
    // and not consulted, another STATUS that one, empty all but cancelled.
    int ListDayVisits(const QString& ORDDAT, const QString& EXMTYP, const QString& StatusClass, const QString& CUSTCD,
                      const QString& place = {});
    // One examinee's rows of ListDayVisits in the classes "A", "B" and "D" together,
    // in the same order (STATUS and CONTYP tell the class); -1 without PATNUM.
    // With `history` its rows follow the visits' (ORDTYP "0"), as ListDeskVisits'.
    int ListDayVisitsOfExaminee(const QString& ORDDAT, const QString& EXMTYP, const QString& CUSTCD,
                                const QString& PATNUM, const HistoryAlong& history = {});
    // How many rows ListDayVisits gives each status class of the day, in one row:
    // COUNT1 "A" reserved, COUNT2 "B" received and not consulted, COUNT4 "D"
    // received and consulted.
    int CountDayVisitClasses(const QString& ORDDAT, const QString& EXMTYP, const QString& CUSTCD,
                             const QString& place = {});
    // Per workplace, kind and package of the day: examinee counts by status
    // (COUNT1 reserved, COUNT2 received, COUNT3 cancelled, COUNT4 judged, COUNT5
    // pregnant), visit amounts, and the cash and card of the standing paid receipts.
    int SumDayByCompany(const QString& ORDDAT, const QString& EXMTYP, const QString& STATUS, const QString& CUSTCD,
                        const QString& place = {});
    // How many rows SumDayByCompany gives, into COUNT1; always 1.
    int CountDayByCompany(const QString& ORDDAT, const QString& EXMTYP, const QString& STATUS, const QString& CUSTCD,
                          const QString& place = {});
    // Per doctor JUGDOT of the day: visits in PATNUM, workplaces in CUSTCD; by JUGDOT.
    int CountByDoctor(const QString& ORDDAT, const QString& STATUS, const QString& CUSTCD, const QString& JUGDOT,
                      const QString& place = {});
    // The day's visits of STATUS where given, cancelled ones included otherwise.
    int ListDayByStatus(const QString& ORDDAT, const QString& STATUS, const QString& place = {});
    int ListDayByCompanyPackage(const QString& ORDDAT, const QString& EXMSBK, const QString& EXMTYP,
                                const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS,
                                const QString& CUSTCD, const QString& PKGCOD, const QString& place = {});
    // The calendar's counts of the days examined from ORDDAT to ORDDT2: one row per
    // ORDDAT and STATUS with COUNT1 the number of visits, over the visits that
    // ListDayByStatus lists; by date and status.
    int CountDaysByStatus(const QString& ORDDAT, const QString& ORDDT2);
    // One row over the day's received and judged visits; CSTAMT of those with
    // RCPTYP "N", INDAMT of those with "Y". Always 1.
    int SumDayAmounts(const QString& ORDDAT, const QString& EXMTYP, const QString& Spare = {},
                      const QString& place = {});
    // The day's figures the desk shows after a save, in one row: the amounts of
    // SumDayAmounts over every form, CASAMT and CARAMT the sums of the charge rows
    // (IMMAGAMT) dated that day, cancels included as negative rows, MISAMT what
    // the day's visits still owe on their receipts of that day (the closing's
    // unpaid lines of the day, each as the payment screens ask it), and
    // where asked COUNT1 the rows CountDayByCompany gives for EXMTYP (every
    // status), COUNT2 those of the received visits. Always 1; with doctorStatus,
    // CountByDoctor's rows of that status in JUGDOT, PATNUM and CUSTCD beside
    // them, one row per doctor (the figures repeated), or the one row with those
    // three empty when no doctor has a visit.
    int SumDayFigures(const QString& ORDDAT, const QString& EXMTYP, bool countCompanies, bool countReceived,
                      const QString& doctorStatus = {});

    // Visits of a period but cancelled ones. HalfDay "AM" reception before the
    // boundary ORDTIM, "PM" from it, empty any time. SortKey "ORD", "PNO", "PNM",
    // "SBK", "TYP", "KND", "INT"; another adds no order. Place "DN".
    int ListForReception(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                         const QString& INSTP1, const QString& HalfDay, const QString& ORDTIM, const QString& PAPTP2,
                         const QString& SortKey, const QString& SortDirection, const QString& place = {});
    // The same visits in the same order with only the columns a status list shows
    // (the first or the third tab's); the others stay as they were.
    enum class ReceptionColumns { StatusTab, ClassTab };
    int ListForReception(ReceptionColumns columns, const QString& ORDDAT, const QString& ORDDT2,
                         const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                         const QString& STATUS, const QString& CUSTCD, const QString& INSTP1, const QString& HalfDay,
                         const QString& ORDTIM, const QString& PAPTP2, const QString& SortKey,
                         const QString& SortDirection);
    // With the examinee's address, phones and work process. SortKey "ORD", "PNO",
    // "PNM", "DPT".
    int ListForBatchReservation(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                const QString& STATUS, const QString& CUSTCD, const QString& PKGCOD,
                                const QString& SortKey, const QString& SortDirection);
    // The visit key and REMARK of the visits ListForBatchReservation lists with the
    // same filters (no package filter), in no order: the list's remarks in one read.
    int ListRemarksForBatchReservation(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                       const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                       const QString& STATUS, const QString& CUSTCD);

    // Standing receipts of type RCPTYP dated on their visit's examination day, for
    // the received and judged visits of a period ("N": every receipt that still
    // owes, OwingReceipt); with OwnWorkstation given, only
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
    //
    // Read operations over the visit A, mostly with its examinee B (IMPATBAT) and the
    // type-"1" row C of its workplace (IMCUSTMT) as inner joins. An optional argument
    // adds its condition only when it is not empty; the two dates of a period are
    // "YYYYMMDD", both included, and always bound. A list returns its row count or -1
    // (fields untouched); a period aggregate always returns 1. SortKey and Direction:
    // the key picks its ORDER BY line, "A" ascending and any other direction the
    // operation's descending line; a key the operation does not know adds no ORDER BY.
    // Arguments named `unused` are passed by the callers and not read.

    // Result entry, consultation and bulk confirmation: every column the screens show.
    // EXMKND empty: every kind but "95" and "96"; STATUS empty: "B" and "D";
    // JudgedState "OK" judged (JUGDAT set), "ST" not judged. Keys "ORD", "TIM", "PNO", "PNM".
    int ListForConsultation(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                            const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS,
                            const QString& CUSTCD, const QString& JUGTYP, const QString& CONTYP, const QString& JUGDOT,
                            const QString& JudgedState, const QString& SortKey, const QString& Direction);
    // As ListForConsultation, with the columns the cancer-screening entry list reads:
    // the key, STATUS, PKGCOD, PKGNME, JUGTYP, JUGDAT, JUGDOT, CONTYP, RSLTYP, EXAMYY,
    // PRNDAT, RESNO, PATNME and CUSTNM.
    int ListForCancerEntry(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                           const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS,
                           const QString& CUSTCD, const QString& JUGTYP, const QString& CONTYP, const QString& JUGDOT,
                           const QString& JudgedState, const QString& SortKey, const QString& Direction);
    // Received or judged visits with a result-type "D" item whose first result is "-"
    // or holds "*"; latest examination first.
    int ListAbnormalResults(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                            const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                            const QString& unused = {});
    // The visit key (EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ), ORDDAT and STATUS of an
    // examinee's received or judged visits with a kind and round; latest first.
    int ListPatientRounds(const QString& PATNUM, const QString& ORDDAT, const QString& ORDDT2,
                          const QString& unused = {});
    // An examinee's visits of an exam year in any status, latest examination first.
    int ListByExamYear(const QString& PATNUM, const QString& EXMKND, const QString& EXMSEQ, const QString& EXAMYY,
                       const QString& unused = {});
    // The round-"1" visits of the exam year of several examinees at once (PATNUM
    // among PATNUMs, bound one by one), with RESNO and PATNME; by examinee, latest
    // examination first. No number: -1 without a statement.
    int ListRoundOneByExamYear(const QStringList& PATNUMs, const QString& EXAMYY);
    // Received or judged visits with the item EXMCOD on their examination date; with
    // a FindingSwitch only those with an X-ray finding of the item other than "X01".
    // The visit's key, ORDSEQ, JUGDOT, JUGDAT, the examinee's RESNO and PATNME, CUSTNM.
    int ListWithXrayItem(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                         const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& PATNUM,
                         const QString& EXMCOD, const QString& FindingSwitch, const QString& unused = {});
    // The visits ListWithXrayItem tests, in its order, before its tests of the item
    // and the finding: the X-ray reading list makes those on the period's readings.
    int ListForXrayReading(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& PATNUM);

    // The judgement work list, with COUNT1 the first round's re-examination findings
    // (class "R...") examined up to the visit's date, "0" without any, and the
    // examinee's PROGNM. EXMKND and STATUS default as in ListForConsultation;
    // FindingFilter "A" visits without finding lines, another value those with a line
    // of exactly that class; CancerSwitch "04" kind "04" only, "01" every other kind;
    // JudgedState as in ListForConsultation. Keys "ORD", "PNO", "PNM".
    int ListForJudgement(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                         const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS,
                         const QString& CUSTCD, const QString& JUGDOT, const QString& JUGTYP, const QString& CONTYP,
                         const QString& FindingFilter, const QString& CancerSwitch, const QString& JudgedState,
                         const QString& SortKey, const QString& Direction);
    // As ListForJudgement, with the columns the cancer-screening judgement list
    // reads: the key, STATUS, PKGCOD, PKGNME, CRQNUM, URQNUM, CUSTCD, JUGTYP, JUGDAT,
    // JUGDOT, CONTYP, EXAMYY, PRNDAT, RESNO, PATNME, CUSTNM and COUNT1.
    int ListForCancerJudgement(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM,
                               const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                               const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                               const QString& JUGDOT, const QString& JUGTYP, const QString& CONTYP,
                               const QString& FindingFilter, const QString& CancerSwitch, const QString& JudgedState,
                               const QString& SortKey, const QString& Direction);
    // Received or judged visits; with a kind other than "04" only those with a finding
    // of class JUGTYP (empty: a class beginning "C", "D" or "R"). Latest first.
    int ListWithJudgementClass(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                               const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                               const QString& CUSTCD, const QString& PATNUM, const QString& JUGTYP,
                               const QString& unused = {});
    // Received or judged visits with a second remark, that remark (REMAK2) with
    // them and the resident number in RESNUM; no resident-number condition. Keys
    // "ORD", "PNO", "PNM", "DPT".
    int ListWithRemark2(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                        const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD,
                        const QString& JUGDOT, const QString& SortKey, const QString& Direction);
    // An examinee's received or judged visits with a second remark, examined on or
    // before ORDDAT; latest first.
    int ListWithRemark2ByPatient(const QString& PATNUM, const QString& ORDDAT);
    // 1 with the latest received or judged visit examined before ORDDAT, else -1.
    int AnyVisitBefore(const QString& PATNUM, const QString& ORDDAT);

    // Received visits sent to judgement (JUGTYP "Y"), for the automatic judgement.
    int ListAutoJudgeCandidates(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP,
                                const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                                const QString& ORDDT2, const QString& CUSTCD, const QString& unused = {});
    // Judged visits sent to judgement none of whose findings (of class JUGTYP when
    // given) has a follow-up measure row (IMJUDGNT type "2"); no resident-number condition.
    int ListAutoJudgeOpen(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                          const QString& EXMSEQ, const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                          const QString& JUGTYP, const QString& unused = {});
    // Visits with a life-transition package line (type "07"): the key, STATUS, PKGNME,
    // JUGTYP, JUGDAT, CONTYP, EXAMYY, the examinee's RESNO and PATNME and CUSTNM.
    // EXMKND empty: kinds "01", "07", "09", "10"; STATUS empty: "B" and "D". Keys
    // "ORD", "PNO", "PNM".
    int ListLifeTransition(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                           const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                           const QString& unused9, const QString& JUGTYP, const QString& CONTYP,
                           const QString& unused12, const QString& SortKey, const QString& Direction);
    // As ListLifeTransition, with JUGDAT the date of the visit's life-transition
    // judgement row (IMJUDG7T), empty without one.
    int ListLifeTransitionJudged(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                 const QString& EXMTYP, const QString& EXMKND, const QString& EXMSEQ,
                                 const QString& STATUS, const QString& CUSTCD, const QString& JUGTYP,
                                 const QString& CONTYP, const QString& SortKey, const QString& Direction);
    // Every column but the remark texts, with the audit columns, of the visit in
    // STATUS (empty: "B" or "D"); 1 or -1. Place "DN".
    int SelectReceivedByKey(const VisitKey& key, const QString& STATUS, const QString& place = {});
    // Received or judged visits with a health questionnaire (IMPOL00T): the key,
    // PKGCOD, PKGNME, JUGDOT, RSLTYP, the examinee's RESNO, PATNME and DEPTNM and
    // CUSTNM. CUSTCD with a GroupFlag matches the workplaces whose CSTCD3 is that
    // code. Keys "ORD", "TIM", "PNO", "PNM".
    int ListWithHealthQuestionnaire(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM,
                                    const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                                    const QString& EXMSEQ, const QString& CUSTCD, const QString& GroupFlag,
                                    const QString& SortKey, const QString& Direction);

    // Visits with a re-examination finding (class "R" or "R2"), with the date ORDDT2
    // and status STATU2 of their second round unless it is cancelled. STATUS given
    // replaces "B"/"D"; SecondRound "Y" only visits with a reserved second round, "N"
    // only those without one; SortKey "ENM" by name, any other latest first.
    int ListForReexamination(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                             const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                             const QString& PKGCOD, const QString& JUGTYP, const QString& SecondRound,
                             const QString& SortKey);
    // Received or judged visits with a finding of a class beginning "R", with the
    // examinee's address and telephones, the workplace's registration numbers, the
    // resident number in RESNUM and ORDDT2 the date of a received or judged second
    // round. STATUS narrows "B"/"D". Keys "ORD", "PNO", "PNM", "DPT".
    int ListForReexamNotice(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                            const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                            const QString& PATNUM, const QString& SortKey, const QString& Direction);
    // Received or judged visits whose result report was printed (PRNDAT set), the
    // resident number in RESNUM. Keys "ORD", "PNO", "PNM", "CST", "DPT".
    int ListPrinted(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                    const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& PATNUM,
                    const QString& SortKey, const QString& Direction);
    // ORDDAT and ORDDT2: the first and last examination date of the received or
    // judged visits whose package code contains PackageText (any when empty).
    int DateRangeByPackagePattern(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                  const QString& EXMTYP, const QString& PackageText, const QString& EXMSEQ,
                                  const QString& CUSTCD, const QString& unused = {});

    // The selection of the result reports. STATUS given replaces "B"/"D"; AGRTYP the
    // consent flag. Keys "ORD", "PNO", "PNM", "CST", "DPT", "DOT".
    int ListForResultReport(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                            const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                            const QString& PATNUM, const QString& AGRTYP, const QString& SortKey,
                            const QString& Direction);
    // The selection of the student reports, with the class columns. STATUS narrows
    // "B"/"D". Keys "ORD", "PNO", "PNM", "CST", "DPT" (by class).
    int ListForReport(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                      const QString& PATNUM, const QString& unused, const QString& SortKey, const QString& Direction);
    // ORDDAT the received or judged first round of the checkup, ORDDT2 the latest of
    // its received or judged later rounds.
    int FirstAndLaterRoundDates(const QString& PATNUM, const QString& EXMDAT, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& unused = {});
    // The received or judged first round of each second-round visit examined in the
    // period (any status), one statement for a whole list: the second round's key
    // but the round, ORDDT2 its examination date, ORDDAT and PKGCOD those of its
    // first round examined on or before it. The key parts, CUSTCD and PATNUM filter
    // the second rounds when given; a second round without such a first round is
    // not listed.
    int ListFirstRoundsOfPeriod(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK,
                                const QString& EXMTYP, const QString& EXMKND, const QString& CUSTCD,
                                const QString& PATNUM);
    // ORDDAT the examinee's latest received or judged first round (RoundFlag "3":
    // third) examined before ORDDAT, ORDDT2 the latest second (fourth) round, each on
    // its own, of any checkup.
    int PreviousRoundDates(const QString& PATNUM, const QString& unused2, const QString& unused3,
                           const QString& unused4, const QString& unused5, const QString& RoundFlag,
                           const QString& ORDDAT);
    // ORDDAT the latest received or judged examination of the round; over every
    // reservation when EXMDAT is empty.
    int LatestExamDate(const VisitKey& key);

    // Received or judged visits (STATUS narrows), with a package line PKGCOD when
    // given ("P0055" also takes "P0056"). Keys "ORD", "PNO", "PNM", "CST", "DPT", "PKG".
    int ListByPackage(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                      const QString& EXMKND, const QString& EXMSEQ, const QString& STATUS, const QString& CUSTCD,
                      const QString& PATNUM, const QString& PKGCOD, const QString& SortKey, const QString& Direction);
    // Visits not cancelled with an item row on their examination date: ItemSelector
    // "XRA" chest X-ray, "SPU" sputum cytology, "TOO" an oral item, any other any item.
    int ListForItemReport(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                          const QString& EXMKND, const QString& EXMSEQ, const QString& CUSTCD, const QString& PATNUM,
                          const QString& ItemSelector);
    // Received or judged visits (STATUS narrows) whose package code contains
    // PackageText. Keys as ListByPackage.
    int ListByPackagePattern(const QString& ORDDAT, const QString& ORDDT2, const QString& EXMSBK, const QString& EXMTYP,
                             const QString& PackageText, const QString& EXMSEQ, const QString& STATUS,
                             const QString& CUSTCD, const QString& PATNUM, const QString& SortKey,
                             const QString& Direction);
    // Over the received or judged first rounds of a workplace: COUNT1 the distinct
    // examinees, COUNT2 the visits of kinds other than "02" and "07", COUNT3 those of
    // "02" and "07" (both empty when no visit matches).
    int CountByKindGroup(const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                         const QString& unused = {});

    // The claim conversions. Visits not cancelled; CUSTYP the company-borne flag;
    // REQNUM given: the visits of that insurer claim, empty: those with neither claim.
    int ListForClaimConversion(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP,
                               const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                               const QString& ORDDT2, const QString& CUSTCD, const QString& CUSTYP,
                               const QString& REQNUM, const QString& unused = {});
    // Judged visits without an insurer claim.
    int ListCompletedWithoutInsurerClaim(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP,
                                         const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                                         const QString& ORDDT2, const QString& CUSTCD, const QString& CUSTYP,
                                         const QString& unused = {});
    // Received or judged visits, of the insurer claim REQNUM when given.
    int ListByInsurerClaim(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                           const QString& EXMSEQ, const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                           const QString& REQNUM, const QString& unused = {});
    // Received or judged visits sent to judgement without request or judgement date.
    int ListJudgeableNotRequested(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP,
                                  const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                                  const QString& ORDDT2, const QString& CUSTCD, const QString& unused = {});
    // Visits not cancelled, one row per package line "P0055" or "P0056".
    int ListWithCompanionPackages(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP,
                                  const QString& EXMKND, const QString& EXMSEQ, const QString& ORDDAT,
                                  const QString& ORDDT2, const QString& CUSTCD, const QString& unused = {});
    // Received or judged first rounds of an exam year for the insurer transmission
    // (EXMKND empty: "01" and "11"), the resident number in RESNUM, ORDDT2 the
    // second round in the same status, SIZTYP "1" for a workplace of size class
    // below 2; NATITP the workplace's subsidy flag. By examinee number.
    int ListForInsurerClaim(const QString& ORDDAT, const QString& ORDDT2, const QString& PATNUM, const QString& EXMSBK,
                            const QString& EXMTYP, const QString& EXMKND, const QString& unused7, const QString& CUSTCD,
                            const QString& EXAMYY, const QString& NATITP, const QString& unused = {});

    // REQAMT, a plain value: the claim total of the visits of the period that carry
    // the claim number, cancelled ones left out; "0" when none does. ClaimTarget
    // "CST" workplace claim, "TOO" oral checkup, any other the insurance corporation
    // (ClaimGroup "3": kinds "04" and "14"; any other: packages holding "02", "03"
    // or "07").
    int SumClaimAmount(const QString& ORDDAT, const QString& ORDDT2, const QString& ClaimGroup, const QString& REQNUM,
                       const QString& ClaimTarget);
    // ORDDAT and ORDDT2: first and last examination date of the received or judged
    // visits of the claim; Selector "CRQ" the workplace claim, "TOO" the oral claim,
    // any other the insurer's.
    int ClaimDateRange(const QString& REQNUM, const QString& Selector);
    // ORDDAT and ORDDT2, one element each: first and last examination date of the
    // received or judged visits billed through the current tax invoice's claims of
    // REQGRP (ClaimTarget "CST" by the workplace claim number, any other by the
    // insurer's); both empty when none. Always 1.
    int TaxInvoiceDateRange(const QString& TAXDAT, const QString& TAXNUM, const QString& REQGRP,
                            const QString& ClaimTarget);
    // ORDDAT and ORDDT2, one element each: the earliest start and latest end of the
    // claim periods (IMREQEMT) of the current tax invoice's claims of groups "7" and
    // "8"; both empty when none. Always 1.
    int TaxInvoicePeriod(const QString& TAXDAT, const QString& TAXNUM);
    // One statement line per received or judged visit with a workplace claim amount
    // above 0; CSTAMT holds CRQAMT. The dates apply when ORDDAT is given.
    int ListByCompanyClaim(const QString& REQNUM, const QString& ORDDAT, const QString& ORDDT2, const QString& CUSTCD,
                           const QString& unused = {});
    // The received or judged visit on its examination date, before the daily closing
    // stamps it: ClosingState "I" only while open, "D" only once closed. Found also
    // without its examinee or type-"1" workplace row (their columns then empty).
    int ListForClosing(const VisitKey& key, const QString& ORDDAT, const QString& ClosingState);

    // Any one visit of the workplace (CUSTCD), into PATNUM: 1, or -1 when it has none.
    int SelectAnyOfWorkplace(const QString& CUSTCD);
};

// Remark text of a visit: selector "TXT1" REMARK, "TXT2" REMAK2; empty when the
// visit has none or does not exist. Another selector reads nothing and gives "".
// Place "DO" and "DN".
QString ReadTextIMRESVMT(const VisitKey& key, const QString& selector, const QString& place = {});
