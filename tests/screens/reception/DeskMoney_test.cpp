// The desk's road to money through the screens' controls: a reservation refused
// for a missing key part, the workplace's bearing kept through the package
// dialog, an added personal item applied by its marked row and paid in cash at
// the payment dialog, the desk emptied for another examinee, and the forms at
// their sizes.
#include "DeskFixture.h"

#include "app/kit/RowMarks.h"
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "app/shell/TQVSIEXMF.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "screens/reception/TIMD010F1.h"
#include "screens/reception/TIMD011F1.h"
#include "screens/reception/TIMD016F1.h"
#include "screens/reception/TIMD017F1.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace {

// Seeds one small price world for each test: company C1 with examinees P1 and P2, package PK02
// holding X1 at 5,000 and X2 at 3,000, and the item X3 at 4,000 that no package holds. The sums
// expected further down (8000, 4000) are built from these prices, so a price changed here changes
// them too. Visits and receipts are left to the tests, which start from a database without either.
class DeskMoney : public DeskScreenTest {
protected:
    void SetUp() override
    {
        DeskScreenTest::SetUp();
        // The question has to be asked again: the return in the base leaves just the base's own
        // SetUp(), and today and year are still empty then, so the rows below could not be keyed.
        if (!ready())
            return;
        // These codes must cover what fillForm() picks (1, A, the kind 02, 1). For a code that is
        // absent, findData() gives -1 and choose() leaves the combo without a choice, which the
        // desk then refuses as a missing key part.
        codes({{"SBK", "1", "상반기"}, {"TYP", "A", "내원"}, {"KND", "02", "일반"}, {"SEQ", "1", "1차"},
               {"DOT", "D1", "김의사"}, {"EPG", "01", "혈액검사"}});
        put("IMPATBAT", {{"PATNUM", "P1"}, {"RESNO", "8001011234567"}, {"PATNME", "김접수"}, {"CUSTCD", "C1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"PATNUM", "P2"}, {"RESNO", "8102022234567"}, {"PATNME", "이다음"}, {"CUSTCD", "C1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"DISRAT", "0"}, {"USETYP", "Y"}});
        // A general package of two items priced 5,000 and 3,000 without an insurer
        // price, the workplace's contract package; and an item offered to add.
        put("IMPAKGMT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK02"}, {"PKGNME", "일반묶음"},
                         {"PKGNM2", "일반묶음"}, {"PKGAMT", "8000"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"ORDTYP", "1"}});
        // The contract matches the visit that fillForm() makes with kind 02 and round 1, from
        // today to an end that sorts after any real yyyymmdd date. CSTAMT is 0 here, so the 8000
        // found later in a visit's CSTAMT comes from the workplace's bearing and not from this
        // row.
        put("IMPAKCMT", {{"CUSTCD", "C1"}, {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"PKGCOD", "PK02"},
                         {"STADAT", today}, {"ENDDAT", "99999999"}, {"PKGAMT", "8000"}, {"CSTAMT", "0"},
                         {"INSAMT", "0"}});
        int seq = 0;
        for (const auto& [code, name, price] : std::vector<std::tuple<const char*, const char*, const char*>>{
                 {"X1", "가검사", "5000"}, {"X2", "나검사", "3000"}}) {
            // Each item is written twice with the same price, here in the year's item table and
            // below as a line of PK02. PRNSEQ is counted up before use, so X1 gets 1 and X2 gets
            // 2, and X3 carries on with a fixed 3.
            put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", code}, {"EXMNMK", name}, {"EXMNME", name},
                             {"SLIPCD", "L10"}, {"EXMAMT", price}, {"INSAMT", "0"}, {"USETYP", "Y"}, {"ADDTYP", "Y"},
                             {"PRNGRP", "01"}, {"PRNSEQ", QString::number(++seq)}});
            put("IMPAKGDT", {{"EXAMYY", year}, {"EXMSEQ", "1"}, {"PKGCOD", "PK02"}, {"EXMCOD", code},
                             {"EXMAMT", price}, {"INSAMT", "0"}, {"ORDTYP", "1"}, {"USETYP", "Y"}});
        }
        // X3 is in no package and lies under another slip, L20. A visit holding PK02's items
        // therefore does not order it yet, and adding it puts exactly 4000 on the personal share.
        put("QVSITEMT", {{"EXAMYY", year}, {"EXMCOD", "X3"}, {"EXMNMK", "다추가"}, {"EXMNME", "다추가"},
                         {"SLIPCD", "L20"}, {"EXMAMT", "4000"}, {"INSAMT", "0"}, {"USETYP", "Y"}, {"ADDTYP", "Y"},
                         {"PRNGRP", "01"}, {"PRNSEQ", "3"}});
    }
    // Reads the control's number and not its text, so callers compare with 4000 here but with
    // "4,000" in a grid cell.
    static double amount(QWidget* d, const char* name) { return drive::get<TNumEdit>(d, name)->Value(); }
    // A received general visit of P1 holding the package's two items.
    VisitDay receivedVisit()
    {
        // The key is filled by position and spelled out again in the rows below. A part changed in
        // one place and not in the others would leave the returned key pointing at no stored
        // visit.
        const VisitDay k{"P1", today, "1", "A", "02", "1", today};
        // Every amount is 0 and no IMRECEMT row is written, so a sum or a receipt found later was
        // put there by the test or by the screen it drives. PKGCOD is 02, the value prepareAdded()
        // hands on as well, and not the PK02 of the package tables.
        put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                         {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "B"}, {"CUSTCD", "C1"}, {"PKGCOD", "02"},
                         {"PKGNME", "일반묶음"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"},
                         {"PADAMT", "0"}, {"IADAMT", "0"}, {"CUSTYP", "N"}, {"RCPTYP", "N"}, {"EXAMYY", year}});
        int ordnum = 0;
        // The visit already orders X1 as number 1 and X2 as number 2. The test that applies X1 a
        // second time depends on these rows to be refused.
        for (const char* code : {"X1", "X2"})
            put("IMEXAMMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"},
                             {"EXMKND", "02"}, {"EXMSEQ", "1"}, {"ORDDAT", today},
                             {"ORDNUM", QString::number(++ordnum)}, {"EXMCOD", code}, {"SLIPCD", "L10"},
                             {"ADDTYP", "N"}, {"KNDTYP", "02"}, {"USETYP", "Y"}, {"EXAMYY", year}});
        return k;
    }
    // The added-items dialog of the visit as the desk hands it over.
    void prepareAdded(QWidget* w, const VisitDay& k)
    {
        // The window learns its visit from these properties and from the labels below.
        // QObject::setProperty() accepts a name the class does not declare and merely stores it,
        // so a misspelt name raises no error and shows up as a window without its visit.
        const std::pair<const char*, QString> props[] = {
            {"PatNum", k.PATNUM}, {"ExmDat", k.EXMDAT}, {"ExmSbk", k.EXMSBK}, {"ExmTyp", k.EXMTYP},
            {"ExmKnd", k.EXMKND}, {"ExmSeq", k.EXMSEQ}, {"VisitStatus", "B"}, {"CustCd", "C1"},
            {"PkgCod", "02"},     {"ExamYear", year}};
        for (const auto& [n, v] : props)
            w->setProperty(n, v);
        drive::get<QDateEdit>(w, "dtp_seldat")->setDate(QDate::currentDate());
        drive::get<QLabel>(w, "pn_patnum")->setText(k.PATNUM);
        drive::get<QLabel>(w, "pn_patnme")->setText("김접수");
    }
    // The added-items window's offer of `name` to the examinee (개인) chosen on
    // the tab of items by slip; false when it is not offered.
    static bool chooseOffered(QWidget* w, const QString& name)
    {
        drive::get<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
        auto* tree = drive::get<QTreeWidget>(w, "TreeView1");
        // With no slip in the tree there is no first item to make current. Returning false lets
        // the caller's ASSERT report it at the place where the offer was needed.
        if (tree->topLevelItemCount() == 0)
            return false;
        tree->setCurrentItem(tree->topLevelItem(0));
        drive::get<QRadioButton>(w, "rg_addtyp_0")->click();  // 개인
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid3");
        // The offers are searched after the slip and 개인 have been chosen, in the order a clerk
        // would work. Row 0 of a StringGrid is its heading, so a result below 1 means that no data
        // row carries the name.
        const int row = drive::rowWith(offers, TIMD016F1::CandName, name);
        if (row < 1)
            return false;
        drive::clickCell(offers, row, TIMD016F1::CandName);
        return true;
    }
};

