// The closing screen's claims tab and receipts-by-date tab offscreen on both
// engines: one tax invoice of workplace claims and one insurer claim unit, their
// visits and receipts, with a scripted hospital system.
#include "app/link/FakeHospitalLink.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/core/Settings.h"
#include "platform/grid/StringGrid.h"
#include "records/claims/LedgerReceipts.h"
#include "records/claims/RIMREQUET.h"
#include "screens/claims/ClaimRules.h"
#include "screens/claims/ClaimUnits.h"
#include "screens/exchange/ClosingRules.h"
#include "screens/exchange/TCLO010F1.h"
#include "support/DbFixture.h"
#include "support/ProgramDay.h"
#include "support/TwoWorkstations.h"
#include "support/Workbook.h"

#include <QApplication>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace closing;

namespace {

// Puts a small set of claims in the database, opens the real closing screen, presses its close or
// cancel button and then compares three things: the closing stamps in the tables, the calls that
// reached the scripted hospital system, and the words of the message box. The calls and messages
// pile up over a test, so a test clears them before the step it wants to look at. Opening two
// screens before pressing either gives the second an outdated list. The tests of simultaneous work
// leave the screen out and run CloseClaims and CloseDeposits directly, two workers at a time.
class ClosingClaimsScreen : public DbTest {
protected:
    // Besides the claims and receipts this names QVSPOSTQ, where a posting waits until the
    // hospital system has taken it.
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRECEMT", "IMMAGAMT", "IMMACAST", "IMMASUMT",
                "IMREQTMT", "IMREQTAT", "IMREQUET", "IMREQUFT", "IMREQUMT", "IMREQEMT", "IMREQUDT", "QVSPOSTQ",
                "IMEXAMMT", "QVSITEMT", "IMRESVPT", "IMPAKGMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        // When the engine is not ready nothing below may touch the database; each test body relies
        // on the rows put here.
        if (!ready())
            return;
        // With this site code a closing also posts to the hospital system. Tests that want the
        // stamps alone set another code.
        G_SiteCode = "vemar";
        // The script reads failOn and failKey at the time of each call, so a test can switch the
        // error on before a closing and off again before the next one.
        fake = his::FakeHospitalLink::install([this](const QString& code, const QStringList& p) {
            his::Backend::Reply r;
            // Both must match: the call's code, and the start of its first parameter, which in the
            // posting calls begins with the business number. An empty failOn matches none of the
            // named calls, so by default all of them succeed.
            if (code == QLatin1String(failOn) && p.value(0).startsWith(failKey)) {
                r.error = 1;
                r.errorName = "<UNDEFINED>";
            }
            return r;
        });
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한빛산업"}, {"SAUPNO", "1234567890"},
                         {"CSTCD2", "C1"}});
        // The corporation is a customer with its own business number, so the unit's postings can
        // be told from the invoice's by the 222-22-22222 they start with.
        put("IMCUSTMT", {{"CUSTCD", G_CorpCustCode}, {"CUSTYP", "1"}, {"CUSTNM", "공단"}, {"SAUPNO", "2222222222"},
                         {"CSTCD2", G_CorpCustCode}});
        // P1 claimed to the workplace, P2 to the insurer, P3 not claimed.
        visit("P1", "CRQNUM", kClaim);
        // The two kinds of claim mark a visit in different columns: CRQNUM for the workplace
        // claim, URQNUM for the insurer's. A closing has to find the visits of each through its
        // own column.
        visit("P2", "URQNUM", unitNumber());
        visit("P3", "URQNUM", "");
        // TAXNUM T1 ties this claim to the invoice put next, whose TAXNO2 is T1.
        put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", kClaim}, {"REQDAT", day()}, {"CUSTCD", "C1"},
                         {"REQAMT", "45000"}, {"TAXNUM", "T1"}});
        invoice(day(), "");
        invoice("20000104", "");  // outside the listed days: never touched
        // The insurer's unit of 100,000, with nothing received on it and not closed.
        put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", unitNumber()}, {"URQNUM", "00000001"}, {"REQAMT", "100000"},
                         {"REDAMT", "0"}, {"RECAMT", "0"}, {"FILENM", "F1"}, {"CUSTCD", G_CorpCustCode},
                         {"USETYP", "Y"}});
    }
    void TearDown() override
    {
        // The installed script holds a pointer to this fixture, so it has to go before the fixture
        // does.
        his::InstallBackend(nullptr);
        // A global, so a code left behind would carry over into whatever test runs next.
        G_SiteCode.clear();
        // Widgets marked for later deletion are destroyed now, while the database is still there,
        // not during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }

    static constexpr const char* kClaim = "R20000000001";
    static QString day() { return QDate::currentDate().toString("yyyyMMdd"); }
    // Built from the day like a claim number of today: on 10 March 2025 it would be 202503100001.
    static QString unitNumber() { return day() + "0001"; }
    static void visit(const char* patnum, const char* claimColumn, const QString& number)
    {
        // The second character of the patient number ends the resident number, so P1 to P4 get
        // four different ones. A patient number given here needs at least two characters.
        put("IMPATBAT", {{"PATNUM", patnum}, {"RESNO", QStringLiteral("800101123456") + QChar(patnum[1])}, {"PATNME", patnum}});
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                         {"EXMKND", "01"}, {"EXMSEQ", "1"}, {"ORDDAT", "20250310"}, {"STATUS", "B"},
                         {"CUSTCD", "C1"}, {"PKGAMT", "15000"}, {"CSTAMT", "15000"}});
        // The column name is spliced into the statement, since a column can't be bound as a
        // parameter; callers pass a fixed name. An empty number leaves the visit unclaimed.
        if (!number.isEmpty())
            exec("QVSOCSD", QStringLiteral("UPDATE IMRESVMT SET %1 = :N WHERE PATNUM = :P").arg(claimColumn),
                 {{"N", db::Value::fromText(number)}, {"P", db::Value::fromText(patnum)}});
    }
    // Two invoices of one test share the number 0001 and differ by their date. An empty magdat
    // leaves the invoice open.
    static void invoice(const QString& taxdat, const QString& magdat)
    {
        put("IMREQTMT", {{"TAXDAT", taxdat}, {"TAXNUM", "0001"}, {"SAUPNO", "1234567890"}, {"REQNUM", kClaim},
                         {"CUSTCD", "C1"}, {"REQAMT", "45000"}, {"TAXAMT", "45000"}, {"VATAMT", "0"},
                         {"RECAMT", "0"}, {"TAXNO2", "T1"}, {"REQGRP", "2"}, {"MAGDAT", magdat}});
    }
    // Closed invoice and unit with one receipt each, paid today.
    void receipts()
    {
        // The claims are stamped directly in the tables, not by a closing, so their visits stay
        // open. That lets a test see that a deposits closing leaves the visits alone.
        exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = '20261201' WHERE TAXDAT = :D", {{"D", db::Value::fromText(day())}});
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '20261201'");
        // 30,000 received of the invoice's 45,000 leaves 15,000.
        put("IMREQTAT", {{"TAXDAT", day()}, {"TAXNUM", "0001"}, {"RECNUM", "1"}, {"VATAMT", "0"},
                         {"RECAMT", "30000"}, {"MISAMT", "15000"}, {"RECDAT", day()}, {"RECTYP", "1"},
                         {"USETYP", "Y"}});
        // 60,000 received of the unit's 100,000 leaves 40,000.
        put("IMREQUFT", {{"REQKND", "1"}, {"REQNUM", unitNumber()}, {"URQNUM", "00000001"}, {"RECNUM", "1"},
                         {"VATAMT", "0"}, {"RECAMT", "60000"}, {"MISAMT", "40000"}, {"RECDAT", day()},
                         {"RECTYP", "1"}, {"USETYP", "Y"}});
    }
    // Gives each row as key:day:user in the order of the key, so one comparison covers the whole
    // table. An open row ends in two colons, as in P3::, and a closed one reads like
    // P1:20250310:TESTER.
    static QStringList stamps(const char* table, const char* key)
    {
        // Without COALESCE a null stamp would turn the whole joined text null and hide the key of
        // the open row.
        return column("QVSOCSD", QStringLiteral("SELECT %2 || ':' || COALESCE(MAGDAT, '') || ':' || "
                                                "COALESCE(MAGAID, '') FROM %1 ORDER BY %2")
                                     .arg(QLatin1String(table), QLatin1String(key)));
    }
    std::unique_ptr<TCLO010F1> open(int tab, bool closedToo = false)
    {
        std::unique_ptr<TCLO010F1> s(new TCLO010F1);
        s->show();
        // A cancel needs rows that are already closed, so the choice is changed and the list read
        // again before the tab is shown. Without it the screen keeps the list it filled when it
        // opened.
        if (closedToo) {
            s->findChild<QWidget*>("rg_mag_0")->setProperty("checked", true);
            s->bbt_SelectClick();
        }
        s->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(tab);
        return s;
    }
    // Goes through the button, so a disabled button would do nothing and the checks after it would
    // fail.
    void closeOn(TCLO010F1& s) { s.findChild<QPushButton*>("bbt_insert")->click(); }
    void cancelOn(TCLO010F1& s) { s.findChild<QPushButton*>("bbt_delete")->click(); }
    // The codes alone, in the order sent, for comparing the sequence of calls.
    QStringList sent() const
    {
        QStringList out;
        for (const auto& c : fake->calls)
            out << c.code;
        return out;
    }
    // The first parameter of each call with this code. For the postings that is the whole record,
    // its fields joined by bars.
    QStringList records(const char* code) const
    {
        QStringList out;
        for (const auto& c : fake->callsOf(code))
            out << c.params.value(0);
        return out;
    }
    // What stamps() shows after the key of a row closed today by the test user: append it to the
    // key.
    QString closed() const { return ":" + day() + ":TESTER"; }

    his::FakeHospitalLink* fake = nullptr;
    // Code of the call that is to answer with an error; empty means none.
    const char* failOn = "";
    QString failKey;
    // Declared before the sink that writes into it: members are destroyed in reverse order, so the
    // list outlives the sink.
    QStringList messages;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_;
};

