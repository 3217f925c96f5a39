// The claim table: its row, writers, lists and the drawing of claim numbers.
#include <QDate>
#include <functional>
#include "ClaimFixture.h"
#include "platform/db/Transaction.h"
#include "records/claims/ClaimNumbers.h"
#include "records/visit/RIMRESVMT.h"

using namespace claimtest;

namespace {

// A current claim of the group with every column filled.
IMREQUMTRow claimRow(const QString& reqgrp, const QString& reqnum, ColumnTexts given = {})
{
    IMREQUMTRow r = rowOf<IMREQUMTRow>({{"REQGRP", reqgrp},
                                        {"REQNUM", reqnum},
                                        {"REQDAT", kDay},
                                        {"REQTYP", "1"},
                                        {"CUSTCD", "C001"},
                                        {"CSTAMT", "50000"},
                                        {"REQAMT", "45000"},
                                        {"REQCNT", "3"},
                                        {"EXMKND", "01"},
                                        {"PKGCOD", "NH1"},
                                        {"RECDAT", "20250320"},
                                        {"SAUPNO", "C009"},
                                        {"TAXNUM", "202503200001"},
                                        {"TAXTYP", "N"},
                                        {"TOOTYP", "N"},
                                        {"TRQAMT", "700"},
                                        {"TRQCNT", "2"},
                                        {"DELDAT", ""},
                                        {"DELEID", ""},
                                        {"DOCTOR", "D1"}});
    // The given columns replace the defaults, so {"DELDAT", "20250311"} stores a claim that is
    // already cancelled without a call to Cancel.
    return setColumns(r, given);
}

// Drawn numbers open with the current date in this form, so tests that draw build their expected
// numbers from it.
QString today() { return QDate::currentDate().toString("yyyyMMdd"); }

}  // namespace

// Expected rows are compared as whole lists of texts, so a writer that touches one column too many
// is noticed. The helpers read claims back through RIMREQUMT, while stamps, which its row does not
// carry, are read by SQL.
class Claims : public ClaimTest {
protected:
    // The claim's columns as stored, in declaration order.
    static QStringList stored(const QString& reqgrp, const QString& reqnum)
    {
        RIMREQUMT r;
        // A missing claim yields a marker text, so a comparison fails with a readable reason and
        // two missing claims are not mistaken for empty rows.
        if (r.SelectByKey(reqgrp, reqnum) != 1)
            return {"<no claim>"};
        return texts(r.row());
    }
    // The claim numbers stored, in order.
    static QStringList numbers() { return col("SELECT REQGRP || '/' || REQNUM FROM IMREQUMT ORDER BY REQNUM, REQGRP"); }
    // Draws the next number of the group and returns it.
    static QString draw(const QString& reqgrp)
    {
        // The row goes in with an empty REQNUM; InsertWithNextNumber leaves the number it drew in
        // the record's own field.
        RIMREQUMT r;
        EXPECT_EQ(r.InsertWithNextNumber(claimRow(reqgrp, "")), 0);
        return r.REQNUM.text();
    }
};

TEST_P(Claims, AClaimIsStoredWithItsStampsAndReadBackCancelledOrNot)
{
    const IMREQUMTRow row = claimRow("2", "202503100001");
    EXPECT_EQ(RIMREQUMT().Insert(row), 0);
    EXPECT_EQ(stored("2", "202503100001"), texts(row));
    const db::ResultSet s =
        select("QVSOCSD", "SELECT ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP FROM IMREQUMT WHERE REQNUM = '202503100001'");
    EXPECT_TRUE(isStamp(s.at(0, 0)));
    // The column comes first in at() and the row second: 1, 3 and 4 are ENTEID, EDITID and EDITIP
    // of the single row.
    EXPECT_EQ(QStringList({s.at(1, 0), s.at(3, 0), s.at(4, 0)}), QStringList({"TESTER", "TESTER", "10.1.2.3"}));

    EXPECT_EQ(RIMREQUMT().Cancel("2", "202503100001", "20250311", "U2"), 0);
    RIMREQUMT r;
    // SelectByKey does not pass over cancelled claims, so callers have to look at DELDAT
    // themselves.
    ASSERT_EQ(r.SelectByKey("2", "202503100001"), 1);
    EXPECT_EQ(r.DELDAT.text(), "20250311");
    EXPECT_EQ(r.DELEID.text(), "U2");
    // The group is part of the key: the same number under group 1 is not found.
    EXPECT_EQ(RIMREQUMT().SelectByKey("1", "202503100001"), -1);

    // A key part left out is refused, nothing written.
    EXPECT_THROW(RIMREQUMT().Insert(claimRow("2", "")), db::DbError);
    EXPECT_THROW(RIMREQUMT().Insert(claimRow("", "202503100002")), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 1);
}

