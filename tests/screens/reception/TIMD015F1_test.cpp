#include "PaymentFixture.h"

#include "app/shell/DialogRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Config.h"
#include "platform/core/Format.h"
#include "platform/grid/StringGrid.h"
#include "platform/ui/Presentation.h"
#include "screens/reception/TIMD015F1.h"
#include "support/ProgramDay.h"
#include "support/Typing.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QTimer>

class TIMD015F1Payment : public PaymentTest {
protected:
    QDialog* open()
    {
        QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
        d->setProperty("PATNUM", "P1");
        d->setProperty("EXMDAT", "20240105");
        d->setProperty("EXMSBK", "1");
        d->setProperty("EXMTYP", "B");
        d->setProperty("EXMKND", "01");
        d->setProperty("EXMSEQ", "1");
        d->setProperty("SelDate", QDate(2024, 1, 5));
        d->setProperty("PatName", "홍길동");
        d->setProperty("ResNo", "9001011234567");
        d->show();
        return d;
    }
    static double amount(QDialog* d, const char* name) { return d->findChild<TNumEdit*>(name)->Value(); }
};

TEST_P(TIMD015F1Payment, ListsTheDayAndShowsThePanelAmounts)
{
    // The visit is charged what its reception receipt holds, paid at the desk.
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGAMT = 50000, CSTAMT = 0, INSAMT = 12345");
    QDialog* d = open();
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD015F1::RcUnpaid, 1), "41,660");  // the workplace's 1000 counts in the list
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "미수납");
    EXPECT_EQ(g->cells(TIMD015F1::RcKind, 1), "일반");
    EXPECT_EQ(amount(d, "ned_cstamt"), 0);
    EXPECT_EQ(amount(d, "ned_insamt"), 12345);
    EXPECT_EQ(amount(d, "ned_indamt"), 37660);
    EXPECT_EQ(amount(d, "ned_rptamt"), 42660);  // but not in the amount to collect
    EXPECT_EQ(amount(d, "ned_misamt"), 42660);
    EXPECT_EQ(amount(d, "ned_casamt"), 42660);
    EXPECT_TRUE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_recdel")->isEnabled());
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "1 건의 자료가 조회되었습니다.");
    d->close();
    delete d;
}

// A visit the workplace bears whole, with an added item to pay at the desk: the
// panels show what the visit is charged, as the desk does, and the receipt asks
// only the added item; its payment keeps the receipt's own amounts.
TEST_P(TIMD015F1Payment, AWorkplaceBorneVisitShowsItsChargeBesideTheAddedItemsReceipt)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET PKGAMT = 5000, CSTAMT = 5000, INSAMT = 0, CUSTYP = 'Y'");
    exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000, ADDTYP = 'Y'");
    QDialog* d = open();
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TIMD015F1::RcUnpaid, 1), "8,000");
    struct Shown {
        const char* box;
        double value;
    };
    for (const Shown& c : {Shown{"ned_pkgamt", 5000}, {"ned_cstamt", 5000}, {"ned_insamt", 0}, {"ned_indamt", 0},
                           {"ned_padamt", 8000}, {"ned_rptamt", 8000}, {"ned_misamt", 8000}, {"ned_casamt", 8000}})
        EXPECT_EQ(amount(d, c.box), c.value) << c.box;
    click(d, "bbt_recsav");
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 8000);
    for (const char* col : {"PKGAMT", "CSTAMT", "INSAMT"})
        EXPECT_EQ(fmt::Whole(receipt(col)), 0) << col;
    EXPECT_EQ(fmt::Whole(charges("PKGAMT").value(0)), 0);
    EXPECT_EQ(fmt::Whole(charges("CASAMT").value(0)), 8000);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_pkgam5"), "8,000");
    delete d;
}

// 현금수납 takes a part of what is owed: what the field shows when 승인 is asked is
// what is written and printed, and the rest stays owed; an amount of nothing is
// refused before the question. A read-only amount field takes no typing.
TEST_P(TIMD015F1Payment, ACashPartPaymentTakesWhatIsTypedAndLeavesTheRestOwed)
{
    exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 9000, ADDTYP = 'Y'");
    QDialog* d = open();
    auto* cash = d->findChild<TNumEdit*>("ned_casamt");
    ASSERT_EQ(amount(d, "ned_casamt"), 9000);
    EXPECT_FALSE(cash->isReadOnly());
    // Neither 카드수납 nor, under 현금결제, 결재금액 takes a digit.
    for (const char* box : {"ned_caramt", "ned_recamt"}) {
        auto* e = d->findChild<TNumEdit*>(box);
        const QString before = e->text();
        e->setFocus();
        typeText(e, "5");
        EXPECT_EQ(e->text().trimmed(), before.trimmed()) << box;
    }
    cash->setFocus();
    cash->selectAll();
    typeText(cash, "3000");
    EXPECT_EQ(cash->Value(), 3000);
    click(d, "bbt_recsav");
    EXPECT_EQ(questions.value(0), "홍길동(P1)님의 자료를 수납 하시겠습니까?.");
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    EXPECT_EQ((QStringList{g->cells(TIMD015F1::RcTotal, 1), g->cells(TIMD015F1::RcCash, 1),
                           g->cells(TIMD015F1::RcCard, 1), g->cells(TIMD015F1::RcUnpaid, 1),
                           g->cells(TIMD015F1::RcState, 1)}),
              (QStringList{"3,000", "3,000", "0", "6,000", "미수납"}));
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 3000);
    EXPECT_EQ(charges("CASAMT"), QStringList{"3000"});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_recam5"), "3,000");
    EXPECT_EQ(printedText(printed[0], "ql_rectp5"), "현금");
    // The rest, 6,000, is what 현금수납 offers next; an amount of 0 is refused before the question.
    EXPECT_EQ(amount(d, "ned_misamt"), 6000);
    EXPECT_EQ(amount(d, "ned_casamt"), 6000);
    questions.clear();
    cash->setValue(0);
    click(d, "bbt_recsav");
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_EQ(messages.value(messages.size() - 1), "현금수납에는 숫자로 6,000원 이하의 금액을 입력하십시오.");
    cash->setValue(6000);
    click(d, "bbt_recsav");
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "수납완료");
    EXPECT_EQ(charges("CASAMT"), (QStringList{"3000", "6000"}));
    delete d;
}