TEST_P(ClosingClaimsScreen, ClaimsCloseStampsTheInvoiceTheUnitAndTheirVisitsAndPostsEachOnce)
{
    auto s = open(TCLO010F1::ClaimsTab);
    auto stale = open(TCLO010F1::ClaimsTab);  // a second workstation that listed the same rows
    // Were the button disabled, the click would pass silently and the test would look at a closing
    // that never ran.
    ASSERT_TRUE(s->findChild<QPushButton*>("bbt_insert")->isEnabled());
    closeOn(*s);

    // The invoice of 20000104 is in the same table but not in the list, and must come through
    // without a stamp.
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + closed()}));
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + closed()}));
    // P1 is stamped through the invoice and P2 through the unit; P3 belongs to no claim and stays
    // open.
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2" + closed(), "P3::"}));
    // Five calls for each row in this order, ending with the posting itself. Two rows give ten
    // calls, and the second row starts after the first is done.
    const QStringList perRow = {kCustomerNode, kRegister, kLastItem, kItemNode, kPostItem};
    EXPECT_EQ(sent(), perRow + perRow);
    // Invoice first (by its date), then the unit under the corporation's number.
    EXPECT_EQ(records(kRegister), QStringList({"123-45-67890||||||||", "222-22-22222||||||||"}));
    // The invoice goes out as M2 and the unit as M1, each with its full amount in the seventh
    // field: 45000 and 100000.
    EXPECT_EQ(records(kPostItem), QStringList({"123-45-67890|" + day() + "|M2|C|H|1|45000|||||||",
                                               "222-22-22222|" + day() + "|M1|C|H|1|100000|||||||"}));
    // Entry 1 is the second row's call, that of the unit, and carries the same day and M1 as its
    // posting.
    EXPECT_EQ(fake->callsOf(kLastItem)[1].params.mid(0, 6),
              QStringList({"222-22-22222", day(), "M1", "C", "H", ""}));
    EXPECT_EQ(messages.last(), QDate::currentDate().toString("yyyy-MM-dd") + " 마감 자료가 처리 되었습니다.!!!");

    // The stale list closes again: nothing changes and nothing is posted twice.
    fake->calls.clear();
    // This screen still shows both rows as open, so the closing has to look at the stored stamp
    // and not at its list.
    closeOn(*stale);
    EXPECT_TRUE(fake->calls.empty()) << sent().join(", ").toStdString();
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2" + closed(), "P3::"}));
}

TEST_P(ClosingClaimsScreen, ClaimsCancelClearsStampsAndPostsReversingItems)
{
    {
        auto s = open(TCLO010F1::ClaimsTab);
        // Closes first, on a screen of its own that is gone at the end of the block, so the cancel
        // below starts from a freshly opened one.
        closeOn(*s);
    }
    // A cash row of the next working day does not hold back the claims tab.
    put("IMMACAST", {{"MAGDAT", NextWorkingDay(QDate::currentDate()).toString("yyyyMMdd")}, {"EXMTYP", "A"},
                     {"CARAMT", "0"}, {"CAHAMT", "0"}, {"RECAMT", "0"}, {"BALAMT", "0"}});
    // Drops the calls of the first closing, so that what is counted below belongs to the cancel.
    fake->calls.clear();
    // Lists closed rows too; otherwise there would be nothing here to cancel.
    auto s = open(TCLO010F1::ClaimsTab, true);
    cancelOn(*s);
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + "::"}));
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + "::"}));
    // Reopening a claim takes the stamp off its visits as well, both the workplace's P1 and the
    // insurer's P2.
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1::", "P2::", "P3::"}));
    const QStringList perRow = {kCustomerNode, kRegister, kLastItem, kItemNode, kPostItem};
    EXPECT_EQ(sent(), perRow + perRow);
    // The same records as at the closing with the amount negative: -45000 and -100000 bring both
    // balances back to zero.
    EXPECT_EQ(records(kPostItem), QStringList({"123-45-67890|" + day() + "|M2|C|H|1|-45000|||||||",
                                               "222-22-22222|" + day() + "|M1|C|H|1|-100000|||||||"}));
    EXPECT_EQ(messages.last(), QDate::currentDate().toString("yyyy-MM-dd") + " 마감 자료가 취소 되었습니다.!!!");

    // Cancelling the reopened rows again reverses nothing more.
    fake->calls.clear();
    // The same screen once more, with the rows open by now: a second reversal would leave the
    // hospital's accounts short by the amounts.
    cancelOn(*s);
    EXPECT_TRUE(fake->calls.empty()) << sent().join(", ").toStdString();
}

