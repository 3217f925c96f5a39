/*
 * Exercises the examinee table IMPATBAT through RIMPATBAT: key reads, lists, full and partial
 * updates, key change and delete. Rows are built by examinee(), stored by add(), and read back
 * through the class or by direct SQL, so that columns the class leaves alone can be checked too.
 * RIMPATBOT fills the field database and copies whole rows between the two databases. Tests that
 * use the place "DN" set G_DbName to "QVSOCS" first.
 */
#include "MasterTableFixture.h"
#include "platform/core/Settings.h"
#include "platform/db/Errors.h"
#include "records/master/RIMPATBAT.h"
#include "support/Rows.h"
#include <functional>

namespace {

using PatientRow = IMPATBATRow;

// An examinee row: texts distinct by the last three digits, workplace H0001,
// pocket "2", then the given values.
PatientRow examinee(const QString& resno, ColumnTexts given = {})
{
    PatientRow r = sampleRow<PatientRow>(resno.right(3), {{"RESNO", resno}, {"CUSTCD", "H0001"}, {"POCKET", "2"}});
    // The given values are applied last and win over the defaults, so a test may replace the
    // workplace or pocket. For 8001011000002 the suffix is 002, which makes JIKJCD "jikjcd-002".
    return setColumns(r, given);
}

}  // namespace

class Examinee : public MasterTableTest {
protected:
    QStringList tables() const override { return {"IMPATBAT", "IMCUSTMT"}; }
    void SetUp() override
    {
        MasterTableTest::SetUp();
        if (IsSkipped())
            return;
        workplace("H0001", "1", "현재이름");
        // The same code stands under two types, so a join on CUSTCD alone returns an examinee of
        // H0002 twice. H0009, used in a later test, is not stored, so its examinee has no
        // workplace to join.
        workplace("H0002", "1", "둘째");
        workplace("H0002", "2", "둘째(2)");
    }
    static void workplace(const QString& code, const QString& type, const QString& name)
    {
        put("IMCUSTMT", {{"CUSTCD", code}, {"CUSTYP", type}, {"CUSTNM", name}});
    }
    static void add(const QString& resno, ColumnTexts given = {}) { RIMPATBAT().Insert(examinee(resno, given)); }
};

// Kind "1" looks in RESNO, "2" in PATNME, and "3" or an empty kind in PATNUM. The resident number
// 8001011000001 asked for with kind "3" therefore finds nothing, and a name held by two examinees
// returns 2. A failed read leaves the fields as they were.
TEST_P(Examinee, SelectByKeyLooksTheKeyUpInTheColumnOfItsKind)
{
    add("8001011000001", {{"PATNME", "홍길동"}, {"PATNUM", "00000001"}, {"POCKET", "2"}});
    add("8001011000002", {{"PATNME", "홍길동"}, {"PATNUM", "00000002"}});
    struct Case {
        QString key, kind;
        int result;
        QString resno;
    };
    const std::vector<Case> cases = {
        {"8001011000001", "1", 1, "8001011000001"}, {"00000002", "3", 1, "8001011000002"},
        {"00000002", "", 1, "8001011000002"},       {"홍길동", "2", 2, ""},
        {"8001011000009", "1", -1, "kept"},         {"", "1", -1, "kept"},
        {"8001011000001", "3", -1, "kept"},
    };
    for (const Case& c : cases) {
        RIMPATBAT r;
        r.RESNO.setText("kept");
        r.JIKJCD.setText("kept");
        r.POCKET.setText("kept");
        EXPECT_EQ(r.SelectByKey(c.key, c.kind), c.result) << c.key.toStdString() << "/" << c.kind.toStdString();
        if (!c.resno.isEmpty()) {
            EXPECT_EQ(r.RESNO.text(), c.resno);
        }
        // JIKJCD stays untouched even when a row is found: the key read does not load it, so a
        // caller cannot take its value from here.
        EXPECT_EQ(r.JIKJCD.text(), "kept");
        // The handbook choice is read, so a correction saved from it keeps it.
        if (c.result == 1 && c.resno == "8001011000001")
            EXPECT_EQ(r.POCKET.text(), "2");
        else if (c.result < 0) {
            EXPECT_EQ(r.POCKET.text(), "kept");
        }
        if (c.result > 0) {
            EXPECT_EQ(r.PROGCD.text(), "progcd-" + r.RESNO.text().right(3));
            EXPECT_EQ(r.CUSTNM.text(), "custnm-" + r.RESNO.text().right(3));  // the examinee's own copy
        }
    }
}

