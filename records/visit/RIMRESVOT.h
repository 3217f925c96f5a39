#pragma once
#include "records/visit/RIMRESVMT.h"
#include "records/visit/VisitKey.h"

// Exchange copy of the visit table: reads and writes a visit on either database
// (the in-house and the field one), and the claim conversion's corrections.
// The field-database exchange reads the source visit with SelectByKey on its read
// place and writes it with Insert or Update on its write place: every column but
// the two remark texts arrives, which the exchange carries with its own statement.
class RIMRESVOT : public IMRESVMTStatements {
public:
    // Every column but the remark texts, and the audit columns. Place "DO" and "DN".
    int SelectByKey(const VisitKey& key, const QString& place);
    // The visit when it carries a closing date; -1 when it does not exist or is open.
    // Place "DO" and "DN".
    int SelectClosedByKey(const VisitKey& key, const QString& place);
    // Every column of the row but the remark texts, as the source holds them; entry
    // and edit stamps of the copy. An empty IADAMT, TRQAMT or NRQAMT stays empty.
    // Place "DO" and "DN".
    int Insert(const Row& row, const QString& place);
    // Every column but the key and the remark texts, by the row's key; edit stamps
    // of the copy, ENTDAT and ENTEID kept. Place "DO" and "DN".
    int Update(const Row& row, const QString& place);

    // Examination dates and package codes of the received or judged visit examined
    // on or before ORDDAT, newest first (ORDDAT, PKGCOD). Place "DN".
    int ListExamDates(const VisitKey& key, const QString& ORDDAT, const QString& place = {});
    // Reservation dates and divisions (EXMDAT, EXMSBK, EXMTYP) of the examinee's
    // received or judged visits of the kind and round examined from ORDDT2 to ORDDAT,
    // both included, newest first; EXMSBK and EXMTYP filter only when given. The
    // window of a later round's first round starts at FirstRoundWindowStart(ORDDAT).
    // Place "DN".
    int ListReservationDates(const QString& PATNUM, const QString& EXMSBK, const QString& EXMTYP, const QString& EXMKND,
                             const QString& EXMSEQ, const QString& ORDDAT, const QString& ORDDT2,
                             const QString& place = {});

    // The two remark texts of the visit; an empty text leaves the visit's own (the
    // field exchange never empties a text the target holds), both empty write
    // nothing. Place "DO" and "DN".
    int UpdateRemarks(const VisitKey& key, const QString& REMARK, const QString& REMAK2, const QString& place);

    // Partial updates on the visit key; those marked "stamps" also write EDTDAT,
    // EDITID and EDITIP.
    int UpdateCompanyAddedAmount(const VisitKey& key, const QString& CADAMT);
    // Stamps.
    int UpdateAmounts(const VisitKey& key, const QString& PKGAMT, const QString& CSTAMT, const QString& INSAMT);
    // Place "DN".
    int UpdatePackageCode(const VisitKey& key, const QString& PKGCOD, const QString& PKGNME, const QString& place = {});
    // CANTP1 to CANTP5, PKGAMT, CSTAMT and INSAMT of the row, by its key; stamps.
    int UpdateCancerClassesAndAmounts(const Row& row);
    // CANTP1 to CANTP5 of the row, by its key.
    int UpdateCancerClasses(const Row& row);
    int UpdateSleepEndoscopy(const VisitKey& key, const QString& SLPTYP, const QString& PADAMT);
    // INSUNO, INSTP1, CANTP1 to CANTP5 and INSTYP of the row, by its key; stamps.
    int UpdateInsuranceAndCancer(const Row& row);
    int UpdateInsurerAddedAmount(const VisitKey& key, const QString& IADAMT);
    int UpdateHealthCode(const VisitKey& key, const QString& HEALCD, const QString& HEALTP);
    int UpdateFileName(const VisitKey& key, const QString& NFILNM);
    int UpdateNrqClaim(const VisitKey& key, const QString& NRQDAT, const QString& NRQAMT);
    // REQDAT on the visit examined on ORDDAT when it is received or judged, flagged
    // for judgement (JUGTYP "Y") and has neither a request nor a judgement date.
    int UpdateRequestDate(const VisitKey& key, const QString& ORDDAT, const QString& REQDAT);

    // Moves the received or judged visit examined on ORDDAT from its reservation
    // date currentEXMDAT to EXMDAT. Only that visit moves: a visit of another
    // reservation date examined the same day stays. Both dates are required
    // (db::DbError otherwise, nothing moved). The visit's other rows are moved by
    // their own classes, in the same db::TransactionScope.
    int UpdateKeyDate(const VisitKey& key, const QString& ORDDAT, const QString& currentEXMDAT);
    // Deletes the visit row when it is reserved or cancelled (STATUS "A" or "C").
    int DeleteUnreceived(const VisitKey& key);
};