TEST_P(Claims, EachWriterChangesItsOwnColumnsOnly)
{
    // TAXTYP starts as "Y" because the later rewrite brings "N"; with equal values nobody could
    // tell whether the mark was kept. The second claim is there only to show that the writers stay
    // within their key.
    RIMREQUMT().Insert(claimRow("2", "202503100001", {{"TAXTYP", "Y"}}));
    RIMREQUMT().Insert(claimRow("2", "202503100002"));
    // "old" is a text no writer sets, so finding it later proves that the stamp was not renewed.
    exec("QVSOCSD", "UPDATE IMREQUMT SET EDTDAT = 'old'");
    const QStringList other = stored("2", "202503100002");
    auto edited = [] { return col("SELECT EDTDAT FROM IMREQUMT WHERE REQNUM = '202503100001'").value(0); };

    // A cancelled claim is rewritten and stays cancelled; the marks, the oral columns
    // and the doctor stay.
    RIMREQUMT().Cancel("2", "202503100001", "20250311", "U2");
    const IMREQUMTRow fresh = claimRow("2", "202503100001",
                                       {{"REQDAT", "20250312"}, {"REQTYP", "H"},      {"CUSTCD", "C777"},
                                        {"CSTAMT", "1"},        {"REQAMT", "2"},      {"REQCNT", "9"},
                                        {"EXMKND", "02"},       {"PKGCOD", "P9"},     {"RECDAT", "20250401"},
                                        {"SAUPNO", "C888"},     {"TAXNUM", "X1"},     {"TAXTYP", "N"},
                                        {"TOOTYP", "Y"},        {"TRQAMT", "5"},      {"TRQCNT", "5"},
                                        {"DELDAT", ""},         {"DELEID", ""},       {"DOCTOR", "D7"}});
    EXPECT_EQ(RIMREQUMT().Update(fresh), 0);
    // Everything up to TAXNUM takes the new value. From TAXTYP on the old ones stay: Y and N, 700
    // and 2, the cancel by U2 and the doctor D1, although the row passed in had other values for
    // all of them.
    EXPECT_EQ(stored("2", "202503100001"),
              QStringList({"2", "202503100001", "20250312", "H", "C777", "1", "2", "9", "02", "P9", "20250401",
                           "C888", "X1", "Y", "N", "700", "2", "20250311", "U2", "D1"}));
    EXPECT_TRUE(isStamp(edited()));

    // The tax link: "NUM" the link alone (an empty one clears it), else the mark; no stamps.
    exec("QVSOCSD", "UPDATE IMREQUMT SET EDTDAT = 'old'");
    RIMREQUMT().UpdateTaxLink("2", "202503100001", "", "NUM");
    RIMREQUMT r;
    r.SelectByKey("2", "202503100001");
    EXPECT_EQ(QStringList({r.TAXNUM, r.TAXTYP}), QStringList({"", "Y"}));
    // The third argument changes its meaning with the mode: here it is the mark, in the next call
    // the tax number. Each call leaves the other column alone, so the order of the two does not
    // matter.
    RIMREQUMT().UpdateTaxLink("2", "202503100001", "N", "TYP");
    RIMREQUMT().UpdateTaxLink("2", "202503100001", "202503200002", "NUM");
    r.SelectByKey("2", "202503100001");
    EXPECT_EQ(QStringList({r.TAXNUM, r.TAXTYP}), QStringList({"202503200002", "N"}));
    EXPECT_EQ(edited(), "old");

    // Only the two amounts and the count change; REQDAT still holds the 20250312 of the earlier
    // Update. Unlike the tax link, this writer does renew the edit stamp.
    RIMREQUMT().UpdateAmounts("2", "202503100001", "60000", "55000", "4");
    r.SelectByKey("2", "202503100001");
    EXPECT_EQ(QStringList({r.CSTAMT, r.REQAMT, r.REQCNT, r.REQDAT}), QStringList({"60000", "55000", "4", "20250312"}));
    EXPECT_TRUE(isStamp(edited()));

    EXPECT_EQ(stored("2", "202503100002"), other);
}

