// The claim statement: the written claim files of a claim, its totals and page.
#include "ClaimUnitData.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"
#include "screens/claims/ClaimStatement.h"

using namespace insclaim;

// Names a file for both units and makes the second one large, so that the expected figures need
// thousands separators. The tests read the Statement that loadStatement returns; one goes on to
// lay it out as a page.
class ClaimStatementTest : public ClaimUnitData {
protected:
    void SetUp() override
    {
        ClaimUnitData::SetUp();
        if (!ready())
            return;
        // This reaches the units present now. A unit that a test adds later has no file name until
        // the test sets one, as the oral claim does.
        exec("QVSOCSD", "UPDATE IMREQUET SET FILENM = 'F' || URQNUM");
        // The claim's head row keeps its 35000 and 2, so the expected totals must come from the
        // units: 20,000 + 1,234,567 = 1,254,567 and 1 + 1000 = 1,001.
        exec("QVSOCSD", "UPDATE IMREQUET SET REQAMT = 1234567, REQCNT = '1000' WHERE URQNUM = '25033102'");
    }
};

TEST_P(ClaimStatementTest, TheWrittenFilesWithTheirFiguresPeriodAndTotals)
{
    // The claim is dated 20250331, the last day asked for, so the end of the period has to be
    // inclusive.
    const Statement s = loadStatement(familyOf(Kind::General), kUnitClaim, "20250301", "20250331", "");
    ASSERT_TRUE(s.message.isEmpty()) << s.message.toStdString();
    ASSERT_EQ(s.rows.size(), 2u);
    const StatementRow& r = s.rows[1];
    EXPECT_EQ(QStringList({r.number, r.kindName, r.claimDate, r.amount, r.count, r.fileName, r.period}),
              QStringList({"2", "일반", "2025-03-31", "1,234,567", "1,000", "F25033102", "2025-03-05 ~ 2025-03-05"}));
    EXPECT_EQ(s.totalCount, "1,001");
    EXPECT_EQ(s.totalAmount, "1,254,567");
    EXPECT_EQ(s.institutionLine, "한빛병원 산업보건센터");
    // A name that already ends so is not doubled.
    exec("QVSOCSD", "UPDATE IMOCODMT SET DTLNME = '새봄산업보건센터' WHERE GRPCOD = 'HOS' AND DTLCOD = 'H01'");
    // The head row is of group 1, not a cancer claim. That does not matter here, because the
    // institution line comes from the HOS code row.
    EXPECT_EQ(loadStatement(familyOf(Kind::Cancer), kUnitClaim, "20250301", "20250331", "").institutionLine,
              "새봄산업보건센터");
}

TEST_P(ClaimStatementTest, WhatIsNotListed)
{
    struct Case {
        const char* name;
        const char* update;
        QString from;
        size_t rows;
    };
    // The updates are not undone between cases, so their order counts. The last case starts at
    // 20250301 again, which brings the claim date back into the period; 25033102, still listed
    // after the first case, can then drop out only through DELDAT.
    const std::vector<Case> cases = {
        {"a unit without a file", "UPDATE IMREQUET SET FILENM = '' WHERE URQNUM = '25033101'", "20250301", 1},
        {"a claim date outside the period", "", "20250401", 0},
        {"a cancelled claim", "UPDATE IMREQUMT SET DELDAT = '20250401'", "20250301", 0},
    };
    for (const Case& c : cases) {
        if (*c.update)
            exec("QVSOCSD", c.update);
        const Statement s = loadStatement(familyOf(Kind::General), kUnitClaim, c.from, "20250430", "");
        EXPECT_EQ(s.rows.size(), c.rows) << c.name;
        if (c.rows == 0) {
            EXPECT_EQ(s.totalAmount, "0") << c.name;
        }
    }
}

// One unreadable count empties the whole statement, the sound unit 25033102 included, and the
// message names the unit to correct.
TEST_P(ClaimStatementTest, ACountThatIsNoWholeNumberPrintsNothing)
{
    exec("QVSOCSD", "UPDATE IMREQUET SET REQCNT = '1명' WHERE URQNUM = '25033101'");
    const Statement s = loadStatement(familyOf(Kind::General), kUnitClaim, "20250301", "20250331", "");
    EXPECT_TRUE(s.rows.empty());
    EXPECT_TRUE(s.message.contains("25033101")) << s.message.toStdString();
}

