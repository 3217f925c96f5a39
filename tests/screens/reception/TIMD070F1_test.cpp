#include "PaymentFixture.h"
#include "support/KoreanSession.h"
#include "support/ProgramDay.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Settings.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/TIMD070F1.h"
#include "app/excel/ExcelExport.h"
#include <QRegularExpression>
#include <algorithm>
#include "support/Workbook.h"
#include "records/exam/RIMMAGAMT.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

class TIMD070F1Screen : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "김철수"}, {"PATNUM", "P2"}});
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        visit("P2", "20240105", "D");
        // Paid whole: the workplace bears all but the 10,000 paid in cash.
        receiptRow("P2", "20240105", "2",
                   {{"RCPTYP", "Y"}, {"RCPDAT", "20240105"}, {"CSTAMT", "32655"}, {"CASAMT", "10000"},
                    {"EDITIP", "10.1.2.3"},
                    {"EDTDAT", "20240105 090000"}});
        visit("P3", "20240105", "B");
        receiptRow("P3", "20240106", "3");  // another day's receipt: in neither list
        put("IMPATBAT", {{"RESNO", "7001011234567"}, {"PATNME", "이영희"}, {"PATNUM", "P3"}});
    }
    QWidget* open()
    {
        QWidget* w = qvs::ScreenRegistry::factory("IMD070F1")(nullptr);
        w->show();
        w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
        w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
        QMetaObject::invokeMethod(w, "bbt_SelectClick");
        return w;
    }
    static StringGrid* grid(QWidget* w, const char* name) { return w->findChild<StringGrid*>(name); }
    static void clickRow(QWidget* w, const char* gridName, const char* slot, int row)
    {
        grid(w, gridName)->setCurrentCell(row, 0);
        QMetaObject::invokeMethod(w, slot);
    }
    static void period(QWidget* w) { w->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1); }
};

TEST_P(TIMD070F1Screen, DailyListsWithTheirTotals)
{
    QWidget* w = open();
    StringGrid* u = grid(w, "AdvStringGrid1");
    ASSERT_EQ(u->rowCount(), 3);
    EXPECT_EQ(u->cells(3, 0), "주민번호(1)");  // the rows listed, not the total row
    EXPECT_EQ(u->cells(1, 1), "P1");
    EXPECT_EQ(u->cells(3, 1), "900101-1234567");
    EXPECT_EQ(u->cells(4, 1), "41,660");  // the workplace's share subtracted, rounded
    EXPECT_EQ(u->cells(5, 1), "한국상사");
    EXPECT_EQ(u->cells(7, 1), "일반검진");
    EXPECT_EQ(u->cells(35, 1), "일반+일반");
    EXPECT_EQ(u->cells(2, 2), "합계");
    EXPECT_EQ(u->cells(4, 2), "41,660");
    StringGrid* p = grid(w, "AdvStringGrid2");
    ASSERT_EQ(p->rowCount(), 3);
    EXPECT_EQ(p->cells(4, 0), "주민번호(1)");
    EXPECT_EQ(p->cells(2, 1), "P2");
    EXPECT_EQ(p->cells(1, 1), "2024-01-05");
    EXPECT_EQ(p->cells(5, 1), "10,000");
    EXPECT_EQ(p->cells(8, 1), "32,655");  // no workplace share, no rounding
    EXPECT_EQ(p->cells(4, 2), "합계");
    EXPECT_EQ(w->findChild<QLabel*>("pn_totamt")->text(), "10,000");
    // The unpaid row is selected: its balance is ready to be taken in cash.
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_casamt")->Value(), 42660);

    w->findChild<QCheckBox*>("cbx_userip")->click();  // only this workstation's payments
    EXPECT_EQ(p->rowCount(), 3);
    exec("QVSOCSD", "UPDATE IMRECEMT SET EDITIP = '10.9.9.9' WHERE PATNUM = 'P2'");
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    EXPECT_EQ(p->rowCount(), 2);
    EXPECT_EQ(p->cells(2, 1), "");
    EXPECT_EQ(u->rowCount(), 3);  // the unpaid list is not filtered
    w->close();
}

