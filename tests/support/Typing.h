#pragma once
// Typing into an edit as a user does: one key press per character.
#include "platform/ui/Presentation.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>
#include <QTest>
#include <QWidget>

// The program's presentation over the scope: dates shown "yyyy-MM-dd" and
// typed digits taken as the running program takes them.
struct Presented {
    Presented() { qApp->installEventFilter(&filter); }
    ~Presented() { qApp->removeEventFilter(&filter); }
    Presented(const Presented&) = delete;
    Presented& operator=(const Presented&) = delete;
    qvs::PresentationFilter filter;
};

// Types `text` at the edit's cursor.
inline void typeText(QWidget* edit, const QString& text)
{
    edit->setFocus();
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
}

// A left click as the mouse gives it (the widget takes the focus a click gives).
inline void clickAt(QWidget* w, QPoint at)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
}

// The text field of an edit: a line edit itself, or that of a date edit.
inline QLineEdit* textField(QWidget* edit)
{
    if (auto* line = qobject_cast<QLineEdit*>(edit))
        return line;
    return edit->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

// A click into an edit's text, on the character at `position` (0 the first).
inline void clickIntoText(QWidget* edit, int position)
{
    QLineEdit* line = textField(edit);
    const int y = line->height() / 2;
    for (int x = 0; x < line->width(); ++x)
        if (line->cursorPositionAt(QPoint(x, y)) > position) {
            clickAt(line, QPoint(x - 1, y));
            return;
        }
    clickAt(line, QPoint(line->width() - 2, y));
}

// What a line or plain-text edit holds.
inline QString editText(const QWidget* edit)
{
    if (auto* line = qobject_cast<const QLineEdit*>(edit))
        return line->text();
    if (auto* plain = qobject_cast<const QPlainTextEdit*>(edit))
        return plain->toPlainText();
    if (auto* date = qobject_cast<const QDateTimeEdit*>(edit))
        return date->text();
    return {};
}
