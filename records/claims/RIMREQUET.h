#pragma once
#include "platform/db/Declare.h"

// Claim units IMREQUET: the part of an insurer claim that goes into one claim file,
// at most 100 examinees, keyed by the claim group REQKND, the claim number REQNUM
// and the unit number URQNUM (the claim date "YYMMDD" and a 2-digit serial per
// group). Units of groups "A" and "C" are registered by hand: REQNUM the entry's
// date "YYYYMMDD" and a 4-digit serial over the units of every group, URQNUM that
// date. REQAMT and REQCNT are the unit's claimed amount and examinees, FILENM its
// file once written; REDAMT, RECAMT and RECDAT follow the receipts, RECPID and
// MISUID name who recorded the last one; USETYP "N" hides the unit in the receipt
// ledger. DELDAT ("YYYYMMDD HHMMSS") marks a cancelled unit, MAGDAT/MAGAID its
// closing. The long texts: REMARK the file's header record, REMAK2 the second one
// of a cancer unit, MISTXT the ledger's remark on what is outstanding.
// clang-format off
#define IMREQUET_COLUMNS(X)                                                                                     \
    X(REQKND, T2) X(REQNUM, T12) X(URQNUM, T8) X(REQAMT, N) X(REQCNT, T10) X(FILENM, T200) X(REDAMT, N)        \
    X(RECAMT, N) X(RECDAT, T8) X(RECPID, T20) X(MISUID, T20) X(CUSTCD, T10) X(REQTYP, T2) X(DELEID, T20)       \
    X(DELDAT, T15) X(USETYP, T1) X(MAGDAT, T8) X(MAGAID, T20) X(REMARK, L) X(MISTXT, L) X(REMAK2, L)
// clang-format on
QVS_DECLARE_TABLE(IMREQUET, IMREQUET_COLUMNS);

// The statements the unit record class and its exchange copy share.
class IMREQUETStatements : public IMREQUETRecord {
protected:
    // One UPDATE of the given columns on a unit's key.
    static int updateUnit(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                          const std::vector<db::Col>& cols, db::Audit audit);
};

