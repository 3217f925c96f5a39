/*
 * Exercises the operations on the visit table IMRESVMT, from key reads and locking holds to
 * claims, cancels and the choice of database, and ends with the date rule of the first-round
 * window. The usual path is to store a visit with reserve, call one operation with the six-part
 * visit key, and read the columns back by SQL, so that the check does not rest on the class's own
 * reads. G_UserId supplies the recorded user, and G_DbName together with the place string chooses
 * the database. Refused input shows as an exception, a missing row as -1 or 0.
 */
#include "VisitFixture.h"
#include "support/HeldVisit.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/visit/RIMRESVOT.h"
#include "records/visit/VisitRules.h"
#include "platform/db/Databases.h"
#include "platform/db/Transaction.h"


namespace {

using Row = IMRESVMTRow;

// What a key read gives back for a visit stored by Insert: the columns that
// only later steps write start empty, the fixed ones as Insert sets them.
Row asInserted(Row r)
{
    // These values replace whatever the row carried, because Insert does not take them from its
    // caller: a TRQNUM of "T1" handed to Insert is expected back empty, and CSTCD2 is worked out
    // from NATITP and CUSTCD.
    return setColumns(r, {{"CSTCD2", BilledWorkplace(r.NATITP, r.CUSTCD)},
                          {"CONTP2", "N"},
                          {"CUSTP2", "N"},
                          {"REXMCD", ""},
                          {"INSTYP", ""},
                          {"SLPTYP", ""},
                          {"PRNDAT", ""},
                          {"PRNTID", ""},
                          {"TRQNUM", ""},
                          {"TRQDAT", ""},
                          {"TRQAMT", ""},
                          {"NRQNUM", ""},
                          {"NRQDAT", ""},
                          {"NRQAMT", ""},
                          {"NFILNM", ""},
                          {"REMARK", ""},
                          {"REMAK2", ""}});
}

}  // namespace

class Visit : public VisitTest {};

TEST_P(Visit, KeyReadGivesEveryColumnAndAMissKeepsTheFields)
{
    RIMRESVMT fresh;
    EXPECT_EQ(fresh.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}), -1);
    for (const db::Field* f : fresh.fields())
        EXPECT_TRUE(f->isNull()) << std::string(f->name().data());

    // The zero and the fraction check that amounts come back as 0 and 1500.5, neither blanked nor
    // rounded. TRQNUM "T1" is there to be dropped by Insert.
    const Row v = visitRow("P0001", {{"PKGAMT", "0"}, {"CSTAMT", "1500.5"}, {"INSCOD", ""}, {"TRQNUM", "T1"}});
    reserve(v);
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMARK = 'remark', REMAK2 = 'second'");
    RIMRESVMT r;
    ASSERT_EQ(r.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}), 1);
    EXPECT_EQ(r.row(), asInserted(v));
    EXPECT_EQ(r.PKGAMT.text(), "0");
    EXPECT_EQ(r.CSTAMT.text(), "1500.5");
    EXPECT_EQ(r.ENTEID.text(), "TESTER");
    EXPECT_EQ(r.EDITIP.text(), "10.1.2.3");
    EXPECT_TRUE(isStamp(r.ENTDAT.text()));
    EXPECT_TRUE(r.REMARK.isNull());  // the remark texts are read by ReadTextIMRESVMT only
    EXPECT_TRUE(r.PATNME.isNull());

    // Every key part takes part, an empty one too.
    EXPECT_EQ(r.SelectByKey({"P0001", kDay, "", "1", "01", "1"}), -1);
    EXPECT_EQ(r.SelectByKey({"P0001", kDay, "1", "1", "01", "2"}), -1);
    EXPECT_EQ(r.SelectByKey({"P0002", kDay, "1", "1", "01", "1"}), -1);
    // After three misses the fields still show the visit read before them, so only the return
    // value tells a caller whether the fields belong to the key just asked for.
    EXPECT_EQ(r.PATNUM.text(), "P0001");
    EXPECT_EQ(r.CSTAMT.text(), "1500.5");
}

