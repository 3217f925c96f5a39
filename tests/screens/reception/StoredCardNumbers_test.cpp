// A card number read at the card form never reaches a table whole, on any road
// that takes or cancels a card payment: the desk's payment dialog, the cashier's
// screen, the card form on its own. A whole number an older database holds is
// shown masked.
#include "PaymentFixture.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/ScreenRegistry.h"
#include "app/widgets/TNumEdit.h"
#include "platform/core/Config.h"
#include "platform/db/Schema.h"
#include "platform/grid/StringGrid.h"

#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

const QString kTestCard = QStringLiteral("4111111111111111");
const QString kMaskedTestCard = QStringLiteral("4111-****-****-1111");

}  // namespace

class StoredCardNumbers : public PaymentTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
        put("IMPATBAT", {{"RESNO", "8001011234567"}, {"PATNME", "김철수"}, {"PATNUM", "P2"}});
        visit("P2", "20240105", "B");
        receiptRow("P2", "20240105", "2");
        qvs::Config::setValue("Card/Mode", "test");
    }
    void TearDown() override
    {
        qvs::Config::setValue("Card/Mode", "");
        PaymentTest::TearDown();
    }

    // "table.column" of every cell of the database the payments write holding `text`.
    static QStringList holding(const QString& text)
    {
        QStringList found;
        for (const db::Table* t : db::Schema::tables()) {
            const db::ResultSet r = select("QVSOCSD", "SELECT * FROM " + t->name());
            for (int row = 0; row < r.rows; ++row)
                for (int c = 0; c < r.columns(); ++c)
                    if (r.at(c, row).contains(text))
                        found << t->name() + u'.' + r.names[c];
        }
        found.removeDuplicates();
        return found;
    }
    // A value of the second examinee's receipt.
    static QString secondReceipt(const char* col)
    {
        return column("QVSOCSD", QStringLiteral("SELECT %1 FROM IMRECEMT WHERE PATNUM = 'P2'").arg(QLatin1String(col)))
            .value(0, QStringLiteral("<none>"));
    }
    // The card form, shown modally by `start`, driven by `drive`.
    static void withCardForm(const std::function<void(QDialog*)>& drive, const std::function<void()>& start)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            driven = true;
            drive(c);
            if (c->isVisible())
                c->reject();
        });
        start();
        EXPECT_TRUE(driven);
    }
    // The test card swiped, the signature asked, the approval sent.
    static void readAndApprove(QDialog* c)
    {
        c->findChild<QLineEdit*>("ed_cardtx")->setText(kTestCard + "=2712");
        c->findChild<QPushButton*>("bbt_signcl")->click();
        c->findChild<QPushButton*>("bbt_recsav")->click();
    }
    static void click(QWidget* w, const char* name) { w->findChild<QPushButton*>(name)->click(); }
    static QString shownCard(QWidget* w) { return w->findChild<QLabel*>("pn_cardno")->text(); }
    static QStringList storedCards()
    {
        return column("QVSOCSD", "SELECT CARDNO FROM IMRECEMT WHERE CARDNO IS NOT NULL AND CARDNO <> '' UNION ALL "
                                 "SELECT CARDNO FROM IMMAGAMT WHERE CARDNO IS NOT NULL AND CARDNO <> ''");
    }
};

TEST_P(StoredCardNumbers, ThePaymentDialogsRoadsKeepOnlyTheMaskedNumber)
{
    QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
             {"EXMSEQ", "1"}, {"PatName", "홍길동"}, {"ResNo", "9001011234567"}})
        d->setProperty(name, QString::fromUtf8(value));
    d->setProperty("SelDate", QDate(2024, 1, 5));
    d->show();
    // A part by card, the rest in cash, then the card cancelled.
    d->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    d->findChild<TNumEdit*>("ned_recamt")->setValue(20000);
    withCardForm(readAndApprove, [d] { click(d, "bbt_recsav"); });
    EXPECT_EQ(receipt("RCPTYP"), "Y") << messages.join(" / ").toStdString();
    EXPECT_EQ(shownCard(d), kMaskedTestCard);
    d->findChild<QRadioButton*>("rg_rcptyp_0")->click();
    click(d, "bbt_recsav");
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 22660);
    EXPECT_EQ(holding(kTestCard), QStringList{});
    withCardForm(
        [](QDialog* c) {
            EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), kMaskedTestCard);
            readAndApprove(c);
        },
        [d] { click(d, "bbt_recdel"); });
    // The cash stays paid; the receipt keeps no card, the two card charge rows the masked number.
    EXPECT_EQ(receipt("RCPTYP"), "Y") << messages.join(" / ").toStdString();
    EXPECT_EQ(charges("REMARK"), (QStringList{"카드수납자료", "현금수납자료", "카드수납취소자료"}));
    EXPECT_EQ(holding(kTestCard), QStringList{});
    EXPECT_EQ(storedCards(), QStringList(2, kMaskedTestCard));
    // The printed receipts carry the masked number too.
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printedText(printed[0], "ql_cardno4"), kMaskedTestCard);
    delete d;
}

