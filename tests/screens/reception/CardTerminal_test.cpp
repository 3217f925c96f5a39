/*
 * Puts the card payment exchange through its steps: payment input becomes a request record of 306
 * bytes, a terminal carries it, and the reply is cut into fields by byte position. The terminals
 * are a scripted fake, a test mode that answers from the request alone, and a socket connection
 * whose far end is played by a server on a second thread. Which terminal is in use comes from the
 * Card settings, and these outlive a test, so a test that fills Card/VanHost or Card/Mode blanks
 * it again before it ends.
 */
#include "app/card/CardRequest.h"
#include "app/card/CardTerminal.h"
#include "platform/core/Config.h"
#include "platform/text/Cp949.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray blanks(int n) { return QByteArray(n, ' '); }

// The base input that the request tests vary by a field or two: a keyed approval of 15,000 whose
// values fit the record as they are. The clock is fixed at 14:30:15 on 5 March 2024, so the dates
// and times in the record can be compared as literals.
card::RequestInput keyedApproval()
{
    card::RequestInput in;
    in.entryKind = "K";
    in.cardNumber = "9410123456781234";
    in.expiry = "2712";
    in.installment = "00";
    in.amount = 15000;
    in.terminalId = "1234567";
    in.patnum = "P000123";
    in.editIp = "192.168.0.7";
    in.now = QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15));
    return in;
}

}  // namespace

// Compares the record as a whole, so a field that moves by one byte shows up even when its own
// content is right. The sections add up to 18, 37, 15, 72, 118, 25 and 21 bytes, which makes 306.
TEST(CardRequest, KeyedApprovalIsTheWholeFixedRecord)
{
    QString why;
    const QByteArray r = card::BuildRequest(keyedApproval(), &why);
    // Padding differs by field: the terminal id and the address part are filled with blanks on the
    // right, the examinee number with blanks on the left to 10, the amount with zeros to 8.
    // Positions noted at the right count from 1, while mid() in the tests below counts from 0, so
    // position 18 is mid(17, 1).
    const QByteArray expected = QByteArray("D1=A40") + "1234567 " + blanks(3) + "@" +  // 1-18
                                "9410123456781234" + blanks(21) +                     // 19-55
                                "2712" + "00" + " " + "00015000" +                    // 56-70
                                blanks(20) + blanks(12) + blanks(6) + blanks(34) +    // 71-142
                                "Y" + blanks(104) + "02" + "   P000123" + "H" +       // 143-260
                                blanks(4) + "0.7       " + "001" + "20240305" +       // 261-285
                                "0001" + "20240305" + "143015" + "K" + "37";          // 286-306
    EXPECT_EQ(why, "");
    ASSERT_EQ(r.size(), 306);
    EXPECT_EQ(r, expected);
}

// The kind depends on the action and the day: D1 for an approval, D2 for a cancel of an approval
// made on the day of in.now, D4 for one made earlier. The mode letter depends on the action and
// the way of entry. A swiped approval leaves the expiry blank, but a swiped cancel fills it.
TEST(CardRequest, KindModeCardDataAndCancelFieldsFollowTheCase)
{
    const QString swipe = "9410123456781234=27121010000000000000000";  // longer than 21: swiped
    struct Case {
        const char* name;
        bool cancel;
        const char* entry;
        const char* approvedAt;
        const char* kind;       // 1-2
        const char* mode;       // 18
        QByteArray cardData;    // 19-55
        QByteArray expiry;      // 56-59
        QByteArray cancelData;  // 91-108
    } cases[] = {
        {"keyed approval", false, "K", "", "D1", "@", "9410123456781234" + blanks(21), "2712", blanks(18)},
        {"swiped approval", false, "S", "", "D1", "A", swipe.toLatin1().left(37), blanks(4), blanks(18)},
        {"keyed cancel same day", true, "K", "20240305 101010", "D2", "P", "9410123456781234" + blanks(21), "2712",
         "12345678" + blanks(4) + "240305"},
        {"swiped cancel later", true, "S", "20240301 101010", "D4", "Q", swipe.toLatin1().left(37), "2712",
         "12345678" + blanks(4) + "240301"},
    };
    for (const Case& c : cases) {
        card::RequestInput in = keyedApproval();
        in.cancel = c.cancel;
        in.entryKind = c.entry;
        // Set in the keyed cases too, beside the card number, so the test shows that entryKind
        // decides which of the two goes into the record. The track is longer than its field and is
        // cut to 37 characters.
        in.readerText = swipe;
        in.approvalDateTime = c.approvedAt;
        in.approvalNumber = "12345678";
        QString why;
        const QByteArray r = card::BuildRequest(in, &why);
        ASSERT_EQ(r.size(), 306) << c.name << " " << why.toStdString();
        EXPECT_EQ(r.mid(0, 2), QByteArray(c.kind)) << c.name;
        EXPECT_EQ(r.mid(17, 1), QByteArray(c.mode)) << c.name;
        EXPECT_EQ(r.mid(18, 37), c.cardData) << c.name;
        EXPECT_EQ(r.mid(55, 4), c.expiry) << c.name;
        // For a cancel these 18 bytes hold the 8-digit approval number, 4 blanks and the approval
        // day without its century: 20240301 becomes 240301. The approval number is filled in for
        // the approvals as well, and there the bytes must still be blank.
        EXPECT_EQ(r.mid(90, 18), c.cancelData) << c.name;
        EXPECT_EQ(r.mid(303, 1), QByteArray(c.entry)) << c.name;
    }
}

