/*
 * Builds and runs the SQL that reads, writes, locks, claims and closes visits in IMRESVMT. Most
 * changes to one visit pass a key list and a column list to updateVisit, which returns 0 whether
 * or not a row matched. Writes that carry a condition of their own, such as the closing stamps and
 * the first claim stamp, return the number of rows changed, so their callers can see a refusal.
 * The holds of several visits go in key order inside a transaction, and the Audit value of a write
 * decides which stamps go with it.
 */
#include "records/visit/RIMRESVMT.h"
#include "platform/core/Settings.h"
#include "platform/db/Captions.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/visit/VisitRules.h"

#include <algorithm>
#include <memory>

using db::Audit;
using db::Col;
using db::Handling;
using db::Query;

// The key columns named here are also the conflict target that InsertIfMissing spells out, so a
// change of the key has to be made in both places.
QVS_DEFINE_TABLE(IMRESVMT, IMRESVMT_COLUMNS, db::Stamps::Entry, "PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ",
                 // A day's visits per workplace; the rest holds what the desk's
                 // counts of a day's sum rows group by, so they read the index alone.
                 {{.name = "IMRESVMT_ORD", .columns = "ORDDAT, CUSTCD, EXMKND, PKGCOD, STATUS, EXMTYP, EXMSEQ, PATNUM"},
                  {.name = "IMRESVMT_URQ", .columns = "URQNUM"},
                  // A workplace claim's visits of an exam year, with what its ledger
                  // lines read of them.
                  {.name = "IMRESVMT_CRQY", .columns = "CRQNUM, EXAMYY, CUSTCD, ORDDAT, PATNUM"},
                  {.name = "IMRESVMT_TRQ", .columns = "TRQNUM"},
                  {.name = "IMRESVMT_REQ", .columns = "REQDAT"},
                  {.name = "IMRESVMT_CST", .columns = "CUSTCD, ORDDAT"},
                  // The same with the status and the key, in SQLite files: a period's
                  // count of each workplace's assessed examinees reads it alone.
                  {.name = "IMRESVMT_CSK",
                   .columns = "CUSTCD, ORDDAT, STATUS, PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ",
                   .kind = db::IndexDef::Embedded},
                  // The desk's counts of a day per status and doctor.
                  {.name = "IMRESVMT_DAY", .columns = "ORDDAT, STATUS, JUGDOT, CUSTCD, PATNUM"}});

// What the screens call the columns a clerk types into.
const db::Captions IMRESVMTCaptions("IMRESVMT", {{"INSUNO", "보험증번호"}});

namespace {

// Starts with AND, so it can only follow a WHERE that is already written. It keeps the closing
// stamps off visits that are still reserved (A) or cancelled (C).
const char* const kReceivedOrJudged = "   AND STATUS   IN ('B', 'D')";

}  // namespace

// The long texts REMARK and REMAK2 are not part of this read; ReadTextIMRESVMT fetches them one at
// a time.
int IMRESVMTStatements::selectByKey(Handling h, const VisitKey& key, const QString& place)
{
    // The column list is the same on every engine: made once.
    static const QString head =
        IMRESVMT.selectExcept({"REMARK", "REMAK2"}) + ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP\n  FROM IMRESVMT";
    Query q(h, place);
    q << head;
    q.where(key.cols());
    return readOne(q);
}

// The key list may hold more than the visit key: onExamDate adds ORDDAT to it, and the update then
// misses a visit whose examination date differs. The count from exec is dropped, so a caller that
// must know whether a row changed needs a method built on writeCount.
int IMRESVMTStatements::updateVisit(const std::vector<Col>& key, const std::vector<Col>& cols, Audit audit, Handling h,
                                    const QString& place)
{
    Query q(h, place);
    q.update(IMRESVMT, cols, audit);
    q.where(key);
    q.exec();
    return 0;
}

int RIMRESVMT::SelectByKey(const VisitKey& key, const QString& place)
{
    return selectByKey(Handling::DODN, key, place);
}