// Each pass fills the whole form, takes one key part away again and presses the reservation
// button. One message naming that part is expected, and both reservation tables must still be
// empty, which shows that the refusal comes before the first write.
TEST_P(DeskMoney, ReservationRefusesAMissingKeyPartBeforeWriting)
{
    struct Case {
        const char* combo;
        const char* message;
    };
    // One combo is emptied per case, so the cases say nothing about which part the desk names
    // first when several are missing.
    const Case cases[] = {{"cbx_exmsbk", "상하구분 정보가 없습니다."},
                          {"cbx_exmtyp", "검진형태 정보가 없습니다."},
                          {"cbx_exmknd", "검진종류 정보가 없습니다."},
                          {"cbx_exmseq", "검진차수 정보가 없습니다."}};
    for (const Case& c : cases) {
        // The list belongs to the fixture and keeps growing. Without clearing it, the second pass
        // would compare its one expected message with two.
        messages.clear();
        // A new desk in each pass keeps the combo emptied in one case from reaching the next.
        drive::Screen<TIMD010F1> d;
        d.open();
        fillForm(d.get(), "02");
        d.get<QComboBox>(c.combo)->setCurrentIndex(-1);
        d.click("bbt_rsvsav");
        EXPECT_EQ(messages, QStringList{c.message}) << c.combo;
        EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 0) << c.combo;
        EXPECT_EQ(count("QVSOCSD", "IMRESVPT"), 0) << c.combo;
    }
    // A group without any code: the message also says where to register one.
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'SBK'");
    // The last pass of the loop left its message in the list, and the count below expects exactly
    // one.
    messages.clear();
    // This desk is opened after the delete, so its combo is filled from a group without codes.
    // fillForm() then finds no entry for 1, and no combo has to be emptied by hand as in the loop.
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "02");
    d.click("bbt_rsvsav");
    // An ASSERT, since messages[0] on an empty list would end the whole run instead of failing
    // this one test.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("상하구분 정보가 없습니다.\n코드 메뉴의 기초코드에서 ")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("(SBK)")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMRESVMT"), 0);
}

