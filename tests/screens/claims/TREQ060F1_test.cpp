// The sales ledger offscreen on both engines: the ledger by write date with its
// labels and total row, a receipt in two parts setting the paid date and a cancel
// emptying it, a closing date, the receipt ledger's heading and total rows with a
// display flag hiding a receipt, and cancer and small-workplace units registered,
// rewritten and cancelled.
#include "platform/core/Config.h"
#include "LedgerFixture.h"
#include "support/ScreenDriver.h"
#include "support/Workbook.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ060F1.h"
#include "screens/exchange/TCLO010F1.h"
#include "platform/report/Form.h"
#include "platform/report/Layout.h"

#include "platform/core/Format.h"
#include "records/claims/LedgerReceipts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Drives a real ledger screen against a database through its named widgets, then checks grids,
// labels, captured dialogs and the stored rows. The fixture opens the screen over March 2025 with
// question and message sinks in place, so no box waits for a person. Most tests follow one path: a
// query fills a grid, a click on a row loads it into the panel, a button writes, and the test
// reads back both the screen and the tables. The clicked row, not merely the current one, is what
// a save acts on, so the order of query, click and entry matters. Changes made straight in SQL or
// through the record functions stand in for another workstation.
class LedgerScreen : public LedgerData {
protected:
    // The sinks are installed before the screen opens, so even a box raised while opening is
    // captured. When the base fixture is not ready, setup stops there and no screen is built.
    void SetUp() override
    {
        LedgerData::SetUp();
        if (!ready())
            return;
        // Every question is answered yes, so a test sees the confirmed path and checks only which
        // question was put.
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            return true;
        });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
        openScreen();
    }
    // Also called again by tests after screen.reset(), when the day or the code table has to
    // change before the screen is built. It sets the dates but runs no query; a test calls
    // select() for that.
    void openScreen()
    {
        screen.open(QSize(1400, 900));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
    }
    // Listed, the invoice of 2025-03-05 takes a deposit of `amount` dated 2025-03-08.
    void depositOnTheInvoice(double amount)
    {
        // The query and the click come first because loading a row puts its own proposal in the
        // amount field, which would overwrite an amount set earlier.
        select();
        StringGrid* g = grid("AdvStringGrid1");
        pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
        setAmount("ne_misamt", amount);
        screen.get<QLineEdit>("me_recdat")->setText("20250308");
        screen.click("bbt_insert");
    }
    // The screen goes before the base fixture is torn down, so no widget outlives the data it
    // works on.
    void TearDown() override
    {
        screen.reset();
        LedgerData::TearDown();
    }
    StringGrid* grid(const char* name) { return screen.get<StringGrid>(name); }
    void tab(int i) { screen.get<QTabWidget>("PageControl1")->setCurrentIndex(i); }
    void select() { screen.click("bbt_Select"); }
    // Sends a real cell click, which loads the row into the panel. Moving the current cell with
    // setCurrentCell does not do the same, and one test depends on that difference.
    void pick(StringGrid* g, int row) { drive::clickCell(g, row, 1); }
    // Puts the value in directly, without keystrokes. An amount over the limit can therefore reach
    // the save button and test the check made there, while typeAmount tests the refusals made in
    // the field itself.
    void setAmount(const char* name, double v) { screen.get<TNumEdit>(name)->setValue(v); }
    // Typed over what the field holds, key by key, and Enter.
    void typeAmount(const char* name, const QString& text)
    {
        auto* e = screen.get<TNumEdit>(name);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    }
    QString status() { return screen.get<QStatusBar>("StatusBar1")->currentMessage(); }
    // Takes any SQL select expression over the one invoice of 2025-03-05. Joining with || gives
    // null as soon as one part is null, so callers wrap columns that may be empty in COALESCE.
    // This overload hides the base fixture's invoice(), which writes one and must be called with
    // its class name.
    QString invoice(const QString& cols)
    {
        return one("SELECT " + cols + " FROM IMREQTMT WHERE TAXDAT = '20250305' AND TAXNUM = '0001'");
    }

    drive::Screen<TREQ060F1> screen;
    // Both lists grow through the whole test. A check on the full list therefore needs a clear()
    // before the step it looks at, or it reads last().
    QStringList questions, messages;
};

// Row 0 holds the headings, rows 1 and 2 the invoice and the unit, row 3 the total. The two data
// rows are found by content, so their order is not fixed here.
TEST_P(LedgerScreen, TheWriteLedgerListsInvoicesAndUnitsWithLabelsAndATotalRow)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 4);
    // The number in the heading is the count of listed rows without the total row.
    EXPECT_EQ(g->cells(TREQ060F1::LgName, 0), "사업장명(2)");
    const int inv = drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05");
    const int unit = drive::rowWith(g, TREQ060F1::LgName, "G2503.DAT");
    ASSERT_GT(inv, 0);
    ASSERT_GT(unit, 0);
    EXPECT_EQ(g->cells(TREQ060F1::LgKind, inv), "건강진단");
    EXPECT_EQ(g->cells(TREQ060F1::LgSaupno, inv), "987-65-43210");
    EXPECT_EQ(g->cells(TREQ060F1::LgPeriod, inv), "2025-03-03 ~ 2025-03-05");
    EXPECT_EQ(g->cells(TREQ060F1::LgDueDate, inv), "2025-03-31");
    EXPECT_EQ(g->cells(TREQ060F1::LgMisamt, inv), "45,000");
    EXPECT_EQ(g->cells(TREQ060F1::LgKind, unit), "건보공단");
    EXPECT_EQ(g->cells(TREQ060F1::LgTaxdat, unit), "2025-03-06");
    EXPECT_EQ(g->cells(TREQ060F1::LgPeriod, unit), "");
    // The total row carries no running number, which tells it from a data row.
    EXPECT_EQ(g->cells(TREQ060F1::LgNumber, 3), "");
    EXPECT_EQ(g->cells(TREQ060F1::LgKind, 3), "총액");
    // 45,000 owed on the invoice plus 100,000 on the unit; the label under the grid must agree
    // with the total row.
    EXPECT_EQ(g->cells(TREQ060F1::LgMisamt, 3), "145,000");
    EXPECT_EQ(screen.get<QLabel>("pn_misamt")->text(), "145,000");
}

