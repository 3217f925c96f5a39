#include "PaymentFixture.h"

#include "app/shell/ScreenRegistry.h"
#include "platform/core/Config.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QKeyEvent>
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
        receiptRow("P2", "20240105", "2",
                   {{"RCPTYP", "Y"}, {"RCPDAT", "20240105"}, {"CASAMT", "10000"}, {"EDITIP", "10.1.2.3"},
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
    EXPECT_EQ(u->cells(3, 0), "주민번호(3)");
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

TEST_P(TIMD070F1Screen, PaymentAndCancelShowInThePeriodListNettingToZero)
{
    QWidget* w = open();
    clickRow(w, "AdvStringGrid1", "AdvStringGrid1Click", 1);
    QMetaObject::invokeMethod(w, "bbt_recsavClick");
    EXPECT_EQ(questions.value(0), "홍길동(P1)님의 자료를 수납 하시겠습니까?.");
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(charges("ORDDAT"), QStringList{"20240105"});  // the receipt's date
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
    EXPECT_EQ(printed.size(), 1u);

    period(w);
    StringGrid* g = grid(w, "AdvStringGrid3");
    ASSERT_EQ(g->rowCount(), 6);  // two events and three totals
    EXPECT_EQ(g->cells(3, 0), "주민번호(6)");
    QStringList amounts, forms;
    for (int r = 1; r <= 2; ++r) {
        amounts << g->cells(7, r);
        forms << g->cells(9, r);
        EXPECT_EQ(g->cells(10, r), "2.3");
        EXPECT_EQ(g->cells(6, r), "2024-01-05");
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

QVS_BOTH_ENGINES(TIMD070F1Screen);