// 현금수납 takes whole won as the clerk types it: "4,000" is 4,000 without a word;
// "100.5" is refused in words and leaves 100, never the balance; what 승인 takes is
// what the field then shows.
TEST_P(TIMD015F1Payment, ACashAmountTypedIsTakenAsTypedAndAFractionIsRefused)
{
    exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 9000, ADDTYP = 'Y'");
    QDialog* d = open();
    auto* cash = d->findChild<TNumEdit*>("ned_casamt");
    ASSERT_EQ(cash->Value(), 9000);
    const struct {
        const char* keys;
        const char* kept;
        QStringList words;
    } cases[] = {
        {"4,000", "4,000", {}},
        {"100.5", "100", {"현금수납에는 소수점 없이 원 단위의 금액을 입력하십시오."}},
        // More than is owed: refused in its words, the field left empty rather than at the balance.
        {"90000", "", {"현금수납에는 숫자로 9,000원 이하의 금액을 입력하십시오."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        messages.clear();
        typeAmount(cash, QString::fromUtf8(c.keys));
        EXPECT_EQ(cash->text().trimmed(), QString::fromUtf8(c.kept));
        EXPECT_EQ(messages, c.words);
    }
    typeAmount(cash, "4,000");
    click(d, "bbt_recsav");
    EXPECT_EQ(questions.value(0), "홍길동(P1)님의 자료를 수납 하시겠습니까?.");
    EXPECT_EQ(charges("CASAMT"), QStringList{"4000"});
    delete d;
}

// The desk hands the visit as its own key names and fills the header panels itself.
TEST_P(TIMD015F1Payment, TheDesksKeyAndPanelsAreKept)
{
    QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
    d->setProperty("dtp_seldat", QDate(2024, 1, 5));
    for (const auto& [name, value] : {std::pair{"CurPatnum", "P1"}, {"CurExmdat", "20240105"}, {"CurExmsbk", "1"},
                                      {"CurExmtyp", "B"}, {"CurExmknd", "01"}, {"CurExmseq", "1"}})
        d->setProperty(name, QString::fromUtf8(value));
    for (const auto& [name, value] : {std::pair{"pn_patnme", "홍길동"}, {"pn_sex", "M"}, {"pn_age", "34"},
                                      {"pn_exmknd", "일반"}, {"pn_exmseq", "1차"}})
        d->findChild<QLabel*>(name)->setText(QString::fromUtf8(value));
    d->show();
    EXPECT_EQ(d->findChild<QDateEdit*>("dtp_seldat")->date(), QDate(2024, 1, 5));
    EXPECT_EQ(d->findChild<StringGrid*>("AdvStringGrid1")->cells(TIMD015F1::RcUnpaid, 1), "41,660");
    for (const auto& [name, value] : {std::pair{"pn_patnme", "홍길동"}, {"pn_sex", "M"}, {"pn_age", "34"},
                                      {"pn_exmknd", "일반"}, {"pn_exmseq", "1차"}, {"pn_resno", "9001011234567"}})
        EXPECT_EQ(d->findChild<QLabel*>(name)->text(), QString::fromUtf8(value)) << name;
    delete d;
}

// The desk lists a visit on the day it was booked for, while its receipt carries
// the day it was received: the window lists the visit's receipt all the same,
// beside none of the examinee's other visits of other days, and dates the money today.
TEST_P(TIMD015F1Payment, AVisitsReceiptOfALaterDayIsListedAndPaidToday)
{
    const ProgramDay day(QDate(2024, 1, 8));
    exec("QVSOCSD", "UPDATE IMRECEMT SET RECDAT = '20240106'");
    receiptRow("P1", "20240105", "2", {{"EXMKND", "02"}, {"RECDAT", "20240107"}});
    QDialog* d = open();
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->cells(TIMD015F1::RcKind, 1), "일반");
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), "1 건의 자료가 조회되었습니다.");
    EXPECT_EQ(d->findChild<QDateEdit*>("dtp_recdat")->date(), QDate(2024, 1, 8));
    ASSERT_TRUE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    click(d, "bbt_recsav");
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(receipt("RCPDAT"), "20240108");
    EXPECT_EQ(receipt("RECDAT"), "20240106");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 42660);
    EXPECT_EQ(charges("ORDDAT"), QStringList{"20240108"});
    EXPECT_EQ(receipt("RCPTYP", "2"), "N");  // the other visit's receipt is left alone
    delete d;
}