// Follows one choice, 사부담, from the desk into the package dialog, back into the stored
// reservation, through the reception and into the item prices of the package window. At each stop
// CUSTYP or the amount charged to the workplace is read again, so a step that drops the choice is
// found where it happens.
TEST_P(DeskMoney, WorkplacePaysChosenBeforeTheReservationHoldsThroughThePackageDialog)
{
    drive::Screen<TIMD010F1> d;
    d.open();
    fillForm(d.get(), "02");
    // Chosen after fillForm(), because looking an examinee up can put the desk back to
    // rg_custyp_0, as AnotherExamineeStartsFromAnEmptyVisit checks.
    d.get<QRadioButton>("rg_custyp_1")->click();  // 사부담
    QString arrow;
    // The reservation opens the package dialog: the contract package goes up with ▲.
    drive::Modals dialogs({[&arrow](QWidget* w) {
        auto* offers = drive::get<StringGrid>(w, "AdvStringGrid2");
        EXPECT_TRUE(drive::get<QCheckBox>(w, "cbx_custyp")->isChecked());
        // When the contract package is not offered, nothing is clicked and arrow stays empty. The
        // test then fails on the name expected in AdvStringGrid1 and on the ▲ compared after the
        // dialog, not on a click into a wrong row.
        if (offers->cells(TIMD017F1::OfName, 1) == "일반묶음") {
            drive::clickCell(offers, 1, TIMD017F1::OfName);
            auto* up = drive::get<QPushButton>(w, "bbt_Pageup");
            arrow = up->text();
            up->click();
            // The status line tells the package added, not the count of the list read after it.
            const QString said = drive::get<QLabel>(w, "StatusBar1")->text();
            EXPECT_TRUE(said.endsWith("일반묶음 자료가 등록되었습니다.")) << said.toStdString();
        }
        EXPECT_EQ(drive::get<StringGrid>(w, "AdvStringGrid1")->cells(TIMD017F1::LnName, 1), "일반묶음");
        // Closing with reject() gives nothing up: ▲ has already stored the package, and the desk
        // is expected to carry its 8000 although the dialog was not accepted.
        static_cast<QDialog*>(w)->reject();
    }});
    // The click comes back when the modal dialog has closed, so the handler above must be in place
    // before it. What follows reads the state after the dialog.
    d.click("bbt_rsvsav");
    EXPECT_TRUE(dialogs.done());
    EXPECT_EQ(arrow, "▲");
    EXPECT_EQ(value("SELECT CUSTYP FROM IMRESVMT"), "Y");
    // The cast turns the amount into plain digits, so one expected text serves for both engines
    // however each of them prints a decimal.
    EXPECT_EQ(value("SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT"), "8000");
    EXPECT_TRUE(d.get<QRadioButton>("rg_custyp_1")->isChecked());

    d.click("bbt_acpsav");
    // Two columns are read as one text: B for the visit now received, and Y for the workplace's
    // bearing, which the reception must carry over from the reservation.
    EXPECT_EQ(value("SELECT STATUS || CUSTYP FROM IMRESVMT"), "BY");
    EXPECT_EQ(value("SELECT CAST(CSTAMT AS INTEGER) FROM IMRESVMT"), "8000");
    EXPECT_EQ(value("SELECT CAST(INSAMT AS INTEGER) FROM IMRESVMT"), "0");
    EXPECT_EQ(amount(d.get(), "ned_cstamt"), 8000);

    // The received visit's items show the prices the workplace is charged.
    drive::Screen<TIMD017F1> bundle;
    // The window is given the visit after its reception, with VisitStatus B to match the stored
    // row, and with OrdDat, which prepareAdded() does not set for the other dialog.
    bundle.open({}, [this](TIMD017F1* w) {
        const std::pair<const char*, QString> props[] = {
            {"PatNum", "P1"}, {"ExmDat", today},      {"ExmSbk", "1"},    {"ExmTyp", "A"},    {"ExmKnd", "02"},
            {"ExmSeq", "1"},  {"OrdDat", today}, {"VisitStatus", "B"}, {"CustCd", "C1"}, {"ExamYear", year}};
        for (const auto& [n, v] : props)
            w->setProperty(n, v);
        drive::get<QLabel>(w, "pn_patnum")->setText("P1");
        drive::get<QLabel>(w, "pn_patnme")->setText("김접수");
    });
    auto* items = bundle.get<StringGrid>("AdvStringGrid3");
    // The two lines add up to the visit's charge, 5,000 + 3,000 = 8,000. The items have an INSAMT
    // of 0, so what must show is their EXMAMT and not an empty or zero price.
    EXPECT_EQ(items->cells(TIMD017F1::ItAmount, 1), "5,000");
    EXPECT_EQ(items->cells(TIMD017F1::ItAmount, 2), "3,000");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// The visit cancelled elsewhere after the window read it: the item taken up is
// refused in the stale check's words, nothing is written, and the window closes.
TEST_P(DeskMoney, AnItemTakenUpForAVisitCancelledSinceIsRefusedAndTheWindowCloses)
{
    const VisitDay k = receivedVisit();
    drive::Screen<TIMD016F1> d;
    d.open({}, [&](TIMD016F1* w) { prepareAdded(w, k); });
    ASSERT_TRUE(chooseOffered(d.get(), "다추가"));
    // The order is the point: the window has read the visit as received and the item is already
    // chosen when the status changes underneath it. Made before open(), the change would be read
    // by the window itself and the stale check would not be reached.
    exec("QVSOCSD", "UPDATE IMRESVMT SET STATUS = 'C'");
    d.click("bbt_Pageup");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("조회한 뒤에 다른 곳에서 이 검진 자료가 바뀌었습니다."))
        << messages[0].toStdString();
    // The refusal must stand in its own words and not arrive inside the general message for a
    // failed save.
    EXPECT_FALSE(messages[0].contains("등록하지 못했습니다")) << messages[0].toStdString();
    EXPECT_EQ(d->result(), QDialog::Rejected);
    EXPECT_EQ(count("QVSOCSD", "IMEXAMAT"), 0);
}

