/*
 * Tests the IMVIEWMT record class, which assigns a doctor and a user to a workplace. The fixture
 * prepares workplaces, doctor codes and users, because the lists join all three and drop an
 * assignment that lacks one. Tests then add assignments, list them by period or as pending, and
 * change or delete them by their five-part key. The final test needs no tables: it records the
 * generated SQL and compares how the two engines express an empty date.
 */
#include "platform/core/Settings.h"
#include "records/master/RIMVIEWMT.h"
#include "support/RecordingSession.h"
#include "WorkplaceFixture.h"

class ReviewAssignments : public WorkplaceTest {
protected:
    QStringList tables() const override { return {"IMVIEWMT", "IMCUSTMT", "IMOCODMT", "IMUSERMT"}; }
    void SetUp() override
    {
        WorkplaceTest::SetUp();
        // A skip raised in the base SetUp ends only that function, so without this check the lines
        // below would still try to write rows.
        if (IsSkipped())
            return;
        workplace("C1", "가 회사");
        workplace("C2", "나 회사");
        workplace("C3", "다 회사", "2");  // not type "1": never listed
        code("DOT", "D1", "김의사");
        code("DOT", "D2", "이의사");
        user("U1", "박간호");
        user("U2", "최간호");
    }
    // EXMSEQ is fixed at "1" and the end date equals the start, so two assignments differ in key
    // only by workplace, type, doctor or start date. An empty user or judged date is passed on as
    // given.
    static void assign(const QString& cust, const QString& type, const QString& doctor, const QString& start,
                       const QString& user, const QString& judged = {}, const QString& request = {})
    {
        RIMVIEWMT().Insert({.CUSTCD = cust,
                            .EXMTYP = type,
                            .EXMSEQ = "1",
                            .DOCTOR = doctor,
                            .STADAT = start,
                            .ENDDAT = start,
                            .USERID = user,
                            .JUGDAT = judged,
                            .EXEDAT = request,
                            .REMARK = "비고"});
    }
};

// Of the seven rows the first three remain. The others each fail one condition: the workplace
// type, the doctor's code row, the user, or the period.
TEST_P(ReviewAssignments, ListsJoinWorkplaceDoctorAndUserAndLeaveOutRowsWithoutThem)
{
    assign("C1", "A", "D1", "20240105", "U1");
    assign("C1", "B", "D1", "20240105", "U1");  // on site: a second row
    assign("C2", "A", "D2", "20240110", "U2");
    assign("C3", "A", "D1", "20240106", "U1");  // workplace only under type "2"
    assign("C1", "A", "D9", "20240107", "U1");  // doctor without a code row
    assign("C1", "A", "D1", "20240108", "");    // no user
    assign("C1", "A", "D1", "20240201", "U1");  // outside the range
    RIMVIEWMT r;
    ASSERT_EQ(r.ListByPeriod("20240105", "20240131", "", "", "STA", "A"), 3);
    EXPECT_EQ(r.STADAT.list(), QStringList({"20240105", "20240105", "20240110"}));
    EXPECT_EQ(r.EXMTYP.list(), QStringList({"A", "B", "A"}));
    EXPECT_EQ(r.CUSTNM[2], "나 회사");
    EXPECT_EQ(r.DOCTNM[2], "이의사");
    EXPECT_EQ(r.USERNM[2], "최간호");
    EXPECT_EQ(r.REMARK[0], "비고");
    // Empty workplace and doctor codes set no limit. Given one, C2 leaves one of the three rows
    // and D1 leaves two.
    EXPECT_EQ(r.ListByPeriod("20240105", "20240131", "C2", "", "", ""), 1);
    EXPECT_EQ(r.ListByPeriod("20240105", "20240131", "", "D1", "", ""), 2);
    EXPECT_EQ(RIMVIEWMT().ListByPeriod("20240301", "20240331", "", "", "", ""), -1);
}