TEST_P(TIMD015F1Payment, CashPaymentAndItsCancelNetToZero)
{
    QDialog* d = open();
    click(d, "bbt_recsav");
    EXPECT_EQ(questions, QStringList{"홍길동(P1)님의 자료를 수납 하시겠습니까?."});
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(receipt("RCPDAT"), today());
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 42660);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
    EXPECT_EQ(fmt::Whole(receipt("CSTAMT")), 0);  // the workplace's share is not kept by a payment
    EXPECT_EQ(receipt("RECEID"), "TESTER");
    EXPECT_EQ(charges("REMARK"), QStringList{"현금수납자료"});
    EXPECT_EQ(charges("ORDDAT"), QStringList{today()});
    EXPECT_EQ(charges("RECDAT"), QStringList{today()});
    EXPECT_EQ(fmt::Whole(charges("ORDNUM").value(0)), 1);
    EXPECT_EQ(fmt::Whole(charges("RECNUM").value(0)), 1);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_recam5"), "42,660");
    EXPECT_EQ(printedText(printed[0], "ql_recam6"), "42,660");
    EXPECT_EQ(printedText(printed[0], "ql_rectp5"), "현금");
    EXPECT_EQ(printedText(printed[0], "ql_pkgam5"), "55,000");
    EXPECT_EQ(printedText(printed[0], "ql_prnip1"), "10.1.2.3");
    EXPECT_EQ(printedText(printed[0], "ql_signtp"), "<none>");

    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "수납완료");
    // What was done, on the status line over the list's count and for the opener.
    // The day the money moved, not the receipt's day.
    const QString moved = fmt::Dashed(qvs::today().toString("yyyyMMdd"));
    ASSERT_NE(moved, fmt::Dashed(receipt("RECDAT")));
    const QString paid = moved + " 자료가 수납 되었습니다.";
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), paid);
    EXPECT_EQ(d->property("DoneText").toString(), paid);
    EXPECT_TRUE(d->findChild<QPushButton*>("bbt_recdel")->isEnabled());
    click(d, "bbt_recdel");
    EXPECT_EQ(questions.last(), "홍길동(P1)님의 수납 자료를 취소 하시겠습니까?.");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(receipt("RCPDAT"), "");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 0);
    EXPECT_EQ(charges("REMARK"), (QStringList{"현금수납자료", "현금수납취소자료"}));
    EXPECT_EQ(fmt::Whole(charges("ORDNUM").value(1)), 2);
    EXPECT_EQ(fmt::Whole(charges("CASAMT").value(1)), -42660);
    EXPECT_EQ(chargeSum("CASAMT"), 0);
    EXPECT_EQ(chargeSum("CARAMT"), 0);
    EXPECT_EQ(printed.size(), 1u);  // no receipt for a cancel
    EXPECT_TRUE(d->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith(" 수납 자료가 취소 되었습니다."));
    EXPECT_EQ(d->property("DoneText").toString(), moved + " 수납 자료가 취소 되었습니다.");
    delete d;
}

// The desk's window holds a paid receipt's cancel by the money it would give back,
// as 수납관리 does and in its words: not by an earlier closing's stamps on the
// receipt and the visit, but while that money stands on a closed day.
TEST_P(TIMD015F1Payment, ACancelIsOffSayingWhyOnlyWhileItsMoneyStandsClosed)
{
    QDialog* d = open();
    click(d, "bbt_recsav");
    ASSERT_EQ(receipt("RCPTYP"), "Y");
    for (const char* table : {"IMRESVMT", "IMRECEMT"})
        exec("QVSOCSD", QString("UPDATE %1 SET MAGDAT = '20240105', MAGAID = 'CLOSER'").arg(table));
    auto* cancel = d->findChild<QPushButton*>("bbt_recdel");
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_TRUE(cancel->toolTip().isEmpty());

    exec("QVSOCSD", "UPDATE IMMAGAMT SET MAGDAT = ORDDAT, MAGAID = 'CLOSER'");
    QMetaObject::invokeMethod(d, "bbt_SelectClick");
    const QString day = fmt::Dashed(today());
    const QString why = day + "에 마감된 수납 금액이 있어 취소할 수 없습니다. 일일마감에서 " + day +
                        " 마감을 취소를 하신 후 수납취소를 하실 수 있습니다.";
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_EQ(cancel->toolTip(), why);
    EXPECT_EQ(d->findChild<QStatusBar*>("StatusBar1")->currentMessage(), why);
    EXPECT_EQ(d->findChild<QLabel*>("pn_magdat")->text(), day);
    delete d;
}

TEST_P(TIMD015F1Payment, EasyCheckRecordsTheCardKindWithoutTheTerminal)
{
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_2")->click();
    EXPECT_EQ(amount(d, "ned_caramt"), 42660);
    EXPECT_EQ(d->findChild<QComboBox*>("cbx_cadcod")->currentText(), "비씨");
    click(d, "bbt_recsav");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 0);
    EXPECT_EQ(receipt("CARDCD"), "01");
    EXPECT_EQ(receipt("CARDNM"), "비씨");
    EXPECT_EQ(charges("REMARK"), QStringList{"현금수납자료"});
    EXPECT_EQ(charges("CARDNM"), QStringList{"비씨"});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_rectp5"), "카드");
    EXPECT_EQ(printedText(printed[0], "ql_signtp"), "전자");
    delete d;
}

TEST_P(TIMD015F1Payment, EasyCheckWithoutCardKindsWritesNothing)
{
    exec("QVSOCSD", "DELETE FROM IMOCODMT WHERE GRPCOD = 'CAD'");
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_2")->click();
    click(d, "bbt_recsav");
    EXPECT_EQ(messages.value(0), "카드종류가 없습니다.");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_TRUE(printed.empty());
    delete d;
}

TEST_P(TIMD015F1Payment, NoMeansNothingIsWritten)
{
    answer = false;
    QDialog* d = open();
    click(d, "bbt_recsav");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    delete d;
}