// Runs the whole road of one personal item: X3 is taken up, marked and applied in the added-items
// window, which gives the visit a receipt of 4000, and the desk then pays that receipt in cash.
// The second half depends on the rows written by the first.
TEST_P(DeskMoney, AnAddedPersonalItemIsAppliedByItsMarkedRowAndPaidInCash)
{
    const VisitDay k = receivedVisit();
    {
        // The block ends this window before the desk is opened, so what the desk shows afterwards
        // has come through the database.
        drive::Screen<TIMD016F1> d;
        d.open({}, [&](TIMD016F1* w) { prepareAdded(w, k); });
        EXPECT_TRUE(d.get<QTreeWidget>("TreeView1")->isHeaderHidden());
        ASSERT_TRUE(chooseOffered(d.get(), "다추가"));
        EXPECT_EQ(d.get<QPushButton>("bbt_Pageup")->text(), "▲");
        d.click("bbt_Pageup");
        auto* chosen = d.get<StringGrid>("AdvStringGrid1");
        ASSERT_EQ(chosen->cells(TIMD016F1::ChName, 1), "다추가");
        // A click marks the row, and the marked row is drawn apart.
        drive::clickCell(chosen, 1, TIMD016F1::ChName);
        EXPECT_TRUE(kit::IsMarked(chosen, TIMD016F1::ChMark, 1));
        // The mark in the cell and its drawing are two things: IsMarked() reads the ChMark column,
        // while the RowMarker, a child object of the grid, tells whether the row is painted apart.
        // The pointer is asserted because the next line uses it.
        auto* marker = chosen->findChild<kit::RowMarker*>();
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->isPainted(1));
        d.click("bbt_insert");
        EXPECT_EQ(chosen->cells(TIMD016F1::ChApplied, 1), "○");
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(value("SELECT CAST(PADAMT AS INTEGER) FROM IMRESVMT"), "4000");
    // receivedVisit() wrote no receipt, so this row was made by applying the item. N says it is
    // not paid yet, and being the single row of the table it needs no WHERE.
    EXPECT_EQ(value("SELECT CAST(PADAMT AS INTEGER) || RCPTYP FROM IMRECEMT"), "4000N");

    // The desk's payment button: the receipt is listed with its personal share and paid in cash.
    drive::FakePrinters printers;
    drive::Screen<TIMD010F1> desk;
    desk.open();
    // The visit is loaded straight from its key and not by typing a number. All seven parts have
    // to be set before LoadVisit(), which works from Cur.
    desk->Cur.PATNUM = k.PATNUM;
    desk->Cur.EXMDAT = k.EXMDAT;
    desk->Cur.EXMSBK = k.EXMSBK;
    desk->Cur.EXMTYP = k.EXMTYP;
    desk->Cur.EXMKND = k.EXMKND;
    desk->Cur.EXMSEQ = k.EXMSEQ;
    desk->Cur.ORDDAT = k.ORDDAT;
    // This path does not go through bbt_patno, so the name is put in by hand. The payment question
    // and the status line checked below both quote it.
    desk.get<QLabel>("pn_patnme")->setText("김접수");
    desk->LoadVisit();
    // click() on a disabled button does nothing, so without this check the test would go on and
    // report a payment dialog that was never seen.
    ASSERT_TRUE(desk.get<QPushButton>("bbt_recsav")->isEnabled());
    bool paid = false;
    drive::Modals dialogs(drive::Modals::Every{}, [&](QWidget* w) {
        // The payment dialog is recognised by two of its controls. The paid flag keeps the handler
        // from pressing 승인 a second time should it meet the dialog again.
        if (w->findChild<QPushButton*>("bbt_recsav") && w->findChild<StringGrid*>("AdvStringGrid1") && !paid) {
            auto* list = drive::get<StringGrid>(w, "AdvStringGrid1");
            EXPECT_EQ(list->cells(5, 1), "4,000");
            EXPECT_EQ(amount(w, "ned_rptamt"), 4000);
            auto* pay = drive::get<QPushButton>(w, "bbt_recsav");
            EXPECT_TRUE(pay->isEnabled());
            EXPECT_EQ(pay->text(), "승인");
            // Set before the click: click() returns after the question it raises has been
            // answered, and that answer comes from this same handler running once more inside the
            // call.
            paid = true;
            pay->click();
            EXPECT_TRUE(drive::get<QPushButton>(w, "bbt_print")->isEnabled());
        }
        // A QMessageBox is a QDialog too, so it must be tested first or it would be rejected below
        // and the payment refused. The payment dialog itself also comes down here after paying and
        // is closed by the reject() of the next branch.
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            // Boxes answered here are added to the list the question sink fills, so the check for
            // the payment question finds it whichever way it was asked.
            questions << box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
    });
    desk.click("bbt_recsav");
    EXPECT_TRUE(paid);
    EXPECT_TRUE(questions.contains("김접수(P1)님의 자료를 수납 하시겠습니까?."));
    EXPECT_EQ(value("SELECT RCPTYP || CAST(CASAMT AS INTEGER) FROM IMRECEMT"), "Y4000") << messages.join("|").toStdString() << questions.join("|").toStdString();
    // The row is picked by its REMARK, so rows of another kind in IMMAGAMT do not disturb the
    // check.
    EXPECT_EQ(value("SELECT CAST(CASAMT AS INTEGER) FROM IMMAGAMT WHERE REMARK = '현금수납자료'"), "4000");
    // The desk's status line says the payment, no longer the reception before it.
    EXPECT_EQ(desk.get<QLabel>("StatusBar1")->text(),
              "김접수(P1)님의 " + QDate::fromString(k.ORDDAT, "yyyyMMdd").toString("yyyy-MM-dd") +
                  " 자료가 수납 되었습니다.");
}

