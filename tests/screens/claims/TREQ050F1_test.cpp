// The tax-invoice screen offscreen on both engines: claims marked and issued as an
// invoice, its amount corrected, printed (the print log restarting per print date,
// a preview closed unprinted writing nothing), adjusted by minus and plus
// invoices, cancelled with a reason and refused while it has receipts.
#include "BillingFixture.h"
#include "support/ScreenDriver.h"
#include "app/kit/RowMarks.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "platform/report/Preview.h"
#include "screens/claims/TREQ050F1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Delivers the key press straight to the widget and returns once it has been handled, so a test
// can check the result on the next line. Neither focus nor an event loop is needed. No release
// follows, so it suits handlers that act on the press.
void req050Key(QWidget* w, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Makes the cell current first, then presses the right button at its centre. The position comes
// from visualRect, which is in viewport coordinates, and the event goes to the viewport because
// that is where an item view takes its mouse input. Only a press is sent.
void rightClick(StringGrid* g, int row, int col)
{
    g->setCurrentCell(row, col);
    const QPoint at = g->visualRect(g->model()->index(row, col)).center();
    QMouseEvent e(QEvent::MouseButtonPress, at, g->viewport()->mapToGlobal(at), Qt::RightButton, Qt::RightButton,
                  Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
}

}  // namespace

// Every test starts from two claims of workplace W001, 53,000 for two visits and 40,000 for one,
// and drives the screen by widget name. Results are read twice, from the grids and from the
// tables, so a screen that shows a change without storing it fails. The two sinks take the place
// of dialogs: questions are answered yes and messages are collected in order.
class InvoiceScreenTest : public BillingData {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the claims are written into the database it
        // prepares. When it is not ready the setup stops here, before any SQL.
        BillingData::SetUp();
        if (!ready())
            return;
        claim("202503050001", "53000", "2", {"P1", "P2"});
        claim("202503050002", "40000", "1", {"P3"});
        // The answer is yes each time, so a confirmation never blocks a test.
        qvs::setQuestionSink([this](const QString& q) {
            questions << q;
            return true;
        });
        // Both sinks hold this fixture's own lists, so two screens opened in one test report into
        // the same messages. Tests clear the list before the step they judge and can then ask for
        // exactly one message.
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
    }
    // Writes one claim not yet invoiced (TAXTYP N) and ties the named visits to it by number and
    // date. Each visit gets 26,500 whatever the claim's amount: that adds up to 53,000 for P1 and
    // P2 but not to the second claim's 40,000, so the expected invoice amounts follow the claim
    // row.
    static void claim(const QString& number, const QString& amount, const QString& count, const QStringList& visits)
    {
        put("IMREQUMT", {{"REQGRP", "2"}, {"REQNUM", number}, {"REQDAT", kBillingDay}, {"REQTYP", "H"},
                         {"CUSTCD", "W001"}, {"CSTAMT", amount}, {"REQAMT", amount}, {"REQCNT", count},
                         {"EXMKND", "01"}, {"PKGCOD", "00102"}, {"SAUPNO", "W001"}, {"TAXTYP", "N"},
                         {"TOOTYP", "N"}, {"TRQAMT", "0"}});
        for (const QString& p : visits)
            exec("QVSOCSD", "UPDATE IMRESVMT SET CRQNUM = '" + number + "', CRQDAT = '" + kBillingDay +
                                "', CRQAMT = 26500 WHERE PATNUM = '" + p + "'");
    }
    // Lists all of March 2025, which takes in both the claims numbered 20250305 and the invoices
    // issued on 2025-03-10. The select click comes last because the grids are read with the dates
    // standing at that moment.
    TREQ050F1* open(drive::Screen<TREQ050F1>& screen)
    {
        TREQ050F1* w = screen.open([](QWidget*) -> QWidget* { return new TREQ050F1(); }, QSize(1240, 740));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.click("bbt_Select");
        return w;
    }
    // Reads one column of an invoice dated 20250310, the number being the four-digit part alone,
    // such as 0001. A row that does not exist also reads as an empty string, so a check against ""
    // means something only after the row itself has been proved.
    static QString invoiceColumn(const QString& taxnum, const QString& col)
    {
        return column("QVSOCSD", "SELECT " + col + " FROM IMREQTMT WHERE TAXDAT = '20250310' AND TAXNUM = '" +
                                     taxnum + "'")
            .value(0);
    }
    // Gives each logged print as date/number/deadline, for example 20250310/1/20250404. The cast
    // leaves the number as a plain integer, so both engines yield the same text.
    static QStringList prints()
    {
        return column("QVSOCSD", "SELECT PRNDAT || '/' || CAST(PRNNUM AS INTEGER) || '/' || LSTDAT FROM IMREQTDT "
                                 "ORDER BY PRNDAT, PRNNUM");
    }
    // Marks the first claim waiting and moves it down, then issues the invoice.
    void issue(drive::Screen<TREQ050F1>& screen)
    {
        // The row is looked up by claim number, not assumed. Row 0 is the heading and findRow
        // gives -1 for no match, so a valid row is above 0. A failed assertion leaves only this
        // helper; the calling test goes on.
        StringGrid* waiting = screen.get<StringGrid>("AdvStringGrid1");
        const int row = waiting->findRow(TREQ050F1::ClReqnum, "202503050001");
        ASSERT_GT(row, 0);
        // The click sets the mark, the page-down button moves marked claims to the selected grid,
        // and insert issues from there. Insert has nothing to issue if the move is left out.
        drive::clickCell(waiting, row, TREQ050F1::ClReqnum);
        screen.click("bbt_Pagedn");
        screen.click("bbt_insert");
    }
    QStringList questions, messages;
};