// The cashier took the money while the desk's window stood open on the receipt.
TEST_P(TIMD015F1Payment, APaymentOfAReceiptPaidElsewhereSinceIsRefusedAndTheListReadAgain)
{
    QDialog* d = open();
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    ASSERT_EQ(g->cells(TIMD015F1::RcState, 1), "미수납");
    pay::CashEvent cashier;
    cashier.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    cashier.STATUS = "B";
    cashier.PKGAMT = 50000;
    cashier.INSAMT = 12345;
    cashier.PADAMT = 5000;
    cashier.CASAMT = 42660;
    cashier.date = "20240105";
    ASSERT_TRUE(pay::RecordCashPayment(cashier).ok);
    click(d, "bbt_recsav");
    ASSERT_FALSE(messages.isEmpty());
    EXPECT_TRUE(messages.last().contains("현금수납: 0 → 42,660")) << messages.last().toStdString();
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 42660);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 1);
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "수납완료");
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    delete d;
}

TEST_P(TIMD015F1Payment, ACancelledReceiptIsNotPaid)
{
    exec("QVSOCSD", "UPDATE IMRECEMT SET DELDAT = '20240106'");
    QDialog* d = open();
    EXPECT_EQ(d->findChild<StringGrid*>("AdvStringGrid1")->cells(TIMD015F1::RcState, 1), "수납취소");
    click(d, "bbt_recsav");
    EXPECT_EQ(messages.value(0), QString::fromUtf8(pay::kCancelledReceipt));
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_TRUE(printed.empty());
    delete d;
}

TEST_P(TIMD015F1Payment, CardPaymentThroughTheTerminalAndItsCancel)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    fake->replyWith(card::FormatReply(approvedReply()));
    put("IMOCODMT", {{"GRPCOD", "HOS"}, {"DTLCOD", "H01"}, {"DTLNME", "한빛병원"}, {"USETYP", "Y"}});
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    EXPECT_EQ(amount(d, "ned_recamt"), 42660);
    withCardDialog([](QDialog* c) {
        c->findChild<QLineEdit*>("ed_cardtx")->setText(QString::fromLatin1(kCardNumber) + "=2712");
        // Masked as soon as it is read.
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), "9410-****-****-1234");
        click(c, "bbt_signcl");
        // Once the terminal has the card, the reader box is empty and the number masked.
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardtx")->text(), "");
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), "9410-****-****-1234");
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardym")->text(), "2712");
        click(c, "bbt_recsav");
    }, [d] { click(d, "bbt_recsav"); });

    ASSERT_EQ(fake->requests.size(), 1);
    const QByteArray sent = fake->requests[0];
    const QByteArray expectedHead = QByteArray("D1=A401234567    @") + kCardNumber + QByteArray(21, ' ') + "2712" +
                                    "00" + " " + "00042660" + QByteArray(72, ' ') + "Y" + QByteArray(104, ' ') +
                                    "02" + "        P1" + "H" + QByteArray(4, ' ') + "2.3       " + "001";
    EXPECT_EQ(sent.left(277), expectedHead);
    EXPECT_EQ(sent.mid(277, 8), today().toLatin1());
    EXPECT_EQ(sent.mid(285, 4), QByteArray("0001"));
    EXPECT_EQ(sent.right(3), QByteArray("K37"));
    EXPECT_EQ(fake->calls, (QStringList{"open", "signature 42660", "send", "close"}));

    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
    EXPECT_EQ(receipt("CARDNO"), "9410-****-****-1234");
    EXPECT_EQ(receipt("CARTYP"), "12");
    EXPECT_EQ(receipt("VANTYP"), "02");
    EXPECT_EQ(receipt("CARDAP"), "30012345");
    EXPECT_EQ(receipt("VANSEQ"), "000000000077");
    EXPECT_EQ(charges("REMARK"), QStringList{"카드수납자료"});
    EXPECT_EQ(charges("ORDDAT"), QStringList{today()});
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printedText(printed[0], "ql_cardno4"), "9410-****-****-1234");
    EXPECT_EQ(printedText(printed[0], "ql_cardno"), "9410-****-****-1234");
    EXPECT_EQ(printedText(printed[0], "ql_cardap7"), "30012345");
    EXPECT_EQ(printedText(printed[0], "ql_signtp"), "전자");
    EXPECT_EQ(d->findChild<QLabel*>("pn_cardno")->text(), "9410-****-****-1234");

    // The paid row opens the card form again: a cancel of the approval. The form
    // shows the stored, masked number; the card is read again before anything is sent.
    EXPECT_TRUE(d->findChild<QRadioButton*>("rg_rcptyp_1")->isChecked());
    fake->replyWith(card::FormatReply(approvedReply("300199999999")));
    withCardDialog([this](QDialog* c) {
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), "9410-****-****-1234");
        click(c, "bbt_signcl");
        EXPECT_EQ(messages.value(messages.size() - 1),
                  "카드번호가 없습니다.\r\n\r\n카드를 다시 읽히거나 카드번호를 입력하십시오.");
        EXPECT_FALSE(c->findChild<QPushButton*>("bbt_recsav")->isEnabled());
        signAndApprove(c);
    }, [d] { click(d, "bbt_recdel"); });
    ASSERT_EQ(fake->requests.size(), 2);
    EXPECT_EQ(fake->requests[1].left(2), QByteArray("D2"));  // approved today
    EXPECT_EQ(fake->requests[1].mid(17, 1), QByteArray("P"));
    EXPECT_EQ(fake->requests[1].mid(18, 16), QByteArray(kCardNumber));
    EXPECT_EQ(fake->requests[1].mid(90, 12), QByteArray("30012345    "));
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
    EXPECT_EQ(receipt("CARTYP"), "22");
    EXPECT_EQ(charges("REMARK"), (QStringList{"카드수납자료", "카드수납취소자료"}));
    EXPECT_EQ(chargeSum("CARAMT"), 0);
    EXPECT_EQ(chargeSum("CASAMT"), 0);
    // A cancel prints nothing, by card as in cash; the status bar tells it.
    EXPECT_EQ(printed.size(), 1u);
    EXPECT_TRUE(d->findChild<QStatusBar*>("StatusBar1")->currentMessage().endsWith(" 수납 자료가 취소 되었습니다."));
    for (const report::Document& r : printed)
        for (const char* label : {"ql_stars1", "ql_stars2"})
            EXPECT_EQ(printedText(r, label), "한빛병원") << label;
    for (const QString& m : messages)
        EXPECT_FALSE(m.contains(QString::fromLatin1(kCardNumber).mid(4, 8))) << m.toStdString();
    delete d;
}

