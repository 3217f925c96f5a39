#include "app/shell/Messages.h"
#include "app/kit/BusyCursor.h"

#include <QApplication>
#include <QMessageBox>

namespace qvs {

namespace {
MessageSink& sink()
{
    static MessageSink s;
    return s;
}

void show(QWidget* parent, MessageKind kind, const QString& text)
{
    if (sink()) {
        sink()(kind, text);
        return;
    }
    const QString title = QApplication::applicationDisplayName();
    const QMessageBox::Icon icon = kind == MessageKind::Information ? QMessageBox::Information
                                   : kind == MessageKind::Error     ? QMessageBox::Critical
                                                                    : QMessageBox::NoIcon;
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
}  // namespace

void showMessage(QWidget* parent, const QString& text) { show(parent, MessageKind::Message, text); }
void showInformation(QWidget* parent, const QString& text) { show(parent, MessageKind::Information, text); }
void showError(QWidget* parent, const QString& text)
{
    kit::DropBusyCursors();
    show(parent, MessageKind::Error, text);
}
void setMessageSink(MessageSink s) { sink() = std::move(s); }

static QuestionSink& questionSink()
{
    static QuestionSink s;
    return s;
}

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

}  // namespace qvs