TEST(CardRequest, SmallFieldsArePaddedAsTheLayoutSays)
{
    card::RequestInput in = keyedApproval();
    in.cardNumber = "941012345678123";  // 15 digits
    in.installment = "1";                // below 2: lump sum
    in.editIp = "10.20.0.7";
    QString why;
    QByteArray r = card::BuildRequest(in, &why);
    EXPECT_EQ(r.mid(18, 16), QByteArray("941012345678123 "));
    EXPECT_EQ(r.mid(59, 2), QByteArray("00"));
    EXPECT_EQ(r.mid(264, 10), QByteArray("0.7       "));
    in.installment = "02";
    r = card::BuildRequest(in, &why);
    EXPECT_EQ(r.mid(59, 2), QByteArray("02"));
}

// A refused input gives an empty record and a reason in why. Cutting a value to its width instead
// would send a different examinee number or amount under a valid-looking record.
TEST(CardRequest, ValuesThatDoNotFitAreRefusedBeforeAnythingIsSent)
{
    struct Case {
        const char* name;
        std::function<void(card::RequestInput&)> change;
    } cases[] = {
        {"examinee number of 11", [](auto& in) { in.patnum = "P0000000001"; }},
        {"amount of 9 digits", [](auto& in) { in.amount = 100000000; }},
        {"negative amount", [](auto& in) { in.amount = -1; }},
        {"short approval number", [](auto& in) { in.cancel = true; in.approvalDateTime = "20240305 101010"; in.approvalNumber = "1234567"; }},
        {"cancel without approval date", [](auto& in) { in.cancel = true; in.approvalNumber = "12345678"; }},
        {"terminal id of 6", [](auto& in) { in.terminalId = "123456"; }},
        {"expiry of 5", [](auto& in) { in.expiry = "27123"; }},
        {"installment of 3", [](auto& in) { in.installment = "120"; }},
        {"Hangul in the card number", [](auto& in) { in.cardNumber = "9410가"; }},
    };
    // A change breaks one rule and leaves the rest valid: the cancel without a date, for example,
    // carries a proper 8-digit approval number, so the missing date alone must cause the refusal.
    for (const Case& c : cases) {
        card::RequestInput in = keyedApproval();
        c.change(in);
        QString why;
        EXPECT_TRUE(card::BuildRequest(in, &why).isEmpty()) << c.name;
        EXPECT_FALSE(why.isEmpty()) << c.name;
        EXPECT_FALSE(why.contains("9410")) << c.name;  // no card data in a message
    }
    // The other side of two limits: 10 characters of examinee number and 99,999,999, the largest
    // amount of 8 digits, still go through. One character or one won more is refused above.
    card::RequestInput in = keyedApproval();
    in.patnum = "P000000001";  // exactly 10 fits
    in.amount = 99999999;
    QString why;
    EXPECT_EQ(card::BuildRequest(in, &why).mid(249, 10), QByteArray("P000000001"));
}