TEST_P(LedgerScreen, NoReceiptIsTakenBeforeARowIsLoadedAndAmountsStandRightOutstandingInRed)
{
    // Nothing has been queried yet, so there is no row for these buttons to act on.
    for (const char* b : {"bbt_insert", "bbt_delete", "bbt_print2"})
        EXPECT_FALSE(screen.get<QPushButton>(b)->isEnabled()) << b;
    select();
    StringGrid* g = grid("AdvStringGrid1");
    // No row was clicked: the query alone loads one into the panel and so opens the save button.
    EXPECT_TRUE(screen.get<QPushButton>("bbt_insert")->isEnabled());
    const int inv = drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05");
    ASSERT_GT(inv, 0);
    const auto align = [&](int col) { return g->item(inv, col)->textAlignment() & Qt::AlignHorizontal_Mask; };
    EXPECT_EQ(align(TREQ060F1::LgNumber), Qt::AlignHCenter);
    EXPECT_EQ(align(TREQ060F1::LgMisamt), Qt::AlignRight);
    // Left alignment is checked as the absence of centre and right, so an item with no horizontal
    // flag at all passes as well.
    EXPECT_EQ(align(TREQ060F1::LgName) & (Qt::AlignHCenter | Qt::AlignRight), 0);
    EXPECT_EQ(g->item(inv, TREQ060F1::LgMisamt)->foreground().color(), QColor(Qt::red));
}

// Follows the 45,000 invoice through 20,000 received, a refused 30,000, then 24,700 with a fee of
// 300 that settles it, and finally the cancelling of the first receipt.
TEST_P(LedgerScreen, AReceiptInTwoPartsSetsThePaidDateAndACancelEmptiesIt)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    EXPECT_EQ(screen.get<TNumEdit>("ne_misamt")->Value(), 45000);
    EXPECT_EQ(screen.get<TNumEdit>("ne_susamt")->Value(), 0);
    setAmount("ne_misamt", 20000);
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    screen.get<QPlainTextEdit>("mm_remark")->setPlainText("잔액 월말");
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_TRUE(status().endsWith(" 자료가 처리 되었습니다."));
    // 20,000 of 45,000 leaves a debt, so the paid date stays empty although the receipt itself has
    // a date.
    EXPECT_EQ(invoice("RECAMT || '/' || COALESCE(RECDAT, '')"), "20000/");

    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    // The proposal is what remains: 45,000 − 20,000 = 25,000.
    EXPECT_EQ(screen.get<TNumEdit>("ne_misamt")->Value(), 25000);
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_remark")->toPlainText(), "잔액 월말");
    setAmount("ne_misamt", 30000);
    screen.get<QLineEdit>("me_recdat")->setText("20250309");
    screen.click("bbt_insert");
    // 30,000 is more than the 25,000 left. The save is refused as a whole, so the count below
    // still finds only the first receipt.
    EXPECT_EQ(messages, QStringList({req060::kExceeds}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQTAT WHERE TAXDAT = '20250305'"), "1");

    // Choosing giro fills in its fee of 300 and works out the amount anew, 25,000 − 300 = 24,700,
    // which also replaces the refused 30,000 still standing in the field.
    auto* method = screen.get<QComboBox>("cbx_rcptyp");
    method->setCurrentIndex(method->findText("지로", Qt::MatchContains));
    EXPECT_EQ(screen.get<TNumEdit>("ne_susamt")->Value(), 300);
    EXPECT_EQ(screen.get<TNumEdit>("ne_misamt")->Value(), 24700);
    screen.click("bbt_insert");
    // The fee counts toward settlement: 20,000 + 24,700 received plus 300 in fees makes 45,000, so
    // the paid date is set to the date of the last receipt.
    EXPECT_EQ(invoice("RECAMT || '/' || VATAMT || '/' || RECDAT || '/' || RECTYP"), "44700/300/20250309/2");

    // With nothing left to receive, loading the row closes the save button.
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    EXPECT_FALSE(screen.get<QPushButton>("bbt_insert")->isEnabled());
    StringGrid* desk = grid("AdvStringGrid8");
    ASSERT_EQ(desk->cells(TREQ060F1::DkUser, 1), "이수납");
    // A writer without a user row is still named: the administrator account, or the id.
    qvs::Config::setValue("AdministratorId", "ADMIN");
    for (const auto& [id, shown] : {std::pair{"ADMIN", "관리자"}, std::pair{"GONE", "GONE"}}) {
        exec("QVSOCSD", QStringLiteral("UPDATE IMREQTAT SET RECPID = '%1' WHERE TAXDAT = '20250305'").arg(id));
        // The receipts below the ledger are read when a row is clicked, so each change of RECPID
        // needs a new click before the name can be checked.
        pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
        EXPECT_EQ(desk->cells(TREQ060F1::DkUser, 1), shown) << id;
    }
    // The setting is put back to empty through the same static call, so the remaining steps do not
    // run with an administrator account defined.
    qvs::Config::setValue("AdministratorId", {});
    exec("QVSOCSD", "UPDATE IMREQTAT SET RECPID = 'CLERK' WHERE TAXDAT = '20250305'");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    // The cancel needs a receipt chosen in the lower grid as well as the ledger row above it.
    pick(desk, 1);
    screen.click("bbt_delete");
    EXPECT_EQ(questions.last(), req060::kCancelQuestion);
    // Taking back the first receipt leaves 44,700 − 20,000 = 24,700 and the fee of 300 from the
    // second. That is 25,000 of 45,000, so the paid date and the receiver's id are emptied again.
    EXPECT_EQ(invoice("RECAMT || '/' || VATAMT || '/' || COALESCE(RECDAT, '') || '/' || COALESCE(RECPID, '')"),
              "24700/300//");
}

// 수 수 료 takes whole won as typed: 500.5 is refused in words and keeps 500, which
// the save records (never 501 without a word). 입 금 액 proposes what is outstanding
// less the fee, says how it is worked out, and follows the fee typed.
TEST_P(LedgerScreen, AFeeTypedWithAFractionIsRefusedAndTheAmountReceivedFollowsIt)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    auto* received = screen.get<TNumEdit>("ne_misamt");
    ASSERT_EQ(received->Value(), 45000);
    // The formula shown is billed less received less corporation refunds less fee.
    EXPECT_TRUE(received->toolTip().contains("매출금액 − 수납금액 − 공단환수 − 수 수 료"))
        << received->toolTip().toStdString();

    auto* fee = screen.get<TNumEdit>("ne_susamt");
    fee->setFocus();
    fee->selectAll();
    // Typed key by key because the refusal belongs to the field's handling of input; setValue
    // would not exercise it.
    QTest::keyClicks(fee, "500.5");
    QTest::keyClick(fee, Qt::Key_Return);
    EXPECT_EQ(messages, QStringList{"수수료에는 소수점 없이 원 단위의 금액을 입력하십시오."});
    EXPECT_EQ(fee->text().trimmed(), "500");
    // 45,000 − 500 = 44,500. The amount follows the 500 that was kept, not the 500.5 that was
    // typed.
    EXPECT_EQ(received->Value(), 44500);
    messages.clear();
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // Received and fee add up to the full 45,000, with the fee stored exactly as the field shows
    // it.
    EXPECT_EQ(invoice("RECAMT || '/' || VATAMT"), "44500/500");
}

