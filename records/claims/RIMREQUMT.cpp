/*
 * Keeps the claim table: finds claims by key, holds them for a transaction, lists them with their
 * visits' round or unit files, and adds or changes them. Every change to an existing claim goes
 * through setOnClaim, and both inserts end in insertRow after their own key checks. A new number
 * is the highest one in use plus one, so reading it and inserting the row must stay under one
 * table lock. Reads leave their result in the record's fields, where the next read replaces it.
 */
#include "records/claims/RIMREQUMT.h"
#include "platform/db/Transaction.h"
#include "platform/core/Today.h"
#include "records/claims/ClaimNumbers.h"
#include "records/claims/ClaimStatements.h"

using db::Audit;
using db::Handling;
using db::Query;

// Besides the key: the claim lists by group and claim date, the claims of a
// tax invoice by its link, and whether a workplace has any.
QVS_DEFINE_TABLE(IMREQUMT, IMREQUMT_COLUMNS, db::Stamps::Entry, "REQGRP, REQNUM",
                 {{.name = "IMREQUMT_DAT", .columns = "REQGRP, REQDAT"},
                  {.name = "IMREQUMT_TAX", .columns = "TAXNUM"},
                  {.name = "IMREQUMT_CST", .columns = "CUSTCD"}});

namespace {

std::vector<db::Col> claimKey(const QString& reqgrp, const QString& reqnum)
{
    return {{"REQGRP", reqgrp}, {"REQNUM", reqnum}};
}

// Does not look at how many rows matched, so a wrong key changes nothing and still returns 0. The
// caller's audit value decides whether the edit stamps are written too.
int setOnClaim(const QString& reqgrp, const QString& reqnum, const std::vector<db::Col>& cols, Audit audit)
{
    Query q(Handling::None);
    q.update(IMREQUMT, cols, audit);
    q.where(claimKey(reqgrp, reqnum));
    q.exec();
    return 0;
}

// The highest claim number beginning with the prefix among the claims that share
// the group's serial: "1" and "3" both stamp URQNUM on the visits, so a number of
// one must never be drawn again by the other.
QString highestSharedNumber(const QString& reqgrp, const QString& prefix, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q << "SELECT MAX(REQNUM) AS REQNUM" << "  FROM IMREQUMT";
    // With serial 0003 as the last of "1" and 0004 as the last of "3", either group draws 0005
    // next. Group "5" in the same day counts on its own.
    if (reqgrp == QLatin1String("1") || reqgrp == QLatin1String("3")) {
        q << " WHERE REQGRP   IN ('1', '3')";
    } else {
        q << " WHERE REQGRP   = :REQGRP";
        q.bind("REQGRP", reqgrp);
    }
    q << "   AND REQNUM LIKE :REQNUM";
    q.bindPrefix("REQNUM", prefix);
    // The text maximum is also the numeric one, because the date prefix is the same and the serial
    // has a fixed width: "0010" sorts after "0009". An empty result means the day has no number
    // yet.
    return q.open() > 0 ? q.result().at(0, 0) : QString();
}

}  // namespace

int RIMREQUMT::SelectByKey(const QString& reqgrp, const QString& reqnum)
{
    Query q(Handling::None);
    q << IMREQUMT.selectList() << "  FROM IMREQUMT";
    q.where(claimKey(reqgrp, reqnum));
    return readOne(q);
}

int RIMREQUMT::HoldByKey(const QString& reqgrp, const QString& reqnum)
{
    Query q(Handling::None);
    // The hold is spelled in two places, at the table name here and in the holdLine at the end of
    // the statement; keep both when changing the query.
    q << IMREQUMT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQUMT"));
    q.where(claimKey(reqgrp, reqnum));
    q << q.holdLine("RIMREQUMT.HoldByKey");
    // Turns readOne's -1 for a missing row into 0, unlike SelectByKey, which passes it on.
    return readOne(q) > 0 ? 1 : 0;
}