// A Hangul syllable takes two bytes in code page 949, so a card name of 4 characters fills 8
// bytes. Cutting by characters would shift the fields that come after a Korean name or message.
TEST(CardReply, FieldsAreCutAtCodePageBytePositions)
{
    card::ReplyFields f;
    f.ANSCOD = "0000";
    f.MEIPCD = "026";
    f.MEIPNO = "0101";
    f.CARDAT13 = "240305 143020";
    f.CARDAP = "30012345";
    f.CARDNM = "비씨카드";     // 8 bytes of 14
    f.GAMGNO = "123456789012345";
    f.MEIPNM = "비씨카드사";   // 10 bytes
    f.ANSMSG = "정상승인 되었습니다";
    f.VANSEQ = "000000012345";
    const QByteArray bytes = card::FormatReply(f);
    EXPECT_EQ(bytes.mid(91, 8), cp949::encode("비씨카드"));  // bytes, not characters
    const card::Reply r = card::ParseReply(bytes, false);
    EXPECT_TRUE(r.approved());
    EXPECT_EQ(r.MEIPCD, "026");
    EXPECT_EQ(r.MEIPNO, "0101");
    // The reply carries a two-digit year in CARDAT13; the parser puts the century in front, so
    // 240305 becomes 20240305.
    EXPECT_EQ(r.CARDAT, "20240305 143020");
    EXPECT_EQ(r.CARDAP, "30012345");
    EXPECT_EQ(r.CARDNM.trimmed(), "비씨카드");
    EXPECT_EQ(r.GAMGNO, "123456789012345");
    EXPECT_EQ(r.MEIPNM.trimmed(), "비씨카드사");
    EXPECT_EQ(r.ANSMSG.trimmed(), "정상승인 되었습니다");
    EXPECT_EQ(r.VANSEQ, "000000012345");

    // 8035 instead of 0000 turns approved() off. The flag given to ParseReply sets how wide the
    // approval number is read: the same 300123456789 comes back whole as a cancel and as its first
    // 8 digits as an approval.
    f.ANSCOD = "8035";
    f.CARDAP = "300123456789";
    const card::Reply c = card::ParseReply(card::FormatReply(f), true);
    EXPECT_FALSE(c.approved());
    EXPECT_EQ(c.CARDAP, "300123456789");  // a cancel's number is 12 wide
    EXPECT_EQ(card::ParseReply(card::FormatReply(f), false).CARDAP, "30012345");
}

// Blanks and dashes in a whole number are dropped before it is grouped, and the last group is what
// remains after 12 digits, so a 15-digit number ends in 3 open digits. A text already masked comes
// back unchanged, which lets several writers mask the same value.
TEST(CardText, MaskAndWorkstationTag)
{
    // Whole numbers however written, and a masked one that a writer passes on again.
    const std::pair<const char*, const char*> masks[] = {
        {"9410123456781234", "9410-****-****-1234"},    {" 9410123456781234 ", "9410-****-****-1234"},
        {"9410-1234-5678-1234", "9410-****-****-1234"}, {"9410 1234 5678 1234", "9410-****-****-1234"},
        {"9410-****-****-1234", "9410-****-****-1234"}, {"9410********1234", "9410********1234"},
        {"378282246310005", "3782-****-****-005"},      {"", ""},
    };
    for (const auto& [number, masked] : masks)
        EXPECT_EQ(card::MaskCardNumber(QString::fromLatin1(number)), QString::fromLatin1(masked)) << number;
    EXPECT_EQ(card::WorkstationTag("192.168.0.7"), "0.7");
    EXPECT_EQ(card::WorkstationTag("192.168"), "");
}

// Removing an installed terminal first leaves the choice to the settings. An empty VanHost means
// no terminal at all, given as a null pointer that callers have to check for.
TEST(CardTerminal, NoVanConfiguredGivesNoTerminal)
{
    card::installTerminal(nullptr);
    qvs::Config::setValue("Card/VanHost", "");
    EXPECT_EQ(card::currentTerminal(), nullptr);
    qvs::Config::setValue("Card/VanHost", "127.0.0.1");
    qvs::Config::setValue("Card/VanPort", "9100");
    qvs::Config::setValue("Card/TerminalId", "7654321");
    const auto t = card::currentTerminal();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->terminalId(), "7654321");
    qvs::Config::setValue("Card/VanHost", "");
}