// Carries one invoice through its whole life. Each stage works on the row the stage before left
// behind, so the order of the blocks matters.
TEST_P(InvoiceScreenTest, ClaimsAreMarkedIssuedCorrectedAndCancelled)
{
    drive::Screen<TREQ050F1> screen;
    open(screen);
    EXPECT_EQ(screen->windowTitle(), "세금계산서발행 - REQ050F1");
    StringGrid* places = screen.get<StringGrid>("AdvStringGrid5");
    // Row counts include the heading: 2 here is one workplace, because both claims belong to W001.
    ASSERT_EQ(places->rowCount(), 2);
    EXPECT_EQ(places->cells(TREQ050F1::WpCustnm, 1), "한빛산업");
    // The business number with its dashes, as the workplace screen shows it.
    EXPECT_EQ(places->cells(TREQ050F1::WpSaupno, 1), "123-45-67890");
    StringGrid* waiting = screen.get<StringGrid>("AdvStringGrid1");
    ASSERT_EQ(waiting->rowCount(), 3);
    // The heading carries the number of claims listed under it.
    EXPECT_EQ(waiting->cells(TREQ050F1::ClReqnum, 0), "청구번호(2)");
    EXPECT_EQ(waiting->cells(TREQ050F1::ClKind, 1), "특수+일반");

    // Nothing marked: refused.
    screen.get<StringGrid>("AdvStringGrid1")->setCurrentCell(1, 1);
    // Row 1 is current but no row is marked, which shows that the move goes by the marks and not
    // by the current row.
    kit::MarkAll(waiting, TREQ050F1::ClMark, false);
    screen.click("bbt_Pagedn");
    EXPECT_EQ(messages, QStringList({"선택된 자료가 없습니다."}));
    messages.clear();

    issue(screen);
    EXPECT_EQ(column("QVSOCSD", "SELECT TAXTYP FROM IMREQUMT WHERE REQNUM = '202503050001'"), QStringList({"Y"}));
    // The claim keeps date and number joined, 20250310 + 0001, while the invoice row keeps them
    // apart in TAXDAT and TAXNUM.
    EXPECT_EQ(column("QVSOCSD", "SELECT TAXNUM FROM IMREQUMT WHERE REQNUM = '202503050001'"),
              QStringList({"202503100001"}));
    EXPECT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 53000);
    EXPECT_EQ(invoiceColumn("0001", "REQCNT"), "2");
    EXPECT_EQ(invoiceColumn("0001", "REQGRP"), "2");
    // TAXNO2 names the invoice an entry is based on. A first invoice names itself; an adjustment
    // names the invoice it adjusts.
    EXPECT_EQ(invoiceColumn("0001", "TAXNO2"), "202503100001");
    // 1 stands on an invoice issued from claims; the minus invoice made by adjustment carries 2.
    EXPECT_EQ(invoiceColumn("0001", "SAVTYP"), "1");
    StringGrid* invoices = screen.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(invoices->rowCount(), 2);
    EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxno, 1), "202503100001");
    StringGrid* linked = screen.get<StringGrid>("AdvStringGrid4");
    EXPECT_EQ(linked->cells(TREQ050F1::LkReqnum, 1), "202503050001");
    EXPECT_EQ(screen.get<QLabel>("pn_reqam2")->text(), "53,000");
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid1")->rowCount(), 2) << "only the other claim still waits";

    // The billed amount corrected in place.
    rightClick(invoices, 1, TREQ050F1::IvTaxamt);
    // The amount editor opens over the list on a right click in the amount column. Its visibility
    // is asserted first, so that the typed value is known to go into an open editor.
    auto* editor = screen.get<TNumEdit>("ne_reqamt");
    ASSERT_TRUE(editor->isVisible());
    editor->setText("50000");
    // Return commits the edit. Table and grid are both checked, the first for the stored 50000 and
    // the second for its display with a comma.
    req050Key(editor, Qt::Key_Return);
    EXPECT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 50000);
    EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxamt, 1), "50,000");

    // Cancel: a reason first; refused while a receipt stands; then the claim is
    // back among the selected ones.
    invoices->setCurrentCell(1, 1);
    screen.click("bbt_delete");
    // The whole list is compared, not just its last entry: it was cleared before the issue, so
    // this also proves that issuing and correcting raised no message.
    EXPECT_EQ(messages, QStringList({"취소사유가 없습니다."}));
    screen.get<QLineEdit>("ed_remark")->setText("금액 오류");
    // A receipt on the same date and number as the invoice is what blocks the cancelling.
    put("IMREQTAT", {{"TAXDAT", "20250310"}, {"TAXNUM", "0001"}, {"RECNUM", "1"}, {"RECAMT", "1000"},
                     {"VATAMT", "0"}, {"USETYP", "Y"}});
    screen.click("bbt_delete");
    EXPECT_EQ(messages.last(), claims::kInvoiceReceivedMessage);
    // The refusal has to leave the invoice untouched, so the cancel date is still blank.
    EXPECT_EQ(invoiceColumn("0001", "DELDAT"), "");
    exec("QVSOCSD", "DELETE FROM IMREQTAT");
    // The reason is entered again, so this step does not depend on what the refused attempt left
    // in the field.
    screen.get<QLineEdit>("ed_remark")->setText("금액 오류");
    screen.click("bbt_delete");
    // Cancelling keeps the invoice row and stamps it with date and reason.
    EXPECT_EQ(invoiceColumn("0001", "DELDAT"), "20250310");
    EXPECT_EQ(invoiceColumn("0001", "REMARK"), "금액 오류");
    // The claim lets go of the invoice number, which makes it free to be issued again. It returns
    // to the selected grid, one step past the waiting one.
    EXPECT_EQ(column("QVSOCSD", "SELECT TAXNUM FROM IMREQUMT WHERE REQNUM = '202503050001'"), QStringList({""}));
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid2")->cells(TREQ050F1::ClReqnum, 1), "202503050001");

    // Tab 3 lists it with its reason.
    EXPECT_EQ(screen.get<QLabel>("lb_titlnm")->text(), "청구");
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(2);
    EXPECT_TRUE(tabsMarked(screen.get<QTabWidget>("PageControl1")));
    EXPECT_EQ(screen.get<QLabel>("lb_titlnm")->text(), "발행");
    // Printing is off on the tab of cancelled invoices.
    EXPECT_FALSE(screen.get<QPushButton>("bbt_print")->isEnabled());
    StringGrid* cancelled = screen.get<StringGrid>("AdvStringGrid8");
    ASSERT_EQ(cancelled->rowCount(), 2);
    EXPECT_EQ(cancelled->cells(TREQ050F1::CnRemark, 1), "금액 오류");
    // The clerk who cancelled is recorded along with the reason.
    EXPECT_EQ(cancelled->cells(TREQ050F1::CnDeleid, 1), "CLERK");
    EXPECT_EQ(cancelled->cells(TREQ050F1::CnSaupno, 1), "123-45-67890");
}