// A workplace or the corporation pays part of what is owed: 입 금 액 takes the part
// typed, the receipt keeps the rest as still owed, and the row shows it and is not
// dated received. The rest, received on a later day on the screen opened that day,
// is proposed, dated that day, numbered next, and dates the row received.
TEST_P(LedgerScreen, APartReceivedLeavesTheRestOwedAndTheRestOnALaterDayPaysItWhole)
{
    // One case for an invoice and one for a unit, whose receipts and paid dates live in different
    // tables. `part` is written as the screen shows it, with a separator, and part plus rest
    // always equals owed.
    const struct {
        const char* what;
        int col;
        const char* value;
        double owed;
        const char* part;
        double rest;
        const char* receipts;
        const char* paidDate;
    } cases[] = {
        {"invoice", TREQ060F1::LgTaxdat, "2025-03-05", 45000, "20,000", 25000,
         "SELECT RECNUM || ':' || RECAMT || '/' || MISAMT || '/' || RECDAT FROM IMREQTAT WHERE TAXDAT = '20250305' "
         "ORDER BY RECNUM",
         "SELECT COALESCE(RECDAT, '') FROM IMREQTMT WHERE TAXDAT = '20250305' AND TAXNUM = '0001'"},
        {"unit", TREQ060F1::LgName, "G2503.DAT", 100000, "30,000", 70000,
         "SELECT RECNUM || ':' || RECAMT || '/' || MISAMT || '/' || RECDAT FROM IMREQUFT ORDER BY RECNUM",
         "SELECT COALESCE(RECDAT, '') FROM IMREQUET WHERE REQKND = '1'"},
    };
    // Hyphens are stripped so that the date can be compared as eight digits.
    const auto recdat = [&] { return screen.get<QLineEdit>("me_recdat")->text().remove(u'-'); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The day is moved before the screen is opened again, because the receipt date proposed
        // below must be the day of that new screen.
        day_->moveTo(QDate(2025, 3, 10));
        screen.reset();
        openScreen();
        select();
        StringGrid* g = grid("AdvStringGrid1");
        pick(g, drive::rowWith(g, c.col, c.value));
        auto* received = screen.get<TNumEdit>("ne_misamt");
        EXPECT_EQ(received->Value(), c.owed);
        EXPECT_EQ(recdat(), "20250310");
        typeAmount("ne_misamt", c.part);
        EXPECT_EQ(received->text().trimmed(), c.part);
        screen.click("bbt_insert");
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        // The tables hold the amount without separators, so "20,000" becomes "20000" before it is
        // compared.
        const QString part = QString(c.part).remove(u',');
        const QString rest = QString::number(qint64(c.rest));
        // For the invoice this reads "1:20000/25000/20250310": receipt number, amount, what is
        // still owed after it, and date.
        EXPECT_EQ(column("QVSOCSD", c.receipts), QStringList{"1:" + part + "/" + rest + "/20250310"});
        EXPECT_EQ(one(c.paidDate), "");
        // The save lists the ledger again, so the row is looked up anew instead of reusing its old
        // index.
        int row = drive::rowWith(g, c.col, c.value);
        ASSERT_GT(row, 0);
        EXPECT_EQ(g->cells(TREQ060F1::LgMisamt, row), fmt::Money(qint64(c.rest)));
        EXPECT_EQ(g->cells(TREQ060F1::LgRecamt, row), c.part);
        EXPECT_TRUE(screen.get<QPushButton>("bbt_insert")->isEnabled());
        // No click comes between the save and this check: the panel already shows the rest, ready
        // for the next receipt.
        EXPECT_EQ(received->Value(), c.rest);
        StringGrid* desk = grid("AdvStringGrid8");
        EXPECT_EQ(desk->cells(TREQ060F1::DkRecamt, 1), c.part);
        EXPECT_EQ(desk->cells(TREQ060F1::DkMisamt, 1), fmt::Money(qint64(c.rest)));

        day_->moveTo(QDate(2025, 3, 12));
        screen.reset();
        openScreen();
        select();
        // The earlier grid and field pointers belonged to the screen just destroyed, so both are
        // fetched again from the new one.
        g = grid("AdvStringGrid1");
        pick(g, drive::rowWith(g, c.col, c.value));
        received = screen.get<TNumEdit>("ne_misamt");
        EXPECT_EQ(received->Value(), c.rest);
        EXPECT_EQ(recdat(), "20250312");
        // Neither amount nor date is entered here. The save takes the proposed rest and the
        // proposed day as they stand.
        screen.click("bbt_insert");
        EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
        // The first receipt keeps the debt it was saved with and the second ends at 0; for the
        // invoice the new line is "2:25000/0/20250312".
        EXPECT_EQ(column("QVSOCSD", c.receipts),
                  QStringList({"1:" + part + "/" + rest + "/20250310", "2:" + rest + "/0/20250312"}));
        // Only the receipt that brings the debt to zero dates the row, and it gives its own date.
        EXPECT_EQ(one(c.paidDate), "20250312");
        row = drive::rowWith(g, c.col, c.value);
        ASSERT_GT(row, 0);
        EXPECT_EQ(g->cells(TREQ060F1::LgMisamt, row), "0");
        EXPECT_FALSE(screen.get<QPushButton>("bbt_insert")->isEnabled());
        EXPECT_EQ(grid("AdvStringGrid8")->cells(TREQ060F1::DkMisamt, 2), "0");
    }
}

// 입 금 액 takes money as every money field does: whole won, at most what is owed
// less the fee typed; what it refuses it says, and it never holds another number
// than the one typed. Left empty, 저장 records nothing.
TEST_P(LedgerScreen, TheAmountReceivedRefusesMoreThanIsOwedAFractionLettersAndAMinusInWords)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    auto* received = screen.get<TNumEdit>("ne_misamt");
    // `kept` is what the field holds after the refusal. An amount over the limit, letters or a
    // minus empty it, while a fraction is cut to the whole won before the point.
    const struct {
        const char* typed;
        const char* kept;
        const char* words;  // null: words of its own, naming the field
    } cases[] = {
        {"45,001", "", "입금액에는 숫자로 45,000원 이하의 금액을 입력하십시오."},
        {"100.5", "100", "입금액에는 소수점 없이 원 단위의 금액을 입력하십시오."},
        {"2000won", "", nullptr},
        {"-2000", "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        typeAmount("ne_misamt", QString::fromUtf8(c.typed));
        // Exactly one box per entry: Enter must not make the field report the same refusal twice.
        ASSERT_EQ(messages.size(), 1) << messages.join("|").toStdString();
        if (c.words)
            EXPECT_EQ(messages[0], QString::fromUtf8(c.words));
        else
            EXPECT_TRUE(messages[0].contains("입금액")) << messages[0].toStdString();
        EXPECT_EQ(received->text().trimmed(), c.kept);
    }

    // The fee lowers what 입 금 액 takes.
    typeAmount("ne_susamt", "300");
    // The field was empty after the last refusal, yet a typed fee fills it again with 45,000 − 300
    // = 44,700.
    EXPECT_EQ(received->Value(), 44700);
    messages.clear();
    // One won over the new limit, to show that the limit moved with the fee and is no longer
    // 45,000.
    typeAmount("ne_misamt", "44701");
    EXPECT_EQ(messages, QStringList{"입금액에는 숫자로 44,700원 이하의 금액을 입력하십시오."});
    EXPECT_EQ(received->text().trimmed(), "");

    messages.clear();
    // The refusal just above left the field empty, so this save has no amount to record, although
    // 44,700 is still owed.
    screen.click("bbt_insert");
    EXPECT_EQ(messages, QStringList{req060::kNoAmount});
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQTAT WHERE TAXDAT = '20250305'"), "0");
}