// The desk's day lists, its paid amounts and receipts show what the payment
// dialog stored as soon as it closes; its 조회 shows a cancel made at another
// workstation. The dialog shows the receipt's own stored amounts.
TEST_P(DeskMoney, ThePaymentDialogsPaymentShowsOnTheDeskAtOnceAndItsSelectReadsTheListsAgain)
{
    // The same three counts are read before the payment, after it and after the cancel: 0/1/0,
    // then 1/0/1, then 0/1/0. The receipt is put directly, so the test does not depend on the
    // added-items window.
    receivedVisit();
    // receivedVisit() leaves the personal share at 0. It is raised to the 4000 of the receipt put
    // below, so that visit and receipt tell the same sum.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PADAMT = 4000");
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "N"}, {"STATUS", "B"},
                     {"PKGCOD", "02"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"},
                     {"PADAMT", "4000"}, {"CASAMT", "0"}, {"CARAMT", "0"}, {"ADDTYP", "Y"}, {"CUSTCD", "C1"}});
    drive::FakePrinters printers;
    drive::Screen<TIMD010F1> desk;
    desk.open();
    drive::type(desk.get(), "ed_patnum", "P1");
    desk.click("bbt_patno");
    ASSERT_EQ(desk.get<QLabel>("pn_statnm")->text(), "접수");
    auto* lists = desk.get<QTabWidget>("PageControl3");
    auto* visitTabs = desk.get<QTabWidget>("PageControl1");
    // A lambda and not a stored list, because the tab titles must be read anew at each of the
    // three moments.
    auto tabs = [&] {
        return QStringList{lists->tabText(0), lists->tabText(1), visitTabs->tabText(2)};
    };
    EXPECT_EQ(tabs(), (QStringList{"수납(0)", "미납(1)", "수납현황(0)"}));
    EXPECT_EQ(amount(desk.get(), "ned_misamt"), 4000);

    QStringList shown;
    drive::Modals dialogs(drive::Modals::Every{}, [&](QWidget* w) {
        if (auto* pay = w->findChild<QPushButton*>("bbt_recsav"); pay && w->findChild<StringGrid*>("AdvStringGrid1")) {
            // The receipt as stored: the added item's 4,000, no package amounts.
            for (const char* n : {"ned_pkgamt", "ned_cstamt", "ned_insamt", "ned_padamt", "ned_rptamt"})
                shown << QString::number(amount(w, n));
            pay->click();
            // The dialog is left by its own button, and the return keeps the closed window from
            // being rejected again further down. The question raised by the payment has been
            // answered by then, in a nested run of this handler.
            drive::get<QPushButton>(w, "bbt_Exit")->click();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
    });
    desk.click("bbt_recsav");
    // The five numbers stand in the order of the names read in the handler. Had the dialog not
    // opened, the list would be empty; had it been handled twice, it would hold ten.
    EXPECT_EQ(shown, (QStringList{"0", "0", "0", "4000", "4000"}));
    EXPECT_EQ(value("SELECT RCPTYP || CAST(CASAMT AS INTEGER) FROM IMRECEMT"), "Y4000");
    // Closed: the desk shows the payment without being asked.
    EXPECT_EQ(tabs(), (QStringList{"수납(1)", "미납(0)", "수납현황(1)"}));
    lists->setCurrentIndex(0);
    auto* paid = desk.get<QTableWidget>("AdvStringGrid5");
    // This list is a QTableWidget, whose headings lie outside its rows, so the first payment is
    // row 0; in a StringGrid it would be row 1. item() gives null for a cell never filled, hence
    // the ASSERT before its text is read.
    ASSERT_NE(paid->item(0, TIMD010F1::PaidPatnum), nullptr);
    EXPECT_EQ(paid->item(0, TIMD010F1::PaidPatnum)->text(), "P1");
    EXPECT_EQ(paid->item(0, TIMD010F1::PaidCash)->text(), "4,000");
    for (const auto& [n, v] : std::initializer_list<std::pair<const char*, double>>{
             {"ned_casamt", 4000}, {"ned_rcpamt", 4000}, {"ned_misamt", 0}, {"ned_daycash", 4000}})
        EXPECT_EQ(amount(desk.get(), n), v) << n;

    // Cancelled at another workstation: 조회 shows it.
    exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = '', CASAMT = 0");
    // Just the receipt row was changed, and IMRESVMT keeps what the payment left in it. The counts
    // going back and the 4,000 owed again must therefore follow the receipt.
    desk.click("bbt_Select");
    EXPECT_EQ(tabs(), (QStringList{"수납(0)", "미납(1)", "수납현황(0)"}));
    EXPECT_EQ(amount(desk.get(), "ned_misamt"), 4000);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

// A visit booked for yesterday and given an item today, loaded with 조회일자 on
// its booking day (the desk's only way to it): 수납 opens the payment window on
// the visit's receipt of today, and the money is dated today.
TEST_P(DeskMoney, ThePaymentWindowOfAVisitListedOnItsBookingDayListsItsReceiptOfAnotherDay)
{
    const QDate booked = QDate::currentDate().addDays(-1);
    const QString bookedDay = booked.toString("yyyyMMdd");
    receivedVisit();
    // The booking day goes back to yesterday while EXMDAT and the receipt's RECDAT stay on today.
    // A payment window that looked for receipts by the booking day would find none.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PADAMT = 9000, ORDDAT = '" + bookedDay + "'");
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "N"}, {"STATUS", "B"},
                     {"PKGCOD", "02"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"},
                     {"PADAMT", "9000"}, {"CASAMT", "0"}, {"CARAMT", "0"}, {"ADDTYP", "Y"}, {"CUSTCD", "C1"}});
    drive::FakePrinters printers;
    drive::Screen<TIMD010F1> desk;
    desk.open();
    // Set before the lookup, so that the examinee is looked up for the booking day and the visit
    // is found there.
    desk.get<QDateEdit>("dtp_seldat")->setDate(booked);
    drive::type(desk.get(), "ed_patnum", "P1");
    desk.click("bbt_patno");
    ASSERT_EQ(desk.get<QLabel>("pn_statnm")->text(), "접수");

    // Starts at -1 to tell two failures apart: -1 means the payment window did not open, 0 that it
    // opened with an empty list.
    int listed = -1;
    bool payable = false;
    QString status;
    drive::Modals dialogs(drive::Modals::Every{}, [&](QWidget* w) {
        if (auto* pay = w->findChild<QPushButton*>("bbt_recsav"); pay && w->findChild<StringGrid*>("AdvStringGrid1")) {
            // The grid's row count includes the heading, so one receipt gives 2 - 1 = 1.
            listed = w->findChild<StringGrid*>("AdvStringGrid1")->rowCount() - 1;
            payable = pay->isEnabled();
            // Kept for the failure text alone: when the receipt is not listed, the window's own
            // status line is printed with the failed count.
            if (auto* bar = w->findChild<QStatusBar*>("StatusBar1"))
                status = bar->currentMessage();
            if (payable)
                pay->click();
            drive::get<QPushButton>(w, "bbt_Exit")->click();
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                yes->click();
            else
                box->accept();
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
    });
    desk.click("bbt_recsav");
    EXPECT_EQ(listed, 1) << status.toStdString();
    EXPECT_TRUE(payable);
    EXPECT_EQ(value("SELECT RCPTYP || ':' || RCPDAT || ':' || CAST(CASAMT AS INTEGER) FROM IMRECEMT"),
              "Y:" + today + ":9000");
    // The money row carries today in ORDDAT although the visit's ORDDAT is yesterday: it is dated
    // by the payment and not by the booking. Rows without cash are left out by the condition.
    EXPECT_EQ(value("SELECT ORDDAT || ':' || CAST(CASAMT AS INTEGER) FROM IMMAGAMT WHERE CASAMT <> 0"),
              today + ":9000");
    // The booking day's panel took no money; today's does.
    EXPECT_EQ(amount(desk.get(), "ned_daycash"), 0);
    desk.get<QDateEdit>("dtp_seldat")->setDate(QDate::currentDate());
    desk.click("bbt_Select");
    EXPECT_EQ(amount(desk.get(), "ned_daycash"), 9000);
}

