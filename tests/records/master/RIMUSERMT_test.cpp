/*
 * Covers user records, their passwords and the copying of users between two databases. RIMUSERMT
 * reads, lists, writes and logs in users, while RIMUSEROT handles the exchange between the sides
 * "DO" and "DN". Rows enter the tests in two ways: add goes through the record class and so stores
 * a hash, and put writes the table directly, which is how a password in clear gets there. Login
 * accepts both forms and turns a clear one into a hash on success. G_UserId and G_DbName are
 * shared state that decides the recorded editor and the database, so their order relative to the
 * calls matters.
 */
#include <QRegularExpression>
#include "MasterTableFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMUSERMT.h"
#include "support/Rows.h"
#include "support/TwoWorkstations.h"

namespace {

using UserRow = IMUSERMTRow;

// A user row: distinct texts, sensible flags, then the given values.
UserRow userRow(const QString& id, ColumnTexts given = {})
{
    // The defaults make a user that is in use and belongs to D1. The given values are applied
    // last, so a test can override a default, for example USETYP with "N".
    UserRow r = sampleRow<UserRow>(id, {{"USERID", id},
                                {"DEPTCD", "D1"},
                                {"USETYP", "Y"},
                                {"USERLV", "3"},
                                {"USETP1", "2"},
                                {"USETP2", "2"},
                                {"USETP3", "2"},
                                {"USETP4", "2"},
                                {"USETP5", "2"}});
    return setColumns(r, given);
}

}  // namespace

class User : public MasterTableTest {
protected:
    QStringList tables() const override { return {"IMUSERMT", "IMDEPTMT", "QVUPDATE"}; }
    // Insert hashes the given PASSWD, so tests that log in can pass the password in plain form
    // here.
    static void add(const QString& id, ColumnTexts given = {}, const QString& place = {})
    {
        RIMUSERMT().Insert(userRow(id, given), place);
    }
    // A user written directly, with a stand-in hash: for the tests that do not log in.
    static void put(const QString& id, const QString& name, const QString& dept, const QString& use,
                    const QString& database = "QVSOCSD")
    {
        // Writes past RIMUSERMT, so PASSWD stays exactly as given and no hashing takes place.
        MasterTableTest::put("IMUSERMT",
                             {{"USERID", id},
                              {"USERNM", name},
                              {"PASSWD", "$argon2id$stand-in"},
                              {"DEPTCD", dept},
                              {"USETYP", use},
                              {"USERLV", "5"},
                              {"MEATYP", "B"}},
                             database);
    }
    static void dept(const QString& code, const QString& name, const QString& database = "QVSOCSD")
    {
        MasterTableTest::put("IMDEPTMT", {{"DEPTCD", code}, {"DEPTNM", name}, {"USETYP", "Y"}}, database);
    }
};

// The text is trimmed and upper-cased before it is hashed, so "secret" and " SECRET " verify
// against the same hash. The salt makes two hashes of one password differ, which is why a check
// has to go through VerifyPassword and can never compare two hashes. An empty stored value
// verifies nothing, not even an empty password.
TEST_P(User, PasswordHashIsSaltedArgon2idOfTheTrimmedUpperCasedText)
{
    const QString h1 = RIMUSERMT::HashPassword("secret");
    const QString h2 = RIMUSERMT::HashPassword("secret");
    EXPECT_TRUE(h1.startsWith("$argon2id$")) << h1.toStdString();
    EXPECT_NE(h1, h2);
    EXPECT_FALSE(h1.contains("secret", Qt::CaseInsensitive));
    EXPECT_LT(h1.size(), 128);
    for (const char* typed : {"secret", " SECRET ", "Secret"})
        EXPECT_TRUE(RIMUSERMT::VerifyPassword(typed, h1)) << typed;
    for (const char* typed : {"secret1", "", "SECRE"})
        EXPECT_FALSE(RIMUSERMT::VerifyPassword(typed, h2)) << typed;
    EXPECT_FALSE(RIMUSERMT::VerifyPassword("", ""));
}