// Many visits held in one statement: those that exist, their keys and the values
// a billing save compares, by key whatever the order given; only inside a
// transaction and at most one statement's keys. On the server another
// workstation's hold of one of them waits for the commit and reads what it left.
TEST_P(Visit, ManyVisitsAreHeldInOneStatementInKeyOrderAndAnotherWorkstationWaits)
{
    // Stored out of key order, so the sorted result further down cannot come from the order of
    // insertion.
    for (const char* p : {"P0003", "P0001"})
        reserve(p);
    reserve("P0002", {{"STATUS", "B"}, {"CRQNUM", "C0001"}, {"CRQAMT", "12000"}, {"CADAMT", "500"}});
    const auto key = [](const QString& p) { return VisitKey{p, kDay, "1", "1", "01", "1"}; };
    // P0009 is not stored: four keys go in and three visits come back, with no error for the
    // missing one.
    const QList<VisitKey> keys{key("P0003"), key("P0009"), key("P0001"), key("P0002")};

    EXPECT_THROW(RIMRESVMT().HoldByKeys(keys), db::DbError);
    {
        db::TransactionScope tx;
        // The limit counts keys, not distinct visits: the same key repeated once too often is
        // refused. An empty list is no error and gives -1.
        EXPECT_THROW(RIMRESVMT().HoldByKeys(QList<VisitKey>(kKeyRowsPerStatement + 1, key("P0001"))), db::DbError);
        EXPECT_EQ(RIMRESVMT().HoldByKeys({}), -1);
    }

    // Declared outside the transaction's block because finish() is called only after the commit
    // that lets the other hold go on.
    OtherHoldOfVisit other;
    {
        db::TransactionScope tx;
        const db::Session& s = db::Databases::session("QVSOCSD");
        // Reading a visit that does not exist gets the start of the transaction out of the way, so
        // the count taken next measures the hold alone.
        RIMRESVMT().SelectByKey(key("P0009"));  // the transaction begun
        const long long before = s.statementCount();
        RIMRESVMT r;
        ASSERT_EQ(r.HoldByKeys(keys), 3);
        EXPECT_EQ(s.statementCount() - before, 1);
        // The lists run in parallel: index 1 is P0002 in each of them. Empty values keep their
        // position, as the claim numbers of P0001 and P0003 show.
        EXPECT_EQ(r.PATNUM.list(), QStringList({"P0001", "P0002", "P0003"}));
        EXPECT_EQ(r.EXMSEQ.list(), QStringList({"1", "1", "1"}));
        // What a billing list's save compares, read by the hold itself.
        EXPECT_EQ(r.STATUS.list(), QStringList({"A", "B", "A"}));
        EXPECT_EQ(r.CRQNUM.list(), QStringList({"", "C0001", ""}));
        EXPECT_EQ(r.CRQAMT.list().at(1).toDouble(), 12000);
        EXPECT_EQ(r.CSTAMT.list().at(1).toDouble(), 30000);
        EXPECT_EQ(r.CADAMT.list().at(1).toDouble(), 500);
        if (engine() == db::Engine::PostgreSQL)
            other.start(key("P0002"));
        // Written after the other hold was started and before the commit. If that hold did not
        // wait it would read "B", so the "D" expected below proves that it read the committed row.
        RIMRESVMT().SetStatus(key("P0002"), "D");
        tx.commit();
    }
    // The other hold is started on PostgreSQL only, so its results are checked only if there was
    // one to finish.
    if (other.finish()) {
        EXPECT_EQ(other.status(), "D");
        EXPECT_GE(other.waited(), 400);
    }
}

TEST_P(Visit, InsertAndUpdateBillStateFundedVisitsToTheFixedWorkplace)
{
    struct Case {
        QString natitp, billed;
    };
    // Only a capital "Y" bills to H2347. A small "y" and an empty flag count as not state-funded
    // and bill to the visit's own workplace.
    const std::vector<Case> cases = {{"Y", "H2347"}, {"N", "H0004"}, {"y", "H0004"}, {"", "H0004"}};
    int n = 0;
    for (const Case& c : cases) {
        const QString patnum = QStringLiteral("P%1").arg(++n, 4, 10, QLatin1Char('0'));
        // H9999 and the two "Y" flags are decoys: Insert has to derive the billed workplace itself
        // and start both flags at "N".
        reserve(patnum,
                {{"NATITP", c.natitp}, {"CUSTCD", "H0004"}, {"CSTCD2", "H9999"}, {"CONTP2", "Y"}, {"CUSTP2", "Y"}});
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"CSTCD2", "CONTP2", "CUSTP2"}, visitOf(patnum)),
                  QStringList({c.billed, "N", "N"}))
            << c.natitp.toStdString();
    }
    // Saved again as state-funded, and back.
    RIMRESVMT().Update(visitRow("P0002", {{"NATITP", "Y"}, {"CUSTCD", "H0004"}}));
    // Update derives CSTCD2 anew instead of keeping it. P0002 was stored with "N" and H0004 and
    // moves to H2347; P0001 was stored with "Y" and moves from H2347 to its new workplace H0005.
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"CSTCD2"}, visitOf("P0002")), QStringList({"H2347"}));
    RIMRESVMT().Update(visitRow("P0001", {{"NATITP", "N"}, {"CUSTCD", "H0005"}}));
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"CSTCD2", "CUSTCD"}, visitOf("P0001")), QStringList({"H0005", "H0005"}));
}

