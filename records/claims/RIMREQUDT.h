#pragma once
#include "platform/db/Declare.h"

// Claim lines IMREQUDT: one examinee's visit in a claim unit (REQKND, REQNUM,
// URQNUM), keyed by the unit, the examinee PATNUM and the round EXMSEQ, with the
// amount claimed for the visit and the rest of its visit key. RESLT1 to RESLT4
// hold the examinee's detail records of the claim file, ready built (general and
// oral claims RESLT1 and RESLT2, cancer claims all four). Lines are deleted with
// their claim or unit, never marked.
// clang-format off
#define IMREQUDT_COLUMNS(X)                                                                                     \
    X(REQKND, T2) X(REQNUM, T12) X(URQNUM, T8) X(PATNUM, T10) X(REQAMT, N) X(EXMDAT, T8) X(EXMSBK, T10)        \
    X(EXMTYP, T10) X(EXMKND, T2) X(EXMSEQ, T2) X(RESLT1, L) X(RESLT2, L) X(RESLT3, L) X(RESLT4, L)
// clang-format on
QVS_DECLARE_TABLE(IMREQUDT, IMREQUDT_COLUMNS);

// The claim line record class. Reads fill REQKND to EXMSEQ. Writers convert
// REQAMT to a number before anything runs (db::ConversionError for an empty or
// non-numeric one) and return 0, also when no row matches.
class RIMREQUDT : public IMREQUDTRecord {
public:
    QVS_FIELD(RESNO);
    QVS_FIELD(PATNME);
    QVS_FIELD(REQCNT);
    QVS_FIELD(LINCNT);

    int SelectByKey(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
                    const QString& EXMSEQ);
    // The lines of the claim, narrowed by the unit, the examinee and the round when
    // given, with the examinee's RESNO and PATNME (lines without an examinee row are
    // left out); by EXMSEQ, RESNO, PATNUM.
    int ListLines(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
                  const QString& EXMSEQ);
    // The lines of the claim (of its unit when given) with their detail records
    // RESLT1 to RESLT4 and the examinee's RESNO and PATNME, in ListLines' order:
    // the claim files and the examinee list read a claim's records at once.
    int ListLineRecords(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // One row per unit and round of the claim: the unit number in REQNUM, EXMSEQ,
    // REQAMT the lines' sum and REQCNT the distinct examinees; by unit and round.
    int SumByUnit(const QString& REQKND, const QString& REQNUM);
    // One row per unit of the claim over all its rounds, the totals a unit carries:
    // URQNUM, REQAMT the lines' sum, REQCNT the distinct examinees (one in both
    // rounds counts once) and LINCNT the number of lines; by unit.
    int SumUnitTotals(const QString& REQKND, const QString& REQNUM);
    // The examinees of the unit's lines whose visit has a cervical-cancer class
    // CANTP5 above 1 (lines without their visit are left out); by PATNUM.
    int ListCervixLines(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);

    // REQKND to EXMSEQ of the row; its key is required (db::DbError otherwise).
    // Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // REQAMT, EXMDAT, EXMSBK, EXMTYP and EXMKND of the row, by its key, with the edit
    // stamps; the detail records stay.
    int Update(const Row& row);
    // The lines of the claim, narrowed by each of the unit, the examinee and the round
    // that is given, detail records included. The group and the claim number are
    // required (db::DbError otherwise: the delete would reach other claims' lines).
    // Place "DN": the second database.
    int Delete(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
               const QString& EXMSEQ, const QString& place = {});

    // The detail records of a line, by its key, without stamps: RESLT1 and RESLT2
    // of a general or oral claim; RESLT1 to RESLT4 of the row for a cancer claim.
    int UpdateDetailRecords(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                            const QString& PATNUM, const QString& EXMSEQ, const QString& RESLT1,
                            const QString& RESLT2);
    int UpdateCancerDetailRecords(const Row& row);
    // Several lines in one statement: each inserted as Insert does and its detail
    // records set, or, where the line's key is there already, updated as Update
    // does with its records set: RESLT1 and RESLT2, with allRecords RESLT1 to
    // RESLT4. Every key is required (db::DbError otherwise); nothing runs for no row.
    int WriteLines(const std::vector<Row>& rows, bool allRecords);
};

// A detail record of the examinee's line in the claim (in the unit when URQNUM is
// given): selector "TXT1" to "TXT4" RESLT1 to RESLT4; of the first round where the
// examinee has lines of two; empty when the line or the text is missing. Another
// selector is refused (db::DbError).
QString ReadTextIMREQUDT(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& PATNUM,
                         const QString& selector);