// The fifth argument picks the sort column and the sixth its direction. The start dates are
// inserted out of order and do not follow EXEDAT, so a selector that was ignored would give a
// different sequence.
TEST_P(ReviewAssignments, SortSelectorsAndDirection)
{
    assign("C1", "A", "D1", "20240105", "U2", "", "20240120");
    assign("C1", "A", "D1", "20240103", "U2", "", "20240110");
    assign("C2", "A", "D2", "20240104", "U1", "", "20240125");
    RIMVIEWMT r;
    ASSERT_EQ(r.ListByPeriod("20240101", "20240131", "", "", "DOC", "D"), 3);
    EXPECT_EQ(r.DOCTNM.list(), QStringList({"이의사", "김의사", "김의사"}));
    // "D" reverses the doctor names only; the two rows of 김의사 still run upwards by start date,
    // 20240103 before 20240105.
    EXPECT_EQ(r.STADAT.list(), QStringList({"20240104", "20240103", "20240105"}));
    ASSERT_EQ(r.ListByPeriod("20240101", "20240131", "", "", "EXE", "D"), 3);
    EXPECT_EQ(r.EXEDAT.list(), QStringList({"20240125", "20240120", "20240110"}));
    ASSERT_EQ(r.ListByPeriod("20240101", "20240131", "", "", "CST", "A"), 3);
    EXPECT_EQ(r.CUSTNM.list(), QStringList({"가 회사", "가 회사", "나 회사"}));
    EXPECT_EQ(r.STADAT.list(), QStringList({"20240103", "20240105", "20240104"}));
    ASSERT_EQ(r.ListByPeriod("20240101", "20240131", "", "", "USE", "A"), 3);
    // Both rows of 최간호 tie here, and their order is left open.
    EXPECT_EQ(r.USERNM.list(), QStringList({"박간호", "최간호", "최간호"}));
}

// The last argument decides what the second one means. With "DOT" it is a doctor, and rows with a
// JUGDAT are left out; with anything else tried here it is a user, and judged rows stay in. That
// gives 1 row for D1 and 3 for U1.
TEST_P(ReviewAssignments, PendingListsTheDoctorsUnjudgedOrTheUsersAll)
{
    assign("C1", "A", "D1", "20240105", "U1");
    assign("C2", "A", "D1", "20240103", "U1", "20240110");
    assign("C1", "B", "D2", "20240104", "U1");
    RIMVIEWMT r;
    ASSERT_EQ(r.ListPending("", "D1", "DOT"), 1);
    EXPECT_EQ(r.CUSTCD[0], "C1");
    ASSERT_EQ(r.ListPending("", "U1", ""), 3);
    EXPECT_EQ(r.STADAT.list(), QStringList({"20240103", "20240104", "20240105"}));
    EXPECT_EQ(r.ListPending("C2", "U1", ""), 1);
    EXPECT_EQ(RIMVIEWMT().ListPending("", "D1", "doc"), -1);  // not the mode: D1 as a user

    // Judging it takes it off the doctor's list; emptying the date puts it back.
    RIMVIEWMT().Update({.CUSTCD = "C1",
                        .EXMTYP = "A",
                        .EXMSEQ = "1",
                        .DOCTOR = "D1",
                        .STADAT = "20240105",
                        .ENDDAT = "20240105",
                        .USERID = "U1",
                        .JUGDAT = "20240120"});
    EXPECT_EQ(RIMVIEWMT().ListPending("", "D1", "DOT"), -1);
    // JUGDAT is not given, and Update writes it as empty instead of keeping 20240120, so a caller
    // must pass the date again to preserve it.
    RIMVIEWMT().Update({.CUSTCD = "C1",
                        .EXMTYP = "A",
                        .EXMSEQ = "1",
                        .DOCTOR = "D1",
                        .STADAT = "20240105",
                        .ENDDAT = "20240105",
                        .USERID = "U1"});
    EXPECT_EQ(RIMVIEWMT().ListPending("", "D1", "DOT"), 1);
}