TEST_P(Visit, AnAmountThatIsNoNumberIsRefusedBeforeAnythingIsWritten)
{
    reserve("P0001");
    const QStringList before = row("QVSOCSD", "IMRESVMT", dataColumns("IMRESVMT"), visitOf("P0001"));
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // Empty text is not read as zero, and "1,000" is refused rather than taken as 1000. The Update
    // case pairs a valid new STATUS with an empty PADAMT, so a write of just the good columns
    // would show up. UpdateAddedAmounts and UpdateAmounts have their bad value in second and third
    // place, which shows that the later amounts are checked as well.
    const std::vector<Case> cases = {
        {"Insert empty",
         [] {
             reserve("P0002", {{"PKGAMT", ""}});
         }},
        {"Insert text",
         [] {
             reserve("P0002", {{"IADAMT", "abc"}});
         }},
        {"Insert grouped",
         [] {
             reserve("P0002", {{"URQAMT", "1,000"}});
         }},
        {"Update",
         [] {
             RIMRESVMT().Update(visitRow("P0001", {{"STATUS", "B"}, {"PADAMT", ""}}));
         }},
        {"UpdateAddedAmounts",
         [] {
             RIMRESVMT().UpdateAddedAmounts({"P0001", kDay, "1", "1", "01", "1"}, "1", "", "1");
         }},
        {"UpdatePackage",
         [] {
             RIMRESVMT().UpdatePackage(visitRow("P0001", {{"INSAMT", "x"}}));
         }},
        {"UpdateAmounts",
         [] {
             RIMRESVMT().UpdateAmounts({"P0001", kDay, "1", "1", "01", "1"}, "1", "2", "");
         }},
        {"UpdateClaim",
         [] {
             RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "C1", kDay, "", "CST");
         }},
    };
    // The count reveals a row added by a refused Insert, the comparison with the earlier snapshot
    // a column changed by a refused update. P0001 must stay untouched through all cases, since
    // they share it.
    for (const Case& c : cases) {
        EXPECT_THROW(c.call(), db::ConversionError) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1) << c.name;
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", dataColumns("IMRESVMT"), visitOf("P0001")), before) << c.name;
    }
    EXPECT_THROW(reserve("", {}), db::DbError);  // a visit without its examinee
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
}

// A visit reserved, received, claimed, judged, closed and withdrawn: each step
// writes its own columns and leaves the others' as they were.
TEST_P(Visit, EachStepOfAVisitKeepsTheColumnsOfTheOthers)
{
    G_UserId = "RESERVER";
    reserve("P0001", {{"IADAMT", "700"}, {"PKAGRP", "G01"}, {"JUGDOT", "D01"}});
    G_UserId = "CLERK";
    RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "", "", "30000", "CST");
    // Several values here belong to other steps and must not get through: IADAMT stays 700, PKAGRP
    // stays G01, CRQAMT stays 30000 and RSLTYP stays "N". STATUS, ORDTIM and ORDSEQ are the ones
    // Update does write.
    RIMRESVMT().Update(visitRow("P0001", {{"STATUS", "B"},
                                          {"ORDTIM", "0915"},
                                          {"ORDSEQ", "17"},
                                          {"IADAMT", "1"},
                                          {"PKAGRP", "X"},
                                          {"CRQAMT", "1"},
                                          {"JUGTYP", "Y"},
                                          {"MAGDAT", kDay},
                                          {"RSLTYP", "Y"}}));
    RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "U2025", "20250401", "20000", "INS");
    RIMRESVMT().UpdateConsultation({"P0001", kDay, "1", "1", "01", "1"}, "Y", "20250320", "Y");
    RIMRESVMT().UpdateJudgement({"P0001", kDay, "1", "1", "01", "1"}, "D", "20250325", "D02");
    RIMRESVMT().UpdateClosing({"P0001", kDay, "1", "1", "01", "1"}, kDay, "20250331", "CLOSER", "I");
    // Withdraws the judgement by writing an empty date and status "B" through the same operation
    // that set them. The closing date and closer written just before have to survive it.
    RIMRESVMT().UpdateJudgement({"P0001", kDay, "1", "1", "01", "1"}, "B", "", "D02");

    const QStringList cols = {"STATUS", "ORDTIM", "ORDSEQ", "CRQNUM", "CRQDAT", "CRQAMT", "URQNUM",
                              "URQDAT", "URQAMT", "JUGTYP", "REQDAT", "CONTYP", "JUGDAT", "JUGDOT",
                              "MAGDAT", "MAGAID", "IADAMT", "PKAGRP", "RSLTYP", "ENTEID", "EDITID"};
    // The entry user remains RESERVER although CLERK made all the later changes. The workplace
    // claim and the "INS" claim stand side by side, 30000 without a number and 20000 under U2025,
    // because each target has its own columns.
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, visitOf("P0001")),
              QStringList({"B",        "0915",   "17",  "",         "",  "30000",    "U2025",
                           "20250401", "20000",  "Y",   "20250320", "Y", "",         "D02",
                           "20250331", "CLOSER", "700", "G01",      "N", "RESERVER", "CLERK"}));
}