// The place picks the database: "DN" finds the row stored through RIMPATBOT, while the empty place
// and "DO" do not. This read also loads less than SelectByKey: PROGCD and POCKET, which the key
// read fills, keep their old contents here, as does JIKJCD.
TEST_P(Examinee, SelectByResidentNumberReadsTheSideThePlaceNames)
{
    add("8001011000001");
    G_DbName = "QVSOCS";
    RIMPATBOT().Insert({.RESNO = "8001011000002",
                        .PATNME = "현장",
                        .CUSTCD = "H0001",
                        .JIKJCD = "J1",
                        .PROGCD = "P1",
                        .USETYP = "Y",
                        .POCKET = "1"},
                       "DN");
    RIMPATBAT r;
    r.PROGCD.setText("kept");
    r.JIKJCD.setText("kept");
    r.POCKET.setText("kept");
    EXPECT_EQ(r.SelectByResidentNumber("8001011000002", ""), -1);
    ASSERT_EQ(r.SelectByResidentNumber("8001011000002", "DN"), 1);
    EXPECT_EQ(r.PATNME.text(), "현장");
    for (const db::Field* f : {&r.PROGCD, &r.JIKJCD, &r.POCKET})
        EXPECT_EQ(f->text(), "kept") << std::string(f->name().data());
    EXPECT_EQ(r.SelectByResidentNumber("8001011000002", "DO"), -1);
    EXPECT_EQ(r.SelectByResidentNumber("8001011000001", "DO"), 1);
}

// The search "12" matches the examinee ending in 001 by resident number, 002 by name and 003 by
// patient number. 005 is out of use and 006 names a workplace that is not stored, so both drop
// out. 003 counts twice through H0002, giving 1 + 1 + 2 = 4 rows, ordered by name.
TEST_P(Examinee, ListsJoinTheWorkplaceAndKeepOnlyExamineesInUse)
{
    add("8001011120001", {{"PATNME", "다"}, {"PATNUM", "00000005"}});  // "12" in the resident number
    add("8001011000002", {{"PATNME", "가12"}, {"PATNUM", "00000004"}});
    add("8001011000003", {{"PATNME", "가"}, {"PATNUM", "00001299"}, {"CUSTCD", "H0002"}, {"POCKET", "1"}});
    add("8001011000004", {{"PATNME", "나"}, {"PATNUM", "00000001"}});
    add("8001011000005", {{"PATNME", "가12"}, {"PATNUM", "00000003"}});
    add("8001011000006", {{"PATNME", "가12"}, {"PATNUM", "00000002"}, {"CUSTCD", "H0009"}});
    // Set by direct SQL because Insert stores 'Y' whatever it is given.
    exec("QVSOCSD", "UPDATE IMPATBAT SET USETYP = 'N' WHERE RESNO = '8001011000005'");

    RIMPATBAT r;
    ASSERT_EQ(r.ListByNameOrNumber("12", ""), 4);  // H0002 stands under two types
    EXPECT_EQ(r.PATNUM.list(), QStringList({"00001299", "00001299", "00000004", "00000005"}));
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"둘째", "둘째(2)", "현재이름", "현재이름"}));
    EXPECT_EQ(r.JIKJCD[2], "jikjcd-002");
    EXPECT_EQ(r.POCKET[0], "1");

    RIMPATBAT all;
    ASSERT_EQ(all.ListByNameOrNumber("", ""), 5);
    RIMPATBAT one;
    ASSERT_EQ(one.ListByNameOrNumber("", "H0001"), 3);
    EXPECT_EQ(one.PATNME.list(), QStringList({"가12", "나", "다"}));

    RIMPATBAT w;
    w.JIKJCD.setText("kept");
    w.PROGCD.setText("kept");
    // The second argument filters on POCKET, and an empty argument filters nothing. Only 003 has
    // pocket "1", and it comes twice; the three examinees in use at H0001 have pocket "2", so
    // asking there for "1" gives -1.
    ASSERT_EQ(w.ListByWorkplace("", "1"), 2);
    EXPECT_EQ(w.RESNO.list(), QStringList({"8001011000003", "8001011000003"}));
    EXPECT_EQ(w.JIKJCD.text(), "kept");
    EXPECT_EQ(w.PROGCD.text(), "kept");
    ASSERT_EQ(w.ListByWorkplace("H0001", ""), 3);
    EXPECT_EQ(w.ListByWorkplace("H0001", "1"), -1);
}