TEST_P(ClosingClaimsScreen, ClaimsMErrorKeepsItsPostingUnsentAndSendsItOnceNextTime)
{
    // Refuses the last of the five calls, and only for the corporation, so the invoice's posting
    // goes through and the unit's does not.
    failOn = kPostItem;
    failKey = "222-22-22222";
    auto s = open(TCLO010F1::ClaimsTab);
    closeOn(*s);
    // Both are closed; the unit's posting was refused, is named and waits.
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + closed()}));
    // An error in posting does not undo the closing: the unit and its visit keep their stamps
    // while the posting waits.
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + closed()}));
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2" + closed(), "P3::"}));
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("병원 회계로 전송되지 않은 마감 자료")) << messages.last().toStdString();
    // The waiting posting is named by the unit's key, claim number and unit number joined by a
    // hyphen.
    EXPECT_TRUE(messages.last().contains(unitNumber() + "-00000001")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("An M <UNDEFINED> error occurred.")) << messages.last().toStdString();

    // With the hospital system answering again, the waiting posting is sent once.
    failOn = "";
    // Cleared so that the first closing's successful posting of the invoice does not count below.
    fake->calls.clear();
    auto again = open(TCLO010F1::ClaimsTab);
    // No claim is left to close at this point, yet the closing still sends what waits from before.
    closeOn(*again);
    // The unit alone, with its unchanged amount: the invoice was posted the first time and must
    // not go out again.
    EXPECT_EQ(records(kPostItem), QStringList({"222-22-22222|" + day() + "|M1|C|H|1|100000|||||||"}));
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2" + closed(), "P3::"}));
    fake->calls.clear();
    auto third = open(TCLO010F1::ClaimsTab);
    // The waiting posting counted as sent after one success, so a third closing makes no calls at
    // all.
    closeOn(*third);
    EXPECT_TRUE(fake->calls.empty()) << sent().join(", ").toStdString();
}

TEST_P(ClosingClaimsScreen, DepositsCloseStampsTheReceiptsAndPostsActions)
{
    // Also stamps the invoice and the unit, which must happen before the screen opens and reads
    // its list.
    receipts();
    auto s = open(TCLO010F1::DepositsTab);
    auto stale = open(TCLO010F1::DepositsTab);
    closeOn(*s);

    // The receipt gets today's day and the user. The stamp 20261201 on its invoice, checked below,
    // has no user because receipts() wrote it.
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + closed()}));
    EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({unitNumber() + closed()}));
    // Only the receipts: invoice, unit and visits keep their stamps.
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + ":20261201:"}));
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1::", "P2::", "P3::"}));
    // The first three calls are those of a claim; after them an action is posted in place of an
    // item, since a payment is booked against an item already there.
    const QStringList perRow = {kCustomerNode, kRegister, kLastItem, kActionNode, kPostAction};
    EXPECT_EQ(sent(), perRow + perRow);
    // The corporation's name sorts first.
    EXPECT_EQ(records(kPostAction),
              QStringList({"222-22-22222|" + day() + "|R1|C|H|1|" + day() + "|1|60000|0|||||||",
                           "123-45-67890|" + day() + "|R2|C|H|1|" + day() + "|1|30000|0|||||||"}));
    // Entry 1 is the second row, the invoice's receipt. Its node leads through item 1 to the
    // action of today.
    const auto action = fake->callsOf(kActionNode)[1].params;
    EXPECT_EQ(action.mid(0, 9), QStringList({"123-45-67890", day(), "R2", "C", "H", "1", "ACT", day(), "1"}));

    fake->calls.clear();
    // Both receipts were closed by the first screen, so this outdated list has nothing to write
    // and nothing to send.
    closeOn(*stale);
    EXPECT_TRUE(fake->calls.empty()) << sent().join(", ").toStdString();
}

TEST_P(ClosingClaimsScreen, DepositsCancelClearsStampsAndPostsReversingItems)
{
    receipts();
    {
        auto s = open(TCLO010F1::DepositsTab);
        // Closed through the screen and not by SQL, so that the cancel works on stamps and
        // postings a real closing left.
        closeOn(*s);
    }
    fake->calls.clear();
    auto s = open(TCLO010F1::DepositsTab, true);
    cancelOn(*s);
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + "::"}));
    EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({unitNumber() + "::"}));
    // A closed receipt went out as an action, but its reversal goes out as an item, so the last
    // two calls are those of the claims tab.
    const QStringList perRow = {kCustomerNode, kRegister, kLastItem, kItemNode, kPostItem};
    EXPECT_EQ(sent(), perRow + perRow);
    // R1 and R2 as at the closing, with -60000 and -30000.
    EXPECT_EQ(records(kPostItem), QStringList({"222-22-22222|" + day() + "|R1|C|H|1|-60000|||||||",
                                               "123-45-67890|" + day() + "|R2|C|H|1|-30000|||||||"}));
}

// A closing of the claims tab is cancelled only after the deposits tab's closings
// of the deposits on its invoice and unit: the deposits tab lists the deposits of
// closed claims only. Refused, nothing is written or posted and the deposits are
// named; a deposit closed after the check leaves its claim closed and named.
TEST_P(ClosingClaimsScreen, AClaimsCancelWaitsForTheDepositsClosedOnItsClaims)
{
    receipts();
    {
        auto s = open(TCLO010F1::DepositsTab);
        closeOn(*s);
    }
    // Taken before the attempt and compared after it, which shows that a refused cancel leaves the
    // claims and their visits exactly as they were.
    const QStringList claimStamps =
        stamps("IMREQTMT", "TAXDAT") + stamps("IMREQUET", "REQNUM") + stamps("IMRESVMT", "PATNUM");
    fake->calls.clear();
    messages.clear();
    auto s = open(TCLO010F1::ClaimsTab, true);
    cancelOn(*s);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // One box for the whole run: both claims are held back, and each is named with its own
    // deposit.
    ASSERT_EQ(messages.size(), 1);
    // The numbers 1 and 2 are the places in the list, so the user can find the rows. Each line
    // gives the deposit's number, its day of receipt and the day it was closed, and the end says
    // on which tab to cancel first.
    EXPECT_EQ(messages.last(),
              "입금일자별 마감에서 마감된 입금이 있어 청구 마감을 취소하지 않았습니다.\r\n\r\n"
              "1번 " +
                  today + " 한빛산업 건강진단: 입금 1번(입금일자 " + today + "): " + today +
                  " 마감\r\n"
                  "2번 " +
                  today + " F1 건보공단: 입금 1번(입금일자 " + today + "): " + today +
                  " 마감\r\n\r\n"
                  "일일마감의 \"기간별매출대장 입금일자별 마감\" 탭에서 그 입금의 마감을 취소를 하신 후 취소하실 수 "
                  "있습니다. 취소된 자료는 없습니다.")
        << messages.last().toStdString();
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT") + stamps("IMREQUET", "REQNUM") + stamps("IMRESVMT", "PATNUM"), claimStamps);
    EXPECT_TRUE(fake->calls.empty()) << sent().join(", ").toStdString();

    // The row writer holds the deposits too: one closed since the run's check is named.
    const ClaimRow invoiceRow{.saupno = "1234567890",
                              .reqknd = "",
                              .taxdat = day(),
                              .taxnum = "0001",
                              .reqnum = kClaim,
                              .amount = "45000",
                              .group = "2",
                              .closed = true,
                              .label = "전표"};
    // Called directly with false, a cancel, so the check the run makes beforehand is skipped. The
    // writer has to find the closed deposit itself.
    const RowWrite written = WriteClaim(invoiceRow, false, day(), "TESTER");
    EXPECT_FALSE(written);
    // The refusal names the deposit in the words of the box above, so the user reads the same text
    // whichever check caught it.
    EXPECT_EQ(written.changedSince, "입금 1번(입금일자 " + today + "): " + today + " 마감");
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT") + stamps("IMREQUET", "REQNUM") + stamps("IMRESVMT", "PATNUM"), claimStamps);

    // The deposits' closing cancelled first, the claims' cancel goes through.
    {
        // Deposits before claims, the reverse of the order in which they are closed.
        auto d = open(TCLO010F1::DepositsTab, true);
        cancelOn(*d);
    }
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + "::"}));
    auto again = open(TCLO010F1::ClaimsTab, true);
    cancelOn(*again);
    // With the deposits open again the same cancel as before now clears both claims.
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + "::"}));
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + "::"}));
}