// VerifyPassword also takes a stored password in clear, and trims and folds case on both sides.
// Two values that are equal but empty after trimming still fail, so a user without a password
// cannot get in with blanks. A stored text that starts like a hash is treated as a hash even when
// it is malformed, otherwise typing the stored hash itself would log in.
TEST(UserPassword, APasswordStoredAsTypedVerifiesTrimmedInAnyCase)
{
    const struct {
        const char* typed;
        const char* stored;
        bool same;
    } cases[] = {
        {"secret", "secret", true},   {" SECRET ", "Secret", true}, {"secret", "SECRET   ", true},
        {"secret", "secret1", false}, {"secret1", "secret", false}, {"", "secret", false},
        {"", "", false},              {" ", "   ", false},          {"가나다", "가나다", true},
        {"$argon2id$x", "$argon2id$x", false},  // a hash is never compared as text
    };
    for (const auto& c : cases)
        EXPECT_EQ(RIMUSERMT::VerifyPassword(QString::fromUtf8(c.typed), QString::fromUtf8(c.stored)), c.same)
            << c.typed << " / " << c.stored;
}

TEST_P(User, LoginFindsAnInUseUserByAnyCaseOfItsIdAndVerifiesTheHash)
{
    add("nurse1", {{"PASSWD", "pass"}, {"USERNM", "간호사"}, {"USERLV", "9"}});
    add("LEFT", {{"PASSWD", "x"}, {"USETYP", "N"}});
    // Had Insert merely upper-cased the password, the column would hold PASS.
    EXPECT_NE(row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'nurse1'"), QStringList({"PASS"}));
    struct Case {
        QString id, password;
        int result;
    };
    const std::vector<Case> cases = {
        {"NURSE1", "PASS", 1}, {"nurse1", "pass", 1}, {" Nurse1 ", "PaSs", 1}, {"NURSE1", "WRONG", -1},
        {"NURSE1", "", -1},    {"LEFT", "X", -1},     {"NOBODY", "PASS", -1},
    };
    for (const Case& c : cases) {
        RIMUSERMT r;
        // Set beforehand to show that a refused login leaves the fields of the object as they
        // were.
        r.USERNM.setText("kept");
        EXPECT_EQ(r.SelectForLogin(c.id, c.password), c.result)
            << c.id.toStdString() << "/" << c.password.toStdString();
        if (c.result > 0) {
            // USERID comes back as stored, "nurse1", whatever case was typed.
            EXPECT_EQ(QStringList({r.USERID, r.USERNM, r.USERLV, r.MEATYP}),
                      QStringList({"nurse1", "간호사", "9", columnOf(sampleRow<IMUSERMTRow>("nurse1"), "MEATYP")}));
        } else {
            EXPECT_EQ(r.USERNM.text(), "kept");
            EXPECT_TRUE(r.USERID.isNull());
        }
    }
    EXPECT_EQ(RIMUSERMT().SelectByKey("NURSE1"), -1);  // the key read takes the id as stored
    RIMUSERMT k;
    ASSERT_EQ(k.SelectByKey("nurse1"), 1);
    EXPECT_TRUE(RIMUSERMT::VerifyPassword("PASS", k.PASSWD));
}

// Both lists need a department row, which is why C in D9 is missing, and neither fills PASSWD.
// They differ over users no longer in use: ListWithDepartment includes B, whose USETYP is "N", and
// ListByNameOrId leaves it out.
TEST_P(User, ListsJoinTheDepartmentAndNeverReturnThePassword)
{
    dept("D1", "간호과");
    dept("D2", "원무과");
    put("U10", "나", "D1", "Y");
    put("A", "김10", "D2", "Y");
    put("B", "다", "D1", "N");
    put("C", "가10", "D9", "Y");  // no department row

    RIMUSERMT all;
    ASSERT_EQ(all.ListWithDepartment("", ""), 3);
    // This is the order of the names 김10, 나, 다, not of the ids.
    EXPECT_EQ(all.USERID.list(), QStringList({"A", "U10", "B"}));
    EXPECT_EQ(all.DEPTNM.list(), QStringList({"원무과", "간호과", "간호과"}));
    EXPECT_EQ(all.MEATYP[2], "B");
    EXPECT_TRUE(all.PASSWD.isNull());
    EXPECT_EQ(RIMUSERMT().ListWithDepartment("B", ""), 1);
    EXPECT_EQ(RIMUSERMT().ListWithDepartment("", "D2"), 1);
    EXPECT_EQ(RIMUSERMT().ListWithDepartment("C", ""), -1);

    RIMUSERMT found;
    // The text may sit in either column: A matches by its name 김10 and U10 by its id. C has it in
    // its name too, but no department.
    ASSERT_EQ(found.ListByNameOrId("10", ""), 2);
    EXPECT_EQ(found.USERID.list(), QStringList({"A", "U10"}));
    EXPECT_TRUE(found.PASSWD.isNull());
    EXPECT_TRUE(found.MEATYP.isNull());
    EXPECT_EQ(RIMUSERMT().ListByNameOrId("", ""), 2);
    EXPECT_EQ(RIMUSERMT().ListByNameOrId("", "D1"), 1);

    EXPECT_EQ(RIMUSERMT().SelectByKey("C"), 1);
    // From here the two places lead to different databases: "DN" finds the single user of QVSOCSC,
    // and "DO" still finds the three of QVSOCSD.
    G_DbName = "QVSOCS";
    dept("D1", "현장", "QVSOCSC");
    put("F1", "현장사용자", "D1", "Y", "QVSOCSC");
    RIMUSERMT field;
    ASSERT_EQ(field.ListWithDepartment("", "", "DN"), 1);
    EXPECT_EQ(field.USERID[0], "F1");
    EXPECT_EQ(RIMUSERMT().ListWithDepartment("", "", "DO"), 3);
}

// Each writer touches its own set of columns. Update leaves the USETP flags alone and keeps the
// hash when the password is empty, UpdateUseFlags writes nothing but the flags, and both record
// G_UserId as the editor.
TEST_P(User, WritersKeepWhatTheyDoNotSet)
{
    G_UserId = "FIRST";
    add("U1", {{"PASSWD", "old"}, {"USETP3", "1"}});
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"EDITID", "EDITIP"}, "USERID = 'U1'"), QStringList({"FIRST", "10.1.2.3"}));
    G_UserId = "SECOND";
    auto update = [](const QString& password, const QString& name) {
        RIMUSERMT().Update({.USERID = "U1",
                            .USERNM = name,
                            .PASSWD = password,
                            .RESNO = "res",
                            .BITDAT = "bit",
                            .LICENO = "lic",
                            .LICNME = "licn",
                            .INSUNO = "ins",
                            .DEPTCD = "D2",
                            .ZIPCOD = "zip",
                            .ADDRS1 = "a1",
                            .ADDRS2 = "a2",
                            .TELNO1 = "t1",
                            .TELNO2 = "t2",
                            .EMAIL = "mail",
                            .IPSADT = "ips",
                            .JNIPDT = "jnp",
                            .USERLV = "5",
                            .USETYP = "Y",
                            .USETP3 = "9",
                            .MEATYP = "A"});  // the use flags are not written
    };
    update("", "이름1");  // an empty password keeps the stored hash
    EXPECT_EQ(RIMUSERMT().SelectForLogin("U1", "OLD"), 1);
    // USETP3 is still the "1" of the insert although the update passed "9".
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"USERNM", "DEPTCD", "USETP3", "MEATYP", "EDITID"}, "USERID = 'U1'"),
              QStringList({"이름1", "D2", "1", "A", "SECOND"}));
    update("new", "이름2");
    EXPECT_EQ(RIMUSERMT().SelectForLogin("U1", "OLD"), -1);
    EXPECT_EQ(RIMUSERMT().SelectForLogin("U1", "NEW"), 1);

    // The pattern keeps the columns whose names do not start with USETP. EDITID cannot be among
    // them, because it changes to THIRD below while this comparison must still hold.
    const QStringList others = dataColumns("IMUSERMT").filter(QRegularExpression("^(?!USETP)"));
    const QStringList before = row("QVSOCSD", "IMUSERMT", others, "USERID = 'U1'");
    G_UserId = "THIRD";
    // sampleRow fills the remaining columns with other texts, so a flag update that wrote too much
    // would change the row.
    RIMUSERMT().UpdateUseFlags(sampleRow<UserRow>(
        "not-written",
        {{"USERID", "U1"}, {"USETP1", "1"}, {"USETP2", "2"}, {"USETP3", "1"}, {"USETP4", "2"}, {"USETP5", "1"}}));
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", others, "USERID = 'U1'"), before);
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"USETP1", "USETP2", "USETP3", "USETP4", "USETP5", "EDITID"}, "USERID = 'U1'"),
              QStringList({"1", "2", "1", "2", "1", "THIRD"}));

    // An empty id deletes nothing and reports 0 rows here, unlike RIMUSEROT::Delete, which throws.
    EXPECT_EQ(RIMUSERMT().Delete(""), 0);
    EXPECT_EQ(RIMUSERMT().Delete("NONE"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMUSERMT"), 1);
    RIMUSERMT().Delete("U1");
    EXPECT_EQ(count("QVSOCSD", "IMUSERMT"), 0);
}

TEST_P(User, APasswordStoredAsTypedLogsInOnceAsTypedAndIsThenStoredAsItsHash)
{
    // Rows carried over from the earlier system, which kept passwords as typed.
    MasterTableTest::put("IMUSERMT", {{"USERID", "OLD"}, {"PASSWD", "abc  "}, {"USETYP", "Y"}, {"USERNM", "예전"}});
    MasterTableTest::put("IMUSERMT", {{"USERID", "NONE"}, {"USETYP", "Y"}});
    MasterTableTest::put("IMUSERMT", {{"USERID", "GONE"}, {"PASSWD", "abc"}, {"USETYP", "N"}});
    add("NEW", {{"PASSWD", "new"}});
    // Kept to show at the end that logins of other users leave a row that is already hashed as it
    // was.
    const QStringList hashed = row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'NEW'");
    auto stored = [&](const char* id) { return row("QVSOCSD", "IMUSERMT", {"PASSWD", "EDITID"}, QString("USERID = '%1'").arg(id)); };
    const QStringList untouched = stored("OLD");

    // The cases run in order against the same rows, so each depends on those before it. The fifth
    // succeeds because " ABC " and the stored "abc  " are equal once trimmed and folded; from then
    // on OLD holds a hash, and the later cases test that.
    const struct {
        const char* id;
        const char* password;
        int result;
        bool hashedAfter;  // OLD's password stored as its hash after the login
    } cases[] = {
        {"OLD", "abd", -1, false},  // a wrong password changes nothing
        {"OLD", "", -1, false},     {"NONE", "", -1, false}, {"GONE", "abc", -1, false},
        {"old", " ABC ", 1, true},  // the first login stores the hash
        {"OLD", "abc", 1, true},    // and the next verifies it
        {"OLD", "abd", -1, true},
    };
    for (const auto& c : cases) {
        RIMUSERMT r;
        EXPECT_EQ(r.SelectForLogin(c.id, c.password), c.result) << c.id << "/" << c.password;
        // OLD is read again after every case, including those of NONE and GONE, so a login that
        // touched another user's row would be noticed.
        const QStringList now = stored("OLD");
        if (!c.hashedAfter) {
            EXPECT_EQ(now, untouched) << c.id << "/" << c.password;
            continue;
        }
        EXPECT_TRUE(now[0].startsWith("$argon2id$")) << now[0].toStdString();
        EXPECT_TRUE(RIMUSERMT::VerifyPassword("abc", now[0]));
        EXPECT_EQ(now[1], untouched[1]);  // no edit of the user's row is recorded
        if (c.result > 0) {
            // After the login that converts the password, the object already holds the new hash,
            // not the clear text it read.
            EXPECT_EQ(QStringList({r.USERID, r.USERNM, r.PASSWD}), QStringList({"OLD", "예전", now[0]}));
        }
    }
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'NEW'"), hashed);
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'NONE'"), QStringList({""}));
    // GONE keeps its clear text even though the password was right, because a user no longer in
    // use is refused and a refused login stores nothing.
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'GONE'"), QStringList({"abc"}));
}

TEST_P(User, TwoLoginsAtOnceOfAPasswordStoredAsTypedBothLogIn)
{
    // Each round a user of its own, still stored as typed, logs in on two
    // workstations at the same moment: the one that stores the hash second finds
    // it there and verifies against it.
    const int rounds = 20;
    for (int i = 0; i < rounds; ++i)
        MasterTableTest::put("IMUSERMT", {{"USERID", QStringLiteral("R%1").arg(i)}, {"PASSWD", "clear"}, {"USETYP", "Y"}});
    // One list per workstation, filled in the order of the rounds, so entry i is the PASSWD that
    // login i left in its object.
    QStringList seen[2];
    // The salt would give the two logins different hashes for the same password. If each kept its
    // own, one object would hold a hash that is not in the table, so the login that stores second
    // has to take over what it finds there.
    const QStringList errors = inLockstep(2, rounds, [&](int w, int round) {
        RIMUSERMT r;
        const int n = r.SelectForLogin(QStringLiteral("R%1").arg(round), "clear");
        if (n != 1)
            throw std::runtime_error(QStringLiteral("R%1 on %2: %3").arg(round).arg(w).arg(n).toStdString());
        seen[w] << r.PASSWD.text();
    });
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    for (int i = 0; i < rounds; ++i) {
        const QString stored = row("QVSOCSD", "IMUSERMT", {"PASSWD"}, QStringLiteral("USERID = 'R%1'").arg(i)).value(0);
        EXPECT_TRUE(RIMUSERMT::VerifyPassword("clear", stored)) << i;
        // Both logins hold the hash that is stored.
        EXPECT_EQ(seen[0].value(i), stored) << i;
        EXPECT_EQ(seen[1].value(i), stored) << i;
    }
}

// QVUPDATE has no record class of its own in these tests: RIMUSERMT reads the version text into
// USERID, so after SelectVersion that field holds no user id. When there is no row the field keeps
// its old value.
TEST_P(User, VersionRowIsReadIntoTheFirstField)
{
    RIMUSERMT r;
    r.USERID.setText("kept");
    EXPECT_EQ(r.SelectVersion("SITE1"), -1);
    EXPECT_EQ(r.USERID.text(), "kept");
    // UpdateVersion does not create a missing row. It reports 0, and a caller then needs
    // InsertVersion.
    EXPECT_EQ(RIMUSERMT().UpdateVersion("SITE1", "10120901"), 0);
    EXPECT_EQ(count("QVSOCSD", "QVUPDATE"), 0);
    RIMUSERMT().InsertVersion("SITE1", "10120901");
    RIMUSERMT().InsertVersion("SITE2", "10110101");
    RIMUSERMT().UpdateVersion("SITE1", "10121001");
    ASSERT_EQ(r.SelectVersion("SITE1"), 1);
    EXPECT_EQ(r.USERID.text(), "10121001");
    EXPECT_TRUE(r.USERNM.isNull());
    EXPECT_EQ(count("QVSOCSD", "QVUPDATE"), 2);
}

// CopyUsers replaces the users of the target: OLD1 disappears, and U1 is copied although it is no
// longer in use. The hash has to travel unchanged, because hashing it again would make the
// password useless on the other side. EDITID is the exception to the exact copy and names the user
// who ran the exchange.
TEST_P(User, ExchangeReplacesTheTargetUsersWithEveryColumnAndTheHashUnchanged)
{
    dept("D1", "간호과");
    add("U1", {{"PASSWD", "one"}, {"USETYP", "N"}, {"MEATYP", "A"}});
    add("U2", {{"PASSWD", "two"}});
    add("U3", {{"PASSWD", "three"}, {"DEPTCD", "D9"}});  // no department: not copied
    dept("D1", "현장", "QVSOCSC");
    put("OLD1", "예전", "D1", "Y", "QVSOCSC");
    G_DbName = "QVSOCS";
    G_UserId = "EXCHANGER";

    EXPECT_EQ(RIMUSEROT().CopyUsers("DO", "DN"), 2);
    EXPECT_EQ(column("QVSOCSC", "SELECT USERID FROM IMUSERMT ORDER BY USERID"), QStringList({"U1", "U2"}));
    // Comparing all data columns also covers a column added to the table later, which a
    // written-out list would miss.
    const QStringList cols = dataColumns("IMUSERMT");
    for (const char* id : {"U1", "U2"}) {
        const QString key = QStringLiteral("USERID = '%1'").arg(QLatin1String(id));
        EXPECT_EQ(row("QVSOCSC", "IMUSERMT", cols, key), row("QVSOCSD", "IMUSERMT", cols, key)) << id;
        EXPECT_EQ(row("QVSOCSC", "IMUSERMT", {"EDITID"}, key), QStringList({"EXCHANGER"}));
    }
    G_DbName = "QVSOCSC";  // a copy working on the field database logs in with the same password
    EXPECT_EQ(RIMUSERMT().SelectForLogin("u2", "two"), 1);

    G_DbName = "QVSOCS";
    // Without departments the source lists no users. The copy must then stop before it deletes, or
    // an empty source would wipe the target.
    exec("QVSOCSD", "DELETE FROM IMDEPTMT");
    EXPECT_EQ(RIMUSEROT().CopyUsers("DO", "DN"), 0);  // nothing listed: the target keeps its users
    EXPECT_EQ(count("QVSOCSC", "IMUSERMT"), 2);
}

TEST_P(User, AUserCopiedInClearIsStoredAsAHashAndLogsIn)
{
    dept("D1", "간호과");
    MasterTableTest::put("IMUSERMT", {{"USERID", "CLEAR"}, {"PASSWD", "secret"}, {"DEPTCD", "D1"}, {"USETYP", "Y"}});
    // The target needs the department as well, because the second copy below runs in the other
    // direction and lists users from here.
    dept("D1", "현장", "QVSOCSC");
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMUSEROT().CopyUsers("DO", "DN"), 1);
    const QString stored = row("QVSOCSC", "IMUSERMT", {"PASSWD"}, "USERID = 'CLEAR'").value(0);
    EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
    G_DbName = "QVSOCSC";
    EXPECT_EQ(RIMUSERMT().SelectForLogin("clear", "SECRET"), 1);
    // One copied again keeps the hash it has.
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMUSEROT().CopyUsers("DN", "DO"), 1);
    EXPECT_EQ(row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'CLEAR'").value(0), stored);
}