// The visit key of a row, as the leading arguments of an operation.
#define KEY(v) v.PATNUM, v.EXMDAT, v.EXMSBK, v.EXMTYP, v.EXMKND, v.EXMSEQ

TEST_P(Visit, PartialUpdatesSetTheirColumnsOnly)
{
    using C = QStringList;
    using R = const Row&;
    // Each entry names an operation, the columns it may change and a call that takes its values
    // from the row v. A column missing from the list counts as one to be left alone: CSTCD2 is in
    // none, so UpdateCustomer and UpdateSubsidyFlag do not move the billed workplace as Update
    // does. PRNTID is not an argument of UpdatePrinted but the current user, hence the extra
    // expected value TESTER. UpdateCancerClass takes selector "4" for CANTP4 and the visit's own
    // date, since another date changes nothing. UpdateCompanyClaim writes the CRQ columns even for
    // "TOO".
    checkPartialUpdates({
        {"UpdateAddedAmounts", C{"CADAMT", "PADAMT", "IADAMT"}, false,
         [](R v) { RIMRESVMT().UpdateAddedAmounts({KEY(v)}, v.CADAMT, v.PADAMT, v.IADAMT); }},
        {"UpdateConsultation", C{"JUGTYP", "REQDAT", "CONTYP"}, true,
         [](R v) { RIMRESVMT().UpdateConsultation({KEY(v)}, v.JUGTYP, v.REQDAT, v.CONTYP); }},
        {"UpdatePackage", C{"PKGCOD", "PKGNME", "PKGAMT", "CSTAMT", "INSAMT", "PKAGRP"}, true,
         [](R v) { RIMRESVMT().UpdatePackage(v); }},
        {"UpdateJudgement", C{"STATUS", "JUGDAT", "JUGDOT"}, true,
         [](R v) { RIMRESVMT().UpdateJudgement({KEY(v)}, v.STATUS, v.JUGDAT, v.JUGDOT); }},
        {"UpdateStatus", C{"STATUS"}, false, [](R v) { RIMRESVMT().UpdateStatus({KEY(v)}, v.STATUS); }},
        {"SetStatus", C{"STATUS"}, false, [](R v) { RIMRESVMT().SetStatus({KEY(v)}, v.STATUS); }},
        {"UpdateExamClasses",
         C{"INSUNO", "HEPTYP", "EKGTYP", "PAPTYP", "PAPTP2", "INSTP1", "INSTP2", "AGRTYP", "NATITP"}, true,
         [](R v) { RIMRESVMT().UpdateExamClasses(v); }},
        {"UpdateCustomerType", C{"CUSTYP"}, false, [](R v) { RIMRESVMT().UpdateCustomerType({KEY(v)}, v.CUSTYP); }},
        {"UpdateAmountsAndCustomerType", C{"PKGAMT", "CSTAMT", "INSAMT", "CADAMT", "PADAMT", "CUSTYP"}, true,
         [](R v) { RIMRESVMT().UpdateAmountsAndCustomerType(v); }},
        {"UpdateResultType", C{"RSLTYP"}, true, [](R v) { RIMRESVMT().UpdateResultType({KEY(v)}, v.RSLTYP); }},
        {"UpdateAmounts", C{"PKGAMT", "CSTAMT", "INSAMT"}, false,
         [](R v) { RIMRESVMT().UpdateAmounts({KEY(v)}, v.PKGAMT, v.CSTAMT, v.INSAMT); }},
        {"UpdatePackageCode", C{"PKGCOD", "PKGNME"}, false,
         [](R v) { RIMRESVMT().UpdatePackageCode({KEY(v)}, v.PKGCOD, v.PKGNME); }},
        {"UpdateInsurance", C{"INSUNO", "INSTP1"}, true,
         [](R v) { RIMRESVMT().UpdateInsurance({KEY(v)}, v.INSUNO, v.INSTP1); }},
        {"UpdateCustomer", C{"CUSTCD"}, false, [](R v) { RIMRESVMT().UpdateCustomer({KEY(v)}, v.CUSTCD); }},
        {"UpdateReexamCode", C{"REXMCD"}, true, [](R v) { RIMRESVMT().UpdateReexamCode({KEY(v)}, v.REXMCD); }},
        {"UpdateDoctor", C{"JUGDOT"}, true, [](R v) { RIMRESVMT().UpdateDoctor({KEY(v)}, v.JUGDOT); }},
        {"UpdatePrinted",
         C{"PRNDAT", "PRNTID"},
         false,
         [](R v) { RIMRESVMT().UpdatePrinted({KEY(v)}, v.PRNDAT); },
         {{"PRNTID", "TESTER"}}},
        {"UpdateAgreement", C{"AGRTYP"}, false, [](R v) { RIMRESVMT().UpdateAgreement({KEY(v)}, v.AGRTYP); }},
        {"UpdateSubsidyFlag", C{"NATITP"}, false, [](R v) { RIMRESVMT().UpdateSubsidyFlag({KEY(v)}, v.NATITP); }},
        {"UpdateConsultFlag2", C{"CONTP2"}, false,
         [](R v) { RIMRESVMT().UpdateConsultFlag2({KEY(v)}, v.ORDDAT, v.CONTP2); }},
        {"UpdateCancerClass", C{"CANTP4"}, false,
         [](R v) { RIMRESVMT().UpdateCancerClass({KEY(v)}, v.ORDDAT, "4", v.CANTP4); }},
        {"UpdateClaim CST", C{"CRQNUM", "CRQDAT", "CRQAMT"}, true,
         [](R v) { RIMRESVMT().UpdateClaim({KEY(v)}, v.CRQNUM, v.CRQDAT, v.CRQAMT, "CST"); }},
        {"UpdateClaim TOO", C{"TRQNUM", "TRQDAT", "TRQAMT"}, true,
         [](R v) { RIMRESVMT().UpdateClaim({KEY(v)}, v.TRQNUM, v.TRQDAT, v.TRQAMT, "TOO"); }},
        {"UpdateCompanyClaim", C{"CRQNUM", "CRQDAT"}, true,
         [](R v) { RIMRESVMT().UpdateCompanyClaim({KEY(v)}, v.CRQNUM, v.CRQDAT, "TOO"); }},
    });
}