TEST_P(ClosingClaimsScreen, DepositsMErrorKeepsItsPostingUnsent)
{
    receipts();
    failOn = kPostAction;
    // The invoice's receipt comes second in the list, so the unit's has already been posted when
    // the error comes.
    failKey = "123-45-67890";
    auto s = open(TCLO010F1::DepositsTab);
    closeOn(*s);
    EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({unitNumber() + closed()}));
    // Closed in spite of the refused posting, as with the claims.
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + closed()}));
    ASSERT_FALSE(messages.isEmpty());
    // A receipt is named by three parts: invoice day, invoice number and receipt number, here
    // ending in -0001-1.
    EXPECT_TRUE(messages.last().contains(day() + "-0001-1")) << messages.last().toStdString();
    // A posting with no day of sending is still waiting. One row means the unit's went out and the
    // other is kept.
    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM QVSPOSTQ WHERE SNDDAT IS NULL OR SNDDAT = ''"),
              QStringList({"1"}));
}

// A deposit cancelled in the sales ledger or changed since the deposits tab's
// list is left open and named with its change; the other is closed and posted.
TEST_P(ClosingClaimsScreen, ADepositCancelledOrChangedSinceTheListIsLeftOpenAndNamed)
{
    // elsewhere is the change made behind the open screen's back, and change is what the box must
    // say of it.
    struct Case {
        const char* name;
        std::function<void()> elsewhere;
        const char* change;
    };
    const std::vector<Case> cases = {
        {"cancelled in the ledger",
         [] { ASSERT_TRUE(claims::cancelInvoiceReceipt(day(), "0001", "1", day(), "1")); }, "입금이 취소되었습니다."},
        {"its amount changed", [] { exec("QVSOCSD", "UPDATE IMREQTAT SET RECAMT = 25000"); }, "입금액 30,000 → 25,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // receipts() puts rows with the same keys again, so the ones of the case before have to go
        // first. It also resets the stamps of the invoice and the unit.
        exec("QVSOCSD", "DELETE FROM IMREQTAT");
        exec("QVSOCSD", "DELETE FROM IMREQUFT");
        receipts();
        fake->calls.clear();
        auto s = open(TCLO010F1::DepositsTab);
        // Runs between the list and the closing: the screen still shows an open deposit of 30,000.
        c.elsewhere();
        messages.clear();
        closeOn(*s);
        EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + "::"}));
        EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({unitNumber() + closed()}));
        // The untouched deposit of the unit is posted alone; the changed one must not reach the
        // hospital system with either amount.
        EXPECT_EQ(records(kPostAction),
                  QStringList({"222-22-22222|" + day() + "|R1|C|H|1|" + day() + "|1|60000|0|||||||"}));
        ASSERT_EQ(messages.size(), 1);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        // One box carries both: it starts with the success of the run and then names the deposit
        // left open, with the amount as listed, 30,000, even where it is 25,000 by now.
        EXPECT_TRUE(messages[0].startsWith(today + " 마감 자료가 처리 되었습니다.!!!")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("한빛산업 " + today + " 30,000: " + QString::fromUtf8(c.change)))
            << messages[0].toStdString();
    }
}

// The deposits tab's closing and the ledger's cancel of the same deposit at once,
// on connections of their own: either the deposit is closed and the cancel refused
// naming its closing, or it is cancelled and the closing leaves it open and names
// it; never a cancelled deposit closed nor a closed one cancelled.
TEST_P(ClosingClaimsScreen, AClosingAndADepositsCancelAtOnceNeverCloseACancelledDepositNorCancelAClosedOne)
{
    // A site that only stamps, so the run is about the rows in the database and makes no calls
    // from the worker threads.
    G_SiteCode = "other";
    // What a screen would have read before the race: the deposit of 30,000, still open. The last
    // field is the label by which messages name it.
    const std::vector<DepositRow> listed = {
        {"1234567890", "", "2", day(), "0001", "1", "30000", day(), false, "한빛산업 30,000"}};
    int closedFirst = 0, cancelledFirst = 0;
    // Which side gets there first is left to timing, so the race is run several times from the
    // same start.
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        exec("QVSOCSD", "DELETE FROM IMREQTAT");
        exec("QVSOCSD", "DELETE FROM IMREQUFT");
        receipts();
        RunResult run;
        bool cancelled = false;
        QString refusal;
        // Each worker writes its own variables, and they are read only after both are done.
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            if (w == 0)
                run = CloseDeposits(listed, true, day(), "TESTER");
            else
                cancelled = claims::cancelInvoiceReceipt(day(), "0001", "1", day(), "1", &refusal);
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        EXPECT_TRUE(run.stoppedAt.isEmpty()) << run.Message().toStdString();
        // Exactly one of the two may have happened: this fails when both went through and also
        // when neither did.
        EXPECT_NE(cancelled, run.changed == 1) << refusal.toStdString();
        const QString deldat = column("QVSOCSD", "SELECT COALESCE(DELDAT, '') FROM IMREQTAT").value(0);
        const QString magdat = column("QVSOCSD", "SELECT COALESCE(MAGDAT, '') FROM IMREQTAT").value(0);
        // The closing came first: the stamp is there, the deposit is not cancelled, and the ledger
        // gave the closing as its reason.
        if (run.changed == 1) {
            ++closedFirst;
            EXPECT_EQ(magdat, day());
            EXPECT_EQ(deldat, "");
            EXPECT_TRUE(refusal.startsWith("이미 일일마감이 완료 되었습니다.")) << refusal.toStdString();
        } else {
            ++cancelledFirst;
            // The cancel came first: the closing passes over the deposit and names it by its
            // label, with no stamp written.
            EXPECT_EQ(run.elsewhere, QStringList{"한빛산업 30,000: 입금이 취소되었습니다."});
            EXPECT_EQ(magdat, "");
            EXPECT_NE(deldat, "");
        }
    }
    // Holds the rounds together without asking for a particular winner: either side may win all
    // six.
    EXPECT_EQ(closedFirst + cancelledFirst, 6);
}

