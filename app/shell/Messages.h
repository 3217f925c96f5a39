#pragma once
// The shell's message boxes. A test installs a sink that receives the texts
// instead of a modal box.
#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace qvs {

enum class MessageKind { Message, Information, Error };
using MessageSink = std::function<void(MessageKind kind, const QString& text)>;

// A simple message box with an OK button.
void showMessage(QWidget* parent, const QString& text);
// A failure under a line for the clerk (`lead`; empty: the general one). A
// Korean failure text is the clerk's own and is shown under the lead; any other
// is for the IT staff and is folded under the box's details button. A sink
// receives the lead and the failure text after an empty line, or the Korean
// text alone when there is no lead.
void showMessage(QWidget* parent, const QString& lead, const std::exception& e);
void showError(QWidget* parent, const QString& lead, const std::exception& e);
// A failure as the clerk reads it: a Korean failure text is the clerk's own and
// is the text; any other is the system's, which goes to `details`, and the text
// is `general` (empty: the general sentence of the boxes). For lists of failures
// that a summary shows later; a box takes the exception itself.
struct FailureText {
    QString text;
    QString details;
};
FailureText failureText(const std::exception& e, const QString& general = {});
// The text of failureText for a line of a summary; the system's text, which no
// box shows, goes to the error output.
QString failureLine(const std::exception& e, const QString& general);
// A message with the system's error folded under the details button (none when empty).
void showMessage(QWidget* parent, const QString& text, const QString& details);
void showError(QWidget* parent, const QString& text, const QString& details);
// An information box with only an OK button.
void showInformation(QWidget* parent, const QString& text);
// An error box (critical icon) with only an OK button.
// Drops any wait cursor first (kit::DropBusyCursors).
void showError(QWidget* parent, const QString& text);
// Replaces the boxes by the sink; an empty sink restores them.
void setMessageSink(MessageSink sink);
// A sink that receives a box's text and its details apart (before the plain sink).
using DetailedMessageSink = std::function<void(MessageKind kind, const QString& text, const QString& details)>;
void setDetailedMessageSink(DetailedMessageSink sink);

// A warning box with Yes and No; true for Yes. A test installs a question sink
// that answers instead of the box.
using QuestionSink = std::function<bool(const QString& text)>;
bool askWarning(QWidget* parent, const QString& text);
// A plain box with OK and Cancel; true for OK. Answered by the question sink in tests.
bool askOkCancel(QWidget* parent, const QString& text);
void setQuestionSink(QuestionSink sink);

// A typed date that the date edits refuse is told in the message box (a sink takes it in tests).
void installDateRefusal();

}  // namespace qvs
