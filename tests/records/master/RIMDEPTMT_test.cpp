/*
 * Checks a department table's list filters, writers and choice of database by calling the record
 * class and reading the rows back, partly through the class and partly with direct queries. The
 * fixture names the table, and its helper inserts rows in which code, name, kind and use vary
 * while the other fields stay fixed. The writer test is one running story: later counts depend on
 * the earlier updates and deletes, and on the moment when the global database name changes.
 */
#include "MasterTableFixture.h"
#include "platform/core/Settings.h"
#include "records/master/RIMDEPTMT.h"

class Department : public MasterTableTest {
protected:
    QStringList tables() const override { return {"IMDEPTMT"}; }
    static void add(const QString& code, const QString& name, const QString& kind, const QString& use,
                    const QString& place = {})
    {
        // The list test compares these constants field by field for O01, so a changed value here
        // must be changed there too.
        RIMDEPTMT().Insert({.DEPTCD = code,
                            .DEPTNM = name,
                            .TELSNO = "02-1",
                            .FAXSNO = "02-2",
                            .DEPTYP = kind,
                            .USETYP = use,
                            .WOKTYP = "1",
                            .WOKTIM = "8",
                            .NOXTIM = "8"},
                           place);
    }
};

TEST_P(Department, ListsFilterByKindAndUseAndMatchAnywhere)
{
    // M02 goes in before M01 with the same name. The lists expect M01 first, which shows that code
    // breaks ties in name order rather than the order of insertion.
    add("M02", "내과", "M", "Y");
    add("M01", "내과", "M", "N");
    add("O01", "원무과", "O", "Y");
    add("X01", "가정의학과", "M", "Y");
    struct Case {
        bool used;  // ListByNameOrCode, else ListByType
        QString first, kind;
        QStringList expected;
    };
    // M01 has use "N", so ListByType returns it and ListByNameOrCode drops it, even when its code
    // is given. "0" with kind "M" matches inside the codes X01 and M02, while "무" matches inside
    // the name of O01.
    const std::vector<Case> cases = {
        {false, "", "", {"X01", "M01", "M02", "O01"}},
        {false, "", "M", {"X01", "M01", "M02"}},
        {false, "M01", "", {"M01"}},
        {true, "", "", {"X01", "M02", "O01"}},
        {true, "0", "M", {"X01", "M02"}},
        {true, "무", "", {"O01"}},
        {true, "M01", "", {}},
    };
    for (const Case& c : cases) {
        RIMDEPTMT r;
        const int n = c.used ? r.ListByNameOrCode(c.first, c.kind) : r.ListByType(c.first, c.kind);
        // A list without rows reports -1, not 0.
        EXPECT_EQ(n, c.expected.isEmpty() ? -1 : int(c.expected.size())) << c.first.toStdString();
        EXPECT_EQ(r.DEPTCD.list(), c.expected) << c.used << " " << c.first.toStdString() << "/" << c.kind.toStdString();
    }
    RIMDEPTMT r;
    ASSERT_EQ(r.ListByType("O01", ""), 1);
    EXPECT_EQ(QStringList({r.DEPTNM, r.TELSNO, r.FAXSNO, r.DEPTYP, r.USETYP, r.WOKTYP, r.WOKTIM, r.NOXTIM}),
              QStringList({"원무과", "02-1", "02-2", "O", "Y", "1", "8", "8"}));
}

TEST_P(Department, WritersAddressOneDepartment)
{
    add("M01", "내과", "M", "Y");
    add("M02", "외과", "M", "Y");
    // Puts a known editor on both rows, so that M01 can show the new stamp and M02 can show that
    // it was left alone.
    exec("QVSOCSD", "UPDATE IMDEPTMT SET EDITID = 'OLD'");
    G_UserId = "EDITOR";
    const IMDEPTMTRow changed = {.DEPTCD = "M01",
                                 .DEPTNM = "소화기내과",
                                 .TELSNO = "1",
                                 .FAXSNO = "2",
                                 .DEPTYP = "M",
                                 .USETYP = "N",
                                 .WOKTYP = "2",
                                 .WOKTIM = "12",
                                 .NOXTIM = "4"};
    RIMDEPTMT().Update(changed);
    RIMDEPTMT().Update({.DEPTCD = "M09", .DEPTNM = "x"});  // no row: nothing happens
    RIMDEPTMT r;
    ASSERT_EQ(r.SelectByKey("M01"), 1);
    EXPECT_EQ(QStringList({r.DEPTCD, r.DEPTNM, r.USETYP, r.WOKTIM}), QStringList({"M01", "소화기내과", "N", "12"}));
    EXPECT_EQ(r.row(), changed);
    const QStringList audit = row("QVSOCSD", "IMDEPTMT", {"EDTDAT", "EDITID", "EDITIP"}, "DEPTCD = 'M01'");
    EXPECT_TRUE(isStamp(audit[0])) << audit[0].toStdString();
    EXPECT_EQ(audit.mid(1), QStringList({"EDITOR", "10.1.2.3"}));
    EXPECT_EQ(row("QVSOCSD", "IMDEPTMT", {"EDITID"}, "DEPTCD = 'M02'"), QStringList({"OLD"}));
    EXPECT_EQ(count("QVSOCSD", "IMDEPTMT"), 2);

    // An empty code and an unknown one both return 0 and remove nothing.
    EXPECT_EQ(RIMDEPTMT().Delete(""), 0);
    EXPECT_EQ(RIMDEPTMT().Delete("M09"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMDEPTMT"), 2);
    RIMDEPTMT().Delete("M01");
    EXPECT_EQ(RIMDEPTMT().SelectByKey("M01"), -1);

    // With this database name, place "DN" leads to QVSOCSC. The delete has to pass the same place
    // to reach the row.
    G_DbName = "QVSOCS";
    add("F01", "현장", "O", "Y", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMDEPTMT"), 1);
    RIMDEPTMT().Delete("F01", "DN");
    EXPECT_EQ(count("QVSOCSC", "IMDEPTMT"), 0);
}

QVS_BOTH_ENGINES(Department);