TEST_P(Visit, ClaimTargetChoosesTheColumnsAndACancelClearsOnlyThem)
{
    struct Case {
        QString target;
        QStringList set;
    };
    // "CST" and "TOO" must match exactly. Anything else, including an empty target and the small
    // "cst", falls to the URQ columns and is not refused.
    const std::vector<Case> cases = {{"CST", {"CRQNUM", "CRQDAT", "CRQAMT"}},
                                     {"TOO", {"TRQNUM", "TRQDAT", "TRQAMT"}},
                                     {"INS", {"URQNUM", "URQDAT", "URQAMT"}},
                                     {"", {"URQNUM", "URQDAT", "URQAMT"}},
                                     {"cst", {"URQNUM", "URQDAT", "URQAMT"}}};
    const QStringList all = {"CRQNUM", "CRQDAT", "CRQAMT", "TRQNUM", "TRQDAT", "TRQAMT", "URQNUM", "URQDAT", "URQAMT"};
    for (const Case& c : cases) {
        // The same key is stored again for each target, so the former row has to go first; it also
        // clears the former target's values.
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        reserve("P0001");
        RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "R7", "20250401", "123.5", c.target);
        // Built in the order of the list above. For "CST" it comes to R7, 20250401, 123.5, then
        // five empty values and 0: the TRQ columns are all empty, and of the URQ columns only the
        // amount has a starting 0.
        QStringList want;  // a new visit's oral claim amount starts empty, the others at 0
        for (const QString& col : all)
            want << (c.set.contains(col)   ? col.endsWith("NUM")   ? "R7"
                                             : col.endsWith("DAT") ? "20250401"
                                                                   : "123.5"
                     : col == "TRQAMT"     ? ""
                     : col.endsWith("AMT") ? "0"
                                           : "");
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", all, visitOf("P0001")), want) << c.target.toStdString();
        RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "", "", "0", c.target);
        // A cancel writes the amount it is given, here 0. TRQAMT therefore turns to 0 only if
        // "TOO" was the target and otherwise stays empty, as it started.
        want = QStringList({"", "", "0", "", "", c.target == "TOO" ? "0" : "", "", "", "0"});
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", all, visitOf("P0001")), want) << c.target.toStdString();
    }
    // The workplace claim: amount first, then number and date, cancelled keeping the amount.
    RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "", "", "880", "CST");
    // Works on the visit left by the last pass of the loop. UpdateCompanyClaim has no amount
    // argument, so the 880 stored by UpdateClaim lasts through both the claim and its cancel; a
    // cancel through UpdateClaim would overwrite it.
    RIMRESVMT().UpdateCompanyClaim({"P0001", kDay, "1", "1", "01", "1"}, "C25", "20250405", "CST");
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"CRQNUM", "CRQDAT", "CRQAMT"}, visitOf("P0001")),
              QStringList({"C25", "20250405", "880"}));
    RIMRESVMT().UpdateCompanyClaim({"P0001", kDay, "1", "1", "01", "1"}, "", "", "CST");
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"CRQNUM", "CRQDAT", "CRQAMT"}, visitOf("P0001")),
              QStringList({"", "", "880"}));
}