TEST_P(Claims, AnAmountThatIsNoNumberIsRefusedBeforeAnythingIsWritten)
{
    RIMREQUMT().Insert(claimRow("1", "202503100001"));
    const QStringList before = stored("1", "202503100001");
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The inserts aim at a new claim, so a row written despite the exception would raise the
    // count. The updates aim at the stored claim and would show up against the copy taken before.
    // "1,000" is among them because a thousands separator is not accepted.
    const std::vector<Case> cases = {
        {"Insert, empty CSTAMT", [] { RIMREQUMT().Insert(claimRow("1", "202503100002", {{"CSTAMT", ""}})); }},
        {"Insert, REQAMT not a number", [] { RIMREQUMT().Insert(claimRow("1", "202503100002", {{"REQAMT", "abc"}})); }},
        {"Insert, TRQAMT with a separator",
         [] { RIMREQUMT().Insert(claimRow("1", "202503100002", {{"TRQAMT", "1,000"}})); }},
        {"numbered insert, empty REQAMT", [] { RIMREQUMT().InsertWithNextNumber(claimRow("1", "", {{"REQAMT", ""}})); }},
        {"Update", [] { RIMREQUMT().Update(claimRow("1", "202503100001", {{"REQAMT", "x"}})); }},
        {"UpdateAmounts", [] { RIMREQUMT().UpdateAmounts("1", "202503100001", "", "1", "1"); }},
    };
    // Both checks run after each call, so a stray write is reported under the case that made it.
    for (const Case& c : cases) {
        EXPECT_THROW(c.call(), db::ConversionError) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 1) << c.name;
        EXPECT_EQ(stored("1", "202503100001"), before) << c.name;
    }
}

TEST_P(Claims, ClaimNumbersRunPerDayAndGroupsOneAndThreeShareTheirSerial)
{
    const QString d = today();
    // Another day's claims take no part.
    RIMREQUMT().Insert(claimRow("1", "201901010007"));
    RIMREQUMT m;
    // The 2019 claim does not match today's date, so the answer is one row with an empty number,
    // and the first draw gives 0001.
    EXPECT_EQ(m.MaxClaimNumber("1", d), 1);
    EXPECT_EQ(m.REQNUM.text(), "");

    EXPECT_EQ(draw("1"), d + "0001");
    EXPECT_EQ(draw("1"), d + "0002");
    // A cancelled claim keeps its number.
    RIMREQUMT().Cancel("1", d + "0002", d, "U1");
    // If cancelled claims were left out, 0002 would be drawn again and meet the row that still
    // holds that key.
    EXPECT_EQ(draw("1"), d + "0003");
    // General and cancer claims stamp the same visit column: one serial.
    EXPECT_EQ(draw("3"), d + "0004");
    EXPECT_EQ(draw("1"), d + "0005");
    // Every other group has its own.
    EXPECT_EQ(draw("5"), d + "0001");
    // Groups 2 and 5 now both own number 0001 of the day. That is allowed because the group
    // belongs to the key, so a claim number alone does not identify a claim.
    EXPECT_EQ(draw("2"), d + "0001");
    EXPECT_EQ(draw("5"), d + "0002");

    // The number drawn is the row written, with the row's other values.
    RIMREQUMT r;
    ASSERT_EQ(r.SelectByKey("3", d + "0004"), 1);
    EXPECT_EQ(texts(r.row()), texts(claimRow("3", d + "0004")));

    // The highest number of one group stays the group's own.
    EXPECT_EQ(m.MaxClaimNumber("1", d), 1);
    EXPECT_EQ(m.REQNUM.text(), d + "0005");
    // MaxClaimNumber looks at one group, so it is not enough to draw from: group 3 gets 0004
    // although group 1 already holds 0005 of the same serial.
    EXPECT_EQ(m.MaxClaimNumber("3", d), 1);
    EXPECT_EQ(m.REQNUM.text(), d + "0004");
    // The date is matched as the beginning of the number, so a year alone finds 201901010007.
    EXPECT_EQ(m.MaxClaimNumber("1", "2019"), 1);
    EXPECT_EQ(m.REQNUM.text(), "201901010007");
}