// PATNUM is text, so "9" is greater than "10"; numbers padded to one width, such as 00000009 and
// 00000010, compare as expected. An empty table still gives 1, with an empty PATNUM, so a caller
// has to look at the field and not at the result code to notice it.
TEST_P(Examinee, MaxPatientNumberComparesAsTextAndHonoursDNOnly)
{
    RIMPATBAT none;
    EXPECT_EQ(none.MaxPatientNumber(), 1);
    EXPECT_EQ(none.PATNUM.text(), "");
    add("8001011000001", {{"PATNUM", "10"}});
    add("8001011000002", {{"PATNUM", "9"}});
    G_DbName = "QVSOCS";
    RIMPATBOT().Insert({.RESNO = "8001011000003", .PATNUM = "99", .USETYP = "Y"}, "DN");
    for (const auto& [place, expected] :
         std::vector<std::pair<QString, QString>>{{"", "9"}, {"DO", "9"}, {"DN", "99"}}) {
        RIMPATBAT r;
        EXPECT_EQ(r.MaxPatientNumber(place), 1);
        EXPECT_EQ(r.PATNUM.text(), expected) << place.toStdString();
    }
}

// Insert overrides three values of the given row: USETYP becomes 'Y', and JIKGNM and JIKWNM become
// empty. Update sets USETYP to 'Y' as well, so it brings an examinee marked 'N' back into use, but
// it keeps the stored JIKGNM and entry stamps and puts the current user in EDITID.
TEST_P(Examinee, InsertAndUpdateStoreInUseAndStampTheAudit)
{
    G_UserId = "FIRST";
    add("8001011000001");
    const QStringList audit = {"USETYP", "JIKGNM", "JIKWNM", "ENTEID", "EDITID", "EDITIP"};
    EXPECT_EQ(row("QVSOCSD", "IMPATBAT", audit, "RESNO = '8001011000001'"),
              QStringList({"Y", "", "", "FIRST", "FIRST", "10.1.2.3"}));
    const QStringList stamps = row("QVSOCSD", "IMPATBAT", {"ENTDAT", "EDTDAT"}, "RESNO = '8001011000001'");
    EXPECT_TRUE(isStamp(stamps[0]) && isStamp(stamps[1])) << stamps.join("|").toStdString();
    RIMPATBOT stored;
    ASSERT_EQ(stored.SelectByKey("8001011000001", "DO"), 1);
    EXPECT_EQ(stored.row(), examinee("8001011000001", {{"JIKGNM", ""}, {"JIKWNM", ""}, {"USETYP", "Y"}}));

    exec("QVSOCSD", "UPDATE IMPATBAT SET USETYP = 'N', JIKGNM = 'g', ENTDAT = 'entry'");
    G_UserId = "SECOND";
    RIMPATBAT().Update(examinee("8001011000001", {{"PATNME", "새이름"}}));  // USETYP, JIKGNM and JIKWNM not taken
    RIMPATBAT().Update(examinee("8001011000009"));                          // no row: nothing happens
    EXPECT_EQ(row("QVSOCSD", "IMPATBAT", {"PATNME", "USETYP", "JIKGNM", "ENTDAT", "ENTEID", "EDITID"},
                  "RESNO = '8001011000001'"),
              QStringList({"새이름", "Y", "g", "entry", "FIRST", "SECOND"}));
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);

    // InsertIfMissing stores a new resident number as Insert does, and leaves a stored one as it is.
    EXPECT_EQ(RIMPATBAT().InsertIfMissing(examinee("8001011000001", {{"PATNME", "다른이름"}})), 0);
    EXPECT_EQ(RIMPATBAT().InsertIfMissing(examinee("8001011000002")), 1);
    EXPECT_EQ(column("QVSOCSD", "SELECT RESNO || '/' || PATNME || '/' || USETYP FROM IMPATBAT ORDER BY RESNO"),
              (QStringList{"8001011000001/새이름/Y", "8001011000002/" + examinee("8001011000002").PATNME + "/Y"}));
}