// Two closing screens listed the same claims; the second closes after the first:
// it closes nothing, and its box and its status line both say so, naming the
// rows as its list shows them.
TEST_P(ClosingClaimsScreen, AListClosedElsewhereSinceClosesNothingAndSaysSoInItsBoxAndOnItsLine)
{
    auto s = open(TCLO010F1::ClaimsTab);
    auto stale = open(TCLO010F1::ClaimsTab);
    closeOn(*s);
    // Removes the first screen's success message, so the one box counted next is the outdated
    // screen's.
    messages.clear();
    closeOn(*stale);
    ASSERT_EQ(messages.size(), 1);
    const QString& box = messages[0];
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // The box opens by saying there was nothing to close, not with the success text, and then
    // gives the reason for each row.
    EXPECT_TRUE(box.startsWith(today + " 마감할 자료가 없습니다.")) << box.toStdString();
    EXPECT_TRUE(box.contains("조회한 뒤에 다른 곳에서 바뀐 자료는 마감하지 않고 그대로 두었습니다.")) << box.toStdString();
    EXPECT_TRUE(box.contains("1번 " + today + " 한빛산업 건강진단: 다른 곳에서 마감되었습니다.")) << box.toStdString();
    EXPECT_TRUE(box.contains("2번 " + today + " F1 건보공단: 다른 곳에서 마감되었습니다.")) << box.toStdString();
    // The status line is set apart from the box, so it is checked on its own: it must not claim a
    // closing that did not happen.
    const QString line = stale->findChild<QStatusBar*>("StatusBar1")->currentMessage();
    EXPECT_FALSE(line.contains("마감처리 되었습니다")) << line.toStdString();
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + closed()}));
}

// An invoice re-priced since the list is left open and named with its change;
// the other rows are closed and posted with their listed amounts.
TEST_P(ClosingClaimsScreen, AnInvoiceRepricedSinceTheListIsLeftOpenAndNamed)
{
    auto s = open(TCLO010F1::ClaimsTab);
    // Changes the taxable amount from the 45,000 in the screen's list to 40,000 after the list was
    // read.
    exec("QVSOCSD", "UPDATE IMREQTMT SET TAXAMT = 40000");
    messages.clear();
    closeOn(*s);
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + "::"}));
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + closed()}));
    // The invoice is not posted, neither with its old amount nor with its new one; the unit goes
    // out with the 100,000 that was listed.
    EXPECT_EQ(records(kPostItem), QStringList({"222-22-22222|" + day() + "|M1|C|H|1|100000|||||||"}));
    ASSERT_EQ(messages.size(), 1);
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(messages[0].startsWith(today + " 마감 자료가 처리 되었습니다.!!!")) << messages[0].toStdString();
    // Shows the amount of the list and the stored one side by side, so the user sees why the row
    // was left.
    EXPECT_TRUE(messages[0].contains("1번 " + today + " 한빛산업 건강진단: 매출금액 45,000 → 40,000"))
        << messages[0].toStdString();
    // Counts the row that was closed, one, and not the two that were listed.
    EXPECT_EQ(s->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              today + " 마감: " + today + " 청구 1건의 자료가 마감처리 되었습니다.");
}

// An insurer's claim unit cancelled or re-priced since the list is left open
// with its claim's visits and named with its change; the invoice is closed and
// posted alone.
TEST_P(ClosingClaimsScreen, AUnitCancelledOrRepricedSinceTheListIsLeftOpenAndNamed)
{
    struct Case {
        const char* name;
        std::function<void()> elsewhere;
        const char* change;
    };
    // Both changes go through the unit's own record class, as another screen would make them, and
    // not through bare SQL.
    const std::vector<Case> cases = {
        {"cancelled", [] { RIMREQUET().Cancel("1", unitNumber(), "00000001"); }, "청구단위가 취소되었습니다."},
        {"re-priced", [] { RIMREQUET().UpdateAmounts("1", unitNumber(), "00000001", "90000", "1"); },
         "청구금액 100,000 → 90,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from open rows, a unit that is not cancelled and its first amount of
        // 100,000, whatever the case before left.
        exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = NULL, MAGAID = NULL");
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = NULL, MAGAID = NULL, DELDAT = NULL, REQAMT = 100000");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL, MAGAID = NULL");
        fake->calls.clear();
        auto s = open(TCLO010F1::ClaimsTab);
        c.elsewhere();
        messages.clear();
        closeOn(*s);
        EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + "::"}));
        // P2 stays open with its unit: a visit stamped while its claim is open would count as
        // closed with no claim behind it. P1 follows the invoice and is closed.
        EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2::", "P3::"}));
        EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + closed()}));
        EXPECT_EQ(records(kPostItem), QStringList({"123-45-67890|" + day() + "|M2|C|H|1|45000|||||||"}));
        ASSERT_EQ(messages.size(), 1);
        const QString today = QDate::currentDate().toString("yyyy-MM-dd");
        EXPECT_TRUE(messages[0].startsWith(today + " 마감 자료가 처리 되었습니다.!!!")) << messages[0].toStdString();
        // The unit keeps its place 2 in the list although it is the one row that was not closed.
        EXPECT_TRUE(messages[0].contains("2번 " + today + " F1 건보공단: " + QString::fromUtf8(c.change)))
            << messages[0].toStdString();
    }
}

// The closing and the insurer claim's cancel at once, on connections of their
// own: either the unit is closed with its visits before the cancel, which then
// refuses the closed unit and cancels nothing, or the closing finds it cancelled,
// leaves it open and names it; never a cancelled unit closed, a closed unit
// cancelled, nor a unit closed without its visits.
TEST_P(ClosingClaimsScreen, AClosingAndAUnitsCancelAtOnceNeverCloseACancelledUnitNorCancelAClosedOne)
{
    G_SiteCode = "other";
    // The unit alone, as listed before the race; the first field is the corporation's business
    // number without hyphens.
    const std::vector<ClaimRow> listed = {
        {"2222222222", "1", unitNumber(), "00000001", unitNumber(), "100000", "1", false, "2번 F1"}};
    int closedFirst = 0, cancelledFirst = 0;
    for (int round = 0; round < 6; ++round) {
        // Even rounds cancel the whole claim and odd ones the single unit, so each way is raced
        // three times.
        const bool unitOnly = round % 2 == 1;  // the claim screen's unit cancel, else the claim's
        SCOPED_TRACE(unitOnly ? "unit" : "claim");
        // Takes out the insurer's claim of the round before, group 1, and leaves the workplace
        // claim of group 2 alone.
        exec("QVSOCSD", "DELETE FROM IMREQUMT WHERE REQGRP = '1'");
        exec("QVSOCSD", "DELETE FROM IMREQUDT");
        // The detail row ties P2's visit to the unit; its key fields repeat those that visit()
        // gave the visit.
        put("IMREQUDT", {{"REQKND", "1"}, {"REQNUM", unitNumber()}, {"URQNUM", "00000001"}, {"PATNUM", "P2"},
                         {"EXMDAT", "20250310"}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "01"}, {"EXMSEQ", "1"}});
        put("IMREQUMT", {{"REQGRP", "1"}, {"REQNUM", unitNumber()}, {"REQDAT", day()}, {"REQAMT", "100000"},
                         {"REQCNT", "1"}});
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = NULL, MAGAID = NULL, DELDAT = NULL, DELEID = NULL");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL, MAGAID = NULL");
        // A cancel in the round before has emptied the visit's claim number, so it is put back.
        // Without it the closing would find no visit to stamp.
        exec("QVSOCSD", "UPDATE IMRESVMT SET URQNUM = :N WHERE PATNUM = 'P2'", {{"N", db::Value::fromText(unitNumber())}});
        RunResult run;
        insclaim::Outcome cancel;
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            if (w == 0)
                run = CloseClaims(listed, true, day(), "TESTER");
            else
                cancel = unitOnly ? insclaim::cancelUnit(insclaim::familyOf(insclaim::Kind::General), unitNumber(),
                                                         "00000001")
                                  : insclaim::cancelClaim(insclaim::familyOf(insclaim::Kind::General), unitNumber());
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // One of the two must win: a cancel that succeeded and a closing that changed the row
        // exclude each other, and one of them has to hold.
        EXPECT_NE(cancel.ok, run.changed == 1) << cancel.message.toStdString();
        EXPECT_TRUE(run.stoppedAt.isEmpty()) << run.Message().toStdString();
        const QString cancelled = column("QVSOCSD", "SELECT COALESCE(DELDAT, '') FROM IMREQUET").value(0);
        const QString claimOf = column("QVSOCSD", "SELECT COALESCE(URQNUM, '') FROM IMRESVMT WHERE PATNUM = 'P2'").value(0);
        const QString unit = column("QVSOCSD", "SELECT COALESCE(MAGDAT, '') FROM IMREQUET").value(0);
        const QString visit = column("QVSOCSD", "SELECT COALESCE(MAGDAT, '') FROM IMRESVMT WHERE PATNUM = 'P2'").value(0);
        // Closing first: unit and visit carry the same day, the cancel is refused, and the visit
        // still belongs to its claim.
        if (run.changed == 1) {
            ++closedFirst;
            EXPECT_EQ(unit, day());
            EXPECT_EQ(visit, day());
            EXPECT_TRUE(cancel.message.startsWith("이미 일일마감이 완료 되었습니다.")) << cancel.message.toStdString();
            EXPECT_EQ(cancelled, "");
            EXPECT_EQ(claimOf, unitNumber());
        } else {
            // Cancel first: no stamp on the unit or the visit, and the visit has lost its claim
            // number, free to be claimed again.
            ++cancelledFirst;
            EXPECT_EQ(run.elsewhere, QStringList{"2번 F1: 청구단위가 취소되었습니다."});
            EXPECT_EQ(unit, "");
            EXPECT_EQ(visit, "");
            EXPECT_NE(cancelled, "");
            EXPECT_EQ(claimOf, "");
        }
    }
    EXPECT_EQ(closedFirst + cancelledFirst, 6);
}

