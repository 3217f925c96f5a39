// Creating and cancelling insurer claims on both engines: numbering, the visit
// stamps, the total and the cancel of lines and units, each all or nothing.
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "support/ProgramDay.h"

#include <optional>
#include "screens/claims/ClaimRules.h"
#include "support/DbFixture.h"

using namespace insclaim;

namespace {

// Both constants are tied to fixture values. kExamDay is the day visit() stores and listed() puts
// in the key, so a listed row finds its visit. kNumber is the program's day set in SetUp,
// 20250310, followed by 0001, the first claim of that day; move that day and every expected number
// moves with it.
const QString kExamDay = "20250305";
const QString kNumber = "202503100001";

}  // namespace

// A division stored empty or as a blank is handed to the oral screen as "1", while the general and
// cancer screens get the empty value back unchanged. A stored "2" passes through as it is, so the
// default never overwrites a real division.
TEST(ClaimCorrectionDivision, OnlyTheOralScreenOpensAnEmptyDivisionAsTheFirst)
{
    struct Case {
        Kind kind;
        const char *stored, *handed;
    };
    for (const Case& c : {Case{Kind::Oral, "", "1"}, Case{Kind::Oral, " ", "1"}, Case{Kind::Oral, "2", "2"},
                          Case{Kind::General, "", ""}, Case{Kind::General, "2", "2"}, Case{Kind::Cancer, "", ""}}) {
        // The quotes around the value let a failure message tell the empty division from the one
        // holding a single blank.
        SCOPED_TRACE(std::string("'") + c.stored + "'");
        EXPECT_EQ(correctionDivision(c.kind, c.stored), c.handed);
    }
}