int RIMREQUMT::HoldListed(const QString& reqgrp, const QStringList& reqnums)
{
    db::requireTransaction("RIMREQUMT.HoldListed");
    // An empty list would leave "IN ()", which is not valid SQL. No read takes place, so the
    // fields keep what an earlier one left.
    if (reqnums.isEmpty())
        return -1;
    Query q(Handling::None);
    q << IMREQUMT.selectList() << "  FROM " + q.d().heldTable(QStringLiteral("IMREQUMT"))
      << " WHERE REQGRP   = :REQGRP";
    q.bind("REQGRP", reqgrp);
    q << "   AND REQNUM IN (" + q.bindList("REQNUM", reqnums) + u')';
    // REQNUM comes last to settle ties: it is unique within the group, so two callers with the
    // same claims get them in the same order.
    q.orderBy("EXMKND, REQDAT DESC, PKGCOD, REQNUM");
    q << q.holdLine("RIMREQUMT.HoldListed");
    return readList(q);
}

// Looks at the one group only. If "3" already holds serial 0004 and "1" stops at 0003, this gives
// 0003 for "1", while InsertWithNextNumber would draw 0005.
int RIMREQUMT::MaxClaimNumber(const QString& reqgrp, const QString& prefix)
{
    Query q(Handling::None);
    q << "SELECT MAX(REQNUM) AS REQNUM"
      << "  FROM IMREQUMT"
      << " WHERE REQGRP   = :REQGRP"
      << "   AND REQNUM LIKE :REQNUM";
    q.bind("REQGRP", reqgrp).bindPrefix("REQNUM", prefix);
    return readAggregate(q, db::AggregateForm::Plain);
}

int RIMREQUMT::ListClaims(const QString& reqgrp, const QString& reqdat, const QString& reqdt2, const QString& custcd,
                          const QString& codeGroup)
{
    // The oral claims stamp TRQNUM on their visits, the others URQNUM.
    const char* stamp = codeGroup == QLatin1String("DET") ? "V.TRQNUM" : "V.URQNUM";
    Query q(Handling::None);
    // The round comes from a subquery, not a join, so a claim with many visits stays one row and a
    // claim without visits is still listed.
    q << IMREQUMT.selectExcept({"SAUPNO"}, "A.") + ", C.DTLNME AS DOCTO2,"
      << QStringLiteral("       (SELECT MAX(V.EXMSEQ) FROM IMRESVMT V WHERE %1 = A.REQNUM) AS EXMSEQ")
             .arg(QLatin1String(stamp))
      << "  FROM IMREQUMT A"
      // Outer: a claim whose doctor has no code row is listed, with an empty name.
      << "  LEFT JOIN IMOCODMT C ON C.GRPCOD = :GRPCOD AND C.DTLCOD = A.DOCTOR"
      << " WHERE A.REQGRP   = :REQGRP"
      << "   AND A.REQNUM   > ' '"
      << "   AND A.REQDAT  >= :REQDAT"
      << "   AND A.REQDAT  <= :REQDT2"
      << "   AND " + q.d().isEmpty("A.DELDAT");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.orderBy("A.REQNUM DESC");
    q.bind("GRPCOD", codeGroup).bind("REQGRP", reqgrp).bind("REQDAT", reqdat).bind("REQDT2", reqdt2);
    return readList(q);
}

int RIMREQUMT::ListClaimFiles(const QString& reqgrp, const QString& reqnum, const QString& reqdat,
                              const QString& reqdt2, const QString& custcd, const QString& unitGroup)
{
    Query q(Handling::None);
    // The inner join gives a claim with three filed units three rows and one without a file none.
    // REQAMT and REQCNT are the unit's here, though they land in the fields that otherwise hold
    // the claim's.
    q << "SELECT A.REQGRP, A.REQNUM, A.CUSTCD, A.EXMKND, U.URQNUM, U.REQAMT, U.REQCNT, U.FILENM"
      << "  FROM IMREQUMT A"
      << "  JOIN IMREQUET U ON U.REQKND = :REQKND AND U.REQNUM = A.REQNUM AND U.FILENM > ' '"
      << " WHERE A.REQGRP   = :REQGRP"
      << "   AND A.REQDAT  >= :REQDAT"
      << "   AND A.REQDAT  <= :REQDT2"
      << "   AND " + q.d().isEmpty("A.DELDAT");
    q.opt(reqnum, "   AND A.REQNUM   = :REQNUM");
    q.opt(custcd, "   AND A.CUSTCD   = :CUSTCD");
    q.orderBy("A.REQNUM, A.REQDAT DESC, U.URQNUM");
    q.bind("REQKND", unitGroup).bind("REQGRP", reqgrp).bind("REQDAT", reqdat).bind("REQDT2", reqdt2);
    return readList(q);
}

