#pragma once
// Typing into an edit as a user does: one key press per character.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

// Types `text` at the edit's cursor.
inline void typeText(QWidget* edit, const QString& text)
{
    edit->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// What a line or plain-text edit holds.
inline QString editText(const QWidget* edit)
{
    if (auto* line = qobject_cast<const QLineEdit*>(edit))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(edit))
        return plain->toPlainText();
    return {};
}