// Runs each test against a real database with a fixed program day and user. The static helpers
// build matching pairs: visit() writes the row, listed() the screen line with the same key,
// doctorRow() the claim around such lines, and stamp() reads back what the claim left on the
// visit.
class ClaimRulesTest : public DbTest {
protected:
    // Visits, claims, claim units and claim lines, in that order; a cancel reaches all four.
    QStringList tables() const override { return {"IMRESVMT", "IMREQUMT", "IMREQUET", "IMREQUDT"}; }
    void SetUp() override
    {
        // The base set-up must come first because ready() is asked right after it. When it says
        // no, the day stays unset, and the reset in TearDown is then harmless on the empty
        // optional.
        DbTest::SetUp();
        if (!ready())
            return;
        day_.emplace(QDate(2025, 3, 10));
        // Set again before each test, so the CANCELER that one test puts here does not leak into
        // the next.
        G_UserId = "CLERK";
    }
    void TearDown() override
    {
        // The fixed day is released before the base fixture is taken down, the reverse of the
        // order in SetUp.
        day_.reset();
        DbTest::TearDown();
    }
    // A completed general visit of the exam day, round "1", package "0201".
    static void visit(const QString& patnum, std::vector<std::pair<QString, QString>> more = {})
    {
        // The key columns here must stay equal to the key in listed(), or createClaim would find
        // no visit to stamp.
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", kExamDay}, {"EXMSBK", "1"}, {"EXMTYP", "1"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", kExamDay}, {"STATUS", "D"},
                         {"PKGCOD", "0201"}});
        // Each extra column is set by its own update on PATNUM alone, so it changes every visit
        // the examinee has by then; add a second visit only after this call. The column name goes
        // into the SQL text and only the value is bound. Names ending in AMT are bound as numbers,
        // so {"URQAMT", "100"} becomes numeric and {"URQNUM", "100"} would stay text.
        for (const auto& [col, value] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = :V WHERE PATNUM = :P").arg(col),
                 {{"V", col.endsWith("AMT") ? db::Value::numeric(value) : db::Value::fromText(value)},
                  {"P", db::Value::fromText(patnum)}});
    }
    static ClaimVisit listed(const QString& patnum, const QString& amount, bool noNumber = false)
    {
        // The name is derived from the number, P1 giving 이P1, so a message can be checked for
        // naming the right examinee.
        return {.key = {patnum, kExamDay, "1", "1", "01", "1"},
                .patnme = "이" + patnum,
                .amount = amount,
                .noNumber = noNumber};
    }
    static NewClaim doctorRow(std::vector<ClaimVisit> visits, const QString& count)
    {
        NewClaim c;
        c.orddat = "20250301";
        c.orddt2 = "20250331";
        c.reqdat = "20250331";
        c.reqtyp = "1";
        // The blanks around the code are deliberate: the stored claim is expected to hold C001
        // without them.
        c.custcd = " C001 ";
        c.cstamt = "50000";
        // One count fills both fields, so the comparison of the two passes unless a test sets them
        // apart.
        c.reqcnt = count;
        c.withNumber = count;
        c.doctor = "D1";
        c.visits = std::move(visits);
        return c;
    }
    static QStringList stamp(const QString& patnum, const QString& prefix)
    {
        // Gives one text per visit, such as 202503100001|20250331|12000. Each part is wrapped in
        // COALESCE because joining a NULL would make the whole text NULL. A NULL amount shows as
        // -1, which keeps it apart from the 0 a cancel writes. The prefix, URQ or TRQ, picks the
        // stamp.
        return column("QVSOCSD", QStringLiteral("SELECT COALESCE(%1NUM, '') || '|' || COALESCE(%1DAT, '') || '|' || "
                                                "COALESCE(CAST(%1AMT AS INTEGER), -1) FROM IMRESVMT WHERE PATNUM = '%2'")
                                     .arg(prefix, patnum));
    }
    // Makes the database refuse updates of `table` rows matching `when` (on NEW).
    void refuseUpdates(const QString& table, const QString& when)
    {
        // SQLite takes the condition on the trigger itself. Its ABORT undoes only the refused
        // statement and leaves the transaction open, so earlier writes disappear only if the code
        // under test rolls back.
        if (engine() == db::Engine::SQLite) {
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER CLR_REFUSE BEFORE UPDATE ON %1 WHEN %2 "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                .arg(table, when));
        } else {
            // PostgreSQL needs a function for the trigger to call. Returning NEW lets the rows
            // that do not match be updated as usual.
            exec("QVSOCSD", QStringLiteral("CREATE FUNCTION CLR_REFUSE() RETURNS trigger AS $$ BEGIN IF %1 THEN "
                                           "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                                .arg(when));
            exec("QVSOCSD", QStringLiteral("CREATE TRIGGER CLR_REFUSE BEFORE UPDATE ON %1 FOR EACH ROW "
                                           "EXECUTE FUNCTION CLR_REFUSE()")
                                .arg(table));
        }
    }
    // The program's day of the fixture, until the test ends.
    std::optional<ProgramDay> day_;
};

// Each screen stamps its own columns; the unnumbered and the missing visit are
// passed over and the total is the stamped visits' sum.
TEST_P(ClaimRulesTest, ACreatedClaimStampsTheNumberedVisitsAndWritesTheirTotal)
{
    struct Case {
        Kind kind;
        QString group, stamped, untouched;
    };
    for (const Case& c : {Case{Kind::General, "1", "URQ", "TRQ"}, Case{Kind::Oral, "5", "TRQ", "URQ"},
                          Case{Kind::Cancer, "3", "URQ", "TRQ"}}) {
        // Each kind starts from empty tables, so the same first number is expected in every pass
        // and no stamp of the previous kind is counted.
        emptyTables({"IMRESVMT", "IMREQUMT"});
        const QString knd = c.kind == Kind::Cancer ? "04" : "01";
        for (const QString& p : QStringList{"P1", "P2", "P3"})
            visit(p, {{"EXMKND", knd}, {"URQNUM", ""}, {"TRQNUM", ""}});
        // Of four lines only two can be stamped: P3 is marked as having no number, and P9 has a
        // number but no visit in the table.
        std::vector<ClaimVisit> rows = {listed("P3", "0", true), listed("P1", "12000"), listed("P2", "8000"),
                                        listed("P9", "5000")};
        // The kind is part of the visit key, so the lines must follow the 04 that the cancer
        // visits were given above.
        for (ClaimVisit& v : rows)
            v.key.EXMKND = knd;
        NewClaim claim = doctorRow(rows, "3");
        claim.pkgcod = c.kind == Kind::Cancer ? "N3100" : "";
        const Outcome o = createClaim(familyOf(c.kind), claim);
        ASSERT_TRUE(o.ok) << o.message.toStdString();
        EXPECT_EQ(o.reqnum, kNumber);
        EXPECT_EQ(o.visits, 2);
        // 12000 + 8000 = 20000. The 5000 of P9 stays out because no visit of that key was there to
        // stamp.
        EXPECT_EQ(o.total, "20000");
        EXPECT_EQ(stamp("P1", c.stamped), QStringList({kNumber + "|20250331|12000"}));
        EXPECT_EQ(stamp("P2", c.stamped), QStringList({kNumber + "|20250331|8000"}));
        EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(" + c.stamped + "NUM, '') FROM IMRESVMT WHERE PATNUM = 'P3'"),
                  QStringList({""}));
        // A NULL number fails the comparison just as an empty one does, so both count as not
        // stamped.
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE " + c.untouched + "NUM > ' '"),
                  QStringList({"0"}));
        // REQCNT keeps the 3 handed in although two visits were stamped, while REQAMT is the
        // computed total. For the oral pass the row reads 5|20250331|1|C001|50000|20000|3||D1|N|
        // with an empty package and no cancel date.
        EXPECT_EQ(column("QVSOCSD",
                         "SELECT REQGRP || '|' || REQDAT || '|' || REQTYP || '|' || CUSTCD || '|' || "
                         "CAST(CSTAMT AS INTEGER) || '|' || CAST(REQAMT AS INTEGER) || '|' || REQCNT || '|' || "
                         "COALESCE(PKGCOD, '') || '|' || DOCTOR || '|' || TAXTYP || '|' || COALESCE(DELDAT, '') "
                         "FROM IMREQUMT"),
                  QStringList({c.group + "|20250331|1|C001|50000|20000|3|" + claim.pkgcod + "|D1|N|"}));
    }
}