// Two invoice screens on one database: the second issues (and cancels) what the
// first listed; the first's 전표생성 and 전표취소 are then refused in words and
// write nothing.
TEST_P(InvoiceScreenTest, AnInvoiceIssuedOrCancelledOnAnotherScreenSinceIsRefusedInWords)
{
    drive::Screen<TREQ050F1> first, other;
    open(first);
    StringGrid* waiting = first.get<StringGrid>("AdvStringGrid1");
    // The first screen marks and moves the claim before the second one opens, so its lists are out
    // of date once the second has issued.
    drive::clickCell(waiting, waiting->findRow(TREQ050F1::ClReqnum, "202503050001"), TREQ050F1::ClReqnum);
    first.click("bbt_Pagedn");
    open(other);
    // The second screen issues without marking anything. The move made on the first screen is
    // already stored, so the claim stands among the selected ones here as well.
    other.click("bbt_insert");
    ASSERT_EQ(invoiceColumn("0001", "TAXNO2"), "202503100001");
    messages.clear();

    first.click("bbt_insert");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 이 사업장의 청구 자료가 바뀌어 전표를 생성하지 않았습니다."))
        << messages[0].toStdString();
    // The refusal names the claim and the invoice that took it, so the clerk can see what changed.
    EXPECT_TRUE(messages[0].contains("청구번호 202503050001: 다른 전표(20250310-0001)로 전표생성 되었습니다."))
        << messages[0].toStdString();
    // The clash has to be found by the screen's own check and not surface as a database error
    // text.
    EXPECT_FALSE(messages[0].contains("ERROR"));
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 1);
    // Read again: the invoice is listed, nothing waits to be issued.
    StringGrid* invoices = first.get<StringGrid>("AdvStringGrid3");
    ASSERT_EQ(invoices->rowCount(), 2);
    EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxno, 1), "202503100001");

    // Both list the invoice; the other cancels it, then the first.
    other.click("bbt_Select");
    // Cancelling works on the current row, so the invoice is made current on each screen before
    // its button is pressed.
    other.get<StringGrid>("AdvStringGrid3")->setCurrentCell(1, 1);
    other.get<QLineEdit>("ed_remark")->setText("금액 오류");
    other.click("bbt_delete");
    ASSERT_EQ(invoiceColumn("0001", "DELDAT"), "20250310");
    messages.clear();
    invoices->setCurrentCell(1, 1);
    // A reason different from the other screen's, so that the stored REMARK tells which of the two
    // cancellations was written.
    first.get<QLineEdit>("ed_remark")->setText("중복 발행");
    first.click("bbt_delete");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 전표 20250310-0001가 취소되었습니다."))
        << messages[0].toStdString();
    EXPECT_EQ(invoiceColumn("0001", "REMARK"), "금액 오류");
    // The status bar must not announce a success for a cancellation that was refused.
    EXPECT_NE(first.get<QStatusBar>("StatusBar1")->currentMessage(), "한빛산업 20250310 0001 자료가 전표취소 되었습니다.");
}