// Part by card, the rest in cash: the row stays owed until the rest is taken, keeps
// its approval; a cancel through the card form reverses the card only, the cash
// stays paid until it is cancelled in cash.
TEST_P(TIMD015F1Payment, APartPaidByCardTakesTheRestInCash)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    fake->replyWith(card::FormatReply(approvedReply()));
    QDialog* d = open();
    StringGrid* g = d->findChild<StringGrid*>("AdvStringGrid1");
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    d->findChild<TNumEdit*>("ned_recamt")->setValue(20000);
    withCardDialog([](QDialog* c) {
        EXPECT_EQ(c->findChild<TNumEdit*>("ned_recamt")->Value(), 20000);
        signAndApprove(c);
    }, [d] { click(d, "bbt_recsav"); });
    ASSERT_EQ(fake->requests.size(), 1);
    EXPECT_EQ(fake->requests[0].mid(62, 8), QByteArray("00020000"));
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 20000);
    EXPECT_EQ(g->cells(TIMD015F1::RcTotal, 1), "20,000");
    EXPECT_EQ(g->cells(TIMD015F1::RcUnpaid, 1), "21,660");
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "미수납");
    EXPECT_EQ(amount(d, "ned_rcpamt"), 20000);
    EXPECT_EQ(amount(d, "ned_misamt"), 22660);
    EXPECT_TRUE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    EXPECT_TRUE(d->findChild<QPushButton*>("bbt_recdel")->isEnabled());

    // A second approval on the receipt is refused before the terminal is asked.
    EXPECT_TRUE(d->findChild<QRadioButton*>("rg_rcptyp_1")->isChecked());
    click(d, "bbt_recsav");
    EXPECT_EQ(messages.last(), QString::fromUtf8(pay::kCardApprovedReceipt));
    EXPECT_EQ(fake->requests.size(), 1);

    d->findChild<QRadioButton*>("rg_rcptyp_0")->click();
    EXPECT_EQ(amount(d, "ned_casamt"), 22660);
    click(d, "bbt_recsav");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 22660);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 20000);
    EXPECT_EQ(receipt("CARDNO"), "9410-****-****-1234");
    EXPECT_EQ(receipt("CARDAP"), "30012345");
    EXPECT_EQ(charges("REMARK"), (QStringList{"카드수납자료", "현금수납자료"}));
    EXPECT_EQ(fmt::Whole(charges("CASAMT").value(1)), 22660);
    EXPECT_EQ(fmt::Whole(charges("CARAMT").value(1)), 0);
    EXPECT_EQ(g->cells(TIMD015F1::RcTotal, 1), "42,660");
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "수납완료");
    EXPECT_FALSE(d->findChild<QPushButton*>("bbt_recsav")->isEnabled());
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printedText(printed[1], "ql_recam5"), "42,660");

    // The approval is the card's own amount, and all a card cancel reverses.
    EXPECT_EQ(amount(d, "ned_recamt"), 20000);
    fake->replyWith(card::FormatReply(approvedReply("300199999999")));
    // A cancel takes the card read again: only its masked number is kept.
    withCardDialog([](QDialog* c) {
        EXPECT_TRUE(c->findChild<TNumEdit*>("ned_recamt")->isReadOnly());
        signAndApprove(c);
    }, [d] { click(d, "bbt_recdel"); });
    ASSERT_EQ(fake->requests.size(), 2);
    EXPECT_EQ(fake->requests[1].mid(62, 8), QByteArray("00020000"));
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 22660);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
    EXPECT_EQ(receipt("CARDNO"), "");  // no approval left to cancel
    EXPECT_EQ(chargeSum("CASAMT"), 22660);
    EXPECT_EQ(chargeSum("CARAMT"), 0);
    EXPECT_EQ(g->cells(TIMD015F1::RcCash, 1), "22,660");
    EXPECT_EQ(g->cells(TIMD015F1::RcCard, 1), "0");
    EXPECT_EQ(g->cells(TIMD015F1::RcUnpaid, 1), "20,000");
    EXPECT_EQ(g->cells(TIMD015F1::RcState, 1), "미수납");
    EXPECT_EQ(printed.size(), 2u);  // no receipt for the cancel

    // The cash goes back in cash; then nothing is paid and the rows net to zero.
    EXPECT_TRUE(d->findChild<QRadioButton*>("rg_rcptyp_0")->isChecked());
    click(d, "bbt_recdel");
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(chargeSum("CASAMT"), 0);
    EXPECT_EQ(chargeSum("CARAMT"), 0);
    EXPECT_EQ(charges("REMARK"), (QStringList{"카드수납자료", "현금수납자료", "카드수납취소자료", "현금수납취소자료"}));
    delete d;
}