// A claim cancel by number reaches every visit carrying it in the target's column
// (listed or not), no other claim's visits and no other column.
TEST_P(Visit, ClearingAClaimByNumberReachesItsVisitsOnly)
{
    for (const char* p : {"P0001", "P0002", "P0003"})
        reserve(p);
    RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "R7", "20250401", "100", "INS");
    // P0001 now carries R7 under two targets, which shows whether clearing one of them leaves the
    // other alone.
    RIMRESVMT().UpdateClaim({"P0001", kDay, "1", "1", "01", "1"}, "R7", "20250401", "30", "TOO");
    RIMRESVMT().UpdateClaim({"P0002", kDay, "1", "1", "01", "1"}, "R7", "20250401", "200", "INS");
    RIMRESVMT().UpdateClaim({"P0003", kDay, "1", "1", "01", "1"}, "R8", "20250402", "300", "INS");
    const QStringList cols = {"URQNUM", "URQDAT", "URQAMT", "TRQNUM", "TRQDAT", "TRQAMT"};
    // Visits without a claim hold an empty number, so an empty search value would match them all;
    // it is refused before anything changes.
    EXPECT_THROW(RIMRESVMT().ClearClaimByNumber("", "INS"), db::DbError);
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"URQNUM"}, visitOf("P0003")), QStringList({"R8"}));

    G_UserId = "CANCELER";
    // The result is the number of visits changed, P0001 and P0002. Both also get the cancelling
    // user as their editor.
    EXPECT_EQ(RIMRESVMT().ClearClaimByNumber("R7", "INS"), 2);
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, visitOf("P0001")),
              QStringList({"", "", "0", "R7", "20250401", "30"}));
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"URQNUM", "URQAMT", "EDITID"}, visitOf("P0002")),
              QStringList({"", "0", "CANCELER"}));
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"URQNUM", "URQDAT", "URQAMT"}, visitOf("P0003")),
              QStringList({"R8", "20250402", "300"}));
    // The second clear still finds P0001, because the first one left its TRQ columns in place.
    EXPECT_EQ(RIMRESVMT().ClearClaimByNumber("R7", "TOO"), 1);
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"TRQNUM", "TRQDAT", "TRQAMT"}, visitOf("P0001")),
              QStringList({"", "", "0"}));
}

TEST_P(Visit, CancerClassAndSecondConsultFlagChangeOnlyOnTheExamDate)
{
    reserve("P0001",
            {{"CANTP1", "2"}, {"CANTP2", "2"}, {"CANTP3", "2"}, {"CANTP4", "2"}, {"CANTP5", "2"}, {"CONTP2", "N"}});
    const QStringList cols = {"CANTP1", "CANTP2", "CANTP3", "CANTP4", "CANTP5", "CONTP2"};
    // A date that does not match is not an error: both calls return normally and change nothing,
    // so a caller gets no exception to notice it by.
    RIMRESVMT().UpdateCancerClass({"P0001", kDay, "1", "1", "01", "1"}, "20250311", "3", "1");
    RIMRESVMT().UpdateConsultFlag2({"P0001", kDay, "1", "1", "01", "1"}, "20250311", "Y");
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, visitOf("P0001")), QStringList({"2", "2", "2", "2", "2", "N"}));
    // Selector "3" picks CANTP3 and the last argument is its new value, so only the third class
    // goes from "2" to "1".
    RIMRESVMT().UpdateCancerClass({"P0001", kDay, "1", "1", "01", "1"}, kDay, "3", "1");
    RIMRESVMT().UpdateConsultFlag2({"P0001", kDay, "1", "1", "01", "1"}, kDay, "Y");
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, visitOf("P0001")), QStringList({"2", "2", "1", "2", "2", "Y"}));
    // Refused are the neighbours of the range 1 to 5, a two-digit number, a letter, and a digit
    // with a leading blank, which is not trimmed. Unlike a wrong date, a wrong selector throws.
    for (const QString& selector : QStringList{"", "0", "6", "13", "a", " 1"}) {
        EXPECT_THROW(RIMRESVMT().UpdateCancerClass({"P0001", kDay, "1", "1", "01", "1"}, kDay, selector, "3"),
                     db::DbError)
            << selector.toStdString();
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", cols, visitOf("P0001")), QStringList({"2", "2", "1", "2", "2", "Y"}));
    }
}