// Two invoice screens on one database: the other corrects the amount of, and
// re-issues from, the invoice the first listed, and issues the claims the first
// marks; the first's 전표수정, 재발행 and claim move are then refused in words,
// write nothing, and it lists again.
TEST_P(InvoiceScreenTest, AnInvoiceCorrectedReissuedOrIssuedOnAnotherScreenSinceIsRefusedInWords)
{
    drive::Screen<TREQ050F1> first, other;
    open(first);
    issue(first);
    ASSERT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 53000);
    // Opened after the issue, so both screens hold the invoice at 53,000 before either corrects
    // it.
    open(other);

    // 전표수정: the other stores 50,000; the first's 45,000 is refused.
    StringGrid* mine = first.get<StringGrid>("AdvStringGrid3");
    StringGrid* theirs = other.get<StringGrid>("AdvStringGrid3");
    rightClick(theirs, 1, TREQ050F1::IvTaxamt);
    other.get<TNumEdit>("ne_reqamt")->setText("50000");
    req050Key(other.get<TNumEdit>("ne_reqamt"), Qt::Key_Return);
    ASSERT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 50000);
    messages.clear();
    rightClick(mine, 1, TREQ050F1::IvTaxamt);
    // 45,000 differs from the old amount and from the other screen's 50,000, so the stored value
    // shows whose correction got through.
    first.get<TNumEdit>("ne_reqamt")->setText("45000");
    req050Key(first.get<TNumEdit>("ne_reqamt"), Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 전표 20250310-0001가 바뀌어 수정하지 않았습니다."))
        << messages[0].toStdString();
    // The message sets the amount as listed against the amount as stored now.
    EXPECT_TRUE(messages[0].contains("매출금액: 53,000 → 50,000")) << messages[0].toStdString();
    EXPECT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 50000);
    EXPECT_EQ(mine->cells(TREQ050F1::IvTaxamt, 1), "50,000") << "listed again";
    // As listed again, the correction is stored.
    messages.clear();
    rightClick(mine, 1, TREQ050F1::IvTaxamt);
    first.get<TNumEdit>("ne_reqamt")->setText("45000");
    req050Key(first.get<TNumEdit>("ne_reqamt"), Qt::Key_Return);
    // The refusal refreshed the row to 50,000, so the same edit now matches the database and
    // passes without a message.
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    EXPECT_EQ(invoiceColumn("0001", "TAXAMT").toDouble(), 45000);

    // 재발행: both list the issued invoice; the other's minus invoice is written,
    // the first's is refused.
    for (drive::Screen<TREQ050F1>* s : {&first, &other}) {
        (*s).get<QTabWidget>("PageControl1")->setCurrentIndex(1);
        (*s).click("bbt_Select");
        StringGrid* issued = (*s).get<StringGrid>("AdvStringGrid6");
        // The base invoice is found by number because the list order is not relied on. The click
        // handler is then called by name, as a user's click would do, so that the screen takes up
        // the row as its chosen invoice.
        issued->setCurrentCell(issued->findRow(TREQ050F1::IsTaxno, "202503100001"), 1);
        QMetaObject::invokeMethod(s->get(), "AdvStringGrid6Click");
    }
    other.click("bbt_insert2");
    // The minus invoice mirrors the corrected amount, 45,000, not the 53,000 first issued.
    ASSERT_EQ(invoiceColumn("0002", "TAXAMT").toDouble(), -45000);
    messages.clear();
    first.click("bbt_insert2");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 전표 20250310-0001가 바뀌어 전표를 생성하지 않았습니다."))
        << messages[0].toStdString();
    // The base invoice's own amount has not changed here. What gives the clash away is the number
    // of invoices derived from it, which has gone from 0 to 1.
    EXPECT_TRUE(messages[0].contains("이 전표에서 발행한 전표: 0건 → 1건")) << messages[0].toStdString();
    EXPECT_FALSE(messages[0].contains("ERROR"));
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 2);
    // Three rows are the heading, the base invoice and the other screen's minus invoice.
    EXPECT_EQ(first.get<StringGrid>("AdvStringGrid6")->rowCount(), 3) << "listed again with the other's";

    // The claim move: both list the waiting claim; the other marks and issues it,
    // then the first's 선택 is refused.
    for (drive::Screen<TREQ050F1>* s : {&first, &other}) {
        (*s).get<QTabWidget>("PageControl1")->setCurrentIndex(0);
        (*s).click("bbt_Select");
    }
    StringGrid* waiting = first.get<StringGrid>("AdvStringGrid1");
    // Taken before the other screen issues. The first screen does not list again in between, so
    // the row number still points at this claim when it is clicked below.
    const int row = waiting->findRow(TREQ050F1::ClReqnum, "202503050002");
    ASSERT_GT(row, 0);
    StringGrid* otherWaiting = other.get<StringGrid>("AdvStringGrid1");
    drive::clickCell(otherWaiting, otherWaiting->findRow(TREQ050F1::ClReqnum, "202503050002"), TREQ050F1::ClReqnum);
    other.click("bbt_Pagedn");
    other.click("bbt_insert");
    // Number 0003, because adjustments draw on the same daily sequence: 0001 is the base invoice
    // and 0002 its minus invoice.
    ASSERT_EQ(column("QVSOCSD", "SELECT TAXNUM FROM IMREQUMT WHERE REQNUM = '202503050002'"),
              QStringList({"202503100003"}));
    messages.clear();
    drive::clickCell(waiting, row, TREQ050F1::ClReqnum);
    first.click("bbt_Pagedn");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(
        "조회한 뒤에 다른 곳에서 이 사업장의 청구 자료가 바뀌어 세금계산서 발행 자료에 등록하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("청구번호 202503050002: 다른 전표(20250310-0003)로 전표생성 되었습니다."))
        << messages[0].toStdString();
    // Read joined, Y and then the invoice number, to show that the refused move changed neither
    // the state nor the link the other screen wrote.
    EXPECT_EQ(column("QVSOCSD", "SELECT TAXTYP || TAXNUM FROM IMREQUMT WHERE REQNUM = '202503050002'"),
              QStringList({"Y202503100003"}));
    EXPECT_EQ(waiting->findRow(TREQ050F1::ClReqnum, "202503050002"), -1) << "listed again";
}