int RIMREQUMT::insertRow(const Row& row, const QString& place)
{
    Query q(Handling::DNCopy, place);
    q.insert(IMREQUMT, db::values(row), Audit::Entry);
    return write(q);
}

int RIMREQUMT::Insert(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUMT.Insert", {{"REQGRP", row.REQGRP}, {"REQNUM", row.REQNUM}});
    return insertRow(row, place);
}

int RIMREQUMT::InsertWithNextNumber(const Row& row, const QString& place)
{
    db::requireKeyParts("RIMREQUMT.InsertWithNextNumber", {{"REQGRP", row.REQGRP}});
    // Checked before the lock is taken, so a bad amount fails without making other workstations
    // wait.
    claims::requireNumbers(IMREQUMT, db::values(row));
    // Read once, so the search, the new number and the message agree on the date even when
    // midnight passes during the call.
    const QString prefix = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    Row numbered = row;
    {
        // The lock, the search and the insert must all get the same place; otherwise the number
        // would be drawn from one database and written to another.
        db::SerialScope lock(QStringLiteral("IMREQUMT"), Handling::DNCopy, place);
        numbered.REQNUM = claims::nextNumber(
            highestSharedNumber(row.REQGRP, prefix, place), prefix, 4,
            QStringLiteral("청구번호는 하루 9999건을 초과할 수 없습니다. (청구구분 %1, 일자 %2) 저장된 자료는 없습니다.")
                .arg(row.REQGRP, prefix));
        insertRow(numbered, place);
        lock.commit();
    }
    // Set only after the commit, so a failed call does not show a number that was never stored.
    REQNUM.setText(numbered.REQNUM);
    return 0;
}

int RIMREQUMT::Update(const Row& row)
{
    // Only the columns named here are saved; one added to the table later stays unchanged until it
    // is listed.
    return setOnClaim(row.REQGRP, row.REQNUM,
                      db::values(row, {"REQDAT", "REQTYP", "CUSTCD", "CSTAMT", "REQAMT", "REQCNT", "EXMKND", "PKGCOD",
                                       "RECDAT", "SAUPNO", "TAXNUM"}),
                      Audit::Edit);
}

// Marks the claim row alone; the visits' stamps and the tax link are not touched here. The lists
// then leave the claim out, while highestSharedNumber still counts its number, so it is not drawn
// again.
int RIMREQUMT::Cancel(const QString& reqgrp, const QString& reqnum, const QString& deldat, const QString& deleid)
{
    return setOnClaim(reqgrp, reqnum, {{"DELDAT", deldat}, {"DELEID", deleid}}, Audit::Edit);
}

int RIMREQUMT::UpdateTaxLink(const QString& reqgrp, const QString& reqnum, const QString& value, const QString& mode)
{
    return setOnClaim(reqgrp, reqnum, {{mode == QLatin1String("NUM") ? "TAXNUM" : "TAXTYP", value}}, Audit::None);
}

int RIMREQUMT::UpdateAmounts(const QString& reqgrp, const QString& reqnum, const QString& cstamt,
                             const QString& reqamt, const QString& reqcnt)
{
    return setOnClaim(reqgrp, reqnum, {{"CSTAMT", cstamt}, {"REQAMT", reqamt}, {"REQCNT", reqcnt}}, Audit::Edit);
}

// An existence check: without an order, which claim comes back is left to the database.
int RIMREQUMT::SelectAnyOfWorkplace(const QString& custcd)
{
    Query q(Handling::None);
    q << "SELECT REQNUM"
      << "  FROM IMREQUMT";
    q.where({{"CUSTCD", custcd}});
    q.limit(1);
    return readOne(q);
}