// 현금수납 takes whole won as typed, by the same rule as the payment window:
// "4,000" is 4,000 and taken; "100.5" is refused in words and keeps 100.
TEST_P(TIMD070F1Screen, ACashAmountTypedIsTakenAsTypedAndAFractionIsRefused)
{
    const ProgramDay day(QDate(2024, 1, 8));
    QWidget* w = open();
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    auto* cash = w->findChild<TNumEdit*>("ned_casamt");
    ASSERT_EQ(cash->Value(), 42660);
    typeAmount(cash, "100.5");
    EXPECT_EQ(messages, QStringList{"현금수납에는 소수점 없이 원 단위의 금액을 입력하십시오."});
    EXPECT_EQ(cash->text().trimmed(), "100");
    messages.clear();
    typeAmount(cash, "4,000");
    EXPECT_EQ(cash->text().trimmed(), "4,000");
    QMetaObject::invokeMethod(w, "bbt_recsavClick");
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" / ").toStdString();
    EXPECT_EQ(questions.value(0), "홍길동(P1)님의 자료를 수납 하시겠습니까?.");
    EXPECT_EQ(charges("CASAMT"), QStringList{"4000"});
    w->close();
}

TEST_P(TIMD070F1Screen, PaymentAndCancelShowInThePeriodListNettingToZero)
{
    // Three days after the receipt's day: its money moves today.
    const ProgramDay day(QDate(2024, 1, 8));
    QWidget* w = open();
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    QMetaObject::invokeMethod(w, "bbt_recsavClick");
    EXPECT_EQ(questions.value(0), "홍길동(P1)님의 자료를 수납 하시겠습니까?.");
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(charges("ORDDAT"), QStringList{"20240108"});  // the day it was taken, not the receipt's
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2024-01-08 자료가 수납 되었습니다.");
    StringGrid* p = grid(w, "AdvStringGrid2");
    EXPECT_EQ(p->cells(2, 1), "P1");  // the receipt just paid comes first
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_patno5"), "P1");
    EXPECT_EQ(printedText(printed[0], "ql_recam6"), "42,660");
    EXPECT_EQ(grid(w, "AdvStringGrid1")->rowCount(), 2);

    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", 1);
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_recdel")->isEnabled());
    QMetaObject::invokeMethod(w, "bbt_recdelClick");
    EXPECT_EQ(questions.value(1), "홍길동(P1)님의 수납 자료를 취소 하시겠습니까?.");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(chargeSum("CASAMT"), 0);
    EXPECT_EQ(printed.size(), 1u);  // the payment's receipt only
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "2024-01-08 수납 자료가 취소 되었습니다.");

    period(w);
    StringGrid* g = grid(w, "AdvStringGrid3");
    ASSERT_EQ(g->rowCount(), 6);  // two events and three totals
    EXPECT_EQ(g->cells(3, 0), "주민번호(2)");
    QStringList amounts, forms;
    for (int r = 1; r <= 2; ++r) {
        amounts << g->cells(7, r);
        forms << g->cells(9, r);
        EXPECT_EQ(g->cells(10, r), "2.3");
        EXPECT_EQ(g->cells(6, r), "2024-01-05");  // the receipt's
    }
    amounts.sort();
    EXPECT_EQ(amounts, (QStringList{"-42,660", "42,660"}));
    EXPECT_EQ(forms, (QStringList{"현금", "현금"}));
    EXPECT_EQ(g->cells(6, 3), "현금");
    EXPECT_EQ(g->cells(7, 3), "0");
    EXPECT_EQ(g->cells(6, 5), "합계");
    EXPECT_EQ(w->findChild<QLabel*>("pn_casamt")->text(), "0");

    // The period report prints the events and the three total rows as its lines.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    EXPECT_EQ(questions.last(), "2024-01-01 ~ 2024-01-31 기간별 입금조회 내역을 발행 하시겠습니까?.");
    ASSERT_EQ(printed.size(), 2u);
    const report::Page& page = printed[1].pages.first();
    QStringList col6;
    for (const report::Item* it : page.find("ql_orddt2"))
        col6 << it->lines.join("");
    EXPECT_EQ(col6, (QStringList{"2024-01-05", "2024-01-05", "현금", "카드", "합계"}));
    EXPECT_EQ(printedText(printed[1], "ql_rectrm"), "2024-01-01 ~ 2024-01-31");
    EXPECT_EQ(printedText(printed[1], "ql_totam2"), "0");

    // The day closed at another workstation: each line keeps the one that took its money.
    G_EditIp = "10.1.9.9";
    RIMMAGAMT().UpdateClosing({"P1", "20240105", "1", "B", "01", "1", "20240108"}, "20240108", "CLOSER", "I");
    G_EditIp = "10.1.2.3";
    EXPECT_EQ(charges("MAGAID"), (QStringList{"CLOSER", "CLOSER"}));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    ASSERT_EQ(g->rowCount(), 6);
    for (int r = 1; r <= 2; ++r)
        EXPECT_EQ(g->cells(10, r), "2.3") << r;
    w->close();
}