// A visit opened by a double click on its row of a day list shows its
// payments (수납현황) as 조회 shows them.
TEST_P(DeskMoney, AVisitOpenedFromADayListShowsItsPaymentsAsTheSelectDoes)
{
    // Loads the same paid visit in two ways, from the day list and by number, and compares
    // everything the payment tab shows. The payment is put as stored rows, so no dialog takes
    // part.
    receivedVisit();
    exec("QVSOCSD", "UPDATE IMRESVMT SET PADAMT = 4000, RCPTYP = 'Y'");
    put("IMRECEMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"RECDAT", today}, {"RCPDAT", today}, {"RECNUM", "1"}, {"RCPTYP", "Y"},
                     {"STATUS", "B"}, {"PKGCOD", "02"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"},
                     {"CADAMT", "0"}, {"PADAMT", "4000"}, {"CASAMT", "4000"}, {"CARAMT", "0"}, {"ADDTYP", "Y"},
                     {"CUSTCD", "C1"}});
    drive::Screen<TIMD010F1> desk;
    desk.open();
    auto* visitTabs = desk.get<QTabWidget>("PageControl1");
    auto* payments = desk.get<QTableWidget>("AdvStringGrid2");
    // Turns the tab's title and its rows into a list of texts, the title first. A cell without an
    // item counts as an empty text, so the columns keep their places and two snapshots can be
    // compared whole.
    auto shown = [&] {
        QStringList rows{visitTabs->tabText(2)};
        for (int r = 0; r < payments->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < payments->columnCount(); ++c)
                cells << (payments->item(r, c) ? payments->item(r, c)->text() : QString());
            rows << cells.join(u'|');
        }
        return rows;
    };
    auto* received = desk.get<QTableWidget>("AdvStringGrid4");
    // Searches by examinee number instead of taking the first row, and gives -1 when P1 is not
    // listed, which the ASSERT below stops on before the row is used.
    const int row = [&] {
        for (int r = 0; r < received->rowCount(); ++r)
            if (received->item(r, TIMD010F1::ReservedPatnum) &&
                received->item(r, TIMD010F1::ReservedPatnum)->text() == "P1")
                return r;
        return -1;
    }();
    ASSERT_GE(row, 0);
    // Emitting the signal runs what the desk has connected to a double click, without the list
    // having to be in view for a real mouse event.
    emit received->cellDoubleClicked(row, TIMD010F1::ReservedName);
    ASSERT_EQ(desk.get<QLabel>("pn_statnm")->text(), "접수");
    const QStringList fromTheList = shown();
    EXPECT_EQ(fromTheList.value(0), "수납현황(1)");
    // value(1) is the first payment row, after the title at 0. On a missing row value() gives an
    // empty text, so the check fails instead of reading past the end.
    EXPECT_TRUE(fromTheList.value(1).contains("|4,000|4,000|0|")) << fromTheList.value(1).toStdString();

    drive::type(desk.get(), "ed_patnum", "P1");
    desk.click("bbt_Select");
    EXPECT_EQ(shown(), fromTheList);
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
}