namespace {

// Shared by Insert and InsertIfMissing, so both store the same columns. The oral claim,
// reexamination, print and remark columns are not in the list and get nothing from the row.
std::vector<Col> visitInsertValues(const IMRESVMTRow& row)
{
    db::requireKeyParts("RIMRESVMT.Insert", {{"PATNUM", row.PATNUM},
                                             {"EXMDAT", row.EXMDAT},
                                             {"EXMSBK", row.EXMSBK},
                                             {"EXMTYP", row.EXMTYP},
                                             {"EXMKND", row.EXMKND},
                                             {"EXMSEQ", row.EXMSEQ}});
    std::vector<Col> cols = db::values(
        row, {"PATNUM", "EXMDAT", "EXMSBK", "EXMTYP", "EXMKND", "EXMSEQ", "ORDDAT", "ORDTIM", "ORDSEQ", "STATUS",
              "INSUNO", "PKGCOD", "PKGNME", "PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "HEPTYP", "EKGTYP",
              "PAPTYP", "PAPTP2", "INSTP1", "INSTP2", "CRQNUM", "CRQDAT", "CRQAMT", "URQNUM", "URQDAT", "URQAMT",
              "CUSTCD", "INSCOD", "JUGTYP", "REQDAT", "JUGDAT", "JUGDOT", "MAGDAT", "MAGAID", "CONTYP", "CUSTYP",
              "RSLTYP", "RCPTYP", "HEALCD", "HEALTP", "CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "PKAGRP",
              "EXAMYY", "AGRTYP", "EXMSB2", "EXMTY2", "NATITP", "IADAMT"});
    // Worked out from NATITP and CUSTCD, so whatever the row carries in CSTCD2 is ignored; Update
    // derives it the same way.
    cols.emplace_back("CSTCD2", BilledWorkplace(row.NATITP, row.CUSTCD));
    cols.emplace_back("CONTP2", "N");
    cols.emplace_back("CUSTP2", "N");
    return cols;
}

}  // namespace

int RIMRESVMT::InsertIfMissing(const Row& row)
{
    Query q(Handling::DN);
    q.insert(IMRESVMT, visitInsertValues(row), Audit::Entry);
    // A visit that already exists under the key is left untouched and counts as 0 rows, which
    // becomes the return value 0. Checking and inserting in one statement leaves no gap in which
    // another workstation could add the same visit.
    q << " ON CONFLICT (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ) DO NOTHING";
    return q.exec() > 0 ? 1 : 0;
}

int RIMRESVMT::Insert(const Row& row, const QString& place)
{
    Query q(Handling::DN, place);
    q.insert(IMRESVMT, visitInsertValues(row), Audit::Entry);
    return write(q);
}

// The claim, closing and consultation columns and JUGDAT are not in the list, so saving a row read
// earlier cannot put old values back over them.
int RIMRESVMT::Update(const Row& row, const std::optional<QString>& remark)
{
    std::vector<Col> cols =
        db::values(row, {"ORDDAT", "ORDTIM", "ORDSEQ", "STATUS", "INSUNO", "PKGCOD", "PKGNME", "PKGAMT", "CSTAMT",
                         "INSAMT", "CADAMT", "PADAMT", "HEPTYP", "EKGTYP", "PAPTYP", "PAPTP2", "INSTP1", "INSTP2",
                         "CUSTCD", "INSCOD", "JUGDOT", "CUSTYP", "RCPTYP", "HEALCD", "HEALTP", "CANTP1", "CANTP2",
                         "CANTP3", "CANTP4", "CANTP5", "EXAMYY", "AGRTYP", "EXMSB2", "EXMTY2", "NATITP"});
    cols.emplace_back("CSTCD2", BilledWorkplace(row.NATITP, row.CUSTCD));
    // Without a remark the stored text stays as it is; a given but empty one overwrites it.
    if (remark)
        cols.emplace_back("REMARK", *remark);
    return updateVisit(VisitKey::of(row).cols(), cols, Audit::Edit);
}

int RIMRESVMT::Delete(const VisitKey& key, const QString& place)
{
    Query q(Handling::DN, place);
    q.deleteFrom(IMRESVMT);
    q.where(key.cols());
    return write(q);
}