// The cashier's workbooks read back: every list's resident numbers masked as the
// result sheet prints them, the counts of the headings those of the rows, the
// amounts numbers and the workstation a text ("2.2" is no number).
// A paid row whose money stands on a closed day keeps 취소 off and says why (the
// status line and the button's tip, in the words the cancel itself is refused
// with); the visit's and the receipt's closing stamps alone hold nothing.
TEST_P(TIMD070F1Screen, APaidRowSaysWhyItsCancelIsOffWhileItsMoneyStandsClosed)
{
    for (const char* table : {"IMRESVMT", "IMRECEMT"})
        exec("QVSOCSD", QString("UPDATE %1 SET MAGDAT = '20240105', MAGAID = 'CLOSER' WHERE PATNUM = 'P2'").arg(table));
    put("IMMAGAMT", {{"PATNUM", "P2"},
                     {"EXMDAT", "20240105"},
                     {"EXMSBK", "1"},
                     {"EXMTYP", "B"},
                     {"EXMKND", "01"},
                     {"EXMSEQ", "1"},
                     {"ORDDAT", "20240105"},
                     {"ORDNUM", "1"},
                     {"STATUS", "D"},
                     {"CASAMT", "10000"},
                     {"CARAMT", "0"},
                     {"RECDAT", "20240105"},
                     {"RECNUM", "2"},
                     {"PKGCOD", "P0101"},
                     {"MAGDAT", "20240105"},
                     {"MAGAID", "CLOSER"}});
    QWidget* w = open();
    ASSERT_EQ(grid(w, "AdvStringGrid2")->cells(TIMD070F1::PaidPatnum, 1), "P2");
    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", 1);
    const QString why =
        "2024-01-05에 마감된 수납 금액이 있어 취소할 수 없습니다. 일일마감에서 2024-01-05 마감을 취소를 "
        "하신 후 수납취소를 하실 수 있습니다.";
    auto* cancel = w->findChild<QPushButton*>("bbt_recdel");
    EXPECT_EQ(w->findChild<QLabel*>("pn_magdat")->text(), "2024-01-05");
    EXPECT_EQ(w->findChild<QStatusBar*>("StatusBar1")->currentMessage(), why);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(cancel->toolTip(), why);
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    EXPECT_TRUE(w->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    EXPECT_TRUE(cancel->toolTip().isEmpty());

    // The same money taken on an open day: the stamps stay, the cancel is on.
    exec("QVSOCSD", "UPDATE IMMAGAMT SET MAGDAT = NULL, MAGAID = NULL, ORDDAT = '20240108'");
    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", 1);
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->toolTip().isEmpty());
    EXPECT_EQ(w->findChild<QLabel*>("pn_magdat")->text(), "");
    w->close();
}

TEST_P(TIMD070F1Screen, TheExportsMaskTheResidentNumbersAndKeepTheWorkstationText)
{
    put("IMMAGAMT", {{"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", "1"}, {"STATUS", "D"}, {"CASAMT", "8000"},
                     {"CARAMT", "0"}, {"RECDAT", "20240105"}, {"RECNUM", "2"}, {"PKGCOD", "P0101"},
                     {"EDITIP", "10.1.2.2"}});
    QWidget* w = open();
    QTemporaryDir dir;
    const QString file = dir.filePath("수납.xlsx");
    QStringList said;
    const auto press = [w] { QMetaObject::invokeMethod(w, "bbt_excelClick"); };
    const QMap<QString, xlsx::Cell> unpaid = xlsx::exportThrough(press, file, &said);
    EXPECT_EQ(said, QStringList{"Excel화일로 저장되었습니다."});
    EXPECT_EQ(unpaid.value("D4").text, "주민번호(1)");
    EXPECT_EQ(unpaid.value("D5").text, "900101-1******");
    EXPECT_TRUE(unpaid.value("E5").number);
    EXPECT_EQ(unpaid.value("E5").text, "41660");
    const QMap<QString, xlsx::Cell> paid = xlsx::readSheet(file, 2);
    EXPECT_EQ(paid.value("E4").text, "주민번호(1)");
    EXPECT_EQ(paid.value("E5").text, "800101-1******");
    EXPECT_TRUE(paid.value("F5").number);

    period(w);
    const QMap<QString, xlsx::Cell> money = xlsx::exportThrough(press, file, &said);
    EXPECT_EQ(money.value("D4").text, "주민번호(1)");
    EXPECT_EQ(money.value("D5").text, "800101-1******");
    EXPECT_EQ(money.value("H5").text, "8000");
    EXPECT_TRUE(money.value("H5").number);
    EXPECT_EQ(money.value("K4").text, "수납단말기");
    EXPECT_EQ(money.value("K5").text, "2.2");
    EXPECT_FALSE(money.value("K5").number);
    // The mask touches the resident numbers only: the total line keeps its "합계".
    const QRegularExpression masked(QStringLiteral("^\\d{6}-\\d\\*{6}$"));
    EXPECT_TRUE(std::any_of(paid.begin(), paid.end(), [](const xlsx::Cell& c) { return c.text == "합계"; }));
    for (const auto& sheet : {unpaid, paid, money})
        for (const xlsx::Cell& c : sheet) {
            EXPECT_FALSE(excel::IsWholeResidentNo(c.text)) << c.text.toStdString();
            EXPECT_TRUE(!c.text.contains("******") || masked.match(c.text).hasMatch()) << c.text.toStdString();
        }
    w->close();
}

