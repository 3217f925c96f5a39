// Two workstations on one receipt at once (the desk's payment window and the
// cashier's screen, each from what it read before): one event goes through, the
// other waits for it and is refused, and no won is taken twice or lost.
#include "PaymentFixture.h"

#include "support/TwoWorkstations.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace {

const pay::ReceiptKey kKey = {{"P1", "20240105", "1", "B", "01", "1"}, "20240105", "1"};

pay::CashEvent cashOn(qint64 cash, const pay::Seen& seen)
{
    pay::CashEvent e;
    e.key = kKey;
    e.STATUS = "B";
    e.PKGCOD = "P0101";
    e.CUSTCD = "C1";
    e.PADAMT = 8000;
    e.CASAMT = cash;
    e.date = "20240105";
    e.seen = seen;
    return e;
}

pay::CardEvent cardOn(bool cancel, qint64 amount, const pay::Seen& seen)
{
    pay::CardEvent e;
    e.key = kKey;
    e.cancel = cancel;
    e.date = e.today = "20240105";
    e.amount = amount;
    e.CARDNO = kCardNumber;
    e.CARDYM = "2712";
    e.CARDHB = "00";
    e.reply = card::ParseReply(card::FormatReply(approvedReply()), cancel);
    e.seen = seen;
    return e;
}

}  // namespace

class PaymentRace : public PaymentTest {
protected:
    void SetUp() override
    {
        PaymentTest::SetUp();
        if (!ready())
            return;
        exec("QVSOCSD", "UPDATE IMRECEMT SET PKGAMT = 0, CSTAMT = 0, INSAMT = 0, PADAMT = 8000");
    }
    // Every won on the receipt is in its charge rows, and the other way round.
    void expectBooksBalance()
    {
        EXPECT_EQ(chargeSum("CASAMT"), fmt::Whole(receipt("CASAMT")));
        EXPECT_EQ(chargeSum("CARAMT"), fmt::Whole(receipt("CARAMT")));
    }
    // Runs `first` and `second` at once on two workstations; their results in that order.
    static std::vector<pay::EventResult> atOnce(const std::function<pay::EventResult()>& first,
                                                const std::function<pay::EventResult()>& second)
    {
        std::vector<pay::EventResult> out(2);
        const QStringList errors =
            inLockstep(2, 1, [&](int w, int) { out[size_t(w)] = w == 0 ? first() : second(); });
        EXPECT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
        return out;
    }
};

