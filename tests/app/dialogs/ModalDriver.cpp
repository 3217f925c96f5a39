#include "ModalDriver.h"

#include <QApplication>
#include <QWidget>

ModalDriver::ModalDriver(std::vector<std::function<void(QWidget*)>> actions) : actions_(std::move(actions))
{
    connect(&timer_, &QTimer::timeout, this, &ModalDriver::poll);
    timer_.start(5);
}

void ModalDriver::poll()
{
    QWidget* w = QApplication::activeModalWidget();
    if (!w || done() || w->property("qvsDriven").toBool() || !w->isVisible())
        return;
    w->setProperty("qvsDriven", true);
    actions_[next_++](w);
}