// A write refused on the second row stops the run there: the first row stays
// closed, and box and status line say what was done and what was not, naming
// the row as the list shows it; no engine text is shown.
TEST_P(ClosingClaimsScreen, ARunStoppedPartWaySaysWhatItClosedAndWhereItStopped)
{
    // The trigger refuses any stamp on a unit, so the invoice in front of it is written and the
    // second row fails. SQLite raises the error inside the trigger; PostgreSQL needs a function
    // for the trigger to call.
    if (engine() == db::Engine::SQLite) {
        exec("QVSOCSD", "CREATE TRIGGER FAILUNIT BEFORE UPDATE OF MAGDAT ON IMREQUET BEGIN SELECT RAISE(ABORT, "
                        "'refused by trigger'); END");
    } else {
        exec("QVSOCSD", "CREATE FUNCTION FAILUNIT() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused by "
                        "trigger'; END $$ LANGUAGE plpgsql");
        exec("QVSOCSD", "CREATE TRIGGER FAILUNIT BEFORE UPDATE OF MAGDAT ON IMREQUET FOR EACH ROW EXECUTE "
                        "FUNCTION FAILUNIT()");
    }
    auto s = open(TCLO010F1::ClaimsTab);
    QStringList texts, details;
    // Receives the visible text and the technical detail apart, so the test can show which of the
    // two holds the engine's words.
    qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& text, const QString& detail) {
        texts << text;
        details << detail;
    });
    closeOn(*s);
    // The sink holds references to the two local lists and must not outlive them.
    qvs::setDetailedMessageSink({});
    // Each row stands on its own: the invoice and P1 keep their stamps, while the unit that failed
    // takes P2's stamp back with it.
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + closed()}));
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + "::"}));
    EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2::", "P3::"}));
    ASSERT_EQ(texts.size(), 1);
    const QString& box = texts[0];
    // The engine's message is kept for whoever looks into the failure, but in the detail.
    EXPECT_TRUE(details[0].contains("refused by trigger")) << details[0].toStdString();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(box.startsWith("2번 " + today + " F1 건보공단 자료에서 작업이 중단되었습니다.")) << box.toStdString();
    EXPECT_TRUE(box.contains("이 자료 앞의 1건은 마감처리되었고, 이 자료와 그 뒤의 자료는 처리되지 않았습니다."))
        << box.toStdString();
    // None of these may be in the text the user reads: a claim that nothing changed, which is
    // untrue after one row, words of the engine or the statement, or the internal claim number in
    // place of the row's label.
    for (const QString& wrong : QStringList{"바뀐 자료는 없습니다", "refused", "UPDATE", "ERROR", unitNumber()})
        EXPECT_FALSE(box.contains(wrong)) << box.toStdString();
    // One row counted, the same number as in the box.
    EXPECT_EQ(s->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              today + " 마감: " + today + " 청구 1건의 자료가 마감처리 되었습니다.");
}

// Both workstations close the listed rows at once: each row is closed once, by
// one of them; the other names it as closed elsewhere.
TEST_P(ClosingClaimsScreen, ClosingsAtOnceCloseEachRowOnce)
{
    G_SiteCode = "other";
    // Both workers get the same list, in which both rows are still open.
    const std::vector<ClaimRow> listed = {
        {"1234567890", "", day(), "0001", kClaim, "45000", "2", false, "1번 한빛산업"},
        {"2222222222", "1", unitNumber(), "00000001", unitNumber(), "100000", "1", false, "2번 F1"}};
    for (int round = 0; round < 3; ++round) {
        exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = NULL, MAGAID = NULL");
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = NULL, MAGAID = NULL");
        exec("QVSOCSD", "UPDATE IMRESVMT SET MAGDAT = NULL, MAGAID = NULL");
        // Sized before the workers start, and each writes to its own element, so they share
        // nothing here but the database.
        std::vector<RunResult> out(2);
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            out[size_t(w)] = CloseClaims(listed, true, day(), "TESTER");
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // Each of the two rows is closed by one worker and reported as closed elsewhere by the
        // other. So both sums are 2, whether the rows split 2 and 0 or 1 and 1.
        EXPECT_EQ(out[0].changed + out[1].changed, 2);
        EXPECT_EQ(out[0].elsewhere.size() + out[1].elsewhere.size(), 2);
        for (const RunResult& r : out)
            EXPECT_TRUE(r.stoppedAt.isEmpty()) << r.Message().toStdString();
        // The stamps would look the same after a double closing, which is why the counts above are
        // checked as well.
        EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({unitNumber() + closed()}));
        EXPECT_EQ(stamps("IMRESVMT", "PATNUM"), QStringList({"P1" + closed(), "P2" + closed(), "P3::"}));
    }
}

