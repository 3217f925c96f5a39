#pragma once
// The card terminal: signature pad and card reader whose link also carries one
// request at a time to the card VAN and brings back its reply. The dialogs talk
// to this interface only; the program uses the VAN of the configuration file,
// tests install a fake. Every failure is a TerminalError; card data never
// appear in its message.
#include "app/card/CardRequest.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <stdexcept>

namespace card {

class TerminalError : public std::runtime_error {
public:
    // `mayHaveReached`: the request may have reached the VAN (no answer came back),
    // so the card may have been charged.
    // `detail`: the system's own words (a socket's error), for the box's details.
    explicit TerminalError(const QString& message, bool mayHaveReached = false, const QString& detail = {})
        : std::runtime_error(message.toStdString()), reached_(mayHaveReached), detail_(detail)
    {
    }
    QString message() const { return QString::fromStdString(what()); }
    const QString& detail() const { return detail_; }
    bool mayHaveReached() const { return reached_; }

private:
    bool reached_ = false;
    QString detail_;
};

class Terminal {
public:
    virtual ~Terminal() = default;
    // The terminal identifier (7 digits) the requests carry.
    virtual QString terminalId() const = 0;
    // (Re)opens the link and readies the signature pad.
    virtual void open() = 0;
    // Shows the amount and takes the examinee's signature for the request.
    virtual void captureSignature(qint64 amount, const QByteArray& request) = 0;
    // Sends the request to the VAN and returns its whole reply.
    virtual QByteArray send(const QByteArray& request) = 0;
    // Ends the request and closes the link.
    virtual void close() = 0;
    // The longest a send waits for the VAN's answer before it fails (the time-out a
    // request of another workstation is taken as on its way for).
    virtual int answerWithinMs() const { return 3 * kDefaultTimeoutMs; }

    static constexpr int kDefaultTimeoutMs = 30000;
};

// VanHost, VanPort and TerminalId of section [Card] of the configuration file.
struct TerminalSettings {
    QString host;
    int port = 0;
    QString terminalId;
    int timeoutMs = Terminal::kDefaultTimeoutMs;

    bool configured() const { return !host.isEmpty() && port > 0; }
    static TerminalSettings fromConfig();
};

// The VAN reached over TCP at the configured host and port: one connection per
// request, the reply read until the VAN closes it.
class VanTerminal : public Terminal {
public:
    explicit VanTerminal(TerminalSettings settings) : settings_(std::move(settings)) {}
    QString terminalId() const override { return settings_.terminalId; }
    void open() override;
    void captureSignature(qint64 amount, const QByteArray& request) override;
    QByteArray send(const QByteArray& request) override;
    void close() override;
    // The connection, the sending and the reply, each within the configured time-out.
    int answerWithinMs() const override { return 3 * settings_.timeoutMs; }

private:
    TerminalSettings settings_;
    bool open_ = false;
};

// Sends the cancel of an approval the terminal has just given (the examinee signed
// for the approval; the cancel takes no signature) and gives its reply. A cancel
// that cannot be built or sent is a TerminalError.
Reply CancelApproval(Terminal& terminal, const RequestInput& approval, const Reply& approved);

// What the dialogs say when there is no terminal: the configuration file and
// the keys that give one.
QString NotConfiguredMessage();

// The section [Card] a new configuration file gets: every key commented out,
// with what it means (lines without line ends).
QStringList SettingsTemplate();

// The terminal the dialogs use: the one installed (tests), else the test
// terminal where [Card] Mode is "test" (answering after TestAnswerDelay seconds,
// or not at all at TimeoutSeconds or more, as a late VAN would), else the
// configured VAN; null when no VAN is configured.
std::shared_ptr<Terminal> currentTerminal();
void installTerminal(std::shared_ptr<Terminal> terminal);

// A local terminal with scripted replies, recording each call and request.
class FakeTerminal : public Terminal {
public:
    enum class Step { Reply, Fail, Lost };
    struct Scripted {
        Step step = Step::Reply;
        QByteArray reply;
        QString failure;
    };
    explicit FakeTerminal(QString terminalId = QStringLiteral("1234567")) : id_(std::move(terminalId)) {}

    QString terminalId() const override { return id_; }
    void open() override;
    void captureSignature(qint64 amount, const QByteArray& request) override;
    QByteArray send(const QByteArray& request) override;
    void close() override;

    // Queued replies, one per send; without one a send fails.
    void replyWith(const QByteArray& reply) { script_.append({Step::Reply, reply, {}}); }
    void failWith(const QString& message) { script_.append({Step::Fail, {}, message}); }
    // A send whose request reached the VAN but whose answer never came back.
    void loseAnswer(const QString& message) { script_.append({Step::Lost, {}, message}); }
    // Each send answers only after `ms` (a slow VAN), within the time-out `withinMs`.
    void answerLate(int ms, int withinMs)
    {
        lateMs_ = ms;
        withinMs_ = withinMs;
    }
    int answerWithinMs() const override { return withinMs_; }
    // Each send waits `ms` and fails as one whose answer never came back (a VAN
    // that answers after the reply's time-out).
    void answerNever(int ms, int withinMs)
    {
        answerLate(ms, withinMs);
        silent_ = true;
    }
    // Fails the next call of that name ("open", "signature", "close") once.
    void failNext(const QString& call, const QString& message) { failures_.append({call, message}); }
    // Without a scripted reply, answers each request itself as the VAN would
    // for the test cards: approved, declined (the declined test card) or, for
    // any other card, refused as a real one. Requests are then not kept.
    void answerTestCards() { answersTestCards_ = true; }

    QList<QByteArray> requests;  // as sent
    QStringList calls;           // "open", "signature 15000", "send", "close"

private:
    void maybeFail(const QString& call);
    bool answersTestCards_ = false, silent_ = false;
    int lateMs_ = 0, withinMs_ = 3 * kDefaultTimeoutMs;
    QString id_;
    QList<Scripted> script_;
    QList<std::pair<QString, QString>> failures_;
};

// The cards the test terminal approves, and the one it declines.
inline const QStringList& TestCardNumbers()
{
    static const QStringList numbers{QStringLiteral("4111111111111111"), QStringLiteral("5555555555554444")};
    return numbers;
}
inline QString DeclinedTestCardNumber() { return QStringLiteral("4000000000000002"); }

// The test terminal's reply to a request (card data at bytes 19-55) at `now`.
QByteArray TestCardReply(const QByteArray& request, const QDateTime& now);

// A reply text with the given fields at their positions (blanks elsewhere), as
// the VAN sends it; the fake and the tests build replies with it.
struct ReplyFields {
    QString ANSCOD = QStringLiteral("0000");
    QString MEIPCD, MEIPNO, CARDAT13, CARDAP, CARDNM, GAMGNO, MEIPNM, ANSMSG, VANSEQ;
};
QByteArray FormatReply(const ReplyFields& f);

}  // namespace card