TEST_P(TIMD015F1Payment, TestTerminalModeTakesTestCardsOnly)
{
    qvs::Config::setValue("Card/Mode", "test");
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    withCardDialog([this](QDialog* c) {
        // A real card is refused and nothing is kept.
        signAndApprove(c);
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().startsWith("승인실패 : 테스트용 카드만 승인됩니다")) << messages.last().toStdString();
        EXPECT_TRUE(c->isVisible());
        c->findChild<QLineEdit*>("ed_cardtx")->setText("4111111111111111=2712");
        signAndApprove(c, false);
        EXPECT_EQ(messages.last(), "정상승인 : 테스트 승인");
    }, [d] { click(d, "bbt_recsav"); });
    qvs::Config::setValue("Card/Mode", "");
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(receipt("CARDNO"), "4111-****-****-1111");
    EXPECT_EQ(receipt("CARDNM").trimmed(), "테스트카드");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
    delete d;
}

// A number keyed as the card prints it, at the reader field or the number field:
// read and shown masked once read (Enter), sent as its digits, stored masked.
TEST_P(TIMD015F1Payment, ACardNumberTypedWithBlanksIsReadInEitherField)
{
    for (const char* field : {"ed_cardtx", "ed_cardno"}) {
        SCOPED_TRACE(field);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL");
        auto fake = std::make_shared<card::FakeTerminal>("1234567");
        fake->replyWith(card::FormatReply(approvedReply()));
        card::installTerminal(fake);
        QDialog* d = open();
        d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
        withCardDialog(
            [&](QDialog* c) {
                auto* typed = c->findChild<QLineEdit*>(field);
                auto* number = c->findChild<QLineEdit*>("ed_cardno");
                typed->clear();
                typeText(typed, "5555 5555 5555 4444");
                QTest::keyClick(typed, Qt::Key_Return);
                EXPECT_EQ(number->text(), "5555-****-****-4444");
                c->findChild<QLineEdit*>("ed_cardym")->setText("2712");
                click(c, "bbt_signcl");
                EXPECT_FALSE(messages.contains("카드번호가 없습니다."));
                click(c, "bbt_recsav");
            },
            [d] { click(d, "bbt_recsav"); });
        ASSERT_EQ(fake->requests.size(), 1);
        EXPECT_EQ(fake->requests[0].mid(18, 16), QByteArray("5555555555554444"));
        EXPECT_EQ(receipt("CARDNO"), "5555-****-****-4444");
        EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
        delete d;
    }
}

TEST_P(TIMD015F1Payment, DeclinedOrFailedCardWritesAndPrintsNothing)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    card::ReplyFields declined = approvedReply();
    declined.ANSCOD = "8035";
    declined.ANSMSG = "한도초과";
    fake->replyWith(card::FormatReply(declined));
    fake->failWith("카드 VAN 의 응답이 없습니다.");
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    withCardDialog([this](QDialog* c) {
        signAndApprove(c);
        EXPECT_TRUE(messages.contains("승인실패 : 한도초과"));  // the reply's blanks trimmed
        EXPECT_TRUE(c->isVisible());  // stays open with its request
        click(c, "bbt_recsav");       // sent again: the terminal fails
        EXPECT_TRUE(messages.contains("카드 VAN 의 응답이 없습니다."));
    }, [d] { click(d, "bbt_recsav"); });
    EXPECT_EQ(fake->requests.size(), 2);
    EXPECT_EQ(fake->requests[0], fake->requests[1]);
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_TRUE(printed.empty());
    delete d;
}

TEST_P(TIMD015F1Payment, ApprovalNeedsTheSignatureRequestAndAConfiguredTerminal)
{
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    withCardDialog([this](QDialog* c) {
        c->findChild<QLineEdit*>("ed_cardtx")->setText(QString::fromLatin1(kCardNumber) + "=2712");
        click(c, "bbt_signcl");  // no terminal configured: the message says where one is set
        EXPECT_EQ(messages.value(0), card::NotConfiguredMessage());
        EXPECT_TRUE(messages.value(0).startsWith("카드 단말기가 설정되지 않았습니다.\r\n\r\n"));
        for (const char* key : {"[Card]", "VanHost", "VanPort", "Mode=test"})
            EXPECT_TRUE(messages.value(0).contains(QLatin1String(key))) << key;
        EXPECT_TRUE(messages.value(0).contains(qvs::Config::path()));
        c->findChild<QPushButton*>("bbt_recsav")->setEnabled(true);
        click(c, "bbt_recsav");
        EXPECT_EQ(messages.value(1), "싸인요청이 되지않았습니다.\r\n\r\n싸인요청을 하신 후 승인을 하실 수 있습니다.");
    }, [d] { click(d, "bbt_recsav"); });
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_TRUE(printed.empty());
    delete d;
}

