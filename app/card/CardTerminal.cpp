/*
 * Carries requests to the card VAN over TCP, or to a scripted or self-answering test terminal, and
 * returns the reply bytes. currentTerminal picks which one, and callers then run open,
 * captureSignature, send and close on it; CancelApproval runs the same path without the signature.
 * Failures travel as TerminalError, whose mayHaveReached flag separates a request that surely was
 * not sent from one whose outcome is unknown. TestCardReply and FormatReply build replies at the
 * positions ParseReply reads.
 */
#include "app/card/CardTerminal.h"

#include <QDeadlineTimer>
#include <QThread>
#include <algorithm>

#include "platform/core/Config.h"
#include "platform/core/Today.h"
#include "platform/text/Cp949.h"

#include <QDir>
#include <QTcpSocket>

namespace card {

namespace {

// The one slot shared by installTerminal and currentTerminal. Installing null empties it, and the
// configuration decides again.
std::shared_ptr<Terminal>& cardInstalled()
{
    static std::shared_ptr<Terminal> t;
    return t;
}

}  // namespace

TerminalSettings TerminalSettings::fromConfig()
{
    TerminalSettings s;
    s.host = qvs::Config::value(QStringLiteral("Card/VanHost")).trimmed();
    s.port = qvs::Config::value(QStringLiteral("Card/VanPort")).trimmed().toInt();
    s.terminalId = qvs::Config::value(QStringLiteral("Card/TerminalId")).trimmed();
    // Zero, negative or unreadable seconds keep the default of kDefaultTimeoutMs.
    const int t = qvs::Config::value(QStringLiteral("Card/TimeoutSeconds")).toInt();
    if (t > 0)
        s.timeoutMs = t * 1000;
    return s;
}

QString NotConfiguredMessage()
{
    return QStringLiteral("카드 단말기가 설정되지 않았습니다.\r\n\r\n"
                          "설정 파일 %1 의 [Card] 에 VanHost 와 VanPort 를 적거나,"
                          " 단말기 없이 시험하려면 Mode=test 를 적은 후 프로그램을 다시 시작하십시오.")
        .arg(QDir::toNativeSeparators(qvs::Config::path()));
}

// The default of 30 seconds and the two approved cards named here repeat kDefaultTimeoutMs and
// TestCardNumbers; change them together.
QStringList SettingsTemplate()
{
    return {
        QStringLiteral("[Card]"),
        QStringLiteral("; The card terminal. Remove the \";\" of a key to use it; read at the next start."),
        QStringLiteral("; VanHost and VanPort: the card VAN's host and port (without them there is no terminal)."),
        QStringLiteral(";VanHost=van.example"),
        QStringLiteral(";VanPort=9100"),
        QStringLiteral("; TerminalId: the terminal id of this workstation, 7 digits."),
        QStringLiteral(";TerminalId=1234567"),
        QStringLiteral("; TimeoutSeconds: connection, sending and the whole reply (default 30)."),
        QStringLiteral(";TimeoutSeconds=30"),
        QStringLiteral("; Mode=test: a test terminal inside the program answers instead of the VAN: it approves"),
        QStringLiteral("; only the test cards 4111111111111111 and 5555555555554444, sends nothing and keeps"),
        QStringLiteral("; no card data. Payments it approves are stored like real ones: a test database only."),
        QStringLiteral(";Mode=test"),
        QStringLiteral("; TestAnswerDelay: with Mode=test, the seconds the test terminal takes to answer, to rehearse"),
        QStringLiteral("; a late answer; at TimeoutSeconds or more it gives none, as a VAN whose answer never came."),
        QStringLiteral(";TestAnswerDelay=10"),
    };
}

// An installed terminal is handed out as the same object each time. The test and VAN terminals are
// built anew on each call, so open state and recorded calls are not carried from one call to the
// next.
std::shared_ptr<Terminal> currentTerminal()
{
    if (cardInstalled())
        return cardInstalled();
    if (qvs::Config::value(QStringLiteral("Card/Mode")).trimmed().compare(QLatin1String("test"), Qt::CaseInsensitive) == 0) {
        const QString id = qvs::Config::value(QStringLiteral("Card/TerminalId")).trimmed();
        auto t = std::make_shared<FakeTerminal>(id.isEmpty() ? QStringLiteral("1234567") : id);
        t->answerTestCards();
        // A late answer to rehearse: within the reply's time-out it comes, past it never.
        const int replyMs = TerminalSettings::fromConfig().timeoutMs;
        const int delaySeconds = qvs::Config::value(QStringLiteral("Card/TestAnswerDelay")).trimmed().toInt();
        // The clamp to one day keeps the product within int: 86400 * 1000 fits, while some 2.2
        // million seconds would overflow. With a 30 second time-out, a delay of 10 answers after
        // 10000 ms and a delay of 30 never answers.
        const int delayMs = std::clamp(delaySeconds, 0, 24 * 60 * 60) * 1000;
        if (delayMs >= replyMs)
            t->answerNever(replyMs, 3 * replyMs);
        else if (delayMs > 0)
            t->answerLate(delayMs, 3 * replyMs);
        return t;
    }
    TerminalSettings s = TerminalSettings::fromConfig();
    if (!s.configured())
        return nullptr;
    return std::make_shared<VanTerminal>(std::move(s));
}

void installTerminal(std::shared_ptr<Terminal> terminal) { cardInstalled() = std::move(terminal); }

// The request is built before the link is opened, so a value that does not fit fails with nothing
// sent. A cancel the VAN refuses is no exception: it comes back as a Reply whose approved() is
// false, which the caller must check.
Reply CancelApproval(Terminal& terminal, const RequestInput& approval, const Reply& approved)
{
    RequestInput in = CancelOf(approval, approved);
    in.terminalId = terminal.terminalId();
    QString why;
    const QByteArray request = BuildRequest(in, &why);
    if (request.isEmpty())
        throw TerminalError(why);
    terminal.open();
    const QByteArray reply = terminal.send(request);
    terminal.close();
    return ParseReply(reply, true);
}

// ---- VAN over TCP ----

void VanTerminal::open() { open_ = true; }

// Takes no signature here; it only enforces that open came first.
void VanTerminal::captureSignature(qint64, const QByteArray&)
{
    if (!open_)
        throw TerminalError(QStringLiteral("카드 단말기가 열려 있지 않습니다."));
}

// Each call makes its own connection, and the socket's destructor ends it on every way out,
// exceptions included. A failed connect leaves mayHaveReached false, as no byte has been written;
// the later failures set it to true.
QByteArray VanTerminal::send(const QByteArray& request)
{
    QTcpSocket socket;
    socket.connectToHost(settings_.host, quint16(settings_.port));
    if (!socket.waitForConnected(settings_.timeoutMs))
        throw TerminalError(QStringLiteral("카드 VAN %1:%2 에 연결할 수 없습니다.").arg(settings_.host).arg(settings_.port),
                            false, socket.errorString());
    socket.write(request);
    // From here on the VAN may have the request: a failure leaves its outcome unknown.
    if (!socket.waitForBytesWritten(settings_.timeoutMs))
        throw TerminalError(QStringLiteral("카드 VAN 으로 요청을 보내지 못했습니다."), true, socket.errorString());
    QByteArray reply;
    // The reply within one time-out however the VAN sends it, so that no answer
    // comes after the time-out the request is on its way for.
    QDeadlineTimer replyBy(settings_.timeoutMs);
    // The VAN marks the end of its reply by closing the connection, so the loop runs until the
    // socket leaves the connected state. The deadline covers the whole loop: a VAN sending a few
    // bytes at a time cannot extend it.
    while (socket.state() == QAbstractSocket::ConnectedState) {
        if (replyBy.hasExpired())
            throw TerminalError(QStringLiteral("카드 VAN 의 응답이 없습니다."), true);
        if (!socket.waitForReadyRead(int(std::max<qint64>(1, replyBy.remainingTime())))) {
            // A failed wait is either a time-out or the VAN closing. Only a time-out on a live
            // connection is an error, and the part received so far is then dropped; a close is the
            // normal end.
            if (socket.state() == QAbstractSocket::ConnectedState && socket.error() == QAbstractSocket::SocketTimeoutError)
                throw TerminalError(QStringLiteral("카드 VAN 의 응답이 없습니다."), true);
            break;
        }
        reply += socket.readAll();
    }
    // Takes the bytes that arrived together with the close, or before the loop could run at all.
    reply += socket.readAll();
    if (reply.isEmpty())
        throw TerminalError(QStringLiteral("카드 VAN 의 응답이 비어 있습니다."), true);
    return reply;
}

void VanTerminal::close() { open_ = false; }

// ---- Fake ----

void FakeTerminal::maybeFail(const QString& call)
{
    // Only the first match is removed, and before the throw, so each queued failure strikes once
    // and a second one for the same call waits for the next. The message is copied first because
    // removeAt destroys its entry.
    for (int i = 0; i < failures_.size(); ++i)
        if (failures_[i].first == call) {
            const QString m = failures_[i].second;
            failures_.removeAt(i);
            throw TerminalError(m);
        }
}

void FakeTerminal::open()
{
    calls << QStringLiteral("open");
    maybeFail(QStringLiteral("open"));
}

void FakeTerminal::captureSignature(qint64 amount, const QByteArray&)
{
    calls << QStringLiteral("signature %1").arg(amount);
    maybeFail(QStringLiteral("signature"));
}

// The order decides the answer: the delay applies to every send, silence wins over any script, and
// a scripted step wins over the test cards. Test card requests return before `requests` is
// appended to, so they are not kept. The delay blocks the calling thread.
QByteArray FakeTerminal::send(const QByteArray& request)
{
    calls << QStringLiteral("send");
    if (lateMs_ > 0)
        QThread::msleep(ulong(lateMs_));
    if (silent_)
        throw TerminalError(QStringLiteral("카드 VAN 의 응답이 없습니다."), true);
    if (script_.isEmpty() && answersTestCards_)
        return TestCardReply(request, qvs::now());
    requests << request;
    if (script_.isEmpty())
        throw TerminalError(QStringLiteral("카드 VAN 의 응답이 없습니다."));
    const Scripted s = script_.takeFirst();
    if (s.step != Step::Reply)
        throw TerminalError(s.failure, s.step == Step::Lost);
    return s.reply;
}

void FakeTerminal::close()
{
    calls << QStringLiteral("close");
    maybeFail(QStringLiteral("close"));
}

// Only the card number decides the answer; the request type is not read, so a cancel for an
// approved test card is approved too. Digits are taken up to the first other character, a blank
// when keyed.
QByteArray TestCardReply(const QByteArray& request, const QDateTime& now)
{
    // The card number leads the card data, keyed or as the swiped track's first field.
    const QByteArray data = request.mid(18, 37);
    qsizetype digits = 0;
    while (digits < data.size() && data[digits] >= '0' && data[digits] <= '9')
        ++digits;
    const QString number = QString::fromLatin1(data.left(digits));
    ReplyFields f;
    f.CARDAT13 = now.toString(QStringLiteral("yyMMdd HHmmss"));
    if (TestCardNumbers().contains(number)) {
        // Hundredths of a second since midnight, filled to 8 digits: 10:15:30.250 gives
        // "03693025". Eight is the least BuildRequest accepts as the number of an approval to
        // cancel.
        const QString seq = QStringLiteral("%1").arg(now.time().msecsSinceStartOfDay() / 10, 8, 10, QLatin1Char('0'));
        f.MEIPCD = QStringLiteral("999");
        f.MEIPNO = QStringLiteral("9999");
        f.CARDAP = seq;
        f.CARDNM = QStringLiteral("테스트카드");
        f.GAMGNO = QStringLiteral("999999999999999");
        f.MEIPNM = QStringLiteral("테스트매입사");
        f.ANSMSG = QStringLiteral("테스트 승인");
        f.VANSEQ = QStringLiteral("0000") + seq;
    } else if (number == DeclinedTestCardNumber()) {
        f.ANSCOD = QStringLiteral("7001");
        f.ANSMSG = QStringLiteral("승인거절 (테스트 카드)");
    } else {
        f.ANSCOD = QStringLiteral("9999");
        f.ANSMSG = QStringLiteral("테스트용 카드만 승인됩니다");
    }
    return FormatReply(f);
}

// Starts from 330 blanks and overwrites in place. Each value is limited to its width in bytes and
// replaces as many bytes as it has, so no later field moves. The positions must agree with
// ParseReply.
QByteArray FormatReply(const ReplyFields& f)
{
    QByteArray r(330, ' ');
    auto put = [&r](int pos, int width, const QString& v) {
        const QByteArray b = cp949::encode(cp949::leftBytes(v, width));
        r.replace(pos - 1, b.size(), b);
    };
    put(1, 8, QStringLiteral("R1=A40  "));
    put(9, 4, f.ANSCOD);
    put(13, 3, f.MEIPCD);
    put(16, 4, f.MEIPNO);
    put(20, 13, f.CARDAT13);
    put(45, 12, f.CARDAP);
    put(92, 14, f.CARDNM);
    put(106, 15, f.GAMGNO);
    put(121, 14, f.MEIPNM);
    put(151, 31, f.ANSMSG);
    put(312, 12, f.VANSEQ);
    return r;
}

}  // namespace card