// The receipt goes on the row the panel shows, as it was listed: one another
// workstation received on since is refused, naming what changed, and listed again;
// the grid's current row moved by the keyboard does not take it.
TEST_P(LedgerScreen, AReceiptGoesOnTheRowThePanelShowsAsItWasListed)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    typeAmount("ne_misamt", "10,000");
    // Written past the screen, whose panel still believes that nothing was received and 45,000 is
    // owed.
    ASSERT_EQ(claims::receiveOnInvoice("20250305", "0001", {.RECAMT = "20000", .RECDAT = "20250310", .RECTYP = "1"}),
              claims::ReceiptResult::Received);
    screen.click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("한빛본사 20250305 0001: 수납금액 0 → 20,000, 미수금액 45,000 → 25,000"))
        << messages[0].toStdString();
    // The one row is the other workstation's 20,000; the 10,000 typed here was not saved.
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQTAT WHERE TAXDAT = '20250305'"), "1");
    EXPECT_EQ(g->cells(TREQ060F1::LgTaxdat, g->currentRow()), "2025-03-05");
    EXPECT_EQ(g->cells(TREQ060F1::LgMisamt, g->currentRow()), "25,000");
    // After the refusal the invoice is loaded again with its current debt, so the next save starts
    // from true figures.
    EXPECT_EQ(screen.get<TNumEdit>("ne_misamt")->Value(), 25000);

    messages.clear();
    typeAmount("ne_misamt", "5,000");
    // Moves the current row as the keyboard would, without a click, so the panel still shows the
    // invoice while the grid stands on the unit.
    g->setCurrentCell(drive::rowWith(g, TREQ060F1::LgName, "G2503.DAT"), TREQ060F1::LgName);
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // The second figure is the debt after each receipt: 45,000 − 20,000 = 25,000, then 25,000 −
    // 5,000 = 20,000.
    EXPECT_EQ(
        column("QVSOCSD", "SELECT RECAMT || '/' || MISAMT FROM IMREQTAT WHERE TAXDAT = '20250305' ORDER BY RECNUM"),
        QStringList({"20000/25000", "5000/20000"}));
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQUFT"), "0");
}

// The row chosen stays chosen at the next 조회, wherever it is listed then: a save
// right after it deposits on the invoice the panel showed, not on the row that took
// its place.
TEST_P(LedgerScreen, AQueryKeepsTheRowChosenAndASaveDepositsOnIt)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    const int inv = drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05");
    ASSERT_GT(inv, 0);
    pick(g, inv);
    // Another workstation writes an invoice that lists before it.
    put("IMREQUMT", {{"REQGRP", "2"},
                     {"REQNUM", "202503200001"},
                     {"REQDAT", "20250320"},
                     {"CUSTCD", "W001"},
                     {"REQAMT", "7000"},
                     {"REQCNT", "1"},
                     {"PKGCOD", "00101"},
                     {"TAXNUM", "202503200001"}});
    // The class name is needed because the fixture's own invoice(), which only reads, hides the
    // one that writes.
    LedgerData::invoice("20250320", "0001", "7000");
    select();
    // The four rows from before plus the new invoice.
    ASSERT_EQ(g->rowCount(), 5);
    const int now = g->currentRow();
    // If the invoice had kept its index, a screen that merely remembered the row number would pass
    // too. This check makes sure that the row really moved.
    EXPECT_NE(now, inv);
    EXPECT_EQ(g->cells(TREQ060F1::LgTaxdat, now), "2025-03-05");
    EXPECT_EQ(screen.get<TNumEdit>("ne_misamt")->Value(), 45000);
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    // There is deliberately no click between the query and the save. The 45,000 deposited is the
    // proposal of the invoice chosen earlier, not the 7,000 of the new one.
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(invoice("RECAMT"), "45000");
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQTAT WHERE TAXDAT = '20250320'"), "0");
}

// A deposit the daily closing closed is not cancelled from the ledger: the box
// names the deposit, its closing and the closing's tab, and nothing changes until
// that closing is cancelled.
TEST_P(LedgerScreen, ADepositTheClosingClosedIsNotCancelledUntilItsClosingIsCancelled)
{
    depositOnTheInvoice(20000);
    StringGrid* g = grid("AdvStringGrid1");
    ASSERT_EQ(invoice("RECAMT"), "20000");
    // Marks the deposit as closed directly in its row, without running the closing screen.
    exec("QVSOCSD", "UPDATE IMREQTAT SET MAGDAT = '20250308', MAGAID = 'TESTER' WHERE TAXDAT = '20250305'");
    // Runs the query at each call, so the same check serves before and after a cancel.
    const auto cancelled = [&] { return one("SELECT COALESCE(DELDAT, '') FROM IMREQTAT WHERE TAXDAT = '20250305'"); };

    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    pick(grid("AdvStringGrid8"), 1);
    messages.clear();
    screen.click("bbt_delete");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(
        messages[0].toStdString(),
        "이미 일일마감이 완료 되었습니다.\r\n\r\n입금 1번(입금일자 2025-03-08): 2025-03-08 마감\r\n\r\n일일마감의 "
        "\"기간별매출대장 입금일자별 마감\" 탭에서 그 날의 마감을 취소를 하신 후 취소하실 수 있습니다. "
        "취소된 자료는 없습니다.");
    EXPECT_EQ(cancelled(), "");
    EXPECT_EQ(invoice("RECAMT"), "20000");

    // Emptying both closing columns stands for the closing being cancelled; the same cancel then
    // goes through.
    exec("QVSOCSD", "UPDATE IMREQTAT SET MAGDAT = NULL, MAGAID = NULL WHERE TAXDAT = '20250305'");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    pick(grid("AdvStringGrid8"), 1);
    messages.clear();
    screen.click("bbt_delete");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    // A cancelled deposit stays in the table with its cancel time filled in, and the invoice's
    // received sum falls back to 0.
    EXPECT_NE(cancelled(), "");
    EXPECT_EQ(invoice("RECAMT"), "0");
}