TEST_P(PaymentRace, OfTwoEventsFromTheSameReadingOneGoesThroughAndTheOtherIsToldWhatChanged)
{
    const pay::Seen unpaid = pay::Seen::of("N", "0", "8000", "0", "0");
    const pay::Seen partInCash = pay::Seen::of("Y", "0", "8000", "3000", "0");
    struct Case {
        const char* name;
        const char* before;  // "" unpaid, "cash" 3,000 paid in cash
        std::function<pay::EventResult()> first, second;
    };
    const std::vector<Case> cases = {
        {"two cash payments of the balance", "",
         [&] { return pay::RecordCashPayment(cashOn(8000, unpaid)); },
         [&] { return pay::RecordCashPayment(cashOn(8000, unpaid)); }},
        {"a cash payment and a card approval of the balance", "",
         [&] { return pay::RecordCashPayment(cashOn(8000, unpaid)); },
         [&] {
             // Refused, the terminal is not asked.
             return pay::RunCardEvent(cardOn(false, 8000, unpaid), [] {
                        return card::ParseReply(card::FormatReply(approvedReply()), false);
                    }).result;
         }},
        {"the rest paid while the part paid is cancelled", "cash",
         [&] { return pay::RecordCashPayment(cashOn(5000, partInCash)); },
         [&] { return pay::RecordCashCancel(cashOn(0, partInCash)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("QVSOCSD", "DELETE FROM IMMAGAMT");
        exec("QVSOCSD", "UPDATE IMRECEMT SET RCPTYP = 'N', RCPDAT = NULL, CASAMT = 0, CARAMT = 0, CARDNO = NULL");
        if (QByteArray(c.before) == "cash") {
            ASSERT_TRUE(pay::RecordCashPayment(cashOn(3000, unpaid)).ok);
        }
        const std::vector<pay::EventResult> r = atOnce(c.first, c.second);
        EXPECT_NE(r[0].ok, r[1].ok) << r[0].message().toStdString() << " / " << r[1].message().toStdString();
        const pay::EventResult& refused = r[0].ok ? r[1] : r[0];
        // Refused as changed, or (a cash event while the card's request is open) as waiting
        // for the terminal's outcome.
        const bool waitsForCard = refused.message() == QString::fromUtf8(pay::kOpenCardRequest) ||
                                  refused.message().contains("단말기의 응답을 기다리는 중입니다");
        EXPECT_TRUE(refused.stale || waitsForCard);
        EXPECT_TRUE(refused.message().contains("수납상태") || refused.message().contains("현금수납") || waitsForCard)
            << refused.message().toStdString();
        expectBooksBalance();
        EXPECT_LE(fmt::Whole(receipt("CASAMT")) + fmt::Whole(receipt("CARAMT")), 8000);
    }
}

// The card event holds nothing while the terminal answers: its request is on
// record, so a cash cancel of the same receipt from another workstation is refused
// at once (not after the answer) and the approval's cancel is recorded; the
// terminal is asked once.
TEST_P(PaymentRace, ACashCancelWhileTheTerminalAnswersIsRefusedAtOnce)
{
    ASSERT_TRUE(pay::RecordCardEvent(cardOn(false, 3000, {})).ok);
    ASSERT_TRUE(pay::RecordCashPayment(cashOn(5000, {})).ok);
    const pay::Seen split = pay::Seen::of("Y", "0", "8000", "5000", "3000");
    std::atomic<bool> asking{false}, answered{false}, refusedBeforeAnswer{false};
    std::atomic<int> asked{0};
    pay::CardRun card;
    pay::EventResult cash;
    const QStringList errors = fromTwoWorkstations(1, [&](int w) {
        if (w == 0) {
            card = pay::RunCardEvent(cardOn(true, 3000, split), [&] {
                ++asked;
                asking = true;
                // The terminal takes its time; the other workstation tries meanwhile.
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                answered = true;
                return card::ParseReply(card::FormatReply(approvedReply("300199999999")), true);
            });
        } else {
            while (!asking)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            cash = pay::RecordCashCancel(cashOn(0, split));
            refusedBeforeAnswer = !answered;
        }
    });
    ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    EXPECT_EQ(asked, 1);
    ASSERT_TRUE(card.result.ok) << card.result.message().toStdString();
    EXPECT_FALSE(cash.ok);
    EXPECT_TRUE(refusedBeforeAnswer);
    // Said as waiting for the other desk's terminal, with until when.
    EXPECT_TRUE(
        cash.message().startsWith("다른 곳에서 이 수납 자료의 카드 요청을 카드 단말기에 보내, 그 단말기의 응답을 "
                                  "기다리는 중입니다("))
        << cash.message().toStdString();
    EXPECT_EQ(fmt::Whole(receipt("CASAMT")), 5000);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 0);
    expectBooksBalance();
    EXPECT_TRUE(pay::OpenCardRequests().empty());

    // A declined answer writes nothing and lets the other workstation go on.
    ASSERT_TRUE(pay::RecordCardEvent(cardOn(false, 3000, {})).ok);
    const int rows = count("QVSOCSD", "IMMAGAMT");
    const pay::CardRun declined = pay::RunCardEvent(cardOn(true, 3000, {}), [] {
        card::ReplyFields f = approvedReply();
        f.ANSCOD = "8001";
        return card::ParseReply(card::FormatReply(f), true);
    });
    ASSERT_TRUE(declined.reply.has_value());
    EXPECT_FALSE(declined.result.ok);
    EXPECT_EQ(count("QVSOCSD", "IMMAGAMT"), rows);
    EXPECT_EQ(fmt::Whole(receipt("CARAMT")), 3000);
}

QVS_BOTH_ENGINES(PaymentRace);