// Refused inputs: a message, no number drawn, no visit stamped.
TEST_P(ClaimRulesTest, ARefusedClaimWritesNothing)
{
    visit("P1");
    struct Case {
        const char* name;
        QString count, withNumber, cstamt, amount, expect;
    };
    // In the second and third cases the two counts differ as well, yet the message must name the
    // malformed value, so the number check has to come before the comparison. Each expected text
    // is only a part of the message.
    const std::vector<Case> cases = {
        {"counts differ", "2", "1", "1000", "500", kCountMismatch},
        {"count with a fraction", "1.5", "1", "1000", "500", "검진인원(1.5)"},
        {"listed count not a number", "1", "하나", "1000", "500", "청구인원(하나)"},
        {"doctor amount with separators", "1", "1", "1,000", "500", "공단금액(1,000)"},
        {"visit amount not a number", "1", "1", "1000", "5백", "P1 이P1 의 청구금액(5백)"},
    };
    for (const Case& c : cases) {
        NewClaim claim = doctorRow({listed("P1", c.amount)}, c.count);
        claim.withNumber = c.withNumber;
        claim.cstamt = c.cstamt;
        const Outcome o = createClaim(familyOf(Kind::General), claim);
        EXPECT_FALSE(o.ok) << c.name;
        EXPECT_TRUE(o.message.contains(c.expect)) << c.name << ": " << o.message.toStdString();
        EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0) << c.name;
        EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), QStringList({"0"}))
            << c.name;
    }
    // The loop compares against the constant itself and would accept any wording, so the exact
    // text is pinned here.
    EXPECT_EQ(kCountMismatch, "검진인원과 청구인원이 맞지 않습니다.\n\n보험증번호를 확인하여 주세요!!!");
}

