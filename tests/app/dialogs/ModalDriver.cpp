/*
 * Checks every 5 ms for an active modal window and queues the next action for it, so a test can
 * work dialogs that block their caller.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <QWidget>

ModalDriver::ModalDriver(std::vector<std::function<void(QWidget*)>> actions) : actions_(std::move(actions))
{
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start(5);
}

void ModalDriver::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    // The mark set below keeps a window that stays open over many ticks from taking a second
    // action.
    if (!w || done() || w->property("qvsDriven").toBool() || !w->isVisible())
        return;
    w->setProperty("qvsDriven", true);
    // Run from the event loop, not from this timer, so that a window the
    // action opens in turn is driven too.
    QMetaObject::invokeMethod(
        this, [action = actions_[next_++], w = QPointer<QWidget>(w)] {
            // The window may be destroyed between queueing and running; its action is then skipped
            // but still counted in next_.
            if (w)
                action(w);
        },
        Qt::QueuedConnection);
}

void clickCell(QTableWidget* grid, int row, int col, bool doubleClick)
{
    // visualRect() gives viewport coordinates, so the events go to the viewport and not to the
    // grid.
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    const QPoint global = grid->viewport()->mapToGlobal(at);
    auto send = [&](QEvent::Type t, Qt::MouseButtons buttons) {
        QMouseEvent e(t, at, global, Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(grid->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (doubleClick) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
}