TEST_P(TIMD070F1Screen, ReprintOfACardEventMasksTheStoredNumber)
{
    put("IMMAGAMT", {{"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", "1"}, {"STATUS", "D"}, {"CASAMT", "0"},
                     {"CARAMT", "-15000"}, {"RECDAT", "20240105"}, {"RECNUM", "2"}, {"CARDNO", "9410123456781234"},
                     {"CARDNM", "비씨카드"}, {"CARDAP", "30012345"}, {"PKGCOD", "P0101"}, {"EDITIP", "10.1.2.3"}});
    QWidget* w = open();
    period(w);
    StringGrid* g = grid(w, "AdvStringGrid3");
    ASSERT_EQ(g->rowCount(), 5);
    EXPECT_EQ(g->cells(9, 1), "카드");
    EXPECT_EQ(g->cells(7, 1), "-15,000");
    g->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid3DblClick");
    EXPECT_EQ(questions.value(0), "김철수(P2)님의 수납 영수증을 발행 하시겠습니까?.");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_cardno4"), "9410-****-****-1234");
    EXPECT_EQ(printedText(printed[0], "ql_rectp5"), "카드");
    for (const char* amount : {"ql_pkgam5", "ql_indam5", "ql_recam5"})
        EXPECT_EQ(printedText(printed[0], amount), "-15,000") << amount;
    EXPECT_EQ(printedText(printed[0], "ql_signtp"), "<none>");  // no card-sale block on a reprint
    g->setCurrentCell(3, 0);                                     // a total row
    QMetaObject::invokeMethod(w, "AdvStringGrid3DblClick");
    EXPECT_EQ(printed.size(), 1u);

    QMetaObject::invokeMethod(w, "AdvStringGrid3HeaderClick", Q_ARG(int, 9));
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortyp")->text(), "TYP");
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortp2")->text(), "A");
    QMetaObject::invokeMethod(w, "AdvStringGrid3HeaderClick", Q_ARG(int, 3));
    EXPECT_EQ(w->findChild<QLabel*>("pn_sortp2")->text(), "A");  // another column leaves the order
    w->close();
}

// A receipt reprinted with 미리보기 at a workstation with the package's fonts,
// a Korean session too, is drawn in them: the preview closes without a box.
TEST_P(TIMD070F1Screen, AReceiptPreviewWithThePackagesFontsEndsWithoutABox)
{
    if (InKoreanSession()) {
        ASSERT_TRUE(FontsListedInKorean());
    }
    put("IMMAGAMT", {{"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", "1"}, {"STATUS", "D"}, {"CASAMT", "15000"},
                     {"CARAMT", "0"}, {"RECDAT", "20240105"}, {"RECNUM", "2"}, {"PKGCOD", "P0101"}});
    receipt::setOutputSink({});  // the program's own preview
    QWidget* w = open();
    period(w);
    w->findChild<QCheckBox*>("cbx_prntyp")->setChecked(true);
    QStringList windows;
    drive::Modals modals(drive::Modals::Every{}, [&](QWidget* m) {
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            windows << m->objectName() + ": " + box->text();
            box->accept();
        } else {
            windows << m->objectName();
            drive::click(m, "bbt_close");
        }
    });
    grid(w, "AdvStringGrid3")->setCurrentCell(1, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid3DblClick");
    EXPECT_EQ(windows, QStringList{"ReportPreview"});
    w->close();
    if (!InKoreanSession()) {
        EXPECT_EQ(AgainInKoreanSession(), "");
    }
}