// The reply is made from the request bytes alone, so the card must be found both in the keyed
// number and in the track before its separator. It has to match as a whole: 411111111111111, one
// digit short of a test number, is answered with 9999 like a real card.
TEST(CardTerminal, TestModeAnswersTestCardsAndRefusesRealOnes)
{
    struct Case {
        const char* name;
        bool cancel;
        const char* entry;
        QString card;  // keyed number or swiped track
        const char* anscod;
        const char* ansmsg;
    } cases[] = {
        {"keyed test card", false, "K", "4111111111111111", "0000", "테스트 승인"},
        {"second test card", false, "K", "5555555555554444", "0000", "테스트 승인"},
        {"swiped test card", false, "S", "4111111111111111=27121010000000000000000", "0000", "테스트 승인"},
        {"cancel of a test card", true, "K", "5555555555554444", "0000", "테스트 승인"},
        {"declined test card", false, "K", "4000000000000002", "7001", "승인거절 (테스트 카드)"},
        {"real card keyed", false, "K", "9410123456781234", "9999", "테스트용 카드만 승인됩니다"},
        {"real card swiped", false, "S", "9410123456781234=27121010000000000000000", "9999", "테스트용 카드만 승인됩니다"},
        {"test number inside a longer one", false, "K", "411111111111111", "9999", "테스트용 카드만 승인됩니다"},
    };
    const QDateTime now(QDate(2024, 3, 5), QTime(14, 30, 15));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card::RequestInput in = keyedApproval();
        in.cancel = c.cancel;
        in.entryKind = c.entry;
        (QLatin1String(c.entry) == QLatin1String("S") ? in.readerText : in.cardNumber) = c.card;
        // BuildRequest refuses a cancel that lacks the approval day or an 8-digit approval number,
        // and the test would stop before reaching the reply.
        if (c.cancel) {
            in.approvalDateTime = "20240305 101010";
            in.approvalNumber = "52200000";
        }
        QString why;
        const QByteArray request = card::BuildRequest(in, &why);
        ASSERT_EQ(why, "");
        const card::Reply r = card::ParseReply(card::TestCardReply(request, now), c.cancel);
        EXPECT_EQ(r.ANSCOD, c.anscod);
        EXPECT_EQ(r.ANSMSG.trimmed(), QString::fromUtf8(c.ansmsg));
        EXPECT_EQ(r.CARDAT, "20240305 143015");
        if (r.approved()) {
            // 14:30:15 is second 52,215 of the day; times 100 that is 5,221,500, filled with a
            // zero to 8 digits.
            EXPECT_EQ(r.CARDAP, "05221500");  // hundredths of a second of the day, 8 digits
            EXPECT_EQ(r.CARDNM.trimmed(), "테스트카드");
        } else {
            EXPECT_EQ(r.CARDAP, "");
        }
    }
}

// The terminal handed out in test mode is a FakeTerminal that answers by itself. It logs its calls
// but leaves requests empty, since those records would hold card numbers. Without a configured id
// it uses 1234567.
TEST(CardTerminal, TestModeIsAFakeThatKeepsNoCardData)
{
    card::installTerminal(nullptr);
    qvs::Config::setValue("Card/Mode", "test");
    qvs::Config::setValue("Card/VanHost", "127.0.0.1");  // the test terminal wins over a VAN
    qvs::Config::setValue("Card/VanPort", "9100");
    qvs::Config::setValue("Card/TerminalId", "");
    const auto t = std::dynamic_pointer_cast<card::FakeTerminal>(card::currentTerminal());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->terminalId(), "1234567");
    card::RequestInput in = keyedApproval();
    in.cardNumber = "4111111111111111";
    QString why;
    t->open();
    EXPECT_TRUE(card::ParseReply(t->send(card::BuildRequest(in, &why)), false).approved());
    in.cardNumber = "9410123456781234";
    EXPECT_FALSE(card::ParseReply(t->send(card::BuildRequest(in, &why)), false).approved());
    t->close();
    EXPECT_TRUE(t->requests.isEmpty());
    EXPECT_EQ(t->calls, (QStringList{"open", "send", "send", "close"}));

    qvs::Config::setValue("Card/TerminalId", "7654321");
    EXPECT_EQ(card::currentTerminal()->terminalId(), "7654321");
    qvs::Config::setValue("Card/Mode", "");
    // The VAN host is still set here, so leaving the test mode brings the real terminal back. Only
    // when the host is blanked as well is there no terminal.
    EXPECT_EQ(std::dynamic_pointer_cast<card::FakeTerminal>(card::currentTerminal()), nullptr);
    qvs::Config::setValue("Card/VanHost", "");
    EXPECT_EQ(card::currentTerminal(), nullptr);
}

