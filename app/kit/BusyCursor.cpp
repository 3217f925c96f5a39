#include "app/kit/BusyCursor.h"

#include "app/shell/Messages.h"
#include "platform/db/Errors.h"
#include <QGuiApplication>
#include <QString>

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

bool SaveOrTell(QWidget* screen, const QString& what, const std::function<void()>& save)
{
    try {
        BusyCursor busy;
        save();
    } catch (const db::DbError& e) {
        qvs::showError(screen, what + QStringLiteral(" 저장하지 못했습니다. 바뀐 자료는 없습니다."), e);
        return false;
    }
    return true;
}

}  // namespace kit