TEST_P(Visit, CancelOfAReservationChangesOnlyAReservedVisit)
{
    struct Case {
        QString status;
        int changed;
        QString after;
    };
    // Only status "A" may turn to "C". A visit already cancelled reports 0 like the others, so a
    // repeated cancel does not count as a change. P0002 is reserved too and must keep its "A",
    // which shows that the whole key limits the update.
    for (const Case& c : std::vector<Case>{{"A", 1, "C"}, {"B", 0, "B"}, {"C", 0, "C"}, {"D", 0, "D"}}) {
        exec("QVSOCSD", "DELETE FROM IMRESVMT");
        reserve("P0001", {{"STATUS", c.status}});
        reserve("P0002", {{"STATUS", "A"}});
        EXPECT_EQ(RIMRESVMT().CancelReserved({"P0001", kDay, "1", "1", "01", "1"}), c.changed)
            << c.status.toStdString();
        EXPECT_EQ(column("QVSOCSD", "SELECT STATUS FROM IMRESVMT ORDER BY PATNUM"), (QStringList{c.after, "A"}))
            << c.status.toStdString();
    }
    // A visit that does not exist gives the same 0 as one that is no longer reserved; the result
    // alone does not tell them apart.
    EXPECT_EQ(RIMRESVMT().CancelReserved({"P0009", kDay, "1", "1", "01", "1"}), 0);
}

TEST_P(Visit, InsuranceNumberByExamineeCoversTheDatesOfOneWorkplace)
{
    struct V {
        QString patnum, exmseq, orddat, custcd, status;
        bool changed;
    };
    // Both ends of the range count: 20250301 and 20250331 change, 20250228 and 20250401 do not.
    // The compared date is ORDDAT, as all these visits share the key date kDay. Status plays no
    // part, since cancelled "C" and closed-off "D" visits change along with "A". The sixth visit
    // is left out for its workplace, the last for its examinee.
    const std::vector<V> visits = {
        {"P0001", "1", "20250228", "H0001", "B", false}, {"P0001", "2", "20250301", "H0001", "C", true},
        {"P0001", "3", "20250315", "H0001", "A", true},  {"P0001", "4", "20250331", "H0001", "D", true},
        {"P0001", "5", "20250401", "H0001", "B", false}, {"P0001", "6", "20250315", "H0002", "B", false},
        {"P0002", "1", "20250315", "H0001", "B", false},
    };
    for (const V& v : visits)
        reserve(v.patnum, {{"EXMSEQ", v.exmseq},
                           {"ORDDAT", v.orddat},
                           {"CUSTCD", v.custcd},
                           {"STATUS", v.status},
                           {"INSUNO", "OLD"}});
    G_UserId = "BULK";
    RIMRESVMT().UpdateInsuranceNoByPatient("20250301", "20250331", "H0001", "P0001", "NEW123");
    // Visits outside the selection must keep TESTER as their editor too, so rewriting them with
    // their old number would also fail.
    for (const V& v : visits)
        EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"INSUNO", "EDITID"}, visitOf(v.patnum, kDay, v.exmseq)),
                  v.changed ? QStringList({"NEW123", "BULK"}) : QStringList({"OLD", "TESTER"}))
            << v.patnum.toStdString() << v.exmseq.toStdString();
}