// TestAnswerDelay makes the test terminal answer that late, within the reply's time-out;
// at the time-out or past it no answer comes, as from a VAN. A VAN's answer is never held back.
TEST(CardTerminal, TestModeAnswersAfterItsDelayAndTheVanWhenItAnswers)
{
    card::installTerminal(nullptr);
    card::RequestInput in = keyedApproval();
    in.cardNumber = "4111111111111111";
    QString why;
    const QByteArray request = card::BuildRequest(in, &why);
    ASSERT_EQ(why, "");
    qvs::Config::setValue("Card/Mode", "test");
    // The two bounds frame the time an exchange may take. With delay 2 and time-out 1 the wait
    // ends after 1 second, not 2, and a delay equal to the time-out already counts as no answer.
    // An empty, negative or non-numeric delay means none.
    struct Case {
        const char* delay;
        const char* timeout;
        bool answers;
        qint64 atLeastMs, belowMs;
    };
    for (const Case& c :
         {Case{"1", "2", true, 1000, 1900}, Case{"2", "1", false, 1000, 1900}, Case{"1", "1", false, 1000, 1900},
          Case{"", "", true, 0, 900}, Case{"-3", "", true, 0, 900}, Case{"soon", "", true, 0, 900}}) {
        SCOPED_TRACE(std::string(c.delay) + " s, time-out " + c.timeout);
        qvs::Config::setValue("Card/TestAnswerDelay", c.delay);
        qvs::Config::setValue("Card/TimeoutSeconds", c.timeout);
        const std::shared_ptr<card::Terminal> t = card::currentTerminal();
        ASSERT_NE(std::dynamic_pointer_cast<card::FakeTerminal>(t), nullptr);
        // Another desk waits for the request as long as for the VAN's.
        EXPECT_EQ(t->answerWithinMs(), 3 * (*c.timeout ? QByteArray(c.timeout).toInt() * 1000 : 30000));
        QElapsedTimer took;
        took.start();
        t->open();
        if (c.answers) {
            EXPECT_TRUE(card::ParseReply(t->send(request), false).approved());
        } else {
            // Caught by hand because the exception's content matters: after a time-out
            // mayHaveReached() must be true, so the caller cannot take the payment as not made.
            try {
                t->send(request);
                ADD_FAILURE() << "answered";
            } catch (const card::TerminalError& e) {
                EXPECT_TRUE(e.mayHaveReached()) << "its outcome is not known";
            }
        }
        t->close();
        EXPECT_GE(took.elapsed(), c.atLeastMs);
        EXPECT_LT(took.elapsed(), c.belowMs);
    }

    // Outside the test mode the key is not read: the VAN's answer is given as it comes.
    std::atomic<quint16> port{0};
    // The server and its socket are created inside the thread function, because Qt sockets belong
    // to the thread that made them. The lambda refers to port and request of this test, so the
    // thread has to be waited for before they go out of scope.
    std::unique_ptr<QThread> van(QThread::create([&] {
        QTcpServer srv;
        srv.listen(QHostAddress::LocalHost);
        port = srv.serverPort();
        if (!srv.waitForNewConnection(5000))
            return;
        QTcpSocket* c = srv.nextPendingConnection();
        QByteArray got;
        // TCP may deliver the record in pieces, so reading goes on until its full length is there
        // or 3 seconds pass without data.
        while (got.size() < request.size() && c->waitForReadyRead(3000))
            got += c->readAll();
        c->write(card::TestCardReply(got, QDateTime::currentDateTime()));
        c->waitForBytesWritten(3000);
        c->disconnectFromHost();
        if (c->state() != QAbstractSocket::UnconnectedState)
            c->waitForDisconnected(3000);
    }));
    van->start();
    // The system picks a free port, and the thread stores it only after listen(), so a value other
    // than 0 also means that a connection will be taken.
    while (port == 0)
        QThread::msleep(5);
    qvs::Config::setValue("Card/Mode", "");
    qvs::Config::setValue("Card/VanHost", "127.0.0.1");
    qvs::Config::setValue("Card/VanPort", QString::number(port));
    qvs::Config::setValue("Card/TimeoutSeconds", "5");
    // Shorter than the time-out of 5 seconds, so a delay wrongly applied here would still bring an
    // answer, but after 3 seconds and past the 2-second bound below.
    qvs::Config::setValue("Card/TestAnswerDelay", "3");
    const std::shared_ptr<card::Terminal> t = card::currentTerminal();
    ASSERT_EQ(std::dynamic_pointer_cast<card::FakeTerminal>(t), nullptr);
    QElapsedTimer took;
    took.start();
    t->open();
    EXPECT_TRUE(card::ParseReply(t->send(request), false).approved());
    t->close();
    EXPECT_LT(took.elapsed(), 2000);
    van->wait();
    for (const char* key : {"Card/VanHost", "Card/VanPort", "Card/TimeoutSeconds", "Card/TestAnswerDelay"})
        qvs::Config::setValue(key, "");
}