// The receipt's title and foot carry the institution's name (the code row
// "HOS"/"H01"), its telephone line [Institution] Telephone; a configuration of
// an earlier version is still read where those are empty.
TEST_P(TIMD070F1Screen, TheReceiptNamesTheInstitutionAndItsTelephone)
{
    put("IMMAGAMT", {{"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                     {"EXMSEQ", "1"}, {"ORDDAT", "20240105"}, {"ORDNUM", "1"}, {"STATUS", "D"}, {"CASAMT", "15000"},
                     {"CARAMT", "0"}, {"RECDAT", "20240105"}, {"RECNUM", "2"}, {"PKGCOD", "P0101"}});
    QWidget* w = open();
    period(w);
    const auto reprint = [&] {
        grid(w, "AdvStringGrid3")->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid3DblClick");
        return printed.empty() ? report::Document() : printed.back();
    };
    qvs::Config::setValue("REPORT/InstitutionName", "옛검진센터");
    qvs::Config::setValue("Site/Telephone", "02-111-1111");
    report::Document d = reprint();
    EXPECT_EQ(printedText(d, "ql_stars1"), "옛검진센터");
    EXPECT_EQ(printedText(d, "ql_stars2"), "옛검진센터");
    EXPECT_EQ(printedText(d, "ql_telnum"), "※ 결과 확인은 7일 후 문의 ( ☎ 02-111-1111 )");

    put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한국병원"}, {"USETYP", "Y"}});
    qvs::Config::setValue("Institution/Telephone", "02-555-0101");
    d = reprint();
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printedText(d, "ql_stars1"), "한국병원");
    EXPECT_EQ(printedText(d, "ql_stars2"), "한국병원");
    EXPECT_EQ(printedText(d, "ql_telnum"), "※ 결과 확인은 7일 후 문의 ( ☎ 02-555-0101 )");
    for (const char* key : {"REPORT/InstitutionName", "Site/Telephone", "Institution/Telephone"})
        qvs::Config::setValue(QLatin1String(key), QString());
    w->close();
}

TEST_P(TIMD070F1Screen, TheTimerWaitsWhileAPaymentIsEnteredOrADialogIsOpen)
{
    QWidget* w = open();
    QStatusBar* bar = w->findChild<QStatusBar*>("StatusBar1");
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    w->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    TNumEdit* amount = w->findChild<TNumEdit*>("ned_recamt");
    amount->selectAll();
    for (QChar ch : QString("20000")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + (ch.unicode() - '0'), Qt::NoModifier, QString(ch));
        QApplication::sendEvent(amount, &press);
    }
    EXPECT_EQ(amount->Value(), 20000);
    QMetaObject::invokeMethod(w, "Timer1Timer");
    EXPECT_EQ(amount->Value(), 20000);  // kept
    EXPECT_FALSE(bar->currentMessage().startsWith("최종 조회시간"));

    QMetaObject::invokeMethod(w, "bbt_SelectClick");  // the user's own query ends the entry
    bool ran = false;
    QDialog modal(w);
    QTimer::singleShot(0, [&] {
        QMetaObject::invokeMethod(w, "Timer1Timer");
        ran = true;
        EXPECT_FALSE(bar->currentMessage().startsWith("최종 조회시간"));
        modal.reject();
    });
    modal.exec();
    EXPECT_TRUE(ran);
    QMetaObject::invokeMethod(w, "Timer1Timer");
    EXPECT_TRUE(bar->currentMessage().startsWith("최종 조회시간 : ")) << bar->currentMessage().toStdString();
    EXPECT_TRUE(bar->currentMessage().endsWith("입니다."));
    w->close();
}