TEST_P(Visit, PlacesChooseTheDatabaseAsTheDataPathRuleSays)
{
    G_DbName = "QVSOCS";
    reserve("P0001");
    reserve(visitRow("P0001", {{"PKGNME", "현장 검진"}}), "DN");
    reserve(visitRow("P0002"), "DO");  // Insert honours "DN" only
    // In-house are P0001 and P0002, the latter because "DO" falls back to G_DbName; the field
    // database has only its own P0001.
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 2);
    EXPECT_EQ(count("QVSOCSC", "IMRESVMT"), 1);
    // There is no condition, so P0002 gets this remark as well; the last read of the test depends
    // on it.
    exec("QVSOCSD", "UPDATE IMRESVMT SET REMARK = '본원'");
    exec("QVSOCSC", "UPDATE IMRESVMT SET REMARK = '현장', REMAK2 = '둘째'");

    RIMRESVMT r;
    // The same key exists in both databases under different package names, so the name tells which
    // of them answered.
    ASSERT_EQ(r.SelectByKey({"P0001", kDay, "1", "1", "01", "1"}, "DN"), 1);
    EXPECT_EQ(r.PKGNME.text(), "현장 검진");
    EXPECT_EQ(ReadTextIMRESVMT({"P0001", kDay, "1", "1", "01", "1"}, "TXT1", "DN"), "현장");
    EXPECT_EQ(ReadTextIMRESVMT({"P0001", kDay, "1", "1", "01", "1"}, "TXT2", "DN"), "둘째");
    EXPECT_EQ(ReadTextIMRESVMT({"P0001", kDay, "1", "1", "01", "1"}, "TXT1", "DO"), "본원");
    EXPECT_EQ(ReadTextIMRESVMT({"P0001", kDay, "1", "1", "01", "1"}, "TXT2", ""), "");
    // An empty result can mean an empty remark, a missing visit or an unknown text kind such as
    // "TXT3". None of them throws, so the text cannot serve as a test for whether a visit exists.
    EXPECT_EQ(ReadTextIMRESVMT({"P0009", kDay, "1", "1", "01", "1"}, "TXT1", ""), "");
    EXPECT_EQ(ReadTextIMRESVMT({"P0001", kDay, "1", "1", "01", "1"}, "TXT3", ""), "");
    EXPECT_EQ(RIMRESVMT().SelectByKey({"P0002", kDay, "1", "1", "01", "1"}, "DN"), -1);

    // The exchange copy's package code honours "DN" only.
    RIMRESVOT().UpdatePackageCode({"P0001", kDay, "1", "1", "01", "1"}, "P07", "현장", "DN");
    RIMRESVOT().UpdatePackageCode({"P0001", kDay, "1", "1", "01", "1"}, "P01", "본원", "DO");
    // Each copy of P0001 has only the code sent to its own place, so neither update reached
    // across.
    EXPECT_EQ(row("QVSOCSC", "IMRESVMT", {"PKGCOD"}, visitOf("P0001")), QStringList({"P07"}));
    EXPECT_EQ(row("QVSOCSD", "IMRESVMT", {"PKGCOD"}, visitOf("P0001")), QStringList({"P01"}));

    RIMRESVMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, "DO");  // "DO" is not honoured: G_DbName
    // The in-house P0001 is gone and P0002 remains, while the field copy of the same key is still
    // there for the next delete.
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 1);
    EXPECT_EQ(count("QVSOCSC", "IMRESVMT"), 1);
    RIMRESVMT().Delete({"P0001", kDay, "1", "1", "01", "1"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMRESVMT"), 0);

    // The in-house server answers every place.
    G_DbName = "QVSOCSD";
    // With G_DbName naming the in-house database, "DN" no longer leads to the field one. Its count
    // stays at 0, where the delete above left it.
    reserve(visitRow("P0003"), "DN");
    EXPECT_EQ(count("QVSOCSC", "IMRESVMT"), 0);
    ASSERT_EQ(r.SelectByKey({"P0003", kDay, "1", "1", "01", "1"}, "DN"), 1);
    EXPECT_EQ(ReadTextIMRESVMT({"P0002", kDay, "1", "1", "01", "1"}, "TXT1", "DN"), "본원");
}

// TEST_P bodies run only through an instantiation, here one for both database engines. The date
// rule below needs no database and is therefore a plain TEST.
QVS_BOTH_ENGINES(Visit);

TEST(VisitRules, FirstRoundWindowStartsAYearOfDaysBefore)
{
    // The start lies 365 days back, not on the same date a year earlier. From 20240310 the way
    // leads over 29 February 2024 and ends at 20230311, one day later than the calendar date;
    // 20250310 does not pass it and gives 20240310. Starting from the leap day itself gives
    // 20230301.
    const std::vector<std::pair<QString, QString>> cases = {
        {"20250310", "20240310"}, {"20240310", "20230311"}, {"20250101", "20240102"}, {"20240229", "20230301"}};
    for (const auto& [day, start] : cases)
        EXPECT_EQ(FirstRoundWindowStart(day), start) << day.toStdString();
    // Exactly eight digits forming a real date are accepted: seven or nine digits, dashes, month
    // 13 and empty text all throw.
    for (const QString& bad : QStringList{"", "2025031", "20251301", "2025-03-10", "202503100"})
        EXPECT_THROW(FirstRoundWindowStart(bad), db::ConversionError) << bad.toStdString();
}

#undef KEY
