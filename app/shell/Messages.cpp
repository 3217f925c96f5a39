/*
 * Shows texts and caught exceptions in modal boxes, or hands them to an installed sink. Messages,
 * errors and information end in show(), which chooses the receiver; an exception first goes
 * through ownText(), which decides whether its words are for the clerk or belong under the
 * details. Questions take a separate path with a sink of their own. The sinks are process-wide and
 * unlocked, so installing one changes what later calls do everywhere.
 */
#include "app/shell/Messages.h"
#include "platform/ui/Presentation.h"
#include "app/card/CardTerminal.h"
#include "app/kit/BusyCursor.h"
#include "platform/core/SafeFile.h"
#include "platform/db/Errors.h"

#include <QApplication>
#include <QDebug>
#include <QFont>
#include <QMessageBox>
#include <QRegularExpression>
#include <optional>

namespace qvs {

namespace {
MessageSink& sink()
{
    static MessageSink s;
    return s;
}

DetailedMessageSink& detailedSink()
{
    static DetailedMessageSink s;
    return s;
}

// The detailed sink wins over the plain one, which gets the details joined to the text by an empty
// line. Both return before a widget is made, so nothing blocks while a sink is set.
void show(QWidget* parent, MessageKind kind, const QString& text, const QString& details = {})
{
    if (detailedSink()) {
        detailedSink()(kind, text, details);
        return;
    }
    if (sink()) {
        sink()(kind, details.isEmpty() ? text : text + QStringLiteral("\n\n") + details);
        return;
    }
    const QString title = QApplication::applicationDisplayName();
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Error     ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    // 굴림 leaves room between lines; the forms' 굴림체 runs a second line into the first.
    QFont font(QStringLiteral("굴림"));
    // In pixels, so the text size does not follow the screen's DPI as a point size would.
    font.setPixelSize(12);
    box.setFont(font);
    if (!details.isEmpty())
        box.setDetailedText(details);
    // Blocks the caller until the box is closed, but runs an event loop meanwhile: timers and
    // queued events are still delivered.
    box.exec();
}
}  // namespace

void showMessage(QWidget* parent, const QString& text) { show(parent, MessageKind::Message, text); }
namespace {
bool textIsKorean(const QString& text)
{
    // One Hangul character is enough: "DB 오류 12" counts as Korean, "error 12" does not.
    for (const QChar c : text)
        if (c.script() == QChar::Script_Hangul)
            return true;
    return false;
}

const QString& whatToDo()
{
    static const QString text = QStringLiteral("되풀이되면 자세한 내용을 전산 담당자에게 알려 주세요.");
    return text;
}

const QString& generalFailure()
{
    static const QString text = QStringLiteral("자료를 처리하지 못했습니다. ") + whatToDo();
    return text;
}

// A failure whose own text is for the clerk (Korean), with what the system
// added (the database, a socket's error) apart; nothing for a system text.
std::optional<FailureText> ownText(const std::exception& e)
{
    // These three types count as worded for the clerk by their type alone, without a look at the
    // language; the tests further down go by the Hangul in the text.
    if (const auto* re = dynamic_cast<const db::Refusal*>(&e))
        return FailureText{re->message(), {}};
    if (const auto* fe = dynamic_cast<const qvs::FileWriteError*>(&e))
        return FailureText{fe->text(), fe->detail()};
    if (const auto* te = dynamic_cast<const card::TerminalError*>(&e))
        return FailureText{te->message(), te->detail()};
    if (const auto* ce = dynamic_cast<const db::ConnectionError*>(&e)) {
        // Judged by the cause alone. A cause in another language ends the search here, so the
        // general test below never sees a connection failure.
        if (!textIsKorean(ce->cause()))
            return std::nullopt;
        return FailureText{ce->cause(), ce->where().isEmpty()
                                            ? QStringLiteral("database %1").arg(ce->database())
                                            : QStringLiteral("database %1 (%2)").arg(ce->database(), ce->where())};
    }
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    const QString text = dbe ? dbe->message() : QString::fromLocal8Bit(e.what());
    if (textIsKorean(text))
        return FailureText{text, {}};
    return std::nullopt;
}

// A lead worded as the forms word a caught failure ("ERROR : 자료가 등록되지
// 않았습니다. - OSBQUE01"): the clerk reads the Korean; the label before it and
// a table or query name after it go under the details.
struct Lead {
    QString text, detail;
};
Lead clerkLead(const QString& lead)
{
    // "ERROR2 : 저장 실패 - OSBQUE01" splits into "저장 실패" and "OSBQUE01". The lazy group leaves a
    // trailing name to the optional part; a lower-case ending such as " - abc" does not fit that
    // part and stays in the text.
    static const QRegularExpression form(QStringLiteral(R"(^ERROR\d* : (.*?)(?: - ([A-Z][A-Z0-9_]*))?$)"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch m = form.match(lead);
    if (!m.hasMatch())
        return {lead, {}};
    return {m.captured(1), m.captured(2)};
}

// "OSBQUE01" and "disk full" become "OSBQUE01: disk full"; when either is empty the other stands
// without the colon.
QString withDetail(const QString& detail, const QString& details)
{
    if (detail.isEmpty())
        return details;
    return details.isEmpty() ? detail : detail + QStringLiteral(": ") + details;
}

void showFailure(QWidget* parent, MessageKind kind, const QString& asWorded, const std::exception& e)
{
    const Lead clerk = clerkLead(asWorded);
    const QString& lead = clerk.text;
    // The clerk reads the failure's own words under the lead; the system's additions are under details.
    if (const std::optional<FailureText> own = ownText(e)) {
        show(parent, kind, lead.isEmpty() ? own->text : lead + QStringLiteral("\n\n") + own->text,
             withDetail(clerk.detail, own->details));
        return;
    }
    const FailureText f = failureText(e, lead);
    // The advice is added once. Otherwise f.text is used, which is either the lead that already
    // contains it or, for an empty lead, the general sentence that ends with it.
    if (!lead.isEmpty() && !lead.contains(whatToDo()))
        show(parent, kind, lead + QStringLiteral("\n") + whatToDo(), withDetail(clerk.detail, f.details));
    else
        show(parent, kind, f.text, withDetail(clerk.detail, f.details));
}

}  // namespace

FailureText failureText(const std::exception& e, const QString& general)
{
    if (const std::optional<FailureText> own = ownText(e))
        return *own;
    const auto* dbe = dynamic_cast<const db::DbError*>(&e);
    return {general.isEmpty() ? generalFailure() : general, dbe ? dbe->message() : QString::fromLocal8Bit(e.what())};
}

QString failureLine(const std::exception& e, const QString& general)
{
    const FailureText f = failureText(e, general);
    // Logged for a Korean failure as well: its details, such as the database name of a connection
    // failure, are not part of the returned line.
    if (!f.details.isEmpty())
        qWarning().noquote() << f.details;
    return f.text;
}

void showMessage(QWidget* parent, const QString& lead, const std::exception& e)
{
    showFailure(parent, MessageKind::Message, lead, e);
}
void showError(QWidget* parent, const QString& lead, const std::exception& e)
{
    // Before the box opens, since exec() would otherwise hold the wait cursor over it until the
    // clerk answers.
    kit::DropBusyCursors();
    showFailure(parent, MessageKind::Error, lead, e);
}
void showMessage(QWidget* parent, const QString& text, const QString& details)
{
    show(parent, MessageKind::Message, text, details);
}
void showError(QWidget* parent, const QString& text, const QString& details)
{
    kit::DropBusyCursors();
    show(parent, MessageKind::Error, text, details);
}
void showInformation(QWidget* parent, const QString& text) { show(parent, MessageKind::Information, text); }
void showError(QWidget* parent, const QString& text)
{
    kit::DropBusyCursors();
    show(parent, MessageKind::Error, text);
}
void setMessageSink(MessageSink s) { sink() = std::move(s); }

void setDetailedMessageSink(DetailedMessageSink s) { detailedSink() = std::move(s); }

static QuestionSink& questionSink()
{
    static QuestionSink s;
    return s;
}

// Shares its sink with askOkCancel, and the sink gets only the text, so it cannot tell which of
// the two asked. Without a sink, any result other than Yes counts as a refusal.
bool askWarning(QWidget* parent, const QString& text)
{
    if (questionSink())
        return questionSink()(text);
    return QMessageBox::warning(parent, QApplication::applicationDisplayName(), text,
                                QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool askOkCancel(QWidget* parent, const QString& text)
{
    if (questionSink())
        return questionSink()(text);
    return QMessageBox::information(parent, QApplication::applicationDisplayName(), text,
                                    QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void setQuestionSink(QuestionSink s) { questionSink() = std::move(s); }

void installDateRefusal()
{
    // Goes through showMessage, so the message sinks apply here too; the box belongs to the edit's
    // whole window, not to the edit.
    setDateRefusal([](QWidget* edit, const QString& text) { showMessage(edit->window(), text); });
}

}  // namespace qvs