TEST_P(DeskMoney, ApplyingAnItemTheVisitAlreadyOrdersNamesIt)
{
    const VisitDay k = receivedVisit();
    // The package item chosen once more as an added one.
    put("IMEXAMAT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"EXMCOD", "X1"}, {"ORDDAT", today}, {"ADDTYP", "1"}, {"CELTYP", "0"},
                     {"EXMAMT", "5000"}, {"INSAMT", "0"}, {"KNDTYP", "97"}, {"USETYP", "N"}, {"EXAMYY", year}});
    drive::Screen<TIMD016F1> d;
    d.open({}, [&](TIMD016F1* w) { prepareAdded(w, k); });
    auto* chosen = d.get<StringGrid>("AdvStringGrid1");
    // The row the clerk sees selected counts when nothing is marked.
    chosen->selectRow(1);
    // Secures the case under test: with a mark set, the apply button would have a marked row to
    // work on and the selected one would not be put to the test.
    ASSERT_FALSE(kit::IsMarked(chosen, TIMD016F1::ChMark, 1));
    d.click("bbt_insert");
    // X1 is the one item chosen and the visit already orders it, so nothing is left to apply. The
    // message says both, that nothing was selected and which item is the reason, and no money row
    // may follow.
    EXPECT_EQ(messages, QStringList{"선택된 자료가 없습니다.\r\n\r\n가검사 검사는 이미 접수된 검사항목입니다."});
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_EQ(count("QVSOCSD", "IMRECEMT"), 0);
}

TEST_P(DeskMoney, AnotherExamineeStartsFromAnEmptyVisit)
{
    // A reservation with 8000 on the workplace and CUSTYP Y, so that its amounts, package name and
    // bearing differ from those of an empty desk and a leftover can be seen.
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C1"}, {"PKGCOD", "02"},
                     {"PKGNME", "일반묶음"}, {"PKGAMT", "8000"}, {"CSTAMT", "8000"}, {"INSAMT", "0"},
                     {"CADAMT", "0"}, {"PADAMT", "0"}, {"IADAMT", "0"}, {"CUSTYP", "Y"}, {"EXAMYY", year}});
    put("IMRESVPT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "A"}, {"EXMKND", "02"},
                     {"EXMSEQ", "1"}, {"PKGCOD", "PK02"}, {"PKGNME", "일반묶음"}, {"PKGTYP", "02"},
                     {"PKGAMT", "8000"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"EXAMYY", year}});
    drive::Screen<TIMD010F1> d;
    d.open();
    drive::type(d.get(), "ed_patnum", "P1");
    d.click("bbt_patno");
    // These three must hold first. If P1's visit had not loaded, the desk would be empty from the
    // start and the checks for P2 would prove nothing.
    ASSERT_EQ(d.get<QLabel>("pn_statnm")->text(), "예약");
    ASSERT_EQ(amount(d.get(), "ned_pkgamt"), 8000);
    ASSERT_TRUE(d.get<QRadioButton>("rg_custyp_1")->isChecked());

    drive::type(d.get(), "ed_patnum", "P2");
    d.click("bbt_patno");
    EXPECT_EQ(d.get<QLabel>("pn_patnme")->text(), "이다음");
    EXPECT_EQ(d.get<QLabel>("pn_statnm")->text(), "");
    EXPECT_EQ(d.get<QLabel>("pn_pkgnme")->text(), "");
    for (const char* n : {"ned_pkgamt", "ned_cstamt", "ned_insamt", "ned_rptamt"})
        EXPECT_EQ(amount(d.get(), n), 0) << n;
    EXPECT_TRUE(d.get<QRadioButton>("rg_custyp_0")->isChecked());
    auto* packages = d.get<QTableWidget>("AdvStringGrid8");
    // The count in the heading goes back to 0: the package row put for P1 in IMRESVPT must not
    // stay listed under P2.
    EXPECT_EQ(packages->horizontalHeaderItem(TIMD010F1::PackageName)->text(), "묶음명(0)");
    // With no visit loaded the desk can start a reservation, but there is nothing yet to receive,
    // so the two buttons must differ.
    EXPECT_TRUE(d.get<QPushButton>("bbt_rsvsav")->isEnabled());
    EXPECT_FALSE(d.get<QPushButton>("bbt_acpsav")->isEnabled());
}