// Replies and failures share one queue and come out in the order they were scripted; an empty
// queue throws as a failure does. A request is recorded before the outcome is known, so the two
// that throw are in the list too.
TEST(CardTerminal, FakeRepliesInScriptOrderAndRecordsEachRequest)
{
    card::FakeTerminal fake;
    fake.replyWith("first");
    fake.failWith("회선 오류");
    fake.open();
    fake.captureSignature(15000, "req1");
    EXPECT_EQ(fake.send("req1"), QByteArray("first"));
    EXPECT_THROW(fake.send("req2"), card::TerminalError);
    EXPECT_THROW(fake.send("req3"), card::TerminalError);  // script used up
    fake.close();
    EXPECT_EQ(fake.requests, (QList<QByteArray>{"req1", "req2", "req3"}));
    EXPECT_EQ(fake.calls, (QStringList{"open", "signature 15000", "send", "send", "send", "close"}));
}

// The reply has no length of its own here: the terminal collects bytes until the other side closes
// the connection, then returns them.
TEST(CardTerminal, VanSendsTheRequestAndReadsTheReplyUntilClosed)
{
    // The VAN's side on a thread of its own, so the terminal's blocking calls run here.
    QByteArray got;
    std::atomic<quint16> port{0};
    std::unique_ptr<QThread> van(QThread::create([&] {
        QTcpServer srv;
        srv.listen(QHostAddress::LocalHost);
        port = srv.serverPort();
        if (!srv.waitForNewConnection(5000))
            return;
        QTcpSocket* c = srv.nextPendingConnection();
        while (got.size() < 306 && c->waitForReadyRead(3000))
            got += c->readAll();
        c->write("REPLY-TEXT");
        c->waitForBytesWritten(3000);
        c->disconnectFromHost();
        if (c->state() != QAbstractSocket::UnconnectedState)
            c->waitForDisconnected(3000);
    }));
    van->start();
    while (port == 0)
        QThread::msleep(5);
    card::TerminalSettings s;
    s.host = "127.0.0.1";
    s.port = port;
    s.terminalId = "1234567";
    s.timeoutMs = 3000;
    card::VanTerminal terminal(s);
    terminal.open();
    const QByteArray request(306, 'x');
    EXPECT_EQ(terminal.send(request), QByteArray("REPLY-TEXT"));
    terminal.close();
    // The other thread writes got, so it may be read only after wait() has returned.
    van->wait();
    EXPECT_EQ(got, request);

    s.port = 1;  // nothing listens there
    // No open() comes before this send(): a connection that cannot be made has to surface as a
    // TerminalError from send() itself.
    card::VanTerminal none(s);
    EXPECT_THROW(none.send(request), card::TerminalError);
}