// The first day's receipt of 8,000 paid 3,000 by card and 5,000 in cash at the desk.
TEST_P(TIMD070F1Screen, ASplitReceiptShowsItsCashAndCardAndItsCardCancelKeepsTheCash)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000 WHERE PATNUM = 'P1'");
    pay::CardEvent byCard;
    byCard.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    byCard.date = byCard.today = "20240105";
    byCard.amount = 3000;
    byCard.CARDNO = kCardNumber;
    byCard.CARDYM = "2712";
    byCard.CARDHB = "00";
    byCard.reply = card::ParseReply(card::FormatReply(approvedReply()), false);
    ASSERT_TRUE(pay::RecordCardEvent(byCard).ok);
    pay::CashEvent inCash;
    inCash.key = byCard.key;
    inCash.STATUS = "B";
    inCash.PKGCOD = "P0101";
    inCash.CUSTCD = "C1";
    inCash.PADAMT = 8000;
    inCash.CASAMT = 5000;
    inCash.date = "20240105";
    ASSERT_TRUE(pay::RecordCashPayment(inCash).ok);

    QWidget* w = open();
    StringGrid* p = grid(w, "AdvStringGrid2");
    ASSERT_EQ(p->rowCount(), 4);  // the split receipt, the other examinee's, the total
    auto paidRow = [p] {
        return QStringList{p->cells(TIMD070F1::PaidPatnum, 1), p->cells(TIMD070F1::PaidReceived, 1),
                           p->cells(TIMD070F1::PaidCash, 1), p->cells(TIMD070F1::PaidCard, 1),
                           p->cells(TIMD070F1::PaidOpen, 1)};
    };
    auto footer = [w] {
        return QStringList{w->findChild<QLabel*>("pn_casamt")->text(), w->findChild<QLabel*>("pn_caram2")->text(),
                           w->findChild<QLabel*>("pn_totamt")->text()};
    };
    EXPECT_EQ(paidRow(), (QStringList{"P1", "8,000", "5,000", "3,000", "0"}));
    EXPECT_EQ(footer(), (QStringList{"15,000", "3,000", "18,000"}));  // with the other examinee's 10,000 in cash
    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", 1);
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_rcpamt")->Value(), 8000);
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_casamt")->Value(), 5000);
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_caramt")->Value(), 3000);
    EXPECT_TRUE(w->findChild<QRadioButton*>("rg_rcptyp_1")->isChecked());
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_recamt")->Value(), 3000);  // what the card took
    // Its receipt: all that was received, the card slip the card's part.
    QMetaObject::invokeMethod(w, "bbt_printClick");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_recam5"), "8,000");
    EXPECT_EQ(printedText(printed[0], "ql_recam7"), "3,000");
    EXPECT_EQ(printedText(printed[0], "ql_rectp7"), "카드");
    // Its heading names the card whose slip it prints, not the cash paid before.
    EXPECT_EQ(printedText(printed[0], "ql_rectp5"), "카드");
    EXPECT_EQ(printedText(printed[0], "ql_rectp6"), "카드");
    printed.clear();

    fake->replyWith(card::FormatReply(approvedReply("300199999999")));
    withCardDialog([](QDialog* c) {
        EXPECT_EQ(c->findChild<TNumEdit*>("ned_recamt")->Value(), 3000);
        signAndApprove(c);
    }, [w] { click(w, "bbt_recdel"); });
    ASSERT_EQ(fake->requests.size(), 1);
    EXPECT_EQ(fake->requests[0].mid(62, 8), QByteArray("00003000"));
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 5000);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
    EXPECT_EQ(paidRow(), (QStringList{"P1", "5,000", "5,000", "0", "3,000"}));
    EXPECT_EQ(footer(), (QStringList{"15,000", "0", "15,000"}));
    // A cancel prints nothing, by card as in cash; the status bar tells it.
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(w->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith(" 수납 자료가 취소 되었습니다."))
        << w->findChild<QStatusBar*>("StatusBar1")->currentMessage().toStdString();

    // A new approval of the rest: its window shows nothing of the approval cancelled.
    ASSERT_EQ(grid(w, "AdvStringGrid1")->cells(TIMD070F1::UnpaidPatnum, 1), "P1");
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    w->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    QStringList answer;
    withCardDialog([&answer](QDialog* c) {
        for (const char* name : {"pn_cardnm", "pn_cardap", "pn_cardat", "pn_ansmsg", "pn_anscod", "pn_gamgno"})
            answer << c->findChild<QLabel*>(name)->text();
        c->reject();
    }, [w] { click(w, "bbt_recsav"); });
    EXPECT_EQ(answer, QStringList(6, QString())) << answer.join('|').toStdString();
    EXPECT_EQ(fake->requests.size(), 1);

    // The period list: one line per form of money, and the totals of what is kept.
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate::currentDate());
    period(w);
    StringGrid* g = grid(w, "AdvStringGrid3");
    QStringList lines;
    for (int r = 1; r + 3 < g->rowCount(); ++r)
        lines << g->cells(TIMD070F1::PeriodForm, r) + ' ' + g->cells(TIMD070F1::PeriodAmount, r);
    lines.sort();
    EXPECT_EQ(lines, (QStringList{"카드 -3,000", "카드 3,000", "현금 5,000"}));
    EXPECT_EQ(footer(), (QStringList{"5,000", "0", "5,000"}));
    w->close();
}