// The row passed to Update holds the new values, and the optional arguments after it name the key
// the row has now. Without them the new values serve as the key too, so a changed doctor or start
// date finds no row and the update silently does nothing.
TEST_P(ReviewAssignments, UpdateWithTheSelectedKeyMovesTheRowTheScreenChanged)
{
    assign("C1", "A", "D1", "20240105", "U1");
    assign("C1", "A", "D2", "20240110", "U1");
    // Without the selected key a changed doctor matches nothing.
    RIMVIEWMT().Update({.CUSTCD = "C1",
                        .EXMTYP = "A",
                        .EXMSEQ = "1",
                        .DOCTOR = "D2",
                        .STADAT = "20240105",
                        .ENDDAT = "20240106",
                        .USERID = "U2",
                        .REMARK = "x"});
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMVIEWMT ORDER BY STADAT"), QStringList({"비고", "비고"}));

    RIMVIEWMT().Update({.CUSTCD = "C1",
                        .EXMTYP = "A",
                        .EXMSEQ = "1",
                        .DOCTOR = "D2",
                        .STADAT = "20240106",
                        .ENDDAT = "20240107",
                        .DOCTO2 = "D1",
                        .USERID = "U2",
                        .REMARK = "옮김"},
                       "C1", "A", "1", "D1", "20240105");
    // Ordering by start date puts the moved row first, and the second result row shows that the
    // other assignment was not touched. Cells are addressed as column, then row.
    const auto rs = select("QVSOCSD",
                           "SELECT DOCTOR, STADAT, ENDDAT, DOCTO2, USERID, REMARK FROM IMVIEWMT "
                           "ORDER BY STADAT");
    ASSERT_EQ(rs.rows, 2);
    EXPECT_EQ(rs.at(0, 0), "D2");
    EXPECT_EQ(rs.at(1, 0), "20240106");
    EXPECT_EQ(rs.at(2, 0), "20240107");
    EXPECT_EQ(rs.at(3, 0), "D1");
    EXPECT_EQ(rs.at(4, 0), "U2");
    EXPECT_EQ(rs.at(5, 0), "옮김");
    EXPECT_EQ(rs.at(1, 1), "20240110");

    // A new key that another assignment holds is refused and nothing changes.
    EXPECT_THROW(RIMVIEWMT().Update({.CUSTCD = "C1",
                                     .EXMTYP = "A",
                                     .EXMSEQ = "1",
                                     .DOCTOR = "D2",
                                     .STADAT = "20240110",
                                     .USERID = "U1",
                                     .REMARK = "충돌"},
                                    "", "", "", "", "20240106"),
                 db::DbError);
    // The refused call gave just the old start date. The empty key parts fall back to the values
    // in the new row, so it did find C1, A, 1, D2, 20240106 and failed on moving it to 20240110.
    EXPECT_EQ(column("QVSOCSD", "SELECT STADAT FROM IMVIEWMT ORDER BY STADAT"), QStringList({"20240106", "20240110"}));

    RIMVIEWMT().Delete("C1", "A", "1", "D2", "20240106");
    EXPECT_EQ(count("QVSOCSD", "IMVIEWMT"), 1);
    // Set after the checks above, which read QVSOCSD; from here "DN" leads to QVSOCSC.
    G_DbName = "QVSOCS";
    RIMVIEWMT().Insert(
        {.CUSTCD = "C1", .EXMTYP = "A", .EXMSEQ = "1", .DOCTOR = "D1", .STADAT = "20240105", .USERID = "U1"}, "DN");
    EXPECT_EQ(count("QVSOCSC", "IMVIEWMT"), 1);
    RIMVIEWMT().Delete("C1", "A", "1", "D1", "20240105", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMVIEWMT"), 0);
}

QVS_BOTH_ENGINES(ReviewAssignments);

// Oracle stores an empty text as null, so a comparison with '' would match no row there, while the
// other engine keeps the empty text and needs that comparison. The result of ListPending is
// ignored because only the recorded statement counts.
TEST(ReviewAssignmentsRendering, UnjudgedTestIsNullOnTheServerAndEmptyTextOnTheFieldDatabase)
{
    resetTestSettings();
    auto log = recordStatements(db::Engine::Oracle);
    RIMVIEWMT().ListPending("", "D1", "DOT");
    EXPECT_TRUE(log->last().sql.contains("A.JUGDAT IS NULL"));
    // A second recording for the other engine; log now points to it, so last() cannot return the
    // Oracle statement.
    log = recordStatements(db::Engine::TSql);
    RIMVIEWMT().ListPending("", "D1", "DOT");
    EXPECT_TRUE(log->last().sql.contains("A.JUGDAT = ''"));
    // Clears the database registry, which is shared, so the recording session does not stay behind
    // for tests that run later.
    db::Databases::clear();
}