// The receipt date decides what a save means here: a closing date by itself records no money,
// while an amount with neither date raises a question first.
TEST_P(LedgerScreen, AClosingDateAloneAsksNothingAndAReceiptWithoutDatesAsksForToday)
{
    select();
    StringGrid* g = grid("AdvStringGrid1");
    pick(g, drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05"));
    screen.get<QLineEdit>("me_recdat")->clear();
    screen.get<QLineEdit>("me_clodat")->setText("20250331");
    screen.click("bbt_insert");
    EXPECT_TRUE(questions.isEmpty());
    // The 45,000 proposed by the click was still in the amount field, yet RECAMT remains 0. The
    // save wrote only the closing date and who set it.
    EXPECT_EQ(invoice("CLODAT || '/' || MISUID || '/' || RECAMT"), "20250331/CLERK/0");

    pick(g, drive::rowWith(g, TREQ060F1::LgName, "G2503.DAT"));
    screen.get<QLineEdit>("me_recdat")->clear();
    screen.get<QLineEdit>("me_clodat")->clear();
    screen.get<QLineEdit>("me_clodat")->clear();
    setAmount("ne_misamt", 1000);
    screen.click("bbt_insert");
    EXPECT_EQ(questions, QStringList({req060::kNoReceiptDateQuestion}));
    // The sink answered yes, so the receipt took the fixture's current day, 2025-03-10, as its
    // date.
    EXPECT_EQ(one("SELECT RECDAT || '/' || RECAMT FROM IMREQUFT"), "20250310/1000");
}

// Two receipts are in play: the 5,000 deposited here on the March invoice and 10,000 that the
// fixture's data already holds on an invoice of 2025-02-10. They fall under different headings.
TEST_P(LedgerScreen, TheReceiptLedgerHasHeadingAndTotalRowsAndAHiddenReceiptLeavesIt)
{
    depositOnTheInvoice(5000);

    tab(1);
    select();
    StringGrid* g = grid("AdvStringGrid2");
    QStringList names;
    // Starts at 1 to leave out the heading row; the group headings and totals further down are
    // ordinary rows and are collected too.
    for (int r = 1; r < g->rowCount(); ++r)
        names << g->cells(TREQ060F1::RcName, r);
    EXPECT_EQ(names, QStringList({"<건진수입>", "한빛본사", "건진총액", "<미수수입>", "한빛본사", "미수총액", "총액"}));
    // 5,000 + 10,000; the label for the whole received sum must say the same.
    EXPECT_EQ(g->cells(TREQ060F1::RcRecamt, 7), "15,000");
    EXPECT_EQ(g->cells(TREQ060F1::RcRecamt, 3), "5,000");
    EXPECT_EQ(g->cells(TREQ060F1::RcKind, 2), "건강진단");
    EXPECT_EQ(screen.get<QLabel>("pn_redto2")->text(), "10,000");
    EXPECT_EQ(screen.get<QLabel>("pn_casamt")->text(), "15,000");

    // Row 5 is the 10,000 receipt, below the second group heading in row 4.
    pick(g, 5);
    EXPECT_EQ(screen.get<QLabel>("pn_recam2")->text(), "10,000");
    screen.get<QRadioButton>("rg_usetp2_1")->setChecked(true);
    screen.click("bbt_insert2");
    // Hiding changes only the display flag; the receipt itself is not cancelled.
    EXPECT_EQ(one("SELECT USETYP FROM IMREQTAT WHERE TAXDAT = '20250210'"), "N");
    names.clear();
    for (int r = 1; r < g->rowCount(); ++r)
        names << g->cells(TREQ060F1::RcName, r);
    EXPECT_EQ(names, QStringList({"<건진수입>", "한빛본사", "미수총액", "총액"}));

    // The click alone lists again, now with hidden receipts included, so the row is searched for
    // only afterwards.
    screen.get<QRadioButton>("rg_usetyp_0")->click();
    const int hidden = drive::rowWith(g, TREQ060F1::RcRecdat, "2025-03-07");
    ASSERT_GT(hidden, 0);
    // Red marks the hidden receipt; the visible one in row 2 must not share the colour.
    EXPECT_EQ(g->item(hidden, TREQ060F1::RcName)->foreground().color(), QColor(Qt::red));
    EXPECT_NE(g->item(2, TREQ060F1::RcName)->foreground().color(), QColor(Qt::red));
}

// A deposit saved with no 수납방법 (a site that registered no method codes) is the
// cash or giro it is: the receipt-date ledger's 조회 lists it under the choice
// 입금형태 "현금,지로" it starts with, and not under 카드.
TEST_P(LedgerScreen, ADepositWithoutAMethodIsListedAsCashOrGiro)
{
    // The method codes are removed before the screen is built anew, so its method box comes up
    // without entries.
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'RET'");
    screen.reset();
    openScreen();
    depositOnTheInvoice(5000);
    // COALESCE makes a null and an empty method read alike, and the cast drops decimals an engine
    // might print, so both engines give "/5000".
    ASSERT_EQ(one("SELECT COALESCE(RECTYP, '') || '/' || CAST(RECAMT AS INTEGER) FROM IMREQTAT "
                  "WHERE TAXDAT = '20250305' AND RECDAT = '20250308'"),
              "/5000");

    tab(1);
    ASSERT_TRUE(screen.get<QRadioButton>("rg_cardtp_1")->isChecked());
    select();
    StringGrid* g = grid("AdvStringGrid2");
    const int row = drive::rowWith(g, TREQ060F1::RcRecdat, "2025-03-08");
    // rowWith gives -1 when no row matches, and row 0 is the heading, so only a value above 0 is a
    // find.
    ASSERT_GT(row, 0) << status().toStdString();
    EXPECT_EQ(g->cells(TREQ060F1::RcRecamt, row), "5,000");
    screen.get<QRadioButton>("rg_cardtp_2")->click();
    select();
    EXPECT_EQ(drive::rowWith(grid("AdvStringGrid2"), TREQ060F1::RcRecdat, "2025-03-08"), -1);
}

// The ledger and the daily closing side by side: the closing's tables too.
class LedgerAndClosing : public LedgerScreen {
protected:
    // Adds to the inherited list, so the ledger's own tables stay in it.
    QStringList tables() const override
    {
        return LedgerScreen::tables() + QStringList{"IMRECEMT", "IMMAGAMT", "IMMACAST", "IMMASUMT", "IMREQUDT",
                                                    "QVSPOSTQ", "IMEXAMMT", "QVSITEMT"};
    }
    void TearDown() override
    {
        // Objects given to deleteLater() are destroyed only when their event is handled. Handling
        // those events here makes the closing screen's leftovers go before the database is torn
        // down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LedgerScreen::TearDown();
    }
};

// A deposit saved without a 수납방법 records none, and every list of it shows the
// empty 입금형태 an empty method has: the receipts under the ledger, the ledger by
// receipt date once its 조회 reads it (a tab shows what its own 조회 read), and the
// daily closing's deposits tab, which lists it as soon as its invoice is closed,
// after the claims tab's 마감 and as the screen opens.
TEST_P(LedgerAndClosing, ADepositWithoutAMethodShowsAnEmptyMethodInTheLedgerAndTheClosing)
{
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'RET'");
    screen.reset();
    openScreen();
    ASSERT_EQ(screen.get<QComboBox>("cbx_rcptyp")->count(), 0);
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    pick(g1, drive::rowWith(g1, TREQ060F1::LgTaxdat, "2025-03-05"));
    setAmount("ne_misamt", 5000);
    screen.get<QLineEdit>("me_recdat")->setText("20250310");
    screen.click("bbt_insert");
    ASSERT_EQ(one("SELECT COALESCE(RECTYP, '') || '/' || CAST(RECAMT AS INTEGER) FROM IMREQTAT "
                  "WHERE TAXDAT = '20250305'"),
              "/5000");

    pick(g1, drive::rowWith(g1, TREQ060F1::LgTaxdat, "2025-03-05"));
    StringGrid* desk = grid("AdvStringGrid8");
    ASSERT_EQ(desk->cells(TREQ060F1::DkRecamt, 1), "5,000");
    EXPECT_EQ(desk->cells(TREQ060F1::DkRecdat, 1), "2025-03-10");
    EXPECT_EQ(desk->cells(TREQ060F1::DkMethod, 1), "");

    tab(1);
    StringGrid* g2 = grid("AdvStringGrid2");
    // Changing the tab reads nothing, so the deposit just saved is not there until this tab's own
    // query runs.
    EXPECT_EQ(drive::rowWith(g2, TREQ060F1::RcRecdat, "2025-03-10"), -1);
    select();
    const int row = drive::rowWith(g2, TREQ060F1::RcRecdat, "2025-03-10");
    ASSERT_GT(row, 0) << status().toStdString();
    EXPECT_EQ(g2->cells(TREQ060F1::RcRecamt, row), "5,000");
    EXPECT_EQ(g2->cells(TREQ060F1::RcMethod, row), "");

    // The daily closing lists the deposits of closed invoices.
    auto closing = std::make_unique<TCLO010F1>();
    closing->show();
    auto* tabs = closing->findChild<QTabWidget*>("PageControl1");
    const StringGrid* deposits = closing->findChild<StringGrid*>("AdvStringGrid4");
    // Captures the grid pointer by reference, so once `deposits` is set to the second closing
    // screen's grid, the same call searches there.
    auto listedDeposit = [&] { return drive::rowWith(deposits, TCLO010F1::DeRecdat, "2025-03-10"); };
    // The deposit exists, but its invoice is not closed yet, so the closing screen does not list
    // it.
    EXPECT_EQ(listedDeposit(), -1);
    closing->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2025, 3, 5));
    tabs->setCurrentIndex(TCLO010F1::ClaimsTab);
    closing->bbt_SelectClick();
    closing->findChild<QPushButton*>("bbt_insert")->click();
    // Closing stamps the invoice with the current day, 2025-03-10, not with its own date of
    // 2025-03-05.
    ASSERT_EQ(invoice("COALESCE(MAGDAT, '')"), "20250310") << messages.join("|").toStdString();
    // No query is run on this tab; the closing made on the claims tab has already refreshed its
    // list.
    tabs->setCurrentIndex(TCLO010F1::DepositsTab);
    int listed = listedDeposit();
    ASSERT_GT(listed, 0);
    EXPECT_EQ(deposits->cells(TCLO010F1::DeRecamt, listed), "5,000");
    EXPECT_EQ(deposits->cells(TCLO010F1::DeMethod, listed), "");
    // The grid pointer dies with this screen, so listedDeposit() may not be called again until
    // `deposits` points at the new one.
    closing.reset();

    auto opened = std::make_unique<TCLO010F1>();
    opened->show();
    opened->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(TCLO010F1::DepositsTab);
    deposits = opened->findChild<StringGrid*>("AdvStringGrid4");
    listed = listedDeposit();
    ASSERT_GT(listed, 0);
    EXPECT_EQ(deposits->cells(TCLO010F1::DeMethod, listed), "");
    // Closing from the deposits tab stamps the deposit's own row, whereas the claims tab stamped
    // the invoice.
    opened->findChild<QPushButton*>("bbt_insert")->click();
    EXPECT_EQ(one("SELECT COALESCE(MAGDAT, '') FROM IMREQTAT WHERE TAXDAT = '20250305'"), "20250310");
}