// A row's click sets the payment form of that row: an owed row after a card-paid
// one is taken in cash, and the card-paid receipt's rest by card is refused before
// the card window opens.
TEST_P(TIMD070F1Screen, AnOwedRowAfterACardPaidRowIsTakenInCashAndTheCardWindowIsNotOpened)
{
    card::installTerminal(std::make_shared<card::FakeTerminal>("1234567"));
    exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000 WHERE PATNUM = 'P1'");
    pay::CardEvent byCard = fixtureCardEvent(false, 3000, "05615176");
    ASSERT_TRUE(pay::RecordCardEvent(byCard).ok);
    QWidget* w = open();
    StringGrid* paidList = grid(w, "AdvStringGrid2");
    StringGrid* owed = grid(w, "AdvStringGrid1");
    const int paidRow = drive::rowWith(paidList, TIMD070F1::PaidPatnum, "P1");
    const int owedRow = drive::rowWith(owed, TIMD070F1::UnpaidPatnum, "P1");
    ASSERT_GT(paidRow, 0);
    ASSERT_GT(owedRow, 0);
    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", paidRow);
    EXPECT_TRUE(w->findChild<QRadioButton*>("rg_rcptyp_1")->isChecked());
    EXPECT_EQ(w->findChild<QLabel*>("pn_cardap")->text(), "05615176");
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", owedRow);
    EXPECT_TRUE(w->findChild<QRadioButton*>("rg_rcptyp_0")->isChecked());
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_casamt")->Value(), 5000);
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_caramt")->Value(), 0);
    EXPECT_EQ(w->findChild<QLabel*>("pn_cardap")->text(), "");
    // 카드결제 chosen for it: told at once, as the desk does, and no card window.
    w->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    bool windowOpened = false;
    QTimer::singleShot(0, [&] {
        if (auto* c = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            windowOpened = true;
            c->reject();
        }
    });
    messages.clear();
    click(w, "bbt_recsav");
    QCoreApplication::processEvents();
    EXPECT_FALSE(windowOpened);
    EXPECT_EQ(messages, QStringList{QString::fromUtf8(pay::kCardApprovedReceipt)});
    // In cash it is taken.
    w->findChild<QRadioButton*>("rg_rcptyp_0")->click();
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", drive::rowWith(owed, TIMD070F1::UnpaidPatnum, "P1"));
    click(w, "bbt_recsav");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 5000);
    EXPECT_EQ(receipt("CARDAP"), "05615176");
    delete w;
}

// Another workstation paid or cancelled the receipt after this screen's last query.
TEST_P(TIMD070F1Screen, AnEventOnAStaleListIsRefusedSaysWhatChangedAndTheListsAreReadAgain)
{
    QWidget* w = open();
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    ASSERT_EQ(grid(w, "AdvStringGrid1")->cells(TIMD070F1::UnpaidPatnum, 1), "P1");
    pay::CashEvent desk;
    desk.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    desk.STATUS = "B";
    desk.PKGAMT = 50000;
    desk.INSAMT = 12345;
    desk.PADAMT = 5000;
    desk.CASAMT = 42660;
    desk.date = "20240105";
    ASSERT_TRUE(pay::RecordCashPayment(desk).ok);

    QMetaObject::invokeMethod(w, "bbt_recsavClick");
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().startsWith("조회한 뒤에 다른 곳에서 이 수납 자료가 바뀌었습니다.")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("수납상태: 미수납 → 수납"));
    EXPECT_TRUE(messages.last().contains("현금수납: 0 → 42,660"));
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 42660);  // taken once
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
    EXPECT_TRUE(printed.empty());
    // Read again: the receipt is among the paid ones now.
    EXPECT_EQ(grid(w, "AdvStringGrid1")->cells(TIMD070F1::UnpaidPatnum, 1), "");
    EXPECT_EQ(grid(w, "AdvStringGrid2")->cells(TIMD070F1::PaidPatnum, 1), "P1");

    // The other examinee's payment is cancelled elsewhere while this screen shows it paid.
    StringGrid* p = grid(w, "AdvStringGrid2");
    ASSERT_EQ(p->cells(TIMD070F1::PaidPatnum, 2), "P2");
    clickRow(w, "AdvStringGrid2", "AdvStringGrid2Click", 2);
    pay::CashEvent back;
    back.key = {{"P2", "20240105", "1", "B", "01", "1"}, "20240105", "2"};
    back.STATUS = "D";
    back.date = "20240105";
    ASSERT_TRUE(pay::RecordCashCancel(back).ok);
    QMetaObject::invokeMethod(w, "bbt_recdelClick");
    EXPECT_TRUE(messages.last().contains("수납상태: 수납 → 미수납")) << messages.last().toStdString();
    EXPECT_TRUE(messages.last().contains("현금수납: 10,000 → 0"));
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 2);  // the other workstation's cancel only
    EXPECT_EQ(grid(w, "AdvStringGrid1")->rowCount(), 3);  // P2 is owed again
    w->close();
}