// A second-round visit shown at the desk leaves nothing of its form, kind and
// round for the next reservation: 초기화, the same examinee again, another
// examinee (as 신규환자 hands one over) all start from the codes the desk opens with.
TEST_P(DeskMoney, AfterASecondRoundTheDeskStartsAgainFromItsOwnCodes)
{
    // Adds a second code to three groups, so that the visit below can differ from the opening
    // choice in form, kind and round. SBK keeps its single code and is therefore not compared.
    codes({{"TYP", "B", "출장"}, {"KND", "01", "특수"}, {"SEQ", "2", "2차"}});
    put("IMRESVMT", {{"PATNUM", "P1"}, {"EXMDAT", today}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "02"},
                     {"EXMSEQ", "2"}, {"ORDDAT", today}, {"STATUS", "A"}, {"CUSTCD", "C1"}, {"PKGCOD", "P02"},
                     {"PKGNME", "2차묶음"}, {"PKGAMT", "0"}, {"CSTAMT", "0"}, {"INSAMT", "0"}, {"CADAMT", "0"},
                     {"PADAMT", "0"}, {"IADAMT", "0"}, {"CUSTYP", "N"}, {"EXAMYY", year}});
    drive::Screen<TIMD010F1> d;
    d.open();
    auto shown = [&] {
        QStringList codes;
        for (const char* c : {"cbx_exmtyp", "cbx_exmknd", "cbx_exmseq"})
            codes << d.get<QComboBox>(c)->currentData().toString();
        return codes.join('/');
    };
    const QString opening = shown();
    // The opening choice is the lowest code of each group, here 01 for the kind although 02 was
    // put first. It must differ from the visit's B/02/2 in all three parts, or a leftover would go
    // unseen.
    ASSERT_EQ(opening, "A/01/1");
    // Run again before each case, since the case before has put the desk back to its opening
    // codes. An ASSERT needs a function without a result and leaves just this lambda when it
    // fails; the test itself goes on.
    auto loadSecondRound = [&] {
        drive::type(d.get(), "ed_patnum", "P1");
        d.click("bbt_patno");
        ASSERT_EQ(d.get<QLabel>("pn_statnm")->text(), "예약");
        ASSERT_EQ(shown(), "B/02/2");
    };
    struct Case {
        const char* name;
        std::function<void()> next;
        const char* examinee;  // who the desk shows then
    };
    const std::vector<Case> cases = {
        {"초기화", [&] { d.click("bbt_clear"); }, "김접수"},
        {"another examinee", [&] { d.get()->acceptResidentNumber("8102022234567"); }, "이다음"},
        {"a name typed and Enter",
         [&] {
             drive::type(d.get(), "ed_patnum", "P2");
             d.click("bbt_patno");
         },
         "이다음"},
    };
    // The same desk serves all the cases, as the codes must be put back in an open window and not
    // by building a new one. 초기화 is expected to keep 김접수 on show while the visit's codes go.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadSecondRound();
        c.next();
        EXPECT_EQ(d.get<QLabel>("pn_patnme")->text(), QString::fromUtf8(c.examinee));
        EXPECT_EQ(shown(), opening);
    }
}

TEST_P(DeskMoney, TheNewExamineeFormShowsItsDatesAsDates)
{
    drive::Screen<TIMD011F1> d;
    d.open();
    drive::type(d.get(), "me_resno", "8001011234567");
    // The birth date is not typed: it follows from the number just entered, whose first six digits
    // 800101 become 1980-01-01.
    EXPECT_EQ(d.get<QLineEdit>("me_bitdat")->text(), "1980-01-01");
    drive::type(d.get(), "me_ipsadt", "20240301");
    EXPECT_EQ(d.get<QLineEdit>("me_ipsadt")->text(), "2024-03-01");
}

TEST_P(DeskMoney, TheDeskFitsA1280By800ScreenAndTheDialogHeadingsTheirColumns)
{
    // What the main window and a child frame take around a screen, measured as shown
    // (the offscreen screen is smaller than 1280x800: the sizes are added up instead).
    TQVSIEXMF w;
    // Shown before anything is measured, since the layouts give the parts their real sizes when
    // the window appears.
    w.show();
    QWidget* opened = w.openMenuItem("qv_IMD010F1");
    ASSERT_NE(opened, nullptr);
    auto* area = w.findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    // The child frame is found through the widget it holds, because openMenuItem() returns the
    // screen and not the QMdiSubWindow around it.
    QMdiSubWindow* sub = nullptr;
    for (QMdiSubWindow* s : area->subWindowList())
        if (s->widget() == opened)
            sub = s;
    ASSERT_NE(sub, nullptr);
    // Main window less the area's viewport gives what menus, bars and edges take; the next line
    // does the same for the frame around one screen.
    const QSize chrome = w.size() - area->viewport()->size();
    const QSize frame = sub->size() - opened->size();
    // A desk of its own, outside any child frame, so that its size is the one it was built with
    // and not one fitted to the frame.
    TIMD010F1 desk;
    const QSize natural = desk.size();
    const int titleBar = 30;  // the window manager's, above the main window
    EXPECT_LE(natural.height() + frame.height(), 800 - titleBar - chrome.height())
        << "desk " << natural.height() << " frame " << frame.height() << " chrome " << chrome.height();
    EXPECT_LE(natural.width() + frame.width(), 1280 - chrome.width());
    // Just the direct children are compared, because a deeper widget's geometry is relative to its
    // own parent and not to the desk. isHidden() is asked since the desk is not shown: isVisible()
    // would be false for every child and nothing would be checked.
    for (QWidget* c : desk.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isHidden() && !c->geometry().isEmpty()) {
            EXPECT_TRUE(desk.rect().contains(c->geometry())) << c->objectName().toStdString();
        }

    // Every heading of the dialogs' lists fits its column on one line.
    TIMD016F1 added;
    TIMD017F1 bundle;
    for (QWidget* dialog : {static_cast<QWidget*>(&added), static_cast<QWidget*>(&bundle)})
        for (StringGrid* g : dialog->findChildren<StringGrid*>())
            for (int c = 0; c < g->colCount(); ++c)
                if (!g->isColumnHidden(c) && !g->cells(c, 0).isEmpty() && g->width() > 0) {
                    // Row 0 holds the headings. The text's width in the grid's own font plus 8
                    // pixels must fit the column, so a heading 52 pixels wide needs a column of at
                    // least 60.
                    EXPECT_LE(g->fontMetrics().horizontalAdvance(g->cells(c, 0)) + 8, g->columnWidth(c))
                        << g->objectName().toStdString() << " " << g->cells(c, 0).toStdString();
                }
}

}  // namespace

// TEST_P bodies run when they are instantiated, which happens here for both database engines. SQL
// written in the tests must therefore be understood by each of them.
QVS_BOTH_ENGINES(DeskMoney);