TEST_P(Claims, AfterSerial9999OfADayNoClaimNumberIsDrawn)
{
    const QString d = today();
    // The claim of group 3 pushes the shared serial to 9998, so the next draw of group 1 gets the
    // last number.
    RIMREQUMT().Insert(claimRow("3", d + "9998"));
    EXPECT_EQ(draw("1"), d + "9999");
    // The exception is caught by hand because its message is checked too; ADD_FAILURE covers the
    // path where nothing is thrown.
    try {
        RIMREQUMT().InsertWithNextNumber(claimRow("1", ""));
        ADD_FAILURE() << "a number after 9999 was drawn";
    } catch (const claims::NumbersExhausted& e) {
        EXPECT_TRUE(e.message().contains("9999")) << e.message().toStdString();
    }
    EXPECT_THROW(RIMREQUMT().InsertWithNextNumber(claimRow("3", "")), claims::NumbersExhausted);
    // Only 9998 and 9999 are stored; the two refused draws wrote no row. Group 5 counts by itself
    // and still starts at 0001.
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 2);
    EXPECT_EQ(draw("5"), d + "0001");
}

TEST_P(Claims, TheNumberIsDrawnInsideTheCallersTransaction)
{
    const QString d = today();
    visit("P01");
    auto stampedWith = [] { return col("SELECT URQNUM FROM IMRESVMT WHERE PATNUM = 'P01'").value(0); };
    {
        // A build that fails after drawing leaves neither the claim nor the stamps.
        db::TransactionScope tx;
        // This scope ends without commit, which undoes the claim and the visit's stamp together.
        // If drawing a number committed by itself, the claim would remain while its visit was not
        // stamped.
        RIMREQUMT r;
        r.InsertWithNextNumber(claimRow("1", ""));
        RIMRESVMT().UpdateClaim({"P01", kDay, "1", "1", "01", "1"}, r.REQNUM, kDay, "20000", "");
        EXPECT_EQ(r.REQNUM.text(), d + "0001");
    }
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
    EXPECT_EQ(stampedWith(), "");
    {
        db::TransactionScope tx;
        RIMREQUMT r;
        // The number undone above is free again, so this draw gets 0001 a second time and no gap
        // remains.
        r.InsertWithNextNumber(claimRow("1", ""));
        RIMRESVMT().UpdateClaim({"P01", kDay, "1", "1", "01", "1"}, r.REQNUM, kDay, "20000", "");
        tx.commit();
    }
    EXPECT_EQ(numbers(), QStringList({"1/" + d + "0001"}));
    EXPECT_EQ(stampedWith(), d + "0001");
}