// The two kinds share their tables and differ in REQKND: 'C' is entered on tab 5 and 'A' on tab 6.
TEST_P(LedgerScreen, CancerAndSmallWorkplaceUnitsAreRegisteredRewrittenAndCancelled)
{
    tab(5);
    screen.get<QDateEdit>("dtp_reqdt6")->setDate(QDate(2025, 3, 6));
    screen.get<QLineEdit>("me_recdt6")->setText("20250307");
    setAmount("ne_reqcn6", 4);
    setAmount("ne_recam6", 80000);
    screen.type("ed_filnm6", "C2503.DAT");
    screen.click("bbt_insert6");
    EXPECT_EQ(status(), "C2503.DAT 자료가 처리 되었습니다.");
    StringGrid* g6 = grid("AdvStringGrid9");
    // The number is the claim day followed by a four-digit sequence. This is the second of
    // 2025-03-06, as the sequence is already at 0001 for that day.
    EXPECT_EQ(g6->cells(TREQ060F1::UnReqnum, 1), "202503060002");
    EXPECT_EQ(g6->cells(TREQ060F1::UnReqamt, 1), "80,000");
    EXPECT_EQ(screen.get<QLabel>("pn_reqto6")->text(), "80,000");

    tab(6);
    screen.get<QLineEdit>("me_recdt7")->setText("20250309");
    setAmount("ne_recam7", 50000);
    screen.type("ed_remak7", "소규모");
    screen.click("bbt_insert7");
    // The three refusals come in a fixed order: code, then name, then receipt date. Each step
    // below supplies just the item asked for and tries again.
    EXPECT_EQ(messages, QStringList({req060::kNoWorkplaceCode}));
    screen.type("ed_cstcd7", "W001");
    screen.click("bbt_insert7");
    EXPECT_EQ(messages.last(), req060::kNoWorkplaceName);
    // The name is put in the label directly, so that the code alone is first seen to be not
    // enough.
    screen.get<QLabel>("pn_cstnm7")->setText("한빛산업");
    screen.get<QLineEdit>("me_recdt7")->clear();
    screen.click("bbt_insert7");
    EXPECT_EQ(messages.last(), req060::kNoReceiptDate);
    screen.get<QLineEdit>("me_recdt7")->setText("20250309");
    screen.click("bbt_insert7");
    StringGrid* g7 = grid("AdvStringGrid10");
    // Numbered by the current day, 2025-03-10, and not by the receipt date of 2025-03-09.
    ASSERT_EQ(g7->cells(TREQ060F1::UnReqnum, 1), "202503100001");
    EXPECT_EQ(g7->cells(TREQ060F1::UnFilenm, 1), "한빛산업");
    EXPECT_EQ(g7->cells(TREQ060F1::UnRemark, 1), "소규모");

    pick(g7, 1);
    EXPECT_EQ(screen.get<QLineEdit>("ed_cstcd7")->text(), "W001");
    EXPECT_EQ(screen.get<QLabel>("pn_cstnm7")->text(), "한빛산업");
    EXPECT_EQ(screen.get<QLineEdit>("ed_remak7")->text(), "소규모");
    setAmount("ne_recam7", 55000);
    screen.click("bbt_update7");
    // One amount field fills both the billed and the received sum. FILENM stores the remark for
    // this kind, while the grid's file name column shows the workplace name instead.
    EXPECT_EQ(one("SELECT REQAMT || '/' || RECAMT || '/' || CUSTCD || '/' || FILENM FROM IMREQUET WHERE REQKND = 'A'"),
              "55000/55000/W001/소규모");
    pick(g7, 1);
    screen.click("bbt_delete7");
    EXPECT_FALSE(one("SELECT DELDAT FROM IMREQUET WHERE REQKND = 'A'").isEmpty());
    // The cancelled unit keeps its row in the table but leaves the list, so the first line is
    // blank.
    EXPECT_EQ(g7->cells(TREQ060F1::UnNumber, 1), "");

    tab(5);
    select();
    pick(g6, 1);
    // The unit is cancelled elsewhere after it was clicked, so the rewrite finds no live row and
    // reports that nothing was processed.
    exec("QVSOCSD", "UPDATE IMREQUET SET DELDAT = '20250310 090000' WHERE REQKND = 'C'");
    screen.click("bbt_update6");
    EXPECT_EQ(messages.last(), req060::kNothingProcessed);
}

