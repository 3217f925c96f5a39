// The money fields of 사업장 청구 and 기간별 매출대장, on both engines: a minus, a
// fraction, letters or a card swiped and a number of twenty digits, typed and
// pasted, are each refused in their words, and nothing of them is applied or saved.
#include "support/WrongAmounts.h"
#include "BillingFixture.h"
#include "LedgerFixture.h"
#include "app/widgets/TNumEdit.h"
#include "platform/grid/StringGrid.h"
#include "screens/claims/TREQ010F1.h"
#include "screens/claims/TREQ010F1Rules.h"
#include "screens/claims/TREQ060F1.h"
#include "support/ScreenDriver.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

class WrongBillingAmounts : public BillingData {
protected:
    void SetUp() override
    {
        BillingData::SetUp();
        if (!ready())
            return;
        qvs::setQuestionSink([](const QString&) { return true; });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
    }
    QStringList messages;
};

// 할인금액 over the marked rows (일괄적용 then finds no amount to apply), and 청구금액
// in the row's editor (Enter writes back the row's own amount): the rows' claimed
// amounts and the stored ones stay as they were.
TEST_P(WrongBillingAmounts, ClaimedAndDiscountAmountsRefuseEachInItsWords)
{
    exec("QVSOCSD", "UPDATE IMRESVMT SET CRQAMT = 28000 WHERE PATNUM = 'P1'");
    drive::Screen<TREQ010F1> screen;
    screen.open([](QWidget*) -> QWidget* { return new TREQ010F1(); }, QSize(1200, 720));
    screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
    screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
    screen.click("bbt_Select");
    StringGrid* places = screen.get<StringGrid>("AdvStringGrid1");
    for (size_t i = 0; i < screen->workplaces().size(); ++i)
        if (screen->workplaces()[i].POCKET.isEmpty())
            drive::clickCell(places, int(i) + 1, TREQ010F1::WcCustnm);
    StringGrid* visits = screen.get<StringGrid>("AdvStringGrid2");
    ASSERT_EQ(visits->cells(TREQ010F1::EcPatnum, 1), "P1");
    ASSERT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), "28,000");
    // The row's claimed amount as the screen showed it (a typed fraction's whole won
    // stand as typed); what the list shows and what 저장 stores of it.
    QString claimed;
    const auto show = [&] {
        drive::clickCell(visits, 1, TREQ010F1::EcPatnme);
        claimed = visits->cells(TREQ010F1::EcClaimed, 1);
    };

    auto* editor = screen.get<TNumEdit>("ne_reqamt");
    wrongwon::ExpectEachRefused(editor, {"ne_reqamt", QStringLiteral("청구금액")}, messages, show, [&] {
        EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), claimed);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    });

    // 할인금액 as the screen opens: 0 (a typed fraction leaves its whole won for the next case).
    screen.get<QCheckBox>("cbx_acptyp")->setChecked(true);
    auto* discount = screen.get<TNumEdit>("ne_perval");
    wrongwon::ExpectEachRefused(
        discount, {"ne_perval", QStringLiteral("할인금액")}, messages,
        [&] {
            show();
            discount->setValue(0);
        },
        [&] {
            messages.clear();
            screen.click("bbt_jugall");
            EXPECT_EQ(messages, QStringList{req010::kApplyNoAmountMessage});
            EXPECT_EQ(visits->cells(TREQ010F1::EcClaimed, 1), claimed);
            screen.click("bbt_insert2");
            EXPECT_EQ(fmt::Money(fmt::Whole(visitColumn("P1", "CRQAMT"))), claimed);
        });
}

QVS_BOTH_ENGINES(WrongBillingAmounts);

class WrongLedgerAmounts : public LedgerData {
protected:
    void SetUp() override
    {
        LedgerData::SetUp();
        if (!ready())
            return;
        qvs::setQuestionSink([](const QString&) { return true; });
        qvs::setMessageSink([this](qvs::MessageKind, const QString& m) { messages << m; });
        screen.open(QSize(1400, 900));
        screen.get<QDateEdit>("dtp_FromDate")->setDate(QDate(2025, 3, 1));
        screen.get<QDateEdit>("dtp_ToDate")->setDate(QDate(2025, 3, 31));
        screen.click("bbt_Select");
    }
    void TearDown() override
    {
        screen.reset();
        LedgerData::TearDown();
    }
    drive::Screen<TREQ060F1> screen;
    QStringList messages;
};

// 수 수 료 and 공단환수 of the invoice of 45,000: 입 금 액 stays 45,000 whatever is
// refused, and the save then records the receipt with neither a fee nor a recovery.
TEST_P(WrongLedgerAmounts, TheFeeAndTheRecoveryRefuseEachInItsWords)
{
    StringGrid* g = screen.get<StringGrid>("AdvStringGrid1");
    const int row = drive::rowWith(g, TREQ060F1::LgTaxdat, "2025-03-05");
    ASSERT_GT(row, 0);
    auto* received = screen.get<TNumEdit>("ne_misamt");
    for (const wrongwon::Field& f : {wrongwon::Field{"ne_susamt", QStringLiteral("수수료")},
                                     wrongwon::Field{"ne_redamt", QStringLiteral("공단환수")}})
        wrongwon::ExpectEachRefused(
            screen.get<TNumEdit>(f.name), f, messages, [&] { drive::clickCell(g, row, 1); },
            [&] {
                EXPECT_EQ(received->Value(), 45000);
                EXPECT_EQ(one("SELECT COUNT(*) FROM IMREQTAT WHERE TAXDAT = '20250305'"), "0");
            });
    messages.clear();
    screen.get<QLineEdit>("me_recdat")->setText("20250308");
    screen.click("bbt_insert");
    EXPECT_TRUE(messages.isEmpty()) << messages.join("|").toStdString();
    EXPECT_EQ(one("SELECT RECAMT || '/' || VATAMT FROM IMREQTMT WHERE TAXDAT = '20250305'"), "45000/0");
}

QVS_BOTH_ENGINES(WrongLedgerAmounts);