// The oral claim takes its period from its own column.
TEST_P(ClaimStatementTest, TheOralClaimsPeriodComesFromItsOwnVisits)
{
    // Claim number and unit number are the same as the general claim's; the group "5" is what
    // tells the two apart.
    put("IMREQUMT", {{"REQGRP", "5"}, {"REQNUM", kUnitClaim}, {"REQDAT", "20250331"}, {"TRQAMT", "0"}});
    unit("5", "25033101", "7000", "1", QString());
    exec("QVSOCSD", "UPDATE IMREQUET SET FILENM = 'ORAL' WHERE REQKND = '5'");
    // P1 and P2 carry the same claim number in URQNUM. A period read through that column would not
    // give P4's 2025-03-06, which is stamped in TRQNUM.
    exec("QVSOCSD", "UPDATE IMRESVMT SET TRQNUM = '" + kUnitClaim + "', ORDDAT = '20250306' WHERE PATNUM = 'P4'");
    const Statement s = loadStatement(familyOf(Kind::Oral), kUnitClaim, "20250301", "20250331", "");
    ASSERT_EQ(s.rows.size(), 1u);
    EXPECT_EQ(s.rows[0].period, "2025-03-06 ~ 2025-03-06");
    EXPECT_EQ(s.rows[0].kindName, "구강검진");
}

// The claim run stamps a general claim with its claim kind "1", which is no
// checkup kind code: the column still names the checkup.
TEST_P(ClaimStatementTest, AClaimStampedWithItsClaimKindNamesItsCheckup)
{
    // With EXMKND "01" the first test gets 일반, the name in the KND code row; here the column has
    // to read 일반검진 instead.
    exec("QVSOCSD", "UPDATE IMREQUMT SET EXMKND = '1'");
    const Statement s = loadStatement(familyOf(Kind::General), kUnitClaim, "20250301", "20250331", "");
    ASSERT_EQ(s.rows.size(), 2u);
    EXPECT_EQ(s.rows[0].kindName, "일반검진");
    EXPECT_EQ(s.rows[1].kindName, "일반검진");
}

TEST_P(ClaimStatementTest, ThePageShowsEveryRowAndTheTotals)
{
    const Statement s = loadStatement(familyOf(Kind::General), kUnitClaim, "20250301", "20250331", "");
    std::unique_ptr<report::Form> form = makeClaimStatement(s);
    const report::Document doc = report::layout(*form);
    ASSERT_EQ(doc.pageCount(), 1);
    const report::Page& page = doc.pages[0];
    EXPECT_EQ(page.first("ql_title")->lines, QStringList({" 공 단 청 구 내 역 서 "}));
    // Gives one string for each item of that name on the page: a row column yields as many as
    // there are rows, a total just one.
    const auto texts = [&page](const char* name) {
        QStringList out;
        for (const report::Item* i : page.find(name))
            out << i->lines.join(u'\n');
        return out;
    };
    EXPECT_EQ(texts("ql_seqnum"), QStringList({"1", "2"}));
    EXPECT_EQ(texts("ql_custnm"), QStringList({"2025-03-05 ~ 2025-03-05 ", "2025-03-05 ~ 2025-03-05 "}));
    EXPECT_EQ(texts("ql_reqamt"), QStringList({"20,000", "1,234,567"}));
    EXPECT_EQ(texts("ql_filenm"), QStringList({"F25033101", "F25033102"}));
    EXPECT_EQ(page.find("ql_rowlin").size(), 1);  // no line under the last row
    EXPECT_EQ(texts("ql_totcnt"), QStringList({"1,001"}));
    EXPECT_EQ(texts("ql_totamt"), QStringList({"1,254,567"}));
    EXPECT_EQ(texts("ql_hosnme"), QStringList({"한빛병원 산업보건센터"}));
    EXPECT_EQ(texts("QRSysData1"), QStringList({"-  1  -"}));

    // Nothing listed: the page still prints, with totals of 0.
    const report::Document empty = report::layout(*makeClaimStatement(Statement{}));
    // The form was a temporary and is already gone here, so a laid out document has to stand
    // without its form.
    ASSERT_EQ(empty.pageCount(), 1);
    EXPECT_TRUE(empty.pages[0].find("ql_seqnum").isEmpty());
    EXPECT_EQ(empty.pages[0].first("ql_totamt")->lines, QStringList({"0"}));
}

QVS_BOTH_ENGINES(ClaimStatementTest);