TEST_P(InvoiceScreenTest, PrintsAreLoggedOnlyWhenTheyReachAPrinterAndNumberedPerPrintDate)
{
    // Collects the print jobs in place of real printers, so the test can count them and name their
    // reports.
    drive::FakePrinters printers;
    drive::Screen<TREQ050F1> screen;
    open(screen);
    issue(screen);
    StringGrid* invoices = screen.get<StringGrid>("AdvStringGrid3");
    invoices->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid3Click");

    // A preview closed without printing writes nothing.
    screen.get<QCheckBox>("cbx_prntyp")->setChecked(true);
    // Each preview is titled with the clerk's name of its paper.
    EXPECT_EQ(previewTitles([&] { screen.click("bbt_print"); }), QStringList({"세금계산서", "검진내역서"}));
    // Both papers were shown, yet neither the print log nor the invoice's own print date may
    // change.
    EXPECT_EQ(prints(), QStringList());
    EXPECT_EQ(invoiceColumn("0001", "PRNDAT"), "");

    // Corrected on another screen since the list: not printed, nothing logged.
    screen.get<QCheckBox>("cbx_prntyp")->setChecked(false);
    // Changes the amount behind the screen's back. It needs no condition because this test has
    // issued a single invoice.
    exec("QVSOCSD", "UPDATE IMREQTMT SET TAXAMT = 50000");
    messages.clear();
    screen.click("bbt_print");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 전표 20250310-0001가 바뀌어 인쇄하지 않았습니다."))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("매출금액: 53,000 → 50,000")) << messages[0].toStdString();
    EXPECT_EQ(prints(), QStringList());
    EXPECT_EQ(invoices->cells(TREQ050F1::IvTaxamt, 1), "50,000") << "listed again";
    exec("QVSOCSD", "UPDATE IMREQTMT SET TAXAMT = 53000");
    // Puts 53,000 back and lists the workplace again, then chooses the invoice anew. Left on the
    // 50,000 it last listed, the screen would refuse the next print as well.
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid5Click");
    invoices->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid3Click");
    messages.clear();

    // Printed twice today, once tomorrow: the number restarts with the date; the
    // first print alone stamps the invoice.
    screen.get<QCheckBox>("cbx_prntyp")->setChecked(false);
    screen.click("bbt_print");
    // One click sends two jobs, first the invoice and then the statement, but adds a single line
    // to the log.
    EXPECT_EQ(printers.jobs.size(), 2u);
    EXPECT_EQ(printers.jobs[0].report(), "QuickRep1");
    EXPECT_EQ(printers.jobs[1].report(), "QuickRep2");
    screen.click("bbt_print");
    // Moves the test's day forward, and the invoice is then chosen again before the third print.
    day_->moveTo(QDate(2025, 3, 11));
    invoices->setCurrentCell(1, 1);
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid3Click");
    screen.click("bbt_print");
    // The deadline is 25 days after the print date: March 10 gives April 4, March 11 gives April
    // 5. Numbers run 1, 2 on the first day and begin at 1 on the next.
    EXPECT_EQ(prints(), QStringList({"20250310/1/20250404", "20250310/2/20250404", "20250311/1/20250405"}));
    EXPECT_EQ(invoiceColumn("0001", "PRNDAT"), "20250310");
    // Still 1 after three prints: reprints go to the log and leave the invoice's stamp alone.
    EXPECT_EQ(invoiceColumn("0001", "PRNCNT"), "1");
    EXPECT_EQ(invoiceColumn("0001", "PRNTID"), "CLERK");

    // A day count that is no number stops the print before anything is written.
    put("IMOCODMT", {{"GRPCOD", "NOT"}, {"DTLCOD", "N07"}, {"DTLNME", "납부"}, {"DTLTYP", "열흘"}, {"USETYP", "Y"}});
    screen.click("bbt_print");
    EXPECT_EQ(messages.last(), req050::kDayCountNotNumber);
    // Three log lines as before, so the failed print added none.
    EXPECT_EQ(prints().size(), 3);
}