// A claim holds one line per examinee and round: two visits of one examinee in
// one round are refused, naming the examinee and the days, before anything is
// written; another round of the examinee, or a visit listed twice, is claimed.
TEST_P(ClaimRulesTest, TwoVisitsOfOneRoundOfAnExamineeAreRefusedNamingTheirDays)
{
    visit("P1");
    visit("P2");
    // These second visits are put directly because visit() always writes the same day and round.
    // P1 repeats round 1 on another day, while P2 gets round 2.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", "20250325"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20250325"}, {"STATUS", "D"}, {"PKGCOD", "0201"}});
    put("IMRESVMT", {{"PATNUM", "P2"}, {"EXMDAT", "20250320"}, {"EXMSBK", "1"}, {"EXMTYP", "1"}, {"EXMKND", "01"},
                     {"EXMSEQ", "2"}, {"ORDDAT", "20250320"}, {"STATUS", "D"}, {"PKGCOD", "0201"}});
    ClaimVisit later = listed("P1", "12000");
    later.key.EXMDAT = "20250325";
    ClaimVisit secondRound = listed("P2", "3000");
    secondRound.key.EXMDAT = "20250320";
    secondRound.key.EXMSEQ = "2";

    const Outcome refused =
        createClaim(familyOf(Kind::General), doctorRow({listed("P1", "12000"), listed("P2", "8000"), later}, "3"));
    EXPECT_FALSE(refused.ok);
    // Only P1 is named, with both days; P2, listed once in this claim, does not appear.
    EXPECT_EQ(refused.message.toStdString(),
              "같은 수진자의 같은 차수 검진이 두 번 이상 있어 한 청구로 청구할 수 없습니다.\n\n"
              "수진자 P1 이P1 1차: 2025-03-05, 2025-03-25\n\n"
              "조회일자를 나누어 검진마다 따로 청구하세요. 청구된 자료는 없습니다.");
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), QStringList({"0"}));

    // Unnumbered, the later visit is not claimed and refuses nothing.
    later.noNumber = true;
    // The count of 4 covers the numbered lines, the repeated P1 among them, and leaves out the
    // later visit.
    const Outcome claimed = createClaim(familyOf(Kind::General),
                                        doctorRow({listed("P1", "12000"), listed("P1", "12000"), listed("P2", "8000"),
                                                   secondRound, later},
                                                  "4"));
    ASSERT_TRUE(claimed.ok) << claimed.message.toStdString();
    // Four numbered lines end as three stamped visits: P1 once, and P2 in rounds 1 and 2.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), QStringList({"3"}));
}

// A stamp refused half-way undoes the claim row and the stamps before it, and
// the number is drawn again by the next claim.
TEST_P(ClaimRulesTest, AFailedCreationLeavesNoClaimAndNoStamp)
{
    for (const QString& p : QStringList{"P1", "P2"})
        visit(p);
    // P1 is listed ahead of the refused P2, so its stamp is the one that has to be undone.
    refuseUpdates("IMRESVMT", "NEW.PATNUM = 'P2'");
    EXPECT_THROW(createClaim(familyOf(Kind::General), doctorRow({listed("P1", "100"), listed("P2", "200")}, "2")),
                 db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMREQUMT"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMRESVMT WHERE URQNUM > ' '"), QStringList({"0"}));
    // PostgreSQL requires the table name when a trigger is dropped, and SQLite does not accept
    // one.
    exec("QVSOCSD", "DROP TRIGGER CLR_REFUSE" + QString(engine() == db::Engine::SQLite ? "" : " ON IMRESVMT"));
    const Outcome o = createClaim(familyOf(Kind::General), doctorRow({listed("P1", "100")}, "1"));
    // Still 0001 and not 0002: the failed attempt used up no number.
    EXPECT_EQ(o.reqnum, kNumber);
}