TEST_P(Claims, AGeneralClaimsTotalsHoldNoCancerVisitOfTheSameDay)
{
    visit("P01", {{"INSAMT", "20000"}});
    visit("P02", {{"EXMKND", "04"}, {"PKGCOD", "0401"}, {"INSAMT", "9000"}});
    // Each claim is drawn and then stamped on its visit, in that order, since the stamp needs the
    // number. The kind goes in as the fifth part of the visit key, 04 for P02 as in its EXMKND.
    auto claim = [](const QString& reqgrp, const QString& patnum, const QString& kind, const QString& amount) {
        RIMREQUMT r;
        r.InsertWithNextNumber(claimRow(reqgrp, ""));
        RIMRESVMT().UpdateClaim({patnum, kDay, "1", "1", kind, "1"}, r.REQNUM, kDay, amount, "");
        return r.REQNUM.text();
    };
    const QString general = claim("1", "P01", "01", "20000");
    const QString cancer = claim("3", "P02", "04", "9000");
    // With a serial for each group both claims would be 0001, and the two visits would carry the
    // same number.
    EXPECT_NE(general, cancer);

    RIMREQUMT s;
    // The sum is asked for by number, without a group, so it relies on that number being the
    // general claim's alone. Mixed up, the amount could come to 29000 instead of 20000.
    ASSERT_EQ(s.SumGeneralClaimAmounts(general), 1);
    // PATNUM holds a count of patients here, not a patient's number: "1" for the single visit of
    // P01.
    EXPECT_EQ(QStringList({s.INSAMT[0], s.URQAMT[0], s.PATNUM[0]}), QStringList({"20000", "20000", "1"}));
    RIMREQUMT l;
    ASSERT_EQ(l.ListClaims("1", "20000101", "29991231", "", "DOT"), 1);
    EXPECT_EQ(l.EXMSEQ.list(), QStringList({"1"}));
}

TEST_P(Claims, TheClaimListShowsCurrentClaimsOfTheDatesWithTheirDoctorAndHighestRound)
{
    code("DOT", "D1", "김의사");
    code("DET", "T1", "박치과");
    RIMREQUMT().Insert(claimRow("1", "202503100001", {{"DOCTOR", "D1"}, {"CUSTCD", "C001"}}));
    // A doctor without a code row is listed all the same, with an empty name.
    RIMREQUMT().Insert(claimRow("1", "202503100002", {{"DOCTOR", "D9"}, {"CUSTCD", "C002"}, {"REQDAT", "20250315"}}));
    // Created inside the dates, claimed outside them.
    RIMREQUMT().Insert(claimRow("1", "202503100003", {{"REQDAT", "20250401"}}));
    RIMREQUMT().Insert(claimRow("1", "202503100004", {{"DELDAT", "20250311"}, {"DELEID", "U1"}}));
    RIMREQUMT().Insert(claimRow("3", "202503100005"));
    RIMREQUMT().Insert(claimRow("5", "202503100006", {{"DOCTOR", "T1"}}));
    // P01 has rounds 1 and 2 under URQNUM, P02 has round 3 under TRQNUM for the same claim. The
    // highest round is thus 2 or 3 depending on the column read, which the lists below tell apart.
    visit("P01", {{"URQNUM", "202503100001"}});
    visit("P01", {{"URQNUM", "202503100001"}, {"EXMSEQ", "2"}});
    visit("P02", {{"TRQNUM", "202503100001"}, {"EXMSEQ", "3"}});
    visit("P03", {{"TRQNUM", "202503100006"}, {"EXMSEQ", "2"}});

    const QStringList fields = {"REQGRP", "REQNUM", "REQDAT", "CUSTCD", "DOCTOR", "DOCTO2", "EXMSEQ", "SAUPNO"};
    RIMREQUMT r;
    ASSERT_EQ(r.ListClaims("1", kFrom, kTo, "", "DOT"), 2);
    // Claim 202503100002 has no visit and no doctor name, yet stays in the list with both empty.
    // SAUPNO comes out empty although claimRow stores C009, so the list does not show the claim's
    // own value there.
    EXPECT_EQ(rowsOf(r, fields), QStringList({"1|202503100002|20250315|C002|D9|||", "1|202503100001|20250310|C001|D1|김의사|2|"}));
    RIMREQUMT w;
    ASSERT_EQ(w.ListClaims("1", kFrom, kTo, "C001", "DOT"), 1);
    EXPECT_EQ(w.REQNUM.list(), QStringList({"202503100001"}));
    // The oral claims' visits carry the number in TRQNUM.
    RIMREQUMT o;
    ASSERT_EQ(o.ListClaims("5", kFrom, kTo, "", "DET"), 1);
    EXPECT_EQ(rowsOf(o, {"REQNUM", "DOCTO2", "EXMSEQ"}), QStringList({"202503100006|박치과|2"}));
    RIMREQUMT t;
    // The last argument, not the group, selects the code class and the visit column. For a group 1
    // claim asked with "DET", D1 has no name and the round is the 3 found through TRQNUM.
    ASSERT_EQ(t.ListClaims("1", kFrom, kTo, "C001", "DET"), 1);
    EXPECT_EQ(rowsOf(t, {"DOCTO2", "EXMSEQ"}), QStringList({"|3"}));

    RIMREQUMT none;
    // Group 1 has current claims of 20250310, 20250315 and 20250401, none of them between 20250316
    // and kTo. An empty list returns -1 and leaves the fields null.
    EXPECT_EQ(none.ListClaims("1", "20250316", kTo, "", "DOT"), -1);
    EXPECT_TRUE(none.REQNUM.isNull());
}