TEST_P(InvoiceScreenTest, IssuedInvoicesAreAdjustedByMinusAndPlusInvoicesAndCancelled)
{
    // The two columns get different texts, so a mix-up between them would show in the grid.
    exec("QVSOCSD", "UPDATE IMCUSTMT SET UPTENM = '제조업', UPJONM = '전자부품'");
    drive::Screen<TREQ050F1> screen;
    open(screen);
    issue(screen);
    screen.get<QTabWidget>("PageControl1")->setCurrentIndex(1);
    StringGrid* issued = screen.get<StringGrid>("AdvStringGrid6");
    ASSERT_EQ(issued->rowCount(), 2);
    // 업태 is the workplace's business category (UPTENM), 종목 its business item (UPJONM).
    EXPECT_EQ(issued->cells(TREQ050F1::IsUptenm, 0) + "|" + issued->cells(TREQ050F1::IsUptenm, 1), "업태|제조업");
    EXPECT_EQ(issued->cells(TREQ050F1::IsUpjonm, 0) + "|" + issued->cells(TREQ050F1::IsUpjonm, 1), "종목|전자부품");
    EXPECT_EQ(issued->cells(TREQ050F1::IsTaxno, 1), "202503100001");
    EXPECT_EQ(issued->cells(TREQ050F1::IsTaxamt, 1), "53,000");
    EXPECT_EQ(issued->cells(TREQ050F1::IsSaupno, 1), "123-45-67890");
    EXPECT_TRUE(screen.get<QPushButton>("bbt_insert2")->isEnabled());
    // The details of the first invoice are filled in on arrival at the tab, without a click on its
    // row.
    EXPECT_EQ(screen.get<QLabel>("pn_reqcn3")->text(), "2");

    // "(-) 전표생성" with the billed amount, then "신규생성" with 3,000.
    screen.click("bbt_insert2");
    // With the options untouched, the button writes the billed amount negated. The received amount
    // is negated too and dated the same day, and TAXNO2 points back to the base invoice.
    EXPECT_EQ(invoiceColumn("0002", "TAXAMT").toDouble(), -53000);
    EXPECT_EQ(invoiceColumn("0002", "RECAMT").toDouble(), -53000);
    EXPECT_EQ(invoiceColumn("0002", "SAVTYP"), "2");
    EXPECT_EQ(invoiceColumn("0002", "TAXNO2"), "202503100001");
    EXPECT_EQ(invoiceColumn("0002", "RECDAT"), "20250310");
    // The list has been read again with the new invoice in it, so the base row is searched for
    // afresh.
    const int base = issued->findRow(TREQ050F1::IsTaxno, "202503100001");
    ASSERT_GT(base, 0);
    issued->setCurrentCell(base, 1);
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid6Click");
    // This choice makes the button write a plus invoice with the amount typed in, instead of the
    // negated one.
    screen.get<QRadioButton>("rg_taxtp2_1")->click();
    screen.get<TNumEdit>("ne_taxam2")->setText("3000");
    screen.click("bbt_insert2");
    EXPECT_EQ(invoiceColumn("0003", "TAXAMT").toDouble(), 3000);

    // An adjustment lists the base invoice's claims and cannot be adjusted again;
    // it is cancelled (with a reason) and leaves the claims linked.
    ASSERT_EQ(issued->rowCount(), 4);
    const int minus = issued->findRow(TREQ050F1::IsTaxno, "202503100002");
    ASSERT_GT(minus, 0);
    EXPECT_EQ(issued->cells(TREQ050F1::IsTaxamt, minus), "-53,000");
    issued->setCurrentCell(minus, 1);
    QMetaObject::invokeMethod(screen.get(), "AdvStringGrid6Click");
    // Adjustments do not chain: only the base invoice offers the button.
    EXPECT_FALSE(screen.get<QPushButton>("bbt_insert2")->isEnabled());
    EXPECT_EQ(screen.get<StringGrid>("AdvStringGrid7")->cells(TREQ050F1::LkReqnum, 1), "202503050001");
    screen.click("bbt_delete2");
    // The only message of the whole test up to here, so both adjustments went through without a
    // warning.
    EXPECT_EQ(messages, QStringList({"취소사유가 없습니다."}));
    screen.get<QLineEdit>("ed_remak2")->setText("재발행");
    screen.click("bbt_delete2");
    EXPECT_EQ(invoiceColumn("0002", "DELDAT"), "20250310");
    // Cancelling the base invoice clears this link. Cancelling an adjustment must not, because the
    // claim belongs to the base invoice, which still stands.
    EXPECT_EQ(column("QVSOCSD", "SELECT TAXNUM FROM IMREQUMT WHERE REQNUM = '202503050001'"),
              QStringList({"202503100001"}));
}

// Runs each test of the fixture once per database engine. Parameterized tests do not run without
// such an instantiation.
QVS_BOTH_ENGINES(InvoiceScreenTest);
