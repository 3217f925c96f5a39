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

namespace {

bool writeOrTell(QWidget* screen, const QString& lead, const std::function<void()>& write)
{
    try {
        BusyCursor busy;
        write();
    } catch (const db::DbError& e) {
        qvs::showError(screen, lead, e);
        return false;
    }
    return true;
}

}  // namespace

bool SaveOrTell(QWidget* screen, const QString& what, const std::function<void()>& save)
{
    return writeOrTell(screen, what + QStringLiteral(" 저장하지 못했습니다. 바뀐 자료는 없습니다."), save);
}

bool DeleteOrTell(QWidget* screen, const QString& what, const std::function<void()>& remove)
{
    return writeOrTell(screen, what + QStringLiteral(" 삭제하지 못했습니다. 바뀐 자료는 없습니다."), remove);
}

}  // namespace kit