TEST_P(User, AFailedExchangeLeavesTheTargetUsersAsTheyWere)
{
    // A target that refuses a user without a name.
    QString ddl = db::Schema::find("IMUSERMT")->createStatement(engine());
    // Inserts NOT NULL at the end of the USERNM definition and leaves the rest of the statement
    // alone. The check that follows guards against a pattern that no longer matches, in which case
    // the table would accept the nameless user and the test would prove nothing.
    ddl.replace(QRegularExpression("(\n  USERNM [^,]*),"), "\\1 NOT NULL,");
    ASSERT_TRUE(ddl.contains(QRegularExpression("USERNM [^,]* NOT NULL"))) << ddl.toStdString();
    exec("QVSOCSC", "DROP TABLE IMUSERMT");
    exec("QVSOCSC", ddl);
    put("OLD1", "하나", "D1", "Y", "QVSOCSC");
    put("OLD2", "둘", "D1", "Y", "QVSOCSC");
    dept("D1", "간호과");
    add("U1", {{"PASSWD", "one"}});
    add("U2", {{"PASSWD", "two"}, {"USERNM", ""}});
    // In the catch block this is split at "$". The first two parts, the algorithm name and the one
    // after it, are skipped as harmless. Of each remaining part the first 12 characters are
    // searched for, so a value that the server cut short is found too.
    const QString hash = row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'U2'").value(0);
    G_DbName = "QVSOCS";
    try {
        RIMUSEROT().CopyUsers("DO", "DN");
        ADD_FAILURE() << "the copy went through";
    } catch (const db::DbError& e) {
        // The server may quote the failing row; no part of the hash may reach the message.
        for (const QString& part : hash.split('$', Qt::SkipEmptyParts).mid(2))
            EXPECT_FALSE(e.message().contains(part.left(12))) << e.message().toStdString();
    }
    // Both old users are still there, so removing them and writing the new ones must succeed or
    // fail as one unit.
    EXPECT_EQ(column("QVSOCSC", "SELECT USERID FROM IMUSERMT ORDER BY USERID"), QStringList({"OLD1", "OLD2"}));
}