// A unit closed or changed by another workstation after the list was read: the
// cancel lists again and says why, nothing cancelled; a reopened unit cancels.
TEST_P(LedgerScreen, AUnitClosedOrChangedSinceItsListIsNotCancelledAndTheListIsReadAgain)
{
    // Registers the unit through the record function instead of the tab. The 80,000 given as
    // received is also its billed amount, as the message further down shows.
    ASSERT_EQ(req060::registerUnit({.REQKND = "C", .day = "20250306", .RECDAT = "20250307", .REQCNT = "4",
                                    .RECAMT = "80000", .FILENM = "C2503.DAT"}),
              "202503060002");
    tab(5);
    select();
    StringGrid* g6 = grid("AdvStringGrid9");
    ASSERT_EQ(g6->cells(TREQ060F1::UnReqnum, 1), "202503060002");
    const auto deleted = [&] { return one("SELECT COALESCE(DELDAT, '') FROM IMREQUET WHERE REQKND = 'C'"); };

    pick(g6, 1);
    // Comes after the click on purpose: the list and the panel still show the unit as open.
    exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '20250331', MAGAID = 'TESTER' WHERE REQKND = 'C'");
    messages.clear();
    screen.click("bbt_delete6");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(
        messages[0].startsWith("이미 일일마감이 완료 되었습니다.\r\n\r\n청구번호 202503060002: 2025-03-31 마감"))
        << messages[0].toStdString();
    EXPECT_EQ(deleted(), "");

    // Reopens the unit but changes its billed amount, so the list now differs from the table in
    // the sum alone.
    exec("QVSOCSD", "UPDATE IMREQUET SET MAGDAT = '', MAGAID = '', REQAMT = 90000 WHERE REQKND = 'C'");
    pick(g6, 1);
    messages.clear();
    screen.click("bbt_delete6");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("청구번호 202503060002: 청구금액 80,000 → 90,000")) << messages[0].toStdString();
    EXPECT_EQ(deleted(), "");
    // The refused cancel has read the list again. The next click therefore loads 90,000, matches
    // the table, and the cancel goes through.
    EXPECT_EQ(g6->cells(TREQ060F1::UnReqamt, 1), "90,000");

    pick(g6, 1);
    messages.clear();
    screen.click("bbt_delete6");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_NE(deleted(), "");
    EXPECT_EQ(status(), "C2503.DAT 자료가 처리 되었습니다.");
    EXPECT_EQ(g6->cells(TREQ060F1::UnNumber, 1), "");
}

