#include "app/kit/BusyCursor.h"

#include <QGuiApplication>

namespace {
// Raised by each drop: a cursor set before it was taken away with the rest.
unsigned busyGeneration = 0;
}  // namespace

namespace kit {

BusyCursor::BusyCursor()
    : generation_(busyGeneration)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() { release(); }

void BusyCursor::release()
{
    if (!held_)
        return;
    held_ = false;
    if (generation_ == busyGeneration)
        QGuiApplication::restoreOverrideCursor();
}

void DropBusyCursors()
{
    ++busyGeneration;
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace kit