// Each case lists the columns its call may write. After the call the row is compared column by
// column: listed ones hold the new value, the edit stamps change only if stamps is true, and
// everything else, ENTDAT and ENTEID included, equals the value before.
TEST_P(Examinee, PartialUpdatesSetTheirColumnsOnly)
{
    const QString k = "8001011000001";
    struct Case {
        const char* name;
        QStringList cols;
        bool stamps;
        std::function<void(const PatientRow&)> call;
    };
    // InsuranceOnly passes an empty hire date to the same method as the case before it: the stored
    // IPSADT is then left alone instead of being cleared. UpdatePocket is the one call here that
    // writes no edit stamp.
    const std::vector<Case> cases = {
        {"InsuranceAndHireDate",
         {"INSUNO", "IPSADT"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateInsuranceAndHireDate(k, v.INSUNO, v.IPSADT); }},
        {"InsuranceOnly",
         {"INSUNO"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateInsuranceAndHireDate(k, v.INSUNO, ""); }},
        {"InsuranceAndEmployeeNo",
         {"INSUNO", "EMPNUM"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateInsuranceAndEmployeeNo(k, v.INSUNO, v.EMPNUM); }},
        {"Details",
         {"PATNME", "PATNUM", "SEXTYP", "PATTYP", "BITDAT", "INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2",
          "TELNO1", "TELNO2", "EMAIL",  "CUSTCD", "CUSTNM", "EMPNUM", "DEPTNM", "TELNO3", "TELNO4",
          "IPSADT", "JNIPDT", "JOBTYP", "PROGNM", "CLASS1", "CLASS2", "CLASS3", "POCKET"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateDetails(v); }},
        {"Workplace",
         {"CUSTCD", "CUSTNM"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateWorkplace(k, v.CUSTCD, v.CUSTNM); }},
        {"ContactDetails",
         {"INSUNO", "ZIPCOD", "ADDRS1", "ADDRS2", "TELNO1", "TELNO2", "EMPNUM", "DEPTNM", "IPSADT", "PROGNM"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateContactDetails(v); }},
        {"Pocket", {"POCKET"}, false, [&](const PatientRow& v) { RIMPATBAT().UpdatePocket(k, v.POCKET); }},
        {"JobDetails",
         {"JOBTYP", "DEPTNM", "IPSADT", "JNIPDT", "EMPNUM", "TELNO1", "JIKJCD", "PROGCD", "ZIPCOD", "ADDRS1", "ADDRS2",
          "TELNO2", "POCKET", "EMAIL"},
         true,
         [&](const PatientRow& v) { RIMPATBAT().UpdateJobDetails(v); }},
    };
    const QStringList all = dataColumns("IMPATBAT") + QStringList{"ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};
    for (const Case& c : cases) {
        exec("QVSOCSD", "DELETE FROM IMPATBAT");
        add(k);
        add("8001011000002");
        // Fixed old stamps, since a stamp written by add() and one written by the call might
        // otherwise carry the same time and user.
        exec("QVSOCSD", "UPDATE IMPATBAT SET EDTDAT = 'old', EDITID = 'OLD', EDITIP = 'old'");
        const QStringList before = row("QVSOCSD", "IMPATBAT", all, "RESNO = '" + k + "'");
        // Every column of the row holds a new value: only the operation's own may arrive.
        const PatientRow v = sampleRow<PatientRow>("n", {{"RESNO", k}});
        c.call(v);
        const QStringList after = row("QVSOCSD", "IMPATBAT", all, "RESNO = '" + k + "'");
        for (int i = 0; i < all.size(); ++i) {
            const QString& col = all[i];
            if (c.cols.contains(col))
                EXPECT_EQ(after[i], columnOf(v, col.toLatin1().constData())) << c.name;
            else if (col == "EDTDAT" || col == "EDITID" || col == "EDITIP")
                EXPECT_EQ(after[i] != before[i], c.stamps) << c.name << " " << col.toStdString();
            else
                EXPECT_EQ(after[i], before[i]) << c.name << " " << col.toStdString();
        }
        // The second examinee keeps its stamp, which shows that the call is limited to its own
        // resident number.
        EXPECT_EQ(row("QVSOCSD", "IMPATBAT", {"EDITID"}, "RESNO = '8001011000002'"), QStringList({"OLD"})) << c.name;
    }
}

// Only RESNO changes: PRESNO still holds the old number and the edit stamps stay, although
// G_UserId has changed. The row is looked up by PATNUM because its key is what moves.
TEST_P(Examinee, ResidentNumberChangeRewritesTheKeyAlone)
{
    add("8001011000001", {{"PATNUM", "00000007"}, {"PRESNO", "8001011000001"}});
    const QStringList cols = {"PATNUM", "PRESNO", "ENTDAT", "ENTEID", "EDTDAT", "EDITID", "EDITIP"};
    const QStringList before = row("QVSOCSD", "IMPATBAT", cols, "PATNUM = '00000007'");
    G_UserId = "OTHER";
    EXPECT_EQ(RIMPATBAT().UpdateResidentNumber("8001011000001", "9001012000002"), 0);
    EXPECT_EQ(row("QVSOCSD", "IMPATBAT", cols, "PATNUM = '00000007'"), before);
    EXPECT_EQ(RIMPATBAT().SelectByKey("8001011000001", "1"), -1);
    EXPECT_EQ(RIMPATBAT().SelectByKey("9001012000002", "1"), 1);
}

// An empty key throws and deletes nothing, while an unknown key returns 0 just as a successful
// delete does, so the result does not tell whether a row was removed.
TEST_P(Examinee, DeleteNeedsTheResidentNumber)
{
    add("8001011000001");
    add("8001011000002");
    EXPECT_THROW(RIMPATBAT().Delete(""), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 2);
    EXPECT_EQ(RIMPATBAT().Delete("8001011000009"), 0);
    EXPECT_EQ(RIMPATBAT().Delete("8001011000001"), 0);
    EXPECT_EQ(column("QVSOCSD", "SELECT RESNO FROM IMPATBAT"), QStringList({"8001011000002"}));
    G_DbName = "QVSOCS";
    EXPECT_EQ(RIMPATBAT().Delete("8001011000002", "DN"), 0);  // the field database has no such row
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 1);
    EXPECT_EQ(RIMPATBAT().Delete("8001011000002", "DO"), 0);  // "DO" is not honoured: the database name decides
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 0);
}