namespace {

// The visit key and the examination date ORDDAT.
std::vector<Col> onExamDate(std::vector<Col> key, const QString& orddat)
{
    // Narrows a write to the visit as the caller saw it: if the visit now has another examination
    // date, no row matches and nothing is written.
    key.emplace_back("ORDDAT", orddat);
    return key;
}

// A claim target's number, date and amount columns: CST the workplace's, TOO the oral one's, else the insurer's.
const char* const* claimColumns(const QString& target)
{
    // The order number, date, amount is relied on by position: UpdateClaim and ClearClaimByNumber
    // use indexes 0 to 2, HoldClaimVisits index 0.
    static const char* const workplace[] = {"CRQNUM", "CRQDAT", "CRQAMT"};
    static const char* const oral[] = {"TRQNUM", "TRQDAT", "TRQAMT"};
    static const char* const insurer[] = {"URQNUM", "URQDAT", "URQAMT"};
    return target == QLatin1String("CST") ? workplace : target == QLatin1String("TOO") ? oral : insurer;
}

}  // namespace

// Written with Audit::None, so the visit does not look edited by the user whose action changed the
// added amounts.
int RIMRESVMT::UpdateAddedAmounts(const VisitKey& key, const QString& cadamt, const QString& padamt,
                                  const QString& iadamt)
{
    return updateVisit(key.cols(), {{"CADAMT", cadamt}, {"PADAMT", padamt}, {"IADAMT", iadamt}}, Audit::None);
}

int RIMRESVMT::UpdateConsultation(const VisitKey& key, const QString& jugtyp, const QString& reqdat,
                                  const QString& contyp)
{
    return updateVisit(key.cols(), {{"JUGTYP", jugtyp}, {"REQDAT", reqdat}, {"CONTYP", contyp}}, Audit::Edit);
}

int RIMRESVMT::UpdatePackage(const Row& row)
{
    return updateVisit(VisitKey::of(row).cols(),
                       db::values(row, {"PKGCOD", "PKGNME", "PKGAMT", "CSTAMT", "INSAMT", "PKAGRP"}), Audit::Edit);
}

// Status, date and doctor go in one statement, so no reader finds the new status beside the
// previous judgement's date or doctor.
int RIMRESVMT::UpdateJudgement(const VisitKey& key, const QString& status, const QString& jugdat, const QString& jugdot)
{
    return updateVisit(key.cols(), {{"STATUS", status}, {"JUGDAT", jugdat}, {"JUGDOT", jugdot}}, Audit::Edit);
}

// Sets the status whatever it was before; CancelReserved is the variant that looks at the current
// one.
int RIMRESVMT::UpdateStatus(const VisitKey& key, const QString& status)
{
    return updateVisit(key.cols(), {{"STATUS", status}}, Audit::None);
}

int RIMRESVMT::CancelReserved(const VisitKey& key)
{
    Query q(Handling::None);
    q.update(IMRESVMT, {{"STATUS", QStringLiteral("C")}}, Audit::None);
    q.where(key.cols());
    // The test is part of the update itself, so a visit received a moment earlier is not
    // cancelled: with status A the row becomes C and 1 is returned, with status B it stays and 0
    // is returned.
    q << "   AND STATUS   = 'A'";
    return int(writeCount(q));
}

int RIMRESVMT::UpdateExamClasses(const Row& row)
{
    return updateVisit(
        VisitKey::of(row).cols(),
        db::values(row, {"INSUNO", "HEPTYP", "EKGTYP", "PAPTYP", "PAPTP2", "INSTP1", "INSTP2", "AGRTYP", "NATITP"}),
        Audit::Edit);
}

int RIMRESVMT::UpdateCustomerType(const VisitKey& key, const QString& custyp)
{
    return updateVisit(key.cols(), {{"CUSTYP", custyp}}, Audit::None);
}