// Where the window system draws no frame (no window manager), the payment
// window is moved by dragging its background, as a framed one by its title bar.
TEST_P(TIMD015F1Payment, TheWindowMovesWhenDraggedByItsBackgroundWithoutAFrame)
{
    qvs::PresentationFilter presentation;
    qApp->installEventFilter(&presentation);
    QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
    d->setWindowFlag(Qt::FramelessWindowHint);
    d->setProperty("PATNUM", "P1");
    d->setProperty("SelDate", QDate(2024, 1, 5));
    d->setProperty("PatName", "홍길동");
    d->move(40, 40);
    d->show();
    QCoreApplication::processEvents();
    const QPoint at = d->pos();
    QWidget* label = d->findChild<QLabel*>("lb_seldat");
    ASSERT_NE(label, nullptr);
    const QPoint start = label->mapToGlobal(QPoint(2, 2)), by(120, 80);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(label, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(2, 2) + by, QPointF(start + by), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(label, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2) + by, QPointF(start + by), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
    EXPECT_EQ(d->pos(), at + by);
    EXPECT_EQ(amount(d, "ned_rptamt"), 42660);  // the window as it was
    qApp->removeEventFilter(&presentation);
    delete d;
}

// The card amount takes an amount: a card swiped into it by mistake is refused as
// letters, and the field is left empty; nothing owed is refused before the card window.
TEST_P(TIMD015F1Payment, TheCardAmountTakesAnAmountWithinWhatIsOwed)
{
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    auto* recamt = d->findChild<TNumEdit*>("ned_recamt");
    recamt->selectAll();
    typeText(recamt, QStringLiteral("%9410123456781234=2712?"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(recamt, &enter);
    EXPECT_EQ(recamt->text().trimmed(), "");
    EXPECT_EQ(messages.value(0), "결재금액에는 숫자만 입력하십시오.");
    // A part of the balance is typed as it is.
    recamt->selectAll();
    typeText(recamt, QStringLiteral("20000"));
    QApplication::sendEvent(recamt, &enter);
    EXPECT_EQ(recamt->Value(), 20000);
    EXPECT_EQ(messages.size(), 1);
    // Nothing to take is refused before the card dialog opens.
    recamt->setValue(0);
    click(d, "bbt_recsav");
    EXPECT_EQ(messages.value(1), "결재금액에는 숫자로 42,660원 이하의 금액을 입력하십시오.");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    delete d;
}

// The card dialog shows a read number masked at once, empties its reading box
// after a refusal, and sends a number typed as the card prints it as its digits.
TEST_P(TIMD015F1Payment, TheCardDialogMasksTheNumberReadAndSendsTypedDigits)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    fake->replyWith(card::FormatReply(approvedReply()));
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    withCardDialog([this](QDialog* c) {
        auto* reader = c->findChild<QLineEdit*>("ed_cardtx");
        EXPECT_EQ(reader->echoMode(), QLineEdit::Password);
        reader->setText("4111111111111111=2712");
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), "4111-****-****-1111");
        c->findChild<TNumEdit*>("ned_recamt")->setValue(50000);  // more than is owed
        click(c, "bbt_signcl");
        EXPECT_EQ(messages.value(0), "결재금액에는 숫자로 42,660원 이하의 금액을 입력하십시오.");
        EXPECT_EQ(reader->text(), "");
        c->findChild<TNumEdit*>("ned_recamt")->setValue(42660);
        c->findChild<QLineEdit*>("ed_cardno")->setText("5555 5555 5555 4444");
        c->findChild<QLineEdit*>("ed_cardym")->setText("2712");
        click(c, "bbt_signcl");
        EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), "5555-****-****-4444");
        // Changed after the signature request: the request's amount is what is taken.
        c->findChild<TNumEdit*>("ned_recamt")->setValue(1000);
        click(c, "bbt_recsav");
    }, [d] { click(d, "bbt_recsav"); });
    ASSERT_EQ(fake->requests.size(), 1);
    EXPECT_EQ(fake->requests[0].mid(17, 17), QByteArray("@5555555555554444"));
    EXPECT_EQ(receipt("CARDNO"), "5555-****-****-4444");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
    delete d;
}

// After a card part is paid the window shows the card's part as 카드수납, beside the
// same 결재금액, and what is left of the receipt as cash to take.
TEST_P(TIMD015F1Payment, APartPaidByCardShowsTheCardsPartBesideItsAmount)
{
    pay::CardEvent e;
    e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    e.date = "20240105";
    e.today = today();
    e.amount = 3000;
    e.CARDNO = kCardNumber;
    e.CARDYM = "2712";
    e.CARDHB = "00";
    e.reply = card::ParseReply(card::FormatReply(approvedReply()), false);
    ASSERT_TRUE(pay::RecordCardEvent(e).ok);
    QDialog* d = open();
    EXPECT_TRUE(d->findChild<QRadioButton*>("rg_rcptyp_1")->isChecked());
    EXPECT_EQ(amount(d, "ned_recamt"), 3000);
    EXPECT_EQ(amount(d, "ned_caramt"), 3000);
    EXPECT_EQ(amount(d, "ned_misamt"), 39660);
    EXPECT_EQ(amount(d, "ned_casamt"), 39660);
    delete d;
}

// A card cancel chosen on a receipt whose approval another workstation has
// cancelled since says so before the card is asked for, and the list is read again.
TEST_P(TIMD015F1Payment, ACardCancelAlreadyMadeElsewhereSaysSo)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    pay::CardEvent e;
    e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    e.date = "20240105";
    e.today = today();
    e.amount = 42660;
    e.CARDNO = kCardNumber;
    e.CARDYM = "2712";
    e.CARDHB = "00";
    e.reply = card::ParseReply(card::FormatReply(approvedReply()), false);
    ASSERT_TRUE(pay::RecordCardEvent(e).ok);
    QDialog* d = open();
    // Cancelled elsewhere after this window read the receipt.
    e.cancel = true;
    e.reply = card::ParseReply(card::FormatReply(approvedReply("300199999999")), true);
    ASSERT_TRUE(pay::RecordCardEvent(e).ok);
    withCardDialog([this](QDialog* c) {
        c->findChild<QLineEdit*>("ed_cardtx")->setText(QString::fromLatin1(kCardNumber) + "=2712");
        click(c, "bbt_signcl");
        ASSERT_FALSE(messages.isEmpty());
        EXPECT_TRUE(messages.last().startsWith("조회한 뒤에 다른 곳에서 이 수납 자료가 바뀌었습니다."))
            << messages.last().toStdString();
        EXPECT_TRUE(messages.last().contains("수납상태: 수납 → 미수납")) << messages.last().toStdString();
        EXPECT_FALSE(messages.last().contains("8자리"));
        EXPECT_FALSE(c->isVisible());
    }, [d] { click(d, "bbt_recdel"); });
    EXPECT_TRUE(fake->calls.isEmpty());
    delete d;
}