// RIMPATBOT writes the row as it was read: USETYP 'N', JIKGNM and JIKWNM arrive in the field
// database, where RIMPATBAT would store 'Y' and blanks. The audit is not copied but stamped with
// the current user, here EXCHANGER in both ENTEID and EDITID.
TEST_P(Examinee, ExchangeCopyMovesEveryColumn)
{
    add("8001011000001", {{"JIKJCD", "J7"}, {"PROGCD", "P7"}, {"CLASS3", "12"}, {"POCKET", "1"}});
    exec("QVSOCSD", "UPDATE IMPATBAT SET USETYP = 'N', JIKGNM = 'jg', JIKWNM = 'jw'");
    G_DbName = "QVSOCS";
    G_UserId = "EXCHANGER";
    const QStringList cols = dataColumns("IMPATBAT");
    const QString key = "RESNO = '8001011000001'";

    RIMPATBOT source;
    ASSERT_EQ(source.SelectByKey("8001011000001", "DO"), 1);
    EXPECT_EQ(RIMPATBOT().SelectByKey("8001011000001", "DN"), -1);
    RIMPATBOT().Insert(source.row(), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMPATBAT", cols, key), row("QVSOCSD", "IMPATBAT", cols, key));
    EXPECT_EQ(row("QVSOCSC", "IMPATBAT", {"USETYP", "ENTEID", "EDITID"}, key),
              QStringList({"N", "EXCHANGER", "EXCHANGER"}));

    // JIKJCD set to NULL checks that a value removed at the source also replaces the J7 copied
    // earlier.
    exec("QVSOCSD", "UPDATE IMPATBAT SET USETYP = 'Y', PRESNO = 'p2', POCKET = '2', JIKJCD = NULL, PATNME = 'x'");
    RIMPATBOT changed;
    ASSERT_EQ(changed.SelectByKey("8001011000001", "DO"), 1);
    ASSERT_EQ(RIMPATBOT().SelectByKey("8001011000001", "DN"), 1);
    RIMPATBOT().Update(changed.row(), "DN");
    EXPECT_EQ(row("QVSOCSC", "IMPATBAT", cols, key), row("QVSOCSD", "IMPATBAT", cols, key));
}


// The limit counts bytes, not characters: a Hangul syllable takes 2 here, so 103 of them need 206,
// while the 50 bytes of PATNME hold 25. message() speaks to the clerk in characters; detail()
// names the table, the column and the bytes.
TEST_P(Examinee, ANameWiderThanItsColumnIsRefusedInTheClerksWords)
{
    try {
        RIMPATBAT().Insert(examinee("8001011000001", {{"PATNME", QString(103, u'가')}}));
        ADD_FAILURE() << "written";
    } catch (const db::WidthError& e) {
        EXPECT_EQ(e.message(), "수진자명은 한글 25자까지 입력할 수 있습니다.");
        EXPECT_EQ(e.detail(), "IMPATBAT.PATNME holds at most 50 bytes; the value given has 206; nothing was written");
    }
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 0);
}

QVS_BOTH_ENGINES(Examinee);