// A deposit is closed only while its claim is: a deposits closing holds the claim
// after the receipt, the order of the claims tab's cancel. Each one from a list read
// before its claim was reopened is refused, naming the claim, and writes nothing,
// and the run goes on to the next; run at once on two workstations, no claim is
// left reopened with a closed deposit.
TEST_P(ClosingClaimsScreen, ADepositIsNotClosedOnAClaimReopenedSinceTheList)
{
    G_SiteCode = "other";
    receipts();
    // Listed as closed, since these rows are given to a cancel.
    const std::vector<ClaimRow> claims = {
        {"1234567890", "", day(), "0001", kClaim, "45000", "2", true, "1번 한빛산업"},
        {"2222222222", "1", unitNumber(), "00000001", unitNumber(), "100000", "1", true, "2번 F1"}};
    // The receipts of the same two claims, listed as open and given to a closing.
    const std::vector<DepositRow> deposits = {
        {"1234567890", "", "2", day(), "0001", "1", "30000", day(), false, "한빛산업 30,000"},
        {"2222222222", "1", "1", unitNumber(), "00000001", "1", "60000", day(), false, "공단 60,000"}};
    auto magdat = [](const char* sql) { return column("QVSOCSD", QLatin1String(sql)).value(0); };
    // The start of each part: claims closed, their deposits open. The visits are left out, as the
    // checks below do not look at them.
    auto reset = [&] {
        exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = '20261201' WHERE TAXDAT = :D",
             {{"D", db::Value::fromText(day())}});
        exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '20261201'");
        exec("QVSOCSD", "UPDATE IMREQTAT SET MAGDAT = NULL, MAGAID = NULL");
        exec("QVSOCSD", "UPDATE IMREQUFT SET MAGDAT = NULL, MAGAID = NULL");
    };
    {
        SCOPED_TRACE("reopened before the deposits closing");
        reset();
        // Reopens both claims while the list of deposits above still stands as it was read.
        const RunResult cancel = CloseClaims(claims, false, day(), "TESTER");
        ASSERT_EQ(cancel.changed, 2) << cancel.Message().toStdString();
        const RunResult r = CloseDeposits(deposits, true, day(), "TESTER");
        EXPECT_EQ(r.changed, 0);
        // Two entries show that the run did not stop at the first refusal. Each names the deposit
        // by its label and then the claim it waits for, an invoice or a unit.
        EXPECT_EQ(r.refusedBy(RuleRefused::Rule::ClaimReopened),
                  QStringList({"한빛산업 30,000: 전표 " + day() + "-0001",
                               "공단 60,000: 청구단위 " + unitNumber() + "-00000001"}));
        EXPECT_TRUE(r.Message().startsWith(
            "조회한 뒤에 다른 곳에서 청구 마감이 취소되어 다음 입금을 마감하지 않았습니다.\r\n\r\n한빛산업 "
            "30,000: 전표 " +
            day() + "-0001\r\n공단 60,000: 청구단위 " + unitNumber() + "-00000001"))
            << r.Message().toStdString();
        // A claim closed once and then reopened has its own wording; the one for a claim not
        // closed yet must not appear.
        EXPECT_FALSE(r.Message().contains("아직 마감되지 않아")) << r.Message().toStdString();
        EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + "::"}));
        EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({unitNumber() + "::"}));
    }
    // The same two runs against each other, with either one free to come first.
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        reset();
        std::vector<RunResult> out(2);
        const QStringList errors = inLockstep(2, 1, [&](int w, int) {
            out[size_t(w)] =
                w == 0 ? CloseDeposits(deposits, true, day(), "TESTER") : CloseClaims(claims, false, day(), "TESTER");
        });
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        // A refused row is an ordinary outcome and leaves stoppedAt empty. Text here would mean
        // that one run broke off on an error of the database.
        for (const RunResult& r : out)
            EXPECT_TRUE(r.stoppedAt.isEmpty()) << r.Message().toStdString();
        // Leaves out the invoice of 20000104, which is never stamped and could otherwise be the
        // row read.
        const QString invoice = magdat("SELECT COALESCE(MAGDAT, '') FROM IMREQTMT WHERE TAXDAT <> '20000104'");
        const QString unit = magdat("SELECT COALESCE(MAGDAT, '') FROM IMREQUET");
        // The one forbidden end is an open claim with a closed deposit. Both closed, when the
        // deposit came first, and both open, when the cancel did, are fine.
        EXPECT_FALSE(invoice.isEmpty() && !magdat("SELECT COALESCE(MAGDAT, '') FROM IMREQTAT").isEmpty())
            << out[0].Message().toStdString() << "\n"
            << out[1].Message().toStdString();
        EXPECT_FALSE(unit.isEmpty() && !magdat("SELECT COALESCE(MAGDAT, '') FROM IMREQUFT").isEmpty())
            << out[0].Message().toStdString() << "\n"
            << out[1].Message().toStdString();
    }
}

// A unit claimed before the split date offers its deposits whether or not it is
// closed; its claim not closed yet, the closing says so of that deposit and leaves
// it open, and closes the deposits listed before and after it.
TEST_P(ClosingClaimsScreen, ADepositOfAUnitNotClosedYetIsLeftOpenInWordsAndTheOthersClose)
{
    // Moves the program's day to February 2027, so the stamps and messages below carry that day
    // and not the computer's.
    const ProgramDay programDay(QDate(2027, 2, 20));
    const QString paid = "20270220";
    exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = '20261201' WHERE TAXDAT = :D", {{"D", db::Value::fromText(day())}});
    exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '20261201'");
    // Claimed in December, never closed: listed first, before the closed unit.
    put("IMREQUET", {{"REQKND", "1"}, {"REQNUM", "202612150001"}, {"URQNUM", "00000001"}, {"REQAMT", "50000"},
                     {"REDAMT", "0"}, {"RECAMT", "0"}, {"FILENM", "F0"}, {"CUSTCD", G_CorpCustCode},
                     {"USETYP", "Y"}});
    // A receipt of the unit numbered reqnum, paid on the program's day. The amount differs for
    // each unit, so the postings can be told apart.
    auto unitDeposit = [&](const QString& reqnum, const char* amount) {
        put("IMREQUFT", {{"REQKND", "1"}, {"REQNUM", reqnum}, {"URQNUM", "00000001"}, {"RECNUM", "1"},
                         {"VATAMT", "0"}, {"RECAMT", amount}, {"MISAMT", "0"}, {"RECDAT", paid}, {"RECTYP", "1"},
                         {"USETYP", "Y"}});
    };
    unitDeposit("202612150001", "20000");
    unitDeposit(unitNumber(), "60000");
    put("IMREQTAT", {{"TAXDAT", day()}, {"TAXNUM", "0001"}, {"RECNUM", "1"}, {"VATAMT", "0"}, {"RECAMT", "30000"},
                     {"MISAMT", "15000"}, {"RECDAT", paid}, {"RECTYP", "1"}, {"USETYP", "Y"}});

    auto s = open(TCLO010F1::DepositsTab);
    const StringGrid* g = s->findChild<StringGrid*>("AdvStringGrid4");
    // The heading and three deposits. The one of the open December unit is offered along with the
    // other two.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(g->cells(TCLO010F1::DeTaxdat, 1), "202612150001");
    messages.clear();
    closeOn(*s);

    // The deposit listed first is passed over and the two after it are closed, with the moved day
    // as their stamp.
    EXPECT_EQ(stamps("IMREQUFT", "REQNUM"), QStringList({"202612150001::", unitNumber() + ":" + paid + ":TESTER"}));
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + ":" + paid + ":TESTER"}));
    // Closing deposits does not close a claim on the way: the December unit is still open, and the
    // other keeps its earlier stamp.
    EXPECT_EQ(stamps("IMREQUET", "REQNUM"), QStringList({"202612150001::", unitNumber() + ":20261201:"}));
    // Posted: the two deposits closed, not the one left open.
    EXPECT_EQ(records(kPostAction).size(), 2);
    // 20,000 is the amount of the deposit left open, so no posting may carry it.
    for (const QString& r : records(kPostAction))
        EXPECT_FALSE(r.contains("|20000|")) << r.toStdString();
    ASSERT_EQ(messages.size(), 1);
    const QString& box = messages[0];
    // The success of the other two comes first, then the unit that holds the deposit back and the
    // deposit itself as the list shows it.
    EXPECT_TRUE(box.startsWith("2027-02-20 마감 자료가 처리 되었습니다.!!!\r\n\r\n청구단위 202612150001-00000001의 "
                               "청구가 아직 마감되지 않아 그 입금을 마감하지 않았습니다.\r\n\r\nF0 2027-02-20 20,000"))
        << box.toStdString();
    EXPECT_TRUE(box.endsWith("\"사업장 및 공단청구 마감\" 탭에서 청구를 마감한 뒤 입금을 다시 조회하여 마감하십시오."))
        << box.toStdString();
    // Words of other outcomes: a claim reopened since the list, and a run that broke off. Neither
    // happened here.
    for (const QString& wrong : QStringList{"취소되어", "다시 마감한 뒤", "중단"})
        EXPECT_FALSE(box.contains(wrong)) << box.toStdString();
    EXPECT_EQ(s->findChild<QStatusBar*>("StatusBar1")->currentMessage(),
              "2027-02-20 마감: 2027-02-20 입금 2건의 자료가 마감처리 되었습니다.");
    // Listed again, the open deposit is all that is left to close.
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TCLO010F1::DeTaxdat, 1), "202612150001");

    // Its unit closed on the claims tab, the deposit closes.
    exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '20270220' WHERE REQNUM = '202612150001'");
    // The unit was closed in the table and not on the screen, so the list is read again before the
    // next try.
    s->bbt_SelectClick();
    messages.clear();
    closeOn(*s);
    EXPECT_EQ(stamps("IMREQUFT", "REQNUM"),
              QStringList({"202612150001:" + paid + ":TESTER", unitNumber() + ":" + paid + ":TESTER"}));
    ASSERT_EQ(messages.size(), 1);
    // The whole text, compared exactly: nothing may follow the success line once no deposit is
    // held back.
    EXPECT_EQ(messages[0], "2027-02-20 마감 자료가 처리 되었습니다.!!!");
}