TEST_P(StoredCardNumbers, TheCashiersRoadKeepsOnlyTheMaskedNumber)
{
    QWidget* w = qvs::ScreenRegistry::factory("IMD070F1")(nullptr);
    w->show();
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* unpaid = w->findChild<StringGrid*>("AdvStringGrid1");
    const int row = drive::rowWith(unpaid, 1, "P2");
    ASSERT_GT(row, 0);
    unpaid->setCurrentCell(row, 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    w->findChild<QRadioButton*>("rg_rcptyp_1")->click();
    withCardForm(readAndApprove, [w] { click(w, "bbt_recsav"); });
    EXPECT_EQ(secondReceipt("RCPTYP"), "Y") << messages.join(" / ").toStdString();
    EXPECT_EQ(holding(kTestCard), QStringList{});

    // The paid list's row shows the masked number; its cancel reads the card again.
    auto* paid = w->findChild<StringGrid*>("AdvStringGrid2");
    paid->setCurrentCell(drive::rowWith(paid, 2, "P2"), 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    EXPECT_EQ(shownCard(w), kMaskedTestCard);
    withCardForm(
        [](QDialog* c) {
            EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), kMaskedTestCard);
            readAndApprove(c);
        },
        [w] { click(w, "bbt_recdel"); });
    EXPECT_EQ(secondReceipt("RCPTYP"), "N") << messages.join(" / ").toStdString();
    EXPECT_EQ(holding(kTestCard), QStringList{});
    EXPECT_EQ(storedCards(), QStringList(3, kMaskedTestCard));
    w->close();
    delete w;
}

// On its own, for a receipt that does not exist yet, the card form stores the
// VAN's whole reply as the receipt's remark: a reply repeating the card number
// is stored with it masked.
TEST_P(StoredCardNumbers, TheCardFormOnItsOwnMasksTheReplyItStores)
{
    qvs::Config::setValue("Card/Mode", "");
    auto fake = std::make_shared<card::FakeTerminal>("1234567");
    card::installTerminal(fake);
    card::ReplyFields f;
    f.CARDAT13 = QDate::currentDate().toString("yyMMdd") + " 101010";
    f.CARDAP = "30012345";
    f.CARDNM = "비씨카드";
    f.ANSMSG = "정상승인";
    QByteArray reply = card::FormatReply(f);
    reply.replace(56, 16, kTestCard.toLatin1());  // a field the VAN fills with the card
    fake->replyWith(reply);
    QDialog* c = qvs::DialogRegistry::create("IMD071F1", nullptr);
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PATNUM", "P1"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
             {"EXMSEQ", "1"}, {"RECDAT", "20240105"}, {"RECNUM", ""}, {"SelType", "N"}, {"PatName", "홍길동"}})
        c->setProperty(name, QString::fromUtf8(value));
    c->setProperty("Amount", qlonglong(10000));
    c->show();
    readAndApprove(c);
    EXPECT_EQ(c->property("Outcome").toString(), "Y") << messages.join(" / ").toStdString();
    ASSERT_EQ(fake->requests.size(), 1);
    EXPECT_EQ(fake->requests[0].mid(18, 16), kTestCard.toLatin1());  // the terminal had it whole
    EXPECT_EQ(holding(kTestCard), QStringList{});
    EXPECT_TRUE(column("QVSOCSD", "SELECT REMARK FROM IMRECEMT WHERE RECNUM = 3").value(0).contains(kMaskedTestCard));
    delete c;
}

TEST_P(StoredCardNumbers, AWholeNumberOfAnOlderDatabaseIsShownMaskedAndStoredMaskedWhenTheReceiptIsWritten)
{
    // Paid in part by card, the whole number stored as an older program did.
    exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'Y', RCPDAT = '20240105', CARAMT = 20000, "
                    "CARDNO = '9410123456781234', CARDAP = '30012345', CARDAT = '20240105 101010', "
                    "CARDNM = '비씨카드', CARDYM = '2712', VANTYP = '02', CARTYP = '12' WHERE PATNUM = 'P2'");
    const QString masked = QStringLiteral("9410-****-****-1234");
    // The cashier's paid row and its cancel form.
    QWidget* w = qvs::ScreenRegistry::factory("IMD070F1")(nullptr);
    w->show();
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    auto* paid = w->findChild<StringGrid*>("AdvStringGrid2");
    paid->setCurrentCell(drive::rowWith(paid, 2, "P2"), 0);
    QMetaObject::invokeMethod(w, "AdvStringGrid2Click");
    EXPECT_EQ(shownCard(w), masked);
    withCardForm(
        [this, &masked](QDialog* c) {
            EXPECT_EQ(c->findChild<QLineEdit*>("ed_cardno")->text(), masked);
            // Nothing goes to the terminal before the card is read again.
            c->findChild<QPushButton*>("bbt_signcl")->click();
            EXPECT_TRUE(messages.value(messages.size() - 1).startsWith("카드번호가 없습니다.")) << messages.join(" / ").toStdString();
            EXPECT_FALSE(c->findChild<QPushButton*>("bbt_recsav")->isEnabled());
        },
        [w] { click(w, "bbt_recdel"); });
    w->close();
    delete w;

    // The payment dialog's row; the rest paid in cash writes the receipt with the number masked.
    QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
    for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PATNUM", "P2"}, {"EXMDAT", "20240105"}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
             {"EXMSEQ", "1"}, {"PatName", "김철수"}, {"ResNo", "8001011234567"}})
        d->setProperty(name, QString::fromUtf8(value));
    d->setProperty("SelDate", QDate(2024, 1, 5));
    d->show();
    EXPECT_EQ(shownCard(d), masked);
    d->findChild<QRadioButton*>("rg_rcptyp_0")->click();
    click(d, "bbt_recsav");
    EXPECT_EQ(fmt::Whole(secondReceipt("CASAMT")), 22660) << messages.join(" / ").toStdString();
    EXPECT_EQ(secondReceipt("CARDNO"), masked);
    EXPECT_EQ(holding("9410123456781234"), QStringList{});
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printedText(printed.back(), "ql_cardno4"), masked);
    delete d;
}

QVS_BOTH_ENGINES(StoredCardNumbers);