// The cancel clears every visit carrying the number, listed or not, cancels the
// claim and its units and deletes its lines; other claims keep theirs.
TEST_P(ClaimRulesTest, ACancelClearsEveryVisitOfTheNumberAndEndsItsUnitsAndLines)
{
    visit("P1", {{"URQNUM", kNumber}, {"URQDAT", "20250331"}, {"URQAMT", "100"}});
    // The different status shows that the cancel goes by the claim number and not by the state of
    // the visit.
    visit("P2", {{"URQNUM", kNumber}, {"URQDAT", "20250331"}, {"URQAMT", "200"}, {"STATUS", "B"}});
    // The visit, claim, unit and line numbered 202503100002 are the control group that must come
    // through untouched.
    visit("P3", {{"URQNUM", "202503100002"}, {"URQDAT", "20250331"}, {"URQAMT", "300"}});
    put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", kNumber}, {"REQAMT", "300"}});
    put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", "202503100002"}, {"REQAMT", "300"}});
    for (const QString& u : QStringList{"25033101", "25033102"})
        put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", kNumber}, {"URQNUM", u}, {"FILENM", "F" + u}});
    put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202503100002"}, {"URQNUM", "25033103"}});
    put("IMREQUDT", {{"REQKND", "1"}, {"REQNUM", kNumber}, {"URQNUM", "25033101"}, {"PATNUM", "P1"}, {"EXMSEQ", "1"}});
    put("IMREQUDT", {{"REQKND", "1"}, {"REQNUM", kNumber}, {"URQNUM", "25033102"}, {"PATNUM", "P2"}, {"EXMSEQ", "1"}});
    put("IMREQUDT",
        {{"REQKND", "1"}, {"REQNUM", "202503100002"}, {"URQNUM", "25033103"}, {"PATNUM", "P3"}, {"EXMSEQ", "1"}});

    // A user other than the one from SetUp, so the DELEID checks prove who cancelled.
    G_UserId = "CANCELER";
    const Outcome o = cancelClaim(familyOf(Kind::General), kNumber);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.visits, 2);
    // After a cancel the number and date are empty and the amount is 0, not NULL, which would read
    // as -1.
    EXPECT_EQ(stamp("P1", "URQ"), QStringList({"||0"}));
    EXPECT_EQ(stamp("P2", "URQ"), QStringList({"||0"}));
    EXPECT_EQ(stamp("P3", "URQ"), QStringList({"202503100002|20250331|300"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT REQNUM || '|' || COALESCE(DELDAT, '') || '|' || COALESCE(DELEID, '') "
                                "FROM IMREQUMT ORDER BY REQNUM"),
              QStringList({kNumber + "|20250310|CANCELER", "202503100002||"}));
    const QStringList units = column("QVSOCSD", "SELECT URQNUM || '|' || COALESCE(DELDAT, '') || '|' || "
                                                "COALESCE(DELEID, '') FROM IMREQUET ORDER BY URQNUM");
    ASSERT_EQ(units.size(), 3);
    for (int i = 0; i < 2; ++i) {
        const QStringList u = units[i].split('|');
        // A unit's cancel stamp is 15 characters long, whereas the claim row above holds just the
        // 8 digits of the day.
        EXPECT_EQ(u[1].size(), 15) << units[i].toStdString();
        EXPECT_EQ(u[2], "CANCELER");
    }
    EXPECT_EQ(units[2], "25033103||");
    EXPECT_EQ(column("QVSOCSD", "SELECT REQNUM FROM IMREQUDT"), QStringList({"202503100002"}));
    // Cancelled units keep their file names; the third unit never had one.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM IMREQUET WHERE FILENM > ' '"), QStringList({"2"}));
}

// An oral cancel leaves the insurer stamp of the same number; a claim without
// its row has its visits cleared all the same.
TEST_P(ClaimRulesTest, AnOralCancelClearsTheOralStampOnly)
{
    visit("P1", {{"URQNUM", kNumber}, {"URQDAT", "20250331"}, {"URQAMT", "100"}, {"TRQNUM", kNumber},
                 {"TRQDAT", "20250331"}, {"TRQAMT", "40"}});
    // No IMREQUMT row was put for this number, and the cancel still succeeds and clears the visit.
    const Outcome o = cancelClaim(familyOf(Kind::Oral), kNumber);
    EXPECT_TRUE(o.ok);
    EXPECT_EQ(stamp("P1", "TRQ"), QStringList({"||0"}));
    EXPECT_EQ(stamp("P1", "URQ"), QStringList({kNumber + "|20250331|100"}));
    // A number of blanks names no claim and comes back as a refused outcome, not as an exception.
    EXPECT_FALSE(cancelClaim(familyOf(Kind::Oral), "  ").ok);
}

// A failure in the middle of a cancel leaves the claim as it was.
TEST_P(ClaimRulesTest, AFailedCancelChangesNothing)
{
    visit("P1", {{"URQNUM", kNumber}, {"URQDAT", "20250331"}, {"URQAMT", "100"}});
    put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", kNumber}, {"REQAMT", "100"}});
    put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", kNumber}, {"URQNUM", "25033101"}});
    put("IMREQUDT", {{"REQKND", "1"}, {"REQNUM", kNumber}, {"URQNUM", "25033101"}, {"PATNUM", "P1"}, {"EXMSEQ", "1"}});
    // The refusal hits the unit update, so whatever the cancel had already written to the visit,
    // the claim or the lines must be rolled back; the checks below look at all three.
    refuseUpdates("IMREQUET", "NEW.URQNUM = '25033101'");
    EXPECT_THROW(cancelClaim(familyOf(Kind::General), kNumber), db::DbError);
    EXPECT_EQ(stamp("P1", "URQ"), QStringList({kNumber + "|20250331|100"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT COALESCE(DELDAT, '') FROM IMREQUMT"), QStringList({""}));
    EXPECT_EQ(count("QVSOCSD", "IMREQUDT"), 1);
}

// The TEST_P bodies run only through this instantiation, once per engine. The division test at the
// top is a plain TEST and needs no database.
QVS_BOTH_ENGINES(ClaimRulesTest);