TEST_P(User, ExchangeCopyReadsAndDeletesOneUser)
{
    add("U1", {{"PASSWD", "one"}, {"MEATYP", "A"}});
    put("U2", "둘", "D1", "Y");
    G_DbName = "QVSOCS";
    RIMUSEROT o;
    ASSERT_EQ(o.SelectByKey("U1", "DO"), 1);
    EXPECT_EQ(QStringList({o.PASSWD.text()}), row("QVSOCSD", "IMUSERMT", {"PASSWD"}, "USERID = 'U1'"));
    EXPECT_EQ(o.MEATYP.text(), "A");
    // The expected row is built again from the same sample values; PASSWD is taken from the object
    // because the salted hash cannot be computed a second time.
    UserRow written = userRow("U1", {{"PASSWD", o.PASSWD.text()}, {"MEATYP", "A"}});
    EXPECT_EQ(o.row(), written);  // every column as inserted, the hash in PASSWD
    EXPECT_EQ(RIMUSEROT().SelectByKey("U1", "DN"), -1);
    EXPECT_THROW(RIMUSEROT().Delete("", "DO"), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMUSERMT"), 2);
    RIMUSEROT().Delete("U1", "DO");
    EXPECT_EQ(column("QVSOCSD", "SELECT USERID FROM IMUSERMT"), QStringList({"U2"}));
}

TEST_P(User, ExchangeListsEveryUserADepartmentOrNotAndDeleteAllEmptiesOneSide)
{
    dept("D1", "간호과");
    put("U1", "나", "D1", "Y");
    put("U2", "가", "D9", "N");  // no department row
    put("F1", "현장", "D1", "Y", "QVSOCSC");
    put("F2", "현장둘", "D1", "Y", "QVSOCSC");
    G_DbName = "QVSOCS";
    RIMUSERMT all;
    // No department is required here and USETYP does not matter, so U2 with D9 and "N" is listed.
    // This list can therefore show users that CopyUsers leaves out.
    ASSERT_EQ(all.ListForExchange("DO"), 2);
    EXPECT_EQ(all.USERID.list(), QStringList({"U2", "U1"}));
    EXPECT_EQ(all.MEATYP[0], "B");
    EXPECT_TRUE(all.PASSWD.isNull());
    EXPECT_EQ(RIMUSERMT().ListForExchange("DN"), 2);

    // Two rows remain in QVSOCSD, which shows that the place code limits the deletion to one side.
    RIMUSEROT().DeleteAll("DN");
    EXPECT_EQ(count("QVSOCSC", "IMUSERMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMUSERMT"), 2);
    EXPECT_EQ(RIMUSERMT().ListForExchange("DN"), -1);
}

QVS_BOTH_ENGINES(User);