int RIMRESVMT::UpdateAmountsAndCustomerType(const Row& row)
{
    return updateVisit(VisitKey::of(row).cols(),
                       db::values(row, {"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "CUSTYP"}), Audit::Edit);
}

int RIMRESVMT::UpdateResultType(const VisitKey& key, const QString& rsltyp)
{
    return updateVisit(key.cols(), {{"RSLTYP", rsltyp}}, Audit::Edit);
}

int RIMRESVMT::UpdateAmounts(const VisitKey& key, const QString& pkgamt, const QString& cstamt, const QString& insamt)
{
    return updateVisit(key.cols(), {{"PKGAMT", pkgamt}, {"CSTAMT", cstamt}, {"INSAMT", insamt}}, Audit::None);
}

int RIMRESVMT::UpdatePackageCode(const VisitKey& key, const QString& pkgcod, const QString& pkgnme)
{
    return updateVisit(key.cols(), {{"PKGCOD", pkgcod}, {"PKGNME", pkgnme}}, Audit::None);
}

int RIMRESVMT::UpdateInsurance(const VisitKey& key, const QString& insuno, const QString& instp1)
{
    return updateVisit(key.cols(), {{"INSUNO", insuno}, {"INSTP1", instp1}}, Audit::Edit);
}

int RIMRESVMT::UpdateCustomer(const VisitKey& key, const QString& custcd)
{
    return updateVisit(key.cols(), {{"CUSTCD", custcd}}, Audit::None);
}

int RIMRESVMT::UpdateReexamCode(const VisitKey& key, const QString& rexmcd)
{
    return updateVisit(key.cols(), {{"REXMCD", rexmcd}}, Audit::Edit);
}

// Goes by examinee, workplace and period instead of the visit key, so one call can change several
// visits. Both ends of the period count: the same date passed twice takes that single day.
int RIMRESVMT::UpdateInsuranceNoByPatient(const QString& orddat, const QString& orddt2, const QString& custcd,
                                          const QString& patnum, const QString& insuno)
{
    Query q(Handling::None);
    q.update(IMRESVMT, {{"INSUNO", insuno}}, Audit::Edit);
    q << " WHERE PATNUM   = :PATNUM"
      << "   AND ORDDAT  >= :ORDDAT"
      << "   AND ORDDAT  <= :ORDDT2"
      << "   AND CUSTCD   = :CUSTCD";
    q.bind("PATNUM", patnum).bind("ORDDAT", orddat).bind("ORDDT2", orddt2).bind("CUSTCD", custcd);
    return write(q);
}

int RIMRESVMT::UpdateDoctor(const VisitKey& key, const QString& jugdot)
{
    return updateVisit(key.cols(), {{"JUGDOT", jugdot}}, Audit::Edit);
}

int RIMRESVMT::UpdatePrinted(const VisitKey& key, const QString& prndat)
{
    // The printing user is taken from the global G_UserId, not from the caller, so it has to be
    // set before this runs.
    return updateVisit(key.cols(), {{"PRNDAT", prndat}, {"PRNTID", G_UserId}}, Audit::None);
}

int RIMRESVMT::UpdateAgreement(const VisitKey& key, const QString& agrtyp)
{
    return updateVisit(key.cols(), {{"AGRTYP", agrtyp}}, Audit::None);
}

int RIMRESVMT::UpdateAgreements(const std::vector<std::pair<VisitKey, QString>>& agreements)
{
    std::vector<std::vector<Col>> rows;
    for (const auto& [key, agrtyp] : agreements) {
        // The key columns must come first and AGRTYP last, because the update below tells them
        // apart by position only.
        rows.push_back(key.cols());
        rows.back().emplace_back("AGRTYP", agrtyp);
    }
    // The size less one is the number of leading key columns: a row of six key columns and AGRTYP
    // has 7, so 6 is passed. The empty test has to come first, since front() of an empty vector is
    // undefined.
    return rows.empty() ? 0 : int(db::updateRowsInParts(Handling::None, {}, IMRESVMT, rows.front().size() - 1, rows,
                                                        Audit::None));
}

int RIMRESVMT::HoldByKey(const VisitKey& key)
{
    Query q(Handling::None);
    // The hold is made of two pieces, the table reference from heldTable and the closing text from
    // holdLine. Both are needed for the statement to hold on every dialect, and holdLine stays
    // last, after the WHERE.
    q << IMRESVMT.selectExcept({"REMARK", "REMAK2"}) << ", ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP"
      << "  FROM " + q.d().heldTable(QStringLiteral("IMRESVMT"));
    q.where(key.cols());
    q << q.holdLine("RIMRESVMT.HoldByKey");
    return readOne(q) > 0 ? 1 : 0;
}

int RIMRESVMT::HoldByKeys(const QList<VisitKey>& keys)
{
    // A hold lasts only as long as its transaction; without one it would protect nothing by the
    // time the caller writes.
    db::requireTransaction("RIMRESVMT.HoldByKeys");
    // Refused as a whole before any row is held, so the caller never goes on with part of its
    // visits. HoldInKeyOrder splits longer lists.
    if (keys.size() > kKeyRowsPerStatement)
        throw db::DbError(QStringLiteral("RIMRESVMT.HoldByKeys: %1 keys, more than one statement takes; nothing held")
                              .arg(keys.size()));
    // No statement runs for an empty list, and -1 sets this case apart from a list whose visits do
    // not exist.
    if (keys.isEmpty())
        return -1;
    Query q(Handling::None);
    // Supplies the keys as the row set V that the join below reads, so it has to come before the
    // SELECT.
    openVisitRows(q, keys);
    // Only the key, the status and the workplace claim amounts are read; other fields of the
    // record are not filled by this hold.
    q << "SELECT A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ,"
      << "       A.STATUS, A.CRQNUM, A.CRQAMT, A.CSTAMT, A.CADAMT"
      << "  FROM V CROSS JOIN " + q.d().heldTable(QStringLiteral("IMRESVMT A")) << " WHERE " + visitJoin("A", "V");
    // Transactions that want overlapping visits meet them in the same order, so one waits for the
    // other instead of both waiting on each other.
    q.orderBy("A.PATNUM, A.EXMDAT, A.EXMSBK, A.EXMTYP, A.EXMKND, A.EXMSEQ");
    q << q.holdLine("RIMRESVMT.HoldByKeys", QStringLiteral("A.PATNUM"));
    return readList(q);
}

// Takes the keys by value because it sorts them and drops duplicates. A key without a visit is
// just absent from the joined list, so the result can be shorter than the request.
int RIMRESVMT::HoldInKeyOrder(std::vector<VisitKey> keys)
{
    db::requireTransaction("RIMRESVMT.HoldInKeyOrder");
    // Sorting comes before the split, so the order of holding runs on from one statement to the
    // next. Removing duplicates afterwards relies on equal keys being neighbours, and keeps a
    // visit from being listed by two parts.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    std::vector<std::unique_ptr<RIMRESVMT>> parts;
    // If a statement took 100 keys, 250 would go as 0 to 99, 100 to 199 and 200 to 249. No part is
    // ever empty, so HoldByKeys does not return its -1 here.
    for (size_t from = 0; from < keys.size(); from += kKeyRowsPerStatement) {
        const size_t to = std::min(keys.size(), from + size_t(kKeyRowsPerStatement));
        parts.push_back(std::make_unique<RIMRESVMT>());
        parts.back()->HoldByKeys(QList<VisitKey>(keys.begin() + qsizetype(from), keys.begin() + qsizetype(to)));
    }
    // These pointers are only borrowed: parts owns the records and has to outlive the joinLists
    // call.
    std::vector<db::Record*> read;
    for (const auto& p : parts)
        read.push_back(p.get());
    return joinLists(read);
}

// Issues the same statement as UpdateStatus, so a change to one belongs in the other too.
int RIMRESVMT::SetStatus(const VisitKey& key, const QString& status)
{
    return updateVisit(key.cols(), {{"STATUS", status}}, Audit::None);
}

int RIMRESVMT::UpdateSubsidyFlag(const VisitKey& key, const QString& natitp)
{
    return updateVisit(key.cols(), {{"NATITP", natitp}}, Audit::None);
}

int RIMRESVMT::UpdateConsultFlag2(const VisitKey& key, const QString& orddat, const QString& contp2)
{
    return updateVisit(onExamDate(key.cols(), orddat), {{"CONTP2", contp2}}, Audit::None);
}

int RIMRESVMT::UpdateCancerClass(const VisitKey& key, const QString& orddat, const QString& selector,
                                 const QString& cantyp)
{
    static const char* const columns[] = {"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5"};
    // Selector "3" gives index 2 and so CANTP3. "0" gives -1, "6" gives 5 and a longer text such
    // as "12" gives -1, and all of these are refused before the array is indexed.
    const int n = selector.size() == 1 ? selector.at(0).unicode() - '1' : -1;
    if (n < 0 || n > 4)
        throw db::DbError(QStringLiteral("RIMRESVMT.UpdateCancerClass: cancer selector '%1' is not 1 to 5; "
                                         "nothing was changed")
                              .arg(selector));
    return updateVisit(onExamDate(key.cols(), orddat), {{columns[n], cantyp}}, Audit::None);
}

int RIMRESVMT::UpdateClaim(const VisitKey& key, const QString& reqnum, const QString& reqdat, const QString& reqamt,
                           const QString& target)
{
    // The column names are put into the SQL as text, so they come from fixed lists and not from
    // the caller: target "TOO" writes TRQNUM, TRQDAT and TRQAMT.
    const char* const* c = claimColumns(target);
    return updateVisit(key.cols(), {{c[0], reqnum}, {c[1], reqdat}, {c[2], reqamt}}, Audit::Edit);
}

int RIMRESVMT::ClearClaimByNumber(const QString& reqnum, const QString& target)
{
    // The number is the only condition of this update; an empty one must not get through to visits
    // that carry no claim.
    db::requireKeyParts("RIMRESVMT.ClearClaimByNumber", {{"REQNUM", reqnum}});
    const char* const* c = claimColumns(target);
    Query q(Handling::None);
    // The number and date are emptied while the amount becomes "0", so it stays a number for sums.
    q.update(IMRESVMT, {{c[0], QString()}, {c[1], QString()}, {c[2], QStringLiteral("0")}}, Audit::Edit);
    q << QStringLiteral(" WHERE %1   = :REQNUM").arg(QLatin1String(c[0]));
    q.bind("REQNUM", reqnum);
    return int(writeCount(q));
}

// Holds the visits of one claim in the same key order as HoldByKeys, so the two can run side by
// side without blocking each other in a circle. Only the key columns are read.
int RIMRESVMT::HoldClaimVisits(const QString& reqnum, const QString& target)
{
    db::requireKeyParts("RIMRESVMT.HoldClaimVisits", {{"REQNUM", reqnum}});
    const char* column = claimColumns(target)[0];
    Query q(Handling::None);
    q << "SELECT PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ"
      << "  FROM " + q.d().heldTable(QStringLiteral("IMRESVMT"))
      << QStringLiteral(" WHERE %1   = :REQNUM").arg(QLatin1String(column))
      << " ORDER BY PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ";
    q.bind("REQNUM", reqnum);
    q << q.holdLine("RIMRESVMT.HoldClaimVisits");
    return readList(q);
}

// CRQAMT keeps its value; the unnamed last argument takes no part in the statement.
int RIMRESVMT::UpdateCompanyClaim(const VisitKey& key, const QString& reqnum, const QString& reqdat, const QString&)
{
    return updateVisit(key.cols(), {{"CRQNUM", reqnum}, {"CRQDAT", reqdat}}, Audit::Edit);
}

int RIMRESVMT::UpdateUnclaimedAmount(const VisitKey& key, const QString& crqamt)
{
    Query q(Handling::None);
    q.update(IMRESVMT, {{"CRQAMT", crqamt}}, Audit::Edit);
    q.where(key.cols());
    // Once a claim number is stamped the amount is frozen against this method. A return of 0 means
    // either that the visit is claimed or that it does not exist. The dialect words the test for
    // an empty column.
    q << "   AND " + q.d().isEmpty("CRQNUM");
    return int(writeCount(q));
}

int RIMRESVMT::StampUnclaimedCompanyClaim(const VisitKey& key, const QString& reqnum, const QString& reqdat)
{
    Query q(Handling::None);
    q.update(IMRESVMT, {{"CRQNUM", reqnum}, {"CRQDAT", reqdat}}, Audit::Edit);
    q.where(key.cols());
    // Of two claims that reach for the same visit, the first stamps it and gets 1; the second
    // finds CRQNUM filled, changes nothing and gets 0.
    q << "   AND " + q.d().isEmpty("CRQNUM");
    return int(writeCount(q));
}

int RIMRESVMT::ClearCompanyClaimStamps(const QString& reqnum)
{
    // A number of blanks only is refused as well, because CRQNUM is the sole condition below.
    // Unlike ClearClaimByNumber, this leaves CRQAMT as it is.
    if (reqnum.trimmed().isEmpty())
        throw db::DbError(QStringLiteral("RIMRESVMT.ClearCompanyClaimStamps: no claim number; nothing was changed"));
    Query q(Handling::None);
    q.update(IMRESVMT, {{"CRQNUM", QString()}, {"CRQDAT", QString()}}, Audit::Edit);
    q << " WHERE CRQNUM   = :REQNUM";
    q.bind("REQNUM", reqnum);
    return int(writeCount(q));
}

int RIMRESVMT::UpdateClosing(const VisitKey& key, const QString& orddat, const QString& magdat, const QString& magaid,
                             const QString& state)
{
    Query q(Handling::None);
    // Asked for first, so that a state it refuses ends the call before an update is put together.
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRESVMT.UpdateClosing");
    q.update(IMRESVMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q.where(onExamDate(key.cols(), orddat));
    q << kReceivedOrJudged << "   AND " + closing;
    return int(writeCount(q));
}

int RIMRESVMT::UpdateClosingOfPayments(const QString& orddat, const QString& orddt2, const QString& exmtyp,
                                       const QString& closedOn, const QString& magdat, const QString& magaid,
                                       const QString& state)
{
    Query q(Handling::None);
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRESVMT.UpdateClosingOfPayments");
    q.update(IMRESVMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    // Gives the statement a WHERE that holds for any filled examinee number, so each condition
    // after it can start with AND.
    q << " WHERE PATNUM   > ' '"
      << "   AND ORDDAT   >= :ORDDAT"
      << "   AND ORDDAT   <= :ORDDT2" << kReceivedOrJudged << "   AND " + closing;
    // Reopening is limited to the closing stamped on the given date, so visits closed on another
    // day stay closed. Closing has no such line, since an open visit has no closing date to
    // compare.
    if (state != QLatin1String("I"))
        q << "   AND MAGDAT   = :CLOSED";
    // Besides the money condition, this call is handed the values for ORDDAT, ORDDT2 and CLOSED,
    // which nothing else in this method binds.
    ClosedMoneyCondition(q, QStringLiteral("IMRESVMT"), {QStringLiteral("ORDDAT")}, orddat, orddt2, exmtyp, closedOn);
    return int(writeCount(q));
}

int RIMRESVMT::UpdateClosingByCompany(const QString& exmtyp, const QString& exmknd, const QString& orddat,
                                      const QString& custcd, const QString& magdat, const QString& magaid,
                                      const QString& state)
{
    Query q(Handling::None);
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRESVMT.UpdateClosingByCompany");
    q.update(IMRESVMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    q << " WHERE PATNUM   > ' '"
      << "   AND EXMTYP   = :EXMTYP"
      << "   AND EXMKND   = :EXMKND"
      << "   AND ORDDAT   = :ORDDAT" << kReceivedOrJudged;
    q.bind("EXMTYP", exmtyp).bind("EXMKND", exmknd).bind("ORDDAT", orddat);
    // With an empty workplace the line is left out, and the closing then covers every workplace of
    // that day, type and kind.
    q.opt(custcd, "   AND CUSTCD   = :CUSTCD");
    q << "   AND " + closing;
    return int(writeCount(q));
}

int RIMRESVMT::UpdateClosingByClaim(const QString& reqnum, const QString& group, const QString& magdat,
                                    const QString& magaid, const QString& state)
{
    Query q(Handling::None);
    const QString closing = ClosingWriteCondition(q.d(), state, "RIMRESVMT.UpdateClosingByClaim");
    q.update(IMRESVMT, {{"MAGDAT", magdat}, {"MAGAID", magaid}}, Audit::Edit);
    // Group "1" matches the number against the insurer's claim URQNUM; any other group matches it
    // against the workplace's CRQNUM.
    q << " WHERE PATNUM   > ' '" << kReceivedOrJudged
      << (group == QLatin1String("1") ? "   AND URQNUM   = :REQNUM" : "   AND CRQNUM   = :REQNUM")
      << "   AND " + closing;
    q.bind("REQNUM", reqnum);
    return int(writeCount(q));
}

QString ReadTextIMRESVMT(const VisitKey& key, const QString& selector, const QString& place)
{
    const char* column = selector == QLatin1String("TXT1")   ? "REMARK"
                         : selector == QLatin1String("TXT2") ? "REMAK2"
                                                             : nullptr;
    // An unknown selector ends here without a query. The caller gets the same empty text for it as
    // for a missing visit or an empty remark.
    if (!column)
        return {};
    Query q(Handling::DODN, place);
    // Either column comes back under the name REMARK, and the value is read by position.
    q << QStringLiteral("SELECT %1 REMARK").arg(QLatin1String(column)) << "  FROM IMRESVMT";
    q.where(key.cols());
    if (q.open() <= 0)
        return {};
    return q.result().at(0, 0);
}

// An existence test: one row is enough to show that the workplace has visits. With no order given,
// which examinee's number comes back is arbitrary.
int RIMRESVMT::SelectAnyOfWorkplace(const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT PATNUM"
      << "  FROM IMRESVMT";
    q.where({{"CUSTCD", custcd}});
    q.limit(1);
    return readOne(q);
}
