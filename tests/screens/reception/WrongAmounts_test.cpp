// The money fields of the desk's payment window and of 수납관리, on both engines:
// a minus, a fraction, letters or a card swiped, a number of twenty digits and more
// than is owed, typed and pasted, are each refused in their words, and nothing of
// them is paid.
#include "PaymentFixture.h"

#include "app/shell/DialogRegistry.h"
#include "app/shell/ScreenRegistry.h"
#include "records/visit/RQVSCARDQ.h"
#include "support/ProgramDay.h"
#include "support/WrongAmounts.h"

#include <QDateEdit>
#include <QDialog>
#include <QRadioButton>

namespace {

// 현금수납 under 현금결제 and 결재금액 under 카드결제: the fixture's receipt owes 42,660.
const wrongwon::Field kPaymentFields[] = {{"ned_casamt", QStringLiteral("현금수납"), 42660},
                                          {"ned_recamt", QStringLiteral("결재금액"), 42660}};

}  // namespace

class WrongPaymentAmounts : public PaymentTest {
protected:
    // Each field of `screen` over its form chosen (the balance put into it) on the
    // receipt `choose` shows; 승인 or 카드 then takes nothing: no charge row, the
    // receipt unpaid, no card window.
    void expectEachRefused(QWidget* screen, const std::function<void()>& choose, const std::function<void()>& pay)
    {
        for (const wrongwon::Field& f : kPaymentFields) {
            auto* field = screen->findChild<TNumEdit*>(f.name);
            const char* form = f.name == QLatin1String("ned_casamt") ? "rg_rcptyp_0" : "rg_rcptyp_1";
            wrongwon::ExpectEachRefused(
                field, f, messages,
                [&] {
                    choose();
                    screen->findChild<QRadioButton*>(form)->click();
                },
                [&] {
                    pay();
                    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
                    EXPECT_TRUE(charges("CASAMT").isEmpty());
                    EXPECT_EQ(receipt("RCPTYP"), "N");
                    EXPECT_EQ(column("QVSOCSD", "SELECT COUNT(*) FROM QVSCARDQ"), QStringList{"0"});
                });
        }
    }
    QStringList tables() const override { return PaymentTest::tables() << "QVSCARDQ"; }
};

TEST_P(WrongPaymentAmounts, TheDesksPaymentWindowRefusesEachInItsWords)
{
    QDialog* d = qvs::DialogRegistry::create("IMD015F1", nullptr);
    for (const auto& [name, value] : {std::pair{"PATNUM", "P1"},
                                      {"EXMDAT", "20240105"},
                                      {"EXMSBK", "1"},
                                      {"EXMTYP", "B"},
                                      {"EXMKND", "01"},
                                      {"EXMSEQ", "1"},
                                      {"PatName", "홍길동"}})
        d->setProperty(name, QString::fromUtf8(value));
    d->setProperty("SelDate", QDate(2024, 1, 5));
    d->show();
    expectEachRefused(
        d, [] {}, [&] { click(d, "bbt_recsav"); });
    delete d;
}

TEST_P(WrongPaymentAmounts, PaymentManagementRefusesEachInItsWords)
{
    const ProgramDay day(QDate(2024, 1, 8));
    put("IMCUSTMT", {{"CUSTCD", "C1"}, {"CUSTYP", "1"}, {"CUSTNM", "한국상사"}, {"USETYP", "Y"}});
    QWidget* w = qvs::ScreenRegistry::factory("IMD070F1")(nullptr);
    w->show();
    w->findChild<QDateEdit*>("dtp_FromDate")->setDate(QDate(2024, 1, 1));
    w->findChild<QDateEdit*>("dtp_ToDate")->setDate(QDate(2024, 1, 31));
    QMetaObject::invokeMethod(w, "bbt_SelectClick");
    const auto choose = [w] {
        w->findChild<StringGrid*>("AdvStringGrid1")->setCurrentCell(1, 0);
        QMetaObject::invokeMethod(w, "AdvStringGrid1Click");
    };
    expectEachRefused(w, choose, [&] { QMetaObject::invokeMethod(w, "bbt_recsavClick"); });
    w->close();
    delete w;
}

QVS_BOTH_ENGINES(WrongPaymentAmounts);