// Listed before another desk's card payment, the row chosen after it shows the
// fresh figures: the payment is refused before any question, and the lists read
// again carry their own read time in the status bar.
TEST_P(TIMD070F1Screen, APaymentOfARowPaidElsewhereIsRefusedBeforeTheQuestion)
{
    QWidget* w = open();
    QStatusBar* bar = w->findChild<QStatusBar*>("StatusBar1");
    QMetaObject::invokeMethod(w, "Timer1Timer");
    const QString firstRead = bar->currentMessage();
    ASSERT_TRUE(firstRead.startsWith("최종 조회시간 : ")) << firstRead.toStdString();
    ASSERT_EQ(grid(w, "AdvStringGrid1")->cells(TIMD070F1::UnpaidPatnum, 1), "P1");
    pay::CardEvent byCard;
    byCard.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    byCard.date = byCard.today = "20240105";
    byCard.amount = 42660;
    byCard.CARDNO = kCardNumber;
    byCard.CARDYM = "2712";
    byCard.CARDHB = "00";
    byCard.reply = card::ParseReply(card::FormatReply(approvedReply()), false);
    ASSERT_TRUE(pay::RecordCardEvent(byCard).ok);
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    EXPECT_EQ(w->findChild<TNumEdit*>("ned_misamt")->Value(), 0);
    // The lists read again below have a second of their own.
    const QString shownSecond = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    while (QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss") == shownSecond)
        QThread::yieldCurrentThread();

    questions.clear();
    messages.clear();
    QMetaObject::invokeMethod(w, "bbt_recsavClick");
    EXPECT_TRUE(questions.isEmpty()) << questions.join('|').toStdString();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("수납상태: 미수납 → 수납")) << messages[0].toStdString();
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);  // the other desk's payment only
    EXPECT_EQ(grid(w, "AdvStringGrid2")->cells(TIMD070F1::PaidPatnum, 1), "P1");
    EXPECT_TRUE(bar->currentMessage().startsWith("최종 조회시간 : ")) << bar->currentMessage().toStdString();
    EXPECT_NE(bar->currentMessage(), firstRead);
    w->close();
}

// An approval the receipts do not hold is counted on 미결카드 and settled from
// there; the cashier's lists are read again afterwards.
TEST_P(TIMD070F1Screen, OpenCardRequestsAreCountedAndSettledFromTheScreen)
{
    approvedCardRequest("42660");
    QWidget* w = open();
    auto* button = w->findChild<QPushButton*>("bbt_cardrq");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "미결카드(1)");
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->windowTitle(), "미결 카드요청");
        d->findChild<QPushButton*>("bbt_settle")->click();
        d->accept();
    });
    button->click();
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_TRUE(questions.last().contains("수납 자료를 바꾸지 않고 정리하시겠습니까?")) << questions.last().toStdString();
    EXPECT_EQ(button->text(), "미결카드(0)");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    delete w;
}

// A card request another desk opened after the screen was read is counted on
// 미결카드 by the next 조회, as its window lists it, on its way or not.
TEST_P(TIMD070F1Screen, TheOpenCardRequestsAreCountedAgainByTheQuery)
{
    QWidget* w = open();
    auto* button = w->findChild<QPushButton*>("bbt_cardrq");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "미결카드(0)");
    fixtureCardRequest("12", "8000");
    exec("QVSOCSD", "UPDATE QVSCARDQ SET WAITTO = :W",
         {{"W", db::Value::fromText(qvs::now().addSecs(60).toString("yyyyMMdd HHmmss"))}});
    click(w, "bbt_Select");
    EXPECT_EQ(button->text(), "미결카드(1)");
    approvedCardRequest("42660");
    click(w, "bbt_Select");
    EXPECT_EQ(button->text(), "미결카드(2)");
    delete w;
}

QVS_BOTH_ENGINES(TIMD070F1Screen);