TEST_P(ClosingClaimsScreen, ElsewhereTheTabsOnlyStamp)
{
    // With this code the same closings and cancels are done, but without the hospital system.
    G_SiteCode = "other";
    receipts();
    auto deposits = open(TCLO010F1::DepositsTab);
    closeOn(*deposits);
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + closed()}));
    auto closedDeposits = open(TCLO010F1::DepositsTab, true);
    // Goes before the claims' cancel below, which is refused while deposits on those claims are
    // closed.
    cancelOn(*closedDeposits);
    auto claims = open(TCLO010F1::ClaimsTab, true);
    cancelOn(*claims);
    EXPECT_EQ(stamps("IMREQTAT", "TAXDAT"), QStringList({day() + "::"}));
    EXPECT_EQ(stamps("IMREQTMT", "TAXDAT"), QStringList({"20000104::", day() + "::"}));
    // Not one call over three steps, and not even a lookup: the calls are never cleared in this
    // test.
    EXPECT_TRUE(fake->calls.empty());
}

}  // namespace

TEST_P(ClosingClaimsScreen, ClaimsShowEachInvoicesOwnPeriodAndExportTheTab)
{
    // An agency invoice of the day billing a claim period, not visits.
    put("IMREQTMT", {{"TAXDAT", day()}, {"TAXNUM", "0002"}, {"SAUPNO", "1234567890"}, {"REQNUM", "R7"},
                     {"CUSTCD", "C1"}, {"REQAMT", "8000"}, {"TAXAMT", "8000"}, {"VATAMT", "0"}, {"RECAMT", "0"},
                     {"TAXNO2", "T7"}, {"REQGRP", "7"}});
    // The agency claim belongs to group 7, and its period is kept in a row of its own, put next,
    // and not derived from visits.
    put("IMREQUMT", {{"REQGRP", "7"}, {"REQNUM", "R7"}, {"REQDAT", day()}, {"CUSTCD", "C1"}, {"REQAMT", "8000"},
                     {"TAXNUM", "T7"}});
    put("IMREQEMT", {{"REQGRP", "7"}, {"REQNUM", "R7"}, {"STADAT", "20250201"}, {"ENDDAT", "20250228"}});
    // A visit carrying the agency claim's number is no part of its period.
    visit("P4", "CRQNUM", "R7");
    // Opened after all the rows are in, since the list is read when the screen opens.
    auto s = open(TCLO010F1::ClaimsTab);
    const StringGrid* g = s->findChild<StringGrid*>("AdvStringGrid6");
    ASSERT_EQ(g->rowCount(), 5);  // heading, two invoices, the unit, the total
    struct Row {
        QString group, period;
    };
    // The health check invoice takes its period from its visit: P1's one day, 2025-03-10, is both
    // start and end. P4 was examined on that day too, so a period taken from visits would show
    // March for the agency as well.
    const Row rows[] = {{"건강진단", "2025-03-10 ~ 2025-03-10"}, {"대행", "2025-02-01 ~ 2025-02-28"},
                        {"건보공단", ""}};  // a claim unit is no tax invoice: no period
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(g->cells(TCLO010F1::ClGroupName, r + 1), rows[r].group) << r;
        EXPECT_EQ(g->cells(TCLO010F1::ClPeriod, r + 1), rows[r].period) << r;
    }

    const std::vector<ListPart> sheets = s->ExcelSheets();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0].sheet.title, QDate::currentDate().toString("yyyy-MM-dd") + " 사업장 및 공단청구 마감");
    EXPECT_EQ(sheets[0].rows.heading().value(4), "실시기간");
    EXPECT_EQ(sheets[0].rows.count(), 4);
    // Counted from 0 without the heading, so row 1 is the second invoice, the agency's, which
    // stands in row 2 of the grid.
    EXPECT_EQ(sheets[0].rows.cell(1, 4), "2025-02-01 ~ 2025-02-28");
    EXPECT_EQ(sheets[0].rows.shownColumns(), QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Written: the period text, the amount a number, the day a date.
    QTemporaryDir dir;
    ASSERT_TRUE(WriteListWorkbook(sheets, dir.filePath("claims.xlsx")));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(dir.filePath("claims.xlsx"));
    // Column 4 of the list is E, and row 1 of the list is row 6 of the sheet, so the list's first
    // row stands in row 5.
    EXPECT_EQ(sheet.value("E6").text, "2025-02-01 ~ 2025-02-28");
    // A period looks like dates but is two of them, so it must be stored as plain text.
    EXPECT_FALSE(sheet.value("E6").number || sheet.value("E6").date);
    // The amount is stored as the bare number 8000, without the comma, so that the workbook can
    // add it up.
    EXPECT_EQ(sheet.value("G6").text, QString::number(8000));
    EXPECT_TRUE(sheet.value("G6").number);
    EXPECT_TRUE(sheet.value("B6").date) << sheet.value("B6").text.toStdString();

    // What is exported follows the tab in front: this one gives two lists, each with its own title
    // and headings.
    s->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(TCLO010F1::OverviewTab);
    const std::vector<ListPart> overview = s->ExcelSheets();
    ASSERT_EQ(overview.size(), 2u);
    EXPECT_TRUE(overview[0].sheet.title.endsWith(" 일일마감현황"));
    EXPECT_TRUE(overview[1].sheet.title.endsWith(" 사업장및공단 발생금현황"));
    EXPECT_EQ(overview[1].rows.heading().value(2), "검진종류");
}

// Runs each of the tests above once on SQLite and once on PostgreSQL.
QVS_BOTH_ENGINES(ClosingClaimsScreen);
