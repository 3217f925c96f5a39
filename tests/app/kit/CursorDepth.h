#pragma once
// How many override cursors are set, leaving them as they were.
#include <QCursor>
#include <QGuiApplication>
#include <QList>

namespace kittest {

inline int OverrideDepth()
{
    int n = 0;
    QList<QCursor> seen;
    while (QGuiApplication::overrideCursor()) {
        ++n;
        seen << *QGuiApplication::overrideCursor();
        QGuiApplication::restoreOverrideCursor();
    }
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
    return n;
}

}  // namespace kittest