// Three grids hang together: the workplace fills the invoice grid, and a line there fills the
// visits. The first workplace's invoices appear right after the query, without a click.
TEST_P(LedgerScreen, AWorkplaceDrillsDownToItsInvoicesClaimsAndVisitsAndKeepsItsMemo)
{
    tab(2);
    select();
    StringGrid* w = grid("AdvStringGrid3");
    ASSERT_EQ(w->cells(TREQ060F1::WpCustnm, 1), "한빛본사");
    EXPECT_EQ(w->cells(TREQ060F1::WpRecnum, 1), "R-77");
    StringGrid* inv = grid("AdvStringGrid4");
    EXPECT_EQ(inv->cells(TREQ060F1::IvPeriod, 0), "실시기간(1)");
    EXPECT_EQ(inv->cells(TREQ060F1::IvPeriod, 1), "2025-03-03 ~ 2025-03-05");
    EXPECT_EQ(inv->cells(TREQ060F1::IvMisamt, 1), "45,000");
    // A claim line stands under its invoice and reuses the invoice columns: the print date column
    // shows the number of visits and the memo column the amount.
    EXPECT_EQ(inv->cells(TREQ060F1::IvPrndat, 2), "2");
    EXPECT_EQ(inv->cells(TREQ060F1::IvKind, 2), "일반+일반");
    EXPECT_EQ(inv->cells(TREQ060F1::IvMemo, 2), "45,000");
    EXPECT_EQ(inv->cells(TREQ060F1::IvKind, 3), "합계");

    StringGrid* visits = grid("AdvStringGrid6");
    const struct {
        int line;
        int rows;
    } cases[] = {{1, 2}, {2, 2}, {3, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        pick(inv, c.line);
        int shown = 0;
        // Counts only lines with a running number, which leaves out the visits' total line and
        // blank lines.
        for (int r = 1; r < visits->rowCount(); ++r)
            shown += visits->cells(TREQ060F1::VsNumber, r).isEmpty() ? 0 : 1;
        EXPECT_EQ(shown, c.rows);
    }
    pick(inv, 2);
    EXPECT_EQ(visits->cells(TREQ060F1::VsPatnme, 1), "김P1");
    EXPECT_EQ(visits->cells(TREQ060F1::VsFactors, 0), "유해인자(2)");
    EXPECT_EQ(visits->cells(TREQ060F1::VsFactors, 1), "분진+ 소음");
    // Row 3 is the total below the two visits and agrees with the claim's 45,000.
    EXPECT_EQ(visits->cells(TREQ060F1::VsAmount, 3), "45,000");

    screen.get<QPlainTextEdit>("mm_mentxt")->setPlainText("담당자 변경");
    screen.click("bbt_insert3");
    EXPECT_EQ(one("SELECT REMARK FROM IMMEMOTT WHERE CUSTCD = 'W000'"), "담당자 변경");
    // Clicking the workplace again reads the memo back from the table, so this checks more than
    // the text just typed.
    pick(w, 1);
    EXPECT_EQ(screen.get<QPlainTextEdit>("mm_mentxt")->toPlainText(), "담당자 변경");
    screen.click("bbt_delete3");
    // Unlike a cancelled deposit, a deleted memo is removed from its table altogether.
    EXPECT_EQ(one("SELECT COUNT(*) FROM IMMEMOTT"), "0");
}

TEST_P(LedgerScreen, ReceiptsByWorkplaceStandUnderTheirPeriodHeading)
{
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    pick(g1, drive::rowWith(g1, TREQ060F1::LgTaxdat, "2025-03-05"));
    setAmount("ne_misamt", 5000);
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    screen.click("bbt_insert");
    tab(4);
    select();
    StringGrid* g = grid("AdvStringGrid7");
    EXPECT_EQ(g->cells(TREQ060F1::WrKind, 1), "<건진수입>");
    // This list names the workplace 한빛산업, where the ledger by receipt date shows 한빛본사 for the same
    // invoice.
    EXPECT_EQ(g->cells(TREQ060F1::WrCustnm, 2), "한빛산업");
    EXPECT_EQ(g->cells(TREQ060F1::WrRecdat, 2), "2025-03-08");
    EXPECT_EQ(g->cells(TREQ060F1::WrRecamt, 2), "5,000");
    EXPECT_EQ(g->cells(TREQ060F1::WrMethod, 2), "현금");
    EXPECT_EQ(screen.get<QLabel>("pn_recto5")->text(), "5,000");
}

namespace {

// The texts of every item of that name, page after page (a line without a text
// has none).
QStringList req060Texts(const report::Document& doc, const char* name)
{
    QStringList out;
    for (const report::Page& page : doc.pages)
        for (const report::Item* item : page.find(QLatin1String(name)))
            out << item->lines.join("");
    // The wrapped lines of one item are joined without a space, so each item gives one text
    // whatever the width of its column.
    return out;
}

}  // namespace

TEST_P(LedgerScreen, ReportsAndTheWorksheetCarryTheLedgersRowsAndTotals)
{
    // The hospital's name comes from this code row and appears in the report's heading line
    // further down.
    put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
    select();
    StringGrid* g1 = grid("AdvStringGrid1");
    pick(g1, drive::rowWith(g1, TREQ060F1::LgTaxdat, "2025-03-05"));
    // The fee goes in before the amount, because a change of fee proposes a new amount and could
    // overwrite the 4,700.
    setAmount("ne_susamt", 300);
    setAmount("ne_misamt", 4700);
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    screen.click("bbt_insert");
    tab(1);
    select();

    auto form = screen->ledgerForm();
    const report::Document receipts = report::layout(form->report("QuickRep1"));
    EXPECT_EQ(req060Texts(receipts, "ql_custnm"),
              QStringList({"<건진수입>", "한빛본사", "건진총액", "<미수수입>", "한빛본사", "미수총액", "총액"}));
    // Five texts for seven lines, since the two group headings have no amount. The first 5,000 is
    // 4,700 received plus the fee of 300, and the last is 5,000 + 10,000.
    EXPECT_EQ(req060Texts(receipts, "ql_treamt"), QStringList({"5,000", "5,000", "10,000", "10,000", "15,000"}));
    EXPECT_EQ(req060Texts(receipts, "ql_totam4"), QStringList({"15,000"}));
    EXPECT_EQ(req060Texts(receipts, "ql_misamt"), QStringList({"10,000"}));
    EXPECT_EQ(req060Texts(receipts, "ql_jiramt"), QStringList({"4,700"}));
    EXPECT_EQ(req060Texts(receipts, "ql_Locatenm"), QStringList({"한국병원 산업보건센터"}));
    const report::Document outstanding = report::layout(form->report("QuickRep3"));
    EXPECT_EQ(req060Texts(outstanding, "ql_orddt3").value(0), "2025-03-03 ~ 2025-03-05");
    // 45,000 − 4,700 − 300 leaves 40,000 on the March invoice; with the 20,000 still owed on the
    // other one the total is 60,000.
    EXPECT_EQ(req060Texts(outstanding, "ql_misam3"), QStringList({"40,000", "40,000", "20,000", "20,000", "60,000"}));
    const report::Document ledger = report::layout(form->report("QuickRep4"));
    EXPECT_EQ(req060Texts(ledger, "ql_exmkn4"), QStringList({"건보공단", "건강진단", "총액"}));
    // The write ledger's received total is 4,700, without the fee, unlike the 5,000 in the receipt
    // report.
    EXPECT_EQ(req060Texts(ledger, "ql_totam42"), QStringList({"4,700"}));

    const QList<billing::Cell> cells =
        req060::ledgerSheet(2, *grid("AdvStringGrid2"), "2025-03-01", "2025-03-31", "한빛본사");
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells[0].row, 1);
    EXPECT_EQ(cells[0].col, 4);
    EXPECT_EQ(cells[0].text, "2025-03-01~2025-03-31 한빛본사 입금일자별 매출대장");
    // Written: numbers "#", dates "@", texts as they are; the amounts without separators.
    QTemporaryDir dir;
    ASSERT_TRUE(excel::WriteSheet(dir.filePath("ledger.xlsx"), cells));
    const QMap<QString, xlsx::Cell> sheet = xlsx::readSheet(dir.filePath("ledger.xlsx"));
    QStringList row2;
    // Reads columns A to J of sheet row 6, the line of the first receipt.
    for (int c = 0; c < 10; ++c) {
        const xlsx::Cell cell = sheet.value(QChar(u'A' + c) + QStringLiteral("6"));
        row2 << QString("%1:%2%3").arg(c + 1).arg(cell.text).arg(cell.number ? "#" : cell.date ? "@" : "");
    }
    // Column 6 carries received and fee together, 8 and 9 split it into 4,700 and 300, and 10 is
    // the 40,000 still owed.
    EXPECT_EQ(row2, QStringList({"1:1#", "2:R-77", "3:2025-03-08@", "4:987-65-43210", "5:한빛본사", "6:5000#",
                                 "7:5000#", "8:4700#", "9:300#", "10:40000#"}));
    EXPECT_EQ(sheet.value("F6").format, "");
    // Ledger number 7 yields no cells at all.
    EXPECT_TRUE(req060::ledgerSheet(7, *grid("AdvStringGrid10"), "a", "b", "").isEmpty());
}

// Parameterised tests run only for suites that are instantiated, and the derived fixture is a
// suite of its own, so each needs its own line.
QVS_BOTH_ENGINES(LedgerScreen);
QVS_BOTH_ENGINES(LedgerAndClosing);