// The claim unit record class. Reads fill REQKND to DELDAT and MAGDAT (sixteen fields).
// Writers convert REQAMT, REDAMT and RECAMT to numbers before anything runs
// (db::ConversionError for an empty or non-numeric one) and return 0, also when no
// row matches.
class RIMREQUET : public IMREQUETStatements {
public:
    // The unit, cancelled or not.
    int SelectByKey(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // SelectByKey that holds the row until the open transaction ends (db::DbError
    // outside one): the read a save of the unit decides on.
    int HoldByKey(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // The highest URQNUM of the group beginning with the prefix among the units that
    // carry a claim number, cancelled ones included, into URQNUM (empty when none);
    // always 1.
    int MaxUnitNumber(const QString& REQKND, const QString& prefix);
    // The highest REQNUM of the units of every group whose first eight characters are
    // the date, cancelled ones included, into REQNUM (empty when none); always 1.
    int MaxClaimNumberOfDay(const QString& date);
    // The current units of the group, narrowed by the claim and the unit number
    // when given; by group, claim and unit number. HoldUnits holds the rows until
    // the open transaction ends (db::DbError outside one): the read a cancel of the
    // claim or unit decides on, so that a closing at that moment waits or is found.
    int ListUnits(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    int HoldUnits(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // The file names of every current unit that has one, into FILENM, each once:
    // the files a submission folder may hold. One statement over the table.
    int ListCurrentFileNames();
    // The sums of REDAMT and RECAMT of the unit when it is current, as one-element
    // arrays, empty when it is missing or cancelled; always 1.
    int SumReceived(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);

    // REQKND to DELDAT of the row but RECPID and MISUID, which start empty, and
    // USETYP "Y". REQKND, REQNUM and URQNUM are required (db::DbError otherwise).
    // Place "DN": the copy database.
    int Insert(const Row& row, const QString& place = {});
    // Insert of a builder's unit under the next unit number of its group and claim
    // date REQDAT "YYYYMMDD" (the row's URQNUM is ignored): "YYMMDD" and the serial,
    // put into URQNUM; drawn and written under the table's lock, inside the caller's
    // transaction when one is open. After serial 99 claims::NumbersExhausted with
    // the builder's message; nothing is written. Place "DN": the copy database.
    int InsertWithNextUnitNumber(const Row& row, const QString& REQDAT, const QString& place = {});
    // Insert of a unit registered by hand on the date "YYYYMMDD" (the row's REQNUM
    // and URQNUM are ignored): REQNUM the date and the next serial over the units
    // of every group, URQNUM the date, both put into their fields; drawn and written
    // under the table's lock. After serial 9999 claims::NumbersExhausted; nothing is
    // written. Place "DN": the copy database.
    int InsertWithNextDayNumber(const Row& row, const QString& date, const QString& place = {});
    // REQAMT and REQCNT, with the edit stamps.
    int UpdateAmounts(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& REQAMT,
                      const QString& REQCNT);
    // REDAMT, RECAMT, RECPID and MISUID of the row, by its key, with the edit stamps.
    int UpdateReceipt(const Row& row);
    // REDAMT, RECAMT, RECDAT, RECPID and MISUID of the row, by its key, with the
    // edit stamps.
    int UpdateReceiptWithDate(const Row& row);
    // DELEID the login user and DELDAT the time stamp on every unit of the claim
    // number, of the group when given, or only on the unit given; no edit stamps.
    // The claim number is required (db::DbError otherwise: it would reach every unit).
    int Cancel(const QString& REQKND, const QString& REQNUM, const QString& URQNUM);
    // REQAMT, REQCNT, FILENM, REDAMT, RECAMT, RECDAT, CUSTCD, REQTYP, DELEID and
    // DELDAT of the row, by its key, RECPID and MISUID emptied, with the edit
    // stamps; USETYP, the closing and the long texts stay.
    int Update(const Row& row);
    // With the edit stamps.
    int UpdateUseType(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& USETYP);
    // With the edit stamps.
    int UpdateReceiptDate(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& RECDAT);
    // MAGDAT and MAGAID, with the edit stamps: mode "I" only on an open unit, "D"
    // only on a closed one, any other mode always.
    // Returns the number of rows it changed.
    int UpdateClosing(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& MAGDAT,
                      const QString& MAGAID, const QString& mode);

    // The long texts, each by the unit's key and without stamps: the header record
    // of a general or oral unit; the two header records of a cancer unit; the
    // ledger's remark.
    int UpdateHeaderRecord(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& REMARK);
    int UpdateCancerHeaderRecords(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                  const QString& REMARK, const QString& REMAK2);
    int UpdateOutstandingRemark(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                                const QString& MISTXT);
    // REQKND, REQNUM, URQNUM and MISTXT of every unit claimed from the day `from` to
    // the day `to` ("YYYYMMDD", the first eight characters of REQNUM) that has a
    // remark, one statement; by key.
    int ListOutstandingRemarks(const QString& from, const QString& to);

private:
    int insertRow(const Row& row, const QString& place);
};

// Exchange copy of the unit table: the claim-file writers' file name.
class RIMREQUOT : public IMREQUETStatements {
public:
    // FILENM; no stamps.
    int UpdateFileName(const QString& REQKND, const QString& REQNUM, const QString& URQNUM, const QString& FILENM);
};

// A long text of a unit: selector "TXT1" REMARK, "TXT2" MISTXT, "TXT3" REMAK2;
// empty when the unit or the text is missing. Another selector is refused
// (db::DbError).
QString ReadTextIMREQUET(const QString& REQKND, const QString& REQNUM, const QString& URQNUM,
                         const QString& selector);