TEST_P(Claims, TheClaimFilesAreTheUnitsWithAFileNameOfCurrentClaims)
{
    RIMREQUMT().Insert(claimRow("1", "202503100001", {{"CUSTCD", "C001"}}));
    RIMREQUMT().Insert(claimRow("1", "202503100002", {{"REQDAT", "20250305"}}));
    RIMREQUMT().Insert(claimRow("1", "202503100003", {{"DELDAT", "20250311"}}));
    // Units are written straight through RIMREQUET, which lets a test choose a kind that differs
    // from the claim's group, leave the file name empty or store a unit as cancelled.
    auto unit = [](const QString& reqknd, const QString& reqnum, const QString& urqnum, const QString& filenm,
                   const QString& deldat = {}) {
        RIMREQUET().Insert(rowOf<IMREQUETRow>({{"REQKND", reqknd},
                                                {"REQNUM", reqnum},
                                                {"URQNUM", urqnum},
                                                {"REQAMT", "1000"},
                                                {"REQCNT", "2"},
                                                {"FILENM", filenm},
                                                {"REDAMT", "0"},
                                                {"RECAMT", "0"},
                                                {"DELDAT", deldat}}));
    };
    unit("1", "202503100001", "25031002", "H1_25031002.txt");
    unit("1", "202503100001", "25031001", "H1_25031001.txt", "20250312 101010");  // its own cancel is not read
    unit("1", "202503100001", "25031003", "");
    unit("3", "202503100001", "25031001", "C_25031001.txt");
    unit("1", "202503100002", "25030501", "H1_25030501.txt");
    unit("1", "202503100003", "25031004", "H1_25031004.txt");

    const QStringList fields = {"REQGRP", "REQNUM", "CUSTCD", "EXMKND", "URQNUM", "REQAMT", "REQCNT", "FILENM"};
    RIMREQUMT r;
    // Of the six units, 25031003 drops out for its empty file name, the one of kind 3 for its
    // kind, and 25031004 because its claim is cancelled.
    ASSERT_EQ(r.ListClaimFiles("1", "", kFrom, kTo, "", "1"), 3);
    // REQAMT and REQCNT are the unit's 1000 and 2, not the claim's 45000 and 3, while CUSTCD and
    // EXMKND come from the claim. 25031001 precedes 25031002 although it was stored later.
    EXPECT_EQ(rowsOf(r, fields), QStringList({"1|202503100001|C001|01|25031001|1000|2|H1_25031001.txt",
                                              "1|202503100001|C001|01|25031002|1000|2|H1_25031002.txt",
                                              "1|202503100002|C001|01|25030501|1000|2|H1_25030501.txt"}));
    RIMREQUMT one;
    // The group still names the claim and the last argument the kind of unit, so group 1 with kind
    // 3 finds the file C_25031001.txt.
    ASSERT_EQ(one.ListClaimFiles("1", "202503100001", kFrom, kTo, "C001", "3"), 1);
    EXPECT_EQ(one.FILENM.list(), QStringList({"C_25031001.txt"}));
    EXPECT_EQ(RIMREQUMT().ListClaimFiles("1", "", kFrom, kTo, "C002", "1"), -1);
    // The dates apply to the claim's REQDAT: starting on 20250306 drops the claim of 20250305 and
    // leaves the two files of the first one.
    EXPECT_EQ(RIMREQUMT().ListClaimFiles("1", "", "20250306", kTo, "", "1"), 2);
}

QVS_BOTH_ENGINES(Claims);