namespace {

void dbExec(const char* sql) { db::Databases::session("QVSOCSD").run(QString::fromUtf8(sql)); }

// Every charge row the database is asked to write is refused, as by a full disk.
void refuseCharges(db::Engine engine)
{
    if (engine == db::Engine::SQLite) {
        dbExec("CREATE TRIGGER IMMAGAMT_FULL BEFORE INSERT ON IMMAGAMT BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    } else {
        dbExec("CREATE FUNCTION IMMAGAMT_FULL() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'disk full'; END $$ "
                    "LANGUAGE plpgsql");
        dbExec("CREATE TRIGGER IMMAGAMT_FULL BEFORE INSERT ON IMMAGAMT FOR EACH ROW EXECUTE FUNCTION IMMAGAMT_FULL()");
    }
}
void acceptCharges(db::Engine engine)
{
    dbExec(engine == db::Engine::SQLite ? "DROP TRIGGER IMMAGAMT_FULL" : "DROP TRIGGER IMMAGAMT_FULL ON IMMAGAMT");
}

}  // namespace

// The database refusing the approval's record: the terminal's cancel of that
// approval is sent at once and the clerk told which; nothing is left open.
TEST_P(TIMD015F1Payment, ARefusedRecordOfAnApprovalSendsItsCancelAndSaysWhich)
{
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    fake->replyWith(card::FormatReply(approvedReply()));
    fake->replyWith(card::FormatReply(approvedReply("300199999999")));
    QDialog* d = open();
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    refuseCharges(engine());
    QString told, details;
    qvs::setDetailedMessageSink([&](qvs::MessageKind, const QString& text, const QString& more) {
        told = text;
        details = more;
    });
    withCardDialog([](QDialog* c) { signAndApprove(c); }, [d] { click(d, "bbt_recsav"); });
    qvs::setDetailedMessageSink({});
    acceptCharges(engine());
    ASSERT_EQ(fake->requests.size(), 2);
    EXPECT_TRUE(fake->requests[0].startsWith("D1"));
    EXPECT_TRUE(fake->requests[1].startsWith("D2"));
    EXPECT_EQ(fake->requests[1].mid(90, 8), QByteArray("30012345"));
    EXPECT_TRUE(told.contains("승인번호 30012345, 42,660원")) << told.toStdString();
    EXPECT_TRUE(told.contains("단말기에서 그 승인을 취소하였습니다"));
    EXPECT_FALSE(told.contains("disk full"));  // the engine's text is under the details
    EXPECT_TRUE(details.contains("disk full")) << details.toStdString();
    EXPECT_EQ(receipt("RCPTYP"), "N");
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), 0);
    EXPECT_TRUE(pay::OpenCardRequests().empty());
    EXPECT_TRUE(printed.empty());
    delete d;
}

// An approval the receipts do not hold is listed after a login and in 수납관리,
// and recorded there from the terminal's kept answer.
TEST_P(TIMD015F1Payment, AnOpenRequestIsListedAndRecordedFromTheTerminalsAnswer)
{
    pay::CardEvent e;
    e.key = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};
    e.date = "20240105";
    e.today = today();
    e.amount = 42660;
    e.CARDNO = kCardNumber;
    e.CARDYM = "2712";
    e.CARDHB = "00";
    refuseCharges(engine());
    // No cancel reaches the terminal (its link is down): the request stays open.
    const pay::CardRun run = pay::RunCardEvent(
        e, [] { return card::ParseReply(card::FormatReply(approvedReply()), false); },
        [](const card::Reply&) -> card::Reply { throw card::TerminalError("카드 VAN 에 연결할 수 없습니다."); });
    acceptCharges(engine());
    EXPECT_TRUE(run.unrecorded);
    EXPECT_FALSE(run.cancelled);
    EXPECT_TRUE(run.result.message().contains("[미결카드]")) << run.result.message().toStdString();
    // Another money event on the receipt waits for it to be settled.
    pay::CashEvent cash;
    cash.key = e.key;
    cash.date = "20240105";
    EXPECT_EQ(pay::RecordCashPayment(cash).message(), QString::fromUtf8(pay::kOpenCardRequest));

    QDialog* list = qvs::DialogRegistry::create("CardRequests", nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->property("Open").toInt(), 1);
    auto* grid = list->findChild<QTableWidget*>("grid");
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_TRUE(list->findChild<QLabel*>("lb_empty")->isHidden());
    EXPECT_EQ(grid->item(0, 2)->text(), "홍길동");
    EXPECT_EQ(grid->item(0, 5)->text(), "42,660");
    EXPECT_EQ(grid->item(0, 6)->text(), "9410-****-****-1234");
    EXPECT_EQ(grid->item(0, 7)->text(), "30012345");
    click(list, "bbt_record");
    ASSERT_FALSE(questions.isEmpty());
    EXPECT_TRUE(questions.last().contains("승인번호 30012345")) << questions.last().toStdString();
    EXPECT_EQ(grid->rowCount(), 0);
    // The empty list says so, and its columns still take the window's whole width.
    EXPECT_FALSE(list->findChild<QLabel*>("lb_empty")->isHidden());
    list->show();
    QCoreApplication::processEvents();
    int width = 0;
    for (int c = 0; c < grid->columnCount(); ++c)
        width += grid->horizontalHeader()->sectionSize(c);
    EXPECT_GE(width, grid->viewport()->width());
    list->hide();
    EXPECT_EQ(receipt("RCPTYP"), "Y");
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 42660);
    EXPECT_EQ(receipt("CARDAP"), "30012345");
    EXPECT_EQ(charges("REMARK"), QStringList{"카드수납자료"});
    delete list;
}

QVS_BOTH_ENGINES(TIMD015F1Payment);
